<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Importer</name>
    <message>
        <source>The styles</source>
        <translation>Die Datei der Formatvorlagen</translation>
    </message>
    <message>
        <source>The list numbering</source>
        <translation>Die Datei der Listennummerierung</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Das Dokument</translation>
    </message>
    <message>
        <source>The document properties</source>
        <translation>Die Datei der Dokumenteigenschaften</translation>
    </message>
    <message>
        <source>The document statistics</source>
        <translation>Die Dokumentstatistik</translation>
    </message>
    <message>
        <source>a DOCX document</source>
        <translation>ein DOCX-Dokument</translation>
    </message>
    <message>
        <source>The footnotes</source>
        <translation>Die Datei der Fußnoten</translation>
    </message>
    <message>
        <source>The endnotes</source>
        <translation>Die Datei der Endnoten</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is a zip archive but not %2 (it has no %3).</source>
        <translation>%1 ist ein ZIP-Archiv, aber nicht %2 (%3 fehlt darin).</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 is %2 MB, more than a manuscript (%3 MB).</source>
        <translation>%1 ist %2 MB groß, größer als ein Manuskript (%3 MB).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The files hold more chapters than a project holds.</source>
        <translation>Die Dateien enthalten mehr Kapitel, als ein Projekt fassen kann.</translation>
    </message>
    <message>
        <source>The files hold more chapters and scenes (%1) than a project holds (%2).</source>
        <translation>Die Dateien enthalten mehr Kapitel und Szenen (%1), als ein Projekt fassen kann (%2).</translation>
    </message>
    <message>
        <source>Into the bible: %1 character(s), %2 location(s), %3 item(s).</source>
        <translation>In die Story-Bibel: %1 Figur(en), %2 Schauplatz/Schauplätze, %3 Gegenstand/Gegenstände.</translation>
    </message>
    <message>
        <source>Imported %1 into &quot;%2&quot; in %3: %4 chapter(s), %5 scene(s), %6 words</source>
        <translation>%1 in „%2“ in %3 importiert: %4 Kapitel, %5 Szene(n), %6 Wörter</translation>
    </message>
    <message>
        <source> (%1 of them in chapter and scene names)</source>
        <translation> (davon %1 in Kapitel- und Szenennamen)</translation>
    </message>
    <message>
        <source>%1 words of what was read are not in the project.</source>
        <translation>%1 der gelesenen Wörter sind nicht im Projekt.</translation>
    </message>
    <message>
        <source>The source counts %1 words.</source>
        <translation>Die Quelle zählt %1 Wörter.</translation>
    </message>
    <message>
        <source>Folders nested more than %1 deep were left out.</source>
        <translation>Ordner, die tiefer als %1 Ebenen verschachtelt sind, wurden ausgelassen.</translation>
    </message>
    <message>
        <source>world.opml holds more entries than a bible holds.</source>
        <translation>world.opml enthält mehr Einträge, als eine Story-Bibel fassen kann.</translation>
    </message>
    <message>
        <source>%1 is not a Manuskript project (it has no outline/).</source>
        <translation>%1 ist kein Manuskript-Projekt (outline/ fehlt).</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Dateien, die nicht gelesen werden konnten: %1.</translation>
    </message>
    <message>
        <source>nwProject.nwx is not a novelWriter project.</source>
        <translation>nwProject.nwx ist kein novelWriter-Projekt.</translation>
    </message>
    <message>
        <source>nwProject.nwx has more than %1 items, more than a book has.</source>
        <translation>nwProject.nwx hat mehr als %1 Einträge, mehr als ein Buch hat.</translation>
    </message>
    <message>
        <source>%1/nwProject.nwx cannot be read: %2.</source>
        <translation>%1/nwProject.nwx kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2: %3)</source>
        <translation>„%1“ (%2: %3)</translation>
    </message>
    <message>
        <source>Title and part headings left out: %1.</source>
        <translation>Ausgelassene Titel- und Teilüberschriften: %1.</translation>
    </message>
    <message>
        <source>Texts that came in empty: %1.</source>
        <translation>Leer übernommene Texte: %1.</translation>
    </message>
    <message>
        <source>%1 folder(s) of plot, timeline or other notes left out.</source>
        <translation>%1 Ordner mit Handlung, Zeitleiste oder anderen Notizen ausgelassen.</translation>
    </message>
    <message>
        <source>an ODT document</source>
        <translation>ein ODT-Dokument</translation>
    </message>
    <message>
        <source>The project has more than %1 files, more than a book has.</source>
        <translation>Das Projekt hat mehr als %1 Dateien, mehr als ein Buch hat.</translation>
    </message>
    <message>
        <source>its name leads out of the project</source>
        <translation>ihr Name führt aus dem Projekt hinaus</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>sie fehlt</translation>
    </message>
    <message>
        <source>it is a link out of the project</source>
        <translation>sie ist eine Verknüpfung aus dem Projekt hinaus</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>it is %1 MB, more than a text</source>
        <translation>sie ist %1 MB groß, größer als ein Text</translation>
    </message>
    <message>
        <source>The project&apos;s texts are more than %1 MB, more than a book has.</source>
        <translation>Die Texte des Projekts sind größer als %1 MB, mehr als ein Buch hat.</translation>
    </message>
    <message>
        <source>The part &quot;%1&quot;: its chapters come in one after another.</source>
        <translation>Der Teil „%1“: Seine Kapitel werden nacheinander übernommen.</translation>
    </message>
    <message>
        <source>The project holds more than %1 chapters and scenes, more than a project holds.</source>
        <translation>Das Projekt enthält mehr als %1 Kapitel und Szenen, mehr als ein Projekt fassen kann.</translation>
    </message>
    <message>
        <source>%1 is no project of novelWriter, Manuskript or Scrivener.</source>
        <translation>%1 ist kein Projekt von novelWriter, Manuskript oder Scrivener.</translation>
    </message>
    <message>
        <source>Unknown encoding %1.</source>
        <translation>Unbekannte Zeichenkodierung %1.</translation>
    </message>
    <message>
        <source>The text is not UTF-8; it was read as Windows-%1 (give another encoding if that is wrong).</source>
        <translation>Der Text ist nicht in UTF-8; er wurde als Windows-%1 gelesen (geben Sie eine andere Zeichenkodierung an, falls das falsch ist).</translation>
    </message>
    <message>
        <source>The encoding %1 is not known here.</source>
        <translation>Die Zeichenkodierung %1 ist hier nicht bekannt.</translation>
    </message>
    <message>
        <source>The file is %1 MB, more than a book of text and markup (%2 MB).</source>
        <translation>Die Datei ist %1 MB groß, größer als ein Buch aus Text und Auszeichnungen (%2 MB).</translation>
    </message>
    <message>
        <source>The file has more than %1 headings, more chapters and scenes than a project holds.</source>
        <translation>Die Datei hat mehr als %1 Überschriften, mehr Kapitel und Szenen, als ein Projekt fassen kann.</translation>
    </message>
    <message>
        <source>The file is not RTF.</source>
        <translation>Die Datei ist kein RTF.</translation>
    </message>
    <message>
        <source>%1 is not a Scrivener project.</source>
        <translation>%1 ist kein Scrivener-Projekt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no file name)</source>
        <translation>„%1“ (kein Dateiname)</translation>
    </message>
    <message>
        <source>The binder holds more entries than a bible holds.</source>
        <translation>Die Projektstruktur enthält mehr Einträge, als eine Story-Bibel fassen kann.</translation>
    </message>
    <message>
        <source>%1 is not a Scrivener project (it has no .scrivx).</source>
        <translation>%1 ist kein Scrivener-Projekt (die .scrivx-Datei fehlt).</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 document(s) had no text file and came in empty.</source>
        <translation>%1 Dokument(e) hatten keine Textdatei und wurden leer übernommen.</translation>
    </message>
    <message>
        <source>%1 picture(s), PDF(s) or web page(s) in the Draft left out.</source>
        <translation>%1 Bild(er), PDF(s) oder Webseite(n) im Entwurf ausgelassen.</translation>
    </message>
    <message>
        <source>1 footnote kept in brackets</source>
        <translation>1 Fußnote in eckigen Klammern beibehalten</translation>
    </message>
    <message>
        <source>%1 footnotes kept in brackets</source>
        <translation>%1 Fußnoten in eckigen Klammern beibehalten</translation>
    </message>
    <message>
        <source>1 image left out</source>
        <translation>1 Bild ausgelassen</translation>
    </message>
    <message>
        <source>%1 images left out</source>
        <translation>%1 Bilder ausgelassen</translation>
    </message>
    <message>
        <source>1 table kept as text</source>
        <translation>1 Tabelle als Text beibehalten</translation>
    </message>
    <message>
        <source>%1 tables kept as text</source>
        <translation>%1 Tabellen als Text beibehalten</translation>
    </message>
    <message>
        <source>1 numbered list with its numbers as text</source>
        <translation>1 nummerierte Liste mit ihren Nummern als Text</translation>
    </message>
    <message>
        <source>%1 numbered lists with their numbers as text</source>
        <translation>%1 nummerierte Listen mit ihren Nummern als Text</translation>
    </message>
    <message>
        <source>1 comment left out</source>
        <translation>1 Kommentar ausgelassen</translation>
    </message>
    <message>
        <source>%1 comments left out</source>
        <translation>%1 Kommentare ausgelassen</translation>
    </message>
    <message>
        <source>1 link kept as its text</source>
        <translation>1 Link als bloßer Text beibehalten</translation>
    </message>
    <message>
        <source>%1 links kept as their text</source>
        <translation>%1 Links als bloßer Text beibehalten</translation>
    </message>
    <message>
        <source>%1 has more than %2 paragraphs, more than a book has.</source>
        <translation>%1 hat mehr als %2 Absätze, mehr als ein Buch hat.</translation>
    </message>
    <message>
        <source>%1 has more than %2 headings, more chapters and scenes than a project holds.</source>
        <translation>%1 hat mehr als %2 Überschriften, mehr Kapitel und Szenen, als ein Projekt fassen kann.</translation>
    </message>
    <message>
        <source>More than %1 chapters and scenes were found, more than a project holds; try another split rule.</source>
        <translation>Es wurden mehr als %1 Kapitel und Szenen gefunden, mehr als ein Projekt fassen kann; versuchen Sie eine andere Aufteilungsregel.</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>mehr als %1 Elemente</translation>
    </message>
    <message>
        <source>it declares a document type, which documents never do</source>
        <translation>sie deklariert einen Dokumenttyp, was Dokumente nie tun</translation>
    </message>
    <message>
        <source>it refers to an entity it does not define</source>
        <translation>sie verweist auf eine Entität, die sie nicht definiert</translation>
    </message>
</context>
</TS>
