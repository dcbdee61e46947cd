<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Animales favoritos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves to the next box; Enter walks on once all three are filled in; Ctrl+Q ends Mindprint.</source>
        <translation>Tab pasa a la casilla siguiente; Intro continúa cuando las tres están rellenas; Control+Q cierra Mindprint.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>PLEASE ENTER YOUR 3 FAVOURITE ANIMALS:</source>
        <translation>ESCRIBE TUS 3 ANIMALES FAVORITOS:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Favourite animal</source>
        <translation>Animal favorito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second favourite animal</source>
        <translation>Segundo animal favorito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third favourite animal</source>
        <translation>Tercer animal favorito</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Walk on (Enter)</source>
        <translation>Continuar (Intro)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>Salir (Control+Q)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Next push button, Enter walks on</source>
        <translation>Botón Siguiente, Intro para continuar</translation>
    </message>
</context>
<context>
    <name>frmProfile</name>
    <message>
        <location filename="../windows/frmProfile.cpp" line="+25"/>
        <source>Your mindprint...</source>
        <translation>Tu mindprint...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter or Esc ends Mindprint; Ctrl+A and Ctrl+C copy the profile.</source>
        <translation>Intro o Esc cierra Mindprint; Control+A y Control+C copian el perfil.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>In-depth analysis of your personality has revealed the following...</source>
        <translation>Un análisis a fondo de tu personalidad ha revelado lo siguiente...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Mindprint (Enter or Esc)</source>
        <translation>Salir de Mindprint (Intro o Esc)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Your favourite animal, %1, is how you see yourself:  </source>
        <extracomment>%1 is the favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>Tu animal favorito (%1) muestra cómo te ves:  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your second favourite animal, %1, is how you wish others to see you:  </source>
        <extracomment>%1 is the second favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>Tu segundo animal favorito (%1) muestra cómo quieres que te vean los demás:  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your third favourite animal, %1, is how you really are:  </source>
        <extracomment>%1 is the third favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it. The user&apos;s reason follows on the next line.</extracomment>
        <translation>Tu tercer animal favorito (%1) muestra cómo eres en realidad:  </translation>
    </message>
</context>
<context>
    <name>frmabout</name>
    <message>
        <location filename="../windows/frmabout.cpp" line="+16"/>
        <source>About Mindprint...</source>
        <translation>Acerca de Mindprint...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc or Enter closes it.</source>
        <translation>Esc o Intro cierra la ventana.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Question bubble</source>
        <translation>Bocadillo con interrogación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information bubble</source>
        <translation>Bocadillo de información</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floppy disks</source>
        <translation>Disquetes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close (Esc or Enter)</source>
        <translation>Cerrar (Esc o Intro)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hi.  I&apos;m Talvo.  This is my first Ostrel application.  The analysis is scientifically based on a vast accumulation of knowledge garnered whilst pursuing my B.A. in Psychology.  (NOT.)</source>
        <extracomment>A joke: the author&apos;s mock-serious claim, taken back at the end. Talvo is the author, Ostrel the tool the program was written with: keep both names.</extracomment>
        <translation>Hola. Soy Talvo. Esta es mi primera aplicación Ostrel. El análisis tiene una sólida base científica: el enorme cúmulo de saber que reuní mientras estudiaba la carrera de Psicología. (QUÉ VA.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enjoy!</source>
        <translation>¡Que lo disfrutes!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comments?  E-mail me:  %1</source>
        <extracomment>%1 is the author&apos;s e-mail address.</extracomment>
        <translation>¿Comentarios? Escríbeme: %1</translation>
    </message>
</context>
<context>
    <name>frmanrea</name>
    <message>
        <location filename="../windows/frmanrea.cpp" line="+41"/>
        <source>Why Are These Your Favourite Animals?</source>
        <translation>¿Por qué son tus animales favoritos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab moves to the next box and Enter starts a new line; Ctrl+Enter walks on once all three are filled in; Alt+Left goes back to the animals; Ctrl+Q ends Mindprint.</source>
        <translation>Tab pasa a la casilla siguiente e Intro empieza una línea nueva; Control+Intro continúa cuando las tres están rellenas; Alt+Flecha izquierda vuelve a los animales; Control+Q cierra Mindprint.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Why the favourite animal</source>
        <translation>Por qué el animal favorito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Why the second favourite animal</source>
        <translation>Por qué el segundo animal favorito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Why the third favourite animal</source>
        <translation>Por qué el tercer animal favorito</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back to the animals (Alt+Left)</source>
        <translation>Volver a los animales (Alt+Flecha izquierda)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Walk on (Ctrl+Enter)</source>
        <translation>Continuar (Control+Intro)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>Salir (Control+Q)</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Why is the %1 your most favourite animal?</source>
        <extracomment>%1 is the favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1: ¿por qué es tu animal favorito?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Why is the %1 your second favourite animal?</source>
        <extracomment>%1 is the second favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1: ¿por qué es tu segundo animal favorito?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Why is the %1 your third favourite animal?</source>
        <extracomment>%1 is the third favourite animal, exactly as the user typed it: any word, of any gender, or nothing at all. Put no article before it.</extracomment>
        <translation>%1: ¿por qué es tu tercer animal favorito?</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Next push button, Ctrl+Enter walks on</source>
        <translation>Botón Siguiente, Control+Intro para continuar</translation>
    </message>
</context>
<context>
    <name>frmwelcome</name>
    <message>
        <location filename="../windows/frmwelcome.cpp" line="+34"/>
        <source>Enter begins; Ctrl+Q ends Mindprint; Alt+M opens the menu; Ctrl+O changes the picture; Shift+F10 chooses a background colour.</source>
        <translation>Intro empieza; Control+Q cierra Mindprint; Alt+M abre el menú; Control+O cambia la imagen; Mayús+F10 elige un color de fondo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Menu</source>
        <extracomment>Each entry of the menu, and the menu itself, has its own access letter (after the &amp;): keep them all different.</extracomment>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Begin</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Flashing color thing</source>
        <extracomment>Switches the background that changes colour every second.</extracomment>
        <translation>&amp;Cosa de colores parpadeantes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Welcome to your mindprint!  Are you ready to begin?</source>
        <translation>¡Te damos la bienvenida a tu mindprint! ¿Empezamos?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change picture</source>
        <translation>Cambiar la imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change this picture (Ctrl+O)</source>
        <translation>Cambiar esta imagen (Control+O)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Begin (Enter)</source>
        <translation>Empezar (Intro)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>Salir (Control+Q)</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>SO, you don&apos;t like the left hand icon.  Here, change it.</source>
        <extracomment>The title of the file dialog opened by a click on the little picture at the left of the welcome window (a writing hand).</extracomment>
        <translation>ASÍ QUE no te gusta el icono de la izquierda. Toma, cámbialo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pictures (*.bmp;*.ico)</source>
        <translation>Imágenes (*.bmp;*.ico)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The selected file is invalid.  I might have known you right-handers can&apos;t do anything left.</source>
        <extracomment>A pun: the picture stands at the left, and right-handers are said to be clumsy with their left hand.</extracomment>
        <translation>El archivo elegido no es válido. Ya me lo imaginaba: los diestros no dais una con la izquierda.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mindprint could not read this file as a picture:
%1</source>
        <extracomment>%1 is the full path of the file the user chose.</extracomment>
        <translation>Mindprint no ha podido leer este archivo como imagen:
%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Easter Egg!  You get to pick your background color.  Anything but white.</source>
        <translation>¡Huevo de Pascua! Puedes elegir tu color de fondo. Cualquiera menos el blanco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Easter Egg 1</source>
        <translation>Huevo de Pascua 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I&apos;m being kind here, but you&apos;ve got to cooperate.  NO WHITE!</source>
        <translation>Intento ser amable, pero tienes que poner de tu parte. ¡NADA DE BLANCO!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No White</source>
        <translation>Nada de blanco</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+16"/>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version and end.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A light-hearted quiz about your three favourite animals.
Qt&apos;s own options, such as -platform or -style, are passed on to Qt.</source>
        <translation>Un test desenfadado sobre tus tres animales favoritos.
Las opciones propias de Qt, como -platform o -style, se pasan a Qt.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is an argument given on the command line, as it was typed.</extracomment>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
</TS>
