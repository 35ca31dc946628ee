/*
 * Shows and edits the keyer's settings: the texts behind the F keys in three sets, the speed and
 * the sending options, plus an optional text file for the first set. TCWKeyerEingCtrl::Execute
 * fills a TCWKeyerEingRec from the setup and the running keyer, lets the form display it, and
 * after OK reads it back and stores it. The form works on its controls and the record, and turns
 * to the controller for the tuning carrier, the setup page and rereading a set. Resetting a set is
 * the exception to saving on OK, as it changes the settings at once. Sets count from 1 to 3 and
 * keys from 1 to 11, so index 0 of the arrays stays unused.
 */
#include "devices/keyer_eingabe.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "devices/keyer.h"
#include "devices/keyer_texte.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/spin_edit.h"
#include "platform/vcl/stdctrls.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

namespace {

// Indexed by set number, with an empty entry for the unused 0.
const char16_t* const kSatzName[4] = {u"", u"Contest", u"QSO-Betrieb", u"DXpedition"};
const char16_t* const kTabName[4] = {u"", u"  Texte Contest  ", u"  Texte QSO-Betrieb  ", u"  Texte DXpedition  "};

// Lines of the help memo; FormCreate translates them one by one.
const char16_t* const kSchluesselworte[] = {
    u"#ECALL = eigenes Rufzeichen",
    u"#ENAME = eigener Name",
    u"#EQTH  = eigener QTH",
    u"#FCALL = Call der Gegenstation",
    u"#FNAME = Name der Gegenstation",
    u"#RSTS  = gegebener RST (z.B. 599)",
    u"#CTRLNR  = Kontrolnummer (zweiter Teil von RST, z.B. lfd.Nr. und DOK)",
    u"#CQ = CW-Kurzform des Contestes (nur für Conteste)",
    u"* oder BT = Bindestrich / Trennzeichen",
    u"",
    u"Die folgenden Zeichen können in den Text gesetzt werden und bewirken eine ",
    u"Geschwindigkeitsänderung bis zum Wortende.",
    u"+ alleinstehend = Speed um ca.25 BpM höher (dahinter ein Leerzeichen setzen)",
    u"- alleinstehend = Speed um ca.25 BpM niedriger (dahinter ein Leerzeichen setzen)",
    u"+Zahl = Speed um ca.Zahl BpM höher (dahinter ein Leerzeichen setzen)",
    u"-Zahl = Speed um ca.Zahl BpM niedriger (dahinter ein Leerzeichen setzen)",
    u"(Die tatsächlichen Geschwindigkeitsänderungen sind abhängig von PC und Betriebssystem.)",
};

// The empty brackets are the slot into which MitTaste puts the chosen key. A changed or translated
// wording has to keep them, otherwise the key name is not shown.
const char16_t kAntwortText[] =
    u"nach der Calleingabe bzw. nach Eingabe des letzten RSTsent-Wertes Text der []-Taste automatisch senden";
const char16_t kEndeText[] = u"beim Speichern des QSOs Text der []-Taste automatisch senden";

// A text through the ANSI code page, as the stored records hold it.
String Ansi(const String& s) { return AnsiToString(StringToAnsi(s)); }

// Returns a reference into the given k, so it can be read and assigned, but only as long as k
// lives. Keyer types without a field of their own share BPMSpeed_allg.
Integer& SpeedFeld(ToSetupGeraeteKeyer& k, enumKeyerTyp typ) {
    switch (typ) {
        case eKeyerSound: return k.Keyer_Sound_BPMSpeed;
        case eKeyerWinKey: return k.Keyer_WinKey_BPMSpeed;
        case eKeyerPTT: return k.Keyer_PTT_BPMSpeed;
        case eKeyerCat: return k.Keyer_CAT_BPMSpeed;
        default: return k.BPMSpeed_allg;
    }
}

// A caption "... [Fn]-Taste ...": the part up to "[" and from "]" of the template around the key.
String MitTaste(const String& vorlage, const String& taste) {
    const auto a = vorlage.find(u'[');
    const auto e = vorlage.find(u']');
    // A template without a proper pair of brackets comes back unchanged.
    if (a == String::npos || e == String::npos || e < a) return vorlage;
    // "Text der []-Taste" and "F3" give "Text der [F3]-Taste". Whatever stood between the brackets
    // is dropped.
    return vorlage.substr(0, a + 1) + taste + vorlage.substr(e);
}

// Checkbox with a fixed height of 20; the caller gives place and width.
TCheckBox* Box(TComponent* o, TWinControl* p, const String& name, Integer x, Integer y, Integer w,
               const String& text) {
    auto* c = Neu<TqkCheckBox>(o, p, name);
    c->SetBounds(x, y, w, 20);
    c->SetCaption(text);
    return c;
}

TLabel* Beschriftung(TComponent* o, TWinControl* p, Integer x, Integer y, Integer w, const String& text, bool fett = false) {
    // Size is fixed rather than fitted to the text, and "&" is shown as a character instead of
    // marking a shortcut.
    auto* l = Neu<TLabel>(o, p);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetShowAccelChar(false);
    l->SetBounds(x, y, w, 18);
    if (fett) l->Font().SetStyle(fsBold);
    l->SetCaption(text);
    return l;
}

// Entry 0 is "-" for no key and entry i is "F" plus i, so the list index is the key number itself
// and is stored without conversion.
TComboBox* TastenListe(TComponent* o, TWinControl* p, const String& name, Integer x, Integer y) {
    auto* c = Neu<TComboBox>(o, p, name);
    c->SetStyle(csDropDownList);
    c->SetBounds(x, y, 70, 22);
    c->Items().Add(u"-");
    for (Integer i = 1; i <= 11; ++i) c->Items().Add(u"F" + IntToStr(i));
    return c;
}

}  // namespace

// Reduces a save name to a plain file name: the part behind the last slash or backslash, without
// control characters and those not allowed in Windows file names. "a/b:c" becomes "bc". The result
// may be empty.
String KeyerDateiName(const String& savename) {
    String s = savename;
    const auto p = s.find_last_of(u"/\\");
    if (p != String::npos) s = s.substr(p + 1);
    String r;
    for (Char c : s)
        if (c >= u' ' && String(u"<>:\"|?*").find(c) == String::npos) r += c;
    // Tested after the filtering, since a name such as "<.." only turns into ".." by it.
    if (r == u"." || r == u"..") r.clear();
    return r;
}

String KeyerDateiPfad(const String& savename) {
    const String n = KeyerDateiName(savename);
    // An empty path means "no file" to the callers, which then leave the disk alone.
    if (n.empty()) return String();
    return Setups().getDirs()->DirEinstellungen + u"keyer_" + n + u".txt";
}

// Reads the first text set from a file of 38 lines: two with texts, then twelve each for Kuerzel1,
// Frei1 and Merken1. Returns false if there is no path or loading fails, and k is then untouched.
// A short file is accepted: fields whose line is missing keep their value.
bool LiesKeyerDatei(const String& pfad, ToSetupGeraeteKeyer& k) {
    if (pfad.empty()) return false;
    TStringList sl;
    try {
        sl.LoadFromFile(pfad, TEncoding::Default);
    } catch (...) {
        return false;
    }
    const Integer n = sl.Count();
    if (n < 1) return true;
    k.Texte1 = sl[0];
    // The texts are spread over two lines in the file; the ";" joins them again into the single
    // list that Texte1 holds.
    if (n > 1) k.Texte1 += u";" + sl[1];
    for (Integer i = 1; i <= 12; ++i) {
        // With i from 1 to 12 the three groups lie at indexes 2 to 13, 14 to 25 and 26 to 37. Each
        // test makes sure that the line exists before it is read.
        if (n > 1 + i) k.Kuerzel1[i] = sl[1 + i];
        if (n > 13 + i) k.Frei1[i] = sl[13 + i] == u"1";
        if (n > 25 + i) k.Merken1[i] = sl[25 + i] == u"1";
    }
    return true;
}

// Counterpart of LiesKeyerDatei: the order and number of the lines must stay the same in both.
// Only the first set is written, and a failure is logged and reported as false.
bool SchreibeKeyerDatei(const String& pfad, const ToSetupGeraeteKeyer& k) {
    if (pfad.empty()) return false;
    TStringList sl;
    String z1, z2;
    // Texts 1 to 6 go to the first line and 7 to 12 to the second, separated by ";" with none at
    // the end, as the reader adds the one between the lines.
    for (Integer i = 1; i <= 6; ++i) z1 += (i > 1 ? u";" : u"") + KeyerText(k.Texte1, i);
    for (Integer i = 7; i <= 12; ++i) z2 += (i > 7 ? u";" : u"") + KeyerText(k.Texte1, i);
    sl.Add(z1);
    sl.Add(z2);
    for (Integer i = 1; i <= 12; ++i) sl.Add(k.Kuerzel1[i]);
    for (Integer i = 1; i <= 12; ++i) sl.Add(k.Frei1[i] ? u"1" : u"0");
    for (Integer i = 1; i <= 12; ++i) sl.Add(k.Merken1[i] ? u"1" : u"0");
    try {
        // Uses the same encoding as the reader, so umlauts come back as they were written.
        sl.SaveToFile(pfad, TEncoding::Default);
    } catch (...) {
        ProtokolliereAusnahme(u"keyer text file " + pfad);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Controller

TCWKeyerEingCtrl::TCWKeyerEingCtrl(TComponent* aowner_, Byte page_, const String& SavedateiName_)
    : aowner(aowner_), page(page_), SavedateiName(SavedateiName_) {}

// Runs the dialog and returns true only if it was closed with OK and the data were stored. An
// exception is logged and counts as not stored.
bool TCWKeyerEingCtrl::Execute() {
    NurUIThread("TCWKeyerEingCtrl.Execute");
    std::unique_ptr<TCWKeyerEingForm> f;
    bool ok = false;
    try {
        f = std::make_unique<TCWKeyerEingForm>(aowner, this);
        TCWKeyerEingRec r;
        InitDatenRec(r);
        f->DatenInForm(r);
        const TModalResult mr = f->ShowTransparentModal(nullptr);
        // However the window closes, a carrier keyed for tuning does not stay on.
        if (f->cDauerstrich->Checked()) Dauerstrich(false);
        // With another result the edits on the form are dropped together with the record.
        if (mr == mrOk) {
            f->DatenAusForm(r);
            SpeichereDatenRec(r);
            ok = true;
        }
    } catch (...) {
        ProtokolliereAusnahme(u"TCWKeyerEingCtrl.Execute");
        ok = false;
    }
    // The form holds a pointer to this controller and is destroyed before control returns to the
    // caller.
    f.reset();
    return ok;
}

// Loads one set from the current settings into the record. btnResetClick also uses it, to fetch a
// set that has just been reset, which is why it reads the settings afresh on each call.
void TCWKeyerEingCtrl::InitTexte(Byte nr, TCWKeyerEingRec& R) {
    ToSetupGeraeteKeyer k = Setups().getGeraete()->Keyer;
    // s points into the local copy k, so k has to outlive its use.
    TKeyerSatz s = KeyerSatz(k, nr);
    for (Integer i = 1; i <= 11; ++i) {
        R.Kuerzel[nr][i] = Ansi((*s.kuerzel)[i]);
        R.Texte[nr][i] = Ansi(KeyerText(*s.texte, i));
        R.Frei[nr][i] = (*s.frei)[i];
        R.Merken[nr][i] = (*s.merken)[i];
    }
    R.AutoATaste[nr] = *s.autoA;
    R.AutoETaste[nr] = *s.autoE;
}

// Fills the record in a fixed order: take over the text file, give empty sets their defaults, then
// read the sets. Reading earlier would show texts from before these changes.
void TCWKeyerEingCtrl::InitDatenRec(TCWKeyerEingRec& R) {
    R = TCWKeyerEingRec{};
    const String pfad = KeyerDateiPfad(SavedateiName);
    if (!pfad.empty()) {
        ToSetupGeraete g = *Setups().getGeraete();
        // The file's texts replace the first set in the settings right here, before the dialog
        // appears, so they stay in force even after a cancel. If the file can't be read, the
        // settings stay as they are.
        if (LiesKeyerDatei(pfad, g.Keyer)) Setups().setGeraete(std::move(g));
    }
    {
        const ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
        // The three tests are finished before the first ResetTexte, so k is not read again after a
        // reset has changed the settings. The block ends the reference's life for the same reason.
        const bool leer[4] = {false, KeyerSatzLeer(k.Texte1), KeyerSatzLeer(k.Texte2), KeyerSatzLeer(k.Texte3)};
        for (Byte n = 1; n <= 3; ++n)
            if (leer[n]) CWKeyerEingFkt().ResetTexte(n);
    }
    for (Byte n = 1; n <= 3; ++n) InitTexte(n, R);
    TKeyerSS& ks = KeyerSS();
    ToSetupGeraeteKeyer k = Setups().getGeraete()->Keyer;
    R.DauerstrichMoeglich = ks.KannDauerstrich();
    R.MonitorSound = k.MonitorSound;
    R.NullNeun = k.NullNeun;
    R.NullNeun2 = k.NullNeun2;
    R.Betriebszeichen = k.Betriebszeichen;
    R.Antwortauto = k.Antwortauto;
    R.Endeauto = k.Endeauto;
    R.Slash = k.Slash;
    R.Slash2 = k.Slash2;
    R.SofortSenden = k.SofortSenden;
    R.StopESC = k.StopESC;
    R.Schnellspeichern = k.Schnellspeichern;
    // Speed of the keyer type in use. If none is stored, the keyer's present speed is taken, and
    // failing that 100.
    R.BPMSpeed = SpeedFeld(k, ks.eKeyerTyp());
    if (R.BPMSpeed == 0) R.BPMSpeed = ks.GetSpeed();
    if (R.BPMSpeed == 0) R.BPMSpeed = 100;
    R.CQText = AnsiToString(ks.cq);
    if (R.CQText.empty()) R.CQText = u"TEST";
    R.EigLoc = ks.SendeEigLoc;
    R.EigDOK = ks.SendeEigDOK;
    R.ShowCQ = ShowCQ;
    R.ShowEigLoc = ShowEigLoc;
    R.ShowEigDOK = ShowEigDOK;
    // Only page 0 offers the choice between the three sets. On other pages the first set is shown
    // alone and the choice is locked.
    if (page == 0) {
        // The keyer counts its sets from 1 and the record from 0. With schema 2 the record holds
        // 1, which selects the second radio button; 0, meaning no set chosen, also ends up at the
        // first.
        R.Schema = ks.schema > 0 ? ks.schema - 1 : 0;
        R.SchemaWaehlbar = true;
    } else {
        R.Schema = 0;
        R.SchemaWaehlbar = false;
    }
}

// Writes the record to the settings, the running keyer and, if there is a save name, the text
// file. It changes a copy of the device settings and hands that over in one go, so fields the
// dialog doesn't show keep their values.
void TCWKeyerEingCtrl::SpeichereDatenRec(const TCWKeyerEingRec& R) {
    TKeyerSS& ks = KeyerSS();
    ToSetupGeraete g = *Setups().getGeraete();
    ToSetupGeraeteKeyer& k = g.Keyer;
    for (Byte n = 1; n <= 3; ++n) {
        // The pointers in s lead into g, so the assignments below change the copy that is stored
        // later.
        TKeyerSatz s = KeyerSatz(k, n);
        String zeile;
        for (Integer i = 1; i <= 11; ++i) {
            (*s.kuerzel)[i] = R.Kuerzel[n][i];
            // The eleven texts are packed into one line, each followed by ";". A text containing
            // that character would shift the ones behind it; the edit fields replace it with a
            // blank for this reason.
            zeile += R.Texte[n][i] + u";";
            (*s.frei)[i] = R.Frei[n][i];
            (*s.merken)[i] = R.Merken[n][i];
        }
        *s.texte = zeile;
        *s.autoA = static_cast<Byte>(R.AutoATaste[n]);
        *s.autoE = static_cast<Byte>(R.AutoETaste[n]);
    }
    k.MonitorSound = R.MonitorSound;
    k.NullNeun = R.NullNeun;
    k.NullNeun2 = R.NullNeun2;
    k.Betriebszeichen = R.Betriebszeichen;
    k.Antwortauto = R.Antwortauto;
    k.Endeauto = R.Endeauto;
    k.Slash = R.Slash;
    k.Slash2 = R.Slash2;
    k.SofortSenden = R.SofortSenden;
    k.StopESC = R.StopESC;
    k.Schnellspeichern = R.Schnellspeichern;
    // On other pages the record always carries 0, and storing that would overwrite the user's
    // choice of set.
    if (page == 0) ks.schema = R.Schema + 1;
    // Must happen before g is moved away, as the reference leads into it. It selects the same
    // field that InitDatenRec read.
    SpeedFeld(k, ks.eKeyerTyp()) = R.BPMSpeed;
    Setups().setGeraete(std::move(g));
    ks.SetSpeed(R.BPMSpeed);
    ks.cq = StringToAnsi(R.CQText);
    ks.SendeEigLoc = R.EigLoc;
    ks.SendeEigDOK = R.EigDOK;
    const String pfad = KeyerDateiPfad(SavedateiName);
    // k belongs to the moved g and can't be used any more, so the file is written from the
    // settings just stored.
    if (!pfad.empty()) SchreibeKeyerDatei(pfad, Setups().getGeraete()->Keyer);
}

void TCWKeyerEingCtrl::setup() { ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartKeyer); }

void TCWKeyerEingCtrl::Dauerstrich(bool anaus) { KeyerSS().Dauerstrich(anaus); }

// ---------------------------------------------------------------------------------------------
// Form

TCWKeyerEingForm::TCWKeyerEingForm(TComponent* aowner, TCWKeyerEingCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    // Builds the whole window in code. The general tab comes first, then the three text tabs, and
    // InitForm and FormCreate run last because they need the finished controls.
    TComponent::SetName(u"CWKeyerEingForm");
    SetCaption(u"CW-Keyer");
    SetHelpContext(kHilfeCWKeyerEingabe);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    // The form receives keys before the focused control does, so Escape reaches FormKeyDown from
    // every edit field.
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    constexpr Integer breite = 820;
    SetClientSize(breite, 660);

    panelCaptions = Neu<TqkPanel>(this, this, u"panelCaptions");
    panelCaptions->SetBevelOuter(bvNone);
    panelCaptions->SetHeight(62);
    panelCaptions->SetAlign(alTop);
    lCaption1 = Neu<TLabel>(this, panelCaptions, u"lCaption1");
    lCaption1->SetBounds(16, 8, 500, 24);
    lCaption1->Font().SetHeight(-19);
    lCaption1->SetCaption(u"CW-Keyer-Einstellungen");
    lCaption2 = Neu<TLabel>(this, panelCaptions, u"lCaption2");
    lCaption2->SetBounds(16, 38, 600, 16);
    lCaption2->Font().SetStyle(fsBold);
    lCaption2->SetCaption(u"Funktionen und Texte der F-Tasten editieren");

    panelbuttonskv4 = Neu<TqkPanel>(this, this, u"panelbuttonskv4");
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetAlign(alBottom);
    btnhilfekv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btnhilfekv4");
    btnhilfekv4->SetqkKind(bkHelp);
    btnhilfekv4->SetBounds(12, 8, 100, 30);
    btnhilfekv4->OnClick = [this](TObject*) { btnhilfekv4Click(); };
    qkBitBtn1 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"qkBitBtn1");
    qkBitBtn1->SetBounds(124, 8, 130, 30);
    qkBitBtn1->SetCaption(u"Gerätesetup");
    qkBitBtn1->OnClick = [this](TObject*) { qkBitBtn1Click(); };
    btnabbruchkv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btnabbruchkv4");
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetCaption(u"&Abbrechen");
    btnabbruchkv4->SetBounds(breite - 12 - 110, 8, 110, 30);
    // Setting a modal result ends the modal display; Execute saves for mrOk alone.
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnEndekv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btnEndekv4");
    btnEndekv4->SetqkKind(bkUebernahme);
    btnEndekv4->SetCaption(u"&OK");
    btnEndekv4->SetBounds(breite - 12 - 110 - 8 - 110, 8, 110, 30);
    btnEndekv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };

    pages = Neu<TPageControl>(this, this, u"pages");
    // Takes the space left between the caption panel at the top and the button panel at the
    // bottom.
    pages->SetAlign(alClient);
    // Tabs appear in the order of these calls, so moving one changes its position on screen.
    auto seite = [&](const String& name, const String& text) {
        auto* t = new TTabSheet(this);
        t->TComponent::SetName(name);
        t->SetPageControl(pages);
        t->SetCaption(text);
        return t;
    };
    taballgemein = seite(u"taballgemein", u"Allgemein");

    // "Allgemein"
    TWinControl* a = taballgemein;
    Beschriftung(this, a, 16, 12, 200, u"Text-Einstellung", true);
    for (Integer n = 1; n <= 3; ++n) {
        rTextSchema[n] = Neu<TRadioButton>(this, a, u"rTextSchema" + IntToStr(n));
        rTextSchema[n]->SetBounds(16 + (n - 1) * 130, 34, 125, 20);
        rTextSchema[n]->SetCaption(kSatzName[n]);
        rTextSchema[n]->OnClick = [this](TObject*) { cTextschemaClick(); };
    }
    Beschriftung(this, a, 16, 58, 560, u"Die Texte können oben über die Reiter eingesehen und verändert werden.");
    Beschriftung(this, a, 420, 12, 110, u"Geschwindigkeit");
    eSpeed = Neu<TSpinEdit>(this, a, u"eSpeed");
    // The same range of 20 to 300 that the CAT speed commands keep to.
    eSpeed->SetMinValue(20);
    eSpeed->SetMaxValue(300);
    eSpeed->SetBounds(530, 9, 60, 22);
    Beschriftung(this, a, 596, 12, 40, u"BpM");
    lCQ = Beschriftung(this, a, 650, 12, 30, u"CQ");
    eCQ = Neu<TEdit>(this, a, u"eCQ");
    eCQ->SetBounds(680, 9, 100, 22);
    Integer y = 84;
    // Places one checkbox and moves y down by 24 for the next, so the order of the calls is the
    // order on screen. The first stands at 84 and the fourteenth at 396.
    auto zeile = [&](TCheckBox*& c, const String& name, const String& text) {
        c = Box(this, a, name, 16, y, 770, text);
        y += 24;
    };
    zeile(cEigLoc, u"cEigLoc", u"eigenem Loc in CtrlNr senden");
    zeile(cEigDOK, u"cEigDOK", u"eigenen DOK in CtrlNr senden");
    zeile(cAntwortAuto, u"cAntwortAuto", kAntwortText);
    zeile(cEndeAuto, u"cEndeAuto", kEndeText);
    zeile(cNullNeun, u"cNullNeun", u"RST: 0 durch T und 9 durch N ersetzen");
    zeile(cNullNeun2, u"cNullNeun2", u"CtrlNr: 0 durch T und 9 durch N ersetzen");
    zeile(cSlash, u"cSlash", u"zwischen den einzelnen Werten der Kontrollnummer #CtrlNr ein / senden");
    zeile(cslash2, u"cslash2", u"nach #RST (z.B. 599) ein / senden");
    zeile(cStopESC, u"cStopESC", u"Stop mit ESC statt Leertaste");
    zeile(cSchnellspeichern, u"cSchnellspeichern", u"Schnellspeichern ohne Abfrage von Web-Datenbanken");
    zeile(csofortsenden, u"csofortsenden",
          u"Texte aus Eingabefenstern nach Zeicheneingabe sofort senden (\"Morseschreibmaschine\")");
    zeile(cBetriebszeichen, u"cBetriebszeichen", u"Betriebszeichen ohne Abstand: AR, SK, KN, EB, BT");
    zeile(cDauerstrich, u"cDauerstrich", u"Dauerstrich senden");
    zeile(cSoundkarte, u"cSoundkarte", u"Morsezeichen über Soundkarte mithören");
    // Display only: the stored value is put in and read back unchanged, but the user can't switch
    // it.
    cSoundkarte->SetEnabled(false);
    cDauerstrich->OnClick = [this](TObject*) { cDauerstrichClick(); };

    // The three text tabs.
    const char16_t* const satzname[4] = {u"", u"tabcontest", u"tabqso", u"tabdxpedition"};
    for (Integer n = 1; n <= 3; ++n) {
        TTabSheet* t = seite(satzname[n], kTabName[n]);
        tabTexte[n] = t;
        Beschriftung(this, t, 50, 6, 160, u"Kürzel im Schalter", true);
        Beschriftung(this, t, 220, 6, 300, u"gesendeter Text", true);
        Beschriftung(this, t, 640, 0, 80, u"Eingabe- fenster", true)->SetHeight(26);
        Beschriftung(this, t, 730, 6, 60, u"merken", true);
        for (Integer k = 1; k <= 11; ++k) {
            // Rows are 25 apart: key 1 stands at 26 and key 11 at 276.
            const Integer zy = 26 + (k - 1) * 25;
            // Set and key number in a row, such as "13" for key 3 of set 1 or "111" for its key
            // 11. The set has one digit, so the names stay distinct.
            const String nk = IntToStr(n) + IntToStr(k);
            Beschriftung(this, t, 12, zy + 3, 34, u"F" + IntToStr(k));
            eK[n][k] = Neu<TEdit>(this, t, u"eK" + nk);
            eK[n][k]->SetBounds(50, zy, 160, 22);
            eT[n][k] = Neu<TEdit>(this, t, u"eT" + nk);
            eT[n][k]->SetBounds(220, zy, 410, 22);
            // ";" separates the keys in the stored line: a text cannot hold one.
            TEdit* e = eT[n][k];
            e->OnChange = [e](TObject*) {
                String s = e->Text();
                // SetText below triggers OnChange again; that second call finds no ";" and ends
                // here.
                if (s.find(u';') == String::npos) return;
                // Setting the text moves the caret, so its place is kept and restored. It still
                // fits, as characters are swapped one for one and the length stays.
                const Integer pos = e->SelStart();
                for (Char& c : s)
                    if (c == u';') c = u' ';
                e->SetText(s);
                e->SetSelStart(pos);
            };
            cf[n][k] = Box(this, t, u"cf" + nk, 660, zy + 1, 20, String());
            cm[n][k] = Box(this, t, u"cm" + nk, 745, zy + 1, 20, String());
            // n and k are captured by value, because the handler runs long after the loops have
            // ended.
            cf[n][k]->OnClick = [this, n, k](TObject*) { cf11Click(n, k); };
        }
        // First row below the eleven keys: 26 + 275 + 8 = 309. The remaining controls of the tab
        // are placed relative to it.
        const Integer by = 26 + 11 * 25 + 8;
        Beschriftung(this, t, 12, by, 620,
             u"Text, der nach Eingabe von Call oder letztem RSTsent-Wert automatisch gesendet werden kann:");
        cAutoATaste[n] = TastenListe(this, t, u"cAutoATaste" + IntToStr(n), 640, by - 3);
        Beschriftung(this, t, 12, by + 26, 620, u"Text, der beim Speichern des QSOs  automatisch gesendet werden kann:");
        cAutoETaste[n] = TastenListe(this, t, u"cAutoETaste" + IntToStr(n), 640, by + 23);
        // A different key changes the caption and visibility of the matching checkbox on the
        // general tab.
        cAutoATaste[n]->OnChange = [this](TObject*) { cTextschemaClick(); };
        cAutoETaste[n]->OnChange = [this](TObject*) { cTextschemaClick(); };
        Beschriftung(this, t, 12, by + 56, 110, u"Eingabefenster:", true);
        Beschriftung(this, t, 124, by + 56, 660,
             u"Vor dem Senden erscheint eine Text-Eingabezeile. Diese kann mit Text vorbesetzt oder leer sein.");
        Beschriftung(this, t, 12, by + 76, 110, u"merken:", true);
        Beschriftung(this, t, 124, by + 76, 660, u"In diese Eingabezeile eingetragener Text verbleibt darin bis zum Programmende.");
        btnReset[n] = Neu<TqkBitBtn>(this, t, u"btnReset" + IntToStr(n));
        btnReset[n]->SetBounds(12, by + 102, 250, 28);
        btnReset[n]->SetCaption(u"zurücksetzen auf Voreinstellungen ");
        // A copy per tab, so each button resets its own set.
        const Byte nr = static_cast<Byte>(n);
        btnReset[n]->OnClick = [this, nr](TObject*) { btnResetClick(nr); };
    }

    TabSheet3 = seite(u"TabSheet3", u"  Übersicht && Schlüsselworte  ");
    Memo1 = Neu<TMemo>(this, TabSheet3, u"Memo1");
    Memo1->SetAlign(alClient);
    Memo1->SetReadOnly(true);

    // Connected for the whole form; together with the key preview it makes Escape cancel the
    // dialog.
    OnKeyDown = [this](TObject*, Word& key, TShiftState shift) { FormKeyDown(key, shift); };
    InitForm();
    FormCreate();
}

void TCWKeyerEingForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    kv::detail::DialogFormLayout(this);
    // The captions are kept as templates while their brackets are still empty. cTextschemaClick
    // overwrites them later, so this must come before the first DatenInForm.
    antwortVorlage_ = cAntwortAuto->Caption();
    endeVorlage_ = cEndeAuto->Caption();
    Memo1->Lines().Clear();
    for (const char16_t* z : kSchluesselworte) Memo1->Lines().Add(Uebersetze(z));
    // Some entries are padded with blanks, which line up only in a font of fixed width.
    Memo1->Font().SetName(Setups().GetFontNameFixed());
    qkBitBtn1->SetVisible(!Setups().KV7Fkt(eKV7FktRechts));
}

// Puts the record into the controls. Besides the start of the dialog, btnResetClick uses it too,
// so it has to set every control whose state depends on the record and ends on the general tab.
void TCWKeyerEingForm::DatenInForm(const TCWKeyerEingRec& R) {
    for (Integer n = 1; n <= 3; ++n) {
        for (Integer k = 1; k <= 11; ++k) {
            eK[n][k]->SetText(R.Kuerzel[n][k]);
            eT[n][k]->SetText(R.Texte[n][k]);
            cm[n][k]->SetChecked(R.Merken[n][k]);
        }
        // Runs after the Merken boxes are set, since cf11Click clears and locks such a box when
        // its Frei box is off.
        for (Integer k = 1; k <= 11; ++k) {
            cf[n][k]->SetChecked(R.Frei[n][k]);
            // Called directly because SetChecked triggers no click if the state doesn't change,
            // and the lock would then be missing.
            cf11Click(n, k);
        }
    }
    cDauerstrich->SetEnabled(R.DauerstrichMoeglich);
    cSoundkarte->SetChecked(R.MonitorSound);
    cNullNeun->SetChecked(R.NullNeun);
    cNullNeun2->SetChecked(R.NullNeun2);
    cBetriebszeichen->SetChecked(R.Betriebszeichen);
    cAntwortAuto->SetChecked(R.Antwortauto);
    cEndeAuto->SetChecked(R.Endeauto);
    cSlash->SetChecked(R.Slash);
    cslash2->SetChecked(R.Slash2);
    csofortsenden->SetChecked(R.SofortSenden);
    cStopESC->SetChecked(R.StopESC);
    cSchnellspeichern->SetChecked(R.Schnellspeichern);
    for (Integer n = 1; n <= 3; ++n) {
        // A stored key number outside 0 to 11 is shown as "-" and is saved as 0 with the next OK.
        cAutoATaste[n]->SetItemIndex(R.AutoATaste[n] >= 0 && R.AutoATaste[n] <= 11 ? R.AutoATaste[n] : 0);
        cAutoETaste[n]->SetItemIndex(R.AutoETaste[n] >= 0 && R.AutoETaste[n] <= 11 ? R.AutoETaste[n] : 0);
    }
    eSpeed->SetValue(R.BPMSpeed);
    eCQ->SetText(R.CQText);
    cEigLoc->SetChecked(R.EigLoc);
    cEigDOK->SetChecked(R.EigDOK);
    eCQ->SetVisible(R.ShowCQ);
    lCQ->SetVisible(R.ShowCQ);
    cEigLoc->SetVisible(R.ShowEigLoc);
    cEigDOK->SetVisible(R.ShowEigDOK);
    pages->SetActivePage(taballgemein);
    // Without a choice of sets only the first text tab remains visible.
    tabTexte[2]->SetTabVisible(R.SchemaWaehlbar);
    tabTexte[3]->SetTabVisible(R.SchemaWaehlbar);
    // An invalid set number falls back to the first. The record's 0 to 2 become the buttons 1 to
    // 3.
    const Integer schema = R.Schema >= 0 && R.Schema <= 2 ? R.Schema : 0;
    rTextSchema[schema + 1]->SetChecked(true);
    // Needed even if the button was already checked, since no click is triggered then and the
    // captions would keep an old key name.
    cTextschemaClick();
    for (Integer n = 1; n <= 3; ++n) rTextSchema[n]->SetEnabled(R.SchemaWaehlbar);
}

// Collects what the user can edit. The flags for visibility and permission are not filled in here;
// a caller that passes the record back to DatenInForm has to add them.
void TCWKeyerEingForm::DatenAusForm(TCWKeyerEingRec& R) {
    for (Integer n = 1; n <= 3; ++n) {
        for (Integer k = 1; k <= 11; ++k) {
            // The detour through the ANSI code page shows in the record what storage will keep of
            // characters outside it.
            R.Kuerzel[n][k] = Ansi(eK[n][k]->Text());
            R.Texte[n][k] = Ansi(eT[n][k]->Text());
            R.Frei[n][k] = cf[n][k]->Checked();
            R.Merken[n][k] = cm[n][k]->Checked();
        }
        // A list without a selection has index -1, which is stored as 0 for no key.
        R.AutoATaste[n] = std::max<Integer>(0, cAutoATaste[n]->ItemIndex());
        R.AutoETaste[n] = std::max<Integer>(0, cAutoETaste[n]->ItemIndex());
    }
    R.MonitorSound = cSoundkarte->Checked();
    R.NullNeun = cNullNeun->Checked();
    R.NullNeun2 = cNullNeun2->Checked();
    R.Betriebszeichen = cBetriebszeichen->Checked();
    R.Antwortauto = cAntwortAuto->Checked();
    R.Endeauto = cEndeAuto->Checked();
    R.Slash = cSlash->Checked();
    R.Slash2 = cslash2->Checked();
    R.SofortSenden = csofortsenden->Checked();
    R.StopESC = cStopESC->Checked();
    R.Schnellspeichern = cSchnellspeichern->Checked();
    R.BPMSpeed = eSpeed->Value();
    R.CQText = Ansi(eCQ->Text());
    R.EigLoc = cEigLoc->Checked();
    R.EigDOK = cEigDOK->Checked();
    // Back to the record's count from 0; if neither the second nor the third button is checked,
    // the first set applies.
    R.Schema = rTextSchema[2]->Checked() ? 1 : rTextSchema[3]->Checked() ? 2 : 0;
}

void TCWKeyerEingForm::FormKeyDown(Word& Key, TShiftState) {
    if (Key == VK_ESCAPE) {
        // The key is used up, so no control handles it a second time.
        Key = 0;
        SetModalResult(mrCancel);
    }
}

// Keeps the rule that Merken is possible only with Frei: without the input line there is nothing
// to remember.
void TCWKeyerEingForm::cf11Click(Integer satz, Integer taste) {
    TCheckBox* m = cm[satz][taste];
    if (!m) return;
    if (cf[satz][taste]->Checked()) {
        m->SetEnabled(true);
    } else {
        // Cleared before it is locked, otherwise a checked box would remain that the user could no
        // longer remove and that would be saved.
        m->SetChecked(false);
        m->SetEnabled(false);
    }
}

// Brings the two automatic-sending boxes in line with the keys chosen for the selected set. It
// runs on a change of set or key and when data are loaded.
void TCWKeyerEingForm::cTextschemaClick() {
    // A click can arrive while the window is still being built. The list of set 3 is the last of
    // those used here, so its presence shows that the others exist.
    if (!cAntwortAuto || !cAutoATaste[1] || !cAutoETaste[3]) return;
    const Integer n = rTextSchema[2]->Checked() ? 2 : rTextSchema[3]->Checked() ? 3 : 1;
    const String a = cAutoATaste[n]->Text();
    const String e = cAutoETaste[n]->Text();
    // Built from the template, not from the caption shown, so that each change starts from the
    // empty brackets. With F3 chosen the text reads "[F3]-Taste".
    cAntwortAuto->SetCaption(MitTaste(antwortVorlage_, a));
    // Without a key the option has no text to send and is hidden. Its check mark stays and is
    // saved all the same.
    cAntwortAuto->SetVisible(a != u"-" && !a.empty());
    cEndeAuto->SetCaption(MitTaste(endeVorlage_, e));
    cEndeAuto->SetVisible(e != u"-" && !e.empty());
}

// Takes effect at once, not only after OK; Execute switches the carrier off when the dialog closes
// with the box still checked.
void TCWKeyerEingForm::cDauerstrichClick() { Ctrl->Dauerstrich(cDauerstrich->Checked()); }

// Resets one set to its defaults without losing unsaved edits elsewhere: the form is read into a
// record, this set is exchanged in it, and everything is displayed again. The reset is already in
// the settings and is not undone by a cancel.
void TCWKeyerEingForm::btnResetClick(Byte nr) {
    TCWKeyerEingRec r;
    DatenAusForm(r);
    // DatenAusForm leaves these five flags out. They are recovered from the state of the controls,
    // otherwise DatenInForm would hide or lock them.
    r.DauerstrichMoeglich = cDauerstrich->Enabled();
    r.ShowCQ = eCQ->Visible();
    r.ShowEigLoc = cEigLoc->Visible();
    r.ShowEigDOK = cEigDOK->Visible();
    r.SchemaWaehlbar = rTextSchema[1]->Enabled();
    CWKeyerEingFkt().ResetTexte(nr);
    // Has to follow ResetTexte, because it fetches the set from the settings that were changed
    // there.
    Ctrl->InitTexte(nr, r);
    DatenInForm(r);
    // DatenInForm has switched to the general tab; this returns to the set the user was working
    // on.
    pages->SetActivePage(tabTexte[nr]);
}

void TCWKeyerEingForm::qkBitBtn1Click() { Ctrl->setup(); }

void TCWKeyerEingForm::btnhilfekv4Click() { Application->HelpContext(kHilfeCWKeyerEingabe); }
