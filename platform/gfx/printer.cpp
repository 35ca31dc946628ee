// TPrinter over Qt: system printers (QPrinter), the PDF printer (QPdfWriter) and the raster
// printer (page images). Settings are kept per printer in device-mode records.
#include "platform/gfx/printers.h"
#include "platform/gfx/qt/gfx_qt.h"
#include "platform/rtl/textconv.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// Runs print jobs on three kinds of device behind one canvas. Device-mode records hold the
// settings; ComputeCaps turns a record into pixel measures, which DeviceCaps, the page sizes and
// the canvas resolution go by. BeginDoc takes a copy of settings and measures into a job and lends
// the job's image or painter to the canvas; NewPage and FinishJob pass the pages on. While job_ is
// set, the printer list and selection are frozen and measures come from the job. FinishJob must
// take the canvas off the job before the job is destroyed.
enum class Kind { System, Pdf, Raster };

constexpr int kRasterDpi = 300;
constexpr int kRasterOffset = 50;
constexpr int kPdfDpi = 600;

// For raster sheets the strip is taken off on both sides, so horzRes is physW less twice offX; the
// PDF printer has no strip and both sizes are equal.
struct Caps {
    int dpi = 96;
    int physW = 0, physH = 0;  // sheet in pixels
    int offX = 0, offY = 0;    // unprintable strip at the left and top
    int horzRes = 0, vertRes = 0;
};

QString QStr(const String& s) { return QString::fromStdU16String(s); }
String FromQ(const QString& s) { return String(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())); }

// Paper size in millimetres (portrait) of a device mode.
QSizeF PaperMm(const DEVMODEW& dm) {
    // Own measures count when both are positive and either no paper code is given or at least one
    // of the two measure flags is set. Width 1000 and length 1500 with code 0 give 100 × 150 mm;
    // with code 9 and neither flag the same record stays A4.
    bool custom = dm.dmPaperWidth > 0 && dm.dmPaperLength > 0 &&
                  (dm.dmPaperSize == 0 || (dm.dmFields & (DM_PAPERWIDTH | DM_PAPERLENGTH)));
    if (custom) return QSizeF(dm.dmPaperWidth / 10.0, dm.dmPaperLength / 10.0);
    switch (dm.dmPaperSize) {
    case DMPAPER_LETTER: return {215.9, 279.4};
    case DMPAPER_LEGAL: return {215.9, 355.6};
    case DMPAPER_A3: return {297, 420};
    case DMPAPER_A5: return {148, 210};
    case DMPAPER_B5: return {182, 257};
    case DMPAPER_ENV_DL: return {110, 220};
    case DMPAPER_ENV_C5: return {162, 229};
    case DMPAPER_A6: return {105, 148};
    // A4, also for codes not listed here.
    default: return {210, 297};
    }
}

// For users that take the sheet as it lies. ConfigureQPrinter goes by PaperMm instead, because
// QPrinter is told the orientation separately and would otherwise turn the sheet twice.
QSizeF OrientedMm(const DEVMODEW& dm) {
    QSizeF s = PaperMm(dm);
    if (dm.dmOrientation == DMORIENT_LANDSCAPE) s.transpose();
    return s;
}

// Rounds to the nearest pixel: 210 mm at 300 dpi is 2480.3, so 2480; 297 mm is 3507.9, so 3508.
int MmToPx(double mm, int dpi) { return int(std::lround(mm * dpi / 25.4)); }

void SetName(Char (&dst)[32], const String& name) {
    // Clearing the whole array and copying at most 31 characters keeps the name terminated and
    // leaves no remains of a longer one, which would count as a difference in DeviceCaps' byte
    // comparison.
    std::fill(std::begin(dst), std::end(dst), Char(0));
    for (size_t i = 0; i < name.size() && i < 31; ++i) dst[i] = name[i];
}

// Characters a title may not bring into a file name.
String SafeFileName(const String& s) {
    // Replaces unfit characters one for one, then strips leading dots and spaces: " .A/B" becomes
    // "A_B".
    String out;
    for (Char c : s) {
        if (c < 32 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
            c == u'<' || c == u'>' || c == u'|')
            out += u'_';
        else
            out += c;
    }
    while (!out.empty() && (out.front() == u'.' || out.front() == u' ')) out.erase(out.begin());
    // Reached by an empty title or one made of dots and spaces alone, such as "...".
    if (out.empty()) out = u"Korvane";
    return out;
}

// Used both for measuring in ComputeCaps and for the real job in BeginDoc, so that the measures
// told to the caller match the printer that prints.
void ConfigureQPrinter(QPrinter& p, const DEVMODEW& dm) {
    QSizeF mm = PaperMm(dm);
    p.setPageSize(QPageSize(mm, QPageSize::Millimeter));
    p.setPageOrientation(dm.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Zero or a negative DMRES_* class leaves the resolution the QPrinter chose for itself.
    if (dm.dmPrintQuality > 0) p.setResolution(dm.dmPrintQuality);
    p.setCopyCount(std::max<int>(1, dm.dmCopies));
    p.setColorMode(dm.dmColor == DMCOLOR_MONOCHROME ? QPrinter::GrayScale : QPrinter::Color);
    p.setDuplex(dm.dmDuplex == DMDUP_VERTICAL     ? QPrinter::DuplexLongSide
                : dm.dmDuplex == DMDUP_HORIZONTAL ? QPrinter::DuplexShortSide
                                                  : QPrinter::DuplexNone);
    // Keeps the painter's origin at the corner of the printable area, as the canvas promises, not
    // at the sheet's corner.
    p.setFullPage(false);
}

}  // namespace

// The name is also the key into modes_, so settings outlive the rebuilding of the device list in
// Refresh.
struct TPrinter::Device {
    String name;
    Kind kind = Kind::Pdf;
    // System printers: measures of the last settings asked for.
    mutable std::optional<Caps> cached;
    // The record that cached was computed from; a difference in any byte makes DeviceCaps measure
    // again.
    mutable DEVMODEW cachedFor{};
};

namespace kv::detail {

// One open job; kind decides which of the members are in use. The painter is declared after pdf
// and sys so that it is destroyed before the device it paints on. The canvas holds bare pointers
// to page or painter, so the job must stay at one address while it is attached.
class PrinterJob {
public:
    Kind kind = Kind::Pdf;
    // Fixed at BeginDoc; later changes to the settings do not reach a running job.
    Caps caps;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPrinter> sys;
    QPainter painter;
    QImage page;
    String file;
};

}  // namespace kv::detail

namespace {

class TPrinterCanvas : public TCanvas {
public:
    // Starts with neither image nor painter, so drawing outside a job has no target.
    TPrinterCanvas() : TCanvas(std::make_unique<Impl>()) {}
};

Caps ComputeCaps(Kind kind, const String& name, const DEVMODEW& dm) {
    Caps c;
    QSizeF mm = OrientedMm(dm);
    switch (kind) {
    case Kind::Raster:
        c.dpi = kRasterDpi;
        c.physW = MmToPx(mm.width(), c.dpi);
        c.physH = MmToPx(mm.height(), c.dpi);
        c.offX = c.offY = kRasterOffset;
        // A4 portrait: 2480 × 3508 pixels less 50 on each side leaves 2380 × 3408 to draw on.
        c.horzRes = c.physW - 2 * kRasterOffset;
        c.vertRes = c.physH - 2 * kRasterOffset;
        break;
    case Kind::Pdf:
        // A positive quality is taken as dpi and held to 72…2400; a DMRES_* class or zero gives
        // 600.
        c.dpi = dm.dmPrintQuality > 0 ? std::clamp<int>(dm.dmPrintQuality, 72, 2400) : kPdfDpi;
        c.physW = c.horzRes = MmToPx(mm.width(), c.dpi);
        c.physH = c.vertRes = MmToPx(mm.height(), c.dpi);
        break;
    case Kind::System: {
        // Only a QPrinter set up with these settings knows the real margins and resolution, so one
        // is made just for measuring; DeviceCaps caches the result.
        QPrinter p(QPrinterInfo::printerInfo(QStr(name)), QPrinter::HighResolution);
        ConfigureQPrinter(p, dm);
        c.dpi = p.resolution();
        QRectF paper = p.paperRect(QPrinter::DevicePixel);
        QRectF page = p.pageRect(QPrinter::DevicePixel);
        c.physW = int(std::lround(paper.width()));
        c.physH = int(std::lround(paper.height()));
        c.offX = int(std::lround(page.left() - paper.left()));
        c.offY = int(std::lround(page.top() - paper.top()));
        c.horzRes = int(std::lround(page.width()));
        c.vertRes = int(std::lround(page.height()));
        break;
    }
    }
    return c;
}

int CapValue(const Caps& c, int index) {
    switch (index) {
    case LOGPIXELSX: case LOGPIXELSY: return c.dpi;
    case PHYSICALWIDTH: return c.physW;
    case PHYSICALHEIGHT: return c.physH;
    case PHYSICALOFFSETX: return c.offX;
    case PHYSICALOFFSETY: return c.offY;
    case HORZRES: return c.horzRes;
    case VERTRES: return c.vertRes;
    // Millimetres of the printable area, not the sheet: 2380 pixels at 300 dpi give 202, not 210.
    case HORZSIZE: return int(std::lround(c.horzRes * 25.4 / c.dpi));
    case VERTSIZE: return int(std::lround(c.vertRes * 25.4 / c.dpi));
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case SCALINGFACTORX: case SCALINGFACTORY: return 0;
    default: return 0;
    }
}

}  // namespace

Integer GetDeviceCaps(HDC dc, int index) {
    if (!dc) return 0;
    auto& im = dc->impl();
    // A printer canvas answers through TPrinter::DeviceCaps, which knows about jobs; the rest of
    // the function serves canvases without that hook.
    if (im.deviceCaps) return im.deviceCaps(index);
    Caps c;
    c.dpi = im.dpi;
    // The image's own size goes first; im.size is meant for canvases that have no image.
    QSize size = im.image ? im.image->size() : im.size;
    c.physW = c.horzRes = size.width();
    c.physH = c.vertRes = size.height();
    if (index == BITSPIXEL) return 32;
    return CapValue(c, index);
}

// ---------------------------------------------------------------------------------------------

TPrinter::TPrinter() : canvas_(std::make_unique<TPrinterCanvas>()) {
    // The hook keeps this, which holds because the printer can be neither copied nor moved and
    // owns the canvas.
    canvas_->impl().deviceCaps = [this](int index) { return DeviceCaps(index); };
    Refresh();
}

TPrinter::~TPrinter() {
    // A job still open is dropped, not completed: its PDF file is removed, a system job aborted.
    if (job_) FinishJob(true);
}

void TPrinter::Refresh() {
    // The job was started from an entry of this list, so the list stays as it is until the job
    // ends.
    if (job_) return;
    // Remembered by name, since positions may shift when the system's list changes.
    String current = (index_ >= 0 && index_ < Integer(devices_.size())) ? devices_[size_t(index_)].name : String();
    devices_.clear();
    // Without a Qt GUI application the system is not asked, and the list holds just the built-in
    // printers.
    if (qGuiApp) {
        for (const QString& n : QPrinterInfo::availablePrinterNames()) {
            // Names must tell printers apart, here and as keys of modes_, so a system printer
            // named like a built-in one is left out.
            if (FromQ(n) == PdfPrinterName() || FromQ(n) == RasterPrinterName()) continue;
            devices_.push_back(Device{FromQ(n), Kind::System, {}, {}});
        }
    }
    devices_.push_back(Device{PdfPrinterName(), Kind::Pdf, {}, {}});
    if (rasterEnabled_) devices_.push_back(Device{RasterPrinterName(), Kind::Raster, {}, {}});
    index_ = -1;
    for (size_t i = 0; i < devices_.size(); ++i)
        if (!current.empty() && devices_[i].name == current) index_ = Integer(i);
    // The former printer is gone or there was none: falls back to the default.
    if (index_ < 0) SetPrinterIndex(-1);
    UpdateCanvasResolution();
}

std::vector<String> TPrinter::Printers() const {
    std::vector<String> out;
    for (const auto& d : devices_) out.push_back(d.name);
    return out;
}

Integer TPrinter::PrinterIndex() const { return index_; }

void TPrinter::SetPrinterIndex(Integer index) {
    if (job_) return;
    // Takes the system's default printer if it is listed, otherwise the PDF printer, which Refresh
    // always adds.
    if (index == -1) {
        index_ = -1;
        QString def = qGuiApp ? QPrinterInfo::defaultPrinterName() : QString();
        for (size_t i = 0; i < devices_.size(); ++i)
            if (devices_[i].kind == Kind::System && !def.isEmpty() && devices_[i].name == FromQ(def)) index_ = Integer(i);
        if (index_ < 0)
            for (size_t i = 0; i < devices_.size(); ++i)
                if (devices_[i].kind == Kind::Pdf) index_ = Integer(i);
    } else if (index >= 0 && index < Integer(devices_.size())) {
        index_ = index;
    } else {
        return;
    }
    UpdateCanvasResolution();
}

String TPrinter::PrinterName() const { return Current().name; }

// An index of -1 is read as the first entry. An empty list makes at() throw, so callers that may
// meet one test devices_ first.
const TPrinter::Device& TPrinter::Current() const { return devices_.at(size_t(std::max<Integer>(index_, 0))); }

// Creates the printer's record with defaults on first use. References into a std::map stay valid
// when other records are added, but ResetDevMode erases the current one. Const getters reach it
// through const_cast, as even reading may create the record.
DEVMODEW& TPrinter::CurrentMode() {
    const Device& d = Current();
    auto it = modes_.find(d.name);
    if (it != modes_.end()) return it->second;
    DEVMODEW dm{};
    SetName(dm.dmDeviceName, d.name);
    dm.dmSpecVersion = 0x0401;
    dm.dmSize = sizeof(DEVMODEW);
    dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR |
                  DM_DUPLEX | DM_YRESOLUTION | DM_COLLATE;
    dm.dmOrientation = DMORIENT_PORTRAIT;
    dm.dmPaperSize = DMPAPER_A4;
    dm.dmScale = 100;
    dm.dmCopies = 1;
    dm.dmDefaultSource = DMBIN_AUTO;
    dm.dmColor = DMCOLOR_COLOR;
    dm.dmDuplex = DMDUP_SIMPLEX;
    int dpi = d.kind == Kind::Raster ? kRasterDpi : d.kind == Kind::Pdf ? kPdfDpi : 0;
    if (d.kind == Kind::System && qGuiApp) {
        QPrinterInfo info = QPrinterInfo::printerInfo(QStr(d.name));
        QPrinter p(info, QPrinter::HighResolution);
        dpi = p.resolution();
        QPageSize ps = info.defaultPageSize();
        // Letter is the one system default taken over; other paper sizes start as A4.
        if (ps.isValid() && ps.id() == QPageSize::Letter) dm.dmPaperSize = DMPAPER_LETTER;
    }
    // Without a known resolution the quality class goes in instead; being negative, it is not
    // mistaken for dpi.
    dm.dmPrintQuality = SmallInt(dpi > 0 ? dpi : DMRES_HIGH);
    dm.dmYResolution = SmallInt(dpi > 0 ? dpi : 0);
    return modes_.emplace(d.name, dm).first->second;
}

void TPrinter::UpdateCanvasResolution() {
    // Skipped during a job, whose resolution is fixed; FinishJob calls this again to catch up.
    if (job_ || devices_.empty()) return;
    int dpi = DeviceCaps(LOGPIXELSX);
    auto& im = canvas_->impl();
    if (dpi <= 0 || im.dpi == dpi) return;
    // The size is read before the resolution changes and set again after it, so the font keeps its
    // size on printers of different dpi.
    Integer size = canvas_->Font().Size();
    im.dpi = dpi;
    canvas_->Font().SetPixelsPerInch(dpi);
    canvas_->Font().SetSize(size);
}

Integer TPrinter::DeviceCaps(int index) const {
    if (job_) return CapValue(job_->caps, index);
    if (devices_.empty()) return 0;
    const Device& d = Current();
    DEVMODEW& dm = const_cast<TPrinter*>(this)->CurrentMode();
    // PDF and raster measures are plain arithmetic and computed anew each time; only system
    // printers are worth caching.
    if (d.kind != Kind::System) return CapValue(ComputeCaps(d.kind, d.name, dm), index);
    if (!d.cached || std::memcmp(&d.cachedFor, &dm, sizeof dm) != 0) {
        d.cached = ComputeCaps(d.kind, d.name, dm);
        d.cachedFor = dm;
    }
    return CapValue(*d.cached, index);
}

Integer TPrinter::PageWidth() const { return DeviceCaps(HORZRES); }
Integer TPrinter::PageHeight() const { return DeviceCaps(VERTRES); }

TPrinterOrientation TPrinter::Orientation() const {
    return const_cast<TPrinter*>(this)->CurrentMode().dmOrientation == DMORIENT_LANDSCAPE ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation o) {
    CurrentMode().dmOrientation = o == poLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    CurrentMode().dmFields |= DM_ORIENTATION;
}

Integer TPrinter::Copies() const { return const_cast<TPrinter*>(this)->CurrentMode().dmCopies; }

void TPrinter::SetCopies(Integer n) {
    CurrentMode().dmCopies = SmallInt(std::clamp<Integer>(n, 1, 9999));
    CurrentMode().dmFields |= DM_COPIES;
}

bool TPrinter::GetDevMode(DEVMODEW& dm) const {
    if (devices_.empty()) return false;
    dm = const_cast<TPrinter*>(this)->CurrentMode();
    return true;
}

bool TPrinter::SetDevMode(const DEVMODEW& dm) {
    if (devices_.empty()) return false;
    DEVMODEW& cur = CurrentMode();
    // Takes the whole record first, then puts right the fields the rest of the code relies on:
    // name, size, at least one copy, and an orientation that is one of the two known values.
    cur = dm;
    SetName(cur.dmDeviceName, Current().name);  // the record always names its printer
    cur.dmSize = sizeof(DEVMODEW);
    if (cur.dmCopies < 1) cur.dmCopies = 1;
    if (cur.dmOrientation != DMORIENT_LANDSCAPE) cur.dmOrientation = DMORIENT_PORTRAIT;
    // A new print quality may mean a new dpi for the canvas and its font.
    UpdateCanvasResolution();
    return true;
}

void TPrinter::ResetDevMode() {
    if (devices_.empty()) return;
    modes_.erase(Current().name);
    // Builds the default record again at once.
    CurrentMode();
    UpdateCanvasResolution();
}

std::vector<String> TPrinter::Fonts() const { return InstalledFontNames(); }

String TPrinter::PdfFileName() const {
    // A name set explicitly is used as it stands, without SafeFileName. Otherwise the title "Teil
    // 1/2" gives "Teil 1_2.pdf" in the temporary folder.
    if (!pdfFileName_.empty()) return pdfFileName_;
    String base = SafeFileName(title_.empty() ? String(u"Korvane") : title_);
    return FromQ(QDir::tempPath()) + u"/" + base + u".pdf";
}

void TPrinter::EnableRasterPrinter(bool on) {
    if (rasterEnabled_ == on) return;
    rasterEnabled_ = on;
    Refresh();
}

bool TPrinter::Printing() const { return job_ != nullptr; }

TCanvas& TPrinter::Canvas() { return *canvas_; }

// Prepares everything in a local job and hands it to job_ only when the device has accepted it, so
// an exception leaves the printer idle and the canvas unattached.
void TPrinter::BeginDoc() {
    if (job_) throw EPrinter(u"Es wird bereits gedruckt");
    if (devices_.empty()) throw EPrinter(u"Kein Drucker vorhanden");
    const Device& d = Current();
    DEVMODEW dm = CurrentMode();
    auto job = std::make_unique<kv::detail::PrinterJob>();
    job->kind = d.kind;
    job->caps = ComputeCaps(d.kind, d.name, dm);
    QString title = QStr(title_);
    switch (d.kind) {
    case Kind::Raster:
        // Tested before allocating: own paper measures may leave no printable area or give a huge
        // sheet. Each side must stay below 65536 and the sheet within 2^28 pixels; A4 has about
        // 8.7 million. The product is taken in 64 bits, as 65535 × 65535 would overflow an int.
        if (job->caps.horzRes <= 0 || job->caps.vertRes <= 0 || job->caps.physW >= 65536 || job->caps.physH >= 65536 ||
            Int64(job->caps.physW) * job->caps.physH > (Int64(1) << 28))
            throw EPrinter(u"Seite kann nicht angelegt werden");
        job->page = QImage(job->caps.horzRes, job->caps.vertRes, QImage::Format_RGB32);
        if (job->page.isNull()) throw EPrinter(u"Seite kann nicht angelegt werden");
        job->page.fill(Qt::white);
        // The last job's pages remain readable until here, when the new page is known to exist.
        rasterPages_.clear();
        break;
    case Kind::Pdf: {
        // Kept in the job, so a title or file name changed while printing does not alter which
        // file FinishJob removes or reports.
        job->file = PdfFileName();
        job->pdf = std::make_unique<QPdfWriter>(QStr(job->file));
        job->pdf->setResolution(job->caps.dpi);
        // ExactMatch keeps Qt from swapping the measures for a similar standard size, which would
        // no longer fit the caps.
        job->pdf->setPageSize(QPageSize(OrientedMm(dm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        // No margins, so the painter's origin is the sheet's corner, in line with the zero offsets
        // in the caps.
        job->pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        job->pdf->setTitle(title);
        job->pdf->setCreator(QStringLiteral("Korvane"));
        if (!job->painter.begin(job->pdf.get()))
            throw EPrinter(S("PDF-Datei kann nicht geschrieben werden: ") + job->file);
        break;
    }
    case Kind::System: {
        job->sys = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(QStr(d.name)), QPrinter::HighResolution);
        ConfigureQPrinter(*job->sys, dm);
        job->sys->setDocName(title);
        if (!job->painter.begin(job->sys.get()))
            throw EPrinter(S("Druckauftrag kann nicht gestartet werden: ") + d.name);
        break;
    }
    }
    // Moves only the pointer; the job object stays where it is, so the addresses attached next
    // remain valid.
    job_ = std::move(job);
    if (job_->kind == Kind::Raster) kv::gfx::AttachImage(*canvas_, &job_->page, job_->caps.dpi);
    else kv::gfx::AttachPainter(*canvas_, &job_->painter, QSize(job_->caps.horzRes, job_->caps.vertRes), job_->caps.dpi);
    // Clears what an earlier job or drawing between jobs left behind in clip and pen position.
    canvas_->ResetClipRect();
    canvas_->SetPenPos({0, 0});
    pageNumber_ = 1;
    aborted_ = false;
}

namespace {

// Lays the printable area on a white sheet at its offsets: for A4, 2380 × 3408 pixels at (50, 50)
// on 2480 × 3508, leaving a white border.
std::unique_ptr<TBitmap> Sheet(const QImage& printable, const Caps& c) {
    auto sheet = std::make_unique<TBitmap>();
    sheet->SetPixelFormat(pf24bit);
    sheet->SetSize(c.physW, c.physH);
    QImage& img = kv::gfx::NativeImage(*sheet);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawImage(c.offX, c.offY, printable);
    return sheet;
}

}  // namespace

void TPrinter::NewPage() {
    if (!job_) throw EPrinter(u"Der Drucker druckt gerade nicht");
    switch (job_->kind) {
    case Kind::Raster:
        rasterPages_.push_back(Sheet(job_->page, job_->caps));
        // Sheet has copied the pixels, so the same image is wiped and reused; the canvas goes on
        // pointing at it.
        job_->page.fill(Qt::white);
        break;
    case Kind::Pdf: job_->pdf->newPage(); break;
    case Kind::System: job_->sys->newPage(); break;
    }
    ++pageNumber_;
    canvas_->SetPenPos({0, 0});
}

// Common end of EndDoc, Abort and the destructor; needs an open job, which each of them checks.
void TPrinter::FinishJob(bool aborted) {
    // Emptying job_ first ends the frozen state, so UpdateCanvasResolution below works from the
    // current settings. The job itself lives until the function returns, after the canvas has let
    // go of it.
    auto job = std::move(job_);
    kv::gfx::DetachPainter(*canvas_);
    // Would otherwise point into the page that is destroyed with the job.
    canvas_->impl().image = nullptr;
    switch (job->kind) {
    case Kind::Raster:
        // Aborting drops the finished pages too. A normal end adds the page in progress, so two
        // NewPage calls make three sheets.
        if (aborted) rasterPages_.clear();
        else rasterPages_.push_back(Sheet(job->page, job->caps));
        break;
    case Kind::Pdf:
        // The painter must end before its writer goes, and the writer must be gone before the file
        // is removed or reported as finished.
        job->painter.end();
        job->pdf.reset();
        if (aborted) QFile::remove(QStr(job->file));
        else lastOutputFile_ = job->file;
        break;
    case Kind::System:
        // Must come before the painter ends, as ending it would complete the job.
        if (aborted) job->sys->abort();
        job->painter.end();
        break;
    }
    pageNumber_ = 0;
    UpdateCanvasResolution();
}

void TPrinter::EndDoc() {
    if (!job_) throw EPrinter(u"Der Drucker druckt gerade nicht");
    FinishJob(false);
}

void TPrinter::Abort() {
    // Without a job nothing happens, and Aborted keeps its value; the next successful BeginDoc
    // clears it.
    if (!job_) return;
    FinishJob(true);
    aborted_ = true;
}

TPrinter& Printer() {
    // Made on the first call, which also reads the printer list. If that comes before the Qt
    // application exists, system printers appear only after a later Refresh.
    static TPrinter printer;
    return printer;
}
