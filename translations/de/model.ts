<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
            <source>The %1 "%2" is locked.</source>
            <translation>%1 „%2“ ist gesperrt.</translation>
        </message>
    </context>
</TS>
