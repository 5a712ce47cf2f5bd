<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>OutlineForm</name>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Short Desc</source>
        <translation>Description courte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Point de vue</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Character:</source>
        <translation>&amp;Personnage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>&amp;Lieu&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Objet&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;tatus:</source>
        <translation>S&amp;tatut&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>(any)</source>
        <translation>(tous)</translation>
    </message>
    <message>
        <source>No scene has the identifier %1.</source>
        <translation>Aucune scène n&apos;a l&apos;identifiant %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date: write it as 2024-05-01 or 2024-05-01 14:30.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date&#xa0;: écrivez-la sous la forme 2024-05-01 ou 2024-05-01 14:30.</translation>
    </message>
    <message>
        <source>%1: the outline is written as .csv, .html or .odt.</source>
        <translation>%1&#xa0;: le plan s&apos;écrit en .csv, .html ou .odt.</translation>
    </message>
    <message>
        <source>Export Outline</source>
        <translation>Exporter le plan</translation>
    </message>
    <message>
        <source>CSV (*.csv);;HTML (*.html);;OpenDocument Text (*.odt)</source>
        <translation>CSV (*.csv);;HTML (*.html);;Texte OpenDocument (*.odt)</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>There are no chapters selected.</source>
        <translation>Aucun chapitre n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Are you want to delete the selected chapter(s)?</source>
        <translation>Voulez-vous supprimer le ou les chapitres sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Please select only one chapter to add scenes to.</source>
        <translation>Veuillez sélectionner un seul chapitre auquel ajouter des scènes.</translation>
    </message>
    <message>
        <source>There are no scenes selected.</source>
        <translation>Aucune scène n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <source>Are you want to delete the selected scene(s)?</source>
        <translation>Voulez-vous supprimer la ou les scènes sélectionnées&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TTimelineForm</name>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Viewpoint: %1</source>
        <translation>Point de vue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Places: %1</source>
        <translation>Lieux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Flashback: happens before %1, which comes earlier in the book.</source>
        <translation>Retour en arrière&#xa0;: se passe avant %1, qui vient plus tôt dans le livre.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#d02020&apos;&gt;Possible continuity error: %1 is also in %2 (%3) at the same time.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#d02020&apos;&gt;Erreur de continuité possible&#xa0;: %1 est aussi dans %2 (%3) au même moment.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>&amp;Lanes:</source>
        <translation>&amp;Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>By viewpoint</source>
        <translation>Par point de vue</translation>
    </message>
    <message>
        <source>By location</source>
        <translation>Par lieu</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#e08000&apos;&gt;&amp;#9664;&lt;/span&gt; flashback &amp;nbsp; &lt;b style=&apos;color:#d02020&apos;&gt;!&lt;/b&gt; possible continuity error &amp;nbsp; Ctrl+wheel zooms</source>
        <translation>&lt;span style=&apos;color:#e08000&apos;&gt;&amp;#9664;&lt;/span&gt; retour en arrière &amp;nbsp; &lt;b style=&apos;color:#d02020&apos;&gt;!&lt;/b&gt; erreur de continuité possible &amp;nbsp; Ctrl+molette pour zoomer</translation>
    </message>
    <message>
        <source>Without a date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Possible continuity errors</source>
        <translation>Erreurs de continuité possibles</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Point de vue</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Without a date (%1)</source>
        <translation>Sans date (%1)</translation>
    </message>
    <message>
        <source>%1 is in %2 and %3 at the same time, in other places.</source>
        <translation>%1 est au même moment dans %2 et %3, en des lieux différents.</translation>
    </message>
    <message>
        <source>Possible continuity errors (%1)</source>
        <translation>Erreurs de continuité possibles (%1)</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>No scene has a date yet.</source>
        <translation>Aucune scène n&apos;a encore de date.</translation>
    </message>
</context>
</TS>
