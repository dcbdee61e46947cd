<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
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
        <translation>נא לכתוב את 3 החיות האהובות עליכם:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Favourite Animals</source>
        <translation>החיות האהובות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves to the next box; Enter walks on once all three are filled in; Ctrl+Q ends Mindprint.</source>
        <translation>Tab עובר לתיבה הבאה; Enter ממשיך הלאה כשכל שלוש התיבות מלאות; Ctrl+Q מסיים את Mindprint.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Favourite animal</source>
        <translation>החיה האהובה ביותר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second favourite animal</source>
        <translation>החיה האהובה השנייה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third favourite animal</source>
        <translation>החיה האהובה השלישית</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Walk on (Enter)</source>
        <translation>להמשיך (Enter)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>יציאה (Ctrl+Q)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Next push button, Enter walks on</source>
        <translation>כפתור הבא, Enter ממשיך הלאה</translation>
    </message>
</context>
<context>
    <name>frmProfile</name>
    <message>
        <location filename="../windows/frmProfile.cpp" line="+19"/>
        <source>In-depth analysis of your personality has revealed the following...</source>
        <translation>ניתוח מעמיק של אישיותכם העלה את הממצאים הבאים...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your mindprint...</source>
        <translation>טביעת הנפש שלכם...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter or Esc ends Mindprint; Ctrl+A and Ctrl+C copy the profile.</source>
        <translation>Enter או Esc מסיים את Mindprint; Ctrl+A ו־Ctrl+C מעתיקים את הפרופיל.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Stop</source>
        <translation>עצור</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Mindprint (Enter or Esc)</source>
        <translation>סיום Mindprint (Enter או Esc)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Your favourite animal, %1, is how you see yourself:  </source>
        <extracomment>%1 is the favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>החיה האהובה עליכם ביותר, %1, היא איך שאתם רואים את עצמכם:  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your second favourite animal, %1, is how you wish others to see you:  </source>
        <extracomment>%1 is the second favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>החיה השנייה האהובה עליכם, %1, היא איך שהייתם רוצים שאחרים יראו אתכם:  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your third favourite animal, %1, is how you really are:  </source>
        <extracomment>%1 is the third favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>החיה השלישית האהובה עליכם, %1, היא מי שאתם באמת:  </translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="+16"/>
        <source>About Mindprint...</source>
        <translation>אודות Mindprint...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc or Enter closes it.</source>
        <translation>Esc או Enter סוגר אותו.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Question bubble</source>
        <translation>בועת שאלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information bubble</source>
        <translation>בועת מידע</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floppy disks</source>
        <translation>תקליטונים</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close (Esc or Enter)</source>
        <translation>סגירה (Esc או Enter)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hi.  I&apos;m Talvo.  This is my first Ostrel application.  The analysis is scientifically based on a vast accumulation of knowledge garnered whilst pursuing my B.A. in Psychology.  (NOT.)</source>
        <extracomment>A joke: the author&apos;s mock-serious claim, taken back at the end. Talvo is the author, Ostrel the tool the program was written with: keep both names.</extracomment>
        <translation>שלום.  אני Talvo.  זו האפליקציה הראשונה שלי ב־Ostrel.  הניתוח מבוסס מדעית על מאגר עצום של ידע שצברתי במהלך לימודי התואר הראשון שלי בפסיכולוגיה.  (ממש לא.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enjoy!</source>
        <translation>תיהנו!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comments?  E-mail me:  %1</source>
        <extracomment>%1 is the author&apos;s e-mail address.</extracomment>
        <translation>הערות?  כתבו לי:  %1</translation>
    </message>
</context>
<context>
    <name>frmanrea</name>
    <message>
        <location filename="../windows/frmanrea.cpp" line="+27"/>
        <source>Why is the %1 your most favourite animal?</source>
        <extracomment>%1 is the favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1 – למה זו החיה האהובה עליכם ביותר?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Why is the %1 your second favourite animal?</source>
        <extracomment>%1 is the second favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1 – למה זו החיה השנייה האהובה עליכם?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Why is the %1 your third favourite animal?</source>
        <extracomment>%1 is the third favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1 – למה זו החיה השלישית האהובה עליכם?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Why Are These Your Favourite Animals?</source>
        <translation>למה אלה החיות האהובות עליכם?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves to the next box and Enter starts a new line; Ctrl+Enter walks on once all three are filled in; Alt+Left goes back to the animals; Ctrl+Q ends Mindprint.</source>
        <translation>Tab עובר לתיבה הבאה ו־Enter פותח שורה חדשה; Ctrl+Enter ממשיך הלאה כשכל שלוש התיבות מלאות; Alt+חץ שמאלה חוזר אל החיות; Ctrl+Q מסיים את Mindprint.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Why the favourite animal</source>
        <translation>למה החיה האהובה ביותר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Why the second favourite animal</source>
        <translation>למה החיה האהובה השנייה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Why the third favourite animal</source>
        <translation>למה החיה האהובה השלישית</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back to the animals (Alt+Left)</source>
        <translation>חזרה אל החיות (Alt+חץ שמאלה)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Walk on (Ctrl+Enter)</source>
        <translation>להמשיך (Ctrl+Enter)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>יציאה (Ctrl+Q)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Next push button, Ctrl+Enter walks on</source>
        <translation>כפתור הבא, Ctrl+Enter ממשיך הלאה</translation>
    </message>
</context>
<context>
    <name>frmwelcome</name>
    <message>
        <location filename="../windows/frmwelcome.cpp" line="+34"/>
        <source>Enter begins; Ctrl+Q ends Mindprint; Alt+M opens the menu; Ctrl+O changes the picture; Shift+F10 chooses a background colour.</source>
        <translation>Enter מתחיל; Ctrl+Q מסיים את Mindprint; Alt+ת פותח את התפריט; Ctrl+O מחליף את התמונה; Shift+F10 בוחר צבע רקע.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Menu bar</source>
        <translation>שורת התפריטים</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Menu</source>
        <extracomment>Each entry of the menu, and the menu itself, has its own access letter (after the &amp;): keep them all different.</extracomment>
        <translation>&amp;תפריט</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menu</source>
        <translation>תפריט</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Begin</source>
        <translation>&amp;התחלה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Flashing color thing</source>
        <extracomment>Switches the background that changes colour every second.</extracomment>
        <translation>&amp;עניין הצבעים המהבהבים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>&amp;אודות...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Background</source>
        <translation>רקע</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Welcome to your mindprint!  Are you ready to begin?</source>
        <translation>ברוכים הבאים לטביעת הנפש שלכם!  מוכנים להתחיל?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change picture</source>
        <translation>החלפת התמונה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change this picture (Ctrl+O)</source>
        <translation>החליפו את התמונה הזו (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Begin (Enter)</source>
        <translation>התחלה (Enter)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>יציאה (Ctrl+Q)</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>SO, you don&apos;t like the left hand icon.  Here, change it.</source>
        <extracomment>The title of the file dialog opened by a click on the little picture at the left of the welcome window (a writing hand).</extracomment>
        <translation>אז התמונה משמאל לא מוצאת חן בעיניכם.  בבקשה, החליפו אותה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pictures (*.bmp;*.ico)</source>
        <translation>תמונות (⁦*.bmp;*.ico⁩)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The selected file is invalid.  I might have known you right-handers can&apos;t do anything left.</source>
        <extracomment>A pun: the picture stands at the left, and right-handers are said to be clumsy with their left hand.</extracomment>
        <translation>הקובץ שנבחר אינו תקין.  הייתי צריך לנחש: ימניים לא מסתדרים עם שום דבר בצד שמאל.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mindprint could not read this file as a picture:
%1</source>
        <extracomment>%1 is the full path of the file the user chose.</extracomment>
        <translation>Mindprint לא הצליח לקרוא את הקובץ הזה כתמונה:
%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Easter Egg!  You get to pick your background color.  Anything but white.</source>
        <translation>ביצת הפתעה!  מותר לכם לבחור את צבע הרקע.  הכול חוץ מלבן.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Easter Egg 1</source>
        <translation>ביצת הפתעה 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I&apos;m being kind here, but you&apos;ve got to cooperate.  NO WHITE!</source>
        <translation>אני משתדל להיות נחמד, אבל אתם צריכים לשתף פעולה.  בלי לבן!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No White</source>
        <translation>בלי לבן</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+16"/>
        <source>Show this help and end.</source>
        <translation>הצגת העזרה הזו וסיום.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version and end.</source>
        <translation>הצגת הגרסה וסיום.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A light-hearted quiz about your three favourite animals.
Qt&apos;s own options, such as -platform or -style, are passed on to Qt.</source>
        <translation>חידון קליל על שלוש החיות האהובות עליכם.
האפשרויות של Qt עצמו, כמו -platform או -style, מועברות אל Qt.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is an argument given on the command line, as it was typed.</extracomment>
        <translation>ארגומנט לא צפוי „%1”.</translation>
    </message>
</context>
</TS>
