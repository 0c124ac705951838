<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tessary - About</source>
        <translation>Tessary - Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> A Kalah game for one or two players.</source>
        <translation> Ein Kalaha-Spiel für einen oder zwei Spieler.</translation>
    </message>
    <message>
        <source> Click one of your bins to sow its stones;</source>
        <translation> Klicke eine deiner Mulden an, um ihre Steine zu säen;</translation>
    </message>
    <message>
        <source> the computer answers when it is its turn.</source>
        <translation> der Computer antwortet, wenn er an der Reihe ist.</translation>
    </message>
    <message>
        <source> Rules of The Game:</source>
        <translation> Spielregeln:</translation>
    </message>
    <message>
        <source> REAL GAME: The buttons represent the bins carved into a </source>
        <translation> ECHTES SPIEL: Die Knöpfe stehen für die Mulden, die in einen</translation>
    </message>
    <message>
        <source> wooden block, and the numbers represent the stones placed in</source>
        <translation> Holzblock geschnitzt sind, die Zahlen für die Steine in</translation>
    </message>
    <message>
        <source>  these bins.</source>
        <translation>  diesen Mulden.</translation>
    </message>
    <message>
        <source> 2 PLAYERS: Player1 controls the bottom row of bins and has the</source>
        <translation> 2 SPIELER: Spieler 1 spielt die untere Reihe und besitzt den</translation>
    </message>
    <message>
        <source>  store on the right, player2 controls the top row, and owns the</source>
        <translation>  Speicher rechts, Spieler 2 spielt die obere Reihe und besitzt den</translation>
    </message>
    <message>
        <source>  other store.</source>
        <translation>  anderen Speicher.</translation>
    </message>
    <message>
        <source> MOVE: On your turn, you take the stones in one of your six bins;</source>
        <translation> ZUG: Bist du am Zug, nimmst du die Steine aus einer deiner sechs Mulden</translation>
    </message>
    <message>
        <source>  and drop them one by one, starting with the next bin or store, </source>
        <translation>  und legst sie einzeln ab, beginnend mit der nächsten Mulde oder dem</translation>
    </message>
    <message>
        <source>  proceeding counter-clockwise. [option: you do not drop into </source>
        <translation>  nächsten Speicher, gegen den Uhrzeigersinn. [Option: nicht in den</translation>
    </message>
    <message>
        <source>  opponent&apos;s store.]</source>
        <translation>  Speicher des Gegners.]</translation>
    </message>
    <message>
        <source> FREE MOVE: If the last stone lands in your store, you go again.</source>
        <translation> FREIZUG: Landet der letzte Stein in deinem Speicher, ziehst du noch mal.</translation>
    </message>
    <message>
        <source> STEAL: If the last stone lands in an empty space on your side, you</source>
        <translation> RAUB: Landet der letzte Stein in einer leeren Mulde deiner Seite,</translation>
    </message>
    <message>
        <source>  take the stones that are across from it on your opponent&apos;s side, </source>
        <translation>  nimmst du die Steine aus der gegenüberliegenden Mulde des Gegners</translation>
    </message>
    <message>
        <source>  and put them into your store. [option: you steal the piece</source>
        <translation>  und legst sie in deinen Speicher. [Option: auch den Stein, der</translation>
    </message>
    <message>
        <source>  that landed in the empty space.]</source>
        <translation>  in der leeren Mulde gelandet ist.]</translation>
    </message>
    <message>
        <source> END: When all the bins on one side become empty, the game ends.</source>
        <translation> ENDE: Sind alle Mulden einer Seite leer, ist das Spiel vorbei.</translation>
    </message>
    <message>
        <source> RESULT: Whoever has more stones in his/her/its store, wins.</source>
        <translation> ERGEBNIS: Wer mehr Steine in seinem Speicher hat, gewinnt.</translation>
    </message>
    <message>
        <source>Program Features:</source>
        <translation>Was das Programm kann:</translation>
    </message>
    <message>
        <source>*Click a bin of your own row to make a move.</source>
        <translation>*Klicke eine Mulde deiner Reihe an, um zu ziehen.</translation>
    </message>
    <message>
        <source>*The search engine uses an Alpha-Beta Pruned Search Algorithm. </source>
        <translation>*Die Suche arbeitet mit dem Alpha-Beta-Algorithmus.</translation>
    </message>
    <message>
        <source>*The evaluation function for a position is the difference in the </source>
        <translation>*Eine Stellung wird bewertet nach dem Unterschied zwischen den</translation>
    </message>
    <message>
        <source>  stores, plus the maximum possible immediate gains, before the </source>
        <translation>  Speichern plus dem größten sofort möglichen Gewinn, bevor der</translation>
    </message>
    <message>
        <source>  opponent gets his turn.</source>
        <translation>  Gegner am Zug ist.</translation>
    </message>
    <message>
        <source>*To simulate the human play, a &quot;randomness&quot; variable is introduced</source>
        <translation>*Um menschliches Spiel nachzuahmen, spielt bei der Zugwahl ein</translation>
    </message>
    <message>
        <source>  for selection of moves. When randomness=0, a move is selected</source>
        <translation>  „Zufall“ mit. Bei Zufall=0 wird nur unter den besten Zügen</translation>
    </message>
    <message>
        <source>  among only the best moves. As randomness increases, the good moves</source>
        <translation>  gewählt. Je größer der Zufall, desto mehr Gewicht verlieren die</translation>
    </message>
    <message>
        <source>  &quot;loose weight&quot;.</source>
        <translation>  guten Züge.</translation>
    </message>
    <message>
        <source>*When the &quot;auto-adjust&quot; option is on, the computer adjusts its</source>
        <translation>*Ist „Selbst anpassen“ eingeschaltet, passt der Computer seine</translation>
    </message>
    <message>
        <source>  strength in order to minimize the difference b/w the storages.</source>
        <translation>  Stärke an, damit der Unterschied der Speicher klein bleibt.</translation>
    </message>
    <message>
        <source>*This is a single-threaded application. So, do not expect to get</source>
        <translation>*Das Programm arbeitet mit nur einem Thread. Erwarte also keine</translation>
    </message>
    <message>
        <source>  a response from your mouse inputs while the engine is searching.</source>
        <translation>  Antwort auf deine Mausklicks, während die Suche läuft.</translation>
    </message>
    <message>
        <source>*The source-code is available upon request.</source>
        <translation>*Der Quellcode ist auf Anfrage erhältlich.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source> 1 to 6: sow the bin of that number; each player counts his bins</source>
        <translation> 1 bis 6: säe die Mulde mit dieser Nummer; jeder Spieler zählt seine</translation>
    </message>
    <message>
        <source>  from his own left.</source>
        <translation>  Mulden von seiner eigenen linken Seite aus.</translation>
    </message>
    <message>
        <source> Up, from the buttons below the board: onto your row of bins.</source>
        <translation> Hoch, von den Knöpfen unter dem Brett: auf deine Reihe Mulden.</translation>
    </message>
    <message>
        <source> Tab: New, Options, About, Exit.</source>
        <translation> Tab: Neu, Optionen, Info, Beenden.</translation>
    </message>
    <message>
        <source> Ctrl+Z: take back your last move and the computer&apos;s answers;</source>
        <translation> Strg+Z: deinen letzten Zug und die Antworten des Computers zurück-</translation>
    </message>
    <message>
        <source>  again, further back. Ctrl+Shift+Z or Ctrl+Y: forward again.</source>
        <translation>  nehmen; erneut: weiter zurück. Strg+Umschalt+Z, Strg+Y: wiederholen.</translation>
    </message>
    <message>
        <source> H: a hint; the bin the computer would sow gets the focus.</source>
        <translation> H: ein Tipp; die Mulde, die der Computer säen würde, erhält den Fokus.</translation>
    </message>
    <message>
        <source> Right click or the Menu key: all of these in a menu.</source>
        <translation> Rechtsklick oder Menütaste: all dies in einem Menü.</translation>
    </message>
    <message>
        <source>  Left and Right move along your row, Down leads back to the</source>
        <translation>  Links und Rechts gehen deine Reihe entlang, Runter führt zu den</translation>
    </message>
    <message>
        <source>  buttons; Space or Return sows the bin.</source>
        <translation>  Knöpfen zurück; Leertaste oder Eingabe sät.</translation>
    </message>
    <message>
        <source> P: the position (both rows, both stores, whose move).</source>
        <translation> P: die Stellung (beide Reihen, beide Speicher, wer am Zug ist).</translation>
    </message>
    <message>
        <source> T: the totals over all games (wins and stones stored).</source>
        <translation> T: die Summen aller Partien (Siege und gesammelte Steine).</translation>
    </message>
    <message>
        <source> F1: this list of keys.</source>
        <translation> F1: diese Liste der Tasten.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>Usage: tessary [--help] [--version] [--from-menu] [Qt options]</source>
        <translation>Aufruf: tessary [--help] [--version] [--from-menu] [Qt-Optionen]</translation>
    </message>
    <message>
        <source>Try &apos;tessary --help&apos; for more information.</source>
        <translation>Mehr dazu mit „tessary --help“.</translation>
    </message>
    <message>
        <source>Kalah, the sowing game of two rows of six bins, against a friend or the computer.</source>
        <translation>Kalaha, das Mancala-Spiel mit zwei Reihen zu sechs Mulden, gegen einen Freund
oder den Computer.</translation>
    </message>
    <message>
        <source>  -h, --help       show this help and exit
      --version    show the version and exit
      --from-menu  keep the settings in $XDG_CONFIG_HOME/tessary (~/.config/tessary),
                   as the desktop&apos;s menu entry starts the game</source>
        <translation>  -h, --help       diese Hilfe zeigen und beenden
      --version    die Version zeigen und beenden
      --from-menu  die Einstellungen in $XDG_CONFIG_HOME/tessary
                   (~/.config/tessary) ablegen; so startet der Menüeintrag
                   des Desktops das Spiel</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are passed on to Qt, among them -platform NAME, -style NAME,
-qwindowgeometry WIDTHxHEIGHT+X+Y and -reverse.</source>
        <translation>Die eigenen Optionen von Qt gehen an Qt weiter, darunter -platform NAME,
-style NAME, -qwindowgeometry BREITExHÖHE+X+Y und -reverse.</translation>
    </message>
    <message>
        <source>The settings and running totals are kept in tessary.ini in the current folder,
or with --from-menu in the configuration folder.
See tessary(6) for the rules, the keys and the exit statuses.</source>
        <translation>Die Einstellungen und Summen stehen in tessary.ini im aktuellen Ordner,
oder mit --from-menu im Konfigurationsordner.
Die Regeln, die Tasten und die Exit-Status stehen in tessary(6).</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lizenz GPL-3.0-or-later &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Du darfst sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game is finished.
 Would you like to play another one?</source>
        <translation>Die Partie ist vorbei.
Möchtest du noch eine spielen?</translation>
    </message>
    <message>
        <source>You are trying to use the wrong bin.
It&apos;s top-player&apos;s turn.</source>
        <translation>Das ist die falsche Mulde.
Der obere Spieler ist am Zug.</translation>
    </message>
    <message>
        <source>You are trying to use the wrong bin.
It&apos;s bottom-player&apos;s turn.</source>
        <translation>Das ist die falsche Mulde.
Der untere Spieler ist am Zug.</translation>
    </message>
    <message>
        <source>It&apos;s a draw.

Play again?</source>
        <translation>Unentschieden.

Noch einmal?</translation>
    </message>
    <message>
        <source>Congratulations. You win!

Want to play another one?
I&apos;ll get you this time.</source>
        <translation>Glückwunsch. Du hast gewonnen!

Noch eine Partie?
Diesmal kriege ich dich.</translation>
    </message>
    <message>
        <source>Hahaa.. you lose!

Would you like to try your luck again?   </source>
        <translation>Hahaa.. verloren!

Willst du dein Glück noch mal versuchen?</translation>
    </message>
    <message>
        <source>Player &lt;bottom&gt; won!    

Play again?</source>
        <translation>Spieler &lt;unten&gt; hat gewonnen!

Noch einmal?</translation>
    </message>
    <message>
        <source>Hahahaa.. you lost to my blind alpha-beta search!

Maybe you should go and play with 
weaker players, and not waste my time  here. ;)

Play again?</source>
        <translation>Hahahaa.. gegen meine blinde Alpha-Beta-Suche verloren!

Vielleicht spielst du lieber gegen
schwächere Gegner und stiehlst mir hier nicht die Zeit. ;)

Noch einmal?</translation>
    </message>
    <message>
        <source>Congratulations. You are the great winner.!

Let&apos;s play again, and see how I crush you this time.?</source>
        <translation>Glückwunsch. Du bist der große Sieger!

Noch eine Runde? Mal sehen, wie ich dich diesmal plattmache.</translation>
    </message>
    <message>
        <source>Player &lt;top&gt; won!    

Another game?</source>
        <translation>Spieler &lt;oben&gt; hat gewonnen!

Noch eine Partie?</translation>
    </message>
    <message>
        <source>You move again.</source>
        <translation>Du ziehst noch einmal.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Du bist am Zug.</translation>
    </message>
    <message>
        <source>The computer moves again.</source>
        <translation>Der Computer zieht noch einmal.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Der Computer ist am Zug.</translation>
    </message>
    <message>
        <source>Bottom player moves again.</source>
        <translation>Der untere Spieler zieht noch einmal.</translation>
    </message>
    <message>
        <source>Bottom player&apos;s move.</source>
        <translation>Der untere Spieler ist am Zug.</translation>
    </message>
    <message>
        <source>Top player moves again.</source>
        <translation>Der obere Spieler zieht noch einmal.</translation>
    </message>
    <message>
        <source>Top player&apos;s move.</source>
        <translation>Der obere Spieler ist am Zug.</translation>
    </message>
    <message>
        <source>%1, captures %2.</source>
        <translation>%1, erbeutet %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Bottom bins %1, %2, %3, %4, %5, %6.</source>
        <translation>Untere Mulden %1, %2, %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Top bins %1, %2, %3, %4, %5, %6.</source>
        <translation>Obere Mulden %1, %2, %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Stores, top %1, bottom %2.</source>
        <translation>Speicher, oben %1, unten %2.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partie vorbei.</translation>
    </message>
    <message>
        <source>The computer is moving.</source>
        <translation>Der Computer zieht gerade.</translation>
    </message>
    <message>
        <source>Bottom store</source>
        <translation>Unterer Speicher</translation>
    </message>
    <message>
        <source>Top store</source>
        <translation>Oberer Speicher</translation>
    </message>
    <message>
        <source>Bottom bin %1</source>
        <translation>Untere Mulde %1</translation>
    </message>
    <message>
        <source>Top bin %1</source>
        <translation>Obere Mulde %1</translation>
    </message>
    <message numerus="yes">
        <source>Bottom store, %n stone(s)</source>
        <translation>
            <numerusform>Unterer Speicher, %n Stein</numerusform>
            <numerusform>Unterer Speicher, %n Steine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Top store, %n stone(s)</source>
        <translation>
            <numerusform>Oberer Speicher, %n Stein</numerusform>
            <numerusform>Oberer Speicher, %n Steine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bottom bin %1, %n stone(s)</source>
        <translation>
            <numerusform>Untere Mulde %1, %n Stein</numerusform>
            <numerusform>Untere Mulde %1, %n Steine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Top bin %1, %n stone(s)</source>
        <translation>
            <numerusform>Obere Mulde %1, %n Stein</numerusform>
            <numerusform>Obere Mulde %1, %n Steine</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. You win, %1 to %2.</source>
        <translation>Partie vorbei. Du gewinnst, %1 zu %2.</translation>
    </message>
    <message>
        <source>Game over. The computer wins, %1 to %2.</source>
        <translation>Partie vorbei. Der Computer gewinnt, %1 zu %2.</translation>
    </message>
    <message>
        <source>Game over. Bottom player wins, %1 to %2.</source>
        <translation>Partie vorbei. Der untere Spieler gewinnt, %1 zu %2.</translation>
    </message>
    <message>
        <source>Game over. Top player wins, %1 to %2.</source>
        <translation>Partie vorbei. Der obere Spieler gewinnt, %1 zu %2.</translation>
    </message>
    <message>
        <source>Game over. A draw, %1 to %2.</source>
        <translation>Partie vorbei. Unentschieden, %1 zu %2.</translation>
    </message>
    <message>
        <source>%1, ends in its bin %2, captures %3.</source>
        <translation>%1, endet in seiner Mulde %2, erbeutet %3.</translation>
    </message>
    <message>
        <source>%1, ends in its store.</source>
        <translation>%1, endet in seinem Speicher.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neue Partie.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>Over all games, wins, top %1, bottom %2. Stones stored, top %3, bottom %4.</source>
        <translation>Über alle Partien, Siege, oben %1, unten %2. Gesammelte Steine, oben %3, unten %4.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>your move...     &lt;---        &lt;----</source>
        <translation>du bist dran...   &lt;---       &lt;----</translation>
    </message>
    <message>
        <source>wait, my move ...</source>
        <translation>warte, ich ziehe</translation>
    </message>
    <message>
        <source>your move...    ----&gt;         ---&gt;</source>
        <translation>du bist dran...  ----&gt;        ---&gt;</translation>
    </message>
    <message>
        <source>Please be patient. I&apos;m thinking...</source>
        <translation>Bitte Geduld. Ich denke nach...</translation>
    </message>
    <message>
        <source>Hope you enjoyed the game.

Would you like me to create the &quot;tessary.ini&quot; file?    
(This is required, if you&apos;d like to save your   
options and scores.)
</source>
        <translation>Ich hoffe, das Spiel hat dir gefallen.

Soll ich die Datei „tessary.ini“ anlegen?
(Sie wird gebraucht, wenn deine Optionen
und Punkte gespeichert werden sollen.)
</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1

Close anyway? The options and scores of this run will not be kept.</source>
        <translation>%1

Trotzdem beenden? Die Optionen und Punkte dieser Sitzung gehen dann verloren.</translation>
    </message>
    <message>
        <source>Top player to move</source>
        <translation>Oberer Spieler am Zug</translation>
    </message>
    <message>
        <source>Bottom player to move</source>
        <translation>Unterer Spieler am Zug</translation>
    </message>
    <message>
        <source>Top player to move, the computer</source>
        <translation>Oberer Spieler am Zug, der Computer</translation>
    </message>
    <message>
        <source>Bottom player to move, the computer</source>
        <translation>Unterer Spieler am Zug, der Computer</translation>
    </message>
    <message>
        <source>Top player&apos;s stones stored %1</source>
        <translation>Gesammelte Steine des oberen Spielers %1</translation>
    </message>
    <message>
        <source>Bottom player&apos;s stones stored %1</source>
        <translation>Gesammelte Steine des unteren Spielers %1</translation>
    </message>
    <message>
        <source>Bottom player&apos;s wins %1</source>
        <translation>Siege des unteren Spielers %1</translation>
    </message>
    <message>
        <source>Top player&apos;s wins %1</source>
        <translation>Siege des oberen Spielers %1</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Taken back.</source>
        <translation>Zurückgenommen.</translation>
    </message>
    <message>
        <source>Played again.</source>
        <translation>Wiederholt.</translation>
    </message>
    <message>
        <source>Hint: bottom bin %1.</source>
        <translation>Tipp: untere Mulde %1.</translation>
    </message>
    <message>
        <source>Hint: top bin %1.</source>
        <translation>Tipp: obere Mulde %1.</translation>
    </message>
    <message>
        <source>Press F1 for the keys.</source>
        <translation>Drücke F1 für die Tasten.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tessary - Options</source>
        <translation>Tessary - Optionen</translation>
    </message>
    <message>
        <source>Thief takes the &quot;stealer&quot; piece.</source>
        <translation>Der Dieb nimmt den „Räuber“-Stein mit.</translation>
    </message>
    <message>
        <source>Skip opponent&apos;s storage when cycling over.</source>
        <translation>Beim Säen den Speicher des Gegners überspringen.</translation>
    </message>
    <message>
        <source>Switch whoGoesFirst with NewGame.</source>
        <translation>Bei neuem Spiel beginnt der andere Spieler.</translation>
    </message>
    <message>
        <source>Show move animation  -- delay:</source>
        <translation>Züge animieren -- Pause:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>Selbst anpassen</translation>
    </message>
    <message>
        <source>1. Beginner</source>
        <translation>1. Anfänger</translation>
    </message>
    <message>
        <source>2. Intermediate</source>
        <translation>2. Mittel</translation>
    </message>
    <message>
        <source>3. Expert</source>
        <translation>3. Experte</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Top Player</source>
        <translation>Spieler oben</translation>
    </message>
    <message>
        <source>Bottom Player</source>
        <translation>Spieler unten</translation>
    </message>
    <message>
        <source>Computer Strength</source>
        <translation>Spielstärke des Computers</translation>
    </message>
    <message>
        <source>Time Per Move:</source>
        <translation>Zeit pro Zug:</translation>
    </message>
    <message>
        <source>millisecs</source>
        <translation>Millisek.</translation>
    </message>
    <message>
        <source>Randomness:</source>
        <translation>Zufall:</translation>
    </message>
    <message>
        <source>Level Presets:</source>
        <translation>Spielstufe:</translation>
    </message>
    <message>
        <source>Just to warn you... 

When both players are computers, 
the program may not respond until they finish the game.</source>
        <translation>Nur zur Warnung...

Wenn beide Spieler Computer sind,
reagiert das Programm womöglich erst wieder, wenn die Partie vorbei ist.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte gib eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Top player, %1</source>
        <translation>Oberer Spieler, %1</translation>
    </message>
    <message>
        <source>Bottom player, %1</source>
        <translation>Unterer Spieler, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Symbolic link of another user in a sticky, world-writable folder</source>
        <translation>Symbolischer Link eines anderen Benutzers in einem für alle beschreibbaren Ordner mit Sticky-Bit</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
</context>
</TS>
