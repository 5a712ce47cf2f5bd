<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Cli</name>
    <message>
        <source>%1 (quillary --help shows the commands)</source>
        <translation>%1 (quillary --help zeigt die Befehle)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>new takes one folder</source>
        <translation>new nimmt einen Ordner</translation>
    </message>
    <message>
        <source>new needs a folder</source>
        <translation>new braucht einen Ordner</translation>
    </message>
    <message>
        <source>Created the project &quot;%1&quot; in %2</source>
        <translation>Das Projekt „%1“ wurde in %2 angelegt</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>outline takes one project</source>
        <translation>outline nimmt ein Projekt</translation>
    </message>
    <message>
        <source>outline needs a project</source>
        <translation>outline braucht ein Projekt</translation>
    </message>
    <message>
        <source>outline needs --format csv, html or odt</source>
        <translation>outline braucht --format csv, html oder odt</translation>
    </message>
    <message>
        <source>give --format: the suffix of %1 names no format</source>
        <translation>geben Sie --format an: Die Endung von %1 nennt kein Format</translation>
    </message>
    <message>
        <source>unknown format %1 (csv, html, odt)</source>
        <translation>unbekanntes Format %1 (csv, html, odt)</translation>
    </message>
    <message>
        <source>%1 exists; give --overwrite to replace it</source>
        <translation>%1 existiert bereits; geben Sie --overwrite an, um die Datei zu ersetzen</translation>
    </message>
    <message>
        <source>Wrote the outline of %1 scene(s) to %2</source>
        <translation>Die Gliederung von %1 Szene(n) wurde in %2 geschrieben</translation>
    </message>
    <message>
        <source>No problems found in %1</source>
        <translation>Keine Probleme in %1 gefunden</translation>
    </message>
    <message>
        <source>%1 problem(s) found in %2</source>
        <translation>%1 Problem(e) in %2 gefunden</translation>
    </message>
    <message>
        <source>--%1 cannot be %2</source>
        <translation>--%1 kann nicht %2 sein</translation>
    </message>
    <message>
        <source>unknown preset %1 (%2)</source>
        <translation>unbekannte Vorlage %1 (%2)</translation>
    </message>
    <message>
        <source>export takes one project</source>
        <translation>export nimmt ein Projekt</translation>
    </message>
    <message>
        <source>export needs a project</source>
        <translation>export braucht ein Projekt</translation>
    </message>
    <message>
        <source>export needs --output FILE</source>
        <translation>export braucht --output DATEI</translation>
    </message>
    <message>
        <source>unknown format %1 (%2)</source>
        <translation>unbekanntes Format %1 (%2)</translation>
    </message>
    <message>
        <source>Exported %1 chapter(s) to %2</source>
        <translation>%1 Kapitel nach %2 exportiert</translation>
    </message>
    <message>
        <source>%1 takes one project</source>
        <translation>%1 nimmt ein Projekt</translation>
    </message>
    <message>
        <source>one project at a time</source>
        <translation>nur ein Projekt auf einmal</translation>
    </message>
    <message>
        <source>unknown split rule %1 (auto, headings, breaks, none)</source>
        <translation>unbekannte Aufteilungsregel %1 (auto, headings, breaks, none)</translation>
    </message>
    <message>
        <source>import needs a file</source>
        <translation>import braucht eine Datei</translation>
    </message>
    <message>
        <source>import needs --into DIR</source>
        <translation>import braucht --into ORDNER</translation>
    </message>
</context>
</TS>
