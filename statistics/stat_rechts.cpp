/*
 * Supplies the band and mode lists of the statistics settings panel, the captions that sum up the
 * current choice, and the actions behind its links. A single band table feeds both the own list's
 * bands and the matrix bands, so the two share names and order. The captions only read, from
 * RechtsRec or from the window's check lists. Handlers that reload settings into RechtsRec save
 * the panel first, because the reload overwrites values not yet stored, and then refresh the
 * elements bound to the record. The window is reached through the owner by a cast, so each handler
 * that needs it copes with another kind of owner.
 */
#include "statistics/stat_rechts.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "platform/vcl/stdctrls.h"
#include "platform/rtl/textconv.h"
#include "awards/manage/dxcc_award_tab.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "statistics/stat_diagramm_einstellung.h"
#include "statistics/statistiken.h"
#include "statistics/stat_diagramm_pane.h"
#include "statistics/statistik_fenster.h"
#include "tables/ref/band_table.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

// Only the heading and "aktuell" are translated here; the detail goes in as it is, so callers
// translate its fixed words beforehand.
String StatRechtsCaption(const String& heading, const String& detail) {
    return u"<b>" + Uebersetze(heading) + u"</b>" + Uebersetze(u"aktuell") + u": " + detail;
}

namespace {

// The bands of the lists, short to long: name field, band code and the own list's band number.
struct TPanelBand {
    // A member pointer instead of the text: the table stays constant while the names it leads to
    // are renewed with the language.
    String TStatControlRechtsCtrl::*name;
    Char code;
    Integer liste;
};
// The order of the rows is the order in which the lists show the bands. Neither the codes nor the
// list numbers follow the wavelength (33 cm is 24, between 13 and 12), so sorting by either would
// change the display. A list number is also the index into StatListe.band and must match it.
const TPanelBand kPanelBaender[] = {
    {&TStatControlRechtsCtrl::sc_0_6cm, u't', 20}, {&TStatControlRechtsCtrl::sc_1_2cm, u's', 18},
    {&TStatControlRechtsCtrl::sc_3cm, u'q', 17},   {&TStatControlRechtsCtrl::sc_6cm, u'p', 16},
    {&TStatControlRechtsCtrl::sc_9cm, u'o', 15},   {&TStatControlRechtsCtrl::sc_13cm, u'n', 14},
    {&TStatControlRechtsCtrl::sc_23cm, u'm', 13},  {&TStatControlRechtsCtrl::sc_33cm, u'x', 24},
    {&TStatControlRechtsCtrl::sc_70cm, u'l', 12},  {&TStatControlRechtsCtrl::sc_1_25m, u'y', 25},
    {&TStatControlRechtsCtrl::sc_2m, u'k', 11},    {&TStatControlRechtsCtrl::sc_4m, u'u', 21},
    {&TStatControlRechtsCtrl::sc_6m, u'j', 10},    {&TStatControlRechtsCtrl::sc_10m, u'i', 9},
    {&TStatControlRechtsCtrl::sc_12m, u'h', 8},    {&TStatControlRechtsCtrl::sc_15m, u'g', 7},
    {&TStatControlRechtsCtrl::sc_17m, u'f', 6},    {&TStatControlRechtsCtrl::sc_20m, u'e', 5},
    {&TStatControlRechtsCtrl::sc_30m, u'd', 4},    {&TStatControlRechtsCtrl::sc_40m, u'c', 3},
    {&TStatControlRechtsCtrl::sc_60m, u'v', 22},   {&TStatControlRechtsCtrl::sc_80m, u'b', 2},
    {&TStatControlRechtsCtrl::sc_160m, u'a', 1},   {&TStatControlRechtsCtrl::sc_630m, u'w', 23},
    {&TStatControlRechtsCtrl::sc_2189m, u'r', 19},
};

}  // namespace

TStatControlRechtsCtrl::TStatControlRechtsCtrl(TqkForm* owner, bool InUnterEbene, TListeRechtsAktualisierenproc liste)
    : TControlRechtsCtrlCustom(owner, eFarbNrStatistik, InUnterEbene), AktualisiereListe(std::move(liste)) {
    // The band names are filled at once, so the lists and captions have texts even before the
    // first build.
    UebersetzeBaender();
}

TStatControlRechtsCtrl::~TStatControlRechtsCtrl() {
    // The controllers go in this fixed order, while the records and the rest of the panel still
    // exist. Left to the language, they would be destroyed in reverse order of declaration.
    StatistikEinstellungDiagrammCtrlRechts.reset();
    StatistikEinstellungDXCCAwardCtrlRechts.reset();
    StatEigListenEingabeCtrlRechts.reset();
    ListenControlRechtsCtrl.reset();
}

// Null when there is no owner or the owner is another form, so callers check the result before
// use.
TStatistiken* TStatControlRechtsCtrl::Fenster() const { return dynamic_cast<TStatistiken*>(RechtsOwner); }

bool TStatControlRechtsCtrl::Aktiv(TTabSheet* t) const {
    TStatistiken* w = Fenster();
    return w && t && w->Pages && w->Pages->ActivePage() == t;
}

// The pointers lead to the name fields of this object: they are valid only as long as the panel
// lives, and they show a renewed translation without a new call.
std::vector<std::pair<const String*, Integer>> TStatControlRechtsCtrl::ListenBaender(bool nurBekannte) const {
    std::vector<std::pair<const String*, Integer>> v;
    for (const TPanelBand& b : kPanelBaender) {
        // The 33 cm and 1.25 m bands (x and y) are dropped here unless the band table includes
        // them; without nurBekannte all 25 rows are returned.
        if (nurBekannte && (b.code == u'x' || b.code == u'y') && !Baender().Mitband(b.code)) continue;
        v.emplace_back(&(this->*b.name), b.liste);
    }
    return v;
}

// The numbers are indexes into StatListe.mode, not positions in the returned list, so an entry
// must keep its number if the order changes. The captions for 5 to 10 are taken from
// RechtsRec.StatListe and are therefore only as current as that record.
std::vector<std::pair<String, Integer>> TStatControlRechtsCtrl::ListenModi() const {
    const TStatEigListenEingabeCtrlRec& L = RechtsRec.StatListe;
    return {{u"CW", 1},
            {u"SSB", 2},
            {u"AM", 3},
            {u"FM", 4},
            {L.eRTTYcaption_s, 5},
            {L.eAmtorcaption_s, 6},
            {L.ePactorcaption_s, 7},
            {L.efaxcaption_s, 8},
            {L.eatvcaption_s, 9},
            {L.esstvcaption_s, 10},
            {Uebersetze(u"sonstige"), 11},
            {u"PSK", 12},
            {u"PACKET", 13}};
}

// Without dok 13 bands remain, 2 m to 160 m including 4 m and 60 m. With dok the shorter bands and
// 630 m and 2189 m are added, 33 cm and 1.25 m only if the band table includes them.
std::vector<std::pair<const String*, Char>> TStatControlRechtsCtrl::MatrixBaender(bool dok) const {
    std::vector<std::pair<const String*, Char>> v;
    for (const TPanelBand& b : kPanelBaender) {
        // List numbers from 12 up are the bands shorter than 2 m, except four longer ones that
        // also have high numbers: 19 (2189 m), 21 (4 m), 22 (60 m) and 23 (630 m). For example 24
        // (33 cm) counts as microwave, 21 does not. A new long band numbered above 12 needs its
        // own exception here.
        const bool mikrowelle = b.liste >= 12 && b.liste != 19 && b.liste != 21 && b.liste != 22 && b.liste != 23;
        const bool lang = b.code == u'w' || b.code == u'r';
        if ((mikrowelle || lang) && !dok) continue;
        if ((b.code == u'x' || b.code == u'y') && !Baender().Mitband(b.code)) continue;
        v.emplace_back(&(this->*b.name), b.code);
    }
    return v;
}

// A function set in baenderListe decides alone: even if it answers null, the window's list is not
// tried.
TCheckListBox* TStatControlRechtsCtrl::BaenderListe() const {
    if (baenderListe) return baenderListe();
    auto* w = dynamic_cast<TStatistiken*>(RechtsOwner);
    return w ? w->checkBaender__ : nullptr;
}

TCheckListBox* TStatControlRechtsCtrl::ModiListe() const {
    if (modiListe) return modiListe();
    auto* w = dynamic_cast<TStatistiken*>(RechtsOwner);
    return w ? w->checkmodi__ : nullptr;
}

void TStatControlRechtsCtrl::Beschrifte(Integer id, const String& s) {
    TRechtsCtrlBasis* r = Rechts();
    // The IDs are indexes into arr, and 0 means the element was not built on this tab, so callers
    // may pass any ID unchecked.
    if (!r || id <= 0 || id >= Integer(r->arr.size())) return;
    r->ChangeCaption(id, s, true);
    // Written to the element as well, so that a control created later starts with the new caption.
    r->arr[size_t(id)].Caption = s;
}

String TStatControlRechtsCtrl::Kuerze(const String& s) { return s.size() > 30 ? s.substr(0, 30) + u"..." : s; }

// Joins up to two restrictions: a period with at least one end set, and the confirmed mark. With a
// start date and the mark X the detail is "Zeitraum eingeschränkt,QSLr = X"; with neither it says
// that there is no restriction.
String TStatControlRechtsCtrl::InfoZeitraumQSLr() const {
    const TStatistikEinstellungDiagrammCtrlRec& D = RechtsRec.Diagramm;
    String detail;
    if (!D.eDiagrammNeuvontext_s.empty() || !D.eDiagrammNeubistext_s.empty()) detail = Uebersetze(u"Zeitraum eingeschränkt");
    // The mark of the statistics takes precedence; the global one counts only while that is empty.
    const String mark =
        !D.statbestaetigtzeichen_s.empty() ? D.statbestaetigtzeichen_s : AnsiToString(D.GlobBestaetigtZeichen_s);
    if (!mark.empty()) detail = detail.empty() ? u"QSLr = " + mark : detail + u",QSLr = " + mark;
    if (detail.empty()) detail = Uebersetze(u"keine Einschränkung");
    return StatRechtsCaption(u"Zeitraum && QSLr", detail);
}

// A leading 1 in varBaender_s means all bands, and the check list is then not read. An empty
// string gives an empty caption, without the heading.
String TStatControlRechtsCtrl::InfoBaenderAuswahl() const {
    if (RechtsRec.varBaender_s.empty()) return {};
    String detail;
    if (RechtsRec.varBaender_s[0] == u'1') {
        detail = Uebersetze(u"alle ausgewählt");
    } else if (TCheckListBox* l = BaenderListe()) {
        String s;
        const Integer n = l->Items().Count();
        // Each entry but the last is written with its state: 2m checked and 70cm unchecked give
        // "2m"+,"70cm"- once the leading comma is gone. VerkuerzeBandliste gets this signed form
        // with false; InfoBaender passes unsigned names with true.
        for (Integer i = 0; i + 1 < n; ++i) s += u",\"" + l->Items()[i] + (l->Checked(i) ? u"+\"" : u"-\"");
        if (!s.empty()) s.erase(0, 1);
        detail = Kuerze(Baender().VerkuerzeBandliste(s, false));
    }
    return StatRechtsCaption(u"Bänder", detail);
}

// Works like the band caption, but names only the checked modes and again leaves out the last
// entry of the list.
String TStatControlRechtsCtrl::InfoModiAuswahl() const {
    if (RechtsRec.varModi_s.empty()) return {};
    String detail;
    if (RechtsRec.varModi_s[0] == u'1') {
        detail = Uebersetze(u"alle ausgewählt");
    } else if (TCheckListBox* l = ModiListe()) {
        String s;
        const Integer n = l->Items().Count();
        for (Integer i = 0; i + 1 < n; ++i)
            if (l->Checked(i)) s += u", " + l->Items()[i];
        if (!s.empty()) s.erase(0, 1);
        detail = Kuerze(s);
    }
    return StatRechtsCaption(u"Modi", detail);
}

// Reads the own list's record, not a check list, so it shows the choice as last taken over into
// RechtsRec.StatListe.
String TStatControlRechtsCtrl::InfoBaender() const {
    const TStatEigListenEingabeCtrlRec& L = RechtsRec.StatListe;
    String detail;
    if (L.eballe_b) {
        detail = Uebersetze(u"alle ausgewählt");
    } else {
        String s;
        for (const auto& [name, nr] : ListenBaender(true))
            if (L.band[size_t(nr)]) s += u", \"" + *name + u"\"";
        if (!s.empty()) s.erase(0, 1);
        detail = Kuerze(Baender().VerkuerzeBandliste(s, true));
    }
    return StatRechtsCaption(u"Bänder", detail);
}

String TStatControlRechtsCtrl::InfoModi() const {
    const TStatEigListenEingabeCtrlRec& L = RechtsRec.StatListe;
    String detail;
    if (L.emalle_b) {
        detail = Uebersetze(u"alle ausgewählt");
    } else {
        String s;
        for (const auto& [name, nr] : ListenModi())
            if (L.mode[size_t(nr)]) s += u", " + name;
        if (!s.empty()) s.erase(0, 1);
        detail = Kuerze(s);
    }
    return StatRechtsCaption(u"Modi", detail);
}

// ---------------------------------------------------------------------------------------------
// Links
void TStatControlRechtsCtrl::KarteDrucken(TObject*) {
    // With another owner there is no map to print, and a notice naming the function appears
    // instead.
    if (TStatistiken* w = Fenster()) w->btnKarte2DruckClick(nullptr);
    else ZeigeModulFehlt(Uebersetze(u"Karte ausdrucken"));
}

void TStatControlRechtsCtrl::KarteAlsBildSpeichern(TObject*) {
    if (TStatistiken* w = Fenster()) w->btnKarte2ExportClick(nullptr);
    else ZeigeModulFehlt(Uebersetze(u"Karte als Bild speichern"));
}

void TStatControlRechtsCtrl::DiagrammAlsBildSpeichern(TObject*) {
    TStatistiken* w = Fenster();
    // The chart controller may be missing even when the window exists, so both are checked.
    if (w && w->statcontrolDiagramm) w->statcontrolDiagramm->ExportBild();
    else ZeigeModulFehlt(Uebersetze(u"Erstes Diagramm als Bild speichern"));
}

void TStatControlRechtsCtrl::DiagrammDrucken(TObject*) {
    TStatistiken* w = Fenster();
    if (w && w->statcontrolDiagramm) w->statcontrolDiagramm->Drucke();
    else ZeigeModulFehlt(Uebersetze(u"Erstes Diagramm ausdrucken"));
}

// art indexes the QSL kinds of the setup and is not checked here; the caller passes 2 to 5.
String TStatControlRechtsCtrl::FarbCaption(Integer art) const {
    const String n = Setups().getQSL()->QSLart[static_cast<size_t>(art)];
    return u"\"" + n + u" " + Uebersetze(u"bestätigt") + u"\"";
}

// Uses the panel's own chart controller if there is one. Otherwise a temporary one is set up with
// the owner and the window's project, fills the record and is dropped. The record is filled in
// place, which matters because the panel's elements are bound to the addresses of its fields.
void TStatControlRechtsCtrl::LadeDiagrammRec() {
    TStatistiken* w = Fenster();
    if (StatistikEinstellungDiagrammCtrlRechts) {
        StatistikEinstellungDiagrammCtrlRechts->InitDatenRec(RechtsRec.Diagramm);
        return;
    }
    TStatistikEinstellungDiagrammCtrl ctrl;
    ctrl.Init(RechtsOwner, w ? w->dbProjectFest : nullptr, false, false);
    ctrl.InitDatenRec(RechtsRec.Diagramm);
}

void TStatControlRechtsCtrl::QSLFarbenBearbeiten(TObject*) {
    // Saved before the dialog, since the reload afterwards would overwrite changes still held only
    // in the panel.
    SpeichereRechts(true);
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartQSLrs);
    // The dialog may have changed the QSL kinds, their colours and marks: the chart settings are
    // read again before the panel shows them.
    LadeDiagrammRec();
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    TStatistikEinstellungDiagrammCtrlRec& D = RechtsRec.Diagramm;
    r->UpdateElement(&D.pqslfarbe_gc[1]);
    const Integer ids[4] = {IDRec.ID_Farbfeld_QSL2, IDRec.ID_Farbfeld_QSL3, IDRec.ID_Farbfeld_QSL4, IDRec.ID_Farbfeld_QSL5};
    // Kind k has its ID at ids[k - 2], so kind 2 uses ids[0] and kind 5 uses ids[3]. A kind whose
    // name is now empty is hidden. Kind 1 is refreshed above without a change of visibility or
    // caption.
    for (Integer k = 2; k <= 5; ++k) {
        if (ids[k - 2] == 0) continue;
        const bool da = !Setups().getQSL()->QSLart[static_cast<size_t>(k)].empty();
        r->VisibleElementByID(ids[k - 2], da, true);
        r->UpdateElement(&D.pqslfarbe_gc[size_t(k)]);
        Beschrifte(ids[k - 2], FarbCaption(k));
    }
    r->UpdateElement(&D.StatGearbeitetPanel_gc);
    DiagrammeZuruecksetzen(nullptr);
}

void TStatControlRechtsCtrl::EigeneListeAktualisieren(TObject*) {
    // Set before the save, because the complete save is what evaluates the flag.
    EigListeNeuaufbauen = true;
    SpeichereRechtsKomplett();
}

// The charts are reset and drawing is stopped before the save, as the complete save makes the
// window draw its tab again.
void TStatControlRechtsCtrl::DiagrammeZuruecksetzen(TObject*) {
    if (TStatistiken* w = Fenster(); w && w->statcontrolDiagramm) {
        w->statcontrolDiagramm->DiagrammeReset();
        w->statcontrolDiagramm->SetStopZeichnen(true);
    }
    SpeichereRechtsKomplett();
}

void TStatControlRechtsCtrl::KarteAktualisieren(TObject*) {
    Statistiken().ResetReportStat();
    SpeichereRechtsKomplett();
}

// The order matters: the reset values must be back in RechtsRec before DiagrammeZuruecksetzen,
// whose complete save would otherwise store the old colours again.
void TStatControlRechtsCtrl::DiagrammFarbenZuruecksetzen(TObject*) {
    SpeichereRechts(false);
    Setups().ResetAllgStatistikDiagramm();
    LadeDiagrammRec();
    if (TRechtsCtrlBasis* r = Rechts()) {
        TStatistikEinstellungDiagrammCtrlRec& D = RechtsRec.Diagramm;
        for (TColor* c : {&D.DHintergrund_gc, &D.DRahmen_gc, &D.DAchsenSchrift_gc, &D.DBalkenSchrift_gc})
            r->UpdateElement(c);
    }
    DiagrammeZuruecksetzen(nullptr);
}

void TStatControlRechtsCtrl::KarteFarbenZuruecksetzen(TObject*) {
    SpeichereRechts(false);
    ToSetupStatistik st = *Setups().getStatistik();
    // The setup stores 0 for both colours, while the record below gets the actual colours to show:
    // white and the neutral map colour.
    st.KarteColor_gc = 0;
    st.KarteLocColor_gc = 0;
    Setups().setStatistik(std::move(st));
    RechtsRec.StatKarteColor_gc = clWhite;
    RechtsRec.StatKarteLocColor_gc = Setups().GetKarteFarbeNeutral_Loc();
    if (TRechtsCtrlBasis* r = Rechts()) {
        r->UpdateElement(&RechtsRec.StatKarteColor_gc);
        r->UpdateElement(&RechtsRec.StatKarteLocColor_gc);
    }
}

void TStatControlRechtsCtrl::ZusammenfassungAktualisieren(TObject* Sender) {
    // Sender this: the award list's refresh has saved already.
    if (Sender != this) SpeichereRechtsKomplett();
    TStatistiken* w = Fenster();
    auto* f = w ? dynamic_cast<TStatistiken_DXCCAwardForm*>(w->Form_DXCCAward) : nullptr;
    if (!f || !f->TimerDXCCAwardZFAktualisieren) return;
    // The timer's tag carries the kind of summary, so it is set before the timer is enabled. The
    // summary is thus not built within this call.
    f->TimerDXCCAwardZFAktualisieren->SetTag(RechtsRec.DXCCAWard_ZFArt_i);
    f->TimerDXCCAwardZFAktualisieren->SetEnabled(true);
}

void TStatControlRechtsCtrl::AwardListeAktualisieren(TObject*) {
    SpeichereRechtsKomplett();
    TStatistiken* w = Fenster();
    auto* f = w ? dynamic_cast<TStatistiken_DXCCAwardForm*>(w->Form_DXCCAward) : nullptr;
    if (!f) {
        ZeigeModulFehlt(Uebersetze(u"AwardListe jetzt aktualisieren"));
        return;
    }
    f->btnAktualisierenKv4DXCCAwardClick();
    // Passing this skips a second complete save, as one was made at the start.
    ZusammenfassungAktualisieren(this);
}

void TStatControlRechtsCtrl::ZFListeUmschalten(TObject*) {
    SpeichereRechtsKomplett();
    TStatistiken* w = Fenster();
    if (auto* f = w ? dynamic_cast<TStatistiken_DXCCAwardForm*>(w->Form_DXCCAward) : nullptr)
        f->panelDXCCAwardResize();
    ZusammenfassungAktualisieren(this);
}

// Runs the click handler of the window's own label, so that panel and window switch in the same
// way. The resulting state is then read back from the setup, and the mode list is refreshed rather
// than built.
void TStatControlRechtsCtrl::ModegruppenAuflisten(TObject*) {
    SpeichereRechts(false);
    TStatistiken* w = Fenster();
    if (!w || !w->leinzelmodi_ || !w->leinzelmodi_->OnClick) return;
    w->leinzelmodi_->OnClick(w->leinzelmodi_);
    RechtsRec.Diagramm.cDiagrammNeuEinzelmodichecked_b = Setups().getStatistik()->reporteinzelmodi;
    ModiAuswahlAufbauen(false);
}

// Both links can share one handler because the direction is not chosen here: the setup tells after
// the click which form applies.
void TStatControlRechtsCtrl::EinzelmodiAuflisten(TObject* Sender) { ModegruppenAuflisten(Sender); }

void TStatControlRechtsCtrl::ProfiAuswahlOeffnen(TObject* Sender) {
    SpeichereRechts(false);
    TStatistiken* w = Fenster();
    if (!w) return;
    w->btnDiagrammNeuEinstellungenClick(Sender);
    // The settings may have been changed there, so the record is read again; the save above keeps
    // panel entries from being lost.
    LadeDiagrammRec();
}

void TStatControlRechtsCtrl::CallSuffixAusschliessen(TObject*) {
    SpeichereRechts(false);
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartSuffix);
}

void TStatControlRechtsCtrl::CFDMenueZeigen(TObject* Sender) {
    TStatistiken* w = Fenster();
    if (!w || !w->popupcfd) {
        ZeigeModulFehlt(Uebersetze(u"CFD-Datei erstellen"));
        return;
    }
    TPoint p{0, 0};
    // The menu opens at the lower left corner of the clicked link: a link 20 pixels high at screen
    // position 100, 200 gives 100, 220. A sender that is no control leaves the screen's origin.
    if (auto* c = dynamic_cast<TControl*>(Sender)) p = c->ClientToScreen(TPoint{0, c->Height()});
    w->popupcfd->Popup(p.X, p.Y);
}

void TStatControlRechtsCtrl::UebersichtDrucken(TObject*) {
    // The print button of the one-kind tab is not part of the window yet.
    ZeigeModulFehlt(Uebersetze(u"Übersicht drucken"));
}

void TStatControlRechtsCtrl::UebersichtHTML(TObject*) { ZeigeModulFehlt(Uebersetze(u"Übersicht als HTML-Datei")); }

void TStatControlRechtsCtrl::StrukturZeigen(TObject*) {
    if (TRechtsCtrlBasis* r = Rechts(); r && RechtsOwner) r->ZeigeStruktur(RechtsOwner->GetSkalForm());
}
