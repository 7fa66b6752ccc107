<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Rules</name>
    <message>
        <source>Knight</source>
        <comment>class</comment>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Assassin</source>
        <comment>class</comment>
        <translation>Assassine</translation>
    </message>
    <message>
        <source>Cleric</source>
        <comment>class</comment>
        <translation>Klerikerin</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <comment>class</comment>
        <translation>Zauberin</translation>
    </message>
    <message>
        <source>sword</source>
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>einem Schwert</translation>
    </message>
    <message>
        <source>short sword</source>
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>einem Kurzschwert</translation>
    </message>
    <message>
        <source>mace</source>
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>einem Streitkolben</translation>
    </message>
    <message>
        <source>staff</source>
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>einem Stab</translation>
    </message>
    <message>
        <source>bow</source>
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>einem Bogen</translation>
    </message>
    <message>
        <source>throwing dagger</source>
        <comment>weapon, after &quot;with a&quot;</comment>
        <translation>einem Wurfdolch</translation>
    </message>
    <message>
        <source>First Aid</source>
        <comment>spell</comment>
        <translation>Erste Hilfe</translation>
    </message>
    <message>
        <source>Send Aid</source>
        <comment>spell</comment>
        <translation>Hilfe senden</translation>
    </message>
    <message>
        <source>Heal</source>
        <comment>spell</comment>
        <translation>Heilung</translation>
    </message>
    <message>
        <source>Send Heal</source>
        <comment>spell</comment>
        <translation>Heilung senden</translation>
    </message>
    <message>
        <source>Holy Symbol</source>
        <comment>spell</comment>
        <translation>Heiliges Symbol</translation>
    </message>
    <message>
        <source>Life Drain</source>
        <comment>spell</comment>
        <translation>Lebensentzug</translation>
    </message>
    <message>
        <source>Reveal</source>
        <comment>spell</comment>
        <translation>Enthüllen</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>spell</comment>
        <translation>Eile</translation>
    </message>
    <message>
        <source>Magic Sword</source>
        <comment>spell</comment>
        <translation>Magisches Schwert</translation>
    </message>
    <message>
        <source>Magic Shield</source>
        <comment>spell</comment>
        <translation>Magischer Schild</translation>
    </message>
    <message>
        <source>Rune</source>
        <comment>spell</comment>
        <translation>Rune</translation>
    </message>
    <message>
        <source>Fireball</source>
        <comment>spell</comment>
        <translation>Feuerball</translation>
    </message>
    <message>
        <source>Teleport</source>
        <comment>spell</comment>
        <translation>Teleportation</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <comment>spell</comment>
        <translation>Blitzschlag</translation>
    </message>
    <message>
        <source>Cast magic trap on square (invisible to foes)</source>
        <comment>spell menu hint</comment>
        <translation>Eine magische Falle auf das Feld legen (für Gegner unsichtbar)</translation>
    </message>
    <message>
        <source>Reveal hidden objects in a 5 x 5 area</source>
        <comment>spell menu hint</comment>
        <translation>Verborgenes in einem Bereich von 5 x 5 Feldern aufdecken</translation>
    </message>
    <message>
        <source>Move up to 3 squares this turn</source>
        <comment>spell menu hint</comment>
        <translation>In diesem Zug bis zu 3 Felder weit ziehen</translation>
    </message>
    <message>
        <source>Cure minor wounds in same square</source>
        <comment>spell menu hint</comment>
        <translation>Leichte Wunden auf demselben Feld heilen</translation>
    </message>
    <message>
        <source>Cure minor wounds in another square</source>
        <comment>spell menu hint</comment>
        <translation>Leichte Wunden auf einem anderen Feld heilen</translation>
    </message>
    <message>
        <source>Cure major wounds in same square</source>
        <comment>spell menu hint</comment>
        <translation>Schwere Wunden auf demselben Feld heilen</translation>
    </message>
    <message>
        <source>Cure major wounds in another square</source>
        <comment>spell menu hint</comment>
        <translation>Schwere Wunden auf einem anderen Feld heilen</translation>
    </message>
    <message>
        <source>Drain life points from foe, restore to self</source>
        <comment>spell menu hint</comment>
        <translation>Dem Gegner Lebenspunkte entziehen und selbst aufnehmen</translation>
    </message>
    <message>
        <source>Attack with a magic sword this turn</source>
        <comment>spell menu hint</comment>
        <translation>In diesem Zug mit einem magischen Schwert angreifen</translation>
    </message>
    <message>
        <source>Protect self against all attacks and spells</source>
        <comment>spell menu hint</comment>
        <translation>Sich vor allen Angriffen und Zaubern schützen</translation>
    </message>
    <message>
        <source>Explode to injure all characters in a square</source>
        <comment>spell menu hint</comment>
        <translation>Explodiert und verletzt alle Figuren auf einem Feld</translation>
    </message>
    <message>
        <source>Jump to any square (no disengagement)</source>
        <comment>spell menu hint</comment>
        <translation>Auf ein beliebiges Feld springen (ohne sich zu lösen)</translation>
    </message>
    <message>
        <source>Electrocute a single foe</source>
        <comment>spell menu hint</comment>
        <translation>Einen einzelnen Gegner mit einem Blitz treffen</translation>
    </message>
    <message>
        <source>&amp;First Aid</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>&amp;Erste Hilfe</translation>
    </message>
    <message>
        <source>&amp;Send Aid</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>Hilfe &amp;senden</translation>
    </message>
    <message>
        <source>&amp;Heal</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>&amp;Heilung</translation>
    </message>
    <message>
        <source>S&amp;end Heal</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>Heilung se&amp;nden</translation>
    </message>
    <message>
        <source>&amp;Life Drain</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>&amp;Lebensentzug</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>Enth&amp;üllen</translation>
    </message>
    <message>
        <source>H&amp;oly Symbol</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>Heiliges S&amp;ymbol</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>E&amp;ile</translation>
    </message>
    <message>
        <source>&amp;Magic Sword</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>&amp;Magisches Schwert</translation>
    </message>
    <message>
        <source>Magic &amp;Shield</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>Magischer S&amp;child</translation>
    </message>
    <message>
        <source>&amp;Fireball</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>&amp;Feuerball</translation>
    </message>
    <message>
        <source>&amp;Teleport</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>&amp;Teleportation</translation>
    </message>
    <message>
        <source>&amp;Lightning Bolt</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>&amp;Blitzschlag</translation>
    </message>
    <message>
        <source>R&amp;une</source>
        <comment>spell menu item, &amp; before its key</comment>
        <translation>&amp;Rune</translation>
    </message>
    <message>
        <source>%1 (%2): </source>
        <comment>a character&apos;s name and class before its sentence</comment>
        <translation>%1 (%2): </translation>
    </message>
    <message>
        <source>Attack with sword</source>
        <translation>Mit dem Schwert angreifen</translation>
    </message>
    <message>
        <source>Attack with two short swords</source>
        <translation>Mit zwei Kurzschwertern angreifen</translation>
    </message>
    <message>
        <source>Attack with mace</source>
        <translation>Mit dem Streitkolben angreifen</translation>
    </message>
    <message>
        <source>Attack with staff</source>
        <translation>Mit dem Stab angreifen</translation>
    </message>
    <message>
        <source>Shoot with bow</source>
        <translation>Mit dem Bogen schießen</translation>
    </message>
    <message>
        <source>Throw dagger</source>
        <translation>Dolch werfen</translation>
    </message>
    <message>
        <source>Attacks %1 with a %2.</source>
        <translation>Greift %1 mit %2 an.</translation>
    </message>
    <message>
        <source>Attacks %1, but fails to surprise.</source>
        <translation>Greift %1 an, doch die Überraschung misslingt.</translation>
    </message>
    <message>
        <source>Attacks %1 by surprise!</source>
        <translation>Greift %1 überraschend an!</translation>
    </message>
    <message>
        <source>%1 gets a parting shot!</source>
        <translation>%1 landet einen Abschiedshieb!</translation>
    </message>
    <message>
        <source>Got away from %1.</source>
        <translation>Entkommt %1.</translation>
    </message>
    <message>
        <source>Casts %1 on %2</source>
        <translation>Wirkt „%1“ auf %2</translation>
    </message>
    <message>
        <source>Casts %1 on self</source>
        <translation>Wirkt „%1“ auf sich selbst</translation>
    </message>
    <message>
        <source>Casts %1 on square</source>
        <translation>Wirkt „%1“ auf ein Feld</translation>
    </message>
    <message>
        <source>Casts a spell</source>
        <translation>Wirkt einen Zauber</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>Bewegt sich...</translation>
    </message>
    <message>
        <source>Choose an action, or select another character</source>
        <translation>Wähle eine Aktion oder eine andere Figur</translation>
    </message>
    <message>
        <source>Select the foe to attack with a %1</source>
        <translation>Wähle den Gegner, den du mit %1 angreifst</translation>
    </message>
    <message>
        <source>Select the character to cast %1 on</source>
        <translation>Wähle die Figur für „%1“</translation>
    </message>
    <message>
        <source>Select the SQUARE to cast %1 on</source>
        <translation>Wähle das FELD für „%1“</translation>
    </message>
    <message>
        <source>Waiting for %1...</source>
        <translation>Warte auf %1...</translation>
    </message>
    <message>
        <source>Regains a spell point!</source>
        <translation>Erhält einen Zauberpunkt zurück!</translation>
    </message>
    <message>
        <source>Click END TURN to finish</source>
        <translation>Klicke auf ZUG BEENDEN, um den Zug abzuschließen</translation>
    </message>
    <message>
        <source>Total pts. = %1</source>
        <translation>Pkt. gesamt = %1</translation>
    </message>
    <message>
        <source>Avg. pts. = %1</source>
        <translation>Pkt. im Schnitt = %1</translation>
    </message>
    <message>
        <source>~(Points: %1, Range: %2)  %3</source>
        <translation>~(Punkte: %1, Reichweite: %2)  %3</translation>
    </message>
    <message>
        <source>~(Points: %1, Range: self)  %2</source>
        <translation>~(Punkte: %1, Reichweite: selbst)  %2</translation>
    </message>
    <message>
        <source>%1&apos;s dice were improbably lucky this match</source>
        <translation>%1 hatte in dieser Partie unwahrscheinlich viel Würfelglück</translation>
    </message>
    <message>
        <source>End Your Turn</source>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>(Opponent&apos;s Turn)</source>
        <translation>(Zug des Gegners)</translation>
    </message>
    <message numerus="yes">
        <source>Move to the next square (%n remaining)</source>
        <translation>
            <numerusform>Zieh auf das nächste Feld (noch %n Bewegungspunkt)</numerusform>
            <numerusform>Zieh auf das nächste Feld (noch %n Bewegungspunkte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attacks</source>
        <translation>
            <numerusform>%n Angriff</numerusform>
            <numerusform>%n Angriffe</numerusform>
        </translation>
    </message>
    <message>
        <source>before the first turn</source>
        <comment>inside a sentence</comment>
        <translation>vor dem ersten Zug</translation>
    </message>
    <message>
        <source>turn %1</source>
        <comment>inside a sentence</comment>
        <translation>Zug %1</translation>
    </message>
    <message>
        <source>Turn %1, %2</source>
        <comment>the turn and the player whose it is</comment>
        <translation>Zug %1, %2</translation>
    </message>
    <message>
        <source>turn %1, %2</source>
        <comment>inside a sentence</comment>
        <translation>Zug %1, %2</translation>
    </message>
    <message>
        <source>message %1 of %2, %3</source>
        <comment>the replay&apos;s position, then its turn</comment>
        <translation>Nachricht %1 von %2, %3</translation>
    </message>
    <message>
        <source>Saved by %1. %2; message %3 of %4</source>
        <comment>the saver, the turn, the replay&apos;s position</comment>
        <translation>Gespeichert von %1. %2; Nachricht %3 von %4</translation>
    </message>
    <message>
        <source>Before the first turn</source>
        <translation>Vor dem ersten Zug</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Zug %1</translation>
    </message>
    <message>
        <source>Replay: %1 against %2</source>
        <translation>Wiederholung: %1 gegen %2</translation>
    </message>
</context>
</TS>
