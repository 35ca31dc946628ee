/*
 * Runs two small modal date dialogs and passes list printing, notes and the check report on to
 * other dialogs. For a date, a TDiplomFkt method fills a controller through Init, and Execute
 * builds the form, carries the values in and out through a record and copies them back only when
 * the dialog ends with mrOk. The OK buttons do not close a form themselves: their click handler
 * tests the dates first. Execute writes an exception to the log and answers it like a cancel, so a
 * caller sees the same result for both.
 */
#include "awards/tables/diplom_fkt.h"

#include "awards/tables/dip_druck_dialog.h"
#include "awards/tables/dip_filter.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

TDiplomFkt* oDiplomFkt = nullptr;
TDiplomFkt& DiplomFkt() { return Gestartet(oDiplomFkt, "TDiplomFkt"); }

// The text is turned into a day number and back, and only an identical text passes. "2024-02-30"
// fails either way: the parser gives no day, or it gives a real day, which is written differently.
// The length test rejects short forms such as "2024-2-3" before any parsing.
bool IstDiplomDatum(const String& s) {
    if (s.size() != 10) return false;
    const Integer d = Dates().DateStringToDate(s, u"yyyy-mm-dd");
    return d > 0 && String(Dates().DateToDateString(d, u"yyyy-mm-dd")) == s;
}

namespace {

constexpr Integer kBreite = 420;

// The heading panel with the two captions, as the award dialogs show it.
void Kopf(TqkForm* f, TLabel*& l1, TLabel*& l2) {
    auto* p = new TqkPaintPanel(f);
    p->SetName(u"panelKopf");
    p->SetParent(f);
    p->SetAlign(alTop);
    p->SetHeight(64);
    p->SetCaption(String());
    auto label = [&](const char16_t* name, const String& t, Integer y) {
        auto* l = new TLabel(f);
        l->TComponent::SetName(name);
        l->SetParent(p);
        l->SetBounds(16, y, kBreite - 32, 20);
        l->SetCaption(t);
        return l;
    };
    l1 = label(u"lCaption1", Uebersetze(u"Diplom-Eintrag"), 8);
    l1->Font().SetHeight(-19);
    l2 = label(u"lCaption2", Uebersetze(u"neue Auswertung"), 36);
    l2->Font().SetStyle(fsBold);
}

// The button row: "&Abbrechen" and "&OK" on the right.
void Knoepfe(TqkForm* f, TqkBitBtn*& abbruch, TqkBitBtn*& ok) {
    auto* p = new TqkPaintPanel(f);
    p->SetName(u"panelbuttonskv4");
    p->SetParent(f);
    p->SetAlign(alBottom);
    p->SetHeight(50);
    p->SetCaption(String());
    auto knopf = [&](const char16_t* name, const String& t, TqkBitBtnKind k, TModalResult mr) {
        auto* b = new TqkBitBtn(f);
        b->TComponent::SetName(name);
        b->SetParent(p);
        b->SetqkKind(k);
        b->SetCaption(t);
        b->SetAlign(alRight);
        b->SetWidth(120);
        b->SetModalResult(mr);
        return b;
    };
    abbruch = knopf(u"btnabbruchkv4", Uebersetze(u"&Abbrechen"), bkCancel, mrCancel);
    // With mrNone the button does not end the dialog by itself, so the OnClick handler set by the
    // form can refuse a bad date. The cancel button above closes at once through mrCancel.
    ok = knopf(u"btnEndekv4", Uebersetze(u"&OK"), bkOK, mrNone);
}

// A caption, its date field with the hidden text field that corrects a typed date, and the line
// between them.
TqkDatum* Datumszeile(TqkForm* f, const char16_t* name, const char16_t* editName, const String& text, Integer y, TqkEdit*& edit) {
    auto* l = new TLabel(f);
    l->SetParent(f);
    l->SetBounds(24, y + 3, 150, 20);
    l->SetCaption(text);
    auto* d = new TqkDatum(f);
    d->TComponent::SetName(name);
    d->SetParent(f);
    d->SetBounds(220, y, 150, 24);
    edit = new TqkEdit(f);
    edit->TComponent::SetName(editName);
    edit->SetParent(f);
    edit->SetBounds(220, y, 150, 24);
    edit->SetVisible(false);
    // The handler runs long after this function has returned, so it captures a copy of the pointer
    // and not the reference parameter.
    TqkEdit* e = edit;
    edit->OnExit = [e](TObject*) { e->KorrekturDatumEingabe(); };
    auto* z = new TZelkLinie(f);
    z->SetParent(f);
    z->SetOwnerLeft(l);
    z->SetOwnerRight(d);
    // The line fills the gap between the caption, which ends at 24 + 150 = 174, and the field at
    // 220. It runs from 180 to 216, and y + 12 is the middle of the field's height of 24.
    z->SetBounds(180, y + 12, 36, 1);
    return d;
}

void Escape(TqkForm* f) {
    // Key preview lets the form see the key before the focused control does; without it the
    // handler would miss Escape while a field has the focus.
    f->SetKeyPreview(true);
    f->OnKeyDown = [f](TObject*, Word& key, TShiftState) {
        if (key != VK_ESCAPE) return;
        // A zeroed key counts as handled, so the focused control does not act on it too.
        key = 0;
        f->SetModalResult(mrCancel);
    };
}

// Cuts a text to at most 255 characters; a shorter or empty one passes unchanged.
String Kurz(const String& s) { return s.size() > 255 ? s.substr(0, 255) : s; }

}  // namespace

// ------------------------------------------------------------------------------------------------
// One date

void TDiplomDatumEinfachEingCtrl::Init(TComponent* owner, const String& caption, bool k) {
    aowner = owner;
    acaption = caption;
    keine = k;
}

bool TDiplomDatumEinfachEingCtrl::Execute() {
    NurUIThread("TDiplomDatumEinfachEingCtrl.Execute");
    bool ok = false;
    try {
        auto f = std::make_unique<TDiplomDatumEinfachEingForm>(aowner, this);
        // Valid only while the dialog is up, because f owns the form.
        Form = f.get();
        TDiplomDatumEinfachEingCtrlRec R;
        R.caption_s = acaption;
        R.keine_b = keine;
        // The dialog starts with today's date; an adatum left from an earlier run is not offered
        // again.
        R.edatum_s = Dates().TodayString(u"yyyy-mm-dd");
        f->DatenInForm(R);
        // The cast gives null for an owner that is not a window control, and the dialog is then
        // shown without such a parent.
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(R);
            adatum = R.edatum_s;
            keine = R.keine_b;
            ok = true;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDiplomDatumEinfachEingCtrl.Execute");
        ok = false;
    }
    // The form is already destroyed here, on the normal path and after an exception, so the
    // pointer must not keep its address.
    Form = nullptr;
    return ok;
}

TDiplomDatumEinfachEingForm::TDiplomDatumEinfachEingForm(TComponent* owner, TDiplomDatumEinfachEingCtrl* ctrl)
    : TqkForm(owner, false), Ctrl(ctrl) {
    SetName(u"DiplomDatumEinfachEingForm");
    SetCaption(Uebersetze(u"Diplomauswertungen"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(kBreite, 200);
    Kopf(this, lCaption1, lCaption2);
    dName = Datumszeile(this, u"dName", u"_eName", Uebersetze(u"Datum"), 80, _eName);
    CheckBox1 = new TCheckBox(this);
    CheckBox1->TComponent::SetName(u"CheckBox1");
    CheckBox1->SetParent(this);
    CheckBox1->SetBounds(24, 116, kBreite - 40, 22);
    CheckBox1->SetCaption(Uebersetze(u"alle weiteren Einträge auch mit diesem Datum"));
    Knoepfe(this, btnabbruchkv4, btnEndekv4);
    btnEndekv4->OnClick = [this](TObject* s) { btnEndekv3Click(s); };
    Escape(this);
    // Runs after all controls exist. Scaling and layout come last and so work on the complete form
    // with its names and unscaled positions.
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

void TDiplomDatumEinfachEingForm::DatenInForm(const TDiplomDatumEinfachEingCtrlRec& R) {
    lCaption2->SetCaption(R.caption_s);
    _eName->SetText(R.edatum_s);
    dName->SetText(R.edatum_s);
    CheckBox1->SetChecked(R.keine_b);
}

void TDiplomDatumEinfachEingForm::DatenAusForm(TDiplomDatumEinfachEingCtrlRec& R) const {
    // Only the date field is read back; the hidden _eName is filled by DatenInForm but does not
    // feed the result.
    R.edatum_s = Trim(dName->Text());
    R.keine_b = CheckBox1->Checked();
}

void TDiplomDatumEinfachEingForm::btnEndekv3Click(TObject*) {
    if (IstDiplomDatum(Trim(dName->Text()))) {
        SetModalResult(mrOk);
        return;
    }
    // A modal result of mrNone keeps the dialog open, and the focus moves to the date to be
    // corrected.
    SetModalResult(mrNone);
    SetActiveControl(dName);
}

// ------------------------------------------------------------------------------------------------
// Three dates

void TDiplomDatumKomplettEingCtrl::Init(TComponent* owner, const String& ein, const String& best, const String& gesp, bool ee,
                                        bool bb, bool gg) {
    aowner = owner;
    eingereicht = ein;
    bestaetigt = best;
    gesperrt = gesp;
    e = ee;
    b = bb;
    g = gg;
}

bool TDiplomDatumKomplettEingCtrl::Execute() {
    NurUIThread("TDiplomDatumKomplettEingCtrl.Execute");
    bool ok = false;
    try {
        auto f = std::make_unique<TDiplomDatumKomplettEingForm>(aowner, this);
        Form = f.get();
        // Filled by position: three texts, then three switches. Changing the member order in the
        // record would swap dates without a compile error.
        TDiplomDatumKomplettEingCtrlRec R{eingereicht, bestaetigt, gesperrt, e, b, g};
        f->DatenInForm(R);
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(R);
            eingereicht = R.eeingereicht_s;
            bestaetigt = R.ebestaetigt_s;
            gesperrt = R.egesperrt_s;
            ok = true;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDiplomDatumKomplettEingCtrl.Execute");
        ok = false;
    }
    Form = nullptr;
    return ok;
}

TDiplomDatumKomplettEingForm::TDiplomDatumKomplettEingForm(TComponent* owner, TDiplomDatumKomplettEingCtrl* ctrl)
    : TqkForm(owner, false), Ctrl(ctrl) {
    SetName(u"DiplomDatumKomplettEingForm");
    SetCaption(Uebersetze(u"Diplomauswertungen"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(kBreite, 240);
    Kopf(this, lCaption1, lCaption2);
    lCaption2->SetCaption(Uebersetze(u"History"));
    deingereicht = Datumszeile(this, u"deingereicht", u"_eeingereicht", Uebersetze(u"eingereicht"), 80, _eeingereicht);
    dbestaetigt = Datumszeile(this, u"dbestaetigt", u"_ebestaetigt", Uebersetze(u"bestätigt"), 112, _ebestaetigt);
    dgesperrt = Datumszeile(this, u"dgesperrt", u"_egesperrt", Uebersetze(u"gesperrt / abgelehnt"), 144, _egesperrt);
    Knoepfe(this, btnabbruchkv4, btnEndekv4);
    btnEndekv4->OnClick = [this](TObject* s) { btnEndeClick(s); };
    Escape(this);
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

void TDiplomDatumKomplettEingForm::DatenInForm(const TDiplomDatumKomplettEingCtrlRec& R) {
    // A list that is switched off shows an empty, disabled field even when a date was passed in.
    // DatenAusForm later recognises it by that disabled state.
    auto setze = [](TqkDatum* d, TqkEdit* e, const String& s, bool an) {
        d->SetText(an ? s : String());
        e->SetText(an ? s : String());
        d->SetEnabled(an);
    };
    setze(deingereicht, _eeingereicht, R.eeingereicht_s, R.e_en);
    setze(dbestaetigt, _ebestaetigt, R.ebestaetigt_s, R.b_en);
    setze(dgesperrt, _egesperrt, R.egesperrt_s, R.g_en);
}

void TDiplomDatumKomplettEingForm::DatenAusForm(TDiplomDatumKomplettEingCtrlRec& R) const {
    // A disabled field yields an empty text. With only b switched on, a date "2024-05-01" given
    // for eingereicht therefore comes back empty after OK.
    auto lies = [](TqkDatum* d) { return d->Enabled() ? Trim(d->Text()) : String(); };
    R.eeingereicht_s = lies(deingereicht);
    R.ebestaetigt_s = lies(dbestaetigt);
    R.egesperrt_s = lies(dgesperrt);
}

void TDiplomDatumKomplettEingForm::btnEndeClick(TObject*) {
    // The fields are tested from top to bottom, so the focus lands on the first bad one. Disabled
    // and empty fields pass.
    for (TqkDatum* d : {deingereicht, dbestaetigt, dgesperrt}) {
        const String s = Trim(d->Text());
        if (d->Enabled() && !s.empty() && !IstDiplomDatum(s)) {
            SetModalResult(mrNone);
            SetActiveControl(d);
            return;
        }
    }
    SetModalResult(mrOk);
}

// ------------------------------------------------------------------------------------------------

String TDiplomFkt::GetDatumEinfach(const String& caption, bool& keine) {
    try {
        TDiplomDatumEinfachEingCtrl c;
        c.Init(Application, caption, keine);
        // A cancel and a failed dialog both give the empty text, and keine keeps the caller's
        // value.
        if (!c.Execute()) return {};
        keine = c.keine;
        return Kurz(c.adatum);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDiplomFkt.GetDatumEinfach");
        return {};
    }
}

bool TDiplomFkt::GetDatumKomplett(String& eingereicht, String& bestaetigt, String& gesperrt, bool e, bool b, bool g) {
    TDiplomDatumKomplettEingCtrl c;
    c.Init(Application, eingereicht, bestaetigt, gesperrt, e, b, g);
    if (!c.Execute()) return false;
    // On OK all three arguments are overwritten, including those whose switch was off; a cancel
    // has left them alone above.
    eingereicht = Kurz(c.eingereicht);
    bestaetigt = Kurz(c.bestaetigt);
    gesperrt = Kurz(c.gesperrt);
    return true;
}

bool TDiplomFkt::DruckeListe(TComponent* aowner, IqkBrowListenausgabe* spalten, IDiplomDruckZeilen* zeilen, enumLbWas eLbWas,
                             TdbProject* dbAuswertung) {
    // A missing list, row source or evaluation answers false before a dialog is made.
    if (!spalten || !zeilen || !dbAuswertung) return false;
    TDiplomDruckCtrl c;
    c.init(aowner, spalten, zeilen, eLbWas, dbAuswertung);
    return c.Execute();
}

void TDiplomFkt::ZeigeNotiz(TdbProject* auswertung, TdbDipFilter* filter, Integer auswFilter, Integer& nummer) {
    // Only the object the chosen kind needs must be present; the other may be null.
    if (auswFilter == 0 && !auswertung) return;
    if (auswFilter != 0 && !filter) return;
    // Any value other than 0 and 1 is handled like 2, as an own filter.
    const bool kv = auswFilter == 1;
    String text;
    // With no note number yet, the memo opens empty instead of reading a note.
    if (nummer > 0) text = auswFilter == 0 ? auswertung->getNotiz() : filter->getNotiz(kv);
    if (!ToolsFkt().EingabeMemo(Uebersetze(u"Notizen"), nullptr, text, String(), true, true, false, String(), nullptr, String()))
        return;
    // Reached only after OK. The number returned is the note's own and may be new; 0 or less means
    // it was not stored.
    const Integer neu = auswFilter == 0 ? auswertung->setNotiz(text, true) : filter->setNotiz(kv, text);
    if (neu > 0) nummer = neu;
    else Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
}

void TDiplomFkt::ZeigeCheckergebnis(const String& datei) {
    // The text comes from the file name passed here; the local string only fills the parameter,
    // and whatever it holds afterwards is dropped.
    String text;
    ToolsFkt().EingabeMemo(Uebersetze(u"Protokoll"), nullptr, text, datei, false, true, false, String(), nullptr, String());
}
