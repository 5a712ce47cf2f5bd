<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CalendarPicker</name>
    <message>
        <source>Choose a date</source>
        <translation>Datum wählen</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>it is a link in a loop of links</source>
        <translation>sie ist eine Verknüpfung in einer Schleife von Verknüpfungen</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>sie ist eine Verknüpfung, die ins Leere führt</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>ein Teil ihres Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>sie ist ein Gerät</translation>
    </message>
    <message>
        <source>it is a pipe</source>
        <translation>sie ist eine Pipe</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>sie ist ein Socket</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>ihr Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no temporary file could be made beside it</source>
        <translation>daneben konnte keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <source>its folder could not be synced to the disk (%1)</source>
        <translation>ihr Ordner konnte nicht auf die Festplatte geschrieben werden (%1)</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to </source>
        <translation>Schreiben nicht möglich: </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Close the notice</source>
        <translation>Hinweis schließen</translation>
    </message>
</context>
<context>
    <name>ReportList</name>
    <message>
        <source>Fit &quot;%1&quot; to Contents</source>
        <translation>„%1“ an Inhalt anpassen</translation>
    </message>
    <message>
        <source>Fit Columns to Contents</source>
        <translation>Spalten an Inhalt anpassen</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Status panel %1 of %2</source>
        <translation>Statusfeld %1 von %2</translation>
    </message>
</context>
<context>
    <name>ThemeManager</name>
    <message>
        <source>Theme file %1 is damaged: %2</source>
        <translation>Die Designdatei %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>incomplete palette</source>
        <translation>unvollständige Palette</translation>
    </message>
    <message>
        <source>header or border colour missing</source>
        <translation>Kopf- oder Rahmenfarbe fehlt</translation>
    </message>
    <message>
        <source>Style &apos;%1&apos; not found</source>
        <translation>Stil „%1“ nicht gefunden</translation>
    </message>
</context>
<context>
    <name>VersionResource</name>
    <message>
        <source>The program file is damaged: %1.</source>
        <translation>Die Programmdatei ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>%1 lies beyond the end of the file</source>
        <translation>%1 liegt hinter dem Dateiende</translation>
    </message>
    <message>
        <source>Cannot read the program file: %1.</source>
        <translation>Die Programmdatei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>a note runs past its section</source>
        <translation>eine Notiz reicht über ihren Abschnitt hinaus</translation>
    </message>
    <message>
        <source>the version note has the wrong size</source>
        <translation>die Versionsnotiz hat die falsche Größe</translation>
    </message>
    <message>
        <source>Version resource error. Code: %1.
%2</source>
        <translation>Fehler in der Versionsressource. Code: %1.
%2</translation>
    </message>
    <message>
        <source>it is too short to be a program file</source>
        <translation>sie ist zu kurz für eine Programmdatei</translation>
    </message>
    <message>
        <source>it is not an ELF file</source>
        <translation>sie ist keine ELF-Datei</translation>
    </message>
    <message>
        <source>it is not a 64-bit ELF file</source>
        <translation>sie ist keine 64-Bit-ELF-Datei</translation>
    </message>
    <message>
        <source>its byte order is unknown</source>
        <translation>ihre Bytereihenfolge ist unbekannt</translation>
    </message>
    <message>
        <source>a note section lies beyond the end of the file</source>
        <translation>ein Notizabschnitt liegt hinter dem Dateiende</translation>
    </message>
    <message>
        <source>a note section is implausibly large</source>
        <translation>ein Notizabschnitt ist unplausibel groß</translation>
    </message>
</context>
</TS>
