// The single-statistics tab of the statistics window: showing and hiding the map, the list and the
// chart beside the count (the new layout's dashboards, the classic layout's small map), the tab's
// layout and the statistics' confirmed mark. UI thread.
#include "statistics/statistik_fenster.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_standard_form.h"
#include "statistics/statistik_einzel.h"
#include "statistics/statistiken.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_flowpanel.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

// Writes a trace line if the program facade exists. The methods below pass 1 on entry and 2 on
// leaving, so an early return belongs before the first call to keep the pairs complete.
void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

bool Neu7() { return KV7Fkt(eKV7FktNurNeuLayout); }

// The kinds that have a small map in the classic layout.
bool MitKarteKlein(enumsetStatTyp was) {
    return (was & (StatSet(stDXCC) | StatSet(stWAE) | StatSet(stLoc4) | StatSet(stState))) != 0;
}

// Copies the whole settings record, lets the caller change its field and stores the record again,
// so the other fields keep their values.
template <class F>
void SpeichereStatistik(F aendern) {
    ToSetupStatistik st = *Setups().getStatistik();
    aendern(st);
    Setups().setStatistik(st);
}

}  // namespace

enumStatKartetyp TStatistiken::Nr2KarteTyp(Integer Nr) const { return KarteNr2Typ(Nr); }
Integer TStatistiken::KarteTyp2Nr(enumStatKartetyp kt) const { return KarteTyp2NrWert(kt); }

void TStatistiken::setStatBestaetigtZeichen(const String& s) {
    SpeichereStatistik([&](ToSetupStatistik& st) { st.Bestaetigtzeichen = s; });
}

// In the classic layout a kind without a small map ends here, before the setting is changed.
// Otherwise the state is set first and the layout runs last, because PanelEinzelnResizePrim reads
// that state to decide what it places.
void TStatistiken::lZeigeKarteClick(TObject*) {
    if (!Neu7() && !MitKarteKlein(StatWas)) return;
    if (Neu7()) AllDashboardSetKarte(true);
    else karteklein_alt = true;
    if (statKarte[1]) statKarte[1]->SetStopZeichnen(true);
    statkartetimer->SetEnabled(true);
    SpeichereStatistik([](ToSetupStatistik& st) { st.AllDashboardKarte = true; });
    PanelEinzelnResize(nullptr);
}

// In the new layout the map's panels go back to the map page's flow at once. In the classic layout
// just the flag drops, and the resize that follows moves the small map back to its page.
void TStatistiken::lKarteverbergenClick(TObject*) {
    if (Neu7()) AllDashboardSetKarte(false);
    else karteklein_alt = false;
    SpeichereStatistik([](ToSetupStatistik& st) { st.AllDashboardKarte = false; });
    PanelEinzelnResize(nullptr);
}

void TStatistiken::lZeigeStandardListeClick(TObject*) {
    if (Neu7()) {
        AllDashboardSetListe(true);
    } else {
        // Standardliste() makes the list's form if need be. The classic layout needs it to exist,
        // since it plans room for the small list only when Form_Standardliste is set.
        listeklein_alt = true;
        Standardliste()->InitMitDaten();
    }
    SpeichereStatistik([](ToSetupStatistik& st) { st.AllDashboardListe = true; });
    PanelEinzelnResize(nullptr);
}

void TStatistiken::lListeverbergenClick(TObject*) {
    if (Neu7()) AllDashboardSetListe(false);
    else listeklein_alt = false;
    SpeichereStatistik([](ToSetupStatistik& st) { st.AllDashboardListe = false; });
    PanelEinzelnResize(nullptr);
}

// The form is made on first use, and its panel is placed on the standard list's page at that
// moment. Later calls return the same object, so the reparenting and zoom adjustment happen once.
TStatistiken_StandardlisteForm* TStatistiken::Standardliste() {
    if (!Form_Standardliste) {
        auto* f = new TStatistiken_StandardlisteForm(this);
        Form_Standardliste = f;
        f->PanelStandard->SetParent(TabStandard);
        f->PanelStandard->SetVisible(true);
        f->AnpassungNachZoom(false);
    }
    return static_cast<TStatistiken_StandardlisteForm*>(Form_Standardliste);
}

// Brings the list from the dashboard or the content block back to its own form. Nothing happens
// when the form was not made yet or the list is already at home, so hiding twice does no harm.
void TStatistiken::GibStandardlisteZurueck() {
    auto* f = static_cast<TStatistiken_StandardlisteForm*>(Form_Standardliste);
    if (!f || f->BrowStat->Parent() == f->panelStat) return;
    // The columns the operator set in the dashboard are kept for the list's next showing.
    if (f->StatBrowCtrl) f->StatBrowCtrl->SchreibeSpalten();
    TqkBrow& b = *f->BrowStat;
    // The list's resize lock is held while parent, alignment and margins change one after the
    // other. The former value is put back rather than false, so a lock set by a caller survives.
    const bool alt = b.keinresize;
    b.keinresize = true;
    b.SetParent(f->panelStat);
    b.SetAlign(alClient);
    b.SetAlignWithMargins(true);
    b.Margins().SetBounds(Wert2ScreenX(20, eFontFaktorWidth), 0, 0, 0);
    b.keinresize = alt;
    if (f->StatBrowCtrl) {
        String knopf, caption;
        // A local copy goes into ReInit, so StatWas itself cannot be changed by the call.
        enumsetStatTyp was = StatWas;
        f->StatBrowCtrl->ReInit(kStatListeDashboard, false, was, knopf, true, caption, sStatDXCC, String());
    }
}

// Moves the one list control between its form and the dashboard; there is no second list. On
// showing it is only detached from its alignment here, and PanelEinzelnResizePrim later gives it
// the client alignment and margins.
void TStatistiken::AllDashboardSetListe(bool b) {
    Spur(u"TStatistiken.AllDashboardSetListe in", 1);
    try {
        if (b) {
            TStatistiken_StandardlisteForm* f = Standardliste();
            f->InitMitDaten();
            TqkBrow& l = *f->BrowStat;
            const bool alt = l.keinresize;
            l.keinresize = true;
            l.SetAlign(alNone);
            l.keinresize = alt;
            l.SetParent(pAllDashBoardListe);
        } else {
            GibStandardlisteZurueck();
        }
    } catch (const Exception&) {
        // The exception ends here, so the timer is still set and the closing trace line is still
        // written.
        ProtokolliereAusnahme(u"TStatistiken.AllDashboardSetListe");
    }
    TimerInitStatBrow->SetEnabled(b);
    Spur(u"TStatistiken.AllDashboardSetListe out", 2);
}

// Whether a dashboard is in use is read from the parent of its control, not from a flag. Moving
// the control elsewhere therefore changes what the layout, the timers and the refresh do.
bool TStatistiken::AllDashboardHatListe() const {
    auto* f = static_cast<TStatistiken_StandardlisteForm*>(Form_Standardliste);
    return f && pAllDashBoardListe && f->BrowStat->Parent() == pAllDashBoardListe;
}

void TStatistiken::TimerInitStatBrowTimer() {
    if (!TimerLauf(TimerInitStatBrow)) return;
    try {
        // Asks where the list stands when the timer fires, not when it was started, as it may have
        // been moved in between.
        Standardliste()->InitStatBrow(AllDashboardHatListe());
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.TimerInitStatBrowTimer");
    }
}

// Moves map 1 together with the US map panel and its box, because the dashboard has to serve both
// kinds of map. Hiding puts all three back into the map page's flow. Nothing is moved while the
// cell or the dashboard does not exist.
void TStatistiken::AllDashboardSetKarte(bool b) {
    Spur(u"TStatistiken.AllDashboardSetKarte in", 1);
    if (statKarte[1]) statKarte[1]->ResetLandabgrenzungEingestellt();
    if (pKarteDashBoard[1] && pAllDashBoardKarte) {
        if (b) {
            pKarteDashBoard[1]->SetParent(pAllDashBoardKarte);
            pKarteDashBoard[1]->SetAlign(alClient);
            pKarteDashBoard[1]->SetVisible(true);
            PanelKarteUS->SetParent(pAllDashBoardKarte);
            PanelKarteUS->SetAlign(alClient);
            shapeKarteusbox->SetParent(pAllDashBoardKarte);
            // Called after the move, since the handler returns early unless map 1 already stands
            // in the dashboard. It then starts the wait for drawing.
            pAllDashBoardKarteResize(nullptr);
        } else {
            pKarteDashBoard[1]->SetParent(flowKarteDashBoard);
            pKarteDashBoard[1]->SetAlign(alNone);
            PanelKarteUS->SetParent(flowKarteDashBoard);
            PanelKarteUS->SetAlign(alNone);
            shapeKarteusbox->SetParent(flowKarteDashBoard);
        }
    }
    Spur(u"TStatistiken.AllDashboardSetKarte out", 2);
}

bool TStatistiken::AllDashboardHatKarte() const {
    return Neu7() && pKarteDashBoard[1] && pAllDashBoardKarte && pKarteDashBoard[1]->Parent() == pAllDashBoardKarte;
}

namespace {
// The number of the chart cell that the dashboard borrows. It is 3 as long as there is no chart
// pane to ask.
Byte ZeitNr(const IStatDiagrammPane* p) { return p ? p->Diagrammtyp2Nr(eDiagrammTypZeitAlle) : Byte(3); }
}  // namespace

void TStatistiken::AllDashboardSetDiagramm(bool b) {
    Spur(u"TStatistiken.AllDashboardSetDiagramm in", 1);
    // The chart pane is made on first use; its cells come with the window.
    if (b && Neu7()) InitDiagramm();
    // Read after InitDiagramm, because the pane made there decides the number. A number outside 1
    // to 6 leaves p null, and no cell is moved.
    const Byte nr = ZeitNr(statcontrolDiagramm.get());
    TqkPaintPanel* p = nr >= 1 && nr <= 6 ? pDiagrammDashBoard[nr] : nullptr;
    if (statcontrolDiagramm && p && pAllDashBoardDiagramm) {
        if (b) {
            p->SetParent(pAllDashBoardDiagramm);
            p->SetVisible(true);
            p->SetAlign(alClient);
            p->SetAlignWithMargins(true);
            p->Margins().SetBounds(0, 0, 0, 0);
            // The work on the chart is left to the timer, while the move itself is complete at
            // this point.
            TimerZeigeAllDashboardDiagramm->SetEnabled(true);
        } else if (p->Parent() == pAllDashBoardDiagramm) {
            // The lock covers just the move and is down again before the closing resize call,
            // which finds the cell back in its flow.
            keinDiagrammResize = true;
            p->SetParent(flowDiagrammDashBoard);
            p->SetAlign(alNone);
            p->SetAlignWithMargins(false);
            p->Margins().SetBounds(0, 0, 0, 0);
            keinDiagrammResize = false;
            // The chart tab lays its dashboard out again (only while it is the page on show).
            panelDiagrammNeuUntergrundMitteResize(nullptr);
        }
    }
    Spur(u"TStatistiken.AllDashboardSetDiagramm out", 2);
}

bool TStatistiken::AllDashboardHatDiagramm() const {
    if (!Neu7() || !statcontrolDiagramm || !pAllDashBoardDiagramm) return false;
    const Byte nr = ZeitNr(statcontrolDiagramm.get());
    return nr >= 1 && nr <= 6 && pDiagrammDashBoard[nr] && pDiagrammDashBoard[nr]->Parent() == pAllDashBoardDiagramm;
}

// Starts the timers of the dashboards in use and leaves the others alone. The work is done when
// the timers fire, so the caller gets control back at once.
void TStatistiken::AktualisiereAllDashboard() {
    Spur(u"TStatistiken.AktualisiereAllDashboard in", 1);
    if (AllDashboardHatDiagramm()) TimerResizeDiagramm->SetEnabled(true);
    if (AllDashboardHatListe()) TimerInitStatBrow->SetEnabled(true);
    if (AllDashboardHatKarte()) statkartetimer->SetEnabled(true);
    Spur(u"TStatistiken.AktualisiereAllDashboard out", 2);
}

// Switching the timer off and on starts its wait again. While a window edge is dragged, each new
// size pushes the drawing back, so that it comes after the last one.
void TStatistiken::pAllDashBoardKarteResize(TObject*) {
    if (!AllDashboardHatKarte() || keinresize_) return;
    Spur(u"TStatistiken.pAllDashBoardKarteResize in", 1);
    if (statKarte[1]) statKarte[1]->SetStopZeichnen(true);
    statkartetimer->SetEnabled(false);
    statkartetimer->SetEnabled(true);
    Spur(u"TStatistiken.pAllDashBoardKarteResize out", 2);
}

void TStatistiken::pAllDashBoardDiagrammResize(TObject*) {
    if (!AllDashboardHatDiagramm() || keinresize_) return;
    Spur(u"TStatistiken.pAllDashBoardDiagrammResize in", 1);
    TimerResizeDiagramm->SetEnabled(true);
    Spur(u"TStatistiken.pAllDashBoardDiagrammResize out", 2);
}

// True for a visible cell from 1 to 6 in the new layout. The range is tested before the array is
// read, so other numbers give false.
bool TStatistiken::DiagrammDashboardHatPanel(Integer Nr) const {
    return Neu7() && Nr >= 1 && Nr <= 6 && pDiagrammDashBoard[size_t(Nr)] && pDiagrammDashBoard[size_t(Nr)]->Visible();
}

bool TStatistiken::KarteDashboardHatPanel(Integer Nr) const {
    return Neu7() && Nr >= 1 && Nr <= 6 && pKarteDashBoard[size_t(Nr)] && pKarteDashBoard[size_t(Nr)]->Visible();
}

bool TStatistiken::DiagrammDashboardSichtbar(Byte Nr) const {
    if (!Neu7()) return Nr == 1;
    if (AllDashboardHatDiagramm()) return Nr == 3;
    return DiagrammDashboardHatPanel(Nr);
}

// Three cases in order: the classic layout has just map 1, a map in the dashboard also leaves just
// map 1 because that is the cell moved there, and otherwise the visibility of the cell decides.
bool TStatistiken::KarteDashboardSichtbar(Byte Nr) const {
    if (!Neu7()) return Nr == 1;
    if (AllDashboardHatKarte()) return Nr == 1;
    return KarteDashboardHatPanel(Nr);
}

// The classic layout has one map panel, returned for whatever number is asked. In the new layout a
// number outside 1 to 6 gives null, so callers have to allow for it.
TWinControl* TStatistiken::KartePanel(Byte Nr) const {
    if (!Neu7()) return panelStatKarteUG;
    return Nr >= 1 && Nr <= 6 ? pKarteDashBoard[Nr] : nullptr;
}

// The panel that holds a map at the moment. If the map's own panel stands on the enlarged view,
// that view is returned instead of the cell in the flow. A number without a map gives null.
TWinControl* TStatistiken::KarteTraegerPanel(Byte Nr) const {
    if (!Neu7()) return KartePanel(Nr);
    if (Nr < 1 || Nr > 6 || !statKarte[Nr]) return nullptr;
    TWinControl* z = statKarte[Nr]->OwnerPanel();
    if (z && z->Parent() == panelKartevergroessert) return panelKartevergroessert;
    return pKarteDashBoard[Nr];
}

// Brings back what the operator had chosen. In the new layout the three dashboards are
// independent, while in the classic layout the map goes before the list, as the content block has
// room for one.
void TStatistiken::EinzelnSeiteAktiv() {
    const ToSetupStatistik& st = *Setups().getStatistik();
    if (Neu7()) {
        AllDashboardSetKarte(st.AllDashboardKarte);
        AllDashboardSetListe(st.AllDashboardListe);
        AllDashboardSetDiagramm(st.AllDashboardDiagramm);
    } else if (st.AllDashboardKarte) {
        lZeigeKarteClick(nullptr);
    } else if (st.AllDashboardListe) {
        lZeigeStandardListeClick(nullptr);
    }
    // Runs after the controls have their parents, since the layout takes the dashboards in use
    // from those parents.
    PanelEinzelnResize(nullptr);
}

void TStatistiken::PanelEinzelnResize(TObject*) { PanelEinzelnResizePrim(); }

// The room between a visible title panel and a visible bottom panel. With the title ending at 40
// and the bottom panel starting at 600 it runs from 40 to 600. If they overlap, the height becomes
// 0 rather than negative, and the classic layout stops there.
TRect TStatistiken::EinzelnRaum() const {
    TRect r = Rect(0, 0, TabEinzeln->ClientWidth(), TabEinzeln->ClientHeight());
    if (PanelEinzelnOben && PanelEinzelnOben->Visible()) r.Top = PanelEinzelnOben->Top() + PanelEinzelnOben->Height();
    if (panelEinzelnUnten && panelEinzelnUnten->Visible()) r.Bottom = panelEinzelnUnten->Top();
    if (r.Bottom < r.Top) r.Bottom = r.Top;
    return r;
}

void TStatistiken::TexteUntereinander(Integer breite) {
    // The new layout: the two texts one below the other in the text panel, their own panels hidden.
    Integer oben = 0;
    for (TLabel* l : {lreportTextLinks, lreportTextrechts}) {
        l->SetParent(panelTextUnten);
        l->SetAlign(alTop);
        l->SetTop(oben);
        // The measured height includes the margins, which the label's own height does not. A text
        // of 60 with margins of 5 above and below gives a label of 50, and the next text starts at
        // 61. The extra pixel keeps the tops distinct, so the two texts stay in order.
        const Integer h = TextUntenHoehe(breite, l);
        l->SetHeight(std::max<Integer>(0, h - l->Margins().Top() - l->Margins().Bottom()));
        oben += l->Height() + l->Margins().Top() + l->Margins().Bottom() + 1;
    }
    panelTextLinks->SetVisible(false);
    panelTextRechts->SetVisible(false);
    panelTextUnten->SetAlign(alBottom);
    LinksZuUnterst();
}

void TStatistiken::LinksZuUnterst() {
    // Bottom-aligned rows keep the order of their lower edges: the links stay below the texts.
    if (panelEinzelnLinks) panelEinzelnLinks->SetTop(paneleinzelnInhalt->Height() + 10000);
}

void TStatistiken::TexteNebeneinander() {
    // The classic layout: each text in its own half of the text panel.
    for (auto [l, p] : {std::pair{lreportTextLinks, panelTextLinks}, std::pair{lreportTextrechts, panelTextRechts}}) {
        p->SetVisible(true);
        l->SetParent(p);
        l->SetAlign(alClient);
    }
    // Takes back the bottom margin that the new layout uses to centre the texts, and gives the
    // panel its fixed height, which LegeInhaltKlassischAn adds to the block.
    panelTextUnten->Margins().SetBottom(0);
    panelTextUnten->SetHeight(Wert2ScreenX(140, eFontFaktorHeight));
    panelTextLinks->SetWidth(panelTextUnten->Width() / 2);
    LinksZuUnterst();
}

// Sets the content block at its design size, then shrinks it as a whole if the room is too low or
// too narrow, and centres it. With mitKleinerAnzeige the block takes the height of the room, so
// that the small map or list fits inside.
void TStatistiken::LegeInhaltKlassischAn(bool mitKleinerAnzeige) {
    if (!paneleinzelnInhalt || !TabEinzeln) return;
    TqkPanel& inhalt = *paneleinzelnInhalt;
    // A scaling of the last layout is undone first, so that each layout starts from the design;
    // the fixed rows take their design heights again, so that rounding does not add up.
    if (controlsscaledUebEinM > 0 && controlsscaledUebEinD > 0) {
        // Multiplier and divisor of the last scaling are swapped to undo it: a block shrunk by
        // 500/800 is enlarged by 800/500.
        inhalt.ChangeScale_(controlsscaledUebEinD, controlsscaledUebEinM);
        auto* ergebnis = dynamic_cast<TControl*>(FindComponent(u"panelEinzelnErgebnis"));
        if (ergebnis) ergebnis->SetHeight(57);
        if (paneleinzelnDXCCAuswahl) paneleinzelnDXCCAuswahl->SetHeight(30);
        if (panelEinzelnLinks) panelEinzelnLinks->SetHeight(24);
        if (checkmodi__) checkmodi__->SetAlign(alClient);
    }
    controlsscaledUebEinM = controlsscaledUebEinD = 0;
    if (PanelEinzelnOben) PanelEinzelnOben->SetVisible(false);
    // Has to come before the heights are added up, since it sets the height of the text panel used
    // there.
    TexteNebeneinander();
    // The room between the page's title and bottom panels.
    const TRect raum = EinzelnRaum();
    const Integer W = raum.Width(), H = raum.Height();
    if (W <= 0 || H <= 0) return;
    const Integer breite = Wert2ScreenX(665, eFontFaktorWidth);
    auto* ergebnis = dynamic_cast<TControl*>(FindComponent(u"panelEinzelnErgebnis"));
    Integer c = 0;
    bool mitText = false;
    if (mitKleinerAnzeige) {
        // The small map or list takes the room below the selection.
        c = H - (lKarteverbergen ? lKarteverbergen->Height() : 0);
    } else {
        c = Wert2ScreenX(20, eFontFaktorHeight) + Wert2ScreenX(230, eFontFaktorHeight);
        if (ergebnis) c += ergebnis->Height();
        if (paneleinzelnDXCCAuswahl && paneleinzelnDXCCAuswahl->Visible()) c += paneleinzelnDXCCAuswahl->Height();
        if (panelEinzelnLinks && panelEinzelnLinks->Visible()) c += panelEinzelnLinks->Height();
        // The texts come along where the room holds them too.
        const Integer mit = c + Wert2ScreenX(20, eFontFaktorHeight) + panelTextUnten->Height();
        // At scale 1 a block of 400 with texts of 20 + 140 needs 560. A room of 600 shows them, a
        // room of 500 hides them and keeps the block at 400.
        if (mit <= H) {
            c = mit;
            mitText = true;
        }
    }
    panelTextUnten->SetVisible(mitText);
    // The block reaches at least to the lower edge of the result panel, whatever the sum above
    // gave.
    if (ergebnis) c = std::max(c, ergebnis->Top() + ergebnis->Height());
    c = std::max<Integer>(c, 1);
    Integer w = breite;
    inhalt.SetAlign(alNone);
    inhalt.SetBounds(raum.Left, raum.Top, w, c);
    // The mode list of a scaled block ends where the band boxes from 0.6 cm to 70 cm end.
    auto modeListe = [this] {
        // Called after ChangeScale_, because the distance between the two boxes has to be read at
        // their scaled positions. Without one of the boxes the mode list keeps its alignment.
        TControl* von = dynamic_cast<TControl*>(FindComponent(u"e0p6c__"));
        TControl* bis = dynamic_cast<TControl*>(FindComponent(u"e70c_"));
        if (!checkmodi__ || !von || !bis) return;
        checkmodi__->SetAlign(alTop);
        checkmodi__->SetHeight(std::max<Integer>(1, bis->Top() - von->Top()));
    };
    // Too high: scaled by the room's height to the block's; too wide: by the room's width instead.
    if (c > H) {
        // Kept in the members so that the next layout can undo this scaling. Example: a block of
        // 665 by 700 in a room 560 high becomes 532 by 560.
        controlsscaledUebEinM = H;
        controlsscaledUebEinD = c;
        inhalt.ChangeScale_(H, c);
        modeListe();
        w = Integer(std::lround(double(w) * H / c));
        c = H;
    }
    if (w > W) {
        if (controlsscaledUebEinM > 0) {
            // The scaling by height is taken back first, so that the two factors do not multiply.
            // With a room 400 wide, the 560 of the example goes back to 700 and then to 700 * 400
            // / 665 = 421. The factor by width is the smaller one in this case, so the height fits
            // as well.
            inhalt.ChangeScale_(controlsscaledUebEinD, controlsscaledUebEinM);
            c = Integer(std::lround(double(c) * controlsscaledUebEinD / controlsscaledUebEinM));
        }
        const Integer wDesign = breite;
        controlsscaledUebEinM = W;
        controlsscaledUebEinD = wDesign;
        inhalt.ChangeScale_(W, wDesign);
        modeListe();
        c = Integer(std::lround(double(c) * W / wDesign));
        w = W;
    }
    // Places the finished size in the middle of the room. An offset below 0 is cut to 0, which
    // keeps the block's corner inside.
    inhalt.SetBounds(raum.Left + std::max<Integer>(0, (W - w) / 2), raum.Top + std::max<Integer>(0, (H - c) / 2), w, c);
}

// Lays the tab out anew from the present state: the new layout places the content block and the
// dashboards in the scrolled flow, the classic one puts a small map or list inside the block. It
// changes no settings, so it can run on each resize and after each click.
void TStatistiken::PanelEinzelnResizePrim() {
    if (!pFormStatistik || pFormStatistik->Parent() == this || keinresize_) return;
    // All three conditions must hold to skip the work. A hidden tab that already has the height of
    // the pages is laid out, so it is ready when it is shown.
    if (TabEinzeln->Height() != Pages->Height() && QkFarbschema() != eFarbschemaKV2 && Pages->ActivePage() != TabEinzeln)
        return;
    ToStatistiken* stat = oStatistiken;
    // Raised for the time of the layout. The new layout lowers it at the end, the classic one just
    // before it draws the small map.
    if (stat) stat->GlobReportStop = true;
    Spur(u"TStatistiken.PanelEinzelnResizePrim in", 1);
    const bool karteLink = MitKarteKlein(StatWas) && !KV7Fkt(eKV7FktRechts);
    if (lZeigeKarte) lZeigeKarte->SetVisible(karteLink);
    if (lZeigeStandardListe) lZeigeStandardListe->SetVisible(!KV7Fkt(eKV7FktRechts) && !StatIn(stUebersicht, StatWas));
    try {
        if (Neu7()) {
            if (Pages->ActivePage() == TabEinzeln && scrollAllDashBoard) {
                // Automatic scrolling is off while the children move. Both ways out switch it on
                // again: the inner handler does so and passes the exception on to the outer one,
                // which logs it.
                scrollAllDashBoard->SetAutoScroll(false);
                try {
                    // A timer already waiting starts its wait again, so that its work meets the
                    // new sizes. A stopped timer stays stopped.
                    if (statkartetimer->Enabled()) {
                        statkartetimer->SetEnabled(false);
                        statkartetimer->SetEnabled(true);
                    }
                    if (TimerInitStatBrow->Enabled()) {
                        TimerInitStatBrow->SetEnabled(false);
                        TimerInitStatBrow->SetEnabled(true);
                    }
                    const bool liste = AllDashboardHatListe(), karte = AllDashboardHatKarte(),
                               diagramm = AllDashboardHatDiagramm();
                    const bool keinDashboard = !liste && !karte && !diagramm;
                    // Without a dashboard the selection keeps a moderate height and the texts
                    // stand below it.
                    panelBandModeAuswahl->Constraints().MaxHeight =
                        keinDashboard ? Wert2ScreenX(250, eFontFaktorHeight) : 0;
                    // All three are hidden first, and those in use are shown again once they have
                    // their new bounds. A dashboard that was switched off thus disappears without
                    // a case of its own.
                    for (TqkPaintPanel* p : {pAllDashBoardKarte, pAllDashBoardListe, pAllDashBoardDiagramm})
                        p->SetVisible(false);
                    panelTextUnten->SetVisible(keinDashboard);
                    TEinzelnEingabe e;
                    e.flowBreite = scrollAllDashBoard->ClientWidth();
                    e.scrollHoehe = scrollAllDashBoard->Height();
                    e.panelEinzelnHoehe = TabEinzeln->Height();
                    e.liste = liste;
                    e.karte = karte;
                    e.diagramm = diagramm;
                    // The larger height is taken as soon as one of the two lists has 11 entries or
                    // more: 10 bands and 12 modes give 250. The rows in use and the margins are
                    // added to it.
                    Integer c = checkBaender__->Items().Count() < 11 && checkmodi__->Items().Count() < 11 ? 180 : 250;
                    c = Wert2ScreenX(c, eFontFaktorHeight);
                    if (TComponent* r = FindComponent(u"panelEinzelnErgebnis"))
                        if (auto* p = dynamic_cast<TControl*>(r)) c += p->Height();
                    c += paneleinzelnInhalt->Margins().Top() + paneleinzelnInhalt->Margins().Bottom();
                    if (paneleinzelnDXCCAuswahl->Visible()) c += paneleinzelnDXCCAuswahl->Height();
                    if (panelEinzelnLinks && panelEinzelnLinks->Visible()) c += panelEinzelnLinks->Height();
                    e.inhaltHoehe = c;
                    // The defaults of TEinzelnMasse are design units, so each length is replaced
                    // by its scaled value before the layout is computed.
                    TEinzelnMasse m;
                    m.spalte = Wert2ScreenX(1000, eFontFaktorWidth);
                    m.schmal = Wert2ScreenX(500, eFontFaktorWidth);
                    m.rand = Wert2ScreenX(20, eFontFaktorHeight);
                    m.kartenrand = Wert2ScreenX(40, eFontFaktorHeight);
                    const TEinzelnLayout l = BerechneEinzelnLayout(e, m);
                    auto setze = [](TControl* p, const TRect& r) { p->SetBounds(r.Left, r.Top, r.Width(), r.Height()); };
                    TRect inhalt = l.inhalt;
                    Integer flowHoehe = l.flowHoehe;
                    const Integer textBreite =
                        inhalt.Width() - paneleinzelnInhalt->Margins().Left() - paneleinzelnInhalt->Margins().Right();
                    TexteUntereinander(textBreite);
                    if (keinDashboard) {
                        // The block takes the texts below the selection, as far as the flow
                        // reaches.
                        panelTextUnten->Margins().SetBottom(0);
                        const Integer text = TextUntenHoehe(textBreite);
                        panelTextUnten->SetHeight(text);
                        LinksZuUnterst();
                        // The block grows by the texts but not beyond the flow: with a flow of 700
                        // and a block of 350, texts of 200 end it at 550, and texts of 500 are
                        // held at 700.
                        inhalt.Bottom = inhalt.Top + std::min(flowHoehe - inhalt.Top, inhalt.Height() + text);
                        flowHoehe = std::max(flowHoehe, inhalt.Bottom);
                    }
                    flowAllDashBoard->SetHeight(flowHoehe);
                    setze(paneleinzelnInhaltAll, inhalt);
                    if (keinDashboard) {
                        // The texts stand in the middle of the room the selection leaves.
                        const Integer frei = panelTextUnten->Top() -
                                             (panelBandModeAuswahl->Top() + panelBandModeAuswahl->Height() +
                                              (panelBandModeAuswahl->AlignWithMargins()
                                                   ? panelBandModeAuswahl->Margins().Bottom()
                                                   : 0));
                        // Half of the free room becomes the margin below the texts: 80 free pixels
                        // lift them by 40. Realign then applies the margin.
                        panelTextUnten->Margins().SetBottom(std::max<Integer>(0, frei / 2));
                        LinksZuUnterst();
                        paneleinzelnInhalt->Realign();
                    }
                    if (liste) {
                        // The list already stands in the dashboard panel, moved there by
                        // AllDashboardSetListe. Here it gets the alignment and the gap around it.
                        TqkBrow& b = *Standardliste()->BrowStat;
                        b.SetAlign(alClient);
                        b.SetAlignWithMargins(true);
                        b.Margins().SetBounds(m.rand, m.rand, m.rand, m.rand);
                        setze(pAllDashBoardListe, l.liste);
                        pAllDashBoardListe->SetVisible(true);
                    }
                    if (karte) {
                        setze(pAllDashBoardKarte, l.karte);
                        pAllDashBoardKarte->SetVisible(true);
                    }
                    if (diagramm) {
                        setze(pAllDashBoardDiagramm, l.diagramm);
                        pAllDashBoardDiagramm->SetVisible(true);
                        // Called once the panel has its new size, so that the chart's timer works
                        // with that size.
                        if (aktiv) pAllDashBoardDiagrammResize(nullptr);
                    }
                } catch (...) {
                    scrollAllDashBoard->SetAutoScroll(true);
                    throw;
                }
                scrollAllDashBoard->SetAutoScroll(true);
            }
        } else {
            // The classic layout: the small map inside the content block, else on its page.
            const bool klein = karteklein_alt && MitKarteKlein(StatWas);
            // Decided before the block is laid out, since its height depends on it. The map goes
            // before the list, and the overview kind shows no list.
            const bool listeGeplant =
                listeklein_alt && !klein && !StatIn(stUebersicht, StatWas) && Form_Standardliste != nullptr;
            LegeInhaltKlassischAn(klein || listeGeplant);
            // The state statistics have a map panel of their own, and the other kinds share the
            // general one.
            TWinControl* karte = StatIn(stState, StatWas) ? static_cast<TWinControl*>(PanelKarteUS) : panelStatKarteUG;
            // With the small map the selection keeps its own height and the map takes the rest.
            if (panelBandModeAuswahl && panelBandModeAuswahl->Parent() == paneleinzelnInhalt) {
                panelBandModeAuswahl->SetAlign(klein ? alTop : alClient);
                if (klein) panelBandModeAuswahl->SetHeight(Wert2ScreenX(300, eFontFaktorHeight));
            }
            if (klein && karte) {
                // The general panel leaves the block when the US map takes its place, so the two
                // do not lie on top of each other.
                if (panelStatKarteUG && karte != panelStatKarteUG) panelStatKarteUG->SetParent(TabKarte2);
                karte->SetParent(paneleinzelnInhalt);
                karte->SetAlign(alNone);
                const Integer oben = panelEinzelnLinks ? panelEinzelnLinks->Top() : paneleinzelnInhalt->ClientHeight();
                Integer w = paneleinzelnInhalt->ClientWidth();
                Integer h = Integer(std::lround(w / kKarteSeitenverhaeltnis));
                // The map stands 12 pixels above the links row. With that row at 600 and the
                // selection ending at 308, 280 pixels are free. A map higher than that is cut to
                // 280 and narrowed by the aspect ratio, so its shape is kept.
                const Integer frei = std::max(0, oben - 12 - (panelBandModeAuswahl ? panelBandModeAuswahl->Top() +
                                                                                       panelBandModeAuswahl->Height()
                                                                                 : 0));
                if (h > frei) {
                    h = frei;
                    w = Integer(std::lround(h * kKarteSeitenverhaeltnis));
                }
                karte->SetBounds((paneleinzelnInhalt->ClientWidth() - w) / 2, oben - 12 - h, w, h);
                karte->SetVisible(true);
                karte->BringToFront();
                // The map's drawing area and zoom are set to the new panel size before DoKarteStat
                // draws. This applies to the general panel and not to the US map.
                if (statKarte[1] && karte == panelStatKarteUG) {
                    statKarte[1]->setKarteRect(0, 0, karte->ClientWidth(), karte->ClientHeight());
                    statKarte[1]->resetzoomfaktor();
                }
                // Lowered before the call, since the flag raised at the start of the layout would
                // otherwise still be up while the map is made.
                if (stat) stat->GlobReportStop = false;
                DoKarteStat(1);
            } else {
                // Without a small map, panels still in the block go back to the map page. Panels
                // that stand elsewhere are left where they are.
                for (TWinControl* k : {static_cast<TWinControl*>(panelStatKarteUG), static_cast<TWinControl*>(PanelKarteUS)})
                    if (k && k->Parent() == paneleinzelnInhalt) k->SetParent(TabKarte2);
            }
            // The link for hiding follows the actual place of the panels and not the flag, so it
            // shows just when there is a map to hide.
            if (lKarteverbergen)
                lKarteverbergen->SetVisible((panelStatKarteUG && panelStatKarteUG->Parent() == paneleinzelnInhalt) ||
                                            (PanelKarteUS && PanelKarteUS->Parent() == paneleinzelnInhalt));
            // The small list in the content block, unless the map took the place or the window
            // shows the overview kind.
            bool listeKlein = false;
            if (auto* f = static_cast<TStatistiken_StandardlisteForm*>(Form_Standardliste)) {
                TqkBrow& b = *f->BrowStat;
                listeKlein = listeklein_alt && !klein && !StatIn(stUebersicht, StatWas);
                if (listeKlein) {
                    if (panelBandModeAuswahl && panelBandModeAuswahl->Parent() == paneleinzelnInhalt) {
                        panelBandModeAuswahl->SetAlign(alTop);
                        panelBandModeAuswahl->SetHeight(Wert2ScreenX(300, eFontFaktorHeight));
                    }
                    const Integer oben = panelBandModeAuswahl && panelBandModeAuswahl->Parent() == paneleinzelnInhalt
                                             ? panelBandModeAuswahl->Top() + panelBandModeAuswahl->Height()
                                             : 0;
                    // The list fills the room between the selection and the links row, less the
                    // height of the link for hiding: 600 - 15 = 585 below and 300 above give a
                    // height of 285. If nothing is left, the height is 0.
                    const Integer unten = (panelEinzelnLinks ? panelEinzelnLinks->Top() : paneleinzelnInhalt->ClientHeight()) -
                                          (lListeverbergen ? lListeverbergen->Height() : 0);
                    b.SetParent(paneleinzelnInhalt);
                    b.SetAlign(alNone);
                    b.SetBounds(0, oben, paneleinzelnInhalt->ClientWidth(), std::max<Integer>(0, unten - oben));
                    b.SetVisible(true);
                    b.BringToFront();
                } else if (b.Parent() == paneleinzelnInhalt) {
                    // The list goes home only if it stood in the block, so a list already on its
                    // own form is not aligned again.
                    b.SetParent(f->panelStat);
                    b.SetAlign(alClient);
                }
            }
            if (lListeverbergen) lListeverbergen->SetVisible(listeKlein);
        }
    } catch (const std::exception&) {
        // The exception is logged and not passed on, so the stop request below is still lowered in
        // the new layout and the trace pair is closed.
        ProtokolliereAusnahme(u"TStatistiken.PanelEinzelnResizePrim");
    }
    if (stat && Neu7()) stat->GlobReportStop = false;
    Spur(u"TStatistiken.PanelEinzelnResizePrim out", 2);
}
