<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>About Namorex</source>
        <translation>Informazioni su Namorex</translation>
    </message>
    <message>
        <source>Gives image files the filename extension their content calls for.</source>
        <translation>Dà ai file immagine l&apos;estensione del nome file richiesta dal loro contenuto.</translation>
    </message>
    <message>
        <source>Preferences: %1</source>
        <extracomment>%1 is the preferences file, a link to its folder.</extracomment>
        <translation>Preferenze: %1</translation>
    </message>
    <message>
        <source>Journals of the runs: %1</source>
        <extracomment>%1 is the folder of the undo journals, a link to it.</extracomment>
        <translation>Registri delle esecuzioni: %1</translation>
    </message>
</context>
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 di %n file</numerusform>
            <numerusform>%1 di %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>%1 di %n file in tutto</numerusform>
            <numerusform>%1 di %n file in tutto</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <extracomment>Follows the whole run&apos;s progress: %1 is the progress above, %2 the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 · %2 rimanenti</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the counter of a run of one folder: %1 is the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 rimanenti</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>renamed</source>
        <translation>rinominato</translation>
    </message>
    <message>
        <source>already carries it</source>
        <extracomment>The file&apos;s name already ends in the extension its content calls for.</extracomment>
        <translation>ha già l&apos;estensione giusta</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>non è un&apos;immagine</translation>
    </message>
    <message>
        <source>no extension found</source>
        <translation>nessuna estensione trovata</translation>
    </message>
    <message>
        <source>gone</source>
        <extracomment>Moved, removed or changed by someone else before its turn.</extracomment>
        <translation>scomparso</translation>
    </message>
    <message>
        <source>name taken</source>
        <extracomment>Another file already bears the new name.</extracomment>
        <translation>nome già in uso</translation>
    </message>
    <message>
        <source>name too long</source>
        <extracomment>The new name does not fit the file system.</extracomment>
        <translation>nome troppo lungo</translation>
    </message>
    <message>
        <source>refused</source>
        <extracomment>The extension holds a character a file name cannot take.</extracomment>
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>journal not written</source>
        <extracomment>The undo journal&apos;s line could not be written, so the file was not renamed.</extracomment>
        <translation>registro non scritto</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>folder not read</source>
        <translation>cartella non letta</translation>
    </message>
    <message>
        <source>not as previewed</source>
        <extracomment>A run carrying out a preview found the file other than the preview showed.</extracomment>
        <translation>diverso dall&apos;anteprima</translation>
    </message>
    <message>
        <source>left out</source>
        <extracomment>Named by the user, but left out by the run&apos;s scope (--exclude, --skip-hidden or the same preferences).</extracomment>
        <translation>escluso</translation>
    </message>
    <message>
        <source>left out by --skip-hidden</source>
        <extracomment>Why a file or folder named by the user was not done. --skip-hidden is the option&apos;s name: keep it as it is.</extracomment>
        <translation>escluso da --skip-hidden</translation>
    </message>
    <message>
        <source>left out by --exclude &apos;%1&apos;</source>
        <extracomment>Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option&apos;s name: keep it as it is.</extracomment>
        <translation>escluso da --exclude &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mounted read-only</source>
        <extracomment>Why files kept their names: the disk they are on is mounted read-only.</extracomment>
        <translation>montato in sola lettura</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la cartella è in sola lettura</translation>
    </message>
    <message>
        <source>error: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, e.g. &quot;Input/output error&quot;.</extracomment>
        <translation>errore: %1</translation>
    </message>
    <message>
        <source>left out by you</source>
        <extracomment>A file the user left out of a preview: its Rename kept its name.</extracomment>
        <translation>escluso da te</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>no file</source>
        <translation>nessun file</translation>
    </message>
    <message>
        <source>the preview did not show it renamed</source>
        <translation>l&apos;anteprima non lo mostrava rinominato</translation>
    </message>
    <message>
        <source>it would now get another name than the preview showed</source>
        <translation>ora riceverebbe un nome diverso da quello mostrato nell&apos;anteprima</translation>
    </message>
    <message>
        <source>it changed after the preview</source>
        <translation>è cambiato dopo l&apos;anteprima</translation>
    </message>
    <message>
        <source>it changed after it was read</source>
        <translation>è cambiato dopo essere stato letto</translation>
    </message>
    <message>
        <source>its folder was moved or replaced</source>
        <translation>la sua cartella è stata spostata o sostituita</translation>
    </message>
    <message>
        <source>the extension holds a &quot;/&quot;</source>
        <translation>l&apos;estensione contiene una «/»</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>JPEG image</source>
        <translation>Immagine JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics image</source>
        <translation>Immagine Portable Network Graphics</translation>
    </message>
    <message>
        <source>Graphics Interchange Format image</source>
        <translation>Immagine Graphics Interchange Format</translation>
    </message>
    <message>
        <source>HEIF image (HEVC)</source>
        <translation>Immagine HEIF (HEVC)</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Immagine TIFF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>Immagine WebP</translation>
    </message>
    <message>
        <source>AV1 image</source>
        <translation>Immagine AV1</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>Immagine HEIF</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>Bitmap Windows</translation>
    </message>
    <message>
        <source>JPEG XL image</source>
        <translation>Immagine JPEG XL</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics drawing</source>
        <translation>Disegno Scalable Vector Graphics</translation>
    </message>
    <message>
        <source>Photoshop document</source>
        <translation>Documento Photoshop</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Icona Windows</translation>
    </message>
    <message>
        <source>Animated PNG image</source>
        <translation>Immagine PNG animata</translation>
    </message>
    <message>
        <source>JPEG 2000 image</source>
        <translation>Immagine JPEG 2000</translation>
    </message>
    <message>
        <source>HEIF image sequence (HEVC)</source>
        <translation>Sequenza di immagini HEIF (HEVC)</translation>
    </message>
    <message>
        <source>HEIF image sequence</source>
        <translation>Sequenza di immagini HEIF</translation>
    </message>
    <message>
        <source>Adobe Digital Negative</source>
        <translation>Adobe Digital Negative</translation>
    </message>
    <message>
        <source>Canon RAW 2 image</source>
        <translation>Immagine Canon RAW 2</translation>
    </message>
    <message>
        <source>Canon RAW 3 image</source>
        <translation>Immagine Canon RAW 3</translation>
    </message>
    <message>
        <source>Canon RAW image</source>
        <translation>Immagine Canon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image</source>
        <translation>Immagine Nikon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image (Coolpix)</source>
        <translation>Immagine Nikon RAW (Coolpix)</translation>
    </message>
    <message>
        <source>Sony RAW image</source>
        <translation>Immagine Sony RAW</translation>
    </message>
    <message>
        <source>Sony RAW 2 image</source>
        <translation>Immagine Sony RAW 2</translation>
    </message>
    <message>
        <source>Olympus RAW image</source>
        <translation>Immagine Olympus RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image</source>
        <translation>Immagine Panasonic RAW</translation>
    </message>
    <message>
        <source>Leica RAW image</source>
        <translation>Immagine Leica RAW</translation>
    </message>
    <message>
        <source>Fujifilm RAW image</source>
        <translation>Immagine Fujifilm RAW</translation>
    </message>
    <message>
        <source>Pentax RAW image</source>
        <translation>Immagine Pentax RAW</translation>
    </message>
    <message>
        <source>Samsung RAW image</source>
        <translation>Immagine Samsung RAW</translation>
    </message>
    <message>
        <source>Sigma RAW image</source>
        <translation>Immagine Sigma RAW</translation>
    </message>
    <message>
        <source>Hasselblad RAW image</source>
        <translation>Immagine Hasselblad RAW</translation>
    </message>
    <message>
        <source>Phase One RAW image</source>
        <translation>Immagine Phase One RAW</translation>
    </message>
    <message>
        <source>Minolta RAW image</source>
        <translation>Immagine Minolta RAW</translation>
    </message>
    <message>
        <source>Epson RAW image</source>
        <translation>Immagine Epson RAW</translation>
    </message>
    <message>
        <source>Mamiya RAW image</source>
        <translation>Immagine Mamiya RAW</translation>
    </message>
    <message>
        <source>Leaf RAW image</source>
        <translation>Immagine Leaf RAW</translation>
    </message>
    <message>
        <source>Kodak RAW image</source>
        <translation>Immagine Kodak RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image (before RW2)</source>
        <translation>Immagine Panasonic RAW (prima di RW2)</translation>
    </message>
    <message>
        <source>BigTIFF image</source>
        <translation>Immagine BigTIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 codestream</source>
        <translation>Codestream JPEG 2000</translation>
    </message>
    <message>
        <source>JPEG 2000 extended image</source>
        <translation>Immagine JPEG 2000 estesa</translation>
    </message>
    <message>
        <source>JPEG 2000 compound image</source>
        <translation>Immagine composta JPEG 2000</translation>
    </message>
    <message>
        <source>High-throughput JPEG 2000 image</source>
        <translation>Immagine JPEG 2000 ad alto rendimento</translation>
    </message>
    <message>
        <source>JPEG XR image</source>
        <translation>Immagine JPEG XR</translation>
    </message>
    <message>
        <source>JPEG-LS image</source>
        <translation>Immagine JPEG-LS</translation>
    </message>
    <message>
        <source>Photoshop large document</source>
        <translation>Documento grande Photoshop</translation>
    </message>
    <message>
        <source>Windows cursor</source>
        <translation>Cursore Windows</translation>
    </message>
    <message>
        <source>Apple icon image</source>
        <translation>Immagine icona Apple</translation>
    </message>
    <message>
        <source>Truevision Targa image</source>
        <translation>Immagine Truevision Targa</translation>
    </message>
    <message>
        <source>PC Paintbrush image</source>
        <translation>Immagine PC Paintbrush</translation>
    </message>
    <message>
        <source>Portable bitmap</source>
        <translation>Immagine Portable Bitmap</translation>
    </message>
    <message>
        <source>Portable graymap</source>
        <translation>Immagine Portable Graymap</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Immagine Portable Pixmap</translation>
    </message>
    <message>
        <source>Portable arbitrary map</source>
        <translation>Immagine Portable Arbitrary Map</translation>
    </message>
    <message>
        <source>Portable float map</source>
        <translation>Immagine Portable Float Map</translation>
    </message>
    <message>
        <source>Portable half-float map</source>
        <translation>Immagine Portable Half-Float Map</translation>
    </message>
    <message>
        <source>X bitmap</source>
        <translation>Immagine X Bitmap</translation>
    </message>
    <message>
        <source>X pixmap</source>
        <translation>Immagine X Pixmap</translation>
    </message>
    <message>
        <source>Compressed SVG drawing</source>
        <translation>Disegno SVG compresso</translation>
    </message>
    <message>
        <source>OpenEXR image</source>
        <translation>Immagine OpenEXR</translation>
    </message>
    <message>
        <source>Radiance HDR image</source>
        <translation>Immagine Radiance HDR</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>Superficie DirectDraw</translation>
    </message>
    <message>
        <source>Khronos texture</source>
        <translation>Texture Khronos</translation>
    </message>
    <message>
        <source>Khronos texture 2</source>
        <translation>Texture Khronos 2</translation>
    </message>
    <message>
        <source>Quite OK image</source>
        <translation>Immagine Quite OK</translation>
    </message>
    <message>
        <source>Silicon Graphics image</source>
        <translation>Immagine Silicon Graphics</translation>
    </message>
    <message>
        <source>Sun raster image</source>
        <translation>Immagine raster Sun</translation>
    </message>
    <message>
        <source>GIMP image</source>
        <translation>Immagine GIMP</translation>
    </message>
    <message>
        <source>Flexible Image Transport System image</source>
        <translation>Immagine Flexible Image Transport System</translation>
    </message>
    <message>
        <source>DICOM medical image</source>
        <translation>Immagine medica DICOM</translation>
    </message>
    <message>
        <source>DjVu document image</source>
        <translation>Immagine documento DjVu</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Metafile Windows</translation>
    </message>
    <message>
        <source>Windows enhanced metafile</source>
        <translation>Metafile avanzato Windows</translation>
    </message>
    <message>
        <source>QuickDraw picture</source>
        <translation>Immagine QuickDraw</translation>
    </message>
    <message>
        <source>MacPaint image</source>
        <translation>Immagine MacPaint</translation>
    </message>
    <message>
        <source>QuickTime image</source>
        <translation>Immagine QuickTime</translation>
    </message>
    <message>
        <source>Free Lossless Image Format image</source>
        <translation>Immagine Free Lossless Image Format</translation>
    </message>
    <message>
        <source>Better Portable Graphics image</source>
        <translation>Immagine Better Portable Graphics</translation>
    </message>
    <message>
        <source>OpenRaster image</source>
        <translation>Immagine OpenRaster</translation>
    </message>
    <message>
        <source>Krita document</source>
        <translation>Documento Krita</translation>
    </message>
    <message>
        <source>Multiple-image Network Graphics animation</source>
        <translation>Animazione Multiple-image Network Graphics</translation>
    </message>
    <message>
        <source>JPEG Network Graphics image</source>
        <translation>Immagine JPEG Network Graphics</translation>
    </message>
    <message>
        <source>farbfeld image</source>
        <translation>Immagine farbfeld</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Immagine Wireless Bitmap</translation>
    </message>
    <message>
        <source>Windows animated cursor</source>
        <translation>Cursore animato Windows</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>Array di bitmap OS/2</translation>
    </message>
    <message>
        <source>OS/2 icon</source>
        <translation>Icona OS/2</translation>
    </message>
    <message>
        <source>OS/2 pointer</source>
        <translation>Puntatore OS/2</translation>
    </message>
    <message>
        <source>HEIF image (AVC)</source>
        <translation>Immagine HEIF (AVC)</translation>
    </message>
    <message>
        <source>HEIF image (JPEG 2000)</source>
        <translation>Immagine HEIF (JPEG 2000)</translation>
    </message>
    <message>
        <source>Encapsulated PostScript drawing</source>
        <translation>Disegno Encapsulated PostScript</translation>
    </message>
    <message>
        <source>Stereo JPEG image</source>
        <translation>Immagine JPEG stereo</translation>
    </message>
    <message>
        <source>Kyocera RAW image</source>
        <translation>Immagine Kyocera RAW</translation>
    </message>
    <message>
        <source>FlashPix image</source>
        <translation>Immagine FlashPix</translation>
    </message>
    <message>
        <source>Digital Picture Exchange image</source>
        <translation>Immagine Digital Picture Exchange</translation>
    </message>
    <message>
        <source>IFF interleaved bitmap</source>
        <translation>Bitmap interlacciata IFF</translation>
    </message>
    <message>
        <source>Paint Shop Pro image</source>
        <translation>Immagine Paint Shop Pro</translation>
    </message>
    <message>
        <source>ImageMagick image</source>
        <translation>Immagine ImageMagick</translation>
    </message>
    <message>
        <source>X window dump</source>
        <translation>Dump di finestra X</translation>
    </message>
    <message>
        <source>Kodak Photo CD image</source>
        <translation>Immagine Kodak Photo CD</translation>
    </message>
    <message>
        <source>Multi-page PCX image</source>
        <translation>Immagine PCX multipagina</translation>
    </message>
    <message>
        <source>PlayStation texture image</source>
        <translation>Immagine texture PlayStation</translation>
    </message>
    <message>
        <source>Progressive Graphics File image</source>
        <translation>Immagine Progressive Graphics File</translation>
    </message>
    <message>
        <source>WordPerfect graphic</source>
        <translation>Grafica WordPerfect</translation>
    </message>
    <message>
        <source>XV thumbnail</source>
        <translation>Miniatura XV</translation>
    </message>
    <message>
        <source>GIMP pattern</source>
        <translation>Motivo GIMP</translation>
    </message>
    <message>
        <source>GIMP brush</source>
        <translation>Pennello GIMP</translation>
    </message>
    <message>
        <source>GIMP brush pipe</source>
        <translation>Pipe pennello GIMP</translation>
    </message>
    <message>
        <source>ASTC compressed texture</source>
        <translation>Texture compressa ASTC</translation>
    </message>
    <message>
        <source>Extensible Image Serialization Format image</source>
        <translation>Immagine Extensible Image Serialization Format</translation>
    </message>
    <message>
        <source>Zeiss microscopy image</source>
        <translation>Immagine di microscopia Zeiss</translation>
    </message>
    <message>
        <source>MRC electron microscopy image</source>
        <translation>Immagine di microscopia elettronica MRC</translation>
    </message>
    <message>
        <source>Analyze 7.5 medical image header</source>
        <translation>Intestazione di immagine medica Analyze 7.5</translation>
    </message>
    <message>
        <source>FLIR public image</source>
        <translation>Immagine pubblica FLIR</translation>
    </message>
    <message>
        <source>Lytro light field picture</source>
        <translation>Immagine a campo di luce Lytro</translation>
    </message>
    <message>
        <source>Blizzard texture</source>
        <translation>Texture Blizzard</translation>
    </message>
    <message>
        <source>Quake 2 texture</source>
        <translation>Texture Quake 2</translation>
    </message>
    <message>
        <source>FLI animation</source>
        <translation>Animazione FLI</translation>
    </message>
    <message>
        <source>FLC animation</source>
        <translation>Animazione FLC</translation>
    </message>
    <message>
        <source>Pixar raster image</source>
        <translation>Immagine raster Pixar</translation>
    </message>
    <message>
        <source>SPIDER electron microscopy image</source>
        <translation>Immagine di microscopia elettronica SPIDER</translation>
    </message>
    <message>
        <source>IFUNC Image Memory image</source>
        <translation>Immagine IFUNC Image Memory</translation>
    </message>
    <message>
        <source>IM Tools image</source>
        <translation>Immagine IM Tools</translation>
    </message>
    <message>
        <source>GD image</source>
        <translation>Immagine GD</translation>
    </message>
    <message>
        <source>Microsoft Paint image</source>
        <translation>Immagine Microsoft Paint</translation>
    </message>
    <message>
        <source>Microsoft Image Composer image</source>
        <translation>Immagine Microsoft Image Composer</translation>
    </message>
    <message>
        <source>FTEX texture, compressed</source>
        <translation>Texture FTEX, compressa</translation>
    </message>
    <message>
        <source>FTEX texture, uncompressed</source>
        <translation>Texture FTEX, non compressa</translation>
    </message>
    <message>
        <source>ETC1 or ETC2 texture</source>
        <translation>Texture ETC1 o ETC2</translation>
    </message>
    <message>
        <source>Device-independent bitmap</source>
        <translation>Bitmap indipendente dal dispositivo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Namorex Help</source>
        <translation>Guida di Namorex</translation>
    </message>
</context>
<context>
    <name>JournalRefusal</name>
    <message>
        <source>line %1 is not one that a run writes</source>
        <extracomment>%1 is the number of a journal&apos;s line that no run would have written.</extracomment>
        <translation>la riga %1 non è di quelle che scrive un&apos;esecuzione</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1); only its owner can undo it</source>
        <extracomment>%1 is the number of the user who owns the journal.</extracomment>
        <translation>appartiene a un altro utente (uid %1); solo il proprietario può annullarlo</translation>
    </message>
    <message>
        <source>others may write it</source>
        <translation>altri possono scriverci</translation>
    </message>
    <message>
        <source>it is a symbolic link; only a journal itself is undone, never through a link</source>
        <translation>è un collegamento simbolico; si annulla solo un registro in sé, mai attraverso un collegamento</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Drop files, folders or disks here to give their images the extensions their content calls for</source>
        <translation>Trascinare qui file, cartelle o dischi per dare alle loro immagini l&apos;estensione richiesta dal contenuto</translation>
    </message>
    <message>
        <source>Drop files, folders or disks here</source>
        <translation>Trascinare qui file, cartelle o dischi</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In elaborazione</translation>
    </message>
    <message>
        <source>A run is under way</source>
        <translation>Un&apos;esecuzione è in corso</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>How far the run is through its files</source>
        <translation>A che punto dei suoi file è l&apos;esecuzione</translation>
    </message>
    <message>
        <source>Stops the run before the next file (Esc)</source>
        <translation>Ferma l&apos;esecuzione prima del file successivo (Esc)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Fer&amp;ma</translation>
    </message>
    <message>
        <source>Stop before the next file (Esc)</source>
        <translation>Fermare prima del file successivo (Esc)</translation>
    </message>
    <message>
        <source>What the last run did</source>
        <translation>Cosa ha fatto l&apos;ultima esecuzione</translation>
    </message>
    <message>
        <source>Lists what the run renamed and what kept its name, and why</source>
        <translation>Elenca cosa ha rinominato l&apos;esecuzione e cosa ha mantenuto il proprio nome, e perché</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>&amp;Dettagli…</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>Quali file hanno mantenuto il nome, e perché</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Area di rilascio</translation>
    </message>
    <message>
        <source>Files and folders dropped here get their extensions at once</source>
        <translation>I file e le cartelle rilasciati qui ricevono subito le loro estensioni</translation>
    </message>
    <message>
        <source>What Namorex is doing, or what a drop does</source>
        <translation>Cosa sta facendo Namorex, o cosa fa un rilascio</translation>
    </message>
    <message>
        <source>Drop files or folders here or on the Namorex launcher: every image in them, at every depth, gets its format&apos;s extension appended at once. File &gt; Preview… shows the new names first.</source>
        <translation>Rilascia file o cartelle qui o sull&apos;avviatore di Namorex: ogni immagine al loro interno, a qualsiasi profondità, riceve subito in coda l&apos;estensione del suo formato. File &gt; Anteprima… mostra prima i nuovi nomi.</translation>
    </message>
    <message>
        <source>Choose files or a folder whose images get their extensions, as a drop does</source>
        <translation>Scegli file o una cartella le cui immagini ricevono le loro estensioni, come con un rilascio</translation>
    </message>
    <message>
        <source>How many files of the folder at hand are done</source>
        <translation>Quanti file della cartella in corso sono fatti</translation>
    </message>
    <message>
        <source>How many files of the whole run are done, and the time left</source>
        <translation>Quanti file dell&apos;intera esecuzione sono fatti, e il tempo rimanente</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Scegli…</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>A&amp;nteprima…</translation>
    </message>
    <message>
        <source>Choose files, and see what they would be named before anything is renamed</source>
        <translation>Scegliere i file e vedere come verrebbero chiamati prima che venga rinominato qualcosa</translation>
    </message>
    <message>
        <source>Preview Fol&amp;der…</source>
        <translation>Anteprima ca&amp;rtella…</translation>
    </message>
    <message>
        <source>Choose a folder or disk, and see what its files would be named before anything is renamed</source>
        <translation>Scegliere una cartella o un disco e vedere come verrebbero chiamati i suoi file prima che venga rinominato qualcosa</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>Ann&amp;ulla l&apos;ultima esecuzione</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferenze…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Namorex &amp;Help</source>
        <translation>&amp;Guida di Namorex</translation>
    </message>
    <message>
        <source>&amp;About Namorex</source>
        <translation>&amp;Informazioni su Namorex</translation>
    </message>
    <message>
        <source>Add Extensions to &amp;Files…</source>
        <translation>Aggiungi estensioni ai &amp;file…</translation>
    </message>
    <message>
        <source>Choose files: each image among them gets its extension at once</source>
        <translation>Scegli dei file: ogni immagine tra essi riceve subito la sua estensione</translation>
    </message>
    <message>
        <source>Add Extensions in F&amp;older…</source>
        <translation>Aggiungi estensioni in una &amp;cartella…</translation>
    </message>
    <message>
        <source>Choose a folder or disk: each image in it, at every depth, gets its extension at once</source>
        <translation>Scegli una cartella o un disco: ogni immagine al suo interno, a qualsiasi profondità, riceve subito la sua estensione</translation>
    </message>
    <message>
        <source>Visit the Corvane &amp;Website</source>
        <translation>Visita il sito &amp;web di Corvane</translation>
    </message>
</context>
<context>
    <name>OpenChooser</name>
    <message>
        <source>Preview Folder</source>
        <translation>Anteprima cartella</translation>
    </message>
    <message>
        <source>Preview Files</source>
        <translation>Anteprima file</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Add Extensions in Folder</source>
        <translation>Aggiungi estensioni in una cartella</translation>
    </message>
    <message>
        <source>Add Extensions to Files</source>
        <translation>Aggiungi estensioni ai file</translation>
    </message>
    <message>
        <source>Add Extensions</source>
        <translation>Aggiungi estensioni</translation>
    </message>
</context>
<context>
    <name>PreferencesProblem</name>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the preferences file&apos;s path, which is a folder or something else.</extracomment>
        <translation>%1 non è un file</translation>
    </message>
    <message>
        <source>cannot keep the unreadable preferences file aside: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile mettere da parte il file delle preferenze illeggibile: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the preferences in (HOME is not set)</source>
        <translation>non c&apos;è una cartella personale in cui conservare le preferenze (HOME non è impostata)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no JSON object of preferences</source>
        <extracomment>%1 is the preferences file&apos;s path; the file is empty, or is not JSON, or holds something else than an object.</extracomment>
        <translation>%1 non contiene alcun oggetto JSON di preferenze</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1: Exclude takes an array of patterns, each a text that is not empty, as in [&quot;*.tmp&quot;] (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. Exclude is a key of the file: keep it as it is.</extracomment>
        <translation>%1: Exclude vuole un array di modelli, ognuno un testo non vuoto, come [&quot;*.tmp&quot;] (non %2)</translation>
    </message>
    <message>
        <source>%1: MaxDepth takes a whole number of levels, 1 or more (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.</extracomment>
        <translation>%1: MaxDepth vuole un numero intero di livelli, 1 o più (non %2)</translation>
    </message>
    <message>
        <source>%1: SkipHidden takes true or false (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.</extracomment>
        <translation>%1: SkipHidden vuole true o false (non %2)</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Namorex Preferences</source>
        <translation>Preferenze di Namorex</translation>
    </message>
    <message>
        <source>Namorex quits by itself one second after each run</source>
        <translation>Namorex si chiude da solo un secondo dopo ogni esecuzione</translation>
    </message>
    <message>
        <source>&amp;Quit one second after a run</source>
        <translation>&amp;Esci un secondo dopo un&apos;esecuzione</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff keep their names instead of gaining .jpg and .tif</source>
        <translation>photo.jpeg e scan.tiff mantengono il nome invece di ricevere .jpg e .tif</translation>
    </message>
    <message>
        <source>&amp;Accept other extensions of the same format</source>
        <translation>&amp;Accetta altre estensioni dello stesso formato</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff then keep their names instead of gaining .jpg and .tif.</source>
        <translation>Così photo.jpeg e scan.tiff mantengono il nome invece di ricevere .jpg e .tif.</translation>
    </message>
    <message>
        <source>Each drop and each Open first shows what would be renamed, and renames only when asked to</source>
        <translation>Ogni trascinamento e ogni «Apri» mostra prima cosa verrebbe rinominato, e rinomina solo su richiesta</translation>
    </message>
    <message>
        <source>Show a pre&amp;view before renaming</source>
        <translation>Mostra un&apos;ante&amp;prima prima di rinominare</translation>
    </message>
    <message>
        <source>&amp;Never add these extensions:</source>
        <translation>&amp;Non aggiungere mai queste estensioni:</translation>
    </message>
    <message>
        <source>Extensions never to add, each with its dot, separated by spaces, for example .tif .tiff</source>
        <translation>Estensioni da non aggiungere mai, ciascuna con il suo punto, separate da spazi, per esempio .tif .tiff</translation>
    </message>
    <message>
        <source>Each with its dot, separated by spaces, for example: .tif .tiff. Letter case counts.</source>
        <translation>Ciascuna con il suo punto, separate da spazi, per esempio: .tif .tiff. Maiuscole e minuscole sono distinte.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>“%1” holds a comma: separate the extensions with spaces only.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the extension typed, with its sign.</extracomment>
        <translation>«%1» contiene una virgola: separare le estensioni solo con spazi.</translation>
    </message>
    <message>
        <source>“%1” holds a semicolon: separate the extensions with spaces only.</source>
        <translation>«%1» contiene un punto e virgola: separare le estensioni solo con spazi.</translation>
    </message>
    <message>
        <source>“%1” holds a tab or a line break: separate the extensions with spaces only.</source>
        <translation>«%1» contiene una tabulazione o un a capo: separare le estensioni solo con spazi.</translation>
    </message>
    <message>
        <source>A dot alone is no extension: write its letters too, as in .tif.</source>
        <translation>Un punto da solo non è un&apos;estensione: scrivere anche le sue lettere, come in .tif.</translation>
    </message>
    <message>
        <source>“%1” cannot be stored: an extension here may hold only the letters, digits and signs of Western European languages.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the character that cannot be stored.</extracomment>
        <translation>«%1» non può essere memorizzato: qui un&apos;estensione può contenere solo lettere, cifre e segni delle lingue dell&apos;Europa occidentale.</translation>
    </message>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>Il testo è lungo %n carattere; se ne possono memorizzare al massimo 255.</numerusform>
            <numerusform>Il testo è lungo %n caratteri; se ne possono memorizzare al massimo 255.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keeps the preferences as they are set here</source>
        <translation>Mantiene le preferenze come sono impostate qui</translation>
    </message>
    <message>
        <source>Closes the preferences, keeping them as they were</source>
        <translation>Chiude le preferenze, lasciandole come erano</translation>
    </message>
    <message>
        <source>&amp;Leave out files and folders named:</source>
        <translation>&amp;Tralasciare file e cartelle con nome:</translation>
    </message>
    <message>
        <source>Patterns of the names a run leaves out, separated by spaces, for example *.raw .git</source>
        <translation>Modelli dei nomi che un&apos;esecuzione tralascia, separati da spazi, per esempio *.raw .git</translation>
    </message>
    <message>
        <source>Patterns separated by spaces, for example: *.raw .git. A folder left out is not looked into.</source>
        <translation>Modelli separati da spazi, per esempio: *.raw .git. Una cartella tralasciata non viene esplorata.</translation>
    </message>
    <message>
        <source>Look into folders to a &amp;depth of:</source>
        <translation>Esplorare le cartelle fino a una &amp;profondità di:</translation>
    </message>
    <message>
        <source>How many levels of folders a run looks into; every depth when set to its lowest</source>
        <translation>Quanti livelli di cartelle esplora un&apos;esecuzione; al valore minimo, ogni profondità</translation>
    </message>
    <message>
        <source>every depth</source>
        <translation>ogni profondità</translation>
    </message>
    <message>
        <source>Files and folders whose names begin with a dot are left out</source>
        <translation>I file e le cartelle il cui nome inizia con un punto vengono tralasciati</translation>
    </message>
    <message>
        <source>Leave out &amp;hidden files and folders</source>
        <translation>Tralasciare file e cartelle &amp;nascosti</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>Makes the renames shown here, each file checked again first</source>
        <translation>Esegue le ridenominazioni mostrate qui, ricontrollando prima ogni file</translation>
    </message>
    <message>
        <source>Closes the preview, renaming nothing</source>
        <translation>Chiude l&apos;anteprima senza rinominare nulla</translation>
    </message>
    <message>
        <source>Would be renamed</source>
        <extracomment>The preview&apos;s choice of the files it would rename.</extracomment>
        <translation>Sarebbero rinominati</translation>
    </message>
    <message>
        <source>Would keep their names</source>
        <extracomment>The preview&apos;s choice of the files that would keep their names.</extracomment>
        <translation>Manterrebbero il nome</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <extracomment>The preview&apos;s choice of the files whose new name is taken, too long or refused.</extracomment>
        <translation>Conflitti</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until you choose Rename.</source>
        <extracomment>The Preview window&apos;s heading: %1 is what the run would do (&quot;3 would be renamed, 1 not an image&quot;); &quot;Rename&quot; is the window&apos;s button.</extracomment>
        <translation>%1. Nulla viene rinominato finché non scegli Rinomina.</translation>
    </message>
    <message>
        <source>&amp;Leave Out Folder</source>
        <extracomment>The preview&apos;s button that leaves the selected files&apos; folders out of the Rename.</extracomment>
        <translation>&amp;Escludi cartella</translation>
    </message>
    <message>
        <source>Leaves every file of the selected files&apos; folders out of the Rename: they keep their names</source>
        <translation>Esclude dalla rinomina tutti i file delle cartelle dei file selezionati: mantengono il nome</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate as &quot;RTL&quot; in a language written right to left, &quot;LTR&quot; in any other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Quoted</name>
    <message>
        <source>“%1”</source>
        <extracomment>A file or folder name quoted in a sentence (%1): the quotation marks of your language.</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>RunDetails</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Files of the run</source>
        <translation>File dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>What the Run Did</source>
        <translation>Cosa ha fatto l&apos;esecuzione</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Rinominati</translation>
    </message>
    <message>
        <source>Kept their names</source>
        <translation>Non rinominati</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Which of the run&apos;s files the list shows</source>
        <translation>Quali file dell&apos;esecuzione mostra l&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostra:</translation>
    </message>
    <message>
        <source>Filter by name or folder</source>
        <translation>Filtra per nome o cartella</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Lists only the files whose name or folder holds this text</source>
        <translation>Elenca solo i file il cui nome o la cui cartella contiene questo testo</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Apri cartella</translation>
    </message>
    <message>
        <source>Shows the selected file&apos;s folder in the file manager</source>
        <translation>Mostra la cartella del file selezionato nel gestore di file</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Undo This Run…</source>
        <translation>Ann&amp;ulla questa esecuzione…</translation>
    </message>
    <message>
        <source>Asks, then gives every renamed file its old name back</source>
        <translation>Chiede conferma, poi ridà a ogni file rinominato il suo vecchio nome</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The Details column that says what became of each file (&quot;renamed&quot;, &quot;not an image&quot;).</extracomment>
        <translation>Esito</translation>
    </message>
    <message>
        <source>New name</source>
        <extracomment>The Details column with the name a file got, or would have got.</extracomment>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The Details column with the image format found in each file.</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Each file with what became of it, its new name, its format and its folder</source>
        <translation>Ogni file con il suo esito, il nuovo nome, il formato e la cartella</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>%1 di %n mostrato.</numerusform>
            <numerusform>%1 di %n mostrati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left as they were</source>
        <extracomment>The Details&apos; choice of the files that needed a new name and did not get it.</extracomment>
        <translation>Lasciati come erano</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1 (%n non elencato)</numerusform>
            <numerusform>%1 (%n non elencati)</numerusform>
        </translation>
    </message>
    <message>
        <source>Puts the selected rows, or every row shown, on the clipboard as text with a header line</source>
        <extracomment>What Details&apos; Copy does.</extracomment>
        <translation>Copia negli appunti le righe selezionate, o tutte quelle mostrate, come testo con una riga di intestazione</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>Nessun gestore di file ha potuto mostrare %1.</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>%n verrebbe rinominato</numerusform>
            <numerusform>%n verrebbero rinominati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n rinominato</numerusform>
            <numerusform>%n rinominati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>%n già corretto</numerusform>
            <numerusform>%n già corretti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>%n non è un&apos;immagine</numerusform>
            <numerusform>%n non sono immagini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>%n senza estensione trovata</numerusform>
            <numerusform>%n senza estensione trovata</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Files moved, removed or changed by someone else before the run reached them.</extracomment>
        <translation>
            <numerusform>%n scomparso</numerusform>
            <numerusform>%n scomparsi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <extracomment>Files or folders named by the user that the run&apos;s scope (--exclude, --skip-hidden) leaves out.</extracomment>
        <translation>
            <numerusform>%n escluso</numerusform>
            <numerusform>%n esclusi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n lasciato com&apos;era: %1</numerusform>
            <numerusform>%n lasciati com&apos;erano: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>%n cartella non leggibile</numerusform>
            <numerusform>%n cartelle non leggibili</numerusform>
        </translation>
    </message>
    <message>
        <source>no files</source>
        <extracomment>The run&apos;s summary when it met no file at all.</extracomment>
        <translation>nessun file</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What goes between the parts of the run&apos;s summary (&quot;3 renamed, 2 gone&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>would be renamed</source>
        <extracomment>A file of a preview (a list of files): it would get a new name.</extracomment>
        <translation>sarebbe rinominato</translation>
    </message>
    <message>
        <source>already right</source>
        <extracomment>A file of a list whose name already had the right extension.</extracomment>
        <translation>già corretto</translation>
    </message>
    <message>
        <source>would be left as it was: %1</source>
        <extracomment>A file of a preview that would keep its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>sarebbe lasciato com’era: %1</translation>
    </message>
    <message>
        <source>left as it was: %1</source>
        <extracomment>A file of a list that kept its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>lasciato com’era: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n verrebbe lasciato com&apos;era: %1</numerusform>
            <numerusform>%n verrebbero lasciati com&apos;erano: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>The run&apos;s summary when its one item could not be read: %1 is its quoted name, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>%n non leggibile</numerusform>
            <numerusform>%n non leggibili</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrotta.</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Nessun file.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <extracomment>The summary of a run the user stopped; %1 is what it did (&quot;2 renamed, 1 not an image&quot;).</extracomment>
        <translation>Interrotta: %1</translation>
    </message>
    <message>
        <source>%1 is read-only to this user: permission denied to rename in it; make it writable, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 è di sola lettura per questo utente: non è permesso rinominare al suo interno; rendila scrivibile, poi trascinala di nuovo.</translation>
    </message>
    <message>
        <source>%1 is on a disk mounted read-only: nothing there can be renamed; remount it read-write, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 è su un disco montato in sola lettura: lì non si può rinominare nulla; rimontalo in lettura e scrittura, poi trascinala di nuovo.</translation>
    </message>
    <message>
        <source>Left out %1: the folder could not be read: %2.</source>
        <extracomment>%1 is the quoted folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>%1 escluso: non è stato possibile leggere la cartella: %2.</translation>
    </message>
    <message>
        <source>Left out %1: it could not be read: %2.</source>
        <extracomment>%1 is the quoted item given to the run, %2 the system&apos;s reason.</extracomment>
        <translation>%1 escluso: non è stato possibile leggerlo: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>%n altro nei Dettagli.</numerusform>
            <numerusform>%n altri nei Dettagli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The last run left files as they were</source>
        <translation>L’ultima esecuzione ha lasciato dei file com’erano</translation>
    </message>
    <message>
        <source>Previewing: nothing is renamed.</source>
        <extracomment>Under the running preview&apos;s status line, while it is built.</extracomment>
        <translation>Anteprima: nulla viene rinominato.</translation>
    </message>
    <message>
        <source>Undoing: the files get their old names back.</source>
        <extracomment>Under the status line while an undo runs.</extracomment>
        <translation>Annullamento: i file riprendono i vecchi nomi.</translation>
    </message>
    <message>
        <source>Preparing the list…</source>
        <extracomment>Under the status line while the Details window&apos;s list of a large run is made.</extracomment>
        <translation>Preparazione dell’elenco…</translation>
    </message>
    <message>
        <source>Preview closed: nothing was renamed.</source>
        <extracomment>The line under the status line after the preview was closed with Cancel.</extracomment>
        <translation>Anteprima chiusa: nulla è stato rinominato.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Counting files in %1...</source>
        <extracomment>The status line while the files of a folder are counted; %1 is the folder&apos;s name.</extracomment>
        <translation>Conteggio dei file in %1...</translation>
    </message>
    <message>
        <source>Collecting files in %1..</source>
        <extracomment>The status line while the files of a folder are gathered; %1 is the folder&apos;s name.</extracomment>
        <translation>Raccolta dei file in %1..</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <extracomment>The counter of a folder&apos;s files, after the status line in the terminal: %1 done of %2.</extracomment>
        <translation>(%1 di %2)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The status line during a run; %1 is the name of the file at hand.</extracomment>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Undoing the run of %1 in %2...</source>
        <extracomment>The status line while a run is undone: %1 is when that run started, %2 its folder.</extracomment>
        <translation>Annullamento dell&apos;esecuzione del %1 in %2...</translation>
    </message>
    <message>
        <source>Bye.</source>
        <extracomment>The status line as the program quits after a run.</extracomment>
        <translation>Arrivederci.</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <extracomment>The status line when Help &gt; Visit the Corvane Website found no browser; %1 is the web page&apos;s address.</extracomment>
        <translation>Nessun browser web ha potuto aprire %1</translation>
    </message>
    <message>
        <source>A run is under way: undo the last run once it has ended.</source>
        <translation>Un&apos;esecuzione è in corso: annullare l&apos;ultima esecuzione quando sarà terminata.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Non c&apos;è alcuna esecuzione da annullare.</translation>
    </message>
    <message>
        <source>Preview stopped: nothing was renamed.</source>
        <translation>Anteprima interrotta: non è stato rinominato nulla.</translation>
    </message>
    <message>
        <source>Preferences not saved: %1</source>
        <extracomment>The status line when the preferences could not be written; %1 is the system&apos;s reason.</extracomment>
        <translation>Preferenze non salvate: %1</translation>
    </message>
    <message>
        <source>The journals&apos; folder cannot be read: %1.</source>
        <extracomment>%1 is why the folder of the journals cannot be read.</extracomment>
        <translation>Impossibile leggere la cartella dei registri: %1.</translation>
    </message>
</context>
<context>
    <name>StopReason</name>
    <message>
        <source>there was not enough memory to go on</source>
        <extracomment>Why a run stopped; shown on its own in the window&apos;s status line and after &quot;namorex: &quot; in the terminal.</extracomment>
        <translation>la memoria non era sufficiente per continuare</translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>run in the terminal, without the window</source>
        <translation>esegue nel terminale, senza la finestra</translation>
    </message>
    <message>
        <source>rename nothing; print OLD -&gt; NEW for each file that would change</source>
        <translation>non rinomina nulla; stampa VECCHIO -&gt; NUOVO per ogni file che cambierebbe</translation>
    </message>
    <message>
        <source>print one JSON line per file (why it got its extension), then a summary</source>
        <translation>stampa una riga JSON per file (perché ha ricevuto la sua estensione), poi un riepilogo</translation>
    </message>
    <message>
        <source>only the summary line on standard error (the system log still
has the problems)</source>
        <translation>solo la riga di riepilogo sullo standard error (il log di sistema
riporta comunque i problemi)</translation>
    </message>
    <message>
        <source>log every file (three lines each) and the image type table&apos;s
loading lines too; also for the window</source>
        <translation>registra ogni file (tre righe ciascuno) e anche le righe di caricamento
della tabella dei tipi di immagine; vale anche per la finestra</translation>
    </message>
    <message>
        <source>leave a name whose extension is another of its
format&apos;s (photo.jpeg, scan.tiff) as it is</source>
        <translation>lascia com&apos;è un nome la cui estensione è un&apos;altra del suo
formato (photo.jpeg, scan.tiff)</translation>
    </message>
    <message>
        <source>rename without writing a journal (such a run cannot be undone)</source>
        <translation>rinomina senza scrivere un registro (un&apos;esecuzione simile non può essere annullata)</translation>
    </message>
    <message>
        <source>leave out what PATTERN matches (a glob on names, or with a /
on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
may be given again</source>
        <translation>esclude ciò che corrisponde a PATTERN (un glob sui nomi o, con una /,
sul percorso sotto la cartella trascinata: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
può essere ripetuto</translation>
    </message>
    <message>
        <source>go at most N levels down into dropped folders (1: their own files)</source>
        <translation>scende al massimo di N livelli nelle cartelle trascinate (1: i loro file)</translation>
    </message>
    <message>
        <source>leave out names beginning with a dot (and what such folders hold)</source>
        <translation>esclude i nomi che iniziano con un punto (e il contenuto di tali cartelle)</translation>
    </message>
    <message>
        <source>rename the files of the last run (or of JOURNAL, a path or a
name --list gives) back; with --dry-run, print NEW -&gt; OLD and
rename nothing</source>
        <translation>ridà il vecchio nome ai file dell&apos;ultima esecuzione (o di JOURNAL, un
percorso o un nome indicato da --list); con --dry-run, stampa NUOVO -&gt; VECCHIO
e non rinomina nulla</translation>
    </message>
    <message>
        <source>with --undo: list the runs, newest first (when, where, how many
renames, whether undone), each with the command that undoes it</source>
        <translation>con --undo: elenca le esecuzioni, dalla più recente (quando, dove, quante
ridenominazioni, se è stata annullata), ciascuna con il comando che la annulla</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostra questo testo</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostra la versione</translation>
    </message>
    <message>
        <source>Usage: namorex [-v] [PATH...]       open the window (with PATH: run on them)
       namorex --no-window PATH...  run in the terminal
Gives every image file among PATH (and in folders, at every depth) the
filename extension its content calls for, by appending it: photo becomes
photo.jpg, a JPEG named scan.tif becomes scan.tif.jpg. Nothing is ever
replaced: a name already taken leaves the file as it was.

Options:</source>
        <extracomment>The head of --help, up to its list of options. Keep the option names (--no-window, -v), PATH and the line &quot;Options:&quot; last.</extracomment>
        <translation>Uso: namorex [-v] [PATH...]       apre la finestra (con PATH: esegue su di essi)
     namorex --no-window PATH...  esegue nel terminale
Dà a ogni file immagine tra i PATH (e nelle cartelle, a ogni livello)
l&apos;estensione del nome file richiesta dal suo contenuto, aggiungendola: photo
diventa photo.jpg, un JPEG chiamato scan.tif diventa scan.tif.jpg. Nulla viene
mai sostituito: un nome già in uso lascia il file com&apos;era.

Opzioni:</translation>
    </message>
    <message>
        <source>By default a run shows a status line (on a terminal), the files that kept
their name and a summary, on standard error and in the system log.
Exit status: 0 all done, 1 some file kept its name (name taken, too long,
unreadable, the journal could not be written...), 2 bad arguments or no
display, 128+N ended by signal N (130 Ctrl-C, 143 SIGTERM, 129 SIGHUP,
141 the reader of the report went away).
Journals of the runs: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
Preferences (the scope&apos;s among them: Exclude, MaxDepth, SkipHidden):
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
Extensions for MIME types the program does not know: ~/.mime.types,
then /etc/mime.types (or the files in NAMOREX_MIME_TYPES, colon-separated).</source>
        <extracomment>The end of --help, after its list of options. Keep the ${...} paths, the exit statuses and the signals&apos; numbers and names as they are.</extracomment>
        <translation>Per impostazione predefinita un&apos;esecuzione mostra una riga di stato (in un terminale), i file
che hanno mantenuto il nome e un riepilogo, sullo standard error e nel log di sistema.
Stato di uscita: 0 tutto fatto, 1 qualche file ha mantenuto il nome (nome già in uso, troppo
lungo, illeggibile, impossibile scrivere il registro...), 2 argomenti errati o nessun
display, 128+N terminato dal segnale N (130 Ctrl-C, 143 SIGTERM, 129 SIGHUP,
141 chi leggeva il resoconto se n&apos;è andato).
Registri delle esecuzioni: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
Preferenze (tra cui quelle dell&apos;ambito: Exclude, MaxDepth, SkipHidden):
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
Estensioni per i tipi MIME che il programma non conosce: ~/.mime.types,
poi /etc/mime.types (o i file in NAMOREX_MIME_TYPES, separati da due punti).</translation>
    </message>
</context>
<context>
    <name>TerminalOptions</name>
    <message>
        <source>namorex: cannot start the window (%1): %2</source>
        <extracomment>%1 is the window&apos;s program file, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: impossibile avviare la finestra (%1): %2</translation>
    </message>
    <message>
        <source>namorex: --exclude needs a PATTERN: --exclude &apos;*.tmp&apos;
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --exclude richiede un PATTERN: --exclude &apos;*.tmp&apos;
Provare &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more (not &apos;%1&apos;)</source>
        <extracomment>%1 is what was given instead of a number.</extracomment>
        <translation>namorex: --max-depth richiede un numero intero di livelli, 1 o più (non &apos;%1&apos;)</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more</source>
        <translation>namorex: --max-depth richiede un numero intero di livelli, 1 o più</translation>
    </message>
    <message>
        <source>namorex: unknown option &apos;%1&apos;
Try &apos;namorex --help&apos;.</source>
        <extracomment>%1 is the option given.</extracomment>
        <translation>namorex: opzione sconosciuta &apos;%1&apos;
Provare &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --list lists the runs that --undo can take: namorex --undo --list</source>
        <translation>namorex: --list elenca le esecuzioni che --undo può annullare: namorex --undo --list</translation>
    </message>
    <message>
        <source>namorex: --undo --list takes nothing more: it lists every run.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo --list non accetta altro: elenca tutte le esecuzioni.
Provare &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --undo takes one journal, not paths.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo accetta un solo registro, non dei percorsi.
Provare &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --undo goes with --dry-run (a preview) and --quiet only.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo si può usare solo con --dry-run (un&apos;anteprima) e --quiet.
Provare &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --accept-synonyms goes with --no-window; the window has it in File &gt; Preferences.</source>
        <translation>namorex: --accept-synonyms va usato con --no-window; nella finestra si trova in File &gt; Preferenze.</translation>
    </message>
    <message>
        <source>namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden).</source>
        <translation>namorex: --exclude, --max-depth e --skip-hidden vanno usati con --no-window; la finestra li prende dalle preferenze (Exclude, MaxDepth, SkipHidden).</translation>
    </message>
    <message>
        <source>namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.</source>
        <translation>namorex: --dry-run, --json, --quiet e --no-journal vanno usati con --no-window.</translation>
    </message>
    <message>
        <source>namorex: --quiet and --verbose cannot go together.</source>
        <translation>namorex: --quiet e --verbose non possono essere usati insieme.</translation>
    </message>
    <message>
        <source>namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)</source>
        <translation>namorex: --no-window richiede un PATH su cui operare: namorex --no-window PATH... (vedere namorex --help)</translation>
    </message>
    <message>
        <source>namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); to run in the terminal: namorex --no-window PATH...
</source>
        <extracomment>The variables&apos; names and the command stay as they are.</extracomment>
        <translation>namorex: non c&apos;è alcun display su cui aprire la finestra (DISPLAY e WAYLAND_DISPLAY non sono impostate); per eseguire nel terminale: namorex --no-window PATH...
</translation>
    </message>
</context>
<context>
    <name>TerminalProblems</name>
    <message>
        <source>Left out &quot;%1&quot;: the folder could not be read: %2</source>
        <extracomment>%1 is the folder&apos;s path inside what was dropped; %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Escluso &quot;%1&quot;: impossibile leggere la cartella: %2</translation>
    </message>
    <message>
        <source>Would leave &quot;%1&quot; as it was: %2</source>
        <extracomment>%1 is the file&apos;s path inside what was dropped; %2 why it kept its name (from the FileOutcome context).</extracomment>
        <translation>&quot;%1&quot; verrebbe lasciato com&apos;era: %2</translation>
    </message>
    <message>
        <source>Left &quot;%1&quot; as it was: %2</source>
        <translation>&quot;%1&quot; lasciato com&apos;era: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mounted read-only: nothing there can be renamed; remount it read-write, or use --dry-run to see what would change</source>
        <extracomment>%1 is the mount point, e.g. &quot;/media/card&quot;. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>&quot;%1&quot; è montato in sola lettura: lì non si può rinominare nulla; rimontarlo in lettura e scrittura, o usare --dry-run per vedere cosa cambierebbe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only to this user: permission denied to rename in it; make it writable, or use --dry-run to see what would change</source>
        <extracomment>%1 is the folder&apos;s path. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>&quot;%1&quot; è in sola lettura per questo utente: permesso negato per rinominare al suo interno; rendere scrivibile la cartella, o usare --dry-run per vedere cosa cambierebbe</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; would lead nowhere: it leads to &quot;%2&quot;, which would be renamed &quot;%3&quot;</source>
        <extracomment>%1 is the symbolic link, %2 the file it leads to, %3 that file&apos;s new name.</extracomment>
        <translation>Il collegamento &quot;%1&quot; non porterebbe più a nulla: porta a &quot;%2&quot;, che verrebbe rinominato &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; leads nowhere now: it led to &quot;%2&quot;, which this run renamed &quot;%3&quot;</source>
        <translation>Il collegamento &quot;%1&quot; ora non porta a nulla: portava a &quot;%2&quot;, che questa esecuzione ha rinominato &quot;%3&quot;</translation>
    </message>
    <message>
        <source>namorex: %1 changed while it was read: its files were done as they were found.</source>
        <extracomment>%1 is the quoted folder.</extracomment>
        <translation>namorex: il contenuto di %1 è cambiato durante la lettura: i suoi file sono stati elaborati così come sono stati trovati.</translation>
    </message>
    <message>
        <source>namorex: %1; the run stopped there and renamed nothing more.</source>
        <extracomment>%1 is why the run stopped, e.g. &quot;there was not enough memory to go on&quot; (from the StopReason context).</extracomment>
        <translation>namorex: %1; l&apos;esecuzione si è fermata lì e non ha rinominato altro.</translation>
    </message>
    <message>
        <source>namorex: cannot find %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: impossibile trovare %1: %2</translation>
    </message>
    <message>
        <source>namorex: cannot read %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>namorex: nothing was renamed.</source>
        <translation>namorex: non è stato rinominato nulla.</translation>
    </message>
    <message>
        <source>namorex: %1. Nothing was renamed: mend the preferences file (or move it away) and run again.</source>
        <extracomment>%1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>namorex: %1. Non è stato rinominato nulla: correggi il file delle preferenze (o spostalo) e riprova.</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <source>%1 files/s</source>
        <extracomment>The status line&apos;s rate; %1 is a number of files a second, e.g. &quot;12&quot; or &quot;2.5&quot;.</extracomment>
        <translation>%1 file/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line&apos;s time left in the folder; %1 is e.g. &quot;1:05&quot; or &quot;1:02:03&quot;.</extracomment>
        <translation>%1 rimanenti</translation>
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
            <numerusform>%n collegamento non porterebbe a nulla</numerusform>
            <numerusform>%n collegamenti non porterebbero a nulla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>%n collegamento ora non porta a nulla</numerusform>
            <numerusform>%n collegamenti ora non portano a nulla</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before its first file</source>
        <extracomment>The summary of a run stopped by Ctrl-C or a signal; %1 is the run&apos;s summary (&quot;3 renamed, 1 gone&quot;).</extracomment>
        <translation>Interrotta prima del primo file</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrotta: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>%n file non raggiunto</numerusform>
            <numerusform>%n file non raggiunti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1 e %n elemento</numerusform>
            <numerusform>%1 e %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1 e %n altro elemento</numerusform>
            <numerusform>%1 e altri %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>%n elemento non raggiunto</numerusform>
            <numerusform>%n elementi non raggiunti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>%n altro elemento non raggiunto</numerusform>
            <numerusform>altri %n elementi non raggiunti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is the stopped run&apos;s summary, %2 what it did not reach.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>To see the rest, run the same command again.</source>
        <translation>Per vedere il resto, eseguire di nuovo lo stesso comando.</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is); to put back the names this run changed: namorex --undo</source>
        <extracomment>&quot;namorex --undo&quot; is a command: keep it as it is.</extracomment>
        <translation>Per elaborare il resto, eseguire di nuovo lo stesso comando (ciò che è già rinominato resta com&apos;è); per ripristinare i nomi cambiati da questa esecuzione: namorex --undo</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is).</source>
        <translation>Per elaborare il resto, eseguire di nuovo lo stesso comando (ciò che è già rinominato resta com&apos;è).</translation>
    </message>
</context>
<context>
    <name>TerminalUndo</name>
    <message>
        <source>can be undone: %1</source>
        <extracomment>A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>può essere annullata: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>%n di esse può essere annullata: %1</numerusform>
            <numerusform>%n di esse possono essere annullate: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annullata</translation>
    </message>
    <message>
        <source>nothing left to undo</source>
        <translation>non resta nulla da annullare</translation>
    </message>
    <message>
        <source>none can be put back now (%1 says why)</source>
        <extracomment>%1 is the command that says why (not translated).</extracomment>
        <translation>nessuna può essere ripristinata ora (%1 spiega perché)</translation>
    </message>
    <message>
        <source>a run is still writing it</source>
        <translation>un&apos;esecuzione lo sta ancora scrivendo</translation>
    </message>
    <message>
        <source>will not be undone: %1</source>
        <extracomment>%1 is why (&quot;others may write it&quot;).</extracomment>
        <translation>non verrà annullata: %1</translation>
    </message>
    <message>
        <source>the run of %1 in %2</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started, %2 its quoted folder.</extracomment>
        <translation>l&apos;esecuzione del %1 in %2</translation>
    </message>
    <message>
        <source>the run of %1</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started.</extracomment>
        <translation>l&apos;esecuzione del %1</translation>
    </message>
    <message>
        <source>namorex: there is no run to undo.</source>
        <translation>namorex: non c&apos;è alcuna esecuzione da annullare.</translation>
    </message>
    <message>
        <source>namorex: cannot find the journal %1: %2
Try &apos;namorex --undo --list&apos; for the runs there are.</source>
        <extracomment>%1 is the quoted journal given, %2 the system&apos;s reason; the command stays as it is.</extracomment>
        <translation>namorex: impossibile trovare il registro %1: %2
Provare &apos;namorex --undo --list&apos; per vedere le esecuzioni presenti.</translation>
    </message>
    <message>
        <source>namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: %1 è ancora in corso: un&apos;esecuzione sta ancora scrivendo il suo registro; annullarla quando sarà terminata.</translation>
    </message>
    <message>
        <source>namorex: will not undo %1: %2.</source>
        <extracomment>%1 names the run, %2 is why (&quot;others may write it&quot;).</extracomment>
        <translation>namorex: non è possibile annullare %1: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 made no renames: there is nothing to undo.</source>
        <extracomment>%1 names the run.</extracomment>
        <translation>namorex: %1 non ha rinominato nulla: non c&apos;è nulla da annullare.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal.</source>
        <translation>namorex: nessuna esecuzione ha conservato un registro.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal in %1.</source>
        <extracomment>%1 is the quoted journals&apos; folder.</extracomment>
        <translation>namorex: nessuna esecuzione ha conservato un registro in %1.</translation>
    </message>
    <message>
        <source>%1: %3</source>
        <extracomment>A line of --undo --list: %1 is when the run started, %2 its quoted folder, %3 what can be done.</extracomment>
        <translation>%1: %3</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rename(s), %1</source>
        <extracomment>A line of --undo --list: %n renames the run made, %1 what can be done.</extracomment>
        <translation>
            <numerusform>%n ridenominazione, %1</numerusform>
            <numerusform>%n ridenominazioni, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>namorex: cannot undo %1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it kept its name (&quot;it is no longer there&quot;).</extracomment>
        <translation>namorex: impossibile annullare %1: %2</translation>
    </message>
    <message>
        <source>namorex: %1 is not marked undone: %2.</source>
        <extracomment>%1 names the run, %2 why (&quot;its journal &quot;…&quot; could not be renamed: File exists&quot;).</extracomment>
        <translation>namorex: %1 non è segnata come annullata: %2.</translation>
    </message>
    <message>
        <source>another undo is putting it back now</source>
        <translation>un altro annullamento la sta ripristinando ora</translation>
    </message>
    <message>
        <source>namorex: cannot read the journal folder %1: %2.</source>
        <extracomment>%1 is the quoted journals&apos; folder, %2 why it cannot be read.</extracomment>
        <translation>namorex: impossibile leggere la cartella dei registri %1: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 is being undone by another undo now; this one undid nothing.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: un altro annullamento sta annullando %1 ora; questo non ha annullato nulla.</translation>
    </message>
</context>
<context>
    <name>UndoDetails</name>
    <message>
        <source>its old name is taken</source>
        <extracomment>A file an undo did not rename back; %1 is why.</extracomment>
        <translation>il suo vecchio nome è occupato</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>non c’è più</translation>
    </message>
    <message>
        <source>another file has its name now</source>
        <translation>un altro file ha ora il suo nome</translation>
    </message>
    <message>
        <source>its folder is gone or moved</source>
        <translation>la sua cartella non c’è più o è stata spostata</translation>
    </message>
    <message>
        <source>not put back: %1</source>
        <translation>non ripristinato: %1</translation>
    </message>
    <message>
        <source>put back</source>
        <extracomment>A file an undo gave its old name back.</extracomment>
        <translation>ripristinato</translation>
    </message>
    <message>
        <source>not reached: the undo was stopped</source>
        <translation>non raggiunto: l’annullamento è stato fermato</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>lasciato com’è</translation>
    </message>
</context>
<context>
    <name>UndoNotMarked</name>
    <message>
        <source>the renames back in %1 could not be written to the disk: %2</source>
        <extracomment>%1 is a quoted folder, %2 the system&apos;s reason.</extracomment>
        <translation>le rinomine inverse in %1 non sono state scritte sul disco: %2</translation>
    </message>
    <message>
        <source>another file has taken the journal&apos;s name %1</source>
        <extracomment>%1 is the quoted journal&apos;s path.</extracomment>
        <translation>un altro file ha preso il nome del registro %1</translation>
    </message>
    <message>
        <source>its journal %1 could not be renamed: %2</source>
        <extracomment>%1 is the quoted journal&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>non è stato possibile rinominare il suo registro %1: %2</translation>
    </message>
</context>
<context>
    <name>UndoProblem</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>la sua cartella non c&apos;è più</translation>
    </message>
    <message>
        <source>its folder is not the one the run renamed in</source>
        <translation>la sua cartella non è quella in cui l&apos;esecuzione ha rinominato</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>non c&apos;è più</translation>
    </message>
    <message>
        <source>it is not the file that was renamed</source>
        <translation>non è il file che è stato rinominato</translation>
    </message>
    <message>
        <source>its old name %1 is taken</source>
        <extracomment>%1 is the file&apos;s old name, which another file now has.</extracomment>
        <translation>il suo vecchio nome %1 è già in uso</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>la sua cartella non può essere aperta: %1</translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1 (%n cartella)</numerusform>
            <numerusform>%1 (%n cartelle)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>Annullare l&apos;esecuzione avviata in data %1, che ha rinominato %n file in %2?&lt;br&gt;&lt;br&gt;Ogni file ancora come l&apos;esecuzione l&apos;ha lasciato riprende il suo vecchio nome; nulla viene sostituito.</numerusform>
            <numerusform>Annullare l&apos;esecuzione avviata in data %1, che ha rinominato %n file in %2?&lt;br&gt;&lt;br&gt;Ogni file ancora come l&apos;esecuzione l&apos;ha lasciato riprende il suo vecchio nome; nulla viene sostituito.</numerusform>
        </translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>Annulla l&apos;ultima esecuzione</translation>
    </message>
    <message>
        <source>&amp;Undo Run</source>
        <translation>Ann&amp;ulla l&apos;esecuzione</translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>Un annullamento è stato fermato prima: resta da annullare %n ridenominazione.</numerusform>
            <numerusform>Un annullamento è stato fermato prima: restano da annullare %n ridenominazioni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message>
        <source>A run is still writing that journal: nothing was undone.</source>
        <translation>Un&apos;esecuzione sta ancora scrivendo quel registro: non è stato annullato nulla.</translation>
    </message>
    <message>
        <source>That journal was not undone: %1.</source>
        <extracomment>%1 is why the journal is refused (&quot;others may write it&quot;).</extracomment>
        <translation>Quel registro non è stato annullato: %1.</translation>
    </message>
    <message>
        <source>That run made no renames: there is nothing to undo.</source>
        <translation>Quell&apos;esecuzione non ha rinominato nulla: non c&apos;è nulla da annullare.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>Annullata %n ridenominazione.</numerusform>
            <numerusform>Annullate %n ridenominazioni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>Verrebbe annullata %n ridenominazione (%1).</numerusform>
            <numerusform>Verrebbero annullate %n ridenominazioni (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>Annullata %n ridenominazione (%1).</numerusform>
            <numerusform>Annullate %n ridenominazioni (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1 Non è stato possibile annullarne %n.</numerusform>
            <numerusform>%1 Non è stato possibile annullarne %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 Undo again for the rest.</source>
        <extracomment>An undo the user stopped; %1 is what it did (&quot;Undid 5 renames.&quot;).</extracomment>
        <translation>Interrotto: %1 Annullare di nuovo per il resto.</translation>
    </message>
    <message>
        <source>%1 The run is not marked undone: %2.</source>
        <extracomment>%1 is what the undo did (&quot;Undid 5 renames.&quot;), %2 why the run is still not marked undone.</extracomment>
        <translation>%1 L&apos;esecuzione non è segnata come annullata: %2.</translation>
    </message>
    <message>
        <source>Another undo is putting that run back now: this one undid nothing.</source>
        <translation>Un altro annullamento sta ripristinando quell&apos;esecuzione ora: questo non ha annullato nulla.</translation>
    </message>
</context>
<context>
    <name>WhyKept</name>
    <message>
        <source>the name %1 is taken</source>
        <extracomment>Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.</extracomment>
        <translation>il nome %1 è già in uso</translation>
    </message>
    <message>
        <source>with %1 the name would be too long</source>
        <extracomment>Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.</extracomment>
        <translation>con %1 il nome sarebbe troppo lungo</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>the folder could not be read, so its files were left out: %1</source>
        <extracomment>Why a folder&apos;s files are missing from the run; %1 is the system&apos;s description of the error.</extracomment>
        <translation>impossibile leggere la cartella, quindi i suoi file sono stati esclusi: %1</translation>
    </message>
    <message>
        <source>the journal could not be written, so it was not renamed: %1</source>
        <extracomment>Why a file kept its name; %1 is the system&apos;s description of the error.</extracomment>
        <translation>impossibile scrivere il registro, quindi il file non è stato rinominato: %1</translation>
    </message>
    <message>
        <source>it was moved, removed or changed before its turn (%1)</source>
        <extracomment>Why a file kept its name; %1 says what changed or the system&apos;s description of the error.</extracomment>
        <translation>è stato spostato, rimosso o modificato prima del suo turno (%1)</translation>
    </message>
    <message>
        <source>no extension found for its format (%1)</source>
        <extracomment>Why a file kept its name; %1 is the name of its format, e.g. &quot;Radiance HDR image&quot;.</extracomment>
        <translation>nessuna estensione trovata per il suo formato (%1)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Why an item given to the run is in its Details; %1 is the system&apos;s reason.</extracomment>
        <translation>impossibile leggerlo: %1</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>namorex: %1; this launch opens a window of its own for them</source>
        <extracomment>On standard error when the running window could not be given the items; %1 is why.</extracomment>
        <translation>namorex: %1; questo avvio apre una finestra propria per questi elementi</translation>
    </message>
    <message>
        <source>namorex: later launches will open a window of their own: %1</source>
        <extracomment>On standard error when this window cannot take later launches&apos; items; %1 is why.</extracomment>
        <translation>namorex: gli avvii successivi apriranno una finestra propria: %1</translation>
    </message>
    <message>
        <source>namorex: the running window is busy; its paths go to it as soon as it answers</source>
        <translation>namorex: la finestra aperta è occupata; i suoi percorsi le arriveranno appena risponde</translation>
    </message>
    <message>
        <source>namorex: the interface file is missing</source>
        <translation>namorex: manca il file dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>namorex: the main window cannot be made from the interface file</source>
        <translation>namorex: impossibile creare la finestra principale dal file dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until the preferences file is mended.</source>
        <extracomment>In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>%1. Non viene rinominato nulla finché il file delle preferenze non è corretto.</translation>
    </message>
</context>
</TS>
