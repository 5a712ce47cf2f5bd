<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>OutlineForm</name>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Short Desc</source>
        <translation>Kurzbeschreibung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Besetzung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>&amp;Character:</source>
        <translation>&amp;Figur:</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>&amp;Schauplatz:</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Gegenstand:</translation>
    </message>
    <message>
        <source>S&amp;tatus:</source>
        <translation>S&amp;tatus:</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>(any)</source>
        <translation>(alle)</translation>
    </message>
    <message>
        <source>No scene has the identifier %1.</source>
        <translation>Keine Szene hat die Kennung %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date: write it as 2024-05-01 or 2024-05-01 14:30.</source>
        <translation>„%1“ ist kein Datum: Schreiben Sie es als 2024-05-01 oder 2024-05-01 14:30.</translation>
    </message>
    <message>
        <source>%1: the outline is written as .csv, .html or .odt.</source>
        <translation>%1: Die Gliederung wird als .csv, .html oder .odt geschrieben.</translation>
    </message>
    <message>
        <source>Export Outline</source>
        <translation>Gliederung exportieren</translation>
    </message>
    <message>
        <source>CSV (*.csv);;HTML (*.html);;OpenDocument Text (*.odt)</source>
        <translation>CSV (*.csv);;HTML (*.html);;OpenDocument-Text (*.odt)</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>There are no chapters selected.</source>
        <translation>Es sind keine Kapitel ausgewählt.</translation>
    </message>
    <message>
        <source>Are you want to delete the selected chapter(s)?</source>
        <translation>Möchten Sie die ausgewählten Kapitel löschen?</translation>
    </message>
    <message>
        <source>Please select only one chapter to add scenes to.</source>
        <translation>Bitte wählen Sie nur ein Kapitel aus, dem Szenen hinzugefügt werden sollen.</translation>
    </message>
    <message>
        <source>There are no scenes selected.</source>
        <translation>Es sind keine Szenen ausgewählt.</translation>
    </message>
    <message>
        <source>Are you want to delete the selected scene(s)?</source>
        <translation>Möchten Sie die ausgewählten Szenen löschen?</translation>
    </message>
</context>
<context>
    <name>TTimelineForm</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Viewpoint: %1</source>
        <translation>Perspektive: %1</translation>
    </message>
    <message>
        <source>Places: %1</source>
        <translation>Schauplätze: %1</translation>
    </message>
    <message>
        <source>Flashback: happens before %1, which comes earlier in the book.</source>
        <translation>Rückblende: spielt vor %1, das im Buch früher kommt.</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#d02020&apos;&gt;Possible continuity error: %1 is also in %2 (%3) at the same time.&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:#d02020&apos;&gt;Möglicher Anschlussfehler: %1 ist zur selben Zeit auch in %2 (%3).&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>&amp;Lanes:</source>
        <translation>&amp;Bahnen:</translation>
    </message>
    <message>
        <source>By viewpoint</source>
        <translation>Nach Perspektive</translation>
    </message>
    <message>
        <source>By location</source>
        <translation>Nach Schauplatz</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#e08000&apos;&gt;&amp;#9664;&lt;/span&gt; flashback &amp;nbsp; &lt;b style=&apos;color:#d02020&apos;&gt;!&lt;/b&gt; possible continuity error &amp;nbsp; Ctrl+wheel zooms</source>
        <translation>&lt;span style=&apos;color:#e08000&apos;&gt;&amp;#9664;&lt;/span&gt; Rückblende &amp;nbsp; &lt;b style=&apos;color:#d02020&apos;&gt;!&lt;/b&gt; möglicher Anschlussfehler &amp;nbsp; Strg+Mausrad zoomt</translation>
    </message>
    <message>
        <source>Without a date</source>
        <translation>Ohne Datum</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Possible continuity errors</source>
        <translation>Mögliche Anschlussfehler</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Without a date (%1)</source>
        <translation>Ohne Datum (%1)</translation>
    </message>
    <message>
        <source>%1 is in %2 and %3 at the same time, in other places.</source>
        <translation>%1 ist zur selben Zeit in %2 und %3, an verschiedenen Schauplätzen.</translation>
    </message>
    <message>
        <source>Possible continuity errors (%1)</source>
        <translation>Mögliche Anschlussfehler (%1)</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>No scene has a date yet.</source>
        <translation>Noch hat keine Szene ein Datum.</translation>
    </message>
</context>
</TS>
