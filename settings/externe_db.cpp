/*
 * Lets the user edit, in a modal dialog, the sources from which call data are fetched, along with
 * their query order and web options. The controller copies the settings into a record, the form
 * shows and returns that record, and on OK it is written back as a whole. The settings hold ten
 * entries but the form has rows for five; the others travel only in the record, so it must be
 * loaded before the form is read into it. The query order is a string of digits, one per active
 * entry, which is rebuilt whenever entries are switched or list items are dragged. The form can be
 * built ahead and reused, so each run refills it.
 */
#include "settings/externe_db.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "settings/seiten_bau.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

using kv::detail::TSeitenBau;

namespace {

constexpr Integer kHilfe = 310110015, kHilfeKnopf = 310120001;

// An entry counts for the query order only if it is ticked and has both a name and an address;
// ticking an empty row has no effect there.
bool Aktiv(const TEinstellungenExterneDBCtrlRecEinWeb& e) {
    return e.cparse_b && !e.eName_s.empty() && !e.eAdresse_s.empty();
}

// An existing regular file that this user may run.
bool Ausfuehrbar(const String& datei) {
    struct stat st {};
    const std::string p = StringToUtf8(datei);
    // Directories can carry the execute permission too, so the test for a regular file is needed
    // beside access. stat follows links, so a link to a program passes.
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

}  // namespace

// Returns true only for a matching, executable file and then puts its folder, not the file itself,
// into ordner. Cancelling returns false silently, a wrong file returns false after an error
// message, and ordner stays unchanged in both cases.
bool ProgrammAuswaehlen(const String& titel, std::initializer_list<const char16_t*> namen, const String& fehler,
                        String& ordner) {
    const String datei = SysDialogs().GetOpenDateiname(
        Uebersetze(titel), Uebersetze(u"Programmdateien") + u" (*.EXE)|*.EXE", u"exe");
    if (datei.empty()) return false;
    // The chosen name is compared in upper case, so the entries in namen must be upper case as
    // well: "Callbook.exe" matches "CALLBOOK.EXE".
    const String name = AnsiUpperCase(ExtractFileName(datei));
    bool passt = false;
    for (const char16_t* n : namen) passt = passt || name == n;
    if (!passt || !Ausfuehrbar(datei)) {
        Messages().qkFehler(Uebersetze(fehler));
        return false;
    }
    ordner = ExtractFileDir(datei);
    return true;
}

// Stores the chosen folder in entry 1 of the settings at once, independently of whether a dialog
// that called it is later closed with OK. On false, neither the settings nor pfad change.
bool CallbookProgrammAuswaehlen(String& pfad) {
    String ordner;
    if (!ProgrammAuswaehlen(u"Wo befindet sich die Callbook - Anwendung ?", {u"CALLBOOK.EXE", u"CALLBK96.EXE"},
                            u"Falsche Datei angegeben! Es muß sich um die Datei Callbook.exe handeln", ordner))
        return false;
    ToSetupExtern X = *Setups().getExtern();
    X.Callbook.EinCB[1].Pfad = ordner;
    Setups().setExtern(X);
    pfad = ordner;
    return true;
}

// UI thread only. A zeile from 1 to 5 puts the focus on that row's address; other values set no
// focus. Exceptions are logged and go no further.
void ZeigeEinstellungenExterneDB(Integer zeile) {
    NurUIThread("ZeigeEinstellungenExterneDB");
    try {
        TEinstellungenExterneDBCtrl c(zeile);
        c.setupid = Setups().getSetupAllg()->setupid;
        c.Execute();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TExternFkt.DoEinstellungenExterneDB");
    }
}

// ---------------------------------------------------------------------------------------------
// Controller

TEinstellungenExterneDBCtrl::TEinstellungenExterneDBCtrl(Integer zeile) : startzeile(zeile) {}

TEinstellungenExterneDBCtrl::~TEinstellungenExterneDBCtrl() = default;

// Builds the form ahead of its first use, with row 0 and so without a focus. A later InitMitDaten
// supplies the row, and Execute fills in the data.
std::unique_ptr<TEinstellungenExterneDBCtrl> TEinstellungenExterneDBCtrl::Preload() {
    auto c = std::make_unique<TEinstellungenExterneDBCtrl>(0);
    c->ErzeugeForm();
    return c;
}

void TEinstellungenExterneDBCtrl::ErzeugeForm() {
    // Does nothing if a form exists already, so a preloaded one is kept.
    if (!Form) Form = std::make_unique<TEinstellungenExterneDBForm>(Application, this, startzeile);
}

void TEinstellungenExterneDBCtrl::InitMitDaten(Integer zeile) {
    // Remembered even without a form, because ErzeugeForm and Execute use it later.
    startzeile = zeile;
    if (Form) Form->InitMitDaten(zeile);
}

// Returns true only when the settings have been stored; cancelling and a logged exception both
// give false.
bool TEinstellungenExterneDBCtrl::Execute() {
    struct TFreigabe {
        TEinstellungenExterneDBCtrl& c;
        ~TFreigabe() {
            // Runs on every way out of Execute. The form survives for the next call only while
            // preloading is switched on.
            if (!KV7Fkt(eKV7FktPreload)) c.Form.reset();
        }
    } freigabe{*this};
    // A form that exists already got its focus in an earlier run and must be set to the current
    // row; a new one does this in its constructor.
    if (Form) Form->InitMitDaten(startzeile);
    else ErzeugeForm();
    TEinstellungenExterneDBCtrlRec R;
    InitDatenRec(R);
    // A reused form may still carry the flag from its previous run, which would cause a needless
    // reload on OK.
    Form->standardGeladen = false;
    Form->DatenInForm(R);
    try {
        if (Form->ShowTransparentModal(nullptr) != mrOk) return false;
        // After "Standardeinstellung" the entries 6 to 10 are those of the defaults, not of the
        // opening: OK must not bring the old ones back.
        if (Form->standardGeladen) InitDatenRec(R);
        // Overwrites only what the form shows. Entries 6 to 10 keep the values loaded into R
        // before, so passing an empty record here would erase them on storing.
        Form->DatenAusForm(R);
        SpeichereDatenRec(R);
        return true;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TEinstellungenExterneDBCtrl.Execute");
        return false;
    }
}

void TEinstellungenExterneDBCtrl::InitDatenRec(TEinstellungenExterneDBCtrlRec& R) {
    R = TEinstellungenExterneDBCtrlRec{};
    const ToSetupExtern& X = *Setups().getExtern();
    const ToSetupExternCallBook& cb = X.Callbook;
    // The settings count entries from 1, the record from 0: EinCB[3] goes to EinCallbook[2].
    for (size_t n = 1; n <= 10; ++n) {
        const ToSetupExternEinCallBook& e = cb.EinCB[n];
        TEinstellungenExterneDBCtrlRecEinWeb& r = R.EinCallbook[n - 1];
        r.eAdresse_s = e.Pfad;
        r.eName_s = e.Name;
        r.cparse_b = e.Parse;
        r.cweb_b = e.Web;
        r.user_s = e.User;
        r.pw_s = e.PW;
        r.scroll_b = e.scroll;
        // The settings keep a single number, the record one flag per entry. A stored 3 sets the
        // flag in EinCallbook[2] alone, and 0 sets none.
        r.rf8_b = cb.CallbookAF8 == n;
        // For display only; SpeichereDatenRec does not write the count back.
        r.lheute_s = IntToStr(e.HeuteWeb);
    }
    R.cedge_b = X.Web.Edge;
    // Makes DatenInForm show the panel that the constructor hides.
    R.cedge_v = true;
    R.calteversion_b = cb.alteversion;
    R.cwebasynchron_b = X.Web.asynchron;
    R.chttps_b = X.Web.https_alle;
    R.ACallbookReihenfolge = cb.CallbookReihenfolge;
    R.cimmerueberschreiben_b = cb.CallBookImmerUeberschreiben;
    R.cwebseitefest_b = X.Web.WebseiteFest;
    R.coptimierung_b = cb.Optimierung;
    // Has to come last, since it needs both the stored order and the finished entries to tell
    // which are active.
    InitReihenfolge(R);
}

void TEinstellungenExterneDBCtrl::SpeichereDatenRec(const TEinstellungenExterneDBCtrlRec& R) {
    // Changing a copy of the current settings keeps everything the record doesn't carry, such as
    // the daily counts. setExtern then replaces the whole block in one step.
    ToSetupExtern X = *Setups().getExtern();
    ToSetupExternCallBook& cb = X.Callbook;
    // Stays 0 if no entry is flagged; if several are, the highest number is stored.
    cb.CallbookAF8 = 0;
    for (size_t n = 1; n <= 10; ++n) {
        const TEinstellungenExterneDBCtrlRecEinWeb& r = R.EinCallbook[n - 1];
        ToSetupExternEinCallBook& e = cb.EinCB[n];
        e.Pfad = r.eAdresse_s;
        e.Name = r.eName_s;
        e.Parse = r.cparse_b;
        e.Web = r.cweb_b;
        e.User = r.user_s;
        e.PW = r.pw_s;
        e.scroll = r.scroll_b;
        if (r.rf8_b) cb.CallbookAF8 = static_cast<Byte>(n);
    }
    X.Web.Edge = R.cedge_b;
    X.Web.https_alle = R.chttps_b;
    X.Web.WebseiteFest = R.cwebseitefest_b;
    cb.alteversion = R.calteversion_b;
    X.Web.asynchron = R.cwebasynchron_b;
    cb.CallbookReihenfolge = R.ACallbookReihenfolge;
    cb.CallBookImmerUeberschreiben = R.cimmerueberschreiben_b;
    cb.Optimierung = R.coptimierung_b;
    Setups().setExtern(X);
}

// Brings the order string in line with the active entries: kept digits first in their old order,
// then active entries not yet listed, by number. With entries 1, 3 and 4 active, "3231" becomes
// "31" in the first loop, since 2 is inactive and the second 3 is a repeat, and then "314". With
// no active entry the result is empty.
void TEinstellungenExterneDBCtrl::InitReihenfolge(TEinstellungenExterneDBCtrlRec& R) {
    const String alt = Trim(R.ACallbookReihenfolge);
    String neu;
    // Ten slots, so that the digit itself is the index; slot 0 is unused.
    std::array<bool, 10> drin{};
    // The numbers of active entries 1 to 9 once each, in their first place.
    for (Char c : alt) {
        if (c < u'1' || c > u'9') continue;
        const size_t n = size_t(c - u'0');
        if (drin[n] || !Aktiv(R.EinCallbook[n - 1])) continue;
        drin[n] = true;
        neu += c;
    }
    // Stops at 9 because each entry takes one character in the string, so entry 10 cannot appear
    // in the order.
    for (size_t n = 1; n <= 9; ++n)
        if (!drin[n] && Aktiv(R.EinCallbook[n - 1])) neu += Char(u'0' + n);
    R.ACallbookReihenfolge = neu;
}

bool TEinstellungenExterneDBCtrl::CallbookAuswaehlen(String& pfad) { return CallbookProgrammAuswaehlen(pfad); }

// Resets the settings themselves and reads them back into R. Cancelling the dialog afterwards does
// not undo this.
void TEinstellungenExterneDBCtrl::ResetDaten(TEinstellungenExterneDBCtrlRec& R) {
    Setups().ResetAllgExternCallbook();
    InitDatenRec(R);
}

// ---------------------------------------------------------------------------------------------
// Form

TEinstellungenExterneDBForm::TEinstellungenExterneDBForm(TComponent* aowner, TEinstellungenExterneDBCtrl* ctrl,
                                                         Integer startzeile)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    // Names must be unique within an owner, so a second instance under the same one stays unnamed.
    if (!aowner || !aowner->FindComponent(u"EinstellungenExterneDBForm")) SetName(u"EinstellungenExterneDBForm");
    SetCaption(Uebersetze(u"Log-Optionen"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    SetClientSize(780, 600);
    SetHelpContext(kHilfe);
    TSeitenBau b(this, this, 764);

    auto* kopf = b.Text(Uebersetze(u"Abruf externer Call-Daten"), 12, 8, 500, 22);
    kopf->Font().SetStyle(fsBold);
    kopf->Font().SetSize(12);
    b.Abschnitt(u"Woher holen?", 36);
    const Integer xName = 16, xAdr = 130, xParse = 440, xWeb = 520, xF8 = 600, xHeute = 680;
    const std::pair<const char16_t*, Integer> koepfe[] = {
        {u"Name", xName}, {u"Adresse", xAdr}, {u"Name / QTH ermitteln", xParse},
        {u"internen Webbrowser aufrufen", xWeb}, {u"Alt+F8 - Web- schalter", xF8}, {u"Abfragen heute", xHeute}};
    for (const auto& [t, x] : koepfe) b.Text(Uebersetze(t), x, 62, x == xAdr ? 300 : 78, 32);
    // Radio buttons exclude each other within a common parent. Their own panel makes those of rows
    // 2 to 5 one group, separate from anything else on the form.
    auto* pF8 = Neu<TPanel>(this, this, u"pAF8");
    pF8->SetBevelOuter(bvNone);
    pF8->SetCaption(String());
    pF8->SetBounds(xF8, 98, 60, 5 * 26);
    for (Integer z = 0; z < 5; ++z) {
        // Rows are 26 apart, at 98, 124, 150, 176 and 202. The radio buttons are placed relative
        // to pF8, which itself begins at 98, so they use z * 26 alone.
        const Integer y = 98 + z * 26;
        const String n = IntToStr(z + 1);
        eName[z] = b.Edit((u"eName" + n).c_str(), xName, y, 104);
        eadresse[z] = b.Edit((u"eadresse" + n).c_str(), xAdr, y, 300);
        cparse[z] = b.Box((z == 0 ? String(u"cparsen1") : u"cparse" + n).c_str(), u"", y + 1, xParse + 20);
        cparse[z]->SetWidth(22);
        // The first row has no web box, radio button or daily count, so index 0 of cweb, raf8 and
        // lheute must not be used. The loops in DatenInForm and DatenAusForm skip it for the same
        // reason.
        if (z == 0) continue;
        cweb[z] = b.Box((u"cweb" + n).c_str(), u"", y + 1, xWeb + 20);
        cweb[z]->SetWidth(22);
        raf8[z] = Neu<TRadioButton>(this, pF8, u"raf8" + n);
        raf8[z]->SetCaption(String());
        raf8[z]->SetBounds(20, z * 26 + 1, 22, 20);
        lheute[z] = b.Text(String(), xHeute, y + 3, 60, 18, u"lheute" + n);
        lheute[z]->SetAlignment(taRightJustify);
        // A changed tick changes which entries are active, so the order and the list have to be
        // rebuilt.
        cparse[z]->OnClick = [this](TObject*) { cparse2Click(); };
    }
    eName[0]->SetEnabled(false);
    eadresse[0]->SetMaxLength(10);
    eadresse[0]->OnDblClick = [this](TObject*) { eadresse1DblClick(); };

    cimmerueberschreiben = b.Box2(u"cimmerueberschreiben",
                                 u"bei QSO-Neueingabe oben ermittelte Namen und QTH immer in das QSO eintragen, auch "
                                 u"wenn  das Programm aus bereits vorhandenen QSOs einen anderen Namen/QTH vorschlägt",
                                 232);
    cwebseitefest = b.Box(u"cwebseitefest", u"Webbrowserinhalt nach QSO-Speichern stehen lassen ", 270);
    cHTTPS = b.Box(u"cHTTPS", u"sichere HTTPS-Abfragen (Korvane-Webseite, eQSL, LotW, QRZ.com, BNetzA)", 292);
    cOptimierung = b.Box(u"cOptimierung", u"Abfragen optimieren", 314);
    // Hidden, but still filled and read, so the stored value survives an OK.
    cOptimierung->SetVisible(false);

    b.Abschnitt(u"Reihenfolge ändern", 340);
    Liste = Neu<TListBox>(this, this, u"Liste");
    Liste->SetBounds(16, 368, 180, 110);
    Liste->SetDragMode(dmAutomatic);
    // Accepts a drag at any position; ListeDragDrop works out the target.
    Liste->OnDragOver = [](TObject*, TObject*, Integer, Integer, TDragState, bool& ok) { ok = true; };
    Liste->OnDragDrop = [this](TObject*, TObject*, Integer X, Integer Y) { ListeDragDrop(X, Y); };
    b.Text(Uebersetze(u"Sind dem Programm nach Eingabe des Calls der Name oder QTH noch nicht bekannt, so versucht "
                      u"es diese aus den oben aktivierten Adressen  herauszuziehen."),
           210, 368, 170, 70);
    b.Text(Uebersetze(u"In der linken Liste sind die Adressen in der Reihenfolge Ihrer Abfrage aufgelistet.") + u" " +
               Uebersetze(u"Mit der linken Maustaste  kann ein Eintrag auf eine neue Position verschoben werden."),
           210, 440, 170, 60);

    auto* pw = b.Text(Uebersetze(u"Passwörter"), 400, 344, 200, 18);
    pw->Font().SetStyle(fsBold);
    b.Text(SetupCallbookWebName, 400, 368, 200, 18);
    b.Text(Uebersetze(u"User"), 400, 394, 80, 18);
    eqrzcom_user = b.Edit(u"eqrzcom_user", 490, 390, 180);
    b.Text(Uebersetze(u"Passwort"), 400, 420, 80, 18);
    eqrzcom_pw = b.Edit(u"eqrzcom_pw", 490, 416, 180);
    eqrzcom_pw->SetPasswordChar(u'*');
    eqrzscroll = b.Box(u"eqrzscroll", u"Werbung auf den Seiten ausblenden", 444, 400);

    pEdge = Neu<TPanel>(this, this, u"pEdge");
    pEdge->SetBevelOuter(bvNone);
    pEdge->SetCaption(String());
    pEdge->SetBounds(400, 470, 360, 24);
    // Hidden only until the first DatenInForm, which sets the visibility from cedge_v.
    pEdge->SetVisible(false);
    cEdge = Neu<TCheckBox>(this, pEdge, u"cEdge");
    cEdge->SetCaption(Uebersetze(u"Mircosoft Edge nutzen"));
    cEdge->SetBounds(0, 2, 300, 20);
    cwebasynchron = b.Box(u"cwebasynchron", u"Web asynchron", 500, 400);
    cwebasynchron->SetWidth(170);
    calteversion = b.Box(u"calteversion", u"WinXP-kompatibel", 500, 580);
    calteversion->SetWidth(170);

    auto* knoepfe = Neu<TPanel>(this, this, u"panelbuttons");
    knoepfe->SetBevelOuter(bvNone);
    knoepfe->SetCaption(String());
    knoepfe->SetAlign(alBottom);
    knoepfe->SetHeight(44);
    // A second builder, so that these buttons have the bottom panel as parent and their positions
    // count from its corner.
    TSeitenBau k(this, knoepfe, 764);
    btnhilfekv4 = k.Knopf(u"btnhilfekv4", u"Hilfe", 10, 8, 90);
    btnhilfekv4->SetqkKind(bkHelp);
    btnhilfekv4->SetHelpContext(kHilfeKnopf);
    btnhilfekv4->OnClick = [](TObject*) { Application->HelpContext(kHilfeKnopf); };
    btnstandard = k.Knopf(u"btnstandard", u"Standardeinstellung", 110, 8, 170);
    btnstandard->OnClick = [this](TObject*) { btnstandardClick(); };
    btnabbruchkv4 = k.Knopf(u"btnabbruchkv4", u"&Abbrechen", 530, 8, 112);
    btnabbruchkv4->SetCancel(false);  // Escape asks in FormKeyDown
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnEndekv4 = k.Knopf(u"btnEndekv4", u"&OK", 652, 8, 112);
    btnEndekv4->SetDefault(true);
    btnEndekv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };

    OnKeyDown = [this](TObject*, Word& key, TShiftState) { FormKeyDown(key); };
    SetScaled(Winskal().Skal10(this, false));
    InitForm();
    LayoutObjekt().FormLayout(this, true, true);
    // Only the OnClick handlers and FormKeyDown set the form's result, so closing has a single
    // path for each answer.
    btnEndekv4->SetModalResult(mrNone);
    btnabbruchkv4->SetModalResult(mrNone);
    // Comes after all address fields exist, as it picks one of them.
    Fokus(startzeile);
}

TEinstellungenExterneDBForm::~TEinstellungenExterneDBForm() = default;

void TEinstellungenExterneDBForm::Fokus(Integer zeile) {
    // Rows count from 1, the array from 0: row 3 selects eadresse[2]. A value outside 1 to 5, such
    // as the 0 used by Preload, leaves the focus alone.
    if (zeile >= 1 && zeile <= 5) SetActiveControl(eadresse[size_t(zeile - 1)]);
}

void TEinstellungenExterneDBForm::InitMitDaten(Integer startzeile) { Fokus(startzeile); }

void TEinstellungenExterneDBForm::DatenInForm(const TEinstellungenExterneDBCtrlRec& R) {
    // Setting a tick below can raise OnClick, which leads through cparse2Click back to here. The
    // flag stops that, as the half-filled form would otherwise be read and written again. The
    // destructor clears it on every exit.
    if (indateninform) return;
    indateninform = true;
    struct TEnde {
        bool& f;
        ~TEnde() { f = false; }
    } ende{indateninform};
    for (size_t z = 0; z < 5; ++z) {
        const TEinstellungenExterneDBCtrlRecEinWeb& e = R.EinCallbook[z];
        eName[z]->SetText(e.eName_s);
        eadresse[z]->SetText(e.eAdresse_s);
        cparse[z]->SetChecked(e.cparse_b);
        if (z == 0) continue;
        cweb[z]->SetChecked(e.cweb_b);
        raf8[z]->SetChecked(e.rf8_b);
        lheute[z]->SetCaption(e.lheute_s);
    }
    // The entries that no row shows keep their Alt+F8 choice only in the record.
    cimmerueberschreiben->SetChecked(R.cimmerueberschreiben_b);
    cwebseitefest->SetChecked(R.cwebseitefest_b);
    // The box is shown ticked and locked whatever the setting says. The stored value waits in
    // chttps_ and is returned unchanged by DatenAusForm.
    chttps_ = R.chttps_b;
    cHTTPS->SetChecked(true);
    cHTTPS->SetEnabled(false);
    cOptimierung->SetChecked(R.coptimierung_b);
    // User, password and the scroll option on the form belong to the third entry alone; those of
    // the other entries are not shown.
    eqrzcom_user->SetText(R.EinCallbook[2].user_s);
    eqrzcom_pw->SetText(R.EinCallbook[2].pw_s);
    eqrzscroll->SetChecked(R.EinCallbook[2].scroll_b);
    pEdge->SetVisible(R.cedge_v);
    cEdge->SetChecked(R.cedge_b);
    cwebasynchron->SetChecked(R.cwebasynchron_b);
    calteversion->SetChecked(R.calteversion_b);
    // Kept as a string beside the list, because the list shows names only and leaves out entries
    // without a row.
    acallbookreihenfolge = R.ACallbookReihenfolge;
    Liste->Clear();
    // Relies on the names having been set above. For the order "3162" the list shows the names of
    // rows 3, 1 and 2; the 6 remains only in the string.
    for (Char c : acallbookreihenfolge)
        if (c >= u'1' && c <= u'5') Liste->Items().Add(eName[size_t(c - u'1')]->Text());
}

// The counterpart of DatenInForm. It leaves alone the fields of R that have no control, among them
// entries 6 to 10 and the web and Alt+F8 flags of the first entry.
void TEinstellungenExterneDBForm::DatenAusForm(TEinstellungenExterneDBCtrlRec& R) {
    for (size_t z = 0; z < 5; ++z) {
        TEinstellungenExterneDBCtrlRecEinWeb& e = R.EinCallbook[z];
        e.eName_s = eName[z]->Text();
        e.eAdresse_s = eadresse[z]->Text();
        e.cparse_b = cparse[z]->Checked();
        if (z == 0) continue;
        e.cweb_b = cweb[z]->Checked();
        e.rf8_b = raf8[z]->Checked();
        e.lheute_s = lheute[z]->Caption();
    }
    R.cimmerueberschreiben_b = cimmerueberschreiben->Checked();
    R.cwebseitefest_b = cwebseitefest->Checked();
    R.chttps_b = chttps_;
    R.coptimierung_b = cOptimierung->Checked();
    R.EinCallbook[2].user_s = eqrzcom_user->Text();
    R.EinCallbook[2].pw_s = eqrzcom_pw->Text();
    R.EinCallbook[2].scroll_b = eqrzscroll->Checked();
    R.cedge_v = pEdge->Visible();
    R.cedge_b = cEdge->Checked();
    R.cwebasynchron_b = cwebasynchron->Checked();
    R.calteversion_b = calteversion->Checked();
    R.ACallbookReihenfolge = acallbookreihenfolge;
}

void TEinstellungenExterneDBForm::ListeDragDrop(Integer X, Integer Y) {
    const Integer n = Liste->Count();
    const Integer quelle = Liste->ItemIndex();
    // Nothing is selected, so there is nothing to move.
    if (quelle < 0 || quelle >= n) return;
    Integer ziel;
    const TRect r = Liste->ClientRect();
    // -1 marks a drop outside the list, which moves the item to the end.
    if (X < r.Left || Y < r.Top || X >= r.Right || Y >= r.Bottom) ziel = -1;
    else {
        ziel = Liste->ItemAtPos(TPoint{X, Y}, true);
        if (ziel < 0) ziel = n;  // below the last item
    }
    // Deleting the source first leaves n - 1 items, so n - 1 is the last valid insert position and
    // appends. With A, B, C, dropping A on C gives ziel 2 and the result B, C, A; dropping it on B
    // gives B, A, C.
    if (ziel >= n) ziel = n - 1;
    const String text = Liste->Items()[quelle];
    Liste->Items().Delete(quelle);
    if (ziel < 0) Liste->Items().Add(text);
    else Liste->Items().Insert(ziel, text);
    Liste->SetItemIndex(ziel < 0 ? n - 1 : ziel);
    // The order anew from the list; a name shown for two rows stands for the first of them.
    String neu;
    // Turns names back into row digits. A digit already used is passed over, so if rows 2 and 4
    // have the same name, its first appearance gives 2 and its second gives 4.
    for (Integer i = 0; i < Liste->Count(); ++i)
        for (size_t z = 0; z < 5; ++z)
            if (Liste->Items()[i] == eName[z]->Text() && Pos(Char(u'1' + z), neu) == 0) {
                neu += Char(u'1' + z);
                break;
            }
    acallbookreihenfolge = neu;
}

void TEinstellungenExterneDBForm::cparse2Click() {
    // While the form is being filled, changes to the ticks are not the user's and must not start a
    // rebuild.
    if (indateninform || !Ctrl) return;
    TEinstellungenExterneDBCtrlRec r;
    // The record takes the texts and ticks as they stand on the form, so names not yet saved count
    // too. It serves only this refresh; nothing is stored.
    DatenAusForm(r);
    Ctrl->InitReihenfolge(r);
    DatenInForm(r);
}

void TEinstellungenExterneDBForm::eadresse1DblClick() {
    LayoutObjekt().AusForm(this, nullptr);
    struct TEnde {
        TEinstellungenExterneDBForm& f;
        // Pairs InForm with the AusForm above, also when the file dialog throws or is cancelled.
        ~TEnde() {
            LayoutObjekt().InForm(&f, nullptr);
        }
    } ende{*this};
    String pfad = eadresse[0]->Text();
    // When this succeeds, the folder is already in the settings; the field only has to catch up.
    if (Ctrl && Ctrl->CallbookAuswaehlen(pfad)) eadresse[0]->SetText(pfad);
}

void TEinstellungenExterneDBForm::btnstandardClick() {
    if (!Ctrl) return;
    TEinstellungenExterneDBCtrlRec r;
    Ctrl->ResetDaten(r);
    // Tells Execute to load the record again before reading the form, because its copy dates from
    // before the reset.
    standardGeladen = true;
    DatenInForm(r);
}

void TEinstellungenExterneDBForm::FormKeyDown(Word& Key) {
    if (Key != VK_ESCAPE) return;
    // Cleared before the check below, so Escape is used up even when there is no message object;
    // the dialog then simply stays open.
    Key = 0;
    if (!oMessages) return;
    switch (Messages().qkJaNeinAbbruchFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"Einstellungen speichern?"),
                                             false)) {
    // Result 6 ends the dialog like OK, so Execute stores; 7 ends it like Cancel.
    case 6: SetModalResult(mrOk); break;
    case 7: SetModalResult(mrCancel); break;
    default: break;  // "Abbrechen": the dialog stays open
    }
}
