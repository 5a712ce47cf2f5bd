<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ProjectSession</name>
    <message>
        <source>Scene &quot;%1&quot; was changed by another program; its new text is shown.</source>
        <translation>Die Szene „%1“ wurde von einem anderen Programm geändert; ihr neuer Text wird angezeigt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be moved aside.</source>
        <translation>Der Ordner %1 kann nicht beiseitegeschoben werden.</translation>
    </message>
    <message>
        <source>No project is open to add the texts to.</source>
        <translation>Es ist kein Projekt geöffnet, dem die Texte hinzugefügt werden könnten.</translation>
    </message>
    <message>
        <source>There is nothing to save to.</source>
        <translation>Es gibt keinen Ort zum Speichern.</translation>
    </message>
    <message>
        <source>The project is open read-only; use Save As to keep your changes.</source>
        <translation>Das Projekt ist schreibgeschützt geöffnet; verwenden Sie „Speichern unter“, um Ihre Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>There is nothing to save.</source>
        <translation>Es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>There is nothing to move.</source>
        <translation>Es gibt nichts zu verschieben.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Es ist kein Projekt geöffnet.</translation>
    </message>
    <message>
        <source>Everything is saved again.</source>
        <translation>Alles ist wieder gespeichert.</translation>
    </message>
</context>
<context>
    <name>WritingProgress</name>
    <message>
        <source>Today %1</source>
        <translation>Heute %1</translation>
    </message>
    <message>
        <source> / %1</source>
        <translation> / %1</translation>
    </message>
    <message>
        <source>Session %1 · %2</source>
        <translation>Sitzung %1 · %2</translation>
    </message>
    <message>
        <source>Book %1 words · %2</source>
        <translation>Buch %1 Wörter · %2</translation>
    </message>
</context>
</TS>
