<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../app/languages.cpp" line="+48"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a language read from right to left, LTR for one read from left to right: every window of Mindprint then mirrors its design or not.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>frmAn</name>
    <message>
        <location filename="../windows/frmAn.cpp" line="+25"/>
        <source>Favourite Animals</source>
        <translation>Lieblingstiere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves to the next box; Enter walks on once all three are filled in; Ctrl+Q ends Mindprint.</source>
        <translation>Tab geht zum nächsten Feld; die Eingabetaste geht weiter, sobald alle drei ausgefüllt sind; Strg+Q beendet Mindprint.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>PLEASE ENTER YOUR 3 FAVOURITE ANIMALS:</source>
        <translation>BITTE GIB DEINE 3 LIEBLINGSTIERE EIN:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Favourite animal</source>
        <translation>Lieblingstier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second favourite animal</source>
        <translation>Zweitliebstes Tier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third favourite animal</source>
        <translation>Drittliebstes Tier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Walk on (Enter)</source>
        <translation>Weiter (Eingabetaste)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>Beenden (Strg+Q)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Next push button, Enter walks on</source>
        <translation>Schaltfläche Weiter, die Eingabetaste geht weiter</translation>
    </message>
</context>
<context>
    <name>frmProfile</name>
    <message>
        <location filename="../windows/frmProfile.cpp" line="+25"/>
        <source>Your mindprint...</source>
        <translation>Dein Mindprint...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter or Esc ends Mindprint; Ctrl+A and Ctrl+C copy the profile.</source>
        <translation>Eingabetaste oder Esc beendet Mindprint; Strg+A und Strg+C kopieren das Profil.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>In-depth analysis of your personality has revealed the following...</source>
        <translation>Die gründliche Analyse deiner Persönlichkeit hat Folgendes ergeben...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Mindprint (Enter or Esc)</source>
        <translation>Mindprint beenden (Eingabetaste oder Esc)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Your favourite animal, %1, is how you see yourself:  </source>
        <extracomment>%1 is the favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>Dein Lieblingstier (%1) zeigt, wie du dich selbst siehst:  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your second favourite animal, %1, is how you wish others to see you:  </source>
        <extracomment>%1 is the second favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>Dein zweitliebstes Tier (%1) zeigt, wie andere dich sehen sollen:  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your third favourite animal, %1, is how you really are:  </source>
        <extracomment>%1 is the third favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>Dein drittliebstes Tier (%1) zeigt, wie du wirklich bist:  </translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="+16"/>
        <source>About Mindprint...</source>
        <translation>Über Mindprint...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc or Enter closes it.</source>
        <translation>Esc oder die Eingabetaste schließt das Fenster.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Question bubble</source>
        <translation>Sprechblase mit Fragezeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information bubble</source>
        <translation>Sprechblase mit Info-Zeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floppy disks</source>
        <translation>Disketten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close (Esc or Enter)</source>
        <translation>Schließen (Esc oder Eingabetaste)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hi.  I&apos;m Talvo.  This is my first Ostrel application.  The analysis is scientifically based on a vast accumulation of knowledge garnered whilst pursuing my B.A. in Psychology.  (NOT.)</source>
        <extracomment>A joke: the author&apos;s mock-serious claim, taken back at the end. Talvo is the author, Ostrel the tool the program was written with: keep both names.</extracomment>
        <translation>Hallo. Ich bin Talvo. Das ist meine erste Ostrel-Anwendung. Die Analyse ruht streng wissenschaftlich auf einem gewaltigen Wissensschatz, den ich in meinem Bachelorstudium der Psychologie angehäuft habe. (NICHT.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enjoy!</source>
        <translation>Viel Spaß!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comments?  E-mail me:  %1</source>
        <extracomment>%1 is the author&apos;s e-mail address.</extracomment>
        <translation>Anmerkungen? Schreib mir: %1</translation>
    </message>
</context>
<context>
    <name>frmanrea</name>
    <message>
        <location filename="../windows/frmanrea.cpp" line="+41"/>
        <source>Why Are These Your Favourite Animals?</source>
        <translation>Warum sind das deine Lieblingstiere?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves to the next box and Enter starts a new line; Ctrl+Enter walks on once all three are filled in; Alt+Left goes back to the animals; Ctrl+Q ends Mindprint.</source>
        <translation>Tab geht zum nächsten Feld, die Eingabetaste beginnt eine neue Zeile; Strg+Eingabetaste geht weiter, sobald alle drei ausgefüllt sind; Alt+Pfeil links geht zurück zu den Tieren; Strg+Q beendet Mindprint.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Why the favourite animal</source>
        <translation>Warum das Lieblingstier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Why the second favourite animal</source>
        <translation>Warum das zweitliebste Tier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Why the third favourite animal</source>
        <translation>Warum das drittliebste Tier</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back to the animals (Alt+Left)</source>
        <translation>Zurück zu den Tieren (Alt+Pfeil links)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Walk on (Ctrl+Enter)</source>
        <translation>Weiter (Strg+Eingabetaste)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>Beenden (Strg+Q)</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Why is the %1 your most favourite animal?</source>
        <extracomment>%1 is the favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1 – warum ist das dein Lieblingstier?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Why is the %1 your second favourite animal?</source>
        <extracomment>%1 is the second favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1 – warum ist das dein zweitliebstes Tier?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Why is the %1 your third favourite animal?</source>
        <extracomment>%1 is the third favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1 – warum ist das dein drittliebstes Tier?</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Next push button, Ctrl+Enter walks on</source>
        <translation>Schaltfläche Weiter, Strg+Eingabetaste geht weiter</translation>
    </message>
</context>
<context>
    <name>frmwelcome</name>
    <message>
        <location filename="../windows/frmwelcome.cpp" line="+34"/>
        <source>Enter begins; Ctrl+Q ends Mindprint; Alt+M opens the menu; Ctrl+O changes the picture; Shift+F10 chooses a background colour.</source>
        <translation>Die Eingabetaste beginnt; Strg+Q beendet Mindprint; Alt+M öffnet das Menü; Strg+O ändert das Bild; Umschalt+F10 wählt eine Hintergrundfarbe.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Menu</source>
        <extracomment>Each entry of the menu, and the menu itself, has its own access letter (after the &amp;): keep them all different.</extracomment>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Begin</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Flashing color thing</source>
        <extracomment>Switches the background that changes colour every second.</extracomment>
        <translation>&amp;Blinkendes Farbdings</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Welcome to your mindprint!  Are you ready to begin?</source>
        <translation>Willkommen bei deinem Mindprint! Kann es losgehen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change this picture (Ctrl+O)</source>
        <translation>Dieses Bild ändern (Strg+O)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Begin (Enter)</source>
        <translation>Starten (Eingabetaste)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>Beenden (Strg+Q)</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>SO, you don&apos;t like the left hand icon.  Here, change it.</source>
        <extracomment>The title of the file dialog opened by a click on the little picture at the left of the welcome window (a writing hand).</extracomment>
        <translation>SO, das Bild links gefällt dir also nicht. Bitte, dann tausch es aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pictures (*.bmp;*.ico)</source>
        <translation>Bilder (*.bmp;*.ico)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The selected file is invalid.  I might have known you right-handers can&apos;t do anything left.</source>
        <extracomment>A pun: the picture stands at the left, and right-handers are said to be clumsy with their left hand.</extracomment>
        <translation>Die gewählte Datei ist ungültig. Hätte ich mir denken können: Rechtshänder kriegen mit links einfach nichts hin.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mindprint could not read this file as a picture:
%1</source>
        <extracomment>%1 is the full path of the file the user chose.</extracomment>
        <translation>Mindprint konnte diese Datei nicht als Bild lesen:
%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Easter Egg!  You get to pick your background color.  Anything but white.</source>
        <translation>Osterei! Du darfst dir eine Hintergrundfarbe aussuchen. Alles außer Weiß.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Easter Egg 1</source>
        <translation>Osterei 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I&apos;m being kind here, but you&apos;ve got to cooperate.  NO WHITE!</source>
        <translation>Ich bin ja nett, aber du musst schon mitspielen. KEIN WEISS!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No White</source>
        <translation>Kein Weiß</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+16"/>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version and end.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A light-hearted quiz about your three favourite animals.
Qt&apos;s own options, such as -platform or -style, are passed on to Qt.</source>
        <translation>Ein augenzwinkerndes Quiz über deine drei Lieblingstiere.
Qts eigene Optionen wie -platform oder -style werden an Qt weitergegeben.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is an argument given on the command line, as it was typed.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
</TS>
