/*
 * Builds a modal warning from a title and a message and fits the window to the text. Execute picks
 * one of two forms, fills it through DatenInForm and then shows it. Both constructors run the
 * shared Baue, which creates the controls and ends with InitForm and FormCreate. DatenInForm has
 * to come after that, because it works out the window size from the measured labels, the button
 * panel and the picture.
 */
#include "ui/widgets/qk_achtung.h"

#include "core/settings/setups.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"

namespace kv::detail {

// Paints on a fuchsia ground that serves as key colour: pixels still pure fuchsia after drawing
// get alpha 0. No part of the sign itself may therefore use fuchsia.
void ZeichneWarnbild(TPicture& bild) {
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetSize(60, 61);
    TCanvas& c = b.Canvas();
    c.Brush().SetColor(clFuchsia);
    c.FillRect(Rect(0, 0, 60, 61));
    c.Pen().SetColor(0x0060A0);
    c.Pen().SetWidth(2);
    c.Brush().SetColor(0x20C8F8);
    c.Polygon({{30, 3}, {57, 56}, {3, 56}});
    c.Pen().SetWidth(1);
    c.Brush().SetColor(clBlack);
    c.Pen().SetColor(clBlack);
    c.Polygon({{27, 20}, {33, 20}, {31, 41}, {29, 41}});
    c.Ellipse(27, 45, 34, 52);
    // The corners outside the triangle become see-through.
    for (Integer y = 0; y < b.Height(); ++y) {
        // A 32-bit pixel lies in memory as blue, green, red, alpha, so offset 3 is the alpha byte.
        Byte* z = b.ScanLine(y);
        for (Integer x = 0; x < b.Width(); ++x)
            if (z[x * 4] == 0xFF && z[x * 4 + 1] == 0 && z[x * 4 + 2] == 0xFF) z[x * 4 + 3] = 0;
    }
    b.SetAlphaFormat(afDefined);
    TPngImage png;
    png.Assign(b);
    bild.SetGraphic(&png);
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------

bool TAchtungWinCtrl::Execute() {
    // Without loaded settings the ordinary form is used.
    const bool blinde = oSetups && oSetups->getLayout()->Blinde;
    std::unique_ptr<TAchtungFormBasis> f;
    if (blinde) f = std::make_unique<TAchtungFormBlinde>(Application, this);
    else f = std::make_unique<TAchtungForm>(Application, this);
    TAchtungWinRec r;
    r.ueberschrift_text = Ueberschrift;
    r.hinweis_text = Hinweis;
    f->DatenInForm(r);
    f->ShowTransparentModal(nullptr);
    return true;
}

TAchtungFormBasis::TAchtungFormBasis(TComponent* aowner, TAchtungWinCtrl* ctrl, bool blinde)
    : TqkForm(aowner, false), Ctrl(ctrl), blinde_(blinde) {}

TAchtungForm::TAchtungForm(TComponent* aowner, TAchtungWinCtrl* ctrl) : TAchtungFormBasis(aowner, ctrl, false) {
    Baue();
}

TAchtungFormBlinde::TAchtungFormBlinde(TComponent* aowner, TAchtungWinCtrl* ctrl)
    : TAchtungFormBasis(aowner, ctrl, true) {
    Baue();
}

void TAchtungFormBasis::Baue() {
    SetCaption(u"Achtung");
    SetBorderStyle(bsDialog);
    SetClientSize(446, 198);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    // The form sees keys before the focused control does, so FormKeyDown gets Escape wherever the
    // focus is.
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    if (!blinde_) SetFormStyle(fsStayOnTop);

    Panel1 = new TqkPanel(this);
    Panel1->SetParent(this);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetAlign(alClient);
    Image1 = new TImage(this);
    Image1->SetParent(Panel1);
    Image1->SetBounds(24, 16, 60, 61);
    Image1->SetTransparent(true);
    kv::detail::ZeichneWarnbild(Image1->Picture());
    Image1->SetAutoSize(true);

    auto titelSchrift = [](TControl* c) {
        c->Font().SetName(u"Arial");
        c->Font().SetHeight(-13);
        c->Font().SetStyle(fsBold);
    };
    // A static text is a windowed control and can be reached with Tab; a TLabel cannot take the
    // focus, so a screen reader would not stop at it.
    if (blinde_) {
        auto* l1 = new TStaticText(this);
        l1->SetParent(Panel1);
        l1->SetTabStop(true);
        l1->SetCaption(u"Achtung:");
        auto* l2 = new TStaticText(this);
        l2->SetParent(Panel1);
        l2->SetTabStop(true);
        Label1 = l1;
        Label2 = l2;
    } else {
        auto* l1 = new TLabel(this);
        l1->SetParent(Panel1);
        l1->SetTransparent(true);
        l1->SetCaption(u"Achtung:");
        auto* l2 = new TLabel(this);
        l2->SetParent(Panel1);
        l2->SetTransparent(true);
        Label1 = l1;
        Label2 = l2;
    }
    Label1->SetBounds(128, 16, 60, 16);
    titelSchrift(Label1);
    Label1->SetAutoSize(true);
    Label2->SetBounds(128, 48, 40, 15);
    Label2->SetAutoSize(true);

    Panel2 = new TqkPanel(this);
    Panel2->SetParent(Panel1);
    Panel2->SetBevelOuter(bvNone);
    Panel2->SetHeight(66);
    Panel2->SetAlign(alBottom);
    Bevel1 = new TBevel(this);
    Bevel1->SetParent(Panel2);
    Bevel1->SetShape(bsTopLine);
    Bevel1->SetBounds(0, 20, 446, 2);
    qkBitBtn1 = new TqkBitBtn(this);
    qkBitBtn1->SetParent(Panel2);
    qkBitBtn1->SetqkKind(bkWeiter);
    qkBitBtn1->SetBounds(184, 25, 105, 35);
    qkBitBtn1->SetCancel(true);
    Panel2->OnResize = [this](TObject* s) { Panel2Resize(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };

    // The controls must exist by now, since FormCreate passes the form to the layout service and
    // stores Panel1 as its client element.
    InitForm();
    FormCreate();
}

void TAchtungFormBasis::FormCreate() {
    if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
    if (QkLayoutDienste().FormLayout) QkLayoutDienste().FormLayout(this, true, true);
    Form_ClientElement = Panel1;
}

void TAchtungFormBasis::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_ESCAPE) SetModalResult(mrCancel);
}

void TAchtungFormBasis::Panel2Resize(TObject*) {
    // Centres the button again at each resize: a panel 446 wide and a button 105 wide give 223 -
    // 52 = 171.
    qkBitBtn1->SetLeft(Panel2->ClientWidth() / 2 - qkBitBtn1->Width() / 2);
    Bevel1->SetWidth(Panel2->ClientWidth());
}

void TAchtungFormBasis::DatenInForm(const TAchtungWinRec& R) {
    // W, H and N turn design units into screen units; the texts' measured sizes are used as they
    // are.
    auto W = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    auto H = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorHeight); };
    auto N = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorNo); };
    auto* l2 = dynamic_cast<TLabel*>(Label2);
    // Wrapping is off at first, so that the auto-sized label reports the full width of its longest
    // line.
    if (l2) l2->SetWordWrap(false);
    // An empty title keeps the "Achtung:" set in Baue.
    if (!R.ueberschrift_text.empty()) Label1->SetCaption(R.ueberschrift_text);
    Label2->SetCaption(R.hinweis_text);
    Integer width = Label2->Width() + Label2->Left() + W(20);
    if (width < W(320)) width = W(320);
    if (!blinde_ && width < Label1->Width() + Label1->Left() + W(20)) width = Label1->Width() + Label1->Left() + W(20);
    // A long title can also lead here; the message then gets the wide wrapped layout even if it is
    // short.
    if (width > W(600)) {
        Label2->SetAutoSize(false);
        if (l2) l2->SetWordWrap(true);
        // Estimates the line count from the unwrapped width, so it has to run before the label is
        // narrowed to 580. At scale 1 a text 1300 wide gives 1300 / 580 + 1 = 3 lines, or 45
        // units; each carriage return adds 15 more, and 40 are added below as reserve.
        Integer h = H(15) * (Label2->Width() / W(580) + 1);
        for (Char c : R.hinweis_text)
            if (c == u'\r') h += H(15);
        Label2->SetHeight(h);
        Label2->SetWidth(W(580));
        Label2->SetHeight(Label2->Height() + H(40));
        width = W(20) + Label2->Width() + Label2->Left();
    }
    Panel1->SetWidth(width);
    // The taller of message and picture decides. With one line of 15 at scale 1 the text needs 66
    // + 48 + 15 = 129, the picture 66 + 16 + 61 = 143, so 143 is used.
    const Integer h = std::max(Panel2->Height() + Label2->Height() + Label2->Top(),
                               Panel2->Height() + Image1->Top() + Image1->Height());
    Panel1->SetHeight(h);
    SetClientWidth(width);
    // Caption and frame at the form's resolution.
    const auto metrik = [this](int index) { return MulDiv(GetSystemMetrics(index), GetSkalForm()->PixelsPerInch(), 96); };
    Integer frame = metrik(SM_CYCAPTION) +
                    metrik(BorderStyle() == bsSizeable || BorderStyle() == bsSizeToolWin ? SM_CYFRAME : SM_CYDLGFRAME);
    if (!blinde_) frame = H(frame);
    frame += N(10);
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaBuntKV7 || s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7) frame += N(10);
    // SetHeight takes the outer height, hence the caption and frame on top of the content height.
    SetHeight(h + frame);
}
