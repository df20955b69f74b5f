<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FileOutcome</name>
    <message>
        <source>renamed</source>
        <translation>umbenannt</translation>
    </message>
    <message>
        <source>already carries it</source>
        <extracomment>The file&apos;s name already ends in the extension its content calls for.</extracomment>
        <translation>hat sie schon</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>no extension found</source>
        <translation>keine Endung gefunden</translation>
    </message>
    <message>
        <source>gone</source>
        <extracomment>Moved, removed or changed by someone else before its turn.</extracomment>
        <translation>nicht mehr da</translation>
    </message>
    <message>
        <source>name taken</source>
        <extracomment>Another file already bears the new name.</extracomment>
        <translation>Name vergeben</translation>
    </message>
    <message>
        <source>name too long</source>
        <extracomment>The new name does not fit the file system.</extracomment>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>refused</source>
        <extracomment>The extension holds a character a file name cannot take.</extracomment>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>journal not written</source>
        <extracomment>The undo journal&apos;s line could not be written, so the file was not renamed.</extracomment>
        <translation>Protokoll nicht geschrieben</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>folder not read</source>
        <translation>Ordner nicht gelesen</translation>
    </message>
    <message>
        <source>not as previewed</source>
        <extracomment>A run carrying out a preview found the file other than the preview showed.</extracomment>
        <translation>nicht wie in der Vorschau</translation>
    </message>
    <message>
        <source>mounted read-only</source>
        <extracomment>Why files kept their names: the disk they are on is mounted read-only.</extracomment>
        <translation>schreibgeschützt eingehängt</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>error: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, e.g. &quot;Input/output error&quot;.</extracomment>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Drop files, folders or disks here to give their images the extensions their content calls for</source>
        <translation>Dateien, Ordner oder Laufwerke hier ablegen, um ihren Bildern die Endung zu geben, die ihr Inhalt verlangt</translation>
    </message>
    <message>
        <source>Drop files, folders or disks here</source>
        <translation>Dateien, Ordner oder Laufwerke hier ablegen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>A run is under way</source>
        <translation>Ein Durchlauf ist im Gange</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Drop one or more files, folders or volumes on the application or this window to add or change the extension appropriately.</source>
        <translation>Legen Sie eine oder mehrere Dateien, Ordner oder Laufwerke auf dem Programm oder diesem Fenster ab, um die passende Endung anzufügen oder zu ändern.</translation>
    </message>
    <message>
        <source>Files done</source>
        <translation>Erledigte Dateien</translation>
    </message>
    <message>
        <source>Files done in the whole run</source>
        <translation>Erledigte Dateien im ganzen Durchlauf</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>How far the run is through its files</source>
        <translation>Wie weit der Durchlauf mit seinen Dateien ist</translation>
    </message>
    <message>
        <source>Stops the run before the next file (Esc)</source>
        <translation>Hält den Durchlauf vor der nächsten Datei an (Esc)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Stop before the next file (Esc)</source>
        <translation>Vor der nächsten Datei anhalten (Esc)</translation>
    </message>
    <message>
        <source>What the last run did</source>
        <translation>Was der letzte Durchlauf getan hat</translation>
    </message>
    <message>
        <source>Lists what the run renamed and what kept its name, and why</source>
        <translation>Listet auf, was der Durchlauf umbenannt hat und was seinen Namen behalten hat, und warum</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>&amp;Details …</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>Welche Dateien ihre Namen behalten haben, und warum</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Choose files to give their extensions</source>
        <translation>Dateien auswählen, die ihre Endungen bekommen sollen</translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>&amp;Ordner öffnen …</translation>
    </message>
    <message>
        <source>Choose a folder or disk whose files, at every depth, get their extensions</source>
        <translation>Einen Ordner oder ein Laufwerk auswählen, dessen Dateien in jeder Tiefe ihre Endungen bekommen</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>&amp;Vorschau …</translation>
    </message>
    <message>
        <source>Choose files, and see what they would be named before anything is renamed</source>
        <translation>Dateien auswählen und sehen, wie sie heißen würden, bevor etwas umbenannt wird</translation>
    </message>
    <message>
        <source>Preview Fol&amp;der…</source>
        <translation>Vorschau für O&amp;rdner …</translation>
    </message>
    <message>
        <source>Choose a folder or disk, and see what its files would be named before anything is renamed</source>
        <translation>Einen Ordner oder ein Laufwerk auswählen und sehen, wie seine Dateien heißen würden, bevor etwas umbenannt wird</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>Letzten Durchlauf &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Namorex &amp;Help</source>
        <translation>Namorex-&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Namorex Preferences</source>
        <translation>Namorex-Einstellungen</translation>
    </message>
    <message>
        <source>Namorex quits by itself one second after each run</source>
        <translation>Namorex beendet sich eine Sekunde nach jedem Durchlauf von selbst</translation>
    </message>
    <message>
        <source>&amp;Quit one second after a run</source>
        <translation>Eine Sekunde nach einem Durchlauf &amp;beenden</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff keep their names instead of gaining .jpg and .tif</source>
        <translation>photo.jpeg und scan.tiff behalten ihre Namen, statt .jpg und .tif zu bekommen</translation>
    </message>
    <message>
        <source>&amp;Accept other extensions of the same format</source>
        <translation>Andere Endungen desselben Formats &amp;akzeptieren</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff then keep their names instead of gaining .jpg and .tif.</source>
        <translation>photo.jpeg und scan.tiff behalten dann ihre Namen, statt .jpg und .tif zu bekommen.</translation>
    </message>
    <message>
        <source>Each drop and each Open first shows what would be renamed, and renames only when asked to</source>
        <translation>Jedes Ablegen und jedes Öffnen zeigt zuerst, was umbenannt würde, und benennt erst auf Wunsch um</translation>
    </message>
    <message>
        <source>Show a pre&amp;view before renaming</source>
        <translation>&amp;Vorschau vor dem Umbenennen zeigen</translation>
    </message>
    <message>
        <source>&amp;Never add these extensions:</source>
        <translation>Diese Endungen &amp;nie anfügen:</translation>
    </message>
    <message>
        <source>Extensions never to add, each with its dot, separated by spaces, for example .tif .tiff</source>
        <translation>Endungen, die nie angefügt werden, jede mit ihrem Punkt, durch Leerzeichen getrennt, zum Beispiel .tif .tiff</translation>
    </message>
    <message>
        <source>Each with its dot, separated by spaces, for example: .tif .tiff. Letter case counts.</source>
        <translation>Jede mit ihrem Punkt, durch Leerzeichen getrennt, zum Beispiel: .tif .tiff. Groß- und Kleinschreibung zählt.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>%n würde umbenannt</numerusform>
            <numerusform>%n würden umbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n umbenannt</numerusform>
            <numerusform>%n umbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>%n schon richtig</numerusform>
            <numerusform>%n schon richtig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>%n kein Bild</numerusform>
            <numerusform>%n keine Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>%n ohne gefundene Endung</numerusform>
            <numerusform>%n ohne gefundene Endung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Files moved, removed or changed by someone else before the run reached them.</extracomment>
        <translation>
            <numerusform>%n nicht mehr da</numerusform>
            <numerusform>%n nicht mehr da</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n unverändert gelassen: %1</numerusform>
            <numerusform>%n unverändert gelassen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>%n Ordner konnte nicht gelesen werden</numerusform>
            <numerusform>%n Ordner konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>no files</source>
        <extracomment>The run&apos;s summary when it met no file at all.</extracomment>
        <translation>keine Dateien</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What goes between the parts of the run&apos;s summary (&quot;3 renamed, 2 gone&quot;).</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>Usage: namorex [-v] [PATH...]       open the window (with PATH: run on them)
       namorex --no-window PATH...  run in the terminal
Gives every image file among PATH (and in folders, at every depth) the
filename extension its content calls for, by appending it: photo becomes
photo.jpg, a JPEG named scan.tif becomes scan.tif.jpg. Nothing is ever
replaced: a name already taken leaves the file as it was.

Options:
      --no-window    run in the terminal, without the window
      --dry-run      rename nothing; print OLD -&gt; NEW for each file that would change
      --json         print one JSON line per file (why it got its extension), then a summary
  -q, --quiet        only the summary line on standard error (the system log still
                     has the problems)
  -v, --verbose      log every file (three lines each) and the image type table&apos;s
                     loading lines too; also for the window
      --accept-synonyms  leave a name whose extension is another of its
                     format&apos;s (photo.jpeg, scan.tiff) as it is
      --no-journal   rename without writing a journal (such a run cannot be undone)
      --exclude PATTERN  leave out what PATTERN matches (a glob on names, or with a /
                     on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
                     may be given again
      --max-depth N  go at most N levels down into dropped folders (1: their own files)
      --skip-hidden  leave out names beginning with a dot (and what such folders hold)
      --undo [JOURNAL]  rename the files of the last run (or of JOURNAL, a path or a
                     name --list gives) back; with --dry-run, print NEW -&gt; OLD and
                     rename nothing
      --list         with --undo: list the runs, newest first (when, where, how many
                     renames, whether undone), each with the command that undoes it
  -h, --help         show this text
  -V, --version      show the version

By default a run shows a status line (on a terminal), the files that kept
their name and a summary, on standard error and in the system log.
Exit status: 0 all done, 1 some file kept its name (name taken, too long,
unreadable, the journal could not be written...), 2 bad arguments or no
display, 128+N ended by signal N (130 Ctrl-C, 143 SIGTERM, 129 SIGHUP,
141 the reader of the report went away).
Journals of the runs: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
Preferences (the scope&apos;s among them: Exclude, MaxDepth, SkipHidden):
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
Extensions for MIME types the program does not know: ~/.mime.types,
then /etc/mime.types (or the files in NAMOREX_MIME_TYPES, colon-separated).
</source>
        <extracomment>The whole of --help. Keep the option names (--no-window, -q...), PATTERN, N, JOURNAL, PATH and the ${...} paths as they are; keep each option at the start of its line.</extracomment>
        <translation>Aufruf: namorex [-v] [PATH...]      öffnet das Fenster (mit PATH: Durchlauf darauf)
        namorex --no-window PATH...  Durchlauf im Terminal
Gibt jeder Bilddatei unter PATH (und in Ordnern, in jeder Tiefe) die
Dateiendung, die ihr Inhalt verlangt, indem es sie anfügt: photo wird zu
photo.jpg, ein JPEG namens scan.tif wird zu scan.tif.jpg. Nie wird etwas
ersetzt: Ein schon vergebener Name lässt die Datei, wie sie war.

Optionen:
      --no-window    im Terminal laufen, ohne Fenster
      --dry-run      nichts umbenennen; für jede Datei, die sich ändern würde, ALT -&gt; NEU ausgeben
      --json         eine JSON-Zeile je Datei ausgeben (warum sie ihre Endung bekam), dann eine Zusammenfassung
  -q, --quiet        nur die Zusammenfassung auf der Standardfehlerausgabe (das Systemprotokoll
                     hat die Probleme weiterhin)
  -v, --verbose      jede Datei protokollieren (je drei Zeilen) und auch die Ladezeilen der
                     Bildtyptabelle; auch für das Fenster
      --accept-synonyms  einen Namen mit einer anderen Endung desselben Formats
                     (photo.jpeg, scan.tiff) lassen, wie er ist
      --no-journal   ohne Protokoll umbenennen (ein solcher Durchlauf kann nicht rückgängig gemacht werden)
      --exclude PATTERN  auslassen, worauf PATTERN passt (ein Glob auf Namen, oder mit einem /
                     auf den Pfad unter dem abgelegten Ordner: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
                     kann mehrfach angegeben werden
      --max-depth N  höchstens N Ebenen in abgelegte Ordner hinabsteigen (1: ihre eigenen Dateien)
      --skip-hidden  Namen auslassen, die mit einem Punkt beginnen (und was solche Ordner enthalten)
      --undo [JOURNAL]  die Dateien des letzten Durchlaufs (oder von JOURNAL, einem Pfad oder
                     einem Namen aus --list) zurück umbenennen; mit --dry-run NEU -&gt; ALT
                     ausgeben und nichts umbenennen
      --list         mit --undo: die Durchläufe auflisten, neueste zuerst (wann, wo, wie viele
                     Umbenennungen, ob rückgängig gemacht), jeder mit dem Befehl, der ihn rückgängig macht
  -h, --help         diesen Text anzeigen
  -V, --version      die Version anzeigen

Standardmäßig zeigt ein Durchlauf eine Statuszeile (in einem Terminal), die Dateien,
die ihren Namen behalten haben, und eine Zusammenfassung, auf der Standardfehlerausgabe
und im Systemprotokoll.
Rückgabewert: 0 alles erledigt, 1 eine Datei hat ihren Namen behalten (Name vergeben,
zu lang, nicht lesbar, das Protokoll konnte nicht geschrieben werden …), 2 falsche
Argumente oder keine Anzeige, 128+N durch Signal N beendet (130 Strg-C, 143 SIGTERM,
129 SIGHUP, 141 der Leser des Berichts ist verschwunden).
Protokolle der Durchläufe: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
Einstellungen (darunter die des Umfangs: Exclude, MaxDepth, SkipHidden):
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
Endungen für MIME-Typen, die das Programm nicht kennt: ~/.mime.types,
dann /etc/mime.types (oder die Dateien in NAMOREX_MIME_TYPES, durch Doppelpunkte getrennt).
</translation>
    </message>
</context>
<context>
    <name>TerminalProblems</name>
    <message>
        <source>Left out &quot;%1&quot;: the folder could not be read: %2</source>
        <extracomment>%1 is the folder&apos;s path inside what was dropped; %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>„%1“ ausgelassen: Der Ordner konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Would leave &quot;%1&quot; as it was: %2</source>
        <extracomment>%1 is the file&apos;s path inside what was dropped; %2 why it kept its name (from the FileOutcome context).</extracomment>
        <translation>„%1“ bliebe unverändert: %2</translation>
    </message>
    <message>
        <source>Left &quot;%1&quot; as it was: %2</source>
        <translation>„%1“ unverändert gelassen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mounted read-only: nothing there can be renamed; remount it read-write, or use --dry-run to see what would change</source>
        <extracomment>%1 is the mount point, e.g. &quot;/media/card&quot;. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>„%1“ ist schreibgeschützt eingehängt: Dort kann nichts umbenannt werden; hängen Sie es mit Schreibzugriff neu ein, oder sehen Sie mit --dry-run, was sich ändern würde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only to this user: permission denied to rename in it; make it writable, or use --dry-run to see what would change</source>
        <extracomment>%1 is the folder&apos;s path. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>„%1“ ist für diesen Benutzer schreibgeschützt: Keine Berechtigung, darin umzubenennen; machen Sie ihn beschreibbar, oder sehen Sie mit --dry-run, was sich ändern würde</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; would lead nowhere: it leads to &quot;%2&quot;, which would be renamed &quot;%3&quot;</source>
        <extracomment>%1 is the symbolic link, %2 the file it leads to, %3 that file&apos;s new name.</extracomment>
        <translation>Verknüpfung „%1“ würde ins Leere führen: Sie führt zu „%2“, das in „%3“ umbenannt würde</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; leads nowhere now: it led to &quot;%2&quot;, which this run renamed &quot;%3&quot;</source>
        <translation>Verknüpfung „%1“ führt jetzt ins Leere: Sie führte zu „%2“, das dieser Durchlauf in „%3“ umbenannt hat</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <source>%1 files/s</source>
        <extracomment>The status line&apos;s rate; %1 is a number of files a second, e.g. &quot;12&quot; or &quot;2.5&quot;.</extracomment>
        <translation>%1 Dateien/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line&apos;s time left in the folder; %1 is e.g. &quot;1:05&quot; or &quot;1:02:03&quot;.</extracomment>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>TerminalSummary</name>
    <message>
        <source>, </source>
        <extracomment>Follows the run&apos;s summary: symbolic links that led to a renamed file.</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n link would lead nowhere</source>
        <translation>
            <numerusform>%n Verknüpfung würde ins Leere führen</numerusform>
            <numerusform>%n Verknüpfungen würden ins Leere führen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>%n Verknüpfung führt jetzt ins Leere</numerusform>
            <numerusform>%n Verknüpfungen führen jetzt ins Leere</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before its first file</source>
        <extracomment>The summary of a run stopped by Ctrl-C or a signal; %1 is the run&apos;s summary (&quot;3 renamed, 1 gone&quot;).</extracomment>
        <translation>Vor der ersten Datei angehalten</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>%n Datei nicht erreicht</numerusform>
            <numerusform>%n Dateien nicht erreicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1 und %n Objekt</numerusform>
            <numerusform>%1 und %n Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1 und %n weiteres Objekt</numerusform>
            <numerusform>%1 und %n weitere Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>%n Objekt nicht erreicht</numerusform>
            <numerusform>%n Objekte nicht erreicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>%n weiteres Objekt nicht erreicht</numerusform>
            <numerusform>%n weitere Objekte nicht erreicht</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is the stopped run&apos;s summary, %2 what it did not reach.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>To see the rest, run the same command again.</source>
        <translation>Um den Rest zu sehen, führen Sie denselben Befehl noch einmal aus.</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is); to put back the names this run changed: namorex --undo</source>
        <extracomment>&quot;namorex --undo&quot; is a command: keep it as it is.</extracomment>
        <translation>Um den Rest zu erledigen, führen Sie denselben Befehl noch einmal aus (was umbenannt ist, bleibt so); um die Namen zurückzuholen, die dieser Durchlauf geändert hat: namorex --undo</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is).</source>
        <translation>Um den Rest zu erledigen, führen Sie denselben Befehl noch einmal aus (was umbenannt ist, bleibt so).</translation>
    </message>
</context>
</TS>
