/*
 * Runs a modal dialog in which a named entry is chosen, saved, loaded or deleted. Execute creates
 * the form, fills a transfer record from the variant's list and, after mrOk, reads the form back
 * and hands the record to SpeichereOderLade. Clicks inside the form make the same round on a
 * smaller scale: controls into a fresh record, a controller call that may change it, record back
 * into the controls. The mode flag decides whether the text fields are read-only and whether the
 * save or the load button is shown.
 */
#include "log/list/speicher_lade_dialog.h"

#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

namespace {
constexpr Integer kHilfeAuswahl = 300050010;
}

TSpeicherLadeAusListeTemplateCtrl::TSpeicherLadeAusListeTemplateCtrl(TComponent* owner, bool nurAuswahl)
    : aowner(owner), NurAuswahl(nurAuswahl) {}

TSpeicherLadeAusListeTemplateCtrl::~TSpeicherLadeAusListeTemplateCtrl() = default;

// Starts from an empty record, so the dialog opens with blank fields and no list selection; only
// the list of names is filled.
void TSpeicherLadeAusListeTemplateCtrl::InitDatenRec(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    R = TSpeicherLadeAusListeTemplateCtrlRec{};
    R.liste_ts = std::make_unique<TStringList>();
    GetListe(*R.liste_ts);
}

void TSpeicherLadeAusListeTemplateCtrl::EntferneDatenRec(TSpeicherLadeAusListeTemplateCtrlRec& R) { R.liste_ts.reset(); }

bool TSpeicherLadeAusListeTemplateCtrl::GetListeItem(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    // When no entry is found, eName_s keeps the text the user typed.
    if (!GetNameBemerkung(R)) return false;
    R.eName_s = R.Listeaktuell_s;
    return true;
}

void TSpeicherLadeAusListeTemplateCtrl::Loesche(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    const String titel = Uebersetze(u"Auswahl");
    if (!Messages().qkJaNeinFrage(titel, titel, Uebersetze(u"Eintrag löschen?"), false)) return;
    // The order matters: the variant deletes by Listeaktuell_s, so that name is cleared last, and
    // the list is read only after the deletion so that the entry is gone from it. After a "no" the
    // record is unchanged and liste_ts stays as it came.
    LoescheEintrag(R);
    R.eName_s.clear();
    R.eBem_s.clear();
    R.liste_ts = std::make_unique<TStringList>();
    GetListe(*R.liste_ts);
    R.Listeaktuell_s.clear();
}

bool TSpeicherLadeAusListeTemplateCtrl::Execute() {
    NurUIThread("TSpeicherLadeAusListeTemplateCtrl.Execute");
    bool ergebnis = false;
    TSpeicherLadeAusListeTemplateCtrlRec R;
    std::unique_ptr<TSpeicherLadeAusListeTemplateForm> f;
    // Exceptions from building the form, from the variant or from the dialog end here and are
    // logged; the caller does not see them.
    try {
        f = std::make_unique<TSpeicherLadeAusListeTemplateForm>(aowner, this, NurAuswahl);
        Form = f.get();
        InitDatenRec(R);
        f->DatenInForm(R);
        // An owner that is null or no window control gives null here, and the dialog is shown
        // without one.
        auto* owner = dynamic_cast<TWinControl*>(aowner);
        if (f->ShowTransparentModal(owner) == mrOk) {
            ergebnis = true;
            f->DatenAusForm(R);
            SpeichereOderLade(R);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TSpeicherLadeAusListeTemplateCtrl.Execute");
    }
    // Reached after OK, cancel and a logged exception alike. Form must not keep pointing to the
    // form, which is destroyed on return.
    Form = nullptr;
    EntferneDatenRec(R);
    return ergebnis;
}

// ------------------------------------------------------------------------------------------------

TSpeicherLadeAusListeTemplateForm::TSpeicherLadeAusListeTemplateForm(TComponent* owner,
                                                                     TSpeicherLadeAusListeTemplateCtrl* ctrl,
                                                                     bool nurAuswahl)
    : TqkForm(owner, false), nurauswahl(nurAuswahl), Ctrl(ctrl) {
    SetName(u"SpeicherLadeAusListeTemplateForm");
    SetCaption(u"Auswahl");
    SetHelpContext(kHilfeAuswahl);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(560, 400);

    auto label = [this](const String& t, Integer x, Integer y, Integer w) {
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetBounds(x, y, w, 18);
        l->SetCaption(t);
        return l;
    };
    lCaption = label(u"Auswahleinstellungen", 16, 10, 520);
    lCaption->Font().SetHeight(-19);
    lCaption2 = label(u"Einstellung speichern unter:", 16, 40, 520);
    lCaption2->Font().SetStyle(fsBold);
    lListe = label(u"Liste:", 16, 68, 200);
    lName = label(u"Name", 260, 68, 200);
    lBem = label(u"Bemerkung", 260, 124, 200);

    Liste = new TListBox(this);
    Liste->SetParent(this);
    Liste->SetBounds(16, 88, 228, 250);
    // Sorting makes list positions differ from those in liste_ts: names read as "b", "a" are shown
    // as "a", "b", so position 0 is "a". The code therefore passes entries on by name and not by
    // index.
    Liste->SetSorted(true);
    Liste->OnClick = [this](TObject*) { ListeClick(); };
    Liste->OnDblClick = [this](TObject*) { ListeDblclick(); };

    eName = new TEdit(this);
    eName->SetParent(this);
    eName->SetBounds(260, 88, 284, 24);
    eName->SetMaxLength(50);
    eName->OnChange = [this](TObject*) { eNameChange(); };

    eBem = new TMemo(this);
    eBem->SetParent(this);
    eBem->SetBounds(260, 144, 284, 110);
    eBem->SetScrollBars(ssVertical);
    eBem->SetMaxLength(200);

    auto knopf = [this](const String& t, Integer x, Integer y, Integer w) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(this);
        b->SetBounds(x, y, w, 28);
        b->SetCaption(t);
        // Each button starts disabled and is released by ListeClick or eNameChange.
        b->SetEnabled(false);
        return b;
    };
    btnSpeichernkv4 = knopf(u"Speichern", 260, 270, 136);
    btnSpeichernkv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    // Lies exactly on the save button; DatenInForm makes one of the two visible according to the
    // mode.
    btnLadenkv4 = knopf(u"Laden", 260, 270, 136);
    btnLadenkv4->OnClick = [this](TObject*) { btnLadenClick(); };
    btnLoeschenkv4 = knopf(u"Löschen", 408, 270, 136);
    btnLoeschenkv4->OnClick = [this](TObject*) { btnLoeschenClick(); };
    qkBitBtn1 = new TqkBitBtn(this);
    qkBitBtn1->SetParent(this);
    qkBitBtn1->SetBounds(444, 356, 100, 28);
    qkBitBtn1->SetqkKind(bkClose);
    qkBitBtn1->SetModalResult(mrCancel);

    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    if (nurauswahl) lCaption2->SetCaption(Uebersetze(u"Einstellung auswählen"));
    LayoutObjekt().FormLayout(this, true, false);
    SetActiveControl(eName);
}

void TSpeicherLadeAusListeTemplateForm::DatenInForm(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    // The records built in the click handlers carry no list, so the names shown stay; a new list
    // comes only from Execute or after a deletion.
    if (R.liste_ts) Liste->Items().Assign(R.liste_ts.get());
    eName->SetText(R.eName_s);
    eBem->SetText(R.eBem_s);
    // IndexOf returns -1 for a name that is not in the list, which leaves nothing selected, just
    // like an empty name.
    Liste->SetItemIndex(R.Listeaktuell_s.empty() ? -1 : Liste->Items().IndexOf(R.Listeaktuell_s));
    btnSpeichernkv4->SetVisible(!nurauswahl);
    btnLadenkv4->SetVisible(nurauswahl);
    eName->SetReadOnly(nurauswahl);
    eBem->SetReadOnly(nurauswahl);
    btnLoeschenkv4->SetVisible(true);
}

void TSpeicherLadeAusListeTemplateForm::DatenAusForm(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    R.eBem_s = eBem->Text();
    R.eName_s = eName->Text();
    const Integer i = Liste->ItemIndex();
    // Without a selection Listeaktuell_s keeps the value it had, which is empty in a fresh record.
    if (i >= 0 && i < Liste->Items().Count()) R.Listeaktuell_s = Liste->Items()[i];
}

void TSpeicherLadeAusListeTemplateForm::ListeClick() {
    TSpeicherLadeAusListeTemplateCtrlRec R;
    DatenAusForm(R);
    const bool gefunden = Ctrl->GetListeItem(R);
    DatenInForm(R);
    // All three are released although only one of save and load is visible, which spares a
    // question about the mode.
    if (gefunden)
        for (TqkBitBtn* b : {btnLoeschenkv4, btnSpeichernkv4, btnLadenkv4}) b->SetEnabled(true);
}

void TSpeicherLadeAusListeTemplateForm::ListeDblclick() {
    TSpeicherLadeAusListeTemplateCtrlRec R;
    DatenAusForm(R);
    const bool gefunden = Ctrl->GetListeItem(R);
    DatenInForm(R);
    // Closes in save mode as well; Execute then saves under the name of the double-clicked entry.
    // A double click that finds no entry leaves the dialog open.
    if (gefunden) SetModalResult(mrOk);
}

void TSpeicherLadeAusListeTemplateForm::eNameChange() {
    // A name of blanks only counts as empty and keeps the button disabled.
    const bool voll = !Trim(eName->Text()).empty();
    (nurauswahl ? btnLadenkv4 : btnSpeichernkv4)->SetEnabled(voll);
}

void TSpeicherLadeAusListeTemplateForm::btnLadenClick() {
    const Integer i = Liste->ItemIndex();
    // In load mode the name field is read-only, so a selected list entry is required before the
    // dialog may end with OK.
    if (i >= 0 && i < Liste->Items().Count() && !Trim(Liste->Items()[i]).empty()) SetModalResult(mrOk);
}

void TSpeicherLadeAusListeTemplateForm::btnLoeschenClick() {
    TSpeicherLadeAusListeTemplateCtrlRec R;
    DatenAusForm(R);
    Ctrl->Loesche(R);
    // After a "yes" this shows the new list with empty fields; after a "no" it writes back the
    // values just read.
    DatenInForm(R);
}

// ------------------------------------------------------------------------------------------------

TSpeicherQSOOptionenCtrl::TSpeicherQSOOptionenCtrl(TComponent* owner, const TRecAuswahlValues& werte, bool nurAuswahl)
    : TSpeicherLadeAusListeTemplateCtrl(owner, nurAuswahl), AuswahlValues(werte) {}

// Works on AuswahlValues, the controller's own copy of the criteria given to the constructor.
// After loading, the caller has to fetch the result from there.
void TSpeicherQSOOptionenCtrl::SpeichereOderLade(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    if (NurAuswahl)
        SpeicherQSOOptionenFkt().LadeAuswahlwerte(R.eName_s, AuswahlValues);
    else
        SpeicherQSOOptionenFkt().SpeichereAuswahlwerte(R.eName_s, R.eBem_s, AuswahlValues);
}

void TSpeicherQSOOptionenCtrl::GetListe(TStrings& ts) { SpeicherQSOOptionenFkt().GetListeAuswahlwerte(ts); }

bool TSpeicherQSOOptionenCtrl::GetNameBemerkung(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    // Looks up the name selected in the list, not the one typed into the name field;
    // LoescheEintrag deletes by the same name.
    return SpeicherQSOOptionenFkt().GetAuswahlNameBemerkung(R.Listeaktuell_s, R.eBem_s);
}

void TSpeicherQSOOptionenCtrl::LoescheEintrag(TSpeicherLadeAusListeTemplateCtrlRec& R) {
    SpeicherQSOOptionenFkt().LoescheAuswahlwerte(R.Listeaktuell_s);
}
