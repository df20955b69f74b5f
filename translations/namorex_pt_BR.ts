<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About Namorex</source>
        <translation>Sobre o Namorex</translation>
    </message>
    <message>
        <source>Gives image files the filename extension their content calls for.</source>
        <translation>Dá aos arquivos de imagem a extensão de nome de arquivo que seu conteúdo pede.</translation>
    </message>
    <message>
        <source>Preferences: %1</source>
        <extracomment>%1 is the preferences file, a link to its folder.</extracomment>
        <translation>Preferências: %1</translation>
    </message>
    <message>
        <source>Journals of the runs: %1</source>
        <extracomment>%1 is the folder of the undo journals, a link to it.</extracomment>
        <translation>Registros das execuções: %1</translation>
    </message>
</context>
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 de %n arquivo</numerusform>
            <numerusform>%1 de %n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>%1 de %n arquivo no total</numerusform>
            <numerusform>%1 de %n arquivos no total</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <extracomment>Follows the whole run&apos;s progress: %1 is the progress above, %2 the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 · %2 restantes</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the counter of a run of one folder: %1 is the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>faltam %1</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>renamed</source>
        <translation>renomeado</translation>
    </message>
    <message>
        <source>already carries it</source>
        <extracomment>The file&apos;s name already ends in the extension its content calls for.</extracomment>
        <translation>já tem a extensão certa</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>não é uma imagem</translation>
    </message>
    <message>
        <source>no extension found</source>
        <translation>nenhuma extensão encontrada</translation>
    </message>
    <message>
        <source>gone</source>
        <extracomment>Moved, removed or changed by someone else before its turn.</extracomment>
        <translation>desaparecido</translation>
    </message>
    <message>
        <source>name taken</source>
        <extracomment>Another file already bears the new name.</extracomment>
        <translation>nome já em uso</translation>
    </message>
    <message>
        <source>name too long</source>
        <extracomment>The new name does not fit the file system.</extracomment>
        <translation>nome longo demais</translation>
    </message>
    <message>
        <source>refused</source>
        <extracomment>The extension holds a character a file name cannot take.</extracomment>
        <translation>recusado</translation>
    </message>
    <message>
        <source>journal not written</source>
        <extracomment>The undo journal&apos;s line could not be written, so the file was not renamed.</extracomment>
        <translation>registro não gravado</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>folder not read</source>
        <translation>pasta não lida</translation>
    </message>
    <message>
        <source>not as previewed</source>
        <extracomment>A run carrying out a preview found the file other than the preview showed.</extracomment>
        <translation>diferente da pré-visualização</translation>
    </message>
    <message>
        <source>left out</source>
        <extracomment>Named by the user, but left out by the run&apos;s scope (--exclude, --skip-hidden or the same preferences).</extracomment>
        <translation>deixado de fora</translation>
    </message>
    <message>
        <source>left out by --skip-hidden</source>
        <extracomment>Why a file or folder named by the user was not done. --skip-hidden is the option&apos;s name: keep it as it is.</extracomment>
        <translation>deixado de fora por --skip-hidden</translation>
    </message>
    <message>
        <source>left out by --exclude &apos;%1&apos;</source>
        <extracomment>Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option&apos;s name: keep it as it is.</extracomment>
        <translation>deixado de fora por --exclude &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mounted read-only</source>
        <extracomment>Why files kept their names: the disk they are on is mounted read-only.</extracomment>
        <translation>montado somente leitura</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>a pasta é somente leitura</translation>
    </message>
    <message>
        <source>error: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, e.g. &quot;Input/output error&quot;.</extracomment>
        <translation>erro: %1</translation>
    </message>
    <message>
        <source>left out by you</source>
        <extracomment>A file the user left out of a preview: its Rename kept its name.</extracomment>
        <translation>deixado de fora por você</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>no file</source>
        <translation>nenhum arquivo</translation>
    </message>
    <message>
        <source>the preview did not show it renamed</source>
        <translation>a pré-visualização não o mostrava renomeado</translation>
    </message>
    <message>
        <source>it would now get another name than the preview showed</source>
        <translation>agora receberia um nome diferente do mostrado na pré-visualização</translation>
    </message>
    <message>
        <source>it changed after the preview</source>
        <translation>mudou depois da pré-visualização</translation>
    </message>
    <message>
        <source>it changed after it was read</source>
        <translation>mudou depois de ser lido</translation>
    </message>
    <message>
        <source>its folder was moved or replaced</source>
        <translation>sua pasta foi movida ou substituída</translation>
    </message>
    <message>
        <source>the extension holds a &quot;/&quot;</source>
        <translation>a extensão contém uma “/”</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>JPEG image</source>
        <translation>Imagem JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics image</source>
        <translation>Imagem Portable Network Graphics</translation>
    </message>
    <message>
        <source>Graphics Interchange Format image</source>
        <translation>Imagem Graphics Interchange Format</translation>
    </message>
    <message>
        <source>HEIF image (HEVC)</source>
        <translation>Imagem HEIF (HEVC)</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Imagem TIFF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>Imagem WebP</translation>
    </message>
    <message>
        <source>AV1 image</source>
        <translation>Imagem AV1</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>Imagem HEIF</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>Bitmap do Windows</translation>
    </message>
    <message>
        <source>JPEG XL image</source>
        <translation>Imagem JPEG XL</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics drawing</source>
        <translation>Desenho Scalable Vector Graphics</translation>
    </message>
    <message>
        <source>Photoshop document</source>
        <translation>Documento Photoshop</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Ícone Windows</translation>
    </message>
    <message>
        <source>Animated PNG image</source>
        <translation>Imagem PNG animada</translation>
    </message>
    <message>
        <source>JPEG 2000 image</source>
        <translation>Imagem JPEG 2000</translation>
    </message>
    <message>
        <source>HEIF image sequence (HEVC)</source>
        <translation>Sequência de imagens HEIF (HEVC)</translation>
    </message>
    <message>
        <source>HEIF image sequence</source>
        <translation>Sequência de imagens HEIF</translation>
    </message>
    <message>
        <source>Adobe Digital Negative</source>
        <translation>Adobe Digital Negative</translation>
    </message>
    <message>
        <source>Canon RAW 2 image</source>
        <translation>Imagem Canon RAW 2</translation>
    </message>
    <message>
        <source>Canon RAW 3 image</source>
        <translation>Imagem Canon RAW 3</translation>
    </message>
    <message>
        <source>Canon RAW image</source>
        <translation>Imagem Canon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image</source>
        <translation>Imagem Nikon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image (Coolpix)</source>
        <translation>Imagem Nikon RAW (Coolpix)</translation>
    </message>
    <message>
        <source>Sony RAW image</source>
        <translation>Imagem Sony RAW</translation>
    </message>
    <message>
        <source>Sony RAW 2 image</source>
        <translation>Imagem Sony RAW 2</translation>
    </message>
    <message>
        <source>Olympus RAW image</source>
        <translation>Imagem Olympus RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image</source>
        <translation>Imagem Panasonic RAW</translation>
    </message>
    <message>
        <source>Leica RAW image</source>
        <translation>Imagem Leica RAW</translation>
    </message>
    <message>
        <source>Fujifilm RAW image</source>
        <translation>Imagem Fujifilm RAW</translation>
    </message>
    <message>
        <source>Pentax RAW image</source>
        <translation>Imagem Pentax RAW</translation>
    </message>
    <message>
        <source>Samsung RAW image</source>
        <translation>Imagem Samsung RAW</translation>
    </message>
    <message>
        <source>Sigma RAW image</source>
        <translation>Imagem Sigma RAW</translation>
    </message>
    <message>
        <source>Hasselblad RAW image</source>
        <translation>Imagem Hasselblad RAW</translation>
    </message>
    <message>
        <source>Phase One RAW image</source>
        <translation>Imagem Phase One RAW</translation>
    </message>
    <message>
        <source>Minolta RAW image</source>
        <translation>Imagem Minolta RAW</translation>
    </message>
    <message>
        <source>Epson RAW image</source>
        <translation>Imagem Epson RAW</translation>
    </message>
    <message>
        <source>Mamiya RAW image</source>
        <translation>Imagem Mamiya RAW</translation>
    </message>
    <message>
        <source>Leaf RAW image</source>
        <translation>Imagem Leaf RAW</translation>
    </message>
    <message>
        <source>Kodak RAW image</source>
        <translation>Imagem Kodak RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image (before RW2)</source>
        <translation>Imagem Panasonic RAW (anterior ao RW2)</translation>
    </message>
    <message>
        <source>BigTIFF image</source>
        <translation>Imagem BigTIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 codestream</source>
        <translation>Fluxo de código JPEG 2000</translation>
    </message>
    <message>
        <source>JPEG 2000 extended image</source>
        <translation>Imagem JPEG 2000 estendida</translation>
    </message>
    <message>
        <source>JPEG 2000 compound image</source>
        <translation>Imagem composta JPEG 2000</translation>
    </message>
    <message>
        <source>High-throughput JPEG 2000 image</source>
        <translation>Imagem JPEG 2000 de alto desempenho</translation>
    </message>
    <message>
        <source>JPEG XR image</source>
        <translation>Imagem JPEG XR</translation>
    </message>
    <message>
        <source>JPEG-LS image</source>
        <translation>Imagem JPEG-LS</translation>
    </message>
    <message>
        <source>Photoshop large document</source>
        <translation>Documento grande do Photoshop</translation>
    </message>
    <message>
        <source>Windows cursor</source>
        <translation>Cursor Windows</translation>
    </message>
    <message>
        <source>Apple icon image</source>
        <translation>Imagem de ícone da Apple</translation>
    </message>
    <message>
        <source>Truevision Targa image</source>
        <translation>Imagem Truevision Targa</translation>
    </message>
    <message>
        <source>PC Paintbrush image</source>
        <translation>Imagem PC Paintbrush</translation>
    </message>
    <message>
        <source>Portable bitmap</source>
        <translation>Imagem Portable Bitmap</translation>
    </message>
    <message>
        <source>Portable graymap</source>
        <translation>Imagem Portable Graymap</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Imagem Portable Pixmap</translation>
    </message>
    <message>
        <source>Portable arbitrary map</source>
        <translation>Imagem Portable Arbitrary Map</translation>
    </message>
    <message>
        <source>Portable float map</source>
        <translation>Imagem Portable Float Map</translation>
    </message>
    <message>
        <source>Portable half-float map</source>
        <translation>Imagem Portable Half-Float Map</translation>
    </message>
    <message>
        <source>X bitmap</source>
        <translation>Imagem X Bitmap</translation>
    </message>
    <message>
        <source>X pixmap</source>
        <translation>Imagem X Pixmap</translation>
    </message>
    <message>
        <source>Compressed SVG drawing</source>
        <translation>Desenho SVG compactado</translation>
    </message>
    <message>
        <source>OpenEXR image</source>
        <translation>Imagem OpenEXR</translation>
    </message>
    <message>
        <source>Radiance HDR image</source>
        <translation>Imagem Radiance HDR</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>Superfície do DirectDraw</translation>
    </message>
    <message>
        <source>Khronos texture</source>
        <translation>Textura Khronos</translation>
    </message>
    <message>
        <source>Khronos texture 2</source>
        <translation>Textura Khronos 2</translation>
    </message>
    <message>
        <source>Quite OK image</source>
        <translation>Imagem Quite OK</translation>
    </message>
    <message>
        <source>Silicon Graphics image</source>
        <translation>Imagem Silicon Graphics</translation>
    </message>
    <message>
        <source>Sun raster image</source>
        <translation>Imagem raster da Sun</translation>
    </message>
    <message>
        <source>GIMP image</source>
        <translation>Imagem GIMP</translation>
    </message>
    <message>
        <source>Flexible Image Transport System image</source>
        <translation>Imagem Flexible Image Transport System</translation>
    </message>
    <message>
        <source>DICOM medical image</source>
        <translation>Imagem médica DICOM</translation>
    </message>
    <message>
        <source>DjVu document image</source>
        <translation>Imagem de documento DjVu</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Metarquivo do Windows</translation>
    </message>
    <message>
        <source>Windows enhanced metafile</source>
        <translation>Metarquivo avançado do Windows</translation>
    </message>
    <message>
        <source>QuickDraw picture</source>
        <translation>Imagem QuickDraw</translation>
    </message>
    <message>
        <source>MacPaint image</source>
        <translation>Imagem MacPaint</translation>
    </message>
    <message>
        <source>QuickTime image</source>
        <translation>Imagem QuickTime</translation>
    </message>
    <message>
        <source>Free Lossless Image Format image</source>
        <translation>Imagem Free Lossless Image Format</translation>
    </message>
    <message>
        <source>Better Portable Graphics image</source>
        <translation>Imagem Better Portable Graphics</translation>
    </message>
    <message>
        <source>OpenRaster image</source>
        <translation>Imagem OpenRaster</translation>
    </message>
    <message>
        <source>Krita document</source>
        <translation>Documento Krita</translation>
    </message>
    <message>
        <source>Multiple-image Network Graphics animation</source>
        <translation>Animação Multiple-image Network Graphics</translation>
    </message>
    <message>
        <source>JPEG Network Graphics image</source>
        <translation>Imagem JPEG Network Graphics</translation>
    </message>
    <message>
        <source>farbfeld image</source>
        <translation>Imagem farbfeld</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Imagem Wireless Bitmap</translation>
    </message>
    <message>
        <source>Windows animated cursor</source>
        <translation>Cursor animado do Windows</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>Matriz de bitmaps OS/2</translation>
    </message>
    <message>
        <source>OS/2 icon</source>
        <translation>Ícone OS/2</translation>
    </message>
    <message>
        <source>OS/2 pointer</source>
        <translation>Ponteiro OS/2</translation>
    </message>
    <message>
        <source>HEIF image (AVC)</source>
        <translation>Imagem HEIF (AVC)</translation>
    </message>
    <message>
        <source>HEIF image (JPEG 2000)</source>
        <translation>Imagem HEIF (JPEG 2000)</translation>
    </message>
    <message>
        <source>Encapsulated PostScript drawing</source>
        <translation>Desenho Encapsulated PostScript</translation>
    </message>
    <message>
        <source>Stereo JPEG image</source>
        <translation>Imagem JPEG estéreo</translation>
    </message>
    <message>
        <source>Kyocera RAW image</source>
        <translation>Imagem Kyocera RAW</translation>
    </message>
    <message>
        <source>FlashPix image</source>
        <translation>Imagem FlashPix</translation>
    </message>
    <message>
        <source>Digital Picture Exchange image</source>
        <translation>Imagem Digital Picture Exchange</translation>
    </message>
    <message>
        <source>IFF interleaved bitmap</source>
        <translation>Bitmap entrelaçado IFF</translation>
    </message>
    <message>
        <source>Paint Shop Pro image</source>
        <translation>Imagem Paint Shop Pro</translation>
    </message>
    <message>
        <source>ImageMagick image</source>
        <translation>Imagem ImageMagick</translation>
    </message>
    <message>
        <source>X window dump</source>
        <translation>Despejo de janela X</translation>
    </message>
    <message>
        <source>Kodak Photo CD image</source>
        <translation>Imagem Kodak Photo CD</translation>
    </message>
    <message>
        <source>Multi-page PCX image</source>
        <translation>Imagem PCX de várias páginas</translation>
    </message>
    <message>
        <source>PlayStation texture image</source>
        <translation>Imagem de textura do PlayStation</translation>
    </message>
    <message>
        <source>Progressive Graphics File image</source>
        <translation>Imagem Progressive Graphics File</translation>
    </message>
    <message>
        <source>WordPerfect graphic</source>
        <translation>Gráfico do WordPerfect</translation>
    </message>
    <message>
        <source>XV thumbnail</source>
        <translation>Miniatura XV</translation>
    </message>
    <message>
        <source>GIMP pattern</source>
        <translation>Padrão do GIMP</translation>
    </message>
    <message>
        <source>GIMP brush</source>
        <translation>Pincel do GIMP</translation>
    </message>
    <message>
        <source>GIMP brush pipe</source>
        <translation>Tubo de pincel do GIMP</translation>
    </message>
    <message>
        <source>ASTC compressed texture</source>
        <translation>Textura compactada ASTC</translation>
    </message>
    <message>
        <source>Extensible Image Serialization Format image</source>
        <translation>Imagem Extensible Image Serialization Format</translation>
    </message>
    <message>
        <source>Zeiss microscopy image</source>
        <translation>Imagem de microscopia Zeiss</translation>
    </message>
    <message>
        <source>MRC electron microscopy image</source>
        <translation>Imagem de microscopia eletrônica MRC</translation>
    </message>
    <message>
        <source>Analyze 7.5 medical image header</source>
        <translation>Cabeçalho de imagem médica Analyze 7.5</translation>
    </message>
    <message>
        <source>FLIR public image</source>
        <translation>Imagem pública FLIR</translation>
    </message>
    <message>
        <source>Lytro light field picture</source>
        <translation>Imagem de campo de luz Lytro</translation>
    </message>
    <message>
        <source>Blizzard texture</source>
        <translation>Textura Blizzard</translation>
    </message>
    <message>
        <source>Quake 2 texture</source>
        <translation>Textura Quake 2</translation>
    </message>
    <message>
        <source>FLI animation</source>
        <translation>Animação FLI</translation>
    </message>
    <message>
        <source>FLC animation</source>
        <translation>Animação FLC</translation>
    </message>
    <message>
        <source>Pixar raster image</source>
        <translation>Imagem raster da Pixar</translation>
    </message>
    <message>
        <source>SPIDER electron microscopy image</source>
        <translation>Imagem de microscopia eletrônica SPIDER</translation>
    </message>
    <message>
        <source>IFUNC Image Memory image</source>
        <translation>Imagem IFUNC Image Memory</translation>
    </message>
    <message>
        <source>IM Tools image</source>
        <translation>Imagem IM Tools</translation>
    </message>
    <message>
        <source>GD image</source>
        <translation>Imagem GD</translation>
    </message>
    <message>
        <source>Microsoft Paint image</source>
        <translation>Imagem Microsoft Paint</translation>
    </message>
    <message>
        <source>Microsoft Image Composer image</source>
        <translation>Imagem Microsoft Image Composer</translation>
    </message>
    <message>
        <source>FTEX texture, compressed</source>
        <translation>Textura FTEX, compactada</translation>
    </message>
    <message>
        <source>FTEX texture, uncompressed</source>
        <translation>Textura FTEX, não compactada</translation>
    </message>
    <message>
        <source>ETC1 or ETC2 texture</source>
        <translation>Textura ETC1 ou ETC2</translation>
    </message>
    <message>
        <source>Device-independent bitmap</source>
        <translation>Bitmap independente de dispositivo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Namorex Help</source>
        <translation>Ajuda do Namorex</translation>
    </message>
</context>
<context>
    <name>JournalRefusal</name>
    <message>
        <source>line %1 is not one that a run writes</source>
        <extracomment>%1 is the number of a journal&apos;s line that no run would have written.</extracomment>
        <translation>a linha %1 não é das que uma execução grava</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1); only its owner can undo it</source>
        <extracomment>%1 is the number of the user who owns the journal.</extracomment>
        <translation>pertence a outro usuário (uid %1); só o proprietário pode desfazê-lo</translation>
    </message>
    <message>
        <source>others may write it</source>
        <translation>outros podem gravar nele</translation>
    </message>
    <message>
        <source>it is a symbolic link; only a journal itself is undone, never through a link</source>
        <translation>é um link simbólico; só se desfaz o próprio registro, nunca através de um link</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Drop files, folders or disks here to give their images the extensions their content calls for</source>
        <translation>Solte aqui arquivos, pastas ou discos para dar às imagens as extensões que o conteúdo delas pede</translation>
    </message>
    <message>
        <source>Drop files, folders or disks here</source>
        <translation>Solte aqui arquivos, pastas ou discos</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>A run is under way</source>
        <translation>Há uma execução em andamento</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>How far the run is through its files</source>
        <translation>Em que ponto dos seus arquivos a execução está</translation>
    </message>
    <message>
        <source>Stops the run before the next file (Esc)</source>
        <translation>Interrompe a execução antes do próximo arquivo (Esc)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop before the next file (Esc)</source>
        <translation>Parar antes do próximo arquivo (Esc)</translation>
    </message>
    <message>
        <source>What the last run did</source>
        <translation>O que a última execução fez</translation>
    </message>
    <message>
        <source>Lists what the run renamed and what kept its name, and why</source>
        <translation>Lista o que a execução renomeou e o que manteve o nome, e por quê</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>&amp;Detalhes…</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>Quais arquivos mantiveram o nome, e por quê</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Área para soltar</translation>
    </message>
    <message>
        <source>Files and folders dropped here get their extensions at once</source>
        <translation>Arquivos e pastas soltos aqui recebem suas extensões na hora</translation>
    </message>
    <message>
        <source>What Namorex is doing, or what a drop does</source>
        <translation>O que o Namorex está fazendo, ou o que soltar faz</translation>
    </message>
    <message>
        <source>Drop files or folders here or on the Namorex launcher: every image in them, at every depth, gets its format&apos;s extension appended at once. File &gt; Preview… shows the new names first.</source>
        <translation>Solte arquivos ou pastas aqui ou no lançador do Namorex: cada imagem neles, em qualquer profundidade, recebe na hora a extensão do seu formato no fim do nome. Arquivo &gt; Pré-visualizar… mostra antes os nomes novos.</translation>
    </message>
    <message>
        <source>Choose files or a folder whose images get their extensions, as a drop does</source>
        <translation>Escolher arquivos ou uma pasta cujas imagens recebem suas extensões, como ao soltá-los</translation>
    </message>
    <message>
        <source>How many files of the folder at hand are done</source>
        <translation>Quantos arquivos da pasta atual estão prontos</translation>
    </message>
    <message>
        <source>How many files of the whole run are done, and the time left</source>
        <translation>Quantos arquivos de toda a execução estão prontos, e o tempo restante</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Escolher…</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>P&amp;ré-visualizar…</translation>
    </message>
    <message>
        <source>Choose files, and see what they would be named before anything is renamed</source>
        <translation>Escolha arquivos e veja como eles seriam nomeados antes que algo seja renomeado</translation>
    </message>
    <message>
        <source>Preview Fol&amp;der…</source>
        <translation>Pré-visualizar pas&amp;ta…</translation>
    </message>
    <message>
        <source>Choose a folder or disk, and see what its files would be named before anything is renamed</source>
        <translation>Escolha uma pasta ou disco e veja como seus arquivos seriam nomeados antes que algo seja renomeado</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>&amp;Desfazer a última execução</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>Pre&amp;ferências…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Namorex &amp;Help</source>
        <translation>A&amp;juda do Namorex</translation>
    </message>
    <message>
        <source>&amp;About Namorex</source>
        <translation>&amp;Sobre o Namorex</translation>
    </message>
    <message>
        <source>Add Extensions to &amp;Files…</source>
        <translation>Adicionar extensões a &amp;arquivos…</translation>
    </message>
    <message>
        <source>Choose files: each image among them gets its extension at once</source>
        <translation>Escolher arquivos: cada imagem entre eles recebe sua extensão na hora</translation>
    </message>
    <message>
        <source>Add Extensions in F&amp;older…</source>
        <translation>Adicionar extensões em uma &amp;pasta…</translation>
    </message>
    <message>
        <source>Choose a folder or disk: each image in it, at every depth, gets its extension at once</source>
        <translation>Escolher uma pasta ou um disco: cada imagem nela, em qualquer profundidade, recebe sua extensão na hora</translation>
    </message>
    <message>
        <source>Visit the Corvane &amp;Website</source>
        <translation>Visitar o site da &amp;Corvane</translation>
    </message>
</context>
<context>
    <name>OpenChooser</name>
    <message>
        <source>Preview Folder</source>
        <translation>Pré-visualizar pasta</translation>
    </message>
    <message>
        <source>Preview Files</source>
        <translation>Pré-visualizar arquivos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Add Extensions in Folder</source>
        <translation>Adicionar extensões em uma pasta</translation>
    </message>
    <message>
        <source>Add Extensions to Files</source>
        <translation>Adicionar extensões a arquivos</translation>
    </message>
    <message>
        <source>Add Extensions</source>
        <translation>Adicionar extensões</translation>
    </message>
</context>
<context>
    <name>PreferencesProblem</name>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the preferences file&apos;s path, which is a folder or something else.</extracomment>
        <translation>%1 não é um arquivo</translation>
    </message>
    <message>
        <source>cannot keep the unreadable preferences file aside: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível pôr de lado o arquivo de preferências ilegível: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the preferences in (HOME is not set)</source>
        <translation>não há pasta pessoal para guardar as preferências (HOME não está definida)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no JSON object of preferences</source>
        <extracomment>%1 is the preferences file&apos;s path; the file is empty, or is not JSON, or holds something else than an object.</extracomment>
        <translation>%1 não contém nenhum objeto JSON de preferências</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1: Exclude takes an array of patterns, each a text that is not empty, as in [&quot;*.tmp&quot;] (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. Exclude is a key of the file: keep it as it is.</extracomment>
        <translation>%1: Exclude espera uma matriz de padrões, cada um um texto não vazio, como [&quot;*.tmp&quot;] (não %2)</translation>
    </message>
    <message>
        <source>%1: MaxDepth takes a whole number of levels, 1 or more (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.</extracomment>
        <translation>%1: MaxDepth espera um número inteiro de níveis, 1 ou mais (não %2)</translation>
    </message>
    <message>
        <source>%1: SkipHidden takes true or false (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.</extracomment>
        <translation>%1: SkipHidden espera true ou false (não %2)</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Namorex Preferences</source>
        <translation>Preferências do Namorex</translation>
    </message>
    <message>
        <source>Namorex quits by itself one second after each run</source>
        <translation>O Namorex se encerra sozinho um segundo após cada execução</translation>
    </message>
    <message>
        <source>&amp;Quit one second after a run</source>
        <translation>&amp;Sair um segundo após uma execução</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff keep their names instead of gaining .jpg and .tif</source>
        <translation>photo.jpeg e scan.tiff mantêm seus nomes em vez de ganhar .jpg e .tif</translation>
    </message>
    <message>
        <source>&amp;Accept other extensions of the same format</source>
        <translation>&amp;Aceitar outras extensões do mesmo formato</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff then keep their names instead of gaining .jpg and .tif.</source>
        <translation>Assim, photo.jpeg e scan.tiff mantêm seus nomes em vez de ganhar .jpg e .tif.</translation>
    </message>
    <message>
        <source>Each drop and each Open first shows what would be renamed, and renames only when asked to</source>
        <translation>Cada arraste e cada “Abrir” mostra primeiro o que seria renomeado, e só renomeia quando solicitado</translation>
    </message>
    <message>
        <source>Show a pre&amp;view before renaming</source>
        <translation>Mostrar uma pré-&amp;visualização antes de renomear</translation>
    </message>
    <message>
        <source>&amp;Never add these extensions:</source>
        <translation>&amp;Nunca adicionar estas extensões:</translation>
    </message>
    <message>
        <source>Extensions never to add, each with its dot, separated by spaces, for example .tif .tiff</source>
        <translation>Extensões que nunca devem ser adicionadas, cada uma com seu ponto, separadas por espaços, por exemplo .tif .tiff</translation>
    </message>
    <message>
        <source>Each with its dot, separated by spaces, for example: .tif .tiff. Letter case counts.</source>
        <translation>Cada uma com seu ponto, separadas por espaços, por exemplo: .tif .tiff. Maiúsculas e minúsculas são diferenciadas.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>“%1” holds a comma: separate the extensions with spaces only.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the extension typed, with its sign.</extracomment>
        <translation>“%1” contém uma vírgula: separe as extensões apenas com espaços.</translation>
    </message>
    <message>
        <source>“%1” holds a semicolon: separate the extensions with spaces only.</source>
        <translation>“%1” contém um ponto e vírgula: separe as extensões apenas com espaços.</translation>
    </message>
    <message>
        <source>“%1” holds a tab or a line break: separate the extensions with spaces only.</source>
        <translation>“%1” contém uma tabulação ou quebra de linha: separe as extensões apenas com espaços.</translation>
    </message>
    <message>
        <source>A dot alone is no extension: write its letters too, as in .tif.</source>
        <translation>Um ponto sozinho não é uma extensão: escreva também as letras, como em .tif.</translation>
    </message>
    <message>
        <source>“%1” cannot be stored: an extension here may hold only the letters, digits and signs of Western European languages.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the character that cannot be stored.</extracomment>
        <translation>“%1” não pode ser armazenado: aqui uma extensão só pode conter letras, algarismos e sinais das línguas da Europa Ocidental.</translation>
    </message>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>O texto tem %n caractere; no máximo 255 podem ser armazenados.</numerusform>
            <numerusform>O texto tem %n caracteres; no máximo 255 podem ser armazenados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keeps the preferences as they are set here</source>
        <translation>Mantém as preferências como estão definidas aqui</translation>
    </message>
    <message>
        <source>Closes the preferences, keeping them as they were</source>
        <translation>Fecha as preferências, mantendo-as como estavam</translation>
    </message>
    <message>
        <source>&amp;Leave out files and folders named:</source>
        <translation>&amp;Deixar de fora arquivos e pastas com o nome:</translation>
    </message>
    <message>
        <source>Patterns of the names a run leaves out, separated by spaces, for example *.raw .git</source>
        <translation>Padrões dos nomes que uma execução deixa de fora, separados por espaços, por exemplo *.raw .git</translation>
    </message>
    <message>
        <source>Patterns separated by spaces, for example: *.raw .git. A folder left out is not looked into.</source>
        <translation>Padrões separados por espaços, por exemplo: *.raw .git. Uma pasta deixada de fora não é percorrida.</translation>
    </message>
    <message>
        <source>Look into folders to a &amp;depth of:</source>
        <translation>Percorrer pastas até a &amp;profundidade de:</translation>
    </message>
    <message>
        <source>How many levels of folders a run looks into; every depth when set to its lowest</source>
        <translation>Quantos níveis de pastas uma execução percorre; no valor mais baixo, todas as profundidades</translation>
    </message>
    <message>
        <source>every depth</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>Files and folders whose names begin with a dot are left out</source>
        <translation>Arquivos e pastas cujo nome começa com um ponto ficam de fora</translation>
    </message>
    <message>
        <source>Leave out &amp;hidden files and folders</source>
        <translation>Deixar de fora arquivos e pastas &amp;ocultos</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>Makes the renames shown here, each file checked again first</source>
        <translation>Faz as renomeações mostradas aqui, verificando cada arquivo novamente antes</translation>
    </message>
    <message>
        <source>Closes the preview, renaming nothing</source>
        <translation>Fecha a pré-visualização sem renomear nada</translation>
    </message>
    <message>
        <source>Would be renamed</source>
        <extracomment>The preview&apos;s choice of the files it would rename.</extracomment>
        <translation>Seriam renomeados</translation>
    </message>
    <message>
        <source>Would keep their names</source>
        <extracomment>The preview&apos;s choice of the files that would keep their names.</extracomment>
        <translation>Manteriam os nomes</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <extracomment>The preview&apos;s choice of the files whose new name is taken, too long or refused.</extracomment>
        <translation>Conflitos</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until you choose Rename.</source>
        <extracomment>The Preview window&apos;s heading: %1 is what the run would do (&quot;3 would be renamed, 1 not an image&quot;); &quot;Rename&quot; is the window&apos;s button.</extracomment>
        <translation>%1. Nada é renomeado até você escolher Renomear.</translation>
    </message>
    <message>
        <source>&amp;Leave Out Folder</source>
        <extracomment>The preview&apos;s button that leaves the selected files&apos; folders out of the Rename.</extracomment>
        <translation>&amp;Deixar pasta de fora</translation>
    </message>
    <message>
        <source>Leaves every file of the selected files&apos; folders out of the Rename: they keep their names</source>
        <translation>Deixa de fora da renomeação todos os arquivos das pastas dos arquivos selecionados: eles mantêm os nomes</translation>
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
        <translation>“%1”</translation>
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
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Files of the run</source>
        <translation>Arquivos da execução</translation>
    </message>
    <message>
        <source>What the Run Did</source>
        <translation>O que a execução fez</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renomeados</translation>
    </message>
    <message>
        <source>Kept their names</source>
        <translation>Não renomeados</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Which of the run&apos;s files the list shows</source>
        <translation>Quais arquivos da execução a lista mostra</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Filter by name or folder</source>
        <translation>Filtrar por nome ou pasta</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Lists only the files whose name or folder holds this text</source>
        <translation>Lista apenas os arquivos cujo nome ou pasta contém este texto</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir pasta</translation>
    </message>
    <message>
        <source>Shows the selected file&apos;s folder in the file manager</source>
        <translation>Mostra a pasta do arquivo selecionado no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Undo This Run…</source>
        <translation>&amp;Desfazer esta execução…</translation>
    </message>
    <message>
        <source>Asks, then gives every renamed file its old name back</source>
        <translation>Pergunta e depois devolve a cada arquivo renomeado seu nome antigo</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Fecha esta janela</translation>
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
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The Details column with the image format found in each file.</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Each file with what became of it, its new name, its format and its folder</source>
        <translation>Cada arquivo com o resultado, o novo nome, o formato e a pasta</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>Mostrando %1 de %n.</numerusform>
            <numerusform>Mostrando %1 de %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left as they were</source>
        <extracomment>The Details&apos; choice of the files that needed a new name and did not get it.</extracomment>
        <translation>Deixados como estavam</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1 (%n não listado)</numerusform>
            <numerusform>%1 (%n não listados)</numerusform>
        </translation>
    </message>
    <message>
        <source>Puts the selected rows, or every row shown, on the clipboard as text with a header line</source>
        <extracomment>What Details&apos; Copy does.</extracomment>
        <translation>Coloca as linhas selecionadas, ou todas as mostradas, na área de transferência como texto com uma linha de cabeçalho</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>Nenhum gerenciador de arquivos pôde mostrar %1.</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>%n seria renomeado</numerusform>
            <numerusform>%n seriam renomeados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n renomeado</numerusform>
            <numerusform>%n renomeados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>%n já correto</numerusform>
            <numerusform>%n já corretos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>%n não é imagem</numerusform>
            <numerusform>%n não são imagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>%n sem extensão encontrada</numerusform>
            <numerusform>%n sem extensão encontrada</numerusform>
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
            <numerusform>%n deixado de fora</numerusform>
            <numerusform>%n deixados de fora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n deixado como estava: %1</numerusform>
            <numerusform>%n deixados como estavam: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>%n pasta não pôde ser lida</numerusform>
            <numerusform>%n pastas não puderam ser lidas</numerusform>
        </translation>
    </message>
    <message>
        <source>no files</source>
        <extracomment>The run&apos;s summary when it met no file at all.</extracomment>
        <translation>nenhum arquivo</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What goes between the parts of the run&apos;s summary (&quot;3 renamed, 2 gone&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>would be renamed</source>
        <extracomment>A file of a preview (a list of files): it would get a new name.</extracomment>
        <translation>seria renomeado</translation>
    </message>
    <message>
        <source>already right</source>
        <extracomment>A file of a list whose name already had the right extension.</extracomment>
        <translation>já correto</translation>
    </message>
    <message>
        <source>would be left as it was: %1</source>
        <extracomment>A file of a preview that would keep its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>seria deixado como estava: %1</translation>
    </message>
    <message>
        <source>left as it was: %1</source>
        <extracomment>A file of a list that kept its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>deixado como estava: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n seria deixado como estava: %1</numerusform>
            <numerusform>%n seriam deixados como estavam: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>The run&apos;s summary when its one item could not be read: %1 is its quoted name, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>%n não pôde ser lido</numerusform>
            <numerusform>%n não puderam ser lidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompida.</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Nenhum arquivo.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <extracomment>The summary of a run the user stopped; %1 is what it did (&quot;2 renamed, 1 not an image&quot;).</extracomment>
        <translation>Interrompida: %1</translation>
    </message>
    <message>
        <source>%1 is read-only to this user: permission denied to rename in it; make it writable, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 é somente leitura para este usuário: sem permissão para renomear nela; torne-a gravável e solte-a novamente.</translation>
    </message>
    <message>
        <source>%1 is on a disk mounted read-only: nothing there can be renamed; remount it read-write, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 está em um disco montado somente leitura: nada ali pode ser renomeado; remonte-o para leitura e gravação e solte-a novamente.</translation>
    </message>
    <message>
        <source>Left out %1: the folder could not be read: %2.</source>
        <extracomment>%1 is the quoted folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>%1 deixada de fora: não foi possível ler a pasta: %2.</translation>
    </message>
    <message>
        <source>Left out %1: it could not be read: %2.</source>
        <extracomment>%1 is the quoted item given to the run, %2 the system&apos;s reason.</extracomment>
        <translation>%1 deixado de fora: não foi possível lê-lo: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>Mais %n em Detalhes.</numerusform>
            <numerusform>Mais %n em Detalhes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The last run left files as they were</source>
        <translation>A última execução deixou arquivos como estavam</translation>
    </message>
    <message>
        <source>Previewing: nothing is renamed.</source>
        <extracomment>Under the running preview&apos;s status line, while it is built.</extracomment>
        <translation>Pré-visualizando: nada é renomeado.</translation>
    </message>
    <message>
        <source>Undoing: the files get their old names back.</source>
        <extracomment>Under the status line while an undo runs.</extracomment>
        <translation>Desfazendo: os arquivos recebem os nomes antigos de volta.</translation>
    </message>
    <message>
        <source>Preparing the list…</source>
        <extracomment>Under the status line while the Details window&apos;s list of a large run is made.</extracomment>
        <translation>Preparando a lista…</translation>
    </message>
    <message>
        <source>Preview closed: nothing was renamed.</source>
        <extracomment>The line under the status line after the preview was closed with Cancel.</extracomment>
        <translation>Pré-visualização fechada: nada foi renomeado.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Counting files in %1...</source>
        <extracomment>The status line while the files of a folder are counted; %1 is the folder&apos;s name.</extracomment>
        <translation>Contando os arquivos em %1...</translation>
    </message>
    <message>
        <source>Collecting files in %1..</source>
        <extracomment>The status line while the files of a folder are gathered; %1 is the folder&apos;s name.</extracomment>
        <translation>Coletando os arquivos em %1..</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <extracomment>The counter of a folder&apos;s files, after the status line in the terminal: %1 done of %2.</extracomment>
        <translation>(%1 de %2)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The status line during a run; %1 is the name of the file at hand.</extracomment>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>Undoing the run of %1 in %2...</source>
        <extracomment>The status line while a run is undone: %1 is when that run started, %2 its folder.</extracomment>
        <translation>Desfazendo a execução de %1 em %2...</translation>
    </message>
    <message>
        <source>Bye.</source>
        <extracomment>The status line as the program quits after a run.</extracomment>
        <translation>Até logo.</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <extracomment>The status line when Help &gt; Visit the Corvane Website found no browser; %1 is the web page&apos;s address.</extracomment>
        <translation>Nenhum navegador conseguiu abrir %1</translation>
    </message>
    <message>
        <source>A run is under way: undo the last run once it has ended.</source>
        <translation>Há uma execução em andamento: desfaça a última execução quando ela terminar.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Não há execução para desfazer.</translation>
    </message>
    <message>
        <source>Preview stopped: nothing was renamed.</source>
        <translation>Pré-visualização interrompida: nada foi renomeado.</translation>
    </message>
    <message>
        <source>Preferences not saved: %1</source>
        <extracomment>The status line when the preferences could not be written; %1 is the system&apos;s reason.</extracomment>
        <translation>Preferências não salvas: %1</translation>
    </message>
    <message>
        <source>The journals&apos; folder cannot be read: %1.</source>
        <extracomment>%1 is why the folder of the journals cannot be read.</extracomment>
        <translation>Não é possível ler a pasta dos registros: %1.</translation>
    </message>
</context>
<context>
    <name>StopReason</name>
    <message>
        <source>there was not enough memory to go on</source>
        <extracomment>Why a run stopped; shown on its own in the window&apos;s status line and after &quot;namorex: &quot; in the terminal.</extracomment>
        <translation>não havia memória suficiente para continuar</translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>run in the terminal, without the window</source>
        <translation>executa no terminal, sem a janela</translation>
    </message>
    <message>
        <source>rename nothing; print OLD -&gt; NEW for each file that would change</source>
        <translation>não renomeia nada; mostra ANTIGO -&gt; NOVO para cada arquivo que mudaria</translation>
    </message>
    <message>
        <source>print one JSON line per file (why it got its extension), then a summary</source>
        <translation>mostra uma linha JSON por arquivo (por que recebeu sua extensão), depois um resumo</translation>
    </message>
    <message>
        <source>only the summary line on standard error (the system log still
has the problems)</source>
        <translation>só a linha de resumo na saída de erro padrão (o log do sistema
continua registrando os problemas)</translation>
    </message>
    <message>
        <source>log every file (three lines each) and the image type table&apos;s
loading lines too; also for the window</source>
        <translation>registra cada arquivo (três linhas cada) e também as linhas de carregamento
da tabela de tipos de imagem; vale também para a janela</translation>
    </message>
    <message>
        <source>leave a name whose extension is another of its
format&apos;s (photo.jpeg, scan.tiff) as it is</source>
        <translation>deixa como está um nome cuja extensão é outra do mesmo
formato (photo.jpeg, scan.tiff)</translation>
    </message>
    <message>
        <source>rename without writing a journal (such a run cannot be undone)</source>
        <translation>renomeia sem gravar um registro (uma execução assim não pode ser desfeita)</translation>
    </message>
    <message>
        <source>leave out what PATTERN matches (a glob on names, or with a /
on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
may be given again</source>
        <translation>deixa de fora o que corresponder a PATTERN (um glob nos nomes ou, com uma /,
no caminho abaixo da pasta arrastada: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
pode ser repetido</translation>
    </message>
    <message>
        <source>go at most N levels down into dropped folders (1: their own files)</source>
        <translation>desce no máximo N níveis nas pastas arrastadas (1: os próprios arquivos delas)</translation>
    </message>
    <message>
        <source>leave out names beginning with a dot (and what such folders hold)</source>
        <translation>deixa de fora os nomes que começam com um ponto (e o conteúdo dessas pastas)</translation>
    </message>
    <message>
        <source>rename the files of the last run (or of JOURNAL, a path or a
name --list gives) back; with --dry-run, print NEW -&gt; OLD and
rename nothing</source>
        <translation>devolve os nomes antigos aos arquivos da última execução (ou de JOURNAL,
um caminho ou um nome dado por --list); com --dry-run, mostra NOVO -&gt; ANTIGO
e não renomeia nada</translation>
    </message>
    <message>
        <source>with --undo: list the runs, newest first (when, where, how many
renames, whether undone), each with the command that undoes it</source>
        <translation>com --undo: lista as execuções, da mais recente à mais antiga (quando, onde,
quantas renomeações, se foi desfeita), cada uma com o comando que a desfaz</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostra este texto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostra a versão</translation>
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
        <translation>Uso: namorex [-v] [PATH...]       abre a janela (com PATH: executa sobre eles)
     namorex --no-window PATH...  executa no terminal
Dá a cada arquivo de imagem entre os PATH (e nas pastas, em todos os níveis)
a extensão de nome de arquivo que seu conteúdo pede, acrescentando-a: photo
vira photo.jpg, um JPEG chamado scan.tif vira scan.tif.jpg. Nada é jamais
substituído: um nome já em uso deixa o arquivo como estava.

Opções:</translation>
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
        <translation>Por padrão, uma execução mostra uma linha de status (em um terminal), os arquivos que
mantiveram o nome e um resumo, na saída de erro padrão e no log do sistema.
Status de saída: 0 tudo feito, 1 algum arquivo manteve o nome (nome já em uso, longo
demais, ilegível, não foi possível gravar o registro...), 2 argumentos inválidos ou
nenhuma tela, 128+N encerrado pelo sinal N (130 Ctrl-C, 143 SIGTERM, 129 SIGHUP,
141 o leitor do relatório foi embora).
Registros das execuções: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
Preferências (entre elas as do escopo: Exclude, MaxDepth, SkipHidden):
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
Extensões para tipos MIME que o programa não conhece: ~/.mime.types,
depois /etc/mime.types (ou os arquivos em NAMOREX_MIME_TYPES, separados por dois-pontos).</translation>
    </message>
</context>
<context>
    <name>TerminalOptions</name>
    <message>
        <source>namorex: cannot start the window (%1): %2</source>
        <extracomment>%1 is the window&apos;s program file, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: não foi possível iniciar a janela (%1): %2</translation>
    </message>
    <message>
        <source>namorex: --exclude needs a PATTERN: --exclude &apos;*.tmp&apos;
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --exclude requer um PATTERN: --exclude &apos;*.tmp&apos;
Tente &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more (not &apos;%1&apos;)</source>
        <extracomment>%1 is what was given instead of a number.</extracomment>
        <translation>namorex: --max-depth requer um número inteiro de níveis, 1 ou mais (não &apos;%1&apos;)</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more</source>
        <translation>namorex: --max-depth requer um número inteiro de níveis, 1 ou mais</translation>
    </message>
    <message>
        <source>namorex: unknown option &apos;%1&apos;
Try &apos;namorex --help&apos;.</source>
        <extracomment>%1 is the option given.</extracomment>
        <translation>namorex: opção desconhecida &apos;%1&apos;
Tente &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --list lists the runs that --undo can take: namorex --undo --list</source>
        <translation>namorex: --list lista as execuções que --undo pode desfazer: namorex --undo --list</translation>
    </message>
    <message>
        <source>namorex: --undo --list takes nothing more: it lists every run.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo --list não aceita mais nada: lista todas as execuções.
Tente &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --undo takes one journal, not paths.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo aceita um registro, não caminhos.
Tente &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --undo goes with --dry-run (a preview) and --quiet only.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo só pode ser usado com --dry-run (uma pré-visualização) e --quiet.
Tente &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --accept-synonyms goes with --no-window; the window has it in File &gt; Preferences.</source>
        <translation>namorex: --accept-synonyms deve ser usado com --no-window; na janela, fica em Arquivo &gt; Preferências.</translation>
    </message>
    <message>
        <source>namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden).</source>
        <translation>namorex: --exclude, --max-depth e --skip-hidden devem ser usados com --no-window; a janela os obtém das preferências (Exclude, MaxDepth, SkipHidden).</translation>
    </message>
    <message>
        <source>namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.</source>
        <translation>namorex: --dry-run, --json, --quiet e --no-journal devem ser usados com --no-window.</translation>
    </message>
    <message>
        <source>namorex: --quiet and --verbose cannot go together.</source>
        <translation>namorex: --quiet e --verbose não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)</source>
        <translation>namorex: --no-window requer um PATH sobre o qual executar: namorex --no-window PATH... (veja namorex --help)</translation>
    </message>
    <message>
        <source>namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); to run in the terminal: namorex --no-window PATH...
</source>
        <extracomment>The variables&apos; names and the command stay as they are.</extracomment>
        <translation>namorex: não há tela para abrir a janela (DISPLAY e WAYLAND_DISPLAY não estão definidas); para executar no terminal: namorex --no-window PATH...
</translation>
    </message>
</context>
<context>
    <name>TerminalProblems</name>
    <message>
        <source>Left out &quot;%1&quot;: the folder could not be read: %2</source>
        <extracomment>%1 is the folder&apos;s path inside what was dropped; %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>&quot;%1&quot; deixado de fora: não foi possível ler a pasta: %2</translation>
    </message>
    <message>
        <source>Would leave &quot;%1&quot; as it was: %2</source>
        <extracomment>%1 is the file&apos;s path inside what was dropped; %2 why it kept its name (from the FileOutcome context).</extracomment>
        <translation>&quot;%1&quot; seria deixado como estava: %2</translation>
    </message>
    <message>
        <source>Left &quot;%1&quot; as it was: %2</source>
        <translation>&quot;%1&quot; deixado como estava: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mounted read-only: nothing there can be renamed; remount it read-write, or use --dry-run to see what would change</source>
        <extracomment>%1 is the mount point, e.g. &quot;/media/card&quot;. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>&quot;%1&quot; está montado somente leitura: nada ali pode ser renomeado; remonte-o com leitura e escrita, ou use --dry-run para ver o que mudaria</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only to this user: permission denied to rename in it; make it writable, or use --dry-run to see what would change</source>
        <extracomment>%1 is the folder&apos;s path. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>&quot;%1&quot; é somente leitura para este usuário: permissão negada para renomear dentro dela; torne a pasta gravável, ou use --dry-run para ver o que mudaria</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; would lead nowhere: it leads to &quot;%2&quot;, which would be renamed &quot;%3&quot;</source>
        <extracomment>%1 is the symbolic link, %2 the file it leads to, %3 that file&apos;s new name.</extracomment>
        <translation>O link &quot;%1&quot; não levaria a lugar nenhum: ele leva a &quot;%2&quot;, que seria renomeado para &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; leads nowhere now: it led to &quot;%2&quot;, which this run renamed &quot;%3&quot;</source>
        <translation>O link &quot;%1&quot; agora não leva a lugar nenhum: ele levava a &quot;%2&quot;, que esta execução renomeou para &quot;%3&quot;</translation>
    </message>
    <message>
        <source>namorex: %1 changed while it was read: its files were done as they were found.</source>
        <extracomment>%1 is the quoted folder.</extracomment>
        <translation>namorex: %1 mudou durante a leitura: seus arquivos foram processados como foram encontrados.</translation>
    </message>
    <message>
        <source>namorex: %1; the run stopped there and renamed nothing more.</source>
        <extracomment>%1 is why the run stopped, e.g. &quot;there was not enough memory to go on&quot; (from the StopReason context).</extracomment>
        <translation>namorex: %1; a execução parou ali e não renomeou mais nada.</translation>
    </message>
    <message>
        <source>namorex: cannot find %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: não foi possível encontrar %1: %2</translation>
    </message>
    <message>
        <source>namorex: cannot read %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>namorex: nothing was renamed.</source>
        <translation>namorex: nada foi renomeado.</translation>
    </message>
    <message>
        <source>namorex: %1. Nothing was renamed: mend the preferences file (or move it away) and run again.</source>
        <extracomment>%1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>namorex: %1. Nada foi renomeado: corrija o arquivo de preferências (ou mova-o) e execute de novo.</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <source>%1 files/s</source>
        <extracomment>The status line&apos;s rate; %1 is a number of files a second, e.g. &quot;12&quot; or &quot;2.5&quot;.</extracomment>
        <translation>%1 arquivos/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line&apos;s time left in the folder; %1 is e.g. &quot;1:05&quot; or &quot;1:02:03&quot;.</extracomment>
        <translation>%1 restantes</translation>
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
            <numerusform>%n link não levaria a lugar nenhum</numerusform>
            <numerusform>%n links não levariam a lugar nenhum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>%n link agora não leva a lugar nenhum</numerusform>
            <numerusform>%n links agora não levam a lugar nenhum</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before its first file</source>
        <extracomment>The summary of a run stopped by Ctrl-C or a signal; %1 is the run&apos;s summary (&quot;3 renamed, 1 gone&quot;).</extracomment>
        <translation>Interrompida antes do primeiro arquivo</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrompida: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>%n arquivo não alcançado</numerusform>
            <numerusform>%n arquivos não alcançados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1 e %n item</numerusform>
            <numerusform>%1 e %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1 e mais %n item</numerusform>
            <numerusform>%1 e mais %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>%n item não alcançado</numerusform>
            <numerusform>%n itens não alcançados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>mais %n item não alcançado</numerusform>
            <numerusform>mais %n itens não alcançados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is the stopped run&apos;s summary, %2 what it did not reach.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>To see the rest, run the same command again.</source>
        <translation>Para ver o restante, execute o mesmo comando novamente.</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is); to put back the names this run changed: namorex --undo</source>
        <extracomment>&quot;namorex --undo&quot; is a command: keep it as it is.</extracomment>
        <translation>Para processar o restante, execute o mesmo comando novamente (o que já foi renomeado fica como está); para restaurar os nomes que esta execução alterou: namorex --undo</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is).</source>
        <translation>Para processar o restante, execute o mesmo comando novamente (o que já foi renomeado fica como está).</translation>
    </message>
</context>
<context>
    <name>TerminalUndo</name>
    <message>
        <source>can be undone: %1</source>
        <extracomment>A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>pode ser desfeita: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>%n delas pode ser desfeita: %1</numerusform>
            <numerusform>%n delas podem ser desfeitas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>undone</source>
        <translation>desfeita</translation>
    </message>
    <message>
        <source>nothing left to undo</source>
        <translation>nada mais a desfazer</translation>
    </message>
    <message>
        <source>none can be put back now (%1 says why)</source>
        <extracomment>%1 is the command that says why (not translated).</extracomment>
        <translation>nenhuma pode ser revertida agora (%1 diz por quê)</translation>
    </message>
    <message>
        <source>a run is still writing it</source>
        <translation>ainda está sendo gravado por uma execução</translation>
    </message>
    <message>
        <source>will not be undone: %1</source>
        <extracomment>%1 is why (&quot;others may write it&quot;).</extracomment>
        <translation>não será desfeita: %1</translation>
    </message>
    <message>
        <source>the run of %1 in %2</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started, %2 its quoted folder.</extracomment>
        <translation>a execução de %1 em %2</translation>
    </message>
    <message>
        <source>the run of %1</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started.</extracomment>
        <translation>a execução de %1</translation>
    </message>
    <message>
        <source>namorex: there is no run to undo.</source>
        <translation>namorex: não há execução para desfazer.</translation>
    </message>
    <message>
        <source>namorex: cannot find the journal %1: %2
Try &apos;namorex --undo --list&apos; for the runs there are.</source>
        <extracomment>%1 is the quoted journal given, %2 the system&apos;s reason; the command stays as it is.</extracomment>
        <translation>namorex: não foi possível encontrar o registro %1: %2
Tente &apos;namorex --undo --list&apos; para ver as execuções existentes.</translation>
    </message>
    <message>
        <source>namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: %1 ainda está em andamento: uma execução ainda está gravando seu registro; desfaça-a quando ela terminar.</translation>
    </message>
    <message>
        <source>namorex: will not undo %1: %2.</source>
        <extracomment>%1 names the run, %2 is why (&quot;others may write it&quot;).</extracomment>
        <translation>namorex: não será possível desfazer %1: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 made no renames: there is nothing to undo.</source>
        <extracomment>%1 names the run.</extracomment>
        <translation>namorex: %1 não renomeou nada: não há nada para desfazer.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal.</source>
        <translation>namorex: nenhuma execução manteve um registro.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal in %1.</source>
        <extracomment>%1 is the quoted journals&apos; folder.</extracomment>
        <translation>namorex: nenhuma execução manteve um registro em %1.</translation>
    </message>
    <message>
        <source>%1: %3</source>
        <extracomment>A line of --undo --list: %1 is when the run started, %2 its quoted folder, %3 what can be done.</extracomment>
        <translation>%1: %3</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 em %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rename(s), %1</source>
        <extracomment>A line of --undo --list: %n renames the run made, %1 what can be done.</extracomment>
        <translation>
            <numerusform>%n renomeação, %1</numerusform>
            <numerusform>%n renomeações, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>namorex: cannot undo %1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it kept its name (&quot;it is no longer there&quot;).</extracomment>
        <translation>namorex: não é possível desfazer %1: %2</translation>
    </message>
    <message>
        <source>namorex: %1 is not marked undone: %2.</source>
        <extracomment>%1 names the run, %2 why (&quot;its journal &quot;…&quot; could not be renamed: File exists&quot;).</extracomment>
        <translation>namorex: %1 não está marcada como desfeita: %2.</translation>
    </message>
    <message>
        <source>another undo is putting it back now</source>
        <translation>outro desfazer a está revertendo agora</translation>
    </message>
    <message>
        <source>namorex: cannot read the journal folder %1: %2.</source>
        <extracomment>%1 is the quoted journals&apos; folder, %2 why it cannot be read.</extracomment>
        <translation>namorex: não é possível ler a pasta de registros %1: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 is being undone by another undo now; this one undid nothing.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: outro desfazer está desfazendo %1 agora; este não desfez nada.</translation>
    </message>
</context>
<context>
    <name>UndoDetails</name>
    <message>
        <source>its old name is taken</source>
        <extracomment>A file an undo did not rename back; %1 is why.</extracomment>
        <translation>seu nome antigo está em uso</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>não está mais lá</translation>
    </message>
    <message>
        <source>another file has its name now</source>
        <translation>outro arquivo tem o nome dele agora</translation>
    </message>
    <message>
        <source>its folder is gone or moved</source>
        <translation>a pasta dele sumiu ou foi movida</translation>
    </message>
    <message>
        <source>not put back: %1</source>
        <translation>não restaurado: %1</translation>
    </message>
    <message>
        <source>put back</source>
        <extracomment>A file an undo gave its old name back.</extracomment>
        <translation>restaurado</translation>
    </message>
    <message>
        <source>not reached: the undo was stopped</source>
        <translation>não alcançado: o desfazer foi interrompido</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>deixado como está</translation>
    </message>
</context>
<context>
    <name>UndoNotMarked</name>
    <message>
        <source>the renames back in %1 could not be written to the disk: %2</source>
        <extracomment>%1 is a quoted folder, %2 the system&apos;s reason.</extracomment>
        <translation>as renomeações de volta em %1 não puderam ser gravadas no disco: %2</translation>
    </message>
    <message>
        <source>another file has taken the journal&apos;s name %1</source>
        <extracomment>%1 is the quoted journal&apos;s path.</extracomment>
        <translation>outro arquivo tomou o nome do registro %1</translation>
    </message>
    <message>
        <source>its journal %1 could not be renamed: %2</source>
        <extracomment>%1 is the quoted journal&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não foi possível renomear o registro %1: %2</translation>
    </message>
</context>
<context>
    <name>UndoProblem</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>a pasta dele não existe mais</translation>
    </message>
    <message>
        <source>its folder is not the one the run renamed in</source>
        <translation>a pasta dele não é aquela em que a execução renomeou</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>ele não existe mais</translation>
    </message>
    <message>
        <source>it is not the file that was renamed</source>
        <translation>não é o arquivo que foi renomeado</translation>
    </message>
    <message>
        <source>its old name %1 is taken</source>
        <extracomment>%1 is the file&apos;s old name, which another file now has.</extracomment>
        <translation>o nome antigo %1 já está em uso</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>a pasta dele não pode ser aberta: %1</translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1 (%n pasta)</numerusform>
            <numerusform>%1 (%n pastas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>Desfazer a execução iniciada em %1, que renomeou %n arquivo em %2?&lt;br&gt;&lt;br&gt;Cada arquivo que ainda está como a execução o deixou recebe de volta seu nome antigo; nada é substituído.</numerusform>
            <numerusform>Desfazer a execução iniciada em %1, que renomeou %n arquivos em %2?&lt;br&gt;&lt;br&gt;Cada arquivo que ainda está como a execução o deixou recebe de volta seu nome antigo; nada é substituído.</numerusform>
        </translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>momento desconhecido</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>Desfazer a última execução</translation>
    </message>
    <message>
        <source>&amp;Undo Run</source>
        <translation>&amp;Desfazer execução</translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>Um desfazer dela foi interrompido antes: falta desfazer %n renomeação.</numerusform>
            <numerusform>Um desfazer dela foi interrompido antes: faltam desfazer %n renomeações.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message>
        <source>A run is still writing that journal: nothing was undone.</source>
        <translation>Uma execução ainda está gravando esse registro: nada foi desfeito.</translation>
    </message>
    <message>
        <source>That journal was not undone: %1.</source>
        <extracomment>%1 is why the journal is refused (&quot;others may write it&quot;).</extracomment>
        <translation>Esse registro não foi desfeito: %1.</translation>
    </message>
    <message>
        <source>That run made no renames: there is nothing to undo.</source>
        <translation>Essa execução não renomeou nada: não há nada para desfazer.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>%n renomeação desfeita.</numerusform>
            <numerusform>%n renomeações desfeitas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>Seria desfeita %n renomeação (%1).</numerusform>
            <numerusform>Seriam desfeitas %n renomeações (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>%n renomeação desfeita (%1).</numerusform>
            <numerusform>%n renomeações desfeitas (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1 %n não pôde ser desfeita.</numerusform>
            <numerusform>%1 %n não puderam ser desfeitas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 Undo again for the rest.</source>
        <extracomment>An undo the user stopped; %1 is what it did (&quot;Undid 5 renames.&quot;).</extracomment>
        <translation>Interrompido: %1 Desfaça novamente para o restante.</translation>
    </message>
    <message>
        <source>%1 The run is not marked undone: %2.</source>
        <extracomment>%1 is what the undo did (&quot;Undid 5 renames.&quot;), %2 why the run is still not marked undone.</extracomment>
        <translation>%1 A execução não está marcada como desfeita: %2.</translation>
    </message>
    <message>
        <source>Another undo is putting that run back now: this one undid nothing.</source>
        <translation>Outro desfazer está revertendo essa execução agora: este não desfez nada.</translation>
    </message>
</context>
<context>
    <name>WhyKept</name>
    <message>
        <source>the name %1 is taken</source>
        <extracomment>Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.</extracomment>
        <translation>o nome %1 já está em uso</translation>
    </message>
    <message>
        <source>with %1 the name would be too long</source>
        <extracomment>Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.</extracomment>
        <translation>com %1 o nome ficaria longo demais</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>the folder could not be read, so its files were left out: %1</source>
        <extracomment>Why a folder&apos;s files are missing from the run; %1 is the system&apos;s description of the error.</extracomment>
        <translation>não foi possível ler a pasta, então seus arquivos ficaram de fora: %1</translation>
    </message>
    <message>
        <source>the journal could not be written, so it was not renamed: %1</source>
        <extracomment>Why a file kept its name; %1 is the system&apos;s description of the error.</extracomment>
        <translation>não foi possível gravar o registro, então o arquivo não foi renomeado: %1</translation>
    </message>
    <message>
        <source>it was moved, removed or changed before its turn (%1)</source>
        <extracomment>Why a file kept its name; %1 says what changed or the system&apos;s description of the error.</extracomment>
        <translation>foi movido, removido ou alterado antes da sua vez (%1)</translation>
    </message>
    <message>
        <source>no extension found for its format (%1)</source>
        <extracomment>Why a file kept its name; %1 is the name of its format, e.g. &quot;Radiance HDR image&quot;.</extracomment>
        <translation>nenhuma extensão encontrada para o seu formato (%1)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Why an item given to the run is in its Details; %1 is the system&apos;s reason.</extracomment>
        <translation>não pôde ser lido: %1</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>namorex: %1; this launch opens a window of its own for them</source>
        <extracomment>On standard error when the running window could not be given the items; %1 is why.</extracomment>
        <translation>namorex: %1; esta inicialização abre uma janela própria para esses itens</translation>
    </message>
    <message>
        <source>namorex: later launches will open a window of their own: %1</source>
        <extracomment>On standard error when this window cannot take later launches&apos; items; %1 is why.</extracomment>
        <translation>namorex: as próximas inicializações abrirão uma janela própria: %1</translation>
    </message>
    <message>
        <source>namorex: the running window is busy; its paths go to it as soon as it answers</source>
        <translation>namorex: a janela aberta está ocupada; os caminhos vão para ela assim que responder</translation>
    </message>
    <message>
        <source>namorex: the interface file is missing</source>
        <translation>namorex: o arquivo de interface está faltando</translation>
    </message>
    <message>
        <source>namorex: the main window cannot be made from the interface file</source>
        <translation>namorex: não é possível criar a janela principal a partir do arquivo de interface</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until the preferences file is mended.</source>
        <extracomment>In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>%1. Nada é renomeado até que o arquivo de preferências seja corrigido.</translation>
    </message>
</context>
</TS>
