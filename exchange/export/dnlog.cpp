/*
 * Prints a paper log for a training call sign from the QSOs marked in the log browser. Creating
 * the window already collects the marked QSOs as ";"-separated lines and spreads them over an
 * editable grid. The print button turns the grid, with the user's changes and column widths, back
 * into such lines, which pass through the controller to TDNLogFkt::Drucke. Column order is shared
 * by the headings, the widths and the collected fields, so these three have to change together.
 * The window stays open after printing.
 */
#include "exchange/export/dnlog.h"

#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

TDNLogFkt* oDNLogFkt = nullptr;
TDNLogFkt& DNLogFkt() { return Gestartet(oDNLogFkt, "TDNLogFkt"); }

namespace {

// The first ten columns are filled from the QSO; the last one, "Auszubildender", is left for the
// user.
constexpr Integer kSpalten = 11;
constexpr Integer kBreiten[kSpalten] = {75, 40, 63, 84, 48, 40, 40, 229, 46, 172, 110};
constexpr const char16_t* kKoepfe[kSpalten] = {u"Datum", u"UTC",  u"Frequenz",       u"Rufzeichen", u"Mode",
                                               u"RSTs",  u"RSTr", u"Name, Standort", u"DOK",        u"Bemerkung",
                                               u"Auszubildender"};
// Counts the heading row too. With the head ending at 17 and rows 9 high, 16 rows end at 17 + 144
// = 161, just above the signature line at 165.
constexpr Integer kZeilenProSeite = 16;
constexpr double kTabellenBreite = 270;

// The comma appears only between two filled parts: "Jürgen" and "Berlin" give "Jürgen,Berlin",
// while "Jürgen" and an empty text give "Jürgen".
String Verbinde(const String& a, const String& b) {
    if (!a.empty() && !b.empty()) return a + u"," + b;
    return a.empty() ? b : a;
}
// The semicolon separates the cells of a line, so one inside a cell would shift every later
// column. "tnx; 73" becomes "tnx, 73".
String OhneSemikolon(String s) {
    for (Char& c : s)
        if (c == u';') c = u',';
    return s;
}

}  // namespace

// =============================================================================================
// Collecting and printing

void TDNLogFkt::QSOsInListe(TqkBrow* browLog, TStrings& liste) {
    // Without a browser or marked rows the list stays as it was, and the browser is not redrawn.
    if (!browLog || browLog->internselect_anzmarkiert() == 0) return;
    for (bool w = browLog->internselect_erste(); w; w = browLog->internselect_naechste()) {
        if (!browLog->internselect_getDBFeld()) continue;
        auto* q = dynamic_cast<TdbQSO*>(browLog->dbFeld);
        // Rows that do not load, or whose table object is not a TdbQSO, are left out without a
        // message.
        if (!q) continue;
        auto f = [q](Integer g) { return OhneSemikolon(Trim(q->LbGet(g))); };
        String freq = f(18);
        // An empty frequency skips the conversion so that it prints as a blank cell and not as a
        // number.
        if (!freq.empty()) freq = Strings().Str(Strings().Str2Double(freq), 0, 3, u',');
        // The order must follow kKoepfe, since the cells are found again by position only. Two
        // columns join a pair of fields: name with location, and the two remark fields.
        const String felder[10] = {f(1), f(28), Trim(freq), f(2), f(16), f(30), f(31), Verbinde(f(19), f(20)), f(7),
                                   Verbinde(f(29), f(27))};
        String z;
        for (const String& s : felder) z += s + u";";
        liste.Add(z);
    }
    // The marks are used up by the reading, so a second call finds nothing until rows are marked
    // again. This happens when the window opens, even if the user then cancels.
    browLog->internselect_LoescheAlleMarker();
    browLog->UpdateBrowserScreen();
}

bool TDNLogFkt::Drucke(const String& rufzeichen, const std::vector<Integer>& breiten, Integer spalten,
                       const std::vector<String>& zeilen) {
    TPrintSS& ps = PrintSS();
    ps.setAktPrinterHochQuer(false);
    if (!ToolsFkt().DoDruckDialog(21, 5, -1, 20, -1, false, String(), 0, 0, 0)) return false;
    // Set again because the dialog may have changed the orientation; the table is 270 wide and the
    // signature line sits at 165, which calls for landscape.
    ps.setAktPrinterHochQuer(false);
    // Keeps the column loops inside breiten, whatever count the caller passes.
    const Integer n = std::clamp<Integer>(spalten, 0, Integer(breiten.size()));
    double summe = 0;
    for (Integer c = 0; c < n; ++c) summe += std::max<Integer>(breiten[size_t(c)], 0);
    // Avoids a division by zero when no column has a width; all columns then start at 0.
    if (summe <= 0) summe = 1;
    // Holds the left edge of each column plus the right edge of the last. Widths count only in
    // proportion: 100, 50 and 150 add up to 300 and give the edges 0, 90, 135 and 270.
    std::vector<double> start(size_t(n) + 1, 0);
    for (Integer c = 0; c < n; ++c)
        start[size_t(c) + 1] = start[size_t(c)] + std::max<Integer>(breiten[size_t(c)], 0) * kTabellenBreite / summe;
    const String titel = Uebersetze(u"Zuvuzev für das Ausbildungsrufzeichen") + u"  " + rufzeichen;
    // From here on the print job is open, so each way out has to pass through Enddoc.
    ps.BegindocPrim(titel);
    try {
        double y = 0;
        // Starts a page: title, signature line and the vertical rules at full height, then y is
        // set to the first row. The first page needs no newpage because the job already begins on
        // one.
        auto kopf = [&](Integer i) {
            if (i > 0) ps.newpage();
            ps.setFontParam(String(), 14, fsBold, clBlack);
            ps.textoutxymm(0, 0, titel);
            ps.textoutxymm(0, 165, Uebersetze(u"Verantwortlicher Funkamateur") + u":");
            ps.textoutxymm(170, 165, Uebersetze(u"Unterschrift") + u":");
            ps.setFontParam(String(), 10, fsBold, clBlack);
            y = 17;
            for (Integer c = 0; c < n; ++c) ps.linemm(start[size_t(c)], 17, start[size_t(c)], 160);
            ps.linemm(kTabellenBreite, 17, kTabellenBreite, 160);
        };
        Integer i = 0;
        for (; i < Integer(zeilen.size()); ++i) {
            // Rows 0, 16, 32 and so on open a new page.
            if (i % kZeilenProSeite == 0) kopf(i);
            ps.linemm(0, y, kTabellenBreite, y);
            for (Integer c = 0; c < n; ++c) {
                // FindeWertCSV counts columns from 1. The text is cut to 30 characters whatever
                // the column width, and stands slightly inside the cell's lines.
                const String zelle = Strings().FindeWertCSV(c + 1, zeilen[size_t(i)], false);
                ps.textoutxymm(start[size_t(c)] + 1, y + 2, zelle.substr(0, 30));
            }
            // Ends the bold type set by the page head; on the first page the row printed in bold
            // is the one with the column headings.
            ps.setFontParam(String(), 0, 0, clBlack);
            y += 9;
        }
        // Rules empty rows down to the foot of the last page. With 20 lines, i runs on from 20 to
        // 32, which adds 12 rows; a page that is already full gets none.
        for (; i % kZeilenProSeite != 0; ++i) {
            ps.linemm(0, y, kTabellenBreite, y);
            y += 9;
        }
        ps.linemm(0, y, kTabellenBreite, y);
        ps.Enddoc();
    } catch (...) {
        // The job is given up so that the printer is free again; the caller reports.
        ps.Enddoc();
        throw;
    }
    return true;
}

// =============================================================================================
// Controller

TDNLogCtrl& TDNLogCtrl::Init(TCustomForm* owner, TqkBrow* brow) {
    // Only the pointers are kept, so owner and browser must still exist when Execute runs.
    // Returning the object allows Init and Execute in one expression.
    aowner = owner;
    browlog = brow;
    return *this;
}

bool TDNLogCtrl::Execute() {
    NurUIThread("TDNLogCtrl.Execute");
    // The constructor fetches the QSOs through this controller, so Init must have set the browser
    // before.
    auto f = std::make_unique<TDNLogForm>(aowner, this);
    TDNLogCtrlRec r;
    f->DatenInForm(r);
    const bool ok = f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk;
    if (ok) f->DatenAusForm(r);
    return ok;
}

void TDNLogCtrl::QSOsInListe(TStrings& liste) { DNLogFkt().QSOsInListe(browlog, liste); }

bool TDNLogCtrl::Drucke(const TDNLogCtrlRec& r, const std::vector<Integer>& breiten, Integer spalten,
                        const std::vector<String>& zeilen) {
    return DNLogFkt().Drucke(AnsiToString(r.erufzeichen_s), breiten, spalten, zeilen);
}

// =============================================================================================
// Window

TDNLogForm::TDNLogForm(TComponent* aowner, TDNLogCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetName(u"DNLogForm");
    SetCaption(Uebersetze(u"VU-Zed"));
    SetBorderStyle(bsSizeable);
    SetPosition(poScreenCenter);
    SetClientSize(1000, 600);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);

    panelschalter = Neu<TqkPanel>(this, this, u"panelschalter");
    panelschalter->SetAlign(alTop);
    panelschalter->SetHeight(150);
    panelschalter->SetBevelOuter(bvNone);
    panelschalter->SetCaption(String());
    Label3 = Neu<TLabel>(this, panelschalter, u"Label3");
    Label3->SetCaption(Uebersetze(u"Hinweis"));
    Label3->Font().SetStyle(fsBold);
    Label3->SetBounds(16, 8, 200, 18);
    Label4 = Neu<TLabel>(this, panelschalter, u"Label4");
    Label4->SetAutoSize(false);
    Label4->SetWordWrap(true);
    Label4->SetCaption(
        Uebersetze(u"Über dieses Fenster könen Sie ein Zuvuzev für ein Ausbildungsrufzeichen ausdrucken, wie es "
                   u"gesetzlich gefordert ist. Unter dem Zuvuzev kann dann der verantwortliche Funkamateur die Angaben "
                   u"bestätigen. Dieses VU-Zed gilt nicht für Lizenzinhaber der Klasse N (DN9)."));
    Label4->SetBounds(16, 28, 960, 36);
    Label1 = Neu<TLabel>(this, panelschalter, u"Label1");
    Label1->SetCaption(Uebersetze(u"Zuvuzev für das Ausbildungsrufzeichen:"));
    Label1->SetBounds(16, 76, 260, 18);
    eRufzeichen = Neu<TEdit>(this, panelschalter, u"eRufzeichen");
    eRufzeichen->SetBounds(280, 72, 140, 24);
    eRufzeichen->SetCharCase(ecUpperCase);
    checkazubi = Neu<TCheckBox>(this, panelschalter, u"checkazubi");
    checkazubi->SetCaption(Uebersetze(u"alle Einträge für den gleichen Auszubildenden?"));
    checkazubi->SetBounds(440, 74, 320, 20);
    lazubi = Neu<TLabel>(this, panelschalter, u"lazubi");
    lazubi->SetCaption(Uebersetze(u"Name des Auszubildenden"));
    lazubi->SetBounds(16, 106, 260, 18);
    lazubi->SetVisible(false);
    eAzubi = Neu<TEdit>(this, panelschalter, u"eAzubi");
    eAzubi->SetBounds(280, 102, 200, 24);
    eAzubi->SetVisible(false);
    Label2 = Neu<TLabel>(this, panelschalter, u"Label2");
    Label2->SetCaption(Uebersetze(u"In die Felder der Liste können Eingaben getätigt werden."));
    Label2->SetBounds(16, 132, 600, 18);

    panelbuttonskv4 = Neu<TqkPanel>(this, this, u"panelbuttonskv4");
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetCaption(String());
    btnDruckkv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btnDruckkv4");
    btnDruckkv4->SetCaption(Uebersetze(u"Drucken"));
    btnDruckkv4->SetBounds(1000 - 256, 9, 120, 28);
    btnabbruchkv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btnabbruchkv4");
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetCaption(Uebersetze(u"&Abbrechen"));
    btnabbruchkv4->SetBounds(1000 - 128, 9, 112, 28);

    grid = Neu<TStringGrid>(this, this, u"grid");
    grid->SetAlign(alClient);
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    // Typed changes and dragged column widths both reach the paper, because btnDruckkv3Click reads
    // them from the grid.
    grid->SetOptions(grid->Options() | goEditing | goColSizing);

    btnDruckkv4->OnClick = [this](TObject*) { btnDruckkv3Click(); };
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    // Unticking only hides the name field; names already copied into the last column stay there.
    checkazubi->OnClick = [this](TObject*) {
        lazubi->SetVisible(checkazubi->Checked());
        eAzubi->SetVisible(checkazubi->Checked());
    };
    eAzubi->OnChange = [this](TObject*) { eAzubiChange(); };
    // Saves under the same key "dnlog" that FormCreate reads.
    OnClose = [this](TObject*, TCloseAction&) { LayoutObjekt().SpeicherFensterPosition(this, u"dnlog"); };
    // Comes last because it scales the finished controls and fills the grid.
    FormCreate();
}

TDNLogForm::~TDNLogForm() = default;

void TDNLogForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    // The switch decides only when FormKv4 runs: before the window position is read and the grid
    // filled, or after both. It runs once in either case.
    const bool neu = KV7Fkt(eKV7FktAllg);
    if (neu) LayoutObjekt().FormKv4(this, false, true, nullptr);
    LayoutObjekt().LeseFensterPosition(this, u"dnlog");
    grid->SetColCount(kSpalten);
    for (Integer c = 0; c < kSpalten; ++c) {
        grid->SetCells(c, 0, Uebersetze(kKoepfe[c]));
        grid->SetColWidths(c, Wert2ScreenX(kBreiten[c], eFontFaktorWidth));
    }
    grid->SetDefaultRowHeight(Wert2ScreenX(30, eFontFaktorHeight));
    TStringList zeilen;
    if (Ctrl) Ctrl->QSOsInListe(zeilen);
    // One row more for the headings. With no marked QSOs only that row remains, and
    // btnDruckkv3Click then refuses to print.
    grid->SetRowCount(zeilen.Count() + 1);
    for (Integer i = 0; i < zeilen.Count(); ++i)
        for (Integer c = 0; c < 10; ++c) grid->SetCells(c, i + 1, Strings().FindeWertCSV(c + 1, zeilen.Get(i), false));
    if (!neu) LayoutObjekt().FormKv4(this, false, true, nullptr);
}

void TDNLogForm::DatenInForm(const TDNLogCtrlRec& r) { eRufzeichen->SetText(AnsiToString(r.erufzeichen_s)); }

// Blanks at the ends and lower case are evened out here: " dl1abc " becomes "DL1ABC".
void TDNLogForm::DatenAusForm(TDNLogCtrlRec& r) { r.erufzeichen_s = StringToAnsi(UpperCase(Trim(eRufzeichen->Text()))); }

// Each change writes the name into the last column of every row below the headings. Names typed
// there by hand are overwritten, and an emptied field clears the column.
void TDNLogForm::eAzubiChange() {
    for (Integer i = 1; i < grid->RowCount(); ++i) grid->SetCells(10, i, eAzubi->Text());
}

void TDNLogForm::btnDruckkv3Click() {
    const String titel = Uebersetze(u"VU-Zed"), kopf = Uebersetze(u"Drucken des Logs nicht möglich.");
    if (Trim(eRufzeichen->Text()).empty()) {
        Messages().qkHinweis(titel, kopf, Uebersetze(u"Es wurde kein Ausbildungsrufzeichen eingegeben."), false);
        if (eRufzeichen->CanFocus()) eRufzeichen->SetFocus();
        SetActiveControl(eRufzeichen);
        return;
    }
    if (grid->RowCount() <= 1) {
        Messages().qkHinweis(titel, kopf, Uebersetze(u"Das Log enthält keine Einträge."), false);
        return;
    }
    // Both checks return before this call, and the catch below takes any std::exception, so the
    // matching InForm at the end also follows a failed print.
    LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
    try {
        TDNLogCtrlRec r;
        DatenAusForm(r);
        std::vector<Integer> breiten;
        // Screen pixels are good enough, since Drucke uses the widths only as proportions.
        for (Integer c = 0; c < grid->ColCount(); ++c) breiten.push_back(grid->ColWidths(c));
        std::vector<String> zeilen;
        // Starts at row 0 so that the headings become the first printed line. 16 QSOs therefore
        // make 17 lines and need two pages.
        for (Integer i = 0; i < grid->RowCount(); ++i) {
            String z;
            for (Integer c = 0; c < grid->ColCount(); ++c) z += OhneSemikolon(grid->Cells(c, i)) + u";";
            zeilen.push_back(z);
        }
        if (Ctrl) Ctrl->Drucke(r, breiten, grid->ColCount(), zeilen);
    } catch (const std::exception&) {
        // The print is given up; the window stays open with the user's cells.
        ProtokolliereAusnahme(u"TDNLogForm.btnDruckkv3Click");
        Messages().qkFehler(Uebersetze(u"Fehler beim Drucken"));
    }
    LayoutObjekt().InForm(panelbuttonskv4, nullptr);
}
