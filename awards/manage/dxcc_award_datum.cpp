/*
 * Runs the modal entry of the two dates of one award row. Execute builds the form, fills a plain
 * record from the table object Init was given, lets the form show it, and on OK reads it back and
 * writes the row by Add or Change. The record is what passes between controller and form: the
 * controller touches the table object, the form just its edits. Init has to come before Execute,
 * and the table object stays the caller's, so it must live until Execute returns. In the record a
 * date of 0 or less means none.
 */
#include "awards/manage/dxcc_award_datum.h"
#include "awards/manage/dxcc_award_dialogteile.h"

#include "awards/tables/dxcc_award_tabelle.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

namespace {

// -1 for an empty or unreadable text.
Integer LeseDatum(const String& s) {
    const String t = Trim(s.substr(0, 255));
    if (t.empty()) return BadDate;
    return Dates().DateStringToDate(t, u"yyyy-mm-dd");
}

}  // namespace

void TDxccawardDatumEingCtrl::Init(TComponent* owner, TdbDXCCAward* award, bool neu) {
    aowner = owner;
    dbDXCCAward = award;
    NeuAendern = neu;
}

// When a row is to be added, the table object is emptied before its dates are read, so the dialog
// opens with what Clear leaves and not with the row loaded before. Without a table object the
// record keeps its defaults.
void TDxccawardDatumEingCtrl::InitDatenRec(TDxccawardDatumEingRec& R) {
    R = TDxccawardDatumEingRec{};
    R.NeuAendern = NeuAendern;
    if (!dbDXCCAward) return;
    if (NeuAendern) dbDXCCAward->Clear();
    R.eDatumVon_date = dbDXCCAward->eDatum();
    R.eDatumBis_date = dbDXCCAward->bDatum();
}

bool TDxccawardDatumEingCtrl::SpeichereDatenRec(const TDxccawardDatumEingRec& R) {
    if (!dbDXCCAward) return false;
    // An edit left empty arrives here as BadDate, which is -1, and is stored as that; readers must
    // test for greater than 0, not for 0, to tell a real date.
    dbDXCCAward->SeteDatum(R.eDatumVon_date);
    dbDXCCAward->SetbDatum(R.eDatumBis_date);
    const bool ok = R.NeuAendern ? dbDXCCAward->Add(eDBAddStd) : dbDXCCAward->Change(eDBChangeStd);
    if (!ok) Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
    return ok;
}

bool TDxccawardDatumEingCtrl::Execute() {
    NurUIThread("TDxccawardDatumEingCtrl.Execute");
    bool ok = false;
    try {
        auto f = std::make_unique<TDxccawardDatumEingForm>(aowner, this);
        Form = f.get();
        TDxccawardDatumEingRec R;
        InitDatenRec(R);
        f->DatenInForm(R);
        // The form gives mrOk once both edits have passed DatenGueltig, so an unreadable text
        // can't be mistaken here for an emptied date, though LeseDatum returns BadDate for both.
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(R);
            ok = SpeichereDatenRec(R);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDxccawardDatumEingCtrl.Execute");
        ok = false;
    }
    // The form was destroyed at the end of the try block, on an exception as well, so the pointer
    // is cleared on either path.
    Form = nullptr;
    return ok;
}

TDxccawardDatumEingForm::TDxccawardDatumEingForm(TComponent* owner, TDxccawardDatumEingCtrl* ctrl)
    : TqkForm(owner, false), Ctrl(ctrl) {
    SetName(u"DxccawardDatumEingForm");
    SetCaption(Uebersetze(u"DXCC Award"));
    SetHelpContext(kHilfeDXCCAward);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(400, 240);

    panelKopf = Neu<TqkPaintPanel>(this, this, u"panelKopf");
    panelKopf->SetAlign(alTop);
    panelKopf->SetHeight(52);
    panelKopf->SetCaption(String());
    lCaption1 = Neu<TLabel>(this, panelKopf, u"lCaption1");
    lCaption1->SetBounds(16, 12, 360, 28);
    lCaption1->SetCaption(Uebersetze(u"DXCC-Award"));
    lCaption1->Font().SetHeight(-19);

    // The endorsed date comes first in the tab order.
    eDatumbis = Neu<TqkEdit>(this, this, u"eDatumbis");
    eDatumbis->SetBounds(24, 140, 160, 24);
    eDatumvon = Neu<TqkEdit>(this, this, u"eDatumvon");
    eDatumvon->SetBounds(24, 84, 160, 24);
    Label1 = Neu<TLabel>(this, this, u"Label1");
    Label1->SetBounds(24, 64, 360, 18);
    Label1->SetCaption(Uebersetze(u"Eingereicht (Application date)"));
    Label1->SetFocusControl(eDatumvon);
    Label2 = Neu<TLabel>(this, this, u"Label2");
    Label2->SetBounds(24, 120, 360, 18);
    Label2->SetCaption(Uebersetze(u"Bestätigt (ARRL endorsed date)"));
    Label2->SetFocusControl(eDatumbis);
    eDatumvon->OnExit = [this](TObject*) { eDatumvon->KorrekturDatumEingabe(); };
    eDatumbis->OnExit = [this](TObject*) { eDatumbis->KorrekturDatumEingabe(); };

    // OK gets mrNone, so the button alone does not close the dialog; its click handler sets mrOk
    // after the check.
    const TDXCCAwardKnoepfe knoepfe = BaueDXCCAwardKnoepfe(this, mrNone, false);
    panelbuttonskv4 = knoepfe.panel;
    btnabbruchkv4 = knoepfe.abbruch;
    btnEndeKv4 = knoepfe.ok;
    btnEndeKv4->OnClick = [this](TObject*) {
        if (DatenGueltig()) SetModalResult(mrOk);
    };

    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

void TDxccawardDatumEingForm::DatenInForm(const TDxccawardDatumEingRec& R) {
    eDatumvon->SetText(R.eDatumVon_date > 0 ? Dates().DateToDateString(R.eDatumVon_date, u"yyyy-mm-dd") : String());
    eDatumbis->SetText(R.eDatumBis_date > 0 ? Dates().DateToDateString(R.eDatumBis_date, u"yyyy-mm-dd") : String());
}

void TDxccawardDatumEingForm::DatenAusForm(TDxccawardDatumEingRec& R) const {
    R.eDatumVon_date = LeseDatum(eDatumvon->Text());
    R.eDatumBis_date = LeseDatum(eDatumbis->Text());
}

bool TDxccawardDatumEingForm::DatenGueltig() {
    for (TqkEdit* e : {eDatumvon, eDatumbis}) {
        if (Trim(e->Text()).empty() || LeseDatum(e->Text()) != BadDate) continue;
        Messages().qkFehler(Uebersetze(u"Ungültiges Datum") + u": " + e->Text());
        if (e->CanFocus()) e->SetFocus();
        return false;
    }
    return true;
}
