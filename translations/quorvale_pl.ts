<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>HelpPicture</name>
    <message>
        <source>How Quorvale works</source>
        <translation>Jak działa Quorvale</translation>
    </message>
    <message>
        <source>Sounds that loop without a gap,</source>
        <translation>Dźwięki zapętlone bez przerwy,</translation>
    </message>
    <message>
        <source>a guessing game and a sleep timer.</source>
        <translation>zgadywanka i wyłącznik czasowy.</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Tap a sound: it gets a check mark</source>
        <translation>Stuknij dźwięk: dostaje znacznik</translation>
    </message>
    <message>
        <source>and plays, over and over, until</source>
        <translation>i gra w kółko, dopóki go</translation>
    </message>
    <message>
        <source>you stop it.</source>
        <translation>nie zatrzymasz.</translation>
    </message>
    <message>
        <source>Tap the marked row again: its</source>
        <translation>Stuknij zaznaczony wiersz</translation>
    </message>
    <message>
        <source>sound starts over from the top.</source>
        <translation>ponownie: dźwięk gra od nowa.</translation>
    </message>
    <message>
        <source>Random: guess the sound</source>
        <translation>Losuj: zgadnij dźwięk</translation>
    </message>
    <message>
        <source>Random plays a sound chosen at</source>
        <translation>Losuj gra dźwięk wybrany</translation>
    </message>
    <message>
        <source>random. After a delay a box tells</source>
        <translation>losowo. Po chwili okienko</translation>
    </message>
    <message>
        <source>you which one it was:</source>
        <translation>powie, który to był:</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Ten dźwięk to...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guess before it does! Random</source>
        <translation>Zgadnij wcześniej! Losuj</translation>
    </message>
    <message>
        <source>waits until the name is shown.</source>
        <translation>czeka, aż pojawi się nazwa.</translation>
    </message>
    <message>
        <source>It is on only while Continuous</source>
        <translation>Działa tylko, gdy Gra ciągła</translation>
    </message>
    <message>
        <source>play is on in Settings.</source>
        <translation>jest włączona w Opcjach.</translation>
    </message>
    <message>
        <source>Stop / Pause</source>
        <translation>Stop / Pauza</translation>
    </message>
    <message>
        <source>While a sound loops the button</source>
        <translation>Gdy dźwięk się zapętla, przycisk</translation>
    </message>
    <message>
        <source>reads Pause: press it to stop</source>
        <translation>ma napis Pauza: naciśnij, by</translation>
    </message>
    <message>
        <source>the sound. It then reads Play:</source>
        <translation>go zatrzymać. Potem ma napis</translation>
    </message>
    <message>
        <source>press it to start the sound</source>
        <translation>Graj: naciśnij, by zagrać dźwięk</translation>
    </message>
    <message>
        <source>again from its beginning.</source>
        <translation>znów od początku.</translation>
    </message>
    <message>
        <source>The media player plays a sound</source>
        <translation>Odtwarzacz multimediów gra</translation>
    </message>
    <message>
        <source>once and stops by itself.</source>
        <translation>dźwięk raz i sam się zatrzymuje.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Open them with the Settings</source>
        <translation>Otwórz je przyciskiem</translation>
    </message>
    <message>
        <source>button.</source>
        <translation>Opcje.</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>On: the looping player repeats</source>
        <translation>Wł.: odtwarzacz w pętli powtarza</translation>
    </message>
    <message>
        <source>a sound seamlessly until you</source>
        <translation>dźwięk bez przerwy, dopóki go</translation>
    </message>
    <message>
        <source>stop it. Off: the media player</source>
        <translation>nie zatrzymasz. Wył.: odtwarzacz</translation>
    </message>
    <message>
        <source>plays it once.</source>
        <translation>multimediów gra go raz.</translation>
    </message>
    <message>
        <source>Continuous play</source>
        <translation>Gra ciągła</translation>
    </message>
    <message>
        <source>On: Random can be used. The</source>
        <translation>Wł.: można używać Losuj. Pole</translation>
    </message>
    <message>
        <source>delay field sets how many</source>
        <translation>opóźnienia ustala, ile sekund</translation>
    </message>
    <message>
        <source>seconds pass before the name</source>
        <translation>minie, zanim pojawi się</translation>
    </message>
    <message>
        <source>is shown.</source>
        <translation>nazwa.</translation>
    </message>
    <message>
        <source>Auto shut-off (sleep timer)</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>On: a sound you tap stops after</source>
        <translation>Wł.: stuknięty dźwięk milknie po</translation>
    </message>
    <message>
        <source>the minutes and seconds set</source>
        <translation>minutach i sekundach ustawionych</translation>
    </message>
    <message>
        <source>with the two sliders (m:s).</source>
        <translation>dwoma suwakami (m:s).</translation>
    </message>
    <message>
        <source>Changes take effect when you</source>
        <translation>Zmiany działają po powrocie</translation>
    </message>
    <message>
        <source>go back to the list.</source>
        <translation>do listy.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Move through the list</source>
        <translation>Ruch po liście</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Play the focused row</source>
        <translation>Graj wiersz</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losuj</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz Opcje</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Alt + ←</source>
        <translation>Alt + ←</translation>
    </message>
    <message>
        <source>Help (in Settings)</source>
        <translation>Pomoc (w Opcjach)</translation>
    </message>
    <message>
        <source>Your own sounds</source>
        <translation>Własne dźwięki</translation>
    </message>
    <message>
        <source>Copy .wav or .mp3 files into</source>
        <translation>Skopiuj pliki .wav lub .mp3 do</translation>
    </message>
    <message>
        <source>the folder below, then start</source>
        <translation>folderu poniżej i uruchom</translation>
    </message>
    <message>
        <source>Quorvale again:</source>
        <translation>ponownie Quorvale:</translation>
    </message>
    <message>
        <source>A file’s name before its first dot</source>
        <translation>Nazwa pliku przed pierwszą</translation>
    </message>
    <message>
        <source>is its name in the list.</source>
        <translation>kropką to jego nazwa na liście.</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help picture</source>
        <translation>Obraz pomocy</translation>
    </message>
    <message>
        <source>How to use Quorvale: the list, Random, Stop, the settings and the keyboard shortcuts</source>
        <translation>Jak używać Quorvale: lista, Losuj, Stop, ustawienia i skróty klawiszowe</translation>
    </message>
    <message>
        <source>How to use Quorvale (scroll for more)</source>
        <translation>Jak używać Quorvale (przewiń, by zobaczyć więcej)</translation>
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
        <translation>O Quorvale i innych programach</translation>
    </message>
    <message>
        <source>Other cool programs:</source>
        <translation>Inne fajne programy:</translation>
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
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Use DIR as the home directory (the container with Documents/ and Quorvale.app/) instead of $XDG_DATA_HOME/quorvale.</source>
        <translation>Użyj DIR jako katalogu domowego (kontenera z Documents/ i Quorvale.app/) zamiast $XDG_DATA_HOME/quorvale.</translation>
    </message>
    <message>
        <source>Record what would be heard into the WAV file FILE.</source>
        <translation>Nagraj to, co byłoby słychać, do pliku WAV FILE.</translation>
    </message>
    <message>
        <source>Print diagnostics on the standard error output.</source>
        <translation>Wypisuj diagnostykę na standardowe wyjście błędów.</translation>
    </message>
    <message>
        <source>Show the window light or dark, or follow the desktop&apos;s preference (auto, the default).</source>
        <translation>Pokaż okno jasne lub ciemne albo podążaj za preferencją pulpitu (auto, domyślnie).</translation>
    </message>
    <message>
        <source>A small sound player: lists the sounds of its application directory, loops a tapped sound until it is stopped, plays a random one and reveals its name, and stops after a sleep timer.</source>
        <translation>Mały odtwarzacz dźwięków: pokazuje dźwięki swojego katalogu aplikacji, zapętla stuknięty dźwięk, aż zostanie zatrzymany, gra losowy i odsłania jego nazwę, i milknie po czasie wyłącznika.</translation>
    </message>
    <message>
        <source>quorvale: %1
Try &apos;quorvale --help&apos; for more information.
</source>
        <translation>quorvale: %1
Spróbuj &apos;quorvale --help&apos;, by dowiedzieć się więcej.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quorvale: --appearance takes light, dark or auto, not &apos;%1&apos;
</source>
        <translation>quorvale: --appearance przyjmuje light, dark lub auto, nie &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Quorvale in a desktop session, or without one:
  under a virtual display:   xvfb-run -a quorvale
  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale
</source>
        <translation>quorvale: nie znaleziono ekranu (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).
Uruchom Quorvale w sesji pulpitu albo bez niej:
  na ekranie wirtualnym:  xvfb-run -a quorvale
  bez żadnego okna:       QT_QPA_PLATFORM=offscreen quorvale
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Up and Down move through the sounds, Enter plays the focused one</source>
        <translation>Góra i Dół przechodzą po dźwiękach, Enter gra wybrany</translation>
    </message>
    <message>
        <source>Tap a sound to play it (Up/Down to move, Enter to play)</source>
        <translation>Stuknij dźwięk, by go zagrać (Góra/Dół – ruch, Enter – graj)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losuj</translation>
    </message>
    <message>
        <source>Plays a random sound; its name is revealed after the delay</source>
        <translation>Gra losowy dźwięk; jego nazwa pojawia się po opóźnieniu</translation>
    </message>
    <message>
        <source>Play a random sound and guess its name (R)</source>
        <translation>Zagraj losowy dźwięk i zgadnij jego nazwę (R)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop the sound, or play it again (Space)</source>
        <translation>Zatrzymaj dźwięk lub zagraj go ponownie (Spacja)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Opcje (Ctrl+,)</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Miksy</translation>
    </message>
    <message>
        <source>The saved mixes: play or delete one</source>
        <translation>Zapisane miksy: zagraj lub usuń jeden</translation>
    </message>
    <message>
        <source>Saved mixes (Ctrl+M)</source>
        <translation>Zapisane miksy (Ctrl+M)</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Zapisz miks</translation>
    </message>
    <message>
        <source>Saves the sounds that play, with their levels, under a name</source>
        <translation>Zapisuje grające dźwięki wraz z ich głośnością pod nazwą</translation>
    </message>
    <message>
        <source>Save the sounds that play as a mix (Ctrl+S)</source>
        <translation>Zapisz grające dźwięki jako miks (Ctrl+S)</translation>
    </message>
    <message>
        <source>Stops in 0:00</source>
        <translation>Koniec za 0:00</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>Five more minutes</source>
        <translation>Pięć minut dłużej</translation>
    </message>
    <message>
        <source>Moves the shut-off, and its fade, five minutes later</source>
        <translation>Przesuwa wyłączenie wraz z wyciszaniem o pięć minut</translation>
    </message>
    <message>
        <source>Five more minutes before the sound stops (+)</source>
        <translation>Pięć minut dłużej, zanim dźwięk ucichnie (+)</translation>
    </message>
</context>
<context>
    <name>MixesView</name>
    <message>
        <source>No saved mixes yet. Play two or more sounds at once (Ctrl+click or a row&apos;s menu: Add to mix), then choose Save mix.</source>
        <translation>Brak zapisanych miksów. Zagraj dwa lub więcej dźwięków naraz (Ctrl+klik lub menu wiersza: Dodaj do miksu), a potem wybierz Zapisz miks.</translation>
    </message>
    <message>
        <source>Saved mixes</source>
        <translation>Zapisane miksy</translation>
    </message>
    <message>
        <source>Enter plays the focused mix, Delete removes it</source>
        <translation>Enter gra wybrany miks, Delete go usuwa</translation>
    </message>
    <message>
        <source>Tap a mix to play it (Delete removes it)</source>
        <translation>Stuknij miks, by go zagrać (Delete go usuwa)</translation>
    </message>
</context>
<context>
    <name>MixesViewController</name>
    <message>
        <source>Mixes</source>
        <translation>Miksy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>RootViewController</name>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Random sound</source>
        <translation>Losowy dźwięk</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Ten dźwięk to...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Głośność: %1</translation>
    </message>
    <message>
        <source>A mix holds up to %1 sounds. Remove one to add another.</source>
        <translation>Miks mieści do %1 dźwięków. Usuń jeden, by dodać inny.</translation>
    </message>
    <message>
        <source>Remove from mix</source>
        <translation>Usuń z miksu</translation>
    </message>
    <message>
        <source>Add to mix</source>
        <translation>Dodaj do miksu</translation>
    </message>
    <message>
        <source>“%1” is no longer among the sounds; the others play.</source>
        <translation>„%1” nie ma już wśród dźwięków; pozostałe grają.</translation>
    </message>
    <message>
        <source>No longer among the sounds: %1. The others play.</source>
        <translation>Nie ma już wśród dźwięków: %1. Pozostałe grają.</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Zapisz miks</translation>
    </message>
    <message>
        <source>A name for this mix:</source>
        <translation>Nazwa tego miksu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Brak nazwy</translation>
    </message>
    <message>
        <source>Give the mix a name.</source>
        <translation>Nadaj miksowi nazwę.</translation>
    </message>
    <message>
        <source>Name taken</source>
        <translation>Nazwa zajęta</translation>
    </message>
    <message>
        <source>A mix named “%1” exists already. Choose another name.</source>
        <translation>Miks o nazwie „%1” już istnieje. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>Nie udało się zapisać miksu.</translation>
    </message>
    <message>
        <source>Stops in %1:%2</source>
        <translation>Koniec za %1:%2</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>PLAYBACK</source>
        <translation>ODTWARZANIE</translation>
    </message>
    <message>
        <source>Loop until stopped</source>
        <translation>Zapętlaj do zatrzymania</translation>
    </message>
    <message>
        <source>On: the looping player repeats the sound until you stop it. Off: the media player plays it once.</source>
        <translation>Wł.: odtwarzacz w pętli powtarza dźwięk, dopóki go nie zatrzymasz. Wył.: odtwarzacz multimediów gra go raz.</translation>
    </message>
    <message>
        <source>Loop the sound until you stop it</source>
        <translation>Zapętlaj dźwięk, dopóki go nie zatrzymasz</translation>
    </message>
    <message>
        <source>GUESSING GAME</source>
        <translation>ZGADYWANKA</translation>
    </message>
    <message>
        <source>Guessing game</source>
        <translation>Zgadywanka</translation>
    </message>
    <message>
        <source>Guessing game (continuous play)</source>
        <translation>Zgadywanka (gra ciągła)</translation>
    </message>
    <message>
        <source>Random plays a sound and reveals its name after the delay; Random waits until then.</source>
        <translation>Losuj gra dźwięk i po opóźnieniu odsłania jego nazwę; do tego czasu Losuj czeka.</translation>
    </message>
    <message>
        <source>Reveal the name of a random sound after a delay</source>
        <translation>Odsłoń nazwę losowego dźwięku po opóźnieniu</translation>
    </message>
    <message>
        <source>Reveal after (seconds)</source>
        <translation>Odsłoń po (sekundach)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>Seconds until the name of a random sound is revealed</source>
        <translation>Sekundy do odsłonięcia nazwy losowego dźwięku</translation>
    </message>
    <message>
        <source>Seconds until the name is revealed (Return to finish)</source>
        <translation>Sekundy do odsłonięcia nazwy (Return kończy)</translation>
    </message>
    <message>
        <source>SLEEP TIMER</source>
        <translation>WYŁĄCZNIK CZASOWY</translation>
    </message>
    <message>
        <source>Auto shut-off</source>
        <translation>Auto wyłączanie</translation>
    </message>
    <message>
        <source>Stops a sound played from the list after the time below.</source>
        <translation>Zatrzymuje dźwięk z listy po czasie ustawionym niżej.</translation>
    </message>
    <message>
        <source>Stop the sound after a while</source>
        <translation>Zatrzymaj dźwięk po chwili</translation>
    </message>
    <message>
        <source>Shut-off time, minutes and seconds</source>
        <translation>Czas wyłączenia, minuty i sekundy</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Shut-off minutes</source>
        <translation>Minuty do wyłączenia</translation>
    </message>
    <message>
        <source>Minutes before the sound stops (0 to 120)</source>
        <translation>Minuty do zatrzymania dźwięku (od 0 do 120)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Shut-off seconds</source>
        <translation>Sekundy do wyłączenia</translation>
    </message>
    <message>
        <source>Seconds before the sound stops (0 to 59)</source>
        <translation>Sekundy do zatrzymania dźwięku (od 0 do 59)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Pomoc (F1)</translation>
    </message>
    <message>
        <source>Keep the computer awake while a sound plays</source>
        <translation>Nie usypiaj komputera, gdy gra dźwięk</translation>
    </message>
    <message>
        <source>The computer does not suspend while a sound plays; the screen still darkens and locks.</source>
        <translation>Komputer nie przechodzi w uśpienie, gdy gra dźwięk; ekran i tak ściemnia się i blokuje.</translation>
    </message>
    <message>
        <source>Keep the computer from suspending while a sound plays</source>
        <translation>Nie pozwalaj komputerowi zasnąć, gdy gra dźwięk</translation>
    </message>
    <message>
        <source>The screen still darkens and locks; the computer may suspend once the sound has ended.</source>
        <translation>Ekran i tak ściemnia się i blokuje; po końcu dźwięku komputer może zasnąć.</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Wyciszanie</translation>
    </message>
    <message>
        <source>How long the sound fades out before the sleep timer stops it; never longer than the timer</source>
        <translation>Jak długo dźwięk jest wyciszany, zanim wyłącznik czasowy go zatrzyma; nigdy dłużej niż wyłącznik</translation>
    </message>
    <message>
        <source>How long the sound fades out before it stops</source>
        <translation>Jak długo dźwięk jest wyciszany przed zatrzymaniem</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sekund</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>Whole timer</source>
        <translation>Cały czas</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>quorvale: Quorvale already runs on %1, but it could not be asked to show its window
</source>
        <translation>quorvale: Quorvale już działa w %1, ale nie udało się poprosić go o pokazanie okna
</translation>
    </message>
    <message>
        <source>quorvale: %1 cannot be locked, so that another Quorvale could run on it at the same time; not starting
</source>
        <translation>quorvale: nie można zablokować %1, więc inny Quorvale mógłby w nim działać w tym samym czasie; nie uruchamiam
</translation>
    </message>
</context>
<context>
    <name>SoundDrops</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two entries of a list, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An entry of a list before the rest of it, as &quot;.wav, .mp3 and .ogg&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Only %1 files can be added. Nothing was copied.</source>
        <extracomment>%1 is the list of the extensions, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>Można dodać tylko pliki %1. Nic nie skopiowano.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Nie udało się skopiować %1.</translation>
    </message>
    <message>
        <source>%1 files could not be copied.</source>
        <extracomment>%1 is a number of files, two or more.</extracomment>
        <translation>Nie udało się skopiować plików: %1.</translation>
    </message>
</context>
<context>
    <name>SuspendInhibitor</name>
    <message>
        <source>A sound is playing</source>
        <translation>Odtwarzany jest dźwięk</translation>
    </message>
</context>
<context>
    <name>UINavigationController</name>
    <message>
        <source>‹ Back</source>
        <translation>‹ Wstecz</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Pasek nawigacji</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Wróć do: %1</translation>
    </message>
    <message>
        <source>Back to %1 (Esc or Alt+Left)</source>
        <translation>Wróć do: %1 (Esc lub Alt+Lewo)</translation>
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
