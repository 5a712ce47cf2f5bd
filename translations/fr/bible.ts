<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppearsIn</name>
    <message>
        <source>character</source>
        <translation>le personnage</translation>
    </message>
    <message>
        <source>location</source>
        <translation>le lieu</translation>
    </message>
    <message>
        <source>item</source>
        <translation>l&apos;objet</translation>
    </message>
    <message>
        <source>Appears in</source>
        <translation>Apparaît dans</translation>
    </message>
    <message>
        <source>Scenes the %1 appears in</source>
        <translation>Scènes où apparaît %1</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message>
        <source>Mentions</source>
        <translation>Mentions</translation>
    </message>
    <message>
        <source>, viewpoint</source>
        <translation>, point de vue</translation>
    </message>
    <message>
        <source>viewpoint</source>
        <translation>point de vue</translation>
    </message>
    <message>
        <source>In no scene</source>
        <translation>Dans aucune scène</translation>
    </message>
    <message>
        <source>In 1 scene: %1</source>
        <translation>Dans 1 scène&#xa0;: %1</translation>
    </message>
    <message>
        <source>In %1 scenes, first %2, last %3</source>
        <translation>Dans %1 scènes, d&apos;abord %2, en dernier %3</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>There are no characters selected.</source>
        <translation>Aucun personnage n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Are you want to delete the selected character(s)?</source>
        <translation>Voulez-vous supprimer le ou les personnages sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>There are no locations selected.</source>
        <translation>Aucun lieu n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Are you want to delete the selected location(s)?</source>
        <translation>Voulez-vous supprimer le ou les lieux sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>There are no items selected.</source>
        <translation>Aucun objet n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Are you want to delete the selected item(s)?</source>
        <translation>Voulez-vous supprimer le ou les objets sélectionnés&#xa0;?</translation>
    </message>
</context>
</TS>
