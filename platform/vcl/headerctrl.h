// The header control: a row of column headings (sections) that can be clicked, resized by
// dragging their right edge and, with DragReorder, moved by dragging.
#pragma once

#include "platform/vcl/controls.h"

#include <memory>
#include <vector>

class THeaderControl;

enum THeaderSectionStyle { hsText, hsOwnerDraw };
enum THeaderStyle { hsButtons, hsFlat };

class THeaderSection {
public:
    const String& Text() const { return text_; }
    void SetText(const String& v);
    Integer Width() const { return width_; }
    void SetWidth(Integer v);
    Integer MinWidth() const { return minWidth_; }
    void SetMinWidth(Integer v);
    Integer MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(Integer v);
    // Left and right edge in the header.
    Integer Left() const;
    Integer Right() const { return Left() + width_; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    bool AllowClick() const { return allowClick_; }
    void SetAllowClick(bool v) { allowClick_ = v; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    THeaderSectionStyle Style() const { return style_; }
    void SetStyle(THeaderSectionStyle v);
    Integer ImageIndex() const { return imageIndex_; }
    void SetImageIndex(Integer v) { imageIndex_ = v; }
    // Unique among the sections; numbering starts again at 0 once all sections are gone.
    Integer ID() const { return id_; }
    Integer Index() const;

private:
    friend class THeaderSections;
    friend class THeaderControl;
    THeaderSection(THeaderControl* h, Integer id) : header_(h), id_(id) {}
    void Changed();
    THeaderControl* header_;
    Integer id_;
    String text_;
    Integer width_ = 50, minWidth_ = 0, maxWidth_ = 10000;
    TAlignment alignment_ = taLeftJustify;
    bool allowClick_ = true;
    bool autoSize_ = false;
    THeaderSectionStyle style_ = hsText;
    Integer imageIndex_ = -1;
};

class THeaderSections {
public:
    THeaderSection* Add();
    Integer Count() const { return Integer(items_.size()); }
    THeaderSection* Items(Integer index) const;
    THeaderSection* operator[](Integer index) const { return Items(index); }
    void Delete(Integer index);
    void Clear();
    // Moves a section to another place.
    void Move(Integer from, Integer to);
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

private:
    friend class THeaderControl;
    friend class THeaderSection;
    explicit THeaderSections(THeaderControl* h) : header_(h) {}
    void Changed();
    THeaderControl* header_;
    std::vector<std::unique_ptr<THeaderSection>> items_;
    Integer nextId_ = 0;
    Integer updating_ = 0;
};

using TDrawSectionEvent =
    std::function<void(THeaderControl* HeaderControl, THeaderSection* Section, const TRect& Rect, bool Pressed)>;
using TSectionNotifyEvent = std::function<void(THeaderControl* HeaderControl, THeaderSection* Section)>;
using TSectionDragEvent =
    std::function<void(TObject* Sender, THeaderSection* FromSection, THeaderSection* ToSection, bool& AllowDrag)>;

// Sections side by side from the left. A left click on a section with AllowClick runs
// OnSectionClick when the button is released over it; pressing within 3 pixels of a section's
// right edge drags that edge (between MinWidth and MaxWidth, OnSectionResize after). With
// DragReorder, dragging a section onto another asks OnSectionDrag (AllowDrag starts true) and
// moves it there when allowed; OnSectionEndDrag follows every such drag. An AutoSize section
// takes the room the others leave.
class THeaderControl : public TCustomControl {
public:
    explicit THeaderControl(TComponent* AOwner);
    ~THeaderControl() override;
    THeaderSections& Sections() { return *sections_; }
    THeaderStyle Style() const { return style_; }
    void SetStyle(THeaderStyle v) { style_ = v; Invalidate(); }
    bool DragReorder() const { return dragReorder_; }
    void SetDragReorder(bool v) { dragReorder_ = v; }
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool v) { hotTrack_ = v; }
    // The section at the point (x in client co-ordinates), or nullptr.
    THeaderSection* SectionAt(Integer X) const;
    TRect SectionRect(const THeaderSection* s) const;
    TDrawSectionEvent OnDrawSection;
    TSectionNotifyEvent OnSectionClick;
    TSectionNotifyEvent OnSectionResize;
    TSectionDragEvent OnSectionDrag;
    TNotifyEvent OnSectionEndDrag;

    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

protected:
    friend class THeaderSections;
    friend class THeaderSection;
    void Paint() override;
    void Resize() override;
    virtual void DrawSection(THeaderSection* Section, const TRect& Rect, bool Pressed);
    void UpdateAutoSize();
    std::unique_ptr<THeaderSections> sections_;
    THeaderStyle style_ = hsButtons;
    bool dragReorder_ = false;
    bool hotTrack_ = false;
    enum Mode { mNone, mPress, mResize, mReorder };
    Mode mode_ = mNone;
    THeaderSection* active_ = nullptr;  // pressed, resized or dragged section
    Integer downX_ = 0, startWidth_ = 0;
    bool inside_ = false;
};
