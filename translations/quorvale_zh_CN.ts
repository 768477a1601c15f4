<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>HelpPicture</name>
    <message>
        <source>How Quorvale works</source>
        <translation>Quorvale 使用说明</translation>
    </message>
    <message>
        <source>Sounds that loop without a gap,</source>
        <translation>无缝循环的声音，</translation>
    </message>
    <message>
        <source>a guessing game and a sleep timer.</source>
        <translation>猜声音游戏和睡眠定时器。</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Tap a sound: it gets a check mark</source>
        <translation>点按一个声音：它会打勾，</translation>
    </message>
    <message>
        <source>and plays, over and over, until</source>
        <translation>并一遍又一遍地播放，</translation>
    </message>
    <message>
        <source>you stop it.</source>
        <translation>直到你停止它。</translation>
    </message>
    <message>
        <source>Tap the marked row again: its</source>
        <translation>再次点按打勾的行：</translation>
    </message>
    <message>
        <source>sound starts over from the top.</source>
        <translation>声音会从头开始播放。</translation>
    </message>
    <message>
        <source>Random: guess the sound</source>
        <translation>随机：猜猜是什么声音</translation>
    </message>
    <message>
        <source>Random plays a sound chosen at</source>
        <translation>“随机”会随机选一个声音</translation>
    </message>
    <message>
        <source>random. After a delay a box tells</source>
        <translation>播放。过一段时间后，</translation>
    </message>
    <message>
        <source>you which one it was:</source>
        <translation>会有一个框告诉你答案：</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>这个声音是……</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Guess before it does! Random</source>
        <translation>抢先猜出来吧！“随机”会</translation>
    </message>
    <message>
        <source>waits until the name is shown.</source>
        <translation>一直等到名字显示出来。</translation>
    </message>
    <message>
        <source>It is on only while Continuous</source>
        <translation>只有在设置中打开“连续播放”</translation>
    </message>
    <message>
        <source>play is on in Settings.</source>
        <translation>时才能使用。</translation>
    </message>
    <message>
        <source>Stop / Pause</source>
        <translation>停止 / 暂停</translation>
    </message>
    <message>
        <source>While a sound loops the button</source>
        <translation>声音循环时，按钮显示</translation>
    </message>
    <message>
        <source>reads Pause: press it to stop</source>
        <translation>“暂停”：按下即停止声音。</translation>
    </message>
    <message>
        <source>the sound. It then reads Play:</source>
        <translation>之后按钮显示“播放”：</translation>
    </message>
    <message>
        <source>press it to start the sound</source>
        <translation>按下即从头再次</translation>
    </message>
    <message>
        <source>again from its beginning.</source>
        <translation>播放声音。</translation>
    </message>
    <message>
        <source>The media player plays a sound</source>
        <translation>媒体播放器只播放一次，</translation>
    </message>
    <message>
        <source>once and stops by itself.</source>
        <translation>然后自动停止。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Open them with the Settings</source>
        <translation>用“设置”按钮</translation>
    </message>
    <message>
        <source>button.</source>
        <translation>打开。</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>On: the looping player repeats</source>
        <translation>开：循环播放器无缝</translation>
    </message>
    <message>
        <source>a sound seamlessly until you</source>
        <translation>重复一个声音，直到</translation>
    </message>
    <message>
        <source>stop it. Off: the media player</source>
        <translation>你停止它。关：媒体</translation>
    </message>
    <message>
        <source>plays it once.</source>
        <translation>播放器只播放一次。</translation>
    </message>
    <message>
        <source>Continuous play</source>
        <translation>连续播放</translation>
    </message>
    <message>
        <source>On: Random can be used. The</source>
        <translation>开：可以使用“随机”。</translation>
    </message>
    <message>
        <source>delay field sets how many</source>
        <translation>延迟字段设定显示</translation>
    </message>
    <message>
        <source>seconds pass before the name</source>
        <translation>名字之前要等待的</translation>
    </message>
    <message>
        <source>is shown.</source>
        <translation>秒数。</translation>
    </message>
    <message>
        <source>Auto shut-off (sleep timer)</source>
        <translation>自动关闭（睡眠定时器）</translation>
    </message>
    <message>
        <source>On: a sound you tap stops after</source>
        <translation>开：点按的声音会在两个</translation>
    </message>
    <message>
        <source>the minutes and seconds set</source>
        <translation>滑块设定的分钟和秒数</translation>
    </message>
    <message>
        <source>with the two sliders (m:s).</source>
        <translation>（分:秒）之后停止。</translation>
    </message>
    <message>
        <source>Changes take effect when you</source>
        <translation>更改会在你返回列表时</translation>
    </message>
    <message>
        <source>go back to the list.</source>
        <translation>生效。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Move through the list</source>
        <translation>在列表中移动</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Play the focused row</source>
        <translation>播放当前行</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Alt + ←</source>
        <translation>Alt + ←</translation>
    </message>
    <message>
        <source>Help (in Settings)</source>
        <translation>帮助（在设置中）</translation>
    </message>
    <message>
        <source>Your own sounds</source>
        <translation>你自己的声音</translation>
    </message>
    <message>
        <source>Copy .wav or .mp3 files into</source>
        <translation>把 .wav 或 .mp3 文件复制到</translation>
    </message>
    <message>
        <source>the folder below, then start</source>
        <translation>下面的文件夹，然后重新</translation>
    </message>
    <message>
        <source>Quorvale again:</source>
        <translation>启动 Quorvale：</translation>
    </message>
    <message>
        <source>A file’s name before its first dot</source>
        <translation>文件名中第一个点之前的部分</translation>
    </message>
    <message>
        <source>is its name in the list.</source>
        <translation>就是它在列表中的名字。</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help picture</source>
        <translation>帮助图片</translation>
    </message>
    <message>
        <source>How to use Quorvale: the list, Random, Stop, the settings and the keyboard shortcuts</source>
        <translation>如何使用 Quorvale：列表、随机、停止、设置和键盘快捷键</translation>
    </message>
    <message>
        <source>How to use Quorvale (scroll for more)</source>
        <translation>如何使用 Quorvale（滚动查看更多）</translation>
    </message>
</context>
<context>
    <name>HelpViewController</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Quorvale and other programs</source>
        <translation>关于 Quorvale 和其他程序</translation>
    </message>
    <message>
        <source>Other cool programs:</source>
        <translation>其他好用的程序：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LaunchOptions</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Use DIR as the home directory (the container with Documents/ and Quorvale.app/) instead of $XDG_DATA_HOME/quorvale.</source>
        <translation>使用 DIR 作为主目录（包含 Documents/ 和 Quorvale.app/ 的容器），而不是 $XDG_DATA_HOME/quorvale。</translation>
    </message>
    <message>
        <source>Record what would be heard into the WAV file FILE.</source>
        <translation>把本应听到的声音录制到 WAV 文件 FILE 中。</translation>
    </message>
    <message>
        <source>Print diagnostics on the standard error output.</source>
        <translation>在标准错误输出上打印诊断信息。</translation>
    </message>
    <message>
        <source>Show the window light or dark, or follow the desktop&apos;s preference (auto, the default).</source>
        <translation>以浅色或深色显示窗口，或跟随桌面的偏好（auto，默认）。</translation>
    </message>
    <message>
        <source>A small sound player: lists the sounds of its application directory, loops a tapped sound until it is stopped, plays a random one and reveals its name, and stops after a sleep timer.</source>
        <translation>一个小巧的声音播放器：列出其应用目录中的声音，循环播放点按的声音直到停止，随机播放一个并揭晓其名字，并在睡眠定时器到时后停止。</translation>
    </message>
    <message>
        <source>quorvale: %1
Try &apos;quorvale --help&apos; for more information.
</source>
        <translation>quorvale：%1
运行 &apos;quorvale --help&apos; 了解更多信息。
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quorvale: --appearance takes light, dark or auto, not &apos;%1&apos;
</source>
        <translation>quorvale：--appearance 只接受 light、dark 或 auto，而不是 &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Quorvale in a desktop session, or without one:
  under a virtual display:   xvfb-run -a quorvale
  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale
</source>
        <translation>quorvale：未找到显示器（DISPLAY 和 WAYLAND_DISPLAY 均未设置）。
请在桌面会话中启动 Quorvale，或在没有会话时这样启动：
  在虚拟显示器中：   xvfb-run -a quorvale
  完全不显示窗口：   QT_QPA_PLATFORM=offscreen quorvale
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Up and Down move through the sounds, Enter plays the focused one</source>
        <translation>上下键在声音之间移动，Enter 播放选中的声音</translation>
    </message>
    <message>
        <source>Tap a sound to play it (Up/Down to move, Enter to play)</source>
        <translation>点按一个声音来播放（上下键移动，Enter 播放）</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Plays a random sound; its name is revealed after the delay</source>
        <translation>随机播放一个声音；延迟之后揭晓它的名字</translation>
    </message>
    <message>
        <source>Play a random sound and guess its name (R)</source>
        <translation>随机播放一个声音并猜出它的名字 (R)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the sound, or play it again (Space)</source>
        <translation>停止声音，或再次播放 (空格)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>设置 (Ctrl+,)</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>The saved mixes: play or delete one</source>
        <translation>已保存的混音：播放或删除</translation>
    </message>
    <message>
        <source>Saved mixes (Ctrl+M)</source>
        <translation>已保存的混音 (Ctrl+M)</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>保存混音</translation>
    </message>
    <message>
        <source>Saves the sounds that play, with their levels, under a name</source>
        <translation>以一个名称保存正在播放的声音及其音量</translation>
    </message>
    <message>
        <source>Save the sounds that play as a mix (Ctrl+S)</source>
        <translation>将正在播放的声音保存为混音 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Stops in 0:00</source>
        <translation>0:00 后停止</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 分钟</translation>
    </message>
    <message>
        <source>Five more minutes</source>
        <translation>再加五分钟</translation>
    </message>
    <message>
        <source>Moves the shut-off, and its fade, five minutes later</source>
        <translation>将关闭及其淡出推迟五分钟</translation>
    </message>
    <message>
        <source>Five more minutes before the sound stops (+)</source>
        <translation>声音停止前再加五分钟 (+)</translation>
    </message>
</context>
<context>
    <name>MixesView</name>
    <message>
        <source>No saved mixes yet. Play two or more sounds at once (Ctrl+click or a row&apos;s menu: Add to mix), then choose Save mix.</source>
        <translation>还没有保存的混音。同时播放两个或更多声音（Ctrl+点击或行菜单：加入混音），然后选择保存混音。</translation>
    </message>
    <message>
        <source>Saved mixes</source>
        <translation>已保存的混音</translation>
    </message>
    <message>
        <source>Enter plays the focused mix, Delete removes it</source>
        <translation>Enter 播放选中的混音，Delete 删除它</translation>
    </message>
    <message>
        <source>Tap a mix to play it (Delete removes it)</source>
        <translation>点按一个混音来播放（Delete 删除）</translation>
    </message>
</context>
<context>
    <name>MixesViewController</name>
    <message>
        <source>Mixes</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>RootViewController</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Random sound</source>
        <translation>随机声音</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>这个声音是……</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 音量</translation>
    </message>
    <message>
        <source>A mix holds up to %1 sounds. Remove one to add another.</source>
        <translation>一个混音最多有 %1 个声音。移除一个才能加入另一个。</translation>
    </message>
    <message>
        <source>Remove from mix</source>
        <translation>从混音中移除</translation>
    </message>
    <message>
        <source>Add to mix</source>
        <translation>加入混音</translation>
    </message>
    <message>
        <source>“%1” is no longer among the sounds; the others play.</source>
        <translation>“%1”已不在声音中；其他声音继续播放。</translation>
    </message>
    <message>
        <source>No longer among the sounds: %1. The others play.</source>
        <translation>已不在声音中：%1。其他声音继续播放。</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>保存混音</translation>
    </message>
    <message>
        <source>A name for this mix:</source>
        <translation>此混音的名称：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>没有名称</translation>
    </message>
    <message>
        <source>Give the mix a name.</source>
        <translation>请为混音命名。</translation>
    </message>
    <message>
        <source>Name taken</source>
        <translation>名称已被使用</translation>
    </message>
    <message>
        <source>A mix named “%1” exists already. Choose another name.</source>
        <translation>已有名为“%1”的混音。请选择其他名称。</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>无法保存混音。</translation>
    </message>
    <message>
        <source>Stops in %1:%2</source>
        <translation>%1:%2 后停止</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>PLAYBACK</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Loop until stopped</source>
        <translation>循环直到停止</translation>
    </message>
    <message>
        <source>On: the looping player repeats the sound until you stop it. Off: the media player plays it once.</source>
        <translation>开：循环播放器会重复播放声音，直到你停止它。关：媒体播放器只播放一次。</translation>
    </message>
    <message>
        <source>Loop the sound until you stop it</source>
        <translation>循环播放声音，直到你停止它</translation>
    </message>
    <message>
        <source>GUESSING GAME</source>
        <translation>猜声音游戏</translation>
    </message>
    <message>
        <source>Guessing game</source>
        <translation>猜声音游戏</translation>
    </message>
    <message>
        <source>Guessing game (continuous play)</source>
        <translation>猜声音游戏（连续播放）</translation>
    </message>
    <message>
        <source>Random plays a sound and reveals its name after the delay; Random waits until then.</source>
        <translation>“随机”播放一个声音，并在延迟后揭晓名字；在那之前“随机”会等待。</translation>
    </message>
    <message>
        <source>Reveal the name of a random sound after a delay</source>
        <translation>延迟一段时间后揭晓随机声音的名字</translation>
    </message>
    <message>
        <source>Reveal after (seconds)</source>
        <translation>揭晓前等待（秒）</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Seconds until the name of a random sound is revealed</source>
        <translation>揭晓随机声音名字之前的秒数</translation>
    </message>
    <message>
        <source>Seconds until the name is revealed (Return to finish)</source>
        <translation>揭晓名字之前的秒数（按 Return 完成）</translation>
    </message>
    <message>
        <source>SLEEP TIMER</source>
        <translation>睡眠定时器</translation>
    </message>
    <message>
        <source>Auto shut-off</source>
        <translation>自动关闭</translation>
    </message>
    <message>
        <source>Stops a sound played from the list after the time below.</source>
        <translation>在下面设定的时间之后停止从列表播放的声音。</translation>
    </message>
    <message>
        <source>Stop the sound after a while</source>
        <translation>一段时间后停止声音</translation>
    </message>
    <message>
        <source>Shut-off time, minutes and seconds</source>
        <translation>关闭时间，分钟和秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Shut-off minutes</source>
        <translation>关闭前的分钟数</translation>
    </message>
    <message>
        <source>Minutes before the sound stops (0 to 120)</source>
        <translation>声音停止前的分钟数（0 到 120）</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Shut-off seconds</source>
        <translation>关闭前的秒数</translation>
    </message>
    <message>
        <source>Seconds before the sound stops (0 to 59)</source>
        <translation>声音停止前的秒数（0 到 59）</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>帮助 (F1)</translation>
    </message>
    <message>
        <source>Keep the computer awake while a sound plays</source>
        <translation>播放声音时保持电脑唤醒</translation>
    </message>
    <message>
        <source>The computer does not suspend while a sound plays; the screen still darkens and locks.</source>
        <translation>播放声音时电脑不会休眠；屏幕仍会变暗并锁定。</translation>
    </message>
    <message>
        <source>Keep the computer from suspending while a sound plays</source>
        <translation>播放声音时阻止电脑休眠</translation>
    </message>
    <message>
        <source>The screen still darkens and locks; the computer may suspend once the sound has ended.</source>
        <translation>屏幕仍会变暗并锁定；声音结束后电脑可以休眠。</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <source>How long the sound fades out before the sleep timer stops it; never longer than the timer</source>
        <translation>睡眠定时器停止声音前淡出的时长；不超过定时器</translation>
    </message>
    <message>
        <source>How long the sound fades out before it stops</source>
        <translation>声音停止前淡出的时长</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>Whole timer</source>
        <translation>整个定时器</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>quorvale: Quorvale already runs on %1, but it could not be asked to show its window
</source>
        <translation>quorvale: Quorvale 已在 %1 上运行，但无法请它显示窗口
</translation>
    </message>
    <message>
        <source>quorvale: %1 cannot be locked, so that another Quorvale could run on it at the same time; not starting
</source>
        <translation>quorvale: 无法锁定 %1，因此另一个 Quorvale 可能同时在其上运行；不启动
</translation>
    </message>
</context>
<context>
    <name>SoundDrops</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two entries of a list, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An entry of a list before the rest of it, as &quot;.wav, .mp3 and .ogg&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Only %1 files can be added. Nothing was copied.</source>
        <extracomment>%1 is the list of the extensions, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>只能添加 %1 文件。没有复制任何文件。</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>无法复制 %1。</translation>
    </message>
    <message>
        <source>%1 files could not be copied.</source>
        <extracomment>%1 is a number of files, two or more.</extracomment>
        <translation>有 %1 个文件无法复制。</translation>
    </message>
</context>
<context>
    <name>SuspendInhibitor</name>
    <message>
        <source>A sound is playing</source>
        <translation>正在播放声音</translation>
    </message>
</context>
<context>
    <name>UINavigationController</name>
    <message>
        <source>‹ Back</source>
        <translation>‹ 返回</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>导航栏</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>返回%1</translation>
    </message>
    <message>
        <source>Back to %1 (Esc or Alt+Left)</source>
        <translation>返回%1（Esc 或 Alt+←）</translation>
    </message>
</context>
<context>
    <name>UITableView</name>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
</context>
</TS>
