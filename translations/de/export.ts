<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Export</name>
    <message>
        <source>Standard manuscript</source>
        <translation>Normmanuskript</translation>
    </message>
    <message>
        <source>Reading copy</source>
        <translation>Leseexemplar</translation>
    </message>
    <message>
        <source>E-book</source>
        <translation>E-Book</translation>
    </message>
    <message>
        <source>Scene &quot;%1&quot;: %2</source>
        <translation>Szene „%1“: %2</translation>
    </message>
    <message>
        <source>Rich Text (*.rtf)</source>
        <translation>Rich Text (*.rtf)</translation>
    </message>
    <message>
        <source>OpenDocument Text (*.odt)</source>
        <translation>OpenDocument-Text (*.odt)</translation>
    </message>
    <message>
        <source>Word document (*.docx)</source>
        <translation>Word-Dokument (*.docx)</translation>
    </message>
    <message>
        <source>EPUB 3 e-book (*.epub)</source>
        <translation>EPUB-3-E-Book (*.epub)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>The %1 file could not be made.</source>
        <translation>Die %1-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The project has no scenes to export.</source>
        <translation>Das Projekt hat keine Szenen, die exportiert werden könnten.</translation>
    </message>
    <message>
        <source>The project has no scenes to print.</source>
        <translation>Das Projekt hat keine Szenen, die gedruckt werden könnten.</translation>
    </message>
    <message>
        <source>Every chapter is unused or empty; include unused or empty chapters to export them.</source>
        <translation>Alle Kapitel sind unbenutzt oder leer; schließen Sie unbenutzte oder leere Kapitel ein, um sie zu exportieren.</translation>
    </message>
    <message>
        <source>Every chapter is unused or empty; include unused or empty chapters to print them.</source>
        <translation>Alle Kapitel sind unbenutzt oder leer; schließen Sie unbenutzte oder leere Kapitel ein, um sie zu drucken.</translation>
    </message>
    <message>
        <source>Cannot export to %1: it is %2. Choose a file outside the project&apos;s own files, for example beside the project folder.</source>
        <translation>Export nach %1 nicht möglich: Das ist %2. Wählen Sie eine Datei außerhalb der eigenen Dateien des Projekts, zum Beispiel neben dem Projektordner.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The project has no characters, locations or items to export.</source>
        <translation>Das Projekt hat keine Figuren, Schauplätze oder Gegenstände, die exportiert werden könnten.</translation>
    </message>
    <message>
        <source>%1 The book has no cover.</source>
        <translation>%1 Das Buch erhält kein Titelbild.</translation>
    </message>
    <message>
        <source>The outline could not be packed.</source>
        <translation>Die Gliederung konnte nicht gepackt werden.</translation>
    </message>
</context>
</TS>
