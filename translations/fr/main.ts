<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainForm</name>
    <message>
        <source>Backup taken.</source>
        <translation>Sauvegarde effectuée.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>The book was exported to %1, as far as these could be read:
%2</source>
        <translation>Le livre a été exporté vers %1, dans la mesure où ces éléments ont pu être lus&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Deleted scene %1</source>
        <translation>Scène supprimée %1</translation>
    </message>
    <message>
        <source>The scene of that copy is no longer in the story.</source>
        <translation>La scène de cette copie ne fait plus partie de l&apos;histoire.</translation>
    </message>
    <message>
        <source>That backup holds no text of the scene.</source>
        <translation>Cette sauvegarde ne contient aucun texte de la scène.</translation>
    </message>
    <message>
        <source>Restored. What it replaced was backed up first, and can be restored the same way.</source>
        <translation>Restauré. Ce qui a été remplacé a d&apos;abord été sauvegardé et peut être restauré de la même manière.</translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation>&amp;Projets</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Recen&amp;t Projects</source>
        <translation>Projets &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>O&amp;ptions...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup...</source>
        <translation>Res&amp;taurer depuis une sauvegarde...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>R&amp;echercher...</translation>
    </message>
    <message>
        <source>Searc&amp;h and Replace...</source>
        <translation>Rechercher et rem&amp;placer...</translation>
    </message>
    <message>
        <source>&amp;Chapters</source>
        <translation>&amp;Chapitres</translation>
    </message>
    <message>
        <source>&amp;Add Chapter</source>
        <translation>&amp;Ajouter un chapitre</translation>
    </message>
    <message>
        <source>Add &amp;Multiple Chapters...</source>
        <translation>Ajouter &amp;plusieurs chapitres...</translation>
    </message>
    <message>
        <source>&amp;Mana&amp;ge Chapters...</source>
        <translation>&amp;Gérer les chapitres...</translation>
    </message>
    <message>
        <source>&amp;Renumber Chapters</source>
        <translation>&amp;Renuméroter les chapitres</translation>
    </message>
    <message>
        <source>&amp;Delete Chapter(s)</source>
        <translation>&amp;Supprimer le(s) chapitre(s)</translation>
    </message>
    <message>
        <source>&amp;Scenes</source>
        <translation>&amp;Scènes</translation>
    </message>
    <message>
        <source>&amp;Add Scene</source>
        <translation>&amp;Ajouter une scène</translation>
    </message>
    <message>
        <source>&amp;New Scene After This One</source>
        <translation>&amp;Nouvelle scène après celle-ci</translation>
    </message>
    <message>
        <source>Add &amp;Multiple Scenes...</source>
        <translation>Ajouter &amp;plusieurs scènes...</translation>
    </message>
    <message>
        <source>Mana&amp;ge Scenes...</source>
        <translation>&amp;Gérer les scènes...</translation>
    </message>
    <message>
        <source>&amp;Renumber Scenes</source>
        <translation>&amp;Renuméroter les scènes</translation>
    </message>
    <message>
        <source>&amp;Delete Scene(s)</source>
        <translation>&amp;Supprimer la/les scène(s)</translation>
    </message>
    <message>
        <source>Cha&amp;racters</source>
        <translation>P&amp;ersonnages</translation>
    </message>
    <message>
        <source>&amp;Add Character</source>
        <translation>&amp;Ajouter un personnage</translation>
    </message>
    <message>
        <source>Mana&amp;ge Characters...</source>
        <translation>&amp;Gérer les personnages...</translation>
    </message>
    <message>
        <source>&amp;Delete Character(s)</source>
        <translation>&amp;Supprimer le(s) personnage(s)</translation>
    </message>
    <message>
        <source>&amp;Locations</source>
        <translation>&amp;Lieux</translation>
    </message>
    <message>
        <source>&amp;Add Location</source>
        <translation>&amp;Ajouter un lieu</translation>
    </message>
    <message>
        <source>Mana&amp;ge Locations...</source>
        <translation>&amp;Gérer les lieux...</translation>
    </message>
    <message>
        <source>&amp;Delete Location(s)</source>
        <translation>&amp;Supprimer le(s) lieu(x)</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Objets</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>&amp;Ajouter un objet</translation>
    </message>
    <message>
        <source>Mana&amp;ge Items...</source>
        <translation>&amp;Gérer les objets...</translation>
    </message>
    <message>
        <source>&amp;Delete Item(s)</source>
        <translation>&amp;Supprimer le(s) objet(s)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Configuration...</source>
        <translation>&amp;Configuration...</translation>
    </message>
    <message>
        <source>&amp;Reload Configuration</source>
        <translation>&amp;Recharger la configuration</translation>
    </message>
    <message>
        <source>&amp;Save Configuration</source>
        <translation>&amp;Enregistrer la configuration</translation>
    </message>
    <message>
        <source>&amp;Outline...</source>
        <translation>&amp;Plan...</translation>
    </message>
    <message>
        <source>&amp;Timeline...</source>
        <translation>C&amp;hronologie...</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>&amp;Focus Mode</source>
        <translation>&amp;Mode concentration</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>C&amp;heck For New Version...</source>
        <translation>&amp;Rechercher une nouvelle version...</translation>
    </message>
    <message>
        <source>Add Chapter</source>
        <translation>Ajouter un chapitre</translation>
    </message>
    <message>
        <source>Add Multiple Chapters...</source>
        <translation>Ajouter plusieurs chapitres...</translation>
    </message>
    <message>
        <source>Renumber Chapters</source>
        <translation>Renuméroter les chapitres</translation>
    </message>
    <message>
        <source>Delete Chapter(s)</source>
        <translation>Supprimer le(s) chapitre(s)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Add Scene</source>
        <translation>Ajouter une scène</translation>
    </message>
    <message>
        <source>Add Multiple Scenes...</source>
        <translation>Ajouter plusieurs scènes...</translation>
    </message>
    <message>
        <source>Renumber Scenes</source>
        <translation>Renuméroter les scènes</translation>
    </message>
    <message>
        <source>Delete Scene(s)</source>
        <translation>Supprimer la/les scène(s)</translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation>Ajouter un personnage</translation>
    </message>
    <message>
        <source>Delete Character(s)</source>
        <translation>Supprimer le(s) personnage(s)</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Ajouter un lieu</translation>
    </message>
    <message>
        <source>Delete Location(s)</source>
        <translation>Supprimer le(s) lieu(x)</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>Delete Item(s)</source>
        <translation>Supprimer le(s) objet(s)</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Fermer le projet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Manage Chapters</source>
        <translation>Gérer les chapitres</translation>
    </message>
    <message>
        <source>Delete Chapters</source>
        <translation>Supprimer les chapitres</translation>
    </message>
    <message>
        <source>Manage Scenes</source>
        <translation>Gérer les scènes</translation>
    </message>
    <message>
        <source>Delete Scenes</source>
        <translation>Supprimer les scènes</translation>
    </message>
    <message>
        <source>Manage Characters</source>
        <translation>Gérer les personnages</translation>
    </message>
    <message>
        <source>Delete Characters</source>
        <translation>Supprimer les personnages</translation>
    </message>
    <message>
        <source>Manage Locations</source>
        <translation>Gérer les lieux</translation>
    </message>
    <message>
        <source>Delete Locations</source>
        <translation>Supprimer les lieux</translation>
    </message>
    <message>
        <source>Manage Items</source>
        <translation>Gérer les objets</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Supprimer les objets</translation>
    </message>
    <message>
        <source>Previous scene</source>
        <translation>Scène précédente</translation>
    </message>
    <message>
        <source>Next scene</source>
        <translation>Scène suivante</translation>
    </message>
    <message>
        <source>Lock scene</source>
        <translation>Verrouiller la scène</translation>
    </message>
    <message>
        <source>Keep this version</source>
        <translation>Conserver cette version</translation>
    </message>
    <message>
        <source>Go back to the kept version</source>
        <translation>Revenir à la version conservée</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cut (delete to clipboard)</source>
        <translation>Couper (supprimer vers le presse-papiers)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Header 1</source>
        <translation>Titre 1</translation>
    </message>
    <message>
        <source>Header 2</source>
        <translation>Titre 2</translation>
    </message>
    <message>
        <source>Header 3</source>
        <translation>Titre 3</translation>
    </message>
    <message>
        <source>Normal text</source>
        <translation>Texte normal</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Puces</translation>
    </message>
    <message>
        <source>Chapter header</source>
        <translation>Titre du chapitre</translation>
    </message>
    <message>
        <source>Scene header</source>
        <translation>Titre de la scène</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Project notes</source>
        <translation>Notes du projet</translation>
    </message>
    <message>
        <source>%1  ·  %2 words  ·  book %3 words</source>
        <translation>%1  ·  %2 mots  ·  livre %3 mots</translation>
    </message>
    <message>
        <source>Import Manuscripts</source>
        <translation>Importer des manuscrits</translation>
    </message>
    <message>
        <source>Manuscripts and projects (*.docx *.odt *.rtf *.md *.markdown *.html *.htm *.txt nwProject.nwx *.msk *.scrivx)</source>
        <translation>Manuscrits et projets (*.docx *.odt *.rtf *.md *.markdown *.html *.htm *.txt nwProject.nwx *.msk *.scrivx)</translation>
    </message>
    <message>
        <source>Projects of novelWriter, Manuskript, Scrivener (nwProject.nwx *.msk *.scrivx)</source>
        <translation>Projets de novelWriter, Manuskript, Scrivener (nwProject.nwx *.msk *.scrivx)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Imported into %1</source>
        <translation>Importé dans %1</translation>
    </message>
    <message>
        <source>Imported %1 chapter(s) after the last one</source>
        <translation>%1 chapitre(s) importé(s) après le dernier</translation>
    </message>
    <message>
        <source>Main toolbar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>Chapters and scenes</source>
        <translation>Chapitres et scènes</translation>
    </message>
    <message>
        <source>Chapter list</source>
        <translation>Liste des chapitres</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Short Desc</source>
        <translation>Desc. courte</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Scene list</source>
        <translation>Liste des scènes</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>ChapterID</source>
        <translation>ID du chapitre</translation>
    </message>
    <message>
        <source>Chapter and scene divider</source>
        <translation>Séparateur entre chapitres et scènes</translation>
    </message>
    <message>
        <source>Story bible</source>
        <translation>Bible de l&apos;histoire</translation>
    </message>
    <message>
        <source>Left column divider</source>
        <translation>Séparateur de la colonne de gauche</translation>
    </message>
    <message>
        <source>Story bible divider</source>
        <translation>Séparateur de la bible de l&apos;histoire</translation>
    </message>
    <message>
        <source>Editor toolbar</source>
        <translation>Barre d&apos;outils de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Chapter and scene header preview</source>
        <translation>Aperçu des titres de chapitre et de scène</translation>
    </message>
    <message>
        <source>Scene text</source>
        <translation>Texte de la scène</translation>
    </message>
    <message>
        <source>Scene details</source>
        <translation>Détails de la scène</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Point de vue</translation>
    </message>
    <message>
        <source>no viewpoint</source>
        <translation>aucun point de vue</translation>
    </message>
    <message>
        <source>When, in the story&apos;s own terms</source>
        <translation>Quand, selon la chronologie de l&apos;histoire</translation>
    </message>
    <message>
        <source>when: Day 4, Third Age 3019</source>
        <translation>quand&#xa0;: jour 4, Troisième Âge 3019</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>select a date</source>
        <translation>choisir une date</translation>
    </message>
    <message>
        <source>Scene date</source>
        <translation>Date de la scène</translation>
    </message>
    <message>
        <source>Scene time</source>
        <translation>Heure de la scène</translation>
    </message>
    <message>
        <source>time</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Scene description</source>
        <translation>Description de la scène</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Character list</source>
        <translation>Liste des personnages</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Character details</source>
        <translation>Détails du personnage</translation>
    </message>
    <message>
        <source>Characters list divider</source>
        <translation>Séparateur de la liste des personnages</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Location list</source>
        <translation>Liste des lieux</translation>
    </message>
    <message>
        <source>Long Name</source>
        <translation>Nom long</translation>
    </message>
    <message>
        <source>Location details</source>
        <translation>Détails du lieu</translation>
    </message>
    <message>
        <source>Locations list divider</source>
        <translation>Séparateur de la liste des lieux</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Item list</source>
        <translation>Liste des objets</translation>
    </message>
    <message>
        <source>Item details</source>
        <translation>Détails de l&apos;objet</translation>
    </message>
    <message>
        <source>Items list divider</source>
        <translation>Séparateur de la liste des objets</translation>
    </message>
    <message>
        <source>Character short name</source>
        <translation>Nom court du personnage</translation>
    </message>
    <message>
        <source>Character full name</source>
        <translation>Nom complet du personnage</translation>
    </message>
    <message>
        <source>Aliases (separate using ; )</source>
        <translation>Alias (séparés par&#xa0;; )</translation>
    </message>
    <message>
        <source>Character aliases</source>
        <translation>Alias du personnage</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Âge en années</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Height in centimetres</source>
        <translation>Taille en centimètres</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Height in feet and inches</source>
        <translation>Taille en pieds et pouces</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Weight in kilograms</source>
        <translation>Poids en kilogrammes</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Weight in pounds</source>
        <translation>Poids en livres</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>livres</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>year</source>
        <translation>année</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Genre</translation>
    </message>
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
    <message>
        <source>Gender...</source>
        <translation>Genre...</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Description courte</translation>
    </message>
    <message>
        <source>Character short description</source>
        <translation>Description courte du personnage</translation>
    </message>
    <message>
        <source>Character description</source>
        <translation>Description du personnage</translation>
    </message>
    <message>
        <source>Lock or unlock character</source>
        <translation>Verrouiller ou déverrouiller le personnage</translation>
    </message>
    <message>
        <source>Save changes to character</source>
        <translation>Enregistrer les modifications du personnage</translation>
    </message>
    <message>
        <source>Discard changes to character</source>
        <translation>Abandonner les modifications du personnage</translation>
    </message>
    <message>
        <source>Location short name</source>
        <translation>Nom court du lieu</translation>
    </message>
    <message>
        <source>Location long name</source>
        <translation>Nom long du lieu</translation>
    </message>
    <message>
        <source>Location aliases</source>
        <translation>Alias du lieu</translation>
    </message>
    <message>
        <source>Location short description</source>
        <translation>Description courte du lieu</translation>
    </message>
    <message>
        <source>Location description</source>
        <translation>Description du lieu</translation>
    </message>
    <message>
        <source>Lock or unlock location</source>
        <translation>Verrouiller ou déverrouiller le lieu</translation>
    </message>
    <message>
        <source>Save changes to location</source>
        <translation>Enregistrer les modifications du lieu</translation>
    </message>
    <message>
        <source>Discard changes to location</source>
        <translation>Abandonner les modifications du lieu</translation>
    </message>
    <message>
        <source>Item short name</source>
        <translation>Nom court de l&apos;objet</translation>
    </message>
    <message>
        <source>Item long name</source>
        <translation>Nom long de l&apos;objet</translation>
    </message>
    <message>
        <source>Item aliases</source>
        <translation>Alias de l&apos;objet</translation>
    </message>
    <message>
        <source>Item short description</source>
        <translation>Description courte de l&apos;objet</translation>
    </message>
    <message>
        <source>Item description</source>
        <translation>Description de l&apos;objet</translation>
    </message>
    <message>
        <source>Lock or unlock item</source>
        <translation>Verrouiller ou déverrouiller l&apos;objet</translation>
    </message>
    <message>
        <source>Save changes to item</source>
        <translation>Enregistrer les modifications de l&apos;objet</translation>
    </message>
    <message>
        <source>Discard changes to item</source>
        <translation>Abandonner les modifications de l&apos;objet</translation>
    </message>
    <message>
        <source>Loading configuration...</source>
        <translation>Chargement de la configuration...</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Enregistrement de la configuration...</translation>
    </message>
    <message>
        <source>Words written</source>
        <translation>Mots écrits</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Choose project folder</source>
        <translation>Choisir le dossier du projet</translation>
    </message>
    <message>
        <source>Project &amp;name</source>
        <translation>&amp;Nom du projet</translation>
    </message>
    <message>
        <source>as the title page names you</source>
        <translation>tel que la page de titre vous nomme</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Auteur</translation>
    </message>
    <message>
        <source>Project folder</source>
        <translation>Dossier du projet</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Dossier du projet</translation>
    </message>
    <message>
        <source>A new project needs a name and a folder.</source>
        <translation>Un nouveau projet doit avoir un nom et un dossier.</translation>
    </message>
    <message>
        <source>

It is in the window &quot;%1&quot;.</source>
        <translation>

Il est ouvert dans la fenêtre «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>

Open it read-only? Changes can then be kept only with Save As.</source>
        <translation>

L&apos;ouvrir en lecture seule&#xa0;? Les modifications ne pourront alors être conservées qu&apos;avec «&#xa0;Enregistrer sous&#xa0;».</translation>
    </message>
    <message>
        <source>Open &amp;Read-Only</source>
        <translation>Ouvrir en &amp;lecture seule</translation>
    </message>
    <message>
        <source>The project was opened; what was found wrong and repaired:

</source>
        <translation>Le projet a été ouvert&#xa0;; erreurs trouvées et réparées&#xa0;:

</translation>
    </message>
    <message>
        <source>Not saved yet; trying again every few seconds</source>
        <translation>Pas encore enregistré&#xa0;; nouvel essai toutes les quelques secondes</translation>
    </message>
    <message>
        <source> Your text is kept and saved as soon as it can be.</source>
        <translation> Votre texte est conservé et sera enregistré dès que possible.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>The project is read-only; the cover image was not copied.</source>
        <translation>Le projet est en lecture seule&#xa0;; l&apos;image de couverture n&apos;a pas été copiée.</translation>
    </message>
    <message>
        <source>The cover image was not copied: %1</source>
        <translation>L&apos;image de couverture n&apos;a pas été copiée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The book was printed as far as these could be read:
%1</source>
        <translation>Le livre a été imprimé dans la mesure où ces éléments ont pu être lus&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Project notes - select a scene to write in it</source>
        <translation>Notes du projet – choisissez une scène pour y écrire</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>There is no project on disk to keep versions in.</source>
        <translation>Il n&apos;y a aucun projet sur le disque où conserver des versions.</translation>
    </message>
    <message>
        <source>The project is open read-only; its backups cannot be written.</source>
        <translation>Le projet est ouvert en lecture seule&#xa0;; ses sauvegardes ne peuvent pas être écrites.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>This version of &quot;%1&quot; is kept.</source>
        <translation>Cette version de «&#xa0;%1&#xa0;» est conservée.</translation>
    </message>
    <message>
        <source>Go back to the version of &quot;%1&quot; kept on %2?</source>
        <translation>Revenir à la version de «&#xa0;%1&#xa0;» conservée le %2&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no kept version. Go back to its text as last saved?</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas de version conservée. Revenir à son texte tel qu&apos;il a été enregistré en dernier&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no kept version, and it has not changed since it was last saved.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas de version conservée et n&apos;a pas changé depuis le dernier enregistrement.</translation>
    </message>
    <message>
        <source>

What the scene holds now is kept in the backups first.</source>
        <translation>

Le contenu actuel de la scène est d&apos;abord conservé dans les sauvegardes.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Replaced 1 match.</source>
        <translation>1 occurrence remplacée.</translation>
    </message>
    <message>
        <source>Replaced %1 matches.</source>
        <translation>%1 occurrences remplacées.</translation>
    </message>
</context>
<context>
    <name>SpellCheck</name>
    <message>
        <source>Spelling is off: the dictionary %1 is not installed.</source>
        <translation>L&apos;orthographe est désactivée&#xa0;: le dictionnaire %1 n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(aucune suggestion)</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installé)</translation>
    </message>
</context>
</TS>
