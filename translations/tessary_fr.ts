<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tessary - About</source>
        <translation>Tessary - À propos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> A Kalah game for one or two players.</source>
        <translation> Un jeu de Kalah pour un ou deux joueurs.</translation>
    </message>
    <message>
        <source> Click one of your bins to sow its stones;</source>
        <translation> Clique sur une de tes cases pour en semer les pierres&#xa0;;</translation>
    </message>
    <message>
        <source> the computer answers when it is its turn.</source>
        <translation> l&apos;ordinateur répond quand c&apos;est son tour.</translation>
    </message>
    <message>
        <source> Rules of The Game:</source>
        <translation> Règles du jeu&#xa0;:</translation>
    </message>
    <message>
        <source> REAL GAME: The buttons represent the bins carved into a </source>
        <translation> LE VRAI JEU&#xa0;: les boutons représentent les cases creusées dans un</translation>
    </message>
    <message>
        <source> wooden block, and the numbers represent the stones placed in</source>
        <translation> bloc de bois, et les nombres, les pierres posées dans</translation>
    </message>
    <message>
        <source>  these bins.</source>
        <translation>  ces cases.</translation>
    </message>
    <message>
        <source> 2 PLAYERS: Player1 controls the bottom row of bins and has the</source>
        <translation> 2 JOUEURS&#xa0;: le joueur 1 joue la rangée du bas et possède le</translation>
    </message>
    <message>
        <source>  store on the right, player2 controls the top row, and owns the</source>
        <translation>  grenier de droite, le joueur 2 joue la rangée du haut et possède</translation>
    </message>
    <message>
        <source>  other store.</source>
        <translation>  l&apos;autre grenier.</translation>
    </message>
    <message>
        <source> MOVE: On your turn, you take the stones in one of your six bins;</source>
        <translation> COUP&#xa0;: à ton tour, tu prends les pierres d&apos;une de tes six cases</translation>
    </message>
    <message>
        <source>  and drop them one by one, starting with the next bin or store, </source>
        <translation>  et tu les poses une à une, en commençant par la case ou le grenier</translation>
    </message>
    <message>
        <source>  proceeding counter-clockwise. [option: you do not drop into </source>
        <translation>  suivant, dans le sens inverse des aiguilles d&apos;une montre. [option&#xa0;:</translation>
    </message>
    <message>
        <source>  opponent&apos;s store.]</source>
        <translation>  pas dans le grenier adverse.]</translation>
    </message>
    <message>
        <source> FREE MOVE: If the last stone lands in your store, you go again.</source>
        <translation> COUP LIBRE&#xa0;: si la dernière pierre tombe dans ton grenier, tu rejoues.</translation>
    </message>
    <message>
        <source> STEAL: If the last stone lands in an empty space on your side, you</source>
        <translation> PRISE&#xa0;: si la dernière pierre tombe dans une case vide de ton côté,</translation>
    </message>
    <message>
        <source>  take the stones that are across from it on your opponent&apos;s side, </source>
        <translation>  tu prends les pierres de la case d&apos;en face, chez l&apos;adversaire,</translation>
    </message>
    <message>
        <source>  and put them into your store. [option: you steal the piece</source>
        <translation>  et tu les mets dans ton grenier. [option&#xa0;: tu prends aussi la pierre</translation>
    </message>
    <message>
        <source>  that landed in the empty space.]</source>
        <translation>  tombée dans la case vide.]</translation>
    </message>
    <message>
        <source> END: When all the bins on one side become empty, the game ends.</source>
        <translation> FIN&#xa0;: quand toutes les cases d&apos;un côté sont vides, la partie s&apos;arrête.</translation>
    </message>
    <message>
        <source> RESULT: Whoever has more stones in his/her/its store, wins.</source>
        <translation> RÉSULTAT&#xa0;: celui qui a le plus de pierres dans son grenier gagne.</translation>
    </message>
    <message>
        <source>Program Features:</source>
        <translation>Fonctions du programme&#xa0;:</translation>
    </message>
    <message>
        <source>*Click a bin of your own row to make a move.</source>
        <translation>*Clique sur une case de ta rangée pour jouer un coup.</translation>
    </message>
    <message>
        <source>*The search engine uses an Alpha-Beta Pruned Search Algorithm. </source>
        <translation>*Le moteur de recherche utilise l&apos;algorithme alpha-bêta.</translation>
    </message>
    <message>
        <source>*The evaluation function for a position is the difference in the </source>
        <translation>*L&apos;évaluation d&apos;une position est la différence entre les</translation>
    </message>
    <message>
        <source>  stores, plus the maximum possible immediate gains, before the </source>
        <translation>  greniers, plus le plus grand gain immédiat possible, avant que</translation>
    </message>
    <message>
        <source>  opponent gets his turn.</source>
        <translation>  l&apos;adversaire ne joue.</translation>
    </message>
    <message>
        <source>*To simulate the human play, a &quot;randomness&quot; variable is introduced</source>
        <translation>*Pour imiter le jeu humain, un réglage «&#xa0;hasard&#xa0;» intervient</translation>
    </message>
    <message>
        <source>  for selection of moves. When randomness=0, a move is selected</source>
        <translation>  dans le choix des coups. Avec hasard=0, le coup est choisi</translation>
    </message>
    <message>
        <source>  among only the best moves. As randomness increases, the good moves</source>
        <translation>  parmi les meilleurs seulement. Plus le hasard augmente, plus les bons</translation>
    </message>
    <message>
        <source>  &quot;loose weight&quot;.</source>
        <translation>  coups «&#xa0;perdent du poids&#xa0;».</translation>
    </message>
    <message>
        <source>*When the &quot;auto-adjust&quot; option is on, the computer adjusts its</source>
        <translation>*Quand l&apos;option «&#xa0;Ajustement auto&#xa0;» est active, l&apos;ordinateur ajuste</translation>
    </message>
    <message>
        <source>  strength in order to minimize the difference b/w the storages.</source>
        <translation>  sa force pour réduire l&apos;écart entre les greniers.</translation>
    </message>
    <message>
        <source>*This is a single-threaded application. So, do not expect to get</source>
        <translation>*Ce programme n&apos;a qu&apos;un seul fil d&apos;exécution. N&apos;attends donc pas</translation>
    </message>
    <message>
        <source>  a response from your mouse inputs while the engine is searching.</source>
        <translation>  de réponse à la souris pendant que le moteur cherche.</translation>
    </message>
    <message>
        <source>*The source-code is available upon request.</source>
        <translation>*Le code source est disponible sur demande.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Touches&#xa0;:</translation>
    </message>
    <message>
        <source> 1 to 6: sow the bin of that number; each player counts his bins</source>
        <translation> 1 à 6&#xa0;: semer la case de ce numéro&#xa0;; chaque joueur compte ses</translation>
    </message>
    <message>
        <source>  from his own left.</source>
        <translation>  cases à partir de sa propre gauche.</translation>
    </message>
    <message>
        <source> Up, from the buttons below the board: onto your row of bins.</source>
        <translation> Haut, depuis les boutons sous le plateau&#xa0;: sur ta rangée de cases.</translation>
    </message>
    <message>
        <source> Tab: New, Options, About, Exit.</source>
        <translation> Tab&#xa0;: Nouveau, Options, À propos, Quitter.</translation>
    </message>
    <message>
        <source> Ctrl+Z: take back your last move and the computer&apos;s answers;</source>
        <translation> Ctrl+Z&#xa0;: annule ton dernier coup et les réponses de l&apos;ordinateur&#xa0;;</translation>
    </message>
    <message>
        <source>  again, further back. Ctrl+Shift+Z or Ctrl+Y: forward again.</source>
        <translation>  encore, plus loin en arrière. Ctrl+Maj+Z ou Ctrl+Y&#xa0;: rejoue.</translation>
    </message>
    <message>
        <source> H: a hint; the bin the computer would sow gets the focus.</source>
        <translation> H&#xa0;: un conseil&#xa0;; la case que l&apos;ordinateur sèmerait prend le focus.</translation>
    </message>
    <message>
        <source> Right click or the Menu key: all of these in a menu.</source>
        <translation> Clic droit ou touche Menu&#xa0;: tout cela dans un menu.</translation>
    </message>
    <message>
        <source>  Left and Right move along your row, Down leads back to the</source>
        <translation>  Gauche et Droite parcourent ta rangée, Bas ramène aux</translation>
    </message>
    <message>
        <source>  buttons; Space or Return sows the bin.</source>
        <translation>  boutons&#xa0;; Espace ou Entrée sème la case.</translation>
    </message>
    <message>
        <source> P: the position (both rows, both stores, whose move).</source>
        <translation> P&#xa0;: la position (les deux rangées, les deux greniers, qui doit jouer).</translation>
    </message>
    <message>
        <source> T: the totals over all games (wins and stones stored).</source>
        <translation> T&#xa0;: les totaux de toutes les parties (victoires et pierres engrangées).</translation>
    </message>
    <message>
        <source> F1: this list of keys.</source>
        <translation> F1&#xa0;: cette liste des touches.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Usage: tessary [--help] [--version] [--from-menu] [Qt options]</source>
        <translation>Usage&#xa0;: tessary [--help] [--version] [--from-menu] [options de Qt]</translation>
    </message>
    <message>
        <source>Try &apos;tessary --help&apos; for more information.</source>
        <translation>Essaie «&#xa0;tessary --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>Kalah, the sowing game of two rows of six bins, against a friend or the computer.</source>
        <translation>Le Kalah, jeu de semailles à deux rangées de six cases, contre un ami
ou l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>  -h, --help       show this help and exit
      --version    show the version and exit
      --from-menu  keep the settings in $XDG_CONFIG_HOME/tessary (~/.config/tessary),
                   as the desktop&apos;s menu entry starts the game</source>
        <translation>  -h, --help       afficher cette aide et quitter
      --version    afficher la version et quitter
      --from-menu  garder les réglages dans $XDG_CONFIG_HOME/tessary
                   (~/.config/tessary), comme quand l&apos;entrée du menu
                   du bureau lance le jeu</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are passed on to Qt, among them -platform NAME, -style NAME,
-qwindowgeometry WIDTHxHEIGHT+X+Y and -reverse.</source>
        <translation>Les options propres à Qt lui sont transmises, parmi elles -platform NOM,
-style NOM, -qwindowgeometry LARGEURxHAUTEUR+X+Y et -reverse.</translation>
    </message>
    <message>
        <source>The settings and running totals are kept in tessary.ini in the current folder,
or with --from-menu in the configuration folder.
See tessary(6) for the rules, the keys and the exit statuses.</source>
        <translation>Les réglages et les totaux sont gardés dans tessary.ini, dans le dossier
courant ou, avec --from-menu, dans le dossier de configuration.
Voir tessary(6) pour les règles, les touches et les codes de sortie.</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence GPL-3.0-or-later &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre&#xa0;: tu es libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The game is finished.
 Would you like to play another one?</source>
        <translation>La partie est terminée.
Tu veux en jouer une autre&#xa0;?</translation>
    </message>
    <message>
        <source>You are trying to use the wrong bin.
It&apos;s top-player&apos;s turn.</source>
        <translation>Ce n&apos;est pas la bonne case.
C&apos;est au joueur du haut de jouer.</translation>
    </message>
    <message>
        <source>You are trying to use the wrong bin.
It&apos;s bottom-player&apos;s turn.</source>
        <translation>Ce n&apos;est pas la bonne case.
C&apos;est au joueur du bas de jouer.</translation>
    </message>
    <message>
        <source>It&apos;s a draw.

Play again?</source>
        <translation>Match nul.

On rejoue&#xa0;?</translation>
    </message>
    <message>
        <source>Congratulations. You win!

Want to play another one?
I&apos;ll get you this time.</source>
        <translation>Bravo. Tu as gagné&#xa0;!

On en refait une&#xa0;?
Cette fois, je t&apos;aurai.</translation>
    </message>
    <message>
        <source>Hahaa.. you lose!

Would you like to try your luck again?   </source>
        <translation>Hahaa.. perdu&#xa0;!

Tu veux retenter ta chance&#xa0;?</translation>
    </message>
    <message>
        <source>Player &lt;bottom&gt; won!    

Play again?</source>
        <translation>Le joueur &lt;bas&gt; a gagné&#xa0;!

On rejoue&#xa0;?</translation>
    </message>
    <message>
        <source>Hahahaa.. you lost to my blind alpha-beta search!

Maybe you should go and play with 
weaker players, and not waste my time  here. ;)

Play again?</source>
        <translation>Hahahaa.. battu par ma recherche alpha-bêta aveugle&#xa0;!

Tu devrais peut-être aller jouer avec
des joueurs plus faibles au lieu de me faire perdre mon temps. ;)

On rejoue&#xa0;?</translation>
    </message>
    <message>
        <source>Congratulations. You are the great winner.!

Let&apos;s play again, and see how I crush you this time.?</source>
        <translation>Bravo. Tu es le grand vainqueur&#xa0;!

On rejoue&#xa0;? On verra comment je t&apos;écrase cette fois.</translation>
    </message>
    <message>
        <source>Player &lt;top&gt; won!    

Another game?</source>
        <translation>Le joueur &lt;haut&gt; a gagné&#xa0;!

Une autre partie&#xa0;?</translation>
    </message>
    <message>
        <source>You move again.</source>
        <translation>Tu rejoues.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>À toi de jouer.</translation>
    </message>
    <message>
        <source>The computer moves again.</source>
        <translation>L&apos;ordinateur rejoue.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>À l&apos;ordinateur de jouer.</translation>
    </message>
    <message>
        <source>Bottom player moves again.</source>
        <translation>Le joueur du bas rejoue.</translation>
    </message>
    <message>
        <source>Bottom player&apos;s move.</source>
        <translation>Au joueur du bas de jouer.</translation>
    </message>
    <message>
        <source>Top player moves again.</source>
        <translation>Le joueur du haut rejoue.</translation>
    </message>
    <message>
        <source>Top player&apos;s move.</source>
        <translation>Au joueur du haut de jouer.</translation>
    </message>
    <message>
        <source>%1, captures %2.</source>
        <translation>%1, prend %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Bottom bins %1, %2, %3, %4, %5, %6.</source>
        <translation>Cases du bas %1, %2, %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Top bins %1, %2, %3, %4, %5, %6.</source>
        <translation>Cases du haut %1, %2, %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Stores, top %1, bottom %2.</source>
        <translation>Greniers, haut %1, bas %2.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partie terminée.</translation>
    </message>
    <message>
        <source>The computer is moving.</source>
        <translation>L&apos;ordinateur est en train de jouer.</translation>
    </message>
    <message>
        <source>Bottom store</source>
        <translation>Grenier du bas</translation>
    </message>
    <message>
        <source>Top store</source>
        <translation>Grenier du haut</translation>
    </message>
    <message>
        <source>Bottom bin %1</source>
        <translation>Case du bas %1</translation>
    </message>
    <message>
        <source>Top bin %1</source>
        <translation>Case du haut %1</translation>
    </message>
    <message numerus="yes">
        <source>Bottom store, %n stone(s)</source>
        <translation>
            <numerusform>Grenier du bas, %n pierre</numerusform>
            <numerusform>Grenier du bas, %n pierres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Top store, %n stone(s)</source>
        <translation>
            <numerusform>Grenier du haut, %n pierre</numerusform>
            <numerusform>Grenier du haut, %n pierres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bottom bin %1, %n stone(s)</source>
        <translation>
            <numerusform>Case du bas %1, %n pierre</numerusform>
            <numerusform>Case du bas %1, %n pierres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Top bin %1, %n stone(s)</source>
        <translation>
            <numerusform>Case du haut %1, %n pierre</numerusform>
            <numerusform>Case du haut %1, %n pierres</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. You win, %1 to %2.</source>
        <translation>Partie terminée. Tu gagnes, %1 à %2.</translation>
    </message>
    <message>
        <source>Game over. The computer wins, %1 to %2.</source>
        <translation>Partie terminée. L&apos;ordinateur gagne, %1 à %2.</translation>
    </message>
    <message>
        <source>Game over. Bottom player wins, %1 to %2.</source>
        <translation>Partie terminée. Le joueur du bas gagne, %1 à %2.</translation>
    </message>
    <message>
        <source>Game over. Top player wins, %1 to %2.</source>
        <translation>Partie terminée. Le joueur du haut gagne, %1 à %2.</translation>
    </message>
    <message>
        <source>Game over. A draw, %1 to %2.</source>
        <translation>Partie terminée. Match nul, %1 à %2.</translation>
    </message>
    <message>
        <source>%1, ends in its bin %2, captures %3.</source>
        <translation>%1, finit dans sa case %2, prend %3.</translation>
    </message>
    <message>
        <source>%1, ends in its store.</source>
        <translation>%1, finit dans son grenier.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>Over all games, wins, top %1, bottom %2. Stones stored, top %3, bottom %4.</source>
        <translation>Sur toutes les parties, victoires, haut %1, bas %2. Pierres engrangées, haut %3, bas %4.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>your move...     &lt;---        &lt;----</source>
        <translation>à toi...     &lt;---        &lt;----</translation>
    </message>
    <message>
        <source>wait, my move ...</source>
        <translation>attends, je joue</translation>
    </message>
    <message>
        <source>your move...    ----&gt;         ---&gt;</source>
        <translation>à toi...    ----&gt;         ---&gt;</translation>
    </message>
    <message>
        <source>Please be patient. I&apos;m thinking...</source>
        <translation>Patience, je réfléchis...</translation>
    </message>
    <message>
        <source>Hope you enjoyed the game.

Would you like me to create the &quot;tessary.ini&quot; file?    
(This is required, if you&apos;d like to save your   
options and scores.)
</source>
        <translation>J&apos;espère que la partie t&apos;a plu.

Veux-tu que je crée le fichier «&#xa0;tessary.ini&#xa0;»&#xa0;?
(Il faut ce fichier pour garder
tes options et tes scores.)
</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer les réglages dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1

Close anyway? The options and scores of this run will not be kept.</source>
        <translation>%1

Quitter quand même&#xa0;? Les options et les scores de cette session seront perdus.</translation>
    </message>
    <message>
        <source>Top player to move</source>
        <translation>Au joueur du haut de jouer</translation>
    </message>
    <message>
        <source>Bottom player to move</source>
        <translation>Au joueur du bas de jouer</translation>
    </message>
    <message>
        <source>Top player to move, the computer</source>
        <translation>Au joueur du haut de jouer, l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Bottom player to move, the computer</source>
        <translation>Au joueur du bas de jouer, l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Top player&apos;s stones stored %1</source>
        <translation>Pierres engrangées par le joueur du haut %1</translation>
    </message>
    <message>
        <source>Bottom player&apos;s stones stored %1</source>
        <translation>Pierres engrangées par le joueur du bas %1</translation>
    </message>
    <message>
        <source>Bottom player&apos;s wins %1</source>
        <translation>Victoires du joueur du bas %1</translation>
    </message>
    <message>
        <source>Top player&apos;s wins %1</source>
        <translation>Victoires du joueur du haut %1</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Taken back.</source>
        <translation>Coup annulé.</translation>
    </message>
    <message>
        <source>Played again.</source>
        <translation>Coup rejoué.</translation>
    </message>
    <message>
        <source>Hint: bottom bin %1.</source>
        <translation>Conseil&#xa0;: case du bas %1.</translation>
    </message>
    <message>
        <source>Hint: top bin %1.</source>
        <translation>Conseil&#xa0;: case du haut %1.</translation>
    </message>
    <message>
        <source>Press F1 for the keys.</source>
        <translation>Appuie sur F1 pour les touches.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Tessary - Options</source>
        <translation>Tessary - Options</translation>
    </message>
    <message>
        <source>Thief takes the &quot;stealer&quot; piece.</source>
        <translation>Le voleur prend aussi la pierre «&#xa0;voleuse&#xa0;».</translation>
    </message>
    <message>
        <source>Skip opponent&apos;s storage when cycling over.</source>
        <translation>Sauter le grenier adverse en semant.</translation>
    </message>
    <message>
        <source>Switch whoGoesFirst with NewGame.</source>
        <translation>Nouvelle partie&#xa0;: l&apos;autre joueur commence.</translation>
    </message>
    <message>
        <source>Show move animation  -- delay:</source>
        <translation>Animer les coups -- délai&#xa0;:</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>Ajustement auto</translation>
    </message>
    <message>
        <source>1. Beginner</source>
        <translation>1. Débutant</translation>
    </message>
    <message>
        <source>2. Intermediate</source>
        <translation>2. Moyen</translation>
    </message>
    <message>
        <source>3. Expert</source>
        <translation>3. Expert</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Top Player</source>
        <translation>Joueur du haut</translation>
    </message>
    <message>
        <source>Bottom Player</source>
        <translation>Joueur du bas</translation>
    </message>
    <message>
        <source>Computer Strength</source>
        <translation>Force de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Time Per Move:</source>
        <translation>Temps/coup&#xa0;:</translation>
    </message>
    <message>
        <source>millisecs</source>
        <translation>millisec.</translation>
    </message>
    <message>
        <source>Randomness:</source>
        <translation>Hasard&#xa0;:</translation>
    </message>
    <message>
        <source>Level Presets:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Just to warn you... 

When both players are computers, 
the program may not respond until they finish the game.</source>
        <translation>Juste pour te prévenir...

Quand les deux joueurs sont des ordinateurs,
le programme risque de ne plus répondre avant la fin de la partie.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Saisis un nombre entier, s&apos;il te plaît.</translation>
    </message>
    <message>
        <source>Top player, %1</source>
        <translation>Joueur du haut, %1</translation>
    </message>
    <message>
        <source>Bottom player, %1</source>
        <translation>Joueur du bas, %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Symbolic link of another user in a sticky, world-writable folder</source>
        <translation>Lien symbolique d&apos;un autre utilisateur dans un dossier sticky ouvert en écriture à tous</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
