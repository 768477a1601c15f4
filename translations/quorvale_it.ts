<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>HelpPicture</name>
    <message>
        <source>How Quorvale works</source>
        <translation>Come usare Quorvale</translation>
    </message>
    <message>
        <source>Sounds that loop without a gap,</source>
        <translation>Suoni in loop senza pause,</translation>
    </message>
    <message>
        <source>a guessing game and a sleep timer.</source>
        <translation>un gioco a indovinare e un timer.</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>L’elenco</translation>
    </message>
    <message>
        <source>Tap a sound: it gets a check mark</source>
        <translation>Tocca un suono: riceve un segno</translation>
    </message>
    <message>
        <source>and plays, over and over, until</source>
        <translation>di spunta e suona di continuo</translation>
    </message>
    <message>
        <source>you stop it.</source>
        <translation>finché non lo fermi.</translation>
    </message>
    <message>
        <source>Tap the marked row again: its</source>
        <translation>Tocca di nuovo la riga segnata:</translation>
    </message>
    <message>
        <source>sound starts over from the top.</source>
        <translation>il suono riparte dall’inizio.</translation>
    </message>
    <message>
        <source>Random: guess the sound</source>
        <translation>Casuale: indovina il suono</translation>
    </message>
    <message>
        <source>Random plays a sound chosen at</source>
        <translation>Casuale riproduce un suono scelto</translation>
    </message>
    <message>
        <source>random. After a delay a box tells</source>
        <translation>a caso. Dopo un’attesa un box</translation>
    </message>
    <message>
        <source>you which one it was:</source>
        <translation>ti dice quale era:</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Il suono è...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guess before it does! Random</source>
        <translation>Indovina prima! Casuale</translation>
    </message>
    <message>
        <source>waits until the name is shown.</source>
        <translation>attende finché appare il nome.</translation>
    </message>
    <message>
        <source>It is on only while Continuous</source>
        <translation>Funziona solo se Gioco continuo</translation>
    </message>
    <message>
        <source>play is on in Settings.</source>
        <translation>è attivo nelle Opzioni.</translation>
    </message>
    <message>
        <source>Stop / Pause</source>
        <translation>Stop / Pausa</translation>
    </message>
    <message>
        <source>While a sound loops the button</source>
        <translation>Mentre un suono va in loop il</translation>
    </message>
    <message>
        <source>reads Pause: press it to stop</source>
        <translation>pulsante dice Pausa: premilo per</translation>
    </message>
    <message>
        <source>the sound. It then reads Play:</source>
        <translation>fermarlo. Poi dice Riproduci:</translation>
    </message>
    <message>
        <source>press it to start the sound</source>
        <translation>premilo per far ripartire il</translation>
    </message>
    <message>
        <source>again from its beginning.</source>
        <translation>suono dall’inizio.</translation>
    </message>
    <message>
        <source>The media player plays a sound</source>
        <translation>Il lettore multimediale suona</translation>
    </message>
    <message>
        <source>once and stops by itself.</source>
        <translation>una volta e si ferma da solo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Open them with the Settings</source>
        <translation>Si aprono con il pulsante</translation>
    </message>
    <message>
        <source>button.</source>
        <translation>Opzioni.</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>On: the looping player repeats</source>
        <translation>Sì: il lettore in loop ripete</translation>
    </message>
    <message>
        <source>a sound seamlessly until you</source>
        <translation>un suono senza pause finché</translation>
    </message>
    <message>
        <source>stop it. Off: the media player</source>
        <translation>non lo fermi. No: il lettore</translation>
    </message>
    <message>
        <source>plays it once.</source>
        <translation>multimediale lo suona una volta.</translation>
    </message>
    <message>
        <source>Continuous play</source>
        <translation>Gioco continuo</translation>
    </message>
    <message>
        <source>On: Random can be used. The</source>
        <translation>Sì: si può usare Casuale. Il</translation>
    </message>
    <message>
        <source>delay field sets how many</source>
        <translation>campo attesa fissa quanti</translation>
    </message>
    <message>
        <source>seconds pass before the name</source>
        <translation>secondi passano prima che</translation>
    </message>
    <message>
        <source>is shown.</source>
        <translation>appaia il nome.</translation>
    </message>
    <message>
        <source>Auto shut-off (sleep timer)</source>
        <translation>Spegnimento (timer)</translation>
    </message>
    <message>
        <source>On: a sound you tap stops after</source>
        <translation>Sì: un suono toccato si ferma</translation>
    </message>
    <message>
        <source>the minutes and seconds set</source>
        <translation>dopo i minuti e i secondi</translation>
    </message>
    <message>
        <source>with the two sliders (m:s).</source>
        <translation>dei due cursori (m:s).</translation>
    </message>
    <message>
        <source>Changes take effect when you</source>
        <translation>Le modifiche valgono quando</translation>
    </message>
    <message>
        <source>go back to the list.</source>
        <translation>torni all’elenco.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Move through the list</source>
        <translation>Muoversi nell’elenco</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Play the focused row</source>
        <translation>Suona la riga</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Opzioni</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Alt + ←</source>
        <translation>Alt + ←</translation>
    </message>
    <message>
        <source>Help (in Settings)</source>
        <translation>Aiuto (Opzioni)</translation>
    </message>
    <message>
        <source>Your own sounds</source>
        <translation>I tuoi suoni</translation>
    </message>
    <message>
        <source>Copy .wav or .mp3 files into</source>
        <translation>Copia file .wav o .mp3 nella</translation>
    </message>
    <message>
        <source>the folder below, then start</source>
        <translation>cartella qui sotto, poi riavvia</translation>
    </message>
    <message>
        <source>Quorvale again:</source>
        <translation>Quorvale:</translation>
    </message>
    <message>
        <source>A file’s name before its first dot</source>
        <translation>Il nome di un file prima del</translation>
    </message>
    <message>
        <source>is its name in the list.</source>
        <translation>primo punto è il suo nome.</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help picture</source>
        <translation>Immagine di aiuto</translation>
    </message>
    <message>
        <source>How to use Quorvale: the list, Random, Stop, the settings and the keyboard shortcuts</source>
        <translation>Come usare Quorvale: l’elenco, Casuale, Stop, le impostazioni e le scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>How to use Quorvale (scroll for more)</source>
        <translation>Come usare Quorvale (scorri per altro)</translation>
    </message>
</context>
<context>
    <name>HelpViewController</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Quorvale and other programs</source>
        <translation>Informazioni su Quorvale e altri programmi</translation>
    </message>
    <message>
        <source>Other cool programs:</source>
        <translation>Altri programmi:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LaunchOptions</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>Use DIR as the home directory (the container with Documents/ and Quorvale.app/) instead of $XDG_DATA_HOME/quorvale.</source>
        <translation>Usa DIR come cartella home (il contenitore con Documents/ e Quorvale.app/) invece di $XDG_DATA_HOME/quorvale.</translation>
    </message>
    <message>
        <source>Record what would be heard into the WAV file FILE.</source>
        <translation>Registra ciò che si sentirebbe nel file WAV FILE.</translation>
    </message>
    <message>
        <source>Print diagnostics on the standard error output.</source>
        <translation>Stampa la diagnostica sullo standard error.</translation>
    </message>
    <message>
        <source>Show the window light or dark, or follow the desktop&apos;s preference (auto, the default).</source>
        <translation>Mostra la finestra chiara o scura, o segui la preferenza del desktop (auto, il predefinito).</translation>
    </message>
    <message>
        <source>A small sound player: lists the sounds of its application directory, loops a tapped sound until it is stopped, plays a random one and reveals its name, and stops after a sleep timer.</source>
        <translation>Un piccolo lettore di suoni: elenca i suoni della sua cartella dell’applicazione, ripete un suono toccato finché non viene fermato, ne suona uno a caso e ne rivela il nome, e si ferma dopo un timer.</translation>
    </message>
    <message>
        <source>quorvale: %1
Try &apos;quorvale --help&apos; for more information.
</source>
        <translation>quorvale: %1
Prova «quorvale --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>quorvale: --appearance takes light, dark or auto, not &apos;%1&apos;
</source>
        <translation>quorvale: --appearance accetta light, dark o auto, non «%1»
</translation>
    </message>
    <message>
        <source>quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Quorvale in a desktop session, or without one:
  under a virtual display:   xvfb-run -a quorvale
  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale
</source>
        <translation>quorvale: nessuno schermo trovato (né DISPLAY né WAYLAND_DISPLAY è impostato).
Avvia Quorvale in una sessione desktop, oppure senza:
  su uno schermo virtuale:  xvfb-run -a quorvale
  senza alcuna finestra:    QT_QPA_PLATFORM=offscreen quorvale
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Up and Down move through the sounds, Enter plays the focused one</source>
        <translation>Su e Giù scorrono i suoni, Invio suona quello selezionato</translation>
    </message>
    <message>
        <source>Tap a sound to play it (Up/Down to move, Enter to play)</source>
        <translation>Tocca un suono per riprodurlo (Su/Giù per muoverti, Invio per suonare)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Plays a random sound; its name is revealed after the delay</source>
        <translation>Suona un suono a caso; il nome viene rivelato dopo l’attesa</translation>
    </message>
    <message>
        <source>Play a random sound and guess its name (R)</source>
        <translation>Suona un suono a caso e indovina il nome (R)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop the sound, or play it again (Space)</source>
        <translation>Ferma il suono o riproducilo di nuovo (Spazio)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Opzioni (Ctrl+,)</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>The saved mixes: play or delete one</source>
        <translation>I mix salvati: suonane o eliminane uno</translation>
    </message>
    <message>
        <source>Saved mixes (Ctrl+M)</source>
        <translation>Mix salvati (Ctrl+M)</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Salva mix</translation>
    </message>
    <message>
        <source>Saves the sounds that play, with their levels, under a name</source>
        <translation>Salva con un nome i suoni in riproduzione, con i loro volumi</translation>
    </message>
    <message>
        <source>Save the sounds that play as a mix (Ctrl+S)</source>
        <translation>Salva come mix i suoni in riproduzione (Ctrl+S)</translation>
    </message>
    <message>
        <source>Stops in 0:00</source>
        <translation>Si ferma tra 0:00</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>Five more minutes</source>
        <translation>Cinque minuti in più</translation>
    </message>
    <message>
        <source>Moves the shut-off, and its fade, five minutes later</source>
        <translation>Sposta di cinque minuti lo spegnimento e la sua dissolvenza</translation>
    </message>
    <message>
        <source>Five more minutes before the sound stops (+)</source>
        <translation>Cinque minuti in più prima che il suono si fermi (+)</translation>
    </message>
</context>
<context>
    <name>MixesView</name>
    <message>
        <source>No saved mixes yet. Play two or more sounds at once (Ctrl+click or a row&apos;s menu: Add to mix), then choose Save mix.</source>
        <translation>Ancora nessun mix salvato. Riproduci due o più suoni insieme (Ctrl+clic o il menu di una riga: Aggiungi al mix), poi scegli Salva mix.</translation>
    </message>
    <message>
        <source>Saved mixes</source>
        <translation>Mix salvati</translation>
    </message>
    <message>
        <source>Enter plays the focused mix, Delete removes it</source>
        <translation>Invio suona il mix selezionato, Canc lo elimina</translation>
    </message>
    <message>
        <source>Tap a mix to play it (Delete removes it)</source>
        <translation>Tocca un mix per suonarlo (Canc lo elimina)</translation>
    </message>
</context>
<context>
    <name>MixesViewController</name>
    <message>
        <source>Mixes</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Random sound</source>
        <translation>Suono casuale</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Il suono è...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Volume di %1</translation>
    </message>
    <message>
        <source>A mix holds up to %1 sounds. Remove one to add another.</source>
        <translation>Un mix contiene fino a %1 suoni. Togline uno per aggiungerne un altro.</translation>
    </message>
    <message>
        <source>Remove from mix</source>
        <translation>Togli dal mix</translation>
    </message>
    <message>
        <source>Add to mix</source>
        <translation>Aggiungi al mix</translation>
    </message>
    <message>
        <source>“%1” is no longer among the sounds; the others play.</source>
        <translation>«%1» non è più tra i suoni; gli altri suonano.</translation>
    </message>
    <message>
        <source>No longer among the sounds: %1. The others play.</source>
        <translation>Non più tra i suoni: %1. Gli altri suonano.</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Salva mix</translation>
    </message>
    <message>
        <source>A name for this mix:</source>
        <translation>Un nome per questo mix:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Nessun nome</translation>
    </message>
    <message>
        <source>Give the mix a name.</source>
        <translation>Dai un nome al mix.</translation>
    </message>
    <message>
        <source>Name taken</source>
        <translation>Nome già usato</translation>
    </message>
    <message>
        <source>A mix named “%1” exists already. Choose another name.</source>
        <translation>Esiste già un mix chiamato «%1». Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>Non è stato possibile salvare il mix.</translation>
    </message>
    <message>
        <source>Stops in %1:%2</source>
        <translation>Si ferma tra %1:%2</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>PLAYBACK</source>
        <translation>RIPRODUZIONE</translation>
    </message>
    <message>
        <source>Loop until stopped</source>
        <translation>Ripeti fino allo stop</translation>
    </message>
    <message>
        <source>On: the looping player repeats the sound until you stop it. Off: the media player plays it once.</source>
        <translation>Sì: il lettore in loop ripete il suono finché non lo fermi. No: il lettore multimediale lo suona una volta.</translation>
    </message>
    <message>
        <source>Loop the sound until you stop it</source>
        <translation>Ripeti il suono finché non lo fermi</translation>
    </message>
    <message>
        <source>GUESSING GAME</source>
        <translation>GIOCO A INDOVINARE</translation>
    </message>
    <message>
        <source>Guessing game</source>
        <translation>Gioco a indovinare</translation>
    </message>
    <message>
        <source>Guessing game (continuous play)</source>
        <translation>Gioco a indovinare (gioco continuo)</translation>
    </message>
    <message>
        <source>Random plays a sound and reveals its name after the delay; Random waits until then.</source>
        <translation>Casuale suona un suono e ne rivela il nome dopo l’attesa; fino ad allora Casuale attende.</translation>
    </message>
    <message>
        <source>Reveal the name of a random sound after a delay</source>
        <translation>Rivela il nome di un suono casuale dopo un’attesa</translation>
    </message>
    <message>
        <source>Reveal after (seconds)</source>
        <translation>Rivela dopo (secondi)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Seconds until the name of a random sound is revealed</source>
        <translation>Secondi prima che il nome di un suono casuale sia rivelato</translation>
    </message>
    <message>
        <source>Seconds until the name is revealed (Return to finish)</source>
        <translation>Secondi prima che il nome sia rivelato (Invio per finire)</translation>
    </message>
    <message>
        <source>SLEEP TIMER</source>
        <translation>TIMER</translation>
    </message>
    <message>
        <source>Auto shut-off</source>
        <translation>Autospegnimento</translation>
    </message>
    <message>
        <source>Stops a sound played from the list after the time below.</source>
        <translation>Ferma un suono avviato dall’elenco dopo il tempo qui sotto.</translation>
    </message>
    <message>
        <source>Stop the sound after a while</source>
        <translation>Ferma il suono dopo un po’</translation>
    </message>
    <message>
        <source>Shut-off time, minutes and seconds</source>
        <translation>Tempo di spegnimento, minuti e secondi</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Shut-off minutes</source>
        <translation>Minuti di spegnimento</translation>
    </message>
    <message>
        <source>Minutes before the sound stops (0 to 120)</source>
        <translation>Minuti prima che il suono si fermi (da 0 a 120)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Shut-off seconds</source>
        <translation>Secondi di spegnimento</translation>
    </message>
    <message>
        <source>Seconds before the sound stops (0 to 59)</source>
        <translation>Secondi prima che il suono si fermi (da 0 a 59)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Aiuto (F1)</translation>
    </message>
    <message>
        <source>Keep the computer awake while a sound plays</source>
        <translation>Tieni attivo il computer mentre suona un suono</translation>
    </message>
    <message>
        <source>The computer does not suspend while a sound plays; the screen still darkens and locks.</source>
        <translation>Il computer non va in sospensione mentre suona un suono; lo schermo si oscura e si blocca comunque.</translation>
    </message>
    <message>
        <source>Keep the computer from suspending while a sound plays</source>
        <translation>Impedisci la sospensione del computer mentre suona un suono</translation>
    </message>
    <message>
        <source>The screen still darkens and locks; the computer may suspend once the sound has ended.</source>
        <translation>Lo schermo si oscura e si blocca comunque; il computer può andare in sospensione quando il suono è finito.</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>How long the sound fades out before the sleep timer stops it; never longer than the timer</source>
        <translation>Quanto dura la dissolvenza del suono prima che il timer lo fermi; mai più del timer</translation>
    </message>
    <message>
        <source>How long the sound fades out before it stops</source>
        <translation>Quanto dura la dissolvenza del suono prima che si fermi</translation>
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
        <translation>Timer</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>quorvale: Quorvale already runs on %1, but it could not be asked to show its window
</source>
        <translation>quorvale: Quorvale è già in esecuzione su %1, ma non è stato possibile chiedergli di mostrare la sua finestra
</translation>
    </message>
    <message>
        <source>quorvale: %1 cannot be locked, so that another Quorvale could run on it at the same time; not starting
</source>
        <translation>quorvale: %1 non può essere bloccato, quindi un altro Quorvale potrebbe usarlo nello stesso momento; avvio annullato
</translation>
    </message>
</context>
<context>
    <name>SoundDrops</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two entries of a list, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An entry of a list before the rest of it, as &quot;.wav, .mp3 and .ogg&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Only %1 files can be added. Nothing was copied.</source>
        <extracomment>%1 is the list of the extensions, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>Si possono aggiungere solo file %1. Non è stato copiato nulla.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Non è stato possibile copiare %1.</translation>
    </message>
    <message>
        <source>%1 files could not be copied.</source>
        <extracomment>%1 is a number of files, two or more.</extracomment>
        <translation>Non è stato possibile copiare %1 file.</translation>
    </message>
</context>
<context>
    <name>SuspendInhibitor</name>
    <message>
        <source>A sound is playing</source>
        <translation>Un suono è in riproduzione</translation>
    </message>
</context>
<context>
    <name>UINavigationController</name>
    <message>
        <source>‹ Back</source>
        <translation>‹ Indietro</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Barra di navigazione</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Torna a %1</translation>
    </message>
    <message>
        <source>Back to %1 (Esc or Alt+Left)</source>
        <translation>Torna a %1 (Esc o Alt+Sinistra)</translation>
    </message>
</context>
<context>
    <name>UITableView</name>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
</context>
</TS>
