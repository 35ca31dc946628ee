// The tree view: nodes with sub-nodes, expanded and collapsed, one selected; rows can be drawn by
// the program (OnCustomDrawItem).
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/controls.h"

#include <memory>
#include <vector>

class TTreeNodes;
class TTreeView;
class QTreeWidgetItem;

// Sets the height of the rows in pixels (WParam); the message of the native tree views.
constexpr UINT TVM_SETITEMHEIGHT = 0x1100 + 27;

class TTreeNode {
public:
    ~TTreeNode();
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;

    const String& Text() const { return text_; }
    void SetText(const String& v);
    void* Data() const { return data_; }
    void SetData(void* v) { data_ = v; }
    Integer ImageIndex() const { return imageIndex_; }
    void SetImageIndex(Integer v) { imageIndex_ = v; }
    Integer SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(Integer v) { selectedIndex_ = v; }
    Integer StateIndex() const { return stateIndex_; }
    void SetStateIndex(Integer v) { stateIndex_ = v; }

    TTreeNode* Parent() const { return parent_; }
    TTreeNodes* Owner() const { return owner_; }
    TTreeView* TreeView() const;
    // 0 for top-level nodes.
    Integer Level() const;
    // Place among its siblings.
    Integer Index() const;
    // Place among all nodes of the tree, counted depth first whether expanded or not.
    Integer AbsoluteIndex() const;
    Integer Count() const { return Integer(children_.size()); }
    TTreeNode* Item(Integer index) const;
    TTreeNode* operator[](Integer index) const { return Item(index); }
    bool HasChildren() const { return !children_.empty(); }
    TTreeNode* GetFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
    TTreeNode* GetLastChild() const { return children_.empty() ? nullptr : children_.back().get(); }
    TTreeNode* GetNextSibling() const;
    TTreeNode* GetPrevSibling() const;
    // The next node depth first (children before siblings), nullptr after the last.
    TTreeNode* GetNext() const;

    bool Expanded() const;
    void SetExpanded(bool v);
    void Expand(bool Recurse);
    void Collapse(bool Recurse);
    bool Selected() const;
    void SetSelected(bool v);
    bool Focused() const;
    // True when every parent is expanded.
    bool IsVisible() const;
    void MakeVisible();
    // The row (whole width) or only the text part, in the client co-ordinates of the tree; empty
    // for a row that is not shown.
    TRect DisplayRect(bool TextOnly) const;
    // Frees the node with its sub-nodes.
    void Delete();
    void DeleteChildren();

private:
    friend class TTreeNodes;
    friend class TTreeView;
    TTreeNode(TTreeNodes* owner, TTreeNode* parent, const String& text);
    std::vector<std::unique_ptr<TTreeNode>>& Siblings() const;
    TTreeNodes* owner_;
    TTreeNode* parent_;
    String text_;
    void* data_ = nullptr;
    Integer imageIndex_ = -1, selectedIndex_ = -1, stateIndex_ = -1;
    std::vector<std::unique_ptr<TTreeNode>> children_;
    QTreeWidgetItem* item_ = nullptr;  // the native row (owned by the Qt tree)
};

class TTreeNodes {
public:
    ~TTreeNodes();
    // A node after the last sibling of Sibling (top level when nullptr).
    TTreeNode* Add(TTreeNode* Sibling, const String& S);
    TTreeNode* AddObject(TTreeNode* Sibling, const String& S, void* Ptr);
    TTreeNode* AddFirst(TTreeNode* Sibling, const String& S);
    // A node after the last child of Parent (top level when nullptr).
    TTreeNode* AddChild(TTreeNode* Parent, const String& S);
    TTreeNode* AddChildObject(TTreeNode* Parent, const String& S, void* Ptr);
    TTreeNode* AddChildFirst(TTreeNode* Parent, const String& S);
    // A node just before Sibling.
    TTreeNode* Insert(TTreeNode* Sibling, const String& S);
    void Delete(TTreeNode* Node);
    void Clear();
    // All nodes.
    Integer Count() const;
    // The node of that absolute index, nullptr outside.
    TTreeNode* Item(Integer index) const;
    TTreeNode* operator[](Integer index) const { return Item(index); }
    TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }
    void BeginUpdate();
    void EndUpdate();
    TTreeView* Owner() const { return tree_; }

private:
    friend class TTreeNode;
    friend class TTreeView;
    explicit TTreeNodes(TTreeView* t) : tree_(t) {}
    TTreeNode* InsertAt(TTreeNode* parent, Integer index, const String& s, void* data);
    void Deleting(TTreeNode* n);
    TTreeView* tree_;
    std::vector<std::unique_ptr<TTreeNode>> roots_;
    Integer updating_ = 0;
};

using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVExpandedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVCustomDrawItemEvent =
    std::function<void(TTreeView* Sender, TTreeNode* Node, TCustomDrawState State, bool& DefaultDraw)>;

// A tree of TTreeNode rows. OnChange runs when another node (or none) becomes selected, also by
// the program. OnCustomDrawItem runs for every row that is painted, with the canvas prepared in
// the tree's font and the row's colours; clearing DefaultDraw leaves the row to the handler
// (DisplayRect tells where it is).
class TTreeView : public TWinControl {
public:
    explicit TTreeView(TComponent* AOwner);
    ~TTreeView() override;
    TTreeNodes& Items() { return *items_; }
    TTreeNode* Selected() const;
    void SetSelected(TTreeNode* n);
    void Select(TTreeNode* n) { SetSelected(n); }
    void ClearSelection();
    // The node whose row is at the point (client co-ordinates), nullptr for none.
    TTreeNode* GetNodeAt(Integer X, Integer Y) const;
    TTreeNode* TopItem() const;
    void FullExpand();
    void FullCollapse();

    bool ShowLines() const { return showLines_; }
    void SetShowLines(bool v) { showLines_ = v; }
    bool ShowRoot() const { return showRoot_; }
    void SetShowRoot(bool v);
    bool ShowButtons() const { return showButtons_; }
    void SetShowButtons(bool v);
    bool RowSelect() const { return rowSelect_; }
    void SetRowSelect(bool v) { rowSelect_ = v; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    // A newly selected node expands and the one selected before collapses.
    bool AutoExpand() const { return autoExpand_; }
    void SetAutoExpand(bool v) { autoExpand_ = v; }
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool v) { hotTrack_ = v; }
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v) { hideSelection_ = v; }
    Integer Indent() const { return indent_; }
    void SetIndent(Integer v);
    // Row height in pixels; 0: the font's.
    Integer ItemHeight() const { return itemHeight_; }
    void SetItemHeight(Integer v);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    // Valid while OnCustomDrawItem runs.
    TCanvas& Canvas() { return *canvas_; }

    // Builds the window again (nodes stay); CreateWnd is where a derived tree adds its settings.
    void RecreateWnd() { CreateWnd(); }

    TTVChangedEvent OnChange;
    TTVExpandedEvent OnExpanded;
    TTVExpandedEvent OnCollapsed;
    TTVChangedEvent OnDeletion;
    TTVCustomDrawItemEvent OnCustomDrawItem;

    // For the native side.
    void NativeCurrentChanged(QTreeWidgetItem* cur, QTreeWidgetItem* prev);
    void NativeExpanded(QTreeWidgetItem* item, bool expanded);
    bool DrawItem(TTreeNode* node, TCustomDrawState state);
    static TTreeNode* NodeOf(const QTreeWidgetItem* item);

protected:
    friend class TTreeNodes;
    friend class TTreeNode;
    virtual void CreateWnd() {}
    void DefaultHandler(TMessage& Message) override;
    void FontChanged() override;
    void ColorChanged() override;
    std::unique_ptr<TTreeNodes> items_;
    std::unique_ptr<TCanvas> canvas_;
    bool showLines_ = true, showRoot_ = true, showButtons_ = true, rowSelect_ = false, readOnly_ = false;
    bool autoExpand_ = false, hotTrack_ = false, hideSelection_ = true;
    Integer indent_ = 19, itemHeight_ = 0;
    TBorderStyle borderStyle_ = bsSingle;
    bool syncing_ = false;
};
