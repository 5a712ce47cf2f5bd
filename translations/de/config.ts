<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TConfigForm</name>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Parent diretory (where new projects will default to)</source>
        <translation>Übergeordneter Ordner (Standardort für neue Projekte)</translation>
    </message>
    <message>
        <source>Project directory (for the current project)</source>
        <translation>Projektordner (für das aktuelle Projekt)</translation>
    </message>
    <message>
        <source>Daily goal (words a day, 0 for none)</source>
        <translation>Tagesziel (Wörter pro Tag, 0 für keines)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Automated backups</source>
        <translation>Automatische Sicherungen</translation>
    </message>
    <message>
        <source>Backup project every </source>
        <translation>Projekt sichern alle </translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>Backup current scene every </source>
        <translation>Aktuelle Szene sichern alle </translation>
    </message>
    <message>
        <source>Keep </source>
        <translation>Stets </translation>
    </message>
    <message>
        <source>copies of scenes at all times</source>
        <translation>Kopien der Szenen behalten</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Header 1 (H1)</source>
        <translation>Überschrift 1 (H1)</translation>
    </message>
    <message>
        <source>Header 2 (H2)</source>
        <translation>Überschrift 2 (H2)</translation>
    </message>
    <message>
        <source>Header 3 (H3)</source>
        <translation>Überschrift 3 (H3)</translation>
    </message>
    <message>
        <source>Normal Text</source>
        <translation>Normaler Text</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Default project name</source>
        <translation>Standardname für Projekte</translation>
    </message>
    <message>
        <source>Default project author</source>
        <translation>Standardautor für Projekte</translation>
    </message>
    <message>
        <source>Default number of chapters</source>
        <translation>Standardanzahl der Kapitel</translation>
    </message>
    <message>
        <source>Default number of scenes per chapter</source>
        <translation>Standardanzahl der Szenen pro Kapitel</translation>
    </message>
    <message>
        <source>Default number of characters</source>
        <translation>Standardanzahl der Figuren</translation>
    </message>
    <message>
        <source>Default number of locations</source>
        <translation>Standardanzahl der Schauplätze</translation>
    </message>
    <message>
        <source>Default number of items</source>
        <translation>Standardanzahl der Gegenstände</translation>
    </message>
    <message>
        <source>New Projects</source>
        <translation>Neue Projekte</translation>
    </message>
    <message>
        <source>Output to RTF</source>
        <translation>Ausgabe als RTF</translation>
    </message>
    <message>
        <source>Include chapter numbers and descriptions</source>
        <translation>Kapitelnummern und -beschreibungen einbeziehen</translation>
    </message>
    <message>
        <source>Include unused or empty chapters</source>
        <translation>Unbenutzte oder leere Kapitel einbeziehen</translation>
    </message>
    <message>
        <source>Include scene numbers and descriptions</source>
        <translation>Szenennummern und -beschreibungen einbeziehen</translation>
    </message>
    <message>
        <source>Include unused or empty scenes</source>
        <translation>Unbenutzte oder leere Szenen einbeziehen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Choose the them below</source>
        <translation>Wählen Sie unten ein Design</translation>
    </message>
    <message>
        <source>&amp;Apply selected theme</source>
        <translation>Ausgewähltes &amp;Design anwenden</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Aktuelles Design</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Save relative height/width of chapter/scene panes</source>
        <translation>Bereichsaufteilung Kapitel/Szenen speichern</translation>
    </message>
    <message>
        <source>Save relative height/width of character/location/item panes</source>
        <translation>Bereichsaufteilung Figuren/Schauplätze/Gegenstände speichern</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Include chapter number at top of first scene in chapter</source>
        <translation>Kapitelnummer über der ersten Szene im Kapitel anzeigen</translation>
    </message>
    <message>
        <source>Include chapter description at top of first scene in chapter</source>
        <translation>Kapitelbeschreibung über der ersten Szene im Kapitel anzeigen</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Include scene number at top of scenes</source>
        <translation>Szenennummer über den Szenen anzeigen</translation>
    </message>
    <message>
        <source>Include scene description at top of scenes</source>
        <translation>Szenenbeschreibung über den Szenen anzeigen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Show Characters, Locations, and Items in color</source>
        <translation>Figuren, Schauplätze und Gegenstände farbig anzeigen</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Schauplätze</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>View/Edit</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Focus mode (Tools, Focus Mode, F11)</source>
        <translation>Fokusmodus (Extras, Fokusmodus, F11)</translation>
    </message>
    <message>
        <source>Focus mode font</source>
        <translation>Schrift im Fokusmodus</translation>
    </message>
    <message>
        <source>Focus mode font size</source>
        <translation>Schriftgröße im Fokusmodus</translation>
    </message>
    <message>
        <source>Focus mode line width in characters</source>
        <translation>Zeilenbreite im Fokusmodus in Zeichen</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>&amp;Line width</source>
        <translation>&amp;Zeilenbreite</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>&amp;Typewriter scrolling: keep the line typed in at the middle of the screen</source>
        <translation>Schreib&amp;maschinen-Bildlauf: die Schreibzeile in der Bildschirmmitte halten</translation>
    </message>
    <message>
        <source>&amp;Highlight the paragraph typed in</source>
        <translation>Den Absatz beim Schreiben &amp;hervorheben</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>&amp;Reset To Defaults</source>
        <translation>Auf Standard&amp;werte zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure?  This will reset ALL options!</source>
        <translation>Sind Sie sicher? Damit werden ALLE Optionen zurückgesetzt!</translation>
    </message>
</context>
<context>
    <name>config::SettingsStore</name>
    <message>
        <source>Could not create configuration path </source>
        <translation>Der Konfigurationsordner konnte nicht angelegt werden: </translation>
    </message>
</context>
</TS>
