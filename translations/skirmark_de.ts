<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>THelpPages</name>
    <message>
        <source>1 square</source>
        <translation>1 Feld</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <source>one die</source>
        <translation>einem Würfel</translation>
    </message>
    <message>
        <source>%1 dice</source>
        <translation>%1 Würfeln</translation>
    </message>
    <message>
        <source>its own square</source>
        <translation>das eigene Feld</translation>
    </message>
    <message>
        <source>any square</source>
        <translation>jedes Feld</translation>
    </message>
    <message>
        <source>up to %1 away</source>
        <translation>bis zu %1 weit</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>%1 - %2, %3, %4.
   %5.</source>
        <translation>%1 – %2, %3, %4.
   %5.</translation>
    </message>
    <message>
        <source>private</source>
        <translation>geheim</translation>
    </message>
    <message>
        <source>public</source>
        <translation>öffentlich</translation>
    </message>
    <message>
        <source> Strength: %1 of damage.</source>
        <translation> Stärke: Schaden aus %1.</translation>
    </message>
    <message>
        <source> Strength: %1.</source>
        <translation> Stärke: Wurf mit %1.</translation>
    </message>
    <message>
        <source>%1 (damage %2)</source>
        <translation>%1 (Schaden %2)</translation>
    </message>
    <message>
        <source>   Moves: up to %1 a turn.
</source>
        <translation>   Zugweite: bis zu %1 je Zug.
</translation>
    </message>
    <message>
        <source>%1, %2 blows each time it fights</source>
        <translation>%1, %2 Hiebe bei jedem Kampf</translation>
    </message>
    <message>
        <source>   Melee weapon: %1.
</source>
        <translation>   Nahkampfwaffe: %1.
</translation>
    </message>
    <message>
        <source>   Ranged weapon: %1, reaches %2.
</source>
        <translation>   Fernkampfwaffe: %1, reicht %2 weit.
</translation>
    </message>
    <message>
        <source>   Ranged weapon: none.
</source>
        <translation>   Fernkampfwaffe: keine.
</translation>
    </message>
    <message>
        <source>   Armour: %1 (stops %2 points of every hit).
</source>
        <translation>   Rüstung: %1 (Schutz %2 gegen jeden Treffer).
</translation>
    </message>
    <message>
        <source>   Resists spells: %1% of the time.
</source>
        <translation>   Widersteht Zaubern: in %1% der Fälle.
</translation>
    </message>
    <message>
        <source>   Spells: %1 spells, %2 spell points.
</source>
        <translation>   Zauber: %1 Zauber, %2 Zauberpunkte.
</translation>
    </message>
    <message>
        <source>   Spells: none.
</source>
        <translation>   Zauber: keine.
</translation>
    </message>
    <message>
        <source>   Turns invisible: %1% chance when it starts to move.
</source>
        <translation>   Wird unsichtbar: mit %1% Wahrscheinlichkeit, wenn sie zu ziehen beginnt.
</translation>
    </message>
    <message>
        <source>Skirmark is a turn-based fantasy battle between two sides. Each side leads up to %1 characters, in any mix of four classes: the %2, the %3, the %4 and the %5. They meet on a board of 8 x 8 squares, and the side that still has a living character when the other has none wins.

</source>
        <translation>Skirmark ist eine rundenbasierte Fantasy-Schlacht zwischen zwei Seiten. Jede Seite führt bis zu %1 Figuren in beliebiger Mischung aus vier Klassen: %2, %3, %4 und %5. Sie treffen sich auf einem Brett von 8 x 8 Feldern, und es gewinnt die Seite, die noch eine lebende Figur hat, wenn die andere keine mehr hat.

</translation>
    </message>
    <message>
        <source>There are two ways to play, both started from the welcome dialog that appears when Skirmark starts:
 - Play Against The Computer: you lead one side and the computer leads the other. You need nothing else, not even a network. The welcome dialog also shows the computer&apos;s skill (Novice, Average or Expert), which you can change there.
 - Host A Two-Player Game or Join A Two-Player Game: you play against another person, who runs their own copy of Skirmark on another computer reached over a network or the Internet, or on this one. One of you hosts the game and the other joins it; Connecting tells you how.

New to the game? Read Quick Rules first, then the page of each subject as you need it.
</source>
        <translation>Es gibt zwei Arten zu spielen, beide beginnen in der Begrüßung, die beim Start von Skirmark erscheint:
 - Gegen den Computer spielen: Du führst eine Seite, der Computer die andere. Mehr brauchst du nicht, nicht einmal ein Netzwerk. Die Begrüßung zeigt auch die Stärke des Computers (Anfänger, Mittel oder Experte), die du dort ändern kannst.
 - Partie zu zweit eröffnen oder Einer Partie zu zweit beitreten: Du spielst gegen einen anderen Menschen, der sein eigenes Skirmark auf einem anderen Computer im Netzwerk oder im Internet startet, oder auf diesem. Einer von euch eröffnet die Partie, der andere tritt ihr bei; wie das geht, steht unter Verbinden.

Neu im Spiel? Lies zuerst die Kurzregeln und dann die Seite zu jedem Thema, wenn du sie brauchst.
</translation>
    </message>
    <message>
        <source>
Language
 - Skirmark speaks the language of your system when it has it (English, German or French), English otherwise. Options, Language chooses another one; it takes effect when Skirmark starts again.
</source>
        <translation>
Sprache
 - Skirmark spricht die Sprache deines Systems, wenn es sie kennt (Deutsch, Englisch oder Französisch), sonst Englisch. Unter Optionen, Sprache wählst du eine andere; sie gilt ab dem nächsten Start von Skirmark.
</translation>
    </message>
    <message>
        <source>Connecting
 - One player chooses Host A Two-Player Game, the other Join A Two-Player Game.
 - The joining player types the host&apos;s address (the host dialog shows it). An instant messenger can start both copies for you.

Choosing characters
 - Pick up to %1 characters and give them names. Set To Defaults picks one of each class.

</source>
        <translation>Verbinden
 - Ein Spieler wählt Partie zu zweit eröffnen, der andere Einer Partie zu zweit beitreten.
 - Wer beitritt, gibt die Adresse des Gastgebers ein (das Fenster des Gastgebers zeigt sie). Ein Messenger kann beide Kopien für euch starten.

Figuren wählen
 - Wähle bis zu %1 Figuren und gib ihnen Namen. Standardwerte nimmt eine Figur jeder Klasse.

</translation>
    </message>
    <message>
        <source>Turns
 - The players take turns. In your turn each of your characters may take one action: move, fight, shoot or cast a spell.
 - Press End to let the selected character do nothing, and End Your Turn when you are done.

</source>
        <translation>Züge
 - Die Spieler sind abwechselnd am Zug. In deinem Zug darf jede deiner Figuren eine Aktion ausführen: ziehen, kämpfen, schießen oder zaubern.
 - Drücke Ende, wenn die gewählte Figur nichts tun soll, und Zug beenden, wenn du fertig bist.

</translation>
    </message>
    <message>
        <source>Moving
 - Use the eight arrow buttons. A %1 moves up to %2, an %3 up to %4, casters %5.

</source>
        <translation>Ziehen
 - Mit den acht Pfeilknöpfen. %1: bis zu %2, %3: bis zu %4, Zaubernde: %5.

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
        <translation>Kämpfen
 - Zieh auf das Feld eines Gegners und drücke den Waffenknopf, um zu kämpfen.

Schießen
 - Ritter und Assassinen können auf einen Gegner schießen, der bis zu %1 entfernt ist.

Zaubern
 - Klerikerinnen und Zauberinnen drücken den Zauberknopf und wählen einen Zauber; er kostet Zauberpunkte.
</translation>
    </message>
    <message>
        <source>Each side has 1 to %1 characters. Choose their classes and names (up to %2 characters) in the Character Settings dialog. Every character starts with %3 life points.

</source>
        <translation>Jede Seite hat 1 bis %1 Figuren. Wähle ihre Klassen und Namen (bis zu %2 Zeichen) im Fenster Figuren wählen. Jede Figur beginnt mit %3 Lebenspunkten.

</translation>
    </message>
    <message>
        <source>
A mix of fighters and casters works well: the fighters hold the foes while the casters heal and blast from behind.
</source>
        <translation>
Eine Mischung aus Kämpfern und Zaubernden bewährt sich: Die Kämpfer halten die Gegner auf, während die Zaubernden von hinten heilen und angreifen.
</translation>
    </message>
    <message>
        <source>Connecting by hand
 - Host: choose Host A Two-Player Game, pick your characters, type your name and press Connect. The dialog shows your IP address; tell it to your opponent. Skirmark listens on port %1 unless you change it.
 - Join: choose Join A Two-Player Game, pick your characters, select the host in the Opponent list, or select (new host) and type its IP address, then press Connect. Skirmark keeps trying until the host is listening.

</source>
        <translation>Von Hand verbinden
 - Eröffnen: Wähle Partie zu zweit eröffnen, wähle deine Figuren, gib deinen Namen ein und drücke Verbinden. Das Fenster zeigt deine IP-Adresse; nenne sie deinem Gegner. Skirmark wartet auf Port %1, wenn du ihn nicht änderst.
 - Beitreten: Wähle Einer Partie zu zweit beitreten, wähle deine Figuren, wähle den Gastgeber in der Liste Gegner oder wähle (neuer Gastgeber) und gib seine IP-Adresse ein, dann drücke Verbinden. Skirmark versucht es weiter, bis der Gastgeber bereit ist.

</translation>
    </message>
    <message>
        <source>Remembered hosts
 - Every host you join is kept in the Opponent list, under the host player&apos;s name. Details shows a host&apos;s address and port and lets you delete it.

Both sides on one computer
 - Start Skirmark twice. Host in one copy, join in the other with the address localhost.

</source>
        <translation>Gemerkte Gastgeber
 - Jeder Gastgeber, dem du beitrittst, bleibt in der Liste Gegner, unter dem Namen seines Spielers. Details zeigt Adresse und Port eines Gastgebers und lässt dich ihn löschen.

Beide Seiten auf einem Computer
 - Starte Skirmark zweimal. Eröffne in der einen Kopie und tritt in der anderen mit der Adresse localhost bei.

</translation>
    </message>
    <message>
        <source>Against the computer
 - Choose Play Against The Computer; click the skill under it (Novice, Average, Expert) to change it, or press S, or Tab to it and use the arrow keys. Expert and Average think ahead while the window goes on. ComputerThinkMs=N in the General section of the settings file bounds each of their decisions to N milliseconds of the processor (1 to 1000, 100 unless set).

</source>
        <translation>Gegen den Computer
 - Wähle Gegen den Computer spielen; klicke auf die Stärke darunter (Anfänger, Mittel, Experte), um sie zu ändern, oder drücke S, oder geh mit Tab dorthin und nimm die Pfeiltasten. Experte und Mittel denken voraus, während das Fenster weiterläuft. ComputerThinkMs=N im Abschnitt General der Einstellungsdatei begrenzt jede ihrer Entscheidungen auf N Millisekunden Rechenzeit (1 bis 1000, sonst 100).

</translation>
    </message>
    <message>
        <source>Press one of the eight arrow buttons to move the selected character one square. A %1 can move %2 a turn, an %3 %4, a %5 or %6 %7. A character that moves can do nothing else that turn, even if it does not use up all its movement (the Movement Alert warns about this; turn it off with Options, Confirm Multiple Moves).

</source>
        <translation>Drücke einen der acht Pfeilknöpfe, um die gewählte Figur ein Feld weit zu ziehen. Zugweite je Zug: %1 %2, %3 %4, %5 und %6 %7. Eine Figur, die zieht, kann in diesem Zug nichts anderes mehr tun, auch wenn sie ihre Zugweite nicht ausschöpft (der Hinweis zur Bewegung warnt davor; abschalten lässt er sich unter Optionen, Mehrfachschritte bestätigen).

</translation>
    </message>
    <message>
        <source>Two characters per square
 - A square holds at most two characters, one in each half.

Invisible assassins
 - A character that walks into a square where an unseen assassin stands bumps the assassin aside into a neighbouring square.

</source>
        <translation>Zwei Figuren je Feld
 - Auf einem Feld stehen höchstens zwei Figuren, eine in jeder Hälfte.

Unsichtbare Assassinen
 - Eine Figur, die auf ein Feld zieht, auf dem eine ungesehene Assassine steht, stößt die Assassine auf ein Nachbarfeld.

</translation>
    </message>
    <message>
        <source>Disengaging
 - Leaving a square you share with a foe may cost a parting blow. One die is rolled: below the foe&apos;s movement less yours plus %1, the foe strikes you as you go; otherwise you get away cleanly.

Not acting
 - Press End to let the selected character skip its action. A caster that does nothing regains a spell point.

</source>
        <translation>Sich lösen
 - Wer ein Feld verlässt, das er mit einem Gegner teilt, riskiert einen Abschiedshieb. Es wird ein Würfel geworfen: Liegt er unter der Zugweite des Gegners minus deiner plus %1, trifft dich der Gegner beim Gehen; sonst kommst du ungeschoren davon.

Nicht handeln
 - Drücke Ende, damit die gewählte Figur ihre Aktion auslässt. Wer zaubern kann und nichts tut, erhält einen Zauberpunkt zurück.

</translation>
    </message>
    <message>
        <source>Keys
 - The arrow keys and the number pad move the selected character, number pad 5 ends its action, F2 fights or shoots, F3 opens the spell menu and F9 ends your turn. F1 opens this help at the page you last read. Ctrl+S turns the sound effects on and off; Alt+F4 quits.
</source>
        <translation>Tasten
 - Die Pfeiltasten und der Ziffernblock ziehen die gewählte Figur, Ziffernblock 5 beendet ihre Aktion, F2 kämpft oder schießt, F3 öffnet das Zaubermenü und F9 beendet deinen Zug. F1 öffnet diese Hilfe auf der zuletzt gelesenen Seite. Strg+S schaltet die Soundeffekte ein und aus; Alt+F4 beendet das Spiel.
</translation>
    </message>
    <message>
        <source> - Tab and Shift+Tab walk what you can pick on the board, marked by white corners: the foes you can shoot, the characters a spell can reach, the squares of a Fireball or a Teleport, or, while no target is wanted, your characters that can still act. Enter or Space picks the marked one; Escape stops choosing a target, and the character chooses its action again.
</source>
        <translation> - Tab und Umschalt+Tab gehen durch das, was du auf dem Brett wählen kannst, mit weißen Ecken markiert: die Gegner, auf die du schießen kannst, die Figuren, die ein Zauber erreicht, die Felder eines Feuerballs oder einer Teleportation oder, solange kein Ziel gefragt ist, deine Figuren, die noch handeln können. Eingabe oder Leertaste wählt das Markierte; Escape bricht die Zielwahl ab, und die Figur wählt ihre Aktion neu.
</translation>
    </message>
    <message>
        <source> - Typing a letter goes to the chat line. While the chat line has the cursor, every key is the chat line&apos;s (the arrows move the cursor, F9 ends no turn); Enter sends the message, and Escape or sending gives the keys back to the game.
</source>
        <translation> - Eine getippte Buchstabentaste geht in die Chatzeile. Solange die Chatzeile den Cursor hat, gehört ihr jede Taste (die Pfeile bewegen den Cursor, F9 beendet keinen Zug); Eingabe sendet die Nachricht, und Escape oder das Senden gibt die Tasten an das Spiel zurück.
</translation>
    </message>
    <message>
        <source>A character can fight a foe that stands in its own square: press the weapon button. Each blow does the weapon&apos;s damage, plus the roll of %1, less %2, less the foe&apos;s armour; a blow never does less than 0.

</source>
        <translation>Eine Figur kann gegen einen Gegner auf ihrem eigenen Feld kämpfen: Drücke den Waffenknopf. Jeder Hieb macht den Schaden der Waffe, plus den Wurf von %1, minus %2, minus die Rüstung des Gegners; ein Hieb macht nie weniger als 0.

</translation>
    </message>
    <message>
        <source>Melee damage by weapon: %1, %2, %3, %4.
</source>
        <translation>Nahkampfschaden je Waffe: %1, %2, %3, %4.
</translation>
    </message>
    <message>
        <source>Armour: %1 %2, %3 %4, %5 %6.

</source>
        <translation>Rüstung: %1 %2, %3 %4, %5 %6.

</translation>
    </message>
    <message>
        <source>A character whose life points reach 0 dies and leaves the board.

</source>
        <translation>Eine Figur, deren Lebenspunkte auf 0 fallen, stirbt und verlässt das Brett.

</translation>
    </message>
    <message>
        <source>The %1 strikes %2 times each time it fights. An invisible assassin that attacks tries to take its foe by surprise (%3% chance): a surprise blow does %4 more points of damage.

</source>
        <translation>Die %1 schlägt bei jedem Kampf %2-mal zu. Eine unsichtbare Assassine, die angreift, versucht ihren Gegner zu überraschen (%3% Wahrscheinlichkeit): Ein Überraschungshieb macht %4 Punkte mehr Schaden.

</translation>
    </message>
    <message>
        <source>Leaving the square of a foe may give that foe a parting blow (see Moving).
</source>
        <translation>Wer das Feld eines Gegners verlässt, riskiert einen Abschiedshieb (siehe Bewegen).
</translation>
    </message>
    <message>
        <source>Knights and assassins can shoot at a foe they can see up to %1 away: press the weapon button while no foe shares the square, then click the target.

</source>
        <translation>Ritter und Assassinen können auf einen sichtbaren Gegner schießen, der bis zu %1 entfernt ist: Drücke den Waffenknopf, während kein Gegner das Feld teilt, und klicke dann auf das Ziel.

</translation>
    </message>
    <message>
        <source>A shot does the weapon&apos;s damage, plus the roll of %1, less %2, less the target&apos;s armour, never less than 0.
</source>
        <translation>Ein Schuss macht den Schaden der Waffe, plus den Wurf von %1, minus %2, minus die Rüstung des Ziels, nie weniger als 0.
</translation>
    </message>
    <message>
        <source>A character that shares its square with a foe must fight instead.
</source>
        <translation>Eine Figur, die ihr Feld mit einem Gegner teilt, muss stattdessen kämpfen.
</translation>
    </message>
    <message>
        <source>Clerics and sorceresses cast spells. Press the spell button and choose a spell from its menu; spells that need a target then ask you to click one.

Spell points
 - A caster has %1 spell points; every spell costs some. A caster that takes no action in its turn regains 1 point.

</source>
        <translation>Klerikerinnen und Zauberinnen wirken Zauber. Drücke den Zauberknopf und wähle einen Zauber aus seinem Menü; Zauber, die ein Ziel brauchen, lassen dich dann eines anklicken.

Zauberpunkte
 - Wer zaubern kann, hat %1 Zauberpunkte; jeder Zauber kostet welche. Wer in seinem Zug nichts tut, erhält 1 Punkt zurück.

</translation>
    </message>
    <message>
        <source>Ranges
 - Some spells work in the caster&apos;s own square, some reach other squares a few squares away; each spell&apos;s range is on its class&apos;s page.

</source>
        <translation>Reichweiten
 - Manche Zauber wirken auf dem eigenen Feld, andere reichen ein paar Felder weit; die Reichweite jedes Zaubers steht auf der Seite seiner Klasse.

</translation>
    </message>
    <message>
        <source>Resistance
 - A character resists a hostile spell some of the time (a %1 %2%, a %3 %4%); a resisted spell does half its damage.

</source>
        <translation>Widerstand
 - Eine Figur widersteht einem feindlichen Zauber manchmal (%1 zu %2%, %3 zu %4%); ein abgewehrter Zauber macht nur halben Schaden.

</translation>
    </message>
    <message>
        <source>Public and private spells
 - Your opponent sees a public spell and its effect. Of a private spell the opponent learns only that a spell was cast.
</source>
        <translation>Öffentliche und geheime Zauber
 - Dein Gegner sieht einen öffentlichen Zauber und seine Wirkung. Von einem geheimen Zauber erfährt er nur, dass gezaubert wurde.
</translation>
    </message>
    <message>
        <source>The %1&apos;s spells (cost, range, privacy):

</source>
        <translation>Die Zauber der Klasse %1 (Kosten, Reichweite, Sichtbarkeit):

</translation>
    </message>
    <message>
        <source>We would like to hear from you: what you enjoy, what puzzles you, what you would change, and any fault you find. Tell us which version you play (see below) and, for a fault, what you did just before it happened.

</source>
        <translation>Wir freuen uns, von dir zu hören: was dir gefällt, was dich verwirrt, was du ändern würdest und jeden Fehler, den du findest. Sag uns, welche Version du spielst (siehe unten), und bei einem Fehler, was du kurz davor getan hast.

</translation>
    </message>
    <message>
        <source>Every match is saved as a replay when it ends, won, lost or broken off: in ~/.local/share/skirmark/matches (or the folder XDG_DATA_HOME names), or in &quot;matches&quot; beside the settings of a copy kept in a folder of its own. The last 100 are kept and older ones are deleted. Chat is left out unless Keep Chat In Replays is checked in the Options menu. A replay sent with a fault report shows us the match message by message; Save Replay... in the debug window&apos;s File menu saves the match under way.

</source>
        <translation>Jede Partie wird bei ihrem Ende als Wiederholung gespeichert, ob gewonnen, verloren oder abgebrochen: in ~/.local/share/skirmark/matches (oder dem Ordner, den XDG_DATA_HOME nennt) oder in „matches“ neben den Einstellungen einer Kopie in einem eigenen Ordner. Die letzten 100 bleiben erhalten, ältere werden gelöscht. Der Chat bleibt draußen, außer Chat in Wiederholungen behalten ist im Menü Optionen angehakt. Eine Wiederholung, die mit einem Fehlerbericht kommt, zeigt uns die Partie Nachricht für Nachricht; Wiederholung speichern... im Menü Datei des Debug-Fensters speichert die laufende Partie.

</translation>
    </message>
    <message>
        <source>To watch one again, choose Open Replay... on the welcome dialog or in the Game menu (or start skirmark --replay FILE). It plays in the main window as its player saw it; Show both sides (B) draws everything. Space plays and pauses, Right steps one action (Shift+Right one message), Left goes back one, + and - change the speed, and the slider jumps to a turn.

</source>
        <translation>Zum erneuten Ansehen wähle Wiederholung... in der Begrüßung oder Wiederholung öffnen... im Menü Spiel (oder starte skirmark --replay DATEI). Sie läuft im Hauptfenster so, wie ihr Spieler sie sah; Beide Seiten zeigen (B) zeigt alles. Leertaste spielt ab und hält an, Rechts geht eine Aktion vor (Umschalt+Rechts eine Nachricht), Links eine zurück, + und - ändern das Tempo, und der Schieberegler springt zu einem Zug.

</translation>
    </message>
    <message>
        <source>Translating Skirmark
 - The texts of the window are in the catalogues of the translations folder of the source, one file for each language (skirmark_de.ts, skirmark_fr.ts, and rules_de.ts, rules_fr.ts for the rules). To add a language, make its files, translate every text in them with Qt Linguist, and send them to us; the README says how to build and test them.

</source>
        <translation>Skirmark übersetzen
 - Die Texte des Fensters stehen in den Katalogen im Ordner translations der Quellen, eine Datei je Sprache (skirmark_de.ts, skirmark_fr.ts und rules_de.ts, rules_fr.ts für die Regeln). Für eine neue Sprache lege ihre Dateien an, übersetze jeden Text darin mit Qt Linguist und schick sie uns; wie man sie baut und prüft, steht im README.

</translation>
    </message>
    <message>
        <source>Skirmark version %1.
</source>
        <translation>Skirmark Version %1.
</translation>
    </message>
    <message>
        <source>Skirmark

Game design, rules, pictures and sounds: the Skirmark developers.
Built with C++ and the Qt toolkit.

Thanks to everyone who played the early versions and told us what to fix.
</source>
        <translation>Skirmark

Spielidee, Regeln, Bilder und Klänge: die Entwickler von Skirmark.
Gebaut mit C++ und dem Qt-Toolkit.

Danke an alle, die die frühen Versionen gespielt und uns gesagt haben, was zu verbessern war.
</translation>
    </message>
    <message>
        <source>Starting from an instant messenger
 - A messenger can start Skirmark as the host with the switch /SERVER, and as the joining side with /CLIENT followed by the host&apos;s address. The dialogs still ask you to confirm.

</source>
        <translation>Start aus einem Messenger
 - Ein Messenger kann Skirmark mit dem Schalter /SERVER als Gastgeber starten und mit /CLIENT und der Adresse des Gastgebers als beitretende Seite. Die Fenster fragen trotzdem nach deiner Bestätigung.

</translation>
    </message>
    <message>
        <source>Hosting through a home router
 - While you host, Skirmark asks your router to forward the port to your computer (UPnP or NAT-PMP) and shows &quot;Your address on the internet&quot; in the host dialog: give that address and port to your opponent. The port is closed again when you stop hosting or quit. When no router answers, the dialog says so. To switch it off, clear Open the port on my router in the host dialog (OpenRouterPort=0 in the settings file). With a global IPv6 address, the dialog shows it too, and a router that offers it (UPnP IGD version 2) is asked to let IPv6 in on the port for as long as the port is forwarded.

</source>
        <translation>Eröffnen hinter einem Heimrouter
 - Während du eine Partie eröffnest, bittet Skirmark deinen Router, den Port an deinen Computer weiterzuleiten (UPnP oder NAT-PMP), und zeigt im Fenster „Partie eröffnen“ „Deine Adresse im Internet“: Gib diese Adresse und den Port an deinen Gegner weiter. Der Port wird wieder geschlossen, sobald du nicht mehr Gastgeber bist oder das Spiel beendest. Antwortet kein Router, sagt das Fenster es dir. Zum Abschalten nimm im Fenster „Partie eröffnen“ den Haken bei „Port am Router öffnen“ weg (OpenRouterPort=0 in der Einstellungsdatei). Hat dein Computer eine globale IPv6-Adresse, zeigt das Fenster auch sie, und ein Router, der es anbietet (UPnP IGD Version 2), wird gebeten, IPv6 auf dem Port durchzulassen, solange der Port weitergeleitet wird.

</translation>
    </message>
    <message>
        <source>Firewalls
 - The host&apos;s computer must accept incoming connections on the port it listens on (%1). Behind a home router that opens no ports on request, forward that port to the host&apos;s computer by hand, or let the player without a firewall host.
</source>
        <translation>Firewalls
 - Der Computer des Gastgebers muss eingehende Verbindungen auf seinem Port (%1) annehmen. Hinter einem Heimrouter, der auf Anfrage keine Ports öffnet, leite diesen Port von Hand an den Computer des Gastgebers weiter, oder lass den Spieler ohne Firewall eröffnen.
</translation>
    </message>
    <message>
        <source>The lobby (XMPP)
 - Options &gt; Online Account..., or Lobby... (L) on the welcome dialog, signs in with an XMPP address (player@example.org) and its password, which is never written to a file of the game&apos;s: kept in the desktop&apos;s keyring when you tick the box and one runs, else asked each time. The connection is encrypted and the server&apos;s certificate must be trusted by your computer. The Lobby window lists the open games of the room (by default skirmark@conference. and your server) and its chat; pick a game and press Join to open the join dialog with the host&apos;s address, which still asks you to confirm.
 - An invitation shows &quot;NAME invites you to a match&quot; with Join and Decline; nothing is joined without your click.
 - A hosted game is announced with the game&apos;s version, its addresses and port, and nothing else about you; it leaves the list when the match begins.

</source>
        <translation>Die Lobby (XMPP)
 - Optionen &gt; Online-Konto... oder Lobby... (L) in der Begrüßung meldet dich mit einer XMPP-Adresse (spieler@example.org) und ihrem Passwort an, das nie in eine Datei des Spiels geschrieben wird: Mit Haken bleibt es im Schlüsselbund des Desktops, wenn einer läuft, sonst wird jedes Mal danach gefragt. Die Verbindung ist verschlüsselt, und dein Computer muss dem Zertifikat des Servers vertrauen. Das Fenster Lobby zeigt die offenen Partien des Raums (ohne eigene Angabe skirmark@conference. und dein Server) und seinen Chat; wähle eine Partie und drücke Beitreten, dann öffnet sich das Fenster zum Beitreten mit der Adresse des Gastgebers und fragt trotzdem nach deiner Bestätigung.
 - Eine Einladung zeigt „NAME lädt dich zu einer Partie ein“ mit Beitreten und Ablehnen; ohne deinen Klick trittst du nirgends bei.
 - Eine eröffnete Partie wird mit der Version des Spiels, ihren Adressen und ihrem Port angekündigt, und mit nichts sonst über dich; sie verschwindet aus der Liste, sobald die Partie beginnt.

</translation>
    </message>
</context>
<context>
    <name>TProgramWiring</name>
    <message>
        <source>Open Replay</source>
        <translation>Wiederholung öffnen</translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation>Wiederholungen (*.replay);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TRulesWords</name>
    <message>
        <source>Knight</source>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Assassin</source>
        <translation>Assassine</translation>
    </message>
    <message>
        <source>Cleric</source>
        <translation>Klerikerin</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Zauberin</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>Schwert</translation>
    </message>
    <message>
        <source>short sword</source>
        <translation>Kurzschwert</translation>
    </message>
    <message>
        <source>mace</source>
        <translation>Streitkolben</translation>
    </message>
    <message>
        <source>staff</source>
        <translation>Stab</translation>
    </message>
    <message>
        <source>bow</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>throwing dagger</source>
        <translation>Wurfdolch</translation>
    </message>
    <message>
        <source>plate</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>leather</source>
        <translation>Leder</translation>
    </message>
    <message>
        <source>robes</source>
        <translation>Robe</translation>
    </message>
    <message>
        <source>First Aid</source>
        <translation>Erste Hilfe</translation>
    </message>
    <message>
        <source>Send Aid</source>
        <translation>Hilfe senden</translation>
    </message>
    <message>
        <source>Heal</source>
        <translation>Heilung</translation>
    </message>
    <message>
        <source>Send Heal</source>
        <translation>Heilung senden</translation>
    </message>
    <message>
        <source>Holy Symbol</source>
        <translation>Heiliges Symbol</translation>
    </message>
    <message>
        <source>Life Drain</source>
        <translation>Lebensentzug</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Enthüllen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Eile</translation>
    </message>
    <message>
        <source>Magic Sword</source>
        <translation>Magisches Schwert</translation>
    </message>
    <message>
        <source>Magic Shield</source>
        <translation>Magischer Schild</translation>
    </message>
    <message>
        <source>Rune</source>
        <translation>Rune</translation>
    </message>
    <message>
        <source>Fireball</source>
        <translation>Feuerball</translation>
    </message>
    <message>
        <source>Teleport</source>
        <translation>Teleportation</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Blitzschlag</translation>
    </message>
    <message>
        <source>Cure minor wounds in same square</source>
        <translation>Heilt leichte Wunden auf dem eigenen Feld</translation>
    </message>
    <message>
        <source>Cure minor wounds in another square</source>
        <translation>Heilt leichte Wunden auf einem anderen Feld</translation>
    </message>
    <message>
        <source>Cure major wounds in same square</source>
        <translation>Heilt schwere Wunden auf dem eigenen Feld</translation>
    </message>
    <message>
        <source>Cure major wounds in another square</source>
        <translation>Heilt schwere Wunden auf einem anderen Feld</translation>
    </message>
    <message>
        <source>Cast magic trap on square (invisible to foes)</source>
        <translation>Legt eine magische Falle auf das Feld (für Gegner unsichtbar)</translation>
    </message>
    <message>
        <source>Drain life points from foe, restore to self</source>
        <translation>Entzieht dem Gegner Lebenspunkte und gibt sie sich selbst</translation>
    </message>
    <message>
        <source>Reveal hidden objects in a 5 x 5 area</source>
        <translation>Enthüllt Verborgenes in einem Bereich von 5 x 5 Feldern</translation>
    </message>
    <message>
        <source>Move up to 3 squares this turn</source>
        <translation>Erlaubt in diesem Zug bis zu 3 Felder weit zu ziehen</translation>
    </message>
    <message>
        <source>Attack with a magic sword this turn</source>
        <translation>Greift in diesem Zug mit einem magischen Schwert an</translation>
    </message>
    <message>
        <source>Protect self against all attacks and spells</source>
        <translation>Schützt vor allen Angriffen und Zaubern</translation>
    </message>
    <message>
        <source>Explode to injure all characters in a square</source>
        <translation>Explodiert und verletzt alle Figuren auf einem Feld</translation>
    </message>
    <message>
        <source>Jump to any square (no disengagement)</source>
        <translation>Springt auf ein beliebiges Feld (ohne sich lösen zu müssen)</translation>
    </message>
    <message>
        <source>Electrocute a single foe</source>
        <translation>Trifft einen einzelnen Gegner mit einem Blitz</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>TSessionCore</name>
    <message>
        <source>Can&apos;t play with different versions:<byte value="xd"/>Host Version:   %1<byte value="xd"/>Client Version: %2</source>
        <translation>Verschiedene Versionen können nicht gegeneinander spielen:<byte value="xd"/>Version des Gastgebers: %1<byte value="xd"/>Version des Gastes:     %2</translation>
    </message>
    <message>
        <source>Your connection to %1 has been lost.<byte value="xd"/><byte value="xd"/>This match cannot be continued.</source>
        <translation>Die Verbindung zu %1 ist abgebrochen.<byte value="xd"/><byte value="xd"/>Diese Partie kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>%1 has left the match.<byte value="xd"/><byte value="xd"/>This match cannot be continued.</source>
        <translation>%1 hat die Partie verlassen.<byte value="xd"/><byte value="xd"/>Diese Partie kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t listen for a connection on port %1: %2</source>
        <translation>Auf Port %1 kann keine Verbindung angenommen werden: %2</translation>
    </message>
    <message>
        <source>Waiting For Your Opponent</source>
        <translation>Warten auf deinen Gegner</translation>
    </message>
    <message>
        <source>Connecting To The Host Game</source>
        <translation>Verbindung zur Partie des Gastgebers</translation>
    </message>
    <message>
        <source>Listening for a connection...</source>
        <translation>Warte auf eine Verbindung...</translation>
    </message>
    <message>
        <source>Contacting host...</source>
        <translation>Gastgeber wird gesucht...</translation>
    </message>
    <message>
        <source>Canceling connection. This may take a moment...</source>
        <translation>Verbindung wird abgebrochen. Das kann einen Moment dauern...</translation>
    </message>
    <message>
        <source>Accepting connection from: %1</source>
        <translation>Verbindung wird angenommen von: %1</translation>
    </message>
    <message>
        <source>Checking game versions</source>
        <translation>Spielversionen werden geprüft</translation>
    </message>
    <message numerus="yes">
        <source>Host is not ready (%n tries). Trying again...</source>
        <translation>
            <numerusform>Der Gastgeber ist noch nicht bereit (%n Versuch). Neuer Versuch...</numerusform>
            <numerusform>Der Gastgeber ist noch nicht bereit (%n Versuche). Neuer Versuch...</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking game</source>
        <translation>Spiel wird geprüft</translation>
    </message>
    <message>
        <source>Connected successfully to host</source>
        <translation>Mit dem Gastgeber verbunden</translation>
    </message>
    <message numerus="yes">
        <source>%1 : joining with %n characters.</source>
        <translation>
            <numerusform>%1: tritt mit %n Figur bei.</numerusform>
            <numerusform>%1: tritt mit %n Figuren bei.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connections complete - starting game</source>
        <translation>Verbindung steht – die Partie beginnt</translation>
    </message>
    <message>
        <source>%1 : setting up...</source>
        <translation>%1: Vorbereitung...</translation>
    </message>
    <message>
        <source>Setting up...</source>
        <translation>Vorbereitung...</translation>
    </message>
    <message>
        <source>Starting game...</source>
        <translation>Die Partie beginnt...</translation>
    </message>
    <message>
        <source>Connection to %1 lost. Reconnecting... %2 s</source>
        <translation>Verbindung zu %1 verloren. Neue Verbindung... %2 s</translation>
    </message>
    <message>
        <source>The other copy&apos;s set-up gives %1 no characters. %2</source>
        <translation>Die Aufstellung der anderen Kopie gibt %1 keine Figuren. %2</translation>
    </message>
    <message>
        <source>The other copy&apos;s resume digest is not one: %1</source>
        <translation>Die Prüfsumme der anderen Kopie zum Fortsetzen ist keine: %1</translation>
    </message>
    <message>
        <source>The other copy&apos;s &quot;%1&quot; has a field too many: %2</source>
        <translation>Das „%1“ der anderen Kopie hat ein Feld zu viel: %2</translation>
    </message>
    <message>
        <source>The connection to the other copy was lost before the match could start.</source>
        <translation>Die Verbindung zur anderen Kopie brach ab, bevor die Partie beginnen konnte.</translation>
    </message>
    <message>
        <source>A match needs at least one character on each side.</source>
        <translation>Eine Partie braucht mindestens eine Figur auf jeder Seite.</translation>
    </message>
    <message>
        <source>The other copy sent &quot;%1&quot; out of turn in the handshake.</source>
        <translation>Die andere Kopie hat „%1“ beim Verbindungsaufbau zur falschen Zeit gesendet.</translation>
    </message>
    <message>
        <source>The other copy sent the starting player before the players were set up.</source>
        <translation>Die andere Kopie hat den Startspieler gesendet, bevor die Spieler aufgestellt waren.</translation>
    </message>
    <message>
        <source>The other copy sent the starting player when the match had begun already.</source>
        <translation>Die andere Kopie hat den Startspieler gesendet, als die Partie schon begonnen hatte.</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>die Datei lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>it is a folder, not a replay file</source>
        <translation>das ist ein Ordner, keine Wiederholung</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a replay file</source>
        <translation>das ist eine benannte Pipe (FIFO), keine Wiederholung</translation>
    </message>
    <message>
        <source>it is a device, not a replay file</source>
        <translation>das ist ein Gerät, keine Wiederholung</translation>
    </message>
    <message>
        <source>it is a socket, not a replay file</source>
        <translation>das ist ein Socket, keine Wiederholung</translation>
    </message>
    <message>
        <source>it is not a regular file, not a replay file</source>
        <translation>das ist keine gewöhnliche Datei, keine Wiederholung</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>Your address on the internet: not asked (Open the port on my router is off).</source>
        <translation>Deine Adresse im Internet: nicht erfragt („Port am Router öffnen“ ist aus).</translation>
    </message>
    <message>
        <source>Your address on the internet: asking your router to open port %1...</source>
        <translation>Deine Adresse im Internet: Der Router wird gebeten, Port %1 zu öffnen...</translation>
    </message>
    <message>
        <source>Your address on the internet: %1:%2</source>
        <translation>Deine Adresse im Internet: %1:%2</translation>
    </message>
    <message>
        <source>Ports cannot be opened automatically (%1). Forward port %2 by hand, or let the other player host.</source>
        <translation>Ports lassen sich nicht selbsttätig öffnen (%1). Leite Port %2 von Hand weiter, oder lass den anderen Spieler eröffnen.</translation>
    </message>
    <message>
        <source>Over IPv6: [%1]:%2</source>
        <translation>Über IPv6: [%1]:%2</translation>
    </message>
</context>
<context>
    <name>sk::TCharacter2Dlg</name>
    <message>
        <source>Melee
Weapon</source>
        <translation>Nahkampf-
waffe</translation>
    </message>
    <message>
        <source>Ranged
Weapon</source>
        <translation>Fernkampf-
waffe</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Rüstung</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zug-
weite</translation>
    </message>
    <message>
        <source>Turns
Invisible</source>
        <translation>Wird un-
sichtbar</translation>
    </message>
    <message>
        <source>Resists
Spells</source>
        <translation>Zauber-
schutz</translation>
    </message>
    <message>
        <source>Casts
Spells</source>
        <translation>Magie</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose the type of this character (for example, a knight).</source>
        <translation>Wähle die Klasse dieser Figur (zum Beispiel Ritter).</translation>
    </message>
    <message>
        <source>Type the name of this character (up to 10 characters).</source>
        <translation>Gib den Namen dieser Figur ein (bis zu 10 Zeichen).</translation>
    </message>
    <message>
        <source>The abilities and limitations of this type of character.</source>
        <translation>Stärken und Schwächen dieser Figurenklasse.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Character Settings</source>
        <translation>Figuren wählen</translation>
    </message>
    <message>
        <source>Choose up to four characters for your side, in any combination.</source>
        <translation>Wähle bis zu vier Figuren für deine Seite, ganz nach Belieben.</translation>
    </message>
    <message>
        <source>Character Class:</source>
        <translation>Klasse der Figur:</translation>
    </message>
    <message>
        <source>Character Name:</source>
        <translation>Name der Figur:</translation>
    </message>
    <message>
        <source>&amp;Tips</source>
        <translation>&amp;Tipps</translation>
    </message>
    <message>
        <source>Show more help on choosing characters.</source>
        <translation>Mehr Hilfe zur Wahl der Figuren.</translation>
    </message>
    <message>
        <source>&amp;Set To Defaults</source>
        <translation>&amp;Standardwerte</translation>
    </message>
    <message>
        <source>Set the Class and Name fields to a standard set of characters. A good way to learn the game.</source>
        <translation>Füllt Klasse und Name mit einer Standardaufstellung. Gut, um das Spiel kennenzulernen.</translation>
    </message>
    <message>
        <source>Save these settings and continue the connection process.</source>
        <translation>Diese Einstellungen speichern und mit dem Verbinden fortfahren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard any changes and return to the welcome dialog.</source>
        <translation>Änderungen verwerfen und zur Begrüßung zurückkehren.</translation>
    </message>
    <message>
        <source>Character %1 class</source>
        <translation>Klasse der Figur %1</translation>
    </message>
    <message>
        <source>Character %1 classes</source>
        <translation>Klassen für Figur %1</translation>
    </message>
    <message>
        <source>Character %1 name</source>
        <translation>Name der Figur %1</translation>
    </message>
    <message>
        <source>Character Details:</source>
        <translation>Eigenschaften:</translation>
    </message>
    <message>
        <source>Character details</source>
        <translation>Eigenschaften der Figur</translation>
    </message>
</context>
<context>
    <name>sk::THostDlg</name>
    <message>
        <source>&quot;%1&quot; is not a port this game can use.
Please enter a port number from %2 to %3.</source>
        <translation>„%1“ ist kein Port, den dieses Spiel nutzen kann.
Bitte gib eine Portnummer von %2 bis %3 ein.</translation>
    </message>
    <message>
        <source>Host Settings</source>
        <translation>Partie eröffnen</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>Type your real name or nickname (up to 20 characters). Used by the other player to connect to you easily in future games.</source>
        <translation>Gib deinen Namen oder Spitznamen ein (bis zu 20 Zeichen). Daran erkennt dich der andere Spieler bei späteren Partien.</translation>
    </message>
    <message>
        <source> Internet Connection </source>
        <translation> Internetverbindung </translation>
    </message>
    <message>
        <source>Your IP address:</source>
        <translation>Deine IP-Adresse:</translation>
    </message>
    <message>
        <source>Your computer&apos;s Internet address, for your opponent to type in. It reads &quot;localhost&quot; when this computer is not connected to a network.</source>
        <translation>Die Internetadresse deines Computers, die dein Gegner eingibt. Ohne Netzwerk lautet sie „localhost“.</translation>
    </message>
    <message>
        <source>Listen to &amp;port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Enter the Internet port number to monitor for incoming connections. Usually &gt; 1024. You do not normally need to change this.</source>
        <translation>Die Portnummer, auf der eingehende Verbindungen angenommen werden. Meist &gt; 1024. Normalerweise musst du sie nicht ändern.</translation>
    </message>
    <message>
        <source>&amp;Set To Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Set the port to Skirmark&apos;s default of 2222.</source>
        <translation>Setzt den Port auf den Standardwert von Skirmark, 2222.</translation>
    </message>
    <message>
        <source>&amp;Tips</source>
        <translation>&amp;Tipps</translation>
    </message>
    <message>
        <source>Show more help on connecting to an opponent.</source>
        <translation>Mehr Hilfe zum Verbinden mit einem Gegner.</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Start listening for an incoming connection using these settings.</source>
        <translation>Mit diesen Einstellungen auf eine eingehende Verbindung warten.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the connection process.</source>
        <translation>Den Verbindungsaufbau abbrechen.</translation>
    </message>
    <message>
        <source>Open the port on my &amp;router</source>
        <translation>Port am &amp;Router öffnen</translation>
    </message>
    <message>
        <source>Ask your router to forward the port to you, so that players on the internet can join. It is closed when you stop hosting.</source>
        <translation>Bittet den Router, den Port weiterzuleiten, damit Spieler aus dem Internet beitreten können. Er wird am Ende wieder geschlossen.</translation>
    </message>
    <message>
        <source>Your address on the internet</source>
        <translation>Deine Adresse im Internet</translation>
    </message>
    <message>
        <source>The address a player on the internet joins you at, as your router told it. Select it to copy it.</source>
        <translation>Die Adresse, unter der dir ein Spieler aus dem Internet beitritt, wie dein Router sie nennt. Markiere sie, um sie zu kopieren.</translation>
    </message>
</context>
<context>
    <name>sk::TLobbyWindow</name>
    <message>
        <source>Skirmark Lobby</source>
        <translation>Skirmark-Lobby</translation>
    </message>
    <message>
        <source>Lobby status</source>
        <translation>Lobby-Status</translation>
    </message>
    <message>
        <source>Open &amp;games:</source>
        <translation>Offene &amp;Partien:</translation>
    </message>
    <message>
        <source>Open games</source>
        <translation>Offene Partien</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Join the selected game: the join dialog opens with its address and still asks you to confirm.</source>
        <translation>Der gewählten Partie beitreten: Das Fenster zum Beitreten öffnet sich mit ihrer Adresse und fragt trotzdem nach deiner Bestätigung.</translation>
    </message>
    <message>
        <source>&amp;Invite a contact:</source>
        <translation>Kontakt &amp;einladen:</translation>
    </message>
    <message>
        <source>Contact to invite</source>
        <translation>Einzuladender Kontakt</translation>
    </message>
    <message>
        <source>friend@example.org</source>
        <translation>freund@example.org</translation>
    </message>
    <message>
        <source>In&amp;vite</source>
        <translation>Ein&amp;laden</translation>
    </message>
    <message>
        <source>Invite this contact to the game you host.</source>
        <translation>Diesen Kontakt zu der Partie einladen, die du eröffnet hast.</translation>
    </message>
    <message>
        <source>C&amp;hat:</source>
        <translation>C&amp;hat:</translation>
    </message>
    <message>
        <source>Lobby chat</source>
        <translation>Lobby-Chat</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>Chatnachricht</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Send the message to everyone in the lobby room.</source>
        <translation>Die Nachricht an alle im Lobby-Raum senden.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the lobby window; you stay signed in.</source>
        <translation>Das Lobby-Fenster schließen; du bleibst angemeldet.</translation>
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
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>Signing in as %1...</source>
        <translation>Anmeldung als %1...</translation>
    </message>
    <message>
        <source>Signed in as %1, but the lobby room %2 refused us.</source>
        <translation>Angemeldet als %1, aber der Lobby-Raum %2 hat uns abgewiesen.</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Angemeldet als %1.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): not signed in.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut (%1): nicht angemeldet.</translation>
    </message>
    <message>
        <source>The server refused the account&apos;s name or password.</source>
        <translation>Der Server hat den Namen oder das Passwort des Kontos abgelehnt.</translation>
    </message>
    <message>
        <source>The server offers no encrypted connection: not signed in.</source>
        <translation>Der Server bietet keine verschlüsselte Verbindung: nicht angemeldet.</translation>
    </message>
    <message>
        <source>Signed out.</source>
        <translation>Abgemeldet.</translation>
    </message>
    <message>
        <source>The connection to the server was lost: trying again in %1 s.</source>
        <translation>Die Verbindung zum Server ist abgerissen: neuer Versuch in %1 s.</translation>
    </message>
    <message>
        <source>Signing in did not succeed: trying again in %1 s.</source>
        <translation>Die Anmeldung ist nicht gelungen: neuer Versuch in %1 s.</translation>
    </message>
    <message>
        <source>Another version of the game: it cannot join.</source>
        <translation>Eine andere Version des Spiels: Beitreten ist nicht möglich.</translation>
    </message>
</context>
<context>
    <name>sk::TLobbyWiring</name>
    <message>
        <source>Invited %1.</source>
        <translation>Einladung an %1 gesendet.</translation>
    </message>
    <message>
        <source>Host a game first: the invitation carries its address and port.</source>
        <translation>Eröffne zuerst eine Partie: Die Einladung enthält ihre Adresse und ihren Port.</translation>
    </message>
    <message>
        <source>Finish the match under way before joining another.</source>
        <translation>Beende erst die laufende Partie, bevor du einer anderen beitrittst.</translation>
    </message>
</context>
<context>
    <name>sk::TMainForm</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>(Takes effect when Skirmark starts again)</source>
        <translation>(Gilt ab dem nächsten Start von Skirmark)</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Move up-left</source>
        <translation>Nach links oben</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move up-right</source>
        <translation>Nach rechts oben</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Move down-left</source>
        <translation>Nach links unten</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move down-right</source>
        <translation>Nach rechts unten</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Character %1 status</source>
        <translation>Zustand der Figur %1</translation>
    </message>
    <message>
        <source>Fight or shoot (F2)|</source>
        <translation>Kämpfen oder schießen (F2)|</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Waffe</translation>
    </message>
    <message>
        <source>Choose a spell to cast (F3)|</source>
        <translation>Einen Zauber wählen (F3)|</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Move 1 square (arrow keys or number pad)|</source>
        <translation>1 Feld ziehen (Pfeiltasten oder Ziffernblock)|</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>End action for this character (number pad 5)|</source>
        <translation>Aktion dieser Figur beenden (Ziffernblock 5)|</translation>
    </message>
    <message>
        <source>(Opponent&apos;s Turn)</source>
        <translation>(Zug des Gegners)</translation>
    </message>
    <message>
        <source>End your turn (for all characters) (F9)|</source>
        <translation>Deinen Zug beenden (für alle Figuren) (F9)|</translation>
    </message>
    <message>
        <source>Type a message to send to your opponent (Enter sends, Esc goes back to the game)|</source>
        <translation>Nachricht an deinen Gegner eingeben (Eingabetaste sendet, Esc kehrt zum Spiel zurück)|</translation>
    </message>
    <message>
        <source>&amp;Chat:</source>
        <translation>&amp;Chat:</translation>
    </message>
    <message>
        <source>Send your message (or press Enter)|</source>
        <translation>Nachricht senden (oder Eingabetaste drücken)|</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Opponent:</source>
        <translation>Gegner:</translation>
    </message>
    <message>
        <source>Opponent&apos;s message</source>
        <translation>Nachricht des Gegners</translation>
    </message>
    <message>
        <source>Messages from your opponent|</source>
        <translation>Nachrichten deines Gegners|</translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation>Zug:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>End This &amp;Game</source>
        <translation>Diese Partie &amp;beenden</translation>
    </message>
    <message>
        <source>Open &amp;Replay...</source>
        <translation>&amp;Wiederholung öffnen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo Text</source>
        <translation>Text &amp;rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t Text</source>
        <translation>Text &amp;ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy Text</source>
        <translation>Text &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Text</source>
        <translation>Text &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Play &amp;Sound Effects</source>
        <translation>Soundeffekte a&amp;bspielen</translation>
    </message>
    <message>
        <source>&amp;End Turns Automatically</source>
        <translation>Züge automatisch b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Confirm Multiple Moves</source>
        <translation>&amp;Mehrfachschritte bestätigen</translation>
    </message>
    <message>
        <source>Show &amp;Tips For Controls</source>
        <translation>&amp;Tipps zu den Bedienelementen</translation>
    </message>
    <message>
        <source>Keep C&amp;hat In Replays</source>
        <translation>C&amp;hat in Wiederholungen behalten</translation>
    </message>
    <message>
        <source>Show &amp;Debug Window</source>
        <translation>&amp;Debug-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help (F1)</source>
        <translation>&amp;Hilfe (F1)</translation>
    </message>
    <message>
        <source>&amp;Introduction</source>
        <translation>&amp;Einführung</translation>
    </message>
    <message>
        <source>&amp;Quick Rules</source>
        <translation>&amp;Kurzregeln</translation>
    </message>
    <message>
        <source>&amp;Choosing Characters</source>
        <translation>&amp;Figuren wählen</translation>
    </message>
    <message>
        <source>Getting C&amp;onnected</source>
        <translation>&amp;Verbindung herstellen</translation>
    </message>
    <message>
        <source>&amp;Moving A Character</source>
        <translation>Eine Figur &amp;bewegen</translation>
    </message>
    <message>
        <source>&amp;Fighting In A Square</source>
        <translation>Auf einem Feld &amp;kämpfen</translation>
    </message>
    <message>
        <source>&amp;Shooting At Opponents</source>
        <translation>Auf Gegner &amp;schießen</translation>
    </message>
    <message>
        <source>C&amp;asting Spells</source>
        <translation>&amp;Zaubern</translation>
    </message>
    <message>
        <source>Cl&amp;eric Spells</source>
        <translation>Zauber der K&amp;lerikerin</translation>
    </message>
    <message>
        <source>So&amp;rceress Spells</source>
        <translation>Zauber der Za&amp;uberin</translation>
    </message>
    <message>
        <source>Sending Fee&amp;dback</source>
        <translation>&amp;Rückmeldung geben</translation>
    </message>
    <message>
        <source>Credi&amp;ts</source>
        <translation>&amp;Mitwirkende</translation>
    </message>
    <message>
        <source>Leave the match against %1?</source>
        <translation>Die Partie gegen %1 verlassen?</translation>
    </message>
    <message>
        <source>life %1</source>
        <translation>Leben %1</translation>
    </message>
    <message>
        <source>%1: life %2, spell points %3</source>
        <translation>%1: Leben %2, Zauberpunkte %3</translation>
    </message>
    <message>
        <source>Dead. </source>
        <translation>Tot. </translation>
    </message>
    <message>
        <source>Done this turn. </source>
        <translation>In diesem Zug fertig. </translation>
    </message>
    <message>
        <source>Ready. </source>
        <translation>Bereit. </translation>
    </message>
    <message>
        <source>Selected. </source>
        <translation>Ausgewählt. </translation>
    </message>
    <message>
        <source>Holy Symbol</source>
        <translation>Heiliges Symbol</translation>
    </message>
    <message>
        <source>Rune</source>
        <translation>Rune</translation>
    </message>
    <message>
        <source>Square target %1</source>
        <translation>Zielfeld %1</translation>
    </message>
    <message>
        <source>Square column %1, row %2: %3</source>
        <translation>Feld Spalte %1, Reihe %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Fight or shoot</source>
        <translation>Kämpfen oder schießen</translation>
    </message>
    <message>
        <source>Life points (green), spell points (gold)</source>
        <translation>Lebenspunkte (grün), Zauberpunkte (gold)</translation>
    </message>
    <message>
        <source>Online &amp;Account...</source>
        <translation>Online-&amp;Konto...</translation>
    </message>
</context>
<context>
    <name>sk::TOnlineAccountDialog</name>
    <message>
        <source>Online Account</source>
        <translation>Online-Konto</translation>
    </message>
    <message>
        <source>XMPP address</source>
        <translation>XMPP-Adresse</translation>
    </message>
    <message>
        <source>player@example.org</source>
        <translation>spieler@example.org</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Lobby room</source>
        <translation>Lobby-Raum</translation>
    </message>
    <message>
        <source>The password is never written to a file of the game&apos;s: ticked, it is kept in the desktop&apos;s keyring, where one runs; otherwise it is asked each time. The connection is encrypted, and the server&apos;s certificate must be trusted by this computer.</source>
        <translation>Das Passwort wird nie in eine Datei des Spiels geschrieben: Mit Haken bleibt es im Schlüsselbund des Desktops, wo einer läuft; sonst wird jedes Mal danach gefragt. Die Verbindung ist verschlüsselt, und dieser Computer muss dem Zertifikat des Servers vertrauen.</translation>
    </message>
    <message>
        <source>&amp;Keep the password in the desktop&apos;s keyring</source>
        <translation>Passwort im Schlüsselbund des Desktops &amp;behalten</translation>
    </message>
    <message>
        <source>Keep the password in the desktop&apos;s keyring</source>
        <translation>Passwort im Schlüsselbund des Desktops behalten</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Lobby &amp;room:</source>
        <translation>Lobby-&amp;Raum:</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>A&amp;nmelden</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>skirmark@conference...</source>
        <translation>skirmark@conference...</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Einladung</translation>
    </message>
    <message>
        <source>%1 invites you to a match</source>
        <translation>%1 lädt dich zu einer Partie ein</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Ablehnen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>sk::TReplayViewer</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Back one action (Left)</source>
        <translation>Eine Aktion zurück (Links)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <source>&amp;Step &gt;</source>
        <translation>&amp;Schritt &gt;</translation>
    </message>
    <message>
        <source>One action forward (Right; Shift+Right: one message)</source>
        <translation>Eine Aktion vor (Rechts; Umschalt+Rechts: eine Nachricht)</translation>
    </message>
    <message>
        <source>&amp;Close Replay</source>
        <translation>Wiederholung sch&amp;ließen</translation>
    </message>
    <message>
        <source>End the replay</source>
        <translation>Die Wiederholung beenden</translation>
    </message>
    <message>
        <source>Show &amp;both sides (B)</source>
        <translation>&amp;Beide Seiten zeigen (B)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>The replay cannot go on past %1</source>
        <translation>Die Wiederholung kann nicht über %1 hinaus weiterlaufen</translation>
    </message>
</context>
<context>
    <name>sk::TSkillLabel</name>
    <message>
        <source>Computer&apos;s skill</source>
        <translation>Stärke des Computers</translation>
    </message>
</context>
<context>
    <name>sk::TWelcomeDlg</name>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Welcome to Skirmark</source>
        <translation>Willkommen bei Skirmark</translation>
    </message>
    <message>
        <source>&amp;What Is Skirmark?</source>
        <translation>&amp;Was ist Skirmark?</translation>
    </message>
    <message>
        <source>Help on how to play</source>
        <translation>Hilfe zum Spiel</translation>
    </message>
    <message>
        <source>&amp;Play Against The Computer</source>
        <translation>Gegen den &amp;Computer spielen</translation>
    </message>
    <message>
        <source>Computer&apos;s skill:  %1</source>
        <translation>Stärke des Computers:  %1</translation>
    </message>
    <message>
        <source>&amp;Host A Two-Player Game</source>
        <translation>Partie zu zweit &amp;eröffnen</translation>
    </message>
    <message>
        <source>Start a game that another person can join</source>
        <translation>Eine Partie für jemand anderen eröffnen</translation>
    </message>
    <message>
        <source>&amp;Join A Two-Player Game</source>
        <translation>Einer Partie zu zweit &amp;beitreten</translation>
    </message>
    <message>
        <source>Play in a game hosted by another person</source>
        <translation>In der Partie eines anderen mitspielen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Beende&amp;n</translation>
    </message>
    <message>
        <source>Exit Skirmark</source>
        <translation>Skirmark beenden</translation>
    </message>
    <message>
        <source>&amp;Open Replay...</source>
        <translation>Wieder&amp;holung...</translation>
    </message>
    <message>
        <source>Watch a saved match again</source>
        <translation>Eine gespeicherte Partie noch einmal ansehen</translation>
    </message>
    <message>
        <source>Click (or press S) to change the computer&apos;s skill</source>
        <translation>Klicke (oder drücke S), um die Stärke des Computers zu ändern</translation>
    </message>
    <message>
        <source>&amp;Lobby...</source>
        <translation>&amp;Lobby...</translation>
    </message>
    <message>
        <source>Find an opponent in the online lobby, or sign in to it first</source>
        <translation>Einen Gegner in der Online-Lobby finden oder dich zuerst dort anmelden</translation>
    </message>
</context>
<context>
    <name>sk::TWindowDialogs</name>
    <message>
        <source>Open Replay</source>
        <translation>Wiederholung öffnen</translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation>Wiederholungen (*.replay);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The settings you change now last until the game ends.</source>
        <translation>Was du jetzt an den Einstellungen änderst, gilt nur, bis das Spiel endet.</translation>
    </message>
    <message>
        <source>temporary message - Playing from read-only disk!</source>
        <translation>Hinweis: Das Spiel läuft von einem schreibgeschützten Datenträger!</translation>
    </message>
</context>
<context>
    <name>sk::TconnectionDlg</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Canceling connection. This may take a moment...</source>
        <translation>Verbindung wird abgebrochen. Das kann einen Moment dauern...</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Neue Verbindung</translation>
    </message>
</context>
<context>
    <name>sk::TconsoleWindow</name>
    <message>
        <source>Skirmark Console</source>
        <translation>Skirmark-Konsole</translation>
    </message>
    <message>
        <source>Communications received</source>
        <translation>Empfangene Nachrichten</translation>
    </message>
    <message>
        <source>Communications sent</source>
        <translation>Gesendete Nachrichten</translation>
    </message>
    <message>
        <source>Debug lines</source>
        <translation>Debug-Zeilen</translation>
    </message>
    <message>
        <source> Communications received:</source>
        <translation> Empfangene Nachrichten:</translation>
    </message>
    <message>
        <source> Communications sent:</source>
        <translation> Gesendete Nachrichten:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save &amp;Replay...</source>
        <translation>&amp;Wiederholung speichern...</translation>
    </message>
    <message>
        <source>Communications received:
</source>
        <translation>Empfangene Nachrichten:
</translation>
    </message>
    <message>
        <source>
Communications sent:
</source>
        <translation>
Gesendete Nachrichten:
</translation>
    </message>
    <message>
        <source>
Debug:
</source>
        <translation>
Debug:
</translation>
    </message>
    <message>
        <source>Save the Console</source>
        <translation>Konsole speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The console could not be saved to:
%1</source>
        <translation>Die Konsole konnte nicht gespeichert werden unter:
%1</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Wiederholung speichern</translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation>Wiederholungen (*.replay);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The replay could not be saved to:
%1</source>
        <translation>Die Wiederholung konnte nicht gespeichert werden unter:
%1</translation>
    </message>
</context>
<context>
    <name>sk::ThelpWindow</name>
    <message>
        <source>Skirmark Help</source>
        <translation>Skirmark-Hilfe</translation>
    </message>
    <message>
        <source>Help pages</source>
        <translation>Hilfeseiten</translation>
    </message>
    <message>
        <source>Send any comments, suggestions, or bug reports to:</source>
        <translation>Kommentare, Vorschläge und Fehlerberichte bitte an:</translation>
    </message>
    <message>
        <source>the Skirmark developers, through the project&apos;s issue tracker.</source>
        <translation>die Entwickler von Skirmark, über den Issue-Tracker des Projekts.</translation>
    </message>
    <message>
        <source>&amp;Introduction</source>
        <translation>&amp;Einführung</translation>
    </message>
    <message>
        <source>&amp;Quick Rules</source>
        <translation>&amp;Kurzregeln</translation>
    </message>
    <message>
        <source>&amp;Choosing Characters</source>
        <translation>&amp;Figuren wählen</translation>
    </message>
    <message>
        <source>C&amp;onnecting</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Moving</source>
        <translation>&amp;Bewegen</translation>
    </message>
    <message>
        <source>&amp;Fighting</source>
        <translation>&amp;Kämpfen</translation>
    </message>
    <message>
        <source>&amp;Shooting</source>
        <translation>&amp;Schießen</translation>
    </message>
    <message>
        <source>C&amp;asting Spells</source>
        <translation>&amp;Zaubern</translation>
    </message>
    <message>
        <source>Cl&amp;eric Spells</source>
        <translation>Zauber der K&amp;lerikerin</translation>
    </message>
    <message>
        <source>So&amp;rceress Spells</source>
        <translation>Zauber der Za&amp;uberin</translation>
    </message>
    <message>
        <source>Fee&amp;dback</source>
        <translation>&amp;Rückmeldung</translation>
    </message>
    <message>
        <source>Credi&amp;ts</source>
        <translation>&amp;Mitwirkende</translation>
    </message>
</context>
<context>
    <name>sk::Tjoin2Dlg</name>
    <message>
        <source>Choose a Host Game To Join</source>
        <translation>Partie zum Beitreten wählen</translation>
    </message>
    <message>
        <source>&amp;Your name:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>Type your real name or nickname (up to 20 characters).</source>
        <translation>Gib deinen Namen oder Spitznamen ein (bis zu 20 Zeichen).</translation>
    </message>
    <message>
        <source>O&amp;pponent:</source>
        <translation>&amp;Gegner:</translation>
    </message>
    <message>
        <source>Select from the hosts that you&apos;ve played against before, or define a new host.</source>
        <translation>Wähle einen Gastgeber, gegen den du schon gespielt hast, oder lege einen neuen an.</translation>
    </message>
    <message>
        <source>D&amp;etails</source>
        <translation>D&amp;etails</translation>
    </message>
    <message>
        <source>Show the Internet address and port of the selected opponent. Also lets you delete opponents from the list.</source>
        <translation>Zeigt Internetadresse und Port des gewählten Gegners. Hier kannst du auch Gegner aus der Liste löschen.</translation>
    </message>
    <message>
        <source>No D&amp;etails</source>
        <translation>Keine D&amp;etails</translation>
    </message>
    <message>
        <source>Hide the Internet address and port of the selected opponent.</source>
        <translation>Blendet Internetadresse und Port des gewählten Gegners aus.</translation>
    </message>
    <message>
        <source>&amp;Tips</source>
        <translation>&amp;Tipps</translation>
    </message>
    <message>
        <source>Show more help on connecting to an opponent.</source>
        <translation>Mehr Hilfe zum Verbinden mit einem Gegner.</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Try to connect using these settings.</source>
        <translation>Mit diesen Einstellungen verbinden.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the connection process.</source>
        <translation>Den Verbindungsaufbau abbrechen.</translation>
    </message>
    <message>
        <source>Opponent&apos;s &amp;name:</source>
        <translation>&amp;Name des Gegners:</translation>
    </message>
    <message>
        <source>Type the real name or nickname of your opponent. Retrieved automatically after you connect, but can be changed.</source>
        <translation>Name oder Spitzname deines Gegners. Wird nach dem Verbinden selbst geholt, lässt sich aber ändern.</translation>
    </message>
    <message>
        <source>IP &amp;address:</source>
        <translation>&amp;IP-Adresse:</translation>
    </message>
    <message>
        <source>Type the Internet address of the host&apos;s computer. &quot;localhost&quot; connects to a game hosted on your own computer.</source>
        <translation>Gib die Internetadresse des Gastgeber-Computers ein. „localhost“ verbindet mit einer Partie auf deinem eigenen Computer.</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>Enter the Internet port number of the host game. Usually &gt; 1024. You do not normally need to change this.</source>
        <translation>Die Portnummer der Partie des Gastgebers. Meist &gt; 1024. Normalerweise musst du sie nicht ändern.</translation>
    </message>
    <message>
        <source>&amp;Set To Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Set the port to Skirmark&apos;s default of 2222.</source>
        <translation>Setzt den Port auf den Standardwert von Skirmark, 2222.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Remove this host from the list.</source>
        <translation>Diesen Gastgeber aus der Liste entfernen.</translation>
    </message>
    <message>
        <source>No address from the messenger</source>
        <translation>Keine Adresse vom Messenger</translation>
    </message>
    <message>
        <source>(new host)</source>
        <translation>(neuer Gastgeber)</translation>
    </message>
    <message>
        <source>(host from messenger)</source>
        <translation>(Gastgeber vom Messenger)</translation>
    </message>
</context>
<context>
    <name>sk::TmoveAlertDlg</name>
    <message>
        <source>Movement Alert</source>
        <translation>Hinweis zur Bewegung</translation>
    </message>
    <message>
        <source>Movement can&apos;t be mixed with fighting or casting.</source>
        <translation>Wer zieht, kann nicht kämpfen oder zaubern.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>This character can move MORE THAN ONE square this turn.

But if they move, that&apos;s the ONLY action they can take this
turn, even if you don&apos;t use up all their movement.</source>
        <translation>Diese Figur kann in diesem Zug MEHR ALS EIN Feld weit ziehen.

Aber wenn sie zieht, ist das ihre EINZIGE Aktion in diesem
Zug, auch wenn du nicht ihre ganze Zugweite nutzt.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this again</source>
        <translation>&amp;Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Ziehen</translation>
    </message>
    <message>
        <source>&amp;Cancel Move</source>
        <translation>Zug &amp;abbrechen</translation>
    </message>
</context>
<context>
    <name>sk::TsummaryDlg</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Turns
Survived</source>
        <translation>Überlebte
Züge</translation>
    </message>
    <message>
        <source>Melee
Damage</source>
        <translation>Nahkampf-
schaden</translation>
    </message>
    <message>
        <source>Missile
Damage</source>
        <translation>Fernkampf-
schaden</translation>
    </message>
    <message>
        <source>Spell
Damage</source>
        <translation>Zauber-
schaden</translation>
    </message>
    <message>
        <source>Game Summary</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Side shown</source>
        <translation>Angezeigte Seite</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>The side&apos;s characters</source>
        <translation>Die Figuren der Seite</translation>
    </message>
    <message>
        <source>&amp;Chat:</source>
        <translation>&amp;Chat:</translation>
    </message>
    <message>
        <source>Send the message to your opponent.</source>
        <translation>Die Nachricht an deinen Gegner senden.</translation>
    </message>
    <message>
        <source>Opponent&apos;s message</source>
        <translation>Nachricht des Gegners</translation>
    </message>
    <message>
        <source>&amp;Request Rematch</source>
        <translation>&amp;Revanche anbieten</translation>
    </message>
    <message>
        <source>Play &amp;Rematch</source>
        <translation>&amp;Revanche spielen</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>%1 has fallen to %2!</source>
        <translation>%1 ist %2 unterlegen!</translation>
    </message>
    <message>
        <source>%1 has defeated %2!</source>
        <translation>%1 hat %2 besiegt!</translation>
    </message>
    <message>
        <source>Play another game against %1 now?</source>
        <translation>Gleich noch eine Partie gegen %1?</translation>
    </message>
    <message>
        <source>Waiting for %1 to respond...</source>
        <translation>Warte auf die Antwort von %1...</translation>
    </message>
    <message>
        <source>%1 requests a rematch now</source>
        <translation>%1 möchte eine Revanche</translation>
    </message>
    <message>
        <source>%1 has disconnected</source>
        <translation>%1 hat die Verbindung getrennt</translation>
    </message>
</context>
</TS>
