<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>tarnvale::TAccessibleNames</name>
    <message>
        <source>Help text</source>
        <translation>帮助文本</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>着法列表</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>the fox opens</source>
        <translation>狐狸先走</translation>
    </message>
    <message>
        <source>the hounds open</source>
        <translation>猎犬先走</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1，未选中</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1，子菜单</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A menu item&apos;s text, then its keys, as a reader says them: &quot;Hint, Ctrl+H&quot;</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TAnalysisController</name>
    <message>
        <source>&amp;Play</source>
        <translation>电脑(&amp;P)</translation>
    </message>
    <message>
        <source>Show &amp;analysis</source>
        <translation>显示分析(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Computer plays</source>
        <translation>电脑执子(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Fox</source>
        <translation>狐狸(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hounds</source>
        <translation>猎犬(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>强度(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Perfect</source>
        <translation>完美(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Good</source>
        <translation>良好(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>初学者(&amp;B)</translation>
    </message>
    <message>
        <source>Computer &amp;moves now</source>
        <translation>电脑立即走棋(&amp;M)</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>正在分析……</translation>
    </message>
    <message>
        <source>&amp;Review game</source>
        <translation>复盘(&amp;R)</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>No move to hint</source>
        <translation>没有可提示的着法</translation>
    </message>
    <message>
        <source>&amp;Tell the analysis</source>
        <translation>朗读分析(&amp;T)</translation>
    </message>
    <message>
        <source>no move of this piece keeps the win</source>
        <translation>这枚棋子没有保住胜局的走法</translation>
    </message>
    <message>
        <source>the win is kept on %1</source>
        <translation>走到 %1 可保住胜局</translation>
    </message>
    <message>
        <source>&amp;Puzzles</source>
        <translation>谜题(&amp;U)</translation>
    </message>
</context>
<context>
    <name>tarnvale::TAnnouncer</name>
    <message>
        <source>Took back %1</source>
        <translation>已悔棋 %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n move(s)</source>
        <translation>
            <numerusform>已载入 %n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, the last %2</source>
        <translation>%1，最后一步 %2</translation>
    </message>
    <message>
        <source>New game: fox on %1, hounds on %2</source>
        <translation>新游戏：狐狸在 %1，猎犬在 %2</translation>
    </message>
    <message>
        <source>Fox wins.</source>
        <translation>狐狸获胜。</translation>
    </message>
    <message>
        <source>Hounds win.</source>
        <translation>猎犬获胜。</translation>
    </message>
    <message>
        <source>Fox to move.</source>
        <translation>轮到狐狸。</translation>
    </message>
    <message>
        <source>Hounds to move.</source>
        <translation>轮到猎犬。</translation>
    </message>
    <message>
        <source>Board at the start</source>
        <translation>开局局面</translation>
    </message>
    <message>
        <source>Board after move %1, %2</source>
        <translation>第 %1 步 %2 之后的局面</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>No move yet</source>
        <translation>还没有走棋</translation>
    </message>
    <message>
        <source>Last move %1</source>
        <translation>上一步：%1</translation>
    </message>
    <message>
        <source>Rewind stopped</source>
        <translation>已停止回退</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBlockedNotice</name>
    <message>
        <source>The hounds cannot move. Take a move back or start a new game.</source>
        <translation>猎犬无法走棋。请悔一步棋或开始新游戏。</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoard</name>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoardAccessible</name>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
</context>
<context>
    <name>tarnvale::TBoardView</name>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>light square</source>
        <translation>浅色格</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>狐狸</translation>
    </message>
    <message>
        <source>hound</source>
        <translation>猎犬</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoachBar</name>
    <message>
        <source>Coach</source>
        <translation>教练</translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation>悔棋(&amp;T)</translation>
    </message>
    <message>
        <source>Play o&amp;n</source>
        <translation>继续下(&amp;N)</translation>
    </message>
    <message>
        <source>Show the &amp;best move</source>
        <translation>显示最佳着法(&amp;B)</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoachTexts</name>
    <message numerus="yes">
        <source>This gives away your win: before it, the fox won in %n move(s).</source>
        <translation>
            <numerusform>这步棋丢掉了你的胜局：此前狐狸 %n 步内获胜。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This gives away your win: before it, the hounds won in %n move(s).</source>
        <translation>
            <numerusform>这步棋丢掉了你的胜局：此前猎犬 %n 步内获胜。</numerusform>
        </translation>
    </message>
    <message>
        <source>Now neither side can force a win.</source>
        <translation>现在双方都无法强制取胜。</translation>
    </message>
    <message numerus="yes">
        <source>Now the hounds win in %n move(s).</source>
        <translation>
            <numerusform>现在猎犬 %n 步内获胜。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Now the fox wins in %n move(s).</source>
        <translation>
            <numerusform>现在狐狸 %n 步内获胜。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>The best move was %1.</source>
        <translation>最佳着法是 %1。</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCodeDialog</name>
    <message>
        <source>Joining a network game</source>
        <translation>正在加入网络对局</translation>
    </message>
    <message numerus="yes">
        <source>The code was not right. Tries left: %n</source>
        <translation>
            <numerusform>验证码不正确。还剩 %n 次机会。</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the host&apos;s code again:</source>
        <translation>请再次输入主机的验证码：</translation>
    </message>
</context>
<context>
    <name>tarnvale::TCoreTexts</name>
    <message>
        <source>Fox on %1</source>
        <translation>%1 上的狐狸</translation>
    </message>
    <message>
        <source>Hound on %1</source>
        <translation>%1 上的猎犬</translation>
    </message>
    <message>
        <source>We have a winner!!!<byte value="xd"/>Congratulations to Fox</source>
        <translation>我们有赢家了！！！<byte value="xd"/>恭喜狐狸</translation>
    </message>
    <message>
        <source>We have a winner!!!<byte value="xd"/>Congratulations to Hounds</source>
        <translation>我们有赢家了！！！<byte value="xd"/>恭喜猎犬</translation>
    </message>
    <message>
        <source>No analysis</source>
        <translation>无分析</translation>
    </message>
    <message>
        <source>Fox has won</source>
        <translation>狐狸已获胜</translation>
    </message>
    <message>
        <source>Hounds have won</source>
        <translation>猎犬已获胜</translation>
    </message>
    <message>
        <source>Fox cannot move: nobody wins</source>
        <translation>狐狸无法走棋：无人获胜</translation>
    </message>
    <message>
        <source>Hounds cannot move: nobody wins</source>
        <translation>猎犬无法走棋：无人获胜</translation>
    </message>
    <message>
        <source>it is not a move such as b1-a2</source>
        <translation>这不是形如 b1-a2 的着法</translation>
    </message>
    <message>
        <source>no piece stands on its first square</source>
        <translation>其起始格上没有棋子</translation>
    </message>
    <message>
        <source>its target square is not empty</source>
        <translation>其目标格不是空的</translation>
    </message>
    <message>
        <source>No forced result</source>
        <translation>无必然结果</translation>
    </message>
    <message numerus="yes">
        <source>Fox wins in %n move(s)</source>
        <translation>
            <numerusform>狐狸 %n 步内获胜</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hounds win in %n move(s)</source>
        <translation>
            <numerusform>猎犬 %n 步内获胜</numerusform>
        </translation>
    </message>
    <message>
        <source>Best play: %1</source>
        <translation>双方最佳走法下：%1</translation>
    </message>
    <message>
        <source>No analysis</source>
        <comment>inside a sentence</comment>
        <translation>无分析</translation>
    </message>
    <message>
        <source>Fox has won</source>
        <comment>inside a sentence</comment>
        <translation>狐狸已获胜</translation>
    </message>
    <message>
        <source>Hounds have won</source>
        <comment>inside a sentence</comment>
        <translation>猎犬已获胜</translation>
    </message>
    <message>
        <source>Fox cannot move: nobody wins</source>
        <comment>inside a sentence</comment>
        <translation>狐狸无法走棋，无人获胜</translation>
    </message>
    <message>
        <source>Hounds cannot move: nobody wins</source>
        <comment>inside a sentence</comment>
        <translation>猎犬无法走棋，无人获胜</translation>
    </message>
    <message>
        <source>No forced result</source>
        <comment>inside a sentence</comment>
        <translation>无必然结果</translation>
    </message>
    <message numerus="yes">
        <source>Fox wins in %n move(s)</source>
        <comment>inside a sentence</comment>
        <translation>
            <numerusform>狐狸 %n 步内获胜</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hounds win in %n move(s)</source>
        <comment>inside a sentence</comment>
        <translation>
            <numerusform>猎犬 %n 步内获胜</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TDesktop</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Skip the rest</source>
        <translation>跳过其余(&amp;S)</translation>
    </message>
</context>
<context>
    <name>tarnvale::TFileService</name>
    <message>
        <source>Text files (*,txt) (*.txt)</source>
        <translation>文本文件 (*,txt) (*.txt)</translation>
    </message>
    <message>
        <source>All files (*,*) (*)</source>
        <translation>所有文件 (*,*) (*)</translation>
    </message>
    <message>
        <source>Select a saved board to reload </source>
        <translation>选择要重新载入的已保存棋局</translation>
    </message>
    <message>
        <source>Save board moves as text file</source>
        <translation>将棋局着法保存为文本文件</translation>
    </message>
    <message>
        <source>No moves to save</source>
        <translation>没有可保存的着法</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>无法保存到 %1：它不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>无法创建文件 %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message>
        <source>The file %1 is not a regular file and cannot be a saved move list. The game was left as it was.</source>
        <translation>文件 %1 不是普通文件，不可能是已保存的着法列表。游戏保持原样。</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>The file %1 is larger than 1 MiB and cannot be a saved move list. The game was left as it was.</source>
        <translation>文件 %1 大于 1 MiB，不可能是已保存的着法列表。游戏保持原样。</translation>
    </message>
    <message>
        <source>Loading the moves...</source>
        <translation>正在载入着法……</translation>
    </message>
    <message>
        <source>The file %1 stops being a move list at line %2, &quot;%3&quot;: %4. The moves before that line were replayed.</source>
        <translation>文件 %1 在第 %2 行“%3”处不再是着法列表：%4。该行之前的着法已重放。</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>文件 %1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>This game began in a set-up position, which a plain move list cannot hold. Export it as a PGN game instead?</source>
        <translation>这盘棋从摆好的局面开始，普通着法列表无法保存其起始局面。改为导出为 PGN 对局吗？</translation>
    </message>
</context>
<context>
    <name>tarnvale::TForm1</name>
    <message>
        <source>Tarnvale %1, the game of the fox and the hounds: visit our home page</source>
        <translation>Tarnvale %1，狐狸与猎犬的游戏：欢迎访问我们的主页</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Initial Fox column</source>
        <translation>狐狸起始列</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>悔棋</translation>
    </message>
    <message>
        <source>Show board labels</source>
        <translation>显示棋盘坐标</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>保存当前棋局</translation>
    </message>
    <message>
        <source>Load saved board</source>
        <translation>载入已存棋局</translation>
    </message>
    <message>
        <source>First Move</source>
        <translation>先手</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>狐狸</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>猎犬</translation>
    </message>
    <message>
        <source>Fox wins</source>
        <translation>狐狸获胜</translation>
    </message>
    <message>
        <source>Hound Wins</source>
        <translation>猎犬获胜</translation>
    </message>
    <message>
        <source>Moves listed below. Click an entry to restore board to before that move</source>
        <translation>着法列于下方。点击一项可将棋盘恢复到该着之前</translation>
    </message>
</context>
<context>
    <name>tarnvale::TGameRecords</name>
    <message>
        <source>fox</source>
        <translation>狐狸</translation>
    </message>
    <message>
        <source>hounds</source>
        <translation>猎犬</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2 (line %3, %n moves)</source>
        <translation>
            <numerusform>%1、%2（第 %3 行，%n 步）</numerusform>
        </translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>, stops early</source>
        <translation>，提前中断</translation>
    </message>
    <message>
        <source>Start: %1, %2 to move</source>
        <translation>起始：%1，轮到%2走</translation>
    </message>
    <message>
        <source>Moves read: %1</source>
        <translation>读到的着法：%1</translation>
    </message>
    <message>
        <source>Playing this game takes the moves before that line.</source>
        <translation>下这盘棋将采用该行之前的着法。</translation>
    </message>
    <message>
        <source>Portable game notation (*.pgn)</source>
        <translation>便携式棋谱 (*.pgn)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Export game (PGN)</source>
        <translation>导出对局 (PGN)</translation>
    </message>
    <message>
        <source>Import game (PGN)</source>
        <translation>导入对局 (PGN)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 图形 (*.svg)</translation>
    </message>
    <message>
        <source>The whole game as an animated GIF (*.gif)</source>
        <translation>整盘棋的动画 GIF (*.gif)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>导出图片</translation>
    </message>
    <message>
        <source>The clipboard holds no position Tarnvale can play (character %1: %2). The game was left as it was.</source>
        <translation>剪贴板中没有 Tarnvale 能下的局面（第 %1 个字符：%2）。对局保持原样。</translation>
    </message>
    <message>
        <source>Cannot save to %1: it is not a regular file.</source>
        <translation>无法保存到 %1：它不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message numerus="yes">
        <source>The game was written up to the move that decided it; the %n moves after it are not in the file.</source>
        <translation>
            <numerusform>对局已写到决定胜负的那一步；其后的 %n 步不在文件中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>The file %1 is larger than 16 MiB. The game was left as it was.</source>
        <translation>文件 %1 大于 16 MiB。对局保持原样。</translation>
    </message>
    <message>
        <source>The file %1 holds no game. The game was left as it was.</source>
        <translation>文件 %1 中没有对局。对局保持原样。</translation>
    </message>
    <message>
        <source>(the file holds more games; the first %1 are listed)</source>
        <translation>（文件中还有更多对局；只列出前 %1 盘）</translation>
    </message>
</context>
<context>
    <name>tarnvale::THelpText</name>
    <message>
        <source>Tarnvale: the fox and the hounds</source>
        <translation>Tarnvale：狐狸与猎犬</translation>
    </message>
    <message>
        <source>This board lets you explore strategies
for one of the oldest pursuit games.
Play both sides yourself, or play a
friend who shares your mouse.</source>
        <translation>在这个棋盘上，你可以探索最古老的
追逐游戏之一的策略。你可以自己
执双方，也可以与共用一个鼠标的
朋友对弈。</translation>
    </message>
    <message>
        <source>The fox seems to have a big advantage.
If you find a winning strategy for the
hounds, please let us know how it goes!</source>
        <translation>狐狸似乎占有很大优势。如果你找到
了猎犬的必胜策略，请告诉我们！</translation>
    </message>
    <message>
        <source>Pieces are played by drag and drop.</source>
        <translation>用拖放来走棋。</translation>
    </message>
    <message>
        <source>To undo a move, press the U key or the
Undo button. To redo a move you took
back, press the R key or the Redo button.</source>
        <translation>要悔一步棋，请按 U 键或“悔棋”
按钮。要重做悔掉的棋，请按 R 键
或“重做”按钮。</translation>
    </message>
    <message>
        <source>Boards can be saved with the Save button
and later restored with the Load button.</source>
        <translation>可以用“保存当前棋局”按钮保存棋
局，之后用“载入已存棋局”按钮
恢复。</translation>
    </message>
    <message>
        <source>The rules, as found in traditional
board game collections
----------------------------------------</source>
        <translation>规则（见于传统棋类游戏合集）
----------------------------------------</translation>
    </message>
    <message>
        <source>The game is played on an 8 x 8
checkerboard. Only the dark squares
are used.</source>
        <translation>游戏在 8 x 8 的棋盘上进行，只使用
深色格。</translation>
    </message>
    <message>
        <source>The four hounds start on the dark
squares of one edge of the board. The
fox starts on any dark square of the
opposite edge.</source>
        <translation>四只猎犬从棋盘一边的深色格出发。
狐狸从对边任意一个深色格出发。</translation>
    </message>
    <message>
        <source>The fox tries to reach one of the
hounds&apos; starting squares; the hounds
try to stop it.</source>
        <translation>狐狸设法到达猎犬的某个起始格；
猎犬设法阻止它。</translation>
    </message>
    <message>
        <source>Hounds move one square diagonally
forward. The fox moves one square
diagonally, forward or backward.</source>
        <translation>猎犬沿斜线向前走一格。狐狸沿斜线
走一格，可进可退。</translation>
    </message>
    <message>
        <source>There is no jumping, no promotion and
no removal of pieces.</source>
        <translation>不能跳吃，不能升变，也不吃子。</translation>
    </message>
    <message>
        <source>The fox moves first. On their turn the
hounds move one hound.</source>
        <translation>狐狸先走。轮到猎犬时，移动其中
一只猎犬。</translation>
    </message>
    <message>
        <source>The fox loses when hounds occupy every
square it could move to.</source>
        <translation>当狐狸能走到的每一格都被猎犬占据
时，狐狸就输了。</translation>
    </message>
</context>
<context>
    <name>tarnvale::THistoryNavigator</name>
    <message>
        <source>No move to take back</source>
        <translation>没有可悔的棋</translation>
    </message>
    <message>
        <source>No move to make again</source>
        <translation>没有可重做的棋</translation>
    </message>
</context>
<context>
    <name>tarnvale::THostDialog</name>
    <message>
        <source>Host a network game</source>
        <translation>创建网络对局</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>狐狸</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>猎犬</translation>
    </message>
    <message>
        <source>You play:</source>
        <translation>你执：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>The fox&apos;s column and the first move are this window&apos;s options.</source>
        <translation>狐狸所在的列和先手取自本窗口的选项。</translation>
    </message>
    <message>
        <source>The port must be a number from %1 to %2.</source>
        <translation>端口必须是 %1 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>&amp;Open my router for this game</source>
        <translation>为本局打开我的路由器(&amp;O)</translation>
    </message>
    <message>
        <source>Asks the home router (NAT-PMP or UPnP) to let the other player in from the internet on this port while the game is hosted.</source>
        <translation>在创建对局期间，请求家中的路由器（NAT-PMP 或 UPnP）让对方从互联网经此端口连入。</translation>
    </message>
</context>
<context>
    <name>tarnvale::THowToPlayText</name>
    <message>
        <source>How to play Tarnvale</source>
        <translation>Tarnvale 玩法</translation>
    </message>
    <message>
        <source>THE RULES</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>The game is played on an 8 x 8 checkerboard. Only the dark squares are used.</source>
        <translation>游戏在 8 x 8 的棋盘上进行，只使用深色格。</translation>
    </message>
    <message>
        <source>The four hounds start on the dark squares of one edge of the board. The fox starts on any dark square of the opposite edge: choose its column under Initial Fox column.</source>
        <translation>四只猎犬从棋盘一边的深色格出发。狐狸从对边任意一个深色格出发：在“狐狸起始列”中选择它所在的列。</translation>
    </message>
    <message>
        <source>The fox tries to reach one of the hounds&apos; starting squares; the hounds try to stop it. The fox wins as soon as no hound stands on a row above it.</source>
        <translation>狐狸设法到达猎犬的某个起始格；猎犬设法阻止它。只要没有猎犬站在狐狸上方的行里，狐狸就获胜。</translation>
    </message>
    <message>
        <source>Hounds move one square diagonally forward. The fox moves one square diagonally, forward or backward. There is no jumping, no promotion and no removal of pieces.</source>
        <translation>猎犬沿斜线向前走一格。狐狸沿斜线走一格，可进可退。不能跳吃，不能升变，也不吃子。</translation>
    </message>
    <message>
        <source>The fox moves first unless First Move says Hounds; then the sides take turns. On their turn the hounds move one hound.</source>
        <translation>除非“先手”选的是猎犬，否则狐狸先走；之后双方轮流走棋。轮到猎犬时，移动其中一只猎犬。</translation>
    </message>
    <message>
        <source>The fox loses when hounds occupy every square it could move to.</source>
        <translation>当狐狸能走到的每一格都被猎犬占据时，狐狸就输了。</translation>
    </message>
    <message>
        <source>A won position is announced and counted in the tallies at the bottom left. Nothing is locked: you can play on or take moves back. If the hounds are left without a move while nobody has won, the game says so: take a move back or start a new game.</source>
        <translation>获胜的局面会被宣布，并计入左下角的胜局统计。棋盘不会锁定：你可以继续走棋或悔棋。如果无人获胜而猎犬已无棋可走，游戏会告诉你：请悔一步棋或开始新游戏。</translation>
    </message>
    <message>
        <source>PLAYING WITH THE MOUSE</source>
        <translation>用鼠标下棋</translation>
    </message>
    <message>
        <source>Drag a piece of the side to move onto a square. The board takes it only on a legal square; the pointer shows whether it would. Escape, or leaving the window, cancels a drag.</source>
        <translation>把轮到走棋一方的棋子拖到某一格上。棋盘只在合法的格上接受它；指针会显示是否接受。按 Escape 或离开窗口会取消拖动。</translation>
    </message>
    <message>
        <source>PLAYING WITH THE KEYS</source>
        <translation>用键盘下棋</translation>
    </message>
    <message>
        <source>Switch on View &gt; Keyboard play. On the board the arrow keys move the blue cursor, Space picks up the piece under it and Space again puts it down on the cursor&apos;s square; Escape puts it back. A refused key flashes the cursor red.</source>
        <translation>打开“视图 &gt; 键盘下棋”。在棋盘上，方向键移动蓝色光标，空格键拿起光标下的棋子，再按空格键把它放到光标所在格；Escape 把它放回原处。被拒绝的按键会让光标闪红。</translation>
    </message>
    <message>
        <source>THE MOVE LIST</source>
        <translation>着法列表</translation>
    </message>
    <message>
        <source>Undo (the U key or Ctrl+Z) takes the newest move back; Redo (the R key or Ctrl+Shift+Z) makes it again. Save current board writes the list to a text file; Load saved board replays one onto a new game.</source>
        <translation>悔棋（U 键或 Ctrl+Z）撤回最新一步；重做（R 键或 Ctrl+Shift+Z）再走一次。“保存当前棋局”把列表写入文本文件；“载入已存棋局”把这样的文件在新游戏中重放。</translation>
    </message>
    <message>
        <source>THE PLAY MENU</source>
        <translation>电脑菜单</translation>
    </message>
    <message>
        <source>The game is solved: the program knows the result of every position with best play.</source>
        <translation>本游戏已被完全解出：程序知道在最佳走法下每个局面的结果。</translation>
    </message>
    <message>
        <source>Show analysis writes that result beside the turn label and, while you drag a piece, tints its targets green (a win for you), yellow (no forced result) or red (a loss).</source>
        <translation>“显示分析”把该结果写在轮次标签旁边，并在你拖动棋子时把目标格染成绿色（你获胜）、黄色（无必然结果）或红色（你落败）。</translation>
    </message>
    <message>
        <source>Hint (Ctrl+H) frames the squares of the best move.</source>
        <translation>“提示”（Ctrl+H）框出最佳着法的两个格。</translation>
    </message>
    <message>
        <source>Computer plays lets the computer take the fox or the hounds, at the strength chosen under Strength: Perfect (wins fastest, loses slowest), Good (a perfect move four times in five) or Beginner (any legal move). Undo takes back its reply with your move; after an undo, redo or rewind it waits until you move or choose Computer moves now.</source>
        <translation>“电脑执子”让电脑执狐狸或猎犬，强度在“强度”中选择：完美（最快取胜，最慢落败）、良好（五次中有四次走出完美着法）或初学者（任意合法着法）。悔棋会把它的应着连同你的着法一起撤回；在悔棋、重做或倒回之后，它会等你走棋或选择“电脑立即走棋”。</translation>
    </message>
    <message>
        <source>Review game (Ctrl+Shift+R) judges every move of the game by best play and lets you go to any of them.</source>
        <translation>“复盘”（Ctrl+Shift+R）按最佳走法评判棋局的每一步，并可跳到其中任意一步。</translation>
    </message>
    <message>
        <source>View &gt; Mark last move tints the squares of the newest move.</source>
        <translation>“视图 &gt; 标记上一步”会给最新一步的两个格着色。</translation>
    </message>
    <message>
        <source>SHORTCUTS</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Ctrl+N  new game (the Reset button)</source>
        <translation>Ctrl+N  新游戏（“重新开始”按钮）</translation>
    </message>
    <message>
        <source>Ctrl+O  load a saved move list</source>
        <translation>Ctrl+O  载入已保存的着法列表</translation>
    </message>
    <message>
        <source>Ctrl+S  save the move list</source>
        <translation>Ctrl+S  保存着法列表</translation>
    </message>
    <message>
        <source>Ctrl+Z, U  undo</source>
        <translation>Ctrl+Z 或 U  悔棋</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, R  redo</source>
        <translation>Ctrl+Shift+Z 或 R  重做</translation>
    </message>
    <message>
        <source>Ctrl+H  hint</source>
        <translation>Ctrl+H  提示</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R  review the game</source>
        <translation>Ctrl+Shift+R  复盘</translation>
    </message>
    <message>
        <source>Escape  cancel a drag, put a lifted piece back, stop a rewind</source>
        <translation>Escape  取消拖动、放回拿起的棋子、停止倒回</translation>
    </message>
    <message>
        <source>Ctrl+Q  quit</source>
        <translation>Ctrl+Q  退出</translation>
    </message>
    <message>
        <source>PLAYING WITH A SCREEN READER</source>
        <translation>使用屏幕阅读器下棋</translation>
    </message>
    <message>
        <source>Every move is written into the list on the right, for example b1-a2. Click a line, or press Ctrl+Enter on it, to rewind the game, one move every half second, to just before that move; click another line to change where it stops, and press Escape or make a move to stop it where it is.</source>
        <translation>每一步棋都写入右侧的列表，例如 b1-a2。点击一行或在该行上按 Ctrl+Enter，可倒回棋局，每半秒退一步，直到该着之前；点击另一行可改变停止的位置，按 Escape 或走一步棋可让它就地停止。</translation>
    </message>
    <message>
        <source>Ctrl+Enter  in the move list: rewind to before that line</source>
        <translation>Ctrl+Enter  在着法列表中：倒回到该行之前</translation>
    </message>
    <message>
        <source>The board is a table of 64 squares, each read with what stands on it, for example &quot;e8, fox&quot;, &quot;c2, hound&quot; or &quot;d5, empty&quot;; light squares, where no piece can go, are read as light squares. With Keyboard play on, the reader follows the cursor square by square. Space on a piece says where it can move; every move, whoever made it, is read with the side to move next, and so are a take-back, a new game, a win and the reason a key was refused. A load is read once, at its end. In the move list, Ctrl+Enter on a line rewinds as a click does. Play &gt; Hint reads the best move. In the game review, the summary is read with the table of moves, and a row chosen there is read as where the board now stands.</source>
        <translation>棋盘是一个 64 格的表格，每一格连同格上的棋子一起朗读，例如“e8，狐狸”“c2，猎犬”或“d5，空”；棋子不能去的浅色格读作浅色格。打开“键盘下棋”后，阅读器逐格跟随光标。在棋子上按空格键会说出它能走到哪里；每一步棋，不论是谁走的，都会连同下一个走棋的一方一起朗读，悔棋、新游戏、获胜以及按键被拒绝的原因也是如此。载入的棋局只在载入完成时朗读一次。在着法列表中，在某行上按 Ctrl+Enter 与点击一样会倒回。“电脑 &gt; 提示”会读出最佳着法。在复盘中，摘要会与着法表一起朗读，在表中选中的一行会读作棋盘现在所处的局面。</translation>
    </message>
    <message>
        <source>PLAYING OVER THE NETWORK</source>
        <translation>网络对局</translation>
    </message>
    <message>
        <source>Two windows, on two computers, can play one game. Game &gt; Host a network game picks your side and a TCP port (47624 unless changed) and shows the addresses, the port and a six-digit code; the other player types them into Game &gt; Join a network game, which also lists the games hosted on the local network.</source>
        <translation>两台计算机上的两个窗口可以下同一局棋。“游戏 &gt; 创建网络对局”选择你执哪一方和一个 TCP 端口（默认为 47624），并显示地址、端口和六位验证码；对方在“游戏 &gt; 加入网络对局”中输入它们，那里也会列出本地网络中已创建的对局。</translation>
    </message>
    <message>
        <source>Each window moves only its own side. An undo, a redo, a jump in the move list, a new game or a load is proposed to the other player, who accepts or declines it; until then you can withdraw it. A dropped line does not end the game: the guest connects again by itself. Game &gt; Leave the network game ends it.</source>
        <translation>每个窗口只走自己一方的棋。悔棋、重做、在着法列表中跳转、新游戏或载入都要先向对方提议，由对方接受或拒绝；在答复之前，你可以撤回提议。连接中断不会结束对局：客人会自动重新连接。“游戏 &gt; 退出网络对局”结束对局。</translation>
    </message>
    <message>
        <source>Moves travel unencrypted: the code only keeps strangers from joining. The host&apos;s firewall must let in its TCP port, and the list of games needs UDP port 47625.</source>
        <translation>着法以未加密的方式传输：验证码只能阻止陌生人加入。主机的防火墙必须放行它的 TCP 端口，对局列表需要 UDP 端口 47625。</translation>
    </message>
    <message>
        <source>Ctrl+I  tell a screen reader whose turn it is, the tallies and the last move</source>
        <translation>Ctrl+I  让屏幕阅读器说出轮到谁走、胜局统计和上一步</translation>
    </message>
    <message>
        <source>F10  open the menu bar</source>
        <translation>F10  打开菜单栏</translation>
    </message>
    <message>
        <source>Ctrl+I (Help &gt; Where am I) reads whose turn it is, the tallies and the last move, wherever the focus is.</source>
        <translation>Ctrl+I（“帮助 &gt; 我在哪里”）朗读轮到哪一方、胜局统计和上一步着法，无论焦点在哪里。</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y, R  redo</source>
        <translation>Ctrl+Shift+Z、Ctrl+Y 或 R  重做</translation>
    </message>
    <message>
        <source>Game &gt; Set up a position puts the pieces anywhere for a new game, and shows who wins from there with best play. Edit &gt; Copy position (FEN) and Paste position (FEN), and Game &gt; Export game (PGN) and Import game (PGN), exchange positions and games with other programs; a game begun in a set-up position is saved this way only. Game &gt; Export picture writes the board as PNG or SVG, or the whole game as an animated GIF.</source>
        <translation>“游戏 &gt; 摆放局面”可为新对局任意摆放棋子，并显示在最佳走法下从该局面谁会获胜。“编辑 &gt; 复制局面 (FEN)”和“粘贴局面 (FEN)”，以及“游戏 &gt; 导出对局 (PGN)”和“导入对局 (PGN)”，可与其他程序交换局面和对局；从摆好的局面开始的对局只能这样保存。“游戏 &gt; 导出图片”可将棋盘写成 PNG 或 SVG，或把整盘棋写成动画 GIF。</translation>
    </message>
    <message>
        <source>View &gt; Coach (off at start) warns in a bar below the board when your move gives a won position away, with Take back, Play on and Show the best move. It never coaches a network game.</source>
        <translation>视图 &gt; 教练（默认关闭）会在你的一步棋丢掉已赢的局面时，在棋盘下方的提示栏中提醒，并提供“悔棋”“继续下”和“显示最佳着法”。网络对局中从不提示。</translation>
    </message>
    <message>
        <source>On the board, P reads where the pieces are. With Keyboard play on, Shift and Left or Right read the cursor&apos;s rank, Shift and Up or Down its file. Ctrl+Shift+A (Play &gt; Tell the analysis) reads who wins from here with best play, and while the analysis is shown it is read after every move.</source>
        <translation>在棋盘上按 P 可朗读棋子的位置。打开键盘下棋后，按 Shift 加左或右方向键朗读光标所在的横线，按 Shift 加上或下方向键朗读它所在的直线。Ctrl+Shift+A（“电脑 &gt; 朗读分析”）朗读双方都走最佳着法时从这里谁会获胜；显示分析时，每走一步都会朗读。</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A  tell a screen reader who wins with best play</source>
        <translation>Ctrl+Shift+A  让屏幕阅读器说出双方都走最佳着法时谁会获胜</translation>
    </message>
    <message>
        <source>P  on the board: tell a screen reader where the pieces are</source>
        <translation>P  在棋盘上：让屏幕阅读器说出棋子的位置</translation>
    </message>
    <message>
        <source>Shift+arrow  with Keyboard play: read the cursor&apos;s rank or file</source>
        <translation>Shift+方向键  键盘下棋时：朗读光标所在的横线或直线</translation>
    </message>
</context>
<context>
    <name>tarnvale::TImportDialog</name>
    <message>
        <source>Import game (PGN)</source>
        <translation>导入对局 (PGN)</translation>
    </message>
    <message>
        <source>&amp;Games in the file:</source>
        <translation>文件中的对局(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;What was read:</source>
        <translation>读到的内容(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Play this game</source>
        <translation>下这盘棋(&amp;P)</translation>
    </message>
</context>
<context>
    <name>tarnvale::TInfoDialogs</name>
    <message>
        <source>How to play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>About Tarnvale</source>
        <translation>关于 Tarnvale</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tarnvale %1&lt;/h3&gt;&lt;p&gt;The fox and the hounds, for two players at one mouse.&lt;/p&gt;&lt;p&gt;Released under the %2 licence.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tarnvale %1&lt;/h3&gt;&lt;p&gt;狐狸与猎犬，供两位玩家共用一个鼠标对弈。&lt;/p&gt;&lt;p&gt;以 %2 许可证发布。&lt;/p&gt;&lt;p&gt;主页：&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;It comes with Qt and other free software, each under its own licence: see the &lt;a href=&quot;%1&quot;&gt;licenses&lt;/a&gt; folder beside the program.&lt;/p&gt;</source>
        <translation>&lt;p&gt;本程序附带 Qt 及其他自由软件，各自遵循其许可证：请查看程序旁的 &lt;a href=&quot;%1&quot;&gt;licenses&lt;/a&gt; 文件夹。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tarnvale::TJoinDialog</name>
    <message>
        <source>Join a network game</source>
        <translation>加入网络对局</translation>
    </message>
    <message>
        <source>Host&apos;s address:</source>
        <translation>主机地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>验证码：</translation>
    </message>
    <message>
        <source>Games on this network:</source>
        <translation>本网络中的对局：</translation>
    </message>
    <message>
        <source>%1 (%2, port %3): the host plays the fox</source>
        <translation>%1（%2，端口 %3）：主机方执狐狸</translation>
    </message>
    <message>
        <source>%1 (%2, port %3): the host plays the hounds</source>
        <translation>%1（%2，端口 %3）：主机方执猎犬</translation>
    </message>
    <message>
        <source>The port must be a number from %1 to %2.</source>
        <translation>端口必须是 %1 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>The address must be a computer&apos;s name or an IP address, such as 10.77.0.1 or fd77::1, and may end in a colon and a port, as in 10.77.0.1:47624 or [fd77::1]:47624.</source>
        <translation>地址必须是计算机名或 IP 地址，例如 10.77.0.1 或 fd77::1，末尾可以加冒号和端口，例如 10.77.0.1:47624 或 [fd77::1]:47624。</translation>
    </message>
    <message>
        <source>That is not a whole invitation: one reads like tarnvale://203.0.113.7:47624/123456. Ask the host to copy it again.</source>
        <translation>这不是完整的邀请：邀请的样子是 tarnvale://203.0.113.7:47624/123456。请让主机重新复制一次。</translation>
    </message>
    <message>
        <source>Name or address, or paste an invitation</source>
        <translation>名称或地址，或粘贴邀请</translation>
    </message>
</context>
<context>
    <name>tarnvale::TKeyboardPlay</name>
    <message>
        <source>No fox or hound of the side to move here</source>
        <translation>这里没有轮到走棋一方的狐狸或猎犬</translation>
    </message>
    <message>
        <source>Not a legal move</source>
        <translation>不是合法着法</translation>
    </message>
    <message>
        <source>Cursor on %1</source>
        <translation>光标在 %1</translation>
    </message>
    <message>
        <source>%1 picked up; %2</source>
        <translation>已拿起 %1；%2</translation>
    </message>
    <message>
        <source>no legal move</source>
        <translation>没有合法着法</translation>
    </message>
    <message>
        <source>can move to %1</source>
        <translation>可以走到 %1</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>已放回</translation>
    </message>
    <message>
        <source>The other player moves that piece</source>
        <translation>这枚棋子由对方走</translation>
    </message>
    <message>
        <source>Fox on %1. Hounds on %2.</source>
        <translation>狐狸在 %1。猎犬在 %2。</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 空</translation>
    </message>
    <message>
        <source>fox on %1</source>
        <translation>%1 上的狐狸</translation>
    </message>
    <message>
        <source>hound on %1</source>
        <translation>%1 上的猎犬</translation>
    </message>
    <message>
        <source>File %1: %2.</source>
        <translation>直线 %1：%2。</translation>
    </message>
    <message>
        <source>Rank %1: %2.</source>
        <translation>横线 %1：%2。</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>Keyboard play is off: View, Keyboard play switches it on. P tells where the pieces are.</source>
        <translation>键盘下棋已关闭：在“视图”菜单中选“键盘下棋”即可打开。按 P 可听到棋子的位置。</translation>
    </message>
</context>
<context>
    <name>tarnvale::TMainMenu</name>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>载入(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>悔棋(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Show board &amp;labels</source>
        <translation>显示棋盘坐标(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Mark last move</source>
        <translation>标记上一步(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Keyboard play</source>
        <translation>键盘下棋(&amp;K)</translation>
    </message>
    <message>
        <source>On the board: arrow keys move the cursor, Space picks up and puts down, Escape lets go</source>
        <translation>在棋盘上：方向键移动光标，空格键拿起和放下，Escape 松开</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Tarnvale</source>
        <translation>关于 Tarnvale(&amp;A)</translation>
    </message>
    <message>
        <source>Play with the keys: on the board the arrow keys move the cursor, Space picks up a piece and puts it down, Escape puts it back</source>
        <translation>用键盘下棋：在棋盘上方向键移动光标，空格键拿起和放下棋子，Escape 把它放回原处</translation>
    </message>
    <message>
        <source>&amp;Where am I</source>
        <translation>我在哪里(&amp;W)</translation>
    </message>
    <message>
        <source>Set &amp;up a position...</source>
        <translation>摆放局面(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Import game (PGN)...</source>
        <translation>导入对局 (PGN)(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xport game (PGN)...</source>
        <translation>导出对局 (PGN)(&amp;X)...</translation>
    </message>
    <message>
        <source>Export &amp;picture...</source>
        <translation>导出图片(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Copy position (FEN)</source>
        <translation>复制局面 (FEN)(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste position (FEN)</source>
        <translation>粘贴局面 (FEN)(&amp;P)</translation>
    </message>
    <message>
        <source>Copy &amp;board as picture</source>
        <translation>复制棋盘图片(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>教练(&amp;C)</translation>
    </message>
    <message>
        <source>Warns below the board when a move gives a won position away</source>
        <translation>当一步棋丢掉已赢的局面时，在棋盘下方提醒</translation>
    </message>
</context>
<context>
    <name>tarnvale::TNetworkPlay</name>
    <message>
        <source>&amp;Host a network game...</source>
        <translation>创建网络对局(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Join a network game...</source>
        <translation>加入网络对局(&amp;J)...</translation>
    </message>
    <message>
        <source>L&amp;eave the network game</source>
        <translation>退出网络对局(&amp;E)</translation>
    </message>
    <message>
        <source>Cannot host a game on port %1: %2</source>
        <translation>无法在端口 %1 上创建对局：%2</translation>
    </message>
    <message>
        <source>Hosting a network game</source>
        <translation>已创建网络对局</translation>
    </message>
    <message>
        <source>Waiting for the other player to join.

Addresses: %1
Port: %2
Code: %3</source>
        <translation>正在等待对方加入。

地址：%1
端口：%2
验证码：%3</translation>
    </message>
    <message>
        <source>Joining a network game</source>
        <translation>正在加入网络对局</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2...</source>
        <translation>正在连接 %1，端口 %2……</translation>
    </message>
    <message>
        <source>The other player declined your proposal.</source>
        <translation>对方拒绝了你的提议。</translation>
    </message>
    <message>
        <source>Waiting for the other player to join...</source>
        <translation>正在等待对方加入……</translation>
    </message>
    <message>
        <source>Network game: you play the fox.</source>
        <translation>网络对局：你执狐狸。</translation>
    </message>
    <message>
        <source>Network game: you play the hounds.</source>
        <translation>网络对局：你执猎犬。</translation>
    </message>
    <message>
        <source>The network game has ended.</source>
        <translation>网络对局已结束。</translation>
    </message>
    <message>
        <source>The other program ended the connection: it found that this program broke the rules of the network game (%1).</source>
        <translation>对方程序断开了连接：它发现本程序违反了网络对局的规则（%1）。</translation>
    </message>
    <message>
        <source>The connection was ended: the other program sent something that breaks the rules of the network game (%1). Your game is as it was.</source>
        <translation>连接已断开：对方程序发送了违反网络对局规则的内容（%1）。你的对局保持原样。</translation>
    </message>
    <message>
        <source>The other player has left the network game.</source>
        <translation>对方已退出网络对局。</translation>
    </message>
    <message>
        <source>That game has a guest already.</source>
        <translation>该对局已有一位客人。</translation>
    </message>
    <message>
        <source>The other program plays another version of the network game.</source>
        <translation>对方程序使用的是另一版本的网络对局。</translation>
    </message>
    <message>
        <source>The other player could not be reached.</source>
        <translation>无法联系到对方。</translation>
    </message>
    <message>
        <source>Waiting for the answer...</source>
        <translation>正在等待答复……</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>Someone tried to join this game, which has its guest already.</source>
        <translation>有人试图加入本对局，但本对局已有客人。</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>轮到你走棋。</translation>
    </message>
    <message>
        <source>The other player&apos;s move.</source>
        <translation>轮到对方走棋。</translation>
    </message>
    <message>
        <source>You withdrew your proposal.</source>
        <translation>你撤回了提议。</translation>
    </message>
    <message>
        <source>Your proposal crossed the other player&apos;s, which stands: answer it first.</source>
        <translation>你的提议与对方的提议同时发出，以对方的为准：请先答复它。</translation>
    </message>
    <message>
        <source>Your proposal lapsed: the game moved on before the answer.</source>
        <translation>你的提议已失效：在得到答复之前对局已继续。</translation>
    </message>
    <message>
        <source>The program at that address and port is not a Tarnvale network game.</source>
        <translation>该地址和端口上的程序不是 Tarnvale 网络对局。</translation>
    </message>
    <message numerus="yes">
        <source>That game takes no one for %n minute(s): too many wrong codes were tried.</source>
        <translation>
            <numerusform>该对局在 %n 分钟内不接受任何人加入：尝试的错误验证码太多。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The code was not right %n time(s); the connection was closed.</source>
        <translation>
            <numerusform>验证码 %n 次不正确；连接已关闭。</numerusform>
        </translation>
    </message>
    <message>
        <source>The host no longer plays the game you were in: it was started anew, or another guest took your place. Join it again with its code.</source>
        <translation>主机已不再进行你所在的对局：对局已重新开始，或另一位客人占了你的位置。请用它的验证码重新加入。</translation>
    </message>
    <message>
        <source>No computer of that name was found on the network.</source>
        <translation>网络上找不到该名称的计算机。</translation>
    </message>
    <message>
        <source>No answer from that address: the computer may be off, the address or port may be wrong, or a firewall may be in the way.</source>
        <translation>该地址没有应答：计算机可能已关闭，地址或端口可能有误，或被防火墙阻挡。</translation>
    </message>
    <message numerus="yes">
        <source>The other player could not be reached for %n minute(s); the network game has ended. To play on, join it again with its code.</source>
        <translation>
            <numerusform>对方 %n 分钟内无法连接；网络对局已结束。如要继续，请用它的验证码重新加入。</numerusform>
        </translation>
    </message>
    <message>
        <source>You proposed to take back %1.</source>
        <translation>你提议悔棋：%1。</translation>
    </message>
    <message>
        <source>The other player proposes to take back %1.</source>
        <translation>对方提议悔棋：%1。</translation>
    </message>
    <message>
        <source>You proposed to make %1 again.</source>
        <translation>你提议重做：%1。</translation>
    </message>
    <message>
        <source>The other player proposes to make %1 again.</source>
        <translation>对方提议重做：%1。</translation>
    </message>
    <message>
        <source>You proposed a new game with the fox on %1; the fox moves first.</source>
        <translation>你提议开新对局：狐狸在 %1，狐狸先走。</translation>
    </message>
    <message>
        <source>The other player proposes a new game with the fox on %1; the fox moves first.</source>
        <translation>对方提议开新对局：狐狸在 %1，狐狸先走。</translation>
    </message>
    <message>
        <source>You proposed a new game with the fox on %1; the hounds move first.</source>
        <translation>你提议开新对局：狐狸在 %1，猎犬先走。</translation>
    </message>
    <message>
        <source>The other player proposes a new game with the fox on %1; the hounds move first.</source>
        <translation>对方提议开新对局：狐狸在 %1，猎犬先走。</translation>
    </message>
    <message numerus="yes">
        <source>You proposed to load a saved game of %n move(s).</source>
        <translation>
            <numerusform>你提议载入一局已保存的 %n 步对局。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other player proposes to load a saved game of %n move(s).</source>
        <translation>
            <numerusform>对方提议载入一局已保存的 %n 步对局。</numerusform>
        </translation>
    </message>
    <message>
        <source>To come back after a restart, they join again with the code %1.</source>
        <translation>对方重启后，可用验证码 %1 重新加入。</translation>
    </message>
    <message>
        <source>The other player moves that piece.</source>
        <translation>这枚棋子由对方移动。</translation>
    </message>
    <message>
        <source>The other player has not joined yet.</source>
        <translation>对方尚未加入。</translation>
    </message>
    <message>
        <source>The other player is away: the game waits for them to come back.</source>
        <translation>对方暂时离开：对局等待其回来。</translation>
    </message>
    <message>
        <source>Your proposal waits for its answer: withdraw it to move.</source>
        <translation>你的提议正在等待答复：撤回提议后才能走棋。</translation>
    </message>
    <message>
        <source>It is the other player&apos;s move.</source>
        <translation>现在轮到对方走棋。</translation>
    </message>
    <message>
        <source>Your proposal waits for its answer: withdraw it first.</source>
        <translation>你的提议正在等待答复：请先撤回它。</translation>
    </message>
    <message>
        <source>Waiting for the other player to come back...</source>
        <translation>正在等待对方回来……</translation>
    </message>
    <message>
        <source>The other player is back.</source>
        <translation>对方回来了。</translation>
    </message>
    <message>
        <source>You left the network game.</source>
        <translation>你已退出网络对局。</translation>
    </message>
    <message>
        <source>&amp;Copy invitation</source>
        <translation>复制邀请(&amp;C)</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join [%1], port %2 (a firewall may still need the port open).</source>
        <translation>通过 IPv6 没有路由器阻隔：对方可以加入 [%1]，端口 %2（防火墙可能仍需开放该端口）。</translation>
    </message>
    <message>
        <source>Moves travel unencrypted: anyone on the way can read them.</source>
        <translation>走法以未加密方式传输：途中的任何人都能读取。</translation>
    </message>
    <message>
        <source>Opening your router…</source>
        <translation>正在打开你的路由器……</translation>
    </message>
    <message>
        <source>To play across the internet, forward TCP port %1 to this computer in your router by hand, or play on one network.</source>
        <translation>若要通过互联网对局，请在路由器中手动将 TCP 端口 %1 转发到这台电脑，或在同一网络中对局。</translation>
    </message>
    <message>
        <source>Your router is open for this game, on another port outside, as port %1 was taken there: from the internet the other player joins %2, port %3.</source>
        <translation>你的路由器已为本局开放，但外部使用另一个端口，因为端口 %1 已被占用：对方从互联网加入 %2，端口 %3。</translation>
    </message>
    <message>
        <source>Your router is open for this game: from the internet the other player joins %1, port %2.</source>
        <translation>你的路由器已为本局开放：对方从互联网加入 %1，端口 %2。</translation>
    </message>
    <message>
        <source>No router answered (neither NAT-PMP nor UPnP).</source>
        <translation>没有路由器应答（NAT-PMP 和 UPnP 均无应答）。</translation>
    </message>
    <message>
        <source>This build cannot open a router.</source>
        <translation>此版本无法打开路由器。</translation>
    </message>
    <message>
        <source>Your router&apos;s own outside address, %1, is shared with other customers of your provider (carrier-grade NAT): no port can be opened from here. Try IPv6 if you both have it, or let the other player host.</source>
        <translation>你的路由器自身的外部地址 %1 与运营商的其他用户共用（运营商级 NAT）：无法从这里开放端口。如果双方都有 IPv6，可以试试 IPv6，或者让对方创建对局。</translation>
    </message>
    <message>
        <source>Your router&apos;s own outside address, %1, is private: a second router stands between it and the internet, and no port can be opened from here. Open the port in that router too, try IPv6, or let the other player host.</source>
        <translation>你的路由器自身的外部地址 %1 是私有地址：它与互联网之间还有第二台路由器，无法从这里开放端口。请同时在那台路由器上开放端口、试试 IPv6，或者让对方创建对局。</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it allows no mappings, or none for this computer (turn on UPnP or NAT-PMP in its settings).</source>
        <translation>你的路由器拒绝开放端口：它不允许任何端口映射，或不允许这台电脑映射（请在其设置中开启 UPnP 或 NAT-PMP）。</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it has no public address of its own outside.</source>
        <translation>你的路由器拒绝开放端口：它在外部没有自己的公网地址。</translation>
    </message>
    <message>
        <source>Your router refused to open the port: it has no room for another mapping, or every port tried is taken.</source>
        <translation>你的路由器拒绝开放端口：它已无法再添加端口映射，或者尝试过的端口都已被占用。</translation>
    </message>
    <message>
        <source>Your router refused to open the port; it said: %1.</source>
        <translation>你的路由器拒绝开放端口；它的答复是：%1。</translation>
    </message>
    <message>
        <source>This invitation to a network game cannot be used: it is broken or holds something else. Nothing was connected; ask the host to send it again.</source>
        <translation>这个网络对局邀请无法使用：它已损坏或包含其他内容。没有建立任何连接；请让主机重新发送。</translation>
    </message>
    <message>
        <source>This window is in a network game already: leave it to take the invitation.</source>
        <translation>此窗口已在网络对局中：请先退出该对局，再接受邀请。</translation>
    </message>
    <message>
        <source>Too many wrong codes were tried from many addresses: no one may join for up to an hour.</source>
        <translation>来自许多地址的错误验证码过多：最长一小时内任何人都无法加入。</translation>
    </message>
    <message>
        <source>Too many wrong codes came from one address: it may not join for a minute; others still may.</source>
        <translation>来自同一地址的错误验证码过多：该地址一分钟内无法加入；其他地址仍可加入。</translation>
    </message>
    <message>
        <source>No game is hosted at that address and port: the connection was refused. The port may not be open in the host&apos;s router, or the host has stopped.</source>
        <translation>该地址和端口上没有已创建的对局：连接被拒绝。可能是主机路由器上的端口没有开放，或者主机已停止。</translation>
    </message>
    <message>
        <source>You proposed a new game from a set-up position, the fox on %1 and the hounds on %2; the fox moves first.</source>
        <translation>你提议从摆好的局面开新对局：狐狸在 %1，猎犬在 %2，狐狸先走。</translation>
    </message>
    <message>
        <source>The other player proposes a new game from a set-up position, the fox on %1 and the hounds on %2; the fox moves first.</source>
        <translation>对方提议从摆好的局面开新对局：狐狸在 %1，猎犬在 %2，狐狸先走。</translation>
    </message>
    <message>
        <source>You proposed a new game from a set-up position, the fox on %1 and the hounds on %2; the hounds move first.</source>
        <translation>你提议从摆好的局面开新对局：狐狸在 %1，猎犬在 %2，猎犬先走。</translation>
    </message>
    <message>
        <source>The other player proposes a new game from a set-up position, the fox on %1 and the hounds on %2; the hounds move first.</source>
        <translation>对方提议从摆好的局面开新对局：狐狸在 %1，猎犬在 %2，猎犬先走。</translation>
    </message>
    <message numerus="yes">
        <source>You proposed to play an imported game of %n move(s) from a set-up position, the fox on %1 and the hounds on %2.</source>
        <translation>
            <numerusform>你提议载入一局导入的 %n 步对局，从摆好的局面开始：狐狸在 %1，猎犬在 %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The other player proposes to play an imported game of %n move(s) from a set-up position, the fox on %1 and the hounds on %2.</source>
        <translation>
            <numerusform>对方提议载入一局导入的 %n 步对局，从摆好的局面开始：狐狸在 %1，猎犬在 %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join %1, port %2. Asking your router&apos;s firewall to let them in…</source>
        <translation>通过 IPv6 没有路由器阻隔：对方可以加入 %1，端口 %2。正在请求你的路由器防火墙放行……</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way, and your router&apos;s firewall has opened a pinhole for this game: the other player may join %1, port %2.</source>
        <translation>通过 IPv6 没有路由器阻隔，你的路由器防火墙也已为本局打开通道：对方可以加入 %1，端口 %2。</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way, and your router&apos;s firewall is off: the other player may join %1, port %2.</source>
        <translation>通过 IPv6 没有路由器阻隔，你的路由器防火墙也已关闭：对方可以加入 %1，端口 %2。</translation>
    </message>
    <message>
        <source>Over IPv6 the other player may join %1, port %2, but your router&apos;s firewall allows no pinholes: open TCP port %2 to this computer in its settings by hand.</source>
        <translation>通过 IPv6 对方可以加入 %1，端口 %2，但你的路由器防火墙不允许打开通道：请在其设置中手动为这台电脑开放 TCP 端口 %2。</translation>
    </message>
    <message>
        <source>Over IPv6 the other player may join %1, port %2, but your router&apos;s firewall would not open it; it said: %3. A firewall may still need the port open.</source>
        <translation>通过 IPv6 对方可以加入 %1，端口 %2，但你的路由器防火墙拒绝开放；它的回答是：%3。防火墙可能仍需开放该端口。</translation>
    </message>
    <message>
        <source>Over IPv6 no router stands in the way: the other player may join %1, port %2. Your router offers no IGDv2 firewall service, so a firewall may still need the port open.</source>
        <translation>通过 IPv6 没有路由器阻隔：对方可以加入 %1，端口 %2。你的路由器不提供 IGDv2 防火墙服务，因此防火墙可能仍需开放该端口。</translation>
    </message>
</context>
<context>
    <name>tarnvale::TPositionEditor</name>
    <message>
        <source>Set up a position</source>
        <translation>摆放局面</translation>
    </message>
    <message>
        <source>Drag a piece to move it, off the board to take it away. Click an empty square for a hound, with Shift or the right button for the fox; on the keys: arrows, H, F and Delete.</source>
        <translation>拖动棋子可移动它，拖出棋盘即可拿走。单击空格放一只猎犬，按住 Shift 或用右键则放狐狸；键盘：方向键、H、F 和 Delete。</translation>
    </message>
    <message>
        <source>Side to move</source>
        <translation>走棋方</translation>
    </message>
    <message>
        <source>&amp;Fox</source>
        <translation>狐狸(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hounds</source>
        <translation>猎犬(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Start position</source>
        <translation>起始局面(&amp;S)</translation>
    </message>
    <message>
        <source>Cannot be played: a game needs one fox and four hounds.</source>
        <translation>无法对局：需要一只狐狸和四只猎犬。</translation>
    </message>
    <message>
        <source>Cannot be played: %1.</source>
        <translation>无法对局：%1。</translation>
    </message>
</context>
<context>
    <name>tarnvale::TProposalBar</name>
    <message>
        <source>&amp;Accept</source>
        <translation>接受(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>拒绝(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Withdraw</source>
        <translation>撤回(&amp;W)</translation>
    </message>
    <message>
        <source>%1 to accept, %2 to decline.</source>
        <translation>按 %1 接受，按 %2 拒绝。</translation>
    </message>
    <message>
        <source>%1 to withdraw it.</source>
        <translation>按 %1 撤回。</translation>
    </message>
</context>
<context>
    <name>tarnvale::TPuzzleTexts</name>
    <message>
        <source>Fox to play and win</source>
        <translation>狐狸走棋并获胜</translation>
    </message>
    <message>
        <source>Hounds to play and win</source>
        <translation>猎犬走棋并获胜</translation>
    </message>
    <message>
        <source>This lets the win go: neither side can force one now.</source>
        <translation>这步棋丢掉了胜局：现在双方都无法强制取胜。</translation>
    </message>
    <message numerus="yes">
        <source>This lets the hounds win in %n move(s).</source>
        <translation>
            <numerusform>这样猎犬 %n 步内获胜。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This lets the fox win in %n move(s).</source>
        <translation>
            <numerusform>这样狐狸 %n 步内获胜。</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. The hounds answer %1.</source>
        <translation>正确。猎犬应以 %1。</translation>
    </message>
    <message>
        <source>Right. The fox answers %1.</source>
        <translation>正确。狐狸应以 %1。</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>解出来了！</translation>
    </message>
    <message>
        <source>The solution: %1.</source>
        <translation>答案：%1。</translation>
    </message>
    <message>
        <source>The fox steps back</source>
        <translation>狐狸后退</translation>
    </message>
    <message>
        <source>A waiting move</source>
        <translation>等着</translation>
    </message>
    <message>
        <source>A long forced line</source>
        <translation>长串强制着法</translation>
    </message>
    <message>
        <source>The fox breaks through</source>
        <translation>狐狸突破</translation>
    </message>
    <message>
        <source>The hounds close the net</source>
        <translation>猎犬收网</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>等级分 %1</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>等级分 %1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n puzzle(s)</source>
        <translation>
            <numerusform>连续答对：%n 题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Position %1 of %n from your game.</source>
        <translation>
            <numerusform>你的对局中的第 %1 个局面（共 %n 个）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnvale::TPuzzleTrainer</name>
    <message>
        <source>%1, %2</source>
        <comment>a list</comment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TRatingPlot</name>
    <message>
        <source>Rating over time</source>
        <translation>等级分走势</translation>
    </message>
    <message>
        <source>No puzzles rated yet</source>
        <translation>还没有计分的谜题</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>从 %1 到 %2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TRecordTexts</name>
    <message>
        <source>a piece stands off the board</source>
        <translation>有棋子在棋盘外</translation>
    </message>
    <message>
        <source>a piece stands on a light square</source>
        <translation>有棋子在浅色格上</translation>
    </message>
    <message>
        <source>two pieces stand on one square</source>
        <translation>两个棋子在同一格上</translation>
    </message>
    <message>
        <source>the game is already won there</source>
        <translation>该局面已分胜负</translation>
    </message>
    <message>
        <source>the side to move cannot move</source>
        <translation>轮到走棋的一方无子可动</translation>
    </message>
    <message>
        <source>there is no position</source>
        <translation>没有局面</translation>
    </message>
    <message>
        <source>the board does not have eight rows</source>
        <translation>棋盘不是八行</translation>
    </message>
    <message>
        <source>a row does not have eight squares</source>
        <translation>有一行不是八格</translation>
    </message>
    <message>
        <source>a piece other than the fox (F) or a hound (h)</source>
        <translation>有狐狸 (F) 和猎犬 (h) 以外的棋子</translation>
    </message>
    <message>
        <source>there is not exactly one fox</source>
        <translation>狐狸不是恰好一只</translation>
    </message>
    <message>
        <source>there are not exactly four hounds</source>
        <translation>猎犬不是恰好四只</translation>
    </message>
    <message>
        <source>the side to move is neither w (fox) nor b (hounds)</source>
        <translation>走棋方既不是 w（狐狸）也不是 b（猎犬）</translation>
    </message>
    <message>
        <source>a field after the board is wrong</source>
        <translation>棋盘之后的某个字段有误</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>a tag is not closed</source>
        <translation>有标签未闭合</translation>
    </message>
    <message>
        <source>a comment is never closed</source>
        <translation>有注释始终未闭合</translation>
    </message>
    <message>
        <source>the game is not fox and hounds</source>
        <translation>这不是狐狸与猎犬的对局</translation>
    </message>
    <message>
        <source>it is not a move</source>
        <translation>这不是着法</translation>
    </message>
    <message>
        <source>the move is not legal there</source>
        <translation>该局面下这步不合规则</translation>
    </message>
    <message>
        <source>more than one hound can make that move</source>
        <translation>不止一只猎犬能走这步</translation>
    </message>
    <message>
        <source>Line %1, &quot;%2&quot;: %3</source>
        <translation>第 %1 行“%2”：%3</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewPlot</name>
    <message>
        <source>Outlook plot</source>
        <translation>形势图</translation>
    </message>
    <message>
        <source>The outlook for the fox after each move. Left and Right pick a move, Enter sets the board there.</source>
        <translation>每步之后狐狸的形势。左右方向键选择一步，回车键把棋盘设到那一步。</translation>
    </message>
    <message>
        <source>Fox wins</source>
        <translation>狐狸获胜</translation>
    </message>
    <message>
        <source>Hounds win</source>
        <translation>猎犬获胜</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>正在分析……</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewTexts</name>
    <message numerus="yes">
        <source>%1: %2 best, %3 slower, %n mistake(s)</source>
        <translation>
            <numerusform>%1：最佳 %2 步，较慢 %3 步，失误 %n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>狐狸</translation>
    </message>
    <message>
        <source>Hounds</source>
        <translation>猎犬</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>较慢</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>失误</translation>
    </message>
    <message>
        <source>After the end</source>
        <translation>终局之后</translation>
    </message>
    <message>
        <source>Not analysed</source>
        <translation>未分析</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>走棋方</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>着法</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>评判</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>Best moves</source>
        <translation>最佳着法</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>No mistakes</source>
        <translation>没有失误</translation>
    </message>
    <message>
        <source>First mistake: Move %1, %2: %3 → %4</source>
        <translation>首个失误：第 %1 步，%2：%3 → %4</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>开局：%1</translation>
    </message>
    <message>
        <source>Move %1, %2: %3</source>
        <translation>第 %1 步，%2：%3</translation>
    </message>
</context>
<context>
    <name>tarnvale::TReviewWindow</name>
    <message>
        <source>Game review</source>
        <translation>复盘</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>正在分析……</translation>
    </message>
    <message>
        <source>Review summary</source>
        <translation>复盘摘要</translation>
    </message>
    <message>
        <source>Reviewed moves</source>
        <translation>已评判的着法</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the review</source>
        <translation>复制复盘</translation>
    </message>
    <message>
        <source>Puts the review on the clipboard as text (Ctrl+C)</source>
        <translation>把复盘以文本形式放到剪贴板（Ctrl+C）</translation>
    </message>
    <message>
        <source>%1.
%2</source>
        <translation>%1。
%2</translation>
    </message>
    <message>
        <source>&amp;Practise these positions</source>
        <translation>练习这些局面(&amp;P)</translation>
    </message>
    <message>
        <source>Each position before a move that gave a win away, as a puzzle</source>
        <translation>把每个丢掉胜局的着法之前的局面做成谜题</translation>
    </message>
</context>
<context>
    <name>tarnvale::TSetUpBoard</name>
    <message>
        <source>Set-up board</source>
        <translation>摆放棋盘</translation>
    </message>
    <message>
        <source>no fox</source>
        <translation>没有狐狸</translation>
    </message>
    <message>
        <source>fox on %1</source>
        <translation>狐狸在 %1</translation>
    </message>
    <message>
        <source>%1; hounds on: %2; cursor on %3</source>
        <translation>%1；猎犬在：%2；光标在 %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>light square</source>
        <translation>浅色格</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>狐狸</translation>
    </message>
    <message>
        <source>hound</source>
        <translation>猎犬</translation>
    </message>
    <message>
        <source>fox on a light square</source>
        <translation>狐狸在浅色格上</translation>
    </message>
    <message>
        <source>hound on a light square</source>
        <translation>猎犬在浅色格上</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>tarnvale::TStatusLabels</name>
    <message>
        <source>Fox moves</source>
        <translation>狐狸走棋</translation>
    </message>
    <message>
        <source>Hound moves</source>
        <translation>猎犬走棋</translation>
    </message>
    <message numerus="yes">
        <source>Fox won %n game(s)</source>
        <translation>
            <numerusform>狐狸赢了 %n 局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hound won %n game(s)</source>
        <translation>
            <numerusform>猎犬赢了 %n 局</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarnvale::TTrainerWindow</name>
    <message>
        <source>Puzzles</source>
        <translation>谜题</translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>谜题棋盘</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>显示答案(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一题(&amp;N)</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Preparing the puzzles...</source>
        <translation>正在准备谜题……</translation>
    </message>
    <message>
        <source>Puzzles: %1</source>
        <translation>谜题：%1</translation>
    </message>
</context>
</TS>
