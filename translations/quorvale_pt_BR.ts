<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>HelpPicture</name>
    <message>
        <source>How Quorvale works</source>
        <translation>Como usar o Quorvale</translation>
    </message>
    <message>
        <source>Sounds that loop without a gap,</source>
        <translation>Sons que repetem sem intervalo,</translation>
    </message>
    <message>
        <source>a guessing game and a sleep timer.</source>
        <translation>um jogo de adivinhar e um timer.</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>A lista</translation>
    </message>
    <message>
        <source>Tap a sound: it gets a check mark</source>
        <translation>Toque em um som: ele é marcado</translation>
    </message>
    <message>
        <source>and plays, over and over, until</source>
        <translation>e toca sem parar até você</translation>
    </message>
    <message>
        <source>you stop it.</source>
        <translation>pará-lo.</translation>
    </message>
    <message>
        <source>Tap the marked row again: its</source>
        <translation>Toque de novo na linha marcada:</translation>
    </message>
    <message>
        <source>sound starts over from the top.</source>
        <translation>o som recomeça do início.</translation>
    </message>
    <message>
        <source>Random: guess the sound</source>
        <translation>Aleatório: adivinhe o som</translation>
    </message>
    <message>
        <source>Random plays a sound chosen at</source>
        <translation>Aleatório toca um som escolhido</translation>
    </message>
    <message>
        <source>random. After a delay a box tells</source>
        <translation>ao acaso. Depois de um tempo,</translation>
    </message>
    <message>
        <source>you which one it was:</source>
        <translation>uma caixa diz qual era:</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>O som é...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guess before it does! Random</source>
        <translation>Adivinhe antes! Aleatório</translation>
    </message>
    <message>
        <source>waits until the name is shown.</source>
        <translation>espera até o nome aparecer.</translation>
    </message>
    <message>
        <source>It is on only while Continuous</source>
        <translation>Só funciona com Jogo contínuo</translation>
    </message>
    <message>
        <source>play is on in Settings.</source>
        <translation>ligado nos Ajustes.</translation>
    </message>
    <message>
        <source>Stop / Pause</source>
        <translation>Parar / Pausar</translation>
    </message>
    <message>
        <source>While a sound loops the button</source>
        <translation>Enquanto um som repete, o botão</translation>
    </message>
    <message>
        <source>reads Pause: press it to stop</source>
        <translation>mostra Pausar: aperte para parar</translation>
    </message>
    <message>
        <source>the sound. It then reads Play:</source>
        <translation>o som. Depois mostra Tocar:</translation>
    </message>
    <message>
        <source>press it to start the sound</source>
        <translation>aperte para tocar o som de novo</translation>
    </message>
    <message>
        <source>again from its beginning.</source>
        <translation>desde o início.</translation>
    </message>
    <message>
        <source>The media player plays a sound</source>
        <translation>O player de mídia toca um som</translation>
    </message>
    <message>
        <source>once and stops by itself.</source>
        <translation>uma vez e para sozinho.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Open them with the Settings</source>
        <translation>Abra com o botão</translation>
    </message>
    <message>
        <source>button.</source>
        <translation>Ajustes.</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Mecanismo</translation>
    </message>
    <message>
        <source>On: the looping player repeats</source>
        <translation>Ligado: o player em loop repete</translation>
    </message>
    <message>
        <source>a sound seamlessly until you</source>
        <translation>um som sem emendas até você</translation>
    </message>
    <message>
        <source>stop it. Off: the media player</source>
        <translation>pará-lo. Desligado: o player de</translation>
    </message>
    <message>
        <source>plays it once.</source>
        <translation>mídia o toca uma vez.</translation>
    </message>
    <message>
        <source>Continuous play</source>
        <translation>Jogo contínuo</translation>
    </message>
    <message>
        <source>On: Random can be used. The</source>
        <translation>Ligado: Aleatório pode ser usado.</translation>
    </message>
    <message>
        <source>delay field sets how many</source>
        <translation>O campo de espera define quantos</translation>
    </message>
    <message>
        <source>seconds pass before the name</source>
        <translation>segundos passam antes de o</translation>
    </message>
    <message>
        <source>is shown.</source>
        <translation>nome aparecer.</translation>
    </message>
    <message>
        <source>Auto shut-off (sleep timer)</source>
        <translation>Desligar (timer)</translation>
    </message>
    <message>
        <source>On: a sound you tap stops after</source>
        <translation>Ligado: um som tocado para após</translation>
    </message>
    <message>
        <source>the minutes and seconds set</source>
        <translation>os minutos e segundos definidos</translation>
    </message>
    <message>
        <source>with the two sliders (m:s).</source>
        <translation>nos dois controles (m:s).</translation>
    </message>
    <message>
        <source>Changes take effect when you</source>
        <translation>As mudanças valem quando você</translation>
    </message>
    <message>
        <source>go back to the list.</source>
        <translation>volta para a lista.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Move through the list</source>
        <translation>Mover pela lista</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Play the focused row</source>
        <translation>Tocar a linha</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Alt + ←</source>
        <translation>Alt + ←</translation>
    </message>
    <message>
        <source>Help (in Settings)</source>
        <translation>Ajuda (em Ajustes)</translation>
    </message>
    <message>
        <source>Your own sounds</source>
        <translation>Seus próprios sons</translation>
    </message>
    <message>
        <source>Copy .wav or .mp3 files into</source>
        <translation>Copie arquivos .wav ou .mp3 para</translation>
    </message>
    <message>
        <source>the folder below, then start</source>
        <translation>a pasta abaixo e abra o</translation>
    </message>
    <message>
        <source>Quorvale again:</source>
        <translation>Quorvale de novo:</translation>
    </message>
    <message>
        <source>A file’s name before its first dot</source>
        <translation>O nome de um arquivo antes do</translation>
    </message>
    <message>
        <source>is its name in the list.</source>
        <translation>primeiro ponto é o nome na lista.</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help picture</source>
        <translation>Imagem de ajuda</translation>
    </message>
    <message>
        <source>How to use Quorvale: the list, Random, Stop, the settings and the keyboard shortcuts</source>
        <translation>Como usar o Quorvale: a lista, Aleatório, Parar, as configurações e os atalhos de teclado</translation>
    </message>
    <message>
        <source>How to use Quorvale (scroll for more)</source>
        <translation>Como usar o Quorvale (role para ver mais)</translation>
    </message>
</context>
<context>
    <name>HelpViewController</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Quorvale and other programs</source>
        <translation>Sobre o Quorvale e outros programas</translation>
    </message>
    <message>
        <source>Other cool programs:</source>
        <translation>Outros programas legais:</translation>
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
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Use DIR as the home directory (the container with Documents/ and Quorvale.app/) instead of $XDG_DATA_HOME/quorvale.</source>
        <translation>Usar DIR como pasta pessoal (o contêiner com Documents/ e Quorvale.app/) em vez de $XDG_DATA_HOME/quorvale.</translation>
    </message>
    <message>
        <source>Record what would be heard into the WAV file FILE.</source>
        <translation>Gravar o que seria ouvido no arquivo WAV FILE.</translation>
    </message>
    <message>
        <source>Print diagnostics on the standard error output.</source>
        <translation>Mostrar diagnósticos na saída de erro padrão.</translation>
    </message>
    <message>
        <source>Show the window light or dark, or follow the desktop&apos;s preference (auto, the default).</source>
        <translation>Mostrar a janela clara ou escura, ou seguir a preferência da área de trabalho (auto, o padrão).</translation>
    </message>
    <message>
        <source>A small sound player: lists the sounds of its application directory, loops a tapped sound until it is stopped, plays a random one and reveals its name, and stops after a sleep timer.</source>
        <translation>Um pequeno player de sons: lista os sons da sua pasta de aplicativo, repete um som tocado até ser parado, toca um som aleatório e revela seu nome, e para depois de um timer.</translation>
    </message>
    <message>
        <source>quorvale: %1
Try &apos;quorvale --help&apos; for more information.
</source>
        <translation>quorvale: %1
Tente &apos;quorvale --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quorvale: --appearance takes light, dark or auto, not &apos;%1&apos;
</source>
        <translation>quorvale: --appearance aceita light, dark ou auto, não &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Quorvale in a desktop session, or without one:
  under a virtual display:   xvfb-run -a quorvale
  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale
</source>
        <translation>quorvale: nenhuma tela encontrada (nem DISPLAY nem WAYLAND_DISPLAY está definido).
Inicie o Quorvale em uma sessão de desktop, ou sem uma:
  em uma tela virtual:    xvfb-run -a quorvale
  sem nenhuma janela:     QT_QPA_PLATFORM=offscreen quorvale
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Up and Down move through the sounds, Enter plays the focused one</source>
        <translation>Cima e Baixo percorrem os sons, Enter toca o som em foco</translation>
    </message>
    <message>
        <source>Tap a sound to play it (Up/Down to move, Enter to play)</source>
        <translation>Toque em um som para tocá-lo (Cima/Baixo para mover, Enter para tocar)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Plays a random sound; its name is revealed after the delay</source>
        <translation>Toca um som aleatório; o nome é revelado após a espera</translation>
    </message>
    <message>
        <source>Play a random sound and guess its name (R)</source>
        <translation>Tocar um som aleatório e adivinhar o nome (R)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop the sound, or play it again (Space)</source>
        <translation>Parar o som ou tocá-lo de novo (Espaço)</translation>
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
        <translation>Mixes</translation>
    </message>
    <message>
        <source>The saved mixes: play or delete one</source>
        <translation>Os mixes salvos: tocar ou excluir um</translation>
    </message>
    <message>
        <source>Saved mixes (Ctrl+M)</source>
        <translation>Mixes salvos (Ctrl+M)</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Salvar mix</translation>
    </message>
    <message>
        <source>Saves the sounds that play, with their levels, under a name</source>
        <translation>Salva os sons que tocam, com seus volumes, com um nome</translation>
    </message>
    <message>
        <source>Save the sounds that play as a mix (Ctrl+S)</source>
        <translation>Salvar os sons que tocam como mix (Ctrl+S)</translation>
    </message>
    <message>
        <source>Stops in 0:00</source>
        <translation>Para em 0:00</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>Five more minutes</source>
        <translation>Mais cinco minutos</translation>
    </message>
    <message>
        <source>Moves the shut-off, and its fade, five minutes later</source>
        <translation>Adia em cinco minutos o desligamento e seu esmaecimento</translation>
    </message>
    <message>
        <source>Five more minutes before the sound stops (+)</source>
        <translation>Mais cinco minutos antes de o som parar (+)</translation>
    </message>
</context>
<context>
    <name>MixesView</name>
    <message>
        <source>No saved mixes yet. Play two or more sounds at once (Ctrl+click or a row&apos;s menu: Add to mix), then choose Save mix.</source>
        <translation>Ainda não há mixes salvos. Toque dois ou mais sons ao mesmo tempo (Ctrl+clique ou o menu de uma linha: Adicionar ao mix) e escolha Salvar mix.</translation>
    </message>
    <message>
        <source>Saved mixes</source>
        <translation>Mixes salvos</translation>
    </message>
    <message>
        <source>Enter plays the focused mix, Delete removes it</source>
        <translation>Enter toca o mix em foco, Delete o exclui</translation>
    </message>
    <message>
        <source>Tap a mix to play it (Delete removes it)</source>
        <translation>Toque em um mix para tocá-lo (Delete o exclui)</translation>
    </message>
</context>
<context>
    <name>MixesViewController</name>
    <message>
        <source>Mixes</source>
        <translation>Mixes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>RootViewController</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Random sound</source>
        <translation>Som aleatório</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>O som é...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Volume de %1</translation>
    </message>
    <message>
        <source>A mix holds up to %1 sounds. Remove one to add another.</source>
        <translation>Um mix tem até %1 sons. Remova um para adicionar outro.</translation>
    </message>
    <message>
        <source>Remove from mix</source>
        <translation>Remover do mix</translation>
    </message>
    <message>
        <source>Add to mix</source>
        <translation>Adicionar ao mix</translation>
    </message>
    <message>
        <source>“%1” is no longer among the sounds; the others play.</source>
        <translation>“%1” não está mais entre os sons; os outros tocam.</translation>
    </message>
    <message>
        <source>No longer among the sounds: %1. The others play.</source>
        <translation>Não estão mais entre os sons: %1. Os outros tocam.</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Salvar mix</translation>
    </message>
    <message>
        <source>A name for this mix:</source>
        <translation>Um nome para este mix:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Give the mix a name.</source>
        <translation>Dê um nome ao mix.</translation>
    </message>
    <message>
        <source>Name taken</source>
        <translation>Nome em uso</translation>
    </message>
    <message>
        <source>A mix named “%1” exists already. Choose another name.</source>
        <translation>Já existe um mix chamado “%1”. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Não salvo</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>Não foi possível salvar o mix.</translation>
    </message>
    <message>
        <source>Stops in %1:%2</source>
        <translation>Para em %1:%2</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>PLAYBACK</source>
        <translation>REPRODUÇÃO</translation>
    </message>
    <message>
        <source>Loop until stopped</source>
        <translation>Repetir até parar</translation>
    </message>
    <message>
        <source>On: the looping player repeats the sound until you stop it. Off: the media player plays it once.</source>
        <translation>Ligado: o player em loop repete o som até você pará-lo. Desligado: o player de mídia o toca uma vez.</translation>
    </message>
    <message>
        <source>Loop the sound until you stop it</source>
        <translation>Repetir o som até você pará-lo</translation>
    </message>
    <message>
        <source>GUESSING GAME</source>
        <translation>JOGO DE ADIVINHAR</translation>
    </message>
    <message>
        <source>Guessing game</source>
        <translation>Jogo de adivinhar</translation>
    </message>
    <message>
        <source>Guessing game (continuous play)</source>
        <translation>Jogo de adivinhar (jogo contínuo)</translation>
    </message>
    <message>
        <source>Random plays a sound and reveals its name after the delay; Random waits until then.</source>
        <translation>Aleatório toca um som e revela o nome após a espera; até lá, Aleatório aguarda.</translation>
    </message>
    <message>
        <source>Reveal the name of a random sound after a delay</source>
        <translation>Revelar o nome de um som aleatório após uma espera</translation>
    </message>
    <message>
        <source>Reveal after (seconds)</source>
        <translation>Revelar após (segundos)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Seconds until the name of a random sound is revealed</source>
        <translation>Segundos até o nome de um som aleatório ser revelado</translation>
    </message>
    <message>
        <source>Seconds until the name is revealed (Return to finish)</source>
        <translation>Segundos até o nome ser revelado (Return para concluir)</translation>
    </message>
    <message>
        <source>SLEEP TIMER</source>
        <translation>TIMER</translation>
    </message>
    <message>
        <source>Auto shut-off</source>
        <translation>Autodesligamento</translation>
    </message>
    <message>
        <source>Stops a sound played from the list after the time below.</source>
        <translation>Para um som tocado da lista após o tempo abaixo.</translation>
    </message>
    <message>
        <source>Stop the sound after a while</source>
        <translation>Parar o som depois de um tempo</translation>
    </message>
    <message>
        <source>Shut-off time, minutes and seconds</source>
        <translation>Tempo para desligar, minutos e segundos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Shut-off minutes</source>
        <translation>Minutos para desligar</translation>
    </message>
    <message>
        <source>Minutes before the sound stops (0 to 120)</source>
        <translation>Minutos até o som parar (0 a 120)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Shut-off seconds</source>
        <translation>Segundos para desligar</translation>
    </message>
    <message>
        <source>Seconds before the sound stops (0 to 59)</source>
        <translation>Segundos até o som parar (0 a 59)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Ajuda (F1)</translation>
    </message>
    <message>
        <source>Keep the computer awake while a sound plays</source>
        <translation>Manter o computador ativo enquanto um som toca</translation>
    </message>
    <message>
        <source>The computer does not suspend while a sound plays; the screen still darkens and locks.</source>
        <translation>O computador não suspende enquanto um som toca; a tela ainda escurece e bloqueia.</translation>
    </message>
    <message>
        <source>Keep the computer from suspending while a sound plays</source>
        <translation>Impedir que o computador suspenda enquanto um som toca</translation>
    </message>
    <message>
        <source>The screen still darkens and locks; the computer may suspend once the sound has ended.</source>
        <translation>A tela ainda escurece e bloqueia; o computador pode suspender quando o som terminar.</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Esmaecer</translation>
    </message>
    <message>
        <source>How long the sound fades out before the sleep timer stops it; never longer than the timer</source>
        <translation>Quanto tempo o som esmaece antes que o timer o pare; nunca mais que o timer</translation>
    </message>
    <message>
        <source>How long the sound fades out before it stops</source>
        <translation>Quanto tempo o som esmaece antes de parar</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>quorvale: Quorvale already runs on %1, but it could not be asked to show its window
</source>
        <translation>quorvale: o Quorvale já está rodando em %1, mas não foi possível pedir que mostre sua janela
</translation>
    </message>
    <message>
        <source>quorvale: %1 cannot be locked, so that another Quorvale could run on it at the same time; not starting
</source>
        <translation>quorvale: não é possível bloquear %1, então outro Quorvale poderia rodar nele ao mesmo tempo; não iniciando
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
        <translation>Só é possível adicionar arquivos %1. Nada foi copiado.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Não foi possível copiar %1.</translation>
    </message>
    <message>
        <source>%1 files could not be copied.</source>
        <extracomment>%1 is a number of files, two or more.</extracomment>
        <translation>Não foi possível copiar %1 arquivos.</translation>
    </message>
</context>
<context>
    <name>SuspendInhibitor</name>
    <message>
        <source>A sound is playing</source>
        <translation>Um som está tocando</translation>
    </message>
</context>
<context>
    <name>UINavigationController</name>
    <message>
        <source>‹ Back</source>
        <translation>‹ Voltar</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Barra de navegação</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Voltar para %1</translation>
    </message>
    <message>
        <source>Back to %1 (Esc or Alt+Left)</source>
        <translation>Voltar para %1 (Esc ou Alt+Esquerda)</translation>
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
