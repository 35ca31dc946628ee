// Buttons with pictures.
#include "platform/vcl/buttons.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/texts.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

using kv::detail::ControlImpl;
using kv::detail::Guarded;
using kv::detail::ToQString;

namespace {
// The glyph holds n pictures of equal width side by side, and the icon is the first: 64 pixels
// with n = 4 gives the leftmost 16. An empty glyph gives a null icon, which takes a former picture
// off the button.
QIcon IconOf(TBitmap& glyph, TNumGlyphs n) {
    if (glyph.Empty()) return QIcon();
    const QImage& img = kv::gfx::GraphicImage(glyph);
    int w = n > 1 ? img.width() / n : img.width();
    return QIcon(QPixmap::fromImage(img.copy(0, 0, w, img.height())));
}
// A tool button that leaves its painting to the speed button where it paints itself.
class SpeedButtonWidget : public QToolButton {
public:
    // WA_Hover makes Qt repaint the widget when the mouse enters or leaves, so a face that depends
    // on the mouse stays current.
    explicit SpeedButtonWidget(TSpeedButton* b) : button(b) { setAttribute(Qt::WA_Hover); }
    TSpeedButton* button;

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!button || !button->PaintsItself()) {
            QToolButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        kv::detail::PaintControl(button, p, size());
    }
};
}  // namespace

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), glyph_(std::make_unique<TBitmap>()) {
    // The bitmap can be changed in place by its user; this handler carries such changes over to
    // the native icon.
    glyph_->OnChange = [this](TObject*) { GlyphChanged(); };
}

// The handler goes first, so a change of the bitmap during destruction can't reach a button that
// is partly gone.
TBitBtn::~TBitBtn() { glyph_->OnChange = nullptr; }

// Applies the preset of a kind, overwriting caption, modal result, default and cancel; values that
// should differ must be set afterwards. The first entry has no caption and leaves all four as they
// are.
void TBitBtn::SetKind(TBitBtnKind v) {
    kind_ = v;
    struct K {
        const char16_t* caption;
        TModalResult result;
        bool def, cancel;
    };
    // Indexed by the value of the enumeration, so the entries must keep its order.
    static const K kinds[] = {
        {nullptr, mrNone, false, false}, {u"OK", mrOk, true, false},           {u"Abbrechen", mrCancel, false, true},
        {u"&Hilfe", mrNone, false, false}, {u"&Ja", mrYes, true, false},       {u"&Nein", mrNo, false, true},
        {u"&Schließen", mrNone, false, false}, {u"Abbrechen", mrAbort, false, true},
        {u"&Wiederholen", mrRetry, false, false}, {u"&Ignorieren", mrIgnore, false, false},
        {u"&Alle", mrAll, false, false},
    };
    const K& k = kinds[static_cast<int>(v)];
    if (!k.caption) return;
    SetCaption(kv::VclText(k.caption));
    SetModalResult(k.result);
    SetDefault(k.def);
    SetCancel(k.cancel);
}

void TBitBtn::SetNumGlyphs(TNumGlyphs v) {
    // Kept within 1 to 4 (0 becomes 1, 7 becomes 4), as GlyphChanged divides by it.
    numGlyphs_ = v < 1 ? 1 : (v > 4 ? 4 : v);
    GlyphChanged();
}

void TBitBtn::GlyphChanged() {
    auto* b = static_cast<QPushButton*>(impl_->widget);
    b->setIcon(IconOf(*glyph_, numGlyphs_));
    // The icon size is that of one picture: a glyph of 36 x 18 with two pictures gives 18 x 18. An
    // empty glyph leaves the size alone.
    if (!glyph_->Empty()) b->setIconSize(QSize(glyph_->Width() / numGlyphs_, glyph_->Height()));
}

// The action of the kind comes first, then the inherited click in every case.
void TBitBtn::Click() {
    TCustomForm* form = GetParentForm(this);
    if (kind_ == TBitBtnKind::bkClose && form) {
        form->Close();
    } else if (kind_ == TBitBtnKind::bkHelp && Application) {
        TWinControl* c = form ? form->ActiveControl() : nullptr;
        // The button's own help context comes first, then that of the form's active control; if
        // both are 0 no help is opened.
        Integer ctx = helpContext_ ? helpContext_ : (c ? c->HelpContext() : 0);
        if (ctx) Application->HelpContext(ctx);
    }
    TButton::Click();
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), glyph_(std::make_unique<TBitmap>()) {
    auto* b = new SpeedButtonWidget(this);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A click must not take the focus from the control being edited.
    b->setFocusPolicy(Qt::NoFocus);
    ControlImpl::SetWidget(this, b);
    impl_->clickFromNative = true;
    // The guard is the context object of the connection, so Qt drops the connection when the guard
    // is destroyed.
    QObject::connect(b, &QToolButton::clicked, impl_->guard.get(), [this] { Guarded(this, [this] { Click(); }); });
    glyph_->OnChange = [this](TObject*) { GlyphChanged(); };
    SetBounds(0, 0, 23, 22);
}

TSpeedButton::~TSpeedButton() {
    glyph_->OnChange = nullptr;
    // Cuts all signals of the widget, so a late click can't call into the object while it is
    // destroyed.
    QObject::disconnect(impl_->widget, nullptr, nullptr, nullptr);
}

String TSpeedButton::GetText() const { return kv::detail::FromQString(static_cast<QToolButton*>(impl_->widget)->text()); }

void TSpeedButton::SetTextValue(const String& v) {
    auto* b = static_cast<QToolButton*>(impl_->widget);
    b->setText(ToQString(v));
    // Must follow setText, which sets a shortcut of its own from an ampersand in the text.
    b->setShortcut(QKeySequence());  // the accelerator goes through the form (CM_DIALOGCHAR)
}

bool TSpeedButton::MouseInControl() const { return impl_->widget && impl_->widget->underMouse(); }

bool TSpeedButton::Pressed() const { return impl_->widget && static_cast<QToolButton*>(impl_->widget)->isDown(); }

void TSpeedButton::SetNumGlyphs(TNumGlyphs v) {
    numGlyphs_ = v < 1 ? 1 : (v > 4 ? 4 : v);
    GlyphChanged();
}

void TSpeedButton::GlyphChanged() {
    auto* b = static_cast<QToolButton*>(impl_->widget);
    b->setIcon(IconOf(*glyph_, numGlyphs_));
    if (!glyph_->Empty()) b->setIconSize(QSize(glyph_->Width() / numGlyphs_, glyph_->Height()));
}

// Group 0 means a plain button: it can't be checked, and SetDown brings it up.
void TSpeedButton::SetGroupIndex(Integer v) {
    groupIndex_ = v;
    auto* b = static_cast<QToolButton*>(impl_->widget);
    b->setCheckable(v != 0);
    if (v == 0) SetDown(false);
}

// Keeps down_ and the widget's check mark equal, and at most one button down among those of a
// group on the same parent. Outside a group the value is forced to false.
void TSpeedButton::SetDown(bool v) {
    if (groupIndex_ == 0) v = false;
    if (v == down_) {
        // Qt toggles a checkable button by itself on a click. Clicking the button that is already
        // down unchecks the widget while down_ stays true, so the mark has to be put back even
        // though nothing changes here.
        static_cast<QToolButton*>(impl_->widget)->setChecked(v);
        return;
    }
    if (!v && !allowAllUp_ && groupIndex_ != 0) {
        // The last button down of a group stays down unless the group allows all up.
        bool other = false;
        if (parent_)
            for (Integer i = 0; i < parent_->ControlCount(); ++i) {
                auto* sb = dynamic_cast<TSpeedButton*>(parent_->Controls(i));
                if (sb && sb != this && sb->groupIndex_ == groupIndex_ && sb->down_) other = true;
            }
        if (!other) {
            // The request is refused, and the check mark Qt may have cleared is restored.
            static_cast<QToolButton*>(impl_->widget)->setChecked(true);
            return;
        }
    }
    down_ = v;
    static_cast<QToolButton*>(impl_->widget)->setChecked(v);
    // Going down releases the others: with A down, SetDown(true) on B sets B first and then clears
    // A. The fields of A are written directly, without passing through its SetDown and the rule
    // for the last button. Without a parent there are no siblings to release.
    if (v && parent_) {
        for (Integer i = 0; i < parent_->ControlCount(); ++i) {
            auto* sb = dynamic_cast<TSpeedButton*>(parent_->Controls(i));
            if (sb && sb != this && sb->groupIndex_ == groupIndex_ && sb->down_) {
                sb->down_ = false;
                static_cast<QToolButton*>(sb->impl_->widget)->setChecked(false);
            }
        }
    }
}

void TSpeedButton::SetFlat(bool v) {
    flat_ = v;
    static_cast<QToolButton*>(impl_->widget)->setAutoRaise(v);
}

void TSpeedButton::Click() {
    // The state changes before the inherited click, so a click handler already sees the new one. A
    // click brings a button up only where the group allows all up; otherwise it always asks for
    // down.
    if (groupIndex_ != 0) SetDown(allowAllUp_ ? !down_ : true);
    TGraphicControl::Click();
}
