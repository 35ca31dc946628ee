// Graphics: raster pictures through Qt's readers, bitmaps with canvas and scan lines, JPEG through
// libjpeg-turbo, SVG through qtsvg, the picture holder and the image list.
#include "platform/gfx/graphics.h"
#include "platform/gfx/qt/gfx_qt.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <QBuffer>
#include <QSvgRenderer>

#include <cstdio>
#include <csetjmp>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

using kv::detail::ImageData;

namespace {

// The text in front must be UTF-8, as S turns the narrow literal into a String before the file
// name is added.
String FileErr(const char* what, const String& name) { return S(what) + name; }

// Reads the whole file in binary mode, so no line ends are translated. An empty file gives an
// empty string and is left to the decoder to refuse.
std::string ReadFileBytes(const String& fileName) {
    std::ifstream in(StringToUtf8(fileName), std::ios::binary);
    if (!in) throw EInvalidGraphic(FileErr("Datei kann nicht geöffnet werden: ", fileName));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw EInvalidGraphic(FileErr("Datei kann nicht gelesen werden: ", fileName));
    return bytes;
}

// Writes beside the target and renames, so a failed write leaves an existing file intact.
void WriteFileBytes(const String& fileName, const std::string& bytes) {
    std::string path = StringToUtf8(fileName);
    std::string tmp = path + ".kvtmp";
    {
        // The inner block closes the file before the rename. The flush forces buffered bytes out,
        // so that a full disk shows up in the stream state while the old target is still
        // untouched.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw EInvalidGraphic(FileErr("Datei kann nicht geschrieben werden: ", fileName));
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(tmp.c_str());
            throw EInvalidGraphic(FileErr("Datei kann nicht geschrieben werden: ", fileName));
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        throw EInvalidGraphic(FileErr("Datei kann nicht geschrieben werden: ", fileName));
    }
}

// With a null format Qt recognises the type from the bytes; a given format restricts it to that
// reader. Failure shows as a null image, not as an exception.
QImage DecodeWithQt(const std::string& bytes, const char* format = nullptr) {
    QImage img;
    img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), qsizetype(bytes.size()), format);
    return img;
}

// Quality −1 leaves the choice to Qt's writer. A null image and a format that Qt can't write both
// end in the same exception.
std::string EncodeWithQt(const QImage& img, const char* format, int quality = -1) {
    QByteArray ba;
    QBuffer buf(&ba);
    buf.open(QIODevice::WriteOnly);
    if (img.isNull() || !img.save(&buf, format, quality))
        throw EInvalidGraphic(S("Bild kann nicht gespeichert werden (") + S(format) + u")");
    return std::string(ba.constData(), size_t(ba.size()));
}

// Reduces the many formats Qt's readers deliver to two with 32 bits per pixel, one with and one
// without alpha. A null image passes through so that callers can test for it afterwards.
QImage Normalise(const QImage& img) {
    if (img.isNull()) return img;
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// Returns the extension with its dot in lower case, or nothing. A dot before the last slash
// belongs to a folder, so "a.b/file" has no extension. Only A to Z are lowered, which is enough
// for the endings compared here.
String LowerExt(const String& fileName) {
    auto dot = fileName.find_last_of(u'.');
    auto slash = fileName.find_last_of(u"/\\");
    if (dot == String::npos || (slash != String::npos && dot < slash)) return {};
    String e = fileName.substr(dot);
    for (auto& c : e)
        if (c >= u'A' && c <= u'Z') c = Char(c + 32);
    return e;
}

// Largest picture the program makes: 2^28 pixels (1 GiB at 32 bits), sides below 65536.
bool SizeAllowed(Integer w, Integer h) {
    // The product is formed in 64 bits, as 65535 · 65535 wouldn't fit into 32. A square of 16384
    // pixels a side reaches the limit exactly and is still allowed.
    return w > 0 && h > 0 && w < 65536 && h < 65536 && Int64(w) * h <= (Int64(1) << 28);
}

// --- JPEG through libjpeg ------------------------------------------------------------------

struct JpegError {
    // mgr must stay the first member: libjpeg knows only a pointer to it, and JpegErrorExit casts
    // that pointer back to the whole structure.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg expects this handler not to return, and its default one ends the process. The jump goes
// back to the setjmp of the running encode or decode call, which must still be active.
void JpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// Keeps libjpeg's warnings and trace messages off the error output.
void JpegSilent(j_common_ptr, int) {}

// Decodes into a 32-bit image; a null image when libjpeg refuses the data.
QImage JpegDecode(const std::string& bytes) {
    QImage img;
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilent;
    // Reached a second time, with a nonzero value, when a libjpeg call below fails. It has to be
    // set before the first such call, and cinfo is zeroed above so that destroying it is valid
    // even if creation failed.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return QImage();
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // libjpeg doesn't convert these colour models to RGB. The null image lets
    // TJPEGImage::LoadFromBytes turn to Qt's reader instead.
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&cinfo);
        return QImage();
    }
    cinfo.out_color_space = JCS_EXT_BGRA;
    // The header alone gives the size, so an oversized picture is refused before memory is taken
    // for its pixels.
    if (!SizeAllowed(Integer(cinfo.image_width), Integer(cinfo.image_height))) {
        jpeg_destroy_decompress(&cinfo);
        return QImage();
    }
    jpeg_start_decompress(&cinfo);
    img = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (img.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return QImage();
    }
    // Each call decodes one row straight into the image's memory and advances output_scanline.
    // This works without a copy because both sides use four bytes per pixel in the same order.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = img.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return img;
}

std::string JpegEncode(const QImage& source, int quality, bool gray) {
    // The conversion drops the alpha channel, which JPEG can't hold, and gives the four-byte rows
    // announced to libjpeg below. A null source stays null and is refused.
    QImage img = source.convertToFormat(QImage::Format_RGB32);
    if (img.isNull()) throw EInvalidGraphic(u"Leeres Bild kann nicht als JPEG gespeichert werden");
    jpeg_compress_struct cinfo{};
    JpegError err{};
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilent;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(out);
        throw EInvalidGraphic(u"JPEG kann nicht geschrieben werden");
    }
    jpeg_create_compress(&cinfo);
    // libjpeg allocates the output buffer and enlarges it as needed, but the caller owns it: it is
    // copied into the string after jpeg_finish_compress has set the final size, then released with
    // free.
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = JDIMENSION(img.width());
    cinfo.image_height = JDIMENSION(img.height());
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
    // The defaults are derived from in_color_space, so that must be set before. Greyscale and
    // quality override parts of them and must come after.
    jpeg_set_defaults(&cinfo);
    if (gray) jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The cast is needed only because libjpeg's interface takes non-const rows; constScanLine
        // spares a deep copy of shared pixels.
        JSAMPROW row = const_cast<JSAMPROW>(img.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(out), outSize);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

// The format decides the byte layout that ScanLine hands out: three bytes in the order blue,
// green, red for pf24bit, otherwise four. Pixel formats without a case of their own are stored as
// 32 bits without alpha.
QImage::Format FormatFor(TPixelFormat pf) {
    switch (pf) {
    case pf24bit: return QImage::Format_BGR888;
    case pf32bit: return QImage::Format_ARGB32;
    default: return QImage::Format_RGB32;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TGraphic::~TGraphic() = default;

// Streams go through the byte functions, so a class that overrides LoadFromBytes and SaveToBytes
// handles streams as well.
void TGraphic::LoadFromStream(TStream& stream) { LoadFromBytes(stream.ReadAll()); }

void TGraphic::SaveToStream(TStream& stream) const {
    std::string bytes = SaveToBytes();
    stream.WriteBuffer(bytes.data(), Int64(bytes.size()));
}

// ---------------------------------------------------------------------------------------------

TRasterImage::TRasterImage() : data_(std::make_unique<ImageData>()) {}
// Gives the copy its own ImageData; the QImage inside shares its pixels until one side writes.
// OnChange is cleared, or changes to the copy would be reported to the original's listener.
TRasterImage::TRasterImage(const TRasterImage& other)
    : TGraphic(other), data_(std::make_unique<ImageData>(*other.data_)) {
    OnChange = nullptr;
}
TRasterImage& TRasterImage::operator=(const TRasterImage& other) {
    if (this != &other) {
        // Only the image inside is replaced, so data_ stays the same object, and the target keeps
        // its own OnChange and gets a notification.
        data_->image = other.data_->image;
        transparent_ = other.transparent_;
        Changed();
    }
    return *this;
}
TRasterImage::~TRasterImage() = default;

Integer TRasterImage::Width() const { return data_->image.width(); }
Integer TRasterImage::Height() const { return data_->image.height(); }

// Keeps the old picture unscaled at the top left; added area is transparent and surplus is cut
// off. A side of 0 or less empties the image. The result has an alpha channel even if the old one
// had none.
void TRasterImage::SetSize(Integer w, Integer h) {
    if (w <= 0 || h <= 0) {
        data_->image = QImage();
    } else {
        QImage n = SizeAllowed(w, h) ? QImage(w, h, QImage::Format_ARGB32) : QImage();
        if (n.isNull()) throw EInvalidGraphic(S("Bild zu groß: ") + IntToStr(w) + u" × " + IntToStr(h));
        n.fill(Qt::transparent);
        if (!data_->image.isNull()) {
            QPainter p(&n);
            p.drawImage(0, 0, data_->image);
        }
        data_->image = n;
    }
    Changed();
}

void TRasterImage::LoadFromFile(const String& fileName) {
    // Read outside the try block, so a file that can't be opened keeps its own message and only
    // decoding errors are reworded with the file name.
    std::string bytes = ReadFileBytes(fileName);
    try {
        LoadFromBytes(bytes);
    } catch (const EInvalidGraphic&) {
        throw EInvalidGraphic(FileErr("Ungültiges oder unbekanntes Bildformat: ", fileName));
    }
}

void TRasterImage::SaveToFile(const String& fileName) const { WriteFileBytes(fileName, SaveToBytes()); }

void TRasterImage::LoadFromBytes(const std::string& bytes) {
    // Decoded into a local first: if the data is refused, the exception leaves the present picture
    // as it was.
    QImage img = Normalise(DecodeWithQt(bytes));
    if (img.isNull()) throw EInvalidGraphic(u"Ungültiges oder unbekanntes Bildformat");
    data_->image = img;
    Changed();
}

std::string TRasterImage::SaveToBytes() const { return EncodeWithQt(data_->image, SaveFormat()); }

const ImageData& TRasterImage::Pixels() const { return *data_; }

std::unique_ptr<TGraphic> TRasterImage::Clone() const { return std::make_unique<TRasterImage>(*this); }

void TRasterImage::Assign(const TPersistent* source) {
    if (auto* g = dynamic_cast<const TGraphic*>(source)) Assign(*g);
    else TPersistent::Assign(source);
}

void TRasterImage::Assign(const TGraphic& source) {
    if (&source == this) return;
    // GraphicImage asks the source for its finished pixels, so an SVG arrives rendered and a
    // bitmap with its transparent colour already applied.
    data_->image = Normalise(kv::gfx::GraphicImage(source));
    transparent_ = source.Transparent();
    Changed();
}

// ---------------------------------------------------------------------------------------------

void TJPEGImage::SetCompressionQuality(Integer q) { quality_ = std::clamp<Integer>(q, 1, 100); }

void TJPEGImage::LoadFromFile(const String& fileName) {
    std::string bytes = ReadFileBytes(fileName);
    try {
        LoadFromBytes(bytes);
    } catch (const EInvalidGraphic&) {
        throw EInvalidGraphic(FileErr("Ungültiges JPEG-Bild: ", fileName));
    }
}

void TJPEGImage::SaveToFile(const String& fileName) const { WriteFileBytes(fileName, SaveToBytes()); }

// Tries libjpeg first and Qt's JPEG reader second. Naming the format keeps Qt from accepting
// another picture type here.
void TJPEGImage::LoadFromBytes(const std::string& bytes) {
    QImage img = JpegDecode(bytes);
    if (img.isNull()) img = Normalise(DecodeWithQt(bytes, "JPEG"));  // e.g. CMYK pictures
    if (img.isNull()) throw EInvalidGraphic(u"Ungültiges JPEG-Bild");
    data_->image = img;
    Changed();
}

// Encodes the current pixels anew with the set quality instead of keeping the loaded bytes, so
// loading and saving again loses a little detail each time.
std::string TJPEGImage::SaveToBytes() const { return JpegEncode(data_->image, quality_, grayscale_); }

// ---------------------------------------------------------------------------------------------

class TBitmapCanvas : public TCanvas {
public:
    // The canvas draws into the QImage behind this pointer and owns nothing of it. TBitmap
    // therefore replaces the contents of data_->image but leaves data_ itself in place, or an
    // existing canvas would point nowhere.
    TBitmapCanvas(QImage* image, std::function<void()> changed) : TCanvas(MakeImpl(image, std::move(changed))) {}

private:
    static std::unique_ptr<Impl> MakeImpl(QImage* image, std::function<void()> changed) {
        auto im = std::make_unique<Impl>();
        im->image = image;
        im->changed = std::move(changed);
        return im;
    }
};

TBitmap::TBitmap() { data_->image = QImage(); }
TBitmap::TBitmap(Integer w, Integer h) : TBitmap() { SetSize(w, h); }
// The canvas isn't copied, as it is tied to the other bitmap's image; the copy makes its own on
// the first call of Canvas().
TBitmap::TBitmap(const TBitmap& other) : TRasterImage(other) {
    pixelFormat_ = other.pixelFormat_;
    alphaFormat_ = other.alphaFormat_;
    transparentMode_ = other.transparentMode_;
    transparentColor_ = other.transparentColor_;
}
TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) {
        // The settings are taken over before the base operator, because that one calls Changed()
        // and a listener should find settings and pixels that belong together.
        pixelFormat_ = other.pixelFormat_;
        alphaFormat_ = other.alphaFormat_;
        transparentMode_ = other.transparentMode_;
        transparentColor_ = other.transparentColor_;
        TRasterImage::operator=(other);
    }
    return *this;
}
TBitmap::~TBitmap() = default;

TCanvas& TBitmap::Canvas() {
    // Created on first use and kept, so pen, brush and font settings last between calls. Drawing
    // reports back through the lambda to this bitmap's Changed().
    if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(&data_->image, [this] { Changed(); });
    return *canvas_;
}

// Negative sizes count as 0 and an unchanged size returns without touching the pixels or
// notifying. Old contents stay at the top left, surplus is cut off.
void TBitmap::SetSize(Integer w, Integer h) {
    w = std::max<Integer>(w, 0);
    h = std::max<Integer>(h, 0);
    if (w == Width() && h == Height()) return;
    if (w == 0 || h == 0) {
        data_->image = QImage();
        Changed();
        return;
    }
    QImage n = SizeAllowed(w, h) ? QImage(w, h, FormatFor(pixelFormat_)) : QImage();
    if (n.isNull()) throw EInvalidGraphic(S("Bitmap zu groß: ") + IntToStr(w) + u" × " + IntToStr(h));
    // New area takes the brush colour of the canvas, or white while no canvas exists. To get
    // another background, set the brush before the size.
    n.fill(kv::gfx::ToQColor(canvas_ ? canvas_->Brush().Color() : clWhite));
    if (!data_->image.isNull()) {
        QPainter p(&n);
        // Source mode copies the old pixels with their alpha; the default mode would blend
        // translucent ones with the background just filled.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, data_->image);
    }
    data_->image = n;
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat pf) {
    if (pf == pixelFormat_) return;
    // Stored even for an empty bitmap, so that a later SetSize allocates in this format.
    pixelFormat_ = pf;
    if (!data_->image.isNull()) {
        data_->image = data_->image.convertToFormat(FormatFor(pf));
        Changed();
    }
}

// Gives direct access to one row, or null outside the image. Rows lie BytesPerScanLine() apart,
// and writing here doesn't call Changed(). The pointer is good only until the image is resized,
// converted or replaced.
Byte* TBitmap::ScanLine(Integer row) {
    if (row < 0 || row >= Height()) return nullptr;
    return data_->image.scanLine(row);
}

const Byte* TBitmap::ScanLine(Integer row) const {
    if (row < 0 || row >= Height()) return nullptr;
    // constScanLine leaves pixels shared with a copy shared, where scanLine would first duplicate
    // them.
    return data_->image.constScanLine(row);
}

// Includes the padding Qt adds to reach a multiple of four bytes: five pixels of 24 bits need 15
// bytes and occupy 16.
Integer TBitmap::BytesPerScanLine() const { return Integer(data_->image.bytesPerLine()); }

// A fixed colour wins; otherwise the bottom left pixel decides, so in automatic mode the answer
// changes with the picture. An empty bitmap has no such pixel and gives clDefault.
TColor TBitmap::TransparentColor() const {
    if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
    if (Empty()) return clDefault;
    QRgb v = data_->image.pixel(0, Height() - 1);
    return RGB(qRed(v), qGreen(v), qBlue(v));
}

void TBitmap::SetTransparentColor(TColor c) {
    transparentColor_ = c;
    // clDefault switches back to automatic mode, any other colour to fixed. Whether transparency
    // is applied at all is up to transparent_.
    transparentMode_ = c == clDefault ? tmAuto : tmFixed;
    Changed();
}

// Brings a newly loaded image into one of two storage formats and sets pixelFormat_ to match. Code
// that uses ScanLine relies on the two agreeing. alphaFormat_ is left alone.
void TBitmap::AfterLoad() {
    QImage& img = data_->image;
    if (img.hasAlphaChannel()) {
        pixelFormat_ = pf32bit;
        img = img.convertToFormat(QImage::Format_ARGB32);
    } else {
        pixelFormat_ = pf24bit;
        img = img.convertToFormat(QImage::Format_BGR888);
    }
}

void TBitmap::LoadFromFile(const String& fileName) {
    std::string bytes = ReadFileBytes(fileName);
    try {
        LoadFromBytes(bytes);
    } catch (const EInvalidGraphic&) {
        throw EInvalidGraphic(FileErr("Ungültiges oder unbekanntes Bildformat: ", fileName));
    }
}

void TBitmap::LoadFromBytes(const std::string& bytes) {
    QImage img = DecodeWithQt(bytes);
    // The order is the reverse of TJPEGImage: Qt recognises most formats, and libjpeg gets the
    // bytes only when Qt refuses them.
    if (img.isNull()) img = JpegDecode(bytes);
    if (img.isNull()) throw EInvalidGraphic(u"Ungültiges oder unbekanntes Bildformat");
    data_->image = img;
    AfterLoad();
    Changed();
}

// Returns the pixels as they should appear. The stored image is handed out directly unless a
// transparent colour or an ignored alpha channel calls for a changed copy. That copy is rebuilt on
// each call, so it can't go stale, but a reference to its image shows new contents after the next
// call.
const ImageData& TBitmap::Pixels() const {
    const QImage& img = data_->image;
    bool transparent = transparent_ && !img.isNull();
    bool dropAlpha = pixelFormat_ == pf32bit && alphaFormat_ == afIgnored;
    if (!transparent && !dropAlpha) return *data_;
    if (!masked_) masked_ = std::make_unique<ImageData>();
    if (transparent) {
        QImage m = img.convertToFormat(QImage::Format_ARGB32);
        // Only the 24 colour bits are compared, so a pixel matches the key whatever its alpha.
        // Matching pixels become fully transparent; the others are made opaque if the alpha
        // channel is to be ignored.
        QRgb key = kv::gfx::ToQColor(TransparentColor()).rgb() & 0xFFFFFF;
        for (int y = 0; y < m.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(m.scanLine(y));
            for (int x = 0; x < m.width(); ++x) {
                if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
                else if (dropAlpha) line[x] |= 0xFF000000u;
            }
        }
        masked_->image = m;
    } else {
        masked_->image = img.convertToFormat(QImage::Format_RGB32);
    }
    return *masked_;
}

std::unique_ptr<TGraphic> TBitmap::Clone() const { return std::make_unique<TBitmap>(*this); }

void TBitmap::Assign(const TGraphic& source) {
    if (&source == this) return;
    // Another bitmap is copied whole, with its format and transparency settings, not just with its
    // visible pixels.
    if (auto* b = dynamic_cast<const TBitmap*>(&source)) {
        *this = *b;
        return;
    }
    data_->image = kv::gfx::GraphicImage(source);
    AfterLoad();
    // Pictures with their own transparency (PNG, SVG, icons) keep it as defined alpha.
    alphaFormat_ = pixelFormat_ == pf32bit ? afDefined : afIgnored;
    // Colour keying is turned off, since in automatic mode it would also cut out every pixel
    // coloured like the one at the bottom left.
    transparent_ = false;
    Changed();
}

// ---------------------------------------------------------------------------------------------

TSVGGraphic::TSVGGraphic() = default;
// The cached rendering isn't copied; the new object draws its own when pixels are first asked for.
TSVGGraphic::TSVGGraphic(const TSVGGraphic& other)
    : TGraphic(other), svg_(other.svg_), defaultSize_(other.defaultSize_), renderSize_(other.renderSize_) {
    OnChange = nullptr;
}
TSVGGraphic::~TSVGGraphic() = default;

// Each side falls back to the document's size on its own, so SetSize(64, 0) gives width 64 with
// the default height, not one in proportion.
Integer TSVGGraphic::Width() const { return renderSize_.cx > 0 ? renderSize_.cx : defaultSize_.cx; }
Integer TSVGGraphic::Height() const { return renderSize_.cy > 0 ? renderSize_.cy : defaultSize_.cy; }

void TSVGGraphic::SetSize(Integer w, Integer h) {
    renderSize_ = {std::max<Integer>(w, 0), std::max<Integer>(h, 0)};
    cache_.reset();
    Changed();
}

void TSVGGraphic::LoadFromFile(const String& fileName) {
    std::string bytes = ReadFileBytes(fileName);
    try {
        LoadFromBytes(bytes);
    } catch (const EInvalidGraphic&) {
        throw EInvalidGraphic(FileErr("Ungültige SVG-Datei: ", fileName));
    }
}

void TSVGGraphic::SaveToFile(const String& fileName) const { WriteFileBytes(fileName, svg_); }

// The renderer here serves only to check the data and read its size. The text itself is kept, so
// it can be drawn sharply at any size and saved unchanged. A size set earlier with SetSize stays
// in force.
void TSVGGraphic::LoadFromBytes(const std::string& bytes) {
    QSvgRenderer r(QByteArray(bytes.data(), qsizetype(bytes.size())));
    if (!r.isValid()) throw EInvalidGraphic(u"Ungültige SVG-Daten");
    QSize s = r.defaultSize();
    svg_ = bytes;
    defaultSize_ = {s.width(), s.height()};
    cache_.reset();
    Changed();
}

// Draws the document at the given size into a new 32-bit bitmap with alpha, stretching it to fill
// the whole area. Without a size or data the bitmap comes back empty, not null.
std::unique_ptr<TBitmap> TSVGGraphic::Render(Integer w, Integer h) const {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetAlphaFormat(afDefined);
    if (w <= 0 || h <= 0 || svg_.empty()) return bmp;
    if (!SizeAllowed(w, h)) throw EInvalidGraphic(S("Bild zu groß: ") + IntToStr(w) + u" × " + IntToStr(h));
    // Painting is done in premultiplied format, which QPainter blends in natively; the result is
    // converted to plain ARGB32, the layout pf32bit stands for. The inner block ends the painter
    // before the image is read.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QSvgRenderer r(QByteArray(svg_.data(), qsizetype(svg_.size())));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        r.render(&p, QRectF(0, 0, w, h));
    }
    kv::gfx::NativeImage(*bmp) = img.convertToFormat(QImage::Format_ARGB32);
    return bmp;
}

const ImageData& TSVGGraphic::Pixels() const {
    // The cache is tied to the size it was drawn at; new data or a new SetSize drops it
    // explicitly.
    if (!cache_ || cache_->image.width() != Width() || cache_->image.height() != Height()) {
        cache_ = std::make_unique<ImageData>();
        cache_->image = kv::gfx::NativeImage(*Render(Width(), Height()));
    }
    return *cache_;
}

// ---------------------------------------------------------------------------------------------

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::SetGraphic(const TGraphic* g) {
    // The picture owns a clone and the caller keeps g. The clone is made before the old graphic is
    // released, so g may be the graphic held here.
    graphic_ = g ? g->Clone() : nullptr;
    if (OnChange) OnChange(this);
}

void TPicture::Assign(const TPicture& other) {
    if (&other != this) SetGraphic(other.graphic_.get());
}

void TPicture::Assign(const TPersistent* source) {
    // Null empties the picture, unlike in the other classes here, which pass it to the base class.
    // A source may be a whole picture or a single graphic.
    if (!source) Clear();
    else if (auto* p = dynamic_cast<const TPicture*>(source)) Assign(*p);
    else if (auto* g = dynamic_cast<const TGraphic*>(source)) SetGraphic(g);
    else TPersistent::Assign(source);
}

void TPicture::LoadFromStream(TStream& stream) {
    std::string bytes = stream.ReadAll();
    std::unique_ptr<TGraphic> g;
    // Compares the first bytes with a signature; input shorter than the signature doesn't match.
    // The icon signature needs its length of 4 stated, as it begins with a zero byte. SVG comes
    // last and is searched for anywhere, since a prolog or comment may stand before its root
    // element.
    auto starts = [&](std::string_view sig) { return bytes.compare(0, sig.size(), sig) == 0; };
    if (starts("BM")) g = std::make_unique<TBitmap>();
    else if (starts("\xFF\xD8")) g = std::make_unique<TJPEGImage>();
    else if (starts("\x89PNG")) g = std::make_unique<TPngImage>();
    else if (starts("GIF8")) g = std::make_unique<TGIFImage>();
    else if (starts(std::string_view("\0\0\1\0", 4))) g = std::make_unique<TIcon>();
    else if (bytes.find("<svg") != std::string::npos) g = std::make_unique<TSVGGraphic>();
    else throw EInvalidGraphic(u"Unbekanntes Bildformat");
    // Loaded before it takes the place of the old graphic, so broken data throws and leaves the
    // picture unchanged without a notification.
    g->LoadFromBytes(bytes);
    graphic_ = std::move(g);
    if (OnChange) OnChange(this);
}

void TPicture::SaveToStream(TStream& stream) const {
    if (!graphic_) throw EInvalidGraphic(u"Kein Bild zum Speichern");
    graphic_->SaveToStream(stream);
}

// Turns the held graphic into a bitmap if it isn't one, or makes an empty one. The former graphic
// is destroyed by this, so references to it end here, and OnChange isn't called for the
// conversion.
TBitmap& TPicture::Bitmap() {
    if (auto* b = dynamic_cast<TBitmap*>(graphic_.get())) return *b;
    auto b = std::make_unique<TBitmap>();
    if (graphic_ && !graphic_->Empty()) b->Assign(*graphic_);
    graphic_ = std::move(b);
    return static_cast<TBitmap&>(*graphic_);
}

// The extension alone selects the class, in contrast to LoadFromStream, which looks at the
// contents.
void TPicture::LoadFromFile(const String& fileName) {
    String ext = LowerExt(fileName);
    std::unique_ptr<TGraphic> g;
    if (ext == u".bmp") g = std::make_unique<TBitmap>();
    else if (ext == u".jpg" || ext == u".jpeg" || ext == u".jpe" || ext == u".jfif") g = std::make_unique<TJPEGImage>();
    else if (ext == u".png") g = std::make_unique<TPngImage>();
    else if (ext == u".gif") g = std::make_unique<TGIFImage>();
    else if (ext == u".ico") g = std::make_unique<TIcon>();
    else if (ext == u".svg") g = std::make_unique<TSVGGraphic>();
    else throw EInvalidGraphic(FileErr("Unbekannte Bilddatei-Endung: ", fileName));
    g->LoadFromFile(fileName);
    graphic_ = std::move(g);
    if (OnChange) OnChange(this);
}

// The held graphic writes itself; the extension doesn't trigger a conversion to another format.
void TPicture::SaveToFile(const String& fileName) const {
    if (!graphic_) throw EInvalidGraphic(FileErr("Kein Bild zum Speichern: ", fileName));
    graphic_->SaveToFile(fileName);
}

// ---------------------------------------------------------------------------------------------

TImageList::TImageList(TComponent* owner) : TImageList(16, 16, owner) {}
TImageList::TImageList(Integer width, Integer height, TComponent* owner)
    : TCustomImageList(owner), width_(std::max(1, width)), height_(std::max(1, height)) {}
TImageList::~TImageList() = default;

void TImageList::SetSize(Integer w, Integer h) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    // The stored images have the old cell size, so a change of size discards them, even if the
    // values are the same.
    Clear();
}

namespace {

// Makes one list entry of exactly w × h with alpha, scaling without regard to proportions. Draw
// relies on the 32-bit layout produced here.
std::unique_ptr<TBitmap> ListImage(const QImage& src, int w, int h) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf32bit);
    b->SetAlphaFormat(afDefined);
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    if (img.width() != w || img.height() != h)
        img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    kv::gfx::NativeImage(*b) = img;
    return b;
}

}  // namespace

Integer TImageList::Add(const TGraphic& image, const TBitmap* mask) {
    if (image.Empty()) return -1;
    QImage src = kv::gfx::GraphicImage(image).convertToFormat(QImage::Format_ARGB32);
    if (mask && !mask->Empty()) {
        // The mask is brought to the image's size without smoothing, because blended greys at its
        // edges would no longer count as white. White marks the transparent pixels.
        QImage m = kv::gfx::GraphicImage(*mask).convertToFormat(QImage::Format_RGB32)
                       .scaled(src.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                if ((m.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) src.setPixel(x, y, 0);
    }
    // Taken before anything is added, this is the index of the first new image. With 16 × 16 cells
    // a 64 × 16 strip adds four images, while a 40 × 16 picture isn't a whole multiple and is
    // squeezed into one.
    Integer first = Count();
    // A strip as wide as several images (and as high as one) holds several images.
    if (src.height() == height_ && src.width() > width_ && src.width() % width_ == 0) {
        for (int x = 0; x < src.width(); x += width_) images_.push_back(ListImage(src.copy(x, 0, width_, height_), width_, height_));
    } else {
        images_.push_back(ListImage(src, width_, height_));
    }
    if (OnChange) OnChange(this);
    return first;
}

Integer TImageList::AddMasked(const TBitmap& image, TColor maskColor) {
    // Works on a copy so that the caller's bitmap keeps its transparency settings. Add then reads
    // the copy through Pixels(), which has cleared the mask colour.
    TBitmap copy(image);
    copy.SetTransparentColor(maskColor);
    copy.SetTransparent(true);
    return Add(copy);
}

// The images behind the deleted one move down by one index, so stored indices above it must be
// adjusted. An invalid index is ignored without a notification.
void TImageList::Delete(Integer index) {
    if (index < 0 || index >= Count()) return;
    images_.erase(images_.begin() + index);
    if (OnChange) OnChange(this);
}

void TImageList::Clear() {
    images_.clear();
    if (OnChange) OnChange(this);
}

// Copies the image into dest; an invalid index gives false and leaves dest as it was.
bool TImageList::GetBitmap(Integer index, TBitmap& dest) const {
    if (index < 0 || index >= Count()) return false;
    dest = *images_[size_t(index)];
    return true;
}

void TImageList::Draw(TCanvas& canvas, Integer x, Integer y, Integer index, bool enabled) const {
    if (index < 0 || index >= Count()) return;
    const TBitmap& img = *images_[size_t(index)];
    if (enabled) {
        canvas.Draw(x, y, img);
        return;
    }
    // Disabled: a light grey version of the image, alpha kept.
    TBitmap grey(img);
    // The copy is of the 32-bit kind made by ListImage, so its rows can be read as QRgb. Asking
    // for a writable row separates it from the pixels shared with the list.
    QImage& g = kv::gfx::NativeImage(grey);
    for (int py = 0; py < g.height(); ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(g.scanLine(py));
        for (int px = 0; px < g.width(); ++px) {
            int l = qGray(line[px]);
            // Squeezes the grey into the upper half of the range: black becomes 128 and white
            // stays 255.
            l = 128 + l / 2;
            line[px] = qRgba(l, l, l, qAlpha(line[px]));
        }
    }
    canvas.Draw(x, y, grey);
}

// ---------------------------------------------------------------------------------------------

namespace kv::gfx {

// Gives write access to the stored image past the bitmap's methods. No Changed() follows, and
// whoever assigns an image must keep its format in line with the pixel format.
QImage& NativeImage(TBitmap& bitmap) { return bitmap.Data().image; }

// Returns a reference into the graphic or its cache, not a copy, so it must not be used after the
// graphic is gone.
const QImage& GraphicImage(const TGraphic& g) { return g.Pixels().image; }

}  // namespace kv::gfx
