<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>About Namorex</source>
        <translation>À propos de Namorex</translation>
    </message>
    <message>
        <source>Gives image files the filename extension their content calls for.</source>
        <translation>Donne aux fichiers image l&apos;extension de nom de fichier que requiert leur contenu.</translation>
    </message>
    <message>
        <source>Preferences: %1</source>
        <extracomment>%1 is the preferences file, a link to its folder.</extracomment>
        <translation>Préférences&#xa0;: %1</translation>
    </message>
    <message>
        <source>Journals of the runs: %1</source>
        <extracomment>%1 is the folder of the undo journals, a link to it.</extracomment>
        <translation>Journaux des traitements&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 sur %n fichier</numerusform>
            <numerusform>%1 sur %n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>%1 sur %n fichier au total</numerusform>
            <numerusform>%1 sur %n fichiers au total</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <extracomment>Follows the whole run&apos;s progress: %1 is the progress above, %2 the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 · %2 restant</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the counter of a run of one folder: %1 is the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 restante(s)</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>renamed</source>
        <translation>renommé</translation>
    </message>
    <message>
        <source>already carries it</source>
        <extracomment>The file&apos;s name already ends in the extension its content calls for.</extracomment>
        <translation>a déjà son extension</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>pas une image</translation>
    </message>
    <message>
        <source>no extension found</source>
        <translation>aucune extension trouvée</translation>
    </message>
    <message>
        <source>gone</source>
        <extracomment>Moved, removed or changed by someone else before its turn.</extracomment>
        <translation>disparu</translation>
    </message>
    <message>
        <source>name taken</source>
        <extracomment>Another file already bears the new name.</extracomment>
        <translation>nom déjà pris</translation>
    </message>
    <message>
        <source>name too long</source>
        <extracomment>The new name does not fit the file system.</extracomment>
        <translation>nom trop long</translation>
    </message>
    <message>
        <source>refused</source>
        <extracomment>The extension holds a character a file name cannot take.</extracomment>
        <translation>refusé</translation>
    </message>
    <message>
        <source>journal not written</source>
        <extracomment>The undo journal&apos;s line could not be written, so the file was not renamed.</extracomment>
        <translation>journal non écrit</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>folder not read</source>
        <translation>dossier non lu</translation>
    </message>
    <message>
        <source>not as previewed</source>
        <extracomment>A run carrying out a preview found the file other than the preview showed.</extracomment>
        <translation>différent de l&apos;aperçu</translation>
    </message>
    <message>
        <source>left out</source>
        <extracomment>Named by the user, but left out by the run&apos;s scope (--exclude, --skip-hidden or the same preferences).</extracomment>
        <translation>écarté</translation>
    </message>
    <message>
        <source>left out by --skip-hidden</source>
        <extracomment>Why a file or folder named by the user was not done. --skip-hidden is the option&apos;s name: keep it as it is.</extracomment>
        <translation>écarté par --skip-hidden</translation>
    </message>
    <message>
        <source>left out by --exclude &apos;%1&apos;</source>
        <extracomment>Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option&apos;s name: keep it as it is.</extracomment>
        <translation>écarté par --exclude &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mounted read-only</source>
        <extracomment>Why files kept their names: the disk they are on is mounted read-only.</extracomment>
        <translation>monté en lecture seule</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>error: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, e.g. &quot;Input/output error&quot;.</extracomment>
        <translation>erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>left out by you</source>
        <extracomment>A file the user left out of a preview: its Rename kept its name.</extracomment>
        <translation>laissé de côté par vous</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>no file</source>
        <translation>pas de fichier</translation>
    </message>
    <message>
        <source>the preview did not show it renamed</source>
        <translation>l&apos;aperçu ne le montrait pas renommé</translation>
    </message>
    <message>
        <source>it would now get another name than the preview showed</source>
        <translation>il recevrait maintenant un autre nom que celui de l&apos;aperçu</translation>
    </message>
    <message>
        <source>it changed after the preview</source>
        <translation>il a changé après l&apos;aperçu</translation>
    </message>
    <message>
        <source>it changed after it was read</source>
        <translation>il a changé après avoir été lu</translation>
    </message>
    <message>
        <source>its folder was moved or replaced</source>
        <translation>son dossier a été déplacé ou remplacé</translation>
    </message>
    <message>
        <source>the extension holds a &quot;/&quot;</source>
        <translation>l&apos;extension contient un «&#xa0;/&#xa0;»</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>JPEG image</source>
        <translation>image JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics image</source>
        <translation>image Portable Network Graphics</translation>
    </message>
    <message>
        <source>Graphics Interchange Format image</source>
        <translation>image Graphics Interchange Format</translation>
    </message>
    <message>
        <source>HEIF image (HEVC)</source>
        <translation>image HEIF (HEVC)</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>image TIFF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>image WebP</translation>
    </message>
    <message>
        <source>AV1 image</source>
        <translation>image AV1</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>image HEIF</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>bitmap Windows</translation>
    </message>
    <message>
        <source>JPEG XL image</source>
        <translation>image JPEG XL</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics drawing</source>
        <translation>dessin Scalable Vector Graphics</translation>
    </message>
    <message>
        <source>Photoshop document</source>
        <translation>document Photoshop</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>icône Windows</translation>
    </message>
    <message>
        <source>Animated PNG image</source>
        <translation>image PNG animée</translation>
    </message>
    <message>
        <source>JPEG 2000 image</source>
        <translation>image JPEG 2000</translation>
    </message>
    <message>
        <source>HEIF image sequence (HEVC)</source>
        <translation>séquence d&apos;images HEIF (HEVC)</translation>
    </message>
    <message>
        <source>HEIF image sequence</source>
        <translation>séquence d&apos;images HEIF</translation>
    </message>
    <message>
        <source>Adobe Digital Negative</source>
        <translation>Adobe Digital Negative</translation>
    </message>
    <message>
        <source>Canon RAW 2 image</source>
        <translation>image Canon RAW 2</translation>
    </message>
    <message>
        <source>Canon RAW 3 image</source>
        <translation>image Canon RAW 3</translation>
    </message>
    <message>
        <source>Canon RAW image</source>
        <translation>image Canon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image</source>
        <translation>image Nikon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image (Coolpix)</source>
        <translation>image Nikon RAW (Coolpix)</translation>
    </message>
    <message>
        <source>Sony RAW image</source>
        <translation>image Sony RAW</translation>
    </message>
    <message>
        <source>Sony RAW 2 image</source>
        <translation>image Sony RAW 2</translation>
    </message>
    <message>
        <source>Olympus RAW image</source>
        <translation>image Olympus RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image</source>
        <translation>image Panasonic RAW</translation>
    </message>
    <message>
        <source>Leica RAW image</source>
        <translation>image Leica RAW</translation>
    </message>
    <message>
        <source>Fujifilm RAW image</source>
        <translation>image Fujifilm RAW</translation>
    </message>
    <message>
        <source>Pentax RAW image</source>
        <translation>image Pentax RAW</translation>
    </message>
    <message>
        <source>Samsung RAW image</source>
        <translation>image Samsung RAW</translation>
    </message>
    <message>
        <source>Sigma RAW image</source>
        <translation>image Sigma RAW</translation>
    </message>
    <message>
        <source>Hasselblad RAW image</source>
        <translation>image Hasselblad RAW</translation>
    </message>
    <message>
        <source>Phase One RAW image</source>
        <translation>image Phase One RAW</translation>
    </message>
    <message>
        <source>Minolta RAW image</source>
        <translation>image Minolta RAW</translation>
    </message>
    <message>
        <source>Epson RAW image</source>
        <translation>image Epson RAW</translation>
    </message>
    <message>
        <source>Mamiya RAW image</source>
        <translation>image Mamiya RAW</translation>
    </message>
    <message>
        <source>Leaf RAW image</source>
        <translation>image Leaf RAW</translation>
    </message>
    <message>
        <source>Kodak RAW image</source>
        <translation>image Kodak RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image (before RW2)</source>
        <translation>image Panasonic RAW (avant RW2)</translation>
    </message>
    <message>
        <source>BigTIFF image</source>
        <translation>image BigTIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 codestream</source>
        <translation>flux de code JPEG 2000</translation>
    </message>
    <message>
        <source>JPEG 2000 extended image</source>
        <translation>image JPEG 2000 étendue</translation>
    </message>
    <message>
        <source>JPEG 2000 compound image</source>
        <translation>image composée JPEG 2000</translation>
    </message>
    <message>
        <source>High-throughput JPEG 2000 image</source>
        <translation>image JPEG 2000 à haut débit</translation>
    </message>
    <message>
        <source>JPEG XR image</source>
        <translation>image JPEG XR</translation>
    </message>
    <message>
        <source>JPEG-LS image</source>
        <translation>image JPEG-LS</translation>
    </message>
    <message>
        <source>Photoshop large document</source>
        <translation>grand document Photoshop</translation>
    </message>
    <message>
        <source>Windows cursor</source>
        <translation>curseur Windows</translation>
    </message>
    <message>
        <source>Apple icon image</source>
        <translation>image d&apos;icône Apple</translation>
    </message>
    <message>
        <source>Truevision Targa image</source>
        <translation>image Truevision Targa</translation>
    </message>
    <message>
        <source>PC Paintbrush image</source>
        <translation>image PC Paintbrush</translation>
    </message>
    <message>
        <source>Portable bitmap</source>
        <translation>image Portable Bitmap</translation>
    </message>
    <message>
        <source>Portable graymap</source>
        <translation>image Portable Graymap</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>image Portable Pixmap</translation>
    </message>
    <message>
        <source>Portable arbitrary map</source>
        <translation>image Portable Arbitrary Map</translation>
    </message>
    <message>
        <source>Portable float map</source>
        <translation>image Portable Float Map</translation>
    </message>
    <message>
        <source>Portable half-float map</source>
        <translation>image Portable Half-Float Map</translation>
    </message>
    <message>
        <source>X bitmap</source>
        <translation>image X Bitmap</translation>
    </message>
    <message>
        <source>X pixmap</source>
        <translation>image X Pixmap</translation>
    </message>
    <message>
        <source>Compressed SVG drawing</source>
        <translation>dessin SVG compressé</translation>
    </message>
    <message>
        <source>OpenEXR image</source>
        <translation>image OpenEXR</translation>
    </message>
    <message>
        <source>Radiance HDR image</source>
        <translation>image Radiance HDR</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>surface DirectDraw</translation>
    </message>
    <message>
        <source>Khronos texture</source>
        <translation>texture Khronos</translation>
    </message>
    <message>
        <source>Khronos texture 2</source>
        <translation>texture Khronos 2</translation>
    </message>
    <message>
        <source>Quite OK image</source>
        <translation>image Quite OK</translation>
    </message>
    <message>
        <source>Silicon Graphics image</source>
        <translation>image Silicon Graphics</translation>
    </message>
    <message>
        <source>Sun raster image</source>
        <translation>image matricielle Sun</translation>
    </message>
    <message>
        <source>GIMP image</source>
        <translation>image GIMP</translation>
    </message>
    <message>
        <source>Flexible Image Transport System image</source>
        <translation>image Flexible Image Transport System</translation>
    </message>
    <message>
        <source>DICOM medical image</source>
        <translation>image médicale DICOM</translation>
    </message>
    <message>
        <source>DjVu document image</source>
        <translation>image de document DjVu</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>métafichier Windows</translation>
    </message>
    <message>
        <source>Windows enhanced metafile</source>
        <translation>métafichier amélioré Windows</translation>
    </message>
    <message>
        <source>QuickDraw picture</source>
        <translation>image QuickDraw</translation>
    </message>
    <message>
        <source>MacPaint image</source>
        <translation>image MacPaint</translation>
    </message>
    <message>
        <source>QuickTime image</source>
        <translation>image QuickTime</translation>
    </message>
    <message>
        <source>Free Lossless Image Format image</source>
        <translation>image Free Lossless Image Format</translation>
    </message>
    <message>
        <source>Better Portable Graphics image</source>
        <translation>image Better Portable Graphics</translation>
    </message>
    <message>
        <source>OpenRaster image</source>
        <translation>image OpenRaster</translation>
    </message>
    <message>
        <source>Krita document</source>
        <translation>document Krita</translation>
    </message>
    <message>
        <source>Multiple-image Network Graphics animation</source>
        <translation>animation Multiple-image Network Graphics</translation>
    </message>
    <message>
        <source>JPEG Network Graphics image</source>
        <translation>image JPEG Network Graphics</translation>
    </message>
    <message>
        <source>farbfeld image</source>
        <translation>image farbfeld</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>image Wireless Bitmap</translation>
    </message>
    <message>
        <source>Windows animated cursor</source>
        <translation>curseur animé Windows</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>tableau de bitmaps OS/2</translation>
    </message>
    <message>
        <source>OS/2 icon</source>
        <translation>icône OS/2</translation>
    </message>
    <message>
        <source>OS/2 pointer</source>
        <translation>pointeur OS/2</translation>
    </message>
    <message>
        <source>HEIF image (AVC)</source>
        <translation>image HEIF (AVC)</translation>
    </message>
    <message>
        <source>HEIF image (JPEG 2000)</source>
        <translation>image HEIF (JPEG 2000)</translation>
    </message>
    <message>
        <source>Encapsulated PostScript drawing</source>
        <translation>dessin Encapsulated PostScript</translation>
    </message>
    <message>
        <source>Stereo JPEG image</source>
        <translation>image JPEG stéréo</translation>
    </message>
    <message>
        <source>Kyocera RAW image</source>
        <translation>image Kyocera RAW</translation>
    </message>
    <message>
        <source>FlashPix image</source>
        <translation>image FlashPix</translation>
    </message>
    <message>
        <source>Digital Picture Exchange image</source>
        <translation>image Digital Picture Exchange</translation>
    </message>
    <message>
        <source>IFF interleaved bitmap</source>
        <translation>bitmap entrelacé IFF</translation>
    </message>
    <message>
        <source>Paint Shop Pro image</source>
        <translation>image Paint Shop Pro</translation>
    </message>
    <message>
        <source>ImageMagick image</source>
        <translation>image ImageMagick</translation>
    </message>
    <message>
        <source>X window dump</source>
        <translation>capture de fenêtre X</translation>
    </message>
    <message>
        <source>Kodak Photo CD image</source>
        <translation>image Kodak Photo CD</translation>
    </message>
    <message>
        <source>Multi-page PCX image</source>
        <translation>image PCX multipage</translation>
    </message>
    <message>
        <source>PlayStation texture image</source>
        <translation>image de texture PlayStation</translation>
    </message>
    <message>
        <source>Progressive Graphics File image</source>
        <translation>image Progressive Graphics File</translation>
    </message>
    <message>
        <source>WordPerfect graphic</source>
        <translation>graphique WordPerfect</translation>
    </message>
    <message>
        <source>XV thumbnail</source>
        <translation>vignette XV</translation>
    </message>
    <message>
        <source>GIMP pattern</source>
        <translation>motif GIMP</translation>
    </message>
    <message>
        <source>GIMP brush</source>
        <translation>brosse GIMP</translation>
    </message>
    <message>
        <source>GIMP brush pipe</source>
        <translation>brosse animée GIMP</translation>
    </message>
    <message>
        <source>ASTC compressed texture</source>
        <translation>texture compressée ASTC</translation>
    </message>
    <message>
        <source>Extensible Image Serialization Format image</source>
        <translation>image Extensible Image Serialization Format</translation>
    </message>
    <message>
        <source>Zeiss microscopy image</source>
        <translation>image de microscopie Zeiss</translation>
    </message>
    <message>
        <source>MRC electron microscopy image</source>
        <translation>image de microscopie électronique MRC</translation>
    </message>
    <message>
        <source>Analyze 7.5 medical image header</source>
        <translation>en-tête d&apos;image médicale Analyze 7.5</translation>
    </message>
    <message>
        <source>FLIR public image</source>
        <translation>image publique FLIR</translation>
    </message>
    <message>
        <source>Lytro light field picture</source>
        <translation>image à champ lumineux Lytro</translation>
    </message>
    <message>
        <source>Blizzard texture</source>
        <translation>texture Blizzard</translation>
    </message>
    <message>
        <source>Quake 2 texture</source>
        <translation>texture Quake 2</translation>
    </message>
    <message>
        <source>FLI animation</source>
        <translation>animation FLI</translation>
    </message>
    <message>
        <source>FLC animation</source>
        <translation>animation FLC</translation>
    </message>
    <message>
        <source>Pixar raster image</source>
        <translation>image matricielle Pixar</translation>
    </message>
    <message>
        <source>SPIDER electron microscopy image</source>
        <translation>image de microscopie électronique SPIDER</translation>
    </message>
    <message>
        <source>IFUNC Image Memory image</source>
        <translation>image IFUNC Image Memory</translation>
    </message>
    <message>
        <source>IM Tools image</source>
        <translation>image IM Tools</translation>
    </message>
    <message>
        <source>GD image</source>
        <translation>image GD</translation>
    </message>
    <message>
        <source>Microsoft Paint image</source>
        <translation>image Microsoft Paint</translation>
    </message>
    <message>
        <source>Microsoft Image Composer image</source>
        <translation>image Microsoft Image Composer</translation>
    </message>
    <message>
        <source>FTEX texture, compressed</source>
        <translation>texture FTEX, compressée</translation>
    </message>
    <message>
        <source>FTEX texture, uncompressed</source>
        <translation>texture FTEX, non compressée</translation>
    </message>
    <message>
        <source>ETC1 or ETC2 texture</source>
        <translation>texture ETC1 ou ETC2</translation>
    </message>
    <message>
        <source>Device-independent bitmap</source>
        <translation>bitmap indépendant du périphérique</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Namorex Help</source>
        <translation>Aide de Namorex</translation>
    </message>
</context>
<context>
    <name>JournalRefusal</name>
    <message>
        <source>line %1 is not one that a run writes</source>
        <extracomment>%1 is the number of a journal&apos;s line that no run would have written.</extracomment>
        <translation>la ligne %1 n&apos;est pas de celles qu&apos;écrit un traitement</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1); only its owner can undo it</source>
        <extracomment>%1 is the number of the user who owns the journal.</extracomment>
        <translation>il appartient à un autre utilisateur (uid %1)&#x202f;; seul son propriétaire peut l&apos;annuler</translation>
    </message>
    <message>
        <source>others may write it</source>
        <translation>d&apos;autres utilisateurs peuvent y écrire</translation>
    </message>
    <message>
        <source>it is a symbolic link; only a journal itself is undone, never through a link</source>
        <translation>c&apos;est un lien symbolique ; seul un journal lui-même est annulé, jamais à travers un lien</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Drop files, folders or disks here to give their images the extensions their content calls for</source>
        <translation>Déposez ici des fichiers, des dossiers ou des disques pour donner à leurs images les extensions que requiert leur contenu</translation>
    </message>
    <message>
        <source>Drop files, folders or disks here</source>
        <translation>Déposez ici des fichiers, des dossiers ou des disques</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>A run is under way</source>
        <translation>Un traitement est en cours</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>How far the run is through its files</source>
        <translation>Où en est le traitement parmi ses fichiers</translation>
    </message>
    <message>
        <source>Stops the run before the next file (Esc)</source>
        <translation>Arrête le traitement avant le fichier suivant (Esc)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>Stop before the next file (Esc)</source>
        <translation>Arrêter avant le fichier suivant (Esc)</translation>
    </message>
    <message>
        <source>What the last run did</source>
        <translation>Ce qu&apos;a fait le dernier traitement</translation>
    </message>
    <message>
        <source>Lists what the run renamed and what kept its name, and why</source>
        <translation>Liste ce que le traitement a renommé et ce qui a gardé son nom, et pourquoi</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>&amp;Détails…</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>Quels fichiers ont gardé leur nom, et pourquoi</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Zone de dépôt</translation>
    </message>
    <message>
        <source>Files and folders dropped here get their extensions at once</source>
        <translation>Les fichiers et dossiers déposés ici reçoivent aussitôt leurs extensions</translation>
    </message>
    <message>
        <source>What Namorex is doing, or what a drop does</source>
        <translation>Ce que fait Namorex, ou ce que fait un dépôt</translation>
    </message>
    <message>
        <source>Drop files or folders here or on the Namorex launcher: every image in them, at every depth, gets its format&apos;s extension appended at once. File &gt; Preview… shows the new names first.</source>
        <translation>Déposez des fichiers ou des dossiers ici ou sur le lanceur de Namorex : chaque image qu&apos;ils contiennent, à toute profondeur, reçoit aussitôt l&apos;extension de son format à la fin de son nom. Fichier &gt; Aperçu… montre d&apos;abord les nouveaux noms.</translation>
    </message>
    <message>
        <source>Choose files or a folder whose images get their extensions, as a drop does</source>
        <translation>Choisir des fichiers ou un dossier dont les images reçoivent leurs extensions, comme par un dépôt</translation>
    </message>
    <message>
        <source>How many files of the folder at hand are done</source>
        <translation>Combien de fichiers du dossier en cours sont traités</translation>
    </message>
    <message>
        <source>How many files of the whole run are done, and the time left</source>
        <translation>Combien de fichiers de tout le traitement sont traités, et le temps restant</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>&amp;Aperçu…</translation>
    </message>
    <message>
        <source>Choose files, and see what they would be named before anything is renamed</source>
        <translation>Choisir des fichiers et voir comment ils seraient nommés avant que rien ne soit renommé</translation>
    </message>
    <message>
        <source>Preview Fol&amp;der…</source>
        <translation>Aperçu d&apos;un do&amp;ssier…</translation>
    </message>
    <message>
        <source>Choose a folder or disk, and see what its files would be named before anything is renamed</source>
        <translation>Choisir un dossier ou un disque et voir comment ses fichiers seraient nommés avant que rien ne soit renommé</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>Ann&amp;uler le dernier traitement</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Namorex &amp;Help</source>
        <translation>&amp;Aide de Namorex</translation>
    </message>
    <message>
        <source>&amp;About Namorex</source>
        <translation>À &amp;propos de Namorex</translation>
    </message>
    <message>
        <source>Add Extensions to &amp;Files…</source>
        <translation>Ajouter les extensions aux &amp;fichiers…</translation>
    </message>
    <message>
        <source>Choose files: each image among them gets its extension at once</source>
        <translation>Choisir des fichiers : chaque image parmi eux reçoit aussitôt son extension</translation>
    </message>
    <message>
        <source>Add Extensions in F&amp;older…</source>
        <translation>Ajouter les extensions dans un d&amp;ossier…</translation>
    </message>
    <message>
        <source>Choose a folder or disk: each image in it, at every depth, gets its extension at once</source>
        <translation>Choisir un dossier ou un disque : chaque image qu&apos;il contient, à toute profondeur, reçoit aussitôt son extension</translation>
    </message>
    <message>
        <source>Visit the Corvane &amp;Website</source>
        <translation>Visiter le site &amp;web de Corvane</translation>
    </message>
</context>
<context>
    <name>OpenChooser</name>
    <message>
        <source>Preview Folder</source>
        <translation>Aperçu d&apos;un dossier</translation>
    </message>
    <message>
        <source>Preview Files</source>
        <translation>Aperçu de fichiers</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Add Extensions in Folder</source>
        <translation>Ajouter les extensions dans un dossier</translation>
    </message>
    <message>
        <source>Add Extensions to Files</source>
        <translation>Ajouter les extensions aux fichiers</translation>
    </message>
    <message>
        <source>Add Extensions</source>
        <translation>Ajouter les extensions</translation>
    </message>
</context>
<context>
    <name>PreferencesProblem</name>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the preferences file&apos;s path, which is a folder or something else.</extracomment>
        <translation>%1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>cannot keep the unreadable preferences file aside: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible de mettre de côté le fichier de préférences illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the preferences in (HOME is not set)</source>
        <translation>aucun dossier personnel où conserver les préférences (HOME n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds no JSON object of preferences</source>
        <extracomment>%1 is the preferences file&apos;s path; the file is empty, or is not JSON, or holds something else than an object.</extracomment>
        <translation>%1 ne contient aucun objet JSON de préférences</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: Exclude takes an array of patterns, each a text that is not empty, as in [&quot;*.tmp&quot;] (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. Exclude is a key of the file: keep it as it is.</extracomment>
        <translation>%1&#xa0;: Exclude attend un tableau de motifs, chacun un texte non vide, comme [&quot;*.tmp&quot;] (et non %2)</translation>
    </message>
    <message>
        <source>%1: MaxDepth takes a whole number of levels, 1 or more (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.</extracomment>
        <translation>%1&#xa0;: MaxDepth attend un nombre entier de niveaux, 1 ou plus (et non %2)</translation>
    </message>
    <message>
        <source>%1: SkipHidden takes true or false (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.</extracomment>
        <translation>%1&#xa0;: SkipHidden attend true ou false (et non %2)</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Namorex Preferences</source>
        <translation>Préférences de Namorex</translation>
    </message>
    <message>
        <source>Namorex quits by itself one second after each run</source>
        <translation>Namorex se ferme de lui-même une seconde après chaque traitement</translation>
    </message>
    <message>
        <source>&amp;Quit one second after a run</source>
        <translation>Quitter une &amp;seconde après un traitement</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff keep their names instead of gaining .jpg and .tif</source>
        <translation>photo.jpeg et scan.tiff gardent leur nom au lieu de recevoir .jpg et .tif</translation>
    </message>
    <message>
        <source>&amp;Accept other extensions of the same format</source>
        <translation>&amp;Accepter les autres extensions du même format</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff then keep their names instead of gaining .jpg and .tif.</source>
        <translation>photo.jpeg et scan.tiff gardent alors leur nom au lieu de recevoir .jpg et .tif.</translation>
    </message>
    <message>
        <source>Each drop and each Open first shows what would be renamed, and renames only when asked to</source>
        <translation>Chaque dépôt et chaque ouverture montrent d&apos;abord ce qui serait renommé, et ne renomment que sur demande</translation>
    </message>
    <message>
        <source>Show a pre&amp;view before renaming</source>
        <translation>Afficher un a&amp;perçu avant de renommer</translation>
    </message>
    <message>
        <source>&amp;Never add these extensions:</source>
        <translation>&amp;Ne jamais ajouter ces extensions&#xa0;:</translation>
    </message>
    <message>
        <source>Extensions never to add, each with its dot, separated by spaces, for example .tif .tiff</source>
        <translation>Extensions à ne jamais ajouter, chacune avec son point, séparées par des espaces, par exemple .tif .tiff</translation>
    </message>
    <message>
        <source>Each with its dot, separated by spaces, for example: .tif .tiff. Letter case counts.</source>
        <translation>Chacune avec son point, séparées par des espaces, par exemple&#xa0;: .tif .tiff. Les majuscules et les minuscules sont distinguées.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>“%1” holds a comma: separate the extensions with spaces only.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the extension typed, with its sign.</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient une virgule&#xa0;: séparez les extensions uniquement par des espaces.</translation>
    </message>
    <message>
        <source>“%1” holds a semicolon: separate the extensions with spaces only.</source>
        <translation>«&#xa0;%1&#xa0;» contient un point-virgule&#xa0;: séparez les extensions uniquement par des espaces.</translation>
    </message>
    <message>
        <source>“%1” holds a tab or a line break: separate the extensions with spaces only.</source>
        <translation>«&#xa0;%1&#xa0;» contient une tabulation ou un saut de ligne&#xa0;: séparez les extensions uniquement par des espaces.</translation>
    </message>
    <message>
        <source>A dot alone is no extension: write its letters too, as in .tif.</source>
        <translation>Un point seul n&apos;est pas une extension&#xa0;: écrivez aussi ses lettres, comme dans .tif.</translation>
    </message>
    <message>
        <source>“%1” cannot be stored: an extension here may hold only the letters, digits and signs of Western European languages.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the character that cannot be stored.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être enregistré&#xa0;: une extension ne peut contenir ici que les lettres, les chiffres et les signes des langues d&apos;Europe occidentale.</translation>
    </message>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>Le texte fait %n caractère&#x202f;; 255 au plus peuvent être enregistrés.</numerusform>
            <numerusform>Le texte fait %n caractères&#x202f;; 255 au plus peuvent être enregistrés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keeps the preferences as they are set here</source>
        <translation>Conserve les préférences telles qu&apos;elles sont réglées ici</translation>
    </message>
    <message>
        <source>Closes the preferences, keeping them as they were</source>
        <translation>Ferme les préférences en les laissant telles qu&apos;elles étaient</translation>
    </message>
    <message>
        <source>&amp;Leave out files and folders named:</source>
        <translation>&amp;Laisser de côté les fichiers et dossiers nommés :</translation>
    </message>
    <message>
        <source>Patterns of the names a run leaves out, separated by spaces, for example *.raw .git</source>
        <translation>Motifs des noms qu&apos;un traitement laisse de côté, séparés par des espaces, par exemple *.raw .git</translation>
    </message>
    <message>
        <source>Patterns separated by spaces, for example: *.raw .git. A folder left out is not looked into.</source>
        <translation>Motifs séparés par des espaces, par exemple : *.raw .git. Un dossier laissé de côté n&apos;est pas parcouru.</translation>
    </message>
    <message>
        <source>Look into folders to a &amp;depth of:</source>
        <translation>Parcourir les dossiers jusqu&apos;à une &amp;profondeur de :</translation>
    </message>
    <message>
        <source>How many levels of folders a run looks into; every depth when set to its lowest</source>
        <translation>Combien de niveaux de dossiers un traitement parcourt ; toute profondeur à la valeur la plus basse</translation>
    </message>
    <message>
        <source>every depth</source>
        <translation>toute profondeur</translation>
    </message>
    <message>
        <source>Files and folders whose names begin with a dot are left out</source>
        <translation>Les fichiers et dossiers dont le nom commence par un point sont laissés de côté</translation>
    </message>
    <message>
        <source>Leave out &amp;hidden files and folders</source>
        <translation>Laisser de côté les fichiers et dossiers &amp;cachés</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Makes the renames shown here, each file checked again first</source>
        <translation>Effectue les renommages affichés ici, en vérifiant d&apos;abord de nouveau chaque fichier</translation>
    </message>
    <message>
        <source>Closes the preview, renaming nothing</source>
        <translation>Ferme l&apos;aperçu sans rien renommer</translation>
    </message>
    <message>
        <source>Would be renamed</source>
        <extracomment>The preview&apos;s choice of the files it would rename.</extracomment>
        <translation>Seraient renommés</translation>
    </message>
    <message>
        <source>Would keep their names</source>
        <extracomment>The preview&apos;s choice of the files that would keep their names.</extracomment>
        <translation>Garderaient leur nom</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <extracomment>The preview&apos;s choice of the files whose new name is taken, too long or refused.</extracomment>
        <translation>Conflits</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until you choose Rename.</source>
        <extracomment>The Preview window&apos;s heading: %1 is what the run would do (&quot;3 would be renamed, 1 not an image&quot;); &quot;Rename&quot; is the window&apos;s button.</extracomment>
        <translation>%1. Rien n’est renommé tant que vous n’avez pas choisi Renommer.</translation>
    </message>
    <message>
        <source>&amp;Leave Out Folder</source>
        <extracomment>The preview&apos;s button that leaves the selected files&apos; folders out of the Rename.</extracomment>
        <translation>&amp;Laisser le dossier de côté</translation>
    </message>
    <message>
        <source>Leaves every file of the selected files&apos; folders out of the Rename: they keep their names</source>
        <translation>Laisse de côté tous les fichiers des dossiers des fichiers sélectionnés : ils gardent leur nom</translation>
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
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>RunDetails</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Files of the run</source>
        <translation>Fichiers du traitement</translation>
    </message>
    <message>
        <source>What the Run Did</source>
        <translation>Ce qu&apos;a fait le traitement</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renommés</translation>
    </message>
    <message>
        <source>Kept their names</source>
        <translation>Non renommés</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Which of the run&apos;s files the list shows</source>
        <translation>Quels fichiers du traitement la liste affiche</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher&#xa0;:</translation>
    </message>
    <message>
        <source>Filter by name or folder</source>
        <translation>Filtrer par nom ou par dossier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Lists only the files whose name or folder holds this text</source>
        <translation>Ne liste que les fichiers dont le nom ou le dossier contient ce texte</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Shows the selected file&apos;s folder in the file manager</source>
        <translation>Affiche le dossier du fichier sélectionné dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Undo This Run…</source>
        <translation>Ann&amp;uler ce traitement…</translation>
    </message>
    <message>
        <source>Asks, then gives every renamed file its old name back</source>
        <translation>Demande confirmation, puis redonne à chaque fichier renommé son ancien nom</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The Details column that says what became of each file (&quot;renamed&quot;, &quot;not an image&quot;).</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>New name</source>
        <extracomment>The Details column with the name a file got, or would have got.</extracomment>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The Details column with the image format found in each file.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Each file with what became of it, its new name, its format and its folder</source>
        <translation>Chaque fichier avec son résultat, son nouveau nom, son format et son dossier</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>%1 sur %n affiché.</numerusform>
            <numerusform>%1 sur %n affichés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left as they were</source>
        <extracomment>The Details&apos; choice of the files that needed a new name and did not get it.</extracomment>
        <translation>Laissés tels quels</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1 (%n non listé)</numerusform>
            <numerusform>%1 (%n non listés)</numerusform>
        </translation>
    </message>
    <message>
        <source>Puts the selected rows, or every row shown, on the clipboard as text with a header line</source>
        <extracomment>What Details&apos; Copy does.</extracomment>
        <translation>Copie les lignes sélectionnées, ou toutes les lignes affichées, dans le presse-papiers en texte avec une ligne d’en-tête</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu afficher %1.</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>%n serait renommé</numerusform>
            <numerusform>%n seraient renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n renommé</numerusform>
            <numerusform>%n renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>%n déjà correct</numerusform>
            <numerusform>%n déjà corrects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>%n n&apos;est pas une image</numerusform>
            <numerusform>%n ne sont pas des images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>%n sans extension trouvée</numerusform>
            <numerusform>%n sans extension trouvée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Files moved, removed or changed by someone else before the run reached them.</extracomment>
        <translation>
            <numerusform>%n disparu</numerusform>
            <numerusform>%n disparus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <extracomment>Files or folders named by the user that the run&apos;s scope (--exclude, --skip-hidden) leaves out.</extracomment>
        <translation>
            <numerusform>%n écarté</numerusform>
            <numerusform>%n écartés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n laissé tel quel&#xa0;: %1</numerusform>
            <numerusform>%n laissés tels quels&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>%n dossier n&apos;a pas pu être lu</numerusform>
            <numerusform>%n dossiers n&apos;ont pas pu être lus</numerusform>
        </translation>
    </message>
    <message>
        <source>no files</source>
        <extracomment>The run&apos;s summary when it met no file at all.</extracomment>
        <translation>aucun fichier</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What goes between the parts of the run&apos;s summary (&quot;3 renamed, 2 gone&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>would be renamed</source>
        <extracomment>A file of a preview (a list of files): it would get a new name.</extracomment>
        <translation>serait renommé</translation>
    </message>
    <message>
        <source>already right</source>
        <extracomment>A file of a list whose name already had the right extension.</extracomment>
        <translation>déjà correct</translation>
    </message>
    <message>
        <source>would be left as it was: %1</source>
        <extracomment>A file of a preview that would keep its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>serait laissé tel quel : %1</translation>
    </message>
    <message>
        <source>left as it was: %1</source>
        <extracomment>A file of a list that kept its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>laissé tel quel : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n serait laissé tel quel : %1</numerusform>
            <numerusform>%n seraient laissés tels quels : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>The run&apos;s summary when its one item could not be read: %1 is its quoted name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>%n n&apos;a pas pu être lu</numerusform>
            <numerusform>%n n&apos;ont pas pu être lus</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Aucun fichier.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <extracomment>The summary of a run the user stopped; %1 is what it did (&quot;2 renamed, 1 not an image&quot;).</extracomment>
        <translation>Arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is read-only to this user: permission denied to rename in it; make it writable, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 est en lecture seule pour cet utilisateur : renommer y est interdit ; rendez-le accessible en écriture, puis déposez-le à nouveau.</translation>
    </message>
    <message>
        <source>%1 is on a disk mounted read-only: nothing there can be renamed; remount it read-write, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 est sur un disque monté en lecture seule : rien ne peut y être renommé ; remontez-le en lecture-écriture, puis déposez-le à nouveau.</translation>
    </message>
    <message>
        <source>Left out %1: the folder could not be read: %2.</source>
        <extracomment>%1 is the quoted folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>%1 laissé de côté : le dossier n’a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>Left out %1: it could not be read: %2.</source>
        <extracomment>%1 is the quoted item given to the run, %2 the system&apos;s reason.</extracomment>
        <translation>%1 laissé de côté : il n’a pas pu être lu : %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>%n de plus dans Détails.</numerusform>
            <numerusform>%n de plus dans Détails.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The last run left files as they were</source>
        <translation>La dernière exécution a laissé des fichiers tels quels</translation>
    </message>
    <message>
        <source>Previewing: nothing is renamed.</source>
        <extracomment>Under the running preview&apos;s status line, while it is built.</extracomment>
        <translation>Aperçu : rien n’est renommé.</translation>
    </message>
    <message>
        <source>Undoing: the files get their old names back.</source>
        <extracomment>Under the status line while an undo runs.</extracomment>
        <translation>Annulation : les fichiers retrouvent leur ancien nom.</translation>
    </message>
    <message>
        <source>Preparing the list…</source>
        <extracomment>Under the status line while the Details window&apos;s list of a large run is made.</extracomment>
        <translation>Préparation de la liste…</translation>
    </message>
    <message>
        <source>Preview closed: nothing was renamed.</source>
        <extracomment>The line under the status line after the preview was closed with Cancel.</extracomment>
        <translation>Aperçu fermé : rien n’a été renommé.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Counting files in %1...</source>
        <extracomment>The status line while the files of a folder are counted; %1 is the folder&apos;s name.</extracomment>
        <translation>Décompte des fichiers dans %1…</translation>
    </message>
    <message>
        <source>Collecting files in %1..</source>
        <extracomment>The status line while the files of a folder are gathered; %1 is the folder&apos;s name.</extracomment>
        <translation>Collecte des fichiers dans %1…</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <extracomment>The counter of a folder&apos;s files, after the status line in the terminal: %1 done of %2.</extracomment>
        <translation>(%1 sur %2)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The status line during a run; %1 is the name of the file at hand.</extracomment>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undoing the run of %1 in %2...</source>
        <extracomment>The status line while a run is undone: %1 is when that run started, %2 its folder.</extracomment>
        <translation>Annulation du traitement du %1 dans %2…</translation>
    </message>
    <message>
        <source>Bye.</source>
        <extracomment>The status line as the program quits after a run.</extracomment>
        <translation>Au revoir.</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <extracomment>The status line when Help &gt; Visit the Corvane Website found no browser; %1 is the web page&apos;s address.</extracomment>
        <translation>Aucun navigateur web n&apos;a pu ouvrir %1</translation>
    </message>
    <message>
        <source>A run is under way: undo the last run once it has ended.</source>
        <translation>Un traitement est en cours&#xa0;: annulez le dernier traitement une fois celui-ci terminé.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Il n&apos;y a aucun traitement à annuler.</translation>
    </message>
    <message>
        <source>Preview stopped: nothing was renamed.</source>
        <translation>Aperçu arrêté&#xa0;: rien n&apos;a été renommé.</translation>
    </message>
    <message>
        <source>Preferences not saved: %1</source>
        <extracomment>The status line when the preferences could not be written; %1 is the system&apos;s reason.</extracomment>
        <translation>Préférences non enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The journals&apos; folder cannot be read: %1.</source>
        <extracomment>%1 is why the folder of the journals cannot be read.</extracomment>
        <translation>Le dossier des journaux ne peut pas être lu : %1.</translation>
    </message>
</context>
<context>
    <name>StopReason</name>
    <message>
        <source>there was not enough memory to go on</source>
        <extracomment>Why a run stopped; shown on its own in the window&apos;s status line and after &quot;namorex: &quot; in the terminal.</extracomment>
        <translation>il n&apos;y avait pas assez de mémoire pour continuer</translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>run in the terminal, without the window</source>
        <translation>s&apos;exécuter dans le terminal, sans la fenêtre</translation>
    </message>
    <message>
        <source>rename nothing; print OLD -&gt; NEW for each file that would change</source>
        <translation>ne rien renommer&#x202f;; afficher ANCIEN -&gt; NOUVEAU pour chaque fichier
qui changerait</translation>
    </message>
    <message>
        <source>print one JSON line per file (why it got its extension), then a summary</source>
        <translation>afficher une ligne JSON par fichier (pourquoi il a reçu son
extension), puis un résumé</translation>
    </message>
    <message>
        <source>only the summary line on standard error (the system log still
has the problems)</source>
        <translation>seulement la ligne de résumé sur la sortie d&apos;erreur standard (le
journal système garde les problèmes)</translation>
    </message>
    <message>
        <source>log every file (three lines each) and the image type table&apos;s
loading lines too; also for the window</source>
        <translation>journaliser chaque fichier (trois lignes chacun) ainsi que les lignes de
chargement de la table des types d&apos;image&#x202f;; vaut aussi pour la fenêtre</translation>
    </message>
    <message>
        <source>leave a name whose extension is another of its
format&apos;s (photo.jpeg, scan.tiff) as it is</source>
        <translation>laisser tel quel un nom dont l&apos;extension est une autre de
son format (photo.jpeg, scan.tiff)</translation>
    </message>
    <message>
        <source>rename without writing a journal (such a run cannot be undone)</source>
        <translation>renommer sans écrire de journal (un tel traitement ne peut pas
être annulé)</translation>
    </message>
    <message>
        <source>leave out what PATTERN matches (a glob on names, or with a /
on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
may be given again</source>
        <translation>laisser de côté ce à quoi PATTERN correspond (un glob sur les
noms ou, avec une /, sur le chemin sous le dossier déposé&#xa0;:
&apos;*.tmp&apos;, &apos;2019/raw&apos;)&#x202f;; peut être répétée</translation>
    </message>
    <message>
        <source>go at most N levels down into dropped folders (1: their own files)</source>
        <translation>descendre d&apos;au plus N niveaux dans les dossiers déposés
(1&#xa0;: leurs propres fichiers)</translation>
    </message>
    <message>
        <source>leave out names beginning with a dot (and what such folders hold)</source>
        <translation>laisser de côté les noms commençant par un point (et le contenu
de tels dossiers)</translation>
    </message>
    <message>
        <source>rename the files of the last run (or of JOURNAL, a path or a
name --list gives) back; with --dry-run, print NEW -&gt; OLD and
rename nothing</source>
        <translation>redonner leur ancien nom aux fichiers du dernier traitement (ou de
JOURNAL, un chemin ou un nom donné par --list)&#x202f;; avec --dry-run,
afficher NOUVEAU -&gt; ANCIEN sans rien renommer</translation>
    </message>
    <message>
        <source>with --undo: list the runs, newest first (when, where, how many
renames, whether undone), each with the command that undoes it</source>
        <translation>avec --undo&#xa0;: lister les traitements, du plus récent au plus ancien
(quand, où, combien de renommages, annulé ou non), chacun avec la
commande qui l&apos;annule</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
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
        <translation>Utilisation&#xa0;: namorex [-v] [PATH...]       ouvrir la fenêtre (avec PATH&#xa0;: les traiter)
              namorex --no-window PATH...  traiter dans le terminal
Donne à chaque fichier image parmi PATH (et dans les dossiers, à toute
profondeur) l&apos;extension de nom de fichier que requiert son contenu, en
l&apos;ajoutant&#xa0;: photo devient photo.jpg, un JPEG nommé scan.tif devient
scan.tif.jpg. Rien n&apos;est jamais remplacé&#xa0;: un nom déjà pris laisse le
fichier tel qu&apos;il était.

Options&#xa0;:</translation>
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
        <translation>Par défaut, un traitement affiche une ligne d&apos;état (dans un terminal), les fichiers
qui ont gardé leur nom et un résumé, sur la sortie d&apos;erreur standard et dans le
journal système.
Code de retour&#xa0;: 0 tout est fait, 1 un fichier a gardé son nom (nom déjà pris, trop
long, illisible, le journal n&apos;a pas pu être écrit…), 2 arguments incorrects ou pas
d&apos;affichage, 128+N arrêté par le signal N (130 Ctrl-C, 143 SIGTERM, 129 SIGHUP,
141 le lecteur du rapport est parti).
Journaux des traitements&#xa0;: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
Préférences (dont celles de la portée&#xa0;: Exclude, MaxDepth, SkipHidden)&#xa0;:
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
Extensions pour les types MIME que le programme ne connaît pas&#xa0;: ~/.mime.types,
puis /etc/mime.types (ou les fichiers de NAMOREX_MIME_TYPES, séparés par des
deux-points).</translation>
    </message>
</context>
<context>
    <name>TerminalOptions</name>
    <message>
        <source>namorex: cannot start the window (%1): %2</source>
        <extracomment>%1 is the window&apos;s program file, %2 the system&apos;s reason.</extracomment>
        <translation>namorex&#xa0;: impossible de lancer la fenêtre (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>namorex: --exclude needs a PATTERN: --exclude &apos;*.tmp&apos;
Try &apos;namorex --help&apos;.</source>
        <translation>namorex&#xa0;: --exclude demande un PATTERN&#xa0;: --exclude &apos;*.tmp&apos;
Essayez «&#xa0;namorex --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more (not &apos;%1&apos;)</source>
        <extracomment>%1 is what was given instead of a number.</extracomment>
        <translation>namorex&#xa0;: --max-depth prend un nombre entier de niveaux, 1 ou plus (pas «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more</source>
        <translation>namorex&#xa0;: --max-depth prend un nombre entier de niveaux, 1 ou plus</translation>
    </message>
    <message>
        <source>namorex: unknown option &apos;%1&apos;
Try &apos;namorex --help&apos;.</source>
        <extracomment>%1 is the option given.</extracomment>
        <translation>namorex&#xa0;: option inconnue «&#xa0;%1&#xa0;»
Essayez «&#xa0;namorex --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>namorex: --list lists the runs that --undo can take: namorex --undo --list</source>
        <translation>namorex&#xa0;: --list liste les traitements que --undo peut prendre&#xa0;: namorex --undo --list</translation>
    </message>
    <message>
        <source>namorex: --undo --list takes nothing more: it lists every run.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex&#xa0;: --undo --list ne prend rien d&apos;autre&#xa0;: il liste tous les traitements.
Essayez «&#xa0;namorex --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>namorex: --undo takes one journal, not paths.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex&#xa0;: --undo prend un journal, pas des chemins.
Essayez «&#xa0;namorex --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>namorex: --undo goes with --dry-run (a preview) and --quiet only.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex&#xa0;: --undo ne s&apos;utilise qu&apos;avec --dry-run (un aperçu) et --quiet.
Essayez «&#xa0;namorex --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>namorex: --accept-synonyms goes with --no-window; the window has it in File &gt; Preferences.</source>
        <translation>namorex&#xa0;: --accept-synonyms va avec --no-window&#x202f;; la fenêtre le propose dans Fichier &gt; Préférences.</translation>
    </message>
    <message>
        <source>namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden).</source>
        <translation>namorex&#xa0;: --exclude, --max-depth et --skip-hidden vont avec --no-window&#x202f;; la fenêtre les prend dans les préférences (Exclude, MaxDepth, SkipHidden).</translation>
    </message>
    <message>
        <source>namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.</source>
        <translation>namorex&#xa0;: --dry-run, --json, --quiet et --no-journal vont avec --no-window.</translation>
    </message>
    <message>
        <source>namorex: --quiet and --verbose cannot go together.</source>
        <translation>namorex&#xa0;: --quiet et --verbose ne peuvent pas aller ensemble.</translation>
    </message>
    <message>
        <source>namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)</source>
        <translation>namorex&#xa0;: --no-window a besoin d&apos;un PATH sur lequel s&apos;exécuter&#xa0;: namorex --no-window PATH... (voir namorex --help)</translation>
    </message>
    <message>
        <source>namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); to run in the terminal: namorex --no-window PATH...
</source>
        <extracomment>The variables&apos; names and the command stay as they are.</extracomment>
        <translation>namorex&#xa0;: il n&apos;y a pas d&apos;affichage où ouvrir la fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)&#x202f;; pour s&apos;exécuter dans le terminal&#xa0;: namorex --no-window PATH...
</translation>
    </message>
</context>
<context>
    <name>TerminalProblems</name>
    <message>
        <source>Left out &quot;%1&quot;: the folder could not be read: %2</source>
        <extracomment>%1 is the folder&apos;s path inside what was dropped; %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» laissé de côté&#xa0;: le dossier n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Would leave &quot;%1&quot; as it was: %2</source>
        <extracomment>%1 is the file&apos;s path inside what was dropped; %2 why it kept its name (from the FileOutcome context).</extracomment>
        <translation>«&#xa0;%1&#xa0;» serait laissé tel quel&#xa0;: %2</translation>
    </message>
    <message>
        <source>Left &quot;%1&quot; as it was: %2</source>
        <translation>«&#xa0;%1&#xa0;» laissé tel quel&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mounted read-only: nothing there can be renamed; remount it read-write, or use --dry-run to see what would change</source>
        <extracomment>%1 is the mount point, e.g. &quot;/media/card&quot;. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est monté en lecture seule&#xa0;: rien ne peut y être renommé&#x202f;; remontez-le en lecture-écriture, ou utilisez --dry-run pour voir ce qui changerait</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only to this user: permission denied to rename in it; make it writable, or use --dry-run to see what would change</source>
        <extracomment>%1 is the folder&apos;s path. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est en lecture seule pour cet utilisateur&#xa0;: permission refusée pour y renommer&#x202f;; rendez-le accessible en écriture, ou utilisez --dry-run pour voir ce qui changerait</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; would lead nowhere: it leads to &quot;%2&quot;, which would be renamed &quot;%3&quot;</source>
        <extracomment>%1 is the symbolic link, %2 the file it leads to, %3 that file&apos;s new name.</extracomment>
        <translation>Le lien «&#xa0;%1&#xa0;» ne mènerait nulle part&#xa0;: il mène à «&#xa0;%2&#xa0;», qui serait renommé «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; leads nowhere now: it led to &quot;%2&quot;, which this run renamed &quot;%3&quot;</source>
        <translation>Le lien «&#xa0;%1&#xa0;» ne mène plus nulle part&#xa0;: il menait à «&#xa0;%2&#xa0;», que ce traitement a renommé «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>namorex: %1 changed while it was read: its files were done as they were found.</source>
        <extracomment>%1 is the quoted folder.</extracomment>
        <translation>namorex&#xa0;: %1 a changé pendant sa lecture&#xa0;: ses fichiers ont été traités tels qu&apos;ils ont été trouvés.</translation>
    </message>
    <message>
        <source>namorex: %1; the run stopped there and renamed nothing more.</source>
        <extracomment>%1 is why the run stopped, e.g. &quot;there was not enough memory to go on&quot; (from the StopReason context).</extracomment>
        <translation>namorex&#xa0;: %1&#x202f;; le traitement s&apos;est arrêté là et n&apos;a plus rien renommé.</translation>
    </message>
    <message>
        <source>namorex: cannot find %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex&#xa0;: impossible de trouver %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>namorex: cannot read %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex&#xa0;: impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>namorex: nothing was renamed.</source>
        <translation>namorex&#xa0;: rien n&apos;a été renommé.</translation>
    </message>
    <message>
        <source>namorex: %1. Nothing was renamed: mend the preferences file (or move it away) and run again.</source>
        <extracomment>%1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>namorex&#xa0;: %1. Rien n&apos;a été renommé&#xa0;: corrigez le fichier de préférences (ou déplacez-le) et relancez.</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <source>%1 files/s</source>
        <extracomment>The status line&apos;s rate; %1 is a number of files a second, e.g. &quot;12&quot; or &quot;2.5&quot;.</extracomment>
        <translation>%1 fichiers/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line&apos;s time left in the folder; %1 is e.g. &quot;1:05&quot; or &quot;1:02:03&quot;.</extracomment>
        <translation>%1 restant</translation>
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
            <numerusform>%n lien ne mènerait nulle part</numerusform>
            <numerusform>%n liens ne mèneraient nulle part</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>%n lien ne mène plus nulle part</numerusform>
            <numerusform>%n liens ne mènent plus nulle part</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before its first file</source>
        <extracomment>The summary of a run stopped by Ctrl-C or a signal; %1 is the run&apos;s summary (&quot;3 renamed, 1 gone&quot;).</extracomment>
        <translation>Arrêté avant son premier fichier</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Arrêté&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>%n fichier non atteint</numerusform>
            <numerusform>%n fichiers non atteints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1 et %n élément</numerusform>
            <numerusform>%1 et %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1 et %n élément de plus</numerusform>
            <numerusform>%1 et %n éléments de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>%n élément non atteint</numerusform>
            <numerusform>%n éléments non atteints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>%n élément de plus non atteint</numerusform>
            <numerusform>%n éléments de plus non atteints</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is the stopped run&apos;s summary, %2 what it did not reach.</extracomment>
        <translation>%1&#x202f;; %2</translation>
    </message>
    <message>
        <source>To see the rest, run the same command again.</source>
        <translation>Pour voir le reste, relancez la même commande.</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is); to put back the names this run changed: namorex --undo</source>
        <extracomment>&quot;namorex --undo&quot; is a command: keep it as it is.</extracomment>
        <translation>Pour faire le reste, relancez la même commande (ce qui a été renommé reste tel quel)&#x202f;; pour rétablir les noms que ce traitement a changés&#xa0;: namorex --undo</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is).</source>
        <translation>Pour faire le reste, relancez la même commande (ce qui a été renommé reste tel quel).</translation>
    </message>
</context>
<context>
    <name>TerminalUndo</name>
    <message>
        <source>can be undone: %1</source>
        <extracomment>A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>peut être annulé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>%n d&apos;entre eux peut être annulé&#xa0;: %1</numerusform>
            <numerusform>%n d&apos;entre eux peuvent être annulés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>nothing left to undo</source>
        <translation>plus rien à annuler</translation>
    </message>
    <message>
        <source>none can be put back now (%1 says why)</source>
        <extracomment>%1 is the command that says why (not translated).</extracomment>
        <translation>aucun ne peut être rétabli maintenant (%1 dit pourquoi)</translation>
    </message>
    <message>
        <source>a run is still writing it</source>
        <translation>un traitement est encore en train de l&apos;écrire</translation>
    </message>
    <message>
        <source>will not be undone: %1</source>
        <extracomment>%1 is why (&quot;others may write it&quot;).</extracomment>
        <translation>ne sera pas annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the run of %1 in %2</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started, %2 its quoted folder.</extracomment>
        <translation>le traitement du %1 dans %2</translation>
    </message>
    <message>
        <source>the run of %1</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started.</extracomment>
        <translation>le traitement du %1</translation>
    </message>
    <message>
        <source>namorex: there is no run to undo.</source>
        <translation>namorex&#xa0;: il n&apos;y a aucun traitement à annuler.</translation>
    </message>
    <message>
        <source>namorex: cannot find the journal %1: %2
Try &apos;namorex --undo --list&apos; for the runs there are.</source>
        <extracomment>%1 is the quoted journal given, %2 the system&apos;s reason; the command stays as it is.</extracomment>
        <translation>namorex&#xa0;: impossible de trouver le journal %1&#xa0;: %2
Essayez «&#xa0;namorex --undo --list&#xa0;» pour voir les traitements existants.</translation>
    </message>
    <message>
        <source>namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex&#xa0;: %1 est encore en cours&#xa0;: un traitement écrit encore son journal&#x202f;; annulez-le une fois qu&apos;il sera terminé.</translation>
    </message>
    <message>
        <source>namorex: will not undo %1: %2.</source>
        <extracomment>%1 names the run, %2 is why (&quot;others may write it&quot;).</extracomment>
        <translation>namorex&#xa0;: %1 ne sera pas annulé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 made no renames: there is nothing to undo.</source>
        <extracomment>%1 names the run.</extracomment>
        <translation>namorex&#xa0;: %1 n&apos;a rien renommé&#xa0;: il n&apos;y a rien à annuler.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal.</source>
        <translation>namorex&#xa0;: aucun traitement n&apos;a laissé de journal.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal in %1.</source>
        <extracomment>%1 is the quoted journals&apos; folder.</extracomment>
        <translation>namorex&#xa0;: aucun traitement n&apos;a laissé de journal dans %1.</translation>
    </message>
    <message>
        <source>%1: %3</source>
        <extracomment>A line of --undo --list: %1 is when the run started, %2 its quoted folder, %3 what can be done.</extracomment>
        <translation>%1&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 dans %2&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rename(s), %1</source>
        <extracomment>A line of --undo --list: %n renames the run made, %1 what can be done.</extracomment>
        <translation>
            <numerusform>%n renommage, %1</numerusform>
            <numerusform>%n renommages, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>namorex: cannot undo %1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it kept its name (&quot;it is no longer there&quot;).</extracomment>
        <translation>namorex&#xa0;: impossible d&apos;annuler %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>namorex: %1 is not marked undone: %2.</source>
        <extracomment>%1 names the run, %2 why (&quot;its journal &quot;…&quot; could not be renamed: File exists&quot;).</extracomment>
        <translation>namorex&#xa0;: %1 n&apos;est pas marqué comme annulé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>another undo is putting it back now</source>
        <translation>une autre annulation est en train de le défaire</translation>
    </message>
    <message>
        <source>namorex: cannot read the journal folder %1: %2.</source>
        <extracomment>%1 is the quoted journals&apos; folder, %2 why it cannot be read.</extracomment>
        <translation>namorex : impossible de lire le dossier des journaux %1 : %2.</translation>
    </message>
    <message>
        <source>namorex: %1 is being undone by another undo now; this one undid nothing.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex : %1 est en cours d&apos;annulation par une autre annulation ; celle-ci n&apos;a rien annulé.</translation>
    </message>
</context>
<context>
    <name>UndoDetails</name>
    <message>
        <source>its old name is taken</source>
        <extracomment>A file an undo did not rename back; %1 is why.</extracomment>
        <translation>son ancien nom est pris</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>il n’est plus là</translation>
    </message>
    <message>
        <source>another file has its name now</source>
        <translation>un autre fichier porte maintenant son nom</translation>
    </message>
    <message>
        <source>its folder is gone or moved</source>
        <translation>son dossier a disparu ou a été déplacé</translation>
    </message>
    <message>
        <source>not put back: %1</source>
        <translation>non rétabli : %1</translation>
    </message>
    <message>
        <source>put back</source>
        <extracomment>A file an undo gave its old name back.</extracomment>
        <translation>rétabli</translation>
    </message>
    <message>
        <source>not reached: the undo was stopped</source>
        <translation>non atteint : l’annulation a été arrêtée</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>laissé tel quel</translation>
    </message>
</context>
<context>
    <name>UndoNotMarked</name>
    <message>
        <source>the renames back in %1 could not be written to the disk: %2</source>
        <extracomment>%1 is a quoted folder, %2 the system&apos;s reason.</extracomment>
        <translation>les renommages inverses dans %1 n&apos;ont pas pu être écrits sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>another file has taken the journal&apos;s name %1</source>
        <extracomment>%1 is the quoted journal&apos;s path.</extracomment>
        <translation>un autre fichier a pris le nom du journal %1</translation>
    </message>
    <message>
        <source>its journal %1 could not be renamed: %2</source>
        <extracomment>%1 is the quoted journal&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>son journal %1 n&apos;a pas pu être renommé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>UndoProblem</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>son dossier n&apos;existe plus</translation>
    </message>
    <message>
        <source>its folder is not the one the run renamed in</source>
        <translation>son dossier n&apos;est pas celui où le traitement a renommé</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>il n&apos;existe plus</translation>
    </message>
    <message>
        <source>it is not the file that was renamed</source>
        <translation>ce n&apos;est pas le fichier qui a été renommé</translation>
    </message>
    <message>
        <source>its old name %1 is taken</source>
        <extracomment>%1 is the file&apos;s old name, which another file now has.</extracomment>
        <translation>son ancien nom %1 est pris</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>son dossier ne peut pas être ouvert : %1</translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1 (%n dossier)</numerusform>
            <numerusform>%1 (%n dossiers)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>Annuler le traitement (%1) qui a renommé %n fichier dans %2&#x202f;?&lt;br&gt;&lt;br&gt;Chaque fichier encore tel que le traitement l&apos;a laissé retrouve son ancien nom&#x202f;; rien n&apos;est remplacé.</numerusform>
            <numerusform>Annuler le traitement (%1) qui a renommé %n fichiers dans %2&#x202f;?&lt;br&gt;&lt;br&gt;Chaque fichier encore tel que le traitement l&apos;a laissé retrouve son ancien nom&#x202f;; rien n&apos;est remplacé.</numerusform>
        </translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>date inconnue</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>Annuler le dernier traitement</translation>
    </message>
    <message>
        <source>&amp;Undo Run</source>
        <translation>&amp;Annuler le traitement</translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>Une annulation de ce traitement a été arrêtée : il reste %n renommage à annuler.</numerusform>
            <numerusform>Une annulation de ce traitement a été arrêtée : il reste %n renommages à annuler.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message>
        <source>A run is still writing that journal: nothing was undone.</source>
        <translation>Un traitement écrit encore ce journal&#xa0;: rien n&apos;a été annulé.</translation>
    </message>
    <message>
        <source>That journal was not undone: %1.</source>
        <extracomment>%1 is why the journal is refused (&quot;others may write it&quot;).</extracomment>
        <translation>Ce journal n&apos;a pas été annulé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>That run made no renames: there is nothing to undo.</source>
        <translation>Ce traitement n&apos;a rien renommé&#xa0;: il n&apos;y a rien à annuler.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>%n renommage annulé.</numerusform>
            <numerusform>%n renommages annulés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>%n renommage serait annulé (%1).</numerusform>
            <numerusform>%n renommages seraient annulés (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>%n renommage annulé (%1).</numerusform>
            <numerusform>%n renommages annulés (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1 %n n&apos;a pas pu être annulé.</numerusform>
            <numerusform>%1 %n n&apos;ont pas pu être annulés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 Undo again for the rest.</source>
        <extracomment>An undo the user stopped; %1 is what it did (&quot;Undid 5 renames.&quot;).</extracomment>
        <translation>Arrêté&#xa0;: %1 Annulez de nouveau pour le reste.</translation>
    </message>
    <message>
        <source>%1 The run is not marked undone: %2.</source>
        <extracomment>%1 is what the undo did (&quot;Undid 5 renames.&quot;), %2 why the run is still not marked undone.</extracomment>
        <translation>%1 Le traitement n&apos;est pas marqué comme annulé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Another undo is putting that run back now: this one undid nothing.</source>
        <translation>Une autre annulation est en train de défaire ce traitement : celle-ci n&apos;a rien annulé.</translation>
    </message>
</context>
<context>
    <name>WhyKept</name>
    <message>
        <source>the name %1 is taken</source>
        <extracomment>Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.</extracomment>
        <translation>le nom %1 est déjà pris</translation>
    </message>
    <message>
        <source>with %1 the name would be too long</source>
        <extracomment>Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.</extracomment>
        <translation>avec %1, le nom serait trop long</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>the folder could not be read, so its files were left out: %1</source>
        <extracomment>Why a folder&apos;s files are missing from the run; %1 is the system&apos;s description of the error.</extracomment>
        <translation>le dossier n&apos;a pas pu être lu, ses fichiers ont donc été laissés de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>the journal could not be written, so it was not renamed: %1</source>
        <extracomment>Why a file kept its name; %1 is the system&apos;s description of the error.</extracomment>
        <translation>le journal n&apos;a pas pu être écrit, le fichier n&apos;a donc pas été renommé&#xa0;: %1</translation>
    </message>
    <message>
        <source>it was moved, removed or changed before its turn (%1)</source>
        <extracomment>Why a file kept its name; %1 says what changed or the system&apos;s description of the error.</extracomment>
        <translation>il a été déplacé, supprimé ou modifié avant son tour (%1)</translation>
    </message>
    <message>
        <source>no extension found for its format (%1)</source>
        <extracomment>Why a file kept its name; %1 is the name of its format, e.g. &quot;Radiance HDR image&quot;.</extracomment>
        <translation>aucune extension trouvée pour son format (%1)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Why an item given to the run is in its Details; %1 is the system&apos;s reason.</extracomment>
        <translation>n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>namorex: %1; this launch opens a window of its own for them</source>
        <extracomment>On standard error when the running window could not be given the items; %1 is why.</extracomment>
        <translation>namorex&#xa0;: %1&#x202f;; ce lancement ouvre sa propre fenêtre pour ces éléments</translation>
    </message>
    <message>
        <source>namorex: later launches will open a window of their own: %1</source>
        <extracomment>On standard error when this window cannot take later launches&apos; items; %1 is why.</extracomment>
        <translation>namorex&#xa0;: les lancements suivants ouvriront leur propre fenêtre&#xa0;: %1</translation>
    </message>
    <message>
        <source>namorex: the running window is busy; its paths go to it as soon as it answers</source>
        <translation>namorex&#xa0;: la fenêtre ouverte est occupée&#x202f;; ses chemins lui seront transmis dès qu&apos;elle répondra</translation>
    </message>
    <message>
        <source>namorex: the interface file is missing</source>
        <translation>namorex&#xa0;: le fichier d&apos;interface est introuvable</translation>
    </message>
    <message>
        <source>namorex: the main window cannot be made from the interface file</source>
        <translation>namorex&#xa0;: impossible de créer la fenêtre principale à partir du fichier d&apos;interface</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until the preferences file is mended.</source>
        <extracomment>In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>%1. Rien n&apos;est renommé tant que le fichier de préférences n&apos;est pas corrigé.</translation>
    </message>
</context>
</TS>
