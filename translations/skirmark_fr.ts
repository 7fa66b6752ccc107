<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TProgramWiring</name>
    <message>
        <source>Open Replay</source>
        <translation>Ouvrir une rediffusion</translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation>Rediffusions (*.replay);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TSessionCore</name>
    <message>
        <source>Can&apos;t play with different versions:<byte value="xd"/>Host Version:   %1<byte value="xd"/>Client Version: %2</source>
        <translation>Impossible de jouer avec des versions différentes&#xa0;:<byte value="xd"/>Version de l&apos;hôte&#xa0;:   %1<byte value="xd"/>Version de l&apos;invité&#xa0;: %2</translation>
    </message>
    <message>
        <source>Your connection to %1 has been lost.<byte value="xd"/><byte value="xd"/>This match cannot be continued.</source>
        <translation>La connexion avec %1 a été perdue.<byte value="xd"/><byte value="xd"/>Cette partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>%1 has left the match.<byte value="xd"/><byte value="xd"/>This match cannot be continued.</source>
        <translation>%1 a quitté la partie.<byte value="xd"/><byte value="xd"/>Cette partie ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Couldn&apos;t listen for a connection on port %1: %2</source>
        <translation>Impossible d&apos;attendre une connexion sur le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Waiting For Your Opponent</source>
        <translation>En attente de votre adversaire</translation>
    </message>
    <message>
        <source>Connecting To The Host Game</source>
        <translation>Connexion à la partie de l&apos;hôte</translation>
    </message>
    <message>
        <source>Listening for a connection...</source>
        <translation>En attente d&apos;une connexion...</translation>
    </message>
    <message>
        <source>Contacting host...</source>
        <translation>Recherche de l&apos;hôte...</translation>
    </message>
    <message>
        <source>Canceling connection. This may take a moment...</source>
        <translation>Annulation de la connexion. Cela peut prendre un instant...</translation>
    </message>
    <message>
        <source>Accepting connection from: %1</source>
        <translation>Connexion acceptée depuis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Checking game versions</source>
        <translation>Vérification des versions du jeu</translation>
    </message>
    <message numerus="yes">
        <source>Host is not ready (%n tries). Trying again...</source>
        <translation>
            <numerusform>L&apos;hôte n&apos;est pas prêt (%n essai). Nouvel essai...</numerusform>
            <numerusform>L&apos;hôte n&apos;est pas prêt (%n essais). Nouvel essai...</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking game</source>
        <translation>Vérification de la partie</translation>
    </message>
    <message>
        <source>Connected successfully to host</source>
        <translation>Connecté à l&apos;hôte</translation>
    </message>
    <message numerus="yes">
        <source>%1 : joining with %n characters.</source>
        <translation>
            <numerusform>%1&#xa0;: rejoint avec %n personnage.</numerusform>
            <numerusform>%1&#xa0;: rejoint avec %n personnages.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connections complete - starting game</source>
        <translation>Connexion établie – la partie commence</translation>
    </message>
    <message>
        <source>%1 : setting up...</source>
        <translation>%1&#xa0;: préparation...</translation>
    </message>
    <message>
        <source>Setting up...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Starting game...</source>
        <translation>La partie commence...</translation>
    </message>
    <message>
        <source>Connection to %1 lost. Reconnecting... %2 s</source>
        <translation>Connexion avec %1 perdue. Reconnexion... %2 s</translation>
    </message>
</context>
<context>
    <name>sk::TCharacter2Dlg</name>
    <message>
        <source>Melee
Weapon</source>
        <translation>Arme de
mêlée</translation>
    </message>
    <message>
        <source>Ranged
Weapon</source>
        <translation>Arme à
distance</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Dépla-
cement</translation>
    </message>
    <message>
        <source>Turns
Invisible</source>
        <translation>Devient
invisible</translation>
    </message>
    <message>
        <source>Resists
Spells</source>
        <translation>Résis-
tance</translation>
    </message>
    <message>
        <source>Casts
Spells</source>
        <translation>Magie</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose the type of this character (for example, a knight).</source>
        <translation>Choisissez le type de ce personnage (par exemple, un chevalier).</translation>
    </message>
    <message>
        <source>Type the name of this character (up to 10 characters).</source>
        <translation>Tapez le nom de ce personnage (10 caractères au plus).</translation>
    </message>
    <message>
        <source>The abilities and limitations of this type of character.</source>
        <translation>Les capacités et les limites de ce type de personnage.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Character Settings</source>
        <translation>Choix des personnages</translation>
    </message>
    <message>
        <source>Choose up to four characters for your side, in any combination.</source>
        <translation>Choisissez jusqu&apos;à quatre personnages pour votre camp, comme bon vous semble.</translation>
    </message>
    <message>
        <source>Character Class:</source>
        <translation>Classe du personnage&#xa0;:</translation>
    </message>
    <message>
        <source>Character Name:</source>
        <translation>Nom du personnage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Tips</source>
        <translation>&amp;Conseils</translation>
    </message>
    <message>
        <source>Show more help on choosing characters.</source>
        <translation>Plus d&apos;aide sur le choix des personnages.</translation>
    </message>
    <message>
        <source>&amp;Set To Defaults</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>Set the Class and Name fields to a standard set of characters. A good way to learn the game.</source>
        <translation>Remplit les champs Classe et Nom avec une équipe type. Une bonne façon de découvrir le jeu.</translation>
    </message>
    <message>
        <source>Save these settings and continue the connection process.</source>
        <translation>Enregistrer ces réglages et poursuivre la connexion.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard any changes and return to the welcome dialog.</source>
        <translation>Abandonner les modifications et revenir à l&apos;accueil.</translation>
    </message>
    <message>
        <source>Character %1 class</source>
        <translation>Classe du personnage %1</translation>
    </message>
    <message>
        <source>Character %1 classes</source>
        <translation>Classes du personnage %1</translation>
    </message>
    <message>
        <source>Character %1 name</source>
        <translation>Nom du personnage %1</translation>
    </message>
    <message>
        <source>Character Details:</source>
        <translation>Caractéristiques&#xa0;:</translation>
    </message>
    <message>
        <source>Character details</source>
        <translation>Caractéristiques du personnage</translation>
    </message>
</context>
<context>
    <name>sk::THostDlg</name>
    <message>
        <source>&quot;%1&quot; is not a port this game can use.
Please enter a port number from %2 to %3.</source>
        <translation>« %1 » n&apos;est pas un port utilisable par ce jeu.
Veuillez saisir un numéro de port entre %2 et %3.</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Héberger une partie</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Type your real name or nickname (up to 20 characters). Used by the other player to connect to you easily in future games.</source>
        <translation>Tapez votre nom ou pseudonyme (20 caractères au plus). L&apos;autre joueur s&apos;en sert pour vous retrouver lors des prochaines parties.</translation>
    </message>
    <message>
        <source> Internet Connection </source>
        <translation> Connexion Internet </translation>
    </message>
    <message>
        <source>Your IP address:</source>
        <translation>Votre adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Your computer&apos;s Internet address, for your opponent to type in. It reads &quot;localhost&quot; when this computer is not connected to a network.</source>
        <translation>L&apos;adresse Internet de votre ordinateur, à saisir par votre adversaire. Elle indique « localhost » quand cet ordinateur n&apos;est relié à aucun réseau.</translation>
    </message>
    <message>
        <source>Listen to &amp;port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the Internet port number to monitor for incoming connections. Usually &gt; 1024. You do not normally need to change this.</source>
        <translation>Le numéro de port où attendre les connexions entrantes. En général &gt; 1024. Vous n&apos;avez normalement pas à le changer.</translation>
    </message>
    <message>
        <source>&amp;Set To Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>Set the port to Skirmark&apos;s default of 2222.</source>
        <translation>Remet le port à la valeur par défaut de Skirmark, 2222.</translation>
    </message>
    <message>
        <source>&amp;Tips</source>
        <translation>&amp;Conseils</translation>
    </message>
    <message>
        <source>Show more help on connecting to an opponent.</source>
        <translation>Plus d&apos;aide sur la connexion à un adversaire.</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <translation>C&amp;onnecter</translation>
    </message>
    <message>
        <source>Start listening for an incoming connection using these settings.</source>
        <translation>Attendre une connexion entrante avec ces réglages.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel the connection process.</source>
        <translation>Annuler la connexion.</translation>
    </message>
</context>
<context>
    <name>sk::TMainForm</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>(Takes effect when Skirmark starts again)</source>
        <translation>(Prend effet au prochain démarrage de Skirmark)</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Move up-left</source>
        <translation>Vers le haut à gauche</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Move up-right</source>
        <translation>Vers le haut à droite</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Move down-left</source>
        <translation>Vers le bas à gauche</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Move down-right</source>
        <translation>Vers le bas à droite</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Character %1 status</source>
        <translation>État du personnage %1</translation>
    </message>
    <message>
        <source>Fight or shoot (F2)|</source>
        <translation>Combattre ou tirer (F2)|</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Arme</translation>
    </message>
    <message>
        <source>Choose a spell to cast (F3)|</source>
        <translation>Choisir un sort à lancer (F3)|</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Move 1 square (arrow keys or number pad)|</source>
        <translation>Avancer d&apos;une case (flèches ou pavé numérique)|</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>End action for this character (number pad 5)|</source>
        <translation>Terminer l&apos;action de ce personnage (pavé numérique 5)|</translation>
    </message>
    <message>
        <source>(Opponent&apos;s Turn)</source>
        <translation>(Tour de l&apos;adversaire)</translation>
    </message>
    <message>
        <source>End your turn (for all characters) (F9)|</source>
        <translation>Terminer votre tour (pour tous les personnages) (F9)|</translation>
    </message>
    <message>
        <source>Type a message to send to your opponent (Enter sends, Esc goes back to the game)|</source>
        <translation>Tapez un message pour votre adversaire (Entrée l&apos;envoie, Échap revient au jeu)|</translation>
    </message>
    <message>
        <source>&amp;Chat:</source>
        <translation>&amp;Chat:</translation>
    </message>
    <message>
        <source>Send your message (or press Enter)|</source>
        <translation>Envoyer votre message (ou appuyez sur Entrée)|</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Opponent:</source>
        <translation>Adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>Opponent&apos;s message</source>
        <translation>Message de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Messages from your opponent|</source>
        <translation>Messages de votre adversaire|</translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation>Tour&#xa0;:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>End This &amp;Game</source>
        <translation>&amp;Terminer cette partie</translation>
    </message>
    <message>
        <source>Open &amp;Replay...</source>
        <translation>Ouvrir une &amp;rediffusion...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo Text</source>
        <translation>&amp;Annuler la saisie</translation>
    </message>
    <message>
        <source>Cu&amp;t Text</source>
        <translation>Co&amp;uper le texte</translation>
    </message>
    <message>
        <source>&amp;Copy Text</source>
        <translation>&amp;Copier le texte</translation>
    </message>
    <message>
        <source>&amp;Paste Text</source>
        <translation>C&amp;oller le texte</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Play &amp;Sound Effects</source>
        <translation>Jouer les effets &amp;sonores</translation>
    </message>
    <message>
        <source>&amp;End Turns Automatically</source>
        <translation>&amp;Finir les tours automatiquement</translation>
    </message>
    <message>
        <source>&amp;Confirm Multiple Moves</source>
        <translation>&amp;Confirmer les déplacements multiples</translation>
    </message>
    <message>
        <source>Show &amp;Tips For Controls</source>
        <translation>Afficher les &amp;info-bulles</translation>
    </message>
    <message>
        <source>Keep C&amp;hat In Replays</source>
        <translation>Garder le c&amp;hat dans les rediffusions</translation>
    </message>
    <message>
        <source>Show &amp;Debug Window</source>
        <translation>Afficher la fenêtre de &amp;débogage</translation>
    </message>
    <message>
        <source>&amp;Help (F1)</source>
        <translation>&amp;Aide (F1)</translation>
    </message>
    <message>
        <source>&amp;Introduction</source>
        <translation>&amp;Introduction</translation>
    </message>
    <message>
        <source>&amp;Quick Rules</source>
        <translation>Règles &amp;rapides</translation>
    </message>
    <message>
        <source>&amp;Choosing Characters</source>
        <translation>&amp;Choisir les personnages</translation>
    </message>
    <message>
        <source>Getting C&amp;onnected</source>
        <translation>Se c&amp;onnecter</translation>
    </message>
    <message>
        <source>&amp;Moving A Character</source>
        <translation>&amp;Déplacer un personnage</translation>
    </message>
    <message>
        <source>&amp;Fighting In A Square</source>
        <translation>Com&amp;battre dans une case</translation>
    </message>
    <message>
        <source>&amp;Shooting At Opponents</source>
        <translation>&amp;Tirer sur l&apos;adversaire</translation>
    </message>
    <message>
        <source>C&amp;asting Spells</source>
        <translation>Lancer des &amp;sorts</translation>
    </message>
    <message>
        <source>Cl&amp;eric Spells</source>
        <translation>Sorts du c&amp;lerc</translation>
    </message>
    <message>
        <source>So&amp;rceress Spells</source>
        <translation>Sorts de la so&amp;rcière</translation>
    </message>
    <message>
        <source>Sending Fee&amp;dback</source>
        <translation>Donner votre &amp;avis</translation>
    </message>
    <message>
        <source>Credi&amp;ts</source>
        <translation>Cr&amp;édits</translation>
    </message>
    <message>
        <source>Leave the match against %1?</source>
        <translation>Quitter la partie contre %1&#xa0;?</translation>
    </message>
    <message>
        <source>life %1</source>
        <translation>vie %1</translation>
    </message>
    <message>
        <source>%1: life %2, spell points %3</source>
        <translation>%1&#xa0;: vie %2, points de magie %3</translation>
    </message>
    <message>
        <source>Dead. </source>
        <translation>Mort. </translation>
    </message>
    <message>
        <source>Done this turn. </source>
        <translation>A fini ce tour. </translation>
    </message>
    <message>
        <source>Ready. </source>
        <translation>Prêt. </translation>
    </message>
    <message>
        <source>Selected. </source>
        <translation>Sélectionné. </translation>
    </message>
    <message>
        <source>Holy Symbol</source>
        <translation>Symbole sacré</translation>
    </message>
    <message>
        <source>Rune</source>
        <translation>Rune</translation>
    </message>
    <message>
        <source>Square target %1</source>
        <translation>Case cible %1</translation>
    </message>
    <message>
        <source>Square column %1, row %2: %3</source>
        <translation>Case colonne %1, rangée %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Fight or shoot</source>
        <translation>Combattre ou tirer</translation>
    </message>
    <message>
        <source>Life points (green), spell points (gold)</source>
        <translation>Points de vie (vert), points de magie (or)</translation>
    </message>
</context>
<context>
    <name>sk::TReplayViewer</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Retour</translation>
    </message>
    <message>
        <source>Back one action (Left)</source>
        <translation>Une action en arrière (Gauche)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Lecture ou pause (Espace)</translation>
    </message>
    <message>
        <source>&amp;Step &gt;</source>
        <translation>&amp;Avancer &gt;</translation>
    </message>
    <message>
        <source>One action forward (Right; Shift+Right: one message)</source>
        <translation>Une action en avant (Droite ; Maj+Droite&#xa0;: un message)</translation>
    </message>
    <message>
        <source>&amp;Close Replay</source>
        <translation>&amp;Fermer la rediffusion</translation>
    </message>
    <message>
        <source>End the replay</source>
        <translation>Terminer la rediffusion</translation>
    </message>
    <message>
        <source>Show &amp;both sides (B)</source>
        <translation>Afficher les &amp;deux camps (B)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>The replay cannot go on past %1</source>
        <translation>La rediffusion ne peut pas aller au-delà de %1</translation>
    </message>
</context>
<context>
    <name>sk::TSkillLabel</name>
    <message>
        <source>Computer&apos;s skill</source>
        <translation>Niveau de l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>sk::TWelcomeDlg</name>
    <message>
        <source>Novice</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Welcome to Skirmark</source>
        <translation>Bienvenue dans Skirmark</translation>
    </message>
    <message>
        <source>&amp;What Is Skirmark?</source>
        <translation>Qu&apos;est-ce que &amp;Skirmark&#xa0;?</translation>
    </message>
    <message>
        <source>Help on how to play</source>
        <translation>Aide pour jouer</translation>
    </message>
    <message>
        <source>&amp;Play Against The Computer</source>
        <translation>Jouer contre l&apos;&amp;ordinateur</translation>
    </message>
    <message>
        <source>Computer&apos;s skill:  %1</source>
        <translation>Niveau de l&apos;ordinateur&#xa0;:  %1</translation>
    </message>
    <message>
        <source>&amp;Host A Two-Player Game</source>
        <translation>&amp;Héberger une partie à deux</translation>
    </message>
    <message>
        <source>Start a game that another person can join</source>
        <translation>Lancer une partie que quelqu&apos;un d&apos;autre peut rejoindre</translation>
    </message>
    <message>
        <source>&amp;Join A Two-Player Game</source>
        <translation>&amp;Rejoindre une partie à deux</translation>
    </message>
    <message>
        <source>Play in a game hosted by another person</source>
        <translation>Jouer dans une partie hébergée par quelqu&apos;un d&apos;autre</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit Skirmark</source>
        <translation>Quitter Skirmark</translation>
    </message>
    <message>
        <source>&amp;Open Replay...</source>
        <translation>Re&amp;diffusion...</translation>
    </message>
    <message>
        <source>Watch a saved match again</source>
        <translation>Revoir une partie enregistrée</translation>
    </message>
    <message>
        <source>Click (or press S) to change the computer&apos;s skill</source>
        <translation>Cliquez (ou appuyez sur S) pour changer le niveau de l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>sk::TWindowDialogs</name>
    <message>
        <source>Open Replay</source>
        <translation>Ouvrir une rediffusion</translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation>Rediffusions (*.replay);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The settings you change now last until the game ends.</source>
        <translation>Les réglages que vous modifiez maintenant ne valent que jusqu&apos;à la fin du jeu.</translation>
    </message>
</context>
<context>
    <name>sk::TconnectionDlg</name>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Canceling connection. This may take a moment...</source>
        <translation>Annulation de la connexion. Cela peut prendre un instant...</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconnexion</translation>
    </message>
</context>
<context>
    <name>sk::TconsoleWindow</name>
    <message>
        <source>Skirmark Console</source>
        <translation>Console de Skirmark</translation>
    </message>
    <message>
        <source>Communications received</source>
        <translation>Messages reçus</translation>
    </message>
    <message>
        <source>Communications sent</source>
        <translation>Messages envoyés</translation>
    </message>
    <message>
        <source>Debug lines</source>
        <translation>Lignes de débogage</translation>
    </message>
    <message>
        <source> Communications received:</source>
        <translation> Messages reçus&#xa0;:</translation>
    </message>
    <message>
        <source> Communications sent:</source>
        <translation> Messages envoyés&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Save &amp;Replay...</source>
        <translation>Enregistrer la &amp;rediffusion...</translation>
    </message>
    <message>
        <source>Communications received:
</source>
        <translation>Messages reçus&#xa0;:
</translation>
    </message>
    <message>
        <source>
Communications sent:
</source>
        <translation>
Messages envoyés&#xa0;:
</translation>
    </message>
    <message>
        <source>
Debug:
</source>
        <translation>
Débogage&#xa0;:
</translation>
    </message>
    <message>
        <source>Save the Console</source>
        <translation>Enregistrer la console</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The console could not be saved to:
%1</source>
        <translation>Impossible d&apos;enregistrer la console dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Enregistrer la rediffusion</translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation>Rediffusions (*.replay);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The replay could not be saved to:
%1</source>
        <translation>Impossible d&apos;enregistrer la rediffusion dans&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>sk::ThelpWindow</name>
    <message>
        <source>Skirmark Help</source>
        <translation>Aide de Skirmark</translation>
    </message>
    <message>
        <source>Help pages</source>
        <translation>Pages d&apos;aide</translation>
    </message>
    <message>
        <source>Send any comments, suggestions, or bug reports to:</source>
        <translation>Envoyez vos commentaires, suggestions ou rapports de bogue à&#xa0;:</translation>
    </message>
    <message>
        <source>the Skirmark developers, through the project&apos;s issue tracker.</source>
        <translation>l&apos;équipe de Skirmark, via le suivi des tickets du projet.</translation>
    </message>
    <message>
        <source>&amp;Introduction</source>
        <translation>&amp;Introduction</translation>
    </message>
    <message>
        <source>&amp;Quick Rules</source>
        <translation>Règles &amp;rapides</translation>
    </message>
    <message>
        <source>&amp;Choosing Characters</source>
        <translation>&amp;Choisir les personnages</translation>
    </message>
    <message>
        <source>C&amp;onnecting</source>
        <translation>C&amp;onnexion</translation>
    </message>
    <message>
        <source>&amp;Moving</source>
        <translation>&amp;Déplacement</translation>
    </message>
    <message>
        <source>&amp;Fighting</source>
        <translation>Com&amp;bat</translation>
    </message>
    <message>
        <source>&amp;Shooting</source>
        <translation>&amp;Tir</translation>
    </message>
    <message>
        <source>C&amp;asting Spells</source>
        <translation>Lancer des &amp;sorts</translation>
    </message>
    <message>
        <source>Cl&amp;eric Spells</source>
        <translation>Sorts du c&amp;lerc</translation>
    </message>
    <message>
        <source>So&amp;rceress Spells</source>
        <translation>Sorts de la so&amp;rcière</translation>
    </message>
    <message>
        <source>Fee&amp;dback</source>
        <translation>&amp;Avis</translation>
    </message>
    <message>
        <source>Credi&amp;ts</source>
        <translation>Cr&amp;édits</translation>
    </message>
</context>
<context>
    <name>sk::Tjoin2Dlg</name>
    <message>
        <source>Choose a Host Game To Join</source>
        <translation>Choisir une partie à rejoindre</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>&amp;Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Type your real name or nickname (up to 20 characters).</source>
        <translation>Tapez votre nom ou pseudonyme (20 caractères au plus).</translation>
    </message>
    <message>
        <source>O&amp;pponent:</source>
        <translation>&amp;Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Select from the hosts that you&apos;ve played against before, or define a new host.</source>
        <translation>Choisissez un hôte contre qui vous avez déjà joué, ou ajoutez-en un nouveau.</translation>
    </message>
    <message>
        <source>D&amp;etails</source>
        <translation>Dé&amp;tails</translation>
    </message>
    <message>
        <source>Show the Internet address and port of the selected opponent. Also lets you delete opponents from the list.</source>
        <translation>Affiche l&apos;adresse Internet et le port de l&apos;adversaire choisi. Permet aussi de retirer des adversaires de la liste.</translation>
    </message>
    <message>
        <source>No D&amp;etails</source>
        <translation>Masquer les dé&amp;tails</translation>
    </message>
    <message>
        <source>Hide the Internet address and port of the selected opponent.</source>
        <translation>Masque l&apos;adresse Internet et le port de l&apos;adversaire choisi.</translation>
    </message>
    <message>
        <source>&amp;Tips</source>
        <translation>&amp;Conseils</translation>
    </message>
    <message>
        <source>Show more help on connecting to an opponent.</source>
        <translation>Plus d&apos;aide sur la connexion à un adversaire.</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <translation>C&amp;onnecter</translation>
    </message>
    <message>
        <source>Try to connect using these settings.</source>
        <translation>Tenter la connexion avec ces réglages.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel the connection process.</source>
        <translation>Annuler la connexion.</translation>
    </message>
    <message>
        <source>Opponent&apos;s &amp;name:</source>
        <translation>&amp;Nom de l&apos;adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>Type the real name or nickname of your opponent. Retrieved automatically after you connect, but can be changed.</source>
        <translation>Le nom ou pseudonyme de votre adversaire. Il est récupéré automatiquement après la connexion, mais peut être modifié.</translation>
    </message>
    <message>
        <source>IP &amp;address:</source>
        <translation>Adresse &amp;IP&#xa0;:</translation>
    </message>
    <message>
        <source>Type the Internet address of the host&apos;s computer. &quot;localhost&quot; connects to a game hosted on your own computer.</source>
        <translation>Tapez l&apos;adresse Internet de l&apos;ordinateur de l&apos;hôte. « localhost » rejoint une partie hébergée sur votre propre ordinateur.</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Po&amp;rt&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the Internet port number of the host game. Usually &gt; 1024. You do not normally need to change this.</source>
        <translation>Le numéro de port de la partie de l&apos;hôte. En général &gt; 1024. Vous n&apos;avez normalement pas à le changer.</translation>
    </message>
    <message>
        <source>&amp;Set To Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>Set the port to Skirmark&apos;s default of 2222.</source>
        <translation>Remet le port à la valeur par défaut de Skirmark, 2222.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>R&amp;etirer</translation>
    </message>
    <message>
        <source>Remove this host from the list.</source>
        <translation>Retirer cet hôte de la liste.</translation>
    </message>
    <message>
        <source>No address from the messenger</source>
        <translation>Aucune adresse reçue de la messagerie</translation>
    </message>
</context>
<context>
    <name>sk::TmoveAlertDlg</name>
    <message>
        <source>Movement Alert</source>
        <translation>Alerte de déplacement</translation>
    </message>
    <message>
        <source>Movement can&apos;t be mixed with fighting or casting.</source>
        <translation>Le déplacement ne se combine ni avec le combat ni avec les sorts.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>This character can move MORE THAN ONE square this turn.

But if they move, that&apos;s the ONLY action they can take this
turn, even if you don&apos;t use up all their movement.</source>
        <translation>Ce personnage peut se déplacer de PLUS D&apos;UNE case ce tour-ci.

Mais s&apos;il se déplace, c&apos;est la SEULE action qu&apos;il peut faire ce
tour, même si vous n&apos;utilisez pas tout son déplacement.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this again</source>
        <translation>&amp;Ne plus afficher</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Cancel Move</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>sk::TsummaryDlg</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Turns
Survived</source>
        <translation>Tours
survécus</translation>
    </message>
    <message>
        <source>Melee
Damage</source>
        <translation>Dégâts
de mêlée</translation>
    </message>
    <message>
        <source>Missile
Damage</source>
        <translation>Dégâts
à distance</translation>
    </message>
    <message>
        <source>Spell
Damage</source>
        <translation>Dégâts
des sorts</translation>
    </message>
    <message>
        <source>Game Summary</source>
        <translation>Bilan de la partie</translation>
    </message>
    <message>
        <source>Side shown</source>
        <translation>Camp affiché</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Camps</translation>
    </message>
    <message>
        <source>The side&apos;s characters</source>
        <translation>Les personnages du camp</translation>
    </message>
    <message>
        <source>&amp;Chat:</source>
        <translation>&amp;Chat:</translation>
    </message>
    <message>
        <source>Send the message to your opponent.</source>
        <translation>Envoyer le message à votre adversaire.</translation>
    </message>
    <message>
        <source>Opponent&apos;s message</source>
        <translation>Message de l&apos;adversaire</translation>
    </message>
    <message>
        <source>&amp;Request Rematch</source>
        <translation>Proposer une &amp;revanche</translation>
    </message>
    <message>
        <source>Play &amp;Rematch</source>
        <translation>Jouer la &amp;revanche</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>%1 has fallen to %2!</source>
        <translation>%1 a été vaincu par %2&#xa0;!</translation>
    </message>
    <message>
        <source>%1 has defeated %2!</source>
        <translation>%1 a vaincu %2&#xa0;!</translation>
    </message>
    <message>
        <source>Play another game against %1 now?</source>
        <translation>Rejouer tout de suite contre %1&#xa0;?</translation>
    </message>
    <message>
        <source>Waiting for %1 to respond...</source>
        <translation>En attente de la réponse de %1...</translation>
    </message>
    <message>
        <source>%1 requests a rematch now</source>
        <translation>%1 demande une revanche</translation>
    </message>
    <message>
        <source>%1 has disconnected</source>
        <translation>%1 s&apos;est déconnecté</translation>
    </message>
</context>
</TS>
