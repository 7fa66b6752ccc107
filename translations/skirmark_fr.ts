<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>THelpPages</name>
    <message>
        <source>1 square</source>
        <translation>1 case</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1 cases</translation>
    </message>
    <message>
        <source>one die</source>
        <translation>un dé</translation>
    </message>
    <message>
        <source>%1 dice</source>
        <translation>%1 dés</translation>
    </message>
    <message>
        <source>its own square</source>
        <translation>sa propre case</translation>
    </message>
    <message>
        <source>any square</source>
        <translation>n&apos;importe quelle case</translation>
    </message>
    <message>
        <source>up to %1 away</source>
        <translation>jusqu&apos;à %1 de distance</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 - %2, %3, %4.
   %5.</source>
        <translation>%1 – %2, %3, %4.
   %5.</translation>
    </message>
    <message>
        <source>private</source>
        <translation>secret</translation>
    </message>
    <message>
        <source>public</source>
        <translation>public</translation>
    </message>
    <message>
        <source> Strength: %1 of damage.</source>
        <translation> Puissance&#xa0;: %1 de dégâts.</translation>
    </message>
    <message>
        <source> Strength: %1.</source>
        <translation> Puissance&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 (damage %2)</source>
        <translation>%1 (dégâts %2)</translation>
    </message>
    <message>
        <source>   Moves: up to %1 a turn.
</source>
        <translation>   Déplacement&#xa0;: jusqu&apos;à %1 par tour.
</translation>
    </message>
    <message>
        <source>%1, %2 blows each time it fights</source>
        <translation>%1, %2 coups à chaque combat</translation>
    </message>
    <message>
        <source>   Melee weapon: %1.
</source>
        <translation>   Arme de mêlée&#xa0;: %1.
</translation>
    </message>
    <message>
        <source>   Ranged weapon: %1, reaches %2.
</source>
        <translation>   Arme à distance&#xa0;: %1, portée %2.
</translation>
    </message>
    <message>
        <source>   Ranged weapon: none.
</source>
        <translation>   Arme à distance&#xa0;: aucune.
</translation>
    </message>
    <message>
        <source>   Armour: %1 (stops %2 points of every hit).
</source>
        <translation>   Armure&#xa0;: %1 (protection %2 contre chaque coup).
</translation>
    </message>
    <message>
        <source>   Resists spells: %1% of the time.
</source>
        <translation>   Résiste aux sorts&#xa0;: %1% du temps.
</translation>
    </message>
    <message>
        <source>   Spells: %1 spells, %2 spell points.
</source>
        <translation>   Sorts&#xa0;: %1 sorts, %2 points de magie.
</translation>
    </message>
    <message>
        <source>   Spells: none.
</source>
        <translation>   Sorts&#xa0;: aucun.
</translation>
    </message>
    <message>
        <source>   Turns invisible: %1% chance when it starts to move.
</source>
        <translation>   Devient invisible&#xa0;: %1% de chances quand il commence à se déplacer.
</translation>
    </message>
    <message>
        <source>Skirmark is a turn-based fantasy battle between two sides. Each side leads up to %1 characters, in any mix of four classes: the %2, the %3, the %4 and the %5. They meet on a board of 8 x 8 squares, and the side that still has a living character when the other has none wins.

</source>
        <translation>Skirmark est une bataille fantastique au tour par tour entre deux camps. Chaque camp mène jusqu&apos;à %1 personnages, dans n&apos;importe quel mélange de quatre classes&#xa0;: le %2, l&apos;%3, le %4 et la %5. Ils s&apos;affrontent sur un plateau de 8 x 8 cases, et le camp qui a encore un personnage en vie quand l&apos;autre n&apos;en a plus gagne.

</translation>
    </message>
    <message>
        <source>There are two ways to play, both started from the welcome dialog that appears when Skirmark starts:
 - Play Against The Computer: you lead one side and the computer leads the other. You need nothing else, not even a network. The welcome dialog also shows the computer&apos;s skill (Novice, Average or Expert), which you can change there.
 - Host A Two-Player Game or Join A Two-Player Game: you play against another person, who runs their own copy of Skirmark on another computer reached over a network or the Internet, or on this one. One of you hosts the game and the other joins it; Connecting tells you how.

New to the game? Read Quick Rules first, then the page of each subject as you need it.
</source>
        <translation>Il y a deux façons de jouer, toutes deux lancées depuis l&apos;accueil qui s&apos;affiche au démarrage de Skirmark&#xa0;:
 - Jouer contre l&apos;ordinateur&#xa0;: vous menez un camp et l&apos;ordinateur mène l&apos;autre. Il ne vous faut rien d&apos;autre, pas même un réseau. L&apos;accueil affiche aussi le niveau de l&apos;ordinateur (Débutant, Moyen ou Expert), que vous pouvez y changer.
 - Héberger une partie à deux ou Rejoindre une partie à deux&#xa0;: vous jouez contre une autre personne, qui lance son propre Skirmark sur un autre ordinateur relié par un réseau ou par Internet, ou sur celui-ci. L&apos;un de vous héberge la partie et l&apos;autre la rejoint ; la page Connexion explique comment.

Vous découvrez le jeu&#xa0;? Lisez d&apos;abord les Règles rapides, puis la page de chaque sujet quand vous en avez besoin.
</translation>
    </message>
    <message>
        <source>
Language
 - Skirmark speaks the language of your system when it has it (English, German or French), English otherwise. Options, Language chooses another one; it takes effect when Skirmark starts again.
</source>
        <translation>
Langue
 - Skirmark parle la langue de votre système quand il la connaît (français, anglais ou allemand), l&apos;anglais sinon. Options, Langue en choisit une autre ; elle prend effet au prochain démarrage de Skirmark.
</translation>
    </message>
    <message>
        <source>Connecting
 - One player chooses Host A Two-Player Game, the other Join A Two-Player Game.
 - The joining player types the host&apos;s address (the host dialog shows it). An instant messenger can start both copies for you.

Choosing characters
 - Pick up to %1 characters and give them names. Set To Defaults picks one of each class.

</source>
        <translation>Connexion
 - Un joueur choisit Héberger une partie à deux, l&apos;autre Rejoindre une partie à deux.
 - Celui qui rejoint tape l&apos;adresse de l&apos;hôte (la fenêtre de l&apos;hôte l&apos;affiche). Une messagerie instantanée peut lancer les deux exemplaires pour vous.

Choisir les personnages
 - Choisissez jusqu&apos;à %1 personnages et donnez-leur un nom. Par défaut prend un personnage de chaque classe.

</translation>
    </message>
    <message>
        <source>Turns
 - The players take turns. In your turn each of your characters may take one action: move, fight, shoot or cast a spell.
 - Press End to let the selected character do nothing, and End Your Turn when you are done.

</source>
        <translation>Tours
 - Les joueurs jouent chacun leur tour. Pendant votre tour, chacun de vos personnages peut faire une action&#xa0;: se déplacer, combattre, tirer ou lancer un sort.
 - Appuyez sur Fin pour que le personnage choisi ne fasse rien, et sur Finir le tour quand vous avez terminé.

</translation>
    </message>
    <message>
        <source>Moving
 - Use the eight arrow buttons. A %1 moves up to %2, an %3 up to %4, casters %5.

</source>
        <translation>Déplacement
 - Avec les huit boutons fléchés. %1&#xa0;: jusqu&apos;à %2, %3&#xa0;: jusqu&apos;à %4, lanceurs de sorts&#xa0;: %5.

</translation>
    </message>
    <message>
        <source>Fighting
 - Move into a foe&apos;s square and press the weapon button to fight.

Shooting
 - Knights and assassins can shoot at a foe up to %1 away.

Casting
 - Clerics and sorceresses press the spell button and pick a spell; it costs spell points.
</source>
        <translation>Combat
 - Entrez dans la case d&apos;un adversaire et appuyez sur le bouton d&apos;arme pour combattre.

Tir
 - Chevaliers et assassins peuvent tirer sur un adversaire jusqu&apos;à %1 de distance.

Sorts
 - Clercs et sorcières appuient sur le bouton de sort et choisissent un sort ; il coûte des points de magie.
</translation>
    </message>
    <message>
        <source>Each side has 1 to %1 characters. Choose their classes and names (up to %2 characters) in the Character Settings dialog. Every character starts with %3 life points.

</source>
        <translation>Chaque camp a de 1 à %1 personnages. Choisissez leurs classes et leurs noms (%2 caractères au plus) dans la fenêtre Choix des personnages. Chaque personnage commence avec %3 points de vie.

</translation>
    </message>
    <message>
        <source>
A mix of fighters and casters works well: the fighters hold the foes while the casters heal and blast from behind.
</source>
        <translation>
Un mélange de combattants et de lanceurs de sorts marche bien&#xa0;: les combattants retiennent l&apos;adversaire pendant que les lanceurs soignent et frappent de loin.
</translation>
    </message>
    <message>
        <source>Connecting by hand
 - Host: choose Host A Two-Player Game, pick your characters, type your name and press Connect. The dialog shows your IP address; tell it to your opponent. Skirmark listens on port %1 unless you change it.
 - Join: choose Join A Two-Player Game, pick your characters, select the host in the Opponent list, or select (new host) and type its IP address, then press Connect. Skirmark keeps trying until the host is listening.

</source>
        <translation>Se connecter à la main
 - Héberger&#xa0;: choisissez Héberger une partie à deux, choisissez vos personnages, tapez votre nom et appuyez sur Connecter. La fenêtre affiche votre adresse IP ; donnez-la à votre adversaire. Skirmark écoute le port %1 si vous ne le changez pas.
 - Rejoindre&#xa0;: choisissez Rejoindre une partie à deux, choisissez vos personnages, sélectionnez l&apos;hôte dans la liste Hôte, ou sélectionnez (nouvel hôte) et tapez son adresse IP, puis appuyez sur Connecter. Skirmark réessaie jusqu&apos;à ce que l&apos;hôte écoute.

</translation>
    </message>
    <message>
        <source>Remembered hosts
 - Every host you join is kept in the Opponent list, under the host player&apos;s name. Details shows a host&apos;s address and port and lets you delete it.

Both sides on one computer
 - Start Skirmark twice. Host in one copy, join in the other with the address localhost.

</source>
        <translation>Hôtes mémorisés
 - Chaque hôte que vous rejoignez reste dans la liste Hôte, sous le nom de son joueur. Détails affiche l&apos;adresse et le port d&apos;un hôte et permet de le retirer.

Les deux camps sur un seul ordinateur
 - Lancez Skirmark deux fois. Hébergez dans l&apos;un, rejoignez dans l&apos;autre avec l&apos;adresse localhost.

</translation>
    </message>
    <message>
        <source>Against the computer
 - Choose Play Against The Computer; click the skill under it (Novice, Average, Expert) to change it, or press S, or Tab to it and use the arrow keys. Expert and Average think ahead while the window goes on. ComputerThinkMs=N in the General section of the settings file bounds each of their decisions to N milliseconds of the processor (1 to 1000, 100 unless set).

</source>
        <translation>Contre l&apos;ordinateur
 - Choisissez Jouer contre l&apos;ordinateur ; cliquez sur le niveau affiché dessous (Débutant, Moyen, Expert) pour le changer, ou appuyez sur S, ou allez-y avec Tab et utilisez les flèches. Expert et Moyen réfléchissent à l&apos;avance pendant que la fenêtre continue. ComputerThinkMs=N dans la section General du fichier de réglages limite chacune de leurs décisions à N millisecondes de processeur (de 1 à 1000, 100 par défaut).

</translation>
    </message>
    <message>
        <source>Press one of the eight arrow buttons to move the selected character one square. A %1 can move %2 a turn, an %3 %4, a %5 or %6 %7. A character that moves can do nothing else that turn, even if it does not use up all its movement (the Movement Alert warns about this; turn it off with Options, Confirm Multiple Moves).

</source>
        <translation>Appuyez sur l&apos;un des huit boutons fléchés pour déplacer le personnage choisi d&apos;une case. Déplacement par tour&#xa0;: %1 %2, %3 %4, %5 et %6 %7. Un personnage qui se déplace ne peut rien faire d&apos;autre ce tour-ci, même s&apos;il n&apos;utilise pas tout son déplacement (l&apos;Alerte de déplacement vous en avertit ; désactivez-la avec Options, Confirmer les déplacements multiples).

</translation>
    </message>
    <message>
        <source>Two characters per square
 - A square holds at most two characters, one in each half.

Invisible assassins
 - A character that walks into a square where an unseen assassin stands bumps the assassin aside into a neighbouring square.

</source>
        <translation>Deux personnages par case
 - Une case contient au plus deux personnages, un dans chaque moitié.

Assassins invisibles
 - Un personnage qui entre dans une case où se tient un assassin invisible repousse l&apos;assassin dans une case voisine.

</translation>
    </message>
    <message>
        <source>Disengaging
 - Leaving a square you share with a foe may cost a parting blow. One die is rolled: below the foe&apos;s movement less yours plus %1, the foe strikes you as you go; otherwise you get away cleanly.

Not acting
 - Press End to let the selected character skip its action. A caster that does nothing regains a spell point.

</source>
        <translation>Se dégager
 - Quitter une case partagée avec un adversaire peut coûter un coup de départ. On lance un dé&#xa0;: en dessous du déplacement de l&apos;adversaire moins le vôtre plus %1, l&apos;adversaire vous frappe au passage ; sinon vous partez sans dommage.

Ne pas agir
 - Appuyez sur Fin pour que le personnage choisi passe son action. Un lanceur de sorts qui ne fait rien récupère un point de magie.

</translation>
    </message>
    <message>
        <source>Keys
 - The arrow keys and the number pad move the selected character, number pad 5 ends its action, F2 fights or shoots, F3 opens the spell menu and F9 ends your turn. F1 opens this help at the page you last read. Ctrl+S turns the sound effects on and off; Alt+F4 quits.
</source>
        <translation>Touches
 - Les flèches et le pavé numérique déplacent le personnage choisi, 5 sur le pavé numérique termine son action, F2 combat ou tire, F3 ouvre le menu des sorts et F9 termine votre tour. F1 ouvre cette aide à la dernière page lue. Ctrl+S active ou coupe les effets sonores ; Alt+F4 quitte le jeu.
</translation>
    </message>
    <message>
        <source> - Tab and Shift+Tab walk what you can pick on the board, marked by white corners: the foes you can shoot, the characters a spell can reach, the squares of a Fireball or a Teleport, or, while no target is wanted, your characters that can still act. Enter or Space picks the marked one; Escape stops choosing a target, and the character chooses its action again.
</source>
        <translation> - Tab et Maj+Tab parcourent ce que vous pouvez choisir sur le plateau, marqué de coins blancs&#xa0;: les adversaires sur qui tirer, les personnages qu&apos;un sort peut atteindre, les cases d&apos;une Boule de feu ou d&apos;une Téléportation, ou, quand aucune cible n&apos;est demandée, vos personnages qui peuvent encore agir. Entrée ou Espace choisit l&apos;élément marqué ; Échap abandonne le choix de la cible, et le personnage choisit à nouveau son action.
</translation>
    </message>
    <message>
        <source> - Typing a letter goes to the chat line. While the chat line has the cursor, every key is the chat line&apos;s (the arrows move the cursor, F9 ends no turn); Enter sends the message, and Escape or sending gives the keys back to the game.
</source>
        <translation> - Une lettre tapée va dans la ligne de chat. Tant que la ligne de chat a le curseur, toutes les touches sont à elle (les flèches déplacent le curseur, F9 ne termine aucun tour) ; Entrée envoie le message, et Échap ou l&apos;envoi rend les touches au jeu.
</translation>
    </message>
    <message>
        <source>A character can fight a foe that stands in its own square: press the weapon button. Each blow does the weapon&apos;s damage, plus the roll of %1, less %2, less the foe&apos;s armour; a blow never does less than 0.

</source>
        <translation>Un personnage peut combattre un adversaire qui se tient dans sa propre case&#xa0;: appuyez sur le bouton d&apos;arme. Chaque coup fait les dégâts de l&apos;arme, plus le jet de %1, moins %2, moins l&apos;armure de l&apos;adversaire ; un coup ne fait jamais moins de 0.

</translation>
    </message>
    <message>
        <source>Melee damage by weapon: %1, %2, %3, %4.
</source>
        <translation>Dégâts de mêlée par arme&#xa0;: %1, %2, %3, %4.
</translation>
    </message>
    <message>
        <source>Armour: %1 %2, %3 %4, %5 %6.

</source>
        <translation>Armure&#xa0;: %1 %2, %3 %4, %5 %6.

</translation>
    </message>
    <message>
        <source>A character whose life points reach 0 dies and leaves the board.

</source>
        <translation>Un personnage dont les points de vie tombent à 0 meurt et quitte le plateau.

</translation>
    </message>
    <message>
        <source>The %1 strikes %2 times each time it fights. An invisible assassin that attacks tries to take its foe by surprise (%3% chance): a surprise blow does %4 more points of damage.

</source>
        <translation>L&apos;%1 frappe %2 fois à chaque combat. Un assassin invisible qui attaque tente de prendre son adversaire par surprise (%3% de chances)&#xa0;: un coup par surprise fait %4 points de dégâts de plus.

</translation>
    </message>
    <message>
        <source>Leaving the square of a foe may give that foe a parting blow (see Moving).
</source>
        <translation>Quitter la case d&apos;un adversaire peut lui offrir un coup de départ (voir Déplacement).
</translation>
    </message>
    <message>
        <source>Knights and assassins can shoot at a foe they can see up to %1 away: press the weapon button while no foe shares the square, then click the target.

</source>
        <translation>Chevaliers et assassins peuvent tirer sur un adversaire visible jusqu&apos;à %1 de distance&#xa0;: appuyez sur le bouton d&apos;arme quand aucun adversaire ne partage la case, puis cliquez sur la cible.

</translation>
    </message>
    <message>
        <source>A shot does the weapon&apos;s damage, plus the roll of %1, less %2, less the target&apos;s armour, never less than 0.
</source>
        <translation>Un tir fait les dégâts de l&apos;arme, plus le jet de %1, moins %2, moins l&apos;armure de la cible, jamais moins de 0.
</translation>
    </message>
    <message>
        <source>A character that shares its square with a foe must fight instead.
</source>
        <translation>Un personnage qui partage sa case avec un adversaire doit combattre à la place.
</translation>
    </message>
    <message>
        <source>Clerics and sorceresses cast spells. Press the spell button and choose a spell from its menu; spells that need a target then ask you to click one.

Spell points
 - A caster has %1 spell points; every spell costs some. A caster that takes no action in its turn regains 1 point.

</source>
        <translation>Clercs et sorcières lancent des sorts. Appuyez sur le bouton de sort et choisissez un sort dans son menu ; les sorts qui demandent une cible vous font ensuite cliquer dessus.

Points de magie
 - Un lanceur de sorts a %1 points de magie ; chaque sort en coûte. Un lanceur qui ne fait rien pendant son tour récupère 1 point.

</translation>
    </message>
    <message>
        <source>Ranges
 - Some spells work in the caster&apos;s own square, some reach other squares a few squares away; each spell&apos;s range is on its class&apos;s page.

</source>
        <translation>Portées
 - Certains sorts agissent dans la case du lanceur, d&apos;autres atteignent des cases à quelques cases de distance ; la portée de chaque sort figure sur la page de sa classe.

</translation>
    </message>
    <message>
        <source>Resistance
 - A character resists a hostile spell some of the time (a %1 %2%, a %3 %4%); a resisted spell does half its damage.

</source>
        <translation>Résistance
 - Un personnage résiste parfois à un sort hostile (%1&#xa0;: %2%, %3&#xa0;: %4%) ; un sort auquel on résiste ne fait que la moitié de ses dégâts.

</translation>
    </message>
    <message>
        <source>Public and private spells
 - Your opponent sees a public spell and its effect. Of a private spell the opponent learns only that a spell was cast.
</source>
        <translation>Sorts publics et secrets
 - Votre adversaire voit un sort public et son effet. D&apos;un sort secret, il apprend seulement qu&apos;un sort a été lancé.
</translation>
    </message>
    <message>
        <source>The %1&apos;s spells (cost, range, privacy):

</source>
        <translation>Les sorts de la classe %1 (coût, portée, visibilité)&#xa0;:

</translation>
    </message>
    <message>
        <source>We would like to hear from you: what you enjoy, what puzzles you, what you would change, and any fault you find. Tell us which version you play (see below) and, for a fault, what you did just before it happened.

</source>
        <translation>Nous aimerions avoir de vos nouvelles&#xa0;: ce qui vous plaît, ce qui vous laisse perplexe, ce que vous changeriez et toute erreur que vous trouvez. Dites-nous quelle version vous utilisez (voir plus bas) et, pour une erreur, ce que vous faisiez juste avant.

</translation>
    </message>
    <message>
        <source>Every match is saved as a replay when it ends, won, lost or broken off: in ~/.local/share/skirmark/matches (or the folder XDG_DATA_HOME names), or in &quot;matches&quot; beside the settings of a copy kept in a folder of its own. The last 100 are kept and older ones are deleted. Chat is left out unless Keep Chat In Replays is checked in the Options menu. A replay sent with a fault report shows us the match message by message; Save Replay... in the debug window&apos;s File menu saves the match under way.

</source>
        <translation>Chaque partie est enregistrée comme rediffusion à sa fin, gagnée, perdue ou interrompue&#xa0;: dans ~/.local/share/skirmark/matches (ou le dossier que nomme XDG_DATA_HOME), ou dans « matches » à côté des réglages d&apos;un exemplaire rangé dans son propre dossier. Les 100 dernières sont gardées et les plus anciennes supprimées. Le chat n&apos;y figure pas sauf si Garder le chat dans les rediffusions est coché dans le menu Options. Une rediffusion jointe à un rapport d&apos;erreur nous montre la partie message par message ; Enregistrer la rediffusion... dans le menu Fichier de la fenêtre de débogage enregistre la partie en cours.

</translation>
    </message>
    <message>
        <source>To watch one again, choose Open Replay... on the welcome dialog or in the Game menu (or start skirmark --replay FILE). It plays in the main window as its player saw it; Show both sides (B) draws everything. Space plays and pauses, Right steps one action (Shift+Right one message), Left goes back one, + and - change the speed, and the slider jumps to a turn.

</source>
        <translation>Pour en revoir une, choisissez Rediffusion... dans l&apos;accueil ou Ouvrir une rediffusion... dans le menu Partie (ou lancez skirmark --replay FICHIER). Elle se joue dans la fenêtre principale telle que son joueur l&apos;a vue ; Afficher les deux camps (B) montre tout. Espace lance et met en pause, Droite avance d&apos;une action (Maj+Droite d&apos;un message), Gauche recule d&apos;une, + et - changent la vitesse, et le curseur saute à un tour.

</translation>
    </message>
    <message>
        <source>Translating Skirmark
 - The texts of the window are in the catalogues of the translations folder of the source, one file for each language (skirmark_de.ts, skirmark_fr.ts, and rules_de.ts, rules_fr.ts for the rules). To add a language, make its files, translate every text in them with Qt Linguist, and send them to us; the README says how to build and test them.

</source>
        <translation>Traduire Skirmark
 - Les textes de la fenêtre sont dans les catalogues du dossier translations des sources, un fichier par langue (skirmark_de.ts, skirmark_fr.ts, et rules_de.ts, rules_fr.ts pour les règles). Pour ajouter une langue, créez ses fichiers, traduisez-en chaque texte avec Qt Linguist et envoyez-les-nous ; le README explique comment les construire et les tester.

</translation>
    </message>
    <message>
        <source>Skirmark version %1.
</source>
        <translation>Skirmark version %1.
</translation>
    </message>
    <message>
        <source>Skirmark

Game design, rules, pictures and sounds: the Skirmark developers.
Built with C++ and the Qt toolkit.

Thanks to everyone who played the early versions and told us what to fix.
</source>
        <translation>Skirmark

Conception, règles, images et sons&#xa0;: l&apos;équipe de Skirmark.
Réalisé en C++ avec la bibliothèque Qt.

Merci à toutes celles et tous ceux qui ont joué aux premières versions et nous ont dit quoi corriger.
</translation>
    </message>
    <message>
        <source>Starting from an instant messenger
 - A messenger can start Skirmark as the host with the switch /SERVER, and as the joining side with /CLIENT followed by the host&apos;s address. The dialogs still ask you to confirm.

</source>
        <translation>Lancement depuis une messagerie instantanée
 - Une messagerie peut lancer Skirmark comme hôte avec l&apos;option /SERVER, et comme camp qui rejoint avec /CLIENT suivi de l&apos;adresse de l&apos;hôte. Les fenêtres vous demandent quand même de confirmer.

</translation>
    </message>
    <message>
        <source>Hosting through a home router
 - While you host, Skirmark asks your router to forward the port to your computer (UPnP or NAT-PMP) and shows &quot;Your address on the internet&quot; in the host dialog: give that address and port to your opponent. The port is closed again when you stop hosting or quit. When no router answers, the dialog says so. To switch it off, clear Open the port on my router in the host dialog (OpenRouterPort=0 in the settings file). With a global IPv6 address, the dialog shows it too, and a router that offers it (UPnP IGD version 2) is asked to let IPv6 in on the port for as long as the port is forwarded.

</source>
        <translation>Héberger derrière une box
 - Pendant que vous hébergez, Skirmark demande à votre box de rediriger le port vers votre ordinateur (UPnP ou NAT-PMP) et affiche «&#xa0;Votre adresse sur Internet&#xa0;» dans la fenêtre Héberger une partie&#xa0;: donnez cette adresse et ce port à votre adversaire. Le port est refermé dès que vous cessez d&apos;héberger ou quittez le jeu. Si aucune box ne répond, la fenêtre vous le dit. Pour désactiver cette fonction, décochez «&#xa0;Ouvrir le port sur ma box&#xa0;» dans la fenêtre Héberger une partie (OpenRouterPort=0 dans le fichier de réglages). Si votre ordinateur a une adresse IPv6 globale, la fenêtre l&apos;affiche aussi, et une box qui le permet (UPnP IGD version 2) est priée de laisser entrer l&apos;IPv6 sur ce port tant que le port est redirigé.

</translation>
    </message>
    <message>
        <source>Firewalls
 - The host&apos;s computer must accept incoming connections on the port it listens on (%1). Behind a home router that opens no ports on request, forward that port to the host&apos;s computer by hand, or let the player without a firewall host.
</source>
        <translation>Pare-feu
 - L&apos;ordinateur de l&apos;hôte doit accepter les connexions entrantes sur le port qu&apos;il écoute (%1). Derrière une box qui n&apos;ouvre pas de port sur demande, redirigez ce port à la main vers l&apos;ordinateur de l&apos;hôte, ou laissez héberger le joueur qui n&apos;a pas de pare-feu.
</translation>
    </message>
    <message>
        <source>The lobby (XMPP)
 - Options &gt; Online Account..., or Lobby... (L) on the welcome dialog, signs in with an XMPP address (player@example.org) and its password, which is never written to a file of the game&apos;s: kept in the desktop&apos;s keyring when you tick the box and one runs, else asked each time. The connection is encrypted and the server&apos;s certificate must be trusted by your computer. The Lobby window lists the open games of the room (by default skirmark@conference. and your server) and its chat; pick a game and press Join to open the join dialog with the host&apos;s address, which still asks you to confirm.
 - An invitation shows &quot;NAME invites you to a match&quot; with Join and Decline; nothing is joined without your click.
 - A hosted game is announced with the game&apos;s version, its addresses and port, and nothing else about you; it leaves the list when the match begins.

</source>
        <translation>Le salon (XMPP)
 - Options &gt; Compte en ligne..., ou Salon... (L) dans l&apos;accueil, vous connecte avec une adresse XMPP (joueur@example.org) et son mot de passe, qui n&apos;est jamais écrit dans un fichier du jeu&#xa0;: gardé dans le trousseau du bureau si vous cochez la case et qu&apos;il y en a un, sinon demandé à chaque fois. La connexion est chiffrée et le certificat du serveur doit être reconnu par votre ordinateur. La fenêtre Salon liste les parties ouvertes du salon (par défaut skirmark@conference. suivi de votre serveur) et son chat ; choisissez une partie et appuyez sur Rejoindre pour ouvrir la fenêtre pour rejoindre avec l&apos;adresse de l&apos;hôte, qui vous demande encore de confirmer.
 - Une invitation affiche «&#xa0;NAME vous invite à une partie&#xa0;» avec Rejoindre et Refuser ; rien n&apos;est rejoint sans votre clic.
 - Une partie hébergée est annoncée avec la version du jeu, ses adresses et son port, et rien d&apos;autre sur vous ; elle quitte la liste quand la partie commence.

</translation>
    </message>
</context>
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
    <name>TRulesWords</name>
    <message>
        <source>Knight</source>
        <translation>Chevalier</translation>
    </message>
    <message>
        <source>Assassin</source>
        <translation>Assassin</translation>
    </message>
    <message>
        <source>Cleric</source>
        <translation>Clerc</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Sorcière</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>épée</translation>
    </message>
    <message>
        <source>short sword</source>
        <translation>épée courte</translation>
    </message>
    <message>
        <source>mace</source>
        <translation>masse</translation>
    </message>
    <message>
        <source>staff</source>
        <translation>bâton</translation>
    </message>
    <message>
        <source>bow</source>
        <translation>arc</translation>
    </message>
    <message>
        <source>throwing dagger</source>
        <translation>dague de lancer</translation>
    </message>
    <message>
        <source>plate</source>
        <translation>plates</translation>
    </message>
    <message>
        <source>leather</source>
        <translation>cuir</translation>
    </message>
    <message>
        <source>robes</source>
        <translation>robe</translation>
    </message>
    <message>
        <source>First Aid</source>
        <translation>Premiers soins</translation>
    </message>
    <message>
        <source>Send Aid</source>
        <translation>Soins à distance</translation>
    </message>
    <message>
        <source>Heal</source>
        <translation>Guérison</translation>
    </message>
    <message>
        <source>Send Heal</source>
        <translation>Guérison à distance</translation>
    </message>
    <message>
        <source>Holy Symbol</source>
        <translation>Symbole sacré</translation>
    </message>
    <message>
        <source>Life Drain</source>
        <translation>Drain de vie</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Révélation</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Célérité</translation>
    </message>
    <message>
        <source>Magic Sword</source>
        <translation>Épée magique</translation>
    </message>
    <message>
        <source>Magic Shield</source>
        <translation>Bouclier magique</translation>
    </message>
    <message>
        <source>Rune</source>
        <translation>Rune</translation>
    </message>
    <message>
        <source>Fireball</source>
        <translation>Boule de feu</translation>
    </message>
    <message>
        <source>Teleport</source>
        <translation>Téléportation</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Cure minor wounds in same square</source>
        <translation>Soigne les blessures légères dans la même case</translation>
    </message>
    <message>
        <source>Cure minor wounds in another square</source>
        <translation>Soigne les blessures légères dans une autre case</translation>
    </message>
    <message>
        <source>Cure major wounds in same square</source>
        <translation>Soigne les blessures graves dans la même case</translation>
    </message>
    <message>
        <source>Cure major wounds in another square</source>
        <translation>Soigne les blessures graves dans une autre case</translation>
    </message>
    <message>
        <source>Cast magic trap on square (invisible to foes)</source>
        <translation>Pose un piège magique sur la case (invisible pour l&apos;adversaire)</translation>
    </message>
    <message>
        <source>Drain life points from foe, restore to self</source>
        <translation>Draine les points de vie de l&apos;adversaire à son propre profit</translation>
    </message>
    <message>
        <source>Reveal hidden objects in a 5 x 5 area</source>
        <translation>Révèle ce qui est caché dans une zone de 5 x 5 cases</translation>
    </message>
    <message>
        <source>Move up to 3 squares this turn</source>
        <translation>Permet de se déplacer de 3 cases au plus ce tour-ci</translation>
    </message>
    <message>
        <source>Attack with a magic sword this turn</source>
        <translation>Attaque avec une épée magique ce tour-ci</translation>
    </message>
    <message>
        <source>Protect self against all attacks and spells</source>
        <translation>Protège de toutes les attaques et de tous les sorts</translation>
    </message>
    <message>
        <source>Explode to injure all characters in a square</source>
        <translation>Explose et blesse tous les personnages d&apos;une case</translation>
    </message>
    <message>
        <source>Jump to any square (no disengagement)</source>
        <translation>Saute sur n&apos;importe quelle case (sans avoir à se dégager)</translation>
    </message>
    <message>
        <source>Electrocute a single foe</source>
        <translation>Foudroie un seul adversaire</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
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
    <message>
        <source>The other copy&apos;s set-up gives %1 no characters. %2</source>
        <translation>La composition de l&apos;autre exemplaire ne donne aucun personnage à %1. %2</translation>
    </message>
    <message>
        <source>The other copy&apos;s resume digest is not one: %1</source>
        <translation>L&apos;empreinte de reprise de l&apos;autre exemplaire n&apos;en est pas une&#xa0;: %1</translation>
    </message>
    <message>
        <source>The other copy&apos;s &quot;%1&quot; has a field too many: %2</source>
        <translation>Le « %1 » de l&apos;autre exemplaire a un champ de trop&#xa0;: %2</translation>
    </message>
    <message>
        <source>The connection to the other copy was lost before the match could start.</source>
        <translation>La connexion avec l&apos;autre exemplaire a été perdue avant le début de la partie.</translation>
    </message>
    <message>
        <source>A match needs at least one character on each side.</source>
        <translation>Une partie demande au moins un personnage dans chaque camp.</translation>
    </message>
    <message>
        <source>The other copy sent &quot;%1&quot; out of turn in the handshake.</source>
        <translation>L&apos;autre exemplaire a envoyé « %1 » au mauvais moment de la mise en relation.</translation>
    </message>
    <message>
        <source>The other copy sent the starting player before the players were set up.</source>
        <translation>L&apos;autre exemplaire a envoyé le premier joueur avant que les joueurs soient en place.</translation>
    </message>
    <message>
        <source>The other copy sent the starting player when the match had begun already.</source>
        <translation>L&apos;autre exemplaire a envoyé le premier joueur alors que la partie avait déjà commencé.</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>le fichier ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is a folder, not a replay file</source>
        <translation>c&apos;est un dossier, pas une rediffusion</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a replay file</source>
        <translation>c&apos;est un tube nommé (FIFO), pas une rediffusion</translation>
    </message>
    <message>
        <source>it is a device, not a replay file</source>
        <translation>c&apos;est un périphérique, pas une rediffusion</translation>
    </message>
    <message>
        <source>it is a socket, not a replay file</source>
        <translation>c&apos;est un socket, pas une rediffusion</translation>
    </message>
    <message>
        <source>it is not a regular file, not a replay file</source>
        <translation>ce n&apos;est pas un fichier ordinaire, pas une rediffusion</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your address on the internet: not asked (Open the port on my router is off).</source>
        <translation>Votre adresse sur Internet&#xa0;: non demandée («&#xa0;Ouvrir le port sur ma box&#xa0;» est décoché).</translation>
    </message>
    <message>
        <source>Your address on the internet: asking your router to open port %1...</source>
        <translation>Votre adresse sur Internet&#xa0;: demande d&apos;ouverture du port %1 à votre box...</translation>
    </message>
    <message>
        <source>Your address on the internet: %1:%2</source>
        <translation>Votre adresse sur Internet&#xa0;: %1:%2</translation>
    </message>
    <message>
        <source>Ports cannot be opened automatically (%1). Forward port %2 by hand, or let the other player host.</source>
        <translation>Impossible d&apos;ouvrir les ports automatiquement (%1). Redirigez le port %2 à la main, ou laissez l&apos;autre joueur héberger.</translation>
    </message>
    <message>
        <source>Over IPv6: [%1]:%2</source>
        <translation>En IPv6&#xa0;: [%1]:%2</translation>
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
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Character Name:</source>
        <translation>Nom&#xa0;:</translation>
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
    <message>
        <source>Open the port on my &amp;router</source>
        <translation>Ouvrir le port sur ma &amp;box</translation>
    </message>
    <message>
        <source>Ask your router to forward the port to you, so that players on the internet can join. It is closed when you stop hosting.</source>
        <translation>Demande à votre box de rediriger le port, pour que des joueurs sur Internet vous rejoignent. Refermé quand vous cessez d&apos;héberger.</translation>
    </message>
    <message>
        <source>Your address on the internet</source>
        <translation>Votre adresse sur Internet</translation>
    </message>
    <message>
        <source>The address a player on the internet joins you at, as your router told it. Select it to copy it.</source>
        <translation>L&apos;adresse à laquelle un joueur sur Internet vous rejoint, telle que votre box l&apos;indique. Sélectionnez-la pour la copier.</translation>
    </message>
</context>
<context>
    <name>sk::TLobbyWindow</name>
    <message>
        <source>Skirmark Lobby</source>
        <translation>Salon Skirmark</translation>
    </message>
    <message>
        <source>Lobby status</source>
        <translation>État du salon</translation>
    </message>
    <message>
        <source>Open &amp;games:</source>
        <translation>&amp;Parties ouvertes&#xa0;:</translation>
    </message>
    <message>
        <source>Open games</source>
        <translation>Parties ouvertes</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Join the selected game: the join dialog opens with its address and still asks you to confirm.</source>
        <translation>Rejoindre la partie choisie&#xa0;: la fenêtre pour rejoindre s&apos;ouvre avec son adresse et vous demande encore de confirmer.</translation>
    </message>
    <message>
        <source>&amp;Invite a contact:</source>
        <translation>&amp;Inviter un contact&#xa0;:</translation>
    </message>
    <message>
        <source>Contact to invite</source>
        <translation>Contact à inviter</translation>
    </message>
    <message>
        <source>friend@example.org</source>
        <translation>ami@example.org</translation>
    </message>
    <message>
        <source>In&amp;vite</source>
        <translation>In&amp;viter</translation>
    </message>
    <message>
        <source>Invite this contact to the game you host.</source>
        <translation>Inviter ce contact à la partie que vous hébergez.</translation>
    </message>
    <message>
        <source>C&amp;hat:</source>
        <translation>C&amp;hat&#xa0;:</translation>
    </message>
    <message>
        <source>Lobby chat</source>
        <translation>Chat du salon</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>Message de chat</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>Send the message to everyone in the lobby room.</source>
        <translation>Envoyer le message à tous les présents dans le salon.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the lobby window; you stay signed in.</source>
        <translation>Fermer la fenêtre du salon ; vous restez connecté.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Signing in as %1...</source>
        <translation>Connexion en tant que %1...</translation>
    </message>
    <message>
        <source>Signed in as %1, but the lobby room %2 refused us.</source>
        <translation>Connecté en tant que %1, mais le salon %2 nous a refusés.</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Connecté en tant que %1.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): not signed in.</source>
        <translation>Le certificat du serveur n&apos;est pas reconnu (%1)&#xa0;: pas de connexion.</translation>
    </message>
    <message>
        <source>The server refused the account&apos;s name or password.</source>
        <translation>Le serveur a refusé le nom ou le mot de passe du compte.</translation>
    </message>
    <message>
        <source>The server offers no encrypted connection: not signed in.</source>
        <translation>Le serveur n&apos;offre pas de connexion chiffrée&#xa0;: pas de connexion.</translation>
    </message>
    <message>
        <source>Signed out.</source>
        <translation>Déconnecté.</translation>
    </message>
    <message>
        <source>The connection to the server was lost: trying again in %1 s.</source>
        <translation>La connexion au serveur a été perdue&#xa0;: nouvel essai dans %1 s.</translation>
    </message>
    <message>
        <source>Signing in did not succeed: trying again in %1 s.</source>
        <translation>La connexion n&apos;a pas abouti&#xa0;: nouvel essai dans %1 s.</translation>
    </message>
    <message>
        <source>Another version of the game: it cannot join.</source>
        <translation>Une autre version du jeu&#xa0;: impossible de la rejoindre.</translation>
    </message>
</context>
<context>
    <name>sk::TLobbyWiring</name>
    <message>
        <source>Invited %1.</source>
        <translation>Invitation envoyée à %1.</translation>
    </message>
    <message>
        <source>Host a game first: the invitation carries its address and port.</source>
        <translation>Hébergez d&apos;abord une partie&#xa0;: l&apos;invitation transmet son adresse et son port.</translation>
    </message>
    <message>
        <source>Finish the match under way before joining another.</source>
        <translation>Terminez la partie en cours avant d&apos;en rejoindre une autre.</translation>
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
    <message>
        <source>Online &amp;Account...</source>
        <translation>Co&amp;mpte en ligne...</translation>
    </message>
</context>
<context>
    <name>sk::TOnlineAccountDialog</name>
    <message>
        <source>Online Account</source>
        <translation>Compte en ligne</translation>
    </message>
    <message>
        <source>XMPP address</source>
        <translation>Adresse XMPP</translation>
    </message>
    <message>
        <source>player@example.org</source>
        <translation>joueur@example.org</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Lobby room</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>The password is never written to a file of the game&apos;s: ticked, it is kept in the desktop&apos;s keyring, where one runs; otherwise it is asked each time. The connection is encrypted, and the server&apos;s certificate must be trusted by this computer.</source>
        <translation>Le mot de passe n&apos;est jamais écrit dans un fichier du jeu&#xa0;: case cochée, il est gardé dans le trousseau du bureau, s&apos;il y en a un ; sinon, il est demandé à chaque fois. La connexion est chiffrée, et le certificat du serveur doit être reconnu par cet ordinateur.</translation>
    </message>
    <message>
        <source>&amp;Keep the password in the desktop&apos;s keyring</source>
        <translation>&amp;Garder le mot de passe dans le trousseau du bureau</translation>
    </message>
    <message>
        <source>Keep the password in the desktop&apos;s keyring</source>
        <translation>Garder le mot de passe dans le trousseau du bureau</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Lobby &amp;room:</source>
        <translation>&amp;Salon&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>skirmark@conference...</source>
        <translation>skirmark@conference...</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Invitation</translation>
    </message>
    <message>
        <source>%1 invites you to a match</source>
        <translation>%1 vous invite à une partie</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>Re&amp;fuser</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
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
        <translation>Lancer une partie pour un autre joueur</translation>
    </message>
    <message>
        <source>&amp;Join A Two-Player Game</source>
        <translation>&amp;Rejoindre une partie à deux</translation>
    </message>
    <message>
        <source>Play in a game hosted by another person</source>
        <translation>Jouer dans la partie d&apos;un autre joueur</translation>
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
    <message>
        <source>&amp;Lobby...</source>
        <translation>Sa&amp;lon...</translation>
    </message>
    <message>
        <source>Find an opponent in the online lobby, or sign in to it first</source>
        <translation>Trouver un adversaire dans le salon en ligne, ou d&apos;abord vous y connecter</translation>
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
    <message>
        <source>temporary message - Playing from read-only disk!</source>
        <translation>Message provisoire&#xa0;: le jeu tourne depuis un disque en lecture seule&#xa0;!</translation>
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
        <translation>Sans dé&amp;tails</translation>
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
    <message>
        <source>(new host)</source>
        <translation>(nouvel hôte)</translation>
    </message>
    <message>
        <source>(host from messenger)</source>
        <translation>(hôte de la messagerie)</translation>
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
        <translation>Un déplacement interdit combat et sorts.</translation>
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
