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
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kSilber = 12632256;

void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

bool IstMenueEintrag(const TLabel* l) {
    const NativeInt t = l->Tag();
    return t != 0 && t != 98 && t != 99 && t % 100 != 0;
}
bool IstUeberschrift(const TLabel* l) {
    const NativeInt t = l->Tag();
    return t != 0 && t != 98 && t != 99 && t % 100 == 0;
}

}  // namespace

void TStatistiken::FormResize() {
    if (!lFuss) return;
    lFuss->SetTop(ClientHeight() - lFuss->Height() - 49);
    lFuss->SetVisible(true);
}

std::vector<TLabel*> TStatistiken::FensterLabels() const {
    std::vector<TLabel*> r;
    for (Integer i = 0; i < ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(Components(i))) r.push_back(l);
    return r;
}

void TStatistiken::MenueDatenDOKMouseMove(TObject* Sender) {
    auto& lb = LayoutObjekt();
    const TColor h = lb.ColorSwitch_gc(Setups().getLayout()->EingCaptionPanelColor_gc, u"Menu", u"ItemHighlight");
    const TColor h30 = Grafik().GetColorProzent_gc(h, 30);
    auto* s = dynamic_cast<TLabel*>(Sender);
    if (s && s->Font().Color() != kSilber && IstMenueEintrag(s)) {
        if (s->Color() != h) s->SetColor(h30);
        s->Font().SetColor(lb.ColorSwitch_gc(Grafik().GetColorSchwarzWeiss_gc(s->Color(), 0), u"Menu", u"ItemHighlightText"));
        s->SetTransparent(false);
    }
    for (TLabel* l : FensterLabels()) {
        if (l == s || !IstMenueEintrag(l) || !l->Visible()) continue;
        l->SetCursor(crHandPoint);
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
    if (s->Tag() != 98) s->SetTransparent(false);
    for (TLabel* l : FensterLabels())
        if (l != s && IstUeberschrift(l) && !l->Transparent()) l->SetTransparent(true);
}

void TStatistiken::panelModeResize() {
    if (!KV7Fkt(eKV7FktAllg) || !panelband || !checkmodi__) return;
    const Integer einheit = std::max<Integer>(1, Wert2ScreenX(281, eFontFaktorWidth));
    checkmodi__->SetColumns(std::max<Integer>(1, static_cast<Integer>(std::lround(panelband->Width() * 3.0 / einheit))));
}

void TStatistiken::AnpassungBereich(TqkPanel* panelunten, TqkPanel* panelbuttons) {
    const bool alt = keinKarteResize;
    if (KV7Fkt(eKV7FktNurNeuLayout)) keinKarteResize = true;
    const Integer hoehe = Wert2ScreenX(Setups().AktFarbschema() == eFarbschemaKV2 ? 79 : 59, eFontFaktorHeight);
    if (panelunten) panelunten->SetHeight(hoehe);
    if (panelbuttons) panelbuttons->SetHeight(hoehe);
    keinKarteResize = alt;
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
        for (TComponent* c : {FindComponent(u"paneluebersichtInhalt"), FindComponent(u"paneleinzelnInhalt"),
                              FindComponent(u"panelaufgabentext")})
            if (auto* p = dynamic_cast<TqkPaintPanel*>(c)) muster.push_back(p);
        for (TqkPaintPanel* p : muster)
            if (p) p->SetThemaMusterID(eThemaMusterPrinted, p == pFormStatistik);
        panelersatzmenuerand->SetVisible(false);
    }
    AnpassungBereich(panelUebersichtUnten, panelbuttonsuebersicht);
    AnpassungBereich(panelAufgabenunten, panelbuttonsAufgaben);
    Spur(u"TStatistiken.initfarben out", 2);
}
