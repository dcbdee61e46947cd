<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Animaux préférés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves to the next box; Enter walks on once all three are filled in; Ctrl+Q ends Mindprint.</source>
        <translation>Tab passe à la case suivante ; Entrée continue une fois les trois remplies ; Ctrl+Q quitte Mindprint.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>PLEASE ENTER YOUR 3 FAVOURITE ANIMALS:</source>
        <translation>INDIQUEZ VOS 3 ANIMAUX PRÉFÉRÉS&#xa0;:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Favourite animal</source>
        <translation>Animal préféré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second favourite animal</source>
        <translation>Deuxième animal préféré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third favourite animal</source>
        <translation>Troisième animal préféré</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Walk on (Enter)</source>
        <translation>Continuer (Entrée)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>Quitter (Ctrl+Q)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Next push button, Enter walks on</source>
        <translation>Bouton Suivant, Entrée pour continuer</translation>
    </message>
</context>
<context>
    <name>frmProfile</name>
    <message>
        <location filename="../windows/frmProfile.cpp" line="+25"/>
        <source>Your mindprint...</source>
        <translation>Votre mindprint...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter or Esc ends Mindprint; Ctrl+A and Ctrl+C copy the profile.</source>
        <translation>Entrée ou Échap quitte Mindprint ; Ctrl+A puis Ctrl+C copient le profil.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>In-depth analysis of your personality has revealed the following...</source>
        <translation>Une analyse approfondie de votre personnalité a révélé ce qui suit...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Mindprint (Enter or Esc)</source>
        <translation>Quitter Mindprint (Entrée ou Échap)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Your favourite animal, %1, is how you see yourself:  </source>
        <extracomment>%1 is the favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>Votre animal préféré (%1) montre comment vous vous voyez&#xa0;:  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your second favourite animal, %1, is how you wish others to see you:  </source>
        <extracomment>%1 is the second favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>Votre deuxième animal préféré (%1) montre comment vous aimeriez que les autres vous voient&#xa0;:  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your third favourite animal, %1, is how you really are:  </source>
        <extracomment>%1 is the third favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>Votre troisième animal préféré (%1) montre qui vous êtes vraiment&#xa0;:  </translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="+16"/>
        <source>About Mindprint...</source>
        <translation>À propos de Mindprint...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc or Enter closes it.</source>
        <translation>Échap ou Entrée ferme la fenêtre.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Question bubble</source>
        <translation>Bulle avec un point d&apos;interrogation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information bubble</source>
        <translation>Bulle d&apos;information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floppy disks</source>
        <translation>Disquettes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close (Esc or Enter)</source>
        <translation>Fermer (Échap ou Entrée)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hi.  I&apos;m Talvo.  This is my first Ostrel application.  The analysis is scientifically based on a vast accumulation of knowledge garnered whilst pursuing my B.A. in Psychology.  (NOT.)</source>
        <extracomment>A joke: the author&apos;s mock-serious claim, taken back at the end. Talvo is the author, Ostrel the tool the program was written with: keep both names.</extracomment>
        <translation>Salut. Moi, c&apos;est Talvo. Voici ma toute première application Ostrel. L&apos;analyse repose sur des bases scientifiques&#xa0;: une somme immense de connaissances glanées pendant ma licence de psychologie. (OU PAS.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enjoy!</source>
        <translation>Amusez-vous bien&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comments?  E-mail me:  %1</source>
        <extracomment>%1 is the author&apos;s e-mail address.</extracomment>
        <translation>Des remarques&#xa0;? Écrivez-moi&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmanrea</name>
    <message>
        <location filename="../windows/frmanrea.cpp" line="+41"/>
        <source>Why Are These Your Favourite Animals?</source>
        <translation>Pourquoi ces animaux sont-ils vos préférés&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves to the next box and Enter starts a new line; Ctrl+Enter walks on once all three are filled in; Alt+Left goes back to the animals; Ctrl+Q ends Mindprint.</source>
        <translation>Tab passe à la case suivante et Entrée commence une nouvelle ligne ; Ctrl+Entrée continue une fois les trois remplies ; Alt+Flèche gauche revient aux animaux ; Ctrl+Q quitte Mindprint.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Why the favourite animal</source>
        <translation>Pourquoi l&apos;animal préféré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Why the second favourite animal</source>
        <translation>Pourquoi le deuxième animal préféré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Why the third favourite animal</source>
        <translation>Pourquoi le troisième animal préféré</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back to the animals (Alt+Left)</source>
        <translation>Retour aux animaux (Alt+Flèche gauche)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Walk on (Ctrl+Enter)</source>
        <translation>Continuer (Ctrl+Entrée)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>Quitter (Ctrl+Q)</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Why is the %1 your most favourite animal?</source>
        <extracomment>%1 is the favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1&#xa0;: pourquoi est-ce votre animal préféré&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Why is the %1 your second favourite animal?</source>
        <extracomment>%1 is the second favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1&#xa0;: pourquoi est-ce votre deuxième animal préféré&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Why is the %1 your third favourite animal?</source>
        <extracomment>%1 is the third favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1&#xa0;: pourquoi est-ce votre troisième animal préféré&#xa0;?</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Next push button, Ctrl+Enter walks on</source>
        <translation>Bouton Suivant, Ctrl+Entrée pour continuer</translation>
    </message>
</context>
<context>
    <name>frmwelcome</name>
    <message>
        <location filename="../windows/frmwelcome.cpp" line="+34"/>
        <source>Enter begins; Ctrl+Q ends Mindprint; Alt+M opens the menu; Ctrl+O changes the picture; Shift+F10 chooses a background colour.</source>
        <translation>Entrée commence ; Ctrl+Q quitte Mindprint ; Alt+M ouvre le menu ; Ctrl+O change l&apos;image ; Maj+F10 choisit une couleur de fond.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Menu</source>
        <extracomment>Each entry of the menu, and the menu itself, has its own access letter (after the &amp;): keep them all different.</extracomment>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Begin</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Flashing color thing</source>
        <extracomment>Switches the background that changes colour every second.</extracomment>
        <translation>&amp;Truc qui clignote en couleurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Welcome to your mindprint!  Are you ready to begin?</source>
        <translation>Bienvenue dans votre mindprint&#xa0;! On commence&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change picture</source>
        <translation>Changer l&apos;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change this picture (Ctrl+O)</source>
        <translation>Changer cette image (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Begin (Enter)</source>
        <translation>Commencer (Entrée)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>Quitter (Ctrl+Q)</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>SO, you don&apos;t like the left hand icon.  Here, change it.</source>
        <extracomment>The title of the file dialog opened by a click on the little picture at the left of the welcome window (a writing hand).</extracomment>
        <translation>ALORS, l&apos;image de gauche ne vous plaît pas&#xa0;? Tenez, changez-la.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pictures (*.bmp;*.ico)</source>
        <translation>Images (*.bmp;*.ico)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The selected file is invalid.  I might have known you right-handers can&apos;t do anything left.</source>
        <extracomment>A pun: the picture stands at the left, and right-handers are said to be clumsy with their left hand.</extracomment>
        <translation>Le fichier choisi n&apos;est pas valable. Je m&apos;en doutais&#xa0;: vous, les droitiers, vous êtes bien gauches.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mindprint could not read this file as a picture:
%1</source>
        <extracomment>%1 is the full path of the file the user chose.</extracomment>
        <translation>Mindprint n&apos;a pas pu lire ce fichier comme une image&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Easter Egg!  You get to pick your background color.  Anything but white.</source>
        <translation>Œuf de Pâques&#xa0;! Vous pouvez choisir votre couleur de fond. Tout sauf du blanc.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Easter Egg 1</source>
        <translation>Œuf de Pâques 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I&apos;m being kind here, but you&apos;ve got to cooperate.  NO WHITE!</source>
        <translation>Je veux bien être gentil, mais il faut y mettre du vôtre. PAS DE BLANC&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No White</source>
        <translation>Pas de blanc</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+16"/>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version and end.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A light-hearted quiz about your three favourite animals.
Qt&apos;s own options, such as -platform or -style, are passed on to Qt.</source>
        <translation>Un quiz plein d&apos;humour sur vos trois animaux préférés.
Les options propres à Qt, comme -platform ou -style, sont transmises à Qt.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is an argument given on the command line, as it was typed.</extracomment>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
</TS>
