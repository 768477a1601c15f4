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
    <message>
        <source>Mixes</source>
        <translation>Миксы</translation>
    </message>
    <message>
        <source>The saved mixes: play or delete one</source>
        <translation>Сохранённые миксы: сыграть или удалить</translation>
    </message>
    <message>
        <source>Saved mixes (Ctrl+M)</source>
        <translation>Сохранённые миксы (Ctrl+M)</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Сохранить микс</translation>
    </message>
    <message>
        <source>Saves the sounds that play, with their levels, under a name</source>
        <translation>Сохраняет играющие звуки с их громкостью под именем</translation>
    </message>
    <message>
        <source>Save the sounds that play as a mix (Ctrl+S)</source>
        <translation>Сохранить играющие звуки как микс (Ctrl+S)</translation>
    </message>
    <message>
        <source>Stops in 0:00</source>
        <translation>Остановка через 0:00</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 мин</translation>
    </message>
    <message>
        <source>Five more minutes</source>
        <translation>Ещё пять минут</translation>
    </message>
    <message>
        <source>Moves the shut-off, and its fade, five minutes later</source>
        <translation>Переносит выключение и затухание на пять минут позже</translation>
    </message>
    <message>
        <source>Five more minutes before the sound stops (+)</source>
        <translation>Ещё пять минут до остановки звука (+)</translation>
    </message>
</context>
<context>
    <name>MixesView</name>
    <message>
        <source>No saved mixes yet. Play two or more sounds at once (Ctrl+click or a row&apos;s menu: Add to mix), then choose Save mix.</source>
        <translation>Сохранённых миксов пока нет. Сыграйте два или больше звуков сразу (Ctrl+щелчок или меню строки: Добавить в микс), затем выберите Сохранить микс.</translation>
    </message>
    <message>
        <source>Saved mixes</source>
        <translation>Сохранённые миксы</translation>
    </message>
    <message>
        <source>Enter plays the focused mix, Delete removes it</source>
        <translation>Enter играет выбранный микс, Delete удаляет его</translation>
    </message>
    <message>
        <source>Tap a mix to play it (Delete removes it)</source>
        <translation>Нажмите на микс, чтобы сыграть его (Delete удаляет его)</translation>
    </message>
</context>
<context>
    <name>MixesViewController</name>
    <message>
        <source>Mixes</source>
        <translation>Миксы</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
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
    <message>
        <source>%1 level</source>
        <translation>Громкость: %1</translation>
    </message>
    <message>
        <source>A mix holds up to %1 sounds. Remove one to add another.</source>
        <translation>В миксе не больше %1 звуков. Уберите один, чтобы добавить другой.</translation>
    </message>
    <message>
        <source>Remove from mix</source>
        <translation>Убрать из микса</translation>
    </message>
    <message>
        <source>Add to mix</source>
        <translation>Добавить в микс</translation>
    </message>
    <message>
        <source>“%1” is no longer among the sounds; the others play.</source>
        <translation>«%1» больше нет среди звуков; остальные играют.</translation>
    </message>
    <message>
        <source>No longer among the sounds: %1. The others play.</source>
        <translation>Больше нет среди звуков: %1. Остальные играют.</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Сохранить микс</translation>
    </message>
    <message>
        <source>A name for this mix:</source>
        <translation>Имя для этого микса:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Нет имени</translation>
    </message>
    <message>
        <source>Give the mix a name.</source>
        <translation>Дайте миксу имя.</translation>
    </message>
    <message>
        <source>Name taken</source>
        <translation>Имя занято</translation>
    </message>
    <message>
        <source>A mix named “%1” exists already. Choose another name.</source>
        <translation>Микс с именем «%1» уже есть. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>Не удалось сохранить микс.</translation>
    </message>
    <message>
        <source>Stops in %1:%2</source>
        <translation>Остановка через %1:%2</translation>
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
    <message>
        <source>Keep the computer awake while a sound plays</source>
        <translation>Не давать компьютеру засыпать, пока играет звук</translation>
    </message>
    <message>
        <source>The computer does not suspend while a sound plays; the screen still darkens and locks.</source>
        <translation>Компьютер не уходит в сон, пока играет звук; экран всё равно гаснет и блокируется.</translation>
    </message>
    <message>
        <source>Keep the computer from suspending while a sound plays</source>
        <translation>Не давать компьютеру уходить в сон, пока играет звук</translation>
    </message>
    <message>
        <source>The screen still darkens and locks; the computer may suspend once the sound has ended.</source>
        <translation>Экран всё равно гаснет и блокируется; после окончания звука компьютер может уйти в сон.</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Затухание</translation>
    </message>
    <message>
        <source>How long the sound fades out before the sleep timer stops it; never longer than the timer</source>
        <translation>Сколько длится затухание звука перед остановкой по таймеру; не дольше таймера</translation>
    </message>
    <message>
        <source>How long the sound fades out before it stops</source>
        <translation>Сколько длится затухание звука перед остановкой</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 минут</translation>
    </message>
    <message>
        <source>Whole timer</source>
        <translation>Весь срок</translation>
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
    <name>SingleInstance</name>
    <message>
        <source>quorvale: Quorvale already runs on %1, but it could not be asked to show its window
</source>
        <translation>quorvale: Quorvale уже работает в %1, но его не удалось попросить показать окно
</translation>
    </message>
    <message>
        <source>quorvale: %1 cannot be locked, so that another Quorvale could run on it at the same time; not starting
</source>
        <translation>quorvale: %1 не удаётся заблокировать, и другой Quorvale мог бы работать в нём одновременно; запуск отменён
</translation>
    </message>
</context>
<context>
    <name>SoundDrops</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two entries of a list, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An entry of a list before the rest of it, as &quot;.wav, .mp3 and .ogg&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Only %1 files can be added. Nothing was copied.</source>
        <extracomment>%1 is the list of the extensions, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>Можно добавлять только файлы %1. Ничего не скопировано.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Не удалось скопировать %1.</translation>
    </message>
    <message>
        <source>%1 files could not be copied.</source>
        <extracomment>%1 is a number of files, two or more.</extracomment>
        <translation>Не удалось скопировать файлов: %1.</translation>
    </message>
</context>
<context>
    <name>SuspendInhibitor</name>
    <message>
        <source>A sound is playing</source>
        <translation>Воспроизводится звук</translation>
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
</context>
</TS>
