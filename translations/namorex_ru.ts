<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>About Namorex</source>
        <translation>О программе Namorex</translation>
    </message>
    <message>
        <source>Gives image files the filename extension their content calls for.</source>
        <translation>Присваивает файлам изображений расширение имени, соответствующее их содержимому.</translation>
    </message>
    <message>
        <source>Preferences: %1</source>
        <extracomment>%1 is the preferences file, a link to its folder.</extracomment>
        <translation>Параметры: %1</translation>
    </message>
    <message>
        <source>Journals of the runs: %1</source>
        <extracomment>%1 is the folder of the undo journals, a link to it.</extracomment>
        <translation>Журналы операций: %1</translation>
    </message>
</context>
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 из %n файла</numerusform>
            <numerusform>%1 из %n файлов</numerusform>
            <numerusform>%1 из %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>%1 из %n файла всего</numerusform>
            <numerusform>%1 из %n файлов всего</numerusform>
            <numerusform>%1 из %n файлов всего</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <extracomment>Follows the whole run&apos;s progress: %1 is the progress above, %2 the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 · осталось %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the counter of a run of one folder: %1 is the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>renamed</source>
        <translation>переименован</translation>
    </message>
    <message>
        <source>already carries it</source>
        <extracomment>The file&apos;s name already ends in the extension its content calls for.</extracomment>
        <translation>расширение уже верное</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>не изображение</translation>
    </message>
    <message>
        <source>no extension found</source>
        <translation>расширение не найдено</translation>
    </message>
    <message>
        <source>gone</source>
        <extracomment>Moved, removed or changed by someone else before its turn.</extracomment>
        <translation>исчез</translation>
    </message>
    <message>
        <source>name taken</source>
        <extracomment>Another file already bears the new name.</extracomment>
        <translation>имя занято</translation>
    </message>
    <message>
        <source>name too long</source>
        <extracomment>The new name does not fit the file system.</extracomment>
        <translation>имя слишком длинное</translation>
    </message>
    <message>
        <source>refused</source>
        <extracomment>The extension holds a character a file name cannot take.</extracomment>
        <translation>отклонено</translation>
    </message>
    <message>
        <source>journal not written</source>
        <extracomment>The undo journal&apos;s line could not be written, so the file was not renamed.</extracomment>
        <translation>журнал не записан</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>folder not read</source>
        <translation>папка не прочитана</translation>
    </message>
    <message>
        <source>not as previewed</source>
        <extracomment>A run carrying out a preview found the file other than the preview showed.</extracomment>
        <translation>не совпадает с предпросмотром</translation>
    </message>
    <message>
        <source>left out</source>
        <extracomment>Named by the user, but left out by the run&apos;s scope (--exclude, --skip-hidden or the same preferences).</extracomment>
        <translation>пропущен</translation>
    </message>
    <message>
        <source>left out by --skip-hidden</source>
        <extracomment>Why a file or folder named by the user was not done. --skip-hidden is the option&apos;s name: keep it as it is.</extracomment>
        <translation>пропущен из-за --skip-hidden</translation>
    </message>
    <message>
        <source>left out by --exclude &apos;%1&apos;</source>
        <extracomment>Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option&apos;s name: keep it as it is.</extracomment>
        <translation>пропущен из-за --exclude &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mounted read-only</source>
        <extracomment>Why files kept their names: the disk they are on is mounted read-only.</extracomment>
        <translation>смонтировано только для чтения</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>папка доступна только для чтения</translation>
    </message>
    <message>
        <source>error: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, e.g. &quot;Input/output error&quot;.</extracomment>
        <translation>ошибка: %1</translation>
    </message>
    <message>
        <source>left out by you</source>
        <extracomment>A file the user left out of a preview: its Rename kept its name.</extracomment>
        <translation>исключён вами</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>no file</source>
        <translation>нет файла</translation>
    </message>
    <message>
        <source>the preview did not show it renamed</source>
        <translation>предпросмотр не показывал его переименованным</translation>
    </message>
    <message>
        <source>it would now get another name than the preview showed</source>
        <translation>теперь он получил бы другое имя, чем показал предпросмотр</translation>
    </message>
    <message>
        <source>it changed after the preview</source>
        <translation>он изменился после предпросмотра</translation>
    </message>
    <message>
        <source>it changed after it was read</source>
        <translation>он изменился после чтения</translation>
    </message>
    <message>
        <source>its folder was moved or replaced</source>
        <translation>его папка была перемещена или заменена</translation>
    </message>
    <message>
        <source>the extension holds a &quot;/&quot;</source>
        <translation>расширение содержит «/»</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>JPEG image</source>
        <translation>Изображение JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics image</source>
        <translation>Изображение Portable Network Graphics</translation>
    </message>
    <message>
        <source>Graphics Interchange Format image</source>
        <translation>Изображение Graphics Interchange Format</translation>
    </message>
    <message>
        <source>HEIF image (HEVC)</source>
        <translation>Изображение HEIF (HEVC)</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Изображение TIFF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>Изображение WebP</translation>
    </message>
    <message>
        <source>AV1 image</source>
        <translation>Изображение AV1</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>Изображение HEIF</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>Растровое изображение Windows</translation>
    </message>
    <message>
        <source>JPEG XL image</source>
        <translation>Изображение JPEG XL</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics drawing</source>
        <translation>Рисунок Scalable Vector Graphics</translation>
    </message>
    <message>
        <source>Photoshop document</source>
        <translation>Документ Photoshop</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Значок Windows</translation>
    </message>
    <message>
        <source>Animated PNG image</source>
        <translation>Анимированное изображение PNG</translation>
    </message>
    <message>
        <source>JPEG 2000 image</source>
        <translation>Изображение JPEG 2000</translation>
    </message>
    <message>
        <source>HEIF image sequence (HEVC)</source>
        <translation>Последовательность изображений HEIF (HEVC)</translation>
    </message>
    <message>
        <source>HEIF image sequence</source>
        <translation>Последовательность изображений HEIF</translation>
    </message>
    <message>
        <source>Adobe Digital Negative</source>
        <translation>Adobe Digital Negative</translation>
    </message>
    <message>
        <source>Canon RAW 2 image</source>
        <translation>Изображение Canon RAW 2</translation>
    </message>
    <message>
        <source>Canon RAW 3 image</source>
        <translation>Изображение Canon RAW 3</translation>
    </message>
    <message>
        <source>Canon RAW image</source>
        <translation>Изображение Canon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image</source>
        <translation>Изображение Nikon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image (Coolpix)</source>
        <translation>Изображение Nikon RAW (Coolpix)</translation>
    </message>
    <message>
        <source>Sony RAW image</source>
        <translation>Изображение Sony RAW</translation>
    </message>
    <message>
        <source>Sony RAW 2 image</source>
        <translation>Изображение Sony RAW 2</translation>
    </message>
    <message>
        <source>Olympus RAW image</source>
        <translation>Изображение Olympus RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image</source>
        <translation>Изображение Panasonic RAW</translation>
    </message>
    <message>
        <source>Leica RAW image</source>
        <translation>Изображение Leica RAW</translation>
    </message>
    <message>
        <source>Fujifilm RAW image</source>
        <translation>Изображение Fujifilm RAW</translation>
    </message>
    <message>
        <source>Pentax RAW image</source>
        <translation>Изображение Pentax RAW</translation>
    </message>
    <message>
        <source>Samsung RAW image</source>
        <translation>Изображение Samsung RAW</translation>
    </message>
    <message>
        <source>Sigma RAW image</source>
        <translation>Изображение Sigma RAW</translation>
    </message>
    <message>
        <source>Hasselblad RAW image</source>
        <translation>Изображение Hasselblad RAW</translation>
    </message>
    <message>
        <source>Phase One RAW image</source>
        <translation>Изображение Phase One RAW</translation>
    </message>
    <message>
        <source>Minolta RAW image</source>
        <translation>Изображение Minolta RAW</translation>
    </message>
    <message>
        <source>Epson RAW image</source>
        <translation>Изображение Epson RAW</translation>
    </message>
    <message>
        <source>Mamiya RAW image</source>
        <translation>Изображение Mamiya RAW</translation>
    </message>
    <message>
        <source>Leaf RAW image</source>
        <translation>Изображение Leaf RAW</translation>
    </message>
    <message>
        <source>Kodak RAW image</source>
        <translation>Изображение Kodak RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image (before RW2)</source>
        <translation>Изображение Panasonic RAW (до RW2)</translation>
    </message>
    <message>
        <source>BigTIFF image</source>
        <translation>Изображение BigTIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 codestream</source>
        <translation>Кодовый поток JPEG 2000</translation>
    </message>
    <message>
        <source>JPEG 2000 extended image</source>
        <translation>Расширенное изображение JPEG 2000</translation>
    </message>
    <message>
        <source>JPEG 2000 compound image</source>
        <translation>Составное изображение JPEG 2000</translation>
    </message>
    <message>
        <source>High-throughput JPEG 2000 image</source>
        <translation>Изображение JPEG 2000 с высокой пропускной способностью</translation>
    </message>
    <message>
        <source>JPEG XR image</source>
        <translation>Изображение JPEG XR</translation>
    </message>
    <message>
        <source>JPEG-LS image</source>
        <translation>Изображение JPEG-LS</translation>
    </message>
    <message>
        <source>Photoshop large document</source>
        <translation>Большой документ Photoshop</translation>
    </message>
    <message>
        <source>Windows cursor</source>
        <translation>Курсор Windows</translation>
    </message>
    <message>
        <source>Apple icon image</source>
        <translation>Изображение значка Apple</translation>
    </message>
    <message>
        <source>Truevision Targa image</source>
        <translation>Изображение Truevision Targa</translation>
    </message>
    <message>
        <source>PC Paintbrush image</source>
        <translation>Изображение PC Paintbrush</translation>
    </message>
    <message>
        <source>Portable bitmap</source>
        <translation>Изображение Portable Bitmap</translation>
    </message>
    <message>
        <source>Portable graymap</source>
        <translation>Изображение Portable Graymap</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Изображение Portable Pixmap</translation>
    </message>
    <message>
        <source>Portable arbitrary map</source>
        <translation>Изображение Portable Arbitrary Map</translation>
    </message>
    <message>
        <source>Portable float map</source>
        <translation>Изображение Portable Float Map</translation>
    </message>
    <message>
        <source>Portable half-float map</source>
        <translation>Изображение Portable Half-Float Map</translation>
    </message>
    <message>
        <source>X bitmap</source>
        <translation>Изображение X Bitmap</translation>
    </message>
    <message>
        <source>X pixmap</source>
        <translation>Изображение X Pixmap</translation>
    </message>
    <message>
        <source>Compressed SVG drawing</source>
        <translation>Сжатый рисунок SVG</translation>
    </message>
    <message>
        <source>OpenEXR image</source>
        <translation>Изображение OpenEXR</translation>
    </message>
    <message>
        <source>Radiance HDR image</source>
        <translation>Изображение Radiance HDR</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>Поверхность DirectDraw</translation>
    </message>
    <message>
        <source>Khronos texture</source>
        <translation>Текстура Khronos</translation>
    </message>
    <message>
        <source>Khronos texture 2</source>
        <translation>Текстура Khronos 2</translation>
    </message>
    <message>
        <source>Quite OK image</source>
        <translation>Изображение Quite OK</translation>
    </message>
    <message>
        <source>Silicon Graphics image</source>
        <translation>Изображение Silicon Graphics</translation>
    </message>
    <message>
        <source>Sun raster image</source>
        <translation>Растровое изображение Sun</translation>
    </message>
    <message>
        <source>GIMP image</source>
        <translation>Изображение GIMP</translation>
    </message>
    <message>
        <source>Flexible Image Transport System image</source>
        <translation>Изображение Flexible Image Transport System</translation>
    </message>
    <message>
        <source>DICOM medical image</source>
        <translation>Медицинское изображение DICOM</translation>
    </message>
    <message>
        <source>DjVu document image</source>
        <translation>Изображение документа DjVu</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Метафайл Windows</translation>
    </message>
    <message>
        <source>Windows enhanced metafile</source>
        <translation>Расширенный метафайл Windows</translation>
    </message>
    <message>
        <source>QuickDraw picture</source>
        <translation>Изображение QuickDraw</translation>
    </message>
    <message>
        <source>MacPaint image</source>
        <translation>Изображение MacPaint</translation>
    </message>
    <message>
        <source>QuickTime image</source>
        <translation>Изображение QuickTime</translation>
    </message>
    <message>
        <source>Free Lossless Image Format image</source>
        <translation>Изображение Free Lossless Image Format</translation>
    </message>
    <message>
        <source>Better Portable Graphics image</source>
        <translation>Изображение Better Portable Graphics</translation>
    </message>
    <message>
        <source>OpenRaster image</source>
        <translation>Изображение OpenRaster</translation>
    </message>
    <message>
        <source>Krita document</source>
        <translation>Документ Krita</translation>
    </message>
    <message>
        <source>Multiple-image Network Graphics animation</source>
        <translation>Анимация Multiple-image Network Graphics</translation>
    </message>
    <message>
        <source>JPEG Network Graphics image</source>
        <translation>Изображение JPEG Network Graphics</translation>
    </message>
    <message>
        <source>farbfeld image</source>
        <translation>Изображение farbfeld</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Изображение Wireless Bitmap</translation>
    </message>
    <message>
        <source>Windows animated cursor</source>
        <translation>Анимированный курсор Windows</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>Массив растровых изображений OS/2</translation>
    </message>
    <message>
        <source>OS/2 icon</source>
        <translation>Значок OS/2</translation>
    </message>
    <message>
        <source>OS/2 pointer</source>
        <translation>Указатель OS/2</translation>
    </message>
    <message>
        <source>HEIF image (AVC)</source>
        <translation>Изображение HEIF (AVC)</translation>
    </message>
    <message>
        <source>HEIF image (JPEG 2000)</source>
        <translation>Изображение HEIF (JPEG 2000)</translation>
    </message>
    <message>
        <source>Encapsulated PostScript drawing</source>
        <translation>Рисунок Encapsulated PostScript</translation>
    </message>
    <message>
        <source>Stereo JPEG image</source>
        <translation>Стереоизображение JPEG</translation>
    </message>
    <message>
        <source>Kyocera RAW image</source>
        <translation>Изображение Kyocera RAW</translation>
    </message>
    <message>
        <source>FlashPix image</source>
        <translation>Изображение FlashPix</translation>
    </message>
    <message>
        <source>Digital Picture Exchange image</source>
        <translation>Изображение Digital Picture Exchange</translation>
    </message>
    <message>
        <source>IFF interleaved bitmap</source>
        <translation>Чередующееся растровое изображение IFF</translation>
    </message>
    <message>
        <source>Paint Shop Pro image</source>
        <translation>Изображение Paint Shop Pro</translation>
    </message>
    <message>
        <source>ImageMagick image</source>
        <translation>Изображение ImageMagick</translation>
    </message>
    <message>
        <source>X window dump</source>
        <translation>Дамп окна X</translation>
    </message>
    <message>
        <source>Kodak Photo CD image</source>
        <translation>Изображение Kodak Photo CD</translation>
    </message>
    <message>
        <source>Multi-page PCX image</source>
        <translation>Многостраничное изображение PCX</translation>
    </message>
    <message>
        <source>PlayStation texture image</source>
        <translation>Изображение текстуры PlayStation</translation>
    </message>
    <message>
        <source>Progressive Graphics File image</source>
        <translation>Изображение Progressive Graphics File</translation>
    </message>
    <message>
        <source>WordPerfect graphic</source>
        <translation>Графика WordPerfect</translation>
    </message>
    <message>
        <source>XV thumbnail</source>
        <translation>Миниатюра XV</translation>
    </message>
    <message>
        <source>GIMP pattern</source>
        <translation>Шаблон GIMP</translation>
    </message>
    <message>
        <source>GIMP brush</source>
        <translation>Кисть GIMP</translation>
    </message>
    <message>
        <source>GIMP brush pipe</source>
        <translation>Анимированная кисть GIMP</translation>
    </message>
    <message>
        <source>ASTC compressed texture</source>
        <translation>Сжатая текстура ASTC</translation>
    </message>
    <message>
        <source>Extensible Image Serialization Format image</source>
        <translation>Изображение Extensible Image Serialization Format</translation>
    </message>
    <message>
        <source>Zeiss microscopy image</source>
        <translation>Микроскопическое изображение Zeiss</translation>
    </message>
    <message>
        <source>MRC electron microscopy image</source>
        <translation>Изображение электронной микроскопии MRC</translation>
    </message>
    <message>
        <source>Analyze 7.5 medical image header</source>
        <translation>Заголовок медицинского изображения Analyze 7.5</translation>
    </message>
    <message>
        <source>FLIR public image</source>
        <translation>Открытое изображение FLIR</translation>
    </message>
    <message>
        <source>Lytro light field picture</source>
        <translation>Изображение светового поля Lytro</translation>
    </message>
    <message>
        <source>Blizzard texture</source>
        <translation>Текстура Blizzard</translation>
    </message>
    <message>
        <source>Quake 2 texture</source>
        <translation>Текстура Quake 2</translation>
    </message>
    <message>
        <source>FLI animation</source>
        <translation>Анимация FLI</translation>
    </message>
    <message>
        <source>FLC animation</source>
        <translation>Анимация FLC</translation>
    </message>
    <message>
        <source>Pixar raster image</source>
        <translation>Растровое изображение Pixar</translation>
    </message>
    <message>
        <source>SPIDER electron microscopy image</source>
        <translation>Изображение электронной микроскопии SPIDER</translation>
    </message>
    <message>
        <source>IFUNC Image Memory image</source>
        <translation>Изображение IFUNC Image Memory</translation>
    </message>
    <message>
        <source>IM Tools image</source>
        <translation>Изображение IM Tools</translation>
    </message>
    <message>
        <source>GD image</source>
        <translation>Изображение GD</translation>
    </message>
    <message>
        <source>Microsoft Paint image</source>
        <translation>Изображение Microsoft Paint</translation>
    </message>
    <message>
        <source>Microsoft Image Composer image</source>
        <translation>Изображение Microsoft Image Composer</translation>
    </message>
    <message>
        <source>FTEX texture, compressed</source>
        <translation>Текстура FTEX, сжатая</translation>
    </message>
    <message>
        <source>FTEX texture, uncompressed</source>
        <translation>Текстура FTEX, несжатая</translation>
    </message>
    <message>
        <source>ETC1 or ETC2 texture</source>
        <translation>Текстура ETC1 или ETC2</translation>
    </message>
    <message>
        <source>Device-independent bitmap</source>
        <translation>Аппаратно-независимое растровое изображение</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Namorex Help</source>
        <translation>Справка по Namorex</translation>
    </message>
</context>
<context>
    <name>JournalRefusal</name>
    <message>
        <source>line %1 is not one that a run writes</source>
        <extracomment>%1 is the number of a journal&apos;s line that no run would have written.</extracomment>
        <translation>строка %1 не из тех, что записывает операция</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1); only its owner can undo it</source>
        <extracomment>%1 is the number of the user who owns the journal.</extracomment>
        <translation>он принадлежит другому пользователю (uid %1); отменить его может только владелец</translation>
    </message>
    <message>
        <source>others may write it</source>
        <translation>в него могут писать другие</translation>
    </message>
    <message>
        <source>it is a symbolic link; only a journal itself is undone, never through a link</source>
        <translation>это символическая ссылка; отменяется только сам журнал, никогда через ссылку</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Drop files, folders or disks here to give their images the extensions their content calls for</source>
        <translation>Перетащите сюда файлы, папки или диски, чтобы присвоить их изображениям расширения, соответствующие содержимому</translation>
    </message>
    <message>
        <source>Drop files, folders or disks here</source>
        <translation>Перетащите сюда файлы, папки или диски</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>A run is under way</source>
        <translation>Идёт операция</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>How far the run is through its files</source>
        <translation>Какая часть файлов операции уже обработана</translation>
    </message>
    <message>
        <source>Stops the run before the next file (Esc)</source>
        <translation>Останавливает операцию перед следующим файлом (Esc)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>Stop before the next file (Esc)</source>
        <translation>Остановить перед следующим файлом (Esc)</translation>
    </message>
    <message>
        <source>What the last run did</source>
        <translation>Что сделала последняя операция</translation>
    </message>
    <message>
        <source>Lists what the run renamed and what kept its name, and why</source>
        <translation>Показывает, что операция переименовала, а что сохранило имя, и почему</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>&amp;Подробности…</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>Какие файлы сохранили имена и почему</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Область перетаскивания</translation>
    </message>
    <message>
        <source>Files and folders dropped here get their extensions at once</source>
        <translation>Файлы и папки, перетащенные сюда, сразу получают свои расширения</translation>
    </message>
    <message>
        <source>What Namorex is doing, or what a drop does</source>
        <translation>Что делает Namorex или что произойдёт при перетаскивании</translation>
    </message>
    <message>
        <source>Drop files or folders here or on the Namorex launcher: every image in them, at every depth, gets its format&apos;s extension appended at once. File &gt; Preview… shows the new names first.</source>
        <translation>Перетащите файлы или папки сюда или на значок запуска Namorex: каждое изображение в них, на любой глубине, сразу получит в конце имени расширение своего формата. Файл &gt; Предпросмотр… сначала покажет новые имена.</translation>
    </message>
    <message>
        <source>Choose files or a folder whose images get their extensions, as a drop does</source>
        <translation>Выбрать файлы или папку, изображения в которых получат расширения, как при перетаскивании</translation>
    </message>
    <message>
        <source>How many files of the folder at hand are done</source>
        <translation>Сколько файлов текущей папки обработано</translation>
    </message>
    <message>
        <source>How many files of the whole run are done, and the time left</source>
        <translation>Сколько файлов всей операции обработано и сколько времени осталось</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Выбрать…</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>П&amp;редпросмотр…</translation>
    </message>
    <message>
        <source>Choose files, and see what they would be named before anything is renamed</source>
        <translation>Выбрать файлы и посмотреть, какие имена они получат, прежде чем что-либо будет переименовано</translation>
    </message>
    <message>
        <source>Preview Fol&amp;der…</source>
        <translation>Предпросмотр пап&amp;ки…</translation>
    </message>
    <message>
        <source>Choose a folder or disk, and see what its files would be named before anything is renamed</source>
        <translation>Выбрать папку или диск и посмотреть, какие имена получат их файлы, прежде чем что-либо будет переименовано</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>О&amp;тменить последнюю операцию</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>Пара&amp;метры…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Namorex &amp;Help</source>
        <translation>&amp;Справка по Namorex</translation>
    </message>
    <message>
        <source>&amp;About Namorex</source>
        <translation>&amp;О программе Namorex</translation>
    </message>
    <message>
        <source>Add Extensions to &amp;Files…</source>
        <translation>Добавить расширения к &amp;файлам…</translation>
    </message>
    <message>
        <source>Choose files: each image among them gets its extension at once</source>
        <translation>Выбрать файлы: каждое изображение среди них сразу получит своё расширение</translation>
    </message>
    <message>
        <source>Add Extensions in F&amp;older…</source>
        <translation>Добавить расширения в &amp;папке…</translation>
    </message>
    <message>
        <source>Choose a folder or disk: each image in it, at every depth, gets its extension at once</source>
        <translation>Выбрать папку или диск: каждое изображение в них, на любой глубине, сразу получит своё расширение</translation>
    </message>
    <message>
        <source>Visit the Corvane &amp;Website</source>
        <translation>Посетить са&amp;йт Corvane</translation>
    </message>
</context>
<context>
    <name>OpenChooser</name>
    <message>
        <source>Preview Folder</source>
        <translation>Предпросмотр папки</translation>
    </message>
    <message>
        <source>Preview Files</source>
        <translation>Предпросмотр файлов</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Add Extensions in Folder</source>
        <translation>Добавить расширения в папке</translation>
    </message>
    <message>
        <source>Add Extensions to Files</source>
        <translation>Добавить расширения к файлам</translation>
    </message>
    <message>
        <source>Add Extensions</source>
        <translation>Добавить расширения</translation>
    </message>
</context>
<context>
    <name>PreferencesProblem</name>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the preferences file&apos;s path, which is a folder or something else.</extracomment>
        <translation>%1 — не файл</translation>
    </message>
    <message>
        <source>cannot keep the unreadable preferences file aside: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>не удаётся отложить нечитаемый файл параметров: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the preferences in (HOME is not set)</source>
        <translation>нет домашней папки для хранения параметров (HOME не задана)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no JSON object of preferences</source>
        <extracomment>%1 is the preferences file&apos;s path; the file is empty, or is not JSON, or holds something else than an object.</extracomment>
        <translation>%1 не содержит JSON-объекта с настройками</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1: Exclude takes an array of patterns, each a text that is not empty, as in [&quot;*.tmp&quot;] (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. Exclude is a key of the file: keep it as it is.</extracomment>
        <translation>%1: Exclude принимает массив шаблонов, каждый — непустой текст, например [&quot;*.tmp&quot;] (а не %2)</translation>
    </message>
    <message>
        <source>%1: MaxDepth takes a whole number of levels, 1 or more (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.</extracomment>
        <translation>%1: MaxDepth принимает целое число уровней, 1 или больше (а не %2)</translation>
    </message>
    <message>
        <source>%1: SkipHidden takes true or false (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.</extracomment>
        <translation>%1: SkipHidden принимает true или false (а не %2)</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Namorex Preferences</source>
        <translation>Параметры Namorex</translation>
    </message>
    <message>
        <source>Namorex quits by itself one second after each run</source>
        <translation>Namorex сам завершает работу через секунду после каждой операции</translation>
    </message>
    <message>
        <source>&amp;Quit one second after a run</source>
        <translation>&amp;Завершать работу через секунду после операции</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff keep their names instead of gaining .jpg and .tif</source>
        <translation>photo.jpeg и scan.tiff сохраняют свои имена и не получают .jpg и .tif</translation>
    </message>
    <message>
        <source>&amp;Accept other extensions of the same format</source>
        <translation>&amp;Принимать другие расширения того же формата</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff then keep their names instead of gaining .jpg and .tif.</source>
        <translation>photo.jpeg и scan.tiff тогда сохранят свои имена и не получат .jpg и .tif.</translation>
    </message>
    <message>
        <source>Each drop and each Open first shows what would be renamed, and renames only when asked to</source>
        <translation>Каждое перетаскивание и каждое открытие сначала показывает, что будет переименовано, и переименовывает только по запросу</translation>
    </message>
    <message>
        <source>Show a pre&amp;view before renaming</source>
        <translation>Показывать п&amp;редпросмотр перед переименованием</translation>
    </message>
    <message>
        <source>&amp;Never add these extensions:</source>
        <translation>&amp;Никогда не добавлять эти расширения:</translation>
    </message>
    <message>
        <source>Extensions never to add, each with its dot, separated by spaces, for example .tif .tiff</source>
        <translation>Расширения, которые никогда не добавляются, каждое с точкой, через пробел, например .tif .tiff</translation>
    </message>
    <message>
        <source>Each with its dot, separated by spaces, for example: .tif .tiff. Letter case counts.</source>
        <translation>Каждое с точкой, через пробел, например: .tif .tiff. Регистр букв учитывается.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>“%1” holds a comma: separate the extensions with spaces only.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the extension typed, with its sign.</extracomment>
        <translation>«%1» содержит запятую: разделяйте расширения только пробелами.</translation>
    </message>
    <message>
        <source>“%1” holds a semicolon: separate the extensions with spaces only.</source>
        <translation>«%1» содержит точку с запятой: разделяйте расширения только пробелами.</translation>
    </message>
    <message>
        <source>“%1” holds a tab or a line break: separate the extensions with spaces only.</source>
        <translation>«%1» содержит табуляцию или перевод строки: разделяйте расширения только пробелами.</translation>
    </message>
    <message>
        <source>A dot alone is no extension: write its letters too, as in .tif.</source>
        <translation>Одна точка — не расширение: укажите и буквы, например .tif.</translation>
    </message>
    <message>
        <source>“%1” cannot be stored: an extension here may hold only the letters, digits and signs of Western European languages.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the character that cannot be stored.</extracomment>
        <translation>«%1» нельзя сохранить: расширение здесь может содержать только буквы, цифры и знаки западноевропейских языков.</translation>
    </message>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>Длина текста — %n символ; сохранить можно не более 255.</numerusform>
            <numerusform>Длина текста — %n символа; сохранить можно не более 255.</numerusform>
            <numerusform>Длина текста — %n символов; сохранить можно не более 255.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keeps the preferences as they are set here</source>
        <translation>Сохраняет параметры в том виде, в каком они заданы здесь</translation>
    </message>
    <message>
        <source>Closes the preferences, keeping them as they were</source>
        <translation>Закрывает параметры, оставляя их без изменений</translation>
    </message>
    <message>
        <source>&amp;Leave out files and folders named:</source>
        <translation>&amp;Пропускать файлы и папки с именами:</translation>
    </message>
    <message>
        <source>Patterns of the names a run leaves out, separated by spaces, for example *.raw .git</source>
        <translation>Шаблоны имён, которые операция пропускает, через пробел, например *.raw .git</translation>
    </message>
    <message>
        <source>Patterns separated by spaces, for example: *.raw .git. A folder left out is not looked into.</source>
        <translation>Шаблоны через пробел, например: *.raw .git. В пропущенную папку программа не заглядывает.</translation>
    </message>
    <message>
        <source>Look into folders to a &amp;depth of:</source>
        <translation>Просматривать папки до &amp;глубины:</translation>
    </message>
    <message>
        <source>How many levels of folders a run looks into; every depth when set to its lowest</source>
        <translation>Сколько уровней папок просматривает операция; при наименьшем значении — любая глубина</translation>
    </message>
    <message>
        <source>every depth</source>
        <translation>любая глубина</translation>
    </message>
    <message>
        <source>Files and folders whose names begin with a dot are left out</source>
        <translation>Файлы и папки, имена которых начинаются с точки, пропускаются</translation>
    </message>
    <message>
        <source>Leave out &amp;hidden files and folders</source>
        <translation>Пропускать с&amp;крытые файлы и папки</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>Makes the renames shown here, each file checked again first</source>
        <translation>Выполняет показанные здесь переименования, предварительно заново проверив каждый файл</translation>
    </message>
    <message>
        <source>Closes the preview, renaming nothing</source>
        <translation>Закрывает предпросмотр, ничего не переименовывая</translation>
    </message>
    <message>
        <source>Would be renamed</source>
        <extracomment>The preview&apos;s choice of the files it would rename.</extracomment>
        <translation>Будут переименованы</translation>
    </message>
    <message>
        <source>Would keep their names</source>
        <extracomment>The preview&apos;s choice of the files that would keep their names.</extracomment>
        <translation>Сохранят имена</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <extracomment>The preview&apos;s choice of the files whose new name is taken, too long or refused.</extracomment>
        <translation>Конфликты</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until you choose Rename.</source>
        <extracomment>The Preview window&apos;s heading: %1 is what the run would do (&quot;3 would be renamed, 1 not an image&quot;); &quot;Rename&quot; is the window&apos;s button.</extracomment>
        <translation>%1. Ничего не будет переименовано, пока вы не выберете «Переименовать».</translation>
    </message>
    <message>
        <source>&amp;Leave Out Folder</source>
        <extracomment>The preview&apos;s button that leaves the selected files&apos; folders out of the Rename.</extracomment>
        <translation>&amp;Исключить папку</translation>
    </message>
    <message>
        <source>Leaves every file of the selected files&apos; folders out of the Rename: they keep their names</source>
        <translation>Исключает из переименования все файлы папок выбранных файлов: они сохранят имена</translation>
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
        <translation>Имя</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Files of the run</source>
        <translation>Файлы операции</translation>
    </message>
    <message>
        <source>What the Run Did</source>
        <translation>Что сделала операция</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Переименованные</translation>
    </message>
    <message>
        <source>Kept their names</source>
        <translation>Сохранившие имена</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Which of the run&apos;s files the list shows</source>
        <translation>Какие файлы операции показывает список</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Показать:</translation>
    </message>
    <message>
        <source>Filter by name or folder</source>
        <translation>Фильтр по имени или папке</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Lists only the files whose name or folder holds this text</source>
        <translation>Показывает только файлы, имя или папка которых содержит этот текст</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Фильтр:</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Открыть папку</translation>
    </message>
    <message>
        <source>Shows the selected file&apos;s folder in the file manager</source>
        <translation>Показывает папку выбранного файла в файловом менеджере</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Undo This Run…</source>
        <translation>О&amp;тменить эту операцию…</translation>
    </message>
    <message>
        <source>Asks, then gives every renamed file its old name back</source>
        <translation>Запрашивает подтверждение, затем возвращает каждому переименованному файлу его прежнее имя</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Закрывает это окно</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The Details column that says what became of each file (&quot;renamed&quot;, &quot;not an image&quot;).</extracomment>
        <translation>Результат</translation>
    </message>
    <message>
        <source>New name</source>
        <extracomment>The Details column with the name a file got, or would have got.</extracomment>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The Details column with the image format found in each file.</extracomment>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Each file with what became of it, its new name, its format and its folder</source>
        <translation>Каждый файл с результатом, новым именем, форматом и папкой</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>Показано %1 из %n.</numerusform>
            <numerusform>Показано %1 из %n.</numerusform>
            <numerusform>Показано %1 из %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left as they were</source>
        <extracomment>The Details&apos; choice of the files that needed a new name and did not get it.</extracomment>
        <translation>Оставлены как были</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1 (%n не показан)</numerusform>
            <numerusform>%1 (%n не показаны)</numerusform>
            <numerusform>%1 (%n не показано)</numerusform>
        </translation>
    </message>
    <message>
        <source>Puts the selected rows, or every row shown, on the clipboard as text with a header line</source>
        <extracomment>What Details&apos; Copy does.</extracomment>
        <translation>Помещает выбранные строки или все показанные в буфер обмена как текст со строкой заголовков</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>Ни один файловый менеджер не смог показать %1.</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>%n файл будет переименован</numerusform>
            <numerusform>%n файла будут переименованы</numerusform>
            <numerusform>%n файлов будут переименованы</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n файл переименован</numerusform>
            <numerusform>%n файла переименовано</numerusform>
            <numerusform>%n файлов переименовано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>%n уже с верным расширением</numerusform>
            <numerusform>%n уже с верным расширением</numerusform>
            <numerusform>%n уже с верным расширением</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>%n не является изображением</numerusform>
            <numerusform>%n не являются изображениями</numerusform>
            <numerusform>%n не являются изображениями</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>для %n расширение не найдено</numerusform>
            <numerusform>для %n расширение не найдено</numerusform>
            <numerusform>для %n расширение не найдено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Files moved, removed or changed by someone else before the run reached them.</extracomment>
        <translation>
            <numerusform>%n исчез</numerusform>
            <numerusform>%n исчезли</numerusform>
            <numerusform>%n исчезли</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <extracomment>Files or folders named by the user that the run&apos;s scope (--exclude, --skip-hidden) leaves out.</extracomment>
        <translation>
            <numerusform>%n пропущен</numerusform>
            <numerusform>%n пропущено</numerusform>
            <numerusform>%n пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n оставлен без изменений: %1</numerusform>
            <numerusform>%n оставлены без изменений: %1</numerusform>
            <numerusform>%n оставлены без изменений: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>%n папку не удалось прочитать</numerusform>
            <numerusform>%n папки не удалось прочитать</numerusform>
            <numerusform>%n папок не удалось прочитать</numerusform>
        </translation>
    </message>
    <message>
        <source>no files</source>
        <extracomment>The run&apos;s summary when it met no file at all.</extracomment>
        <translation>нет файлов</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What goes between the parts of the run&apos;s summary (&quot;3 renamed, 2 gone&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>would be renamed</source>
        <extracomment>A file of a preview (a list of files): it would get a new name.</extracomment>
        <translation>будет переименован</translation>
    </message>
    <message>
        <source>already right</source>
        <extracomment>A file of a list whose name already had the right extension.</extracomment>
        <translation>уже верно</translation>
    </message>
    <message>
        <source>would be left as it was: %1</source>
        <extracomment>A file of a preview that would keep its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>останется как был: %1</translation>
    </message>
    <message>
        <source>left as it was: %1</source>
        <extracomment>A file of a list that kept its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>оставлен как был: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n останется без изменений: %1</numerusform>
            <numerusform>%n останутся без изменений: %1</numerusform>
            <numerusform>%n останутся без изменений: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>The run&apos;s summary when its one item could not be read: %1 is its quoted name, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>%n элемент не удалось прочитать</numerusform>
            <numerusform>%n элемента не удалось прочитать</numerusform>
            <numerusform>%n элементов не удалось прочитать</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Нет файлов.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <extracomment>The summary of a run the user stopped; %1 is what it did (&quot;2 renamed, 1 not an image&quot;).</extracomment>
        <translation>Остановлено: %1</translation>
    </message>
    <message>
        <source>%1 is read-only to this user: permission denied to rename in it; make it writable, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 доступна этому пользователю только для чтения: переименование в ней запрещено; разрешите запись и перетащите её снова.</translation>
    </message>
    <message>
        <source>%1 is on a disk mounted read-only: nothing there can be renamed; remount it read-write, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 находится на диске, смонтированном только для чтения: там ничего нельзя переименовать; перемонтируйте его для записи и перетащите снова.</translation>
    </message>
    <message>
        <source>Left out %1: the folder could not be read: %2.</source>
        <extracomment>%1 is the quoted folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Пропущено %1: не удалось прочитать папку: %2.</translation>
    </message>
    <message>
        <source>Left out %1: it could not be read: %2.</source>
        <extracomment>%1 is the quoted item given to the run, %2 the system&apos;s reason.</extracomment>
        <translation>Пропущено %1: не удалось прочитать: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>Ещё %n в подробностях.</numerusform>
            <numerusform>Ещё %n в подробностях.</numerusform>
            <numerusform>Ещё %n в подробностях.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The last run left files as they were</source>
        <translation>Последний запуск оставил файлы как были</translation>
    </message>
    <message>
        <source>Previewing: nothing is renamed.</source>
        <extracomment>Under the running preview&apos;s status line, while it is built.</extracomment>
        <translation>Предпросмотр: ничего не переименовывается.</translation>
    </message>
    <message>
        <source>Undoing: the files get their old names back.</source>
        <extracomment>Under the status line while an undo runs.</extracomment>
        <translation>Отмена: файлам возвращаются прежние имена.</translation>
    </message>
    <message>
        <source>Preparing the list…</source>
        <extracomment>Under the status line while the Details window&apos;s list of a large run is made.</extracomment>
        <translation>Подготовка списка…</translation>
    </message>
    <message>
        <source>Preview closed: nothing was renamed.</source>
        <extracomment>The line under the status line after the preview was closed with Cancel.</extracomment>
        <translation>Предпросмотр закрыт: ничего не переименовано.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Counting files in %1...</source>
        <extracomment>The status line while the files of a folder are counted; %1 is the folder&apos;s name.</extracomment>
        <translation>Подсчёт файлов в %1…</translation>
    </message>
    <message>
        <source>Collecting files in %1..</source>
        <extracomment>The status line while the files of a folder are gathered; %1 is the folder&apos;s name.</extracomment>
        <translation>Сбор файлов в %1…</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <extracomment>The counter of a folder&apos;s files, after the status line in the terminal: %1 done of %2.</extracomment>
        <translation>(%1 из %2)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The status line during a run; %1 is the name of the file at hand.</extracomment>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source>Undoing the run of %1 in %2...</source>
        <extracomment>The status line while a run is undone: %1 is when that run started, %2 its folder.</extracomment>
        <translation>Отмена операции от %1 в %2…</translation>
    </message>
    <message>
        <source>Bye.</source>
        <extracomment>The status line as the program quits after a run.</extracomment>
        <translation>До свидания.</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <extracomment>The status line when Help &gt; Visit the Corvane Website found no browser; %1 is the web page&apos;s address.</extracomment>
        <translation>Ни один веб-браузер не смог открыть %1</translation>
    </message>
    <message>
        <source>A run is under way: undo the last run once it has ended.</source>
        <translation>Идёт операция: отменить последнюю операцию можно после её завершения.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Нет операции для отмены.</translation>
    </message>
    <message>
        <source>Preview stopped: nothing was renamed.</source>
        <translation>Предпросмотр остановлен: ничего не переименовано.</translation>
    </message>
    <message>
        <source>Preferences not saved: %1</source>
        <extracomment>The status line when the preferences could not be written; %1 is the system&apos;s reason.</extracomment>
        <translation>Параметры не сохранены: %1</translation>
    </message>
    <message>
        <source>The journals&apos; folder cannot be read: %1.</source>
        <extracomment>%1 is why the folder of the journals cannot be read.</extracomment>
        <translation>Не удаётся прочитать папку журналов: %1.</translation>
    </message>
</context>
<context>
    <name>StopReason</name>
    <message>
        <source>there was not enough memory to go on</source>
        <extracomment>Why a run stopped; shown on its own in the window&apos;s status line and after &quot;namorex: &quot; in the terminal.</extracomment>
        <translation>не хватило памяти для продолжения</translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>run in the terminal, without the window</source>
        <translation>работать в терминале, без окна</translation>
    </message>
    <message>
        <source>rename nothing; print OLD -&gt; NEW for each file that would change</source>
        <translation>ничего не переименовывать; вывести СТАРОЕ -&gt; НОВОЕ для каждого файла, который изменился бы</translation>
    </message>
    <message>
        <source>print one JSON line per file (why it got its extension), then a summary</source>
        <translation>вывести по строке JSON на файл (почему он получил своё расширение), затем итог</translation>
    </message>
    <message>
        <source>only the summary line on standard error (the system log still
has the problems)</source>
        <translation>только строка итога в стандартный поток ошибок (системный журнал
по-прежнему содержит проблемы)</translation>
    </message>
    <message>
        <source>log every file (three lines each) and the image type table&apos;s
loading lines too; also for the window</source>
        <translation>записывать в системный журнал каждый файл (по три строки) и строки
загрузки таблицы типов изображений; также для окна</translation>
    </message>
    <message>
        <source>leave a name whose extension is another of its
format&apos;s (photo.jpeg, scan.tiff) as it is</source>
        <translation>оставлять как есть имя с другим расширением того же
формата (photo.jpeg, scan.tiff)</translation>
    </message>
    <message>
        <source>rename without writing a journal (such a run cannot be undone)</source>
        <translation>переименовывать без записи журнала (такую операцию нельзя отменить)</translation>
    </message>
    <message>
        <source>leave out what PATTERN matches (a glob on names, or with a /
on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
may be given again</source>
        <translation>пропускать то, что соответствует PATTERN (шаблон glob для имён
или, с /, для пути внутри перетащенной папки: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
можно указать несколько раз</translation>
    </message>
    <message>
        <source>go at most N levels down into dropped folders (1: their own files)</source>
        <translation>спускаться в перетащенные папки не глубже N уровней (1: только их файлы)</translation>
    </message>
    <message>
        <source>leave out names beginning with a dot (and what such folders hold)</source>
        <translation>пропускать имена, начинающиеся с точки (и содержимое таких папок)</translation>
    </message>
    <message>
        <source>rename the files of the last run (or of JOURNAL, a path or a
name --list gives) back; with --dry-run, print NEW -&gt; OLD and
rename nothing</source>
        <translation>вернуть прежние имена файлам последней операции (или JOURNAL —
пути или имени из --list); с --dry-run вывести НОВОЕ -&gt; СТАРОЕ
и ничего не переименовывать</translation>
    </message>
    <message>
        <source>with --undo: list the runs, newest first (when, where, how many
renames, whether undone), each with the command that undoes it</source>
        <translation>с --undo: вывести список операций, начиная с новейшей (когда, где,
сколько переименований, отменена ли), каждую с командой её отмены</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>показать эту справку</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>показать версию</translation>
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
        <translation>Использование: namorex [-v] [PATH...]       открыть окно (с PATH: обработать их)
               namorex --no-window PATH...  работать в терминале
Присваивает каждому файлу изображения среди PATH (и в папках, на любой
глубине) расширение имени, которого требует его содержимое, дописывая его
в конец: photo становится photo.jpg, а JPEG с именем scan.tif становится
scan.tif.jpg. Ничто никогда не заменяется: если имя уже занято, файл
остаётся как был.

Ключи:</translation>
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
        <translation>По умолчанию операция показывает строку состояния (в терминале), файлы,
сохранившие имена, и итог — в стандартном потоке ошибок и в системном журнале.
Код возврата: 0 всё выполнено, 1 какой-то файл сохранил имя (имя занято,
слишком длинное, файл не читается, не удалось записать журнал...), 2 неверные
аргументы или нет дисплея, 128+N завершено сигналом N (130 Ctrl-C, 143 SIGTERM,
129 SIGHUP, 141 получатель отчёта пропал).
Журналы операций: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
Параметры (в том числе области обработки: Exclude, MaxDepth, SkipHidden):
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
Расширения для типов MIME, которых программа не знает: ~/.mime.types,
затем /etc/mime.types (или файлы из NAMOREX_MIME_TYPES, через двоеточие).</translation>
    </message>
</context>
<context>
    <name>TerminalOptions</name>
    <message>
        <source>namorex: cannot start the window (%1): %2</source>
        <extracomment>%1 is the window&apos;s program file, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: не удалось запустить окно (%1): %2</translation>
    </message>
    <message>
        <source>namorex: --exclude needs a PATTERN: --exclude &apos;*.tmp&apos;
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: для --exclude нужен PATTERN: --exclude &apos;*.tmp&apos;
По команде «namorex --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more (not &apos;%1&apos;)</source>
        <extracomment>%1 is what was given instead of a number.</extracomment>
        <translation>namorex: --max-depth принимает целое число уровней, 1 или больше (а не «%1»)</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more</source>
        <translation>namorex: --max-depth принимает целое число уровней, 1 или больше</translation>
    </message>
    <message>
        <source>namorex: unknown option &apos;%1&apos;
Try &apos;namorex --help&apos;.</source>
        <extracomment>%1 is the option given.</extracomment>
        <translation>namorex: неизвестный ключ «%1»
По команде «namorex --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>namorex: --list lists the runs that --undo can take: namorex --undo --list</source>
        <translation>namorex: --list выводит список операций, которые может принять --undo: namorex --undo --list</translation>
    </message>
    <message>
        <source>namorex: --undo --list takes nothing more: it lists every run.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo --list больше ничего не принимает: он выводит все операции.
По команде «namorex --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>namorex: --undo takes one journal, not paths.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo принимает один журнал, а не пути.
По команде «namorex --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>namorex: --undo goes with --dry-run (a preview) and --quiet only.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo сочетается только с --dry-run (предпросмотр) и --quiet.
По команде «namorex --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>namorex: --accept-synonyms goes with --no-window; the window has it in File &gt; Preferences.</source>
        <translation>namorex: --accept-synonyms работает только с --no-window; в окне это есть в меню Файл &gt; Параметры.</translation>
    </message>
    <message>
        <source>namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden).</source>
        <translation>namorex: --exclude, --max-depth и --skip-hidden работают только с --no-window; окно берёт их из параметров (Exclude, MaxDepth, SkipHidden).</translation>
    </message>
    <message>
        <source>namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.</source>
        <translation>namorex: --dry-run, --json, --quiet и --no-journal работают только с --no-window.</translation>
    </message>
    <message>
        <source>namorex: --quiet and --verbose cannot go together.</source>
        <translation>namorex: --quiet и --verbose нельзя использовать вместе.</translation>
    </message>
    <message>
        <source>namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)</source>
        <translation>namorex: для --no-window нужен путь PATH: namorex --no-window PATH... (см. namorex --help)</translation>
    </message>
    <message>
        <source>namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); to run in the terminal: namorex --no-window PATH...
</source>
        <extracomment>The variables&apos; names and the command stay as they are.</extracomment>
        <translation>namorex: нет дисплея, на котором можно открыть окно (DISPLAY и WAYLAND_DISPLAY не заданы); для работы в терминале: namorex --no-window PATH...
</translation>
    </message>
</context>
<context>
    <name>TerminalProblems</name>
    <message>
        <source>Left out &quot;%1&quot;: the folder could not be read: %2</source>
        <extracomment>%1 is the folder&apos;s path inside what was dropped; %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>Пропущено «%1»: папку не удалось прочитать: %2</translation>
    </message>
    <message>
        <source>Would leave &quot;%1&quot; as it was: %2</source>
        <extracomment>%1 is the file&apos;s path inside what was dropped; %2 why it kept its name (from the FileOutcome context).</extracomment>
        <translation>Без изменений осталось бы «%1»: %2</translation>
    </message>
    <message>
        <source>Left &quot;%1&quot; as it was: %2</source>
        <translation>Без изменений оставлено «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mounted read-only: nothing there can be renamed; remount it read-write, or use --dry-run to see what would change</source>
        <extracomment>%1 is the mount point, e.g. &quot;/media/card&quot;. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>Том «%1» смонтирован только для чтения: там ничего нельзя переименовать; перемонтируйте его для чтения и записи или используйте --dry-run, чтобы увидеть, что изменилось бы</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only to this user: permission denied to rename in it; make it writable, or use --dry-run to see what would change</source>
        <extracomment>%1 is the folder&apos;s path. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>Папка «%1» доступна этому пользователю только для чтения: нет прав на переименование в ней; сделайте её доступной для записи или используйте --dry-run, чтобы увидеть, что изменилось бы</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; would lead nowhere: it leads to &quot;%2&quot;, which would be renamed &quot;%3&quot;</source>
        <extracomment>%1 is the symbolic link, %2 the file it leads to, %3 that file&apos;s new name.</extracomment>
        <translation>Ссылка «%1» вела бы в никуда: она ведёт к файлу «%2», который был бы переименован в «%3»</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; leads nowhere now: it led to &quot;%2&quot;, which this run renamed &quot;%3&quot;</source>
        <translation>Ссылка «%1» теперь ведёт в никуда: она вела к файлу «%2», который эта операция переименовала в «%3»</translation>
    </message>
    <message>
        <source>namorex: %1 changed while it was read: its files were done as they were found.</source>
        <extracomment>%1 is the quoted folder.</extracomment>
        <translation>namorex: папка %1 изменилась во время чтения: её файлы обработаны в том виде, в каком были найдены.</translation>
    </message>
    <message>
        <source>namorex: %1; the run stopped there and renamed nothing more.</source>
        <extracomment>%1 is why the run stopped, e.g. &quot;there was not enough memory to go on&quot; (from the StopReason context).</extracomment>
        <translation>namorex: %1; операция остановилась на этом и больше ничего не переименовала.</translation>
    </message>
    <message>
        <source>namorex: cannot find %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: не удалось найти %1: %2</translation>
    </message>
    <message>
        <source>namorex: cannot read %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>namorex: nothing was renamed.</source>
        <translation>namorex: ничего не переименовано.</translation>
    </message>
    <message>
        <source>namorex: %1. Nothing was renamed: mend the preferences file (or move it away) and run again.</source>
        <extracomment>%1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>namorex: %1. Ничего не переименовано: исправьте файл настроек (или переместите его) и запустите снова.</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <source>%1 files/s</source>
        <extracomment>The status line&apos;s rate; %1 is a number of files a second, e.g. &quot;12&quot; or &quot;2.5&quot;.</extracomment>
        <translation>%1 файлов/с</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line&apos;s time left in the folder; %1 is e.g. &quot;1:05&quot; or &quot;1:02:03&quot;.</extracomment>
        <translation>осталось %1</translation>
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
            <numerusform>%n ссылка вела бы в никуда</numerusform>
            <numerusform>%n ссылки вели бы в никуда</numerusform>
            <numerusform>%n ссылок вели бы в никуда</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>%n ссылка теперь ведёт в никуда</numerusform>
            <numerusform>%n ссылки теперь ведут в никуда</numerusform>
            <numerusform>%n ссылок теперь ведут в никуда</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before its first file</source>
        <extracomment>The summary of a run stopped by Ctrl-C or a signal; %1 is the run&apos;s summary (&quot;3 renamed, 1 gone&quot;).</extracomment>
        <translation>Остановлено до первого файла</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Остановлено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>%n файл не обработан</numerusform>
            <numerusform>%n файла не обработаны</numerusform>
            <numerusform>%n файлов не обработаны</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1, а также %n элемент</numerusform>
            <numerusform>%1, а также %n элемента</numerusform>
            <numerusform>%1, а также %n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1, а также ещё %n элемент</numerusform>
            <numerusform>%1, а также ещё %n элемента</numerusform>
            <numerusform>%1, а также ещё %n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>%n элемент не обработан</numerusform>
            <numerusform>%n элемента не обработаны</numerusform>
            <numerusform>%n элементов не обработаны</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>ещё %n элемент не обработан</numerusform>
            <numerusform>ещё %n элемента не обработаны</numerusform>
            <numerusform>ещё %n элементов не обработаны</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is the stopped run&apos;s summary, %2 what it did not reach.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>To see the rest, run the same command again.</source>
        <translation>Чтобы увидеть остальное, выполните ту же команду ещё раз.</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is); to put back the names this run changed: namorex --undo</source>
        <extracomment>&quot;namorex --undo&quot; is a command: keep it as it is.</extracomment>
        <translation>Чтобы обработать остальное, выполните ту же команду ещё раз (переименованное останется как есть); чтобы вернуть имена, изменённые этой операцией: namorex --undo</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is).</source>
        <translation>Чтобы обработать остальное, выполните ту же команду ещё раз (переименованное останется как есть).</translation>
    </message>
</context>
<context>
    <name>TerminalUndo</name>
    <message>
        <source>can be undone: %1</source>
        <extracomment>A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>можно отменить: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>%n из них можно отменить: %1</numerusform>
            <numerusform>%n из них можно отменить: %1</numerusform>
            <numerusform>%n из них можно отменить: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>undone</source>
        <translation>отменена</translation>
    </message>
    <message>
        <source>nothing left to undo</source>
        <translation>отменять больше нечего</translation>
    </message>
    <message>
        <source>none can be put back now (%1 says why)</source>
        <extracomment>%1 is the command that says why (not translated).</extracomment>
        <translation>сейчас ни одно переименование нельзя отменить (почему — покажет %1)</translation>
    </message>
    <message>
        <source>a run is still writing it</source>
        <translation>операция всё ещё записывает его</translation>
    </message>
    <message>
        <source>will not be undone: %1</source>
        <extracomment>%1 is why (&quot;others may write it&quot;).</extracomment>
        <translation>не будет отменена: %1</translation>
    </message>
    <message>
        <source>the run of %1 in %2</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started, %2 its quoted folder.</extracomment>
        <translation>операция от %1 в %2</translation>
    </message>
    <message>
        <source>the run of %1</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started.</extracomment>
        <translation>операция от %1</translation>
    </message>
    <message>
        <source>namorex: there is no run to undo.</source>
        <translation>namorex: нет операции для отмены.</translation>
    </message>
    <message>
        <source>namorex: cannot find the journal %1: %2
Try &apos;namorex --undo --list&apos; for the runs there are.</source>
        <extracomment>%1 is the quoted journal given, %2 the system&apos;s reason; the command stays as it is.</extracomment>
        <translation>namorex: не удалось найти журнал %1: %2
Список операций покажет «namorex --undo --list».</translation>
    </message>
    <message>
        <source>namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: %1 ещё выполняется: операция всё ещё записывает свой журнал; отмените её после завершения.</translation>
    </message>
    <message>
        <source>namorex: will not undo %1: %2.</source>
        <extracomment>%1 names the run, %2 is why (&quot;others may write it&quot;).</extracomment>
        <translation>namorex: %1 не будет отменена: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 made no renames: there is nothing to undo.</source>
        <extracomment>%1 names the run.</extracomment>
        <translation>namorex: %1 не выполнила ни одного переименования: отменять нечего.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal.</source>
        <translation>namorex: ни одна операция не сохранила журнал.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal in %1.</source>
        <extracomment>%1 is the quoted journals&apos; folder.</extracomment>
        <translation>namorex: ни одна операция не сохранила журнал в %1.</translation>
    </message>
    <message>
        <source>%1: %3</source>
        <extracomment>A line of --undo --list: %1 is when the run started, %2 its quoted folder, %3 what can be done.</extracomment>
        <translation>%1: %3</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 в %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rename(s), %1</source>
        <extracomment>A line of --undo --list: %n renames the run made, %1 what can be done.</extracomment>
        <translation>
            <numerusform>%n переименование, %1</numerusform>
            <numerusform>%n переименования, %1</numerusform>
            <numerusform>%n переименований, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>namorex: cannot undo %1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it kept its name (&quot;it is no longer there&quot;).</extracomment>
        <translation>namorex: не удаётся отменить %1: %2</translation>
    </message>
    <message>
        <source>namorex: %1 is not marked undone: %2.</source>
        <extracomment>%1 names the run, %2 why (&quot;its journal &quot;…&quot; could not be renamed: File exists&quot;).</extracomment>
        <translation>namorex: %1 не отмечена как отменённая: %2.</translation>
    </message>
    <message>
        <source>another undo is putting it back now</source>
        <translation>другая отмена сейчас возвращает её</translation>
    </message>
    <message>
        <source>namorex: cannot read the journal folder %1: %2.</source>
        <extracomment>%1 is the quoted journals&apos; folder, %2 why it cannot be read.</extracomment>
        <translation>namorex: не удаётся прочитать папку журналов %1: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 is being undone by another undo now; this one undid nothing.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: %1 сейчас отменяется другой отменой; эта ничего не отменила.</translation>
    </message>
</context>
<context>
    <name>UndoDetails</name>
    <message>
        <source>its old name is taken</source>
        <extracomment>A file an undo did not rename back; %1 is why.</extracomment>
        <translation>его прежнее имя занято</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>его больше нет</translation>
    </message>
    <message>
        <source>another file has its name now</source>
        <translation>другой файл теперь носит его имя</translation>
    </message>
    <message>
        <source>its folder is gone or moved</source>
        <translation>его папка удалена или перемещена</translation>
    </message>
    <message>
        <source>not put back: %1</source>
        <translation>не возвращён: %1</translation>
    </message>
    <message>
        <source>put back</source>
        <extracomment>A file an undo gave its old name back.</extracomment>
        <translation>возвращён</translation>
    </message>
    <message>
        <source>not reached: the undo was stopped</source>
        <translation>не достигнут: отмена остановлена</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>оставлен как есть</translation>
    </message>
</context>
<context>
    <name>UndoNotMarked</name>
    <message>
        <source>the renames back in %1 could not be written to the disk: %2</source>
        <extracomment>%1 is a quoted folder, %2 the system&apos;s reason.</extracomment>
        <translation>обратные переименования в %1 не удалось записать на диск: %2</translation>
    </message>
    <message>
        <source>another file has taken the journal&apos;s name %1</source>
        <extracomment>%1 is the quoted journal&apos;s path.</extracomment>
        <translation>имя журнала %1 занято другим файлом</translation>
    </message>
    <message>
        <source>its journal %1 could not be renamed: %2</source>
        <extracomment>%1 is the quoted journal&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>не удалось переименовать её журнал %1: %2</translation>
    </message>
</context>
<context>
    <name>UndoProblem</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>его папки больше нет</translation>
    </message>
    <message>
        <source>its folder is not the one the run renamed in</source>
        <translation>его папка не та, в которой операция переименовывала</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>его больше нет</translation>
    </message>
    <message>
        <source>it is not the file that was renamed</source>
        <translation>это не тот файл, который был переименован</translation>
    </message>
    <message>
        <source>its old name %1 is taken</source>
        <extracomment>%1 is the file&apos;s old name, which another file now has.</extracomment>
        <translation>его прежнее имя %1 занято</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>его папку нельзя открыть: %1</translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1 (%n папка)</numerusform>
            <numerusform>%1 (%n папки)</numerusform>
            <numerusform>%1 (%n папок)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>Отменить операцию, начатую %1, которая переименовала %n файл в %2?&lt;br&gt;&lt;br&gt;Каждый файл, который остался в том виде, в каком его оставила операция, получит обратно прежнее имя; ничто не будет заменено.</numerusform>
            <numerusform>Отменить операцию, начатую %1, которая переименовала %n файла в %2?&lt;br&gt;&lt;br&gt;Каждый файл, который остался в том виде, в каком его оставила операция, получит обратно прежнее имя; ничто не будет заменено.</numerusform>
            <numerusform>Отменить операцию, начатую %1, которая переименовала %n файлов в %2?&lt;br&gt;&lt;br&gt;Каждый файл, который остался в том виде, в каком его оставила операция, получит обратно прежнее имя; ничто не будет заменено.</numerusform>
        </translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>в неизвестное время</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>Отменить последнюю операцию</translation>
    </message>
    <message>
        <source>&amp;Undo Run</source>
        <translation>О&amp;тменить операцию</translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>Отмена этой операции была остановлена: осталось отменить %n переименование.</numerusform>
            <numerusform>Отмена этой операции была остановлена: осталось отменить %n переименования.</numerusform>
            <numerusform>Отмена этой операции была остановлена: осталось отменить %n переименований.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message>
        <source>A run is still writing that journal: nothing was undone.</source>
        <translation>Операция всё ещё записывает этот журнал: ничего не отменено.</translation>
    </message>
    <message>
        <source>That journal was not undone: %1.</source>
        <extracomment>%1 is why the journal is refused (&quot;others may write it&quot;).</extracomment>
        <translation>Этот журнал не отменён: %1.</translation>
    </message>
    <message>
        <source>That run made no renames: there is nothing to undo.</source>
        <translation>Эта операция не выполнила ни одного переименования: отменять нечего.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>Отменено %n переименование.</numerusform>
            <numerusform>Отменено %n переименования.</numerusform>
            <numerusform>Отменено %n переименований.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>Будет отменено %n переименование (%1).</numerusform>
            <numerusform>Будут отменены %n переименования (%1).</numerusform>
            <numerusform>Будет отменено %n переименований (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>Отменено %n переименование (%1).</numerusform>
            <numerusform>Отменено %n переименования (%1).</numerusform>
            <numerusform>Отменено %n переименований (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1 Не удалось отменить %n переименование.</numerusform>
            <numerusform>%1 Не удалось отменить %n переименования.</numerusform>
            <numerusform>%1 Не удалось отменить %n переименований.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 Undo again for the rest.</source>
        <extracomment>An undo the user stopped; %1 is what it did (&quot;Undid 5 renames.&quot;).</extracomment>
        <translation>Остановлено: %1 Чтобы отменить остальное, запустите отмену ещё раз.</translation>
    </message>
    <message>
        <source>%1 The run is not marked undone: %2.</source>
        <extracomment>%1 is what the undo did (&quot;Undid 5 renames.&quot;), %2 why the run is still not marked undone.</extracomment>
        <translation>%1 Операция не отмечена как отменённая: %2.</translation>
    </message>
    <message>
        <source>Another undo is putting that run back now: this one undid nothing.</source>
        <translation>Другая отмена сейчас возвращает эту операцию: эта ничего не отменила.</translation>
    </message>
</context>
<context>
    <name>WhyKept</name>
    <message>
        <source>the name %1 is taken</source>
        <extracomment>Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.</extracomment>
        <translation>имя %1 занято</translation>
    </message>
    <message>
        <source>with %1 the name would be too long</source>
        <extracomment>Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.</extracomment>
        <translation>с %1 имя было бы слишком длинным</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>the folder could not be read, so its files were left out: %1</source>
        <extracomment>Why a folder&apos;s files are missing from the run; %1 is the system&apos;s description of the error.</extracomment>
        <translation>не удалось прочитать папку, поэтому её файлы пропущены: %1</translation>
    </message>
    <message>
        <source>the journal could not be written, so it was not renamed: %1</source>
        <extracomment>Why a file kept its name; %1 is the system&apos;s description of the error.</extracomment>
        <translation>не удалось записать журнал, поэтому файл не переименован: %1</translation>
    </message>
    <message>
        <source>it was moved, removed or changed before its turn (%1)</source>
        <extracomment>Why a file kept its name; %1 says what changed or the system&apos;s description of the error.</extracomment>
        <translation>файл был перемещён, удалён или изменён до того, как до него дошла очередь (%1)</translation>
    </message>
    <message>
        <source>no extension found for its format (%1)</source>
        <extracomment>Why a file kept its name; %1 is the name of its format, e.g. &quot;Radiance HDR image&quot;.</extracomment>
        <translation>для его формата не найдено расширение (%1)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Why an item given to the run is in its Details; %1 is the system&apos;s reason.</extracomment>
        <translation>не удалось прочитать: %1</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>namorex: %1; this launch opens a window of its own for them</source>
        <extracomment>On standard error when the running window could not be given the items; %1 is why.</extracomment>
        <translation>namorex: %1; этот запуск откроет для них собственное окно</translation>
    </message>
    <message>
        <source>namorex: later launches will open a window of their own: %1</source>
        <extracomment>On standard error when this window cannot take later launches&apos; items; %1 is why.</extracomment>
        <translation>namorex: последующие запуски будут открывать собственные окна: %1</translation>
    </message>
    <message>
        <source>namorex: the running window is busy; its paths go to it as soon as it answers</source>
        <translation>namorex: запущенное окно занято; пути будут переданы ему, как только оно ответит</translation>
    </message>
    <message>
        <source>namorex: the interface file is missing</source>
        <translation>namorex: файл интерфейса отсутствует</translation>
    </message>
    <message>
        <source>namorex: the main window cannot be made from the interface file</source>
        <translation>namorex: не удаётся создать главное окно из файла интерфейса</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until the preferences file is mended.</source>
        <extracomment>In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>%1. Ничего не переименовывается, пока файл настроек не исправлен.</translation>
    </message>
</context>
</TS>
