// The record list control as the list-browser layout adapts it: its panels, footer elements,
// sort-order and view lists and menus, its three grid controls, and the operations the layout
// engine calls on it. The list control (TqkBrow) implements this interface.
#pragma once

#include "platform/vcl/controls.h"
#include "ui/layout/layout_nachbarn.h"

class TLabel;
class TPanel;
class TqkPaintPanel;
class TStrings;
class TPopupMenu;
class TqkBitBtn;
class TStringGrid;
class TDBGrid;
class TqkForm;

class IqkBrowKv4 : public IqkBrowLayout {
public:
    IqkBrowKv4* Kv4Teil() override { return this; }
    // The list itself (a painted panel).
    virtual TqkPaintPanel* BrowPanel() = 0;
    // Its parts; any may be none.
    virtual TLabel* SortLabel() = 0;
    virtual TPanel* CaptionPanel() = 0;
    virtual TPanel* HeadPanel() = 0;
    virtual TqkPaintPanel* FooterPanel() = 0;
    virtual TqkPaintPanel* GridUntergrund() = 0;
    virtual TControl* VertScrollBar() = 0;
    virtual TControl* HorizScrollBar() = 0;
    virtual TqkBitBtn* btnFooterSortListNeu() = 0;
    virtual TqkBitBtn* btnFooterAnsichtNeu() = 0;
    // The grids of the string-grid, data-grid and data-list displays.
    virtual TStringGrid* StringGrid() = 0;
    virtual TDBGrid* DBGrid() = 0;
    virtual TControl* DBListe() = 0;
    // Sort orders (one line each, with group codes when grouped) and views (one caption each).
    virtual TStrings& tsSortList() = 0;
    virtual bool SortListIstGruppiert() const = 0;
    virtual bool& SortList2KeyOhneAction() = 0;
    virtual TStrings& tsAnsicht() = 0;
    virtual Integer tsansichtindex() const = 0;
    // The menus, made by the layout engine and owned by the list.
    virtual TPopupMenu*& SortlistMenu() = 0;
    virtual TPopupMenu*& AnsichtMenu() = 0;
    virtual bool& kv5layout() = 0;
    virtual Integer& footerpanelheight() = 0;
    virtual Integer& footerpanelobrand() = 0;
    virtual bool brAbgerundet() const = 0;
    virtual bool& freeohnespalten() = 0;
    virtual bool brLayoutSetHat(enumbrLayoutInhalt l) const = 0;

    virtual TqkForm* GetSkalForm() = 0;
    virtual enumBrowTyp getBrowTyp() = 0;
    virtual void GridSetDefaultdrawing(bool b) = 0;
    // name "-": the present name; size −1: from the grid canvas; then the row height from "X".
    virtual void GridSetFontSettingsX(const String& name, Integer size, TFontStyles style) = 0;
    virtual void GridSetBorderstyle(TFormBorderStyle b) = 0;
    virtual void GridSetDefaultRowHeightalt(Integer ZH_skaliert, double SkalFaktor) = 0;
    virtual void InitFooterElemente(bool increate) = 0;
    virtual void SortlistItemsadd2(const String& text, const String& code) = 0;
    virtual void SetSortlistItemIndex(Integer index) = 0;
    virtual void SetSortlistVisible(bool visible) = 0;
    virtual void SetAnsichtVisible(bool visible) = 0;
    virtual Integer AnsichtItemsCount() = 0;
    // The key number of sort order index (only answering while SortList2KeyOhneAction is set).
    virtual Integer SortList2Key(Integer index, String& lowKey, String& highKey) = 0;
    virtual Integer GetCurrentKeyNr() = 0;
    virtual void Wechsle_Sortierung(bool aktualisierebrowser) = 0;
    // Re-lays out the list (forced when resizeerzwingen is set).
    virtual void BrowResize() = 0;
    // Event handlers the engine attaches.
    virtual void AnsichtChange(TObject* Sender) = 0;
    virtual void MenuItemallgDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected) = 0;
    virtual void MenuItemallgMeasureItem(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height) = 0;
    virtual void SortListNeuOnClick(TObject* Sender) = 0;
};
