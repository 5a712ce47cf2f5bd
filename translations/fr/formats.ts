<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>RtfReader</name>
    <message>
        <source>The file ends before its last group closes: it may be cut short.</source>
        <translation>Le fichier se termine avant la fermeture de son dernier groupe&#xa0;: il est peut-être tronqué.</translation>
    </message>
    <message>
        <source>Text after the end of the document was ignored.</source>
        <translation>Le texte situé après la fin du document a été ignoré.</translation>
    </message>
    <message>
        <source>Groups nested more than %1 deep were left out.</source>
        <translation>Les groupes imbriqués sur plus de %1 niveaux ont été omis.</translation>
    </message>
    <message>
        <source>Unknown code page %1: its text was read as Windows-1252.</source>
        <translation>Page de code %1 inconnue&#xa0;: son texte a été lu en Windows-1252.</translation>
    </message>
    <message>
        <source>Pictures and embedded objects were left out.</source>
        <translation>Les images et les objets incorporés ont été omis.</translation>
    </message>
    <message>
        <source>Comments were left out.</source>
        <translation>Les commentaires ont été omis.</translation>
    </message>
    <message>
        <source>Only the first %1 fonts were used.</source>
        <translation>Seules les %1 premières polices ont été utilisées.</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 octets</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 Mo</translation>
    </message>
    <message>
        <source>it holds an entry without a name</source>
        <translation>l&apos;archive contient une entrée sans nom</translation>
    </message>
    <message>
        <source>the entry %1 has an absolute path</source>
        <translation>l&apos;entrée %1 a un chemin absolu</translation>
    </message>
    <message>
        <source>the entry %1 leads out of its folder</source>
        <translation>l&apos;entrée %1 sort de son dossier</translation>
    </message>
    <message>
        <source>it is no zip archive or it is damaged</source>
        <translation>ce n&apos;est pas une archive zip, ou elle est endommagée</translation>
    </message>
    <message>
        <source>it holds %L1 entries; no more than %L2 are accepted</source>
        <translation>l&apos;archive contient %L1 entrées&#xa0;; au plus %L2 sont acceptées</translation>
    </message>
    <message>
        <source>more than %L1</source>
        <translation>plus de %L1</translation>
    </message>
    <message>
        <source>an entry of the archive cannot be read</source>
        <translation>une entrée de l&apos;archive est illisible</translation>
    </message>
    <message>
        <source>it holds the entry %1 twice</source>
        <translation>l&apos;archive contient deux fois l&apos;entrée %1</translation>
    </message>
    <message>
        <source>the entry %1 unpacks to more than %2</source>
        <translation>l&apos;entrée %1 fait plus de %2 une fois décompressée</translation>
    </message>
    <message>
        <source>its entries unpack to more than %1</source>
        <translation>les entrées font plus de %1 une fois décompressées</translation>
    </message>
    <message>
        <source>the entry %1 unpacks to %2 from %3, more than %L4 times its packed size</source>
        <translation>l&apos;entrée %1 passe de %3 à %2 une fois décompressée, plus de %L4 fois sa taille compressée</translation>
    </message>
    <message>
        <source>its directory is damaged</source>
        <translation>le répertoire de l&apos;archive est endommagé</translation>
    </message>
    <message>
        <source>the entry %1 cannot be read</source>
        <translation>l&apos;entrée %1 est illisible</translation>
    </message>
    <message>
        <source>the entry %1 is damaged</source>
        <translation>l&apos;entrée %1 est endommagée</translation>
    </message>
    <message>
        <source>the archive changed while it was read</source>
        <translation>l&apos;archive a changé pendant sa lecture</translation>
    </message>
</context>
</TS>
