<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>HelpPicture</name>
    <message>
        <source>How Quorvale works</source>
        <translation>Quorvale の使い方</translation>
    </message>
    <message>
        <source>Sounds that loop without a gap,</source>
        <translation>途切れずに繰り返すサウンド、</translation>
    </message>
    <message>
        <source>a guessing game and a sleep timer.</source>
        <translation>当てっこゲームとスリープタイマー。</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Tap a sound: it gets a check mark</source>
        <translation>サウンドをタップすると</translation>
    </message>
    <message>
        <source>and plays, over and over, until</source>
        <translation>チェックが付き、止めるまで</translation>
    </message>
    <message>
        <source>you stop it.</source>
        <translation>何度も繰り返し再生されます。</translation>
    </message>
    <message>
        <source>Tap the marked row again: its</source>
        <translation>チェックの付いた行をもう一度</translation>
    </message>
    <message>
        <source>sound starts over from the top.</source>
        <translation>タップすると最初から再生します。</translation>
    </message>
    <message>
        <source>Random: guess the sound</source>
        <translation>ランダム：サウンド当て</translation>
    </message>
    <message>
        <source>Random plays a sound chosen at</source>
        <translation>ランダムはサウンドを1つ</translation>
    </message>
    <message>
        <source>random. After a delay a box tells</source>
        <translation>選んで再生します。しばらく</translation>
    </message>
    <message>
        <source>you which one it was:</source>
        <translation>すると箱が答えを教えます：</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>このサウンドは…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guess before it does! Random</source>
        <translation>先に当ててみよう！ ランダムは</translation>
    </message>
    <message>
        <source>waits until the name is shown.</source>
        <translation>名前が出るまで待ちます。</translation>
    </message>
    <message>
        <source>It is on only while Continuous</source>
        <translation>設定の「連続再生」がオンの</translation>
    </message>
    <message>
        <source>play is on in Settings.</source>
        <translation>ときだけ使えます。</translation>
    </message>
    <message>
        <source>Stop / Pause</source>
        <translation>停止 / 一時停止</translation>
    </message>
    <message>
        <source>While a sound loops the button</source>
        <translation>ループ中のボタンは「一時停止」</translation>
    </message>
    <message>
        <source>reads Pause: press it to stop</source>
        <translation>です。押すとサウンドが止まり、</translation>
    </message>
    <message>
        <source>the sound. It then reads Play:</source>
        <translation>ボタンは「再生」になります。</translation>
    </message>
    <message>
        <source>press it to start the sound</source>
        <translation>押すとサウンドを最初から</translation>
    </message>
    <message>
        <source>again from its beginning.</source>
        <translation>もう一度再生します。</translation>
    </message>
    <message>
        <source>The media player plays a sound</source>
        <translation>メディアプレーヤーは1回だけ</translation>
    </message>
    <message>
        <source>once and stops by itself.</source>
        <translation>再生して自動で止まります。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Open them with the Settings</source>
        <translation>設定ボタンで</translation>
    </message>
    <message>
        <source>button.</source>
        <translation>開きます。</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source>On: the looping player repeats</source>
        <translation>オン：ループプレーヤーが</translation>
    </message>
    <message>
        <source>a sound seamlessly until you</source>
        <translation>止めるまで途切れずに</translation>
    </message>
    <message>
        <source>stop it. Off: the media player</source>
        <translation>繰り返します。オフ：メディア</translation>
    </message>
    <message>
        <source>plays it once.</source>
        <translation>プレーヤーが1回再生します。</translation>
    </message>
    <message>
        <source>Continuous play</source>
        <translation>連続再生</translation>
    </message>
    <message>
        <source>On: Random can be used. The</source>
        <translation>オン：ランダムが使えます。</translation>
    </message>
    <message>
        <source>delay field sets how many</source>
        <translation>待ち時間の欄で、名前が</translation>
    </message>
    <message>
        <source>seconds pass before the name</source>
        <translation>出るまでの秒数を</translation>
    </message>
    <message>
        <source>is shown.</source>
        <translation>決めます。</translation>
    </message>
    <message>
        <source>Auto shut-off (sleep timer)</source>
        <translation>自動オフ（スリープタイマー）</translation>
    </message>
    <message>
        <source>On: a sound you tap stops after</source>
        <translation>オン：タップしたサウンドは</translation>
    </message>
    <message>
        <source>the minutes and seconds set</source>
        <translation>2つのスライダー（分:秒）で</translation>
    </message>
    <message>
        <source>with the two sliders (m:s).</source>
        <translation>決めた時間の後に止まります。</translation>
    </message>
    <message>
        <source>Changes take effect when you</source>
        <translation>変更はリストに戻ったときに</translation>
    </message>
    <message>
        <source>go back to the list.</source>
        <translation>反映されます。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Move through the list</source>
        <translation>リスト内を移動</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Play the focused row</source>
        <translation>行を再生</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Alt + ←</source>
        <translation>Alt + ←</translation>
    </message>
    <message>
        <source>Help (in Settings)</source>
        <translation>ヘルプ（設定画面）</translation>
    </message>
    <message>
        <source>Your own sounds</source>
        <translation>自分のサウンド</translation>
    </message>
    <message>
        <source>Copy .wav or .mp3 files into</source>
        <translation>.wav か .mp3 ファイルを下の</translation>
    </message>
    <message>
        <source>the folder below, then start</source>
        <translation>フォルダーにコピーして、</translation>
    </message>
    <message>
        <source>Quorvale again:</source>
        <translation>Quorvale を再起動します：</translation>
    </message>
    <message>
        <source>A file’s name before its first dot</source>
        <translation>ファイル名の最初のドットより前が</translation>
    </message>
    <message>
        <source>is its name in the list.</source>
        <translation>リストに出る名前です。</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help picture</source>
        <translation>ヘルプの図</translation>
    </message>
    <message>
        <source>How to use Quorvale: the list, Random, Stop, the settings and the keyboard shortcuts</source>
        <translation>Quorvale の使い方：リスト、ランダム、停止、設定、キーボードショートカット</translation>
    </message>
    <message>
        <source>How to use Quorvale (scroll for more)</source>
        <translation>Quorvale の使い方（スクロールで続き）</translation>
    </message>
</context>
<context>
    <name>HelpViewController</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>About Quorvale and other programs</source>
        <translation>Quorvale とほかのプログラムについて</translation>
    </message>
    <message>
        <source>Other cool programs:</source>
        <translation>ほかのクールなプログラム：</translation>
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
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Use DIR as the home directory (the container with Documents/ and Quorvale.app/) instead of $XDG_DATA_HOME/quorvale.</source>
        <translation>DIR をホームディレクトリ（Documents/ と Quorvale.app/ を含むコンテナ）として使います。既定は $XDG_DATA_HOME/quorvale です。</translation>
    </message>
    <message>
        <source>Record what would be heard into the WAV file FILE.</source>
        <translation>聞こえるはずの音を WAV ファイル FILE に録音します。</translation>
    </message>
    <message>
        <source>Print diagnostics on the standard error output.</source>
        <translation>診断メッセージを標準エラー出力に表示します。</translation>
    </message>
    <message>
        <source>Show the window light or dark, or follow the desktop&apos;s preference (auto, the default).</source>
        <translation>ウィンドウを明るく、または暗く表示するか、デスクトップの設定に従います（auto、既定）。</translation>
    </message>
    <message>
        <source>A small sound player: lists the sounds of its application directory, loops a tapped sound until it is stopped, plays a random one and reveals its name, and stops after a sleep timer.</source>
        <translation>小さなサウンドプレーヤー：アプリケーションディレクトリのサウンドを一覧にし、タップしたサウンドを止めるまでループし、ランダムに1つ再生して名前を明かし、スリープタイマーで止まります。</translation>
    </message>
    <message>
        <source>quorvale: %1
Try &apos;quorvale --help&apos; for more information.
</source>
        <translation>quorvale: %1
詳しくは &apos;quorvale --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quorvale: --appearance takes light, dark or auto, not &apos;%1&apos;
</source>
        <translation>quorvale: --appearance には light、dark、auto のいずれかを指定します（&apos;%1&apos; は不可）
</translation>
    </message>
    <message>
        <source>quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Quorvale in a desktop session, or without one:
  under a virtual display:   xvfb-run -a quorvale
  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale
</source>
        <translation>quorvale: ディスプレイが見つかりません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。
デスクトップセッションで起動するか、セッションなしで次のように起動してください：
  仮想ディスプレイで:        xvfb-run -a quorvale
  ウィンドウなしで:          QT_QPA_PLATFORM=offscreen quorvale
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Up and Down move through the sounds, Enter plays the focused one</source>
        <translation>上下キーでサウンドを移動し、Enter で選んだサウンドを再生します</translation>
    </message>
    <message>
        <source>Tap a sound to play it (Up/Down to move, Enter to play)</source>
        <translation>サウンドをタップして再生（上下キーで移動、Enter で再生）</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Plays a random sound; its name is revealed after the delay</source>
        <translation>ランダムにサウンドを再生します。名前は待ち時間の後に明かされます</translation>
    </message>
    <message>
        <source>Play a random sound and guess its name (R)</source>
        <translation>ランダムにサウンドを再生して名前を当てる (R)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the sound, or play it again (Space)</source>
        <translation>サウンドを止める、またはもう一度再生する (スペース)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>設定 (Ctrl+,)</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>ミックス</translation>
    </message>
    <message>
        <source>The saved mixes: play or delete one</source>
        <translation>保存したミックス：再生または削除</translation>
    </message>
    <message>
        <source>Saved mixes (Ctrl+M)</source>
        <translation>保存したミックス (Ctrl+M)</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>ミックスを保存</translation>
    </message>
    <message>
        <source>Saves the sounds that play, with their levels, under a name</source>
        <translation>再生中のサウンドを音量ごと名前を付けて保存します</translation>
    </message>
    <message>
        <source>Save the sounds that play as a mix (Ctrl+S)</source>
        <translation>再生中のサウンドをミックスとして保存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Stops in 0:00</source>
        <translation>停止まで 0:00</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5分</translation>
    </message>
    <message>
        <source>Five more minutes</source>
        <translation>あと5分</translation>
    </message>
    <message>
        <source>Moves the shut-off, and its fade, five minutes later</source>
        <translation>停止とフェードを5分後にずらします</translation>
    </message>
    <message>
        <source>Five more minutes before the sound stops (+)</source>
        <translation>サウンドが止まるまでをあと5分延ばす (+)</translation>
    </message>
</context>
<context>
    <name>MixesView</name>
    <message>
        <source>No saved mixes yet. Play two or more sounds at once (Ctrl+click or a row&apos;s menu: Add to mix), then choose Save mix.</source>
        <translation>保存したミックスはまだありません。2 つ以上のサウンドを同時に再生し（Ctrl+クリック、または行のメニューの「ミックスに追加」）、「ミックスを保存」を選んでください。</translation>
    </message>
    <message>
        <source>Saved mixes</source>
        <translation>保存したミックス</translation>
    </message>
    <message>
        <source>Enter plays the focused mix, Delete removes it</source>
        <translation>Enter で選んだミックスを再生、Delete で削除します</translation>
    </message>
    <message>
        <source>Tap a mix to play it (Delete removes it)</source>
        <translation>ミックスをタップして再生（Delete で削除）</translation>
    </message>
</context>
<context>
    <name>MixesViewController</name>
    <message>
        <source>Mixes</source>
        <translation>ミックス</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>RootViewController</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Random sound</source>
        <translation>ランダムなサウンド</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>このサウンドは…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 の音量</translation>
    </message>
    <message>
        <source>A mix holds up to %1 sounds. Remove one to add another.</source>
        <translation>ミックスに入れられるサウンドは %1 個までです。追加するには 1 つ外してください。</translation>
    </message>
    <message>
        <source>Remove from mix</source>
        <translation>ミックスから外す</translation>
    </message>
    <message>
        <source>Add to mix</source>
        <translation>ミックスに追加</translation>
    </message>
    <message>
        <source>“%1” is no longer among the sounds; the others play.</source>
        <translation>「%1」はもうサウンドの中にありません。ほかは再生を続けます。</translation>
    </message>
    <message>
        <source>No longer among the sounds: %1. The others play.</source>
        <translation>もうサウンドの中にありません：%1。ほかは再生を続けます。</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>ミックスを保存</translation>
    </message>
    <message>
        <source>A name for this mix:</source>
        <translation>このミックスの名前：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>名前がありません</translation>
    </message>
    <message>
        <source>Give the mix a name.</source>
        <translation>ミックスに名前を付けてください。</translation>
    </message>
    <message>
        <source>Name taken</source>
        <translation>使われている名前です</translation>
    </message>
    <message>
        <source>A mix named “%1” exists already. Choose another name.</source>
        <translation>「%1」という名前のミックスはすでにあります。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>ミックスを保存できませんでした。</translation>
    </message>
    <message>
        <source>Stops in %1:%2</source>
        <translation>停止まで %1:%2</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>PLAYBACK</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Loop until stopped</source>
        <translation>止めるまでループ</translation>
    </message>
    <message>
        <source>On: the looping player repeats the sound until you stop it. Off: the media player plays it once.</source>
        <translation>オン：ループプレーヤーが止めるまでサウンドを繰り返します。オフ：メディアプレーヤーが1回再生します。</translation>
    </message>
    <message>
        <source>Loop the sound until you stop it</source>
        <translation>止めるまでサウンドをループする</translation>
    </message>
    <message>
        <source>GUESSING GAME</source>
        <translation>当てっこゲーム</translation>
    </message>
    <message>
        <source>Guessing game</source>
        <translation>当てっこゲーム</translation>
    </message>
    <message>
        <source>Guessing game (continuous play)</source>
        <translation>当てっこゲーム（連続再生）</translation>
    </message>
    <message>
        <source>Random plays a sound and reveals its name after the delay; Random waits until then.</source>
        <translation>ランダムがサウンドを再生し、待ち時間の後に名前を明かします。それまでランダムは待機します。</translation>
    </message>
    <message>
        <source>Reveal the name of a random sound after a delay</source>
        <translation>待ち時間の後にランダムなサウンドの名前を明かす</translation>
    </message>
    <message>
        <source>Reveal after (seconds)</source>
        <translation>名前を出すまで（秒）</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Seconds until the name of a random sound is revealed</source>
        <translation>ランダムなサウンドの名前が明かされるまでの秒数</translation>
    </message>
    <message>
        <source>Seconds until the name is revealed (Return to finish)</source>
        <translation>名前が明かされるまでの秒数（Return で確定）</translation>
    </message>
    <message>
        <source>SLEEP TIMER</source>
        <translation>スリープタイマー</translation>
    </message>
    <message>
        <source>Auto shut-off</source>
        <translation>自動オフ</translation>
    </message>
    <message>
        <source>Stops a sound played from the list after the time below.</source>
        <translation>リストから再生したサウンドを下の時間の後に止めます。</translation>
    </message>
    <message>
        <source>Stop the sound after a while</source>
        <translation>しばらくしたらサウンドを止める</translation>
    </message>
    <message>
        <source>Shut-off time, minutes and seconds</source>
        <translation>オフまでの時間（分と秒）</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Shut-off minutes</source>
        <translation>オフまでの分</translation>
    </message>
    <message>
        <source>Minutes before the sound stops (0 to 120)</source>
        <translation>サウンドが止まるまでの分（0〜120）</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Shut-off seconds</source>
        <translation>オフまでの秒</translation>
    </message>
    <message>
        <source>Seconds before the sound stops (0 to 59)</source>
        <translation>サウンドが止まるまでの秒（0〜59）</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>ヘルプ (F1)</translation>
    </message>
    <message>
        <source>Keep the computer awake while a sound plays</source>
        <translation>サウンドの再生中はコンピュータをスリープさせない</translation>
    </message>
    <message>
        <source>The computer does not suspend while a sound plays; the screen still darkens and locks.</source>
        <translation>サウンドの再生中はコンピュータがスリープしません。画面は通常どおり暗くなり、ロックされます。</translation>
    </message>
    <message>
        <source>Keep the computer from suspending while a sound plays</source>
        <translation>サウンドの再生中にコンピュータがスリープしないようにする</translation>
    </message>
    <message>
        <source>The screen still darkens and locks; the computer may suspend once the sound has ended.</source>
        <translation>画面は通常どおり暗くなり、ロックされます。サウンドが終わるとコンピュータはスリープできます。</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>How long the sound fades out before the sleep timer stops it; never longer than the timer</source>
        <translation>スリープタイマーが止めるまでにサウンドがフェードアウトする時間。タイマーより長くはなりません</translation>
    </message>
    <message>
        <source>How long the sound fades out before it stops</source>
        <translation>サウンドが止まるまでにフェードアウトする時間</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5分</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15分</translation>
    </message>
    <message>
        <source>Whole timer</source>
        <translation>タイマー全体</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>quorvale: Quorvale already runs on %1, but it could not be asked to show its window
</source>
        <translation>quorvale: Quorvale はすでに %1 で実行中ですが、ウィンドウを表示するよう頼めませんでした
</translation>
    </message>
    <message>
        <source>quorvale: %1 cannot be locked, so that another Quorvale could run on it at the same time; not starting
</source>
        <translation>quorvale: %1 をロックできないため、別の Quorvale が同時に実行される可能性があります。起動しません
</translation>
    </message>
</context>
<context>
    <name>SoundDrops</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two entries of a list, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An entry of a list before the rest of it, as &quot;.wav, .mp3 and .ogg&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Only %1 files can be added. Nothing was copied.</source>
        <extracomment>%1 is the list of the extensions, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>追加できるのは %1 ファイルだけです。何もコピーしていません。</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 をコピーできませんでした。</translation>
    </message>
    <message>
        <source>%1 files could not be copied.</source>
        <extracomment>%1 is a number of files, two or more.</extracomment>
        <translation>%1 個のファイルをコピーできませんでした。</translation>
    </message>
</context>
<context>
    <name>SuspendInhibitor</name>
    <message>
        <source>A sound is playing</source>
        <translation>サウンドを再生中</translation>
    </message>
</context>
<context>
    <name>UINavigationController</name>
    <message>
        <source>‹ Back</source>
        <translation>‹ 戻る</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>ナビゲーションバー</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>%1 に戻る</translation>
    </message>
    <message>
        <source>Back to %1 (Esc or Alt+Left)</source>
        <translation>%1 に戻る (Esc または Alt+←)</translation>
    </message>
</context>
<context>
    <name>UITableView</name>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
</context>
</TS>
