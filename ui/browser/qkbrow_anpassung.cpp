// The footer layout of a record list: the deferred resize and its work, and AnpassungPanels, which
// places and sizes every footer element for the footer's width, the list font and the colour
// scheme, in the classic footer and in the button-bar footer of the list layouts.
#include "ui/browser/qkbrow.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "platform/vcl/toolbar.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_layout_dienste.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {
// Without oProgrammFkt the text is simply dropped, so the layout code can trace whether or not the
// facade exists.
void Trace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Where a footer element goes and whether it is shown; applied at the end of a layout pass.
struct TSlot {
    Integer l = 0, t = 0, w = 0, h = 0;
    bool shown = false;
};

// Copies a control's present place and visibility. A null control gives a hidden slot of zero
// size, so optional footer elements can be collected without a check by the caller.
TSlot SlotVon(TControl* c) {
    if (!c) return {};
    return {c->Left(), c->Top(), c->Width(), c->Height(), c->Visible()};
}

// A control's width corrected for a font size that is about to become F.
Integer NachFont(Integer breite, Integer F, Integer fontSize) {
    // Scales in proportion to the font: width 70 at size 10 becomes 84 when F is 12. A size of 0
    // would divide by zero and leaves the width as it is. The old size must be read before the new
    // font is set, or the two are equal and nothing is scaled.
    return fontSize != 0 && fontSize != F ? static_cast<Integer>(std::lround(double(F) * breite / fontSize)) : breite;
}

// The footer's contrast colour: white on a dark footer, black on a light one.
TColor Kontrast(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }

// Accepts null and writes only on a change, so a control that already has the wanted state is not
// touched again.
void Zeige(TControl* c, bool v) {
    if (c && c->Visible() != v) c->SetVisible(v);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Deferred resize

void TqkBrow::Resize() {
    // The children are aligned at once; only the list's own layout waits.
    Realign();
    // Unless resizeerzwingen asks for an immediate layout, the work is left to a timer. It is
    // created on first need and owned by this control, which frees it.
    if (!resizeerzwingen) {
        if (!TimerResize) {
            TimerResize = new TTimer(this);
            TimerResize->SetEnabled(false);
            TimerResize->SetInterval(100);
            TimerResize->OnTimer = [this](TObject* s) { ResizePrim(s); };
        }
        // Switching off and on restarts the 100 ms interval. While a window edge is dragged each
        // event pushes the work back, and ResizePrim runs once, 100 ms after the last one.
        TimerResize->SetEnabled(false);
        TimerResize->SetEnabled(true);
        TimerResize->Update();
        return;
    }
    ResizePrim(this);
    // The direct run has done the work, so no timer run may repeat it.
    if (TimerResize) TimerResize->SetEnabled(false);
}

bool TqkBrow::TimerResizeEnabled() const { return TimerResize && TimerResize->Enabled(); }

// Brings a waiting resize forward for callers that need the final layout now. With nothing pending
// it does nothing; otherwise ResizePrim stops the timer itself, so the work is not done twice.
void TqkBrow::DoResize() {
    if (TimerResizeEnabled()) ResizePrim(TimerResize);
}

void TqkBrow::ResizePrim(TObject*) {
    // Stopped before the early return as well: a request that meets keinresize or a browser
    // without a used driver is discarded, and the timer does not try it again.
    if (TimerResize) TimerResize->SetEnabled(false);
    if (keinresize || !PBrowser || !PBrowser->UsedDriver) return;
    Trace(u"TqkBrow.ResizePrim " + String(resizeerzwingen ? u"Direkt" : u"vonTimer") + u" in (" + Name() + u")");
    const String wo = u"TqkBrow.ResizePrim tqkBrow";
    bool gesperrt = false;
    // The lock is taken only if BrowWindowLocked is not yet set, and gesperrt records that this
    // call took it. A call made under an existing lock therefore leaves that lock to its holder.
    if (!BrowWindowLocked) {
        BrowWindowLocked = ScreenSS().Lockwindow(this, wo);
        gesperrt = BrowWindowLocked;
    }
    auto frei = [&] {
        if (!gesperrt) return;
        ScreenSS().Unlockwindow(this, wo);
        BrowWindowLocked = false;
    };
    try {
        const enumBrowTyp typ = getBrowTyp();
        // The footer comes before the grid because its pass sets the height of FooterPanel, and
        // the grid is sized after that. For eBrowTypDBliste the footer pass is not started here;
        // only its controller's ResizeBrow is called.
        if (typ != eBrowTypDBliste) AnpassungPanels();
        if (typ == eBrowTypStringgrid) BrowStringGridCtrl->ResizeBrow();
        if (typ == eBrowTypDBliste) BrowDBListeCtrl->ResizeBrow();
        // The handler and the speed button correction run after the layout, on final sizes, and
        // still under the lock so that their changes are not drawn one by one.
        if (OnResize) OnResize(this);
        LayoutObjekt().KorrekturSpeedButtons(this);
    } catch (...) {
        // Drawing is resumed before the failure reaches the caller.
        frei();
        throw;
    }
    frei();
    Trace(u"TqkBrow.ResizePrim out (" + Name() + u")");
}

// ---------------------------------------------------------------------------------------------
// The layout pass

void TqkBrow::AnpassungPanels() {
    TqkForm* sf = GetSkalForm();
    // Setting sizes below can lead back into this method. inanpassungpanel makes such a nested
    // call return at once instead of starting a second pass on half-set values.
    if (!sf || inanpassungpanel || keinresize) return;
    Trace(u"TqkBrow.AnpassungPanels in ");
    inanpassungpanel = true;
    const String wo = u"TqkBrow.AnpassungPanels";
    const bool gesperrt = ScreenSS().Lockwindow(FooterPanel, wo);
    // Both ways out, normal and by exception, go through here. If the guard stayed set, every
    // later pass would return at its first check and the footer would never be laid out again.
    auto ende = [&] {
        if (gesperrt) ScreenSS().Unlockwindow(FooterPanel, wo);
        Trace(u"TqkBrow.AnpassungPanels out ");
        inanpassungpanel = false;
    };
    try {
        // W and H turn design units into screen units, by the width and the height font factor.
        // Distances below go through them so that the footer grows with the font. The worked
        // numbers in the comments below take one unit as one pixel.
        auto W = [&](Integer n) { return Wert2ScreenX(n, eFontFaktorWidth); };
        auto H = [&](Integer n) { return Wert2ScreenX(n, eFontFaktorHeight); };
        const enumFarbschema schema = QkFarbschema();
        const bool kompakt = BrowID >= 37 && BrowID <= 39;
        // This single bit chooses the footer for the whole pass: steps 4, 6 and 10 serve the
        // classic one, step 9 the button bar, and the other steps serve both.
        const bool buttonbar = (brLayoutSet & brLayoutBit(ebrLayoutListe1)) != 0;

        // Step 1: the control's font.
        const Integer F = RemFontX(1.0, this);
        if (oSetups) {
            Font().SetName(oSetups->GetFontName());
            QkCheckStyleKontrast(Font(), false);
            Font().SetSize(F);
        }
        const String fname = Font().Name();
        // Overwrites the font size, so any width that NachFont must correct has to be computed
        // from the old size before this is called.
        auto schrift = [&](TControl* c) {
            c->Font().SetSize(F);
            c->Font().SetName(fname);
        };

        // Step 2.
        InitFooterElemente(false);

        // Step 3: collect.
        const bool V = btnAnsichtneu_visible && !suchfeldgross;
        if (ImageFooterSortierung_alt) {
            ImageFooterSortierung_alt->SetLeft(W(5));
            ImageFooterSortierung_alt->SetTop(H(9));
        }
        schrift(SortLabel);
        // The width is read after the font change and so fits the new font. Left and top are
        // provisional; step 6 replaces them for the classic footer.
        TSlot sl{SortLabel->Left(), H(12), SortLabel->Width(), SortLabel->Height(), sortlabel_visible};
        if (ImageFooterSortierung_alt) sl.l = ImageFooterSortierung_alt->Left() + ImageFooterSortierung_alt->Width() + W(7);
        Integer W1 = 0, H15 = 0, R1 = 0;
        if (tlfootersortlist_alt) {
            tlfootersortlist_alt->SetParentFont(true);
            tlfootersortlist_alt->SetCaption(Uebersetze(u"Sortieren nach: "));
            // W1 becomes the wider of the general caption and the current sort entry, so what
            // follows has room for either. The index is checked against the list; if it is out of
            // range, the general caption stays.
            W1 = tlfootersortlist_alt->Width();
            if (tsSortList && tssortlistindex >= 0 && tssortlistindex < tsSortList->Count()) {
                tlfootersortlist_alt->SetCaption(tsSortList->Strings(tssortlistindex));
                W1 = std::max(W1, tlfootersortlist_alt->Width());
            }
            H15 = static_cast<Integer>(tlfootersortlist_alt->Height() * 1.5);
            R1 = sl.l + sl.w + W(4);
        }
        TqkPaintPanel* ug = btnFooterSortListNeuUG;
        TSlot ugs{ug->Left(), sl.t - H(7), ug->Width(), H(26), ug->Visible()};
        schrift(btnFooterSortListNeu);
        // Switching AutoSize off and on makes the underlay fit itself again to the button, whose
        // font has just changed. Only then is its width valid for Wsort.
        ug->SetAutoSize(false);
        ug->SetAutoSize(true);
        Integer Wsort = ug->Width();

        TSlot vw{btnFooterAnsichtNeu->Left(), ugs.t, W(70), H(26), V};
        // Must stand before schrift, which overwrites the old font size: 70 wide at size 10
        // becomes 84 at size 12.
        vw.w = NachFont(vw.w, F, btnFooterAnsichtNeu->Font().Size());
        schrift(btnFooterAnsichtNeu);

        TSlot sq;
        if (TCheckBox* c = checkboxFooterSuchfeldSQL) {
            sq = {c->Left(), H(6), W(50), c->Height(), c->Visible()};
            c->SetWidth(NachFont(c->Width(), F, c->Font().Size()));
            schrift(c);
        }
        TComboBox* jahr = comboboxFooterSuchfeldJahr;
        TSlot yr{jahr->Left(), H(2), W(110), jahr->Height(), cSuchfeldJahrVisible && !suchfeldgross};
        jahr->SetWidth(NachFont(jahr->Width(), F, jahr->Font().Size()));
        schrift(jahr);

        footerpanelheight = H(4) + H15;
        // A fixed height above 0 replaces the one derived from the sort label. The button bar sets
        // its own height in step 9 regardless.
        if (footerpanelfestheight > 0) footerpanelheight = footerpanelfestheight;
        TSlot tb = SlotVon(ToolbarFooterHR);
        TSlot qi;
        if (ImageFooterSchnellsuche_alt) {
            qi = SlotVon(ImageFooterSchnellsuche_alt);
            qi.l = R1 + W1 + W(6);
            qi.t = H(6);
        }
        TSlot sfl;
        Integer S = 0;
        if (eFooterSuchFeld) {
            schrift(eFooterSuchFeld);
            sfl = SlotVon(eFooterSuchFeld);
            sfl.l = qi.shown ? qi.l + qi.w + W(4) : R1 + W1 + W(6);
            S = W(95);
        }

        // Step 4: the classic tool bar at the right edge.
        if (!buttonbar && ToolbarFooterHR) {
            tb.l = FooterPanel->ClientWidth() - tb.w - W(7);
            tb.t = H(2) + footerpanelobrand;
            tb.shown = true;
        }

        // Step 5: width fitting.
        const Integer Wi = ImageFooterSortierung_alt ? ImageFooterSortierung_alt->Width() : 0;
        const Integer Wl = SortLabel->Width();
        const Integer Wq = ImageFooterSchnellsuche_alt ? ImageFooterSchnellsuche_alt->Width() : 0;
        // A is the right limit for the search field: the footer width less the tool bar and a gap.
        // The fitting below compares it with X + S, the field's right edge.
        const Integer A = FooterPanel->ClientWidth() - tb.w - W(20);
        S = W(100);
        bool sucheFits = true;
        const bool mehrereSortierungen = tsSortList && tsSortList->Count() > 1;
        bool sortBildShown = mehrereSortierungen, sortLabelShown = mehrereSortierungen;
        Integer Ll = W(5) + Wi + W(10), Lr = Ll + Wl, Qx = 0, X = 0;
        // Qx is the place of the magnifier behind the sort button, X that of the field. With
        // pictures 16 wide, label 80 and sort button 100, Ll is 31, Lr 111, Qx 221 and X 242, so
        // the full field of 100 needs A to be at least 342.
        if (sortLabelShown) {
            Qx = Lr + Wsort + W(10);
            X = Qx + Wq + W(5);
            if (A < X + S) {
                // If at least 60 remain, only the field shrinks: A = 320 gives S = 78. Below that
                // the field is held at 60, the magnifier goes, and X moves up to 231. Then sort
                // picture, sort label and tool bar are given up in this order, each only if the
                // field still does not fit.
                if (A - X < W(60)) {
                    S = W(60);
                    sucheFits = false;
                    X = Lr + Wsort + W(20);
                    if (A < X + S) {
                        // With A = 290 the field would end at 291, so the sort picture goes: the
                        // label moves to 5, Lr becomes 85 and X 205, and the field ends at 265.
                        sortBildShown = false;
                        Ll = W(5);
                        Lr = Ll + Wl;
                        X = Lr + Wsort + W(20);
                    }
                    if (A < X + S) {
                        // With A = 200 that is still too wide. Without the label the sort button
                        // starts at 5, X becomes 125 and the field ends at 185.
                        sortLabelShown = false;
                        Lr = W(5);
                        X = Lr + Wsort + W(20);
                    }
                    if (A < X + S) tb.shown = false;
                } else {
                    S = A - X;
                }
            }
        } else {
            // With no more than one sort order there is nothing to choose, so the search starts at
            // the left edge. A magnifier 16 wide gives X = 31.
            Qx = W(5);
            X = Qx + Wq + W(10);
        }

        // Step 6: classic placement.
        if (!buttonbar) {
            const Integer CH = FooterPanel->ClientHeight();
            if (TImage* i = ImageFooterSortierung_alt) {
                i->SetVisible(sortBildShown && ug->Visible());
                i->SetTop((CH - i->Height()) / 2);
            }
            if (TImage* i = ImageFooterSchnellsuche_alt) {
                i->SetLeft(W(5));
                qi.l = Qx;
                // The magnifier follows the field: it is shown only if the field is visible and
                // step 5 found room for it.
                qi.shown = sucheFits && eFooterSuchFeld && eFooterSuchFeld->Visible();
                qi.t = (CH - i->Height()) / 2;
            }
            sl.shown = sortLabelShown && ug->Visible();
            if (sl.shown) {
                sl.l = Ll;
                ugs.l = Lr + W(2);
            } else {
                sl.l = 0;
                ugs.l = W(2);
            }
            sl.t = (CH - SortLabel->Height()) / 2;
            // In a low footer the sort button keeps one pixel less than the client height: 24
            // gives a height of 23 and a top of 0.
            if (CH - 1 < H(26)) ugs.h = CH - 1;
            ugs.t = (CH - ugs.h) / 2;
            if (eFooterSuchFeld) {
                sfl.l = X;
                sfl.t = (CH - eFooterSuchFeld->Height()) / 2;
            }
            if (btnFooterEdit) {
                btnFooterEdit->SetLeft(tb.l - btnFooterEdit->Width() - W(10));
                btnFooterEdit->SetTop(tb.t - H(2));
                // The edit button makes sense only with a handler for the cell text, so the
                // assigned event decides whether it is shown.
                btnFooterEdit->SetVisible(static_cast<bool>(OnBrowTextausZelle));
            }
            if (checkboxFooterSuchfeldSQL) {
                sq.l = X + S + W(4);
                sq.t = (footerpanelheight - sq.h) / 2;
                if (eFooterSuchFeld && !eFooterSuchFeld->Visible()) sq.shown = false;
            }
            vw.l = yr.shown ? yr.l + yr.w + W(10) : sq.shown ? sq.l + sq.w + W(10) : X + S + W(10);
            vw.t = ugs.t;
            vw.h = ugs.h;
        }

        // Step 7: the year choice.
        if (yr.shown) {
            // The year follows the SQL check box if that is shown, otherwise the field: X = 242
            // and S = 100 give 352. For the button bar, step 9 computes the place again from its
            // own X.
            yr.l = sq.shown ? sq.l + sq.w + W(2) : X + S + W(10);
            yr.t = sfl.t;
        }

        // Step 8: close buttons.
        Closebutton->SetLeft(CaptionPanel->Width() - Closebutton->Width());
        if (Closebutton2) {
            Closebutton2->SetVisible(false);
            // Below 200 units the tool bar gives way to the second close button, which stands at
            // the field's X and is at most 70 wide.
            if (FooterPanel->ClientWidth() < W(200)) {
                tb.shown = false;
                Closebutton2->SetTop(qi.t + H(2));
                Closebutton2->SetLeft(X);
                Closebutton2->SetWidth(std::min(S, W(70)));
                Closebutton2->SetVisible(true);
                sfl.t = tb.t;
                qi.t = sfl.t + H(3);
            }
        }

        // Step 9: the button-bar footer.
        TImage* lupe = imgFootersucheneu;
        if (buttonbar) {
            TqkBrowDBListeCtrl* dl = BrowDBListeCtrl.get();
            if (dl) {
                // Colour and pattern are compared first, so an unchanged footer is not set and
                // repainted on every pass.
                if (FooterPanel->Color() != dl->footerpanelcolor) FooterPanel->SetColor(dl->footerpanelcolor);
                if (FooterPanel->Muster() != dl->footerpanelmuster) FooterPanel->SetMuster(dl->footerpanelmuster);
            }
            // In ebrLayoutLang the grid's underlay takes the footer's colour, so it must follow
            // the footer colour set just above. In the other layouts it has the list's own colour.
            if (brLayout == ebrLayoutLang) {
                if (GridUntergrund->Color() != FooterPanel->Color()) GridUntergrund->SetColor(FooterPanel->Color());
            } else if (dl && GridUntergrund->Color() != dl->griduntergrundcolor) {
                GridUntergrund->SetColor(dl->griduntergrundcolor);
            }
            // With no style elements the active VCL style no longer paints over the control, and
            // the colours set here take effect.
            if (schema == eFarbschemaKontrastKV7) GridUntergrund->SetStyleElements(0);
            if (schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7) FooterPanel->SetStyleElements(0);

            // The button bar has its own magnifier, so the classic picture, the check box and the
            // tool bar are switched off in their slots; step 11 applies that.
            sfl.shown = MitSuche;
            sq.shown = qi.shown = tb.shown = false;
            if (btnFooterEdit && btnFooterEdit->Visible() && !(brLayout == ebrLayoutLang && !suchfeldgross))
                btnFooterEdit->SetVisible(false);
            if (lupe) lupe->SetVisible(MitSuche);
            btnFooterAnsichtNeu->SetVisible(false);

            const Integer G = kompakt ? 17 : 22;
            // A white contrast colour means a dark footer. The flag goes to both picture methods
            // so that all glyphs match the same background.
            const bool dunkel = Kontrast(FooterPanel->Color()) == clWhite;
            FooterBilderSortierung(G, dunkel);

            // The arrangement of the bar depends on this picture. Without it the buttons are not
            // arranged here, and X and the footer height keep the values of the earlier steps.
            if (lupe) {
                btnFooternachrechts->Font().SetSize(F);
                btnFooternachlinks->Font().SetSize(F);
                const Integer oben = kompakt ? H(3) : H(5), unten = kompakt ? H(2) : H(4);
                struct Rand {
                    TSpeedButton* b;
                    Integer links, rechts;
                } raender[] = {
                    {btnFooternachlinks, W(20), 0},   {btnFooternachrechts, 0, 0},       {btnFooternachoben, W(20), 0},
                    {btnFooternachunten, 0, W(10)},   {btnFooterSeiteHoch, W(20), 0},    {btnFooterSeiteRunter, 0, 0},
                    {btnFooterbrowmax, 0, W(20)},     {btnFooterbrLayoutKurz, 0, 0},     {btnFooterbrLayoutDetails, 0, 0},
                    {btnFooterbrLayoutListe, 0, 0},   {btnFooterbrLayoutIcons, 0, 0},    {btnFooterbrowweitere, W(20), W(10)},
                };
                // Margins count only with AlignWithMargins set. The left and right values separate
                // the button groups; top and bottom are smaller in the compact footer, which is
                // only 32 high instead of 40.
                for (const Rand& r : raender) {
                    r.b->SetAlignWithMargins(true);
                    r.b->Margins().SetBounds(r.links, oben, r.rechts, unten);
                }
                pFooterpanelButtons->SetStyleElements(FooterPanel->StyleElements());
                if (ImageFooterSortierung_alt) ImageFooterSortierung_alt->SetVisible(false);
                sl.shown = false;

                // Aligned left, the underlay is placed by its parent. Step 11 therefore skips its
                // own SetBounds for it, which is meant for alNone only.
                ug->SetAlign(alLeft);
                ug->SetAlignWithMargins(true);
                if (kompakt)
                    ug->Margins().SetBounds(W(2), 0, W(2), 0);
                else
                    ug->Margins().SetBounds(W(2), H(2), W(2), H(2));
                btnFooterSortListNeu->SetqkautoWidth(W(16));
                // Read again because the automatic width just set may have changed the underlay,
                // and the magnifier is placed by this value.
                Wsort = ug->Width();

                lupe->SetWidth(W(26));
                lupe->SetAlignWithMargins(true);
                lupe->Margins().SetLeft(W(20));
                // Without a search the year stands directly behind the sort button. With a search
                // it is placed further down, once X is known.
                if (!MitSuche) yr.l = ug->Margins().Left() + ug->Width() + W(20);

                for (TSpeedButton* b : {btnFooternachoben, btnFooternachunten, btnFooterSeiteHoch, btnFooterSeiteRunter,
                                        btnFooternachrechts, btnFooternachlinks})
                    b->SetWidth(W(20));
                for (TSpeedButton* b : {btnFooterbrLayoutKurz, btnFooterbrLayoutDetails, btnFooterbrLayoutListe, btnFooterbrLayoutIcons})
                    b->SetWidth(kompakt ? W(27) : W(30));
                btnFooterbrowmax->SetWidth(W(30));
                btnFooterbrowweitere->SetWidth(W(30));

                Zeige(btnFooterbrowmax, BrowMaxMoeglich());
                btnFooterbrowmax->SetDown(browmax);
                const bool seiten = oSetups && oSetups->getLayout()->Liste_SeiteHochrunter;
                Zeige(btnFooternachoben, MitHochrunter);
                Zeige(btnFooternachunten, MitHochrunter);
                Zeige(btnFooterSeiteHoch, MitHochrunter && seiten);
                Zeige(btnFooterSeiteRunter, MitHochrunter && seiten);

                // Counts the layouts offered. A choice needs at least two, so with a single bit
                // set neither the layout buttons nor their menu items appear.
                const auto anzahl = std::popcount(brLayoutSet);
                struct Paar {
                    TSpeedButton* b;
                    TMenuItem* m;
                    enumbrLayoutInhalt l;
                } paare[] = {{btnFooterbrLayoutKurz, menbrLayoutKurz, ebrLayoutKurz},
                             {btnFooterbrLayoutDetails, menbrLayoutDetails, ebrLayoutLang},
                             {btnFooterbrLayoutListe, menbrLayoutListe, ebrLayoutListe1},
                             {btnFooterbrLayoutIcons, menbrLayoutIcons, ebrLayoutIcons}};
                for (const Paar& p : paare) {
                    const bool angeboten = (brLayoutSet & brLayoutBit(p.l)) != 0 && anzahl > 1;
                    Zeige(p.b, angeboten && !MinSchalterVisible);
                    // The menu item does not depend on MinSchalterVisible or on folding, so a
                    // layout can still be chosen when its button is hidden.
                    p.m->SetVisible(angeboten);
                }
                String hint = Uebersetze(u"Ansicht als") + u" " + brLayoutListe1Name + u" " + Uebersetze(u"mit automatischen Spaltenbreiten");
                // Relies on the loop above having set the visibility of the details button; the
                // recommendation is added only where there is another view to compare with.
                if (btnFooterbrLayoutDetails->Visible()) hint += u" (" + Uebersetze(u"empfohlen") + u")";
                btnFooterbrLayoutListe->SetHint(hint);
                if (dl) dl->SetLinksRechtsVisible();

                footerpanelheight = kompakt ? H(32) : H(40);
                const TColor kontrast = Kontrast(FooterPanel->Color());
                btnFooterSortListNeu->Font().SetColor(kontrast);
                btnFooterbrowweitere->Font().SetColor(kontrast);
                FooterBilderKnoepfe(G, dunkel);

                lupe->SetLeft(ug->Visible() ? ug->Left() + Wsort : 0);
                if (eFooterSuchFeld) sfl.t = (footerpanelheight - eFooterSuchFeld->Height()) / 2;
                // X from step 5 counted the classic elements and is replaced, while S is kept.
                // With the underlay at 2 and 116 wide, the magnifier stands at 118, and its width
                // of 26 plus the gap gives X = 154.
                X = lupe->Left() + lupe->Width() + W(10);
                if (yr.shown) {
                    if (MitSuche) yr.l = X + S + W(10);
                    yr.t = sfl.t;
                }
                if (btnFooterEdit && brLayout != ebrLayoutLang) btnFooterEdit->SetVisible(false);

                const Integer E = btnFooterEdit && btnFooterEdit->Visible() ? btnFooterEdit->Width() : 0;
                Integer Rl = 0;
                // Rl is the right limit of the free middle: the left edge of the button panel less
                // the edit button and a gap. A panel at 600 and an edit button 30 wide give 550.
                // The edit button then stands exactly there.
                if (btnFooterbrowmax->Visible() || pFooterpanelButtons->Visible()) Rl = pFooterpanelButtons->Left() - E - W(20);
                if (btnFooterEdit && btnFooterEdit->Visible()) btnFooterEdit->SetLeft(Rl);

                // The legend fills what is left of the footer, the whole client area if neither
                // field nor year is shown. It has to be alNone before SetBounds, or the parent's
                // alignment would overrule the bounds.
                if (TWinControl* lg = brLayoutListeLegende) {
                    if (lg->Parent() != FooterPanel) lg->SetParent(FooterPanel);
                    lg->Font().SetColor(kontrast);
                    lg->SetAlign(alClient);
                    if (sfl.shown) {
                        lg->SetAlign(alNone);
                        lg->SetBounds(X + S, 0, Rl - X - S, footerpanelheight);
                    }
                    if (yr.shown) {
                        lg->SetAlign(alNone);
                        // The year stands to the right of the field, so its bounds replace those
                        // just set. With Rl = 550 a field ending at 254 leaves 296; a year from
                        // 264 to 374 leaves 176.
                        lg->SetBounds(yr.l + yr.w, 0, Rl - yr.l - yr.w, footerpanelheight);
                    }
                    lg->SetVisible(!suchfeldgross);
                }

                const Integer breite = FooterPanel->Width();
                // The limit depends on what shares the footer: 500 with the search field, 400 with
                // the sort button, 200 in any case. The enlarged search field folds the buttons at
                // every width.
                const bool faltet = (eFooterSuchFeld && sfl.shown && breite < W(500)) || (breite < W(400) && ug->Visible()) ||
                                    breite < W(200) || suchfeldgross;
                btnFooterbrowweitere->SetVisible(false);
                if (faltet) {
                    bool layoutKnopf = false;
                    // Visibility is read before anything is hidden. Only if a layout button was
                    // showing do the single buttons give way to btnFooterbrowweitere; otherwise
                    // the up and down buttons stay.
                    for (const Paar& p : paare) layoutKnopf = layoutKnopf || p.b->Visible();
                    if (layoutKnopf) {
                        btnFooterbrowweitere->SetVisible(true);
                        for (TSpeedButton* b : {btnFooterbrLayoutKurz, btnFooterbrLayoutDetails, btnFooterbrLayoutListe,
                                                btnFooterbrLayoutIcons, btnFooternachoben, btnFooternachunten, btnFooterSeiteHoch,
                                                btnFooterSeiteRunter})
                            b->SetVisible(false);
                    }
                }
            }
        }

        // Step 10: the classic view button.
        if (!buttonbar) {
            btnFooterAnsichtNeu->SetVisible(V);
            if (btnFooterAnsichtNeu->Align() == alNone) btnFooterAnsichtNeu->SetBounds(vw.l, vw.t, vw.w, vw.h);
        }

        // Step 11: apply.
        // A two-line sort caption ("Sortieren nach:|Datum") takes two text lines: the footer and
        // the button's underlay are at least that high, so that the caption is drawn whole.
        Integer sortHoehe = 0;
        if (ug->Visible() && btnFooterSortListNeu->Caption().find(u'|') != String::npos) {
            // The footer's canvas is borrowed to measure in the button's font. Name and size are
            // put back so that later drawing on it does not use the wrong font.
            TCanvas& c = FooterPanel->Canvas();
            const String altName = c.Font().Name();
            const Integer altGroesse = c.Font().Size();
            c.Font().SetName(btnFooterSortListNeu->Font().Name());
            c.Font().SetSize(btnFooterSortListNeu->Font().Size());
            sortHoehe = 2 * c.TextHeight(u"Wg");
            c.Font().SetName(altName);
            c.Font().SetSize(altGroesse);
            // A text line of 17 gives 34, which raises a compact footer of 32 to 34. A fixed
            // height is left alone; the underlay is then limited to it further down.
            if (footerpanelfestheight <= 0) footerpanelheight = std::max(footerpanelheight, sortHoehe);
        }
        // The height is set before the final placing, since aligned children take their height
        // from the footer and the centring below uses the same value.
        FooterPanel->SetHeight(footerpanelheight);
        if (ug->Muster() != FooterPanel->Muster()) ug->SetMuster(FooterPanel->Muster());
        if (schema == eFarbschemaBuntKV7) {
            // In this scheme a patterned footer gives the sort button a matching background and
            // the underlay its own colour. Without a pattern both fall back to the plain parent
            // colour.
            if (FooterPanel->Muster() != ePaintPNone) {
                btnFooterSortListNeu->zeigehauptuntergrund_startseiten = eButtonUntergrund_PSeitenMODunkel;
                ug->SetColor(QkKV7GridCaptionpanelColor(true));
            } else {
                btnFooterSortListNeu->zeigehauptuntergrund_startseiten = eButtonUntergrund__None;
                ug->SetParentColor(true);
            }
        } else if (schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7) {
            btnFooterSortListNeu->zeigehauptuntergrund_startseiten =
                MinSchalterVisible ? eButtonUntergrund_LoescheRahmenP : eButtonUntergrund__None;
        }
        if (ug->Align() == alNone && Wsort > 0) {
            if (sortHoehe > 0) {
                // With AutoSize on, the underlay would shrink back to its content and undo the
                // height for two lines. For 34 in a footer of 40 the top becomes 3; if the footer
                // is lower than the text, the height is cut and the top is 0.
                ug->SetAutoSize(false);
                ugs.h = std::min(sortHoehe, footerpanelheight);
                ugs.t = std::max<Integer>(0, (footerpanelheight - ugs.h) / 2);
            }
            ug->SetBounds(ugs.l, ugs.t, Wsort, ugs.h);
        }
        // Comes after footer and underlay have their final size, because the button fills the
        // underlay's client height.
        btnFooterSortListNeu->SetHeight(ug->ClientHeight());
        SortLabel->SetVisible(sl.shown);
        if (sl.shown && sl.w > 0) SortLabel->SetBounds(sl.l, sl.t, sl.w, SortLabel->Height());

        if (TqkEdit* e = eFooterSuchFeld) {
            e->SetVisible(sfl.shown);
            if (sfl.shown && S > 0) {
                // The enlarged field takes up to 400 but ends before the buttons: with the panel
                // at 500 and X = 154 it gets 326. Without the panel, 50 units stay free at the
                // footer's right edge.
                if (suchfeldgross)
                    S = pFooterpanelButtons->Visible() ? std::min(W(400), pFooterpanelButtons->Left() - W(20) - X)
                                                       : std::min(W(400), FooterPanel->Width() - W(50) - X);
                if (schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7) {
                    // Leaving out seClient lets the field's own colour show as its background,
                    // while font and border still follow the VCL style.
                    e->SetStyleElements(seFont | seBorder);
                    const TColor hg = oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : clBtnFace;
                    if (QkColorSwitch(hg, u"Edit", u"Hintergrund") != e->Color()) e->SetColor(QkColorSwitch(0, u"Panel", u"Hintergrund"));
                }
                if (btnfootersuchereset && btnFootersucheinfo && shapefootersucheklein) {
                    // Z reserves room for the hit count, which is shown only beside the enlarged
                    // field. In the normal field it is 0 and the reset button follows directly.
                    const Integer Z = suchfeldgross ? H(20) + lFootersucheanzahl->Width() : 0;
                    const Integer rw = btnfootersuchereset->Width(), iw = btnFootersucheinfo->Width();
                    // The frame starts at the magnifier; where that is hidden (classic footer), at the field.
                    const Integer lupeLinks = lupe && lupe->Visible() ? lupe->Left() : X - W(2);
                    // S covers the field together with its two buttons, so their widths come off:
                    // S = 100 with buttons of 18 each leaves 59 for the text.
                    e->SetBounds(X, sfl.t + H(2), S - rw - iw - W(5) - Z, e->Height());
                    // The widths taken from the field are added back, so the frame is X + S -
                    // lupeLinks wide. With X = 154, S = 100 and the magnifier at 118 it is 136
                    // wide, from 116 to 252.
                    shapefootersucheklein->SetBounds(lupeLinks - W(2), e->Top() - H(4),
                                                     e->Left() + e->Width() + Z + rw + iw + W(5) - lupeLinks, e->Height() + H(5));
                    lFootersucheanzahl->SetTop(shapefootersucheklein->Top());
                    lFootersucheanzahl->SetHeight(shapefootersucheklein->Height());
                    lFootersucheanzahl->SetLeft(e->Left() + e->Width());
                    lFootersucheanzahl->SetVisible(suchfeldgross);
                    shapefootersucheklein->SetVisible(true);
                    // The shape draws the frame around magnifier, field and buttons, so the field
                    // must not draw a border of its own. The magnifier is brought to the front to
                    // keep the shape from covering it.
                    e->SetBorderStyle(bsNone);
                    if (lupe) lupe->BringToFront();
                    btnfootersuchereset->SetLeft(e->Left() + e->Width() + Z);
                    btnfootersuchereset->SetTop((e->Height() - btnfootersuchereset->Height()) / 2 + e->Top());
                    btnFootersucheinfo->SetLeft(btnfootersuchereset->Left() + rw);
                    btnFootersucheinfo->SetTop((e->Height() - btnFootersucheinfo->Height()) / 2 + e->Top());
                } else {
                    e->SetBounds(X, sfl.t + H(2), S, e->Height());
                }
            } else {
                // Frame and buttons belong to the field and would otherwise be left standing
                // alone. Zeige copes with those that do not exist.
                Zeige(shapefootersucheklein, false);
                Zeige(btnfootersuchereset, false);
                Zeige(btnFootersucheinfo, false);
            }
        }
        if (TCheckBox* c = checkboxFooterSuchfeldSQL) {
            c->SetVisible(sq.shown);
            if (sq.shown && sq.w > 0) c->SetBounds(sq.l, sq.t, sq.w, sq.h);
        }
        // MinSchalterVisible hides only the control; neighbours were placed by yr.shown, so its
        // room stays free.
        jahr->SetVisible(yr.shown && !MinSchalterVisible);
        if (jahr->Visible() && yr.w > 0) jahr->SetBounds(yr.l, yr.t, yr.w, yr.h);
        if (TToolBar* t = ToolbarFooterHR) {
            t->SetVisible(tb.shown);
            if (tb.shown && tb.w > 0) {
                // Centred on the final footer height, which was not yet known in step 4. The top
                // set there served only as a reference for the elements placed in between.
                tb.t = (footerpanelheight - tb.h) / 2;
                t->SetBounds(tb.l, tb.t, tb.w, tb.h);
                if (btnFooterEdit) btnFooterEdit->SetTop((footerpanelheight - btnFooterEdit->Height()) / 2);
            }
        }
        if (TImage* i = ImageFooterSchnellsuche_alt) {
            i->SetVisible(qi.shown);
            if (qi.shown && qi.w > 0) i->SetBounds(qi.l, qi.t, qi.w, qi.h);
        }
    } catch (...) {
        // Drawing and the guard are restored before the failure reaches the caller.
        ende();
        throw;
    }
    ende();
}
