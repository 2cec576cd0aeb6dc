<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CoreText</name>
    <message>
        <source>Time:  %1</source>
        <translation>Zeit:  %1</translation>
    </message>
    <message>
        <source>Tiles left:  %1/%2</source>
        <translation>Steine übrig:  %1/%2</translation>
    </message>
    <message>
        <source>Hints:  %1</source>
        <translation>Tipps:  %1</translation>
    </message>
    <message>
        <source>There are no more moves available.</source>
        <translation>Es sind keine Züge mehr möglich.</translation>
    </message>
    <message>
        <source>Please shuffle the tiles.</source>
        <translation>Bitte mischen Sie die Steine.</translation>
    </message>
    <message>
        <source>No winning line is left — Undo can take you back</source>
        <translation>Kein Weg zum Sieg mehr — Rückgängig führt zurück</translation>
    </message>
    <message>
        <source>You have lost the game.</source>
        <translation>Sie haben das Spiel verloren.</translation>
    </message>
    <message>
        <source>Please play another one.</source>
        <translation>Bitte spielen Sie noch eine Partie.</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>The settings file %1 is not a Velumi settings database (%2); it was left unchanged.</source>
        <translation>Die Einstellungsdatei %1 ist keine Velumi-Einstellungsdatenbank (%2); sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in the settings file %2 is not a Velumi progress table (%3); it was left unchanged, and so were the settings and scores.</source>
        <translation>Die Tabelle „%1“ in der Einstellungsdatei %2 ist keine Velumi-Fortschrittstabelle (%3); sie wurde nicht verändert, ebenso wenig die Einstellungen und die Bestenliste.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in the settings file %2 holds a damaged row (%3), so the progress cannot be shown; the settings and scores are untouched.</source>
        <translation>Die Tabelle „%1“ in der Einstellungsdatei %2 enthält eine beschädigte Zeile (%3), daher kann der Fortschritt nicht gezeigt werden; Einstellungen und Bestenliste bleiben unberührt.</translation>
    </message>
    <message>
        <source>The progress of the kana could not be saved in the settings file %1: %2</source>
        <translation>Der Fortschritt der Kana konnte nicht in der Einstellungsdatei %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The progress of the kana could not be read from the settings file %1: %2</source>
        <translation>Der Fortschritt der Kana konnte nicht aus der Einstellungsdatei %1 gelesen werden: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>sie ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it holds other tables</source>
        <translation>sie enthält andere Tabellen</translation>
    </message>
    <message>
        <source>it is a %1</source>
        <translation>es ist ein Objekt der Art %1</translation>
    </message>
    <message>
        <source>a row holds &apos;%1&apos; as a count</source>
        <translation>eine Zeile enthält „%1“ als Anzahl</translation>
    </message>
    <message>
        <source>a row holds &apos;%1&apos; as a face</source>
        <translation>eine Zeile enthält „%1“ als Steinbild</translation>
    </message>
    <message>
        <source>no configuration folder is known</source>
        <translation>kein Konfigurationsordner ist bekannt</translation>
    </message>
    <message>
        <source>cannot make the folder &apos;%1&apos;: %2</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>cannot load the picture %1</source>
        <translation>das Bild %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>currentMap: %1</source>
        <translation>Karte: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The settings and scores cannot be saved; the game goes on with the settings it could read.</source>
        <translation>Einstellungen und Bestenliste können nicht gespeichert werden; das Spiel läuft mit den Einstellungen weiter, die es lesen konnte.</translation>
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
        <translation>Grat</translation>
    </message>
    <message>
        <source>Flat Square</source>
        <translation>Flaches Quadrat</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Türme</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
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
        <translation>Programmcode: die Velumi-Entwickler</translation>
    </message>
    <message>
        <source>Graphics: Velumi asset generator</source>
        <translation>Grafik: Velumi-Grafikgenerator</translation>
    </message>
    <message>
        <source>Program Version: 1.0</source>
        <translation>Programmversion: 1.0</translation>
    </message>
    <message>
        <source>Free software: GNU GPL version 3 or later.</source>
        <translation>Freie Software: GNU GPL Version 3 oder neuer.</translation>
    </message>
    <message>
        <source>Availability: your distribution&apos;s archive</source>
        <translation>Bezugsquelle: das Archiv Ihrer Distribution</translation>
    </message>
    <message>
        <source>Ideas and fault reports are welcome</source>
        <translation>Ideen und Fehlerberichte sind willkommen,</translation>
    </message>
    <message>
        <source>through your distribution&apos;s bug tracker.</source>
        <translation>über die Fehlerverfolgung Ihrer Distribution.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About Velumi</source>
        <translation>Über Velumi</translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Programminformation</translation>
    </message>
</context>
<context>
    <name>TBoardDrawing</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>A tile-matching solitaire that teaches the 46 hiragana.</source>
        <translation>Ein Steine-Legespiel, das die 46 Hiragana lehrt.</translation>
    </message>
    <message>
        <source>Start with deal number &lt;%1&gt; (1 to %2).</source>
        <translation>Mit Partie Nummer &lt;%1&gt; beginnen (1 bis %2).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>The deal number must be a whole number from 1 to %1.</source>
        <translation>Die Partienummer muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>&apos;Velumi&apos; is a simple game designed to allow for rapid learning of the most basic of Japanese symbol sets.</source>
        <translation>„Velumi“ ist ein einfaches Spiel, mit dem sich die grundlegendste japanische Schrift schnell erlernen lässt.</translation>
    </message>
    <message>
        <source>Hiragana consists of well over forty characters, which correspond to Latin vowels and syllabi. The game is designed to allow for learning </source>
        <translation>Das Hiragana besteht aus weit über vierzig Zeichen, die lateinischen Vokalen und Silben entsprechen. Das Spiel ist dafür gedacht, </translation>
    </message>
    <message>
        <source>of the sounding of the Hiragana symbols. These are indicated to the player and the recognition of the symbols is learned through the </source>
        <translation>den Klang der Hiragana-Zeichen zu lernen. Sie werden dem Spieler gezeigt, und das Erkennen der Zeichen lernt man durch die </translation>
    </message>
    <message>
        <source>method of searching for the similarities of tiles used.</source>
        <translation>Suche nach gleichen Steinen.</translation>
    </message>
    <message>
        <source>THE GAME RULES</source>
        <translation>DIE SPIELREGELN</translation>
    </message>
    <message>
        <source>At the beginning of each game a player is presented with a collection of 184 tiles. These are arranged in some complex pattern. The </source>
        <translation>Zu Beginn jedes Spiels liegen 184 Steine vor dem Spieler, in einem verschachtelten Muster angeordnet. Der </translation>
    </message>
    <message>
        <source>player is requested to identify pairs of identical tiles, which are not blocked from right or left by any other tiles. Then, such free tiles may </source>
        <translation>Spieler soll Paare gleicher Steine finden, die weder rechts noch links von anderen Steinen blockiert sind. Solche freien Steine können </translation>
    </message>
    <message>
        <source>be clicked with the mouse one after the other and in this way removed from the board. In order for a tile to be available for removal it has </source>
        <translation>dann nacheinander mit der Maus angeklickt und so vom Brett genommen werden. Damit ein Stein genommen werden kann, muss er </translation>
    </message>
    <message>
        <source>to have an unblocked edge (either right or left). Otherwise it may be positioned anywhere on the board.</source>
        <translation>eine freie Seite haben (rechts oder links). Ansonsten darf er überall auf dem Brett liegen.</translation>
    </message>
    <message>
        <source>The objective of the game is to remove all of the tiles in the shortest possible time.</source>
        <translation>Ziel des Spiels ist es, alle Steine in möglichst kurzer Zeit abzuräumen.</translation>
    </message>
    <message>
        <source>The time taken to successfully complete a game is noted in the &apos;scores&apos; table so that the player may compare the current result with the </source>
        <translation>Die Zeit eines gewonnenen Spiels wird in der Bestenliste vermerkt, damit der Spieler sein aktuelles Ergebnis mit dem </translation>
    </message>
    <message>
        <source>one obtained by other players if desired.</source>
        <translation>anderer Spieler vergleichen kann.</translation>
    </message>
    <message>
        <source>LEARNING THE KANA</source>
        <translation>KANA LERNEN</translation>
    </message>
    <message>
        <source>Learn &gt; Speak kana: each kana is spoken when its tile is selected, when a pair is removed and when a hint shows a pair.</source>
        <translation>Lernen &gt; Kana sprechen: Jedes Kana wird ausgesprochen, wenn sein Stein gewählt wird, wenn ein Paar abgeräumt wird und wenn ein Tipp ein Paar zeigt.</translation>
    </message>
    <message>
        <source>を is read &quot;o&quot; in modern Japanese, as お is: both are spoken the same.</source>
        <translation>を wird im heutigen Japanisch „o“ gelesen, wie お: beide klingen gleich.</translation>
    </message>
    <message>
        <source>Rest the pointer on a free tile to see its kana and its romanisation.</source>
        <translation>Lassen Sie den Mauszeiger auf einem freien Stein ruhen, um sein Kana und seine Umschrift zu sehen.</translation>
    </message>
    <message>
        <source>While the romanisation is hidden, its tooltip and typing it to find a tile count as looking it up.</source>
        <translation>Solange die Umschrift verborgen ist, zählen ihr Tooltip und das Tippen der Umschrift, um einen Stein zu finden, als Nachschlagen.</translation>
    </message>
    <message>
        <source>Pressing a free tile of another kana while a tile is selected removes nothing: both kana are spoken and shown below the board for two seconds, for example &quot;ぬ nu · め me&quot;.</source>
        <translation>Ein Klick auf einen freien Stein eines anderen Kana, während ein Stein gewählt ist, räumt nichts ab: Beide Kana werden ausgesprochen und zwei Sekunden lang unter dem Brett gezeigt, zum Beispiel „ぬ nu · め me“.</translation>
    </message>
    <message>
        <source>MORE COMMANDS AND KEYS</source>
        <translation>WEITERE BEFEHLE UND TASTEN</translation>
    </message>
    <message>
        <source>Game &gt; Pause: hides the board and stops the clock until you press the board or choose Pause again. Hint, Shuffle, Undo and Redo wait until then.</source>
        <translation>Spiel &gt; Pause: verdeckt das Brett und hält die Uhr an, bis Sie auf das Brett klicken oder wieder Pause wählen. Tipp, Mischen, Rückgängig und Wiederholen warten so lange.</translation>
    </message>
    <message>
        <source>Edit &gt; Redo: removes again, one by one, the pairs that Undo brought back.</source>
        <translation>Bearbeiten &gt; Wiederholen: räumt die Paare, die Rückgängig zurückgebracht hat, eins nach dem anderen wieder ab.</translation>
    </message>
    <message>
        <source>Game &gt; Restart: plays the same deal again from its start.</source>
        <translation>Spiel &gt; Neu starten: spielt dieselbe Partie noch einmal von vorn.</translation>
    </message>
    <message>
        <source>Game &gt; Play Deal…: plays the deal of the number you give; the number of the deal in play is in the title bar.</source>
        <translation>Spiel &gt; Partie wählen…: spielt die Partie mit der angegebenen Nummer; die Nummer der laufenden Partie steht in der Titelleiste.</translation>
    </message>
    <message>
        <source>Game &gt; Winnable Deals: new games and shuffles are dealt so that they can be won, as far as the game can prove it in a moment.</source>
        <translation>Spiel &gt; Lösbare Partien: Neue Spiele und Mischungen werden so ausgeteilt, dass sie gewonnen werden können, soweit das Spiel es in kurzer Zeit beweisen kann.</translation>
    </message>
    <message>
        <source>Game &gt; Full Screen: the board fills the screen; Escape leaves it.</source>
        <translation>Spiel &gt; Vollbild: Das Brett füllt den Bildschirm; Escape beendet das Vollbild.</translation>
    </message>
    <message>
        <source>Keyboard play: the arrow keys move a frame between the free tiles, and Space or Enter presses the tile in it. Typing a romanisation moves the frame to a free tile of that kana; the letters typed so far show at the right of the status bar until they name one. Backspace takes back a letter, Escape all of them.</source>
        <translation>Spielen mit der Tastatur: Die Pfeiltasten bewegen einen Rahmen zwischen den freien Steinen, Leertaste oder Eingabe drückt den Stein darin. Das Tippen einer Umschrift bewegt den Rahmen zu einem freien Stein dieses Kana; die bisher getippten Buchstaben stehen rechts in der Statusleiste, bis sie eines benennen. Rücktaste nimmt einen Buchstaben zurück, Escape alle.</translation>
    </message>
    <message>
        <source>The key of each command is shown beside it in the menus.</source>
        <translation>Die Taste jedes Befehls steht in den Menüs daneben.</translation>
    </message>
    <message>
        <source>   New Game    -  Start a new game</source>
        <translation>   Neues Spiel   -  Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>   View Scores  -  The last 31 completed games are listed by the date</source>
        <translation>   Bestenliste    -  Die letzten 31 gewonnenen Spiele, nach Datum</translation>
    </message>
    <message>
        <source>   Hint               -  A suggestion of a move with a ten seconds penalty applied</source>
        <translation>   Tipp               -  Ein Zugvorschlag, der zehn Strafsekunden kostet</translation>
    </message>
    <message>
        <source>   Shuffle          -  Rearrange randomly the tiles</source>
        <translation>   Mischen         -  Die Steine zufällig neu anordnen</translation>
    </message>
    <message>
        <source>   Undo            -   92 levels of undo. Shuffling makes the undo start from 0</source>
        <translation>   Rückgängig   -   92 Schritte zurück. Nach dem Mischen beginnt es bei 0</translation>
    </message>
    <message>
        <source>   Options         -  Choose options. Changing the map restarts the game</source>
        <translation>   Einstellungen  -  Einstellungen wählen. Eine andere Karte startet das Spiel neu</translation>
    </message>
    <message>
        <source>   Help             -  Displays this window</source>
        <translation>   Hilfe              -  Zeigt dieses Fenster</translation>
    </message>
    <message>
        <source>   About           -  Displays a short note about the authors of the program</source>
        <translation>   Über               -  Zeigt eine kurze Notiz über die Autoren des Programms</translation>
    </message>
    <message>
        <source>Besides the spellings on the tiles, these are taken: %1.</source>
        <translation>Außer den Schreibweisen auf den Steinen werden diese angenommen: %1.</translation>
    </message>
    <message>
        <source>Velumi Help</source>
        <translation>Velumi-Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Learn &gt; Romanisation: the Latin letters on the tiles are shown on every tile (Always), on the selected tile only, Never, or Until learned: on a kana&apos;s tiles until Progress counts it as known.</source>
        <translation>Lernen &gt; Umschrift: Die lateinischen Buchstaben stehen auf jedem Stein (Immer), nur auf dem gewählten Stein, Nie, oder Bis gelernt: auf den Steinen eines Kana, bis der Fortschritt es als gekonnt zählt.</translation>
    </message>
    <message>
        <source>Learn &gt; Mode: Plain is the game as it always was. In Listen the tiles show no romanisation and the game says a kana that has a free pair: find it by its sound. R, or the speaker button at the right of the status bar, says it again; typed letters then find no tile. A press on another kana removes nothing: you hear the call, then the kana you pressed. After two misses the pair blinks as a hint does, and counts as a hint. お and を both answer &quot;o&quot;. A kana you missed comes back later in the game, kana recalled on several days come rarely, and now and then a kana is called while one that looks like it is free too.</source>
        <translation>Lernen &gt; Modus: Normal ist das Spiel, wie es immer war. Bei Hören zeigen die Steine keine Umschrift, und das Spiel sagt ein Kana, das ein freies Paar hat: Finden Sie es an seinem Klang. R oder der Lautsprecherknopf rechts in der Statusleiste sagt es noch einmal; getippte Buchstaben finden dann keinen Stein. Ein Klick auf ein anderes Kana räumt nichts ab: Sie hören den Ruf, dann das Kana, auf das Sie geklickt haben. Nach zwei Fehlgriffen blinkt das Paar wie bei einem Tipp und zählt als Tipp. お und を antworten beide auf „o“. Ein verfehltes Kana kommt später im Spiel wieder, Kana, die an mehreren Tagen abgerufen wurden, kommen selten, und hin und wieder wird ein Kana gerufen, während ein ähnlich aussehendes ebenfalls frei ist.</translation>
    </message>
    <message>
        <source>Learn &gt; Mode &gt; Sound pairs: two of each kana&apos;s four tiles show the kana without its romanisation, two only a speaker, which says the kana when pressed. A pair is a kana tile and a speaker tile of the same sound; two tiles that look alike never pair. Changing to or from Sound pairs deals the same deal again.</source>
        <translation>Lernen &gt; Modus &gt; Klangpaare: Zwei der vier Steine jedes Kana zeigen das Kana ohne Umschrift, zwei nur einen Lautsprecher, der das Kana beim Klicken ausspricht. Ein Paar ist ein Kana-Stein und ein Lautsprecher-Stein desselben Klangs; zwei Steine, die einander ähnlich sehen, bilden nie ein Paar. Ein Wechsel zu Klangpaare oder zurück teilt dieselbe Partie noch einmal aus.</translation>
    </message>
    <message>
        <source>After a game in Listen or Sound pairs the winner dialog adds how many kana you heard, how many you found at the first try, and your slips (heard/pressed).</source>
        <translation>Nach einem Spiel in Hören oder Klangpaare nennt das Gewinnfenster zusätzlich, wie viele Kana Sie gehört haben, wie viele Sie beim ersten Versuch gefunden haben, und Ihre Fehlgriffe (gehört/gedrückt).</translation>
    </message>
    <message>
        <source>Learn &gt; Progress…: each kana as not met, met (matched in play), learning or known (recalled right on two different days), its recall accuracy and when you last met it, the last 30 days as a chart, and the pairs you most often miss in recall (heard → pressed). Click a kana to hear it.</source>
        <translation>Lernen &gt; Fortschritt…: zeigt jedes Kana als nicht begegnet, begegnet (im Spiel abgeräumt), am Lernen oder gekonnt (an zwei verschiedenen Tagen richtig abgerufen), seine Trefferquote beim Abrufen und wann Sie ihm zuletzt begegnet sind, die letzten 30 Tage als Diagramm und die Paare, die Sie beim Abrufen am häufigsten verwechseln (gehört → gedrückt). Klicken Sie auf ein Kana, um es zu hören.</translation>
    </message>
</context>
<context>
    <name>TLearnPanel</name>
    <message>
        <source> — listen again</source>
        <translation> — noch einmal hören</translation>
    </message>
    <message>
        <source>find its sound</source>
        <translation>seinen Klang finden</translation>
    </message>
    <message>
        <source>%1 kana heard · %2 recalled at the first try</source>
        <translation>%1 Kana gehört · %2 beim ersten Versuch abgerufen</translation>
    </message>
    <message>
        <source>%1 sounds paired · %2 at the first try</source>
        <translation>%1 Klänge gepaart · %2 beim ersten Versuch</translation>
    </message>
    <message>
        <source>%1/%2 ×%3</source>
        <translation>%1/%2 ×%3</translation>
    </message>
    <message>
        <source> · slips: %1</source>
        <translation> · Fehlgriffe: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Velumi — deal %1</source>
        <translation>Velumi — Partie %1</translation>
    </message>
    <message>
        <source>Play Deal</source>
        <translation>Partie wählen</translation>
    </message>
    <message>
        <source>Deal number:</source>
        <translation>Partienummer:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Lernen</translation>
    </message>
    <message>
        <source>&amp;Romanisation</source>
        <translation>&amp;Umschrift</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About Velumi</source>
        <translation>Über Velumi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Play this deal again</source>
        <translation>Diese Partie noch einmal spielen</translation>
    </message>
    <message>
        <source>Play a numbered deal</source>
        <translation>Eine Partie mit Nummer spielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Deal only games that can be won</source>
        <translation>Nur Partien austeilen, die gewonnen werden können</translation>
    </message>
    <message>
        <source>Speak each kana</source>
        <translation>Jedes Kana aussprechen</translation>
    </message>
    <message>
        <source>Show the romanisation on every tile</source>
        <translation>Die Umschrift auf jedem Stein zeigen</translation>
    </message>
    <message>
        <source>Show the romanisation on the selected tile only</source>
        <translation>Die Umschrift nur auf dem gewählten Stein zeigen</translation>
    </message>
    <message>
        <source>Show no romanisation on the tiles</source>
        <translation>Keine Umschrift auf den Steinen zeigen</translation>
    </message>
    <message>
        <source>How well you know each kana</source>
        <translation>Wie gut Sie jedes Kana kennen</translation>
    </message>
    <message>
        <source>Letters typed towards a kana</source>
        <translation>Bisher getippte Buchstaben eines Kana</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>S&amp;huffle</source>
        <translation>&amp;Mischen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>View &amp;Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Neu &amp;starten</translation>
    </message>
    <message>
        <source>Play &amp;Deal…</source>
        <translation>Partie &amp;wählen…</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals</source>
        <translation>&amp;Lösbare Partien</translation>
    </message>
    <message>
        <source>&amp;Speak kana</source>
        <translation>Kana &amp;sprechen</translation>
    </message>
    <message>
        <source>&amp;Always</source>
        <translation>&amp;Immer</translation>
    </message>
    <message>
        <source>&amp;Selected tile only</source>
        <translation>Nur &amp;gewählter Stein</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;Progress…</source>
        <translation>&amp;Fortschritt…</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, frei</translation>
    </message>
    <message>
        <source>%1, blocked</source>
        <translation>%1, blockiert</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Plain</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Match the tiles by their pictures</source>
        <translation>Die Steine nach ihren Bildern paaren</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Hören</translation>
    </message>
    <message>
        <source>Find the kana the game calls</source>
        <translation>Das Kana finden, das das Spiel ruft</translation>
    </message>
    <message>
        <source>&amp;Until learned</source>
        <translation>&amp;Bis gelernt</translation>
    </message>
    <message>
        <source>Show the romanisation until you know the kana</source>
        <translation>Die Umschrift zeigen, bis Sie das Kana können</translation>
    </message>
    <message>
        <source>Say the call again</source>
        <translation>Den Ruf wiederholen</translation>
    </message>
    <message>
        <source>Say the called kana again (R)</source>
        <translation>Das gerufene Kana noch einmal sagen (R)</translation>
    </message>
    <message>
        <source>&amp;Sound pairs</source>
        <translation>&amp;Klangpaare</translation>
    </message>
    <message>
        <source>Pair each kana with a speaker tile of its sound</source>
        <translation>Jedes Kana mit einem Lautsprecher-Stein seines Klangs paaren</translation>
    </message>
</context>
<context>
    <name>TNameForm</name>
    <message>
        <source>You have won the game!</source>
        <translation>Sie haben das Spiel gewonnen!</translation>
    </message>
    <message>
        <source>Please enter your name below:</source>
        <translation>Bitte geben Sie unten Ihren Namen ein:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>Please enter your name first.</source>
        <translation>Bitte geben Sie zuerst Ihren Namen ein.</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Tile face style 1</source>
        <translation>Steinbild-Stil 1</translation>
    </message>
    <message>
        <source>Tile face style 2</source>
        <translation>Steinbild-Stil 2</translation>
    </message>
    <message>
        <source>Background 1</source>
        <translation>Hintergrund 1</translation>
    </message>
    <message>
        <source>Background 2</source>
        <translation>Hintergrund 2</translation>
    </message>
    <message>
        <source>Background 3</source>
        <translation>Hintergrund 3</translation>
    </message>
    <message>
        <source>Background 4</source>
        <translation>Hintergrund 4</translation>
    </message>
    <message>
        <source>Background 5</source>
        <translation>Hintergrund 5</translation>
    </message>
    <message>
        <source>Background 6</source>
        <translation>Hintergrund 6</translation>
    </message>
    <message>
        <source>Velumi Options</source>
        <translation>Velumi-Einstellungen</translation>
    </message>
    <message>
        <source>Tile Face</source>
        <translation>Steinbild</translation>
    </message>
    <message>
        <source>Game Background</source>
        <translation>Spielhintergrund</translation>
    </message>
    <message>
        <source>Map Selection</source>
        <translation>Kartenwahl</translation>
    </message>
    <message>
        <source>short</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>long</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>Hint Display Duration</source>
        <translation>Anzeigedauer des Tipps</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>TProgressChart</name>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>not met: no pair of it matched yet</source>
        <translation>nicht begegnet: noch kein Paar davon abgeräumt</translation>
    </message>
    <message>
        <source>met: matched in play, not yet recalled</source>
        <translation>begegnet: im Spiel abgeräumt, noch nicht abgerufen</translation>
    </message>
    <message>
        <source>learning: recalled, but not yet known</source>
        <translation>am Lernen: abgerufen, aber noch nicht gekonnt</translation>
    </message>
    <message>
        <source>known: recalled right on two different days, and mostly right in its last five recalls</source>
        <translation>gekonnt: an zwei verschiedenen Tagen richtig abgerufen und in den letzten fünf Abrufen meist richtig</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>vor %1 Tagen</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>noch nicht begegnet</translation>
    </message>
    <message>
        <source>met %1 times</source>
        <translation>%1-mal begegnet</translation>
    </message>
    <message>
        <source>, last met %1</source>
        <translation>, zuletzt %1</translation>
    </message>
    <message>
        <source>; not recalled yet</source>
        <translation>; noch nicht abgerufen</translation>
    </message>
    <message>
        <source>; recalled %1 of %2 right (%3%)</source>
        <translation>; %1 von %2 richtig abgerufen (%3 %)</translation>
    </message>
    <message>
        <source>Velumi Progress</source>
        <translation>Velumi-Fortschritt</translation>
    </message>
    <message>
        <source>Reset progress</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Click a kana to hear it and see how it stands.</source>
        <translation>Klicken Sie auf ein Kana, um es zu hören und seinen Stand zu sehen.</translation>
    </message>
    <message>
        <source>Last 30 days: &lt;span style=&apos;color:%1&apos;&gt;&amp;#9632;&lt;/span&gt; kana met &amp;nbsp;&lt;span style=&apos;color:%2&apos;&gt;&amp;#9632;&lt;/span&gt; kana recalled &amp;nbsp;&lt;span style=&apos;color:%3&apos;&gt;&amp;#9472;&lt;/span&gt; first tries recalled right</source>
        <translation>Letzte 30 Tage: &lt;span style=&apos;color:%1&apos;&gt;&amp;#9632;&lt;/span&gt; Kana begegnet &amp;nbsp;&lt;span style=&apos;color:%2&apos;&gt;&amp;#9632;&lt;/span&gt; Kana abgerufen &amp;nbsp;&lt;span style=&apos;color:%3&apos;&gt;&amp;#9472;&lt;/span&gt; beim ersten Versuch richtig</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>Forget the progress of every kana?</source>
        <translation>Den Fortschritt aller Kana vergessen?</translation>
    </message>
    <message>
        <source>Most often missed (heard → pressed):</source>
        <translation>Am häufigsten verwechselt (gehört → gedrückt):</translation>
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
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Excel Comma Separated (*.csv);;Text Document (*.txt);;All (*.*)</source>
        <translation>Excel, durch Kommas getrennt (*.csv);;Textdokument (*.txt);;Alle (*.*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Velumi Scores</source>
        <translation>Velumi-Bestenliste</translation>
    </message>
    <message>
        <source>Please specify the file name.</source>
        <translation>Bitte geben Sie den Dateinamen an.</translation>
    </message>
    <message>
        <source>The file: %1
has been saved.</source>
        <translation>Die Datei: %1
wurde gespeichert.</translation>
    </message>
</context>
</TS>
