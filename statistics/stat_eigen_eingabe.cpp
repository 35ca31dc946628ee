/*
 * Edits the definition of one extended statistics list in a modal dialog. Execute copies the
 * definition into a plain record, lets the form show it, and on OK reads the form back into the
 * same record and writes that to the definition. The statistic kind decides which options are
 * visible, locked or renamed, and three "only ..." options exclude each other, both when the
 * record is filled and on each click. Init must run first, since without a definition nothing is
 * shown or saved.
 */
#include "statistics/stat_eigen_eingabe.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/statistiken.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/winskal.h"

#include <cstdio>
#include <exception>

namespace {

// Ties a check box to its band number, which is the index into band[] of both the form and the
// record. The table below has to hold each number from 1 to 25 exactly once: DatenInForm and
// DatenAusForm dereference band[1] to band[25] without a null test. The order of the rows only
// affects the position on screen.
struct TBandBox {
    Integer nr;
    const char16_t* name;
    const char16_t* caption;
};
// The band boxes in the order they are shown, with their list band numbers.
const TBandBox kBaender[] = {
    {1, u"e160m", u"160 m"}, {2, u"e80m", u"80 m"},   {3, u"e40m", u"40 m"},     {4, u"e30m", u"30 m"},
    {5, u"e20m", u"20 m"},   {6, u"e17m", u"17 m"},   {7, u"e15m", u"15 m"},     {8, u"e12m", u"12m"},
    {9, u"e10m", u"10 m"},   {10, u"e6m", u"6 m"},    {21, u"e4m", u"4 m"},      {11, u"e2m", u"2 m"},
    {25, u"e1p25m", u"1.25m"}, {12, u"e70c_", u"70 cm"}, {24, u"e33c", u"33 cm"}, {13, u"e23c", u"23 cm"},
    {14, u"e13c", u"13 cm"}, {15, u"e9c", u"9 cm"},   {16, u"e6c", u"6 cm"},     {17, u"e3c", u"3 cm"},
    {18, u"e1p2c", u"1.2 cm"}, {20, u"e0p6c", u"0,6 cm"}, {22, u"e60m", u"60 m"}, {23, u"e630m", u"630 m"},
    {19, u"e2189m", u"2189 m"},
};
// Indexed directly by mode number 1 to 13, hence the null entry at 0. The captions of 5 to 10 are
// only initial ones; DatenInForm replaces them with the texts from the mode table.
const char16_t* const kModi[14] = {nullptr, u"CW",  u"SSB",  u"AM",   u"FM",       u"RTTY", u"AMTOR",
                                   u"PACTOR", u"FAX", u"ATV", u"SSTV", u"sonstige", u"PSK", u"PACKET"};
// Component names under the same index as kModi, so both arrays have to be changed together.
const char16_t* const kModiNamen[14] = {nullptr, u"ecw",  u"essb", u"eam",  u"efm",  u"ertty",  u"eamtor",
                                        u"epactor", u"efax", u"eatv", u"esstv", u"esat", u"epsk", u"epacket"};

// True for kinds that can't offer the options about entries not worked or not confirmed. DOK and
// LDK are locked only when asdxcc names something other than DL; an empty asdxcc leaves them open.
bool KindSperre(enumStatTyp t, const String& asdxcc) {
    if (t == stSpecial || (t >= stLog1 && t <= stLog6) || (t >= stLog7 && t <= stLog10)) return true;
    return (t == stDOK || t == stLDK) && !asdxcc.empty() && asdxcc != u"DL";
}

// Formats with one decimal and a comma, padded to four characters: 50 gives "50,0", while 5 gives
// " 5,0" with a leading space. SpeichereDatenRec trims that space before it tests the text as a
// number.
String Radius(double d) {
    char b[32];
    std::snprintf(b, sizeof b, "%4.1f", d);
    String s;
    for (const char* p = b; *p; ++p) s += *p == '.' ? u',' : Char(*p);
    return s;
}

// The form is the owner and so frees the box, while the parent is the group box that x and y are
// relative to. The fixed height of 18 fits the row spacing of 22 used by the callers.
TCheckBox* Box(TComponent* owner, TWinControl* parent, const String& name, const String& caption, Integer x, Integer y,
               Integer w) {
    auto* b = Neu<TCheckBox>(owner, parent, name);
    b->SetCaption(caption);
    b->SetBounds(x, y, w, 18);
    return b;
}

}  // namespace

// ---------------------------------------------------------------- controller

void TStatEigListenEingabeCtrl::Init(TComponent* owner, TdbStatListe* def, enumsetStatTyp was, const String& dx) {
    // Only the pointers are kept, so the definition and the owner have to outlive the call of
    // Execute.
    aowner = owner;
    dbStatListe = def;
    StatWas = was;
    asdxcc = dx;
}

// Fills the record from the definition without changing the definition. The suffixes tell the
// fields apart: _s text, _v visible, _e enabled, _b checked. The order matters in the middle part:
// enable flags start as true, the lock of the kind comes next, and the exclusions between the
// options are applied last to the values that remain.
void TStatEigListenEingabeCtrl::InitDatenRec(TStatEigListenEingabeCtrlRec& r) {
    r = TStatEigListenEingabeCtrlRec{};
    if (!dbStatListe) return;
    const TdbStatListe& d = *dbStatListe;
    const enumStatTyp typ = Statistiken().GetStatTypFromSet(StatWas);
    // The mode table's text can be a comma-separated list, which is too much for a check box, so
    // plain "RTTY" stands in for it.
    r.eRTTYcaption_s = Modi().getModeRTTY().find(u',') != String::npos ? String(u"RTTY") : Modi().getModeRTTY();
    r.eAmtorcaption_s = Modi().getModeAMTOR();
    r.ePactorcaption_s = Modi().getModePactor();
    r.efaxcaption_s = Modi().getModeFAX();
    r.esstvcaption_s = Modi().getModeSSTV();
    r.eatvcaption_s = Modi().getModeATV();
    r.eName_s = d.Name();
    r.estatkurzname_s = Statistiken().GetStatString(StatWas, 3);
    r.estatnamecaption_s = Statistiken().GetStatString(StatWas, 0) + Uebersetze(u"-Name");
    r.estatname_v = typ != stCQ && typ != stCont && typ != stSpecial && typ != stLoc4;
    const String& k = r.estatkurzname_s;
    r.enichtgearbeitetcaption_s = Uebersetze(u"auch nicht-gearbeitete") + u" " + k + u" " + Uebersetze(u"auflisten");
    r.enurbestaetigtcaption_s = Uebersetze(u"nur bestätigte") + u" " + k + u" " + Uebersetze(u"auflisten");
    r.enurnichtbestaetigtcaption_s = Uebersetze(u"nur nicht-bestätigte") + u" " + k + u" " + Uebersetze(u"auflisten");
    r.enurnichtgearbeitetcaption_s = Uebersetze(u"nur nicht-gearbeitete") + u" " + k + u" " + Uebersetze(u"auflisten");
    // One edit field serves two kinds: a radius for stLoc4, a state for stCounty. For other kinds
    // it stays hidden, and SpeichereDatenRec ignores its text.
    r.elocumkreisstate_v = typ == stLoc4 || typ == stCounty;
    r.edeleted_v = typ == stDXCC || typ == stWAE;
    r.eentfbeam_v = typ == stDXCC;
    r.enichtgearbeitet_e = r.enurnichtbestaetigt_e = r.enurnichtgearbeitet_e = true;
    r.eDatum_e = r.eCall_e = r.ebandoben_e = r.enurbestaetigteQSO_e = true;
    const bool sperre = KindSperre(typ, asdxcc);
    if (sperre) r.enichtgearbeitet_e = r.enurnichtbestaetigt_e = r.enurnichtgearbeitet_e = false;
    // Bands and modes are numbered from 1, so slot 0 of both arrays stays unused.
    for (Integer i = 1; i <= 25; ++i) r.band[size_t(i)] = d.getBaender(i);
    for (Integer i = 1; i <= 13; ++i) r.mode[size_t(i)] = d.getModi(i);
    r.emalle_b = d.alleModi();
    r.eballe_b = d.alleBaender();
    r.ebandoben_b = d.bandoben();
    r.estatname_b = d.statname();
    r.eCall_b = d.EintragCall();
    r.eDatum_b = d.EintragDatum();
    r.enurBestaetigteQSO_b = d.nurBestaetigteQSO();
    r.li_i = d.EintragBreite();
    r.eauchDeleted_b = d.auchdeleted();
    r.enichtgearbeitet_b = d.AuchLeere();
    r.enurnichtgearbeitet_b = d.nurnichtgearbeitet();
    r.enurnichtbestaetigt_b = d.nurNichtBestaetigt();
    // Stored ticks of a locked kind are dropped before the exclusions below look at them;
    // otherwise an option the user can't reach could disable others.
    if (sperre) r.enichtgearbeitet_b = r.enurnichtgearbeitet_b = r.enurnichtbestaetigt_b = false;
    // "Only not worked" implies "also not worked", so that box is ticked and frozen along with
    // those that need a QSO. With this flag stored, the user sees two ticks but can change only
    // the "only not worked" one of them.
    if (r.enurnichtgearbeitet_b) {
        r.enichtgearbeitet_b = true;
        r.enurnichtbestaetigt_e = r.enichtgearbeitet_e = r.eDatum_e = r.eCall_e = r.ebandoben_e =
            r.enurbestaetigteQSO_e = false;
    }
    // The same exclusions as in the click handlers, needed here so that the dialog already opens
    // in a consistent state.
    if (r.enurnichtbestaetigt_b) r.enurbestaetigteQSO_e = r.enurnichtgearbeitet_e = false;
    if (r.enurBestaetigteQSO_b) r.enurnichtbestaetigt_e = r.enurnichtgearbeitet_e = false;
    if (r.enurnichtbestaetigt_b || r.enurBestaetigteQSO_b) r.enichtgearbeitet_e = false;
    if (typ == stCounty) {
        r.elocumkreisState_s = d.State();
        r.llocumkreisState_s = Uebersetze(u"Nur State (Kürzel)");
    } else {
        r.elocumkreisState_s = Radius(d.LocUmkreis());
        r.llocumkreisState_s = Uebersetze(u"Umkreis in km");
    }
    // An empty sign is shown as the one from the QSL settings. Since the field is written back on
    // OK, the list then holds that sign itself.
    r.estatbestaetigtzeichen_s = d.StatBestaetigtZeichen();
    if (r.estatbestaetigtzeichen_s.empty()) r.estatbestaetigtzeichen_s = Setups().getQSL()->BestaetigtZeichen;
    r.estatbestaetigtzeichenvisible_b = true;
    r.eentfbeam_b = d.EntfBeam();
}

// Writes the record into the definition and returns false only if there is none. It expects a
// record that went through InitDatenRec, because li_i is not on the form and merely travels from
// there back to setEintragBreite.
bool TStatEigListenEingabeCtrl::SpeichereDatenRec(const TStatEigListenEingabeCtrlRec& r) {
    if (!dbStatListe) return false;
    TdbStatListe& d = *dbStatListe;
    const enumStatTyp typ = Statistiken().GetStatTypFromSet(StatWas);
    d.SetName(r.eName_s);
    for (Integer i = 1; i <= 25; ++i) d.setBaender(i, r.band[size_t(i)]);
    for (Integer i = 1; i <= 13; ++i) d.setModi(i, r.mode[size_t(i)]);
    d.setAlleModi(r.emalle_b);
    d.setAlleBaender(r.eballe_b);
    d.setBandoben(r.ebandoben_b);
    d.setStatname(r.estatname_b);
    // Compares with the old flags, so it has to stay ahead of the two setters below. Columns are
    // cleared only when the list gains or loses call and date altogether: switching from call only
    // to date only keeps them, unticking both clears them.
    if ((r.eCall_b || r.eDatum_b) != (d.EintragCall() || d.EintragDatum())) d.ClearSpalten();
    d.setEintragCall(r.eCall_b);
    d.setEintragDatum(r.eDatum_b);
    d.setNurBestaetigteQSO(r.enurBestaetigteQSO_b);
    d.setEintragBreite(Byte(r.li_i));
    d.setAuchdeleted(r.eauchDeleted_b);
    d.setAuchLeere(r.enichtgearbeitet_b);
    d.setNurnichtgearbeitet(r.enurnichtgearbeitet_b);
    d.setNurNichtBestaetigt(r.enurnichtbestaetigt_b);
    // Repeats the implication on the stored data, so the definition keeps the rule whatever the
    // record says about the other box.
    if (d.nurnichtgearbeitet()) d.setAuchLeere(true);
    // An empty field means radius 0. Text that isn't a number changes nothing, so the previous
    // radius stays.
    if (typ == stLoc4) {
        const String t = Strings().trim(r.elocumkreisState_s);
        if (t.empty())
            d.setLocUmkreis(0);
        else if (Strings().IstZahl(t, false))
            d.setLocUmkreis(Strings().Str2Double(t));
    }
    // The edit field accepts six characters because it also serves the radius; a state is cut to
    // its first two, so "NY 12" is stored as "NY". An empty field gives an empty state.
    if (typ == stCounty) d.setState(Strings().trim(r.elocumkreisState_s).substr(0, 2));
    d.SetStatBestaetigtZeichen(r.estatbestaetigtzeichen_s);
    d.setEntfBeam(r.eentfbeam_b);
    return true;
}

// Returns true only if the user confirmed and the record was written. On Cancel the definition is
// untouched, as only SpeichereDatenRec changes it.
bool TStatEigListenEingabeCtrl::Execute() {
    if (!dbStatListe) return false;
    // A full copy of the edit image, taken before anything can fail, so that an exception halfway
    // through the setters can be undone.
    const TStatListe vorher = dbStatListe->neuRecStatListe;
    bool ok = false;
    TStatEigListenEingabeForm* f = nullptr;
    try {
        TStatEigListenEingabeCtrlRec r;
        InitDatenRec(r);
        // Created inside the try block, with f starting as null: if the constructor throws, the
        // delete at the end is harmless.
        f = new TStatEigListenEingabeForm(aowner, this);
        Form = f;
        f->DatenInForm(r);
        // aowner is only known as a TComponent; the cast yields null if it isn't a windowed
        // control.
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(r);
            ok = SpeichereDatenRec(r);
        }
    } catch (const std::exception& e) {
        // A half-filled definition must not be stored: the edit image goes back and the caller
        // writes nothing.
        ProtokolliereAusnahme(u"TStatEigListenEingabeCtrl.Execute");
        dbStatListe->neuRecStatListe = vorher;
        ok = false;
        if (oMessages) Messages().qkFehler(Uebersetze(u"Die Liste konnte nicht übernommen werden:") + u" " + Utf8ToString(e.what()));
    }
    // Reached on success, Cancel and a caught exception alike. The member is reset before the form
    // is deleted, so it doesn't point to a destroyed object.
    Form = nullptr;
    delete f;
    return ok;
}

// ---------------------------------------------------------------- form

TStatEigListenEingabeForm::TStatEigListenEingabeForm(TComponent* owner, TStatEigListenEingabeCtrl* ctrl)
    : TqkForm(owner, false), Ctrl(ctrl) {
    // Builds all controls in unscaled coordinates. Captions and visibility that depend on the
    // statistic kind are preliminary here and are settled by DatenInForm.
    SetName(u"StatEigListenEingabeForm");
    SetCaption(Uebersetze(u"Eingabe Statistikliste"));
    SetHelpContext(kHilfeStatEigListen);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(760, 600);

    auto* kopf = Neu<TLabel>(this, this, u"lKopf");
    kopf->SetBounds(10, 8, 500, 20);
    kopf->SetCaption(Uebersetze(u"erweiterte Statistiklisten"));
    kopf->Font().SetSize(12);
    auto* kopf2 = Neu<TLabel>(this, this, u"lEinstellungen");
    kopf2->SetBounds(10, 30, 500, 16);
    kopf2->SetCaption(Uebersetze(u"Einstellungen"));
    auto* lTitel = Neu<TLabel>(this, this, u"lListentitel");
    lTitel->SetBounds(10, 58, 90, 18);
    lTitel->SetCaption(Uebersetze(u"Listentitel"));
    eName = Neu<TEdit>(this, this, u"eName");
    eName->SetBounds(100, 55, 400, 22);
    eName->SetMaxLength(50);

    auto* gB = Neu<TGroupBox>(this, this, u"gBaender");
    gB->SetBounds(10, 86, 360, 250);
    gB->SetCaption(Uebersetze(u"Wahl der Bänder"));
    Integer i = 0;
    // Columns of nine rows, filled downwards. The 23 cm box has i = 15, so it lands in column 1,
    // row 6, at x = 125, y = 152. With 25 boxes the third column holds seven; a row ten would run
    // into the "alle" box at y = 222.
    for (const TBandBox& b : kBaender) {
        band[size_t(b.nr)] = Box(this, gB, b.name, b.caption, 10 + (i / 9) * 115, 20 + (i % 9) * 22, 110);
        ++i;
    }
    band[20]->SetVisible(false);
    eballe = Box(this, gB, u"eballe", Uebersetze(u"alle (keine Aufsplittung)"), 10, 222, 330);

    auto* gM = Neu<TGroupBox>(this, this, u"gModi");
    gM->SetBounds(380, 86, 370, 250);
    gM->SetCaption(Uebersetze(u"Auswahl Modi"));
    // Two columns of seven: mode 7 ends the first at y = 152, mode 8 starts the second at x = 190,
    // y = 20.
    for (Integer m = 1; m <= 13; ++m)
        mode[size_t(m)] = Box(this, gM, kModiNamen[m], kModi[m], 10 + ((m - 1) / 7) * 180, 20 + ((m - 1) % 7) * 22, 170);
    emalle = Box(this, gM, u"emalle", Uebersetze(u"alle Modi"), 10, 222, 330);

    auto* gA = Neu<TGroupBox>(this, this, u"gAnsicht");
    gA->SetBounds(10, 342, 360, 206);
    gA->SetCaption(Uebersetze(u"Ansicht"));
    auto* nA = Neu<TLabel>(this, gA, u"lAnsicht");
    nA->SetBounds(10, 18, 340, 32);
    nA->SetWordWrap(true);
    nA->SetCaption(Uebersetze(u"Mit den folgenden Optionen kann man sich weitere Angaben anzeigen lassen."));
    ebandoben = Box(this, gA, u"ebandoben", Uebersetze(u"Band/Mode-Aufsplittung"), 10, 54, 340);
    estatname = Box(this, gA, u"estatname", Uebersetze(u"DXCC-Name anzeigen"), 10, 76, 340);
    ecall = Box(this, gA, u"ecall", Uebersetze(u"Call des ersten QSOs auflisten"), 10, 98, 340);
    edatum = Box(this, gA, u"edatum", Uebersetze(u"Datum des ersten QSOs auflisten"), 10, 120, 340);
    eentfbeam = Box(this, gA, u"eentfbeam", Uebersetze(u"Richtung u.Entfernung auflisten"), 10, 142, 340);
    llocumkreisState = Neu<TLabel>(this, gA, u"llocumkreisState");
    llocumkreisState->SetBounds(10, 172, 180, 18);
    llocumkreisState->SetCaption(Uebersetze(u"Umkreis in km:"));
    llocumkreisState->SetVisible(false);
    // Digits for a radius, the two letters of a state for a county list.
    eLocUmkreisState = Neu<TEdit>(this, gA, u"eLocUmkreisState");
    eLocUmkreisState->SetBounds(200, 169, 80, 22);
    eLocUmkreisState->SetMaxLength(6);
    eLocUmkreisState->SetVisible(false);

    auto* gF = Neu<TGroupBox>(this, this, u"gFestlegungen");
    gF->SetBounds(380, 342, 370, 206);
    gF->SetCaption(Uebersetze(u"Festlegungen"));
    auto* nF = Neu<TLabel>(this, gF, u"lFestlegungen");
    nF->SetBounds(10, 18, 350, 32);
    nF->SetWordWrap(true);
    nF->SetCaption(Uebersetze(
        u"Es werden alle Einträge aufgelistet. Mit den folgenden Optionen kann man die Anzeige einschränken."));
    enichtgearbeitet = Box(this, gF, u"enichtgearbeitet", Uebersetze(u"nicht gearbeitete DXCC auflisten"), 10, 54, 350);
    enurbestaetigteQSO = Box(this, gF, u"enurbestaetigteQSO", Uebersetze(u"nur bestätigte QSOs auflisten"), 10, 76, 350);
    enurnichtbestaetigt =
        Box(this, gF, u"enurnichtbestaetigt", Uebersetze(u"nur nicht bestätigte DXCC auflisten"), 10, 98, 350);
    enurnichtgearbeitet =
        Box(this, gF, u"enurnichtgearbeitet", Uebersetze(u"nur nicht gearbeitete DXCC auflisten"), 10, 120, 350);
    eauchdeleted = Box(this, gF, u"eauchdeleted", Uebersetze(u"auch deleted DXCC auflisten"), 10, 142, 350);
    lstatbestaetigtzeichen = Neu<TLabel>(this, gF, u"lstatbestaetigtzeichen");
    lstatbestaetigtzeichen->SetBounds(10, 172, 240, 18);
    lstatbestaetigtzeichen->SetCaption(Uebersetze(u"QSLr- Zeichen für bestätigte QSO"));
    lstatbestaetigtzeichen->SetVisible(false);
    estatbestaetigtzeichen = Neu<TEdit>(this, gF, u"estatbestaetigtzeichen");
    estatbestaetigtzeichen->SetBounds(260, 169, 90, 22);
    estatbestaetigtzeichen->SetMaxLength(10);
    estatbestaetigtzeichen->SetVisible(false);
    // These three options exclude one another, and each handler updates the ticks and enabled
    // states of its counterparts.
    enurnichtgearbeitet->OnClick = [this](TObject*) { enurnichtgearbeitetClick(); };
    enurnichtbestaetigt->OnClick = [this](TObject*) { enurnichtbestaetigtClick(); };
    enurbestaetigteQSO->OnClick = [this](TObject*) { enurbestaetigteQSOClick(); };

    btnhilfe = Neu<TqkBitBtn>(this, this, u"btnhilfe");
    btnhilfe->SetqkKind(bkHelp);
    btnhilfe->SetCaption(Uebersetze(u"Hilfe"));
    btnhilfe->SetBounds(10, 560, 100, 28);
    btnhilfe->OnClick = [](TObject*) { Application->HelpContext(kHilfeStatEigListen); };
    btnBeenden = Neu<TqkBitBtn>(this, this, u"btnBeenden");
    btnBeenden->SetqkKind(bkOK);
    btnBeenden->SetCaption(u"OK");
    btnBeenden->SetBounds(540, 560, 100, 28);
    // Keeps the click from closing the dialog by itself; btnBeendenClick sets mrOk once a title is
    // present. It follows SetqkKind because a button kind may bring its own modal result.
    btnBeenden->SetModalResult(mrNone);
    btnBeenden->OnClick = [this](TObject*) { btnBeendenClick(); };
    btnabbruch = Neu<TqkBitBtn>(this, this, u"btnabbruch");
    btnabbruch->SetqkKind(bkCancel);
    btnabbruch->SetCaption(Uebersetze(u"Abbrechen"));
    btnabbruch->SetBounds(650, 560, 100, 28);
    InitForm();
    // Scaling comes last, since it has to cover every control created above.
    if (oWinskal) SetScaled(Winskal().Skal10(this, false));
}

// Transfers the record to the controls. Texts and visibility go first, then the ticks, then the
// enabled states of the options.
void TStatEigListenEingabeForm::DatenInForm(const TStatEigListenEingabeCtrlRec& r) {
    // Lifts the hiding done in the constructor.
    band[20]->SetVisible(true);
    mode[5]->SetCaption(r.eRTTYcaption_s);
    mode[6]->SetCaption(r.eAmtorcaption_s);
    mode[7]->SetCaption(r.ePactorcaption_s);
    mode[8]->SetCaption(r.efaxcaption_s);
    mode[9]->SetCaption(r.eatvcaption_s);
    mode[10]->SetCaption(r.esstvcaption_s);
    eName->SetText(r.eName_s);
    estatname->SetCaption(r.estatnamecaption_s);
    estatname->SetVisible(r.estatname_v);
    enichtgearbeitet->SetCaption(r.enichtgearbeitetcaption_s);
    enurnichtbestaetigt->SetCaption(r.enurnichtbestaetigtcaption_s);
    enurnichtgearbeitet->SetCaption(r.enurnichtgearbeitetcaption_s);
    llocumkreisState->SetVisible(r.elocumkreisstate_v);
    eLocUmkreisState->SetVisible(r.elocumkreisstate_v);
    llocumkreisState->SetCaption(r.llocumkreisState_s);
    eLocUmkreisState->SetText(r.elocumkreisState_s);
    eauchdeleted->SetVisible(r.edeleted_v);
    eentfbeam->SetVisible(r.eentfbeam_v);
    for (Integer i = 1; i <= 25; ++i) band[size_t(i)]->SetChecked(r.band[size_t(i)]);
    for (Integer i = 1; i <= 13; ++i) mode[size_t(i)]->SetChecked(r.mode[size_t(i)]);
    // These two bands can be chosen only if the band table has them. A stored tick stays set in a
    // disabled box, and DatenAusForm reads it back, so it isn't lost on saving.
    band[24]->SetEnabled(Baender().Mitband(u'x'));
    band[25]->SetEnabled(Baender().Mitband(u'y'));
    emalle->SetChecked(r.emalle_b);
    eballe->SetChecked(r.eballe_b);
    ebandoben->SetChecked(r.ebandoben_b);
    estatname->SetChecked(r.estatname_b);
    ecall->SetChecked(r.eCall_b);
    edatum->SetChecked(r.eDatum_b);
    eentfbeam->SetChecked(r.eentfbeam_b);
    eauchdeleted->SetChecked(r.eauchDeleted_b);
    enichtgearbeitet->SetChecked(r.enichtgearbeitet_b);
    enurnichtgearbeitet->SetChecked(r.enurnichtgearbeitet_b);
    enurnichtbestaetigt->SetChecked(r.enurnichtbestaetigt_b);
    enurbestaetigteQSO->SetChecked(r.enurBestaetigteQSO_b);
    // Enabled states are set after the ticks, because setting a tick can raise OnClick and the
    // handlers change these states too.
    enichtgearbeitet->SetEnabled(r.enichtgearbeitet_e);
    enurnichtbestaetigt->SetEnabled(r.enurnichtbestaetigt_e);
    enurnichtgearbeitet->SetEnabled(r.enurnichtgearbeitet_e);
    edatum->SetEnabled(r.eDatum_e);
    ecall->SetEnabled(r.eCall_e);
    ebandoben->SetEnabled(r.ebandoben_e);
    enurbestaetigteQSO->SetEnabled(r.enurbestaetigteQSO_e);
    lstatbestaetigtzeichen->SetVisible(r.estatbestaetigtzeichenvisible_b);
    estatbestaetigtzeichen->SetVisible(r.estatbestaetigtzeichenvisible_b);
    estatbestaetigtzeichen->SetText(r.estatbestaetigtzeichen_s);
}

// Overwrites only what the user can edit and leaves the rest of the record, such as li_i and the
// captions, as InitDatenRec set it. Disabled and hidden boxes are read as well, so their values
// survive.
void TStatEigListenEingabeForm::DatenAusForm(TStatEigListenEingabeCtrlRec& r) {
    r.eName_s = Strings().trim(eName->Text());
    for (Integer i = 1; i <= 25; ++i) r.band[size_t(i)] = band[size_t(i)]->Checked();
    for (Integer i = 1; i <= 13; ++i) r.mode[size_t(i)] = mode[size_t(i)]->Checked();
    r.emalle_b = emalle->Checked();
    r.eballe_b = eballe->Checked();
    r.ebandoben_b = ebandoben->Checked();
    r.estatname_b = estatname->Checked();
    r.eCall_b = ecall->Checked();
    r.eDatum_b = edatum->Checked();
    r.eentfbeam_b = eentfbeam->Checked();
    r.eauchDeleted_b = eauchdeleted->Checked();
    r.enichtgearbeitet_b = enichtgearbeitet->Checked();
    r.enurnichtgearbeitet_b = enurnichtgearbeitet->Checked();
    r.enurnichtbestaetigt_b = enurnichtbestaetigt->Checked();
    r.enurBestaetigteQSO_b = enurbestaetigteQSO->Checked();
    r.elocumkreisState_s = eLocUmkreisState->Text();
    r.estatbestaetigtzeichen_s = estatbestaetigtzeichen->Text();
    r.eDatum_e = edatum->Enabled();
    r.eCall_e = ecall->Enabled();
    r.ebandoben_e = ebandoben->Enabled();
    r.enurbestaetigteQSO_e = enurbestaetigteQSO->Enabled();
}

// Runs for ticking and unticking. A list of entries never worked has no first QSO, so call and
// date make no sense with it and the options tied to QSOs are frozen.
void TStatEigListenEingabeForm::enurnichtgearbeitetClick() {
    const bool an = enurnichtgearbeitet->Checked();
    if (an) {
        enichtgearbeitet->SetChecked(true);
        enurnichtbestaetigt->SetChecked(false);
        enurbestaetigteQSO->SetChecked(false);
    }
    // Outside the condition on purpose of both directions: unticking releases the two boxes but
    // doesn't bring back their earlier ticks.
    edatum->SetChecked(false);
    ecall->SetChecked(false);
    // The clicked box itself is not in the list, so the user can always untick it again. "Also not
    // worked" keeps its forced tick after the release.
    for (TCheckBox* b : {enichtgearbeitet, enurnichtbestaetigt, enurbestaetigteQSO, edatum, ecall, ebandoben})
        b->SetEnabled(!an);
}

// Clears and locks the two competing options while this one is on; unticking releases them
// unticked.
void TStatEigListenEingabeForm::enurnichtbestaetigtClick() {
    const bool an = enurnichtbestaetigt->Checked();
    if (an) {
        enurbestaetigteQSO->SetChecked(false);
        enurnichtgearbeitet->SetChecked(false);
    }
    enurbestaetigteQSO->SetEnabled(!an);
    enurnichtgearbeitet->SetEnabled(!an);
}

// Mirror image of enurnichtbestaetigtClick, with the roles of the confirmed and not-confirmed
// options swapped.
void TStatEigListenEingabeForm::enurbestaetigteQSOClick() {
    const bool an = enurbestaetigteQSO->Checked();
    if (an) {
        enurnichtbestaetigt->SetChecked(false);
        enurnichtgearbeitet->SetChecked(false);
    }
    enurnichtbestaetigt->SetEnabled(!an);
    enurnichtgearbeitet->SetEnabled(!an);
}

// A title of blanks counts as missing, matching the trim in DatenAusForm. Without a modal result
// the dialog stays open with all entries kept; mrOk ends it and makes Execute save.
void TStatEigListenEingabeForm::btnBeendenClick() {
    if (Strings().trim(eName->Text()).empty()) {
        Messages().qkAchtung(Messages().caEingabe, Uebersetze(u"kein Titel angegeben"));
        return;
    }
    SetModalResult(mrOk);
}
