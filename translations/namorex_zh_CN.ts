<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>About Namorex</source>
        <translation>关于 Namorex</translation>
    </message>
    <message>
        <source>Gives image files the filename extension their content calls for.</source>
        <translation>为图像文件添加与其内容相符的扩展名。</translation>
    </message>
    <message>
        <source>Preferences: %1</source>
        <extracomment>%1 is the preferences file, a link to its folder.</extracomment>
        <translation>首选项：%1</translation>
    </message>
    <message>
        <source>Journals of the runs: %1</source>
        <extracomment>%1 is the folder of the undo journals, a link to it.</extracomment>
        <translation>运行记录：%1</translation>
    </message>
</context>
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 / %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>总计 %1 / %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <extracomment>Follows the whole run&apos;s progress: %1 is the progress above, %2 the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 · 剩余 %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the counter of a run of one folder: %1 is the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>renamed</source>
        <translation>已重命名</translation>
    </message>
    <message>
        <source>already carries it</source>
        <extracomment>The file&apos;s name already ends in the extension its content calls for.</extracomment>
        <translation>已有该扩展名</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>不是图像</translation>
    </message>
    <message>
        <source>no extension found</source>
        <translation>未找到扩展名</translation>
    </message>
    <message>
        <source>gone</source>
        <extracomment>Moved, removed or changed by someone else before its turn.</extracomment>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>name taken</source>
        <extracomment>Another file already bears the new name.</extracomment>
        <translation>名称已被占用</translation>
    </message>
    <message>
        <source>name too long</source>
        <extracomment>The new name does not fit the file system.</extracomment>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>refused</source>
        <extracomment>The extension holds a character a file name cannot take.</extracomment>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>journal not written</source>
        <extracomment>The undo journal&apos;s line could not be written, so the file was not renamed.</extracomment>
        <translation>记录未写入</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>folder not read</source>
        <translation>文件夹未读取</translation>
    </message>
    <message>
        <source>not as previewed</source>
        <extracomment>A run carrying out a preview found the file other than the preview showed.</extracomment>
        <translation>与预览不符</translation>
    </message>
    <message>
        <source>left out</source>
        <extracomment>Named by the user, but left out by the run&apos;s scope (--exclude, --skip-hidden or the same preferences).</extracomment>
        <translation>已排除</translation>
    </message>
    <message>
        <source>left out by --skip-hidden</source>
        <extracomment>Why a file or folder named by the user was not done. --skip-hidden is the option&apos;s name: keep it as it is.</extracomment>
        <translation>因 --skip-hidden 而排除</translation>
    </message>
    <message>
        <source>left out by --exclude &apos;%1&apos;</source>
        <extracomment>Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option&apos;s name: keep it as it is.</extracomment>
        <translation>因 --exclude &apos;%1&apos; 而排除</translation>
    </message>
    <message>
        <source>mounted read-only</source>
        <extracomment>Why files kept their names: the disk they are on is mounted read-only.</extracomment>
        <translation>以只读方式挂载</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>文件夹为只读</translation>
    </message>
    <message>
        <source>error: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, e.g. &quot;Input/output error&quot;.</extracomment>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>left out by you</source>
        <extracomment>A file the user left out of a preview: its Rename kept its name.</extracomment>
        <translation>已被您排除</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>no file</source>
        <translation>没有文件</translation>
    </message>
    <message>
        <source>the preview did not show it renamed</source>
        <translation>预览中未显示将其重命名</translation>
    </message>
    <message>
        <source>it would now get another name than the preview showed</source>
        <translation>现在会得到与预览所示不同的名称</translation>
    </message>
    <message>
        <source>it changed after the preview</source>
        <translation>预览之后已被更改</translation>
    </message>
    <message>
        <source>it changed after it was read</source>
        <translation>读取之后已被更改</translation>
    </message>
    <message>
        <source>its folder was moved or replaced</source>
        <translation>其所在文件夹已被移动或替换</translation>
    </message>
    <message>
        <source>the extension holds a &quot;/&quot;</source>
        <translation>扩展名中含有“/”</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>JPEG image</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>Portable Network Graphics image</source>
        <translation>Portable Network Graphics 图像</translation>
    </message>
    <message>
        <source>Graphics Interchange Format image</source>
        <translation>Graphics Interchange Format 图像</translation>
    </message>
    <message>
        <source>HEIF image (HEVC)</source>
        <translation>HEIF 图像 (HEVC)</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF 图像</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP 图像</translation>
    </message>
    <message>
        <source>AV1 image</source>
        <translation>AV1 图像</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF 图像</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>Windows 位图</translation>
    </message>
    <message>
        <source>JPEG XL image</source>
        <translation>JPEG XL 图像</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics drawing</source>
        <translation>Scalable Vector Graphics 绘图</translation>
    </message>
    <message>
        <source>Photoshop document</source>
        <translation>Photoshop 文档</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Windows 图标</translation>
    </message>
    <message>
        <source>Animated PNG image</source>
        <translation>动画 PNG 图像</translation>
    </message>
    <message>
        <source>JPEG 2000 image</source>
        <translation>JPEG 2000 图像</translation>
    </message>
    <message>
        <source>HEIF image sequence (HEVC)</source>
        <translation>HEIF 图像序列 (HEVC)</translation>
    </message>
    <message>
        <source>HEIF image sequence</source>
        <translation>HEIF 图像序列</translation>
    </message>
    <message>
        <source>Adobe Digital Negative</source>
        <translation>Adobe Digital Negative</translation>
    </message>
    <message>
        <source>Canon RAW 2 image</source>
        <translation>Canon RAW 2 图像</translation>
    </message>
    <message>
        <source>Canon RAW 3 image</source>
        <translation>Canon RAW 3 图像</translation>
    </message>
    <message>
        <source>Canon RAW image</source>
        <translation>Canon RAW 图像</translation>
    </message>
    <message>
        <source>Nikon RAW image</source>
        <translation>Nikon RAW 图像</translation>
    </message>
    <message>
        <source>Nikon RAW image (Coolpix)</source>
        <translation>Nikon RAW 图像 (Coolpix)</translation>
    </message>
    <message>
        <source>Sony RAW image</source>
        <translation>Sony RAW 图像</translation>
    </message>
    <message>
        <source>Sony RAW 2 image</source>
        <translation>Sony RAW 2 图像</translation>
    </message>
    <message>
        <source>Olympus RAW image</source>
        <translation>Olympus RAW 图像</translation>
    </message>
    <message>
        <source>Panasonic RAW image</source>
        <translation>Panasonic RAW 图像</translation>
    </message>
    <message>
        <source>Leica RAW image</source>
        <translation>Leica RAW 图像</translation>
    </message>
    <message>
        <source>Fujifilm RAW image</source>
        <translation>Fujifilm RAW 图像</translation>
    </message>
    <message>
        <source>Pentax RAW image</source>
        <translation>Pentax RAW 图像</translation>
    </message>
    <message>
        <source>Samsung RAW image</source>
        <translation>Samsung RAW 图像</translation>
    </message>
    <message>
        <source>Sigma RAW image</source>
        <translation>Sigma RAW 图像</translation>
    </message>
    <message>
        <source>Hasselblad RAW image</source>
        <translation>Hasselblad RAW 图像</translation>
    </message>
    <message>
        <source>Phase One RAW image</source>
        <translation>Phase One RAW 图像</translation>
    </message>
    <message>
        <source>Minolta RAW image</source>
        <translation>Minolta RAW 图像</translation>
    </message>
    <message>
        <source>Epson RAW image</source>
        <translation>Epson RAW 图像</translation>
    </message>
    <message>
        <source>Mamiya RAW image</source>
        <translation>Mamiya RAW 图像</translation>
    </message>
    <message>
        <source>Leaf RAW image</source>
        <translation>Leaf RAW 图像</translation>
    </message>
    <message>
        <source>Kodak RAW image</source>
        <translation>Kodak RAW 图像</translation>
    </message>
    <message>
        <source>Panasonic RAW image (before RW2)</source>
        <translation>Panasonic RAW 图像 (RW2 之前)</translation>
    </message>
    <message>
        <source>BigTIFF image</source>
        <translation>BigTIFF 图像</translation>
    </message>
    <message>
        <source>JPEG 2000 codestream</source>
        <translation>JPEG 2000 码流</translation>
    </message>
    <message>
        <source>JPEG 2000 extended image</source>
        <translation>JPEG 2000 扩展图像</translation>
    </message>
    <message>
        <source>JPEG 2000 compound image</source>
        <translation>JPEG 2000 复合图像</translation>
    </message>
    <message>
        <source>High-throughput JPEG 2000 image</source>
        <translation>高通量 JPEG 2000 图像</translation>
    </message>
    <message>
        <source>JPEG XR image</source>
        <translation>JPEG XR 图像</translation>
    </message>
    <message>
        <source>JPEG-LS image</source>
        <translation>JPEG-LS 图像</translation>
    </message>
    <message>
        <source>Photoshop large document</source>
        <translation>Photoshop 大型文档</translation>
    </message>
    <message>
        <source>Windows cursor</source>
        <translation>Windows 光标</translation>
    </message>
    <message>
        <source>Apple icon image</source>
        <translation>Apple 图标图像</translation>
    </message>
    <message>
        <source>Truevision Targa image</source>
        <translation>Truevision Targa 图像</translation>
    </message>
    <message>
        <source>PC Paintbrush image</source>
        <translation>PC Paintbrush 图像</translation>
    </message>
    <message>
        <source>Portable bitmap</source>
        <translation>Portable Bitmap 图像</translation>
    </message>
    <message>
        <source>Portable graymap</source>
        <translation>Portable Graymap 图像</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Portable Pixmap 图像</translation>
    </message>
    <message>
        <source>Portable arbitrary map</source>
        <translation>Portable Arbitrary Map 图像</translation>
    </message>
    <message>
        <source>Portable float map</source>
        <translation>Portable Float Map 图像</translation>
    </message>
    <message>
        <source>Portable half-float map</source>
        <translation>Portable Half-Float Map 图像</translation>
    </message>
    <message>
        <source>X bitmap</source>
        <translation>X Bitmap 图像</translation>
    </message>
    <message>
        <source>X pixmap</source>
        <translation>X Pixmap 图像</translation>
    </message>
    <message>
        <source>Compressed SVG drawing</source>
        <translation>压缩的 SVG 绘图</translation>
    </message>
    <message>
        <source>OpenEXR image</source>
        <translation>OpenEXR 图像</translation>
    </message>
    <message>
        <source>Radiance HDR image</source>
        <translation>Radiance HDR 图像</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>DirectDraw 表面</translation>
    </message>
    <message>
        <source>Khronos texture</source>
        <translation>Khronos 纹理</translation>
    </message>
    <message>
        <source>Khronos texture 2</source>
        <translation>Khronos 纹理 2</translation>
    </message>
    <message>
        <source>Quite OK image</source>
        <translation>Quite OK 图像</translation>
    </message>
    <message>
        <source>Silicon Graphics image</source>
        <translation>Silicon Graphics 图像</translation>
    </message>
    <message>
        <source>Sun raster image</source>
        <translation>Sun 光栅图像</translation>
    </message>
    <message>
        <source>GIMP image</source>
        <translation>GIMP 图像</translation>
    </message>
    <message>
        <source>Flexible Image Transport System image</source>
        <translation>Flexible Image Transport System 图像</translation>
    </message>
    <message>
        <source>DICOM medical image</source>
        <translation>DICOM 医学图像</translation>
    </message>
    <message>
        <source>DjVu document image</source>
        <translation>DjVu 文档图像</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Windows 图元文件</translation>
    </message>
    <message>
        <source>Windows enhanced metafile</source>
        <translation>Windows 增强型图元文件</translation>
    </message>
    <message>
        <source>QuickDraw picture</source>
        <translation>QuickDraw 图片</translation>
    </message>
    <message>
        <source>MacPaint image</source>
        <translation>MacPaint 图像</translation>
    </message>
    <message>
        <source>QuickTime image</source>
        <translation>QuickTime 图像</translation>
    </message>
    <message>
        <source>Free Lossless Image Format image</source>
        <translation>Free Lossless Image Format 图像</translation>
    </message>
    <message>
        <source>Better Portable Graphics image</source>
        <translation>Better Portable Graphics 图像</translation>
    </message>
    <message>
        <source>OpenRaster image</source>
        <translation>OpenRaster 图像</translation>
    </message>
    <message>
        <source>Krita document</source>
        <translation>Krita 文档</translation>
    </message>
    <message>
        <source>Multiple-image Network Graphics animation</source>
        <translation>Multiple-image Network Graphics 动画</translation>
    </message>
    <message>
        <source>JPEG Network Graphics image</source>
        <translation>JPEG Network Graphics 图像</translation>
    </message>
    <message>
        <source>farbfeld image</source>
        <translation>farbfeld 图像</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Wireless Bitmap 图像</translation>
    </message>
    <message>
        <source>Windows animated cursor</source>
        <translation>Windows 动画光标</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>OS/2 位图数组</translation>
    </message>
    <message>
        <source>OS/2 icon</source>
        <translation>OS/2 图标</translation>
    </message>
    <message>
        <source>OS/2 pointer</source>
        <translation>OS/2 指针</translation>
    </message>
    <message>
        <source>HEIF image (AVC)</source>
        <translation>HEIF 图像 (AVC)</translation>
    </message>
    <message>
        <source>HEIF image (JPEG 2000)</source>
        <translation>HEIF 图像 (JPEG 2000)</translation>
    </message>
    <message>
        <source>Encapsulated PostScript drawing</source>
        <translation>Encapsulated PostScript 绘图</translation>
    </message>
    <message>
        <source>Stereo JPEG image</source>
        <translation>立体 JPEG 图像</translation>
    </message>
    <message>
        <source>Kyocera RAW image</source>
        <translation>Kyocera RAW 图像</translation>
    </message>
    <message>
        <source>FlashPix image</source>
        <translation>FlashPix 图像</translation>
    </message>
    <message>
        <source>Digital Picture Exchange image</source>
        <translation>Digital Picture Exchange 图像</translation>
    </message>
    <message>
        <source>IFF interleaved bitmap</source>
        <translation>IFF 交错位图</translation>
    </message>
    <message>
        <source>Paint Shop Pro image</source>
        <translation>Paint Shop Pro 图像</translation>
    </message>
    <message>
        <source>ImageMagick image</source>
        <translation>ImageMagick 图像</translation>
    </message>
    <message>
        <source>X window dump</source>
        <translation>X 窗口转储</translation>
    </message>
    <message>
        <source>Kodak Photo CD image</source>
        <translation>Kodak Photo CD 图像</translation>
    </message>
    <message>
        <source>Multi-page PCX image</source>
        <translation>多页 PCX 图像</translation>
    </message>
    <message>
        <source>PlayStation texture image</source>
        <translation>PlayStation 纹理图像</translation>
    </message>
    <message>
        <source>Progressive Graphics File image</source>
        <translation>Progressive Graphics File 图像</translation>
    </message>
    <message>
        <source>WordPerfect graphic</source>
        <translation>WordPerfect 图形</translation>
    </message>
    <message>
        <source>XV thumbnail</source>
        <translation>XV 缩略图</translation>
    </message>
    <message>
        <source>GIMP pattern</source>
        <translation>GIMP 图案</translation>
    </message>
    <message>
        <source>GIMP brush</source>
        <translation>GIMP 笔刷</translation>
    </message>
    <message>
        <source>GIMP brush pipe</source>
        <translation>GIMP 管刷</translation>
    </message>
    <message>
        <source>ASTC compressed texture</source>
        <translation>ASTC 压缩纹理</translation>
    </message>
    <message>
        <source>Extensible Image Serialization Format image</source>
        <translation>Extensible Image Serialization Format 图像</translation>
    </message>
    <message>
        <source>Zeiss microscopy image</source>
        <translation>Zeiss 显微图像</translation>
    </message>
    <message>
        <source>MRC electron microscopy image</source>
        <translation>MRC 电子显微图像</translation>
    </message>
    <message>
        <source>Analyze 7.5 medical image header</source>
        <translation>Analyze 7.5 医学图像头</translation>
    </message>
    <message>
        <source>FLIR public image</source>
        <translation>FLIR 公共图像</translation>
    </message>
    <message>
        <source>Lytro light field picture</source>
        <translation>Lytro 光场图片</translation>
    </message>
    <message>
        <source>Blizzard texture</source>
        <translation>Blizzard 纹理</translation>
    </message>
    <message>
        <source>Quake 2 texture</source>
        <translation>Quake 2 纹理</translation>
    </message>
    <message>
        <source>FLI animation</source>
        <translation>FLI 动画</translation>
    </message>
    <message>
        <source>FLC animation</source>
        <translation>FLC 动画</translation>
    </message>
    <message>
        <source>Pixar raster image</source>
        <translation>Pixar 光栅图像</translation>
    </message>
    <message>
        <source>SPIDER electron microscopy image</source>
        <translation>SPIDER 电子显微图像</translation>
    </message>
    <message>
        <source>IFUNC Image Memory image</source>
        <translation>IFUNC Image Memory 图像</translation>
    </message>
    <message>
        <source>IM Tools image</source>
        <translation>IM Tools 图像</translation>
    </message>
    <message>
        <source>GD image</source>
        <translation>GD 图像</translation>
    </message>
    <message>
        <source>Microsoft Paint image</source>
        <translation>Microsoft Paint 图像</translation>
    </message>
    <message>
        <source>Microsoft Image Composer image</source>
        <translation>Microsoft Image Composer 图像</translation>
    </message>
    <message>
        <source>FTEX texture, compressed</source>
        <translation>FTEX 纹理（压缩）</translation>
    </message>
    <message>
        <source>FTEX texture, uncompressed</source>
        <translation>FTEX 纹理（未压缩）</translation>
    </message>
    <message>
        <source>ETC1 or ETC2 texture</source>
        <translation>ETC1 或 ETC2 纹理</translation>
    </message>
    <message>
        <source>Device-independent bitmap</source>
        <translation>设备无关位图</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Namorex Help</source>
        <translation>Namorex 帮助</translation>
    </message>
</context>
<context>
    <name>JournalRefusal</name>
    <message>
        <source>line %1 is not one that a run writes</source>
        <extracomment>%1 is the number of a journal&apos;s line that no run would have written.</extracomment>
        <translation>第 %1 行不是运行所写入的行</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1); only its owner can undo it</source>
        <extracomment>%1 is the number of the user who owns the journal.</extracomment>
        <translation>它属于另一个用户（uid %1）；只有其所有者才能撤销它</translation>
    </message>
    <message>
        <source>others may write it</source>
        <translation>其他用户可以写入它</translation>
    </message>
    <message>
        <source>it is a symbolic link; only a journal itself is undone, never through a link</source>
        <translation>它是符号链接；只撤销记录本身，从不经由链接</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Drop files, folders or disks here to give their images the extensions their content calls for</source>
        <translation>将文件、文件夹或磁盘拖放到此处，为其中的图像添加与内容相符的扩展名</translation>
    </message>
    <message>
        <source>Drop files, folders or disks here</source>
        <translation>将文件、文件夹或磁盘拖放到此处</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>A run is under way</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>How far the run is through its files</source>
        <translation>本次运行处理文件的进度</translation>
    </message>
    <message>
        <source>Stops the run before the next file (Esc)</source>
        <translation>在下一个文件之前停止运行（Esc）</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Stop before the next file (Esc)</source>
        <translation>在下一个文件之前停止（Esc）</translation>
    </message>
    <message>
        <source>What the last run did</source>
        <translation>上次运行的结果</translation>
    </message>
    <message>
        <source>Lists what the run renamed and what kept its name, and why</source>
        <translation>列出本次运行重命名了哪些文件、哪些文件保留了原名及其原因</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>详细信息(&amp;D)…</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>哪些文件保留了原名及其原因</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>拖放区域</translation>
    </message>
    <message>
        <source>Files and folders dropped here get their extensions at once</source>
        <translation>拖放到这里的文件和文件夹会立即获得扩展名</translation>
    </message>
    <message>
        <source>What Namorex is doing, or what a drop does</source>
        <translation>Namorex 正在做什么，或拖放会做什么</translation>
    </message>
    <message>
        <source>Drop files or folders here or on the Namorex launcher: every image in them, at every depth, gets its format&apos;s extension appended at once. File &gt; Preview… shows the new names first.</source>
        <translation>将文件或文件夹拖放到这里或 Namorex 启动器上：其中每个图像（无论位于多深的层级）都会立即在名称末尾加上其格式的扩展名。“文件 &gt; 预览…”可先显示新名称。</translation>
    </message>
    <message>
        <source>Choose files or a folder whose images get their extensions, as a drop does</source>
        <translation>选择要为其中图像添加扩展名的文件或文件夹，与拖放相同</translation>
    </message>
    <message>
        <source>How many files of the folder at hand are done</source>
        <translation>当前文件夹中已完成的文件数</translation>
    </message>
    <message>
        <source>How many files of the whole run are done, and the time left</source>
        <translation>整个运行中已完成的文件数及剩余时间</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>选择(&amp;C)…</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>预览(&amp;V)…</translation>
    </message>
    <message>
        <source>Choose files, and see what they would be named before anything is renamed</source>
        <translation>选择文件，在重命名之前查看它们将得到的名称</translation>
    </message>
    <message>
        <source>Preview Fol&amp;der…</source>
        <translation>预览文件夹(&amp;D)…</translation>
    </message>
    <message>
        <source>Choose a folder or disk, and see what its files would be named before anything is renamed</source>
        <translation>选择一个文件夹或磁盘，在重命名之前查看其中的文件将得到的名称</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>撤销上次运行(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>首选项(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Namorex &amp;Help</source>
        <translation>Namorex 帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Namorex</source>
        <translation>关于 Namorex(&amp;A)</translation>
    </message>
    <message>
        <source>Add Extensions to &amp;Files…</source>
        <translation>为文件添加扩展名(&amp;F)…</translation>
    </message>
    <message>
        <source>Choose files: each image among them gets its extension at once</source>
        <translation>选择文件：其中每个图像都会立即获得扩展名</translation>
    </message>
    <message>
        <source>Add Extensions in F&amp;older…</source>
        <translation>为文件夹添加扩展名(&amp;O)…</translation>
    </message>
    <message>
        <source>Choose a folder or disk: each image in it, at every depth, gets its extension at once</source>
        <translation>选择文件夹或磁盘：其中每个图像（无论多深的层级）都会立即获得扩展名</translation>
    </message>
    <message>
        <source>Visit the Corvane &amp;Website</source>
        <translation>访问 Corvane 网站(&amp;W)</translation>
    </message>
</context>
<context>
    <name>OpenChooser</name>
    <message>
        <source>Preview Folder</source>
        <translation>预览文件夹</translation>
    </message>
    <message>
        <source>Preview Files</source>
        <translation>预览文件</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Add Extensions in Folder</source>
        <translation>为文件夹添加扩展名</translation>
    </message>
    <message>
        <source>Add Extensions to Files</source>
        <translation>为文件添加扩展名</translation>
    </message>
    <message>
        <source>Add Extensions</source>
        <translation>添加扩展名</translation>
    </message>
</context>
<context>
    <name>PreferencesProblem</name>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the preferences file&apos;s path, which is a folder or something else.</extracomment>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>cannot keep the unreadable preferences file aside: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法将无法读取的首选项文件移到一边：%1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the preferences in (HOME is not set)</source>
        <translation>没有可存放首选项的主文件夹（未设置 HOME）</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 holds no JSON object of preferences</source>
        <extracomment>%1 is the preferences file&apos;s path; the file is empty, or is not JSON, or holds something else than an object.</extracomment>
        <translation>%1 中没有偏好设置的 JSON 对象</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1: Exclude takes an array of patterns, each a text that is not empty, as in [&quot;*.tmp&quot;] (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. Exclude is a key of the file: keep it as it is.</extracomment>
        <translation>%1：Exclude 应为模式数组，每项均为非空文本，例如 [&quot;*.tmp&quot;]（而不是 %2）</translation>
    </message>
    <message>
        <source>%1: MaxDepth takes a whole number of levels, 1 or more (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.</extracomment>
        <translation>%1：MaxDepth 应为 1 或更大的整数层数（而不是 %2）</translation>
    </message>
    <message>
        <source>%1: SkipHidden takes true or false (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.</extracomment>
        <translation>%1：SkipHidden 应为 true 或 false（而不是 %2）</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Namorex Preferences</source>
        <translation>Namorex 首选项</translation>
    </message>
    <message>
        <source>Namorex quits by itself one second after each run</source>
        <translation>Namorex 在每次运行结束一秒后自动退出</translation>
    </message>
    <message>
        <source>&amp;Quit one second after a run</source>
        <translation>运行结束一秒后退出(&amp;Q)</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff keep their names instead of gaining .jpg and .tif</source>
        <translation>photo.jpeg 和 scan.tiff 保留原名，而不添加 .jpg 和 .tif</translation>
    </message>
    <message>
        <source>&amp;Accept other extensions of the same format</source>
        <translation>接受同一格式的其他扩展名(&amp;A)</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff then keep their names instead of gaining .jpg and .tif.</source>
        <translation>这样 photo.jpeg 和 scan.tiff 会保留原名，而不添加 .jpg 和 .tif。</translation>
    </message>
    <message>
        <source>Each drop and each Open first shows what would be renamed, and renames only when asked to</source>
        <translation>每次拖放和每次“打开”都会先显示将要重命名的内容，仅在您确认后才重命名</translation>
    </message>
    <message>
        <source>Show a pre&amp;view before renaming</source>
        <translation>重命名前显示预览(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Never add these extensions:</source>
        <translation>从不添加这些扩展名(&amp;N)：</translation>
    </message>
    <message>
        <source>Extensions never to add, each with its dot, separated by spaces, for example .tif .tiff</source>
        <translation>从不添加的扩展名，每个都带点号，以空格分隔，例如 .tif .tiff</translation>
    </message>
    <message>
        <source>Each with its dot, separated by spaces, for example: .tif .tiff. Letter case counts.</source>
        <translation>每个都带点号，以空格分隔，例如：.tif .tiff。区分大小写。</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>“%1” holds a comma: separate the extensions with spaces only.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the extension typed, with its sign.</extracomment>
        <translation>“%1”中含有逗号：请只用空格分隔扩展名。</translation>
    </message>
    <message>
        <source>“%1” holds a semicolon: separate the extensions with spaces only.</source>
        <translation>“%1”中含有分号：请只用空格分隔扩展名。</translation>
    </message>
    <message>
        <source>“%1” holds a tab or a line break: separate the extensions with spaces only.</source>
        <translation>“%1”中含有制表符或换行符：请只用空格分隔扩展名。</translation>
    </message>
    <message>
        <source>A dot alone is no extension: write its letters too, as in .tif.</source>
        <translation>只有点号不构成扩展名：请同时写出字母，例如 .tif。</translation>
    </message>
    <message>
        <source>“%1” cannot be stored: an extension here may hold only the letters, digits and signs of Western European languages.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the character that cannot be stored.</extracomment>
        <translation>无法保存“%1”：此处的扩展名只能包含西欧语言的字母、数字和符号。</translation>
    </message>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>文本长度为 %n 个字符；最多只能保存 255 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>Keeps the preferences as they are set here</source>
        <translation>按此处的设置保存首选项</translation>
    </message>
    <message>
        <source>Closes the preferences, keeping them as they were</source>
        <translation>关闭首选项，保持原有设置</translation>
    </message>
    <message>
        <source>&amp;Leave out files and folders named:</source>
        <translation>跳过以下名称的文件和文件夹(&amp;L)：</translation>
    </message>
    <message>
        <source>Patterns of the names a run leaves out, separated by spaces, for example *.raw .git</source>
        <translation>运行时跳过的名称模式，以空格分隔，例如 *.raw .git</translation>
    </message>
    <message>
        <source>Patterns separated by spaces, for example: *.raw .git. A folder left out is not looked into.</source>
        <translation>模式以空格分隔，例如：*.raw .git。被跳过的文件夹不会被查看。</translation>
    </message>
    <message>
        <source>Look into folders to a &amp;depth of:</source>
        <translation>查看文件夹的深度(&amp;D)：</translation>
    </message>
    <message>
        <source>How many levels of folders a run looks into; every depth when set to its lowest</source>
        <translation>运行时查看的文件夹层数；设为最小值时为所有层级</translation>
    </message>
    <message>
        <source>every depth</source>
        <translation>所有层级</translation>
    </message>
    <message>
        <source>Files and folders whose names begin with a dot are left out</source>
        <translation>跳过名称以点号开头的文件和文件夹</translation>
    </message>
    <message>
        <source>Leave out &amp;hidden files and folders</source>
        <translation>跳过隐藏的文件和文件夹(&amp;H)</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>Makes the renames shown here, each file checked again first</source>
        <translation>执行此处显示的重命名，每个文件都会先再次检查</translation>
    </message>
    <message>
        <source>Closes the preview, renaming nothing</source>
        <translation>关闭预览，不重命名任何文件</translation>
    </message>
    <message>
        <source>Would be renamed</source>
        <extracomment>The preview&apos;s choice of the files it would rename.</extracomment>
        <translation>将被重命名</translation>
    </message>
    <message>
        <source>Would keep their names</source>
        <extracomment>The preview&apos;s choice of the files that would keep their names.</extracomment>
        <translation>将保留名称</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <extracomment>The preview&apos;s choice of the files whose new name is taken, too long or refused.</extracomment>
        <translation>冲突</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until you choose Rename.</source>
        <extracomment>The Preview window&apos;s heading: %1 is what the run would do (&quot;3 would be renamed, 1 not an image&quot;); &quot;Rename&quot; is the window&apos;s button.</extracomment>
        <translation>%1。在您选择“重命名”之前，不会重命名任何文件。</translation>
    </message>
    <message>
        <source>&amp;Leave Out Folder</source>
        <extracomment>The preview&apos;s button that leaves the selected files&apos; folders out of the Rename.</extracomment>
        <translation>排除文件夹(&amp;L)</translation>
    </message>
    <message>
        <source>Leaves every file of the selected files&apos; folders out of the Rename: they keep their names</source>
        <translation>将所选文件所在文件夹中的所有文件排除在重命名之外：它们保留原名</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Files of the run</source>
        <translation>本次运行的文件</translation>
    </message>
    <message>
        <source>What the Run Did</source>
        <translation>运行结果</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>已重命名</translation>
    </message>
    <message>
        <source>Kept their names</source>
        <translation>保留原名</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Which of the run&apos;s files the list shows</source>
        <translation>列表显示本次运行中的哪些文件</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <source>Filter by name or folder</source>
        <translation>按名称或文件夹过滤</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message>
        <source>Lists only the files whose name or folder holds this text</source>
        <translation>只列出名称或文件夹中包含此文本的文件</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>过滤(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>打开文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>Shows the selected file&apos;s folder in the file manager</source>
        <translation>在文件管理器中显示所选文件所在的文件夹</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Undo This Run…</source>
        <translation>撤销此次运行(&amp;U)…</translation>
    </message>
    <message>
        <source>Asks, then gives every renamed file its old name back</source>
        <translation>先询问，然后将每个已重命名的文件恢复为原名</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The Details column that says what became of each file (&quot;renamed&quot;, &quot;not an image&quot;).</extracomment>
        <translation>结果</translation>
    </message>
    <message>
        <source>New name</source>
        <extracomment>The Details column with the name a file got, or would have got.</extracomment>
        <translation>新名称</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The Details column with the image format found in each file.</extracomment>
        <translation>格式</translation>
    </message>
    <message>
        <source>Each file with what became of it, its new name, its format and its folder</source>
        <translation>每个文件的结果、新名称、格式和所在文件夹</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>显示 %n 项中的 %1 项。</numerusform>
        </translation>
    </message>
    <message>
        <source>Left as they were</source>
        <extracomment>The Details&apos; choice of the files that needed a new name and did not get it.</extracomment>
        <translation>保持原样</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1（%n 项未列出）</numerusform>
        </translation>
    </message>
    <message>
        <source>Puts the selected rows, or every row shown, on the clipboard as text with a header line</source>
        <extracomment>What Details&apos; Copy does.</extracomment>
        <translation>将所选行（或显示的所有行）以带标题行的文本放到剪贴板</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>没有文件管理器能显示 %1。</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>将重命名 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>已重命名 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>已正确 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>不是图像 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>未找到扩展名 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Files moved, removed or changed by someone else before the run reached them.</extracomment>
        <translation>
            <numerusform>已不存在 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <extracomment>Files or folders named by the user that the run&apos;s scope (--exclude, --skip-hidden) leaves out.</extracomment>
        <translation>
            <numerusform>已排除 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>保持原样 %n 个：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>无法读取的文件夹 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>no files</source>
        <extracomment>The run&apos;s summary when it met no file at all.</extracomment>
        <translation>没有文件</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What goes between the parts of the run&apos;s summary (&quot;3 renamed, 2 gone&quot;).</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>would be renamed</source>
        <extracomment>A file of a preview (a list of files): it would get a new name.</extracomment>
        <translation>将被重命名</translation>
    </message>
    <message>
        <source>already right</source>
        <extracomment>A file of a list whose name already had the right extension.</extracomment>
        <translation>已正确</translation>
    </message>
    <message>
        <source>would be left as it was: %1</source>
        <extracomment>A file of a preview that would keep its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>将保持原样：%1</translation>
    </message>
    <message>
        <source>left as it was: %1</source>
        <extracomment>A file of a list that kept its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>保持原样：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>将保持原样 %n 个：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>The run&apos;s summary when its one item could not be read: %1 is its quoted name, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>无法读取 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>没有文件。</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <extracomment>The summary of a run the user stopped; %1 is what it did (&quot;2 renamed, 1 not an image&quot;).</extracomment>
        <translation>已停止：%1</translation>
    </message>
    <message>
        <source>%1 is read-only to this user: permission denied to rename in it; make it writable, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 对此用户是只读的：无权在其中重命名；请使其可写，然后再次拖放。</translation>
    </message>
    <message>
        <source>%1 is on a disk mounted read-only: nothing there can be renamed; remount it read-write, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 位于以只读方式挂载的磁盘上：那里无法重命名任何文件；请以读写方式重新挂载，然后再次拖放。</translation>
    </message>
    <message>
        <source>Left out %1: the folder could not be read: %2.</source>
        <extracomment>%1 is the quoted folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>已略过 %1：无法读取该文件夹：%2。</translation>
    </message>
    <message>
        <source>Left out %1: it could not be read: %2.</source>
        <extracomment>%1 is the quoted item given to the run, %2 the system&apos;s reason.</extracomment>
        <translation>已略过 %1：无法读取：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>另有 %n 项见详情。</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The last run left files as they were</source>
        <translation>上次运行有文件保持原样</translation>
    </message>
    <message>
        <source>Previewing: nothing is renamed.</source>
        <extracomment>Under the running preview&apos;s status line, while it is built.</extracomment>
        <translation>正在预览：不会重命名任何文件。</translation>
    </message>
    <message>
        <source>Undoing: the files get their old names back.</source>
        <extracomment>Under the status line while an undo runs.</extracomment>
        <translation>正在撤销：文件恢复原来的名称。</translation>
    </message>
    <message>
        <source>Preparing the list…</source>
        <extracomment>Under the status line while the Details window&apos;s list of a large run is made.</extracomment>
        <translation>正在准备列表…</translation>
    </message>
    <message>
        <source>Preview closed: nothing was renamed.</source>
        <extracomment>The line under the status line after the preview was closed with Cancel.</extracomment>
        <translation>预览已关闭：未重命名任何文件。</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Counting files in %1...</source>
        <extracomment>The status line while the files of a folder are counted; %1 is the folder&apos;s name.</extracomment>
        <translation>正在统计文件：%1…</translation>
    </message>
    <message>
        <source>Collecting files in %1..</source>
        <extracomment>The status line while the files of a folder are gathered; %1 is the folder&apos;s name.</extracomment>
        <translation>正在收集文件：%1…</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <extracomment>The counter of a folder&apos;s files, after the status line in the terminal: %1 done of %2.</extracomment>
        <translation>（%1 / %2）</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The status line during a run; %1 is the name of the file at hand.</extracomment>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Undoing the run of %1 in %2...</source>
        <extracomment>The status line while a run is undone: %1 is when that run started, %2 its folder.</extracomment>
        <translation>正在撤销 %1 在 %2 中的运行…</translation>
    </message>
    <message>
        <source>Bye.</source>
        <extracomment>The status line as the program quits after a run.</extracomment>
        <translation>再见。</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <extracomment>The status line when Help &gt; Visit the Corvane Website found no browser; %1 is the web page&apos;s address.</extracomment>
        <translation>没有可以打开 %1 的网页浏览器</translation>
    </message>
    <message>
        <source>A run is under way: undo the last run once it has ended.</source>
        <translation>正在运行：请在运行结束后再撤销上次运行。</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>没有可撤销的运行。</translation>
    </message>
    <message>
        <source>Preview stopped: nothing was renamed.</source>
        <translation>预览已停止：未重命名任何文件。</translation>
    </message>
    <message>
        <source>Preferences not saved: %1</source>
        <extracomment>The status line when the preferences could not be written; %1 is the system&apos;s reason.</extracomment>
        <translation>首选项未保存：%1</translation>
    </message>
    <message>
        <source>The journals&apos; folder cannot be read: %1.</source>
        <extracomment>%1 is why the folder of the journals cannot be read.</extracomment>
        <translation>无法读取记录文件夹：%1。</translation>
    </message>
</context>
<context>
    <name>StopReason</name>
    <message>
        <source>there was not enough memory to go on</source>
        <extracomment>Why a run stopped; shown on its own in the window&apos;s status line and after &quot;namorex: &quot; in the terminal.</extracomment>
        <translation>内存不足，无法继续</translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>run in the terminal, without the window</source>
        <translation>在终端中运行，不打开窗口</translation>
    </message>
    <message>
        <source>rename nothing; print OLD -&gt; NEW for each file that would change</source>
        <translation>不重命名任何文件；为每个将被更改的文件输出 旧名 -&gt; 新名</translation>
    </message>
    <message>
        <source>print one JSON line per file (why it got its extension), then a summary</source>
        <translation>每个文件输出一行 JSON（说明其获得扩展名的原因），最后输出摘要</translation>
    </message>
    <message>
        <source>only the summary line on standard error (the system log still
has the problems)</source>
        <translation>在标准错误中只输出摘要行（问题仍会记录到
系统日志中）</translation>
    </message>
    <message>
        <source>log every file (three lines each) and the image type table&apos;s
loading lines too; also for the window</source>
        <translation>记录每个文件（每个三行）以及图像类型表的加载行；
对窗口同样有效</translation>
    </message>
    <message>
        <source>leave a name whose extension is another of its
format&apos;s (photo.jpeg, scan.tiff) as it is</source>
        <translation>名称的扩展名是其格式的另一个扩展名时（photo.jpeg、
scan.tiff），保持原样</translation>
    </message>
    <message>
        <source>rename without writing a journal (such a run cannot be undone)</source>
        <translation>重命名时不写入记录（这样的运行无法撤销）</translation>
    </message>
    <message>
        <source>leave out what PATTERN matches (a glob on names, or with a /
on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
may be given again</source>
        <translation>跳过与 PATTERN 匹配的内容（对名称的通配符，或含 / 时
对拖放的文件夹之下的路径：&apos;*.tmp&apos;、&apos;2019/raw&apos;）；
可多次指定</translation>
    </message>
    <message>
        <source>go at most N levels down into dropped folders (1: their own files)</source>
        <translation>在拖放的文件夹中最多向下 N 层（1：仅其自身的文件）</translation>
    </message>
    <message>
        <source>leave out names beginning with a dot (and what such folders hold)</source>
        <translation>跳过以点号开头的名称（及此类文件夹中的内容）</translation>
    </message>
    <message>
        <source>rename the files of the last run (or of JOURNAL, a path or a
name --list gives) back; with --dry-run, print NEW -&gt; OLD and
rename nothing</source>
        <translation>将上次运行（或 JOURNAL，即路径或 --list 给出的名称）
重命名的文件恢复原名；与 --dry-run 一起使用时输出
新名 -&gt; 旧名，不重命名任何文件</translation>
    </message>
    <message>
        <source>with --undo: list the runs, newest first (when, where, how many
renames, whether undone), each with the command that undoes it</source>
        <translation>与 --undo 一起使用：列出各次运行，最新的在前（时间、位置、
重命名数量、是否已撤销），并附上撤销每次运行的命令</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>显示此帮助</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>显示版本</translation>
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
        <translation>用法：namorex [-v] [PATH...]       打开窗口（指定 PATH 时对其运行）
      namorex --no-window PATH...  在终端中运行
为 PATH 中的每个图像文件（包括文件夹中各层级的文件）添加与其内容相符的
扩展名，方法是将其追加到名称末尾：photo 变为 photo.jpg，名为 scan.tif 的
JPEG 文件变为 scan.tif.jpg。不会替换任何内容：名称已被占用时，文件保持原样。

选项：</translation>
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
        <translation>默认情况下，运行时会（在终端中）显示状态行，并在标准错误和系统日志中
输出保留原名的文件和摘要。
退出状态：0 全部完成，1 有文件保留了原名（名称已被占用、过长、无法读取、
无法写入记录……），2 参数错误或没有图形显示，128+N 被信号 N 终止（130 Ctrl-C、
143 SIGTERM、129 SIGHUP、141 报告的读取方已退出）。
运行记录：${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
首选项（其中包括范围设置：Exclude、MaxDepth、SkipHidden）：
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
程序不认识的 MIME 类型的扩展名：~/.mime.types，
然后是 /etc/mime.types（或 NAMOREX_MIME_TYPES 中以冒号分隔的文件）。</translation>
    </message>
</context>
<context>
    <name>TerminalOptions</name>
    <message>
        <source>namorex: cannot start the window (%1): %2</source>
        <extracomment>%1 is the window&apos;s program file, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: 无法启动窗口（%1）：%2</translation>
    </message>
    <message>
        <source>namorex: --exclude needs a PATTERN: --exclude &apos;*.tmp&apos;
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --exclude 需要一个 PATTERN：--exclude &apos;*.tmp&apos;
请尝试执行 &apos;namorex --help&apos; 了解更多信息。</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more (not &apos;%1&apos;)</source>
        <extracomment>%1 is what was given instead of a number.</extracomment>
        <translation>namorex: --max-depth 需要一个表示层数的整数，至少为 1（而不是 &apos;%1&apos;）</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more</source>
        <translation>namorex: --max-depth 需要一个表示层数的整数，至少为 1</translation>
    </message>
    <message>
        <source>namorex: unknown option &apos;%1&apos;
Try &apos;namorex --help&apos;.</source>
        <extracomment>%1 is the option given.</extracomment>
        <translation>namorex: 未知选项 &apos;%1&apos;
请尝试执行 &apos;namorex --help&apos; 了解更多信息。</translation>
    </message>
    <message>
        <source>namorex: --list lists the runs that --undo can take: namorex --undo --list</source>
        <translation>namorex: --list 列出 --undo 可以使用的运行：namorex --undo --list</translation>
    </message>
    <message>
        <source>namorex: --undo --list takes nothing more: it lists every run.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo --list 不接受其他参数：它会列出所有运行。
请尝试执行 &apos;namorex --help&apos; 了解更多信息。</translation>
    </message>
    <message>
        <source>namorex: --undo takes one journal, not paths.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo 只接受一个记录，不接受路径。
请尝试执行 &apos;namorex --help&apos; 了解更多信息。</translation>
    </message>
    <message>
        <source>namorex: --undo goes with --dry-run (a preview) and --quiet only.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo 只能与 --dry-run（预览）和 --quiet 一起使用。
请尝试执行 &apos;namorex --help&apos; 了解更多信息。</translation>
    </message>
    <message>
        <source>namorex: --accept-synonyms goes with --no-window; the window has it in File &gt; Preferences.</source>
        <translation>namorex: --accept-synonyms 需要与 --no-window 一起使用；窗口中的对应设置位于“文件 &gt; 首选项”。</translation>
    </message>
    <message>
        <source>namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden).</source>
        <translation>namorex: --exclude、--max-depth 和 --skip-hidden 需要与 --no-window 一起使用；窗口从首选项（Exclude、MaxDepth、SkipHidden）中读取这些设置。</translation>
    </message>
    <message>
        <source>namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.</source>
        <translation>namorex: --dry-run、--json、--quiet 和 --no-journal 需要与 --no-window 一起使用。</translation>
    </message>
    <message>
        <source>namorex: --quiet and --verbose cannot go together.</source>
        <translation>namorex: --quiet 和 --verbose 不能同时使用。</translation>
    </message>
    <message>
        <source>namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)</source>
        <translation>namorex: --no-window 需要指定要处理的 PATH：namorex --no-window PATH...（参见 namorex --help）</translation>
    </message>
    <message>
        <source>namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); to run in the terminal: namorex --no-window PATH...
</source>
        <extracomment>The variables&apos; names and the command stay as they are.</extracomment>
        <translation>namorex: 没有可以打开窗口的图形显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置）；要在终端中运行：namorex --no-window PATH...
</translation>
    </message>
</context>
<context>
    <name>TerminalProblems</name>
    <message>
        <source>Left out &quot;%1&quot;: the folder could not be read: %2</source>
        <extracomment>%1 is the folder&apos;s path inside what was dropped; %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>已跳过“%1”：无法读取该文件夹：%2</translation>
    </message>
    <message>
        <source>Would leave &quot;%1&quot; as it was: %2</source>
        <extracomment>%1 is the file&apos;s path inside what was dropped; %2 why it kept its name (from the FileOutcome context).</extracomment>
        <translation>将保持“%1”原样：%2</translation>
    </message>
    <message>
        <source>Left &quot;%1&quot; as it was: %2</source>
        <translation>已保持“%1”原样：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mounted read-only: nothing there can be renamed; remount it read-write, or use --dry-run to see what would change</source>
        <extracomment>%1 is the mount point, e.g. &quot;/media/card&quot;. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>“%1”以只读方式挂载：其中的文件都无法重命名；请以读写方式重新挂载，或使用 --dry-run 查看将会发生的更改</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only to this user: permission denied to rename in it; make it writable, or use --dry-run to see what would change</source>
        <extracomment>%1 is the folder&apos;s path. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>“%1”对当前用户只读：没有在其中重命名的权限；请使其可写，或使用 --dry-run 查看将会发生的更改</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; would lead nowhere: it leads to &quot;%2&quot;, which would be renamed &quot;%3&quot;</source>
        <extracomment>%1 is the symbolic link, %2 the file it leads to, %3 that file&apos;s new name.</extracomment>
        <translation>链接“%1”将失效：它指向“%2”，而该文件将被重命名为“%3”</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; leads nowhere now: it led to &quot;%2&quot;, which this run renamed &quot;%3&quot;</source>
        <translation>链接“%1”现已失效：它曾指向“%2”，而本次运行已将该文件重命名为“%3”</translation>
    </message>
    <message>
        <source>namorex: %1 changed while it was read: its files were done as they were found.</source>
        <extracomment>%1 is the quoted folder.</extracomment>
        <translation>namorex: %1 在读取过程中发生了变化：其中的文件已按读取时的状态处理。</translation>
    </message>
    <message>
        <source>namorex: %1; the run stopped there and renamed nothing more.</source>
        <extracomment>%1 is why the run stopped, e.g. &quot;there was not enough memory to go on&quot; (from the StopReason context).</extracomment>
        <translation>namorex: %1；运行已在此处停止，不再重命名任何文件。</translation>
    </message>
    <message>
        <source>namorex: cannot find %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: 找不到 %1：%2</translation>
    </message>
    <message>
        <source>namorex: cannot read %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: 无法读取 %1：%2</translation>
    </message>
    <message>
        <source>namorex: nothing was renamed.</source>
        <translation>namorex: 未重命名任何文件。</translation>
    </message>
    <message>
        <source>namorex: %1. Nothing was renamed: mend the preferences file (or move it away) and run again.</source>
        <extracomment>%1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>namorex: %1。未重命名任何文件：请修正偏好设置文件（或将其移走）后重新运行。</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <source>%1 files/s</source>
        <extracomment>The status line&apos;s rate; %1 is a number of files a second, e.g. &quot;12&quot; or &quot;2.5&quot;.</extracomment>
        <translation>%1 个文件/秒</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line&apos;s time left in the folder; %1 is e.g. &quot;1:05&quot; or &quot;1:02:03&quot;.</extracomment>
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>TerminalSummary</name>
    <message>
        <source>, </source>
        <extracomment>Follows the run&apos;s summary: symbolic links that led to a renamed file.</extracomment>
        <translation>，</translation>
    </message>
    <message numerus="yes">
        <source>%n link would lead nowhere</source>
        <translation>
            <numerusform>%n 个链接将失效</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>%n 个链接已失效</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before its first file</source>
        <extracomment>The summary of a run stopped by Ctrl-C or a signal; %1 is the run&apos;s summary (&quot;3 renamed, 1 gone&quot;).</extracomment>
        <translation>在第一个文件之前已停止</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>已停止：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>%n 个文件未处理</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1，以及 %n 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1，以及另外 %n 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>%n 项未处理</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>另有 %n 项未处理</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is the stopped run&apos;s summary, %2 what it did not reach.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>To see the rest, run the same command again.</source>
        <translation>要查看其余部分，请再次运行相同的命令。</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is); to put back the names this run changed: namorex --undo</source>
        <extracomment>&quot;namorex --undo&quot; is a command: keep it as it is.</extracomment>
        <translation>要处理其余部分，请再次运行相同的命令（已重命名的文件保持不变）；要恢复本次运行更改的名称：namorex --undo</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is).</source>
        <translation>要处理其余部分，请再次运行相同的命令（已重命名的文件保持不变）。</translation>
    </message>
</context>
<context>
    <name>TerminalUndo</name>
    <message>
        <source>can be undone: %1</source>
        <extracomment>A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>可以撤销：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>其中 %n 个可以撤销：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>undone</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>nothing left to undo</source>
        <translation>没有可撤销的内容了</translation>
    </message>
    <message>
        <source>none can be put back now (%1 says why)</source>
        <extracomment>%1 is the command that says why (not translated).</extracomment>
        <translation>目前都无法恢复（%1 可说明原因）</translation>
    </message>
    <message>
        <source>a run is still writing it</source>
        <translation>仍有运行正在写入</translation>
    </message>
    <message>
        <source>will not be undone: %1</source>
        <extracomment>%1 is why (&quot;others may write it&quot;).</extracomment>
        <translation>不会撤销：%1</translation>
    </message>
    <message>
        <source>the run of %1 in %2</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started, %2 its quoted folder.</extracomment>
        <translation>%1 在 %2 中的运行</translation>
    </message>
    <message>
        <source>the run of %1</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started.</extracomment>
        <translation>%1 的运行</translation>
    </message>
    <message>
        <source>namorex: there is no run to undo.</source>
        <translation>namorex: 没有可撤销的运行。</translation>
    </message>
    <message>
        <source>namorex: cannot find the journal %1: %2
Try &apos;namorex --undo --list&apos; for the runs there are.</source>
        <extracomment>%1 is the quoted journal given, %2 the system&apos;s reason; the command stays as it is.</extracomment>
        <translation>namorex: 找不到记录 %1：%2
请尝试执行 &apos;namorex --undo --list&apos; 查看现有的运行。</translation>
    </message>
    <message>
        <source>namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: %1仍在进行中：仍有运行正在写入其记录；请在其结束后再撤销。</translation>
    </message>
    <message>
        <source>namorex: will not undo %1: %2.</source>
        <extracomment>%1 names the run, %2 is why (&quot;others may write it&quot;).</extracomment>
        <translation>namorex: 不会撤销 %1：%2。</translation>
    </message>
    <message>
        <source>namorex: %1 made no renames: there is nothing to undo.</source>
        <extracomment>%1 names the run.</extracomment>
        <translation>namorex: %1没有进行任何重命名：没有可撤销的内容。</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal.</source>
        <translation>namorex: 没有任何运行保留了记录。</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal in %1.</source>
        <extracomment>%1 is the quoted journals&apos; folder.</extracomment>
        <translation>namorex: %1 中没有任何运行保留了记录。</translation>
    </message>
    <message>
        <source>%1: %3</source>
        <extracomment>A line of --undo --list: %1 is when the run started, %2 its quoted folder, %3 what can be done.</extracomment>
        <translation>%1：%3</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1（%2）：%3</translation>
    </message>
    <message numerus="yes">
        <source>%n rename(s), %1</source>
        <extracomment>A line of --undo --list: %n renames the run made, %1 what can be done.</extracomment>
        <translation>
            <numerusform>%n 次重命名，%1</numerusform>
        </translation>
    </message>
    <message>
        <source>namorex: cannot undo %1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it kept its name (&quot;it is no longer there&quot;).</extracomment>
        <translation>namorex: 无法撤销 %1：%2</translation>
    </message>
    <message>
        <source>namorex: %1 is not marked undone: %2.</source>
        <extracomment>%1 names the run, %2 why (&quot;its journal &quot;…&quot; could not be renamed: File exists&quot;).</extracomment>
        <translation>namorex: %1 未标记为已撤销：%2。</translation>
    </message>
    <message>
        <source>another undo is putting it back now</source>
        <translation>另一个撤销正在将其恢复</translation>
    </message>
    <message>
        <source>namorex: cannot read the journal folder %1: %2.</source>
        <extracomment>%1 is the quoted journals&apos; folder, %2 why it cannot be read.</extracomment>
        <translation>namorex: 无法读取记录文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>namorex: %1 is being undone by another undo now; this one undid nothing.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: 另一个撤销正在撤销%1；本次未撤销任何内容。</translation>
    </message>
</context>
<context>
    <name>UndoDetails</name>
    <message>
        <source>its old name is taken</source>
        <extracomment>A file an undo did not rename back; %1 is why.</extracomment>
        <translation>其原名已被占用</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>它已不在</translation>
    </message>
    <message>
        <source>another file has its name now</source>
        <translation>另一个文件现在使用此名称</translation>
    </message>
    <message>
        <source>its folder is gone or moved</source>
        <translation>其文件夹已不存在或已移动</translation>
    </message>
    <message>
        <source>not put back: %1</source>
        <translation>未恢复：%1</translation>
    </message>
    <message>
        <source>put back</source>
        <extracomment>A file an undo gave its old name back.</extracomment>
        <translation>已恢复</translation>
    </message>
    <message>
        <source>not reached: the undo was stopped</source>
        <translation>未处理：撤销已停止</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>保持不变</translation>
    </message>
</context>
<context>
    <name>UndoNotMarked</name>
    <message>
        <source>the renames back in %1 could not be written to the disk: %2</source>
        <extracomment>%1 is a quoted folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 中的改回操作无法写入磁盘：%2</translation>
    </message>
    <message>
        <source>another file has taken the journal&apos;s name %1</source>
        <extracomment>%1 is the quoted journal&apos;s path.</extracomment>
        <translation>另一个文件占用了记录的名称 %1</translation>
    </message>
    <message>
        <source>its journal %1 could not be renamed: %2</source>
        <extracomment>%1 is the quoted journal&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法重命名其记录 %1：%2</translation>
    </message>
</context>
<context>
    <name>UndoProblem</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>其文件夹已不存在</translation>
    </message>
    <message>
        <source>its folder is not the one the run renamed in</source>
        <translation>其文件夹不是运行时进行重命名的那个</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>它已不存在</translation>
    </message>
    <message>
        <source>it is not the file that was renamed</source>
        <translation>它不是被重命名的那个文件</translation>
    </message>
    <message>
        <source>its old name %1 is taken</source>
        <extracomment>%1 is the file&apos;s old name, which another file now has.</extracomment>
        <translation>其原名称 %1 已被占用</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法打开其文件夹：%1</translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1（%n 个文件夹）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>要撤销 %1 在以下位置重命名了 %n 个文件的那次运行吗？%2&lt;br&gt;&lt;br&gt;仍保持运行后状态的每个文件都将恢复原名；不会替换任何文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>未知时间</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>撤销上次运行</translation>
    </message>
    <message>
        <source>&amp;Undo Run</source>
        <translation>撤销运行(&amp;U)</translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>之前的撤销已中途停止：还有 %n 个重命名待撤销。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message>
        <source>A run is still writing that journal: nothing was undone.</source>
        <translation>仍有运行正在写入该记录：未撤销任何内容。</translation>
    </message>
    <message>
        <source>That journal was not undone: %1.</source>
        <extracomment>%1 is why the journal is refused (&quot;others may write it&quot;).</extracomment>
        <translation>该记录未被撤销：%1。</translation>
    </message>
    <message>
        <source>That run made no renames: there is nothing to undo.</source>
        <translation>该运行没有进行任何重命名：没有可撤销的内容。</translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>已撤销 %n 次重命名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>将撤销 %1所做的 %n 次重命名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>已撤销 %1所做的 %n 次重命名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1%n 次无法撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 Undo again for the rest.</source>
        <extracomment>An undo the user stopped; %1 is what it did (&quot;Undid 5 renames.&quot;).</extracomment>
        <translation>已停止：%1请再次撤销以处理其余部分。</translation>
    </message>
    <message>
        <source>%1 The run is not marked undone: %2.</source>
        <extracomment>%1 is what the undo did (&quot;Undid 5 renames.&quot;), %2 why the run is still not marked undone.</extracomment>
        <translation>%1 该运行未标记为已撤销：%2。</translation>
    </message>
    <message>
        <source>Another undo is putting that run back now: this one undid nothing.</source>
        <translation>另一个撤销正在撤销该运行：本次未撤销任何内容。</translation>
    </message>
</context>
<context>
    <name>WhyKept</name>
    <message>
        <source>the name %1 is taken</source>
        <extracomment>Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.</extracomment>
        <translation>名称%1已被占用</translation>
    </message>
    <message>
        <source>with %1 the name would be too long</source>
        <extracomment>Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.</extracomment>
        <translation>添加%1后名称将过长</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>the folder could not be read, so its files were left out: %1</source>
        <extracomment>Why a folder&apos;s files are missing from the run; %1 is the system&apos;s description of the error.</extracomment>
        <translation>无法读取该文件夹，因此跳过了其中的文件：%1</translation>
    </message>
    <message>
        <source>the journal could not be written, so it was not renamed: %1</source>
        <extracomment>Why a file kept its name; %1 is the system&apos;s description of the error.</extracomment>
        <translation>无法写入记录，因此未重命名：%1</translation>
    </message>
    <message>
        <source>it was moved, removed or changed before its turn (%1)</source>
        <extracomment>Why a file kept its name; %1 says what changed or the system&apos;s description of the error.</extracomment>
        <translation>在轮到它之前已被移动、删除或更改（%1）</translation>
    </message>
    <message>
        <source>no extension found for its format (%1)</source>
        <extracomment>Why a file kept its name; %1 is the name of its format, e.g. &quot;Radiance HDR image&quot;.</extracomment>
        <translation>未找到其格式对应的扩展名（%1）</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Why an item given to the run is in its Details; %1 is the system&apos;s reason.</extracomment>
        <translation>无法读取：%1</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>namorex: %1; this launch opens a window of its own for them</source>
        <extracomment>On standard error when the running window could not be given the items; %1 is why.</extracomment>
        <translation>namorex: %1；本次启动将为它们单独打开一个窗口</translation>
    </message>
    <message>
        <source>namorex: later launches will open a window of their own: %1</source>
        <extracomment>On standard error when this window cannot take later launches&apos; items; %1 is why.</extracomment>
        <translation>namorex: 之后的启动将各自打开自己的窗口：%1</translation>
    </message>
    <message>
        <source>namorex: the running window is busy; its paths go to it as soon as it answers</source>
        <translation>namorex: 正在运行的窗口正忙；一旦它响应，路径就会交给它</translation>
    </message>
    <message>
        <source>namorex: the interface file is missing</source>
        <translation>namorex: 缺少界面文件</translation>
    </message>
    <message>
        <source>namorex: the main window cannot be made from the interface file</source>
        <translation>namorex: 无法从界面文件创建主窗口</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until the preferences file is mended.</source>
        <extracomment>In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>%1。在偏好设置文件修正之前，不会重命名任何文件。</translation>
    </message>
</context>
</TS>
