// The footer elements that the sort orders, the views and the cell editor use (sort button on its
// panel, view button, edit button), the footer pass that makes and shows them, the record hint
// and the painters of the list's owner-drawn menu items; as far as those parts need them.
#include "ui/browser/qkbrow.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_layout_dienste.h"

namespace {
// Segoe UI stands in while no settings are loaded.
String FontName() { return oSetups ? oSetups->GetFontName() : String(u"Segoe UI"); }
}  // namespace

// Runs on every footer pass, so each element is made only if it is still missing. The list is the
// owner of the elements and frees them with itself.
void TqkBrow::InitFooterElemente(bool) {
    TqkForm* sf = GetSkalForm();
    if (!btnFooterSortListNeuUG) {
        btnFooterSortListNeuUG = new TqkPaintPanel(this);
        btnFooterSortListNeuUG->SetParent(FooterPanel);
        btnFooterSortListNeuUG->SetAutoSize(true);
        btnFooterSortListNeuUG->SetBevelInner(bvNone);
        btnFooterSortListNeuUG->SetBevelOuter(bvNone);
        btnFooterSortListNeuUG->SetParentColor(true);
        btnFooterSortListNeuUG->SetVisible(tssortlistvisible);
        btnFooterSortListNeu = new TqkBitBtn(this);
        btnFooterSortListNeu->SetParent(btnFooterSortListNeuUG);
        btnFooterSortListNeu->Font().SetName(FontName());
        if (sf) btnFooterSortListNeu->Font().SetSize(sf->RemFontX(1.0, nullptr));
        btnFooterSortListNeu->SetParentFont(false);
        Integer pos = -1;
        UpdateSortlistButton(pos);
    }
    SortLabel->SetFocusControl(btnFooterSortListNeu);
    if (!btnFooterAnsichtNeu) {
        btnFooterAnsichtNeu = new TqkBitBtn(this);
        btnFooterAnsichtNeu->SetParent(FooterPanel);
        btnFooterAnsichtNeu->Font().SetName(FontName());
        QkCheckStyleKontrast(btnFooterAnsichtNeu->Font(), false);
        if (sf) btnFooterAnsichtNeu->Font().SetSize(sf->RemFontX(1.0, nullptr));
        btnFooterAnsichtNeu->SetParentFont(false);
        btnFooterAnsichtNeu->SetCaption(Uebersetze(u"Ansicht") + (QkUseThemes() ? String(u"  \x25BC") : String()));
        // Starts hidden; AnpassungPanels shows it according to btnAnsichtneu_visible.
        btnFooterAnsichtNeu->SetVisible(false);
    }
    // The edit button is made only in the table layout and only if the owner supplies cell texts.
    // SetEditorModus counts on this: it runs the footer pass and gives up if there is still no
    // button.
    if (!btnFooterEdit && OnBrowTextausZelle && brLayout == ebrLayoutLang) {
        btnFooterEdit = new TSpeedButton(this);
        btnFooterEdit->SetParent(FooterPanel);
        btnFooterEdit->SetBounds(20, 1, 30, 20);
        btnFooterEdit->SetGroupIndex(1);
        // A button alone in its group can be released by a click only with this setting; without
        // it the button would stay down.
        btnFooterEdit->SetAllowAllUp(true);
        btnFooterEdit->SetTransparent(true);
        btnFooterEdit->SetFlat(true);
        btnFooterEdit->SetHint(Uebersetze(u"direktes Editieren in der Liste"));
        btnFooterEdit->SetVisible(true);
        btnFooterEdit->OnClick = [this](TObject* s) { EditorModusOnClick(s); };
        SetParentColor(true);
    }
}

void TqkBrow::AnpassungPanels() {
    InitFooterElemente(false);
    // Must come before the placing below, which reads the button's visibility to decide whether it
    // takes up room.
    if (btnFooterAnsichtNeu) btnFooterAnsichtNeu->SetVisible(btnAnsichtneu_visible);
    // Left to right: sort label and button, view button, edit button. The sort button shows its
    // caption in two lines ("Sortieren nach:" above the order).
    if (btnFooterSortListNeu && sortlabel_visible) {
        // The footer's canvas is borrowed for measuring, and its font is put back afterwards. A
        // text height of 15 gives 2 * 15 + 6 = 36: a footer of 30 grows to 36, a higher one is not
        // reduced.
        TCanvas& c = FooterPanel->getCanvas();
        const TFont alt = c.Font();
        c.Font().Assign(btnFooterSortListNeu->Font());
        const Integer zwei = 2 * c.TextHeight(u"Xg") + 6;
        c.Font().Assign(alt);
        if (FooterPanel->Height() < zwei) FooterPanel->SetHeight(zwei);
    }
    // x is the left edge of the next element and moves on with each visible one. A search field at
    // 10 with a width of 150 gives 166; without it the row starts at 2.
    Integer x = eFooterSuchFeld && eFooterSuchFeld->Visible() ? eFooterSuchFeld->Left() + eFooterSuchFeld->Width() + 6 : 2;
    if (sortlabel_visible && btnFooterSortListNeuUG && btnFooterSortListNeuUG->Visible()) {
        SortLabel->SetVisible(true);
        SortLabel->SetLeft(x);
        x += SortLabel->Width() + 4;
        btnFooterSortListNeuUG->SetBounds(x, 1, btnFooterSortListNeu->Width(), FooterPanel->ClientHeight() - 2);
        // Relative to its own panel, hence 0, 0; panel and button get the same size.
        btnFooterSortListNeu->SetBounds(0, 0, btnFooterSortListNeu->Width(), FooterPanel->ClientHeight() - 2);
        x += btnFooterSortListNeu->Width() + 6;
    } else {
        SortLabel->SetVisible(false);
    }
    if (btnFooterAnsichtNeu && btnFooterAnsichtNeu->Visible()) {
        // The width has to be fitted to the caption first, since the bounds and the next x are
        // taken from it.
        btnFooterAnsichtNeu->SetqkautoWidth(Wert2ScreenX(16, false, eFontFaktorWidth));
        btnFooterAnsichtNeu->SetBounds(x, 1, btnFooterAnsichtNeu->Width(), FooterPanel->ClientHeight() - 2);
        x += btnFooterAnsichtNeu->Width() + 6;
    }
    // Only moved: size and top stay as set when the button was made.
    if (btnFooterEdit && btnFooterEdit->Visible()) btnFooterEdit->SetLeft(x);
}

bool TqkBrow::ShowHint(bool) { return false; }

// Paints an entry of the size that MenuItemallgMeasureItem reports, so both must change together.
// AnsichtItemsadd and BaueAnsichtMenu hang the pair on each entry; it takes effect only in
// owner-drawn menus, that is, without themes.
void TqkBrow::MenuItemallgDrawItem(TObject* Sender, TCanvas& ACanvas, const TRect& ARect, bool Selected) {
    QkPopupZeichnen(dynamic_cast<TMenuItem*>(Sender), &ACanvas, ARect, Selected, GetSkalForm(), DatumZeichen);
}

void TqkBrow::MenuItemallgMeasureItem(TObject* Sender, TCanvas& ACanvas, Integer& Width, Integer& Height) {
    QkPopupMessen(dynamic_cast<TMenuItem*>(Sender), &ACanvas, Width, Height, GetSkalForm());
}
