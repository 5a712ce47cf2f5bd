<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MainForm</name>
    <message>
        <source>Backup taken.</source>
        <translation>Sicherung erstellt.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>The book was exported to %1, as far as these could be read:
%2</source>
        <translation>Das Buch wurde nach %1 exportiert, soweit diese Teile gelesen werden konnten:
%2</translation>
    </message>
    <message>
        <source>Deleted scene %1</source>
        <translation>Gelöschte Szene %1</translation>
    </message>
    <message>
        <source>The scene of that copy is no longer in the story.</source>
        <translation>Die Szene dieser Kopie ist nicht mehr in der Geschichte.</translation>
    </message>
    <message>
        <source>That backup holds no text of the scene.</source>
        <translation>Diese Sicherung enthält keinen Text der Szene.</translation>
    </message>
    <message>
        <source>Restored. What it replaced was backed up first, and can be restored the same way.</source>
        <translation>Wiederhergestellt. Was dabei ersetzt wurde, wurde zuvor gesichert und kann auf dieselbe Weise wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation>&amp;Projekte</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Recen&amp;t Projects</source>
        <translation>&amp;Zuletzt geöffnete Projekte</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Searc&amp;h and Replace...</source>
        <translation>Suchen und &amp;ersetzen...</translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation>&amp;Kapitel</translation>
    </message>
    <message>
        <source>&amp;Add Chapter</source>
        <translation>Kapitel &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Multiple Chapters...</source>
        <translation>&amp;Mehrere Kapitel hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Mana&amp;ge Chapters...</source>
        <translation>Kapitel &amp;verwalten...</translation>
    </message>
    <message>
        <source>&amp;Renumber Chapters</source>
        <translation>Kapitel &amp;neu nummerieren</translation>
    </message>
    <message>
        <source>&amp;Delete Chapter(s)</source>
        <translation>Kapitel &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Scenes</source>
        <translation>&amp;Szenen</translation>
    </message>
    <message>
        <source>&amp;Add Scene</source>
        <translation>Szene &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;New Scene After This One</source>
        <translation>&amp;Neue Szene nach dieser</translation>
    </message>
    <message>
        <source>Add &amp;Multiple Scenes...</source>
        <translation>&amp;Mehrere Szenen hinzufügen...</translation>
    </message>
    <message>
        <source>Mana&amp;ge Scenes...</source>
        <translation>Szenen &amp;verwalten...</translation>
    </message>
    <message>
        <source>&amp;Renumber Scenes</source>
        <translation>Szenen ne&amp;u nummerieren</translation>
    </message>
    <message>
        <source>&amp;Delete Scene(s)</source>
        <translation>Szene(n) &amp;löschen</translation>
    </message>
    <message>
        <source>Cha&amp;racters</source>
        <translation>&amp;Figuren</translation>
    </message>
    <message>
        <source>&amp;Add Character</source>
        <translation>Figur &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Mana&amp;ge Characters...</source>
        <translation>Figuren &amp;verwalten...</translation>
    </message>
    <message>
        <source>&amp;Delete Character(s)</source>
        <translation>Figur(en) &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Locations</source>
        <translation>Schaup&amp;lätze</translation>
    </message>
    <message>
        <source>&amp;Add Location</source>
        <translation>Schauplatz &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Mana&amp;ge Locations...</source>
        <translation>Schauplätze &amp;verwalten...</translation>
    </message>
    <message>
        <source>&amp;Delete Location(s)</source>
        <translation>Schauplatz/-plätze &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Gegenstände</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>Gegenstand &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Mana&amp;ge Items...</source>
        <translation>Gegenstände &amp;verwalten...</translation>
    </message>
    <message>
        <source>&amp;Delete Item(s)</source>
        <translation>Gegenstand/-stände &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Configuration...</source>
        <translation>&amp;Konfiguration...</translation>
    </message>
    <message>
        <source>&amp;Reload Configuration</source>
        <translation>Konfiguration &amp;neu laden</translation>
    </message>
    <message>
        <source>&amp;Save Configuration</source>
        <translation>Konfiguration &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Outline...</source>
        <translation>&amp;Gliederung...</translation>
    </message>
    <message>
        <source>&amp;Timeline...</source>
        <translation>&amp;Zeitleiste...</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>&amp;Focus Mode</source>
        <translation>&amp;Fokusmodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>C&amp;heck For New Version...</source>
        <translation>Nach neuer &amp;Version suchen...</translation>
    </message>
    <message>
        <source>Add Chapter</source>
        <translation>Kapitel hinzufügen</translation>
    </message>
    <message>
        <source>Add Multiple Chapters...</source>
        <translation>Mehrere Kapitel hinzufügen...</translation>
    </message>
    <message>
        <source>Renumber Chapters</source>
        <translation>Kapitel neu nummerieren</translation>
    </message>
    <message>
        <source>Delete Chapter(s)</source>
        <translation>Kapitel löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Add Scene</source>
        <translation>Szene hinzufügen</translation>
    </message>
    <message>
        <source>Add Multiple Scenes...</source>
        <translation>Mehrere Szenen hinzufügen...</translation>
    </message>
    <message>
        <source>Renumber Scenes</source>
        <translation>Szenen neu nummerieren</translation>
    </message>
    <message>
        <source>Delete Scene(s)</source>
        <translation>Szene(n) löschen</translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation>Figur hinzufügen</translation>
    </message>
    <message>
        <source>Delete Character(s)</source>
        <translation>Figur(en) löschen</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Schauplatz hinzufügen</translation>
    </message>
    <message>
        <source>Delete Location(s)</source>
        <translation>Schauplatz/-plätze löschen</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Gegenstand hinzufügen</translation>
    </message>
    <message>
        <source>Delete Item(s)</source>
        <translation>Gegenstand/-stände löschen</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Manage Chapters</source>
        <translation>Kapitel verwalten</translation>
    </message>
    <message>
        <source>Delete Chapters</source>
        <translation>Kapitel löschen</translation>
    </message>
    <message>
        <source>Manage Scenes</source>
        <translation>Szenen verwalten</translation>
    </message>
    <message>
        <source>Delete Scenes</source>
        <translation>Szenen löschen</translation>
    </message>
    <message>
        <source>Manage Characters</source>
        <translation>Figuren verwalten</translation>
    </message>
    <message>
        <source>Delete Characters</source>
        <translation>Figuren löschen</translation>
    </message>
    <message>
        <source>Manage Locations</source>
        <translation>Schauplätze verwalten</translation>
    </message>
    <message>
        <source>Delete Locations</source>
        <translation>Schauplätze löschen</translation>
    </message>
    <message>
        <source>Manage Items</source>
        <translation>Gegenstände verwalten</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Gegenstände löschen</translation>
    </message>
    <message>
        <source>Previous scene</source>
        <translation>Vorherige Szene</translation>
    </message>
    <message>
        <source>Next scene</source>
        <translation>Nächste Szene</translation>
    </message>
    <message>
        <source>Lock scene</source>
        <translation>Szene sperren</translation>
    </message>
    <message>
        <source>Keep this version</source>
        <translation>Diese Fassung behalten</translation>
    </message>
    <message>
        <source>Go back to the kept version</source>
        <translation>Zur behaltenen Fassung zurückkehren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cut (delete to clipboard)</source>
        <translation>Ausschneiden (in die Zwischenablage löschen)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Header 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Header 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Header 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Normal text</source>
        <translation>Normaler Text</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Chapter header</source>
        <translation>Kapitelüberschrift</translation>
    </message>
    <message>
        <source>Scene header</source>
        <translation>Szenenüberschrift</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Project notes</source>
        <translation>Projektnotizen</translation>
    </message>
    <message>
        <source>%1  ·  %2 words  ·  book %3 words</source>
        <translation>%1  ·  %2 Wörter  ·  Buch %3 Wörter</translation>
    </message>
    <message>
        <source>Import Manuscripts</source>
        <translation>Manuskripte importieren</translation>
    </message>
    <message>
        <source>Manuscripts and projects (*.docx *.odt *.rtf *.md *.markdown *.html *.htm *.txt nwProject.nwx *.msk *.scrivx)</source>
        <translation>Manuskripte und Projekte (*.docx *.odt *.rtf *.md *.markdown *.html *.htm *.txt nwProject.nwx *.msk *.scrivx)</translation>
    </message>
    <message>
        <source>Projects of novelWriter, Manuskript, Scrivener (nwProject.nwx *.msk *.scrivx)</source>
        <translation>Projekte von novelWriter, Manuskript, Scrivener (nwProject.nwx *.msk *.scrivx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Imported into %1</source>
        <translation>Importiert nach %1</translation>
    </message>
    <message>
        <source>Imported %1 chapter(s) after the last one</source>
        <translation>%1 Kapitel nach dem letzten importiert</translation>
    </message>
    <message>
        <source>Main toolbar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>Chapters and scenes</source>
        <translation>Kapitel und Szenen</translation>
    </message>
    <message>
        <source>Chapter list</source>
        <translation>Kapitelliste</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Short Desc</source>
        <translation>Kurzbeschr.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Scene list</source>
        <translation>Szenenliste</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>ChapterID</source>
        <translation>Kapitel-ID</translation>
    </message>
    <message>
        <source>Chapter and scene divider</source>
        <translation>Trenner zwischen Kapiteln und Szenen</translation>
    </message>
    <message>
        <source>Story bible</source>
        <translation>Story-Bibel</translation>
    </message>
    <message>
        <source>Left column divider</source>
        <translation>Trenner der linken Spalte</translation>
    </message>
    <message>
        <source>Story bible divider</source>
        <translation>Trenner der Story-Bibel</translation>
    </message>
    <message>
        <source>Editor toolbar</source>
        <translation>Editor-Symbolleiste</translation>
    </message>
    <message>
        <source>Chapter and scene header preview</source>
        <translation>Vorschau der Kapitel- und Szenenüberschrift</translation>
    </message>
    <message>
        <source>Scene text</source>
        <translation>Szenentext</translation>
    </message>
    <message>
        <source>Scene details</source>
        <translation>Szenendetails</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>no viewpoint</source>
        <translation>keine Perspektivfigur</translation>
    </message>
    <message>
        <source>When, in the story&apos;s own terms</source>
        <translation>Wann, in der Zeitrechnung der Geschichte</translation>
    </message>
    <message>
        <source>when: Day 4, Third Age 3019</source>
        <translation>wann: Tag 4, Drittes Zeitalter 3019</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>select a date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Scene date</source>
        <translation>Szenendatum</translation>
    </message>
    <message>
        <source>Scene time</source>
        <translation>Szenenuhrzeit</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Scene description</source>
        <translation>Szenenbeschreibung</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Character list</source>
        <translation>Figurenliste</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Character details</source>
        <translation>Figurendetails</translation>
    </message>
    <message>
        <source>Characters list divider</source>
        <translation>Trenner der Figurenliste</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Schauplätze</translation>
    </message>
    <message>
        <source>Location list</source>
        <translation>Schauplatzliste</translation>
    </message>
    <message>
        <source>Long Name</source>
        <translation>Langer Name</translation>
    </message>
    <message>
        <source>Location details</source>
        <translation>Schauplatzdetails</translation>
    </message>
    <message>
        <source>Locations list divider</source>
        <translation>Trenner der Schauplatzliste</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>Item list</source>
        <translation>Gegenstandsliste</translation>
    </message>
    <message>
        <source>Item details</source>
        <translation>Gegenstandsdetails</translation>
    </message>
    <message>
        <source>Items list divider</source>
        <translation>Trenner der Gegenstandsliste</translation>
    </message>
    <message>
        <source>Character short name</source>
        <translation>Kurzname der Figur</translation>
    </message>
    <message>
        <source>Character full name</source>
        <translation>Vollständiger Name der Figur</translation>
    </message>
    <message>
        <source>Aliases (separate using ; )</source>
        <translation>Aliasse (mit ; trennen)</translation>
    </message>
    <message>
        <source>Character aliases</source>
        <translation>Aliasse der Figur</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Alter in Jahren</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Height in centimetres</source>
        <translation>Größe in Zentimetern</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Height in feet and inches</source>
        <translation>Größe in Fuß und Zoll</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Weight in kilograms</source>
        <translation>Gewicht in Kilogramm</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Weight in pounds</source>
        <translation>Gewicht in Pfund</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Geburt</translation>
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
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Female Major</source>
        <translation>Weiblich, Hauptfigur</translation>
    </message>
    <message>
        <source>Female Minor</source>
        <translation>Weiblich, Nebenfigur</translation>
    </message>
    <message>
        <source>Male Major</source>
        <translation>Männlich, Hauptfigur</translation>
    </message>
    <message>
        <source>Male Minor</source>
        <translation>Männlich, Nebenfigur</translation>
    </message>
    <message>
        <source>Other Major</source>
        <translation>Andere, Hauptfigur</translation>
    </message>
    <message>
        <source>Other Minor</source>
        <translation>Andere, Nebenfigur</translation>
    </message>
    <message>
        <source>Gender...</source>
        <translation>Geschlecht...</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kurzbeschreibung</translation>
    </message>
    <message>
        <source>Character short description</source>
        <translation>Kurzbeschreibung der Figur</translation>
    </message>
    <message>
        <source>Character description</source>
        <translation>Beschreibung der Figur</translation>
    </message>
    <message>
        <source>Lock or unlock character</source>
        <translation>Figur sperren oder entsperren</translation>
    </message>
    <message>
        <source>Save changes to character</source>
        <translation>Änderungen an der Figur speichern</translation>
    </message>
    <message>
        <source>Discard changes to character</source>
        <translation>Änderungen an der Figur verwerfen</translation>
    </message>
    <message>
        <source>Location short name</source>
        <translation>Kurzname des Schauplatzes</translation>
    </message>
    <message>
        <source>Location long name</source>
        <translation>Langer Name des Schauplatzes</translation>
    </message>
    <message>
        <source>Location aliases</source>
        <translation>Aliasse des Schauplatzes</translation>
    </message>
    <message>
        <source>Location short description</source>
        <translation>Kurzbeschreibung des Schauplatzes</translation>
    </message>
    <message>
        <source>Location description</source>
        <translation>Beschreibung des Schauplatzes</translation>
    </message>
    <message>
        <source>Lock or unlock location</source>
        <translation>Schauplatz sperren oder entsperren</translation>
    </message>
    <message>
        <source>Save changes to location</source>
        <translation>Änderungen am Schauplatz speichern</translation>
    </message>
    <message>
        <source>Discard changes to location</source>
        <translation>Änderungen am Schauplatz verwerfen</translation>
    </message>
    <message>
        <source>Item short name</source>
        <translation>Kurzname des Gegenstands</translation>
    </message>
    <message>
        <source>Item long name</source>
        <translation>Langer Name des Gegenstands</translation>
    </message>
    <message>
        <source>Item aliases</source>
        <translation>Aliasse des Gegenstands</translation>
    </message>
    <message>
        <source>Item short description</source>
        <translation>Kurzbeschreibung des Gegenstands</translation>
    </message>
    <message>
        <source>Item description</source>
        <translation>Beschreibung des Gegenstands</translation>
    </message>
    <message>
        <source>Lock or unlock item</source>
        <translation>Gegenstand sperren oder entsperren</translation>
    </message>
    <message>
        <source>Save changes to item</source>
        <translation>Änderungen am Gegenstand speichern</translation>
    </message>
    <message>
        <source>Discard changes to item</source>
        <translation>Änderungen am Gegenstand verwerfen</translation>
    </message>
    <message>
        <source>Loading configuration...</source>
        <translation>Konfiguration wird geladen...</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Konfiguration wird gespeichert...</translation>
    </message>
    <message>
        <source>Words written</source>
        <translation>Geschriebene Wörter</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Choose project folder</source>
        <translation>Projektordner wählen</translation>
    </message>
    <message>
        <source>Project &amp;name</source>
        <translation>Projekt&amp;name</translation>
    </message>
    <message>
        <source>as the title page names you</source>
        <translation>wie die Titelseite Sie nennt</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Autor</translation>
    </message>
    <message>
        <source>Project folder</source>
        <translation>Projektordner</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Projektordner</translation>
    </message>
    <message>
        <source>A new project needs a name and a folder.</source>
        <translation>Ein neues Projekt braucht einen Namen und einen Ordner.</translation>
    </message>
    <message>
        <source>

It is in the window &quot;%1&quot;.</source>
        <translation>

Es ist im Fenster „%1“ geöffnet.</translation>
    </message>
    <message>
        <source>

Open it read-only? Changes can then be kept only with Save As.</source>
        <translation>

Schreibgeschützt öffnen? Änderungen lassen sich dann nur mit „Speichern unter“ behalten.</translation>
    </message>
    <message>
        <source>Open &amp;Read-Only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>The project was opened; what was found wrong and repaired:

</source>
        <translation>Das Projekt wurde geöffnet; gefundene und behobene Fehler:

</translation>
    </message>
    <message>
        <source>Not saved yet; trying again every few seconds</source>
        <translation>Noch nicht gespeichert; neuer Versuch alle paar Sekunden</translation>
    </message>
    <message>
        <source> Your text is kept and saved as soon as it can be.</source>
        <translation> Ihr Text bleibt erhalten und wird gespeichert, sobald es möglich ist.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>The project is read-only; the cover image was not copied.</source>
        <translation>Das Projekt ist schreibgeschützt; das Titelbild wurde nicht kopiert.</translation>
    </message>
    <message>
        <source>The cover image was not copied: %1</source>
        <translation>Das Titelbild wurde nicht kopiert: %1</translation>
    </message>
    <message>
        <source>The book was printed as far as these could be read:
%1</source>
        <translation>Das Buch wurde gedruckt, soweit diese Teile gelesen werden konnten:
%1</translation>
    </message>
    <message>
        <source>Project notes - select a scene to write in it</source>
        <translation>Projektnotizen – wählen Sie eine Szene, um darin zu schreiben</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>There is no project on disk to keep versions in.</source>
        <translation>Es gibt kein Projekt auf der Festplatte, in dem Fassungen behalten werden könnten.</translation>
    </message>
    <message>
        <source>The project is open read-only; its backups cannot be written.</source>
        <translation>Das Projekt ist schreibgeschützt geöffnet; seine Sicherungen können nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>This version of &quot;%1&quot; is kept.</source>
        <translation>Diese Fassung von „%1“ wird behalten.</translation>
    </message>
    <message>
        <source>Go back to the version of &quot;%1&quot; kept on %2?</source>
        <translation>Zur am %2 behaltenen Fassung von „%1“ zurückkehren?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no kept version. Go back to its text as last saved?</source>
        <translation>„%1“ hat keine behaltene Fassung. Zum zuletzt gespeicherten Text zurückkehren?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no kept version, and it has not changed since it was last saved.</source>
        <translation>„%1“ hat keine behaltene Fassung und wurde seit dem letzten Speichern nicht geändert.</translation>
    </message>
    <message>
        <source>

What the scene holds now is kept in the backups first.</source>
        <translation>

Der jetzige Inhalt der Szene wird zuvor in den Sicherungen aufbewahrt.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Replaced 1 match.</source>
        <translation>1 Treffer ersetzt.</translation>
    </message>
    <message>
        <source>Replaced %1 matches.</source>
        <translation>%1 Treffer ersetzt.</translation>
    </message>
</context>
<context>
    <name>SpellCheck</name>
    <message>
        <source>Spelling is off: the dictionary %1 is not installed.</source>
        <translation>Die Rechtschreibprüfung ist aus: Das Wörterbuch %1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (nicht installiert)</translation>
    </message>
</context>
</TS>
