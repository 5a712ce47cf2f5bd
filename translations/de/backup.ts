<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Backups</name>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es existiert nicht</translation>
    </message>
    <message>
        <source>%1 holds no project to back up</source>
        <translation>%1 enthält kein Projekt, das gesichert werden kann</translation>
    </message>
    <message>
        <source>The backup %1 cannot be used: %2. Nothing was changed.</source>
        <translation>Die Sicherung %1 kann nicht verwendet werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The backup archive could not be made</source>
        <translation>Das Sicherungsarchiv konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>its text of the scene is %1 MB, more than %2 MB</source>
        <translation>der Text der Szene ist %1 MB groß, mehr als %2 MB</translation>
    </message>
    <message>
        <source>it holds a file no project has: %1</source>
        <translation>sie enthält eine Datei, die kein Projekt hat: %1</translation>
    </message>
    <message>
        <source>it holds no project index</source>
        <translation>sie enthält keinen Projektindex</translation>
    </message>
</context>
</TS>
