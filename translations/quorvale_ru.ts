<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>HelpPicture</name>
    <message>
        <source>How Quorvale works</source>
        <translation>Как это работает</translation>
    </message>
    <message>
        <source>Sounds that loop without a gap,</source>
        <translation>Звуки по кругу без паузы,</translation>
    </message>
    <message>
        <source>a guessing game and a sleep timer.</source>
        <translation>игра-угадайка и таймер сна.</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Tap a sound: it gets a check mark</source>
        <translation>Нажмите на звук: он отмечается</translation>
    </message>
    <message>
        <source>and plays, over and over, until</source>
        <translation>галочкой и играет снова и</translation>
    </message>
    <message>
        <source>you stop it.</source>
        <translation>снова, пока вы его не остановите.</translation>
    </message>
    <message>
        <source>Tap the marked row again: its</source>
        <translation>Нажмите на отмеченную строку</translation>
    </message>
    <message>
        <source>sound starts over from the top.</source>
        <translation>ещё раз: звук начнётся заново.</translation>
    </message>
    <message>
        <source>Random: guess the sound</source>
        <translation>Случайно: угадайте звук</translation>
    </message>
    <message>
        <source>Random plays a sound chosen at</source>
        <translation>Кнопка Случайно играет звук,</translation>
    </message>
    <message>
        <source>random. After a delay a box tells</source>
        <translation>выбранный наугад. Через время</translation>
    </message>
    <message>
        <source>you which one it was:</source>
        <translation>окно скажет, какой это был:</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Звук называется...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Guess before it does! Random</source>
        <translation>Угадайте раньше! Случайно</translation>
    </message>
    <message>
        <source>waits until the name is shown.</source>
        <translation>ждёт, пока не покажется имя.</translation>
    </message>
    <message>
        <source>It is on only while Continuous</source>
        <translation>Работает, только когда в</translation>
    </message>
    <message>
        <source>play is on in Settings.</source>
        <translation>Опциях включена игра.</translation>
    </message>
    <message>
        <source>Stop / Pause</source>
        <translation>Стоп / Пауза</translation>
    </message>
    <message>
        <source>While a sound loops the button</source>
        <translation>Пока звук играет по кругу, на</translation>
    </message>
    <message>
        <source>reads Pause: press it to stop</source>
        <translation>кнопке написано Пауза: она</translation>
    </message>
    <message>
        <source>the sound. It then reads Play:</source>
        <translation>остановит звук. Потом там</translation>
    </message>
    <message>
        <source>press it to start the sound</source>
        <translation>Играть: звук начнётся снова</translation>
    </message>
    <message>
        <source>again from its beginning.</source>
        <translation>с самого начала.</translation>
    </message>
    <message>
        <source>The media player plays a sound</source>
        <translation>Медиаплеер играет звук один</translation>
    </message>
    <message>
        <source>once and stops by itself.</source>
        <translation>раз и сам останавливается.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Open them with the Settings</source>
        <translation>Откройте их кнопкой</translation>
    </message>
    <message>
        <source>button.</source>
        <translation>Опции.</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Движок</translation>
    </message>
    <message>
        <source>On: the looping player repeats</source>
        <translation>Вкл.: циклический плеер</translation>
    </message>
    <message>
        <source>a sound seamlessly until you</source>
        <translation>повторяет звук без стыков,</translation>
    </message>
    <message>
        <source>stop it. Off: the media player</source>
        <translation>пока вы его не остановите.</translation>
    </message>
    <message>
        <source>plays it once.</source>
        <translation>Выкл.: медиаплеер играет раз.</translation>
    </message>
    <message>
        <source>Continuous play</source>
        <translation>Непрерывная игра</translation>
    </message>
    <message>
        <source>On: Random can be used. The</source>
        <translation>Вкл.: можно нажимать Случайно.</translation>
    </message>
    <message>
        <source>delay field sets how many</source>
        <translation>Поле задержки задаёт, сколько</translation>
    </message>
    <message>
        <source>seconds pass before the name</source>
        <translation>секунд пройдёт, прежде чем</translation>
    </message>
    <message>
        <source>is shown.</source>
        <translation>покажется имя.</translation>
    </message>
    <message>
        <source>Auto shut-off (sleep timer)</source>
        <translation>Автовыключение (таймер)</translation>
    </message>
    <message>
        <source>On: a sound you tap stops after</source>
        <translation>Вкл.: нажатый звук стихнет</translation>
    </message>
    <message>
        <source>the minutes and seconds set</source>
        <translation>через минуты и секунды,</translation>
    </message>
    <message>
        <source>with the two sliders (m:s).</source>
        <translation>заданные ползунками (м:с).</translation>
    </message>
    <message>
        <source>Changes take effect when you</source>
        <translation>Изменения вступают в силу при</translation>
    </message>
    <message>
        <source>go back to the list.</source>
        <translation>возврате к списку.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Move through the list</source>
        <translation>Ходить по списку</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Play the focused row</source>
        <translation>Играть строку</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть опции</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Alt + ←</source>
        <translation>Alt + ←</translation>
    </message>
    <message>
        <source>Help (in Settings)</source>
        <translation>Справка (опции)</translation>
    </message>
    <message>
        <source>Your own sounds</source>
        <translation>Свои звуки</translation>
    </message>
    <message>
        <source>Copy .wav or .mp3 files into</source>
        <translation>Скопируйте файлы .wav или .mp3</translation>
    </message>
    <message>
        <source>the folder below, then start</source>
        <translation>в папку ниже и снова</translation>
    </message>
    <message>
        <source>Quorvale again:</source>
        <translation>запустите Quorvale:</translation>
    </message>
    <message>
        <source>A file’s name before its first dot</source>
        <translation>Имя файла до первой точки —</translation>
    </message>
    <message>
        <source>is its name in the list.</source>
        <translation>это его имя в списке.</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help picture</source>
        <translation>Картинка справки</translation>
    </message>
    <message>
        <source>How to use Quorvale: the list, Random, Stop, the settings and the keyboard shortcuts</source>
        <translation>Как пользоваться Quorvale: список, Случайно, Стоп, настройки и сочетания клавиш</translation>
    </message>
    <message>
        <source>How to use Quorvale (scroll for more)</source>
        <translation>Как пользоваться Quorvale (прокрутите дальше)</translation>
    </message>
</context>
<context>
    <name>HelpViewController</name>
    <message>
        <source>About</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>About Quorvale and other programs</source>
        <translation>О Quorvale и других программах</translation>
    </message>
    <message>
        <source>Other cool programs:</source>
        <translation>Другие классные программы:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>LaunchOptions</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Use DIR as the home directory (the container with Documents/ and Quorvale.app/) instead of $XDG_DATA_HOME/quorvale.</source>
        <translation>Использовать DIR как домашний каталог (контейнер с Documents/ и Quorvale.app/) вместо $XDG_DATA_HOME/quorvale.</translation>
    </message>
    <message>
        <source>Record what would be heard into the WAV file FILE.</source>
        <translation>Записать то, что было бы слышно, в WAV-файл FILE.</translation>
    </message>
    <message>
        <source>Print diagnostics on the standard error output.</source>
        <translation>Выводить диагностику в стандартный поток ошибок.</translation>
    </message>
    <message>
        <source>Show the window light or dark, or follow the desktop&apos;s preference (auto, the default).</source>
        <translation>Показывать окно светлым или тёмным либо следовать настройке рабочего стола (auto, по умолчанию).</translation>
    </message>
    <message>
        <source>A small sound player: lists the sounds of its application directory, loops a tapped sound until it is stopped, plays a random one and reveals its name, and stops after a sleep timer.</source>
        <translation>Маленький проигрыватель звуков: показывает звуки своего каталога приложения, повторяет выбранный звук до остановки, играет случайный и открывает его имя, и выключается по таймеру сна.</translation>
    </message>
    <message>
        <source>quorvale: %1
Try &apos;quorvale --help&apos; for more information.
</source>
        <translation>quorvale: %1
Подробнее: &apos;quorvale --help&apos;.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quorvale: --appearance takes light, dark or auto, not &apos;%1&apos;
</source>
        <translation>quorvale: --appearance принимает light, dark или auto, а не &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Quorvale in a desktop session, or without one:
  under a virtual display:   xvfb-run -a quorvale
  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale
</source>
        <translation>quorvale: дисплей не найден (не заданы ни DISPLAY, ни WAYLAND_DISPLAY).
Запустите Quorvale в сеансе рабочего стола или без него:
  на виртуальном дисплее:  xvfb-run -a quorvale
  совсем без окна:         QT_QPA_PLATFORM=offscreen quorvale
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Up and Down move through the sounds, Enter plays the focused one</source>
        <translation>Вверх и Вниз перемещают по звукам, Enter играет выбранный</translation>
    </message>
    <message>
        <source>Tap a sound to play it (Up/Down to move, Enter to play)</source>
        <translation>Нажмите на звук, чтобы сыграть его (Вверх/Вниз — перемещение, Enter — играть)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Plays a random sound; its name is revealed after the delay</source>
        <translation>Играет случайный звук; его имя откроется после задержки</translation>
    </message>
    <message>
        <source>Play a random sound and guess its name (R)</source>
        <translation>Сыграть случайный звук и угадать его имя (R)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop the sound, or play it again (Space)</source>
        <translation>Остановить звук или сыграть его снова (Пробел)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Опции (Ctrl+,)</translation>
    </message>
</context>
<context>
    <name>RootViewController</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Random sound</source>
        <translation>Случайный звук</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Звук называется...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>PLAYBACK</source>
        <translation>ВОСПРОИЗВЕДЕНИЕ</translation>
    </message>
    <message>
        <source>Loop until stopped</source>
        <translation>Повтор до остановки</translation>
    </message>
    <message>
        <source>On: the looping player repeats the sound until you stop it. Off: the media player plays it once.</source>
        <translation>Вкл.: циклический плеер повторяет звук, пока вы его не остановите. Выкл.: медиаплеер играет его один раз.</translation>
    </message>
    <message>
        <source>Loop the sound until you stop it</source>
        <translation>Повторять звук, пока вы его не остановите</translation>
    </message>
    <message>
        <source>GUESSING GAME</source>
        <translation>УГАДАЙКА</translation>
    </message>
    <message>
        <source>Guessing game</source>
        <translation>Угадайка</translation>
    </message>
    <message>
        <source>Guessing game (continuous play)</source>
        <translation>Угадайка (непрерывная игра)</translation>
    </message>
    <message>
        <source>Random plays a sound and reveals its name after the delay; Random waits until then.</source>
        <translation>Случайно играет звук и открывает его имя после задержки; до тех пор Случайно ждёт.</translation>
    </message>
    <message>
        <source>Reveal the name of a random sound after a delay</source>
        <translation>Открыть имя случайного звука после задержки</translation>
    </message>
    <message>
        <source>Reveal after (seconds)</source>
        <translation>Открыть через (секунд)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>Seconds until the name of a random sound is revealed</source>
        <translation>Секунды до того, как откроется имя случайного звука</translation>
    </message>
    <message>
        <source>Seconds until the name is revealed (Return to finish)</source>
        <translation>Секунды до открытия имени (Return — готово)</translation>
    </message>
    <message>
        <source>SLEEP TIMER</source>
        <translation>ТАЙМЕР СНА</translation>
    </message>
    <message>
        <source>Auto shut-off</source>
        <translation>Автовыключение</translation>
    </message>
    <message>
        <source>Stops a sound played from the list after the time below.</source>
        <translation>Останавливает звук из списка через время, заданное ниже.</translation>
    </message>
    <message>
        <source>Stop the sound after a while</source>
        <translation>Остановить звук через некоторое время</translation>
    </message>
    <message>
        <source>Shut-off time, minutes and seconds</source>
        <translation>Время выключения, минуты и секунды</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Shut-off minutes</source>
        <translation>Минуты до выключения</translation>
    </message>
    <message>
        <source>Minutes before the sound stops (0 to 120)</source>
        <translation>Минуты до остановки звука (от 0 до 120)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Shut-off seconds</source>
        <translation>Секунды до выключения</translation>
    </message>
    <message>
        <source>Seconds before the sound stops (0 to 59)</source>
        <translation>Секунды до остановки звука (от 0 до 59)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Справка (F1)</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>UINavigationController</name>
    <message>
        <source>‹ Back</source>
        <translation>‹ Назад</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Панель навигации</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Назад: %1</translation>
    </message>
    <message>
        <source>Back to %1 (Esc or Alt+Left)</source>
        <translation>Назад: %1 (Esc или Alt+Влево)</translation>
    </message>
</context>
<context>
    <name>UITableView</name>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Only .wav and .mp3 files can be added. Nothing was copied.</source>
        <translation>Можно добавлять только файлы .wav и .mp3. Ничего не скопировано.</translation>
    </message>
</context>
</TS>
