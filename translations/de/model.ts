<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ChapterStatus</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Nicht verwendet</translation>
    </message>
</context>
<context>
    <name>Gender</name>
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
</context>
<context>
    <name>SceneStatus</name>
    <message>
        <source>Outline</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Edit 1</source>
        <translation>Überarbeitung 1</translation>
    </message>
    <message>
        <source>Edit 2</source>
        <translation>Überarbeitung 2</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Nicht verwendet</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>The chapter has %1 scenes; none can be added at %2.</source>
        <translation>Das Kapitel hat %1 Szenen; an Position %2 kann keine hinzugefügt werden.</translation>
    </message>
    <message>
        <source>scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>No chapter or scene has the identifier %1.</source>
        <translation>Kein Kapitel und keine Szene hat die Kennung %1.</translation>
    </message>
    <message>
        <source>A name cannot be empty.</source>
        <translation>Ein Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>There is no chapter status %1.</source>
        <translation>Es gibt keinen Kapitelstatus %1.</translation>
    </message>
    <message>
        <source>There is no scene status %1.</source>
        <translation>Es gibt keinen Szenenstatus %1.</translation>
    </message>
    <message>
        <source>No character has the identifier %1.</source>
        <translation>Keine Figur hat die Kennung %1.</translation>
    </message>
    <message>
        <source>The scenes to move belong to different chapters.</source>
        <translation>Die zu verschiebenden Szenen gehören zu verschiedenen Kapiteln.</translation>
    </message>
    <message>
        <source>The drop row is a scene of another chapter.</source>
        <translation>Die Zielzeile ist eine Szene eines anderen Kapitels.</translation>
    </message>
    <message>
        <source>chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>character</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>location</source>
        <translation>Schauplatz</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Gegenstand</translation>
    </message>
    <message>
        <source>No chapter has the identifier %1.</source>
        <translation>Kein Kapitel hat die Kennung %1.</translation>
    </message>
    <message>
        <source>No scene has the identifier %1.</source>
        <translation>Keine Szene hat die Kennung %1.</translation>
    </message>
    <message>
        <source>The list has no row %1.</source>
        <translation>Die Liste hat keine Zeile %1.</translation>
    </message>
    <message>
        <source>The identifier %1 is outside 0 to %2.</source>
        <translation>Die Kennung %1 liegt außerhalb von 0 bis %2.</translation>
    </message>
    <message>
        <source>The identifier %1 is used twice.</source>
        <translation>Die Kennung %1 wird doppelt verwendet.</translation>
    </message>
    <message>
        <source>A record counter is negative.</source>
        <translation>Ein Datensatzzähler ist negativ.</translation>
    </message>
    <message>
        <source>All %1 story identifiers are in use; nothing more can be added.</source>
        <translation>Alle %1 Kennungen der Geschichte sind vergeben; es kann nichts mehr hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Only %1 story identifiers are free, too few for %2 new %3; nothing was added.</source>
        <translation>Nur %1 Kennungen der Geschichte sind frei, zu wenige für %2 neue Einträge (%3); es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>A scene cannot hold %1 words.</source>
        <translation>Eine Szene kann nicht %1 Wörter enthalten.</translation>
    </message>
    <message>
        <source>No %1 has the identifier %2.</source>
        <translation>Es gibt keinen Eintrag „%1“ mit der Kennung %2.</translation>
    </message>
    <message>
        <source>No character, location or item has the identifier %1.</source>
        <translation>Keine Figur, kein Schauplatz und kein Gegenstand hat die Kennung %1.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is locked.</source>
        <translation>%1 „%2“ ist gesperrt.</translation>
    </message>
    <message>
        <source>A chapter needs a name.</source>
        <translation>Ein Kapitel braucht einen Namen.</translation>
    </message>
    <message>
        <source>A scene needs a name.</source>
        <translation>Eine Szene braucht einen Namen.</translation>
    </message>
    <message>
        <source>chapters and scenes</source>
        <translation>Kapitel und Szenen</translation>
    </message>
    <message>
        <source>A goal cannot be below 0.</source>
        <translation>Ein Ziel kann nicht unter 0 liegen.</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>No viewpoint</source>
        <translation>Ohne Perspektive</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Ohne Schauplatz</translation>
    </message>
</context>
</TS>
