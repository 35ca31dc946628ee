/*
 * Shows a dialog whose rows of buttons, texts and links each stand for a number, and returns the
 * number chosen. Execute creates the form, whose DatenInForm first calls the controller's
 * AddButtons and then adds up the row heights to size the window. The control tags link the parts:
 * they carry the result of a click, pair a label with its button and mark the rows that have no
 * button. Rows must therefore be in place before the heights are summed.
 */
#include "ui/widgets/qk_auswahl_dialog.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"

#include <cmath>

namespace {

// Tags from here on mark labels of text and link rows. A link with result 5 carries 10005, and
// tlonclick takes the 10000 off again. Results of button rows must stay below this value, or
// DatenInForm would count their labels as text rows.
constexpr Integer kTextTag = 10000;

// Descends into panels alone, so labels inside other kinds of container are not visited.
void AlleLabels(TWinControl* w, const std::function<void(TLabel*)>& fn) {
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        if (auto* l = dynamic_cast<TLabel*>(c)) fn(l);
        else if (auto* p = dynamic_cast<TPanel*>(c)) AlleLabels(p, fn);
    }
}

// Panels (below w) that directly hold a button.
void KnopfZeilen(TWinControl* w, Integer& summe) {
    // Adds to summe without clearing it, so the caller starts with 0. The container w itself is
    // not counted, and a panel counts once however many buttons it holds.
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        auto* p = dynamic_cast<TPanel*>(w->Controls(i));
        if (!p) continue;
        bool mitKnopf = false;
        for (Integer k = 0; k < p->ControlCount(); ++k)
            if (dynamic_cast<TqkBitBtn*>(p->Controls(k))) mitKnopf = true;
        if (mitKnopf) summe += p->Height();
        KnopfZeilen(p, summe);
    }
}

bool NachtSchema() {
    const enumFarbschema s = QkFarbschema();
    return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Controller

void TAuswahlMitSchalternTemplateCtrl::Init(TComponent* owner, const String& c1, const String& c2, Integer hc,
                                            Integer hoehe) {
    aowner = owner;
    caption1 = c1;
    caption2 = c2;
    helpcontext = hc;
    // Row height for choices that pass 0 as their own height to AddSchalter.
    allbtnheight = hoehe;
}

Integer TAuswahlMitSchalternTemplateCtrl::Execute() {
    // Stays -1 on cancel and also when building or showing the form throws.
    Integer result = -1;
    auto* f = new TAuswahlMitSchalternTemplateForm(aowner, this, caption1, caption2, helpcontext, allbtnheight);
    // Set before DatenInForm, so that AddButtons, called from there, already finds the form.
    Form = f;
    try {
        f->DatenInForm();
        const TModalResult r = f->ShowTransparentModal(nullptr);
        // Any result but mrCancel counts as a choice, so no row may use that value. A result of 0
        // would not close a modal form at all.
        if (r != mrCancel) {
            f->DatenAusForm();
            result = r;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TAuswahlMitSchalternTemplateCtrl.Execute");
    }
    // Placed after the catch block so that the form is also released when an exception was logged.
    Form = nullptr;
    delete f;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Form

TAuswahlMitSchalternTemplateForm::TAuswahlMitSchalternTemplateForm(TComponent* aowner,
                                                                   TAuswahlMitSchalternTemplateCtrl* ctrl,
                                                                   const String& c1, const String& c2, Integer hc,
                                                                   Integer hoehe)
    : TqkForm(aowner, false), caption1(c1), caption2(c2), helpcontext_(hc), allbtnheight(hoehe), Ctrl(ctrl) {
    SetBorderStyle(bsDialog);
    SetCaption(u"QSL-Karten");
    SetClientSize(351, 313);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    SetKeyPreview(true);
    SetPosition(poScreenCenter);

    panelButtonsKv4 = new TqkPanel(this);
    panelButtonsKv4->SetParent(this);
    panelButtonsKv4->SetBevelOuter(bvNone);
    panelButtonsKv4->SetHeight(41);
    panelButtonsKv4->SetAlign(alBottom);
    qkBitBtn1 = new TqkBitBtn(this);
    qkBitBtn1->SetParent(panelButtonsKv4);
    qkBitBtn1->SetqkKind(bkHelp);
    qkBitBtn1->SetBounds(5, 5, 105, 31);
    qkBitBtn1->Margins().SetBounds(5, 5, 5, 5);
    qkBitBtn1->SetAlignWithMargins(true);
    qkBitBtn1->SetAlign(alLeft);
    qkBitBtn1->OnClick = [this](TObject* s) { btnHilfeClick(s); };
    qkBitBtn2 = new TqkBitBtn(this);
    qkBitBtn2->SetParent(panelButtonsKv4);
    qkBitBtn2->SetqkKind(bkCancel);
    qkBitBtn2->SetBounds(241, 5, 105, 31);
    qkBitBtn2->Margins().SetBounds(5, 5, 5, 5);
    qkBitBtn2->SetAlignWithMargins(true);
    qkBitBtn2->SetAlign(alRight);

    panelCaptions = new TqkPanel(this);
    panelCaptions->SetParent(this);
    panelCaptions->SetBevelOuter(bvNone);
    panelCaptions->SetColor(clWhite);
    panelCaptions->SetBounds(0, 0, 351, 89);
    panelCaptions->SetAlign(alTop);
    panelCaption1 = new TqkPanel(this);
    panelCaption1->SetParent(panelCaptions);
    panelCaption1->SetBevelOuter(bvNone);
    // Takes its colour from panelCaptions, so the choice between white and the window's own face
    // is made there for both headings.
    panelCaption1->SetParentColor(true);
    panelCaption1->SetHeight(40);
    panelCaption1->SetAlign(alTop);
    lCaption1 = new TLabel(this);
    lCaption1->SetParent(panelCaption1);
    lCaption1->Font().SetName(u"Arial");
    lCaption1->Font().SetHeight(-19);
    // Stands in until FormCreate sets the caller's text; the doubled ampersand shows as one, since
    // a single one would mark a shortcut key.
    lCaption1->SetCaption(u"QSL-Druck && EQSL");
    lCaption1->Margins().SetBounds(16, 8, 16, 0);
    lCaption1->SetAlignWithMargins(true);
    lCaption1->SetLayout(tlCenter);
    lCaption1->SetAlign(alClient);
    panelCaption2 = new TqkPanel(this);
    panelCaption2->SetParent(panelCaptions);
    panelCaption2->SetBevelOuter(bvNone);
    panelCaption2->SetParentColor(true);
    panelCaption2->SetTag(10004);
    panelCaption2->SetTop(50);
    panelCaption2->SetAlign(alClient);
    lCaption2 = new TLabel(this);
    lCaption2->SetParent(panelCaption2);
    lCaption2->Font().SetName(u"Arial");
    lCaption2->Font().SetHeight(-13);
    lCaption2->Font().SetStyle(fsBold);
    lCaption2->SetCaption(u"Wählen Sie die Art des QSL-Austauschs");
    lCaption2->SetWordWrap(true);
    lCaption2->Margins().SetBounds(16, 4, 16, 4);
    lCaption2->SetAlignWithMargins(true);
    lCaption2->SetLayout(tlCenter);
    lCaption2->SetAlign(alClient);
    // The headings stand on the window's own white, whatever the style: dark, as the choices are.
    // A night scheme keeps the face the layout gives the window, and the style's text colours.
    const bool nacht = NachtSchema();
    if (nacht) {
        panelCaptions->SetParentColor(true);
    } else {
        for (TLabel* l : {lCaption1, lCaption2}) {
            // With seFont removed the active style no longer replaces the font colour, so the
            // black set next takes effect.
            l->SetStyleElements(l->StyleElements() & ~TStyleElements(seFont));
            l->Font().SetColor(clBlack);
        }
    }

    panelAllgemein = new TqkPanel(this);
    panelAllgemein->SetParent(this);
    panelAllgemein->SetBevelOuter(bvNone);
    if (nacht) panelAllgemein->SetParentColor(true);
    else panelAllgemein->SetColor(clWhite);
    // Controls aligned to the top are stacked by their Top value: 96 lies below the headings' 0,
    // which puts this panel second.
    panelAllgemein->SetBounds(0, 96, 351, 169);
    panelAllgemein->SetAlign(alTop);
    // Moving over the bare panel clears the highlight, because the sender is then neither a label
    // nor a button.
    panelAllgemein->OnMouseMove = [this](TObject* s, TShiftState sh, Integer x, Integer y) {
        panelAllgemeinMouseMove(s, sh, x, y);
    };

    InitForm();
    FormCreate();
}

// Scales the form before the rows exist; the Add methods convert their own measures with
// Wert2ScreenX.
void TAuswahlMitSchalternTemplateForm::FormCreate() {
    if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
    lCaption1->SetCaption(caption1);
    lCaption2->SetCaption(caption2);
    // The window is named by its title, not by the design's first use (the QSL choice).
    if (!caption1.empty()) SetCaption(caption1);
    SetHelpContext(helpcontext_);
    qkBitBtn1->SetHelpContext(helpcontext_);
    if (QkLayoutDienste().FormLayout) QkLayoutDienste().FormLayout(this, true, true);
}

void TAuswahlMitSchalternTemplateForm::btnHilfeClick(TObject*) {
    // A help context of 0 means there is no topic, and the click does nothing.
    if (Application && HelpContext() != 0) Application->HelpContext(HelpContext());
}

// Starts each row 100000 lower than the one before, so that top alignment appends it at the end.
// With equal Top values the order of the rows would not be certain.
TqkPanel* TAuswahlMitSchalternTemplateForm::NeueZeile(TWinControl* parent, Integer hoehe) {
    auto* p = new TqkPanel(this);
    p->SetParent(parent);
    p->SetBevelOuter(bvNone);
    p->SetBevelInner(bvNone);
    p->SetParentColor(true);
    naechsteZeile_ += 100000;
    p->SetBounds(0, naechsteZeile_, parent->ClientWidth(), hoehe);
    p->SetAlign(alTop);
    return p;
}

void TAuswahlMitSchalternTemplateForm::AddSchalter(Integer result, TqkBitBtnKind Kind, const String& caption,
                                                   Integer btnheight, const String& Linktext, Integer linkresult,
                                                   bool enabled, const String& ImageNameBunt,
                                                   const String& ImageNameNacht) {
    auto H = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorHeight); };
    auto W = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    auto bewegt = [this](TObject* s, TShiftState sh, Integer x, Integer y) { panelAllgemeinMouseMove(s, sh, x, y); };
    // A height of 0 selects the common row height given to Init.
    TqkPanel* zeile = NeueZeile(panelAllgemein, H(btnheight != 0 ? btnheight : allbtnheight));

    auto* btn = new TqkBitBtn(this);
    btn->SetParent(zeile);
    btn->SetWidth(H(80));
    btn->Margins().SetBounds(W(16), H(8), W(16), H(8));
    btn->SetAlignWithMargins(true);
    btn->SetAlign(alLeft);
    // With a picture name the picture comes from the layout service, in the night version under a
    // night scheme; without one the button is drawn by its kind.
    if (!ImageNameBunt.empty()) {
        if (QkLayoutDienste().SetBtnImagesUndName)
            QkLayoutDienste().SetBtnImagesUndName(btn, NachtSchema() ? ImageNameNacht : ImageNameBunt, 48);
    } else {
        btn->SetqkKind(bkCustom);
        btn->SetqkKindKv5(Kind);
    }
    // A click on the button closes the dialog with this number without a handler of its own.
    btn->SetModalResult(result);
    btn->OnMouseMove = bewegt;
    btn->SetEnabled(enabled);
    // The caption otherwise stands only in the label beside the button, which cannot take the
    // focus; a screen reader needs it on the button itself.
    if (oSetups && oSetups->getLayout()->Blinde) btn->SetCaption(caption);

    auto* innen = new TqkPanel(this);
    innen->SetParent(zeile);
    innen->SetBevelOuter(bvNone);
    innen->SetBevelInner(bvNone);
    innen->SetParentColor(true);
    innen->SetAlign(alClient);
    auto* l = new TLabel(this);
    l->SetParent(innen);
    l->SetCursor(crHandPoint);
    l->SetLayout(tlCenter);
    l->SetWordWrap(true);
    // Same number as the button's ModalResult: a click on the label gives the same result, and the
    // mouse handler finds the label belonging to a button by it.
    l->SetTag(result);
    // With a link below, the label does without margins and leaves the height to both texts.
    if (Linktext.empty()) {
        l->Margins().SetBounds(W(16), H(8), W(16), H(8));
        l->SetAlignWithMargins(true);
    }
    l->SetAlign(alClient);
    l->SetCaption(caption);
    l->OnMouseMove = bewegt;
    l->OnClick = [this](TObject* s) { tlonclick(s); };
    l->SetEnabled(enabled);

    if (!Linktext.empty()) {
        auto* link = new TLabel(this);
        link->SetParent(innen);
        link->SetCursor(crHandPoint);
        link->SetAlignment(taRightJustify);
        // Carries the plain result without kTextTag. The row is already counted through its
        // button, and a tag from 10000 on would make DatenInForm add the inner panel's height as
        // well.
        link->SetTag(linkresult);
        link->Font().SetColor(clBlue);
        link->Font().SetStyle(fsUnderline);
        link->Margins().SetBounds(W(16), 0, W(16), 0);
        link->SetAlignWithMargins(true);
        link->SetCaption(Linktext);
        // Auto-size on measures the text, off again freezes that height for the alignment to the
        // bottom.
        link->SetAutoSize(true);
        link->SetAutoSize(false);
        link->SetTop(100000);
        link->SetAlign(alBottom);
        link->OnClick = [this](TObject* s) { tlonclick(s); };
    }

    // The layout service, where present, adapts the finished row, so this runs after the button
    // and its labels are in place.
    if (QkLayoutDienste().AnpassungButtonsKv5) {
        QkLayoutDienste().AnpassungButtonsKv5(zeile, GetSkalForm());
    } else if (ImageNameBunt.empty()) {
        // Without the button adaptation the button shows the glyph of its kind where it has one.
        if (const TBitmap* g = GlyphVonKind(Kind)) btn->SetGlyph(*g);
    }
}

void TAuswahlMitSchalternTemplateForm::AddText(const String& text) {
    auto W = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    TqkPanel* zeile = NeueZeile(panelAllgemein, Wert2ScreenX(70, eFontFaktorHeight));
    auto* l = new TLabel(this);
    l->SetParent(zeile);
    // The bare marker without a result: the label has no click handler and the tag just gets its
    // row counted.
    l->SetTag(kTextTag);
    l->SetWordWrap(true);
    l->Margins().SetBounds(W(16), 0, W(16), 0);
    l->SetAlignWithMargins(true);
    // The width must be fixed before the caption is measured, since the wrapped height depends on
    // it.
    l->SetBounds(W(16), 0, zeile->Width() - 2 * W(16), 10);
    l->SetCaption(text);
    l->SetAutoSize(true);
    l->SetAutoSize(false);
    // Leaves 15 percent of air: a text 32 high gives 36.8, rounded to 37. Label and row both get
    // this height.
    const Integer h = Integer(std::lround(std::nearbyint(l->Height() * 1.15)));
    l->SetHeight(h);
    zeile->SetHeight(h);
}

void TAuswahlMitSchalternTemplateForm::AddLink(const String& Linktext, Integer linkresult) {
    auto H = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorHeight); };
    auto W = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    TqkPanel* zeile = NeueZeile(panelAllgemein, H(30));
    auto* l = new TLabel(this);
    l->SetParent(zeile);
    // Marks the row for the height sum and still holds the result, which tlonclick recovers.
    l->SetTag(linkresult + kTextTag);
    l->SetWordWrap(true);
    l->Margins().SetBounds(W(16), H(8), W(16), H(8));
    l->SetAlignWithMargins(true);
    l->SetBounds(W(16), H(8), zeile->Width() - 2 * W(16), 10);
    l->SetCaption(Linktext);
    l->SetAutoSize(true);
    l->Font().SetColor(clBlue);
    l->Font().SetStyle(fsUnderline);
    l->SetCursor(crHandPoint);
    l->OnClick = [this](TObject* s) { tlonclick(s); };
}

// Serves choice labels, links beside a choice and link rows alike. Setting the modal result closes
// the dialog, so a tag of 3 returns 3 and one of 10005 returns 5.
void TAuswahlMitSchalternTemplateForm::tlonclick(TObject* Sender) {
    auto* c = dynamic_cast<TComponent*>(Sender);
    if (!c) return;
    const Integer tag = Integer(c->Tag());
    SetModalResult(tag <= kTextTag ? tag : tag - kTextTag);
}

void TAuswahlMitSchalternTemplateForm::panelAllgemeinMouseMove(TObject* Sender, TShiftState, Integer, Integer) {
    auto* knopf = dynamic_cast<TqkBitBtn*>(Sender);
    AlleLabels(panelAllgemein, [&](TLabel* l) {
        // Highlights the label under the mouse, or the one whose tag equals the result of the
        // button under it. The other labels fall back to the plain style in the same pass, so no
        // old highlight remains.
        const bool hervor = l == Sender || (knopf && knopf->ModalResult() == l->Tag());
        l->Font().SetStyle(hervor ? TFontStyles(fsBold | fsUnderline) : TFontStyles(0));
    });
}

void TAuswahlMitSchalternTemplateForm::DatenInForm() {
    // Comes first, because the sums below cover just the rows that exist by then.
    if (Ctrl) Ctrl->AddButtons();
    Integer a = 0, b = 0;
    KnopfZeilen(panelAllgemein, a);
    AlleLabels(panelAllgemein, [&](TLabel* l) {
        // The label of a text or link row sits directly in its row panel, so the parent's height
        // is the row's height.
        if (l->Tag() >= kTextTag && l->Parent()) b += l->Parent()->Height();
    });
    const Integer rest = Wert2ScreenX(10, eFontFaktorHeight);
    // Two choices of 80 and a text of 37 give 160 + 37 + 10 = 207 at scale 1. The client area then
    // adds 41 for the buttons and 89 for the headings, 337 in total.
    panelAllgemein->SetHeight(a + b + rest);
    SetClientHeight(a + b + panelButtonsKv4->Height() + panelCaptions->Height() + rest);
    // Runs last, once the rows are in place and the window has its final height.
    if (oWinskal) oWinskal->RescaleForm(this);
}
