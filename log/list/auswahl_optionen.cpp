/*
 * Runs the dialog in which the user sets which QSOs a list shows: four rows of conditions that
 * must hold and four that must not, each row a field, an operator and a value. The controller
 * fills a record from the stored settings, the form shows it, and on OK the form is read back into
 * the record and stored. Loading and saving to a file go through the same record, converted to a
 * form with signed numbers. The number 255 marks a free field or operator throughout, so rows must
 * be reset before they are filled. A flag in the form keeps its change handlers quiet while the
 * code itself sets the controls.
 */
#include "log/list/auswahl_optionen.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "mainwin/window/modul_dispatcher.h"
#include "log/list/speicher_lade_dialog.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/columns/caption_text.h"
#include "tables/columns/field_pickers.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

#include <cstring>

TAuswahlQSOOptionenFkt* oAuswahlQSOOptionenFkt = nullptr;

TAuswahlQSOOptionenFkt& AuswahlQSOOptionenFkt() { return Gestartet(oAuswahlQSOOptionenFkt, "TAuswahlQSOOptionenFkt"); }

namespace {

constexpr Integer kHilfeAuswahlOptionen = 300050011;
// Zero cannot stand for "nothing chosen", because field 0 (a date) and operator 0 ("gleich") are
// real choices.
constexpr Byte kFrei = 255;
// These are positions in the list built by GetOperatoren ("leer" and "nicht leer"); reordering
// that list means changing them too.
constexpr Byte kOpLeer = 4, kOpNichtLeer = 5;
// Modal result for leaving through the log check button; it must stay different from mrOk, or
// Execute would store the rows.
constexpr TModalResult kLogCheck = 6;

void Frei(PHListE& e) {
    e = PHListE{};
    e.FeldNr = kFrei;
    e.opNr = kFrei;
}

// Accepts both 0 and 255 as blank, so one row alone is ambiguous: {0, 0, ""} may be unwritten
// settings or "field 0 equals nothing". That is why OhneLeere judges a whole side and not single
// rows.
bool Leer(const PHListE& e) {
    return (e.FeldNr == 0 || e.FeldNr == kFrei) && (e.opNr == 0 || e.opNr == kFrei) && e.bedingung.empty();
}

// A side whose rows are all blank (never written settings are all zero) holds no condition.
void OhneLeere(arrPHListE_4& a) {
    // One filled row keeps the whole side as it is, including an all-zero row beside it, which
    // then still counts as field 0 with operator 0.
    for (const PHListE& e : a)
        if (!Leer(e)) return;
    for (PHListE& e : a) Frei(e);
}

// The stored selection holds signed bytes with -1 for free. Larger numbers survive the round trip
// as bit patterns: 200 becomes -56 here and 200 again in Unsigned.
std::int8_t Signed(Byte b) { return b == kFrei ? std::int8_t(-1) : static_cast<std::int8_t>(b); }
Byte Unsigned(std::int8_t b) { return b == -1 ? kFrei : static_cast<Byte>(b); }

// Runs f and logs a std::exception under the place name wo instead of passing it on, so the caller
// does not learn of the failure. Exceptions of other types still get through.
template <class F>
void Geschuetzt(const char16_t* wo, F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(wo);
    }
}

// Greys the window's buttons while a further dialog runs; restored on every path.
struct TGrau {
    explicit TGrau(TqkForm* f) : f_(f) {
        LayoutObjekt().AusForm(f_, nullptr);
    }
    ~TGrau() {
        LayoutObjekt().InForm(f_, nullptr);
    }
    // Not owned; the form must outlive this object, since the destructor uses it again.
    TqkForm* f_;
};

}  // namespace

// Keeps the order and number of the entries. Free rows are not filtered out, so a caller can meet
// 255 as field or operator.
std::vector<TQSOBedingung> BedingungenAusListe(const std::vector<PHListE>& liste) {
    std::vector<TQSOBedingung> r;
    for (const PHListE& e : liste) r.push_back({e.opNr, AnsiToString(e.bedingung), e.FeldNr});
    return r;
}

TRecAuswahlValues AuswahlValuesAusListen(const arrPHListE_4& nur, const arrPHListE_4& nicht) {
    TRecAuswahlValues v{};
    // The record counts its rows from 0, the lists from 1: record row 0 is list row 1, record row
    // 3 is list row 4.
    for (std::size_t i = 0; i < 4; ++i) {
        v.auswFeldnur[i] = Signed(nur[i + 1].FeldNr);
        v.auswOpnur[i] = Signed(nur[i + 1].opNr);
        v.auswWertnur[i].Assign(nur[i + 1].bedingung);
        v.auswFeldnicht[i] = Signed(nicht[i + 1].FeldNr);
        v.auswOpnicht[i] = Signed(nicht[i + 1].opNr);
        v.auswWertnicht[i].Assign(nicht[i + 1].bedingung);
    }
    return v;
}

// Reverse of AuswahlValuesAusListen with the same shift by one; each of the rows 1 to 4 is
// overwritten on both sides, so nothing of the old conditions remains.
void ListenAusAuswahlValues(const TRecAuswahlValues& v, arrPHListE_4& nur, arrPHListE_4& nicht) {
    for (std::size_t i = 0; i < 4; ++i) {
        nur[i + 1].FeldNr = Unsigned(v.auswFeldnur[i]);
        nur[i + 1].opNr = Unsigned(v.auswOpnur[i]);
        nur[i + 1].bedingung = std::string(v.auswWertnur[i].view());
        nicht[i + 1].FeldNr = Unsigned(v.auswFeldnicht[i]);
        nicht[i + 1].opNr = Unsigned(v.auswOpnicht[i]);
        nicht[i + 1].bedingung = std::string(v.auswWertnicht[i].view());
    }
}

// ------------------------------------------------------------------------------------------------

void TAuswahlQSOOptionenFkt::GetFelder(TdbProject* dbProject, TStrings& ts, bool MitUeberschrift) {
    ts.Clear();
    // Without a project the list stays empty. With headings the line index is no longer the field
    // number, which is why the form converts through FeldIndex and SetzeFeldIndex.
    if (dbProject) dbProject->getMatchItems(ts, false, MitUeberschrift ? kFnGruppiert : 0, false, false);
}

void TAuswahlQSOOptionenFkt::GetOperatoren(TStrings& ts) {
    static const char16_t* const texte[] = {u"gleich",      u"ungleich",        u"kleiner als",     u"größer als",
                                            u"leer",        u"nicht leer",      u"enthält",         u"enthält nicht",
                                            u"beginnt mit", u"endet mit",       u"ähnlich",         u"in Datei",
                                            u"beginnt nicht mit", u"endet nicht mit", u"nicht in Datei"};
    static const char16_t* const zusatz[] = {u"        [=]", u"    [<>]", u"  [<]", u"  [>]"};
    for (int i = 0; i < 15; ++i) ts.Add(Uebersetze(texte[i]) + (i < 4 ? String(zusatz[i]) : String()));
}

void TAuswahlQSOOptionenFkt::GetEintraege(arrPHListE_4& EintraegeNur, arrPHListE_4& EintraegeNicht) {
    const ToSetupWeitere& w = *Setups().getWeitere();
    EintraegeNur = w.AuswahlQSOEintraegeNur;
    EintraegeNicht = w.AuswahlQSOEintraegeNicht;
    // Only the caller's copies are cleaned; the settings themselves keep their zeros until the
    // user confirms with OK.
    OhneLeere(EintraegeNur);
    OhneLeere(EintraegeNicht);
}

void TAuswahlQSOOptionenFkt::SpeichereEintraege(const arrPHListE_4& EintraegeNur, const arrPHListE_4& EintraegeNicht) {
    // Works on a copy of the whole settings record, because setWeitere takes the complete record
    // and the other settings in it must be kept.
    ToSetupWeitere w = *Setups().getWeitere();
    w.AuswahlQSOEintraegeNur = EintraegeNur;
    w.AuswahlQSOEintraegeNicht = EintraegeNicht;
    Setups().setWeitere(std::move(w));
}

// Hands over the rows as stored, in order, without the blank check that GetEintraege makes; free
// rows come along too.
void TAuswahlQSOOptionenFkt::AufbauListeAusSetup(std::vector<PHListE>& LNur, std::vector<PHListE>& LNicht) {
    LNur.clear();
    LNicht.clear();
    const ToSetupWeitere& w = *Setups().getWeitere();
    for (const PHListE& e : w.AuswahlQSOEintraegeNur) LNur.push_back(e);
    for (const PHListE& e : w.AuswahlQSOEintraegeNicht) LNicht.push_back(e);
}

void TAuswahlQSOOptionenFkt::KorrekturDatumUhrzeit(TdbProject*, arrPHListE_4& EintraegeNur,
                                                   arrPHListE_4& EintraegeNicht) {
    for (arrPHListE_4* a : {&EintraegeNur, &EintraegeNicht})
        for (PHListE& e : *a) {
            String s;
            // Field 0 is treated as a date and field 43 as a time of day; every other row,
            // including a free one with 255, is left untouched.
            if (e.FeldNr == 0)
                s = Dates().VervollstaendigeDatum(AnsiToString(e.bedingung), false);
            else if (e.FeldNr == 43)
                s = Dates().VervollstaendigeUhrzeit(AnsiToString(e.bedingung));
            else
                continue;
            // The completed text is held to the same 255 characters that the edit boxes accept.
            e.bedingung = StringToAnsi(s.substr(0, 255));
        }
}

bool TAuswahlQSOOptionenFkt::LadeAusDatei(TComponent* aowner, arrPHListE_4& EintraegeNur, arrPHListE_4& EintraegeNicht) {
    try {
        // The last argument chooses the direction: true to load, starting from an empty record,
        // false to save the one handed over.
        TSpeicherQSOOptionenCtrl c(aowner, TRecAuswahlValues{}, true);
        if (!c.Execute()) return false;
        // The caller's rows are touched only once the dialog has been confirmed; after a cancel
        // they are as before and the result is false.
        ListenAusAuswahlValues(c.AuswahlValues, EintraegeNur, EintraegeNicht);
        return true;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TAuswahlQSOOptionenFkt.LadeAusDatei");
    }
    return false;
}

void TAuswahlQSOOptionenFkt::SpeicherInDatei(TComponent* aowner, const arrPHListE_4& EintraegeNur,
                                             const arrPHListE_4& EintraegeNicht) {
    Geschuetzt(u"TAuswahlQSOOptionenFkt.SpeicherInDatei", [&] {
        TSpeicherQSOOptionenCtrl c(aowner, AuswahlValuesAusListen(EintraegeNur, EintraegeNicht), false);
        // The result is not used: cancelling and saving look the same to the caller.
        c.Execute();
    });
}

// ------------------------------------------------------------------------------------------------

TAuswahlQSOOptionenCtrl::TAuswahlQSOOptionenCtrl(TComponent* owner, TdbProject* p, bool logCheck)
    : aowner(owner), mitLogCheck(logCheck), dbProject(p) {}

TAuswahlQSOOptionenCtrl::~TAuswahlQSOOptionenCtrl() = default;

// Sets the rows to 255 rather than zero, since zero would show up as field 0 with operator 0. The
// two text lists of the record are left alone.
void TAuswahlQSOOptionenCtrl::ResetDatenRec(TAuswahlQSOOptionenRec& R) {
    for (PHListE& e : R.EintraegeNur) Frei(e);
    for (PHListE& e : R.EintraegeNicht) Frei(e);
}

void TAuswahlQSOOptionenCtrl::InitDatenRec(TAuswahlQSOOptionenRec& R) {
    ResetDatenRec(R);
    R.Feld_Liste = std::make_unique<TStringList>();
    R.Opt_Liste = std::make_unique<TStringList>();
    // The headings depend on the same switch that the form reads into mitUeberschrift_. Both must
    // agree, or line indexes would be taken for the wrong field numbers.
    AuswahlQSOOptionenFkt().GetFelder(dbProject, *R.Feld_Liste, KV7Fkt(eKV7FktLayout));
    AuswahlQSOOptionenFkt().GetOperatoren(*R.Opt_Liste);
    AuswahlQSOOptionenFkt().GetEintraege(R.EintraegeNur, R.EintraegeNicht);
}

void TAuswahlQSOOptionenCtrl::EntferneDatenRec(TAuswahlQSOOptionenRec& R) {
    R.Feld_Liste.reset();
    R.Opt_Liste.reset();
}

void TAuswahlQSOOptionenCtrl::SpeichereDatenRec(TAuswahlQSOOptionenRec& R) {
    AuswahlQSOOptionenFkt().SpeichereEintraege(R.EintraegeNur, R.EintraegeNicht);
}

bool TAuswahlQSOOptionenCtrl::EinstellungLaden(TAuswahlQSOOptionenRec& R) {
    ResetDatenRec(R);
    // While the window is open it owns the file dialog; otherwise the controller's own owner does.
    // R was reset just before, so after a cancel it holds free rows and must not be shown.
    return AuswahlQSOOptionenFkt().LadeAusDatei(Form ? static_cast<TComponent*>(Form) : aowner, R.EintraegeNur,
                                                R.EintraegeNicht);
}

void TAuswahlQSOOptionenCtrl::EinstellungSpeichern(TAuswahlQSOOptionenRec& R) {
    AuswahlQSOOptionenFkt().SpeicherInDatei(Form ? static_cast<TComponent*>(Form) : aowner, R.EintraegeNur,
                                            R.EintraegeNicht);
}

void TAuswahlQSOOptionenCtrl::KorrekturDatumZeit(TAuswahlQSOOptionenRec& R) {
    AuswahlQSOOptionenFkt().KorrekturDatumUhrzeit(dbProject, R.EintraegeNur, R.EintraegeNicht);
}

void TAuswahlQSOOptionenCtrl::DoLogCheck() {
    // The log check is reached only through the main module interface; if that is not there, the
    // user gets a message naming the module and nothing runs.
    if (!oKVModulHauptFkt) {
        ZeigeModulFehlt(TKVModulHauptFkt::ModulName(eHauptModul_LC));
        return;
    }
        oKVModulHauptFkt->HauptFkt(eHauptModul_LC, eHauptFkt_ShowModal, eNebenFkt_None, true, 0, String(),
                                   static_cast<TObject*>(dbProject), Form ? static_cast<TObject*>(Form) : aowner, 0);
}

// Returns 1 when the user confirmed with OK, 2 when the window was left through the log check, and
// 0 after a cancel. Must run on the UI thread.
Integer TAuswahlQSOOptionenCtrl::Execute() {
    NurUIThread("TAuswahlQSOOptionenCtrl.Execute");
    Integer ergebnis = 0;
    TAuswahlQSOOptionenRec R;
    // Declared after R, so the form is destroyed before the record it was filled from.
    std::unique_ptr<TAuswahlQSOOptionenFormKv4> f;
    try {
        f = std::make_unique<TAuswahlQSOOptionenFormKv4>(aowner, this);
        Form = f.get();
        InitDatenRec(R);
        f->DatenInForm(R);
        // An owner that is not a window control turns into a null pointer here.
        const TModalResult m = f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner));
        if (m == mrOk) {
            ergebnis = 1;
            f->DatenAusForm(R);
            SpeichereDatenRec(R);
        } else if (m == kLogCheck) {
            // The rows are neither read nor stored on this path; changes made in the window before
            // the log check are dropped.
            ergebnis = 2;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TAuswahlQSOOptionenCtrl.Execute");
    }
    // Cleared after a failure as well, because the form dies at the end of this function and the
    // file dialogs would otherwise take a dead owner.
    Form = nullptr;
    EntferneDatenRec(R);
    return ergebnis;
}

// ------------------------------------------------------------------------------------------------

TAuswahlQSOOptionenFormKv4::TAuswahlQSOOptionenFormKv4(TComponent* owner, TAuswahlQSOOptionenCtrl* ctrl)
    : TqkForm(owner, false), Ctrl(ctrl) {
    SetName(u"AuswahlQSOOptionenFormKv4");
    SetCaption(u"Auswahl-Optionen");
    SetHelpContext(kHilfeAuswahlOptionen);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(700, 400);
    mitUeberschrift_ = KV7Fkt(eKV7FktLayout);

    lCaption = new TLabel(this);
    lCaption->SetParent(this);
    lCaption->SetBounds(16, 10, 600, 24);
    lCaption->SetCaption(u"QSO-Auswahl");
    lCaption->Font().SetHeight(-19);

    PageControl1 = new TPageControl(this);
    PageControl1->SetParent(this);
    PageControl1->SetBounds(16, 44, 668, 260);
    auto seite = [this](const String& t) {
        auto* s = new TTabSheet(this);
        s->SetPageControl(PageControl1);
        s->SetCaption(t);
        return s;
    };
    TabNur = seite(u"nur auswählen,wenn...");
    TabNicht = seite(u"nicht auswählen, wenn...");

    // Builds one tab and stores its controls in the arrays passed in, so that both sides share one
    // layout. The flag nicht decides which side's rows the change handler checks.
    auto baueSeite = [this](TTabSheet* s, std::array<TComboBox*, 4>& feld, std::array<TComboBox*, 4>& op,
                            std::array<TEdit*, 4>& wert, bool nicht) {
        for (auto [t, x] : {std::pair{u"Feld", 12}, std::pair{u"Operator", 240}, std::pair{u"Wert", 420}}) {
            auto* l = new TLabel(this);
            l->SetParent(s);
            l->SetBounds(x, 10, 200, 16);
            l->SetCaption(t);
        }
        auto aenderung = [this, nicht](TObject*) {
            if (nicht)
                OpNicht1Change();
            else
                OpNur1Change();
        };
        for (int i = 0; i < 4; ++i) {
            // Rows are 36 apart: 32, 68, 104 and 140. The last one ends at 164, which leaves room
            // for the hint label at 180.
            const Integer y = 32 + i * 36;
            feld[i] = new TComboBox(this);
            feld[i]->SetParent(s);
            feld[i]->SetStyle(csDropDownList);
            feld[i]->SetBounds(12, y, 220, 24);
            feld[i]->SetDropDownCount(15);
            op[i] = new TComboBox(this);
            op[i]->SetParent(s);
            op[i]->SetStyle(csDropDownList);
            op[i]->SetBounds(240, y, 170, 24);
            op[i]->SetDropDownCount(15);
            wert[i] = new TEdit(this);
            wert[i]->SetParent(s);
            wert[i]->SetBounds(420, y, 230, 24);
            wert[i]->SetMaxLength(255);
            for (TComboBox* b : {feld[i], op[i]}) {
                b->OnChange = aenderung;
                b->OnSelect = aenderung;
            }
            wert[i]->OnChange = aenderung;
            // Both tabs use the same exit handler; it goes through the rows of both sides, so it
            // need not know which box was left.
            wert[i]->OnExit = [this](TObject*) { WertNur1Exit(); };
        }
    };
    baueSeite(TabNur, FeldNur, OpNur, WertNur, false);
    baueSeite(TabNicht, FeldNicht, OpNicht, WertNicht, true);
    lmehrerewerte = new TLabel(this);
    lmehrerewerte->SetParent(TabNur);
    lmehrerewerte->SetBounds(420, 180, 230, 16);

    auto knopf = [this](const String& t, Integer x, Integer y, Integer w) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(this);
        b->SetBounds(x, y, w, 28);
        b->SetCaption(t);
        return b;
    };
    btnLogcheckreset = knopf(u"Reset", 16, 312, 100);
    btnLogcheckreset->OnClick = [this](TObject*) { btnLogcheckresetClick(); };
    btnLadenalle = knopf(u"Laden", 124, 312, 120);
    btnLadenalle->OnClick = [this](TObject*) { btnLadenalleClick(); };
    btnspeichernalle = knopf(u"Speichern", 252, 312, 120);
    btnspeichernalle->OnClick = [this](TObject*) { btnspeichernalleClick(); };
    btnerweitert = knopf(u"Auswahl wie im LogCheck...", 16, 356, 220);
    btnerweitert->OnClick = [this](TObject*) { btnerweitertClick(); };
    btnHilfe = knopf(u"Hilfe", 250, 356, 100);
    btnHilfe->SetqkKind(bkHelp);
    btnHilfe->SetCaption(u"Hilfe");
    btnHilfe->OnClick = [](TObject*) { Application->HelpContext(kHilfeAuswahlOptionen); };
    btnendekv4 = knopf(u"&OK", 476, 356, 100);
    btnendekv4->SetDefault(true);
    btnendekv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    btnabbruchkv4 = knopf(u"&Abbrechen", 584, 356, 100);
    btnabbruchkv4->SetModalResult(mrCancel);

    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    btnLadenalle->SetCaption(Uebersetze(u"Laden ..."));
    btnspeichernalle->SetCaption(Uebersetze(u"Speichern ..."));
    lmehrerewerte->SetCaption(Uebersetze(u"(mehrere Werte mit Komma trennen)"));
    lmehrerewerte->SetVisible(true);
    PageControl1->SetActivePage(TabNur);
    // The log check button is shown only if the controller asks for it, so result 2 cannot arise
    // from this button elsewhere.
    btnerweitert->SetVisible(Ctrl && Ctrl->mitBtnLogCheck());
    LayoutObjekt().FormLayout(this, true, false);
    if (Gruppiert()) {
        // The grouped fields of a logbook: headings drawn as such, entries without their number.
        const Integer hoehe = Wert2ScreenX(18, eFontFaktorHeight);
        for (auto* seite : {&FeldNur, &FeldNicht})
            for (TComboBox* b : *seite) {
                b->SetStyle(csOwnerDrawFixed);
                b->SetItemHeight(hoehe);
                b->OnDrawItem = [](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState st) {
                    LayoutObjekt().GruppenFeldOnDrawItem(c, i, r, st);
                };
            }
    }
}

bool TAuswahlQSOOptionenFormKv4::Gruppiert() const {
    // Headings are drawn and locked only for the current project; FeldIndex and SetzeFeldIndex
    // convert for any project as soon as the switch is on.
    return mitUeberschrift_ && Ctrl && Ctrl->dbProject && Ctrl->dbProject->IstAktuell();
}

Integer TAuswahlQSOOptionenFormKv4::FeldIndex(TComboBox& box) {
    if (box.ItemIndex() < 0) return -1;
    if (!mitUeberschrift_ || !Ctrl || !Ctrl->dbProject) return box.ItemIndex();
    // Heading lines carry no number: they count as no field.
    return Ctrl->dbProject->GetGruppenFeldItemIndex(box);
}

// Counterpart of FeldIndex. In the plain list a number past the end clears the choice: with 40
// lines, 39 is selected and 40 gives -1.
void TAuswahlQSOOptionenFormKv4::SetzeFeldIndex(TComboBox& box, Integer nr) {
    if (!mitUeberschrift_ || !Ctrl || !Ctrl->dbProject)
        box.SetItemIndex(nr < box.Items().Count() ? nr : -1);
    else
        Ctrl->dbProject->SetGruppenFeldItemIndex(box, nr);
}

void TAuswahlQSOOptionenFormKv4::DatenInForm(TAuswahlQSOOptionenRec& R) {
    // Setting the boxes can fire their change handlers, which would check half-filled rows and
    // might clear values; the flag makes them return at once.
    inDaten_ = true;
    auto zeilen = [&](std::array<TComboBox*, 4>& feld, std::array<TComboBox*, 4>& op, std::array<TEdit*, 4>& wert,
                      arrPHListE_4& a) {
        for (int i = 0; i < 4; ++i) {
            // The lists are filled only once. Later calls from reset, load and leaving a value box
            // pass a record without lists and rely on the lines already being there.
            if (feld[i]->Items().Count() == 0 && R.Feld_Liste) {
                feld[i]->Items().Assign(R.Feld_Liste.get());
                // A heading line is never a field: the box does not let it be chosen.
                if (Gruppiert())
                    for (Integer k = 0; k < feld[i]->Items().Count(); ++k)
                        if (GruppenZeilenNummer(feld[i]->Items()[k]) < 0) feld[i]->SetItemEnabled(k, false);
            }
            if (op[i]->Items().Count() == 0 && R.Opt_Liste) op[i]->Items().Assign(R.Opt_Liste.get());
            const PHListE& e = a[static_cast<std::size_t>(i + 1)];
            if (e.FeldNr == kFrei)
                feld[i]->SetItemIndex(-1);
            else
                SetzeFeldIndex(*feld[i], e.FeldNr);
            // A free operator or one beyond the list leaves the box without a choice: with 15
            // operators, 14 is the last that can be selected.
            op[i]->SetItemIndex(e.opNr == kFrei || e.opNr >= op[i]->Items().Count() ? -1 : e.opNr);
            wert[i]->SetText(AnsiToString(e.bedingung));
        }
    };
    zeilen(FeldNur, OpNur, WertNur, R.EintraegeNur);
    zeilen(FeldNicht, OpNicht, WertNicht, R.EintraegeNicht);
    // Must be cleared before the two calls below, which would otherwise return without enabling or
    // disabling anything.
    inDaten_ = false;
    OpNur1Change();
    OpNicht1Change();
}

void TAuswahlQSOOptionenFormKv4::DatenAusForm(TAuswahlQSOOptionenRec& R) {
    auto zeilen = [&](std::array<TComboBox*, 4>& feld, std::array<TComboBox*, 4>& op, std::array<TEdit*, 4>& wert,
                      arrPHListE_4& a) {
        for (int i = 0; i < 4; ++i) {
            PHListE& e = a[static_cast<std::size_t>(i + 1)];
            // The row starts out free, so each early exit below leaves a defined state instead of
            // old contents.
            Frei(e);
            const Integer f = FeldIndex(*feld[i]);
            // Drops rows without a field; 255 is excluded too because as a byte it would read back
            // as free.
            if (f < 0 || f > 254) continue;
            e.FeldNr = static_cast<Byte>(f);
            // With a field but no operator only the field is kept: the operator stays 255 and the
            // typed value is not taken over.
            if (op[i]->ItemIndex() < 0) continue;
            e.opNr = static_cast<Byte>(op[i]->ItemIndex());
            e.bedingung = StringToAnsi(wert[i]->Text().substr(0, 255));
        }
    };
    zeilen(FeldNur, OpNur, WertNur, R.EintraegeNur);
    zeilen(FeldNicht, OpNicht, WertNicht, R.EintraegeNicht);
}

// Brings one row into a consistent state: the operator can be used only with a field, the value
// only with a field and an operator that needs one.
void TAuswahlQSOOptionenFormKv4::PruefeZeile(bool nicht, int i) {
    TComboBox* feld = (nicht ? FeldNicht : FeldNur)[i];
    TComboBox* op = (nicht ? OpNicht : OpNur)[i];
    TEdit* wert = (nicht ? WertNicht : WertNur)[i];
    if (feld->ItemIndex() >= 0 && FeldIndex(*feld) < 0) feld->SetItemIndex(-1);  // a heading line
    const bool mitFeld = FeldIndex(*feld) >= 0;
    op->SetEnabled(mitFeld);
    const Integer o = op->ItemIndex();
    // No operator yet (-1) still allows a value; only 4 and 5, which test for empty or not empty,
    // rule it out.
    const bool mitWert = mitFeld && o != kOpLeer && o != kOpNichtLeer;
    wert->SetEnabled(mitWert);
    // A disabled box must not carry an old value into the stored condition. The test for empty
    // text avoids a needless change.
    if (!mitWert && !wert->Text().empty()) wert->SetText(String());
}

void TAuswahlQSOOptionenFormKv4::OpNur1Change() {
    // PruefeZeile changes boxes whose handlers lead back here; the flag stops that recursion, and
    // it also keeps out calls made while DatenInForm is running.
    if (inDaten_) return;
    inDaten_ = true;
    for (int i = 0; i < 4; ++i) PruefeZeile(false, i);
    inDaten_ = false;
}

void TAuswahlQSOOptionenFormKv4::OpNicht1Change() {
    if (inDaten_) return;
    inDaten_ = true;
    for (int i = 0; i < 4; ++i) PruefeZeile(true, i);
    inDaten_ = false;
}

// Takes all rows out of the form, completes dates and times, and puts them back, so the user sees
// the completed text right after leaving the box.
void TAuswahlQSOOptionenFormKv4::WertNur1Exit() {
    if (inDaten_ || !Ctrl) return;
    TAuswahlQSOOptionenRec R;
    DatenAusForm(R);
    Ctrl->KorrekturDatumZeit(R);
    DatenInForm(R);
}

// Clears only the window. The stored settings change when the user confirms with OK, so a cancel
// still keeps the old conditions.
void TAuswahlQSOOptionenFormKv4::btnLogcheckresetClick() {
    if (!Ctrl) return;
    TAuswahlQSOOptionenRec R;
    Ctrl->ResetDatenRec(R);
    DatenInForm(R);
}

void TAuswahlQSOOptionenFormKv4::btnLadenalleClick() {
    if (!Ctrl) return;
    TGrau grau(this);
    TAuswahlQSOOptionenRec R;
    // The form is refilled only after a successful load; after a cancel the rows on screen stay,
    // although R has been reset. The loaded rows are stored only with OK.
    if (Ctrl->EinstellungLaden(R)) DatenInForm(R);
}

void TAuswahlQSOOptionenFormKv4::btnspeichernalleClick() {
    if (!Ctrl) return;
    TGrau grau(this);
    TAuswahlQSOOptionenRec R;
    // Saves what the window shows at this moment, not the stored settings.
    DatenAusForm(R);
    Ctrl->EinstellungSpeichern(R);
}

void TAuswahlQSOOptionenFormKv4::btnerweitertClick() {
    if (!Ctrl) return;
    {
        // The inner block ends the greying before the modal result is set, so the buttons are
        // restored before the window starts to close.
        TGrau grau(this);
        Ctrl->DoLogCheck();
    }
    // Ends ShowTransparentModal with the value that Execute turns into 2.
    SetModalResult(kLogCheck);
}
