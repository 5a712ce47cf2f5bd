<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Project</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is no PNG or JPEG image.</source>
        <translation>%1 n&apos;est pas une image PNG ou JPEG.</translation>
    </message>
    <message>
        <source>The cover image %1 is missing.</source>
        <translation>L&apos;image de couverture %1 est introuvable.</translation>
    </message>
    <message>
        <source>The cover image %1 is no PNG or JPEG image.</source>
        <translation>L&apos;image de couverture %1 n&apos;est pas une image PNG ou JPEG.</translation>
    </message>
    <message>
        <source>%1 is a link to a place outside the project; it is not read or written.</source>
        <translation>%1 est un lien vers un emplacement en dehors du projet&#xa0;; il n&apos;est ni lu ni écrit.</translation>
    </message>
    <message>
        <source>it is a link to a place outside the project</source>
        <translation>c&apos;est un lien vers un emplacement en dehors du projet</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it changed while being opened</source>
        <translation>il a changé pendant son ouverture</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2.</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>something else of that name is there</source>
        <translation>quelque chose d&apos;autre porte déjà ce nom</translation>
    </message>
    <message>
        <source>the folder above it is read-only</source>
        <translation>le dossier parent est en lecture seule</translation>
    </message>
    <message>
        <source>Could not move %1 to %2: %3.</source>
        <translation>Impossible de déplacer %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The notes file %1</source>
        <translation>Le fichier de notes %1</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Le fichier %1</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Its version was kept and loaded; yours is saved as %2.</source>
        <translation>%1 a été modifié par un autre programme. Sa version a été conservée et chargée&#xa0;; la vôtre est enregistrée sous %2.</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB the editor can show</source>
        <translation>il fait %1 Mo, plus que les %2 Mo que l&apos;éditeur peut afficher</translation>
    </message>
    <message>
        <source>The file %1 of scene %2 is not RTF; it is read as plain text.</source>
        <translation>Le fichier %1 de la scène %2 n&apos;est pas au format RTF&#xa0;; il est lu comme texte brut.</translation>
    </message>
    <message>
        <source>Scene %1 has no file %2; it opens empty.</source>
        <translation>La scène %1 n&apos;a pas de fichier %2&#xa0;; elle s&apos;ouvre vide.</translation>
    </message>
    <message>
        <source>The file %1 of scene %2 cannot be read (%3); it opens empty and the file is left as it is.</source>
        <translation>Le fichier %1 de la scène %2 ne peut pas être lu (%3)&#xa0;; la scène s&apos;ouvre vide et le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The project folder %1 cannot be opened: %2.</source>
        <translation>Le dossier du projet %1 ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>%1 is not a Quillary project: it holds no %2.</source>
        <translation>%1 n&apos;est pas un projet Quillary&#xa0;: il ne contient aucun fichier %2.</translation>
    </message>
    <message>
        <source>There is no project index.</source>
        <translation>Il n&apos;y a pas d&apos;index de projet.</translation>
    </message>
    <message>
        <source>The project index cannot be read: %1.</source>
        <translation>L&apos;index du projet ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 The scenes were recovered from their files.</source>
        <translation>%1 Les scènes ont été récupérées à partir de leurs fichiers.</translation>
    </message>
    <message>
        <source>The file %1 belongs to no scene and cannot be read (%2); it is left as it is.</source>
        <translation>Le fichier %1 n&apos;appartient à aucune scène et ne peut pas être lu (%2)&#xa0;; il reste tel quel.</translation>
    </message>
    <message>
        <source>The file %1 belongs to no scene and the story has no identifier left for it; it is left as it is.</source>
        <translation>Le fichier %1 n&apos;appartient à aucune scène et l&apos;histoire n&apos;a plus d&apos;identifiant libre pour lui&#xa0;; il reste tel quel.</translation>
    </message>
    <message>
        <source>The file %1 belongs to no scene; it was added to the chapter &quot;%2&quot; and is read as plain text.</source>
        <translation>Le fichier %1 n&apos;appartient à aucune scène&#xa0;; il a été ajouté au chapitre «&#xa0;%2&#xa0;» et est lu comme texte brut.</translation>
    </message>
    <message>
        <source>The file %1 belongs to no scene; it was added to the chapter &quot;%2&quot;.</source>
        <translation>Le fichier %1 n&apos;appartient à aucune scène&#xa0;; il a été ajouté au chapitre «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The story has no identifier left for the chapter &quot;%1&quot;; the files it would hold are left as they are.</source>
        <translation>L&apos;histoire n&apos;a plus d&apos;identifiant libre pour le chapitre «&#xa0;%1&#xa0;»&#xa0;; les fichiers qu&apos;il contiendrait restent tels quels.</translation>
    </message>
    <message>
        <source>The file %1 is not RTF; it is read as plain text.</source>
        <translation>Le fichier %1 n&apos;est pas au format RTF&#xa0;; il est lu comme texte brut.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2); the notes open empty and the file is left as it is.</source>
        <translation>Le fichier %1 ne peut pas être lu (%2)&#xa0;; les notes s&apos;ouvrent vides et le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The project folder %1 is no longer there (it was moved or deleted). Your text is kept; use Save As to save the project elsewhere.</source>
        <translation>Le dossier du projet %1 n&apos;existe plus (il a été déplacé ou supprimé). Votre texte est conservé&#xa0;; utilisez «&#xa0;Enregistrer sous&#xa0;» pour enregistrer le projet ailleurs.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2), so it was not replaced; your text is saved as %3.</source>
        <translation>%1 ne peut pas être lu (%2), il n&apos;a donc pas été remplacé&#xa0;; votre texte est enregistré sous %3.</translation>
    </message>
    <message>
        <source>%1 The project index was not replaced, so the copy of the old one is not lost.</source>
        <translation>%1 L&apos;index du projet n&apos;a pas été remplacé, afin que la copie de l&apos;ancien ne soit pas perdue.</translation>
    </message>
    <message>
        <source>The project index %1 cannot be read (%2), so it was not replaced.</source>
        <translation>L&apos;index du projet %1 ne peut pas être lu (%2), il n&apos;a donc pas été remplacé.</translation>
    </message>
    <message>
        <source>The project index was changed by another program. Its version is kept as %1.</source>
        <translation>L&apos;index du projet a été modifié par un autre programme. Sa version est conservée sous %1.</translation>
    </message>
    <message>
        <source>The folder %1 is not empty; a new project needs an empty folder.</source>
        <translation>Le dossier %1 n&apos;est pas vide&#xa0;; un nouveau projet nécessite un dossier vide.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2) and was not copied.</source>
        <translation>%1 n&apos;a pas pu être lu (%2) et n&apos;a pas été copié.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A new project cannot have a negative number of records.</source>
        <translation>Un nouveau projet ne peut pas avoir un nombre négatif d&apos;enregistrements.</translation>
    </message>
    <message>
        <source>A new project of %1 records is more than a story can hold (%2).</source>
        <translation>Un nouveau projet de %1 enregistrements dépasse ce qu&apos;une histoire peut contenir (%2).</translation>
    </message>
    <message>
        <source>the project&apos;s index</source>
        <translation>l&apos;index du projet</translation>
    </message>
    <message>
        <source>the project&apos;s lock file</source>
        <translation>le fichier de verrou du projet</translation>
    </message>
    <message>
        <source>the project&apos;s notes</source>
        <translation>les notes du projet</translation>
    </message>
    <message>
        <source>the project&apos;s scenes folder</source>
        <translation>le dossier des scènes du projet</translation>
    </message>
    <message>
        <source>the project&apos;s trash folder</source>
        <translation>le dossier corbeille du projet</translation>
    </message>
    <message>
        <source>the project&apos;s backups folder</source>
        <translation>le dossier des sauvegardes du projet</translation>
    </message>
    <message>
        <source>the project&apos;s cover image</source>
        <translation>l&apos;image de couverture du projet</translation>
    </message>
    <message>
        <source>a copy of the project&apos;s index</source>
        <translation>une copie de l&apos;index du projet</translation>
    </message>
    <message>
        <source>the same file as %1</source>
        <translation>le même fichier que %1</translation>
    </message>
    <message>
        <source>the same file as %1 in the project</source>
        <translation>le même fichier que %1 dans le projet</translation>
    </message>
    <message>
        <source>%1 line(s) of %2 are no day&apos;s count; they are kept as they are.</source>
        <translation>%1 ligne(s) de %2 ne sont pas un décompte du jour&#xa0;; elles restent telles quelles.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); the words written are counted for this session only.</source>
        <translation>%1 ne peut pas être lu (%2)&#xa0;; les mots écrits ne sont comptés que pour cette session.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>le fichier de verrou ne peut pas être créé</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>processus %1 sur %2</translation>
    </message>
    <message>
        <source>The project %1 is open in another Quillary (%2).</source>
        <translation>Le projet %1 est ouvert dans un autre Quillary (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is neither a project folder nor a %2 file.</source>
        <translation>%1 n&apos;est ni un dossier de projet ni un fichier %2.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>The folder cannot be written to; the project is open read-only.</source>
        <translation>Impossible d&apos;écrire dans le dossier&#xa0;; le projet est ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>The project cannot be locked (%1); it is open read-only.</source>
        <translation>Le projet ne peut pas être verrouillé (%1)&#xa0;; il est ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>A new project cannot be made inside the open one.</source>
        <translation>Un nouveau projet ne peut pas être créé à l&apos;intérieur du projet ouvert.</translation>
    </message>
    <message>
        <source>%1 cannot hold the project: the project is in it, or it is in the project.</source>
        <translation>%1 ne peut pas accueillir le projet&#xa0;: le projet s&apos;y trouve, ou il se trouve dans le projet.</translation>
    </message>
    <message>
        <source>The folder %1 is not empty; the project needs an empty folder.</source>
        <translation>Le dossier %1 n&apos;est pas vide&#xa0;; le projet nécessite un dossier vide.</translation>
    </message>
    <message>
        <source>The project cannot be locked in %1 (%2).</source>
        <translation>Le projet ne peut pas être verrouillé dans %1 (%2).</translation>
    </message>
    <message>
        <source>another Quillary holds it</source>
        <translation>un autre Quillary le détient</translation>
    </message>
    <message>
        <source>A project open read-only cannot be moved.</source>
        <translation>Un projet ouvert en lecture seule ne peut pas être déplacé.</translation>
    </message>
    <message>
        <source>The project could not be locked after the move.</source>
        <translation>Le projet n&apos;a pas pu être verrouillé après le déplacement.</translation>
    </message>
    <message>
        <source>The file is not RTF; it was read as plain text.</source>
        <translation>Le fichier n&apos;est pas au format RTF&#xa0;; il a été lu comme texte brut.</translation>
    </message>
    <message>
        <source>in the project&apos;s scenes folder</source>
        <translation>dans le dossier des scènes du projet</translation>
    </message>
    <message>
        <source>in the project&apos;s trash folder</source>
        <translation>dans le dossier corbeille du projet</translation>
    </message>
    <message>
        <source>in the project&apos;s backups folder</source>
        <translation>dans le dossier des sauvegardes du projet</translation>
    </message>
</context>
<context>
    <name>ProjectIndex</name>
    <message>
        <source>has the identifier %1, out of range (0 to %2)</source>
        <translation>a l&apos;identifiant %1, hors limites (0 à %2)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>has no identifier</source>
        <translation>n&apos;a pas d&apos;identifiant</translation>
    </message>
    <message>
        <source>has an identifier that is not a whole number</source>
        <translation>a un identifiant qui n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>whole number of 0 or more</source>
        <translation>nombre entier à partir de 0</translation>
    </message>
    <message>
        <source>whole number</source>
        <translation>nombre entier</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>one of its names</source>
        <translation>l&apos;un de ses noms</translation>
    </message>
    <message>
        <source>has an unknown field %1, left out</source>
        <translation>a un champ inconnu %1, ignoré</translation>
    </message>
    <message>
        <source>&quot;%1&quot; should be %2; read as %3</source>
        <translation>a dans le champ «&#xa0;%1&#xa0;» une valeur incorrecte (attendu&#xa0;: %2)&#xa0;; lue comme %3</translation>
    </message>
    <message>
        <source>The project index is empty.</source>
        <translation>L&apos;index du projet est vide.</translation>
    </message>
    <message>
        <source>The project index is not valid JSON: %1 at byte %2 (the file ends too soon).</source>
        <translation>L&apos;index du projet n&apos;est pas du JSON valide&#xa0;: %1 à l&apos;octet %2 (le fichier se termine trop tôt).</translation>
    </message>
    <message>
        <source>The project index is not valid JSON: %1 at byte %2.</source>
        <translation>L&apos;index du projet n&apos;est pas du JSON valide&#xa0;: %1 à l&apos;octet %2.</translation>
    </message>
    <message>
        <source>The project index holds no JSON object.</source>
        <translation>L&apos;index du projet ne contient aucun objet JSON.</translation>
    </message>
    <message>
        <source>the project index</source>
        <translation>l&apos;index du projet</translation>
    </message>
    <message>
        <source>character %1</source>
        <translation>personnage %1</translation>
    </message>
    <message>
        <source>location %1</source>
        <translation>lieu %1</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>objet %1</translation>
    </message>
    <message>
        <source>The project index gives no format version; read as version %1.</source>
        <translation>L&apos;index du projet n&apos;indique aucune version de format&#xa0;; lu comme version %1.</translation>
    </message>
    <message>
        <source>The project index gives the format version %1, which is none; read as version %2.</source>
        <translation>L&apos;index du projet indique la version de format %1, qui n&apos;en est pas une&#xa0;; lu comme version %2.</translation>
    </message>
    <message>
        <source>This project was saved in project format %1, newer than this Quillary (%2) can read (format %3 and older). Open it with a newer Quillary.</source>
        <translation>Ce projet a été enregistré au format de projet %1, plus récent que ce que ce Quillary (%2) peut lire (format %3 et antérieurs). Ouvrez-le avec un Quillary plus récent.</translation>
    </message>
    <message>
        <source>This project was saved in project format %1 by %2, newer than this Quillary (%3) can read (format %4 and older). Open it with a newer Quillary.</source>
        <translation>Ce projet a été enregistré par %2 au format de projet %1, plus récent que ce que ce Quillary (%3) peut lire (format %4 et antérieurs). Ouvrez-le avec un Quillary plus récent.</translation>
    </message>
    <message>
        <source>The project index is in format %1, which this Quillary cannot read.</source>
        <translation>L&apos;index du projet est au format %1, que ce Quillary ne peut pas lire.</translation>
    </message>
    <message>
        <source>The project settings are not an object; defaults used.</source>
        <translation>Les paramètres du projet ne sont pas un objet&#xa0;; valeurs par défaut utilisées.</translation>
    </message>
    <message>
        <source>the project settings</source>
        <translation>la section des paramètres du projet</translation>
    </message>
    <message>
        <source>word list entries</source>
        <translation>entrées de la liste de mots</translation>
    </message>
    <message>
        <source>contact lines</source>
        <translation>lignes de contact</translation>
    </message>
    <message>
        <source>name the cover image &quot;%1&quot;, which is no image file of the project folder; left out</source>
        <translation>désigne comme image de couverture «&#xa0;%1&#xa0;», qui n&apos;est pas un fichier image du dossier du projet&#xa0;; ignorée</translation>
    </message>
    <message>
        <source>have %1 %2 that are not text, left out</source>
        <translation>a %1 %2 qui ne sont pas du texte, ignorées</translation>
    </message>
    <message>
        <source>have a &quot;%1&quot; that is not a list; read as empty</source>
        <translation>a un «&#xa0;%1&#xa0;» qui n&apos;est pas une liste&#xa0;; lu comme vide</translation>
    </message>
    <message>
        <source>The name counters are not an object; counted from the records.</source>
        <translation>Les compteurs de noms ne sont pas un objet&#xa0;; comptés à partir des enregistrements.</translation>
    </message>
    <message>
        <source>the name counters</source>
        <translation>la section des compteurs de noms</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a list, left out</source>
        <translation>a un «&#xa0;%1&#xa0;» qui n&apos;est pas une liste, ignoré</translation>
    </message>
    <message>
        <source>%1 and all records after it were left out: a story holds at most %2 records.</source>
        <translation>%1 et tous les enregistrements suivants ont été ignorés&#xa0;: une histoire contient au plus %2 enregistrements.</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>chapitre %1</translation>
    </message>
    <message>
        <source>scene %1 of %2</source>
        <translation>scène %1 du %2</translation>
    </message>
    <message>
        <source>scene %1 %2 of %3</source>
        <translation>scène %1 %2 du %3</translation>
    </message>
    <message>
        <source>has the date %1, which is none; read as empty</source>
        <translation>a la date %1, qui n&apos;en est pas une&#xa0;; lue comme vide</translation>
    </message>
    <message>
        <source>has the time %1, which is none; read as empty</source>
        <translation>a l&apos;heure %1, qui n&apos;en est pas une&#xa0;; lue comme vide</translation>
    </message>
    <message>
        <source>%1 is not an object; left out.</source>
        <translation>%1 n&apos;est pas un objet&#xa0;; ignoré.</translation>
    </message>
    <message>
        <source>has the identifier %1 of an earlier record (whose text its file holds)</source>
        <translation>a l&apos;identifiant %1 d&apos;un enregistrement précédent (dont son fichier contient le texte)</translation>
    </message>
    <message>
        <source>has the identifier %1 of an earlier record</source>
        <translation>a l&apos;identifiant %1 d&apos;un enregistrement précédent</translation>
    </message>
    <message>
        <source>%1 %2; it now has the identifier %3.</source>
        <translation>%1 %2&#xa0;; nouvel identifiant&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Scene %1 names the file %2; its file is %3.</source>
        <translation>La scène %1 désigne le fichier %2&#xa0;; son fichier est %3.</translation>
    </message>
    <message>
        <source>Scene %1 is told from the viewpoint of the identifier %2, which is no character&apos;s; read as none.</source>
        <translation>La scène %1 est racontée du point de vue de l&apos;identifiant %2, qui n&apos;est celui d&apos;aucun personnage&#xa0;; lu comme aucun.</translation>
    </message>
</context>
</TS>
