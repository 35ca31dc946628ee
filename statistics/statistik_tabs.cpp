// The tab strip of the statistics window: outside the oldest scheme the page control's own tabs
// are hidden and a strip of text labels selects the pages; in the new layout the labels are
// padded, the separators are bullets, the strip is centred and the active page's label stays
// highlighted with the separators beside it. Captions and separators take black or white against
// the strip as it is painted. UI thread only.
#include "statistics/statistik_fenster.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/page_messages.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

namespace {

const String kPunkt = u"▪";
const String kRand = u"    ";

void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

TColor SchwarzWeiss(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }

TColor Fensterfarbe() { return Setups().HintergrundColor_gc(false, Setups().AktFarbschema()); }

// The colour the strip shows behind its captions: the mean of its face as the painter draws its
// pattern (the window colour with its overlay, or a built-in picture, depending on the scheme),
// or the strip's own colour where nothing is painted. The captions take black or white against
// it, so that they stay readable on a light pattern under a dark window colour.
TColor Streifenfarbe(TqkPaintPanel* p) {
    if (!p) return Fensterfarbe();
    const Integer w = p->Width(), h = p->Height();
    if (w <= 0 || h <= 0 || p->Muster() == ePaintPNone || !oPaintFkt) return p->Color();
    TBitmap b(w, h);
    b.SetPixelFormat(pf32bit);
    b.Canvas().Brush().SetColor(p->Color());
    b.Canvas().Brush().SetStyle(bsSolid);
    b.Canvas().FillRect(Rect(0, 0, w, h));
    if (!PaintFkt().PaintPanel(p, b.Canvas())) return p->Color();
    unsigned long long summe[3] = {0, 0, 0}, n = 0;
    for (Integer y = 0; y < h; y += 2) {
        const Byte* z = b.ScanLine(y);
        if (!z) continue;
        for (Integer x = 0; x < w; x += 2) {
            for (int k = 0; k < 3; ++k) summe[k] += z[4 * x + k];
            ++n;
        }
    }
    if (n == 0) return p->Color();
    // Scan lines hold B, G, R; a colour is 0x00BBGGRR.
    return TColor((summe[2] / n) | ((summe[1] / n) << 8) | ((summe[0] / n) << 16));
}

}  // namespace

void TStatistiken::PagesWindowProc(TMessage& m) {
    if (FOldTabProc) FOldTabProc(m);
    if (m.Msg != TCM_ADJUSTRECT || Setups().AktFarbschema() == eFarbschemaKV2 || !m.LParam) return;
    // The tab row is hidden: the pages cover the whole control.
    auto* r = reinterpret_cast<TRect*>(m.LParam);
    r->Left = 0;
    r->Top = std::max<Integer>(0, r->Top - 6);
    r->Right = Pages->ClientWidth();
    r->Bottom = Pages->ClientHeight();
}

TLabel* TStatistiken::AktuellesTabLabel() const {
    TTabSheet* s = Pages->ActivePage();
    if (s == TabUebersicht || s == TabEinzeln) return lTabsUebersicht_;
    if (s == TabKarte1 || s == TabKarte2) return ltabskarte_;
    if (s == TabStandard) return lTabsStandard_;
    if (s == TabErweitert || s == TabStatEigListenErgebnis) return ltabsErweitert_;
    if (s == tabDXCCaward) return ltabsdxccaward_;
    if (s == tabaufgaben) return ltabsaufgaben_;
    if (s == TabMatrixUebersicht || s == TabMatrix) return ltabsmatrix_;
    if (s == tabDiagrammneu) return ltabsdiagramm_;
    return nullptr;
}

void TStatistiken::resetltabs() {
    if (Setups().AktFarbschema() == eFarbschemaKV2) {
        panelTabsOuter->SetVisible(false);
        TimerUpdateSchalter->SetEnabled(true);
        return;
    }
    Spur(u"TStatistiken.resetltabs in", 1);
    const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
    panelTabsInner->SetVisible(false);
    Spur(u"TStatistiken.resetltabs 1");
    // A tab's panel follows its label; a separator stands only between two shown tabs.
    for (TStatTabStreifen& t : TabStreifen) t.panel->SetVisible(t.label->Visible());
    for (size_t i = 0; i < TabStreifen.size(); ++i) {
        if (!TabStreifen[i].trenner) continue;
        const bool danach = std::any_of(TabStreifen.begin() + Integer(i) + 1, TabStreifen.end(),
                                        [](const TStatTabStreifen& t) { return t.label->Visible(); });
        TabStreifen[i].trenner->SetVisible(TabStreifen[i].label->Visible() && danach);
    }
    const TColor streifen = Streifenfarbe(panelTabsInner);
    const Integer trennerGroesse = std::max<Integer>(1, static_cast<Integer>(Setups().GetFontSize() * 0.8 + 0.5));
    Integer summe = 0;
    auto richte = [&](TControl* c, TLabel* l) {
        c->SetLeft(0);
        if (neu) {
            c->SetAlignWithMargins(true);
            c->Margins().SetBounds(0, Wert2ScreenX(2, eFontFaktorHeight), 0, Wert2ScreenX(2, eFontFaktorHeight));
            String t = l->Caption();
            if (t != kPunkt && t.find(u'|') != String::npos) t = kPunkt;
            else if (t != kPunkt && t.find(kRand) == String::npos) t = kRand + t + kRand;
            l->SetCaption(t);
            if (t == kPunkt) {
                l->SetParentFont(false);
                l->Font().SetSize(trennerGroesse);
                l->Font().SetColor(SchwarzWeiss(streifen));
                LayoutObjekt().CheckStyleKontrast(l->Font(), false);
            } else {
                l->SetParentFont(true);
            }
        } else {
            l->SetParentFont(true);
        }
        if (c->Visible()) summe += c->Width();
    };
    richte(ltabsleft, ltabsleft);
    for (TStatTabStreifen& t : TabStreifen) {
        richte(t.panel, t.label);
        if (t.trenner) richte(t.trenner, t.trenner);
    }
    Spur(u"TStatistiken.resetltabs 2");
    if (Setups().AktFarbschema() == eFarbschemaKontrastKV5) panelTabsOuter->SetColor(Fensterfarbe());
    panelTabsInner->Font().SetSize(std::max<Integer>(1, static_cast<Integer>(Setups().GetFontSize() * 1.1 + 0.5)));
    panelTabsInner->Font().SetColor(SchwarzWeiss(streifen));
    LayoutObjekt().CheckStyleKontrast(panelTabsInner->Font(), false);
    const TStyleElements stil = Setups().AktFarbschema() == eFarbschemaKontrastKV5 ? TStyleElements(0) : TStyleElements(seClient | seBorder);
    panelTabsInner->SetStyleElements(stil);
    panelTabsOuter->SetTop(0);
    // The current tab's larger caption first: its panel takes the width it then has.
    TLabel* aktuell = AktuellesTabLabel();
    if (!neu && aktuell) {
        aktuell->SetParentFont(false);
        aktuell->Font().SetSize(std::max<Integer>(1, static_cast<Integer>(Setups().GetFontSize() * 1.3 + 0.5)));
        aktuell->Font().SetColor(LayoutObjekt().ColorSwitch_gc(panelTabsInner->Font().Color(), u"Tabs", u"ItemHighlightText"));
        aktuell->SetStyleElements(stil);
        aktuell->Repaint();
    }
    // From the left: the margin label, then each tab with its separator.
    Integer left = 0;
    auto lege = [&](TControl* c) {
        if (!c || !c->Visible()) return;
        c->SetLeft(left);
        c->SetTop(0);
        left += c->Width();
    };
    lege(ltabsleft);
    for (TStatTabStreifen& t : TabStreifen) {
        // The panel is as wide as its label.
        t.panel->SetWidth(t.label->Width());
        t.panel->SetHeight(std::max<Integer>(t.label->Height() + 2, panelTabsInner->ClientHeight()));
        lege(t.panel);
        lege(t.trenner);
    }
    Spur(u"TStatistiken.resetltabs 3");
    ltabsleft->SetStyleElements(stil);
    for (TStatTabStreifen& t : TabStreifen) {
        t.label->SetStyleElements(stil);
        if (t.trenner) t.trenner->SetStyleElements(stil);
    }
    Spur(u"TStatistiken.resetltabs 4");
    for (Integer i = 0; i < Pages->PageCount(); ++i) Pages->Pages(i)->SetTabVisible(false);
    Spur(u"TStatistiken.resetltabs 5");
    TimerUpdateSchalter->SetEnabled(true);
    // Summing after the captions changed: the widths above are those of the padded captions.
    summe = ltabsleft->Visible() ? ltabsleft->Width() : 0;
    for (TStatTabStreifen& t : TabStreifen) {
        if (t.panel->Visible()) summe += t.panel->Width();
        if (t.trenner && t.trenner->Visible()) summe += t.trenner->Width();
    }
    if (neu) {
        const Integer frei = panelTabsOuter->Parent() ? panelTabsOuter->Parent()->ClientWidth() - summe : 0;
        panelTabsOuter->SetAlignWithMargins(true);
        panelTabsOuter->Margins().SetLeft(std::max<Integer>(0, frei / 2));
    }
    Spur(u"TStatistiken.resetltabs 6");
    panelTabsOuter->SetVisible(true);
    panelTabsInner->SetVisible(true);
    if (neu && aktuell) {
        ltabsaufgaben_MouseEnter(aktuell);
        ltabsaufgaben_MouseEnter(aktuell);
        panelTabsOuter->SetTop(1000);
    }
    Spur(u"TStatistiken.resetltabs out", 2);
}

void TStatistiken::ltabsaufgaben_MouseEnter(TObject* Sender) {
    if (!KV7Fkt(eKV7FktNurNeuLayout)) return;
    auto* s = dynamic_cast<TLabel*>(Sender);
    if (!s) return;
    for (TStatTabStreifen& t : TabStreifen) ltabsaufgaben_MouseLeave(t.label);
    const TColor fenster = Fensterfarbe();
    TLabel* aktuell = AktuellesTabLabel();
    const TColor farbe = LayoutObjekt().LinksMenue_GetColor(fenster, eFarbNrStatistik, false, true, s == aktuell);
    s->SetTransparent(false);
    s->SetColor(farbe);
    s->Font().SetColor(SchwarzWeiss(farbe));
    for (TStatTabStreifen& t : TabStreifen) {
        if (t.label != s) continue;
        if (Setups().AktFarbschema() == eFarbschemaNachtKV7) {
            const TColor linie = LayoutObjekt().LinksMenue_GetColor(fenster, eFarbNrStatistik, true, true, s == aktuell);
            t.shape->Pen().SetColor(linie);
            t.shape->Brush().SetColor(linie);
            t.shape->SetAlign(alTop);
            t.shape->SetHeight(Wert2ScreenX(2, eFontFaktorHeight));
            t.shape->SetVisible(true);
        }
        // The separators on both sides take the highlight, so that their bullets disappear.
        for (TStatTabStreifen& n : TabStreifen) {
            if (!n.trenner || !n.trenner->Visible()) continue;
            if (n.trenner->Left() + n.trenner->Width() == t.panel->Left() ||
                n.trenner->Left() == t.panel->Left() + t.panel->Width()) {
                n.trenner->SetTransparent(false);
                n.trenner->SetColor(farbe);
                n.trenner->Font().SetColor(farbe);
            }
        }
    }
}

void TStatistiken::ltabsaufgaben_MouseLeave(TObject* Sender) {
    if (!KV7Fkt(eKV7FktNurNeuLayout)) return;
    auto* s = dynamic_cast<TLabel*>(Sender);
    if (!s) return;
    const TColor fenster = Fensterfarbe();
    TLabel* aktuell = AktuellesTabLabel();
    const bool istAktuell = s == aktuell;
    if (istAktuell) {
        const TColor farbe = LayoutObjekt().LinksMenue_GetColor(fenster, eFarbNrStatistik, false, false, true);
        s->SetTransparent(false);
        s->SetColor(farbe);
        s->Font().SetColor(SchwarzWeiss(farbe));
    } else {
        // Transparent: readable on the strip's pattern.
        s->SetTransparent(true);
        s->Font().SetColor(panelTabsInner->Font().Color());
    }
    // The separators beside a tab show its state: the current tab's stay highlighted.
    auto trenner = [&](TLabel* tab) {
        for (TStatTabStreifen& t : TabStreifen) {
            if (t.label != tab) continue;
            if (Setups().AktFarbschema() == eFarbschemaNachtKV7) {
                const TColor linie =
                    LayoutObjekt().LinksMenue_GetColor(fenster, eFarbNrStatistik, true, true, tab == aktuell);
                t.shape->Pen().SetColor(linie);
                t.shape->Brush().SetColor(linie);
                t.shape->SetVisible(tab == aktuell);
            }
            for (TStatTabStreifen& n : TabStreifen) {
                if (!n.trenner || !n.trenner->Visible()) continue;
                if (n.trenner->Left() + n.trenner->Width() != t.panel->Left() &&
                    n.trenner->Left() != t.panel->Left() + t.panel->Width())
                    continue;
                n.trenner->SetTransparent(tab->Transparent());
                n.trenner->SetColor(tab->Color());
                n.trenner->Font().SetColor(tab->Transparent() ? panelTabsInner->Font().Color() : tab->Color());
            }
        }
    };
    trenner(s);
    if (aktuell && aktuell != s) trenner(aktuell);
}
