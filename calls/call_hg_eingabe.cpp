/*
 * Lets the user enter or change the background data of one call in a modal dialog and writes it to
 * the table. Execute drives the whole path: InitDatenRec copies the table object into a
 * TDatenCallHGEingRec, DatenInForm puts that into the controls, and after OK DatenAusForm and
 * SpeichereDatenRec take the same way back. The form is either made for one Execute or kept by the
 * controller between runs; Form points to it while it exists. NeuAendern is true for a new record
 * and decides whether the table object is cleared first and whether Add or Change writes it.
 */
#include "calls/call_hg_eingabe.h"

#include "calls/call_hg_liste.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/calls/call_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

TDatenCallHGEingCtrl::TDatenCallHGEingCtrl(TComponent* o, TdbCall* db, bool neu) : dbCallHG(db), aowner(o), NeuAendern(neu) {}

TDatenCallHGEingCtrl::TDatenCallHGEingCtrl(TComponent* o) : aowner(o) { Form = new TDatenCallHGEingForm(aowner, this); }

TDatenCallHGEingCtrl::~TDatenCallHGEingCtrl() {
    TDatenCallHGEingForm* f = Form;
    // Form is cleared before the delete, so the form's destructor finds no pointer to itself and
    // leaves the controller alone. After a one-use run Form is already null and the delete does
    // nothing.
    Form = nullptr;
    delete f;
}

bool TDatenCallHGEingCtrl::InitMitDaten(TdbCall* db, bool neu) {
    dbCallHG = db;
    NeuAendern = neu;
    return true;
}

void TDatenCallHGEingCtrl::InitDatenRec(TDatenCallHGEingRec& r) {
    r = TDatenCallHGEingRec{};
    r.NeuAendern = NeuAendern;
    TdbCall& d = *dbCallHG;
    if (NeuAendern) {
        // The table object may still hold an earlier record, so a new entry starts from a cleared
        // one. For a change the caller has already loaded the record to edit.
        d.Clear();
        r.lcaption2_caption = Uebersetze(u"Neuer Eintrag");
    } else {
        r.lcaption2_caption = Uebersetze(u"Eintrag ändern");
    }
    r.eCall_text = d.Call();
    r.eName_text = d.Name();
    r.eDOK_text = d.DOK();
    r.eLoc_text = d.Loc();
    r.eBirth_text = d.GebDatum();
    r.eAGCW_text = d.AGCW();
    r.eDIG_text = d.DIG();
    r.eMF_text = d.MF();
    r.eExcall_text = d.ExCall();
    r.eExcall2_text = d.ExCall2();
    r.eExcall3_text = d.ExCall3();
    for (int i = 1; i <= 10; ++i) r.eM_text[static_cast<std::size_t>(i)] = d.M(i);
    r.eKennung_text = d.Kennung();
    r.eEmail_text = d.EMailwww();
    r.eWeitere_text = d.Mitglied();
    r.eLDK_text = d.LDK();
}

// Copies the fields into the table object, then checks for a double call and writes. The setters
// run before the check, so after a false return the table object still carries the entered values.
bool TDatenCallHGEingCtrl::SpeichereDatenRec(const TDatenCallHGEingRec& r) {
    TdbCall& d = *dbCallHG;
    // The record's own reference is left out of the double check; a new record has none yet and
    // passes 0. Without it, a change that keeps the call would find the record itself and be
    // refused.
    const Integer ref = NeuAendern ? 0 : d.getWorkRefNr();
    d.SetCall(Trim(r.eCall_text));
    d.SetName(r.eName_text);
    d.SetDOK(r.eDOK_text);
    d.SetLoc(r.eLoc_text);
    d.SetGebDatum(r.eBirth_text);
    d.SetAGCW(r.eAGCW_text);
    d.SetDIG(r.eDIG_text);
    d.SetMF(r.eMF_text);
    d.SetExCall(r.eExcall_text);
    d.SetExCall2(r.eExcall2_text);
    d.SetExCall3(r.eExcall3_text);
    for (int i = 1; i <= 10; ++i) d.SetM(i, r.eM_text[static_cast<std::size_t>(i)]);
    d.SetEMailwww(r.eEmail_text);
    d.SetMitglied(r.eWeitere_text);
    d.SetLDK(r.eLDK_text);
    // The mark is set anew on each save; r.eKennung_text is not written back.
    d.SetKennung(u"Z");
    // The table would keep a second record of a call; that, and any refused write, is said.
    const bool doppelt = CallHGVergeben(d.Call(), ref);
    const bool ok = !doppelt && (NeuAendern ? d.Add(eDBAddStd) : d.Change(eDBChangeStd));
    if (!ok)
        Messages().qkHinweis(Uebersetze(u"Call-Hintergrunddaten"), Uebersetze(u"Eintrag nicht gespeichert"),
                             Trim(d.Call()) + u": " +
                                 Uebersetze(doppelt ? u"Für dieses Rufzeichen gibt es schon einen Eintrag."
                                                    : u"Der Eintrag konnte nicht gespeichert werden."),
                             false);
    return ok;
}

// Answers false without a dialog when no table object is bound, and false after it on anything but
// OK or when SpeichereDatenRec refuses the write.
bool TDatenCallHGEingCtrl::Execute() {
    if (!dbCallHG) return false;
    std::unique_ptr<TDatenCallHGEingForm> eigen;
    if (!Form) {
        eigen.reset(new TDatenCallHGEingForm(aowner, this));
        Form = eigen.get();
    }
    // Runs on every way out of Execute, also by an exception. It is declared after eigen and so
    // destroyed before it: Form is null by the time the one-use form is deleted. With a kept form
    // eigen is empty and Form stays set.
    struct Aufraeumen {
        TDatenCallHGEingCtrl& c;
        std::unique_ptr<TDatenCallHGEingForm>& f;
        ~Aufraeumen() {
            if (f) c.Form = nullptr;
        }
    } aufraeumen{*this, eigen};
    TDatenCallHGEingRec r;
    InitDatenRec(r);
    Form->DatenInForm(r);
    if (Form->ShowTransparentModal(nullptr) != mrOk) return false;
    Form->DatenAusForm(r);
    return SpeichereDatenRec(r);
}

// =============================================================================================

TDatenCallHGEingForm::TDatenCallHGEingForm(TComponent* aowner, TDatenCallHGEingCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(Uebersetze(u"Eingabe Hintergrunddaten"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetHelpContext(310110012);
    SetKeyPreview(true);
    SetClientSize(640, 560);
    Font().SetName(u"Arial");

    panelCaptions = Neu<TqkPanel>(this, this, u"panelCaptions");
    panelCaptions->SetAlign(alTop);
    panelCaptions->SetHeight(64);
    panelCaptions->SetBevelOuter(bvNone);
    panelCaptions->SetColor(clWhite);
    lCaption1 = Neu<TLabel>(this, panelCaptions, u"lCaption1");
    lCaption1->SetBounds(16, 8, 600, 24);
    lCaption1->Font().SetHeight(-19);
    lCaption1->SetCaption(Uebersetze(u"Call-Hintergrunddaten"));
    lCaption2 = Neu<TLabel>(this, panelCaptions, u"lCaption2");
    lCaption2->SetBounds(16, 36, 600, 18);
    lCaption2->Font().SetHeight(-13);
    lCaption2->Font().SetStyle(fsBold);

    panelAllgemein = Neu<TqkPanel>(this, this, u"panelAllgemein");
    panelAllgemein->SetAlign(alClient);
    panelAllgemein->SetBevelOuter(bvNone);
    panelAllgemein->SetColor(clWhite);
    // Builds one pair of label and edit at a column and a row of 28 pixels. Column 1, row 2 gives
    // left 330 and top 10 + 2 * 28 = 66, with the edit at 434. A laenge of 0 sets no length limit;
    // label hands the label back where DatenInForm sets its caption later.
    auto zeile = [this](const String& name, const String& text, Integer spalte, Integer zeileNr, Integer laenge, bool gross,
                        TLabel** label) {
        const Integer left = spalte == 0 ? 16 : 330, top = 10 + zeileNr * 28;
        auto* l = Neu<TLabel>(this, panelAllgemein, u"l" + name);
        l->SetBounds(left, top + 4, 100, 18);
        l->SetCaption(text);
        auto* e = Neu<TqkEdit>(this, panelAllgemein, u"e" + name);
        e->SetBounds(left + 104, top, 180, 24);
        if (laenge > 0) e->SetMaxLength(laenge);
        if (gross) e->SetCharCase(ecUpperCase);
        l->SetFocusControl(e);
        if (label) *label = l;
        return e;
    };
    eCall = zeile(u"Call", Uebersetze(u"Call"), 0, 0, 10, true, nullptr);
    eName = zeile(u"Name", Uebersetze(u"Name"), 0, 1, 255, false, nullptr);
    eDOK = zeile(u"DOK", u"DOK", 0, 2, 8, true, &lDOK);
    eLDK = zeile(u"LDK", u"LDK", 0, 3, 8, true, &lLDK);
    eLoc = zeile(u"Loc", Uebersetze(u"Locator"), 0, 4, 6, true, nullptr);
    eBirth = zeile(u"Birth", Uebersetze(u"Geb.datum"), 0, 5, 0, false, nullptr);
    eAGCW = zeile(u"AGCW", u"AGCW", 0, 6, 5, true, nullptr);
    eDIG = zeile(u"DIG", u"DIG", 0, 7, 5, true, nullptr);
    eMF = zeile(u"MF", u"MF", 0, 8, 0, true, nullptr);
    eExCall = zeile(u"ExCall", u"ExCall", 0, 9, 9, true, nullptr);
    eExCall2 = zeile(u"ExCall2", u"ExCall2", 0, 10, 10, true, nullptr);
    eExCall3 = zeile(u"ExCall3", u"ExCall3", 0, 11, 10, true, nullptr);
    // M1 to M10 fill the right column, rows 0 to 9. The last row starts at 10 + 9 * 28 = 262 and
    // its edit ends at 286, just above the first memo's label at 290.
    for (int i = 1; i <= 10; ++i) {
        const auto n = static_cast<std::size_t>(i);
        eM[n] = zeile(u"M" + IntToStr(i), u"M" + IntToStr(i), 1, i - 1, 255, true, &lM[n]);
    }
    auto memo = [this](const String& name, const String& text, Integer top) {
        auto* l = Neu<TLabel>(this, panelAllgemein, u"l" + name);
        l->SetBounds(330, top, 280, 18);
        l->SetCaption(text);
        auto* m = Neu<TMemo>(this, panelAllgemein, u"e" + name);
        m->SetBounds(330, top + 20, 284, 40);
        m->SetScrollBars(ssBoth);
        m->SetMaxLength(255);
        return m;
    };
    eEMail = memo(u"EMail", Uebersetze(u"E-Mail/Homepage"), 290);
    eWeitere = memo(u"Weitere", Uebersetze(u"weitere Daten"), 354);
    eKennung = Neu<TqkEdit>(this, panelAllgemein, u"eKennung");
    eKennung->SetVisible(false);

    panelbuttons = Neu<TqkPanel>(this, this, u"panelbuttonskv4");
    panelbuttons->SetAlign(alBottom);
    panelbuttons->SetHeight(50);
    panelbuttons->SetBevelOuter(bvNone);
    BitBtn2 = Neu<TqkBitBtn>(this, panelbuttons, u"BitBtn2");
    BitBtn2->SetqkKind(bkCancel);
    BitBtn2->SetCaption(Uebersetze(u"&Abbrechen"));
    BitBtn2->SetModalResult(mrCancel);
    BitBtn2->SetBounds(640 - 8 - 120, 6, 120, 38);
    BitBtn1 = Neu<TqkBitBtn>(this, panelbuttons, u"BitBtn1");
    BitBtn1->SetqkKind(bkOK);
    BitBtn1->SetCaption(Uebersetze(u"&OK"));
    // mrNone keeps the click from closing the dialog by itself; BitBtn1Click sets mrOk once a call
    // is entered.
    BitBtn1->SetModalResult(mrNone);
    BitBtn1->SetBounds(640 - 16 - 240, 6, 120, 38);
    BitBtn1->OnClick = [this](TObject*) { BitBtn1Click(); };

    InitForm();
    // FormCreate scales and lays out the form, so it comes after the last control is made.
    FormCreate();
    SetActiveControl(eCall);
}

// If something other than the controller deletes the form, the controller's pointer is cleared
// here, so its destructor does not delete the form a second time.
TDatenCallHGEingForm::~TDatenCallHGEingForm() {
    if (Ctrl && Ctrl->Form == this) Ctrl->Form = nullptr;
}

void TDatenCallHGEingForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

// Fills the controls from the record. Captions and visibility of the configurable fields are read
// from the settings on each fill, so a kept form follows changes made since its last run.
void TDatenCallHGEingForm::DatenInForm(const TDatenCallHGEingRec& r) {
    const ToSetupWeitere& w = *Setups().getWeitere();
    lDOK->SetCaption(w.DOKLang);
    lLDK->SetCaption(w.LDKLang);
    const auto& z = *Setups().getZusatzfelder();
    for (int i = 1; i <= 10; ++i) {
        const auto n = static_cast<std::size_t>(i);
        lM[n]->SetCaption(z.M[i].Name);
        lM[n]->SetVisible(z.M[i].vis);
        eM[n]->SetVisible(lM[n]->Visible());
        // Hidden fields get their text as well, because DatenAusForm reads all ten. Otherwise a
        // save would write blanks, or a kept form's old values, over those of the record.
        eM[n]->SetText(r.eM_text[n]);
    }
    lCaption2->SetCaption(r.lcaption2_caption);
    eCall->SetText(r.eCall_text);
    eName->SetText(r.eName_text);
    eDOK->SetText(r.eDOK_text);
    eLoc->SetText(r.eLoc_text);
    eBirth->SetText(r.eBirth_text);
    eAGCW->SetText(r.eAGCW_text);
    eDIG->SetText(r.eDIG_text);
    eMF->SetText(r.eMF_text);
    eExCall->SetText(r.eExcall_text);
    eExCall2->SetText(r.eExcall2_text);
    eExCall3->SetText(r.eExcall3_text);
    eKennung->SetText(r.eKennung_text);
    eEMail->SetText(r.eEmail_text);
    eWeitere->SetText(r.eWeitere_text);
    eLDK->SetText(r.eLDK_text);
    // A kept form may still have the focus on a button from its last run; the entry then starts
    // again at the call. A focus in an edit stays where it is.
    TWinControl* a = ActiveControl();
    if (!a || dynamic_cast<TButton*>(a)) SetActiveControl(eCall);
    Dateninit = true;
}

void TDatenCallHGEingForm::DatenAusForm(TDatenCallHGEingRec& r) {
    // Before the first fill the controls hold no record, so r is left as it was instead of being
    // overwritten with empty texts.
    if (!Dateninit) return;
    // The upper-case fields also when their text arrived another way than typed into the edit.
    auto gross = [](TqkEdit* e) { return Strings().AnsiUpperCase(e->Text()); };
    r.lcaption2_caption = lCaption2->Caption();
    r.eCall_text = gross(eCall);
    r.eName_text = eName->Text();
    r.eDOK_text = gross(eDOK);
    r.eLoc_text = gross(eLoc);
    r.eBirth_text = eBirth->Text();
    r.eAGCW_text = gross(eAGCW);
    r.eDIG_text = gross(eDIG);
    r.eMF_text = gross(eMF);
    r.eExcall_text = gross(eExCall);
    r.eExcall2_text = gross(eExCall2);
    r.eExcall3_text = gross(eExCall3);
    for (int i = 1; i <= 10; ++i) r.eM_text[static_cast<std::size_t>(i)] = gross(eM[static_cast<std::size_t>(i)]);
    r.eKennung_text = eKennung->Text();
    r.eEmail_text = eEMail->Text();
    r.eWeitere_text = eWeitere->Text();
    r.eLDK_text = gross(eLDK);
}

void TDatenCallHGEingForm::BitBtn1Click() {
    if (!Trim(eCall->Text()).empty()) {
        SetModalResult(mrOk);
        return;
    }
    LayoutObjekt().AusForm(panelbuttons, nullptr);
    Messages().qkAchtung(Messages().caEingabe, Uebersetze(u"kein Call angegeben"));
    LayoutObjekt().InForm(panelbuttons, eCall);
    SetActiveControl(eCall);
}
