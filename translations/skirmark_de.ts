<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>&amp;Dein Name:</translation>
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
        <translation>Eine Partie eröffnen, der jemand anderes beitreten kann</translation>
    </message>
    <message>
        <source>&amp;Join A Two-Player Game</source>
        <translation>Einer Partie zu zweit &amp;beitreten</translation>
    </message>
    <message>
        <source>Play in a game hosted by another person</source>
        <translation>In einer Partie spielen, die jemand anderes eröffnet hat</translation>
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
        <translation>&amp;Dein Name:</translation>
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
</context>
<context>
    <name>sk::TmoveAlertDlg</name>
    <message>
        <source>Movement Alert</source>
        <translation>Hinweis zur Bewegung</translation>
    </message>
    <message>
        <source>Movement can&apos;t be mixed with fighting or casting.</source>
        <translation>Bewegen lässt sich nicht mit Kämpfen oder Zaubern verbinden.</translation>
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
