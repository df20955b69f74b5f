<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>About Namorex</source>
        <translation>Über Namorex</translation>
    </message>
    <message>
        <source>Gives image files the filename extension their content calls for.</source>
        <translation>Gibt Bilddateien die Dateiendung, die ihr Inhalt verlangt.</translation>
    </message>
    <message>
        <source>Preferences: %1</source>
        <extracomment>%1 is the preferences file, a link to its folder.</extracomment>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Journals of the runs: %1</source>
        <extracomment>%1 is the folder of the undo journals, a link to it.</extracomment>
        <translation>Protokolle der Durchläufe: %1</translation>
    </message>
</context>
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 von %n Datei</numerusform>
            <numerusform>%1 von %n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>%1 von %n Datei insgesamt</numerusform>
            <numerusform>%1 von %n Dateien insgesamt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <extracomment>Follows the whole run&apos;s progress: %1 is the progress above, %2 the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 · noch %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the counter of a run of one folder: %1 is the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>noch %1</translation>
    </message>
</context>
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
        <source>left out</source>
        <extracomment>Named by the user, but left out by the run&apos;s scope (--exclude, --skip-hidden or the same preferences).</extracomment>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <source>left out by --skip-hidden</source>
        <extracomment>Why a file or folder named by the user was not done. --skip-hidden is the option&apos;s name: keep it as it is.</extracomment>
        <translation>ausgelassen wegen --skip-hidden</translation>
    </message>
    <message>
        <source>left out by --exclude &apos;%1&apos;</source>
        <extracomment>Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option&apos;s name: keep it as it is.</extracomment>
        <translation>ausgelassen wegen --exclude &apos;%1&apos;</translation>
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
    <message>
        <source>left out by you</source>
        <extracomment>A file the user left out of a preview: its Rename kept its name.</extracomment>
        <translation>von Ihnen ausgelassen</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>the preview did not show it renamed</source>
        <translation>die Vorschau zeigte sie nicht umbenannt</translation>
    </message>
    <message>
        <source>it would now get another name than the preview showed</source>
        <translation>sie bekäme jetzt einen anderen Namen, als die Vorschau zeigte</translation>
    </message>
    <message>
        <source>it changed after the preview</source>
        <translation>sie hat sich nach der Vorschau geändert</translation>
    </message>
    <message>
        <source>it changed after it was read</source>
        <translation>sie hat sich geändert, nachdem sie gelesen wurde</translation>
    </message>
    <message>
        <source>its folder was moved or replaced</source>
        <translation>ihr Ordner wurde verschoben oder ersetzt</translation>
    </message>
    <message>
        <source>the extension holds a &quot;/&quot;</source>
        <translation>die Endung enthält einen „/“</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>Portable Network Graphics image</source>
        <translation>Portable-Network-Graphics-Bild</translation>
    </message>
    <message>
        <source>Graphics Interchange Format image</source>
        <translation>Graphics-Interchange-Format-Bild</translation>
    </message>
    <message>
        <source>HEIF image (HEVC)</source>
        <translation>HEIF-Bild (HEVC)</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-Bild</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-Bild</translation>
    </message>
    <message>
        <source>AV1 image</source>
        <translation>AV1-Bild</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF-Bild</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>Windows-Bitmap</translation>
    </message>
    <message>
        <source>JPEG XL image</source>
        <translation>JPEG-XL-Bild</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics drawing</source>
        <translation>Scalable-Vector-Graphics-Zeichnung</translation>
    </message>
    <message>
        <source>Photoshop document</source>
        <translation>Photoshop-Dokument</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Windows-Symbol</translation>
    </message>
    <message>
        <source>Animated PNG image</source>
        <translation>Animiertes PNG-Bild</translation>
    </message>
    <message>
        <source>JPEG 2000 image</source>
        <translation>JPEG-2000-Bild</translation>
    </message>
    <message>
        <source>HEIF image sequence (HEVC)</source>
        <translation>HEIF-Bildfolge (HEVC)</translation>
    </message>
    <message>
        <source>HEIF image sequence</source>
        <translation>HEIF-Bildfolge</translation>
    </message>
    <message>
        <source>Adobe Digital Negative</source>
        <translation>Adobe Digital Negative</translation>
    </message>
    <message>
        <source>Canon RAW 2 image</source>
        <translation>Canon-RAW-2-Bild</translation>
    </message>
    <message>
        <source>Canon RAW 3 image</source>
        <translation>Canon-RAW-3-Bild</translation>
    </message>
    <message>
        <source>Canon RAW image</source>
        <translation>Canon-RAW-Bild</translation>
    </message>
    <message>
        <source>Nikon RAW image</source>
        <translation>Nikon-RAW-Bild</translation>
    </message>
    <message>
        <source>Nikon RAW image (Coolpix)</source>
        <translation>Nikon-RAW-Bild (Coolpix)</translation>
    </message>
    <message>
        <source>Sony RAW image</source>
        <translation>Sony-RAW-Bild</translation>
    </message>
    <message>
        <source>Sony RAW 2 image</source>
        <translation>Sony-RAW-2-Bild</translation>
    </message>
    <message>
        <source>Olympus RAW image</source>
        <translation>Olympus-RAW-Bild</translation>
    </message>
    <message>
        <source>Panasonic RAW image</source>
        <translation>Panasonic-RAW-Bild</translation>
    </message>
    <message>
        <source>Leica RAW image</source>
        <translation>Leica-RAW-Bild</translation>
    </message>
    <message>
        <source>Fujifilm RAW image</source>
        <translation>Fujifilm-RAW-Bild</translation>
    </message>
    <message>
        <source>Pentax RAW image</source>
        <translation>Pentax-RAW-Bild</translation>
    </message>
    <message>
        <source>Samsung RAW image</source>
        <translation>Samsung-RAW-Bild</translation>
    </message>
    <message>
        <source>Sigma RAW image</source>
        <translation>Sigma-RAW-Bild</translation>
    </message>
    <message>
        <source>Hasselblad RAW image</source>
        <translation>Hasselblad-RAW-Bild</translation>
    </message>
    <message>
        <source>Phase One RAW image</source>
        <translation>Phase-One-RAW-Bild</translation>
    </message>
    <message>
        <source>Minolta RAW image</source>
        <translation>Minolta-RAW-Bild</translation>
    </message>
    <message>
        <source>Epson RAW image</source>
        <translation>Epson-RAW-Bild</translation>
    </message>
    <message>
        <source>Mamiya RAW image</source>
        <translation>Mamiya-RAW-Bild</translation>
    </message>
    <message>
        <source>Leaf RAW image</source>
        <translation>Leaf-RAW-Bild</translation>
    </message>
    <message>
        <source>Kodak RAW image</source>
        <translation>Kodak-RAW-Bild</translation>
    </message>
    <message>
        <source>Panasonic RAW image (before RW2)</source>
        <translation>Panasonic-RAW-Bild (vor RW2)</translation>
    </message>
    <message>
        <source>BigTIFF image</source>
        <translation>BigTIFF-Bild</translation>
    </message>
    <message>
        <source>JPEG 2000 codestream</source>
        <translation>JPEG-2000-Codestream</translation>
    </message>
    <message>
        <source>JPEG 2000 extended image</source>
        <translation>Erweitertes JPEG-2000-Bild</translation>
    </message>
    <message>
        <source>JPEG 2000 compound image</source>
        <translation>Zusammengesetztes JPEG-2000-Bild</translation>
    </message>
    <message>
        <source>High-throughput JPEG 2000 image</source>
        <translation>High-Throughput-JPEG-2000-Bild</translation>
    </message>
    <message>
        <source>JPEG XR image</source>
        <translation>JPEG-XR-Bild</translation>
    </message>
    <message>
        <source>JPEG-LS image</source>
        <translation>JPEG-LS-Bild</translation>
    </message>
    <message>
        <source>Photoshop large document</source>
        <translation>Großes Photoshop-Dokument</translation>
    </message>
    <message>
        <source>Windows cursor</source>
        <translation>Windows-Cursor</translation>
    </message>
    <message>
        <source>Apple icon image</source>
        <translation>Apple-Symbolbild</translation>
    </message>
    <message>
        <source>Truevision Targa image</source>
        <translation>Truevision-Targa-Bild</translation>
    </message>
    <message>
        <source>PC Paintbrush image</source>
        <translation>PC-Paintbrush-Bild</translation>
    </message>
    <message>
        <source>Portable bitmap</source>
        <translation>Portable-Bitmap-Bild</translation>
    </message>
    <message>
        <source>Portable graymap</source>
        <translation>Portable-Graymap-Bild</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Portable-Pixmap-Bild</translation>
    </message>
    <message>
        <source>Portable arbitrary map</source>
        <translation>Portable-Arbitrary-Map-Bild</translation>
    </message>
    <message>
        <source>Portable float map</source>
        <translation>Portable-Float-Map-Bild</translation>
    </message>
    <message>
        <source>Portable half-float map</source>
        <translation>Portable-Half-Float-Map-Bild</translation>
    </message>
    <message>
        <source>X bitmap</source>
        <translation>X-Bitmap-Bild</translation>
    </message>
    <message>
        <source>X pixmap</source>
        <translation>X-Pixmap-Bild</translation>
    </message>
    <message>
        <source>Compressed SVG drawing</source>
        <translation>Komprimierte SVG-Zeichnung</translation>
    </message>
    <message>
        <source>OpenEXR image</source>
        <translation>OpenEXR-Bild</translation>
    </message>
    <message>
        <source>Radiance HDR image</source>
        <translation>Radiance-HDR-Bild</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>DirectDraw-Oberfläche</translation>
    </message>
    <message>
        <source>Khronos texture</source>
        <translation>Khronos-Textur</translation>
    </message>
    <message>
        <source>Khronos texture 2</source>
        <translation>Khronos-Textur 2</translation>
    </message>
    <message>
        <source>Quite OK image</source>
        <translation>Quite-OK-Bild</translation>
    </message>
    <message>
        <source>Silicon Graphics image</source>
        <translation>Silicon-Graphics-Bild</translation>
    </message>
    <message>
        <source>Sun raster image</source>
        <translation>Sun-Rasterbild</translation>
    </message>
    <message>
        <source>GIMP image</source>
        <translation>GIMP-Bild</translation>
    </message>
    <message>
        <source>Flexible Image Transport System image</source>
        <translation>Flexible-Image-Transport-System-Bild</translation>
    </message>
    <message>
        <source>DICOM medical image</source>
        <translation>Medizinisches DICOM-Bild</translation>
    </message>
    <message>
        <source>DjVu document image</source>
        <translation>DjVu-Dokumentbild</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Windows-Metadatei</translation>
    </message>
    <message>
        <source>Windows enhanced metafile</source>
        <translation>Erweiterte Windows-Metadatei</translation>
    </message>
    <message>
        <source>QuickDraw picture</source>
        <translation>QuickDraw-Bild</translation>
    </message>
    <message>
        <source>MacPaint image</source>
        <translation>MacPaint-Bild</translation>
    </message>
    <message>
        <source>QuickTime image</source>
        <translation>QuickTime-Bild</translation>
    </message>
    <message>
        <source>Free Lossless Image Format image</source>
        <translation>Free-Lossless-Image-Format-Bild</translation>
    </message>
    <message>
        <source>Better Portable Graphics image</source>
        <translation>Better-Portable-Graphics-Bild</translation>
    </message>
    <message>
        <source>OpenRaster image</source>
        <translation>OpenRaster-Bild</translation>
    </message>
    <message>
        <source>Krita document</source>
        <translation>Krita-Dokument</translation>
    </message>
    <message>
        <source>Multiple-image Network Graphics animation</source>
        <translation>Multiple-image-Network-Graphics-Animation</translation>
    </message>
    <message>
        <source>JPEG Network Graphics image</source>
        <translation>JPEG-Network-Graphics-Bild</translation>
    </message>
    <message>
        <source>farbfeld image</source>
        <translation>farbfeld-Bild</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Wireless-Bitmap-Bild</translation>
    </message>
    <message>
        <source>Windows animated cursor</source>
        <translation>Animierter Windows-Cursor</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>OS/2-Bitmap-Array</translation>
    </message>
    <message>
        <source>OS/2 icon</source>
        <translation>OS/2-Symbol</translation>
    </message>
    <message>
        <source>OS/2 pointer</source>
        <translation>OS/2-Mauszeiger</translation>
    </message>
    <message>
        <source>HEIF image (AVC)</source>
        <translation>HEIF-Bild (AVC)</translation>
    </message>
    <message>
        <source>HEIF image (JPEG 2000)</source>
        <translation>HEIF-Bild (JPEG 2000)</translation>
    </message>
    <message>
        <source>Encapsulated PostScript drawing</source>
        <translation>Encapsulated-PostScript-Zeichnung</translation>
    </message>
    <message>
        <source>Stereo JPEG image</source>
        <translation>Stereo-JPEG-Bild</translation>
    </message>
    <message>
        <source>Kyocera RAW image</source>
        <translation>Kyocera-RAW-Bild</translation>
    </message>
    <message>
        <source>FlashPix image</source>
        <translation>FlashPix-Bild</translation>
    </message>
    <message>
        <source>Digital Picture Exchange image</source>
        <translation>Digital-Picture-Exchange-Bild</translation>
    </message>
    <message>
        <source>IFF interleaved bitmap</source>
        <translation>IFF-Interleaved-Bitmap</translation>
    </message>
    <message>
        <source>Paint Shop Pro image</source>
        <translation>Paint-Shop-Pro-Bild</translation>
    </message>
    <message>
        <source>ImageMagick image</source>
        <translation>ImageMagick-Bild</translation>
    </message>
    <message>
        <source>X window dump</source>
        <translation>X-Window-Abbild</translation>
    </message>
    <message>
        <source>Kodak Photo CD image</source>
        <translation>Kodak-Photo-CD-Bild</translation>
    </message>
    <message>
        <source>Multi-page PCX image</source>
        <translation>Mehrseitiges PCX-Bild</translation>
    </message>
    <message>
        <source>PlayStation texture image</source>
        <translation>PlayStation-Texturbild</translation>
    </message>
    <message>
        <source>Progressive Graphics File image</source>
        <translation>Progressive-Graphics-File-Bild</translation>
    </message>
    <message>
        <source>WordPerfect graphic</source>
        <translation>WordPerfect-Grafik</translation>
    </message>
    <message>
        <source>XV thumbnail</source>
        <translation>XV-Vorschaubild</translation>
    </message>
    <message>
        <source>GIMP pattern</source>
        <translation>GIMP-Muster</translation>
    </message>
    <message>
        <source>GIMP brush</source>
        <translation>GIMP-Pinsel</translation>
    </message>
    <message>
        <source>GIMP brush pipe</source>
        <translation>GIMP-Pinselanimation</translation>
    </message>
    <message>
        <source>ASTC compressed texture</source>
        <translation>Komprimierte ASTC-Textur</translation>
    </message>
    <message>
        <source>Extensible Image Serialization Format image</source>
        <translation>Extensible-Image-Serialization-Format-Bild</translation>
    </message>
    <message>
        <source>Zeiss microscopy image</source>
        <translation>Zeiss-Mikroskopiebild</translation>
    </message>
    <message>
        <source>MRC electron microscopy image</source>
        <translation>MRC-Elektronenmikroskopiebild</translation>
    </message>
    <message>
        <source>Analyze 7.5 medical image header</source>
        <translation>Analyze-7.5-Kopf eines medizinischen Bilds</translation>
    </message>
    <message>
        <source>FLIR public image</source>
        <translation>Öffentliches FLIR-Bild</translation>
    </message>
    <message>
        <source>Lytro light field picture</source>
        <translation>Lytro-Lichtfeldbild</translation>
    </message>
    <message>
        <source>Blizzard texture</source>
        <translation>Blizzard-Textur</translation>
    </message>
    <message>
        <source>Quake 2 texture</source>
        <translation>Quake-2-Textur</translation>
    </message>
    <message>
        <source>FLI animation</source>
        <translation>FLI-Animation</translation>
    </message>
    <message>
        <source>FLC animation</source>
        <translation>FLC-Animation</translation>
    </message>
    <message>
        <source>Pixar raster image</source>
        <translation>Pixar-Rasterbild</translation>
    </message>
    <message>
        <source>SPIDER electron microscopy image</source>
        <translation>SPIDER-Elektronenmikroskopiebild</translation>
    </message>
    <message>
        <source>IFUNC Image Memory image</source>
        <translation>IFUNC-Image-Memory-Bild</translation>
    </message>
    <message>
        <source>IM Tools image</source>
        <translation>IM-Tools-Bild</translation>
    </message>
    <message>
        <source>GD image</source>
        <translation>GD-Bild</translation>
    </message>
    <message>
        <source>Microsoft Paint image</source>
        <translation>Microsoft-Paint-Bild</translation>
    </message>
    <message>
        <source>Microsoft Image Composer image</source>
        <translation>Microsoft-Image-Composer-Bild</translation>
    </message>
    <message>
        <source>FTEX texture, compressed</source>
        <translation>FTEX-Textur, komprimiert</translation>
    </message>
    <message>
        <source>FTEX texture, uncompressed</source>
        <translation>FTEX-Textur, unkomprimiert</translation>
    </message>
    <message>
        <source>ETC1 or ETC2 texture</source>
        <translation>ETC1- oder ETC2-Textur</translation>
    </message>
    <message>
        <source>Device-independent bitmap</source>
        <translation>Geräteunabhängige Bitmap</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Namorex Help</source>
        <translation>Namorex-Hilfe</translation>
    </message>
</context>
<context>
    <name>JournalRefusal</name>
    <message>
        <source>line %1 is not one that a run writes</source>
        <extracomment>%1 is the number of a journal&apos;s line that no run would have written.</extracomment>
        <translation>Zeile %1 ist keine, die ein Durchlauf schreibt</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1); only its owner can undo it</source>
        <extracomment>%1 is the number of the user who owns the journal.</extracomment>
        <translation>es gehört einem anderen Benutzer (UID %1); nur dieser kann es rückgängig machen</translation>
    </message>
    <message>
        <source>others may write it</source>
        <translation>andere dürfen darin schreiben</translation>
    </message>
    <message>
        <source>it is a symbolic link; only a journal itself is undone, never through a link</source>
        <translation>es ist ein symbolischer Link; rückgängig gemacht wird nur ein Protokoll selbst, nie über einen Link</translation>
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
        <translation>De&amp;tails …</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>Welche Dateien ihre Namen behalten haben, und warum</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Ablagebereich</translation>
    </message>
    <message>
        <source>Files and folders dropped here get their extensions at once</source>
        <translation>Hier abgelegte Dateien und Ordner bekommen sofort ihre Endungen</translation>
    </message>
    <message>
        <source>What Namorex is doing, or what a drop does</source>
        <translation>Was Namorex gerade tut, oder was ein Ablegen bewirkt</translation>
    </message>
    <message>
        <source>Drop files or folders here or on the Namorex launcher: every image in them, at every depth, gets its format&apos;s extension appended at once. File &gt; Preview… shows the new names first.</source>
        <translation>Legen Sie Dateien oder Ordner hier oder auf dem Namorex-Starter ab: Jedes Bild darin bekommt in jeder Tiefe sofort die Endung seines Formats angehängt. Datei &gt; Vorschau … zeigt zuerst die neuen Namen.</translation>
    </message>
    <message>
        <source>Choose files or a folder whose images get their extensions, as a drop does</source>
        <translation>Dateien oder einen Ordner wählen, deren Bilder ihre Endungen bekommen, wie beim Ablegen</translation>
    </message>
    <message>
        <source>How many files of the folder at hand are done</source>
        <translation>Wie viele Dateien des aktuellen Ordners erledigt sind</translation>
    </message>
    <message>
        <source>How many files of the whole run are done, and the time left</source>
        <translation>Wie viele Dateien des ganzen Durchlaufs erledigt sind, und die verbleibende Zeit</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen …</translation>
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
    <message>
        <source>&amp;About Namorex</source>
        <translation>&amp;Über Namorex</translation>
    </message>
    <message>
        <source>Add Extensions to &amp;Files…</source>
        <translation>Endungen an &amp;Dateien anfügen …</translation>
    </message>
    <message>
        <source>Choose files: each image among them gets its extension at once</source>
        <translation>Dateien wählen: Jedes Bild darunter bekommt sofort seine Endung</translation>
    </message>
    <message>
        <source>Add Extensions in F&amp;older…</source>
        <translation>Endungen im &amp;Ordner anfügen …</translation>
    </message>
    <message>
        <source>Choose a folder or disk: each image in it, at every depth, gets its extension at once</source>
        <translation>Einen Ordner oder ein Laufwerk wählen: Jedes Bild darin bekommt in jeder Tiefe sofort seine Endung</translation>
    </message>
    <message>
        <source>Visit the Corvane &amp;Website</source>
        <translation>Corvane-&amp;Website besuchen</translation>
    </message>
</context>
<context>
    <name>OpenChooser</name>
    <message>
        <source>Preview Folder</source>
        <translation>Vorschau für Ordner</translation>
    </message>
    <message>
        <source>Preview Files</source>
        <translation>Vorschau für Dateien</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Add Extensions in Folder</source>
        <translation>Endungen im Ordner anfügen</translation>
    </message>
    <message>
        <source>Add Extensions to Files</source>
        <translation>Endungen an Dateien anfügen</translation>
    </message>
    <message>
        <source>Add Extensions</source>
        <translation>Endungen anfügen</translation>
    </message>
</context>
<context>
    <name>PreferencesProblem</name>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the preferences file&apos;s path, which is a folder or something else.</extracomment>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>cannot keep the unreadable preferences file aside: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die unlesbare Einstellungsdatei kann nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the preferences in (HOME is not set)</source>
        <translation>es gibt keinen persönlichen Ordner für die Einstellungen (HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 holds no JSON object of preferences</source>
        <extracomment>%1 is the preferences file&apos;s path; the file is empty, or is not JSON, or holds something else than an object.</extracomment>
        <translation>%1 enthält kein JSON-Objekt mit Einstellungen</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: Exclude takes an array of patterns, each a text that is not empty, as in [&quot;*.tmp&quot;] (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. Exclude is a key of the file: keep it as it is.</extracomment>
        <translation>%1: Exclude erwartet ein Array von Mustern, jedes ein nicht leerer Text, etwa [&quot;*.tmp&quot;] (nicht %2)</translation>
    </message>
    <message>
        <source>%1: MaxDepth takes a whole number of levels, 1 or more (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.</extracomment>
        <translation>%1: MaxDepth erwartet eine ganze Zahl von Ebenen, 1 oder mehr (nicht %2)</translation>
    </message>
    <message>
        <source>%1: SkipHidden takes true or false (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.</extracomment>
        <translation>%1: SkipHidden erwartet true oder false (nicht %2)</translation>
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
    <message>
        <source>“%1” holds a comma: separate the extensions with spaces only.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the extension typed, with its sign.</extracomment>
        <translation>„%1“ enthält ein Komma: Trennen Sie die Endungen nur durch Leerzeichen.</translation>
    </message>
    <message>
        <source>“%1” holds a semicolon: separate the extensions with spaces only.</source>
        <translation>„%1“ enthält ein Semikolon: Trennen Sie die Endungen nur durch Leerzeichen.</translation>
    </message>
    <message>
        <source>“%1” holds a tab or a line break: separate the extensions with spaces only.</source>
        <translation>„%1“ enthält einen Tabulator oder Zeilenumbruch: Trennen Sie die Endungen nur durch Leerzeichen.</translation>
    </message>
    <message>
        <source>A dot alone is no extension: write its letters too, as in .tif.</source>
        <translation>Ein Punkt allein ist keine Endung: Schreiben Sie auch ihre Buchstaben, etwa .tif.</translation>
    </message>
    <message>
        <source>“%1” cannot be stored: an extension here may hold only the letters, digits and signs of Western European languages.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the character that cannot be stored.</extracomment>
        <translation>„%1“ kann nicht gespeichert werden: Eine Endung darf hier nur Buchstaben, Ziffern und Zeichen westeuropäischer Sprachen enthalten.</translation>
    </message>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>Der Text ist %n Zeichen lang; höchstens 255 können gespeichert werden.</numerusform>
            <numerusform>Der Text ist %n Zeichen lang; höchstens 255 können gespeichert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keeps the preferences as they are set here</source>
        <translation>Übernimmt die Einstellungen, wie sie hier gesetzt sind</translation>
    </message>
    <message>
        <source>Closes the preferences, keeping them as they were</source>
        <translation>Schließt die Einstellungen und lässt sie, wie sie waren</translation>
    </message>
    <message>
        <source>&amp;Leave out files and folders named:</source>
        <translation>Dateien und Ordner &amp;auslassen, deren Name passt zu:</translation>
    </message>
    <message>
        <source>Patterns of the names a run leaves out, separated by spaces, for example *.raw .git</source>
        <translation>Muster der Namen, die ein Durchlauf auslässt, durch Leerzeichen getrennt, zum Beispiel *.raw .git</translation>
    </message>
    <message>
        <source>Patterns separated by spaces, for example: *.raw .git. A folder left out is not looked into.</source>
        <translation>Muster durch Leerzeichen getrennt, zum Beispiel: *.raw .git. In einen ausgelassenen Ordner wird nicht hineingesehen.</translation>
    </message>
    <message>
        <source>Look into folders to a &amp;depth of:</source>
        <translation>Ordner bis zu einer &amp;Tiefe von:</translation>
    </message>
    <message>
        <source>How many levels of folders a run looks into; every depth when set to its lowest</source>
        <translation>Wie viele Ordnerebenen ein Durchlauf durchsucht; auf dem kleinsten Wert jede Tiefe</translation>
    </message>
    <message>
        <source>every depth</source>
        <translation>jede Tiefe</translation>
    </message>
    <message>
        <source>Files and folders whose names begin with a dot are left out</source>
        <translation>Dateien und Ordner, deren Namen mit einem Punkt beginnen, werden ausgelassen</translation>
    </message>
    <message>
        <source>Leave out &amp;hidden files and folders</source>
        <translation>&amp;Versteckte Dateien und Ordner auslassen</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Makes the renames shown here, each file checked again first</source>
        <translation>Benennt um, wie hier gezeigt; jede Datei wird vorher noch einmal geprüft</translation>
    </message>
    <message>
        <source>Closes the preview, renaming nothing</source>
        <translation>Schließt die Vorschau, ohne etwas umzubenennen</translation>
    </message>
    <message>
        <source>Would be renamed</source>
        <extracomment>The preview&apos;s choice of the files it would rename.</extracomment>
        <translation>Würden umbenannt</translation>
    </message>
    <message>
        <source>Would keep their names</source>
        <extracomment>The preview&apos;s choice of the files that would keep their names.</extracomment>
        <translation>Würden ihre Namen behalten</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <extracomment>The preview&apos;s choice of the files whose new name is taken, too long or refused.</extracomment>
        <translation>Konflikte</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until you choose Rename.</source>
        <extracomment>The Preview window&apos;s heading: %1 is what the run would do (&quot;3 would be renamed, 1 not an image&quot;); &quot;Rename&quot; is the window&apos;s button.</extracomment>
        <translation>%1. Nichts wird umbenannt, bevor Sie „Umbenennen“ wählen.</translation>
    </message>
    <message>
        <source>&amp;Leave Out Folder</source>
        <extracomment>The preview&apos;s button that leaves the selected files&apos; folders out of the Rename.</extracomment>
        <translation>Ordner &amp;auslassen</translation>
    </message>
    <message>
        <source>Leaves every file of the selected files&apos; folders out of the Rename: they keep their names</source>
        <translation>Lässt alle Dateien der Ordner der ausgewählten Dateien beim Umbenennen aus: sie behalten ihre Namen</translation>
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
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>RunDetails</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files of the run</source>
        <translation>Dateien des Durchlaufs</translation>
    </message>
    <message>
        <source>What the Run Did</source>
        <translation>Was der Durchlauf getan hat</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>Kept their names</source>
        <translation>Namen behalten</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Which of the run&apos;s files the list shows</source>
        <translation>Welche Dateien des Durchlaufs die Liste zeigt</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>Filter by name or folder</source>
        <translation>Nach Name oder Ordner filtern</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Lists only the files whose name or folder holds this text</source>
        <translation>Listet nur die Dateien auf, deren Name oder Ordner diesen Text enthält</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Shows the selected file&apos;s folder in the file manager</source>
        <translation>Zeigt den Ordner der ausgewählten Datei in der Dateiverwaltung</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Undo This Run…</source>
        <translation>Diesen Durchlauf &amp;rückgängig machen …</translation>
    </message>
    <message>
        <source>Asks, then gives every renamed file its old name back</source>
        <translation>Fragt nach und gibt dann jeder umbenannten Datei ihren alten Namen zurück</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The Details column that says what became of each file (&quot;renamed&quot;, &quot;not an image&quot;).</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>New name</source>
        <extracomment>The Details column with the name a file got, or would have got.</extracomment>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The Details column with the image format found in each file.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Each file with what became of it, its new name, its format and its folder</source>
        <translation>Jede Datei mit ihrem Ergebnis, ihrem neuen Namen, ihrem Format und ihrem Ordner</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>%1 von %n angezeigt.</numerusform>
            <numerusform>%1 von %n angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left as they were</source>
        <extracomment>The Details&apos; choice of the files that needed a new name and did not get it.</extracomment>
        <translation>Unverändert gelassen</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1 (%n nicht aufgeführt)</numerusform>
            <numerusform>%1 (%n nicht aufgeführt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Puts the selected rows, or every row shown, on the clipboard as text with a header line</source>
        <extracomment>What Details&apos; Copy does.</extracomment>
        <translation>Legt die ausgewählten Zeilen oder alle angezeigten als Text mit einer Kopfzeile in die Zwischenablage</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>Kein Dateimanager konnte %1 anzeigen.</translation>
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
        <source>%n left out</source>
        <extracomment>Files or folders named by the user that the run&apos;s scope (--exclude, --skip-hidden) leaves out.</extracomment>
        <translation>
            <numerusform>%n ausgelassen</numerusform>
            <numerusform>%n ausgelassen</numerusform>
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
    <message>
        <source>would be renamed</source>
        <extracomment>A file of a preview (a list of files): it would get a new name.</extracomment>
        <translation>würde umbenannt</translation>
    </message>
    <message>
        <source>already right</source>
        <extracomment>A file of a list whose name already had the right extension.</extracomment>
        <translation>bereits richtig</translation>
    </message>
    <message>
        <source>would be left as it was: %1</source>
        <extracomment>A file of a preview that would keep its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>würde unverändert bleiben: %1</translation>
    </message>
    <message>
        <source>left as it was: %1</source>
        <extracomment>A file of a list that kept its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>unverändert gelassen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n würde unverändert bleiben: %1</numerusform>
            <numerusform>%n würden unverändert bleiben: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>The run&apos;s summary when its one item could not be read: %1 is its quoted name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>%n konnte nicht gelesen werden</numerusform>
            <numerusform>%n konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Keine Dateien.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <extracomment>The summary of a run the user stopped; %1 is what it did (&quot;2 renamed, 1 not an image&quot;).</extracomment>
        <translation>Angehalten: %1</translation>
    </message>
    <message>
        <source>%1 is read-only to this user: permission denied to rename in it; make it writable, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 ist für diesen Benutzer schreibgeschützt: Umbenennen darin nicht erlaubt; machen Sie ihn beschreibbar und legen Sie ihn erneut ab.</translation>
    </message>
    <message>
        <source>%1 is on a disk mounted read-only: nothing there can be renamed; remount it read-write, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 liegt auf einem schreibgeschützt eingehängten Datenträger: dort kann nichts umbenannt werden; hängen Sie ihn beschreibbar ein und legen Sie ihn erneut ab.</translation>
    </message>
    <message>
        <source>Left out %1: the folder could not be read: %2.</source>
        <extracomment>%1 is the quoted folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>%1 ausgelassen: der Ordner konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Left out %1: it could not be read: %2.</source>
        <extracomment>%1 is the quoted item given to the run, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ausgelassen: es konnte nicht gelesen werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>%n weiterer in den Details.</numerusform>
            <numerusform>%n weitere in den Details.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The last run left files as they were</source>
        <translation>Der letzte Lauf hat Dateien unverändert gelassen</translation>
    </message>
    <message>
        <source>Previewing: nothing is renamed.</source>
        <extracomment>Under the running preview&apos;s status line, while it is built.</extracomment>
        <translation>Vorschau: nichts wird umbenannt.</translation>
    </message>
    <message>
        <source>Undoing: the files get their old names back.</source>
        <extracomment>Under the status line while an undo runs.</extracomment>
        <translation>Rückgängig: die Dateien bekommen ihre alten Namen zurück.</translation>
    </message>
    <message>
        <source>Preparing the list…</source>
        <extracomment>Under the status line while the Details window&apos;s list of a large run is made.</extracomment>
        <translation>Liste wird vorbereitet …</translation>
    </message>
    <message>
        <source>Preview closed: nothing was renamed.</source>
        <extracomment>The line under the status line after the preview was closed with Cancel.</extracomment>
        <translation>Vorschau geschlossen: nichts wurde umbenannt.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Counting files in %1...</source>
        <extracomment>The status line while the files of a folder are counted; %1 is the folder&apos;s name.</extracomment>
        <translation>Dateien in %1 werden gezählt …</translation>
    </message>
    <message>
        <source>Collecting files in %1..</source>
        <extracomment>The status line while the files of a folder are gathered; %1 is the folder&apos;s name.</extracomment>
        <translation>Dateien in %1 werden gesammelt …</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <extracomment>The counter of a folder&apos;s files, after the status line in the terminal: %1 done of %2.</extracomment>
        <translation>(%1 von %2)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The status line during a run; %1 is the name of the file at hand.</extracomment>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Undoing the run of %1 in %2...</source>
        <extracomment>The status line while a run is undone: %1 is when that run started, %2 its folder.</extracomment>
        <translation>Der Durchlauf vom %1 in %2 wird rückgängig gemacht …</translation>
    </message>
    <message>
        <source>Bye.</source>
        <extracomment>The status line as the program quits after a run.</extracomment>
        <translation>Auf Wiedersehen.</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <extracomment>The status line when Help &gt; Visit the Corvane Website found no browser; %1 is the web page&apos;s address.</extracomment>
        <translation>Kein Webbrowser konnte %1 öffnen</translation>
    </message>
    <message>
        <source>A run is under way: undo the last run once it has ended.</source>
        <translation>Ein Durchlauf ist im Gange: Machen Sie den letzten Durchlauf rückgängig, sobald er beendet ist.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Es gibt keinen Durchlauf, der rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <source>Preview stopped: nothing was renamed.</source>
        <translation>Vorschau angehalten: Nichts wurde umbenannt.</translation>
    </message>
    <message>
        <source>Preferences not saved: %1</source>
        <extracomment>The status line when the preferences could not be written; %1 is the system&apos;s reason.</extracomment>
        <translation>Einstellungen nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The journals&apos; folder cannot be read: %1.</source>
        <extracomment>%1 is why the folder of the journals cannot be read.</extracomment>
        <translation>Der Ordner der Protokolle kann nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>StopReason</name>
    <message>
        <source>there was not enough memory to go on</source>
        <extracomment>Why a run stopped; shown on its own in the window&apos;s status line and after &quot;namorex: &quot; in the terminal.</extracomment>
        <translation>es war nicht genug Speicher da, um weiterzumachen</translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>run in the terminal, without the window</source>
        <translation>im Terminal laufen, ohne Fenster</translation>
    </message>
    <message>
        <source>rename nothing; print OLD -&gt; NEW for each file that would change</source>
        <translation>nichts umbenennen; für jede Datei, die sich ändern würde, ALT -&gt; NEU ausgeben</translation>
    </message>
    <message>
        <source>print one JSON line per file (why it got its extension), then a summary</source>
        <translation>eine JSON-Zeile je Datei ausgeben (warum sie ihre Endung bekam), dann eine Zusammenfassung</translation>
    </message>
    <message>
        <source>only the summary line on standard error (the system log still
has the problems)</source>
        <translation>nur die Zusammenfassung auf der Standardfehlerausgabe (das Systemprotokoll
hat die Probleme weiterhin)</translation>
    </message>
    <message>
        <source>log every file (three lines each) and the image type table&apos;s
loading lines too; also for the window</source>
        <translation>jede Datei protokollieren (je drei Zeilen) und auch die Ladezeilen der
Bildtyptabelle; auch für das Fenster</translation>
    </message>
    <message>
        <source>leave a name whose extension is another of its
format&apos;s (photo.jpeg, scan.tiff) as it is</source>
        <translation>einen Namen mit einer anderen Endung desselben Formats
(photo.jpeg, scan.tiff) lassen, wie er ist</translation>
    </message>
    <message>
        <source>rename without writing a journal (such a run cannot be undone)</source>
        <translation>ohne Protokoll umbenennen (ein solcher Durchlauf kann nicht rückgängig gemacht werden)</translation>
    </message>
    <message>
        <source>leave out what PATTERN matches (a glob on names, or with a /
on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
may be given again</source>
        <translation>auslassen, worauf PATTERN passt (ein Glob auf Namen, oder mit einem /
auf den Pfad unter dem abgelegten Ordner: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
kann mehrfach angegeben werden</translation>
    </message>
    <message>
        <source>go at most N levels down into dropped folders (1: their own files)</source>
        <translation>höchstens N Ebenen in abgelegte Ordner hinabsteigen (1: ihre eigenen Dateien)</translation>
    </message>
    <message>
        <source>leave out names beginning with a dot (and what such folders hold)</source>
        <translation>Namen auslassen, die mit einem Punkt beginnen (und was solche Ordner enthalten)</translation>
    </message>
    <message>
        <source>rename the files of the last run (or of JOURNAL, a path or a
name --list gives) back; with --dry-run, print NEW -&gt; OLD and
rename nothing</source>
        <translation>die Dateien des letzten Durchlaufs (oder von JOURNAL, einem Pfad oder
einem Namen aus --list) zurück umbenennen; mit --dry-run NEU -&gt; ALT
ausgeben und nichts umbenennen</translation>
    </message>
    <message>
        <source>with --undo: list the runs, newest first (when, where, how many
renames, whether undone), each with the command that undoes it</source>
        <translation>mit --undo: die Durchläufe auflisten, neueste zuerst (wann, wo, wie viele
Umbenennungen, ob rückgängig gemacht), jeder mit dem Befehl, der ihn rückgängig macht</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text anzeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version anzeigen</translation>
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
        <translation>Aufruf: namorex [-v] [PATH...]      öffnet das Fenster (mit PATH: Durchlauf darauf)
        namorex --no-window PATH...  Durchlauf im Terminal
Gibt jeder Bilddatei unter PATH (und in Ordnern, in jeder Tiefe) die
Dateiendung, die ihr Inhalt verlangt, indem es sie anfügt: photo wird zu
photo.jpg, ein JPEG namens scan.tif wird zu scan.tif.jpg. Nie wird etwas
ersetzt: Ein schon vergebener Name lässt die Datei, wie sie war.

Optionen:</translation>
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
        <translation>Standardmäßig zeigt ein Durchlauf eine Statuszeile (in einem Terminal), die Dateien,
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
dann /etc/mime.types (oder die Dateien in NAMOREX_MIME_TYPES, durch Doppelpunkte getrennt).</translation>
    </message>
</context>
<context>
    <name>TerminalOptions</name>
    <message>
        <source>namorex: cannot start the window (%1): %2</source>
        <extracomment>%1 is the window&apos;s program file, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: Das Fenster kann nicht gestartet werden (%1): %2</translation>
    </message>
    <message>
        <source>namorex: --exclude needs a PATTERN: --exclude &apos;*.tmp&apos;
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --exclude braucht ein PATTERN: --exclude &apos;*.tmp&apos;
»namorex --help« gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more (not &apos;%1&apos;)</source>
        <extracomment>%1 is what was given instead of a number.</extracomment>
        <translation>namorex: --max-depth nimmt eine ganze Zahl von Ebenen, 1 oder mehr (nicht &apos;%1&apos;)</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more</source>
        <translation>namorex: --max-depth nimmt eine ganze Zahl von Ebenen, 1 oder mehr</translation>
    </message>
    <message>
        <source>namorex: unknown option &apos;%1&apos;
Try &apos;namorex --help&apos;.</source>
        <extracomment>%1 is the option given.</extracomment>
        <translation>namorex: Unbekannte Option &apos;%1&apos;
»namorex --help« gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>namorex: --list lists the runs that --undo can take: namorex --undo --list</source>
        <translation>namorex: --list listet die Durchläufe auf, die --undo nehmen kann: namorex --undo --list</translation>
    </message>
    <message>
        <source>namorex: --undo --list takes nothing more: it lists every run.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo --list nimmt nichts weiter: Es listet jeden Durchlauf auf.
»namorex --help« gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>namorex: --undo takes one journal, not paths.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo nimmt ein Protokoll, keine Pfade.
»namorex --help« gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>namorex: --undo goes with --dry-run (a preview) and --quiet only.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo geht nur mit --dry-run (einer Vorschau) und --quiet zusammen.
»namorex --help« gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>namorex: --accept-synonyms goes with --no-window; the window has it in File &gt; Preferences.</source>
        <translation>namorex: --accept-synonyms geht mit --no-window zusammen; das Fenster hat es unter Datei &gt; Einstellungen.</translation>
    </message>
    <message>
        <source>namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden).</source>
        <translation>namorex: --exclude, --max-depth und --skip-hidden gehen mit --no-window zusammen; das Fenster nimmt sie aus den Einstellungen (Exclude, MaxDepth, SkipHidden).</translation>
    </message>
    <message>
        <source>namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.</source>
        <translation>namorex: --dry-run, --json, --quiet und --no-journal gehen mit --no-window zusammen.</translation>
    </message>
    <message>
        <source>namorex: --quiet and --verbose cannot go together.</source>
        <translation>namorex: --quiet und --verbose gehen nicht zusammen.</translation>
    </message>
    <message>
        <source>namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)</source>
        <translation>namorex: --no-window braucht einen PATH, auf dem es läuft: namorex --no-window PATH... (siehe namorex --help)</translation>
    </message>
    <message>
        <source>namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); to run in the terminal: namorex --no-window PATH...
</source>
        <extracomment>The variables&apos; names and the command stay as they are.</extracomment>
        <translation>namorex: Es gibt keine Anzeige, auf der sich das Fenster öffnen ließe (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); für einen Lauf im Terminal: namorex --no-window PATH...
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
    <message>
        <source>namorex: %1 changed while it was read: its files were done as they were found.</source>
        <extracomment>%1 is the quoted folder.</extracomment>
        <translation>namorex: %1 hat sich beim Lesen geändert: Seine Dateien wurden so bearbeitet, wie sie vorgefunden wurden.</translation>
    </message>
    <message>
        <source>namorex: %1; the run stopped there and renamed nothing more.</source>
        <extracomment>%1 is why the run stopped, e.g. &quot;there was not enough memory to go on&quot; (from the StopReason context).</extracomment>
        <translation>namorex: %1; der Durchlauf hielt dort an und hat nichts mehr umbenannt.</translation>
    </message>
    <message>
        <source>namorex: cannot find %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: %1 nicht gefunden: %2</translation>
    </message>
    <message>
        <source>namorex: cannot read %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>namorex: nothing was renamed.</source>
        <translation>namorex: Nichts wurde umbenannt.</translation>
    </message>
    <message>
        <source>namorex: %1. Nothing was renamed: mend the preferences file (or move it away) and run again.</source>
        <extracomment>%1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>namorex: %1. Nichts wurde umbenannt: Berichtigen Sie die Einstellungsdatei (oder verschieben Sie sie) und starten Sie erneut.</translation>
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
<context>
    <name>TerminalUndo</name>
    <message>
        <source>can be undone: %1</source>
        <extracomment>A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>kann rückgängig gemacht werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>%n davon kann rückgängig gemacht werden: %1</numerusform>
            <numerusform>%n davon können rückgängig gemacht werden: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>undone</source>
        <translation>rückgängig gemacht</translation>
    </message>
    <message>
        <source>nothing left to undo</source>
        <translation>nichts mehr rückgängig zu machen</translation>
    </message>
    <message>
        <source>none can be put back now (%1 says why)</source>
        <extracomment>%1 is the command that says why (not translated).</extracomment>
        <translation>keine lässt sich jetzt zurückbenennen (%1 sagt, warum)</translation>
    </message>
    <message>
        <source>a run is still writing it</source>
        <translation>ein Durchlauf schreibt es noch</translation>
    </message>
    <message>
        <source>will not be undone: %1</source>
        <extracomment>%1 is why (&quot;others may write it&quot;).</extracomment>
        <translation>wird nicht rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>the run of %1 in %2</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started, %2 its quoted folder.</extracomment>
        <translation>Durchlauf vom %1 in %2</translation>
    </message>
    <message>
        <source>the run of %1</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started.</extracomment>
        <translation>Durchlauf vom %1</translation>
    </message>
    <message>
        <source>namorex: there is no run to undo.</source>
        <translation>namorex: Es gibt keinen Durchlauf, der rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <source>namorex: cannot find the journal %1: %2
Try &apos;namorex --undo --list&apos; for the runs there are.</source>
        <extracomment>%1 is the quoted journal given, %2 the system&apos;s reason; the command stays as it is.</extracomment>
        <translation>namorex: Das Protokoll %1 wurde nicht gefunden: %2
»namorex --undo --list« zeigt die vorhandenen Durchläufe.</translation>
    </message>
    <message>
        <source>namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: Der %1 ist noch im Gange: Ein Durchlauf schreibt noch sein Protokoll; machen Sie ihn rückgängig, sobald er beendet ist.</translation>
    </message>
    <message>
        <source>namorex: will not undo %1: %2.</source>
        <extracomment>%1 names the run, %2 is why (&quot;others may write it&quot;).</extracomment>
        <translation>namorex: Der %1 wird nicht rückgängig gemacht: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 made no renames: there is nothing to undo.</source>
        <extracomment>%1 names the run.</extracomment>
        <translation>namorex: Der %1 hat nichts umbenannt: Es gibt nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal.</source>
        <translation>namorex: Kein Durchlauf hat ein Protokoll hinterlassen.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal in %1.</source>
        <extracomment>%1 is the quoted journals&apos; folder.</extracomment>
        <translation>namorex: Kein Durchlauf hat ein Protokoll in %1 hinterlassen.</translation>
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
            <numerusform>%n Umbenennung, %1</numerusform>
            <numerusform>%n Umbenennungen, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>namorex: cannot undo %1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it kept its name (&quot;it is no longer there&quot;).</extracomment>
        <translation>namorex: %1 kann nicht rückgängig gemacht werden: %2</translation>
    </message>
    <message>
        <source>namorex: %1 is not marked undone: %2.</source>
        <extracomment>%1 names the run, %2 why (&quot;its journal &quot;…&quot; could not be renamed: File exists&quot;).</extracomment>
        <translation>namorex: Der %1 ist nicht als rückgängig gemacht vermerkt: %2.</translation>
    </message>
    <message>
        <source>another undo is putting it back now</source>
        <translation>ein anderes Rückgängigmachen stellt ihn gerade wieder her</translation>
    </message>
    <message>
        <source>namorex: cannot read the journal folder %1: %2.</source>
        <extracomment>%1 is the quoted journals&apos; folder, %2 why it cannot be read.</extracomment>
        <translation>namorex: Der Protokollordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 is being undone by another undo now; this one undid nothing.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: Der %1 wird gerade von einem anderen Rückgängigmachen rückgängig gemacht; dieses hat nichts rückgängig gemacht.</translation>
    </message>
</context>
<context>
    <name>UndoDetails</name>
    <message>
        <source>its old name is taken</source>
        <extracomment>A file an undo did not rename back; %1 is why.</extracomment>
        <translation>sein alter Name ist vergeben</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>sie ist nicht mehr da</translation>
    </message>
    <message>
        <source>another file has its name now</source>
        <translation>eine andere Datei trägt jetzt ihren Namen</translation>
    </message>
    <message>
        <source>its folder is gone or moved</source>
        <translation>ihr Ordner ist fort oder verschoben</translation>
    </message>
    <message>
        <source>not put back: %1</source>
        <translation>nicht zurückbenannt: %1</translation>
    </message>
    <message>
        <source>put back</source>
        <extracomment>A file an undo gave its old name back.</extracomment>
        <translation>zurückbenannt</translation>
    </message>
    <message>
        <source>not reached: the undo was stopped</source>
        <translation>nicht erreicht: das Rückgängigmachen wurde angehalten</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>unverändert</translation>
    </message>
</context>
<context>
    <name>UndoNotMarked</name>
    <message>
        <source>the renames back in %1 could not be written to the disk: %2</source>
        <extracomment>%1 is a quoted folder, %2 the system&apos;s reason.</extracomment>
        <translation>die Rückbenennungen in %1 konnten nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>another file has taken the journal&apos;s name %1</source>
        <extracomment>%1 is the quoted journal&apos;s path.</extracomment>
        <translation>eine andere Datei hat den Namen des Protokolls %1 eingenommen</translation>
    </message>
    <message>
        <source>its journal %1 could not be renamed: %2</source>
        <extracomment>%1 is the quoted journal&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>sein Protokoll %1 konnte nicht umbenannt werden: %2</translation>
    </message>
</context>
<context>
    <name>UndoProblem</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>sein Ordner ist nicht mehr da</translation>
    </message>
    <message>
        <source>its folder is not the one the run renamed in</source>
        <translation>sein Ordner ist nicht der, in dem der Durchlauf umbenannt hat</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>sie ist nicht mehr da</translation>
    </message>
    <message>
        <source>it is not the file that was renamed</source>
        <translation>sie ist nicht die Datei, die umbenannt wurde</translation>
    </message>
    <message>
        <source>its old name %1 is taken</source>
        <extracomment>%1 is the file&apos;s old name, which another file now has.</extracomment>
        <translation>sein alter Name %1 ist vergeben</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>sein Ordner kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1 (%n Ordner)</numerusform>
            <numerusform>%1 (%n Ordner)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>Den Durchlauf vom %1 rückgängig machen, der %n Datei umbenannt hat, in %2?&lt;br&gt;&lt;br&gt;Jede Datei, die noch so ist, wie der Durchlauf sie hinterlassen hat, bekommt ihren alten Namen zurück; nichts wird ersetzt.</numerusform>
            <numerusform>Den Durchlauf vom %1 rückgängig machen, der %n Dateien umbenannt hat, in %2?&lt;br&gt;&lt;br&gt;Jede Datei, die noch so ist, wie der Durchlauf sie hinterlassen hat, bekommt ihren alten Namen zurück; nichts wird ersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>unbekannten Zeitpunkt</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>Letzten Durchlauf rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Undo Run</source>
        <translation>Durchlauf &amp;rückgängig machen</translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>Ein Rückgängigmachen davon wurde vorher angehalten: %n Umbenennung ist noch rückgängig zu machen.</numerusform>
            <numerusform>Ein Rückgängigmachen davon wurde vorher angehalten: %n Umbenennungen sind noch rückgängig zu machen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message>
        <source>A run is still writing that journal: nothing was undone.</source>
        <translation>Ein Durchlauf schreibt dieses Protokoll noch: Nichts wurde rückgängig gemacht.</translation>
    </message>
    <message>
        <source>That journal was not undone: %1.</source>
        <extracomment>%1 is why the journal is refused (&quot;others may write it&quot;).</extracomment>
        <translation>Dieses Protokoll wurde nicht rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <source>That run made no renames: there is nothing to undo.</source>
        <translation>Dieser Durchlauf hat nichts umbenannt: Es gibt nichts rückgängig zu machen.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>%n Umbenennung rückgängig gemacht.</numerusform>
            <numerusform>%n Umbenennungen rückgängig gemacht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>Würde %n Umbenennung rückgängig machen (%1).</numerusform>
            <numerusform>Würde %n Umbenennungen rückgängig machen (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>%n Umbenennung rückgängig gemacht (%1).</numerusform>
            <numerusform>%n Umbenennungen rückgängig gemacht (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1 %n konnte nicht rückgängig gemacht werden.</numerusform>
            <numerusform>%1 %n konnten nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 Undo again for the rest.</source>
        <extracomment>An undo the user stopped; %1 is what it did (&quot;Undid 5 renames.&quot;).</extracomment>
        <translation>Angehalten: %1 Machen Sie erneut rückgängig, um den Rest zu bearbeiten.</translation>
    </message>
    <message>
        <source>%1 The run is not marked undone: %2.</source>
        <extracomment>%1 is what the undo did (&quot;Undid 5 renames.&quot;), %2 why the run is still not marked undone.</extracomment>
        <translation>%1 Der Durchlauf ist nicht als rückgängig gemacht vermerkt: %2.</translation>
    </message>
    <message>
        <source>Another undo is putting that run back now: this one undid nothing.</source>
        <translation>Ein anderes Rückgängigmachen stellt diesen Durchlauf gerade wieder her: Dieses hat nichts rückgängig gemacht.</translation>
    </message>
</context>
<context>
    <name>WhyKept</name>
    <message>
        <source>the name %1 is taken</source>
        <extracomment>Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.</extracomment>
        <translation>der Name %1 ist vergeben</translation>
    </message>
    <message>
        <source>with %1 the name would be too long</source>
        <extracomment>Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.</extracomment>
        <translation>mit %1 würde der Name zu lang</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>the folder could not be read, so its files were left out: %1</source>
        <extracomment>Why a folder&apos;s files are missing from the run; %1 is the system&apos;s description of the error.</extracomment>
        <translation>der Ordner konnte nicht gelesen werden, daher wurden seine Dateien ausgelassen: %1</translation>
    </message>
    <message>
        <source>the journal could not be written, so it was not renamed: %1</source>
        <extracomment>Why a file kept its name; %1 is the system&apos;s description of the error.</extracomment>
        <translation>das Protokoll konnte nicht geschrieben werden, daher wurde sie nicht umbenannt: %1</translation>
    </message>
    <message>
        <source>it was moved, removed or changed before its turn (%1)</source>
        <extracomment>Why a file kept its name; %1 says what changed or the system&apos;s description of the error.</extracomment>
        <translation>sie wurde verschoben, entfernt oder geändert, bevor sie an der Reihe war (%1)</translation>
    </message>
    <message>
        <source>no extension found for its format (%1)</source>
        <extracomment>Why a file kept its name; %1 is the name of its format, e.g. &quot;Radiance HDR image&quot;.</extracomment>
        <translation>keine Endung für ihr Format gefunden (%1)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Why an item given to the run is in its Details; %1 is the system&apos;s reason.</extracomment>
        <translation>konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>namorex: %1; this launch opens a window of its own for them</source>
        <extracomment>On standard error when the running window could not be given the items; %1 is why.</extracomment>
        <translation>namorex: %1; dieser Start öffnet für sie ein eigenes Fenster</translation>
    </message>
    <message>
        <source>namorex: later launches will open a window of their own: %1</source>
        <extracomment>On standard error when this window cannot take later launches&apos; items; %1 is why.</extracomment>
        <translation>namorex: Spätere Starts öffnen ein eigenes Fenster: %1</translation>
    </message>
    <message>
        <source>namorex: the running window is busy; its paths go to it as soon as it answers</source>
        <translation>namorex: Das laufende Fenster ist beschäftigt; die Pfade gehen an das Fenster, sobald es antwortet</translation>
    </message>
    <message>
        <source>namorex: the interface file is missing</source>
        <translation>namorex: Die Oberflächendatei fehlt</translation>
    </message>
    <message>
        <source>namorex: the main window cannot be made from the interface file</source>
        <translation>namorex: Das Hauptfenster kann nicht aus der Oberflächendatei erstellt werden</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until the preferences file is mended.</source>
        <extracomment>In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>%1. Bis die Einstellungsdatei berichtigt ist, wird nichts umbenannt.</translation>
    </message>
</context>
</TS>
