<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Preview</name>
    <message>
        <source>Chapter 1</source>
        <translation>Chapitre 1</translation>
    </message>
    <message>
        <source>[Chapter description]</source>
        <translation>[Description du chapitre]</translation>
    </message>
    <message>
        <source>Scene 1</source>
        <translation>Scène 1</translation>
    </message>
    <message>
        <source>[Scene description]</source>
        <translation>[Description de la scène]</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>The regular expression is not valid: %1 (at character %2).</source>
        <translation>L&apos;expression régulière n&apos;est pas valide&#xa0;: %1 (au caractère %2).</translation>
    </message>
    <message>
        <source>The regular expression is not valid: %1.</source>
        <translation>L&apos;expression régulière n&apos;est pas valide&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>editor::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Occurrence précédente</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Occurrence suivante</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucune occurrence</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 occurrence</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 occurrences</translation>
    </message>
</context>
<context>
    <name>editor::SceneHeading</name>
    <message>
        <source>Scene heading</source>
        <translation>Titre de la scène</translation>
    </message>
</context>
</TS>
