<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>tarnvale::TAccessibleNames</name>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Liste des coups</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>the fox opens</source>
        <translation>le renard commence</translation>
    </message>
    <message>
        <source>the hounds open</source>
        <translation>les chiens commencent</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, non coché</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1, sous-menu</translation>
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
        <translation>&amp;Ordinateur</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>Afficher l’&amp;analyse</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Computer plays</source>
        <translation>&amp;L’ordinateur joue</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Personne</translation>
    </message>
    <message>
        <source>&amp;Fox</source>
        <translation>Le &amp;renard</translation>
    </message>
    <message>
        <source>&amp;Hounds</source>
        <translation>Les &amp;chiens</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>&amp;Force</translation>
    </message>
    <message>
        <source>&amp;Perfect</source>
        <translation>&amp;Parfait</translation>
    </message>
    <message>
        <source>&amp;Good</source>
        <translation>&amp;Bon</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>Computer &amp;moves now</source>
        <translation>L’ordinateur joue &amp;maintenant</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>&amp;Review game</source>
        <translation>&amp;Bilan de la partie</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#x202f;: %1</translation>
    </message>
    <message>
        <source>No move to hint</source>
        <translation>Aucun coup à indiquer</translation>
    </message>
    <message>
        <source>&amp;Tell the analysis</source>
        <translation>&amp;Dire l’analyse</translation>
    </message>
    <message>
        <source>no move of this piece keeps the win</source>
        <translation>aucun coup de cette pièce ne garde la victoire</translation>
    </message>
    <message>
        <source>the win is kept on %1</source>
        <translation>la victoire est gardée en %1</translation>
    </message>
    <message>
        <source>&amp;Puzzles</source>
        <translation>&amp;Problèmes</translation>
    </message>
</context>
<context>
    <name>tarnvale::TAnnouncer</name>
    <message>
        <source>Took back %1</source>
        <translation>Repris&#x202f;: %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n move(s)</source>
        <translation>
            <numerusform>%n coup chargé</numerusform>
            <numerusform>%n coups chargés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, the last %2</source>
        <translation>%1, le dernier étant %2</translation>
    </message>
    <message>
        <source>New game: fox on %1, hounds on %2</source>
        <translation>Nouvelle partie&#x202f;: renard en %1, chiens en %2</translation>
    </message>
    <message>
        <source>Fox wins.</source>
        <translation>Le renard gagne.</translation>
    </message>
    <message>
        <source>Hounds win.</source>
        <translation>Les chiens gagnent.</translation>
    </message>
    <message>
        <source>Fox to move.</source>
        <translation>Au renard de jouer.</translation>
    </message>
    <message>
        <source>Hounds to move.</source>
        <translation>Aux chiens de jouer.</translation>
    </message>
    <message>
        <source>Board at the start</source>
        <translation>Position de départ</translation>
    </message>
    <message>
        <source>Board after move %1, %2</source>
        <translation>Position après le coup %1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No move yet</source>
        <translation>Aucun coup pour l’instant</translation>
    </message>
    <message>
        <source>Last move %1</source>
        <translation>Dernier coup&#x202f;: %1</translation>
    </message>
    <message>
        <source>Rewind stopped</source>
        <translation>Retour arrêté</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBlockedNotice</name>
    <message>
        <source>The hounds cannot move. Take a move back or start a new game.</source>
        <translation>Les chiens ne peuvent pas bouger. Reprenez un coup ou commencez une nouvelle partie.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoard</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoardAccessible</name>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rangée %1</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoardView</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>light square</source>
        <translation>case claire</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>renard</translation>
    </message>
    <message>
        <source>hound</source>
        <translation>chien</translation>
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
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation>&amp;Reprendre le coup</translation>
    </message>
    <message>
        <source>Play o&amp;n</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Show the &amp;best move</source>
        <translation>Montrer le &amp;meilleur coup</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoachTexts</name>
    <message numerus="yes">
        <source>This gives away your win: before it, the fox won in %n move(s).</source>
        <translation>
            <numerusform>Ce coup vous fait perdre la victoire&#x202f;: avant lui, le renard gagnait en %n coup.</numerusform>
            <numerusform>Ce coup vous fait perdre la victoire&#x202f;: avant lui, le renard gagnait en %n coups.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This gives away your win: before it, the hounds won in %n move(s).</source>
        <translation>
            <numerusform>Ce coup vous fait perdre la victoire&#x202f;: avant lui, les chiens gagnaient en %n coup.</numerusform>
            <numerusform>Ce coup vous fait perdre la victoire&#x202f;: avant lui, les chiens gagnaient en %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now neither side can force a win.</source>
        <translation>Désormais, aucun camp ne peut forcer la victoire.</translation>
    </message>
    <message numerus="yes">
        <source>Now the hounds win in %n move(s).</source>
        <translation>
            <numerusform>Désormais, les chiens gagnent en %n coup.</numerusform>
            <numerusform>Désormais, les chiens gagnent en %n coups.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Now the fox wins in %n move(s).</source>
        <translation>
            <numerusform>Désormais, le renard gagne en %n coup.</numerusform>
            <numerusform>Désormais, le renard gagne en %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The best move was %1.</source>
        <translation>Le meilleur coup était %1.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCodeDialog</name>
    <message>
        <source>Joining a network game</source>
        <translation>Rejoindre une partie en réseau</translation>
    </message>
    <message numerus="yes">
        <source>The code was not right. Tries left: %n</source>
        <translation>
            <numerusform>Le code n’était pas le bon. Il reste %n essai.</numerusform>
            <numerusform>Le code n’était pas le bon. Il reste %n essais.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the host&apos;s code again:</source>
        <translation>Saisissez à nouveau le code de l’hôte&#x202f;:</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoreTexts</name>
    <message>
        <source>Fox on %1</source>
        <translation>Renard en %1</translation>
    </message>
    <message>
        <source>Hound on %1</source>
        <translation>Chien en %1</translation>
    </message>
    <message>
        <source>We have a winner!!!<byte value="xd"/>Congratulations to Fox</source>
        <translation>Nous avons un gagnant&#x202f;!!!<byte value="xd"/>Félicitations au renard</translation>
    </message>
    <message>
        <source>We have a winner!!!<byte value="xd"/>Congratulations to Hounds</source>
        <translation>Nous avons un gagnant&#x202f;!!!<byte value="xd"/>Félicitations aux chiens</translation>
    </message>
    <message>
        <source>No analysis</source>
        <translation>Pas d’analyse</translation>
    </message>
    <message>
        <source>Fox has won</source>
        <translation>Le renard a gagné</translation>
    </message>
    <message>
        <source>Hounds have won</source>
        <translation>Les chiens ont gagné</translation>
    </message>
    <message>
        <source>Fox cannot move: nobody wins</source>
        <translation>Renard bloqué&#x202f;: pas de vainqueur</translation>
    </message>
    <message>
        <source>Hounds cannot move: nobody wins</source>
        <translation>Chiens bloqués&#x202f;: pas de vainqueur</translation>
    </message>
    <message>
        <source>it is not a move such as b1-a2</source>
        <translation>ce n’est pas un coup comme b1-a2</translation>
    </message>
    <message>
        <source>no piece stands on its first square</source>
        <translation>aucune pièce n’est sur sa première case</translation>
    </message>
    <message>
        <source>its target square is not empty</source>
        <translation>sa case d’arrivée n’est pas libre</translation>
    </message>
    <message>
        <source>No forced result</source>
        <translation>Pas de résultat forcé</translation>
    </message>
    <message numerus="yes">
        <source>Fox wins in %n move(s)</source>
        <translation>
            <numerusform>Le renard gagne en %n coup</numerusform>
            <numerusform>Le renard gagne en %n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hounds win in %n move(s)</source>
        <translation>
            <numerusform>Les chiens gagnent en %n coup</numerusform>
            <numerusform>Les chiens gagnent en %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Best play: %1</source>
        <translation>Sans erreur&#x202f;: %1</translation>
    </message>
    <message>
        <source>No analysis</source>
        <comment>inside a sentence</comment>
        <translation>pas d’analyse</translation>
    </message>
    <message>
        <source>Fox has won</source>
        <comment>inside a sentence</comment>
        <translation>le renard a gagné</translation>
    </message>
    <message>
        <source>Hounds have won</source>
        <comment>inside a sentence</comment>
        <translation>les chiens ont gagné</translation>
    </message>
    <message>
        <source>Fox cannot move: nobody wins</source>
        <comment>inside a sentence</comment>
        <translation>renard bloqué, pas de vainqueur</translation>
    </message>
    <message>
        <source>Hounds cannot move: nobody wins</source>
        <comment>inside a sentence</comment>
        <translation>chiens bloqués, pas de vainqueur</translation>
    </message>
    <message>
        <source>No forced result</source>
        <comment>inside a sentence</comment>
        <translation>pas de résultat forcé</translation>
    </message>
    <message numerus="yes">
        <source>Fox wins in %n move(s)</source>
        <comment>inside a sentence</comment>
        <translation>
            <numerusform>le renard gagne en %n coup</numerusform>
            <numerusform>le renard gagne en %n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hounds win in %n move(s)</source>
        <comment>inside a sentence</comment>
        <translation>
            <numerusform>les chiens gagnent en %n coup</numerusform>
            <numerusform>les chiens gagnent en %n coups</numerusform>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Skip the rest</source>
        <translation>&amp;Ignorer la suite</translation>
    </message>
</context>
<context>
    <name>tarnvale::TFileService</name>
    <message>
        <source>Text files (*,txt) (*.txt)</source>
        <translation>Fichiers texte (*,txt) (*.txt)</translation>
    </message>
    <message>
        <source>All files (*,*) (*)</source>
        <translation>Tous les fichiers (*,*) (*)</translation>
    </message>
    <message>
        <source>Select a saved board to reload </source>
        <translation>Choisir une partie enregistrée à recharger</translation>
    </message>
    <message>
        <source>Save board moves as text file</source>
        <translation>Enregistrer les coups dans un fichier texte</translation>
    </message>
    <message>
        <source>No moves to save</source>
        <translation>Aucun coup à enregistrer</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>Impossible d’enregistrer dans %1&#x202f;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossible d’écrire le fichier %1</translation>
    </message>
    <message>
        <source>The file %1 is not a regular file and cannot be a saved move list. The game was left as it was.</source>
        <translation>Le fichier %1 n’est pas un fichier ordinaire et ne peut pas être une liste de coups enregistrée. La partie n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>The file %1 is larger than 1 MiB and cannot be a saved move list. The game was left as it was.</source>
        <translation>Le fichier %1 dépasse 1 Mio et ne peut pas être une liste de coups enregistrée. La partie n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>Loading the moves...</source>
        <translation>Chargement des coups…</translation>
    </message>
    <message>
        <source>The file %1 stops being a move list at line %2, &quot;%3&quot;: %4. The moves before that line were replayed.</source>
        <translation>Le fichier %1 cesse d’être une liste de coups à la ligne %2, «&#x202f;%3&#x202f;»&#x202f;: %4. Les coups avant cette ligne ont été rejoués.</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>This game began in a set-up position, which a plain move list cannot hold. Export it as a PGN game instead?</source>
        <translation>Cette partie a commencé dans une position mise en place, qu’une simple liste de coups ne peut pas conserver. Voulez-vous plutôt l’exporter en partie PGN&#x202f;?</translation>
    </message>
</context>
<context>
    <name>tarnvale::TForm1</name>
    <message>
        <source>Tarnvale %1, the game of the fox and the hounds: visit our home page</source>
        <translation>Tarnvale %1, le jeu du renard et des chiens&#x202f;: visitez notre page d’accueil</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Initial Fox column</source>
        <translation>Colonne renard</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Show board labels</source>
        <translation>Noms des cases</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load saved board</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>First Move</source>
        <translation>Premier coup</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Renard</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Chiens</translation>
    </message>
    <message>
        <source>Fox wins</source>
        <translation>Le renard gagne</translation>
    </message>
    <message>
        <source>Hound Wins</source>
        <translation>Les chiens gagnent</translation>
    </message>
    <message>
        <source>Moves listed below. Click an entry to restore board to before that move</source>
        <translation>Les coups sont listés plus bas. Cliquez sur un coup pour revenir juste avant</translation>
    </message>
</context>
<context>
    <name>tarnvale::TGameRecords</name>
    <message>
        <source>fox</source>
        <translation>renard</translation>
    </message>
    <message>
        <source>hounds</source>
        <translation>chiens</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2 (line %3, %n moves)</source>
        <translation>
            <numerusform>%1. %2 (ligne %3, %n coup)</numerusform>
            <numerusform>%1. %2 (ligne %3, %n coups)</numerusform>
        </translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>, stops early</source>
        <translation>, s’arrête avant la fin</translation>
    </message>
    <message>
        <source>Start: %1, %2 to move</source>
        <translation>Départ&#x202f;: %1, au trait&#x202f;: %2</translation>
    </message>
    <message>
        <source>Moves read: %1</source>
        <translation>Coups lus&#x202f;: %1</translation>
    </message>
    <message>
        <source>Playing this game takes the moves before that line.</source>
        <translation>Jouer cette partie reprend les coups qui précèdent cette ligne.</translation>
    </message>
    <message>
        <source>Portable game notation (*.pgn)</source>
        <translation>Notation portable de parties (*.pgn)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export game (PGN)</source>
        <translation>Exporter la partie (PGN)</translation>
    </message>
    <message>
        <source>Import game (PGN)</source>
        <translation>Importer une partie (PGN)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>The whole game as an animated GIF (*.gif)</source>
        <translation>Toute la partie en GIF animé (*.gif)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exporter une image</translation>
    </message>
    <message>
        <source>The clipboard holds no position Tarnvale can play (character %1: %2). The game was left as it was.</source>
        <translation>Le presse-papiers ne contient aucune position que Tarnvale puisse jouer (caractère %1&#x202f;: %2). La partie est restée telle quelle.</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>Impossible d’enregistrer dans %1&#x202f;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossible d’écrire le fichier %1</translation>
    </message>
    <message numerus="yes">
        <source>The game was written up to the move that decided it; the %n moves after it are not in the file.</source>
        <translation>
            <numerusform>La partie a été écrite jusqu’au coup qui l’a décidée&#x202f;; le %n coup suivant n’est pas dans le fichier.</numerusform>
            <numerusform>La partie a été écrite jusqu’au coup qui l’a décidée&#x202f;; les %n coups suivants ne sont pas dans le fichier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>The file %1 is larger than 16 MiB. The game was left as it was.</source>
        <translation>Le fichier %1 dépasse 16 Mio. La partie est restée telle quelle.</translation>
    </message>
    <message>
        <source>The file %1 holds no game. The game was left as it was.</source>
        <translation>Le fichier %1 ne contient aucune partie. La partie est restée telle quelle.</translation>
    </message>
    <message>
        <source>(the file holds more games; the first %1 are listed)</source>
        <translation>(le fichier contient d’autres parties&#x202f;; les %1 premières sont listées)</translation>
    </message>
</context>
<context>
    <name>tarnvale::THelpText</name>
    <message>
        <source>Tarnvale: the fox and the hounds</source>
        <translation>Tarnvale&#x202f;: le renard et les chiens</translation>
    </message>
    <message>
        <source>This board lets you explore strategies
for one of the oldest pursuit games.
Play both sides yourself, or play a
friend who shares your mouse.</source>
        <translation>Ce plateau vous fait explorer les
stratégies de l’un des plus anciens jeux
de poursuite. Jouez vous-même les deux
camps, ou contre un ami qui partage
votre souris.</translation>
    </message>
    <message>
        <source>The fox seems to have a big advantage.
If you find a winning strategy for the
hounds, please let us know how it goes!</source>
        <translation>Le renard semble très avantagé. Si vous
trouvez une stratégie gagnante pour les
chiens, dites-nous comment elle marche&#x202f;!</translation>
    </message>
    <message>
        <source>Pieces are played by drag and drop.</source>
        <translation>Les pièces se jouent par glisser-déposer.</translation>
    </message>
    <message>
        <source>To undo a move, press the U key or the
Undo button. To redo a move you took
back, press the R key or the Redo button.</source>
        <translation>Pour reprendre un coup, appuyez sur la
touche U ou sur le bouton «&#x202f;Reprendre&#x202f;».
Pour rejouer un coup repris, appuyez sur
la touche R ou sur le bouton «&#x202f;Rétablir&#x202f;».</translation>
    </message>
    <message>
        <source>Boards can be saved with the Save button
and later restored with the Load button.</source>
        <translation>Le bouton «&#x202f;Enregistrer&#x202f;» sauve la partie&#x202f;;
le bouton «&#x202f;Charger&#x202f;» la restaure plus tard.</translation>
    </message>
    <message>
        <source>The rules, as found in traditional
board game collections
----------------------------------------</source>
        <translation>Les règles, telles que les donnent
les recueils de jeux traditionnels
----------------------------------------</translation>
    </message>
    <message>
        <source>The game is played on an 8 x 8
checkerboard. Only the dark squares
are used.</source>
        <translation>On joue sur un damier de 8 x 8 cases.
Seules les cases sombres servent.</translation>
    </message>
    <message>
        <source>The four hounds start on the dark
squares of one edge of the board. The
fox starts on any dark square of the
opposite edge.</source>
        <translation>Les quatre chiens partent des cases
sombres d’un bord du plateau. Le renard
part de n’importe quelle case sombre du
bord opposé.</translation>
    </message>
    <message>
        <source>The fox tries to reach one of the
hounds&apos; starting squares; the hounds
try to stop it.</source>
        <translation>Le renard cherche à atteindre l’une des
cases de départ des chiens&#x202f;; les chiens
essaient de l’en empêcher.</translation>
    </message>
    <message>
        <source>Hounds move one square diagonally
forward. The fox moves one square
diagonally, forward or backward.</source>
        <translation>Les chiens avancent d’une case en
diagonale. Le renard se déplace d’une
case en diagonale, en avant ou en arrière.</translation>
    </message>
    <message>
        <source>There is no jumping, no promotion and
no removal of pieces.</source>
        <translation>Il n’y a ni saut, ni promotion, ni prise
de pièces.</translation>
    </message>
    <message>
        <source>The fox moves first. On their turn the
hounds move one hound.</source>
        <translation>Le renard joue en premier. À leur tour,
les chiens déplacent un chien.</translation>
    </message>
    <message>
        <source>The fox loses when hounds occupy every
square it could move to.</source>
        <translation>Le renard perd quand des chiens occupent
toutes les cases où il pourrait aller.</translation>
    </message>
</context>
<context>
    <name>tarnvale::THistoryNavigator</name>
    <message>
        <source>No move to take back</source>
        <translation>Aucun coup à reprendre</translation>
    </message>
    <message>
        <source>No move to make again</source>
        <translation>Aucun coup à rétablir</translation>
    </message>
</context>
<context>
    <name>tarnvale::THostDialog</name>
    <message>
        <source>Host a network game</source>
        <translation>Héberger une partie en réseau</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Renard</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Chiens</translation>
    </message>
    <message>
        <source>You play:</source>
        <translation>Vous jouez&#x202f;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#x202f;:</translation>
    </message>
    <message>
        <source>The fox&apos;s column and the first move are this window&apos;s options.</source>
        <translation>La colonne du renard et le premier coup sont les options de cette fenêtre.</translation>
    </message>
    <message>
        <source>The port must be a number from %1 to %2.</source>
        <translation>Le port doit être un nombre de %1 à %2.</translation>
    </message>
    <message>
        <source>&amp;Open my router for this game</source>
        <translation>&amp;Ouvrir mon routeur pour cette partie</translation>
    </message>
    <message>
        <source>Asks the home router (NAT-PMP or UPnP) to let the other player in from the internet on this port while the game is hosted.</source>
        <translation>Demande au routeur de la maison (NAT-PMP ou UPnP) de laisser entrer l’autre joueur depuis Internet sur ce port tant que la partie est hébergée.</translation>
    </message>
</context>
<context>
    <name>tarnvale::THowToPlayText</name>
    <message>
        <source>How to play Tarnvale</source>
        <translation>Comment jouer à Tarnvale</translation>
    </message>
    <message>
        <source>THE RULES</source>
        <translation>LES RÈGLES</translation>
    </message>
    <message>
        <source>The game is played on an 8 x 8 checkerboard. Only the dark squares are used.</source>
        <translation>On joue sur un damier de 8 x 8 cases. Seules les cases sombres servent.</translation>
    </message>
    <message>
        <source>The four hounds start on the dark squares of one edge of the board. The fox starts on any dark square of the opposite edge: choose its column under Initial Fox column.</source>
        <translation>Les quatre chiens partent des cases sombres d’un bord du plateau. Le renard part de n’importe quelle case sombre du bord opposé&#x202f;: choisissez sa colonne sous «&#x202f;Colonne renard&#x202f;».</translation>
    </message>
    <message>
        <source>The fox tries to reach one of the hounds&apos; starting squares; the hounds try to stop it. The fox wins as soon as no hound stands on a row above it.</source>
        <translation>Le renard cherche à atteindre l’une des cases de départ des chiens&#x202f;; les chiens essaient de l’en empêcher. Le renard gagne dès qu’aucun chien ne se trouve sur une rangée au-dessus de lui.</translation>
    </message>
    <message>
        <source>Hounds move one square diagonally forward. The fox moves one square diagonally, forward or backward. There is no jumping, no promotion and no removal of pieces.</source>
        <translation>Les chiens avancent d’une case en diagonale. Le renard se déplace d’une case en diagonale, en avant ou en arrière. Il n’y a ni saut, ni promotion, ni prise de pièces.</translation>
    </message>
    <message>
        <source>The fox moves first unless First Move says Hounds; then the sides take turns. On their turn the hounds move one hound.</source>
        <translation>Le renard joue en premier, sauf si «&#x202f;Premier coup&#x202f;» indique «&#x202f;Chiens&#x202f;»&#x202f;; ensuite les camps jouent à tour de rôle. À leur tour, les chiens déplacent un seul chien.</translation>
    </message>
    <message>
        <source>The fox loses when hounds occupy every square it could move to.</source>
        <translation>Le renard perd quand des chiens occupent toutes les cases où il pourrait aller.</translation>
    </message>
    <message>
        <source>A won position is announced and counted in the tallies at the bottom left. Nothing is locked: you can play on or take moves back. If the hounds are left without a move while nobody has won, the game says so: take a move back or start a new game.</source>
        <translation>Une position gagnée est annoncée et comptée dans les scores en bas à gauche. Rien n’est bloqué&#x202f;: vous pouvez continuer ou reprendre des coups. Si les chiens n’ont plus de coup alors que personne n’a gagné, le jeu vous le dit&#x202f;: reprenez un coup ou commencez une nouvelle partie.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE MOUSE</source>
        <translation>JOUER À LA SOURIS</translation>
    </message>
    <message>
        <source>Drag a piece of the side to move onto a square. The board takes it only on a legal square; the pointer shows whether it would. Escape, or leaving the window, cancels a drag.</source>
        <translation>Faites glisser une pièce du camp au trait sur une case. Le plateau ne l’accepte que sur une case permise&#x202f;; le pointeur montre s’il l’accepterait. Échap, ou la sortie de la fenêtre, annule le glissement.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE KEYS</source>
        <translation>JOUER AU CLAVIER</translation>
    </message>
    <message>
        <source>Switch on View &gt; Keyboard play. On the board the arrow keys move the blue cursor, Space picks up the piece under it and Space again puts it down on the cursor&apos;s square; Escape puts it back. A refused key flashes the cursor red.</source>
        <translation>Activez «&#x202f;Affichage &gt; Jouer au clavier&#x202f;». Sur le plateau, les flèches déplacent le curseur bleu, Espace prend la pièce qui s’y trouve et Espace à nouveau la pose sur la case du curseur&#x202f;; Échap la remet en place. Une touche refusée fait clignoter le curseur en rouge.</translation>
    </message>
    <message>
        <source>THE MOVE LIST</source>
        <translation>LA LISTE DES COUPS</translation>
    </message>
    <message>
        <source>Undo (the U key or Ctrl+Z) takes the newest move back; Redo (the R key or Ctrl+Shift+Z) makes it again. Save current board writes the list to a text file; Load saved board replays one onto a new game.</source>
        <translation>«&#x202f;Reprendre&#x202f;» (la touche U ou Ctrl+Z) retire le dernier coup&#x202f;; «&#x202f;Rétablir&#x202f;» (la touche R ou Ctrl+Maj+Z) le rejoue. «&#x202f;Enregistrer&#x202f;» écrit la liste dans un fichier texte&#x202f;; «&#x202f;Charger&#x202f;» en rejoue une sur une nouvelle partie.</translation>
    </message>
    <message>
        <source>THE PLAY MENU</source>
        <translation>LE MENU ORDINATEUR</translation>
    </message>
    <message>
        <source>The game is solved: the program knows the result of every position with best play.</source>
        <translation>Le jeu est résolu&#x202f;: le programme connaît le résultat de chaque position quand les deux camps jouent au mieux.</translation>
    </message>
    <message>
        <source>Show analysis writes that result beside the turn label and, while you drag a piece, tints its targets green (a win for you), yellow (no forced result) or red (a loss).</source>
        <translation>«&#x202f;Afficher l’analyse&#x202f;» écrit ce résultat à côté de l’indication du trait et, pendant que vous faites glisser une pièce, colore ses cases d’arrivée en vert (une victoire pour vous), en jaune (pas de résultat forcé) ou en rouge (une défaite).</translation>
    </message>
    <message>
        <source>Hint (Ctrl+H) frames the squares of the best move.</source>
        <translation>«&#x202f;Indice&#x202f;» (Ctrl+H) encadre les cases du meilleur coup.</translation>
    </message>
    <message>
        <source>Computer plays lets the computer take the fox or the hounds, at the strength chosen under Strength: Perfect (wins fastest, loses slowest), Good (a perfect move four times in five) or Beginner (any legal move). Undo takes back its reply with your move; after an undo, redo or rewind it waits until you move or choose Computer moves now.</source>
        <translation>«&#x202f;L’ordinateur joue&#x202f;» confie le renard ou les chiens à l’ordinateur, à la force choisie sous «&#x202f;Force&#x202f;»&#x202f;: «&#x202f;Parfait&#x202f;» (gagne au plus vite, perd au plus tard), «&#x202f;Bon&#x202f;» (un coup parfait quatre fois sur cinq) ou «&#x202f;Débutant&#x202f;» (n’importe quel coup permis). «&#x202f;Reprendre&#x202f;» retire sa réponse avec votre coup&#x202f;; après une reprise, un rétablissement ou un rembobinage, il attend que vous jouiez ou que vous choisissiez «&#x202f;L’ordinateur joue maintenant&#x202f;».</translation>
    </message>
    <message>
        <source>Review game (Ctrl+Shift+R) judges every move of the game by best play and lets you go to any of them.</source>
        <translation>«&#x202f;Bilan de la partie&#x202f;» (Ctrl+Maj+R) juge chaque coup de la partie au regard du meilleur jeu et vous permet de revenir à n’importe lequel.</translation>
    </message>
    <message>
        <source>View &gt; Mark last move tints the squares of the newest move.</source>
        <translation>«&#x202f;Affichage &gt; Marquer le dernier coup&#x202f;» colore les cases du dernier coup joué.</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>RACCOURCIS</translation>
    </message>
    <message>
        <source>Ctrl+N  new game (the Reset button)</source>
        <translation>Ctrl+N  nouvelle partie (le bouton «&#x202f;Nouveau&#x202f;»)</translation>
    </message>
    <message>
        <source>Ctrl+O  load a saved move list</source>
        <translation>Ctrl+O  charger une liste de coups enregistrée</translation>
    </message>
    <message>
        <source>Ctrl+S  save the move list</source>
        <translation>Ctrl+S  enregistrer la liste des coups</translation>
    </message>
    <message>
        <source>Ctrl+Z, U  undo</source>
        <translation>Ctrl+Z, U  reprendre un coup</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, R  redo</source>
        <translation>Ctrl+Maj+Z, R  rétablir un coup</translation>
    </message>
    <message>
        <source>Ctrl+H  hint</source>
        <translation>Ctrl+H  indice</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R  review the game</source>
        <translation>Ctrl+Maj+R  bilan de la partie</translation>
    </message>
    <message>
        <source>Escape  cancel a drag, put a lifted piece back, stop a rewind</source>
        <translation>Échap  annuler un glissement, reposer une pièce prise, arrêter un rembobinage</translation>
    </message>
    <message>
        <source>Ctrl+Q  quit</source>
        <translation>Ctrl+Q  quitter</translation>
    </message>
    <message>
        <source>PLAYING WITH A SCREEN READER</source>
        <translation>JOUER AVEC UN LECTEUR D’ÉCRAN</translation>
    </message>
    <message>
        <source>Every move is written into the list on the right, for example b1-a2. Click a line, or press Ctrl+Enter on it, to rewind the game, one move every half second, to just before that move; click another line to change where it stops, and press Escape or make a move to stop it where it is.</source>
        <translation>Chaque coup est écrit dans la liste de droite, par exemple b1-a2. Cliquez sur une ligne, ou appuyez sur Ctrl+Entrée dessus, pour rembobiner la partie, un coup toutes les demi-secondes, jusque juste avant ce coup&#x202f;; cliquez sur une autre ligne pour changer le point d’arrêt, et appuyez sur Échap ou jouez un coup pour l’arrêter là où elle en est.</translation>
    </message>
    <message>
        <source>Ctrl+Enter  in the move list: rewind to before that line</source>
        <translation>Ctrl+Entrée  dans la liste des coups&#x202f;: rembobiner jusqu’avant cette ligne</translation>
    </message>
    <message>
        <source>The board is a table of 64 squares, each read with what stands on it, for example &quot;e8, fox&quot;, &quot;c2, hound&quot; or &quot;d5, empty&quot;; light squares, where no piece can go, are read as light squares. With Keyboard play on, the reader follows the cursor square by square. Space on a piece says where it can move; every move, whoever made it, is read with the side to move next, and so are a take-back, a new game, a win and the reason a key was refused. A load is read once, at its end. In the move list, Ctrl+Enter on a line rewinds as a click does. Play &gt; Hint reads the best move. In the game review, the summary is read with the table of moves, and a row chosen there is read as where the board now stands.</source>
        <translation>Le plateau est un tableau de 64 cases, chacune lue avec ce qu’elle porte, par exemple «&#x202f;e8, renard&#x202f;», «&#x202f;c2, chien&#x202f;» ou «&#x202f;d5, vide&#x202f;»&#x202f;; les cases claires, où aucune pièce ne peut aller, sont lues comme cases claires. Avec «&#x202f;Jouer au clavier&#x202f;», le lecteur suit le curseur case par case. Espace sur une pièce dit où elle peut aller&#x202f;; chaque coup, quel que soit son auteur, est lu avec le camp qui joue ensuite, de même qu’une reprise, une nouvelle partie, une victoire et la raison pour laquelle une touche a été refusée. Un chargement est lu une seule fois, quand il est terminé. Dans la liste des coups, Ctrl+Entrée sur une ligne rembobine comme un clic. «&#x202f;Ordinateur &gt; Indice&#x202f;» lit le meilleur coup. Dans le bilan de la partie, le résumé est lu avec le tableau des coups, et une ligne choisie est lue comme la position où se trouve désormais le plateau.</translation>
    </message>
    <message>
        <source>PLAYING OVER THE NETWORK</source>
        <translation>JOUER EN RÉSEAU</translation>
    </message>
    <message>
        <source>Two windows, on two computers, can play one game. Game &gt; Host a network game picks your side and a TCP port (47624 unless changed) and shows the addresses, the port and a six-digit code; the other player types them into Game &gt; Join a network game, which also lists the games hosted on the local network.</source>
        <translation>Deux fenêtres, sur deux ordinateurs, peuvent jouer une même partie. «&#x202f;Partie &gt; Héberger une partie en réseau&#x202f;» choisit votre camp et un port TCP (47624 sauf changement) et affiche les adresses, le port et un code à six chiffres&#x202f;; l’autre joueur les saisit dans «&#x202f;Partie &gt; Rejoindre une partie en réseau&#x202f;», qui liste aussi les parties hébergées sur le réseau local.</translation>
    </message>
    <message>
        <source>Each window moves only its own side. An undo, a redo, a jump in the move list, a new game or a load is proposed to the other player, who accepts or declines it; until then you can withdraw it. A dropped line does not end the game: the guest connects again by itself. Game &gt; Leave the network game ends it.</source>
        <translation>Chaque fenêtre ne joue que son propre camp. Reprendre ou rétablir un coup, sauter dans la liste des coups, commencer une nouvelle partie ou en charger une, tout cela est proposé à l’autre joueur, qui accepte ou refuse&#x202f;; d’ici là, vous pouvez retirer votre proposition. Une connexion coupée ne met pas fin à la partie&#x202f;: l’invité se reconnecte tout seul. «&#x202f;Partie &gt; Quitter la partie en réseau&#x202f;» y met fin.</translation>
    </message>
    <message>
        <source>Moves travel unencrypted: the code only keeps strangers from joining. The host&apos;s firewall must let in its TCP port, and the list of games needs UDP port 47625.</source>
        <translation>Les coups circulent en clair&#x202f;: le code empêche seulement des inconnus de rejoindre la partie. Le pare-feu de l’hôte doit laisser entrer son port TCP, et la liste des parties a besoin du port UDP 47625.</translation>
    </message>
    <message>
        <source>Ctrl+I  tell a screen reader whose turn it is, the tallies and the last move</source>
        <translation>Ctrl+I  faire dire au lecteur d’écran à qui c’est de jouer, les scores et le dernier coup</translation>
    </message>
    <message>
        <source>F10  open the menu bar</source>
        <translation>F10  ouvrir la barre de menus</translation>
    </message>
    <message>
        <source>Ctrl+I (Help &gt; Where am I) reads whose turn it is, the tallies and the last move, wherever the focus is.</source>
        <translation>Ctrl+I («&#x202f;Aide &gt; Où suis-je&#x202f;») lit à qui c’est le tour, les scores et le dernier coup, où que soit le focus.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y, R  redo</source>
        <translation>Ctrl+Maj+Z, Ctrl+Y, R  rétablir un coup</translation>
    </message>
    <message>
        <source>Game &gt; Set up a position puts the pieces anywhere for a new game, and shows who wins from there with best play. Edit &gt; Copy position (FEN) and Paste position (FEN), and Game &gt; Export game (PGN) and Import game (PGN), exchange positions and games with other programs; a game begun in a set-up position is saved this way only. Game &gt; Export picture writes the board as PNG or SVG, or the whole game as an animated GIF.</source>
        <translation>Partie &gt; Mettre en place une position place les pièces où vous voulez pour une nouvelle partie et montre qui gagne de là avec le meilleur jeu. Édition &gt; Copier la position (FEN) et Coller la position (FEN), ainsi que Partie &gt; Exporter la partie (PGN) et Importer une partie (PGN), échangent positions et parties avec d’autres programmes&#x202f;; une partie commencée dans une position mise en place ne s’enregistre que de cette façon. Partie &gt; Exporter le plateau en image écrit le plateau en PNG ou en SVG, ou toute la partie en GIF animé.</translation>
    </message>
    <message>
        <source>View &gt; Coach (off at start) warns in a bar below the board when your move gives a won position away, with Take back, Play on and Show the best move. It never coaches a network game.</source>
        <translation>Affichage &gt; Entraîneur (désactivé au départ) vous avertit dans une barre sous le plateau quand votre coup laisse échapper une position gagnée, avec Reprendre le coup, Continuer et Montrer le meilleur coup. Il ne commente jamais une partie en réseau.</translation>
    </message>
    <message>
        <source>On the board, P reads where the pieces are. With Keyboard play on, Shift and Left or Right read the cursor&apos;s rank, Shift and Up or Down its file. Ctrl+Shift+A (Play &gt; Tell the analysis) reads who wins from here with best play, and while the analysis is shown it is read after every move.</source>
        <translation>Sur le plateau, P lit où sont les pièces. Avec Jouer au clavier activé, Maj avec Gauche ou Droite lit la rangée du curseur, Maj avec Haut ou Bas sa colonne. Ctrl+Maj+A («&#x202f;Ordinateur &gt; Dire l’analyse&#x202f;») lit qui gagne à partir d’ici avec le meilleur jeu, et tant que l’analyse est affichée, elle est lue après chaque coup.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A  tell a screen reader who wins with best play</source>
        <translation>Ctrl+Maj+A  faire dire au lecteur d’écran qui gagne avec le meilleur jeu</translation>
    </message>
    <message>
        <source>P  on the board: tell a screen reader where the pieces are</source>
        <translation>P  sur le plateau&#x202f;: faire dire au lecteur d’écran où sont les pièces</translation>
    </message>
    <message>
        <source>Shift+arrow  with Keyboard play: read the cursor&apos;s rank or file</source>
        <translation>Maj+flèche  avec Jouer au clavier&#x202f;: lire la rangée ou la colonne du curseur</translation>
    </message>
</context>
<context>
    <name>tarnvale::TImportDialog</name>
    <message>
        <source>Import game (PGN)</source>
        <translation>Importer une partie (PGN)</translation>
    </message>
    <message>
        <source>&amp;Games in the file:</source>
        <translation>&amp;Parties du fichier&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;What was read:</source>
        <translation>&amp;Ce qui a été lu&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Play this game</source>
        <translation>&amp;Jouer cette partie</translation>
    </message>
</context>
<context>
    <name>tarnvale::TInfoDialogs</name>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>About Tarnvale</source>
        <translation>À propos de Tarnvale</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tarnvale %1&lt;/h3&gt;&lt;p&gt;The fox and the hounds, for two players at one mouse.&lt;/p&gt;&lt;p&gt;Released under the %2 licence.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tarnvale %1&lt;/h3&gt;&lt;p&gt;Le renard et les chiens, pour deux joueurs à une souris.&lt;/p&gt;&lt;p&gt;Publié sous la licence %2.&lt;/p&gt;&lt;p&gt;Page d’accueil&#x202f;: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;It comes with Qt and other free software, each under its own licence: see the &lt;a href=&quot;%1&quot;&gt;licenses&lt;/a&gt; folder beside the program.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il est fourni avec Qt et d’autres logiciels libres, chacun sous sa propre licence&#x202f;: voir le dossier &lt;a href=&quot;%1&quot;&gt;licenses&lt;/a&gt; à côté du programme.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tarnvale::TJoinDialog</name>
    <message>
        <source>Join a network game</source>
        <translation>Rejoindre une partie en réseau</translation>
    </message>
    <message>
        <source>Host&apos;s address:</source>
        <translation>Adresse de l’hôte&#x202f;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#x202f;:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code&#x202f;:</translation>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Parties sur ce réseau&#x202f;:</translation>
    </message>
    <message>
        <source>%1 (%2, port %3): the host plays the fox</source>
        <translation>%1 (%2, port %3)&#x202f;: l’hôte joue le renard</translation>
    </message>
    <message>
        <source>%1 (%2, port %3): the host plays the hounds</source>
        <translation>%1 (%2, port %3)&#x202f;: l’hôte joue les chiens</translation>
    </message>
    <message>
        <source>The port must be a number from %1 to %2.</source>
        <translation>Le port doit être un nombre de %1 à %2.</translation>
    </message>
    <message>
        <source>The address must be a computer&apos;s name or an IP address, such as 10.77.0.1 or fd77::1, and may end in a colon and a port, as in 10.77.0.1:47624 or [fd77::1]:47624.</source>
        <translation>L’adresse doit être le nom d’un ordinateur ou une adresse IP, comme 10.77.0.1 ou fd77::1, et peut se terminer par un deux-points suivi d’un port, comme 10.77.0.1:47624 ou [fd77::1]:47624.</translation>
    </message>
    <message>
        <source>That is not a whole invitation: one reads like tarnvale://203.0.113.7:47624/123456. Ask the host to copy it again.</source>
        <translation>Ce n’est pas une invitation complète&#x202f;: une invitation ressemble à tarnvale://203.0.113.7:47624/123456. Demandez à l’hôte de la copier à nouveau.</translation>
    </message>
    <message>
        <source>Name or address, or paste an invitation</source>
        <translation>Nom ou adresse, ou collez une invitation</translation>
    </message>
</context>
<context>
    <name>tarnvale::TKeyboardPlay</name>
    <message>
        <source>No fox or hound of the side to move here</source>
        <translation>Aucune pièce du camp au trait ici</translation>
    </message>
    <message>
        <source>Not a legal move</source>
        <translation>Coup non permis</translation>
    </message>
    <message>
        <source>Cursor on %1</source>
        <translation>Curseur en %1</translation>
    </message>
    <message>
        <source>%1 picked up; %2</source>
        <translation>Pièce prise&#x202f;: %1&#x202f;; %2</translation>
    </message>
    <message>
        <source>no legal move</source>
        <translation>aucun coup permis</translation>
    </message>
    <message>
        <source>can move to %1</source>
        <translation>peut aller en %1</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Pièce reposée</translation>
    </message>
    <message>
        <source>The other player moves that piece</source>
        <translation>C’est l’autre joueur qui déplace cette pièce</translation>
    </message>
    <message>
        <source>Fox on %1. Hounds on %2.</source>
        <translation>Renard en %1. Chiens en %2.</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 vide</translation>
    </message>
    <message>
        <source>fox on %1</source>
        <translation>renard en %1</translation>
    </message>
    <message>
        <source>hound on %1</source>
        <translation>chien en %1</translation>
    </message>
    <message>
        <source>File %1: %2.</source>
        <translation>Colonne %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Rank %1: %2.</source>
        <translation>Rangée %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#x202f;; %2</translation>
    </message>
    <message>
        <source>Keyboard play is off: View, Keyboard play switches it on. P tells where the pieces are.</source>
        <translation>Le jeu au clavier est désactivé&#x202f;: Affichage, Jouer au clavier l’active. P dit où sont les pièces.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TMainMenu</name>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ré&amp;tablir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Show board &amp;labels</source>
        <translation>Afficher les &amp;noms des cases</translation>
    </message>
    <message>
        <source>&amp;Mark last move</source>
        <translation>&amp;Marquer le dernier coup</translation>
    </message>
    <message>
        <source>&amp;Keyboard play</source>
        <translation>Jouer au &amp;clavier</translation>
    </message>
    <message>
        <source>On the board: arrow keys move the cursor, Space picks up and puts down, Escape lets go</source>
        <translation>Sur le plateau&#x202f;: les flèches déplacent le curseur, Espace prend et pose, Échap lâche</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About Tarnvale</source>
        <translation>À &amp;propos de Tarnvale</translation>
    </message>
    <message>
        <source>Play with the keys: on the board the arrow keys move the cursor, Space picks up a piece and puts it down, Escape puts it back</source>
        <translation>Jouer au clavier&#x202f;: sur le plateau, les flèches déplacent le curseur, Espace prend une pièce et la pose, Échap la remet en place</translation>
    </message>
    <message>
        <source>&amp;Where am I</source>
        <translation>&amp;Où suis-je</translation>
    </message>
    <message>
        <source>Set &amp;up a position...</source>
        <translation>&amp;Mettre en place une position...</translation>
    </message>
    <message>
        <source>&amp;Import game (PGN)...</source>
        <translation>&amp;Importer une partie (PGN)...</translation>
    </message>
    <message>
        <source>E&amp;xport game (PGN)...</source>
        <translation>E&amp;xporter la partie (PGN)...</translation>
    </message>
    <message>
        <source>Export &amp;picture...</source>
        <translation>Exporter le &amp;plateau en image...</translation>
    </message>
    <message>
        <source>&amp;Copy position (FEN)</source>
        <translation>&amp;Copier la position (FEN)</translation>
    </message>
    <message>
        <source>&amp;Paste position (FEN)</source>
        <translation>C&amp;oller la position (FEN)</translation>
    </message>
    <message>
        <source>Copy &amp;board as picture</source>
        <translation>Copier le plateau en &amp;image</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Entraîneur</translation>
    </message>
    <message>
        <source>Warns below the board when a move gives a won position away</source>
        <translation>Avertit sous le plateau quand un coup laisse échapper une position gagnée</translation>
    </message>
</context>
<context>
    <name>tarnvale::TNetworkPlay</name>
    <message>
        <source>&amp;Host a network game...</source>
        <translation>&amp;Héberger une partie en réseau...</translation>
    </message>
    <message>
        <source>&amp;Join a network game...</source>
        <translation>&amp;Rejoindre une partie en réseau...</translation>
    </message>
    <message>
        <source>L&amp;eave the network game</source>
        <translation>Q&amp;uitter la partie en réseau</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: %2</source>
        <translation>Impossible d’héberger une partie sur le port %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Hosting a network game</source>
        <translation>Partie en réseau hébergée</translation>
    </message>
    <message>
        <source>Waiting for the other player to join.

Addresses: %1
Port: %2
Code: %3</source>
        <translation>En attente de l’arrivée de l’autre joueur.

Adresses&#x202f;: %1
Port&#x202f;: %2
Code&#x202f;: %3</translation>
    </message>
    <message>
        <source>Joining a network game</source>
        <translation>Rejoindre une partie en réseau</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2...</source>
        <translation>Connexion à %1, port %2…</translation>
    </message>
    <message>
        <source>The other player declined your proposal.</source>
        <translation>L’autre joueur a refusé votre proposition.</translation>
    </message>
    <message>
        <source>Waiting for the other player to join...</source>
        <translation>En attente de l’arrivée de l’autre joueur…</translation>
    </message>
    <message>
        <source>Network game: you play the fox.</source>
        <translation>Partie en réseau&#x202f;: vous jouez le renard.</translation>
    </message>
    <message>
        <source>Network game: you play the hounds.</source>
        <translation>Partie en réseau&#x202f;: vous jouez les chiens.</translation>
    </message>
    <message>
        <source>The network game has ended.</source>
        <translation>La partie en réseau est terminée.</translation>
    </message>
    <message>
        <source>The other program ended the connection: it found that this program broke the rules of the network game (%1).</source>
        <translation>L’autre programme a mis fin à la connexion&#x202f;: il a constaté que ce programme a enfreint les règles de la partie en réseau (%1).</translation>
    </message>
    <message>
        <source>The connection was ended: the other program sent something that breaks the rules of the network game (%1). Your game is as it was.</source>
        <translation>La connexion a été coupée&#x202f;: l’autre programme a envoyé un message contraire aux règles de la partie en réseau (%1). Votre partie est restée telle quelle.</translation>
    </message>
    <message>
        <source>The other player has left the network game.</source>
        <translation>L’autre joueur a quitté la partie en réseau.</translation>
    </message>
    <message>
        <source>That game has a guest already.</source>
        <translation>Cette partie a déjà un invité.</translation>
    </message>
    <message>
        <source>The other program plays another version of the network game.</source>
        <translation>L’autre programme utilise une autre version de la partie en réseau.</translation>
    </message>
    <message>
        <source>The other player could not be reached.</source>
        <translation>L’autre joueur est injoignable.</translation>
    </message>
    <message>
        <source>Waiting for the answer...</source>
        <translation>En attente de la réponse…</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Someone tried to join this game, which has its guest already.</source>
        <translation>Quelqu’un a tenté de rejoindre cette partie, qui a déjà son invité.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>À vous de jouer.</translation>
    </message>
    <message>
        <source>The other player&apos;s move.</source>
        <translation>À l’autre joueur de jouer.</translation>
    </message>
    <message>
        <source>You withdrew your proposal.</source>
        <translation>Vous avez retiré votre proposition.</translation>
    </message>
    <message>
        <source>Your proposal crossed the other player&apos;s, which stands: answer it first.</source>
        <translation>Votre proposition a croisé celle de l’autre joueur, qui prévaut&#x202f;: répondez-y d’abord.</translation>
    </message>
    <message>
        <source>Your proposal lapsed: the game moved on before the answer.</source>
        <translation>Votre proposition est caduque&#x202f;: la partie a continué avant la réponse.</translation>
    </message>
    <message>
        <source>The program at that address and port is not a Tarnvale network game.</source>
        <translation>Le programme à cette adresse et sur ce port n’est pas une partie en réseau de Tarnvale.</translation>
    </message>
    <message numerus="yes">
        <source>That game takes no one for %n minute(s): too many wrong codes were tried.</source>
        <translation>
            <numerusform>Cette partie n’accepte personne pendant %n minute&#x202f;: trop de codes erronés ont été essayés.</numerusform>
            <numerusform>Cette partie n’accepte personne pendant %n minutes&#x202f;: trop de codes erronés ont été essayés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The code was not right %n time(s); the connection was closed.</source>
        <translation>
            <numerusform>Le code n’était pas le bon %n fois&#x202f;; la connexion a été fermée.</numerusform>
            <numerusform>Le code n’était pas le bon %n fois&#x202f;; la connexion a été fermée.</numerusform>
        </translation>
    </message>
    <message>
        <source>The host no longer plays the game you were in: it was started anew, or another guest took your place. Join it again with its code.</source>
        <translation>L’hôte ne joue plus la partie où vous étiez&#x202f;: elle a été relancée, ou un autre invité a pris votre place. Rejoignez-la avec son code.</translation>
    </message>
    <message>
        <source>No computer of that name was found on the network.</source>
        <translation>Aucun ordinateur de ce nom n’a été trouvé sur le réseau.</translation>
    </message>
    <message>
        <source>No answer from that address: the computer may be off, the address or port may be wrong, or a firewall may be in the way.</source>
        <translation>Aucune réponse de cette adresse&#x202f;: l’ordinateur est peut-être éteint, l’adresse ou le port erronés, ou un pare-feu bloque la connexion.</translation>
    </message>
    <message numerus="yes">
        <source>The other player could not be reached for %n minute(s); the network game has ended. To play on, join it again with its code.</source>
        <translation>
            <numerusform>L’autre joueur est resté injoignable pendant %n minute&#x202f;; la partie en réseau est terminée. Pour continuer, rejoignez-la avec son code.</numerusform>
            <numerusform>L’autre joueur est resté injoignable pendant %n minutes&#x202f;; la partie en réseau est terminée. Pour continuer, rejoignez-la avec son code.</numerusform>
        </translation>
    </message>
    <message>
        <source>You proposed to take back %1.</source>
        <translation>Vous avez proposé de reprendre %1.</translation>
    </message>
    <message>
        <source>The other player proposes to take back %1.</source>
        <translation>L’autre joueur propose de reprendre %1.</translation>
    </message>
    <message>
        <source>You proposed to make %1 again.</source>
        <translation>Vous avez proposé de rétablir %1.</translation>
    </message>
    <message>
        <source>The other player proposes to make %1 again.</source>
        <translation>L’autre joueur propose de rétablir %1.</translation>
    </message>
    <message>
        <source>You proposed a new game with the fox on %1; the fox moves first.</source>
        <translation>Vous avez proposé une nouvelle partie avec le renard en %1&#x202f;; le renard commence.</translation>
    </message>
    <message>
        <source>The other player proposes a new game with the fox on %1; the fox moves first.</source>
        <translation>L’autre joueur propose une nouvelle partie avec le renard en %1&#x202f;; le renard commence.</translation>
    </message>
    <message>
        <source>You proposed a new game with the fox on %1; the hounds move first.</source>
        <translation>Vous avez proposé une nouvelle partie avec le renard en %1&#x202f;; les chiens commencent.</translation>
    </message>
    <message>
        <source>The other player proposes a new game with the fox on %1; the hounds move first.</source>
        <translation>L’autre joueur propose une nouvelle partie avec le renard en %1&#x202f;; les chiens commencent.</translation>
    </message>
    <message numerus="yes">
        <source>You proposed to load a saved game of %n move(s).</source>
        <translation>
            <numerusform>Vous avez proposé de charger une partie enregistrée de %n coup.</numerusform>
            <numerusform>Vous avez proposé de charger une partie enregistrée de %n coups.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other player proposes to load a saved game of %n move(s).</source>
        <translation>
            <numerusform>L’autre joueur propose de charger une partie enregistrée de %n coup.</numerusform>
            <numerusform>L’autre joueur propose de charger une partie enregistrée de %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>To come back after a restart, they join again with the code %1.</source>
        <translation>Après un redémarrage, il revient dans la partie avec le code %1.</translation>
    </message>
    <message>
        <source>The other player moves that piece.</source>
        <translation>C’est l’autre joueur qui déplace cette pièce.</translation>
    </message>
    <message>
        <source>The other player has not joined yet.</source>
        <translation>L’autre joueur n’a pas encore rejoint la partie.</translation>
    </message>
    <message>
        <source>The other player is away: the game waits for them to come back.</source>
        <translation>L’autre joueur est absent&#x202f;: la partie attend son retour.</translation>
    </message>
    <message>
        <source>Your proposal waits for its answer: withdraw it to move.</source>
        <translation>Votre proposition attend sa réponse&#x202f;: retirez-la pour jouer.</translation>
    </message>
    <message>
        <source>It is the other player&apos;s move.</source>
        <translation>C’est à l’autre joueur de jouer.</translation>
    </message>
    <message>
        <source>Your proposal waits for its answer: withdraw it first.</source>
        <translation>Votre proposition attend sa réponse&#x202f;: retirez-la d’abord.</translation>
    </message>
    <message>
        <source>Waiting for the other player to come back...</source>
        <translation>En attente du retour de l’autre joueur…</translation>
    </message>
    <message>
        <source>The other player is back.</source>
        <translation>L’autre joueur est de retour.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Vous avez quitté la partie en réseau.</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Copier l’invitation</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join [%1], port %2 (a firewall may still need the port open).</source>
        <translation>En IPv6, aucun routeur ne fait obstacle&#x202f;: l’autre joueur peut rejoindre [%1], port %2 (un pare-feu devra peut-être encore ouvrir le port).</translation>
    </message>
    <message>
        <source>Moves travel unencrypted: anyone on the way can read them.</source>
        <translation>Les coups circulent sans chiffrement&#x202f;: quiconque se trouve sur le trajet peut les lire.</translation>
    </message>
    <message>
        <source>Opening your router…</source>
        <translation>Ouverture de votre routeur…</translation>
    </message>
    <message>
        <source>To play across the internet, forward TCP port %1 to this computer in your router by hand, or play on one network.</source>
        <translation>Pour jouer par Internet, redirigez à la main le port TCP %1 vers cet ordinateur dans votre routeur, ou jouez sur un même réseau.</translation>
    </message>
    <message>
        <source>Your router is open for this game, on another port outside, as port %1 was taken there: from the internet the other player joins %2, port %3.</source>
        <translation>Votre routeur est ouvert pour cette partie, sur un autre port côté extérieur, car le port %1 y était pris&#x202f;: depuis Internet, l’autre joueur rejoint %2, port %3.</translation>
    </message>
    <message>
        <source>Your router is open for this game: from the internet the other player joins %1, port %2.</source>
        <translation>Votre routeur est ouvert pour cette partie&#x202f;: depuis Internet, l’autre joueur rejoint %1, port %2.</translation>
    </message>
    <message>
        <source>No router answered (neither NAT-PMP nor UPnP).</source>
        <translation>Aucun routeur n’a répondu (ni en NAT-PMP ni en UPnP).</translation>
    </message>
    <message>
        <source>This build cannot open a router.</source>
        <translation>Cette version ne sait pas ouvrir un routeur.</translation>
    </message>
    <message>
        <source>Your router&apos;s own outside address, %1, is shared with other customers of your provider (carrier-grade NAT): no port can be opened from here. Try IPv6 if you both have it, or let the other player host.</source>
        <translation>L’adresse extérieure de votre routeur, %1, est partagée avec d’autres clients de votre fournisseur (NAT de niveau opérateur)&#x202f;: aucun port ne peut être ouvert d’ici. Essayez IPv6 si vous l’avez tous les deux, ou laissez l’autre joueur héberger la partie.</translation>
    </message>
    <message>
        <source>Your router&apos;s own outside address, %1, is private: a second router stands between it and the internet, and no port can be opened from here. Open the port in that router too, try IPv6, or let the other player host.</source>
        <translation>L’adresse extérieure de votre routeur, %1, est privée&#x202f;: un second routeur se trouve entre lui et Internet, et aucun port ne peut être ouvert d’ici. Ouvrez aussi le port dans ce routeur, essayez IPv6, ou laissez l’autre joueur héberger la partie.</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it allows no mappings, or none for this computer (turn on UPnP or NAT-PMP in its settings).</source>
        <translation>Votre routeur a refusé d’ouvrir le port&#x202f;: il n’autorise aucune redirection, ou aucune pour cet ordinateur (activez UPnP ou NAT-PMP dans ses réglages).</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it has no public address of its own outside.</source>
        <translation>Votre routeur a refusé d’ouvrir le port&#x202f;: il n’a pas d’adresse publique à lui côté extérieur.</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it has no room for another mapping, or every port tried is taken.</source>
        <translation>Votre routeur a refusé d’ouvrir le port&#x202f;: il n’a plus de place pour une redirection, ou chaque port essayé est pris.</translation>
    </message>
    <message>
        <source>Your router refused to open the port; it said: %1.</source>
        <translation>Votre routeur a refusé d’ouvrir le port&#x202f;; il a répondu&#x202f;: %1.</translation>
    </message>
    <message>
        <source>This invitation to a network game cannot be used: it is broken or holds something else. Nothing was connected; ask the host to send it again.</source>
        <translation>Cette invitation à une partie en réseau est inutilisable&#x202f;: elle est abîmée ou contient autre chose. Aucune connexion n’a été faite&#x202f;; demandez à l’hôte de vous la renvoyer.</translation>
    </message>
    <message>
        <source>This window is in a network game already: leave it to take the invitation.</source>
        <translation>Cette fenêtre est déjà dans une partie en réseau&#x202f;: quittez-la pour accepter l’invitation.</translation>
    </message>
    <message>
        <source>Too many wrong codes were tried from many addresses: no one may join for up to an hour.</source>
        <translation>Trop de codes erronés ont été essayés depuis de nombreuses adresses&#x202f;: personne ne peut rejoindre la partie pendant une heure au plus.</translation>
    </message>
    <message>
        <source>Too many wrong codes came from one address: it may not join for a minute; others still may.</source>
        <translation>Trop de codes erronés sont venus d’une même adresse&#x202f;: elle ne peut pas rejoindre la partie pendant une minute&#x202f;; les autres le peuvent encore.</translation>
    </message>
    <message>
        <source>No game is hosted at that address and port: the connection was refused. The port may not be open in the host&apos;s router, or the host has stopped.</source>
        <translation>Aucune partie n’est hébergée à cette adresse et sur ce port&#x202f;: la connexion a été refusée. Le port n’est peut-être pas ouvert dans le routeur de l’hôte, ou l’hôte a arrêté.</translation>
    </message>
    <message>
        <source>You proposed a new game from a set-up position, the fox on %1 and the hounds on %2; the fox moves first.</source>
        <translation>Vous avez proposé une nouvelle partie depuis une position mise en place, le renard en %1 et les chiens en %2&#x202f;; le renard commence.</translation>
    </message>
    <message>
        <source>The other player proposes a new game from a set-up position, the fox on %1 and the hounds on %2; the fox moves first.</source>
        <translation>L’autre joueur propose une nouvelle partie depuis une position mise en place, le renard en %1 et les chiens en %2&#x202f;; le renard commence.</translation>
    </message>
    <message>
        <source>You proposed a new game from a set-up position, the fox on %1 and the hounds on %2; the hounds move first.</source>
        <translation>Vous avez proposé une nouvelle partie depuis une position mise en place, le renard en %1 et les chiens en %2&#x202f;; les chiens commencent.</translation>
    </message>
    <message>
        <source>The other player proposes a new game from a set-up position, the fox on %1 and the hounds on %2; the hounds move first.</source>
        <translation>L’autre joueur propose une nouvelle partie depuis une position mise en place, le renard en %1 et les chiens en %2&#x202f;; les chiens commencent.</translation>
    </message>
    <message numerus="yes">
        <source>You proposed to play an imported game of %n move(s) from a set-up position, the fox on %1 and the hounds on %2.</source>
        <translation>
            <numerusform>Vous avez proposé de jouer une partie importée de %n coup depuis une position mise en place, le renard en %1 et les chiens en %2.</numerusform>
            <numerusform>Vous avez proposé de jouer une partie importée de %n coups depuis une position mise en place, le renard en %1 et les chiens en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other player proposes to play an imported game of %n move(s) from a set-up position, the fox on %1 and the hounds on %2.</source>
        <translation>
            <numerusform>L’autre joueur propose de jouer une partie importée de %n coup depuis une position mise en place, le renard en %1 et les chiens en %2.</numerusform>
            <numerusform>L’autre joueur propose de jouer une partie importée de %n coups depuis une position mise en place, le renard en %1 et les chiens en %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join %1, port %2. Asking your router&apos;s firewall to let them in…</source>
        <translation>En IPv6, aucun routeur ne fait obstacle&#x202f;: l’autre joueur peut rejoindre %1, port %2. Demande au pare-feu de votre routeur de le laisser entrer…</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way, and your router&apos;s firewall has opened a pinhole for this game: the other player may join %1, port %2.</source>
        <translation>En IPv6, aucun routeur ne fait obstacle, et le pare-feu de votre routeur a ouvert un passage pour cette partie&#x202f;: l’autre joueur peut rejoindre %1, port %2.</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way, and your router&apos;s firewall is off: the other player may join %1, port %2.</source>
        <translation>En IPv6, aucun routeur ne fait obstacle, et le pare-feu de votre routeur est désactivé&#x202f;: l’autre joueur peut rejoindre %1, port %2.</translation>
    </message>
    <message>
        <source>Over IPv6 the other player may join %1, port %2, but your router&apos;s firewall allows no pinholes: open TCP port %2 to this computer in its settings by hand.</source>
        <translation>En IPv6, l’autre joueur peut rejoindre %1, port %2, mais le pare-feu de votre routeur n’autorise aucun passage&#x202f;: ouvrez à la main le port TCP %2 vers cet ordinateur dans ses réglages.</translation>
    </message>
    <message>
        <source>Over IPv6 the other player may join %1, port %2, but your router&apos;s firewall would not open it; it said: %3. A firewall may still need the port open.</source>
        <translation>En IPv6, l’autre joueur peut rejoindre %1, port %2, mais le pare-feu de votre routeur a refusé de l’ouvrir&#x202f;; il a répondu&#x202f;: %3. Un pare-feu devra peut-être encore ouvrir le port.</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join %1, port %2. Your router offers no IGDv2 firewall service, so a firewall may still need the port open.</source>
        <translation>En IPv6, aucun routeur ne fait obstacle&#x202f;: l’autre joueur peut rejoindre %1, port %2. Votre routeur n’offre pas de service de pare-feu IGDv2, un pare-feu devra donc peut-être encore ouvrir le port.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TPositionEditor</name>
    <message>
        <source>Set up a position</source>
        <translation>Mettre en place une position</translation>
    </message>
    <message>
        <source>Drag a piece to move it, off the board to take it away. Click an empty square for a hound, with Shift or the right button for the fox; on the keys: arrows, H, F and Delete.</source>
        <translation>Faites glisser une pièce pour la déplacer, hors du plateau pour la retirer. Un clic sur une case vide place un chien, avec Maj ou le bouton droit le renard&#x202f;; au clavier&#x202f;: flèches, H, F et Suppr.</translation>
    </message>
    <message>
        <source>Side to move</source>
        <translation>Camp au trait</translation>
    </message>
    <message>
        <source>&amp;Fox</source>
        <translation>&amp;Renard</translation>
    </message>
    <message>
        <source>&amp;Hounds</source>
        <translation>&amp;Chiens</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Start position</source>
        <translation>Position de &amp;départ</translation>
    </message>
    <message>
        <source>Cannot be played: a game needs one fox and four hounds.</source>
        <translation>Injouable&#x202f;: une partie demande un renard et quatre chiens.</translation>
    </message>
    <message>
        <source>Cannot be played: %1.</source>
        <translation>Injouable&#x202f;: %1.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TProposalBar</name>
    <message>
        <source>&amp;Accept</source>
        <translation>A&amp;ccepter</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Refuser</translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation>Reti&amp;rer</translation>
    </message>
    <message>
        <source>%1 to accept, %2 to decline.</source>
        <translation>%1 pour accepter, %2 pour refuser.</translation>
    </message>
    <message>
        <source>%1 to withdraw it.</source>
        <translation>%1 pour la retirer.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TPuzzleTexts</name>
    <message>
        <source>Fox to play and win</source>
        <translation>Le renard joue et gagne</translation>
    </message>
    <message>
        <source>Hounds to play and win</source>
        <translation>Les chiens jouent et gagnent</translation>
    </message>
    <message>
        <source>This lets the win go: neither side can force one now.</source>
        <translation>Ce coup laisse filer la victoire&#x202f;: plus aucun camp ne peut l’imposer.</translation>
    </message>
    <message numerus="yes">
        <source>This lets the hounds win in %n move(s).</source>
        <translation>
            <numerusform>Ce coup permet aux chiens de gagner en %n coup.</numerusform>
            <numerusform>Ce coup permet aux chiens de gagner en %n coups.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This lets the fox win in %n move(s).</source>
        <translation>
            <numerusform>Ce coup permet au renard de gagner en %n coup.</numerusform>
            <numerusform>Ce coup permet au renard de gagner en %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. The hounds answer %1.</source>
        <translation>Bien joué. Les chiens répondent %1.</translation>
    </message>
    <message>
        <source>Right. The fox answers %1.</source>
        <translation>Bien joué. Le renard répond %1.</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Résolu&#x202f;!</translation>
    </message>
    <message>
        <source>The solution: %1.</source>
        <translation>La solution&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The fox steps back</source>
        <translation>Le renard recule</translation>
    </message>
    <message>
        <source>A waiting move</source>
        <translation>Un coup d’attente</translation>
    </message>
    <message>
        <source>A long forced line</source>
        <translation>Une longue suite forcée</translation>
    </message>
    <message>
        <source>The fox breaks through</source>
        <translation>Le renard perce</translation>
    </message>
    <message>
        <source>The hounds close the net</source>
        <translation>Les chiens referment le filet</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Classement %1</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Classement %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n puzzle(s)</source>
        <translation>
            <numerusform>Série&#x202f;: %n problème</numerusform>
            <numerusform>Série&#x202f;: %n problèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Position %1 of %n from your game.</source>
        <translation>
            <numerusform>Position %1 sur %n de votre partie.</numerusform>
            <numerusform>Position %1 sur %n de votre partie.</numerusform>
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
        <translation>Évolution du classement</translation>
    </message>
    <message>
        <source>No puzzles rated yet</source>
        <translation>Aucun problème classé pour l’instant</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TRecordTexts</name>
    <message>
        <source>a piece stands off the board</source>
        <translation>une pièce est hors du plateau</translation>
    </message>
    <message>
        <source>a piece stands on a light square</source>
        <translation>une pièce est sur une case claire</translation>
    </message>
    <message>
        <source>two pieces stand on one square</source>
        <translation>deux pièces sont sur la même case</translation>
    </message>
    <message>
        <source>the game is already won there</source>
        <translation>la partie y est déjà gagnée</translation>
    </message>
    <message>
        <source>the side to move cannot move</source>
        <translation>le camp au trait ne peut pas jouer</translation>
    </message>
    <message>
        <source>there is no position</source>
        <translation>il n’y a pas de position</translation>
    </message>
    <message>
        <source>the board does not have eight rows</source>
        <translation>le plateau n’a pas huit rangées</translation>
    </message>
    <message>
        <source>a row does not have eight squares</source>
        <translation>une rangée n’a pas huit cases</translation>
    </message>
    <message>
        <source>a piece other than the fox (F) or a hound (h)</source>
        <translation>une pièce autre que le renard (F) ou un chien (h)</translation>
    </message>
    <message>
        <source>there is not exactly one fox</source>
        <translation>il n’y a pas exactement un renard</translation>
    </message>
    <message>
        <source>there are not exactly four hounds</source>
        <translation>il n’y a pas exactement quatre chiens</translation>
    </message>
    <message>
        <source>the side to move is neither w (fox) nor b (hounds)</source>
        <translation>le camp au trait n’est ni w (renard) ni b (chiens)</translation>
    </message>
    <message>
        <source>a field after the board is wrong</source>
        <translation>un champ après le plateau est incorrect</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>a tag is not closed</source>
        <translation>une balise n’est pas fermée</translation>
    </message>
    <message>
        <source>a comment is never closed</source>
        <translation>un commentaire n’est jamais fermé</translation>
    </message>
    <message>
        <source>the game is not fox and hounds</source>
        <translation>la partie n’est pas un renard et les chiens</translation>
    </message>
    <message>
        <source>it is not a move</source>
        <translation>ce n’est pas un coup</translation>
    </message>
    <message>
        <source>the move is not legal there</source>
        <translation>le coup n’y est pas permis</translation>
    </message>
    <message>
        <source>more than one hound can make that move</source>
        <translation>plus d’un chien peut jouer ce coup</translation>
    </message>
    <message>
        <source>Line %1, &quot;%2&quot;: %3</source>
        <translation>Ligne %1, «&#x202f;%2&#x202f;»&#x202f;: %3</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#x202f;: %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewPlot</name>
    <message>
        <source>Outlook plot</source>
        <translation>Courbe des perspectives</translation>
    </message>
    <message>
        <source>The outlook for the fox after each move. Left and Right pick a move, Enter sets the board there.</source>
        <translation>Les perspectives du renard après chaque coup. Gauche et Droite choisissent un coup, Entrée y place le plateau.</translation>
    </message>
    <message>
        <source>Fox wins</source>
        <translation>Le renard gagne</translation>
    </message>
    <message>
        <source>Hounds win</source>
        <translation>Les chiens gagnent</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyse en cours…</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewTexts</name>
    <message numerus="yes">
        <source>%1: %2 best, %3 slower, %n mistake(s)</source>
        <translation>
            <numerusform>%1 — meilleurs&#x202f;: %2, plus lents&#x202f;: %3, erreurs&#x202f;: %n</numerusform>
            <numerusform>%1 — meilleurs&#x202f;: %2, plus lents&#x202f;: %3, erreurs&#x202f;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Renard</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Chiens</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>After the end</source>
        <translation>Après la fin</translation>
    </message>
    <message>
        <source>Not analysed</source>
        <translation>Non analysé</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Camp</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Best moves</source>
        <translation>Meilleurs coups</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>No mistakes</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>First mistake: Move %1, %2: %3 → %4</source>
        <translation>Première erreur&#x202f;: coup %1, %2&#x202f;: %3 → %4</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Départ&#x202f;: %1</translation>
    </message>
    <message>
        <source>Move %1, %2: %3</source>
        <translation>Coup %1, %2&#x202f;: %3</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewWindow</name>
    <message>
        <source>Game review</source>
        <translation>Bilan de la partie</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>Review summary</source>
        <translation>Résumé du bilan</translation>
    </message>
    <message>
        <source>Reviewed moves</source>
        <translation>Coups jugés</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the review</source>
        <translation>Copier le bilan</translation>
    </message>
    <message>
        <source>Puts the review on the clipboard as text (Ctrl+C)</source>
        <translation>Copie le bilan dans le presse-papiers, en texte (Ctrl+C)</translation>
    </message>
    <message>
        <source>%1.
%2</source>
        <translation>%1.
%2</translation>
    </message>
    <message>
        <source>&amp;Practise these positions</source>
        <translation>&amp;S’entraîner sur ces positions</translation>
    </message>
    <message>
        <source>Each position before a move that gave a win away, as a puzzle</source>
        <translation>Chaque position précédant un coup qui a laissé filer une victoire, sous forme de problème</translation>
    </message>
</context>
<context>
    <name>tarnvale::TSetUpBoard</name>
    <message>
        <source>Set-up board</source>
        <translation>Plateau de mise en place</translation>
    </message>
    <message>
        <source>no fox</source>
        <translation>pas de renard</translation>
    </message>
    <message>
        <source>fox on %1</source>
        <translation>renard en %1</translation>
    </message>
    <message>
        <source>%1; hounds on: %2; cursor on %3</source>
        <translation>%1&#x202f;; chiens en&#x202f;: %2&#x202f;; curseur en %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune case</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>light square</source>
        <translation>case claire</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>renard</translation>
    </message>
    <message>
        <source>hound</source>
        <translation>chien</translation>
    </message>
    <message>
        <source>fox on a light square</source>
        <translation>renard sur une case claire</translation>
    </message>
    <message>
        <source>hound on a light square</source>
        <translation>chien sur une case claire</translation>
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
        <translation>Au renard</translation>
    </message>
    <message>
        <source>Hound moves</source>
        <translation>Aux chiens</translation>
    </message>
    <message numerus="yes">
        <source>Fox won %n game(s)</source>
        <translation>
            <numerusform>Renard&#x202f;: %n victoire</numerusform>
            <numerusform>Renard&#x202f;: %n victoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hound won %n game(s)</source>
        <translation>
            <numerusform>Chiens&#x202f;: %n victoire</numerusform>
            <numerusform>Chiens&#x202f;: %n victoires</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnvale::TTrainerWindow</name>
    <message>
        <source>Puzzles</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Plateau du problème</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>Voir la so&amp;lution</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Preparing the puzzles...</source>
        <translation>Préparation des problèmes…</translation>
    </message>
    <message>
        <source>Puzzles: %1</source>
        <translation>Problèmes&#x202f;: %1</translation>
    </message>
</context>
</TS>
