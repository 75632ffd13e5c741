<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>tarnvale::TAccessibleNames</name>
    <message>
        <source>Help text</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Список ходов</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>the fox opens</source>
        <translation>начинает лиса</translation>
    </message>
    <message>
        <source>the hounds open</source>
        <translation>начинают гончие</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, не отмечено</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1, подменю</translation>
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
        <translation>&amp;Компьютер</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>Показывать &amp;анализ</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>&amp;Computer plays</source>
        <translation>&amp;Компьютер играет</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ни за кого</translation>
    </message>
    <message>
        <source>&amp;Fox</source>
        <translation>За &amp;лису</translation>
    </message>
    <message>
        <source>&amp;Hounds</source>
        <translation>За &amp;гончих</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>&amp;Perfect</source>
        <translation>&amp;Идеальный</translation>
    </message>
    <message>
        <source>&amp;Good</source>
        <translation>&amp;Хороший</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Начальный</translation>
    </message>
    <message>
        <source>Computer &amp;moves now</source>
        <translation>Компьютер &amp;ходит сейчас</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Идёт анализ…</translation>
    </message>
    <message>
        <source>&amp;Review game</source>
        <translation>&amp;Разбор партии</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Подсказка: %1</translation>
    </message>
    <message>
        <source>No move to hint</source>
        <translation>Подсказать нечего</translation>
    </message>
    <message>
        <source>&amp;Tell the analysis</source>
        <translation>&amp;Озвучить анализ</translation>
    </message>
    <message>
        <source>no move of this piece keeps the win</source>
        <translation>ни один ход этой фигуры не сохраняет выигрыш</translation>
    </message>
    <message>
        <source>the win is kept on %1</source>
        <translation>выигрыш сохраняет ход на %1</translation>
    </message>
    <message>
        <source>&amp;Puzzles</source>
        <translation>&amp;Задачи</translation>
    </message>
</context>
<context>
    <name>tarnvale::TAnnouncer</name>
    <message>
        <source>Took back %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n move(s)</source>
        <translation>
            <numerusform>Загружен %n ход</numerusform>
            <numerusform>Загружено %n хода</numerusform>
            <numerusform>Загружено %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, the last %2</source>
        <translation>%1, последний — %2</translation>
    </message>
    <message>
        <source>New game: fox on %1, hounds on %2</source>
        <translation>Новая партия: лиса на %1, гончие на %2</translation>
    </message>
    <message>
        <source>Fox wins.</source>
        <translation>Лиса выигрывает.</translation>
    </message>
    <message>
        <source>Hounds win.</source>
        <translation>Гончие выигрывают.</translation>
    </message>
    <message>
        <source>Fox to move.</source>
        <translation>Ход лисы.</translation>
    </message>
    <message>
        <source>Hounds to move.</source>
        <translation>Ход гончих.</translation>
    </message>
    <message>
        <source>Board at the start</source>
        <translation>Начальная позиция</translation>
    </message>
    <message>
        <source>Board after move %1, %2</source>
        <translation>Позиция после хода %1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No move yet</source>
        <translation>Ходов ещё не было</translation>
    </message>
    <message>
        <source>Last move %1</source>
        <translation>Последний ход: %1</translation>
    </message>
    <message>
        <source>Rewind stopped</source>
        <translation>Перемотка остановлена</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBlockedNotice</name>
    <message>
        <source>The hounds cannot move. Take a move back or start a new game.</source>
        <translation>Гончие не могут ходить. Отмените ход или начните новую партию.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoard</name>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoardAccessible</name>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ряд %1</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoardView</name>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>light square</source>
        <translation>светлое поле</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>лиса</translation>
    </message>
    <message>
        <source>hound</source>
        <translation>гончая</translation>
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
        <translation>Тренер</translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation>Верну&amp;ть ход</translation>
    </message>
    <message>
        <source>Play o&amp;n</source>
        <translation>Играть &amp;дальше</translation>
    </message>
    <message>
        <source>Show the &amp;best move</source>
        <translation>Показать &amp;лучший ход</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoachTexts</name>
    <message numerus="yes">
        <source>This gives away your win: before it, the fox won in %n move(s).</source>
        <translation>
            <numerusform>Этим ходом вы упускаете победу: до него лиса выигрывала за %n ход.</numerusform>
            <numerusform>Этим ходом вы упускаете победу: до него лиса выигрывала за %n хода.</numerusform>
            <numerusform>Этим ходом вы упускаете победу: до него лиса выигрывала за %n ходов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This gives away your win: before it, the hounds won in %n move(s).</source>
        <translation>
            <numerusform>Этим ходом вы упускаете победу: до него гончие выигрывали за %n ход.</numerusform>
            <numerusform>Этим ходом вы упускаете победу: до него гончие выигрывали за %n хода.</numerusform>
            <numerusform>Этим ходом вы упускаете победу: до него гончие выигрывали за %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now neither side can force a win.</source>
        <translation>Теперь ни одна сторона не может добиться победы.</translation>
    </message>
    <message numerus="yes">
        <source>Now the hounds win in %n move(s).</source>
        <translation>
            <numerusform>Теперь гончие выигрывают за %n ход.</numerusform>
            <numerusform>Теперь гончие выигрывают за %n хода.</numerusform>
            <numerusform>Теперь гончие выигрывают за %n ходов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Now the fox wins in %n move(s).</source>
        <translation>
            <numerusform>Теперь лиса выигрывает за %n ход.</numerusform>
            <numerusform>Теперь лиса выигрывает за %n хода.</numerusform>
            <numerusform>Теперь лиса выигрывает за %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The best move was %1.</source>
        <translation>Лучшим ходом был %1.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCodeDialog</name>
    <message>
        <source>Joining a network game</source>
        <translation>Присоединение к сетевой партии</translation>
    </message>
    <message numerus="yes">
        <source>The code was not right. Tries left: %n</source>
        <translation>
            <numerusform>Код неверен. Осталась %n попытка.</numerusform>
            <numerusform>Код неверен. Осталось %n попытки.</numerusform>
            <numerusform>Код неверен. Осталось %n попыток.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the host&apos;s code again:</source>
        <translation>Введите код хозяина партии ещё раз:</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoreTexts</name>
    <message>
        <source>Fox on %1</source>
        <translation>Лиса на %1</translation>
    </message>
    <message>
        <source>Hound on %1</source>
        <translation>Гончая на %1</translation>
    </message>
    <message>
        <source>We have a winner!!!<byte value="xd"/>Congratulations to Fox</source>
        <translation>Есть победитель!!!<byte value="xd"/>Поздравляем лису</translation>
    </message>
    <message>
        <source>We have a winner!!!<byte value="xd"/>Congratulations to Hounds</source>
        <translation>Есть победитель!!!<byte value="xd"/>Поздравляем гончих</translation>
    </message>
    <message>
        <source>No analysis</source>
        <translation>Нет анализа</translation>
    </message>
    <message>
        <source>Fox has won</source>
        <translation>Лиса победила</translation>
    </message>
    <message>
        <source>Hounds have won</source>
        <translation>Гончие победили</translation>
    </message>
    <message>
        <source>Fox cannot move: nobody wins</source>
        <translation>Лиса заперта: победителя нет</translation>
    </message>
    <message>
        <source>Hounds cannot move: nobody wins</source>
        <translation>Гончие заперты: победителя нет</translation>
    </message>
    <message>
        <source>it is not a move such as b1-a2</source>
        <translation>это не ход вида b1-a2</translation>
    </message>
    <message>
        <source>no piece stands on its first square</source>
        <translation>на её первом поле нет фигуры</translation>
    </message>
    <message>
        <source>its target square is not empty</source>
        <translation>её целевое поле занято</translation>
    </message>
    <message>
        <source>No forced result</source>
        <translation>Нет форсированного исхода</translation>
    </message>
    <message numerus="yes">
        <source>Fox wins in %n move(s)</source>
        <translation>
            <numerusform>Лиса выигрывает за %n ход</numerusform>
            <numerusform>Лиса выигрывает за %n хода</numerusform>
            <numerusform>Лиса выигрывает за %n ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hounds win in %n move(s)</source>
        <translation>
            <numerusform>Гончие выигрывают за %n ход</numerusform>
            <numerusform>Гончие выигрывают за %n хода</numerusform>
            <numerusform>Гончие выигрывают за %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>Best play: %1</source>
        <translation>Без ошибок: %1</translation>
    </message>
    <message>
        <source>No analysis</source>
        <comment>inside a sentence</comment>
        <translation>нет анализа</translation>
    </message>
    <message>
        <source>Fox has won</source>
        <comment>inside a sentence</comment>
        <translation>лиса победила</translation>
    </message>
    <message>
        <source>Hounds have won</source>
        <comment>inside a sentence</comment>
        <translation>гончие победили</translation>
    </message>
    <message>
        <source>Fox cannot move: nobody wins</source>
        <comment>inside a sentence</comment>
        <translation>лиса заперта, победителя нет</translation>
    </message>
    <message>
        <source>Hounds cannot move: nobody wins</source>
        <comment>inside a sentence</comment>
        <translation>гончие заперты, победителя нет</translation>
    </message>
    <message>
        <source>No forced result</source>
        <comment>inside a sentence</comment>
        <translation>нет форсированного исхода</translation>
    </message>
    <message numerus="yes">
        <source>Fox wins in %n move(s)</source>
        <comment>inside a sentence</comment>
        <translation>
            <numerusform>лиса выигрывает за %n ход</numerusform>
            <numerusform>лиса выигрывает за %n хода</numerusform>
            <numerusform>лиса выигрывает за %n ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hounds win in %n move(s)</source>
        <comment>inside a sentence</comment>
        <translation>
            <numerusform>гончие выигрывают за %n ход</numerusform>
            <numerusform>гончие выигрывают за %n хода</numerusform>
            <numerusform>гончие выигрывают за %n ходов</numerusform>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Skip the rest</source>
        <translation>&amp;Пропустить остальное</translation>
    </message>
</context>
<context>
    <name>tarnvale::TFileService</name>
    <message>
        <source>Text files (*,txt) (*.txt)</source>
        <translation>Текстовые файлы (*,txt) (*.txt)</translation>
    </message>
    <message>
        <source>All files (*,*) (*)</source>
        <translation>Все файлы (*,*) (*)</translation>
    </message>
    <message>
        <source>Select a saved board to reload </source>
        <translation>Выберите сохранённую партию для загрузки</translation>
    </message>
    <message>
        <source>Save board moves as text file</source>
        <translation>Сохранить ходы в текстовый файл</translation>
    </message>
    <message>
        <source>No moves to save</source>
        <translation>Нет ходов для сохранения</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>Нельзя сохранить в %1: это не обычный файл.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>The file %1 is not a regular file and cannot be a saved move list. The game was left as it was.</source>
        <translation>Файл %1 не является обычным файлом и не может быть сохранённым списком ходов. Партия осталась без изменений.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>The file %1 is larger than 1 MiB and cannot be a saved move list. The game was left as it was.</source>
        <translation>Файл %1 больше 1 МиБ и не может быть сохранённым списком ходов. Партия осталась без изменений.</translation>
    </message>
    <message>
        <source>Loading the moves...</source>
        <translation>Загрузка ходов…</translation>
    </message>
    <message>
        <source>The file %1 stops being a move list at line %2, &quot;%3&quot;: %4. The moves before that line were replayed.</source>
        <translation>Файл %1 перестаёт быть списком ходов в строке %2, «%3»: %4. Ходы до этой строки были воспроизведены.</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>This game began in a set-up position, which a plain move list cannot hold. Export it as a PGN game instead?</source>
        <translation>Эта партия началась с расставленной позиции, которую простой список ходов сохранить не может. Экспортировать её как партию PGN?</translation>
    </message>
</context>
<context>
    <name>tarnvale::TForm1</name>
    <message>
        <source>Tarnvale %1, the game of the fox and the hounds: visit our home page</source>
        <translation>Tarnvale %1, игра о лисе и гончих: посетите нашу домашнюю страницу</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Initial Fox column</source>
        <translation>Столбец лисы</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Show board labels</source>
        <translation>Имена полей</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Load saved board</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>First Move</source>
        <translation>Первый ход</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Лиса</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Гончие</translation>
    </message>
    <message>
        <source>Fox wins</source>
        <translation>Лиса выиграла</translation>
    </message>
    <message>
        <source>Hound Wins</source>
        <translation>Гончие выиграли</translation>
    </message>
    <message>
        <source>Moves listed below. Click an entry to restore board to before that move</source>
        <translation>Ходы перечислены ниже. Щелчок по ходу вернёт доску к моменту до него</translation>
    </message>
</context>
<context>
    <name>tarnvale::TGameRecords</name>
    <message>
        <source>fox</source>
        <translation>лиса</translation>
    </message>
    <message>
        <source>hounds</source>
        <translation>гончие</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2 (line %3, %n moves)</source>
        <translation>
            <numerusform>%1. %2 (строка %3, %n ход)</numerusform>
            <numerusform>%1. %2 (строка %3, %n хода)</numerusform>
            <numerusform>%1. %2 (строка %3, %n ходов)</numerusform>
        </translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>, stops early</source>
        <translation>, обрывается раньше</translation>
    </message>
    <message>
        <source>Start: %1, %2 to move</source>
        <translation>Начало: %1, ход: %2</translation>
    </message>
    <message>
        <source>Moves read: %1</source>
        <translation>Прочитанные ходы: %1</translation>
    </message>
    <message>
        <source>Playing this game takes the moves before that line.</source>
        <translation>Если играть эту партию, будут взяты ходы до этой строки.</translation>
    </message>
    <message>
        <source>Portable game notation (*.pgn)</source>
        <translation>Переносимая нотация партий (*.pgn)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Export game (PGN)</source>
        <translation>Экспорт партии (PGN)</translation>
    </message>
    <message>
        <source>Import game (PGN)</source>
        <translation>Импорт партии (PGN)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>The whole game as an animated GIF (*.gif)</source>
        <translation>Вся партия в виде анимированного GIF (*.gif)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Экспорт изображения</translation>
    </message>
    <message>
        <source>The clipboard holds no position Tarnvale can play (character %1: %2). The game was left as it was.</source>
        <translation>В буфере обмена нет позиции, которую Tarnvale может сыграть (символ %1: %2). Партия осталась как была.</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>Нельзя сохранить в %1: это не обычный файл.</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message numerus="yes">
        <source>The game was written up to the move that decided it; the %n moves after it are not in the file.</source>
        <translation>
            <numerusform>Партия записана до хода, который её решил; %n ход после него не попал в файл.</numerusform>
            <numerusform>Партия записана до хода, который её решил; %n хода после него не попали в файл.</numerusform>
            <numerusform>Партия записана до хода, который её решил; %n ходов после него не попали в файл.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>The file %1 is larger than 16 MiB. The game was left as it was.</source>
        <translation>Файл %1 больше 16 МиБ. Партия осталась как была.</translation>
    </message>
    <message>
        <source>The file %1 holds no game. The game was left as it was.</source>
        <translation>В файле %1 нет ни одной партии. Партия осталась как была.</translation>
    </message>
    <message>
        <source>(the file holds more games; the first %1 are listed)</source>
        <translation>(в файле больше партий; показаны первые %1)</translation>
    </message>
</context>
<context>
    <name>tarnvale::THelpText</name>
    <message>
        <source>Tarnvale: the fox and the hounds</source>
        <translation>Tarnvale: лиса и гончие</translation>
    </message>
    <message>
        <source>This board lets you explore strategies
for one of the oldest pursuit games.
Play both sides yourself, or play a
friend who shares your mouse.</source>
        <translation>На этой доске можно исследовать
стратегии одной из древнейших игр в
погоню. Играйте за обе стороны сами
или с другом за одной мышью.</translation>
    </message>
    <message>
        <source>The fox seems to have a big advantage.
If you find a winning strategy for the
hounds, please let us know how it goes!</source>
        <translation>Кажется, у лисы большое преимущество.
Если вы найдёте выигрышную стратегию
за гончих, пожалуйста, напишите нам!</translation>
    </message>
    <message>
        <source>Pieces are played by drag and drop.</source>
        <translation>Фигуры передвигают перетаскиванием.</translation>
    </message>
    <message>
        <source>To undo a move, press the U key or the
Undo button. To redo a move you took
back, press the R key or the Redo button.</source>
        <translation>Чтобы отменить ход, нажмите клавишу U
или кнопку «Отменить». Чтобы повторить
отменённый ход, нажмите клавишу R или
кнопку «Повторить».</translation>
    </message>
    <message>
        <source>Boards can be saved with the Save button
and later restored with the Load button.</source>
        <translation>Кнопка «Сохранить» сохраняет партию,
а кнопка «Загрузить» потом её
восстанавливает.</translation>
    </message>
    <message>
        <source>The rules, as found in traditional
board game collections
----------------------------------------</source>
        <translation>Правила, как их приводят
традиционные сборники настольных игр
----------------------------------------</translation>
    </message>
    <message>
        <source>The game is played on an 8 x 8
checkerboard. Only the dark squares
are used.</source>
        <translation>Игра идёт на шахматной доске 8 x 8.
Используются только тёмные поля.</translation>
    </message>
    <message>
        <source>The four hounds start on the dark
squares of one edge of the board. The
fox starts on any dark square of the
opposite edge.</source>
        <translation>Четыре гончие начинают на тёмных полях
одного края доски. Лиса начинает на
любом тёмном поле противоположного
края.</translation>
    </message>
    <message>
        <source>The fox tries to reach one of the
hounds&apos; starting squares; the hounds
try to stop it.</source>
        <translation>Лиса старается дойти до одного из
начальных полей гончих; гончие
стараются ей помешать.</translation>
    </message>
    <message>
        <source>Hounds move one square diagonally
forward. The fox moves one square
diagonally, forward or backward.</source>
        <translation>Гончие ходят на одно поле по диагонали
вперёд. Лиса ходит на одно поле по
диагонали, вперёд или назад.</translation>
    </message>
    <message>
        <source>There is no jumping, no promotion and
no removal of pieces.</source>
        <translation>Нет ни прыжков, ни превращений, ни
взятия фигур.</translation>
    </message>
    <message>
        <source>The fox moves first. On their turn the
hounds move one hound.</source>
        <translation>Лиса ходит первой. В свой ход гончие
ходят одной гончей.</translation>
    </message>
    <message>
        <source>The fox loses when hounds occupy every
square it could move to.</source>
        <translation>Лиса проигрывает, когда гончие занимают
все поля, на которые она могла бы пойти.</translation>
    </message>
</context>
<context>
    <name>tarnvale::THistoryNavigator</name>
    <message>
        <source>No move to take back</source>
        <translation>Нет хода для отмены</translation>
    </message>
    <message>
        <source>No move to make again</source>
        <translation>Нет хода для повтора</translation>
    </message>
</context>
<context>
    <name>tarnvale::THostDialog</name>
    <message>
        <source>Host a network game</source>
        <translation>Создать сетевую партию</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Лиса</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Гончие</translation>
    </message>
    <message>
        <source>You play:</source>
        <translation>Вы играете:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>The fox&apos;s column and the first move are this window&apos;s options.</source>
        <translation>Столбец лисы и первый ход задаются настройками этого окна.</translation>
    </message>
    <message>
        <source>The port must be a number from %1 to %2.</source>
        <translation>Порт должен быть числом от %1 до %2.</translation>
    </message>
    <message>
        <source>&amp;Open my router for this game</source>
        <translation>&amp;Открыть мой роутер для этой игры</translation>
    </message>
    <message>
        <source>Asks the home router (NAT-PMP or UPnP) to let the other player in from the internet on this port while the game is hosted.</source>
        <translation>Просит домашний роутер (NAT-PMP или UPnP) пропускать другого игрока из интернета на этот порт, пока партия создана.</translation>
    </message>
</context>
<context>
    <name>tarnvale::THowToPlayText</name>
    <message>
        <source>How to play Tarnvale</source>
        <translation>Как играть в Tarnvale</translation>
    </message>
    <message>
        <source>THE RULES</source>
        <translation>ПРАВИЛА</translation>
    </message>
    <message>
        <source>The game is played on an 8 x 8 checkerboard. Only the dark squares are used.</source>
        <translation>Игра идёт на шахматной доске 8 x 8. Используются только тёмные поля.</translation>
    </message>
    <message>
        <source>The four hounds start on the dark squares of one edge of the board. The fox starts on any dark square of the opposite edge: choose its column under Initial Fox column.</source>
        <translation>Четыре гончие начинают на тёмных полях одного края доски. Лиса начинает на любом тёмном поле противоположного края: её столбец выбирается в группе «Столбец лисы».</translation>
    </message>
    <message>
        <source>The fox tries to reach one of the hounds&apos; starting squares; the hounds try to stop it. The fox wins as soon as no hound stands on a row above it.</source>
        <translation>Лиса старается дойти до одного из начальных полей гончих; гончие стараются ей помешать. Лиса выигрывает, как только ни одна гончая не стоит на ряду выше неё.</translation>
    </message>
    <message>
        <source>Hounds move one square diagonally forward. The fox moves one square diagonally, forward or backward. There is no jumping, no promotion and no removal of pieces.</source>
        <translation>Гончие ходят на одно поле по диагонали вперёд. Лиса ходит на одно поле по диагонали, вперёд или назад. Нет ни прыжков, ни превращений, ни взятия фигур.</translation>
    </message>
    <message>
        <source>The fox moves first unless First Move says Hounds; then the sides take turns. On their turn the hounds move one hound.</source>
        <translation>Лиса ходит первой, если в группе «Первый ход» не выбраны «Гончие»; затем стороны ходят по очереди. В свой ход гончие передвигают одну гончую.</translation>
    </message>
    <message>
        <source>The fox loses when hounds occupy every square it could move to.</source>
        <translation>Лиса проигрывает, когда гончие занимают все поля, на которые она могла бы пойти.</translation>
    </message>
    <message>
        <source>A won position is announced and counted in the tallies at the bottom left. Nothing is locked: you can play on or take moves back. If the hounds are left without a move while nobody has won, the game says so: take a move back or start a new game.</source>
        <translation>О выигранной позиции сообщается, и она засчитывается в счёте внизу слева. Ничего не блокируется: можно играть дальше или отменять ходы. Если у гончих не осталось хода, а никто не выиграл, игра сообщит об этом: отмените ход или начните новую партию.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE MOUSE</source>
        <translation>ИГРА МЫШЬЮ</translation>
    </message>
    <message>
        <source>Drag a piece of the side to move onto a square. The board takes it only on a legal square; the pointer shows whether it would. Escape, or leaving the window, cancels a drag.</source>
        <translation>Перетащите фигуру стороны, чей ход, на поле. Доска принимает её только на допустимом поле; указатель показывает, примет ли. Escape или уход из окна отменяет перетаскивание.</translation>
    </message>
    <message>
        <source>PLAYING WITH THE KEYS</source>
        <translation>ИГРА С КЛАВИАТУРЫ</translation>
    </message>
    <message>
        <source>Switch on View &gt; Keyboard play. On the board the arrow keys move the blue cursor, Space picks up the piece under it and Space again puts it down on the cursor&apos;s square; Escape puts it back. A refused key flashes the cursor red.</source>
        <translation>Включите «Вид &gt; Игра с клавиатуры». На доске стрелки двигают синий курсор, Пробел поднимает фигуру под ним, а повторный Пробел ставит её на поле курсора; Escape возвращает её на место. Если клавиша не принята, курсор мигает красным.</translation>
    </message>
    <message>
        <source>THE MOVE LIST</source>
        <translation>СПИСОК ХОДОВ</translation>
    </message>
    <message>
        <source>Undo (the U key or Ctrl+Z) takes the newest move back; Redo (the R key or Ctrl+Shift+Z) makes it again. Save current board writes the list to a text file; Load saved board replays one onto a new game.</source>
        <translation>«Отменить» (клавиша U или Ctrl+Z) отменяет последний ход; «Повторить» (клавиша R или Ctrl+Shift+Z) делает его снова. «Сохранить» записывает список в текстовый файл; «Загрузить» воспроизводит такой файл в новой партии.</translation>
    </message>
    <message>
        <source>THE PLAY MENU</source>
        <translation>МЕНЮ «КОМПЬЮТЕР»</translation>
    </message>
    <message>
        <source>The game is solved: the program knows the result of every position with best play.</source>
        <translation>Игра решена: программа знает исход каждой позиции при лучшей игре.</translation>
    </message>
    <message>
        <source>Show analysis writes that result beside the turn label and, while you drag a piece, tints its targets green (a win for you), yellow (no forced result) or red (a loss).</source>
        <translation>«Показывать анализ» пишет этот исход рядом с надписью о ходе и, пока вы тащите фигуру, окрашивает поля, куда она может пойти, в зелёный (ваша победа), жёлтый (нет форсированного исхода) или красный (поражение).</translation>
    </message>
    <message>
        <source>Hint (Ctrl+H) frames the squares of the best move.</source>
        <translation>«Подсказка» (Ctrl+H) обводит поля лучшего хода.</translation>
    </message>
    <message>
        <source>Computer plays lets the computer take the fox or the hounds, at the strength chosen under Strength: Perfect (wins fastest, loses slowest), Good (a perfect move four times in five) or Beginner (any legal move). Undo takes back its reply with your move; after an undo, redo or rewind it waits until you move or choose Computer moves now.</source>
        <translation>Пункт «Компьютер играет» отдаёт компьютеру лису или гончих; уровень выбирается в пункте «Уровень»: «Идеальный» (выигрывает быстрее всего, проигрывает как можно позже), «Хороший» (идеальный ход четыре раза из пяти) или «Начальный» (любой допустимый ход). «Отменить» отменяет его ответ вместе с вашим ходом; после отмены, повтора или перемотки он ждёт, пока вы не сделаете ход или не выберете «Компьютер ходит сейчас».</translation>
    </message>
    <message>
        <source>Review game (Ctrl+Shift+R) judges every move of the game by best play and lets you go to any of them.</source>
        <translation>«Разбор партии» (Ctrl+Shift+R) оценивает каждый ход партии в сравнении с лучшей игрой и позволяет перейти к любому из них.</translation>
    </message>
    <message>
        <source>View &gt; Mark last move tints the squares of the newest move.</source>
        <translation>«Вид &gt; Отмечать последний ход» подсвечивает поля последнего хода.</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>СОЧЕТАНИЯ КЛАВИШ</translation>
    </message>
    <message>
        <source>Ctrl+N  new game (the Reset button)</source>
        <translation>Ctrl+N  новая партия (кнопка «Заново»)</translation>
    </message>
    <message>
        <source>Ctrl+O  load a saved move list</source>
        <translation>Ctrl+O  загрузить сохранённый список ходов</translation>
    </message>
    <message>
        <source>Ctrl+S  save the move list</source>
        <translation>Ctrl+S  сохранить список ходов</translation>
    </message>
    <message>
        <source>Ctrl+Z, U  undo</source>
        <translation>Ctrl+Z, U  отменить ход</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, R  redo</source>
        <translation>Ctrl+Shift+Z, R  повторить ход</translation>
    </message>
    <message>
        <source>Ctrl+H  hint</source>
        <translation>Ctrl+H  подсказка</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R  review the game</source>
        <translation>Ctrl+Shift+R  разбор партии</translation>
    </message>
    <message>
        <source>Escape  cancel a drag, put a lifted piece back, stop a rewind</source>
        <translation>Escape  отменить перетаскивание, вернуть поднятую фигуру, остановить перемотку</translation>
    </message>
    <message>
        <source>Ctrl+Q  quit</source>
        <translation>Ctrl+Q  выход</translation>
    </message>
    <message>
        <source>PLAYING WITH A SCREEN READER</source>
        <translation>ИГРА С ПРОГРАММОЙ ЧТЕНИЯ ЭКРАНА</translation>
    </message>
    <message>
        <source>Every move is written into the list on the right, for example b1-a2. Click a line, or press Ctrl+Enter on it, to rewind the game, one move every half second, to just before that move; click another line to change where it stops, and press Escape or make a move to stop it where it is.</source>
        <translation>Каждый ход записывается в список справа, например b1-a2. Щёлкните по строке или нажмите на ней Ctrl+Enter, чтобы перемотать партию назад, по ходу каждые полсекунды, до момента перед этим ходом; щёлкните по другой строке, чтобы изменить, где перемотка остановится, а Escape или ход остановит её там, где она есть.</translation>
    </message>
    <message>
        <source>Ctrl+Enter  in the move list: rewind to before that line</source>
        <translation>Ctrl+Enter  в списке ходов: перемотать до этой строки</translation>
    </message>
    <message>
        <source>The board is a table of 64 squares, each read with what stands on it, for example &quot;e8, fox&quot;, &quot;c2, hound&quot; or &quot;d5, empty&quot;; light squares, where no piece can go, are read as light squares. With Keyboard play on, the reader follows the cursor square by square. Space on a piece says where it can move; every move, whoever made it, is read with the side to move next, and so are a take-back, a new game, a win and the reason a key was refused. A load is read once, at its end. In the move list, Ctrl+Enter on a line rewinds as a click does. Play &gt; Hint reads the best move. In the game review, the summary is read with the table of moves, and a row chosen there is read as where the board now stands.</source>
        <translation>Доска — это таблица из 64 полей; каждое читается вместе с тем, что на нём стоит, например «e8, лиса», «c2, гончая» или «d5, пусто»; светлые поля, куда не может пойти ни одна фигура, читаются как светлые поля. Если включена «Игра с клавиатуры», программа чтения следует за курсором поле за полем. Пробел на фигуре сообщает, куда она может пойти; каждый ход, кто бы его ни сделал, читается вместе со стороной, которая ходит следующей, — так же, как отмена хода, новая партия, победа и причина, по которой клавиша не принята. Загрузка читается один раз, когда она закончена. В списке ходов Ctrl+Enter на строке перематывает партию, как щелчок. «Компьютер &gt; Подсказка» читает лучший ход. В разборе партии итоги читаются вместе с таблицей ходов, а выбранная там строка — как позиция, в которой теперь стоит доска.</translation>
    </message>
    <message>
        <source>PLAYING OVER THE NETWORK</source>
        <translation>ИГРА ПО СЕТИ</translation>
    </message>
    <message>
        <source>Two windows, on two computers, can play one game. Game &gt; Host a network game picks your side and a TCP port (47624 unless changed) and shows the addresses, the port and a six-digit code; the other player types them into Game &gt; Join a network game, which also lists the games hosted on the local network.</source>
        <translation>Два окна на двух компьютерах могут играть одну партию. «Партия &gt; Создать сетевую партию» выбирает вашу сторону и TCP-порт (47624, если его не менять) и показывает адреса, порт и шестизначный код; второй игрок вводит их в «Партия &gt; Присоединиться к сетевой партии», где перечислены и партии, созданные в локальной сети.</translation>
    </message>
    <message>
        <source>Each window moves only its own side. An undo, a redo, a jump in the move list, a new game or a load is proposed to the other player, who accepts or declines it; until then you can withdraw it. A dropped line does not end the game: the guest connects again by itself. Game &gt; Leave the network game ends it.</source>
        <translation>Каждое окно ходит только своей стороной. Отмена, повтор, переход по списку ходов, новая партия или загрузка предлагаются второму игроку, который принимает или отклоняет предложение; до ответа вы можете его отозвать. Обрыв связи не прерывает партию: гость подключается снова сам. «Партия &gt; Покинуть сетевую партию» завершает её.</translation>
    </message>
    <message>
        <source>Moves travel unencrypted: the code only keeps strangers from joining. The host&apos;s firewall must let in its TCP port, and the list of games needs UDP port 47625.</source>
        <translation>Ходы передаются без шифрования: код лишь не пускает посторонних. Брандмауэр хозяина партии должен пропускать его TCP-порт, а списку партий нужен UDP-порт 47625.</translation>
    </message>
    <message>
        <source>Ctrl+I  tell a screen reader whose turn it is, the tallies and the last move</source>
        <translation>Ctrl+I  сообщить программе чтения экрана, чей ход, счёт побед и последний ход</translation>
    </message>
    <message>
        <source>F10  open the menu bar</source>
        <translation>F10  открыть строку меню</translation>
    </message>
    <message>
        <source>Ctrl+I (Help &gt; Where am I) reads whose turn it is, the tallies and the last move, wherever the focus is.</source>
        <translation>Ctrl+I («Справка &gt; Где я») читает, чей ход, счёт и последний ход, где бы ни был фокус.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y, R  redo</source>
        <translation>Ctrl+Shift+Z, Ctrl+Y, R  повторить ход</translation>
    </message>
    <message>
        <source>Game &gt; Set up a position puts the pieces anywhere for a new game, and shows who wins from there with best play. Edit &gt; Copy position (FEN) and Paste position (FEN), and Game &gt; Export game (PGN) and Import game (PGN), exchange positions and games with other programs; a game begun in a set-up position is saved this way only. Game &gt; Export picture writes the board as PNG or SVG, or the whole game as an animated GIF.</source>
        <translation>Партия &gt; Расставить позицию ставит фигуры куда угодно для новой партии и показывает, кто оттуда выигрывает при лучшей игре. Правка &gt; Копировать позицию (FEN) и Вставить позицию (FEN), а также Партия &gt; Экспортировать партию (PGN) и Импортировать партию (PGN) обмениваются позициями и партиями с другими программами; партию, начатую с расставленной позиции, можно сохранить только так. Партия &gt; Экспортировать рисунок доски записывает доску в PNG или SVG, а всю партию — в анимированный GIF.</translation>
    </message>
    <message>
        <source>View &gt; Coach (off at start) warns in a bar below the board when your move gives a won position away, with Take back, Play on and Show the best move. It never coaches a network game.</source>
        <translation>Вид &gt; Тренер (в начале выключен) предупреждает в полосе под доской, когда ваш ход упускает выигранную позицию, и предлагает «Вернуть ход», «Играть дальше» и «Показать лучший ход». В сетевой партии он не подсказывает.</translation>
    </message>
    <message>
        <source>On the board, P reads where the pieces are. With Keyboard play on, Shift and Left or Right read the cursor&apos;s rank, Shift and Up or Down its file. Ctrl+Shift+A (Play &gt; Tell the analysis) reads who wins from here with best play, and while the analysis is shown it is read after every move.</source>
        <translation>На доске клавиша P называет, где стоят фигуры. Когда включена игра с клавиатуры, Shift со стрелкой влево или вправо читает горизонталь курсора, Shift со стрелкой вверх или вниз — его вертикаль. Ctrl+Shift+A («Компьютер &gt; Озвучить анализ») сообщает, кто выигрывает отсюда при лучшей игре, а пока анализ показан, он читается после каждого хода.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A  tell a screen reader who wins with best play</source>
        <translation>Ctrl+Shift+A  сообщить программе чтения экрана, кто выигрывает при лучшей игре</translation>
    </message>
    <message>
        <source>P  on the board: tell a screen reader where the pieces are</source>
        <translation>P  на доске: сообщить программе чтения экрана, где стоят фигуры</translation>
    </message>
    <message>
        <source>Shift+arrow  with Keyboard play: read the cursor&apos;s rank or file</source>
        <translation>Shift+стрелка  при игре с клавиатуры: прочитать горизонталь или вертикаль курсора</translation>
    </message>
</context>
<context>
    <name>tarnvale::TImportDialog</name>
    <message>
        <source>Import game (PGN)</source>
        <translation>Импорт партии (PGN)</translation>
    </message>
    <message>
        <source>&amp;Games in the file:</source>
        <translation>&amp;Партии в файле:</translation>
    </message>
    <message>
        <source>&amp;What was read:</source>
        <translation>&amp;Что прочитано:</translation>
    </message>
    <message>
        <source>&amp;Play this game</source>
        <translation>&amp;Играть эту партию</translation>
    </message>
</context>
<context>
    <name>tarnvale::TInfoDialogs</name>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>About Tarnvale</source>
        <translation>О программе Tarnvale</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tarnvale %1&lt;/h3&gt;&lt;p&gt;The fox and the hounds, for two players at one mouse.&lt;/p&gt;&lt;p&gt;Released under the %2 licence.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tarnvale %1&lt;/h3&gt;&lt;p&gt;Лиса и гончие, для двух игроков за одной мышью.&lt;/p&gt;&lt;p&gt;Распространяется по лицензии %2.&lt;/p&gt;&lt;p&gt;Домашняя страница: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;It comes with Qt and other free software, each under its own licence: see the &lt;a href=&quot;%1&quot;&gt;licenses&lt;/a&gt; folder beside the program.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Вместе с программой поставляются Qt и другие свободные программы, каждая под своей лицензией: см. папку &lt;a href=&quot;%1&quot;&gt;licenses&lt;/a&gt; рядом с программой.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tarnvale::TJoinDialog</name>
    <message>
        <source>Join a network game</source>
        <translation>Присоединиться к сетевой партии</translation>
    </message>
    <message>
        <source>Host&apos;s address:</source>
        <translation>Адрес хозяина партии:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Код:</translation>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>Партии в этой сети:</translation>
    </message>
    <message>
        <source>%1 (%2, port %3): the host plays the fox</source>
        <translation>%1 (%2, порт %3): хозяин играет за лису</translation>
    </message>
    <message>
        <source>%1 (%2, port %3): the host plays the hounds</source>
        <translation>%1 (%2, порт %3): хозяин играет за гончих</translation>
    </message>
    <message>
        <source>The port must be a number from %1 to %2.</source>
        <translation>Порт должен быть числом от %1 до %2.</translation>
    </message>
    <message>
        <source>The address must be a computer&apos;s name or an IP address, such as 10.77.0.1 or fd77::1, and may end in a colon and a port, as in 10.77.0.1:47624 or [fd77::1]:47624.</source>
        <translation>Адрес должен быть именем компьютера или IP-адресом, например 10.77.0.1 или fd77::1, и может заканчиваться двоеточием и портом, например 10.77.0.1:47624 или [fd77::1]:47624.</translation>
    </message>
    <message>
        <source>That is not a whole invitation: one reads like tarnvale://203.0.113.7:47624/123456. Ask the host to copy it again.</source>
        <translation>Это не полное приглашение: оно выглядит так: tarnvale://203.0.113.7:47624/123456. Попросите хозяина партии скопировать его ещё раз.</translation>
    </message>
    <message>
        <source>Name or address, or paste an invitation</source>
        <translation>Имя или адрес, или вставьте приглашение</translation>
    </message>
</context>
<context>
    <name>tarnvale::TKeyboardPlay</name>
    <message>
        <source>No fox or hound of the side to move here</source>
        <translation>Здесь нет фигуры стороны, чей ход</translation>
    </message>
    <message>
        <source>Not a legal move</source>
        <translation>Недопустимый ход</translation>
    </message>
    <message>
        <source>Cursor on %1</source>
        <translation>Курсор на %1</translation>
    </message>
    <message>
        <source>%1 picked up; %2</source>
        <translation>%1 поднята; %2</translation>
    </message>
    <message>
        <source>no legal move</source>
        <translation>нет допустимого хода</translation>
    </message>
    <message>
        <source>can move to %1</source>
        <translation>может пойти на %1</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Возвращена на место</translation>
    </message>
    <message>
        <source>The other player moves that piece</source>
        <translation>Этой фигурой ходит другой игрок</translation>
    </message>
    <message>
        <source>Fox on %1. Hounds on %2.</source>
        <translation>Лиса на %1. Гончие на %2.</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 пусто</translation>
    </message>
    <message>
        <source>fox on %1</source>
        <translation>лиса на %1</translation>
    </message>
    <message>
        <source>hound on %1</source>
        <translation>гончая на %1</translation>
    </message>
    <message>
        <source>File %1: %2.</source>
        <translation>Вертикаль %1: %2.</translation>
    </message>
    <message>
        <source>Rank %1: %2.</source>
        <translation>Горизонталь %1: %2.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Keyboard play is off: View, Keyboard play switches it on. P tells where the pieces are.</source>
        <translation>Игра с клавиатуры выключена: её включает пункт Вид, Игра с клавиатуры. P называет, где стоят фигуры.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TMainMenu</name>
    <message>
        <source>Menu bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Партия</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Новая партия</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Загрузить...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>П&amp;равка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Show board &amp;labels</source>
        <translation>Показывать &amp;имена полей</translation>
    </message>
    <message>
        <source>&amp;Mark last move</source>
        <translation>&amp;Отмечать последний ход</translation>
    </message>
    <message>
        <source>&amp;Keyboard play</source>
        <translation>Игра с &amp;клавиатуры</translation>
    </message>
    <message>
        <source>On the board: arrow keys move the cursor, Space picks up and puts down, Escape lets go</source>
        <translation>На доске: стрелки двигают курсор, Пробел поднимает и ставит, Escape отпускает</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About Tarnvale</source>
        <translation>&amp;О программе Tarnvale</translation>
    </message>
    <message>
        <source>Play with the keys: on the board the arrow keys move the cursor, Space picks up a piece and puts it down, Escape puts it back</source>
        <translation>Игра с клавиатуры: на доске стрелки двигают курсор, Пробел поднимает фигуру и ставит её, Escape возвращает её на место</translation>
    </message>
    <message>
        <source>&amp;Where am I</source>
        <translation>&amp;Где я</translation>
    </message>
    <message>
        <source>Set &amp;up a position...</source>
        <translation>Р&amp;асставить позицию...</translation>
    </message>
    <message>
        <source>&amp;Import game (PGN)...</source>
        <translation>&amp;Импортировать партию (PGN)...</translation>
    </message>
    <message>
        <source>E&amp;xport game (PGN)...</source>
        <translation>&amp;Экспортировать партию (PGN)...</translation>
    </message>
    <message>
        <source>Export &amp;picture...</source>
        <translation>Экспортировать &amp;рисунок доски...</translation>
    </message>
    <message>
        <source>&amp;Copy position (FEN)</source>
        <translation>&amp;Копировать позицию (FEN)</translation>
    </message>
    <message>
        <source>&amp;Paste position (FEN)</source>
        <translation>&amp;Вставить позицию (FEN)</translation>
    </message>
    <message>
        <source>Copy &amp;board as picture</source>
        <translation>Копировать доску как &amp;изображение</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Тренер</translation>
    </message>
    <message>
        <source>Warns below the board when a move gives a won position away</source>
        <translation>Предупреждает под доской, когда ход упускает выигранную позицию</translation>
    </message>
</context>
<context>
    <name>tarnvale::TNetworkPlay</name>
    <message>
        <source>&amp;Host a network game...</source>
        <translation>Создать се&amp;тевую партию...</translation>
    </message>
    <message>
        <source>&amp;Join a network game...</source>
        <translation>&amp;Присоединиться к сетевой партии...</translation>
    </message>
    <message>
        <source>L&amp;eave the network game</source>
        <translation>По&amp;кинуть сетевую партию</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: %2</source>
        <translation>Не удалось создать партию на порту %1: %2</translation>
    </message>
    <message>
        <source>Hosting a network game</source>
        <translation>Сетевая партия создана</translation>
    </message>
    <message>
        <source>Waiting for the other player to join.

Addresses: %1
Port: %2
Code: %3</source>
        <translation>Ожидание, пока второй игрок присоединится.

Адреса: %1
Порт: %2
Код: %3</translation>
    </message>
    <message>
        <source>Joining a network game</source>
        <translation>Присоединение к сетевой партии</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2...</source>
        <translation>Подключение к %1, порт %2…</translation>
    </message>
    <message>
        <source>The other player declined your proposal.</source>
        <translation>Второй игрок отклонил ваше предложение.</translation>
    </message>
    <message>
        <source>Waiting for the other player to join...</source>
        <translation>Ожидание, пока второй игрок присоединится…</translation>
    </message>
    <message>
        <source>Network game: you play the fox.</source>
        <translation>Сетевая партия: вы играете за лису.</translation>
    </message>
    <message>
        <source>Network game: you play the hounds.</source>
        <translation>Сетевая партия: вы играете за гончих.</translation>
    </message>
    <message>
        <source>The network game has ended.</source>
        <translation>Сетевая партия окончена.</translation>
    </message>
    <message>
        <source>The other program ended the connection: it found that this program broke the rules of the network game (%1).</source>
        <translation>Другая программа разорвала соединение: она обнаружила, что эта программа нарушила правила сетевого протокола (%1).</translation>
    </message>
    <message>
        <source>The connection was ended: the other program sent something that breaks the rules of the network game (%1). Your game is as it was.</source>
        <translation>Соединение разорвано: другая программа прислала то, что нарушает правила сетевого протокола (%1). Ваша партия осталась без изменений.</translation>
    </message>
    <message>
        <source>The other player has left the network game.</source>
        <translation>Второй игрок покинул сетевую партию.</translation>
    </message>
    <message>
        <source>That game has a guest already.</source>
        <translation>К этой партии уже присоединился гость.</translation>
    </message>
    <message>
        <source>The other program plays another version of the network game.</source>
        <translation>Другая программа использует другую версию сетевого протокола.</translation>
    </message>
    <message>
        <source>The other player could not be reached.</source>
        <translation>Второй игрок недоступен.</translation>
    </message>
    <message>
        <source>Waiting for the answer...</source>
        <translation>Ожидание ответа…</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n ход</numerusform>
            <numerusform>%n хода</numerusform>
            <numerusform>%n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>Someone tried to join this game, which has its guest already.</source>
        <translation>Кто-то пытался присоединиться к этой партии, но гость у неё уже есть.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Ваш ход.</translation>
    </message>
    <message>
        <source>The other player&apos;s move.</source>
        <translation>Ходит второй игрок.</translation>
    </message>
    <message>
        <source>You withdrew your proposal.</source>
        <translation>Вы отозвали своё предложение.</translation>
    </message>
    <message>
        <source>Your proposal crossed the other player&apos;s, which stands: answer it first.</source>
        <translation>Ваше предложение разминулось с предложением второго игрока, и в силе его предложение: сначала ответьте на него.</translation>
    </message>
    <message>
        <source>Your proposal lapsed: the game moved on before the answer.</source>
        <translation>Ваше предложение утратило силу: партия продолжилась до ответа.</translation>
    </message>
    <message>
        <source>The program at that address and port is not a Tarnvale network game.</source>
        <translation>По этому адресу и порту нет сетевой партии Tarnvale.</translation>
    </message>
    <message numerus="yes">
        <source>That game takes no one for %n minute(s): too many wrong codes were tried.</source>
        <translation>
            <numerusform>Эта партия %n минуту никого не принимает: было слишком много неверных кодов.</numerusform>
            <numerusform>Эта партия %n минуты никого не принимает: было слишком много неверных кодов.</numerusform>
            <numerusform>Эта партия %n минут никого не принимает: было слишком много неверных кодов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The code was not right %n time(s); the connection was closed.</source>
        <translation>
            <numerusform>Код был неверен %n раз; соединение закрыто.</numerusform>
            <numerusform>Код был неверен %n раза; соединение закрыто.</numerusform>
            <numerusform>Код был неверен %n раз; соединение закрыто.</numerusform>
        </translation>
    </message>
    <message>
        <source>The host no longer plays the game you were in: it was started anew, or another guest took your place. Join it again with its code.</source>
        <translation>Хозяин больше не играет ту партию, в которой вы были: её начали заново, или ваше место занял другой гость. Присоединитесь снова с её кодом.</translation>
    </message>
    <message>
        <source>No computer of that name was found on the network.</source>
        <translation>Компьютер с таким именем в сети не найден.</translation>
    </message>
    <message>
        <source>No answer from that address: the computer may be off, the address or port may be wrong, or a firewall may be in the way.</source>
        <translation>Нет ответа с этого адреса: возможно, компьютер выключен, адрес или порт неверны или мешает брандмауэр.</translation>
    </message>
    <message numerus="yes">
        <source>The other player could not be reached for %n minute(s); the network game has ended. To play on, join it again with its code.</source>
        <translation>
            <numerusform>Второй игрок был недоступен %n минуту; сетевая партия окончена. Чтобы продолжить, присоединитесь снова с её кодом.</numerusform>
            <numerusform>Второй игрок был недоступен %n минуты; сетевая партия окончена. Чтобы продолжить, присоединитесь снова с её кодом.</numerusform>
            <numerusform>Второй игрок был недоступен %n минут; сетевая партия окончена. Чтобы продолжить, присоединитесь снова с её кодом.</numerusform>
        </translation>
    </message>
    <message>
        <source>You proposed to take back %1.</source>
        <translation>Вы предложили отменить %1.</translation>
    </message>
    <message>
        <source>The other player proposes to take back %1.</source>
        <translation>Второй игрок предлагает отменить %1.</translation>
    </message>
    <message>
        <source>You proposed to make %1 again.</source>
        <translation>Вы предложили повторить %1.</translation>
    </message>
    <message>
        <source>The other player proposes to make %1 again.</source>
        <translation>Второй игрок предлагает повторить %1.</translation>
    </message>
    <message>
        <source>You proposed a new game with the fox on %1; the fox moves first.</source>
        <translation>Вы предложили новую партию с лисой на %1; начинает лиса.</translation>
    </message>
    <message>
        <source>The other player proposes a new game with the fox on %1; the fox moves first.</source>
        <translation>Второй игрок предлагает новую партию с лисой на %1; начинает лиса.</translation>
    </message>
    <message>
        <source>You proposed a new game with the fox on %1; the hounds move first.</source>
        <translation>Вы предложили новую партию с лисой на %1; начинают гончие.</translation>
    </message>
    <message>
        <source>The other player proposes a new game with the fox on %1; the hounds move first.</source>
        <translation>Второй игрок предлагает новую партию с лисой на %1; начинают гончие.</translation>
    </message>
    <message numerus="yes">
        <source>You proposed to load a saved game of %n move(s).</source>
        <translation>
            <numerusform>Вы предложили загрузить сохранённую партию из %n хода.</numerusform>
            <numerusform>Вы предложили загрузить сохранённую партию из %n ходов.</numerusform>
            <numerusform>Вы предложили загрузить сохранённую партию из %n ходов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other player proposes to load a saved game of %n move(s).</source>
        <translation>
            <numerusform>Второй игрок предлагает загрузить сохранённую партию из %n хода.</numerusform>
            <numerusform>Второй игрок предлагает загрузить сохранённую партию из %n ходов.</numerusform>
            <numerusform>Второй игрок предлагает загрузить сохранённую партию из %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>To come back after a restart, they join again with the code %1.</source>
        <translation>После перезапуска он снова присоединится с кодом %1.</translation>
    </message>
    <message>
        <source>The other player moves that piece.</source>
        <translation>Эту фигуру двигает второй игрок.</translation>
    </message>
    <message>
        <source>The other player has not joined yet.</source>
        <translation>Второй игрок ещё не присоединился.</translation>
    </message>
    <message>
        <source>The other player is away: the game waits for them to come back.</source>
        <translation>Второй игрок отсутствует: партия ждёт его возвращения.</translation>
    </message>
    <message>
        <source>Your proposal waits for its answer: withdraw it to move.</source>
        <translation>Ваше предложение ждёт ответа: отзовите его, чтобы сделать ход.</translation>
    </message>
    <message>
        <source>It is the other player&apos;s move.</source>
        <translation>Сейчас ход второго игрока.</translation>
    </message>
    <message>
        <source>Your proposal waits for its answer: withdraw it first.</source>
        <translation>Ваше предложение ждёт ответа: сначала отзовите его.</translation>
    </message>
    <message>
        <source>Waiting for the other player to come back...</source>
        <translation>Ожидание возвращения второго игрока…</translation>
    </message>
    <message>
        <source>The other player is back.</source>
        <translation>Второй игрок вернулся.</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>Вы покинули сетевую партию.</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>&amp;Копировать приглашение</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join [%1], port %2 (a firewall may still need the port open).</source>
        <translation>По IPv6 роутер не мешает: другой игрок может подключиться к [%1], порт %2 (возможно, порт ещё нужно открыть в брандмауэре).</translation>
    </message>
    <message>
        <source>Moves travel unencrypted: anyone on the way can read them.</source>
        <translation>Ходы передаются без шифрования: их может прочитать любой на пути.</translation>
    </message>
    <message>
        <source>Opening your router…</source>
        <translation>Открываем ваш роутер…</translation>
    </message>
    <message>
        <source>To play across the internet, forward TCP port %1 to this computer in your router by hand, or play on one network.</source>
        <translation>Чтобы играть через интернет, вручную перенаправьте TCP-порт %1 на этот компьютер в настройках роутера или играйте в одной сети.</translation>
    </message>
    <message>
        <source>Your router is open for this game, on another port outside, as port %1 was taken there: from the internet the other player joins %2, port %3.</source>
        <translation>Ваш роутер открыт для этой игры, снаружи на другом порту, так как порт %1 там занят: из интернета другой игрок подключается к %2, порт %3.</translation>
    </message>
    <message>
        <source>Your router is open for this game: from the internet the other player joins %1, port %2.</source>
        <translation>Ваш роутер открыт для этой игры: из интернета другой игрок подключается к %1, порт %2.</translation>
    </message>
    <message>
        <source>No router answered (neither NAT-PMP nor UPnP).</source>
        <translation>Ни один роутер не ответил (ни по NAT-PMP, ни по UPnP).</translation>
    </message>
    <message>
        <source>This build cannot open a router.</source>
        <translation>Эта сборка не умеет открывать роутер.</translation>
    </message>
    <message>
        <source>Your router&apos;s own outside address, %1, is shared with other customers of your provider (carrier-grade NAT): no port can be opened from here. Try IPv6 if you both have it, or let the other player host.</source>
        <translation>Внешний адрес вашего роутера, %1, общий с другими абонентами провайдера (NAT операторского уровня): отсюда порт открыть нельзя. Попробуйте IPv6, если он есть у вас обоих, или пусть партию создаст другой игрок.</translation>
    </message>
    <message>
        <source>Your router&apos;s own outside address, %1, is private: a second router stands between it and the internet, and no port can be opened from here. Open the port in that router too, try IPv6, or let the other player host.</source>
        <translation>Внешний адрес вашего роутера, %1, частный: между ним и интернетом стоит второй роутер, и отсюда порт открыть нельзя. Откройте порт и в том роутере, попробуйте IPv6 или пусть партию создаст другой игрок.</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it allows no mappings, or none for this computer (turn on UPnP or NAT-PMP in its settings).</source>
        <translation>Роутер отказался открыть порт: он не разрешает перенаправления или не разрешает их этому компьютеру (включите UPnP или NAT-PMP в его настройках).</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it has no public address of its own outside.</source>
        <translation>Роутер отказался открыть порт: у него нет собственного публичного внешнего адреса.</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it has no room for another mapping, or every port tried is taken.</source>
        <translation>Роутер отказался открыть порт: в нём нет места для ещё одного перенаправления, или все опробованные порты заняты.</translation>
    </message>
    <message>
        <source>Your router refused to open the port; it said: %1.</source>
        <translation>Роутер отказался открыть порт; его ответ: %1.</translation>
    </message>
    <message>
        <source>This invitation to a network game cannot be used: it is broken or holds something else. Nothing was connected; ask the host to send it again.</source>
        <translation>Это приглашение в сетевую партию нельзя использовать: оно повреждено или содержит что-то другое. Соединение не устанавливалось; попросите хозяина партии прислать его ещё раз.</translation>
    </message>
    <message>
        <source>This window is in a network game already: leave it to take the invitation.</source>
        <translation>Это окно уже участвует в сетевой партии: выйдите из неё, чтобы принять приглашение.</translation>
    </message>
    <message>
        <source>Too many wrong codes were tried from many addresses: no one may join for up to an hour.</source>
        <translation>С многих адресов было введено слишком много неверных кодов: до часа никто не сможет присоединиться.</translation>
    </message>
    <message>
        <source>Too many wrong codes came from one address: it may not join for a minute; others still may.</source>
        <translation>С одного адреса пришло слишком много неверных кодов: с него нельзя присоединиться в течение минуты; с других по-прежнему можно.</translation>
    </message>
    <message>
        <source>No game is hosted at that address and port: the connection was refused. The port may not be open in the host&apos;s router, or the host has stopped.</source>
        <translation>По этому адресу и порту партия не создана: в соединении отказано. Возможно, порт не открыт в роутере хозяина партии или хозяин её завершил.</translation>
    </message>
    <message>
        <source>You proposed a new game from a set-up position, the fox on %1 and the hounds on %2; the fox moves first.</source>
        <translation>Вы предложили новую партию из расставленной позиции: лиса на %1, гончие на %2; начинает лиса.</translation>
    </message>
    <message>
        <source>The other player proposes a new game from a set-up position, the fox on %1 and the hounds on %2; the fox moves first.</source>
        <translation>Второй игрок предлагает новую партию из расставленной позиции: лиса на %1, гончие на %2; начинает лиса.</translation>
    </message>
    <message>
        <source>You proposed a new game from a set-up position, the fox on %1 and the hounds on %2; the hounds move first.</source>
        <translation>Вы предложили новую партию из расставленной позиции: лиса на %1, гончие на %2; начинают гончие.</translation>
    </message>
    <message>
        <source>The other player proposes a new game from a set-up position, the fox on %1 and the hounds on %2; the hounds move first.</source>
        <translation>Второй игрок предлагает новую партию из расставленной позиции: лиса на %1, гончие на %2; начинают гончие.</translation>
    </message>
    <message numerus="yes">
        <source>You proposed to play an imported game of %n move(s) from a set-up position, the fox on %1 and the hounds on %2.</source>
        <translation>
            <numerusform>Вы предложили сыграть импортированную партию из %n хода, начатую с расставленной позиции: лиса на %1, гончие на %2.</numerusform>
            <numerusform>Вы предложили сыграть импортированную партию из %n ходов, начатую с расставленной позиции: лиса на %1, гончие на %2.</numerusform>
            <numerusform>Вы предложили сыграть импортированную партию из %n ходов, начатую с расставленной позиции: лиса на %1, гончие на %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other player proposes to play an imported game of %n move(s) from a set-up position, the fox on %1 and the hounds on %2.</source>
        <translation>
            <numerusform>Второй игрок предлагает сыграть импортированную партию из %n хода, начатую с расставленной позиции: лиса на %1, гончие на %2.</numerusform>
            <numerusform>Второй игрок предлагает сыграть импортированную партию из %n ходов, начатую с расставленной позиции: лиса на %1, гончие на %2.</numerusform>
            <numerusform>Второй игрок предлагает сыграть импортированную партию из %n ходов, начатую с расставленной позиции: лиса на %1, гончие на %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join %1, port %2. Asking your router&apos;s firewall to let them in…</source>
        <translation>По IPv6 роутер не мешает: другой игрок может подключиться к %1, порт %2. Просим брандмауэр вашего роутера впустить его…</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way, and your router&apos;s firewall has opened a pinhole for this game: the other player may join %1, port %2.</source>
        <translation>По IPv6 роутер не мешает, а брандмауэр вашего роутера открыл проход для этой игры: другой игрок может подключиться к %1, порт %2.</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way, and your router&apos;s firewall is off: the other player may join %1, port %2.</source>
        <translation>По IPv6 роутер не мешает, а брандмауэр вашего роутера выключен: другой игрок может подключиться к %1, порт %2.</translation>
    </message>
    <message>
        <source>Over IPv6 the other player may join %1, port %2, but your router&apos;s firewall allows no pinholes: open TCP port %2 to this computer in its settings by hand.</source>
        <translation>По IPv6 другой игрок может подключиться к %1, порт %2, но брандмауэр вашего роутера не разрешает открывать проходы: откройте TCP-порт %2 для этого компьютера вручную в его настройках.</translation>
    </message>
    <message>
        <source>Over IPv6 the other player may join %1, port %2, but your router&apos;s firewall would not open it; it said: %3. A firewall may still need the port open.</source>
        <translation>По IPv6 другой игрок может подключиться к %1, порт %2, но брандмауэр вашего роутера отказался его открыть; он ответил: %3. Возможно, порт ещё нужно открыть в брандмауэре.</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join %1, port %2. Your router offers no IGDv2 firewall service, so a firewall may still need the port open.</source>
        <translation>По IPv6 роутер не мешает: другой игрок может подключиться к %1, порт %2. Ваш роутер не предлагает службу брандмауэра IGDv2, поэтому, возможно, порт ещё нужно открыть в брандмауэре.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TPositionEditor</name>
    <message>
        <source>Set up a position</source>
        <translation>Расстановка позиции</translation>
    </message>
    <message>
        <source>Drag a piece to move it, off the board to take it away. Click an empty square for a hound, with Shift or the right button for the fox; on the keys: arrows, H, F and Delete.</source>
        <translation>Перетащите фигуру, чтобы переставить её, или за доску, чтобы убрать. Щелчок по пустому полю ставит гончую, с Shift или правой кнопкой — лису; с клавиатуры: стрелки, H, F и Delete.</translation>
    </message>
    <message>
        <source>Side to move</source>
        <translation>Чей ход</translation>
    </message>
    <message>
        <source>&amp;Fox</source>
        <translation>&amp;Лиса</translation>
    </message>
    <message>
        <source>&amp;Hounds</source>
        <translation>&amp;Гончие</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>&amp;Start position</source>
        <translation>&amp;Начальная позиция</translation>
    </message>
    <message>
        <source>Cannot be played: a game needs one fox and four hounds.</source>
        <translation>Играть нельзя: нужны одна лиса и четыре гончие.</translation>
    </message>
    <message>
        <source>Cannot be played: %1.</source>
        <translation>Играть нельзя: %1.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TProposalBar</name>
    <message>
        <source>&amp;Accept</source>
        <translation>Пр&amp;инять</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Отклонить</translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation>&amp;Отозвать</translation>
    </message>
    <message>
        <source>%1 to accept, %2 to decline.</source>
        <translation>%1 — принять, %2 — отклонить.</translation>
    </message>
    <message>
        <source>%1 to withdraw it.</source>
        <translation>%1 — отозвать.</translation>
    </message>
</context>
<context>
    <name>tarnvale::TPuzzleTexts</name>
    <message>
        <source>Fox to play and win</source>
        <translation>Лиса начинает и выигрывает</translation>
    </message>
    <message>
        <source>Hounds to play and win</source>
        <translation>Гончие начинают и выигрывают</translation>
    </message>
    <message>
        <source>This lets the win go: neither side can force one now.</source>
        <translation>Так победа упущена: теперь ни одна сторона не может её добиться.</translation>
    </message>
    <message numerus="yes">
        <source>This lets the hounds win in %n move(s).</source>
        <translation>
            <numerusform>Так гончие выигрывают за %n ход.</numerusform>
            <numerusform>Так гончие выигрывают за %n хода.</numerusform>
            <numerusform>Так гончие выигрывают за %n ходов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This lets the fox win in %n move(s).</source>
        <translation>
            <numerusform>Так лиса выигрывает за %n ход.</numerusform>
            <numerusform>Так лиса выигрывает за %n хода.</numerusform>
            <numerusform>Так лиса выигрывает за %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. The hounds answer %1.</source>
        <translation>Верно. Гончие отвечают: %1.</translation>
    </message>
    <message>
        <source>Right. The fox answers %1.</source>
        <translation>Верно. Лиса отвечает: %1.</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Решено!</translation>
    </message>
    <message>
        <source>The solution: %1.</source>
        <translation>Решение: %1.</translation>
    </message>
    <message>
        <source>The fox steps back</source>
        <translation>Лиса отступает</translation>
    </message>
    <message>
        <source>A waiting move</source>
        <translation>Выжидательный ход</translation>
    </message>
    <message>
        <source>A long forced line</source>
        <translation>Длинный форсированный вариант</translation>
    </message>
    <message>
        <source>The fox breaks through</source>
        <translation>Лиса прорывается</translation>
    </message>
    <message>
        <source>The hounds close the net</source>
        <translation>Гончие затягивают сеть</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Рейтинг %1</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Рейтинг %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n puzzle(s)</source>
        <translation>
            <numerusform>Серия: %n задача</numerusform>
            <numerusform>Серия: %n задачи</numerusform>
            <numerusform>Серия: %n задач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Position %1 of %n from your game.</source>
        <translation>
            <numerusform>Позиция %1 из %n из вашей партии.</numerusform>
            <numerusform>Позиция %1 из %n из вашей партии.</numerusform>
            <numerusform>Позиция %1 из %n из вашей партии.</numerusform>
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
        <translation>Изменение рейтинга</translation>
    </message>
    <message>
        <source>No puzzles rated yet</source>
        <translation>Пока ни одна задача не оценена</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>С %1 до %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TRecordTexts</name>
    <message>
        <source>a piece stands off the board</source>
        <translation>фигура стоит за пределами доски</translation>
    </message>
    <message>
        <source>a piece stands on a light square</source>
        <translation>фигура стоит на светлом поле</translation>
    </message>
    <message>
        <source>two pieces stand on one square</source>
        <translation>две фигуры стоят на одном поле</translation>
    </message>
    <message>
        <source>the game is already won there</source>
        <translation>там партия уже выиграна</translation>
    </message>
    <message>
        <source>the side to move cannot move</source>
        <translation>сторона, чей ход, не может ходить</translation>
    </message>
    <message>
        <source>there is no position</source>
        <translation>позиции нет</translation>
    </message>
    <message>
        <source>the board does not have eight rows</source>
        <translation>на доске не восемь рядов</translation>
    </message>
    <message>
        <source>a row does not have eight squares</source>
        <translation>в ряду не восемь полей</translation>
    </message>
    <message>
        <source>a piece other than the fox (F) or a hound (h)</source>
        <translation>фигура, которая не лиса (F) и не гончая (h)</translation>
    </message>
    <message>
        <source>there is not exactly one fox</source>
        <translation>лиса не ровно одна</translation>
    </message>
    <message>
        <source>there are not exactly four hounds</source>
        <translation>гончих не ровно четыре</translation>
    </message>
    <message>
        <source>the side to move is neither w (fox) nor b (hounds)</source>
        <translation>сторона хода — не w (лиса) и не b (гончие)</translation>
    </message>
    <message>
        <source>a field after the board is wrong</source>
        <translation>поле после доски неверно</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком большой</translation>
    </message>
    <message>
        <source>a tag is not closed</source>
        <translation>тег не закрыт</translation>
    </message>
    <message>
        <source>a comment is never closed</source>
        <translation>комментарий так и не закрыт</translation>
    </message>
    <message>
        <source>the game is not fox and hounds</source>
        <translation>это не партия «лиса и гончие»</translation>
    </message>
    <message>
        <source>it is not a move</source>
        <translation>это не ход</translation>
    </message>
    <message>
        <source>the move is not legal there</source>
        <translation>там этот ход невозможен</translation>
    </message>
    <message>
        <source>more than one hound can make that move</source>
        <translation>этот ход может сделать не одна гончая</translation>
    </message>
    <message>
        <source>Line %1, &quot;%2&quot;: %3</source>
        <translation>Строка %1, «%2»: %3</translation>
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
        <translation>График перспектив</translation>
    </message>
    <message>
        <source>The outlook for the fox after each move. Left and Right pick a move, Enter sets the board there.</source>
        <translation>Перспективы лисы после каждого хода. Влево и Вправо выбирают ход, Enter ставит доску в эту позицию.</translation>
    </message>
    <message>
        <source>Fox wins</source>
        <translation>Лиса выигрывает</translation>
    </message>
    <message>
        <source>Hounds win</source>
        <translation>Гончие выигрывают</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Идёт анализ…</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewTexts</name>
    <message numerus="yes">
        <source>%1: %2 best, %3 slower, %n mistake(s)</source>
        <translation>
            <numerusform>%1 — лучших: %2, медленных: %3, ошибок: %n</numerusform>
            <numerusform>%1 — лучших: %2, медленных: %3, ошибок: %n</numerusform>
            <numerusform>%1 — лучших: %2, медленных: %3, ошибок: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Лиса</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>Гончие</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучший</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>After the end</source>
        <translation>После окончания</translation>
    </message>
    <message>
        <source>Not analysed</source>
        <translation>Не оценён</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Best moves</source>
        <translation>Лучшие ходы</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>No mistakes</source>
        <translation>Ошибок нет</translation>
    </message>
    <message>
        <source>First mistake: Move %1, %2: %3 → %4</source>
        <translation>Первая ошибка: ход %1, %2: %3 → %4</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Начало: %1</translation>
    </message>
    <message>
        <source>Move %1, %2: %3</source>
        <translation>Ход %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewWindow</name>
    <message>
        <source>Game review</source>
        <translation>Разбор партии</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Идёт анализ…</translation>
    </message>
    <message>
        <source>Review summary</source>
        <translation>Итоги разбора</translation>
    </message>
    <message>
        <source>Reviewed moves</source>
        <translation>Оценённые ходы</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy the review</source>
        <translation>Копировать разбор</translation>
    </message>
    <message>
        <source>Puts the review on the clipboard as text (Ctrl+C)</source>
        <translation>Помещает разбор в буфер обмена как текст (Ctrl+C)</translation>
    </message>
    <message>
        <source>%1.
%2</source>
        <translation>%1.
%2</translation>
    </message>
    <message>
        <source>&amp;Practise these positions</source>
        <translation>&amp;Потренироваться на этих позициях</translation>
    </message>
    <message>
        <source>Each position before a move that gave a win away, as a puzzle</source>
        <translation>Каждая позиция перед ходом, упустившим победу, в виде задачи</translation>
    </message>
</context>
<context>
    <name>tarnvale::TSetUpBoard</name>
    <message>
        <source>Set-up board</source>
        <translation>Доска для расстановки</translation>
    </message>
    <message>
        <source>no fox</source>
        <translation>лисы нет</translation>
    </message>
    <message>
        <source>fox on %1</source>
        <translation>лиса на %1</translation>
    </message>
    <message>
        <source>%1; hounds on: %2; cursor on %3</source>
        <translation>%1; гончие на: %2; курсор на %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нигде</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>light square</source>
        <translation>светлое поле</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>лиса</translation>
    </message>
    <message>
        <source>hound</source>
        <translation>гончая</translation>
    </message>
    <message>
        <source>fox on a light square</source>
        <translation>лиса на светлой клетке</translation>
    </message>
    <message>
        <source>hound on a light square</source>
        <translation>гончая на светлой клетке</translation>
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
        <translation>Ходит лиса</translation>
    </message>
    <message>
        <source>Hound moves</source>
        <translation>Ходят гончие</translation>
    </message>
    <message numerus="yes">
        <source>Fox won %n game(s)</source>
        <translation>
            <numerusform>Лиса: %n победа</numerusform>
            <numerusform>Лиса: %n победы</numerusform>
            <numerusform>Лиса: %n побед</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hound won %n game(s)</source>
        <translation>
            <numerusform>Гончие: %n победа</numerusform>
            <numerusform>Гончие: %n победы</numerusform>
            <numerusform>Гончие: %n побед</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnvale::TTrainerWindow</name>
    <message>
        <source>Puzzles</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Доска задачи</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Ещё раз</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>Показать &amp;решение</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Дальше</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Темы</translation>
    </message>
    <message>
        <source>Preparing the puzzles...</source>
        <translation>Задачи готовятся…</translation>
    </message>
    <message>
        <source>Puzzles: %1</source>
        <translation>Задачи: %1</translation>
    </message>
</context>
</TS>
