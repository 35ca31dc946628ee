// The record list as the layout engine's list look sees it: its panels, grids, sort orders, views
// and menus, and the footer's sort-order and view buttons.
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_brow.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_mousedbgrid.h"

// Adapter through which the layout engine works on a list by way of IqkBrowKv4. It keeps no
// copies: getters read the list's members at the time of the call, and methods pass on to the list
// or, for menu items, to LayoutObjekt(). Several getters return references, so the engine writes
// straight into the list's fields. Kv4Teil hands the adapter out and creates it on the first
// request.
class TqkBrowKv4Teil final : public TComponent, public IqkBrowKv4 {
public:
    // The list is owner component and target in one: it frees the adapter, so b_ stays valid as
    // long as the adapter exists. b is dereferenced here and must not be null.
    explicit TqkBrowKv4Teil(TqkBrow* b) : TComponent(b), b_(*b) {}

    // The list is itself a TqkPaintPanel and hands itself out as the outer panel.
    TqkPaintPanel* BrowPanel() override { return &b_; }
    TLabel* SortLabel() override { return b_.SortLabel; }
    TPanel* CaptionPanel() override { return b_.CaptionPanel; }
    TPanel* HeadPanel() override { return b_.HeadPanel; }
    TqkPaintPanel* FooterPanel() override { return b_.FooterPanel; }
    TqkPaintPanel* GridUntergrund() override { return b_.GridUntergrund; }
    TControl* VertScrollBar() override { return b_.VertScrollBar; }
    TControl* HorizScrollBar() override { return b_.HorizScrollBar; }
    TqkBitBtn* btnFooterSortListNeu() override { return b_.btnFooterSortListNeu; }
    TqkBitBtn* btnFooterAnsichtNeu() override { return b_.btnFooterAnsichtNeu; }
    // The controls belong to display controllers that may not exist yet, so callers of this and
    // the next two getters must expect null.
    TStringGrid* StringGrid() override { return b_.BrowStringGridCtrl ? b_.BrowStringGridCtrl->Grid : nullptr; }
    TDBGrid* DBGrid() override { return b_.BrowDBGridCtrl ? b_.BrowDBGridCtrl->Grid : nullptr; }
    TControl* DBListe() override { return b_.BrowDBListeCtrl ? b_.BrowDBListeCtrl->DBControl() : nullptr; }
    // Returned as a reference, so the list of sort orders must have been created before the call.
    // The same holds for tsAnsicht.
    TStrings& tsSortList() override { return *b_.tsSortList; }
    bool SortListIstGruppiert() const override { return b_.SortListIstGruppiert; }
    // A writable reference: what the engine assigns is at once the list's own state. The same goes
    // for kv5layout, the two footer measures and freeohnespalten.
    bool& SortList2KeyOhneAction() override { return b_.SortList2KeyOhneAction; }
    TStrings& tsAnsicht() override { return *b_.tsAnsicht; }
    Integer tsansichtindex() const override { return b_.tsansichtindex; }
    // A reference to the pointer, so the engine can install or exchange the menu itself. For
    // AnsichtMenu this matters to TesteLayout, which takes the views from the menu as soon as
    // there is one.
    TPopupMenu*& SortlistMenu() override { return b_.SortlistMenu; }
    TPopupMenu*& AnsichtMenu() override { return b_.AnsichtMenu; }
    bool& kv5layout() override { return b_.kv5layout; }
    Integer& footerpanelheight() override { return b_.footerpanelheight; }
    Integer& footerpanelobrand() override { return b_.footerpanelobrand; }
    bool brAbgerundet() const override { return b_.brAbgerundet; }
    bool& freeohnespalten() override { return b_.freeohnespalten; }
    // brLayoutSet holds one bit per layout. With the bits 0101 set, a mask of 0100 gives true and
    // one of 0010 gives false.
    bool brLayoutSetHat(enumbrLayoutInhalt l) const override { return (b_.brLayoutSet & brLayoutBit(l)) != 0; }

    TqkForm* GetSkalForm() override { return b_.GetSkalForm(); }
    enumBrowTyp getBrowTyp() override { return b_.getBrowTyp(); }
    void GridSetDefaultdrawing(bool b) override { b_.GridSetDefaultdrawing(b); }
    void GridSetFontSettingsX(const String& name, Integer size, TFontStyles style) override {
        b_.GridSetFontSettingsX(name, size, style);
    }
    void GridSetBorderstyle(TFormBorderStyle b) override { b_.GridSetBorderstyle(b); }
    void GridSetDefaultRowHeightalt(Integer zh, double f) override { b_.GridSetDefaultRowHeightalt(zh, f); }
    void InitFooterElemente(bool increate) override { b_.InitFooterElemente(increate); }
    void SortlistItemsadd2(const String& text, const String& code) override { b_.SortlistItemsadd2(text, code); }
    void SetSortlistItemIndex(Integer index) override { b_.SetSortlistItemIndex(index); }
    void SetSortlistVisible(bool visible) override { b_.SetSortlistVisible(visible); }
    void SetAnsichtVisible(bool visible) override { b_.SetAnsichtVisible(visible); }
    Integer AnsichtItemsCount() override { return b_.AnsichtItemsCount(); }
    // The list works with TKeyStr bounds, which do not fit the String parameters. They go into
    // local variables and are dropped; the caller gets only the return value, and lowKey and
    // highKey stay as they were.
    Integer SortList2Key(Integer index, String& lowKey, String& highKey) override {
        (void)lowKey, (void)highKey;
        TKeyStr lo, hi;
        return b_.SortList2Key(index, lo, hi);
    }
    Integer GetCurrentKeyNr() override { return b_.GetCurrentKeyNr(); }
    void Wechsle_Sortierung(bool aktualisierebrowser) override { b_.Wechsle_Sortierung(aktualisierebrowser); }
    void BrowResize() override { b_.BrowResize(); }
    void AnsichtChange(TObject* Sender) override { b_.AnsichtChange(Sender); }
    // The interface passes a pointer but the layout object takes a reference, so a call without a
    // canvas ends here. The list contributes only its form for the scaling.
    void MenuItemallgDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected) override {
        if (ACanvas) LayoutObjekt().GlobPopupDrawItemallg(Sender, *ACanvas, ARect, Selected, b_.GetSkalForm(), false);
    }
    // Without a canvas Width and Height keep the values they came with.
    void MenuItemallgMeasureItem(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height) override {
        if (ACanvas) LayoutObjekt().GlobPopupMeasureItemallg(Sender, *ACanvas, Width, Height, b_.GetSkalForm());
    }
    void SortListNeuOnClick(TObject* Sender) override { b_.SortListNeuOnClick(Sender); }

    // The list's own answers.
    void SetEditorModus(bool on) override { b_.SetEditorModus(on); }
    TFont* GridAnzeigeFont() override { return b_.GridAnzeigeFont(); }
    TFont* DatenListeFont() override { return b_.DatenListeFont(); }
    double FScale() const override { return b_.FScale(); }
    void ScaleBrow(double ascale) override { b_.ScaleBrow(ascale); }
    enumbrLayoutInhalt GetbrLayout() const override { return b_.GetbrLayout(); }
    // Goes through the list's method, which checks that the selection object exists.
    void internselect_ZeichneImg(TCanvas& canvas, const TRect& rect) override { b_.internselect_ZeichneImg(canvas, rect); }

private:
    TqkBrow& b_;
};

// Created on first use and the same object on every later call. The list owns it as a component,
// so callers must neither delete it nor keep it beyond the life of the list.
IqkBrowKv4* TqkBrow::Kv4Teil() {
    if (!kv4Teil_) kv4Teil_ = new TqkBrowKv4Teil(this);
    return kv4Teil_;
}

// Does nothing as long as the list has no selection object.
void TqkBrow::internselect_ZeichneImg(TCanvas& canvas, const TRect& rect) {
    if (Browinternselect) Browinternselect->ZeichneImg(canvas, rect);
}
