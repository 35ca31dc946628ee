/*
 * Asks whether a found entry is to go from the result list only or from the logbook too, and hands
 * the answer back as a byte: 0 for cancel or failure, 1 for the list, 2 for the logbook choice.
 * The controller is filled by Init and then run by Execute, which builds the form, passes the
 * preselection in through a record and reads the choice back only after OK. The constructor at the
 * end sets up a range selection for the same search windows and is independent of the question.
 */
#include "log/check/lc_frage_loeschen.h"

#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

namespace {
constexpr Integer kHilfeLogCheck = 310100016;
}

// Only stores the values for Execute. vorgabe true preselects the list choice; nurLog disables it.
// Whoever passes nurLog as true must pass vorgabe as false, or the disabled choice would be the
// selected one.
void TLCFrageLoeschenCtrl::Init(TComponent* owner, const String& caption, bool vorgabe, bool nurLog) {
    aowner = owner;
    acaption = caption;
    vorgabeListe = vorgabe;
    nurlog = nurLog;
}

Byte TLCFrageLoeschenCtrl::Execute() {
    NurUIThread("TLCFrageLoeschenCtrl.Execute");
    Byte ergebnis = 0;
    try {
        auto f = std::make_unique<TLCFrageLoeschenForm>(aowner, this, acaption);
        // A borrowed pointer: the form belongs to f and dies with the try block, so Form is
        // cleared before the return.
        Form = f.get();
        TLCFrageLoeschenCtrlRec R;
        R.rListe_b = vorgabeListe;
        R.rListe_e = !nurlog;
        f->DatenInForm(R);
        // Anything but mrOk leaves the result at 0, on which the callers delete nothing. An owner
        // that is no window control arrives here as null.
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(R);
            ergebnis = R.rListe_b ? 1 : 2;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLCFrageLoeschenCtrl.Execute");
        // A failure counts as a cancel, even if an answer had already been read.
        ergebnis = 0;
    }
    Form = nullptr;
    return ergebnis;
}

// Builds the whole form in code. The controls are created with the form as owner, which frees
// them, so none is deleted by hand.
TLCFrageLoeschenForm::TLCFrageLoeschenForm(TComponent* owner, TLCFrageLoeschenCtrl* ctrl, const String& caption)
    : TqkForm(owner, false), Ctrl(ctrl), acaption(caption) {
    SetName(u"LCFrageLoeschenForm");
    SetCaption(Uebersetze(u"Eintrag löschen"));
    SetHelpContext(kHilfeLogCheck);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(359, 230);

    panelKopf = new TqkPaintPanel(this);
    panelKopf->SetName(u"panelKopf");
    panelKopf->SetParent(this);
    panelKopf->SetAlign(alTop);
    panelKopf->SetHeight(64);
    // Blanked after SetName, because in the VCL a new name can also become the caption.
    panelKopf->SetCaption(String());
    auto label = [this](const char16_t* name, const String& t, Integer y) {
        auto* l = new TLabel(this);
        l->TComponent::SetName(name);
        l->SetParent(panelKopf);
        l->SetBounds(16, y, 330, 20);
        l->SetCaption(t);
        return l;
    };
    lCaption1 = label(u"lCaption1", Uebersetze(u"LogCheck"), 8);
    lCaption1->Font().SetHeight(-19);
    lCaption2 = label(u"lCaption2", Uebersetze(u"aktuellen Eintrag löschen"), 36);
    lCaption2->Font().SetStyle(fsBold);

    auto radio = [this](const char16_t* name, const String& t, Integer y) {
        auto* r = new TRadioButton(this);
        r->TComponent::SetName(name);
        r->SetParent(this);
        r->SetBounds(24, y, 320, 22);
        r->SetCaption(t);
        return r;
    };
    rListe = radio(u"rListe", Uebersetze(u"Eintrag nur aus dieser Liste löschen"), 86);
    // A starting state only; DatenInForm sets both radio buttons before the form is shown.
    rListe->SetChecked(true);
    rLog = radio(u"rLog", Uebersetze(u"Eintrag aus dieser Liste und aus dem Log löschen"), 118);

    panelbuttonskv4 = new TqkPaintPanel(this);
    panelbuttonskv4->SetName(u"panelbuttonskv4");
    panelbuttonskv4->SetParent(this);
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(50);
    panelbuttonskv4->SetCaption(String());
    auto knopf = [this](const char16_t* name, const String& t, TqkBitBtnKind k, TModalResult mr) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(name);
        b->SetParent(panelbuttonskv4);
        b->SetqkKind(k);
        b->SetCaption(t);
        b->SetAlign(alRight);
        b->SetWidth(120);
        // The modal result closes the dialog, so the buttons need no click handler.
        b->SetModalResult(mr);
        return b;
    };
    btnabbruchkv4 = knopf(u"btnabbruchkv4", Uebersetze(u"&Abbrechen"), bkCancel, mrCancel);
    btnEndeKv4 = knopf(u"btnEndeKv4", Uebersetze(u"&OK"), bkOK, mrOk);

    // Escape answers like "&Abbrechen", wherever the focus stands.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key != VK_ESCAPE) return;
        // Clearing the key keeps the focused control from handling the same Escape again.
        key = 0;
        SetModalResult(mrCancel);
    };

    // Scaling and layout come last, when all controls are there; one created further down would
    // miss them.
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    // Without a caption from the caller the general wording set above stays.
    if (!acaption.empty()) lCaption2->SetCaption(acaption);
    LayoutObjekt().FormLayout(this, true, true);
}

// Sets both radio buttons from one flag, so that exactly one is checked even when the list choice
// is disabled.
void TLCFrageLoeschenForm::DatenInForm(const TLCFrageLoeschenCtrlRec& R) {
    rListe->SetChecked(R.rListe_b);
    rListe->SetEnabled(R.rListe_e);
    rLog->SetChecked(!R.rListe_b);
}

// Reading rListe is enough: the two radio buttons share a parent and exclude each other, so
// unchecked means the logbook choice.
void TLCFrageLoeschenForm::DatenAusForm(TLCFrageLoeschenCtrlRec& R) const {
    R.rListe_b = rListe->Checked();
    R.rListe_e = rListe->Enabled();
}

// ------------------------------------------------------------------------------------------------

TZDVonBisLC::TZDVonBisLC(TqkBrow* b, TdbProject* p, TdbBase* o, const String& header) : TZDVonBisAlle(b, p, o, header) {
    // The base constructor has already run here, so these assignments replace whatever it set for
    // the same fields.
    Initialisiert = true;
    DatName = u"LogAuswahl";
    SaveKeyNr = 1;
    VonSprung = false;
    BisAbbruch = false;
    FrageName = Uebersetze(u"Zuvuzev");
    VBTyp = eVonBisNone;
}
