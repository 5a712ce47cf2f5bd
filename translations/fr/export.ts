<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Export</name>
    <message>
        <source>Standard manuscript</source>
        <translation>Manuscrit standard</translation>
    </message>
    <message>
        <source>Reading copy</source>
        <translation>Exemplaire de lecture</translation>
    </message>
    <message>
        <source>E-book</source>
        <translation>Livre numérique</translation>
    </message>
    <message>
        <source>Scene &quot;%1&quot;: %2</source>
        <translation>Scène «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rich Text (*.rtf)</source>
        <translation>Texte enrichi (*.rtf)</translation>
    </message>
    <message>
        <source>OpenDocument Text (*.odt)</source>
        <translation>Texte OpenDocument (*.odt)</translation>
    </message>
    <message>
        <source>Word document (*.docx)</source>
        <translation>Document Word (*.docx)</translation>
    </message>
    <message>
        <source>EPUB 3 e-book (*.epub)</source>
        <translation>Livre numérique EPUB 3 (*.epub)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Page web (*.html)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>The %1 file could not be made.</source>
        <translation>Le fichier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The project has no scenes to export.</source>
        <translation>Le projet n&apos;a aucune scène à exporter.</translation>
    </message>
    <message>
        <source>The project has no scenes to print.</source>
        <translation>Le projet n&apos;a aucune scène à imprimer.</translation>
    </message>
    <message>
        <source>Every chapter is unused or empty; include unused or empty chapters to export them.</source>
        <translation>Tous les chapitres sont inutilisés ou vides&#xa0;; incluez les chapitres inutilisés ou vides pour les exporter.</translation>
    </message>
    <message>
        <source>Every chapter is unused or empty; include unused or empty chapters to print them.</source>
        <translation>Tous les chapitres sont inutilisés ou vides&#xa0;; incluez les chapitres inutilisés ou vides pour les imprimer.</translation>
    </message>
    <message>
        <source>Cannot export to %1: it is %2. Choose a file outside the project&apos;s own files, for example beside the project folder.</source>
        <translation>Impossible d&apos;exporter vers %1&#xa0;: c&apos;est %2. Choisissez un fichier en dehors des fichiers propres au projet, par exemple à côté du dossier du projet.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The project has no characters, locations or items to export.</source>
        <translation>Le projet n&apos;a aucun personnage, lieu ou objet à exporter.</translation>
    </message>
    <message>
        <source>%1 The book has no cover.</source>
        <translation>%1 Le livre n&apos;a pas de couverture.</translation>
    </message>
    <message>
        <source>The outline could not be packed.</source>
        <translation>Le plan n&apos;a pas pu être empaqueté.</translation>
    </message>
</context>
</TS>
