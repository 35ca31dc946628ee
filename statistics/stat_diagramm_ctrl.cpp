/*
 * Turns the window's search filters and the settings into chart records, has them evaluated and
 * paints the result into bitmaps, on paper or into a file. A request runs from Auswertung or
 * GUI_Resize to GUI_Zeichne, which calls VorbereitungDB when values changed and then Zeichne. The
 * flag neuewerte carries the answer to "must this be evaluated?" from SetWerte back through the
 * callers. An evaluation reports to OnDiagrammFortschritt, which may process window messages, so
 * paint, resize and click handlers can re-enter while it runs. The flags inVorbereitung and
 * inrDiagrammNeuBand_Click keep such calls from disturbing a record in work. In the classic layout
 * the chart types share record 1, in the new one each has its own.
 */
#include "statistics/stat_diagramm_ctrl.h"
#include "statistics/statistik_karte_tab.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setup_extern.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/vcl/activity_indicator.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_diagramm_einstellung.h"
#include "statistics/stat_diagramm_zeichnen.h"
#include "statistics/statistik_fenster.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

// Trace lines go to the SQL monitor and are dropped while there is no program object.
void Spur(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}
String Z(Integer i) { return IntToStr(i); }
bool Neu() { return KV7Fkt(eKV7FktNurNeuLayout); }
enumFarbschema Schema() { return oLayout ? LayoutObjekt().Farbschema() : eFarbschemaNo; }
// Reads one letter of the DiagrammDashboard setting. An unknown letter gives eDiagrammTypStart,
// which AktuellesDiagramm and ZeichneAlleDiagramme take as "no chart here".
enumDiagrammTyp TypVonBuchstabe(Char c) {
    switch (c) {
        case u'B': return eDiagrammTypBand;
        case u'M': return eDiagrammTypMode;
        case u'A': return eDiagrammTypZeitAlle;
        case u'N': return eDiagrammTypZeitNeu;
        case u'K': return eDiagrammTypZeitKumm;
        case u'R': return eDiagrammTypZeitraum;
        default: return eDiagrammTypStart;
    }
}
// The button bar greyed while a dialog of the pane runs (classic layout), on every path back.
struct TAusForm {
    TWinControl* p;
    explicit TAusForm(TWinControl* p) : p(p) {
        if (p && oLayout) LayoutObjekt().AusForm(p, nullptr);
    }
    ~TAusForm() {
        if (p && oLayout) LayoutObjekt().InForm(p, nullptr);
    }
};

}  // namespace

TStatControlDiagrammCtrl::TStatControlDiagrammCtrl(TStatistiken* owner) : StatOwner(owner) {
    // Chart numbers start at 1, so entry 0 of R stays unused and the loops over the records run
    // from 1 to 6.
    for (Byte i = 1; i <= 6; ++i) StatControlDiagrammFkt().Reset_(R[i], nullptr, false);
}

TStatControlDiagrammCtrl::~TStatControlDiagrammCtrl() {
    if (!oStatControlDiagrammFkt) return;  // the module has ended: the records free their own blocks
    for (Byte i = 1; i <= 6; ++i) oStatControlDiagrammFkt->Reset_(R[i], nullptr, true);
}

// The classic layout answers 1 for whatever type is asked. In the new layout the band chart and
// types without a case of their own, such as eDiagrammTypStart, also give 1.
Byte TStatControlDiagrammCtrl::Diagrammtyp2Nr(enumDiagrammTyp dt) const {
    if (!Neu()) return 1;
    switch (dt) {
        case eDiagrammTypMode: return 2;
        case eDiagrammTypZeitAlle: return 3;
        case eDiagrammTypZeitNeu: return 4;
        case eDiagrammTypZeitKumm: return 5;
        case eDiagrammTypZeitraum: return 6;
        default: return 1;
    }
}

enumDiagrammTyp TStatControlDiagrammCtrl::Nr2Diagrammtyp(Byte nr) const {
    // The cast relies on the enum values 2 to 6 being the chart numbers that Diagrammtyp2Nr hands
    // out. Reordering the enum would break the way back from number to type.
    if (nr >= 2 && nr <= 6) return static_cast<enumDiagrammTyp>(nr);
    return eDiagrammTypBand;
}

String TStatControlDiagrammCtrl::WebAdresse() {
    String w = SetupDomainHTTP;
    // rfind with position 0 tests for a prefix only, so a scheme further inside the text is kept.
    // Trailing slashes are removed afterwards, however many there are.
    for (const char16_t* vorn : {u"https://", u"http://"})
        if (w.rfind(vorn, 0) == 0) w.erase(0, std::char_traits<char16_t>::length(vorn));
    while (!w.empty() && w.back() == u'/') w.pop_back();
    return w;
}

// Whether the time chart sits on the overview page: the window knows where it placed it.
bool TStatControlDiagrammCtrl::ZeitAufUebersicht() const {
    return Neu() && StatOwner && StatOwner->AllDashboardHatDiagramm();
}

bool TStatControlDiagrammCtrl::GetAuswertungQSOCall() const {
    // The setting has the opposite sense of this result, hence the negation. The radio button of
    // the classic layout below is taken as it stands.
    if (Neu()) return !Setups().getStatistik()->Uebersicht_DiagrammCallQSO;
    return StatOwner && StatOwner->rdiagrammneuuebersichtqso_ && StatOwner->rdiagrammneuuebersichtqso_->Checked();
}

TImage* TStatControlDiagrammCtrl::DiagrammImage(Byte nr) const {
    if (!StatOwner) return nullptr;
    // The classic layout has a single picture, so the number is not looked at, not even for its
    // range.
    if (!Neu()) return StatOwner->imgDiagrammNeu_;
    // 0 stands for the chart named by the first letter of the dashboard setting, the same letter
    // AktuellesDiagramm goes by.
    if (nr == 0) {
        const String& d = Setups().getStatistik()->DiagrammDashboard;
        if (d.empty()) return nullptr;
        nr = Diagrammtyp2Nr(TypVonBuchstabe(d[0]));
    }
    if (nr < 1 || nr > 6 || !StatOwner->pDiagrammDashBoard[nr]) return nullptr;
    TqkPaintPanel* p = StatOwner->pDiagrammDashBoard[nr];
    // The panel may hold other controls, such as the activity indicator, so the first child that
    // is a TImage is taken.
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (auto* img = dynamic_cast<TImage*>(p->Controls(i))) return img;
    return nullptr;
}

// The limits are tested from the largest down, so the first one exceeded decides: 1096 days give
// years, 365 give months, 140 give weeks and 31 give days. The result is the translated word, not
// a language-neutral key.
String TStatControlDiagrammCtrl::ZeitraumFuerSpanne(Integer tage) {
    if (tage > 1095) return Uebersetze(u"Jahre");
    if (tage > 140) return Uebersetze(u"Monate");
    if (tage > 31) return Uebersetze(u"Wochen");
    // One day is split into hours. A span of 0 does not match and falls through to days.
    if (tage == 1) return Uebersetze(u"Stunden");
    return Uebersetze(u"Tage");
}

void TStatControlDiagrammCtrl::StartZeitraum(String& zeitraum, Integer& von, Integer& bis) const {
    // Both dates stay 0 when there is no project, no QSO or no readable date in the last one.
    von = bis = 0;
    if (StatOwner && StatOwner->dbProjectFest) {
        TdbQSO q(&StatOwner->dbProjectFest->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        if (q.Letzte(eKDatum, eDBLimit1)) {
            const Integer d = Dates().DateStringToDate(q.LbGet(1), u"yyyy-mm-dd");
            if (d != BadDate && d > 0) {
                bis = d;
                // The range starts out as the year that ends with the last QSO.
                von = Dates().IncDate(d, 0, 0, -1);
            }
        }
    }
    const ToSetupStatistik& st = *Setups().getStatistik();
    // The settings count only when both dates are set. The start is then DatumVon itself, not a
    // year back, and the end is the earlier of the last QSO and DatumBis. With settings 100 to 200
    // and a last QSO on day 150 the range is 100 to 150, a span of 50, so weeks.
    if (st.DatumVon > 0 && st.DatumBis > 0) {
        if (st.DatumBis < bis) bis = st.DatumBis;
        // A last QSO before DatumVon, or none at all, would put the end before the start. The
        // range then shrinks to the single date DatumVon, with a span of 0.
        if (st.DatumVon > bis) bis = st.DatumVon;
        von = st.DatumVon;
        if (von > bis) von = bis;
    }
    zeitraum = ZeitraumFuerSpanne(bis - von);
}

// Brings up the legend and then fills the record through ReInitWerte. GUI_Zeichne calls
// ReInitWerte directly, since a mere redraw has no need to set up the legend again.
void TStatControlDiagrammCtrl::InitWerte_(Byte RNr, const String& statbestaetigtzeichen, TdbProject* dbProjectFest,
                                          enumsetStatTyp StatWas, const String& sStatDXCC, bool AuswertungQSOCall,
                                          enumDiagrammTyp DiagrammTyp, Integer DatumVonAbweichend,
                                          Integer DatumBisAbweichend, const String& ZeitraumAbweichend,
                                          const String& auswahlbaender, const String& auswahlmodi,
                                          const String& seinzelmodi, bool& neuewerte) {
    Spur(u"TStatControlDiagrammCtrl.InitWerte_ in " + Z(RNr));
    if (StatOwner && StatOwner->panellegende && oStatistiken) {
        StatOwner->panellegende->SetVisible(true);
        auto& p = StatOwner->pLegende;
        auto& l = StatOwner->llegende;
        // Entry 6 of the panels and labels goes ahead of 1 to 5; the argument order is not the
        // index order.
        Statistiken().InitPanelStatLegende(StatOwner->panellegende, p[6], p[1], p[2], p[3], p[4], p[5], l[6], l[1],
                                           l[2], l[3], l[4], l[5]);
    }
    ReInitWerte(RNr, statbestaetigtzeichen, dbProjectFest, StatWas, sStatDXCC, AuswertungQSOCall, DiagrammTyp,
                DatumVonAbweichend, DatumBisAbweichend, ZeitraumAbweichend, auswahlbaender, auswahlmodi, seinzelmodi,
                neuewerte);
    Spur(u"TStatControlDiagrammCtrl.InitWerte_ out " + Z(RNr));
}

// Replaces values left open by the caller with those of the settings and passes all to SetWerte,
// which reports through neuewerte whether the record needs a new evaluation. Nothing is evaluated
// here.
void TStatControlDiagrammCtrl::ReInitWerte(Byte RNr, const String& statbestaetigtzeichen, TdbProject* dbProjectFest,
                                           enumsetStatTyp StatWas, const String& sStatDXCC, bool AuswertungQSOCall,
                                           enumDiagrammTyp DiagrammTyp, Integer DatumVon, Integer DatumBis,
                                           const String& Zeitraum, const String& auswahlbaender,
                                           const String& auswahlmodi, const String& seinzelmodi, bool& neuewerte) {
    // Cleared before the early returns, so that a bad number or a record in work reports "nothing
    // new" and the caller does not start an evaluation.
    neuewerte = false;
    if (RNr < 1 || RNr > 6) return;
    // A record being prepared keeps what it has until its run ends.
    if (inVorbereitung[RNr]) return;
    const ToSetupStatistik& st = *Setups().getStatistik();
    String zeitraum = Zeitraum;
    // An empty unit means "as in the settings", and the period chart has a setting apart from the
    // other charts.
    if (zeitraum.empty())
        zeitraum = DiagrammTyp == eDiagrammTypZeitraum ? st.DiagrammZeitraumZeitraum : st.DiagrammZeitablaufZeitraum;
    // Two zeros together mean "dates of the settings". If just one is 0, both are kept as passed.
    if (DatumVon == 0 && DatumBis == 0) {
        DatumVon = st.DatumVon;
        DatumBis = st.DatumBis;
    }
    // In the new layout the overview replaces the whole set: other members are dropped, and stCall
    // is added when the evaluation does not go by QSO and call.
    if (Neu() && StatIn(stUebersicht, StatWas))
        StatWas = AuswertungQSOCall ? StatSet(stUebersicht) : StatSet(stUebersicht) | StatSet(stCall);
    StatControlDiagrammFkt().SetWerte(R[RNr], statbestaetigtzeichen, dbProjectFest, StatWas, sStatDXCC,
                                      st.ErweitertValues, AuswertungQSOCall, DiagrammTyp, DatumVon, DatumBis, zeitraum,
                                      auswahlbaender, auswahlmodi, seinzelmodi, neuewerte);
}

// Evaluates a record that InitWerte_ or ReInitWerte has filled before. A second call for the same
// record returns at once while the first is still running.
void TStatControlDiagrammCtrl::VorbereitungDB(Byte RNr) {
    if (RNr < 1 || RNr > 6 || inVorbereitung[RNr]) return;
    Spur(u"TStatControlDiagrammCtrl.VorbereitungDB in " + Z(RNr));
    TStatControlDiagrammFkt& fkt = StatControlDiagrammFkt();
    // Must be set before the run starts: its progress handler processes messages, and a resize
    // arriving there would otherwise refill the record under the running evaluation.
    inVorbereitung[RNr] = true;
    // Clears the flag when the run throws as well; a flag left set would block this record for
    // good.
    struct TFrei {
        bool& b;
        ~TFrei() { b = false; }
    } frei{inVorbereitung[RNr]};
    // Set anew before each run so that the progress reaches this pane. Through abbruch the handler
    // can ask the run to stop.
    fkt.onDiagrammFortschritt = [this](Byte was, Integer pos, const String& s, Integer rnr, bool& abbruch) {
        OnDiagrammFortschritt(was, pos, s, rnr, abbruch);
    };
    fkt.VorbereitungDiagrammDB(R[RNr], RNr);
    Spur(u"TStatControlDiagrammCtrl.VorbereitungDB out " + Z(RNr));
}

void TStatControlDiagrammCtrl::SetStopZeichnen(bool b) { StatControlDiagrammFkt().stopzeichnen = b; }

// Only marks the records as failed. Their values stay in place and nothing is drawn, so
// ZeichneAlleDiagramme or another drawing call has to follow.
void TStatControlDiagrammCtrl::DiagrammeReset() {
    for (Byte i = 1; i <= 6; ++i) R[i].Fehler = true;
}

// Entry point for choosing a chart: collects the filters, fills the record and draws it, and notes
// in Fehler whether the drawing succeeded.
void TStatControlDiagrammCtrl::Auswertung(enumDiagrammTyp dt) {
    // A further click that comes in through message processing during the evaluation is dropped,
    // not queued.
    if (inrDiagrammNeuBand_Click || !StatOwner) return;
    inrDiagrammNeuBand_Click = true;
    struct TFrei {
        bool& b;
        ~TFrei() { b = false; }
    } frei{inrDiagrammNeuBand_Click};
    Spur(u"TStatControlDiagrammCtrl.Auswertung in");
    String allemodi, suchmodi, allebaender, suchbaender, seinzelmodi;
    bool einzelmodi = false;
    StatOwner->GetSuchModeBand(allemodi, suchmodi, allebaender, suchbaender, einzelmodi, seinzelmodi);
    const ToSetupStatistik& st = *Setups().getStatistik();
    // With single modes switched on but none chosen, the mode chart takes all modes instead of an
    // empty list.
    if (dt == eDiagrammTypMode && st.reporteinzelmodi && seinzelmodi.empty()) seinzelmodi = allemodi;
    Integer von = st.DatumVon, bis = st.DatumBis;
    String zeitraum;
    // The start chart is the time chart over the range from StartZeitraum. For other types
    // zeitraum stays empty, and ReInitWerte takes the unit from the settings.
    if (dt == eDiagrammTypStart) {
        dt = eDiagrammTypZeitAlle;
        StartZeitraum(zeitraum, von, bis);
    }
    const Byte nr = Diagrammtyp2Nr(dt);
    bool neuewerte = false;
    InitWerte_(nr, StatOwner->getStatBestaetigtZeichen(), StatOwner->dbProjectFest, StatOwner->StatWas,
               StatOwner->sStatDXCC, GetAuswertungQSOCall(), dt, von, bis, zeitraum, suchbaender, suchmodi,
               seinzelmodi, neuewerte);
    R[nr].Fehler = !GUI_Zeichne(nr, neuewerte, false);
    Spur(u"TStatControlDiagrammCtrl.Auswertung out");
}

// Collects what the drawing code needs to know about the window. Without an owner only the layout
// and the picture are filled in.
TDiagrammUmgebung TStatControlDiagrammCtrl::Umgebung(TImage* img) const {
    TDiagrammUmgebung u;
    u.neu = Neu();
    u.form = StatOwner;
    u.bild = img;
    if (StatOwner) {
        u.uebersicht = StatOwner->Pages && StatOwner->Pages->ActivePage() == StatOwner->TabEinzeln;
        u.muster = StatOwner->GetThemaMusterID();
        u.fensterStatWas = StatOwner->StatWas;
    }
    return u;
}

// Paints one record into the picture's bitmap, without evaluating anything. The factor is the
// growth of the chart: 1.0 is the finished one, smaller values are steps of the animation.
bool TStatControlDiagrammCtrl::Zeichne(Byte RNr, TImage* img, bool leer, double faktor) {
    if (!img || RNr < 1 || RNr > 6) return false;
    TBitmap& b = img->Picture().Bitmap();
    // A bitmap that has no size yet takes that of its control, at least 1 by 1 so that there is
    // something to draw on.
    if (b.Width() <= 0 || b.Height() <= 0) b.SetSize(std::max(1, img->Width()), std::max(1, img->Height()));
    TCanvas& c = b.Canvas();
    if (oLayout && StatOwner) LayoutObjekt().changefontdpi(StatOwner, c.Font(), 0, 0);
    // Read after the resolution has been adapted and put back after drawing, so that the enlarged
    // size does not carry over into the next drawing.
    const Integer alt = c.Font().Size();
    if (StatOwner) c.Font().SetSize(std::max(1, StatOwner->RemFontX(1.1, &c)));
    const bool ok = ZeichneDiagrammGUI(R[RNr], StatControlDiagrammFkt(), c, b.Width(), b.Height(), 0, 0, leer,
                                       faktor, Umgebung(img));
    // Has to follow the drawing, which would otherwise paint over the corners.
    if (Neu()) EckenTransparent(img);
    c.Font().SetSize(alt);
    img->Invalidate();
    return ok;
}

// Shows or hides the busy ring on a dashboard panel; the classic layout has none. GUI_Zeichne
// switches it on with the empty chart and off once the values are ready.
void TStatControlDiagrammCtrl::Indikator(Byte RNr, bool zeigen) {
    if (!StatOwner || !Neu() || RNr < 1 || RNr > 6) return;
    TqkPaintPanel* p = StatOwner->pDiagrammDashBoard[RNr];
    if (!p) return;
    TControl*& ind = StatOwner->DiagrammIndicator[RNr];
    // The former value is restored at the end rather than false, so a caller that had already set
    // the flag keeps it.
    const bool alt = StatOwner->keinresize_;
    StatOwner->keinresize_ = true;
    try {
        // Created on first use and then kept for this chart number. The window is passed as its
        // owner and frees it, so there is no delete here.
        if (zeigen && !ind) {
            auto* a = new TActivityIndicator(StatOwner);
            a->SetIndicatorType(aitSectorRing);
            a->SetFrameDelay(80);
            const enumFarbschema sch = Schema();
            if (sch == eFarbschemaNachtKV5 || sch == eFarbschemaNachtKV7) a->SetIndicatorColor(RGB(102, 135, 237));
            if (sch == eFarbschemaKontrastKV5 || sch == eFarbschemaKontrastKV7) a->SetIndicatorColor(RGB(0, 21, 85));
            ind = a;
        }
        if (ind) {
            auto* a = dynamic_cast<TActivityIndicator*>(ind);
            if (zeigen) {
                ind->SetParent(p);
                // Centred on the panel: 300 by 200 gives left 130 and top 80.
                ind->SetBounds((p->Width() - 40) / 2, (p->Height() - 40) / 2, 40, 40);
                if (a) a->SetAnimate(true);
                ind->SetVisible(true);
                ind->BringToFront();
            } else if (ind->Parent() == p) {
                if (a) a->SetAnimate(false);
                ind->SetVisible(false);
            }
        }
    } catch (const Exception&) {
        // A failure of the ring is logged and goes no further: the chart is drawn without it, and
        // the flag below is still restored.
        ProtokolliereAusnahme(u"TStatControlDiagrammCtrl.Indikator");
    }
    StatOwner->keinresize_ = alt;
}

// Draws chart RNr and evaluates it first where needed. With mitberechnung the caller has already
// filled the record; without it the record is filled here from the current filters. The result is
// false if the window is inactive, there is no picture or the drawing fails.
bool TStatControlDiagrammCtrl::GUI_Zeichne(Byte RNr, bool mitberechnung, bool leer) {
    Spur(u"TStatControlDiagrammCtrl.GUI_Zeichne in " + Z(RNr));
    if (!StatOwner || !StatOwner->aktiv) {
        Spur(u"TStatControlDiagrammCtrl.GUI_Zeichne out (nicht aktiv)");
        return false;
    }
    if (RNr < 1 || RNr > 6) return false;
    if (!Neu() && !(StatOwner->rDiagrammNeuBand->Checked() || StatOwner->rDiagrammNeuMode->Checked() ||
                    StatOwner->rDiagrammNeuZeit->Checked() || StatOwner->rDiagrammNeuZeitraum->Checked()))
        return false;
    TStatDiagrammRec& r = R[RNr];
    // A record that was never filled still has the start type, which names no drawable chart, so
    // the number decides.
    if (r.DiagrammTyp == eDiagrammTypStart) r.DiagrammTyp = Nr2Diagrammtyp(RNr);
    TImage* img = DiagrammImage(RNr);
    // The empty pass paints the frame and starts the ring without touching the values. In the
    // classic layout it does nothing and reports success.
    if (leer) {
        bool ok = true;
        if (Neu()) {
            ok = Zeichne(RNr, img, true, 1.0);
            Indikator(RNr, true);
        }
        Spur(u"TStatControlDiagrammCtrl.GUI_Zeichne leer out " + Z(RNr));
        return ok;
    }
    bool neuewerte = mitberechnung;
    if (inVorbereitung[RNr]) {
        // The record is being prepared: draw from the values at hand.
        neuewerte = false;
    } else if (mitberechnung) {
        VorbereitungDB(RNr);
    } else {
        String allemodi, suchmodi, allebaender, suchbaender, seinzelmodi;
        bool einzelmodi = false;
        StatOwner->GetSuchModeBand(allemodi, suchmodi, allebaender, suchbaender, einzelmodi, seinzelmodi);
        const ToSetupStatistik& st = *Setups().getStatistik();
        Integer von = st.DatumVon, bis = st.DatumBis;
        String zeitraum;
        // The time chart on the overview page covers the start range, not the plain dates of the
        // settings. The tab is checked too, because the same chart number also serves the chart
        // tab.
        if (ZeitAufUebersicht() && RNr == 3 && StatOwner->Pages->ActivePage() == StatOwner->TabEinzeln)
            StartZeitraum(zeitraum, von, bis);
        ReInitWerte(RNr, StatOwner->getStatBestaetigtZeichen(), StatOwner->dbProjectFest, StatOwner->StatWas,
                    StatOwner->sStatDXCC, GetAuswertungQSOCall(), Nr2Diagrammtyp(RNr), von, bis, zeitraum,
                    suchbaender, suchmodi, seinzelmodi, neuewerte);
        // Filters that have not changed skip the evaluation, so a plain resize only draws.
        if (neuewerte) VorbereitungDB(RNr);
    }
    // Asked a second time because the window can become inactive while the evaluation processes
    // messages.
    if (!StatOwner->aktiv || !img) return false;
    Indikator(RNr, false);
    bool ok = false;
    if (neuewerte && Neu()) {
        // Lets new values grow in 19 steps from 0.1 to 1.0, 50 ms apart, so a little under a
        // second plus drawing time. It continues from the 0.05 that OnDiagrammFortschritt draws
        // during the evaluation.
        for (Integer i = 2; i <= 20; ++i) {
            Dates().waitms(50);
            ok = Zeichne(RNr, img, false, i / 20.0);
            if (!ok || !StatOwner->aktiv) break;
        }
    } else {
        ok = Zeichne(RNr, img, false, 1.0);
    }
    Spur(u"TStatControlDiagrammCtrl.GUI_Zeichne out " + Z(RNr));
    return ok;
}

// Repaints from the values at hand, with no look at the filters and no change to Fehler. Zeichne
// turns away a bad number or a missing picture.
void TStatControlDiagrammCtrl::GUI_NurZeichne(Byte RNr) {
    if (!StatOwner) return;
    if (!Neu() && !(StatOwner->rDiagrammNeuBand->Checked() || StatOwner->rDiagrammNeuMode->Checked() ||
                    StatOwner->rDiagrammNeuZeit->Checked() || StatOwner->rDiagrammNeuZeitraum->Checked()))
        return;
    Zeichne(RNr, DiagrammImage(RNr), false, 1.0);
}

void TStatControlDiagrammCtrl::GUI_Resize(Byte RNr, bool leer) {
    if (!StatOwner) return;
    Spur(u"TStatControlDiagrammCtrl.GUI_Resize in " + Z(RNr) + u" leer:" + (leer ? u"ja" : u"nein"));
    if (!StatOwner->aktiv) {
        Spur(u"TStatControlDiagrammCtrl.GUI_Resize out (nicht aktiv)");
        return;
    }
    TqkPaintPanel* mitte = StatOwner->panelDiagrammNeuUntergrundMitte;
    if (!Neu()) {
        // Side margins depend on the colour scheme; the 28 in the height is 24 above plus 4 below.
        // A middle panel of 600 by 400 gives 570 by 372, or 592 by 372 with eFarbschemaKV2.
        const Integer w = mitte->ClientWidth() - (Schema() == eFarbschemaKV2 ? 8 : 30);
        StatOwner->panelDiagrammNeuMitte->SetBounds(4, 24, std::max(1, w), std::max(1, mitte->Height() - 28));
        StatOwner->imgDiagrammNeu_->Picture().Bitmap().SetSize(std::max(1, StatOwner->panelDiagrammNeuMitte->Width()),
                                                               std::max(1, StatOwner->panelDiagrammNeuMitte->Height()));
    } else if (TImage* img = DiagrammImage(RNr)) {
        img->Picture().Bitmap().SetSize(std::max(1, img->Width()), std::max(1, img->Height()));
    }
    // The bitmap has its new size by now, but drawing, and with it a possible evaluation, is
    // limited to a chart whose page is in front.
    TTabSheet* seite = StatOwner->Pages->ActivePage();
    if (seite == StatOwner->tabDiagrammneu || (seite == StatOwner->TabEinzeln && ZeitAufUebersicht() && RNr == 3))
        R[RNr].Fehler = !GUI_Zeichne(RNr, false, leer);
    Spur(u"TStatControlDiagrammCtrl.GUI_Resize out " + Z(RNr) + u" leer:" + (leer ? u"ja" : u"nein"));
}

void TStatControlDiagrammCtrl::ZeichneAlleDiagramme() {
    if (!StatOwner) return;
    inzeichnen = true;
    struct TFrei {
        bool& b;
        ~TFrei() { b = false; }
    } frei{inzeichnen};
    Spur(u"TStatControlDiagrammCtrl.ZeichneAlleDiagramme in");
    // A copy, not a reference: messages processed during the evaluations could change the setting
    // while the loop still walks through its letters.
    const String d = Setups().getStatistik()->DiagrammDashboard;
    if (!Neu()) {
        for (Byte n = 1; n <= 6; ++n)
            if (StatOwner->DiagrammDashboardSichtbar(n)) GUI_Resize(n, false);
    } else if (!d.empty()) {
        // The first pass puts an empty chart and the ring on each visible panel, the second
        // evaluates and draws them one after another. With "BM" the order is 1 empty, 2 empty, 1
        // drawn, 2 drawn, so no panel stays blank while an earlier one is calculated.
        for (bool leer : {true, false})
            for (Char c : d) {
                const enumDiagrammTyp t = TypVonBuchstabe(c);
                // Without this an unknown letter would be turned into number 1 and draw the band
                // chart.
                if (t == eDiagrammTypStart) continue;
                const Byte n = Diagrammtyp2Nr(t);
                if (StatOwner->DiagrammDashboardSichtbar(n)) GUI_Resize(n, leer);
            }
    }
    Spur(u"TStatControlDiagrammCtrl.ZeichneAlleDiagramme out");
}

// Called by the running evaluation: was 0 starts the progress with Pos as the maximum, 1 advances
// it, other values end it. Setting abbruch asks the evaluation to stop.
void TStatControlDiagrammCtrl::OnDiagrammFortschritt(Byte was, Integer Pos, const String& s, Integer rnr,
                                                     bool& abbruch) {
    (void)s;
    abbruch = !StatOwner || !StatOwner->aktiv || StatOwner->StatistikAbbruchangefordert;
    // In the new layout a run is pointless once its chart has lost its panel. Chart 3 is exempt
    // while it sits on the overview page, where it needs no dashboard panel.
    if (!abbruch && Neu() && rnr >= 1 && rnr <= 6 && !StatOwner->DiagrammDashboardHatPanel(Byte(rnr)) &&
        !(rnr == 3 && ZeitAufUebersicht()))
        abbruch = true;
    if (abbruch) {
        if (Application) Application->ProcessMessages();
        return;
    }
    TProgressBar* bar = StatOwner->fortschrittdiagrammneu;
    switch (was) {
        case 0:
            if (bar) {
                // The new layout shows its progress by the ring and the chart itself, so the bar
                // appears in the classic layout only.
                bar->SetVisible(!Neu());
                bar->SetPosition(0);
                try {
                    bar->SetMax(Pos);
                } catch (const Exception&) {
                    ProtokolliereAusnahme(u"TStatControlDiagrammCtrl.OnDiagrammFortschritt");
                    bar->SetMax(0);
                }
            }
            break;
        case 1:
            if (bar) {
                // A position of -1 means one step further from wherever the bar stands.
                if (Pos == -1) bar->StepIt();
                else bar->SetPosition(Pos);
            }
            if (Neu() && rnr > 0) {
                if (TImage* img = DiagrammImage(Byte(rnr))) {
                    // Keeps a flat chart in view during the run. Processing messages afterwards
                    // keeps the window responsive, and it is the reason why the entry points need
                    // their flags.
                    Zeichne(Byte(rnr), img, false, 0.05);
                    if (Application) Application->ProcessMessages();
                }
            }
            break;
        default:
            if (bar) bar->SetVisible(false);
            break;
    }
}

// Finds the bar or circle under the mouse, frames it with the shape and puts the hint text above
// it. x and y are picture coordinates, like the rectangles stored in the record.
void TStatControlDiagrammCtrl::imgmousemove(Byte nr, Integer x, Integer y) {
    if (!StatOwner || nr < 1 || nr > 6) return;
    TImage* img = DiagrammImage(nr);
    TqkPanel* hp = StatOwner->DiagrammHintPanel;
    TLabel* hl = StatOwner->DiagrammHintLabel;
    TShape* hs = StatOwner->DiagrammHintShape;
    if (!img || !hp || !hl || !hs) return;
    // Points into the record's vectors, so the record must not be refilled before this method is
    // done.
    const TStatDiagrammBalken* treffer = nullptr;
    bool kreis = false;
    auto suche = [&](const std::vector<TStatDiagrammBalken>& v) {
        // Edges count as hits. The loop does not stop at a match, so among overlapping rectangles
        // the last one wins.
        for (const TStatDiagrammBalken& b : v)
            if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) treffer = &b;
    };
    suche(R[nr].Balken);
    // Circles are searched only if no bar was hit, so a bar takes precedence.
    if (!treffer) {
        suche(R[nr].Kreise);
        kreis = treffer != nullptr;
    }
    if (!treffer) {
        hp->SetVisible(false);
        hs->SetVisible(false);
        return;
    }
    TWinControl* parent = img->Parent();
    auto W = [&](Integer v, enumFontFaktor e) { return StatOwner->Wert2ScreenX(v, e); };
    // Hint and shape move into the picture's parent, so that the positions below, offset by the
    // picture's place, refer to the same origin.
    hp->SetParent(parent);
    hs->SetParent(parent);
    hl->SetWordWrap(true);
    hl->SetCaption(treffer->caption);
    hl->Font().SetSize(std::max(1, StatOwner->RemFontX(1.5, nullptr)));
    if (oLayout) LayoutObjekt().CheckStyleKontrast(hl->Font(), false);
    const Integer mx = W(14, eFontFaktorWidth), my = W(8, eFontFaktorHeight);
    const Integer maxw = W(250, eFontFaktorWidth);
    // The width is needed before the label gets its bounds, so the text is measured on a separate
    // canvas with the label's font.
    TCanvas mess;
    mess.Font().Assign(hl->Font());
    const Integer tw = std::min(maxw, mess.TextWidth(treffer->caption));
    // Rounds up to whole lines: a text of 600 at a maximum width of 250 needs 3, one of exactly
    // 250 needs 1.
    const Integer zeilen = std::max<Integer>(1, (mess.TextWidth(treffer->caption) + maxw - 1) / std::max(1, maxw));
    hl->SetBounds(mx, my, tw, zeilen * mess.TextHeight(u"Xg"));
    hp->SetBounds(0, 0, tw + 2 * mx, hl->Height() + 2 * my);
    if (StatOwner->DiagrammHintPanelRahmen) {
        StatOwner->DiagrammHintPanelRahmen->SetParent(hp);
        StatOwner->DiagrammHintPanelRahmen->SetBounds(0, 0, hp->Width(), hp->Height());
    }
    if (kreis) {
        hs->SetShape(stCircle);
    } else {
        hs->SetShape(stRectangle);
        hs->Brush().SetStyle(bsSolid);
        hs->Brush().SetColor(clRed);
        hs->Pen().SetColor(clRed);
    }
    // The stored edges are inclusive, hence the 1 added: left 10 and right 19 make a width of 10.
    hs->SetBounds(treffer->left + img->Left(), treffer->top + img->Top(), treffer->right - treffer->left + 1,
                  treffer->bottom - treffer->top + 1);
    Integer left = hs->Left();
    const Integer top = std::max(0, hs->Top() - W(9, eFontFaktorHeight) - hp->Height());
    // A hint reaching past the right edge is pushed back inside. In a parent 400 wide, a hint of
    // 120 at left 350 moves to 275 with a gap of 5.
    if (parent && left + hp->Width() > parent->ClientWidth())
        left = std::max(0, parent->ClientWidth() - hp->Width() - W(5, eFontFaktorWidth));
    hp->SetBounds(left, top, hp->Width(), hp->Height());
    hs->SetVisible(true);
    hp->SetVisible(true);
    hs->BringToFront();
    // Raised after the shape, so that the text stays readable where the two overlap.
    hp->BringToFront();
}

void TStatControlDiagrammCtrl::Einstellungen(TObject* sender) {
    if (!StatOwner) return;
    TAusForm aus(StatOwner->panelbuttonsDiagrammNeu);
    const bool zuDiagramm = StatOwner->Pages->ActivePage() == StatOwner->tabDiagrammneu;
    // Applies to a click on a picture or a label, and then only if the first extended value is
    // set.
    const bool zuErweitert = (dynamic_cast<TImage*>(sender) || dynamic_cast<TLabel*>(sender)) &&
                             Setups().getStatistik()->ErweitertValues[1].o != 0;
    TStatistikEinstellungDiagrammCtrl ctrl;
    ctrl.Init(StatOwner, StatOwner->dbProjectFest, zuDiagramm, zuErweitert);
    // A cancelled dialog leaves records and display as they are.
    if (!ctrl.Execute()) return;
    if (zuDiagramm) {
        bool neuewerte = false;
        enumDiagrammTyp t = R[1].DiagrammTyp;
        Byte nr = 1;
        if (Neu()) {
            // Every dashboard chart follows the new settings.
            DiagrammeReset();
            ZeichneAlleDiagramme();
            return;
        }
        // The zero dates and the empty unit make ReInitWerte take the values just saved in the
        // settings.
        InitWerte_(nr, StatOwner->getStatBestaetigtZeichen(), StatOwner->dbProjectFest, StatOwner->StatWas,
                   StatOwner->sStatDXCC, GetAuswertungQSOCall(), t == eDiagrammTypStart ? eDiagrammTypBand : t, 0, 0,
                   String(), String(), String(), String(), neuewerte);
        GUI_Zeichne(nr, neuewerte, false);
    } else {
        StatOwner->PagesChange(nullptr);
    }
}

// Gives number and type of the chart that export and print refer to, or 0 if the dashboard setting
// is empty or starts with an unknown letter.
Byte TStatControlDiagrammCtrl::AktuellesDiagramm(enumDiagrammTyp& typ) const {
    typ = R[1].DiagrammTyp;
    Byte nr = 1;
    if (Neu()) {
        const String& d = Setups().getStatistik()->DiagrammDashboard;
        if (d.empty()) return 0;
        typ = TypVonBuchstabe(d[0]);
        if (typ == eDiagrammTypStart) return 0;
        nr = Diagrammtyp2Nr(typ);
    }
    if (typ == eDiagrammTypStart) typ = Nr2Diagrammtyp(nr);
    return nr;
}

void TStatControlDiagrammCtrl::ExportBild() {
    if (!StatOwner) return;
    TAusForm aus(StatOwner->panelbuttonsDiagrammNeu);
    TImage* img = DiagrammImage(0);
    if (!img || img->Picture().Bitmap().Width() <= 0) {
        Messages().qkAchtung(String(), Uebersetze(u"Es wird kein Diagramm angezeigt."));
        return;
    }
    String name;
    Integer filter = 0;
    // Asked before anything is stamped, so a cancelled dialog leaves the picture unchanged.
    if (!SysDialogs().GetSaveBildname(name, filter) || name.empty()) return;
    TBitmap& b = img->Picture().Bitmap();
    TCanvas& c = b.Canvas();
    // The stamp goes into the displayed bitmap itself and therefore stays visible until the chart
    // is drawn again.
    c.Font().SetColor(RGB(128, 128, 128));
    c.Font().SetSize(8);
    c.Font().SetName(u"Arial");
    c.Font().SetStyle(0);
    // A clear brush writes the text without a filled box behind it, so the chart shows through.
    c.Brush().SetStyle(bsClear);
    const auto& akt = SetupHooks().AktProjekt;
    const String call = Setups().GetGlobCall(false, false, akt ? akt() : nullptr);
    c.TextOut(10, 5, u"Korvane reg. " + call);
    const String web = WebAdresse();
    // Right-aligned with a margin of 10: on a bitmap 800 wide, a text of 150 starts at 640.
    c.TextOut(b.Width() - 10 - c.TextWidth(web), 5, web);
    img->Invalidate();
    const enumBildFormat art = ExportBildFormat(name, filter);
    try {
        if (art == eBildFormatJPEG) {
            TJPEGImage j;
            j.Assign(b);
            j.SaveToFile(name);
        } else if (art == eBildFormatPNG) {
            TPngImage p;
            p.Assign(b);
            p.SaveToFile(name);
        } else {
            // Whatever is neither JPEG nor PNG is written as a plain bitmap.
            b.SaveToFile(name);
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatControlDiagrammCtrl.ExportBild");
        Messages().qkFehler(Uebersetze(u"Das Bild konnte nicht gespeichert werden.") + u"\n" + name);
    }
}

void TStatControlDiagrammCtrl::DruckGroesse(double& w, double& h, double pw, double ph) {
    // Guards the division below; a chart without a size is returned as it came.
    if (w <= 0 || h <= 0) return;
    const double q = w / h;
    // A chart smaller than the page both ways is first enlarged along its longer side, a square
    // one along the width. The two checks after it shrink what sticks out. 400 by 200 on a page of
    // 1000 by 400 becomes 1000 by 500, then 800 by 400, with the proportions kept.
    if (w < pw && h < ph) {
        if (h > w) {
            h = ph;
            w = h * q;
        } else {
            w = pw;
            h = w / q;
        }
    }
    if (w > pw) {
        w = pw;
        h = w / q;
    }
    if (h > ph) {
        h = ph;
        w = h * q;
    }
}

// Prints the current chart by drawing it anew on the printer's canvas at page size, not by copying
// the screen bitmap, which only supplies the proportions.
void TStatControlDiagrammCtrl::Drucke() {
    if (!StatOwner) return;
    TAusForm aus(StatOwner->panelbuttonsDiagrammNeu);
    enumDiagrammTyp typ = eDiagrammTypStart;
    const Byte nr = AktuellesDiagramm(typ);
    TImage* img = DiagrammImage(0);
    if (nr == 0 || !img) {
        Messages().qkAchtung(String(), Uebersetze(u"Es wird kein Diagramm angezeigt."));
        return;
    }
    if (!ToolsFkt().DoDruckDialog(1, 0, 0, 0, 0, false, String(), 0, 0, 0)) return;
    TPrintSS& p = PrintSS();
    p.BegindocPrim(Uebersetze(u"Diagramm"));
    // Closes the document on an exception too. It is declared after aus and so destroyed before
    // it: the print job ends first, then the button bar comes back.
    struct TEnde {
        TPrintSS& p;
        ~TEnde() { p.Enddoc(); }
    } ende{p};
    double w = img->Picture().Bitmap().Width(), h = img->Picture().Bitmap().Height();
    DruckGroesse(w, h, p.getPageWidthInnerPix(), p.getPageHeightInnerPix());
    bool neuewerte = false;
    InitWerte_(nr, StatOwner->getStatBestaetigtZeichen(), StatOwner->dbProjectFest, StatOwner->StatWas,
               StatOwner->sStatDXCC, GetAuswertungQSOCall(), typ, 0, 0, String(), String(), String(), String(),
               neuewerte);
    // Runs whether or not neuewerte was set, unlike in GUI_Zeichne.
    VorbereitungDB(nr);
    TDiagrammUmgebung u = Umgebung(img);
    // The printed chart stands alone, even if the overview page is in front when printing starts.
    u.uebersicht = false;
    // The left and top page margins become the chart's origin, matching the inner page size used
    // for scaling.
    ZeichneDiagrammGUI(R[nr], StatControlDiagrammFkt(), p.getCanvas(), Integer(w), Integer(h), p.getLRandPix(),
                       p.getORandPix(), false, 1.0, u);
}
