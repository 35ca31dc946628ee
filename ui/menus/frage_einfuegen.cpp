/*
 * Asks what to do with a QSO that the target logbook already holds. Execute builds the form, hands
 * it the question through a record, shows it modally and returns the number of the pressed button.
 * The form is built in code, and its buttons come from one table whose order fixes the answer
 * numbers. An exception is logged and turns into 0, which no button returns.
 */
#include "ui/menus/frage_einfuegen.h"

#include "foundation/ssobject.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/winskal.h"

#include <memory>

Integer TToolsFrageEinfuegenCtrl::Execute() {
    // Declared before the try, so a form already built is destroyed when Execute returns, after an
    // exception has been logged.
    std::unique_ptr<TToolsFrageEinfuegenForm> f;
    try {
        f = std::make_unique<TToolsFrageEinfuegenForm>(aowner, this);
        TToolsFrageEinfuegenCtrlRec r;
        r.l1_s = Frage;
        f->DatenInForm(r);
        const Integer m = f->ShowTransparentModal(nullptr);
        if (m > 0) f->DatenAusForm(r);
        return m;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFrageEinfuegenCtrl.Execute");
        return 0;
    }
}

TToolsFrageEinfuegenForm::TToolsFrageEinfuegenForm(TComponent* aowner, TToolsFrageEinfuegenCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(u"Einfügen von QSOs");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetPosition(poScreenCenter);
    Font().SetName(u"MS Sans Serif");
    SetClientSize(385, 153);
    Panel1 = new TPanel(this);
    Panel1->SetParent(this);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetBounds(0, 0, 385, 153);
    Label2 = new TLabel(this);
    Label2->SetParent(Panel1);
    Label2->SetAutoSize(false);
    Label2->SetAlignment(taCenter);
    Label2->SetBounds(0, 10, 385, 16);
    Label2->Font().SetStyle(fsBold);
    Label2->SetCaption(u"QSO existiert bereits im Ziellogbuch");
    Label1 = new TLabel(this);
    Label1->SetParent(Panel1);
    // An ampersand in the question shows as itself instead of underlining the next letter.
    Label1->SetShowAccelChar(false);
    Label1->SetBounds(8, 34, 369, 16);
    // Left, top and caption of a button. The position in the table is the answer minus one:
    // "hinzufügen" at index 4 answers 5, so reordering the rows changes what callers receive.
    struct Platz {
        Integer l, t;
        const char16_t* text;
    };
    static const Platz plaetze[7] = {{0, 72, u"überschreiben"},  {0, 96, u"alle überschreiben"},
                                     {128, 72, u"überspringen"}, {128, 96, u"alle überspringen"},
                                     {256, 72, u"hinzufügen"},   {256, 96, u"alle hinzufügen"},
                                     {256, 128, u"abbrechen"}};
    for (Integer i = 0; i < 7; ++i) {
        auto* b = new TButton(this);
        b->SetParent(Panel1);
        b->SetBounds(plaetze[i].l, plaetze[i].t, 129, 25);
        b->SetCaption(plaetze[i].text);
        b->SetTabOrder(i);
        // Captures i by value because the click comes long after the loop has ended. gewaehlt_ is
        // set as well, so that a close following the click keeps this answer instead of turning it
        // into 7.
        b->OnClick = [this, i](TObject*) {
            gewaehlt_ = i + 1;
            SetModalResult(i + 1);
        };
        BitBtn[i] = b;
    }
    // The window offers no close button; a close asked for by the window system ends the run as
    // "abbrechen" would, never as one of the other answers.
    OnClose = [this](TObject*, TCloseAction&) {
        if (gewaehlt_ == 0) SetModalResult(7);
    };
    // Comes last because FormCreate focuses BitBtn[0], which has to exist by then.
    InitForm();
    FormCreate();
}

void TToolsFrageEinfuegenForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    kv::detail::DialogFormKv4(this, true, false);
    SetActiveControl(BitBtn[0]);
}

void TToolsFrageEinfuegenForm::DatenInForm(const TToolsFrageEinfuegenCtrlRec& R) { Label1->SetCaption(R.l1_s); }

void TToolsFrageEinfuegenForm::DatenAusForm(TToolsFrageEinfuegenCtrlRec& R) { R.l1_s = Label1->Caption(); }
