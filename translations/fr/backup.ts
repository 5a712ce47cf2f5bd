<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Backups</name>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Le dossier %1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 holds no project to back up</source>
        <translation>%1 ne contient aucun projet à sauvegarder</translation>
    </message>
    <message>
        <source>The backup %1 cannot be used: %2. Nothing was changed.</source>
        <translation>La sauvegarde %1 ne peut pas être utilisée : %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The backup archive could not be made</source>
        <translation>L&apos;archive de sauvegarde n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>its text of the scene is %1 MB, more than %2 MB</source>
        <translation>le texte de la scène fait %1 Mo, plus de %2 Mo</translation>
    </message>
    <message>
        <source>it holds a file no project has: %1</source>
        <translation>elle contient un fichier qu&apos;aucun projet ne possède : %1</translation>
    </message>
    <message>
        <source>it holds no project index</source>
        <translation>elle ne contient aucun index de projet</translation>
    </message>
</context>
</TS>
