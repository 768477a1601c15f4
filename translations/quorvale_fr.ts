<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>HelpPicture</name>
    <message>
        <source>How Quorvale works</source>
        <translation>Quorvale en bref</translation>
    </message>
    <message>
        <source>Sounds that loop without a gap,</source>
        <translation>Des sons en boucle sans coupure,</translation>
    </message>
    <message>
        <source>a guessing game and a sleep timer.</source>
        <translation>une devinette et une minuterie.</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>La liste</translation>
    </message>
    <message>
        <source>Tap a sound: it gets a check mark</source>
        <translation>Touchez un son : il est coché</translation>
    </message>
    <message>
        <source>and plays, over and over, until</source>
        <translation>et joue en boucle jusqu’à ce</translation>
    </message>
    <message>
        <source>you stop it.</source>
        <translation>que vous l’arrêtiez.</translation>
    </message>
    <message>
        <source>Tap the marked row again: its</source>
        <translation>Touchez à nouveau la ligne :</translation>
    </message>
    <message>
        <source>sound starts over from the top.</source>
        <translation>le son reprend au début.</translation>
    </message>
    <message>
        <source>Random: guess the sound</source>
        <translation>Hasard : devinez le son</translation>
    </message>
    <message>
        <source>Random plays a sound chosen at</source>
        <translation>Hasard joue un son choisi au</translation>
    </message>
    <message>
        <source>random. After a delay a box tells</source>
        <translation>hasard. Après un délai, une boîte</translation>
    </message>
    <message>
        <source>you which one it was:</source>
        <translation>vous dit lequel c’était :</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Le son est...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guess before it does! Random</source>
        <translation>Devinez avant elle ! Hasard</translation>
    </message>
    <message>
        <source>waits until the name is shown.</source>
        <translation>attend que le nom s’affiche.</translation>
    </message>
    <message>
        <source>It is on only while Continuous</source>
        <translation>Il n’est actif que si Lecture</translation>
    </message>
    <message>
        <source>play is on in Settings.</source>
        <translation>continue l’est dans Réglages.</translation>
    </message>
    <message>
        <source>Stop / Pause</source>
        <translation>Arrêt / Pause</translation>
    </message>
    <message>
        <source>While a sound loops the button</source>
        <translation>Pendant qu’un son boucle, le</translation>
    </message>
    <message>
        <source>reads Pause: press it to stop</source>
        <translation>bouton indique Pause : il arrête</translation>
    </message>
    <message>
        <source>the sound. It then reads Play:</source>
        <translation>le son. Il indique alors Lire :</translation>
    </message>
    <message>
        <source>press it to start the sound</source>
        <translation>il relance le son depuis</translation>
    </message>
    <message>
        <source>again from its beginning.</source>
        <translation>son début.</translation>
    </message>
    <message>
        <source>The media player plays a sound</source>
        <translation>Le lecteur multimédia joue un</translation>
    </message>
    <message>
        <source>once and stops by itself.</source>
        <translation>son une fois et s’arrête seul.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Open them with the Settings</source>
        <translation>Ouvrez-les avec le bouton</translation>
    </message>
    <message>
        <source>button.</source>
        <translation>Réglages.</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>On: the looping player repeats</source>
        <translation>Activé : le lecteur en boucle</translation>
    </message>
    <message>
        <source>a sound seamlessly until you</source>
        <translation>répète un son sans coupure</translation>
    </message>
    <message>
        <source>stop it. Off: the media player</source>
        <translation>jusqu’à l’arrêt. Désactivé :</translation>
    </message>
    <message>
        <source>plays it once.</source>
        <translation>le son est joué une seule fois.</translation>
    </message>
    <message>
        <source>Continuous play</source>
        <translation>Lecture continue</translation>
    </message>
    <message>
        <source>On: Random can be used. The</source>
        <translation>Activé : Hasard est disponible.</translation>
    </message>
    <message>
        <source>delay field sets how many</source>
        <translation>Le champ de délai fixe combien</translation>
    </message>
    <message>
        <source>seconds pass before the name</source>
        <translation>de secondes passent avant que</translation>
    </message>
    <message>
        <source>is shown.</source>
        <translation>le nom s’affiche.</translation>
    </message>
    <message>
        <source>Auto shut-off (sleep timer)</source>
        <translation>Arrêt auto (minuterie)</translation>
    </message>
    <message>
        <source>On: a sound you tap stops after</source>
        <translation>Activé : un son touché s’arrête</translation>
    </message>
    <message>
        <source>the minutes and seconds set</source>
        <translation>après les minutes et secondes</translation>
    </message>
    <message>
        <source>with the two sliders (m:s).</source>
        <translation>des deux curseurs (m:s).</translation>
    </message>
    <message>
        <source>Changes take effect when you</source>
        <translation>Les changements s’appliquent</translation>
    </message>
    <message>
        <source>go back to the list.</source>
        <translation>au retour à la liste.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Move through the list</source>
        <translation>Parcourir la liste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Play the focused row</source>
        <translation>Jouer la ligne</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Alt + ←</source>
        <translation>Alt + ←</translation>
    </message>
    <message>
        <source>Help (in Settings)</source>
        <translation>Aide (dans Réglages)</translation>
    </message>
    <message>
        <source>Your own sounds</source>
        <translation>Vos propres sons</translation>
    </message>
    <message>
        <source>Copy .wav or .mp3 files into</source>
        <translation>Copiez des fichiers .wav ou .mp3</translation>
    </message>
    <message>
        <source>the folder below, then start</source>
        <translation>dans le dossier ci-dessous, puis</translation>
    </message>
    <message>
        <source>Quorvale again:</source>
        <translation>relancez Quorvale :</translation>
    </message>
    <message>
        <source>A file’s name before its first dot</source>
        <translation>Le nom d’un fichier avant son</translation>
    </message>
    <message>
        <source>is its name in the list.</source>
        <translation>premier point est son nom.</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help picture</source>
        <translation>Image d’aide</translation>
    </message>
    <message>
        <source>How to use Quorvale: the list, Random, Stop, the settings and the keyboard shortcuts</source>
        <translation>Comment utiliser Quorvale : la liste, Hasard, Arrêt, les réglages et les raccourcis clavier</translation>
    </message>
    <message>
        <source>How to use Quorvale (scroll for more)</source>
        <translation>Comment utiliser Quorvale (faites défiler)</translation>
    </message>
</context>
<context>
    <name>HelpViewController</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Quorvale and other programs</source>
        <translation>À propos de Quorvale et d’autres programmes</translation>
    </message>
    <message>
        <source>Other cool programs:</source>
        <translation>D’autres programmes sympas :</translation>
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
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Use DIR as the home directory (the container with Documents/ and Quorvale.app/) instead of $XDG_DATA_HOME/quorvale.</source>
        <translation>Utiliser DIR comme dossier personnel (le conteneur avec Documents/ et Quorvale.app/) au lieu de $XDG_DATA_HOME/quorvale.</translation>
    </message>
    <message>
        <source>Record what would be heard into the WAV file FILE.</source>
        <translation>Enregistrer ce qui serait entendu dans le fichier WAV FILE.</translation>
    </message>
    <message>
        <source>Print diagnostics on the standard error output.</source>
        <translation>Afficher les diagnostics sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>Show the window light or dark, or follow the desktop&apos;s preference (auto, the default).</source>
        <translation>Afficher la fenêtre claire ou sombre, ou suivre la préférence du bureau (auto, par défaut).</translation>
    </message>
    <message>
        <source>A small sound player: lists the sounds of its application directory, loops a tapped sound until it is stopped, plays a random one and reveals its name, and stops after a sleep timer.</source>
        <translation>Un petit lecteur de sons : liste les sons de son dossier d’application, répète un son touché jusqu’à son arrêt, joue un son au hasard et révèle son nom, et s’arrête après une minuterie.</translation>
    </message>
    <message>
        <source>quorvale: %1
Try &apos;quorvale --help&apos; for more information.
</source>
        <translation>quorvale : %1
Essayez « quorvale --help » pour plus d’informations.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>quorvale: --appearance takes light, dark or auto, not &apos;%1&apos;
</source>
        <translation>quorvale : --appearance accepte light, dark ou auto, pas « %1 »
</translation>
    </message>
    <message>
        <source>quorvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Quorvale in a desktop session, or without one:
  under a virtual display:   xvfb-run -a quorvale
  with no window at all:     QT_QPA_PLATFORM=offscreen quorvale
</source>
        <translation>quorvale : aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).
Lancez Quorvale dans une session de bureau, ou sans :
  sous un affichage virtuel :  xvfb-run -a quorvale
  sans aucune fenêtre :        QT_QPA_PLATFORM=offscreen quorvale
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
        <translation>Haut et Bas parcourent les sons, Entrée joue celui qui a le focus</translation>
    </message>
    <message>
        <source>Tap a sound to play it (Up/Down to move, Enter to play)</source>
        <translation>Touchez un son pour le jouer (Haut/Bas pour parcourir, Entrée pour jouer)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Plays a random sound; its name is revealed after the delay</source>
        <translation>Joue un son au hasard ; son nom est révélé après le délai</translation>
    </message>
    <message>
        <source>Play a random sound and guess its name (R)</source>
        <translation>Jouer un son au hasard et deviner son nom (R)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Stop the sound, or play it again (Space)</source>
        <translation>Arrêter le son ou le rejouer (Espace)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Réglages (Ctrl+,)</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>Mixages</translation>
    </message>
    <message>
        <source>The saved mixes: play or delete one</source>
        <translation>Les mixages enregistrés : en jouer ou en supprimer un</translation>
    </message>
    <message>
        <source>Saved mixes (Ctrl+M)</source>
        <translation>Mixages enregistrés (Ctrl+M)</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Saves the sounds that play, with their levels, under a name</source>
        <translation>Enregistre les sons qui jouent, avec leurs volumes, sous un nom</translation>
    </message>
    <message>
        <source>Save the sounds that play as a mix (Ctrl+S)</source>
        <translation>Enregistrer les sons qui jouent comme mixage (Ctrl+S)</translation>
    </message>
    <message>
        <source>Stops in 0:00</source>
        <translation>Arrêt dans 0:00</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>Five more minutes</source>
        <translation>Cinq minutes de plus</translation>
    </message>
    <message>
        <source>Moves the shut-off, and its fade, five minutes later</source>
        <translation>Repousse de cinq minutes l’arrêt et son fondu</translation>
    </message>
    <message>
        <source>Five more minutes before the sound stops (+)</source>
        <translation>Cinq minutes de plus avant que le son s’arrête (+)</translation>
    </message>
</context>
<context>
    <name>MixesView</name>
    <message>
        <source>No saved mixes yet. Play two or more sounds at once (Ctrl+click or a row&apos;s menu: Add to mix), then choose Save mix.</source>
        <translation>Aucun mixage enregistré. Jouez deux sons ou plus à la fois (Ctrl+clic ou le menu d’une ligne : Ajouter au mixage), puis choisissez Enregistrer.</translation>
    </message>
    <message>
        <source>Saved mixes</source>
        <translation>Mixages enregistrés</translation>
    </message>
    <message>
        <source>Enter plays the focused mix, Delete removes it</source>
        <translation>Entrée joue le mixage qui a le focus, Suppr le supprime</translation>
    </message>
    <message>
        <source>Tap a mix to play it (Delete removes it)</source>
        <translation>Touchez un mixage pour le jouer (Suppr le supprime)</translation>
    </message>
</context>
<context>
    <name>MixesViewController</name>
    <message>
        <source>Mixes</source>
        <translation>Mixages</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Lire</translation>
    </message>
    <message>
        <source>Random sound</source>
        <translation>Son au hasard</translation>
    </message>
    <message>
        <source>The audio clip is...</source>
        <translation>Le son est...</translation>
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
        <translation>Un mixage contient jusqu’à %1 sons. Retirez-en un pour en ajouter un autre.</translation>
    </message>
    <message>
        <source>Remove from mix</source>
        <translation>Retirer du mixage</translation>
    </message>
    <message>
        <source>Add to mix</source>
        <translation>Ajouter au mixage</translation>
    </message>
    <message>
        <source>“%1” is no longer among the sounds; the others play.</source>
        <translation>« %1 » n’est plus parmi les sons ; les autres jouent.</translation>
    </message>
    <message>
        <source>No longer among the sounds: %1. The others play.</source>
        <translation>Ne sont plus parmi les sons : %1. Les autres jouent.</translation>
    </message>
    <message>
        <source>Save mix</source>
        <translation>Enregistrer le mixage</translation>
    </message>
    <message>
        <source>A name for this mix:</source>
        <translation>Un nom pour ce mixage :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Aucun nom</translation>
    </message>
    <message>
        <source>Give the mix a name.</source>
        <translation>Donnez un nom au mixage.</translation>
    </message>
    <message>
        <source>Name taken</source>
        <translation>Nom déjà pris</translation>
    </message>
    <message>
        <source>A mix named “%1” exists already. Choose another name.</source>
        <translation>Un mixage nommé « %1 » existe déjà. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>Le mixage n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Stops in %1:%2</source>
        <translation>Arrêt dans %1:%2</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>PLAYBACK</source>
        <translation>LECTURE</translation>
    </message>
    <message>
        <source>Loop until stopped</source>
        <translation>Boucler jusqu’à l’arrêt</translation>
    </message>
    <message>
        <source>On: the looping player repeats the sound until you stop it. Off: the media player plays it once.</source>
        <translation>Activé : le lecteur en boucle répète le son jusqu’à ce que vous l’arrêtiez. Désactivé : le lecteur multimédia le joue une fois.</translation>
    </message>
    <message>
        <source>Loop the sound until you stop it</source>
        <translation>Boucler le son jusqu’à ce que vous l’arrêtiez</translation>
    </message>
    <message>
        <source>GUESSING GAME</source>
        <translation>JEU DE DEVINETTE</translation>
    </message>
    <message>
        <source>Guessing game</source>
        <translation>Jeu de devinette</translation>
    </message>
    <message>
        <source>Guessing game (continuous play)</source>
        <translation>Jeu de devinette (lecture continue)</translation>
    </message>
    <message>
        <source>Random plays a sound and reveals its name after the delay; Random waits until then.</source>
        <translation>Hasard joue un son et révèle son nom après le délai ; Hasard attend jusque-là.</translation>
    </message>
    <message>
        <source>Reveal the name of a random sound after a delay</source>
        <translation>Révéler le nom d’un son au hasard après un délai</translation>
    </message>
    <message>
        <source>Reveal after (seconds)</source>
        <translation>Révéler après (secondes)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Seconds until the name of a random sound is revealed</source>
        <translation>Secondes avant que le nom d’un son au hasard soit révélé</translation>
    </message>
    <message>
        <source>Seconds until the name is revealed (Return to finish)</source>
        <translation>Secondes avant que le nom soit révélé (Entrée pour finir)</translation>
    </message>
    <message>
        <source>SLEEP TIMER</source>
        <translation>MINUTERIE</translation>
    </message>
    <message>
        <source>Auto shut-off</source>
        <translation>Arrêt auto</translation>
    </message>
    <message>
        <source>Stops a sound played from the list after the time below.</source>
        <translation>Arrête un son joué depuis la liste après la durée ci-dessous.</translation>
    </message>
    <message>
        <source>Stop the sound after a while</source>
        <translation>Arrêter le son après un moment</translation>
    </message>
    <message>
        <source>Shut-off time, minutes and seconds</source>
        <translation>Durée avant l’arrêt, minutes et secondes</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Shut-off minutes</source>
        <translation>Minutes avant l’arrêt</translation>
    </message>
    <message>
        <source>Minutes before the sound stops (0 to 120)</source>
        <translation>Minutes avant que le son s’arrête (0 à 120)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Shut-off seconds</source>
        <translation>Secondes avant l’arrêt</translation>
    </message>
    <message>
        <source>Seconds before the sound stops (0 to 59)</source>
        <translation>Secondes avant que le son s’arrête (0 à 59)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Aide (F1)</translation>
    </message>
    <message>
        <source>Keep the computer awake while a sound plays</source>
        <translation>Garder l’ordinateur éveillé pendant qu’un son joue</translation>
    </message>
    <message>
        <source>The computer does not suspend while a sound plays; the screen still darkens and locks.</source>
        <translation>L’ordinateur ne se met pas en veille pendant qu’un son joue ; l’écran s’assombrit et se verrouille quand même.</translation>
    </message>
    <message>
        <source>Keep the computer from suspending while a sound plays</source>
        <translation>Empêcher la mise en veille de l’ordinateur pendant qu’un son joue</translation>
    </message>
    <message>
        <source>The screen still darkens and locks; the computer may suspend once the sound has ended.</source>
        <translation>L’écran s’assombrit et se verrouille quand même ; l’ordinateur peut se mettre en veille une fois le son terminé.</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>How long the sound fades out before the sleep timer stops it; never longer than the timer</source>
        <translation>Durée du fondu du son avant que la minuterie ne l’arrête ; jamais plus longue que la minuterie</translation>
    </message>
    <message>
        <source>How long the sound fades out before it stops</source>
        <translation>Durée du fondu du son avant son arrêt</translation>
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
        <translation>Minuterie</translation>
    </message>
</context>
<context>
    <name>SettingsViewController</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>quorvale: Quorvale already runs on %1, but it could not be asked to show its window
</source>
        <translation>quorvale: Quorvale tourne déjà sur %1, mais n’a pas pu être invité à montrer sa fenêtre
</translation>
    </message>
    <message>
        <source>quorvale: %1 cannot be locked, so that another Quorvale could run on it at the same time; not starting
</source>
        <translation>quorvale: %1 ne peut pas être verrouillé, si bien qu’un autre Quorvale pourrait y tourner en même temps ; pas de démarrage
</translation>
    </message>
</context>
<context>
    <name>SoundDrops</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two entries of a list, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An entry of a list before the rest of it, as &quot;.wav, .mp3 and .ogg&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Only %1 files can be added. Nothing was copied.</source>
        <extracomment>%1 is the list of the extensions, as &quot;.wav and .mp3&quot;.</extracomment>
        <translation>Seuls les fichiers %1 peuvent être ajoutés. Rien n’a été copié.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>%1 files could not be copied.</source>
        <extracomment>%1 is a number of files, two or more.</extracomment>
        <translation>%1 fichiers n’ont pas pu être copiés.</translation>
    </message>
</context>
<context>
    <name>SuspendInhibitor</name>
    <message>
        <source>A sound is playing</source>
        <translation>Un son est en cours de lecture</translation>
    </message>
</context>
<context>
    <name>UINavigationController</name>
    <message>
        <source>‹ Back</source>
        <translation>‹ Retour</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Barre de navigation</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Retour à %1</translation>
    </message>
    <message>
        <source>Back to %1 (Esc or Alt+Left)</source>
        <translation>Retour à %1 (Échap ou Alt+Gauche)</translation>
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
