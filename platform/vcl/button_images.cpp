// Push buttons the program paints: pictures from an image list, the style hook's face, and owner
// drawing through CN_DRAWITEM.
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/buttons_qt.h"
#include "platform/vcl/qt/styles_qt.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/styles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace kv::detail {

namespace {

// Native widget of a TButton. On each paint it asks the button whether it paints itself: if not,
// Qt draws the usual push button, otherwise the widget lends its painter to TButton::PaintButton.
// The button pointer turns null when the TButton goes, and the widget then behaves as a plain
// QPushButton.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(TButton* b) : button(b) {}
    TButton* button;
    // The press on its way to the widget is dropped (TButton::EndPress).
    bool swallowPress = false;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // One left press is consumed after EndPress. It is accepted without reaching QPushButton,
        // so the button does not go down and no click follows from it.
        if (swallowPress && e->button() == Qt::LeftButton) {
            swallowPress = false;
            e->accept();
            return;
        }
        // A press of another mouse button, like any release, also ends the request, so the flag
        // can't swallow a later, unrelated click.
        swallowPress = false;
        QPushButton::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        swallowPress = false;
        QPushButton::mouseReleaseEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        TButton* b = button;
        if (!b || !b->PaintsItself()) {
            QPushButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        // Owner drawing and styles other than the system's get no Qt bevel: there PaintButton
        // starts on the bare widget.
        if (!b->OwnerDraw() && StyleServices(b).IsSystemStyle()) {
            // The system face without its text and icon; the picture and caption follow.
            QStyleOptionButton opt;
            initStyleOption(&opt);
            opt.text.clear();
            opt.icon = QIcon();
            style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
        }
        TCanvas canvas;
        // The canvas draws through p only between attach and detach; p lives on the stack of this
        // event, so the canvas must not be used after it.
        kv::gfx::AttachPainter(canvas, &p, size());
        SetCanvasStyle(canvas, b);
        Guarded(b, [&] { b->PaintButton(canvas, isDown(), hasFocus()); });
        canvas.impl().systemColors = nullptr;
        kv::gfx::DetachPainter(canvas);
    }
};

}  // namespace

QPushButton* NewButtonWidget(TButton* b) { return new ButtonWidget(b); }

// Places the picture first and cuts its strip off the text rectangle, then centres the caption in
// what is left. Without an available picture the caption has the whole button.
void DrawButtonContent(TButton* b, TCanvas& canvas, TColor textColor, bool hot, bool pressed) {
    (void)hot;
    (void)pressed;
    const Integer W = b->Width(), H = b->Height();
    TMargins& m = b->ImageMargins();
    bool greyed = false;
    Integer idx = b->CurrentImageIndex(greyed);
    TCustomImageList* il = b->Images();
    TRect text = Rect(0, 0, W, H);
    if (il && il->IsIndexAvailable(idx)) {
        const Integer iw = il->Width(), ih = il->Height();
        // Start with the picture centred between the margins; the switch then replaces one
        // coordinate. With W 100, left and right margins 4 and a picture 16 wide, x = 4 + (100 - 8
        // - 16) / 2 = 42.
        Integer x = m.Left() + (W - m.Left() - m.Right() - iw) / 2;
        Integer y = m.Top() + (H - m.Top() - m.Bottom() - ih) / 2;
        // The margin facing the caption serves as the gap. With the numbers above, iaLeft gives x
        // = 4 and text.Left = 24, iaRight gives x = 80 and text.Right = 76. iaCenter leaves the
        // text rectangle whole, so the caption is drawn over the picture.
        switch (b->ImageAlignment()) {
        case iaLeft:
            x = m.Left();
            text.Left = x + iw + m.Right();
            break;
        case iaRight:
            x = W - m.Right() - iw;
            text.Right = x - m.Left();
            break;
        case iaTop:
            y = m.Top();
            text.Top = y + ih + m.Bottom();
            break;
        case iaBottom:
            y = H - m.Bottom() - ih;
            text.Bottom = y - m.Top();
            break;
        case iaCenter: break;
        }
        il->Draw(canvas, x, y, idx, !greyed);
    }
    String caption = b->Caption();
    if (caption.empty()) return;
    canvas.SetFont(b->Font());
    canvas.Font().SetColor(textColor);
    canvas.Brush().SetStyle(bsClear);
    // A line break in the caption asks for several lines even when WordWrap is off.
    const bool lines = b->WordWrap() || caption.find(u'\n') != String::npos;
    if (!lines) {
        DrawText(&canvas, caption, -1, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    // DT_VCENTER works only for a single line, so wrapped text is measured in a copy and centred
    // by hand: 60 high with 32 of text moves the top down by 14. Text higher than the rectangle
    // keeps the top, so its first line stays visible.
    TRect calc = text;
    DrawText(&canvas, caption, -1, calc, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
    Integer dy = (text.Height() - calc.Height()) / 2;
    if (dy > 0) text.Top += dy;
    DrawText(&canvas, caption, -1, text, DT_CENTER | DT_WORDBREAK);
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// TButton: pictures, painting

TButton::~TButton() {
    // The widget can still get events while the base classes are torn down; with the pointer
    // cleared it no longer calls into a half-destroyed button.
    if (auto* w = dynamic_cast<kv::detail::ButtonWidget*>(impl_->widget)) w->button = nullptr;
}

// Forgets an image list that is being freed. The indexes and names stay, so a list assigned later
// can use them again.
void TButton::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == images_) {
        images_ = nullptr;
        Invalidate();
    }
}

void TButton::SetImages(TCustomImageList* v) {
    if (v == images_) return;
    if (images_) images_->RemoveFreeNotification(this);
    images_ = v;
    if (v) {
        v->FreeNotification(this);
        // Names win over indexes: each slot whose name the new list knows takes that picture's
        // index there, the others keep the index they had.
        for (int i = 0; i < 5; ++i)
            if (!name_[i].empty() && v->IsImageNameAvailable(name_[i])) index_[i] = v->GetIndexByName(name_[i]);
    }
    Invalidate();
}

void TButton::SetIndex(int which, Integer v) {
    index_[which] = v;
    // The name follows the index, so that a later change of list looks for the same picture by
    // name.
    if (images_) name_[which] = images_->GetNameByIndex(v);
    Invalidate();
}

// Without a list just the name is stored, and SetImages resolves it later.
void TButton::SetName(int which, const String& v) {
    name_[which] = v;
    if (images_) {
        // An empty name sets the index to -1, which means no picture for this slot. Whether a list
        // has names is judged by its first picture alone; Count is tested before so that an empty
        // list is not asked for it.
        Integer i = v.empty() ? -1 : images_->GetIndexByName(v);
        // A list without names keeps the index.
        if (i >= 0 || v.empty() || images_->Count() == 0 || !images_->GetNameByIndex(0).empty()) index_[which] = i;
    }
    Invalidate();
}

void TButton::SetImageAlignment(TImageAlignment v) {
    imageAlignment_ = v;
    Invalidate();
}

// Picks the slot by state, in this order: disabled (3), pressed (2), mouse over (1), focused (4),
// else normal (0). A slot of -1 is passed over. With slots 3, -1, 5, -1, -1 a pressed button shows
// 5, one under the mouse 3, and a disabled one 3 with greyed set, as it has no picture of its own
// for that state.
Integer TButton::CurrentImageIndex(bool& greyed) const {
    greyed = false;
    auto* w = static_cast<QPushButton*>(impl_->widget);
    Integer idx = index_[0];
    if (!IsEnabled()) {
        if (index_[3] != -1) idx = index_[3];
        else greyed = true;
    } else if (w->isDown() && index_[2] != -1) {
        idx = index_[2];
    } else if (mouseInControl_ && index_[1] != -1) {
        idx = index_[1];
    } else if (w->hasFocus() && index_[4] != -1) {
        idx = index_[4];
    }
    return idx;
}

void TButton::SetOwnerDraw(bool v) {
    ownerDraw_ = v;
    Invalidate();
}

// Decides for the widget's paint event and the mouse handlers alike. Of the pictures only the
// normal slot counts.
bool TButton::PaintsItself() const {
    if (ownerDraw_) return true;
    if (!StyleServices(this).IsSystemStyle() && TStyleManager::HasStyleHook(this)) return true;
    return images_ && images_->IsIndexAvailable(index_[0]);
}

// Tries owner drawing, then the style hook, then the common picture and caption; the first that
// applies does all the painting.
void TButton::PaintButton(TCanvas& canvas, bool pressed, bool focused) {
    canvas.SetFont(font_);
    const Integer W = width_, H = height_;
    if (ownerDraw_) {
        TDrawItemStruct dis;
        dis.CtlType = ODT_BUTTON;
        dis.itemAction = ODA_DRAWENTIRE;
        // The state bits add up: an enabled default button held down with the focus gets
        // ODS_SELECTED, ODS_FOCUS and ODS_DEFAULT.
        dis.itemState = (pressed ? UINT(ODS_SELECTED) : 0u) | (focused ? UINT(ODS_FOCUS) : 0u) |
                        (IsEnabled() ? 0u : UINT(ODS_DISABLED)) | (default_ ? UINT(ODS_DEFAULT) : 0u);
        dis.hwndItem = Handle();
        // hDC carries a pointer to the canvas, and the structure itself is on the stack; both hold
        // only until Perform returns.
        dis.hDC = &canvas;
        dis.rcItem = Rect(0, 0, W, H);
        Perform(CN_DRAWITEM, 0, LPARAM(&dis));
        return;
    }
    if (!StyleServices(this).IsSystemStyle() && TStyleManager::HasStyleHook(this)) {
        // The hook is kept between paints and made anew once the style manager's generation has
        // moved on, so a changed registration takes effect at the next paint.
        if (!hook_ || hookGeneration_ != TStyleManager::HookGeneration()) {
            hook_ = TStyleManager::CreateStyleHook(this);
            hookGeneration_ = TStyleManager::HookGeneration();
        }
        // Only hooks derived from TButtonStyleHook take the state. If no hook could be made,
        // painting falls through to the common content.
        if (auto* bh = dynamic_cast<TButtonStyleHook*>(hook_.get())) bh->SetState(mouseInControl_, pressed, focused);
        if (hook_) {
            hook_->Paint(canvas);
            return;
        }
    }
    kv::detail::DrawButtonContent(this, canvas, IsEnabled() ? font_.Color() : clGrayText, mouseInControl_, pressed);
}

void TButton::MouseEnter() {
    // Set before the repaint and the inherited call, so both find the new state. A button drawn by
    // Qt needs no repaint from here.
    mouseInControl_ = true;
    if (PaintsItself()) Invalidate();
    TWinControl::MouseEnter();
}

// Lifts the button and arms the widget to drop the next left press; setDown alone would not help
// against a press still to be delivered, which would put the button down again.
void TButton::EndPress() {
    if (auto* w = dynamic_cast<kv::detail::ButtonWidget*>(impl_->widget)) {
        w->setDown(false);
        w->swallowPress = true;
    }
}

void TButton::MouseLeave() {
    mouseInControl_ = false;
    if (PaintsItself()) Invalidate();
    TWinControl::MouseLeave();
}
