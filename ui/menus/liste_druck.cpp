/*
 * Moves a list's range between the range object, a record and the dialog controls, walks the
 * records of that range, and prints them as a table. Execute fills the record and shows the form;
 * the print itself runs inside the modal dialog, from the OK click through the controller to
 * ToolsListeDruckFkt, which measures the columns, prints the header and hands the rows of the walk
 * to TListenDruck. The range object is shared by all these steps, so the range must be written
 * back to it before the walk starts. A Cancel click reaches the running walk through
 * druckabbruchangefordert, which the progress handler copies into the walk's abbruch flag.
 */
#include "ui/menus/liste_druck.h"

#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "platform/rtl/textconv.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/printers.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <array>
#include <cmath>

// ---------------------------------------------------------------------------------------------
// Range section, walk and progress, shared by the list dialogs

namespace kv::detail {

// abbruch is passed by reference so that the handler can ask for a stop; without a handler it
// keeps its value.
void MeldeFortschritt(const PFortschrittListendruck& f, enumListendruckFortschritt mode, const String& zeile,
                      bool& abbruch) {
    if (f) f(mode, zeile, abbruch);
}

// The result has exactly anzahl entries, none for zero or a negative number, so callers may index
// it without looking at the row. Example: "a; b;c;" with anzahl 5 gives "a", "b", "c" and two
// empty strings. A single quotation mark anywhere sends the whole row through FindeWertCSV, which
// is given the full row again for each field.
std::vector<String> ZeilenFelder(const String& zeile, Integer anzahl) {
    std::vector<String> r(size_t(std::max<Integer>(anzahl, 0)));
    if (zeile.find(u'"') != String::npos) {
        // Quoted values: the reader's rules for each field.
        for (Integer c = 0; c < anzahl; ++c) r[size_t(c)] = Strings().FindeWertCSV(c + 1, zeile, true);
        return r;
    }
    // Without quotation marks a row is plain "a;b;c;": one pass.
    size_t anfang = 0;
    // A last field without a closing semicolon moves anfang one past the end of the text, and the
    // condition then stops the loop before substr is given that position. For "a;b" anfang runs 0,
    // 2, 4 with a length of 3.
    for (Integer c = 0; c < anzahl && anfang <= zeile.size(); ++c) {
        // find answers npos after the last semicolon; the minimum turns that into the end of the
        // text, so an unterminated last field is still read.
        const size_t ende = std::min(zeile.find(u';', anfang), zeile.size());
        if (anfang == zeile.size() && ende == zeile.size()) break;
        r[size_t(c)] = Trim(StringView(zeile).substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return r;
}

// Besides filling R this changes vb itself: its label, for dates its length, and without a range
// its two flags.
void ListeBereichFuellen(TZDVonBis& vb, TListeBereichRec& R, const String& alleText) {
    R = TListeBereichRec{};
    const String marke = WaehleSprachText(Uebersetze(u"Auswahlbereich") + u" : ", u"range : ");
    // The label stays in vb after the dialog closes, so the check keeps a second opening from
    // putting it in front twice.
    if (!StartsStr(marke, vb.FrageName)) vb.FrageName = marke + vb.FrageName;
    // A date in the form yyyy-mm-dd has ten characters.
    if (vb.VBTyp == eVonBisDate) vb.Laenge = 10;
    R.lDruckBereich_s = vb.FrageName;
    // Everything starts visible and the branches below hide what does not fit, so that at most one
    // of the edit and date fields remains for each bound. The two share the same place on the
    // form.
    R.eVon_v = R.eBis_v = R.dVon_v = R.dBis_v = R.lVon_v = R.lBis_v = true;
    // A selection counts as having no range, whatever the type is. With the fields hidden here,
    // ListeBereichZurueck later empties both bounds, and the print then leaves out its range line.
    if (vb.VBTyp == eVonBisNone || vb.MitSelect) {
        vb.VonSprung = false;
        vb.BisAbbruch = false;
        R.eVon_v = R.eBis_v = R.dVon_v = R.dBis_v = R.lVon_v = R.lBis_v = false;
        R.lalle_v = true;
        R.lalle_s = alleText;
    } else if (vb.VBTyp == eVonBisDate) {
        R.dVon_s = vb.VStr;
        R.dBis_s = vb.BStr;
        R.eVon_v = R.eBis_v = false;
    } else {
        R.eVon_s = vb.VStr;
        R.eBis_s = vb.BStr;
        R.dVon_v = R.dBis_v = false;
    }
}

// The visibility flags decide which text counts: the edit field first, then the date field, and an
// empty string when both are hidden. R must therefore carry the flags of the form as well as its
// texts.
void ListeBereichZurueck(TZDVonBis& vb, const TListeBereichRec& R) {
    vb.VStr = R.eVon_v ? R.eVon_s : R.dVon_v ? R.dVon_s : String();
    vb.BStr = R.eBis_v ? R.eBis_s : R.dBis_v ? R.dBis_s : String();
    if (vb.VBTyp == eVonBisDate) {
        vb.VDate = Dates().DateStringToDate(vb.VStr, u"yyyy-mm-dd");
        vb.BDate = Dates().DateStringToDate(vb.BStr, u"yyyy-mm-dd");
    } else if (vb.VBTyp == eVonBisLong) {
        // A blank bound leaves the number from before in place; only VStr or BStr shows that
        // nothing was entered.
        if (!Trim(vb.VStr).empty()) vb.Vlong = Strings().StrToInt_(Trim(vb.VStr));
        if (!Trim(vb.BStr).empty()) vb.BLong = Strings().StrToInt_(Trim(vb.BStr));
    }
}

// Check decides what happens to each record: 1 reports it and goes on without output, 2 reports it
// and ends the walk, 3 ends the walk without a report, and any other code reports it and outputs
// it.
void ListeAbarbeiten(TZDVonBis& vb, const PFortschrittListendruck& fortschritt, bool& abbruch,
                     const std::function<void(const RowRec&)>& ausgabe) {
    bool weiter = vb.Erste();
    while (weiter && !abbruch) {
        RowRec row;
        const Byte c = vb.Check(row);
        if (c == 1) {
            MeldeFortschritt(fortschritt, eListendruckFProgress1, AnsiToString(row.Row), abbruch);
            // Naechste is not called on this path, so the loop relies on Check to move past a
            // skipped record.
            continue;
        }
        if (c == 2) {
            MeldeFortschritt(fortschritt, eListendruckFProgress1, AnsiToString(row.Row), abbruch);
            break;
        }
        if (c == 3) break;
        MeldeFortschritt(fortschritt, eListendruckFProgress2, AnsiToString(row.Row), abbruch);
        // The handler processes window messages, so a Cancel click can arrive during the report
        // just made; the reported record is then not output any more.
        if (abbruch) break;
        ausgabe(row);
        weiter = vb.Naechste();
    }
}

bool ListeDialogLauf(const String& ort, const std::function<bool()>& zeigen, const std::function<void()>& freigeben) {
    bool ok = false;
    try {
        ok = zeigen();
    } catch (const Exception&) {
        ProtokolliereAusnahme(ort);
        ok = false;
    }
    // This stands after the catch so that the form is also freed when zeigen failed with an
    // Exception. With preloaded dialogs it stays and the next Execute uses it again.
    if (!DialogPreload()) freigeben();
    return ok;
}

bool ListeAusgabeLauf(bool& laeuft, const std::function<bool()>& lauf) {
    // The destructor clears the flag on a normal return and while an exception unwinds. If the
    // flag stayed set, AbbruchKlick would take every later Cancel for one during a run and keep
    // the dialog open. The guard holds a reference, so the flag must outlive the run.
    struct Zuruecksetzen {
        bool& b;
        ~Zuruecksetzen() { b = false; }
    } z{laeuft};
    laeuft = true;
    return lauf();
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// The common form part

TListeBereichForm::TListeBereichForm(TComponent* aowner, Integer breite, Integer hoehe) : TqkForm(aowner, false) {
    // The controls are made with the form as owner, which frees them, so the pointers are never
    // deleted here. A derived form adds its own controls afterwards and calls FormCreate at the
    // end of its constructor.
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(breite, hoehe);

    panelCaption = new TqkPanel(this);
    panelCaption->SetParent(this);
    panelCaption->SetBevelOuter(bvNone);
    panelCaption->SetHeight(48);
    panelCaption->SetAlign(alTop);
    lCaption1 = new TLabel(this);
    lCaption1->SetParent(panelCaption);
    lCaption1->SetBounds(16, 12, breite - 32, 24);
    lCaption1->Font().SetHeight(-19);

    panelCaption2 = new TqkPanel(this);
    panelCaption2->SetParent(this);
    panelCaption2->SetBevelOuter(bvNone);
    panelCaption2->SetTag(10004);
    panelCaption2->SetBounds(16, 56, breite - 32, 24);
    ldruckbereich = new TLabel(this);
    ldruckbereich->SetParent(panelCaption2);
    ldruckbereich->SetBounds(4, 4, breite - 40, 16);
    ldruckbereich->Font().SetStyle(fsBold);
    // Without this, an ampersand in the caption would be taken as the mark of an accelerator key
    // and not be shown.
    ldruckbereich->SetShowAccelChar(false);
    ldruckbereich->SetCaption(u"Druckbereich");

    lvon = new TStaticText(this);
    lvon->SetParent(this);
    lvon->SetBounds(24, 95, 40, 16);
    lvon->SetCaption(u"von");
    eVon = new TqkEdit(this);
    eVon->SetParent(this);
    eVon->SetBounds(66, 92, 130, 23);
    eVon->SetCharCase(ecUpperCase);
    // The date field lies on the place of eVon, as dbis does on that of eBis; BereichInForm shows
    // the one that fits the range type.
    dvon = new TqkDatum(this);
    dvon->SetParent(this);
    dvon->SetBounds(66, 92, 110, 23);
    dvon->SetMaxLength(10);
    lbis = new TStaticText(this);
    lbis->SetParent(this);
    lbis->SetBounds(breite / 2 + 10, 95, 40, 16);
    lbis->SetCaption(u"bis");
    eBis = new TqkEdit(this);
    eBis->SetParent(this);
    eBis->SetBounds(breite / 2 + 50, 92, 130, 23);
    eBis->SetCharCase(ecUpperCase);
    dbis = new TqkDatum(this);
    dbis->SetParent(this);
    dbis->SetBounds(breite / 2 + 50, 92, 110, 23);
    dbis->SetMaxLength(10);
    lalle = new TLabel(this);
    lalle->SetParent(this);
    lalle->SetBounds(16, 95, breite - 32, 16);
    lalle->SetAutoSize(false);
    lalle->SetAlignment(taCenter);
    lalle->SetShowAccelChar(false);
    lalle->SetVisible(false);
    lmeldung = new TLabel(this);
    lmeldung->SetParent(this);
    lmeldung->SetBounds(16, 122, breite - 32, 16);
    lmeldung->SetShowAccelChar(false);
    lmeldung->SetCaption(u"wird gedruckt...");
    lmeldung->SetVisible(false);

    panelbuttonskv4 = new TqkPanel(this);
    panelbuttonskv4->SetParent(this);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetAlign(alBottom);
    btnabbruchkv4 = new TqkBitBtn(this);
    btnabbruchkv4->SetParent(panelbuttonskv4);
    btnabbruchkv4->SetqkKind(bkCancel);
    // The buttons are placed from the right edge. With a width of 420, Cancel covers 288 to 408
    // and OK 170 to 280, which leaves a margin of 12 and a gap of 8.
    btnabbruchkv4->SetBounds(breite - 12 - 120, 8, 120, 30);
    btnendekv4 = new TqkBitBtn(this);
    btnendekv4->SetParent(panelbuttonskv4);
    btnendekv4->SetBounds(breite - 12 - 120 - 8 - 110, 8, 110, 30);
}

// Must run after the last control has been created, because scaling and layout work on the
// finished form.
void TListeBereichForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    kv::detail::DialogFormLayout(this);
    if (btnendekv4->CanFocus()) SetActiveControl(btnendekv4);
}

void TListeBereichForm::BereichInForm(const TListeBereichRec& R) {
    ldruckbereich->SetCaption(R.lDruckBereich_s);
    eVon->SetVisible(R.eVon_v);
    eBis->SetVisible(R.eBis_v);
    dvon->SetVisible(R.dVon_v);
    dbis->SetVisible(R.dBis_v);
    lvon->SetVisible(R.lVon_v);
    lbis->SetVisible(R.lBis_v);
    eVon->SetText(R.eVon_s);
    eBis->SetText(R.eBis_s);
    dvon->SetText(R.dVon_s);
    dbis->SetText(R.dBis_s);
    lalle->SetVisible(R.lalle_v);
    lalle->SetCaption(R.lalle_s);
    // The label's focus goes to the field that is shown. The cast gives both branches a common
    // pointer type.
    lvon->SetFocusControl(R.dVon_v ? static_cast<TWinControl*>(dvon) : eVon);
    lbis->SetFocusControl(R.dBis_v ? static_cast<TWinControl*>(dbis) : eBis);
}

// The visibility is read back along with the texts because ListeBereichZurueck chooses the valid
// field by it. That allows the OK click to start from an empty record.
void TListeBereichForm::BereichAusForm(TListeBereichRec& R) {
    R.lDruckBereich_s = ldruckbereich->Caption();
    R.eVon_v = eVon->Visible();
    R.eBis_v = eBis->Visible();
    R.dVon_v = dvon->Visible();
    R.dBis_v = dbis->Visible();
    R.lVon_v = lvon->Visible();
    R.lBis_v = lbis->Visible();
    R.eVon_s = eVon->Text();
    R.eBis_s = eBis->Text();
    R.dVon_s = dvon->Text();
    R.dBis_s = dbis->Text();
    R.lalle_v = lalle->Visible();
    R.lalle_s = lalle->Caption();
}

// The cancel request is only ever set here, never taken back. It is checked twice: at the start
// for a click made earlier, and at the end for one that came in while the messages were processed,
// so that the walk learns of it in the same call.
void TListeBereichForm::Fortschritt(enumListendruckFortschritt mode, const String& zeile, bool& abbruchangefordert) {
    if (druckabbruchangefordert) abbruchangefordert = true;
    switch (mode) {
        case eListendruckFInit:
            // Messages are processed during the run, so a second click on OK could otherwise start
            // another run inside this one.
            btnendekv4->SetEnabled(false);
            lmeldung->SetCaption(String());
            lmeldung->SetVisible(true);
            break;
        case eListendruckFProgress1:
            // Blue marks records that the walk does not output, red those it is about to output.
            lmeldung->Font().SetColor(clBlue);
            lmeldung->SetCaption(zeile);
            Application->ProcessMessages();
            break;
        case eListendruckFProgress2:
            lmeldung->Font().SetColor(clRed);
            lmeldung->SetCaption(zeile);
            Application->ProcessMessages();
            break;
        case eListendruckFEnd:
            lmeldung->SetVisible(false);
            btnendekv4->SetEnabled(true);
            break;
    }
    Application->ProcessMessages();
    if (druckabbruchangefordert) abbruchangefordert = true;
}

// The whole output runs inside this click, while the dialog is still modal.
void TListeBereichForm::OKKlick(const std::function<bool(const PFortschrittListendruck&)>& lauf) {
    // Takes back a result the button may already have set, so that the dialog stays open if lauf
    // answers false.
    SetModalResult(mrNone);
    // A Cancel from an earlier attempt must not stop this run.
    druckabbruchangefordert = false;
    if (!lauf(FortschrittHandler())) return;
    // A run stopped by Cancel has not done what OK asked for.
    SetModalResult(druckabbruchangefordert ? mrCancel : mrOk);
}

// Without a run the button's own result stands and the dialog closes. During a run the result is
// taken back, the next progress report passes the request on, and OKKlick closes the dialog with
// mrCancel once the run has returned.
void TListeBereichForm::AbbruchKlick(bool laeuft) {
    druckabbruchangefordert = true;
    if (laeuft) SetModalResult(mrNone);
}

// ---------------------------------------------------------------------------------------------
// List print: controller

TToolsListeDruckCtrl::~TToolsListeDruckCtrl() { delete Form; }

bool TToolsListeDruckCtrl::Execute() {
    if (!ZDVonBis) return false;
    return kv::detail::ListeDialogLauf(
        u"TToolsListeDruckCtrl.Execute",
        [this] {
            // The form exists already when dialogs are preloaded; freigeben resets the pointer
            // after deleting so that this test holds.
            if (!Form) Form = new TToolsListeDruckForm(Application, this);
            TToolsListeDruckCtrlRec r;
            kv::detail::ListeBereichFuellen(*ZDVonBis, r,
                                            Uebersetze(ZDVonBis->MitSelect ? u"Druck der selektierten Einträge"
                                                                           : u"Druck der angezeigten Liste"));
            // Vertical lines are off at each opening, even if a kept form still has the box ticked
            // from last time.
            r.eSenkrecht_b = false;
            if (!kv::detail::ZeigeListeDialog(*Form, r)) return false;
            // The OK click has already written the range back before printing; this repeats it
            // with the values the form closed with.
            kv::detail::ListeBereichZurueck(*ZDVonBis, r);
            return true;
        },
        [this] {
            delete Form;
            Form = nullptr;
        });
}

// Called from the form's OK click. The range goes into ZDVonBis first because the walk and the
// page header read it from there. InDruck is set for the duration of the print and makes Cancel
// stop the run.
bool TToolsListeDruckCtrl::DruckeListe(const TToolsListeDruckCtrlRec& R, const PFortschrittListendruck& OnFortschritt) {
    if (!ZDVonBis) return false;
    kv::detail::ListeBereichZurueck(*ZDVonBis, R);
    return kv::detail::ListeAusgabeLauf(
        InDruck, [&] { return ToolsListeDruckFkt().DruckeListe(*ZDVonBis, OnFortschritt, R.eSenkrecht_b); });
}

void TToolsListeDruckCtrl::DruckDialog() {
    ToolsFkt().DoDruckDialog(Nr, 10, 10, 10, 10, false, String(), 9, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// List print: form

TToolsListeDruckForm::TToolsListeDruckForm(TComponent* aowner, TToolsListeDruckCtrl* ctrl)
    : TListeBereichForm(aowner, 420, 250), Ctrl(ctrl) {
    SetCaption(u"Druckabfrage");
    lCaption1->SetCaption(u"Druckeinstellungen");
    const Integer oben = EigenerTeilOben();
    Panel3 = new TqkPanel(this);
    Panel3->SetParent(this);
    Panel3->SetBevelOuter(bvNone);
    Panel3->SetTag(10004);
    // With oben at 146 the panel ends at 170 and the check box covers 178 to 198, just above the
    // button bar, which begins at 204 in the client height of 250.
    Panel3->SetBounds(16, oben, 388, 24);
    Label1 = new TLabel(this);
    Label1->SetParent(Panel3);
    Label1->SetBounds(4, 4, 300, 16);
    Label1->Font().SetStyle(fsBold);
    Label1->SetCaption(u"weitere");
    eSenkrecht = new TqkCheckBox(this);
    eSenkrecht->SetParent(this);
    eSenkrecht->SetBounds(24, oben + 32, 300, 20);
    eSenkrecht->SetCaption(u"senkrechte Linien");

    btnEinstellungen = new TqkBitBtn(this);
    btnEinstellungen->SetParent(panelbuttonskv4);
    btnEinstellungen->SetqkKind(bkGOption);
    btnEinstellungen->SetCaption(u"Einstellungen");
    btnEinstellungen->SetBounds(12, 8, 130, 30);
    btnEinstellungen->OnClick = [this](TObject* s) { btnEinstellungenClick(s); };
    btnendekv4->SetqkKind(bkDruck);
    btnendekv4->OnClick = [this](TObject* s) { btnendekv3Click(s); };
    btnabbruchkv4->OnClick = [this](TObject* s) { btnabbruchkv3Click(s); };
    InitForm();
    FormCreate();
}

// ZeigeListeDialog calls this and DatenAusForm by name from its template, so both must keep their
// names and accept the controller's record type.
void TToolsListeDruckForm::DatenInForm(const TToolsListeDruckCtrlRec& R) {
    BereichInForm(R);
    eSenkrecht->SetChecked(R.eSenkrecht_b);
}

void TToolsListeDruckForm::DatenAusForm(TToolsListeDruckCtrlRec& R) {
    BereichAusForm(R);
    R.eSenkrecht_b = eSenkrecht->Checked();
}

void TToolsListeDruckForm::btnendekv3Click(TObject*) {
    OKKlick([this](const PFortschrittListendruck& f) {
        // The record is read from the controls at the click, so the print uses what the user sees.
        // Without a controller the answer is false and the dialog stays open.
        TToolsListeDruckCtrlRec r;
        DatenAusForm(r);
        return Ctrl && Ctrl->DruckeListe(r, f);
    });
}

// Without a controller there is no run to stop, and the click closes the dialog.
void TToolsListeDruckForm::btnabbruchkv3Click(TObject*) { AbbruchKlick(Ctrl && Ctrl->InDruck); }

void TToolsListeDruckForm::btnEinstellungenClick(TObject*) {
    if (Ctrl) Ctrl->DruckDialog();
}

// ---------------------------------------------------------------------------------------------
// List print: the printing

TToolsListeDruckFkt& ToolsListeDruckFkt() {
    static TToolsListeDruckFkt f;
    return f;
}

namespace {

// Columns beyond this number get no width and no text.
constexpr Integer kMaxSpalten = 52;

// The state of one print job. It holds references to the printer object, the list window and the
// range, so it must not outlive the DruckeListe call that creates it. Columns count from 1 here,
// while the list window and the field vector count from 0.
struct TListenDruck {
    TPrintSS& ps;
    IqkBrowListenausgabe& brow;
    TZDVonBis& vb;
    bool senkrecht;
    std::array<Integer, kMaxSpalten + 1> breite{};  // columns 1 to 52
    Integer startSpalte = 1;
    Integer spalten = 0;
    Integer zeilenhoehe = 0;
    String bereichText;

    // Answers 0 outside the table, which lets Kopf step over columns beyond the limit without a
    // check of its own.
    Integer Breite(Integer c) const { return c >= 1 && c <= kMaxSpalten ? breite[size_t(c)] : 0; }

    // The cell's rectangle is 8 pixels wider than the column and the next column starts 10 after
    // its width. A column of 100 at x 0 gets a rectangle to 108, and the next one begins at 110.
    void Zelle(Integer x, Integer c, const String& text) {
        if (text.empty()) return;
        ps.textrectxpix(Rect(x, 0, x + Breite(c) + 8, zeilenhoehe), x, 0, text);
    }

    void Senkrechte() {
        Integer x = 0;
        for (Integer c = startSpalte; c <= kMaxSpalten; ++c) {
            if (Breite(c) <= 0) continue;
            x += Breite(c) + 10;
            // For a first column of 100, x is now 110 and the line stands at 105. That lies inside
            // the cell's rectangle, and the lines are drawn after the texts.
            if (senkrecht) ps.linepix(x - 5, ps.getAktYPix(), x - 5, ps.getAktYPix() + zeilenhoehe);
        }
    }

    // Called once before the walk and again by Zeile whenever a new page begins.
    void Kopf() {
        ps.setlnParam(0, zeilenhoehe);
        ps.printPageNumber(true);
        const auto& akt = SetupHooks().AktProjekt;
        // Both the setup object and the project hook may be absent; without the setup object the
        // brackets after the title stay empty.
        const String call = oSetups ? oSetups->GetGlobCall(false, false, akt ? akt() : nullptr) : String();
        ps.textoutxpixln(0, vb.browheader + u"  (" + call + u")");
        ps.textoutxpixln(0, u"  ");
        if (!bereichText.empty()) {
            ps.textoutxpixln(0, bereichText);
            ps.textoutxpixln(0, u"  ");
            // Emptied after its first use, so that later pages do not repeat the range.
            bereichText.clear();
        }
        Integer x = 0;
        for (Integer c = startSpalte; c <= spalten; ++c) {
            const String titel = brow.GridColCaption(c - 1);
            if (!titel.empty() && c <= kMaxSpalten) Zelle(x, c, titel);
            x += Breite(c) + 10;
        }
        Senkrechte();
        ps.newln();
        ps.textoutxpixln(0, u"  ");
    }

    void Zeile(const RowRec& row) {
        // The page test comes before the row is drawn, so that the header is on the new page
        // first.
        if (ps.TestNeueSeite(2, true)) Kopf();
        Integer x = 0;
        const Integer bis = std::min(spalten, kMaxSpalten);
        // The vector has bis entries even for a short row, so the index below is valid and missing
        // fields print as blanks. Fields are counted from column 1 even when startSpalte leaves
        // that column out.
        const std::vector<String> felder = kv::detail::ZeilenFelder(AnsiToString(row.Row), bis);
        for (Integer c = startSpalte; c <= bis; ++c) {
            Zelle(x, c, felder[size_t(c - 1)]);
            x += Breite(c) + 10;
        }
        Senkrechte();
        ps.newln();
    }
};

}  // namespace

bool TToolsListeDruckFkt::DruckeListe(TZDVonBis& vb, const PFortschrittListendruck& OnFortschritt, bool Liniensenkrecht) {
    if (!vb.brow) return false;
    IqkBrowListenausgabe& brow = *vb.brow;
    // Only the table view has the columns to print. The switch happens at once, and the false
    // answer keeps the dialog open. No progress has been reported yet, so no end report is due.
    if (brow.brLayout() != ebrLayoutLang) {
        Messages().qkHinweis(Uebersetze(u"Drucken"), Uebersetze(u"Druck nur in der Tabellenansicht möglich"),
                             Uebersetze(u"Die Liste wird jetzt in der Tabellenansicht geöffnet. Hier können die "
                                        u"Spaltenbreiten bei Bedarf angepaßt werden. Betäige dann noch einmal den "
                                        u"Schalter ") +
                                 u"\"" + Uebersetze(u"Drucken") + u"\".",
                             false);
        brow.ChangebrLayout(ebrLayoutLang, false, 0, true);
        return false;
    }
    bool abbruch = false;
    // This disables the OK button, so both ways out below must report eListendruckFEnd.
    kv::detail::MeldeFortschritt(OnFortschritt, eListendruckFInit, String(), abbruch);
    TPrintSS& ps = PrintSS();
    try {
        ps.setFontParam(String(), 0, ps.DruckFStyle, ps.DruckFColor);
        const Integer gridFont = brow.GridFontSize();
        // The ratio of print font to screen font scales the columns along with the text: 9 on
        // paper against 12 on screen gives 0.75. A ratio below 0.5 is raised to 0.5, and a grid
        // font size of 0 counts as 1.0.
        double faktor = gridFont > 0 ? double(ps.DruckFSize) / gridFont : 1.0;
        faktor = std::max(faktor, 0.5);
        const Integer dpi = ps.getAktPrinterLogpixelsX();
        // From here on the factor includes the printer resolution, with 100 standing in when none
        // is reported. At 600 dpi the 0.75 becomes 450.
        faktor *= dpi < 1 ? 100 : dpi;
        ps.BegindocPrim(String());

        TListenDruck d{ps, brow, vb, Liniensenkrecht};
        d.zeilenhoehe = static_cast<Integer>(std::trunc(ps.getZeilenhoehe(1.1)));
        d.spalten = brow.GridColCount();
        Integer screenDpi = ScreenSS().pixelsperinch();
        if (screenDpi < 1) screenDpi = 96;
        // Screen pixels become printer pixels, made narrower by the divisor 1.1. A grid width of
        // 110 with factor 450 and a 96 dpi screen gives 49500 / 105.6, cut to 468.
        for (Integer i = 1; i <= std::min(d.spalten, kMaxSpalten); ++i)
            d.breite[size_t(i)] =
                static_cast<Integer>(std::trunc(brow.GridColWidths(i - 1, false, false) * faktor / (screenDpi * 1.1)));
        // With the flag list switched on and PVBConst above 0, the first column is left out of
        // header, rows and lines.
        if (oSetups && oSetups->getAnimation()->Flaggenlist && vb.PVBConst > 0) d.startSpalte = 2;
        // If no printable column is at least one pixel wide, all of them get 200 pixels, since the
        // texts would otherwise crowd onto each other.
        bool breit = false;
        for (Integer c = d.startSpalte; c <= kMaxSpalten; ++c)
            if (d.breite[size_t(c)] >= 1) breit = true;
        if (!breit)
            for (Integer c = 1; c <= std::min(d.spalten, kMaxSpalten); ++c) d.breite[size_t(c)] = 200;
        // One bound is enough for the range line: an empty start and "K" as the end print as "-K"
        // after the label.
        if (!vb.VStr.empty() || !vb.BStr.empty()) d.bereichText = vb.FrageName + u"  " + vb.VStr + u"-" + vb.BStr;

        d.Kopf();
        kv::detail::ListeAbarbeiten(vb, OnFortschritt, abbruch, [&d](const RowRec& row) { d.Zeile(row); });
        // A list window that does not permit the table view goes back to ebrLayoutListe1 once its
        // rows have been read.
        if (!brow.brLayoutErlaubt(ebrLayoutLang)) brow.ChangebrLayout(ebrLayoutListe1, false, 0, true);
        ps.Enddoc();
    } catch (...) {
        // The job is given up, so that the printer is free for the next print; the caller reports.
        if (ps.IsPrinting()) Printer().Abort();
        // Reported before the rethrow so that the dialog hides its progress line and enables OK
        // again for another try.
        kv::detail::MeldeFortschritt(OnFortschritt, eListendruckFEnd, String(), abbruch);
        throw;
    }
    // A cancelled walk also arrives here: its pages have been closed as a normal job and the
    // answer is true. OKKlick tells the two cases apart by druckabbruchangefordert.
    kv::detail::MeldeFortschritt(OnFortschritt, eListendruckFEnd, String(), abbruch);
    return true;
}
