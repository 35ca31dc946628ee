/*
 * Lets the user choose up to three exchange values that follow the report in a contest export, or
 * take them from the RST input field. Execute builds the window, fills a
 * TContestExportFelderCtrlRec from the setup and the logbook defaults and passes it to
 * DatenInForm. On OK the record comes back through DatenAusForm, and SpeichereDatenRec puts it
 * into RST2, RST3, RST4 and NurRST for the caller. The fixed entries of the comma text and the
 * numbers in RSTFeld2Index belong together, so reordering one means reordering the other.
 */
#include "exchange/export/contest_felder.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/winskal.h"

#include <memory>

TContestExportFelderCtrl::TContestExportFelderCtrl(TComponent* owner, TdbProject* logbuch)
    : aowner(owner), dbProjectFest(logbuch) {}

// The case results are positions in the fixed part of Felder_s, counted from 0: code 7 gives 2,
// which is "DOK" after "---" and "lfd.Nummer".
Integer TContestExportFelderCtrl::RSTFeld2Index(Integer code) {
    switch (code) {
    case 59: return 1;
    case 7: return 2;
    case 6: return 3;
    case 24: return 4;
    case 25: return 5;
    case 26: return 6;
    case 10: return 7;
    case 4: return 8;
    case 21: return 9;
    default: break;
    }
    // The two code ranges are laid end to end behind the fixed positions: 60 to 65 give 10 to 15,
    // and 75 to 78 give 16 to 19.
    if (code >= 60 && code <= 65) return code - 50;
    if (code >= 75 && code <= 78) return code - 59;
    return 0;
}

void TContestExportFelderCtrl::InitDatenRec(TContestExportFelderCtrlRec& r) {
    r = TContestExportFelderCtrlRec{};
    r.Felder_s = u"---,lfd.Nummer,DOK,Locator,DIG,AGCW,MF,IOTA,CQ-Zone,ITU-Zone";
    const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    // A name with a blank or a comma stays one entry of the comma text.
    auto dazu = [&r](const ToSetupZusatzfelderRec& f) {
        // Hidden extra fields are left out, so the number of entries depends on the setup and
        // DatenInForm has to check a position against the real count.
        if (!f.vis) return;
        TStringList l;
        l.Add(f.Name);
        r.Felder_s += u"," + l.CommaText();
    };
    dazu(z.M[10]);
    for (std::size_t i = 1; i <= 10; ++i) dazu(z.L[i]);
    // Without a logbook the three positions stay 0 and the lists start at "---".
    if (dbProjectFest) {
        const TLogVorgabe v = dbProjectFest->getLogVorgabe_();
        r.RSTFeld2_i = RSTFeld2Index(v.RSTFeld2);
        r.RSTFeld3_i = RSTFeld2Index(v.RSTFeld3);
        r.RSTFeld4_i = RSTFeld2Index(v.RSTFeld4);
        r.NurRST_b = v.NurRST != 0;
    }
}

void TContestExportFelderCtrl::SpeichereDatenRec(const TContestExportFelderCtrlRec& r) {
    // The choice leaves as the shown text, such as "DOK", because a position has a meaning only
    // together with the setup-dependent list.
    RST2 = r.cRST2_s;
    RST3 = r.cRST3_s;
    RST4 = r.cRST4_s;
    NurRST = r.NurRST_b;
}

bool TContestExportFelderCtrl::Execute() {
    NurUIThread("TContestExportFelderCtrl.Execute");
    TContestExportFelderCtrlRec r;
    bool ok = false;
    try {
        auto f = std::make_unique<TContestExportFelderForm>(aowner, this);
        InitDatenRec(r);
        f->DatenInForm(r);
        ok = f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk;
        // Cancelling copies nothing, so RST2 to NurRST keep what they held before the call.
        if (ok) {
            f->DatenAusForm(r);
            SpeichereDatenRec(r);
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TContestExportFelderCtrl.Execute");
        // Needed because ok may already be true when copying the values back throws.
        ok = false;
    }
    return ok;
}

TContestExportFelderForm::TContestExportFelderForm(TComponent* aowner, TContestExportFelderCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetName(u"ContestExportFelderForm");
    SetCaption(Uebersetze(u"Export"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetHelpContext(500100001);
    SetClientSize(440, 330);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    lCaption1 = Neu<TLabel>(this, this, u"lCaption1");
    lCaption1->SetCaption(Uebersetze(u"QSO-Export"));
    lCaption1->Font().SetStyle(fsBold);
    lCaption1->Font().SetHeight(-16);
    lCaption1->SetBounds(16, 10, 400, 22);
    lCaption2 = Neu<TLabel>(this, this, u"lCaption2");
    lCaption2->SetCaption(Uebersetze(u"Kontrollnummer"));
    lCaption2->SetBounds(16, 34, 400, 18);
    Label1 = Neu<TLabel>(this, this, u"Label1");
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetCaption(Uebersetze(u"Je nach Contestausschreibung werden nach dem Rapport in der Kontrollnummer "
                                  u"unterschiedliche Werte in bestimmter Reihenfolge gefordert:"));
    Label1->SetBounds(16, 62, 408, 40);
    // The label and list parameters are references to the member pointers, so each call also sets
    // the members that the other methods use later.
    auto zeile = [this](TLabel*& l, TComboBox*& c, const char16_t* name, const char16_t* lname, const char16_t* text,
                        Integer y) {
        l = Neu<TLabel>(this, this, lname);
        l->SetCaption(Uebersetze(text));
        l->SetBounds(16, y + 3, 90, 18);
        c = Neu<TComboBox>(this, this, name);
        c->SetStyle(csDropDownList);
        c->SetDropDownCount(20);
        c->SetBounds(130, y, 200, 24);
    };
    zeile(Label4, crst2, u"crst2", u"Label4", u"1.Wert", 112);
    zeile(Label2, crst3, u"crst3", u"Label2", u"2.Wert", 146);
    zeile(Label3, crst4, u"crst4", u"Label3", u"3.Wert", 180);
    cNurRST = Neu<TCheckBox>(this, this, u"cNurRST");
    cNurRST->SetCaption(Uebersetze(u"Werte aus RST-Eingabefeld nehmen"));
    cNurRST->SetBounds(16, 220, 400, 20);
    cNurRST->OnClick = [this](TObject*) { cNurRSTClick(); };
    btnEndekv4 = Neu<TqkBitBtn>(this, this, u"btnEndekv4");
    btnEndekv4->SetqkKind(bkOK);
    btnEndekv4->SetBounds(200, 276, 110, 32);
    btnEndekv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    btnabbruchkv4 = Neu<TqkBitBtn>(this, this, u"btnabbruchkv4");
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetBounds(318, 276, 110, 32);
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    // Scaling and layout run last, when all controls exist with their unscaled bounds.
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, false, false);
}

void TContestExportFelderForm::DatenInForm(const TContestExportFelderCtrlRec& r) {
    TComboBox* listen[3] = {crst2, crst3, crst4};
    const Integer pos[3] = {r.RSTFeld2_i, r.RSTFeld3_i, r.RSTFeld4_i};
    for (int i = 0; i < 3; ++i) {
        listen[i]->Items().SetCommaText(r.Felder_s);
        // The entries must be loaded before one can be selected. A position past the end falls
        // back to 0: 15 in a list of 10 entries selects "---".
        listen[i]->SetItemIndex(pos[i] < listen[i]->Items().Count() ? pos[i] : 0);
        listen[i]->SetEnabled(!r.NurRST_b);
    }
    cNurRST->SetChecked(r.NurRST_b);
}

void TContestExportFelderForm::DatenAusForm(TContestExportFelderCtrlRec& r) {
    r.cRST2_s = crst2->Text();
    r.cRST3_s = crst3->Text();
    r.cRST4_s = crst4->Text();
    r.NurRST_b = cNurRST->Checked();
}

void TContestExportFelderForm::cNurRSTClick() {
    // The lists are only disabled and keep their selection. DatenAusForm still reads their texts,
    // so a caller has to look at NurRST first.
    const bool an = !cNurRST->Checked();
    crst2->SetEnabled(an);
    crst3->SetEnabled(an);
    crst4->SetEnabled(an);
}
