// Standard controls over Qt widgets (labels, static texts and group boxes are painted here).
#include "platform/vcl/stdctrls.h"

#include "platform/gfx/color_math.h"
#include "platform/gfx/qt/gfx_qt.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/buttons_qt.h"
#include "platform/vcl/qt/styles_qt.h"
#include "platform/vcl/styles.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextBlock>

#include <algorithm>

using kv::detail::ControlImpl;
using kv::detail::FromQString;
using kv::detail::Guarded;
using kv::detail::ToQString;

namespace {
// The cast is unchecked: W must be the class the control's constructor installed or a base of it,
// as QPlainTextEdit is for the memo's edit. The destructors below test the result for null before
// they use it.
template <class W>
W* widgetOf(const TControl* c) {
    return static_cast<W*>(c->impl().widget);
}

String ApplyCase(const String& s, TEditCharCase cc) {
    if (cc == ecUpperCase) return AnsiUpperCase(s);
    if (cc == ecLowerCase) return AnsiLowerCase(s);
    return s;
}

Char ApplyCase(Char c, TEditCharCase cc) {
    if (cc == ecNormal) return c;
    String s = ApplyCase(String(1, c), cc);
    // A key press carries one character, so a case mapping that yields none or several keeps the
    // original.
    return s.size() == 1 ? s[0] : c;
}

// Carries a vertical part as well, which suits single-line edits; the memo masks it off.
Qt::Alignment QtAlign(TAlignment a) {
    switch (a) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

unsigned DtAlign(TAlignment a) {
    return a == taRightJustify ? DT_RIGHT : (a == taCenter ? DT_CENTER : DT_LEFT);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// TLabel

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    parentColor_ = true;
    autoSize_ = true;
    SetBounds(0, 0, 65, 17);
    AdjustSize();
}

// Measuring and painting share these flags. If they differed, the measured size would not fit the
// text that is drawn, for example in where lines break or in whether an ampersand is shown.
unsigned TLabel::DrawFlags() const {
    unsigned f = DT_EXPANDTABS | DtAlign(alignment_);
    if (wordWrap_) f |= DT_WORDBREAK;
    if (!showAccelChar_) f |= DT_NOPREFIX;
    return f;
}

void TLabel::SetAlignment(TAlignment v) { alignment_ = v; Invalidate(); }
void TLabel::SetLayout(TTextLayout v) { layout_ = v; Invalidate(); }
void TLabel::SetWordWrap(bool v) { wordWrap_ = v; AdjustSize(); Invalidate(); }
void TLabel::SetTransparent(bool v) { transparent_ = v; Invalidate(); }
void TLabel::SetShowAccelChar(bool v) { showAccelChar_ = v; AdjustSize(); Invalidate(); }

// The label keeps a plain pointer, so it asks to be told when the control is freed. The old
// control's notification is taken back first, otherwise it would go on reporting to this label.
void TLabel::SetFocusControl(TWinControl* c) {
    if (focusControl_) focusControl_->RemoveFreeNotification(this);
    focusControl_ = c;
    if (c) c->FreeNotification(this);
}

void TLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    // Without this the label would hold a dangling pointer after its focus control is freed.
    if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

bool TLabel::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    TCanvas& cv = Canvas();
    cv.SetFont(font_);
    String t = text_;
    // An empty text is measured as a blank, so the label keeps the height of one line and does not
    // collapse to nothing.
    if (t.empty()) t = u" ";
    // With WordWrap the width is given and DT_CALCRECT finds the height; without it the rectangle
    // starts empty and grows to the width of the text.
    TRect r = Rect(0, 0, wordWrap_ ? width_ : 0, 0);
    DrawText(cv.Handle(), t, -1, r, DrawFlags() | DT_CALCRECT);
    NewWidth = wordWrap_ ? width_ : r.Width();
    NewHeight = r.Height();
    return true;
}

void TLabel::Paint() {
    TCanvas& cv = Canvas();
    TRect cr = ClientRect();
    if (!transparent_) {
        cv.Brush().SetColor(color_);
        cv.Brush().SetStyle(bsSolid);
        cv.FillRect(cr);
    }
    // A clear brush keeps the text from painting a box behind itself, which matters most when the
    // label is transparent.
    cv.Brush().SetStyle(bsClear);
    cv.SetFont(font_);
    if (!IsEnabled()) cv.Font().SetColor(clGrayText);
    else if (!transparent_) cv.Font().SetColor(kv::detail::LesbareSchrift(this, font_.Color(), color_));
    TRect r = cr;
    // DrawText centres or bottom-aligns single lines only, so the height of the possibly wrapped
    // text is measured and the rectangle moved. For a client height of 40 and a text height of 13,
    // Top becomes 27 at the bottom and 13 in the centre.
    if (layout_ != tlTop) {
        TRect calc = cr;
        DrawText(cv.Handle(), text_, -1, calc, DrawFlags() | DT_CALCRECT);
        Integer h = calc.Height();
        r.Top = layout_ == tlBottom ? cr.Bottom - h : (cr.Height() - h) / 2;
        r.Bottom = r.Top + h;
    }
    DrawText(cv.Handle(), text_, -1, r, DrawFlags());
}

// ---------------------------------------------------------------------------------------------
// TStaticText

TStaticText::TStaticText(TComponent* AOwner) : TCustomControl(AOwner) {
    parentColor_ = true;
    autoSize_ = true;
    SetBounds(0, 0, 4, 4);
    AdjustSize();
}

void TStaticText::SetAlignment(TAlignment v) { alignment_ = v; Invalidate(); }
// The border is part of the automatic size, so a change of style measures again.
void TStaticText::SetBorderStyle(TStaticBorderStyle v) { borderStyle_ = v; AdjustSize(); Invalidate(); }
void TStaticText::SetTransparent(bool v) { transparent_ = v; Invalidate(); }

// Follows the same protocol as the label: drop the old notification, store, ask for the new one.
// Notification below clears the pointer.
void TStaticText::SetFocusControl(TWinControl* c) {
    if (focusControl_) focusControl_->RemoveFreeNotification(this);
    focusControl_ = c;
    if (c) c->FreeNotification(this);
}

void TStaticText::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

bool TStaticText::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    TCanvas& cv = Canvas();
    cv.SetFont(font_);
    String t = text_.empty() ? String(u" ") : text_;
    TRect r = Rect(0, 0, 0, 0);
    DrawText(cv.Handle(), t, -1, r, DT_CALCRECT | DT_SINGLELINE | (showAccelChar_ ? 0u : DT_NOPREFIX));
    // Two pixels on each side for either border: a text of 30 by 13 needs 34 by 17, and exactly
    // its own size without a border.
    Integer b = borderStyle_ == sbsNone ? 0 : 2;
    NewWidth = r.Width() + 2 * b;
    NewHeight = r.Height() + 2 * b;
    return true;
}

void TStaticText::PaintWindow() {
    if (!transparent_) {
        TCustomControl::PaintWindow();
        // A transparent text takes the other way, straight to Paint, and so leaves out the
        // inherited window painting.
        return;
    }
    Paint();
}

void TStaticText::Paint() {
    TCanvas& cv = Canvas();
    TRect r = ClientRect();
    // BF_ADJUST shrinks r to the inside of the edge. The single border does the same by hand, so
    // in both cases the text is aligned within the border.
    if (borderStyle_ == sbsSunken) DrawEdge(cv.Handle(), r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    else if (borderStyle_ == sbsSingle) {
        cv.Brush().SetColor(clWindowFrame);
        cv.FrameRect(r);
        InflateRect(r, -1, -1);
    }
    cv.Brush().SetStyle(bsClear);
    cv.SetFont(font_);
    if (!IsEnabled()) cv.Font().SetColor(clGrayText);
    DrawText(cv.Handle(), text_, -1, r, DtAlign(alignment_) | DT_SINGLELINE | (showAccelChar_ ? 0u : DT_NOPREFIX));
}

// ---------------------------------------------------------------------------------------------
// TButton

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    QPushButton* b = kv::detail::NewButtonWidget(this);
    imageMargins_.OnChange = [this] { Invalidate(); };
    // Qt would otherwise let a focused button in a dialog take over as the default button; here
    // the default is chosen through SetDefault.
    b->setAutoDefault(false);
    ControlImpl::SetWidget(this, b);
    impl_->clickFromNative = true;
    // A native click enters through Click, the same method the program can call, so both set the
    // modal result and raise the event.
    QObject::connect(b, &QPushButton::clicked, impl_->guard.get(), [this] { Guarded(this, [this] { Click(); }); });
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

String TButton::GetText() const { return FromQString(widgetOf<QPushButton>(this)->text()); }

// Qt derives a shortcut from an ampersand in the text each time setText runs, so the shortcut has
// to be cleared after it and on every change of caption.
void TButton::SetTextValue(const String& v) {
    auto* b = widgetOf<QPushButton>(this);
    b->setText(ToQString(v));
    b->setShortcut(QKeySequence());  // the accelerator goes through the form (CM_DIALOGCHAR)
}

void TButton::SetDefault(bool v) {
    default_ = v;
    widgetOf<QPushButton>(this)->setDefault(v);
}

void TButton::Click() {
    // The form gets its modal result before the inherited Click runs, so an event handler can
    // still change it, for instance back to mrNone to keep the dialog open.
    if (modalResult_ != mrNone)
        if (TCustomForm* f = GetParentForm(this)) f->SetModalResult(modalResult_);
    TWinControl::Click();
}

// ---------------------------------------------------------------------------------------------
// TEdit

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    auto* e = new QLineEdit;
    ControlImpl::SetWidget(this, e);
    color_ = clWindow;
    ColorChanged();
    // textChanged comes for typed and for programmed changes alike, so OnChange follows both.
    QObject::connect(e, &QLineEdit::textChanged, impl_->guard.get(), [this] { Guarded(this, [this] { NativeChanged(false); }); });
    // textEdited leaves out texts set with setText, so setting Text from the program does not mark
    // the edit as modified.
    QObject::connect(e, &QLineEdit::textEdited, impl_->guard.get(), [this] { modified_ = true; });
    SetTabStop(true);
    SetBounds(0, 0, 121, 21);
}

String TEdit::GetText() const { return FromQString(widgetOf<QLineEdit>(this)->text()); }

// The case is applied before the text reaches the widget, so the widget holds the converted text
// and GetText can read it as it stands.
void TEdit::SetTextValue(const String& v) { widgetOf<QLineEdit>(this)->setText(ToQString(ApplyCase(v, charCase_))); }

void TEdit::NativeChanged(bool) { Change(); }

void TEdit::Change() {
    if (OnChange) OnChange(this);
}

void TEdit::DefaultHandler(TMessage& Message) {
    // WM_UNDO (0x0304): takes back the last typed change.
    if (Message.Msg == 0x0304) {
        widgetOf<QLineEdit>(this)->undo();
        return;
    }
    if (Message.Msg != EM_SETMARGINS) {
        TWinControl::DefaultHandler(Message);
        return;
    }
    auto* e = widgetOf<QLineEdit>(this);
    QMargins m = e->textMargins();
    // The low word is the left margin and the high word the right one, and each is taken only when
    // its flag is set. LParam 0x00050003 with both flags gives 3 on the left and 5 on the right; a
    // side without its flag keeps its margin.
    if (Message.WParam & EC_LEFTMARGIN) m.setLeft(int(Message.LParam & 0xFFFF));
    if (Message.WParam & EC_RIGHTMARGIN) m.setRight(int((Message.LParam >> 16) & 0xFFFF));
    e->setTextMargins(m);
}

void TEdit::SetBorderStyle(TBorderStyle v) {
    borderStyle_ = v;
    widgetOf<QLineEdit>(this)->setFrame(v != bsNone);
}

void TEdit::SetMaxLength(Integer v) {
    maxLength_ = v;
    // Zero or less means no limit of the program's own; 32767 is the default length of Qt's line
    // edit.
    widgetOf<QLineEdit>(this)->setMaxLength(v > 0 ? v : 32767);
}

bool TEdit::ReadOnly() const { return widgetOf<QLineEdit>(this)->isReadOnly(); }
void TEdit::SetReadOnly(bool v) { widgetOf<QLineEdit>(this)->setReadOnly(v); }

void TEdit::SetPasswordChar(Char c) {
    passwordChar_ = c;
    // Any character other than zero turns masking on. The mask that appears is Qt's; the character
    // itself is just kept in the field.
    widgetOf<QLineEdit>(this)->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

void TEdit::SetCharCase(TEditCharCase v) {
    charCase_ = v;
    // Converts the text already there. Going back to ecNormal leaves it alone, since the earlier
    // case is no longer known.
    if (v != ecNormal) SetTextValue(GetText());
}

void TEdit::SetAlignment(TAlignment v) {
    alignment_ = v;
    widgetOf<QLineEdit>(this)->setAlignment(QtAlign(v));
}

void TEdit::SetTextHint(const String& v) {
    textHint_ = v;
    widgetOf<QLineEdit>(this)->setPlaceholderText(ToQString(v));
}

Integer TEdit::SelStart() const {
    auto* e = widgetOf<QLineEdit>(this);
    // With a selection the cursor may stand at its end: after dragging from 2 to 5 the cursor is
    // at 5 while the selection starts at 2.
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

// Moving the cursor drops the selection, so a caller sets SelStart first and SelLength after it.
void TEdit::SetSelStart(Integer v) { widgetOf<QLineEdit>(this)->setCursorPosition(v); }

Integer TEdit::SelLength() const { return Integer(widgetOf<QLineEdit>(this)->selectedText().size()); }

void TEdit::SetSelLength(Integer v) {
    auto* e = widgetOf<QLineEdit>(this);
    int start = SelStart();
    e->setSelection(start, v);
}

String TEdit::SelText() const { return FromQString(widgetOf<QLineEdit>(this)->selectedText()); }

// Replaces the selected text, or inserts at the cursor when nothing is selected.
void TEdit::SetSelText(const String& v) { widgetOf<QLineEdit>(this)->insert(ToQString(v)); }

void TEdit::SelectAll() { widgetOf<QLineEdit>(this)->selectAll(); }

void TEdit::KeyPress(Char& Key) {
    TWinControl::KeyPress(Key);
    // The inherited call comes first, so a handler can cancel the key with zero. A character it
    // puts in instead still goes through the digit filter and the case below.
    if (Key == 0) return;
    // Control characters lie below the blank and pass, so Backspace works in a field for numbers
    // only.
    if (numbersOnly_ && Key >= u' ' && !(Key >= u'0' && Key <= u'9')) {
        Key = 0;
        return;
    }
    if (Key >= u' ') Key = ApplyCase(Key, charCase_);
}

void TEdit::DoEnter() {
    // Selects before the inherited call, so code that runs on entering the edit can set a
    // selection of its own.
    if (autoSelect_) SelectAll();
    TWinControl::DoEnter();
}

// ---------------------------------------------------------------------------------------------
// TMemo

namespace {

// The memo's edit with its length limit: what the user types, pastes or composes goes in only as
// far as the limit allows (a paste keeps its first characters that fit); a text the program
// sets is never cut. Lengths count as the memo's Text does: a line break is two characters.
class MemoEdit : public QPlainTextEdit {
public:
    // The memo owns the edit and outlives every event the edit receives.
    explicit MemoEdit(const TMemo& memo) : memo_(memo) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // A read-only memo and one without a limit go straight to Qt.
        if (memo_.MaxLength() > 0 && !isReadOnly()) {
            const bool zeile = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
            const QString t = zeile ? QString(u'\n') : e->text();
            // Just keys that would insert text are checked. Arrows, Backspace and Ctrl shortcuts
            // carry no printable text or have Ctrl held, so they still work when the memo is full.
            if (zeile || (!t.isEmpty() && t[0].isPrint() && !(e->modifiers() & Qt::ControlModifier))) {
                // With a limit of 10 and 9 places used, a letter still goes in, but Enter needs
                // two and is refused.
                if (Laenge(t) > Frei()) {
                    e->accept();  // refused: the memo is full
                    return;
                }
            }
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    void insertFromMimeData(const QMimeData* d) override {
        if (memo_.MaxLength() <= 0 || !d || !d->hasText()) return QPlainTextEdit::insertFromMimeData(d);
        QString t = d->text();
        // Pairs are turned first; replacing single carriage returns before them would make two
        // line breaks out of each pair.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        const QString passt = Anfang(t, Frei());
        // When nothing fits, nothing is inserted and a selected text stays, instead of being
        // replaced by an empty one.
        if (!passt.isEmpty()) insertPlainText(passt);
    }
    void inputMethodEvent(QInputMethodEvent* e) override {
        if (memo_.MaxLength() > 0 && !e->commitString().isEmpty()) {
            const QString passt = Anfang(e->commitString(), Frei());
            if (passt != e->commitString()) {
                // The shortened text needs an event of its own. It keeps the composition text, its
                // attributes and the range to replace, so the input method's state carries on as
                // with the original event.
                QInputMethodEvent kurz(e->preeditString(), e->attributes());
                kurz.setCommitString(passt, e->replacementStart(), e->replacementLength());
                return QPlainTextEdit::inputMethodEvent(&kurz);
            }
        }
        QPlainTextEdit::inputMethodEvent(e);
    }

private:
    // Adds one extra place for each line break: "ab", a break and "cd" have 5 characters in Qt and
    // take 6 places. U+2029 counts too, because Qt's selectedText returns line breaks as that
    // character.
    static Integer Laenge(const QString& s) {
        return Integer(s.size() + s.count(u'\n') + s.count(QChar(0x2029)));
    }
    // The places left for an insertion that replaces the selection.
    Integer Frei() const {
        // The selection is about to be replaced, so its places count as free: with a limit of 10,
        // a text of 8 and 3 of them selected, 5 are left. The result is negative when the program
        // has set a text longer than the limit, and then nothing fits.
        const Integer auswahl = Laenge(textCursor().selectedText());
        return memo_.MaxLength() - (Laenge(toPlainText()) - auswahl);
    }
    // The longest start of t that takes at most n places.
    static QString Anfang(const QString& t, Integer n) {
        Integer belegt = 0;
        int i = 0;
        for (; i < t.size(); ++i) {
            // With three places, "a", a line break and "b" give 1 + 2 and end before the "b".
            const Integer z = t[i] == u'\n' ? 2 : 1;
            if (belegt + z > n) break;
            // A surrogate pair goes in whole or not at all.
            if (t[i].isHighSurrogate() && i + 1 < t.size()) {
                // Both halves of the pair are counted together and i moves over the second one;
                // cutting between them would leave an invalid character.
                if (belegt + 2 > n) break;
                belegt += 2;
                ++i;
                continue;
            }
            belegt += z;
        }
        return t.left(i);
    }

    const TMemo& memo_;
};

}  // namespace

// The text lives twice, in lines_ and in the widget. Each side reports its changes, and
// LinesChanged and NativeChanged copy them across.
TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), lines_(std::make_unique<TStringList>()) {
    auto* e = new MemoEdit(*this);
    ControlImpl::SetWidget(this, e);
    color_ = clWindow;
    ColorChanged();
    lines_->OnChange = [this](TObject*) { LinesChanged(); };
    QObject::connect(e, &QPlainTextEdit::textChanged, impl_->guard.get(), [this] { Guarded(this, [this] { NativeChanged(); }); });
    SetTabStop(true);
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() {
    // Both links are cut before the members go, so that no late signal from the widget reaches a
    // memo that is half destroyed.
    lines_->OnChange = nullptr;
    if (auto* e = widgetOf<QPlainTextEdit>(this)) QObject::disconnect(e, nullptr, nullptr, nullptr);
}

void TMemo::LinesChanged() {
    if (syncing_) return;
    // setPlainText emits textChanged at once; the flag stops NativeChanged from writing the same
    // text back into lines_ while it is being read out.
    syncing_ = true;
    String joined;
    for (Integer i = 0; i < lines_->Count(); ++i) {
        // The break goes between lines and not after the last, so no extra empty line appears in
        // the widget.
        if (i) joined += u"\n";
        joined += lines_->Get(i);
    }
    widgetOf<QPlainTextEdit>(this)->setPlainText(ToQString(joined));
    syncing_ = false;
    // Raised after the flag is cleared, so a handler that changes the lines again is carried over
    // to the widget too.
    if (OnChange) OnChange(this);
}

void TMemo::NativeChanged() {
    if (syncing_) return;
    syncing_ = true;
    // Setting the text fires the list's OnChange, which LinesChanged ignores while the flag is
    // set. Without it the widget's text would be rewritten during typing.
    lines_->SetText(FromQString(widgetOf<QPlainTextEdit>(this)->toPlainText()));
    syncing_ = false;
    modified_ = true;
    if (OnChange) OnChange(this);
}

String TMemo::GetText() const {
    String t = FromQString(widgetOf<QPlainTextEdit>(this)->toPlainText());
    String out;
    out.reserve(t.size());
    for (Char c : t) {
        // The widget separates lines with a line feed, while callers get the pair of carriage
        // return and line feed.
        if (c == u'\n') out += u"\r\n";
        else out += c;
    }
    return out;
}

// The reverse of GetText: a pair and a lone carriage return each become one line feed, and a lone
// line feed stays. Thus "a\r\nb\rc" goes in as "a\nb\nc".
void TMemo::SetTextValue(const String& v) {
    String t;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == u'\r') {
            t += u'\n';
            if (i + 1 < v.size() && v[i + 1] == u'\n') ++i;
        } else {
            t += v[i];
        }
    }
    widgetOf<QPlainTextEdit>(this)->setPlainText(ToQString(t));
    // Has to come after setPlainText, whose change signal has just set the flag through
    // NativeChanged.
    modified_ = false;
}

bool TMemo::ReadOnly() const { return widgetOf<QPlainTextEdit>(this)->isReadOnly(); }
void TMemo::SetReadOnly(bool v) { widgetOf<QPlainTextEdit>(this)->setReadOnly(v); }

void TMemo::SetWordWrap(bool v) {
    wordWrap_ = v;
    widgetOf<QPlainTextEdit>(this)->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle v) {
    scrollBars_ = v;
    auto* e = widgetOf<QPlainTextEdit>(this);
    // Each bar is either permanently shown or permanently hidden; none appears just when it is
    // needed.
    bool h = v == ssHorizontal || v == ssBoth, vert = v == ssVertical || v == ssBoth;
    e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWantTabs(bool v) {
    wantTabs_ = v;
    // Qt's switch has the opposite sense: Tab moves the focus when the memo does not want it.
    widgetOf<QPlainTextEdit>(this)->setTabChangesFocus(!v);
}

void TMemo::SetAlignment(TAlignment v) {
    alignment_ = v;
    auto* e = widgetOf<QPlainTextEdit>(this);
    // Changes a copy of the current option and puts it back, so the wrap mode and the other
    // settings in it survive.
    QTextOption o = e->document()->defaultTextOption();
    o.setAlignment(QtAlign(v) & Qt::AlignHorizontal_Mask);
    e->document()->setDefaultTextOption(o);
}

// Enter and Tab have a setting of their own; for every other key the memo makes no claim.
bool TMemo::WantsKey(Word Key) const {
    if (Key == VK_RETURN) return wantReturns_;
    if (Key == VK_TAB) return wantTabs_;
    return false;
}

// Positions are those of Qt's document, where a line break is a single character.
Integer TMemo::SelStart() const { return widgetOf<QPlainTextEdit>(this)->textCursor().selectionStart(); }

void TMemo::SetSelStart(Integer v) {
    auto* e = widgetOf<QPlainTextEdit>(this);
    QTextCursor c = e->textCursor();
    // Moves the anchor along with the cursor, so an earlier selection is gone afterwards.
    c.setPosition(v);
    e->setTextCursor(c);
}

Integer TMemo::SelLength() const {
    QTextCursor c = widgetOf<QPlainTextEdit>(this)->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TMemo::SetSelLength(Integer v) {
    auto* e = widgetOf<QPlainTextEdit>(this);
    QTextCursor c = e->textCursor();
    int start = c.selectionStart();
    c.setPosition(start);
    // The anchor stays at the start and the cursor moves v characters on, so the selection runs
    // forward and the cursor ends behind it.
    c.setPosition(start + v, QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

String TMemo::SelText() const { return FromQString(widgetOf<QPlainTextEdit>(this)->textCursor().selectedText()); }

void TMemo::SelectAll() { widgetOf<QPlainTextEdit>(this)->selectAll(); }

// ---------------------------------------------------------------------------------------------
// TCheckBox

namespace {

// The style draws a check box's mark in the text colour a fifth darker on the box's base colour: a
// caption colour that only just reads on a dark face leaves the mark faint. Where the mark would
// fall below 3:1 on the box, it takes a colour that reads there (the caption keeps its own).
void LesbarerHaken(QPalette& pal) {
    // The disabled group is left out, so a disabled box keeps the style's own faint mark.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        const QColor base = pal.color(g, QPalette::Base);
        const QColor text = pal.color(g, QPalette::Text);
        const TColor grund = kv::gfx::FromQColor(base);
        // Tests the colour as the style will draw it, darkened by the factor 120, and not the
        // palette colour itself.
        auto liest = [&](const QColor& c) {
            return Kontrastverhaeltnis(kv::gfx::FromQColor(c.darker(120)), grund) >= kv::detail::kKontrastUnlesbar;
        };
        if (liest(text)) continue;
        QColor haken = kv::gfx::ToQColor(LesbareTextfarbe(kv::gfx::FromQColor(text), grund, kv::detail::kKontrastLesbar));
        // When the suggested colour falls short once darkened, the extreme opposite to the box is
        // taken: white on a base lightness below 128, black otherwise.
        if (!liest(haken)) haken = base.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
        pal.setColor(g, QPalette::Text, haken);
    }
}

// Qt's check box keeps its caption on one line; with the control's WordWrap on, the caption breaks
// at blanks within the box's width, and the whole box takes clicks.
class WrapCheckBox : public QCheckBox {
public:
    // The owner is asked for WordWrap at each paint and hit test, so the widget holds no second
    // copy of the setting.
    explicit WrapCheckBox(const TCheckBox* owner) : owner_(owner) {}

protected:
    // Main thread (Qt's paint event).
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        // Changes the palette in this paint's option alone; the widget's palette and so the
        // control's own colours stay as they are.
        LesbarerHaken(opt.palette);
        if (!owner_->WordWrap()) {
            p.drawControl(QStyle::CE_CheckBox, opt);
            return;
        }
        const QString text = opt.text;
        // The caption is taken out of the option and drawn separately below, where the wrap flag
        // can be given.
        opt.text.clear();
        QStyleOptionButton box = opt;
        // The place of the box still comes from the style, so a wrapping check box looks the same
        // as an ordinary one.
        box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
        p.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
        const QRect r = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        p.drawItemText(r, flags, opt.palette, isEnabled(), text, QPalette::WindowText);
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect f;
            // Copies the part common to all style options, such as state and palette; the
            // rectangle is replaced next.
            f.QStyleOption::operator=(opt);
            // Measured with the same flags as the text, so the frame surrounds the wrapped lines.
            // The intersection keeps it inside the caption's area, with two more pixels allowed on
            // the left.
            f.rect = fontMetrics().boundingRect(r, flags, text).adjusted(-1, 0, 1, 0) & r.adjusted(-2, 0, 0, 0);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, f);
        }
    }
    // Main thread (Qt's mouse handling).
    bool hitButton(const QPoint& pos) const override {
        return owner_->WordWrap() ? rect().contains(pos) : QCheckBox::hitButton(pos);
    }

private:
    const TCheckBox* owner_;
};

}  // namespace

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
    auto* b = new WrapCheckBox(this);
    ControlImpl::SetWidget(this, b);
    impl_->clickFromNative = true;
    QObject::connect(b, &QCheckBox::stateChanged, impl_->guard.get(), [this](int s) { Guarded(this, [this, s] { NativeToggled(s); }); });
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
}

String TCheckBox::GetText() const { return FromQString(widgetOf<QCheckBox>(this)->text()); }
void TCheckBox::SetTextValue(const String& v) {
    auto* b = widgetOf<QCheckBox>(this);
    b->setText(ToQString(v));
    b->setShortcut(QKeySequence());  // the accelerator goes through the form (CM_DIALOGCHAR)
}

// Writes to the widget alone. Its signal leads to NativeToggled, which stores the state and calls
// Click, so a change from the program is reported in the same way as one by the user.
void TCheckBox::SetState(TCheckBoxState v) {
    if (v == state_) return;
    if (v == cbGrayed) widgetOf<QCheckBox>(this)->setTristate(true);
    widgetOf<QCheckBox>(this)->setCheckState(v == cbChecked ? Qt::Checked : v == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void TCheckBox::SetAllowGrayed(bool v) {
    allowGrayed_ = v;
    widgetOf<QCheckBox>(this)->setTristate(v);
}

void TCheckBox::NativeToggled(int qtState) {
    TCheckBoxState s = qtState == Qt::Checked ? cbChecked : qtState == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
    if (s == state_) return;
    // Stored before Click, so a handler that reads the state sees the new one. The comparison
    // above stops a signal that brings nothing new.
    state_ = s;
    Click();
}

// ---------------------------------------------------------------------------------------------
// TRadioButton

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
    auto* b = new QRadioButton;
    ControlImpl::SetWidget(this, b);
    impl_->clickFromNative = true;
    QObject::connect(b, &QRadioButton::toggled, impl_->guard.get(), [this](bool on) { Guarded(this, [this, on] { NativeToggled(on); }); });
    SetTabStop(true);
    SetBounds(0, 0, 113, 17);
}

String TRadioButton::GetText() const { return FromQString(widgetOf<QRadioButton>(this)->text()); }
void TRadioButton::SetTextValue(const String& v) {
    auto* b = widgetOf<QRadioButton>(this);
    b->setText(ToQString(v));
    b->setShortcut(QKeySequence());  // the accelerator goes through the form (CM_DIALOGCHAR)
}

void TRadioButton::SetChecked(bool v) {
    auto* b = widgetOf<QRadioButton>(this);
    // Compares with the widget, which also changes when Qt clears this button because a sibling
    // was checked.
    if (v == b->isChecked()) return;
    if (!v) {
        // Qt keeps one button of a group checked; the program may clear it.
        b->setAutoExclusive(false);
        b->setChecked(false);
        // Exclusive again straight away, so that checking a sibling goes on clearing this button.
        b->setAutoExclusive(true);
    } else {
        b->setChecked(true);
    }
}

void TRadioButton::NativeToggled(bool on) {
    checked_ = on;
    // Going from one button to another toggles both, but just the one that gains the check clicks,
    // so one choice gives one click.
    if (on) Click();
}

// ---------------------------------------------------------------------------------------------
// TGroupBox

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::AdjustClientRect(TRect& Rect) const {
    TWinControl::AdjustClientRect(Rect);
    TCanvas probe;
    probe.SetFont(font_);
    // The room for the caption is taken from the font and not from the text, so the children stay
    // put when the caption is emptied. At a text height of 13 the top edge moves by 13 + 2 and the
    // others by 2.
    Rect.Top += probe.TextHeight(u"0");
    InflateRect(Rect, -2, -2);
}

void TGroupBox::Paint() {
    TCanvas& cv = Canvas();
    cv.SetFont(font_);
    Integer h = cv.TextHeight(u"0");
    // The upper line runs through the middle of the caption: at a text height of 13 the dark frame
    // starts at y = 5.
    TRect r = Rect(0, h / 2 - 1, width_, height_);
    r.Left += 1;
    r.Top += 1;
    cv.Brush().SetColor(clBtnHighlight);
    cv.FrameRect(r);
    // The dark frame lies one pixel up and left of the light one, which gives the etched look;
    // drawn in the other order, the light lines would cover the dark ones where they cross.
    OffsetRect(r, -1, -1);
    cv.Brush().SetColor(clBtnShadow);
    cv.FrameRect(r);
    if (!text_.empty()) {
        // The caption is measured first so that its solid background interrupts the frame just
        // behind the text.
        TRect t = Rect(8, 0, 0, h);
        DrawText(cv.Handle(), text_, -1, t, DT_SINGLELINE | DT_CALCRECT);
        cv.Brush().SetColor(color_);
        cv.Brush().SetStyle(bsSolid);
        if (!IsEnabled()) cv.Font().SetColor(clGrayText);
        else cv.Font().SetColor(kv::detail::LesbareSchrift(this, font_.Color(), color_));
        DrawText(cv.Handle(), text_, -1, t, DT_SINGLELINE);
    }
}

// ---------------------------------------------------------------------------------------------
// TComboBox

namespace {
bool ZeichnetSelbst(const TComboBox* b) { return b->Style() == csOwnerDrawFixed || b->Style() == csOwnerDrawVariable; }

// The box itself: an owner-drawn box paints its frame and button, the program its face.
class ComboWidget : public QComboBox {
public:
    TComboBox* box = nullptr;

    // The list shows DropDownCount entries below the box, as the system's box does (the style's
    // menu-like list would show every entry that fits on the screen, over the box).
    void showPopup() override {
        QComboBox::showPopup();
        QAbstractItemView* v = view();
        QWidget* liste = v->window();
        // Qt's own geometry stays when the list is no separate visible window or when all entries
        // fit, since there is nothing to limit then.
        if (!liste || liste == window() || !liste->isVisible() || count() <= maxVisibleItems()) return;
        // Starts with what surrounds the entries and adds the height of each visible row: a border
        // of 4 and 8 rows of 16 give 132.
        int h = liste->height() - v->viewport()->height();
        for (int i = 0; i < maxVisibleItems(); ++i) h += v->sizeHintForRow(i);
        // The menu-like list lays its scroll arrows over the entries.
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        if (style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, this))
            h += 2 * style()->pixelMetric(QStyle::PM_MenuScrollerHeight, nullptr, this);
        QPoint p = mapToGlobal(QPoint(0, height()));
        if (const QScreen* s = screen()) {
            const QRect r = s->availableGeometry();
            // The list goes above the box when it does not fit below and does fit above; otherwise
            // it stays below. With a screen bottom of 1079, a box from 1000 to 1021 and a height
            // of 132, it opens at 868.
            if (p.y() + h > r.bottom() && mapToGlobal(QPoint(0, 0)).y() - h >= r.top()) p.setY(mapToGlobal(QPoint(0, 0)).y() - h);
        }
        liste->setGeometry(p.x(), p.y(), liste->width(), h);
        // The new height may have pushed the chosen entry out of view.
        if (v->currentIndex().isValid()) v->scrollTo(v->currentIndex(), QAbstractItemView::EnsureVisible);
    }

    // A click on an entry that is not enabled leaves the list open (the list would take the entry
    // chosen before and close).
    bool eventFilter(QObject* o, QEvent* e) override {
        // The constructor installs this filter on the list's viewport. The type is tested before
        // the cast below, which is valid for these mouse events alone.
        if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonPress ||
            e->type() == QEvent::MouseButtonDblClick) {
            QAbstractItemView* v = view();
            if (o == v->viewport()) {
                const QModelIndex i = v->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
                if (i.isValid() && !(i.flags() & Qt::ItemIsEnabled)) return true;
            }
        }
        return QComboBox::eventFilter(o, e);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        // The destructor of TComboBox clears box, so a late paint takes Qt's way and does not
        // reach a control that is gone.
        if (!box || !ZeichnetSelbst(box)) {
            QComboBox::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // The style would otherwise draw its own text and icon under the program's face.
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        // The face is one entry high, centred in the field, as the system's box sizes itself.
        const int h = std::min<int>(feld.height(), std::max<Integer>(1, box->ItemHeight()));
        // With a field height of 19 and an entry height of 16, the face starts one pixel below the
        // top of the field.
        const int top = feld.top() + (feld.height() - h) / 2;
        // QRect's right is the last column inside, while TRect's lies one past it, hence the + 1.
        const TRect rect = Rect(feld.left(), top, feld.right() + 1, top + h);
        // This is -1 when nothing is chosen; DrawItem still runs, so a drawing handler has to
        // expect that index.
        const int index = currentIndex();
        TOwnerDrawState st = odComboBoxEdit;
        if (hasFocus()) st |= index >= 0 ? odFocused | odSelected : odFocused;  // nothing chosen: nothing marked
        if (!isEnabled()) st |= odDisabled;
        // The box's canvas is lent to this painter for one call. It has to be detached before the
        // painter ends with this method, or later drawing would use a painter that no longer
        // exists.
        kv::gfx::AttachPainter(box->Canvas(), &p, size());
        Guarded(box, [&] { box->DrawItem(index, rect, st); });
        kv::gfx::DetachPainter(box->Canvas());
    }
};

// The entries of the drop-down list; a box that does not draw itself keeps the list's own look.
class ComboDrawDelegate : public QStyledItemDelegate {
public:
    ComboDrawDelegate(TComboBox* b, QAbstractItemDelegate* eigen, QObject* parent)
        : QStyledItemDelegate(parent), box(b), vorher(eigen) {}
    TComboBox* box;
    // Becomes null when the earlier delegate is destroyed; painting and measuring then fall back
    // to the base class.
    QPointer<QAbstractItemDelegate> vorher;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        // The style is read at each paint, so this delegate can stay installed when the box
        // returns to a style that does not draw itself.
        if (!ZeichnetSelbst(box)) {
            if (vorher) vorher->paint(p, opt, index);
            else QStyledItemDelegate::paint(p, opt, index);
            return;
        }
        TOwnerDrawState st = 0;
        if (opt.state & QStyle::State_Selected) st |= odSelected;
        if (opt.state & QStyle::State_HasFocus) st |= odFocused;
        if (!(opt.state & QStyle::State_Enabled) || !(index.flags() & Qt::ItemIsEnabled)) st |= odDisabled;
        if (opt.state & QStyle::State_MouseOver) st |= odHotLight;
        const QRect r = opt.rect;
        const TRect rect = Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        QPaintDevice* dev = p->device();
        // The painter is shared by all entries in view, so pen, clipping and the like must not
        // leak from one entry to the next.
        p->save();
        kv::gfx::AttachPainter(box->Canvas(), p, QSize(dev ? dev->width() : r.right() + 1, dev ? dev->height() : r.bottom() + 1));
        Guarded(box, [&] { box->DrawItem(index.row(), rect, st); });
        kv::gfx::DetachPainter(box->Canvas());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        if (!ZeichnetSelbst(box)) return vorher ? vorher->sizeHint(opt, index) : QStyledItemDelegate::sizeHint(opt, index);
        Integer h = box->ItemHeight();
        if (box->Style() == csOwnerDrawVariable) {
            Integer row = index.row();
            // The handler starts from ItemHeight and may change it for its own entry; the fixed
            // style keeps that height for all.
            Guarded(box, [&] { box->MeasureItem(row, h); });
        }
        auto* view = qobject_cast<QAbstractItemView*>(parent());
        // The parent is the view the delegate was made for, and its width is used so that an entry
        // is as wide as the list. The height is at least 1, whatever a handler returns.
        return QSize(view ? view->viewport()->width() : opt.rect.width(), std::max<Integer>(1, h));
    }
};
}  // namespace

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner), items_(std::make_unique<TStringList>()), canvas_(std::make_unique<TCanvas>()) {
    auto* c = new ComboWidget;
    c->box = this;
    c->view()->viewport()->installEventFilter(c);
    c->setEditable(true);
    // Without this Qt would add a typed text to its list on Enter, and the widget would then hold
    // an entry that items_ does not have.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(dropDownCount_);
    ControlImpl::SetWidget(this, c);
    impl_->clickFromNative = true;
    // In an editable box the inner line edit is a widget of its own that takes the typing, so it
    // is watched as well as the box.
    if (c->lineEdit()) ControlImpl::Watch(this, c->lineEdit());
    color_ = clWindow;
    ColorChanged();
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
    // Qt sends activated for a choice by the user. SetItemIndex and SetText therefore raise
    // neither OnSelect nor OnChange.
    QObject::connect(c, &QComboBox::activated, impl_->guard.get(), [this](int i) { Guarded(this, [this, i] { NativeActivated(i); }); });
    if (c->lineEdit())
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, impl_->guard.get(), [this] { Guarded(this, [this] { NativeEdited(); }); });
    SetTabStop(true);
    SetBounds(0, 0, 145, 21);
}

TComboBox::~TComboBox() {
    items_->OnChange = nullptr;
    if (auto* c = widgetOf<QComboBox>(this)) {
        // The widget may still paint after this; with box cleared it no longer calls into the
        // control.
        static_cast<ComboWidget*>(c)->box = nullptr;
        QObject::disconnect(c, nullptr, nullptr, nullptr);
        if (c->lineEdit()) QObject::disconnect(c->lineEdit(), nullptr, nullptr, nullptr);
    }
}

void TComboBox::ItemsChanged() {
    if (syncing_) return;
    syncing_ = true;
    auto* c = widgetOf<QComboBox>(this);
    // Read before clear() empties the edit. An editable box gets this text back at the end, while
    // the chosen entry is dropped.
    QString text = c->currentText();
    QStringList l;
    for (Integer i = 0; i < items_->Count(); ++i) l << ToQString(items_->Get(i));
    c->clear();
    c->addItems(l);
    c->setCurrentIndex(-1);
    if (c->isEditable()) c->setEditText(text);
    syncing_ = false;
}

String TComboBox::GetText() const {
    auto* c = widgetOf<QComboBox>(this);
    return FromQString(c->currentText());
}

void TComboBox::SetTextValue(const String& v) {
    auto* c = widgetOf<QComboBox>(this);
    String t = ApplyCase(v, charCase_);
    if (c->isEditable()) {
        c->setEditText(ToQString(t));
    } else {
        // Without an edit field the text can be no more than a choice among the entries; a text
        // that is not in the list gives -1 and so clears the choice.
        c->setCurrentIndex(items_->IndexOf(t));
    }
}

Integer TComboBox::ItemIndex() const {
    auto* c = widgetOf<QComboBox>(this);
    // A text typed over the chosen entry no longer counts as that entry: choosing "Apple" and
    // editing it to "Apples" gives -1, although Qt keeps its index.
    if (c->isEditable() && c->currentIndex() >= 0 && c->currentText() != c->itemText(c->currentIndex())) return -1;
    return c->currentIndex();
}

void TComboBox::SetItemIndex(Integer v) {
    auto* c = widgetOf<QComboBox>(this);
    // Any index out of range means no choice and is not an error.
    if (v < -1 || v >= c->count()) v = -1;
    c->setCurrentIndex(v);
    // Clearing the choice also clears what was typed.
    if (v < 0 && c->isEditable()) c->setEditText(QString());
}

void TComboBox::SetStyle(TComboBoxStyle v) {
    style_ = v;
    auto* c = widgetOf<QComboBox>(this);
    // Installed once, the first time an owner-drawn style is set. The delegate itself checks the
    // style later, so it is not taken out again.
    if (ZeichnetSelbst(this) && !dynamic_cast<ComboDrawDelegate*>(c->view()->itemDelegate()))
        c->view()->setItemDelegate(new ComboDrawDelegate(this, c->view()->itemDelegate(), c->view()));
    // Entry heights can differ between styles, so the list has to measure again.
    c->view()->doItemsLayout();
    c->update();
    bool editable = v == csDropDown || v == csSimple;
    if (editable == c->isEditable()) return;
    // Qt creates a new line edit each time a box becomes editable, so insert policy, completer,
    // watching and the signal are set up again below.
    c->setEditable(editable);
    if (editable && c->lineEdit()) {
        c->setInsertPolicy(QComboBox::NoInsert);
        if (!autoComplete_) c->setCompleter(nullptr);
        ControlImpl::Watch(this, c->lineEdit());
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, impl_->guard.get(), [this] { Guarded(this, [this] { NativeEdited(); }); });
    }
}

void TComboBox::SetItemHeight(Integer v) {
    if (v <= 0 || v == itemHeight_) return;
    itemHeight_ = v;
    auto* c = widgetOf<QComboBox>(this);
    c->view()->doItemsLayout();
    c->update();
}

bool TComboBox::ItemEnabled(Integer index) const {
    auto* c = widgetOf<QComboBox>(this);
    // Asking for an entry that does not exist raises, unlike SetItemIndex, which takes it as no
    // choice.
    if (index < 0 || index >= c->count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return c->model()->index(index, c->modelColumn()).flags() & Qt::ItemIsEnabled;
}

void TComboBox::SetItemEnabled(Integer index, bool v) {
    auto* c = widgetOf<QComboBox>(this);
    if (index < 0 || index >= c->count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    auto* m = qobject_cast<QStandardItemModel*>(c->model());
    QStandardItem* it = m ? m->item(index, c->modelColumn()) : nullptr;
    if (!it) return;
    // An entry that is switched off can be neither clicked nor reached by keyboard. The flags sit
    // on Qt's entries, which ItemsChanged creates anew, so they have to be set again after a
    // change of the items.
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    it->setFlags(v ? it->flags() | f : it->flags() & ~f);
}

void TComboBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) {
    canvas_->SetFont(font_);
    // A disabled entry is not highlighted even when it is selected.
    const bool markiert = (state & odSelected) && !(state & odDisabled);
    canvas_->Brush().SetColor(markiert ? clHighlight : color_);
    canvas_->Brush().SetStyle(bsSolid);
    canvas_->Font().SetColor(markiert ? clHighlightText : ((state & odDisabled) ? clGrayText : font_.Color()));
    // Font and colours are prepared before the handler runs, so it can draw at once. It then draws
    // the whole entry, background included, because the lines after it are skipped.
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    canvas_->FillRect(rect);
    // The bounds test covers the face of a box with nothing chosen, where the index is -1: the
    // background is filled and no text follows.
    if (index >= 0 && index < items_->Count()) canvas_->TextOut(rect.Left + 2, rect.Top, items_->Get(index));
}

void TComboBox::MeasureItem(Integer index, Integer& height) {
    if (!OnMeasureItem) return;
    // Set first so that the handler can measure text on the canvas in the box's font.
    canvas_->SetFont(font_);
    OnMeasureItem(this, index, height);
}

void TComboBox::SetDropDownCount(Integer v) {
    dropDownCount_ = v;
    widgetOf<QComboBox>(this)->setMaxVisibleItems(v);
}

void TComboBox::SetSorted(bool v) { items_->SetSorted(v); }

void TComboBox::SetMaxLength(Integer v) {
    maxLength_ = v;
    if (auto* e = widgetOf<QComboBox>(this)->lineEdit()) e->setMaxLength(v > 0 ? v : 32767);
}

bool TComboBox::DroppedDown() const { return widgetOf<QComboBox>(this)->view()->isVisible(); }

void TComboBox::SetDroppedDown(bool v) {
    auto* c = widgetOf<QComboBox>(this);
    if (v) c->showPopup();
    else c->hidePopup();
}

void TComboBox::SetAutoComplete(bool v) {
    autoComplete_ = v;
    auto* c = widgetOf<QComboBox>(this);
    // A box without an edit field has nothing to complete; the setting is remembered, and SetStyle
    // looks at it when the box becomes editable.
    if (!c->isEditable()) return;
    if (!v) {
        c->setCompleter(nullptr);
    } else if (!c->completer()) {
        // Works on the box's own model, so it follows the entries without a list of its own. The
        // box is its parent and frees it.
        auto* k = new QCompleter(c->model(), c);
        k->setCaseSensitivity(Qt::CaseInsensitive);
        k->setCompletionMode(QCompleter::InlineCompletion);
        c->setCompleter(k);
    }
}

void TComboBox::SetTextHint(const String& v) {
    textHint_ = v;
    widgetOf<QComboBox>(this)->setPlaceholderText(ToQString(v));
}

Integer TComboBox::SelStart() const {
    auto* e = widgetOf<QComboBox>(this)->lineEdit();
    return e ? (e->hasSelectedText() ? e->selectionStart() : e->cursorPosition()) : 0;
}

void TComboBox::SetSelStart(Integer v) {
    if (auto* e = widgetOf<QComboBox>(this)->lineEdit()) e->setCursorPosition(v);
}

Integer TComboBox::SelLength() const {
    auto* e = widgetOf<QComboBox>(this)->lineEdit();
    return e ? Integer(e->selectedText().size()) : 0;
}

void TComboBox::SetSelLength(Integer v) {
    if (auto* e = widgetOf<QComboBox>(this)->lineEdit()) e->setSelection(SelStart(), v);
}

void TComboBox::SelectAll() {
    if (auto* e = widgetOf<QComboBox>(this)->lineEdit()) e->selectAll();
}

void TComboBox::Clear() {
    items_->Clear();
    // Has to follow the clearing of the items: ItemsChanged puts the typed text back, and this
    // call removes it.
    SetItemIndex(-1);
}

void TComboBox::KeyPress(Char& Key) {
    TWinControl::KeyPress(Key);
    if (Key >= u' ') Key = ApplyCase(Key, charCase_);
}

void TComboBox::NativeEdited() { Change(); }

void TComboBox::Change() {
    if (OnChange) OnChange(this);
}

void TComboBox::NativeActivated(int) {
    // Click comes first, then OnSelect; OnChange is raised just when no OnSelect handler is set.
    Click();
    if (OnSelect) OnSelect(this);
    else Change();
}

// ---------------------------------------------------------------------------------------------
// TListBox

namespace {
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(TListBox* l, QObject* parent) : QStyledItemDelegate(parent), list(l) {}
    TListBox* list;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        // These two styles keep Qt's own drawing, so DrawItem and its handlers run for the
        // owner-drawn styles alone.
        if (list->Style() == lbStandard || list->Style() == lbVirtual) {
            QStyledItemDelegate::paint(p, opt, index);
            return;
        }
        TOwnerDrawState st = 0;
        if (opt.state & QStyle::State_Selected) st |= odSelected;
        if (opt.state & QStyle::State_HasFocus) st |= odFocused;
        if (!(opt.state & QStyle::State_Enabled)) st |= odDisabled;
        if (opt.state & QStyle::State_MouseOver) st |= odHotLight;
        QRect r = opt.rect;
        // No item reaches under the vertical scroll bar.
        if (auto* view = qobject_cast<QAbstractItemView*>(parent())) r.setRight(std::min(r.right(), view->viewport()->width() - 1));
        // Turns Qt's inclusive right and bottom into the exclusive ones of TRect.
        TRect rect = Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        // A check list hands its items the rectangle after the check area.
        if (auto* cl = dynamic_cast<TCheckListBox*>(list)) rect.Left += cl->GetCheckWidth();
        QPaintDevice* dev = p->device();
        p->save();
        // Lends the list's canvas to the painter for this one item, with the device's size, or the
        // item's extent if no device is known. It is detached again before restore.
        kv::gfx::AttachPainter(list->Canvas(), p, QSize(dev ? dev->width() : r.right() + 1, dev ? dev->height() : r.bottom() + 1));
        Guarded(list, [&] { list->DrawItem(index.row(), rect, st); });
        kv::gfx::DetachPainter(list->Canvas());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        // As wide as the list shows, or as one of its columns: an item never widens the list.
        auto* view = qobject_cast<QAbstractItemView*>(parent());
        int w = view ? view->viewport()->width() : opt.rect.width();
        // A viewport of 120 with three columns gives 40 for each item, and never less than 1.
        if (list->Columns() > 0) w = std::max(1, w / int(list->Columns()));
        if (list->Style() == lbStandard || list->Style() == lbVirtual) {
            QSize s = QStyledItemDelegate::sizeHint(opt, index);
            // Without columns the size Qt finds for its own text stays; with them the column's
            // width replaces it.
            if (list->Columns() > 0) s.setWidth(w);
            return s;
        }
        Integer h = list->ItemHeight();
        if (list->Style() == lbOwnerDrawVariable) {
            Integer row = index.row();
            // The handler receives ItemHeight as its starting value and may replace it for this
            // row.
            Guarded(list, [&] { list->MeasureItem(row, h); });
        }
        return QSize(w, std::max<Integer>(0, h));
    }
};

class ListWidget : public QListWidget {
public:
    TListBox* list = nullptr;
};
}  // namespace

TListBox::TListBox(TComponent* AOwner)
    : TWinControl(AOwner), items_(std::make_unique<TStringList>()), canvas_(std::make_unique<TCanvas>()) {
    auto* l = new ListWidget;
    l->list = this;
    // The list widget is the delegate's parent, which is how paint and sizeHint find the viewport
    // they measure against.
    l->setItemDelegate(new OwnerDrawDelegate(this, l));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // As the system's list box: no horizontal scroll bar, items as wide as the list.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setResizeMode(QListView::Adjust);
    ControlImpl::SetWidget(this, l);
    impl_->clickFromNative = true;
    color_ = clWindow;
    ColorChanged();
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
    // The signal comes for selections by the program too; the syncing_ flag tells them apart in
    // NativeSelectionChanged.
    QObject::connect(l, &QListWidget::itemSelectionChanged, impl_->guard.get(), [this] { Guarded(this, [this] { NativeSelectionChanged(); }); });
    SetTabStop(true);
    SetBounds(0, 0, 121, 97);
}

TListBox::~TListBox() {
    items_->OnChange = nullptr;
    if (auto* l = widgetOf<QListWidget>(this)) {
        QObject::disconnect(l, nullptr, nullptr, nullptr);
        // The view can still lay out its items from a pending timer before it goes; from now on
        // it measures and draws them without this list.
        QAbstractItemDelegate* eigen = l->itemDelegate();
        l->setItemDelegate(new QStyledItemDelegate(l));
        // A view neither owns nor deletes the delegate it is given, so the old one is freed here,
        // once the view has let go of it.
        delete eigen;
        if (auto* w = dynamic_cast<ListWidget*>(l)) w->list = nullptr;
    }
}

void TListBox::ItemsChanged() {
    if (syncing_) return;
    syncing_ = true;
    auto* l = widgetOf<QListWidget>(this);
    // The current row is remembered by number, not by text. If row 5 was current and the list
    // shrinks to four items, none is current afterwards.
    int cur = l->currentRow();
    l->clear();
    for (Integer i = 0; i < items_->Count(); ++i) l->addItem(ToQString(items_->Get(i)));
    // With MultiSelect neither the current row nor the selection is restored after a rebuild.
    if (cur >= 0 && cur < l->count() && !multiSelect_) l->setCurrentRow(cur);
    else l->setCurrentRow(-1);
    syncing_ = false;
}

void TListBox::NativeSelectionChanged() {
    // Click is thus left to selections by the user: the methods here that select from the program
    // set the flag first.
    if (syncing_) return;
    Click();
}

Integer TListBox::ItemIndex() const { return widgetOf<QListWidget>(this)->currentRow(); }

void TListBox::SetItemIndex(Integer v) {
    auto* l = widgetOf<QListWidget>(this);
    if (v < -1 || v >= l->count()) v = -1;
    syncing_ = true;
    if (v < 0) {
        l->setCurrentRow(-1);
        // Clearing the current row and clearing the selection are separate things in Qt, and with
        // MultiSelect items could otherwise stay selected.
        l->clearSelection();
    } else if (multiSelect_) {
        // Moves the current row and leaves the selected items as they are; without MultiSelect,
        // current and selected go together.
        l->setCurrentRow(v, QItemSelectionModel::Current);
    } else {
        l->setCurrentRow(v);
    }
    syncing_ = false;
}

void TListBox::SetMultiSelect(bool v) {
    multiSelect_ = v;
    // Extended selection works with Shift and Ctrl; plain multiple selection toggles an item with
    // each click.
    widgetOf<QListWidget>(this)->setSelectionMode(
        v ? (extendedSelect_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::MultiSelection)
          : QAbstractItemView::SingleSelection);
}

void TListBox::SetExtendedSelect(bool v) {
    extendedSelect_ = v;
    // Runs the mode choice again. ExtendedSelect has no effect until MultiSelect is on, but it is
    // remembered.
    SetMultiSelect(multiSelect_);
}

bool TListBox::Selected(Integer index) const {
    auto* l = widgetOf<QListWidget>(this);
    if (index < 0 || index >= l->count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return l->item(index)->isSelected();
}

void TListBox::SetSelected(Integer index, bool v) {
    auto* l = widgetOf<QListWidget>(this);
    if (index < 0 || index >= l->count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    syncing_ = true;
    // In a single selection the item also becomes the current one, so ItemIndex follows. Otherwise
    // the item's own selection changes and ItemIndex stays.
    if (!multiSelect_ && v) l->setCurrentRow(index);
    else l->item(index)->setSelected(v);
    syncing_ = false;
}

Integer TListBox::SelCount() const {
    // With single selection the count is not available and the answer is -1, not 0 or 1.
    if (!multiSelect_) return -1;
    return Integer(widgetOf<QListWidget>(this)->selectedItems().size());
}

void TListBox::ClearSelection() {
    syncing_ = true;
    widgetOf<QListWidget>(this)->clearSelection();
    syncing_ = false;
}

void TListBox::SelectAll() {
    syncing_ = true;
    // A list with single selection is left unchanged.
    if (multiSelect_) widgetOf<QListWidget>(this)->selectAll();
    syncing_ = false;
}

void TListBox::SetSorted(bool v) { items_->SetSorted(v); }

Integer TListBox::TopIndex() const {
    auto* l = widgetOf<QListWidget>(this);
    // Asks for the item two pixels inside the corner, which is the first one in view; an empty
    // list answers 0.
    QModelIndex i = l->indexAt(QPoint(2, 2));
    return i.isValid() ? i.row() : 0;
}

void TListBox::SetTopIndex(Integer v) {
    auto* l = widgetOf<QListWidget>(this);
    // An index out of range is ignored and the list stays where it is.
    if (v >= 0 && v < l->count()) l->scrollToItem(l->item(v), QAbstractItemView::PositionAtTop);
}

void TListBox::SetItemHeight(Integer v) {
    itemHeight_ = v;
    // A new layout asks the delegate for every size again; the height reaches the items that way.
    widgetOf<QListWidget>(this)->doItemsLayout();
}

void TListBox::SetStyle(TListBoxStyle v) {
    style_ = v;
    widgetOf<QListWidget>(this)->doItemsLayout();
}

void TListBox::SetColumns(Integer v) {
    // Negative numbers count as 0, which means one ordinary list without wrapping.
    v = std::max<Integer>(0, v);
    if (v == columns_) return;
    columns_ = v;
    auto* l = widgetOf<QListWidget>(this);
    // Columns fill from top to bottom and wrap into the next one; the list then scrolls sideways.
    l->setFlow(QListView::TopToBottom);
    // Wrapping and the two scroll bars change together: with columns the list may scroll sideways
    // and not downwards, without them the reverse.
    l->setWrapping(v > 0);
    l->setHorizontalScrollBarPolicy(v > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(v > 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    l->doItemsLayout();
}

Integer TListBox::ItemAtPos(const TPoint& p, bool existing) const {
    auto* l = widgetOf<QListWidget>(this);
    QModelIndex i = l->indexAt(QPoint(p.X, p.Y));
    if (i.isValid()) return i.row();
    // Below the last item, a caller that asks for existing items gets -1; the others get the
    // count, which is the place where a new item would be added. In a list of three that is 3.
    return existing ? -1 : l->count();
}

TRect TListBox::ItemRect(Integer index) const {
    auto* l = widgetOf<QListWidget>(this);
    if (index < 0 || index >= l->count()) return TRect{};
    QRect r = l->visualItemRect(l->item(index));
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void TListBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) {
    canvas_->SetFont(font_);
    canvas_->Brush().SetColor((state & odSelected) ? clHighlight : color_);
    canvas_->Brush().SetStyle(bsSolid);
    canvas_->Font().SetColor((state & odSelected) ? clHighlightText : font_.Color());
    // As in the combo box, the canvas is ready when the handler starts, and the handler replaces
    // the whole default drawing.
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    canvas_->FillRect(rect);
    if (index >= 0 && index < items_->Count()) canvas_->TextOut(rect.Left + 2, rect.Top, items_->Get(index));
}

TRect TListBox::ClientRect() const {
    auto* l = widgetOf<QListWidget>(this);
    // Frame and visible scroll bars are taken off: a list of 121 by 97 with a frame of 1 and a
    // vertical bar of 17 leaves 102 by 95. The result is never negative, even for a very small
    // list.
    Integer w = width_ - 2 * l->frameWidth(), h = height_ - 2 * l->frameWidth();
    if (l->verticalScrollBar()->isVisible()) w -= l->verticalScrollBar()->width();
    if (l->horizontalScrollBar()->isVisible()) h -= l->horizontalScrollBar()->height();
    return Rect(0, 0, std::max<Integer>(0, w), std::max<Integer>(0, h));
}

void TListBox::MeasureItem(Integer index, Integer& height) {
    if (!OnMeasureItem) return;
    canvas_->SetFont(font_);
    OnMeasureItem(this, index, height);
}

// ---------------------------------------------------------------------------------------------
// TCheckListBox

TCheckListBox::TCheckListBox(TComponent* AOwner) : TListBox(AOwner) {
    auto* l = widgetOf<QListWidget>(this);
    // Qt sends this signal for any change to an item, its flags and text included;
    // NativeItemChanged sorts out which of them are new check marks.
    QObject::connect(l, &QListWidget::itemChanged, impl_->guard.get(), [this, l](QListWidgetItem* it) {
        Guarded(this, [this, l, it] { NativeItemChanged(l->row(it)); });
    });
}

TCheckListBox::~TCheckListBox() {
    // This class's own link goes here, before states_ and enabled_ are destroyed; the base
    // destructor removes the others afterwards.
    if (auto* l = widgetOf<QListWidget>(this)) QObject::disconnect(l, &QListWidget::itemChanged, nullptr, nullptr);
}

void TCheckListBox::ItemsChanged() {
    TListBox::ItemsChanged();
    auto* l = widgetOf<QListWidget>(this);
    // Both arrays run parallel to the rows. Rows that existed keep the state at their number, and
    // added ones start unchecked and enabled.
    states_.resize(size_t(l->count()), cbUnchecked);
    enabled_.resize(size_t(l->count()), true);
    applying_ = true;
    for (int i = 0; i < l->count(); ++i) {
        QListWidgetItem* it = l->item(i);
        // The base has just created all items anew, so check box, enabled flag and state must be
        // put on each of them again.
        Qt::ItemFlags f = it->flags() | Qt::ItemIsUserCheckable;
        if (!enabled_[size_t(i)]) f &= ~Qt::ItemIsEnabled;
        it->setFlags(f);
        TCheckBoxState s = states_[size_t(i)];
        it->setCheckState(s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    applying_ = false;
}

TCheckBoxState TCheckListBox::State(Integer index) const {
    if (index < 0 || index >= Integer(states_.size())) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return states_[size_t(index)];
}

void TCheckListBox::SetState(Integer index, TCheckBoxState v) {
    // Called for its range check, which raises EListError before the arrays are touched.
    State(index);
    states_[size_t(index)] = v;
    // Keeps the item's change signal from coming back as a click, so setting a state from the
    // program does not raise OnClickCheck.
    applying_ = true;
    widgetOf<QListWidget>(this)->item(index)->setCheckState(v == cbChecked ? Qt::Checked : v == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    applying_ = false;
}

bool TCheckListBox::ItemEnabled(Integer index) const {
    // Serves as the range check here as well, since both arrays have the same length.
    State(index);
    return enabled_[size_t(index)];
}

void TCheckListBox::SetItemEnabled(Integer index, bool v) {
    State(index);
    enabled_[size_t(index)] = v;
    QListWidgetItem* it = widgetOf<QListWidget>(this)->item(index);
    it->setFlags(v ? (it->flags() | Qt::ItemIsEnabled) : (it->flags() & ~Qt::ItemIsEnabled));
}

void TCheckListBox::CheckAll(TCheckBoxState state) {
    for (Integer i = 0; i < Integer(states_.size()); ++i)
        if (enabled_[size_t(i)]) SetState(i, state);
}

void TCheckListBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) {
    if (index >= 0 && index < Integer(states_.size())) {
        // The rectangle passed in starts after the check area, so the box is drawn to its left:
        // with a check width of 17 and a row from 0, rect starts at 17 and the area spans 0 to 17.
        TRect check = Rect(rect.Left - GetCheckWidth(), rect.Top, rect.Left, rect.Bottom);
        canvas_->Brush().SetColor(color_);
        canvas_->Brush().SetStyle(bsSolid);
        canvas_->FillRect(check);
        DrawCheck(check, states_[size_t(index)], IsEnabled() && enabled_[size_t(index)]);
    }
    // The base draws the rest in the rectangle it was given, so a drawing handler does not have to
    // know about the check boxes.
    TListBox::DrawItem(index, rect, state);
}

void TCheckListBox::DrawCheck(const TRect& r, TCheckBoxState state, bool enabled) {
    TCanvas& cv = *canvas_;
    Integer s = 13;
    // Centres the box of 13: in an area of 17 by 16 it sits 2 from the left and 1 from the top.
    Integer x = r.Left + (r.Width() - s) / 2, y = r.Top + (r.Height() - s) / 2;
    TRect box = Bounds(x, y, s, s);
    cv.Brush().SetColor(enabled ? clWindow : clBtnFace);
    cv.Pen().SetColor(enabled ? clBtnShadow : clGrayText);
    cv.Pen().SetWidth(1);
    cv.Rectangle(box);
    TColor mark = enabled ? clWindowText : clGrayText;
    if (state == cbGrayed) {
        cv.Brush().SetColor(clGrayText);
        // The third state is a filled square of 7 by 7, with a margin of 3 inside the box.
        cv.FillRect(Rect(x + 3, y + 3, x + s - 3, y + s - 3));
    } else if (state == cbChecked) {
        cv.Pen().SetColor(mark);
        cv.Pen().SetWidth(2);
        cv.Polyline({{x + 3, y + 6}, {x + 5, y + 9}, {x + 10, y + 3}});
        cv.Pen().SetWidth(1);
    }
}

void TCheckListBox::NativeItemChanged(int row) {
    // Drops the class's own writes and rows the arrays do not cover.
    if (applying_ || row < 0 || row >= Integer(states_.size())) return;
    Qt::CheckState q = widgetOf<QListWidget>(this)->item(row)->checkState();
    TCheckBoxState s = q == Qt::Checked ? cbChecked : q == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
    if (s == cbGrayed && !allowGrayed_) s = cbChecked;
    if (s == states_[size_t(row)]) return;
    // Stored before the event, so the handler reads the new state.
    states_[size_t(row)] = s;
    if (OnClickCheck) OnClickCheck(this);
}

// ---------------------------------------------------------------------------------------------
// TRadioGroup

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), items_(std::make_unique<TStringList>()) {
    // Any change to the items goes to UpdateButtons, so the buttons follow the list without
    // further calls.
    items_->OnChange = [this](TObject*) { UpdateButtons(); };
}

TRadioGroup::~TRadioGroup() {
    // The list is a member and is destroyed after this body; a change from then on must not
    // rebuild buttons.
    items_->OnChange = nullptr;
    buttons_.clear();  // the buttons are child controls: freed with the group
}

TRadioButton* TRadioGroup::Buttons(Integer index) const {
    if (index < 0 || index >= ButtonCount()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return buttons_[size_t(index)];
}

void TRadioGroup::UpdateButtons() {
    // Checking and clearing buttons below makes them click; the flag keeps these clicks from
    // changing the index or raising the group's event.
    updating_ = true;
    while (Integer(buttons_.size()) > items_->Count()) {
        // Buttons are added and removed at the end, and the rest keep their objects and get new
        // captions. Deleting all of them instead would also drop focus and any pointers callers
        // hold.
        delete buttons_.back();
        buttons_.pop_back();
    }
    while (Integer(buttons_.size()) < items_->Count()) {
        auto* b = new TRadioButton(this);
        b->SetParent(this);
        b->OnClick = [this, b](TObject*) {
            if (updating_) return;
            // The index is looked up at the click and not stored when the button is made, so it
            // comes from the current array.
            auto it = std::find(buttons_.begin(), buttons_.end(), b);
            itemIndex_ = Integer(it - buttons_.begin());
            Click();
        };
        buttons_.push_back(b);
    }
    for (Integer i = 0; i < items_->Count(); ++i) buttons_[size_t(i)]->SetCaption(items_->Get(i));
    // With item 3 chosen and the list cut to two, no item is chosen afterwards.
    if (itemIndex_ >= Integer(buttons_.size())) itemIndex_ = -1;
    for (Integer i = 0; i < ButtonCount(); ++i) buttons_[size_t(i)]->SetChecked(i == itemIndex_);
    updating_ = false;
    // The number of rows may have changed, so the layout comes last, when all buttons exist.
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(Integer v) {
    if (v < -1) v = -1;
    // A value that is too high means the last button: with five buttons, 9 becomes 4. Without any
    // buttons the result is -1, which is no choice.
    if (v >= ButtonCount()) v = ButtonCount() - 1;
    if (v == itemIndex_) return;
    if (itemIndex_ >= 0) {
        updating_ = true;
        buttons_[size_t(itemIndex_)]->SetChecked(false);
        updating_ = false;
    }
    // Set before the button is checked, so code that runs on the click already reads the new
    // index.
    itemIndex_ = v;
    if (v >= 0) buttons_[size_t(v)]->SetChecked(true);  // the button's click runs OnClick
}

void TRadioGroup::SetColumns(Integer v) {
    // Kept between 1 and 16; the lower limit also protects the divisions by columns_ in
    // ArrangeButtons.
    columns_ = std::max(1, std::min(v, 16));
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    // The number of rows is a divisor below, and with no buttons it would be zero.
    if (buttons_.empty()) return;
    TCanvas probe;
    probe.SetFont(font_);
    Integer th = probe.TextHeight(u"0");
    Integer n = Integer(buttons_.size());
    // Rounds up, so the last column may be shorter. Five buttons in two columns make three rows;
    // in a group of 185 by 105 with a text height of 13, each button is 87 by 29 and the first row
    // starts at 14. Button 4 then sits in the second column and second row, at 95, 43.
    Integer perCol = (n + columns_ - 1) / columns_;
    Integer bw = (width_ - 10) / columns_;
    Integer space = height_ - th - 5;
    Integer bh = space / perCol;
    // The pixels left over by the division are shared between top and bottom, so the block of
    // buttons stays centred.
    Integer topMargin = th + 1 + (space % perCol) / 2;
    for (Integer i = 0; i < n; ++i)
        buttons_[size_t(i)]->SetBounds((i / perCol) * bw + 8, (i % perCol) * bh + topMargin, bw, bh);
}

void TRadioGroup::Resize() {
    TGroupBox::Resize();
    // The places are worked out from the size of the group and stored in the buttons, so each
    // resize has to compute them anew.
    ArrangeButtons();
}

void TRadioGroup::FontChanged() {
    TGroupBox::FontChanged();
    // The height of the caption sets the space above the first row, so a new font moves the
    // buttons.
    ArrangeButtons();
}
