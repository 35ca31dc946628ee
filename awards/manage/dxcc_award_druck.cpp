/*
 * Prints an award table or writes it to a file, after a dialog that collects the filter and the
 * output kind. The dialog's controller fills a settings record, takes it back from the form and
 * hands it to Drucke, which runs one TDruckLauf: Beginne opens the printer or the file, Lauf reads
 * the rows in the key's order, ZeileGewaehlt picks, and Zeilen formats each row for Zeile, which
 * sends it to paper or file. The output kind is one number throughout, 0 to 3 for paper, 4 for CSV
 * and 5 for ADIF, equal to the position in the dialog's radio group.
 */
#include "awards/manage/dxcc_award_druck.h"
#include "awards/manage/dxcc_award_dialogteile.h"

#include "awards/tables/dxcc_award_tabelle.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "foundation/folder_list.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

TDxccawardDruckFkt* oDxccawardDruckFkt = nullptr;

TDxccawardDruckFkt& DxccawardDruckFkt() { return Gestartet(oDxccawardDruckFkt, "TDxccawardDruckFkt"); }

namespace {


// The width goes through a Byte, so it has to stay below 256; the largest in use here is 50.
String Pad(const String& s, Integer n) { return Strings().PadCut(s, Byte(n), true); }
String Num(Integer v, Integer n) { return Strings().Str(v, n); }
// A row's running number: four places, and from the five-digit numbers on the number stands whole
// (four places would fill up with "****").
String NrText(Integer n) { return n < 10000 ? Strings().Str(n, 4) : IntToStr(n); }
String U(Integer n) { return String(size_t(n), u'_'); }
String B(Integer n) { return String(size_t(n), u' '); }
String D8(Integer d) { return Dates().DateToDateString(d, u"yy-mm-dd"); }
String Ymd(Integer d) { return Dates().DateToDateString(d, u"yyyymmdd"); }

// A CSV field; quoted (quotes doubled) when it holds the separator or a quote.
String CsvFeld(const String& s) {
    if (s.find(u';') == String::npos && s.find(u'"') == String::npos) return s;
    String r = u"\"";
    for (Char c : s) {
        if (c == u'"') r += u'"';
        r += c;
    }
    return r + u"\"";
}

// One ADIF item: the length counts the characters of the trimmed value, as they are written in
// the 8-bit code page.
String AdifFeld(const String& name, const String& wert) {
    // Trimming first keeps column padding out of the count: the seven-place CW text of ModeText
    // goes out with length 2.
    const String v = Trim(wert);
    return u"<" + name + u":" + IntToStr(Integer(StringToAnsi(v).size())) + u">" + v;
}

// Ties the band code of a row to its box in the dialog. A code outside a to l counts as not
// chosen, so such rows are left out even when the whole set of boxes is ticked; a further band
// needs its letter here, its field in the record and its box.
bool BandGewaehlt(const TDxccawardDruckRec& R, Char c) {
    switch (c) {
    case u'a': return R.e160_checked;
    case u'b': return R.e80_checked;
    case u'c': return R.e40_checked;
    case u'd': return R.e30_checked;
    case u'e': return R.e20_checked;
    case u'f': return R.e17_checked;
    case u'g': return R.e15_checked;
    case u'h': return R.e12_checked;
    case u'i': return R.e10_checked;
    case u'j': return R.e6_checked;
    case u'k': return R.e2_checked;
    case u'l': return R.e70c_checked;
    default: return false;
    }
}

bool ModeGewaehlt(const TDxccawardDruckRec& R, enumDXAwMode m) {
    switch (m) {
    case eDXAWModeCW: return R.eCW_checked;
    case eDXAWModePhone: return R.ePhone_checked;
    case eDXawModeDigital: return R.eRTTY_checked;
    default: return false;
    }
}

bool ZeileGewaehlt(const TDxccawardDruckRec& R, TdbDXCCAward& a, Integer heute) {
    if (!BandGewaehlt(R, a.eBand()) || !ModeGewaehlt(R, a.eMode())) return false;
    // With none of the three state boxes ticked the state is not tested at all. With several, one
    // match suffices: a row with an application date but no endorsement passes when eEing is
    // ticked and fails when just eNicht is.
    if (R.eNicht_checked || R.eEing_checked || R.eBest_checked) {
        const bool passt = (R.eNicht_checked && a.eDatum() < 1) || (R.eEing_checked && a.eDatum() > 0) ||
                           (R.eBest_checked && a.bDatum() > 0);
        if (!passt) return false;
    }
    // An entity with an end date in the past counts as deleted; one ending today still passes, and
    // 0 means no end.
    if (!R.eDeleted_checked && a.bis() > 0 && a.bis() < heute) return false;
    const String q = a.eqslr();
    // Rows without a mark pass whatever was typed. A row with marks needs at least one of them in
    // the text: with "QE" typed, "EB" stays and "B" goes, and with nothing typed a marked row goes
    // as well.
    if (!q.empty()) {
        bool eines = false;
        for (Char c : q) eines = eines || R.eqslr_text.find(c) != String::npos;
        if (!eines) return false;
    }
    return !R.eSAT_checked || a.eLand_().find(u":SAT:") != String::npos;
}

// Each text is seven places wide, so it fits unpadded between the bars of the table; the file
// kinds trim it.
String ModeText(enumDXAwMode m) {
    switch (m) {
    case eDXAWModeCW: return u"CW     ";
    case eDXAWModePhone: return u"Phone  ";
    case eDXawModeDigital: return u"Digital";
    default: return u"Mixed  ";
    }
}

// The print or export of one call: the heading, the lines and the page breaks.
class TDruckLauf {
public:
    TDruckLauf(const TDxccawardDruckRec& r, Integer key, TdbProject* p) : R(r), art(r.eDruckart_itemindex), keynr(key), logbuch(p) {}

    bool Lauf();

private:
    bool Papier() const { return art >= 0 && art <= 3; }
    bool Beginne();
    void Kopf();
    void Zeile(const String& s);
    void Zeilen(TdbDXCCAward* a, TdbPrefix& prefix, Integer n);
    Integer RestSchritte();
    String Spaltenkopf() const;

    // Held by reference, so the settings must outlive the run; Drucke keeps the run as a local for
    // that time.
    const TDxccawardDruckRec& R;
    Integer art;
    Integer keynr;
    TdbProject* logbuch;
    Integer schritt = 0;
    Integer seite = 0;
    std::unique_ptr<TFileSS> datei;
    // Set by the first failed write and kept, so that Lauf can report one message after closing
    // instead of one per line.
    bool dateiFehler = false;
};

bool TDruckLauf::Beginne() {
    if (Papier()) {
        TPrintSS& d = PrintSS();
        if (!d.DoPrintDialog()) return false;
        d.setPageParam(15, 15, 15, 15, 1.2, 21.0, 29.7);
        d.BegindocPrim(Uebersetze(u"DXCC-Award"));
        d.setFontParam(u"Courier New", 10, 0, clBlack);
        d.setBrushParam(clWhite, bsClear);
        // The step has to follow the font setting, since two of the cases measure the text height.
        // The list takes 1.2 times that height, cut to whole pixels (41 gives 49), the table takes
        // the plain height, and the two form kinds take a fixed 3.3 mm that does not depend on the
        // font.
        if (art == 0)
            schritt = Integer(d.getTextHeight() * 1.2);
        else if (art == 1)
            schritt = d.getTextHeight();
        else
            schritt = d.konvmm2Pix(3.3, false, true);
        // Set after BegindocPrim, so Lauf draws the first page's heading itself. The hook holds
        // this run's address and must be taken off before the run ends.
        d.onPrintKopf = [this] { Kopf(); };
        return true;
    }
    const bool csv = art == 4;
    const enumVerzeichnisse art_ = csv ? eVerzeichnisExportdxccawardcsv : eVerzeichnisExportdxccawardadi;
    const String ext = csv ? u"csv" : u"adi";
    const String filter = csv ? Uebersetze(u"Textdateien") + u" (*.CSV)|*.CSV" : Uebersetze(u"ADIF-Dateien") + u" (*.ADI)|*.ADI";
    String zuletzt;
    if (oVerzeichnisse) Verzeichnisse().Finde(art_, zuletzt);
    const String frage = csv ? Uebersetze(u"Wo soll die CSV-Datei abgelegt werden ?") : Uebersetze(u"Wo soll die ADIF-Datei abgelegt werden ?");
    const String name = SysDialogs().GetSaveDateiname(frage, ExtractFilePath(zuletzt), ExtractFileName(zuletzt), filter, ext);
    if (name.empty()) return false;
    if (oVerzeichnisse) Verzeichnisse().Schreibe(art_, name);
    datei = std::make_unique<TFileSS>(name, eFileText, true, false, 0);
    if (!datei->open()) {
        Messages().qkFehler(Uebersetze(u"Die Datei kann nicht geschrieben werden.") + u" " + name);
        return false;
    }
    return true;
}

// The columns must match what Zeilen prints for the list kind under the same key. The five blanks
// at the start cover the four-place number and its blank, and the 31 places of Country cover 6 for
// the DXCC key and 25 for the name. Sort keys other than 4 to 7 put the call first.
String TDruckLauf::Spaltenkopf() const {
    const String mitDatum = R.eDatum_checked ? String(u" Appl.   endorsed") : String();
    switch (keynr) {
    case 4: return u"     Band  " + Pad(u"Country ", 31) + u" " + u"Mode  " + Pad(u"    Call", 14) + u"QSO Date " + mitDatum;
    case 5: return u"     Mode  " + Pad(u"Country ", 31) + u" " + u"Band  " + Pad(u"    Call", 14) + u"QSO Date " + mitDatum;
    case 6: return u"     Band  Mode  " + Pad(u"Country ", 31) + u" " + Pad(u"    Call", 14) + u"QSO Date " + mitDatum;
    case 7: return u"     Mode  Band  " + Pad(u"Country ", 31) + u" " + Pad(u"    Call", 14) + u"QSO Date " + mitDatum;
    default:
        if (R.eDatum_checked)
            return B(5) + Pad(u"Call", 13) + u"QSO Date " + u"Band  " + u"Mode  " + Pad(u"Country ", 31) + u" " + u" Appl.   " +
                   u"endorsed";
        return B(5) + Pad(u"Call", 15) + u" QSO Date   " + u" Band  " + u" Mode  " + Pad(u" Country ", 36);
    }
}

// The heading of a new page (none in files).
void TDruckLauf::Kopf() {
    if (!Papier()) return;
    TPrintSS& d = PrintSS();
    ++seite;
    const String call = Setups().GetGlobCall(false, false, nullptr);
    d.setlnParam(0, schritt);
    auto z = [&](const String& s) { d.textoutxpixln(0, s); };
    // The pre-printed form's places, measured from the top margin.
    auto hoehe = [&](double cm) { return d.konvmm2Pix(cm * 10.0, false, true); };
    switch (art) {
    case 0:
        z(Pad(u"Callsign: " + call, 50) + u"Page " + IntToStr(seite));
        z(u" ");
        z(Spaltenkopf());
        z(u" ");
        break;
    case 1:
        z(Pad(u"Callsign: " + call, 50) + u"Page " + IntToStr(seite));
        z(u" ");
        z(U(83));
        z(B(21) + u"|" + B(10) + u"|" + B(7) + u"|" + B(7) + u"|" + B(36));
        z(B(5) + Pad(u"    Call", 16) + u"|" + u" QSO Date " + u"|" + u" Band  " + u"|" + u" Mode  " + u"|" + Pad(u" Country ", 36));
        z(U(21) + u"|" + U(10) + u"|" + U(7) + u"|" + U(7) + u"|" + U(36));
        break;
    case 2:
        d.setlnParam(hoehe(2.5) - schritt, schritt);
        z(Pad(B(10) + call, 50) + B(5) + IntToStr(seite));
        // Starts the rows two steps above 6.8 cm, at 61.4 mm with a step of 3.3 mm, since a row of
        // this kind begins with a blank line. The return skips the closing newln, which would
        // shift the rows against the printed form.
        d.setlnParam(hoehe(6.8) - 2 * schritt, schritt);
        return;
    case 3: {
        d.setlnParam(hoehe(2.5) - schritt, schritt);
        z(Pad(u"Callsign: ", 50) + u"Page " + U(4) + u" of " + U(4));
        d.setlnParam(hoehe(6.3) - schritt, schritt);
        d.textoutxpix(0, B(5) + Pad(u"    Call", 20) + u"|" + u"   QSO Date    " + u"|" + u" Band  " + u"|" + u" Mode      " + u"|" +
                             u" Country ");
        const Integer breite = d.getTextWidth(U(90));
        d.linepix(0, hoehe(6.0), breite, hoehe(6.0));
        d.linepix(0, hoehe(6.8), breite, hoehe(6.8));
        d.setlnParam(hoehe(6.8) - schritt, schritt);
        return;
    }
    default: return;
    }
    d.newln();
}

void TDruckLauf::Zeile(const String& s) {
    // An empty text writes nothing at all, so a blank line has to be passed as one blank, as type
    // 2 does.
    if (s.empty()) return;
    if (Papier())
        PrintSS().textoutxpixln(0, s);
    else if (datei && !datei->SetLn(s, -1, false))
        dateiFehler = true;
}

Integer TDruckLauf::RestSchritte() {
    TPrintSS& d = PrintSS();
    // Counts whole line steps left on the page; the division cuts, so 1.9 steps count as 1. A step
    // of 0 gives 0 rather than a division by zero.
    return schritt > 0 ? (d.getPageHeightPix() - d.getORandPix() - d.getURandPix() - d.getAktYPix()) / schritt : 0;
}

// The lines of one row (type 3: of the empty form's row n).
void TDruckLauf::Zeilen(TdbDXCCAward* a, TdbPrefix& prefix, Integer n) {
    // Type 3 reads no row, and Lauf passes a null pointer for it, so this branch must stay ahead
    // of the first use of a.
    if (art == 3) {
        Zeile(B(25) + u"|" + B(15) + u"|" + B(7) + u"|" + B(11) + u"|");
        Zeile(Num(n, 2) + u" " + B(22) + u"|" + B(4) + u"|" + B(3) + u"|" + B(6) + u"|" + B(7) + u"|" + B(11) + u"|");
        return;
    }
    // The stored country name can carry a :SAT: marker, which is cut off with what follows it. The
    // prefix table's name then takes precedence when the DXCC key is found there (result 0); the
    // stored one remains as the fallback.
    String L = a->eLand_();
    if (const size_t p = L.find(u":SAT:"); p != String::npos) L = L.substr(0, p);
    if (prefix.FindeDXCC(a->DXCC(), true) == 0) L = prefix.Country();
    const String C = a->eQSOCall(), X = a->DXCC(), M = ModeText(a->eMode());
    const String Bn = Baender().Code2BandName(a->eBand(), false);
    const Integer qd = a->eQSODatum();
    Integer tag = 0, monat = 0, jahr = 0;
    Dates().DateToDMY(qd, tag, monat, jahr);
    const bool mitDatum = R.eDatum_checked;
    const String appl = a->eDatum() > 0 ? u" " + D8(a->eDatum()) : String();
    const String endo = a->bDatum() > 0 ? u" " + D8(a->bDatum()) : String();
    auto schwanz = [&] {
        String t = Pad(C, 14) + D8(qd) + u" ";
        // A missing application date is filled with eight blanks, the width of yy-mm-dd, so that
        // the endorsement keeps its column; a missing endorsement needs no filler, being last.
        if (mitDatum) t += (a->eDatum() > 0 ? D8(a->eDatum()) : B(8)) + endo;
        return t;
    };
    switch (art) {
    case 0:
        switch (keynr) {
        case 4: Zeile(NrText(n) + u" " + Pad(Bn, 6) + Pad(X, 6) + Pad(L, 25) + u" " + Pad(M, 6) + schwanz()); break;
        case 5: Zeile(NrText(n) + u" " + Pad(M, 6) + Pad(X, 6) + Pad(L, 25) + u" " + Pad(Bn, 6) + schwanz()); break;
        case 6: Zeile(NrText(n) + u" " + Pad(Bn, 6) + Pad(M, 6) + Pad(X, 6) + Pad(L, 25) + u" " + schwanz()); break;
        case 7: Zeile(NrText(n) + u" " + Pad(M, 6) + Pad(Bn, 6) + Pad(X, 6) + Pad(L, 25) + u" " + schwanz()); break;
        default:
            if (mitDatum)
                Zeile(NrText(n) + u" " + Pad(C, 13) + D8(qd) + u" " + Pad(Bn, 6) + Pad(M, 6) + Pad(X, 6) + Pad(L, 25) +
                      (appl.empty() ? B(9) : appl) + endo);
            else
                Zeile(NrText(n) + u" " + Pad(C, 16) + Dates().DateToDateString(qd, u"yyyy-mm-dd") + u"  " + Pad(Bn, 7) + M +
                      Pad(X, 6) + Pad(L, 30));
        }
        break;
    case 1:
        // Month comes before day here, two places each, then the year in four: ten places with the
        // slashes, like the QSO Date column. The second line is a row of underscores that closes
        // the table row.
        Zeile(B(5) + Pad(C, 16) + u"|" + Num(monat, 2) + u"/" + Num(tag, 2) + u"/" + Num(jahr, 4) + u"|" + Pad(Bn, 7) + u"|" + M +
              u"|" + Pad(X, 6) + Pad(L, 31));
        Zeile(NrText(n) + u" " + U(16) + u"|" + U(10) + u"|" + U(7) + u"|" + U(7) + u"|" + U(6) + U(30));
        break;
    case 2:
        Zeile(u" ");
        Zeile(B(3) + Pad(C, 22) + B(2) + Num(monat, 2) + B(2) + Num(tag, 2) + B(3) + Num(jahr, 4) + B(2) + Pad(Bn, 7) + u" " +
              Pad(M, 11) + u" " + Pad(X, 6) + Pad(L, 22));
        break;
    case 4:
        // The file gets no heading line and no running number, just six fields with the QSO date
        // as yyyymmdd. The box for the award dates has no effect on this kind.
        Zeile(CsvFeld(Trim(C)) + u";" + Ymd(qd) + u";" + CsvFeld(Bn) + u";" + CsvFeld(Trim(M)) + u";" + CsvFeld(X) + u";" +
              CsvFeld(Trim(L)));
        break;
    case 5: {
        const String nr = NrText(n);
        // The number is not trimmed as AdifFeld would do: the length is taken from the padded
        // text, 4 for numbers below 10000 and 5 from there on.
        String s = u"<NO:" + IntToStr(Integer(nr.size())) + u">" + nr;
        s += AdifFeld(u"CALL", C);
        s += AdifFeld(u"QSO_DATE", Ymd(qd));
        s += AdifFeld(u"BAND", Baender().Code2BandName(a->eBand(), true));
        s += AdifFeld(u"ENTITY", L);
        s += AdifFeld(u"MODE", M);
        s += AdifFeld(u"TIME_ON", Dates().TimeToTimeString(a->eQSOZeit(), u"hhmm"));
        if (mitDatum) {
            if (a->eDatum() > 0) s += u"<APPLICATION:8:D>" + Ymd(a->eDatum());
            if (a->bDatum() > 0) s += u"<ENDORSED:8:D>" + Ymd(a->bDatum());
        }
        Zeile(s + u"<EOR>");
        break;
    }
    default: break;
    }
}

bool TDruckLauf::Lauf() {
    if (!logbuch || !Beginne()) return false;
    TdbPrefix prefix(ePrefix);
    TdbDXCCAward award(eDXCCAward, logbuch, eTreiberSQLite);
    TPrintSS& d = PrintSS();
    if (Papier()) Kopf();
    const Integer heute = Dates().Today();
    Integer n = 0, geschrieben = 0;
    if (art == 3) {
        // The empty form gets up to 25 rows of two lines each and stops sooner when fewer than two
        // steps are left on the page.
        for (n = 1; n <= 25 && RestSchritte() >= 2; ++n) {
            Zeilen(nullptr, prefix, n);
            d.linepix(0, d.getAktYPix(), d.getTextWidth(U(84)), d.getAktYPix());
        }
    } else {
        // A key outside 1 to 8 falls back to 1 for reading, while the layout still goes by the
        // given number and takes the call-first columns.
        const Integer key = keynr >= 1 && keynr <= 8 ? keynr : 1;
        for (bool ok = award.Erste(key, eDBLimitAll, String()); ok; ok = award.Naechste(true, true)) {
            if (!ZeileGewaehlt(R, award, heute)) continue;
            ++n;
            // Asked before the row is written, and with 2, since kinds 1 and 2 print two lines per
            // row that belong together.
            if (Papier()) d.TestNeueSeite(2, true);
            Zeilen(&award, prefix, n);
            ++geschrieben;
            // The pre-printed form holds 25 rows, so its page change goes by count: after row 25,
            // 50 and so on.
            if (art == 2 && geschrieben % 25 == 0) {
                d.newpage();
                Kopf();
            }
        }
    }
    if (Papier()) {
        d.onPrintKopf = nullptr;
        d.Enddoc();
        return true;
    }
    datei->close(true);
    if (dateiFehler) Messages().qkFehler(Uebersetze(u"Die Datei kann nicht geschrieben werden.") + u" " + datei->fname);
    return !dateiFehler;
}

}  // namespace

// False also when the user cancelled or the logbook is missing, so the result can't be read as an
// error by itself. An exception is logged and not passed on.
bool TDxccawardDruckFkt::Drucke(const TDxccawardDruckRec& R, Integer browkeynr, TdbProject* dbProject) {
    NurUIThread("TDxccawardDruckFkt.Drucke");
    try {
        TDruckLauf lauf(R, browkeynr, dbProject);
        return lauf.Lauf();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDxccawardDruckFkt.Drucke");
        if (PrintSS().IsPrinting()) PrintSS().Enddoc();
        PrintSS().onPrintKopf = nullptr;
        return false;
    }
}

// ---------------------------------------------------------------- the dialog

void TDxccawardDruckCtrl::Init(TComponent* owner, TdbProject* projekt, Integer key) {
    // The pointers are kept, not owned; they must stay valid until Execute has returned, printing
    // included.
    aowner = owner;
    dbProject = projekt;
    browkeynr = key;
}

void TDxccawardDruckCtrl::InitDatenRec(TDxccawardDruckRec& R) const {
    R = TDxccawardDruckRec{};
    if (dbProject) {
        R.eqslr_text = dbProject->DXCCSetupQSLr();
        // A stored kind above 5 has no entry in the radio group and is replaced by 0, the list.
        R.eDruckart_itemindex = dbProject->DXCCSetupDruck() <= 5 ? dbProject->DXCCSetupDruck() : 0;
    }
    R.e160_checked = R.e80_checked = R.e40_checked = R.e30_checked = R.e20_checked = R.e17_checked = R.e15_checked =
        R.e12_checked = R.e10_checked = R.e6_checked = R.e2_checked = R.e70c_checked = true;
    R.ePhone_checked = R.eCW_checked = R.eRTTY_checked = true;
    // Satellite rows only is a narrowing the user chooses: off at the start.
    R.eSAT_checked = false;
    R.eNicht_checked = true;
}

// True means the dialog was left with OK, not that anything was printed; Drucke's result is not
// handed on.
bool TDxccawardDruckCtrl::Execute() {
    NurUIThread("TDxccawardDruckCtrl.Execute");
    bool ok = false;
    try {
        auto f = std::make_unique<TDXCCAwardDruckForm>(aowner, this);
        Form = f.get();
        TDxccawardDruckRec R;
        InitDatenRec(R);
        f->DatenInForm(R);
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(R);
            // The dialog is gone before printing starts, so the record must have been read by
            // then; Form is cleared first and does not point to a destroyed form meanwhile.
            Form = nullptr;
            f.reset();
            ok = true;
            DxccawardDruckFkt().Drucke(R, browkeynr, dbProject);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDxccawardDruckCtrl.Execute");
    }
    Form = nullptr;
    return ok;
}

TDXCCAwardDruckForm::TDXCCAwardDruckForm(TComponent* owner, TDxccawardDruckCtrl* ctrl) : TqkForm(owner, false), Ctrl(ctrl) {
    SetName(u"DXCCAwardDruckForm");
    SetCaption(Uebersetze(u"Druck folgender Daten:"));
    SetHelpContext(kHilfeDXCCAward);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(560, 520);

    panelKopf = Neu<TqkPaintPanel>(this, this, u"panelKopf");
    panelKopf->SetAlign(alTop);
    panelKopf->SetHeight(64);
    panelKopf->SetCaption(String());
    lCaption1 = Neu<TLabel>(this, panelKopf, u"lCaption1");
    lCaption1->SetBounds(16, 6, 520, 28);
    lCaption1->SetCaption(Uebersetze(u"DXCC-Award"));
    lCaption1->Font().SetHeight(-19);
    lCaption2 = Neu<TLabel>(this, panelKopf, u"lCaption2");
    lCaption2->SetBounds(16, 38, 520, 20);
    lCaption2->SetCaption(Uebersetze(u"Druckeinstellungen"));
    lCaption2->Font().SetStyle(fsBold);

    eDruckart = Neu<TRadioGroup>(this, this, u"eDruckart");
    eDruckart->SetCaption(Uebersetze(u"Druckart"));
    // The order is fixed: an item's position is the kind that Beginne, Kopf and Zeilen go by, and
    // also what InitDatenRec takes from the logbook's setup.
    for (const char16_t* t : {u"Liste (aktuelle Sortierung)", u"Tabelle", u"auf Vordruck", u"Vordruck"})
        eDruckart->Items().Add(Uebersetze(t));
    // Added at creation: the two file forms.
    eDruckart->Items().Add(u"CSV");
    eDruckart->Items().Add(u"ADIF");
    eDruckart->SetBounds(16, 76, 250, 222);

    auto box = [this](const char16_t* name, const String& text, Integer x, Integer y, Integer w) {
        auto* c = Neu<TCheckBox>(this, this, name);
        c->SetBounds(x, y, w, 22);
        c->SetCaption(text);
        return c;
    };
    eDatum = box(u"eDatum", Uebersetze(u"mit Datum (Liste)"), 284, 80, 260);
    eNicht = box(u"eNicht", Uebersetze(u"noch nicht eingereichte"), 284, 112, 260);
    eEing = box(u"eEing", Uebersetze(u"eingereichte"), 284, 136, 260);
    eBest = box(u"eBest", Uebersetze(u"von ARRL bestätigte"), 284, 160, 260);
    eDeleted = box(u"eDeleted", Uebersetze(u"auch deleted DXCC"), 284, 192, 260);

    e160 = box(u"e160", u"160 m", 16, 316, 84);
    e80 = box(u"e80", u"80 m", 104, 316, 84);
    e40 = box(u"e40", u"40 m", 192, 316, 84);
    e30 = box(u"e30", u"30 m", 280, 316, 84);
    e20 = box(u"e20", u"20 m", 368, 316, 84);
    e17 = box(u"e17", u"17 m", 456, 316, 84);
    e15 = box(u"e15", u"15 m", 16, 340, 84);
    e12 = box(u"e12", u"12 m", 104, 340, 84);
    e10 = box(u"e10", u"10 m", 192, 340, 84);
    e6 = box(u"e6", u"6 m", 280, 340, 84);
    e2 = box(u"e2", u"2 m", 368, 340, 84);
    e70c = box(u"e70c", u"70 cm", 456, 340, 84);
    // Hidden, yet it takes its tick from the record and gives it back, so band code l stays
    // chosen.
    e70c->SetVisible(false);
    ePhone = box(u"ePhone", u"Phone", 16, 372, 84);
    eCW = box(u"eCW", u"CW", 104, 372, 84);
    eRTTY = box(u"eRTTY", u"Digital", 192, 372, 84);
    eSAT = box(u"eSAT", u"SAT", 280, 372, 84);

    ldqslr = Neu<TLabel>(this, this, u"ldqslr");
    ldqslr->SetBounds(16, 414, 330, 18);
    ldqslr->SetCaption(Uebersetze(u"nur drucken mit folgenden Zeichen in QSLr:"));
    ldqslr->SetVisible(false);
    edqslr = Neu<TqkEdit>(this, this, u"edqslr");
    edqslr->SetBounds(350, 410, 120, 24);
    edqslr->SetVisible(false);

    const TDXCCAwardKnoepfe knoepfe = BaueDXCCAwardKnoepfe(this, mrOk, true);
    panelbuttonskv4 = knoepfe.panel;
    btnabbruchkv4 = knoepfe.abbruch;
    btnEndeKv4 = knoepfe.ok;
    btnhilfekv4 = knoepfe.hilfe;

    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    ldqslr->SetVisible(true);
    edqslr->SetVisible(true);
    LayoutObjekt().FormLayout(this, true, true);
    // The scaling moved the group's buttons one by one: they are spread over its height again.
    const Integer h = eDruckart->Height();
    // Setting the same height again would be no change, so it goes one pixel up and back to bring
    // the rearrangement about.
    eDruckart->SetHeight(h + 1);
    eDruckart->SetHeight(h);
}

void TDXCCAwardDruckForm::DatenInForm(const TDxccawardDruckRec& R) {
    TCheckBox* baender[] = {e160, e80, e40, e30, e20, e17, e15, e12, e10, e6, e2, e70c};
    const bool werte[] = {R.e160_checked, R.e80_checked, R.e40_checked, R.e30_checked, R.e20_checked, R.e17_checked,
                          R.e15_checked,  R.e12_checked, R.e10_checked, R.e6_checked,  R.e2_checked,  R.e70c_checked};
    // Both arrays list the bands in the same order and pair up by index; a band added to one needs
    // its place in the other and the count of 12 raised.
    for (int i = 0; i < 12; ++i) baender[i]->SetChecked(werte[i]);
    ePhone->SetChecked(R.ePhone_checked);
    eCW->SetChecked(R.eCW_checked);
    eRTTY->SetChecked(R.eRTTY_checked);
    eSAT->SetChecked(R.eSAT_checked);
    eDatum->SetChecked(R.eDatum_checked);
    eNicht->SetChecked(R.eNicht_checked);
    eEing->SetChecked(R.eEing_checked);
    eBest->SetChecked(R.eBest_checked);
    eDeleted->SetChecked(R.eDeleted_checked);
    eDruckart->SetItemIndex(R.eDruckart_itemindex);
    edqslr->SetText(R.eqslr_text);
}

void TDXCCAwardDruckForm::DatenAusForm(TDxccawardDruckRec& R) const {
    R.e160_checked = e160->Checked();
    R.e80_checked = e80->Checked();
    R.e40_checked = e40->Checked();
    R.e30_checked = e30->Checked();
    R.e20_checked = e20->Checked();
    R.e17_checked = e17->Checked();
    R.e15_checked = e15->Checked();
    R.e12_checked = e12->Checked();
    R.e10_checked = e10->Checked();
    R.e6_checked = e6->Checked();
    R.e2_checked = e2->Checked();
    R.e70c_checked = e70c->Checked();
    R.ePhone_checked = ePhone->Checked();
    R.eCW_checked = eCW->Checked();
    R.eRTTY_checked = eRTTY->Checked();
    R.eSAT_checked = eSAT->Checked();
    R.eDatum_checked = eDatum->Checked();
    R.eNicht_checked = eNicht->Checked();
    R.eEing_checked = eEing->Checked();
    R.eBest_checked = eBest->Checked();
    R.eDeleted_checked = eDeleted->Checked();
    R.eDruckart_itemindex = eDruckart->ItemIndex();
    // Taken untrimmed: ZeileGewaehlt looks for single characters, so "Q,E" lets rows marked Q, E
    // or a comma through.
    R.eqslr_text = edqslr->Text();
}
