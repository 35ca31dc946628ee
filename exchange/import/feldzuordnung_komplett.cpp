/*
 * Assigns the columns of a foreign log to QSO fields, in a dialog or silently, and stores the
 * result. Execute loads the current assignment into a transfer record, the form shows it and
 * compares it with the column names saved earlier, and after OK the way runs back through the
 * record to the project or import setting. Inside the form the Tag of an edit is the assignment
 * itself, a column number from 1 or 0 for none; its text only shows the name. Default values take
 * a shorter path: their buttons write to the import setting while the dialog is still open.
 */
#include "exchange/import/feldzuordnung_komplett.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cstring>

// A row's position is the index into edits, captions and the button arrays, and DatenInForm and
// DatenAusForm rely on fixed places: 14 for DOK, 46 for LDK, 36 to 45 for L1 to L10 and 47 to 56
// for M1 to M10. Moving a row breaks these. The last number is the key by which AktionText finds
// the field; 0 marks a field without a default value. fnSubMode has no row and travels through
// _submodenr instead.
const TFeldzuordnungFeld kFeldzuordnungFelder[66] = {
    {u"Call", u"eRufzeichen", fnRufZ, 2},       {u"Mode", u"eMode", fnMode, 16},
    {u"Freq.", u"eFrequenz", fnFreq, 18},       {u"Band", u"eBand", fnBand, 17},
    {u"Datum", u"eDatum", fnDatum, 1},          {u"CQ", u"eCQ", fnCQ, 4},
    {u"Kontinent", u"eKontinent", fnKontinent, 5}, {u"State", u"eState", fnState, 8},
    {u"County", u"eCounty", fnCounty, 9},       {u"WAE", u"eWAE", fnWAE, 11},
    {u"QSL sent", u"eqsls", fnQSLs, 13},        {u"QSL via", u"eqslvia", fnQSLvia, 36},
    {u"QSL rcvd", u"eQSLr", fnQSLr, 12},        {u"DXCC", u"eDXCC", fnDXCC, 3},
    {u"DOK, Gebiet 1", u"eDOK", fnDOK, 7},      {u"IOTA", u"eIOTA", fnIOTA, 10},
    {u"Locator", u"eLocator", fnLocator, 6},    {u"UTC", u"eUTC", fnUTC, 28},
    {u"ITU", u"eITU", fnITU, 21},               {u"Name", u"eQName", fnName, 19},
    {u"QTH", u"eQTH", fnQTH, 20},               {u"RST sent", u"eRSTs", fnRSTs, 30},
    {u"RST rcvd", u"eRSTr", fnRSTr, 31},        {u"SAT", u"esat", fnSAT, 35},
    {u"Endzeit", u"eUTCend", fnUTCEnd, 37},     {u"Freq 2", u"eFreq2", fnFreq2, 41},
    {u"Band 2", u"eBand2", fnBand2, 40},        {u"Nummer", u"eNr", fnNr, 59},
    {u"Remarks", u"eRem", fnRem, 29},           {u"RST WKD", u"eRSTWKD", fnRSTWKD, 48},
    {u"WKD", u"eWKD", fnWKD, 45},               {u"Eig.Loc", u"eEigLoc", fnEigLoc, 42},
    {u"Eig.TRX", u"eMyTRX", fnMyTRX, 34},       {u"Eig.Ant", u"eMyAnt", fnMyAnt, 33},
    {u"Eig.PWR", u"eMyPwr", fnMyPWr, 32},       {u"Special", u"eSpecial", fnSpecial, 38},
    {u"L1", u"eL1", fnL1, 60},                  {u"L2", u"eL2", fnL2, 61},
    {u"L3", u"eL3", fnL3, 62},                  {u"L4", u"eL4", fnL4, 63},
    {u"L5", u"eL5", fnL5, 64},                  {u"L6", u"eL6", fnL6, 65},
    {u"L7", u"eL7", fnL7, 75},                  {u"L8", u"eL8", fnL8, 76},
    {u"L9", u"eL9", fnL9, 77},                  {u"L10", u"eL10", fnL10, 78},
    {u"LDK, Gebiet 2", u"eLDK", fnLDK, 69},     {u"M1", u"eM1", fnM1, 51},
    {u"M2", u"eM2", fnM2, 52},                  {u"M3", u"eM3", fnM3, 53},
    {u"M4", u"eM4", fnM4, 54},                  {u"M5", u"eM5", fnM5, 55},
    {u"M6", u"eM6", fnM6, 56},                  {u"M7", u"eM7", fnM7, 79},
    {u"M8", u"eM8", fnM8, 80},                  {u"M9", u"eM9", fnM9, 81},
    {u"M10", u"eM10", fnM10, 82},               {u"AGCW", u"eAGCW", fnAGCW, 25},
    {u"DIG", u"eDIG", fnDIG, 24},               {u"MF", u"eMF", fnMF, 26},
    {u"ExCall", u"eExCall", fnExCall, 23},      {u"CallBem", u"eCallRem", fnCallRem, 27},
    {u"LogNotiz", u"eLogNotiz", fnLogNotiz, 66}, {u"CallNotiz", u"eCallNotiz", fnCallNotiz, 57},
    {u"Call-Präfix", u"ecprefix", fnCPrefix, 0}, {u"Call-Suffix", u"ecsuffix", fnCSuffix, 0},
};

namespace {

// The stored column name and the default value of a field in the import setting.
qkstring<12>* NameFeld(TImporteinstellung& r, enumFeldNr f) {
    // Txt is indexed by the enum value itself, without the reordering that the column bytes in
    // assiNr go through. Txt2 starts again at 0, so fnM7 lands at 62 - 58 = 4. fnSubMode has no
    // stored name and gives null, so the result must be tested.
    if (f < fnCPrefix) return &r.Txt[f];
    if (f == fnCPrefix) return &r.cprefixTxt;
    if (f == fnCSuffix) return &r.csuffixTxt;
    if (f < fnSubMode) return &r.Txt2[f - fnL7];
    return nullptr;
}
qkstring<100>* VorgabeFeld(TImporteinstellung& r, enumFeldNr f) {
    // Call prefix, call suffix and submode fall outside both ranges; they have no default value
    // and give null.
    if (f < fnCPrefix) return &r.VTxt[f];
    if (f >= fnL7 && f < fnSubMode) return &r.VTxt2[f - fnL7];
    return nullptr;
}
void SetzeAssi(TImporteinstellung& r, enumFeldNr f, Integer n) { SetzeAssiFeldNr(r, f, n); }
String Kurz(const String& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// The 20 names of tleer, 13 bytes each.
constexpr int kLeer = 20;
// Slot i starts at byte i * 13, so the last one, i = 19, covers bytes 247 to 259.
String LeerName(const TImporteinstellung& r, int i) {
    qkstring<12> q;
    std::memcpy(static_cast<void*>(&q), r.tleer + i * 13, 13);
    return AnsiToString(q.view());
}
void SetzeLeerName(TImporteinstellung& r, int i, const String& s) {
    qkstring<12> q;
    q.Assign(StringToAnsi(Kurz(s, 12)));
    std::memcpy(r.tleer + i * 13, static_cast<const void*>(&q), 13);
}

}  // namespace

// Zeroing keeps autore at 0 when no import setting gets loaded, so DatenInForm then skips its
// comparison with stored names.
TLogImportFeldzuordnungKomplettCtrlRec::TLogImportFeldzuordnungKomplettCtrlRec()
    : VorgabeRec(std::make_unique<TImporteinstellung>()) {
    std::memset(static_cast<void*>(VorgabeRec.get()), 0, sizeof(TImporteinstellung));
}

// ---------------------------------------------------------------- controller

void TLogImportFeldzuordnungKomplettCtrl::Init(TComponent* o, Byte imp, TdbProject* p, TdbImporteinstellungBase* e,
                                               bool zeigen) {
    // The mode in imp decides where the assignment lives: 2 means the import setting, other values
    // the project. With 0 the window can still be shown, but Execute saves nothing.
    aowner = o;
    import = imp;
    dbProjectFest = p;
    dbImportEinstellung = e;
    showFenster = zeigen;
}

void TLogImportFeldzuordnungKomplettCtrl::getFeldListe(TStrings& ts) const {
    const DBFeld* block = nullptr;
    // Declared outside the branches because block may point into it and is still read in the loop
    // at the end.
    TLZuvuzev ll{};
    if (import == 2) {
        if (dbImportEinstellung) block = dbImportEinstellung->getRecImporteinstellung().assiDBBlock;
    } else if (dbProjectFest) {
        ll = dbProjectFest->getLL_();
        block = ll.DBBlock;
    }
    if (!block) return;
    // The first empty name ends the list, so an entry's index is always its column number minus
    // one. The Tags of the edits depend on that.
    for (int i = 0; i < 52 && !block[i].s.empty(); ++i) ts.Add(AnsiToString(block[i].s.view()));
}

// Starts from the full column list and strikes out what is assigned or should stay hidden. tags
// holds the column numbers of the edits; the 0 of an empty edit matches nothing, since p starts at
// 1.
void TLogImportFeldzuordnungKomplettCtrl::getListeNichtZugeordnet(TStrings& tsListe,
                                                                   const std::array<Integer, 66>& tags) const {
    TStringList namen;
    getFeldListe(namen);
    TStringList liste(dupAccept, true, false);
    for (Integer i = 0; i < namen.Count(); ++i) liste.Add(namen[i]);
    // Deletes the first match only, so of two columns with the same name one remains until it is
    // struck out as well.
    auto entferne = [&](const String& s, bool genau) {
        for (Integer k = 0; k < liste.Count(); ++k)
            if (genau ? liste[k] == s : Strings().AnsiUpperCase(liste[k]) == Strings().AnsiUpperCase(s)) {
                liste.Delete(k);
                return;
            }
    };
    static const char16_t* verborgen[] = {u"LOTW_QSL_SE", u"EQSL_QSL_SE", u"LOTW_QSL_RC", u"EQSL_QSL_RC", u"SUBMODE",
                                          u"CN", u"DXCC_PFX", u"APP_QRZLOG_STATUS", u"APP_QRZLOG_"};
    for (Integer p = 1; p <= namen.Count(); ++p) {
        const String name = namen[p - 1];
        if (std::find(tags.begin(), tags.end(), p) != tags.end()) {
            entferne(name, false);
            // Both spellings count as one piece of information: once QSL_RKV is assigned, QSL_RCVD
            // need not be offered either. The next line does the same for the sent side.
            if (name == u"QSL_RKV") entferne(u"QSL_RCVD", false);
            if (name == u"QSL_SKV") entferne(u"QSL_SENT", false);
        }
        // These columns leave the list whether or not they are assigned.
        for (const char16_t* v : verborgen)
            if (name == v) entferne(name, true);
        // A DOK column is enough to hide DARC_DOK, even while DOK itself is still unassigned.
        if (name == u"DOK") entferne(u"DARC_DOK", true);
    }
    tsListe.Clear();
    for (Integer i = 0; i < liste.Count(); ++i) tsListe.Add(liste[i]);
}

// Changes the default value of one field on a copy of the import setting and writes the copy back
// at once, without waiting for OK. When a value is entered, the result says whether one is now
// stored, and the caller picks the button caption from it. Without an import setting the result is
// false.
bool TLogImportFeldzuordnungKomplettCtrl::AktionText(bool Loeschen, Integer FeldNr) {
    if (!dbImportEinstellung) return false;
    auto r = std::make_unique<TImporteinstellung>(dbImportEinstellung->getRecImporteinstellung());
    qkstring<100>* v = nullptr;
    // The keys other than 0 are unique in the table, so at most one row matches. Prefix and suffix
    // share 0 and must be skipped.
    for (const TFeldzuordnungFeld& f : kFeldzuordnungFelder)
        if (f.qsoNr != 0 && f.qsoNr == FeldNr) v = VorgabeFeld(*r, f.feld);
    bool ergebnis = true;
    if (v) {
        if (Loeschen) {
            *v = qkstring<100>{};
        } else {
            String text = AnsiToString(v->view());
            ToolsFkt().EingabeZeile(Uebersetze(u"Korvane - Zuvuzevimport"), Uebersetze(u"Feldvorgabewert:"), text,
                                    String(), false, 0, 0, String());
            // The default value holds 100 characters, so longer input is cut. An empty input
            // leaves the field without a default and makes the result false.
            v->Assign(StringToAnsi(Kurz(text, 100)));
            ergebnis = !v->empty();
        }
    }
    dbImportEinstellung->setRecImporteinstellung(*r);
    return ergebnis;
}

void TLogImportFeldzuordnungKomplettCtrl::InitDatenRec(TLogImportFeldzuordnungKomplettCtrlRec& R) {
    const ToSetupWeitere& w = *Setups().getWeitere();
    R.label10_s = w.DOKLang;
    R.label48_s = w.LDKLang;
    const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    for (std::size_t i = 1; i <= 10; ++i) {
        R.lL_s[i] = z.L[i].Name;
        R.lM_s[i] = z.M[i].Name;
    }
    // The project's numbers are loaded first and stay in force outside mode 2. In mode 2 the loop
    // at the end replaces all of them with those of the import setting.
    if (dbProjectFest) {
        const TLZuvuzev ll = dbProjectFest->getLL_();
        for (Integer f = 0; f < fnAnzahl; ++f) R.nr[f] = FeldNr(ll, static_cast<enumFeldNr>(f));
    }
    if (import == 0 || !dbImportEinstellung) return;
    *R.VorgabeRec = dbImportEinstellung->getRecImporteinstellung();
    if (import == 2)
        for (Integer f = 0; f < fnAnzahl; ++f) R.nr[f] = AssiFeldNr(*R.VorgabeRec, static_cast<enumFeldNr>(f));
}

void TLogImportFeldzuordnungKomplettCtrl::SpeichereDatenRec(TLogImportFeldzuordnungKomplettCtrlRec& R) {
    if (import == 2) {
        // The numbers only go into VorgabeRec here; the setRecImporteinstellung call further down
        // stores them, so it has to come after this loop.
        for (Integer f = 0; f < fnAnzahl; ++f) SetzeAssi(*R.VorgabeRec, static_cast<enumFeldNr>(f), R.nr[f]);
    } else if (dbProjectFest) {
        TLZuvuzev ll = dbProjectFest->getLL_();
        for (Integer f = 0; f < fnAnzahl; ++f) SetzeFeldNr(ll, static_cast<enumFeldNr>(f), R.nr[f]);
        dbProjectFest->setLL(ll);
        dbProjectFest->Change(eDBChangeStd, String());
    }
    if (dbImportEinstellung) dbImportEinstellung->setRecImporteinstellung(*R.VorgabeRec);
    ToSetupZusatzfelder z = *Setups().getZusatzfelder();
    for (std::size_t i = 1; i <= 10; ++i) {
        // A renamed additional field also gets vis set, while one with an unchanged name keeps the
        // flag as it was.
        if (z.L[i].Name != R.lL_s[i]) {
            z.L[i].Name = R.lL_s[i];
            z.L[i].vis = true;
        }
        if (z.M[i].Name != R.lM_s[i]) {
            z.M[i].Name = R.lM_s[i];
            z.M[i].vis = true;
        }
    }
    Setups().setZusatzfelder(z);
}

// Returns false when the whole import is to stop, which is the case for the modal result 7 or an
// exception while showing or saving. Cancel gives 2: nothing is taken from the form, yet the
// result is true and the caller can go on.
bool TLogImportFeldzuordnungKomplettCtrl::Execute() {
    NurUIThread("TLogImportFeldzuordnungKomplettCtrl.Execute");
    auto form = std::make_unique<TLogImportFeldzuordnungKomplettForm>(aowner, this);
    form_ = form.get();
    // Declared after form and therefore destroyed before it, so form_ is cleared before the window
    // goes, on every way out of the method.
    struct TAus {
        TLogImportFeldzuordnungKomplettCtrl* c;
        ~TAus() { c->form_ = nullptr; }
    } aus{this};
    TLogImportFeldzuordnungKomplettCtrlRec R;
    InitDatenRec(R);
    form->DatenInForm(R);
    // Starting at 1 makes a run without a window behave like OK: the assignment worked out in
    // DatenInForm is saved directly.
    Integer m = 1;
    try {
        if (showFenster) m = form->ShowTransparentModal(nullptr);
        if (m == 1 && import != 0) {
            // The default value buttons have written to the import setting while the window was
            // open. Without this fresh copy, saving would put the record from before the dialog
            // back and lose those values.
            if (dbImportEinstellung) *R.VorgabeRec = dbImportEinstellung->getRecImporteinstellung();
            form->DatenAusForm(R);
            SpeichereDatenRec(R);
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLogImportFeldzuordnungKomplettCtrl.Execute");
        return false;
    }
    return m != 7;
}

// ---------------------------------------------------------------- window

TLogImportFeldzuordnungKomplettForm::TLogImportFeldzuordnungKomplettForm(TComponent* aowner,
                                                                         TLogImportFeldzuordnungKomplettCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(u"Importassistent");
    SetHelpContext(300050003);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    SetClientSize(1010, 690);

    // The components get the form as owner, which frees them with itself, so the raw pointers need
    // no delete.
    panelCaptions = new TqkPanel(this);
    panelCaptions->SetParent(this);
    panelCaptions->SetBevelOuter(bvNone);
    panelCaptions->SetHeight(96);
    panelCaptions->SetAlign(alTop);
    auto label = [this](TWinControl* p, Integer x, Integer y, Integer b, const char16_t* text) {
        auto* l = new TLabel(this);
        l->SetParent(p);
        l->SetAutoSize(false);
        l->SetBounds(x, y, b, 16);
        l->SetShowAccelChar(false);
        l->SetCaption(text);
        return l;
    };
    lCaption1 = label(panelCaptions, 16, 8, 600, u"Importeinstellungen - Feldzuordnung");
    lCaption1->Font().SetHeight(-19);
    lCaption1->SetHeight(24);
    lCaption2 = label(panelCaptions, 16, 36, 600, u"Welches Feld enthält... ?");
    lCaption2->Font().SetStyle(fsBold);
    label(panelCaptions, 16, 56, 980,
          u"Das Programm versucht die Felder automatisch zuzuordnen. Ein noch nicht zugeordnetes Feld kann man mit der "
          u"Maus aus der linken Liste in die rechten Textfelder ziehen.");
    label(panelCaptions, 16, 74, 980, u"Vorgabewerte können mit den <...>-Schaltern eingetragen werden.");

    panelschalter = new TqkPanel(this);
    panelschalter->SetParent(this);
    panelschalter->SetBevelOuter(bvNone);
    panelschalter->SetHeight(46);
    panelschalter->SetAlign(alBottom);
    btnhilfe = new TqkBitBtn(this);
    btnhilfe->SetParent(panelschalter);
    btnhilfe->SetqkKind(bkHelp);
    btnhilfe->SetCaption(u"Hilfe");
    btnhilfe->SetBounds(12, 8, 100, 30);
    btnhilfe->OnClick = [](TObject*) { Application->HelpContext(300050003); };
    btnabbruch = new TqkBitBtn(this);
    btnabbruch->SetParent(panelschalter);
    btnabbruch->SetqkKind(bkCancel);
    btnabbruch->SetCaption(u"&Abbrechen");
    // The buttons are lined up from the right edge of the 1010 wide client area with gaps of 8:
    // the left edges come to 888, 770 and 542.
    btnabbruch->SetBounds(1010 - 12 - 110, 8, 110, 30);
    btnabbruch->OnClick = [this](TObject*) { SetModalResult(2); };
    btnOK = new TqkBitBtn(this);
    btnOK->SetParent(panelschalter);
    btnOK->SetCaption(u"&OK");
    btnOK->SetBounds(1010 - 12 - 110 - 8 - 110, 8, 110, 30);
    btnOK->OnClick = [this](TObject*) { SetModalResult(1); };
    btnabbruchkomplett = new TqkBitBtn(this);
    btnabbruchkomplett->SetParent(panelschalter);
    btnabbruchkomplett->SetCaption(u"gesamten Import abbrechen");
    btnabbruchkomplett->SetBounds(1010 - 12 - 110 - 8 - 110 - 8 - 220, 8, 220, 30);
    // Execute tells the buttons apart by these values: 1 saves, 2 only closes, 7 ends the import.
    btnabbruchkomplett->OnClick = [this](TObject*) { SetModalResult(7); };

    panelliste = new TqkPanel(this);
    panelliste->SetParent(this);
    panelliste->SetBevelOuter(bvNone);
    panelliste->SetWidth(190);
    panelliste->SetAlign(alLeft);
    lnichtzugeordnet = label(panelliste, 12, 8, 170, u"noch nicht zugeordnet:");
    listefelder = new TListBox(this);
    listefelder->SetParent(panelliste);
    listefelder->SetBounds(12, 28, 166, 500);
    // The list starts a drag by itself in this mode; the handlers of the edits below decide where
    // it may end.
    listefelder->SetDragMode(dmAutomatic);

    panelrechts = new TqkPanel(this);
    panelrechts->SetParent(this);
    panelrechts->SetBevelOuter(bvNone);
    panelrechts->SetAlign(alClient);
    for (Integer i = 0; i < 66; ++i) {
        const TFeldzuordnungFeld& f = kFeldzuordnungFelder[i];
        // Three columns of 22 rows: field 47 gets column 47 / 22 = 2 and row 47 % 22 = 3, so x = 8
        // + 544 = 552 and y = 8 + 72 = 80.
        const Integer x = 8 + (i / 22) * 272, y = 8 + (i % 22) * 24;
        captions[i] = label(panelrechts, x, y + 3, 84, f.caption);
        auto* e = new TqkEdit(this);
        e->TComponent::SetName(f.edit);
        e->SetParent(panelrechts);
        e->SetBounds(x + 86, y, 120, 22);
        // Typing would change the text but not the Tag, and the Tag is what gets saved.
        // Assignments therefore change only by dropping or deleting.
        e->SetReadOnly(true);
        e->SetTabOrder(i);
        e->OnDragOver = [this](TObject*, TObject* source, Integer, Integer, TDragState, bool& accept) {
            accept = source == listefelder;
        };
        // The handler runs long after the loop has ended, so i has to be captured by value.
        e->OnDragDrop = [this, i](TObject*, TObject* source, Integer, Integer) {
            if (source == listefelder) Fallen(i);
        };
        e->OnClick = [this, e](TObject*) { Normal(e); };
        edits[i] = e;
        auto knopf = [&](Integer bx, const char16_t* text, const char16_t* hint) {
            auto* b = new TSpeedButton(this);
            b->SetParent(panelrechts);
            b->SetBounds(bx, y, 22, 22);
            b->SetCaption(text);
            b->SetHint(hint);
            b->SetShowHint(true);
            return b;
        };
        loeschen[i] = knopf(x + 208, u"X", u"Feldinhalt löschen");
        loeschen[i]->SetTag(1);
        loeschen[i]->OnClick = [this, i](TObject*) { FeldSchalterClick(i, true); };
        // Call prefix and call suffix get no such button, which is why the other methods test
        // vorgabe[i] before using it.
        if (f.qsoNr != 0) {
            vorgabe[i] = knopf(x + 232, u"...", u"Vorgabewert eintragen");
            vorgabe[i]->SetTag(2);
            vorgabe[i]->OnClick = [this, i](TObject*) { FeldSchalterClick(i, false); };
        }
    }
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, false);
    btnabbruchkomplett->SetqkautoWidth(32);
    SetActiveControl(btnOK);
}

TqkEdit* TLogImportFeldzuordnungKomplettForm::Edit(const String& name) const {
    for (Integer i = 0; i < 66; ++i)
        if (name == kFeldzuordnungFelder[i].edit) return edits[i];
    return nullptr;
}

// Takes the red mark off an edit. While UseThemes holds, the colour is left as it is.
void TLogImportFeldzuordnungKomplettForm::Normal(TqkEdit* e) {
    if (!LayoutObjekt().UseThemes()) e->SetColor(clWindow);
}

// Works in two passes: first the column numbers from R, then, if autore is set, the column names
// saved earlier. A saved name that still occurs in the log wins over the number, which matters
// when the log's columns have moved.
void TLogImportFeldzuordnungKomplettForm::DatenInForm(TLogImportFeldzuordnungKomplettCtrlRec& R) {
    TStringList namen;
    Ctrl->getFeldListe(namen);
    // An empty name leaves the caption from the table standing. For the additional fields
    // DatenAusForm recognises that standard caption again.
    if (!R.label10_s.empty()) captions[14]->SetCaption(R.label10_s);
    if (!R.label48_s.empty()) captions[46]->SetCaption(R.label48_s);
    for (Integer i = 1; i <= 10; ++i) {
        const Integer l = 35 + i;  // L1..L10 at 36..45
        const Integer m = 46 + i;  // M1..M10 at 47..56
        if (!R.lL_s[i].empty()) captions[l]->SetCaption(R.lL_s[i]);
        if (!R.lM_s[i].empty()) captions[m]->SetCaption(R.lM_s[i]);
    }
    const TImporteinstellung& v = *R.VorgabeRec;
    for (Integer i = 0; i < 66; ++i) {
        const enumFeldNr f = kFeldzuordnungFelder[i].feld;
        const Integer n = R.nr[f];
        TqkEdit* e = edits[i];
        // A number beyond the present column list is dropped: with 30 columns, 31 gives an empty
        // edit and Tag 0.
        if (n >= 1 && n <= namen.Count()) {
            e->SetText(namen[n - 1]);
            e->SetTag(n);
        } else {
            e->SetText(String());
            e->SetTag(0);
        }
        if (vorgabe[i]) {
            const qkstring<100>* d = VorgabeFeld(const_cast<TImporteinstellung&>(v), f);
            vorgabe[i]->SetCaption(d && !d->empty() ? u"V" : u"...");
        }
    }
    // Submode has no edit, so its number is kept here until DatenAusForm puts it back into the
    // record.
    _submodenr = R.nr[fnSubMode];
    if (v.autore != 0) {
        std::vector<String> leer;
        for (int k = 0; k < kLeer; ++k)
            if (const String s = LeerName(v, k); !s.empty()) leer.push_back(s);
        for (Integer i = 0; i < 66; ++i) {
            TqkEdit* e = edits[i];
            const qkstring<12>* q = NameFeld(const_cast<TImporteinstellung&>(v), kFeldzuordnungFelder[i].feld);
            const String gespeichert = q ? AnsiToString(q->view()) : String();
            if (!gespeichert.empty()) {
                const Integer p = namen.IndexOf(gespeichert);
                // The second test insists on the exact spelling, even if IndexOf should match
                // without regard to case.
                if (p >= 0 && namen[p] == gespeichert) {
                    if (e->Text() != gespeichert) {
                        e->SetText(gespeichert);
                        e->SetTag(p + 1);
                    }
                    Normal(e);
                } else if (!e->Text().empty()) {
                    // The saved column does not occur in this log, but the number has assigned
                    // another one. It stays and is marked, because it differs from the earlier
                    // choice.
                    e->SetColor(clRed);
                }
            } else if (!e->Text().empty()) {
                // The definition stored no column for this field: a column then left unassigned
                // loses its automatic assignment, any other stays and is marked.
                const String t = Kurz(e->Text(), 12);
                // The saved list holds names of at most 12 characters, so the edit's text had to
                // be cut the same way to be comparable.
                if (std::find(leer.begin(), leer.end(), t) != leer.end()) {
                    e->SetText(String());
                    e->SetTag(0);
                    Normal(e);
                } else {
                    e->SetColor(clRed);
                }
            }
        }
    }
    // Comes last because the list of free columns is worked out from the Tags set above.
    AktualisiereNichtZugeordnet();
}

void TLogImportFeldzuordnungKomplettForm::DatenAusForm(TLogImportFeldzuordnungKomplettCtrlRec& R) {
    R.label10_s = captions[14]->Caption();
    R.label48_s = captions[46]->Caption();
    for (Integer i = 1; i <= 10; ++i) {
        const Integer l = 35 + i;
        const Integer m = 46 + i;
        R.lL_s[i] = captions[l]->Caption();
        R.lM_s[i] = captions[m]->Caption();
        const String lStd = u"L" + IntToStr(i), mStd = u"M" + IntToStr(i);
        // An additional field that still has its standard caption takes the name of its column:
        // with caption L3 and column CONTEST assigned, lL_s[3] becomes CONTEST, and
        // SpeichereDatenRec stores it as the field's name.
        if (edits[l]->Tag() != 0 && R.lL_s[i] == lStd) R.lL_s[i] = edits[l]->Text();
        if (edits[m]->Tag() != 0 && R.lM_s[i] == mStd) R.lM_s[i] = edits[m]->Text();
        // Still the standard caption means there is nothing to rename. Putting the stored name
        // back, which may be empty, keeps SpeichereDatenRec from seeing a difference and saving
        // the caption as a name.
        if (R.lL_s[i] == lStd) R.lL_s[i] = Setups().getZusatzfelder()->L[static_cast<std::size_t>(i)].Name;
        if (R.lM_s[i] == mStd) R.lM_s[i] = Setups().getZusatzfelder()->M[static_cast<std::size_t>(i)].Name;
    }
    for (Integer i = 0; i < 66; ++i) R.nr[kFeldzuordnungFelder[i].feld] = edits[i]->Tag();
    R.nr[fnSubMode] = _submodenr;
    TImporteinstellung& v = *R.VorgabeRec;
    // These names are what the second pass of DatenInForm compares with next time. An unassigned
    // field is stored as empty, which there leads to the search in the list of free columns.
    for (Integer i = 0; i < 66; ++i)
        if (qkstring<12>* q = NameFeld(v, kFeldzuordnungFelder[i].feld))
            q->Assign(StringToAnsi(Kurz(edits[i]->Text(), 12)));
    // Only the first 20 free columns are kept. With fewer, the remaining slots are written empty
    // so that no name from an earlier import stays behind.
    for (int k = 0; k < kLeer; ++k)
        SetzeLeerName(v, k, k < listefelder->Items().Count() ? listefelder->Items()[k] : String());
}

// Rebuilds the list of free columns from the Tags of all edits. It has to run after a Tag changes,
// since nothing else keeps the list in step.
void TLogImportFeldzuordnungKomplettForm::AktualisiereNichtZugeordnet() {
    std::array<Integer, 66> tags{};
    for (Integer i = 0; i < 66; ++i) tags[i] = edits[i]->Tag();
    TStringList liste;
    Ctrl->getListeNichtZugeordnet(liste, tags);
    listefelder->Items().Clear();
    for (Integer i = 0; i < liste.Count(); ++i) listefelder->Items().Add(liste[i]);
    if (liste.Count() > 0) {
        lnichtzugeordnet->SetCaption(Uebersetze(u"noch nicht zugeordnet:"));
        // Taking the parent's font again undoes the bold green set in the other branch.
        lnichtzugeordnet->SetParentFont(true);
        listefelder->SetColor(clWindow);
    } else {
        lnichtzugeordnet->SetCaption(Uebersetze(u"alle Felder zugeordnet"));
        lnichtzugeordnet->SetParentFont(false);
        lnichtzugeordnet->Font().SetStyle(fsBold);
        lnichtzugeordnet->Font().SetColor(clGreen);
        listefelder->SetColor(panelliste->Color());
    }
}

// The list shows only the free columns, so its index says nothing about the column number. The
// name is looked up in the full list instead: found at index 2, it gives Tag 3. A previous
// assignment of this edit is overwritten, and the refresh can then offer its column again.
void TLogImportFeldzuordnungKomplettForm::Fallen(Integer i) {
    const Integer sel = listefelder->ItemIndex();
    if (sel < 0 || sel >= listefelder->Items().Count()) return;
    const String name = listefelder->Items()[sel];
    TStringList namen;
    Ctrl->getFeldListe(namen);
    for (Integer p = 0; p < namen.Count(); ++p)
        if (namen[p] == name) {
            edits[i]->SetText(name);
            edits[i]->SetTag(p + 1);
            Normal(edits[i]);
            AktualisiereNichtZugeordnet();
            return;
        }
}

void TLogImportFeldzuordnungKomplettForm::FeldSchalterClick(Integer i, bool loeschenGedrueckt) {
    // The bottom buttons are locked while the click is handled, so the window cannot be closed
    // while the input for a default value is open. The destructor unlocks them, also after an
    // exception.
    panelschalter->SetEnabled(false);
    struct TWieder {
        TqkPanel* p;
        ~TWieder() { p->SetEnabled(true); }
    } wieder{panelschalter};
    const Integer qso = kFeldzuordnungFelder[i].qsoNr;
    if (loeschenGedrueckt) {
        edits[i]->SetTag(0);
        edits[i]->SetText(String());
        Normal(edits[i]);
        // Deleting clears the default value together with the column, and at once in the import
        // setting, so a later Cancel does not bring it back. Prefix and suffix have the key 0 and
        // nothing to clear.
        if (qso != 0) Ctrl->AktionText(true, qso);
        if (vorgabe[i]) vorgabe[i]->SetCaption(u"...");
        AktualisiereNichtZugeordnet();
    } else if (vorgabe[i]) {
        vorgabe[i]->SetCaption(Ctrl->AktionText(false, qso) ? u"V" : u"...");
    }
}
