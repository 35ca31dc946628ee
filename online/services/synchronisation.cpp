#include "online/services/synchronisation.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/program_messages.h"
#include "mainwin/window/wartungsdienste_rolle.h"
#include "platform/db/db_validate.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/winskal.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

constexpr Integer kHilfe = 701000013;
constexpr const char16_t* kTitel = u"Synchronisation";
// A received file waits under the target's name with this ending until it passed the check.
constexpr const char16_t* kNeu = u".neu";

TPanel* Flaeche(TComponent* owner, TWinControl* parent, const String& name) {
    auto* p = Neu<TPanel>(owner, parent, name);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    return p;
}

TLabel* Etikett(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x, Integer y, Integer w,
                Integer h = 18) {
    auto* l = Neu<TLabel>(owner, parent, name);
    l->SetAutoSize(false);
    l->SetWordWrap(h > 18);
    l->SetCaption(text);
    l->SetBounds(x, y, w, h);
    return l;
}

TLabel* Link(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x, Integer y, Integer w) {
    TLabel* l = Etikett(owner, parent, name, text, x, y, w);
    l->Font().SetColor(clBlue);
    l->Font().SetStyle(fsUnderline);
    l->SetCursor(crHandPoint);
    return l;
}

// The kind first: it brings its own caption, which the button's text replaces.
TqkBitBtn* Knopf(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x, Integer y, Integer w,
                 Integer h = 28, std::optional<TqkBitBtnKind> kind = std::nullopt) {
    auto* k = Neu<TqkBitBtn>(owner, parent, name);
    if (kind) k->SetqkKind(*kind);
    k->SetCaption(text);
    k->SetBounds(x, y, w, h);
    return k;
}

const char16_t* Wort(enumTetherFortschritt s) {
    switch (s) {
    case eTetherFortschritt_WarteAufVerbindung: return u"WarteAufVerbindung";
    case eTetherFortschritt_Verbunden: return u"Verbunden";
    case eTetherFortschritt_Angefordert: return u"Angefordert";
    case eTetherFortschritt_StartEmpfang: return u"StartEmpfang";
    case eTetherFortschritt_Empfangen: return u"Empfangen";
    case eTetherFortschritt_Gespeichert: return u"Gespeichert";
    case eTetherFortschritt_SpeicherFehler: return u"Speicherfehler";
    case eTetherFortschritt_ComFehler: return u"ComFehler";
    case eTetherFortschritt_LadeFehler: return u"LadeFehler";
    case eTetherFortschritt_Reset: return u"Reset";
    case eTetherFortschritt_AbbruchDatenaustausch: return u"Abbruch Datenaustausch";
    default: return u"";
    }
}

void Prot(const String& a, const String& b = String()) {
    if (oTetheringSS) oTetheringSS->Prot(a, b);
}

// The position of a database name in the table's order, -1 for any other name.
Integer DatenbankPosition(const String& name) {
    const auto& arten = TetherDatenbanken();
    for (std::size_t i = 0; i < arten.size(); ++i)
        if (TetherDatenbankName(arten[i]) == name) return Integer(i);
    return -1;
}

}  // namespace

bool IstGesundeDatenbank(const String& pfad) {
    {
        std::ifstream in(StringToUtf8(pfad), std::ios::binary);
        char kopf[16] = {};
        if (!in.read(kopf, 16) || std::string(kopf, 16) != std::string("SQLite format 3\0", 16)) return false;
    }
    try {
        TFDSQLiteValidate v;
        v.SetDatabase(pfad);
        return v.CheckOnly();
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Controller

bool TSynchronisationCtrl::Gewaehlt(Integer i) const {
    switch (i) {
    case 0: return LadenZuvuzev;
    case 1: return LadenStatistik;
    case 2: return LadenCallListe;
    case 3: return LadenEinstellungen;
    case 4: return LadenWeitere;
    default: return false;
    }
}

bool TSynchronisationCtrl::Execute() {
    Prot(u"TSynchronisationCtrl.Execute in");
    bool ok = false;
    auto* f = new TSynchronisationForm(aowner, this);
    Synchronisation = f;
    TSynchronisationCtrlRec R;
    R.lDatenschutzapp_b = !Setups().getExtern()->Programme.NutzeApp;
    R.cipadresse_s = Setups().getExtern()->Web.SynchronisationIP;
    altTetherIP = Setups().getExtern()->Web.AktTetherIP;
    try {
        f->DatenInForm(R);
        ok = f->ShowTransparentModal(nullptr) == mrOk;
        if (ok) {
            f->DatenAusForm(R);
            Setups().getExtern()->Web.SynchronisationIP = R.cipadresse_s;
        }
    } catch (...) {
        ProtokolliereAusnahme(u"TSynchronisationCtrl.Execute");
    }
    Setups().getExtern()->Web.AktTetherIP = altTetherIP;
    Synchronisation = nullptr;
    delete f;
    Prot(u"TSynchronisationCtrl.Execute out");
    return ok;
}

void TSynchronisationCtrl::StartSynchronisation(const TSynchronisationCtrlRec& R) {
    Prot(u"StartSynchronisation in");
    bool logbuch = false;
    if (oProgrammFkt) ProgrammFkt().EntferneAlleDateien(logbuch, false, false);
    if (Synchronisation) Synchronisation->lStatus->SetCaption(u"AutoBackup...");
    if (Application) Application->ProcessMessages();
    // Before anything is replaced; without the backup module its stand-in tells the user so.
    Wartungsdienste().BackupAuto(true, false);
    LadenZuvuzev = R.cLogs_b;
    LadenStatistik = R.cStatistik_b;
    LadenCallListe = R.cCallliste_b;
    LadenEinstellungen = R.ceinstellungen_b;
    LadenWeitere = R.cweitere_b;
    Geladen = {};
    Setups().getExtern()->Web.AktTetherIP = R.cipadresse_s;
    LadeNaechste(-1);
    Prot(u"StartSynchronisation out");
}

bool TSynchronisationCtrl::LadeNaechste(Integer nach) {
    for (Integer i = nach + 1; i < 5; ++i)
        if (Gewaehlt(i) && !Geladen[std::size_t(i)]) {
            Lade(i);
            return true;
        }
    return false;
}

void TSynchronisationCtrl::Lade(Integer i) {
    const String name = TetherDatenbankName(TetherDatenbanken()[std::size_t(i)]);
    Prot(u"Lade", name);
    CmdLadeZuvuzev = true;
    if (!Synchronisation) return;
    Synchronisation->TetheringShowHinweisPrim();
    Synchronisation->WarteAufAntwort(true);
    TSynchronisationForm* f = Synchronisation;
    TetheringSS().LadeDatei(name, TetherDatenbankPfad(name) + kNeu,
                            [f](enumTetherFortschritt st, const String& n, const String& s) { f->OnTetherLadeFortschritt(st, n, s); });
}

void TSynchronisationCtrl::Einstellungen() {
    if (oProgrammFkt) ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartApp);
}

// ---------------------------------------------------------------------------------------------
// Window

TSynchronisationForm::TSynchronisationForm(TComponent* aowner, TSynchronisationCtrl* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    // While the window is open this program takes the app's part of the resources.
    if (oTetheringSS) vorherSync_ = oTetheringSS->Synchronisation.exchange(true);
    SetName(u"Synchronisation");
    SetCaption(Uebersetze(kTitel));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(384, 502);
    SetHelpContext(kHilfe);
    if (oWinskal) SetScaled(Winskal().Skal10(this, false));

    panelTitel = Flaeche(this, this, u"panelTitel");
    panelTitel->SetAlign(alTop);
    panelTitel->SetHeight(54);
    panelTitel->SetParentColor(false);
    panelTitel->SetColor(clNavy);
    TLabel* titel = Etikett(this, panelTitel, u"lTitel", Uebersetze(kTitel), 16, 6, 352, 24);
    titel->Font().SetColor(clWhite);
    titel->Font().SetSize(13);
    titel->Font().SetStyle(fsBold);
    TLabel* unter = Etikett(this, panelTitel, u"lUntertitel", Uebersetze(u"Dateiauswahl"), 16, 32, 352);
    unter->Font().SetColor(clWhite);

    Label2 = Etikett(this, this, u"Label2",
                     Uebersetze(u"Mit dieser Funktion werden die wichtigsten Dateien von einem anderen Korvane in das aktuelle "
                                u"Korvane geholt. Dazu muß das andere Korvane eingeschaltet sein und eine LAN-, WLAN- oder "
                                u"Bluetooth-Verbindung bestehen."),
                     16, 62, 352, 66);
    Label2->Font().SetColor(clNavy);
    Label3 = Link(this, this, u"Label3", Uebersetze(u"siehe auch App-Einstellungen"), 16, 130, 250);
    Label3->OnClick = [this](TObject*) { Ctrl->Einstellungen(); };
    lDatenschutzApp = Etikett(this, this, u"lDatenschutzApp",
                              Uebersetze(u"Bei <Startfenster - Extras - Datenschutz> wurde die Verbindung zu and.Korvane ausgeschaltet."),
                              16, 150, 352, 34);
    lDatenschutzApp->Font().SetColor(clRed);
    lDatenschutzApp->SetVisible(false);

    PanelDateien = Flaeche(this, this, u"PanelDateien");
    PanelDateien->SetBounds(0, 188, 384, 212);
    Label1 = Etikett(this, PanelDateien, u"Label1", Uebersetze(u"Auswahl der Dateien, die vom anderen Korvane geholt werden sollen:"), 16,
                     0, 352, 34);
    const char16_t* namen[] = {u"clogs", u"cstatistik", u"cCallliste", u"ceinstellungen", u"cweitere"};
    const char16_t* texte[] = {u"alle Logbücher", u"Statistik", u"Call-Liste", u"Einstellungen", u"weitere Datendateien"};
    const char16_t* labels[] = {u"lLogbuecher", u"lStatistik", u"lCallliste", u"leinstellungen", u"lweitere"};
    std::array<TqkCheckBox*, 5> boxen{};
    for (std::size_t i = 0; i < 5; ++i) {
        auto* c = Neu<TqkCheckBox>(this, PanelDateien, namen[i]);
        c->SetCaption(Uebersetze(texte[i]));
        c->SetBounds(24, 38 + Integer(i) * 26, 210, 22);
        c->OnClick = [this](TObject*) { clogsClick(); };
        boxen[i] = c;
        ergebnis[i] = Etikett(this, PanelDateien, labels[i], String(), 244, 40 + Integer(i) * 26, 124);
        ergebnis[i]->Font().SetColor(clGreen);
    }
    clogs = boxen[0];
    cstatistik = boxen[1];
    cCallliste = boxen[2];
    ceinstellungen = boxen[3];
    cweitere = boxen[4];
    lalle = Link(this, PanelDateien, u"lalle", Uebersetze(u"alle 5 Dateien auswählen"), 24, 170, 190);
    lalle->OnClick = [this](TObject*) { lalleClick(); };
    Label4 = Link(this, PanelDateien, u"Label4", Uebersetze(u"Einstellungen"), 244, 170, 124);
    Label4->OnClick = [this](TObject*) { Label4Click(); };
    lIP = Etikett(this, PanelDateien, u"lIP", String(), 16, 192, 352);
    lIP->SetAlignment(taRightJustify);
    lIP->Font().SetColor(clGray);

    panelEinstellungen = Flaeche(this, this, u"panelEinstellungen");
    panelEinstellungen->SetBounds(0, 188, 384, 212);
    panelEinstellungen->SetVisible(false);
    Label5 = Etikett(this, panelEinstellungen, u"Label5",
                     Uebersetze(u"Normalerweise sucht Korvane den anderen PC im gleichen IP-Subnetz, so dass hier keine spezielle "
                                u"Angabe notwendig ist.") +
                         u"\n" +
                         Uebersetze(u"Befindet sich der andere PC jedoch in einem anderen Subnetz, dann kann hier dieses Subnetz in "
                                    u"der Form 192.168.4.0 angegebenwerden oder es wird die genaue IP-Adresse in der Form "
                                    u"192.168.4.123 eingegeben."),
                     16, 0, 352, 130);
    eIPAdresse = Neu<TqkEdit>(this, panelEinstellungen, u"eIPAdresse");
    eIPAdresse->SetBounds(16, 138, 220, 22);
    eIPAdresse->SetMaxLength(255);
    lzurueck = Link(this, panelEinstellungen, u"lzurueck", Uebersetze(u"zur Dateiauswahl"), 16, 172, 200);
    lzurueck->OnClick = [this](TObject*) { lzurueckClick(); };

    lStatus = Etikett(this, this, u"lStatus", String(), 16, 402, 352);
    lStatus->SetAlignment(taCenter);

    rectTetheringhinweis = Flaeche(this, this, u"rectTetheringhinweis");
    rectTetheringhinweis->SetBounds(16, 422, 352, 32);
    rectTetheringhinweis->SetParentColor(false);
    rectTetheringhinweis->SetVisible(false);
    lTetheringHinweis = Etikett(this, rectTetheringhinweis, u"lTetheringHinweis", String(), 8, 8, 196);
    lTetheringHinweis->Font().SetColor(clWhite);
    btnTetheringAbbruch = Knopf(this, rectTetheringhinweis, u"btnTetheringAbbruch", Uebersetze(u"Abbruch"), 208, 4, 68, 24);
    btnTetheringAbbruch->OnClick = [this](TObject*) { btnTetheringAbbruchClick(); };
    btnTetheringReset = Knopf(this, rectTetheringhinweis, u"btnTetheringReset", Uebersetze(u"Reset"), 280, 4, 68, 24);
    btnTetheringReset->OnClick = [this](TObject*) { btnTetheringResetClick(); };

    panelButtons = Flaeche(this, this, u"panelButtons");
    panelButtons->SetAlign(alBottom);
    panelButtons->SetHeight(42);
    btnhilfekv4 = Knopf(this, panelButtons, u"btnhilfekv4", Uebersetze(u"Hilfe"), 16, 7, 100, 28, bkHelp);
    btnhilfekv4->OnClick = [](TObject*) {
        if (Application) Application->HelpContext(kHilfe);
    };
    btnEndekv4 = Knopf(this, panelButtons, u"btnEndekv4", Uebersetze(u"Abholen"), 154, 7, 104, 28, bkWeiter);
    btnEndekv4->SetModalResult(mrNone);
    btnEndekv4->OnClick = [this](TObject*) { btnStartClick(); };
    btnabbruchkv4 = Knopf(this, panelButtons, u"btnabbruchkv4", Uebersetze(u"Beenden"), 264, 7, 104, 28, bkCancel);
    btnabbruchkv4->SetModalResult(mrOk);

    timerCheckTetheringConnection = std::make_unique<TTimer>(nullptr);
    timerCheckTetheringConnection->SetEnabled(false);
    timerCheckTetheringConnection->OnTimer = [](TObject*) {
        Prot(u"timerCheckTetheringConnection");
        if (oTetheringSS) TetheringSS().CheckConnection();
    };
    timerAntwort = std::make_unique<TTimer>(nullptr);
    timerAntwort->SetEnabled(false);
    timerAntwort->OnTimer = [this](TObject*) {
        WarteAufAntwort(false);
        if (!Ctrl->CmdLadeZuvuzev) return;
        // The other PC did not answer in time: the fetch ends and says so.
        Ctrl->CmdLadeZuvuzev = false;
        TetheringSS().AbbruchDatenaustausch();
        lStatus->SetCaption(Uebersetze(u"Keine Antwort vom anderen Korvane"));
        Messages().qkHinweis(Uebersetze(kTitel), Uebersetze(u"Verbindung zu Korvane"),
                             Uebersetze(u"Das andere Korvane hat nicht geantwortet. Ist es eingeschaltet und die App-Verbindung dort "
                                        u"eingeschaltet?"),
                             false);
    };
    SetMessageHandler(WMTetheringHinweis, [this](TMessage&) { TetheringShowHinweisPrim(); });
    OnCloseQuery = [this](TObject*, bool& darf) {
        Prot(u"Timer enabled=false");
        timerCheckTetheringConnection->SetEnabled(false);
        WarteAufAntwort(false);
        darf = true;
    };
    // Typed characters go to the fields and never trigger the buttons' mnemonics.
    OldWindowProc = WindowProc;
    WindowProc = [this](TMessage& m) {
        if (m.Msg == CM_DIALOGCHAR) return;
        if (OldWindowProc) OldWindowProc(m);
        else WndProc(m);
    };
    InitForm();
    for (TLabel* l : ergebnis) l->SetCaption(String());
}

TSynchronisationForm::~TSynchronisationForm() {
    WindowProc = OldWindowProc;
    // Reports of a fetch still running find no window any more.
    if (oTetheringSS) {
        for (TTetherDateiHolen& e : TetheringSS().arrDateiholen) e.OnFortschritt = nullptr;
        TetheringSS().Synchronisation = vorherSync_;
    }
}

void TSynchronisationForm::DatenInForm(const TSynchronisationCtrlRec& R) {
    clogs->SetChecked(true);
    cstatistik->SetChecked(R.cStatistik_b);
    cCallliste->SetChecked(R.cCallliste_b);
    ceinstellungen->SetChecked(R.ceinstellungen_b);
    cweitere->SetChecked(R.cweitere_b);
    lDatenschutzApp->SetVisible(R.lDatenschutzapp_b);
    eIPAdresse->SetText(R.cipadresse_s);
    ZeigeAdresse();
    clogsClick();
}

void TSynchronisationForm::DatenAusForm(TSynchronisationCtrlRec& R) {
    R.cLogs_b = clogs->Checked();
    R.cStatistik_b = cstatistik->Checked();
    R.cCallliste_b = cCallliste->Checked();
    R.ceinstellungen_b = ceinstellungen->Checked();
    R.cweitere_b = cweitere->Checked();
    R.cipadresse_s = Trim(eIPAdresse->Text());
}

void TSynchronisationForm::ZeigeAdresse() {
    const String a = Trim(eIPAdresse->Text());
    lIP->SetCaption(a.empty() ? String() : Uebersetze(u"IP des anderen PCs") + u": " + a);
}

void TSynchronisationForm::Label4Click() {
    panelEinstellungen->SetVisible(true);
    PanelDateien->SetVisible(false);
}

void TSynchronisationForm::lzurueckClick() {
    PanelDateien->SetVisible(true);
    panelEinstellungen->SetVisible(false);
    ZeigeAdresse();
}

void TSynchronisationForm::lalleClick() {
    for (TqkCheckBox* c : Boxen()) c->SetChecked(true);
    clogsClick();
}

void TSynchronisationForm::clogsClick() {
    bool einer = false;
    for (TqkCheckBox* c : Boxen()) einer = einer || c->Checked();
    btnEndekv4->SetEnabled(einer);
}

void TSynchronisationForm::btnStartClick() {
    lzurueckClick();
    if (!Messages().qkJaNeinFrage(Uebersetze(kTitel), Uebersetze(u"Sicherheitsabfrage"),
                                  Uebersetze(u"Sollen die ausgewählten Dateien durch die des anderen Korvane-Programms ersetzt werden?"),
                                  true))
        return;
    timerCheckTetheringConnection->SetEnabled(false);
    TSynchronisationCtrlRec R;
    DatenAusForm(R);
    for (TLabel* l : ergebnis) l->SetCaption(String());
    Ctrl->StartSynchronisation(R);
}

void TSynchronisationForm::btnTetheringAbbruchClick() {
    Ctrl->CmdLadeZuvuzev = false;
    WarteAufAntwort(false);
    TetheringSS().AbbruchDatenaustausch();
}

void TSynchronisationForm::btnTetheringResetClick() {
    WarteAufAntwort(false);
    TetheringSS().resetall(false);
    Messages().qkWeiter(Uebersetze(kTitel), Uebersetze(u"Reset"),
                        Uebersetze(u"Betätigen Sie nach erfolgreichem Verbindungsaufbau den Schalter \"Abholen\""), false);
}

void TSynchronisationForm::WarteAufAntwort(bool an) {
    timerAntwort->SetEnabled(false);
    if (!an) return;
    timerAntwort->SetInterval(AntwortWarteMs);
    timerAntwort->SetEnabled(true);
}

void TSynchronisationForm::TetheringShowHinweisPrim() {
    if (!oTetheringSS) return;
    const String s = TetheringSS().GetStatusHinweis();
    rectTetheringhinweis->SetVisible(true);
    rectTetheringhinweis->SetColor(TetheringSS().getOpen() ? TColor(RGB(10, 189, 60)) : TColor(RGB(60, 60, 61)));
    lTetheringHinweis->SetCaption(s);
    Prot(u"TetheringShowHinweisPrim", s);
}

void TSynchronisationForm::OnTetherLadeFortschritt(enumTetherFortschritt Status, const String& DateiName, const String& s) {
    const Integer pos = DatenbankPosition(DateiName);
    if (pos < 0) return;
    const String wort = Wort(Status);
    Prot(u"OnTetherLadeFortschritt in", wort);
    try {
        // Every step of the other PC starts the wait for its next one again.
        if (Ctrl->CmdLadeZuvuzev) WarteAufAntwort(true);
        switch (Status) {
        case eTetherFortschritt_WarteAufVerbindung:
        case eTetherFortschritt_Verbunden:
            lStatus->SetCaption(s);
            TetheringShowHinweisPrim();
            if (Status == eTetherFortschritt_Verbunden && Ctrl->CmdLadeZuvuzev) Ctrl->LadeNaechste(-1);
            break;
        case eTetherFortschritt_Angefordert:
        case eTetherFortschritt_StartEmpfang:
            lStatus->SetCaption(s + u" " + DateiName);
            TetheringShowHinweisPrim();
            break;
        case eTetherFortschritt_Empfangen: lStatus->SetCaption(s + u" " + DateiName); break;
        case eTetherFortschritt_Gespeichert: {
            Ctrl->CmdLadeZuvuzev = false;
            WarteAufAntwort(false);
            // The received file takes the database's place only when it is sound.
            const String ziel = TetherDatenbankPfad(DateiName);
            const String neu = ziel + kNeu;
            std::error_code ec;
            if (!IstGesundeDatenbank(neu) ||
                (std::filesystem::rename(StringToUtf8(neu), StringToUtf8(ziel), ec), ec)) {
                std::filesystem::remove(StringToUtf8(neu), ec);
                lStatus->SetCaption(Uebersetze(u"Datei nicht geladen") + u" (4) " + DateiName);
                Prot(u"OnTetherLadeFortschritt", u"Datei ungültig " + DateiName);
                break;
            }
            lStatus->SetCaption(s + u" " + DateiName);
            ergebnis[std::size_t(pos)]->SetCaption(Uebersetze(u"geladen"));
            Ctrl->Geladen[std::size_t(pos)] = true;
            if (!Ctrl->LadeNaechste(pos)) {
                Messages().qkHinweis(Uebersetze(kTitel), Uebersetze(u"Verbindung zu Korvane"),
                                     pos == 0 ? Uebersetze(u"Die aktuelle Korvane-Zuvuzevdatei wurde geladen.")
                                              : Uebersetze(u"Die aktuelle Korvane-Dateien wurden geladen."),
                                     false);
                rectTetheringhinweis->SetVisible(false);
            }
            break;
        }
        case eTetherFortschritt_SpeicherFehler:
        case eTetherFortschritt_ComFehler:
        case eTetherFortschritt_LadeFehler:
        {
            WarteAufAntwort(false);
            std::error_code ec;
            std::filesystem::remove(StringToUtf8(TetherDatenbankPfad(DateiName) + kNeu), ec);
            lStatus->SetCaption(s);
            break;
        }
        case eTetherFortschritt_Reset: lStatus->SetCaption(String()); break;
        case eTetherFortschritt_AbbruchDatenaustausch:
            WarteAufAntwort(false);
            lStatus->SetCaption(Uebersetze(u"Übertragung abgebrochen"));
            rectTetheringhinweis->SetVisible(false);
            break;
        default: break;
        }
    } catch (...) {
    }
    Prot(u"OnTetherLadeFortschritt out", wort);
}
