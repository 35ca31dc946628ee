/*
 * Lays a page-oriented drawing interface over the printer object drucker_: it keeps margins,
 * default font and a running line position, and converts millimetres or margin-relative pixels
 * into device pixels. A typical run sets page and font parameters, fixes start and step with
 * setlnParam or setlnParammm, then alternates text output with newln and TestNeueSeite. The
 * position aktypix counts from the top margin, which the text methods add when they draw. Pixel
 * values depend on the printer's resolution, so they do not carry over to a printer with another
 * one.
 */
#include "foundation/print_service.h"

#include "foundation/lifetime.h"
#include "foundation/dictionary.h"
#include "foundation/services.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"

#include <cmath>

TPrintSS* oPrintSS = nullptr;

TPrintSS& PrintSS() { return Gestartet(oPrintSS, "TPrintSS"); }

TPrintSS::TPrintSS() : drucker_(std::make_unique<TPrinterSS>()) { resetPageParam(true); }
TPrintSS::~TPrintSS() { drucker_.reset(); }

String TPrintSS::getAktPrinterName() {
    druckerinitialisiert = true;
    return drucker_->getName();
}
void TPrintSS::setAktPrinterName(const String& s) { drucker_->setName(s); }
Integer TPrintSS::getAktPrinterNr() {
    druckerinitialisiert = true;
    return drucker_->getNr();
}
void TPrintSS::setAktPrinterNr(Integer i) { drucker_->setNr(i); }
bool TPrintSS::getAktPrinterHochQuer() { return drucker_->getHochQuer(); }
void TPrintSS::setAktPrinterHochQuer(bool h) { drucker_->setHochQuer(h); }
Integer TPrintSS::getAktPrinterKopien() { return drucker_->getKopien(); }
void TPrintSS::setAktPrinterKopien(Integer i) { drucker_->setKopien(i); }
Integer TPrintSS::getAktPrinterLogpixelsX() { return drucker_->getLogpixelsX(); }
Integer TPrintSS::getAktPrinterLogpixelsY() { return drucker_->getLogpixelsY(); }
Integer TPrintSS::getAnzPrinter() { return drucker_->getAnzPrinter(); }

// Appends without clearing, so a list filled twice holds the fonts twice.
void TPrintSS::getFontsTS(TStrings* ts) {
    if (!ts) return;
    for (const String& f : drucker_->getFonts()) ts->Add(f);
}

void TPrintSS::BegindocPrim(const String& titel) { drucker_->BegindocPrim(titel); }
void TPrintSS::setTitel(const String& s) { drucker_->setTitel(s); }
void TPrintSS::Enddoc() { drucker_->Enddoc(); }
void TPrintSS::newpage() { drucker_->newpage(); }
bool TPrintSS::IsPrinting() { return drucker_->Printing(); }
Integer TPrintSS::getPageNumber() { return drucker_->getPageNumber(); }
TCanvas& TPrintSS::getCanvas() { return drucker_->getCanvas(); }
bool TPrintSS::DoPrintSetupDialog() { return drucker_->DoPrintSetupDialog(); }
bool TPrintSS::DoPrintDialog() { return drucker_->DoPrintDialog(); }

void TPrintSS::SetPrinterSettings_(SmallInt PrintQuality, SmallInt YResolution, SmallInt Papersize, SmallInt Schacht,
                                   bool Benutzerformat, double Breite, double Hoehe) {
    TraceZeile(u"TPrintSS.SetPrinterSettings_ in");
    drucker_->SetPrinterSettings(PrintQuality, YResolution, Papersize, Schacht, Benutzerformat, Breite, Hoehe);
    TraceZeile(u"TPrintSS.SetPrinterSettings_ out");
}

bool TPrintSS::GetPrinterSettingsPrim(DEVMODEW& DevMode) {
    TraceZeile(u"TPrintSS.GetPrinterSettingsprim in");
    bool ok = drucker_->GetPrinterSettings(DevMode);
    TraceZeile(u"TPrintSS.GetPrinterSettingsprim out");
    return ok;
}

void TPrintSS::SetPrinterSettingsPrim(const DEVMODEW& DevMode) {
    TraceZeile(u"TPrintSS.SetPrinterSettingsprim in");
    // The printer object works on a copy, so nothing it does to the record reaches the caller's
    // const DevMode.
    DEVMODEW kopie = DevMode;
    drucker_->SetPrinterSettingsPrim(kopie);
    TraceZeile(u"TPrintSS.SetPrinterSettingsprim out");
}

bool TPrintSS::GetPrinterSettings_(SmallInt& PrintQuality, SmallInt& YResolution, SmallInt& Papersize,
                                   SmallInt& Schacht) {
    TraceZeile(u"TPrintSS.GetPrinterSettings_ in");
    DEVMODEW dm {};
    bool ok = GetPrinterSettingsPrim(dm);
    // On failure the four references keep the caller's values. The trace line below reads them in
    // either case, so callers have to pass initialised variables.
    if (ok) {
        PrintQuality = dm.dmPrintQuality;
        YResolution = dm.dmYResolution;
        Papersize = dm.dmPaperSize;
        Schacht = dm.dmDefaultSource;
    }
    TraceZeile(u"TPrintSS.GetPrinterSettings_ out (result:" + String(ok ? u"ja" : u"nein") + u",PrintQuality:" +
               IntToStr(PrintQuality) + u",YResolution:" + IntToStr(YResolution) + u",Papersize:" +
               IntToStr(Papersize) + u",Schacht:" + IntToStr(Schacht));
    return ok;
}

// With start true, as in the constructor, the printer is not asked for a text height and
// zeilenhoehe keeps its value. The page size and the running line position are not reset in either
// case.
void TPrintSS::resetPageParam(bool start) {
    DruckLRandmm = 20;
    DruckRRandmm = 20;
    DruckORandmm = 25;
    DruckURandmm = 20;
    DruckFName = u"Arial";
    DruckFSize = 10;
    DruckFColor = clBlack;
    DruckFStyle = 0;
    DruckQuer = false;
    onPrintKopf = nullptr;
    if (!start) zeilenhoehe = drucker_->textheight(u"X");
}

void TPrintSS::setPageParamPrim(double lrand, double orand, double rrand, double urand, double zeilenabstand) {
    DruckLRandmm = lrand;
    DruckORandmm = orand;
    DruckRRandmm = rrand;
    DruckURandmm = urand;
    zeilenhoehe = getZeilenhoehe(zeilenabstand);
}

void TPrintSS::setPageParam(double lrand, double orand, double rrand, double urand, double zeilenabstand,
                            double pagewidthcm_, double pageheightcm_) {
    setPageParamPrim(lrand, orand, rrand, urand, zeilenabstand);
    setPageWidthcm(pagewidthcm_);
    setPageHeightcm(pageheightcm_);
}

// Zero stands for "not given" and yields A4, 21 by 29.7 cm, in the getters as well as the setters.
double TPrintSS::getPageWidthcm() const { return pagewidthcm == 0 ? 21 : pagewidthcm; }
void TPrintSS::setPageWidthcm(double d) { pagewidthcm = d == 0 ? 21 : d; }
double TPrintSS::getPageHeightcm() const { return pageheightcm == 0 ? 29.7 : pageheightcm; }
void TPrintSS::setPageHeightcm(double d) { pageheightcm = d == 0 ? 29.7 : d; }

double TPrintSS::getZeilenhoehe(double zeilenabstand) { return drucker_->textheight(u"X") * zeilenabstand; }

// With absolut true, e is a plain length; with false it is a position inside the margins, and the
// left or top margin is added first. At 300 pixels per inch and a left margin of 20 mm, e = 10
// gives 118 as a length and 354 as a position. Use true for widths, heights and steps, or the
// margin is counted into them.
Integer TPrintSS::konvmm2Pix(double e, bool horiz, bool absolut) {
    double d = horiz ? drucker_->getLogpixelsX() : drucker_->getLogpixelsY();
    double m = absolut ? 0 : (horiz ? DruckLRandmm : DruckORandmm);
    return static_cast<Integer>(std::nearbyint((e + m) * d / 25.4));
}

// Converts a plain length and takes no margin off, so it reverses konvmm2Pix only for absolut
// true. A resolution of zero or less gives 0 instead of a division by zero.
double TPrintSS::konvPix2mm(Integer i, bool horiz) {
    double d = horiz ? drucker_->getLogpixelsX() : drucker_->getLogpixelsY();
    return d > 0 ? i * 25.4 / d : 0;
}

Integer TPrintSS::getLRandPix() { return konvmm2Pix(DruckLRandmm, true, true); }
Integer TPrintSS::getRRandPix() { return konvmm2Pix(DruckRRandmm, true, true); }
Integer TPrintSS::getORandPix() { return konvmm2Pix(DruckORandmm, false, true); }
Integer TPrintSS::getURandPix() { return konvmm2Pix(DruckURandmm, false, true); }
Integer TPrintSS::getPageWidthPix() { return drucker_->getPageWidth(); }
Integer TPrintSS::getPageHeightPix() { return drucker_->getPageHeight(); }
Integer TPrintSS::getPageWidthInnerPix() { return getPageWidthPix() - getLRandPix() - getRRandPix(); }
Integer TPrintSS::getPageHeightInnerPix() { return getPageHeightPix() - getORandPix() - getURandPix(); }
double TPrintSS::getPaperWidthmm() { return konvPix2mm(drucker_->getPhysicalWidth(), true); }
double TPrintSS::getPaperHeightmm() { return konvPix2mm(drucker_->getPhysicalHeight(), false); }
double TPrintSS::getPrintableWidthmm() { return konvPix2mm(drucker_->getHorzRes(), true); }
double TPrintSS::getPrintableHeightmm() { return konvPix2mm(drucker_->getVertRes(), false); }
double TPrintSS::getLeftMarginmm() { return konvPix2mm(drucker_->getPhysicalOffsetX(), true); }
double TPrintSS::getTopMarginmm() { return konvPix2mm(drucker_->getPhysicalOffsetY(), false); }
// The printer object supplies only the left and top offsets; right and bottom are what remains of
// the paper. Paper 210 mm, printable 200 mm and left 4 mm leave 6 mm. These values are independent
// of the margins in DruckLRandmm and its siblings.
double TPrintSS::getRightMarginmm() { return getPaperWidthmm() - getPrintableWidthmm() - getLeftMarginmm(); }
double TPrintSS::getBottomMarginmm() { return getPaperHeightmm() - getPrintableHeightmm() - getTopMarginmm(); }
Integer TPrintSS::getLeftMarginpix() { return drucker_->getPhysicalOffsetX(); }
Integer TPrintSS::getTopMarginpix() { return drucker_->getPhysicalOffsetY(); }

// Scales by the ratio of the resolutions, so the physical size stays the same: 48 pixels at 96 per
// inch become 150 on a 300 per inch printer. Without a form, ScreenPixelsPerInch is the base.
Integer TPrintSS::Screen2PrinterX(Integer screenx, TCustomForm* f) {
    double ppi = f ? f->PixelsPerInch() : ScreenPixelsPerInch;
    return static_cast<Integer>(std::lround(screenx * drucker_->getLogpixelsX() / ppi));
}

Integer TPrintSS::Screen2PrinterY(Integer screeny, TCustomForm* f) {
    double ppi = f ? f->PixelsPerInch() : ScreenPixelsPerInch;
    return static_cast<Integer>(std::lround(screeny * drucker_->getLogpixelsY() / ppi));
}

void TPrintSS::setFontParam(const String& FontName, Integer FontSize, TFontStyles FontStyle, TColor FontColor) {
    // An empty name or a size of 0 selects the page defaults; style and colour are passed on as
    // given. xTextwidth is measured afterwards so that it belongs to the new font.
    drucker_->setFontParam(FontName.empty() ? DruckFName : FontName, FontSize == 0 ? DruckFSize : FontSize, FontStyle,
                           FontColor);
    xTextwidth = drucker_->textwidth(u"X");
}

// The printer object takes the style before the width, the reverse of this method's order.
void TPrintSS::setPenParam(TColor PColor, Integer PWidth, TPenStyle PStyle) { drucker_->setPenParam(PColor, PStyle, PWidth); }
void TPrintSS::setBrushParam(TColor BColor, TBrushStyle BStyle) { drucker_->setBrushParam(BColor, BStyle); }
Integer TPrintSS::getTextHeight() { return drucker_->textheight(u"X"); }
Integer TPrintSS::getTextWidth(const String& s) { return drucker_->textwidth(s); }
double TPrintSS::getTextHeightmm() { return konvPix2mm(getTextHeight(), false); }
double TPrintSS::getTextWidthmm(const String& s) { return konvPix2mm(getTextWidth(s), true); }

void TPrintSS::setlnParam(Integer start, Integer step) {
    aktypix = start;
    aktzeilenhoehe = step;
}

// start is measured from the top margin, so it is converted without it; the output methods add the
// margin later. flexibel and zeilenabstand matter only for textoutxmm with a width.
void TPrintSS::setlnParammm(double start, double step, bool flexibel, double zeilenabstand) {
    aktypix = konvmm2Pix(start, false, true);
    aktzeilenhoehe = konvmm2Pix(step, false, true);
    zeilenhoeheflexibel = flexibel;
    flexzeilenabstand = zeilenabstand;
}

void TPrintSS::newln() {
    // Advances by the tallest wrapped text of the line, if that exceeds the normal step. With a
    // step of 40 and recorded columns of 120 and 80 the position moves by 120; the reset keeps the
    // next line from inheriting it.
    aktypix += std::max(aktzeilenhoehe, flexzeilenhoehe);
    flexzeilenhoehe = 0;
}

// Asks whether AnzZeilen more steps fit between the margins. With 3000 pixels inside and a step of
// 50, four lines still fit at position 2800 but not at 2801. With NewPage false no page is begun
// here, yet the position is reset and the header callback runs.
bool TPrintSS::TestNeueSeite(Integer AnzZeilen, bool NewPage) {
    if (getPageHeightPix() - getORandPix() - getURandPix() >= AnzZeilen * aktzeilenhoehe + aktypix) return false;
    if (NewPage) newpage();
    // Reset before the callback, so that a header printed with the line methods starts at the top
    // margin and the position it leaves behind is kept.
    aktypix = 0;
    if (onPrintKopf) onPrintKopf();
    return true;
}

double TPrintSS::getAktYmm() { return konvPix2mm(aktypix, false); }
void TPrintSS::setAktYmm(double mm) { aktypix = konvmm2Pix(mm, false, true); }
void TPrintSS::incAktYmm(double mm) { aktypix += konvmm2Pix(mm, false, true); }

void TPrintSS::textoutxypix(Integer x, Integer y, const String& s) {
    drucker_->textout(getLRandPix() + x, getORandPix() + y, s);
}

void TPrintSS::textoutxpix(Integer x, const String& s) {
    // Text is placed one step below the current position: top margin 100, aktypix 200 and step 40
    // give y = 340. textrectxpix, by contrast, starts at aktypix itself.
    drucker_->textout(getLRandPix() + x, getORandPix() + aktypix + aktzeilenhoehe, s);
}

void TPrintSS::textoutxpixln(Integer x, const String& s) {
    textoutxpix(x, s);
    newln();
}

void TPrintSS::textrectxpix(const TRect& tr, Integer x, Integer y, const String& s) {
    Integer dx = getLRandPix(), dy = getORandPix() + aktypix;
    TRect r = Rect(tr.Left + dx, tr.Top + dy, tr.Right + dx, tr.Bottom + dy);
    drucker_->textrect(r, x + dx, y + dy, s);
}

void TPrintSS::textoutxymm(double x, double y, const String& s) {
    drucker_->textout(konvmm2Pix(x, true, false), konvmm2Pix(y, false, false), s);
}

// Does not advance the position, so several columns can be put on one line before newln. A breite
// of 0 or less prints the text without a width limit.
void TPrintSS::textoutxmm(double x, const String& s, double breite) {
    Integer px = konvmm2Pix(DruckLRandmm + x, true, true);
    Integer py = getORandPix() + aktypix + aktzeilenhoehe;
    if (breite > 0) {
        Integer h = drucker_->textoutbreite(px, py, s, konvmm2Pix(breite, true, true), zeilenhoeheflexibel,
                                            konvmm2Pix(flexzeilenabstand, false, true));
        // Keeps the largest height among the columns of this line; newln consumes it.
        if (h > aktzeilenhoehe && h > flexzeilenhoehe) flexzeilenhoehe = h;
    } else {
        drucker_->textout(px, py, s);
    }
}

void TPrintSS::textoutxmmln(double x, const String& s, double breite) {
    textoutxmm(x, s, breite);
    newln();
}

void TPrintSS::linepix(Integer x1, Integer y1, Integer x2, Integer y2) {
    Integer l = getLRandPix(), o = getORandPix();
    drucker_->MoveTo(l + x1, o + y1);
    drucker_->LineTo(l + x2, o + y2);
}

void TPrintSS::rectangle(Integer x1, Integer y1, Integer x2, Integer y2) {
    Integer l = getLRandPix(), o = getORandPix();
    drucker_->rectangle(l + x1, o + y1, l + x2, o + y2);
}

void TPrintSS::linemm(double x1, double y1, double x2, double y2) {
    drucker_->MoveTo(konvmm2Pix(x1, true, false), konvmm2Pix(y1, false, false));
    drucker_->LineTo(konvmm2Pix(x2, true, false), konvmm2Pix(y2, false, false));
}

void TPrintSS::Drawxypix(Integer x, Integer y, const TGraphic& tb) {
    drucker_->Draw(getLRandPix() + x, getORandPix() + y, tb);
}

// Unlike Drawxypix, this and Fillrectpix add no margins: the rectangle is in device pixels
// already.
void TPrintSS::StretchDrawpix(const TRect& T, const TGraphic& tb) { drucker_->StretchDraw(T, tb); }
void TPrintSS::Fillrectpix(const TRect& r) { drucker_->Fillrect(r); }

// Fits the picture into the rectangle with its proportions kept, using the smaller of the two
// scale factors. A 400 by 200 picture in a 1000 by 1000 rectangle has factors 2.5 and 5 and
// becomes 1000 by 500. A missing or empty picture prints nothing, which also keeps the divisions
// from a zero divisor.
void TPrintSS::DruckeBildInRechteckPix(const TRect& tr, const TGraphic* tb) {
    if (!tb || tb->Width() <= 0 || tb->Height() <= 0) return;
    Integer W = tr.Right - tr.Left, H = tr.Bottom - tr.Top;
    double w = tb->Width(), h = tb->Height();
    double fx = W / w, fy = H / h;
    Integer nw, nh;
    if (fx > fy) {
        nw = static_cast<Integer>(fy * w);
        nh = static_cast<Integer>(fy * h);
    } else {
        nw = static_cast<Integer>(fx * w);
        nh = static_cast<Integer>(fx * h);
    }
    TRect r = Rect(tr.Left, tr.Top, tr.Left + nw, tr.Top + nh);
    // Centres along the side with room left: with height 500 of 1000 the picture moves down by
    // 250. A rectangle with a negative Top or Left is not centred in that direction.
    if (nh < H && tr.Top >= 0) {
        Integer d = (H - nh) / 2;
        r.Top += d;
        r.Bottom += d;
    }
    if (nw < W && tr.Left >= 0) {
        Integer d = (W - nw) / 2;
        r.Left += d;
        r.Right += d;
    }
    StretchDrawpix(r, *tb);
}

// True prints at the top, false at the bottom, right-aligned with a gap of 0.5 mm. The position is
// computed from the inner page size because textoutxypix adds the margins. With 2000 pixels
// inside, a text of 200 and 300 pixels per inch, x is 2000 - 200 - 6 = 1794.
void TPrintSS::printPageNumber(bool obenunten) {
    String s = u" " + Uebersetze(u"Seite") + u" :" + IntToStr(getPageNumber());
    Integer x = getPageWidthInnerPix() - drucker_->textwidth(s) - konvmm2Pix(0.5, true, true);
    Integer y = obenunten ? 0 : getPageHeightInnerPix() - drucker_->textheight(u"S");
    textoutxypix(x, y, s);
}
