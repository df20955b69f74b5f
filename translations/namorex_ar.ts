<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>About</name>
    <message>
        <source>About Namorex</source>
        <translation>عن Namorex</translation>
    </message>
    <message>
        <source>Gives image files the filename extension their content calls for.</source>
        <translation>يمنح ملفات الصور امتداد اسم الملف الذي يقتضيه محتواها.</translation>
    </message>
    <message>
        <source>Preferences: %1</source>
        <extracomment>%1 is the preferences file, a link to its folder.</extracomment>
        <translation>التفضيلات: %1</translation>
    </message>
    <message>
        <source>Journals of the runs: %1</source>
        <extracomment>%1 is the folder of the undo journals, a link to it.</extracomment>
        <translation>سجلات العمليات: %1</translation>
    </message>
</context>
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 من %n ملف</numerusform>
            <numerusform>%1 من %n ملف</numerusform>
            <numerusform>%1 من %n ملفين</numerusform>
            <numerusform>%1 من %n ملفات</numerusform>
            <numerusform>%1 من %n ملفًا</numerusform>
            <numerusform>%1 من %n ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>%1 من %n ملف إجمالًا</numerusform>
            <numerusform>%1 من %n ملف إجمالًا</numerusform>
            <numerusform>%1 من %n ملفين إجمالًا</numerusform>
            <numerusform>%1 من %n ملفات إجمالًا</numerusform>
            <numerusform>%1 من %n ملفًا إجمالًا</numerusform>
            <numerusform>%1 من %n ملف إجمالًا</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <extracomment>Follows the whole run&apos;s progress: %1 is the progress above, %2 the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 · بقي %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the counter of a run of one folder: %1 is the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>متبقٍّ %1</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>renamed</source>
        <translation>أُعيدت تسميته</translation>
    </message>
    <message>
        <source>already carries it</source>
        <extracomment>The file&apos;s name already ends in the extension its content calls for.</extracomment>
        <translation>يحمل امتداده بالفعل</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>ليس صورة</translation>
    </message>
    <message>
        <source>no extension found</source>
        <translation>لم يُعثر على امتداد</translation>
    </message>
    <message>
        <source>gone</source>
        <extracomment>Moved, removed or changed by someone else before its turn.</extracomment>
        <translation>لم يعد موجودًا</translation>
    </message>
    <message>
        <source>name taken</source>
        <extracomment>Another file already bears the new name.</extracomment>
        <translation>الاسم مستخدم</translation>
    </message>
    <message>
        <source>name too long</source>
        <extracomment>The new name does not fit the file system.</extracomment>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>refused</source>
        <extracomment>The extension holds a character a file name cannot take.</extracomment>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>journal not written</source>
        <extracomment>The undo journal&apos;s line could not be written, so the file was not renamed.</extracomment>
        <translation>لم يُكتب السجل</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>folder not read</source>
        <translation>لم يُقرأ المجلد</translation>
    </message>
    <message>
        <source>not as previewed</source>
        <extracomment>A run carrying out a preview found the file other than the preview showed.</extracomment>
        <translation>ليس كما في المعاينة</translation>
    </message>
    <message>
        <source>left out</source>
        <extracomment>Named by the user, but left out by the run&apos;s scope (--exclude, --skip-hidden or the same preferences).</extracomment>
        <translation>مستبعَد</translation>
    </message>
    <message>
        <source>left out by --skip-hidden</source>
        <extracomment>Why a file or folder named by the user was not done. --skip-hidden is the option&apos;s name: keep it as it is.</extracomment>
        <translation>مستبعَد بسبب --skip-hidden</translation>
    </message>
    <message>
        <source>left out by --exclude &apos;%1&apos;</source>
        <extracomment>Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option&apos;s name: keep it as it is.</extracomment>
        <translation>مستبعَد بسبب --exclude &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mounted read-only</source>
        <extracomment>Why files kept their names: the disk they are on is mounted read-only.</extracomment>
        <translation>موصول للقراءة فقط</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>المجلد للقراءة فقط</translation>
    </message>
    <message>
        <source>error: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, e.g. &quot;Input/output error&quot;.</extracomment>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>left out by you</source>
        <extracomment>A file the user left out of a preview: its Rename kept its name.</extracomment>
        <translation>استبعدته أنت</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>no file</source>
        <translation>لا يوجد ملف</translation>
    </message>
    <message>
        <source>the preview did not show it renamed</source>
        <translation>لم تُظهر المعاينة إعادة تسميته</translation>
    </message>
    <message>
        <source>it would now get another name than the preview showed</source>
        <translation>سيحصل الآن على اسم غير الذي أظهرته المعاينة</translation>
    </message>
    <message>
        <source>it changed after the preview</source>
        <translation>تغيّر بعد المعاينة</translation>
    </message>
    <message>
        <source>it changed after it was read</source>
        <translation>تغيّر بعد قراءته</translation>
    </message>
    <message>
        <source>its folder was moved or replaced</source>
        <translation>نُقل مجلده أو استُبدل</translation>
    </message>
    <message>
        <source>the extension holds a &quot;/&quot;</source>
        <translation>يحتوي الامتداد على «/»</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>JPEG image</source>
        <translation>صورة JPEG</translation>
    </message>
    <message>
        <source>Portable Network Graphics image</source>
        <translation>صورة Portable Network Graphics</translation>
    </message>
    <message>
        <source>Graphics Interchange Format image</source>
        <translation>صورة Graphics Interchange Format</translation>
    </message>
    <message>
        <source>HEIF image (HEVC)</source>
        <translation>صورة HEIF (HEVC)</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>صورة TIFF</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>صورة WebP</translation>
    </message>
    <message>
        <source>AV1 image</source>
        <translation>صورة AV1</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>صورة HEIF</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>صورة نقطية Windows</translation>
    </message>
    <message>
        <source>JPEG XL image</source>
        <translation>صورة JPEG XL</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics drawing</source>
        <translation>رسم Scalable Vector Graphics</translation>
    </message>
    <message>
        <source>Photoshop document</source>
        <translation>مستند Photoshop</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>أيقونة Windows</translation>
    </message>
    <message>
        <source>Animated PNG image</source>
        <translation>صورة PNG متحركة</translation>
    </message>
    <message>
        <source>JPEG 2000 image</source>
        <translation>صورة JPEG 2000</translation>
    </message>
    <message>
        <source>HEIF image sequence (HEVC)</source>
        <translation>سلسلة صور HEIF (HEVC)</translation>
    </message>
    <message>
        <source>HEIF image sequence</source>
        <translation>سلسلة صور HEIF</translation>
    </message>
    <message>
        <source>Adobe Digital Negative</source>
        <translation>Adobe Digital Negative</translation>
    </message>
    <message>
        <source>Canon RAW 2 image</source>
        <translation>صورة Canon RAW 2</translation>
    </message>
    <message>
        <source>Canon RAW 3 image</source>
        <translation>صورة Canon RAW 3</translation>
    </message>
    <message>
        <source>Canon RAW image</source>
        <translation>صورة Canon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image</source>
        <translation>صورة Nikon RAW</translation>
    </message>
    <message>
        <source>Nikon RAW image (Coolpix)</source>
        <translation>صورة Nikon RAW (Coolpix)</translation>
    </message>
    <message>
        <source>Sony RAW image</source>
        <translation>صورة Sony RAW</translation>
    </message>
    <message>
        <source>Sony RAW 2 image</source>
        <translation>صورة Sony RAW 2</translation>
    </message>
    <message>
        <source>Olympus RAW image</source>
        <translation>صورة Olympus RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image</source>
        <translation>صورة Panasonic RAW</translation>
    </message>
    <message>
        <source>Leica RAW image</source>
        <translation>صورة Leica RAW</translation>
    </message>
    <message>
        <source>Fujifilm RAW image</source>
        <translation>صورة Fujifilm RAW</translation>
    </message>
    <message>
        <source>Pentax RAW image</source>
        <translation>صورة Pentax RAW</translation>
    </message>
    <message>
        <source>Samsung RAW image</source>
        <translation>صورة Samsung RAW</translation>
    </message>
    <message>
        <source>Sigma RAW image</source>
        <translation>صورة Sigma RAW</translation>
    </message>
    <message>
        <source>Hasselblad RAW image</source>
        <translation>صورة Hasselblad RAW</translation>
    </message>
    <message>
        <source>Phase One RAW image</source>
        <translation>صورة Phase One RAW</translation>
    </message>
    <message>
        <source>Minolta RAW image</source>
        <translation>صورة Minolta RAW</translation>
    </message>
    <message>
        <source>Epson RAW image</source>
        <translation>صورة Epson RAW</translation>
    </message>
    <message>
        <source>Mamiya RAW image</source>
        <translation>صورة Mamiya RAW</translation>
    </message>
    <message>
        <source>Leaf RAW image</source>
        <translation>صورة Leaf RAW</translation>
    </message>
    <message>
        <source>Kodak RAW image</source>
        <translation>صورة Kodak RAW</translation>
    </message>
    <message>
        <source>Panasonic RAW image (before RW2)</source>
        <translation>صورة Panasonic RAW (قبل RW2)</translation>
    </message>
    <message>
        <source>BigTIFF image</source>
        <translation>صورة BigTIFF</translation>
    </message>
    <message>
        <source>JPEG 2000 codestream</source>
        <translation>تدفق ترميز JPEG 2000</translation>
    </message>
    <message>
        <source>JPEG 2000 extended image</source>
        <translation>صورة JPEG 2000 موسعة</translation>
    </message>
    <message>
        <source>JPEG 2000 compound image</source>
        <translation>صورة JPEG 2000 مركبة</translation>
    </message>
    <message>
        <source>High-throughput JPEG 2000 image</source>
        <translation>صورة JPEG 2000 عالية الإنتاجية</translation>
    </message>
    <message>
        <source>JPEG XR image</source>
        <translation>صورة JPEG XR</translation>
    </message>
    <message>
        <source>JPEG-LS image</source>
        <translation>صورة JPEG-LS</translation>
    </message>
    <message>
        <source>Photoshop large document</source>
        <translation>مستند Photoshop كبير</translation>
    </message>
    <message>
        <source>Windows cursor</source>
        <translation>مؤشر Windows</translation>
    </message>
    <message>
        <source>Apple icon image</source>
        <translation>صورة أيقونة Apple</translation>
    </message>
    <message>
        <source>Truevision Targa image</source>
        <translation>صورة Truevision Targa</translation>
    </message>
    <message>
        <source>PC Paintbrush image</source>
        <translation>صورة PC Paintbrush</translation>
    </message>
    <message>
        <source>Portable bitmap</source>
        <translation>صورة Portable Bitmap</translation>
    </message>
    <message>
        <source>Portable graymap</source>
        <translation>صورة Portable Graymap</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>صورة Portable Pixmap</translation>
    </message>
    <message>
        <source>Portable arbitrary map</source>
        <translation>صورة Portable Arbitrary Map</translation>
    </message>
    <message>
        <source>Portable float map</source>
        <translation>صورة Portable Float Map</translation>
    </message>
    <message>
        <source>Portable half-float map</source>
        <translation>صورة Portable Half-Float Map</translation>
    </message>
    <message>
        <source>X bitmap</source>
        <translation>صورة X Bitmap</translation>
    </message>
    <message>
        <source>X pixmap</source>
        <translation>صورة X Pixmap</translation>
    </message>
    <message>
        <source>Compressed SVG drawing</source>
        <translation>رسم SVG مضغوط</translation>
    </message>
    <message>
        <source>OpenEXR image</source>
        <translation>صورة OpenEXR</translation>
    </message>
    <message>
        <source>Radiance HDR image</source>
        <translation>صورة Radiance HDR</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>سطح DirectDraw</translation>
    </message>
    <message>
        <source>Khronos texture</source>
        <translation>نسيج Khronos</translation>
    </message>
    <message>
        <source>Khronos texture 2</source>
        <translation>نسيج Khronos 2</translation>
    </message>
    <message>
        <source>Quite OK image</source>
        <translation>صورة Quite OK</translation>
    </message>
    <message>
        <source>Silicon Graphics image</source>
        <translation>صورة Silicon Graphics</translation>
    </message>
    <message>
        <source>Sun raster image</source>
        <translation>صورة نقطية Sun</translation>
    </message>
    <message>
        <source>GIMP image</source>
        <translation>صورة GIMP</translation>
    </message>
    <message>
        <source>Flexible Image Transport System image</source>
        <translation>صورة Flexible Image Transport System</translation>
    </message>
    <message>
        <source>DICOM medical image</source>
        <translation>صورة طبية DICOM</translation>
    </message>
    <message>
        <source>DjVu document image</source>
        <translation>صورة مستند DjVu</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>ملف ميتا Windows</translation>
    </message>
    <message>
        <source>Windows enhanced metafile</source>
        <translation>ملف ميتا Windows محسّن</translation>
    </message>
    <message>
        <source>QuickDraw picture</source>
        <translation>صورة QuickDraw</translation>
    </message>
    <message>
        <source>MacPaint image</source>
        <translation>صورة MacPaint</translation>
    </message>
    <message>
        <source>QuickTime image</source>
        <translation>صورة QuickTime</translation>
    </message>
    <message>
        <source>Free Lossless Image Format image</source>
        <translation>صورة Free Lossless Image Format</translation>
    </message>
    <message>
        <source>Better Portable Graphics image</source>
        <translation>صورة Better Portable Graphics</translation>
    </message>
    <message>
        <source>OpenRaster image</source>
        <translation>صورة OpenRaster</translation>
    </message>
    <message>
        <source>Krita document</source>
        <translation>مستند Krita</translation>
    </message>
    <message>
        <source>Multiple-image Network Graphics animation</source>
        <translation>رسوم متحركة Multiple-image Network Graphics</translation>
    </message>
    <message>
        <source>JPEG Network Graphics image</source>
        <translation>صورة JPEG Network Graphics</translation>
    </message>
    <message>
        <source>farbfeld image</source>
        <translation>صورة farbfeld</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>صورة Wireless Bitmap</translation>
    </message>
    <message>
        <source>Windows animated cursor</source>
        <translation>مؤشر Windows متحرك</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>مصفوفة صور نقطية OS/2</translation>
    </message>
    <message>
        <source>OS/2 icon</source>
        <translation>أيقونة OS/2</translation>
    </message>
    <message>
        <source>OS/2 pointer</source>
        <translation>مؤشر OS/2</translation>
    </message>
    <message>
        <source>HEIF image (AVC)</source>
        <translation>صورة HEIF (AVC)</translation>
    </message>
    <message>
        <source>HEIF image (JPEG 2000)</source>
        <translation>صورة HEIF (JPEG 2000)</translation>
    </message>
    <message>
        <source>Encapsulated PostScript drawing</source>
        <translation>رسم Encapsulated PostScript</translation>
    </message>
    <message>
        <source>Stereo JPEG image</source>
        <translation>صورة JPEG مجسمة</translation>
    </message>
    <message>
        <source>Kyocera RAW image</source>
        <translation>صورة Kyocera RAW</translation>
    </message>
    <message>
        <source>FlashPix image</source>
        <translation>صورة FlashPix</translation>
    </message>
    <message>
        <source>Digital Picture Exchange image</source>
        <translation>صورة Digital Picture Exchange</translation>
    </message>
    <message>
        <source>IFF interleaved bitmap</source>
        <translation>صورة نقطية متداخلة IFF</translation>
    </message>
    <message>
        <source>Paint Shop Pro image</source>
        <translation>صورة Paint Shop Pro</translation>
    </message>
    <message>
        <source>ImageMagick image</source>
        <translation>صورة ImageMagick</translation>
    </message>
    <message>
        <source>X window dump</source>
        <translation>تفريغ نافذة X</translation>
    </message>
    <message>
        <source>Kodak Photo CD image</source>
        <translation>صورة Kodak Photo CD</translation>
    </message>
    <message>
        <source>Multi-page PCX image</source>
        <translation>صورة PCX متعددة الصفحات</translation>
    </message>
    <message>
        <source>PlayStation texture image</source>
        <translation>صورة نسيج PlayStation</translation>
    </message>
    <message>
        <source>Progressive Graphics File image</source>
        <translation>صورة Progressive Graphics File</translation>
    </message>
    <message>
        <source>WordPerfect graphic</source>
        <translation>رسومات WordPerfect</translation>
    </message>
    <message>
        <source>XV thumbnail</source>
        <translation>صورة مصغرة XV</translation>
    </message>
    <message>
        <source>GIMP pattern</source>
        <translation>نقش GIMP</translation>
    </message>
    <message>
        <source>GIMP brush</source>
        <translation>فرشاة GIMP</translation>
    </message>
    <message>
        <source>GIMP brush pipe</source>
        <translation>أنبوب فرشاة GIMP</translation>
    </message>
    <message>
        <source>ASTC compressed texture</source>
        <translation>نسيج ASTC مضغوط</translation>
    </message>
    <message>
        <source>Extensible Image Serialization Format image</source>
        <translation>صورة Extensible Image Serialization Format</translation>
    </message>
    <message>
        <source>Zeiss microscopy image</source>
        <translation>صورة مجهرية Zeiss</translation>
    </message>
    <message>
        <source>MRC electron microscopy image</source>
        <translation>صورة مجهر إلكتروني MRC</translation>
    </message>
    <message>
        <source>Analyze 7.5 medical image header</source>
        <translation>ترويسة صورة طبية Analyze 7.5</translation>
    </message>
    <message>
        <source>FLIR public image</source>
        <translation>صورة FLIR عامة</translation>
    </message>
    <message>
        <source>Lytro light field picture</source>
        <translation>صورة حقل ضوئي Lytro</translation>
    </message>
    <message>
        <source>Blizzard texture</source>
        <translation>نسيج Blizzard</translation>
    </message>
    <message>
        <source>Quake 2 texture</source>
        <translation>نسيج Quake 2</translation>
    </message>
    <message>
        <source>FLI animation</source>
        <translation>رسوم متحركة FLI</translation>
    </message>
    <message>
        <source>FLC animation</source>
        <translation>رسوم متحركة FLC</translation>
    </message>
    <message>
        <source>Pixar raster image</source>
        <translation>صورة نقطية Pixar</translation>
    </message>
    <message>
        <source>SPIDER electron microscopy image</source>
        <translation>صورة مجهر إلكتروني SPIDER</translation>
    </message>
    <message>
        <source>IFUNC Image Memory image</source>
        <translation>صورة IFUNC Image Memory</translation>
    </message>
    <message>
        <source>IM Tools image</source>
        <translation>صورة IM Tools</translation>
    </message>
    <message>
        <source>GD image</source>
        <translation>صورة GD</translation>
    </message>
    <message>
        <source>Microsoft Paint image</source>
        <translation>صورة Microsoft Paint</translation>
    </message>
    <message>
        <source>Microsoft Image Composer image</source>
        <translation>صورة Microsoft Image Composer</translation>
    </message>
    <message>
        <source>FTEX texture, compressed</source>
        <translation>نسيج FTEX، مضغوط</translation>
    </message>
    <message>
        <source>FTEX texture, uncompressed</source>
        <translation>نسيج FTEX، غير مضغوط</translation>
    </message>
    <message>
        <source>ETC1 or ETC2 texture</source>
        <translation>نسيج ETC1 أو ETC2</translation>
    </message>
    <message>
        <source>Device-independent bitmap</source>
        <translation>صورة نقطية مستقلة عن الجهاز</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Namorex Help</source>
        <translation>مساعدة Namorex</translation>
    </message>
</context>
<context>
    <name>JournalRefusal</name>
    <message>
        <source>line %1 is not one that a run writes</source>
        <extracomment>%1 is the number of a journal&apos;s line that no run would have written.</extracomment>
        <translation>السطر %1 ليس من الأسطر التي تكتبها عملية</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1); only its owner can undo it</source>
        <extracomment>%1 is the number of the user who owns the journal.</extracomment>
        <translation>يخص مستخدمًا آخر (uid %1)؛ لا يستطيع التراجع عنه إلا مالكه</translation>
    </message>
    <message>
        <source>others may write it</source>
        <translation>يمكن لآخرين الكتابة فيه</translation>
    </message>
    <message>
        <source>it is a symbolic link; only a journal itself is undone, never through a link</source>
        <translation>إنه رابط رمزي؛ لا يُتراجع إلا عن السجل نفسه، وليس عبر رابط أبدًا</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Drop files, folders or disks here to give their images the extensions their content calls for</source>
        <translation>أفلت الملفات أو المجلدات أو الأقراص هنا لتمنح صورها الامتدادات التي يقتضيها محتواها</translation>
    </message>
    <message>
        <source>Drop files, folders or disks here</source>
        <translation>أفلت الملفات أو المجلدات أو الأقراص هنا</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>جارٍ العمل</translation>
    </message>
    <message>
        <source>A run is under way</source>
        <translation>هناك عملية جارية</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>How far the run is through its files</source>
        <translation>مدى تقدم العملية في ملفاتها</translation>
    </message>
    <message>
        <source>Stops the run before the next file (Esc)</source>
        <translation>يوقف العملية قبل الملف التالي (Esc)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>أوقف (&amp;S)</translation>
    </message>
    <message>
        <source>Stop before the next file (Esc)</source>
        <translation>أوقف قبل الملف التالي (Esc)</translation>
    </message>
    <message>
        <source>What the last run did</source>
        <translation>ما فعلته آخر عملية</translation>
    </message>
    <message>
        <source>Lists what the run renamed and what kept its name, and why</source>
        <translation>يسرد ما أعادت العملية تسميته وما أبقى على اسمه، ولماذا</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>التفاصيل (&amp;D)…</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>أي الملفات أبقت على أسمائها، ولماذا</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>منطقة الإفلات</translation>
    </message>
    <message>
        <source>Files and folders dropped here get their extensions at once</source>
        <translation>الملفات والمجلدات التي تُفلت هنا تنال امتداداتها فورًا</translation>
    </message>
    <message>
        <source>What Namorex is doing, or what a drop does</source>
        <translation>ما يفعله Namorex، أو ما يفعله الإفلات</translation>
    </message>
    <message>
        <source>Drop files or folders here or on the Namorex launcher: every image in them, at every depth, gets its format&apos;s extension appended at once. File &gt; Preview… shows the new names first.</source>
        <translation>أفلت ملفات أو مجلدات هنا أو على مشغّل Namorex: كل صورة فيها، في أي عمق، يُلحق باسمها امتداد صيغتها فورًا. يعرض «ملف &gt; عاين…» الأسماء الجديدة أولًا.</translation>
    </message>
    <message>
        <source>Choose files or a folder whose images get their extensions, as a drop does</source>
        <translation>اختر ملفات أو مجلدًا تنال صوره امتداداتها، كما يفعل الإفلات</translation>
    </message>
    <message>
        <source>How many files of the folder at hand are done</source>
        <translation>عدد الملفات المنجزة من المجلد الحالي</translation>
    </message>
    <message>
        <source>How many files of the whole run are done, and the time left</source>
        <translation>عدد الملفات المنجزة من العملية كلها، والوقت المتبقي</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>اختر (&amp;C)…</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>ملف (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة (&amp;H)</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>عاين (&amp;V)…</translation>
    </message>
    <message>
        <source>Choose files, and see what they would be named before anything is renamed</source>
        <translation>اختر ملفات، وشاهد ما ستُسمى به قبل إعادة تسمية أي شيء</translation>
    </message>
    <message>
        <source>Preview Fol&amp;der…</source>
        <translation>عاين مجلدًا (&amp;D)…</translation>
    </message>
    <message>
        <source>Choose a folder or disk, and see what its files would be named before anything is renamed</source>
        <translation>اختر مجلدًا أو قرصًا، وشاهد ما ستُسمى به ملفاته قبل إعادة تسمية أي شيء</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>تراجع عن آخر عملية (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>التفضيلات (&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>أنهِ (&amp;Q)</translation>
    </message>
    <message>
        <source>Namorex &amp;Help</source>
        <translation>مساعدة Namorex (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Namorex</source>
        <translation>عن Namorex (&amp;A)</translation>
    </message>
    <message>
        <source>Add Extensions to &amp;Files…</source>
        <translation>أضف الامتدادات إلى ملفات (&amp;F)…</translation>
    </message>
    <message>
        <source>Choose files: each image among them gets its extension at once</source>
        <translation>اختر ملفات: كل صورة بينها تنال امتدادها فورًا</translation>
    </message>
    <message>
        <source>Add Extensions in F&amp;older…</source>
        <translation>أضف الامتدادات في مجلد (&amp;O)…</translation>
    </message>
    <message>
        <source>Choose a folder or disk: each image in it, at every depth, gets its extension at once</source>
        <translation>اختر مجلدًا أو قرصًا: كل صورة فيه، في أي عمق، تنال امتدادها فورًا</translation>
    </message>
    <message>
        <source>Visit the Corvane &amp;Website</source>
        <translation>زُر موقع Corvane (&amp;W)</translation>
    </message>
</context>
<context>
    <name>OpenChooser</name>
    <message>
        <source>Preview Folder</source>
        <translation>معاينة مجلد</translation>
    </message>
    <message>
        <source>Preview Files</source>
        <translation>معاينة ملفات</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>عاين</translation>
    </message>
    <message>
        <source>Add Extensions in Folder</source>
        <translation>أضف الامتدادات في مجلد</translation>
    </message>
    <message>
        <source>Add Extensions to Files</source>
        <translation>أضف الامتدادات إلى ملفات</translation>
    </message>
    <message>
        <source>Add Extensions</source>
        <translation>أضف الامتدادات</translation>
    </message>
</context>
<context>
    <name>PreferencesProblem</name>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the preferences file&apos;s path, which is a folder or something else.</extracomment>
        <translation>%1 ليس ملفًا</translation>
    </message>
    <message>
        <source>cannot keep the unreadable preferences file aside: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذّر وضع ملف التفضيلات غير المقروء جانبًا: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the preferences in (HOME is not set)</source>
        <translation>لا يوجد مجلد منزلي لحفظ التفضيلات فيه (HOME غير مضبوط)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no JSON object of preferences</source>
        <extracomment>%1 is the preferences file&apos;s path; the file is empty, or is not JSON, or holds something else than an object.</extracomment>
        <translation>لا يحتوي %1 على كائن JSON للتفضيلات</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>%1: Exclude takes an array of patterns, each a text that is not empty, as in [&quot;*.tmp&quot;] (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. Exclude is a key of the file: keep it as it is.</extracomment>
        <translation>%1: يأخذ Exclude مصفوفة أنماط، كل منها نص غير فارغ، مثل [&quot;*.tmp&quot;] (وليس %2)</translation>
    </message>
    <message>
        <source>%1: MaxDepth takes a whole number of levels, 1 or more (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.</extracomment>
        <translation>%1: يأخذ MaxDepth عددًا صحيحًا من المستويات، 1 أو أكثر (وليس %2)</translation>
    </message>
    <message>
        <source>%1: SkipHidden takes true or false (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.</extracomment>
        <translation>%1: يأخذ SkipHidden القيمة true أو false (وليس %2)</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Namorex Preferences</source>
        <translation>تفضيلات Namorex</translation>
    </message>
    <message>
        <source>Namorex quits by itself one second after each run</source>
        <translation>يُنهي Namorex عمله تلقائيًا بعد ثانية من انتهاء كل عملية</translation>
    </message>
    <message>
        <source>&amp;Quit one second after a run</source>
        <translation>أنهِ بعد ثانية من انتهاء العملية (&amp;Q)</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff keep their names instead of gaining .jpg and .tif</source>
        <translation>يحتفظ photo.jpeg و scan.tiff باسميهما بدل أن يكتسبا .jpg و .tif</translation>
    </message>
    <message>
        <source>&amp;Accept other extensions of the same format</source>
        <translation>اقبل امتدادات أخرى للتنسيق نفسه (&amp;A)</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff then keep their names instead of gaining .jpg and .tif.</source>
        <translation>عندها يحتفظ photo.jpeg و scan.tiff باسميهما بدل أن يكتسبا .jpg و .tif.</translation>
    </message>
    <message>
        <source>Each drop and each Open first shows what would be renamed, and renames only when asked to</source>
        <translation>كل إفلات وكل «افتح» يعرض أولًا ما ستُعاد تسميته، ولا يعيد التسمية إلا عند الطلب</translation>
    </message>
    <message>
        <source>Show a pre&amp;view before renaming</source>
        <translation>اعرض معاينة قبل إعادة التسمية (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Never add these extensions:</source>
        <translation>لا تضف هذه الامتدادات أبدًا (&amp;N):</translation>
    </message>
    <message>
        <source>Extensions never to add, each with its dot, separated by spaces, for example .tif .tiff</source>
        <translation>امتدادات لا تُضاف أبدًا، كل منها بنقطته، مفصولة بمسافات، مثل .tif .tiff</translation>
    </message>
    <message>
        <source>Each with its dot, separated by spaces, for example: .tif .tiff. Letter case counts.</source>
        <translation>كل منها بنقطته، مفصولة بمسافات، مثلًا: .tif .tiff. يُميَّز بين الأحرف الكبيرة والصغيرة.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>أنهِ (&amp;Q)</translation>
    </message>
    <message>
        <source>“%1” holds a comma: separate the extensions with spaces only.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the extension typed, with its sign.</extracomment>
        <translation>«%1» يحتوي على فاصلة: افصل بين الامتدادات بمسافات فقط.</translation>
    </message>
    <message>
        <source>“%1” holds a semicolon: separate the extensions with spaces only.</source>
        <translation>«%1» يحتوي على فاصلة منقوطة: افصل بين الامتدادات بمسافات فقط.</translation>
    </message>
    <message>
        <source>“%1” holds a tab or a line break: separate the extensions with spaces only.</source>
        <translation>«%1» يحتوي على علامة جدولة أو فاصل أسطر: افصل بين الامتدادات بمسافات فقط.</translation>
    </message>
    <message>
        <source>A dot alone is no extension: write its letters too, as in .tif.</source>
        <translation>النقطة وحدها ليست امتدادًا: اكتب حروفه أيضًا، كما في .tif.</translation>
    </message>
    <message>
        <source>“%1” cannot be stored: an extension here may hold only the letters, digits and signs of Western European languages.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the character that cannot be stored.</extracomment>
        <translation>لا يمكن حفظ «%1»: لا يجوز أن يحتوي الامتداد هنا إلا على حروف لغات أوروبا الغربية وأرقامها ورموزها.</translation>
    </message>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>طول النص %n محرف؛ لا يمكن حفظ أكثر من 255.</numerusform>
            <numerusform>طول النص %n محرف؛ لا يمكن حفظ أكثر من 255.</numerusform>
            <numerusform>طول النص %n محرفان؛ لا يمكن حفظ أكثر من 255.</numerusform>
            <numerusform>طول النص %n محارف؛ لا يمكن حفظ أكثر من 255.</numerusform>
            <numerusform>طول النص %n محرفًا؛ لا يمكن حفظ أكثر من 255.</numerusform>
            <numerusform>طول النص %n محرف؛ لا يمكن حفظ أكثر من 255.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keeps the preferences as they are set here</source>
        <translation>يحفظ التفضيلات كما ضُبطت هنا</translation>
    </message>
    <message>
        <source>Closes the preferences, keeping them as they were</source>
        <translation>يغلق التفضيلات مبقيًا عليها كما كانت</translation>
    </message>
    <message>
        <source>&amp;Leave out files and folders named:</source>
        <translation>اترك الملفات والمجلدات المسمّاة (&amp;L):</translation>
    </message>
    <message>
        <source>Patterns of the names a run leaves out, separated by spaces, for example *.raw .git</source>
        <translation>أنماط الأسماء التي تتركها العملية، مفصولة بمسافات، مثلًا *.raw .git</translation>
    </message>
    <message>
        <source>Patterns separated by spaces, for example: *.raw .git. A folder left out is not looked into.</source>
        <translation>أنماط مفصولة بمسافات، مثلًا: *.raw .git. المجلد المتروك لا يُنظر داخله.</translation>
    </message>
    <message>
        <source>Look into folders to a &amp;depth of:</source>
        <translation>انظر في المجلدات حتى عمق (&amp;D):</translation>
    </message>
    <message>
        <source>How many levels of folders a run looks into; every depth when set to its lowest</source>
        <translation>عدد مستويات المجلدات التي تنظر فيها العملية؛ كل الأعماق عند أدنى قيمة</translation>
    </message>
    <message>
        <source>every depth</source>
        <translation>كل الأعماق</translation>
    </message>
    <message>
        <source>Files and folders whose names begin with a dot are left out</source>
        <translation>تُترك الملفات والمجلدات التي تبدأ أسماؤها بنقطة</translation>
    </message>
    <message>
        <source>Leave out &amp;hidden files and folders</source>
        <translation>اترك الملفات والمجلدات المخفية (&amp;H)</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>أعد التسمية (&amp;R)</translation>
    </message>
    <message>
        <source>Makes the renames shown here, each file checked again first</source>
        <translation>يجري إعادات التسمية المعروضة هنا، بعد فحص كل ملف مجددًا</translation>
    </message>
    <message>
        <source>Closes the preview, renaming nothing</source>
        <translation>يغلق المعاينة دون إعادة تسمية أي شيء</translation>
    </message>
    <message>
        <source>Would be renamed</source>
        <extracomment>The preview&apos;s choice of the files it would rename.</extracomment>
        <translation>ستُعاد تسميتها</translation>
    </message>
    <message>
        <source>Would keep their names</source>
        <extracomment>The preview&apos;s choice of the files that would keep their names.</extracomment>
        <translation>ستحتفظ بأسمائها</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <extracomment>The preview&apos;s choice of the files whose new name is taken, too long or refused.</extracomment>
        <translation>تعارضات</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until you choose Rename.</source>
        <extracomment>The Preview window&apos;s heading: %1 is what the run would do (&quot;3 would be renamed, 1 not an image&quot;); &quot;Rename&quot; is the window&apos;s button.</extracomment>
        <translation>%1. لن تُعاد تسمية أي شيء حتى تختار «إعادة التسمية».</translation>
    </message>
    <message>
        <source>&amp;Leave Out Folder</source>
        <extracomment>The preview&apos;s button that leaves the selected files&apos; folders out of the Rename.</extracomment>
        <translation>استبعاد المجلد (&amp;L)</translation>
    </message>
    <message>
        <source>Leaves every file of the selected files&apos; folders out of the Rename: they keep their names</source>
        <translation>يستبعد كل ملفات مجلدات الملفات المحددة من إعادة التسمية: تحتفظ بأسمائها</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate as &quot;RTL&quot; in a language written right to left, &quot;LTR&quot; in any other.</extracomment>
        <translation>RTL</translation>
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
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Files of the run</source>
        <translation>ملفات العملية</translation>
    </message>
    <message>
        <source>What the Run Did</source>
        <translation>ما فعلته العملية</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>أُعيدت تسميتها</translation>
    </message>
    <message>
        <source>Kept their names</source>
        <translation>احتفظت بأسمائها</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Which of the run&apos;s files the list shows</source>
        <translation>أي ملفات العملية تعرضها القائمة</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>اعرض (&amp;S):</translation>
    </message>
    <message>
        <source>Filter by name or folder</source>
        <translation>رشّح حسب الاسم أو المجلد</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>المرشّح</translation>
    </message>
    <message>
        <source>Lists only the files whose name or folder holds this text</source>
        <translation>يسرد فقط الملفات التي يحتوي اسمها أو مجلدها على هذا النص</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>رشّح (&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>افتح المجلد (&amp;O)</translation>
    </message>
    <message>
        <source>Shows the selected file&apos;s folder in the file manager</source>
        <translation>يعرض مجلد الملف المحدد في مدير الملفات</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>انسخ (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Undo This Run…</source>
        <translation>تراجع عن هذه العملية (&amp;U)…</translation>
    </message>
    <message>
        <source>Asks, then gives every renamed file its old name back</source>
        <translation>يسأل، ثم يعيد إلى كل ملف أُعيدت تسميته اسمه القديم</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>يغلق هذه النافذة</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The Details column that says what became of each file (&quot;renamed&quot;, &quot;not an image&quot;).</extracomment>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>New name</source>
        <extracomment>The Details column with the name a file got, or would have got.</extracomment>
        <translation>الاسم الجديد</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The Details column with the image format found in each file.</extracomment>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Each file with what became of it, its new name, its format and its folder</source>
        <translation>كل ملف مع ما آل إليه واسمه الجديد وصيغته ومجلده</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>يُعرض %1 من %n.</numerusform>
            <numerusform>يُعرض %1 من %n.</numerusform>
            <numerusform>يُعرض %1 من %n.</numerusform>
            <numerusform>يُعرض %1 من %n.</numerusform>
            <numerusform>يُعرض %1 من %n.</numerusform>
            <numerusform>يُعرض %1 من %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left as they were</source>
        <extracomment>The Details&apos; choice of the files that needed a new name and did not get it.</extracomment>
        <translation>تُركت كما كانت</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1 (لم يُدرج %n)</numerusform>
            <numerusform>%1 (لم يُدرج %n)</numerusform>
            <numerusform>%1 (لم يُدرج %n)</numerusform>
            <numerusform>%1 (لم تُدرج %n)</numerusform>
            <numerusform>%1 (لم يُدرج %n)</numerusform>
            <numerusform>%1 (لم يُدرج %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Puts the selected rows, or every row shown, on the clipboard as text with a header line</source>
        <extracomment>What Details&apos; Copy does.</extracomment>
        <translation>يضع الصفوف المحددة، أو كل الصفوف المعروضة، في الحافظة نصًا مع سطر عناوين</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>لم يتمكن أي مدير ملفات من عرض %1.</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>ستُعاد تسمية %n ملف</numerusform>
            <numerusform>ستُعاد تسمية %n ملف</numerusform>
            <numerusform>ستُعاد تسمية %n ملفين</numerusform>
            <numerusform>ستُعاد تسمية %n ملفات</numerusform>
            <numerusform>ستُعاد تسمية %n ملفًا</numerusform>
            <numerusform>ستُعاد تسمية %n ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>أُعيدت تسمية %n ملف</numerusform>
            <numerusform>أُعيدت تسمية %n ملف</numerusform>
            <numerusform>أُعيدت تسمية %n ملفين</numerusform>
            <numerusform>أُعيدت تسمية %n ملفات</numerusform>
            <numerusform>أُعيدت تسمية %n ملفًا</numerusform>
            <numerusform>أُعيدت تسمية %n ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>%n ملف صحيح أصلًا</numerusform>
            <numerusform>%n ملف صحيح أصلًا</numerusform>
            <numerusform>%n ملفان صحيحان أصلًا</numerusform>
            <numerusform>%n ملفات صحيحة أصلًا</numerusform>
            <numerusform>%n ملفًا صحيحًا أصلًا</numerusform>
            <numerusform>%n ملف صحيح أصلًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>%n ملف ليس صورة</numerusform>
            <numerusform>%n ملف ليس صورة</numerusform>
            <numerusform>%n ملفان ليسا صورتين</numerusform>
            <numerusform>%n ملفات ليست صورًا</numerusform>
            <numerusform>%n ملفًا ليست صورًا</numerusform>
            <numerusform>%n ملف ليست صورًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>%n ملف لم يُعثر له على امتداد</numerusform>
            <numerusform>%n ملف لم يُعثر له على امتداد</numerusform>
            <numerusform>%n ملفان لم يُعثر لهما على امتداد</numerusform>
            <numerusform>%n ملفات لم يُعثر لها على امتداد</numerusform>
            <numerusform>%n ملفًا لم يُعثر لها على امتداد</numerusform>
            <numerusform>%n ملف لم يُعثر لها على امتداد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Files moved, removed or changed by someone else before the run reached them.</extracomment>
        <translation>
            <numerusform>%n ملف لم يعد موجودًا</numerusform>
            <numerusform>%n ملف لم يعد موجودًا</numerusform>
            <numerusform>%n ملفان لم يعودا موجودين</numerusform>
            <numerusform>%n ملفات لم تعد موجودة</numerusform>
            <numerusform>%n ملفًا لم تعد موجودة</numerusform>
            <numerusform>%n ملف لم تعد موجودة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <extracomment>Files or folders named by the user that the run&apos;s scope (--exclude, --skip-hidden) leaves out.</extracomment>
        <translation>
            <numerusform>%n مستبعَد</numerusform>
            <numerusform>%n مستبعَد</numerusform>
            <numerusform>%n مستبعَدان</numerusform>
            <numerusform>%n مستبعَدة</numerusform>
            <numerusform>%n مستبعَدًا</numerusform>
            <numerusform>%n مستبعَد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n ملف تُرك كما كان: %1</numerusform>
            <numerusform>%n ملف تُرك كما كان: %1</numerusform>
            <numerusform>%n ملفان تُركا كما كانا: %1</numerusform>
            <numerusform>%n ملفات تُركت كما كانت: %1</numerusform>
            <numerusform>%n ملفًا تُركت كما كانت: %1</numerusform>
            <numerusform>%n ملف تُركت كما كانت: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>تعذّرت قراءة %n مجلد</numerusform>
            <numerusform>تعذّرت قراءة %n مجلد</numerusform>
            <numerusform>تعذّرت قراءة %n مجلدين</numerusform>
            <numerusform>تعذّرت قراءة %n مجلدات</numerusform>
            <numerusform>تعذّرت قراءة %n مجلدًا</numerusform>
            <numerusform>تعذّرت قراءة %n مجلد</numerusform>
        </translation>
    </message>
    <message>
        <source>no files</source>
        <extracomment>The run&apos;s summary when it met no file at all.</extracomment>
        <translation>لا ملفات</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What goes between the parts of the run&apos;s summary (&quot;3 renamed, 2 gone&quot;).</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>would be renamed</source>
        <extracomment>A file of a preview (a list of files): it would get a new name.</extracomment>
        <translation>ستُعاد تسميته</translation>
    </message>
    <message>
        <source>already right</source>
        <extracomment>A file of a list whose name already had the right extension.</extracomment>
        <translation>صحيح بالفعل</translation>
    </message>
    <message>
        <source>would be left as it was: %1</source>
        <extracomment>A file of a preview that would keep its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>سيُترك كما كان: %1</translation>
    </message>
    <message>
        <source>left as it was: %1</source>
        <extracomment>A file of a list that kept its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>تُرك كما كان: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>%n ملف سيُترك كما كان: %1</numerusform>
            <numerusform>%n ملف سيُترك كما كان: %1</numerusform>
            <numerusform>%n ملفان سيُتركان كما كانا: %1</numerusform>
            <numerusform>%n ملفات ستُترك كما كانت: %1</numerusform>
            <numerusform>%n ملفًا ستُترك كما كانت: %1</numerusform>
            <numerusform>%n ملف ستُترك كما كانت: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>The run&apos;s summary when its one item could not be read: %1 is its quoted name, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>تعذّرت قراءة %n عنصر</numerusform>
            <numerusform>تعذّرت قراءة %n عنصر</numerusform>
            <numerusform>تعذّرت قراءة %n عنصرين</numerusform>
            <numerusform>تعذّرت قراءة %n عناصر</numerusform>
            <numerusform>تعذّرت قراءة %n عنصرًا</numerusform>
            <numerusform>تعذّرت قراءة %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>أُوقفت.</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>لا ملفات.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <extracomment>The summary of a run the user stopped; %1 is what it did (&quot;2 renamed, 1 not an image&quot;).</extracomment>
        <translation>أُوقفت: %1</translation>
    </message>
    <message>
        <source>%1 is read-only to this user: permission denied to rename in it; make it writable, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 للقراءة فقط لهذا المستخدم: رُفض الإذن بإعادة التسمية فيه؛ اجعله قابلًا للكتابة ثم أسقطه مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 is on a disk mounted read-only: nothing there can be renamed; remount it read-write, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 على قرص مركّب للقراءة فقط: لا يمكن إعادة تسمية شيء هناك؛ أعد تركيبه للقراءة والكتابة ثم أسقطه مرة أخرى.</translation>
    </message>
    <message>
        <source>Left out %1: the folder could not be read: %2.</source>
        <extracomment>%1 is the quoted folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>استُبعد %1: تعذرت قراءة المجلد: %2.</translation>
    </message>
    <message>
        <source>Left out %1: it could not be read: %2.</source>
        <extracomment>%1 is the quoted item given to the run, %2 the system&apos;s reason.</extracomment>
        <translation>استُبعد %1: تعذرت قراءته: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>%n أخرى في التفاصيل.</numerusform>
            <numerusform>%n آخر في التفاصيل.</numerusform>
            <numerusform>%n آخران في التفاصيل.</numerusform>
            <numerusform>%n أخرى في التفاصيل.</numerusform>
            <numerusform>%n أخرى في التفاصيل.</numerusform>
            <numerusform>%n أخرى في التفاصيل.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>The last run left files as they were</source>
        <translation>ترك التشغيل الأخير ملفات كما كانت</translation>
    </message>
    <message>
        <source>Previewing: nothing is renamed.</source>
        <extracomment>Under the running preview&apos;s status line, while it is built.</extracomment>
        <translation>معاينة: لا تُعاد تسمية أي شيء.</translation>
    </message>
    <message>
        <source>Undoing: the files get their old names back.</source>
        <extracomment>Under the status line while an undo runs.</extracomment>
        <translation>جارٍ التراجع: تستعيد الملفات أسماءها القديمة.</translation>
    </message>
    <message>
        <source>Preparing the list…</source>
        <extracomment>Under the status line while the Details window&apos;s list of a large run is made.</extracomment>
        <translation>جارٍ إعداد القائمة…</translation>
    </message>
    <message>
        <source>Preview closed: nothing was renamed.</source>
        <extracomment>The line under the status line after the preview was closed with Cancel.</extracomment>
        <translation>أُغلقت المعاينة: لم تُعد تسمية أي شيء.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Counting files in %1...</source>
        <extracomment>The status line while the files of a folder are counted; %1 is the folder&apos;s name.</extracomment>
        <translation>جارٍ عدّ الملفات في %1...</translation>
    </message>
    <message>
        <source>Collecting files in %1..</source>
        <extracomment>The status line while the files of a folder are gathered; %1 is the folder&apos;s name.</extracomment>
        <translation>جارٍ جمع الملفات في %1..</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <extracomment>The counter of a folder&apos;s files, after the status line in the terminal: %1 done of %2.</extracomment>
        <translation>(%1 من %2)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The status line during a run; %1 is the name of the file at hand.</extracomment>
        <translation>الملف: %1</translation>
    </message>
    <message>
        <source>Undoing the run of %1 in %2...</source>
        <extracomment>The status line while a run is undone: %1 is when that run started, %2 its folder.</extracomment>
        <translation>جارٍ التراجع عن عملية %1 في %2...</translation>
    </message>
    <message>
        <source>Bye.</source>
        <extracomment>The status line as the program quits after a run.</extracomment>
        <translation>إلى اللقاء.</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <extracomment>The status line when Help &gt; Visit the Corvane Website found no browser; %1 is the web page&apos;s address.</extracomment>
        <translation>لم يتمكن أي متصفح وب من فتح %1</translation>
    </message>
    <message>
        <source>A run is under way: undo the last run once it has ended.</source>
        <translation>هناك عملية جارية: تراجع عن آخر عملية بعد انتهائها.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>لا توجد عملية للتراجع عنها.</translation>
    </message>
    <message>
        <source>Preview stopped: nothing was renamed.</source>
        <translation>أُوقفت المعاينة: لم تُعد تسمية أي شيء.</translation>
    </message>
    <message>
        <source>Preferences not saved: %1</source>
        <extracomment>The status line when the preferences could not be written; %1 is the system&apos;s reason.</extracomment>
        <translation>لم تُحفظ التفضيلات: %1</translation>
    </message>
    <message>
        <source>The journals&apos; folder cannot be read: %1.</source>
        <extracomment>%1 is why the folder of the journals cannot be read.</extracomment>
        <translation>تعذّرت قراءة مجلد السجلات: %1.</translation>
    </message>
</context>
<context>
    <name>StopReason</name>
    <message>
        <source>there was not enough memory to go on</source>
        <extracomment>Why a run stopped; shown on its own in the window&apos;s status line and after &quot;namorex: &quot; in the terminal.</extracomment>
        <translation>لم تكن هناك ذاكرة كافية للمتابعة</translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>run in the terminal, without the window</source>
        <translation>يعمل في الطرفية، بلا نافذة</translation>
    </message>
    <message>
        <source>rename nothing; print OLD -&gt; NEW for each file that would change</source>
        <translation>لا يعيد تسمية أي شيء؛ يطبع القديم -&gt; الجديد لكل ملف سيتغير</translation>
    </message>
    <message>
        <source>print one JSON line per file (why it got its extension), then a summary</source>
        <translation>يطبع سطر JSON واحدًا لكل ملف (سبب حصوله على امتداده)، ثم ملخصًا</translation>
    </message>
    <message>
        <source>only the summary line on standard error (the system log still
has the problems)</source>
        <translation>سطر الملخص وحده على الخرج القياسي للأخطاء (وتبقى المشكلات
في سجل النظام)</translation>
    </message>
    <message>
        <source>log every file (three lines each) and the image type table&apos;s
loading lines too; also for the window</source>
        <translation>يسجل كل ملف (ثلاثة أسطر لكل منها) وأسطر تحميل جدول أنواع
الصور أيضًا؛ وللنافذة كذلك</translation>
    </message>
    <message>
        <source>leave a name whose extension is another of its
format&apos;s (photo.jpeg, scan.tiff) as it is</source>
        <translation>يترك كما هو الاسمَ الذي امتداده امتداد آخر من امتدادات
تنسيقه (photo.jpeg, scan.tiff)</translation>
    </message>
    <message>
        <source>rename without writing a journal (such a run cannot be undone)</source>
        <translation>يعيد التسمية دون كتابة سجل (لا يمكن التراجع عن عملية كهذه)</translation>
    </message>
    <message>
        <source>leave out what PATTERN matches (a glob on names, or with a /
on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
may be given again</source>
        <translation>يستبعد ما يطابقه PATTERN (نمط glob على الأسماء، أو مع /
على المسار تحت المجلد المُفلت: &apos;*.tmp&apos;, &apos;2019/raw&apos;)؛
يمكن تكراره</translation>
    </message>
    <message>
        <source>go at most N levels down into dropped folders (1: their own files)</source>
        <translation>ينزل N مستويات على الأكثر في المجلدات المُفلتة (1: ملفاتها نفسها)</translation>
    </message>
    <message>
        <source>leave out names beginning with a dot (and what such folders hold)</source>
        <translation>يستبعد الأسماء التي تبدأ بنقطة (وما تحويه مثل هذه المجلدات)</translation>
    </message>
    <message>
        <source>rename the files of the last run (or of JOURNAL, a path or a
name --list gives) back; with --dry-run, print NEW -&gt; OLD and
rename nothing</source>
        <translation>يعيد ملفات آخر عملية (أو ملفات JOURNAL، وهو مسار أو
اسم يعطيه --list) إلى أسمائها القديمة؛ مع --dry-run يطبع
الجديد -&gt; القديم ولا يعيد تسمية أي شيء</translation>
    </message>
    <message>
        <source>with --undo: list the runs, newest first (when, where, how many
renames, whether undone), each with the command that undoes it</source>
        <translation>مع --undo: يسرد العمليات، الأحدث أولًا (متى، وأين، وكم إعادة
تسمية، وهل تُرُوجع عنها)، كلًّا مع الأمر الذي يتراجع عنها</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>يعرض هذا النص</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>يعرض رقم الإصدار</translation>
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
        <translation>الاستخدام: namorex [-v] [PATH...]       يفتح النافذة (مع PATH: يعمل عليها)
           namorex --no-window PATH...  يعمل في الطرفية
يمنح كل ملف صورة ضمن PATH (وفي المجلدات، على كل المستويات) امتداد اسم
الملف الذي يقتضيه محتواه، بإلحاقه بالاسم: photo يصبح photo.jpg، وملف JPEG
اسمه scan.tif يصبح scan.tif.jpg. لا يُستبدل أي شيء أبدًا: الاسم المستخدم
من قبل يترك الملف كما كان.

الخيارات:</translation>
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
        <translation>افتراضيًا تعرض العملية سطر حالة (في الطرفية)، والملفات التي أبقت على أسمائها
وملخصًا، على الخرج القياسي للأخطاء وفي سجل النظام.
حالة الخروج: 0 أُنجز كل شيء، 1 أبقى ملف ما على اسمه (الاسم مستخدم، طويل جدًا،
غير مقروء، تعذّرت كتابة السجل...)، 2 معاملات خاطئة أو لا توجد شاشة،
128+N أُنهي بالإشارة N (130 Ctrl-C، 143 SIGTERM، 129 SIGHUP،
141 انصرف قارئ التقرير).
سجلات العمليات: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
التفضيلات (ومنها تفضيلات النطاق: Exclude, MaxDepth, SkipHidden):
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
امتدادات أنواع MIME التي لا يعرفها البرنامج: ~/.mime.types
ثم /etc/mime.types (أو الملفات في NAMOREX_MIME_TYPES، مفصولة بنقطتين رأسيتين).</translation>
    </message>
</context>
<context>
    <name>TerminalOptions</name>
    <message>
        <source>namorex: cannot start the window (%1): %2</source>
        <extracomment>%1 is the window&apos;s program file, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: تعذّر بدء النافذة (%1): %2</translation>
    </message>
    <message>
        <source>namorex: --exclude needs a PATTERN: --exclude &apos;*.tmp&apos;
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: يحتاج --exclude إلى PATTERN: --exclude &apos;*.tmp&apos;
جرّب &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more (not &apos;%1&apos;)</source>
        <extracomment>%1 is what was given instead of a number.</extracomment>
        <translation>namorex: يأخذ --max-depth عددًا صحيحًا من المستويات، 1 أو أكثر (وليس &apos;%1&apos;)</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more</source>
        <translation>namorex: يأخذ --max-depth عددًا صحيحًا من المستويات، 1 أو أكثر</translation>
    </message>
    <message>
        <source>namorex: unknown option &apos;%1&apos;
Try &apos;namorex --help&apos;.</source>
        <extracomment>%1 is the option given.</extracomment>
        <translation>namorex: خيار غير معروف &apos;%1&apos;
جرّب &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --list lists the runs that --undo can take: namorex --undo --list</source>
        <translation>namorex: يسرد --list العمليات التي يمكن أن يأخذها --undo: namorex --undo --list</translation>
    </message>
    <message>
        <source>namorex: --undo --list takes nothing more: it lists every run.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: لا يأخذ --undo --list شيئًا آخر: فهو يسرد كل العمليات.
جرّب &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --undo takes one journal, not paths.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: يأخذ --undo سجلًا واحدًا، لا مسارات.
جرّب &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --undo goes with --dry-run (a preview) and --quiet only.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: لا يُستخدم --undo إلا مع --dry-run (معاينة) و --quiet.
جرّب &apos;namorex --help&apos;.</translation>
    </message>
    <message>
        <source>namorex: --accept-synonyms goes with --no-window; the window has it in File &gt; Preferences.</source>
        <translation>namorex: يُستخدم --accept-synonyms مع --no-window؛ وهو في النافذة ضمن ملف &gt; التفضيلات.</translation>
    </message>
    <message>
        <source>namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden).</source>
        <translation>namorex: تُستخدم --exclude و --max-depth و --skip-hidden مع --no-window؛ وتأخذها النافذة من التفضيلات (Exclude, MaxDepth, SkipHidden).</translation>
    </message>
    <message>
        <source>namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.</source>
        <translation>namorex: تُستخدم --dry-run و --json و --quiet و --no-journal مع --no-window.</translation>
    </message>
    <message>
        <source>namorex: --quiet and --verbose cannot go together.</source>
        <translation>namorex: لا يمكن استخدام --quiet و --verbose معًا.</translation>
    </message>
    <message>
        <source>namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)</source>
        <translation>namorex: يحتاج --no-window إلى PATH ليعمل عليه: namorex --no-window PATH... (انظر namorex --help)</translation>
    </message>
    <message>
        <source>namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); to run in the terminal: namorex --no-window PATH...
</source>
        <extracomment>The variables&apos; names and the command stay as they are.</extracomment>
        <translation>namorex: لا توجد شاشة لفتح النافذة عليها (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY)؛ للعمل في الطرفية: namorex --no-window PATH...
</translation>
    </message>
</context>
<context>
    <name>TerminalProblems</name>
    <message>
        <source>Left out &quot;%1&quot;: the folder could not be read: %2</source>
        <extracomment>%1 is the folder&apos;s path inside what was dropped; %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>استُبعد «%1»: تعذّرت قراءة المجلد: %2</translation>
    </message>
    <message>
        <source>Would leave &quot;%1&quot; as it was: %2</source>
        <extracomment>%1 is the file&apos;s path inside what was dropped; %2 why it kept its name (from the FileOutcome context).</extracomment>
        <translation>سيُترك «%1» كما كان: %2</translation>
    </message>
    <message>
        <source>Left &quot;%1&quot; as it was: %2</source>
        <translation>تُرك «%1» كما كان: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mounted read-only: nothing there can be renamed; remount it read-write, or use --dry-run to see what would change</source>
        <extracomment>%1 is the mount point, e.g. &quot;/media/card&quot;. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>«%1» موصول للقراءة فقط: لا يمكن إعادة تسمية أي شيء فيه؛ أعد وصله للقراءة والكتابة، أو استخدم --dry-run لترى ما الذي سيتغير</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only to this user: permission denied to rename in it; make it writable, or use --dry-run to see what would change</source>
        <extracomment>%1 is the folder&apos;s path. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>«%1» للقراءة فقط لهذا المستخدم: رُفض الإذن بإعادة التسمية فيه؛ اجعله قابلًا للكتابة، أو استخدم --dry-run لترى ما الذي سيتغير</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; would lead nowhere: it leads to &quot;%2&quot;, which would be renamed &quot;%3&quot;</source>
        <extracomment>%1 is the symbolic link, %2 the file it leads to, %3 that file&apos;s new name.</extracomment>
        <translation>الوصلة «%1» لن تشير إلى شيء: فهي تشير إلى «%2» الذي ستُعاد تسميته إلى «%3»</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; leads nowhere now: it led to &quot;%2&quot;, which this run renamed &quot;%3&quot;</source>
        <translation>الوصلة «%1» لا تشير الآن إلى شيء: كانت تشير إلى «%2» الذي أعادت هذه العملية تسميته إلى «%3»</translation>
    </message>
    <message>
        <source>namorex: %1 changed while it was read: its files were done as they were found.</source>
        <extracomment>%1 is the quoted folder.</extracomment>
        <translation>namorex: تغيّر %1 أثناء قراءته: عولجت ملفاته كما وُجدت.</translation>
    </message>
    <message>
        <source>namorex: %1; the run stopped there and renamed nothing more.</source>
        <extracomment>%1 is why the run stopped, e.g. &quot;there was not enough memory to go on&quot; (from the StopReason context).</extracomment>
        <translation>namorex: %1؛ توقفت العملية عند ذلك ولم تُعد تسمية أي شيء آخر.</translation>
    </message>
    <message>
        <source>namorex: cannot find %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: تعذّر العثور على %1: %2</translation>
    </message>
    <message>
        <source>namorex: cannot read %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>namorex: nothing was renamed.</source>
        <translation>namorex: لم تُعد تسمية أي شيء.</translation>
    </message>
    <message>
        <source>namorex: %1. Nothing was renamed: mend the preferences file (or move it away) and run again.</source>
        <extracomment>%1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>namorex: %1. لم تُعد تسمية أي شيء: أصلح ملف التفضيلات (أو انقله) ثم أعد التشغيل.</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <source>%1 files/s</source>
        <extracomment>The status line&apos;s rate; %1 is a number of files a second, e.g. &quot;12&quot; or &quot;2.5&quot;.</extracomment>
        <translation>%1 ملف/ث</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line&apos;s time left in the folder; %1 is e.g. &quot;1:05&quot; or &quot;1:02:03&quot;.</extracomment>
        <translation>بقي %1</translation>
    </message>
</context>
<context>
    <name>TerminalSummary</name>
    <message>
        <source>, </source>
        <extracomment>Follows the run&apos;s summary: symbolic links that led to a renamed file.</extracomment>
        <translation>، </translation>
    </message>
    <message numerus="yes">
        <source>%n link would lead nowhere</source>
        <translation>
            <numerusform>%n وصلة لن تشير إلى شيء</numerusform>
            <numerusform>%n وصلة لن تشير إلى شيء</numerusform>
            <numerusform>%n وصلتان لن تشيرا إلى شيء</numerusform>
            <numerusform>%n وصلات لن تشير إلى شيء</numerusform>
            <numerusform>%n وصلةً لن تشير إلى شيء</numerusform>
            <numerusform>%n وصلة لن تشير إلى شيء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>%n وصلة لا تشير الآن إلى شيء</numerusform>
            <numerusform>%n وصلة لا تشير الآن إلى شيء</numerusform>
            <numerusform>%n وصلتان لا تشيران الآن إلى شيء</numerusform>
            <numerusform>%n وصلات لا تشير الآن إلى شيء</numerusform>
            <numerusform>%n وصلةً لا تشير الآن إلى شيء</numerusform>
            <numerusform>%n وصلة لا تشير الآن إلى شيء</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before its first file</source>
        <extracomment>The summary of a run stopped by Ctrl-C or a signal; %1 is the run&apos;s summary (&quot;3 renamed, 1 gone&quot;).</extracomment>
        <translation>أُوقفت قبل أول ملف</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>أُوقفت: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>%n ملف لم يُوصَل إليه</numerusform>
            <numerusform>%n ملف لم يُوصَل إليه</numerusform>
            <numerusform>%n ملفان لم يُوصَل إليهما</numerusform>
            <numerusform>%n ملفات لم يُوصَل إليها</numerusform>
            <numerusform>%n ملفًا لم يُوصَل إليها</numerusform>
            <numerusform>%n ملف لم يُوصَل إليها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1، و%n عنصر</numerusform>
            <numerusform>%1، و%n عنصر</numerusform>
            <numerusform>%1، و%n عنصران</numerusform>
            <numerusform>%1، و%n عناصر</numerusform>
            <numerusform>%1، و%n عنصرًا</numerusform>
            <numerusform>%1، و%n عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1، و%n عنصر آخر</numerusform>
            <numerusform>%1، و%n عنصر آخر</numerusform>
            <numerusform>%1، و%n عنصران آخران</numerusform>
            <numerusform>%1، و%n عناصر أخرى</numerusform>
            <numerusform>%1، و%n عنصرًا آخر</numerusform>
            <numerusform>%1، و%n عنصر آخر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>%n عنصر لم يُوصَل إليه</numerusform>
            <numerusform>%n عنصر لم يُوصَل إليه</numerusform>
            <numerusform>%n عنصران لم يُوصَل إليهما</numerusform>
            <numerusform>%n عناصر لم يُوصَل إليها</numerusform>
            <numerusform>%n عنصرًا لم يُوصَل إليها</numerusform>
            <numerusform>%n عنصر لم يُوصَل إليها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>%n عنصر آخر لم يُوصَل إليه</numerusform>
            <numerusform>%n عنصر آخر لم يُوصَل إليه</numerusform>
            <numerusform>%n عنصران آخران لم يُوصَل إليهما</numerusform>
            <numerusform>%n عناصر أخرى لم يُوصَل إليها</numerusform>
            <numerusform>%n عنصرًا آخر لم يُوصَل إليها</numerusform>
            <numerusform>%n عنصر آخر لم يُوصَل إليها</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is the stopped run&apos;s summary, %2 what it did not reach.</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>To see the rest, run the same command again.</source>
        <translation>لرؤية الباقي، شغّل الأمر نفسه مجددًا.</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is); to put back the names this run changed: namorex --undo</source>
        <extracomment>&quot;namorex --undo&quot; is a command: keep it as it is.</extracomment>
        <translation>لإنجاز الباقي، شغّل الأمر نفسه مجددًا (ما أُعيدت تسميته يبقى كما هو)؛ ولاستعادة الأسماء التي غيّرتها هذه العملية: namorex --undo</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is).</source>
        <translation>لإنجاز الباقي، شغّل الأمر نفسه مجددًا (ما أُعيدت تسميته يبقى كما هو).</translation>
    </message>
</context>
<context>
    <name>TerminalUndo</name>
    <message>
        <source>can be undone: %1</source>
        <extracomment>A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>يمكن التراجع عنها: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>يمكن التراجع عن %n منها: %1</numerusform>
            <numerusform>يمكن التراجع عن %n منها: %1</numerusform>
            <numerusform>يمكن التراجع عن %n منها: %1</numerusform>
            <numerusform>يمكن التراجع عن %n منها: %1</numerusform>
            <numerusform>يمكن التراجع عن %n منها: %1</numerusform>
            <numerusform>يمكن التراجع عن %n منها: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>undone</source>
        <translation>تم التراجع عنها</translation>
    </message>
    <message>
        <source>nothing left to undo</source>
        <translation>لم يبقَ شيء للتراجع عنه</translation>
    </message>
    <message>
        <source>none can be put back now (%1 says why)</source>
        <extracomment>%1 is the command that says why (not translated).</extracomment>
        <translation>لا يمكن إرجاع أي منها الآن (%1 يبيّن السبب)</translation>
    </message>
    <message>
        <source>a run is still writing it</source>
        <translation>لا تزال عملية تكتبه</translation>
    </message>
    <message>
        <source>will not be undone: %1</source>
        <extracomment>%1 is why (&quot;others may write it&quot;).</extracomment>
        <translation>لن يُتراجع عنها: %1</translation>
    </message>
    <message>
        <source>the run of %1 in %2</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started, %2 its quoted folder.</extracomment>
        <translation>عملية %1 في %2</translation>
    </message>
    <message>
        <source>the run of %1</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started.</extracomment>
        <translation>عملية %1</translation>
    </message>
    <message>
        <source>namorex: there is no run to undo.</source>
        <translation>namorex: لا توجد عملية للتراجع عنها.</translation>
    </message>
    <message>
        <source>namorex: cannot find the journal %1: %2
Try &apos;namorex --undo --list&apos; for the runs there are.</source>
        <extracomment>%1 is the quoted journal given, %2 the system&apos;s reason; the command stays as it is.</extracomment>
        <translation>namorex: تعذّر العثور على السجل %1: %2
جرّب &apos;namorex --undo --list&apos; لمعرفة العمليات الموجودة.</translation>
    </message>
    <message>
        <source>namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: لا تزال %1 جارية: لا تزال عملية تكتب سجلها؛ تراجع عنها بعد انتهائها.</translation>
    </message>
    <message>
        <source>namorex: will not undo %1: %2.</source>
        <extracomment>%1 names the run, %2 is why (&quot;others may write it&quot;).</extracomment>
        <translation>namorex: لن يُتراجع عن %1: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 made no renames: there is nothing to undo.</source>
        <extracomment>%1 names the run.</extracomment>
        <translation>namorex: لم تُجرِ %1 أي إعادة تسمية: لا شيء للتراجع عنه.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal.</source>
        <translation>namorex: لم تحتفظ أي عملية بسجل.</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal in %1.</source>
        <extracomment>%1 is the quoted journals&apos; folder.</extracomment>
        <translation>namorex: لم تحتفظ أي عملية بسجل في %1.</translation>
    </message>
    <message>
        <source>%1: %3</source>
        <extracomment>A line of --undo --list: %1 is when the run started, %2 its quoted folder, %3 what can be done.</extracomment>
        <translation>%1: %3</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 في %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rename(s), %1</source>
        <extracomment>A line of --undo --list: %n renames the run made, %1 what can be done.</extracomment>
        <translation>
            <numerusform>%n إعادة تسمية، %1</numerusform>
            <numerusform>%n إعادة تسمية، %1</numerusform>
            <numerusform>%n إعادتا تسمية، %1</numerusform>
            <numerusform>%n إعادات تسمية، %1</numerusform>
            <numerusform>%n إعادة تسمية، %1</numerusform>
            <numerusform>%n إعادة تسمية، %1</numerusform>
        </translation>
    </message>
    <message>
        <source>namorex: cannot undo %1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it kept its name (&quot;it is no longer there&quot;).</extracomment>
        <translation>namorex: تعذّر التراجع عن %1: %2</translation>
    </message>
    <message>
        <source>namorex: %1 is not marked undone: %2.</source>
        <extracomment>%1 names the run, %2 why (&quot;its journal &quot;…&quot; could not be renamed: File exists&quot;).</extracomment>
        <translation>namorex: لم تُعلَّم %1 على أنه تُرجع عنها: %2.</translation>
    </message>
    <message>
        <source>another undo is putting it back now</source>
        <translation>عملية تراجع أخرى تعيدها الآن</translation>
    </message>
    <message>
        <source>namorex: cannot read the journal folder %1: %2.</source>
        <extracomment>%1 is the quoted journals&apos; folder, %2 why it cannot be read.</extracomment>
        <translation>namorex: تعذّرت قراءة مجلد السجلات %1: %2.</translation>
    </message>
    <message>
        <source>namorex: %1 is being undone by another undo now; this one undid nothing.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: عملية تراجع أخرى تتراجع عن %1 الآن؛ هذه لم تتراجع عن شيء.</translation>
    </message>
</context>
<context>
    <name>UndoDetails</name>
    <message>
        <source>its old name is taken</source>
        <extracomment>A file an undo did not rename back; %1 is why.</extracomment>
        <translation>اسمه القديم مستخدم</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>لم يعد موجودًا</translation>
    </message>
    <message>
        <source>another file has its name now</source>
        <translation>ملف آخر يحمل اسمه الآن</translation>
    </message>
    <message>
        <source>its folder is gone or moved</source>
        <translation>مجلده حُذف أو نُقل</translation>
    </message>
    <message>
        <source>not put back: %1</source>
        <translation>لم يُستعد: %1</translation>
    </message>
    <message>
        <source>put back</source>
        <extracomment>A file an undo gave its old name back.</extracomment>
        <translation>استُعيد</translation>
    </message>
    <message>
        <source>not reached: the undo was stopped</source>
        <translation>لم يُبلغ: أُوقف التراجع</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>تُرك كما هو</translation>
    </message>
</context>
<context>
    <name>UndoNotMarked</name>
    <message>
        <source>the renames back in %1 could not be written to the disk: %2</source>
        <extracomment>%1 is a quoted folder, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت كتابة إعادة الأسماء في %1 على القرص: %2</translation>
    </message>
    <message>
        <source>another file has taken the journal&apos;s name %1</source>
        <extracomment>%1 is the quoted journal&apos;s path.</extracomment>
        <translation>أخذ ملف آخر اسم السجل %1</translation>
    </message>
    <message>
        <source>its journal %1 could not be renamed: %2</source>
        <extracomment>%1 is the quoted journal&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت إعادة تسمية سجلها %1: %2</translation>
    </message>
</context>
<context>
    <name>UndoProblem</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>مجلده لم يعد موجودًا</translation>
    </message>
    <message>
        <source>its folder is not the one the run renamed in</source>
        <translation>مجلده ليس المجلد الذي أعادت العملية التسمية فيه</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>لم يعد موجودًا</translation>
    </message>
    <message>
        <source>it is not the file that was renamed</source>
        <translation>ليس الملف الذي أُعيدت تسميته</translation>
    </message>
    <message>
        <source>its old name %1 is taken</source>
        <extracomment>%1 is the file&apos;s old name, which another file now has.</extracomment>
        <translation>اسمه القديم %1 مأخوذ</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذّر فتح مجلده: %1</translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1 (%n مجلد)</numerusform>
            <numerusform>%1 (%n مجلد)</numerusform>
            <numerusform>%1 (%n مجلدان)</numerusform>
            <numerusform>%1 (%n مجلدات)</numerusform>
            <numerusform>%1 (%n مجلدًا)</numerusform>
            <numerusform>%1 (%n مجلد)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>أتريد التراجع عن العملية التي جرت في %1 وأعادت تسمية %n ملف في %2؟&lt;br&gt;&lt;br&gt;كل ملف لا يزال كما تركته العملية يستعيد اسمه القديم؛ ولا يُستبدل أي شيء.</numerusform>
            <numerusform>أتريد التراجع عن العملية التي جرت في %1 وأعادت تسمية %n ملف في %2؟&lt;br&gt;&lt;br&gt;كل ملف لا يزال كما تركته العملية يستعيد اسمه القديم؛ ولا يُستبدل أي شيء.</numerusform>
            <numerusform>أتريد التراجع عن العملية التي جرت في %1 وأعادت تسمية %n ملفين في %2؟&lt;br&gt;&lt;br&gt;كل ملف لا يزال كما تركته العملية يستعيد اسمه القديم؛ ولا يُستبدل أي شيء.</numerusform>
            <numerusform>أتريد التراجع عن العملية التي جرت في %1 وأعادت تسمية %n ملفات في %2؟&lt;br&gt;&lt;br&gt;كل ملف لا يزال كما تركته العملية يستعيد اسمه القديم؛ ولا يُستبدل أي شيء.</numerusform>
            <numerusform>أتريد التراجع عن العملية التي جرت في %1 وأعادت تسمية %n ملفًا في %2؟&lt;br&gt;&lt;br&gt;كل ملف لا يزال كما تركته العملية يستعيد اسمه القديم؛ ولا يُستبدل أي شيء.</numerusform>
            <numerusform>أتريد التراجع عن العملية التي جرت في %1 وأعادت تسمية %n ملف في %2؟&lt;br&gt;&lt;br&gt;كل ملف لا يزال كما تركته العملية يستعيد اسمه القديم؛ ولا يُستبدل أي شيء.</numerusform>
        </translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>وقت غير معروف</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>التراجع عن آخر عملية</translation>
    </message>
    <message>
        <source>&amp;Undo Run</source>
        <translation>تراجع عن العملية (&amp;U)</translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>أُوقف تراجع سابق عنها: لم يبقَ أي تغيير اسم (%n) للتراجع عنه.</numerusform>
            <numerusform>أُوقف تراجع سابق عنها: بقي تغيير اسم واحد (%n) للتراجع عنه.</numerusform>
            <numerusform>أُوقف تراجع سابق عنها: بقي تغييرا اسم (%n) للتراجع عنهما.</numerusform>
            <numerusform>أُوقف تراجع سابق عنها: بقيت %n تغييرات أسماء للتراجع عنها.</numerusform>
            <numerusform>أُوقف تراجع سابق عنها: بقي %n تغييرًا في الأسماء للتراجع عنه.</numerusform>
            <numerusform>أُوقف تراجع سابق عنها: بقي %n تغيير اسم للتراجع عنه.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message>
        <source>A run is still writing that journal: nothing was undone.</source>
        <translation>لا تزال عملية تكتب ذلك السجل: لم يُتراجع عن أي شيء.</translation>
    </message>
    <message>
        <source>That journal was not undone: %1.</source>
        <extracomment>%1 is why the journal is refused (&quot;others may write it&quot;).</extracomment>
        <translation>لم يُتراجع عن ذلك السجل: %1.</translation>
    </message>
    <message>
        <source>That run made no renames: there is nothing to undo.</source>
        <translation>لم تُجرِ تلك العملية أي إعادة تسمية: لا شيء للتراجع عنه.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>تم التراجع عن %n إعادة تسمية.</numerusform>
            <numerusform>تم التراجع عن %n إعادة تسمية.</numerusform>
            <numerusform>تم التراجع عن %n إعادتي تسمية.</numerusform>
            <numerusform>تم التراجع عن %n إعادات تسمية.</numerusform>
            <numerusform>تم التراجع عن %n إعادة تسمية.</numerusform>
            <numerusform>تم التراجع عن %n إعادة تسمية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>سيُتراجع عن %n إعادة تسمية من %1.</numerusform>
            <numerusform>سيُتراجع عن %n إعادة تسمية من %1.</numerusform>
            <numerusform>سيُتراجع عن %n إعادتي تسمية من %1.</numerusform>
            <numerusform>سيُتراجع عن %n إعادات تسمية من %1.</numerusform>
            <numerusform>سيُتراجع عن %n إعادة تسمية من %1.</numerusform>
            <numerusform>سيُتراجع عن %n إعادة تسمية من %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>تم التراجع عن %n إعادة تسمية من %1.</numerusform>
            <numerusform>تم التراجع عن %n إعادة تسمية من %1.</numerusform>
            <numerusform>تم التراجع عن %n إعادتي تسمية من %1.</numerusform>
            <numerusform>تم التراجع عن %n إعادات تسمية من %1.</numerusform>
            <numerusform>تم التراجع عن %n إعادة تسمية من %1.</numerusform>
            <numerusform>تم التراجع عن %n إعادة تسمية من %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1 تعذّر التراجع عن %n منها.</numerusform>
            <numerusform>%1 تعذّر التراجع عن %n منها.</numerusform>
            <numerusform>%1 تعذّر التراجع عن %n منها.</numerusform>
            <numerusform>%1 تعذّر التراجع عن %n منها.</numerusform>
            <numerusform>%1 تعذّر التراجع عن %n منها.</numerusform>
            <numerusform>%1 تعذّر التراجع عن %n منها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 Undo again for the rest.</source>
        <extracomment>An undo the user stopped; %1 is what it did (&quot;Undid 5 renames.&quot;).</extracomment>
        <translation>أُوقف التراجع: %1 تراجع مجددًا لإتمام الباقي.</translation>
    </message>
    <message>
        <source>%1 The run is not marked undone: %2.</source>
        <extracomment>%1 is what the undo did (&quot;Undid 5 renames.&quot;), %2 why the run is still not marked undone.</extracomment>
        <translation>%1 لم تُعلَّم العملية على أنه تُرجع عنها: %2.</translation>
    </message>
    <message>
        <source>Another undo is putting that run back now: this one undid nothing.</source>
        <translation>عملية تراجع أخرى تتراجع عن تلك العملية الآن: هذه لم تتراجع عن شيء.</translation>
    </message>
</context>
<context>
    <name>WhyKept</name>
    <message>
        <source>the name %1 is taken</source>
        <extracomment>Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.</extracomment>
        <translation>الاسم %1 مستخدم</translation>
    </message>
    <message>
        <source>with %1 the name would be too long</source>
        <extracomment>Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.</extracomment>
        <translation>مع %1 سيصبح الاسم طويلًا جدًا</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>the folder could not be read, so its files were left out: %1</source>
        <extracomment>Why a folder&apos;s files are missing from the run; %1 is the system&apos;s description of the error.</extracomment>
        <translation>تعذّرت قراءة المجلد، لذا استُبعدت ملفاته: %1</translation>
    </message>
    <message>
        <source>the journal could not be written, so it was not renamed: %1</source>
        <extracomment>Why a file kept its name; %1 is the system&apos;s description of the error.</extracomment>
        <translation>تعذّرت كتابة السجل، لذا لم تُعد تسميته: %1</translation>
    </message>
    <message>
        <source>it was moved, removed or changed before its turn (%1)</source>
        <extracomment>Why a file kept its name; %1 says what changed or the system&apos;s description of the error.</extracomment>
        <translation>نُقل أو أُزيل أو تغيّر قبل أن يحين دوره (%1)</translation>
    </message>
    <message>
        <source>no extension found for its format (%1)</source>
        <extracomment>Why a file kept its name; %1 is the name of its format, e.g. &quot;Radiance HDR image&quot;.</extracomment>
        <translation>لم يُعثر على امتداد لتنسيقه (%1)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Why an item given to the run is in its Details; %1 is the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءته: %1</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>namorex: %1; this launch opens a window of its own for them</source>
        <extracomment>On standard error when the running window could not be given the items; %1 is why.</extracomment>
        <translation>namorex: %1؛ يفتح هذا التشغيل نافذة خاصة به لها</translation>
    </message>
    <message>
        <source>namorex: later launches will open a window of their own: %1</source>
        <extracomment>On standard error when this window cannot take later launches&apos; items; %1 is why.</extracomment>
        <translation>namorex: ستفتح مرات التشغيل اللاحقة نوافذ خاصة بها: %1</translation>
    </message>
    <message>
        <source>namorex: the running window is busy; its paths go to it as soon as it answers</source>
        <translation>namorex: النافذة الجارية مشغولة؛ ستصل إليها المسارات فور أن تستجيب</translation>
    </message>
    <message>
        <source>namorex: the interface file is missing</source>
        <translation>namorex: ملف الواجهة مفقود</translation>
    </message>
    <message>
        <source>namorex: the main window cannot be made from the interface file</source>
        <translation>namorex: تعذّر إنشاء النافذة الرئيسية من ملف الواجهة</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until the preferences file is mended.</source>
        <extracomment>In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>%1. لن تُعاد تسمية أي شيء حتى يُصلح ملف التفضيلات.</translation>
    </message>
</context>
</TS>
