// TPrinterSS: the thin layer between the print service and the platform's printer object:
// printer choice, job, device measures, drawing with font, pen and brush, width-limited text and
// the device settings. All measures are device pixels of the current printer.
#pragma once

#include "platform/gfx/printers.h"
#include "platform/vcl/messages.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>

namespace kv::detail {
// The pieces of a width-limited flexible text: the longest piece that fits and ends at a break
// (blank, ",", ";", ". ", an inner "-"), else the longest that fits, else one character.
std::vector<String> BrichText(const String& s, Integer breite, const std::function<Integer(const String&)>& breiteVon);
}  // namespace kv::detail

class TPrinterSS : public TObject {
public:
    Integer getAnzPrinter();
    String getName();
    void setName(const String& s);
    Integer getNr();
    void setNr(Integer i);
    bool getHochQuer();
    void setHochQuer(bool h);
    Integer getKopien();
    void setKopien(Integer i);
    void setTitel(const String& s);
    void BegindocPrim(const String& titel);
    void Enddoc();
    void newpage();
    bool Printing();
    Integer getPageNumber();
    bool DoPrintSetupDialog();
    bool DoPrintDialog();

    Integer getLogpixelsX();
    Integer getLogpixelsY();
    Integer getPhysicalOffsetX();
    Integer getPhysicalOffsetY();
    Integer getPhysicalWidth();
    Integer getPhysicalHeight();
    Integer getHorzRes();
    Integer getVertRes();
    Integer getPageWidth();
    Integer getPageHeight();
    std::vector<String> getFonts();
    TCanvas& getCanvas();

    void setFontParam(const String& FontName, Integer FontSize, TFontStyles FontStyle, TColor FontColor);
    void setPenParam(TColor PColor, TPenStyle PStyle, Integer PWidth);
    void setBrushParam(TColor BColor, TBrushStyle BStyle);
    Integer textheight(const String& s);
    Integer textwidth(const String& s);
    void textout(Integer x, Integer y, const String& s);
    void textrect(const TRect& tr, Integer x, Integer y, const String& s);
    // Text limited to `breite` pixels; flexible: broken into lines (at least one character per
    // line, so a character wider than the width cannot stop the output). The height used.
    Integer textoutbreite(Integer x, Integer y, const String& s, Integer breite, bool flexibel,
                          Integer flexzeilenabstand);
    void Draw(Integer x, Integer y, const TGraphic& tb);
    void StretchDraw(const TRect& T, const TGraphic& tb);
    void MoveTo(Integer x, Integer y);
    void LineTo(Integer x, Integer y);
    void rectangle(Integer x1, Integer y1, Integer x2, Integer y2);
    void Fillrect(const TRect& r);

    // Prints the characters StartPos..EndPos (-1: to the end) of a rich edit, formatted, into
    // PageRect of the current page; the answer is the position of the first character not
    // printed (a rich edit counts a paragraph end as one character). RectScaling 0: PageRect in
    // printer pixels; above 0: from the paper's edge in units of which one inch holds
    // RectScaling / 100 (2540: millimetres); below 0: the same, with right and bottom measured
    // from the paper's right and bottom edge. Another text control prints its plain text in the
    // current font (its positions count CR LF as two).
    Integer PrintRichEditIntoRect(HWND RichEditHandle, const TRect& PageRect, Integer RectScaling, Integer StartPos,
                                  Integer EndPos);
    bool GetPrinterSettings(DEVMODEW& DeviceMode);
    void SetPrinterSettingsPrim(const DEVMODEW& DevMode);
    void SetPrinterSettings(SmallInt PrintQuality, SmallInt YResolution, SmallInt Papersize, SmallInt Schacht,
                            bool Benutzerformat, double Breite, double Hoehe);
};
