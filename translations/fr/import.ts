<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Importer</name>
    <message>
        <source>The styles</source>
        <translation>les styles</translation>
    </message>
    <message>
        <source>The list numbering</source>
        <translation>la numérotation des listes</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>le document</translation>
    </message>
    <message>
        <source>The document properties</source>
        <translation>les propriétés du document</translation>
    </message>
    <message>
        <source>The document statistics</source>
        <translation>les statistiques du document</translation>
    </message>
    <message>
        <source>a DOCX document</source>
        <translation>un document DOCX</translation>
    </message>
    <message>
        <source>The footnotes</source>
        <translation>les notes de bas de page</translation>
    </message>
    <message>
        <source>The endnotes</source>
        <translation>les notes de fin</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is a zip archive but not %2 (it has no %3).</source>
        <translation>%1 est une archive ZIP, mais pas %2 (%3 y manque).</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is %2 MB, more than a manuscript (%3 MB).</source>
        <translation>%1 fait %2 Mo, plus qu&apos;un manuscrit (%3 Mo).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The files hold more chapters than a project holds.</source>
        <translation>Les fichiers contiennent plus de chapitres qu&apos;un projet ne peut en contenir.</translation>
    </message>
    <message>
        <source>The files hold more chapters and scenes (%1) than a project holds (%2).</source>
        <translation>Les fichiers contiennent plus de chapitres et de scènes (%1) qu&apos;un projet ne peut en contenir (%2).</translation>
    </message>
    <message>
        <source>Into the bible: %1 character(s), %2 location(s), %3 item(s).</source>
        <translation>Dans la bible de l&apos;histoire&#xa0;: %1 personnage(s), %2 lieu(x), %3 objet(s).</translation>
    </message>
    <message>
        <source>Imported %1 into &quot;%2&quot; in %3: %4 chapter(s), %5 scene(s), %6 words</source>
        <translation>%1 importé dans «&#xa0;%2&#xa0;» dans %3&#xa0;: %4 chapitre(s), %5 scène(s), %6 mots</translation>
    </message>
    <message>
        <source> (%1 of them in chapter and scene names)</source>
        <translation> (dont %1 dans les noms des chapitres et des scènes)</translation>
    </message>
    <message>
        <source>%1 words of what was read are not in the project.</source>
        <translation>%1 mots de ce qui a été lu ne sont pas dans le projet.</translation>
    </message>
    <message>
        <source>The source counts %1 words.</source>
        <translation>La source compte %1 mots.</translation>
    </message>
    <message>
        <source>Folders nested more than %1 deep were left out.</source>
        <translation>Les dossiers imbriqués sur plus de %1 niveaux ont été laissés de côté.</translation>
    </message>
    <message>
        <source>world.opml holds more entries than a bible holds.</source>
        <translation>world.opml contient plus d&apos;entrées qu&apos;une bible de l&apos;histoire ne peut en contenir.</translation>
    </message>
    <message>
        <source>%1 is not a Manuskript project (it has no outline/).</source>
        <translation>%1 n&apos;est pas un projet Manuskript (outline/ manque).</translation>
    </message>
    <message>
        <source>Files that could not be read: %1.</source>
        <translation>Fichiers qui n&apos;ont pas pu être lus&#xa0;: %1.</translation>
    </message>
    <message>
        <source>nwProject.nwx is not a novelWriter project.</source>
        <translation>nwProject.nwx n&apos;est pas un projet novelWriter.</translation>
    </message>
    <message>
        <source>nwProject.nwx has more than %1 items, more than a book has.</source>
        <translation>nwProject.nwx compte plus de %1 éléments, plus qu&apos;un livre n&apos;en a.</translation>
    </message>
    <message>
        <source>%1/nwProject.nwx cannot be read: %2.</source>
        <translation>Impossible de lire %1/nwProject.nwx&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2: %3)</source>
        <translation>«&#xa0;%1&#xa0;» (%2&#xa0;: %3)</translation>
    </message>
    <message>
        <source>Title and part headings left out: %1.</source>
        <translation>Titre et titres de parties laissés de côté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Texts that came in empty: %1.</source>
        <translation>Textes importés vides&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 folder(s) of plot, timeline or other notes left out.</source>
        <translation>%1 dossier(s) d&apos;intrigue, de chronologie ou d&apos;autres notes laissé(s) de côté.</translation>
    </message>
    <message>
        <source>an ODT document</source>
        <translation>un document ODT</translation>
    </message>
    <message>
        <source>The project has more than %1 files, more than a book has.</source>
        <translation>Le projet compte plus de %1 fichiers, plus qu&apos;un livre n&apos;en a.</translation>
    </message>
    <message>
        <source>its name leads out of the project</source>
        <translation>son nom mène hors du projet</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>il est absent</translation>
    </message>
    <message>
        <source>it is a link out of the project</source>
        <translation>c&apos;est un lien qui sort du projet</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it is %1 MB, more than a text</source>
        <translation>il fait %1 Mo, plus qu&apos;un texte</translation>
    </message>
    <message>
        <source>The project&apos;s texts are more than %1 MB, more than a book has.</source>
        <translation>Les textes du projet font plus de %1 Mo, plus qu&apos;un livre n&apos;en a.</translation>
    </message>
    <message>
        <source>The part &quot;%1&quot;: its chapters come in one after another.</source>
        <translation>La partie «&#xa0;%1&#xa0;»&#xa0;: ses chapitres sont importés les uns après les autres.</translation>
    </message>
    <message>
        <source>The project holds more than %1 chapters and scenes, more than a project holds.</source>
        <translation>Le projet contient plus de %1 chapitres et scènes, plus qu&apos;un projet ne peut en contenir.</translation>
    </message>
    <message>
        <source>%1 is no project of novelWriter, Manuskript or Scrivener.</source>
        <translation>%1 n&apos;est pas un projet novelWriter, Manuskript ou Scrivener.</translation>
    </message>
    <message>
        <source>Unknown encoding %1.</source>
        <translation>Encodage inconnu %1.</translation>
    </message>
    <message>
        <source>The text is not UTF-8; it was read as Windows-%1 (give another encoding if that is wrong).</source>
        <translation>Le texte n&apos;est pas en UTF-8&#xa0;; il a été lu comme Windows-%1 (indiquez un autre encodage si c&apos;est faux).</translation>
    </message>
    <message>
        <source>The encoding %1 is not known here.</source>
        <translation>L&apos;encodage %1 n&apos;est pas connu ici.</translation>
    </message>
    <message>
        <source>The file is %1 MB, more than a book of text and markup (%2 MB).</source>
        <translation>Le fichier fait %1 Mo, plus qu&apos;un livre de texte et de balises (%2 Mo).</translation>
    </message>
    <message>
        <source>The file has more than %1 headings, more chapters and scenes than a project holds.</source>
        <translation>Le fichier compte plus de %1 titres, plus de chapitres et de scènes qu&apos;un projet ne peut en contenir.</translation>
    </message>
    <message>
        <source>The file is not RTF.</source>
        <translation>Le fichier n&apos;est pas au format RTF.</translation>
    </message>
    <message>
        <source>%1 is not a Scrivener project.</source>
        <translation>%1 n&apos;est pas un projet Scrivener.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (no file name)</source>
        <translation>«&#xa0;%1&#xa0;» (pas de nom de fichier)</translation>
    </message>
    <message>
        <source>The binder holds more entries than a bible holds.</source>
        <translation>Le classeur contient plus d&apos;entrées qu&apos;une bible de l&apos;histoire ne peut en contenir.</translation>
    </message>
    <message>
        <source>%1 is not a Scrivener project (it has no .scrivx).</source>
        <translation>%1 n&apos;est pas un projet Scrivener (le fichier .scrivx manque).</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 document(s) had no text file and came in empty.</source>
        <translation>%1 document(s) sans fichier texte importé(s) vide(s).</translation>
    </message>
    <message>
        <source>%1 picture(s), PDF(s) or web page(s) in the Draft left out.</source>
        <translation>%1 image(s), PDF ou page(s) web du brouillon laissé(s) de côté.</translation>
    </message>
    <message>
        <source>1 footnote kept in brackets</source>
        <translation>1 note de bas de page conservée entre crochets</translation>
    </message>
    <message>
        <source>%1 footnotes kept in brackets</source>
        <translation>%1 notes de bas de page conservées entre crochets</translation>
    </message>
    <message>
        <source>1 image left out</source>
        <translation>1 image laissée de côté</translation>
    </message>
    <message>
        <source>%1 images left out</source>
        <translation>%1 images laissées de côté</translation>
    </message>
    <message>
        <source>1 table kept as text</source>
        <translation>1 tableau conservé sous forme de texte</translation>
    </message>
    <message>
        <source>%1 tables kept as text</source>
        <translation>%1 tableaux conservés sous forme de texte</translation>
    </message>
    <message>
        <source>1 numbered list with its numbers as text</source>
        <translation>1 liste numérotée avec ses numéros sous forme de texte</translation>
    </message>
    <message>
        <source>%1 numbered lists with their numbers as text</source>
        <translation>%1 listes numérotées avec leurs numéros sous forme de texte</translation>
    </message>
    <message>
        <source>1 comment left out</source>
        <translation>1 commentaire laissé de côté</translation>
    </message>
    <message>
        <source>%1 comments left out</source>
        <translation>%1 commentaires laissés de côté</translation>
    </message>
    <message>
        <source>1 link kept as its text</source>
        <translation>1 lien conservé comme simple texte</translation>
    </message>
    <message>
        <source>%1 links kept as their text</source>
        <translation>%1 liens conservés comme simple texte</translation>
    </message>
    <message>
        <source>%1 has more than %2 paragraphs, more than a book has.</source>
        <translation>%1 compte plus de %2 paragraphes, plus qu&apos;un livre n&apos;en a.</translation>
    </message>
    <message>
        <source>%1 has more than %2 headings, more chapters and scenes than a project holds.</source>
        <translation>%1 compte plus de %2 titres, plus de chapitres et de scènes qu&apos;un projet ne peut en contenir.</translation>
    </message>
    <message>
        <source>More than %1 chapters and scenes were found, more than a project holds; try another split rule.</source>
        <translation>Plus de %1 chapitres et scènes ont été trouvés, plus qu&apos;un projet ne peut en contenir&#xa0;; essayez une autre règle de découpage.</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>des éléments sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>plus de %1 éléments</translation>
    </message>
    <message>
        <source>it declares a document type, which documents never do</source>
        <translation>il déclare un type de document, ce que les documents ne font jamais</translation>
    </message>
    <message>
        <source>it refers to an entity it does not define</source>
        <translation>il fait référence à une entité qu&apos;il ne définit pas</translation>
    </message>
</context>
</TS>
