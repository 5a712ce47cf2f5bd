<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Cli</name>
    <message>
        <source>%1 (quillary --help shows the commands)</source>
        <translation>%1 (quillary --help affiche les commandes)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>new takes one folder</source>
        <translation>new prend un seul dossier</translation>
    </message>
    <message>
        <source>new needs a folder</source>
        <translation>new demande un dossier</translation>
    </message>
    <message>
        <source>Created the project &quot;%1&quot; in %2</source>
        <translation>Projet «&#xa0;%1&#xa0;» créé dans %2</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>outline takes one project</source>
        <translation>outline prend un seul projet</translation>
    </message>
    <message>
        <source>outline needs a project</source>
        <translation>outline demande un projet</translation>
    </message>
    <message>
        <source>outline needs --format csv, html or odt</source>
        <translation>outline demande --format csv, html ou odt</translation>
    </message>
    <message>
        <source>give --format: the suffix of %1 names no format</source>
        <translation>indiquez --format&#xa0;: l&apos;extension de %1 ne désigne aucun format</translation>
    </message>
    <message>
        <source>unknown format %1 (csv, html, odt)</source>
        <translation>format inconnu %1 (csv, html, odt)</translation>
    </message>
    <message>
        <source>%1 exists; give --overwrite to replace it</source>
        <translation>%1 existe déjà&#xa0;; indiquez --overwrite pour le remplacer</translation>
    </message>
    <message>
        <source>Wrote the outline of %1 scene(s) to %2</source>
        <translation>Plan de %1 scène(s) écrit dans %2</translation>
    </message>
    <message>
        <source>No problems found in %1</source>
        <translation>Aucun problème trouvé dans %1</translation>
    </message>
    <message>
        <source>%1 problem(s) found in %2</source>
        <translation>%1 problème(s) trouvé(s) dans %2</translation>
    </message>
    <message>
        <source>--%1 cannot be %2</source>
        <translation>--%1 ne peut pas valoir %2</translation>
    </message>
    <message>
        <source>unknown preset %1 (%2)</source>
        <translation>préréglage inconnu %1 (%2)</translation>
    </message>
    <message>
        <source>export takes one project</source>
        <translation>export prend un seul projet</translation>
    </message>
    <message>
        <source>export needs a project</source>
        <translation>export demande un projet</translation>
    </message>
    <message>
        <source>export needs --output FILE</source>
        <translation>export demande --output FICHIER</translation>
    </message>
    <message>
        <source>unknown format %1 (%2)</source>
        <translation>format inconnu %1 (%2)</translation>
    </message>
    <message>
        <source>Exported %1 chapter(s) to %2</source>
        <translation>%1 chapitre(s) exporté(s) vers %2</translation>
    </message>
    <message>
        <source>%1 takes one project</source>
        <translation>%1 prend un seul projet</translation>
    </message>
    <message>
        <source>one project at a time</source>
        <translation>un seul projet à la fois</translation>
    </message>
    <message>
        <source>unknown split rule %1 (auto, headings, breaks, none)</source>
        <translation>règle de découpage inconnue %1 (auto, headings, breaks, none)</translation>
    </message>
    <message>
        <source>import needs a file</source>
        <translation>import demande un fichier</translation>
    </message>
    <message>
        <source>import needs --into DIR</source>
        <translation>import demande --into DOSSIER</translation>
    </message>
</context>
</TS>
