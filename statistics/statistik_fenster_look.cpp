// The look of the statistics window and its way out: the background pattern of its panels, the
// common height of the tabs' button bars, the hover highlight of the menu of kinds, the bottom-left
// notice, the narrow band panel, and leaving the window. UI thread only.
#include "statistics/statistik_fenster.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/gradient.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kSilber = 12632256;

// Does nothing while oProgrammFkt is not set, so the callers need no check of their own. In this
// code einaus is 1 on the way into a method and 2 on the way out.
void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// The Tag sorts the labels: multiples of 100 are headings, and 0, 98 and 99 are neither heading
// nor entry. So 203 is an entry and 200 is not; without the explicit tests 98 and 99 would pass as
// entries.
bool IstMenueEintrag(const TLabel* l) {
    const NativeInt t = l->Tag();
    return t != 0 && t != 98 && t != 99 && t % 100 != 0;
}
// The test for 0 is needed because 0 % 100 is 0 as well, which would turn a label without a Tag
// into a heading.
bool IstUeberschrift(const TLabel* l) {
    const NativeInt t = l->Tag();
    return t != 0 && t != 98 && t != 99 && t % 100 == 0;
}

}  // namespace

void TStatistiken::FormResize() {
    if (!lFuss) return;
    // With a client height of 600 and a label height of 20 the top is 600 - 20 - 49 = 531.
    lFuss->SetTop(ClientHeight() - lFuss->Height() - 49);
    lFuss->SetVisible(true);
}

// Walks the components the window owns, not the children of one panel, so labels on nested panels
// are found too. The list is built anew on each call, and the labels still belong to the window.
std::vector<TLabel*> TStatistiken::FensterLabels() const {
    std::vector<TLabel*> r;
    for (Integer i = 0; i < ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(Components(i))) r.push_back(l);
    return r;
}

// The background colour itself holds the state: h30 marks the entry under the mouse, while an
// entry in the full colour h keeps it. The first part colours the sender, the loop takes the
// highlight off the others. If Sender is no label, s is null and the loop resets any visible entry
// still in h30.
void TStatistiken::MenueDatenDOKMouseMove(TObject* Sender) {
    auto& lb = LayoutObjekt();
    const TColor h = lb.ColorSwitch_gc(Setups().getLayout()->EingCaptionPanelColor_gc, u"Menu", u"ItemHighlight");
    const TColor h30 = Grafik().GetColorProzent_gc(h, 30);
    auto* s = dynamic_cast<TLabel*>(Sender);
    if (s && s->Font().Color() != kSilber && IstMenueEintrag(s)) {
        if (s->Color() != h) s->SetColor(h30);
        // Must follow the SetColor above, because the text colour is derived from the background
        // just set.
        s->Font().SetColor(lb.ColorSwitch_gc(Grafik().GetColorSchwarzWeiss_gc(s->Color(), 0), u"Menu", u"ItemHighlightText"));
        s->SetTransparent(false);
    }
    for (TLabel* l : FensterLabels()) {
        if (l == s || !IstMenueEintrag(l) || !l->Visible()) continue;
        l->SetCursor(crHandPoint);
        // Comparing with h30 limits the reset to entries this handler has coloured and leaves
        // those in the full colour h alone.
        if (l->Color() != h30) continue;
        if (Setups().AktFarbschema() == eFarbschemaKontrastKV5) {
            l->SetColor(lb.ColorSwitch_gc(clWhite, u"Toolbar", u"Hintergrund"));
            l->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(l->Color(), 0));
        } else {
            l->SetColor(lb.ColorSwitch_gc(Setups().getLayout()->EingPanelColor_gc, u"Panel", u"Hintergrund"));
            l->Font().SetColor(lb.ColorSwitch_gc(l->Font().Color(), u"Menu", u"ItemNormalText"));
        }
        l->SetTransparent(true);
    }
}

void TStatistiken::MenueDatenMouseMove(TObject* Sender) {
    auto* s = dynamic_cast<TLabel*>(Sender);
    if (!s) return;
    // Moving from heading 200 to heading 300 makes 300 opaque here, and the loop below turns 200
    // transparent again. The label with Tag 98 keeps its transparency but still causes the other
    // headings to be reset.
    if (s->Tag() != 98) s->SetTransparent(false);
    for (TLabel* l : FensterLabels())
        if (l != s && IstUeberschrift(l) && !l->Transparent()) l->SetTransparent(true);
}

void TStatistiken::panelModeResize() {
    if (!KV7Fkt(eKV7FktAllg) || !panelband || !checkmodi__) return;
    // The scaled width of 281 holds three columns. With a unit of 281, a panel 400 wide gives 400
    // * 3 / 281 = 4.27, so 4 columns; one 40 wide gives 0.43, which rounds to 0 and is raised to
    // 1. The lower bound here keeps the division from meeting a zero.
    const Integer einheit = std::max<Integer>(1, Wert2ScreenX(281, eFontFaktorWidth));
    checkmodi__->SetColumns(std::max<Integer>(1, static_cast<Integer>(std::lround(panelband->Width() * 3.0 / einheit))));
}

// Both versions of AnpassungBereich take their height from here, which keeps the button bars of
// the tabs equal.
Integer TStatistiken::BereichKnopfhoehe() {
    return Wert2ScreenX(Setups().AktFarbschema() == eFarbschemaKV2 ? 79 : 59, eFontFaktorHeight);
}

void TStatistiken::AnpassungBereich(TqkPanel* panelunten, TqkPanel* panelbuttons) {
    // The old value is put back at the end instead of false, so a caller that had already set the
    // flag finds it still set.
    const bool alt = keinKarteResize;
    if (KV7Fkt(eKV7FktNurNeuLayout)) keinKarteResize = true;
    const Integer hoehe = BereichKnopfhoehe();
    if (panelunten) panelunten->SetHeight(hoehe);
    if (panelbuttons) panelbuttons->SetHeight(hoehe);
    keinKarteResize = alt;
}

void TStatistiken::AnpassungBereich(TPanel* paneloben, TLabel* lCaption, TSRGradient* gradientoben,
                                    TSRGradient* gradientunten, TPanel* panelunten, TBevel* bevelunten,
                                    TBevel* bevelunten2, TPanel* panelbuttons, TPanel* btnRandrechts,
                                    TPanel* btnRandlinks, TPanel* panelAbstand, bool logo,
                                    TControl* panelbuttonsrechts, TControl* panelbuttonsmitte1,
                                    TControl* panelbuttonsmitte2, TControl* btnHilfe) {
    (void)logo;
    Spur(u"TStatistiken.AnpassungBereich in " + (panelunten ? panelunten->Name() : String()), 1);
    const bool alt = keinKarteResize;
    if (KV7Fkt(eKV7FktNurNeuLayout)) keinKarteResize = true;
    // A panel that is null or no TqkPaintPanel becomes null here, so the layout routine receives
    // only panels of the type it takes.
    auto bemalt = [](TPanel* p) { return dynamic_cast<TqkPaintPanel*>(p); };
    LayoutObjekt().AnpassungLayoutBrow(this, pFormStatistik2, pFormStatistik2, paneloben, bemalt(panelunten), nullptr,
                                       gradientoben, gradientunten, bevelunten, bevelunten2, lCaption, panelAbstand,
                                       bemalt(panelbuttons), BereichKnopfhoehe(), bemalt(btnRandrechts),
                                       bemalt(btnRandlinks), nullptr, nullptr, false, true, false, 0);
    if (KV7Fkt(eKV7FktLayout)) {
        for (TPanel* r : {btnRandrechts, btnRandlinks})
            if (r) r->SetVisible(false);
        LayoutObjekt().AnpassunglayoutSeitenschalterKV7(this, panelbuttons, bevelunten, bevelunten2, btnHilfe, nullptr,
                                                         nullptr, panelbuttonsmitte1, panelbuttonsmitte2, nullptr,
                                                         panelbuttonsrechts, nullptr, nullptr, 2, true);
    }
    keinKarteResize = alt;
    Spur(u"TStatistiken.AnpassungBereich out", 2);
}

void TStatistiken::AnpassungLayoutBrow(TqkBrow* brow) {
    if (!brow) return;
    Spur(u"TStatistiken.AnpassungLayoutBrow in", 1);
    brow->GridSetFontSettingsX(String(), 0, TFontStyles());
    // Apart from the window, the browser is the one control handed over; the panels and gradients
    // are null and the button height is 0.
    LayoutObjekt().AnpassungLayoutBrow(this, nullptr, nullptr, nullptr, nullptr, brow, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, false,
                                       false, false, 0);
    LayoutObjekt().BrowserKv4(brow);
    Spur(u"TStatistiken.AnpassungLayoutBrow out", 2);
}

void TStatistiken::initfarben() {
    Spur(u"TStatistiken.initfarben in", 1);
    SetColor(Setups().HintergrundColor_gc(false, eFarbschemaNo));
    if (Setups().AktFarbschema() != eFarbschemaKV2) {
        std::vector<TqkPaintPanel*> muster = {pFormStatistik, panelTabsInner, panelAufgaben, panelaufgabentextoben};
        for (TStatTabStreifen& t : TabStreifen) muster.push_back(t.panel);
        for (TAufgabenSpalte& s : AufgabenSpalten) {
            muster.push_back(s.block);
            muster.push_back(s.bild);
            muster.push_back(s.text);
        }
        // These panels are looked up by name. The cast drops a name that is not found as well as a
        // component of another type.
        for (TComponent* c : {FindComponent(u"paneluebersichtInhalt"), FindComponent(u"paneleinzelnInhalt"),
                              FindComponent(u"panelaufgabentext")})
            if (auto* p = dynamic_cast<TqkPaintPanel*>(c)) muster.push_back(p);
        // The null test covers the panels of tab strips and task columns that are not created.
        // Only pFormStatistik gets true as the second argument.
        for (TqkPaintPanel* p : muster)
            if (p) p->SetThemaMusterID(eThemaMusterPrinted, p == pFormStatistik);
        panelersatzmenuerand->SetVisible(false);
    }
    AnpassungBereich(panelUebersichtUnten, panelbuttonsuebersicht);
    AnpassungBereich(panelEinzelnUnten, panelbuttonsEinzeln);
    AnpassungBereich(panelAufgabenunten, panelbuttonsAufgaben);
    // The explanatory texts on their parent's colour in black or white, as the contrast needs.
    if (panelTextUnten && panelTextUnten->Parent()) {
        // The parent must exist, since its colour decides between black and white writing. The
        // contrast scheme uses a fixed colour instead, and the two report labels get the same one.
        const enumFarbschema f = Setups().AktFarbschema();
        panelTextUnten->SetParentColor(true);
        const TColor schrift = f == eFarbschemaKontrastKV5 ? TColor(7829367)
                                                           : Grafik().GetColorSchwarzWeiss_gc(panelTextUnten->Parent()->Color(), 0);
        panelTextUnten->Font().SetColor(schrift);
        for (TLabel* l : {lreportTextLinks, lreportTextrechts}) {
            l->SetTransparent(true);
            l->Font().SetColor(schrift);
        }
        if (f != eFarbschemaKV2) panelTextUnten->Font().SetSize(RemFontX(1.2, nullptr));
    }
    Spur(u"TStatistiken.initfarben out", 2);
}
