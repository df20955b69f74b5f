<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>About Namorex</source>
        <translation>Acerca de Namorex</translation>
    </message>
    <message>
        <source>Gives image files the filename extension their content calls for.</source>
        <translation>Da a los archivos de imagen la extensión de nombre de archivo que requiere su contenido.</translation>
    </message>
    <message>
        <source>Preferences: %1</source>
        <extracomment>%1 is the preferences file, a link to its folder.</extracomment>
        <translation>Preferencias: %1</translation>
    </message>
    <message>
        <source>Journals of the runs: %1</source>
        <extracomment>%1 is the folder of the undo journals, a link to it.</extracomment>
        <translation>Registros de las ejecuciones: %1</translation>
    </message>
</context>
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 de %n archivo</numerusform>
            <numerusform>%1 de %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>%1 de %n archivo en total</numerusform>
            <numerusform>%1 de %n archivos en total</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <extracomment>Follows the whole run&apos;s progress: %1 is the progress above, %2 the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 · quedan %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the counter of a run of one folder: %1 is the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>renamed</source>
        <translation>renombrado</translation>
    </message>
    <message>
        <source>already carries it</source>
        <extracomment>The file&apos;s name already ends in the extension its content calls for.</extracomment>
        <translation>ya tiene su extensión</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>no extension found</source>
        <translation>no se encontró ninguna extensión</translation>
    </message>
    <message>
        <source>gone</source>
        <extracomment>Moved, removed or changed by someone else before its turn.</extracomment>
        <translation>desaparecido</translation>
    </message>
    <message>
        <source>name taken</source>
        <extracomment>Another file already bears the new name.</extracomment>
        <translation>nombre ya en uso</translation>
    </message>
    <message>
        <source>name too long</source>
        <extracomment>The new name does not fit the file system.</extracomment>
        <translation>nombre demasiado largo</translation>
    </message>
    <message>
        <source>refused</source>
        <extracomment>The extension holds a character a file name cannot take.</extracomment>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>journal not written</source>
        <extracomment>The undo journal&apos;s line could not be written, so the file was not renamed.</extracomment>
        <translation>registro no escrito</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>folder not read</source>
        <translation>carpeta no leída</translation>
    </message>
    <message>
        <source>not as previewed</source>
        <extracomment>A run carrying out a preview found the file other than the preview showed.</extracomment>
        <translation>distinto de la vista previa</translation>
    </message>
    <message>
        <source>left out</source>
        <extracomment>Named by the user, but left out by the run&apos;s scope (--exclude, --skip-hidden or the same preferences).</extracomment>
        <translation>omitido</translation>
    </message>
    <message>
        <source>left out by --skip-hidden</source>
        <extracomment>Why a file or folder named by the user was not done. --skip-hidden is the option&apos;s name: keep it as it is.</extracomment>
        <translation>omitido por --skip-hidden</translation>
    </message>
    <message>
        <source>left out by --exclude &apos;%1&apos;</source>
        <extracomment>Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option&apos;s name: keep it as it is.</extracomment>
        <translation>omitido por --exclude &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mounted read-only</source>
        <extracomment>Why files kept their names: the disk they are on is mounted read-only.</extracomment>
        <translation>montado como solo lectura</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>error: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, e.g. &quot;Input/output error&quot;.</extracomment>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>left out by you</source>
        <extracomment>A file the user left out of a preview: its Rename kept its name.</extracomment>
        <translation>excluido por usted</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>no file</source>
        <translation>no hay ningún archivo</translation>
    </message>
    <message>
        <source>the preview did not show it renamed</source>
        <translation>la vista previa no lo mostraba renombrado</translation>
    </message>
    <message>
        <source>it would now get another name than the preview showed</source>
        <translation>ahora recibiría un nombre distinto del que mostraba la vista previa</translation>
    </message>
    <message>
        <source>it changed after the preview</source>
        <translation>cambió después de la vista previa</translation>
    </message>
    <message>
        <source>it changed after it was read</source>
        <translation>cambió después de leerse</translation>
    </message>
    <message>
        <source>its folder was moved or replaced</source>
        <translation>su carpeta se movió o se reemplazó</translation>
    </message>
    <message>
        <source>the extension holds a &quot;/&quot;</source>
        <translation>la extensión contiene una «/»</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>JPEG image</source>
        <translation>imagen JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics image</source>
        <translation>imagen Portable Network Graphics</translation>
    </message>
    <message>
        <source>Graphics Interchange Format image</source>
        <translation>imagen Graphics Interchange Format</translation>
    </message>
    <message>
        <source>HEIF image (HEVC)</source>
        <translation>imagen HEIF (HEVC)</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>imagen TIFF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>imagen WebP</translation>
    </message>
    <message>
        <source>AV1 image</source>
        <translation>imagen AV1</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>imagen HEIF</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>mapa de bits de Windows</translation>
    </message>
    <message>
        <source>JPEG XL image</source>
        <translation>imagen JPEG XL</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics drawing</source>
        <translation>dibujo Scalable Vector Graphics</translation>
    </message>
    <message>
        <source>Photoshop document</source>
        <translation>documento Photoshop</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>icono Windows</translation>
    </message>
    <message>
        <source>Animated PNG image</source>
        <translation>imagen PNG animada</translation>
    </message>
    <message>
        <source>JPEG 2000 image</source>
        <translation>imagen JPEG 2000</translation>
    </message>
    <message>
        <source>HEIF image sequence (HEVC)</source>
        <translation>secuencia de imágenes HEIF (HEVC)</translation>
    </message>
    <message>
        <source>HEIF image sequence</source>
        <translation>secuencia de imágenes HEIF</translation>
    </message>
    <message>
        <source>Adobe Digital Negative</source>
        <translation>Adobe Digital Negative</translation>
    </message>
    <message>
        <source>Canon RAW 2 image</source>
        <translation>imagen Canon RAW 2</translation>
    </message>
    <message>
        <source>Canon RAW 3 image</source>
        <translation>imagen Canon RAW 3</translation>
    </message>
    <message>
        <source>Canon RAW image</source>
        <translation>imagen Canon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image</source>
        <translation>imagen Nikon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image (Coolpix)</source>
        <translation>imagen Nikon RAW (Coolpix)</translation>
    </message>
    <message>
        <source>Sony RAW image</source>
        <translation>imagen Sony RAW</translation>
    </message>
    <message>
        <source>Sony RAW 2 image</source>
        <translation>imagen Sony RAW 2</translation>
    </message>
    <message>
        <source>Olympus RAW image</source>
        <translation>imagen Olympus RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image</source>
        <translation>imagen Panasonic RAW</translation>
    </message>
    <message>
        <source>Leica RAW image</source>
        <translation>imagen Leica RAW</translation>
    </message>
    <message>
        <source>Fujifilm RAW image</source>
        <translation>imagen Fujifilm RAW</translation>
    </message>
    <message>
        <source>Pentax RAW image</source>
        <translation>imagen Pentax RAW</translation>
    </message>
    <message>
        <source>Samsung RAW image</source>
        <translation>imagen Samsung RAW</translation>
    </message>
    <message>
        <source>Sigma RAW image</source>
        <translation>imagen Sigma RAW</translation>
    </message>
    <message>
        <source>Hasselblad RAW image</source>
        <translation>imagen Hasselblad RAW</translation>
    </message>
    <message>
        <source>Phase One RAW image</source>
        <translation>imagen Phase One RAW</translation>
    </message>
    <message>
        <source>Minolta RAW image</source>
        <translation>imagen Minolta RAW</translation>
    </message>
    <message>
        <source>Epson RAW image</source>
        <translation>imagen Epson RAW</translation>
    </message>
    <message>
        <source>Mamiya RAW image</source>
        <translation>imagen Mamiya RAW</translation>
    </message>
    <message>
        <source>Leaf RAW image</source>
        <translation>imagen Leaf RAW</translation>
    </message>
    <message>
        <source>Kodak RAW image</source>
        <translation>imagen Kodak RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image (before RW2)</source>
        <translation>imagen Panasonic RAW (anterior a RW2)</translation>
    </message>
    <message>
        <source>BigTIFF image</source>
        <translation>imagen BigTIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 codestream</source>
        <translation>flujo de código JPEG 2000</translation>
    </message>
    <message>
        <source>JPEG 2000 extended image</source>
        <translation>imagen JPEG 2000 extendida</translation>
    </message>
    <message>
        <source>JPEG 2000 compound image</source>
        <translation>imagen compuesta JPEG 2000</translation>
    </message>
    <message>
        <source>High-throughput JPEG 2000 image</source>
        <translation>imagen JPEG 2000 de alto rendimiento</translation>
    </message>
    <message>
        <source>JPEG XR image</source>
        <translation>imagen JPEG XR</translation>
    </message>
    <message>
        <source>JPEG-LS image</source>
        <translation>imagen JPEG-LS</translation>
    </message>
    <message>
        <source>Photoshop large document</source>
        <translation>documento grande de Photoshop</translation>
    </message>
    <message>
        <source>Windows cursor</source>
        <translation>cursor Windows</translation>
    </message>
    <message>
        <source>Apple icon image</source>
        <translation>imagen de icono de Apple</translation>
    </message>
    <message>
        <source>Truevision Targa image</source>
        <translation>imagen Truevision Targa</translation>
    </message>
    <message>
        <source>PC Paintbrush image</source>
        <translation>imagen PC Paintbrush</translation>
    </message>
    <message>
        <source>Portable bitmap</source>
        <translation>imagen Portable Bitmap</translation>
    </message>
    <message>
        <source>Portable graymap</source>
        <translation>imagen Portable Graymap</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>imagen Portable Pixmap</translation>
    </message>
    <message>
        <source>Portable arbitrary map</source>
        <translation>imagen Portable Arbitrary Map</translation>
    </message>
    <message>
        <source>Portable float map</source>
        <translation>imagen Portable Float Map</translation>
    </message>
    <message>
        <source>Portable half-float map</source>
        <translation>imagen Portable Half-Float Map</translation>
    </message>
    <message>
        <source>X bitmap</source>
        <translation>imagen X Bitmap</translation>
    </message>
    <message>
        <source>X pixmap</source>
        <translation>imagen X Pixmap</translation>
    </message>
    <message>
        <source>Compressed SVG drawing</source>
        <translation>dibujo SVG comprimido</translation>
    </message>
    <message>
        <source>OpenEXR image</source>
        <translation>imagen OpenEXR</translation>
    </message>
    <message>
        <source>Radiance HDR image</source>
        <translation>imagen Radiance HDR</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>superficie de DirectDraw</translation>
    </message>
    <message>
        <source>Khronos texture</source>
        <translation>textura Khronos</translation>
    </message>
    <message>
        <source>Khronos texture 2</source>
        <translation>textura Khronos 2</translation>
    </message>
    <message>
        <source>Quite OK image</source>
        <translation>imagen Quite OK</translation>
    </message>
    <message>
        <source>Silicon Graphics image</source>
        <translation>imagen Silicon Graphics</translation>
    </message>
    <message>
        <source>Sun raster image</source>
        <translation>imagen rasterizada de Sun</translation>
    </message>
    <message>
        <source>GIMP image</source>
        <translation>imagen GIMP</translation>
    </message>
    <message>
        <source>Flexible Image Transport System image</source>
        <translation>imagen Flexible Image Transport System</translation>
    </message>
    <message>
        <source>DICOM medical image</source>
        <translation>imagen médica DICOM</translation>
    </message>
    <message>
        <source>DjVu document image</source>
        <translation>imagen de documento DjVu</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>metarchivo de Windows</translation>
    </message>
    <message>
        <source>Windows enhanced metafile</source>
        <translation>metarchivo mejorado de Windows</translation>
    </message>
    <message>
        <source>QuickDraw picture</source>
        <translation>imagen QuickDraw</translation>
    </message>
    <message>
        <source>MacPaint image</source>
        <translation>imagen MacPaint</translation>
    </message>
    <message>
        <source>QuickTime image</source>
        <translation>imagen QuickTime</translation>
    </message>
    <message>
        <source>Free Lossless Image Format image</source>
        <translation>imagen Free Lossless Image Format</translation>
    </message>
    <message>
        <source>Better Portable Graphics image</source>
        <translation>imagen Better Portable Graphics</translation>
    </message>
    <message>
        <source>OpenRaster image</source>
        <translation>imagen OpenRaster</translation>
    </message>
    <message>
        <source>Krita document</source>
        <translation>documento Krita</translation>
    </message>
    <message>
        <source>Multiple-image Network Graphics animation</source>
        <translation>animación Multiple-image Network Graphics</translation>
    </message>
    <message>
        <source>JPEG Network Graphics image</source>
        <translation>imagen JPEG Network Graphics</translation>
    </message>
    <message>
        <source>farbfeld image</source>
        <translation>imagen farbfeld</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>imagen Wireless Bitmap</translation>
    </message>
    <message>
        <source>Windows animated cursor</source>
        <translation>cursor animado de Windows</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>matriz de mapas de bits OS/2</translation>
    </message>
    <message>
        <source>OS/2 icon</source>
        <translation>icono OS/2</translation>
    </message>
    <message>
        <source>OS/2 pointer</source>
        <translation>puntero OS/2</translation>
    </message>
    <message>
        <source>HEIF image (AVC)</source>
        <translation>imagen HEIF (AVC)</translation>
    </message>
    <message>
        <source>HEIF image (JPEG 2000)</source>
        <translation>imagen HEIF (JPEG 2000)</translation>
    </message>
    <message>
        <source>Encapsulated PostScript drawing</source>
        <translation>dibujo Encapsulated PostScript</translation>
    </message>
    <message>
        <source>Stereo JPEG image</source>
        <translation>imagen JPEG estéreo</translation>
    </message>
    <message>
        <source>Kyocera RAW image</source>
        <translation>imagen Kyocera RAW</translation>
    </message>
    <message>
        <source>FlashPix image</source>
        <translation>imagen FlashPix</translation>
    </message>
    <message>
        <source>Digital Picture Exchange image</source>
        <translation>imagen Digital Picture Exchange</translation>
    </message>
    <message>
        <source>IFF interleaved bitmap</source>
        <translation>mapa de bits entrelazado IFF</translation>
    </message>
    <message>
        <source>Paint Shop Pro image</source>
        <translation>imagen Paint Shop Pro</translation>
    </message>
    <message>
        <source>ImageMagick image</source>
        <translation>imagen ImageMagick</translation>
    </message>
    <message>
        <source>X window dump</source>
        <translation>volcado de ventana X</translation>
    </message>
    <message>
        <source>Kodak Photo CD image</source>
        <translation>imagen Kodak Photo CD</translation>
    </message>
    <message>
        <source>Multi-page PCX image</source>
        <translation>imagen PCX multipágina</translation>
    </message>
    <message>
        <source>PlayStation texture image</source>
        <translation>imagen de textura de PlayStation</translation>
    </message>
    <message>
        <source>Progressive Graphics File image</source>
        <translation>imagen Progressive Graphics File</translation>
    </message>
    <message>
        <source>WordPerfect graphic</source>
        <translation>gráfico de WordPerfect</translation>
    </message>
    <message>
        <source>XV thumbnail</source>
        <translation>miniatura XV</translation>
    </message>
    <message>
        <source>GIMP pattern</source>
        <translation>patrón de GIMP</translation>
    </message>
    <message>
        <source>GIMP brush</source>
        <translation>pincel de GIMP</translation>
    </message>
    <message>
        <source>GIMP brush pipe</source>
        <translation>pincel animado de GIMP</translation>
    </message>
    <message>
        <source>ASTC compressed texture</source>
        <translation>textura comprimida ASTC</translation>
    </message>
    <message>
        <source>Extensible Image Serialization Format image</source>
        <translation>imagen Extensible Image Serialization Format</translation>
    </message>
    <message>
        <source>Zeiss microscopy image</source>
        <translation>imagen de microscopía Zeiss</translation>
    </message>
    <message>
        <source>MRC electron microscopy image</source>
        <translation>imagen de microscopía electrónica MRC</translation>
    </message>
    <message>
        <source>Analyze 7.5 medical image header</source>
        <translation>encabezado de imagen médica Analyze 7.5</translation>
    </message>
    <message>
        <source>FLIR public image</source>
        <translation>imagen pública FLIR</translation>
    </message>
    <message>
        <source>Lytro light field picture</source>
        <translation>imagen de campo de luz Lytro</translation>
    </message>
    <message>
        <source>Blizzard texture</source>
        <translation>textura Blizzard</translation>
    </message>
    <message>
        <source>Quake 2 texture</source>
        <translation>textura Quake 2</translation>
    </message>
    <message>
        <source>FLI animation</source>
        <translation>animación FLI</translation>
    </message>
    <message>
        <source>FLC animation</source>
        <translation>animación FLC</translation>
    </message>
    <message>
        <source>Pixar raster image</source>
        <translation>imagen rasterizada de Pixar</translation>
    </message>
    <message>
        <source>SPIDER electron microscopy image</source>
        <translation>imagen de microscopía electrónica SPIDER</translation>
    </message>
    <message>
        <source>IFUNC Image Memory image</source>
        <translation>imagen IFUNC Image Memory</translation>
    </message>
    <message>
        <source>IM Tools image</source>
        <translation>imagen IM Tools</translation>
    </message>
    <message>
        <source>GD image</source>
        <translation>imagen GD</translation>
    </message>
    <message>
        <source>Microsoft Paint image</source>
        <translation>imagen Microsoft Paint</translation>
    </message>
    <message>
        <source>Microsoft Image Composer image</source>
        <translation>imagen Microsoft Image Composer</translation>
    </message>
    <message>
        <source>FTEX texture, compressed</source>
        <translation>textura FTEX, comprimida</translation>
    </message>
    <message>
        <source>FTEX texture, uncompressed</source>
        <translation>textura FTEX, sin comprimir</translation>
    </message>
    <message>
        <source>ETC1 or ETC2 texture</source>
        <translation>textura ETC1 o ETC2</translation>
    </message>
    <message>
        <source>Device-independent bitmap</source>
        <translation>mapa de bits independiente del dispositivo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Namorex Help</source>
        <translation>Ayuda de Namorex</translation>
    </message>
</context>
<context>
    <name>JournalRefusal</name>
    <message>
        <source>line %1 is not one that a run writes</source>
        <extracomment>%1 is the number of a journal&apos;s line that no run would have written.</extracomment>
        <translation>la línea %1 no es de las que escribe una ejecución</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1); only its owner can undo it</source>
        <extracomment>%1 is the number of the user who owns the journal.</extracomment>
        <translation>pertenece a otro usuario (uid %1); solo su propietario puede deshacerlo</translation>
    </message>
    <message>
        <source>others may write it</source>
        <translation>otros pueden escribir en él</translation>
    </message>
    <message>
        <source>it is a symbolic link; only a journal itself is undone, never through a link</source>
        <translation>es un enlace simbólico; solo se deshace un registro en sí, nunca a través de un enlace</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Drop files, folders or disks here to give their images the extensions their content calls for</source>
        <translation>Suelte aquí archivos, carpetas o discos para dar a sus imágenes las extensiones que requiere su contenido</translation>
    </message>
    <message>
        <source>Drop files, folders or disks here</source>
        <translation>Suelte aquí archivos, carpetas o discos</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>A run is under way</source>
        <translation>Hay una ejecución en curso</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>How far the run is through its files</source>
        <translation>Cuánto ha avanzado la ejecución en sus archivos</translation>
    </message>
    <message>
        <source>Stops the run before the next file (Esc)</source>
        <translation>Detiene la ejecución antes del siguiente archivo (Esc)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Dete&amp;ner</translation>
    </message>
    <message>
        <source>Stop before the next file (Esc)</source>
        <translation>Detener antes del siguiente archivo (Esc)</translation>
    </message>
    <message>
        <source>What the last run did</source>
        <translation>Lo que hizo la última ejecución</translation>
    </message>
    <message>
        <source>Lists what the run renamed and what kept its name, and why</source>
        <translation>Muestra lo que la ejecución renombró y lo que conservó su nombre, y por qué</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>&amp;Detalles…</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>Qué archivos conservaron su nombre, y por qué</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Zona para soltar</translation>
    </message>
    <message>
        <source>Files and folders dropped here get their extensions at once</source>
        <translation>Los archivos y carpetas que se sueltan aquí reciben sus extensiones de inmediato</translation>
    </message>
    <message>
        <source>What Namorex is doing, or what a drop does</source>
        <translation>Lo que hace Namorex, o lo que hace soltar algo</translation>
    </message>
    <message>
        <source>Drop files or folders here or on the Namorex launcher: every image in them, at every depth, gets its format&apos;s extension appended at once. File &gt; Preview… shows the new names first.</source>
        <translation>Suelte archivos o carpetas aquí o en el lanzador de Namorex: cada imagen que contengan, a cualquier profundidad, recibe de inmediato la extensión de su formato al final del nombre. Archivo &gt; Vista previa… muestra antes los nombres nuevos.</translation>
    </message>
    <message>
        <source>Choose files or a folder whose images get their extensions, as a drop does</source>
        <translation>Elegir archivos o una carpeta cuyas imágenes reciben sus extensiones, como al soltarlos</translation>
    </message>
    <message>
        <source>How many files of the folder at hand are done</source>
        <translation>Cuántos archivos de la carpeta actual están hechos</translation>
    </message>
    <message>
        <source>How many files of the whole run are done, and the time left</source>
        <translation>Cuántos archivos de toda la ejecución están hechos, y el tiempo restante</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>&amp;Vista previa…</translation>
    </message>
    <message>
        <source>Choose files, and see what they would be named before anything is renamed</source>
        <translation>Elegir archivos y ver cómo se llamarían antes de renombrar nada</translation>
    </message>
    <message>
        <source>Preview Fol&amp;der…</source>
        <translation>Vista previa de ca&amp;rpeta…</translation>
    </message>
    <message>
        <source>Choose a folder or disk, and see what its files would be named before anything is renamed</source>
        <translation>Elegir una carpeta o un disco y ver cómo se llamarían sus archivos antes de renombrar nada</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>&amp;Deshacer la última ejecución</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Namorex &amp;Help</source>
        <translation>&amp;Ayuda de Namorex</translation>
    </message>
    <message>
        <source>&amp;About Namorex</source>
        <translation>Acerca &amp;de Namorex</translation>
    </message>
    <message>
        <source>Add Extensions to &amp;Files…</source>
        <translation>Añadir extensiones a &amp;archivos…</translation>
    </message>
    <message>
        <source>Choose files: each image among them gets its extension at once</source>
        <translation>Elegir archivos: cada imagen entre ellos recibe su extensión de inmediato</translation>
    </message>
    <message>
        <source>Add Extensions in F&amp;older…</source>
        <translation>Añadir extensiones en una &amp;carpeta…</translation>
    </message>
    <message>
        <source>Choose a folder or disk: each image in it, at every depth, gets its extension at once</source>
        <translation>Elegir una carpeta o un disco: cada imagen que contenga, a cualquier profundidad, recibe su extensión de inmediato</translation>
    </message>
    <message>
        <source>Visit the Corvane &amp;Website</source>
        <translation>Visitar el sitio &amp;web de Corvane</translation>
    </message>
</context>
<context>
    <name>OpenChooser</name>
    <message>
        <source>Preview Folder</source>
        <translation>Vista previa de carpeta</translation>
    </message>
    <message>
        <source>Preview Files</source>
        <translation>Vista previa de archivos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Add Extensions in Folder</source>
        <translation>Añadir extensiones en una carpeta</translation>
    </message>
    <message>
        <source>Add Extensions to Files</source>
        <translation>Añadir extensiones a archivos</translation>
    </message>
    <message>
        <source>Add Extensions</source>
        <translation>Añadir extensiones</translation>
    </message>
</context>
<context>
    <name>PreferencesProblem</name>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the preferences file&apos;s path, which is a folder or something else.</extracomment>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>cannot keep the unreadable preferences file aside: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede apartar el archivo de preferencias ilegible: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the preferences in (HOME is not set)</source>
        <translation>no hay carpeta personal donde guardar las preferencias (HOME no está definida)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no JSON object of preferences</source>
        <extracomment>%1 is the preferences file&apos;s path; the file is empty, or is not JSON, or holds something else than an object.</extracomment>
        <translation>%1 no contiene ningún objeto JSON de preferencias</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1: Exclude takes an array of patterns, each a text that is not empty, as in [&quot;*.tmp&quot;] (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. Exclude is a key of the file: keep it as it is.</extracomment>
        <translation>%1: Exclude espera una matriz de patrones, cada uno un texto no vacío, como [&quot;*.tmp&quot;] (no %2)</translation>
    </message>
    <message>
        <source>%1: MaxDepth takes a whole number of levels, 1 or more (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.</extracomment>
        <translation>%1: MaxDepth espera un número entero de niveles, 1 o más (no %2)</translation>
    </message>
    <message>
        <source>%1: SkipHidden takes true or false (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.</extracomment>
        <translation>%1: SkipHidden espera true o false (no %2)</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Namorex Preferences</source>
        <translation>Preferencias de Namorex</translation>
    </message>
    <message>
        <source>Namorex quits by itself one second after each run</source>
        <translation>Namorex se cierra solo un segundo después de cada ejecución</translation>
    </message>
    <message>
        <source>&amp;Quit one second after a run</source>
        <translation>Salir un se&amp;gundo después de una ejecución</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff keep their names instead of gaining .jpg and .tif</source>
        <translation>photo.jpeg y scan.tiff conservan su nombre en lugar de recibir .jpg y .tif</translation>
    </message>
    <message>
        <source>&amp;Accept other extensions of the same format</source>
        <translation>&amp;Aceptar otras extensiones del mismo formato</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff then keep their names instead of gaining .jpg and .tif.</source>
        <translation>photo.jpeg y scan.tiff conservan entonces su nombre en lugar de recibir .jpg y .tif.</translation>
    </message>
    <message>
        <source>Each drop and each Open first shows what would be renamed, and renames only when asked to</source>
        <translation>Cada vez que se suelta o se abre algo, primero se muestra lo que se renombraría, y solo se renombra cuando se pide</translation>
    </message>
    <message>
        <source>Show a pre&amp;view before renaming</source>
        <translation>Mostrar una &amp;vista previa antes de renombrar</translation>
    </message>
    <message>
        <source>&amp;Never add these extensions:</source>
        <translation>&amp;No añadir nunca estas extensiones:</translation>
    </message>
    <message>
        <source>Extensions never to add, each with its dot, separated by spaces, for example .tif .tiff</source>
        <translation>Extensiones que no se añadirán nunca, cada una con su punto, separadas por espacios, por ejemplo .tif .tiff</translation>
    </message>
    <message>
        <source>Each with its dot, separated by spaces, for example: .tif .tiff. Letter case counts.</source>
        <translation>Cada una con su punto, separadas por espacios, por ejemplo: .tif .tiff. Se distinguen mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>“%1” holds a comma: separate the extensions with spaces only.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the extension typed, with its sign.</extracomment>
        <translation>«%1» contiene una coma: separe las extensiones solo con espacios.</translation>
    </message>
    <message>
        <source>“%1” holds a semicolon: separate the extensions with spaces only.</source>
        <translation>«%1» contiene un punto y coma: separe las extensiones solo con espacios.</translation>
    </message>
    <message>
        <source>“%1” holds a tab or a line break: separate the extensions with spaces only.</source>
        <translation>«%1» contiene un tabulador o un salto de línea: separe las extensiones solo con espacios.</translation>
    </message>
    <message>
        <source>A dot alone is no extension: write its letters too, as in .tif.</source>
        <translation>Un punto solo no es una extensión: escriba también sus letras, como en .tif.</translation>
    </message>
    <message>
        <source>“%1” cannot be stored: an extension here may hold only the letters, digits and signs of Western European languages.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the character that cannot be stored.</extracomment>
        <translation>«%1» no se puede guardar: aquí una extensión solo puede contener letras, cifras y signos de las lenguas de Europa occidental.</translation>
    </message>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>El texto tiene %n carácter; se pueden guardar 255 como máximo.</numerusform>
            <numerusform>El texto tiene %n caracteres; se pueden guardar 255 como máximo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keeps the preferences as they are set here</source>
        <translation>Guarda las preferencias tal como están aquí</translation>
    </message>
    <message>
        <source>Closes the preferences, keeping them as they were</source>
        <translation>Cierra las preferencias y las deja como estaban</translation>
    </message>
    <message>
        <source>&amp;Leave out files and folders named:</source>
        <translation>&amp;Omitir archivos y carpetas con el nombre:</translation>
    </message>
    <message>
        <source>Patterns of the names a run leaves out, separated by spaces, for example *.raw .git</source>
        <translation>Patrones de los nombres que una ejecución omite, separados por espacios, por ejemplo *.raw .git</translation>
    </message>
    <message>
        <source>Patterns separated by spaces, for example: *.raw .git. A folder left out is not looked into.</source>
        <translation>Patrones separados por espacios, por ejemplo: *.raw .git. En una carpeta omitida no se entra.</translation>
    </message>
    <message>
        <source>Look into folders to a &amp;depth of:</source>
        <translation>Entrar en carpetas hasta una &amp;profundidad de:</translation>
    </message>
    <message>
        <source>How many levels of folders a run looks into; every depth when set to its lowest</source>
        <translation>Cuántos niveles de carpetas recorre una ejecución; en el valor más bajo, todas las profundidades</translation>
    </message>
    <message>
        <source>every depth</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>Files and folders whose names begin with a dot are left out</source>
        <translation>Se omiten los archivos y carpetas cuyo nombre empieza por un punto</translation>
    </message>
    <message>
        <source>Leave out &amp;hidden files and folders</source>
        <translation>Omitir archivos y carpetas &amp;ocultos</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Makes the renames shown here, each file checked again first</source>
        <translation>Hace los cambios de nombre mostrados aquí, tras volver a comprobar cada archivo</translation>
    </message>
    <message>
        <source>Closes the preview, renaming nothing</source>
        <translation>Cierra la vista previa sin renombrar nada</translation>
    </message>
    <message>
        <source>Would be renamed</source>
        <extracomment>The preview&apos;s choice of the files it would rename.</extracomment>
        <translation>Se renombrarían</translation>
    </message>
    <message>
        <source>Would keep their names</source>
        <extracomment>The preview&apos;s choice of the files that would keep their names.</extracomment>
        <translation>Conservarían su nombre</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <extracomment>The preview&apos;s choice of the files whose new name is taken, too long or refused.</extracomment>
        <translation>Conflictos</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until you choose Rename.</source>
        <extracomment>The Preview window&apos;s heading: %1 is what the run would do (&quot;3 would be renamed, 1 not an image&quot;); &quot;Rename&quot; is the window&apos;s button.</extracomment>
        <translation>%1. No se renombra nada hasta que elija Renombrar.</translation>
    </message>
    <message>
        <source>&amp;Leave Out Folder</source>
        <extracomment>The preview&apos;s button that leaves the selected files&apos; folders out of the Rename.</extracomment>
        <translation>&amp;Excluir carpeta</translation>
    </message>
    <message>
        <source>Leaves every file of the selected files&apos; folders out of the Rename: they keep their names</source>
        <translation>Excluye del renombrado todos los archivos de las carpetas de los archivos seleccionados: conservan su nombre</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Files of the run</source>
        <translation>Archivos de la ejecución</translation>
    </message>
    <message>
        <source>What the Run Did</source>
        <translation>Lo que hizo la ejecución</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renombrados</translation>
    </message>
    <message>
        <source>Kept their names</source>
        <translation>Sin renombrar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Which of the run&apos;s files the list shows</source>
        <translation>Qué archivos de la ejecución muestra la lista</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Filter by name or folder</source>
        <translation>Filtrar por nombre o carpeta</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Lists only the files whose name or folder holds this text</source>
        <translation>Muestra solo los archivos cuyo nombre o carpeta contiene este texto</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir carpeta</translation>
    </message>
    <message>
        <source>Shows the selected file&apos;s folder in the file manager</source>
        <translation>Muestra la carpeta del archivo seleccionado en el gestor de archivos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Undo This Run…</source>
        <translation>&amp;Deshacer esta ejecución…</translation>
    </message>
    <message>
        <source>Asks, then gives every renamed file its old name back</source>
        <translation>Pregunta y luego devuelve a cada archivo renombrado su nombre anterior</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The Details column that says what became of each file (&quot;renamed&quot;, &quot;not an image&quot;).</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>New name</source>
        <extracomment>The Details column with the name a file got, or would have got.</extracomment>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The Details column with the image format found in each file.</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Each file with what became of it, its new name, its format and its folder</source>
        <translation>Cada archivo con su resultado, su nombre nuevo, su formato y su carpeta</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>Se muestra %1 de %n.</numerusform>
            <numerusform>Se muestran %1 de %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left as they were</source>
        <extracomment>The Details&apos; choice of the files that needed a new name and did not get it.</extracomment>
        <translation>Dejados como estaban</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1 (%n no listado)</numerusform>
            <numerusform>%1 (%n no listados)</numerusform>
        </translation>
    </message>
    <message>
        <source>Puts the selected rows, or every row shown, on the clipboard as text with a header line</source>
        <extracomment>What Details&apos; Copy does.</extracomment>
        <translation>Copia al portapapeles las filas seleccionadas, o todas las mostradas, como texto con una línea de encabezado</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>Ningún gestor de archivos pudo mostrar %1.</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>%n se renombraría</numerusform>
            <numerusform>%n se renombrarían</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n renombrado</numerusform>
            <numerusform>%n renombrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>%n ya correcto</numerusform>
            <numerusform>%n ya correctos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>%n no es una imagen</numerusform>
            <numerusform>%n no son imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>%n sin extensión encontrada</numerusform>
            <numerusform>%n sin extensión encontrada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Files moved, removed or changed by someone else before the run reached them.</extracomment>
        <translation>
            <numerusform>%n desaparecido</numerusform>
            <numerusform>%n desaparecidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <extracomment>Files or folders named by the user that the run&apos;s scope (--exclude, --skip-hidden) leaves out.</extracomment>
        <translation>
            <numerusform>%n omitido</numerusform>
            <numerusform>%n omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n sin cambios: %1</numerusform>
            <numerusform>%n sin cambios: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>%n carpeta no se pudo leer</numerusform>
            <numerusform>%n carpetas no se pudieron leer</numerusform>
        </translation>
    </message>
    <message>
        <source>no files</source>
        <extracomment>The run&apos;s summary when it met no file at all.</extracomment>
        <translation>ningún archivo</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What goes between the parts of the run&apos;s summary (&quot;3 renamed, 2 gone&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>would be renamed</source>
        <extracomment>A file of a preview (a list of files): it would get a new name.</extracomment>
        <translation>se renombraría</translation>
    </message>
    <message>
        <source>already right</source>
        <extracomment>A file of a list whose name already had the right extension.</extracomment>
        <translation>ya correcto</translation>
    </message>
    <message>
        <source>would be left as it was: %1</source>
        <extracomment>A file of a preview that would keep its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>se dejaría como estaba: %1</translation>
    </message>
    <message>
        <source>left as it was: %1</source>
        <extracomment>A file of a list that kept its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>dejado como estaba: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n se dejaría sin cambios: %1</numerusform>
            <numerusform>%n se dejarían sin cambios: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>The run&apos;s summary when its one item could not be read: %1 is its quoted name, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>%n no se pudo leer</numerusform>
            <numerusform>%n no se pudieron leer</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Ningún archivo.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <extracomment>The summary of a run the user stopped; %1 is what it did (&quot;2 renamed, 1 not an image&quot;).</extracomment>
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <source>%1 is read-only to this user: permission denied to rename in it; make it writable, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 es de solo lectura para este usuario: no se permite renombrar en ella; hágala escribible y suéltela de nuevo.</translation>
    </message>
    <message>
        <source>%1 is on a disk mounted read-only: nothing there can be renamed; remount it read-write, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 está en un disco montado en solo lectura: no se puede renombrar nada allí; vuelva a montarlo en lectura y escritura y suéltela de nuevo.</translation>
    </message>
    <message>
        <source>Left out %1: the folder could not be read: %2.</source>
        <extracomment>%1 is the quoted folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Se omitió %1: no se pudo leer la carpeta: %2.</translation>
    </message>
    <message>
        <source>Left out %1: it could not be read: %2.</source>
        <extracomment>%1 is the quoted item given to the run, %2 the system&apos;s reason.</extracomment>
        <translation>Se omitió %1: no se pudo leer: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>%n más en Detalles.</numerusform>
            <numerusform>%n más en Detalles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The last run left files as they were</source>
        <translation>La última ejecución dejó archivos como estaban</translation>
    </message>
    <message>
        <source>Previewing: nothing is renamed.</source>
        <extracomment>Under the running preview&apos;s status line, while it is built.</extracomment>
        <translation>Vista previa: no se renombra nada.</translation>
    </message>
    <message>
        <source>Undoing: the files get their old names back.</source>
        <extracomment>Under the status line while an undo runs.</extracomment>
        <translation>Deshaciendo: los archivos recuperan sus nombres anteriores.</translation>
    </message>
    <message>
        <source>Preparing the list…</source>
        <extracomment>Under the status line while the Details window&apos;s list of a large run is made.</extracomment>
        <translation>Preparando la lista…</translation>
    </message>
    <message>
        <source>Preview closed: nothing was renamed.</source>
        <extracomment>The line under the status line after the preview was closed with Cancel.</extracomment>
        <translation>Vista previa cerrada: no se renombró nada.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Counting files in %1...</source>
        <extracomment>The status line while the files of a folder are counted; %1 is the folder&apos;s name.</extracomment>
        <translation>Contando los archivos de %1…</translation>
    </message>
    <message>
        <source>Collecting files in %1..</source>
        <extracomment>The status line while the files of a folder are gathered; %1 is the folder&apos;s name.</extracomment>
        <translation>Reuniendo los archivos de %1…</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <extracomment>The counter of a folder&apos;s files, after the status line in the terminal: %1 done of %2.</extracomment>
        <translation>(%1 de %2)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The status line during a run; %1 is the name of the file at hand.</extracomment>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Undoing the run of %1 in %2...</source>
        <extracomment>The status line while a run is undone: %1 is when that run started, %2 its folder.</extracomment>
        <translation>Deshaciendo la ejecución del %1 en %2…</translation>
    </message>
    <message>
        <source>Bye.</source>
        <extracomment>The status line as the program quits after a run.</extracomment>
        <translation>Adiós.</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <extracomment>The status line when Help &gt; Visit the Corvane Website found no browser; %1 is the web page&apos;s address.</extracomment>
        <translation>Ningún navegador web pudo abrir %1</translation>
    </message>
    <message>
        <source>A run is under way: undo the last run once it has ended.</source>
        <translation>Hay una ejecución en curso: deshaga la última ejecución cuando haya terminado.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>No hay ninguna ejecución que deshacer.</translation>
    </message>
    <message>
        <source>Preview stopped: nothing was renamed.</source>
        <translation>Vista previa detenida: no se renombró nada.</translation>
    </message>
    <message>
        <source>Preferences not saved: %1</source>
        <extracomment>The status line when the preferences could not be written; %1 is the system&apos;s reason.</extracomment>
        <translation>No se guardaron las preferencias: %1</translation>
    </message>
    <message>
        <source>The journals&apos; folder cannot be read: %1.</source>
        <extracomment>%1 is why the folder of the journals cannot be read.</extracomment>
        <translation>No se puede leer la carpeta de los registros: %1.</translation>
    </message>
</context>
<context>
    <name>StopReason</name>
    <message>
        <source>there was not enough memory to go on</source>
        <extracomment>Why a run stopped; shown on its own in the window&apos;s status line and after &quot;namorex: &quot; in the terminal.</extracomment>
        <translation>no había memoria suficiente para continuar</translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>run in the terminal, without the window</source>
        <translation>ejecutar en la terminal, sin la ventana</translation>
    </message>
    <message>
        <source>rename nothing; print OLD -&gt; NEW for each file that would change</source>
        <translation>no renombrar nada; mostrar ANTIGUO -&gt; NUEVO para cada archivo
que cambiaría</translation>
    </message>
    <message>
        <source>print one JSON line per file (why it got its extension), then a summary</source>
        <translation>mostrar una línea JSON por archivo (por qué recibió su extensión)
y después un resumen</translation>
    </message>
    <message>
        <source>only the summary line on standard error (the system log still
has the problems)</source>
        <translation>solo la línea de resumen en la salida de error estándar (el
registro del sistema sigue recogiendo los problemas)</translation>
    </message>
    <message>
        <source>log every file (three lines each) and the image type table&apos;s
loading lines too; also for the window</source>
        <translation>registrar cada archivo (tres líneas por archivo) y también las
líneas de carga de la tabla de tipos de imagen; también para la ventana</translation>
    </message>
    <message>
        <source>leave a name whose extension is another of its
format&apos;s (photo.jpeg, scan.tiff) as it is</source>
        <translation>dejar como está un nombre cuya extensión es otra de su
formato (photo.jpeg, scan.tiff)</translation>
    </message>
    <message>
        <source>rename without writing a journal (such a run cannot be undone)</source>
        <translation>renombrar sin escribir un registro (esa ejecución no se puede
deshacer)</translation>
    </message>
    <message>
        <source>leave out what PATTERN matches (a glob on names, or with a /
on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
may be given again</source>
        <translation>omitir lo que coincida con PATTERN (un glob sobre los nombres o,
con una /, sobre la ruta bajo la carpeta soltada: &apos;*.tmp&apos;,
&apos;2019/raw&apos;); se puede indicar varias veces</translation>
    </message>
    <message>
        <source>go at most N levels down into dropped folders (1: their own files)</source>
        <translation>bajar como máximo N niveles en las carpetas soltadas
(1: sus propios archivos)</translation>
    </message>
    <message>
        <source>leave out names beginning with a dot (and what such folders hold)</source>
        <translation>omitir los nombres que empiezan por un punto (y lo que contienen
esas carpetas)</translation>
    </message>
    <message>
        <source>rename the files of the last run (or of JOURNAL, a path or a
name --list gives) back; with --dry-run, print NEW -&gt; OLD and
rename nothing</source>
        <translation>devolver su nombre anterior a los archivos de la última ejecución
(o de JOURNAL, una ruta o un nombre que da --list); con --dry-run,
mostrar NUEVO -&gt; ANTIGUO sin renombrar nada</translation>
    </message>
    <message>
        <source>with --undo: list the runs, newest first (when, where, how many
renames, whether undone), each with the command that undoes it</source>
        <translation>con --undo: listar las ejecuciones, de la más reciente a la más
antigua (cuándo, dónde, cuántos cambios de nombre, si se deshizo),
cada una con el comando que la deshace</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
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
        <translation>Uso: namorex [-v] [PATH...]       abrir la ventana (con PATH: procesarlos)
     namorex --no-window PATH...  procesar en la terminal
Da a cada archivo de imagen entre PATH (y en las carpetas, a cualquier
profundidad) la extensión de nombre de archivo que requiere su contenido,
añadiéndola: photo pasa a ser photo.jpg, un JPEG llamado scan.tif pasa a
ser scan.tif.jpg. Nunca se reemplaza nada: un nombre ya en uso deja el
archivo como estaba.

Opciones:</translation>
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
        <translation>De forma predeterminada, una ejecución muestra una línea de estado (en una terminal),
los archivos que conservaron su nombre y un resumen, en la salida de error estándar y
en el registro del sistema.
Estado de salida: 0 todo hecho, 1 algún archivo conservó su nombre (nombre ya en uso,
demasiado largo, ilegible, no se pudo escribir el registro…), 2 argumentos incorrectos
o ninguna pantalla, 128+N terminado por la señal N (130 Ctrl-C, 143 SIGTERM,
129 SIGHUP, 141 el lector del informe desapareció).
Registros de las ejecuciones: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
Preferencias (entre ellas las del alcance: Exclude, MaxDepth, SkipHidden):
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
Extensiones para los tipos MIME que el programa no conoce: ~/.mime.types,
y después /etc/mime.types (o los archivos de NAMOREX_MIME_TYPES, separados por
dos puntos).</translation>
    </message>
</context>
<context>
    <name>TerminalOptions</name>
    <message>
        <source>namorex: cannot start the window (%1): %2</source>
        <extracomment>%1 is the window&apos;s program file, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: no se puede iniciar la ventana (%1): %2</translation>
    </message>
    <message>
        <source>namorex: --exclude needs a PATTERN: --exclude &apos;*.tmp&apos;
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --exclude necesita un PATTERN: --exclude &apos;*.tmp&apos;
Pruebe «namorex --help» para más información.</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more (not &apos;%1&apos;)</source>
        <extracomment>%1 is what was given instead of a number.</extracomment>
        <translation>namorex: --max-depth admite un número entero de niveles, 1 o más (no «%1»)</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more</source>
        <translation>namorex: --max-depth admite un número entero de niveles, 1 o más</translation>
    </message>
    <message>
        <source>namorex: unknown option &apos;%1&apos;
Try &apos;namorex --help&apos;.</source>
        <extracomment>%1 is the option given.</extracomment>
        <translation>namorex: opción desconocida «%1»
Pruebe «namorex --help» para más información.</translation>
    </message>
    <message>
        <source>namorex: --list lists the runs that --undo can take: namorex --undo --list</source>
        <translation>namorex: --list muestra las ejecuciones que admite --undo: namorex --undo --list</translation>
    </message>
    <message>
        <source>namorex: --undo --list takes nothing more: it lists every run.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo --list no admite nada más: muestra todas las ejecuciones.
Pruebe «namorex --help» para más información.</translation>
    </message>
    <message>
        <source>namorex: --undo takes one journal, not paths.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo admite un registro, no rutas.
Pruebe «namorex --help» para más información.</translation>
    </message>
    <message>
        <source>namorex: --undo goes with --dry-run (a preview) and --quiet only.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo solo se usa con --dry-run (una vista previa) y --quiet.
Pruebe «namorex --help» para más información.</translation>
    </message>
    <message>
        <source>namorex: --accept-synonyms goes with --no-window; the window has it in File &gt; Preferences.</source>
        <translation>namorex: --accept-synonyms va con --no-window; la ventana lo tiene en Archivo &gt; Preferencias.</translation>
    </message>
    <message>
        <source>namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden).</source>
        <translation>namorex: --exclude, --max-depth y --skip-hidden van con --no-window; la ventana los toma de las preferencias (Exclude, MaxDepth, SkipHidden).</translation>
    </message>
    <message>
        <source>namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.</source>
        <translation>namorex: --dry-run, --json, --quiet y --no-journal van con --no-window.</translation>
    </message>
    <message>
        <source>namorex: --quiet and --verbose cannot go together.</source>
        <translation>namorex: --quiet y --verbose no pueden usarse a la vez.</translation>
    </message>
    <message>
        <source>namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)</source>
        <translation>namorex: --no-window necesita un PATH sobre el que ejecutarse: namorex --no-window PATH... (vea namorex --help)</translation>
    </message>
    <message>
        <source>namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); to run in the terminal: namorex --no-window PATH...
</source>
        <extracomment>The variables&apos; names and the command stay as they are.</extracomment>
        <translation>namorex: no hay ninguna pantalla en la que abrir la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas); para ejecutarlo en la terminal: namorex --no-window PATH...
</translation>
    </message>
</context>
<context>
    <name>TerminalProblems</name>
    <message>
        <source>Left out &quot;%1&quot;: the folder could not be read: %2</source>
        <extracomment>%1 is the folder&apos;s path inside what was dropped; %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Se omitió «%1»: no se pudo leer la carpeta: %2</translation>
    </message>
    <message>
        <source>Would leave &quot;%1&quot; as it was: %2</source>
        <extracomment>%1 is the file&apos;s path inside what was dropped; %2 why it kept its name (from the FileOutcome context).</extracomment>
        <translation>«%1» se dejaría como estaba: %2</translation>
    </message>
    <message>
        <source>Left &quot;%1&quot; as it was: %2</source>
        <translation>«%1» se dejó como estaba: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mounted read-only: nothing there can be renamed; remount it read-write, or use --dry-run to see what would change</source>
        <extracomment>%1 is the mount point, e.g. &quot;/media/card&quot;. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>«%1» está montado como solo lectura: ahí no se puede renombrar nada; vuelva a montarlo en lectura y escritura, o use --dry-run para ver qué cambiaría</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only to this user: permission denied to rename in it; make it writable, or use --dry-run to see what would change</source>
        <extracomment>%1 is the folder&apos;s path. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>«%1» es de solo lectura para este usuario: no tiene permiso para renombrar ahí; dele permiso de escritura, o use --dry-run para ver qué cambiaría</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; would lead nowhere: it leads to &quot;%2&quot;, which would be renamed &quot;%3&quot;</source>
        <extracomment>%1 is the symbolic link, %2 the file it leads to, %3 that file&apos;s new name.</extracomment>
        <translation>El enlace «%1» no llevaría a ninguna parte: lleva a «%2», que se renombraría como «%3»</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; leads nowhere now: it led to &quot;%2&quot;, which this run renamed &quot;%3&quot;</source>
        <translation>El enlace «%1» ya no lleva a ninguna parte: llevaba a «%2», que esta ejecución renombró como «%3»</translation>
    </message>
    <message>
        <source>namorex: %1 changed while it was read: its files were done as they were found.</source>
        <extracomment>%1 is the quoted folder.</extracomment>
        <translation>namorex: %1 cambió mientras se leía: sus archivos se procesaron tal como se encontraron.</translation>
    </message>
    <message>
        <source>namorex: %1; the run stopped there and renamed nothing more.</source>
        <extracomment>%1 is why the run stopped, e.g. &quot;there was not enough memory to go on&quot; (from the StopReason context).</extracomment>
        <translation>namorex: %1; la ejecución se detuvo ahí y no renombró nada más.</translation>
    </message>
    <message>
        <source>namorex: cannot find %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: no se encuentra %1: %2</translation>
    </message>
    <message>
        <source>namorex: cannot read %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>namorex: nothing was renamed.</source>
        <translation>namorex: no se renombró nada.</translation>
    </message>
    <message>
        <source>namorex: %1. Nothing was renamed: mend the preferences file (or move it away) and run again.</source>
        <extracomment>%1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>namorex: %1. No se renombró nada: corrija el archivo de preferencias (o muévalo) y vuelva a ejecutar.</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <source>%1 files/s</source>
        <extracomment>The status line&apos;s rate; %1 is a number of files a second, e.g. &quot;12&quot; or &quot;2.5&quot;.</extracomment>
        <translation>%1 archivos/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line&apos;s time left in the folder; %1 is e.g. &quot;1:05&quot; or &quot;1:02:03&quot;.</extracomment>
        <translation>quedan %1</translation>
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
            <numerusform>%n enlace no llevaría a ninguna parte</numerusform>
            <numerusform>%n enlaces no llevarían a ninguna parte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>%n enlace ya no lleva a ninguna parte</numerusform>
            <numerusform>%n enlaces ya no llevan a ninguna parte</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before its first file</source>
        <extracomment>The summary of a run stopped by Ctrl-C or a signal; %1 is the run&apos;s summary (&quot;3 renamed, 1 gone&quot;).</extracomment>
        <translation>Detenido antes del primer archivo</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Detenido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>%n archivo no alcanzado</numerusform>
            <numerusform>%n archivos no alcanzados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1 y %n elemento</numerusform>
            <numerusform>%1 y %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1 y %n elemento más</numerusform>
            <numerusform>%1 y %n elementos más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>%n elemento no alcanzado</numerusform>
            <numerusform>%n elementos no alcanzados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>%n elemento más no alcanzado</numerusform>
            <numerusform>%n elementos más no alcanzados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is the stopped run&apos;s summary, %2 what it did not reach.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>To see the rest, run the same command again.</source>
        <translation>Para ver el resto, vuelva a ejecutar el mismo comando.</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is); to put back the names this run changed: namorex --undo</source>
        <extracomment>&quot;namorex --undo&quot; is a command: keep it as it is.</extracomment>
        <translation>Para hacer el resto, vuelva a ejecutar el mismo comando (lo ya renombrado se queda como está); para recuperar los nombres que cambió esta ejecución: namorex --undo</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is).</source>
        <translation>Para hacer el resto, vuelva a ejecutar el mismo comando (lo ya renombrado se queda como está).</translation>
    </message>
</context>
<context>
    <name>TerminalUndo</name>
    <message>
        <source>can be undone: %1</source>
        <extracomment>A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>se puede deshacer: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>%n de ellos se puede deshacer: %1</numerusform>
            <numerusform>%n de ellos se pueden deshacer: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>undone</source>
        <translation>deshecha</translation>
    </message>
    <message>
        <source>nothing left to undo</source>
        <translation>no queda nada que deshacer</translation>
    </message>
    <message>
        <source>none can be put back now (%1 says why)</source>
        <extracomment>%1 is the command that says why (not translated).</extracomment>
        <translation>ahora no se puede revertir ninguno (%1 explica por qué)</translation>
    </message>
    <message>
        <source>a run is still writing it</source>
        <translation>una ejecución todavía lo está escribiendo</translation>
    </message>
    <message>
        <source>will not be undone: %1</source>
        <extracomment>%1 is why (&quot;others may write it&quot;).</extracomment>
        <translation>no se deshará: %1</translation>
    </message>
    <message>
        <source>the run of %1 in %2</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started, %2 its quoted folder.</extracomment>
        <translation>la ejecución del %1 en %2</translation>
    </message>
    <message>
        <source>the run of %1</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started.</extracomment>
        <translation>la ejecución del %1</translation>
    </message>
    <message>
        <source>namorex: there is no run to undo.</source>
        <translation>namorex: no hay ninguna ejecución que deshacer.</translation>
    </message>
    <message>
        <source>namorex: cannot find the journal %1: %2
Try &apos;namorex --undo --list&apos; for the runs there are.</source>
        <extracomment>%1 is the quoted journal given, %2 the system&apos;s reason; the command stays as it is.</extracomment>
        <translation>namorex: no se encuentra el registro %1: %2
Pruebe «namorex --undo --list» para ver las ejecuciones que hay.</translation>
    </message>
    <message>
        <source>namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: %1 todavía está en curso: una ejecución sigue escribiendo su registro; deshágala cuando haya terminado.</translation>
    </message>
    <message>
        <source>namorex: will not undo %1: %2.</source>
        <extracomment>%1 names the run, %2 is why (&quot;others may write it&quot;).</extracomment>
        <translation>namorex: no se deshará %1: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 made no renames: there is nothing to undo.</source>
        <extracomment>%1 names the run.</extracomment>
        <translation>namorex: %1 no renombró nada: no hay nada que deshacer.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal.</source>
        <translation>namorex: ninguna ejecución ha dejado un registro.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal in %1.</source>
        <extracomment>%1 is the quoted journals&apos; folder.</extracomment>
        <translation>namorex: ninguna ejecución ha dejado un registro en %1.</translation>
    </message>
    <message>
        <source>%1: %3</source>
        <extracomment>A line of --undo --list: %1 is when the run started, %2 its quoted folder, %3 what can be done.</extracomment>
        <translation>%1: %3</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 en %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rename(s), %1</source>
        <extracomment>A line of --undo --list: %n renames the run made, %1 what can be done.</extracomment>
        <translation>
            <numerusform>%n cambio de nombre, %1</numerusform>
            <numerusform>%n cambios de nombre, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>namorex: cannot undo %1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it kept its name (&quot;it is no longer there&quot;).</extracomment>
        <translation>namorex: no se puede deshacer %1: %2</translation>
    </message>
    <message>
        <source>namorex: %1 is not marked undone: %2.</source>
        <extracomment>%1 names the run, %2 why (&quot;its journal &quot;…&quot; could not be renamed: File exists&quot;).</extracomment>
        <translation>namorex: %1 no está marcada como deshecha: %2.</translation>
    </message>
    <message>
        <source>another undo is putting it back now</source>
        <translation>otra operación de deshacer la está revirtiendo ahora</translation>
    </message>
    <message>
        <source>namorex: cannot read the journal folder %1: %2.</source>
        <extracomment>%1 is the quoted journals&apos; folder, %2 why it cannot be read.</extracomment>
        <translation>namorex: no se puede leer la carpeta de registros %1: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 is being undone by another undo now; this one undid nothing.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: otra operación de deshacer está deshaciendo %1 ahora; esta no deshizo nada.</translation>
    </message>
</context>
<context>
    <name>UndoDetails</name>
    <message>
        <source>its old name is taken</source>
        <extracomment>A file an undo did not rename back; %1 is why.</extracomment>
        <translation>su nombre anterior está ocupado</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>ya no está</translation>
    </message>
    <message>
        <source>another file has its name now</source>
        <translation>otro archivo tiene ahora su nombre</translation>
    </message>
    <message>
        <source>its folder is gone or moved</source>
        <translation>su carpeta ya no está o se movió</translation>
    </message>
    <message>
        <source>not put back: %1</source>
        <translation>no restaurado: %1</translation>
    </message>
    <message>
        <source>put back</source>
        <extracomment>A file an undo gave its old name back.</extracomment>
        <translation>restaurado</translation>
    </message>
    <message>
        <source>not reached: the undo was stopped</source>
        <translation>no alcanzado: se detuvo la operación de deshacer</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>dejado como está</translation>
    </message>
</context>
<context>
    <name>UndoNotMarked</name>
    <message>
        <source>the renames back in %1 could not be written to the disk: %2</source>
        <extracomment>%1 is a quoted folder, %2 the system&apos;s reason.</extracomment>
        <translation>los renombrados inversos en %1 no se pudieron escribir en el disco: %2</translation>
    </message>
    <message>
        <source>another file has taken the journal&apos;s name %1</source>
        <extracomment>%1 is the quoted journal&apos;s path.</extracomment>
        <translation>otro archivo ha tomado el nombre del registro %1</translation>
    </message>
    <message>
        <source>its journal %1 could not be renamed: %2</source>
        <extracomment>%1 is the quoted journal&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>su registro %1 no se pudo renombrar: %2</translation>
    </message>
</context>
<context>
    <name>UndoProblem</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>su carpeta ya no está</translation>
    </message>
    <message>
        <source>its folder is not the one the run renamed in</source>
        <translation>su carpeta no es aquella en la que renombró la ejecución</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>ya no está</translation>
    </message>
    <message>
        <source>it is not the file that was renamed</source>
        <translation>no es el archivo que se renombró</translation>
    </message>
    <message>
        <source>its old name %1 is taken</source>
        <extracomment>%1 is the file&apos;s old name, which another file now has.</extracomment>
        <translation>su nombre anterior %1 está ocupado</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>su carpeta no se puede abrir: %1</translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1 (%n carpeta)</numerusform>
            <numerusform>%1 (%n carpetas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>¿Deshacer la ejecución (%1) que renombró %n archivo en %2?&lt;br&gt;&lt;br&gt;Cada archivo que sigue tal como lo dejó la ejecución recupera su nombre anterior; no se reemplaza nada.</numerusform>
            <numerusform>¿Deshacer la ejecución (%1) que renombró %n archivos en %2?&lt;br&gt;&lt;br&gt;Cada archivo que sigue tal como lo dejó la ejecución recupera su nombre anterior; no se reemplaza nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>fecha desconocida</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>Deshacer la última ejecución</translation>
    </message>
    <message>
        <source>&amp;Undo Run</source>
        <translation>&amp;Deshacer la ejecución</translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>Se detuvo antes una anulación: queda %n cambio de nombre por deshacer.</numerusform>
            <numerusform>Se detuvo antes una anulación: quedan %n cambios de nombre por deshacer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message>
        <source>A run is still writing that journal: nothing was undone.</source>
        <translation>Una ejecución todavía está escribiendo ese registro: no se deshizo nada.</translation>
    </message>
    <message>
        <source>That journal was not undone: %1.</source>
        <extracomment>%1 is why the journal is refused (&quot;others may write it&quot;).</extracomment>
        <translation>No se deshizo ese registro: %1.</translation>
    </message>
    <message>
        <source>That run made no renames: there is nothing to undo.</source>
        <translation>Esa ejecución no renombró nada: no hay nada que deshacer.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>Se deshizo %n cambio de nombre.</numerusform>
            <numerusform>Se deshicieron %n cambios de nombre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>Se desharía %n cambio de nombre de %1.</numerusform>
            <numerusform>Se desharían %n cambios de nombre de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>Se deshizo %n cambio de nombre de %1.</numerusform>
            <numerusform>Se deshicieron %n cambios de nombre de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1 %n no se pudo deshacer.</numerusform>
            <numerusform>%1 %n no se pudieron deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 Undo again for the rest.</source>
        <extracomment>An undo the user stopped; %1 is what it did (&quot;Undid 5 renames.&quot;).</extracomment>
        <translation>Detenido: %1 Vuelva a deshacer para hacer el resto.</translation>
    </message>
    <message>
        <source>%1 The run is not marked undone: %2.</source>
        <extracomment>%1 is what the undo did (&quot;Undid 5 renames.&quot;), %2 why the run is still not marked undone.</extracomment>
        <translation>%1 La ejecución no está marcada como deshecha: %2.</translation>
    </message>
    <message>
        <source>Another undo is putting that run back now: this one undid nothing.</source>
        <translation>Otra operación de deshacer está revirtiendo esa ejecución ahora: esta no deshizo nada.</translation>
    </message>
</context>
<context>
    <name>WhyKept</name>
    <message>
        <source>the name %1 is taken</source>
        <extracomment>Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.</extracomment>
        <translation>el nombre %1 ya está en uso</translation>
    </message>
    <message>
        <source>with %1 the name would be too long</source>
        <extracomment>Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.</extracomment>
        <translation>con %1 el nombre sería demasiado largo</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>the folder could not be read, so its files were left out: %1</source>
        <extracomment>Why a folder&apos;s files are missing from the run; %1 is the system&apos;s description of the error.</extracomment>
        <translation>no se pudo leer la carpeta, así que se omitieron sus archivos: %1</translation>
    </message>
    <message>
        <source>the journal could not be written, so it was not renamed: %1</source>
        <extracomment>Why a file kept its name; %1 is the system&apos;s description of the error.</extracomment>
        <translation>no se pudo escribir el registro, así que no se renombró: %1</translation>
    </message>
    <message>
        <source>it was moved, removed or changed before its turn (%1)</source>
        <extracomment>Why a file kept its name; %1 says what changed or the system&apos;s description of the error.</extracomment>
        <translation>se movió, se eliminó o se modificó antes de su turno (%1)</translation>
    </message>
    <message>
        <source>no extension found for its format (%1)</source>
        <extracomment>Why a file kept its name; %1 is the name of its format, e.g. &quot;Radiance HDR image&quot;.</extracomment>
        <translation>no se encontró ninguna extensión para su formato (%1)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Why an item given to the run is in its Details; %1 is the system&apos;s reason.</extracomment>
        <translation>no se pudo leer: %1</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>namorex: %1; this launch opens a window of its own for them</source>
        <extracomment>On standard error when the running window could not be given the items; %1 is why.</extracomment>
        <translation>namorex: %1; este inicio abre una ventana propia para esos elementos</translation>
    </message>
    <message>
        <source>namorex: later launches will open a window of their own: %1</source>
        <extracomment>On standard error when this window cannot take later launches&apos; items; %1 is why.</extracomment>
        <translation>namorex: los próximos inicios abrirán una ventana propia: %1</translation>
    </message>
    <message>
        <source>namorex: the running window is busy; its paths go to it as soon as it answers</source>
        <translation>namorex: la ventana abierta está ocupada; sus rutas le llegarán en cuanto responda</translation>
    </message>
    <message>
        <source>namorex: the interface file is missing</source>
        <translation>namorex: falta el archivo de interfaz</translation>
    </message>
    <message>
        <source>namorex: the main window cannot be made from the interface file</source>
        <translation>namorex: no se puede crear la ventana principal a partir del archivo de interfaz</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until the preferences file is mended.</source>
        <extracomment>In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>%1. No se renombra nada hasta que se corrija el archivo de preferencias.</translation>
    </message>
</context>
</TS>
