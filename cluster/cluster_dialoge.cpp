/*
 * Shows the modal cluster dialogs and acts on what the user entered: sending macros, spots or free
 * lines, simulating a spot, and searching the lists. A TClusterFkt method makes a controller on
 * the stack, calls Init and then Execute. Execute builds the form, fills it from a record, shows
 * it, reads the record back on OK and passes the values to ClusterFkt() or to a search function.
 * Execute bodies run inside Fuehre, which turns a runtime exception into a log entry. The
 * free-line dialog also keeps a history file, and TextOderMacroSenden carries the last text over
 * to the next prompt in alttext.
 */
#include "cluster/cluster_dialoge.h"

#include "cluster/cluster_dialog_formen.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_spotsuche.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <memory>

namespace {

// Ways out of a dialog besides OK and Cancel. They must differ from mrOk and mrCancel, because the
// Execute methods tell the cases apart by this value alone.
constexpr TModalResult mrTextSenden = 3, mrMakro = 6;
constexpr size_t kMaxHistorie = 20;

String UTCJetzt() { return Dates().CurrentTimeStringUTC(u"hh:mm"); }
// The own call of the active logbook: with a set country prefix in front, or the logbook's differing call.
String EigenerCall() {
    // AktProjekt is a hook that may be unset; it is called only if present, otherwise the call is
    // looked up with a null project.
    const auto& akt = SetupHooks().AktProjekt;
    return Trim(Setups().GetGlobCall(true, false, akt ? akt() : nullptr));
}
// The file name is appended without a separator, so DirTemp has to end in one.
String HistorieDatei() { return Setups().DirTemp() + u"KVCLUSTERTEXT.TXT"; }

// A date field's text "dd.mm.yyyy" (or with ":" or "-") as the search wants it, "yyyy-mm-dd";
// anything else as typed (it then sets no condition).
String SuchDatum(const String& s) {
    // The length test comes first because it makes the indexes 2 and 5 valid. "31.12.2024" has
    // non-digits at both places and becomes "2024-12-31". "2024-12-31" has a digit at index 2 and
    // passes unchanged, as does the eight-character "31.12.24". The other characters are not
    // checked.
    const String t = Trim(s);
    if (t.size() != 10 || IsDigit(t[2]) || IsDigit(t[5])) return t;
    return t.substr(6, 4) + u"-" + t.substr(3, 2) + u"-" + t.substr(0, 2);
}

// Runs `zeigen` and answers its modal result; an exception of the runtime while the dialog is
// shown or acted on is written and dropped, the result obtained so far stands.
template <class F>
TModalResult Fuehre(const char16_t* methode, F&& zeigen) {
    // Handed to `zeigen` by reference so that it survives a throw. If the dialog ended with mrOk
    // and the search after it throws, the caller still gets mrOk; if building the form throws, it
    // gets mrNone. Only Exception and its descendants are caught, other types pass through.
    TModalResult mr = mrNone;
    try {
        zeigen(mr);
    } catch (const Exception&) {
        ProtokolliereAusnahme(methode);
    }
    return mr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Frame

TClusterDialogForm::TClusterDialogForm(TComponent* aowner, const String& caption, const String& titel,
                                       const String& untertitel, Integer breite, Integer hoehe)
    : TqkForm(aowner, false) {
    SetCaption(Uebersetze(caption));
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    // With key preview the form sees keys before the focused control does, which lets Escape, and
    // F12 in the line dialog, work from inside an edit.
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(breite, hoehe);
    // Without a heading both label pointers stay nullptr, as in the macro and line dialogs, so
    // code that touches ltitel or luntertitel has to allow for that.
    if (!titel.empty()) {
        ltitel = Neu<TLabel>(this, this, u"ltitel");
        ltitel->SetBounds(12, 8, breite - 24, 18);
        ltitel->Font().SetStyle(fsBold);
        ltitel->SetCaption(Uebersetze(titel));
        luntertitel = Neu<TLabel>(this, this, u"luntertitel");
        luntertitel->SetBounds(12, 28, breite - 24, 16);
        luntertitel->SetCaption(Uebersetze(untertitel));
    }
    // There is one handler slot. A derived form that assigns OnKeyDown replaces this one and must
    // call FormKeyDown itself to keep Escape working.
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

TqkEdit* TClusterDialogForm::Feld(const String& name, const String& beschriftung, Integer y, bool gross,
                                  Integer breite) {
    // The label is named after the edit with an "l" in front, so "efreq" gets "lefreq"; no other
    // control of the form may take that name. It spans x 12 to 162 and the edit starts at 170,
    // with the label 3 pixels lower to line up with the text in the edit.
    auto* l = Neu<TLabel>(this, this, u"l" + name);
    l->SetBounds(12, y + 3, 150, 16);
    l->SetCaption(Uebersetze(beschriftung));
    auto* e = Neu<TqkEdit>(this, this, name);
    e->SetBounds(170, y, breite, 23);
    if (gross) e->SetCharCase(ecUpperCase);
    // Ties the label to its edit, so an accelerator key in the label text moves the focus there.
    l->SetFocusControl(e);
    return e;
}

TCheckBox* TClusterDialogForm::Schalter(const String& name, const String& text, Integer y) {
    auto* c = Neu<TCheckBox>(this, this, name);
    c->SetBounds(170, y, 220, 20);
    c->SetCaption(Uebersetze(text));
    return c;
}

TqkBitBtn* TClusterDialogForm::Knopf(const String& name, const String& text, TModalResult ergebnis, Integer x,
                                     Integer y) {
    auto* b = Neu<TqkBitBtn>(this, this, name);
    // For Cancel no modal result is set here; it has to come with the button kind.
    if (ergebnis == mrCancel) {
        b->SetqkKind(bkCancel);
    } else {
        b->SetCaption(Uebersetze(text));
        b->SetModalResult(ergebnis);
    }
    // Set after the kind so that the given text wins over a caption the kind brings along. An
    // empty text leaves the kind's caption in place.
    if (ergebnis == mrCancel && !text.empty()) b->SetCaption(Uebersetze(text));
    b->SetBounds(x, y, 110, 29);
    return b;
}

TqkEdit* TClusterDialogForm::Zeitfeld(const String& name, const String& beschriftung, Integer y) {
    TqkEdit* e = Feld(name, beschriftung, y, false, 60);
    e->SetMaxLength(5);
    // The correction runs when the focus leaves the field. The lambda holds the bare pointer,
    // which is fine because the edit owns the handler and both go together.
    e->OnExit = [e](TObject*) { e->KorrekturZeitEingabe(); };
    return e;
}

TqkEdit* TClusterDialogForm::Datumfeld(const String& name, const String& beschriftung, Integer y) {
    TqkEdit* e = Feld(name, beschriftung, y, false, 90);
    e->SetMaxLength(10);
    e->OnExit = [e](TObject*) { e->KorrekturDatumEingabe(); };
    return e;
}

void TClusterDialogForm::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_ESCAPE) return;
    // Clearing the key marks it as handled, so the focused control does not process it as well.
    Key = 0;
    SetModalResult(mrCancel);
}

// Each form's constructor calls this as its last step, once its controls and their bounds exist.
// The order inside is fixed too: the form is initialised and its scaling decided before the layout
// engine runs over it.
void TClusterDialogForm::Aussehen(bool kv4) {
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    if (kv4)
        LayoutObjekt().FormKv4(this, false, true, nullptr);
    else
        LayoutObjekt().FormLayout(this, true, false);
}

// ---------------------------------------------------------------------------------------------
// Macro dialog

TClusterMacroForm::TClusterMacroForm(TComponent* aowner, TClusterMacroCtrl* ctrl)
    : TClusterDialogForm(aowner, u"Cluster (Macros)", {}, {}, 300, 300), Ctrl(ctrl) {
    Liste = Neu<TListBox>(this, this, u"Liste");
    Liste->SetBounds(12, 12, 276, 230);
    Liste->SetSorted(true);
    // Double-click and Enter end the dialog like the send button. None of them checks for a
    // selection; Execute does that afterwards.
    Liste->OnDblClick = [this](TObject*) { SetModalResult(mrOk); };
    Liste->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k != VK_RETURN) return;
        k = 0;
        SetModalResult(mrOk);
    };
    btnSenden = Knopf(u"btnSenden", u"&Senden", mrOk, 58, 258);
    btnAbbrechen = Knopf(u"btnAbbrechen", u"&Abbrechen", mrCancel, 178, 258);
    SetHelpContext(500100001);
    Aussehen(true);
}

void TClusterMacroForm::DatenInForm(const TClusterMacroCtrlRec& R) {
    Liste->Items().Clear();
    for (const String& s : R.tsListe) Liste->Items().Add(s);
    // The index counts in the sorted order of the list box, not in the order of R.tsListe, so it
    // is set only after all entries are in.
    Liste->SetItemIndex(R.tsListeItemindex);
    SetActiveControl(Liste);
}

// Index and list have to be read together. If the loaded list is {"B", "A"}, the box shows A, B
// and a pick of A gives index 0; against the old record order that would be B. Rebuilding tsListe
// from the box makes the index fit again.
void TClusterMacroForm::DatenAusForm(TClusterMacroCtrlRec& R) {
    R.tsListeItemindex = Liste->ItemIndex();
    // The list is sorted: the record takes its order.
    R.tsListe.clear();
    for (Integer i = 0; i < Liste->Items().Count(); ++i) R.tsListe.push_back(Liste->Items()[i]);
}

void TClusterMacroCtrl::Init(TComponent* aowner_, enumDCD eDCD_) {
    aowner = aowner_;
    eDCD = eDCD_;
}

bool TClusterMacroCtrl::Execute() {
    const TModalResult mr = Fuehre(u"TClusterMacroCtrl.Execute", [&](TModalResult& mr) {
        auto f = std::make_unique<TClusterMacroForm>(aowner, this);
        TClusterMacroCtrlRec r;
        ClusterFkt().MacroLadeListe(r.tsListe, eDCD);
        f->DatenInForm(r);
        mr = f->ShowTransparentModal(nullptr);
        if (mr != mrOk) return;
        f->DatenAusForm(r);
        // With nothing selected the index is -1 and no macro is sent, yet Execute still answers
        // true because the dialog was left with mrOk.
        if (r.tsListeItemindex >= 0 && r.tsListeItemindex < Integer(r.tsListe.size()))
            ClusterFkt().MacroSende(r.tsListe[size_t(r.tsListeItemindex)], eDCD);
    });
    return mr == mrOk;
}

// ---------------------------------------------------------------------------------------------
// Spot dialog

TClusterSendenForm::TClusterSendenForm(TComponent* aowner, TClusterSendenCtrl* ctrl)
    : TClusterDialogForm(aowner, u"DXCluster", u"DXCluster", u"DX-Spot senden", 400, 330), Ctrl(ctrl) {
    efreq = Feld(u"efreq", u"QRG in KHz", 56, true, 100);
    eDXCall = Feld(u"eDXCall", u"DX-Call", 84, true);
    eDXDE = Feld(u"eDXDE", u"DX de - Call", 112, true);
    eUTCvon = Feld(u"eUTCvon", u"UTC", 140, false, 60);
    // Display only: the time is filled in by Execute, and what is sent depends on the UTC check
    // box, not on this text.
    eUTCvon->SetEnabled(false);
    eAllgemein = Feld(u"eAllgemein", u"Bemerkung", 168, false, 218);
    checktelnetdxsenden = Schalter(u"checktelnetdxsenden", u"DX de senden", 198);
    checktelnetutcsenden = Schalter(u"checktelnetutcsenden", u"UTC senden", 220);
    checktelnetlocsenden = Schalter(u"checktelnetlocsenden", u"eig.Loc senden", 242);
    lTextSenden = Neu<TLabel>(this, this, u"lTextSenden");
    lTextSenden->SetBounds(12, 295, 120, 16);
    lTextSenden->SetCaption(Uebersetze(u"Text senden"));
    lTextSenden->Font().SetColor(clBlue);
    lTextSenden->Font().SetStyle(fsUnderline);
    lTextSenden->SetCursor(crHandPoint);
    // A label has no modal result of its own, so the click sets it on the form, which ends the
    // modal loop like a button would.
    lTextSenden->OnClick = [this](TObject*) { SetModalResult(mrTextSenden); };
    lTextSenden->SetVisible(true);
    btnSenden = Knopf(u"btnSenden", u"&Senden", mrOk, 158, 290);
    btnAbbrechen = Knopf(u"btnAbbrechen", u"&Abbrechen", mrCancel, 278, 290);
    Aussehen(false);
}

void TClusterSendenForm::DatenInForm(const TClusterSendenCtrlRec& R) {
    eAllgemein->SetText(R.eAllgemein_s);
    eDXCall->SetText(R.eDXCall_s);
    eDXDE->SetText(R.eDXDE_s);
    eUTCvon->SetText(R.eUTCvon_s);
    efreq->SetText(R.efreq_s);
    checktelnetdxsenden->SetChecked(R.checktelnetdxsenden_b);
    checktelnetutcsenden->SetChecked(R.checktelnetutcsenden_b);
    checktelnetlocsenden->SetChecked(R.checktelnetlocsenden_b);
    SetActiveControl(efreq);
}

void TClusterSendenForm::DatenAusForm(TClusterSendenCtrlRec& R) {
    R.eAllgemein_s = eAllgemein->Text();
    R.eDXCall_s = eDXCall->Text();
    R.eDXDE_s = eDXDE->Text();
    R.eUTCvon_s = eUTCvon->Text();
    R.efreq_s = efreq->Text();
    R.checktelnetdxsenden_b = checktelnetdxsenden->Checked();
    R.checktelnetutcsenden_b = checktelnetutcsenden->Checked();
    R.checktelnetlocsenden_b = checktelnetlocsenden->Checked();
}

void TClusterSendenCtrl::Init(TComponent* aowner_, enumDCD eDCD_, Integer browkeynr_, const String& freq_,
                              const String& call_, const String& utc_) {
    aowner = aowner_;
    eDCD = eDCD_;
    browkeynr = browkeynr_;
    freq = freq_;
    call = call_;
    utc = utc_;
}

bool TClusterSendenCtrl::Execute() {
    // Emptied first so that a cancelled or failed run does not leave the text of an earlier one
    // behind.
    stext.clear();
    const TModalResult mr = Fuehre(u"TClusterSendenCtrl.Execute", [&](TModalResult& mr) {
        auto f = std::make_unique<TClusterSendenForm>(aowner, this);
        TClusterSendenCtrlRec r;
        r.eUTCvon_s = UTCJetzt();
        r.eDXDE_s = EigenerCall();
        {
            // The block closes the setup table before the dialog opens, so it is not held for as
            // long as the user types. The reference `s` is valid only while `t` lives, which is
            // why the flags are copied out here.
            TdbClustersetup t(eClustersetup, eTreiberSQLite);
            // Without a row in the table the three flags keep the defaults of the record.
            if (t.ErsteZeile()) {
                const TClusterSetup& s = t.getRec();
                r.checktelnetdxsenden_b = s.dxdesenden != 0;
                r.checktelnetutcsenden_b = s.utcsenden != 0;
                r.checktelnetlocsenden_b = s.locsenden != 0;
            }
        }
        r.efreq_s = freq;
        r.eDXCall_s = call;
        f->DatenInForm(r);
        mr = f->ShowTransparentModal(nullptr);
        if (mr == mrOk) {
            f->DatenAusForm(r);
            // The form is freed before sending, after its values have been copied to the record.
            // From here on `f` is null and only `r` may be used.
            f.reset();
            stext = ClusterFkt().DXSende(r.efreq_s, r.eDXCall_s, r.eAllgemein_s, r.eDXDE_s, r.checktelnetdxsenden_b,
                                         r.checktelnetutcsenden_b, r.checktelnetlocsenden_b, eDCD);
        } else if (mr == mrTextSenden) {
            // Freed first because TextSenden opens a dialog of its own, which should not come up
            // over this one.
            f.reset();
            TextSenden();
        }
    });
    // Leaving through "Text senden" counts as false, even if a text was then sent, since no spot
    // was.
    return mr == mrOk;
}

// Passing false asks for plain text instead of a command. browkeynr goes along because the TNC
// target accepts input only for certain values of it.
void TClusterSendenCtrl::TextSenden() { ClusterFkt().TextOderMacroSenden(browkeynr, false, eDCD); }

// ---------------------------------------------------------------------------------------------
// Searches

namespace {
void Hinweis(TClusterDialogForm* f, Integer y) {
    auto* l = Neu<TLabel>(f, f, u"lHinweis");
    l->SetBounds(12, y, 370, 16);
    l->SetCaption(Uebersetze(u"Eingabe nur in einzelne Felder genügt."));
}
}  // namespace

TClusterSucheDXSpotForm::TClusterSucheDXSpotForm(TComponent* aowner, TClusterSucheDXSpotCtrl* ctrl)
    : TClusterDialogForm(aowner, u"Suche", u"DX-Spot-Archiv", u"Eintrag suchen", 400, 380), Ctrl(ctrl) {
    eDXCall = Feld(u"eDXCall", u"DX-Call", 56, true);
    eDXDE = Feld(u"eDXDE", u"DX de - Call", 84, true);
    eDXCC = Feld(u"eDXCC", u"DXCC", 112, true, 80);
    eIOTA = Feld(u"eIOTA", u"IOTA", 140, true, 80);
    eAllgemein = Feld(u"eAllgemein", u"Bemerkung", 168, false, 218);
    eDatumVon = Datumfeld(u"eDatumVon", u"Datum von", 196);
    eDatumBis = Datumfeld(u"eDatumBis", u"Datum bis", 224);
    eUTCvon = Zeitfeld(u"eUTCvon", u"UTC von", 252);
    eUTCbis = Zeitfeld(u"eUTCbis", u"UTC bis", 280);
    Hinweis(this, 312);
    btnSuche = Knopf(u"btnSuche", u"Suche starten", mrOk, 158, 340);
    btnAbbrechen = Knopf(u"btnAbbrechen", u"&Abbrechen", mrCancel, 278, 340);
    Aussehen(false);
}

void TClusterSucheDXSpotForm::DatenInForm(const TClusterSucheDXSpotCtrlRec& R) {
    eAllgemein->SetText(R.eAllgemein_s);
    eDXCall->SetText(R.eDXCall_s);
    eDXDE->SetText(R.eDXDE_s);
    eDXCC->SetText(R.eDXCC_s);
    eIOTA->SetText(R.eIOTA_s);
    eUTCvon->SetText(R.eUTCvon_s);
    eUTCbis->SetText(R.eUTCbis_s);
    eDatumVon->SetText(R.eDatumVon_s);
    eDatumBis->SetText(R.eDatumBis_s);
    SetActiveControl(eDXCall);
}

void TClusterSucheDXSpotForm::DatenAusForm(TClusterSucheDXSpotCtrlRec& R) {
    R.eAllgemein_s = eAllgemein->Text();
    R.eDXCall_s = eDXCall->Text();
    R.eDXDE_s = eDXDE->Text();
    R.eDXCC_s = eDXCC->Text();
    R.eIOTA_s = eIOTA->Text();
    R.eUTCvon_s = eUTCvon->Text();
    R.eUTCbis_s = eUTCbis->Text();
    R.eDatumVon_s = eDatumVon->Text();
    R.eDatumBis_s = eDatumBis->Text();
}

void TClusterSucheDXSpotCtrl::Init(TComponent* aowner_) { aowner = aowner_; }

bool TClusterSucheDXSpotCtrl::Execute() {
    const TModalResult mr = Fuehre(u"TClusterSucheDXSpotCtrl.Execute", [&](TModalResult& mr) {
        auto f = std::make_unique<TClusterSucheDXSpotForm>(aowner, this);
        TClusterSucheDXSpotCtrlRec r;
        f->DatenInForm(r);
        mr = f->ShowTransparentModal(nullptr);
        if (mr != mrOk) return;
        f->DatenAusForm(r);
        // The search runs after the dialog is gone; the criteria come from the record, not from
        // the controls.
        f.reset();
        TClusterSuchKriterien k;
        k.asDXCC = r.eDXCC_s;
        // Only the dates are converted, the other fields go to the search as typed.
        k.DatumVon = SuchDatum(r.eDatumVon_s);
        k.DatumBis = SuchDatum(r.eDatumBis_s);
        k.UTCvon = r.eUTCvon_s;
        k.UTCbis = r.eUTCbis_s;
        k.dxcall = r.eDXCall_s;
        k.iota = r.eIOTA_s;
        k.dxde = r.eDXDE_s;
        k.atext = r.eAllgemein_s;
        SucheUndMarkiereClusterDX(k);
    });
    // True means that the user started a search, not that it found something.
    return mr == mrOk;
}

TClusterSucheForm::TClusterSucheForm(TComponent* aowner, TClusterSucheCtrl* ctrl)
    : TClusterDialogForm(aowner, u"Suche", u"DXCluster", u"Eintrag suchen", 400, 324), Ctrl(ctrl) {
    eDXCall = Feld(u"eDXCall", u"DX-Call", 56, true);
    eDXDE = Feld(u"eDXDE", u"DX de - Call", 84, true);
    eDXCC = Feld(u"eDXCC", u"DXCC", 112, true, 80);
    eIOTA = Feld(u"eIOTA", u"IOTA", 140, true, 80);
    eAllgemein = Feld(u"eAllgemein", u"Bemerkung", 168, false, 218);
    eUTCvon = Zeitfeld(u"eUTCvon", u"UTC von", 196);
    eUTCbis = Zeitfeld(u"eUTCbis", u"UTC bis", 224);
    Hinweis(this, 256);
    btnSuche = Knopf(u"btnSuche", u"&Suche starten", mrOk, 158, 284);
    btnAbbrechen = Knopf(u"btnAbbrechen", u"&Abbrechen", mrCancel, 278, 284);
    Aussehen(false);
}

void TClusterSucheForm::DatenInForm(const TClusterSucheCtrlRec& R) {
    eAllgemein->SetText(R.eAllgemein_s);
    eDXCall->SetText(R.eDXCall_s);
    eDXDE->SetText(R.eDXDE_s);
    eDXCC->SetText(R.eDXCC_s);
    eIOTA->SetText(R.eIOTA_s);
    eUTCvon->SetText(R.eUTCvon_s);
    eUTCbis->SetText(R.eUTCbis_s);
    SetActiveControl(eDXCall);
}

void TClusterSucheForm::DatenAusForm(TClusterSucheCtrlRec& R) {
    R.eAllgemein_s = eAllgemein->Text();
    R.eDXCall_s = eDXCall->Text();
    R.eDXDE_s = eDXDE->Text();
    R.eDXCC_s = eDXCC->Text();
    R.eIOTA_s = eIOTA->Text();
    R.eUTCvon_s = eUTCvon->Text();
    R.eUTCbis_s = eUTCbis->Text();
}

void TClusterSucheCtrl::Init(TComponent* aowner_, Byte BrowGKN_) {
    aowner = aowner_;
    BrowGKN = BrowGKN_;
}

bool TClusterSucheCtrl::Execute() {
    const TModalResult mr = Fuehre(u"TClusterSucheCtrl.Execute", [&](TModalResult& mr) {
        auto f = std::make_unique<TClusterSucheForm>(aowner, this);
        TClusterSucheCtrlRec r;
        f->DatenInForm(r);
        mr = f->ShowTransparentModal(nullptr);
        if (mr != mrOk) return;
        f->DatenAusForm(r);
        f.reset();
        // This search has no date fields, so DatumVon and DatumBis stay as the criteria are
        // constructed. BrowGKN is passed through unchanged to select where to search.
        TClusterSuchKriterien k;
        k.asDXCC = r.eDXCC_s;
        k.UTCvon = r.eUTCvon_s;
        k.UTCbis = r.eUTCbis_s;
        k.dxcall = r.eDXCall_s;
        k.iota = r.eIOTA_s;
        k.dxde = r.eDXDE_s;
        k.atext = r.eAllgemein_s;
        SucheUndMarkiereCluster(k, BrowGKN);
    });
    return mr == mrOk;
}

TClusterSucheWWVForm::TClusterSucheWWVForm(TComponent* aowner, TClusterSucheWWVCtrl* ctrl)
    : TClusterDialogForm(aowner, u"Suche", u"WWV-Archiv", u"Eintrag suchen", 400, 240), Ctrl(ctrl) {
    eAllgemein = Feld(u"eAllgemein", u"Bemerkung", 56, false, 218);
    eDatumVon = Datumfeld(u"eDatumVon", u"Datum von", 84);
    eDatumBis = Datumfeld(u"eDatumBis", u"Datum bis", 112);
    eUTCvon = Zeitfeld(u"eUTCvon", u"UTC von", 140);
    eUTCbis = Zeitfeld(u"eUTCbis", u"UTC bis", 168);
    Hinweis(this, 198);
    btnSuche = Knopf(u"btnSuche", u"&Suche starten", mrOk, 158, 204);
    btnAbbrechen = Knopf(u"btnAbbrechen", u"&Abbrechen", mrCancel, 278, 204);
    SetClientSize(400, 244);
    Aussehen(false);
}

void TClusterSucheWWVForm::DatenInForm(const TClusterSucheWWVCtrlRec& R) {
    eAllgemein->SetText(R.eAllgemein_s);
    eUTCvon->SetText(R.eUTCvon_s);
    eUTCbis->SetText(R.eUTCbis_s);
    eDatumVon->SetText(R.eDatumVon_s);
    eDatumBis->SetText(R.eDatumBis_s);
    SetActiveControl(eAllgemein);
}

void TClusterSucheWWVForm::DatenAusForm(TClusterSucheWWVCtrlRec& R) {
    R.eAllgemein_s = eAllgemein->Text();
    R.eUTCvon_s = eUTCvon->Text();
    R.eUTCbis_s = eUTCbis->Text();
    R.eDatumVon_s = eDatumVon->Text();
    R.eDatumBis_s = eDatumBis->Text();
}

void TClusterSucheWWVCtrl::Init(TComponent* aowner_) { aowner = aowner_; }

bool TClusterSucheWWVCtrl::Execute() {
    const TModalResult mr = Fuehre(u"TClusterSucheWWVCtrl.Execute", [&](TModalResult& mr) {
        auto f = std::make_unique<TClusterSucheWWVForm>(aowner, this);
        TClusterSucheWWVCtrlRec r;
        f->DatenInForm(r);
        mr = f->ShowTransparentModal(nullptr);
        if (mr != mrOk) return;
        f->DatenAusForm(r);
        f.reset();
        // Only date, time and remark are asked for here; the call, DXCC and IOTA criteria stay as
        // constructed.
        TClusterSuchKriterien k;
        k.DatumVon = SuchDatum(r.eDatumVon_s);
        k.DatumBis = SuchDatum(r.eDatumBis_s);
        k.UTCvon = r.eUTCvon_s;
        k.UTCbis = r.eUTCbis_s;
        k.atext = r.eAllgemein_s;
        SucheUndMarkiereClusterWWV(k);
    });
    return mr == mrOk;
}

// ---------------------------------------------------------------------------------------------
// Simulation

TClusterSimulationForm::TClusterSimulationForm(TComponent* aowner, TClusterSimulationCtrl* ctrl)
    : TClusterDialogForm(aowner, u"Cluster-Simulation", u"DXCluster", u"ankommenden DX-Spot simulieren", 400, 250),
      Ctrl(ctrl) {
    efreq = Feld(u"efreq", u"QRG in KHz", 56, true, 100);
    eDXCall = Feld(u"eDXCall", u"DX-Call", 84, true);
    eDXDE = Feld(u"eDXDE", u"DX de - Call", 112, true);
    // Own call and time are shown for information. They are disabled and Execute does not pass
    // them on; the simulation gets frequency, call and remark.
    eDXDE->SetEnabled(false);
    eUTCvon = Feld(u"eUTCvon", u"UTC", 140, false, 60);
    eUTCvon->SetEnabled(false);
    eAllgemein = Feld(u"eAllgemein", u"Bemerkung / ANN / Talk", 168, false, 218);
    btnSenden = Knopf(u"btnSenden", u"&Senden", mrOk, 158, 210);
    btnAbbrechen = Knopf(u"btnAbbrechen", u"&Abbrechen", mrCancel, 278, 210);
    Aussehen(false);
}

void TClusterSimulationForm::DatenInForm(const TClusterSimulationCtrlRec& R) {
    eAllgemein->SetText(R.eAllgemein_s);
    eDXCall->SetText(R.eDXCall_s);
    eDXDE->SetText(R.eDXDE_s);
    eUTCvon->SetText(R.eUTCvon_s);
    efreq->SetText(R.efreq_s);
    SetActiveControl(efreq);
}

void TClusterSimulationForm::DatenAusForm(TClusterSimulationCtrlRec& R) {
    R.eAllgemein_s = eAllgemein->Text();
    R.eDXCall_s = eDXCall->Text();
    R.eDXDE_s = eDXDE->Text();
    R.eUTCvon_s = eUTCvon->Text();
    R.efreq_s = efreq->Text();
}

void TClusterSimulationCtrl::Init(TComponent* aowner_) { aowner = aowner_; }

bool TClusterSimulationCtrl::Execute() {
    const TModalResult mr = Fuehre(u"TClusterSimulationCtrl.Execute", [&](TModalResult& mr) {
        auto f = std::make_unique<TClusterSimulationForm>(aowner, this);
        TClusterSimulationCtrlRec r;
        r.eUTCvon_s = UTCJetzt();
        r.eDXDE_s = EigenerCall();
        f->DatenInForm(r);
        mr = f->ShowTransparentModal(nullptr);
        if (mr != mrOk) return;
        f->DatenAusForm(r);
        f.reset();
        ClusterFkt().DXSimuliere(r.efreq_s, r.eDXCall_s, r.eAllgemein_s);
    });
    return mr == mrOk;
}

// ---------------------------------------------------------------------------------------------
// Free line

void ClusterZeileHistorie(std::vector<String>& ts, const String& zeile) {
    // Moves a known line to the front instead of listing it twice: {A, B, C} with C gives {C, A,
    // B}. The comparison is exact, so a difference in case makes a new entry. `zeile` must not
    // refer to an element of `ts`, because erasing would shift or destroy it before the insert.
    if (const auto p = std::find(ts.begin(), ts.end(), zeile); p != ts.end()) ts.erase(p);
    ts.insert(ts.begin(), zeile);
    // The newest line is at the front, so cutting at the end drops the oldest: a new line on a
    // full list makes 21 entries and the last one goes.
    if (ts.size() > kMaxHistorie) ts.resize(kMaxHistorie);
}

TClusterZeileEingForm::TClusterZeileEingForm(TComponent* aowner, TClusterZeileEingCtrl* ctrl)
    : TClusterDialogForm(aowner, u"Eingabe", {}, {}, 420, 120), Ctrl(ctrl) {
    lbemerk = Neu<TLabel>(this, this, u"lbemerk");
    lbemerk->SetBounds(12, 10, 396, 16);
    // The prompt is text from the caller, so an "&" in it is shown as such instead of underlining
    // the next letter.
    lbemerk->SetShowAccelChar(false);
    eZeile = Neu<TComboBox>(this, this, u"eZeile");
    eZeile->SetBounds(12, 32, 396, 23);
    eZeile->SetStyle(csDropDown);
    // With everything selected, typing replaces the old text at once, while a cursor key keeps it
    // for editing.
    eZeile->OnEnter = [this](TObject*) { eZeile->SelectAll(); };
    btnMakro = Knopf(u"btnMakro", u"Makro", mrMakro, 12, 78);
    btnOK = Knopf(u"btnOK", u"&OK", mrOk, 178, 78);
    btnOK->SetDefault(true);
    btnAbbrechen = Knopf(u"btnAbbrechen", u"&Abbrechen", mrCancel, 298, 78);
    // Replaces the handler set by the base constructor; ZeileKeyDown passes on what it does not
    // use.
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { ZeileKeyDown(s, k, sh); };
    Aussehen(true);
}

void TClusterZeileEingForm::DatenInForm(const TClusterZeileEingCtrlRec& R) {
    // Caption and prompt are set as given, so the caller has to translate them beforehand.
    SetCaption(R.caption_s);
    lbemerk->SetCaption(R.lbemerk_s);
    eZeile->Items().Clear();
    for (const String& s : R.ts) eZeile->Items().Add(s);
    // The drop-down shows between 1 and 8 rows: an empty history gives 1, five lines give 5,
    // twenty give 8.
    eZeile->SetDropDownCount(R.ts.size() < 8 ? std::max<Integer>(1, Integer(R.ts.size())) : 8);
    eZeile->SetText(R.ezeile_s);
    SetActiveControl(eZeile);
    eZeile->SelectAll();
}

void TClusterZeileEingForm::DatenAusForm(TClusterZeileEingCtrlRec& R) { R.ezeile_s = eZeile->Text(); }

void TClusterZeileEingForm::ZeileKeyDown(TObject* s, Word& Key, TShiftState sh) {
    if (Key == VK_F12) {
        Key = 0;
        SetModalResult(mrMakro);
        return;
    }
    // Keys other than F12 go to the frame, which handles Escape.
    FormKeyDown(s, Key, sh);
}

void TClusterZeileEingCtrl::Init(TComponent* aowner_, const String& caption_, const String& aufforderung_,
                                 const String& text_) {
    aowner = aowner_;
    caption = caption_;
    aufforderung = aufforderung_;
    text = text_;
}

Byte TClusterZeileEingCtrl::Execute() {
    const TModalResult mr = Fuehre(u"TClusterZeileEingCtrl.Execute", [&](TModalResult& mr) {
        auto f = std::make_unique<TClusterZeileEingForm>(aowner, this);
        TClusterZeileEingCtrlRec r;
        r.caption_s = caption;
        r.lbemerk_s = aufforderung;
        r.ezeile_s = text;
        const String datei = HistorieDatei();
        // Before the first confirmed input there is no history file; the list then starts empty
        // and the file is created when saving below.
        if (FileExists(datei)) {
            TStringList l;
            l.LoadFromFile(datei);
            for (Integer i = 0; i < l.Count(); ++i) r.ts.push_back(l[i]);
        }
        f->DatenInForm(r);
        mr = f->ShowTransparentModal(nullptr);
        // Cancel and macro leave both the history file and `text` as they were.
        if (mr != mrOk) return;
        f->DatenAusForm(r);
        ClusterZeileHistorie(r.ts, r.ezeile_s);
        // Taken over before the file is written: if saving throws, the input is still in `text`
        // and the result is still 1, so the line is sent and only the history entry is lost.
        text = r.ezeile_s;
        TStringList l;
        for (const String& s : r.ts) l.Add(s);
        l.SaveToFile(datei);
    });
    // Turns the modal result into the caller's code: 1 for a confirmed line, 2 for the macro
    // request, 0 for everything else, including a dialog that failed before it was shown.
    return mr == mrOk ? 1 : mr == mrMakro ? 2 : 0;
}

// ---------------------------------------------------------------------------------------------
// The cluster functions that run the dialogs

bool TClusterFkt::MacroAuswaehlenUndSenden(TComponent* aowner, enumDCD eDCD) {
    // The cloud takes no input from here, so the method leaves before a dialog appears. The spot
    // and text methods below and above the line entry do the same.
    if (eDCD == eDCD_ClusterCloud) return false;
    TClusterMacroCtrl c;
    c.Init(aowner, eDCD);
    return c.Execute();
}

String TClusterFkt::DXMeldungAbfragenUndSenden(TComponent* aowner, enumDCD eDCD, Integer browkeynr,
                                              const String& freq, const String& call) {
    if (eDCD == eDCD_ClusterCloud) return {};
    TClusterSendenCtrl c;
    c.Init(aowner, eDCD, browkeynr, freq, call, {});
    // The text exists only after OK. Cancel and the "Text senden" way both give an empty string,
    // so the caller cannot tell them apart.
    return c.Execute() ? c.getText() : String();
}

bool TClusterFkt::SucheDXSpots(TComponent* aowner) {
    TClusterSucheDXSpotCtrl c;
    c.Init(aowner);
    return c.Execute();
}

bool TClusterFkt::SucheSpots(TComponent* aowner, Byte BrowGKN) {
    TClusterSucheCtrl c;
    c.Init(aowner, BrowGKN);
    return c.Execute();
}

bool TClusterFkt::SucheWWV(TComponent* aowner) {
    TClusterSucheWWVCtrl c;
    c.Init(aowner);
    return c.Execute();
}

String TClusterFkt::DXMeldungAbfragenUndSimulieren(TComponent* aowner) {
    TClusterSimulationCtrl c;
    c.Init(aowner);
    c.Execute();
    // The answer is empty whether the simulation ran or was cancelled.
    return {};
}

Byte TClusterFkt::ClusterzeileEingabe(const String& caption, const String& aufforderung, String& text) {
    TClusterZeileEingCtrl c;
    c.Init(Application, caption, aufforderung, text);
    const Byte r = c.Execute();
    // `text` is both the preset and the result; it is written back only for a confirmed line, so
    // on 0 and 2 the caller's string is unchanged.
    if (r == 1) text = c.text;
    return r;
}

void TClusterFkt::TextOderMacroSenden(Integer browkeynr, bool Cmd, enumDCD eDCD) {
    if (eDCD == eDCD_ClusterCloud) return;
    const String caption = !Cmd ? Uebersetze(u"Senden Text")
                           : eDCD == eDCD_TNC ? Uebersetze(u"TNC Kommando")
                                              : Uebersetze(u"Kommando");
    // For the TNC only the browser keys 0 and 8 are let through; with any other the user gets a
    // notice and no prompt opens. Other targets are not restricted by the key.
    if (eDCD == eDCD_TNC && browkeynr != 0 && browkeynr != 8) {
        Messages().qkAchtung(Uebersetze(u"Senden im DXCluster"), Uebersetze(u"Bitte in TX-Kanal wechseln!"));
        return;
    }
    const String aufforderung = Cmd ? Uebersetze(u"z.B. : C DB0xyz") : String();
    // A command prompt starts empty, a text prompt starts with what was last remembered in
    // alttext.
    String text = Cmd ? String() : alttext;
    const Byte r = ClusterzeileEingabe(caption, aufforderung, text);
    if (r == 2) {
        // F12 or the macro button in the line dialog leads here: the typed line is dropped and the
        // macro list takes over for the same target.
        MacroAuswaehlenUndSenden(Application, eDCD);
        return;
    }
    if (r != 1) return;
    // An empty confirmed line is sent as a single blank, so there is something to write. The
    // history has already stored it as the empty line it was.
    String s = text.empty() ? String(u" ") : text;
    // Everything except a TNC command is remembered for the next text prompt, commands to other
    // targets included. A TNC command gets the three letters ESC in front, so "C DB0xyz" becomes
    // "ESCC DB0xyz"; as it is not stored, that prefix does not turn up in a later prompt.
    if (!Cmd || eDCD != eDCD_TNC)
        alttext = s;
    else
        s = u"ESC" + s;
    // Telnet lines need their line end here. It is added after alttext was set, so the remembered
    // text stays free of it; the TNC gets the line without one.
    if (eDCD == eDCD_Telnet1 || eDCD == eDCD_Telnet2) s += u"\r\n";
    // For a target other than these three nothing is written, although alttext and the history
    // have been updated by then.
    if (eDCD == eDCD_TNC || eDCD == eDCD_Telnet1 || eDCD == eDCD_Telnet2)
        Clusterss().schreibe(StringToAnsi(s), true, true, eDCD);
}
