<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ChapterStatus</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Inutilisé</translation>
    </message>
</context>
<context>
    <name>Gender</name>
    <message>
        <source>Female Major</source>
        <translation>Féminin, principal</translation>
    </message>
    <message>
        <source>Female Minor</source>
        <translation>Féminin, secondaire</translation>
    </message>
    <message>
        <source>Male Major</source>
        <translation>Masculin, principal</translation>
    </message>
    <message>
        <source>Male Minor</source>
        <translation>Masculin, secondaire</translation>
    </message>
    <message>
        <source>Other Major</source>
        <translation>Autre, principal</translation>
    </message>
    <message>
        <source>Other Minor</source>
        <translation>Autre, secondaire</translation>
    </message>
</context>
<context>
    <name>SceneStatus</name>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Edit 1</source>
        <translation>Révision 1</translation>
    </message>
    <message>
        <source>Edit 2</source>
        <translation>Révision 2</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Inutilisée</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source>chapters</source>
        <translation>chapitres</translation>
    </message>
    <message>
        <source>The chapter has %1 scenes; none can be added at %2.</source>
        <translation>Le chapitre compte %1 scènes ; aucune ne peut être ajoutée à la position %2.</translation>
    </message>
    <message>
        <source>scenes</source>
        <translation>scènes</translation>
    </message>
    <message>
        <source>No chapter or scene has the identifier %1.</source>
        <translation>Aucun chapitre ni aucune scène ne porte l&apos;identifiant %1.</translation>
    </message>
    <message>
        <source>A name cannot be empty.</source>
        <translation>Un nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>There is no chapter status %1.</source>
        <translation>Il n&apos;existe pas de statut de chapitre %1.</translation>
    </message>
    <message>
        <source>There is no scene status %1.</source>
        <translation>Il n&apos;existe pas de statut de scène %1.</translation>
    </message>
    <message>
        <source>No character has the identifier %1.</source>
        <translation>Aucun personnage ne porte l&apos;identifiant %1.</translation>
    </message>
    <message>
        <source>The scenes to move belong to different chapters.</source>
        <translation>Les scènes à déplacer appartiennent à des chapitres différents.</translation>
    </message>
    <message>
        <source>The drop row is a scene of another chapter.</source>
        <translation>La ligne de dépôt est une scène d&apos;un autre chapitre.</translation>
    </message>
    <message>
        <source>chapter</source>
        <translation>chapitre</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>scène</translation>
    </message>
    <message>
        <source>character</source>
        <translation>personnage</translation>
    </message>
    <message>
        <source>location</source>
        <translation>lieu</translation>
    </message>
    <message>
        <source>item</source>
        <translation>objet</translation>
    </message>
    <message>
        <source>No chapter has the identifier %1.</source>
        <translation>Aucun chapitre ne porte l&apos;identifiant %1.</translation>
    </message>
    <message>
        <source>No scene has the identifier %1.</source>
        <translation>Aucune scène ne porte l&apos;identifiant %1.</translation>
    </message>
    <message>
        <source>The list has no row %1.</source>
        <translation>La liste n&apos;a pas de ligne %1.</translation>
    </message>
    <message>
        <source>The identifier %1 is outside 0 to %2.</source>
        <translation>L&apos;identifiant %1 est en dehors de 0 à %2.</translation>
    </message>
    <message>
        <source>The identifier %1 is used twice.</source>
        <translation>L&apos;identifiant %1 est utilisé deux fois.</translation>
    </message>
    <message>
        <source>A record counter is negative.</source>
        <translation>Un compteur d&apos;enregistrements est négatif.</translation>
    </message>
    <message>
        <source>All %1 story identifiers are in use; nothing more can be added.</source>
        <translation>Les %1 identifiants de l&apos;histoire sont tous utilisés ; plus rien ne peut être ajouté.</translation>
    </message>
    <message>
        <source>Only %1 story identifiers are free, too few for %2 new %3; nothing was added.</source>
        <translation>Seuls %1 identifiants de l&apos;histoire sont libres, trop peu pour %2 nouveaux éléments (%3) ; rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>A scene cannot hold %1 words.</source>
        <translation>Une scène ne peut pas contenir %1 mots.</translation>
    </message>
    <message>
        <source>No %1 has the identifier %2.</source>
        <translation>Aucun élément « %1 » ne porte l&apos;identifiant %2.</translation>
    </message>
    <message>
        <source>No character, location or item has the identifier %1.</source>
        <translation>Aucun personnage, lieu ou objet ne porte l&apos;identifiant %1.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is locked.</source>
        <translation>L&apos;élément « %2 » (%1) est verrouillé.</translation>
    </message>
    <message>
        <source>A chapter needs a name.</source>
        <translation>Un chapitre doit avoir un nom.</translation>
    </message>
    <message>
        <source>A scene needs a name.</source>
        <translation>Une scène doit avoir un nom.</translation>
    </message>
    <message>
        <source>chapters and scenes</source>
        <translation>chapitres et scènes</translation>
    </message>
    <message>
        <source>A goal cannot be below 0.</source>
        <translation>Un objectif ne peut pas être inférieur à 0.</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>No viewpoint</source>
        <translation>Sans point de vue</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Sans lieu</translation>
    </message>
</context>
</TS>
