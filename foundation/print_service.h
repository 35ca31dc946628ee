// TPrintSS: the print service. A page model in millimetres from the corner of the margins (the
// margins measured from the corner of the printable area), a current line position and line
// step in printer pixels, text, lines, rectangles and pictures relative to the margins,
// automatic page breaks with a header handler, page numbers, and the printer choice and device
// settings passed through to the printer layer.
#pragma once

#include "foundation/printer_access.h"
#include "foundation/ssobject.h"

#include <functional>
#include <memory>

class TCustomForm;

using TonPrintKopf = std::function<void()>;

// Owns the printer layer through drucker_ and keeps beside it what that layer does not hold:
// margins, page size and the current line position aktypix. The public fields are plain data, so
// writing one runs no code of the class and moves nothing by itself.
class TPrintSS : public Tssobject {
public:
    TPrintSS();
    ~TPrintSS() override;

    double DruckLRandmm = 20, DruckRRandmm = 20, DruckORandmm = 25, DruckURandmm = 20;
    String DruckFName = u"Arial";
    Integer DruckFSize = 10;
    TColor DruckFColor = clBlack;
    TFontStyles DruckFStyle = 0;
    bool DruckQuer = false;
    Integer xTextwidth = 0;
    // Empty until a handler is assigned, and calling an empty std::function throws, so test it
    // before calling.
    TonPrintKopf onPrintKopf;
    bool druckerinitialisiert = false;

    // Printer, job and settings.
    String getAktPrinterName();
    // TPrinterSS::setName tries the full name, then the first printer whose name begins with s;
    // with no match the current printer stays and nothing is reported, so read the name back to be
    // sure.
    void setAktPrinterName(const String& s);
    Integer getAktPrinterNr();
    // TPrinterSS::setNr accepts 0 to getAnzPrinter() - 1 and ignores other numbers: with three
    // printers, 3 changes nothing.
    void setAktPrinterNr(Integer i);
    bool getAktPrinterHochQuer();
    // In TPrinterSS true stands for portrait and false for landscape.
    void setAktPrinterHochQuer(bool h);
    Integer getAktPrinterKopien();
    void setAktPrinterKopien(Integer i);
    Integer getAktPrinterLogpixelsX();
    Integer getAktPrinterLogpixelsY();
    Integer getAnzPrinter();
    void getFontsTS(TStrings* ts);
    // With an empty title TPrinterSS::BegindocPrim keeps the one set earlier.
    void BegindocPrim(const String& titel);
    void setTitel(const String& s);
    void Enddoc();
    void newpage();
    bool IsPrinting();
    Integer getPageNumber();
    TCanvas& getCanvas();
    bool DoPrintSetupDialog();
    bool DoPrintDialog();
    // Breite and Hoehe are millimetres: TPrinterSS multiplies them by ten to reach the tenths that
    // DEVMODE holds, so 62 becomes 620.
    void SetPrinterSettings_(SmallInt PrintQuality, SmallInt YResolution, SmallInt Papersize, SmallInt Schacht,
                             bool Benutzerformat, double Breite, double Hoehe);
    bool GetPrinterSettingsPrim(DEVMODEW& DevMode);
    // Start from the mode read before and change single members: TPrinterSS compares the whole
    // structure with the current one, and a difference in any byte makes it reset and write the
    // mode.
    void SetPrinterSettingsPrim(const DEVMODEW& DevMode);
    // PageRect goes on unchanged, so the margins of the page model are not added here. To spread a
    // long text over pages, pass the answer as StartPos of the next call.
    Integer PrintRichEditIntoRect(HWND RichEditHandle, const TRect& PageRect, Integer RectScaling, Integer StartPos,
                                  Integer EndPos) {
        return drucker_->PrintRichEditIntoRect(RichEditHandle, PageRect, RectScaling, StartPos, EndPos);
    }
    bool GetPrinterSettings_(SmallInt& PrintQuality, SmallInt& YResolution, SmallInt& Papersize, SmallInt& Schacht);

    // Page model and conversions.
    void resetPageParam(bool start);
    void setPageParamPrim(double lrand, double orand, double rrand, double urand, double zeilenabstand);
    void setPageParam(double lrand, double orand, double rrand, double urand, double zeilenabstand,
                      double pagewidthcm_, double pageheightcm_);
    double getPageWidthcm() const;
    void setPageWidthcm(double d);
    double getPageHeightcm() const;
    void setPageHeightcm(double d);
    double getZeilenhoehe(double zeilenabstand);
    Integer konvmm2Pix(double e, bool horiz, bool absolut);
    double konvPix2mm(Integer i, bool horiz);
    Integer getLRandPix();
    Integer getRRandPix();
    Integer getORandPix();
    Integer getURandPix();
    Integer getPageWidthPix();
    Integer getPageHeightPix();
    Integer getPageWidthInnerPix();
    Integer getPageHeightInnerPix();
    double getPaperWidthmm();
    double getPaperHeightmm();
    double getPrintableWidthmm();
    double getPrintableHeightmm();
    double getLeftMarginmm();
    double getTopMarginmm();
    double getRightMarginmm();
    double getBottomMarginmm();
    Integer getLeftMarginpix();
    Integer getTopMarginpix();
    Integer Screen2PrinterX(Integer screenx, TCustomForm* f);
    Integer Screen2PrinterY(Integer screeny, TCustomForm* f);

    // Fonts, pens and measures.
    void setFontParam(const String& FontName, Integer FontSize, TFontStyles FontStyle, TColor FontColor);
    // Width comes before style here, while TPrinterSS::setPenParam takes style before width, so
    // the two change places when passed on.
    void setPenParam(TColor PColor, Integer PWidth, TPenStyle PStyle);
    void setBrushParam(TColor BColor, TBrushStyle BStyle);
    Integer getTextHeight();
    Integer getTextWidth(const String& s);
    double getTextHeightmm();
    double getTextWidthmm(const String& s);

    // Lines and position.
    void setlnParam(Integer start, Integer step);
    void setlnParammm(double start, double step, bool flexibel, double zeilenabstand);
    void newln();
    bool TestNeueSeite(Integer AnzZeilen, bool NewPage);
    Integer getAktYPix() const { return aktypix; }
    // Moves the position without looking at the page end or calling the header handler: from 300,
    // 50 gives 350 and -50 gives 250.
    void incAktYPix(Integer p) { aktypix += p; }
    double getAktYmm();
    void setAktYmm(double mm);
    void incAktYmm(double mm);

    // Output.
    void textoutxypix(Integer x, Integer y, const String& s);
    void textoutxpix(Integer x, const String& s);
    void textoutxpixln(Integer x, const String& s);
    void textrectxpix(const TRect& tr, Integer x, Integer y, const String& s);
    void textoutxymm(double x, double y, const String& s);
    void textoutxmm(double x, const String& s, double breite);
    void textoutxmmln(double x, const String& s, double breite);
    void linepix(Integer x1, Integer y1, Integer x2, Integer y2);
    void rectangle(Integer x1, Integer y1, Integer x2, Integer y2);
    void linemm(double x1, double y1, double x2, double y2);
    void Drawxypix(Integer x, Integer y, const TGraphic& tb);
    void StretchDrawpix(const TRect& T, const TGraphic& tb);
    void Fillrectpix(const TRect& r);
    // Fits the picture into the rectangle keeping its proportions; an empty picture draws nothing.
    void DruckeBildInRechteckPix(const TRect& tr, const TGraphic* tb);
    void printPageNumber(bool obenunten);

    // Drawing through this reference leaves aktypix alone; the height that textoutbreite returns,
    // for example, has to be added with incAktYPix. The reference lives no longer than this
    // object.
    TPrinterSS& drucker() { return *drucker_; }
    Integer getAktZeilenhoehe() const { return aktzeilenhoehe; }
    Integer getFlexZeilenhoehe() const { return flexzeilenhoehe; }

private:
    double zeilenhoehe = 0;
    double pagewidthcm = 0;
    double pageheightcm = 0;
    Integer aktypix = 0;
    Integer aktzeilenhoehe = 0;
    Integer flexzeilenhoehe = 0;
    double flexzeilenabstand = 0;
    bool zeilenhoeheflexibel = false;
    // Sole owner, which also rules out copying the class.
    std::unique_ptr<TPrinterSS> drucker_;
};

TPrintSS& PrintSS();
extern TPrintSS* oPrintSS;
