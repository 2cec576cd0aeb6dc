<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CoreText</name>
    <message>
        <source>Time:  %1</source>
        <translation>Tempo:  %1</translation>
    </message>
    <message>
        <source>Tiles left:  %1/%2</source>
        <translation>Peças restantes:  %1/%2</translation>
    </message>
    <message>
        <source>Hints:  %1</source>
        <translation>Dicas:  %1</translation>
    </message>
    <message>
        <source>There are no more moves available.</source>
        <translation>Não há mais jogadas possíveis.</translation>
    </message>
    <message>
        <source>Please shuffle the tiles.</source>
        <translation>Embaralhe as peças.</translation>
    </message>
    <message>
        <source>No winning line is left — Undo can take you back</source>
        <translation>Não resta caminho para vencer — Desfazer pode levar você de volta</translation>
    </message>
    <message>
        <source>You have lost the game.</source>
        <translation>Você perdeu o jogo.</translation>
    </message>
    <message>
        <source>Please play another one.</source>
        <translation>Jogue outra.</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Falha ao gravar os dados de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Falha ao ler os dados de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The settings file %1 is not a Velumi settings database (%2); it was left unchanged.</source>
        <translation>O arquivo de configurações %1 não é um banco de configurações do Velumi (%2); ele não foi alterado.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2</source>
        <translation>O arquivo de configurações %1 não pode ser usado: %2</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in the settings file %2 is not a Velumi progress table (%3); it was left unchanged, and so were the settings and scores.</source>
        <translation>A tabela &apos;%1&apos; no arquivo de configurações %2 não é uma tabela de progresso do Velumi (%3); ela não foi alterada, nem as configurações e o placar.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in the settings file %2 holds a damaged row (%3), so the progress cannot be shown; the settings and scores are untouched.</source>
        <translation>A tabela &apos;%1&apos; no arquivo de configurações %2 tem uma linha danificada (%3), então o progresso não pode ser mostrado; as configurações e o placar estão intactos.</translation>
    </message>
    <message>
        <source>The progress of the kana could not be saved in the settings file %1: %2</source>
        <translation>Não foi possível salvar o progresso dos kana no arquivo de configurações %1: %2</translation>
    </message>
    <message>
        <source>The progress of the kana could not be read from the settings file %1: %2</source>
        <translation>Não foi possível ler o progresso dos kana do arquivo de configurações %1: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>ele está danificado (%1)</translation>
    </message>
    <message>
        <source>it holds other tables</source>
        <translation>ele contém outras tabelas</translation>
    </message>
    <message>
        <source>it is a %1</source>
        <translation>é um objeto do tipo %1</translation>
    </message>
    <message>
        <source>a row holds &apos;%1&apos; as a count</source>
        <translation>uma linha contém &apos;%1&apos; como contagem</translation>
    </message>
    <message>
        <source>a row holds &apos;%1&apos; as a face</source>
        <translation>uma linha contém &apos;%1&apos; como face</translation>
    </message>
    <message>
        <source>no configuration folder is known</source>
        <translation>nenhuma pasta de configuração é conhecida</translation>
    </message>
    <message>
        <source>cannot make the folder &apos;%1&apos;: %2</source>
        <translation>não é possível criar a pasta &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>cannot load the picture %1</source>
        <translation>não é possível carregar a imagem %1</translation>
    </message>
    <message>
        <source>currentMap: %1</source>
        <translation>mapa: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
    <message>
        <source>The settings and scores cannot be saved; the game goes on with the settings it could read.</source>
        <translation>As configurações e o placar não podem ser salvos; o jogo continua com as configurações que conseguiu ler.</translation>
    </message>
</context>
<context>
    <name>MapName</name>
    <message>
        <source>Babel</source>
        <translation>Babel</translation>
    </message>
    <message>
        <source>Ridge</source>
        <translation>Cume</translation>
    </message>
    <message>
        <source>Flat Square</source>
        <translation>Quadrado plano</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Torres</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Ponte</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castelo</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirâmide</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Program code: the Velumi developers</source>
        <translation>Código do programa: os desenvolvedores do Velumi</translation>
    </message>
    <message>
        <source>Graphics: Velumi asset generator</source>
        <translation>Gráficos: gerador de imagens do Velumi</translation>
    </message>
    <message>
        <source>Program Version: 1.0</source>
        <translation>Versão do programa: 1.0</translation>
    </message>
    <message>
        <source>Free software: GNU GPL version 3 or later.</source>
        <translation>Software livre: GNU GPL versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>Availability: your distribution&apos;s archive</source>
        <translation>Disponibilidade: o repositório da sua distribuição</translation>
    </message>
    <message>
        <source>Ideas and fault reports are welcome</source>
        <translation>Ideias e relatos de erros são bem-vindos</translation>
    </message>
    <message>
        <source>through your distribution&apos;s bug tracker.</source>
        <translation>pelo rastreador de erros da sua distribuição.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>About Velumi</source>
        <translation>Sobre o Velumi</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Informações do programa</translation>
    </message>
</context>
<context>
    <name>TBoardDrawing</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>A tile-matching solitaire that teaches the 46 hiragana.</source>
        <translation>Um paciência de pares de peças que ensina os 46 hiragana.</translation>
    </message>
    <message>
        <source>Start with deal number &lt;%1&gt; (1 to %2).</source>
        <translation>Começar com a partida número &lt;%1&gt; (de 1 a %2).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>The deal number must be a whole number from 1 to %1.</source>
        <translation>O número da partida deve ser um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>&apos;Velumi&apos; is a simple game designed to allow for rapid learning of the most basic of Japanese symbol sets.</source>
        <translation>&quot;Velumi&quot; é um jogo simples feito para aprender rapidamente o mais básico dos conjuntos de símbolos japoneses.</translation>
    </message>
    <message>
        <source>Hiragana consists of well over forty characters, which correspond to Latin vowels and syllabi. The game is designed to allow for learning </source>
        <translation>O hiragana tem bem mais de quarenta caracteres, que correspondem a vogais e sílabas latinas. O jogo foi feito para ensinar </translation>
    </message>
    <message>
        <source>of the sounding of the Hiragana symbols. These are indicated to the player and the recognition of the symbols is learned through the </source>
        <translation>o som dos símbolos hiragana. Eles são mostrados ao jogador, e o reconhecimento dos símbolos se aprende pela </translation>
    </message>
    <message>
        <source>method of searching for the similarities of tiles used.</source>
        <translation>busca de peças iguais.</translation>
    </message>
    <message>
        <source>THE GAME RULES</source>
        <translation>AS REGRAS DO JOGO</translation>
    </message>
    <message>
        <source>At the beginning of each game a player is presented with a collection of 184 tiles. These are arranged in some complex pattern. The </source>
        <translation>No começo de cada jogo o jogador recebe 184 peças, dispostas em um padrão complexo. O </translation>
    </message>
    <message>
        <source>player is requested to identify pairs of identical tiles, which are not blocked from right or left by any other tiles. Then, such free tiles may </source>
        <translation>jogador deve achar pares de peças iguais que não estejam bloqueadas à direita nem à esquerda por outras peças. Essas peças livres podem </translation>
    </message>
    <message>
        <source>be clicked with the mouse one after the other and in this way removed from the board. In order for a tile to be available for removal it has </source>
        <translation>então ser clicadas com o mouse uma após a outra e assim retiradas do tabuleiro. Para poder ser retirada, uma peça precisa </translation>
    </message>
    <message>
        <source>to have an unblocked edge (either right or left). Otherwise it may be positioned anywhere on the board.</source>
        <translation>ter um lado livre (direito ou esquerdo). Fora isso, ela pode estar em qualquer lugar do tabuleiro.</translation>
    </message>
    <message>
        <source>The objective of the game is to remove all of the tiles in the shortest possible time.</source>
        <translation>O objetivo do jogo é retirar todas as peças no menor tempo possível.</translation>
    </message>
    <message>
        <source>The time taken to successfully complete a game is noted in the &apos;scores&apos; table so that the player may compare the current result with the </source>
        <translation>O tempo de cada jogo vencido é anotado no placar, para que o jogador possa comparar o resultado atual com o </translation>
    </message>
    <message>
        <source>one obtained by other players if desired.</source>
        <translation>de outros jogadores, se quiser.</translation>
    </message>
    <message>
        <source>LEARNING THE KANA</source>
        <translation>APRENDER OS KANA</translation>
    </message>
    <message>
        <source>Learn &gt; Speak kana: each kana is spoken when its tile is selected, when a pair is removed and when a hint shows a pair.</source>
        <translation>Aprender &gt; Falar kana: cada kana é falado quando sua peça é selecionada, quando um par é retirado e quando uma dica mostra um par.</translation>
    </message>
    <message>
        <source>を is read &quot;o&quot; in modern Japanese, as お is: both are spoken the same.</source>
        <translation>を se lê &quot;o&quot; no japonês moderno, como お: os dois soam igual.</translation>
    </message>
    <message>
        <source>Rest the pointer on a free tile to see its kana and its romanisation.</source>
        <translation>Deixe o ponteiro sobre uma peça livre para ver seu kana e sua romanização.</translation>
    </message>
    <message>
        <source>While the romanisation is hidden, its tooltip and typing it to find a tile count as looking it up.</source>
        <translation>Enquanto a romanização está oculta, sua dica de ferramenta e digitá-la para achar uma peça contam como consulta.</translation>
    </message>
    <message>
        <source>Pressing a free tile of another kana while a tile is selected removes nothing: both kana are spoken and shown below the board for two seconds, for example &quot;ぬ nu · め me&quot;.</source>
        <translation>Clicar em uma peça livre de outro kana enquanto uma peça está selecionada não retira nada: os dois kana são falados e mostrados abaixo do tabuleiro por dois segundos, por exemplo &quot;ぬ nu · め me&quot;.</translation>
    </message>
    <message>
        <source>MORE COMMANDS AND KEYS</source>
        <translation>MAIS COMANDOS E TECLAS</translation>
    </message>
    <message>
        <source>Game &gt; Pause: hides the board and stops the clock until you press the board or choose Pause again. Hint, Shuffle, Undo and Redo wait until then.</source>
        <translation>Jogo &gt; Pausa: esconde o tabuleiro e para o relógio até você clicar no tabuleiro ou escolher Pausa de novo. Dica, Embaralhar, Desfazer e Refazer esperam até lá.</translation>
    </message>
    <message>
        <source>Edit &gt; Redo: removes again, one by one, the pairs that Undo brought back.</source>
        <translation>Editar &gt; Refazer: retira de novo, um a um, os pares que Desfazer trouxe de volta.</translation>
    </message>
    <message>
        <source>Game &gt; Restart: plays the same deal again from its start.</source>
        <translation>Jogo &gt; Recomeçar: joga a mesma partida de novo desde o início.</translation>
    </message>
    <message>
        <source>Game &gt; Play Deal…: plays the deal of the number you give; the number of the deal in play is in the title bar.</source>
        <translation>Jogo &gt; Jogar partida…: joga a partida do número informado; o número da partida em jogo aparece na barra de título.</translation>
    </message>
    <message>
        <source>Game &gt; Winnable Deals: new games and shuffles are dealt so that they can be won, as far as the game can prove it in a moment.</source>
        <translation>Jogo &gt; Partidas vencíveis: jogos novos e embaralhamentos são distribuídos de modo que possam ser vencidos, até onde o jogo consegue provar isso em um instante.</translation>
    </message>
    <message>
        <source>Game &gt; Full Screen: the board fills the screen; Escape leaves it.</source>
        <translation>Jogo &gt; Tela cheia: o tabuleiro ocupa a tela toda; Esc sai dela.</translation>
    </message>
    <message>
        <source>Keyboard play: the arrow keys move a frame between the free tiles, and Space or Enter presses the tile in it. Typing a romanisation moves the frame to a free tile of that kana; the letters typed so far show at the right of the status bar until they name one. Backspace takes back a letter, Escape all of them.</source>
        <translation>Jogar pelo teclado: as setas movem uma moldura entre as peças livres, e Espaço ou Enter clica na peça dentro dela. Digitar uma romanização leva a moldura a uma peça livre daquele kana; as letras digitadas até ali aparecem à direita da barra de status até nomearem um. Backspace apaga uma letra, Esc todas.</translation>
    </message>
    <message>
        <source>The key of each command is shown beside it in the menus.</source>
        <translation>A tecla de cada comando aparece ao lado dele nos menus.</translation>
    </message>
    <message>
        <source>   New Game    -  Start a new game</source>
        <translation>   Novo jogo     -  Começar um novo jogo</translation>
    </message>
    <message>
        <source>   View Scores  -  The last 31 completed games are listed by the date</source>
        <translation>   Ver placar    -  Os últimos 31 jogos vencidos, por data</translation>
    </message>
    <message>
        <source>   Hint               -  A suggestion of a move with a ten seconds penalty applied</source>
        <translation>   Dica               -  Uma sugestão de jogada, com dez segundos de penalidade</translation>
    </message>
    <message>
        <source>   Shuffle          -  Rearrange randomly the tiles</source>
        <translation>   Embaralhar    -  Reorganizar as peças ao acaso</translation>
    </message>
    <message>
        <source>   Undo            -   92 levels of undo. Shuffling makes the undo start from 0</source>
        <translation>   Desfazer       -   92 níveis. Embaralhar faz recomeçar do 0</translation>
    </message>
    <message>
        <source>   Options         -  Choose options. Changing the map restarts the game</source>
        <translation>   Opções          -  Escolher opções. Trocar de mapa reinicia o jogo</translation>
    </message>
    <message>
        <source>   Help             -  Displays this window</source>
        <translation>   Ajuda             -  Mostra esta janela</translation>
    </message>
    <message>
        <source>   About           -  Displays a short note about the authors of the program</source>
        <translation>   Sobre             -  Mostra uma breve nota sobre os autores do programa</translation>
    </message>
    <message>
        <source>Besides the spellings on the tiles, these are taken: %1.</source>
        <translation>Além das grafias das peças, estas são aceitas: %1.</translation>
    </message>
    <message>
        <source>Velumi Help</source>
        <translation>Ajuda do Velumi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Learn &gt; Romanisation: the Latin letters on the tiles are shown on every tile (Always), on the selected tile only, Never, or Until learned: on a kana&apos;s tiles until Progress counts it as known.</source>
        <translation>Aprender &gt; Romanização: as letras latinas aparecem em cada peça (Sempre), só na peça selecionada, Nunca, ou Até aprender: nas peças de um kana até o Progresso contá-lo como sabido.</translation>
    </message>
    <message>
        <source>Learn &gt; Mode: Plain is the game as it always was. In Listen the tiles show no romanisation and the game says a kana that has a free pair: find it by its sound. R, or the speaker button at the right of the status bar, says it again; typed letters then find no tile. A press on another kana removes nothing: you hear the call, then the kana you pressed. After two misses the pair blinks as a hint does, and counts as a hint. お and を both answer &quot;o&quot;. A kana you missed comes back later in the game, kana recalled on several days come rarely, and now and then a kana is called while one that looks like it is free too.</source>
        <translation>Aprender &gt; Modo: Normal é o jogo como sempre foi. Em Ouvir as peças não mostram romanização e o jogo fala um kana que tem um par livre: ache-o pelo som. R, ou o botão de alto-falante à direita da barra de status, fala de novo; letras digitadas então não acham nenhuma peça. Clicar em outro kana não retira nada: você ouve o chamado, depois o kana em que clicou. Depois de dois erros o par pisca como numa dica, e conta como dica. お e を respondem ambos a &quot;o&quot;. Um kana que você errou volta mais tarde na partida, kana lembrados em vários dias voltam raramente, e de vez em quando um kana é chamado enquanto outro parecido com ele também está livre.</translation>
    </message>
    <message>
        <source>Learn &gt; Mode &gt; Sound pairs: two of each kana&apos;s four tiles show the kana without its romanisation, two only a speaker, which says the kana when pressed. A pair is a kana tile and a speaker tile of the same sound; two tiles that look alike never pair. Changing to or from Sound pairs deals the same deal again.</source>
        <translation>Aprender &gt; Modo &gt; Pares de som: duas das quatro peças de cada kana mostram o kana sem a romanização, e duas só um alto-falante, que fala o kana ao ser clicado. Um par é uma peça de kana e uma peça de alto-falante do mesmo som; duas peças parecidas nunca formam par. Mudar para Pares de som ou sair dele distribui a mesma partida de novo.</translation>
    </message>
    <message>
        <source>After a game in Listen or Sound pairs the winner dialog adds how many kana you heard, how many you found at the first try, and your slips (heard/pressed).</source>
        <translation>Depois de um jogo em Ouvir ou Pares de som, a janela do vencedor mostra também quantos kana você ouviu, quantos achou na primeira tentativa e seus erros (ouvido/clicado).</translation>
    </message>
    <message>
        <source>Learn &gt; Progress…: each kana as not met, met (matched in play), learning or known (recalled right on two different days), its recall accuracy and when you last met it, the last 30 days as a chart, and the pairs you most often miss in recall (heard → pressed). Click a kana to hear it.</source>
        <translation>Aprender &gt; Progresso…: cada kana como não visto, visto (formou par no jogo), aprendendo ou sabido (lembrado certo em dois dias diferentes), seu acerto ao lembrar e quando você o viu por último, os últimos 30 dias em um gráfico e os pares que você mais erra ao lembrar (ouvido → clicado). Clique em um kana para ouvi-lo.</translation>
    </message>
</context>
<context>
    <name>TLearnPanel</name>
    <message>
        <source> — listen again</source>
        <translation> — ouça de novo</translation>
    </message>
    <message>
        <source>find its sound</source>
        <translation>ache o som dele</translation>
    </message>
    <message>
        <source>%1 kana heard · %2 recalled at the first try</source>
        <translation>%1 kana ouvidos · %2 lembrados na primeira tentativa</translation>
    </message>
    <message>
        <source>%1 sounds paired · %2 at the first try</source>
        <translation>%1 sons pareados · %2 na primeira tentativa</translation>
    </message>
    <message>
        <source>%1/%2 ×%3</source>
        <translation>%1/%2 ×%3</translation>
    </message>
    <message>
        <source> · slips: %1</source>
        <translation> · erros: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Velumi — deal %1</source>
        <translation>Velumi — partida %1</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Jogar partida</translation>
    </message>
    <message>
        <source>Deal number:</source>
        <translation>Número da partida:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Aprender</translation>
    </message>
    <message>
        <source>&amp;Romanisation</source>
        <translation>&amp;Romanização</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>About Velumi</source>
        <translation>Sobre o Velumi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Play this deal again</source>
        <translation>Jogar esta partida de novo</translation>
    </message>
    <message>
        <source>Play a numbered deal</source>
        <translation>Jogar uma partida numerada</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Deal only games that can be won</source>
        <translation>Distribuir só partidas que podem ser vencidas</translation>
    </message>
    <message>
        <source>Speak each kana</source>
        <translation>Falar cada kana</translation>
    </message>
    <message>
        <source>Show the romanisation on every tile</source>
        <translation>Mostrar a romanização em cada peça</translation>
    </message>
    <message>
        <source>Show the romanisation on the selected tile only</source>
        <translation>Mostrar a romanização só na peça selecionada</translation>
    </message>
    <message>
        <source>Show no romanisation on the tiles</source>
        <translation>Não mostrar romanização nas peças</translation>
    </message>
    <message>
        <source>How well you know each kana</source>
        <translation>O quanto você conhece cada kana</translation>
    </message>
    <message>
        <source>Letters typed towards a kana</source>
        <translation>Letras digitadas para um kana</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>S&amp;huffle</source>
        <translation>&amp;Embaralhar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>View &amp;Scores</source>
        <translation>Ver p&amp;lacar</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Recomeçar</translation>
    </message>
    <message>
        <source>Play &amp;Deal…</source>
        <translation>Jogar &amp;partida…</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals</source>
        <translation>Partidas &amp;vencíveis</translation>
    </message>
    <message>
        <source>&amp;Speak kana</source>
        <translation>&amp;Falar kana</translation>
    </message>
    <message>
        <source>&amp;Always</source>
        <translation>&amp;Sempre</translation>
    </message>
    <message>
        <source>&amp;Selected tile only</source>
        <translation>Só a peça s&amp;elecionada</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nunca</translation>
    </message>
    <message>
        <source>&amp;Progress…</source>
        <translation>&amp;Progresso…</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, livre</translation>
    </message>
    <message>
        <source>%1, blocked</source>
        <translation>%1, bloqueada</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>&amp;Plain</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Match the tiles by their pictures</source>
        <translation>Formar pares de peças pelas figuras</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>Find the kana the game calls</source>
        <translation>Achar o kana que o jogo chama</translation>
    </message>
    <message>
        <source>&amp;Until learned</source>
        <translation>&amp;Até aprender</translation>
    </message>
    <message>
        <source>Show the romanisation until you know the kana</source>
        <translation>Mostrar a romanização até você saber o kana</translation>
    </message>
    <message>
        <source>Say the call again</source>
        <translation>Repetir o chamado</translation>
    </message>
    <message>
        <source>Say the called kana again (R)</source>
        <translation>Falar de novo o kana chamado (R)</translation>
    </message>
    <message>
        <source>&amp;Sound pairs</source>
        <translation>&amp;Pares de som</translation>
    </message>
    <message>
        <source>Pair each kana with a speaker tile of its sound</source>
        <translation>Formar par de cada kana com uma peça de alto-falante do seu som</translation>
    </message>
</context>
<context>
    <name>TNameForm</name>
    <message>
        <source>You have won the game!</source>
        <translation>Você venceu o jogo!</translation>
    </message>
    <message>
        <source>Please enter your name below:</source>
        <translation>Digite seu nome abaixo:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontuação: %1</translation>
    </message>
    <message>
        <source>Please enter your name first.</source>
        <translation>Digite seu nome primeiro.</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Tile face style 1</source>
        <translation>Estilo de face 1</translation>
    </message>
    <message>
        <source>Tile face style 2</source>
        <translation>Estilo de face 2</translation>
    </message>
    <message>
        <source>Background 1</source>
        <translation>Fundo 1</translation>
    </message>
    <message>
        <source>Background 2</source>
        <translation>Fundo 2</translation>
    </message>
    <message>
        <source>Background 3</source>
        <translation>Fundo 3</translation>
    </message>
    <message>
        <source>Background 4</source>
        <translation>Fundo 4</translation>
    </message>
    <message>
        <source>Background 5</source>
        <translation>Fundo 5</translation>
    </message>
    <message>
        <source>Background 6</source>
        <translation>Fundo 6</translation>
    </message>
    <message>
        <source>Velumi Options</source>
        <translation>Opções do Velumi</translation>
    </message>
    <message>
        <source>Tile Face</source>
        <translation>Face das peças</translation>
    </message>
    <message>
        <source>Game Background</source>
        <translation>Fundo do jogo</translation>
    </message>
    <message>
        <source>Map Selection</source>
        <translation>Seleção de mapa</translation>
    </message>
    <message>
        <source>short</source>
        <translation>curta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>média</translation>
    </message>
    <message>
        <source>long</source>
        <translation>longa</translation>
    </message>
    <message>
        <source>Hint Display Duration</source>
        <translation>Duração da dica</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>TProgressChart</name>
    <message>
        <source>today</source>
        <translation>hoje</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>not met: no pair of it matched yet</source>
        <translation>não visto: nenhum par formado ainda</translation>
    </message>
    <message>
        <source>met: matched in play, not yet recalled</source>
        <translation>visto: formou par no jogo, ainda não lembrado</translation>
    </message>
    <message>
        <source>learning: recalled, but not yet known</source>
        <translation>aprendendo: lembrado, mas ainda não sabido</translation>
    </message>
    <message>
        <source>known: recalled right on two different days, and mostly right in its last five recalls</source>
        <translation>sabido: lembrado certo em dois dias diferentes, e quase sempre certo nas cinco últimas vezes</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>há %1 dias</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>ainda não visto</translation>
    </message>
    <message>
        <source>met %1 times</source>
        <translation>visto %1 vezes</translation>
    </message>
    <message>
        <source>, last met %1</source>
        <translation>, última vez %1</translation>
    </message>
    <message>
        <source>; not recalled yet</source>
        <translation>; ainda não lembrado</translation>
    </message>
    <message>
        <source>; recalled %1 of %2 right (%3%)</source>
        <translation>; lembrado certo %1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>Velumi Progress</source>
        <translation>Progresso no Velumi</translation>
    </message>
    <message>
        <source>Reset progress</source>
        <translation>Zerar progresso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Click a kana to hear it and see how it stands.</source>
        <translation>Clique em um kana para ouvi-lo e ver como está.</translation>
    </message>
    <message>
        <source>Last 30 days: &lt;span style=&apos;color:%1&apos;&gt;&amp;#9632;&lt;/span&gt; kana met &amp;nbsp;&lt;span style=&apos;color:%2&apos;&gt;&amp;#9632;&lt;/span&gt; kana recalled &amp;nbsp;&lt;span style=&apos;color:%3&apos;&gt;&amp;#9472;&lt;/span&gt; first tries recalled right</source>
        <translation>Últimos 30 dias: &lt;span style=&apos;color:%1&apos;&gt;&amp;#9632;&lt;/span&gt; kana vistos &amp;nbsp;&lt;span style=&apos;color:%2&apos;&gt;&amp;#9632;&lt;/span&gt; kana lembrados &amp;nbsp;&lt;span style=&apos;color:%3&apos;&gt;&amp;#9472;&lt;/span&gt; acertos na primeira tentativa</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nenhum ainda</translation>
    </message>
    <message>
        <source>Forget the progress of every kana?</source>
        <translation>Esquecer o progresso de todos os kana?</translation>
    </message>
    <message>
        <source>Most often missed (heard → pressed):</source>
        <translation>Mais errados (ouvido → clicado):</translation>
    </message>
    <message>
        <source>%1 → %2  %3×</source>
        <translation>%1 → %2  %3×</translation>
    </message>
</context>
<context>
    <name>TScoresForm</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>player</source>
        <translation>jogador</translation>
    </message>
    <message>
        <source>score</source>
        <translation>pontuação</translation>
    </message>
    <message>
        <source>hints</source>
        <translation>dicas</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>Excel Comma Separated (*.csv);;Text Document (*.txt);;All (*.*)</source>
        <translation>Excel separado por vírgulas (*.csv);;Documento de texto (*.txt);;Todos (*.*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Velumi Scores</source>
        <translation>Placar do Velumi</translation>
    </message>
    <message>
        <source>Please specify the file name.</source>
        <translation>Informe o nome do arquivo.</translation>
    </message>
    <message>
        <source>The file: %1
has been saved.</source>
        <translation>O arquivo: %1
foi salvo.</translation>
    </message>
</context>
</TS>
