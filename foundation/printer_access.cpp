/*
 * Carries out printer choice, job control, drawing and device settings on the one global Printer()
 * object; TPrinterSS keeps no state of its own, so a change made through one instance shows in the
 * others. Drawing goes through the printer's canvas, whose font decides the widths and heights
 * measured here, so set the font before measuring or printing text. BrichText cuts text into lines
 * for both the width-limited output and the plain-text branch of PrintRichEditIntoRect. Device
 * settings are compared with the current mode first and written only when they differ.
 */
#include "foundation/printer_access.h"

#include "foundation/services.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

String Ja(bool b) { return b ? u"ja" : u"nein"; }

// Rounded to the nearest integer, halves to even.
SmallInt Runde(double v) { return static_cast<SmallInt>(std::nearbyint(v)); }

// A place where the text may break after position i (0-based end index, exclusive).
bool IstBruchstelle(const String& s, size_t n) {
    // n is at least 1, since the character before the break is read. The end of the text counts as
    // a break, so a rest that fits is taken whole.
    if (n == s.size()) return true;
    Char c = s[n - 1];
    if (c == u' ' || c == u',' || c == u';') return true;
    // A full stop counts only before a blank, which keeps "3.50" in one piece.
    if (c == u'.' && n < s.size() && s[n] == u' ') return true;
    if (c == u'-' && n < s.size()) return true;
    return false;
}

}  // namespace

namespace kv::detail {
// The pieces joined together give s again, blanks included; PrintRichEditIntoRect relies on this
// to count its position. An empty s gives no piece at all. With one unit per character and a width
// of 7, "abc def ghi" becomes "abc " and "def ghi", because "abc def " already needs 8.
std::vector<String> BrichText(const String& s, Integer breite, const std::function<Integer(const String&)>& breiteVon) {
    std::vector<String> teile;
    String rest = s;
    while (!rest.empty()) {
        size_t n = 0;
        // Runs from long to short, so the first hit is the longest. The cheap break test stands
        // first and spares measuring the other lengths.
        for (size_t k = rest.size(); k >= 1; --k) {
            if (IstBruchstelle(rest, k) && breiteVon(rest.substr(0, k)) <= breite) {
                n = k;
                break;
            }
        }
        // No break fits, so the word itself is cut: at a width of 3 units "abcdefgh" gives "abc",
        // "def" and "gh".
        if (n == 0) {
            for (size_t k = rest.size(); k >= 1; --k) {
                if (breiteVon(rest.substr(0, k)) <= breite) {
                    n = k;
                    break;
                }
            }
        }
        // Not even one character fits: it gets a line of its own all the same.
        if (n == 0) n = 1;
        teile.push_back(rest.substr(0, n));
        // n is at least 1 here, so the rest shrinks on each pass and the loop ends.
        rest.erase(0, n);
    }
    return teile;
}
}  // namespace kv::detail

Integer TPrinterSS::getAnzPrinter() { return static_cast<Integer>(Printer().Printers().size()); }
String TPrinterSS::getName() { return Printer().PrinterName(); }

void TPrinterSS::setName(const String& s) {
    std::vector<String> liste = Printer().Printers();
    for (size_t i = 0; i < liste.size(); ++i) {
        // The exact pass goes first so that a longer name listed earlier cannot win: with "Office
        // 2" before "Office", asking for "Office" selects the second. Names of 29 or more
        // characters are left to the prefix pass below.
        if (liste[i] == s && liste[i].size() < 29) {
            Printer().SetPrinterIndex(static_cast<Integer>(i));
            return;
        }
    }
    for (size_t i = 0; i < liste.size(); ++i) {
        if (StartsStr(s, liste[i])) {
            Printer().SetPrinterIndex(static_cast<Integer>(i));
            return;
        }
    }
}

Integer TPrinterSS::getNr() { return Printer().PrinterIndex(); }
void TPrinterSS::setNr(Integer i) {
    if (i >= 0 && i < getAnzPrinter()) Printer().SetPrinterIndex(i);
}
bool TPrinterSS::getHochQuer() { return Printer().Orientation() == poPortrait; }
void TPrinterSS::setHochQuer(bool h) { Printer().SetOrientation(h ? poPortrait : poLandscape); }
Integer TPrinterSS::getKopien() { return Printer().Copies(); }
void TPrinterSS::setKopien(Integer i) { Printer().SetCopies(i); }
void TPrinterSS::setTitel(const String& s) { Printer().SetTitle(s); }

void TPrinterSS::BegindocPrim(const String& titel) {
    // The title has to be set before BeginDoc, where the job gets its name. An empty one leaves
    // the earlier title in place.
    if (!titel.empty()) Printer().SetTitle(titel);
    Printer().BeginDoc();
}
void TPrinterSS::Enddoc() { Printer().EndDoc(); }
void TPrinterSS::newpage() { Printer().NewPage(); }
bool TPrinterSS::Printing() { return Printer().Printing(); }
Integer TPrinterSS::getPageNumber() { return Printer().PageNumber(); }
bool TPrinterSS::DoPrintSetupDialog() {
    TPrinterSetupDialog dlg(Application);
    return dlg.Execute();
}

bool TPrinterSS::DoPrintDialog() {
    TPrintDialog dlg(Application);
    return dlg.Execute();
}

Integer TPrinterSS::getLogpixelsX() { return Printer().DeviceCaps(LOGPIXELSX); }
Integer TPrinterSS::getLogpixelsY() { return Printer().DeviceCaps(LOGPIXELSY); }
Integer TPrinterSS::getPhysicalOffsetX() { return Printer().DeviceCaps(PHYSICALOFFSETX); }
Integer TPrinterSS::getPhysicalOffsetY() { return Printer().DeviceCaps(PHYSICALOFFSETY); }
Integer TPrinterSS::getPhysicalWidth() { return Printer().DeviceCaps(PHYSICALWIDTH); }
Integer TPrinterSS::getPhysicalHeight() { return Printer().DeviceCaps(PHYSICALHEIGHT); }
Integer TPrinterSS::getHorzRes() { return Printer().DeviceCaps(HORZRES); }
Integer TPrinterSS::getVertRes() { return Printer().DeviceCaps(VERTRES); }
Integer TPrinterSS::getPageWidth() { return Printer().PageWidth(); }
Integer TPrinterSS::getPageHeight() { return Printer().PageHeight(); }
std::vector<String> TPrinterSS::getFonts() { return Printer().Fonts(); }
TCanvas& TPrinterSS::getCanvas() { return Printer().Canvas(); }

void TPrinterSS::setFontParam(const String& FontName, Integer FontSize, TFontStyles FontStyle, TColor FontColor) {
    TFont& f = getCanvas().Font();
    // An empty name or a size of 0 or less keeps the current value; style and colour are written
    // in any case.
    if (!FontName.empty()) f.SetName(FontName);
    if (FontSize > 0) f.SetSize(FontSize);
    f.SetStyle(FontStyle);
    f.SetColor(FontColor);
}

void TPrinterSS::setPenParam(TColor PColor, TPenStyle PStyle, Integer PWidth) {
    TPen& p = getCanvas().Pen();
    p.SetColor(PColor);
    p.SetWidth(PWidth);
    p.SetStyle(PStyle);
}

void TPrinterSS::setBrushParam(TColor BColor, TBrushStyle BStyle) {
    TBrush& b = getCanvas().Brush();
    b.SetColor(BColor);
    b.SetStyle(BStyle);
}

Integer TPrinterSS::textheight(const String& s) { return getCanvas().TextHeight(s); }
Integer TPrinterSS::textwidth(const String& s) { return getCanvas().TextWidth(s); }
void TPrinterSS::textout(Integer x, Integer y, const String& s) { getCanvas().TextOut(x, y, s); }
void TPrinterSS::textrect(const TRect& tr, Integer x, Integer y, const String& s) { getCanvas().TextRect(tr, x, y, s); }

Integer TPrinterSS::textoutbreite(Integer x, Integer y, const String& s, Integer breite, bool flexibel,
                                  Integer flexzeilenabstand) {
    TCanvas& c = getCanvas();
    // Serves as line step and, without wrapping, as the height of the clipping rectangle.
    Integer b = c.TextHeight(u"X") + flexzeilenabstand;
    if (!flexibel) {
        c.TextRect(Rect(x, y, x + breite, y + b), x, y, s);
        return b;
    }
    // With a step of 45, three pieces go to y, y + 45 and y + 90, and the answer is 135. An empty
    // text uses no height here, while the unwrapped branch answers one step even then.
    Integer hoehe = 0;
    for (const String& teil : kv::detail::BrichText(s, breite, [&c](const String& t) { return c.TextWidth(t); })) {
        c.TextOut(x, y + hoehe, teil);
        hoehe += b;
    }
    return hoehe;
}

void TPrinterSS::Draw(Integer x, Integer y, const TGraphic& tb) { getCanvas().Draw(x, y, tb); }
void TPrinterSS::StretchDraw(const TRect& T, const TGraphic& tb) { getCanvas().StretchDraw(T, tb); }
void TPrinterSS::MoveTo(Integer x, Integer y) { getCanvas().MoveTo(x, y); }
void TPrinterSS::LineTo(Integer x, Integer y) { getCanvas().LineTo(x, y); }
void TPrinterSS::rectangle(Integer x1, Integer y1, Integer x2, Integer y2) { getCanvas().Rectangle(x1, y1, x2, y2); }
void TPrinterSS::Fillrect(const TRect& r) { getCanvas().FillRect(r); }

Integer TPrinterSS::PrintRichEditIntoRect(HWND RichEditHandle, const TRect& PageRect, Integer RectScaling,
                                          Integer StartPos, Integer EndPos) {
    TWinControl* ctrl = FindControl(RichEditHandle);
    // Pixels per inch times 100, to match RectScaling, which is also a hundredfold: at 600 dpi and
    // a scaling of 2540, 127 mm give 127 * 60000 / 2540 = 3000 pixels, or 5 inches.
    Integer kx = getLogpixelsX() * 100, ky = getLogpixelsY() * 100;
    TRect r = PageRect;
    if (RectScaling != 0) {
        Integer s = RectScaling > 0 ? RectScaling : -RectScaling;
        // Device coordinates begin at the corner of the printable area, not at the paper's edge,
        // hence the subtraction.
        Integer ox = getPhysicalOffsetX(), oy = getPhysicalOffsetY();
        r.Left = MulDiv(PageRect.Left, kx, s) - ox;
        r.Top = MulDiv(PageRect.Top, ky, s) - oy;
        if (RectScaling > 0) {
            r.Right = MulDiv(PageRect.Right, kx, s) - ox;
            r.Bottom = MulDiv(PageRect.Bottom, ky, s) - oy;
        } else {
            r.Right = getPhysicalWidth() - MulDiv(PageRect.Right, kx, s);
            r.Bottom = getPhysicalHeight() - MulDiv(PageRect.Bottom, ky, s);
        }
    }
    if (auto* rich = dynamic_cast<TRichEdit*>(ctrl)) {
        // Without a usable resolution the conversion below would divide by zero. The text length
        // as answer tells the caller that nothing is left to print.
        if (kx <= 0 || ky <= 0) return rich->GetTextLen();
        TFormatRange fr;
        fr.hdc = fr.hdcTarget = getCanvas().Handle();
        // A rich edit wants twips, 1440 to the inch; kx and ky carry the factor 100, so 144000
        // takes its place. At 600 dpi, 3000 pixels become 7200 twips.
        fr.rc = Rect(MulDiv(r.Left, 144000, kx), MulDiv(r.Top, 144000, ky), MulDiv(r.Right, 144000, kx),
                     MulDiv(r.Bottom, 144000, ky));
        fr.rcPage = fr.rc;
        fr.chrg.cpMin = StartPos;
        fr.chrg.cpMax = EndPos;
        // The canvas always maps plain device pixels: there is no mapping mode to set and restore.
        LRESULT ergebnis = 0;
        // A null range makes the control drop formatting data cached for an earlier device or
        // rectangle. The same call follows the printing, also when an exception passes through, so
        // that nothing stays cached for this canvas.
        SendMessage(RichEditHandle, EM_FORMATRANGE, 0, 0);
        try {
            ergebnis = SendMessage(RichEditHandle, EM_FORMATRANGE, 1, reinterpret_cast<LPARAM>(&fr));
        } catch (...) {
            SendMessage(RichEditHandle, EM_FORMATRANGE, 0, 0);
            throw;
        }
        SendMessage(RichEditHandle, EM_FORMATRANGE, 0, 0);
        if (ergebnis < 0) ergebnis = SendMessage(RichEditHandle, WM_GETTEXTLENGTH, 0, 0);
        return static_cast<Integer>(ergebnis);
    }
    // Another text control: its plain text, broken into lines in the current font.
    String text = ctrl ? ctrl->Text() : String();
    Integer laenge = Length(text);
    Integer start = std::clamp<Integer>(StartPos, 0, laenge);
    // A negative end or one past the text means up to the end of the text.
    Integer ende = (EndPos < 0 || EndPos > laenge) ? laenge : EndPos;
    // Without a control the length is 0; an empty range answers the full length, so nothing counts
    // as left over.
    if (!ctrl || start >= ende) return laenge;
    TCanvas& c = getCanvas();
    Integer zeile = c.TextHeight(u"X");
    Integer y = r.Top;
    Integer pos = start;
    auto breite = [&c](const String& t) { return c.TextWidth(t); };
    while (pos < ende) {
        // One paragraph up to the next line break.
        Integer umbruch = pos;
        while (umbruch < ende && text[umbruch] != u'\r' && text[umbruch] != u'\n') ++umbruch;
        String absatz = text.substr(pos, umbruch - pos);
        // BrichText returns nothing for an empty paragraph, so one empty piece stands in and the
        // blank line keeps its height.
        std::vector<String> teile = absatz.empty() ? std::vector<String>{String()}
                                                   : kv::detail::BrichText(absatz, r.Right - r.Left, breite);
        for (const String& t : teile) {
            // Only whole lines are printed. If not even the first fits, the answer equals the
            // start, so a caller that loops over pages must check that the position has moved.
            if (y + zeile > r.Bottom) return pos;
            c.TextRect(Rect(r.Left, y, r.Right, y + zeile), r.Left, y, t);
            y += zeile;
            pos += Length(t);
        }
        // CR LF counts as one break, and a lone CR or LF does too: "A", CR LF, CR LF, "B" prints
        // three lines, the middle one empty.
        if (pos < ende && text[pos] == u'\r') ++pos;
        if (pos < ende && text[pos] == u'\n') ++pos;
    }
    return pos;
}

bool TPrinterSS::GetPrinterSettings(DEVMODEW& DeviceMode) {
    TraceZeile(u"TPrinterSS.GetPrinterSettings in");
    bool ok = Printer().GetDevMode(DeviceMode);
    TraceZeile(u"TPrinterSS.GetPrinterSettings out (result:" + Ja(ok) + u")");
    return ok;
}

void TPrinterSS::SetPrinterSettingsPrim(const DEVMODEW& DevMode) {
    TraceZeile(u"TPrintSS.SetPrinterSettingsPrim in");
    DEVMODEW akt {};
    bool da = Printer().GetDevMode(akt);
    if (!da) TraceZeile(u"TPrintSS.SetPrinterSettingsPrim hdevmode=0");
    // Compares the plain structure byte by byte; private driver data behind it is not looked at.
    // An equal mode is left alone, which spares the reset.
    if (!da || std::memcmp(&akt, &DevMode, sizeof(DEVMODEW)) != 0) {
        TraceZeile(u"TPrintSS.SetPrinterSettingsPrim DoChange");
        Printer().ResetDevMode();
        Printer().SetDevMode(DevMode);
    }
    TraceZeile(u"TPrintSS.SetPrinterSettingsPrim out");
}

// Works in two passes: the chain of tests stops at the first difference, since one is enough, and
// then the requested values are written together into a freshly read mode.
void TPrinterSS::SetPrinterSettings(SmallInt PrintQuality, SmallInt YResolution, SmallInt Papersize, SmallInt Schacht,
                                    bool Benutzerformat, double Breite, double Hoehe) {
    String name = AnsiUpperCase(getName());
    TraceZeile(u"TPrinterSS.SetPrinterSettings in (Name:" + name + u",PrintQuality:" + IntToStr(PrintQuality) +
               u",YResolution:" + IntToStr(YResolution) + u",Papersize:" + IntToStr(Papersize) + u",Schacht:" +
               IntToStr(Schacht) + u",Benutzerformat:" + Ja(Benutzerformat) + u",Breite:" +
               FloatToStrF(Breite, 2) + u",Hoehe:" + FloatToStrF(Hoehe, 2));
    // Printers with this text in their name, in upper or lower case, keep their own tray and
    // custom size: neither is compared or written for them.
    bool dymo = Pos(u"DYMO", name) > 0;
    DEVMODEW dm {};
    bool aendern = false;
    if (!Printer().GetDevMode(dm)) {
        TraceZeile(u"TPrinterSS.SetPrinterSettings hdevmode=0");
        aendern = true;
    } else if (PrintQuality != dm.dmPrintQuality) {
        aendern = true;
    } else if (YResolution != 0 ? YResolution != dm.dmYResolution
                                : (PrintQuality > 100 && PrintQuality != dm.dmYResolution)) {
        aendern = true;
    } else if (Papersize != dm.dmPaperSize) {
        aendern = true;
    } else if (!dymo) {
        // A custom size is recognised by paper size 0 together with matching measures. The tray is
        // compared only if this test finds no difference.
        if (Benutzerformat && Breite > 0 &&
            (Runde(Breite * 10) != dm.dmPaperWidth || Runde(Hoehe * 10) != dm.dmPaperLength || dm.dmPaperSize != 0))
            aendern = true;
        else if (Schacht != dm.dmDefaultSource)
            aendern = true;
    }
    if (aendern) {
        TraceZeile(u"TPrinterSS.SetPrinterSettings DoChange");
        Printer().ResetDevMode();
        // Read again after the reset, so that members not set below come from the renewed mode and
        // not from the copy compared above.
        if (!Printer().GetDevMode(dm)) {
            TraceZeile(u"TPrinterSS.SetPrinterSettings hdevmode2=0");
        } else {
            dm.dmPrintQuality = PrintQuality;
            if (YResolution != 0) dm.dmYResolution = YResolution;
            else if (PrintQuality > 100) dm.dmYResolution = PrintQuality;
            // dmFields tells the driver which members are valid; a value without its flag may be
            // ignored.
            dm.dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
            dm.dmPaperSize = Papersize;
            dm.dmFields |= DM_PAPERSIZE;
            if (!dymo) {
                // Replaces the Papersize stored just above: 62 by 100 mm gives width 620, length
                // 1000 and paper size 0. The members are 16 bits wide, so 3276.7 mm is the upper
                // limit.
                if (Benutzerformat && Breite > 0) {
                    dm.dmPaperWidth = Runde(Breite * 10);
                    dm.dmPaperLength = Runde(Hoehe * 10);
                    dm.dmPaperSize = 0;
                    dm.dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
                }
                dm.dmDefaultSource = Schacht;
                dm.dmFields |= DM_DEFAULTSOURCE;
            }
            Printer().SetDevMode(dm);
        }
    }
    TraceZeile(u"TPrinterSS.SetPrinterSettings out (Name:" + name + u")");
}
