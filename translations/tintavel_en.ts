<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>tintavel</name>
    <message>
        <location filename="../calculator/messages.h" line="+15" />
        <source>Erreur !</source>
        <extracomment>The title of every error box.</extracomment>
        <translation>Error!</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Selection du zéro impossible pour le 1er anneau.</source>
        <extracomment>An error box: black, 0, was chosen for the first band, which cannot be 0.</extracomment>
        <translation>Zero cannot be chosen for the first band.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Impossible de relancer le programme.</source>
        <extracomment>An error box: RAZ could not start a fresh copy of the program; this one goes on.</extracomment>
        <translation>The program could not be restarted.</translation>
    </message>
    <message>
        <location filename="../calculator/tables.h" line="+43" />
        <source>Noir</source>
        <extracomment>A colour of the code: under its swatch in the palette, and in screen readers' names of bands and swatches ("Anneau 1 : Noir, 0").</extracomment>
        <translation>Black</translation>
    </message>
    <message>
        <location line="+2" />
        <source>noir</source>
        <extracomment>A colour of the code inside a sentence, for a band ("1er anneau noir, pas marron").</extracomment>
        <translation>black</translation>
    </message>
    <message>
        <location line="+3" />
        <source>N</source>
        <comment>mark</comment>
        <extracomment>The mark of black under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>Bk</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Marron</source>
        <extracomment>A colour of the code: under its swatch, in names of bands and swatches.</extracomment>
        <translation>Brown</translation>
    </message>
    <message>
        <location line="+2" />
        <source>marron</source>
        <extracomment>A colour of the code inside a sentence, for a band.</extracomment>
        <translation>brown</translation>
    </message>
    <message>
        <location line="+3" />
        <source>M</source>
        <comment>mark</comment>
        <extracomment>The mark of brown under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>Bn</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rouge</source>
        <extracomment>A colour of the code: under its swatch, in names of bands and swatches.</extracomment>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+2" />
        <source>rouge</source>
        <extracomment>A colour of the code inside a sentence, for a band.</extracomment>
        <translation>red</translation>
    </message>
    <message>
        <location line="+3" />
        <source>R</source>
        <comment>mark</comment>
        <extracomment>The mark of red under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Orange</source>
        <extracomment>A colour of the code: under its swatch, in names of bands and swatches.</extracomment>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+2" />
        <source>orange</source>
        <extracomment>A colour of the code inside a sentence, for a band.</extracomment>
        <translation>orange</translation>
    </message>
    <message>
        <location line="+3" />
        <source>O</source>
        <comment>mark</comment>
        <extracomment>The mark of orange under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Jaune</source>
        <extracomment>A colour of the code: under its swatch, in names of bands and swatches.</extracomment>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="+2" />
        <source>jaune</source>
        <extracomment>A colour of the code inside a sentence, for a band.</extracomment>
        <translation>yellow</translation>
    </message>
    <message>
        <location line="+3" />
        <source>J</source>
        <comment>mark</comment>
        <extracomment>The mark of yellow under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Vert</source>
        <extracomment>A colour of the code: under its swatch, in names of bands and swatches.</extracomment>
        <translation>Green</translation>
    </message>
    <message>
        <location line="+2" />
        <source>vert</source>
        <extracomment>A colour of the code inside a sentence, for a band.</extracomment>
        <translation>green</translation>
    </message>
    <message>
        <location line="+3" />
        <source>V</source>
        <comment>mark</comment>
        <extracomment>The mark of green under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>Gn</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Bleu</source>
        <extracomment>A colour of the code (dark blue): under its swatch, in names of bands and swatches.</extracomment>
        <translation>Blue</translation>
    </message>
    <message>
        <location line="+2" />
        <source>bleu</source>
        <extracomment>A colour of the code inside a sentence, for a band.</extracomment>
        <translation>blue</translation>
    </message>
    <message>
        <location line="+3" />
        <source>B</source>
        <comment>mark</comment>
        <extracomment>The mark of dark blue under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>Bu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Violet</source>
        <extracomment>A colour of the code: under its swatch, in names of bands and swatches.</extracomment>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>violet</source>
        <extracomment>A colour of the code inside a sentence, for a band.</extracomment>
        <translation>violet</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Vi</source>
        <comment>mark</comment>
        <extracomment>The mark of violet under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Gris</source>
        <extracomment>A colour of the code: under its swatch, in names of bands and swatches.</extracomment>
        <translation>Grey</translation>
    </message>
    <message>
        <location line="+2" />
        <source>gris</source>
        <extracomment>A colour of the code inside a sentence, for a band.</extracomment>
        <translation>grey</translation>
    </message>
    <message>
        <location line="+3" />
        <source>G</source>
        <comment>mark</comment>
        <extracomment>The mark of grey under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>Gy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Blanc</source>
        <extracomment>A colour of the code: under its swatch, in names of bands and swatches.</extracomment>
        <translation>White</translation>
    </message>
    <message>
        <location line="+2" />
        <source>blanc</source>
        <extracomment>A colour of the code inside a sentence, for a band.</extracomment>
        <translation>white</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Bc</source>
        <comment>mark</comment>
        <extracomment>The mark of white under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Argent</source>
        <extracomment>A band's colour (the metal): under its swatch in the tolerance reminder, in names.</extracomment>
        <translation>Silver</translation>
    </message>
    <message>
        <location line="+2" />
        <source>argent</source>
        <extracomment>The metal as a band's colour inside a sentence.</extracomment>
        <translation>silver</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A</source>
        <comment>mark</comment>
        <extracomment>The mark of silver under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Or</source>
        <extracomment>A band's colour (the metal): under its swatch in the tolerance reminder, in names.</extracomment>
        <translation>Gold</translation>
    </message>
    <message>
        <location line="+2" />
        <source>or</source>
        <extracomment>The metal as a band's colour inside a sentence.</extracomment>
        <translation>gold</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Or</source>
        <comment>mark</comment>
        <extracomment>The mark of gold under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>Gd</translation>
    </message>
    <message>
        <location line="+4" />
        <source>rose</source>
        <extracomment>The colour of a band inside a sentence.</extracomment>
        <translation>pink</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rs</source>
        <comment>mark</comment>
        <extracomment>The mark of pink under its band on a label: a letter or two, no two colours' alike.</extracomment>
        <translation>Pk</translation>
    </message>
    <message>
        <location line="+22" />
        <source>X</source>
        <extracomment>Over the multiplier band before a multiplier is chosen: the factor, still unknown.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <location line="+2" />
        <source>X %1</source>
        <extracomment>Over the multiplier band once a multiplier is chosen; %1 the factor ("10", "1000", "10k").</extracomment>
        <translation>X %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>X %1 Ohms</source>
        <extracomment>A multiplier option's caption; %1 a number of ohms (0.1, 1, 10).</extracomment>
        <translation>X %1 Ohms</translation>
    </message>
    <message>
        <location line="+3" />
        <source>X %1KOhms</source>
        <extracomment>A multiplier option's caption as the classic program wrote it, no space before KOhms; %1 a number (1).</extracomment>
        <translation>X %1 kOhms</translation>
    </message>
    <message>
        <location line="+2" />
        <source>X %1 KOhms</source>
        <extracomment>A multiplier option's caption; %1 a number of kilo-ohms (10, 100).</extracomment>
        <translation>X %1 kOhms</translation>
    </message>
    <message>
        <location line="+2" />
        <source>X %1 MOhms</source>
        <extracomment>A multiplier option's caption; %1 a number of mega-ohms (1, 10, 100).</extracomment>
        <translation>X %1 MOhms</translation>
    </message>
    <message>
        <location line="+2" />
        <source>X %1 GOhms</source>
        <extracomment>A multiplier option's caption; %1 a number of giga-ohms (1, 10, 100).</extracomment>
        <translation>X %1 GOhms</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 Ohms</source>
        <extracomment>The result in ohms; %1 the number ("470.00").</extracomment>
        <translation>%1 Ohms</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 kOhms</source>
        <extracomment>The result in kilo-ohms, as the classic program wrote it for the factor 10, small k; %1 the number ("4.70").</extracomment>
        <translation>%1 kOhms</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 KOhms</source>
        <extracomment>The result in kilo-ohms, as the classic program wrote it for the factors 100 and 1000, capital K; %1 the number ("47.00").</extracomment>
        <translation>%1 kOhms</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 MOhms</source>
        <extracomment>The result in mega-ohms; %1 the number ("4.70").</extracomment>
        <translation>%1 MOhms</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 GOhms</source>
        <extracomment>The result in giga-ohms; %1 the number.</extracomment>
        <translation>%1 GOhms</translation>
    </message>
    <message>
        <location line="+78" />
        <source>%1%</source>
        <extracomment>A tolerance as the reminder and the label over the tolerance band write it; %1 the percentage ("0.25").</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+3" />
        <source>±%1 %</source>
        <extracomment>A tolerance in a reading, with its sign: the choices of the tolerance band, the range under the result, a copied reading; %1 the percentage ("0.25").</extracomment>
        <translation>±%1%</translation>
    </message>
    <message>
        <location line="+42" />
        <source>%1 ppm</source>
        <extracomment>A temperature coefficient as the legend on the sixth band and the label over it write it; %1 the number of parts per million and kelvin ("50").</extracomment>
        <translation>%1 ppm</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 ppm/K</source>
        <extracomment>A temperature coefficient in a reading, with its unit: the choices of the sixth band, the range under the result, a copied reading; %1 the number ("50").</extracomment>
        <translation>%1 ppm/K</translation>
    </message>
    <message>
        <location line="-103" />
        <source>Ohms</source>
        <extracomment>The classic program's first multiplier option: the value in ohms as it is.</extracomment>
        <translation>Ohms</translation>
    </message>
    <message>
        <location filename="../calculator/value_parser.cpp" line="+23" />
        <source>Tapez une valeur, par exemple %1 ou %2.</source>
        <extracomment>The value field's message when nothing was typed: %1 and %2 two ways to write a value ("4k7", "4,7 kΩ" or "4.7 kΩ", as the language writes a decimal).</extracomment>
        <translation>Type a value, for example %1 or %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » : valeur illisible (exemples : %2, %3, %4).</source>
        <extracomment>The value field's message for a text that reads as no value: %1 what was typed; %2, %3 and %4 three ways to write a value ("4k7", "470R", "4,7 kΩ").</extracomment>
        <translation>“%1”: not a value (examples: %2, %3, %4).</translation>
    </message>
    <message>
        <location line="+2" />
        <source>« %1 » : valeur négative.</source>
        <extracomment>The value field's message: %1 what was typed, a negative value.</extracomment>
        <translation>“%1”: the value is negative.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>« %1 » : valeur nulle.</source>
        <extracomment>The value field's message: %1 what was typed, a value of zero.</extracomment>
        <translation>“%1”: the value is zero.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » : hors de la plage %2 à %3.</source>
        <extracomment>The value field's message for a value no resistor of this kind has: %1 what was typed, %2 and %3 the lowest and highest values with their unit ("0,1 Ω", "999 MΩ").</extracomment>
        <translation>“%1”: outside the range %2 to %3.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>« %1 » : deux unités, une seule suffit.</source>
        <extracomment>The value field's message: %1 what was typed, with two units ("4k7 kΩ").</extracomment>
        <translation>“%1”: two units; use only one.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>« %1 » : écrivez M pour méga.</source>
        <extracomment>The value field's message for a small m, which means milli: %1 what was typed ("4m7").</extracomment>
        <translation>“%1”: write M for mega.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » arrondi à %2.</source>
        <extracomment>The value field's note once a value typed with more than three significant digits is applied: %1 what was typed, %2 the value taken, with its unit ("4.70 kOhms").</extracomment>
        <translation>“%1” rounded to %2.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>« %1 » %2, arrondi à %3 ; l'autre lecture est proposée.</source>
        <extracomment>The value field's note once a number with one separator before three digits and more than three significant digits is applied ("9,934k"): %1 what was typed, %2 how its separator was read ("lu avec séparateur décimal"), %3 the value taken, with its unit ("9.93 kOhms"); the other reading is offered on a button.</extracomment>
        <translation>“%1” %2, rounded to %3; the other reading is offered.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>« %1 » lu en code EIA-96, H valant %2 (CEI %3) ; certains fabricants lui donnent %4.</source>
        <extracomment>The value field's note once an EIA-96 code with the letter H is applied: %1 what was typed, %2 the factor H stands for in the standard ("×10"), %3 the standard's number ("60062": IEC 60062), %4 the factor some makers give it ("×10⁷").</extracomment>
        <translation>“%1” read as an EIA-96 code, H standing for %2 (IEC %3); some makers give it %4.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>« %1 » : %2 n'est pas un rang EIA-96 (de %3 à %4).</source>
        <extracomment>The value field's message for an EIA-96 code with no such place in the E96 series: %1 what was typed, %2 its two digits ("97"), %3 and %4 the first and last places ("01", "96").</extracomment>
        <translation>“%1”: %2 is not an EIA-96 index (%3 to %4).</translation>
    </message>
    <message>
        <location filename="../window/layout.cpp" line="+35" />
        <source>Anneau 1</source>
        <extracomment>The button under the first band, which the next colour paints; also what screen readers call that band.</extracomment>
        <translation>Band 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Anneau 2</source>
        <extracomment>The button under the second band; also what screen readers call that band.</extracomment>
        <translation>Band 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Anneau 3</source>
        <extracomment>The button under the third band; also what screen readers call that band.</extracomment>
        <translation>Band 3</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Multiplicateur</source>
        <extracomment>The button under the fourth band, which opens the multiplier options; also what screen readers call that band and the options' panel.</extracomment>
        <translation>Multiplier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Couleurs</source>
        <extracomment>The title over the palette of the ten code colours; also what screen readers call it.</extracomment>
        <translation>Colours</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Chiffre %3 : %1</source>
        <extracomment>What screen readers call a digit button of the palette: %3 the digit ("4"), %1 its colour ("Jaune").</extracomment>
        <translation>Digit %3: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%3 : %1, %2</source>
        <extracomment>What screen readers call a multiplier option: %3 its caption ("X 1 MOhms"), %1 the colour of its band ("Jaune"), %2 its factor ("X 10k").</extracomment>
        <translation>%3: %1, %2</translation>
    </message>
    <message>
        <location line="+251" />
        <source>Aide-mémoire Tintavel à 1% à 5 ou 6 bandes</source>
        <extracomment>The window's heading, over the palette.</extracomment>
        <translation>Tintavel reading aid for 5- and 6-band 1% resistors</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Résultat</source>
        <extracomment>What screen readers call the result while none is shown.</extracomment>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Cadre du résultat</source>
        <extracomment>What screen readers call the frame around the result.</extracomment>
        <translation>Result frame</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Mode d'emploi</source>
        <extracomment>What screen readers call the instructions' box.</extracomment>
        <translation>Instructions</translation>
    </message>
    <message>
        <location line="+16" />
        <source>RAZ</source>
        <extracomment>The button that starts afresh (remise à zéro): a short word, in large letters on a small square button.</extracomment>
        <translation>New</translation>
    </message>
    <message>
        <location line="+14" />
        <source>ex. %1, %2</source>
        <extracomment>The hint in the value field while it is empty: %1 and %2 two ways to write a value ("4k7", "470R").</extracomment>
        <translation>e.g. %1, %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Valeur</source>
        <extracomment>What screen readers call the value field.</extracomment>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Lire une photo…</source>
        <extracomment>The button that opens a photo to read a resistor's bands from.</extracomment>
        <translation>Read a photo…</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Étiquettes…</source>
        <extracomment>The button that opens the window where sheets of labels are printed.</extracomment>
        <translation>Labels…</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Aide-mémoire</source>
        <extracomment>What screen readers call the window's background.</extracomment>
        <translation>Reading aid</translation>
    </message>
    <message>
        <location line="+103" />
        <source>Patte droite</source>
        <extracomment>What screen readers call the resistor's right lead.</extracomment>
        <translation>Right lead</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Patte gauche</source>
        <extracomment>What screen readers call the resistor's left lead.</extracomment>
        <translation>Left lead</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Résistance</source>
        <extracomment>What screen readers call the drawing of the resistor and its bands.</extracomment>
        <translation>Resistor</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Rappel des tolérances</source>
        <extracomment>What screen readers call the tolerance reminder, top right.</extracomment>
        <translation>Tolerance reminder</translation>
    </message>
    <message>
        <location filename="../calculator/tables.h" line="+130" />
        <source>T°</source>
        <extracomment>Over the sixth band while it has no coefficient: the temperature, of a five-band resistor.</extracomment>
        <translation>T°</translation>
    </message>
    <message>
        <location filename="../window/layout.cpp" line="+21" />
        <source>6eme bande = coefficient de température</source>
        <extracomment>Beside the resistor, right of band 6: what that band marks.</extracomment>
        <translation>6th band = temperature coefficient</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Valeur :</source>
        <extracomment>The title over the value field, where a value is typed to get its bands.</extracomment>
        <translation>Value:</translation>
    </message>
    <message>
        <location line="-521" />
        <source>Coefficient de température</source>
        <extracomment>What screen readers call band 6, the temperature coefficient band.</extracomment>
        <translation>Temperature coefficient</translation>
    </message>
    <message>
        <location line="-19" />
        <source>%1 : %2</source>
        <comment>swatch</comment>
        <extracomment>What screen readers call a colour swatch: %1 the colour ("Jaune"), %2 what it stands for there ("4", "250 ppm", "5%").</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+608" />
        <source>Rappel Tolérences</source>
        <extracomment>The title of the tolerance reminder, top right (the classic program's spelling).</extracomment>
        <translation>Tolerances</translation>
    </message>
    <message>
        <location line="-150" />
        <source>Couleur du 4e anneau</source>
        <extracomment>The title of the multiplier options.</extracomment>
        <translation>Colour of the 4th band</translation>
    </message>
    <message>
        <location filename="../window/layout.h" line="+132" />
        <source>Tintavel à 1% - par l'équipe Tintavel - https://tintavel.example/</source>
        <extracomment>The window's title.</extracomment>
        <translation>Tintavel 1% - by the Tintavel team - https://tintavel.example/</translation>
    </message>
    <message>
        <location line="+8" />
        <source>RAZ : recommencer (%1)</source>
        <extracomment>What screen readers call the button "RAZ", which starts afresh: %1 its keys ("Ctrl+N").</extracomment>
        <translation>New: start again (%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Recommencer un calcul (%1)</source>
        <extracomment>The tooltip of the button "RAZ": %1 its keys ("Ctrl+N").</extracomment>
        <translation>Start a new reading (%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lire les anneaux sur une photo ; on peut aussi déposer une photo sur la fenêtre, ou la coller (%1).</source>
        <extracomment>The tooltip of the button that opens a photo: %1 its keys ("Ctrl+O").</extracomment>
        <translation>Read the bands from a photo; a photo can also be dropped on the window or pasted (%1).</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Imprimer des étiquettes pour les tiroirs et les sachets, avec les anneaux en couleurs et les codes CMS (%1).</source>
        <extracomment>The tooltip of the button that opens the sheets of labels: %1 its keys ("Ctrl+P").</extracomment>
        <translation>Print labels for drawers and bags, with the bands in colour and the SMD codes (%1).</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1 : %2, %3</source>
        <extracomment>What screen readers call a painted band: %1 the band's name ("Anneau 1", "Tolérance"), %2 its colour ("Jaune"), %3 what the colour means there ("4", "X 100", "±1 %").</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 : %2</source>
        <comment>band</comment>
        <extracomment>What screen readers call a painted band that means nothing yet: %1 the band's name ("Anneau 1"), %2 its colour ("Jaune").</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Résultat : %1</source>
        <extracomment>What screen readers call the result once shown: %1 the value with its unit ("4.70 kOhms").</extracomment>
        <translation>Result: %1</translation>
    </message>
    <message>
        <location filename="../calculator/value_parser.cpp" line="+3" />
        <source>« %1 » : caractère « %2 » illisible.</source>
        <extracomment>The value field's message for a character no value holds: %1 what was typed, %2 the character ("#").</extracomment>
        <translation>“%1”: unreadable character “%2”.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>« %1 » : indice « %2 » illisible ; écrivez la valeur en chiffres ordinaires.</source>
        <extracomment>The value field's message for a subscript: %1 what was typed, %2 the subscript ("₂").</extracomment>
        <translation>“%1”: the subscript “%2” cannot be read; write the value in ordinary digits.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » : chiffre cerclé « %2 » illisible ; écrivez la valeur en chiffres ordinaires.</source>
        <extracomment>The value field's message for a digit in a circle or in brackets: %1 what was typed, %2 that digit ("①").</extracomment>
        <translation>“%1”: the circled digit “%2” cannot be read; write the value in ordinary digits.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>« %1 » : octet %2 illisible (ce n'est pas de l'UTF-8).</source>
        <extracomment>The value field's message for bytes that are no UTF-8 text: %1 what was typed, %2 the first such byte ("0xFF").</extracomment>
        <translation>“%1”: unreadable byte %2 (not UTF-8).</translation>
    </message>
    <message>
        <location filename="../calculator/result_text.cpp" line="+15" />
        <source>%1 : %2 à %3</source>
        <extracomment>Under the result: what the tolerance allows; %1 the tolerance ("±1 %"), %2 and %3 the lowest and highest values with their unit ("4.653 kOhms").</extracomment>
        <translation>%1: %2 to %3</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 : %2 à %3 — %4</source>
        <extracomment>Under the result, for a six-band resistor: %1 the tolerance ("±1 %"), %2 and %3 the lowest and highest values with their unit, %4 the temperature coefficient ("50 ppm/K").</extracomment>
        <translation>%1: %2 to %3 — %4</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1 Ω</source>
        <extracomment>A resistor's value on a label, in ohms with the symbol: %1 the number ("470", "0.47").</extracomment>
        <translation>%1 Ω</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 kΩ</source>
        <extracomment>A resistor's value on a label, in kilo-ohms: %1 the number ("4.7").</extracomment>
        <translation>%1 kΩ</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 MΩ</source>
        <extracomment>A resistor's value on a label, in mega-ohms: %1 the number ("1.5").</extracomment>
        <translation>%1 MΩ</translation>
    </message>
    <message>
        <location filename="../calculator/standard_values.cpp" line="+18" />
        <source>Valeur normalisée (%1)</source>
        <extracomment>The line over the result once three digits are read: they form a value of the preferred series of IEC 60063; %1 the series that hold it ("E24, E96").</extracomment>
        <translation>Standard value (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Valeur hors séries (%1) : %2 ou %3 ?</source>
        <extracomment>The same line where the digits form no such value; %1 the series the tolerance calls for ("E24, E96"), %2 and %3 the nearest values of them below and above ("470", "475").</extracomment>
        <translation>Not a standard value (%1): %2 or %3?</translation>
    </message>
    <message>
        <location filename="../calculator/tables.h" line="-208" />
        <source>Rose</source>
        <extracomment>A band's colour, in the names of the multiplier options and bands.</extracomment>
        <translation>Pink</translation>
    </message>
    <message>
        <location filename="../window/layout.cpp" line="-449" />
        <source>%1, %3</source>
        <extracomment>What screen readers call a choice of band 5 or 6: %1 the colour ("Bleu"), %3 what it marks ("±0.25 %", "50 ppm/K").</extracomment>
        <translation>%1, %3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Aucun</source>
        <extracomment>The first choice of band 6: no temperature coefficient, a five-band resistor.</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Aucun coefficient : cinq anneaux</source>
        <extracomment>What screen readers call that choice.</extracomment>
        <translation>No coefficient: five bands</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Un clic choisit cette tolérance.</source>
        <extracomment>Tooltip and screen readers' description of a swatch of the tolerance reminder.</extracomment>
        <translation>Click to choose this tolerance.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tolérance</source>
        <extracomment>What screen readers call band 5, the tolerance band.</extracomment>
        <translation>Tolerance</translation>
    </message>
    <message>
        <location line="+398" />
        <source>Espace ou un clic : choisir la couleur de la tolérance.</source>
        <extracomment>Tooltip and screen readers' description of band 5.</extracomment>
        <translation>Space or a click: choose the colour of the tolerance.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Espace ou un clic : choisir la couleur du coefficient de température.</source>
        <extracomment>Tooltip and screen readers' description of band 6.</extracomment>
        <translation>Space or a click: choose the colour of the temperature coefficient.</translation>
    </message>
    <message>
        <location line="+76" />
        <source>Choix de la tolérance</source>
        <extracomment>What screen readers call the panel of band 5's colours.</extracomment>
        <translation>Tolerance choices</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Choix du coefficient de température</source>
        <extracomment>What screen readers call the panel of band 6's colours.</extracomment>
        <translation>Temperature coefficient choices</translation>
    </message>
    <message>
        <location line="+139" />
        <source>Couleur du 5e anneau : tolérance</source>
        <extracomment>The title of band 5's colours.</extracomment>
        <translation>Colour of the 5th band: tolerance</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Couleur du 6e anneau : coefficient de température</source>
        <extracomment>The title of band 6's colours.</extracomment>
        <translation>Colour of the 6th band: temperature coefficient</translation>
    </message>
    <message>
        <location filename="../calculator/value_parser.cpp" line="-54" />
        <source>« %1 » : aucune couleur ne marque ±%2 %.</source>
        <extracomment>The value field's message: %1 what was typed, %2 the tolerance typed, a percentage no band colour marks ("3").</extracomment>
        <translation>“%1”: no colour marks ±%2%.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>« %1 » : aucune couleur ne marque %2 ppm/K.</source>
        <extracomment>The value field's message: %1 what was typed, %2 the temperature coefficient typed, in ppm/K, that no band colour marks ("30").</extracomment>
        <translation>“%1”: no colour marks %2 ppm/K.</translation>
    </message>
    <message>
        <location filename="../calculator/proposals.cpp" line="+20" />
        <source>Hors série %1 — peut-être :</source>
        <extracomment>Beside the result, over proposals for a reading off its series: %1 the series ("E96"). The proposals follow as buttons, each a value and what changes.</extracomment>
        <translation>Not in %1 — perhaps:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Hors série %1 — les plus proches :</source>
        <extracomment>Beside the result, over the standard values on either side of a typed value off its series: %1 the series ("E96"). The values follow as buttons.</extracomment>
        <translation>Not in %1 — nearest values:</translation>
    </message>
    <message>
        <location line="+15" />
        <source>%1 (%2)</source>
        <extracomment>A proposal's button: %1 the value proposed ("4.70 kOhms", or with its tolerance), %2 what changes to get it ("3e anneau orange, pas jaune", "lu à l'envers").</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1, %2</source>
        <extracomment>A proposal's button as a screen reader names it: %1 the value proposed, %2 what changes to get it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+12" />
        <source>1er anneau %1, pas %2</source>
        <extracomment>What a proposal changes: the first band in colour %1 rather than %2 (both as they stand in a sentence: "rouge", "orange").</extracomment>
        <translation>1st band %1, not %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>2e anneau %1, pas %2</source>
        <extracomment>What a proposal changes: the second band in colour %1 rather than %2.</extracomment>
        <translation>2nd band %1, not %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>3e anneau %1, pas %2</source>
        <extracomment>What a proposal changes: the third band in colour %1 rather than %2.</extracomment>
        <translation>3rd band %1, not %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>multiplicateur %1, pas %2</source>
        <extracomment>What a proposal changes: the multiplier band (the fourth) in colour %1 rather than %2.</extracomment>
        <translation>multiplier %1, not %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>lu à l'envers</source>
        <extracomment>What a proposal changes: the bands read from the other end of the resistor.</extracomment>
        <translation>read from the other end</translation>
    </message>
    <message>
        <location line="+2" />
        <source>la valeur normalisée juste en dessous</source>
        <extracomment>Said of a proposal for a typed value off its series: the standard value below it.</extracomment>
        <translation>the next standard value below</translation>
    </message>
    <message>
        <location line="+2" />
        <source>la valeur normalisée juste au-dessus</source>
        <extracomment>Said of a proposal for a typed value off its series: the standard value above it.</extracomment>
        <translation>the next standard value above</translation>
    </message>
    <message>
        <location filename="../window/layout.cpp" line="-365" />
        <source>Espace ou un clic : lire la résistance ainsi.</source>
        <extracomment>Tooltip and screen readers' description of a proposal's button.</extracomment>
        <translation>Space or a click: read the resistor this way.</translation>
    </message>
    <message>
        <location filename="../calculator/proposals.cpp" line="-40" />
        <source>Aucune résistance de ce type n'a un multiplicateur %1 (%2).</source>
        <extracomment>Beside the result, for a multiplier no resistor of this kind carries: %1 the colour of the multiplier band as it stands in a sentence ("violet"), %2 its factor ("X 10M").</extracomment>
        <translation>No resistor of this kind has a %1 multiplier (%2).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Aucune résistance de ce type n'a un multiplicateur %1 (%2) — lue à l'envers :</source>
        <extracomment>The same, when the bands read from the other end make a resistor, offered on a button after it: %1 the colour of the multiplier band in a sentence, %2 its factor ("X 10M").</extracomment>
        <translation>No resistor of this kind has a %1 multiplier (%2); from the other end it reads:</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1 %2</source>
        <extracomment>A value proposed with the tolerance it reads with: %1 the value ("4.70 kOhms"), %2 the tolerance ("±1 %").</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 %2 %3</source>
        <extracomment>A value proposed with its tolerance and temperature coefficient: %1 the value ("4.70 kOhms"), %2 the tolerance ("±1 %"), %3 the coefficient ("50 ppm/K").</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+14" />
        <source>5e anneau %1, pas %2</source>
        <extracomment>What a proposal changes: the tolerance band (the fifth) in colour %1 rather than %2.</extracomment>
        <translation>5th band %1, not %2</translation>
    </message>
    <message>
        <location filename="../calculator/standard_values.cpp" line="+6" />
        <source>%1, mais aussi à l'envers : on lit depuis le bout opposé à l'anneau isolé (la tolérance).</source>
        <extracomment>The line over the result where the resistor read from its other end is as likely a standard value (offered beside it as a link): how to tell the ends apart. %1 the line's words that the value is standard ("Valeur normalisée (E24, E96)").</extracomment>
        <translation>%1, and so is the other end: start from the end opposite the separate tolerance band.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1, mais aussi à l'envers : on lit depuis le bout opposé à l'anneau isolé (la tolérance) et au plus large (le coefficient).</source>
        <extracomment>The same for a six-band resistor, whose coefficient band is often the widest. %1 the line's words that the value is standard ("Valeur normalisée (E24, E96)").</extracomment>
        <translation>%1, and so is the other end: start from the end opposite the separate tolerance band and the wide coefficient band.</translation>
    </message>
    <message>
        <location filename="../calculator/value_parser.cpp" line="+34" />
        <source>« %1 » : exposant « %2 » illisible ; écrivez la valeur avec k ou M.</source>
        <extracomment>The value field's message for a superscript: %1 what was typed, %2 the superscript ("³").</extracomment>
        <translation>“%1”: the superscript “%2” cannot be read; write the value with k or M.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>« %1 » : la virgule sépare les milliers (%2), le point les décimales (%3).</source>
        <extracomment>The value field's message where the region's comma parts thousands, for a comma that parts no real group ("0,470", "4,7"): %1 what was typed, %2 a number so written ("4,700"), %3 a decimal ("4.7").</extracomment>
        <translation>“%1”: a comma separates thousands (%2); decimals take a point (%3).</translation>
    </message>
    <message>
        <location filename="../window/layout.cpp" line="-131" />
        <source>Puis une couleur (0 à 9) ; pour corriger l'anneau, de même.</source>
        <extracomment>Tooltip and screen readers' description of the buttons "Anneau 1" to "Anneau 3".</extracomment>
        <translation>Then a colour (0 to 9); do the same to correct the band.</translation>
    </message>
    <message>
        <location line="+78" />
        <source>Cliquez sur le bouton "Anneau1" puis sur le bouton
correspondant à la couleur "0", "1", "2"...
Faites la même chose avec "Anneau2" et "Anneau3"
Enfin, cliquez sur le bouton "Multiplicateur" et 
choisissez
le facteur de multiplication.

Un anneau se corrige de la même façon.
Les anneaux 5 et 6 : cliquez sur l'anneau
pour choisir sa couleur.</source>
        <extracomment>The instructions in the box at the bottom left, line by line as the window shows them, centred. The first six lines show without scrolling (the box holds six): break them where your language reads best, each line within the box's width; the rest, after a blank line, is read by scrolling.</extracomment>
        <translation>Click the “Band 1” button,
then the button of its colour:
“0”, “1”, “2”...
Do the same with “Band 2” and “Band 3”.
Finally, click the “Multiplier” button
and choose the multiplication factor.

A band is corrected the same way.
Bands 5 and 6: click the band
to choose its colour.</translation>
    </message>
    <message>
        <location line="+72" />
        <source>Au clavier : Tab va d'un bouton à l'autre, Espace appuie sur un anneau, puis les touches 0 à 9 donnent sa couleur à l'anneau choisi ; un anneau déjà choisi se corrige de même. Les anneaux 5 et 6 ouvrent leurs couleurs par un clic ou avec Espace, Échap les referme. Ctrl+C copie la lecture. Ctrl+N recommence.</source>
        <extracomment>What screen readers add about the instructions' box: the keys.</extracomment>
        <translation>From the keyboard: Tab moves from one button to the next, Space selects a band, then the keys 0 to 9 give the selected band its colour; a band already set is corrected the same way. Bands 5 and 6 open their colours with a click or with Space; Escape closes them. Ctrl+C copies the reading. Ctrl+N starts again.</translation>
    </message>
    <message>
        <location line="+217" />
        <source>Ouvre les couleurs du 4e anneau, le multiplicateur.</source>
        <extracomment>Tooltip and screen readers' description of the button "Multiplicateur".</extracomment>
        <translation>Opens the colours of the 4th band, the multiplier.</translation>
    </message>
    <message>
        <location filename="../calculator/calculator.cpp" line="+18" />
        <source>%1 %2 (%3) — %4</source>
        <extracomment>A reading as Ctrl+C copies it, to be pasted elsewhere: %1 the value with its unit ("4.70 kOhms"), %2 the tolerance ("±1 %"), %3 the colours of the bands, in order ("Jaune, Violet, Noir, Marron, Marron"), %4 the codes of a surface-mount part of the same value.</extracomment>
        <translation>%1 %2 (%3) — %4</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 %2 %3 (%4) — %5</source>
        <extracomment>A six-band reading as Ctrl+C copies it: %1 the value with its unit, %2 the tolerance, %3 the temperature coefficient ("50 ppm/K"), %4 the colours of the bands, in order, %5 the codes of a surface-mount part of the same value.</extracomment>
        <translation>%1 %2 %3 (%4) — %5</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lu sur la photo.</source>
        <extracomment>Under the value field once a reading of a photo is taken.</extracomment>
        <translation>Read from the photo.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Lu sur la photo ; ses autres lectures sont proposées.</source>
        <extracomment>Under the value field once a reading of a photo is taken, its other readings offered as buttons beside the result.</extracomment>
        <translation>Read from the photo; its other readings are offered.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lu sur la photo, lecture incertaine.</source>
        <extracomment>The same where the reader was unsure of the reading taken.</extracomment>
        <translation>Read from the photo, an unsure reading.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Lu sur la photo, lecture incertaine ; ses autres lectures sont proposées.</source>
        <extracomment>The same, its other readings offered as buttons beside the result.</extracomment>
        <translation>Read from the photo, an unsure reading; its other readings are offered.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Lu sur la photo, lecture incertaine : vérifiez l'anneau %1.</source>
        <extracomment>The same where the reader names the band to check: %1 its number ("3").</extracomment>
        <translation>Read from the photo, an unsure reading: check band %1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lu sur la photo, lecture incertaine : vérifiez l'anneau %1 ; ses autres lectures sont proposées.</source>
        <extracomment>The same, its other readings offered as buttons beside the result: %1 the band's number.</extracomment>
        <translation>Read from the photo, an unsure reading: check band %1; its other readings are offered.</translation>
    </message>
    <message>
        <location filename="../calculator/proposals.cpp" line="-26" />
        <source>%1 — lu autrement :</source>
        <extracomment>Beside the result of a typed text that reads more than one way, over buttons for its other readings: %1 what is said of the value taken ("E24, E96").</extracomment>
        <translation>%1 — other readings:</translation>
    </message>
    <message>
        <location filename="../calculator/resistance.h" line="+46" />
        <source>lu comme valeur</source>
        <extracomment>Said of a proposal for a typed text that reads more than one way: the text read as a value ("1002" as 1002 ohms).</extracomment>
        <translation>read as a value</translation>
    </message>
    <message>
        <location line="+3" />
        <source>lu en code CMS à 3 chiffres</source>
        <extracomment>Said of a proposal for a typed text: the text read as a surface-mount resistor's three-digit code ("472": 47 x 10^2 ohms).</extracomment>
        <translation>read as a 3-digit SMD code</translation>
    </message>
    <message>
        <location line="+3" />
        <source>lu en code CMS à 4 chiffres</source>
        <extracomment>Said of a proposal for a typed text: the text read as a surface-mount resistor's four-digit code ("1002": 100 x 10^2 ohms).</extracomment>
        <translation>read as a 4-digit SMD code</translation>
    </message>
    <message>
        <location line="+2" />
        <source>lu en code EIA-96</source>
        <extracomment>Said of a proposal for a typed text: the text read as an EIA-96 code ("01C").</extracomment>
        <translation>read as an EIA-96 code</translation>
    </message>
    <message>
        <location line="+3" />
        <source>lu avec séparateur décimal</source>
        <extracomment>Said of a typed number with one separator before three digits ("4.700"), and of the proposal so read: its separator taken as the decimal sign (4.7).</extracomment>
        <translation>read with a decimal separator</translation>
    </message>
    <message>
        <location line="+3" />
        <source>lu avec séparateur de milliers</source>
        <extracomment>Said of a typed number with one separator before three digits ("4.700"), and of the proposal so read: its separator taken as the separator of thousands (4700).</extracomment>
        <translation>read with a thousands separator</translation>
    </message>
    <message>
        <location line="+3" />
        <source>autre lecture de la photo</source>
        <extracomment>Said of a proposal after a photo's reading is taken: another way the bands on the photo read.</extracomment>
        <translation>another reading of the photo</translation>
    </message>
    <message>
        <location filename="../calculator/value_parser.cpp" line="-36" />
        <source>« %1 » %2.</source>
        <extracomment>The value field's note once a code typed is applied: %1 what was typed, %2 how it was read ("lu en code EIA-96").</extracomment>
        <translation>“%1” %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » %2 ; l'autre lecture est proposée.</source>
        <extracomment>The value field's note once a text that reads more than one way is applied: %1 what was typed, %2 how it was read ("lu comme valeur"); the other reading is offered on a button.</extracomment>
        <translation>“%1” %2; the other reading is offered.</translation>
    </message>
    <message>
        <location filename="../calculator/smd_codes.cpp" line="+20" />
        <source>CMS : %1 ou %2 ; EIA-96 : %3</source>
        <extracomment>Under the result: the codes a surface-mount resistor of this value bears. %1 its four-digit code ("4701"), %2 its three-digit code ("472"), %3 its EIA-96 code ("01C").</extracomment>
        <translation>SMD: %1 or %2; EIA-96: %3</translation>
    </message>
    <message>
        <location line="+5" />
        <source>CMS : %1 ou %2 ; pas de code EIA-96 (hors E96)</source>
        <extracomment>Under the result: the codes a surface-mount resistor of this value bears, where the value has no EIA-96 code since it is not of the E96 series. %1 its four-digit code ("4701"), %2 its three-digit code ("472").</extracomment>
        <translation>SMD: %1 or %2; no EIA-96 code (not in E96)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>CMS : %1 ou %2 ; pas de code EIA-96 (hors de sa plage)</source>
        <extracomment>Under the result: the codes a surface-mount resistor of this value bears, where the value is of E96 but beyond the decades EIA-96's letters mark. %1 its four-digit code ("1006"), %2 its three-digit code ("107").</extracomment>
        <translation>SMD: %1 or %2; no EIA-96 code (out of its range)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>CMS : %1 ; EIA-96 : %2</source>
        <extracomment>Under the result: the codes a surface-mount resistor of this value bears, where its three significant digits leave no three-digit code. %1 its four-digit code ("4751"), %2 its EIA-96 code ("66B").</extracomment>
        <translation>SMD: %1; EIA-96: %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>CMS : %1 ; pas de code EIA-96 (hors E96)</source>
        <extracomment>Under the result: the four-digit code alone (%1, "4731"): no three-digit code, and no EIA-96 code since the value is not of the E96 series.</extracomment>
        <translation>SMD: %1; no EIA-96 code (not in E96)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>CMS : %1 ; pas de code EIA-96 (hors de sa plage)</source>
        <extracomment>Under the result: the four-digit code alone (%1, "1216"): no three-digit code, and the value of E96 beyond the decades EIA-96's letters mark.</extracomment>
        <translation>SMD: %1; no EIA-96 code (out of its range)</translation>
    </message>
    <message>
        <location filename="../window/accessible_names.cpp" line="+22" />
        <source>ohms</source>
        <extracomment>How screen readers are to say the sign Ω after a number ("4,7 Ω"): the unit's name, as said after a number.</extracomment>
        <translation>ohms</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kilohms</source>
        <extracomment>How screen readers are to say kΩ after a number ("4,7 kΩ").</extracomment>
        <translation>kilohms</translation>
    </message>
    <message>
        <location line="+2" />
        <source>mégohms</source>
        <extracomment>How screen readers are to say MΩ after a number ("4,7 MΩ").</extracomment>
        <translation>megohms</translation>
    </message>
    <message>
        <location line="+2" />
        <source>gigohms</source>
        <extracomment>How screen readers are to say GΩ after a number ("1 GΩ").</extracomment>
        <translation>gigohms</translation>
    </message>
    <message>
        <location filename="../photo/photo_text.cpp" line="+18" />
        <source>%1 %2 — %3 anneaux : %4 — %5 %</source>
        <extracomment>A reading of a photo: %1 the value with its unit ("4.70 kOhms"), %2 its tolerance ("±5 %"), or its tolerance and coefficient, %3 the number of bands ("4"), %4 their colours from the first band on, as they stand in a sentence ("jaune, violet, rouge, or"), %5 how much of what the photo shows it explains, in percent ("62").</extracomment>
        <translation>%1 %2 — %3 bands: %4 — %5%</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 %2 — %3 anneaux, lus depuis la seconde extrémité : %4 — %5 %</source>
        <extracomment>The same for a reading that starts from the second end the user marked: %1 the value, %2 its tolerance, %3 the number of bands, %4 their colours, %5 the percentage.</extracomment>
        <translation>%1 %2 — %3 bands, read from the second end: %4 — %5%</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 %2</source>
        <comment>photo</comment>
        <extracomment>A tolerance and a temperature coefficient in a photo's reading: %1 the tolerance ("±1 %"), %2 the coefficient ("50 ppm/K").</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Anneau %1 : %2, ou %3</source>
        <extracomment>A band of a photo's best reading whose colour the reader is unsure of: %1 the band's number ("2"), %2 the colour it read, %3 the colours it may be instead ("rouge ou orange"), colours as they stand in a sentence.</extracomment>
        <translation>Band %1: %2, or perhaps %3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Aucun anneau ne se détache le long du corps marqué.</source>
        <extracomment>Why a photo gives no reading: no band stands out along the body marked.</extracomment>
        <translation>No band stands out along the body marked.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Le corps ne fait que %1 pixels : approchez-vous pour que ses anneaux se voient.</source>
        <extracomment>Why a photo gives no reading: %1 the length of the body marked, in pixels ("24"); the bands of a body so small do not show.</extracomment>
        <translation>The body is only %1 pixels long: move closer so that its bands show.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Aucun corps de résistance ne tient entre ces extrémités sur la photo.</source>
        <extracomment>Why a photo gives no reading: the ends marked lie off the photo, or so far apart that no resistor's body between them could be in it.</extracomment>
        <translation>No resistor body fits between these ends on the photo.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Photo en niveaux de gris : les couleurs des anneaux ne s'y lisent pas.</source>
        <extracomment>Why a photo gives no reading: it has no colour.</extracomment>
        <translation>The photo is in greyscale: the bands' colours cannot be read from it.</translation>
    </message>
    <message>
        <location filename="../window/photo/photo_command.cpp" line="+35" />
        <source>Usage : %1 --read-photo PHOTO [--ends X1,Y1,X2,Y2 | --at X,Y] [--band I=COULEUR]... [--json]</source>
        <extracomment>The command's usage, printed where its arguments are wrong: %1 the program's name. PHOTO stands for the photo's file, X1,Y1,X2,Y2 for the body's ends, X,Y for a place on it, I for a band's number and COULEUR for its colour.</extracomment>
        <translation>Usage: %1 --read-photo PHOTO [--ends X1,Y1,X2,Y2 | --at X,Y] [--band I=COLOUR]... [--json]</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Pas d'anneau %1 : la première lecture n'en a que %2.</source>
        <extracomment>The command's message where --band names a band the first reading does not have: %1 the band asked for ("6"), %2 how many bands the first reading has ("4").</extracomment>
        <translation>No band %1: the first reading has only %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Les extrémités sortent de la photo (%1 × %2 pixels).</source>
        <extracomment>The command's message where the ends given lie outside the photo: %1 and %2 its width and height in pixels.</extracomment>
        <translation>The ends lie outside the photo (%1 × %2 pixels).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Le point sort de la photo (%1 × %2 pixels).</source>
        <extracomment>The command's message where the place given on the body (--at) lies outside the photo: %1 and %2 its width and height in pixels.</extracomment>
        <translation>The point lies outside the photo (%1 × %2 pixels).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Aucun corps de résistance trouvé en ce point : marquez ses deux bouts (--ends).</source>
        <extracomment>The command's message where no resistor's body is found through the place given (--at).</extracomment>
        <translation>No resistor body found at that point: mark its two ends (--ends).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Aucune résistance trouvée sur la photo : marquez les deux bouts de son corps (--ends) ou un point sur lui (--at).</source>
        <extracomment>The command's message where no resistor is found on the photo, neither ends nor a place on the body being given.</extracomment>
        <translation>No resistor found on the photo: mark the two ends of its body (--ends) or a point on it (--at).</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Les extrémités sont trop proches : %1 pixels au moins.</source>
        <extracomment>The command's message where the ends given are too close: %1 the least distance, in pixels.</extracomment>
        <translation>The ends are too close together: %1 pixels at least.</translation>
    </message>
    <message>
        <location line="+59" />
        <source>PHOTO</source>
        <extracomment>What the photo command's help calls the photo it reads.</extracomment>
        <translation>PHOTO</translation>
    </message>
    <message>
        <location line="+2" />
        <source>X1,Y1,X2,Y2</source>
        <comment>command line</comment>
        <extracomment>What the photo command's help calls the body's two ends: two points' places in pixels.</extracomment>
        <translation>X1,Y1,X2,Y2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>I=COULEUR</source>
        <comment>command line</comment>
        <extracomment>What the photo command's help calls a band fixed: I its number, COULEUR its colour.</extracomment>
        <translation>I=COLOUR</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lit la résistance d'une photo, sans fenêtre, et écrit ses lectures, la plus probable d'abord ; sans --ends ni --at, la résistance que montre la photo est cherchée.</source>
        <extracomment>The photo command's help for --read-photo.</extracomment>
        <translation>Reads the resistor on a photo, with no window, and prints its readings, the likeliest first; without --ends or --at, the resistor the photo shows is looked for.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Les deux bouts du corps de la résistance, en pixels de la photo.</source>
        <extracomment>The photo command's help for --ends: X1,Y1,X2,Y2 stand for two points' places.</extracomment>
        <translation>The two ends of the resistor's body, in the photo's pixels.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Un point du corps de la résistance, en pixels de la photo : ses bouts sont trouvés.</source>
        <extracomment>The photo command's help for --at: X,Y stand for a point's place.</extracomment>
        <translation>A point on the resistor's body, in the photo's pixels: its ends are found.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Lit à nouveau, les anneaux de la première lecture gardés, le I-ième depuis le premier bout de cette couleur (black, brown, red…) ; une fois par anneau.</source>
        <extracomment>The photo command's help for --band: I stands for a band's number, COULEUR for a colour's English name as the JSON writes it.</extracomment>
        <translation>Reads again, the first reading's bands kept, the Ith from the first end of this colour (black, brown, red…); once a band.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Écrit un document JSON plutôt que des lignes.</source>
        <extracomment>The photo command's help for --json.</extracomment>
        <translation>Prints one JSON document instead of lines.</translation>
    </message>
    <message>
        <location filename="../window/photo/photo_file.cpp" line="+24" />
        <source>« %1 » : fichier introuvable.</source>
        <extracomment>A photo cannot be read: %1 the file's name.</extracomment>
        <translation>“%1”: file not found.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>« %1 » : impossible d'ouvrir le fichier.</source>
        <extracomment>A photo cannot be read: %1 the file's name; the system refuses to open it.</extracomment>
        <translation>“%1”: the file cannot be opened.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>« %1 » n'est pas une photo %2.</source>
        <extracomment>A photo cannot be read: %1 the file's name, %2 the formats of photos the program reads, joined as the language joins alternatives ("JPEG, PNG ou GIF"); a drawing (SVG), a document or any other file is refused so.</extracomment>
        <translation>“%1” is not a %2 photo.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>L'image n'est pas une photo %1.</source>
        <extracomment>The same for an image pasted or dropped on the window: %1 the formats read ("JPEG, PNG ou GIF").</extracomment>
        <translation>The image is not a %1 photo.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » : variante de %2 que le programme ne lit pas.</source>
        <extracomment>A photo cannot be read: %1 the file's name, %2 its format ("JPEG"), in a variant the program does not read (a JPEG coded arithmetically, in 12 bits, or lossless).</extracomment>
        <translation>“%1”: a variant of %2 the program does not read.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>L'image est une variante de %1 que le programme ne lit pas.</source>
        <extracomment>The same for an image pasted or dropped on the window: %1 its format ("JPEG").</extracomment>
        <translation>The image is a variant of %1 the program does not read.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>L'image est tronquée.</source>
        <extracomment>The same for an image pasted or dropped on the window.</extracomment>
        <translation>The image is cut short.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>« %1 » : image abîmée.</source>
        <extracomment>A photo cannot be read: %1 the file's name; its decoder found its data damaged.</extracomment>
        <translation>“%1”: the image is damaged.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>L'image est abîmée.</source>
        <extracomment>The same for an image pasted or dropped on the window.</extracomment>
        <translation>The image is damaged.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>« %1 » : image trop grande (%2 mégapixels et %3 Mo à décoder au plus).</source>
        <extracomment>A photo cannot be read: %1 the file's name, %2 the most megapixels a photo may have, %3 the most memory its decoding may take, in megabytes.</extracomment>
        <translation>“%1”: the image is too large (%2 megapixels and %3 MB to decode at most).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>L'image est trop grande (%1 mégapixels et %2 Mo à décoder au plus).</source>
        <extracomment>The same for an image pasted or dropped on the window: %1 the most megapixels, %2 the most megabytes.</extracomment>
        <translation>The image is too large (%1 megapixels and %2 MB to decode at most).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » : image trop lourde à décoder.</source>
        <extracomment>A photo cannot be read: %1 the file's name; decoding it would take far longer than its size warrants (a file made to hold a decoder up).</extracomment>
        <translation>“%1”: the image is too costly to decode.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>L'image est trop lourde à décoder.</source>
        <extracomment>The same for an image pasted or dropped on the window.</extracomment>
        <translation>The image is too costly to decode.</translation>
    </message>
    <message>
        <location line="-19" />
        <source>« %1 » : image tronquée.</source>
        <extracomment>A photo cannot be read: %1 the file's name; the image ends before its end (a download cut short).</extracomment>
        <translation>“%1”: the image is cut short.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Photos (%1)</source>
        <extracomment>The file chooser's filter for photos: %1 the patterns of the image files that can be read ("*.jpg *.png").</extracomment>
        <translation>Photos (%1)</translation>
    </message>
    <message>
        <location filename="../window/photo/photo_view.cpp" line="+48" />
        <source>Photo</source>
        <extracomment>What screen readers call the photo in which the user shows a resistor's body.</extracomment>
        <translation>Photo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Un clic sur le corps de la résistance trouve ses deux bouts ; deux clics, ou un glisser, les marquent ; chaque bout se déplace à la souris. Au clavier : Espace pose les deux bouts au milieu de la vue, Tab choisit un bout, les flèches le déplacent (Maj : de dix pixels).</source>
        <extracomment>What screen readers and the tooltip say of the photo: how to show the body from the mouse and the keyboard.</extracomment>
        <translation>One click on the resistor's body finds its two ends; two clicks, or a drag, mark them; either end moves with the mouse. From the keyboard: Space puts both ends in the middle of the view, Tab selects an end, the arrow keys move it (with Shift, by ten pixels).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Bouts : %1, %2 et %3, %4</source>
        <extracomment>What screen readers are told of the body's ends: %1 and %2 the first end's place in the photo's pixels, %3 and %4 the second's.</extracomment>
        <translation>Ends: %1, %2 and %3, %4</translation>
    </message>
    <message>
        <location filename="../window/photo/photo_window.cpp" line="+36" />
        <source>Lire une photo — Tintavel</source>
        <extracomment>The title of the window where a photo is read.</extracomment>
        <translation>Read a photo — Tintavel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 — Lire une photo — Tintavel</source>
        <extracomment>The same once a photo's file is open: %1 the file's name.</extracomment>
        <translation>%1 — Read a photo — Tintavel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ouvrir une photo…</source>
        <extracomment>A button of the photo window: opens another photo.</extracomment>
        <translation>Open a photo…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agrandir</source>
        <extracomment>A button of the photo window: shows the photo larger.</extracomment>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Réduire</source>
        <extracomment>A button of the photo window: shows the photo smaller.</extracomment>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Photo entière</source>
        <extracomment>A button of the photo window: shows the whole photo.</extracomment>
        <translation>Whole photo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lectures, la plus probable d'abord :</source>
        <extracomment>Over the list of a photo's readings.</extracomment>
        <translation>Readings, most likely first:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lectures de la photo</source>
        <extracomment>What screen readers call the list of a photo's readings.</extracomment>
        <translation>Readings of the photo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Prendre cette lecture</source>
        <extracomment>A button of the photo window: puts the reading chosen in the list on the main window's resistor.</extracomment>
        <translation>Use this reading</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fermer</source>
        <extracomment>A button of the photo window: closes it.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cliquez sur le corps de la résistance, ou marquez ses deux bouts : deux clics, ou un glisser (au clavier : Espace, puis Tab et les flèches).</source>
        <extracomment>The photo window's line while no body is shown.</extracomment>
        <translation>Click the resistor's body, or mark its two ends: two clicks, or a drag (from the keyboard: Space, then Tab and the arrow keys).</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Aucun corps de résistance trouvé là : cliquez sur le corps, ou marquez son autre bout.</source>
        <extracomment>The photo window's line, and what screen readers are told, where no body is found through the place clicked.</extracomment>
        <translation>No resistor body found there: click the body, or mark its other end.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Résistance trouvée sur la photo ; ses bouts se déplacent, un clic en montre une autre. Meilleure lecture : %1</source>
        <extracomment>What screen readers are told once a photo opens and a resistor is found on it, read at once: %1 its best reading.</extracomment>
        <translation>Resistor found on the photo; its ends can be moved, a click shows another one. Best reading: %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Anneau %1 fixé : %2</source>
        <extracomment>What screen readers are told once a band is mended, before the new best reading: %1 the band's number, %2 the colour chosen as it stands in a sentence.</extracomment>
        <translation>Band %1 set: %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Nombre d'anneaux fixé : %1</source>
        <extracomment>The same once the band count is fixed: %1 the number of bands.</extracomment>
        <translation>Band count set: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Nombre d'anneaux au choix de la lecture</source>
        <extracomment>The same once the band count is left to the reader again.</extracomment>
        <translation>Band count left to the reading</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Recherche du corps de la résistance…</source>
        <extracomment>The same while the body through the place clicked is sought and read.</extracomment>
        <translation>Looking for the resistor's body…</translation>
    </message>
    <message>
        <location line="-17" />
        <source>Entrée ou un double-clic prend une lecture ; sur la photo, Entrée prend la première.</source>
        <extracomment>The photo window's line once readings are listed: how to take one.</extracomment>
        <translation>Enter or a double-click uses a reading; on the photo, Enter uses the first.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Meilleure lecture : %1</source>
        <extracomment>What screen readers are told once a photo is read: %1 the best reading.</extracomment>
        <translation>Best reading: %1</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Bout %1 : %2, %3 ; les flèches le déplacent</source>
        <extracomment>What screen readers are told as Tab selects one of the body's ends on the photo: %1 its number (1 or 2), %2 and %3 its place in the photo's pixels.</extracomment>
        <translation>End %1: %2, %3; the arrow keys move it</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Ouverture de la photo…</source>
        <extracomment>The photo window's line, and what screen readers are told, while a photo takes long to open.</extracomment>
        <translation>Opening the photo…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lecture de la photo…</source>
        <extracomment>The same while the part of the photo between the ends takes long to read.</extracomment>
        <translation>Reading the photo…</translation>
    </message>
    <message>
        <location filename="../calculator/label_content.cpp" line="+14" />
        <source>CMS : %1</source>
        <extracomment>On a label, the codes of surface-mount parts of its value: %1 the codes, apart by commas ("4701, 472"). CMS: composant monté en surface (SMD in English).</extracomment>
        <translation>SMD: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>EIA-96 : %1</source>
        <extracomment>On a label, the EIA-96 code of its value: %1 the code ("66B").</extracomment>
        <translation>EIA-96: %1</translation>
    </message>
    <message>
        <location filename="../calculator/label_sheet.cpp" line="+13" />
        <source>Planche impossible : il lui faut de une à cent colonnes et rangées d'étiquettes, de tailles positives.</source>
        <extracomment>Why a sheet of labels cannot be printed: it has no label, or a size that is none.</extracomment>
        <translation>Impossible sheet: it needs one to a hundred columns and rows of labels, of sizes above zero.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Les étiquettes se chevauchent : leur pas (%1 × %2 mm) est plus petit qu'elles (%3 × %4 mm).</source>
        <extracomment>Why a sheet of labels cannot be printed: %1 and %2 the pitch across and down, %3 and %4 the labels' width and height, all in millimetres.</extracomment>
        <translation>The labels overlap: their pitch (%1 × %2 mm) is smaller than they are (%3 × %4 mm).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Les étiquettes sortent de la page (%1 × %2 mm).</source>
        <extracomment>Why a sheet of labels cannot be printed: with the printer's offset and scale, labels lie beyond the page; %1 and %2 its width and height in millimetres.</extracomment>
        <translation>The labels go beyond the page (%1 × %2 mm).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>La première étiquette demandée (%1) n'est pas sur la planche, qui en a %2.</source>
        <extracomment>Why a sheet of labels cannot be printed: %1 the first label asked for, %2 how many the sheet has.</extracomment>
        <translation>The first label asked for (%1) is not on the sheet, which has %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>L'échelle %1 n'est pas entre %2 et %3.</source>
        <extracomment>Why a sheet of labels cannot be printed: %1 the printer's scale asked for, %2 and %3 the least and greatest there may be (0.8 and 1.2).</extracomment>
        <translation>The scale %1 is not between %2 and %3.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Pour plier, il faut au moins deux rangées d'étiquettes.</source>
        <extracomment>Why labels cannot be printed folded: each needs its copy in the row above it.</extracomment>
        <translation>Folding needs at least two rows of labels.</translation>
    </message>
    <message>
        <location filename="../calculator/label_sheet.h" line="+43" />
        <source>A4</source>
        <extracomment>The name of the A4 paper size.</extracomment>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lettre US</source>
        <extracomment>The name of the US Letter paper size (8.5 x 11 in).</extracomment>
        <translation>US Letter</translation>
    </message>
    <message>
        <location filename="../calculator/value_list.cpp" line="+15" />
        <source>« %1 » : aucune série de ce nom (%2).</source>
        <extracomment>Why a range of a list of values for labels is none: %1 what was typed ("E7:10-1M"), %2 the series there are ("E12, E24, E48, E96, E192").</extracomment>
        <translation>“%1”: no series of that name (%2).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » : plage illisible (exemple : %2).</source>
        <extracomment>Why a range of a list of values for labels is none: %1 what was typed, %2 a range as it is written ("E12:10-1M": the values of E12 from 10 ohms to 1 megaohm).</extracomment>
        <translation>“%1”: unreadable range (example: %2).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » : aucune valeur de la série entre ces bornes.</source>
        <extracomment>Why a range of a list of values for labels gives none: %1 what was typed ("E12:4k8-4k9"), no value of the series lying between its bounds.</extracomment>
        <translation>“%1”: no value of the series between these bounds.</translation>
    </message>
    <message>
        <location filename="../window/label_command.cpp" line="+20" />
        <source>Aucune valeur à imprimer.</source>
        <extracomment>The labels command's message where the values it is given hold none (blanks only).</extracomment>
        <translation>No value to print.</translation>
    </message>
    <message>
        <location filename="../window/label_options.cpp" line="+23" />
        <source>Usage : %1 --labels VALEURS [--sheet %2|PLANCHE] [--offset X,Y] [--scale FACTEUR] [--first N] [--fold] --pdf FICHIER</source>
        <extracomment>The labels command's usage, printed where its arguments are wrong: %1 the program's name, %2 the sheets it knows by name ("L7157|5260"). VALEURS, PLANCHE, FACTEUR and FICHIER stand for what the user gives.</extracomment>
        <translation>Usage: %1 --labels VALUES [--sheet %2|SHEET] [--offset X,Y] [--scale FACTOR] [--first N] [--fold] --pdf FILE</translation>
    </message>
    <message>
        <location line="+5" />
        <source>« %1 » : planche illisible (exemples : %2, « %3 »).</source>
        <extracomment>The labels command's message for a sheet it cannot read: %1 what was given, %2 and %3 two sheets as it reads them ("L7157", and one's own in millimetres).</extracomment>
        <translation>“%1”: unreadable sheet (examples: %2, “%3”).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » : décalage illisible, en millimètres vers la droite et le bas (exemple : %2).</source>
        <extracomment>The labels command's message for an offset it cannot read: %1 what was given, %2 an offset as it reads it ("1.5,-0.5": millimetres right and down).</extracomment>
        <translation>“%1”: unreadable offset, in millimetres right and down (example: %2).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>« %1 » : échelle illisible (exemple : %2).</source>
        <extracomment>The labels command's message for a scale it cannot read: %1 what was given, %2 a scale as it reads it ("0.98").</extracomment>
        <translation>“%1”: unreadable scale (example: %2).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » : première étiquette illisible, un numéro à partir de 1.</source>
        <extracomment>The labels command's message for a first label it cannot read: %1 what was given.</extracomment>
        <translation>“%1”: unreadable first label, a number from 1.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>VALEURS</source>
        <comment>command line</comment>
        <extracomment>What the labels command's help calls the values it is given.</extracomment>
        <translation>VALUES</translation>
    </message>
    <message>
        <location line="+2" />
        <source>PLANCHE</source>
        <comment>command line</comment>
        <extracomment>What the labels command's help calls a sheet given as its figures.</extracomment>
        <translation>SHEET</translation>
    </message>
    <message>
        <location line="+2" />
        <source>FACTEUR</source>
        <comment>command line</comment>
        <extracomment>What the labels command's help calls a scale.</extracomment>
        <translation>FACTOR</translation>
    </message>
    <message>
        <location line="+2" />
        <source>N</source>
        <comment>command line</comment>
        <extracomment>What the labels command's help calls a label's number on the sheet.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../window/photo/photo_command.cpp" line="-20" />
        <source>X,Y</source>
        <comment>command line</comment>
        <extracomment>What the command line's help calls a point: its place, in pixels or millimetres.</extracomment>
        <translation>X,Y</translation>
    </message>
    <message>
        <location line="+2" />
        <source>FICHIER</source>
        <comment>command line</comment>
        <extracomment>What the labels command's help calls the file it writes.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Écrit en PDF, sans fenêtre, une planche d'étiquettes de ces valeurs ou d'une série entre deux bornes.</source>
        <extracomment>The labels command's help for --labels.</extracomment>
        <translation>Writes as a PDF, with no window, a sheet of labels of these values or of a series between two bounds.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>La planche : son nom, ou ses mesures en millimètres ; sinon celle du papier de la région.</source>
        <extracomment>The labels command's help for --sheet: a sheet's name, or one's own in figures.</extracomment>
        <translation>The sheet: its name, or its measurements in millimetres; otherwise the one of the region's paper.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Décale l'impression, en millimètres vers la droite et le bas.</source>
        <extracomment>The labels command's help for --offset.</extracomment>
        <translation>Moves the print, in millimetres right and down.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Agrandit ou réduit l'impression, pour une imprimante qui imprime un peu plus grand ou plus petit.</source>
        <extracomment>The labels command's help for --scale.</extracomment>
        <translation>Scales the print up or down, for a printer that prints a little larger or smaller.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Commence à la N-ième étiquette d'une planche entamée.</source>
        <extracomment>The labels command's help for --first: N stands for a label's number.</extracomment>
        <translation>Starts at the Nth label of a sheet partly used.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Chaque étiquette deux fois, à plier sur le bord d'un sachet.</source>
        <extracomment>The labels command's help for --fold.</extracomment>
        <translation>Each label twice, to fold over a bag's edge.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Le fichier PDF à écrire.</source>
        <extracomment>The labels command's help for --pdf.</extracomment>
        <translation>The PDF file to write.</translation>
    </message>
    <message>
        <location filename="../window/label_pdf.cpp" line="+17" />
        <source>Impossible d'écrire « %1 » : %2</source>
        <extracomment>Why the labels could not be written as a PDF: %1 the file's path, %2 the system's reason.</extracomment>
        <translation>Cannot write “%1”: %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Étiquettes de résistances</source>
        <extracomment>The title of a PDF of labels, which PDF readers show, and the name of a print job of them.</extracomment>
        <translation>Resistor labels</translation>
    </message>
    <message>
        <location filename="../window/labels_dialog.cpp" line="+35" />
        <source>Étiquettes — Tintavel</source>
        <extracomment>The title of the window where sheets of labels are made.</extracomment>
        <translation>Labels — Tintavel</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Valeurs :</source>
        <extracomment>Before the field where the values of the labels are typed; &amp; marks the key that goes there with Alt, a letter no other control of the window has.</extracomment>
        <translation>&amp;Values:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Valeurs des étiquettes</source>
        <extracomment>What screen readers call the field where the values of the labels are typed.</extracomment>
        <translation>Values of the labels</translation>
    </message>
    <message>
        <location line="+2" />
        <source>ex. %1</source>
        <extracomment>The hint in the labels' values field while it is empty: %1 values as they are typed.</extracomment>
        <translation>e.g. %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Valeurs séparées par des espaces, comme le champ Valeur les lit ; une série s'écrit aussi %1.</source>
        <extracomment>What screen readers add about the labels' values field: how values are written; %1 a series range as it is written ("E12:10-1M": the values of E12 from 10 ohms to 1 megaohm).</extracomment>
        <translation>Values apart by spaces, as the Value field reads them; a series may be written %1 too.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Une &amp;série :</source>
        <extracomment>A box to tick: labels for the values of a series too, between two bounds; &amp; marks its key.</extracomment>
        <translation>A &amp;series:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Série</source>
        <extracomment>What screen readers call the list of series for the labels.</extracomment>
        <translation>Series</translation>
    </message>
    <message>
        <location line="+2" />
        <source>de</source>
        <extracomment>Between the series and its lowest value: "E12 de 10 à 1M".</extracomment>
        <translation>from</translation>
    </message>
    <message>
        <location line="+2" />
        <source>à</source>
        <extracomment>Between the series' lowest and highest values: "E12 de 10 à 1M".</extracomment>
        <translation>to</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Plus petite valeur de la série</source>
        <extracomment>What screen readers call the field of the series' lowest value.</extracomment>
        <translation>Lowest value of the series</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Plus grande valeur de la série</source>
        <extracomment>What screen readers call the field of the series' highest value.</extracomment>
        <translation>Highest value of the series</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Valeurs non imprimées</source>
        <extracomment>What screen readers call the list of the values that are none.</extracomment>
        <translation>Values not printed</translation>
    </message>
    <message>
        <location line="+2" />
        <source>P&amp;lanche :</source>
        <extracomment>Before the list of sheets of labels; &amp; marks its key.</extracomment>
        <translation>S&amp;heet:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Planche d'étiquettes</source>
        <extracomment>What screen readers call the list of sheets of labels.</extracomment>
        <translation>Sheet of labels</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Avery %1 — %2, %3 × %4 étiquettes de %5 × %6 mm</source>
        <extracomment>An entry of the list of sheets: %1 its maker's number ("L7157"), %2 its paper ("A4"), %3 and %4 its columns and rows, %5 and %6 its labels' width and height in millimetres.</extracomment>
        <translation>Avery %1 — %2, %3 × %4 labels of %5 × %6 mm</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Planche personnelle (mm)</source>
        <extracomment>The last entry of the list of sheets: one's own, given in millimetres.</extracomment>
        <translation>Your own sheet (mm)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Page :</source>
        <extracomment>Before the width and height of the page of one's own sheet.</extracomment>
        <translation>Page:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Étiquette :</source>
        <extracomment>Before the width and height of the labels of one's own sheet.</extracomment>
        <translation>Label:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Colonnes, rangées :</source>
        <extracomment>Before the columns and rows of labels of one's own sheet.</extracomment>
        <translation>Columns, rows:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Marges (gauche, haut) :</source>
        <extracomment>Before where the first label lies on one's own sheet: from the page's left and top edges.</extracomment>
        <translation>Margins (left, top):</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Pas (horizontal, vertical) :</source>
        <extracomment>Before the pitch of one's own sheet: from one label's corner to the next one's, across and down.</extracomment>
        <translation>Pitch (across, down):</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Largeur de la page</source>
        <extracomment>What screen readers call a field of one's own sheet of labels, in millimetres.</extracomment>
        <translation>Page width</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hauteur de la page</source>
        <extracomment>What screen readers call a field of one's own sheet of labels, in millimetres.</extracomment>
        <translation>Page height</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Largeur d'une étiquette</source>
        <extracomment>What screen readers call a field of one's own sheet of labels, in millimetres.</extracomment>
        <translation>Label width</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hauteur d'une étiquette</source>
        <extracomment>What screen readers call a field of one's own sheet of labels, in millimetres.</extracomment>
        <translation>Label height</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Marge de gauche</source>
        <extracomment>What screen readers call a field of one's own sheet of labels: from the page's left edge to the first label's, in millimetres.</extracomment>
        <translation>Left margin</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Marge du haut</source>
        <extracomment>What screen readers call a field of one's own sheet of labels: from the page's top edge to the first label's, in millimetres.</extracomment>
        <translation>Top margin</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Pas horizontal</source>
        <extracomment>What screen readers call a field of one's own sheet of labels: from one label's left edge to the next one's, in millimetres.</extracomment>
        <translation>Pitch across</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Pas vertical</source>
        <extracomment>What screen readers call a field of one's own sheet of labels: from one label's top edge to the next one's below, in millimetres.</extracomment>
        <translation>Pitch down</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Colonnes</source>
        <extracomment>What screen readers call a field of one's own sheet of labels: how many across.</extracomment>
        <translation>Columns</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rangées</source>
        <extracomment>What screen readers call a field of one's own sheet of labels: how many down.</extracomment>
        <translation>Rows</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Décalage (mm) :</source>
        <extracomment>Before the printer's offset, in millimetres, that the labels make up for; &amp; marks its key.</extracomment>
        <translation>&amp;Offset (mm):</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Décalage vers la droite, en millimètres</source>
        <extracomment>What screen readers call the field of the printer's offset across.</extracomment>
        <translation>Offset to the right, in millimetres</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Décalage vers le bas, en millimètres</source>
        <extracomment>What screen readers call the field of the printer's offset down.</extracomment>
        <translation>Offset down, in millimetres</translation>
    </message>
    <message>
        <location line="+2" />
        <source>É&amp;chelle :</source>
        <extracomment>Before the printer's scale, in percent, that the labels make up for; &amp; marks its key.</extracomment>
        <translation>Sc&amp;ale:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>P&amp;remière étiquette :</source>
        <extracomment>Before the number of the first free label on a sheet partly used; &amp; marks its key.</extracomment>
        <translation>&amp;First label:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Pli&amp;er : chaque étiquette deux fois, la copie retournée au-dessus</source>
        <extracomment>A box to tick: each label twice, its copy turned over above it, to fold over a bag's edge; &amp; marks its key.</extracomment>
        <translation>Fo&amp;ld: each label twice, its copy turned over above it</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Imprimer…</source>
        <extracomment>The button that prints the labels through the print dialog; &amp; marks its key.</extracomment>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;nregistrer en PDF…</source>
        <extracomment>The button that saves the labels as a PDF file; &amp; marks its key.</extracomment>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fermer</source>
        <extracomment>The button that closes the labels window; &amp; marks its key.</extracomment>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+2" />
        <source>◀</source>
        <extracomment>The button that shows the page before in the labels' preview (an arrow).</extracomment>
        <translation>◀</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Page précédente</source>
        <extracomment>What screen readers call that button.</extracomment>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="+2" />
        <source>▶</source>
        <extracomment>The button that shows the page after in the labels' preview (an arrow).</extracomment>
        <translation>▶</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Page suivante</source>
        <extracomment>What screen readers call that button.</extracomment>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Page %1 sur %2</source>
        <extracomment>Under the labels' preview: %1 the page shown, %2 how many there are.</extracomment>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Aperçu de la page %1 sur %2, telle qu'imprimée</source>
        <extracomment>What screen readers call the labels' preview: %1 the page shown, %2 how many there are.</extracomment>
        <translation>Preview of page %1 of %2, as it prints</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Étiquettes : %1 — pages : %2</source>
        <extracomment>Under the labels' preview: %1 how many labels, %2 how many pages.</extracomment>
        <translation>Labels: %1 — pages: %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tapez des valeurs (%1) ou cochez une série.</source>
        <extracomment>Under the labels' preview while there is no value: %1 values as they are typed.</extracomment>
        <translation>Type values (%1) or tick a series.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enregistrer les étiquettes en PDF</source>
        <extracomment>The title of the file chooser where the labels are saved as a PDF.</extracomment>
        <translation>Save the labels as PDF</translation>
    </message>
    <message>
        <location line="+2" />
        <source>etiquettes.pdf</source>
        <extracomment>The name the file chooser offers for a PDF of labels.</extracomment>
        <translation>labels.pdf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Documents PDF (*.pdf)</source>
        <extracomment>The file chooser's filter for PDF files.</extracomment>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enregistré : %1</source>
        <extracomment>Under the labels' preview once they are saved: %1 the file's path.</extracomment>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Étiquettes envoyées à l'imprimante.</source>
        <extracomment>Under the labels' preview once they have gone to the printer.</extracomment>
        <translation>Labels sent to the printer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Impression impossible : %1</source>
        <extracomment>A message box where the labels could not be printed: %1 why.</extracomment>
        <translation>Cannot print: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>l'imprimante n'a pas démarré.</source>
        <extracomment>Why the labels could not be printed, where the printer gave no reason.</extracomment>
        <translation>the printer did not start.</translation>
    </message>
    <message>
        <location filename="../window/command_line.cpp" line="+25" />
        <source>Tintavel à 1% : lire les anneaux de couleur des résistances, sur une photo aussi, et en imprimer des étiquettes pour les tiroirs et les sachets.</source>
        <extracomment>The first line of the program's help (tintavel --help).</extracomment>
        <translation>Tintavel à 1%: reads the colour bands of resistors, on a photo too, and prints labels of them for drawers and bags.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Usage : %1 [OPTION DE QT…]</source>
        <extracomment>The help's line for the window: %1 the program's name. OPTION DE QT stands for Qt's own options.</extracomment>
        <translation>Usage: %1 [QT OPTION…]</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Options :</source>
        <extracomment>Over the list of the program's options in its help.</extracomment>
        <translation>Options:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Sans commande, la fenêtre s'ouvre ; les options de Qt (-platform, -style, -geometry, -display, -reverse…) lui sont passées.</source>
        <extracomment>The help's last line: what Qt's own options do; the names stay as they are.</extracomment>
        <translation>Without a command, the window opens; Qt's options (-platform, -style, -geometry, -display, -reverse…) are passed on to it.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Affiche cette aide.</source>
        <extracomment>The help's words for --help.</extracomment>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Affiche la version du programme.</source>
        <extracomment>The help's words for --version.</extracomment>
        <translation>Shows the program's version.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Licence %1 : logiciel libre, sans aucune garantie.</source>
        <extracomment>The second line of tintavel --version: %1 the licence's name ("GPL-3.0-or-later").</extracomment>
        <translation>Licence %1: free software, with no warranty at all.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 Les options : %2.</source>
        <extracomment>The one line for a wrong command line: %1 what is wrong ("Option inconnue : « --colour »."), %2 the command that lists the options ("tintavel --help").</extracomment>
        <translation>%1 The options: %2.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Option inconnue : « %1 ».</source>
        <extracomment>What is wrong with a command line: %1 an option neither the program nor Qt knows, as given.</extracomment>
        <translation>Unknown option: “%1”.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Valeur manquante après « %1 ».</source>
        <extracomment>What is wrong with a command line: %1 its last option, which needs a value after it.</extracomment>
        <translation>Value missing after “%1”.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>« %1 » ne prend pas de valeur.</source>
        <extracomment>What is wrong with a command line: %1 an option that takes no value, given one with "=" ("--json=1").</extracomment>
        <translation>“%1” takes no value.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Argument inattendu : « %1 ».</source>
        <extracomment>What is wrong with a command line: %1 an argument that is no option nor an option's value.</extracomment>
        <translation>Unexpected argument: “%1”.</translation>
    </message>
    <message>
        <location filename="../window/photo/photo_entry.cpp" line="+30" />
        <source>Ouvrir une photo — Tintavel</source>
        <extracomment>The title of the file chooser that opens a photo.</extracomment>
        <translation>Open a photo — Tintavel</translation>
    </message>
    <message>
        <location filename="../window/photo/photo_band_list.cpp" line="+24" />
        <source>Anneaux :</source>
        <extracomment>Before the bands of a photo's best reading, under the photo.</extracomment>
        <translation>Bands:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 %2</source>
        <comment>photo band</comment>
        <extracomment>A band of a photo's best reading, on its button: %1 its number ("3"), %2 its colour as it stands in a sentence ("rouge").</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 %2 ✓</source>
        <extracomment>The same for a band whose colour the user fixed: %1 its number, %2 its colour.</extracomment>
        <translation>%1 %2 ✓</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Anneau %1 : %2</source>
        <extracomment>What screen readers call a band of a photo's best reading that may be no other colour: %1 its number, %2 its colour as it stands in a sentence.</extracomment>
        <translation>Band %1: %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Anneau %1 : %2, fixé</source>
        <extracomment>What screen readers call a band of a photo's best reading whose colour the user fixed: %1 its number, %2 its colour as it stands in a sentence.</extracomment>
        <translation>Band %1: %2, set</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Un clic ou Espace propose ses couleurs, les plus probables d'abord ; en choisir une relit la photo avec cet anneau de cette couleur.</source>
        <extracomment>What screen readers and the tooltip say of a band's button under the photo.</extracomment>
        <translation>A click or Space offers its colours, the likeliest first; choosing one reads the photo again with this band of that colour.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Toutes les couleurs</source>
        <extracomment>Over the other colours in a band's menu, after its likely ones.</extracomment>
        <translation>Every colour</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Nombre d'anneaux : au choix</source>
        <extracomment>The band count's button under the photo, left to the reader.</extracomment>
        <translation>Band count: any</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Nombre d'anneaux : %1</source>
        <extracomment>The same, fixed by the user: %1 the number of bands ("5").</extracomment>
        <translation>Band count: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Au choix de la lecture</source>
        <extracomment>In the band count's menu: the reader finds the number of bands.</extracomment>
        <translation>Left to the reading</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 anneaux</source>
        <extracomment>In the band count's menu: %1 the number of bands ("4").</extracomment>
        <translation>%1 bands</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Relit la photo avec 4, 5 ou 6 anneaux, ou en laisse le nombre au choix de la lecture.</source>
        <extracomment>What screen readers and the tooltip say of the band count's button.</extracomment>
        <translation>Reads the photo again with 4, 5 or 6 bands, or leaves their number to the reading.</translation>
    </message>
    <message>
        <location filename="../window/photo/photo_reading.cpp" line="+19" />
        <source>Lecture incertaine : vérifiez l'anneau %1</source>
        <extracomment>Under the photo, where the reader is unsure of its best reading: %1 the number of the band it is least sure of ("3"), in the reading's order.</extracomment>
        <translation>Unsure reading: check band %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lecture incertaine : vérifiez le nombre d'anneaux</source>
        <extracomment>The same where it is unsure of how many bands the part has.</extracomment>
        <translation>Unsure reading: check the number of bands</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Lecture incertaine : vérifiez les anneaux</source>
        <extracomment>The same where it is unsure of the bands, but of no one in particular.</extracomment>
        <translation>Unsure reading: check the bands</translation>
    </message>
</context>
</TS>