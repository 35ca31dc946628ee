// The band-plan and mode-group switches above the DX lists: layout, look and activity colours.
#include "cluster/cluster_brow.h"

#include "cluster/cluster_fkt.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/vcl/extctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

// Tag, settings flag (the same field in DX and DXBPlan), band letter, hint name.
struct TSchalter {
    // The tag is the link between a row and its control: MitTag looks the control up by it in the
    // panel.
    Integer tag;
    // A pointer to member lets one row answer two questions: DX.*flag says whether the switch is
    // offered at all, DXBPlan.*flag whether it is switched on.
    bool ToSetupClusterDX::*flag;
    // Key for the spot count of the band; 0 in the mode rows, for which no count is asked.
    Char band;
    const char16_t* name;
};
// Row order is layout order. The 160m row has to stay first because its tag 1 sets the base height
// of the panel, and tags from 14 on are the centimetre bands whose captions get a "c". The letters
// don't follow the tags: 60m has v and 4m has u.
constexpr TSchalter kBaender[19] = {
    {1, &ToSetupClusterDX::b160, u'a', u"160m"}, {2, &ToSetupClusterDX::_b80, u'b', u"80m"},
    {3, &ToSetupClusterDX::b60, u'v', u"60m"},   {4, &ToSetupClusterDX::b40, u'c', u"40m"},
    {5, &ToSetupClusterDX::b30, u'd', u"30m"},   {6, &ToSetupClusterDX::b20, u'e', u"20m"},
    {7, &ToSetupClusterDX::b17, u'f', u"17m"},   {8, &ToSetupClusterDX::b15, u'g', u"15m"},
    {9, &ToSetupClusterDX::b12, u'h', u"12m"},   {10, &ToSetupClusterDX::b10, u'i', u"10m"},
    {11, &ToSetupClusterDX::b6, u'j', u"6m"},    {12, &ToSetupClusterDX::b4, u'u', u"4m"},
    {13, &ToSetupClusterDX::b2, u'k', u"2m"},    {14, &ToSetupClusterDX::b07, u'l', u"70cm"},
    {15, &ToSetupClusterDX::b023, u'm', u"23cm"}, {16, &ToSetupClusterDX::b013, u'n', u"13cm"},
    {17, &ToSetupClusterDX::b009, u'o', u"9cm"}, {18, &ToSetupClusterDX::b006, u'p', u"6cm"},
    {19, &ToSetupClusterDX::b003, u'q', u"3cm"},
};
// Mode tags start at 101 so they can't collide with the band tags 1 to 19 in the same panel.
constexpr TSchalter kModi[4] = {
    {101, &ToSetupClusterDX::cw, 0, u""},
    {102, &ToSetupClusterDX::ssbphone, 0, u""},
    {103, &ToSetupClusterDX::ft8ft4, 0, u""},
    {104, &ToSetupClusterDX::digirest, 0, u""},
};

// Red goes into the lowest byte, as TColor expects: RGBc(255, 97, 7) gives 0x0761FF.
constexpr TColor RGBc(Integer r, Integer g, Integer b) { return TColor(r | (g << 8) | (b << 16)); }
// Colour scale from no spots (white) to many (red); step n sits at index n - 1.
constexpr TColor kStufen[12] = {
    RGBc(255, 255, 255), RGBc(192, 213, 254), RGBc(123, 166, 253), RGBc(67, 128, 252),
    RGBc(37, 107, 252),  RGBc(0, 254, 160),   RGBc(11, 208, 29),   RGBc(0, 128, 0),
    RGBc(248, 254, 31),  RGBc(254, 154, 14),  RGBc(255, 97, 7),    RGBc(255, 58, 50),
};

// Searches direct children only and returns the first match. A null panel or an absent tag gives
// nullptr, which callers take as "skip this switch".
TControl* MitTag(TPanel* p, Integer tag) {
    if (!p) return nullptr;
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (TControl* c = p->Controls(i); c && c->Tag() == tag) return c;
    return nullptr;
}

bool NurNeu() { return KV7Fkt(eKV7FktNurNeuLayout); }

}  // namespace

// Steps outside 1 to 12 are clamped to the ends, so 0 gives white and 13 gives the last red.
TColor ClusterBandplanStufenFarbe(Integer stufe) { return kStufen[std::clamp(stufe, 1, 12) - 1]; }

// Turns a spot count into a switch colour, either in three coarse colours (1 to 7 green, 8 to 13
// yellow, from 14 red) or on the twelve-step scale.
TColor ClusterBandplanFarbe(Integer n, bool dreistufig) {
    if (dreistufig) {
        if (n <= 0) return oLayout ? LayoutObjekt().ColorSwitch_gc(clWhite, u"Button", u"Hintergrund") : clWhite;
        if (n <= 7) return RGBc(9, 162, 23);
        if (n <= 13) return RGBc(255, 221, 30);
        return RGBc(255, 58, 50);
    }
    // Stays 12 for counts from 28 up, which none of the branches below catches.
    Integer stufe = 12;
    // Up to 14 spots, two counts share a step through integer division: 1 and 2 give step 2, 3 and
    // 4 give step 3, 13 and 14 give step 8. After that the ranges widen: 15 to 17, 18 to 22, 23 to
    // 27.
    if (n <= 0) stufe = 1;
    else if (n <= 14) stufe = 1 + (n + 1) / 2;
    else if (n <= 17) stufe = 9;
    else if (n <= 22) stufe = 10;
    else if (n <= 27) stufe = 11;
    return ClusterBandplanStufenFarbe(stufe);
}

Integer TClusterBrowCtrl::GetAnzBtnClusterBandPlan() {
    const ToSetupClusterDX& dx = Setups().getCluster()->DX;
    // Starts at 2 for the all-on and all-off switches, which are laid out besides those in the
    // tables.
    Integer n = 2;
    for (const TSchalter& s : kBaender) n += dx.*s.flag ? 1 : 0;
    for (const TSchalter& s : kModi) n += dx.*s.flag ? 1 : 0;
    return n;
}

void TClusterBrowCtrl::UmschaltungEinBandPlanSchalter(Integer tag) { ClusterFkt().UmschaltungEinBandPlanSchalter(tag); }

void TClusterBrowCtrl::SetBrowFilterBandPlan() {
    // The filter has to be in place before the update below, so that the list is rebuilt with the
    // new band choice.
    brow->SetFDFilter(ClusterFkt().GetBrowFilterBandPlan(), false);
    brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
}

// Works in a fixed order: band switches, mode switches, emphasis of a sole active switch, then the
// all-on and all-off switches, the legend and finally the panel's own bounds. With reinit_ only
// the look is renewed and positions and sizes stay; erzwingen forces a full pass although nothing
// has changed.
void TClusterBrowCtrl::ResizeUndInitBtnClusterBandplan(TPanel* apanel, TControl* alleein, TControl* alleaus,
                                                       TPanel* apanellegende, bool horiz, Integer maxwidth, Integer maxheight,
                                                       bool gross, bool reinit_, bool erzwingen) {
    if (!apanel) return;
    if (oProgrammFkt) ProgrammFkt().SQLMonitor(u"TClusterBrowCtrl.ResizeUndInitBtnClusterBandplan in");
    auto* pp = dynamic_cast<TqkPaintPanel*>(apanel);
    const bool musterNeu = pp && Integer(pp->Muster()) != altMusterBandPlan;
    // Nothing to do when size limits and panel pattern equal those of the last pass. A panel that
    // is no TqkPaintPanel has no pattern and so can't trigger a pass by it.
    if (maxwidth == altmaxwidthBandPlan && maxheight == altmaxheightbandplan && !musterNeu && !reinit_ && !erzwingen) return;
    altmaxwidthBandPlan = maxwidth;
    altmaxheightbandplan = maxheight;
    if (pp) altMusterBandPlan = Integer(pp->Muster());
    const bool neu = NurNeu();
    // Only the new layout can hide the switches: with gross set and BandplanGross off, showAll is
    // false. The old layout shows them regardless.
    const bool showAll = neu ? (Setups().getClusterFenster()->BandplanGross || !gross) : true;
    // Scales a design measure to the screen through the list; without a list the value is used as
    // it is.
    auto S = [&](Integer v) { return brow ? brow->Wert2ScreenX(v, false, eFontFaktorFont) : v; };

    // x and y are the running position for the next control. The old layout keeps a left margin
    // and, when vertical, a free strip at the top; the new one starts at the corner.
    Integer x = neu ? 0 : S(5), y = neu ? 0 : horiz ? 0 : S(30);
    Integer rightMost = 0, bottomMost = 0;
    Integer panelH = apanel->Height(), panelW = apanel->Width();
    Integer onCount = 0;
    TControl* lastOn = nullptr;
    const ToSetupCluster& sc = *Setups().getCluster();
    const bool themen = oLayout && LayoutObjekt().UseThemes();
    auto* elternPaint = dynamic_cast<TqkPaintPanel*>(apanel);
    const bool hell = !themen && elternPaint && elternPaint->Muster() == ePaintPSeitenHell;

    // Puts a control at the running position and then moves that position on. A hidden control is
    // placed too but doesn't advance it, so switches that aren't offered leave no gaps.
    auto platziere = [&](TControl* c, bool legende) {
        c->SetLeft(x);
        c->SetTop(y);
        // The legend differs in size from the switches, so the look-ahead made for the previous
        // control doesn't cover it; it checks for itself whether it fits and otherwise opens a new
        // row or column.
        if (legende) {
            if (horiz && maxwidth < c->Left() + c->Width()) {
                c->SetLeft(0);
                c->SetTop(c->Top() + c->Height() + S(8));
                panelH += c->Height();
            } else if (!horiz && maxheight < c->Top() + c->Height()) {
                c->SetTop(S(20));
                c->SetLeft(c->Left() + c->Width() + S(8));
                panelW += c->Width();
            }
        }
        if (!c->Visible()) return;
        if (horiz) {
            // Looks ahead whether a second control of this width still fits. With maxwidth 100,
            // width 30 and a start at 0, switches land at 0, 32 and 64; at 64 the test sees 124,
            // and the next one starts a new row.
            if (maxwidth < 2 * c->Width() + x) {
                y += c->Height() + S(2);
                panelH += c->Height() + S(2);
                x = neu ? 0 : S(5);
            } else {
                x += c->Width() + 2;
            }
        } else {
            // The same look-ahead downwards; a full column widens the panel and restarts y at the
            // top.
            if (maxheight < 2 * c->Height() + y) {
                x += c->Width() + S(1);
                panelW += c->Width() + S(1);
                y = neu ? 0 : S(30);
            } else {
                y += c->Height() + S(2);
            }
        }
        // Reached by visible controls only, so these two hold the extent really in use, from which
        // the new layout takes its panel size.
        rightMost = std::max(rightMost, c->Left() + c->Width());
        bottomMost = std::max(bottomMost, c->Top() + c->Height());
    };

    auto schalter = [&](const TSchalter& s, bool modus) {
        TControl* c = MitTag(apanel, s.tag);
        if (!c) return;
        if (!reinit_) {
            if (horiz) c->SetBounds(c->Left(), c->Top(), S(30), S(19));
            else c->SetWidth(S(50));
        }
        // Must precede the colour change: it takes the parent's font again and so drops the
        // enlarged, bold and underlined style a sole active switch got in an earlier pass. Without
        // it the size would grow with each pass.
        c->SetParentFont(true);
        // Mode switches need the BandplanModi setting as well as their own flag.
        const bool sichtbar = modus ? sc.DX.*s.flag && Setups().getClusterFenster()->BandplanModi : sc.DX.*s.flag;
        const bool an = sc.DXBPlan.*s.flag;
        if (!modus && s.tag == 1) {
            y = apanel->Top() * 0 + y;  // the first switch starts the panel's first row
            // One switch height is the base to which platziere adds a row at each wrap, so it has
            // to be set before the first switch is placed.
            if (!reinit_) {
                panelH = c->Height() + (neu ? 0 : S(5));
                if (apanellegende) apanellegende->SetHeight(c->Height() - S(6));
            }
        }
        c->Font().SetColor(an ? RGBc(0, 0, 128) : RGBc(128, 128, 128));
        if (auto* p = dynamic_cast<TPanel*>(c)) {
            p->SetBevelOuter(an ? bvRaised : bvLowered);
            // The Pos test keeps repeated passes from appending again: "70" becomes "70c" once and
            // then stays.
            if (!modus && s.tag >= 14 && Pos(u'c', p->Caption()) == 0) p->SetCaption(p->Caption() + u"c");
        }
        c->SetVisible(sichtbar && showAll);
        // Counts only switches the user can see, so a hidden active band doesn't prevent the
        // emphasis below.
        if (c->Visible() && an) {
            ++onCount;
            lastOn = c;
        }
        if (auto* q = dynamic_cast<TqkPaintPanel*>(c)) {
            // Mode switches get the plain button colour here, since FarbenBtnClusterBandplan
            // colours only the bands.
            if (modus) q->SetColor(oLayout ? LayoutObjekt().ColorSwitch_gc(clBtnFace, u"Button", u"Hintergrund") : clBtnFace);
            if (hell) q->SetMuster(an ? ePaintPSeitenHellItemVoll : ePaintPSeitenLine);
            else q->SetMuster(an ? ePaintPColorItemVoll : ePaintPColorItemLine);
        }
        c->SetShowHint(true);
        if (neu) {
            const char16_t* st = modus ? (an ? u"Diese Modegruppe wird zur Zeit angezeigt." : u"Diese Modegruppe wird zur Zeit nicht angezeigt.")
                                       : (an ? u"Dieses Band wird zur Zeit angezeigt." : u"Dieses Band wird zur Zeit nicht angezeigt.");
            const char16_t* ak = modus ? (an ? u"Mausklick auf den Schalter, um die Modegruppe auszublenden."
                                             : u"Mausklick auf den Schalter, um die Modegruppe anzuzeigen.")
                                       : (an ? u"Mausklick auf den Schalter, um das Band auszublenden."
                                             : u"Mausklick auf den Schalter, um das Band anzuzeigen.");
            // For a band switch this text lasts until FarbenBtnClusterBandplan replaces it with
            // the band name and count.
            c->SetHint(u"\r\n" + Uebersetze(st) + u"\r\n" + Uebersetze(ak));
        } else {
            c->SetHint(an ? u"1" : u"0");
        }
        if (!reinit_) platziere(c, false);
    };
    for (const TSchalter& s : kBaender) schalter(s, false);
    for (const TSchalter& s : kModi) schalter(s, true);

    // With exactly one switch active, it is made to stand out; a font size of 8 becomes 10 (9.6
    // rounded).
    if (onCount == 1 && lastOn) {
        TFont& f = lastOn->Font();
        f.SetSize(Integer(std::lround(f.Size() * 1.2)));
        // The mask removes the top byte, leaving the plain RGB value to compare. On the two
        // reddest steps a red font would be hard to read, so white is used there.
        const TColor farbe = lastOn->Color() & 0xFFFFFF;
        f.SetColor(farbe == RGBc(255, 97, 7) || farbe == RGBc(255, 58, 50) ? clWhite : RGBc(255, 0, 0));
        f.SetStyle(fsBold | fsUnderline);
    }

    if (!reinit_) {
        auto versteckeLegende = [&] {
            // Moves the legend to the left until its right edge is at S(5), clear of the switches.
            if (apanellegende) apanellegende->SetLeft(S(5) - apanellegende->Width());
        };
        if (showAll) {
            const TColor hg = oLayout ? LayoutObjekt().ColorSwitch_gc(
                                            Grafik().GetColorProzent_gc(Setups().HintergrundColor_gc(true, eFarbschemaNo), 80),
                                            u"Button", u"Hintergrund")
                                      : clBtnFace;
            // These two follow the last mode switch, continuing from the running position.
            for (TControl* c : {alleein, alleaus}) {
                if (!c) continue;
                c->SetVisible(true);
                c->SetBounds(c->Left(), c->Top(), S(30), S(19));
                c->SetColor(hg);
                if (auto* q = dynamic_cast<TqkPaintPanel*>(c)) q->SetMuster(hell ? ePaintPSeitenHellItemVoll : ePaintPColorItemVoll);
                platziere(c, false);
            }
            if (apanellegende) {
                // The new layout does without this legend; hiding it here sends it into the else
                // branch below.
                if (neu) {
                    apanellegende->SetVisible(false);
                    apanellegende->SetWidth(1);
                }
                if (apanellegende->Visible()) {
                    platziere(apanellegende, true);
                    if (horiz) {
                        apanellegende->SetLeft(apanellegende->Left() + S(10));
                        apanellegende->SetTop(apanellegende->Top() + S(4));
                    } else {
                        apanellegende->SetTop(apanellegende->Top() + S(10));
                        apanellegende->SetLeft(apanellegende->Left() + S(4));
                    }
                    apanellegende->SetBorderStyle(bsSingle);
                } else {
                    versteckeLegende();
                }
            }
            // The measured extent replaces the sums built up at the wraps, with 3 pixels to spare
            // at the bottom.
            if (neu) {
                panelH = bottomMost + 3;
                panelW = rightMost;
            }
        } else {
            for (TControl* c : {alleein, alleaus})
                if (c) c->SetVisible(false);
            if (apanellegende) {
                apanellegende->SetVisible(false);
                versteckeLegende();
            }
        }
        // The panel keeps its place and changes only its size. In the hidden case no control
        // advanced the position, so no wrap has added to the height.
        apanel->SetBounds(apanel->Left(), apanel->Top(), panelW, panelH);
    }
    if (oProgrammFkt) ProgrammFkt().SQLMonitor(u"TClusterBrowCtrl.ResizeUndInitBtnClusterBandplan out");
}

// Colours the band switches by their spot counts and fills the two legends. Any of the three
// panels may be null.
void TClusterBrowCtrl::FarbenBtnClusterBandplan(TPanel* apanelschalter, TPanel* apanellegende, TPanel* apanellegendeKarte) {
    const bool drei = NurNeu();
    for (const TSchalter& s : kBaender) {
        TControl* c = MitTag(apanelschalter, s.tag);
        if (!c) continue;
        // Before the cluster functions exist every band counts as 0 and gets the colour for no
        // spots.
        const Integer n = oClusterFkt ? ClusterFkt().ClusterBandplanAnzahlBand(s.band) : 0;
        // Takes the control out of VCL styling, which could otherwise paint over the colour set
        // here.
        c->SetStyleElements(0);
        const TColor farbe = ClusterBandplanFarbe(n, drei);
        // The hint serves as a data field here, for example "20m;5", and is therefore kept from
        // popping up.
        c->SetHint(String(s.name) + u";" + IntToStr(n));
        c->SetShowHint(false);
        // Setting the colour only on a change avoids needless repainting.
        if (c->Color() != farbe) c->SetColor(farbe);
    }
    const String karte = Uebersetze(u"Farblegende:") + u"\r\n" +
                         Uebersetze(u"Großfeldfarbe entspricht der Anzahl der Clustermeldungen der letzten 30min für das entsprechende Großfeld.");
    const String band = Uebersetze(u"Farblegende:") + u"\r\n" +
                        Uebersetze(u"Schalterfarbe entspricht der Anzahl der Clustermeldungen der letzten 30min auf dem entsprechenden Band.");
    if (apanellegendeKarte) {
        if (apanellegendeKarte->Hint() != karte) apanellegendeKarte->SetHint(karte);
        apanellegendeKarte->SetShowHint(true);
    }
    if (apanellegende) {
        if (apanellegende->Hint() != band) apanellegende->SetHint(band);
        apanellegende->SetShowHint(true);
    }
    auto S = [&](Integer v) { return brow ? brow->Wert2ScreenX(v, true, eFontFaktorFont) : v; };
    for (TPanel* l : {apanellegende, apanellegendeKarte}) {
        if (!l) continue;
        // Field i shows step i + 1, so the eleven fields cover steps 2 to 12; white for no spots
        // has no field.
        for (Integer i = 1; i <= 11; ++i) {
            TControl* c = MitTag(l, i);
            if (!c) continue;
            c->SetColor(ClusterBandplanStufenFarbe(i + 1));
            // These fields carry the dark blue, dark green and red steps 5, 8 and 12, where white
            // text reads better.
            if (i == 4 || i == 7 || i == 11) c->Font().SetColor(clWhite);
            if (c->Font().Size() != S(8)) c->Font().SetSize(S(8));
            c->SetStyleElements(0);
        }
    }
}
