// The cluster window's sizing: the deferred layout pass with its switch between the portrait and
// the wide arrangement, the splits remembered per arrangement and place, the map panel's
// geometry, the band-plan area, the hover legends, the program window in the reduced view and
// the adaption to zoom and monitor DPI. UI thread.
#include "cluster/cluster_brow.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_link.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/gradient.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

// Trace lines go to the program's SQL monitor and are dropped when no program facade exists. The
// callers here pass 1 on entering a method and 2 on leaving it; a plain message keeps the default
// 0.
void GTrace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) ProgrammFkt().SQLMonitor(s, einaus);
}
// Asked anew at each use and not cached, so a method that tests it more than once takes a local
// copy to stay consistent within one run.
bool NeuLayout() { return KV7Fkt(eKV7FktNurNeuLayout); }
bool ProgrammEndet() { return oProgrammFkt && ProgrammFkt().Closeverlangt(); }
String JaNein(bool b) { return b ? u"ja" : u"nein"; }
Integer Rund(double v) { return Integer(std::nearbyint(v)); }
// The map code uses these two as a ratio, about 1.994 to 1, never as pixel sizes.
constexpr double kWeltBreite = 25924.0, kWeltHoehe = 13000.0;

void ClusterLog(const String& s) {
    if (oclusterss) Clusterss().ssProt(s);
}

// An aligned control moved to the far end of its alignment, so that it sits outside of its
// splitter (the splitter is placed just inside).
void Ausrichten(TControl* c, TAlign a, Integer ende) {
    // The alignment is switched off first, because an aligned control's position is decided by its
    // parent. Switching it on again makes the parent sort the control in by the Left or Top just
    // set.
    c->SetAlign(alNone);
    if (a == alRight) c->SetLeft(ende);
    else if (a == alBottom) c->SetTop(ende);
    c->SetAlign(a);
}

}  // namespace

// Sorts a count of activity into levels: 1 to 7 is level 1, 8 to 13 level 2, 14 and more level 3,
// and zero or less is level 0. Panel103MouseEnter uses the level minus one as an index into its
// three legend entries, so a fourth level needs a fourth entry there.
Integer ClusterAktivitaetsStufe(Integer anzahl) {
    if (anzahl <= 0) return 0;
    if (anzahl <= 7) return 1;
    if (anzahl <= 13) return 2;
    return 3;
}

// The first positive value in the list wins, so the caller's order is the order of preference;
// zero and negative values count as not stored. Without a stored value the split is two fifths of
// x, rounded down: 900 gives 360, 999 gives 399. A stored value is returned as it is, without
// being limited to x.
Integer ClusterSplit(std::initializer_list<Integer> gespeichert, Integer x) {
    for (Integer v : gespeichert)
        if (v > 0) return v;
    return 2 * x / 5;
}

// Fits each axis by itself and moves before it shrinks. On a desktop from 0 to 1920, a window at
// 1800 with width 400 moves to 1520 and keeps its width. One at 1800 with width 2500 is first
// pulled to -580, then set to 0 and finally cut to 1920.
TRect ClusterFensterEinpassen(TRect r, Integer dl, Integer dt, Integer dw, Integer dh) {
    auto passe = [](Integer& pos, Integer& groesse, Integer d0, Integer dn) {
        if (pos > d0 + dn) pos = d0 + dn - groesse;
        if (pos < d0) pos = d0;
        if (pos + groesse > d0 + dn) pos = d0 + dn - groesse;
        // Checked a second time, because pulling an oversized window in from the far edge can push
        // it past the near one. What still sticks out after this is removed by shrinking.
        if (pos < d0) pos = d0;
        // Measured against the desktop's far edge, so that a desktop left of or above the
        // primary monitor (negative origin) fits as well.
        if (pos + groesse > d0 + dn) groesse = d0 + dn - pos;
    };
    Integer l = r.Left, t = r.Top, w = r.Width(), h = r.Height();
    passe(l, w, dl, dw);
    passe(t, h, dt, dh);
    return Bounds(l, t, w, h);
}

// ------------------------------------------------------------------------------------------------
// places and arrangement

Integer TClusterBrow::Platz() {
    const bool schmal = IstSchmaleAnsicht();
    if (schmal) return 2;
    if (!AufHaupttab()) return 0;
    return MinAnsicht ? 2 : 1;
}

// The arrangement has no flag of its own; it is read from the alignment of panelUnten. The answer
// therefore changes in the middle of the switch in TimerFormResizeTimer, and ResetSplitter, called
// at the end of each switch, already sees the new arrangement.
bool TClusterBrow::Breit() const { return panelUnten->Align() == alRight; }

// ------------------------------------------------------------------------------------------------
// the layout pass

void TClusterBrow::pFormCluster_Resize() {
    if (ProgrammEndet()) return;
    GTrace(u"TClusterBrow.pFormCluster_Resize in (keinFlackern:ja/resizedirekt:" + JaNein(resizedirekt) + u"/aktiv:" +
               JaNein(aktiv) + u")",
           1);
    if (!resizedirekt) {
        // A timer that is already running is left alone, so the first event of a burst decides
        // when the pass comes and later ones do not put it off.
        if (!TimerFormResize->Enabled()) TimerFormResize->SetEnabled(true);
    } else if (aktiv) {
        TimerFormResizeTimer();
    }
    GTrace(u"TClusterBrow.pFormCluster_Resize out", 2);
}

// The layout pass: bar heights, the reduced view's bounds, the switch of arrangement, then the
// band plan, the view buttons and the splits. When it leaves at the first test it has not turned
// the timer off, so a pass asked for while the window is inactive or blocked is tried again at the
// next tick.
void TClusterBrow::TimerFormResizeTimer() {
    if (ProgrammEndet() || !aktiv || sperreformresize || inpformcluster_resize) return;
    Brow->keinresize = false;
    // Keeps the pass from being entered again by resize events that it raises itself.
    // panelschalterlinksResize reads the flag too, so that it does not ask for another pass from
    // within this one.
    inpformcluster_resize = true;
    bool gesperrt = false;
    const String wo = u"TClusterBrow.TimerFormResizeTimer pformcluster_";
    // Cleans up on every way out, exceptions included. It holds gesperrt by reference because the
    // lock is taken much further down, and the destructor has to see the value of that moment.
    struct TEnde {
        TClusterBrow& f;
        bool& gesperrt;
        const String& wo;
        ~TEnde() {
            // Releases just a lock that this pass took itself. Inside OnDoBrowMax the lock belongs
            // to the caller, gesperrt stays false here, and allwindowlocked is left for the caller
            // to clear.
            if (gesperrt) {
                if (oScreenSS) ScreenSS().Unlockwindow(f.pFormCluster_, wo);
                f.allwindowlocked = false;
            }
            f.inpformcluster_resize = false;
            GTrace(u"TClusterBrow.TimerFormResizeTimer out (locked:" + JaNein(gesperrt) + u")", 2);
        }
    } ende{*this, gesperrt, wo};
    ++layoutdurchlaeufe;
    GTrace(u"TClusterBrow.TimerFormResizeTimer in pformcluster B/H:" + IntToStr(pFormCluster_->Width()) + u"/" +
               IntToStr(pFormCluster_->Height()),
           1);
    const bool neu = NeuLayout();
    if (neu) panelbrowobenkv5->SetVisible(!Brow->browmax);
    if (neu) {
        // The bar and its connection row are lower while the list is maximised.
        const bool max = Brow->browmax;
        panelButtons->SetAlignWithMargins(true);
        panelButtons->Margins().SetBottom(H(max ? 5 : 15));
        panelschalterneuunten->SetAlignWithMargins(true);
        panelschalterneuunten->Margins().SetTop(H(max ? 20 : 5));
        panelschalterneuunten->SetHeight(H(max ? 20 : 45));
        panelButtons->SetHeight(H(max ? 90 : 100));
        panelschalterrechtskv4->SetAutoSize(false);
        panelschalterrechtskv4->SetHeight(H(max ? 60 : 65));
        // Both calls follow the height settings for a reason: the first changes the side margins
        // and keeps the top and bottom ones just set, the second measures the connection row's
        // client size, which depends on the height and margins.
        panelclusterschalterneuResize();
        PauseZeile();
    }
    // Turned off after the bar's heights, so a timer request raised by those is settled by this
    // pass. One raised by the steps below arms the timer again and leads to a further pass.
    TimerFormResize->SetEnabled(false);

    // The reduced view keeps the program window's bounds; maximising or minimising ends it.
    if (MinAnsicht && AufHaupttab() && oProgrammFkt) {
        if (TCustomForm* h = ProgrammFkt().GetHauptSkalForm()) {
            // The bounds are stored in the normal state alone; those of a maximised or minimised
            // window would otherwise replace the size the reduced view is to come back to. The
            // settings record is copied, changed and written back whole, which keeps its other
            // fields.
            if (h->WindowState() == wsNormal) {
                ToSetupClusterFenster cf = *Setups().getClusterFenster();
                cf.zaradorLeftHauptMin = h->Left();
                cf.zaradorTopHauptMin = h->Top();
                cf.zaradorWidthHauptMin = h->Width();
                cf.zaradorHeightHauptMin = h->Height();
                Setups().setClusterFenster(cf);
            } else {
                // Leaving the reduced view touches three things that have to agree: this flag, the
                // controller's copy and the caption of the field button. The splits are then set
                // anew because Platz now gives a different place. CheckVerkleinert repeats the
                // first three steps.
                MinAnsicht = false;
                if (ClusterBrowCtrl) ClusterBrowCtrl->minansicht = false;
                if (btnFeldauswahl) btnFeldauswahl->SetCaption(Uebersetze(u"Fenster") + u": " + Uebersetze(u"Vollbild"));
                ResetSplitter();
            }
        }
    }

    // Painting is locked here unless an outer caller such as OnDoBrowMax already holds the lock.
    // The lock is recorded in allwindowlocked only if Lockwindow reports success.
    if (!allwindowlocked && oScreenSS) {
        gesperrt = ScreenSS().Lockwindow(pFormCluster_, wo);
        allwindowlocked = gesperrt;
    }
    if (neu) {
        const Integer w = pFormCluster_->Width(), h = pFormCluster_->Height();
        // The window turns wide when its width exceeds its height by more than W(200), and
        // portrait when it stays below that. Exactly at the limit nothing changes. With W(200) =
        // 200 and a height of 700, a width of 901 gives the wide form, 899 the portrait one, and
        // 900 keeps what is there.
        if (w > h + W(200) && !Breit()) {
            GTrace(u"TClusterBrow.TimerFormResizeTimer: Umschaltung breit");
            // Each splitter first, then its panel beyond it: the panel ends outermost.
            Ausrichten(splitterobenunten, alRight, w + 1000);
            splitterobenunten->SetWidth(W(10));
            Ausrichten(panelUnten, alRight, w + 2000);
            Ausrichten(Splitter1, alBottom, h + 1000);
            Splitter1->SetHeight(H(10));
            Ausrichten(panelUntenrechts, alBottom, h + 2000);
            panelUntenlinksKarte->SetAlignWithMargins(false);
            // Needed right after the switch: panelUnten was sized by its height and is now sized
            // by its width, and for panelUntenrechts it is the other way round, so the old sizes
            // say nothing about the new arrangement.
            ResetSplitter();
        } else if (w < h + W(200) && Breit()) {
            GTrace(u"TClusterBrow.TimerFormResizeTimer: Umschaltung schmal");
            Ausrichten(splitterobenunten, alBottom, h + 1000);
            splitterobenunten->SetHeight(H(10));
            Ausrichten(panelUnten, alBottom, h + 2000);
            Ausrichten(Splitter1, alRight, w + 1000);
            Splitter1->SetWidth(W(10));
            Ausrichten(panelUntenrechts, alRight, w + 2000);
            panelUntenlinksKarte->SetAlignWithMargins(true);
            panelUntenlinksKarte->Margins().SetLeft(W(10));
            ResetSplitter();
        }
    }
    // The band plan comes first because it sets the widths of the box and the source panel, which
    // decide the room left for the view buttons. Those are then laid out by an explicit call, as
    // their height also depends on the list being maximised and not just on their panel's size.
    ResizeUndInitBtnClusterBandplan(false, false);
    panelschalterlinksResize();
    // In the new layout each pass sets the splits from the settings again, so a split lasts only
    // if it has been stored. The classic layout does this until the form is fully built and then
    // leaves the panels as they are.
    if (!forminitok || neu) ResetSplitter();
    Updatealles(false);
    if (oLayout) LayoutObjekt().AktualisiereSplitterAnfasser(pFormCluster_);
    panelschalterrechtskv4Resize();
}

void TClusterBrow::panelschalterrechtskv4Resize() {
    if (!NeuLayout()) return;
    // The function buttons as wide as their captions with W(15) to spare, "Hilfe" first, the row
    // centred; a row that would not fit so spares less, down to W(2) a button.
    const std::initializer_list<TqkBitBtn*> knoepfe = {btnLoeschenkv4, btnSpotSendenKv4, btnSuchekv4, btnWWVkv4, btnDXkv4,
                                                       btnHilfekv4, btnEndekv4, btnSetupkv4, btnFunktionen};
    // Sets the width of every button, hidden ones included, so that a button shown later already
    // fits its caption. The sum returned counts the visible ones alone.
    auto lege = [&](Integer zugabe) {
        Integer summe = 0;
        for (TqkBitBtn* b : knoepfe) {
            b->resetqktextwidth();
            b->SetqkautoWidth(zugabe);
            if (b->Visible()) summe += b->Width();
        }
        return summe;
    };
    const Integer cw = panelschalterrechtskv4->ClientWidth();
    Integer summe = lege(W(15));
    // Example with W(15) = 15, nine visible buttons and a client width of 600: a row of 700 holds
    // 700 - 135 = 565 of captions, which leaves 35 / 9 = 3 to spare for each button. The second
    // run gives 565 + 27 = 592. If even W(2) a button is too much, the row stays wider than the
    // panel and the margin below becomes 0.
    if (summe > cw) {
        Integer n = 0;
        for (TqkBitBtn* b : knoepfe) n += b->Visible();
        const Integer text = summe - n * W(15);
        summe = lege(std::max<Integer>(W(2), n > 0 ? (cw - text) / n : W(2)));
    }
    if (btnHilfekv4->Visible()) {
        btnHilfekv4->SetAlign(alNone);
        // Right-aligned controls are placed from the right edge inwards by their position, so a
        // Left smaller than all others makes this button the last one placed, at the left end of
        // the row.
        btnHilfekv4->SetLeft(-100);
        btnHilfekv4->SetAlign(alRight);
    }
    // Half of the free width as right padding is enough to centre a right-aligned row; the other
    // half remains on the left by itself. The padding is written only when it differs, because a
    // change makes the panel align its children again.
    const Integer rand = std::max<Integer>(0, (cw - summe) / 2);
    if (panelschalterrechtskv4->Padding().Right() != rand) panelschalterrechtskv4->Padding().SetRight(rand);
}

// Arranges the pause switch, the lamp and the connection button for the maximised and the normal
// list. It works from the present client size of panelschalterneuunten, so that panel must have
// its height and margins before the call.
void TClusterBrow::PauseZeile() {
    const bool max = Brow->browmax;
    btnPauseUG->SetAlignWithMargins(true);
    if (max) {
        // A small switch at the right end of the connection row, without caption.
        btnPauseUG->SetAlign(alRight);
        btnPauseUG->SetWidth(W(20));
        btnPauseUG->Margins().SetBounds(W(10), 0, W(5), 0);
    } else {
        // A row of its own over the lamp and the connection button, as wide as the source panel.
        btnPauseUG->SetAlign(alTop);
        btnPauseUG->SetHeight(H(25));
        btnPauseUG->Margins().SetBounds(0, 0, 0, H(5));
    }
    btnStop->SetCaption(max ? String() : Uebersetze(u"pausieren"));
    btnStart->SetCaption(max ? String() : Uebersetze(u"fortsetzen"));
    // The lamp and the connection button below the pause row, or beside the small switch; they
    // take the rest of the row's height.
    const Integer oben = max ? 0 : H(25) + H(5);
    btnTrennenUG->SetHeight(std::max<Integer>(H(15), panelschalterneuunten->ClientHeight() - oben));
    // W(35) is the small switch with its margins: W(20) wide, W(10) to its left and W(5) to its
    // right.
    const Integer rechts = max ? panelschalterneuunten->ClientWidth() - W(35) : panelschalterneuunten->ClientWidth() - 2;
    // Centres the lamp on the connection button, which is why that button's height has to be set
    // before.
    imgVerbindung_KV7->SetTop(oben + (btnTrennenUG->Height() - imgVerbindung_KV7->Height()) / 2);
    const Integer links = imgVerbindung_KV7->Left() + imgVerbindung_KV7->Width() + 3;
    // The button takes the room up to the right limit, at most W(110). The lower bound of W(40) is
    // applied last and wins even when less room is left.
    btnTrennenUG->SetBounds(links, oben, std::max<Integer>(W(40), std::min<Integer>(W(110), rechts - links)),
                            btnTrennenUG->Height());
}

// Runs the layout pass at once and not by way of the timer, with painting locked around it. The
// pass finds allwindowlocked set and takes no lock of its own, so the release happens here, also
// when the pass turns back at its first test.
void TClusterBrow::OnDoBrowMax() {
    const String wo = u"TClusterBrow.OnDoBrowMax pformcluster_";
    bool gesperrt = false;
    if (!allwindowlocked && oScreenSS) {
        gesperrt = ScreenSS().Lockwindow(pFormCluster_, wo);
        allwindowlocked = gesperrt;
    }
    struct TEnde {
        TClusterBrow& f;
        // A copy is sufficient here, unlike in the layout pass, because the lock has already been
        // tried when this object is created.
        bool gesperrt;
        const String& wo;
        ~TEnde() {
            if (!gesperrt) return;
            if (oScreenSS) ScreenSS().Unlockwindow(f.pFormCluster_, wo);
            f.allwindowlocked = false;
        }
    } ende{*this, gesperrt, wo};
    TimerFormResizeTimer();
}

// ------------------------------------------------------------------------------------------------
// splits

void TClusterBrow::ResetSplitter() {
    if (!Setups().getCluster()->Anzeige.Karte) return;
    const ToSetupClusterFenster& c = *Setups().getClusterFenster();
    const Integer w = pFormCluster_->ClientWidth(), h = pFormCluster_->ClientHeight();
    if (!NeuLayout()) {
        panelUnten->SetHeight(ClusterSplit({c.clusterSplitterBrowHauptMaxHochkant}, h));
        panelUntenrechts->SetWidth(ClusterSplit({c.clusterSplitterKarteStatHauptMaxHochkant}, w));
        return;
    }
    const Integer platz = Platz();
    const bool breit = Breit();
    Integer brow = 0, stat = 0;
    if (platz == 2) {
        // The first split is measured along the width in the wide arrangement and along the height
        // in portrait, the second one just the other way round. The full size passed with each
        // must match, as the default of two fifths is taken from it.
        brow = breit ? ClusterSplit({c.clusterSplitterBrowHauptMinBreit}, w) : ClusterSplit({c.clusterSplitterBrowHauptMinHochkant}, h);
        stat = breit ? ClusterSplit({c.clusterSplitterKarteStatHauptMinBreit}, h)
                     : ClusterSplit({c.clusterSplitterKarteStatHauptMinHochkant}, w);
    } else if (platz == 1) {
        brow = breit ? ClusterSplit({c.clusterSplitterBrowHauptMaxBreit}, w) : ClusterSplit({c.clusterSplitterBrowHauptMaxHochkant}, h);
        stat = breit ? ClusterSplit({c.clusterSplitterKarteStatHauptMaxBreit}, h)
                     : ClusterSplit({c.clusterSplitterKarteStatHauptMaxHochkant}, w);
    } else {
        // Outside of the main tab the window falls back to the main tab's full-view split until it
        // has one of its own, and to two fifths when neither is stored. For a portrait height of
        // 900 with both fields at 0 that gives 360.
        brow = breit ? ClusterSplit({c.clusterSplitterBrowZoomBreit, c.clusterSplitterBrowHauptMaxBreit}, w)
                     : ClusterSplit({c.clusterSplitterBrowZoomHochkant, c.clusterSplitterBrowHauptMaxHochkant}, h);
        stat = breit ? ClusterSplit({c.clusterSplitterKarteStatZoomBreit, c.clusterSplitterKarteStatHauptMaxBreit}, h)
                     : ClusterSplit({c.clusterSplitterKarteStatZoomHochkant, c.clusterSplitterKarteStatHauptMaxHochkant}, w);
    }
    if (breit) {
        panelUnten->SetWidth(brow);
        panelUntenrechts->SetHeight(stat);
    } else {
        panelUnten->SetHeight(brow);
        panelUntenrechts->SetWidth(stat);
    }
}

// Stores the size of panelUntenrechts in the field for the present place and arrangement. Without
// this the next pass in the new layout would put the panel back to the old value.
void TClusterBrow::Splitter1Moved() {
    ToSetupClusterFenster c = *Setups().getClusterFenster();
    if (!NeuLayout()) {
        c.clusterSplitterKarteStatHauptMaxHochkant = panelUntenrechts->Width();
    } else {
        const bool breit = Breit();
        // The side measured is the one ResetSplitter sets later: the height in the wide
        // arrangement, the width in portrait.
        const Integer v = breit ? panelUntenrechts->Height() : panelUntenrechts->Width();
        switch (Platz()) {
            // The conditional expression yields the field itself and not a copy of its value, so
            // the assignment goes into the chosen member of c. The cases are the numbers of Platz,
            // with the default standing for the place outside of the main tab.
            case 2: (breit ? c.clusterSplitterKarteStatHauptMinBreit : c.clusterSplitterKarteStatHauptMinHochkant) = v; break;
            case 1: (breit ? c.clusterSplitterKarteStatHauptMaxBreit : c.clusterSplitterKarteStatHauptMaxHochkant) = v; break;
            default: (breit ? c.clusterSplitterKarteStatZoomBreit : c.clusterSplitterKarteStatZoomHochkant) = v; break;
        }
    }
    Setups().setClusterFenster(c);
}

void TClusterBrow::splitterobenuntenMoved() {
    pFormCluster_Resize();
    ToSetupClusterFenster c = *Setups().getClusterFenster();
    if (!NeuLayout()) {
        c.clusterSplitterBrowHauptMaxHochkant = panelUnten->Height();
    } else {
        const bool breit = Breit();
        // The counterpart to Splitter1Moved, with the sides exchanged: panelUnten is split off by
        // its width in the wide arrangement and by its height in portrait.
        const Integer v = breit ? panelUnten->Width() : panelUnten->Height();
        switch (Platz()) {
            case 2: (breit ? c.clusterSplitterBrowHauptMinBreit : c.clusterSplitterBrowHauptMinHochkant) = v; break;
            case 1: (breit ? c.clusterSplitterBrowHauptMaxBreit : c.clusterSplitterBrowHauptMaxHochkant) = v; break;
            default: (breit ? c.clusterSplitterBrowZoomBreit : c.clusterSplitterBrowZoomHochkant) = v; break;
        }
    }
    Setups().setClusterFenster(c);
}

// ------------------------------------------------------------------------------------------------
// map panel geometry

void TClusterBrow::panelUntenlinksKarteResize() {
    if (ProgrammEndet()) return;
    GTrace(u"TClusterBrow.panelUntenlinksKarteResize in (keinFlackern:ja/resizedirekt:" + JaNein(resizedirekt) +
               u"/aktiv:" + JaNein(aktiv) + u")",
           1);
    if (!resizedirekt) {
        if (!TimerUntenLinksKarteResize->Enabled()) TimerUntenLinksKarteResize->SetEnabled(true);
    } else if (aktiv) {
        TimerUntenLinksKarteResizeTimer();
    }
    GTrace(u"TClusterBrow.panelUntenlinksKarteResize out", 2);
}

void TClusterBrow::TimerUntenLinksKarteResizeTimer() {
    // Turned off before the test of the parent, otherwise the timer would go on firing for as long
    // as the map is enlarged.
    TimerUntenLinksKarteResize->SetEnabled(false);
    if (panelKarteMitte->Parent() != panelUntenlinksKarte) return;  // the enlarged map keeps its place
    const Integer wk = panelUntenlinksKarte->Width(), hk = panelUntenlinksKarte->Height();
    GTrace(u"TClusterBrow.TimerUntenLinksKarteResizeTimer in B/H:" + IntToStr(wk) + u"/" + IntToStr(hk), 1);
    panelKarteMitte->SetAlign(alNone);
    // Modes 0 and 10 use the wide shape of the world map; the classic layout gives the other modes
    // a square.
    const bool welt = kartemodus == 0 || kartemodus == 10;
    const bool neu = NeuLayout();
    Integer w = 0, h = 0;
    if (neu) {
        const TPoint g = ClusterKartenGroesseNeu(wk, hk, welt);
        w = g.X;
        h = g.Y;
    } else if (welt) {
        // Classic world map: the height less H(60), the width from the ratio. Unscaled, a panel
        // height of 660 gives 600 by up to 1196. At 340 the height would be 280, below the limit
        // of 300, so H(20) is taken off instead and the map becomes 638 by 320.
        h = hk - H(60);
        w = std::min(wk, Rund(h * kWeltBreite / kWeltHoehe));
        if (h < H(300)) {
            h = hk - H(20);
            w = Rund(h * kWeltBreite / kWeltHoehe);
        }
        // In a narrow panel the width leads and the height follows. With a panel width of 500, the
        // map of 638 from the example above is wider than 460, so it becomes 480 wide and 241
        // high.
        if (wk - W(40) < W(598) && w > wk - W(40)) {
            w = wk - W(20);
            h = Rund(w * kWeltHoehe / kWeltBreite);
        }
    } else {
        w = h = std::min(wk, hk);
    }
    // A very small panel can lead to zero or negative sizes here; at least one pixel is kept for
    // the bounds that follow.
    w = std::max<Integer>(w, 1);
    h = std::max<Integer>(h, 1);
    panelKarteMitte->SetBounds((wk - w) / 2, (hk - h) / 2, w, h);
    panelSatKv3Box->SetBounds(panelKarteMitte->Left() - 1, panelKarteMitte->Top() - 1, w + W(9), h + H(9));
    panellegendeKarte->SetBounds((wk - panellegendeKarte->Width()) / 2, hk - panellegendeKarte->Height() - 7,
                                 panellegendeKarte->Width(), panellegendeKarte->Height());
    // A first position for the menu button, valid for the classic layout. The new layout replaces
    // parts of it below, but in portrait it keeps this Left when the legend shows.
    if (panellegendeKarte->Visible() && neu) btnKarteMenue->SetLeft(panellegendeKarte->Left() + panellegendeKarte->Width() + W(10));
    else btnKarteMenue->SetLeft(panelKarteMitte->Left() + panelKarteMitte->Width() - btnKarteMenue->Width());
    btnKarteMenue->SetTop(panelKarteMitte->Top() + panelKarteMitte->Height() - btnKarteMenue->Height());
    if (!neu) btnKarteMenue->SetHeight(H(30));
    if (!Breit()) {
        if (neu) {
            // The size is set first, because the next two lines subtract the button's width and
            // height from the panel's edges. The zoom control then takes its Top from the finished
            // button.
            btnKarteMenue->SetBounds(btnKarteMenue->Left(), btnKarteMenue->Top(), W(20), H(20));
            // Beside the legend when it shows; in the corner otherwise.
            if (!panellegendeKarte->Visible()) btnKarteMenue->SetLeft(wk - btnKarteMenue->Width() - W(5));
            btnKarteMenue->SetTop(hk - btnKarteMenue->Height());
            pclusterkartezoom->SetBounds(W(5), btnKarteMenue->Top(), pclusterkartezoom->Width(), pclusterkartezoom->Height());
        } else {
            pclusterkartezoom->SetBounds(panelKarteMitte->Left(), btnKarteMenue->Top(), pclusterkartezoom->Width(),
                                         pclusterkartezoom->Height());
        }
    } else if (neu) {
        // In the wide arrangement both controls stand one above the other at the right edge, H(10)
        // off the middle on either side. With a panel height of 400 and a zoom control 20 high,
        // the zoom control covers 170 to 190 and the menu button starts at 210.
        btnKarteMenue->SetBounds(wk - W(20), hk / 2 + H(10), W(20), H(20));
        pclusterkartezoom->SetBounds(btnKarteMenue->Left(), hk / 2 - pclusterkartezoom->Height() - H(10),
                                     pclusterkartezoom->Width(), pclusterkartezoom->Height());
    } else {
        pclusterkartezoom->SetBounds(panelKarteMitte->Left() + panelKarteMitte->Width() - pclusterkartezoom->Width(),
                                     panelKarteMitte->Top(), pclusterkartezoom->Width(), pclusterkartezoom->Height());
    }
    if (!neu) pclusterkartezoom->SetHeight(btnKarteMenue->Height());
    // Both controls can lie within the map's bounds, so they are raised after all placing is done.
    pclusterkartezoom->BringToFront();
    btnKarteMenue->BringToFront();
    GTrace(u"TClusterBrow.TimerUntenLinksKarteResizeTimer out", 2);
}

// ------------------------------------------------------------------------------------------------
// band-plan area

void TClusterBrow::LegeBandplanAus(Integer maxbreite, bool reinit, bool erzwingen) {
    ClusterBrowCtrl->ResizeUndInitBtnClusterBandplan(panelClusterBandplan, panelbandplanalleein, panelbandplanalleaus,
                                                     panellegende, true, std::max<Integer>(W(60), maxbreite), 0, true,
                                                     reinit, erzwingen);
}

void TClusterBrow::BandplanSchrift() {
    // The switches keep their width of 30 units and take the font of their panel: the panel takes
    // the bar's font, one point smaller at a time (not below 6 points) until the widest caption
    // fits between a switch's edges.
    const Integer breite = Brow->Wert2ScreenX(30, false, eFontFaktorFont) - 2;
    // The captions are measured on the canvas of an off-screen bitmap, so the visible panel is not
    // given a new font for each size tried.
    TBitmap messung;
    TFont& mf = messung.Canvas().Font();
    mf.Assign(panelButtons->Font());
    auto breitester = [&] {
        Integer w = 0;
        // Just panels with a positive Tag are measured; other children have no influence on the
        // font size.
        for (Integer i = 0; i < panelClusterBandplan->ControlCount(); ++i)
            if (auto* p = dynamic_cast<TPanel*>(panelClusterBandplan->Controls(i)); p && p->Tag() > 0)
                w = std::max(w, messung.Canvas().TextWidth(p->Caption()));
        return w;
    };
    // From 9 points the sizes 9, 8 and 7 are measured and 6 is taken without measuring, even if
    // the caption is still too wide. A bar font of 6 points or less is kept as it is.
    Integer groesse = panelButtons->Font().Size();
    while (groesse > 6 && breitester() > breite) mf.SetSize(--groesse);
    // The font is assigned only if something differs, since each assignment would make the panel
    // and its children react again. ParentFont is tested as well: a panel that still follows its
    // parent would change along with it.
    if (panelClusterBandplan->ParentFont() || panelClusterBandplan->Font().Size() != groesse ||
        panelClusterBandplan->Font().Name() != panelButtons->Font().Name()) {
        panelClusterBandplan->Font().Assign(panelButtons->Font());
        panelClusterBandplan->Font().SetSize(groesse);
    }
}

// Chooses the home of the band plan, sizes it and has the controller lay out the buttons. In the
// new layout a bar narrower than W(580) puts the plan into the stack panel, a wider one into the
// scroll box beside the buttons; the classic layout leaves its parent alone.
void TClusterBrow::ResizeUndInitBtnClusterBandplan(bool reinit, bool erzwingen) {
    const bool neu = NeuLayout();
    if (neu) {
        if (panelButtons->Width() < W(580)) {
            if (panelClusterBandplanUG->Parent() != StackPanel1) {
                panelClusterBandplanUG->SetParent(StackPanel1);
                panelClusterBandplanUG->SetAlign(alNone);
                // A Top far below the stack's end, set while unaligned, makes the plan the last of
                // the top-aligned panels.
                panelClusterBandplanUG->SetTop(StackPanel1->Height() + 1000);
                panelClusterBandplanUG->SetAlign(alTop);
            }
            ScrollBoxBandplan->SetVisible(false);
        } else if (panelClusterBandplanUG->Parent() != ScrollBoxBandplan) {
            panelClusterBandplanUG->SetParent(ScrollBoxBandplan);
            panelClusterBandplanUG->SetAlign(alTop);
            panelClusterBandplanUG->SetTop(100);
            ScrollBoxBandplan->SetVisible(true);
        }
    }
    const bool inBox = neu && panelClusterBandplanUG->Parent() == ScrollBoxBandplan;
    Integer boxbreite = 0;
    if (inBox) {
        // Being the plan's parent does not mean the box shows: the setting BandplanGross has the
        // last word over the visibility set above.
        ScrollBoxBandplan->SetVisible(Setups().getClusterFenster()->BandplanGross);
        panelclusterschalterneu->SetWidth(W(210));
        // The box is sized for columns of four buttons and at least 13 buttons, the number of
        // columns rounded up. Unscaled, 13 buttons need (13 + 3) / 4 = 4 columns and 35 + 4 * 32 =
        // 163 pixels; 17 buttons need 5 columns and 195.
        const Integer n = std::max<Integer>(13, TClusterBrowCtrl::GetAnzBtnClusterBandPlan());
        boxbreite = W(35) + W(32) * ((n + 3) / 4);
        // The view buttons beside the box keep their row: the box gives up what the centred row
        // stands out of its panel on both sides, the source panel then its wider form; the box
        // keeps one column of band buttons.
        auto passeBox = [&] {
            // The box gets its full width before the overhang is asked for, because
            // AnsichtUeberhang measures the view panel as it is at that moment. The overhang
            // counts one side of a centred row, hence twice its value: from 163, an overhang of 20
            // leaves 123, and one of 60 stops at the minimum of 67.
            ScrollBoxBandplan->SetWidth(boxbreite);
            if (const Integer u = ScrollBoxBandplan->Visible() ? AnsichtUeberhang() : 0; u > 0)
                ScrollBoxBandplan->SetWidth(std::max<Integer>(W(35) + W(32), boxbreite - 2 * u));
        };
        passeBox();
        // If fewer than two columns are left, the source panel shrinks from W(210) to W(150) and
        // the box is tried again from its full width.
        if (ScrollBoxBandplan->Width() < W(35) + 2 * W(32) && panelclusterschalterneu->Width() != W(150)) {
            panelclusterschalterneu->SetWidth(W(150));
            passeBox();
        }
    }
    // The plan's parent and the box width are settled even without a controller; filling the plan
    // needs one.
    if (!ClusterBrowCtrl) return;
    BandplanSchrift();
    if (inBox) {
        panelClusterBandplanUG->SetWidth(ScrollBoxBandplan->ClientWidth());
        LegeBandplanAus(ScrollBoxBandplan->Width() - W(8), reinit, erzwingen);
        // The plan is first laid out for nearly the full width. If it turns out higher than the
        // box, it is laid out again W(12) narrower, to leave room for the vertical scroll bar
        // switched on at the end.
        if (ScrollBoxBandplan->ClientHeight() < panelClusterBandplan->Height() + 1)
            LegeBandplanAus(ScrollBoxBandplan->Width() - W(20), reinit, erzwingen);
    } else {
        panelClusterBandplanUG->SetWidth(Brow->Width());
        // The classic bar keeps the panel's width; the new one sizes it to its buttons.
        if (!neu) panelClusterBandplan->SetWidth(panelClusterBandplanUG->ClientWidth());
        LegeBandplanAus(panelClusterBandplanUG->Width(), reinit, erzwingen);
    }
    lalarmgrund->SetVisible(false);
    panelClusterBandplanUG->SetHeight(panelClusterBandplan->Height() + 1);
    if (inBox)
        ScrollBoxBandplan->VertScrollBar().SetVisible(ScrollBoxBandplan->ClientHeight() < panelClusterBandplanUG->Height());
}

// The visible view buttons of the new layout from left to right with their intended widths. The
// narrow btnClustermonitorAnzeige2 belongs to btnMonitor and is left out without it. With all six
// shown the row is 5 * 80 + 15 = 415 units wide.
std::vector<std::pair<TControl*, Integer>> TClusterBrow::AnsichtReihe() {
    std::vector<std::pair<TControl*, Integer>> r;
    for (TControl* c : std::initializer_list<TControl*>{btnMonitor, btnClustermonitorAnzeige2, btnAlarm, btnDXSpot,
                                                         btnANNWWV, btnTX})
        if (c->Visible() && (c != btnClustermonitorAnzeige2 || btnMonitor->Visible()))
            r.emplace_back(c, c == btnClustermonitorAnzeige2 ? W(15) : W(80));
    return r;
}

// How far the centred row stands out of its panel on one side, rounded up. A row of 415 in a panel
// of 380 gives (35 + 1) / 2 = 18; a row that fits gives 0, as does the classic layout.
Integer TClusterBrow::AnsichtUeberhang() {
    if (!NeuLayout()) return 0;
    Integer breite = 0;
    for (const auto& [c, w] : AnsichtReihe()) breite += w;
    return std::max<Integer>(0, (breite - panelschalterlinks->Width() + 1) / 2);
}

void TClusterBrow::panelschalterlinksResize() {
    if (!panelschalterrechtskv4 || !forminitok) return;  // still being built
    const bool neu = NeuLayout();
    // The view buttons' height: the new layout's follows the list's maximised state, the classic
    // one is 20 units.
    const Integer hoehe = !neu ? H(20) : Brow->browmax ? H(18) : H(30);
    if (neu) {
        // Centred in the panel above the function buttons. A row wider than the panel takes room
        // from the band box beside it at the next layout pass; where the box has nothing more to
        // give, the buttons share the panel's width, so that none stands outside the bar or over
        // another. With room again they take their own widths back.
        auto reihe = AnsichtReihe();
        Integer breite = 0;
        for (const auto& [c, w] : reihe) {
            // A control that is still aligned would be moved back by its parent, so the alignment
            // has to go before the bounds are set.
            if (c->Align() != alNone) c->SetAlign(alNone);
            breite += w;
        }
        const Integer platz = panelschalterlinks->Width();
        const bool boxGibt = ScrollBoxBandplan->Visible() && ScrollBoxBandplan->Width() > W(35) + W(32);
        // While the band box can still give up width, the row keeps its own widths for now and a
        // layout pass is requested. Within a pass no request is made, as each pass would then ask
        // for the next; the buttons are shrunk on the spot.
        if (breite > platz && boxGibt && !inpformcluster_resize) {
            if (!TimerFormResize->Enabled()) TimerFormResize->SetEnabled(true);
        } else if (breite > platz && breite > 0) {
            Integer rest = platz;
            for (size_t i = 0; i < reihe.size(); ++i) {
                // Each button gets its share of the panel and the last one whatever remains, so no
                // pixel is lost to rounding. With 415 units in a panel of 300, the wide buttons
                // get 57 and the small one 10; after five buttons 238 are used and the sixth takes
                // 62.
                const Integer w = i + 1 == reihe.size() ? rest : reihe[i].second * platz / breite;
                reihe[i].second = std::max<Integer>(1, w);
                rest -= w;
            }
            breite = platz;
        }
        // The function buttons' panel may sit within this one. Its height is then taken off, so
        // that the view buttons are centred in the space above it.
        const Integer unten = panelschalterrechtskv4->Parent() == panelschalterlinks ? panelschalterrechtskv4->Height() : 0;
        Integer x = std::max<Integer>(0, (platz - breite) / 2);
        const Integer y = std::max<Integer>(0, (panelschalterlinks->Height() - unten - hoehe) / 2);
        for (const auto& [c, w] : reihe) {
            // Bounds are written only when they differ, so a settled row raises no further size or
            // paint events.
            if (c->Left() != x || c->Top() != y || c->Width() != w || c->Height() != hoehe) c->SetBounds(x, y, w, hoehe);
            x += w;
        }
        return;
    }
    // The classic pause and resume share one place after the view buttons.
    TControl* pause = btnStart->Visible() ? btnStart : btnStop;
    const std::initializer_list<TControl*> reihe = {btnMonitor, btnClustermonitorAnzeige2, btnAlarm, btnDXSpot, btnANNWWV,
                                                    btnTX, pause, btnSpotsendenAlt, btnSimulation};
    if (btnClustermonitorAnzeige2->Visible() && btnMonitor->Visible())
        btnClustermonitorAnzeige2->SetBounds(btnClustermonitorAnzeige2->Left(), btnClustermonitorAnzeige2->Top(), W(15),
                                             btnMonitor->Height());
    for (TControl* c : reihe)
        if (c->Align() != alNone) c->SetAlign(alNone);
    Integer x = 0;
    const Integer y = 0;
    for (TControl* c : reihe) {
        if (!c->Visible() || (c == btnClustermonitorAnzeige2 && !btnMonitor->Visible())) continue;
        if (c->Left() != x || c->Top() != y || c->Height() != hoehe) c->SetBounds(x, y, c->Width(), hoehe);
        // The hidden one of the pair gets the same bounds, so switching between pause and resume
        // needs no new layout.
        if (c == pause) {
            TControl* andere = pause == btnStart ? static_cast<TControl*>(btnStop) : btnStart;
            if (andere->Align() != alNone) andere->SetAlign(alNone);
            andere->SetBounds(x, y, c->Width(), hoehe);
        }
        x += c->Width();
    }
    // The classic connection strip at the bar's foot, and the monitor radio buttons in one row
    // below the view buttons.
    const Integer ph = panelschalterlinks->Height();
    shapeTrennen_alt->SetTop(ph - H(25));
    labeltrennen_alt->SetTop(ph - H(25));
    btnTrennen_alt->SetBounds(labeltrennen_alt->Left() + labeltrennen_alt->Width() + W(20), ph - H(29),
                              btnTrennen_alt->Width(), btnTrennen_alt->Height());
    // Each visible radio button starts W(10) after the previous one. Unscaled, widths of 60 and 70
    // take 5 to 65 and 75 to 145, which makes the panel below 155 wide. With none visible, rechts
    // stays 0 and the panel is W(10) wide.
    Integer rx = W(5), rechts = 0;
    for (TRadioButton* r : {rMonitorTNC_alt, rMOnitorTelnet1_alt, rMonitorTelnet2_alt, rMonitorKVClusterCloud_alt}) {
        if (!r->Visible()) continue;
        if (r->Left() != rx || r->Top() != H(2)) r->SetBounds(rx, H(2), r->Width(), r->Height());
        rechts = rx + r->Width();
        rx = rechts + W(10);
    }
    // The panel ends W(10) after the last radio button shown, the cloud's included.
    const TRect ziel = Rect(W(10), btnMonitor->Top() + btnMonitor->Height() + H(5), 0, btnTrennen_alt->Height() + H(2));
    if (paneltnctelnet_alt->Left() != ziel.Left || paneltnctelnet_alt->Top() != ziel.Top ||
        paneltnctelnet_alt->Width() != rechts + W(10) || paneltnctelnet_alt->Height() != ziel.Bottom)
        paneltnctelnet_alt->SetBounds(ziel.Left, ziel.Top, rechts + W(10), ziel.Bottom);
    if (oLayout && !LayoutObjekt().UseThemes()) paneltnctelnet_alt->SetColor(clBtnFace);
}

void TClusterBrow::panelobenResize() {
    const Integer rechts = panelbrowobenkv4->ClientWidth();
    // Placed from the right edge: lUtils takes its position from lCall, so the order of these two
    // lines matters.
    lCall->SetLeft(rechts - lCall->Width());
    lUtils->SetLeft(lCall->Left() - W(20) - lUtils->Width());
}

void TClusterBrow::panelclusterschalterneuResize() {
    if (!NeuLayout() || !forminitok) return;
    // Follows the two widths that the band-plan layout gives the source panel: W(150) gets the
    // small side margins, W(210) the large ones. Top and bottom margins are passed through, since
    // the layout pass sets them. A panel that already has the right margins is skipped, so nothing
    // is aligned again.
    const Integer rand = panelclusterschalterneu->Width() < W(200) ? W(5) : W(20);
    for (TPanel* p : {panelschalterneuoben, panelschalterneuunten}) {
        if (p->AlignWithMargins() && p->Margins().Left() == rand && p->Margins().Right() == rand) continue;
        p->SetAlignWithMargins(true);
        p->Margins().SetBounds(rand, p->Margins().Top(), rand, p->Margins().Bottom());
    }
}

void TClusterBrow::panelclustertextResize() {
    const Integer cw = panelclustertext->ClientWidth();
    btnHoleMacro->SetLeft(cw - btnHoleMacro->Width() - W(5));
    btnClustertextsenden->SetLeft(btnHoleMacro->Left() - btnClustertextsenden->Width() - W(5));
    // The input field takes what the two buttons leave, at least one pixel. Unscaled, with a panel
    // of 600, the field at 100 and buttons of 74 and 60, it is 346 wide and ends at 446; the send
    // button starts at 456.
    eClusterTextListe->SetWidth(std::max<Integer>(
        1, cw - eClusterTextListe->Left() - btnClustertextsenden->Width() - btnHoleMacro->Width() - W(20)));
}

void TClusterBrow::resizePanelButtons() {
    // For the classic layout alone, and there not for the KV2 colour scheme, whose bar is left as
    // it is.
    if (NeuLayout() || !oLayout || LayoutObjekt().Farbschema() == eFarbschemaKV2) return;
    const Integer h100 = H(100);
    // Unscaled, where H(100) is exactly 100, the base is raised to 120; at any other scale H(100)
    // itself is used. H(30) is added in both cases.
    LayoutObjekt().AnpassungPanelUnten(this, (h100 == 100 ? 120 : h100) + H(30), panelButtons, panelButtons);
    pFormCluster_Resize();
}

// ------------------------------------------------------------------------------------------------
// legends

void TClusterBrow::BaueLegenden() {
    auto panel = [this](const char16_t* name) {
        auto* p = Neu<TPanel>(this, pFormCluster_, name);
        p->SetBevelOuter(bvRaised);
        p->SetCaption(String());
        p->SetVisible(false);
        p->SetColor(clInfoBk);
        return p;
    };
    auto label = [this](TWinControl* p, const char16_t* name, Integer x, Integer y, Integer w) {
        auto* l = Neu<TLabel>(this, p, name ? String(name) : String());
        l->SetBounds(x, y, w, H(16));
        return l;
    };
    pHintBandPlan = panel(u"pHintBandPlan");
    pHintBandPlan->SetBounds(0, 0, W(380), H(110));
    lLegendeBand = label(pHintBandPlan, u"lLegendeBand", W(8), H(5), W(360));
    lLegendeBand->Font().SetStyle(fsBold);
    pLegendeAktivitaet = Neu<TPanel>(this, pHintBandPlan, u"pLegendeAktivitaet");
    pLegendeAktivitaet->SetBevelOuter(bvNone);
    pLegendeAktivitaet->SetCaption(String());
    pLegendeAktivitaet->SetParentColor(true);
    pLegendeAktivitaet->SetBounds(0, H(24), W(380), H(45));
    lLegendeAktivitaet = label(pLegendeAktivitaet, u"lLegendeAktivitaet", W(8), 0, W(360));
    const char16_t* stufen[] = {u"wenig", u"mittel", u"hoch"};
    for (size_t i = 0; i < 3; ++i) {
        auto* s = Neu<TShape>(this, pLegendeAktivitaet);
        s->SetShape(stRectangle);
        // Three columns of W(110): the samples start at 8, 118 and 228 units, their labels 18
        // units further on. A label 85 wide ends at 111, just before the next sample.
        s->SetBounds(W(8) + Integer(i) * W(110), H(20), W(14), H(14));
        s->Brush().SetColor(ClusterBandplanStufenFarbe(Integer(i) == 0 ? 3 : Integer(i) == 1 ? 7 : 11));
        shLegende[i] = s;
        lLegende[i] = label(pLegendeAktivitaet, nullptr, W(26) + Integer(i) * W(110), H(19), W(85));
        lLegende[i]->SetCaption(Uebersetze(stufen[i]));
    }
    // The first sample stands for the whole row when Panel103MouseEnter works out the height of
    // the activity block.
    shLegendeNiedrig = shLegende[0];
    lLegendeAnzeige = label(pHintBandPlan, u"lLegendeAnzeige", W(8), H(72), W(364));
    lLegendeAnzeige->SetWordWrap(true);
    lLegendeAnzeige->SetHeight(H(32));

    pHintAktivitaetskarte = panel(u"pHintAktivitaetskarte");
    pHintAktivitaetskarte->SetBounds(0, 0, W(380), H(44));
    auto* l = label(pHintAktivitaetskarte, u"lHintAktivitaetskarte", W(8), H(5), W(364));
    l->SetWordWrap(true);
    l->SetHeight(H(34));
    l->SetCaption(panellegendeKarte->Hint());
}

namespace {
// A hint panel below a control of the window, above it when it would leave the window.
void PlatziereHint(TClusterBrow& f, TPanel* hint, TControl* c) {
    // Goes by way of screen coordinates, because the control may lie at any depth below the
    // window's content panel.
    const TPoint p = f.pFormCluster_->ScreenToClient(c->ClientToScreen(TPoint{0, 0}));
    Integer top = p.Y + c->Height() + f.Wert2ScreenX(10, eFontFaktorHeight);
    // Example: in a window 800 high, a control at 750 with height 20, a gap of 10 and a hint of
    // 110 would reach 890, so the hint goes to 750 - 10 - 110 = 630. The hint needs its final
    // height before the call.
    if (top + hint->Height() > f.pFormCluster_->Height()) top = p.Y - f.Wert2ScreenX(10, eFontFaktorHeight) - hint->Height();
    hint->SetBounds(p.X, top, hint->Width(), hint->Height());
}
}  // namespace

// Fills the band legend from the switch's hint, which holds the band and its count separated by a
// semicolon. A hint of "20m;9" gives the caption 20m and the count 9, level 2, so the second entry
// turns bold and reads "mittel (9)". A missing or unreadable count is taken as 0.
void TClusterBrow::Panel103MouseEnter(TControl* btn) {
    if (!btn || !NeuLayout()) return;
    // Stopped here and started again near the end, so that the waiting time begins anew when the
    // pointer moves from one switch to the next.
    TimerLegendeBandPlan->SetEnabled(false);
    const String hint = btn->Hint();
    const auto p = hint.find(u';');
    lLegendeBand->SetCaption(p == String::npos ? hint : hint.substr(0, p));
    const Integer anzahl = p == String::npos ? 0 : StrToIntDef(Trim(hint.substr(p + 1)), 0);
    if (anzahl <= 0) {
        pLegendeAktivitaet->SetHeight(1);
        lLegendeAktivitaet->SetCaption(Uebersetze(u"Keine Aktivität auf dem Band in den letzten 30 min."));
    } else {
        pLegendeAktivitaet->SetHeight(shLegendeNiedrig->Top() + shLegendeNiedrig->Height() + H(5));
        lLegendeAktivitaet->SetCaption(Uebersetze(u"Aktivität auf dem Band in den letzten 30 min:"));
    }
    const char16_t* stufen[] = {u"wenig", u"mittel", u"hoch"};
    // All three entries are set back first, since the last hover may have marked a different level
    // or added its count to the caption.
    for (size_t i = 0; i < 3; ++i) {
        shLegende[i]->Pen().SetStyle(psClear);
        shLegende[i]->Invalidate();
        lLegende[i]->Font().SetStyle(TFontStyles());
        lLegende[i]->SetCaption(Uebersetze(stufen[i]));
    }
    if (const Integer s = ClusterAktivitaetsStufe(anzahl); s > 0) {
        shLegende[size_t(s - 1)]->Pen().SetStyle(psSolid);
        lLegende[size_t(s - 1)]->Font().SetStyle(fsBold);
        lLegende[size_t(s - 1)]->SetCaption(Uebersetze(stufen[s - 1]) + u" (" + IntToStr(anzahl) + u")");
    }
    const auto* q = dynamic_cast<TqkPaintPanel*>(btn);
    // The switch's fill pattern tells whether the band is on display. A control that is not a
    // TqkPaintPanel is treated as not displayed.
    const bool an = q && (q->Muster() == ePaintPColorItemVoll || q->Muster() == ePaintPSeitenItemVoll ||
                          q->Muster() == ePaintPSeitenHellItemVoll);
    lLegendeAnzeige->SetCaption(
        Uebersetze(an ? u"Band wird zurzeit angezeigt. Mausklick auf den Schalter, um das Band auszublenden"
                      : u"Band wird zurzeit nicht angezeigt. Mausklick auf den Schalter, um das Band einzublenden"));
    // From here each step needs the one before: the text sits below the activity block, the
    // panel's height follows from the text, and the placing at the end needs that height.
    lLegendeAnzeige->SetTop(pLegendeAktivitaet->Top() + pLegendeAktivitaet->Height() + H(4));
    pHintBandPlan->SetHeight(lLegendeAnzeige->Top() + lLegendeAnzeige->Height() + H(4));
    TimerLegendeBandPlan->SetEnabled(true);
    PlatziereHint(*this, pHintBandPlan, btn);
}

void TClusterBrow::Panel103MouseLeave() {
    // The pointer may leave while the timer is still waiting or when the panel is already open, so
    // both are dealt with.
    TimerLegendeBandPlan->SetEnabled(false);
    pHintBandPlan->SetVisible(false);
}

void TClusterBrow::Panel40MouseEnter(TControl* zelle) {
    if (!zelle || !NeuLayout()) return;
    // Turning the timer off and on again restarts its waiting time for each cell entered. The text
    // was fixed when the panel was built, so just the position changes.
    TimerLegendeAktivitaetskarte->SetEnabled(false);
    TimerLegendeAktivitaetskarte->SetEnabled(true);
    PlatziereHint(*this, pHintAktivitaetskarte, zelle);
}

void TClusterBrow::Panel40MouseLeave() {
    TimerLegendeAktivitaetskarte->SetEnabled(false);
    pHintAktivitaetskarte->SetVisible(false);
}

// ------------------------------------------------------------------------------------------------
// window size and the reduced view

void TClusterBrow::InitFensterGroesse_() {
    if (!oProgrammFkt) return;
    const bool haupt = ProgrammFkt().SichtbarInHauptwin(pFormCluster_);
    if (!haupt) {
        // Zoom place: the window's own stored bounds, maximised when they do not fit the desktop.
        const ToSetupClusterFenster& c = *Setups().getClusterFenster();
        const Integer dl = ScreenSS().alldesktopleft(), dw = ScreenSS().alldesktopwidth();
        const Integer dh = ScreenSS().alldesktopheight();
        // Stored bounds count as fitting when they have a size and their right and lower edges go
        // at most 50 units beyond the desktop measure. For a desktop from 0 to 1920, a right edge
        // of 1970 is still accepted unscaled.
        const bool passt = c.zaradorWidthZoom > 0 && c.zaradorHeightZoom > 0 &&
                           c.zaradorLeftZoom + c.zaradorWidthZoom <= dl + dw + W(50) &&
                           c.zaradorTopZoom + c.zaradorHeightZoom <= dh + H(50);
        if (c.zaradorStateZoom == 1 && passt) {
            SetWindowState(wsNormal);
            SetBounds(c.zaradorLeftZoom, c.zaradorTopZoom, c.zaradorWidthZoom, c.zaradorHeightZoom);
        } else {
            // The bounds are set before maximising, so that the window has them to return to when
            // it is restored.
            if (passt) SetBounds(c.zaradorLeftZoom, c.zaradorTopZoom, c.zaradorWidthZoom, c.zaradorHeightZoom);
            SetWindowState(wsMaximized);
        }
        return;
    }
    TCustomForm* h = ProgrammFkt().GetHauptSkalForm();
    if (!h) return;
    // A width of 0 means that the full size has not been remembered yet. The first call takes it
    // over, and without the reduced view it ends there and leaves the program window as it is.
    if (kvhauptwinwidth == 0) {
        // The program window's full-size bounds, kept before the first reduced view.
        ProgrammFkt().HauptwinBounds(kvhauptwinleft, kvhauptwintop, kvhauptwinwidth, kvhauptwinheight);
        kvhauptwinstate = h->WindowState();
        if (!MinAnsicht) {
            ClusterLog(u"InitFensterGroesse_ 2");
            return;
        }
    }
    if (MinAnsicht) {
        const ToSetupClusterFenster& c = *Setups().getClusterFenster();
        // Without stored values the reduced view takes half of the remembered width and the full
        // height: 1600 by 900 becomes 800 by 900.
        const Integer breite = c.zaradorWidthHauptMin > 0 ? c.zaradorWidthHauptMin : kvhauptwinwidth / 2;
        const Integer hoehe = c.zaradorHeightHauptMin > 0 ? c.zaradorHeightHauptMin : kvhauptwinheight;
        h->SetWindowState(wsNormal);
        h->SetBounds(c.zaradorLeftHauptMin, c.zaradorTopHauptMin, breite, hoehe);
        ClusterLog(u"InitFensterGroesse_ Min " + IntToStr(hoehe));
        return;
    }
    ClusterLog(u"InitFensterGroesse_ 2");
    // Back to the normal state before the bounds are set, so that they apply to a normal window;
    // the remembered state, which may be maximised, is restored last.
    h->SetWindowState(wsNormal);
    h->SetBounds(kvhauptwinleft, kvhauptwintop, kvhauptwinwidth, kvhauptwinheight);
    h->SetWindowState(kvhauptwinstate);
}

void TClusterBrow::ResetFensterGroesse() {
    // Applies just to a window standing by itself: not in the main tab and with its content panel
    // still its own child. Otherwise the bounds belong to another window.
    if (AufHaupttab() || pFormCluster_->Parent() != this || !oScreenSS) return;
    const TRect r = ClusterFensterEinpassen(BoundsRect(), ScreenSS().alldesktopleft(), ScreenSS().alldesktoptop(),
                                            ScreenSS().alldesktopwidth(), ScreenSS().alldesktopheight());
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TClusterBrow::CheckVerkleinert() {
    // The columns are remembered first, while MinAnsicht still tells which view they belong to;
    // further down the flag may be cleared.
    if (aktiv && ClusterBrowCtrl) ClusterBrowCtrl->MerkeSpalten(MinAnsicht || IstSchmaleAnsicht());
    if (!MinAnsicht) return;
    const String text = Uebersetze(u"Das ZARador-Fenster wurde verkleinert.") + u"\r\n" +
                        Uebersetze(u"Bei \"Ja\" bekommt das Programmfenster seine ursprüngliche Größe.") + u"\r\n" +
                        Uebersetze(u"Bei \"Nein\" bleibt das Programmfenster in der aktuellen Größe.");
    if (!Messages().qkJaNeinFrage(u"ZA Rador", Uebersetze(u"Größe des Programmfensters wiederherstellen?"), text, true)) return;
    // Reached on "Ja" alone; any other answer leaves the reduced view and its flag as they are.
    // The flag has to be cleared before InitFensterGroesse_, which would otherwise set the reduced
    // size again.
    MinAnsicht = false;
    if (ClusterBrowCtrl) ClusterBrowCtrl->minansicht = false;
    if (btnFeldauswahl) btnFeldauswahl->SetCaption(Uebersetze(u"Fenster") + u": " + Uebersetze(u"Vollbild"));
    InitFensterGroesse_();
}

// ------------------------------------------------------------------------------------------------
// zoom and scaling

void TClusterBrow::AnpassungNachZoom(bool erzwingen) {
    // An inactive window just notes that the adaption is due and does no work; the note is cleared
    // once the adaption really runs. With erzwingen set it runs regardless.
    if (!aktiv && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        return;
    }
    GTrace(u"TClusterBrow.AnpassungNachZoom in", 1);
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    const bool neu = NeuLayout();
    if (btnFeldauswahl) {
        Integer hw = Width();
        if (oProgrammFkt)
            if (TCustomForm* h = ProgrammFkt().GetHauptSkalForm()) hw = h->Width();
        // At most a third of the program window's width, or of this window's own when there is no
        // program window: with 360 pixels the button gets 120 in place of W(140).
        btnFeldauswahl->SetWidth(std::min(W(140), hw / 3));
        btnFeldauswahl->Font().SetSize(RemFontX(1.2, nullptr));
    }
    panelButtons->Font().SetSize(RemFontX(1, nullptr));
    if (oLayout) {
        ToLayoutBasis& L = LayoutObjekt();
        L.AnpassungFontsizeNachZoom(this, pFormCluster_, panelbrowobenkv5, true);
        if (L.Farbschema() == eFarbschemaKV2) L.TitelLeisteNachZoomKV2(this, panelbrowobenkv5, false);
        else L.ChangeTitelGradientLabel(this, lastgradientlabel, lUebersichtCaption->Caption());
    }
    // The table lays itself out again at its new font.
    if (qkStatTabelle_)
        if (TWinControl* t = qkStatTabelle_->Control()) {
            t->Font().SetSize(RemFontX(1, nullptr));
            // Setting the same width would raise no resize, so the width goes up by one and back
            // again, which leaves it unchanged in the end.
            t->SetWidth(t->Width() + 1);
            t->SetWidth(t->Width() - 1);
        }
    pclusterkartezoom->SetBounds(pclusterkartezoom->Left(), pclusterkartezoom->Top(), W(20), H(20));
    btnClustermonitorAnzeige->SetWidth(W(74));
    for (TControl* c : std::initializer_list<TControl*>{btnANNWWV, btnMonitor, btnAlarm, btnDXSpot}) c->SetWidth(W(80));
    cAlarmUrsache->SetWidth(W(88));
    panellegende->SetHeight(H(22));
    if (neu) {
        btnKarteMenue->SetBounds(btnKarteMenue->Left(), btnKarteMenue->Top(), W(20), H(20));
        Panel2->Margins().SetLeft(W(10));
        panelButtons->Margins().SetLeft(Panel2->Margins().Left() + 1);
        panelschalterrechtskv4->Margins().SetTop(H(10));
        // A splitter's thickness is its width or its height depending on its direction, so the
        // side to rescale follows the arrangement. The other side is the splitter's length and
        // belongs to the alignment.
        if (Breit()) {
            splitterobenunten->SetWidth(W(10));
            Splitter1->SetHeight(H(10));
        } else {
            splitterobenunten->SetHeight(H(10));
            Splitter1->SetWidth(W(10));
        }
        imgVerbindung_KV7->SetBounds(imgVerbindung_KV7->Left(), imgVerbindung_KV7->Top(), H(15), H(15));
    } else {
        btnStop->SetWidth(W(40));
        btnStart->SetWidth(W(40));
        btnSimulation->SetWidth(W(82));
        for (TControl* c : std::initializer_list<TControl*>{btnANNWWV, btnMonitor, btnAlarm, btnDXSpot, btnStop, btnStart,
                                                            btnSimulation})
            c->SetHeight(H(20));
        btnKarteMenue->SetBounds(btnKarteMenue->Left(), btnKarteMenue->Top(), W(39), H(30));
        // The classic bar: the view buttons, the radio row below them and the function row; the
        // monitor choice beside them stays two lines high.
        panelButtons->SetHeight(H(105));
        // The bottom margin takes up all of the bar except H(40): unscaled, 105 - 40 = 65.
        btnClustermonitorAnzeige->Margins().SetBottom(std::max<Integer>(0, panelButtons->Height() - H(40)));
        // The classic function buttons as wide as their captions.
        panelschalterrechtskv4->SetHeight(H(50));
        for (Integer i = 0; i < panelschalterrechtskv4->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TqkBitBtn*>(panelschalterrechtskv4->Controls(i))) {
                b->resetqktextwidth();
                b->SetqkautoWidth(W(16));
            }
        // Laid out anew also when its width stayed: the bar's row gives the legend its height again.
        ResizeUndInitBtnClusterBandplan(false, true);
        const std::pair<TqkBitBtn*, Integer> quellen[] = {
            {btnClusterCloud, 34}, {btnclusterTNC, 28}, {btnClusterTelnet1, 24}, {btnClusterTelnet2, 24}, {btnClusterDigi1, 34}};
        for (const auto& [b, w] : quellen) b->SetWidth(W(w));
        btnTrennen->SetWidth(W(70));
        btnTrennenUG->SetWidth(W(70));
        panelschalterneuoben->SetWidth(W(185));
    }
    panelclustertext->SetHeight(H(25));
    btnClustertextsenden->SetBounds(btnClustertextsenden->Left(), btnClustertextsenden->Top(), W(74), H(20));
    Integer rechts = 0;
    for (Integer i = 0; i < panellegendeKarte->ControlCount(); ++i) {
        TControl* z = panellegendeKarte->Controls(i);
        // The Tag numbers the legend's cells from 1, so a cell with Tag 3 goes to 2 * W(10); one
        // without a number keeps its Left. The panel then gets the width of the rightmost edge,
        // unscaled 50 for five numbered cells.
        z->SetBounds(z->Tag() > 0 ? (z->Tag() - 1) * W(10) : z->Left(), 0, W(10), H(16));
        rechts = std::max(rechts, z->Left() + z->Width());
    }
    panellegendeKarte->SetBounds(panellegendeKarte->Left(), panellegendeKarte->Top(), rechts, H(16));
    panelAlarmursache->SetHeight(H(14));
    if (oLayout) {
        // The function buttons take the page's look, except in a QSO entry's classic window.
        const bool muster = neu || !dynamic_cast<TLogEingabeAM*>(VonForm);
        LayoutObjekt().changebtn(this, panelschalterrechtskv4, 32, muster, 0);
        for (TPanel* p : {pHintAktivitaetskarte, pHintBandPlan}) LayoutObjekt().SetColorHintPanel(this, p, 1, false);
    }
    // One layout pass for the new scale, and the list sorted again at its new font.
    pFormCluster_Resize();
    Brow->Wechsle_Sortierung(true);
    GTrace(u"TClusterBrow.AnpassungNachZoom out", 2);
}

void TClusterBrow::DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) {
    TqkForm::DoFormAfterMonitorDpiChanged(Sender, OldDpi, NewDpi);
    // Set here as well, because AnpassungNachZoom merely makes a note when the window is inactive,
    // and the table would keep the font size of the old monitor until then.
    if (qkStatTabelle_)
        if (TWinControl* t = qkStatTabelle_->Control()) t->Font().SetSize(RemFontX(1, nullptr));
    AnpassungNachZoom(false);
}
