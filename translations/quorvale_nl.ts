<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>HelpPicture</name>
    <message>
        <source>How Quorvale works</source>
        <translation>Zo werkt Quorvale</translation>
    </message>
    <message>
        <source>Sounds that loop without a gap,</source>
        <translation>Geluiden die naadloos herhalen,</translation>
    </message>
    <message>
        <source>a guessing game and a sleep timer.</source>
        <translation>een raadspel en een slaaptimer.</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>De lijst</translation>
    </message>
    <message>
        <source>Tap a sound: it gets a check mark</source>
        <translation>Tik op een geluid: het krijgt een</translation>
    </message>
    <message>
        <source>and plays, over and over, until</source>
        <translation>vinkje en speelt steeds opnieuw</translation>
    </message>
    <message>
        <source>you stop it.</source>
        <translation>tot u het stopt.</translation>
    </message>
    <message>
        <source>Tap the marked row again: its</source>
        <translation>Tik nogmaals op de rij: het</translation>
    </message>
    <message>
        <source>sound starts over from the top.</source>
        <translation>geluid begint weer vooraan.</translation>
    </message>
    <message>
        <source>Random: guess the sound</source>
        <translation>Willekeurig: raadspel</translation>
    </message>
    <message>
        <source>Random plays a sound chosen at</source>
        <translation>Willekeurig speelt een geluid</translation>
    </message>
    <message>
        <source>random. After a delay a box tells</source>
        <translation>naar keuze. Na een pauze zegt</translation>
    </message>
    <message>
        <source>you which one it was:</source>
        <translation>een venster welk het was:</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Het geluid is...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guess before it does! Random</source>
        <translation>Raad het eerder! Willekeurig</translation>
    </message>
    <message>
        <source>waits until the name is shown.</source>
        <translation>wacht tot de naam te zien is.</translation>
    </message>
    <message>
        <source>It is on only while Continuous</source>
        <translation>Het werkt alleen als Doorlopend</translation>
    </message>
    <message>
        <source>play is on in Settings.</source>
        <translation>spelen aan staat bij Opties.</translation>
    </message>
    <message>
        <source>Stop / Pause</source>
        <translation>Stop / Pauze</translation>
    </message>
    <message>
        <source>While a sound loops the button</source>
        <translation>Terwijl een geluid herhaalt, staat</translation>
    </message>
    <message>
        <source>reads Pause: press it to stop</source>
        <translation>er Pauze op de knop: die stopt</translation>
    </message>
    <message>
        <source>the sound. It then reads Play:</source>
        <translation>het geluid. Daarna staat er</translation>
    </message>
    <message>
        <source>press it to start the sound</source>
        <translation>Afspelen: dan begint het geluid</translation>
    </message>
    <message>
        <source>again from its beginning.</source>
        <translation>weer vanaf het begin.</translation>
    </message>
    <message>
        <source>The media player plays a sound</source>
        <translation>De mediaspeler speelt een</translation>
    </message>
    <message>
        <source>once and stops by itself.</source>
        <translation>geluid één keer en stopt dan.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Open them with the Settings</source>
        <translation>Open ze met de knop</translation>
    </message>
    <message>
        <source>button.</source>
        <translation>Opties.</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>On: the looping player repeats</source>
        <translation>Aan: de lusspeler herhaalt een</translation>
    </message>
    <message>
        <source>a sound seamlessly until you</source>
        <translation>geluid naadloos tot u het</translation>
    </message>
    <message>
        <source>stop it. Off: the media player</source>
        <translation>stopt. Uit: de mediaspeler</translation>
    </message>
    <message>
        <source>plays it once.</source>
        <translation>speelt het één keer.</translation>
    </message>
    <message>
        <source>Continuous play</source>
        <translation>Doorlopend spelen</translation>
    </message>
    <message>
        <source>On: Random can be used. The</source>
        <translation>Aan: Willekeurig werkt. Het</translation>
    </message>
    <message>
        <source>delay field sets how many</source>
        <translation>vertragingsveld bepaalt hoeveel</translation>
    </message>
    <message>
        <source>seconds pass before the name</source>
        <translation>seconden verstrijken voor de</translation>
    </message>
    <message>
        <source>is shown.</source>
        <translation>naam verschijnt.</translation>
    </message>
    <message>
        <source>Auto shut-off (sleep timer)</source>
        <translation>Uitschakelen (slaaptimer)</translation>
    </message>
    <message>
        <source>On: a sound you tap stops after</source>
        <translation>Aan: een getikt geluid stopt na</translation>
    </message>
    <message>
        <source>the minutes and seconds set</source>
        <translation>de minuten en seconden van de</translation>
    </message>
    <message>
        <source>with the two sliders (m:s).</source>
        <translation>twee schuifregelaars (m:s).</translation>
    </message>
    <message>
        <source>Changes take effect when you</source>
        <translation>Wijzigingen gelden zodra u</translation>
    </message>
    <message>
        <source>go back to the list.</source>
        <translation>teruggaat naar de lijst.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Move through the list</source>
        <translation>Door de lijst gaan</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Play the focused row</source>
        <translation>Rij afspelen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Opties openen</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Alt + ←</source>
        <translation>Alt + ←</translation>
    </message>
    <message>
        <source>Help (in Settings)</source>
        <translation>Hulp (in Opties)</translation>
    </message>
    <message>
        <source>Your own sounds</source>
        <translation>Uw eigen geluiden</translation>
    </message>
    <message>
        <source>Copy .wav or .mp3 files into</source>
        <translation>Kopieer .wav- of .mp3-bestanden</translation>
    </message>
    <message>
        <source>the folder below, then start</source>
        <translation>naar de map hieronder en start</translation>
    </message>
    <message>
        <source>Quorvale again:</source>
        <translation>Quorvale opnieuw:</translation>
    </message>
    <message>
        <source>A file’s name before its first dot</source>
        <translation>De naam van een bestand tot de</translation>
    </message>
    <message>
        <source>is its name in the list.</source>
        <translation>eerste punt is de naam in de lijst.</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help picture</source>
        <translation>Hulpafbeelding</translation>
    </message>
    <message>
        <source>How to use Quorvale: the list, Random, Stop, the settings and the keyboard shortcuts</source>
        <translation>Zo gebruikt u Quorvale: de lijst, Willekeurig, Stop, de instellingen en de sneltoetsen</translation>
    </message>
    <message>
        <source>How to use Quorvale (scroll for more)</source>
        <translation>Zo gebruikt u Quorvale (scroll voor meer)</translation>
    </message>
</context>
<context>
    <name>HelpViewController</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>About Quorvale and other programs</source>
        <translation>Over Quorvale en andere programma’s</translation>
    </message>
    <message>
        <source>Other cool programs:</source>
        <translation>Andere leuke programma’s:</translation>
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
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Use DIR as the home directory (the container with Documents/ and Quorvale.app/) instead of $XDG_DATA_HOME/quorvale.</source>
        <translation>DIR gebruiken als thuismap (de container met Documents/ en Quorvale.app/) in plaats van $XDG_DATA_HOME/quorvale.</translation>
    </message>
    <message>
        <source>Record what would be heard into the WAV file FILE.</source>
        <translation>Opnemen wat te horen zou zijn in het WAV-bestand FILE.</translation>
    </message>
    <message>
        <source>Print diagnostics on the standard error output.</source>
        <translation>Diagnostiek tonen op de standaardfoutuitvoer.</translation>
    </message>
    <message>
        <source>Show the window light or dark, or follow the desktop&apos;s preference (auto, the default).</source>
        <translation>Het venster licht of donker tonen, of de voorkeur van de desktop volgen (auto, de standaard).</translation>
    </message>
    <message>
        <source>A small sound player: lists the sounds of its application directory, loops a tapped sound until it is stopped, plays a random one and reveals its name, and stops after a sleep timer.</source>
        <translation>Een kleine geluidsspeler: toont de geluiden van zijn programmamap, herhaalt een getikt geluid tot het gestopt wordt, speelt een willekeurig geluid en onthult de naam, en stopt na een slaaptimer.</translation>
    </message>
    <message>
        <source>quorvale: %1
Try &apos;quorvale --help&apos; for more information.
</source>
        <translation>quorvale: %1
Probeer &apos;quorvale --help&apos; voor meer informatie.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quorvale: --appearance takes light, dark or auto, not &apos;%1&apos;
</source>
        <translation>quorvale: --appearance neemt light, dark of auto, niet &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Quorvale in a desktop session, or without one:
  under a virtual display:   xvfb-run -a quorvale
  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale
</source>
        <translation>quorvale: geen beeldscherm gevonden (DISPLAY noch WAYLAND_DISPLAY is ingesteld).
Start Quorvale in een desktopsessie, of zonder:
  met een virtueel scherm:  xvfb-run -a quorvale
  zonder enig venster:      QT_QPA_PLATFORM=offscreen quorvale
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>Up and Down move through the sounds, Enter plays the focused one</source>
        <translation>Omhoog en Omlaag gaan door de geluiden, Enter speelt het gekozen geluid</translation>
    </message>
    <message>
        <source>Tap a sound to play it (Up/Down to move, Enter to play)</source>
        <translation>Tik op een geluid om het te spelen (Omhoog/Omlaag om te gaan, Enter om te spelen)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Plays a random sound; its name is revealed after the delay</source>
        <translation>Speelt een willekeurig geluid; de naam wordt na de pauze onthuld</translation>
    </message>
    <message>
        <source>Play a random sound and guess its name (R)</source>
        <translation>Een willekeurig geluid spelen en de naam raden (R)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop the sound, or play it again (Space)</source>
        <translation>Het geluid stoppen of opnieuw spelen (spatie)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Opties (Ctrl+,)</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mixen</translation>
    </message>
    <message>
        <source>The saved mixes: play or delete one</source>
        <translation>De bewaarde mixen: speel of verwijder er een</translation>
    </message>
    <message>
        <source>Saved mixes (Ctrl+M)</source>
        <translation>Bewaarde mixen (Ctrl+M)</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Mix bewaren</translation>
    </message>
    <message>
        <source>Saves the sounds that play, with their levels, under a name</source>
        <translation>Bewaart de geluiden die spelen, met hun volume, onder een naam</translation>
    </message>
    <message>
        <source>Save the sounds that play as a mix (Ctrl+S)</source>
        <translation>De geluiden die spelen als mix bewaren (Ctrl+S)</translation>
    </message>
    <message>
        <source>Stops in 0:00</source>
        <translation>Stopt over 0:00</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>Five more minutes</source>
        <translation>Vijf minuten extra</translation>
    </message>
    <message>
        <source>Moves the shut-off, and its fade, five minutes later</source>
        <translation>Verschuift het uitschakelen en het uitfaden vijf minuten</translation>
    </message>
    <message>
        <source>Five more minutes before the sound stops (+)</source>
        <translation>Vijf minuten extra voordat het geluid stopt (+)</translation>
    </message>
</context>
<context>
    <name>MixesView</name>
    <message>
        <source>No saved mixes yet. Play two or more sounds at once (Ctrl+click or a row&apos;s menu: Add to mix), then choose Save mix.</source>
        <translation>Nog geen bewaarde mixen. Speel twee of meer geluiden tegelijk (Ctrl+klik of het menu van een rij: Aan mix toevoegen) en kies dan Mix bewaren.</translation>
    </message>
    <message>
        <source>Saved mixes</source>
        <translation>Bewaarde mixen</translation>
    </message>
    <message>
        <source>Enter plays the focused mix, Delete removes it</source>
        <translation>Enter speelt de gekozen mix, Delete verwijdert hem</translation>
    </message>
    <message>
        <source>Tap a mix to play it (Delete removes it)</source>
        <translation>Tik op een mix om hem te spelen (Delete verwijdert hem)</translation>
    </message>
</context>
<context>
    <name>MixesViewController</name>
    <message>
        <source>Mixes</source>
        <translation>Mixen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>RootViewController</name>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Random sound</source>
        <translation>Willekeurig geluid</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Het geluid is...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Volume van %1</translation>
    </message>
    <message>
        <source>A mix holds up to %1 sounds. Remove one to add another.</source>
        <translation>Een mix bevat tot %1 geluiden. Haal er een weg om een ander toe te voegen.</translation>
    </message>
    <message>
        <source>Remove from mix</source>
        <translation>Uit mix halen</translation>
    </message>
    <message>
        <source>Add to mix</source>
        <translation>Aan mix toevoegen</translation>
    </message>
    <message>
        <source>“%1” is no longer among the sounds; the others play.</source>
        <translation>‘%1’ staat niet meer tussen de geluiden; de andere spelen.</translation>
    </message>
    <message>
        <source>No longer among the sounds: %1. The others play.</source>
        <translation>Niet meer tussen de geluiden: %1. De andere spelen.</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Mix bewaren</translation>
    </message>
    <message>
        <source>A name for this mix:</source>
        <translation>Een naam voor deze mix:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Geen naam</translation>
    </message>
    <message>
        <source>Give the mix a name.</source>
        <translation>Geef de mix een naam.</translation>
    </message>
    <message>
        <source>Name taken</source>
        <translation>Naam bezet</translation>
    </message>
    <message>
        <source>A mix named “%1” exists already. Choose another name.</source>
        <translation>Er bestaat al een mix met de naam ‘%1’. Kies een andere naam.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Niet bewaard</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>De mix kon niet worden bewaard.</translation>
    </message>
    <message>
        <source>Stops in %1:%2</source>
        <translation>Stopt over %1:%2</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>PLAYBACK</source>
        <translation>AFSPELEN</translation>
    </message>
    <message>
        <source>Loop until stopped</source>
        <translation>Herhalen tot stop</translation>
    </message>
    <message>
        <source>On: the looping player repeats the sound until you stop it. Off: the media player plays it once.</source>
        <translation>Aan: de lusspeler herhaalt het geluid tot u het stopt. Uit: de mediaspeler speelt het één keer.</translation>
    </message>
    <message>
        <source>Loop the sound until you stop it</source>
        <translation>Het geluid herhalen tot u het stopt</translation>
    </message>
    <message>
        <source>GUESSING GAME</source>
        <translation>RAADSPEL</translation>
    </message>
    <message>
        <source>Guessing game</source>
        <translation>Raadspel</translation>
    </message>
    <message>
        <source>Guessing game (continuous play)</source>
        <translation>Raadspel (doorlopend spelen)</translation>
    </message>
    <message>
        <source>Random plays a sound and reveals its name after the delay; Random waits until then.</source>
        <translation>Willekeurig speelt een geluid en onthult de naam na de pauze; tot dan wacht Willekeurig.</translation>
    </message>
    <message>
        <source>Reveal the name of a random sound after a delay</source>
        <translation>De naam van een willekeurig geluid na een pauze onthullen</translation>
    </message>
    <message>
        <source>Reveal after (seconds)</source>
        <translation>Onthullen na (seconden)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Seconds until the name of a random sound is revealed</source>
        <translation>Seconden tot de naam van een willekeurig geluid wordt onthuld</translation>
    </message>
    <message>
        <source>Seconds until the name is revealed (Return to finish)</source>
        <translation>Seconden tot de naam wordt onthuld (Return om af te ronden)</translation>
    </message>
    <message>
        <source>SLEEP TIMER</source>
        <translation>SLAAPTIMER</translation>
    </message>
    <message>
        <source>Auto shut-off</source>
        <translation>Automatisch uit</translation>
    </message>
    <message>
        <source>Stops a sound played from the list after the time below.</source>
        <translation>Stopt een geluid uit de lijst na de tijd hieronder.</translation>
    </message>
    <message>
        <source>Stop the sound after a while</source>
        <translation>Het geluid na een tijdje stoppen</translation>
    </message>
    <message>
        <source>Shut-off time, minutes and seconds</source>
        <translation>Uitschakeltijd, minuten en seconden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Shut-off minutes</source>
        <translation>Uitschakelminuten</translation>
    </message>
    <message>
        <source>Minutes before the sound stops (0 to 120)</source>
        <translation>Minuten tot het geluid stopt (0 tot 120)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Shut-off seconds</source>
        <translation>Uitschakelseconden</translation>
    </message>
    <message>
        <source>Seconds before the sound stops (0 to 59)</source>
        <translation>Seconden tot het geluid stopt (0 tot 59)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hulp (F1)</translation>
    </message>
    <message>
        <source>Keep the computer awake while a sound plays</source>
        <translation>Computer wakker houden terwijl een geluid speelt</translation>
    </message>
    <message>
        <source>The computer does not suspend while a sound plays; the screen still darkens and locks.</source>
        <translation>De computer gaat niet in slaapstand terwijl een geluid speelt; het scherm wordt toch donker en vergrendeld.</translation>
    </message>
    <message>
        <source>Keep the computer from suspending while a sound plays</source>
        <translation>Voorkom dat de computer in slaapstand gaat terwijl een geluid speelt</translation>
    </message>
    <message>
        <source>The screen still darkens and locks; the computer may suspend once the sound has ended.</source>
        <translation>Het scherm wordt toch donker en vergrendeld; de computer mag in slaapstand zodra het geluid voorbij is.</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Uitfaden</translation>
    </message>
    <message>
        <source>How long the sound fades out before the sleep timer stops it; never longer than the timer</source>
        <translation>Hoe lang het geluid uitfadet voordat de slaaptimer het stopt; nooit langer dan de timer</translation>
    </message>
    <message>
        <source>How long the sound fades out before it stops</source>
        <translation>Hoe lang het geluid uitfadet voordat het stopt</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 seconden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuten</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minuten</translation>
    </message>
    <message>
        <source>Whole timer</source>
        <translation>Hele timer</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Hulp</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>quorvale: Quorvale already runs on %1, but it could not be asked to show its window
</source>
        <translation>quorvale: Quorvale draait al op %1, maar kon niet worden gevraagd zijn venster te tonen
</translation>
    </message>
    <message>
        <source>quorvale: %1 cannot be locked, so that another Quorvale could run on it at the same time; not starting
</source>
        <translation>quorvale: %1 kan niet worden vergrendeld, zodat een andere Quorvale er tegelijk op zou kunnen draaien; niet gestart
</translation>
    </message>
</context>
<context>
    <name>SoundDrops</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two entries of a list, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>%1- en %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An entry of a list before the rest of it, as &quot;.wav, .mp3 and .ogg&quot;.</extracomment>
        <translation>%1-, %2</translation>
    </message>
    <message>
        <source>Only %1 files can be added. Nothing was copied.</source>
        <extracomment>%1 is the list of the extensions, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>Alleen %1-bestanden kunnen worden toegevoegd. Er is niets gekopieerd.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 kon niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>%1 files could not be copied.</source>
        <extracomment>%1 is a number of files, two or more.</extracomment>
        <translation>%1 bestanden konden niet worden gekopieerd.</translation>
    </message>
</context>
<context>
    <name>SuspendInhibitor</name>
    <message>
        <source>A sound is playing</source>
        <translation>Er speelt een geluid</translation>
    </message>
</context>
<context>
    <name>UINavigationController</name>
    <message>
        <source>‹ Back</source>
        <translation>‹ Terug</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Navigatiebalk</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Terug naar %1</translation>
    </message>
    <message>
        <source>Back to %1 (Esc or Alt+Left)</source>
        <translation>Terug naar %1 (Esc of Alt+Links)</translation>
    </message>
</context>
<context>
    <name>UITableView</name>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
</context>
</TS>
