// The list view: items with a caption, a picture and sub-items, shown as large icons, small icons,
// a list or a report with columns. In owner-data mode the program keeps the items and fills each
// one when it is needed (OnData); items can be drawn by the program (OnCustomDrawItem).
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/controls.h"

#include <map>
#include <memory>
#include <vector>

class TListItems;
class TListView;

namespace kv::detail {
class ListViewModel;
}

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum TDisplayCode { drBounds, drIcon, drLabel, drSelectBounds };

// The icon spacing of the large-icon view: LParam holds the width in its low and the height in
// its high word.
constexpr UINT LVM_SETICONSPACING = 0x1000 + 53;

class TListItem {
public:
    TListItem(const TListItem&) = delete;
    TListItem& operator=(const TListItem&) = delete;
    const String& Caption() const { return caption_; }
    void SetCaption(const String& v);
    Integer ImageIndex() const { return imageIndex_; }
    void SetImageIndex(Integer v);
    void* Data() const { return data_; }
    void SetData(void* v) { data_ = v; }
    // The texts of the report's further columns.
    TStrings& SubItems() { return *subItems_; }
    Integer Index() const { return index_; }
    TListItems* Owner() const { return owner_; }
    TListView* ListView() const;
    bool Selected() const;
    void SetSelected(bool v);
    bool Focused() const;
    void SetFocused(bool v);
    // Where the item is drawn (client co-ordinates of the list view); empty when it has no place.
    TRect DisplayRect(TDisplayCode Code) const;
    void MakeVisible(bool PartialOK);
    // Paints the item again.
    void Update();
    void Delete();

private:
    friend class TListItems;
    friend class TListView;
    TListItem(TListItems* owner, Integer index);
    TListItems* owner_;
    Integer index_;
    String caption_;
    Integer imageIndex_ = -1;
    void* data_ = nullptr;
    std::unique_ptr<TStringList> subItems_;
};

class TListItems {
public:
    ~TListItems();
    TListItem* Add();
    TListItem* Insert(Integer index);
    // In owner-data mode the item is filled through OnData when it is asked for.
    TListItem* Item(Integer index) const;
    TListItem* operator[](Integer index) const { return Item(index); }
    Integer Count() const;
    // Owner-data mode: the number of items the program keeps.
    void SetCount(Integer v);
    void Delete(Integer index);
    void Clear();
    Integer IndexOf(const TListItem* item) const;
    void BeginUpdate();
    void EndUpdate();
    TListView* Owner() const { return view_; }

private:
    friend class TListItem;
    friend class TListView;
    friend class kv::detail::ListViewModel;
    explicit TListItems(TListView* v) : view_(v) {}
    void Renumber(Integer from);
    TListView* view_;
    std::vector<std::unique_ptr<TListItem>> items_;
    // Owner data: the count and the items filled so far.
    Integer count_ = 0;
    mutable std::map<Integer, std::unique_ptr<TListItem>> filled_;
    Integer updating_ = 0;
};

class TListColumn {
public:
    const String& Caption() const { return caption_; }
    void SetCaption(const String& v);
    Integer Width() const { return width_; }
    void SetWidth(Integer v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    // The last column with AutoSize fills the list's client width as the list is resized and its
    // scroll bar comes and goes; its Width is the least it keeps.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    Integer Index() const;

private:
    friend class TListColumns;
    explicit TListColumn(TListView* v) : view_(v) {}
    TListView* view_;
    String caption_;
    Integer width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = false;
};

class TListColumns {
public:
    TListColumn* Add();
    Integer Count() const { return Integer(items_.size()); }
    TListColumn* Items(Integer index) const;
    TListColumn* operator[](Integer index) const { return Items(index); }
    void Delete(Integer index);
    void Clear();

private:
    friend class TListView;
    friend class TListColumn;
    explicit TListColumns(TListView* v) : view_(v) {}
    TListView* view_;
    std::vector<std::unique_ptr<TListColumn>> items_;
};

using TLVOwnerDataEvent = std::function<void(TObject* Sender, TListItem* Item)>;
using TLVSelectItemEvent = std::function<void(TObject* Sender, TListItem* Item, bool Selected)>;
using TLVCustomDrawItemEvent =
    std::function<void(TListView* Sender, TListItem* Item, TCustomDrawState State, bool& DefaultDraw)>;

// OnSelectItem runs for every item that becomes selected or unselected, by the user or by the
// program. OnCustomDrawItem runs for every item painted (the canvas in the view's font and the
// item's colours); clearing DefaultDraw leaves the item to the handler (DisplayRect tells where).
class TListView : public TWinControl {
public:
    explicit TListView(TComponent* AOwner);
    ~TListView() override;
    TListItems& Items() { return *items_; }
    TListColumns& Columns() { return *columns_; }
    TViewStyle ViewStyle() const { return viewStyle_; }
    void SetViewStyle(TViewStyle v);
    TImageList* LargeImages() const { return largeImages_; }
    void SetLargeImages(TImageList* v);
    TImageList* SmallImages() const { return smallImages_; }
    void SetSmallImages(TImageList* v);
    // Items are not kept by the view: Items().SetCount and OnData.
    bool OwnerData() const { return ownerData_; }
    void SetOwnerData(bool v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool RowSelect() const { return rowSelect_; }
    void SetRowSelect(bool v);
    bool GridLines() const { return gridLines_; }
    void SetGridLines(bool v) { gridLines_ = v; Invalidate(); }
    bool ShowColumnHeaders() const { return showColumnHeaders_; }
    void SetShowColumnHeaders(bool v);
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool v) { hotTrack_ = v; }
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v) { hideSelection_ = v; }
    bool FlatScrollBars() const { return flatScrollBars_; }
    void SetFlatScrollBars(bool v) { flatScrollBars_ = v; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    // Width and height of an icon cell in the large-icon view (0, 0: from the pictures).
    void SetIconSpacing(Integer cx, Integer cy);

    // The (first) selected item, nullptr for none.
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    Integer ItemIndex() const;
    void SetItemIndex(Integer v);
    TListItem* ItemFocused() const;
    void SetItemFocused(TListItem* item);
    Integer SelCount() const;
    void ClearSelection();
    void SelectAll();
    TListItem* GetItemAt(Integer X, Integer Y) const;
    TListItem* TopItem() const;
    // The scroll position: the content point shown at the top-left corner.
    TPoint ViewOrigin() const;
    void Scroll(Integer DX, Integer DY);
    void Clear() { items_->Clear(); }
    // Also asks the owner-data items afresh.
    void Invalidate() override;
    // Valid while OnCustomDrawItem runs.
    TCanvas& Canvas() { return *canvas_; }

    TLVOwnerDataEvent OnData;
    TLVSelectItemEvent OnSelectItem;
    TLVCustomDrawItemEvent OnCustomDrawItem;

    // For the native side.
    bool DrawItem(TListItem* item, TCustomDrawState state);
    TSize ImageSize() const;
    TImageList* ShownImages() const { return viewStyle_ == vsIcon ? largeImages_ : smallImages_; }

protected:
    friend class TListItems;
    friend class TListItem;
    friend class TListColumns;
    friend class TListColumn;
    void DefaultHandler(TMessage& Message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void BuildWidget();
    void ColumnsChanged();
    std::unique_ptr<TListItems> items_;
    std::unique_ptr<TListColumns> columns_;
    std::unique_ptr<TCanvas> canvas_;
    kv::detail::ListViewModel* model_ = nullptr;
    TViewStyle viewStyle_ = vsIcon;
    TImageList* largeImages_ = nullptr;
    TImageList* smallImages_ = nullptr;
    bool ownerData_ = false, readOnly_ = false, rowSelect_ = false, gridLines_ = false;
    bool showColumnHeaders_ = true, hotTrack_ = false, multiSelect_ = false, hideSelection_ = true;
    bool flatScrollBars_ = false;
    TBorderStyle borderStyle_ = bsSingle;
    TSize iconSpacing_{0, 0};
    bool syncing_ = false;
};
