<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>RtfReader</name>
    <message>
        <source>The file ends before its last group closes: it may be cut short.</source>
        <translation>Die Datei endet, bevor ihre letzte Gruppe geschlossen ist; womöglich ist sie abgeschnitten.</translation>
    </message>
    <message>
        <source>Text after the end of the document was ignored.</source>
        <translation>Text nach dem Ende des Dokuments wurde ignoriert.</translation>
    </message>
    <message>
        <source>Groups nested more than %1 deep were left out.</source>
        <translation>Gruppen, die mehr als %1 Ebenen tief verschachtelt sind, wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Unknown code page %1: its text was read as Windows-1252.</source>
        <translation>Unbekannte Codepage %1: der Text wurde als Windows-1252 gelesen.</translation>
    </message>
    <message>
        <source>Pictures and embedded objects were left out.</source>
        <translation>Bilder und eingebettete Objekte wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Comments were left out.</source>
        <translation>Kommentare wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Only the first %1 fonts were used.</source>
        <translation>Nur die ersten %1 Schriften wurden verwendet.</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 Bytes</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 MB</translation>
    </message>
    <message>
        <source>it holds an entry without a name</source>
        <translation>das Archiv enthält einen Eintrag ohne Namen</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>der Eintrag %1 hat einen absoluten Pfad</translation>
    </message>
    <message>
        <source>the entry %1 leads out of its folder</source>
        <translation>der Eintrag %1 führt aus seinem Ordner hinaus</translation>
    </message>
    <message>
        <source>it is no zip archive or it is damaged</source>
        <translation>die Datei ist kein Zip-Archiv oder beschädigt</translation>
    </message>
    <message>
        <source>it holds %L1 entries; no more than %L2 are accepted</source>
        <translation>das Archiv enthält %L1 Einträge; mehr als %L2 werden nicht angenommen</translation>
    </message>
    <message>
        <source>more than %L1</source>
        <translation>mehr als %L1</translation>
    </message>
    <message>
        <source>an entry of the archive cannot be read</source>
        <translation>ein Eintrag des Archivs kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it holds the entry %1 twice</source>
        <translation>das Archiv enthält den Eintrag %1 zweimal</translation>
    </message>
    <message>
        <source>the entry %1 unpacks to more than %2</source>
        <translation>der Eintrag %1 ergibt entpackt mehr als %2</translation>
    </message>
    <message>
        <source>its entries unpack to more than %1</source>
        <translation>die Einträge ergeben entpackt mehr als %1</translation>
    </message>
    <message>
        <source>the entry %1 unpacks to %2 from %3, more than %L4 times its packed size</source>
        <translation>der Eintrag %1 ergibt entpackt %2 aus %3, mehr als das %L4-Fache seiner gepackten Größe</translation>
    </message>
    <message>
        <source>its directory is damaged</source>
        <translation>das Inhaltsverzeichnis des Archivs ist beschädigt</translation>
    </message>
    <message>
        <source>the entry %1 cannot be read</source>
        <translation>der Eintrag %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the entry %1 is damaged</source>
        <translation>der Eintrag %1 ist beschädigt</translation>
    </message>
    <message>
        <source>the archive changed while it was read</source>
        <translation>das Archiv hat sich beim Lesen geändert</translation>
    </message>
</context>
</TS>
