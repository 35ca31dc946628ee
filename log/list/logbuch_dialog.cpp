/*
 * Runs the modal dialog that creates or edits one logbook, and writes the result back to the
 * logbook's table object. The controller fills a record from the table object, the window shows
 * it, and after OK the edited record goes back to the controller to be stored. The window checks
 * only that a name was given; adding the logbook, deciding which values to store and reporting
 * failed writes are up to the controller. Controller and window point at each other, so whichever
 * is destroyed must leave no stale pointer behind. The logbook has to be set through Init or
 * InitMitDaten before Execute, which otherwise returns false at once.
 */
#include "log/list/logbuch_dialog.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/locator.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

namespace {

constexpr Integer kHilfeDialog = 310090005;

// Empty while no setups object exists; callers then compare against and fall back to an empty call
// sign.
String EigeneCall() { return oSetups ? oSetups->GetGlobCall(false, false, nullptr) : String(); }
String EigenerLocator() { return oSetups ? oSetups->getEigDaten()->EigLoc : String(); }

void Fehler(const String& text) {
    Messages().qkHinweis(Uebersetze(u"Zuvuzev"), Uebersetze(u"Fehler beim Ändern der Log-Daten"), Uebersetze(text), false);
}

}  // namespace

// =============================================================================================
// Function object

bool TDatenProjectEingFkt::InitVonNull(TdbProject& p, const String& name) { return LogbuchAnlegen(p, name); }

// Opens a short-lived QSO table object on the project's QSO view for this one count, so the number
// comes from the table and not from a value kept in the dialog.
Integer TDatenProjectEingFkt::Zaehle(TdbProject& p) {
    TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    return q.Zaehle(u"", u"*");
}

// =============================================================================================
// Controller

void TDatenProjectEingCtrl::Init(TComponent* aowner_, TdbProject* db, bool neu) {
    aowner = aowner_;
    dbProject = db;
    NeuAendern = neu;
}

// A second call changes only the owner kept here; a window that already exists stays, along with
// the owner it was built with.
void TDatenProjectEingCtrl::Preload(TComponent* aowner_) {
    aowner = aowner_;
    if (!Form) Form = TDatenProjectEingForm::Preload(aowner, this);
}

bool TDatenProjectEingCtrl::InitMitDaten(TdbProject* db, bool neu) {
    dbProject = db;
    NeuAendern = neu;
    return true;
}

// Form is cleared before the delete because the window's destructor looks at Ctrl->Form; it then
// finds no match and leaves the controller alone. Without a window the delete does nothing.
TDatenProjectEingCtrl::~TDatenProjectEingCtrl() {
    TDatenProjectEingForm* f = Form;
    Form = nullptr;
    delete f;
}

Integer TDatenProjectEingCtrl::Zaehle() { return dbProject ? DatenProjectEingFkt().Zaehle(*dbProject) : 0; }

// Fills the record for the window and remembers what the call sign and locator fields will show,
// which Speichere needs later to tell an edit from an untouched field. Needs dbProject to be set.
void TDatenProjectEingCtrl::DatenAusLogbuch(TDatenProjectEingRec& r) {
    r = TDatenProjectEingRec{};
    r.NeuAendern = NeuAendern;
    if (NeuAendern) {
        // Has to come before the reads below, so that a new entry does not start with values the
        // table object held from an earlier logbook.
        dbProject->Clear();
        r.lcaption2_caption = Uebersetze(u"Neuer Eintrag");
    } else {
        r.lcaption2_caption = Uebersetze(u"Eintrag ändern");
    }
    r.eNr_text = IntToStr(dbProject->autore());
    r.eName_text = dbProject->Name();
    r.eBem_text = dbProject->Bemerkung();
    r.erufzeichen_s = dbProject->abweichendesRufzeichen();
    // A logbook without a call sign of its own shows the station's. The fallback is for display
    // only: left untouched, it is not written into the logbook.
    if (r.erufzeichen_s.empty()) r.erufzeichen_s = EigeneCall();
    r.eEigLoc_s = AnsiToString(dbProject->getLogVorgabe_().L_.amEigLoc.view());
    if (r.eEigLoc_s.empty()) r.eEigLoc_s = EigenerLocator();
    gezeigtRufzeichen_ = r.erufzeichen_s;
    gezeigtLocator_ = r.eEigLoc_s;
}

// A new logbook is first added by InitVonNull, and only then are the fields set and written with
// Change, so both cases share the same second half. Either failure shows a message and returns
// false.
bool TDatenProjectEingCtrl::Speichere(const TDatenProjectEingRec& r) {
    if (r.NeuAendern && !DatenProjectEingFkt().InitVonNull(*dbProject, r.eName_text)) {
        Fehler(u"Das Zuvuzev konnte nicht angelegt werden.");
        return false;
    }
    dbProject->setName(r.eName_text);
    dbProject->setBemerkung(r.eBem_text);
    // The call sign and the locator are stored only when the user changed them; the station's own
    // value is stored as empty, so that a later change of the station's data still applies.
    const String call = Trim(r.erufzeichen_s);
    // If the field showed K1AAA and still does, nothing is set. Changed to K1BBB, that is stored;
    // changed from K1BBB back to the station's K1AAA, an empty string is stored.
    if (call != Trim(gezeigtRufzeichen_)) dbProject->setAbweichendesRufzeichen(call == EigeneCall() ? String() : call);
    const String loc = Trim(r.eEigLoc_s);
    if (loc != Trim(gezeigtLocator_)) {
        // The defaults are copied, changed in one field and set as a whole, so the other defaults
        // of the logbook keep their values.
        TLogVorgabe lv = dbProject->getLogVorgabe_();
        lv.L_.amEigLoc.Assign(StringToAnsi(AnsiUpperCase(loc) == AnsiUpperCase(EigenerLocator()) ? String() : loc));
        dbProject->setLogVorgabe(lv);
    }
    if (!dbProject->Change(eDBChangeStd, u"TDatenProjectEingCtrl.Execute")) {
        Fehler(u"Die Daten des Zuvuzevs konnten nicht gespeichert werden.");
        return false;
    }
    return true;
}

// Works with a preloaded window or, if there is none, with one made for this call and destroyed at
// the end. Cancel, a failed write and an exception all give false; the exception is also logged.
bool TDatenProjectEingCtrl::Execute() {
    if (!dbProject) return false;
    // Must be read before Form is assigned below, since afterwards both cases look the same.
    const bool eigen = !Form;
    std::unique_ptr<TDatenProjectEingForm> halter;
    struct TVergiss {
        TDatenProjectEingCtrl* c;
        bool eigen;
        ~TVergiss() {
            if (eigen) c->Form = nullptr;
        }
    };
    try {
        if (eigen) {
            Form = TDatenProjectEingForm::initDirekt(aowner, this);
            halter.reset(Form);
        }
        // Declared inside the try block while halter lives outside it, so Form is reset before
        // halter deletes the window, on normal return as well as on an exception. A preloaded
        // window stays in Form for the next call.
        TVergiss vergiss{this, eigen};
        TDatenProjectEingRec r;
        DatenAusLogbuch(r);
        Form->DatenInForm(r);
        if (Form->ShowTransparentModal(nullptr) != mrOk) return false;
        // Reads into the same record that filled the window, because DatenAusForm leaves
        // NeuAendern, and a locator it does not accept, as they were.
        Form->DatenAusForm(r);
        return Speichere(r);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDatenProjectEingCtrl.Execute");
        return false;
    }
}

// =============================================================================================
// Window

TDatenProjectEingForm* TDatenProjectEingForm::initDirekt(TComponent* aowner, TDatenProjectEingCtrl* ctrl) {
    return new TDatenProjectEingForm(aowner, ctrl);
}

// Builds all controls in code on a 480 by 420 client area; scaling and layout come last, when
// every control exists.
TDatenProjectEingForm::TDatenProjectEingForm(TComponent* aowner, TDatenProjectEingCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetName(u"DatenProjectEingForm");
    SetCaption(u"Zuvuzevzuordnung");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetHelpContext(kHilfeDialog);
    SetKeyPreview(true);
    SetClientSize(480, 420);
    Font().SetName(u"Arial");

    panelCaptions = new TqkPanel(this);
    panelCaptions->SetParent(this);
    panelCaptions->SetAlign(alTop);
    panelCaptions->SetHeight(64);
    panelCaptions->SetBevelOuter(bvNone);
    panelCaptions->SetColor(clWhite);
    lCaption1 = new TLabel(this);
    lCaption1->SetParent(panelCaptions);
    lCaption1->SetBounds(16, 8, 440, 24);
    lCaption1->Font().SetHeight(-19);
    lCaption1->SetCaption(u"Zuvuzevdatei");
    lCaption2 = new TLabel(this);
    lCaption2->SetParent(panelCaptions);
    lCaption2->SetBounds(16, 36, 440, 18);
    lCaption2->Font().SetStyle(fsBold);
    lCaption2->SetCaption(u"neuer Eintrag");

    panelAllgemein = new TqkPanel(this);
    panelAllgemein->SetParent(this);
    panelAllgemein->SetAlign(alClient);
    panelAllgemein->SetBevelOuter(bvNone);
    panelAllgemein->SetColor(clWhite);
    // The three helpers build one row from a common top. For top 52 the label sits at 56, the
    // field runs from 52 to 76 and the line lies at 64, the middle of the field.
    auto beschriftung = [this](const String& text, Integer top) {
        auto* l = new TLabel(this);
        l->SetParent(panelAllgemein);
        l->SetBounds(16, top + 4, 170, 18);
        l->SetCaption(text);
        return l;
    };
    auto linie = [this](Integer top) {
        auto* z = new TZelkLinie(this);
        z->SetParent(panelAllgemein);
        z->SetBounds(190, top + 12, 20, 1);
        return z;
    };
    auto feld = [this](Integer top, Integer breite, Integer max) {
        auto* e = new TqkEdit(this);
        e->SetParent(panelAllgemein);
        e->SetBounds(214, top, breite, 24);
        e->SetMaxLength(max);
        return e;
    };
    lNummer = beschriftung(u"Nummer", 16);
    linieNummer = linie(16);
    eNr = feld(16, 100, 8);
    eNr->SetEnabled(false);
    eNr->SetCharCase(ecUpperCase);
    Label3 = beschriftung(u"Name", 52);
    linie(52);
    eName = feld(52, 250, 255);
    Label4 = beschriftung(u"Bemerkung", 88);
    // Made by hand because feld builds only 24-unit edits. It reaches from 88 to 168, which is why
    // the next row starts at 184.
    eBem = new TMemo(this);
    eBem->SetParent(panelAllgemein);
    eBem->SetBounds(214, 88, 250, 80);
    eBem->SetMaxLength(255);
    eBem->SetScrollBars(ssBoth);
    lLocator = beschriftung(u"Eig.Locator für dieses Log", 184);
    linie(184);
    eLocator = feld(184, 100, 8);
    eLocator->SetCharCase(ecUpperCase);
    llocator2 = new TLabel(this);
    llocator2->SetParent(panelAllgemein);
    // The note wraps under the field instead of running past the dialog's edge.
    llocator2->SetAutoSize(false);
    llocator2->SetWordWrap(true);
    llocator2->SetBounds(214, 210, 250, 30);
    llocator2->SetCaption(u"entspricht dem Vorgabewert im QSO- Eingabefenster");
    lRufzeichen = beschriftung(u"Rufzeichen für dieses Log", 240);
    linie(240);
    erufzeichen = feld(240, 100, 8);
    erufzeichen->SetCharCase(ecUpperCase);
    lNummer->SetFocusControl(eNr);
    Label3->SetFocusControl(eName);
    lLocator->SetFocusControl(eLocator);
    lRufzeichen->SetFocusControl(erufzeichen);

    panelbuttonskv4 = new TqkPanel(this);
    panelbuttonskv4->SetParent(this);
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(50);
    panelbuttonskv4->SetBevelOuter(bvNone);
    btnzaehlen = new TqkBitBtn(this);
    btnzaehlen->SetParent(panelbuttonskv4);
    btnzaehlen->SetBounds(8, 6, 90, 38);
    btnzaehlen->SetCaption(u"Einträge|zählen");
    btnzaehlen->OnClick = [this](TObject*) { btnzaehlenClick(); };
    lzaehlen = new TLabel(this);
    lzaehlen->SetParent(panelbuttonskv4);
    lzaehlen->SetBounds(106, 18, 80, 18);
    lzaehlen->Font().SetStyle(fsBold);
    lzaehlen->SetCaption(u"");
    btnabbruchkv4 = new TqkBitBtn(this);
    btnabbruchkv4->SetParent(panelbuttonskv4);
    btnabbruchkv4->SetqkKind(bkCancel);
    // Counted from the right edge: Cancel starts at 352 and OK, one gap of 8 further left, at 224.
    // Both numbers rest on the client width of 480 set above.
    btnabbruchkv4->SetBounds(480 - 8 - 120, 6, 120, 38);
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnEndekv4 = new TqkBitBtn(this);
    btnEndekv4->SetParent(panelbuttonskv4);
    btnEndekv4->SetqkKind(bkOK);
    btnEndekv4->SetBounds(480 - 8 - 120 - 8 - 120, 6, 120, 38);
    // A click on OK must not close the dialog by itself; BitBtn3Click sets the result once the
    // name has been checked.
    btnEndekv4->SetModalResult(mrNone);
    btnEndekv4->OnClick = [this](TObject*) { BitBtn3Click(); };

    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    InitForm();
    FormCreate();
    SetActiveControl(eName);
}

// Covers a window destroyed by someone other than the controller, such as its owner. The
// controller must still exist at this point unless Ctrl is null.
TDatenProjectEingForm::~TDatenProjectEingForm() {
    if (Ctrl && Ctrl->Form == this) Ctrl->Form = nullptr;
}

void TDatenProjectEingForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
    // Escape is handled by FormKeyDown, so the button does not need to react to it as well.
    btnabbruchkv4->SetCancel(false);
}

// With key preview on, the form sees Escape before the focused control does. Setting Key to 0
// keeps the key from being handled again.
void TDatenProjectEingForm::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_ESCAPE) return;
    Key = 0;
    SetModalResult(mrCancel);
}

// A preloaded window still holds the state of its last use, so the focus and the old count are
// reset along with the fields.
void TDatenProjectEingForm::DatenInForm(const TDatenProjectEingRec& r) {
    SetActiveControl(eName);
    lCaption2->SetCaption(r.lcaption2_caption);
    eNr->SetText(r.eNr_text);
    eName->SetText(r.eName_text);
    eBem->SetText(r.eBem_text);
    erufzeichen->SetText(r.erufzeichen_s);
    eLocator->SetText(r.eEigLoc_s);
    lzaehlen->SetCaption(u"");
    // A new logbook has no number and no QSOs yet: number row and count button stand only while
    // an existing logbook is changed.
    const bool zeigen = !(r.NeuAendern && KV7Fkt(eKV7FktAllg));
    // The row is hidden only if the logbook is new and KV7Fkt answers true; otherwise it is shown
    // again, which matters when the window is reused.
    for (TControl* c : std::initializer_list<TControl*>{lNummer, eNr, linieNummer, btnzaehlen, lzaehlen})
        c->SetVisible(zeigen);
}

// The locator is taken over only if CheckLocPrim accepts it. Otherwise r keeps the value the field
// was filled with, which Speichere treats as unchanged, so the logbook's locator stays as it is.
void TDatenProjectEingForm::DatenAusForm(TDatenProjectEingRec& r) {
    r.lcaption2_caption = lCaption2->Caption();
    r.eNr_text = eNr->Text();
    r.eName_text = eName->Text();
    r.eBem_text = eBem->Text();
    r.erufzeichen_s = erufzeichen->Text();
    const String loc = Trim(eLocator->Text());
    if (oLocator && oLocator->CheckLocPrim(loc)) r.eEigLoc_s = loc;
}

// With an empty name the dialog stays open and the focus returns to the name field, so the other
// entries are not lost.
void TDatenProjectEingForm::BitBtn3Click() {
    if (eName->Text().empty()) {
        Messages().qkHinweis(Uebersetze(u"Zuvuzev"), Uebersetze(u"Fehler beim Ändern der Log-Daten"),
                             Uebersetze(u"Kein Name angegeben."), false);
        SetActiveControl(eName);
        return;
    }
    SetModalResult(mrOk);
}

void TDatenProjectEingForm::btnzaehlenClick() {
    if (Ctrl) lzaehlen->SetCaption(IntToStr(Ctrl->Zaehle()));
}
