<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ProjectSession</name>
    <message>
        <source>Scene &quot;%1&quot; was changed by another program; its new text is shown.</source>
        <translation>La scène «&#xa0;%1&#xa0;» a été modifiée par un autre programme&#xa0;; son nouveau texte est affiché.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be moved aside.</source>
        <translation>Le dossier %1 ne peut pas être mis de côté.</translation>
    </message>
    <message>
        <source>No project is open to add the texts to.</source>
        <translation>Aucun projet n&apos;est ouvert auquel ajouter les textes.</translation>
    </message>
    <message>
        <source>There is nothing to save to.</source>
        <translation>Il n&apos;y a aucun endroit où enregistrer.</translation>
    </message>
    <message>
        <source>The project is open read-only; use Save As to keep your changes.</source>
        <translation>Le projet est ouvert en lecture seule&#xa0;; utilisez «&#xa0;Enregistrer sous&#xa0;» pour conserver vos modifications.</translation>
    </message>
    <message>
        <source>There is nothing to save.</source>
        <translation>Il n&apos;y a rien à enregistrer.</translation>
    </message>
    <message>
        <source>There is nothing to move.</source>
        <translation>Il n&apos;y a rien à déplacer.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>Everything is saved again.</source>
        <translation>Tout est de nouveau enregistré.</translation>
    </message>
</context>
<context>
    <name>WritingProgress</name>
    <message>
        <source>Today %1</source>
        <translation>Aujourd&apos;hui %1</translation>
    </message>
    <message>
        <source> / %1</source>
        <translation> / %1</translation>
    </message>
    <message>
        <source>Session %1 · %2</source>
        <translation>Session %1 · %2</translation>
    </message>
    <message>
        <source>Book %1 words · %2</source>
        <translation>Livre %1 mots · %2</translation>
    </message>
</context>
</TS>
