<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>HelpPicture</name>
    <message>
        <source>How Quorvale works</source>
        <translation>Así funciona Quorvale</translation>
    </message>
    <message>
        <source>Sounds that loop without a gap,</source>
        <translation>Sonidos que se repiten sin pausa,</translation>
    </message>
    <message>
        <source>a guessing game and a sleep timer.</source>
        <translation>adivinanzas y un temporizador.</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>La lista</translation>
    </message>
    <message>
        <source>Tap a sound: it gets a check mark</source>
        <translation>Toque un sonido: se marca y</translation>
    </message>
    <message>
        <source>and plays, over and over, until</source>
        <translation>suena una y otra vez hasta</translation>
    </message>
    <message>
        <source>you stop it.</source>
        <translation>que usted lo detenga.</translation>
    </message>
    <message>
        <source>Tap the marked row again: its</source>
        <translation>Toque de nuevo la fila marcada:</translation>
    </message>
    <message>
        <source>sound starts over from the top.</source>
        <translation>su sonido vuelve a empezar.</translation>
    </message>
    <message>
        <source>Random: guess the sound</source>
        <translation>Azar: adivine el sonido</translation>
    </message>
    <message>
        <source>Random plays a sound chosen at</source>
        <translation>Azar reproduce un sonido elegido</translation>
    </message>
    <message>
        <source>random. After a delay a box tells</source>
        <translation>al azar. Tras una espera, un</translation>
    </message>
    <message>
        <source>you which one it was:</source>
        <translation>cuadro le dice cuál era:</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>El sonido es...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Guess before it does! Random</source>
        <translation>¡Adivine antes! Azar espera</translation>
    </message>
    <message>
        <source>waits until the name is shown.</source>
        <translation>hasta que se muestra el nombre.</translation>
    </message>
    <message>
        <source>It is on only while Continuous</source>
        <translation>Solo funciona si Juego continuo</translation>
    </message>
    <message>
        <source>play is on in Settings.</source>
        <translation>está activado en Ajustes.</translation>
    </message>
    <message>
        <source>Stop / Pause</source>
        <translation>Detener / Pausa</translation>
    </message>
    <message>
        <source>While a sound loops the button</source>
        <translation>Mientras un sonido se repite, el</translation>
    </message>
    <message>
        <source>reads Pause: press it to stop</source>
        <translation>botón dice Pausa: púlselo para</translation>
    </message>
    <message>
        <source>the sound. It then reads Play:</source>
        <translation>detenerlo. Luego dice Reproducir:</translation>
    </message>
    <message>
        <source>press it to start the sound</source>
        <translation>púlselo para empezar el sonido</translation>
    </message>
    <message>
        <source>again from its beginning.</source>
        <translation>de nuevo desde el principio.</translation>
    </message>
    <message>
        <source>The media player plays a sound</source>
        <translation>El reproductor multimedia toca</translation>
    </message>
    <message>
        <source>once and stops by itself.</source>
        <translation>un sonido una vez y se detiene.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Open them with the Settings</source>
        <translation>Ábralos con el botón</translation>
    </message>
    <message>
        <source>button.</source>
        <translation>Ajustes.</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>On: the looping player repeats</source>
        <translation>Sí: el reproductor en bucle</translation>
    </message>
    <message>
        <source>a sound seamlessly until you</source>
        <translation>repite un sonido sin cortes</translation>
    </message>
    <message>
        <source>stop it. Off: the media player</source>
        <translation>hasta que lo detenga. No: el</translation>
    </message>
    <message>
        <source>plays it once.</source>
        <translation>reproductor lo toca una vez.</translation>
    </message>
    <message>
        <source>Continuous play</source>
        <translation>Juego continuo</translation>
    </message>
    <message>
        <source>On: Random can be used. The</source>
        <translation>Sí: se puede usar Azar. El</translation>
    </message>
    <message>
        <source>delay field sets how many</source>
        <translation>campo de espera fija cuántos</translation>
    </message>
    <message>
        <source>seconds pass before the name</source>
        <translation>segundos pasan antes de</translation>
    </message>
    <message>
        <source>is shown.</source>
        <translation>mostrar el nombre.</translation>
    </message>
    <message>
        <source>Auto shut-off (sleep timer)</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>On: a sound you tap stops after</source>
        <translation>Sí: un sonido tocado se detiene</translation>
    </message>
    <message>
        <source>the minutes and seconds set</source>
        <translation>tras los minutos y segundos</translation>
    </message>
    <message>
        <source>with the two sliders (m:s).</source>
        <translation>de los dos controles (m:s).</translation>
    </message>
    <message>
        <source>Changes take effect when you</source>
        <translation>Los cambios se aplican al</translation>
    </message>
    <message>
        <source>go back to the list.</source>
        <translation>volver a la lista.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Move through the list</source>
        <translation>Moverse por la lista</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Play the focused row</source>
        <translation>Tocar la fila</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Alt + ←</source>
        <translation>Alt + ←</translation>
    </message>
    <message>
        <source>Help (in Settings)</source>
        <translation>Ayuda (en Ajustes)</translation>
    </message>
    <message>
        <source>Your own sounds</source>
        <translation>Sus propios sonidos</translation>
    </message>
    <message>
        <source>Copy .wav or .mp3 files into</source>
        <translation>Copie archivos .wav o .mp3 en</translation>
    </message>
    <message>
        <source>the folder below, then start</source>
        <translation>la carpeta de abajo y vuelva a</translation>
    </message>
    <message>
        <source>Quorvale again:</source>
        <translation>iniciar Quorvale:</translation>
    </message>
    <message>
        <source>A file’s name before its first dot</source>
        <translation>El nombre de un archivo hasta</translation>
    </message>
    <message>
        <source>is its name in the list.</source>
        <translation>el primer punto es su nombre.</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help picture</source>
        <translation>Imagen de ayuda</translation>
    </message>
    <message>
        <source>How to use Quorvale: the list, Random, Stop, the settings and the keyboard shortcuts</source>
        <translation>Cómo usar Quorvale: la lista, Azar, Detener, los ajustes y los atajos de teclado</translation>
    </message>
    <message>
        <source>How to use Quorvale (scroll for more)</source>
        <translation>Cómo usar Quorvale (desplácese para ver más)</translation>
    </message>
</context>
<context>
    <name>HelpViewController</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Quorvale and other programs</source>
        <translation>Acerca de Quorvale y otros programas</translation>
    </message>
    <message>
        <source>Other cool programs:</source>
        <translation>Otros programas:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LaunchOptions</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Use DIR as the home directory (the container with Documents/ and Quorvale.app/) instead of $XDG_DATA_HOME/quorvale.</source>
        <translation>Usar DIR como carpeta personal (el contenedor con Documents/ y Quorvale.app/) en lugar de $XDG_DATA_HOME/quorvale.</translation>
    </message>
    <message>
        <source>Record what would be heard into the WAV file FILE.</source>
        <translation>Grabar lo que se oiría en el archivo WAV FILE.</translation>
    </message>
    <message>
        <source>Print diagnostics on the standard error output.</source>
        <translation>Mostrar diagnósticos en la salida de error estándar.</translation>
    </message>
    <message>
        <source>Show the window light or dark, or follow the desktop&apos;s preference (auto, the default).</source>
        <translation>Mostrar la ventana clara u oscura, o seguir la preferencia del escritorio (auto, el valor predeterminado).</translation>
    </message>
    <message>
        <source>A small sound player: lists the sounds of its application directory, loops a tapped sound until it is stopped, plays a random one and reveals its name, and stops after a sleep timer.</source>
        <translation>Un pequeño reproductor de sonidos: muestra los sonidos de su carpeta de aplicación, repite un sonido tocado hasta que se detiene, reproduce uno al azar y revela su nombre, y se detiene tras un temporizador.</translation>
    </message>
    <message>
        <source>quorvale: %1
Try &apos;quorvale --help&apos; for more information.
</source>
        <translation>quorvale: %1
Pruebe «quorvale --help» para más información.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>quorvale: --appearance takes light, dark or auto, not &apos;%1&apos;
</source>
        <translation>quorvale: --appearance acepta light, dark o auto, no «%1»
</translation>
    </message>
    <message>
        <source>quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Quorvale in a desktop session, or without one:
  under a virtual display:   xvfb-run -a quorvale
  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale
</source>
        <translation>quorvale: no se encontró ninguna pantalla (no están definidos DISPLAY ni WAYLAND_DISPLAY).
Inicie Quorvale en una sesión de escritorio, o sin ella:
  con una pantalla virtual:  xvfb-run -a quorvale
  sin ninguna ventana:       QT_QPA_PLATFORM=offscreen quorvale
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Up and Down move through the sounds, Enter plays the focused one</source>
        <translation>Arriba y Abajo recorren los sonidos, Intro reproduce el seleccionado</translation>
    </message>
    <message>
        <source>Tap a sound to play it (Up/Down to move, Enter to play)</source>
        <translation>Toque un sonido para reproducirlo (Arriba/Abajo para moverse, Intro para reproducir)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Plays a random sound; its name is revealed after the delay</source>
        <translation>Reproduce un sonido al azar; su nombre se revela tras la espera</translation>
    </message>
    <message>
        <source>Play a random sound and guess its name (R)</source>
        <translation>Reproducir un sonido al azar y adivinar su nombre (R)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop the sound, or play it again (Space)</source>
        <translation>Detener el sonido o reproducirlo de nuevo (Espacio)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Ajustes (Ctrl+,)</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mezclas</translation>
    </message>
    <message>
        <source>The saved mixes: play or delete one</source>
        <translation>Las mezclas guardadas: reproducir o eliminar una</translation>
    </message>
    <message>
        <source>Saved mixes (Ctrl+M)</source>
        <translation>Mezclas guardadas (Ctrl+M)</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Guardar mezcla</translation>
    </message>
    <message>
        <source>Saves the sounds that play, with their levels, under a name</source>
        <translation>Guarda los sonidos que suenan, con sus volúmenes, con un nombre</translation>
    </message>
    <message>
        <source>Save the sounds that play as a mix (Ctrl+S)</source>
        <translation>Guardar los sonidos que suenan como mezcla (Ctrl+S)</translation>
    </message>
    <message>
        <source>Stops in 0:00</source>
        <translation>Se detiene en 0:00</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>Five more minutes</source>
        <translation>Cinco minutos más</translation>
    </message>
    <message>
        <source>Moves the shut-off, and its fade, five minutes later</source>
        <translation>Retrasa cinco minutos el apagado y su fundido</translation>
    </message>
    <message>
        <source>Five more minutes before the sound stops (+)</source>
        <translation>Cinco minutos más antes de que el sonido se detenga (+)</translation>
    </message>
</context>
<context>
    <name>MixesView</name>
    <message>
        <source>No saved mixes yet. Play two or more sounds at once (Ctrl+click or a row&apos;s menu: Add to mix), then choose Save mix.</source>
        <translation>Aún no hay mezclas guardadas. Reproduzca dos o más sonidos a la vez (Ctrl+clic o el menú de una fila: Añadir a la mezcla) y elija Guardar mezcla.</translation>
    </message>
    <message>
        <source>Saved mixes</source>
        <translation>Mezclas guardadas</translation>
    </message>
    <message>
        <source>Enter plays the focused mix, Delete removes it</source>
        <translation>Intro reproduce la mezcla seleccionada, Supr la elimina</translation>
    </message>
    <message>
        <source>Tap a mix to play it (Delete removes it)</source>
        <translation>Toque una mezcla para reproducirla (Supr la elimina)</translation>
    </message>
</context>
<context>
    <name>MixesViewController</name>
    <message>
        <source>Mixes</source>
        <translation>Mezclas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>RootViewController</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Random sound</source>
        <translation>Sonido al azar</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>El sonido es...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Volumen de %1</translation>
    </message>
    <message>
        <source>A mix holds up to %1 sounds. Remove one to add another.</source>
        <translation>Una mezcla admite hasta %1 sonidos. Quite uno para añadir otro.</translation>
    </message>
    <message>
        <source>Remove from mix</source>
        <translation>Quitar de la mezcla</translation>
    </message>
    <message>
        <source>Add to mix</source>
        <translation>Añadir a la mezcla</translation>
    </message>
    <message>
        <source>“%1” is no longer among the sounds; the others play.</source>
        <translation>«%1» ya no está entre los sonidos; los demás suenan.</translation>
    </message>
    <message>
        <source>No longer among the sounds: %1. The others play.</source>
        <translation>Ya no están entre los sonidos: %1. Los demás suenan.</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Guardar mezcla</translation>
    </message>
    <message>
        <source>A name for this mix:</source>
        <translation>Un nombre para esta mezcla:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Give the mix a name.</source>
        <translation>Dé un nombre a la mezcla.</translation>
    </message>
    <message>
        <source>Name taken</source>
        <translation>Nombre en uso</translation>
    </message>
    <message>
        <source>A mix named “%1” exists already. Choose another name.</source>
        <translation>Ya existe una mezcla llamada «%1». Elija otro nombre.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardada</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>No se pudo guardar la mezcla.</translation>
    </message>
    <message>
        <source>Stops in %1:%2</source>
        <translation>Se detiene en %1:%2</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>PLAYBACK</source>
        <translation>REPRODUCCIÓN</translation>
    </message>
    <message>
        <source>Loop until stopped</source>
        <translation>Repetir hasta detener</translation>
    </message>
    <message>
        <source>On: the looping player repeats the sound until you stop it. Off: the media player plays it once.</source>
        <translation>Sí: el reproductor en bucle repite el sonido hasta que lo detenga. No: el reproductor multimedia lo toca una vez.</translation>
    </message>
    <message>
        <source>Loop the sound until you stop it</source>
        <translation>Repetir el sonido hasta que lo detenga</translation>
    </message>
    <message>
        <source>GUESSING GAME</source>
        <translation>JUEGO DE ADIVINAR</translation>
    </message>
    <message>
        <source>Guessing game</source>
        <translation>Juego de adivinar</translation>
    </message>
    <message>
        <source>Guessing game (continuous play)</source>
        <translation>Juego de adivinar (juego continuo)</translation>
    </message>
    <message>
        <source>Random plays a sound and reveals its name after the delay; Random waits until then.</source>
        <translation>Azar reproduce un sonido y revela su nombre tras la espera; Azar espera hasta entonces.</translation>
    </message>
    <message>
        <source>Reveal the name of a random sound after a delay</source>
        <translation>Revelar el nombre de un sonido al azar tras una espera</translation>
    </message>
    <message>
        <source>Reveal after (seconds)</source>
        <translation>Revelar tras (segundos)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Seconds until the name of a random sound is revealed</source>
        <translation>Segundos hasta que se revela el nombre de un sonido al azar</translation>
    </message>
    <message>
        <source>Seconds until the name is revealed (Return to finish)</source>
        <translation>Segundos hasta que se revela el nombre (Intro para terminar)</translation>
    </message>
    <message>
        <source>SLEEP TIMER</source>
        <translation>TEMPORIZADOR</translation>
    </message>
    <message>
        <source>Auto shut-off</source>
        <translation>Autoapagado</translation>
    </message>
    <message>
        <source>Stops a sound played from the list after the time below.</source>
        <translation>Detiene un sonido tocado en la lista tras el tiempo de abajo.</translation>
    </message>
    <message>
        <source>Stop the sound after a while</source>
        <translation>Detener el sonido tras un rato</translation>
    </message>
    <message>
        <source>Shut-off time, minutes and seconds</source>
        <translation>Tiempo de apagado, minutos y segundos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Shut-off minutes</source>
        <translation>Minutos de apagado</translation>
    </message>
    <message>
        <source>Minutes before the sound stops (0 to 120)</source>
        <translation>Minutos hasta que el sonido se detiene (0 a 120)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Shut-off seconds</source>
        <translation>Segundos de apagado</translation>
    </message>
    <message>
        <source>Seconds before the sound stops (0 to 59)</source>
        <translation>Segundos hasta que el sonido se detiene (0 a 59)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Ayuda (F1)</translation>
    </message>
    <message>
        <source>Keep the computer awake while a sound plays</source>
        <translation>Mantener el ordenador despierto mientras suena un sonido</translation>
    </message>
    <message>
        <source>The computer does not suspend while a sound plays; the screen still darkens and locks.</source>
        <translation>El ordenador no se suspende mientras suena un sonido; la pantalla se oscurece y se bloquea igualmente.</translation>
    </message>
    <message>
        <source>Keep the computer from suspending while a sound plays</source>
        <translation>Evitar que el ordenador se suspenda mientras suena un sonido</translation>
    </message>
    <message>
        <source>The screen still darkens and locks; the computer may suspend once the sound has ended.</source>
        <translation>La pantalla se oscurece y se bloquea igualmente; el ordenador puede suspenderse cuando el sonido termine.</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>How long the sound fades out before the sleep timer stops it; never longer than the timer</source>
        <translation>Cuánto dura el fundido del sonido antes de que el temporizador lo detenga; nunca más que el temporizador</translation>
    </message>
    <message>
        <source>How long the sound fades out before it stops</source>
        <translation>Cuánto dura el fundido del sonido antes de detenerse</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>Whole timer</source>
        <translation>Todo</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>quorvale: Quorvale already runs on %1, but it could not be asked to show its window
</source>
        <translation>quorvale: Quorvale ya se ejecuta en %1, pero no se le pudo pedir que muestre su ventana
</translation>
    </message>
    <message>
        <source>quorvale: %1 cannot be locked, so that another Quorvale could run on it at the same time; not starting
</source>
        <translation>quorvale: %1 no se puede bloquear, así que otro Quorvale podría ejecutarse en él a la vez; no se inicia
</translation>
    </message>
</context>
<context>
    <name>SoundDrops</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two entries of a list, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An entry of a list before the rest of it, as &quot;.wav, .mp3 and .ogg&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Only %1 files can be added. Nothing was copied.</source>
        <extracomment>%1 is the list of the extensions, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>Solo se pueden añadir archivos %1. No se copió nada.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>No se pudo copiar %1.</translation>
    </message>
    <message>
        <source>%1 files could not be copied.</source>
        <extracomment>%1 is a number of files, two or more.</extracomment>
        <translation>No se pudieron copiar %1 archivos.</translation>
    </message>
</context>
<context>
    <name>SuspendInhibitor</name>
    <message>
        <source>A sound is playing</source>
        <translation>Se está reproduciendo un sonido</translation>
    </message>
</context>
<context>
    <name>UINavigationController</name>
    <message>
        <source>‹ Back</source>
        <translation>‹ Atrás</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Barra de navegación</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Volver a %1</translation>
    </message>
    <message>
        <source>Back to %1 (Esc or Alt+Left)</source>
        <translation>Volver a %1 (Esc o Alt+Izquierda)</translation>
    </message>
</context>
<context>
    <name>UITableView</name>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
</context>
</TS>
