<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>About Namorex</source>
        <translation>O programie Namorex</translation>
    </message>
    <message>
        <source>Gives image files the filename extension their content calls for.</source>
        <translation>Nadaje plikom graficznym rozszerzenie nazwy pliku odpowiadające ich zawartości.</translation>
    </message>
    <message>
        <source>Preferences: %1</source>
        <extracomment>%1 is the preferences file, a link to its folder.</extracomment>
        <translation>Preferencje: %1</translation>
    </message>
    <message>
        <source>Journals of the runs: %1</source>
        <extracomment>%1 is the folder of the undo journals, a link to it.</extracomment>
        <translation>Dzienniki operacji: %1</translation>
    </message>
</context>
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 z %n pliku</numerusform>
            <numerusform>%1 z %n plików</numerusform>
            <numerusform>%1 z %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>%1 z %n pliku łącznie</numerusform>
            <numerusform>%1 z %n plików łącznie</numerusform>
            <numerusform>%1 z %n plików łącznie</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <extracomment>Follows the whole run&apos;s progress: %1 is the progress above, %2 the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 · pozostało %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the counter of a run of one folder: %1 is the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>pozostało %1</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>renamed</source>
        <translation>zmieniono nazwę</translation>
    </message>
    <message>
        <source>already carries it</source>
        <extracomment>The file&apos;s name already ends in the extension its content calls for.</extracomment>
        <translation>ma już właściwe rozszerzenie</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>nie jest obrazem</translation>
    </message>
    <message>
        <source>no extension found</source>
        <translation>nie znaleziono rozszerzenia</translation>
    </message>
    <message>
        <source>gone</source>
        <extracomment>Moved, removed or changed by someone else before its turn.</extracomment>
        <translation>zniknął</translation>
    </message>
    <message>
        <source>name taken</source>
        <extracomment>Another file already bears the new name.</extracomment>
        <translation>nazwa zajęta</translation>
    </message>
    <message>
        <source>name too long</source>
        <extracomment>The new name does not fit the file system.</extracomment>
        <translation>nazwa za długa</translation>
    </message>
    <message>
        <source>refused</source>
        <extracomment>The extension holds a character a file name cannot take.</extracomment>
        <translation>odrzucono</translation>
    </message>
    <message>
        <source>journal not written</source>
        <extracomment>The undo journal&apos;s line could not be written, so the file was not renamed.</extracomment>
        <translation>nie zapisano dziennika</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>folder not read</source>
        <translation>nie odczytano katalogu</translation>
    </message>
    <message>
        <source>not as previewed</source>
        <extracomment>A run carrying out a preview found the file other than the preview showed.</extracomment>
        <translation>niezgodny z podglądem</translation>
    </message>
    <message>
        <source>left out</source>
        <extracomment>Named by the user, but left out by the run&apos;s scope (--exclude, --skip-hidden or the same preferences).</extracomment>
        <translation>pominięty</translation>
    </message>
    <message>
        <source>left out by --skip-hidden</source>
        <extracomment>Why a file or folder named by the user was not done. --skip-hidden is the option&apos;s name: keep it as it is.</extracomment>
        <translation>pominięty przez --skip-hidden</translation>
    </message>
    <message>
        <source>left out by --exclude &apos;%1&apos;</source>
        <extracomment>Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option&apos;s name: keep it as it is.</extracomment>
        <translation>pominięty przez --exclude &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mounted read-only</source>
        <extracomment>Why files kept their names: the disk they are on is mounted read-only.</extracomment>
        <translation>zamontowano tylko do odczytu</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>katalog jest tylko do odczytu</translation>
    </message>
    <message>
        <source>error: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, e.g. &quot;Input/output error&quot;.</extracomment>
        <translation>błąd: %1</translation>
    </message>
    <message>
        <source>left out by you</source>
        <extracomment>A file the user left out of a preview: its Rename kept its name.</extracomment>
        <translation>pominięty przez Ciebie</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>no file</source>
        <translation>brak pliku</translation>
    </message>
    <message>
        <source>the preview did not show it renamed</source>
        <translation>podgląd nie pokazywał zmiany jego nazwy</translation>
    </message>
    <message>
        <source>it would now get another name than the preview showed</source>
        <translation>otrzymałby teraz inną nazwę, niż pokazywał podgląd</translation>
    </message>
    <message>
        <source>it changed after the preview</source>
        <translation>zmienił się po podglądzie</translation>
    </message>
    <message>
        <source>it changed after it was read</source>
        <translation>zmienił się po odczytaniu</translation>
    </message>
    <message>
        <source>its folder was moved or replaced</source>
        <translation>jego katalog został przeniesiony lub zastąpiony</translation>
    </message>
    <message>
        <source>the extension holds a &quot;/&quot;</source>
        <translation>rozszerzenie zawiera „/”</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>JPEG image</source>
        <translation>Obraz JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics image</source>
        <translation>Obraz Portable Network Graphics</translation>
    </message>
    <message>
        <source>Graphics Interchange Format image</source>
        <translation>Obraz Graphics Interchange Format</translation>
    </message>
    <message>
        <source>HEIF image (HEVC)</source>
        <translation>Obraz HEIF (HEVC)</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Obraz TIFF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>Obraz WebP</translation>
    </message>
    <message>
        <source>AV1 image</source>
        <translation>Obraz AV1</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>Obraz HEIF</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>Mapa bitowa Windows</translation>
    </message>
    <message>
        <source>JPEG XL image</source>
        <translation>Obraz JPEG XL</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics drawing</source>
        <translation>Rysunek Scalable Vector Graphics</translation>
    </message>
    <message>
        <source>Photoshop document</source>
        <translation>Dokument Photoshop</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Ikona Windows</translation>
    </message>
    <message>
        <source>Animated PNG image</source>
        <translation>Animowany obraz PNG</translation>
    </message>
    <message>
        <source>JPEG 2000 image</source>
        <translation>Obraz JPEG 2000</translation>
    </message>
    <message>
        <source>HEIF image sequence (HEVC)</source>
        <translation>Sekwencja obrazów HEIF (HEVC)</translation>
    </message>
    <message>
        <source>HEIF image sequence</source>
        <translation>Sekwencja obrazów HEIF</translation>
    </message>
    <message>
        <source>Adobe Digital Negative</source>
        <translation>Adobe Digital Negative</translation>
    </message>
    <message>
        <source>Canon RAW 2 image</source>
        <translation>Obraz Canon RAW 2</translation>
    </message>
    <message>
        <source>Canon RAW 3 image</source>
        <translation>Obraz Canon RAW 3</translation>
    </message>
    <message>
        <source>Canon RAW image</source>
        <translation>Obraz Canon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image</source>
        <translation>Obraz Nikon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image (Coolpix)</source>
        <translation>Obraz Nikon RAW (Coolpix)</translation>
    </message>
    <message>
        <source>Sony RAW image</source>
        <translation>Obraz Sony RAW</translation>
    </message>
    <message>
        <source>Sony RAW 2 image</source>
        <translation>Obraz Sony RAW 2</translation>
    </message>
    <message>
        <source>Olympus RAW image</source>
        <translation>Obraz Olympus RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image</source>
        <translation>Obraz Panasonic RAW</translation>
    </message>
    <message>
        <source>Leica RAW image</source>
        <translation>Obraz Leica RAW</translation>
    </message>
    <message>
        <source>Fujifilm RAW image</source>
        <translation>Obraz Fujifilm RAW</translation>
    </message>
    <message>
        <source>Pentax RAW image</source>
        <translation>Obraz Pentax RAW</translation>
    </message>
    <message>
        <source>Samsung RAW image</source>
        <translation>Obraz Samsung RAW</translation>
    </message>
    <message>
        <source>Sigma RAW image</source>
        <translation>Obraz Sigma RAW</translation>
    </message>
    <message>
        <source>Hasselblad RAW image</source>
        <translation>Obraz Hasselblad RAW</translation>
    </message>
    <message>
        <source>Phase One RAW image</source>
        <translation>Obraz Phase One RAW</translation>
    </message>
    <message>
        <source>Minolta RAW image</source>
        <translation>Obraz Minolta RAW</translation>
    </message>
    <message>
        <source>Epson RAW image</source>
        <translation>Obraz Epson RAW</translation>
    </message>
    <message>
        <source>Mamiya RAW image</source>
        <translation>Obraz Mamiya RAW</translation>
    </message>
    <message>
        <source>Leaf RAW image</source>
        <translation>Obraz Leaf RAW</translation>
    </message>
    <message>
        <source>Kodak RAW image</source>
        <translation>Obraz Kodak RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image (before RW2)</source>
        <translation>Obraz Panasonic RAW (sprzed RW2)</translation>
    </message>
    <message>
        <source>BigTIFF image</source>
        <translation>Obraz BigTIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 codestream</source>
        <translation>Strumień kodowy JPEG 2000</translation>
    </message>
    <message>
        <source>JPEG 2000 extended image</source>
        <translation>Rozszerzony obraz JPEG 2000</translation>
    </message>
    <message>
        <source>JPEG 2000 compound image</source>
        <translation>Złożony obraz JPEG 2000</translation>
    </message>
    <message>
        <source>High-throughput JPEG 2000 image</source>
        <translation>Obraz JPEG 2000 o wysokiej przepustowości</translation>
    </message>
    <message>
        <source>JPEG XR image</source>
        <translation>Obraz JPEG XR</translation>
    </message>
    <message>
        <source>JPEG-LS image</source>
        <translation>Obraz JPEG-LS</translation>
    </message>
    <message>
        <source>Photoshop large document</source>
        <translation>Duży dokument Photoshop</translation>
    </message>
    <message>
        <source>Windows cursor</source>
        <translation>Kursor Windows</translation>
    </message>
    <message>
        <source>Apple icon image</source>
        <translation>Obraz ikony Apple</translation>
    </message>
    <message>
        <source>Truevision Targa image</source>
        <translation>Obraz Truevision Targa</translation>
    </message>
    <message>
        <source>PC Paintbrush image</source>
        <translation>Obraz PC Paintbrush</translation>
    </message>
    <message>
        <source>Portable bitmap</source>
        <translation>Obraz Portable Bitmap</translation>
    </message>
    <message>
        <source>Portable graymap</source>
        <translation>Obraz Portable Graymap</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Obraz Portable Pixmap</translation>
    </message>
    <message>
        <source>Portable arbitrary map</source>
        <translation>Obraz Portable Arbitrary Map</translation>
    </message>
    <message>
        <source>Portable float map</source>
        <translation>Obraz Portable Float Map</translation>
    </message>
    <message>
        <source>Portable half-float map</source>
        <translation>Obraz Portable Half-Float Map</translation>
    </message>
    <message>
        <source>X bitmap</source>
        <translation>Obraz X Bitmap</translation>
    </message>
    <message>
        <source>X pixmap</source>
        <translation>Obraz X Pixmap</translation>
    </message>
    <message>
        <source>Compressed SVG drawing</source>
        <translation>Skompresowany rysunek SVG</translation>
    </message>
    <message>
        <source>OpenEXR image</source>
        <translation>Obraz OpenEXR</translation>
    </message>
    <message>
        <source>Radiance HDR image</source>
        <translation>Obraz Radiance HDR</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>Powierzchnia DirectDraw</translation>
    </message>
    <message>
        <source>Khronos texture</source>
        <translation>Tekstura Khronos</translation>
    </message>
    <message>
        <source>Khronos texture 2</source>
        <translation>Tekstura Khronos 2</translation>
    </message>
    <message>
        <source>Quite OK image</source>
        <translation>Obraz Quite OK</translation>
    </message>
    <message>
        <source>Silicon Graphics image</source>
        <translation>Obraz Silicon Graphics</translation>
    </message>
    <message>
        <source>Sun raster image</source>
        <translation>Obraz rastrowy Sun</translation>
    </message>
    <message>
        <source>GIMP image</source>
        <translation>Obraz GIMP</translation>
    </message>
    <message>
        <source>Flexible Image Transport System image</source>
        <translation>Obraz Flexible Image Transport System</translation>
    </message>
    <message>
        <source>DICOM medical image</source>
        <translation>Obraz medyczny DICOM</translation>
    </message>
    <message>
        <source>DjVu document image</source>
        <translation>Obraz dokumentu DjVu</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Metaplik Windows</translation>
    </message>
    <message>
        <source>Windows enhanced metafile</source>
        <translation>Rozszerzony metaplik Windows</translation>
    </message>
    <message>
        <source>QuickDraw picture</source>
        <translation>Obraz QuickDraw</translation>
    </message>
    <message>
        <source>MacPaint image</source>
        <translation>Obraz MacPaint</translation>
    </message>
    <message>
        <source>QuickTime image</source>
        <translation>Obraz QuickTime</translation>
    </message>
    <message>
        <source>Free Lossless Image Format image</source>
        <translation>Obraz Free Lossless Image Format</translation>
    </message>
    <message>
        <source>Better Portable Graphics image</source>
        <translation>Obraz Better Portable Graphics</translation>
    </message>
    <message>
        <source>OpenRaster image</source>
        <translation>Obraz OpenRaster</translation>
    </message>
    <message>
        <source>Krita document</source>
        <translation>Dokument Krita</translation>
    </message>
    <message>
        <source>Multiple-image Network Graphics animation</source>
        <translation>Animacja Multiple-image Network Graphics</translation>
    </message>
    <message>
        <source>JPEG Network Graphics image</source>
        <translation>Obraz JPEG Network Graphics</translation>
    </message>
    <message>
        <source>farbfeld image</source>
        <translation>Obraz farbfeld</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Obraz Wireless Bitmap</translation>
    </message>
    <message>
        <source>Windows animated cursor</source>
        <translation>Animowany kursor Windows</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>Tablica map bitowych OS/2</translation>
    </message>
    <message>
        <source>OS/2 icon</source>
        <translation>Ikona OS/2</translation>
    </message>
    <message>
        <source>OS/2 pointer</source>
        <translation>Wskaźnik OS/2</translation>
    </message>
    <message>
        <source>HEIF image (AVC)</source>
        <translation>Obraz HEIF (AVC)</translation>
    </message>
    <message>
        <source>HEIF image (JPEG 2000)</source>
        <translation>Obraz HEIF (JPEG 2000)</translation>
    </message>
    <message>
        <source>Encapsulated PostScript drawing</source>
        <translation>Rysunek Encapsulated PostScript</translation>
    </message>
    <message>
        <source>Stereo JPEG image</source>
        <translation>Obraz JPEG stereo</translation>
    </message>
    <message>
        <source>Kyocera RAW image</source>
        <translation>Obraz Kyocera RAW</translation>
    </message>
    <message>
        <source>FlashPix image</source>
        <translation>Obraz FlashPix</translation>
    </message>
    <message>
        <source>Digital Picture Exchange image</source>
        <translation>Obraz Digital Picture Exchange</translation>
    </message>
    <message>
        <source>IFF interleaved bitmap</source>
        <translation>Mapa bitowa z przeplotem IFF</translation>
    </message>
    <message>
        <source>Paint Shop Pro image</source>
        <translation>Obraz Paint Shop Pro</translation>
    </message>
    <message>
        <source>ImageMagick image</source>
        <translation>Obraz ImageMagick</translation>
    </message>
    <message>
        <source>X window dump</source>
        <translation>Zrzut okna X</translation>
    </message>
    <message>
        <source>Kodak Photo CD image</source>
        <translation>Obraz Kodak Photo CD</translation>
    </message>
    <message>
        <source>Multi-page PCX image</source>
        <translation>Wielostronicowy obraz PCX</translation>
    </message>
    <message>
        <source>PlayStation texture image</source>
        <translation>Obraz tekstury PlayStation</translation>
    </message>
    <message>
        <source>Progressive Graphics File image</source>
        <translation>Obraz Progressive Graphics File</translation>
    </message>
    <message>
        <source>WordPerfect graphic</source>
        <translation>Grafika WordPerfect</translation>
    </message>
    <message>
        <source>XV thumbnail</source>
        <translation>Miniatura XV</translation>
    </message>
    <message>
        <source>GIMP pattern</source>
        <translation>Deseń GIMP</translation>
    </message>
    <message>
        <source>GIMP brush</source>
        <translation>Pędzel GIMP</translation>
    </message>
    <message>
        <source>GIMP brush pipe</source>
        <translation>Potok pędzla GIMP</translation>
    </message>
    <message>
        <source>ASTC compressed texture</source>
        <translation>Skompresowana tekstura ASTC</translation>
    </message>
    <message>
        <source>Extensible Image Serialization Format image</source>
        <translation>Obraz Extensible Image Serialization Format</translation>
    </message>
    <message>
        <source>Zeiss microscopy image</source>
        <translation>Obraz mikroskopowy Zeiss</translation>
    </message>
    <message>
        <source>MRC electron microscopy image</source>
        <translation>Obraz mikroskopii elektronowej MRC</translation>
    </message>
    <message>
        <source>Analyze 7.5 medical image header</source>
        <translation>Nagłówek obrazu medycznego Analyze 7.5</translation>
    </message>
    <message>
        <source>FLIR public image</source>
        <translation>Publiczny obraz FLIR</translation>
    </message>
    <message>
        <source>Lytro light field picture</source>
        <translation>Obraz pola świetlnego Lytro</translation>
    </message>
    <message>
        <source>Blizzard texture</source>
        <translation>Tekstura Blizzard</translation>
    </message>
    <message>
        <source>Quake 2 texture</source>
        <translation>Tekstura Quake 2</translation>
    </message>
    <message>
        <source>FLI animation</source>
        <translation>Animacja FLI</translation>
    </message>
    <message>
        <source>FLC animation</source>
        <translation>Animacja FLC</translation>
    </message>
    <message>
        <source>Pixar raster image</source>
        <translation>Obraz rastrowy Pixar</translation>
    </message>
    <message>
        <source>SPIDER electron microscopy image</source>
        <translation>Obraz mikroskopii elektronowej SPIDER</translation>
    </message>
    <message>
        <source>IFUNC Image Memory image</source>
        <translation>Obraz IFUNC Image Memory</translation>
    </message>
    <message>
        <source>IM Tools image</source>
        <translation>Obraz IM Tools</translation>
    </message>
    <message>
        <source>GD image</source>
        <translation>Obraz GD</translation>
    </message>
    <message>
        <source>Microsoft Paint image</source>
        <translation>Obraz Microsoft Paint</translation>
    </message>
    <message>
        <source>Microsoft Image Composer image</source>
        <translation>Obraz Microsoft Image Composer</translation>
    </message>
    <message>
        <source>FTEX texture, compressed</source>
        <translation>Tekstura FTEX, skompresowana</translation>
    </message>
    <message>
        <source>FTEX texture, uncompressed</source>
        <translation>Tekstura FTEX, nieskompresowana</translation>
    </message>
    <message>
        <source>ETC1 or ETC2 texture</source>
        <translation>Tekstura ETC1 lub ETC2</translation>
    </message>
    <message>
        <source>Device-independent bitmap</source>
        <translation>Mapa bitowa niezależna od urządzenia</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Namorex Help</source>
        <translation>Pomoc programu Namorex</translation>
    </message>
</context>
<context>
    <name>JournalRefusal</name>
    <message>
        <source>line %1 is not one that a run writes</source>
        <extracomment>%1 is the number of a journal&apos;s line that no run would have written.</extracomment>
        <translation>wiersz %1 nie jest taki, jaki zapisuje operacja</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1); only its owner can undo it</source>
        <extracomment>%1 is the number of the user who owns the journal.</extracomment>
        <translation>należy do innego użytkownika (uid %1); cofnąć go może tylko jego właściciel</translation>
    </message>
    <message>
        <source>others may write it</source>
        <translation>inni mogą do niego zapisywać</translation>
    </message>
    <message>
        <source>it is a symbolic link; only a journal itself is undone, never through a link</source>
        <translation>to dowiązanie symboliczne; cofany jest tylko sam dziennik, nigdy przez dowiązanie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Drop files, folders or disks here to give their images the extensions their content calls for</source>
        <translation>Upuść tutaj pliki, katalogi lub dyski, aby nadać ich obrazom rozszerzenia odpowiadające ich zawartości</translation>
    </message>
    <message>
        <source>Drop files, folders or disks here</source>
        <translation>Upuść tutaj pliki, katalogi lub dyski</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trwa praca</translation>
    </message>
    <message>
        <source>A run is under way</source>
        <translation>Trwa operacja</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>How far the run is through its files</source>
        <translation>Jaką część plików operacja już przetworzyła</translation>
    </message>
    <message>
        <source>Stops the run before the next file (Esc)</source>
        <translation>Zatrzymuje operację przed następnym plikiem (Esc)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop before the next file (Esc)</source>
        <translation>Zatrzymaj przed następnym plikiem (Esc)</translation>
    </message>
    <message>
        <source>What the last run did</source>
        <translation>Co zrobiła ostatnia operacja</translation>
    </message>
    <message>
        <source>Lists what the run renamed and what kept its name, and why</source>
        <translation>Wyświetla, którym plikom operacja zmieniła nazwy, a które zachowały nazwy, i dlaczego</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>&amp;Szczegóły…</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>Które pliki zachowały nazwy i dlaczego</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Obszar upuszczania</translation>
    </message>
    <message>
        <source>Files and folders dropped here get their extensions at once</source>
        <translation>Pliki i katalogi upuszczone tutaj od razu otrzymują swoje rozszerzenia</translation>
    </message>
    <message>
        <source>What Namorex is doing, or what a drop does</source>
        <translation>Co robi Namorex albo co robi upuszczenie</translation>
    </message>
    <message>
        <source>Drop files or folders here or on the Namorex launcher: every image in them, at every depth, gets its format&apos;s extension appended at once. File &gt; Preview… shows the new names first.</source>
        <translation>Upuść pliki lub katalogi tutaj albo na program uruchamiający Namorex: każdy obraz w nich, na każdej głębokości, od razu otrzyma na końcu nazwy rozszerzenie swojego formatu. Plik &gt; Podgląd… najpierw pokazuje nowe nazwy.</translation>
    </message>
    <message>
        <source>Choose files or a folder whose images get their extensions, as a drop does</source>
        <translation>Wybierz pliki lub katalog, których obrazy otrzymają rozszerzenia, tak jak po upuszczeniu</translation>
    </message>
    <message>
        <source>How many files of the folder at hand are done</source>
        <translation>Ile plików bieżącego katalogu jest gotowych</translation>
    </message>
    <message>
        <source>How many files of the whole run are done, and the time left</source>
        <translation>Ile plików całej operacji jest gotowych i ile czasu pozostało</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wybierz…</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>Pod&amp;gląd…</translation>
    </message>
    <message>
        <source>Choose files, and see what they would be named before anything is renamed</source>
        <translation>Wybierz pliki i zobacz, jakie otrzymałyby nazwy, zanim jakakolwiek nazwa zostanie zmieniona</translation>
    </message>
    <message>
        <source>Preview Fol&amp;der…</source>
        <translation>Podgląd kata&amp;logu…</translation>
    </message>
    <message>
        <source>Choose a folder or disk, and see what its files would be named before anything is renamed</source>
        <translation>Wybierz katalog lub dysk i zobacz, jakie nazwy otrzymałyby jego pliki, zanim jakakolwiek nazwa zostanie zmieniona</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>&amp;Cofnij ostatnią operację</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>P&amp;referencje…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Namorex &amp;Help</source>
        <translation>&amp;Pomoc programu Namorex</translation>
    </message>
    <message>
        <source>&amp;About Namorex</source>
        <translation>&amp;O programie Namorex</translation>
    </message>
    <message>
        <source>Add Extensions to &amp;Files…</source>
        <translation>Dodaj rozszerzenia do &amp;plików…</translation>
    </message>
    <message>
        <source>Choose files: each image among them gets its extension at once</source>
        <translation>Wybierz pliki: każdy obraz wśród nich od razu otrzyma swoje rozszerzenie</translation>
    </message>
    <message>
        <source>Add Extensions in F&amp;older…</source>
        <translation>Dodaj rozszerzenia w ka&amp;talogu…</translation>
    </message>
    <message>
        <source>Choose a folder or disk: each image in it, at every depth, gets its extension at once</source>
        <translation>Wybierz katalog lub dysk: każdy obraz w nim, na każdej głębokości, od razu otrzyma swoje rozszerzenie</translation>
    </message>
    <message>
        <source>Visit the Corvane &amp;Website</source>
        <translation>Odwiedź &amp;witrynę Corvane</translation>
    </message>
</context>
<context>
    <name>OpenChooser</name>
    <message>
        <source>Preview Folder</source>
        <translation>Podgląd katalogu</translation>
    </message>
    <message>
        <source>Preview Files</source>
        <translation>Podgląd plików</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Add Extensions in Folder</source>
        <translation>Dodaj rozszerzenia w katalogu</translation>
    </message>
    <message>
        <source>Add Extensions to Files</source>
        <translation>Dodaj rozszerzenia do plików</translation>
    </message>
    <message>
        <source>Add Extensions</source>
        <translation>Dodaj rozszerzenia</translation>
    </message>
</context>
<context>
    <name>PreferencesProblem</name>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the preferences file&apos;s path, which is a folder or something else.</extracomment>
        <translation>%1 nie jest plikiem</translation>
    </message>
    <message>
        <source>cannot keep the unreadable preferences file aside: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można odłożyć nieczytelnego pliku preferencji: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the preferences in (HOME is not set)</source>
        <translation>brak katalogu domowego na preferencje (zmienna HOME nie jest ustawiona)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no JSON object of preferences</source>
        <extracomment>%1 is the preferences file&apos;s path; the file is empty, or is not JSON, or holds something else than an object.</extracomment>
        <translation>%1 nie zawiera obiektu JSON z preferencjami</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1: Exclude takes an array of patterns, each a text that is not empty, as in [&quot;*.tmp&quot;] (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. Exclude is a key of the file: keep it as it is.</extracomment>
        <translation>%1: Exclude przyjmuje tablicę wzorców, każdy będący niepustym tekstem, np. [&quot;*.tmp&quot;] (a nie %2)</translation>
    </message>
    <message>
        <source>%1: MaxDepth takes a whole number of levels, 1 or more (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.</extracomment>
        <translation>%1: MaxDepth przyjmuje całkowitą liczbę poziomów, 1 lub więcej (a nie %2)</translation>
    </message>
    <message>
        <source>%1: SkipHidden takes true or false (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.</extracomment>
        <translation>%1: SkipHidden przyjmuje true lub false (a nie %2)</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Namorex Preferences</source>
        <translation>Preferencje programu Namorex</translation>
    </message>
    <message>
        <source>Namorex quits by itself one second after each run</source>
        <translation>Namorex samoczynnie kończy działanie sekundę po każdej operacji</translation>
    </message>
    <message>
        <source>&amp;Quit one second after a run</source>
        <translation>&amp;Zakończ sekundę po operacji</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff keep their names instead of gaining .jpg and .tif</source>
        <translation>photo.jpeg i scan.tiff zachowują swoje nazwy, zamiast otrzymać .jpg i .tif</translation>
    </message>
    <message>
        <source>&amp;Accept other extensions of the same format</source>
        <translation>Akceptuj &amp;inne rozszerzenia tego samego formatu</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff then keep their names instead of gaining .jpg and .tif.</source>
        <translation>photo.jpeg i scan.tiff zachowają wtedy swoje nazwy, zamiast otrzymać .jpg i .tif.</translation>
    </message>
    <message>
        <source>Each drop and each Open first shows what would be renamed, and renames only when asked to</source>
        <translation>Każde upuszczenie i każde otwarcie najpierw pokazuje, jakie nazwy zostałyby zmienione, i zmienia je dopiero na żądanie</translation>
    </message>
    <message>
        <source>Show a pre&amp;view before renaming</source>
        <translation>Pokazuj pod&amp;gląd przed zmianą nazw</translation>
    </message>
    <message>
        <source>&amp;Never add these extensions:</source>
        <translation>&amp;Nigdy nie dodawaj tych rozszerzeń:</translation>
    </message>
    <message>
        <source>Extensions never to add, each with its dot, separated by spaces, for example .tif .tiff</source>
        <translation>Rozszerzenia, których nigdy nie należy dodawać, każde z kropką, rozdzielone spacjami, na przykład .tif .tiff</translation>
    </message>
    <message>
        <source>Each with its dot, separated by spaces, for example: .tif .tiff. Letter case counts.</source>
        <translation>Każde z kropką, rozdzielone spacjami, na przykład: .tif .tiff. Wielkość liter ma znaczenie.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>“%1” holds a comma: separate the extensions with spaces only.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the extension typed, with its sign.</extracomment>
        <translation>„%1” zawiera przecinek: rozszerzenia należy rozdzielać wyłącznie spacjami.</translation>
    </message>
    <message>
        <source>“%1” holds a semicolon: separate the extensions with spaces only.</source>
        <translation>„%1” zawiera średnik: rozszerzenia należy rozdzielać wyłącznie spacjami.</translation>
    </message>
    <message>
        <source>“%1” holds a tab or a line break: separate the extensions with spaces only.</source>
        <translation>„%1” zawiera tabulator lub znak nowego wiersza: rozszerzenia należy rozdzielać wyłącznie spacjami.</translation>
    </message>
    <message>
        <source>A dot alone is no extension: write its letters too, as in .tif.</source>
        <translation>Sama kropka nie jest rozszerzeniem: należy podać także litery, na przykład .tif.</translation>
    </message>
    <message>
        <source>“%1” cannot be stored: an extension here may hold only the letters, digits and signs of Western European languages.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the character that cannot be stored.</extracomment>
        <translation>Nie można zapisać „%1”: rozszerzenie może tu zawierać tylko litery, cyfry i znaki języków zachodnioeuropejskich.</translation>
    </message>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>Tekst ma %n znak; można zapisać najwyżej 255.</numerusform>
            <numerusform>Tekst ma %n znaki; można zapisać najwyżej 255.</numerusform>
            <numerusform>Tekst ma %n znaków; można zapisać najwyżej 255.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keeps the preferences as they are set here</source>
        <translation>Zachowuje preferencje tak, jak zostały tu ustawione</translation>
    </message>
    <message>
        <source>Closes the preferences, keeping them as they were</source>
        <translation>Zamyka preferencje, pozostawiając je bez zmian</translation>
    </message>
    <message>
        <source>&amp;Leave out files and folders named:</source>
        <translation>&amp;Pomijaj pliki i katalogi o nazwach:</translation>
    </message>
    <message>
        <source>Patterns of the names a run leaves out, separated by spaces, for example *.raw .git</source>
        <translation>Wzorce nazw pomijanych przez operację, rozdzielone spacjami, na przykład *.raw .git</translation>
    </message>
    <message>
        <source>Patterns separated by spaces, for example: *.raw .git. A folder left out is not looked into.</source>
        <translation>Wzorce rozdzielone spacjami, na przykład: *.raw .git. Do pominiętego katalogu program nie zagląda.</translation>
    </message>
    <message>
        <source>Look into folders to a &amp;depth of:</source>
        <translation>Zaglądaj do katalogów do &amp;głębokości:</translation>
    </message>
    <message>
        <source>How many levels of folders a run looks into; every depth when set to its lowest</source>
        <translation>Ile poziomów katalogów przegląda operacja; przy najniższej wartości każda głębokość</translation>
    </message>
    <message>
        <source>every depth</source>
        <translation>każda głębokość</translation>
    </message>
    <message>
        <source>Files and folders whose names begin with a dot are left out</source>
        <translation>Pliki i katalogi, których nazwy zaczynają się od kropki, są pomijane</translation>
    </message>
    <message>
        <source>Leave out &amp;hidden files and folders</source>
        <translation>Pomijaj &amp;ukryte pliki i katalogi</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Zmień &amp;nazwy</translation>
    </message>
    <message>
        <source>Makes the renames shown here, each file checked again first</source>
        <translation>Zmienia nazwy tak, jak pokazano, po ponownym sprawdzeniu każdego pliku</translation>
    </message>
    <message>
        <source>Closes the preview, renaming nothing</source>
        <translation>Zamyka podgląd bez zmieniania nazw</translation>
    </message>
    <message>
        <source>Would be renamed</source>
        <extracomment>The preview&apos;s choice of the files it would rename.</extracomment>
        <translation>Zostałyby przemianowane</translation>
    </message>
    <message>
        <source>Would keep their names</source>
        <extracomment>The preview&apos;s choice of the files that would keep their names.</extracomment>
        <translation>Zachowałyby nazwy</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <extracomment>The preview&apos;s choice of the files whose new name is taken, too long or refused.</extracomment>
        <translation>Konflikty</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until you choose Rename.</source>
        <extracomment>The Preview window&apos;s heading: %1 is what the run would do (&quot;3 would be renamed, 1 not an image&quot;); &quot;Rename&quot; is the window&apos;s button.</extracomment>
        <translation>%1. Nic nie zostanie przemianowane, dopóki nie wybierzesz „Zmień nazwy”.</translation>
    </message>
    <message>
        <source>&amp;Leave Out Folder</source>
        <extracomment>The preview&apos;s button that leaves the selected files&apos; folders out of the Rename.</extracomment>
        <translation>&amp;Pomiń folder</translation>
    </message>
    <message>
        <source>Leaves every file of the selected files&apos; folders out of the Rename: they keep their names</source>
        <translation>Pomija przy zmianie nazw wszystkie pliki z folderów zaznaczonych plików: zachowują nazwy</translation>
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
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>RunDetails</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Files of the run</source>
        <translation>Pliki operacji</translation>
    </message>
    <message>
        <source>What the Run Did</source>
        <translation>Co zrobiła operacja</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Ze zmienioną nazwą</translation>
    </message>
    <message>
        <source>Kept their names</source>
        <translation>Z zachowaną nazwą</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Which of the run&apos;s files the list shows</source>
        <translation>Które pliki operacji są pokazywane na liście</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Pokaż:</translation>
    </message>
    <message>
        <source>Filter by name or folder</source>
        <translation>Filtruj według nazwy lub katalogu</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Lists only the files whose name or folder holds this text</source>
        <translation>Wyświetla tylko pliki, których nazwa lub katalog zawiera ten tekst</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtr:</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Otwórz katalog</translation>
    </message>
    <message>
        <source>Shows the selected file&apos;s folder in the file manager</source>
        <translation>Pokazuje katalog zaznaczonego pliku w menedżerze plików</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Undo This Run…</source>
        <translation>&amp;Cofnij tę operację…</translation>
    </message>
    <message>
        <source>Asks, then gives every renamed file its old name back</source>
        <translation>Prosi o potwierdzenie, a następnie przywraca każdemu plikowi ze zmienioną nazwą jego dawną nazwę</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Zamyka to okno</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The Details column that says what became of each file (&quot;renamed&quot;, &quot;not an image&quot;).</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>New name</source>
        <extracomment>The Details column with the name a file got, or would have got.</extracomment>
        <translation>Nowa nazwa</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The Details column with the image format found in each file.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Each file with what became of it, its new name, its format and its folder</source>
        <translation>Każdy plik z wynikiem, nową nazwą, formatem i folderem</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>Widoczne: %1 z %n.</numerusform>
            <numerusform>Widoczne: %1 z %n.</numerusform>
            <numerusform>Widoczne: %1 z %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left as they were</source>
        <extracomment>The Details&apos; choice of the files that needed a new name and did not get it.</extracomment>
        <translation>Pozostawione bez zmian</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1 (%n niewymieniony)</numerusform>
            <numerusform>%1 (%n niewymienione)</numerusform>
            <numerusform>%1 (%n niewymienionych)</numerusform>
        </translation>
    </message>
    <message>
        <source>Puts the selected rows, or every row shown, on the clipboard as text with a header line</source>
        <extracomment>What Details&apos; Copy does.</extracomment>
        <translation>Kopiuje zaznaczone wiersze lub wszystkie widoczne do schowka jako tekst z wierszem nagłówka</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>Żaden menedżer plików nie mógł pokazać %1.</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>%n plik do zmiany nazwy</numerusform>
            <numerusform>%n pliki do zmiany nazwy</numerusform>
            <numerusform>%n plików do zmiany nazwy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n plik ze zmienioną nazwą</numerusform>
            <numerusform>%n pliki ze zmienioną nazwą</numerusform>
            <numerusform>%n plików ze zmienioną nazwą</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>%n już z właściwym rozszerzeniem</numerusform>
            <numerusform>%n już z właściwym rozszerzeniem</numerusform>
            <numerusform>%n już z właściwym rozszerzeniem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>%n nie jest obrazem</numerusform>
            <numerusform>%n nie są obrazami</numerusform>
            <numerusform>%n nie jest obrazami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>%n bez znalezionego rozszerzenia</numerusform>
            <numerusform>%n bez znalezionego rozszerzenia</numerusform>
            <numerusform>%n bez znalezionego rozszerzenia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Files moved, removed or changed by someone else before the run reached them.</extracomment>
        <translation>
            <numerusform>%n zniknął</numerusform>
            <numerusform>%n zniknęły</numerusform>
            <numerusform>%n zniknęło</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <extracomment>Files or folders named by the user that the run&apos;s scope (--exclude, --skip-hidden) leaves out.</extracomment>
        <translation>
            <numerusform>%n pominięty</numerusform>
            <numerusform>%n pominięte</numerusform>
            <numerusform>%n pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n pozostawiony bez zmian: %1</numerusform>
            <numerusform>%n pozostawione bez zmian: %1</numerusform>
            <numerusform>%n pozostawionych bez zmian: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>nie odczytano %n katalogu</numerusform>
            <numerusform>nie odczytano %n katalogów</numerusform>
            <numerusform>nie odczytano %n katalogów</numerusform>
        </translation>
    </message>
    <message>
        <source>no files</source>
        <extracomment>The run&apos;s summary when it met no file at all.</extracomment>
        <translation>brak plików</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What goes between the parts of the run&apos;s summary (&quot;3 renamed, 2 gone&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>would be renamed</source>
        <extracomment>A file of a preview (a list of files): it would get a new name.</extracomment>
        <translation>zostałby przemianowany</translation>
    </message>
    <message>
        <source>already right</source>
        <extracomment>A file of a list whose name already had the right extension.</extracomment>
        <translation>już poprawny</translation>
    </message>
    <message>
        <source>would be left as it was: %1</source>
        <extracomment>A file of a preview that would keep its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>zostałby bez zmian: %1</translation>
    </message>
    <message>
        <source>left as it was: %1</source>
        <extracomment>A file of a list that kept its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>pozostawiony bez zmian: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n zostałby bez zmian: %1</numerusform>
            <numerusform>%n zostałyby bez zmian: %1</numerusform>
            <numerusform>%n zostałoby bez zmian: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>The run&apos;s summary when its one item could not be read: %1 is its quoted name, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>nie odczytano %n elementu</numerusform>
            <numerusform>nie odczytano %n elementów</numerusform>
            <numerusform>nie odczytano %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Brak plików.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <extracomment>The summary of a run the user stopped; %1 is what it did (&quot;2 renamed, 1 not an image&quot;).</extracomment>
        <translation>Zatrzymano: %1</translation>
    </message>
    <message>
        <source>%1 is read-only to this user: permission denied to rename in it; make it writable, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 jest dla tego użytkownika tylko do odczytu: brak uprawnień do zmiany nazw; nadaj prawo zapisu i upuść go ponownie.</translation>
    </message>
    <message>
        <source>%1 is on a disk mounted read-only: nothing there can be renamed; remount it read-write, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 jest na dysku zamontowanym tylko do odczytu: nic tam nie można przemianować; zamontuj go do zapisu i upuść ponownie.</translation>
    </message>
    <message>
        <source>Left out %1: the folder could not be read: %2.</source>
        <extracomment>%1 is the quoted folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Pominięto %1: nie można odczytać folderu: %2.</translation>
    </message>
    <message>
        <source>Left out %1: it could not be read: %2.</source>
        <extracomment>%1 is the quoted item given to the run, %2 the system&apos;s reason.</extracomment>
        <translation>Pominięto %1: nie można go odczytać: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>%n więcej w Szczegółach.</numerusform>
            <numerusform>%n więcej w Szczegółach.</numerusform>
            <numerusform>%n więcej w Szczegółach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The last run left files as they were</source>
        <translation>Ostatnie uruchomienie pozostawiło pliki bez zmian</translation>
    </message>
    <message>
        <source>Previewing: nothing is renamed.</source>
        <extracomment>Under the running preview&apos;s status line, while it is built.</extracomment>
        <translation>Podgląd: nic nie jest przemianowywane.</translation>
    </message>
    <message>
        <source>Undoing: the files get their old names back.</source>
        <extracomment>Under the status line while an undo runs.</extracomment>
        <translation>Cofanie: pliki odzyskują dawne nazwy.</translation>
    </message>
    <message>
        <source>Preparing the list…</source>
        <extracomment>Under the status line while the Details window&apos;s list of a large run is made.</extracomment>
        <translation>Przygotowywanie listy…</translation>
    </message>
    <message>
        <source>Preview closed: nothing was renamed.</source>
        <extracomment>The line under the status line after the preview was closed with Cancel.</extracomment>
        <translation>Podgląd zamknięty: nic nie przemianowano.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Counting files in %1...</source>
        <extracomment>The status line while the files of a folder are counted; %1 is the folder&apos;s name.</extracomment>
        <translation>Liczenie plików w %1…</translation>
    </message>
    <message>
        <source>Collecting files in %1..</source>
        <extracomment>The status line while the files of a folder are gathered; %1 is the folder&apos;s name.</extracomment>
        <translation>Zbieranie plików w %1…</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <extracomment>The counter of a folder&apos;s files, after the status line in the terminal: %1 done of %2.</extracomment>
        <translation>(%1 z %2)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The status line during a run; %1 is the name of the file at hand.</extracomment>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <source>Undoing the run of %1 in %2...</source>
        <extracomment>The status line while a run is undone: %1 is when that run started, %2 its folder.</extracomment>
        <translation>Cofanie operacji z %1 w %2…</translation>
    </message>
    <message>
        <source>Bye.</source>
        <extracomment>The status line as the program quits after a run.</extracomment>
        <translation>Do widzenia.</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <extracomment>The status line when Help &gt; Visit the Corvane Website found no browser; %1 is the web page&apos;s address.</extracomment>
        <translation>Żadna przeglądarka internetowa nie mogła otworzyć %1</translation>
    </message>
    <message>
        <source>A run is under way: undo the last run once it has ended.</source>
        <translation>Trwa operacja: ostatnią operację można cofnąć po jej zakończeniu.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Brak operacji do cofnięcia.</translation>
    </message>
    <message>
        <source>Preview stopped: nothing was renamed.</source>
        <translation>Zatrzymano podgląd: nie zmieniono żadnej nazwy.</translation>
    </message>
    <message>
        <source>Preferences not saved: %1</source>
        <extracomment>The status line when the preferences could not be written; %1 is the system&apos;s reason.</extracomment>
        <translation>Nie zapisano preferencji: %1</translation>
    </message>
    <message>
        <source>The journals&apos; folder cannot be read: %1.</source>
        <extracomment>%1 is why the folder of the journals cannot be read.</extracomment>
        <translation>Nie można odczytać folderu dzienników: %1.</translation>
    </message>
</context>
<context>
    <name>StopReason</name>
    <message>
        <source>there was not enough memory to go on</source>
        <extracomment>Why a run stopped; shown on its own in the window&apos;s status line and after &quot;namorex: &quot; in the terminal.</extracomment>
        <translation>zabrakło pamięci, aby kontynuować</translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>run in the terminal, without the window</source>
        <translation>działa w terminalu, bez okna</translation>
    </message>
    <message>
        <source>rename nothing; print OLD -&gt; NEW for each file that would change</source>
        <translation>nie zmienia nazw; wypisuje STARA -&gt; NOWA dla każdego pliku, który by się zmienił</translation>
    </message>
    <message>
        <source>print one JSON line per file (why it got its extension), then a summary</source>
        <translation>wypisuje jeden wiersz JSON na plik (dlaczego otrzymał rozszerzenie), a potem podsumowanie</translation>
    </message>
    <message>
        <source>only the summary line on standard error (the system log still
has the problems)</source>
        <translation>wypisuje na standardowe wyjście błędów tylko wiersz podsumowania
(log systemowy nadal zawiera problemy)</translation>
    </message>
    <message>
        <source>log every file (three lines each) and the image type table&apos;s
loading lines too; also for the window</source>
        <translation>zapisuje w logu systemowym każdy plik (po trzy wiersze) oraz wiersze
wczytywania tabeli typów obrazów; także dla okna</translation>
    </message>
    <message>
        <source>leave a name whose extension is another of its
format&apos;s (photo.jpeg, scan.tiff) as it is</source>
        <translation>pozostawia bez zmian nazwę z innym rozszerzeniem tego
samego formatu (photo.jpeg, scan.tiff)</translation>
    </message>
    <message>
        <source>rename without writing a journal (such a run cannot be undone)</source>
        <translation>zmienia nazwy bez zapisywania dziennika (takiej operacji nie można cofnąć)</translation>
    </message>
    <message>
        <source>leave out what PATTERN matches (a glob on names, or with a /
on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
may be given again</source>
        <translation>pomija to, co pasuje do PATTERN (wzorzec glob dla nazw, a z /
dla ścieżki poniżej upuszczonego katalogu: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
można podać wielokrotnie</translation>
    </message>
    <message>
        <source>go at most N levels down into dropped folders (1: their own files)</source>
        <translation>schodzi najwyżej N poziomów w głąb upuszczonych katalogów (1: ich własne pliki)</translation>
    </message>
    <message>
        <source>leave out names beginning with a dot (and what such folders hold)</source>
        <translation>pomija nazwy zaczynające się od kropki (i zawartość takich katalogów)</translation>
    </message>
    <message>
        <source>rename the files of the last run (or of JOURNAL, a path or a
name --list gives) back; with --dry-run, print NEW -&gt; OLD and
rename nothing</source>
        <translation>przywraca dawne nazwy plikom ostatniej operacji (lub JOURNAL,
czyli ścieżki albo nazwy podanej przez --list); z --dry-run
wypisuje NOWA -&gt; STARA i nie zmienia nazw</translation>
    </message>
    <message>
        <source>with --undo: list the runs, newest first (when, where, how many
renames, whether undone), each with the command that undoes it</source>
        <translation>z --undo: wyświetla operacje od najnowszej (kiedy, gdzie, ile zmian
nazw, czy cofnięto), każdą z poleceniem, które ją cofa</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>wyświetla ten tekst</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>wyświetla wersję</translation>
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
        <translation>Użycie: namorex [-v] [PATH...]       otwiera okno (z PATH: przetwarza je)
        namorex --no-window PATH...  działa w terminalu
Nadaje każdemu plikowi graficznemu spośród PATH (i w katalogach, na każdym
poziomie) rozszerzenie nazwy pliku, jakiego wymaga jego zawartość, dopisując
je na końcu: photo staje się photo.jpg, plik JPEG o nazwie scan.tif staje się
scan.tif.jpg. Nic nigdy nie jest zastępowane: jeśli nazwa jest już zajęta,
plik pozostaje bez zmian.

Opcje:</translation>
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
        <translation>Domyślnie operacja pokazuje wiersz stanu (w terminalu), pliki, które zachowały
nazwy, oraz podsumowanie, na standardowym wyjściu błędów i w logu systemowym.
Kod wyjścia: 0 wszystko wykonano, 1 któryś plik zachował nazwę (nazwa zajęta,
za długa, plik nieczytelny, nie można zapisać dziennika...), 2 błędne argumenty
lub brak ekranu, 128+N zakończono sygnałem N (130 Ctrl-C, 143 SIGTERM,
129 SIGHUP, 141 odbiorca raportu zniknął).
Dzienniki operacji: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
Preferencje (w tym dotyczące zakresu: Exclude, MaxDepth, SkipHidden):
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
Rozszerzenia dla typów MIME nieznanych programowi: ~/.mime.types,
potem /etc/mime.types (lub pliki z NAMOREX_MIME_TYPES, rozdzielone dwukropkami).</translation>
    </message>
</context>
<context>
    <name>TerminalOptions</name>
    <message>
        <source>namorex: cannot start the window (%1): %2</source>
        <extracomment>%1 is the window&apos;s program file, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: nie można uruchomić okna (%1): %2</translation>
    </message>
    <message>
        <source>namorex: --exclude needs a PATTERN: --exclude &apos;*.tmp&apos;
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --exclude wymaga argumentu PATTERN: --exclude &apos;*.tmp&apos;
Polecenie „namorex --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more (not &apos;%1&apos;)</source>
        <extracomment>%1 is what was given instead of a number.</extracomment>
        <translation>namorex: --max-depth przyjmuje liczbę całkowitą poziomów, 1 lub więcej (nie „%1”)</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more</source>
        <translation>namorex: --max-depth przyjmuje liczbę całkowitą poziomów, 1 lub więcej</translation>
    </message>
    <message>
        <source>namorex: unknown option &apos;%1&apos;
Try &apos;namorex --help&apos;.</source>
        <extracomment>%1 is the option given.</extracomment>
        <translation>namorex: nieznana opcja „%1”
Polecenie „namorex --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>namorex: --list lists the runs that --undo can take: namorex --undo --list</source>
        <translation>namorex: --list wyświetla operacje, które może przyjąć --undo: namorex --undo --list</translation>
    </message>
    <message>
        <source>namorex: --undo --list takes nothing more: it lists every run.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo --list nie przyjmuje nic więcej: wyświetla wszystkie operacje.
Polecenie „namorex --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>namorex: --undo takes one journal, not paths.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo przyjmuje jeden dziennik, a nie ścieżki.
Polecenie „namorex --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>namorex: --undo goes with --dry-run (a preview) and --quiet only.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo łączy się tylko z --dry-run (podglądem) i --quiet.
Polecenie „namorex --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>namorex: --accept-synonyms goes with --no-window; the window has it in File &gt; Preferences.</source>
        <translation>namorex: --accept-synonyms działa tylko z --no-window; w oknie to ustawienie jest w menu Plik &gt; Preferencje.</translation>
    </message>
    <message>
        <source>namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden).</source>
        <translation>namorex: --exclude, --max-depth i --skip-hidden działają tylko z --no-window; okno bierze je z preferencji (Exclude, MaxDepth, SkipHidden).</translation>
    </message>
    <message>
        <source>namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.</source>
        <translation>namorex: --dry-run, --json, --quiet i --no-journal działają tylko z --no-window.</translation>
    </message>
    <message>
        <source>namorex: --quiet and --verbose cannot go together.</source>
        <translation>namorex: nie można użyć --quiet razem z --verbose.</translation>
    </message>
    <message>
        <source>namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)</source>
        <translation>namorex: --no-window wymaga ścieżki PATH: namorex --no-window PATH... (zob. namorex --help)</translation>
    </message>
    <message>
        <source>namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); to run in the terminal: namorex --no-window PATH...
</source>
        <extracomment>The variables&apos; names and the command stay as they are.</extracomment>
        <translation>namorex: brak ekranu, na którym można otworzyć okno (DISPLAY i WAYLAND_DISPLAY nie są ustawione); aby uruchomić w terminalu: namorex --no-window PATH...
</translation>
    </message>
</context>
<context>
    <name>TerminalProblems</name>
    <message>
        <source>Left out &quot;%1&quot;: the folder could not be read: %2</source>
        <extracomment>%1 is the folder&apos;s path inside what was dropped; %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Pominięto „%1”: nie można odczytać katalogu: %2</translation>
    </message>
    <message>
        <source>Would leave &quot;%1&quot; as it was: %2</source>
        <extracomment>%1 is the file&apos;s path inside what was dropped; %2 why it kept its name (from the FileOutcome context).</extracomment>
        <translation>„%1” pozostałby bez zmian: %2</translation>
    </message>
    <message>
        <source>Left &quot;%1&quot; as it was: %2</source>
        <translation>Pozostawiono „%1” bez zmian: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mounted read-only: nothing there can be renamed; remount it read-write, or use --dry-run to see what would change</source>
        <extracomment>%1 is the mount point, e.g. &quot;/media/card&quot;. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>„%1” jest zamontowany tylko do odczytu: nie można tam zmienić żadnej nazwy; należy zamontować go ponownie do odczytu i zapisu lub użyć --dry-run, aby zobaczyć, co by się zmieniło</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only to this user: permission denied to rename in it; make it writable, or use --dry-run to see what would change</source>
        <extracomment>%1 is the folder&apos;s path. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>„%1” jest tylko do odczytu dla tego użytkownika: brak uprawnień do zmiany nazw w nim; należy nadać mu prawo zapisu lub użyć --dry-run, aby zobaczyć, co by się zmieniło</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; would lead nowhere: it leads to &quot;%2&quot;, which would be renamed &quot;%3&quot;</source>
        <extracomment>%1 is the symbolic link, %2 the file it leads to, %3 that file&apos;s new name.</extracomment>
        <translation>Dowiązanie „%1” prowadziłoby donikąd: prowadzi do „%2”, którego nazwa zostałaby zmieniona na „%3”</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; leads nowhere now: it led to &quot;%2&quot;, which this run renamed &quot;%3&quot;</source>
        <translation>Dowiązanie „%1” prowadzi teraz donikąd: prowadziło do „%2”, którego nazwę ta operacja zmieniła na „%3”</translation>
    </message>
    <message>
        <source>namorex: %1 changed while it was read: its files were done as they were found.</source>
        <extracomment>%1 is the quoted folder.</extracomment>
        <translation>namorex: katalog %1 zmienił się podczas odczytu: jego pliki przetworzono tak, jak je zastano.</translation>
    </message>
    <message>
        <source>namorex: %1; the run stopped there and renamed nothing more.</source>
        <extracomment>%1 is why the run stopped, e.g. &quot;there was not enough memory to go on&quot; (from the StopReason context).</extracomment>
        <translation>namorex: %1; operacja zatrzymała się w tym miejscu i nie zmieniła już żadnej nazwy.</translation>
    </message>
    <message>
        <source>namorex: cannot find %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: nie można znaleźć %1: %2</translation>
    </message>
    <message>
        <source>namorex: cannot read %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>namorex: nothing was renamed.</source>
        <translation>namorex: nie zmieniono żadnej nazwy.</translation>
    </message>
    <message>
        <source>namorex: %1. Nothing was renamed: mend the preferences file (or move it away) and run again.</source>
        <extracomment>%1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>namorex: %1. Nie zmieniono żadnej nazwy: popraw plik preferencji (lub go przenieś) i uruchom ponownie.</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <source>%1 files/s</source>
        <extracomment>The status line&apos;s rate; %1 is a number of files a second, e.g. &quot;12&quot; or &quot;2.5&quot;.</extracomment>
        <translation>%1 plików/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line&apos;s time left in the folder; %1 is e.g. &quot;1:05&quot; or &quot;1:02:03&quot;.</extracomment>
        <translation>pozostało %1</translation>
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
            <numerusform>%n dowiązanie prowadziłoby donikąd</numerusform>
            <numerusform>%n dowiązania prowadziłyby donikąd</numerusform>
            <numerusform>%n dowiązań prowadziłoby donikąd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>%n dowiązanie prowadzi teraz donikąd</numerusform>
            <numerusform>%n dowiązania prowadzą teraz donikąd</numerusform>
            <numerusform>%n dowiązań prowadzi teraz donikąd</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before its first file</source>
        <extracomment>The summary of a run stopped by Ctrl-C or a signal; %1 is the run&apos;s summary (&quot;3 renamed, 1 gone&quot;).</extracomment>
        <translation>Zatrzymano przed pierwszym plikiem</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Zatrzymano: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>nie dotarto do %n pliku</numerusform>
            <numerusform>nie dotarto do %n plików</numerusform>
            <numerusform>nie dotarto do %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1 i %n elementu</numerusform>
            <numerusform>%1 i %n elementów</numerusform>
            <numerusform>%1 i %n elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1 i %n kolejnego elementu</numerusform>
            <numerusform>%1 i %n kolejnych elementów</numerusform>
            <numerusform>%1 i %n kolejnych elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>nie dotarto do %n elementu</numerusform>
            <numerusform>nie dotarto do %n elementów</numerusform>
            <numerusform>nie dotarto do %n elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>nie dotarto do %n kolejnego elementu</numerusform>
            <numerusform>nie dotarto do %n kolejnych elementów</numerusform>
            <numerusform>nie dotarto do %n kolejnych elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is the stopped run&apos;s summary, %2 what it did not reach.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>To see the rest, run the same command again.</source>
        <translation>Aby zobaczyć resztę, uruchom ponownie to samo polecenie.</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is); to put back the names this run changed: namorex --undo</source>
        <extracomment>&quot;namorex --undo&quot; is a command: keep it as it is.</extracomment>
        <translation>Aby przetworzyć resztę, uruchom ponownie to samo polecenie (zmienione nazwy pozostaną bez zmian); aby przywrócić nazwy zmienione przez tę operację: namorex --undo</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is).</source>
        <translation>Aby przetworzyć resztę, uruchom ponownie to samo polecenie (zmienione nazwy pozostaną bez zmian).</translation>
    </message>
</context>
<context>
    <name>TerminalUndo</name>
    <message>
        <source>can be undone: %1</source>
        <extracomment>A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>można cofnąć: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>%n z nich można cofnąć: %1</numerusform>
            <numerusform>%n z nich można cofnąć: %1</numerusform>
            <numerusform>%n z nich można cofnąć: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>undone</source>
        <translation>cofnięto</translation>
    </message>
    <message>
        <source>nothing left to undo</source>
        <translation>nie ma już nic do cofnięcia</translation>
    </message>
    <message>
        <source>none can be put back now (%1 says why)</source>
        <extracomment>%1 is the command that says why (not translated).</extracomment>
        <translation>żadnej zmiany nazwy nie można teraz cofnąć (%1 wyjaśnia dlaczego)</translation>
    </message>
    <message>
        <source>a run is still writing it</source>
        <translation>operacja nadal go zapisuje</translation>
    </message>
    <message>
        <source>will not be undone: %1</source>
        <extracomment>%1 is why (&quot;others may write it&quot;).</extracomment>
        <translation>nie zostanie cofnięta: %1</translation>
    </message>
    <message>
        <source>the run of %1 in %2</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started, %2 its quoted folder.</extracomment>
        <translation>operacja z %1 w %2</translation>
    </message>
    <message>
        <source>the run of %1</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started.</extracomment>
        <translation>operacja z %1</translation>
    </message>
    <message>
        <source>namorex: there is no run to undo.</source>
        <translation>namorex: brak operacji do cofnięcia.</translation>
    </message>
    <message>
        <source>namorex: cannot find the journal %1: %2
Try &apos;namorex --undo --list&apos; for the runs there are.</source>
        <extracomment>%1 is the quoted journal given, %2 the system&apos;s reason; the command stays as it is.</extracomment>
        <translation>namorex: nie można znaleźć dziennika %1: %2
Polecenie „namorex --undo --list” wyświetli dostępne operacje.</translation>
    </message>
    <message>
        <source>namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: %1 nadal trwa: operacja nadal zapisuje swój dziennik; można ją cofnąć po jej zakończeniu.</translation>
    </message>
    <message>
        <source>namorex: will not undo %1: %2.</source>
        <extracomment>%1 names the run, %2 is why (&quot;others may write it&quot;).</extracomment>
        <translation>namorex: %1 nie zostanie cofnięta: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 made no renames: there is nothing to undo.</source>
        <extracomment>%1 names the run.</extracomment>
        <translation>namorex: %1 nie zmieniła żadnej nazwy: nie ma nic do cofnięcia.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal.</source>
        <translation>namorex: żadna operacja nie zachowała dziennika.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal in %1.</source>
        <extracomment>%1 is the quoted journals&apos; folder.</extracomment>
        <translation>namorex: żadna operacja nie zachowała dziennika w %1.</translation>
    </message>
    <message>
        <source>%1: %3</source>
        <extracomment>A line of --undo --list: %1 is when the run started, %2 its quoted folder, %3 what can be done.</extracomment>
        <translation>%1: %3</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 w %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rename(s), %1</source>
        <extracomment>A line of --undo --list: %n renames the run made, %1 what can be done.</extracomment>
        <translation>
            <numerusform>%n zmiana nazwy, %1</numerusform>
            <numerusform>%n zmiany nazw, %1</numerusform>
            <numerusform>%n zmian nazw, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>namorex: cannot undo %1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it kept its name (&quot;it is no longer there&quot;).</extracomment>
        <translation>namorex: nie można cofnąć %1: %2</translation>
    </message>
    <message>
        <source>namorex: %1 is not marked undone: %2.</source>
        <extracomment>%1 names the run, %2 why (&quot;its journal &quot;…&quot; could not be renamed: File exists&quot;).</extracomment>
        <translation>namorex: %1 nie została oznaczona jako cofnięta: %2.</translation>
    </message>
    <message>
        <source>another undo is putting it back now</source>
        <translation>inne cofanie właśnie ją przywraca</translation>
    </message>
    <message>
        <source>namorex: cannot read the journal folder %1: %2.</source>
        <extracomment>%1 is the quoted journals&apos; folder, %2 why it cannot be read.</extracomment>
        <translation>namorex: nie można odczytać folderu dzienników %1: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 is being undone by another undo now; this one undid nothing.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: %1 jest właśnie cofana przez inne cofanie; to cofanie niczego nie cofnęło.</translation>
    </message>
</context>
<context>
    <name>UndoDetails</name>
    <message>
        <source>its old name is taken</source>
        <extracomment>A file an undo did not rename back; %1 is why.</extracomment>
        <translation>jego dawna nazwa jest zajęta</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>już go nie ma</translation>
    </message>
    <message>
        <source>another file has its name now</source>
        <translation>inny plik ma teraz jego nazwę</translation>
    </message>
    <message>
        <source>its folder is gone or moved</source>
        <translation>jego folder zniknął lub został przeniesiony</translation>
    </message>
    <message>
        <source>not put back: %1</source>
        <translation>nie przywrócono: %1</translation>
    </message>
    <message>
        <source>put back</source>
        <extracomment>A file an undo gave its old name back.</extracomment>
        <translation>przywrócono</translation>
    </message>
    <message>
        <source>not reached: the undo was stopped</source>
        <translation>nie osiągnięto: cofanie zatrzymano</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>pozostawiony bez zmian</translation>
    </message>
</context>
<context>
    <name>UndoNotMarked</name>
    <message>
        <source>the renames back in %1 could not be written to the disk: %2</source>
        <extracomment>%1 is a quoted folder, %2 the system&apos;s reason.</extracomment>
        <translation>nie udało się zapisać na dysku przywróconych nazw w %1: %2</translation>
    </message>
    <message>
        <source>another file has taken the journal&apos;s name %1</source>
        <extracomment>%1 is the quoted journal&apos;s path.</extracomment>
        <translation>inny plik zajął nazwę dziennika %1</translation>
    </message>
    <message>
        <source>its journal %1 could not be renamed: %2</source>
        <extracomment>%1 is the quoted journal&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nie można zmienić nazwy jej dziennika %1: %2</translation>
    </message>
</context>
<context>
    <name>UndoProblem</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>jego folderu już nie ma</translation>
    </message>
    <message>
        <source>its folder is not the one the run renamed in</source>
        <translation>jego folder nie jest tym, w którym operacja zmieniała nazwy</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>już go nie ma</translation>
    </message>
    <message>
        <source>it is not the file that was renamed</source>
        <translation>to nie jest plik, którego nazwę zmieniono</translation>
    </message>
    <message>
        <source>its old name %1 is taken</source>
        <extracomment>%1 is the file&apos;s old name, which another file now has.</extracomment>
        <translation>jego dawna nazwa %1 jest zajęta</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można otworzyć jego folderu: %1</translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1 (%n katalog)</numerusform>
            <numerusform>%1 (%n katalogi)</numerusform>
            <numerusform>%1 (%n katalogów)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>Cofnąć operację rozpoczętą %1, która zmieniła nazwę %n pliku w %2?&lt;br&gt;&lt;br&gt;Każdy plik, który jest nadal w stanie pozostawionym przez operację, odzyska dawną nazwę; nic nie zostanie zastąpione.</numerusform>
            <numerusform>Cofnąć operację rozpoczętą %1, która zmieniła nazwy %n plików w %2?&lt;br&gt;&lt;br&gt;Każdy plik, który jest nadal w stanie pozostawionym przez operację, odzyska dawną nazwę; nic nie zostanie zastąpione.</numerusform>
            <numerusform>Cofnąć operację rozpoczętą %1, która zmieniła nazwy %n plików w %2?&lt;br&gt;&lt;br&gt;Każdy plik, który jest nadal w stanie pozostawionym przez operację, odzyska dawną nazwę; nic nie zostanie zastąpione.</numerusform>
        </translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>w nieznanym momencie</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>Cofnij ostatnią operację</translation>
    </message>
    <message>
        <source>&amp;Undo Run</source>
        <translation>&amp;Cofnij operację</translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>Wcześniejsze cofanie zostało zatrzymane: do cofnięcia pozostała %n zmiana nazwy.</numerusform>
            <numerusform>Wcześniejsze cofanie zostało zatrzymane: do cofnięcia pozostały %n zmiany nazw.</numerusform>
            <numerusform>Wcześniejsze cofanie zostało zatrzymane: do cofnięcia pozostało %n zmian nazw.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message>
        <source>A run is still writing that journal: nothing was undone.</source>
        <translation>Operacja nadal zapisuje ten dziennik: niczego nie cofnięto.</translation>
    </message>
    <message>
        <source>That journal was not undone: %1.</source>
        <extracomment>%1 is why the journal is refused (&quot;others may write it&quot;).</extracomment>
        <translation>Nie cofnięto tego dziennika: %1.</translation>
    </message>
    <message>
        <source>That run made no renames: there is nothing to undo.</source>
        <translation>Ta operacja nie zmieniła żadnej nazwy: nie ma nic do cofnięcia.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>Cofnięto %n zmianę nazwy.</numerusform>
            <numerusform>Cofnięto %n zmiany nazw.</numerusform>
            <numerusform>Cofnięto %n zmian nazw.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>Zostałaby cofnięta %n zmiana nazwy (%1).</numerusform>
            <numerusform>Zostałyby cofnięte %n zmiany nazw (%1).</numerusform>
            <numerusform>Zostałoby cofniętych %n zmian nazw (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>Cofnięto %n zmianę nazwy (%1).</numerusform>
            <numerusform>Cofnięto %n zmiany nazw (%1).</numerusform>
            <numerusform>Cofnięto %n zmian nazw (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1 Nie udało się cofnąć %n zmiany nazwy.</numerusform>
            <numerusform>%1 Nie udało się cofnąć %n zmian nazw.</numerusform>
            <numerusform>%1 Nie udało się cofnąć %n zmian nazw.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 Undo again for the rest.</source>
        <extracomment>An undo the user stopped; %1 is what it did (&quot;Undid 5 renames.&quot;).</extracomment>
        <translation>Zatrzymano: %1 Cofnij ponownie, aby przetworzyć resztę.</translation>
    </message>
    <message>
        <source>%1 The run is not marked undone: %2.</source>
        <extracomment>%1 is what the undo did (&quot;Undid 5 renames.&quot;), %2 why the run is still not marked undone.</extracomment>
        <translation>%1 Operacja nie została oznaczona jako cofnięta: %2.</translation>
    </message>
    <message>
        <source>Another undo is putting that run back now: this one undid nothing.</source>
        <translation>Inne cofanie właśnie przywraca tę operację: to niczego nie cofnęło.</translation>
    </message>
</context>
<context>
    <name>WhyKept</name>
    <message>
        <source>the name %1 is taken</source>
        <extracomment>Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.</extracomment>
        <translation>nazwa %1 jest zajęta</translation>
    </message>
    <message>
        <source>with %1 the name would be too long</source>
        <extracomment>Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.</extracomment>
        <translation>z %1 nazwa byłaby za długa</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>the folder could not be read, so its files were left out: %1</source>
        <extracomment>Why a folder&apos;s files are missing from the run; %1 is the system&apos;s description of the error.</extracomment>
        <translation>nie można odczytać katalogu, więc jego pliki pominięto: %1</translation>
    </message>
    <message>
        <source>the journal could not be written, so it was not renamed: %1</source>
        <extracomment>Why a file kept its name; %1 is the system&apos;s description of the error.</extracomment>
        <translation>nie można zapisać dziennika, więc nie zmieniono nazwy: %1</translation>
    </message>
    <message>
        <source>it was moved, removed or changed before its turn (%1)</source>
        <extracomment>Why a file kept its name; %1 says what changed or the system&apos;s description of the error.</extracomment>
        <translation>plik został przeniesiony, usunięty lub zmieniony, zanim przyszła jego kolej (%1)</translation>
    </message>
    <message>
        <source>no extension found for its format (%1)</source>
        <extracomment>Why a file kept its name; %1 is the name of its format, e.g. &quot;Radiance HDR image&quot;.</extracomment>
        <translation>nie znaleziono rozszerzenia dla jego formatu (%1)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Why an item given to the run is in its Details; %1 is the system&apos;s reason.</extracomment>
        <translation>nie można odczytać: %1</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>namorex: %1; this launch opens a window of its own for them</source>
        <extracomment>On standard error when the running window could not be given the items; %1 is why.</extracomment>
        <translation>namorex: %1; to uruchomienie otwiera dla nich własne okno</translation>
    </message>
    <message>
        <source>namorex: later launches will open a window of their own: %1</source>
        <extracomment>On standard error when this window cannot take later launches&apos; items; %1 is why.</extracomment>
        <translation>namorex: kolejne uruchomienia otworzą własne okna: %1</translation>
    </message>
    <message>
        <source>namorex: the running window is busy; its paths go to it as soon as it answers</source>
        <translation>namorex: działające okno jest zajęte; ścieżki trafią do niego, gdy tylko odpowie</translation>
    </message>
    <message>
        <source>namorex: the interface file is missing</source>
        <translation>namorex: brak pliku interfejsu</translation>
    </message>
    <message>
        <source>namorex: the main window cannot be made from the interface file</source>
        <translation>namorex: nie można utworzyć okna głównego z pliku interfejsu</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until the preferences file is mended.</source>
        <extracomment>In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>%1. Nic nie zostanie przemianowane, dopóki plik preferencji nie zostanie poprawiony.</translation>
    </message>
</context>
</TS>
