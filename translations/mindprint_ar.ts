<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../app/languages.cpp" line="+48"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a language read from right to left, LTR for one read from left to right: every window of Mindprint then mirrors its design or not.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>frmAn</name>
    <message>
        <location filename="../windows/frmAn.cpp" line="+17"/>
        <source>PLEASE ENTER YOUR 3 FAVOURITE ANIMALS:</source>
        <translation>من فضلك، اكتب حيواناتك المفضّلة الثلاثة:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Favourite Animals</source>
        <translation>الحيوانات المفضّلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves to the next box; Enter walks on once all three are filled in; Ctrl+Q ends Mindprint.</source>
        <translation>Tab ينتقل إلى المربّع التالي؛ Enter يمضي بك قُدُمًا متى امتلأت المربّعات الثلاثة؛ Ctrl+Q يُنهي Mindprint.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Favourite animal</source>
        <translation>الحيوان المفضّل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second favourite animal</source>
        <translation>الحيوان المفضّل الثاني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third favourite animal</source>
        <translation>الحيوان المفضّل الثالث</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Walk on (Enter)</source>
        <translation>تابِع (Enter)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>خروج (Ctrl+Q)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Next push button, Enter walks on</source>
        <translation>زرّ التالي، Enter يمضي بك قُدُمًا</translation>
    </message>
</context>
<context>
    <name>frmProfile</name>
    <message>
        <location filename="../windows/frmProfile.cpp" line="+19"/>
        <source>In-depth analysis of your personality has revealed the following...</source>
        <translation>كشف التحليل المعمّق لشخصيتك ما يلي...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your mindprint...</source>
        <translation>بصمتك الذهنية...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter or Esc ends Mindprint; Ctrl+A and Ctrl+C copy the profile.</source>
        <translation>Enter أو Esc يُنهي Mindprint؛ Ctrl+A ثم Ctrl+C ينسخان الملفّ الشخصي.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stop</source>
        <translation>قف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Mindprint (Enter or Esc)</source>
        <translation>إنهاء Mindprint (Enter أو Esc)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Your favourite animal, %1, is how you see yourself:  </source>
        <extracomment>%1 is the favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>حيوانك المفضّل، %1، هو صورتك في عينيك:  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your second favourite animal, %1, is how you wish others to see you:  </source>
        <extracomment>%1 is the second favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>حيوانك المفضّل الثاني، %1، هو الصورة التي تتمنّاها في عيون الآخرين:  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your third favourite animal, %1, is how you really are:  </source>
        <extracomment>%1 is the third favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>حيوانك المفضّل الثالث، %1، هو حقيقتك كما هي:  </translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="+16"/>
        <source>About Mindprint...</source>
        <translation>عن Mindprint...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc or Enter closes it.</source>
        <translation>Esc أو Enter يغلقها.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Question bubble</source>
        <translation>فقاعة سؤال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information bubble</source>
        <translation>فقاعة معلومات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floppy disks</source>
        <translation>أقراص مرنة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close (Esc or Enter)</source>
        <translation>إغلاق (Esc أو Enter)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hi.  I&apos;m Talvo.  This is my first Ostrel application.  The analysis is scientifically based on a vast accumulation of knowledge garnered whilst pursuing my B.A. in Psychology.  (NOT.)</source>
        <extracomment>A joke: the author&apos;s mock-serious claim, taken back at the end. Talvo is the author, Ostrel the tool the program was written with: keep both names.</extracomment>
        <translation>مرحبًا.  أنا Talvo، وهذا أول تطبيق أكتبه بـ Ostrel.  يقوم التحليل على أسس علمية متينة: معرفة هائلة جمعتُها في دراستي الجامعية لعلم النفس.  (كلّا طبعًا.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enjoy!</source>
        <translation>استمتع!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comments?  E-mail me:  %1</source>
        <extracomment>%1 is the author&apos;s e-mail address.</extracomment>
        <translation>تعليقات؟  راسلني:  %1</translation>
    </message>
</context>
<context>
    <name>frmanrea</name>
    <message>
        <location filename="../windows/frmanrea.cpp" line="+27"/>
        <source>Why is the %1 your most favourite animal?</source>
        <extracomment>%1 is the favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1 – لماذا هو حيوانك المفضّل الأوّل؟</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Why is the %1 your second favourite animal?</source>
        <extracomment>%1 is the second favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1 – لماذا هو حيوانك المفضّل الثاني؟</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Why is the %1 your third favourite animal?</source>
        <extracomment>%1 is the third favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1 – لماذا هو حيوانك المفضّل الثالث؟</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Why Are These Your Favourite Animals?</source>
        <translation>لماذا هذه حيواناتك المفضّلة؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves to the next box and Enter starts a new line; Ctrl+Enter walks on once all three are filled in; Alt+Left goes back to the animals; Ctrl+Q ends Mindprint.</source>
        <translation>Tab ينتقل إلى المربّع التالي وEnter يبدأ سطرًا جديدًا؛ Ctrl+Enter يمضي بك قُدُمًا متى امتلأت المربّعات الثلاثة؛ Alt+السهم الأيسر يعود إلى الحيوانات؛ Ctrl+Q يُنهي Mindprint.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Why the favourite animal</source>
        <translation>لماذا الحيوان المفضّل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Why the second favourite animal</source>
        <translation>لماذا الحيوان المفضّل الثاني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Why the third favourite animal</source>
        <translation>لماذا الحيوان المفضّل الثالث</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back to the animals (Alt+Left)</source>
        <translation>العودة إلى الحيوانات (Alt+السهم الأيسر)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Walk on (Ctrl+Enter)</source>
        <translation>تابِع (Ctrl+Enter)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>خروج (Ctrl+Q)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Next push button, Ctrl+Enter walks on</source>
        <translation>زرّ التالي، Ctrl+Enter يمضي بك قُدُمًا</translation>
    </message>
</context>
<context>
    <name>frmwelcome</name>
    <message>
        <location filename="../windows/frmwelcome.cpp" line="+34"/>
        <source>Enter begins; Ctrl+Q ends Mindprint; Alt+M opens the menu; Ctrl+O changes the picture; Shift+F10 chooses a background colour.</source>
        <translation>Enter يبدأ؛ Ctrl+Q يُنهي Mindprint؛ Alt+ق يفتح القائمة؛ Ctrl+O يغيّر الصورة؛ Shift+F10 يختار لون الخلفية.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Menu bar</source>
        <translation>شريط القوائم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Menu</source>
        <extracomment>Each entry of the menu, and the menu itself, has its own access letter (after the &amp;): keep them all different.</extracomment>
        <translation>&amp;قائمة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menu</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Begin</source>
        <translation>&amp;ابدأ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Flashing color thing</source>
        <extracomment>Switches the background that changes colour every second.</extracomment>
        <translation>&amp;شيء الألوان الوامضة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>&amp;حول...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Welcome to your mindprint!  Are you ready to begin?</source>
        <translation>أهلًا بك في بصمتك الذهنية!  هل أنت مستعدّ للبدء؟</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change picture</source>
        <translation>تغيير الصورة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change this picture (Ctrl+O)</source>
        <translation>غيّر هذه الصورة (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Begin (Enter)</source>
        <translation>ابدأ (Enter)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>خروج (Ctrl+Q)</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>SO, you don&apos;t like the left hand icon.  Here, change it.</source>
        <extracomment>The title of the file dialog opened by a click on the little picture at the left of the welcome window (a writing hand).</extracomment>
        <translation>إذن، لا تعجبك الصورة التي على اليسار.  تفضّل، غيّرها.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pictures (*.bmp;*.ico)</source>
        <translation>صور (⁦*.bmp;*.ico⁩)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The selected file is invalid.  I might have known you right-handers can&apos;t do anything left.</source>
        <extracomment>A pun: the picture stands at the left, and right-handers are said to be clumsy with their left hand.</extracomment>
        <translation>الملفّ المختار غير صالح.  كان عليّ أن أتوقّع ذلك: أصحاب اليد اليمنى لا يُحسنون شيئًا باليسرى.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mindprint could not read this file as a picture:
%1</source>
        <extracomment>%1 is the full path of the file the user chose.</extracomment>
        <translation>تعذّر على Mindprint قراءة هذا الملفّ صورةً:
%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Easter Egg!  You get to pick your background color.  Anything but white.</source>
        <translation>بيضة عيد الفصح!  لك أن تختار لون الخلفية.  أيّ لون إلا الأبيض.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Easter Egg 1</source>
        <translation>بيضة عيد الفصح 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I&apos;m being kind here, but you&apos;ve got to cooperate.  NO WHITE!</source>
        <translation>أنا لطيف معك، لكن عليك أن تتعاون.  ممنوع الأبيض!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No White</source>
        <translation>ممنوع الأبيض</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+16"/>
        <source>Show this help and end.</source>
        <translation>اعرض هذه المساعدة ثم انتهِ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version and end.</source>
        <translation>اعرض رقم الإصدار ثم انتهِ.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A light-hearted quiz about your three favourite animals.
Qt&apos;s own options, such as -platform or -style, are passed on to Qt.</source>
        <translation>اختبار مرح عن حيواناتك المفضّلة الثلاثة.
أمّا خيارات Qt نفسها، مثل -platform أو -style، فتُمرَّر إلى Qt.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is an argument given on the command line, as it was typed.</extracomment>
        <translation>وسيط غير متوقَّع «%1».</translation>
    </message>
</context>
</TS>
