<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 of %n file</numerusform>
            <numerusform>%1 of %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>%1 of %n files in all</numerusform>
            <numerusform>%1 of %n files in all</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>The text is %n characters long; at most 255 can be stored.</numerusform>
            <numerusform>The text is %n characters long; at most 255 can be stored.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunDetails</name>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>Showing %1 of %n.</numerusform>
            <numerusform>Showing %1 of %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1 (%n not listed)</numerusform>
            <numerusform>%1 (%n not listed)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>%n would be renamed</numerusform>
            <numerusform>%n would be renamed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n renamed</numerusform>
            <numerusform>%n renamed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>%n already right</numerusform>
            <numerusform>%n already right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>%n not an image</numerusform>
            <numerusform>%n not images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>%n with no extension found</numerusform>
            <numerusform>%n with no extension found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Files moved, removed or changed by someone else before the run reached them.</extracomment>
        <translation>
            <numerusform>%n gone</numerusform>
            <numerusform>%n gone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <extracomment>Files or folders named by the user that the run&apos;s scope (--exclude, --skip-hidden) leaves out.</extracomment>
        <translation>
            <numerusform>%n left out</numerusform>
            <numerusform>%n left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n left as it was: %1</numerusform>
            <numerusform>%n left as they were: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>%n folder could not be read</numerusform>
            <numerusform>%n folders could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n would be left as it was: %1</numerusform>
            <numerusform>%n would be left as they were: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>%n could not be read</numerusform>
            <numerusform>%n could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>%n more in Details.</numerusform>
            <numerusform>%n more in Details.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalSummary</name>
    <message numerus="yes">
        <source>%n link would lead nowhere</source>
        <translation>
            <numerusform>%n link would lead nowhere</numerusform>
            <numerusform>%n links would lead nowhere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>%n link leads nowhere now</numerusform>
            <numerusform>%n links lead nowhere now</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>%n file not reached</numerusform>
            <numerusform>%n files not reached</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1, and %n item</numerusform>
            <numerusform>%1, and %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1, and %n more item</numerusform>
            <numerusform>%1, and %n more items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>%n item not reached</numerusform>
            <numerusform>%n items not reached</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>%n more item not reached</numerusform>
            <numerusform>%n more items not reached</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalUndo</name>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>%n of them can be undone: %1</numerusform>
            <numerusform>%n of them can be undone: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rename(s), %1</source>
        <extracomment>A line of --undo --list: %n renames the run made, %1 what can be done.</extracomment>
        <translation>
            <numerusform>%n rename, %1</numerusform>
            <numerusform>%n renames, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1 (%n folders)</numerusform>
            <numerusform>%1 (%n folders)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>Undo the run of %1 that renamed %n file in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</numerusform>
            <numerusform>Undo the run of %1 that renamed %n files in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>An undo of it was stopped before: %n rename of it is left to undo.</numerusform>
            <numerusform>An undo of it was stopped before: %n renames of it are left to undo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>Undid %n rename.</numerusform>
            <numerusform>Undid %n renames.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>Would undo %n rename of %1.</numerusform>
            <numerusform>Would undo %n renames of %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>Undid %n rename of %1.</numerusform>
            <numerusform>Undid %n renames of %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1 %n could not be undone.</numerusform>
            <numerusform>%1 %n could not be undone.</numerusform>
        </translation>
    </message>
</context>
</TS>
