<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>tarnvale::TAccessibleNames</name>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista de jugadas</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>the fox opens</source>
        <translation>abre el zorro</translation>
    </message>
    <message>
        <source>the hounds open</source>
        <translation>abren los perros</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, no marcado</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1, submenú</translation>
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
        <translation>&amp;Ordenador</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>Mostrar &amp;análisis</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Computer plays</source>
        <translation>&amp;El ordenador juega</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nadie</translation>
    </message>
    <message>
        <source>&amp;Fox</source>
        <translation>El &amp;zorro</translation>
    </message>
    <message>
        <source>&amp;Hounds</source>
        <translation>Los &amp;perros</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Perfect</source>
        <translation>&amp;Perfecto</translation>
    </message>
    <message>
        <source>&amp;Good</source>
        <translation>&amp;Bueno</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>Pr&amp;incipiante</translation>
    </message>
    <message>
        <source>Computer &amp;moves now</source>
        <translation>El ordenador juega a&amp;hora</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>&amp;Review game</source>
        <translation>&amp;Revisar la partida</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>No move to hint</source>
        <translation>No hay jugada que sugerir</translation>
    </message>
    <message>
        <source>&amp;Tell the analysis</source>
        <translation>&amp;Leer el análisis</translation>
    </message>
    <message>
        <source>no move of this piece keeps the win</source>
        <translation>ninguna jugada de esta pieza mantiene la victoria</translation>
    </message>
    <message>
        <source>the win is kept on %1</source>
        <translation>la victoria se mantiene en %1</translation>
    </message>
    <message>
        <source>&amp;Puzzles</source>
        <translation>Pro&amp;blemas</translation>
    </message>
</context>
<context>
    <name>tarnvale::TAnnouncer</name>
    <message>
        <source>Took back %1</source>
        <translation>Vuelta atrás: %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n move(s)</source>
        <translation>
            <numerusform>Cargada %n jugada</numerusform>
            <numerusform>Cargadas %n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, the last %2</source>
        <translation>%1, la última %2</translation>
    </message>
    <message>
        <source>New game: fox on %1, hounds on %2</source>
        <translation>Partida nueva: zorro en %1, perros en %2</translation>
    </message>
    <message>
        <source>Fox wins.</source>
        <translation>Gana el zorro.</translation>
    </message>
    <message>
        <source>Hounds win.</source>
        <translation>Ganan los perros.</translation>
    </message>
    <message>
        <source>Fox to move.</source>
        <translation>Mueve el zorro.</translation>
    </message>
    <message>
        <source>Hounds to move.</source>
        <translation>Mueven los perros.</translation>
    </message>
    <message>
        <source>Board at the start</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Board after move %1, %2</source>
        <translation>Posición tras la jugada %1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No move yet</source>
        <translation>Aún no hay ninguna jugada</translation>
    </message>
    <message>
        <source>Last move %1</source>
        <translation>Última jugada: %1</translation>
    </message>
    <message>
        <source>Rewind stopped</source>
        <translation>Retroceso detenido</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBlockedNotice</name>
    <message>
        <source>The hounds cannot move. Take a move back or start a new game.</source>
        <translation>Los perros no pueden mover. Deshaz una jugada o empieza una partida nueva.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoard</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoardAccessible</name>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoardView</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>light square</source>
        <translation>casilla clara</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>zorro</translation>
    </message>
    <message>
        <source>hound</source>
        <translation>perro</translation>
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
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation>&amp;Deshacer la jugada</translation>
    </message>
    <message>
        <source>Play o&amp;n</source>
        <translation>&amp;Seguir jugando</translation>
    </message>
    <message>
        <source>Show the &amp;best move</source>
        <translation>Mostrar la &amp;mejor jugada</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoachTexts</name>
    <message numerus="yes">
        <source>This gives away your win: before it, the fox won in %n move(s).</source>
        <translation>
            <numerusform>Con esto regalas tu victoria: antes, el zorro ganaba en %n jugada.</numerusform>
            <numerusform>Con esto regalas tu victoria: antes, el zorro ganaba en %n jugadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This gives away your win: before it, the hounds won in %n move(s).</source>
        <translation>
            <numerusform>Con esto regalas tu victoria: antes, los perros ganaban en %n jugada.</numerusform>
            <numerusform>Con esto regalas tu victoria: antes, los perros ganaban en %n jugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now neither side can force a win.</source>
        <translation>Ahora ningún bando puede forzar la victoria.</translation>
    </message>
    <message numerus="yes">
        <source>Now the hounds win in %n move(s).</source>
        <translation>
            <numerusform>Ahora los perros ganan en %n jugada.</numerusform>
            <numerusform>Ahora los perros ganan en %n jugadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Now the fox wins in %n move(s).</source>
        <translation>
            <numerusform>Ahora el zorro gana en %n jugada.</numerusform>
            <numerusform>Ahora el zorro gana en %n jugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The best move was %1.</source>
        <translation>La mejor jugada era %1.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCodeDialog</name>
    <message>
        <source>Joining a network game</source>
        <translation>Unirse a una partida en red</translation>
    </message>
    <message numerus="yes">
        <source>The code was not right. Tries left: %n</source>
        <translation>
            <numerusform>El código no era correcto. Te queda %n intento.</numerusform>
            <numerusform>El código no era correcto. Te quedan %n intentos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the host&apos;s code again:</source>
        <translation>Vuelve a escribir el código del anfitrión:</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoreTexts</name>
    <message>
        <source>Fox on %1</source>
        <translation>Zorro en %1</translation>
    </message>
    <message>
        <source>Hound on %1</source>
        <translation>Perro en %1</translation>
    </message>
    <message>
        <source>We have a winner!!!<byte value="xd"/>Congratulations to Fox</source>
        <translation>¡¡¡Tenemos un ganador!!!<byte value="xd"/>Enhorabuena al zorro</translation>
    </message>
    <message>
        <source>We have a winner!!!<byte value="xd"/>Congratulations to Hounds</source>
        <translation>¡¡¡Tenemos un ganador!!!<byte value="xd"/>Enhorabuena a los perros</translation>
    </message>
    <message>
        <source>No analysis</source>
        <translation>Sin análisis</translation>
    </message>
    <message>
        <source>Fox has won</source>
        <translation>El zorro ha ganado</translation>
    </message>
    <message>
        <source>Hounds have won</source>
        <translation>Los perros han ganado</translation>
    </message>
    <message>
        <source>Fox cannot move: nobody wins</source>
        <translation>Zorro bloqueado: nadie gana</translation>
    </message>
    <message>
        <source>Hounds cannot move: nobody wins</source>
        <translation>Perros bloqueados: nadie gana</translation>
    </message>
    <message>
        <source>it is not a move such as b1-a2</source>
        <translation>no es una jugada como b1-a2</translation>
    </message>
    <message>
        <source>no piece stands on its first square</source>
        <translation>ninguna pieza está en su primera casilla</translation>
    </message>
    <message>
        <source>its target square is not empty</source>
        <translation>su casilla de destino no está libre</translation>
    </message>
    <message>
        <source>No forced result</source>
        <translation>Sin resultado forzado</translation>
    </message>
    <message numerus="yes">
        <source>Fox wins in %n move(s)</source>
        <translation>
            <numerusform>El zorro gana en %n jugada</numerusform>
            <numerusform>El zorro gana en %n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hounds win in %n move(s)</source>
        <translation>
            <numerusform>Los perros ganan en %n jugada</numerusform>
            <numerusform>Los perros ganan en %n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Best play: %1</source>
        <translation>Sin errores: %1</translation>
    </message>
    <message>
        <source>No analysis</source>
        <comment>inside a sentence</comment>
        <translation>sin análisis</translation>
    </message>
    <message>
        <source>Fox has won</source>
        <comment>inside a sentence</comment>
        <translation>el zorro ha ganado</translation>
    </message>
    <message>
        <source>Hounds have won</source>
        <comment>inside a sentence</comment>
        <translation>los perros han ganado</translation>
    </message>
    <message>
        <source>Fox cannot move: nobody wins</source>
        <comment>inside a sentence</comment>
        <translation>zorro bloqueado, nadie gana</translation>
    </message>
    <message>
        <source>Hounds cannot move: nobody wins</source>
        <comment>inside a sentence</comment>
        <translation>perros bloqueados, nadie gana</translation>
    </message>
    <message>
        <source>No forced result</source>
        <comment>inside a sentence</comment>
        <translation>sin resultado forzado</translation>
    </message>
    <message numerus="yes">
        <source>Fox wins in %n move(s)</source>
        <comment>inside a sentence</comment>
        <translation>
            <numerusform>el zorro gana en %n jugada</numerusform>
            <numerusform>el zorro gana en %n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hounds win in %n move(s)</source>
        <comment>inside a sentence</comment>
        <translation>
            <numerusform>los perros ganan en %n jugada</numerusform>
            <numerusform>los perros ganan en %n jugadas</numerusform>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Skip the rest</source>
        <translation>&amp;Saltar el resto</translation>
    </message>
</context>
<context>
    <name>tarnvale::TFileService</name>
    <message>
        <source>Text files (*,txt) (*.txt)</source>
        <translation>Archivos de texto (*,txt) (*.txt)</translation>
    </message>
    <message>
        <source>All files (*,*) (*)</source>
        <translation>Todos los archivos (*,*) (*)</translation>
    </message>
    <message>
        <source>Select a saved board to reload </source>
        <translation>Elige una partida guardada para cargarla</translation>
    </message>
    <message>
        <source>Save board moves as text file</source>
        <translation>Guardar las jugadas en un archivo de texto</translation>
    </message>
    <message>
        <source>No moves to save</source>
        <translation>No hay jugadas que guardar</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>No se puede guardar en %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>The file %1 is not a regular file and cannot be a saved move list. The game was left as it was.</source>
        <translation>El archivo %1 no es un archivo normal y no puede ser una lista de jugadas guardada. La partida se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>The file %1 is larger than 1 MiB and cannot be a saved move list. The game was left as it was.</source>
        <translation>El archivo %1 ocupa más de 1 MiB y no puede ser una lista de jugadas guardada. La partida se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>Loading the moves...</source>
        <translation>Cargando las jugadas…</translation>
    </message>
    <message>
        <source>The file %1 stops being a move list at line %2, &quot;%3&quot;: %4. The moves before that line were replayed.</source>
        <translation>El archivo %1 deja de ser una lista de jugadas en la línea %2, «%3»: %4. Las jugadas anteriores a esa línea se han reproducido.</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>El archivo %1 ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>This game began in a set-up position, which a plain move list cannot hold. Export it as a PGN game instead?</source>
        <translation>Esta partida empezó en una posición preparada, que una lista de jugadas simple no puede guardar. ¿Quieres exportarla como partida PGN?</translation>
    </message>
</context>
<context>
    <name>tarnvale::TForm1</name>
    <message>
        <source>Tarnvale %1, the game of the fox and the hounds: visit our home page</source>
        <translation>Tarnvale %1, el juego del zorro y los perros: visita nuestra página web</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Initial Fox column</source>
        <translation>Columna zorro</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Show board labels</source>
        <translation>Nombres de casillas</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>Guardar tablero</translation>
    </message>
    <message>
        <source>Load saved board</source>
        <translation>Cargar tablero</translation>
    </message>
    <message>
        <source>First Move</source>
        <translation>Primera jugada</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Zorro</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Perros</translation>
    </message>
    <message>
        <source>Fox wins</source>
        <translation>Gana el zorro</translation>
    </message>
    <message>
        <source>Hound Wins</source>
        <translation>Ganan los perros</translation>
    </message>
    <message>
        <source>Moves listed below. Click an entry to restore board to before that move</source>
        <translation>Jugadas abajo. Pulsa una para volver al tablero de antes de esa jugada</translation>
    </message>
</context>
<context>
    <name>tarnvale::TGameRecords</name>
    <message>
        <source>fox</source>
        <translation>zorro</translation>
    </message>
    <message>
        <source>hounds</source>
        <translation>perros</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2 (line %3, %n moves)</source>
        <translation>
            <numerusform>%1. %2 (línea %3, %n jugada)</numerusform>
            <numerusform>%1. %2 (línea %3, %n jugadas)</numerusform>
        </translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>, stops early</source>
        <translation>, se interrumpe antes</translation>
    </message>
    <message>
        <source>Start: %1, %2 to move</source>
        <translation>Inicio: %1, juegan: %2</translation>
    </message>
    <message>
        <source>Moves read: %1</source>
        <translation>Jugadas leídas: %1</translation>
    </message>
    <message>
        <source>Playing this game takes the moves before that line.</source>
        <translation>Al jugar esta partida se toman las jugadas anteriores a esa línea.</translation>
    </message>
    <message>
        <source>Portable game notation (*.pgn)</source>
        <translation>Notación portátil de partidas (*.pgn)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export game (PGN)</source>
        <translation>Exportar partida (PGN)</translation>
    </message>
    <message>
        <source>Import game (PGN)</source>
        <translation>Importar partida (PGN)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>The whole game as an animated GIF (*.gif)</source>
        <translation>Toda la partida como GIF animado (*.gif)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>The clipboard holds no position Tarnvale can play (character %1: %2). The game was left as it was.</source>
        <translation>El portapapeles no contiene ninguna posición que Tarnvale pueda jugar (carácter %1: %2). La partida se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>No se puede guardar en %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message numerus="yes">
        <source>The game was written up to the move that decided it; the %n moves after it are not in the file.</source>
        <translation>
            <numerusform>La partida se ha escrito hasta la jugada que la decidió; la %n jugada posterior no está en el archivo.</numerusform>
            <numerusform>La partida se ha escrito hasta la jugada que la decidió; las %n jugadas posteriores no están en el archivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>The file %1 is larger than 16 MiB. The game was left as it was.</source>
        <translation>El archivo %1 ocupa más de 16 MiB. La partida se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>The file %1 holds no game. The game was left as it was.</source>
        <translation>El archivo %1 no contiene ninguna partida. La partida se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>(the file holds more games; the first %1 are listed)</source>
        <translation>(el archivo contiene más partidas; se muestran las %1 primeras)</translation>
    </message>
</context>
<context>
    <name>tarnvale::THelpText</name>
    <message>
        <source>Tarnvale: the fox and the hounds</source>
        <translation>Tarnvale: el zorro y los perros</translation>
    </message>
    <message>
        <source>This board lets you explore strategies
for one of the oldest pursuit games.
Play both sides yourself, or play a
friend who shares your mouse.</source>
        <translation>Este tablero te deja explorar estrategias
de uno de los juegos de persecución más
antiguos. Juega tú los dos bandos, o con
un amigo que comparta tu ratón.</translation>
    </message>
    <message>
        <source>The fox seems to have a big advantage.
If you find a winning strategy for the
hounds, please let us know how it goes!</source>
        <translation>El zorro parece tener mucha ventaja.
Si encuentras una estrategia ganadora
para los perros, ¡cuéntanos qué tal va!</translation>
    </message>
    <message>
        <source>Pieces are played by drag and drop.</source>
        <translation>Las piezas se mueven arrastrándolas.</translation>
    </message>
    <message>
        <source>To undo a move, press the U key or the
Undo button. To redo a move you took
back, press the R key or the Redo button.</source>
        <translation>Para deshacer una jugada, pulsa la tecla
U o el botón «Deshacer». Para rehacer una
jugada deshecha, pulsa la tecla R o el
botón «Rehacer».</translation>
    </message>
    <message>
        <source>Boards can be saved with the Save button
and later restored with the Load button.</source>
        <translation>Con el botón «Guardar tablero» se guarda
un tablero, y con «Cargar tablero» se
recupera más tarde.</translation>
    </message>
    <message>
        <source>The rules, as found in traditional
board game collections
----------------------------------------</source>
        <translation>Las reglas, tal como aparecen en las
colecciones de juegos tradicionales
----------------------------------------</translation>
    </message>
    <message>
        <source>The game is played on an 8 x 8
checkerboard. Only the dark squares
are used.</source>
        <translation>Se juega en un tablero de damas de
8 x 8. Solo se usan las casillas oscuras.</translation>
    </message>
    <message>
        <source>The four hounds start on the dark
squares of one edge of the board. The
fox starts on any dark square of the
opposite edge.</source>
        <translation>Los cuatro perros empiezan en las
casillas oscuras de un borde del
tablero. El zorro empieza en cualquier
casilla oscura del borde opuesto.</translation>
    </message>
    <message>
        <source>The fox tries to reach one of the
hounds&apos; starting squares; the hounds
try to stop it.</source>
        <translation>El zorro intenta llegar a una de las
casillas de salida de los perros; los
perros intentan impedirlo.</translation>
    </message>
    <message>
        <source>Hounds move one square diagonally
forward. The fox moves one square
diagonally, forward or backward.</source>
        <translation>Los perros avanzan una casilla en
diagonal. El zorro se mueve una casilla
en diagonal, hacia delante o hacia atrás.</translation>
    </message>
    <message>
        <source>There is no jumping, no promotion and
no removal of pieces.</source>
        <translation>No se salta, no se corona y no se
comen piezas.</translation>
    </message>
    <message>
        <source>The fox moves first. On their turn the
hounds move one hound.</source>
        <translation>El zorro mueve primero. En su turno, los
perros mueven un perro.</translation>
    </message>
    <message>
        <source>The fox loses when hounds occupy every
square it could move to.</source>
        <translation>El zorro pierde cuando los perros ocupan
todas las casillas a las que podría ir.</translation>
    </message>
</context>
<context>
    <name>tarnvale::THistoryNavigator</name>
    <message>
        <source>No move to take back</source>
        <translation>No hay jugada que deshacer</translation>
    </message>
    <message>
        <source>No move to make again</source>
        <translation>No hay jugada que rehacer</translation>
    </message>
</context>
<context>
    <name>tarnvale::THostDialog</name>
    <message>
        <source>Host a network game</source>
        <translation>Organizar una partida en red</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Zorro</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Perros</translation>
    </message>
    <message>
        <source>You play:</source>
        <translation>Juegas con:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>The fox&apos;s column and the first move are this window&apos;s options.</source>
        <translation>La columna del zorro y la primera jugada son las opciones de esta ventana.</translation>
    </message>
    <message>
        <source>The port must be a number from %1 to %2.</source>
        <translation>El puerto debe ser un número de %1 a %2.</translation>
    </message>
    <message>
        <source>&amp;Open my router for this game</source>
        <translation>&amp;Abrir mi router para esta partida</translation>
    </message>
    <message>
        <source>Asks the home router (NAT-PMP or UPnP) to let the other player in from the internet on this port while the game is hosted.</source>
        <translation>Pide al router de casa (NAT-PMP o UPnP) que deje entrar al otro jugador desde internet por este puerto mientras la partida esté organizada.</translation>
    </message>
</context>
<context>
    <name>tarnvale::THowToPlayText</name>
    <message>
        <source>How to play Tarnvale</source>
        <translation>Cómo jugar a Tarnvale</translation>
    </message>
    <message>
        <source>THE RULES</source>
        <translation>LAS REGLAS</translation>
    </message>
    <message>
        <source>The game is played on an 8 x 8 checkerboard. Only the dark squares are used.</source>
        <translation>Se juega en un tablero de damas de 8 x 8. Solo se usan las casillas oscuras.</translation>
    </message>
    <message>
        <source>The four hounds start on the dark squares of one edge of the board. The fox starts on any dark square of the opposite edge: choose its column under Initial Fox column.</source>
        <translation>Los cuatro perros empiezan en las casillas oscuras de un borde del tablero. El zorro empieza en cualquier casilla oscura del borde opuesto: elige su columna en «Columna zorro».</translation>
    </message>
    <message>
        <source>The fox tries to reach one of the hounds&apos; starting squares; the hounds try to stop it. The fox wins as soon as no hound stands on a row above it.</source>
        <translation>El zorro intenta llegar a una de las casillas de salida de los perros; los perros intentan impedirlo. El zorro gana en cuanto ningún perro está en una fila por encima de él.</translation>
    </message>
    <message>
        <source>Hounds move one square diagonally forward. The fox moves one square diagonally, forward or backward. There is no jumping, no promotion and no removal of pieces.</source>
        <translation>Los perros avanzan una casilla en diagonal. El zorro se mueve una casilla en diagonal, hacia delante o hacia atrás. No se salta, no se corona y no se comen piezas.</translation>
    </message>
    <message>
        <source>The fox moves first unless First Move says Hounds; then the sides take turns. On their turn the hounds move one hound.</source>
        <translation>El zorro mueve primero, salvo que en «Primera jugada» esté marcado «Perros»; después los bandos se turnan. En su turno, los perros mueven un solo perro.</translation>
    </message>
    <message>
        <source>The fox loses when hounds occupy every square it could move to.</source>
        <translation>El zorro pierde cuando los perros ocupan todas las casillas a las que podría ir.</translation>
    </message>
    <message>
        <source>A won position is announced and counted in the tallies at the bottom left. Nothing is locked: you can play on or take moves back. If the hounds are left without a move while nobody has won, the game says so: take a move back or start a new game.</source>
        <translation>Una posición ganada se anuncia y se cuenta en los marcadores de abajo a la izquierda. Nada se bloquea: puedes seguir jugando o deshacer jugadas. Si los perros se quedan sin jugada sin que nadie haya ganado, el juego te lo dice: deshaz una jugada o empieza una partida nueva.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE MOUSE</source>
        <translation>JUGAR CON EL RATÓN</translation>
    </message>
    <message>
        <source>Drag a piece of the side to move onto a square. The board takes it only on a legal square; the pointer shows whether it would. Escape, or leaving the window, cancels a drag.</source>
        <translation>Arrastra una pieza del bando al que le toca hasta una casilla. El tablero solo la acepta en una casilla legal; el puntero muestra si la aceptaría. Escape, o salir de la ventana, cancela el arrastre.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE KEYS</source>
        <translation>JUGAR CON EL TECLADO</translation>
    </message>
    <message>
        <source>Switch on View &gt; Keyboard play. On the board the arrow keys move the blue cursor, Space picks up the piece under it and Space again puts it down on the cursor&apos;s square; Escape puts it back. A refused key flashes the cursor red.</source>
        <translation>Activa «Ver &gt; Jugar con el teclado». En el tablero, las flechas mueven el cursor azul, Espacio levanta la pieza que hay debajo y Espacio otra vez la deja en la casilla del cursor; Escape la devuelve a su sitio. Una tecla rechazada hace parpadear el cursor en rojo.</translation>
    </message>
    <message>
        <source>THE MOVE LIST</source>
        <translation>LA LISTA DE JUGADAS</translation>
    </message>
    <message>
        <source>Undo (the U key or Ctrl+Z) takes the newest move back; Redo (the R key or Ctrl+Shift+Z) makes it again. Save current board writes the list to a text file; Load saved board replays one onto a new game.</source>
        <translation>«Deshacer» (la tecla U o Control+Z) retira la última jugada; «Rehacer» (la tecla R o Control+Mayúsculas+Z) la vuelve a hacer. «Guardar tablero» escribe la lista en un archivo de texto; «Cargar tablero» reproduce uno en una partida nueva.</translation>
    </message>
    <message>
        <source>THE PLAY MENU</source>
        <translation>EL MENÚ ORDENADOR</translation>
    </message>
    <message>
        <source>The game is solved: the program knows the result of every position with best play.</source>
        <translation>El juego está resuelto: el programa conoce el resultado de cada posición si ambos bandos juegan lo mejor posible.</translation>
    </message>
    <message>
        <source>Show analysis writes that result beside the turn label and, while you drag a piece, tints its targets green (a win for you), yellow (no forced result) or red (a loss).</source>
        <translation>«Mostrar análisis» escribe ese resultado junto al indicador de turno y, mientras arrastras una pieza, colorea sus destinos de verde (una victoria para ti), amarillo (sin resultado forzado) o rojo (una derrota).</translation>
    </message>
    <message>
        <source>Hint (Ctrl+H) frames the squares of the best move.</source>
        <translation>«Pista» (Control+H) enmarca las casillas de la mejor jugada.</translation>
    </message>
    <message>
        <source>Computer plays lets the computer take the fox or the hounds, at the strength chosen under Strength: Perfect (wins fastest, loses slowest), Good (a perfect move four times in five) or Beginner (any legal move). Undo takes back its reply with your move; after an undo, redo or rewind it waits until you move or choose Computer moves now.</source>
        <translation>Con «El ordenador juega», el ordenador lleva el zorro o los perros, con el nivel elegido en «Nivel»: «Perfecto» (gana lo antes posible, pierde lo más tarde posible), «Bueno» (una jugada perfecta cuatro de cada cinco veces) o «Principiante» (cualquier jugada legal). «Deshacer» retira su respuesta junto con tu jugada; tras deshacer, rehacer o rebobinar, espera a que muevas o elijas «El ordenador juega ahora».</translation>
    </message>
    <message>
        <source>Review game (Ctrl+Shift+R) judges every move of the game by best play and lets you go to any of them.</source>
        <translation>«Revisar la partida» (Control+Mayúsculas+R) juzga cada jugada de la partida comparándola con el mejor juego y te deja ir a cualquiera de ellas.</translation>
    </message>
    <message>
        <source>View &gt; Mark last move tints the squares of the newest move.</source>
        <translation>«Ver &gt; Marcar la última jugada» colorea las casillas de la jugada más reciente.</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>ATAJOS</translation>
    </message>
    <message>
        <source>Ctrl+N  new game (the Reset button)</source>
        <translation>Control+N  partida nueva (el botón «Reiniciar»)</translation>
    </message>
    <message>
        <source>Ctrl+O  load a saved move list</source>
        <translation>Control+O  cargar una lista de jugadas guardada</translation>
    </message>
    <message>
        <source>Ctrl+S  save the move list</source>
        <translation>Control+S  guardar la lista de jugadas</translation>
    </message>
    <message>
        <source>Ctrl+Z, U  undo</source>
        <translation>Control+Z, U  deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, R  redo</source>
        <translation>Control+Mayúsculas+Z, R  rehacer</translation>
    </message>
    <message>
        <source>Ctrl+H  hint</source>
        <translation>Control+H  pista</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R  review the game</source>
        <translation>Control+Mayúsculas+R  revisar la partida</translation>
    </message>
    <message>
        <source>Escape  cancel a drag, put a lifted piece back, stop a rewind</source>
        <translation>Escape  cancelar un arrastre, devolver una pieza levantada, parar un rebobinado</translation>
    </message>
    <message>
        <source>Ctrl+Q  quit</source>
        <translation>Control+Q  salir</translation>
    </message>
    <message>
        <source>PLAYING WITH A SCREEN READER</source>
        <translation>JUGAR CON UN LECTOR DE PANTALLA</translation>
    </message>
    <message>
        <source>Every move is written into the list on the right, for example b1-a2. Click a line, or press Ctrl+Enter on it, to rewind the game, one move every half second, to just before that move; click another line to change where it stops, and press Escape or make a move to stop it where it is.</source>
        <translation>Cada jugada se escribe en la lista de la derecha, por ejemplo b1-a2. Pulsa una línea, o Control+Intro sobre ella, para rebobinar la partida, una jugada cada medio segundo, hasta justo antes de esa jugada; pulsa otra línea para cambiar dónde se detiene, y pulsa Escape o haz una jugada para pararla donde esté.</translation>
    </message>
    <message>
        <source>Ctrl+Enter  in the move list: rewind to before that line</source>
        <translation>Control+Intro  en la lista de jugadas: rebobinar hasta antes de esa línea</translation>
    </message>
    <message>
        <source>The board is a table of 64 squares, each read with what stands on it, for example &quot;e8, fox&quot;, &quot;c2, hound&quot; or &quot;d5, empty&quot;; light squares, where no piece can go, are read as light squares. With Keyboard play on, the reader follows the cursor square by square. Space on a piece says where it can move; every move, whoever made it, is read with the side to move next, and so are a take-back, a new game, a win and the reason a key was refused. A load is read once, at its end. In the move list, Ctrl+Enter on a line rewinds as a click does. Play &gt; Hint reads the best move. In the game review, the summary is read with the table of moves, and a row chosen there is read as where the board now stands.</source>
        <translation>El tablero es una tabla de 64 casillas, y cada una se lee con lo que hay en ella, por ejemplo «e8, zorro», «c2, perro» o «d5, vacía»; las casillas claras, a las que no puede ir ninguna pieza, se leen como casillas claras. Con «Jugar con el teclado» activado, el lector sigue al cursor casilla a casilla. Espacio sobre una pieza dice adónde puede ir; cada jugada, la haga quien la haga, se lee junto con el bando al que le toca después, igual que una jugada deshecha, una partida nueva, una victoria y el motivo por el que se rechazó una tecla. Una carga se lee una sola vez, cuando termina. En la lista de jugadas, Control+Intro sobre una línea rebobina como un clic. «Ordenador &gt; Pista» lee la mejor jugada. En la revisión de la partida, el resumen se lee con la tabla de jugadas, y una fila elegida allí se lee como la posición en la que queda el tablero.</translation>
    </message>
    <message>
        <source>PLAYING OVER THE NETWORK</source>
        <translation>JUGAR EN RED</translation>
    </message>
    <message>
        <source>Two windows, on two computers, can play one game. Game &gt; Host a network game picks your side and a TCP port (47624 unless changed) and shows the addresses, the port and a six-digit code; the other player types them into Game &gt; Join a network game, which also lists the games hosted on the local network.</source>
        <translation>Dos ventanas, en dos ordenadores, pueden jugar una misma partida. «Partida &gt; Organizar una partida en red» elige tu bando y un puerto TCP (47624 si no lo cambias) y muestra las direcciones, el puerto y un código de seis cifras; el otro jugador los escribe en «Partida &gt; Unirse a una partida en red», que también muestra las partidas organizadas en la red local.</translation>
    </message>
    <message>
        <source>Each window moves only its own side. An undo, a redo, a jump in the move list, a new game or a load is proposed to the other player, who accepts or declines it; until then you can withdraw it. A dropped line does not end the game: the guest connects again by itself. Game &gt; Leave the network game ends it.</source>
        <translation>Cada ventana mueve solo su propio bando. Deshacer, rehacer, saltar en la lista de jugadas, empezar una partida nueva o cargar una se propone al otro jugador, que lo acepta o lo rechaza; hasta entonces puedes retirar tu propuesta. Una conexión cortada no termina la partida: el invitado vuelve a conectarse solo. «Partida &gt; Abandonar la partida en red» la termina.</translation>
    </message>
    <message>
        <source>Moves travel unencrypted: the code only keeps strangers from joining. The host&apos;s firewall must let in its TCP port, and the list of games needs UDP port 47625.</source>
        <translation>Las jugadas viajan sin cifrar: el código solo impide que se unan desconocidos. El cortafuegos del anfitrión debe dejar pasar su puerto TCP, y la lista de partidas necesita el puerto UDP 47625.</translation>
    </message>
    <message>
        <source>Ctrl+I  tell a screen reader whose turn it is, the tallies and the last move</source>
        <translation>Control+I  hacer que el lector de pantalla diga a quién le toca, los marcadores y la última jugada</translation>
    </message>
    <message>
        <source>F10  open the menu bar</source>
        <translation>F10  abrir la barra de menús</translation>
    </message>
    <message>
        <source>Ctrl+I (Help &gt; Where am I) reads whose turn it is, the tallies and the last move, wherever the focus is.</source>
        <translation>Control+I («Ayuda &gt; Dónde estoy») lee a quién le toca, los marcadores y la última jugada, esté donde esté el foco.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y, R  redo</source>
        <translation>Control+Mayúsculas+Z, Control+Y, R  rehacer</translation>
    </message>
    <message>
        <source>Game &gt; Set up a position puts the pieces anywhere for a new game, and shows who wins from there with best play. Edit &gt; Copy position (FEN) and Paste position (FEN), and Game &gt; Export game (PGN) and Import game (PGN), exchange positions and games with other programs; a game begun in a set-up position is saved this way only. Game &gt; Export picture writes the board as PNG or SVG, or the whole game as an animated GIF.</source>
        <translation>Partida &gt; Preparar una posición coloca las piezas donde quieras para una partida nueva y muestra quién gana desde ahí con el mejor juego. Editar &gt; Copiar posición (FEN) y Pegar posición (FEN), y Partida &gt; Exportar partida (PGN) e Importar partida (PGN), intercambian posiciones y partidas con otros programas; una partida empezada en una posición preparada solo se guarda así. Partida &gt; Exportar tablero como imagen escribe el tablero como PNG o SVG, o toda la partida como GIF animado.</translation>
    </message>
    <message>
        <source>View &gt; Coach (off at start) warns in a bar below the board when your move gives a won position away, with Take back, Play on and Show the best move. It never coaches a network game.</source>
        <translation>Ver &gt; Entrenador (apagado al principio) avisa en una barra bajo el tablero cuando tu jugada regala una posición ganada, con Deshacer la jugada, Seguir jugando y Mostrar la mejor jugada. Nunca interviene en una partida en red.</translation>
    </message>
    <message>
        <source>On the board, P reads where the pieces are. With Keyboard play on, Shift and Left or Right read the cursor&apos;s rank, Shift and Up or Down its file. Ctrl+Shift+A (Play &gt; Tell the analysis) reads who wins from here with best play, and while the analysis is shown it is read after every move.</source>
        <translation>En el tablero, P lee dónde están las piezas. Con Jugar con el teclado activado, Mayúsculas con Izquierda o Derecha lee la fila del cursor, y Mayúsculas con Arriba o Abajo su columna. Control+Mayúsculas+A («Ordenador &gt; Leer el análisis») lee quién gana desde aquí con el mejor juego y, mientras el análisis está a la vista, se lee tras cada jugada.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A  tell a screen reader who wins with best play</source>
        <translation>Control+Mayúsculas+A  hacer que el lector de pantalla diga quién gana con el mejor juego</translation>
    </message>
    <message>
        <source>P  on the board: tell a screen reader where the pieces are</source>
        <translation>P  en el tablero: hacer que el lector de pantalla diga dónde están las piezas</translation>
    </message>
    <message>
        <source>Shift+arrow  with Keyboard play: read the cursor&apos;s rank or file</source>
        <translation>Mayúsculas+flecha  con Jugar con el teclado: leer la fila o la columna del cursor</translation>
    </message>
</context>
<context>
    <name>tarnvale::TImportDialog</name>
    <message>
        <source>Import game (PGN)</source>
        <translation>Importar partida (PGN)</translation>
    </message>
    <message>
        <source>&amp;Games in the file:</source>
        <translation>&amp;Partidas del archivo:</translation>
    </message>
    <message>
        <source>&amp;What was read:</source>
        <translation>&amp;Lo que se leyó:</translation>
    </message>
    <message>
        <source>&amp;Play this game</source>
        <translation>&amp;Jugar esta partida</translation>
    </message>
</context>
<context>
    <name>tarnvale::TInfoDialogs</name>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>About Tarnvale</source>
        <translation>Acerca de Tarnvale</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tarnvale %1&lt;/h3&gt;&lt;p&gt;The fox and the hounds, for two players at one mouse.&lt;/p&gt;&lt;p&gt;Released under the %2 licence.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tarnvale %1&lt;/h3&gt;&lt;p&gt;El zorro y los perros, para dos jugadores con un ratón.&lt;/p&gt;&lt;p&gt;Publicado bajo la licencia %2.&lt;/p&gt;&lt;p&gt;Página web: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;It comes with Qt and other free software, each under its own licence: see the &lt;a href=&quot;%1&quot;&gt;licenses&lt;/a&gt; folder beside the program.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Incluye Qt y otro software libre, cada uno con su propia licencia: consulta la carpeta &lt;a href=&quot;%1&quot;&gt;licenses&lt;/a&gt; junto al programa.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tarnvale::TJoinDialog</name>
    <message>
        <source>Join a network game</source>
        <translation>Unirse a una partida en red</translation>
    </message>
    <message>
        <source>Host&apos;s address:</source>
        <translation>Dirección del anfitrión:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Partidas en esta red:</translation>
    </message>
    <message>
        <source>%1 (%2, port %3): the host plays the fox</source>
        <translation>%1 (%2, puerto %3): el anfitrión juega con el zorro</translation>
    </message>
    <message>
        <source>%1 (%2, port %3): the host plays the hounds</source>
        <translation>%1 (%2, puerto %3): el anfitrión juega con los perros</translation>
    </message>
    <message>
        <source>The port must be a number from %1 to %2.</source>
        <translation>El puerto debe ser un número de %1 a %2.</translation>
    </message>
    <message>
        <source>The address must be a computer&apos;s name or an IP address, such as 10.77.0.1 or fd77::1, and may end in a colon and a port, as in 10.77.0.1:47624 or [fd77::1]:47624.</source>
        <translation>La dirección debe ser el nombre de un ordenador o una dirección IP, como 10.77.0.1 o fd77::1, y puede terminar en dos puntos y un puerto, como 10.77.0.1:47624 o [fd77::1]:47624.</translation>
    </message>
    <message>
        <source>That is not a whole invitation: one reads like tarnvale://203.0.113.7:47624/123456. Ask the host to copy it again.</source>
        <translation>Esa no es una invitación completa: una invitación tiene este aspecto: tarnvale://203.0.113.7:47624/123456. Pide al anfitrión que la copie de nuevo.</translation>
    </message>
    <message>
        <source>Name or address, or paste an invitation</source>
        <translation>Nombre o dirección, o pega una invitación</translation>
    </message>
</context>
<context>
    <name>tarnvale::TKeyboardPlay</name>
    <message>
        <source>No fox or hound of the side to move here</source>
        <translation>Aquí no hay ninguna pieza del bando al que le toca</translation>
    </message>
    <message>
        <source>Not a legal move</source>
        <translation>No es una jugada legal</translation>
    </message>
    <message>
        <source>Cursor on %1</source>
        <translation>Cursor en %1</translation>
    </message>
    <message>
        <source>%1 picked up; %2</source>
        <translation>Pieza levantada: %1; %2</translation>
    </message>
    <message>
        <source>no legal move</source>
        <translation>ninguna jugada legal</translation>
    </message>
    <message>
        <source>can move to %1</source>
        <translation>puede ir a %1</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Pieza devuelta</translation>
    </message>
    <message>
        <source>The other player moves that piece</source>
        <translation>Esa pieza la mueve el otro jugador</translation>
    </message>
    <message>
        <source>Fox on %1. Hounds on %2.</source>
        <translation>Zorro en %1. Perros en %2.</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 vacía</translation>
    </message>
    <message>
        <source>fox on %1</source>
        <translation>zorro en %1</translation>
    </message>
    <message>
        <source>hound on %1</source>
        <translation>perro en %1</translation>
    </message>
    <message>
        <source>File %1: %2.</source>
        <translation>Columna %1: %2.</translation>
    </message>
    <message>
        <source>Rank %1: %2.</source>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Keyboard play is off: View, Keyboard play switches it on. P tells where the pieces are.</source>
        <translation>Jugar con el teclado está desactivado: Ver, Jugar con el teclado lo activa. P dice dónde están las piezas.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TMainMenu</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>Partida &amp;nueva</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Cargar...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Show board &amp;labels</source>
        <translation>Mostrar &amp;nombres de casillas</translation>
    </message>
    <message>
        <source>&amp;Mark last move</source>
        <translation>&amp;Marcar la última jugada</translation>
    </message>
    <message>
        <source>&amp;Keyboard play</source>
        <translation>Jugar con el &amp;teclado</translation>
    </message>
    <message>
        <source>On the board: arrow keys move the cursor, Space picks up and puts down, Escape lets go</source>
        <translation>En el tablero: las flechas mueven el cursor, Espacio levanta y deja, Escape suelta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About Tarnvale</source>
        <translation>&amp;Acerca de Tarnvale</translation>
    </message>
    <message>
        <source>Play with the keys: on the board the arrow keys move the cursor, Space picks up a piece and puts it down, Escape puts it back</source>
        <translation>Jugar con las teclas: en el tablero las flechas mueven el cursor, Espacio levanta una pieza y la deja, Escape la devuelve</translation>
    </message>
    <message>
        <source>&amp;Where am I</source>
        <translation>&amp;Dónde estoy</translation>
    </message>
    <message>
        <source>Set &amp;up a position...</source>
        <translation>Preparar una &amp;posición...</translation>
    </message>
    <message>
        <source>&amp;Import game (PGN)...</source>
        <translation>&amp;Importar partida (PGN)...</translation>
    </message>
    <message>
        <source>E&amp;xport game (PGN)...</source>
        <translation>E&amp;xportar partida (PGN)...</translation>
    </message>
    <message>
        <source>Export &amp;picture...</source>
        <translation>Exportar &amp;tablero como imagen...</translation>
    </message>
    <message>
        <source>&amp;Copy position (FEN)</source>
        <translation>&amp;Copiar posición (FEN)</translation>
    </message>
    <message>
        <source>&amp;Paste position (FEN)</source>
        <translation>&amp;Pegar posición (FEN)</translation>
    </message>
    <message>
        <source>Copy &amp;board as picture</source>
        <translation>Copiar tablero como &amp;imagen</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Entrenador</translation>
    </message>
    <message>
        <source>Warns below the board when a move gives a won position away</source>
        <translation>Avisa bajo el tablero cuando una jugada regala una posición ganada</translation>
    </message>
</context>
<context>
    <name>tarnvale::TNetworkPlay</name>
    <message>
        <source>&amp;Host a network game...</source>
        <translation>&amp;Organizar una partida en red...</translation>
    </message>
    <message>
        <source>&amp;Join a network game...</source>
        <translation>&amp;Unirse a una partida en red...</translation>
    </message>
    <message>
        <source>L&amp;eave the network game</source>
        <translation>&amp;Abandonar la partida en red</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: %2</source>
        <translation>No se puede organizar una partida en el puerto %1: %2</translation>
    </message>
    <message>
        <source>Hosting a network game</source>
        <translation>Partida en red organizada</translation>
    </message>
    <message>
        <source>Waiting for the other player to join.

Addresses: %1
Port: %2
Code: %3</source>
        <translation>Esperando a que el otro jugador se una.

Direcciones: %1
Puerto: %2
Código: %3</translation>
    </message>
    <message>
        <source>Joining a network game</source>
        <translation>Unirse a una partida en red</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2...</source>
        <translation>Conectando con %1, puerto %2…</translation>
    </message>
    <message>
        <source>The other player declined your proposal.</source>
        <translation>El otro jugador ha rechazado tu propuesta.</translation>
    </message>
    <message>
        <source>Waiting for the other player to join...</source>
        <translation>Esperando a que el otro jugador se una…</translation>
    </message>
    <message>
        <source>Network game: you play the fox.</source>
        <translation>Partida en red: juegas con el zorro.</translation>
    </message>
    <message>
        <source>Network game: you play the hounds.</source>
        <translation>Partida en red: juegas con los perros.</translation>
    </message>
    <message>
        <source>The network game has ended.</source>
        <translation>La partida en red ha terminado.</translation>
    </message>
    <message>
        <source>The other program ended the connection: it found that this program broke the rules of the network game (%1).</source>
        <translation>El otro programa ha cerrado la conexión: ha detectado que este programa infringió las reglas de la partida en red (%1).</translation>
    </message>
    <message>
        <source>The connection was ended: the other program sent something that breaks the rules of the network game (%1). Your game is as it was.</source>
        <translation>Se ha cerrado la conexión: el otro programa envió algo que infringe las reglas de la partida en red (%1). Tu partida sigue como estaba.</translation>
    </message>
    <message>
        <source>The other player has left the network game.</source>
        <translation>El otro jugador ha abandonado la partida en red.</translation>
    </message>
    <message>
        <source>That game has a guest already.</source>
        <translation>Esa partida ya tiene un invitado.</translation>
    </message>
    <message>
        <source>The other program plays another version of the network game.</source>
        <translation>El otro programa usa otra versión de la partida en red.</translation>
    </message>
    <message>
        <source>The other player could not be reached.</source>
        <translation>No se puede contactar con el otro jugador.</translation>
    </message>
    <message>
        <source>Waiting for the answer...</source>
        <translation>Esperando la respuesta…</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Someone tried to join this game, which has its guest already.</source>
        <translation>Alguien ha intentado unirse a esta partida, que ya tiene su invitado.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Te toca mover.</translation>
    </message>
    <message>
        <source>The other player&apos;s move.</source>
        <translation>Le toca mover al otro jugador.</translation>
    </message>
    <message>
        <source>You withdrew your proposal.</source>
        <translation>Has retirado tu propuesta.</translation>
    </message>
    <message>
        <source>Your proposal crossed the other player&apos;s, which stands: answer it first.</source>
        <translation>Tu propuesta se ha cruzado con la del otro jugador, que es la que vale: respóndela primero.</translation>
    </message>
    <message>
        <source>Your proposal lapsed: the game moved on before the answer.</source>
        <translation>Tu propuesta ha caducado: la partida siguió antes de la respuesta.</translation>
    </message>
    <message>
        <source>The program at that address and port is not a Tarnvale network game.</source>
        <translation>El programa de esa dirección y ese puerto no es una partida en red de Tarnvale.</translation>
    </message>
    <message numerus="yes">
        <source>That game takes no one for %n minute(s): too many wrong codes were tried.</source>
        <translation>
            <numerusform>Esa partida no admite a nadie durante %n minuto: se han probado demasiados códigos erróneos.</numerusform>
            <numerusform>Esa partida no admite a nadie durante %n minutos: se han probado demasiados códigos erróneos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The code was not right %n time(s); the connection was closed.</source>
        <translation>
            <numerusform>El código no era correcto %n vez; se ha cerrado la conexión.</numerusform>
            <numerusform>El código no era correcto %n veces; se ha cerrado la conexión.</numerusform>
        </translation>
    </message>
    <message>
        <source>The host no longer plays the game you were in: it was started anew, or another guest took your place. Join it again with its code.</source>
        <translation>El anfitrión ya no juega la partida en la que estabas: se ha vuelto a empezar, u otro invitado ha ocupado tu lugar. Únete de nuevo con su código.</translation>
    </message>
    <message>
        <source>No computer of that name was found on the network.</source>
        <translation>No se ha encontrado en la red ningún ordenador con ese nombre.</translation>
    </message>
    <message>
        <source>No answer from that address: the computer may be off, the address or port may be wrong, or a firewall may be in the way.</source>
        <translation>No hay respuesta de esa dirección: puede que el ordenador esté apagado, que la dirección o el puerto sean erróneos o que un cortafuegos lo impida.</translation>
    </message>
    <message numerus="yes">
        <source>The other player could not be reached for %n minute(s); the network game has ended. To play on, join it again with its code.</source>
        <translation>
            <numerusform>No se ha podido contactar con el otro jugador durante %n minuto; la partida en red ha terminado. Para seguir, únete de nuevo con su código.</numerusform>
            <numerusform>No se ha podido contactar con el otro jugador durante %n minutos; la partida en red ha terminado. Para seguir, únete de nuevo con su código.</numerusform>
        </translation>
    </message>
    <message>
        <source>You proposed to take back %1.</source>
        <translation>Has propuesto deshacer %1.</translation>
    </message>
    <message>
        <source>The other player proposes to take back %1.</source>
        <translation>El otro jugador propone deshacer %1.</translation>
    </message>
    <message>
        <source>You proposed to make %1 again.</source>
        <translation>Has propuesto rehacer %1.</translation>
    </message>
    <message>
        <source>The other player proposes to make %1 again.</source>
        <translation>El otro jugador propone rehacer %1.</translation>
    </message>
    <message>
        <source>You proposed a new game with the fox on %1; the fox moves first.</source>
        <translation>Has propuesto una partida nueva con el zorro en %1; abre el zorro.</translation>
    </message>
    <message>
        <source>The other player proposes a new game with the fox on %1; the fox moves first.</source>
        <translation>El otro jugador propone una partida nueva con el zorro en %1; abre el zorro.</translation>
    </message>
    <message>
        <source>You proposed a new game with the fox on %1; the hounds move first.</source>
        <translation>Has propuesto una partida nueva con el zorro en %1; abren los perros.</translation>
    </message>
    <message>
        <source>The other player proposes a new game with the fox on %1; the hounds move first.</source>
        <translation>El otro jugador propone una partida nueva con el zorro en %1; abren los perros.</translation>
    </message>
    <message numerus="yes">
        <source>You proposed to load a saved game of %n move(s).</source>
        <translation>
            <numerusform>Has propuesto cargar una partida guardada de %n jugada.</numerusform>
            <numerusform>Has propuesto cargar una partida guardada de %n jugadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other player proposes to load a saved game of %n move(s).</source>
        <translation>
            <numerusform>El otro jugador propone cargar una partida guardada de %n jugada.</numerusform>
            <numerusform>El otro jugador propone cargar una partida guardada de %n jugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>To come back after a restart, they join again with the code %1.</source>
        <translation>Tras reiniciar, vuelve a unirse con el código %1.</translation>
    </message>
    <message>
        <source>The other player moves that piece.</source>
        <translation>Esa pieza la mueve el otro jugador.</translation>
    </message>
    <message>
        <source>The other player has not joined yet.</source>
        <translation>El otro jugador todavía no se ha unido.</translation>
    </message>
    <message>
        <source>The other player is away: the game waits for them to come back.</source>
        <translation>El otro jugador no está: la partida espera a que vuelva.</translation>
    </message>
    <message>
        <source>Your proposal waits for its answer: withdraw it to move.</source>
        <translation>Tu propuesta espera respuesta: retírala para mover.</translation>
    </message>
    <message>
        <source>It is the other player&apos;s move.</source>
        <translation>Le toca mover al otro jugador.</translation>
    </message>
    <message>
        <source>Your proposal waits for its answer: withdraw it first.</source>
        <translation>Tu propuesta espera respuesta: retírala primero.</translation>
    </message>
    <message>
        <source>Waiting for the other player to come back...</source>
        <translation>Esperando a que el otro jugador vuelva…</translation>
    </message>
    <message>
        <source>The other player is back.</source>
        <translation>El otro jugador ha vuelto.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Has abandonado la partida en red.</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Copiar invitación</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join [%1], port %2 (a firewall may still need the port open).</source>
        <translation>Por IPv6 no hay ningún router en medio: el otro jugador puede unirse a [%1], puerto %2 (puede que un cortafuegos aún tenga que abrir el puerto).</translation>
    </message>
    <message>
        <source>Moves travel unencrypted: anyone on the way can read them.</source>
        <translation>Las jugadas viajan sin cifrar: cualquiera en el camino puede leerlas.</translation>
    </message>
    <message>
        <source>Opening your router…</source>
        <translation>Abriendo tu router…</translation>
    </message>
    <message>
        <source>To play across the internet, forward TCP port %1 to this computer in your router by hand, or play on one network.</source>
        <translation>Para jugar por internet, redirige a mano el puerto TCP %1 a este ordenador en tu router, o jugad en la misma red.</translation>
    </message>
    <message>
        <source>Your router is open for this game, on another port outside, as port %1 was taken there: from the internet the other player joins %2, port %3.</source>
        <translation>Tu router está abierto para esta partida, con otro puerto hacia fuera, porque el puerto %1 estaba ocupado allí: desde internet el otro jugador se une a %2, puerto %3.</translation>
    </message>
    <message>
        <source>Your router is open for this game: from the internet the other player joins %1, port %2.</source>
        <translation>Tu router está abierto para esta partida: desde internet el otro jugador se une a %1, puerto %2.</translation>
    </message>
    <message>
        <source>No router answered (neither NAT-PMP nor UPnP).</source>
        <translation>Ningún router respondió (ni por NAT-PMP ni por UPnP).</translation>
    </message>
    <message>
        <source>This build cannot open a router.</source>
        <translation>Esta versión no puede abrir un router.</translation>
    </message>
    <message>
        <source>Your router&apos;s own outside address, %1, is shared with other customers of your provider (carrier-grade NAT): no port can be opened from here. Try IPv6 if you both have it, or let the other player host.</source>
        <translation>La dirección exterior de tu router, %1, la compartes con otros clientes de tu proveedor (CGNAT): desde aquí no se puede abrir ningún puerto. Probad IPv6 si lo tenéis los dos, o deja que el otro jugador organice la partida.</translation>
    </message>
    <message>
        <source>Your router&apos;s own outside address, %1, is private: a second router stands between it and the internet, and no port can be opened from here. Open the port in that router too, try IPv6, or let the other player host.</source>
        <translation>La dirección exterior de tu router, %1, es privada: hay un segundo router entre él e internet, y desde aquí no se puede abrir ningún puerto. Abre el puerto también en ese router, prueba IPv6 o deja que el otro jugador organice la partida.</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it allows no mappings, or none for this computer (turn on UPnP or NAT-PMP in its settings).</source>
        <translation>Tu router se negó a abrir el puerto: no permite redirecciones, o ninguna para este ordenador (activa UPnP o NAT-PMP en su configuración).</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it has no public address of its own outside.</source>
        <translation>Tu router se negó a abrir el puerto: no tiene una dirección pública propia hacia fuera.</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it has no room for another mapping, or every port tried is taken.</source>
        <translation>Tu router se negó a abrir el puerto: no le queda sitio para otra redirección, o todos los puertos probados están ocupados.</translation>
    </message>
    <message>
        <source>Your router refused to open the port; it said: %1.</source>
        <translation>Tu router se negó a abrir el puerto; dijo: %1.</translation>
    </message>
    <message>
        <source>This invitation to a network game cannot be used: it is broken or holds something else. Nothing was connected; ask the host to send it again.</source>
        <translation>Esta invitación a una partida en red no se puede usar: está dañada o contiene otra cosa. No se ha conectado nada; pide al anfitrión que te la envíe de nuevo.</translation>
    </message>
    <message>
        <source>This window is in a network game already: leave it to take the invitation.</source>
        <translation>Esta ventana ya está en una partida en red: sal de ella para aceptar la invitación.</translation>
    </message>
    <message>
        <source>Too many wrong codes were tried from many addresses: no one may join for up to an hour.</source>
        <translation>Se han probado demasiados códigos erróneos desde muchas direcciones: nadie puede unirse durante una hora como mucho.</translation>
    </message>
    <message>
        <source>Too many wrong codes came from one address: it may not join for a minute; others still may.</source>
        <translation>Llegaron demasiados códigos erróneos desde una dirección: no podrá unirse durante un minuto; las demás todavía pueden.</translation>
    </message>
    <message>
        <source>No game is hosted at that address and port: the connection was refused. The port may not be open in the host&apos;s router, or the host has stopped.</source>
        <translation>No hay ninguna partida organizada en esa dirección y ese puerto: se ha rechazado la conexión. Puede que el puerto no esté abierto en el router del anfitrión o que el anfitrión haya terminado.</translation>
    </message>
    <message>
        <source>You proposed a new game from a set-up position, the fox on %1 and the hounds on %2; the fox moves first.</source>
        <translation>Has propuesto una partida nueva desde una posición preparada, con el zorro en %1 y los perros en %2; abre el zorro.</translation>
    </message>
    <message>
        <source>The other player proposes a new game from a set-up position, the fox on %1 and the hounds on %2; the fox moves first.</source>
        <translation>El otro jugador propone una partida nueva desde una posición preparada, con el zorro en %1 y los perros en %2; abre el zorro.</translation>
    </message>
    <message>
        <source>You proposed a new game from a set-up position, the fox on %1 and the hounds on %2; the hounds move first.</source>
        <translation>Has propuesto una partida nueva desde una posición preparada, con el zorro en %1 y los perros en %2; abren los perros.</translation>
    </message>
    <message>
        <source>The other player proposes a new game from a set-up position, the fox on %1 and the hounds on %2; the hounds move first.</source>
        <translation>El otro jugador propone una partida nueva desde una posición preparada, con el zorro en %1 y los perros en %2; abren los perros.</translation>
    </message>
    <message numerus="yes">
        <source>You proposed to play an imported game of %n move(s) from a set-up position, the fox on %1 and the hounds on %2.</source>
        <translation>
            <numerusform>Has propuesto jugar una partida importada de %n jugada desde una posición preparada, con el zorro en %1 y los perros en %2.</numerusform>
            <numerusform>Has propuesto jugar una partida importada de %n jugadas desde una posición preparada, con el zorro en %1 y los perros en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other player proposes to play an imported game of %n move(s) from a set-up position, the fox on %1 and the hounds on %2.</source>
        <translation>
            <numerusform>El otro jugador propone jugar una partida importada de %n jugada desde una posición preparada, con el zorro en %1 y los perros en %2.</numerusform>
            <numerusform>El otro jugador propone jugar una partida importada de %n jugadas desde una posición preparada, con el zorro en %1 y los perros en %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join %1, port %2. Asking your router&apos;s firewall to let them in…</source>
        <translation>Por IPv6 no hay ningún router en medio: el otro jugador puede unirse a %1, puerto %2. Pidiendo al cortafuegos de tu router que lo deje entrar…</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way, and your router&apos;s firewall has opened a pinhole for this game: the other player may join %1, port %2.</source>
        <translation>Por IPv6 no hay ningún router en medio, y el cortafuegos de tu router ha abierto un paso para esta partida: el otro jugador puede unirse a %1, puerto %2.</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way, and your router&apos;s firewall is off: the other player may join %1, port %2.</source>
        <translation>Por IPv6 no hay ningún router en medio, y el cortafuegos de tu router está apagado: el otro jugador puede unirse a %1, puerto %2.</translation>
    </message>
    <message>
        <source>Over IPv6 the other player may join %1, port %2, but your router&apos;s firewall allows no pinholes: open TCP port %2 to this computer in its settings by hand.</source>
        <translation>Por IPv6 el otro jugador puede unirse a %1, puerto %2, pero el cortafuegos de tu router no permite abrir pasos: abre a mano el puerto TCP %2 hacia este ordenador en su configuración.</translation>
    </message>
    <message>
        <source>Over IPv6 the other player may join %1, port %2, but your router&apos;s firewall would not open it; it said: %3. A firewall may still need the port open.</source>
        <translation>Por IPv6 el otro jugador puede unirse a %1, puerto %2, pero el cortafuegos de tu router no quiso abrirlo; respondió: %3. Puede que un cortafuegos aún tenga que abrir el puerto.</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join %1, port %2. Your router offers no IGDv2 firewall service, so a firewall may still need the port open.</source>
        <translation>Por IPv6 no hay ningún router en medio: el otro jugador puede unirse a %1, puerto %2. Tu router no ofrece el servicio de cortafuegos IGDv2, así que puede que un cortafuegos aún tenga que abrir el puerto.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TPositionEditor</name>
    <message>
        <source>Set up a position</source>
        <translation>Preparar una posición</translation>
    </message>
    <message>
        <source>Drag a piece to move it, off the board to take it away. Click an empty square for a hound, with Shift or the right button for the fox; on the keys: arrows, H, F and Delete.</source>
        <translation>Arrastra una pieza para moverla, o fuera del tablero para quitarla. Un clic en una casilla vacía pone un perro; con Mayús o el botón derecho, el zorro. Con el teclado: flechas, H, F y Supr.</translation>
    </message>
    <message>
        <source>Side to move</source>
        <translation>Bando que juega</translation>
    </message>
    <message>
        <source>&amp;Fox</source>
        <translation>&amp;Zorro</translation>
    </message>
    <message>
        <source>&amp;Hounds</source>
        <translation>&amp;Perros</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Start position</source>
        <translation>Posición &amp;inicial</translation>
    </message>
    <message>
        <source>Cannot be played: a game needs one fox and four hounds.</source>
        <translation>No se puede jugar: una partida necesita un zorro y cuatro perros.</translation>
    </message>
    <message>
        <source>Cannot be played: %1.</source>
        <translation>No se puede jugar: %1.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TProposalBar</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Rechazar</translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation>Re&amp;tirar</translation>
    </message>
    <message>
        <source>%1 to accept, %2 to decline.</source>
        <translation>%1 para aceptar, %2 para rechazar.</translation>
    </message>
    <message>
        <source>%1 to withdraw it.</source>
        <translation>%1 para retirarla.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TPuzzleTexts</name>
    <message>
        <source>Fox to play and win</source>
        <translation>Juega el zorro y gana</translation>
    </message>
    <message>
        <source>Hounds to play and win</source>
        <translation>Juegan los perros y ganan</translation>
    </message>
    <message>
        <source>This lets the win go: neither side can force one now.</source>
        <translation>Con esto se escapa la victoria: ahora ningún bando puede forzarla.</translation>
    </message>
    <message numerus="yes">
        <source>This lets the hounds win in %n move(s).</source>
        <translation>
            <numerusform>Con esto los perros ganan en %n jugada.</numerusform>
            <numerusform>Con esto los perros ganan en %n jugadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This lets the fox win in %n move(s).</source>
        <translation>
            <numerusform>Con esto el zorro gana en %n jugada.</numerusform>
            <numerusform>Con esto el zorro gana en %n jugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. The hounds answer %1.</source>
        <translation>Correcto. Los perros responden %1.</translation>
    </message>
    <message>
        <source>Right. The fox answers %1.</source>
        <translation>Correcto. El zorro responde %1.</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>¡Resuelto!</translation>
    </message>
    <message>
        <source>The solution: %1.</source>
        <translation>La solución: %1.</translation>
    </message>
    <message>
        <source>The fox steps back</source>
        <translation>El zorro retrocede</translation>
    </message>
    <message>
        <source>A waiting move</source>
        <translation>Una jugada de espera</translation>
    </message>
    <message>
        <source>A long forced line</source>
        <translation>Una larga línea forzada</translation>
    </message>
    <message>
        <source>The fox breaks through</source>
        <translation>El zorro se abre paso</translation>
    </message>
    <message>
        <source>The hounds close the net</source>
        <translation>Los perros cierran la red</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Puntuación %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n puzzle(s)</source>
        <translation>
            <numerusform>Racha: %n problema</numerusform>
            <numerusform>Racha: %n problemas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Position %1 of %n from your game.</source>
        <translation>
            <numerusform>Posición %1 de %n de tu partida.</numerusform>
            <numerusform>Posición %1 de %n de tu partida.</numerusform>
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
        <translation>Evolución de la puntuación</translation>
    </message>
    <message>
        <source>No puzzles rated yet</source>
        <translation>Aún no hay problemas puntuados</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TRecordTexts</name>
    <message>
        <source>a piece stands off the board</source>
        <translation>una pieza está fuera del tablero</translation>
    </message>
    <message>
        <source>a piece stands on a light square</source>
        <translation>una pieza está en una casilla clara</translation>
    </message>
    <message>
        <source>two pieces stand on one square</source>
        <translation>dos piezas están en la misma casilla</translation>
    </message>
    <message>
        <source>the game is already won there</source>
        <translation>ahí la partida ya está ganada</translation>
    </message>
    <message>
        <source>the side to move cannot move</source>
        <translation>el bando que juega no puede mover</translation>
    </message>
    <message>
        <source>there is no position</source>
        <translation>no hay ninguna posición</translation>
    </message>
    <message>
        <source>the board does not have eight rows</source>
        <translation>el tablero no tiene ocho filas</translation>
    </message>
    <message>
        <source>a row does not have eight squares</source>
        <translation>una fila no tiene ocho casillas</translation>
    </message>
    <message>
        <source>a piece other than the fox (F) or a hound (h)</source>
        <translation>una pieza que no es el zorro (F) ni un perro (h)</translation>
    </message>
    <message>
        <source>there is not exactly one fox</source>
        <translation>no hay exactamente un zorro</translation>
    </message>
    <message>
        <source>there are not exactly four hounds</source>
        <translation>no hay exactamente cuatro perros</translation>
    </message>
    <message>
        <source>the side to move is neither w (fox) nor b (hounds)</source>
        <translation>el bando que juega no es w (zorro) ni b (perros)</translation>
    </message>
    <message>
        <source>a field after the board is wrong</source>
        <translation>un campo después del tablero es incorrecto</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>a tag is not closed</source>
        <translation>una etiqueta no está cerrada</translation>
    </message>
    <message>
        <source>a comment is never closed</source>
        <translation>un comentario nunca se cierra</translation>
    </message>
    <message>
        <source>the game is not fox and hounds</source>
        <translation>la partida no es de zorro y perros</translation>
    </message>
    <message>
        <source>it is not a move</source>
        <translation>no es una jugada</translation>
    </message>
    <message>
        <source>the move is not legal there</source>
        <translation>la jugada no es legal ahí</translation>
    </message>
    <message>
        <source>more than one hound can make that move</source>
        <translation>más de un perro puede hacer esa jugada</translation>
    </message>
    <message>
        <source>Line %1, &quot;%2&quot;: %3</source>
        <translation>Línea %1, «%2»: %3</translation>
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
        <translation>Gráfico de perspectivas</translation>
    </message>
    <message>
        <source>The outlook for the fox after each move. Left and Right pick a move, Enter sets the board there.</source>
        <translation>Las perspectivas del zorro tras cada jugada. Izquierda y Derecha eligen una jugada, Intro pone el tablero ahí.</translation>
    </message>
    <message>
        <source>Fox wins</source>
        <translation>Gana el zorro</translation>
    </message>
    <message>
        <source>Hounds win</source>
        <translation>Ganan los perros</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analizando…</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewTexts</name>
    <message numerus="yes">
        <source>%1: %2 best, %3 slower, %n mistake(s)</source>
        <translation>
            <numerusform>%1 — mejores: %2, más lentas: %3, errores: %n</numerusform>
            <numerusform>%1 — mejores: %2, más lentas: %3, errores: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Zorro</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Perros</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lenta</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>After the end</source>
        <translation>Tras el final</translation>
    </message>
    <message>
        <source>Not analysed</source>
        <translation>Sin analizar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Bando</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Best moves</source>
        <translation>Mejores jugadas</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>No mistakes</source>
        <translation>Sin errores</translation>
    </message>
    <message>
        <source>First mistake: Move %1, %2: %3 → %4</source>
        <translation>Primer error: jugada %1, %2: %3 → %4</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Inicio: %1</translation>
    </message>
    <message>
        <source>Move %1, %2: %3</source>
        <translation>Jugada %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewWindow</name>
    <message>
        <source>Game review</source>
        <translation>Revisión de la partida</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>Review summary</source>
        <translation>Resumen de la revisión</translation>
    </message>
    <message>
        <source>Reviewed moves</source>
        <translation>Jugadas revisadas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the review</source>
        <translation>Copiar la revisión</translation>
    </message>
    <message>
        <source>Puts the review on the clipboard as text (Ctrl+C)</source>
        <translation>Copia la revisión al portapapeles como texto (Control+C)</translation>
    </message>
    <message>
        <source>%1.
%2</source>
        <translation>%1.
%2</translation>
    </message>
    <message>
        <source>&amp;Practise these positions</source>
        <translation>&amp;Practicar estas posiciones</translation>
    </message>
    <message>
        <source>Each position before a move that gave a win away, as a puzzle</source>
        <translation>Cada posición anterior a una jugada que regaló una victoria, como problema</translation>
    </message>
</context>
<context>
    <name>tarnvale::TSetUpBoard</name>
    <message>
        <source>Set-up board</source>
        <translation>Tablero de preparación</translation>
    </message>
    <message>
        <source>no fox</source>
        <translation>sin zorro</translation>
    </message>
    <message>
        <source>fox on %1</source>
        <translation>zorro en %1</translation>
    </message>
    <message>
        <source>%1; hounds on: %2; cursor on %3</source>
        <translation>%1; perros en: %2; cursor en %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna casilla</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>light square</source>
        <translation>casilla clara</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>zorro</translation>
    </message>
    <message>
        <source>hound</source>
        <translation>perro</translation>
    </message>
    <message>
        <source>fox on a light square</source>
        <translation>zorro en una casilla clara</translation>
    </message>
    <message>
        <source>hound on a light square</source>
        <translation>perro en una casilla clara</translation>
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
        <translation>Turno: zorro</translation>
    </message>
    <message>
        <source>Hound moves</source>
        <translation>Turno: perros</translation>
    </message>
    <message numerus="yes">
        <source>Fox won %n game(s)</source>
        <translation>
            <numerusform>Zorro: %n victoria</numerusform>
            <numerusform>Zorro: %n victorias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hound won %n game(s)</source>
        <translation>
            <numerusform>Perros: %n victoria</numerusform>
            <numerusform>Perros: %n victorias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnvale::TTrainerWindow</name>
    <message>
        <source>Puzzles</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Tablero del problema</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>Ver la &amp;solución</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Preparing the puzzles...</source>
        <translation>Preparando los problemas…</translation>
    </message>
    <message>
        <source>Puzzles: %1</source>
        <translation>Problemas: %1</translation>
    </message>
</context>
</TS>
