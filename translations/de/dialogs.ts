<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DayChart</name>
    <message>
        <source>Words written per day</source>
        <translation>Geschriebene Wörter pro Tag</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
</context>
<context>
    <name>ManageColumns</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Short description</source>
        <translation>Kurzbeschreibung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Aliasse</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation>Größe (cm)</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Gewicht (kg)</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kurzbeschreibung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Long Name</source>
        <translation>Langer Name</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>ProjectFolderDialog</name>
    <message>
        <source>Quillary project (project.quillary)</source>
        <translation>Quillary-Projekt (project.quillary)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 holds a project already; choose an empty folder or a new name.</source>
        <translation>Der Ordner %1 enthält bereits ein Projekt; wählen Sie einen leeren Ordner oder einen neuen Namen.</translation>
    </message>
    <message>
        <source>The folder %1 is not empty and holds no project; a project needs an empty folder or a new name.</source>
        <translation>Der Ordner %1 ist nicht leer und enthält kein Projekt; ein Projekt braucht einen leeren Ordner oder einen neuen Namen.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>© 2026 the Quillary authors.</source>
        <translation>© 2026 die Autoren von Quillary.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>This is Quillary %1.

New versions are published on the project&apos;s releases page, %2. If you installed Quillary from your distribution&apos;s packages, its package manager brings them. Quillary itself does not look for them on the network.</source>
        <translation>Dies ist Quillary %1.

Neue Versionen erscheinen auf der Release-Seite des Projekts, %2. Wenn Sie Quillary aus den Paketen Ihrer Distribution installiert haben, liefert deren Paketverwaltung sie. Quillary selbst sucht nicht im Netz danach.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot load the picture in file &quot;%1&quot;. %2</source>
        <translation>Das Bild in der Datei „%1“ kann nicht geladen werden. %2</translation>
    </message>
</context>
<context>
    <name>TAddChaptersForm</name>
    <message>
        <source>Add Multiple Chapters</source>
        <translation>Mehrere Kapitel hinzufügen</translation>
    </message>
    <message>
        <source>How many chapters would you like to add?</source>
        <translation>Wie viele Kapitel möchten Sie hinzufügen?</translation>
    </message>
</context>
<context>
    <name>TAddScenesForm</name>
    <message>
        <source>Add Multiple Scenes</source>
        <translation>Mehrere Szenen hinzufügen</translation>
    </message>
    <message>
        <source>How many scenes would you l ike to add to the current chapter?</source>
        <translation>Wie viele Szenen möchten Sie dem aktuellen Kapitel hinzufügen?</translation>
    </message>
</context>
<context>
    <name>TChaptersForm</name>
    <message>
        <source>Manage Chapters</source>
        <translation>Kapitel verwalten</translation>
    </message>
</context>
<context>
    <name>TCharactersForm</name>
    <message>
        <source>Manage Characters</source>
        <translation>Figuren verwalten</translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Choose the file to export to</source>
        <translation>Zieldatei für den Export wählen</translation>
    </message>
    <message>
        <source>F&amp;ile</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Chapter numbers and descriptions</source>
        <translation>&amp;Kapitelnummern und -beschreibungen</translation>
    </message>
    <message>
        <source>&amp;Scene numbers and descriptions</source>
        <translation>&amp;Szenennummern und -beschreibungen</translation>
    </message>
    <message>
        <source>&amp;Unused or empty chapters</source>
        <translation>&amp;Unbenutzte oder leere Kapitel</translation>
    </message>
    <message>
        <source>Unused or empty sc&amp;enes</source>
        <translation>Unbenutzte oder leere Sz&amp;enen</translation>
    </message>
    <message>
        <source>&amp;Title page</source>
        <translation>&amp;Titelseite</translation>
    </message>
    <message>
        <source>As the settings give</source>
        <translation>Wie in den Einstellungen</translation>
    </message>
    <message>
        <source>6 x 9 in</source>
        <translation>6 x 9 Zoll</translation>
    </message>
    <message>
        <source>Pa&amp;per</source>
        <translation>Pa&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Margins</source>
        <translation>Seiten&amp;ränder</translation>
    </message>
    <message>
        <source>&amp;Line spacing</source>
        <translation>&amp;Zeilenabstand</translation>
    </message>
    <message>
        <source>Body text size</source>
        <translation>Schriftgröße des Fließtexts</translation>
    </message>
    <message>
        <source>Body f&amp;ont</source>
        <translation>&amp;Grundschrift</translation>
    </message>
    <message>
        <source>Spaced</source>
        <translation>Mit Abstand</translation>
    </message>
    <message>
        <source>Indented</source>
        <translation>Mit Einzug</translation>
    </message>
    <message>
        <source>Par&amp;agraphs</source>
        <translation>&amp;Absätze</translation>
    </message>
    <message>
        <source>Scene se&amp;parator</source>
        <translation>Szenentrennze&amp;ichen</translation>
    </message>
    <message>
        <source>&amp;Justified</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>Chapters on &amp;new pages</source>
        <translation>Kapitel auf &amp;neuen Seiten</translation>
    </message>
    <message>
        <source>Page &amp;numbers</source>
        <translation>Seitenza&amp;hlen</translation>
    </message>
    <message>
        <source>&amp;Running header (surname / title / page)</source>
        <translation>&amp;Lebender Kolumnentitel (Nachname / Titel / Seite)</translation>
    </message>
    <message>
        <source>&amp;Word count on the title page</source>
        <translation>&amp;Wortzahl auf der Titelseite</translation>
    </message>
    <message>
        <source>&amp;Contact lines</source>
        <translation>K&amp;ontaktzeilen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Vorlage</translation>
    </message>
    <message>
        <source>The story</source>
        <translation>Die Geschichte</translation>
    </message>
    <message>
        <source>The story bible (characters, locations, items)</source>
        <translation>Die Story-Bibel (Figuren, Schauplätze, Gegenstände)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quillary Help</source>
        <translation>Quillary-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Zurück (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Vorwärts (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 was not found.</source>
        <translation>Das Benutzerhandbuch ist nicht installiert: %1 wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>TImportForm</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Headings, chapter lines and scene breaks</source>
        <translation>Überschriften, Kapitelzeilen und Szenenwechsel</translation>
    </message>
    <message>
        <source>Headings only</source>
        <translation>Nur Überschriften</translation>
    </message>
    <message>
        <source>Chapter headings, scenes at scene breaks</source>
        <translation>Kapitelüberschriften, Szenen an Szenenwechseln</translation>
    </message>
    <message>
        <source>One chapter a file</source>
        <translation>Ein Kapitel je Datei</translation>
    </message>
    <message>
        <source>Chapter / Scene</source>
        <translation>Kapitel / Szene</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Begins</source>
        <translation>Beginnt mit</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>&amp;Split:</source>
        <translation>&amp;Aufteilen:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>New project &amp;folder:</source>
        <translation>Neuer Projekt&amp;ordner:</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
    </message>
    <message>
        <source>%1 chapter(s), %2 scene(s), %3 words.</source>
        <translation>%1 Kapitel, %2 Szene(n), %3 Wörter.</translation>
    </message>
    <message>
        <source>New Project Folder</source>
        <translation>Neuer Projektordner</translation>
    </message>
    <message>
        <source>&amp;Add to &quot;%1&quot; after its last chapter</source>
        <translation>&amp;Zu „%1“ nach dessen letztem Kapitel hinzufügen</translation>
    </message>
    <message>
        <source>Make a &amp;new project</source>
        <translation>&amp;Neues Projekt anlegen</translation>
    </message>
</context>
<context>
    <name>TItemsForm</name>
    <message>
        <source>Manage Items</source>
        <translation>Gegenstände verwalten</translation>
    </message>
</context>
<context>
    <name>TLocationsForm</name>
    <message>
        <source>Manage Locations</source>
        <translation>Schauplätze verwalten</translation>
    </message>
</context>
<context>
    <name>TManageForm</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TMultipleAddForm</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TProjectForm</name>
    <message>
        <source>Project Options</source>
        <translation>Projektoptionen</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Project author</source>
        <translation>Autor des Projekts</translation>
    </message>
    <message>
        <source>Project folder</source>
        <translation>Projektordner</translation>
    </message>
    <message>
        <source>Choose project folder</source>
        <translation>Projektordner wählen</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Sprache der Rechtschreibprüfung</translation>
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
        <source>Move Project To</source>
        <translation>Projekt verschieben nach</translation>
    </message>
    <message>
        <source>Word goal (0 for none)</source>
        <translation>Wortziel (0 für keines)</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Abgabetermin</translation>
    </message>
    <message>
        <source>Contact lines for the manuscript&apos;s title page</source>
        <translation>Kontaktzeilen für die Titelseite des Manuskripts</translation>
    </message>
    <message>
        <source>E-book cover image</source>
        <translation>Titelbild des E-Books</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Choose the cover image</source>
        <translation>Titelbild wählen</translation>
    </message>
    <message>
        <source>No cover image</source>
        <translation>Kein Titelbild</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Whole project</source>
        <translation>Ganzes Projekt</translation>
    </message>
    <message>
        <source>%1, kept version</source>
        <translation>%1, behaltene Fassung</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>What a restore replaces is backed up first.</source>
        <translation>Was eine Wiederherstellung ersetzt, wird zuvor gesichert.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>The whole project: outline, story bible, notes and every scene.</source>
        <translation>Das ganze Projekt: Gliederung, Story-Bibel, Notizen und alle Szenen.</translation>
    </message>
</context>
<context>
    <name>TScenesForm</name>
    <message>
        <source>Manage Scenes</source>
        <translation>Szenen verwalten</translation>
    </message>
</context>
<context>
    <name>TSearchReplaceForm</name>
    <message>
        <source>With regular expressions, \1 to \9 in the replacement stand for the text of the pattern&apos;s groups, \0 for the whole match, and \\ for a backslash.</source>
        <translation>Bei regulären Ausdrücken stehen \1 bis \9 in der Ersetzung für den Text der Gruppen des Musters, \0 für den ganzen Treffer und \\ für einen Backslash.</translation>
    </message>
    <message>
        <source>Search and Replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>W&amp;hole word</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>&amp;Regular expressions</source>
        <translation>&amp;Reguläre Ausdrücke</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Replace &amp;Selected</source>
        <translation>&amp;Ausgewählte ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Geben Sie ein, wonach gesucht werden soll.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Searching... %1 found so far.</source>
        <translation>Suche läuft... bisher %1 gefunden.</translation>
    </message>
    <message>
        <source>There is no text to search.</source>
        <translation>Es gibt keinen Text zu durchsuchen.</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Keine Treffer.</translation>
    </message>
    <message>
        <source>%1 match in %2 text.</source>
        <translation>%1 Treffer in %2 Text.</translation>
    </message>
    <message>
        <source>%1 match in %2 texts.</source>
        <translation>%1 Treffer in %2 Texten.</translation>
    </message>
    <message>
        <source>%1 matches in %2 text.</source>
        <translation>%1 Treffer in %2 Text.</translation>
    </message>
    <message>
        <source>%1 matches in %2 texts.</source>
        <translation>%1 Treffer in %2 Texten.</translation>
    </message>
    <message>
        <source>Nothing was replaced.</source>
        <translation>Es wurde nichts ersetzt.</translation>
    </message>
    <message>
        <source>Replaced %1 match.</source>
        <translation>%1 Treffer ersetzt.</translation>
    </message>
    <message>
        <source>Replaced %1 matches.</source>
        <translation>%1 Treffer ersetzt.</translation>
    </message>
    <message>
        <source> %1 had changed since the search and were left alone.</source>
        <translation> %1 hatten sich seit der Suche geändert und blieben unangetastet.</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Words written per day over the last</source>
        <translation>&amp;Geschriebene Wörter pro Tag in den letzten</translation>
    </message>
    <message>
        <source>Written in these days:</source>
        <translation>In diesen Tagen geschrieben:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Aktuelle Serie:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Längste Serie:</translation>
    </message>
    <message>
        <source>To meet the deadline:</source>
        <translation>Bis zum Abgabetermin:</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>No word goal (Projects, Options)</source>
        <translation>Kein Wortziel (Projekte, Optionen)</translation>
    </message>
    <message>
        <source>Goal of %1 words reached</source>
        <translation>Ziel von %1 Wörtern erreicht</translation>
    </message>
    <message>
        <source>%1 words to go, no deadline</source>
        <translation>Noch %1 Wörter, kein Abgabetermin</translation>
    </message>
    <message>
        <source>The deadline (%1) has passed; %2 words to go</source>
        <translation>Der Abgabetermin (%1) ist verstrichen; noch %2 Wörter</translation>
    </message>
    <message>
        <source>%1 words a day until %2 (%3 words to go)</source>
        <translation>%1 Wörter pro Tag bis %2 (noch %3 Wörter)</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
</context>
</TS>
