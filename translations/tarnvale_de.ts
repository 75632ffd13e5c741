<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tarnvale::TAccessibleNames</name>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>the fox opens</source>
        <translation>der Fuchs eröffnet</translation>
    </message>
    <message>
        <source>the hounds open</source>
        <translation>die Hunde eröffnen</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, nicht markiert</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1, Untermenü</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A menu item&apos;s text, then its keys, as a reader says them: &quot;Hint, Ctrl+H&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TAnalysisController</name>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Computer</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>&amp;Analyse zeigen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Computer plays</source>
        <translation>&amp;Computer spielt</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>&amp;Fox</source>
        <translation>&amp;Fuchs</translation>
    </message>
    <message>
        <source>&amp;Hounds</source>
        <translation>&amp;Hunde</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>&amp;Stärke</translation>
    </message>
    <message>
        <source>&amp;Perfect</source>
        <translation>&amp;Perfekt</translation>
    </message>
    <message>
        <source>&amp;Good</source>
        <translation>&amp;Gut</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>Computer &amp;moves now</source>
        <translation>Computer &amp;zieht jetzt</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyse läuft…</translation>
    </message>
    <message>
        <source>&amp;Review game</source>
        <translation>Partie aus&amp;werten</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>No move to hint</source>
        <translation>Kein Tipp möglich</translation>
    </message>
    <message>
        <source>&amp;Tell the analysis</source>
        <translation>Analyse &amp;vorlesen</translation>
    </message>
    <message>
        <source>no move of this piece keeps the win</source>
        <translation>kein Zug dieser Figur hält den Gewinn</translation>
    </message>
    <message>
        <source>the win is kept on %1</source>
        <translation>der Gewinn bleibt mit %1</translation>
    </message>
    <message>
        <source>&amp;Puzzles</source>
        <translation>Ta&amp;ktikaufgaben</translation>
    </message>
</context>
<context>
    <name>tarnvale::TAnnouncer</name>
    <message>
        <source>Took back %1</source>
        <translation>Zurückgenommen: %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n move(s)</source>
        <translation>
            <numerusform>%n Zug geladen</numerusform>
            <numerusform>%n Züge geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, the last %2</source>
        <translation>%1, zuletzt %2</translation>
    </message>
    <message>
        <source>New game: fox on %1, hounds on %2</source>
        <translation>Neues Spiel: Fuchs auf %1, Hunde auf %2</translation>
    </message>
    <message>
        <source>Fox wins.</source>
        <translation>Der Fuchs gewinnt.</translation>
    </message>
    <message>
        <source>Hounds win.</source>
        <translation>Die Hunde gewinnen.</translation>
    </message>
    <message>
        <source>Fox to move.</source>
        <translation>Der Fuchs ist am Zug.</translation>
    </message>
    <message>
        <source>Hounds to move.</source>
        <translation>Die Hunde sind am Zug.</translation>
    </message>
    <message>
        <source>Board at the start</source>
        <translation>Ausgangsstellung</translation>
    </message>
    <message>
        <source>Board after move %1, %2</source>
        <translation>Stellung nach Zug %1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No move yet</source>
        <translation>Noch kein Zug</translation>
    </message>
    <message>
        <source>Last move %1</source>
        <translation>Letzter Zug: %1</translation>
    </message>
    <message>
        <source>Rewind stopped</source>
        <translation>Zurückspulen angehalten</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBlockedNotice</name>
    <message>
        <source>The hounds cannot move. Take a move back or start a new game.</source>
        <translation>Die Hunde können nicht ziehen. Nimm einen Zug zurück oder beginne ein neues Spiel.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoard</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoardAccessible</name>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Reihe %1</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoardView</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>light square</source>
        <translation>helles Feld</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>hound</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoachBar</name>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation>&amp;Zurücknehmen</translation>
    </message>
    <message>
        <source>Play o&amp;n</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>Show the &amp;best move</source>
        <translation>Besten Zug zei&amp;gen</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoachTexts</name>
    <message numerus="yes">
        <source>This gives away your win: before it, the fox won in %n move(s).</source>
        <translation>
            <numerusform>Damit gibst du deinen Sieg aus der Hand: Vorher gewann der Fuchs in %n Zug.</numerusform>
            <numerusform>Damit gibst du deinen Sieg aus der Hand: Vorher gewann der Fuchs in %n Zügen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This gives away your win: before it, the hounds won in %n move(s).</source>
        <translation>
            <numerusform>Damit gibst du deinen Sieg aus der Hand: Vorher gewannen die Hunde in %n Zug.</numerusform>
            <numerusform>Damit gibst du deinen Sieg aus der Hand: Vorher gewannen die Hunde in %n Zügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now neither side can force a win.</source>
        <translation>Jetzt kann keine Seite den Sieg erzwingen.</translation>
    </message>
    <message numerus="yes">
        <source>Now the hounds win in %n move(s).</source>
        <translation>
            <numerusform>Jetzt gewinnen die Hunde in %n Zug.</numerusform>
            <numerusform>Jetzt gewinnen die Hunde in %n Zügen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Now the fox wins in %n move(s).</source>
        <translation>
            <numerusform>Jetzt gewinnt der Fuchs in %n Zug.</numerusform>
            <numerusform>Jetzt gewinnt der Fuchs in %n Zügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The best move was %1.</source>
        <translation>Der beste Zug war %1.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCodeDialog</name>
    <message>
        <source>Joining a network game</source>
        <translation>Netzwerkspiel beitreten</translation>
    </message>
    <message numerus="yes">
        <source>The code was not right. Tries left: %n</source>
        <translation>
            <numerusform>Der Code war falsch. Noch %n Versuch.</numerusform>
            <numerusform>Der Code war falsch. Noch %n Versuche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the host&apos;s code again:</source>
        <translation>Gib den Code des Gastgebers noch einmal ein:</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoreTexts</name>
    <message>
        <source>Fox on %1</source>
        <translation>Fuchs auf %1</translation>
    </message>
    <message>
        <source>Hound on %1</source>
        <translation>Hund auf %1</translation>
    </message>
    <message>
        <source>We have a winner!!!<byte value="xd"/>Congratulations to Fox</source>
        <translation>Wir haben einen Sieger!!!<byte value="xd"/>Glückwunsch an den Fuchs</translation>
    </message>
    <message>
        <source>We have a winner!!!<byte value="xd"/>Congratulations to Hounds</source>
        <translation>Wir haben einen Sieger!!!<byte value="xd"/>Glückwunsch an die Hunde</translation>
    </message>
    <message>
        <source>No analysis</source>
        <translation>Keine Analyse</translation>
    </message>
    <message>
        <source>Fox has won</source>
        <translation>Der Fuchs hat gewonnen</translation>
    </message>
    <message>
        <source>Hounds have won</source>
        <translation>Die Hunde haben gewonnen</translation>
    </message>
    <message>
        <source>Fox cannot move: nobody wins</source>
        <translation>Fuchs kann nicht ziehen: kein Sieger</translation>
    </message>
    <message>
        <source>Hounds cannot move: nobody wins</source>
        <translation>Hunde können nicht ziehen: kein Sieger</translation>
    </message>
    <message>
        <source>it is not a move such as b1-a2</source>
        <translation>sie ist kein Zug wie b1-a2</translation>
    </message>
    <message>
        <source>no piece stands on its first square</source>
        <translation>auf ihrem ersten Feld steht keine Figur</translation>
    </message>
    <message>
        <source>its target square is not empty</source>
        <translation>ihr Zielfeld ist nicht frei</translation>
    </message>
    <message>
        <source>No forced result</source>
        <translation>Kein erzwungenes Ergebnis</translation>
    </message>
    <message numerus="yes">
        <source>Fox wins in %n move(s)</source>
        <translation>
            <numerusform>Fuchs gewinnt in %n Zug</numerusform>
            <numerusform>Fuchs gewinnt in %n Zügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hounds win in %n move(s)</source>
        <translation>
            <numerusform>Hunde gewinnen in %n Zug</numerusform>
            <numerusform>Hunde gewinnen in %n Zügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Best play: %1</source>
        <translation>Bei bestem Spiel: %1</translation>
    </message>
    <message>
        <source>No analysis</source>
        <comment>inside a sentence</comment>
        <translation>Keine Analyse</translation>
    </message>
    <message>
        <source>Fox has won</source>
        <comment>inside a sentence</comment>
        <translation>Der Fuchs hat gewonnen</translation>
    </message>
    <message>
        <source>Hounds have won</source>
        <comment>inside a sentence</comment>
        <translation>Die Hunde haben gewonnen</translation>
    </message>
    <message>
        <source>Fox cannot move: nobody wins</source>
        <comment>inside a sentence</comment>
        <translation>Fuchs kann nicht ziehen, kein Sieger</translation>
    </message>
    <message>
        <source>Hounds cannot move: nobody wins</source>
        <comment>inside a sentence</comment>
        <translation>Hunde können nicht ziehen, kein Sieger</translation>
    </message>
    <message>
        <source>No forced result</source>
        <comment>inside a sentence</comment>
        <translation>Kein erzwungenes Ergebnis</translation>
    </message>
    <message numerus="yes">
        <source>Fox wins in %n move(s)</source>
        <comment>inside a sentence</comment>
        <translation>
            <numerusform>Fuchs gewinnt in %n Zug</numerusform>
            <numerusform>Fuchs gewinnt in %n Zügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hounds win in %n move(s)</source>
        <comment>inside a sentence</comment>
        <translation>
            <numerusform>Hunde gewinnen in %n Zug</numerusform>
            <numerusform>Hunde gewinnen in %n Zügen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TDesktop</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Skip the rest</source>
        <translation>&amp;Rest überspringen</translation>
    </message>
</context>
<context>
    <name>tarnvale::TFileService</name>
    <message>
        <source>Text files (*,txt) (*.txt)</source>
        <translation>Textdateien (*,txt) (*.txt)</translation>
    </message>
    <message>
        <source>All files (*,*) (*)</source>
        <translation>Alle Dateien (*,*) (*)</translation>
    </message>
    <message>
        <source>Select a saved board to reload </source>
        <translation>Gespeicherte Partie zum Laden wählen</translation>
    </message>
    <message>
        <source>Save board moves as text file</source>
        <translation>Züge als Textdatei speichern</translation>
    </message>
    <message>
        <source>No moves to save</source>
        <translation>Keine Züge zum Speichern</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>Speichern nach %1 nicht möglich: keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file %1 is not a regular file and cannot be a saved move list. The game was left as it was.</source>
        <translation>Die Datei %1 ist keine reguläre Datei und kann keine gespeicherte Zugliste sein. Das Spiel blieb, wie es war.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file %1 is larger than 1 MiB and cannot be a saved move list. The game was left as it was.</source>
        <translation>Die Datei %1 ist größer als 1 MiB und kann keine gespeicherte Zugliste sein. Das Spiel blieb, wie es war.</translation>
    </message>
    <message>
        <source>Loading the moves...</source>
        <translation>Die Züge werden geladen…</translation>
    </message>
    <message>
        <source>The file %1 stops being a move list at line %2, &quot;%3&quot;: %4. The moves before that line were replayed.</source>
        <translation>Die Datei %1 ist ab Zeile %2 („%3“) keine Zugliste mehr: %4. Die Züge vor dieser Zeile wurden nachgespielt.</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Die Datei %1 ist bereits vorhanden. Möchtest du sie ersetzen?</translation>
    </message>
    <message>
        <source>This game began in a set-up position, which a plain move list cannot hold. Export it as a PGN game instead?</source>
        <translation>Diese Partie begann in einer aufgestellten Stellung, die eine einfache Zugliste nicht festhalten kann. Möchtest du sie stattdessen als PGN-Partie exportieren?</translation>
    </message>
</context>
<context>
    <name>tarnvale::TForm1</name>
    <message>
        <source>Tarnvale %1, the game of the fox and the hounds: visit our home page</source>
        <translation>Tarnvale %1, das Spiel vom Fuchs und den Hunden: besuche unsere Homepage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Initial Fox column</source>
        <translation>Fuchsspalte</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Show board labels</source>
        <translation>Feldnamen zeigen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>Brett speichern</translation>
    </message>
    <message>
        <source>Load saved board</source>
        <translation>Brett laden</translation>
    </message>
    <message>
        <source>First Move</source>
        <translation>Erster Zug</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Hunde</translation>
    </message>
    <message>
        <source>Fox wins</source>
        <translation>Fuchs gewinnt</translation>
    </message>
    <message>
        <source>Hound Wins</source>
        <translation>Hunde gewinnen</translation>
    </message>
    <message>
        <source>Moves listed below. Click an entry to restore board to before that move</source>
        <translation>Züge stehen unten. Ein Klick auf einen Zug stellt das Brett davor wieder her</translation>
    </message>
</context>
<context>
    <name>tarnvale::TGameRecords</name>
    <message>
        <source>fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>hounds</source>
        <translation>Hunde</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2 (line %3, %n moves)</source>
        <translation>
            <numerusform>%1. %2 (Zeile %3, %n Zug)</numerusform>
            <numerusform>%1. %2 (Zeile %3, %n Züge)</numerusform>
        </translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>, stops early</source>
        <translation>, bricht vorzeitig ab</translation>
    </message>
    <message>
        <source>Start: %1, %2 to move</source>
        <translation>Anfang: %1, am Zug: %2</translation>
    </message>
    <message>
        <source>Moves read: %1</source>
        <translation>Gelesene Züge: %1</translation>
    </message>
    <message>
        <source>Playing this game takes the moves before that line.</source>
        <translation>Wer diese Partie spielt, bekommt die Züge vor dieser Zeile.</translation>
    </message>
    <message>
        <source>Portable game notation (*.pgn)</source>
        <translation>Portable Game Notation (*.pgn)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export game (PGN)</source>
        <translation>Partie exportieren (PGN)</translation>
    </message>
    <message>
        <source>Import game (PGN)</source>
        <translation>Partie importieren (PGN)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>The whole game as an animated GIF (*.gif)</source>
        <translation>Die ganze Partie als animiertes GIF (*.gif)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>The clipboard holds no position Tarnvale can play (character %1: %2). The game was left as it was.</source>
        <translation>Die Zwischenablage enthält keine Stellung, die Tarnvale spielen kann (Zeichen %1: %2). Die Partie blieb, wie sie war.</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>Speichern nach %1 nicht möglich: keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <source>The game was written up to the move that decided it; the %n moves after it are not in the file.</source>
        <translation>
            <numerusform>Die Partie wurde bis zu dem Zug geschrieben, der sie entschied; der %n Zug danach steht nicht in der Datei.</numerusform>
            <numerusform>Die Partie wurde bis zu dem Zug geschrieben, der sie entschied; die %n Züge danach stehen nicht in der Datei.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file %1 is larger than 16 MiB. The game was left as it was.</source>
        <translation>Die Datei %1 ist größer als 16 MiB. Die Partie blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The file %1 holds no game. The game was left as it was.</source>
        <translation>Die Datei %1 enthält keine Partie. Die Partie blieb, wie sie war.</translation>
    </message>
    <message>
        <source>(the file holds more games; the first %1 are listed)</source>
        <translation>(die Datei enthält mehr Partien; die ersten %1 sind aufgeführt)</translation>
    </message>
</context>
<context>
    <name>tarnvale::THelpText</name>
    <message>
        <source>Tarnvale: the fox and the hounds</source>
        <translation>Tarnvale: Fuchs und Hunde</translation>
    </message>
    <message>
        <source>This board lets you explore strategies
for one of the oldest pursuit games.
Play both sides yourself, or play a
friend who shares your mouse.</source>
        <translation>Auf diesem Brett erkundest du Strategien
für eines der ältesten Jagdspiele.
Spiele beide Seiten selbst oder gegen
einen Freund an derselben Maus.</translation>
    </message>
    <message>
        <source>The fox seems to have a big advantage.
If you find a winning strategy for the
hounds, please let us know how it goes!</source>
        <translation>Der Fuchs scheint klar im Vorteil zu sein.
Wenn du eine Gewinnstrategie für die
Hunde findest, lass es uns wissen!</translation>
    </message>
    <message>
        <source>Pieces are played by drag and drop.</source>
        <translation>Die Figuren werden gezogen und abgelegt.</translation>
    </message>
    <message>
        <source>To undo a move, press the U key or the
Undo button. To redo a move you took
back, press the R key or the Redo button.</source>
        <translation>Einen Zug nimmst du mit der Taste U oder
der Schaltfläche „Rückgängig“ zurück.
Einen zurückgenommenen Zug wiederholst
du mit der Taste R oder der Schaltfläche
„Wiederholen“.</translation>
    </message>
    <message>
        <source>Boards can be saved with the Save button
and later restored with the Load button.</source>
        <translation>Mit „Brett speichern“ sicherst du ein
Brett, mit „Brett laden“ holst du es
später zurück.</translation>
    </message>
    <message>
        <source>The rules, as found in traditional
board game collections
----------------------------------------</source>
        <translation>Die Regeln, wie sie in traditionellen
Brettspielsammlungen stehen
----------------------------------------</translation>
    </message>
    <message>
        <source>The game is played on an 8 x 8
checkerboard. Only the dark squares
are used.</source>
        <translation>Gespielt wird auf einem Schachbrett mit
8 x 8 Feldern. Nur die dunklen Felder
werden benutzt.</translation>
    </message>
    <message>
        <source>The four hounds start on the dark
squares of one edge of the board. The
fox starts on any dark square of the
opposite edge.</source>
        <translation>Die vier Hunde beginnen auf den dunklen
Feldern eines Brettrands. Der Fuchs
beginnt auf einem beliebigen dunklen
Feld des gegenüberliegenden Rands.</translation>
    </message>
    <message>
        <source>The fox tries to reach one of the
hounds&apos; starting squares; the hounds
try to stop it.</source>
        <translation>Der Fuchs versucht, eines der Startfelder
der Hunde zu erreichen; die Hunde
versuchen, ihn aufzuhalten.</translation>
    </message>
    <message>
        <source>Hounds move one square diagonally
forward. The fox moves one square
diagonally, forward or backward.</source>
        <translation>Die Hunde ziehen ein Feld schräg
vorwärts. Der Fuchs zieht ein Feld
schräg, vorwärts oder rückwärts.</translation>
    </message>
    <message>
        <source>There is no jumping, no promotion and
no removal of pieces.</source>
        <translation>Es wird nicht gesprungen, nicht
verwandelt und nicht geschlagen.</translation>
    </message>
    <message>
        <source>The fox moves first. On their turn the
hounds move one hound.</source>
        <translation>Der Fuchs zieht zuerst. Sind die Hunde
am Zug, ziehen sie einen Hund.</translation>
    </message>
    <message>
        <source>The fox loses when hounds occupy every
square it could move to.</source>
        <translation>Der Fuchs verliert, wenn Hunde jedes
Feld besetzen, auf das er ziehen könnte.</translation>
    </message>
</context>
<context>
    <name>tarnvale::THistoryNavigator</name>
    <message>
        <source>No move to take back</source>
        <translation>Kein Zug zum Zurücknehmen</translation>
    </message>
    <message>
        <source>No move to make again</source>
        <translation>Kein Zug zum Wiederholen</translation>
    </message>
</context>
<context>
    <name>tarnvale::THostDialog</name>
    <message>
        <source>Host a network game</source>
        <translation>Netzwerkspiel erstellen</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Hunde</translation>
    </message>
    <message>
        <source>You play:</source>
        <translation>Du spielst:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>The fox&apos;s column and the first move are this window&apos;s options.</source>
        <translation>Die Spalte des Fuchses und der erste Zug sind die Einstellungen dieses Fensters.</translation>
    </message>
    <message>
        <source>The port must be a number from %1 to %2.</source>
        <translation>Der Port muss eine Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>&amp;Open my router for this game</source>
        <translation>Meinen &amp;Router für dieses Spiel öffnen</translation>
    </message>
    <message>
        <source>Asks the home router (NAT-PMP or UPnP) to let the other player in from the internet on this port while the game is hosted.</source>
        <translation>Bittet den Router zu Hause (NAT-PMP oder UPnP), den anderen Spieler auf diesem Port aus dem Internet hereinzulassen, solange das Spiel erstellt ist.</translation>
    </message>
</context>
<context>
    <name>tarnvale::THowToPlayText</name>
    <message>
        <source>How to play Tarnvale</source>
        <translation>So spielt man Tarnvale</translation>
    </message>
    <message>
        <source>THE RULES</source>
        <translation>DIE REGELN</translation>
    </message>
    <message>
        <source>The game is played on an 8 x 8 checkerboard. Only the dark squares are used.</source>
        <translation>Gespielt wird auf einem Schachbrett mit 8 x 8 Feldern. Nur die dunklen Felder werden benutzt.</translation>
    </message>
    <message>
        <source>The four hounds start on the dark squares of one edge of the board. The fox starts on any dark square of the opposite edge: choose its column under Initial Fox column.</source>
        <translation>Die vier Hunde beginnen auf den dunklen Feldern eines Brettrands. Der Fuchs beginnt auf einem beliebigen dunklen Feld des gegenüberliegenden Rands: Seine Spalte wählst du unter „Fuchsspalte“.</translation>
    </message>
    <message>
        <source>The fox tries to reach one of the hounds&apos; starting squares; the hounds try to stop it. The fox wins as soon as no hound stands on a row above it.</source>
        <translation>Der Fuchs versucht, eines der Startfelder der Hunde zu erreichen; die Hunde versuchen, ihn aufzuhalten. Der Fuchs gewinnt, sobald kein Hund mehr auf einer Reihe über ihm steht.</translation>
    </message>
    <message>
        <source>Hounds move one square diagonally forward. The fox moves one square diagonally, forward or backward. There is no jumping, no promotion and no removal of pieces.</source>
        <translation>Die Hunde ziehen ein Feld schräg vorwärts. Der Fuchs zieht ein Feld schräg, vorwärts oder rückwärts. Es wird nicht gesprungen, nicht verwandelt und nicht geschlagen.</translation>
    </message>
    <message>
        <source>The fox moves first unless First Move says Hounds; then the sides take turns. On their turn the hounds move one hound.</source>
        <translation>Der Fuchs zieht zuerst, außer wenn „Erster Zug“ auf „Hunde“ steht; danach ziehen die Seiten abwechselnd. Sind die Hunde am Zug, ziehen sie einen Hund.</translation>
    </message>
    <message>
        <source>The fox loses when hounds occupy every square it could move to.</source>
        <translation>Der Fuchs verliert, wenn Hunde jedes Feld besetzen, auf das er ziehen könnte.</translation>
    </message>
    <message>
        <source>A won position is announced and counted in the tallies at the bottom left. Nothing is locked: you can play on or take moves back. If the hounds are left without a move while nobody has won, the game says so: take a move back or start a new game.</source>
        <translation>Eine gewonnene Stellung wird angesagt und unten links mitgezählt. Nichts wird gesperrt: du kannst weiterspielen oder Züge zurücknehmen. Können die Hunde nicht mehr ziehen, ohne dass jemand gewonnen hat, sagt das Spiel es dir: nimm einen Zug zurück oder beginne ein neues Spiel.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE MOUSE</source>
        <translation>SPIELEN MIT DER MAUS</translation>
    </message>
    <message>
        <source>Drag a piece of the side to move onto a square. The board takes it only on a legal square; the pointer shows whether it would. Escape, or leaving the window, cancels a drag.</source>
        <translation>Zieh eine Figur der Seite am Zug auf ein Feld. Das Brett nimmt sie nur auf einem erlaubten Feld an; der Mauszeiger zeigt, ob es das täte. Escape oder das Verlassen des Fensters bricht das Ziehen ab.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE KEYS</source>
        <translation>SPIELEN MIT DER TASTATUR</translation>
    </message>
    <message>
        <source>Switch on View &gt; Keyboard play. On the board the arrow keys move the blue cursor, Space picks up the piece under it and Space again puts it down on the cursor&apos;s square; Escape puts it back. A refused key flashes the cursor red.</source>
        <translation>Schalte „Ansicht &gt; Mit der Tastatur spielen“ ein. Auf dem Brett bewegen die Pfeiltasten den blauen Cursor, die Leertaste nimmt die Figur darunter auf, ein zweites Mal setzt sie sie auf das Feld des Cursors; Escape legt sie zurück. Bei einer abgelehnten Taste blinkt der Cursor rot.</translation>
    </message>
    <message>
        <source>THE MOVE LIST</source>
        <translation>DIE ZUGLISTE</translation>
    </message>
    <message>
        <source>Undo (the U key or Ctrl+Z) takes the newest move back; Redo (the R key or Ctrl+Shift+Z) makes it again. Save current board writes the list to a text file; Load saved board replays one onto a new game.</source>
        <translation>„Rückgängig“ (die Taste U oder Strg+Z) nimmt den neuesten Zug zurück; „Wiederholen“ (die Taste R oder Strg+Umschalt+Z) macht ihn erneut. „Brett speichern“ schreibt die Liste in eine Textdatei; „Brett laden“ spielt eine solche Datei in einem neuen Spiel nach.</translation>
    </message>
    <message>
        <source>THE PLAY MENU</source>
        <translation>DAS MENÜ COMPUTER</translation>
    </message>
    <message>
        <source>The game is solved: the program knows the result of every position with best play.</source>
        <translation>Das Spiel ist gelöst: Das Programm kennt das Ergebnis jeder Stellung bei bestem Spiel.</translation>
    </message>
    <message>
        <source>Show analysis writes that result beside the turn label and, while you drag a piece, tints its targets green (a win for you), yellow (no forced result) or red (a loss).</source>
        <translation>„Analyse zeigen“ schreibt dieses Ergebnis neben die Zuganzeige und färbt beim Ziehen einer Figur ihre Zielfelder grün (ein Sieg für dich), gelb (kein erzwungenes Ergebnis) oder rot (eine Niederlage).</translation>
    </message>
    <message>
        <source>Hint (Ctrl+H) frames the squares of the best move.</source>
        <translation>„Tipp“ (Strg+H) umrahmt die Felder des besten Zugs.</translation>
    </message>
    <message>
        <source>Computer plays lets the computer take the fox or the hounds, at the strength chosen under Strength: Perfect (wins fastest, loses slowest), Good (a perfect move four times in five) or Beginner (any legal move). Undo takes back its reply with your move; after an undo, redo or rewind it waits until you move or choose Computer moves now.</source>
        <translation>Mit „Computer spielt“ übernimmt der Computer den Fuchs oder die Hunde, in der unter „Stärke“ gewählten Stärke: „Perfekt“ (gewinnt am schnellsten, verliert am langsamsten), „Gut“ (viermal von fünf ein perfekter Zug) oder „Anfänger“ (irgendein erlaubter Zug). „Rückgängig“ nimmt seine Antwort zusammen mit deinem Zug zurück; nach „Rückgängig“, „Wiederholen“ oder dem Zurückspulen wartet er, bis du ziehst oder „Computer zieht jetzt“ wählst.</translation>
    </message>
    <message>
        <source>Review game (Ctrl+Shift+R) judges every move of the game by best play and lets you go to any of them.</source>
        <translation>„Partie auswerten“ (Strg+Umschalt+R) bewertet jeden Zug der Partie nach bestem Spiel und lässt dich zu jedem von ihnen springen.</translation>
    </message>
    <message>
        <source>View &gt; Mark last move tints the squares of the newest move.</source>
        <translation>„Ansicht &gt; Letzten Zug markieren“ färbt die Felder des neuesten Zugs.</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>TASTENKÜRZEL</translation>
    </message>
    <message>
        <source>Ctrl+N  new game (the Reset button)</source>
        <translation>Strg+N  neues Spiel (die Schaltfläche „Neu“)</translation>
    </message>
    <message>
        <source>Ctrl+O  load a saved move list</source>
        <translation>Strg+O  eine gespeicherte Zugliste laden</translation>
    </message>
    <message>
        <source>Ctrl+S  save the move list</source>
        <translation>Strg+S  die Zugliste speichern</translation>
    </message>
    <message>
        <source>Ctrl+Z, U  undo</source>
        <translation>Strg+Z, U  Zug rückgängig machen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, R  redo</source>
        <translation>Strg+Umschalt+Z, R  Zug wiederholen</translation>
    </message>
    <message>
        <source>Ctrl+H  hint</source>
        <translation>Strg+H  Tipp</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R  review the game</source>
        <translation>Strg+Umschalt+R  die Partie auswerten</translation>
    </message>
    <message>
        <source>Escape  cancel a drag, put a lifted piece back, stop a rewind</source>
        <translation>Escape  Ziehen abbrechen, aufgenommene Figur zurücklegen, Zurückspulen anhalten</translation>
    </message>
    <message>
        <source>Ctrl+Q  quit</source>
        <translation>Strg+Q  beenden</translation>
    </message>
    <message>
        <source>PLAYING WITH A SCREEN READER</source>
        <translation>SPIELEN MIT EINEM BILDSCHIRMLESER</translation>
    </message>
    <message>
        <source>Every move is written into the list on the right, for example b1-a2. Click a line, or press Ctrl+Enter on it, to rewind the game, one move every half second, to just before that move; click another line to change where it stops, and press Escape or make a move to stop it where it is.</source>
        <translation>Jeder Zug wird in die Liste rechts geschrieben, zum Beispiel b1-a2. Ein Klick auf eine Zeile oder Strg+Eingabe darauf spult das Spiel zurück, einen Zug pro halbe Sekunde, bis kurz vor diesen Zug; ein Klick auf eine andere Zeile ändert, wo es anhält, und Escape oder ein Zug hält es an, wo es gerade ist.</translation>
    </message>
    <message>
        <source>Ctrl+Enter  in the move list: rewind to before that line</source>
        <translation>Strg+Eingabe  in der Zugliste: bis vor diese Zeile zurückspulen</translation>
    </message>
    <message>
        <source>The board is a table of 64 squares, each read with what stands on it, for example &quot;e8, fox&quot;, &quot;c2, hound&quot; or &quot;d5, empty&quot;; light squares, where no piece can go, are read as light squares. With Keyboard play on, the reader follows the cursor square by square. Space on a piece says where it can move; every move, whoever made it, is read with the side to move next, and so are a take-back, a new game, a win and the reason a key was refused. A load is read once, at its end. In the move list, Ctrl+Enter on a line rewinds as a click does. Play &gt; Hint reads the best move. In the game review, the summary is read with the table of moves, and a row chosen there is read as where the board now stands.</source>
        <translation>Das Brett ist eine Tabelle aus 64 Feldern; jedes wird mit dem vorgelesen, was darauf steht, zum Beispiel „e8, Fuchs“, „c2, Hund“ oder „d5, leer“; helle Felder, die keine Figur betreten kann, werden als helle Felder vorgelesen. Ist „Mit der Tastatur spielen“ eingeschaltet, folgt der Bildschirmleser dem Cursor Feld für Feld. Die Leertaste auf einer Figur sagt, wohin sie ziehen kann; jeder Zug wird vorgelesen, wer auch immer ihn gemacht hat, zusammen mit der Seite, die als Nächste zieht, ebenso eine Rücknahme, ein neues Spiel, ein Sieg und der Grund, warum eine Taste abgelehnt wurde. Eine geladene Datei wird einmal vorgelesen, wenn sie fertig geladen ist. In der Zugliste spult Strg+Eingabe auf einer Zeile zurück wie ein Klick. „Computer &gt; Tipp“ liest den besten Zug vor. In der Partieauswertung wird die Zusammenfassung mit der Zugtabelle vorgelesen, und eine dort gewählte Zeile als die Stellung, die nun auf dem Brett steht.</translation>
    </message>
    <message>
        <source>PLAYING OVER THE NETWORK</source>
        <translation>SPIELEN ÜBER DAS NETZWERK</translation>
    </message>
    <message>
        <source>Two windows, on two computers, can play one game. Game &gt; Host a network game picks your side and a TCP port (47624 unless changed) and shows the addresses, the port and a six-digit code; the other player types them into Game &gt; Join a network game, which also lists the games hosted on the local network.</source>
        <translation>Zwei Fenster auf zwei Computern können ein Spiel miteinander spielen. „Spiel &gt; Netzwerkspiel erstellen“ wählt deine Seite und einen TCP-Port (47624, wenn du ihn nicht änderst) und zeigt die Adressen, den Port und einen sechsstelligen Code; der andere Spieler gibt sie unter „Spiel &gt; Netzwerkspiel beitreten“ ein, wo auch die im lokalen Netzwerk erstellten Spiele aufgelistet sind.</translation>
    </message>
    <message>
        <source>Each window moves only its own side. An undo, a redo, a jump in the move list, a new game or a load is proposed to the other player, who accepts or declines it; until then you can withdraw it. A dropped line does not end the game: the guest connects again by itself. Game &gt; Leave the network game ends it.</source>
        <translation>Jedes Fenster zieht nur seine eigene Seite. Eine Rücknahme, eine Wiederholung, ein Sprung in der Zugliste, ein neues Spiel oder das Laden wird dem anderen Spieler vorgeschlagen, der annimmt oder ablehnt; bis dahin kannst du deinen Vorschlag zurückziehen. Eine abgebrochene Verbindung beendet das Spiel nicht: Der Gast verbindet sich von selbst wieder. „Spiel &gt; Netzwerkspiel verlassen“ beendet es.</translation>
    </message>
    <message>
        <source>Moves travel unencrypted: the code only keeps strangers from joining. The host&apos;s firewall must let in its TCP port, and the list of games needs UDP port 47625.</source>
        <translation>Die Züge werden unverschlüsselt übertragen: Der Code hält nur Fremde fern. Die Firewall des Gastgebers muss seinen TCP-Port durchlassen, und die Liste der Spiele braucht den UDP-Port 47625.</translation>
    </message>
    <message>
        <source>Ctrl+I  tell a screen reader whose turn it is, the tallies and the last move</source>
        <translation>Strg+I  dem Bildschirmleser sagen lassen, wer am Zug ist, wie die Siege stehen und was der letzte Zug war</translation>
    </message>
    <message>
        <source>F10  open the menu bar</source>
        <translation>F10  die Menüleiste öffnen</translation>
    </message>
    <message>
        <source>Ctrl+I (Help &gt; Where am I) reads whose turn it is, the tallies and the last move, wherever the focus is.</source>
        <translation>Strg+I („Hilfe &gt; Wo bin ich“) liest vor, wer am Zug ist, wie viele Spiele jede Seite gewonnen hat und den letzten Zug, wo auch immer der Fokus gerade ist.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y, R  redo</source>
        <translation>Strg+Umschalt+Z, Strg+Y, R  Zug wiederholen</translation>
    </message>
    <message>
        <source>Game &gt; Set up a position puts the pieces anywhere for a new game, and shows who wins from there with best play. Edit &gt; Copy position (FEN) and Paste position (FEN), and Game &gt; Export game (PGN) and Import game (PGN), exchange positions and games with other programs; a game begun in a set-up position is saved this way only. Game &gt; Export picture writes the board as PNG or SVG, or the whole game as an animated GIF.</source>
        <translation>Spiel &gt; Stellung aufstellen stellt die Figuren für eine neue Partie beliebig auf und zeigt, wer von dort bei bestem Spiel gewinnt. Bearbeiten &gt; Stellung kopieren (FEN) und Stellung einfügen (FEN) sowie Spiel &gt; Partie exportieren (PGN) und Partie importieren (PGN) tauschen Stellungen und Partien mit anderen Programmen aus; eine Partie aus einer aufgestellten Stellung lässt sich nur so speichern. Spiel &gt; Brett als Bild exportieren schreibt das Brett als PNG oder SVG oder die ganze Partie als animiertes GIF.</translation>
    </message>
    <message>
        <source>View &gt; Coach (off at start) warns in a bar below the board when your move gives a won position away, with Take back, Play on and Show the best move. It never coaches a network game.</source>
        <translation>Ansicht &gt; Trainer (anfangs aus) warnt in einer Leiste unter dem Brett, wenn dein Zug eine gewonnene Stellung verschenkt, mit Zurücknehmen, Weiterspielen und Besten Zug zeigen. Ein Netzwerkspiel begleitet er nie.</translation>
    </message>
    <message>
        <source>On the board, P reads where the pieces are. With Keyboard play on, Shift and Left or Right read the cursor&apos;s rank, Shift and Up or Down its file. Ctrl+Shift+A (Play &gt; Tell the analysis) reads who wins from here with best play, and while the analysis is shown it is read after every move.</source>
        <translation>Auf dem Brett liest P vor, wo die Figuren stehen. Ist „Mit der Tastatur spielen“ an, liest Umschalt mit Links oder Rechts die Reihe des Cursors vor, Umschalt mit Hoch oder Runter seine Linie. Strg+Umschalt+A („Computer &gt; Analyse vorlesen“) liest vor, wer von hier aus bei bestem Spiel gewinnt; solange die Analyse angezeigt wird, wird sie nach jedem Zug vorgelesen.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A  tell a screen reader who wins with best play</source>
        <translation>Strg+Umschalt+A  dem Bildschirmleser sagen lassen, wer bei bestem Spiel gewinnt</translation>
    </message>
    <message>
        <source>P  on the board: tell a screen reader where the pieces are</source>
        <translation>P  auf dem Brett: dem Bildschirmleser sagen lassen, wo die Figuren stehen</translation>
    </message>
    <message>
        <source>Shift+arrow  with Keyboard play: read the cursor&apos;s rank or file</source>
        <translation>Umschalt+Pfeiltaste  beim Spielen mit der Tastatur: die Reihe oder Linie des Cursors vorlesen</translation>
    </message>
</context>
<context>
    <name>tarnvale::TImportDialog</name>
    <message>
        <source>Import game (PGN)</source>
        <translation>Partie importieren (PGN)</translation>
    </message>
    <message>
        <source>&amp;Games in the file:</source>
        <translation>&amp;Partien in der Datei:</translation>
    </message>
    <message>
        <source>&amp;What was read:</source>
        <translation>&amp;Gelesen:</translation>
    </message>
    <message>
        <source>&amp;Play this game</source>
        <translation>Diese Partie &amp;spielen</translation>
    </message>
</context>
<context>
    <name>tarnvale::TInfoDialogs</name>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>About Tarnvale</source>
        <translation>Über Tarnvale</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tarnvale %1&lt;/h3&gt;&lt;p&gt;The fox and the hounds, for two players at one mouse.&lt;/p&gt;&lt;p&gt;Released under the %2 licence.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tarnvale %1&lt;/h3&gt;&lt;p&gt;Fuchs und Hunde, für zwei Spieler an einer Maus.&lt;/p&gt;&lt;p&gt;Veröffentlicht unter der %2-Lizenz.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;It comes with Qt and other free software, each under its own licence: see the &lt;a href=&quot;%1&quot;&gt;licenses&lt;/a&gt; folder beside the program.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mit dabei sind Qt und weitere freie Software, jeweils unter ihrer eigenen Lizenz: siehe den Ordner &lt;a href=&quot;%1&quot;&gt;licenses&lt;/a&gt; neben dem Programm.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tarnvale::TJoinDialog</name>
    <message>
        <source>Join a network game</source>
        <translation>Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>Host&apos;s address:</source>
        <translation>Adresse des Gastgebers:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Spiele in diesem Netzwerk:</translation>
    </message>
    <message>
        <source>%1 (%2, port %3): the host plays the fox</source>
        <translation>%1 (%2, Port %3): Der Gastgeber spielt den Fuchs</translation>
    </message>
    <message>
        <source>%1 (%2, port %3): the host plays the hounds</source>
        <translation>%1 (%2, Port %3): Der Gastgeber spielt die Hunde</translation>
    </message>
    <message>
        <source>The port must be a number from %1 to %2.</source>
        <translation>Der Port muss eine Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>The address must be a computer&apos;s name or an IP address, such as 10.77.0.1 or fd77::1, and may end in a colon and a port, as in 10.77.0.1:47624 or [fd77::1]:47624.</source>
        <translation>Die Adresse muss der Name eines Computers oder eine IP-Adresse sein, etwa 10.77.0.1 oder fd77::1, und kann mit einem Doppelpunkt und einem Port enden, etwa 10.77.0.1:47624 oder [fd77::1]:47624.</translation>
    </message>
    <message>
        <source>That is not a whole invitation: one reads like tarnvale://203.0.113.7:47624/123456. Ask the host to copy it again.</source>
        <translation>Das ist keine vollständige Einladung: Eine Einladung sieht aus wie tarnvale://203.0.113.7:47624/123456. Bitte den Gastgeber, sie noch einmal zu kopieren.</translation>
    </message>
    <message>
        <source>Name or address, or paste an invitation</source>
        <translation>Name oder Adresse, oder Einladung einfügen</translation>
    </message>
</context>
<context>
    <name>tarnvale::TKeyboardPlay</name>
    <message>
        <source>No fox or hound of the side to move here</source>
        <translation>Hier steht keine Figur der Seite am Zug</translation>
    </message>
    <message>
        <source>Not a legal move</source>
        <translation>Kein erlaubter Zug</translation>
    </message>
    <message>
        <source>Cursor on %1</source>
        <translation>Cursor auf %1</translation>
    </message>
    <message>
        <source>%1 picked up; %2</source>
        <translation>%1 aufgenommen; %2</translation>
    </message>
    <message>
        <source>no legal move</source>
        <translation>kein erlaubter Zug</translation>
    </message>
    <message>
        <source>can move to %1</source>
        <translation>kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Zurückgelegt</translation>
    </message>
    <message>
        <source>The other player moves that piece</source>
        <translation>Diese Figur zieht der andere Spieler</translation>
    </message>
    <message>
        <source>Fox on %1. Hounds on %2.</source>
        <translation>Fuchs auf %1. Hunde auf %2.</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 leer</translation>
    </message>
    <message>
        <source>fox on %1</source>
        <translation>Fuchs auf %1</translation>
    </message>
    <message>
        <source>hound on %1</source>
        <translation>Hund auf %1</translation>
    </message>
    <message>
        <source>File %1: %2.</source>
        <translation>Linie %1: %2.</translation>
    </message>
    <message>
        <source>Rank %1: %2.</source>
        <translation>Reihe %1: %2.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Keyboard play is off: View, Keyboard play switches it on. P tells where the pieces are.</source>
        <translation>Mit der Tastatur spielen ist aus: Ansicht, Mit der Tastatur spielen schaltet es ein. P sagt, wo die Figuren stehen.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TMainMenu</name>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show board &amp;labels</source>
        <translation>Feld&amp;namen zeigen</translation>
    </message>
    <message>
        <source>&amp;Mark last move</source>
        <translation>Letzten &amp;Zug markieren</translation>
    </message>
    <message>
        <source>&amp;Keyboard play</source>
        <translation>Mit der &amp;Tastatur spielen</translation>
    </message>
    <message>
        <source>On the board: arrow keys move the cursor, Space picks up and puts down, Escape lets go</source>
        <translation>Auf dem Brett: Pfeiltasten bewegen den Cursor, die Leertaste nimmt auf und setzt ab, Escape lässt los</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;So wird gespielt</translation>
    </message>
    <message>
        <source>&amp;About Tarnvale</source>
        <translation>Ü&amp;ber Tarnvale</translation>
    </message>
    <message>
        <source>Play with the keys: on the board the arrow keys move the cursor, Space picks up a piece and puts it down, Escape puts it back</source>
        <translation>Mit den Tasten spielen: Auf dem Brett bewegen die Pfeiltasten den Cursor, die Leertaste nimmt eine Figur auf und setzt sie ab, Escape legt sie zurück</translation>
    </message>
    <message>
        <source>&amp;Where am I</source>
        <translation>&amp;Wo bin ich</translation>
    </message>
    <message>
        <source>Set &amp;up a position...</source>
        <translation>Stellung &amp;aufstellen...</translation>
    </message>
    <message>
        <source>&amp;Import game (PGN)...</source>
        <translation>Partie &amp;importieren (PGN)...</translation>
    </message>
    <message>
        <source>E&amp;xport game (PGN)...</source>
        <translation>Partie e&amp;xportieren (PGN)...</translation>
    </message>
    <message>
        <source>Export &amp;picture...</source>
        <translation>Brett als Bil&amp;d exportieren...</translation>
    </message>
    <message>
        <source>&amp;Copy position (FEN)</source>
        <translation>Stellung &amp;kopieren (FEN)</translation>
    </message>
    <message>
        <source>&amp;Paste position (FEN)</source>
        <translation>Stellung ein&amp;fügen (FEN)</translation>
    </message>
    <message>
        <source>Copy &amp;board as picture</source>
        <translation>Brett als Bild k&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>T&amp;rainer</translation>
    </message>
    <message>
        <source>Warns below the board when a move gives a won position away</source>
        <translation>Warnt unter dem Brett, wenn ein Zug eine gewonnene Stellung verschenkt</translation>
    </message>
</context>
<context>
    <name>tarnvale::TNetworkPlay</name>
    <message>
        <source>&amp;Host a network game...</source>
        <translation>Netzwerkspiel &amp;erstellen...</translation>
    </message>
    <message>
        <source>&amp;Join a network game...</source>
        <translation>Netzwerkspiel bei&amp;treten...</translation>
    </message>
    <message>
        <source>L&amp;eave the network game</source>
        <translation>Netzwerkspiel &amp;verlassen</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: %2</source>
        <translation>Auf Port %1 kann kein Spiel erstellt werden: %2</translation>
    </message>
    <message>
        <source>Hosting a network game</source>
        <translation>Netzwerkspiel erstellt</translation>
    </message>
    <message>
        <source>Waiting for the other player to join.

Addresses: %1
Port: %2
Code: %3</source>
        <translation>Warten, bis der andere Spieler beitritt.

Adressen: %1
Port: %2
Code: %3</translation>
    </message>
    <message>
        <source>Joining a network game</source>
        <translation>Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2...</source>
        <translation>Verbindung zu %1, Port %2 wird hergestellt…</translation>
    </message>
    <message>
        <source>The other player declined your proposal.</source>
        <translation>Der andere Spieler hat deinen Vorschlag abgelehnt.</translation>
    </message>
    <message>
        <source>Waiting for the other player to join...</source>
        <translation>Warten, bis der andere Spieler beitritt…</translation>
    </message>
    <message>
        <source>Network game: you play the fox.</source>
        <translation>Netzwerkspiel: Du spielst den Fuchs.</translation>
    </message>
    <message>
        <source>Network game: you play the hounds.</source>
        <translation>Netzwerkspiel: Du spielst die Hunde.</translation>
    </message>
    <message>
        <source>The network game has ended.</source>
        <translation>Das Netzwerkspiel ist beendet.</translation>
    </message>
    <message>
        <source>The other program ended the connection: it found that this program broke the rules of the network game (%1).</source>
        <translation>Das andere Programm hat die Verbindung beendet: Es hat festgestellt, dass dieses Programm die Regeln des Netzwerkspiels verletzt hat (%1).</translation>
    </message>
    <message>
        <source>The connection was ended: the other program sent something that breaks the rules of the network game (%1). Your game is as it was.</source>
        <translation>Die Verbindung wurde beendet: Das andere Programm hat etwas gesendet, das die Regeln des Netzwerkspiels verletzt (%1). Dein Spiel ist unverändert.</translation>
    </message>
    <message>
        <source>The other player has left the network game.</source>
        <translation>Der andere Spieler hat das Netzwerkspiel verlassen.</translation>
    </message>
    <message>
        <source>That game has a guest already.</source>
        <translation>Dieses Spiel hat schon einen Gast.</translation>
    </message>
    <message>
        <source>The other program plays another version of the network game.</source>
        <translation>Das andere Programm spielt eine andere Version des Netzwerkspiels.</translation>
    </message>
    <message>
        <source>The other player could not be reached.</source>
        <translation>Der andere Spieler ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Waiting for the answer...</source>
        <translation>Warten auf die Antwort…</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>Someone tried to join this game, which has its guest already.</source>
        <translation>Jemand wollte diesem Spiel beitreten, das schon seinen Gast hat.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Du bist am Zug.</translation>
    </message>
    <message>
        <source>The other player&apos;s move.</source>
        <translation>Der andere Spieler ist am Zug.</translation>
    </message>
    <message>
        <source>You withdrew your proposal.</source>
        <translation>Du hast deinen Vorschlag zurückgezogen.</translation>
    </message>
    <message>
        <source>Your proposal crossed the other player&apos;s, which stands: answer it first.</source>
        <translation>Dein Vorschlag hat sich mit dem des anderen Spielers gekreuzt, der gilt: Beantworte ihn zuerst.</translation>
    </message>
    <message>
        <source>Your proposal lapsed: the game moved on before the answer.</source>
        <translation>Dein Vorschlag ist hinfällig: Das Spiel ging vor der Antwort weiter.</translation>
    </message>
    <message>
        <source>The program at that address and port is not a Tarnvale network game.</source>
        <translation>Das Programm an dieser Adresse und diesem Port ist kein Tarnvale-Netzwerkspiel.</translation>
    </message>
    <message numerus="yes">
        <source>That game takes no one for %n minute(s): too many wrong codes were tried.</source>
        <translation>
            <numerusform>Dieses Spiel nimmt %n Minute lang niemanden auf: Zu viele falsche Codes wurden versucht.</numerusform>
            <numerusform>Dieses Spiel nimmt %n Minuten lang niemanden auf: Zu viele falsche Codes wurden versucht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The code was not right %n time(s); the connection was closed.</source>
        <translation>
            <numerusform>Der Code war %n Mal falsch; die Verbindung wurde getrennt.</numerusform>
            <numerusform>Der Code war %n Mal falsch; die Verbindung wurde getrennt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The host no longer plays the game you were in: it was started anew, or another guest took your place. Join it again with its code.</source>
        <translation>Der Gastgeber spielt das Spiel, in dem du warst, nicht mehr: Es wurde neu gestartet, oder ein anderer Gast hat deinen Platz eingenommen. Tritt ihm mit seinem Code wieder bei.</translation>
    </message>
    <message>
        <source>No computer of that name was found on the network.</source>
        <translation>Im Netzwerk wurde kein Computer dieses Namens gefunden.</translation>
    </message>
    <message>
        <source>No answer from that address: the computer may be off, the address or port may be wrong, or a firewall may be in the way.</source>
        <translation>Keine Antwort von dieser Adresse: Der Computer ist vielleicht aus, Adresse oder Port sind falsch, oder eine Firewall steht im Weg.</translation>
    </message>
    <message numerus="yes">
        <source>The other player could not be reached for %n minute(s); the network game has ended. To play on, join it again with its code.</source>
        <translation>
            <numerusform>Der andere Spieler war %n Minute lang nicht erreichbar; das Netzwerkspiel ist beendet. Um weiterzuspielen, tritt ihm mit seinem Code wieder bei.</numerusform>
            <numerusform>Der andere Spieler war %n Minuten lang nicht erreichbar; das Netzwerkspiel ist beendet. Um weiterzuspielen, tritt ihm mit seinem Code wieder bei.</numerusform>
        </translation>
    </message>
    <message>
        <source>You proposed to take back %1.</source>
        <translation>Du hast vorgeschlagen, %1 zurückzunehmen.</translation>
    </message>
    <message>
        <source>The other player proposes to take back %1.</source>
        <translation>Der andere Spieler schlägt vor, %1 zurückzunehmen.</translation>
    </message>
    <message>
        <source>You proposed to make %1 again.</source>
        <translation>Du hast vorgeschlagen, %1 zu wiederholen.</translation>
    </message>
    <message>
        <source>The other player proposes to make %1 again.</source>
        <translation>Der andere Spieler schlägt vor, %1 zu wiederholen.</translation>
    </message>
    <message>
        <source>You proposed a new game with the fox on %1; the fox moves first.</source>
        <translation>Du hast ein neues Spiel mit dem Fuchs auf %1 vorgeschlagen; der Fuchs eröffnet.</translation>
    </message>
    <message>
        <source>The other player proposes a new game with the fox on %1; the fox moves first.</source>
        <translation>Der andere Spieler schlägt ein neues Spiel mit dem Fuchs auf %1 vor; der Fuchs eröffnet.</translation>
    </message>
    <message>
        <source>You proposed a new game with the fox on %1; the hounds move first.</source>
        <translation>Du hast ein neues Spiel mit dem Fuchs auf %1 vorgeschlagen; die Hunde eröffnen.</translation>
    </message>
    <message>
        <source>The other player proposes a new game with the fox on %1; the hounds move first.</source>
        <translation>Der andere Spieler schlägt ein neues Spiel mit dem Fuchs auf %1 vor; die Hunde eröffnen.</translation>
    </message>
    <message numerus="yes">
        <source>You proposed to load a saved game of %n move(s).</source>
        <translation>
            <numerusform>Du hast vorgeschlagen, ein gespeichertes Spiel mit %n Zug zu laden.</numerusform>
            <numerusform>Du hast vorgeschlagen, ein gespeichertes Spiel mit %n Zügen zu laden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other player proposes to load a saved game of %n move(s).</source>
        <translation>
            <numerusform>Der andere Spieler schlägt vor, ein gespeichertes Spiel mit %n Zug zu laden.</numerusform>
            <numerusform>Der andere Spieler schlägt vor, ein gespeichertes Spiel mit %n Zügen zu laden.</numerusform>
        </translation>
    </message>
    <message>
        <source>To come back after a restart, they join again with the code %1.</source>
        <translation>Nach einem Neustart kommt er mit dem Code %1 wieder ins Spiel.</translation>
    </message>
    <message>
        <source>The other player moves that piece.</source>
        <translation>Diese Figur zieht der andere Spieler.</translation>
    </message>
    <message>
        <source>The other player has not joined yet.</source>
        <translation>Der andere Spieler ist noch nicht beigetreten.</translation>
    </message>
    <message>
        <source>The other player is away: the game waits for them to come back.</source>
        <translation>Der andere Spieler ist weg: Das Spiel wartet, bis er zurückkommt.</translation>
    </message>
    <message>
        <source>Your proposal waits for its answer: withdraw it to move.</source>
        <translation>Dein Vorschlag wartet auf die Antwort: Zieh ihn zurück, um zu ziehen.</translation>
    </message>
    <message>
        <source>It is the other player&apos;s move.</source>
        <translation>Der andere Spieler ist am Zug.</translation>
    </message>
    <message>
        <source>Your proposal waits for its answer: withdraw it first.</source>
        <translation>Dein Vorschlag wartet auf die Antwort: Zieh ihn zuerst zurück.</translation>
    </message>
    <message>
        <source>Waiting for the other player to come back...</source>
        <translation>Warten, bis der andere Spieler zurückkommt…</translation>
    </message>
    <message>
        <source>The other player is back.</source>
        <translation>Der andere Spieler ist zurück.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Du hast das Netzwerkspiel verlassen.</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>Einladung &amp;kopieren</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join [%1], port %2 (a firewall may still need the port open).</source>
        <translation>Über IPv6 steht kein Router im Weg: Der andere Spieler kann [%1], Port %2 beitreten (eine Firewall muss den Port vielleicht noch freigeben).</translation>
    </message>
    <message>
        <source>Moves travel unencrypted: anyone on the way can read them.</source>
        <translation>Die Züge werden unverschlüsselt übertragen: Jeder auf dem Weg kann sie lesen.</translation>
    </message>
    <message>
        <source>Opening your router…</source>
        <translation>Dein Router wird geöffnet…</translation>
    </message>
    <message>
        <source>To play across the internet, forward TCP port %1 to this computer in your router by hand, or play on one network.</source>
        <translation>Um über das Internet zu spielen, leite TCP-Port %1 in deinem Router von Hand an diesen Computer weiter oder spielt im selben Netzwerk.</translation>
    </message>
    <message>
        <source>Your router is open for this game, on another port outside, as port %1 was taken there: from the internet the other player joins %2, port %3.</source>
        <translation>Dein Router ist für dieses Spiel offen, außen auf einem anderen Port, da Port %1 dort belegt war: Aus dem Internet tritt der andere Spieler %2, Port %3 bei.</translation>
    </message>
    <message>
        <source>Your router is open for this game: from the internet the other player joins %1, port %2.</source>
        <translation>Dein Router ist für dieses Spiel offen: Aus dem Internet tritt der andere Spieler %1, Port %2 bei.</translation>
    </message>
    <message>
        <source>No router answered (neither NAT-PMP nor UPnP).</source>
        <translation>Kein Router hat geantwortet (weder über NAT-PMP noch über UPnP).</translation>
    </message>
    <message>
        <source>This build cannot open a router.</source>
        <translation>Diese Version kann keinen Router öffnen.</translation>
    </message>
    <message>
        <source>Your router&apos;s own outside address, %1, is shared with other customers of your provider (carrier-grade NAT): no port can be opened from here. Try IPv6 if you both have it, or let the other player host.</source>
        <translation>Die eigene Außenadresse deines Routers, %1, teilst du mit anderen Kunden deines Anbieters (Carrier-Grade-NAT): Von hier aus lässt sich kein Port öffnen. Versucht es über IPv6, wenn ihr es beide habt, oder lass den anderen Spieler das Spiel erstellen.</translation>
    </message>
    <message>
        <source>Your router&apos;s own outside address, %1, is private: a second router stands between it and the internet, and no port can be opened from here. Open the port in that router too, try IPv6, or let the other player host.</source>
        <translation>Die eigene Außenadresse deines Routers, %1, ist privat: Ein zweiter Router steht zwischen ihm und dem Internet, und von hier aus lässt sich kein Port öffnen. Öffne den Port auch in jenem Router, versuche IPv6 oder lass den anderen Spieler das Spiel erstellen.</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it allows no mappings, or none for this computer (turn on UPnP or NAT-PMP in its settings).</source>
        <translation>Dein Router hat das Öffnen des Ports abgelehnt: Er erlaubt keine Weiterleitungen oder keine für diesen Computer (schalte UPnP oder NAT-PMP in seinen Einstellungen ein).</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it has no public address of its own outside.</source>
        <translation>Dein Router hat das Öffnen des Ports abgelehnt: Er hat außen keine eigene öffentliche Adresse.</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it has no room for another mapping, or every port tried is taken.</source>
        <translation>Dein Router hat das Öffnen des Ports abgelehnt: Er hat keinen Platz für eine weitere Weiterleitung, oder jeder versuchte Port ist belegt.</translation>
    </message>
    <message>
        <source>Your router refused to open the port; it said: %1.</source>
        <translation>Dein Router hat das Öffnen des Ports abgelehnt; er sagte: %1.</translation>
    </message>
    <message>
        <source>This invitation to a network game cannot be used: it is broken or holds something else. Nothing was connected; ask the host to send it again.</source>
        <translation>Diese Einladung zu einem Netzwerkspiel ist nicht brauchbar: Die Einladung ist beschädigt oder enthält etwas anderes. Es wurde nichts verbunden; bitte den Gastgeber, sie noch einmal zu schicken.</translation>
    </message>
    <message>
        <source>This window is in a network game already: leave it to take the invitation.</source>
        <translation>Dieses Fenster ist schon in einem Netzwerkspiel: Verlasse es, um die Einladung anzunehmen.</translation>
    </message>
    <message>
        <source>Too many wrong codes were tried from many addresses: no one may join for up to an hour.</source>
        <translation>Es wurden von vielen Adressen zu viele falsche Codes versucht: Bis zu einer Stunde lang kann niemand beitreten.</translation>
    </message>
    <message>
        <source>Too many wrong codes came from one address: it may not join for a minute; others still may.</source>
        <translation>Von einer Adresse kamen zu viele falsche Codes: Diese Adresse kann eine Minute lang nicht beitreten, andere schon.</translation>
    </message>
    <message>
        <source>No game is hosted at that address and port: the connection was refused. The port may not be open in the host&apos;s router, or the host has stopped.</source>
        <translation>An dieser Adresse und diesem Port ist kein Spiel erstellt: Die Verbindung wurde abgelehnt. Vielleicht ist der Port im Router des Gastgebers nicht offen, oder der Gastgeber hat aufgehört.</translation>
    </message>
    <message>
        <source>You proposed a new game from a set-up position, the fox on %1 and the hounds on %2; the fox moves first.</source>
        <translation>Du hast ein neues Spiel aus einer aufgestellten Stellung vorgeschlagen, mit dem Fuchs auf %1 und den Hunden auf %2; der Fuchs eröffnet.</translation>
    </message>
    <message>
        <source>The other player proposes a new game from a set-up position, the fox on %1 and the hounds on %2; the fox moves first.</source>
        <translation>Der andere Spieler schlägt ein neues Spiel aus einer aufgestellten Stellung vor, mit dem Fuchs auf %1 und den Hunden auf %2; der Fuchs eröffnet.</translation>
    </message>
    <message>
        <source>You proposed a new game from a set-up position, the fox on %1 and the hounds on %2; the hounds move first.</source>
        <translation>Du hast ein neues Spiel aus einer aufgestellten Stellung vorgeschlagen, mit dem Fuchs auf %1 und den Hunden auf %2; die Hunde eröffnen.</translation>
    </message>
    <message>
        <source>The other player proposes a new game from a set-up position, the fox on %1 and the hounds on %2; the hounds move first.</source>
        <translation>Der andere Spieler schlägt ein neues Spiel aus einer aufgestellten Stellung vor, mit dem Fuchs auf %1 und den Hunden auf %2; die Hunde eröffnen.</translation>
    </message>
    <message numerus="yes">
        <source>You proposed to play an imported game of %n move(s) from a set-up position, the fox on %1 and the hounds on %2.</source>
        <translation>
            <numerusform>Du hast vorgeschlagen, ein importiertes Spiel mit %n Zug aus einer aufgestellten Stellung zu spielen, mit dem Fuchs auf %1 und den Hunden auf %2.</numerusform>
            <numerusform>Du hast vorgeschlagen, ein importiertes Spiel mit %n Zügen aus einer aufgestellten Stellung zu spielen, mit dem Fuchs auf %1 und den Hunden auf %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other player proposes to play an imported game of %n move(s) from a set-up position, the fox on %1 and the hounds on %2.</source>
        <translation>
            <numerusform>Der andere Spieler schlägt vor, ein importiertes Spiel mit %n Zug aus einer aufgestellten Stellung zu spielen, mit dem Fuchs auf %1 und den Hunden auf %2.</numerusform>
            <numerusform>Der andere Spieler schlägt vor, ein importiertes Spiel mit %n Zügen aus einer aufgestellten Stellung zu spielen, mit dem Fuchs auf %1 und den Hunden auf %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join %1, port %2. Asking your router&apos;s firewall to let them in…</source>
        <translation>Über IPv6 steht kein Router im Weg: Der andere Spieler kann %1, Port %2 beitreten. Die Firewall deines Routers wird gebeten, ihn hereinzulassen…</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way, and your router&apos;s firewall has opened a pinhole for this game: the other player may join %1, port %2.</source>
        <translation>Über IPv6 steht kein Router im Weg, und die Firewall deines Routers hat für dieses Spiel eine Lücke geöffnet: Der andere Spieler kann %1, Port %2 beitreten.</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way, and your router&apos;s firewall is off: the other player may join %1, port %2.</source>
        <translation>Über IPv6 steht kein Router im Weg, und die Firewall deines Routers ist aus: Der andere Spieler kann %1, Port %2 beitreten.</translation>
    </message>
    <message>
        <source>Over IPv6 the other player may join %1, port %2, but your router&apos;s firewall allows no pinholes: open TCP port %2 to this computer in its settings by hand.</source>
        <translation>Über IPv6 kann der andere Spieler %1, Port %2 beitreten, aber die Firewall deines Routers erlaubt keine Lücken: Gib TCP-Port %2 für diesen Computer in ihren Einstellungen von Hand frei.</translation>
    </message>
    <message>
        <source>Over IPv6 the other player may join %1, port %2, but your router&apos;s firewall would not open it; it said: %3. A firewall may still need the port open.</source>
        <translation>Über IPv6 kann der andere Spieler %1, Port %2 beitreten, aber die Firewall deines Routers wollte ihn nicht öffnen; sie sagte: %3. Eine Firewall muss den Port vielleicht noch freigeben.</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join %1, port %2. Your router offers no IGDv2 firewall service, so a firewall may still need the port open.</source>
        <translation>Über IPv6 steht kein Router im Weg: Der andere Spieler kann %1, Port %2 beitreten. Dein Router bietet keinen IGDv2-Firewalldienst an, daher muss eine Firewall den Port vielleicht noch freigeben.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TPositionEditor</name>
    <message>
        <source>Set up a position</source>
        <translation>Stellung aufstellen</translation>
    </message>
    <message>
        <source>Drag a piece to move it, off the board to take it away. Click an empty square for a hound, with Shift or the right button for the fox; on the keys: arrows, H, F and Delete.</source>
        <translation>Zieh eine Figur, um sie zu versetzen, oder vom Brett, um sie wegzunehmen. Ein Klick auf ein leeres Feld setzt einen Hund, mit Umschalt oder der rechten Maustaste den Fuchs; mit den Tasten: Pfeile, H, F und Entf.</translation>
    </message>
    <message>
        <source>Side to move</source>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>&amp;Fox</source>
        <translation>&amp;Fuchs</translation>
    </message>
    <message>
        <source>&amp;Hounds</source>
        <translation>&amp;Hunde</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Start position</source>
        <translation>&amp;Startstellung</translation>
    </message>
    <message>
        <source>Cannot be played: a game needs one fox and four hounds.</source>
        <translation>Nicht spielbar: eine Partie braucht einen Fuchs und vier Hunde.</translation>
    </message>
    <message>
        <source>Cannot be played: %1.</source>
        <translation>Nicht spielbar: %1.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TProposalBar</name>
    <message>
        <source>&amp;Accept</source>
        <translation>A&amp;nnehmen</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>Ab&amp;lehnen</translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation>&amp;Zurückziehen</translation>
    </message>
    <message>
        <source>%1 to accept, %2 to decline.</source>
        <translation>%1 zum Annehmen, %2 zum Ablehnen.</translation>
    </message>
    <message>
        <source>%1 to withdraw it.</source>
        <translation>%1 zum Zurückziehen.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TPuzzleTexts</name>
    <message>
        <source>Fox to play and win</source>
        <translation>Fuchs am Zug gewinnt</translation>
    </message>
    <message>
        <source>Hounds to play and win</source>
        <translation>Hunde am Zug gewinnen</translation>
    </message>
    <message>
        <source>This lets the win go: neither side can force one now.</source>
        <translation>Damit ist der Sieg dahin: Jetzt kann keine Seite mehr einen erzwingen.</translation>
    </message>
    <message numerus="yes">
        <source>This lets the hounds win in %n move(s).</source>
        <translation>
            <numerusform>Damit gewinnen die Hunde in %n Zug.</numerusform>
            <numerusform>Damit gewinnen die Hunde in %n Zügen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This lets the fox win in %n move(s).</source>
        <translation>
            <numerusform>Damit gewinnt der Fuchs in %n Zug.</numerusform>
            <numerusform>Damit gewinnt der Fuchs in %n Zügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. The hounds answer %1.</source>
        <translation>Richtig. Die Hunde antworten %1.</translation>
    </message>
    <message>
        <source>Right. The fox answers %1.</source>
        <translation>Richtig. Der Fuchs antwortet %1.</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Gelöst!</translation>
    </message>
    <message>
        <source>The solution: %1.</source>
        <translation>Die Lösung: %1.</translation>
    </message>
    <message>
        <source>The fox steps back</source>
        <translation>Der Fuchs weicht zurück</translation>
    </message>
    <message>
        <source>A waiting move</source>
        <translation>Ein Wartezug</translation>
    </message>
    <message>
        <source>A long forced line</source>
        <translation>Eine lange erzwungene Folge</translation>
    </message>
    <message>
        <source>The fox breaks through</source>
        <translation>Der Fuchs bricht durch</translation>
    </message>
    <message>
        <source>The hounds close the net</source>
        <translation>Die Hunde ziehen das Netz zu</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Wertung %1</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Wertung %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n puzzle(s)</source>
        <translation>
            <numerusform>Serie: %n Aufgabe</numerusform>
            <numerusform>Serie: %n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Position %1 of %n from your game.</source>
        <translation>
            <numerusform>Stellung %1 von %n aus deiner Partie.</numerusform>
            <numerusform>Stellung %1 von %n aus deiner Partie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnvale::TPuzzleTrainer</name>
    <message>
        <source>%1, %2</source>
        <comment>a list</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TRatingPlot</name>
    <message>
        <source>Rating over time</source>
        <translation>Wertung im Verlauf</translation>
    </message>
    <message>
        <source>No puzzles rated yet</source>
        <translation>Noch keine Aufgabe gewertet</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 auf %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TRecordTexts</name>
    <message>
        <source>a piece stands off the board</source>
        <translation>eine Figur steht außerhalb des Bretts</translation>
    </message>
    <message>
        <source>a piece stands on a light square</source>
        <translation>eine Figur steht auf einem hellen Feld</translation>
    </message>
    <message>
        <source>two pieces stand on one square</source>
        <translation>zwei Figuren stehen auf einem Feld</translation>
    </message>
    <message>
        <source>the game is already won there</source>
        <translation>dort ist die Partie schon gewonnen</translation>
    </message>
    <message>
        <source>the side to move cannot move</source>
        <translation>die Seite am Zug kann nicht ziehen</translation>
    </message>
    <message>
        <source>there is no position</source>
        <translation>es gibt keine Stellung</translation>
    </message>
    <message>
        <source>the board does not have eight rows</source>
        <translation>das Brett hat nicht acht Reihen</translation>
    </message>
    <message>
        <source>a row does not have eight squares</source>
        <translation>eine Reihe hat nicht acht Felder</translation>
    </message>
    <message>
        <source>a piece other than the fox (F) or a hound (h)</source>
        <translation>eine andere Figur als der Fuchs (F) oder ein Hund (h)</translation>
    </message>
    <message>
        <source>there is not exactly one fox</source>
        <translation>es gibt nicht genau einen Fuchs</translation>
    </message>
    <message>
        <source>there are not exactly four hounds</source>
        <translation>es gibt nicht genau vier Hunde</translation>
    </message>
    <message>
        <source>the side to move is neither w (fox) nor b (hounds)</source>
        <translation>die Seite am Zug ist weder w (Fuchs) noch b (Hunde)</translation>
    </message>
    <message>
        <source>a field after the board is wrong</source>
        <translation>ein Feld nach dem Brett ist falsch</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>a tag is not closed</source>
        <translation>ein Tag ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>a comment is never closed</source>
        <translation>ein Kommentar wird nie geschlossen</translation>
    </message>
    <message>
        <source>the game is not fox and hounds</source>
        <translation>die Partie ist nicht Fuchs und Hunde</translation>
    </message>
    <message>
        <source>it is not a move</source>
        <translation>es ist kein Zug</translation>
    </message>
    <message>
        <source>the move is not legal there</source>
        <translation>der Zug ist dort nicht erlaubt</translation>
    </message>
    <message>
        <source>more than one hound can make that move</source>
        <translation>mehr als ein Hund kann diesen Zug machen</translation>
    </message>
    <message>
        <source>Line %1, &quot;%2&quot;: %3</source>
        <translation>Zeile %1, „%2“: %3</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewPlot</name>
    <message>
        <source>Outlook plot</source>
        <translation>Aussichtskurve</translation>
    </message>
    <message>
        <source>The outlook for the fox after each move. Left and Right pick a move, Enter sets the board there.</source>
        <translation>Die Aussichten des Fuchses nach jedem Zug. Die Pfeiltasten nach links und rechts wählen einen Zug, die Eingabetaste stellt das Brett dorthin.</translation>
    </message>
    <message>
        <source>Fox wins</source>
        <translation>Fuchs gewinnt</translation>
    </message>
    <message>
        <source>Hounds win</source>
        <translation>Hunde gewinnen</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyse läuft…</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewTexts</name>
    <message numerus="yes">
        <source>%1: %2 best, %3 slower, %n mistake(s)</source>
        <translation>
            <numerusform>%1 – beste Züge: %2, langsamere: %3, Fehler: %n</numerusform>
            <numerusform>%1 – beste Züge: %2, langsamere: %3, Fehler: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Hunde</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bester</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>After the end</source>
        <translation>Nach Spielende</translation>
    </message>
    <message>
        <source>Not analysed</source>
        <translation>Nicht analysiert</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Best moves</source>
        <translation>Beste Züge</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>No mistakes</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>First mistake: Move %1, %2: %3 → %4</source>
        <translation>Erster Fehler: Zug %1, %2: %3 → %4</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Move %1, %2: %3</source>
        <translation>Zug %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewWindow</name>
    <message>
        <source>Game review</source>
        <translation>Partieauswertung</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyse läuft…</translation>
    </message>
    <message>
        <source>Review summary</source>
        <translation>Zusammenfassung der Auswertung</translation>
    </message>
    <message>
        <source>Reviewed moves</source>
        <translation>Bewertete Züge</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the review</source>
        <translation>Auswertung kopieren</translation>
    </message>
    <message>
        <source>Puts the review on the clipboard as text (Ctrl+C)</source>
        <translation>Legt die Auswertung als Text in die Zwischenablage (Strg+C)</translation>
    </message>
    <message>
        <source>%1.
%2</source>
        <translation>%1.
%2</translation>
    </message>
    <message>
        <source>&amp;Practise these positions</source>
        <translation>Diese Stellungen &amp;üben</translation>
    </message>
    <message>
        <source>Each position before a move that gave a win away, as a puzzle</source>
        <translation>Jede Stellung vor einem Zug, der einen Sieg verschenkt hat, als Aufgabe</translation>
    </message>
</context>
<context>
    <name>tarnvale::TSetUpBoard</name>
    <message>
        <source>Set-up board</source>
        <translation>Aufstellbrett</translation>
    </message>
    <message>
        <source>no fox</source>
        <translation>kein Fuchs</translation>
    </message>
    <message>
        <source>fox on %1</source>
        <translation>Fuchs auf %1</translation>
    </message>
    <message>
        <source>%1; hounds on: %2; cursor on %3</source>
        <translation>%1; Hunde auf: %2; Cursor auf %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keinem Feld</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>light square</source>
        <translation>helles Feld</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>hound</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>fox on a light square</source>
        <translation>Fuchs auf einem hellen Feld</translation>
    </message>
    <message>
        <source>hound on a light square</source>
        <translation>Hund auf einem hellen Feld</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TStatusLabels</name>
    <message>
        <source>Fox moves</source>
        <translation>Fuchs zieht</translation>
    </message>
    <message>
        <source>Hound moves</source>
        <translation>Hunde ziehen</translation>
    </message>
    <message numerus="yes">
        <source>Fox won %n game(s)</source>
        <translation>
            <numerusform>Fuchs: %n Sieg</numerusform>
            <numerusform>Fuchs: %n Siege</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hound won %n game(s)</source>
        <translation>
            <numerusform>Hunde: %n Sieg</numerusform>
            <numerusform>Hunde: %n Siege</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnvale::TTrainerWindow</name>
    <message>
        <source>Puzzles</source>
        <translation>Taktikaufgaben</translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Aufgabenbrett</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Nochmal</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Preparing the puzzles...</source>
        <translation>Aufgaben werden vorbereitet…</translation>
    </message>
    <message>
        <source>Puzzles: %1</source>
        <translation>Taktikaufgaben: %1</translation>
    </message>
</context>
</TS>
