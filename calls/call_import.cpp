/*
 * Fills one field of the call background table from a text file and runs the dialog that starts
 * it. The dialog gathers file, arrangement and field into a record, the controller stores that
 * choice in the settings and passes it to the worker, and the worker splits each line, looks the
 * call up and changes or adds its record. Progress travels back from the worker through the
 * controller's callback into the dialog's label and bar. The worker is one shared object, which
 * has to be created before the dialog is opened or an import is started.
 */
#include "calls/call_import.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_family.h"
#include "tables/calls/call_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <filesystem>

namespace {

// Null before ErstelleDatenCallEinlesenFkt and again after EntferneDatenCallEinlesenFkt.
std::unique_ptr<TDatenCallEinlesenFkt> g_fkt;

// The fixed field names in their order; the empty ones are taken from the settings.
enum : int { kDOK = 7, kLDK = 8, kM1 = 10, kAnzahl = 23 };

// A name's position is the field number SetzeFeldwert switches on, so the two must change
// together: 0 to 9 are the leading fields, 10 to 19 the membership fields, 20 to 22 the last
// three. The texts depend on language and settings, so the list is built anew on each call.
std::vector<String> FeldNamen() {
    const ToSetupWeitere& w = *Setups().getWeitere();
    std::vector<String> n = {Uebersetze(u"DIG"), Uebersetze(u"AGCW"), Uebersetze(u"ExCall"), Uebersetze(u"ExCall2"),
                             Uebersetze(u"ExCall3"), Uebersetze(u"Name"), Uebersetze(u"MF"), w.DOKLang, w.LDKLang,
                             Uebersetze(u"Loc")};
    // M is indexed from 1 here: M[1] becomes number 10 and M[10] number 19.
    for (int i = 1; i <= 10; ++i) n.push_back(Setups().getZusatzfelder()->M[i].Name);
    n.push_back(Uebersetze(u"eMail/www"));
    n.push_back(Uebersetze(u"Geburtsdatum"));
    n.push_back(Uebersetze(u"weitere"));
    return n;
}

// The first field of that name; -1 for none.
int FeldNummer(const String& name) {
    // The comparison works because the dialog's list is filled from the same FeldNamen, so the
    // chosen text comes back as it was handed out.
    const auto namen = FeldNamen();
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (namen[i] == name) return static_cast<int>(i);
    return -1;
}

// Only sets the value in db; Einlesen writes the record afterwards with Change or Add. A number
// outside 0 to 22 sets nothing.
void SetzeFeldwert(TdbCall& db, int feld, const String& w) {
    switch (feld) {
    case 0: db.SetDIG(w); break;
    case 1: db.SetAGCW(w); break;
    case 2: db.SetExCall(w); break;
    case 3: db.SetExCall2(w); break;
    case 4: db.SetExCall3(w); break;
    case 5: db.SetName(w); break;
    case 6: db.SetMF(w); break;
    case kDOK: db.SetDOK(w); break;
    case kLDK: db.SetLDK(w); break;
    case 9: db.SetLoc(w); break;
    case 20: db.SetEMailwww(w); break;
    case 21: db.SetGebDatum(w); break;
    case 22: db.SetMitglied(w); break;
    default:
        // Number 13, for example, is membership field 13 - 10 + 1 = 4.
        if (feld >= kM1 && feld < kM1 + 10) db.SetM(feld - kM1 + 1, w);
        break;
    }
}

// Blanks and control characters at both ends off, every double quote out.
String Sauber(const String& s) {
    String t;
    for (Char c : Trim(s))
        if (c != u'"') t += c;
    // The second trim is needed because blanks may have stood inside the quotes and only reach the
    // ends once the quotes are gone.
    return Trim(t);
}

// Puts the driver's active query slot back on every path.
struct TAbfrageSlot {
    // Not owned. Null when there is no SQLite driver; the guard then does nothing.
    TSqLiteDriver* d;
    TAbfrageSlot(TSqLiteDriver* drv, Integer nr) : d(drv) {
        if (d) d->setAktFDQuery(nr);
    }
    ~TAbfrageSlot() {
        // Goes to slot 0, not to the slot found on entry, so an inner guard would end an outer
        // one's slot early.
        if (d) d->setAktFDQuery(0);
    }
};

}  // namespace

bool LadeCallDatei(const String& pfad, TStringList& zeilen) {
    zeilen.Clear();
    std::error_code ec;
    // With the error code, a missing file is reported in ec instead of being thrown. The size is
    // tested before loading, so an oversized file never fills memory; exactly kMaxCallDatei bytes
    // still pass.
    const auto groesse = std::filesystem::file_size(std::filesystem::path(StringToUtf8(pfad)), ec);
    if (ec || groesse > kMaxCallDatei) return false;
    try {
        zeilen.LoadFromFile(pfad);
    } catch (const std::exception&) {
        // A file that cannot be read imports nothing; the caller tells by the empty list.
        zeilen.Clear();
        return false;
    }
    return true;
}

// The pointer is not checked, so a call is valid only between creation and removal.
TDatenCallEinlesenFkt& DatenCallEinlesenFkt() { return *g_fkt; }
// A second call replaces the worker, and references taken before it are then no longer valid.
void ErstelleDatenCallEinlesenFkt() { g_fkt = std::make_unique<TDatenCallEinlesenFkt>(); }
void EntferneDatenCallEinlesenFkt() { g_fkt.reset(); }

void TDatenCallEinlesenFkt::GetFelder(TStrings& liste) {
    for (const String& n : FeldNamen()) liste.Add(n);
}

// Tries the columns from the left and drops one at the first line that is too short or has another
// character there. For "DL1ABC Hans" and "DK2XY  Otto", column 6 fails on the C of the first line,
// column 7 is blank in both, and the answer is 7. An empty line is shorter than every column, so a
// single one makes the answer 0.
Integer TDatenCallEinlesenFkt::TrennSpalte(const TStrings& zeilen) {
    for (Integer c = 1; c <= 20; ++c) {
        bool alle = true;
        for (Integer i = 0; i < zeilen.Count() && alle; ++i) {
            const String& z = zeilen[i];
            alle = static_cast<Integer>(z.size()) >= c && z[static_cast<std::size_t>(c - 1)] == u' ';
        }
        if (alle) return c;
    }
    return 0;
}

// Art 2 cuts at the column, Art 0 at the first comma, other values at the first semicolon. Later
// separators stay in the value: "DL1ABC;12;x" gives DL1ABC and "12;x". A line without a separator
// has an empty call, which Einlesen skips.
void TDatenCallEinlesenFkt::Teile(const String& zeile, Integer Art, Integer spalte, String& call, String& wert) {
    if (Art == 2) {
        // spalte counts from 1 and names the blank itself. Used as a length, 7 takes six call
        // characters and the blank, which Sauber removes. With 0 the call is empty and the whole
        // line is the value.
        const auto c = static_cast<std::size_t>(std::max<Integer>(spalte, 0));
        call = zeile.substr(0, std::min(c, zeile.size()));
        wert = c < zeile.size() ? zeile.substr(c) : String();
    } else {
        const std::size_t p = zeile.find(Art == 0 ? u',' : u';');
        call = p == String::npos ? String() : zeile.substr(0, p);
        wert = p == String::npos ? zeile : zeile.substr(p + 1);
    }
    call = Sauber(call);
    wert = Sauber(wert);
}

// False stands for a complete run as well as for a refused field or an unusable file. LetzteZeilen
// tells them apart: it is reset first and stays 0 when no line was handled.
bool TDatenCallEinlesenFkt::Einlesen(const String& Feld, const String& Dateiname, Integer Art, const TCallEinlesenFortschritt& P) {
    bool stop = false;
    LetzteZeilen = 0;
    if (P) P(0, 0, 0, String(), stop);
    const int feld = FeldNummer(Feld);
    if (feld < 0) {
        // Without a field every line would only add an empty record; nothing is read.
        Messages().qkAchtung(Messages().caEingabe, Uebersetze(u"Dieses Datenfeld gibt es nicht:") + u" " + Feld);
        return false;
    }
    TStringList zeilen;
    // This return and the one above come after the report of mode 0, so a receiver cannot count on
    // mode 3 to follow.
    if (!LadeCallDatei(Dateiname, zeilen) || zeilen.Count() == 0) return false;
    // The total is the last index, to fit the 0-based index of mode 2: 100 lines report 99, and
    // the last line fills the bar.
    if (P) P(1, 0, zeilen.Count() - 1, String(), stop);
    const Integer spalte = Art == 2 ? TrennSpalte(zeilen) : 0;
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    TdbTreiber* tr = db.getDB();
    TSqLiteDriver* d = tr ? tr->SqLiteTreiber : nullptr;
    // Slot 1 has to be set up before the loop, where each write switches to it.
    if (d) d->InitQuery(1);
    Integer behandelt = 0;
    {
        TCacheKlammer klammer(db, true, true);
        for (Integer i = 0; i < zeilen.Count(); ++i) {
            String call, wert;
            Teile(zeilen[i], Art, spalte, call, wert);
            // Cut before the report and the look-up, so progress, search and a new record all use
            // the same ten characters.
            call = call.substr(0, 10);
            if (P) P(2, i, zeilen.Count() - 1, call, stop);
            // The line at which the receiver stops has been reported but is neither counted nor
            // written.
            if (stop) break;
            // Counted before the test for a call, so lines without one count as handled too.
            ++behandelt;
            if (call.empty()) continue;
            if (db.FindeCall(call, false)) {
                SetzeFeldwert(db, feld, wert);
                db.SetKennung(u"Z");
                // Written through the second slot: the look-up's statement stays prepared.
                TAbfrageSlot slot(d, 1);
                db.Change(eDBChangeFastChecked);
            } else {
                // db is reused for each line; without the clearing a new record could take over
                // fields from the one before.
                db.Clear();
                SetzeFeldwert(db, feld, wert);
                db.SetKennung(u"Z");
                db.SetCall(call);
                // Lives only to the end of this branch, so the next FindeCall runs on slot 0
                // again.
                TAbfrageSlot slot(d, 1);
                db.Add(eDBAddFastChecked);
            }
        }
        // A stop merely leaves the loop, so this is reached with the lines handled so far just as
        // after a full run. An exception skips it and leaves the bracket to its destructor.
        klammer.Ende(true);
    }
    LetzteZeilen = behandelt;
    if (P) P(3, behandelt, zeilen.Count() - 1, String(), stop);
    return stop;
}

// =============================================================================================

TDatenCallEinlesenCtrl::TDatenCallEinlesenCtrl() = default;
// Form is cleared before the delete, so the form's destructor no longer finds itself there. After
// Execute it is already null and the delete does nothing.
TDatenCallEinlesenCtrl::~TDatenCallEinlesenCtrl() {
    TDatenCallEinlesenForm* f = Form;
    Form = nullptr;
    delete f;
}

void TDatenCallEinlesenCtrl::InitDatenRec(TDatenCallEinlesenCtrlRec& r) {
    const ToSetupWeitere& w = *Setups().getWeitere();
    r.filename_s = w.hgdatenImportdatei;
    // The settings count from 1 with 0 for no choice, the record from 0 with -1: a stored 2
    // becomes 1, the semicolon.
    r.rdatart_i = static_cast<Integer>(w.hgdatenImportart) - 1;
    r.eFeld_i = static_cast<Integer>(w.hgdatenImportfeld) - 1;
    r.eFeldListe = std::make_unique<TStringList>();
    DatenCallEinlesenFkt().GetFelder(*r.eFeldListe);
}

void TDatenCallEinlesenCtrl::SpeichereDatenRec(const TDatenCallEinlesenCtrlRec& r) {
    // A copy is changed and handed back whole, so the other settings in it keep their values.
    ToSetupWeitere w = *Setups().getWeitere();
    w.hgdatenImportdatei = r.filename_s;
    // No choice, -1, is stored as 0; the clamp keeps the number within a Byte.
    w.hgdatenImportart = static_cast<Byte>(std::clamp<Integer>(r.rdatart_i + 1, 0, 255));
    w.hgdatenImportfeld = static_cast<Byte>(std::clamp<Integer>(r.eFeld_i + 1, 0, 255));
    Setups().setWeitere(std::move(w));
}

bool TDatenCallEinlesenCtrl::Execute() {
    try {
        std::unique_ptr<TDatenCallEinlesenForm> f(new TDatenCallEinlesenForm(Application, this));
        Form = f.get();
        // Declared after f and so destroyed before it: Form is null by the time the form is
        // deleted, also when an exception leaves the block.
        struct Weg {
            TDatenCallEinlesenCtrl& c;
            ~Weg() { c.Form = nullptr; }
        } weg{*this};
        TDatenCallEinlesenCtrlRec r;
        InitDatenRec(r);
        Form->DatenInForm(r);
        if (Form->ShowTransparentModal(nullptr) == mrOk) {
            Form->DatenAusForm(r);
            SpeichereDatenRec(r);
        }
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDatenCallEinlesenCtrl.Execute");
        return false;
    }
}

bool TDatenCallEinlesenCtrl::Einlesen(const TDatenCallEinlesenCtrlRec& r) {
    // The dialog has no OK: the choice of a run is what the next opening offers.
    SpeichereDatenRec(r);
    // The worker gets the field's text, not eFeld_i, because the index belongs to the sorted list
    // and differs from the worker's field numbers.
    return DatenCallEinlesenFkt().Einlesen(r.efeld_s, r.filename_s, r.rdatart_i, OnFortschritt);
}

// =============================================================================================

TDatenCallEinlesenForm::TDatenCallEinlesenForm(TComponent* aowner, TDatenCallEinlesenCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(Uebersetze(u"Call-Datei aktualisieren"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetHelpContext(310110020);
    SetKeyPreview(true);
    SetClientSize(560, 610);
    Font().SetName(u"Arial");

    auto* kopf = Neu<TqkPanel>(this, this, u"panelCaptions");
    kopf->SetAlign(alTop);
    kopf->SetHeight(64);
    kopf->SetBevelOuter(bvNone);
    kopf->SetColor(clWhite);
    lCaption1 = Neu<TLabel>(this, kopf, u"lCaption1");
    lCaption1->SetBounds(16, 8, 520, 24);
    lCaption1->Font().SetHeight(-19);
    lCaption1->SetCaption(Uebersetze(u"Call-Hintergrunddaten"));
    lCaption2 = Neu<TLabel>(this, kopf, u"lCaption2");
    lCaption2->SetBounds(16, 36, 520, 18);
    lCaption2->Font().SetHeight(-13);
    lCaption2->Font().SetStyle(fsBold);
    lCaption2->SetCaption(Uebersetze(u"Daten aus externer Datei einlesen"));

    // Takes the height the other two panels leave, 610 - 64 - 50 = 496; the progress bar, the
    // lowest control, ends at 466.
    auto* inhalt = Neu<TqkPanel>(this, this, u"panelAllgemein");
    inhalt->SetAlign(alClient);
    inhalt->SetBevelOuter(bvNone);
    inhalt->SetColor(clWhite);
    lText = Neu<TLabel>(this, inhalt, u"lText");
    lText->SetBounds(16, 8, 520, 54);
    lText->SetAutoSize(false);
    lText->SetWordWrap(true);
    lText->SetCaption(Uebersetze(u"Über diese Funktion können Sie Daten aus einer externen Textdatei in das Programm einlesen. Die "
                                 u"Textdatei muß die Daten jeweils in neuen Zeilen in der Reihenfolge Call und danach Name bzw. "
                                 u"Mitgliedschaft enthalten. "));
    auto gruppe = [&](const String& name, const String& titel, Integer top, Integer hoehe) {
        auto* g = Neu<TGroupBox>(this, inhalt, name);
        g->SetBounds(16, top, 520, hoehe);
        g->SetCaption(titel);
        return g;
    };
    auto* g1 = gruppe(u"GroupBox1", Uebersetze(u"1. Bestimmen Sie das Feld."), 70, 74);
    auto* l1 = Neu<TLabel>(this, g1, u"Label1");
    l1->SetBounds(12, 22, 496, 18);
    l1->SetCaption(Uebersetze(u"Datenfeld, das aufgefüllt oder aktualisiert werden soll"));
    eFeld = Neu<TComboBox>(this, g1, u"eFeld");
    eFeld->SetBounds(12, 40, 260, 24);
    eFeld->SetStyle(csDropDownList);
    eFeld->SetSorted(true);
    auto* g2 = gruppe(u"GroupBox2", Uebersetze(u"2. Wo befindet sich die Datei?"), 152, 74);
    lDatei = Neu<TLabel>(this, g2, u"lDatei");
    lDatei->SetBounds(12, 24, 496, 18);
    Button1 = Neu<TButton>(this, g2, u"Button1");
    Button1->SetBounds(12, 40, 160, 26);
    Button1->SetCaption(Uebersetze(u"Datei auswählen ..."));
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    rdatart = Neu<TRadioGroup>(this, inhalt, u"rdatart");
    rdatart->SetBounds(16, 234, 520, 116);
    rdatart->SetCaption(Uebersetze(u"3. Wie sind die Daten in der Datei angeordnet?"));
    // The order of these three items is the Art value the worker expects, 0 to 2.
    rdatart->Items().Add(Uebersetze(u"mit Komma getrennt (Call,Mitgliedsnummer)"));
    rdatart->Items().Add(Uebersetze(u"mit Semikolon getrennt (Call;Migliedsnummer)"));
    rdatart->Items().Add(Uebersetze(u"feste Breite (Call             Mitgliedsnummer)"));
    auto* g4 = gruppe(u"GroupBox4", Uebersetze(u"4. Starten Sie das Einlesen der Daten"), 358, 64);
    Button2 = Neu<TButton>(this, g4, u"Button2");
    Button2->SetBounds(12, 26, 160, 26);
    Button2->SetCaption(Uebersetze(u"Einlesen"));
    Button2->OnClick = [this](TObject*) { Button2Click(); };
    lnummer2 = Neu<TLabel>(this, inhalt, u"lnummer2");
    lnummer2->SetBounds(16, 430, 520, 18);
    Fortschritt = Neu<TProgressBar>(this, inhalt, u"ProgressBar1");
    Fortschritt->SetBounds(16, 450, 520, 16);

    auto* unten = Neu<TqkPanel>(this, this, u"panelbuttonskv4");
    unten->SetAlign(alBottom);
    unten->SetHeight(50);
    unten->SetBevelOuter(bvNone);
    btnClose = Neu<TButton>(this, unten, u"btnClose");
    // Placed from the right edge: this button starts at 560 - 8 - 120 = 432, and the help button
    // at 304 ends at 424, 8 before it.
    btnClose->SetBounds(560 - 8 - 120, 10, 120, 30);
    btnClose->SetCaption(Uebersetze(u"Schließen"));
    btnClose->SetModalResult(mrCancel);
    btnHilfe = Neu<TButton>(this, unten, u"BitBtn1");
    btnHilfe->SetBounds(560 - 16 - 240, 10, 120, 30);
    btnHilfe->SetCaption(Uebersetze(u"Hilfe"));
    btnHilfe->OnClick = [this](TObject*) { BitBtn1Click(); };
    // A running import keeps the window open until it has ended.
    OnCloseQuery = [this](TObject*, bool& darf) { darf = !Laeuft; };

    InitForm();
    // Has to come after the controls are made, as it sets two of the labels.
    FormCreate();
}

TDatenCallEinlesenForm::~TDatenCallEinlesenForm() {
    if (Ctrl && Ctrl->Form == this) Ctrl->Form = nullptr;
}

void TDatenCallEinlesenForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    lDatei->SetCaption(String());
    lnummer2->SetCaption(String());
    LayoutObjekt().FormLayout(this, true, true);
}

void TDatenCallEinlesenForm::DatenInForm(const TDatenCallEinlesenCtrlRec& r) {
    lDatei->SetCaption(r.filename_s);
    // A stored number outside the list selects nothing, and Button2Click then asks for a choice.
    rdatart->SetItemIndex(r.rdatart_i >= 0 && r.rdatart_i <= 2 ? r.rdatart_i : -1);
    eFeld->Items().Clear();
    if (r.eFeldListe)
        for (Integer i = 0; i < r.eFeldListe->Count(); ++i) eFeld->Items().Add((*r.eFeldListe)[i]);
    // Checked against the filled list, so this must follow the loop that adds the items.
    eFeld->SetItemIndex(r.eFeld_i >= 0 && r.eFeld_i < eFeld->Items().Count() ? r.eFeld_i : -1);
}

void TDatenCallEinlesenForm::DatenAusForm(TDatenCallEinlesenCtrlRec& r) {
    r.filename_s = lDatei->Caption();
    r.rdatart_i = rdatart->ItemIndex();
    r.eFeld_i = eFeld->ItemIndex();
    r.efeld_s = r.eFeld_i >= 0 ? eFeld->Items()[r.eFeld_i] : String();
}

void TDatenCallEinlesenForm::Button1Click() {
    TWinControl* bar = Button1->Parent();
    LayoutObjekt().AusForm(bar, nullptr);
    const String name = SysDialogs().GetOpenDateiname(Uebersetze(u"Wo befindet sich die Datei ?"), String(), String());
    // An empty name means no file was chosen; the earlier one stays, and InForm below still runs
    // to match AusForm.
    if (!name.empty()) {
        lDatei->SetCaption(name);
        SetActiveControl(rdatart);
    }
    LayoutObjekt().InForm(bar, nullptr);
}

// Checks file, arrangement and field in this order, warns about the first one missing and starts
// nothing.
void TDatenCallEinlesenForm::Button2Click() {
    auto warne = [this](const char16_t* text) {
        TWinControl* bar = Button2->Parent();
        LayoutObjekt().AusForm(bar, nullptr);
        Messages().qkAchtung(Messages().caEingabe, Uebersetze(text));
        LayoutObjekt().InForm(bar, nullptr);
    };
    if (Trim(lDatei->Caption()).empty()) return warne(u"Keine Datei angegeben.");
    if (rdatart->ItemIndex() < 0) return warne(u"Keine Dateiart angegeben.");
    if (eFeld->ItemIndex() < 0) return warne(u"Kein Datenfeld angegeben.");
    TDatenCallEinlesenCtrlRec r;
    DatenAusForm(r);
    if (!Ctrl) return;
    // Set before each run because the controller hands this callback to the worker. It holds the
    // form, which Laeuft keeps open while the import runs.
    Ctrl->OnFortschritt = [this](Byte m, Integer a, Integer g, const String& e, bool& s) { OnFortschritt(m, a, g, e, s); };
    Laeuft = true;
    // Resets the flag on an exception too; otherwise OnCloseQuery would go on refusing to close
    // the window.
    struct Ende {
        bool& l;
        ~Ende() { l = false; }
    } ende{Laeuft};
    Ctrl->Einlesen(r);
}

void TDatenCallEinlesenForm::BitBtn1Click() { Application->HelpContext(HelpContext()); }

// Only displays; the stop flag is left as it came, so this receiver does not end an import early.
void TDatenCallEinlesenForm::OnFortschritt(Byte modus, Integer aktuell, Integer gesamt, const String& extra, bool&) {
    switch (modus) {
    case 0: lnummer2->SetCaption(String()); break;
    case 1:
        Fortschritt->SetMax(gesamt);
        Fortschritt->SetPosition(0);
        lnummer2->SetCaption(Uebersetze(u"bestimme Format..."));
        break;
    case 2:
        Fortschritt->SetPosition(aktuell);
        lnummer2->SetCaption(extra);
        break;
    case 3: lnummer2->SetCaption(Uebersetze(u"beendet")); break;
    default: break;
    }
}
