<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DayChart</name>
    <message>
        <source>Words written per day</source>
        <translation>Mots écrits par jour</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Objectif %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
</context>
<context>
    <name>ManageColumns</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Short description</source>
        <translation>Description courte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation>Taille (cm)</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Poids (kg)</translation>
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
        <source>Gender</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Description courte</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Long Name</source>
        <translation>Nom long</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
</context>
<context>
    <name>ProjectFolderDialog</name>
    <message>
        <source>Quillary project (project.quillary)</source>
        <translation>Projet Quillary (project.quillary)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projet&#xa0;:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 holds a project already; choose an empty folder or a new name.</source>
        <translation>Le dossier %1 contient déjà un projet&#xa0;; choisissez un dossier vide ou un nouveau nom.</translation>
    </message>
    <message>
        <source>The folder %1 is not empty and holds no project; a project needs an empty folder or a new name.</source>
        <translation>Le dossier %1 n&apos;est pas vide et ne contient aucun projet&#xa0;; un projet a besoin d&apos;un dossier vide ou d&apos;un nouveau nom.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>© 2026 the Quillary authors.</source>
        <translation>© 2026 les auteurs de Quillary.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>This is Quillary %1.

New versions are published on the project&apos;s releases page, %2. If you installed Quillary from your distribution&apos;s packages, its package manager brings them. Quillary itself does not look for them on the network.</source>
        <translation>Ceci est Quillary %1.

Les nouvelles versions sont publiées sur la page des versions du projet, %2. Si vous avez installé Quillary à partir des paquets de votre distribution, son gestionnaire de paquets vous les apporte. Quillary lui-même ne les cherche pas sur le réseau.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot load the picture in file &quot;%1&quot;. %2</source>
        <translation>Impossible de charger l&apos;image du fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
<context>
    <name>TAddChaptersForm</name>
    <message>
        <source>Add Multiple Chapters</source>
        <translation>Ajouter plusieurs chapitres</translation>
    </message>
    <message>
        <source>How many chapters would you like to add?</source>
        <translation>Combien de chapitres souhaitez-vous ajouter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TAddScenesForm</name>
    <message>
        <source>Add Multiple Scenes</source>
        <translation>Ajouter plusieurs scènes</translation>
    </message>
    <message>
        <source>How many scenes would you l ike to add to the current chapter?</source>
        <translation>Combien de scènes souhaitez-vous ajouter au chapitre actuel&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TChaptersForm</name>
    <message>
        <source>Manage Chapters</source>
        <translation>Gérer les chapitres</translation>
    </message>
</context>
<context>
    <name>TCharactersForm</name>
    <message>
        <source>Manage Characters</source>
        <translation>Gérer les personnages</translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Choose the file to export to</source>
        <translation>Choisir le fichier où exporter</translation>
    </message>
    <message>
        <source>F&amp;ile</source>
        <translation>Fic&amp;hier</translation>
    </message>
    <message>
        <source>&amp;Chapter numbers and descriptions</source>
        <translation>Numéros et descriptions des &amp;chapitres</translation>
    </message>
    <message>
        <source>&amp;Scene numbers and descriptions</source>
        <translation>Numéros et descriptions des &amp;scènes</translation>
    </message>
    <message>
        <source>&amp;Unused or empty chapters</source>
        <translation>Chapitres in&amp;utilisés ou vides</translation>
    </message>
    <message>
        <source>Unused or empty sc&amp;enes</source>
        <translation>Scènes inutilisées ou &amp;vides</translation>
    </message>
    <message>
        <source>&amp;Title page</source>
        <translation>Page de &amp;titre</translation>
    </message>
    <message>
        <source>As the settings give</source>
        <translation>Selon les paramètres</translation>
    </message>
    <message>
        <source>6 x 9 in</source>
        <translation>6 x 9 po</translation>
    </message>
    <message>
        <source>Pa&amp;per</source>
        <translation>Format &amp;du papier</translation>
    </message>
    <message>
        <source>&amp;Margins</source>
        <translation>&amp;Marges</translation>
    </message>
    <message>
        <source>&amp;Line spacing</source>
        <translation>&amp;Interligne</translation>
    </message>
    <message>
        <source>Body text size</source>
        <translation>Taille du texte courant</translation>
    </message>
    <message>
        <source>Body f&amp;ont</source>
        <translation>Police du te&amp;xte</translation>
    </message>
    <message>
        <source>Spaced</source>
        <translation>Espacés</translation>
    </message>
    <message>
        <source>Indented</source>
        <translation>En retrait</translation>
    </message>
    <message>
        <source>Par&amp;agraphs</source>
        <translation>Paragr&amp;aphes</translation>
    </message>
    <message>
        <source>Scene se&amp;parator</source>
        <translation>Sépa&amp;rateur de scènes</translation>
    </message>
    <message>
        <source>&amp;Justified</source>
        <translation>&amp;Justifié</translation>
    </message>
    <message>
        <source>Chapters on &amp;new pages</source>
        <translation>Chapitres sur une n&amp;ouvelle page</translation>
    </message>
    <message>
        <source>Page &amp;numbers</source>
        <translation>Numéros de pa&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Running header (surname / title / page)</source>
        <translation>Titre coura&amp;nt (nom / titre / page)</translation>
    </message>
    <message>
        <source>&amp;Word count on the title page</source>
        <translation>Nom&amp;bre de mots sur la page de titre</translation>
    </message>
    <message>
        <source>&amp;Contact lines</source>
        <translation>&amp;Lignes de contact</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Préréglage</translation>
    </message>
    <message>
        <source>The story</source>
        <translation>L&apos;histoire</translation>
    </message>
    <message>
        <source>The story bible (characters, locations, items)</source>
        <translation>La bible de l&apos;histoire (personnages, lieux, objets)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporter</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Quillary Help</source>
        <translation>Aide de Quillary</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Précédent (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Suivant (Alt+Droite)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 was not found.</source>
        <translation>Le guide de l&apos;utilisateur n&apos;est pas installé&#xa0;: %1 est introuvable.</translation>
    </message>
</context>
<context>
    <name>TImportForm</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Headings, chapter lines and scene breaks</source>
        <translation>Titres, lignes de chapitre et changements de scène</translation>
    </message>
    <message>
        <source>Headings only</source>
        <translation>Titres seulement</translation>
    </message>
    <message>
        <source>Chapter headings, scenes at scene breaks</source>
        <translation>Titres de chapitre, scènes aux changements de scène</translation>
    </message>
    <message>
        <source>One chapter a file</source>
        <translation>Un chapitre par fichier</translation>
    </message>
    <message>
        <source>Chapter / Scene</source>
        <translation>Chapitre / scène</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Begins</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Split:</source>
        <translation>&amp;Découper&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>New project &amp;folder:</source>
        <translation>Nouveau dossier de pro&amp;jet&#xa0;:</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scène %1</translation>
    </message>
    <message>
        <source>%1 chapter(s), %2 scene(s), %3 words.</source>
        <translation>%1 chapitre(s), %2 scène(s), %3 mots.</translation>
    </message>
    <message>
        <source>New Project Folder</source>
        <translation>Nouveau dossier de projet</translation>
    </message>
    <message>
        <source>&amp;Add to &quot;%1&quot; after its last chapter</source>
        <translation>&amp;Ajouter à «&#xa0;%1&#xa0;» après son dernier chapitre</translation>
    </message>
    <message>
        <source>Make a &amp;new project</source>
        <translation>Créer un &amp;nouveau projet</translation>
    </message>
</context>
<context>
    <name>TItemsForm</name>
    <message>
        <source>Manage Items</source>
        <translation>Gérer les objets</translation>
    </message>
</context>
<context>
    <name>TLocationsForm</name>
    <message>
        <source>Manage Locations</source>
        <translation>Gérer les lieux</translation>
    </message>
</context>
<context>
    <name>TManageForm</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TMultipleAddForm</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TProjectForm</name>
    <message>
        <source>Project Options</source>
        <translation>Options du projet</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Project author</source>
        <translation>Auteur du projet</translation>
    </message>
    <message>
        <source>Project folder</source>
        <translation>Dossier du projet</translation>
    </message>
    <message>
        <source>Choose project folder</source>
        <translation>Choisir le dossier du projet</translation>
    </message>
    <message>
        <source>Spelling language</source>
        <translation>Langue de l&apos;orthographe</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Move Project To</source>
        <translation>Déplacer le projet vers</translation>
    </message>
    <message>
        <source>Word goal (0 for none)</source>
        <translation>Objectif de mots (0 pour aucun)</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Contact lines for the manuscript&apos;s title page</source>
        <translation>Lignes de contact pour la page de titre du manuscrit</translation>
    </message>
    <message>
        <source>E-book cover image</source>
        <translation>Image de couverture du livre numérique</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Choose the cover image</source>
        <translation>Choisir l&apos;image de couverture</translation>
    </message>
    <message>
        <source>No cover image</source>
        <translation>Pas d&apos;image de couverture</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Image de couverture</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Whole project</source>
        <translation>Projet entier</translation>
    </message>
    <message>
        <source>%1, kept version</source>
        <translation>%1, version conservée</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>What a restore replaces is backed up first.</source>
        <translation>Ce qu&apos;une restauration remplace est d&apos;abord sauvegardé.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>The whole project: outline, story bible, notes and every scene.</source>
        <translation>Le projet entier&#xa0;: plan, bible de l&apos;histoire, notes et toutes les scènes.</translation>
    </message>
</context>
<context>
    <name>TScenesForm</name>
    <message>
        <source>Manage Scenes</source>
        <translation>Gérer les scènes</translation>
    </message>
</context>
<context>
    <name>TSearchReplaceForm</name>
    <message>
        <source>With regular expressions, \1 to \9 in the replacement stand for the text of the pattern&apos;s groups, \0 for the whole match, and \\ for a backslash.</source>
        <translation>Avec les expressions régulières, \1 à \9 dans le remplacement désignent le texte des groupes du motif, \0 l&apos;occurrence entière et \\ une barre oblique inverse.</translation>
    </message>
    <message>
        <source>Search and Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Re&amp;chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Remplacer &amp;par&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la c&amp;asse</translation>
    </message>
    <message>
        <source>W&amp;hole word</source>
        <translation>&amp;Mot entier</translation>
    </message>
    <message>
        <source>&amp;Regular expressions</source>
        <translation>E&amp;xpressions régulières</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Replace &amp;Selected</source>
        <translation>Remplacer la &amp;sélection</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Saisissez le texte à rechercher.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Searching... %1 found so far.</source>
        <translation>Recherche en cours... %1 trouvée(s) jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>There is no text to search.</source>
        <translation>Il n&apos;y a aucun texte à rechercher.</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Aucune occurrence.</translation>
    </message>
    <message>
        <source>%1 match in %2 text.</source>
        <translation>%1 occurrence dans %2 texte.</translation>
    </message>
    <message>
        <source>%1 match in %2 texts.</source>
        <translation>%1 occurrence dans %2 textes.</translation>
    </message>
    <message>
        <source>%1 matches in %2 text.</source>
        <translation>%1 occurrences dans %2 texte.</translation>
    </message>
    <message>
        <source>%1 matches in %2 texts.</source>
        <translation>%1 occurrences dans %2 textes.</translation>
    </message>
    <message>
        <source>Nothing was replaced.</source>
        <translation>Rien n&apos;a été remplacé.</translation>
    </message>
    <message>
        <source>Replaced %1 match.</source>
        <translation>%1 occurrence remplacée.</translation>
    </message>
    <message>
        <source>Replaced %1 matches.</source>
        <translation>%1 occurrences remplacées.</translation>
    </message>
    <message>
        <source> %1 had changed since the search and were left alone.</source>
        <translation> %1 avaient changé depuis la recherche et n&apos;ont pas été touchées.</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Words written per day over the last</source>
        <translation>&amp;Mots écrits par jour sur les derniers</translation>
    </message>
    <message>
        <source>Written in these days:</source>
        <translation>Écrits pendant ces jours&#xa0;:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Série en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Plus longue série&#xa0;:</translation>
    </message>
    <message>
        <source>To meet the deadline:</source>
        <translation>Pour tenir l&apos;échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>No word goal (Projects, Options)</source>
        <translation>Aucun objectif de mots (Projets, Options)</translation>
    </message>
    <message>
        <source>Goal of %1 words reached</source>
        <translation>Objectif de %1 mots atteint</translation>
    </message>
    <message>
        <source>%1 words to go, no deadline</source>
        <translation>Encore %1 mots, sans échéance</translation>
    </message>
    <message>
        <source>The deadline (%1) has passed; %2 words to go</source>
        <translation>L&apos;échéance (%1) est passée&#xa0;; encore %2 mots</translation>
    </message>
    <message>
        <source>%1 words a day until %2 (%3 words to go)</source>
        <translation>%1 mots par jour jusqu&apos;au %2 (encore %3 mots)</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
</context>
</TS>
