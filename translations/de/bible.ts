<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppearsIn</name>
    <message>
        <source>character</source>
        <translation>die Figur</translation>
    </message>
    <message>
        <source>location</source>
        <translation>der Schauplatz</translation>
    </message>
    <message>
        <source>item</source>
        <translation>der Gegenstand</translation>
    </message>
    <message>
        <source>Appears in</source>
        <translation>Kommt vor in</translation>
    </message>
    <message>
        <source>Scenes the %1 appears in</source>
        <translation>Szenen, in denen %1 vorkommt</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Mentions</source>
        <translation>Erwähnungen</translation>
    </message>
    <message>
        <source>, viewpoint</source>
        <translation>, Perspektive</translation>
    </message>
    <message>
        <source>viewpoint</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>In no scene</source>
        <translation>In keiner Szene</translation>
    </message>
    <message>
        <source>In 1 scene: %1</source>
        <translation>In 1 Szene: %1</translation>
    </message>
    <message>
        <source>In %1 scenes, first %2, last %3</source>
        <translation>In %1 Szenen, zuerst %2, zuletzt %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>There are no characters selected.</source>
        <translation>Es sind keine Figuren ausgewählt.</translation>
    </message>
    <message>
        <source>Are you want to delete the selected character(s)?</source>
        <translation>Möchten Sie die ausgewählten Figuren löschen?</translation>
    </message>
    <message>
        <source>There are no locations selected.</source>
        <translation>Es sind keine Schauplätze ausgewählt.</translation>
    </message>
    <message>
        <source>Are you want to delete the selected location(s)?</source>
        <translation>Möchten Sie die ausgewählten Schauplätze löschen?</translation>
    </message>
    <message>
        <source>There are no items selected.</source>
        <translation>Es sind keine Gegenstände ausgewählt.</translation>
    </message>
    <message>
        <source>Are you want to delete the selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Gegenstände löschen?</translation>
    </message>
</context>
</TS>
