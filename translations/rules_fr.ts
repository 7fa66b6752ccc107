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
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>une épée</translation>
    </message>
    <message>
        <source>short sword</source>
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>une épée courte</translation>
    </message>
    <message>
        <source>mace</source>
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>une masse d&apos;armes</translation>
    </message>
    <message>
        <source>staff</source>
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>un bâton</translation>
    </message>
    <message>
        <source>bow</source>
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>un arc</translation>
    </message>
    <message>
        <source>throwing dagger</source>
        <comment>weapon, after &quot;with a&quot;</comment>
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
        <translation>Poser un piège magique sur la case (invisible pour l&apos;adversaire)</translation>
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
        <translation>Drainer les points de vie de l&apos;adversaire pour se les rendre</translation>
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
        <translation>Explose et blesse tous les personnages d&apos;une case</translation>
    </message>
    <message>
        <source>Jump to any square (no disengagement)</source>
        <comment>spell menu hint</comment>
        <translation>Sauter sur n&apos;importe quelle case (sans se dégager)</translation>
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
        <comment>a character&apos;s name and class before its sentence</comment>
        <translation>%1 (%2) : </translation>
    </message>
    <message>
        <source>Attack with sword</source>
        <translation>Attaquer à l&apos;épée</translation>
    </message>
    <message>
        <source>Attack with two short swords</source>
        <translation>Attaquer avec deux épées courtes</translation>
    </message>
    <message>
        <source>Attack with mace</source>
        <translation>Attaquer à la masse d&apos;armes</translation>
    </message>
    <message>
        <source>Attack with staff</source>
        <translation>Attaquer au bâton</translation>
    </message>
    <message>
        <source>Shoot with bow</source>
        <translation>Tirer à l&apos;arc</translation>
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
        <translation>Choisissez l&apos;adversaire à attaquer avec %1</translation>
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
        <source>%1&apos;s dice were improbably lucky this match</source>
        <translation>Les dés de %1 ont eu une chance improbable pendant cette partie</translation>
    </message>
    <message>
        <source>End Your Turn</source>
        <translation>Finir le tour</translation>
    </message>
    <message>
        <source>(Opponent&apos;s Turn)</source>
        <translation>(Tour adverse)</translation>
    </message>
    <message numerus="yes">
        <source>Move to the next square (%n remaining)</source>
        <translation>
            <numerusform>Avancez d&apos;une case (%n déplacement restant)</numerusform>
            <numerusform>Avancez d&apos;une case (%n déplacements restants)</numerusform>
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
        <comment>the replay&apos;s position, then its turn</comment>
        <translation>message %1 sur %2, %3</translation>
    </message>
    <message>
        <source>Saved by %1. %2; message %3 of %4</source>
        <comment>the saver, the turn, the replay&apos;s position</comment>
        <translation>Enregistré par %1. %2 ; message %3 sur %4</translation>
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
</context>
</TS>
