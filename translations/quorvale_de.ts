<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>HelpPicture</name>
    <message>
        <source>How Quorvale works</source>
        <translation>Quorvale erklärt</translation>
    </message>
    <message>
        <source>Sounds that loop without a gap,</source>
        <translation>Klänge, die ohne Lücke laufen,</translation>
    </message>
    <message>
        <source>a guessing game and a sleep timer.</source>
        <translation>ein Ratespiel und ein Schlaftimer.</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>Die Liste</translation>
    </message>
    <message>
        <source>Tap a sound: it gets a check mark</source>
        <translation>Tippen Sie auf einen Klang:</translation>
    </message>
    <message>
        <source>and plays, over and over, until</source>
        <translation>Er bekommt ein Häkchen und</translation>
    </message>
    <message>
        <source>you stop it.</source>
        <translation>spielt, bis Sie ihn stoppen.</translation>
    </message>
    <message>
        <source>Tap the marked row again: its</source>
        <translation>Tippen Sie erneut auf die Zeile:</translation>
    </message>
    <message>
        <source>sound starts over from the top.</source>
        <translation>Der Klang beginnt von vorn.</translation>
    </message>
    <message>
        <source>Random: guess the sound</source>
        <translation>Zufall: Klang erraten</translation>
    </message>
    <message>
        <source>Random plays a sound chosen at</source>
        <translation>Zufall spielt einen zufälligen</translation>
    </message>
    <message>
        <source>random. After a delay a box tells</source>
        <translation>Klang. Nach einer Pause zeigt</translation>
    </message>
    <message>
        <source>you which one it was:</source>
        <translation>ein Fenster, welcher es war:</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Der Klang ist ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guess before it does! Random</source>
        <translation>Raten Sie vorher! Zufall</translation>
    </message>
    <message>
        <source>waits until the name is shown.</source>
        <translation>wartet, bis der Name erscheint.</translation>
    </message>
    <message>
        <source>It is on only while Continuous</source>
        <translation>Es geht nur, wenn Dauerspiel</translation>
    </message>
    <message>
        <source>play is on in Settings.</source>
        <translation>in den Optionen an ist.</translation>
    </message>
    <message>
        <source>Stop / Pause</source>
        <translation>Stopp / Pause</translation>
    </message>
    <message>
        <source>While a sound loops the button</source>
        <translation>Während ein Klang läuft, steht</translation>
    </message>
    <message>
        <source>reads Pause: press it to stop</source>
        <translation>auf der Taste Pause: Sie stoppt</translation>
    </message>
    <message>
        <source>the sound. It then reads Play:</source>
        <translation>den Klang. Dann steht dort</translation>
    </message>
    <message>
        <source>press it to start the sound</source>
        <translation>Abspielen: Der Klang beginnt</translation>
    </message>
    <message>
        <source>again from its beginning.</source>
        <translation>wieder von vorn.</translation>
    </message>
    <message>
        <source>The media player plays a sound</source>
        <translation>Der Medienplayer spielt einen</translation>
    </message>
    <message>
        <source>once and stops by itself.</source>
        <translation>Klang einmal und hält dann an.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Open them with the Settings</source>
        <translation>Öffnen Sie sie mit der Taste</translation>
    </message>
    <message>
        <source>button.</source>
        <translation>Optionen.</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>On: the looping player repeats</source>
        <translation>An: Der Schleifenplayer spielt</translation>
    </message>
    <message>
        <source>a sound seamlessly until you</source>
        <translation>einen Klang nahtlos, bis Sie</translation>
    </message>
    <message>
        <source>stop it. Off: the media player</source>
        <translation>ihn stoppen. Aus: Er wird vom</translation>
    </message>
    <message>
        <source>plays it once.</source>
        <translation>Medienplayer einmal gespielt.</translation>
    </message>
    <message>
        <source>Continuous play</source>
        <translation>Dauerspiel</translation>
    </message>
    <message>
        <source>On: Random can be used. The</source>
        <translation>An: Zufall ist nutzbar. Das</translation>
    </message>
    <message>
        <source>delay field sets how many</source>
        <translation>Feld für die Pause legt fest,</translation>
    </message>
    <message>
        <source>seconds pass before the name</source>
        <translation>wie viele Sekunden vergehen,</translation>
    </message>
    <message>
        <source>is shown.</source>
        <translation>bis der Name erscheint.</translation>
    </message>
    <message>
        <source>Auto shut-off (sleep timer)</source>
        <translation>Abschaltung (Schlaftimer)</translation>
    </message>
    <message>
        <source>On: a sound you tap stops after</source>
        <translation>An: Ein angetippter Klang endet</translation>
    </message>
    <message>
        <source>the minutes and seconds set</source>
        <translation>nach den Minuten und Sekunden</translation>
    </message>
    <message>
        <source>with the two sliders (m:s).</source>
        <translation>der beiden Regler (m:s).</translation>
    </message>
    <message>
        <source>Changes take effect when you</source>
        <translation>Änderungen gelten, sobald Sie</translation>
    </message>
    <message>
        <source>go back to the list.</source>
        <translation>zur Liste zurückkehren.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Move through the list</source>
        <translation>Durch die Liste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Play the focused row</source>
        <translation>Zeile abspielen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Optionen öffnen</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Alt + ←</source>
        <translation>Alt + ←</translation>
    </message>
    <message>
        <source>Help (in Settings)</source>
        <translation>Hilfe (in Optionen)</translation>
    </message>
    <message>
        <source>Your own sounds</source>
        <translation>Eigene Klänge</translation>
    </message>
    <message>
        <source>Copy .wav or .mp3 files into</source>
        <translation>Kopieren Sie .wav- oder .mp3-</translation>
    </message>
    <message>
        <source>the folder below, then start</source>
        <translation>Dateien in den Ordner unten und</translation>
    </message>
    <message>
        <source>Quorvale again:</source>
        <translation>starten Sie Quorvale neu:</translation>
    </message>
    <message>
        <source>A file’s name before its first dot</source>
        <translation>Der Dateiname bis zum ersten</translation>
    </message>
    <message>
        <source>is its name in the list.</source>
        <translation>Punkt ist der Name in der Liste.</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help picture</source>
        <translation>Hilfebild</translation>
    </message>
    <message>
        <source>How to use Quorvale: the list, Random, Stop, the settings and the keyboard shortcuts</source>
        <translation>So benutzen Sie Quorvale: die Liste, Zufall, Stopp, die Optionen und die Tastenkürzel</translation>
    </message>
    <message>
        <source>How to use Quorvale (scroll for more)</source>
        <translation>So benutzen Sie Quorvale (für mehr blättern)</translation>
    </message>
</context>
<context>
    <name>HelpViewController</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Quorvale and other programs</source>
        <translation>Über Quorvale und andere Programme</translation>
    </message>
    <message>
        <source>Other cool programs:</source>
        <translation>Weitere tolle Programme:</translation>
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
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Use DIR as the home directory (the container with Documents/ and Quorvale.app/) instead of $XDG_DATA_HOME/quorvale.</source>
        <translation>DIR als Home-Verzeichnis verwenden (den Container mit Documents/ und Quorvale.app/) statt $XDG_DATA_HOME/quorvale.</translation>
    </message>
    <message>
        <source>Record what would be heard into the WAV file FILE.</source>
        <translation>Aufzeichnen, was zu hören wäre, in die WAV-Datei FILE.</translation>
    </message>
    <message>
        <source>Print diagnostics on the standard error output.</source>
        <translation>Diagnosemeldungen auf der Standardfehlerausgabe ausgeben.</translation>
    </message>
    <message>
        <source>Show the window light or dark, or follow the desktop&apos;s preference (auto, the default).</source>
        <translation>Das Fenster hell oder dunkel zeigen oder der Vorgabe des Desktops folgen (auto, die Voreinstellung).</translation>
    </message>
    <message>
        <source>A small sound player: lists the sounds of its application directory, loops a tapped sound until it is stopped, plays a random one and reveals its name, and stops after a sleep timer.</source>
        <translation>Ein kleiner Klangspieler: listet die Klänge seines Programmverzeichnisses auf, wiederholt einen angetippten Klang, bis er gestoppt wird, spielt einen zufälligen und verrät seinen Namen, und hält nach einem Schlaftimer an.</translation>
    </message>
    <message>
        <source>quorvale: %1
Try &apos;quorvale --help&apos; for more information.
</source>
        <translation>quorvale: %1
&apos;quorvale --help&apos; gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quorvale: --appearance takes light, dark or auto, not &apos;%1&apos;
</source>
        <translation>quorvale: --appearance nimmt light, dark oder auto, nicht &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Quorvale in a desktop session, or without one:
  under a virtual display:   xvfb-run -a quorvale
  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale
</source>
        <translation>quorvale: keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).
Starten Sie Quorvale in einer Desktop-Sitzung oder ohne eine:
  mit virtueller Anzeige:  xvfb-run -a quorvale
  ganz ohne Fenster:       QT_QPA_PLATFORM=offscreen quorvale
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Up and Down move through the sounds, Enter plays the focused one</source>
        <translation>Auf und Ab bewegen durch die Klänge, Enter spielt den gewählten</translation>
    </message>
    <message>
        <source>Tap a sound to play it (Up/Down to move, Enter to play)</source>
        <translation>Tippen Sie auf einen Klang, um ihn zu spielen (Auf/Ab bewegen, Enter spielt)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Plays a random sound; its name is revealed after the delay</source>
        <translation>Spielt einen zufälligen Klang; sein Name wird nach der Pause verraten</translation>
    </message>
    <message>
        <source>Play a random sound and guess its name (R)</source>
        <translation>Einen zufälligen Klang spielen und seinen Namen raten (R)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop the sound, or play it again (Space)</source>
        <translation>Den Klang stoppen oder erneut spielen (Leertaste)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Optionen (Strg+,)</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mixe</translation>
    </message>
    <message>
        <source>The saved mixes: play or delete one</source>
        <translation>Die gespeicherten Mixe: einen spielen oder löschen</translation>
    </message>
    <message>
        <source>Saved mixes (Ctrl+M)</source>
        <translation>Gespeicherte Mixe (Strg+M)</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Mix speichern</translation>
    </message>
    <message>
        <source>Saves the sounds that play, with their levels, under a name</source>
        <translation>Speichert die spielenden Klänge mit ihren Lautstärken unter einem Namen</translation>
    </message>
    <message>
        <source>Save the sounds that play as a mix (Ctrl+S)</source>
        <translation>Die spielenden Klänge als Mix speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Stops in 0:00</source>
        <translation>Stoppt in 0:00</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 Min.</translation>
    </message>
    <message>
        <source>Five more minutes</source>
        <translation>Fünf Minuten mehr</translation>
    </message>
    <message>
        <source>Moves the shut-off, and its fade, five minutes later</source>
        <translation>Verschiebt die Abschaltung samt Ausblenden um fünf Minuten</translation>
    </message>
    <message>
        <source>Five more minutes before the sound stops (+)</source>
        <translation>Fünf Minuten mehr, bevor der Klang stoppt (+)</translation>
    </message>
</context>
<context>
    <name>MixesView</name>
    <message>
        <source>No saved mixes yet. Play two or more sounds at once (Ctrl+click or a row&apos;s menu: Add to mix), then choose Save mix.</source>
        <translation>Noch keine gespeicherten Mixe. Spielen Sie zwei oder mehr Klänge zugleich (Strg+Klick oder das Menü einer Zeile: Zum Mix hinzufügen) und wählen Sie dann Mix speichern.</translation>
    </message>
    <message>
        <source>Saved mixes</source>
        <translation>Gespeicherte Mixe</translation>
    </message>
    <message>
        <source>Enter plays the focused mix, Delete removes it</source>
        <translation>Enter spielt den gewählten Mix, Entf löscht ihn</translation>
    </message>
    <message>
        <source>Tap a mix to play it (Delete removes it)</source>
        <translation>Tippen Sie auf einen Mix, um ihn zu spielen (Entf löscht ihn)</translation>
    </message>
</context>
<context>
    <name>MixesViewController</name>
    <message>
        <source>Mixes</source>
        <translation>Mixe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>RootViewController</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Random sound</source>
        <translation>Zufälliger Klang</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Der Klang ist ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Lautstärke von %1</translation>
    </message>
    <message>
        <source>A mix holds up to %1 sounds. Remove one to add another.</source>
        <translation>Ein Mix fasst bis zu %1 Klänge. Entfernen Sie einen, um einen anderen hinzuzufügen.</translation>
    </message>
    <message>
        <source>Remove from mix</source>
        <translation>Aus dem Mix entfernen</translation>
    </message>
    <message>
        <source>Add to mix</source>
        <translation>Zum Mix hinzufügen</translation>
    </message>
    <message>
        <source>“%1” is no longer among the sounds; the others play.</source>
        <translation>„%1“ ist nicht mehr unter den Klängen; die anderen spielen.</translation>
    </message>
    <message>
        <source>No longer among the sounds: %1. The others play.</source>
        <translation>Nicht mehr unter den Klängen: %1. Die anderen spielen.</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Mix speichern</translation>
    </message>
    <message>
        <source>A name for this mix:</source>
        <translation>Ein Name für diesen Mix:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Kein Name</translation>
    </message>
    <message>
        <source>Give the mix a name.</source>
        <translation>Der Mix braucht einen Namen.</translation>
    </message>
    <message>
        <source>Name taken</source>
        <translation>Name vergeben</translation>
    </message>
    <message>
        <source>A mix named “%1” exists already. Choose another name.</source>
        <translation>Ein Mix namens „%1“ existiert bereits. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>Der Mix konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Stops in %1:%2</source>
        <translation>Stoppt in %1:%2</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>PLAYBACK</source>
        <translation>WIEDERGABE</translation>
    </message>
    <message>
        <source>Loop until stopped</source>
        <translation>Bis zum Stopp wiederholen</translation>
    </message>
    <message>
        <source>On: the looping player repeats the sound until you stop it. Off: the media player plays it once.</source>
        <translation>An: Der Schleifenplayer wiederholt den Klang, bis Sie ihn stoppen. Aus: Der Medienplayer spielt ihn einmal.</translation>
    </message>
    <message>
        <source>Loop the sound until you stop it</source>
        <translation>Den Klang wiederholen, bis Sie ihn stoppen</translation>
    </message>
    <message>
        <source>GUESSING GAME</source>
        <translation>RATESPIEL</translation>
    </message>
    <message>
        <source>Guessing game</source>
        <translation>Ratespiel</translation>
    </message>
    <message>
        <source>Guessing game (continuous play)</source>
        <translation>Ratespiel (Dauerspiel)</translation>
    </message>
    <message>
        <source>Random plays a sound and reveals its name after the delay; Random waits until then.</source>
        <translation>Zufall spielt einen Klang und verrät seinen Namen nach der Pause; bis dahin wartet Zufall.</translation>
    </message>
    <message>
        <source>Reveal the name of a random sound after a delay</source>
        <translation>Den Namen eines zufälligen Klangs nach einer Pause verraten</translation>
    </message>
    <message>
        <source>Reveal after (seconds)</source>
        <translation>Verraten nach (Sekunden)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Seconds until the name of a random sound is revealed</source>
        <translation>Sekunden, bis der Name eines zufälligen Klangs verraten wird</translation>
    </message>
    <message>
        <source>Seconds until the name is revealed (Return to finish)</source>
        <translation>Sekunden, bis der Name verraten wird (Return zum Abschließen)</translation>
    </message>
    <message>
        <source>SLEEP TIMER</source>
        <translation>SCHLAFTIMER</translation>
    </message>
    <message>
        <source>Auto shut-off</source>
        <translation>Abschaltung</translation>
    </message>
    <message>
        <source>Stops a sound played from the list after the time below.</source>
        <translation>Stoppt einen aus der Liste gespielten Klang nach der Zeit unten.</translation>
    </message>
    <message>
        <source>Stop the sound after a while</source>
        <translation>Den Klang nach einer Weile stoppen</translation>
    </message>
    <message>
        <source>Shut-off time, minutes and seconds</source>
        <translation>Abschaltzeit, Minuten und Sekunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Shut-off minutes</source>
        <translation>Abschaltminuten</translation>
    </message>
    <message>
        <source>Minutes before the sound stops (0 to 120)</source>
        <translation>Minuten, bis der Klang stoppt (0 bis 120)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Shut-off seconds</source>
        <translation>Abschaltsekunden</translation>
    </message>
    <message>
        <source>Seconds before the sound stops (0 to 59)</source>
        <translation>Sekunden, bis der Klang stoppt (0 bis 59)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
    <message>
        <source>Keep the computer awake while a sound plays</source>
        <translation>Computer wach halten, während ein Klang spielt</translation>
    </message>
    <message>
        <source>The computer does not suspend while a sound plays; the screen still darkens and locks.</source>
        <translation>Der Computer geht nicht in Bereitschaft, während ein Klang spielt; der Bildschirm wird trotzdem dunkel und gesperrt.</translation>
    </message>
    <message>
        <source>Keep the computer from suspending while a sound plays</source>
        <translation>Den Computer nicht in Bereitschaft gehen lassen, während ein Klang spielt</translation>
    </message>
    <message>
        <source>The screen still darkens and locks; the computer may suspend once the sound has ended.</source>
        <translation>Der Bildschirm wird trotzdem dunkel und gesperrt; nach dem Klang darf der Computer in Bereitschaft gehen.</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>How long the sound fades out before the sleep timer stops it; never longer than the timer</source>
        <translation>Wie lange der Klang ausgeblendet wird, bevor der Schlaftimer ihn stoppt; nie länger als der Timer</translation>
    </message>
    <message>
        <source>How long the sound fades out before it stops</source>
        <translation>Wie lange der Klang ausgeblendet wird, bevor er stoppt</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>Whole timer</source>
        <translation>Ganzer Timer</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>quorvale: Quorvale already runs on %1, but it could not be asked to show its window
</source>
        <translation>quorvale: Quorvale läuft bereits auf %1, konnte aber nicht gebeten werden, sein Fenster zu zeigen
</translation>
    </message>
    <message>
        <source>quorvale: %1 cannot be locked, so that another Quorvale could run on it at the same time; not starting
</source>
        <translation>quorvale: %1 kann nicht gesperrt werden, sodass ein anderes Quorvale zugleich darauf laufen könnte; es wird nicht gestartet
</translation>
    </message>
</context>
<context>
    <name>SoundDrops</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two entries of a list, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>%1- und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An entry of a list before the rest of it, as &quot;.wav, .mp3 and .ogg&quot;.</extracomment>
        <translation>%1-, %2</translation>
    </message>
    <message>
        <source>Only %1 files can be added. Nothing was copied.</source>
        <extracomment>%1 is the list of the extensions, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>Nur %1-Dateien können hinzugefügt werden. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>%1 files could not be copied.</source>
        <extracomment>%1 is a number of files, two or more.</extracomment>
        <translation>%1 Dateien konnten nicht kopiert werden.</translation>
    </message>
</context>
<context>
    <name>SuspendInhibitor</name>
    <message>
        <source>A sound is playing</source>
        <translation>Ein Klang wird abgespielt</translation>
    </message>
</context>
<context>
    <name>UINavigationController</name>
    <message>
        <source>‹ Back</source>
        <translation>‹ Zurück</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Navigationsleiste</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Zurück zu %1</translation>
    </message>
    <message>
        <source>Back to %1 (Esc or Alt+Left)</source>
        <translation>Zurück zu %1 (Esc oder Alt+Links)</translation>
    </message>
</context>
<context>
    <name>UITableView</name>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
</context>
</TS>
