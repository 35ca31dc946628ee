// The look of the record lists: fonts, grid lines, the sort-order and view menus, the footer and
// the rounded frame of the new layout; the panels of a list window around the list; the column
// fonts and row height brought back to the list's own font.
#include "core/settings/setup_layout.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_brow.h"
#include "ui/layout/layout_farben_intern.h"
#include "ui/layout/layout_intern.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

using namespace kv::detail;

namespace {

// Hs and Ws turn design units into screen pixels along the height or the width; without a form the
// number passes unchanged.
Integer Hs(TqkForm* f, Integer n) { return f ? f->Wert2ScreenX(n, eFontFaktorHeight) : n; }
Integer Ws(TqkForm* f, Integer n) { return f ? f->Wert2ScreenX(n, eFontFaktorWidth) : n; }

// The string toolkit decides when it exists. The fallback tests only which characters occur, not
// their arrangement, and an empty text is no number.
bool IstZahl(const String& s) {
    if (oStrings) return oStrings->IstZahl(s, false);
    if (s.empty()) return false;
    for (char16_t c : s)
        if (!((c >= u'0' && c <= u'9') || c == u' ' || c == u'$' || c == u',' || c == u'.' || c == 146 || c == 160))
            return false;
    return true;
}

// One line of the sort orders as (text, code): a grouped line "name (A12)" gives its name and
// code; otherwise the code is taken from the line's last five characters, which the text loses.
std::pair<String, String> SortEintrag(const String& L, bool gruppiert) {
    const std::size_t auf = L.find(u'(');
    // A line without "(" and any line of an ungrouped list keep their whole text and get an empty
    // code; the rules below apply to grouped lines only.
    if (auf == String::npos || !gruppiert) return {L, String()};
    const std::size_t zu = L.find(u')', auf);
    const String C = zu == String::npos ? L.substr(auf + 1) : L.substr(auf + 1, zu - auf - 1);
    // Accepts exactly one capital letter followed by two characters that pass IstZahl: "Name
    // (A12)" gives ("Name", "A12"). Without a closing bracket the rest of the line is taken as the
    // code.
    if (C.size() == 3 && C[0] >= u'A' && C[0] <= u'Z' && IstZahl(C.substr(1))) return {Trim(L.substr(0, auf)), C};
    // Other codes are cut from the end: "Datum (12)" has 10 characters, so n is 5, ende is "
    // (12)", and the result is ("Datum", "12"). A line shorter than five characters is searched
    // whole and leaves an empty text; without ")" the code stays empty.
    const std::size_t n = L.size() >= 5 ? L.size() - 5 : 0;
    const String ende = L.substr(n);
    String code = ende;
    if (const std::size_t a = ende.find(u'('); a != String::npos) code = ende.substr(a + 1);
    const std::size_t b = code.find(u')');
    code = b == String::npos ? String() : code.substr(0, b);
    return {L.substr(0, n), code};
}

void KeineBevel(TPanel* p) {
    if (p) p->SetBevelOuter(bvNone);
}

// Margins count only while AlignWithMargins is set, so both are set together. A missing control is
// ignored, which lets callers pass optional parts of the list unchecked.
void Raender(TControl* c, Integer l, Integer t, Integer r, Integer b) {
    if (!c) return;
    c->SetAlignWithMargins(true);
    c->Margins().SetLeft(l);
    c->Margins().SetTop(t);
    c->Margins().SetRight(r);
    c->Margins().SetBottom(b);
}

}  // namespace

void ToLayoutBasis::BrowserKv4(IqkBrowLayout* brow) {
    LayoutSpur(u"ToLayoutBasis.BrowserKv4 in", 1);
    BrowserKv4Prim(brow, true);
    LayoutSpur(u"ToLayoutBasis.BrowserKv4 out", 2);
}

// Leaves out the search for the current sort entry, then resets the grid's font settings once more
// at the end.
void ToLayoutBasis::BrowserKv4ohneKey(IqkBrowLayout* liste) {
    BrowserKv4Prim(liste, false);
    if (IqkBrowKv4* brow = liste ? liste->Kv4Teil() : nullptr) brow->GridSetFontSettingsX(String(), 0, 0);
}

// Works in a fixed sequence: grid options and fonts, the two menus, visibility of the selectors,
// footer measures and frame, and finally the resize that lays it all out. It may run repeatedly on
// one list: menus that exist are kept, the rest is set again.
void ToLayoutBasis::BrowserKv4Prim(IqkBrowLayout* eingabe, bool mitKey) {
    IqkBrowKv4* brow = eingabe ? eingabe->Kv4Teil() : nullptr;
    if (!brow) return;
    TqkForm* f = brow->GetSkalForm();
    TqkPaintPanel* liste = brow->BrowPanel();
    TStringGrid* sg = brow->StringGrid();
    TDBGrid* dg = brow->DBGrid();
    const bool nurNeu = NurNeuLayout();

    const bool kv5 = layoutKv5() || layoutTS5();
    brow->kv5layout() = kv5;
    if (kv5) {
        // The horizontal-line option decides for the whole group: if it is set, all four line
        // options go. The data grid below is handled the same way through dgRowLines.
        if (sg && (sg->Options() & goHorzLine))
            sg->SetOptions(sg->Options() & ~(goHorzLine | goVertLine | goFixedHorzLine | goFixedVertLine));
        if (dg && (dg->Options() & dgRowLines)) dg->SetOptions(dg->Options() & ~(dgColLines | dgRowLines));
    }
    KeineBevel(brow->CaptionPanel());
    brow->GridSetDefaultdrawing(false);
    brow->GridSetFontSettingsX(String(), 0, 0);
    // From here the grids and the list hold their own font, so a font change of the parent no
    // longer reaches them.
    if (sg) sg->SetParentFont(false);
    if (dg) dg->SetParentFont(false);
    if (TControl* dl = brow->DBListe()) dl->SetParentFont(false);
    // The buttons go the other way and follow the font of the panel around them.
    if (liste)
        for (Integer i = 0; i < liste->ComponentCount(); ++i)
            if (auto* b = dynamic_cast<TqkBitBtn*>(liste->Components(i))) b->SetParentFont(true);

    if (TLabel* sl = brow->SortLabel()) {
        sl->Font().SetName(oSetups ? oSetups->GetFontName() : sl->Font().Name());
        CheckStyleKontrast(sl->Font(), false);
        if (f) {
            // A result of zero or less would be no usable size, so the label then keeps its own.
            const Integer gr = f->RemFontX(1, nullptr);
            if (gr > 0) sl->Font().SetSize(gr);
        }
        sl->SetCaption(Uebersetze(u"S&ortierung:"));
        sl->SetParentFont(false);
    }

    // A reference to the list's own pointer, so the menu made here is stored in the list and found
    // again on the next call. Its entries are therefore read from tsSortList only once.
    TPopupMenu*& sortMenue = brow->SortlistMenu();
    if (!sortMenue) {
        LayoutSpur(u"ToLayoutBasis.BrowserKv4Prim Aufbau Sortlistmenu createmenu in", 0);
        sortMenue = new TPopupMenu(liste);
        // Manual hotkeys stop the VCL from inserting accelerator marks into the captions.
        sortMenue->SetAutoHotkeys(maManual);
        sortMenue->SetOwnerDraw(true);
        const TStrings& zeilen = brow->tsSortList();
        for (Integer i = 0; i < zeilen.Count(); ++i) {
            const auto [text, code] = SortEintrag(zeilen[i], brow->SortListIstGruppiert());
            brow->SortlistItemsadd2(text, code);
        }
        LayoutSpur(u"ToLayoutBasis.BrowserKv4Prim Aufbau Sortlistmenu out (" + IntToStr(sortMenue->Items().Count()) + u")",
                   0);
    }
    // The footer button must exist before the menu can be attached, so the footer elements are
    // created on demand here; the result is still tested for null.
    if (!brow->btnFooterSortListNeu()) brow->InitFooterElemente(false);
    if (TqkBitBtn* b = brow->btnFooterSortListNeu()) b->SetqkMenue(sortMenue);

    if (mitKey) {
        const Integer aktuell = brow->GetCurrentKeyNr();
        // Looks backwards from the key number to the list position: each index from 0 to 100 is
        // translated into its key, and the first one equal to the current key is selected. Without
        // a match the selected index stays as it was.
        for (Integer i = 0; i <= 100; ++i) {
            // The flag is raised only around the SortList2Key call and then returned to its
            // earlier value, since the search just needs the number; lo and hi are discarded.
            bool& ohne = brow->SortList2KeyOhneAction();
            const bool vorher = ohne;
            ohne = true;
            String lo, hi;
            const Integer k = brow->SortList2Key(i, lo, hi);
            ohne = vorher;
            if (k == aktuell) {
                brow->SetSortlistItemIndex(i);
                break;
            }
        }
    }

    TPopupMenu*& ansicht = brow->AnsichtMenu();
    if (!ansicht) {
        ansicht = new TPopupMenu(liste);
        ansicht->SetAutoHotkeys(maManual);
        // Unlike the sort menu, this one is drawn by the list only while no style is in use. The
        // draw and measure handlers are attached in either case.
        ansicht->SetOwnerDraw(!UseThemes());
        const TStrings& zeilen = brow->tsAnsicht();
        for (Integer i = 0; i < zeilen.Count(); ++i) {
            auto* it = new TMenuItem(ansicht);
            it->SetRadioItem(true);
            it->SetCaption(zeilen[i]);
            it->SetChecked(i == brow->tsansichtindex());
            const Integer n = ansicht->Items().Count();
            // n counts the items already added, so the 11th, 21st and so on start a new column: 25
            // views give columns of 10, 10 and 5.
            if (n > 0 && n % 10 == 0) it->SetBreak(mbBarBreak);
            // The handlers capture the bare brow pointer, so the list object must live as long as
            // this menu can fire events.
            it->OnClick = [brow](TObject* s) { brow->AnsichtChange(s); };
            it->OnDrawItem = [brow](TObject* s, TCanvas* c, const TRect& r, bool sel) {
                brow->MenuItemallgDrawItem(s, c, r, sel);
            };
            it->OnMeasureItem = [brow](TObject* s, TCanvas* c, Integer& w, Integer& h) {
                brow->MenuItemallgMeasureItem(s, c, w, h);
            };
            ansicht->Items().Add(it);
        }
    }
    if (TqkBitBtn* b = brow->btnFooterAnsichtNeu()) b->SetqkMenue(ansicht);
    // A selector is worth showing only when there is a choice, hence at least two entries; the
    // sort selector below follows the same rule.
    brow->SetAnsichtVisible(brow->AnsichtItemsCount() >= 2);

    // Row 0 is the header: 32 design units high in the new layout, 24 otherwise. It needs at least
    // one row to exist and is written only when the height differs.
    if (kv5 && sg && sg->RowCount() > 0) {
        const Integer soll = Hs(f, nurNeu ? 32 : 24);
        if (sg->RowHeights(0) != soll) sg->SetRowHeights(0, soll);
    }
    // The selector's visibility first: its relayout of the panels would give the footer its own
    // height again.
    brow->SetSortlistVisible(brow->tsSortList().Count() >= 2);
    brow->GridSetBorderstyle(bsNone);
    TqkPaintPanel* unter = brow->GridUntergrund();
    if (unter) unter->SetBevelOuter(nurNeu ? bvNone : bvLowered);
    brow->footerpanelheight() = Hs(f, 38);

    if (TLabel* sl = brow->SortLabel()) sl->OnClick = [brow](TObject* s) { brow->SortListNeuOnClick(s); };
    brow->footerpanelobrand() = Hs(f, 6);
    if (sg) sg->SetDoubleBuffered(true);
    if (dg) dg->SetDoubleBuffered(true);

    // Overrides the bevel chosen just above: in this contrast scheme the background panel has
    // none, even in the older layouts.
    if (Farbschema() == eFarbschemaKontrastKV5 && unter) {
        unter->SetBevelInner(bvNone);
        unter->SetBevelOuter(bvNone);
    }

    // The rounded frame is split over two panels: the background panel draws the upper corners and
    // the footer the lower ones. The narrow margins keep the grid and scroll bars off the frame
    // line, which they would otherwise cover.
    if (nurNeu && brow->brAbgerundet() && !UseThemes()) {
        if (liste) liste->SetBorderStyle(bsNone);
        Raender(dg, Ws(f, 1), Hs(f, 1), 0, 0);
        Raender(brow->VertScrollBar(), 0, Hs(f, 1), Ws(f, 1), 0);
        Raender(brow->HorizScrollBar(), Ws(f, 1), 0, Ws(f, 1), 0);
        Raender(brow->DBListe(), 0, Hs(f, 2), 0, 0);
        if (unter) unter->SetMuster(ePaintPSeitenAbgerundetO);
        if (TqkPaintPanel* fuss = brow->FooterPanel()) {
            Raender(fuss, 0, 0, 0, 0);
            fuss->SetMuster(ePaintPSeitenAbgerundetU);
            fuss->SetBevelInner(bvNone);
            fuss->SetBevelOuter(bvNone);
        }
    }

    // Comes after the heights, margins and visibilities above, so that this layout pass works with
    // their final values.
    brow->BrowResize();
    if (brow->getBrowTyp() == eBrowTypStringgrid) brow->Wechsle_Sortierung(true);
}

// Works in two passes: the general part sets colours and sizes for every look, then the layoutKv5
// block replaces some of them. The order matters, because the second pass must win. Each control
// is tested before use, as any of them may be none.
void ToLayoutBasis::AnpassungLayoutBrow(TqkForm* tf, TqkPaintPanel* pForm, TPanel* panelalle, TPanel* paneloben,
                                        TqkPaintPanel* panelunten, IqkBrowLayout* eingabe, TSRGradient* gradientoben,
                                        TSRGradient* gradientunten, TBevel* bevelunten, TBevel* bevelunten2,
                                        TLabel* lcaption, TPanel* panelabstand, TqkPaintPanel* panelbuttonskv4,
                                        Integer btnheight, TqkPaintPanel* btnRandrechts, TqkPaintPanel* btnRandlinks,
                                        TqkPaintPanel* browrandrechts, TqkPaintPanel* browrandlinks, bool mitlogo,
                                        bool mitMuster, bool hgcolor, Integer untenheight) {
    (void)pForm, (void)mitlogo, (void)mitMuster, (void)untenheight;
    LayoutSpur(u"ToLayoutBasis.AnpassungLayoutBrow in", 1);
    IqkBrowKv4* brow = eingabe ? eingabe->Kv4Teil() : nullptr;
    const TColor B = Seitenhintergrund();
    // B is the page background, K the colour around the list: the configured window colour if
    // hgcolor is set and settings exist, else B. In the new layout K also passes through the
    // style's panel background role.
    TColor K = hgcolor && oSetups ? oSetups->getLayout()->HGColorEingFenster_gc : B;
    if (NurNeuLayout()) K = ColorSwitch_gc(K, u"Panel", u"Hintergrund");
    auto H = [tf](Integer n) { return Hs(tf, n); };

    if (panelalle) {
        panelalle->SetBevelOuter(bvNone);
        panelalle->SetColor(K);
    }
    if (panelunten) {
        panelunten->SetBevelOuter(bvNone);
        panelunten->SetColor(B);
        panelunten->Font().SetColor(Kontrastfarbe(B));
        // Only the extra 6 is scaled; btnheight is used as it comes, so it must already be in
        // screen pixels.
        panelunten->SetHeight(btnheight + H(6));
    }
    if (brow) {
        // The same value BrowserKv4Prim sets, so this method does not depend on that one having
        // run first.
        brow->kv5layout() = layoutKv5() || layoutTS5();
        brow->freeohnespalten() = true;
        if (TqkPaintPanel* l = brow->BrowPanel()) {
            l->SetColor(K);
            l->SetBevelOuter(bvNone);
        }
        brow->GridSetBorderstyle(bsNone);
        if (TLabel* sl = brow->SortLabel()) sl->Font().SetColor(Kontrastfarbe(B));
        if (TPanel* h = brow->HeadPanel()) {
            h->SetColor(K);
            h->SetHeight(H(20));
        }
        if (TPanel* c = brow->CaptionPanel()) {
            c->SetColor(K);
            c->SetBevelOuter(bvNone);
        }
        if (TqkPaintPanel* fuss = brow->FooterPanel()) {
            // A list with this layout set keeps its footer colour at this point; the layoutKv5
            // block further down colours the footer without asking.
            if (!brow->brLayoutSetHat(ebrLayoutListe1)) fuss->SetColor(K);
            fuss->SetBevelOuter(bvNone);
        }
    }
    if (bevelunten && panelunten) {
        bevelunten->SetBounds(0, 0, panelunten->ClientWidth(), bevelunten->Height());
        bevelunten->SetVisible(true);
    }
    if (bevelunten2 && panelunten) {
        // The second bevel sits 2 scaled units above the lower edge. It relies on the panel height
        // set above, so it must come after it.
        bevelunten2->SetBounds(0, panelunten->ClientHeight() - H(2), panelunten->ClientWidth(), bevelunten2->Height());
        bevelunten2->SetVisible(true);
    }
    if (gradientoben) {
        // The two gradients mirror each other: the upper one ends in the page colour and the lower
        // one starts with it, so both join the list area without a visible edge.
        gradientoben->SetStartColor(Prozent(B, 50));
        gradientoben->SetEndColor(B);
    }
    if (gradientunten) {
        gradientunten->SetStartColor(B);
        gradientunten->SetEndColor(Prozent(B, 50));
    }
    if (paneloben) paneloben->SetColor(B);
    if (lcaption && oSetups) lcaption->Font().SetColor(oSetups->getLayout()->UeberschriftColorKlassisch_gc);
    if (panelbuttonskv4 && panelunten) {
        panelbuttonskv4->SetBounds(0, H(5), panelunten->Width(), panelbuttonskv4->Height());
        // Takes over the colour panelunten was given above, so the button bar does not stand out
        // from its background.
        panelbuttonskv4->SetColor(panelunten->Color());
    }
    if (layoutKv5()) {
        if (brow) {
            // Replaces the K colours of footer and head panel with the configured list colour. The
            // sort label's font colour was chosen against B and is therefore worked out again for
            // the new background.
            const TColor lc = oSetups ? oSetups->globBrowColorkv5_gc : K;
            if (TqkPaintPanel* fuss = brow->FooterPanel()) fuss->SetColor(lc);
            if (TPanel* h = brow->HeadPanel()) h->SetColor(lc);
            if (TLabel* sl = brow->SortLabel()) sl->Font().SetColor(Kontrastfarbe(lc));
            // CaptionPanel is handed out as a plain TPanel, but only a TqkPaintPanel has a
            // pattern; any other panel is just stretched over the free area.
            if (auto* c = dynamic_cast<TqkPaintPanel*>(brow->CaptionPanel())) {
                c->SetAlign(alClient);
                c->SetMuster(ePaintPSeiten);
            } else if (TPanel* c2 = brow->CaptionPanel()) {
                c2->SetAlign(alClient);
            }
        }
        if (panelabstand) panelabstand->SetVisible(false);
        for (TqkPaintPanel* p : {btnRandrechts, btnRandlinks})
            if (p) {
                p->SetVisible(true);
                p->SetMuster(ePaintPSeitenHell);
            }
        for (TqkPaintPanel* p : {browrandrechts, browrandlinks})
            if (p) {
                p->SetVisible(true);
                p->SetMuster(ePaintPSeiten);
            }
        if (panelbuttonskv4) Win10Schalterleiste(panelbuttonskv4, 10, true);
        // The VCL orders controls of equal alignment by their position, so a large Top puts the
        // bar lowest among its top- or bottom-aligned siblings. An unaligned bar is left out,
        // because it really would move to 1000.
        if (panelbuttonskv4 && !NurNeuLayout() && panelbuttonskv4->Align() != alNone) panelbuttonskv4->SetTop(1000);
    }
    // Shown in every look, and only after its bounds and colour are settled.
    if (panelbuttonskv4) panelbuttonskv4->SetVisible(true);
    LayoutSpur(u"ToLayoutBasis.AnpassungLayoutBrow out", 2);
}

void ToLayoutBasis::ResetBrowFontsizealt(IqkBrowLayout* eingabe, bool mitRow) {
    IqkBrowKv4* brow = eingabe ? eingabe->Kv4Teil() : nullptr;
    if (!brow) return;
    // The columns of this window layer draw in the grid's font, which takes the canvas font's size.
    if (TDBGrid* dg = brow->DBGrid()) dg->Font().SetSize(dg->Canvas().Font().Size());
    if (mitRow)
        if (TStringGrid* sg = brow->StringGrid()) {
            // The row height is passed with the inverse of the font scale: a factor of 1.25 gives
            // 0.8. Without settings, or with a factor of zero or less, 1.0 is used, which also
            // avoids a division by zero.
            const double skal = oSetups ? oSetups->GetFontSkalFaktor() : 1.0;
            // The text height is measured with the font the canvas holds at this moment, so the
            // fonts must be in place before this call.
            brow->GridSetDefaultRowHeightalt(sg->Canvas().TextHeight(u"X"), skal > 0 ? 1.0 / skal : 1.0);
        }
}
