// The printer object: the system's printers (through Qt and CUPS), a PDF printer that is always
// there, and on request a raster printer that renders its pages into bitmaps. Measures are in
// device pixels of the current printer; the canvas origin is the corner of the printable area.
#pragma once

#include "platform/gfx/graphics.h"

#include <map>

// GetDeviceCaps indexes.
enum : int {
    HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, PLANES = 14,
    NUMCOLORS = 24, LOGPIXELSX = 88, LOGPIXELSY = 90, PHYSICALWIDTH = 110, PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112, PHYSICALOFFSETY = 113, SCALINGFACTORX = 114, SCALINGFACTORY = 115,
};
// Device measures of a canvas: on a printer canvas those of the printer (and the job while one
// runs); on other canvases the pixel size at the canvas resolution with no offsets.
Integer GetDeviceCaps(HDC dc, int index);

// The public part of the device mode record (220 bytes), field for field.
#pragma pack(push, 2)
struct DEVMODEW {
    Char dmDeviceName[32];
    Word dmSpecVersion;
    Word dmDriverVersion;
    Word dmSize;
    Word dmDriverExtra;
    DWORD dmFields;
    SmallInt dmOrientation;
    SmallInt dmPaperSize;
    SmallInt dmPaperLength;  // tenths of a millimetre
    SmallInt dmPaperWidth;   // tenths of a millimetre
    SmallInt dmScale;
    SmallInt dmCopies;
    SmallInt dmDefaultSource;
    SmallInt dmPrintQuality;  // negative: DMRES_* class; positive: dots per inch
    SmallInt dmColor;
    SmallInt dmDuplex;
    SmallInt dmYResolution;
    SmallInt dmTTOption;
    SmallInt dmCollate;
    Char dmFormName[32];
    Word dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmNup;
    DWORD dmDisplayFrequency;
    DWORD dmICMMethod;
    DWORD dmICMIntent;
    DWORD dmMediaType;
    DWORD dmDitherType;
    DWORD dmReserved1;
    DWORD dmReserved2;
    DWORD dmPanningWidth;
    DWORD dmPanningHeight;
};
#pragma pack(pop)
static_assert(sizeof(DEVMODEW) == 220, "public device mode part is 220 bytes");
using TDeviceMode = DEVMODEW;

enum : DWORD {
    DM_ORIENTATION = 0x1, DM_PAPERSIZE = 0x2, DM_PAPERLENGTH = 0x4, DM_PAPERWIDTH = 0x8, DM_SCALE = 0x10,
    DM_COPIES = 0x100, DM_DEFAULTSOURCE = 0x200, DM_PRINTQUALITY = 0x400, DM_COLOR = 0x800,
    DM_DUPLEX = 0x1000, DM_YRESOLUTION = 0x2000, DM_TTOPTION = 0x4000, DM_COLLATE = 0x8000,
    DM_FORMNAME = 0x10000,
};
enum : SmallInt {
    DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2,
    DMPAPER_LETTER = 1, DMPAPER_LEGAL = 5, DMPAPER_A3 = 8, DMPAPER_A4 = 9, DMPAPER_A5 = 11,
    DMPAPER_B5 = 13, DMPAPER_ENV_DL = 27, DMPAPER_ENV_C5 = 28, DMPAPER_A6 = 70,
    DMRES_DRAFT = -1, DMRES_LOW = -2, DMRES_MEDIUM = -3, DMRES_HIGH = -4,
    DMBIN_UPPER = 1, DMBIN_LOWER = 2, DMBIN_MIDDLE = 3, DMBIN_MANUAL = 4, DMBIN_ENVELOPE = 5,
    DMBIN_AUTO = 7, DMBIN_CASSETTE = 14, DMBIN_FORMSOURCE = 15,
    DMCOLOR_MONOCHROME = 1, DMCOLOR_COLOR = 2,
    DMDUP_SIMPLEX = 1, DMDUP_VERTICAL = 2, DMDUP_HORIZONTAL = 3,
};

enum TPrinterOrientation { poPortrait, poLandscape };

class EPrinter : public Exception {
public:
    using Exception::Exception;
};

namespace kv::detail { class PrinterJob; }

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Names of the printers: the system's, then "PDF", then the raster printer when enabled.
    std::vector<String> Printers() const;
    // Re-reads the system's printer list (the current printer is kept by name when it remains).
    void Refresh();
    Integer PrinterIndex() const;
    // -1 selects the default printer; an index outside the list changes nothing.
    void SetPrinterIndex(Integer index);
    String PrinterName() const;

    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation o);
    Integer Copies() const;
    void SetCopies(Integer n);
    const String& Title() const { return title_; }
    void SetTitle(const String& t) { title_ = t; }

    // Raise EPrinter: BeginDoc while a job is open or when the device refuses the job; EndDoc and
    // NewPage without an open job.
    void BeginDoc();
    void EndDoc();
    void NewPage();
    void Abort();
    bool Printing() const;
    bool Aborted() const { return aborted_; }
    Integer PageNumber() const { return pageNumber_; }

    TCanvas& Canvas();
    HDC Handle() { return &Canvas(); }
    Integer PageWidth() const;   // printable area, pixels
    Integer PageHeight() const;
    // Measures of the current printer (with the job's settings while one runs).
    Integer DeviceCaps(int index) const;
    std::vector<String> Fonts() const;

    // Settings of the current printer in place of the system's device mode; each printer keeps its
    // own. Changes made while a job runs apply to the next job.
    bool GetDevMode(DEVMODEW& dm) const;
    bool SetDevMode(const DEVMODEW& dm);
    void ResetDevMode();  // back to the printer's defaults

    // The PDF printer writes this file (default: the title, or "Korvane", with ".pdf" in the
    // temporary folder; characters unfit for a file name become "_").
    void SetPdfFileName(const String& fileName) { pdfFileName_ = fileName; }
    String PdfFileName() const;
    String LastOutputFile() const { return lastOutputFile_; }

    // The raster printer ("Rasterdrucker", 300 dpi, physical offsets 50/50 pixels) renders each
    // finished page into a bitmap of the whole sheet.
    void EnableRasterPrinter(bool on);
    Integer RasterPageCount() const { return Integer(rasterPages_.size()); }
    const TBitmap& RasterPage(Integer index) const { return *rasterPages_.at(size_t(index)); }

    static const char16_t* PdfPrinterName() { return u"PDF"; }
    static const char16_t* RasterPrinterName() { return u"Rasterdrucker"; }

private:
    friend class kv::detail::PrinterJob;
    struct Device;
    const Device& Current() const;
    DEVMODEW& CurrentMode();
    void UpdateCanvasResolution();
    void FinishJob(bool aborted);

    std::vector<Device> devices_;
    Integer index_ = -1;
    std::map<String, DEVMODEW> modes_;
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<kv::detail::PrinterJob> job_;
    std::vector<std::unique_ptr<TBitmap>> rasterPages_;
    String title_;
    String pdfFileName_;
    String lastOutputFile_;
    Integer pageNumber_ = 0;
    bool aborted_ = false;
    bool rasterEnabled_ = false;
};

// The program's one printer object.
TPrinter& Printer();
