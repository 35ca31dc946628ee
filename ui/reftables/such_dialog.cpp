/*
 * Runs a modal search dialog whose controller walks the records while the form shows the progress
 * and the hits. Execute has the descendant fill a record, shows it through DatenInForm and waits
 * for mrOk. A search started in the form copies the inputs into a fresh record, lets DoSuche
 * collect the hit lines and writes them to the grid, which from then on is where the hits are
 * kept. During the loop OnFortschritt pumps messages, so a click on the stop button can set the
 * flag that ends it. Deleting and taking over both read their lines back from the grid, without
 * the score column.
 */
#include "ui/reftables/such_dialog.h"

#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

namespace {

constexpr Integer kHilfe = 700002002;
constexpr Integer kBreite = 560;

// A grid line made of the cells of the columns from the second to the last, each followed by ";".
String ZeileOhneTreffer(const TStringGrid& g, Integer row) {
    // Column 0 holds the score and is left out. A row with the cells "87", "DL", "Name", "x" gives
    // "DL;Name;x;", with a separator after the last field too.
    String z;
    for (Integer c = 1; c < g.ColCount(); ++c) z += g.Cells(c, row) + u";";
    return z;
}

}  // namespace

// Equal lines can be dropped on Add because the list is kept sorted, so Count gives the number of
// distinct hit lines.
std::unique_ptr<TStringList> NeueTrefferListe() { return std::make_unique<TStringList>(dupIgnore, true, false); }

// =============================================================================================
// Controller

void TDatenSucheCtrl::InitDatenRec(TDatenSucheRec& r) { r = TDatenSucheRec{}; }

// LoescheEintrag gets the list itself, and Count is read again on each turn. An override has to
// leave the lines in place, because removing line i would move the next one to i and the loop
// would pass over it. A missing list counts as done.
bool TDatenSucheCtrl::LoescheEintraege(TDatenSucheRec& r) {
    if (r.ergebnisliste)
        for (Integer i = 0; i < r.ergebnisliste->Count(); ++i) LoescheEintrag(*r.ergebnisliste, i);
    return true;
}

// Creates the list on demand, so it also works on a record that has not been through DoSuche. A
// line equal to one already listed adds nothing.
void TDatenSucheCtrl::AddTreffer(TDatenSucheRec& r, const String& zeile) {
    if (!r.ergebnisliste) r.ergebnisliste = NeueTrefferListe();
    r.ergebnisliste->Add(zeile);
}

// InSuche is set for the whole run because the form's OnCloseQuery reads it to put off closing. A
// list already in the record is emptied and used again.
void TDatenSucheCtrl::DoSuche(TDatenSucheRec& r) {
    InSuche = true;
    if (r.ergebnisliste) r.ergebnisliste->Clear();
    else r.ergebnisliste = NeueTrefferListe();
    bool stop = false;
    Integer besucht = 0;
    // stop goes to the callback by reference and keeps its value between calls. Without a callback
    // the search simply runs to the last record.
    auto melde = [&](enumSucheFortschritt m) {
        if (OnFortschritt) OnFortschritt(m, besucht, r.ergebnisliste->Count(), stop);
    };
    melde(eSucheFInit);
    try {
        for (bool weiter = ErsterDatensatz(); weiter; weiter = NaechsterDatensatz()) {
            ++besucht;
            // Progress is reported before the record is examined. If the callback asks to stop at
            // record 100, besucht is 100 but only 99 records have been checked.
            melde(eSucheFProgress);
            if (stop) break;
            PruefeDatensatz(r);
        }
    } catch (const std::exception&) {
        // The search ends here; the hits so far stay and the end is reported below.
        ProtokolliereAusnahme(u"TDatenSucheCtrl.DoSuche");
    }
    melde(eSucheFEnd);
    InSuche = false;
}

// The form's constructor already calls gridkopf, so a descendant's gridkopf runs before its
// InitDatenRec and cannot rely on anything set there.
bool TDatenSucheCtrl::Execute() {
    NurUIThread("TDatenSucheCtrl.Execute");
    bool ergebnis = false;
    std::unique_ptr<TDatenSucheForm> f;
    TDatenSucheRec r;
    try {
        f = std::make_unique<TDatenSucheForm>(aowner, this);
        InitDatenRec(r);
        f->DatenInForm(r, true);
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(r);
            // The takeover runs while the dialog object still exists and inside the try, so an
            // exception in UebernehmeTreffer is logged and makes Execute return false.
            UebernehmeTreffer(r.aktzeile);
            ergebnis = true;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDatenSucheCtrl.Execute");
        ergebnis = false;
    }
    // The callback set by a search captures the form, which is destroyed when this method returns,
    // so it must not stay in the controller.
    OnFortschritt = nullptr;
    return ergebnis;
}

// =============================================================================================
// Form

TDatenSucheForm::TDatenSucheForm(TComponent* aowner, TDatenSucheCtrl* c) : TqkForm(aowner, false), ctrl(c) {
    SetName(u"DatenSucheForm");
    SetCaption(Uebersetze(u"erweiterte Suche"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetHelpContext(kHilfe);
    SetClientSize(kBreite, 560);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);

    panelCaptions = Neu<TqkPanel>(this, this, u"panelCaptions");
    panelCaptions->SetAlign(alTop);
    panelCaptions->SetHeight(54);
    panelCaptions->SetBevelOuter(bvNone);
    panelCaptions->SetCaption(String());
    lCaption1 = Neu<TLabel>(this, panelCaptions, u"lCaption1");
    lCaption1->SetCaption(Uebersetze(u"Diplom-Datenbank"));
    lCaption1->Font().SetHeight(-18);
    lCaption1->Font().SetStyle(fsBold);
    lCaption1->SetBounds(16, 6, kBreite - 32, 24);
    lCaption2 = Neu<TLabel>(this, panelCaptions, u"lCaption2");
    lCaption2->SetCaption(Uebersetze(u"erweiterte Suche"));
    lCaption2->SetBounds(16, 32, kBreite - 32, 18);

    auto knopf = [this](TWinControl* p, const String& name, const String& caption, Integer x, Integer y, Integer b) {
        auto* k = Neu<TqkBitBtn>(this, p, name);
        k->SetCaption(caption);
        k->SetBounds(x, y, b, 28);
        return k;
    };
    auto haken = [this](const String& name, const String& caption) {
        auto* h = Neu<TCheckBox>(this, this, name);
        h->SetCaption(caption);
        return h;
    };

    etext = Neu<TLabel>(this, this, u"etext");
    etext->SetCaption(Uebersetze(u"Suchbegriff"));
    etext->SetBounds(16, 66, 300, 18);
    eName = Neu<TEdit>(this, this, u"eName");
    eName->SetText(String());
    eName->SetMaxLength(255);
    eName->SetBounds(16, 86, 300, 24);
    efuzzy = haken(u"efuzzy", Uebersetze(u"auch ähnliche Begriffe suchen"));
    efuzzy->SetBounds(330, 88, kBreite - 346, 20);

    lwo2 = Neu<TLabel>(this, this, u"lwo2");
    lwo2->SetCaption(Uebersetze(u"Es wird in folgenden Datenfeldern gesucht:"));
    e1 = haken(u"e1", Uebersetze(u"Datenfelder"));
    e2 = haken(u"e2", Uebersetze(u"Ausschreibung"));
    e3 = haken(u"e3", Uebersetze(u"eigene Notiz"));
    lwo = Neu<TLabel>(this, this, u"lwo");
    lwo->SetWordWrap(true);
    lwo->SetAutoSize(false);
    ldxcc = Neu<TLabel>(this, this, u"ldxcc");
    ldxcc->SetCaption(u"DXCC");
    sapdxcc = Neu<TBevel>(this, this, u"sapdxcc");
    sapdxcc->SetShape(bsBottomLine);
    cDXCC = Neu<TComboBox>(this, this, u"cDXCC");
    cDXCC->SetCharCase(ecUpperCase);
    calledxcc = haken(u"calledxcc", Uebersetze(u"alle DXCC"));

    btnstart = knopf(this, u"btnstart", Uebersetze(u"&Suche starten"), 16, 0, 140);
    btnanhalten = knopf(this, u"btnanhalten", Uebersetze(u"an&halten"), 164, 0, 110);
    btnneu = knopf(this, u"btnneu", Uebersetze(u"&Neue Suche"), 282, 0, 120);
    Label3 = Neu<TLabel>(this, this, u"Label3");
    Label3->SetCaption(Uebersetze(u"Suchergebnis"));
    Label3->Font().SetStyle(fsBold);
    lergebnis = Neu<TLabel>(this, this, u"lergebnis");
    lergebnis->SetCaption(String());
    egrid = Neu<TStringGrid>(this, this, u"egrid");
    egrid->SetFixedRows(1);
    egrid->SetFixedCols(0);
    egrid->SetOptions(egrid->Options() | goRowSelect | goColSizing);
    btnloesch = knopf(this, u"btnloesch", Uebersetze(u"gefundene Einträge aus der Datenbank löschen"), 16, 0, 330);

    panelbuttonskv4 = Neu<TqkPanel>(this, this, u"panelbuttonskv4");
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetCaption(String());
    btnhilfe = knopf(panelbuttonskv4, u"btnhilfe", Uebersetze(u"Hilfe"), 16, 9, 90);
    btnokkv4 = knopf(panelbuttonskv4, u"btnokkv4", String(), kBreite - 256, 9, 120);
    btnokkv4->SetqkKind(bkUebernahme);
    // Set after the kind so that it replaces whatever result the kind brings. The dialog is closed
    // by the click handler, which sets mrOk itself.
    btnokkv4->SetModalResult(mrNone);
    btnabbruchkv4 = knopf(panelbuttonskv4, u"btnabbruchkv4", String(), kBreite - 128, 9, 112);
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetCaption(Uebersetze(u"&Abbrechen"));

    btnstart->OnClick = [this](TObject*) { btnstartClick(); };
    // Sets just a flag. OnFortschritt reads it and passes it on to the loop in DoSuche as the
    // request to stop.
    btnanhalten->OnClick = [this](TObject*) { Sucheabbruchangefordert = true; };
    btnneu->OnClick = [this](TObject*) { btnneuClick(); };
    btnloesch->OnClick = [this](TObject*) { btnloeschClick(); };
    btnokkv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    btnhilfe->OnClick = [](TObject*) { Application->HelpContext(kHilfe); };
    eName->OnChange = [this](TObject*) { eNameChange(); };
    egrid->OnClick = [this](TObject*) { egridClick(); };
    egrid->OnDblClick = [this](TObject*) { egridDblClick(); };
    calledxcc->OnClick = [this](TObject*) { calledxccClick(); };
    OnCloseQuery = [this](TObject*, bool& darf) {
        if (ctrl && ctrl->InSuche) {
            // The search stops at its next record; the dialog closes after it.
            Sucheabbruchangefordert = true;
            schliessenNachSuche_ = true;
            darf = false;
        }
    };
    // Has to come last, because it fills and places the controls created above.
    FormCreate();
}

TDatenSucheForm::~TDatenSucheForm() {
    if (ctrl) ctrl->OnFortschritt = nullptr;
}

// Scales the dialog, takes title and headings from the controller and sets the starting state of
// the buttons. An empty title keeps the caption from the constructor.
void TDatenSucheForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    efuzzy->SetChecked(false);
    String kopf, titel;
    if (ctrl) ctrl->gridkopf(kopf, titel);
    if (!titel.empty()) lCaption1->SetCaption(titel);
    LayoutObjekt().FormLayout(this, true, true);
    egrid->SetColCount(4);
    egrid->SetRowCount(2);
    const Integer breiten[4] = {59, 78, 195, 167};
    for (Integer c = 0; c < 4; ++c) egrid->SetColWidths(c, Wert2ScreenX(breiten[c], eFontFaktorWidth));
    // Heading fields count from 1, grid columns from 0. The first four use the widths above; a
    // heading of six fields adds columns five and six, each with base width 100. Fields after the
    // twentieth are not read, and a shorter heading still leaves four columns.
    for (Integer n = 1; n <= 20; ++n) {
        const String h = Strings().FindeWertCSV(n, kopf, true);
        if (h.empty()) continue;
        if (n > egrid->ColCount()) {
            egrid->SetColCount(egrid->ColCount() + 1);
            egrid->SetColWidths(egrid->ColCount() - 1, Wert2ScreenX(100, eFontFaktorWidth));
        }
        egrid->SetCells(n - 1, 0, h);
    }
    btnstart->SetEnabled(false);
    btnanhalten->SetEnabled(false);
    btnloesch->SetEnabled(false);
    btnokkv4->SetEnabled(false);
    // First placement with the scaled sizes. DatenInForm repeats it once the record has decided
    // which optional rows are visible.
    OrdneZeilen();
}

void TDatenSucheForm::OrdneZeilen() {
    // Design units to the scaled window.
    const Integer w = ClientWidth();
    // Scales heights as well as widths by the client width, in whole numbers: at a width of 840,
    // D(16) is 16 * 840 / 560 = 24.
    auto D = [w](Integer v) { return v * w / kBreite; };
    Integer y = eName->Top() + eName->Height() + D(10);
    if (lwo2->Visible()) {
        lwo2->SetBounds(D(16), y, D(kBreite - 32), D(18));
        y += D(20);
    }
    if (e1->Visible() || e2->Visible() || e3->Visible()) {
        Integer x = D(16);
        for (TCheckBox* e : {e1, e2, e3}) {
            e->SetBounds(x, y, D(170), D(20));
            // A hidden box does not move x on, so the next visible one takes its place. At design
            // width with e1 hidden, e2 stands at 16 and e3 at 192.
            if (e->Visible()) x += D(176);
        }
        y += D(26);
    }
    if (lwo->Visible()) {
        lwo->SetBounds(D(16), y, D(kBreite - 32), D(36));
        y += D(42);
    }
    if (ldxcc->Visible() || cDXCC->Visible() || calledxcc->Visible()) {
        ldxcc->SetBounds(D(16), y + D(3), D(40), D(18));
        sapdxcc->SetBounds(D(58), y + D(2), D(12), D(14));
        cDXCC->SetBounds(D(74), y, D(240), D(24));
        calledxcc->SetBounds(D(330), y + D(2), D(150), D(20));
        y += D(32);
    }
    for (TqkBitBtn* b : {btnstart, btnanhalten, btnneu}) b->SetTop(y);
    y += btnstart->Height() + D(10);
    Label3->SetBounds(D(16), y, D(120), D(18));
    lergebnis->SetBounds(D(140), y, D(kBreite - 156), D(18));
    y += D(22);
    // The grid takes the height left above the delete button and the bottom panel, but at least
    // D(120). At design size without optional rows y is 180 here and unten is 560 - 46 - 28 - 10 =
    // 476, so the grid is 296 high and the delete button stands at 482.
    const Integer unten = ClientHeight() - panelbuttonskv4->Height() - btnloesch->Height() - D(10);
    egrid->SetBounds(D(16), y, D(kBreite - 32), std::max<Integer>(D(120), unten - y));
    btnloesch->SetTop(egrid->Top() + egrid->Height() + D(6));
}

// Makes b the button that Enter presses and takes that role from the other three, so the default
// follows the next likely step.
void TDatenSucheForm::Standardknopf(TqkBitBtn* b) {
    for (TqkBitBtn* k : {btnstart, btnneu, btnanhalten, btnokkv4}) k->SetDefault(k == b);
}

// With init true the visibility and captions are applied too, then the rows are placed again. The
// calls after a search or a deletion pass false, because their fresh records hold no such settings
// and would hide the optional controls.
void TDatenSucheForm::DatenInForm(TDatenSucheRec& r, bool init) {
    eName->SetText(r.ename_text);
    calledxcc->SetChecked(r.calledxcc_checked);
    // Records made by the click handlers carry no list, and the box then keeps its entries. The
    // items come before the index, which refers to them.
    if (r.cdxcc_list) cDXCC->Items().Assign(r.cdxcc_list);
    cDXCC->SetItemIndex(r.cdxcc_itemindex);
    efuzzy->SetChecked(r.efuzzy_checked);
    e1->SetChecked(r.e1_checked);
    e2->SetChecked(r.e2_checked);
    e3->SetChecked(r.e3_checked);
    if (init) {
        lwo2->SetVisible(r.lwo2_visible);
        e1->SetVisible(r.e1_visible);
        e2->SetVisible(r.e2_visible);
        e3->SetVisible(r.e3_visible);
        lwo->SetVisible(r.lwo_visible);
        ldxcc->SetVisible(r.ldxcc_visible);
        sapdxcc->SetVisible(r.sapdxcc_visible);
        cDXCC->SetVisible(r.cdxcc_visible);
        calledxcc->SetVisible(r.calledxcc_visible);
        // An empty caption means that the text from the constructor stays.
        if (!r.lwo_caption.empty()) lwo->SetCaption(r.lwo_caption);
        if (!r.btnLoesch_caption.empty()) btnloesch->SetCaption(r.btnLoesch_caption);
        if (!r.e1_caption.empty()) e1->SetCaption(r.e1_caption);
        if (!r.e2_caption.empty()) e2->SetCaption(r.e2_caption);
        if (!r.e3_caption.empty()) e3->SetCaption(r.e3_caption);
        if (!r.lwo2_caption.empty()) lwo2->SetCaption(r.lwo2_caption);
        OrdneZeilen();
    }
    // No list leaves the grid untouched, while an empty list clears it. Row 0 is the heading and
    // one data row always remains: five hits give six rows, none gives two.
    if (r.ergebnisliste) {
        const Integer n = r.ergebnisliste->Count();
        egrid->SetRowCount(std::max<Integer>(2, n + 1));
        for (Integer i = 1; i <= n; ++i) {
            const std::vector<String> werte = Strings().WerteCSV((*r.ergebnisliste)[i - 1], true);
            // Columns for which the line has no field are blanked, so that text of an earlier
            // search does not remain there.
            for (Integer c = 0; c < egrid->ColCount(); ++c)
                egrid->SetCells(c, i, static_cast<std::size_t>(c) < werte.size() ? werte[static_cast<std::size_t>(c)] : String());
        }
        if (n == 0)
            for (Integer c = 0; c < egrid->ColCount(); ++c) egrid->SetCells(c, 1, String());
    }
}

// Reads the inputs and the selected grid row. The hit list is not filled here; callers that need
// one build it themselves.
void TDatenSucheForm::DatenAusForm(TDatenSucheRec& r) {
    r.ename_text = eName->Text();
    r.calledxcc_checked = calledxcc->Checked();
    r.cdxcc_itemindex = cDXCC->ItemIndex();
    r.efuzzy_checked = efuzzy->Checked();
    r.e1_checked = e1->Checked();
    r.e2_checked = e2->Checked();
    r.e3_checked = e3->Checked();
    r.aktzeile = ZeileOhneTreffer(*egrid, egrid->Row());
    r.AktRow = egrid->Row();
}

void TDatenSucheForm::OnFortschritt(enumSucheFortschritt mode, Integer anzdurchsucht, Integer gefunden, bool& abbruch) {
    if (Sucheabbruchangefordert) abbruch = true;
    auto anzahl = [&] { return gefunden == 1 ? Uebersetze(u"1 Eintrag") : IntToStr(gefunden) + u" " + Uebersetze(u"Einträge"); };
    switch (mode) {
    case eSucheFInit: lergebnis->SetCaption(u"0"); break;
    case eSucheFProgress:
        // Label and message pump run on every hundredth record, to keep their cost low. Three hits
        // after 200 records read "3 Einträge  (200)".
        if (anzdurchsucht % 100 != 0) break;
        lergebnis->SetCaption(gefunden == 1 ? Uebersetze(u"1 Eintrag") + u" (" + IntToStr(anzdurchsucht) + u")"
                                            : anzahl() + u"  (" + IntToStr(anzdurchsucht) + u")");
        lergebnis->Repaint();
        Application->ProcessMessages();
        // The stop click may have arrived in ProcessMessages just now. Asking again ends the
        // search at this record instead of the next.
        if (Sucheabbruchangefordert) abbruch = true;
        break;
    case eSucheFEnd:
        lergebnis->SetCaption(anzahl());
        lergebnis->Repaint();
        break;
    }
}

// Blanks the rows while they all still exist, then shrinks to the heading and one data row.
// Shrinking alone would leave the first hit showing in row 1.
void TDatenSucheForm::LeereErgebnis() {
    for (Integer r = 1; r < egrid->RowCount(); ++r)
        for (Integer c = 0; c < egrid->ColCount(); ++c) egrid->SetCells(c, r, String());
    egrid->SetRowCount(2);
    egrid->SetRow(1);
    lergebnis->SetCaption(String());
}

void TDatenSucheForm::btnstartClick() {
    if (!ctrl) return;
    // A flag left over from an earlier stop would end this search at its first record, before
    // anything is checked.
    Sucheabbruchangefordert = false;
    // The search pumps messages, so clicks arrive while it runs. The buttons are switched for that
    // time, and Enter now means stop.
    btnabbruchkv4->SetEnabled(false);
    btnstart->SetEnabled(false);
    btnneu->SetEnabled(false);
    btnanhalten->SetEnabled(true);
    Standardknopf(btnanhalten);
    Integer treffer = 0;
    try {
        // The record and its hit list live only in this block. DatenInForm copies the hits into
        // the grid before they are freed.
        TDatenSucheRec r;
        DatenAusForm(r);
        ctrl->OnFortschritt = [this](enumSucheFortschritt m, Integer a, Integer g, bool& s) { OnFortschritt(m, a, g, s); };
        ctrl->DoSuche(r);
        DatenInForm(r, false);
        treffer = r.ergebnisliste ? r.ergebnisliste->Count() : 0;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDatenSucheForm.btnstartClick");
    }
    ctrl->OnFortschritt = nullptr;
    btnabbruchkv4->SetEnabled(true);
    // The term is read afresh, since it may have been edited during the search.
    btnstart->SetEnabled(!Trim(eName->Text()).empty());
    btnneu->SetEnabled(true);
    btnanhalten->SetEnabled(false);
    Standardknopf(btnneu);
    if (treffer > 0) {
        btnloesch->SetEnabled(true);
        egrid->SetEnabled(true);
    }
    // Carries out the close that OnCloseQuery refused while the search was running.
    if (schliessenNachSuche_) SetModalResult(mrCancel);
}

void TDatenSucheForm::btnloeschClick() {
    if (!ctrl) return;
    LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
    try {
        // A descendant can give the button this caption through btnLoesch_caption and another task
        // through LoescheEintraege; the question is then skipped. The comparison uses the
        // translated text, so the caption has to be set translated as well.
        if (btnloesch->Caption() == Uebersetze(u"Prefix-Info anzeigen") ||
            Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"),
                                     Uebersetze(u"Gefundene Datensätze aus der Datenbank löschen?"), true)) {
            TDatenSucheRec r;
            DatenAusForm(r);
            // A plain list, unlike the search's own: it keeps the grid's order and also lines that
            // are equal once the score is gone.
            r.ergebnisliste = std::make_unique<TStringList>();
            for (Integer row = 1; row < egrid->RowCount(); ++row) {
                const String z = ZeileOhneTreffer(*egrid, row);
                // A blank row of a four-column grid reads ";;;". Its first field is empty, so it
                // is not passed on for deletion.
                if (!Trim(Strings().FindeWertCSV(1, z, true)).empty()) r.ergebnisliste->Add(z);
            }
            const bool ok = ctrl->LoescheEintraege(r);
            // These lines lack the score. Dropping the list keeps DatenInForm from writing them
            // into the grid, where each field would land one column too far left.
            r.ergebnisliste.reset();
            DatenInForm(r, false);
            if (ok) {
                LeereErgebnis();
                btnokkv4->SetEnabled(false);
            }
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDatenSucheForm.btnloeschClick");
    }
    // Reached after an exception as well, so the button panel is handed back in each case.
    LayoutObjekt().InForm(panelbuttonskv4, nullptr);
}

// Clears the hits but keeps the term and the switches. The grid stays disabled until a search
// finds something.
void TDatenSucheForm::btnneuClick() {
    LeereErgebnis();
    egrid->SetEnabled(false);
    btnokkv4->SetEnabled(false);
    btnloesch->SetEnabled(false);
    if (eName->CanFocus()) eName->SetFocus();
}

void TDatenSucheForm::eNameChange() {
    // A term of blanks alone counts as empty and does not enable the start.
    btnstart->SetEnabled(!Trim(eName->Text()).empty());
    Standardknopf(btnstart);
}

void TDatenSucheForm::egridClick() {
    btnokkv4->SetEnabled(true);
    Standardknopf(btnokkv4);
}

// Does the work of a click first, then closes with mrOk, upon which Execute reads the selected
// row.
void TDatenSucheForm::egridDblClick() {
    egridClick();
    SetModalResult(mrOk);
}

// Choosing all DXCC rules out a single one, so both the index and the text of the box are cleared.
// Unticking enables the box again but does not bring back the earlier choice.
void TDatenSucheForm::calledxccClick() {
    cDXCC->SetEnabled(!calledxcc->Checked());
    if (calledxcc->Checked()) {
        cDXCC->SetItemIndex(-1);
        cDXCC->SetText(String());
    }
}
