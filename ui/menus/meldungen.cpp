/*
 * Shows yes/no questions, notices and error messages in windows that share the base form
 * TMeldungFormBasis. A controller packs its texts into a record, picks the window class by its
 * settings, passes the record to DatenInForm and then shows the window. The derived constructors
 * store their controller and call Baue, which creates the controls for the form's enumMeldungArt;
 * DatenInForm then has Bemesse fit the window to the text. The normal yes/no window is measured a
 * second time when it is shown. Modal question and notice windows outlive a call if preloading is
 * on, so DatenInForm has to cope with a used form.
 */
#include "ui/menus/meldungen.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "ui/menus/dialoge_dienste.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <memory>

namespace {

// A static text for screen readers that keeps the line breaks of its text and wraps once its
// width is fixed.
class TMeldungStaticText : public TStaticText {
public:
    using TStaticText::TStaticText;

protected:
    // Measures from an empty rectangle without word breaking, so the width is that of the longest
    // line and line breaks in the text add height. The single blank gives an empty caption the
    // height of one line. Bemesse relies on this unwrapped width to decide whether the text has to
    // wrap.
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override {
        TCanvas& cv = Canvas();
        cv.SetFont(Font());
        TRect r = Rect(0, 0, 0, 0);
        DrawText(cv.Handle(), Caption().empty() ? String(u" ") : Caption(), -1, r, DT_CALCRECT | DT_NOPREFIX);
        NewWidth = r.Width();
        NewHeight = r.Height();
        return true;
    }
    // DT_WORDBREAK wraps at the current client width, which matters once Bemesse has turned
    // autosizing off and fixed the width. The flags otherwise follow CanAutoSize, so measured and
    // painted text agree about "&".
    void Paint() override {
        TCanvas& cv = Canvas();
        TRect r = ClientRect();
        cv.Brush().SetStyle(bsClear);
        cv.SetFont(Font());
        DrawText(cv.Handle(), Caption(), -1, r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    }
};

// Draws a round sign: a filled circle with a white mark.
void RundesBild(TPicture& bild, Integer w, Integer h, TColor kreis, const std::function<void(TCanvas&)>& zeichen) {
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetSize(w, h);
    TCanvas& c = b.Canvas();
    // Fuchsia is the key colour for the area around the circle. A mark drawn in pure fuchsia would
    // turn transparent as well.
    c.Brush().SetColor(clFuchsia);
    c.FillRect(Rect(0, 0, w, h));
    c.Pen().SetColor(kreis);
    c.Pen().SetWidth(1);
    c.Brush().SetColor(kreis);
    c.Ellipse(2, 2, w - 2, h - 2);
    // White pen and brush are set before the callback, so a mark that draws plain shapes needs no
    // colours of its own.
    c.Pen().SetColor(clWhite);
    c.Brush().SetColor(clWhite);
    zeichen(c);
    // The four bytes of a pixel are blue, green, red and alpha. Where the first three are FF, 00,
    // FF the alpha becomes 0; the other pixels keep the alpha they have.
    for (Integer y = 0; y < b.Height(); ++y) {
        Byte* z = b.ScanLine(y);
        for (Integer x = 0; x < b.Width(); ++x)
            if (z[x * 4] == 0xFF && z[x * 4 + 1] == 0 && z[x * 4 + 2] == 0xFF) z[x * 4 + 3] = 0;
    }
    // Set before the copy into the PNG, so that the alpha bytes written above count as
    // transparency.
    b.SetAlphaFormat(afDefined);
    TPngImage png;
    png.Assign(b);
    bild.SetGraphic(&png);
}

// Counts carriage returns, so "\r\n" is one break and a lone "\n" is none: "a\r\nb\r\nc" gives 2.
// The callers add the first line themselves.
Integer Zeilenumbrueche(const String& s) {
    Integer n = 0;
    for (Char c : s)
        if (c == u'\r') ++n;
    return n;
}

}  // namespace

namespace kv::detail {

void ZeichneFragebild(TPicture& bild) {
    RundesBild(bild, 64, 64, TColor(0xB07820), [](TCanvas& c) {
        c.Font().SetName(u"Arial");
        c.Font().SetHeight(-44);
        c.Font().SetStyle(fsBold);
        c.Font().SetColor(clWhite);
        // RundesBild hands over a white brush; without clearing it the text would stand in a white
        // box that hides part of the circle.
        c.Brush().SetStyle(bsClear);
        const String t = u"?";
        c.TextOut((64 - c.TextWidth(t)) / 2, (64 - c.TextHeight(t)) / 2, t);
    });
}

// The dot and the bar of the "i" are both 9 wide, from 28 to 37, with a gap of 5 between 22 and
// 27.
void ZeichneInfobild(TPicture& bild) {
    RundesBild(bild, 64, 64, TColor(0xC08040), [](TCanvas& c) {
        c.Ellipse(28, 13, 37, 22);
        c.Rectangle(28, 27, 37, 52);
    });
}

// TColor keeps red in the lowest byte, so 0x2020D0 is a red. The size 60 by 61 is the one Baue
// gives Image1 for errors; the other two signs use 64 by 64.
void ZeichneFehlerbild(TPicture& bild) {
    RundesBild(bild, 60, 61, TColor(0x2020D0), [](TCanvas& c) {
        c.Pen().SetWidth(6);
        c.MoveTo(19, 19);
        c.LineTo(41, 42);
        c.MoveTo(41, 19);
        c.LineTo(19, 42);
    });
}

// Without settings these three queries answer false, which leads to the normal windows, freshly
// built, in the old layout.
bool DialogBlinde() { return oSetups && oSetups->getLayout()->Blinde; }
bool DialogPreload() { return oSetups && oSetups->KV7Fkt(eKV7FktPreload); }
bool DialogNeuesLayout() { return oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout); }

// The layout comes from a service that may not be registered; the form then keeps the layout it
// has.
void DialogFormLayout(TqkForm* f) {
    if (QkLayoutDienste().FormLayout) QkLayoutDienste().FormLayout(f, true, true);
}

void DialogFormKv4(TqkForm* f, bool autosize, bool mitscaleall) {
    if (DialogeDienste().FormKv4) DialogeDienste().FormKv4(f, autosize, mitscaleall);
}

}  // namespace kv::detail

using kv::detail::DialogBlinde;
using kv::detail::DialogNeuesLayout;
using kv::detail::DialogPreload;

// ---------------------------------------------------------------------------------------------
// Controllers

TJaNeinFrageWinCtrl::~TJaNeinFrageWinCtrl() { delete Form; }

void TJaNeinFrageWinCtrl::InitDirekt(const String& caption, const String& ueberschrift, const String& frage,
                                     bool vorgabe_, bool MitCancel) {
    Caption = caption;
    Ueberschrift = ueberschrift;
    Frage = frage;
    vorgabe = vorgabe_;
    mitcancel = MitCancel;
}

// Returns the modal result of the window. With the Blinde setting a fresh window is built for the
// call and freed on return; the normal one is kept in Form while preloading is on.
Integer TJaNeinFrageWinCtrl::Execute() {
    TJaNeinFrageWinRec r;
    auto fuellen = [&] {
        r = TJaNeinFrageWinRec{};
        r.caption_text = Caption;
        r.ueberschrift_text = Ueberschrift;
        r.frage_text = Frage;
        r.vorgabe = vorgabe;
    };
    if (DialogBlinde()) {
        std::unique_ptr<TJaNeinFrageFormBlinde> f(new TJaNeinFrageFormBlinde(Application, this));
        fuellen();
        f->DatenInForm(r);
        return f->ShowTransparentModal(nullptr);
    }
    if (!Form) Form = new TJaNeinFrageForm(Application, this);
    // Frees the form on leaving the function, also when DatenInForm or the modal loop throws. The
    // modal result has been worked out by then, so the return value does not depend on the deleted
    // form. Form is set to null so that the next Execute builds a new one and the destructor does
    // not delete it twice.
    struct Freigabe {
        TJaNeinFrageWinCtrl* c;
        ~Freigabe() {
            if (!DialogPreload()) {
                delete c->Form;
                c->Form = nullptr;
            }
        }
    } freigabe{this};
    fuellen();
    Form->DatenInForm(r);
    return Form->ShowTransparentModal(nullptr);
}

// The non-modal window lives until here, because closing it merely hides it. Either pointer may be
// null, which delete accepts.
THinweisWinCtrl::~THinweisWinCtrl() {
    delete FormModal;
    delete FormNonModal;
}

void THinweisWinCtrl::InitDirekt(const String& caption_, const String& ueberschrift_, const String& hinweis_,
                                 bool weiter_, bool check_) {
    caption = caption_;
    ueberschrift = ueberschrift_;
    hinweis = hinweis_;
    weiter = weiter_;
    check = check_;
}

// A modal call returns whether the check box was ticked; a non-modal call returns true at once,
// without waiting for the user. A further non-modal call shows the window that exists already.
bool THinweisWinCtrl::Execute(bool modal, bool nichtontop) {
    if (!modal && FormNonModal) {
        FormNonModal->Show();
        // This kind of window is not created as stay-on-top, so it has to be raised explicitly.
        if (nichtontop) FormNonModal->BringToFront();
        return true;
    }
    auto neu = [&]() -> TMeldungFormBasis* {
        // Tested first, so a request for a window that is not on top outranks the Blinde setting.
        if (nichtontop) return new THinweisFormNichtOnTop(Application, this);
        if (DialogBlinde()) return new THinweisFormBlinde(Application, this);
        return new THinweisForm(Application, this);
    };
    THinweisWinRec r;
    r.caption_text = caption;
    r.ueberschrift_text = ueberschrift;
    r.hinweis_text = hinweis;
    r.weiter = weiter;
    r.check_visible = check;
    if (!modal) {
        FormNonModal = neu();
        FormNonModal->DatenInForm(r);
        FormNonModal->Show();
        return true;
    }
    if (!FormModal) FormModal = neu();
    struct Freigabe {
        THinweisWinCtrl* c;
        ~Freigabe() {
            if (!DialogPreload()) {
                delete c->FormModal;
                c->FormModal = nullptr;
            }
        }
    } freigabe{this};
    FormModal->DatenInForm(r);
    FormModal->ShowTransparentModal(nullptr);
    // The tick is copied into r while the form still exists; freigabe may delete the form on
    // return.
    FormModal->DatenAusForm(r);
    return r.check_checked;
}

// Errors get a new window per call, whatever the preload setting, and the modal result is ignored:
// the answer is true.
bool TFehlerWinCtrl::Execute() {
    std::unique_ptr<TMeldungFormBasis> f;
    if (DialogBlinde()) f.reset(new TFehlerFormBlinde(Application, this));
    else f.reset(new TFehlerForm(Application, this));
    TFehlerWinRec r;
    r.hinweis_text = Fehler;
    f->DatenInForm(r);
    f->ShowTransparentModal(nullptr);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Forms

TMeldungFormBasis::TMeldungFormBasis(TComponent* aowner, enumMeldungArt art) : TqkForm(aowner, false), art_(art) {}

TMeldungFormBasis::~TMeldungFormBasis() = default;

TJaNeinFrageForm::TJaNeinFrageForm(TComponent* aowner, TJaNeinFrageWinCtrl* ctrl)
    : TMeldungFormBasis(aowner, enumMeldungArt::JaNein) {
    // Set before Baue, because FormCreate, which Baue calls at its end, asks the controller
    // whether the Cancel button is wanted. This is also why Baue is called here and not in the
    // base constructor.
    JaNeinCtrl = ctrl;
    Baue();
    qkBitBtn1->OnClick = [this](TObject* s) { qkBitBtn1Click(s); };
    // Escape belongs to the key handler (result 2, with or without Cancel button); the buttons'
    // cancel flags would answer it first with No.
    qkBitBtn2->SetCancel(false);
    qkBitBtn3->SetCancel(false);
}

void TJaNeinFrageForm::qkBitBtn1Click(TObject*) { SetModalResult(mrYes); }

TJaNeinFrageFormBlinde::TJaNeinFrageFormBlinde(TComponent* aowner, TJaNeinFrageWinCtrl* ctrl)
    : TMeldungFormBasis(aowner, enumMeldungArt::JaNeinBlinde) {
    JaNeinCtrl = ctrl;
    Baue();
}

THinweisForm::THinweisForm(TComponent* aowner, THinweisWinCtrl* ctrl) : TMeldungFormBasis(aowner, enumMeldungArt::Hinweis) {
    HinweisCtrl = ctrl;
    Baue();
    // Baue turns the cancel flag off for notices. It is set again here and in THinweisFormBlinde,
    // so Escape works the close button; THinweisFormNichtOnTop leaves it off.
    qkBitBtn1->SetCancel(true);
    qkBitBtn1->OnClick = [this](TObject* s) { qkBitBtn1Click(s); };
}

void THinweisForm::qkBitBtn1Click(TObject*) { SetModalResult(mrCancel); }

THinweisFormBlinde::THinweisFormBlinde(TComponent* aowner, THinweisWinCtrl* ctrl)
    : TMeldungFormBasis(aowner, enumMeldungArt::HinweisBlinde) {
    HinweisCtrl = ctrl;
    Baue();
    qkBitBtn1->SetCancel(true);
}

THinweisFormNichtOnTop::THinweisFormNichtOnTop(TComponent* aowner, THinweisWinCtrl* ctrl)
    : TMeldungFormBasis(aowner, enumMeldungArt::HinweisNichtOnTop) {
    HinweisCtrl = ctrl;
    Baue();
}

TFehlerForm::TFehlerForm(TComponent* aowner, TFehlerWinCtrl* ctrl) : TMeldungFormBasis(aowner, enumMeldungArt::Fehler) {
    FehlerCtrl = ctrl;
    Baue();
}

TFehlerFormBlinde::TFehlerFormBlinde(TComponent* aowner, TFehlerWinCtrl* ctrl)
    : TMeldungFormBasis(aowner, enumMeldungArt::FehlerBlinde) {
    FehlerCtrl = ctrl;
    Baue();
}

// Creates the controls for art_ from top to bottom, with positions that are mostly provisional:
// DatenInForm and Panel2Resize move and size them later. Pointers to controls that a kind lacks
// are tested before use elsewhere, so a new kind has to fit those tests.
void TMeldungFormBasis::Baue() {
    const bool blinde = Blinde();
    switch (art_) {
    case enumMeldungArt::JaNein:
        SetCaption(u"Abfrage");
        SetClientSize(440, 204);
        break;
    case enumMeldungArt::JaNeinBlinde:
        SetCaption(u"Abfrage");
        SetClientSize(442, 197);
        break;
    case enumMeldungArt::Fehler:
    case enumMeldungArt::FehlerBlinde:
        SetCaption(u"Fehler");
        SetClientSize(446, 198);
        break;
    default:
        SetCaption(u"Hinweis");
        SetClientSize(446, 198);
        break;
    }
    SetBorderStyle(bsDialog);
    SetColor(clBtnFace);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    if (art_ != enumMeldungArt::HinweisNichtOnTop && art_ != enumMeldungArt::FehlerBlinde) SetFormStyle(fsStayOnTop);

    Panel1 = new TqkPanel(this);
    Panel1->SetParent(this);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetBorderColor(clBlack);
    Panel1->SetAlign(alClient);

    Image1 = new TImage(this);
    Image1->SetParent(Panel1);
    Image1->SetTransparent(true);
    if (IstJaNein()) {
        Image1->SetBounds(24, 16, 64, 64);
        kv::detail::ZeichneFragebild(Image1->Picture());
    } else if (IstHinweis()) {
        Image1->SetBounds(24, 16, 64, 64);
        kv::detail::ZeichneInfobild(Image1->Picture());
    } else {
        Image1->SetBounds(24, 16, 60, 61);
        kv::detail::ZeichneFehlerbild(Image1->Picture());
    }
    Image1->SetAutoSize(true);
    // A second picture for the new layout, hidden until ZeigeIcon swaps it with Image1. Kinds
    // without it keep the painted sign.
    if (art_ == enumMeldungArt::JaNein || art_ == enumMeldungArt::Hinweis) {
        VirtualImage1 = new TVirtualImage(this);
        VirtualImage1->SetParent(Panel1);
        VirtualImage1->SetBounds(24, 16, 64, 64);
        VirtualImage1->SetVisible(false);
    }

    const String kopf = IstJaNein() ? u"Abfrage:" : IstHinweis() ? u"Hinweis:" : u"Fehlermeldung:";
    if (blinde) {
        auto* l1 = new TMeldungStaticText(this);
        l1->SetParent(Panel1);
        // Heading and message are tab stops here, at 0 and 1, with the button bar following at 2,
        // so the keyboard focus passes the text before it reaches the buttons.
        l1->SetTabStop(true);
        l1->SetTabOrder(0);
        l1->SetCaption(kopf);
        auto* l2 = new TMeldungStaticText(this);
        l2->SetParent(Panel1);
        l2->SetTabStop(true);
        l2->SetTabOrder(1);
        l2->SetCaption(u"lfrage");
        l2->SetShowAccelChar(false);  // the message shows as written: "&" in an address or a name stays
        Label1 = l1;
        Label2 = l2;
    } else {
        auto* l1 = new TLabel(this);
        l1->SetParent(Panel1);
        l1->SetTransparent(true);
        l1->SetCaption(kopf);
        auto* l2 = new TLabel(this);
        l2->SetParent(Panel1);
        l2->SetCaption(u"lfrage");
        l2->SetShowAccelChar(false);  // the message shows as written: "&" in an address or a name stays
        if (IstHinweis()) l2->SetTransparent(true);
        Label1 = l1;
        Label2 = l2;
    }
    Label1->SetBounds(128, 16, 60, 16);
    Label1->Font().SetName(u"Arial");
    Label1->Font().SetHeight(-13);
    Label1->Font().SetStyle(fsBold);
    Label1->SetAutoSize(true);
    Label2->SetBounds(128, 48, 40, 15);
    Label2->SetAutoSize(true);

    Panel2 = new TqkPanel(this);
    Panel2->SetParent(Panel1);
    Panel2->SetBevelOuter(bvNone);
    Panel2->SetHeight(66);
    Panel2->SetAlign(alBottom);
    if (blinde) Panel2->SetTabOrder(2);
    Bevel1 = new TBevel(this);
    Bevel1->SetParent(Panel2);
    Bevel1->SetShape(bsBottomLine);
    Bevel1->SetBounds(0, 20, 446, 2);

    // The buttons share top 25 and height 35, which leaves 6 free below them in the bar of 66. The
    // left value is a starting point that Panel2Resize replaces.
    auto knopf = [this](TqkBitBtnKind kind, Integer left, Integer width) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(Panel2);
        b->SetqkKind(kind);
        b->SetBounds(left, 25, width, 35);
        return b;
    };
    if (IstJaNein()) {
        qkBitBtn1 = knopf(bkYes, 124, 81);
        qkBitBtn1->SetLayout(blGlyphTop);
        qkBitBtn1->SetWordWrap(true);
        qkBitBtn2 = knopf(bkNo, 237, 81);
        qkBitBtn2->SetWordWrap(true);
        qkBitBtn3 = knopf(bkCancel, 324, 116);
        // Hidden until FormCreate has asked the controller for mitcancel; Panel2Resize arranges
        // the row by this visibility.
        qkBitBtn3->SetVisible(false);
    } else if (IstHinweis()) {
        qkBitBtn1 = knopf(bkClose, 232, 105);
        qkBitBtn1->SetCancel(false);
        ccheck = new TqkCheckBox(this);
        ccheck->SetParent(Panel2);
        ccheck->SetBounds(16, 40, 185, 17);
        ccheck->SetCaption(u"Meldung nicht mehr anzeigen");
        ccheck->SetVisible(false);
    } else {
        qkBitBtn1 = knopf(bkCancel, 184, 113);
        qkBitBtn1->SetCaption(u"&Abbrechen");
    }
    Panel2->OnResize = [this](TObject* s) { Panel2Resize(s); };
    if (art_ == enumMeldungArt::JaNein || art_ == enumMeldungArt::Hinweis || art_ == enumMeldungArt::HinweisBlinde)
        OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    // Hiding instead of freeing keeps the pointers in THinweisWinCtrl valid, so the window can be
    // shown again.
    if (IstHinweis()) OnClose = [](TObject*, TCloseAction& a) { a = caHide; };

    InitForm();
    FormCreate();
}

// Runs once per form, at the end of Baue, when the labels, panels and buttons it touches exist.
void TMeldungFormBasis::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    if (art_ == enumMeldungArt::HinweisNichtOnTop) kv::detail::DialogFormKv4(this, true, true);
    else kv::detail::DialogFormLayout(this);
    // Where the style draws the box, the window's own text colour was worked out for the classic
    // window colour; the message writes in the style's text colour, as the heading does.
    if (QkUseThemes() && Label1 && Label2) Label2->Font().SetColor(Label1->Font().Color());
    Form_ClientElement = Panel1;
    if (IstJaNein() && qkBitBtn3) qkBitBtn3->SetVisible(JaNeinCtrl && JaNeinCtrl->mitcancel);
}

// The second measuring comes before the inherited DoShow, so that the window has its final size
// when the base class goes on.
void TMeldungFormBasis::DoShow() {
    if (art_ == enumMeldungArt::JaNein) FormShowJaNein();
    TqkForm::DoShow();
}

// Reached before the focused control, since Baue sets key preview. For the yes/no window the key
// is also cleared, so nothing after this handler reacts to the same Escape.
void TMeldungFormBasis::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_ESCAPE) return;
    SetModalResult(mrCancel);
    if (art_ == enumMeldungArt::JaNein) Key = 0;
}

// Arranges the buttons for the current bar width. With Cancel, No is centred and the others stand
// 5 away on either side: in a bar of 440 with No and Yes 81 wide, No is at 179, Yes at 93 and
// Cancel at 265. Without Cancel the pair sits around the middle, Yes at 134 and No at 226. These
// numbers assume a width factor of 1.
void TMeldungFormBasis::Panel2Resize(TObject*) {
    const Integer b = Panel2->ClientWidth();
    auto W = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    if (IstJaNein()) {
        if (qkBitBtn3 && qkBitBtn3->Visible()) {
            qkBitBtn2->SetLeft((b - qkBitBtn2->Width()) / 2);
            qkBitBtn1->SetLeft(qkBitBtn2->Left() - qkBitBtn1->Width() - W(5));
            qkBitBtn3->SetLeft(qkBitBtn2->Left() + qkBitBtn2->Width() + W(5));
        } else {
            qkBitBtn1->SetLeft(b / 2 - qkBitBtn1->Width() - W(5));
            qkBitBtn2->SetLeft(b / 2 + W(6));
        }
    } else {
        // Centred unless the check box is in the way: in a bar of 446 a button 105 wide would
        // start at 171, but a box from 16 to 201 plus 8 pushes it to 209.
        Integer links = b / 2 - qkBitBtn1->Width() / 2;
        // The "do not show again" box stands left in the same bar: the button keeps clear of it.
        if (ccheck && ccheck->Visible()) links = std::max(links, ccheck->Left() + ccheck->Width() + W(8));
        qkBitBtn1->SetLeft(links);
    }
    Bevel1->SetWidth(b);
}

void TMeldungFormBasis::Titel(const String& caption) {
    SetCaption(DialogNeuesLayout() ? u"   " + caption : caption);
}

// Height to add to the client height for title bar and frame. System metrics are converted from 96
// dots per inch to those of the form, so 24 becomes 36 at 144. The title can count twice, and
// konvertiert applies the font's height factor on top.
Integer TMeldungFormBasis::RahmenHoehe(bool konvertiert, bool doppelteTitelleiste) {
    const auto metrik = [this](int index) {
        return MulDiv(GetSystemMetrics(index), GetSkalForm()->PixelsPerInch(), 96);
    };
    const Integer titel = metrik(SM_CYCAPTION);
    const Integer rahmen =
        metrik(BorderStyle() == bsSizeable || BorderStyle() == bsSizeToolWin ? SM_CYFRAME : SM_CYDLGFRAME);
    Integer h = (doppelteTitelleiste ? 2 * titel : titel) + rahmen;
    if (konvertiert) h = Wert2ScreenX(h, eFontFaktorHeight);
    return h;
}

void TMeldungFormBasis::ZeigeIcon(const String& nacht, const String& kontrast, const String& sonst) {
    // In the old layout, or for a kind without VirtualImage1, the painted Image1 stays visible.
    if (!VirtualImage1 || !DialogNeuesLayout()) return;
    VirtualImage1->SetImageCollection(ProgrammFkt().imagecollectionrechts());
    const enumFarbschema s = QkFarbschema();
    VirtualImage1->SetImageName(s == eFarbschemaNachtKV7 ? nacht : s == eFarbschemaKontrastKV7 ? kontrast : sonst);
    VirtualImage1->SetImageWidth(VirtualImage1->Height());
    VirtualImage1->SetImageHeight(VirtualImage1->Height());
    VirtualImage1->SetVisible(true);
    Image1->SetVisible(false);
}

// Steps shared by the notice, the error and the first pass of the yes/no forms: width from the
// text (and the header), wrapping of a long text, panel, client and window size.
void TMeldungFormBasis::Bemesse(const String& text, bool ueberschriftZaehlt, bool mitCancel) {
    // The sizes below are design values; these helpers convert them by the factors for width,
    // height and no font.
    auto W = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    auto H = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorHeight); };
    auto N = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorNo); };
    // The natural text width plus a margin of 20 is the starting point, which the following steps
    // raise to the minimum, the heading, and the check box with its button. It requires Label2 to
    // be autosized and unwrapped, as the DatenInForm methods leave it.
    Integer w = Label2->Left() + Label2->Width() + W(20);
    if (w < W(320)) w = W(320);
    if (mitCancel && w < W(420)) w = W(420);
    if (ueberschriftZaehlt && w < Label1->Left() + Label1->Width() + W(20)) w = Label1->Left() + Label1->Width() + W(20);
    // Room for the check box and the button beside it.
    if (ccheck && ccheck->Visible())
        w = std::max(w, ccheck->Left() + ccheck->Width() + W(8) + qkBitBtn1->Width() + W(16));
    if (w > W(600)) {
        // Taken before the label gets its fixed width, because the number of lines is estimated
        // from it. At factor 1, a notice text 1300 wide gives 1300 / 580 + 1 = 3 lines of 15, so
        // 45; two line breaks add 30 and the reserve 40, together 115.
        const Integer breite = Label2->Width();
        Label2->SetAutoSize(false);
        if (TLabel* l = TextLabel()) l->SetWordWrap(true);
        Integer h;
        if (art_ == enumMeldungArt::JaNein) h = H(15) * (breite / H(580) + 1);
        else if (art_ == enumMeldungArt::JaNeinBlinde || art_ == enumMeldungArt::HinweisBlinde)
            h = W(15) * (breite / W(580) + 1);
        else h = H(15) * (breite / W(580) + 1);
        h += H(15) * Zeilenumbrueche(text);
        Label2->SetWidth(W(580));
        if (art_ == enumMeldungArt::HinweisBlinde) h += W(40);
        else if (art_ == enumMeldungArt::FehlerBlinde) h += H(20);
        else h += H(40);
        Label2->SetHeight(h);
        // Replaces the width found above. With Label2 at 128 this is 128 + 580 + 20 = 728, so a
        // wrapped window is wider than the limit of 600 that triggered the wrapping.
        w = Label2->Left() + Label2->Width() + W(20);
    }
    Panel1->SetWidth(w);
    // The lower of text and picture decides. At the design positions the picture ends at 16 + 64 =
    // 80, so with a bar of 66 the client height is at least 146 even for one line of text.
    const Integer c = std::max(Label2->Top() + Label2->Height() + Panel2->Height(),
                               Image1->Top() + Image1->Height() + Panel2->Height());
    // For the normal yes/no window the panel height is left to FormShowJaNein, which measures text
    // and buttons again.
    if (art_ != enumMeldungArt::JaNein) Panel1->SetHeight(c);
    SetClientWidth(w);
    Integer fenster;
    if (art_ == enumMeldungArt::Hinweis) fenster = RahmenHoehe(true, true);
    else if (art_ == enumMeldungArt::JaNein) fenster = RahmenHoehe(true, false);
    else fenster = RahmenHoehe(false, false);
    fenster += N(10);
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaBuntKV7 || s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7) fenster += N(10);
    SetHeight(c + fenster);
}

void TMeldungFormBasis::DatenInForm(const TJaNeinFrageWinRec& R) {
    const bool neu = DialogNeuesLayout();
    // A kept form may still be wrapped and fixed in size from a long text. Both are undone before
    // the new caption is set, so that Label2 takes its natural width for Bemesse.
    if (TLabel* l = TextLabel(); l && !Blinde()) l->SetWordWrap(false);
    Label2->SetAutoSize(true);
    if (art_ == enumMeldungArt::JaNein) {
        if (!R.caption_text.empty()) Titel(R.caption_text);
        else SetCaption(neu ? String() : Uebersetze(u"Abfrage"));
        // Remembered for FormShowJaNein, which moves the message up into the heading's place if
        // the heading is empty.
        ueberschriftLeer_ = R.ueberschrift_text.empty();
        if (!R.ueberschrift_text.empty()) Label1->SetCaption(R.ueberschrift_text);
        else Label1->SetCaption(neu ? String() : Uebersetze(u"Abfrage") + u":");
    } else {
        if (!R.caption_text.empty()) Titel(R.caption_text);
        if (!R.ueberschrift_text.empty()) Label1->SetCaption(R.ueberschrift_text);
    }
    Label2->SetCaption(R.frage_text);
    Bemesse(R.frage_text, art_ == enumMeldungArt::JaNein, art_ == enumMeldungArt::JaNeinBlinde && JaNeinCtrl &&
                                                               JaNeinCtrl->mitcancel);
    qkBitBtn1->SetDefault(R.vorgabe);
    qkBitBtn2->SetDefault(!R.vorgabe);
    // In the VCL a focused button answers Enter ahead of the default one, so No needs the focus as
    // well as the default flag.
    if (!R.vorgabe) SetActiveControl(qkBitBtn2);
}

void TMeldungFormBasis::DatenInForm(const THinweisWinRec& R) {
    if (TLabel* l = TextLabel(); l && !Blinde()) l->SetWordWrap(false);
    Label2->SetAutoSize(true);
    if (!R.caption_text.empty()) Titel(R.caption_text);
    if (!R.ueberschrift_text.empty()) Label1->SetCaption(R.ueberschrift_text);
    Label2->SetCaption(R.hinweis_text);
    // Has to come before Bemesse, which reserves room for the box and the button beside it if the
    // box is visible.
    if (ccheck) ccheck->SetVisible(R.check_visible);
    Bemesse(R.hinweis_text, art_ != enumMeldungArt::HinweisBlinde, false);
    if (art_ == enumMeldungArt::Hinweis) ZeigeIcon(u"Schalter\\info_n", u"Schalter\\info_k", u"Schalter\\info_b_weiss");
    if (R.weiter) {
        qkBitBtn1->SetqkKind(bkWeiter);
        qkBitBtn1->SetqkKindKv5(bkWeiter);
        if (QkLayoutDienste().AnpassungButtonsKv5) QkLayoutDienste().AnpassungButtonsKv5(this, GetSkalForm());
    }
}

// Title and heading stay as Baue set them; an error brings nothing but its message text.
void TMeldungFormBasis::DatenInForm(const TFehlerWinRec& R) {
    if (TLabel* l = TextLabel(); l && !Blinde()) l->SetWordWrap(false);
    Label2->SetAutoSize(true);
    Label2->SetCaption(R.hinweis_text);
    Bemesse(R.hinweis_text, art_ == enumMeldungArt::Fehler, false);
}

void TMeldungFormBasis::DatenAusForm(THinweisWinRec& R) { R.check_checked = ccheck && ccheck->Checked(); }

// The yes button shows its picture above the caption. With a screen font taller than the one the
// button was sized for, picture and bold caption no longer fit inside the focus frame (4 pixels in
// from the edge) and the caption runs through it: the buttons of the row grow to the height both
// need, and the button bar with them.
void TMeldungFormBasis::KnopfHoeheFuerBildUeberText() {
    if (!qkBitBtn1 || qkBitBtn1->Layout() != blGlyphTop) return;
    TqkBitBtn* b = qkBitBtn1;
    // The picture as the painter picks it: its own image, the image list, or the kind's glyph.
    Integer bildHoehe = b->Glyph().Height();
    // Later tests overwrite earlier ones: ImageNormal wins over the image list, and that wins over
    // the glyph.
    if (b->Images() && b->ImageIndex() != -1) bildHoehe = b->Images()->Height();
    if (!b->ImageNormal().Empty()) bildHoehe = b->ImageNormal().Height();
    TBitmap mess(1, 1);
    TCanvas& c = mess.Canvas();
    c.SetFont(b->Font());
    c.Font().SetStyle(c.Font().Style() | fsBold);  // the default button's caption is bold
    // The button width is the limit for wrapping and DT_CALCRECT supplies the height. A "|" in the
    // caption counts as a line break here.
    TRect r = Rect(0, 0, b->Width(), 0);
    DrawText(&c, StringReplace(b->Caption(), u"|", u"\r\n", rfReplaceAll), -1, r, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    // Frame at 4 with one clear pixel inside it on either side, spacing between picture and caption.
    const Integer noetig = bildHoehe + std::max<Integer>(b->Spacing(), 0) + r.Height() + 2 * 5;
    // With a picture of 16, spacing 4 and a caption 18 high, 16 + 4 + 18 + 10 = 48 is needed. A
    // button of 35 lacks 13, so the row grows to 48 and the bar by 13, from 66 to 79. Buttons that
    // are high enough are left alone.
    const Integer mehr = noetig - b->Height();
    if (mehr <= 0) return;
    for (TqkBitBtn* k : {qkBitBtn1, qkBitBtn2, qkBitBtn3})
        if (k) k->SetHeight(noetig);
    Panel2->SetHeight(Panel2->Height() + mehr);
}

// Second pass for the normal yes/no window: it repeats the measuring of Bemesse with the final
// heading font and button height, then sets the panel and window size anew. It ends early if there
// is no TLabel to measure.
void TMeldungFormBasis::FormShowJaNein() {
    auto W = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    auto H = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorHeight); };
    auto N = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorNo); };
    TLabel* text = TextLabel();
    if (!text) return;
    // Without a heading the message takes its place and font. This has to happen before measuring,
    // because the font changes the text width.
    if (ueberschriftLeer_ && Label1->Caption().empty()) {
        text->SetTop(Label1->Top());
        text->Font().SetSize(Label1->Font().Size());
        text->Font().SetStyle(Label1->Font().Style());
    }
    // Measured unwrapped again: the first pass may have wrapped the text already.
    text->SetWordWrap(false);
    text->SetAutoSize(true);
    const String t = text->Caption();
    // Setting the same caption again would count as no change; going through an empty one makes
    // the label compute its size anew.
    text->SetCaption(String());
    text->SetCaption(t);
    Integer w = text->Left() + text->Width() + W(20);
    if (w < W(320)) w = W(320);
    if (JaNeinCtrl && JaNeinCtrl->mitcancel && w < W(420)) w = W(420);
    if (w > W(600)) {
        const Integer breite = text->Width();
        text->SetAutoSize(false);
        text->SetWordWrap(true);
        Integer h = H(15) * (breite / W(580) + 1) + H(15) * Zeilenumbrueche(t);
        text->SetWidth(W(580));
        text->SetHeight(h + H(40));
        w = text->Left() + text->Width() + W(20);
    }
    // ZeigeIcon runs at the end of this method, so VirtualImage1 may still be hidden here; its
    // position and size are valid all the same.
    TControl* bild = DialogNeuesLayout() && VirtualImage1 ? static_cast<TControl*>(VirtualImage1) : Image1;
    // A short message without a heading is centred on the picture: with the picture at 16, 64
    // high, and a text 20 high, the top becomes 16 + 22 = 38.
    if (text->Height() < bild->Height() && ueberschriftLeer_ && Label1->Caption().empty())
        text->SetTop(bild->Top() + (bild->Height() - text->Height()) / 2);
    // Before the heights below are added up, since it may enlarge Panel2.
    KnopfHoeheFuerBildUeberText();
    Panel1->SetWidth(w);
    const Integer c =
        std::max(text->Top() + text->Height() + Panel2->Height(), bild->Top() + bild->Height() + Panel2->Height());
    Panel1->SetHeight(c);
    SetClientWidth(w);
    Integer fenster = RahmenHoehe(false, true);
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaBuntKV7 || s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7) fenster += N(10);
    SetHeight(c + fenster);
    ZeigeIcon(u"Schalter\\hilfe_n", u"Schalter\\hilfe_k", u"Schalter\\hilfe_b_weiss");
    UnterdrueckeFlackern(false, false);
    RescaleZweiterMonitor();
}
