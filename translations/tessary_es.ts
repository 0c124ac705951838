<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tessary - About</source>
        <translation>Tessary - Acerca de</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> A Kalah game for one or two players.</source>
        <translation> Un juego de Kalah para uno o dos jugadores.</translation>
    </message>
    <message>
        <source> Click one of your bins to sow its stones;</source>
        <translation> Pulsa una de tus casillas para sembrar sus piedras;</translation>
    </message>
    <message>
        <source> the computer answers when it is its turn.</source>
        <translation> el ordenador responde cuando le toca.</translation>
    </message>
    <message>
        <source> Rules of The Game:</source>
        <translation> Reglas del juego:</translation>
    </message>
    <message>
        <source> REAL GAME: The buttons represent the bins carved into a </source>
        <translation> JUEGO REAL: los botones representan las casillas talladas en un</translation>
    </message>
    <message>
        <source> wooden block, and the numbers represent the stones placed in</source>
        <translation> bloque de madera, y los números, las piedras que hay en</translation>
    </message>
    <message>
        <source>  these bins.</source>
        <translation>  esas casillas.</translation>
    </message>
    <message>
        <source> 2 PLAYERS: Player1 controls the bottom row of bins and has the</source>
        <translation> 2 JUGADORES: el jugador 1 lleva la fila de abajo y tiene el</translation>
    </message>
    <message>
        <source>  store on the right, player2 controls the top row, and owns the</source>
        <translation>  almacén de la derecha; el jugador 2 lleva la fila de arriba y tiene</translation>
    </message>
    <message>
        <source>  other store.</source>
        <translation>  el otro almacén.</translation>
    </message>
    <message>
        <source> MOVE: On your turn, you take the stones in one of your six bins;</source>
        <translation> JUGADA: en tu turno, coges las piedras de una de tus seis casillas</translation>
    </message>
    <message>
        <source>  and drop them one by one, starting with the next bin or store, </source>
        <translation>  y las dejas caer una a una, empezando por la casilla o el almacén</translation>
    </message>
    <message>
        <source>  proceeding counter-clockwise. [option: you do not drop into </source>
        <translation>  siguiente, en sentido antihorario. [opción: no se siembra en el</translation>
    </message>
    <message>
        <source>  opponent&apos;s store.]</source>
        <translation>  almacén del rival.]</translation>
    </message>
    <message>
        <source> FREE MOVE: If the last stone lands in your store, you go again.</source>
        <translation> JUGADA EXTRA: si la última piedra cae en tu almacén, vuelves a jugar.</translation>
    </message>
    <message>
        <source> STEAL: If the last stone lands in an empty space on your side, you</source>
        <translation> CAPTURA: si la última piedra cae en una casilla vacía de tu lado,</translation>
    </message>
    <message>
        <source>  take the stones that are across from it on your opponent&apos;s side, </source>
        <translation>  te llevas las piedras de la casilla de enfrente, del lado del rival,</translation>
    </message>
    <message>
        <source>  and put them into your store. [option: you steal the piece</source>
        <translation>  y las pones en tu almacén. [opción: también te llevas la piedra</translation>
    </message>
    <message>
        <source>  that landed in the empty space.]</source>
        <translation>  que cayó en la casilla vacía.]</translation>
    </message>
    <message>
        <source> END: When all the bins on one side become empty, the game ends.</source>
        <translation> FIN: cuando todas las casillas de un lado se vacían, acaba la partida.</translation>
    </message>
    <message>
        <source> RESULT: Whoever has more stones in his/her/its store, wins.</source>
        <translation> RESULTADO: gana quien tenga más piedras en su almacén.</translation>
    </message>
    <message>
        <source>Program Features:</source>
        <translation>Funciones del programa:</translation>
    </message>
    <message>
        <source>*Click a bin of your own row to make a move.</source>
        <translation>*Pulsa una casilla de tu fila para hacer una jugada.</translation>
    </message>
    <message>
        <source>*The search engine uses an Alpha-Beta Pruned Search Algorithm. </source>
        <translation>*El motor de búsqueda usa el algoritmo de poda alfa-beta.</translation>
    </message>
    <message>
        <source>*The evaluation function for a position is the difference in the </source>
        <translation>*La evaluación de una posición es la diferencia entre los</translation>
    </message>
    <message>
        <source>  stores, plus the maximum possible immediate gains, before the </source>
        <translation>  almacenes, más la mayor ganancia inmediata posible antes de que</translation>
    </message>
    <message>
        <source>  opponent gets his turn.</source>
        <translation>  juegue el rival.</translation>
    </message>
    <message>
        <source>*To simulate the human play, a &quot;randomness&quot; variable is introduced</source>
        <translation>*Para imitar el juego humano, la elección de jugadas tiene un</translation>
    </message>
    <message>
        <source>  for selection of moves. When randomness=0, a move is selected</source>
        <translation>  «azar». Con azar=0, la jugada se elige solo entre</translation>
    </message>
    <message>
        <source>  among only the best moves. As randomness increases, the good moves</source>
        <translation>  las mejores. Cuanto más azar, más peso pierden las buenas</translation>
    </message>
    <message>
        <source>  &quot;loose weight&quot;.</source>
        <translation>  jugadas.</translation>
    </message>
    <message>
        <source>*When the &quot;auto-adjust&quot; option is on, the computer adjusts its</source>
        <translation>*Con la opción «Autoajuste» activada, el ordenador ajusta su</translation>
    </message>
    <message>
        <source>  strength in order to minimize the difference b/w the storages.</source>
        <translation>  fuerza para reducir la diferencia entre los almacenes.</translation>
    </message>
    <message>
        <source>*This is a single-threaded application. So, do not expect to get</source>
        <translation>*Esta aplicación tiene un solo hilo. Así que no esperes</translation>
    </message>
    <message>
        <source>  a response from your mouse inputs while the engine is searching.</source>
        <translation>  respuesta del ratón mientras el motor está buscando.</translation>
    </message>
    <message>
        <source>*The source-code is available upon request.</source>
        <translation>*El código fuente está disponible a petición.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source> 1 to 6: sow the bin of that number; each player counts his bins</source>
        <translation> 1 a 6: siembra la casilla de ese número; cada jugador cuenta sus</translation>
    </message>
    <message>
        <source>  from his own left.</source>
        <translation>  casillas desde su propia izquierda.</translation>
    </message>
    <message>
        <source> Up, from the buttons below the board: onto your row of bins.</source>
        <translation> Arriba, desde los botones bajo el tablero: a tu fila de casillas.</translation>
    </message>
    <message>
        <source> Tab: New, Options, About, Exit.</source>
        <translation> Tab: Nueva, Opciones, Acerca de, Salir.</translation>
    </message>
    <message>
        <source> Ctrl+Z: take back your last move and the computer&apos;s answers;</source>
        <translation> Ctrl+Z: deshace tu última jugada y las respuestas del ordenador;</translation>
    </message>
    <message>
        <source>  again, further back. Ctrl+Shift+Z or Ctrl+Y: forward again.</source>
        <translation>  otra vez, más atrás. Ctrl+Mayús+Z o Ctrl+Y: rehace.</translation>
    </message>
    <message>
        <source> H: a hint; the bin the computer would sow gets the focus.</source>
        <translation> H: una pista; la casilla que sembraría el ordenador recibe el foco.</translation>
    </message>
    <message>
        <source> Right click or the Menu key: all of these in a menu.</source>
        <translation> Clic derecho o tecla Menú: todo esto en un menú.</translation>
    </message>
    <message>
        <source>  Left and Right move along your row, Down leads back to the</source>
        <translation>  Izquierda y Derecha recorren tu fila; Abajo vuelve a los</translation>
    </message>
    <message>
        <source>  buttons; Space or Return sows the bin.</source>
        <translation>  botones; Espacio o Intro siembra la casilla.</translation>
    </message>
    <message>
        <source> P: the position (both rows, both stores, whose move).</source>
        <translation> P: la posición (las dos filas, los dos almacenes, a quién le toca).</translation>
    </message>
    <message>
        <source> T: the totals over all games (wins and stones stored).</source>
        <translation> T: los totales de todas las partidas (victorias y piedras guardadas).</translation>
    </message>
    <message>
        <source> F1: this list of keys.</source>
        <translation> F1: esta lista de teclas.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>Usage: tessary [--help] [--version] [--from-menu] [Qt options]</source>
        <translation>Uso: tessary [--help] [--version] [--from-menu] [opciones de Qt]</translation>
    </message>
    <message>
        <source>Try &apos;tessary --help&apos; for more information.</source>
        <translation>Prueba «tessary --help» para más información.</translation>
    </message>
    <message>
        <source>Kalah, the sowing game of two rows of six bins, against a friend or the computer.</source>
        <translation>Kalah, el juego de siembra de dos filas de seis casillas, contra un amigo
o el ordenador.</translation>
    </message>
    <message>
        <source>  -h, --help       show this help and exit
      --version    show the version and exit
      --from-menu  keep the settings in $XDG_CONFIG_HOME/tessary (~/.config/tessary),
                   as the desktop&apos;s menu entry starts the game</source>
        <translation>  -h, --help       mostrar esta ayuda y salir
      --version    mostrar la versión y salir
      --from-menu  guardar la configuración en $XDG_CONFIG_HOME/tessary
                   (~/.config/tessary), como hace la entrada del menú
                   del escritorio al iniciar el juego</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are passed on to Qt, among them -platform NAME, -style NAME,
-qwindowgeometry WIDTHxHEIGHT+X+Y and -reverse.</source>
        <translation>Las opciones propias de Qt se pasan a Qt, entre ellas -platform NOMBRE,
-style NOMBRE, -qwindowgeometry ANCHOxALTO+X+Y y -reverse.</translation>
    </message>
    <message>
        <source>The settings and running totals are kept in tessary.ini in the current folder,
or with --from-menu in the configuration folder.
See tessary(6) for the rules, the keys and the exit statuses.</source>
        <translation>La configuración y los totales se guardan en tessary.ini en la carpeta
actual o, con --from-menu, en la carpeta de configuración.
Véase tessary(6) para las reglas, las teclas y los códigos de salida.</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencia GPL-3.0-or-later &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: puedes modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida permitida por la ley.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game is finished.
 Would you like to play another one?</source>
        <translation>La partida ha terminado.
¿Quieres jugar otra?</translation>
    </message>
    <message>
        <source>You are trying to use the wrong bin.
It&apos;s top-player&apos;s turn.</source>
        <translation>Esa casilla no te toca.
Es el turno del jugador de arriba.</translation>
    </message>
    <message>
        <source>You are trying to use the wrong bin.
It&apos;s bottom-player&apos;s turn.</source>
        <translation>Esa casilla no te toca.
Es el turno del jugador de abajo.</translation>
    </message>
    <message>
        <source>It&apos;s a draw.

Play again?</source>
        <translation>Empate.

¿Otra vez?</translation>
    </message>
    <message>
        <source>Congratulations. You win!

Want to play another one?
I&apos;ll get you this time.</source>
        <translation>Enhorabuena. ¡Has ganado!

¿Jugamos otra?
Esta vez no te escapas.</translation>
    </message>
    <message>
        <source>Hahaa.. you lose!

Would you like to try your luck again?   </source>
        <translation>Jajaa.. ¡has perdido!

¿Quieres volver a probar suerte?</translation>
    </message>
    <message>
        <source>Player &lt;bottom&gt; won!    

Play again?</source>
        <translation>¡Ha ganado el jugador &lt;abajo&gt;!

¿Otra vez?</translation>
    </message>
    <message>
        <source>Hahahaa.. you lost to my blind alpha-beta search!

Maybe you should go and play with 
weaker players, and not waste my time  here. ;)

Play again?</source>
        <translation>Jajajaa.. ¡te ha ganado mi búsqueda alfa-beta a ciegas!

Quizá deberías irte a jugar con
rivales más flojos y no hacerme perder el tiempo. ;)

¿Otra vez?</translation>
    </message>
    <message>
        <source>Congratulations. You are the great winner.!

Let&apos;s play again, and see how I crush you this time.?</source>
        <translation>Enhorabuena. ¡Eres el gran ganador!

¿Jugamos otra? A ver cómo te aplasto esta vez.</translation>
    </message>
    <message>
        <source>Player &lt;top&gt; won!    

Another game?</source>
        <translation>¡Ha ganado el jugador &lt;arriba&gt;!

¿Otra partida?</translation>
    </message>
    <message>
        <source>You move again.</source>
        <translation>Vuelves a jugar.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Te toca.</translation>
    </message>
    <message>
        <source>The computer moves again.</source>
        <translation>El ordenador vuelve a jugar.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Le toca al ordenador.</translation>
    </message>
    <message>
        <source>Bottom player moves again.</source>
        <translation>El jugador de abajo vuelve a jugar.</translation>
    </message>
    <message>
        <source>Bottom player&apos;s move.</source>
        <translation>Le toca al jugador de abajo.</translation>
    </message>
    <message>
        <source>Top player moves again.</source>
        <translation>El jugador de arriba vuelve a jugar.</translation>
    </message>
    <message>
        <source>Top player&apos;s move.</source>
        <translation>Le toca al jugador de arriba.</translation>
    </message>
    <message>
        <source>%1, captures %2.</source>
        <translation>%1, captura %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Bottom bins %1, %2, %3, %4, %5, %6.</source>
        <translation>Casillas inferiores %1, %2, %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Top bins %1, %2, %3, %4, %5, %6.</source>
        <translation>Casillas superiores %1, %2, %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Stores, top %1, bottom %2.</source>
        <translation>Almacenes, arriba %1, abajo %2.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <source>The computer is moving.</source>
        <translation>El ordenador está jugando.</translation>
    </message>
    <message>
        <source>Bottom store</source>
        <translation>Almacén inferior</translation>
    </message>
    <message>
        <source>Top store</source>
        <translation>Almacén superior</translation>
    </message>
    <message>
        <source>Bottom bin %1</source>
        <translation>Casilla inferior %1</translation>
    </message>
    <message>
        <source>Top bin %1</source>
        <translation>Casilla superior %1</translation>
    </message>
    <message numerus="yes">
        <source>Bottom store, %n stone(s)</source>
        <translation>
            <numerusform>Almacén inferior, %n piedra</numerusform>
            <numerusform>Almacén inferior, %n piedras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Top store, %n stone(s)</source>
        <translation>
            <numerusform>Almacén superior, %n piedra</numerusform>
            <numerusform>Almacén superior, %n piedras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bottom bin %1, %n stone(s)</source>
        <translation>
            <numerusform>Casilla inferior %1, %n piedra</numerusform>
            <numerusform>Casilla inferior %1, %n piedras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Top bin %1, %n stone(s)</source>
        <translation>
            <numerusform>Casilla superior %1, %n piedra</numerusform>
            <numerusform>Casilla superior %1, %n piedras</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. You win, %1 to %2.</source>
        <translation>Fin de la partida. Ganas, %1 a %2.</translation>
    </message>
    <message>
        <source>Game over. The computer wins, %1 to %2.</source>
        <translation>Fin de la partida. Gana el ordenador, %1 a %2.</translation>
    </message>
    <message>
        <source>Game over. Bottom player wins, %1 to %2.</source>
        <translation>Fin de la partida. Gana el jugador de abajo, %1 a %2.</translation>
    </message>
    <message>
        <source>Game over. Top player wins, %1 to %2.</source>
        <translation>Fin de la partida. Gana el jugador de arriba, %1 a %2.</translation>
    </message>
    <message>
        <source>Game over. A draw, %1 to %2.</source>
        <translation>Fin de la partida. Empate, %1 a %2.</translation>
    </message>
    <message>
        <source>%1, ends in its bin %2, captures %3.</source>
        <translation>%1, termina en su casilla %2, captura %3.</translation>
    </message>
    <message>
        <source>%1, ends in its store.</source>
        <translation>%1, termina en su almacén.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacía.</translation>
    </message>
    <message>
        <source>Over all games, wins, top %1, bottom %2. Stones stored, top %3, bottom %4.</source>
        <translation>En todas las partidas, victorias, arriba %1, abajo %2. Piedras guardadas, arriba %3, abajo %4.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>your move...     &lt;---        &lt;----</source>
        <translation>te toca...     &lt;---        &lt;----</translation>
    </message>
    <message>
        <source>wait, my move ...</source>
        <translation>espera, juego...</translation>
    </message>
    <message>
        <source>your move...    ----&gt;         ---&gt;</source>
        <translation>te toca...    ----&gt;         ---&gt;</translation>
    </message>
    <message>
        <source>Please be patient. I&apos;m thinking...</source>
        <translation>Paciencia, estoy pensando...</translation>
    </message>
    <message>
        <source>Hope you enjoyed the game.

Would you like me to create the &quot;tessary.ini&quot; file?    
(This is required, if you&apos;d like to save your   
options and scores.)
</source>
        <translation>Espero que hayas disfrutado de la partida.

¿Quieres que cree el archivo «tessary.ini»?
(Hace falta para guardar
tus opciones y puntuaciones.)
</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2</source>
        <translation>No se pueden guardar los ajustes en «%1»: %2</translation>
    </message>
    <message>
        <source>%1

Close anyway? The options and scores of this run will not be kept.</source>
        <translation>%1

¿Salir de todos modos? Se perderán las opciones y puntuaciones de esta sesión.</translation>
    </message>
    <message>
        <source>Top player to move</source>
        <translation>Turno del jugador de arriba</translation>
    </message>
    <message>
        <source>Bottom player to move</source>
        <translation>Turno del jugador de abajo</translation>
    </message>
    <message>
        <source>Top player to move, the computer</source>
        <translation>Turno del jugador de arriba, el ordenador</translation>
    </message>
    <message>
        <source>Bottom player to move, the computer</source>
        <translation>Turno del jugador de abajo, el ordenador</translation>
    </message>
    <message>
        <source>Top player&apos;s stones stored %1</source>
        <translation>Piedras guardadas del jugador de arriba %1</translation>
    </message>
    <message>
        <source>Bottom player&apos;s stones stored %1</source>
        <translation>Piedras guardadas del jugador de abajo %1</translation>
    </message>
    <message>
        <source>Bottom player&apos;s wins %1</source>
        <translation>Victorias del jugador de abajo %1</translation>
    </message>
    <message>
        <source>Top player&apos;s wins %1</source>
        <translation>Victorias del jugador de arriba %1</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Taken back.</source>
        <translation>Jugada deshecha.</translation>
    </message>
    <message>
        <source>Played again.</source>
        <translation>Jugada rehecha.</translation>
    </message>
    <message>
        <source>Hint: bottom bin %1.</source>
        <translation>Pista: casilla inferior %1.</translation>
    </message>
    <message>
        <source>Hint: top bin %1.</source>
        <translation>Pista: casilla superior %1.</translation>
    </message>
    <message>
        <source>Press F1 for the keys.</source>
        <translation>Pulsa F1 para las teclas.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tessary - Options</source>
        <translation>Tessary - Opciones</translation>
    </message>
    <message>
        <source>Thief takes the &quot;stealer&quot; piece.</source>
        <translation>El ladrón se lleva también la piedra «ladrona».</translation>
    </message>
    <message>
        <source>Skip opponent&apos;s storage when cycling over.</source>
        <translation>Saltar el almacén del rival al sembrar.</translation>
    </message>
    <message>
        <source>Switch whoGoesFirst with NewGame.</source>
        <translation>Nueva partida: empieza el otro jugador.</translation>
    </message>
    <message>
        <source>Show move animation  -- delay:</source>
        <translation>Animar jugadas -- pausa:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>Autoajuste</translation>
    </message>
    <message>
        <source>1. Beginner</source>
        <translation>1. Principiante</translation>
    </message>
    <message>
        <source>2. Intermediate</source>
        <translation>2. Intermedio</translation>
    </message>
    <message>
        <source>3. Expert</source>
        <translation>3. Experto</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Top Player</source>
        <translation>Jugador arriba</translation>
    </message>
    <message>
        <source>Bottom Player</source>
        <translation>Jugador abajo</translation>
    </message>
    <message>
        <source>Computer Strength</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Time Per Move:</source>
        <translation>Tiempo/turno:</translation>
    </message>
    <message>
        <source>millisecs</source>
        <translation>miliseg.</translation>
    </message>
    <message>
        <source>Randomness:</source>
        <translation>Azar:</translation>
    </message>
    <message>
        <source>Level Presets:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Just to warn you... 

When both players are computers, 
the program may not respond until they finish the game.</source>
        <translation>Solo para avisarte...

Cuando los dos jugadores son ordenadores,
el programa puede no responder hasta que terminen la partida.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Escribe un número entero, por favor.</translation>
    </message>
    <message>
        <source>Top player, %1</source>
        <translation>Jugador de arriba, %1</translation>
    </message>
    <message>
        <source>Bottom player, %1</source>
        <translation>Jugador de abajo, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Symbolic link of another user in a sticky, world-writable folder</source>
        <translation>Enlace simbólico de otro usuario en una carpeta sticky en la que todos pueden escribir</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
</TS>
