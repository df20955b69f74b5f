<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>About Namorex</source>
        <translation>Namorex について</translation>
    </message>
    <message>
        <source>Gives image files the filename extension their content calls for.</source>
        <translation>画像ファイルに、その内容に合った拡張子を付けます。</translation>
    </message>
    <message>
        <source>Preferences: %1</source>
        <extracomment>%1 is the preferences file, a link to its folder.</extracomment>
        <translation>設定: %1</translation>
    </message>
    <message>
        <source>Journals of the runs: %1</source>
        <extracomment>%1 is the folder of the undo journals, a link to it.</extracomment>
        <translation>実行の記録: %1</translation>
    </message>
</context>
<context>
    <name>Counter</name>
    <message numerus="yes">
        <source>%1 of %n file(s)</source>
        <extracomment>The counter under the status line: %1 files of the %n done so far.</extracomment>
        <translation>
            <numerusform>%1 / %n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) in all</source>
        <extracomment>The whole run&apos;s progress, over every item given: %1 files done of the %n.</extracomment>
        <translation>
            <numerusform>全体で %1 / %n 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <extracomment>Follows the whole run&apos;s progress: %1 is the progress above, %2 the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 · 残り %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the counter of a run of one folder: %1 is the time left (&quot;1:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>renamed</source>
        <translation>名前を変更済み</translation>
    </message>
    <message>
        <source>already carries it</source>
        <extracomment>The file&apos;s name already ends in the extension its content calls for.</extracomment>
        <translation>既に付いている</translation>
    </message>
    <message>
        <source>not an image</source>
        <translation>画像ではない</translation>
    </message>
    <message>
        <source>no extension found</source>
        <translation>拡張子が見つからない</translation>
    </message>
    <message>
        <source>gone</source>
        <extracomment>Moved, removed or changed by someone else before its turn.</extracomment>
        <translation>見当たらない</translation>
    </message>
    <message>
        <source>name taken</source>
        <extracomment>Another file already bears the new name.</extracomment>
        <translation>名前が既に使われている</translation>
    </message>
    <message>
        <source>name too long</source>
        <extracomment>The new name does not fit the file system.</extracomment>
        <translation>名前が長すぎる</translation>
    </message>
    <message>
        <source>refused</source>
        <extracomment>The extension holds a character a file name cannot take.</extracomment>
        <translation>拒否された</translation>
    </message>
    <message>
        <source>journal not written</source>
        <extracomment>The undo journal&apos;s line could not be written, so the file was not renamed.</extracomment>
        <translation>記録を書き込めなかった</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>folder not read</source>
        <translation>フォルダーを読み込めなかった</translation>
    </message>
    <message>
        <source>not as previewed</source>
        <extracomment>A run carrying out a preview found the file other than the preview showed.</extracomment>
        <translation>プレビューと異なる</translation>
    </message>
    <message>
        <source>left out</source>
        <extracomment>Named by the user, but left out by the run&apos;s scope (--exclude, --skip-hidden or the same preferences).</extracomment>
        <translation>対象外</translation>
    </message>
    <message>
        <source>left out by --skip-hidden</source>
        <extracomment>Why a file or folder named by the user was not done. --skip-hidden is the option&apos;s name: keep it as it is.</extracomment>
        <translation>--skip-hidden により対象外</translation>
    </message>
    <message>
        <source>left out by --exclude &apos;%1&apos;</source>
        <extracomment>Why a file or folder named by the user was not done; %1 is the pattern. --exclude is the option&apos;s name: keep it as it is.</extracomment>
        <translation>--exclude &apos;%1&apos; により対象外</translation>
    </message>
    <message>
        <source>mounted read-only</source>
        <extracomment>Why files kept their names: the disk they are on is mounted read-only.</extracomment>
        <translation>読み取り専用でマウントされている</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>フォルダーが読み取り専用</translation>
    </message>
    <message>
        <source>error: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, e.g. &quot;Input/output error&quot;.</extracomment>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>left out by you</source>
        <extracomment>A file the user left out of a preview: its Rename kept its name.</extracomment>
        <translation>ユーザーが除外</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>no file</source>
        <translation>ファイルがない</translation>
    </message>
    <message>
        <source>the preview did not show it renamed</source>
        <translation>プレビューでは名前の変更が示されていなかった</translation>
    </message>
    <message>
        <source>it would now get another name than the preview showed</source>
        <translation>プレビューとは別の名前になる</translation>
    </message>
    <message>
        <source>it changed after the preview</source>
        <translation>プレビューの後で変更された</translation>
    </message>
    <message>
        <source>it changed after it was read</source>
        <translation>読み込んだ後で変更された</translation>
    </message>
    <message>
        <source>its folder was moved or replaced</source>
        <translation>フォルダーが移動されたか置き換えられた</translation>
    </message>
    <message>
        <source>the extension holds a &quot;/&quot;</source>
        <translation>拡張子に「/」が含まれている</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>JPEG image</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>Portable Network Graphics image</source>
        <translation>Portable Network Graphics 画像</translation>
    </message>
    <message>
        <source>Graphics Interchange Format image</source>
        <translation>Graphics Interchange Format 画像</translation>
    </message>
    <message>
        <source>HEIF image (HEVC)</source>
        <translation>HEIF 画像 (HEVC)</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF 画像</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP 画像</translation>
    </message>
    <message>
        <source>AV1 image</source>
        <translation>AV1 画像</translation>
    </message>
    <message>
        <source>HEIF image</source>
        <translation>HEIF 画像</translation>
    </message>
    <message>
        <source>Windows bitmap</source>
        <translation>Windows ビットマップ</translation>
    </message>
    <message>
        <source>JPEG XL image</source>
        <translation>JPEG XL 画像</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics drawing</source>
        <translation>Scalable Vector Graphics 描画</translation>
    </message>
    <message>
        <source>Photoshop document</source>
        <translation>Photoshop ドキュメント</translation>
    </message>
    <message>
        <source>Windows icon</source>
        <translation>Windows アイコン</translation>
    </message>
    <message>
        <source>Animated PNG image</source>
        <translation>アニメーション PNG 画像</translation>
    </message>
    <message>
        <source>JPEG 2000 image</source>
        <translation>JPEG 2000 画像</translation>
    </message>
    <message>
        <source>HEIF image sequence (HEVC)</source>
        <translation>HEIF 画像シーケンス (HEVC)</translation>
    </message>
    <message>
        <source>HEIF image sequence</source>
        <translation>HEIF 画像シーケンス</translation>
    </message>
    <message>
        <source>Adobe Digital Negative</source>
        <translation>Adobe Digital Negative</translation>
    </message>
    <message>
        <source>Canon RAW 2 image</source>
        <translation>Canon RAW 2 画像</translation>
    </message>
    <message>
        <source>Canon RAW 3 image</source>
        <translation>Canon RAW 3 画像</translation>
    </message>
    <message>
        <source>Canon RAW image</source>
        <translation>Canon RAW 画像</translation>
    </message>
    <message>
        <source>Nikon RAW image</source>
        <translation>Nikon RAW 画像</translation>
    </message>
    <message>
        <source>Nikon RAW image (Coolpix)</source>
        <translation>Nikon RAW 画像 (Coolpix)</translation>
    </message>
    <message>
        <source>Sony RAW image</source>
        <translation>Sony RAW 画像</translation>
    </message>
    <message>
        <source>Sony RAW 2 image</source>
        <translation>Sony RAW 2 画像</translation>
    </message>
    <message>
        <source>Olympus RAW image</source>
        <translation>Olympus RAW 画像</translation>
    </message>
    <message>
        <source>Panasonic RAW image</source>
        <translation>Panasonic RAW 画像</translation>
    </message>
    <message>
        <source>Leica RAW image</source>
        <translation>Leica RAW 画像</translation>
    </message>
    <message>
        <source>Fujifilm RAW image</source>
        <translation>Fujifilm RAW 画像</translation>
    </message>
    <message>
        <source>Pentax RAW image</source>
        <translation>Pentax RAW 画像</translation>
    </message>
    <message>
        <source>Samsung RAW image</source>
        <translation>Samsung RAW 画像</translation>
    </message>
    <message>
        <source>Sigma RAW image</source>
        <translation>Sigma RAW 画像</translation>
    </message>
    <message>
        <source>Hasselblad RAW image</source>
        <translation>Hasselblad RAW 画像</translation>
    </message>
    <message>
        <source>Phase One RAW image</source>
        <translation>Phase One RAW 画像</translation>
    </message>
    <message>
        <source>Minolta RAW image</source>
        <translation>Minolta RAW 画像</translation>
    </message>
    <message>
        <source>Epson RAW image</source>
        <translation>Epson RAW 画像</translation>
    </message>
    <message>
        <source>Mamiya RAW image</source>
        <translation>Mamiya RAW 画像</translation>
    </message>
    <message>
        <source>Leaf RAW image</source>
        <translation>Leaf RAW 画像</translation>
    </message>
    <message>
        <source>Kodak RAW image</source>
        <translation>Kodak RAW 画像</translation>
    </message>
    <message>
        <source>Panasonic RAW image (before RW2)</source>
        <translation>Panasonic RAW 画像 (RW2 以前)</translation>
    </message>
    <message>
        <source>BigTIFF image</source>
        <translation>BigTIFF 画像</translation>
    </message>
    <message>
        <source>JPEG 2000 codestream</source>
        <translation>JPEG 2000 コードストリーム</translation>
    </message>
    <message>
        <source>JPEG 2000 extended image</source>
        <translation>JPEG 2000 拡張画像</translation>
    </message>
    <message>
        <source>JPEG 2000 compound image</source>
        <translation>JPEG 2000 複合画像</translation>
    </message>
    <message>
        <source>High-throughput JPEG 2000 image</source>
        <translation>高スループット JPEG 2000 画像</translation>
    </message>
    <message>
        <source>JPEG XR image</source>
        <translation>JPEG XR 画像</translation>
    </message>
    <message>
        <source>JPEG-LS image</source>
        <translation>JPEG-LS 画像</translation>
    </message>
    <message>
        <source>Photoshop large document</source>
        <translation>Photoshop ラージドキュメント</translation>
    </message>
    <message>
        <source>Windows cursor</source>
        <translation>Windows カーソル</translation>
    </message>
    <message>
        <source>Apple icon image</source>
        <translation>Apple アイコン画像</translation>
    </message>
    <message>
        <source>Truevision Targa image</source>
        <translation>Truevision Targa 画像</translation>
    </message>
    <message>
        <source>PC Paintbrush image</source>
        <translation>PC Paintbrush 画像</translation>
    </message>
    <message>
        <source>Portable bitmap</source>
        <translation>Portable Bitmap 画像</translation>
    </message>
    <message>
        <source>Portable graymap</source>
        <translation>Portable Graymap 画像</translation>
    </message>
    <message>
        <source>Portable pixmap</source>
        <translation>Portable Pixmap 画像</translation>
    </message>
    <message>
        <source>Portable arbitrary map</source>
        <translation>Portable Arbitrary Map 画像</translation>
    </message>
    <message>
        <source>Portable float map</source>
        <translation>Portable Float Map 画像</translation>
    </message>
    <message>
        <source>Portable half-float map</source>
        <translation>Portable Half-Float Map 画像</translation>
    </message>
    <message>
        <source>X bitmap</source>
        <translation>X Bitmap 画像</translation>
    </message>
    <message>
        <source>X pixmap</source>
        <translation>X Pixmap 画像</translation>
    </message>
    <message>
        <source>Compressed SVG drawing</source>
        <translation>圧縮 SVG 描画</translation>
    </message>
    <message>
        <source>OpenEXR image</source>
        <translation>OpenEXR 画像</translation>
    </message>
    <message>
        <source>Radiance HDR image</source>
        <translation>Radiance HDR 画像</translation>
    </message>
    <message>
        <source>DirectDraw surface</source>
        <translation>DirectDraw サーフェイス</translation>
    </message>
    <message>
        <source>Khronos texture</source>
        <translation>Khronos テクスチャ</translation>
    </message>
    <message>
        <source>Khronos texture 2</source>
        <translation>Khronos テクスチャ 2</translation>
    </message>
    <message>
        <source>Quite OK image</source>
        <translation>Quite OK 画像</translation>
    </message>
    <message>
        <source>Silicon Graphics image</source>
        <translation>Silicon Graphics 画像</translation>
    </message>
    <message>
        <source>Sun raster image</source>
        <translation>Sun ラスター画像</translation>
    </message>
    <message>
        <source>GIMP image</source>
        <translation>GIMP 画像</translation>
    </message>
    <message>
        <source>Flexible Image Transport System image</source>
        <translation>Flexible Image Transport System 画像</translation>
    </message>
    <message>
        <source>DICOM medical image</source>
        <translation>DICOM 医用画像</translation>
    </message>
    <message>
        <source>DjVu document image</source>
        <translation>DjVu 文書画像</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Windows メタファイル</translation>
    </message>
    <message>
        <source>Windows enhanced metafile</source>
        <translation>Windows 拡張メタファイル</translation>
    </message>
    <message>
        <source>QuickDraw picture</source>
        <translation>QuickDraw ピクチャ</translation>
    </message>
    <message>
        <source>MacPaint image</source>
        <translation>MacPaint 画像</translation>
    </message>
    <message>
        <source>QuickTime image</source>
        <translation>QuickTime 画像</translation>
    </message>
    <message>
        <source>Free Lossless Image Format image</source>
        <translation>Free Lossless Image Format 画像</translation>
    </message>
    <message>
        <source>Better Portable Graphics image</source>
        <translation>Better Portable Graphics 画像</translation>
    </message>
    <message>
        <source>OpenRaster image</source>
        <translation>OpenRaster 画像</translation>
    </message>
    <message>
        <source>Krita document</source>
        <translation>Krita ドキュメント</translation>
    </message>
    <message>
        <source>Multiple-image Network Graphics animation</source>
        <translation>Multiple-image Network Graphics アニメーション</translation>
    </message>
    <message>
        <source>JPEG Network Graphics image</source>
        <translation>JPEG Network Graphics 画像</translation>
    </message>
    <message>
        <source>farbfeld image</source>
        <translation>farbfeld 画像</translation>
    </message>
    <message>
        <source>Wireless bitmap</source>
        <translation>Wireless Bitmap 画像</translation>
    </message>
    <message>
        <source>Windows animated cursor</source>
        <translation>Windows アニメーションカーソル</translation>
    </message>
    <message>
        <source>OS/2 bitmap array</source>
        <translation>OS/2 ビットマップ配列</translation>
    </message>
    <message>
        <source>OS/2 icon</source>
        <translation>OS/2 アイコン</translation>
    </message>
    <message>
        <source>OS/2 pointer</source>
        <translation>OS/2 ポインター</translation>
    </message>
    <message>
        <source>HEIF image (AVC)</source>
        <translation>HEIF 画像 (AVC)</translation>
    </message>
    <message>
        <source>HEIF image (JPEG 2000)</source>
        <translation>HEIF 画像 (JPEG 2000)</translation>
    </message>
    <message>
        <source>Encapsulated PostScript drawing</source>
        <translation>Encapsulated PostScript 描画</translation>
    </message>
    <message>
        <source>Stereo JPEG image</source>
        <translation>ステレオ JPEG 画像</translation>
    </message>
    <message>
        <source>Kyocera RAW image</source>
        <translation>Kyocera RAW 画像</translation>
    </message>
    <message>
        <source>FlashPix image</source>
        <translation>FlashPix 画像</translation>
    </message>
    <message>
        <source>Digital Picture Exchange image</source>
        <translation>Digital Picture Exchange 画像</translation>
    </message>
    <message>
        <source>IFF interleaved bitmap</source>
        <translation>IFF インターリーブ ビットマップ</translation>
    </message>
    <message>
        <source>Paint Shop Pro image</source>
        <translation>Paint Shop Pro 画像</translation>
    </message>
    <message>
        <source>ImageMagick image</source>
        <translation>ImageMagick 画像</translation>
    </message>
    <message>
        <source>X window dump</source>
        <translation>X ウィンドウダンプ</translation>
    </message>
    <message>
        <source>Kodak Photo CD image</source>
        <translation>Kodak Photo CD 画像</translation>
    </message>
    <message>
        <source>Multi-page PCX image</source>
        <translation>マルチページ PCX 画像</translation>
    </message>
    <message>
        <source>PlayStation texture image</source>
        <translation>PlayStation テクスチャ画像</translation>
    </message>
    <message>
        <source>Progressive Graphics File image</source>
        <translation>Progressive Graphics File 画像</translation>
    </message>
    <message>
        <source>WordPerfect graphic</source>
        <translation>WordPerfect グラフィック</translation>
    </message>
    <message>
        <source>XV thumbnail</source>
        <translation>XV サムネイル</translation>
    </message>
    <message>
        <source>GIMP pattern</source>
        <translation>GIMP パターン</translation>
    </message>
    <message>
        <source>GIMP brush</source>
        <translation>GIMP ブラシ</translation>
    </message>
    <message>
        <source>GIMP brush pipe</source>
        <translation>GIMP パイプブラシ</translation>
    </message>
    <message>
        <source>ASTC compressed texture</source>
        <translation>ASTC 圧縮テクスチャ</translation>
    </message>
    <message>
        <source>Extensible Image Serialization Format image</source>
        <translation>Extensible Image Serialization Format 画像</translation>
    </message>
    <message>
        <source>Zeiss microscopy image</source>
        <translation>Zeiss 顕微鏡画像</translation>
    </message>
    <message>
        <source>MRC electron microscopy image</source>
        <translation>MRC 電子顕微鏡画像</translation>
    </message>
    <message>
        <source>Analyze 7.5 medical image header</source>
        <translation>Analyze 7.5 医用画像ヘッダー</translation>
    </message>
    <message>
        <source>FLIR public image</source>
        <translation>FLIR 公開画像</translation>
    </message>
    <message>
        <source>Lytro light field picture</source>
        <translation>Lytro ライトフィールド画像</translation>
    </message>
    <message>
        <source>Blizzard texture</source>
        <translation>Blizzard テクスチャ</translation>
    </message>
    <message>
        <source>Quake 2 texture</source>
        <translation>Quake 2 テクスチャ</translation>
    </message>
    <message>
        <source>FLI animation</source>
        <translation>FLI アニメーション</translation>
    </message>
    <message>
        <source>FLC animation</source>
        <translation>FLC アニメーション</translation>
    </message>
    <message>
        <source>Pixar raster image</source>
        <translation>Pixar ラスター画像</translation>
    </message>
    <message>
        <source>SPIDER electron microscopy image</source>
        <translation>SPIDER 電子顕微鏡画像</translation>
    </message>
    <message>
        <source>IFUNC Image Memory image</source>
        <translation>IFUNC Image Memory 画像</translation>
    </message>
    <message>
        <source>IM Tools image</source>
        <translation>IM Tools 画像</translation>
    </message>
    <message>
        <source>GD image</source>
        <translation>GD 画像</translation>
    </message>
    <message>
        <source>Microsoft Paint image</source>
        <translation>Microsoft Paint 画像</translation>
    </message>
    <message>
        <source>Microsoft Image Composer image</source>
        <translation>Microsoft Image Composer 画像</translation>
    </message>
    <message>
        <source>FTEX texture, compressed</source>
        <translation>FTEX テクスチャ (圧縮)</translation>
    </message>
    <message>
        <source>FTEX texture, uncompressed</source>
        <translation>FTEX テクスチャ (非圧縮)</translation>
    </message>
    <message>
        <source>ETC1 or ETC2 texture</source>
        <translation>ETC1 または ETC2 テクスチャ</translation>
    </message>
    <message>
        <source>Device-independent bitmap</source>
        <translation>デバイス独立ビットマップ</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Namorex Help</source>
        <translation>Namorex ヘルプ</translation>
    </message>
</context>
<context>
    <name>JournalRefusal</name>
    <message>
        <source>line %1 is not one that a run writes</source>
        <extracomment>%1 is the number of a journal&apos;s line that no run would have written.</extracomment>
        <translation>%1 行目は実行が書き込む形式ではありません</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1); only its owner can undo it</source>
        <extracomment>%1 is the number of the user who owns the journal.</extracomment>
        <translation>別のユーザー (uid %1) のものです。元に戻せるのはその所有者だけです</translation>
    </message>
    <message>
        <source>others may write it</source>
        <translation>他のユーザーが書き込めます</translation>
    </message>
    <message>
        <source>it is a symbolic link; only a journal itself is undone, never through a link</source>
        <translation>シンボリックリンクです。元に戻すのは記録そのものだけで、リンク越しには行いません</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Drop files, folders or disks here to give their images the extensions their content calls for</source>
        <translation>ここにファイル、フォルダー、ディスクをドロップすると、その中の画像に内容に合った拡張子を付けます</translation>
    </message>
    <message>
        <source>Drop files, folders or disks here</source>
        <translation>ここにファイル、フォルダー、ディスクをドロップ</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>A run is under way</source>
        <translation>実行中です</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>How far the run is through its files</source>
        <translation>実行がファイルをどこまで処理したか</translation>
    </message>
    <message>
        <source>Stops the run before the next file (Esc)</source>
        <translation>次のファイルの前で実行を停止します (Esc)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Stop before the next file (Esc)</source>
        <translation>次のファイルの前で停止 (Esc)</translation>
    </message>
    <message>
        <source>What the last run did</source>
        <translation>前回の実行の結果</translation>
    </message>
    <message>
        <source>Lists what the run renamed and what kept its name, and why</source>
        <translation>実行で名前を変更したファイルと、名前がそのままのファイルとその理由を一覧表示します</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>詳細(&amp;D)…</translation>
    </message>
    <message>
        <source>Which files kept their names, and why</source>
        <translation>名前がそのままのファイルとその理由</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>ドロップ領域</translation>
    </message>
    <message>
        <source>Files and folders dropped here get their extensions at once</source>
        <translation>ここにドロップしたファイルとフォルダーには、すぐに拡張子が付きます</translation>
    </message>
    <message>
        <source>What Namorex is doing, or what a drop does</source>
        <translation>Namorex が行っていること、またはドロップで起きること</translation>
    </message>
    <message>
        <source>Drop files or folders here or on the Namorex launcher: every image in them, at every depth, gets its format&apos;s extension appended at once. File &gt; Preview… shows the new names first.</source>
        <translation>ファイルやフォルダーをここか Namorex のランチャーにドロップすると、その中のすべての画像に、どの階層でもすぐに形式の拡張子が名前の末尾に付きます。先に新しい名前を見るには ファイル &gt; プレビュー… を使います。</translation>
    </message>
    <message>
        <source>Choose files or a folder whose images get their extensions, as a drop does</source>
        <translation>ドロップと同じように、画像に拡張子を付けるファイルまたはフォルダーを選びます</translation>
    </message>
    <message>
        <source>How many files of the folder at hand are done</source>
        <translation>処理中のフォルダーで終わったファイルの数</translation>
    </message>
    <message>
        <source>How many files of the whole run are done, and the time left</source>
        <translation>実行全体で終わったファイルの数と残り時間</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>選ぶ(&amp;C)…</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>プレビュー(&amp;V)…</translation>
    </message>
    <message>
        <source>Choose files, and see what they would be named before anything is renamed</source>
        <translation>ファイルを選び、名前を変更する前に新しい名前を確認します</translation>
    </message>
    <message>
        <source>Preview Fol&amp;der…</source>
        <translation>フォルダーをプレビュー(&amp;D)…</translation>
    </message>
    <message>
        <source>Choose a folder or disk, and see what its files would be named before anything is renamed</source>
        <translation>フォルダーまたはディスクを選び、名前を変更する前にその中のファイルの新しい名前を確認します</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>前回の実行を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>設定(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Namorex &amp;Help</source>
        <translation>Namorex ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Namorex</source>
        <translation>Namorex について(&amp;A)</translation>
    </message>
    <message>
        <source>Add Extensions to &amp;Files…</source>
        <translation>ファイルに拡張子を付ける(&amp;F)…</translation>
    </message>
    <message>
        <source>Choose files: each image among them gets its extension at once</source>
        <translation>ファイルを選びます。その中の画像にはすぐに拡張子が付きます</translation>
    </message>
    <message>
        <source>Add Extensions in F&amp;older…</source>
        <translation>フォルダー内に拡張子を付ける(&amp;O)…</translation>
    </message>
    <message>
        <source>Choose a folder or disk: each image in it, at every depth, gets its extension at once</source>
        <translation>フォルダーまたはディスクを選びます。その中の画像には、どの階層でもすぐに拡張子が付きます</translation>
    </message>
    <message>
        <source>Visit the Corvane &amp;Website</source>
        <translation>Corvane の Web サイトを開く(&amp;W)</translation>
    </message>
</context>
<context>
    <name>OpenChooser</name>
    <message>
        <source>Preview Folder</source>
        <translation>フォルダーをプレビュー</translation>
    </message>
    <message>
        <source>Preview Files</source>
        <translation>ファイルをプレビュー</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Add Extensions in Folder</source>
        <translation>フォルダー内に拡張子を付ける</translation>
    </message>
    <message>
        <source>Add Extensions to Files</source>
        <translation>ファイルに拡張子を付ける</translation>
    </message>
    <message>
        <source>Add Extensions</source>
        <translation>拡張子を付ける</translation>
    </message>
</context>
<context>
    <name>PreferencesProblem</name>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the preferences file&apos;s path, which is a folder or something else.</extracomment>
        <translation>%1 はファイルではありません</translation>
    </message>
    <message>
        <source>cannot keep the unreadable preferences file aside: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>読み取れない設定ファイルを退避できません: %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the preferences in (HOME is not set)</source>
        <translation>設定を保存するホームフォルダーがありません (HOME が設定されていません)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 holds no JSON object of preferences</source>
        <extracomment>%1 is the preferences file&apos;s path; the file is empty, or is not JSON, or holds something else than an object.</extracomment>
        <translation>%1 には設定の JSON オブジェクトがありません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1: Exclude takes an array of patterns, each a text that is not empty, as in [&quot;*.tmp&quot;] (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. Exclude is a key of the file: keep it as it is.</extracomment>
        <translation>%1: Exclude には空でないテキストのパターンの配列を指定します (例: [&quot;*.tmp&quot;])。%2 は使えません</translation>
    </message>
    <message>
        <source>%1: MaxDepth takes a whole number of levels, 1 or more (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.</extracomment>
        <translation>%1: MaxDepth には 1 以上の整数で階層数を指定します。%2 は使えません</translation>
    </message>
    <message>
        <source>%1: SkipHidden takes true or false (not %2)</source>
        <extracomment>%1 is the preferences file&apos;s path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.</extracomment>
        <translation>%1: SkipHidden には true か false を指定します。%2 は使えません</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Namorex Preferences</source>
        <translation>Namorex の設定</translation>
    </message>
    <message>
        <source>Namorex quits by itself one second after each run</source>
        <translation>Namorex は実行のたびに、その 1 秒後に自動で終了します</translation>
    </message>
    <message>
        <source>&amp;Quit one second after a run</source>
        <translation>実行の 1 秒後に終了する(&amp;Q)</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff keep their names instead of gaining .jpg and .tif</source>
        <translation>photo.jpeg や scan.tiff に .jpg や .tif を付けず、名前をそのままにします</translation>
    </message>
    <message>
        <source>&amp;Accept other extensions of the same format</source>
        <translation>同じ形式の別の拡張子も受け入れる(&amp;A)</translation>
    </message>
    <message>
        <source>photo.jpeg and scan.tiff then keep their names instead of gaining .jpg and .tif.</source>
        <translation>この場合、photo.jpeg や scan.tiff には .jpg や .tif が付かず、名前はそのままです。</translation>
    </message>
    <message>
        <source>Each drop and each Open first shows what would be renamed, and renames only when asked to</source>
        <translation>ドロップや「開く」のたびに、まず名前が変更される内容を表示し、指示したときだけ名前を変更します</translation>
    </message>
    <message>
        <source>Show a pre&amp;view before renaming</source>
        <translation>名前を変更する前にプレビューを表示する(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Never add these extensions:</source>
        <translation>次の拡張子は付けない(&amp;N):</translation>
    </message>
    <message>
        <source>Extensions never to add, each with its dot, separated by spaces, for example .tif .tiff</source>
        <translation>付けない拡張子。それぞれドットを付け、スペースで区切ります。例: .tif .tiff</translation>
    </message>
    <message>
        <source>Each with its dot, separated by spaces, for example: .tif .tiff. Letter case counts.</source>
        <translation>それぞれドットを付け、スペースで区切ります。例: .tif .tiff。大文字と小文字は区別されます。</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>“%1” holds a comma: separate the extensions with spaces only.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the extension typed, with its sign.</extracomment>
        <translation>「%1」にカンマが含まれています。拡張子はスペースだけで区切ってください。</translation>
    </message>
    <message>
        <source>“%1” holds a semicolon: separate the extensions with spaces only.</source>
        <translation>「%1」にセミコロンが含まれています。拡張子はスペースだけで区切ってください。</translation>
    </message>
    <message>
        <source>“%1” holds a tab or a line break: separate the extensions with spaces only.</source>
        <translation>「%1」にタブまたは改行が含まれています。拡張子はスペースだけで区切ってください。</translation>
    </message>
    <message>
        <source>A dot alone is no extension: write its letters too, as in .tif.</source>
        <translation>ドットだけでは拡張子になりません。.tif のように文字も入力してください。</translation>
    </message>
    <message>
        <source>“%1” cannot be stored: an extension here may hold only the letters, digits and signs of Western European languages.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed; %1 is the character that cannot be stored.</extracomment>
        <translation>「%1」は保存できません。ここで拡張子に使えるのは、西ヨーロッパの言語の文字、数字、記号だけです。</translation>
    </message>
    <message numerus="yes">
        <source>The text is %n characters long; at most 255 can be stored.</source>
        <extracomment>The Preferences&apos; problem with the extensions typed: %n is the length of the text typed.</extracomment>
        <translation>
            <numerusform>テキストの長さが %n 文字です。保存できるのは 255 文字までです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Keeps the preferences as they are set here</source>
        <translation>ここで設定した内容を保存します</translation>
    </message>
    <message>
        <source>Closes the preferences, keeping them as they were</source>
        <translation>設定を変更せずに閉じます</translation>
    </message>
    <message>
        <source>&amp;Leave out files and folders named:</source>
        <translation>次の名前のファイルとフォルダーを除く(&amp;L):</translation>
    </message>
    <message>
        <source>Patterns of the names a run leaves out, separated by spaces, for example *.raw .git</source>
        <translation>実行で除く名前のパターン。スペースで区切ります。例: *.raw .git</translation>
    </message>
    <message>
        <source>Patterns separated by spaces, for example: *.raw .git. A folder left out is not looked into.</source>
        <translation>パターンはスペースで区切ります。例: *.raw .git。除いたフォルダーの中は調べません。</translation>
    </message>
    <message>
        <source>Look into folders to a &amp;depth of:</source>
        <translation>フォルダーを調べる深さ(&amp;D):</translation>
    </message>
    <message>
        <source>How many levels of folders a run looks into; every depth when set to its lowest</source>
        <translation>実行で調べるフォルダーの階層数。最小値ではすべての階層</translation>
    </message>
    <message>
        <source>every depth</source>
        <translation>すべての階層</translation>
    </message>
    <message>
        <source>Files and folders whose names begin with a dot are left out</source>
        <translation>名前がドットで始まるファイルとフォルダーを除きます</translation>
    </message>
    <message>
        <source>Leave out &amp;hidden files and folders</source>
        <translation>隠しファイルと隠しフォルダーを除く(&amp;H)</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前を変更(&amp;R)</translation>
    </message>
    <message>
        <source>Makes the renames shown here, each file checked again first</source>
        <translation>ここに表示された名前の変更を行います。各ファイルは事前にもう一度確認されます</translation>
    </message>
    <message>
        <source>Closes the preview, renaming nothing</source>
        <translation>名前を変更せずにプレビューを閉じます</translation>
    </message>
    <message>
        <source>Would be renamed</source>
        <extracomment>The preview&apos;s choice of the files it would rename.</extracomment>
        <translation>名前が変更されるもの</translation>
    </message>
    <message>
        <source>Would keep their names</source>
        <extracomment>The preview&apos;s choice of the files that would keep their names.</extracomment>
        <translation>名前が変わらないもの</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <extracomment>The preview&apos;s choice of the files whose new name is taken, too long or refused.</extracomment>
        <translation>競合</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until you choose Rename.</source>
        <extracomment>The Preview window&apos;s heading: %1 is what the run would do (&quot;3 would be renamed, 1 not an image&quot;); &quot;Rename&quot; is the window&apos;s button.</extracomment>
        <translation>%1。「名前を変更」を選ぶまで何も変更されません。</translation>
    </message>
    <message>
        <source>&amp;Leave Out Folder</source>
        <extracomment>The preview&apos;s button that leaves the selected files&apos; folders out of the Rename.</extracomment>
        <translation>フォルダーを除外(&amp;L)</translation>
    </message>
    <message>
        <source>Leaves every file of the selected files&apos; folders out of the Rename: they keep their names</source>
        <translation>選択したファイルのフォルダー内のすべてのファイルを名前の変更から除外します。名前はそのままです</translation>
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
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>RunDetails</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Files of the run</source>
        <translation>実行で扱ったファイル</translation>
    </message>
    <message>
        <source>What the Run Did</source>
        <translation>実行の結果</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>名前を変更済み</translation>
    </message>
    <message>
        <source>Kept their names</source>
        <translation>名前がそのまま</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Which of the run&apos;s files the list shows</source>
        <translation>実行のファイルのうち、一覧に表示するもの</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>表示(&amp;S):</translation>
    </message>
    <message>
        <source>Filter by name or folder</source>
        <translation>名前またはフォルダーで絞り込み</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Lists only the files whose name or folder holds this text</source>
        <translation>名前またはフォルダーにこのテキストを含むファイルだけを表示します</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>フィルター(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>フォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Shows the selected file&apos;s folder in the file manager</source>
        <translation>選択したファイルのフォルダーをファイルマネージャーで表示します</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Undo This Run…</source>
        <translation>この実行を元に戻す(&amp;U)…</translation>
    </message>
    <message>
        <source>Asks, then gives every renamed file its old name back</source>
        <translation>確認したうえで、名前を変更したすべてのファイルを元の名前に戻します</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>このウィンドウを閉じます</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The Details column that says what became of each file (&quot;renamed&quot;, &quot;not an image&quot;).</extracomment>
        <translation>結果</translation>
    </message>
    <message>
        <source>New name</source>
        <extracomment>The Details column with the name a file got, or would have got.</extracomment>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The Details column with the image format found in each file.</extracomment>
        <translation>形式</translation>
    </message>
    <message>
        <source>Each file with what became of it, its new name, its format and its folder</source>
        <translation>各ファイルの結果、新しい名前、形式、フォルダー</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %n.</source>
        <extracomment>Under a Details or preview list: %1 the rows the choice and the filter show, %n all the rows.</extracomment>
        <translation>
            <numerusform>%n 件中 %1 件を表示。</numerusform>
        </translation>
    </message>
    <message>
        <source>Left as they were</source>
        <extracomment>The Details&apos; choice of the files that needed a new name and did not get it.</extracomment>
        <translation>そのままにされたもの</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n not listed)</source>
        <translation>
            <numerusform>%1（%n 件は一覧外）</numerusform>
        </translation>
    </message>
    <message>
        <source>Puts the selected rows, or every row shown, on the clipboard as text with a header line</source>
        <extracomment>What Details&apos; Copy does.</extracomment>
        <translation>選択した行（なければ表示中のすべての行）を見出し行付きのテキストとしてクリップボードに置きます</translation>
    </message>
    <message>
        <source>No file manager could show %1.</source>
        <translation>%1 を表示できるファイルマネージャーがありません。</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>%n would be renamed</source>
        <extracomment>A part of the run&apos;s summary: how many files got a new name.</extracomment>
        <translation>
            <numerusform>名前を変更予定 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>名前を変更 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already right</source>
        <extracomment>A part of the run&apos;s summary: files whose name already had the right extension.</extracomment>
        <translation>
            <numerusform>既に正しい %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an image</source>
        <translation>
            <numerusform>画像ではない %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no extension found</source>
        <translation>
            <numerusform>拡張子が見つからない %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone</source>
        <extracomment>Files moved, removed or changed by someone else before the run reached them.</extracomment>
        <translation>
            <numerusform>見当たらない %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <extracomment>Files or folders named by the user that the run&apos;s scope (--exclude, --skip-hidden) leaves out.</extracomment>
        <translation>
            <numerusform>対象外 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it was: %1</source>
        <extracomment>%1 is why the files kept their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>そのまま %n 件: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder could not be read</source>
        <translation>
            <numerusform>読み込めないフォルダー %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>no files</source>
        <extracomment>The run&apos;s summary when it met no file at all.</extracomment>
        <translation>ファイルなし</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>What goes between the parts of the run&apos;s summary (&quot;3 renamed, 2 gone&quot;).</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>would be renamed</source>
        <extracomment>A file of a preview (a list of files): it would get a new name.</extracomment>
        <translation>名前が変更されます</translation>
    </message>
    <message>
        <source>already right</source>
        <extracomment>A file of a list whose name already had the right extension.</extracomment>
        <translation>すでに正しい</translation>
    </message>
    <message>
        <source>would be left as it was: %1</source>
        <extracomment>A file of a preview that would keep its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>そのままになります: %1</translation>
    </message>
    <message>
        <source>left as it was: %1</source>
        <extracomment>A file of a list that kept its name; %1 is why, e.g. &quot;name taken&quot;.</extracomment>
        <translation>そのまま: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n would be left as it was: %1</source>
        <extracomment>A part of a dry run&apos;s (a preview&apos;s) summary; %1 is why the files would keep their names, e.g. &quot;name taken&quot; (from the FileOutcome context).</extracomment>
        <translation>
            <numerusform>そのままになる予定 %n 件: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummaryView</name>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>The run&apos;s summary when its one item could not be read: %1 is its quoted name, %2 the system&apos;s reason.</extracomment>
        <translation>%1を読み込めませんでした: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read</source>
        <extracomment>A part of the run&apos;s summary: items given that could not be read.</extracomment>
        <translation>
            <numerusform>読み込めない %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>ファイルがありません。</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <extracomment>The summary of a run the user stopped; %1 is what it did (&quot;2 renamed, 1 not an image&quot;).</extracomment>
        <translation>停止しました: %1</translation>
    </message>
    <message>
        <source>%1 is read-only to this user: permission denied to rename in it; make it writable, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 はこのユーザーには読み取り専用です。中で名前を変更する権限がありません。書き込み可能にしてから、もう一度ドロップしてください。</translation>
    </message>
    <message>
        <source>%1 is on a disk mounted read-only: nothing there can be renamed; remount it read-write, then drop it again.</source>
        <extracomment>%1 is the quoted folder. After a run that could not rename there.</extracomment>
        <translation>%1 は読み取り専用でマウントされたディスク上にあります。そこでは何も名前を変更できません。読み書き可能で再マウントしてから、もう一度ドロップしてください。</translation>
    </message>
    <message>
        <source>Left out %1: the folder could not be read: %2.</source>
        <extracomment>%1 is the quoted folder, %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>%1 を除外しました。フォルダーを読み取れませんでした: %2。</translation>
    </message>
    <message>
        <source>Left out %1: it could not be read: %2.</source>
        <extracomment>%1 is the quoted item given to the run, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を除外しました。読み取れませんでした: %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Details.</source>
        <extracomment>After the folders named in a run&apos;s summary: how many more there are.</extracomment>
        <translation>
            <numerusform>ほか %n 件は詳細に。</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The last run left files as they were</source>
        <translation>前回の実行でそのままにされたファイルがあります</translation>
    </message>
    <message>
        <source>Previewing: nothing is renamed.</source>
        <extracomment>Under the running preview&apos;s status line, while it is built.</extracomment>
        <translation>プレビュー中: 何も名前を変更しません。</translation>
    </message>
    <message>
        <source>Undoing: the files get their old names back.</source>
        <extracomment>Under the status line while an undo runs.</extracomment>
        <translation>元に戻しています: ファイルに元の名前を戻します。</translation>
    </message>
    <message>
        <source>Preparing the list…</source>
        <extracomment>Under the status line while the Details window&apos;s list of a large run is made.</extracomment>
        <translation>一覧を準備しています…</translation>
    </message>
    <message>
        <source>Preview closed: nothing was renamed.</source>
        <extracomment>The line under the status line after the preview was closed with Cancel.</extracomment>
        <translation>プレビューを閉じました: 何も名前を変更していません。</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Counting files in %1...</source>
        <extracomment>The status line while the files of a folder are counted; %1 is the folder&apos;s name.</extracomment>
        <translation>ファイルを数えています: %1…</translation>
    </message>
    <message>
        <source>Collecting files in %1..</source>
        <extracomment>The status line while the files of a folder are gathered; %1 is the folder&apos;s name.</extracomment>
        <translation>ファイルを集めています: %1…</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <extracomment>The counter of a folder&apos;s files, after the status line in the terminal: %1 done of %2.</extracomment>
        <translation>(%1 / %2)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The status line during a run; %1 is the name of the file at hand.</extracomment>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>Undoing the run of %1 in %2...</source>
        <extracomment>The status line while a run is undone: %1 is when that run started, %2 its folder.</extracomment>
        <translation>%2 での %1 の実行を元に戻しています…</translation>
    </message>
    <message>
        <source>Bye.</source>
        <extracomment>The status line as the program quits after a run.</extracomment>
        <translation>終了します。</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <extracomment>The status line when Help &gt; Visit the Corvane Website found no browser; %1 is the web page&apos;s address.</extracomment>
        <translation>%1 を開けるウェブブラウザーがありません</translation>
    </message>
    <message>
        <source>A run is under way: undo the last run once it has ended.</source>
        <translation>実行中です。前回の実行を元に戻すのは、実行が終わってからにしてください。</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>元に戻せる実行はありません。</translation>
    </message>
    <message>
        <source>Preview stopped: nothing was renamed.</source>
        <translation>プレビューを停止しました。名前は変更されていません。</translation>
    </message>
    <message>
        <source>Preferences not saved: %1</source>
        <extracomment>The status line when the preferences could not be written; %1 is the system&apos;s reason.</extracomment>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The journals&apos; folder cannot be read: %1.</source>
        <extracomment>%1 is why the folder of the journals cannot be read.</extracomment>
        <translation>記録のフォルダーを読めません: %1。</translation>
    </message>
</context>
<context>
    <name>StopReason</name>
    <message>
        <source>there was not enough memory to go on</source>
        <extracomment>Why a run stopped; shown on its own in the window&apos;s status line and after &quot;namorex: &quot; in the terminal.</extracomment>
        <translation>続行するのに十分なメモリーがありませんでした</translation>
    </message>
</context>
<context>
    <name>TerminalHelp</name>
    <message>
        <source>run in the terminal, without the window</source>
        <translation>ウィンドウを使わず端末で実行する</translation>
    </message>
    <message>
        <source>rename nothing; print OLD -&gt; NEW for each file that would change</source>
        <translation>名前を変更しない。変更されるファイルごとに 旧名 -&gt; 新名 を表示する</translation>
    </message>
    <message>
        <source>print one JSON line per file (why it got its extension), then a summary</source>
        <translation>ファイルごとに 1 行の JSON (拡張子を付けた理由) を出力し、
最後に概要を出力する</translation>
    </message>
    <message>
        <source>only the summary line on standard error (the system log still
has the problems)</source>
        <translation>標準エラー出力には概要の行だけを表示する (問題は引き続き
システムログに記録される)</translation>
    </message>
    <message>
        <source>log every file (three lines each) and the image type table&apos;s
loading lines too; also for the window</source>
        <translation>すべてのファイル (各 3 行) と画像タイプ表の読み込みの行も
ログに記録する。ウィンドウでも有効</translation>
    </message>
    <message>
        <source>leave a name whose extension is another of its
format&apos;s (photo.jpeg, scan.tiff) as it is</source>
        <translation>拡張子が同じ形式の別の拡張子である名前 (photo.jpeg、
scan.tiff) をそのままにする</translation>
    </message>
    <message>
        <source>rename without writing a journal (such a run cannot be undone)</source>
        <translation>記録を書かずに名前を変更する (その実行は元に戻せない)</translation>
    </message>
    <message>
        <source>leave out what PATTERN matches (a glob on names, or with a /
on the path below the dropped folder: &apos;*.tmp&apos;, &apos;2019/raw&apos;);
may be given again</source>
        <translation>PATTERN に一致するものを除外する (名前に対する glob、/ を
含む場合はドロップしたフォルダー以下のパスに対して: &apos;*.tmp&apos;、
&apos;2019/raw&apos;)。複数回指定できる</translation>
    </message>
    <message>
        <source>go at most N levels down into dropped folders (1: their own files)</source>
        <translation>ドロップしたフォルダーの中を最大 N 階層まで処理する
(1: そのフォルダー自身のファイル)</translation>
    </message>
    <message>
        <source>leave out names beginning with a dot (and what such folders hold)</source>
        <translation>ドットで始まる名前 (とそのようなフォルダーの中身) を除外する</translation>
    </message>
    <message>
        <source>rename the files of the last run (or of JOURNAL, a path or a
name --list gives) back; with --dry-run, print NEW -&gt; OLD and
rename nothing</source>
        <translation>前回の実行 (または JOURNAL: パスか --list が示す名前) で
変更したファイルの名前を元に戻す。--dry-run と併用すると
新名 -&gt; 旧名 を表示し、名前は変更しない</translation>
    </message>
    <message>
        <source>with --undo: list the runs, newest first (when, where, how many
renames, whether undone), each with the command that undoes it</source>
        <translation>--undo と併用: 実行を新しい順に一覧表示する (日時、場所、名前の
変更の件数、元に戻したかどうか)。それぞれを元に戻す
コマンドも表示する</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>このテキストを表示する</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>バージョンを表示する</translation>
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
        <translation>使い方: namorex [-v] [PATH...]       ウィンドウを開く (PATH を指定するとそれを処理)
        namorex --no-window PATH...  端末で実行
PATH に含まれるすべての画像ファイル (フォルダーの中はすべての階層) に、その
内容に合った拡張子を名前の末尾に追加して付けます: photo は photo.jpg に、
scan.tif という名前の JPEG は scan.tif.jpg になります。何も置き換えられる
ことはありません: 名前が既に使われているファイルはそのままです。

オプション:</translation>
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
        <translation>既定では、実行中は (端末では) 状態行を表示し、名前がそのままになったファイルと
概要を標準エラー出力とシステムログに出力します。
終了ステータス: 0 すべて完了、1 名前がそのままになったファイルがある (名前が既に
使われている、長すぎる、読み込めない、記録を書き込めなかった…)、2 引数が正しく
ない、またはディスプレイがない、128+N シグナル N で終了 (130 Ctrl-C、143 SIGTERM、
129 SIGHUP、141 レポートの読み手がいなくなった)。
実行の記録: ${XDG_STATE_HOME:-~/.local/state}/namorex/journal/
設定 (範囲の設定 Exclude、MaxDepth、SkipHidden を含む):
  ${XDG_CONFIG_HOME:-~/.config}/namorex/namorex.json
プログラムが知らない MIME タイプの拡張子: ~/.mime.types、
次に /etc/mime.types (または NAMOREX_MIME_TYPES に指定したファイル、コロン区切り)。</translation>
    </message>
</context>
<context>
    <name>TerminalOptions</name>
    <message>
        <source>namorex: cannot start the window (%1): %2</source>
        <extracomment>%1 is the window&apos;s program file, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: ウィンドウを起動できません (%1): %2</translation>
    </message>
    <message>
        <source>namorex: --exclude needs a PATTERN: --exclude &apos;*.tmp&apos;
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --exclude には PATTERN が必要です: --exclude &apos;*.tmp&apos;
詳しくは &apos;namorex --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more (not &apos;%1&apos;)</source>
        <extracomment>%1 is what was given instead of a number.</extracomment>
        <translation>namorex: --max-depth には 1 以上の整数で階層の数を指定してください (&apos;%1&apos; は使えません)</translation>
    </message>
    <message>
        <source>namorex: --max-depth takes a whole number of levels, 1 or more</source>
        <translation>namorex: --max-depth には 1 以上の整数で階層の数を指定してください</translation>
    </message>
    <message>
        <source>namorex: unknown option &apos;%1&apos;
Try &apos;namorex --help&apos;.</source>
        <extracomment>%1 is the option given.</extracomment>
        <translation>namorex: 不明なオプション &apos;%1&apos;
詳しくは &apos;namorex --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>namorex: --list lists the runs that --undo can take: namorex --undo --list</source>
        <translation>namorex: --list は --undo で指定できる実行を一覧表示します: namorex --undo --list</translation>
    </message>
    <message>
        <source>namorex: --undo --list takes nothing more: it lists every run.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo --list にはこれ以上何も指定できません。すべての実行を一覧表示します。
詳しくは &apos;namorex --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>namorex: --undo takes one journal, not paths.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo に指定できるのは記録 1 つだけで、パスは指定できません。
詳しくは &apos;namorex --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>namorex: --undo goes with --dry-run (a preview) and --quiet only.
Try &apos;namorex --help&apos;.</source>
        <translation>namorex: --undo と一緒に使えるのは --dry-run (プレビュー) と --quiet だけです。
詳しくは &apos;namorex --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>namorex: --accept-synonyms goes with --no-window; the window has it in File &gt; Preferences.</source>
        <translation>namorex: --accept-synonyms は --no-window と一緒に使います。ウィンドウでは「ファイル &gt; 設定」にあります。</translation>
    </message>
    <message>
        <source>namorex: --exclude, --max-depth and --skip-hidden go with --no-window; the window takes them from the preferences (Exclude, MaxDepth, SkipHidden).</source>
        <translation>namorex: --exclude、--max-depth、--skip-hidden は --no-window と一緒に使います。ウィンドウではこれらを設定 (Exclude、MaxDepth、SkipHidden) から読み込みます。</translation>
    </message>
    <message>
        <source>namorex: --dry-run, --json, --quiet and --no-journal go with --no-window.</source>
        <translation>namorex: --dry-run、--json、--quiet、--no-journal は --no-window と一緒に使います。</translation>
    </message>
    <message>
        <source>namorex: --quiet and --verbose cannot go together.</source>
        <translation>namorex: --quiet と --verbose は同時に使えません。</translation>
    </message>
    <message>
        <source>namorex: --no-window needs a PATH to run on: namorex --no-window PATH... (see namorex --help)</source>
        <translation>namorex: --no-window には処理する PATH が必要です: namorex --no-window PATH... (namorex --help を参照)</translation>
    </message>
    <message>
        <source>namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); to run in the terminal: namorex --no-window PATH...
</source>
        <extracomment>The variables&apos; names and the command stay as they are.</extracomment>
        <translation>namorex: ウィンドウを開くディスプレイがありません (DISPLAY と WAYLAND_DISPLAY が設定されていません)。端末で実行するには: namorex --no-window PATH...
</translation>
    </message>
</context>
<context>
    <name>TerminalProblems</name>
    <message>
        <source>Left out &quot;%1&quot;: the folder could not be read: %2</source>
        <extracomment>%1 is the folder&apos;s path inside what was dropped; %2 the system&apos;s reason, e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>「%1」を除外しました: フォルダーを読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Would leave &quot;%1&quot; as it was: %2</source>
        <extracomment>%1 is the file&apos;s path inside what was dropped; %2 why it kept its name (from the FileOutcome context).</extracomment>
        <translation>「%1」はそのままになります: %2</translation>
    </message>
    <message>
        <source>Left &quot;%1&quot; as it was: %2</source>
        <translation>「%1」はそのままにしました: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mounted read-only: nothing there can be renamed; remount it read-write, or use --dry-run to see what would change</source>
        <extracomment>%1 is the mount point, e.g. &quot;/media/card&quot;. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>「%1」は読み取り専用でマウントされています。ここでは名前を変更できません。読み書き可能で再マウントするか、--dry-run で変更内容を確認してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only to this user: permission denied to rename in it; make it writable, or use --dry-run to see what would change</source>
        <extracomment>%1 is the folder&apos;s path. --dry-run is the option&apos;s name: keep it as it is.</extracomment>
        <translation>「%1」はこのユーザーには読み取り専用です。この中で名前を変更する権限がありません。書き込み可能にするか、--dry-run で変更内容を確認してください</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; would lead nowhere: it leads to &quot;%2&quot;, which would be renamed &quot;%3&quot;</source>
        <extracomment>%1 is the symbolic link, %2 the file it leads to, %3 that file&apos;s new name.</extracomment>
        <translation>リンク「%1」はリンク切れになります: リンク先の「%2」の名前が「%3」に変更されるためです</translation>
    </message>
    <message>
        <source>Link &quot;%1&quot; leads nowhere now: it led to &quot;%2&quot;, which this run renamed &quot;%3&quot;</source>
        <translation>リンク「%1」はリンク切れになりました: リンク先の「%2」の名前をこの実行で「%3」に変更したためです</translation>
    </message>
    <message>
        <source>namorex: %1 changed while it was read: its files were done as they were found.</source>
        <extracomment>%1 is the quoted folder.</extracomment>
        <translation>namorex: %1 は読み込み中に変更されました。その中のファイルは見つかったとおりに処理しました。</translation>
    </message>
    <message>
        <source>namorex: %1; the run stopped there and renamed nothing more.</source>
        <extracomment>%1 is why the run stopped, e.g. &quot;there was not enough memory to go on&quot; (from the StopReason context).</extracomment>
        <translation>namorex: %1。実行はそこで停止し、それ以上名前を変更していません。</translation>
    </message>
    <message>
        <source>namorex: cannot find %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: %1 が見つかりません: %2</translation>
    </message>
    <message>
        <source>namorex: cannot read %1: %2</source>
        <extracomment>%1 is the quoted path given, %2 the system&apos;s reason.</extracomment>
        <translation>namorex: %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>namorex: nothing was renamed.</source>
        <translation>namorex: 名前は何も変更されていません。</translation>
    </message>
    <message>
        <source>namorex: %1. Nothing was renamed: mend the preferences file (or move it away) and run again.</source>
        <extracomment>%1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>namorex: %1。名前は何も変更されていません。設定ファイルを直して (または移動して) から再実行してください。</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <source>%1 files/s</source>
        <extracomment>The status line&apos;s rate; %1 is a number of files a second, e.g. &quot;12&quot; or &quot;2.5&quot;.</extracomment>
        <translation>%1 ファイル/秒</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line&apos;s time left in the folder; %1 is e.g. &quot;1:05&quot; or &quot;1:02:03&quot;.</extracomment>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>TerminalSummary</name>
    <message>
        <source>, </source>
        <extracomment>Follows the run&apos;s summary: symbolic links that led to a renamed file.</extracomment>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>%n link would lead nowhere</source>
        <translation>
            <numerusform>リンク切れになるリンク %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link leads nowhere now</source>
        <translation>
            <numerusform>リンク切れになったリンク %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before its first file</source>
        <extracomment>The summary of a run stopped by Ctrl-C or a signal; %1 is the run&apos;s summary (&quot;3 renamed, 1 gone&quot;).</extracomment>
        <translation>最初のファイルの前で停止しました</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>停止しました: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file not reached</source>
        <extracomment>After a stopped run&apos;s summary: %1 is &quot;N files not reached&quot; of its own entry; %n the dropped items never started.</extracomment>
        <translation>
            <numerusform>未処理のファイル %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n item</source>
        <translation>
            <numerusform>%1、および項目 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more item</source>
        <translation>
            <numerusform>%1、さらに項目 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item not reached</source>
        <extracomment>Dropped items (files, folders) the stopped run never started.</extracomment>
        <translation>
            <numerusform>未処理の項目 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more item not reached</source>
        <translation>
            <numerusform>さらに未処理の項目 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is the stopped run&apos;s summary, %2 what it did not reach.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>To see the rest, run the same command again.</source>
        <translation>残りを確認するには、同じコマンドをもう一度実行してください。</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is); to put back the names this run changed: namorex --undo</source>
        <extracomment>&quot;namorex --undo&quot; is a command: keep it as it is.</extracomment>
        <translation>残りを処理するには、同じコマンドをもう一度実行してください (変更済みの名前はそのままです)。この実行で変更した名前を元に戻すには: namorex --undo</translation>
    </message>
    <message>
        <source>To do the rest, run the same command again (what is renamed stays as it is).</source>
        <translation>残りを処理するには、同じコマンドをもう一度実行してください (変更済みの名前はそのままです)。</translation>
    </message>
</context>
<context>
    <name>TerminalUndo</name>
    <message>
        <source>can be undone: %1</source>
        <extracomment>A run in --undo --list: all its renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>元に戻せます: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them can be undone: %1</source>
        <extracomment>%n of the run&apos;s renames can be undone; %1 is the command that does it (not translated).</extracomment>
        <translation>
            <numerusform>そのうち %n 件を元に戻せます: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>undone</source>
        <translation>元に戻し済み</translation>
    </message>
    <message>
        <source>nothing left to undo</source>
        <translation>元に戻すものは残っていません</translation>
    </message>
    <message>
        <source>none can be put back now (%1 says why)</source>
        <extracomment>%1 is the command that says why (not translated).</extracomment>
        <translation>今は元に戻せるものがありません (理由は %1 で確認できます)</translation>
    </message>
    <message>
        <source>a run is still writing it</source>
        <translation>実行がまだ書き込み中</translation>
    </message>
    <message>
        <source>will not be undone: %1</source>
        <extracomment>%1 is why (&quot;others may write it&quot;).</extracomment>
        <translation>元に戻しません: %1</translation>
    </message>
    <message>
        <source>the run of %1 in %2</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started, %2 its quoted folder.</extracomment>
        <translation>%2 での %1 の実行</translation>
    </message>
    <message>
        <source>the run of %1</source>
        <extracomment>Names a run in the terminal&apos;s undo messages; %1 is when it started.</extracomment>
        <translation>%1 の実行</translation>
    </message>
    <message>
        <source>namorex: there is no run to undo.</source>
        <translation>namorex: 元に戻せる実行はありません。</translation>
    </message>
    <message>
        <source>namorex: cannot find the journal %1: %2
Try &apos;namorex --undo --list&apos; for the runs there are.</source>
        <extracomment>%1 is the quoted journal given, %2 the system&apos;s reason; the command stays as it is.</extracomment>
        <translation>namorex: 記録 %1 が見つかりません: %2
&apos;namorex --undo --list&apos; で実行の一覧を確認してください。</translation>
    </message>
    <message>
        <source>namorex: %1 is still under way: a run is still writing its journal; undo it once it has ended.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: %1はまだ進行中です。実行がまだ記録を書き込んでいます。終わってから元に戻してください。</translation>
    </message>
    <message>
        <source>namorex: will not undo %1: %2.</source>
        <extracomment>%1 names the run, %2 is why (&quot;others may write it&quot;).</extracomment>
        <translation>namorex: %1は元に戻しません: %2。</translation>
    </message>
    <message>
        <source>namorex: %1 made no renames: there is nothing to undo.</source>
        <extracomment>%1 names the run.</extracomment>
        <translation>namorex: %1では名前を変更していないため、元に戻すものはありません。</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal.</source>
        <translation>namorex: 記録を残した実行はありません。</translation>
    </message>
    <message>
        <source>namorex: no run has kept a journal in %1.</source>
        <extracomment>%1 is the quoted journals&apos; folder.</extracomment>
        <translation>namorex: %1 に記録を残した実行はありません。</translation>
    </message>
    <message>
        <source>%1: %3</source>
        <extracomment>A line of --undo --list: %1 is when the run started, %2 its quoted folder, %3 what can be done.</extracomment>
        <translation>%1: %3</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message numerus="yes">
        <source>%n rename(s), %1</source>
        <extracomment>A line of --undo --list: %n renames the run made, %1 what can be done.</extracomment>
        <translation>
            <numerusform>名前の変更 %n 件、%1</numerusform>
        </translation>
    </message>
    <message>
        <source>namorex: cannot undo %1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it kept its name (&quot;it is no longer there&quot;).</extracomment>
        <translation>namorex: %1 を元に戻せません: %2</translation>
    </message>
    <message>
        <source>namorex: %1 is not marked undone: %2.</source>
        <extracomment>%1 names the run, %2 why (&quot;its journal &quot;…&quot; could not be renamed: File exists&quot;).</extracomment>
        <translation>namorex: %1は元に戻した印が付いていません: %2。</translation>
    </message>
    <message>
        <source>another undo is putting it back now</source>
        <translation>別の取り消しが今元に戻しています</translation>
    </message>
    <message>
        <source>namorex: cannot read the journal folder %1: %2.</source>
        <extracomment>%1 is the quoted journals&apos; folder, %2 why it cannot be read.</extracomment>
        <translation>namorex: 記録のフォルダー %1 を読めません: %2。</translation>
    </message>
    <message>
        <source>namorex: %1 is being undone by another undo now; this one undid nothing.</source>
        <extracomment>%1 names the run (&quot;the run of ... in ...&quot;).</extracomment>
        <translation>namorex: %1は別の取り消しが今元に戻しています。この取り消しでは何も元に戻していません。</translation>
    </message>
</context>
<context>
    <name>UndoDetails</name>
    <message>
        <source>its old name is taken</source>
        <extracomment>A file an undo did not rename back; %1 is why.</extracomment>
        <translation>元の名前は使われています</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>もうありません</translation>
    </message>
    <message>
        <source>another file has its name now</source>
        <translation>別のファイルが今その名前です</translation>
    </message>
    <message>
        <source>its folder is gone or moved</source>
        <translation>フォルダーがないか移動されています</translation>
    </message>
    <message>
        <source>not put back: %1</source>
        <translation>元に戻せませんでした: %1</translation>
    </message>
    <message>
        <source>put back</source>
        <extracomment>A file an undo gave its old name back.</extracomment>
        <translation>元に戻しました</translation>
    </message>
    <message>
        <source>not reached: the undo was stopped</source>
        <translation>未処理: 取り消しが中止されました</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>そのまま</translation>
    </message>
</context>
<context>
    <name>UndoNotMarked</name>
    <message>
        <source>the renames back in %1 could not be written to the disk: %2</source>
        <extracomment>%1 is a quoted folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 での名前の復元をディスクに書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>another file has taken the journal&apos;s name %1</source>
        <extracomment>%1 is the quoted journal&apos;s path.</extracomment>
        <translation>記録の名前 %1 は別のファイルが使っています</translation>
    </message>
    <message>
        <source>its journal %1 could not be renamed: %2</source>
        <extracomment>%1 is the quoted journal&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>記録 %1 の名前を変更できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>UndoProblem</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>フォルダーがもうありません</translation>
    </message>
    <message>
        <source>its folder is not the one the run renamed in</source>
        <translation>フォルダーが、実行時に名前を変更したフォルダーではありません</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>もうありません</translation>
    </message>
    <message>
        <source>it is not the file that was renamed</source>
        <translation>名前を変更したファイルではありません</translation>
    </message>
    <message>
        <source>its old name %1 is taken</source>
        <extracomment>%1 is the file&apos;s old name, which another file now has.</extracomment>
        <translation>元の名前 %1 は使われています</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>フォルダーを開けません: %1</translation>
    </message>
</context>
<context>
    <name>UndoQuestion</name>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <extracomment>Follows the folder when the run had more than one; %1 is the place line above.</extracomment>
        <translation>
            <numerusform>%1 (%n 個のフォルダー)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo the run of %1 that renamed %n file(s) in %2?&lt;br&gt;&lt;br&gt;Each file that is still as the run left it gets its old name back; nothing is replaced.</source>
        <extracomment>%1 is when the run started (or &quot;an unknown time&quot;), %2 where (the folder, on a line of its own); %n how many files it renamed. The rich-text line breaks stay.</extracomment>
        <translation>
            <numerusform>次のフォルダーで %1 に %n 個のファイルの名前を変更した実行を元に戻しますか?%2&lt;br&gt;&lt;br&gt;実行後の状態のままのファイルは、それぞれ元の名前に戻ります。置き換えられるものはありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>不明な日時</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>前回の実行を元に戻す</translation>
    </message>
    <message>
        <source>&amp;Undo Run</source>
        <translation>実行を元に戻す(&amp;U)</translation>
    </message>
    <message numerus="yes">
        <source>An undo of it was stopped before: %n rename(s) of it are left to undo.</source>
        <extracomment>Follows the question when an undo of that run was stopped before: %n renames of it are still to be put back.</extracomment>
        <translation>
            <numerusform>以前の取り消しは途中で停止されました。残りの名前の変更は %n 件です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoSummary</name>
    <message>
        <source>A run is still writing that journal: nothing was undone.</source>
        <translation>その記録にはまだ実行が書き込んでいます。何も元に戻していません。</translation>
    </message>
    <message>
        <source>That journal was not undone: %1.</source>
        <extracomment>%1 is why the journal is refused (&quot;others may write it&quot;).</extracomment>
        <translation>その記録は元に戻しませんでした: %1。</translation>
    </message>
    <message>
        <source>That run made no renames: there is nothing to undo.</source>
        <translation>その実行では名前を変更していないため、元に戻すものはありません。</translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s).</source>
        <translation>
            <numerusform>%n 件の名前の変更を元に戻しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would undo %n rename(s) of %1.</source>
        <extracomment>%1 names the run: &quot;the run of 2026-03-01 10:00:00 in &quot;Photos&quot;&quot;.</extracomment>
        <translation>
            <numerusform>%1で行った %n 件の名前の変更を元に戻します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n rename(s) of %1.</source>
        <translation>
            <numerusform>%1で行った %n 件の名前の変更を元に戻しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n could not be undone.</source>
        <extracomment>%1 is the sentence before (&quot;Undid 5 renames.&quot;); %n the renames that could not be undone.</extracomment>
        <translation>
            <numerusform>%1%n 件は元に戻せませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 Undo again for the rest.</source>
        <extracomment>An undo the user stopped; %1 is what it did (&quot;Undid 5 renames.&quot;).</extracomment>
        <translation>停止しました: %1残りは、もう一度元に戻す操作をしてください。</translation>
    </message>
    <message>
        <source>%1 The run is not marked undone: %2.</source>
        <extracomment>%1 is what the undo did (&quot;Undid 5 renames.&quot;), %2 why the run is still not marked undone.</extracomment>
        <translation>%1 この実行には元に戻した印が付いていません: %2。</translation>
    </message>
    <message>
        <source>Another undo is putting that run back now: this one undid nothing.</source>
        <translation>別の取り消しがその実行を今元に戻しています。この取り消しでは何も元に戻していません。</translation>
    </message>
</context>
<context>
    <name>WhyKept</name>
    <message>
        <source>the name %1 is taken</source>
        <extracomment>Why a file kept its name (Details, Preview); %1 is the quoted new name another file bears.</extracomment>
        <translation>名前%1は既に使われている</translation>
    </message>
    <message>
        <source>with %1 the name would be too long</source>
        <extracomment>Why a file kept its name; %1 is the quoted extension, e.g. “.jpg”.</extracomment>
        <translation>%1を付けると名前が長すぎる</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>the folder could not be read, so its files were left out: %1</source>
        <extracomment>Why a folder&apos;s files are missing from the run; %1 is the system&apos;s description of the error.</extracomment>
        <translation>フォルダーを読み込めなかったため、その中のファイルは除外された: %1</translation>
    </message>
    <message>
        <source>the journal could not be written, so it was not renamed: %1</source>
        <extracomment>Why a file kept its name; %1 is the system&apos;s description of the error.</extracomment>
        <translation>記録を書き込めなかったため、名前を変更しなかった: %1</translation>
    </message>
    <message>
        <source>it was moved, removed or changed before its turn (%1)</source>
        <extracomment>Why a file kept its name; %1 says what changed or the system&apos;s description of the error.</extracomment>
        <translation>処理の前に移動、削除、または変更された (%1)</translation>
    </message>
    <message>
        <source>no extension found for its format (%1)</source>
        <extracomment>Why a file kept its name; %1 is the name of its format, e.g. &quot;Radiance HDR image&quot;.</extracomment>
        <translation>この形式の拡張子が見つからない (%1)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>Why an item given to the run is in its Details; %1 is the system&apos;s reason.</extracomment>
        <translation>読み込めなかった: %1</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>namorex: %1; this launch opens a window of its own for them</source>
        <extracomment>On standard error when the running window could not be given the items; %1 is why.</extracomment>
        <translation>namorex: %1。今回の起動では、それらのために専用のウィンドウを開きます</translation>
    </message>
    <message>
        <source>namorex: later launches will open a window of their own: %1</source>
        <extracomment>On standard error when this window cannot take later launches&apos; items; %1 is why.</extracomment>
        <translation>namorex: 今後の起動では、それぞれ専用のウィンドウが開きます: %1</translation>
    </message>
    <message>
        <source>namorex: the running window is busy; its paths go to it as soon as it answers</source>
        <translation>namorex: 実行中のウィンドウは処理中です。応答しだい、パスをそのウィンドウに渡します</translation>
    </message>
    <message>
        <source>namorex: the interface file is missing</source>
        <translation>namorex: インターフェイスファイルがありません</translation>
    </message>
    <message>
        <source>namorex: the main window cannot be made from the interface file</source>
        <translation>namorex: インターフェイスファイルからメインウィンドウを作成できません</translation>
    </message>
    <message>
        <source>%1. Nothing is renamed until the preferences file is mended.</source>
        <extracomment>In the status line and on standard error; %1 says which preference is wrong and in which file, or why the file cannot be read.</extracomment>
        <translation>%1。設定ファイルが直されるまで、名前は何も変更されません。</translation>
    </message>
</context>
</TS>
