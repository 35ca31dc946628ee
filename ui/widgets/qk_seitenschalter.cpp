/*
 * Arranges up to three groups of buttons side by side in one strip and moves less important
 * buttons of the right group into a pop-up menu. Update does the layout: it finds the groups,
 * measures them, gives them widths and positions and evens out their heights. The menu is filled
 * once before the right group is measured and, if the groups do not fit, again by its number of
 * rows. Buttons in the menu stay in their group, hidden and marked with unsichtbar, so that the
 * next pass can show them again. Init connects Update to OnResize and supplies the form and the
 * level that these steps use.
 */
#include "ui/widgets/qk_seitenschalter.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_buttons.h"

#include <algorithm>

namespace {

constexpr const char16_t* kSperrName = u"TqkSeitenschalterPanel.update";

TqkBitBtn* Btn(TControl* c) { return dynamic_cast<TqkBitBtn*>(c); }

// Copies all characters except '&' and '|', so "&Neu|Satz" becomes "NeuSatz".
String OhneKuerzel(const String& s) {
    String r;
    for (char16_t c : s)
        if (c != u'&' && c != u'|') r += c;
    return r;
}

// Checks that bevel2 lies at the bottom of host; otherwise lets the host lay itself out again
// with the line behind every other top-aligned control.
void BevelUntenPruefen(TControl* bevel2, TWinControl* host) {
    if (!host || bevel2->Parent() != host) return;
    if (bevel2->Top() + bevel2->Height() == host->Height()) return;
    host->SetAutoSize(false);
    host->SetAutoSize(true);
    // Top-aligned controls are stacked in the order of their Top, so a value below all the others
    // puts the line last.
    bevel2->SetTop(1000);
}

}  // namespace

TqkSeitenschalterPanel::TqkSeitenschalterPanel(TComponent* AOwner) : TqkPaintPanel(AOwner) {}

void TqkSeitenschalterPanel::Init(TqkForm* ownerform_, Integer stufe, bool parentanpassen_, TControl* bevel1_,
                                  TControl* bevel2_) {
    OnResize = [this](TObject*) { Update(); };
    ownerform = ownerform_;
    // The caller's level counts only with eKV7FktBtnWichtig on. With just eKV7FktAllg on it is
    // always 3, and with neither the field keeps its value, 0 by default.
    if (oSetups && oSetups->KV7Fkt(eKV7FktBtnWichtig)) ShowWeitereStufe = stufe;
    else if (oSetups && oSetups->KV7Fkt(eKV7FktAllg)) ShowWeitereStufe = 3;
    parentanpassen = parentanpassen_;
    bevel1 = bevel1_;
    bevel2 = bevel2_;
    // Asks for word when a bevel is freed, so that Notification can clear the pointer before
    // Update uses it again.
    for (TControl* c : {bevel1, bevel2})
        if (c) c->FreeNotification(this);
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV5) {
        SetMuster(ePaintPNone);
        SetStyleElements(0);
    } else {
        SetMuster(oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout) ? ePaintPSeiten : ePaintPSeitenHell);
    }
    SetBorderStyle(bsNone);
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetParentColor(true);
    SetAlign(alTop);
    SetAutoSize(true);
}

void TqkSeitenschalterPanel::Notification(TComponent* component, TOperation operation) {
    TqkPaintPanel::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == btnWeitere) btnWeitere = nullptr;
    if (component == menueweitere) menueweitere = nullptr;
    if (component == bevel1) bevel1 = nullptr;
    if (component == bevel2) bevel2 = nullptr;
    if (component == fpuntenlinks) fpuntenlinks = nullptr;
    if (component == fpuntenmitte) fpuntenmitte = nullptr;
    if (component == fpuntenrechts) fpuntenrechts = nullptr;
}

void TqkSeitenschalterPanel::Update() {
    // The layout below changes sizes, which can raise OnResize and so call Update again. The flag
    // makes such nested calls return at once.
    if (inflowpanelresize) return;
    inflowpanelresize = true;
    // The result is kept so that the unlock at the end runs only if this call obtained the lock.
    const bool gesperrt = ScreenSS().Lockwindow(this, kSperrName);
    TqkPaintFlowPanel* L = nullptr;
    TqkPaintFlowPanel* M = nullptr;
    TqkPaintFlowPanel* R = nullptr;
    // Runs at the end of both the normal and the exception path. Without it on both, the flag
    // would stay set and each later Update would return without doing anything.
    auto abschluss = [&] {
        if (R) R->Realign();
        Realign();
        if (bevel1 && bevel1->Visible()) bevel1->SetTop(0);
        if (bevel2 && bevel2->Visible()) {
            // Places the line under the bar and the upper bevel: a bar 30 high and a bevel 2 high
            // give a Top of 32.
            bevel2->SetTop(Height() + (bevel1 ? bevel1->Height() : 0));
            BevelUntenPruefen(bevel2, Parent());
            // The check returns at once unless bevel2 lies directly in the given host, so of these
            // two calls at most one acts, whether the line sits in the bar's parent or one level
            // higher.
            BevelUntenPruefen(bevel2, Parent() ? Parent()->Parent() : nullptr);
        }
        Realign();
        if (Parent()) Parent()->Realign();
        if (gesperrt) ScreenSS().Unlockwindow(this, kSperrName);
        inflowpanelresize = false;
    };
    try {
        for (Integer i = 0; i < ControlCount(); ++i) {
            auto* fp = dynamic_cast<TqkPaintFlowPanel*>(Controls(i));
            // A flow panel without controls counts as absent; its group gets neither a width nor a
            // place.
            if (!fp || fp->ControlCount() == 0) continue;
            if (fp->Tag() == 1) L = fp;
            else if (fp->Tag() == 2) M = fp;
            else if (fp->Tag() == 3) R = fp;
        }
        fpuntenlinks = L;
        fpuntenmitte = M;
        fpuntenrechts = R;
        for (TControl* c : {static_cast<TControl*>(L), static_cast<TControl*>(M), static_cast<TControl*>(R)})
            if (c) c->FreeNotification(this);
        if (btnWeitere && R && btnWeitere->Parent() != R) btnWeitere->SetParent(R);
        // The number of rows the last group may take before its neighbours are narrowed: level 3
        // gives 2, levels 0 to 2 give 1.
        const Integer maxz = ShowWeitereStufe > 1 ? ShowWeitereStufe - 1 : 1;
        const Integer CW = Parent() ? Parent()->ClientWidth() : Width();
        auto W = [this](Integer v) { return ownerform ? ownerform->Wert2ScreenX(v, eFontFaktorWidth) : v; };
        Integer wL = 0, wM = 0, wR = 0;
        for (TqkPaintFlowPanel* g : {L, M, R}) {
            if (!g) continue;
            g->sicherheitsabstand = W(20);
            g->AnpassungBtns();
            // This must come before getMaxWidth, because it shows and hides buttons and the width
            // has to fit the resulting set.
            if (g == R && ShowWeitereStufe > 0) FuelleMenueWeitere(R);
            (g == L ? wL : g == M ? wM : wR) = g->getMaxWidth();
        }
        // The groups do not fit in one row, so the right one gets what the others leave. With CW
        // 1000 and wL and wM 300 each, R starts at 400. If that takes more than maxz rows, M
        // shrinks, say to 160, and R gets 540. If it is still too many, L shrinks to 160 as well
        // and R gets 680, starting at 320.
        if (CW < wL + wM + wR) {
            if (R) {
                R->SetWidth(CW - wL - wM);
                Integer wM2 = wM;
                if (M && R->AnzahlZeilen() > maxz) wM2 = M->getHalbeBreite();
                if (M) M->SetWidthOrMargins(wM2, 1);
                // The new width has to be set before the rows are counted again, since that count
                // decides whether the left group shrinks too.
                R->SetWidth(CW - wL - wM2);
                Integer wL2 = wL;
                if (L && R->AnzahlZeilen() > maxz) wL2 = L->getHalbeBreite();
                if (L) L->SetWidthOrMargins(wL2, 0);
                const Integer wR2 = CW - wL2 - wM2;
                R->SetWidth(wR2);
                if (M) M->SetLeft(wL2 + 1);
                R->SetLeft(CW - wR2);
                // Without a more level only the heights remain to be set. FuelleMenueNachZeilen
                // evens them out itself after it has changed the buttons.
                if (ShowWeitereStufe <= 0) GleicheHoehe();
                else FuelleMenueNachZeilen(R);
            } else if (M) {
                // Without a right group the middle one takes the remaining width, and only the
                // left one can shrink for it.
                M->SetWidthOrMargins(CW - wL, 1);
                Integer wL2 = wL;
                if (L && M->AnzahlZeilen() > maxz) wL2 = L->getHalbeBreite();
                if (L) L->SetWidthOrMargins(wL2, 0);
                M->SetWidthOrMargins(CW - wL2, 1);
                M->SetLeft(wL2 + 1);
                GleicheHoehe();
            } else {
                if (L) L->SetWidthOrMargins(CW, 0);
                GleicheHoehe();
            }
        } else {
            // Everything fits: each group keeps its full width, the left and middle ones start
            // from the left and the right one ends at the right edge.
            if (L) {
                L->SetLeft(0);
                L->SetWidthOrMargins(wL, 0);
            }
            if (M) {
                M->SetLeft(wL + 1);
                M->SetWidthOrMargins(wM, 1);
            }
            if (R) {
                R->SetLeft(CW - wR);
                R->SetWidthOrMargins(wR, 2);
            }
            GleicheHoehe();
        }
    } catch (...) {
        abschluss();
        throw;
    }
    abschluss();
}

void TqkSeitenschalterPanel::GleicheHoehe() {
    // The tallest group sets the height for the bar and all groups: 28, 56 and 28 give 56
    // throughout.
    const Integer h = getAutoheight();
    SetHeight(h);
    for (Integer i = 0; i < ControlCount(); ++i)
        if (auto* fp = dynamic_cast<TqkPaintFlowPanel*>(Controls(i))) fp->SetHeight(h);
}

Integer TqkSeitenschalterPanel::getAutoheight() {
    Integer h = 0;
    for (Integer i = 0; i < ControlCount(); ++i)
        if (auto* fp = dynamic_cast<TqkPaintFlowPanel*>(Controls(i))) h = std::max(h, fp->AutoHeight());
    return h;
}

void TqkSeitenschalterPanel::LeereOderErstelleMenue(TComponent* owner) {
    // An existing menu is emptied and used again, so the owner passed in matters only for the
    // first call.
    if (menueweitere) {
        menueweitere->Items().Clear();
    } else {
        menueweitere = new TPopupMenu(owner);
        menueweitere->FreeNotification(this);
    }
    // OnMeasureItem and OnDrawItem are raised only for an owner-drawn menu. Manual hotkeys keep
    // the menu from putting '&' marks of its own into the captions.
    menueweitere->SetOwnerDraw(true);
    menueweitere->SetAutoHotkeys(maManual);
}

void TqkSeitenschalterPanel::NeuerMenuePunkt(TqkBitBtn* btn) {
    auto* item = new TMenuItem(menueweitere);
    item->SetCaption(OhneKuerzel(btn->Caption()));
    item->OnMeasureItem = [this, item](TObject*, TCanvas* c, Integer& w, Integer& h) { MenueMeasureItem(item, c, w, h); };
    item->OnDrawItem = [this, item](TObject*, TCanvas* c, const TRect& r, bool sel) { MenueDrawItem(item, c, r, sel); };
    // Choosing the item runs the same handler as a click on the hidden button.
    item->OnClick = btn->OnClick;
    menueweitere->Items().Add(item);
}

void TqkSeitenschalterPanel::FuelleMenueWeitere(TqkPaintFlowPanel* R) {
    LeereOderErstelleMenue(ownerform);
    TqkBitBtn* vorbild = nullptr;
    for (Integer i = 0; i < R->ControlCount(); ++i) {
        TqkBitBtn* b = Btn(R->Controls(i));
        // A button that is hidden but not marked unsichtbar was hidden by something other than the
        // menu fill, so it is left alone. The others are shown first, so that each pass starts
        // from the full set.
        if (!b || !(b->Visible() || b->unsichtbar)) continue;
        b->unsichtbar = false;
        b->Show();
        vorbild = b;
        if (ShowWeitereStufe == 1 && b->unwichtig) {
            b->unsichtbar = true;
            b->Hide();
            NeuerMenuePunkt(b);
        }
    }
    // The last button found serves as the model for the more button. If the group has none, no
    // more button is created.
    if (vorbild) ErstelleBtnWeitere(vorbild, R);
    if (btnWeitere) {
        btnWeitere->SetqkMenue(menueweitere);
        btnWeitere->SetVisible(menueweitere->Items().Count() > 0);
        // Marks the more button as hidden by the bar, so that the next pass does not skip it.
        btnWeitere->unsichtbar = !btnWeitere->Visible();
    }
}

void TqkSeitenschalterPanel::FuelleMenueNachZeilen(TqkPaintFlowPanel* R) {
    // The group is laid out at the width it was just given before its rows are counted.
    R->Realign();
    R->Repaint();
    const Integer zeilen = R->AnzahlZeilen();
    LeereOderErstelleMenue(this);
    for (Integer i = 0; i < R->ControlCount(); ++i) {
        TqkBitBtn* b = Btn(R->Controls(i));
        if (!b || !(b->Visible() || b->unsichtbar)) continue;
        b->unsichtbar = false;
        b->Show();
        // At level 3, a group of three rows loses each button not marked wichtig to the menu,
        // while one of two rows keeps them all.
        if ((ShowWeitereStufe == 1 && b->unwichtig) || (zeilen >= ShowWeitereStufe && !b->wichtig)) {
            b->unsichtbar = true;
            b->Hide();
            NeuerMenuePunkt(b);
        }
    }
    if (btnWeitere) {
        btnWeitere->SetVisible(menueweitere->Items().Count() > 0);
        btnWeitere->unsichtbar = !btnWeitere->Visible();
    }
    // Fewer buttons may now need fewer rows, so the group is fitted again at the same width and
    // the common height is worked out anew.
    R->SetWidthOrMargins(R->Width(), 2);
    GleicheHoehe();
}

void TqkSeitenschalterPanel::ErstelleBtnWeitere(TqkBitBtn* abtn, TqkPaintFlowPanel* tpf) {
    if (btnWeitere || !abtn || !ownerform) return;
    auto* b = new TqkBitBtn(ownerform);
    b->SetParent(tpf);
    b->SetqkKind(bkZusatz);
    b->SetqkKindKv5(bkGMehr);
    b->SetLayout(abtn->Layout());
    b->SetHeight(abtn->Height());
    b->SetFont(abtn->Font());
    b->SetMargin(abtn->Margin());
    b->SetSpacing(abtn->Spacing());
    b->zeigehauptuntergrund_startseiten = abtn->zeigehauptuntergrund_startseiten;
    b->SetCaption(Uebersetze(u"mehr"));
    // Keeps the more button out of its own menu when FuelleMenueNachZeilen moves the buttons not
    // marked wichtig.
    b->wichtig = true;
    b->SetqkautoWidth(ownerform->Wert2ScreenX(16, false, eFontFaktorWidth));
    if (QkLayoutDienste().AnpassungEinButtonKv5) QkLayoutDienste().AnpassungEinButtonKv5(b, false, ownerform);
    btnWeitere = b;
    btnWeitere->FreeNotification(this);
}

void TqkSeitenschalterPanel::MenueMeasureItem(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height) {
    QkPopupMessen(dynamic_cast<TMenuItem*>(Sender), ACanvas, Width, Height, ownerform);
}

void TqkSeitenschalterPanel::MenueDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected) {
    QkPopupZeichnen(dynamic_cast<TMenuItem*>(Sender), ACanvas, ARect, Selected, ownerform, false);
}
