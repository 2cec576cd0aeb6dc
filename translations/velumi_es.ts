<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CoreText</name>
    <message>
        <source>Time:  %1</source>
        <translation>Tiempo:  %1</translation>
    </message>
    <message>
        <source>Tiles left:  %1/%2</source>
        <translation>Fichas restantes:  %1/%2</translation>
    </message>
    <message>
        <source>Hints:  %1</source>
        <translation>Pistas:  %1</translation>
    </message>
    <message>
        <source>There are no more moves available.</source>
        <translation>No quedan más movimientos posibles.</translation>
    </message>
    <message>
        <source>Please shuffle the tiles.</source>
        <translation>Baraje las fichas.</translation>
    </message>
    <message>
        <source>No winning line is left — Undo can take you back</source>
        <translation>No queda ninguna jugada ganadora — Deshacer puede llevarle atrás</translation>
    </message>
    <message>
        <source>You have lost the game.</source>
        <translation>Ha perdido la partida.</translation>
    </message>
    <message>
        <source>Please play another one.</source>
        <translation>Juegue otra.</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se pudieron leer los datos de «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>The settings file %1 is not a Velumi settings database (%2); it was left unchanged.</source>
        <translation>El archivo de ajustes %1 no es una base de ajustes de Velumi (%2); no se ha modificado.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2</source>
        <translation>El archivo de ajustes %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in the settings file %2 is not a Velumi progress table (%3); it was left unchanged, and so were the settings and scores.</source>
        <translation>La tabla «%1» del archivo de ajustes %2 no es una tabla de progreso de Velumi (%3); no se ha modificado, ni tampoco los ajustes ni las puntuaciones.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in the settings file %2 holds a damaged row (%3), so the progress cannot be shown; the settings and scores are untouched.</source>
        <translation>La tabla «%1» del archivo de ajustes %2 contiene una fila dañada (%3), así que no se puede mostrar el progreso; los ajustes y las puntuaciones están intactos.</translation>
    </message>
    <message>
        <source>The progress of the kana could not be saved in the settings file %1: %2</source>
        <translation>No se pudo guardar el progreso de los kana en el archivo de ajustes %1: %2</translation>
    </message>
    <message>
        <source>The progress of the kana could not be read from the settings file %1: %2</source>
        <translation>No se pudo leer el progreso de los kana del archivo de ajustes %1: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>it holds other tables</source>
        <translation>contiene otras tablas</translation>
    </message>
    <message>
        <source>it is a %1</source>
        <translation>es un objeto de tipo %1</translation>
    </message>
    <message>
        <source>a row holds &apos;%1&apos; as a count</source>
        <translation>una fila contiene «%1» como cantidad</translation>
    </message>
    <message>
        <source>a row holds &apos;%1&apos; as a face</source>
        <translation>una fila contiene «%1» como cara</translation>
    </message>
    <message>
        <source>no configuration folder is known</source>
        <translation>no se conoce ninguna carpeta de configuración</translation>
    </message>
    <message>
        <source>cannot make the folder &apos;%1&apos;: %2</source>
        <translation>no se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>cannot load the picture %1</source>
        <translation>no se puede cargar la imagen %1</translation>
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
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <source>The settings and scores cannot be saved; the game goes on with the settings it could read.</source>
        <translation>No se pueden guardar los ajustes ni las puntuaciones; el juego continúa con los ajustes que pudo leer.</translation>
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
        <translation>Cresta</translation>
    </message>
    <message>
        <source>Flat Square</source>
        <translation>Cuadrado plano</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Torres</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Puente</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirámide</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Program code: the Velumi developers</source>
        <translation>Código del programa: los desarrolladores de Velumi</translation>
    </message>
    <message>
        <source>Graphics: Velumi asset generator</source>
        <translation>Gráficos: generador de imágenes de Velumi</translation>
    </message>
    <message>
        <source>Program Version: 1.0</source>
        <translation>Versión del programa: 1.0</translation>
    </message>
    <message>
        <source>Free software: GNU GPL version 3 or later.</source>
        <translation>Software libre: GNU GPL versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Availability: your distribution&apos;s archive</source>
        <translation>Disponibilidad: el archivo de su distribución</translation>
    </message>
    <message>
        <source>Ideas and fault reports are welcome</source>
        <translation>Las ideas y los informes de errores son bienvenidos</translation>
    </message>
    <message>
        <source>through your distribution&apos;s bug tracker.</source>
        <translation>a través del gestor de errores de su distribución.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About Velumi</source>
        <translation>Acerca de Velumi</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Información del programa</translation>
    </message>
</context>
<context>
    <name>TBoardDrawing</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>A tile-matching solitaire that teaches the 46 hiragana.</source>
        <translation>Un solitario de emparejar fichas que enseña los 46 hiragana.</translation>
    </message>
    <message>
        <source>Start with deal number &lt;%1&gt; (1 to %2).</source>
        <translation>Empezar con el reparto número &lt;%1&gt; (de 1 a %2).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>The deal number must be a whole number from 1 to %1.</source>
        <translation>El número de reparto debe ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>&apos;Velumi&apos; is a simple game designed to allow for rapid learning of the most basic of Japanese symbol sets.</source>
        <translation>«Velumi» es un juego sencillo pensado para aprender rápidamente el más básico de los silabarios japoneses.</translation>
    </message>
    <message>
        <source>Hiragana consists of well over forty characters, which correspond to Latin vowels and syllabi. The game is designed to allow for learning </source>
        <translation>El hiragana consta de bastante más de cuarenta caracteres, que corresponden a vocales y sílabas latinas. El juego está pensado para aprender </translation>
    </message>
    <message>
        <source>of the sounding of the Hiragana symbols. These are indicated to the player and the recognition of the symbols is learned through the </source>
        <translation>el sonido de los signos hiragana. Se indican al jugador, y el reconocimiento de los signos se aprende mediante la </translation>
    </message>
    <message>
        <source>method of searching for the similarities of tiles used.</source>
        <translation>búsqueda de fichas iguales.</translation>
    </message>
    <message>
        <source>THE GAME RULES</source>
        <translation>LAS REGLAS DEL JUEGO</translation>
    </message>
    <message>
        <source>At the beginning of each game a player is presented with a collection of 184 tiles. These are arranged in some complex pattern. The </source>
        <translation>Al principio de cada partida el jugador tiene ante sí 184 fichas, dispuestas en un patrón complejo. El </translation>
    </message>
    <message>
        <source>player is requested to identify pairs of identical tiles, which are not blocked from right or left by any other tiles. Then, such free tiles may </source>
        <translation>jugador debe encontrar parejas de fichas iguales que no estén bloqueadas a derecha ni a izquierda por otras fichas. Esas fichas libres pueden </translation>
    </message>
    <message>
        <source>be clicked with the mouse one after the other and in this way removed from the board. In order for a tile to be available for removal it has </source>
        <translation>pulsarse entonces con el ratón una tras otra y así retirarse del tablero. Para poder retirarse, una ficha debe </translation>
    </message>
    <message>
        <source>to have an unblocked edge (either right or left). Otherwise it may be positioned anywhere on the board.</source>
        <translation>tener un lado libre (derecho o izquierdo). Por lo demás, puede estar en cualquier lugar del tablero.</translation>
    </message>
    <message>
        <source>The objective of the game is to remove all of the tiles in the shortest possible time.</source>
        <translation>El objetivo del juego es retirar todas las fichas en el menor tiempo posible.</translation>
    </message>
    <message>
        <source>The time taken to successfully complete a game is noted in the &apos;scores&apos; table so that the player may compare the current result with the </source>
        <translation>El tiempo de cada partida ganada se anota en la tabla de puntuaciones, para que el jugador pueda comparar su resultado con el </translation>
    </message>
    <message>
        <source>one obtained by other players if desired.</source>
        <translation>de otros jugadores si lo desea.</translation>
    </message>
    <message>
        <source>LEARNING THE KANA</source>
        <translation>APRENDER LOS KANA</translation>
    </message>
    <message>
        <source>Learn &gt; Speak kana: each kana is spoken when its tile is selected, when a pair is removed and when a hint shows a pair.</source>
        <translation>Aprender &gt; Pronunciar kana: cada kana se pronuncia al seleccionar su ficha, al retirar una pareja y cuando una pista muestra una pareja.</translation>
    </message>
    <message>
        <source>を is read &quot;o&quot; in modern Japanese, as お is: both are spoken the same.</source>
        <translation>を se lee «o» en el japonés moderno, igual que お: los dos suenan igual.</translation>
    </message>
    <message>
        <source>Rest the pointer on a free tile to see its kana and its romanisation.</source>
        <translation>Deje el puntero sobre una ficha libre para ver su kana y su romanización.</translation>
    </message>
    <message>
        <source>While the romanisation is hidden, its tooltip and typing it to find a tile count as looking it up.</source>
        <translation>Mientras la romanización está oculta, su información emergente y teclearla para encontrar una ficha cuentan como consulta.</translation>
    </message>
    <message>
        <source>Pressing a free tile of another kana while a tile is selected removes nothing: both kana are spoken and shown below the board for two seconds, for example &quot;ぬ nu · め me&quot;.</source>
        <translation>Pulsar una ficha libre de otro kana mientras hay una ficha seleccionada no retira nada: los dos kana se pronuncian y se muestran bajo el tablero durante dos segundos, por ejemplo «ぬ nu · め me».</translation>
    </message>
    <message>
        <source>MORE COMMANDS AND KEYS</source>
        <translation>MÁS ÓRDENES Y TECLAS</translation>
    </message>
    <message>
        <source>Game &gt; Pause: hides the board and stops the clock until you press the board or choose Pause again. Hint, Shuffle, Undo and Redo wait until then.</source>
        <translation>Juego &gt; Pausa: oculta el tablero y detiene el reloj hasta que pulse el tablero o vuelva a elegir Pausa. Pista, Barajar, Deshacer y Rehacer esperan hasta entonces.</translation>
    </message>
    <message>
        <source>Edit &gt; Redo: removes again, one by one, the pairs that Undo brought back.</source>
        <translation>Editar &gt; Rehacer: vuelve a retirar, una a una, las parejas que Deshacer devolvió.</translation>
    </message>
    <message>
        <source>Game &gt; Restart: plays the same deal again from its start.</source>
        <translation>Juego &gt; Volver a empezar: juega el mismo reparto otra vez desde el principio.</translation>
    </message>
    <message>
        <source>Game &gt; Play Deal…: plays the deal of the number you give; the number of the deal in play is in the title bar.</source>
        <translation>Juego &gt; Jugar reparto…: juega el reparto del número que indique; el número del reparto en juego aparece en la barra de título.</translation>
    </message>
    <message>
        <source>Game &gt; Winnable Deals: new games and shuffles are dealt so that they can be won, as far as the game can prove it in a moment.</source>
        <translation>Juego &gt; Repartos ganables: las partidas nuevas y las barajadas se reparten de modo que se puedan ganar, hasta donde el juego puede demostrarlo en un momento.</translation>
    </message>
    <message>
        <source>Game &gt; Full Screen: the board fills the screen; Escape leaves it.</source>
        <translation>Juego &gt; Pantalla completa: el tablero ocupa toda la pantalla; Escape sale de ella.</translation>
    </message>
    <message>
        <source>Keyboard play: the arrow keys move a frame between the free tiles, and Space or Enter presses the tile in it. Typing a romanisation moves the frame to a free tile of that kana; the letters typed so far show at the right of the status bar until they name one. Backspace takes back a letter, Escape all of them.</source>
        <translation>Jugar con el teclado: las flechas mueven un marco entre las fichas libres, y Espacio o Intro pulsa la ficha que hay en él. Teclear una romanización lleva el marco a una ficha libre de ese kana; las letras tecleadas hasta ahora se ven a la derecha de la barra de estado hasta que nombran uno. Retroceso quita una letra, Escape todas.</translation>
    </message>
    <message>
        <source>The key of each command is shown beside it in the menus.</source>
        <translation>La tecla de cada orden aparece a su lado en los menús.</translation>
    </message>
    <message>
        <source>   New Game    -  Start a new game</source>
        <translation>   Nueva partida  -  Empezar una partida nueva</translation>
    </message>
    <message>
        <source>   View Scores  -  The last 31 completed games are listed by the date</source>
        <translation>   Ver puntuaciones  -  Las 31 últimas partidas ganadas, por fecha</translation>
    </message>
    <message>
        <source>   Hint               -  A suggestion of a move with a ten seconds penalty applied</source>
        <translation>   Pista               -  Una jugada sugerida, con diez segundos de penalización</translation>
    </message>
    <message>
        <source>   Shuffle          -  Rearrange randomly the tiles</source>
        <translation>   Barajar          -  Reordenar las fichas al azar</translation>
    </message>
    <message>
        <source>   Undo            -   92 levels of undo. Shuffling makes the undo start from 0</source>
        <translation>   Deshacer       -   92 niveles. Barajar hace que empiece de nuevo en 0</translation>
    </message>
    <message>
        <source>   Options         -  Choose options. Changing the map restarts the game</source>
        <translation>   Opciones        -  Elegir opciones. Cambiar de mapa reinicia la partida</translation>
    </message>
    <message>
        <source>   Help             -  Displays this window</source>
        <translation>   Ayuda             -  Muestra esta ventana</translation>
    </message>
    <message>
        <source>   About           -  Displays a short note about the authors of the program</source>
        <translation>   Acerca de      -  Muestra una breve nota sobre los autores del programa</translation>
    </message>
    <message>
        <source>Besides the spellings on the tiles, these are taken: %1.</source>
        <translation>Además de las grafías de las fichas, se aceptan estas: %1.</translation>
    </message>
    <message>
        <source>Velumi Help</source>
        <translation>Ayuda de Velumi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Learn &gt; Romanisation: the Latin letters on the tiles are shown on every tile (Always), on the selected tile only, Never, or Until learned: on a kana&apos;s tiles until Progress counts it as known.</source>
        <translation>Aprender &gt; Romanización: las letras latinas se muestran en cada ficha (Siempre), solo en la ficha seleccionada, Nunca, o Hasta aprenderlo: en las fichas de un kana hasta que Progreso lo cuenta como sabido.</translation>
    </message>
    <message>
        <source>Learn &gt; Mode: Plain is the game as it always was. In Listen the tiles show no romanisation and the game says a kana that has a free pair: find it by its sound. R, or the speaker button at the right of the status bar, says it again; typed letters then find no tile. A press on another kana removes nothing: you hear the call, then the kana you pressed. After two misses the pair blinks as a hint does, and counts as a hint. お and を both answer &quot;o&quot;. A kana you missed comes back later in the game, kana recalled on several days come rarely, and now and then a kana is called while one that looks like it is free too.</source>
        <translation>Aprender &gt; Modo: Normal es el juego de siempre. En Escuchar las fichas no muestran romanización y el juego dice un kana que tiene una pareja libre: encuéntrelo por su sonido. R, o el botón del altavoz a la derecha de la barra de estado, lo vuelve a decir; las letras tecleadas entonces no encuentran ninguna ficha. Pulsar otro kana no retira nada: oye la llamada y luego el kana que pulsó. Tras dos fallos la pareja parpadea como con una pista, y cuenta como pista. お y を responden ambos a «o». Un kana que falló vuelve más adelante en la partida, los kana recordados en varios días vuelven pocas veces, y de vez en cuando se llama un kana mientras otro que se le parece también está libre.</translation>
    </message>
    <message>
        <source>Learn &gt; Mode &gt; Sound pairs: two of each kana&apos;s four tiles show the kana without its romanisation, two only a speaker, which says the kana when pressed. A pair is a kana tile and a speaker tile of the same sound; two tiles that look alike never pair. Changing to or from Sound pairs deals the same deal again.</source>
        <translation>Aprender &gt; Modo &gt; Parejas de sonido: dos de las cuatro fichas de cada kana muestran el kana sin su romanización, y dos solo un altavoz, que dice el kana al pulsarlo. Una pareja es una ficha de kana y una ficha de altavoz del mismo sonido; dos fichas que se parecen nunca forman pareja. Cambiar a Parejas de sonido o dejarlo vuelve a repartir el mismo reparto.</translation>
    </message>
    <message>
        <source>After a game in Listen or Sound pairs the winner dialog adds how many kana you heard, how many you found at the first try, and your slips (heard/pressed).</source>
        <translation>Tras una partida en Escuchar o Parejas de sonido, el diálogo del ganador añade cuántos kana oyó, cuántos encontró al primer intento y sus fallos (oído/pulsado).</translation>
    </message>
    <message>
        <source>Learn &gt; Progress…: each kana as not met, met (matched in play), learning or known (recalled right on two different days), its recall accuracy and when you last met it, the last 30 days as a chart, and the pairs you most often miss in recall (heard → pressed). Click a kana to hear it.</source>
        <translation>Aprender &gt; Progreso…: cada kana como no visto, visto (emparejado en el juego), aprendiendo o sabido (recordado bien en dos días distintos), su acierto al recordarlo y cuándo lo vio por última vez, los últimos 30 días en un gráfico y las parejas que más falla al recordar (oído → pulsado). Pulse un kana para oírlo.</translation>
    </message>
</context>
<context>
    <name>TLearnPanel</name>
    <message>
        <source> — listen again</source>
        <translation> — escuche de nuevo</translation>
    </message>
    <message>
        <source>find its sound</source>
        <translation>busque su sonido</translation>
    </message>
    <message>
        <source>%1 kana heard · %2 recalled at the first try</source>
        <translation>%1 kana oídos · %2 recordados al primer intento</translation>
    </message>
    <message>
        <source>%1 sounds paired · %2 at the first try</source>
        <translation>%1 sonidos emparejados · %2 al primer intento</translation>
    </message>
    <message>
        <source>%1/%2 ×%3</source>
        <translation>%1/%2 ×%3</translation>
    </message>
    <message>
        <source> · slips: %1</source>
        <translation> · fallos: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Velumi — deal %1</source>
        <translation>Velumi — reparto %1</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Jugar un reparto</translation>
    </message>
    <message>
        <source>Deal number:</source>
        <translation>Número de reparto:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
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
        <translation>&amp;Romanización</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Barajar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>About Velumi</source>
        <translation>Acerca de Velumi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Play this deal again</source>
        <translation>Jugar de nuevo este reparto</translation>
    </message>
    <message>
        <source>Play a numbered deal</source>
        <translation>Jugar un reparto numerado</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Deal only games that can be won</source>
        <translation>Repartir solo partidas que se pueden ganar</translation>
    </message>
    <message>
        <source>Speak each kana</source>
        <translation>Pronunciar cada kana</translation>
    </message>
    <message>
        <source>Show the romanisation on every tile</source>
        <translation>Mostrar la romanización en cada ficha</translation>
    </message>
    <message>
        <source>Show the romanisation on the selected tile only</source>
        <translation>Mostrar la romanización solo en la ficha seleccionada</translation>
    </message>
    <message>
        <source>Show no romanisation on the tiles</source>
        <translation>No mostrar ninguna romanización en las fichas</translation>
    </message>
    <message>
        <source>How well you know each kana</source>
        <translation>Lo bien que conoce cada kana</translation>
    </message>
    <message>
        <source>Letters typed towards a kana</source>
        <translation>Letras tecleadas hacia un kana</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>Pis&amp;ta</translation>
    </message>
    <message>
        <source>S&amp;huffle</source>
        <translation>&amp;Barajar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>View &amp;Scores</source>
        <translation>Ver &amp;puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Volver a empezar</translation>
    </message>
    <message>
        <source>Play &amp;Deal…</source>
        <translation>Jugar &amp;reparto…</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals</source>
        <translation>Repartos &amp;ganables</translation>
    </message>
    <message>
        <source>&amp;Speak kana</source>
        <translation>&amp;Pronunciar kana</translation>
    </message>
    <message>
        <source>&amp;Always</source>
        <translation>&amp;Siempre</translation>
    </message>
    <message>
        <source>&amp;Selected tile only</source>
        <translation>Solo la ficha s&amp;eleccionada</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nunca</translation>
    </message>
    <message>
        <source>&amp;Progress…</source>
        <translation>Pro&amp;greso…</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, libre</translation>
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
        <translation>Emparejar las fichas por sus dibujos</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>Find the kana the game calls</source>
        <translation>Encontrar el kana que llama el juego</translation>
    </message>
    <message>
        <source>&amp;Until learned</source>
        <translation>&amp;Hasta aprenderlo</translation>
    </message>
    <message>
        <source>Show the romanisation until you know the kana</source>
        <translation>Mostrar la romanización hasta que sepa el kana</translation>
    </message>
    <message>
        <source>Say the call again</source>
        <translation>Repetir la llamada</translation>
    </message>
    <message>
        <source>Say the called kana again (R)</source>
        <translation>Volver a decir el kana llamado (R)</translation>
    </message>
    <message>
        <source>&amp;Sound pairs</source>
        <translation>&amp;Parejas de sonido</translation>
    </message>
    <message>
        <source>Pair each kana with a speaker tile of its sound</source>
        <translation>Emparejar cada kana con una ficha de altavoz de su sonido</translation>
    </message>
</context>
<context>
    <name>TNameForm</name>
    <message>
        <source>You have won the game!</source>
        <translation>¡Ha ganado la partida!</translation>
    </message>
    <message>
        <source>Please enter your name below:</source>
        <translation>Escriba su nombre a continuación:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>Please enter your name first.</source>
        <translation>Escriba primero su nombre.</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Tile face style 1</source>
        <translation>Estilo de cara 1</translation>
    </message>
    <message>
        <source>Tile face style 2</source>
        <translation>Estilo de cara 2</translation>
    </message>
    <message>
        <source>Background 1</source>
        <translation>Fondo 1</translation>
    </message>
    <message>
        <source>Background 2</source>
        <translation>Fondo 2</translation>
    </message>
    <message>
        <source>Background 3</source>
        <translation>Fondo 3</translation>
    </message>
    <message>
        <source>Background 4</source>
        <translation>Fondo 4</translation>
    </message>
    <message>
        <source>Background 5</source>
        <translation>Fondo 5</translation>
    </message>
    <message>
        <source>Background 6</source>
        <translation>Fondo 6</translation>
    </message>
    <message>
        <source>Velumi Options</source>
        <translation>Opciones de Velumi</translation>
    </message>
    <message>
        <source>Tile Face</source>
        <translation>Cara de las fichas</translation>
    </message>
    <message>
        <source>Game Background</source>
        <translation>Fondo del juego</translation>
    </message>
    <message>
        <source>Map Selection</source>
        <translation>Selección de mapa</translation>
    </message>
    <message>
        <source>short</source>
        <translation>corta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>long</source>
        <translation>larga</translation>
    </message>
    <message>
        <source>Hint Display Duration</source>
        <translation>Duración de la pista</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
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
        <translation>hoy</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>not met: no pair of it matched yet</source>
        <translation>no visto: aún no se ha emparejado ningún par</translation>
    </message>
    <message>
        <source>met: matched in play, not yet recalled</source>
        <translation>visto: emparejado en el juego, aún no recordado</translation>
    </message>
    <message>
        <source>learning: recalled, but not yet known</source>
        <translation>aprendiendo: recordado, pero aún no sabido</translation>
    </message>
    <message>
        <source>known: recalled right on two different days, and mostly right in its last five recalls</source>
        <translation>sabido: recordado bien en dos días distintos, y casi siempre bien en sus cinco últimos intentos</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>hace %1 días</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>aún no visto</translation>
    </message>
    <message>
        <source>met %1 times</source>
        <translation>visto %1 veces</translation>
    </message>
    <message>
        <source>, last met %1</source>
        <translation>, última vez %1</translation>
    </message>
    <message>
        <source>; not recalled yet</source>
        <translation>; aún no recordado</translation>
    </message>
    <message>
        <source>; recalled %1 of %2 right (%3%)</source>
        <translation>; recordado bien %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>Velumi Progress</source>
        <translation>Progreso en Velumi</translation>
    </message>
    <message>
        <source>Reset progress</source>
        <translation>Reiniciar progreso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Click a kana to hear it and see how it stands.</source>
        <translation>Pulse un kana para oírlo y ver cómo va.</translation>
    </message>
    <message>
        <source>Last 30 days: &lt;span style=&apos;color:%1&apos;&gt;&amp;#9632;&lt;/span&gt; kana met &amp;nbsp;&lt;span style=&apos;color:%2&apos;&gt;&amp;#9632;&lt;/span&gt; kana recalled &amp;nbsp;&lt;span style=&apos;color:%3&apos;&gt;&amp;#9472;&lt;/span&gt; first tries recalled right</source>
        <translation>Últimos 30 días: &lt;span style=&apos;color:%1&apos;&gt;&amp;#9632;&lt;/span&gt; kana vistos &amp;nbsp;&lt;span style=&apos;color:%2&apos;&gt;&amp;#9632;&lt;/span&gt; kana recordados &amp;nbsp;&lt;span style=&apos;color:%3&apos;&gt;&amp;#9472;&lt;/span&gt; aciertos al primer intento</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ninguna todavía</translation>
    </message>
    <message>
        <source>Forget the progress of every kana?</source>
        <translation>¿Olvidar el progreso de todos los kana?</translation>
    </message>
    <message>
        <source>Most often missed (heard → pressed):</source>
        <translation>Los fallos más frecuentes (oído → pulsado):</translation>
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
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>fecha</translation>
    </message>
    <message>
        <source>player</source>
        <translation>jugador</translation>
    </message>
    <message>
        <source>score</source>
        <translation>puntuación</translation>
    </message>
    <message>
        <source>hints</source>
        <translation>pistas</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>Excel Comma Separated (*.csv);;Text Document (*.txt);;All (*.*)</source>
        <translation>Excel separado por comas (*.csv);;Documento de texto (*.txt);;Todos (*.*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Velumi Scores</source>
        <translation>Puntuaciones de Velumi</translation>
    </message>
    <message>
        <source>Please specify the file name.</source>
        <translation>Indique el nombre del archivo.</translation>
    </message>
    <message>
        <source>The file: %1
has been saved.</source>
        <translation>El archivo: %1
se ha guardado.</translation>
    </message>
</context>
</TS>
