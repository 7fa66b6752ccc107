<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>Rules</name>
        <message>
            <source>Knight</source>
            <comment>class</comment>
            <translation>Chevalier</translation>
        </message>
        <message>
            <source>Assassin</source>
            <comment>class</comment>
            <translation>Assassin</translation>
        </message>
        <message>
            <source>Cleric</source>
            <comment>class</comment>
            <translation>Clerc</translation>
        </message>
        <message>
            <source>Sorceress</source>
            <comment>class</comment>
            <translation>Sorcière</translation>
        </message>
        <message>
            <source>sword</source>
            <comment>weapon, after "with a"</comment>
            <translation>une épée</translation>
        </message>
        <message>
            <source>short sword</source>
            <comment>weapon, after "with a"</comment>
            <translation>une épée courte</translation>
        </message>
        <message>
            <source>mace</source>
            <comment>weapon, after "with a"</comment>
            <translation>une masse d'armes</translation>
        </message>
        <message>
            <source>staff</source>
            <comment>weapon, after "with a"</comment>
            <translation>un bâton</translation>
        </message>
        <message>
            <source>bow</source>
            <comment>weapon, after "with a"</comment>
            <translation>un arc</translation>
        </message>
        <message>
            <source>throwing dagger</source>
            <comment>weapon, after "with a"</comment>
            <translation>une dague de lancer</translation>
        </message>
        <message>
            <source>First Aid</source>
            <comment>spell</comment>
            <translation>Premiers soins</translation>
        </message>
        <message>
            <source>Send Aid</source>
            <comment>spell</comment>
            <translation>Soins à distance</translation>
        </message>
        <message>
            <source>Heal</source>
            <comment>spell</comment>
            <translation>Guérison</translation>
        </message>
        <message>
            <source>Send Heal</source>
            <comment>spell</comment>
            <translation>Guérison à distance</translation>
        </message>
        <message>
            <source>Holy Symbol</source>
            <comment>spell</comment>
            <translation>Symbole sacré</translation>
        </message>
        <message>
            <source>Life Drain</source>
            <comment>spell</comment>
            <translation>Drain de vie</translation>
        </message>
        <message>
            <source>Reveal</source>
            <comment>spell</comment>
            <translation>Révélation</translation>
        </message>
        <message>
            <source>Speed</source>
            <comment>spell</comment>
            <translation>Célérité</translation>
        </message>
        <message>
            <source>Magic Sword</source>
            <comment>spell</comment>
            <translation>Épée magique</translation>
        </message>
        <message>
            <source>Magic Shield</source>
            <comment>spell</comment>
            <translation>Bouclier magique</translation>
        </message>
        <message>
            <source>Rune</source>
            <comment>spell</comment>
            <translation>Rune</translation>
        </message>
        <message>
            <source>Fireball</source>
            <comment>spell</comment>
            <translation>Boule de feu</translation>
        </message>
        <message>
            <source>Teleport</source>
            <comment>spell</comment>
            <translation>Téléportation</translation>
        </message>
        <message>
            <source>Lightning Bolt</source>
            <comment>spell</comment>
            <translation>Éclair</translation>
        </message>
        <message>
            <source>Cast magic trap on square (invisible to foes)</source>
            <comment>spell menu hint</comment>
            <translation>Poser un piège magique sur la case (invisible pour l'adversaire)</translation>
        </message>
        <message>
            <source>Reveal hidden objects in a 5 x 5 area</source>
            <comment>spell menu hint</comment>
            <translation>Révéler ce qui est caché dans une zone de 5 x 5 cases</translation>
        </message>
        <message>
            <source>Move up to 3 squares this turn</source>
            <comment>spell menu hint</comment>
            <translation>Se déplacer de 3 cases au plus pendant ce tour</translation>
        </message>
        <message>
            <source>Cure minor wounds in same square</source>
            <comment>spell menu hint</comment>
            <translation>Soigner les blessures légères sur la même case</translation>
        </message>
        <message>
            <source>Cure minor wounds in another square</source>
            <comment>spell menu hint</comment>
            <translation>Soigner les blessures légères sur une autre case</translation>
        </message>
        <message>
            <source>Cure major wounds in same square</source>
            <comment>spell menu hint</comment>
            <translation>Soigner les blessures graves sur la même case</translation>
        </message>
        <message>
            <source>Cure major wounds in another square</source>
            <comment>spell menu hint</comment>
            <translation>Soigner les blessures graves sur une autre case</translation>
        </message>
        <message>
            <source>Drain life points from foe, restore to self</source>
            <comment>spell menu hint</comment>
            <translation>Drainer les points de vie de l'adversaire pour se les rendre</translation>
        </message>
        <message>
            <source>Attack with a magic sword this turn</source>
            <comment>spell menu hint</comment>
            <translation>Attaquer avec une épée magique pendant ce tour</translation>
        </message>
        <message>
            <source>Protect self against all attacks and spells</source>
            <comment>spell menu hint</comment>
            <translation>Se protéger de toutes les attaques et de tous les sorts</translation>
        </message>
        <message>
            <source>Explode to injure all characters in a square</source>
            <comment>spell menu hint</comment>
            <translation>Explose et blesse tous les personnages d'une case</translation>
        </message>
        <message>
            <source>Jump to any square (no disengagement)</source>
            <comment>spell menu hint</comment>
            <translation>Sauter sur n'importe quelle case (sans se dégager)</translation>
        </message>
        <message>
            <source>Electrocute a single foe</source>
            <comment>spell menu hint</comment>
            <translation>Foudroyer un seul adversaire</translation>
        </message>
        <message>
            <source>&amp;First Aid</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>&amp;Premiers soins</translation>
        </message>
        <message>
            <source>&amp;Send Aid</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>&amp;Soins à distance</translation>
        </message>
        <message>
            <source>&amp;Heal</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>&amp;Guérison</translation>
        </message>
        <message>
            <source>S&amp;end Heal</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>G&amp;uérison à distance</translation>
        </message>
        <message>
            <source>&amp;Life Drain</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>&amp;Drain de vie</translation>
        </message>
        <message>
            <source>&amp;Reveal</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>&amp;Révélation</translation>
        </message>
        <message>
            <source>H&amp;oly Symbol</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>Symbole s&amp;acré</translation>
        </message>
        <message>
            <source>S&amp;peed</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>&amp;Célérité</translation>
        </message>
        <message>
            <source>&amp;Magic Sword</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>É&amp;pée magique</translation>
        </message>
        <message>
            <source>Magic &amp;Shield</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>&amp;Bouclier magique</translation>
        </message>
        <message>
            <source>&amp;Fireball</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>Boule de &amp;feu</translation>
        </message>
        <message>
            <source>&amp;Teleport</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>&amp;Téléportation</translation>
        </message>
        <message>
            <source>&amp;Lightning Bolt</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>Écl&amp;air</translation>
        </message>
        <message>
            <source>R&amp;une</source>
            <comment>spell menu item, &amp; before its key</comment>
            <translation>R&amp;une</translation>
        </message>
        <message>
            <source>%1 (%2): </source>
            <comment>a character's name and class before its sentence</comment>
            <translation>%1 (%2) : </translation>
        </message>
        <message>
            <source>Attack with sword</source>
            <translation>Attaquer à l'épée</translation>
        </message>
        <message>
            <source>Attack with two short swords</source>
            <translation>Attaquer avec deux épées courtes</translation>
        </message>
        <message>
            <source>Attack with mace</source>
            <translation>Attaquer à la masse d'armes</translation>
        </message>
        <message>
            <source>Attack with staff</source>
            <translation>Attaquer au bâton</translation>
        </message>
        <message>
            <source>Shoot with bow</source>
            <translation>Tirer à l'arc</translation>
        </message>
        <message>
            <source>Throw dagger</source>
            <translation>Lancer la dague</translation>
        </message>
        <message>
            <source>Attacks %1 with a %2.</source>
            <translation>Attaque %1 avec %2.</translation>
        </message>
        <message>
            <source>Attacks %1, but fails to surprise.</source>
            <translation>Attaque %1, mais la surprise échoue.</translation>
        </message>
        <message>
            <source>Attacks %1 by surprise!</source>
            <translation>Attaque %1 par surprise !</translation>
        </message>
        <message>
            <source>%1 gets a parting shot!</source>
            <translation>%1 porte un coup de départ !</translation>
        </message>
        <message>
            <source>Got away from %1.</source>
            <translation>Échappe à %1.</translation>
        </message>
        <message>
            <source>Casts %1 on %2</source>
            <translation>Lance %1 sur %2</translation>
        </message>
        <message>
            <source>Casts %1 on self</source>
            <translation>Lance %1 sur soi-même</translation>
        </message>
        <message>
            <source>Casts %1 on square</source>
            <translation>Lance %1 sur une case</translation>
        </message>
        <message>
            <source>Casts a spell</source>
            <translation>Lance un sort</translation>
        </message>
        <message>
            <source>Moving...</source>
            <translation>Se déplace...</translation>
        </message>
        <message>
            <source>Choose an action, or select another character</source>
            <translation>Choisissez une action ou un autre personnage</translation>
        </message>
        <message>
            <source>Select the foe to attack with a %1</source>
            <translation>Choisissez l'adversaire à attaquer avec %1</translation>
        </message>
        <message>
            <source>Select the character to cast %1 on</source>
            <translation>Choisissez le personnage sur qui lancer %1</translation>
        </message>
        <message>
            <source>Select the SQUARE to cast %1 on</source>
            <translation>Choisissez la CASE où lancer %1</translation>
        </message>
        <message>
            <source>Waiting for %1...</source>
            <translation>En attente de %1...</translation>
        </message>
        <message>
            <source>Regains a spell point!</source>
            <translation>Récupère un point de magie !</translation>
        </message>
        <message>
            <source>Click END TURN to finish</source>
            <translation>Cliquez sur FINIR LE TOUR pour terminer</translation>
        </message>
        <message>
            <source>Total pts. = %1</source>
            <translation>Total pts = %1</translation>
        </message>
        <message>
            <source>Avg. pts. = %1</source>
            <translation>Moy. pts = %1</translation>
        </message>
        <message>
            <source>~(Points: %1, Range: %2)  %3</source>
            <translation>~(Points : %1, portée : %2)  %3</translation>
        </message>
        <message>
            <source>~(Points: %1, Range: self)  %2</source>
            <translation>~(Points : %1, portée : soi)  %2</translation>
        </message>
        <message>
            <source>%1's dice were improbably lucky this match</source>
            <translation>Les dés de %1 ont eu une chance improbable pendant cette partie</translation>
        </message>
        <message>
            <source>End Your Turn</source>
            <translation>Finir le tour</translation>
        </message>
        <message>
            <source>(Opponent's Turn)</source>
            <translation>(Tour de l'adversaire)</translation>
        </message>
        <message numerus="yes">
            <source>Move to the next square (%n remaining)</source>
            <translation>
                <numerusform>Avancez d'une case (%n déplacement restant)</numerusform>
                <numerusform>Avancez d'une case (%n déplacements restants)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n attacks</source>
            <translation>
                <numerusform>%n attaque</numerusform>
                <numerusform>%n attaques</numerusform>
            </translation>
        </message>
        <message>
            <source>Waiting For Your Opponent</source>
            <comment>dialog title</comment>
            <translation>En attente de votre adversaire</translation>
        </message>
        <message>
            <source>Connecting To The Host Game</source>
            <comment>dialog title</comment>
            <translation>Connexion à la partie de l'hôte</translation>
        </message>
        <message>
            <source>before the first turn</source>
            <comment>inside a sentence</comment>
            <translation>avant le premier tour</translation>
        </message>
        <message>
            <source>turn %1</source>
            <comment>inside a sentence</comment>
            <translation>tour %1</translation>
        </message>
        <message>
            <source>Turn %1, %2</source>
            <comment>the turn and the player whose it is</comment>
            <translation>Tour %1, %2</translation>
        </message>
        <message>
            <source>turn %1, %2</source>
            <comment>inside a sentence</comment>
            <translation>tour %1, %2</translation>
        </message>
        <message>
            <source>message %1 of %2, %3</source>
            <comment>the replay's position, then its turn</comment>
            <translation>message %1 sur %2, %3</translation>
        </message>
        <message>
            <source>Saved by %1. %2; message %3 of %4</source>
            <comment>the saver, the turn, the replay's position</comment>
            <translation>Enregistré par %1. %2 ; message %3 sur %4</translation>
        </message>
        <message>
            <source>Listening for a connection...</source>
            <translation>En attente d'une connexion...</translation>
        </message>
        <message>
            <source>Contacting host...</source>
            <translation>Contact avec l'hôte...</translation>
        </message>
        <message>
            <source>Canceling connection. This may take a moment...</source>
            <translation>Annulation de la connexion. Cela peut prendre un moment...</translation>
        </message>
        <message>
            <source>Accepting connection from: %1</source>
            <translation>Acceptation de la connexion de : %1</translation>
        </message>
        <message>
            <source>Checking game</source>
            <translation>Vérification de la partie</translation>
        </message>
        <message>
            <source>Checking game versions</source>
            <translation>Vérification des versions du jeu</translation>
        </message>
        <message>
            <source>Connected successfully to host</source>
            <translation>Connecté à l'hôte</translation>
        </message>
        <message>
            <source>%1 : setting up...</source>
            <translation>%1 : préparation...</translation>
        </message>
        <message>
            <source>Connections complete - starting game</source>
            <translation>Connexions établies - la partie commence</translation>
        </message>
        <message>
            <source>Setting up...</source>
            <translation>Préparation...</translation>
        </message>
        <message>
            <source>Starting game...</source>
            <translation>Début de la partie...</translation>
        </message>
        <message>
            <source>Connection to %1 lost. Reconnecting... %2 s</source>
            <translation>Connexion avec %1 perdue. Reconnexion... %2 s</translation>
        </message>
        <message>
            <source>Can't play with different versions:</source>
            <translation>Impossible de jouer avec des versions différentes :</translation>
        </message>
        <message>
            <source>Host Version:   %1</source>
            <translation>Version de l'hôte : %1</translation>
        </message>
        <message>
            <source>Client Version: %1</source>
            <translation>Version du client : %1</translation>
        </message>
        <message>
            <source>Your connection to %1 has been lost.</source>
            <translation>Votre connexion avec %1 a été perdue.</translation>
        </message>
        <message>
            <source>%1 has left the match.</source>
            <translation>%1 a quitté la partie.</translation>
        </message>
        <message>
            <source>This match cannot be continued.</source>
            <translation>Cette partie ne peut pas être poursuivie.</translation>
        </message>
        <message>
            <source>Couldn't listen for a connection on port %1: %2</source>
            <translation>Impossible d'attendre une connexion sur le port %1 : %2</translation>
        </message>
        <message>
            <source>Couldn't find this host.</source>
            <translation>Impossible de trouver cet hôte.</translation>
        </message>
        <message>
            <source>Double-check the host address and try again.</source>
            <translation>Vérifiez l'adresse de l'hôte et réessayez.</translation>
        </message>
        <message>
            <source>The connection to the other copy was lost before the match could start.</source>
            <translation>La connexion avec l'adversaire a été perdue avant le début de la partie.</translation>
        </message>
        <message>
            <source>A match needs at least one character on each side.</source>
            <translation>Une partie demande au moins un personnage de chaque côté.</translation>
        </message>
        <message>
            <source>Before the first turn</source>
            <translation>Avant le premier tour</translation>
        </message>
        <message>
            <source>Turn %1</source>
            <translation>Tour %1</translation>
        </message>
        <message>
            <source>Replay: %1 against %2</source>
            <translation>Rediffusion : %1 contre %2</translation>
        </message>
        <message numerus="yes">
            <source>Host is not ready (%n tries). Trying again...</source>
            <translation>
                <numerusform>L'hôte n'est pas prêt (%n essai). Nouvel essai...</numerusform>
                <numerusform>L'hôte n'est pas prêt (%n essais). Nouvel essai...</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 : joining with %n characters.</source>
            <translation>
                <numerusform>%1 : rejoint la partie avec %n personnage.</numerusform>
                <numerusform>%1 : rejoint la partie avec %n personnages.</numerusform>
            </translation>
        </message>
    </context>
</TS>
