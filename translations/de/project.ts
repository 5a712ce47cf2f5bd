<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Project</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is no PNG or JPEG image.</source>
        <translation>%1 ist kein PNG- oder JPEG-Bild.</translation>
    </message>
    <message>
        <source>The cover image %1 is missing.</source>
        <translation>Das Titelbild %1 fehlt.</translation>
    </message>
    <message>
        <source>The cover image %1 is no PNG or JPEG image.</source>
        <translation>Das Titelbild %1 ist kein PNG- oder JPEG-Bild.</translation>
    </message>
    <message>
        <source>%1 is a link to a place outside the project; it is not read or written.</source>
        <translation>%1 ist eine Verknüpfung zu einem Ort außerhalb des Projekts; sie wird weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>it is a link to a place outside the project</source>
        <translation>sie ist eine Verknüpfung zu einem Ort außerhalb des Projekts</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it changed while being opened</source>
        <translation>sie hat sich beim Öffnen geändert</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>something else of that name is there</source>
        <translation>dort gibt es bereits etwas anderes mit diesem Namen</translation>
    </message>
    <message>
        <source>the folder above it is read-only</source>
        <translation>der übergeordnete Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Could not move %1 to %2: %3.</source>
        <translation>%1 konnte nicht nach %2 verschoben werden: %3.</translation>
    </message>
    <message>
        <source>The notes file %1</source>
        <translation>Die Notizdatei %1</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Die Datei %1</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Its version was kept and loaded; yours is saved as %2.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Dessen Fassung wurde behalten und geladen; Ihre ist als %2 gespeichert.</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB the editor can show</source>
        <translation>sie ist %1 MB groß, mehr als die %2 MB, die der Editor anzeigen kann</translation>
    </message>
    <message>
        <source>The file %1 of scene %2 is not RTF; it is read as plain text.</source>
        <translation>Die Datei %1 der Szene %2 ist kein RTF; sie wird als reiner Text gelesen.</translation>
    </message>
    <message>
        <source>Scene %1 has no file %2; it opens empty.</source>
        <translation>Szene %1 hat keine Datei %2; sie wird leer geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 of scene %2 cannot be read (%3); it opens empty and the file is left as it is.</source>
        <translation>Die Datei %1 der Szene %2 kann nicht gelesen werden (%3); die Szene wird leer geöffnet und die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The project folder %1 cannot be opened: %2.</source>
        <translation>Der Projektordner %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1 is not a Quillary project: it holds no %2.</source>
        <translation>%1 ist kein Quillary-Projekt: Es enthält keine Datei %2.</translation>
    </message>
    <message>
        <source>There is no project index.</source>
        <translation>Es gibt keinen Projektindex.</translation>
    </message>
    <message>
        <source>The project index cannot be read: %1.</source>
        <translation>Der Projektindex kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>%1 The scenes were recovered from their files.</source>
        <translation>%1 Die Szenen wurden aus ihren Dateien wiederhergestellt.</translation>
    </message>
    <message>
        <source>The file %1 belongs to no scene and cannot be read (%2); it is left as it is.</source>
        <translation>Die Datei %1 gehört zu keiner Szene und kann nicht gelesen werden (%2); sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The file %1 belongs to no scene and the story has no identifier left for it; it is left as it is.</source>
        <translation>Die Datei %1 gehört zu keiner Szene, und die Geschichte hat keine Kennung mehr für sie frei; sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The file %1 belongs to no scene; it was added to the chapter &quot;%2&quot; and is read as plain text.</source>
        <translation>Die Datei %1 gehört zu keiner Szene; sie wurde dem Kapitel „%2“ hinzugefügt und wird als reiner Text gelesen.</translation>
    </message>
    <message>
        <source>The file %1 belongs to no scene; it was added to the chapter &quot;%2&quot;.</source>
        <translation>Die Datei %1 gehört zu keiner Szene; sie wurde dem Kapitel „%2“ hinzugefügt.</translation>
    </message>
    <message>
        <source>The story has no identifier left for the chapter &quot;%1&quot;; the files it would hold are left as they are.</source>
        <translation>Die Geschichte hat keine Kennung mehr für das Kapitel „%1“ frei; die Dateien, die es enthalten würde, bleiben unverändert.</translation>
    </message>
    <message>
        <source>The file %1 is not RTF; it is read as plain text.</source>
        <translation>Die Datei %1 ist kein RTF; sie wird als reiner Text gelesen.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2); the notes open empty and the file is left as it is.</source>
        <translation>Die Datei %1 kann nicht gelesen werden (%2); die Notizen werden leer geöffnet und die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The project folder %1 is no longer there (it was moved or deleted). Your text is kept; use Save As to save the project elsewhere.</source>
        <translation>Der Projektordner %1 ist nicht mehr vorhanden (er wurde verschoben oder gelöscht). Ihr Text bleibt erhalten; speichern Sie das Projekt mit „Speichern unter“ an einem anderen Ort.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2), so it was not replaced; your text is saved as %3.</source>
        <translation>%1 kann nicht gelesen werden (%2) und wurde daher nicht ersetzt; Ihr Text ist als %3 gespeichert.</translation>
    </message>
    <message>
        <source>%1 The project index was not replaced, so the copy of the old one is not lost.</source>
        <translation>%1 Der Projektindex wurde nicht ersetzt, damit die Kopie des alten nicht verloren geht.</translation>
    </message>
    <message>
        <source>The project index %1 cannot be read (%2), so it was not replaced.</source>
        <translation>Der Projektindex %1 kann nicht gelesen werden (%2) und wurde daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>The project index was changed by another program. Its version is kept as %1.</source>
        <translation>Der Projektindex wurde von einem anderen Programm geändert. Dessen Fassung ist als %1 behalten.</translation>
    </message>
    <message>
        <source>The folder %1 is not empty; a new project needs an empty folder.</source>
        <translation>Der Ordner %1 ist nicht leer; ein neues Projekt braucht einen leeren Ordner.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2) and was not copied.</source>
        <translation>%1 konnte nicht gelesen werden (%2) und wurde nicht kopiert.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A new project cannot have a negative number of records.</source>
        <translation>Ein neues Projekt kann keine negative Anzahl von Einträgen haben.</translation>
    </message>
    <message>
        <source>A new project of %1 records is more than a story can hold (%2).</source>
        <translation>Ein neues Projekt mit %1 Einträgen ist mehr, als eine Geschichte fassen kann (%2).</translation>
    </message>
    <message>
        <source>the project&apos;s index</source>
        <translation>der Projektindex</translation>
    </message>
    <message>
        <source>the project&apos;s lock file</source>
        <translation>die Sperrdatei des Projekts</translation>
    </message>
    <message>
        <source>the project&apos;s notes</source>
        <translation>die Projektnotizen</translation>
    </message>
    <message>
        <source>the project&apos;s scenes folder</source>
        <translation>der Szenenordner des Projekts</translation>
    </message>
    <message>
        <source>the project&apos;s trash folder</source>
        <translation>der Papierkorbordner des Projekts</translation>
    </message>
    <message>
        <source>the project&apos;s backups folder</source>
        <translation>der Sicherungsordner des Projekts</translation>
    </message>
    <message>
        <source>the project&apos;s cover image</source>
        <translation>das Titelbild des Projekts</translation>
    </message>
    <message>
        <source>a copy of the project&apos;s index</source>
        <translation>eine Kopie des Projektindex</translation>
    </message>
    <message>
        <source>the same file as %1</source>
        <translation>dieselbe Datei wie %1</translation>
    </message>
    <message>
        <source>the same file as %1 in the project</source>
        <translation>dieselbe Datei wie %1 im Projekt</translation>
    </message>
    <message>
        <source>%1 line(s) of %2 are no day&apos;s count; they are kept as they are.</source>
        <translation>%1 Zeile(n) von %2 sind keine Tageszählung; sie bleiben unverändert.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); the words written are counted for this session only.</source>
        <translation>%1 kann nicht gelesen werden (%2); die geschriebenen Wörter werden nur für diese Sitzung gezählt.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>die Sperrdatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>Prozess %1 auf %2</translation>
    </message>
    <message>
        <source>The project %1 is open in another Quillary (%2).</source>
        <translation>Das Projekt %1 ist in einem anderen Quillary geöffnet (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is neither a project folder nor a %2 file.</source>
        <translation>%1 ist weder ein Projektordner noch eine %2-Datei.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Es ist kein Projekt geöffnet.</translation>
    </message>
    <message>
        <source>The folder cannot be written to; the project is open read-only.</source>
        <translation>In den Ordner kann nicht geschrieben werden; das Projekt ist schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>The project cannot be locked (%1); it is open read-only.</source>
        <translation>Das Projekt kann nicht gesperrt werden (%1); es ist schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>A new project cannot be made inside the open one.</source>
        <translation>Ein neues Projekt kann nicht innerhalb des geöffneten angelegt werden.</translation>
    </message>
    <message>
        <source>%1 cannot hold the project: the project is in it, or it is in the project.</source>
        <translation>%1 kann das Projekt nicht aufnehmen: Das Projekt liegt darin, oder es liegt im Projekt.</translation>
    </message>
    <message>
        <source>The folder %1 is not empty; the project needs an empty folder.</source>
        <translation>Der Ordner %1 ist nicht leer; das Projekt braucht einen leeren Ordner.</translation>
    </message>
    <message>
        <source>The project cannot be locked in %1 (%2).</source>
        <translation>Das Projekt kann in %1 nicht gesperrt werden (%2).</translation>
    </message>
    <message>
        <source>another Quillary holds it</source>
        <translation>ein anderes Quillary hält es</translation>
    </message>
    <message>
        <source>A project open read-only cannot be moved.</source>
        <translation>Ein schreibgeschützt geöffnetes Projekt kann nicht verschoben werden.</translation>
    </message>
    <message>
        <source>The project could not be locked after the move.</source>
        <translation>Das Projekt konnte nach dem Verschieben nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>The file is not RTF; it was read as plain text.</source>
        <translation>Die Datei ist kein RTF; sie wurde als reiner Text gelesen.</translation>
    </message>
    <message>
        <source>in the project&apos;s scenes folder</source>
        <translation>im Szenenordner des Projekts</translation>
    </message>
    <message>
        <source>in the project&apos;s trash folder</source>
        <translation>im Papierkorbordner des Projekts</translation>
    </message>
    <message>
        <source>in the project&apos;s backups folder</source>
        <translation>im Sicherungsordner des Projekts</translation>
    </message>
</context>
<context>
    <name>ProjectIndex</name>
    <message>
        <source>has the identifier %1, out of range (0 to %2)</source>
        <translation>hat die Kennung %1, außerhalb des Bereichs (0 bis %2)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>has no identifier</source>
        <translation>hat keine Kennung</translation>
    </message>
    <message>
        <source>has an identifier that is not a whole number</source>
        <translation>hat eine Kennung, die keine ganze Zahl ist</translation>
    </message>
    <message>
        <source>whole number of 0 or more</source>
        <translation>ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>whole number</source>
        <translation>ganze Zahl</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>one of its names</source>
        <translation>einer seiner Namen</translation>
    </message>
    <message>
        <source>has an unknown field %1, left out</source>
        <translation>hat ein unbekanntes Feld %1, ausgelassen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be %2; read as %3</source>
        <translation>hat im Feld „%1“ einen falschen Wert (erwartet: %2); gelesen als %3</translation>
    </message>
    <message>
        <source>The project index is empty.</source>
        <translation>Der Projektindex ist leer.</translation>
    </message>
    <message>
        <source>The project index is not valid JSON: %1 at byte %2 (the file ends too soon).</source>
        <translation>Der Projektindex ist kein gültiges JSON: %1 bei Byte %2 (die Datei endet zu früh).</translation>
    </message>
    <message>
        <source>The project index is not valid JSON: %1 at byte %2.</source>
        <translation>Der Projektindex ist kein gültiges JSON: %1 bei Byte %2.</translation>
    </message>
    <message>
        <source>The project index holds no JSON object.</source>
        <translation>Der Projektindex enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>the project index</source>
        <translation>der Projektindex</translation>
    </message>
    <message>
        <source>character %1</source>
        <translation>Figur %1</translation>
    </message>
    <message>
        <source>location %1</source>
        <translation>Schauplatz %1</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>Gegenstand %1</translation>
    </message>
    <message>
        <source>The project index gives no format version; read as version %1.</source>
        <translation>Der Projektindex nennt keine Formatversion; gelesen als Version %1.</translation>
    </message>
    <message>
        <source>The project index gives the format version %1, which is none; read as version %2.</source>
        <translation>Der Projektindex nennt die Formatversion %1, die keine ist; gelesen als Version %2.</translation>
    </message>
    <message>
        <source>This project was saved in project format %1, newer than this Quillary (%2) can read (format %3 and older). Open it with a newer Quillary.</source>
        <translation>Dieses Projekt wurde im Projektformat %1 gespeichert, neuer als dieses Quillary (%2) lesen kann (Format %3 und älter). Öffnen Sie es mit einem neueren Quillary.</translation>
    </message>
    <message>
        <source>This project was saved in project format %1 by %2, newer than this Quillary (%3) can read (format %4 and older). Open it with a newer Quillary.</source>
        <translation>Dieses Projekt wurde von %2 im Projektformat %1 gespeichert, neuer als dieses Quillary (%3) lesen kann (Format %4 und älter). Öffnen Sie es mit einem neueren Quillary.</translation>
    </message>
    <message>
        <source>The project index is in format %1, which this Quillary cannot read.</source>
        <translation>Der Projektindex hat das Format %1, das dieses Quillary nicht lesen kann.</translation>
    </message>
    <message>
        <source>The project settings are not an object; defaults used.</source>
        <translation>Die Projekteinstellungen sind kein Objekt; Standardwerte verwendet.</translation>
    </message>
    <message>
        <source>the project settings</source>
        <translation>der Einstellungsblock des Projekts</translation>
    </message>
    <message>
        <source>word list entries</source>
        <translation>Wörterlisteneinträge</translation>
    </message>
    <message>
        <source>contact lines</source>
        <translation>Kontaktzeilen</translation>
    </message>
    <message>
        <source>name the cover image &quot;%1&quot;, which is no image file of the project folder; left out</source>
        <translation>nennt als Titelbild „%1“, das keine Bilddatei des Projektordners ist; ausgelassen</translation>
    </message>
    <message>
        <source>have %1 %2 that are not text, left out</source>
        <translation>hat %1 %2, die kein Text sind, ausgelassen</translation>
    </message>
    <message>
        <source>have a &quot;%1&quot; that is not a list; read as empty</source>
        <translation>hat ein „%1“, das keine Liste ist; gelesen als leer</translation>
    </message>
    <message>
        <source>The name counters are not an object; counted from the records.</source>
        <translation>Die Namenszähler sind kein Objekt; aus den Einträgen gezählt.</translation>
    </message>
    <message>
        <source>the name counters</source>
        <translation>der Block der Namenszähler</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a list, left out</source>
        <translation>hat ein „%1“, das keine Liste ist, ausgelassen</translation>
    </message>
    <message>
        <source>%1 and all records after it were left out: a story holds at most %2 records.</source>
        <translation>%1 und alle folgenden Einträge wurden ausgelassen: Eine Geschichte fasst höchstens %2 Einträge.</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>Kapitel %1</translation>
    </message>
    <message>
        <source>scene %1 of %2</source>
        <translation>Szene %1 von %2</translation>
    </message>
    <message>
        <source>scene %1 %2 of %3</source>
        <translation>Szene %1 %2 von %3</translation>
    </message>
    <message>
        <source>has the date %1, which is none; read as empty</source>
        <translation>hat das Datum %1, das keines ist; gelesen als leer</translation>
    </message>
    <message>
        <source>has the time %1, which is none; read as empty</source>
        <translation>hat die Uhrzeit %1, die keine ist; gelesen als leer</translation>
    </message>
    <message>
        <source>%1 is not an object; left out.</source>
        <translation>%1 ist kein Objekt; ausgelassen.</translation>
    </message>
    <message>
        <source>has the identifier %1 of an earlier record (whose text its file holds)</source>
        <translation>hat die Kennung %1 eines früheren Eintrags (dessen Text seine Datei enthält)</translation>
    </message>
    <message>
        <source>has the identifier %1 of an earlier record</source>
        <translation>hat die Kennung %1 eines früheren Eintrags</translation>
    </message>
    <message>
        <source>%1 %2; it now has the identifier %3.</source>
        <translation>%1 %2; neue Kennung: %3.</translation>
    </message>
    <message>
        <source>Scene %1 names the file %2; its file is %3.</source>
        <translation>Szene %1 nennt die Datei %2; ihre Datei ist %3.</translation>
    </message>
    <message>
        <source>Scene %1 is told from the viewpoint of the identifier %2, which is no character&apos;s; read as none.</source>
        <translation>Szene %1 wird aus der Perspektive der Kennung %2 erzählt, die zu keiner Figur gehört; gelesen als keine.</translation>
    </message>
</context>
</TS>
