<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CalendarPicker</name>
    <message>
        <source>Choose a date</source>
        <translation>Choisir une date</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>it is a link in a loop of links</source>
        <translation>c&apos;est un lien dans une boucle de liens</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>c&apos;est un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>une partie de son chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>c&apos;est un périphérique</translation>
    </message>
    <message>
        <source>it is a pipe</source>
        <translation>c&apos;est un tube</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>c&apos;est un socket</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>son dossier est en lecture seule</translation>
    </message>
    <message>
        <source>no temporary file could be made beside it</source>
        <translation>aucun fichier temporaire n&apos;a pu être créé à côté</translation>
    </message>
    <message>
        <source>its folder could not be synced to the disk (%1)</source>
        <translation>son dossier n&apos;a pas pu être synchronisé sur le disque (%1)</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Index de liste hors limites (%1)</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to </source>
        <translation>Impossible d&apos;écrire dans </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Close the notice</source>
        <translation>Fermer l&apos;avis</translation>
    </message>
</context>
<context>
    <name>ReportList</name>
    <message>
        <source>Fit &quot;%1&quot; to Contents</source>
        <translation>Ajuster « %1 » au contenu</translation>
    </message>
    <message>
        <source>Fit Columns to Contents</source>
        <translation>Ajuster les colonnes au contenu</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Status panel %1 of %2</source>
        <translation>Zone d&apos;état %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ThemeManager</name>
    <message>
        <source>Theme file %1 is damaged: %2</source>
        <translation>Le fichier de thème %1 est endommagé : %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>incomplete palette</source>
        <translation>palette incomplète</translation>
    </message>
    <message>
        <source>header or border colour missing</source>
        <translation>couleur d&apos;en-tête ou de bordure manquante</translation>
    </message>
    <message>
        <source>Style &apos;%1&apos; not found</source>
        <translation>Style « %1 » introuvable</translation>
    </message>
</context>
<context>
    <name>VersionResource</name>
    <message>
        <source>The program file is damaged: %1.</source>
        <translation>Le fichier du programme est endommagé : %1.</translation>
    </message>
    <message>
        <source>%1 lies beyond the end of the file</source>
        <translation>%1 se trouve au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Cannot read the program file: %1.</source>
        <translation>Impossible de lire le fichier du programme : %1.</translation>
    </message>
    <message>
        <source>a note runs past its section</source>
        <translation>une note dépasse sa section</translation>
    </message>
    <message>
        <source>the version note has the wrong size</source>
        <translation>la note de version n&apos;a pas la bonne taille</translation>
    </message>
    <message>
        <source>Version resource error. Code: %1.
%2</source>
        <translation>Erreur de ressource de version. Code : %1.
%2</translation>
    </message>
    <message>
        <source>it is too short to be a program file</source>
        <translation>il est trop court pour être un fichier de programme</translation>
    </message>
    <message>
        <source>it is not an ELF file</source>
        <translation>ce n&apos;est pas un fichier ELF</translation>
    </message>
    <message>
        <source>it is not a 64-bit ELF file</source>
        <translation>ce n&apos;est pas un fichier ELF 64 bits</translation>
    </message>
    <message>
        <source>its byte order is unknown</source>
        <translation>son ordre des octets est inconnu</translation>
    </message>
    <message>
        <source>a note section lies beyond the end of the file</source>
        <translation>une section de notes se trouve au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>a note section is implausibly large</source>
        <translation>une section de notes est d&apos;une taille invraisemblable</translation>
    </message>
</context>
</TS>
