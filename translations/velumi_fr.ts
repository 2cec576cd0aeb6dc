<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CoreText</name>
    <message>
        <source>Time:  %1</source>
        <translation>Temps :  %1</translation>
    </message>
    <message>
        <source>Tiles left:  %1/%2</source>
        <translation>Tuiles restantes :  %1/%2</translation>
    </message>
    <message>
        <source>Hints:  %1</source>
        <translation>Indices :  %1</translation>
    </message>
    <message>
        <source>There are no more moves available.</source>
        <translation>Il n&apos;y a plus aucun coup possible.</translation>
    </message>
    <message>
        <source>Please shuffle the tiles.</source>
        <translation>Veuillez mélanger les tuiles.</translation>
    </message>
    <message>
        <source>No winning line is left — Undo can take you back</source>
        <translation>Plus aucune suite gagnante — Annuler peut vous ramener en arrière</translation>
    </message>
    <message>
        <source>You have lost the game.</source>
        <translation>Vous avez perdu la partie.</translation>
    </message>
    <message>
        <source>Please play another one.</source>
        <translation>Veuillez en jouer une autre.</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;enregistrer les données de « %1 »</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire les données de « %1 »</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données invalide pour « %1 »</translation>
    </message>
    <message>
        <source>The settings file %1 is not a Velumi settings database (%2); it was left unchanged.</source>
        <translation>Le fichier de réglages %1 n&apos;est pas une base de réglages de Velumi (%2) ; il n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2</source>
        <translation>Le fichier de réglages %1 est inutilisable : %2</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in the settings file %2 is not a Velumi progress table (%3); it was left unchanged, and so were the settings and scores.</source>
        <translation>La table « %1 » du fichier de réglages %2 n&apos;est pas une table de progression de Velumi (%3) ; elle n&apos;a pas été modifiée, pas plus que les réglages et les scores.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in the settings file %2 holds a damaged row (%3), so the progress cannot be shown; the settings and scores are untouched.</source>
        <translation>La table « %1 » du fichier de réglages %2 contient une ligne endommagée (%3), la progression ne peut donc pas être affichée ; les réglages et les scores sont intacts.</translation>
    </message>
    <message>
        <source>The progress of the kana could not be saved in the settings file %1: %2</source>
        <translation>La progression des kana n&apos;a pas pu être enregistrée dans le fichier de réglages %1 : %2</translation>
    </message>
    <message>
        <source>The progress of the kana could not be read from the settings file %1: %2</source>
        <translation>La progression des kana n&apos;a pas pu être lue dans le fichier de réglages %1 : %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>il est endommagé (%1)</translation>
    </message>
    <message>
        <source>it holds other tables</source>
        <translation>il contient d&apos;autres tables</translation>
    </message>
    <message>
        <source>it is a %1</source>
        <translation>c&apos;est un objet de type %1</translation>
    </message>
    <message>
        <source>a row holds &apos;%1&apos; as a count</source>
        <translation>une ligne contient « %1 » comme nombre</translation>
    </message>
    <message>
        <source>a row holds &apos;%1&apos; as a face</source>
        <translation>une ligne contient « %1 » comme face</translation>
    </message>
    <message>
        <source>no configuration folder is known</source>
        <translation>aucun dossier de configuration n&apos;est connu</translation>
    </message>
    <message>
        <source>cannot make the folder &apos;%1&apos;: %2</source>
        <translation>impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot load the picture %1</source>
        <translation>impossible de charger l&apos;image %1</translation>
    </message>
    <message>
        <source>currentMap: %1</source>
        <translation>plan : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <source>The settings and scores cannot be saved; the game goes on with the settings it could read.</source>
        <translation>Les réglages et les scores ne peuvent pas être enregistrés ; le jeu continue avec les réglages qu&apos;il a pu lire.</translation>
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
        <translation>Crête</translation>
    </message>
    <message>
        <source>Flat Square</source>
        <translation>Carré plat</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Program code: the Velumi developers</source>
        <translation>Code du programme : les développeurs de Velumi</translation>
    </message>
    <message>
        <source>Graphics: Velumi asset generator</source>
        <translation>Graphismes : générateur d&apos;images de Velumi</translation>
    </message>
    <message>
        <source>Program Version: 1.0</source>
        <translation>Version du programme : 1.0</translation>
    </message>
    <message>
        <source>Free software: GNU GPL version 3 or later.</source>
        <translation>Logiciel libre : GNU GPL version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Availability: your distribution&apos;s archive</source>
        <translation>Disponibilité : l&apos;archive de votre distribution</translation>
    </message>
    <message>
        <source>Ideas and fault reports are welcome</source>
        <translation>Idées et rapports d&apos;anomalie sont les bienvenus</translation>
    </message>
    <message>
        <source>through your distribution&apos;s bug tracker.</source>
        <translation>via le suivi des bogues de votre distribution.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About Velumi</source>
        <translation>À propos de Velumi</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Informations sur le programme</translation>
    </message>
</context>
<context>
    <name>TBoardDrawing</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>A tile-matching solitaire that teaches the 46 hiragana.</source>
        <translation>Un solitaire d&apos;association de tuiles qui enseigne les 46 hiragana.</translation>
    </message>
    <message>
        <source>Start with deal number &lt;%1&gt; (1 to %2).</source>
        <translation>Commencer par la donne numéro &lt;%1&gt; (de 1 à %2).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numéro</translation>
    </message>
    <message>
        <source>The deal number must be a whole number from 1 to %1.</source>
        <translation>Le numéro de donne doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>&apos;Velumi&apos; is a simple game designed to allow for rapid learning of the most basic of Japanese symbol sets.</source>
        <translation>« Velumi » est un jeu simple conçu pour apprendre rapidement le plus élémentaire des jeux de signes japonais.</translation>
    </message>
    <message>
        <source>Hiragana consists of well over forty characters, which correspond to Latin vowels and syllabi. The game is designed to allow for learning </source>
        <translation>Le hiragana compte bien plus de quarante caractères, qui correspondent à des voyelles et des syllabes latines. Le jeu est conçu pour apprendre </translation>
    </message>
    <message>
        <source>of the sounding of the Hiragana symbols. These are indicated to the player and the recognition of the symbols is learned through the </source>
        <translation>la prononciation des signes hiragana. Ils sont indiqués au joueur, et la reconnaissance des signes s&apos;apprend par la </translation>
    </message>
    <message>
        <source>method of searching for the similarities of tiles used.</source>
        <translation>recherche des tuiles semblables.</translation>
    </message>
    <message>
        <source>THE GAME RULES</source>
        <translation>LES RÈGLES DU JEU</translation>
    </message>
    <message>
        <source>At the beginning of each game a player is presented with a collection of 184 tiles. These are arranged in some complex pattern. The </source>
        <translation>Au début de chaque partie, le joueur se voit présenter 184 tuiles, disposées selon un motif complexe. Le </translation>
    </message>
    <message>
        <source>player is requested to identify pairs of identical tiles, which are not blocked from right or left by any other tiles. Then, such free tiles may </source>
        <translation>joueur doit repérer des paires de tuiles identiques qui ne sont bloquées ni à droite ni à gauche par d&apos;autres tuiles. Ces tuiles libres peuvent </translation>
    </message>
    <message>
        <source>be clicked with the mouse one after the other and in this way removed from the board. In order for a tile to be available for removal it has </source>
        <translation>alors être cliquées l&apos;une après l&apos;autre avec la souris et ainsi retirées du plateau. Pour pouvoir être retirée, une tuile doit </translation>
    </message>
    <message>
        <source>to have an unblocked edge (either right or left). Otherwise it may be positioned anywhere on the board.</source>
        <translation>avoir un côté libre (à droite ou à gauche). Pour le reste, elle peut se trouver n&apos;importe où sur le plateau.</translation>
    </message>
    <message>
        <source>The objective of the game is to remove all of the tiles in the shortest possible time.</source>
        <translation>Le but du jeu est de retirer toutes les tuiles le plus vite possible.</translation>
    </message>
    <message>
        <source>The time taken to successfully complete a game is noted in the &apos;scores&apos; table so that the player may compare the current result with the </source>
        <translation>Le temps mis pour réussir une partie est noté dans le tableau des scores, afin que le joueur puisse comparer son résultat avec celui </translation>
    </message>
    <message>
        <source>one obtained by other players if desired.</source>
        <translation>d&apos;autres joueurs s&apos;il le souhaite.</translation>
    </message>
    <message>
        <source>LEARNING THE KANA</source>
        <translation>APPRENDRE LES KANA</translation>
    </message>
    <message>
        <source>Learn &gt; Speak kana: each kana is spoken when its tile is selected, when a pair is removed and when a hint shows a pair.</source>
        <translation>Apprendre &gt; Prononcer les kana : chaque kana est prononcé quand sa tuile est sélectionnée, quand une paire est retirée et quand un indice montre une paire.</translation>
    </message>
    <message>
        <source>を is read &quot;o&quot; in modern Japanese, as お is: both are spoken the same.</source>
        <translation>を se lit « o » en japonais moderne, comme お : les deux se prononcent de la même façon.</translation>
    </message>
    <message>
        <source>Rest the pointer on a free tile to see its kana and its romanisation.</source>
        <translation>Laissez le pointeur sur une tuile libre pour voir son kana et sa romanisation.</translation>
    </message>
    <message>
        <source>While the romanisation is hidden, its tooltip and typing it to find a tile count as looking it up.</source>
        <translation>Tant que la romanisation est masquée, son info-bulle et sa saisie pour trouver une tuile comptent comme une consultation.</translation>
    </message>
    <message>
        <source>Pressing a free tile of another kana while a tile is selected removes nothing: both kana are spoken and shown below the board for two seconds, for example &quot;ぬ nu · め me&quot;.</source>
        <translation>Appuyer sur une tuile libre d&apos;un autre kana pendant qu&apos;une tuile est sélectionnée ne retire rien : les deux kana sont prononcés et affichés sous le plateau pendant deux secondes, par exemple « ぬ nu · め me ».</translation>
    </message>
    <message>
        <source>MORE COMMANDS AND KEYS</source>
        <translation>AUTRES COMMANDES ET TOUCHES</translation>
    </message>
    <message>
        <source>Game &gt; Pause: hides the board and stops the clock until you press the board or choose Pause again. Hint, Shuffle, Undo and Redo wait until then.</source>
        <translation>Jeu &gt; Pause : masque le plateau et arrête l&apos;horloge jusqu&apos;à ce que vous appuyiez sur le plateau ou choisissiez de nouveau Pause. Indice, Mélanger, Annuler et Rétablir attendent jusque-là.</translation>
    </message>
    <message>
        <source>Edit &gt; Redo: removes again, one by one, the pairs that Undo brought back.</source>
        <translation>Édition &gt; Rétablir : retire de nouveau, une à une, les paires qu&apos;Annuler a remises en place.</translation>
    </message>
    <message>
        <source>Game &gt; Restart: plays the same deal again from its start.</source>
        <translation>Jeu &gt; Recommencer : rejoue la même donne depuis le début.</translation>
    </message>
    <message>
        <source>Game &gt; Play Deal…: plays the deal of the number you give; the number of the deal in play is in the title bar.</source>
        <translation>Jeu &gt; Jouer la donne… : joue la donne du numéro indiqué ; le numéro de la donne en cours figure dans la barre de titre.</translation>
    </message>
    <message>
        <source>Game &gt; Winnable Deals: new games and shuffles are dealt so that they can be won, as far as the game can prove it in a moment.</source>
        <translation>Jeu &gt; Donnes gagnables : les nouvelles parties et les mélanges sont distribués de façon à pouvoir être gagnés, dans la mesure où le jeu peut le prouver en un instant.</translation>
    </message>
    <message>
        <source>Game &gt; Full Screen: the board fills the screen; Escape leaves it.</source>
        <translation>Jeu &gt; Plein écran : le plateau remplit l&apos;écran ; Échap en sort.</translation>
    </message>
    <message>
        <source>Keyboard play: the arrow keys move a frame between the free tiles, and Space or Enter presses the tile in it. Typing a romanisation moves the frame to a free tile of that kana; the letters typed so far show at the right of the status bar until they name one. Backspace takes back a letter, Escape all of them.</source>
        <translation>Jouer au clavier : les flèches déplacent un cadre entre les tuiles libres, et Espace ou Entrée appuie sur la tuile qu&apos;il entoure. Taper une romanisation déplace le cadre vers une tuile libre de ce kana ; les lettres tapées jusque-là s&apos;affichent à droite de la barre d&apos;état jusqu&apos;à ce qu&apos;elles en désignent un. Retour arrière retire une lettre, Échap toutes.</translation>
    </message>
    <message>
        <source>The key of each command is shown beside it in the menus.</source>
        <translation>La touche de chaque commande est indiquée à côté d&apos;elle dans les menus.</translation>
    </message>
    <message>
        <source>   New Game    -  Start a new game</source>
        <translation>   Nouvelle partie  -  Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>   View Scores  -  The last 31 completed games are listed by the date</source>
        <translation>   Voir les scores  -  Les 31 dernières parties gagnées, par date</translation>
    </message>
    <message>
        <source>   Hint               -  A suggestion of a move with a ten seconds penalty applied</source>
        <translation>   Indice            -  Une suggestion de coup, pénalisée de dix secondes</translation>
    </message>
    <message>
        <source>   Shuffle          -  Rearrange randomly the tiles</source>
        <translation>   Mélanger        -  Réarranger les tuiles au hasard</translation>
    </message>
    <message>
        <source>   Undo            -   92 levels of undo. Shuffling makes the undo start from 0</source>
        <translation>   Annuler          -   92 niveaux d&apos;annulation. Mélanger les remet à 0</translation>
    </message>
    <message>
        <source>   Options         -  Choose options. Changing the map restarts the game</source>
        <translation>   Options          -  Choisir les options. Changer de plan recommence la partie</translation>
    </message>
    <message>
        <source>   Help             -  Displays this window</source>
        <translation>   Aide               -  Affiche cette fenêtre</translation>
    </message>
    <message>
        <source>   About           -  Displays a short note about the authors of the program</source>
        <translation>   À propos        -  Affiche une courte note sur les auteurs du programme</translation>
    </message>
    <message>
        <source>Besides the spellings on the tiles, these are taken: %1.</source>
        <translation>En plus des graphies des tuiles, celles-ci sont acceptées : %1.</translation>
    </message>
    <message>
        <source>Velumi Help</source>
        <translation>Aide de Velumi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Learn &gt; Romanisation: the Latin letters on the tiles are shown on every tile (Always), on the selected tile only, Never, or Until learned: on a kana&apos;s tiles until Progress counts it as known.</source>
        <translation>Apprendre &gt; Romanisation : les lettres latines sont affichées sur chaque tuile (Toujours), sur la tuile sélectionnée seulement, Jamais, ou Jusqu&apos;à être appris : sur les tuiles d&apos;un kana jusqu&apos;à ce que Progression le compte comme connu.</translation>
    </message>
    <message>
        <source>Learn &gt; Mode: Plain is the game as it always was. In Listen the tiles show no romanisation and the game says a kana that has a free pair: find it by its sound. R, or the speaker button at the right of the status bar, says it again; typed letters then find no tile. A press on another kana removes nothing: you hear the call, then the kana you pressed. After two misses the pair blinks as a hint does, and counts as a hint. お and を both answer &quot;o&quot;. A kana you missed comes back later in the game, kana recalled on several days come rarely, and now and then a kana is called while one that looks like it is free too.</source>
        <translation>Apprendre &gt; Mode : Normal est le jeu tel qu&apos;il a toujours été. En Écouter, les tuiles n&apos;affichent aucune romanisation et le jeu dit un kana qui a une paire libre : trouvez-le à l&apos;oreille. R, ou le bouton haut-parleur à droite de la barre d&apos;état, le redit ; les lettres tapées ne trouvent alors aucune tuile. Appuyer sur un autre kana ne retire rien : vous entendez l&apos;appel, puis le kana sur lequel vous avez appuyé. Après deux erreurs, la paire clignote comme pour un indice, et compte comme un indice. お et を répondent tous deux à « o ». Un kana manqué revient plus tard dans la partie, les kana rappelés sur plusieurs jours reviennent rarement, et de temps en temps un kana est appelé alors qu&apos;un autre qui lui ressemble est libre aussi.</translation>
    </message>
    <message>
        <source>Learn &gt; Mode &gt; Sound pairs: two of each kana&apos;s four tiles show the kana without its romanisation, two only a speaker, which says the kana when pressed. A pair is a kana tile and a speaker tile of the same sound; two tiles that look alike never pair. Changing to or from Sound pairs deals the same deal again.</source>
        <translation>Apprendre &gt; Mode &gt; Paires sonores : deux des quatre tuiles de chaque kana montrent le kana sans sa romanisation, deux seulement un haut-parleur, qui prononce le kana quand on appuie dessus. Une paire est une tuile de kana et une tuile haut-parleur du même son ; deux tuiles qui se ressemblent ne forment jamais une paire. Passer à Paires sonores ou en sortir redistribue la même donne.</translation>
    </message>
    <message>
        <source>After a game in Listen or Sound pairs the winner dialog adds how many kana you heard, how many you found at the first try, and your slips (heard/pressed).</source>
        <translation>Après une partie en Écouter ou Paires sonores, la fenêtre du gagnant ajoute combien de kana vous avez entendus, combien vous avez trouvés du premier coup, et vos erreurs (entendu/appuyé).</translation>
    </message>
    <message>
        <source>Learn &gt; Progress…: each kana as not met, met (matched in play), learning or known (recalled right on two different days), its recall accuracy and when you last met it, the last 30 days as a chart, and the pairs you most often miss in recall (heard → pressed). Click a kana to hear it.</source>
        <translation>Apprendre &gt; Progression… : chaque kana comme pas rencontré, rencontré (associé en jeu), en cours ou connu (rappelé juste deux jours différents), sa justesse de rappel et quand vous l&apos;avez rencontré pour la dernière fois, les 30 derniers jours en graphique, et les paires que vous confondez le plus souvent au rappel (entendu → appuyé). Cliquez sur un kana pour l&apos;entendre.</translation>
    </message>
</context>
<context>
    <name>TLearnPanel</name>
    <message>
        <source> — listen again</source>
        <translation> — réécoutez</translation>
    </message>
    <message>
        <source>find its sound</source>
        <translation>trouvez le son correspondant</translation>
    </message>
    <message>
        <source>%1 kana heard · %2 recalled at the first try</source>
        <translation>%1 kana entendus · %2 rappelés du premier coup</translation>
    </message>
    <message>
        <source>%1 sounds paired · %2 at the first try</source>
        <translation>%1 sons associés · %2 du premier coup</translation>
    </message>
    <message>
        <source>%1/%2 ×%3</source>
        <translation>%1/%2 ×%3</translation>
    </message>
    <message>
        <source> · slips: %1</source>
        <translation> · erreurs : %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Velumi — deal %1</source>
        <translation>Velumi — donne %1</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Jouer une donne</translation>
    </message>
    <message>
        <source>Deal number:</source>
        <translation>Numéro de donne :</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Apprendre</translation>
    </message>
    <message>
        <source>&amp;Romanisation</source>
        <translation>&amp;Romanisation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>About Velumi</source>
        <translation>À propos de Velumi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Play this deal again</source>
        <translation>Rejouer cette donne</translation>
    </message>
    <message>
        <source>Play a numbered deal</source>
        <translation>Jouer une donne numérotée</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Deal only games that can be won</source>
        <translation>Ne distribuer que des donnes qui peuvent être gagnées</translation>
    </message>
    <message>
        <source>Speak each kana</source>
        <translation>Prononcer chaque kana</translation>
    </message>
    <message>
        <source>Show the romanisation on every tile</source>
        <translation>Afficher la romanisation sur chaque tuile</translation>
    </message>
    <message>
        <source>Show the romanisation on the selected tile only</source>
        <translation>Afficher la romanisation sur la tuile sélectionnée seulement</translation>
    </message>
    <message>
        <source>Show no romanisation on the tiles</source>
        <translation>N&apos;afficher aucune romanisation sur les tuiles</translation>
    </message>
    <message>
        <source>How well you know each kana</source>
        <translation>À quel point vous connaissez chaque kana</translation>
    </message>
    <message>
        <source>Letters typed towards a kana</source>
        <translation>Lettres tapées vers un kana</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>S&amp;huffle</source>
        <translation>&amp;Mélanger</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>View &amp;Scores</source>
        <translation>Voir les &amp;scores</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Play &amp;Deal…</source>
        <translation>Jouer la &amp;donne…</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals</source>
        <translation>Donnes &amp;gagnables</translation>
    </message>
    <message>
        <source>&amp;Speak kana</source>
        <translation>&amp;Prononcer les kana</translation>
    </message>
    <message>
        <source>&amp;Always</source>
        <translation>&amp;Toujours</translation>
    </message>
    <message>
        <source>&amp;Selected tile only</source>
        <translation>Tuile &amp;sélectionnée seulement</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Jamais</translation>
    </message>
    <message>
        <source>&amp;Progress…</source>
        <translation>Pro&amp;gression…</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, libre</translation>
    </message>
    <message>
        <source>%1, blocked</source>
        <translation>%1, bloquée</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Plain</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Match the tiles by their pictures</source>
        <translation>Associer les tuiles par leurs images</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>Find the kana the game calls</source>
        <translation>Trouver le kana que le jeu appelle</translation>
    </message>
    <message>
        <source>&amp;Until learned</source>
        <translation>Jusqu&apos;à être &amp;appris</translation>
    </message>
    <message>
        <source>Show the romanisation until you know the kana</source>
        <translation>Afficher la romanisation jusqu&apos;à ce que vous connaissiez le kana</translation>
    </message>
    <message>
        <source>Say the call again</source>
        <translation>Redire l&apos;appel</translation>
    </message>
    <message>
        <source>Say the called kana again (R)</source>
        <translation>Redire le kana appelé (R)</translation>
    </message>
    <message>
        <source>&amp;Sound pairs</source>
        <translation>&amp;Paires sonores</translation>
    </message>
    <message>
        <source>Pair each kana with a speaker tile of its sound</source>
        <translation>Associer chaque kana à la tuile haut-parleur qui le prononce</translation>
    </message>
</context>
<context>
    <name>TNameForm</name>
    <message>
        <source>You have won the game!</source>
        <translation>Vous avez gagné la partie !</translation>
    </message>
    <message>
        <source>Please enter your name below:</source>
        <translation>Veuillez saisir votre nom ci-dessous :</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Please enter your name first.</source>
        <translation>Veuillez d&apos;abord saisir votre nom.</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Tile face style 1</source>
        <translation>Style de face 1</translation>
    </message>
    <message>
        <source>Tile face style 2</source>
        <translation>Style de face 2</translation>
    </message>
    <message>
        <source>Background 1</source>
        <translation>Fond 1</translation>
    </message>
    <message>
        <source>Background 2</source>
        <translation>Fond 2</translation>
    </message>
    <message>
        <source>Background 3</source>
        <translation>Fond 3</translation>
    </message>
    <message>
        <source>Background 4</source>
        <translation>Fond 4</translation>
    </message>
    <message>
        <source>Background 5</source>
        <translation>Fond 5</translation>
    </message>
    <message>
        <source>Background 6</source>
        <translation>Fond 6</translation>
    </message>
    <message>
        <source>Velumi Options</source>
        <translation>Options de Velumi</translation>
    </message>
    <message>
        <source>Tile Face</source>
        <translation>Face des tuiles</translation>
    </message>
    <message>
        <source>Game Background</source>
        <translation>Fond du jeu</translation>
    </message>
    <message>
        <source>Map Selection</source>
        <translation>Choix du plan</translation>
    </message>
    <message>
        <source>short</source>
        <translation>courte</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>long</source>
        <translation>longue</translation>
    </message>
    <message>
        <source>Hint Display Duration</source>
        <translation>Durée d&apos;affichage de l&apos;indice</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>TProgressChart</name>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>not met: no pair of it matched yet</source>
        <translation>pas rencontré : aucune paire associée pour l&apos;instant</translation>
    </message>
    <message>
        <source>met: matched in play, not yet recalled</source>
        <translation>rencontré : associé en jeu, pas encore rappelé</translation>
    </message>
    <message>
        <source>learning: recalled, but not yet known</source>
        <translation>en cours : rappelé, mais pas encore connu</translation>
    </message>
    <message>
        <source>known: recalled right on two different days, and mostly right in its last five recalls</source>
        <translation>connu : rappelé juste deux jours différents, et le plus souvent juste lors des cinq derniers rappels</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>il y a %1 jours</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>pas encore rencontré</translation>
    </message>
    <message>
        <source>met %1 times</source>
        <translation>rencontré %1 fois</translation>
    </message>
    <message>
        <source>, last met %1</source>
        <translation>, dernière fois %1</translation>
    </message>
    <message>
        <source>; not recalled yet</source>
        <translation>; pas encore rappelé</translation>
    </message>
    <message>
        <source>; recalled %1 of %2 right (%3%)</source>
        <translation>; rappelé juste %1 fois sur %2 (%3 %)</translation>
    </message>
    <message>
        <source>Velumi Progress</source>
        <translation>Progression dans Velumi</translation>
    </message>
    <message>
        <source>Reset progress</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Click a kana to hear it and see how it stands.</source>
        <translation>Cliquez sur un kana pour l&apos;entendre et voir où vous en êtes.</translation>
    </message>
    <message>
        <source>Last 30 days: &lt;span style=&apos;color:%1&apos;&gt;&amp;#9632;&lt;/span&gt; kana met &amp;nbsp;&lt;span style=&apos;color:%2&apos;&gt;&amp;#9632;&lt;/span&gt; kana recalled &amp;nbsp;&lt;span style=&apos;color:%3&apos;&gt;&amp;#9472;&lt;/span&gt; first tries recalled right</source>
        <translation>30 derniers jours : &lt;span style=&apos;color:%1&apos;&gt;&amp;#9632;&lt;/span&gt; kana rencontrés &amp;nbsp;&lt;span style=&apos;color:%2&apos;&gt;&amp;#9632;&lt;/span&gt; kana rappelés &amp;nbsp;&lt;span style=&apos;color:%3&apos;&gt;&amp;#9472;&lt;/span&gt; justes du premier coup</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucune pour l&apos;instant</translation>
    </message>
    <message>
        <source>Forget the progress of every kana?</source>
        <translation>Oublier la progression de tous les kana ?</translation>
    </message>
    <message>
        <source>Most often missed (heard → pressed):</source>
        <translation>Les plus souvent confondus (entendu → appuyé) :</translation>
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
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>player</source>
        <translation>joueur</translation>
    </message>
    <message>
        <source>score</source>
        <translation>score</translation>
    </message>
    <message>
        <source>hints</source>
        <translation>indices</translation>
    </message>
    <message>
        <source>map</source>
        <translation>plan</translation>
    </message>
    <message>
        <source>Excel Comma Separated (*.csv);;Text Document (*.txt);;All (*.*)</source>
        <translation>Excel séparé par des virgules (*.csv);;Document texte (*.txt);;Tous (*.*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Velumi Scores</source>
        <translation>Scores de Velumi</translation>
    </message>
    <message>
        <source>Please specify the file name.</source>
        <translation>Veuillez indiquer le nom du fichier.</translation>
    </message>
    <message>
        <source>The file: %1
has been saved.</source>
        <translation>Le fichier : %1
a été enregistré.</translation>
    </message>
</context>
</TS>
