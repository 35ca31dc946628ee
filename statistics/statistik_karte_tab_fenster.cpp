// The map page of the statistics window: its start, the layout of the maps (the new layout's map
// dashboard, the classic single map), one map's statistic with its preparation, and the export
// and print of the world map. UI thread.
#include "statistics/statistik_fenster.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/cfd_datei.h"
#include "statistics/statistik_karte.h"
#include "statistics/statistiken.h"
#include "tables/prefix/prefix_finder.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_flowpanel.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

// Writes a trace line through the program object and does nothing while there is none. Callers in
// this file pass 1 on entering a method and 2 on leaving it, so each early return needs its own
// closing call.
void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Chooses between the two map pages: with the switch on, up to six dashboard cells, each with its
// own drawing panel; otherwise one map in panelStatKarteUG.
bool Neu7() { return KV7Fkt(eKV7FktNurNeuLayout); }

// Handed to KarteBereichWelt as a callback, so the prefix table is opened only if a rule asks for
// the continent. An empty entity, a failed search (FindeDXCC not 0) and an exception all give "",
// which the caller reads as an unknown entity.
String KontinentVon(const String& dxcc) {
    try {
        TdbPrefix p(ePrefix);
        if (!dxcc.empty() && p.FindeDXCC(dxcc, true) == 0) return p.Continent();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatistiken.zeichneKarteStat");
    }
    return String();
}

// Greys the map page's buttons for the time of an output and gives them back on every path.
class TKnoepfeAus {
public:
    explicit TKnoepfeAus(TWinControl* p) : p_(p) {
        if (p_) LayoutObjekt().AusForm(p_, nullptr);
    }
    // Runs on the early returns and exceptions of the export and print handlers too, so neither
    // needs its own code to enable the buttons again.
    ~TKnoepfeAus() {
        if (p_) LayoutObjekt().InForm(p_, nullptr);
    }
    // A copy would enable the buttons a second time, possibly while the output is still running.
    TKnoepfeAus(const TKnoepfeAus&) = delete;
    TKnoepfeAus& operator=(const TKnoepfeAus&) = delete;

private:
    TWinControl* p_;
};

}  // namespace

// Opens the map page. The page is made active before the layout is requested, because
// ResizeKarteDashboard does nothing while another page is current. PagesChange is called directly,
// so the page handling runs whatever SetActivePage itself triggers.
void TStatistiken::btnReportKarteClick(TObject*) {
    Spur(u"TStatistiken.btnReportKarteClick in", 1);
    if (Neu7()) AllDashboardSetKarte(false);
    else karteklein_alt = false;
    if (QkFarbschema() == eFarbschemaKV2) TabKarte2->SetTabVisible(true);
    Pages->SetActivePage(TabKarte2);
    TabKarte1->SetTabVisible(false);
    PagesChange(nullptr);
    PanelKarte2UGResize(nullptr);
    Spur(u"TStatistiken.btnReportKarteClick out", 2);
}

void TStatistiken::KarteSeiteAktiv() {
    // The strip shows the map page as the current one.
    resetltabs();
    const bool loc = StatIn(stLoc4, StatWas);
    // The window's title names the page; only the oldest scheme shows the page's own title bar.
    PanelKarte2oben->SetVisible(QkFarbschema() == eFarbschemaKV2);
    // Both locator buttons get a fixed start state here, without a look at KarteLocEuropa;
    // btnKarteLocEuClick corrects them afterwards.
    btnKarteLocWelt->SetVisible(loc);
    btnKarteLocEu->SetVisible(false);
    btnKarte2Erweitert->SetVisible(!KV7Fkt(eKV7FktRechts) && (loc || StatIn(stDXCC, StatWas)));
    PanelKarte2UGResize(nullptr);
}

// The band and mode panel is one shared control that moves between pages by changing its parent.
// On the map's start page the map button takes the place of the start and stop buttons.
void TStatistiken::KarteStartSeiteAktiv() {
    panelBandModeAuswahl->SetParent(panelkarte1untergrund);
    panelBandModeAuswahl->SetAlign(alClient);
    btnReportStart->SetVisible(false);
    btnReportStop->SetVisible(false);
    btnReportKarte->SetVisible(true);
}

// Switches the locator map between Europe and the world; DoKarteStat reads KarteLocEuropa when it
// draws. The visible button offers the other view: with Europe shown it is the world button. The
// buttons are set after btnReportKarteClick, because activating the page may reset them.
void TStatistiken::btnKarteLocEuClick(TObject* Sender) {
    KarteLocEuropa = !KarteLocEuropa;
    btnReportKarteClick(Sender);
    const bool loc = StatIn(stLoc4, StatWas);
    btnKarteLocEu->SetVisible(!KarteLocEuropa && loc);
    btnKarteLocWelt->SetVisible(KarteLocEuropa && loc);
}

void TStatistiken::PanelKarte2UGResize(TObject*) {
    if (KV7Fkt(eKV7FktAllg)) {
        // ResizeKarteDashboard sets keinKarteResize while it moves the cells, so the resize events
        // it causes itself do not start the next layout.
        if (keinresize_ || keinKarteResize) return;
        Spur(u"TStatistiken.PanelKarte2UGResize in", 1);
        // Switching the timer off and on restarts its interval, so a burst of resize events while
        // the window is dragged leads to one layout at the end.
        TimerResizeKarteDashboard->SetEnabled(false);
        TimerResizeKarteDashboard->SetEnabled(true);
        Spur(u"TStatistiken.PanelKarte2UGResize out", 2);
        return;
    }
    Spur(u"TStatistiken.PanelKarte2UGResize in", 1);
    ResizeKarteDashboard();
    Spur(u"TStatistiken.PanelKarte2UGResize out", 2);
}

// Takes the same way as a resize event, so with eKV7FktAllg the request is also delayed, and it is
// dropped while a layout is running.
void TStatistiken::KarteDashboardSetPanel() { PanelKarte2UGResize(nullptr); }

// Lays out the map page in one of two ways. The dashboard branch only places the cells and leaves
// the drawing to statkartetimer2; the classic branch places the single map or the US panel and
// draws at once through DoKarteStat(1).
void TStatistiken::ResizeKarteDashboard() {
    TimerResizeKarteDashboard->SetEnabled(false);
    Spur(u"TStatistiken.ResizeKarteDashboard in", 1);
    ToStatistiken* stat = oStatistiken;
    if (Neu7() && Pages->ActivePage() == TabKarte2 && !StatIn(stState, StatWas)) {
        // The first cell stands for all six: until the cells exist there is nothing to place.
        if (!pKarteDashBoard[1]) {
            if (stat) stat->GlobReportStop = false;
            Spur(u"TStatistiken.ResizeKarteDashboard out", 2);
            return;
        }
        // The old value is put back at the end instead of false, so a call made while the flag was
        // already set does not lift the lock of its caller.
        const bool alt = keinKarteResize;
        keinKarteResize = true;
        // No drawing may start while cells have no parent or no final size. The timer is started
        // again only after the layout succeeded; after an exception it stays off.
        statkartetimer2->SetEnabled(false);
        try {
            // All cells leave the flow panel first and then return in the order of the chosen
            // numbers, so the panel receives them in dashboard order. Cells that are not chosen
            // stay hidden and without a parent.
            for (Byte i = 1; i <= 6; ++i) {
                pKarteDashBoard[i]->SetVisible(false);
                pKarteDashBoard[i]->SetParent(nullptr);
            }
            const auto nummern = KarteDashboardNummern(Setups().getStatistik()->KarteDashboard);
            const Integer W = panelStatKarteUG->Width(), H = panelStatKarteUG->Height();
            // KarteDashboardGroessen expects the gap and the width limit already scaled, so both
            // 20 and 1600 are converted to screen pixels here.
            const Integer m = Wert2ScreenX(20, eFontFaktorHeight);
            const auto groessen = KarteDashboardGroessen(nummern, W, H, m, Wert2ScreenX(1600, eFontFaktorWidth));
            for (const TKarteZellGroesse& g : groessen) {
                TqkPaintPanel* p = pKarteDashBoard[g.nr];
                p->SetParent(flowKarteDashBoard);
                // A very small window can give a cell size of 0 or less; 1 pixel is the minimum.
                // Left and top are passed on unchanged, since the flow panel decides the position.
                p->SetBounds(p->Left(), p->Top(), std::max(1, g.breite), std::max(1, g.hoehe));
                p->SetVisible(true);
            }
            // The flow panel must reach down to the lowest visible cell, or the scroll box could
            // not show the last row. With an area height of 800, a scroll box of 820 and a lowest
            // cell at top 600 with height 400, the result is 1000.
            Integer h = panelStatKarteUG->Height();
            for (Byte i = 1; i <= 6; ++i)
                if (pKarteDashBoard[i]->Visible())
                    h = std::max(h, pKarteDashBoard[i]->Top() + pKarteDashBoard[i]->Height());
            h = std::max(h, scrollKarteDashBoard->Height());
            flowKarteDashBoard->SetHeight(h);
            statkartetimer2->SetEnabled(true);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TStatistiken.ResizeKarteDashboard");
        }
        // The row walk in ToStatistiken::getListeSQL breaks off while this flag is set, so it is
        // cleared on the error path too.
        if (stat) stat->GlobReportStop = false;
        keinKarteResize = alt;
        Spur(u"TStatistiken.ResizeKarteDashboard out", 2);
        return;
    }
    if (Pages->ActivePage() != TabKarte2) {
        Spur(u"TStatistiken.ResizeKarteDashboard out", 2);
        return;
    }
    // The classic branch (in the new layout it serves US states).
    if (stat) stat->GlobReportStop = true;
    const bool kv2 = QkFarbschema() == eFarbschemaKV2;
    Integer t = PanelKarte2oben->Height();
    if (!kv2) {
        PanelKarte2oben->SetVisible(false);
        t = 0;
    }
    // Leaves 20 pixels above and below the map and, outside the oldest scheme, 30 at each side.
    // With a client width of 1060, no title bar and the lower panel at 700, this gives left 30,
    // top 20, width 1000 and height 660, so the map ends at 680.
    const Integer cw = TabKarte2->ClientWidth();
    const Integer top = (PanelKarte2oben->Visible() ? PanelKarte2oben->Top() : 0) + t + 20;
    const Integer left = kv2 ? 0 : 30;
    const Integer width = kv2 ? cw : cw - 60;
    const Integer height = panelKarte2Unten->Top() - (PanelKarte2oben->Visible() ? PanelKarte2oben->Top() : 0) - t - 40;
    if (!Neu7()) {
        panelStatKarteUG->SetBounds(left, top, width, height);
        const bool us = StatIn(stState, StatWas);
        if (!us) {
            ScrollBoxStatKarte->SetBounds(left, top, width, height);
            // A map of full width that would be higher than the space goes into the scroll box
            // instead of being squeezed. With width 1000 and height 400 the map needs 501, so the
            // panel becomes 970 by 481 for left 30 and top 20; with height 660 it fits and stays
            // directly on the page.
            if (width / kKarteSeitenverhaeltnis > height) {
                const Integer hh = Integer(std::lround(width / kKarteSeitenverhaeltnis));
                panelStatKarteUG->SetParent(ScrollBoxStatKarte);
                panelStatKarteUG->SetBounds(0, 0, width - left, hh - top);
                ScrollBoxStatKarte->SetVisible(true);
            } else {
                panelStatKarteUG->SetParent(TabKarte2);
                ScrollBoxStatKarte->SetVisible(false);
            }
        }
    }
    // US states have their own panel and picture, used in both layouts.
    if (StatIn(stState, StatWas)) {
        PanelKarteUS->SetParent(TabKarte2);
        PanelKarteUS->SetAlign(alNone);
        PanelKarteUS->SetBounds(left, top, width, std::max(0, height));
        PanelKarteUS->SetVisible(true);
        shapeKarteusbox->SetParent(TabKarte2);
        // One pixel larger than the US panel on each side, so the shape shows as a frame around
        // it.
        shapeKarteusbox->SetBounds(PanelKarteUS->Left() - 1, PanelKarteUS->Top() - 1, PanelKarteUS->Width() + 2,
                                   PanelKarteUS->Height() + 2);
        shapeKarteusbox->SetVisible(true);
    }
    // The classic map fills its panel, whose size may just have changed. The zoom is reset with
    // it, so a resize ends any zoom the operator had set.
    if (statKarte[1] && !Neu7()) {
        statKarte[1]->setKarteRect(0, 0, panelStatKarteUG->ClientWidth(), panelStatKarteUG->ClientHeight());
        statKarte[1]->resetzoomfaktor();
    }
    DoKarteStat(1);
    Spur(u"TStatistiken.ResizeKarteDashboard out", 2);
}

// Produces the statistic of one map: it picks target panel, picture and options for the statistic
// kind, prepares the map, lets ReportStat collect and place the entries, and in the new layout
// draws once more with them. Numbers outside 1 to 6, maps not yet made and maps told to stop are
// ignored.
void TStatistiken::DoKarteStat(Byte Nr) {
    if (Nr < 1 || Nr > 6 || !statKarte[Nr] || statKarte[Nr]->StopZeichnen()) return;
    if (!KV7Fkt(eKV7FktRechts) && Nr > 1 && !Neu7()) return;
    if (StatistikAbbruchangefordert || closeverlangt) return;
    // Marks a drawing in progress. The returns above come before it, and the catch lets the method
    // run on to the end, where it is cleared.
    inzeichnekarte = true;
    Spur(u"TStatistiken.DoKarteStat in " + IntToStr(Nr), 1);
    try {
        const ToSetupStatistik& st = *Setups().getStatistik();
        // True as soon as one limiting option is active: an extended value, a start or end date,
        // or new ones only. Kinds without a branch of their own below set it in every case.
        bool ausListe = st.ErweitertValues[1].o != 0 || st.DatumVon > 0 || st.DatumBis > 0 || st.NurNeu;
        TWinControl* ziel = Neu7() ? statKarte[Nr]->OwnerPanel() : static_cast<TWinControl*>(panelStatKarteUG);
        TImage* bild = statKarte[Nr]->KarteImage();
        enumsetStatTyp was = StatWas;
        bool weiter = true;
        // DXCC and WAE keep the defaults; the branch is there so that they do not fall into the
        // last one, which changes ausListe.
        if (StatIn(stDXCC, StatWas) || StatIn(stWAE, StatWas)) {
        } else if (StatIn(stLoc4, StatWas)) {
            // Only the local copy gets the Europe flag. StatWas stays as the operator chose it, so
            // the next call can build the world view again.
            if (KarteLocEuropa) was |= StatSet(stEuropa);
        } else if (StatIn(stState, StatWas)) {
            ziel = PanelKarteUS;
            bild = ImageKarteUS;
            shapeKarteusbox->SetVisible(true);
        } else if (!KV7Fkt(eKV7FktLayout)) {
            // Without eKV7FktLayout the remaining kinds have no map, and neither drawing nor
            // report takes place.
            weiter = false;
        } else {
            ausListe = true;
        }
        if (weiter && ziel) {
            ziel->SetVisible(true);
            String allemodi, suchmodi, allebaender, suchbaender, seinzelmodi;
            bool einzelmodi = false;
            GetSuchModeBand(allemodi, suchmodi, allebaender, suchbaender, einzelmodi, seinzelmodi);
            const bool us = StatIn(stState, StatWas);
            IStatistikKarte* karte = statKarte[Nr]->StatistikKarte();
            // Sets rectangle and area before the report places entries. In the new layout this is
            // done only while the map holds no entries yet, since a drawing follows the report
            // there anyway.
            if (!us && (!Neu7() || !karte || karte->tsqso().Count() == 0)) zeichneKarteStat(Nr, was);
            // ReportStat takes one pair of flags for several kinds: the first carries MitDeleted
            // for DXCC but MitSDOK for DOK, the second the confirmed-only option of DOK, IOTA or
            // LDK. A new kind with such an option must be added here.
            bool geloescht = false, nurBestaetigt = false;
            if (StatIn(stDXCC, was)) geloescht = st.MitDeleted;
            if (StatIn(stDOK, was)) {
                geloescht = st.MitSDOK;
                nurBestaetigt = st.nurbestaetigtDOK;
            }
            if (StatIn(stIOTA, was)) nurBestaetigt = st.nurbestaetigtIOTA;
            if (StatIn(stLDK, was)) nurBestaetigt = st.nurbestaetigtLDK;
            // Null when the target is not a TPanel; ReportStat then receives a null panel.
            auto* panel = dynamic_cast<TPanel*>(ziel);
            if (oStatistiken)
                Statistiken().ReportStat(was, sStatDXCC, lReportAnzGearbeitetKv3, lReportAnzBestaetigtKv3, suchbaender,
                                         suchmodi, false, true, panel, bild, 5, ausListe, st.reporteinzelmodi,
                                         checkmodi__, st.ErweitertValues, st.DatumVon, st.DatumBis, st.NurNeu,
                                         getStatBestaetigtZeichen(), nullptr, false, nullptr, dbProjectFest,
                                         seinzelmodi, false, lReportNameKv3->Caption(), this, karte,
                                         KartePunktskal(Nr), geloescht, nurBestaetigt);
            // Second pass of the new layout, now that the report has filled the map's entries. The
            // US picture has no map engine behind it and is left out.
            if (KV7Fkt(eKV7FktAllg) && Neu7() && !us) zeichneKarteStat(Nr, was);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatistiken.DoKarteStat");
    }
    Spur(u"TStatistiken.DoKarteStat out " + IntToStr(Nr), 2);
    inzeichnekarte = false;
}

// Prepares and draws one map: first the rectangle, then the area, then the drawing, and last the
// zoom box, whose place depends on the picture. Maps 2 to 6 need eKV7FktRechts.
void TStatistiken::zeichneKarteStat(Byte Nr, enumsetStatTyp was) {
    if (!(KV7Fkt(eKV7FktRechts) || Nr <= 1) || Nr < 1 || Nr > 6 || !statKarte[Nr]) return;
    IStatKarteEngine& k = *statKarte[Nr];
    const Integer r = Neu7() ? Wert2ScreenX(20, eFontFaktorHeight) : 0;
    Spur(u"TStatistiken.zeichneKarteStat in " + IntToStr(Nr), 1);
    TWinControl* owner = k.OwnerPanel();
    if (KartePanel(Nr)) KartePanel(Nr)->SetVisible(true);
    const Integer cw = owner->ClientWidth(), ch = owner->ClientHeight();
    // The window moves the drawing panel between cell and enlarged view, so its parent tells which
    // of the two is showing.
    const bool vergroessert = owner->Parent() == panelKartevergroessert;
    // For maps 2 to 6 this rectangle is replaced further down; with eKV7FktLayout it remains in
    // force only for the enlarged world map.
    if (Nr != 1 || vergroessert) k.setKarteRect(2, 1, cw - 4, ch - 2);
    if (KV7Fkt(eKV7FktLayout) && Nr == 1 && !vergroessert) {
        // Fits the world map between the margins and centres it sideways. With a panel of 1000 by
        // 440 and r = 20 there are 960 by 400 left; 960 would need a height of 481, so the width
        // becomes 798 and the left edge 20 + 81 = 101.
        Integer aw = cw - 2 * r, ah = ch - 2 * r;
        if (aw / kKarteSeitenverhaeltnis > ah) aw = Integer(std::lround(ah * kKarteSeitenverhaeltnis));
        k.setKarteRect(r + (cw - 2 * r - aw) / 2, r, aw, ah);
    }
    if (Nr == 1) {
        enumKarteLandabgrenzung b = eKarteLandabgrenzungKeine;
        if (KarteBereichWelt(was, sStatDXCC, KontinentVon, KV7Fkt(eKV7FktLayout), b)) {
            // An area already in force is not set again, so a plain redraw does not touch the
            // map's section.
            if (b != k.GetLandabgrenzungEingestellt()) k.SetLandabgrenzung(b);
        } else {
            k.resetzoomfaktor();
        }
    } else if (KV7Fkt(eKV7FktRechts)) {
        k.setKarteRect(r, r, cw - 2 * r, ch - 2 * r);
        // The regional area is set once. Later redraws find it in place and leave the zoom alone
        // until the setting is forgotten through ResetLandabgrenzungEingestellt.
        if (k.GetLandabgrenzungEingestellt() == eKarteLandabgrenzungKeine) {
            k.resetzoomfaktor();
            k.SetLandabgrenzung(KarteRegionalBereich(Nr));
        }
    }
    k.zeichnealle();
    if (KV7Fkt(eKV7FktLayout) && Nr >= 1 && KarteZoomBox[Nr] && k.KarteImage()) {
        // The zoom box sits at the picture's left edge, at its bottom when the map stands in the
        // lower half of the window.
        TqkPanel* box = KarteZoomBox[Nr];
        TImage* bild = k.KarteImage();
        // Picture and zoom box may have different parents, so the picture's corner is converted to
        // the coordinates of the box's parent, which has to be an ancestor of the picture.
        const TPoint im = bild->ClientToParent(TPoint{0, 0}, box->Parent());
        const Integer y = owner->ClientToParent(TPoint{1, 1}, pFormStatistik).Y;
        const bool unten = y > pFormStatistik->Height() / 2;
        box->SetLeft(im.X);
        // For a picture at 10 with height 300 and a box of height 40, the lower position is 270,
        // so the bottom edges meet.
        box->SetTop(unten ? im.Y + bild->Height() - box->Height() : im.Y);
        box->SetVisible(true);
        // Otherwise the map picture could cover the box.
        box->BringToFront();
        Spur(u"TStatistiken.zeichneKarteStat outi " + IntToStr(Nr), 2);
        return;
    }
    Spur(u"TStatistiken.zeichneKarteStat out " + IntToStr(Nr), 2);
}

// Exports map 1 whatever other maps are visible. Each early return leaves the file system
// untouched, as writing is the last step.
void TStatistiken::btnKarte2ExportClick(TObject*) {
    TKnoepfeAus aus(panelbuttonsKarte2);
    try {
        if (StatIn(stState, StatWas)) {
            Messages().qkHinweis(Uebersetze(u"Statistik"), Uebersetze(u"Karten"),
                                 Uebersetze(u"Diese Funktion ist bei US-Staaten nicht verfügbar"), false);
            return;
        }
        TImage* karte = statKarte[1] ? statKarte[1]->KarteImage() : nullptr;
        if (!karte || !karte->Picture().Graphic() || karte->Picture().Graphic()->Empty()) {
            Messages().qkHinweis(Uebersetze(u"Statistik"), Uebersetze(u"Karten"),
                                 Uebersetze(u"Die Karte ist noch nicht gezeichnet."), false);
            return;
        }
        imgdruck->Picture().Assign(karte->Picture());
        String datei;
        Integer filter = 1;
        if (!SysDialogs().GetSaveBildname(datei, filter)) return;
        // The classic markers lie over the map picture as shapes of the map area.
        std::vector<TKarteMarke> marken;
        // Shape positions refer to the map area, the export needs them relative to the picture: a
        // shape at 130 over a picture that starts at 30 is drawn at 100. In the new layout no
        // shapes are collected.
        if (!Neu7())
            for (Integer i = 0; i < panelStatKarteUG->ControlCount(); ++i)
                if (auto* s = dynamic_cast<TShape*>(panelStatKarteUG->Controls(i)))
                    marken.push_back({s->Left() - karte->Left(), s->Top() - karte->Top(), s->Width(), s->Height(),
                                      s->Brush().Color(), s->Pen().Color()});
        // Must come before the writing, because it may append the extension to datei as well as
        // choose the format.
        const enumBildFormat format = ExportBildFormat(datei, filter);
        auto bild = ErstelleExportBild(*imgdruck->Picture().Graphic(), marken, EigenesRufzeichen(dbProjectFest, false),
                                       Setups().DomainHTTPS(true, false), Wert2ScreenX(10, eFontFaktorWidth),
                                       Wert2ScreenX(5, eFontFaktorHeight), RemFontX(0.9, nullptr));
        SchreibeExportBild(*bild, datei, format);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatistiken.btnKarte2ExportClick");
        Messages().qkFehler(Uebersetze(u"Das Bild konnte nicht gespeichert werden."));
    }
}

void TStatistiken::btnKarte2DruckClick(TObject*) {
    TKnoepfeAus aus(panelbuttonsKarte2);
    try {
        if (StatIn(stState, StatWas)) {
            Messages().qkHinweis(Uebersetze(u"Statistik"), Uebersetze(u"Karten"),
                                 Uebersetze(u"Diese Funktion bei US-Staaten nicht verfügbar"), false);
            return;
        }
        TImage* karte = statKarte[1] ? statKarte[1]->KarteImage() : nullptr;
        // A borrowed pointer into the map's picture, used without a copy; the picture must not be
        // replaced before the printing below is done.
        const TGraphic* g = karte ? karte->Picture().Graphic() : nullptr;
        if (!g || g->Empty()) {
            Messages().qkHinweis(Uebersetze(u"Statistik"), Uebersetze(u"Karten"),
                                 Uebersetze(u"Die Karte ist noch nicht gezeichnet."), false);
            return;
        }
        // A cancelled dialog returns before a print job is opened, so there is nothing to close.
        if (!ToolsFkt().DoDruckDialog(19, 20, -1, 20, -1, false, String(), 0, 0, 0)) return;
        TPrintSS& ps = PrintSS();
        ps.BegindocPrim(String());
        try {
            // The rectangle is given by its edges, not by width and height: a page 2000 wide with
            // a right margin of 100 has its right edge at 1900.
            const TRect r = Rect(ps.getLRandPix(), ps.getORandPix(), ps.getPageWidthPix() - ps.getRRandPix(),
                                 ps.getPageHeightPix() - ps.getURandPix());
            ps.DruckeBildInRechteckPix(r, g);
        } catch (...) {
            // The job is closed so that the printer is free again; the catch below reports.
            ps.Enddoc();
            throw;
        }
        ps.Enddoc();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatistiken.btnKarte2DruckClick");
        Messages().qkFehler(Uebersetze(u"Fehler beim Drucken"));
    }
}
