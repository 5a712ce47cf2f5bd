<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>TConfigForm</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Parent diretory (where new projects will default to)</source>
        <translation>Dossier parent (emplacement par défaut des nouveaux projets)</translation>
    </message>
    <message>
        <source>Project directory (for the current project)</source>
        <translation>Dossier du projet (pour le projet en cours)</translation>
    </message>
    <message>
        <source>Daily goal (words a day, 0 for none)</source>
        <translation>Objectif quotidien (mots par jour, 0 pour aucun)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Automated backups</source>
        <translation>Sauvegardes automatiques</translation>
    </message>
    <message>
        <source>Backup project every </source>
        <translation>Sauvegarder le projet toutes les </translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>Backup current scene every </source>
        <translation>Sauvegarder la scène en cours toutes les </translation>
    </message>
    <message>
        <source>Keep </source>
        <translation>Conserver </translation>
    </message>
    <message>
        <source>copies of scenes at all times</source>
        <translation>copies des scènes en permanence</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Header 1 (H1)</source>
        <translation>Titre 1 (H1)</translation>
    </message>
    <message>
        <source>Header 2 (H2)</source>
        <translation>Titre 2 (H2)</translation>
    </message>
    <message>
        <source>Header 3 (H3)</source>
        <translation>Titre 3 (H3)</translation>
    </message>
    <message>
        <source>Normal Text</source>
        <translation>Texte normal</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Default project name</source>
        <translation>Nom de projet par défaut</translation>
    </message>
    <message>
        <source>Default project author</source>
        <translation>Auteur de projet par défaut</translation>
    </message>
    <message>
        <source>Default number of chapters</source>
        <translation>Nombre de chapitres par défaut</translation>
    </message>
    <message>
        <source>Default number of scenes per chapter</source>
        <translation>Nombre de scènes par chapitre par défaut</translation>
    </message>
    <message>
        <source>Default number of characters</source>
        <translation>Nombre de personnages par défaut</translation>
    </message>
    <message>
        <source>Default number of locations</source>
        <translation>Nombre de lieux par défaut</translation>
    </message>
    <message>
        <source>Default number of items</source>
        <translation>Nombre d&apos;objets par défaut</translation>
    </message>
    <message>
        <source>New Projects</source>
        <translation>Nouveaux projets</translation>
    </message>
    <message>
        <source>Output to RTF</source>
        <translation>Sortie en RTF</translation>
    </message>
    <message>
        <source>Include chapter numbers and descriptions</source>
        <translation>Inclure les numéros et descriptions des chapitres</translation>
    </message>
    <message>
        <source>Include unused or empty chapters</source>
        <translation>Inclure les chapitres inutilisés ou vides</translation>
    </message>
    <message>
        <source>Include scene numbers and descriptions</source>
        <translation>Inclure les numéros et descriptions des scènes</translation>
    </message>
    <message>
        <source>Include unused or empty scenes</source>
        <translation>Inclure les scènes inutilisées ou vides</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Choose the them below</source>
        <translation>Choisissez le thème ci-dessous</translation>
    </message>
    <message>
        <source>&amp;Apply selected theme</source>
        <translation>Appliquer le &amp;thème sélectionné</translation>
    </message>
    <message>
        <source>Current theme</source>
        <translation>Thème actuel</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Save relative height/width of chapter/scene panes</source>
        <translation>Mémoriser les proportions des volets chapitres/scènes</translation>
    </message>
    <message>
        <source>Save relative height/width of character/location/item panes</source>
        <translation>Mémoriser les proportions des volets personnages/lieux/objets</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Include chapter number at top of first scene in chapter</source>
        <translation>Afficher le numéro du chapitre en tête de sa première scène</translation>
    </message>
    <message>
        <source>Include chapter description at top of first scene in chapter</source>
        <translation>Afficher la description du chapitre en tête de sa première scène</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Include scene number at top of scenes</source>
        <translation>Afficher le numéro de la scène en tête des scènes</translation>
    </message>
    <message>
        <source>Include scene description at top of scenes</source>
        <translation>Afficher la description de la scène en tête des scènes</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Show Characters, Locations, and Items in color</source>
        <translation>Afficher les personnages, lieux et objets en couleur</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>View/Edit</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Focus mode (Tools, Focus Mode, F11)</source>
        <translation>Mode concentration (Outils, Mode concentration, F11)</translation>
    </message>
    <message>
        <source>Focus mode font</source>
        <translation>Police du mode concentration</translation>
    </message>
    <message>
        <source>Focus mode font size</source>
        <translation>Taille de police du mode concentration</translation>
    </message>
    <message>
        <source>Focus mode line width in characters</source>
        <translation>Largeur de ligne du mode concentration en caractères</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>&amp;Line width</source>
        <translation>&amp;Largeur de ligne</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>caractères</translation>
    </message>
    <message>
        <source>&amp;Typewriter scrolling: keep the line typed in at the middle of the screen</source>
        <translation>Défilement &amp;machine à écrire&#xa0;: garder la ligne saisie au milieu de l&apos;écran</translation>
    </message>
    <message>
        <source>&amp;Highlight the paragraph typed in</source>
        <translation>&amp;Surligner le paragraphe en cours de saisie</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Mode concentration</translation>
    </message>
    <message>
        <source>&amp;Reset To Defaults</source>
        <translation>&amp;Réinitialiser</translation>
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
        <source>Are you sure?  This will reset ALL options!</source>
        <translation>Êtes-vous sûr&#xa0;? Toutes les options seront réinitialisées&#xa0;!</translation>
    </message>
</context>
<context>
    <name>config::SettingsStore</name>
    <message>
        <source>Could not create configuration path </source>
        <translation>Impossible de créer le dossier de configuration&#xa0;: </translation>
    </message>
</context>
</TS>
