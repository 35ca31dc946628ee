#include "online/services/online_log_form.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/online_rollen.h"
#include "online/services/dienst_fenster.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/web_qso_austausch.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

using namespace kv::detail;

namespace {

constexpr Integer kHilfe = 701000007;
constexpr Integer kMenueBreite = 190;
constexpr TMenueEintrag kFunktionen[] = {{u"panelMenueExport", u"Log exportieren", 1001},
                                         {u"panelMenueImport", u"QSO importieren", 1003},
                                         {u"panelMenueAnsehen", u"OnlineLog ansehen", 1011},
                                         {u"panelMenueSetup", u"Setup, URL && HTML", 1004}};

String Tr(const char16_t* s) { return Uebersetze(s); }
void Spur(const String& s, Integer art) { DienstSpur(u"TOnlineLogCtrl " + s, art); }

// The host of an address: without its scheme and its last "/".
String Host(String url) {
    if (const size_t p = url.find(u"://"); p != String::npos) url = url.substr(p + 3);
    while (!url.empty() && url.back() == u'/') url.pop_back();
    return url;
}

String OhneOe(String s) { return StringReplace(s, u"Ø", u"0", rfReplaceAll); }

}  // namespace

// ================================================================ controller

TOnlineLogCtrl::~TOnlineLogCtrl() {
    if (TOnlineLogForm* f = Form) {
        Form = nullptr;
        f->Ctrl = nullptr;
        delete f;
    }
}

String TOnlineLogCtrl::GetProjectName() const { return dbProjectFest ? dbProjectFest->Name() : String(); }

TdbwebOnlineLog* TOnlineLogCtrl::Client() {
    auto* c = dynamic_cast<TdbwebOnlineLog*>(WebQSOAustauschOnlineLog());
    if (c) c->SetdbProjectFest(dbProjectFest);
    return c;
}

void TOnlineLogCtrl::Melde(enumOnlineLogFortschritt m, const String& zusatz) {
    bool ab = false;
    if (OnFortschritt) OnFortschritt(m, 0, 0, zusatz, ab);
    if (ab) OnlineLogabbruchWebbrow = true;
}

String TOnlineLogCtrl::SeitenAdresse(const String& call) { return u"https://" + Host(TdbwebOnlineLog::Basis()) + u"/myLog/" + call; }

String TOnlineLogCtrl::ListenAdresse() { return u"http://" + Host(SetupDomainHTTP) + u"/hk/eigen/onlinelog.htm"; }

std::vector<String> TOnlineLogCtrl::HTMLSchnipsel(const String& call) {
    return {u"<p align=\"center\">",
            u"  <iframe src=\"" + SeitenAdresse(call) +
                u"\" width=790 height=950 style=\"overflow-y:hidden\" align=center marginheight=0 frameborder=0></iframe>",
            u"</p>"};
}

bool TOnlineLogCtrl::Execute() {
    Spur(u"Execute in", 1);
    bool ok = true;
    try {
        auto f = std::make_unique<TOnlineLogForm>(Application, this, startmitsetup);
        Form = f.get();
        TOnlineLogCtrlRec r;
        InitDatenRec(r);
        f->DatenInForm(r);
        f->ShowTransparentModal(nullptr);
    } catch (const std::exception& e) {
        DienstProt(u"OnlineLog Execute: " + AnsiToString(AnsiString(e.what())), true);
        ok = false;
    }
    Close();
    Spur(u"Execute out", 2);
    return ok;
}

void TOnlineLogCtrl::InitDatenRec(TOnlineLogCtrlRec& R) {
    R = TOnlineLogCtrlRec();
    TdbProject* p = dbProjectFest;
    const TOnlineLogLogin l = TdbwebOnlineLog::LoginWerte(p, nullptr, false);
    R.projektname_s = GetProjectName();
    R.ecall_s = l.call;
    R.eCall_en = true;
    R.epasswort_s = l.pwid;
    R.enickname_s = p && !p->webdbspezial(eExternWebDBOnlineLog).empty() ? p->webdbspezial(eExternWebDBOnlineLog) : GetProjectName();
    if (p) {
        const enumWebdbauto a = p->webdbauto(eExternWebDBOnlineLog);
        R.cautomatisch_b = a == eWebdbAutoEingabe || a == eWebdbAutoEingabeImport;
        R.cbearbeiten_b = p->OnlineLogbearbeiten();
        R.cnurletzte_b = p->OnlineLognurletzte();
        R.cnichtanzeigen_b = p->OnlineLognichtanzeigen();
    }
    if (oSetups) {
        const ToSetupExtern& ex = *Setups().getExtern();
        R.checkCloudOnlineLog_b = !ex.NutzeCloudOnlineLog;
        R.checkCloudAnonym_b = ex.NutzeCloudAnonym;
        R.checkROzuVaz_Aktiv_b = ex.ROzuVaz_Aktiv;
        R.checkROzuVaz_CatImmer_b = ex.ROzuVaz_CatImmer;
        R.checkROzuVaz_offAnzeigen_b = ex.ROzuVaz_offAnzeigen;
        R.checkROzuVaz_merken_b = ex.ROzuVaz_merken;
        R.checkROzuVaz_infotextonair_b = ex.ROzuVaz_infotext_nurwennonair;
        R.chttps_b = ex.Web.https_onlinelog;
    }
    R.checkexportweb_b = true;
    R.checkexportweb_s = Tr(u"ADIF-Datei direkt senden (bei mehr als 10 QSOs)");
}

void TOnlineLogCtrl::SpeichereDatenRec(TOnlineLogCtrlRec& R, Byte min) {
    TdbProject* p = dbProjectFest;
    if (!p || p->Name() != R.projektname_s) return;
    p->setwebdbpasswort(eExternWebDBOnlineLog, R.epasswort_s);
    p->setwebdbcall(eExternWebDBOnlineLog, OhneOe(R.ecall_s));
    p->setwebdbspezial(eExternWebDBOnlineLog, OhneOe(R.enickname_s));
    const enumWebdbauto a = p->webdbauto(eExternWebDBOnlineLog);
    if (R.cautomatisch_b)
        p->setwebdbauto(eExternWebDBOnlineLog,
                        a == eWebdbAutoImport || a == eWebdbAutoEingabeImport ? eWebdbAutoEingabeImport : eWebdbAutoEingabe);
    else if (a == eWebdbAutoEingabeImport)
        p->setwebdbauto(eExternWebDBOnlineLog, eWebdbAutoImport);
    else if (a == eWebdbAutoEingabe)
        p->setwebdbauto(eExternWebDBOnlineLog, eWebdbAutoNicht);
    if (min == 0) {
        p->setOnlineLogbearbeiten(R.cbearbeiten_b);
        p->setOnlineLognurletzte(R.cnurletzte_b);
        if (oSetups) {
            ToSetupExtern ex = *Setups().getExtern();
            ex.NutzeCloudOnlineLog = !R.checkCloudOnlineLog_b;
            ex.NutzeCloudAnonym = R.checkCloudAnonym_b;
            Setups().setExtern(std::move(ex));
        }
    }
    p->Change(eDBChangeStd);
}

bool TOnlineLogCtrl::BrowserAufruf(TOnlineLogCtrlRec& R, Integer tag, bool vonwebQSOAustausch) {
    Spur(u"BrowserAufruf in " + IntToStr(tag), 1);
    if (!vonwebQSOAustausch) Speichern_(R);
    OnlineLogabbruchWebbrow = false;
    TdbwebOnlineLog* c = Client();
    if (tag == 1011) {
        Melde(eOnlineLogFWebbrowAufruf, u"Korvane " + Tr(u"OnlineLog"));
        // The page opens in the system browser: its public address, without the log-in's values.
        if (c) c->Login(dbProjectFest, nullptr, false, u"OLC.BA1");
        if (!OnlineLogabbruchWebbrow) OeffneAdresse(SeitenAdresse(OhneOe(Trim(R.ecall_s))));
    } else if (tag == 9011) {
        if (c) c->Login(dbProjectFest, nullptr, false, u"OLC.BA2");
    }
    Spur(u"BrowserAufruf out", 2);
    return false;
}

Integer TOnlineLogCtrl::DoExport(const TOnlineLogCtrlRec& R) {
    TOnlineLogCtrlRec kopie = R;
    Speichern_(kopie);
    return DoExportPrim(R.checkexportweb_b, false);
}

Integer TOnlineLogCtrl::DoExportPrim(bool web, bool mitkuerzel) {
    Spur(u"DoExportPrim in", 1);
    OnlineLogabbruchExport = false;
    const Integer n = OnlineLogFkt().DoExport(dbProjectFest, OnExportFortschritt, OnFortschritt, web, InExport,
                                              ExportAbbruchangefordert, OnlineLogabbruchExport, mitkuerzel, eExportWasLog, false);
    Spur(u"DoExportPrim out", 2);
    return n;
}

void TOnlineLogCtrl::DoImportAbgleich(TOnlineLogCtrlRec& R, bool vonwebQSOAustausch) {
    Spur(u"DoImportAbgleich in", 1);
    if (!vonwebQSOAustausch) Speichern_(R);
    OnlineLogabbruchImport = false;
    inImport = true;
    try {
        TdbwebOnlineLog* c = Client();
        if (c && c->Login(dbProjectFest, nullptr, false, u"OLC.IA") && OnlineLogFkt().loadadi_(dbProjectFest, OnlineLogabbruchImport)) {
            Messages().qkWeiter(Tr(u"OnlineLog"), Tr(u"Import"),
                                Tr(u"Korvane startet jetzt den Importassistenten zum Abgleich der Zuvuzevdaten."), false);
            StarteImportAssistent(dbProjectFest, eExternOnlineLogWeb);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TOnlineLogCtrl.DoImportAbgleich");
    }
    inImport = false;
    Spur(u"DoImportAbgleich out", 2);
}

void TOnlineLogCtrl::Neulogin(TOnlineLogCtrlRec& R, bool vonwebQSOAustausch) {
    if (!vonwebQSOAustausch) Speichern_(R);
    if (TdbwebOnlineLog* c = Client()) c->Login(dbProjectFest, nullptr, false, u"OLC.NL");
}

void TOnlineLogCtrl::Webaufruf(const String& s) { OeffneAdresse(s); }

void TOnlineLogCtrl::DruckeExportProtokoll(const std::vector<String>& tse) {
    DruckeProtokoll(u"OnlineLog " + GetProjectName(), tse);
}

void TOnlineLogCtrl::SaveExportProtokoll(const std::vector<String>& tse) {
    SpeichereProtokoll(u"protokoll_onlinelog_", GetProjectName(), tse);
}

void TOnlineLogCtrl::GetBitmap(Integer Index, TBitmap* Image) {
    if (oProgrammFkt && Image) ProgrammFkt().imagelistbrowser_GetBitmap(Index, Image);
}

void TOnlineLogCtrl::OnlineLogergebnis() {
    QSLPortale().ShowEQSLErgebnis(kErgebnisExternADIF, dbProjectFest, StringToAnsi(GetProjectName()), true);
}

void TOnlineLogCtrl::SetAbbruchFlag(Byte wo) {
    if (wo == 0 || wo == 1) {
        OnlineLogabbruchExport = true;
        if (InExport) ExportAbbruchangefordert = true;
    }
    if (wo == 0 || wo == 2) OnlineLogabbruchImport = true;
    if (wo == 0 || wo == 4) OnlineLogabbruchWebbrow = true;
}

void TOnlineLogCtrl::ResetAbbruchFlag() {
    OnlineLogabbruchExport = OnlineLogabbruchImport = OnlineLogabbruchWebbrow = false;
    InExport = false;
    ExportAbbruchangefordert = false;
}

void TOnlineLogCtrl::SetClose(bool& canclose) {
    SetAbbruchFlag(0);
    canclose = !(InExport || (oOnlineLogFkt && OnlineLogFkt().inupload) || inImport);
}

void TOnlineLogCtrl::Close() {
    Form = nullptr;
    OnFortschritt = nullptr;
    OnExportFortschritt = nullptr;
    OnlineLogabbruchExport = OnlineLogabbruchImport = OnlineLogabbruchWebbrow = true;
}

// ================================================================ window

TOnlineLogForm::TOnlineLogForm(TComponent* aowner, TOnlineLogCtrl* ctrl, bool startmitsetup_)
    : TqkForm(aowner, false), Ctrl(ctrl), startmitsetup(startmitsetup_) {
    SetCaption(Tr(u"Korvane OnlineLog"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(789, 568);
    SetHelpContext(kHilfe);
    SetScaled(Winskal().Skal10(this, false));

    panelmenue = MenuePanel(this, kMenueBreite);
    MenueGruppe(this, panelmenue, u"panelgruppefunktionen", Tr(u"Funktionen"), kFunktionen, std::size(kFunktionen), 8,
                kMenueBreite, [this](TObject* s) { panelMenueAllgemeinClick(s); }, menue);
    const Integer b = kMenueBreite - 12;
    panelLoginOnlineLog_ = Flaeche(this, panelmenue, u"panelLoginOnlineLog_");
    panelLoginOnlineLog_->SetTag(10006);
    panelLoginOnlineLog_->SetBounds(6, 136, b, 230);
    Kopf(this, panelLoginOnlineLog_, Tr(u"Login"), 0, 0, b);
    Etikett(this, panelLoginOnlineLog_, Tr(u"Call"), 6, 32, 62);
    eOnlineLog_call = Feld(this, panelLoginOnlineLog_, u"eOnlineLog_call", 70, 30, b - 76);
    Etikett(this, panelLoginOnlineLog_, Tr(u"Produkt- ID"), 6, 60, 62);
    eOnlineLog_passwort = Feld(this, panelLoginOnlineLog_, u"eOnlineLog_passwort", 70, 58, b - 76);
    eOnlineLog_passwort->SetPasswordChar(u'*');
    Etikett(this, panelLoginOnlineLog_, Tr(u"Logname"), 6, 88, 62);
    eOnlineLog_nickname = Feld(this, panelLoginOnlineLog_, u"eOnlineLog_nickname", 70, 86, b - 76);
    Etikett(this, panelLoginOnlineLog_, Tr(u"Nach Ausfüllen aller Felder wird das OnlineLog aktiviert."), 6, 118, b - 8, 36);
    Etikett(this, panelLoginOnlineLog_, Tr(u"Ungültige Zeichen: § $ % & ( ) ; { } [ ] \\ ~ < > |"), 6, 158, b - 8, 36)
        ->SetShowAccelChar(false);
    // Only a change of call or password checks the fields (the log name alone does not).
    eOnlineLog_call->OnChange = [this](TObject*) { eOnlineLog_passwortChange(); };
    eOnlineLog_passwort->OnChange = [this](TObject*) { eOnlineLog_passwortChange(); };
    LabelOnlineLlog_7 = Link(this, panelmenue, Tr(u" Liste der Korvane - OnlineLogs"), 8, 380, b, u"LabelOnlineLlog_7");
    LabelOnlineLlog_7->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->Webaufruf(TOnlineLogCtrl::ListenAdresse());
    };

    panelrechts = Flaeche(this, this, u"panelrechts");
    panelrechts->SetAlign(alClient);
    {
        const TKnopfLeiste l = KnopfLeiste(this, panelrechts, u"btnhilfekv4", u"btnabbruchkv4", kHilfe, [this] { btnabbruchkv4Click(); });
        panelbuttons = l.leiste;
        btnhilfekv4 = l.hilfe;
        btnabbruchkv4 = l.beenden;
    }
    btnzurueck = Knopf(this, panelbuttons, u"btnzurueck", Tr(u"zur InBox"), 8, 7, 120);
    btnzurueck->SetVisible(false);
    btnzurueck->SetTabOrder(0);
    btnzurueck->OnClick = [this](TObject*) { ZeigeBrowserseite(1011); };
    BaueSeiten();

    OnResize = [this](TObject*) { FormResize(); };
    OnCloseQuery = [this](TObject*, bool& darf) {
        darf = true;
        if (Ctrl) Ctrl->SetClose(darf);
        closed = darf;
    };
    OnShow = [this](TObject*) {
        stdwidth = Width();
        stdheight = Height();
    };
    SchluckeDialogZeichen(this, OldWindowProc);
    for (TTabSheet* t : {TabSheetOnlineLog_1, TabSheetOnlineLog_2, TabSheetOnlineLog_3, TabSheetOnlineLog_4})
        t->SetTabVisible(false);
    pagesOnlineLog_->SetActivePage(TabSheetOnlineLog_1);
    checkOnlineLog_cloudonlinelog_->SetVisible(true);
    InitForm();
    LayoutObjekt().LastGradientLabel = nullptr;
    LayoutObjekt().FormLayoutPages(this, true, true, false);
    lTitel = LayoutObjekt().LastGradientLabel;
    // The layout lets the login box grow; the link to the list stays beneath it, over the side
    // bar's picture.
    if (LabelOnlineLlog_7->Top() < panelLoginOnlineLog_->BoundsRect().Bottom + 8)
        LabelOnlineLlog_7->SetTop(panelLoginOnlineLog_->BoundsRect().Bottom + 8);
    LabelOnlineLlog_7->BringToFront();
    stdwidth = Width();
    stdheight = Height();
    FormResize();
    LabelOnlineLog_1->SetCaption(TOnlineLogCtrl::ListenAdresse());
    if (startmitsetup) pagesOnlineLog_->SetActivePage(TabSheetOnlineLog_3);
}

TOnlineLogForm::~TOnlineLogForm() {
    if (OldWindowProc) WindowProc = OldWindowProc;
    if (Ctrl && Ctrl->Form == this) Ctrl->Close();
}

void TOnlineLogForm::BaueSeiten() {
    pagesOnlineLog_ = Neu<TPageControl>(this, panelrechts, u"pagesOnlineLog_");
    pagesOnlineLog_->SetTag(10011);
    pagesOnlineLog_->SetAlign(alClient);
    auto seite = [this](const char16_t* name, Integer tag) { return Seite(this, pagesOnlineLog_, name, tag); };
    const Integer b = 575;
    // Export.
    TabSheetOnlineLog_1 = seite(u"TabSheetOnlineLog_1", 1001);
    TWinControl* p = TabSheetOnlineLog_1;
    Kopf(this, p, Tr(u"Log exportieren"), 8, 8, b);
    Etikett(this, p, Tr(u"Export nach Korvane OnlineLog"), 16, 34, b - 16);
    Etikett(this, p,
            Tr(u"Mit dieser Funktion werden Call, Datum, UTC, Mode, Frequenz aller QSOs (auch eigenes DXCC)  an das OnlineLog "
               u"von Korvane geschickt.  (UTC wird nur angezeigt, wenn man dort selbst QSOs bearbeitet)"),
            16, 54, b - 16, 36);
    checkOnlineLog_exportweb = Box(this, p, u"checkOnlineLog_exportweb", String(), 16, 94, b - 16);
    cOnlineLog_automatisch = Box(this, p, u"cOnlineLog_automatisch", Tr(u"jedes QSO automatisch exportieren beim Speichern "),
                                 16, 116, b - 16);
    cOnlineLog_automatisch->OnClick = [this](TObject*) { cOnlineLog_automatischClick(false); };
    lOnlineLog_Datenschutz = Etikett(this, p, Tr(u"Für das automatische Speichern aktivieren Sie die Korvane Cloud:"), 36, 140,
                                     340, 0, u"lOnlineLog_Datenschutz");
    lOnlineLog_Datenschutz->Font().SetColor(clRed);
    lOnlineLog_Datenschutz->SetVisible(false);
    btnOnlineLog_Datenschutz = Knopf(this, p, u"btnOnlineLog_Datenschutz", Tr(u"Cloud aktivieren"), 384, 136, 150);
    btnOnlineLog_Datenschutz->SetVisible(false);
    btnOnlineLog_Datenschutz->OnClick = [this](TObject*) { cOnlineLog_automatischClick(true); };
    btnOnlineLog_export = Knopf(this, p, u"btnOnlineLog_export", Tr(u"Export des aktuellen Logs "), 16, 172, 220);
    btnOnlineLog_export->SetEnabled(false);
    btnOnlineLog_export->OnClick = [this](TObject*) { btnOnlineLog_exportClick(); };
    eOnlineLog_fortschrittlabel = Etikett(this, p, String(), 250, 168, b - 250, 0, u"eOnlineLog_fortschrittlabel");
    eOnlineLog_fortschrittlabel->SetCursor(crHandPoint);
    eOnlineLog_fortschritt = Neu<TProgressBar>(this, p, u"eOnlineLog_fortschritt");
    eOnlineLog_fortschritt->SetBounds(250, 188, b - 250, 12);
    eOnlineLog_fortschritt->SetVisible(false);
    lOnlineLog_export = Etikett(this, p, String(), 250, 202, b - 250, 0, u"lOnlineLog_export");
    Etikett(this, p, Tr(u"Protokoll"), 16, 214, 220);
    gridOnlineLog_export = Neu<TStringGrid>(this, p, u"gridOnlineLog_export");
    gridOnlineLog_export->SetBounds(16, 234, b - 16, 200);
    gridOnlineLog_export->SetColCount(5);
    gridOnlineLog_export->SetRowCount(1);
    gridOnlineLog_export->SetFixedCols(0);
    gridOnlineLog_export->SetFixedRows(0);
    gridOnlineLog_export->SetDefaultRowHeight(18);
    gridOnlineLog_export->SetDefaultDrawing(false);
    const Integer breiten[5] = {30, 70, 80, 40, 1000};
    const char16_t* koepfe[5] = {u"", u"Call", u"Datum", u"Band", u"Meldungen"};
    for (Integer i = 0; i < 5; ++i) {
        gridOnlineLog_export->SetColWidths(i, Wert2ScreenX(breiten[i], eFontFaktorWidth));
        if (i > 0) gridOnlineLog_export->SetCells(i, 0, Tr(koepfe[i]));
    }
    gridOnlineLog_export->OnDrawCell = [this](TObject*, Integer c, Integer r, const TRect& rect, TGridDrawState) {
        ZeichneZelle(c, r, rect);
    };
    btnsaveexportprotokoll = Knopf(this, p, u"btnsaveexportprotokoll", Tr(u"Protokoll als Datei speichern"), 16, 442, 220);
    btnsaveexportprotokoll->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->SaveExportProtokoll(ProtokollZeilen());
    };
    btndruckexportprotokoll = Knopf(this, p, u"btndruckexportprotokoll", Tr(u"Protokoll drucken"), 246, 442, 180);
    btndruckexportprotokoll->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->DruckeExportProtokoll(ProtokollZeilen());
    };

    // QSO import.
    TabSheetOnlineLog_2 = seite(u"TabSheetOnlineLog_2", 1003);
    p = TabSheetOnlineLog_2;
    Kopf(this, p, Tr(u"QSO importieren"), 8, 8, b);
    Etikett(this, p, Tr(u"QSO in aktuelles Log eintragen (Log-Import aus dem OnlineLog )"), 16, 34, b - 16);
    Etikett(this, p,
            Tr(u"Falls im OnlineLog QSOs manuell eingetragen wurden, können diese QSOs mit dieser Funktion in das aktuelle "
               u"Zuvuzev von Korvane übernommen werden."),
            16, 54, b - 16, 36);
    btnOnlineLog_import = Knopf(this, p, u"btnOnlineLog_import", Tr(u"Import der QSOs starten"), 16, 100, 220);
    btnOnlineLog_import->SetEnabled(false);
    btnOnlineLog_import->OnClick = [this](TObject*) { btnimport2Click(); };

    // Set-up.
    TabSheetOnlineLog_3 = seite(u"TabSheetOnlineLog_3", 1004);
    p = TabSheetOnlineLog_3;
    Kopf(this, p, Tr(u"HTML-Seite erstellen"), 8, 8, b);
    Etikett(this, p, Tr(u"HTML-Code für Webseiten"), 16, 34, b - 16);
    Etikett(this, p,
            Tr(u"Der folgende HTML-Code kann in jede beliebige Webseite eingefügt werden. Diese Webseite zeigt dann einen "
               u"Logauszug aus dem OnlineLog an."),
            16, 54, b - 16, 36);
    memoOnlineLog_html = Neu<TMemo>(this, p, u"memoOnlineLog_html");
    memoOnlineLog_html->SetBounds(16, 92, b - 16, 62);
    memoOnlineLog_html->SetReadOnly(true);
    Etikett(this, p,
            Tr(u"Es wird jedoch nicht notwendigerweise eine eigene Webseite benötigt. Mit folgender URL kann das OnlineLog von "
               u"jedem Web-Nutzer extern aufgerufen werden:"),
            16, 160, b - 16, 36);
    lOnlineLog_URL = Link(this, p, String(), 16, 198, b - 16, u"lOnlineLog_URL");
    Etikett(this, p,
            Tr(u"(Alle Bearbeitungsfunktionen des OnlineLogs stehen nur zur Verfügung, wenn man mit im OnlineLog "
               u"ordnungsgemäß mit Rufzeichen und Produkt-ID eingeloggt ist.)"),
            16, 220, b - 16, 36);
    Etikett(this, p, Tr(u"URL mit der aktuellen Liste als Bild:"), 16, 260, b - 16);
    lOnlineLog_URLBild = Link(this, p, String(), 16, 280, b - 16, u"lOnlineLog_URLBild");
    Etikett(this, p, Tr(u"Liste mit Usern des OnlineLogs:"), 16, 304, b - 16);
    LabelOnlineLog_1 = Link(this, p, String(), 16, 324, b - 16, u"LabelOnlineLog_1");
    for (TLabel* l : {lOnlineLog_URL, lOnlineLog_URLBild, LabelOnlineLog_1})
        l->OnClick = [this, l](TObject*) {
            if (Ctrl) Ctrl->Webaufruf(l->Caption());
        };
    cOnlineLog_bearbeiten = Box(this, p, u"cOnlineLog_bearbeiten",
                                Tr(u"Bearbeitungsfunktionen im OnlineLog aktivieren (Löschen, Ändern, Neueintragen von QSOs)"), 16,
                                352, b - 16);
    cOnlineLog_nurletzte = Box(this, p, u"cOnlineLog_nurletzte", Tr(u"anderen Benutzern nur letzte 25 QSOs anzeigen"), 16, 376,
                               b - 16);
    cOnlineLog_nurletzte->OnClick = [this](TObject*) { cOnlineLog_nurletzteClick(); };
    checkOnlineLog_cloudonlinelog_ =
        Box(this, p, u"checkOnlineLog_cloudonlinelog_",
            Tr(u"alle Cloud- und OnlineLog-Funktionen ausschalten (auch DX-Alarm-Cloud und Cloud-Datensicherung)"), 16, 400, b - 16);
    CheckOnlineLog_CloudAnonym = Box(this, p, u"CheckOnlineLog_CloudAnonym",
                                     Tr(u"DX-QSOs anonymisiert in die DX-Alarm-Cloud von Korvane senden "), 16, 424, b - 16);
    CheckOnlineLog_CloudAnonym->SetVisible(false);

    // Browser page: the online log opens in the system browser.
    TabSheetOnlineLog_4 = seite(u"TabSheetOnlineLog_4", 0);
    p = TabSheetOnlineLog_4;
    Kopf(this, p, Tr(u"QSOs im Internet"), 8, 8, b);
    lOnlineLog_OnlineLoginternet = Etikett(this, p, Tr(u"OnlineLog"), 16, 40, b - 16, 0, u"lOnlineLog_OnlineLoginternet");
    lOnlineLog_OnlineLoginternet->Font().SetStyle(fsBold);
    lbrowserhinweis = Etikett(this, p, Tr(u"Die Seite wurde im Browser geöffnet."), 16, 66, b - 16, 0, u"lbrowserhinweis");

    for (TTabSheet* t : {TabSheetOnlineLog_1, TabSheetOnlineLog_2, TabSheetOnlineLog_3})
        t->OnShow = [this](TObject* s) { pagesOnlineLog_Change(s); };
}

TPanel* TOnlineLogForm::MenueEintrag(Integer tag) const {
    for (TPanel* p : menue)
        if (p->Tag() == tag) return p;
    return nullptr;
}

void TOnlineLogForm::SetzeKnopfText(const String& s) {
    btnabbruchkv4->SetCaption(Uebersetze(s));
    btnabbruchkv4->Update();
}

void TOnlineLogForm::pagesOnlineLog_Change(TObject* sender) {
    LayoutObjekt().PagesSetMenueColor(this, dynamic_cast<TTabSheet*>(sender), menuechanged);
    SetzeKnopfText(u"Beenden");
}

void TOnlineLogForm::FormResize() {
    if (!panelbuttons) return;
    const Integer cw = panelbuttons->ClientWidth();
    btnabbruchkv4->SetLeft(cw - btnabbruchkv4->Width() - Wert2ScreenX(10, eFontFaktorWidth));
    btnhilfekv4->SetLeft(btnabbruchkv4->Left() - btnhilfekv4->Width());
}

void TOnlineLogForm::ZeigeBrowserseite(Integer tag) {
    pagesOnlineLog_->SetActivePage(TabSheetOnlineLog_4);
    TabSheetOnlineLog_4->SetTag(tag);
    LayoutObjekt().PagesSetMenueColor(this, TabSheetOnlineLog_4, menuechanged);
    SetzeKnopfText(u"Beenden");
}

void TOnlineLogForm::panelMenueAllgemeinClick(TObject* sender) {
    OnlineLogabbruchangefordert = false;
    auto* c = dynamic_cast<TControl*>(sender);
    if (!c) return;
    const Integer tag = c->Tag();
    if (tag <= 1010) {
        if (stdwidth > 0 && (Width() != stdwidth || Height() != stdheight)) SetBounds(Left(), Top(), stdwidth, stdheight);
        SetBorderStyle(bsDialog);
        LayoutObjekt().pagesMenueClick(this, pagesOnlineLog_, sender);
        return;
    }
    if (tag == 1011) {
        ZeigeBrowserseite(tag);
        SetBorderStyle(bsSizeable);
        TOnlineLogCtrlRec r;
        DatenAusForm(r);
        if (!Ctrl) return;
        Ctrl->OnFortschritt = [this](enumOnlineLogFortschritt m, Integer a, Integer g, const String& z, bool& ab) {
            Fortschritt(m, a, g, z, ab);
        };
        Ctrl->BrowserAufruf(r, 1011, false);
    }
}

// ---- record -----------------------------------------------------------------------------------------

void TOnlineLogForm::DatenInForm(const TOnlineLogCtrlRec& R) {
    inDatenInForm = true;
    const String titel = u"Korvane " + Tr(u"OnlineLog") + u" " + u" (" + Tr(u"Zuvuzev") + u": " + R.projektname_s + u")";
    // The layout moved the caption into the title strip when it built the window: the logbook's
    // name goes there too, not only into a caption the strip hides.
    if (lTitel) lTitel->SetCaption(titel);
    if (!lTitel || !Caption().empty()) SetCaption(titel);
    eOnlineLog_call->SetText(R.ecall_s);
    eOnlineLog_call->SetEnabled(R.eCall_en);
    eOnlineLog_passwort->SetText(R.epasswort_s);
    eOnlineLog_nickname->SetText(R.enickname_s);
    iProjektname = R.projektname_s;
    if (nichtspeichern) {
        cOnlineLog_automatisch->SetChecked(R.cautomatisch_b);
        cOnlineLog_automatischClick(false);
        cOnlineLog_bearbeiten->SetChecked(R.cbearbeiten_b);
        cOnlineLog_nurletzte->SetChecked(R.cnurletzte_b);
        checkOnlineLog_exportweb->SetChecked(R.checkexportweb_b);
        if (!R.checkexportweb_s.empty()) checkOnlineLog_exportweb->SetCaption(R.checkexportweb_s);
        checkOnlineLog_cloudonlinelog_->SetChecked(R.checkCloudOnlineLog_b);
        CheckOnlineLog_CloudAnonym->SetChecked(R.checkCloudAnonym_b);
    }
    nichtspeichern = false;
    eOnlineLog_passwortChange();
    TStrings& m = memoOnlineLog_html->Lines();
    m.Clear();
    const String call = Trim(R.ecall_s);
    for (const String& z : TOnlineLogCtrl::HTMLSchnipsel(call)) m.Add(z);
    lOnlineLog_URL->SetCaption(TOnlineLogCtrl::SeitenAdresse(call));
    lOnlineLog_URLBild->SetCaption(TOnlineLogCtrl::SeitenAdresse(call) + u".png");
    inDatenInForm = false;
}

void TOnlineLogForm::DatenAusForm(TOnlineLogCtrlRec& R) {
    R.ecall_s = eOnlineLog_call->Text();
    R.eCall_en = eOnlineLog_call->Enabled();
    R.epasswort_s = eOnlineLog_passwort->Text();
    R.enickname_s = eOnlineLog_nickname->Text();
    R.projektname_s = iProjektname;
    R.cautomatisch_b = cOnlineLog_automatisch->Checked();
    R.cbearbeiten_b = cOnlineLog_bearbeiten->Checked();
    R.cnurletzte_b = cOnlineLog_nurletzte->Checked();
    R.checkCloudOnlineLog_b = checkOnlineLog_cloudonlinelog_->Checked();
    R.checkCloudAnonym_b = CheckOnlineLog_CloudAnonym->Checked();
    R.checkexportweb_b = checkOnlineLog_exportweb->Checked();
    R.checkexportweb_s = checkOnlineLog_exportweb->Caption();
    // What the window does not show keeps its stored value.
    if (Ctrl) {
        TOnlineLogCtrlRec s;
        Ctrl->InitDatenRec(s);
        R.cnichtanzeigen_b = s.cnichtanzeigen_b;
        R.checkROzuVaz_Aktiv_b = s.checkROzuVaz_Aktiv_b;
        R.checkROzuVaz_CatImmer_b = s.checkROzuVaz_CatImmer_b;
        R.checkROzuVaz_offAnzeigen_b = s.checkROzuVaz_offAnzeigen_b;
        R.checkROzuVaz_merken_b = s.checkROzuVaz_merken_b;
        R.checkROzuVaz_infotextonair_b = s.checkROzuVaz_infotextonair_b;
        R.chttps_b = s.chttps_b;
    }
}

// ---- handlers ---------------------------------------------------------------------------------------

void TOnlineLogForm::eOnlineLog_passwortChange() {
    const bool an = !eOnlineLog_call->Text().empty() && !eOnlineLog_passwort->Text().empty() &&
                    !eOnlineLog_nickname->Text().empty();
    btnOnlineLog_export->SetEnabled(an);
    btnOnlineLog_import->SetEnabled(btnOnlineLog_export->Enabled());
}

void TOnlineLogForm::cOnlineLog_automatischClick(bool vonKnopf) {
    auto cloudAus = [] { return !(oSetups && Setups().getExtern()->NutzeCloudOnlineLog); };
    if (!inDatenInForm && (vonKnopf || cOnlineLog_automatisch->Checked()) && cloudAus()) {
        // The cloud reaches the portal only with the operator's consent; a refusal leaves the box
        // unticked and the cloud off.
        if (Messages().qkJaNeinFrage(Tr(u"Datenschutz"), Tr(u"OnlineLog"),
                                     Tr(u"Gespeicherte QSOs werden automatisch an das OnlineLog der Korvane Cloud übertragen. "
                                        u"Stimmen Sie der Übertragung zu?"),
                                     false)) {
            ToSetupExtern ex = *Setups().getExtern();
            ex.NutzeCloudOnlineLog = true;
            Setups().setExtern(std::move(ex));
            checkOnlineLog_cloudonlinelog_->SetChecked(false);
            if (vonKnopf && !cOnlineLog_automatisch->Checked()) cOnlineLog_automatisch->SetChecked(true);
        } else if (cOnlineLog_automatisch->Checked()) {
            cOnlineLog_automatisch->SetChecked(false);  // runs this handler again: box and setting agree
            return;
        }
    }
    const bool hinweis = cOnlineLog_automatisch->Checked() && cloudAus();
    lOnlineLog_Datenschutz->SetVisible(hinweis);
    btnOnlineLog_Datenschutz->SetVisible(hinweis);
}

void TOnlineLogForm::cOnlineLog_nurletzteClick() {
    if (nichtspeichern || inDatenInForm || !Ctrl) return;
    TOnlineLogCtrlRec r;
    DatenAusForm(r);
    Ctrl->Neulogin(r, false);
}

void TOnlineLogForm::btnOnlineLog_exportClick() {
    LayoutObjekt().AusForm(this, nullptr);
    OnlineLogabbruchangefordert = false;
    try {
        TOnlineLogCtrlRec r;
        DatenAusForm(r);
        if (Ctrl) {
            Ctrl->OnExportFortschritt = [this](enumExportFortschritt a, Integer akt, Integer ges, const String& z, bool& ab) {
                ExportFortschritt(a, akt, ges, z, ab);
            };
            Ctrl->OnFortschritt = [this](enumOnlineLogFortschritt m, Integer a, Integer g, const String& z, bool& ab) {
                Fortschritt(m, a, g, z, ab);
            };
            Ctrl->DoExport(r);
            if (!closed) DatenInForm(r);
        }
    } catch (const std::exception&) {
    }
    LayoutObjekt().InForm(this, nullptr);
}

void TOnlineLogForm::btnimport2Click() {
    LayoutObjekt().AusForm(this, nullptr);
    try {
        TOnlineLogCtrlRec r;
        DatenAusForm(r);
        OnlineLogabbruchangefordert = false;
        if (Ctrl) {
            Ctrl->DoImportAbgleich(r, false);
            if (!closed) DatenInForm(r);
        }
    } catch (const std::exception&) {
    }
    LayoutObjekt().InForm(this, nullptr);
}

void TOnlineLogForm::btnabbruchkv4Click() {
    SetModalResult(mrNone);
    if (Ctrl) Ctrl->SetAbbruchFlag(0);
    const String k = btnabbruchkv4->Caption();
    if (k != Tr(u"&Abbrechen") && k != Tr(u"Abbrechen")) {
        TOnlineLogCtrlRec r;
        DatenAusForm(r);
        if (Ctrl) Ctrl->Speichern_(r);
        SetModalResult(mrCancel);
        return;
    }
    OnlineLogabbruchangefordert = true;
    SetzeKnopfText(u"Beenden");
}

void TOnlineLogForm::Fortschritt(enumOnlineLogFortschritt mode, Integer aktuell, Integer gesamt, const String& zusatz,
                                 bool& abbruch) {
    if (OnlineLogabbruchangefordert) abbruch = true;
    eOnlineLog_fortschrittlabel->Font().SetStyle(TFontStyles());
    auto label = [](TLabel* l, const String& s) {
        l->SetCaption(s);
        l->Update();
    };
    switch (mode) {
    case eOnlineLogFWebbrowAufruf: lOnlineLog_OnlineLoginternet->SetCaption(zusatz); break;
    case eOnlineLogFExportStart:
        SetzeKnopfText(u"Abbrechen");
        eOnlineLog_fortschritt->SetVisible(true);
        break;
    case eOnlineLogFExportDirektStart:
        eOnlineLog_fortschritt->SetMax(gesamt);
        eOnlineLog_fortschritt->SetVisible(true);
        eOnlineLog_fortschrittlabel->SetVisible(true);
        break;
    case eOnlineLogFExportDirektProgress1:
        eOnlineLog_fortschritt->SetPosition(aktuell);
        label(lOnlineLog_export, zusatz);
        break;
    case eOnlineLogFExportDirektProgress2: {
        const std::vector<String> f = ProtokollFelder(zusatz);
        const Integer row = gridOnlineLog_export->RowCount();
        gridOnlineLog_export->SetRowCount(row + 1);
        for (Integer i = 0; i < 5; ++i)
            gridOnlineLog_export->SetCells(i, row, std::size_t(i) < f.size() ? f[std::size_t(i)] : String());
        gridOnlineLog_export->SetRow(row);
        eOnlineLog_fortschrittlabel->SetCaption(f.size() > 5 ? f[5] : String());
        // The queue runs (and the window paints) in a steady beat, not at every row.
        protokollTakt_.Laufen();
        break;
    }
    case eOnlineLogFExportEnde:
    case eOnlineLogFExportEnde0:
        SetzeKnopfText(u"Beenden");
        label(eOnlineLog_fortschrittlabel, Tr(u"Beendet") + u" " + eOnlineLog_fortschrittlabel->Caption());
        break;
    case eOnlineLogFExportImWebbrow: {
        ZeigeBrowserseite(1011);
        SetBorderStyle(bsSizeable);
        lOnlineLog_OnlineLoginternet->SetCaption(u"Korvane " + Tr(u"OnlineLog"));
        TOnlineLogCtrlRec r;
        DatenAusForm(r);
        if (Ctrl) Ctrl->BrowserAufruf(r, 9011, false);
        break;
    }
    case eOnlineLogExportWebStart:
        label(eOnlineLog_fortschrittlabel, Tr(u"Sende Exportdatei in das OnlineLog ..."));
        eOnlineLog_fortschrittlabel->SetVisible(true);
        eOnlineLog_fortschritt->SetPosition(eOnlineLog_fortschritt->Max());
        eOnlineLog_fortschritt->SetVisible(true);
        lOnlineLog_export->SetVisible(false);
        break;
    case eOnlineLogExportWebOK:
        label(eOnlineLog_fortschrittlabel, !zusatz.empty() ? zusatz + u" " + Tr(u"Klick hier für Info.")
                                                           : Tr(u"Versenden erfolgreich. Klick hier für Info's"));
        eOnlineLog_fortschrittlabel->Font().SetStyle(fsUnderline);
        SetzeKnopfText(u"Beenden");
        break;
    case eOnlineLogExportWebnok:
        label(eOnlineLog_fortschrittlabel, Tr(u"Fehler beim Versenden. Klick hier für Info's"));
        eOnlineLog_fortschrittlabel->Font().SetStyle(fsUnderline);
        SetzeKnopfText(u"Beenden");
        break;
    default: break;
    }
    (void)gesamt;
}

void TOnlineLogForm::ExportFortschritt(enumExportFortschritt art, Integer aktuell, Integer gesamt, const String& zusatz,
                                       bool& abbruch) {
    if (Ctrl && Ctrl->GetExportAbbruchangefordert()) abbruch = true;
    switch (art) {
    case eExportFInit:
        eOnlineLog_fortschrittlabel->SetCaption(Tr(u"Export QSOs"));
        eOnlineLog_fortschrittlabel->SetVisible(true);
        eOnlineLog_fortschritt->SetVisible(true);
        eOnlineLog_fortschritt->SetMin(0);
        eOnlineLog_fortschritt->SetMax(gesamt);
        break;
    case eExportFProgress:
        eOnlineLog_fortschritt->SetPosition(aktuell % 1000);
        eOnlineLog_fortschrittlabel->SetCaption(Tr(u"Export QSOs") + u"  " + zusatz);
        Application->ProcessMessages();
        break;
    case eExportFEnd:
        eOnlineLog_fortschrittlabel->SetCaption(String());
        eOnlineLog_fortschrittlabel->SetVisible(false);
        eOnlineLog_fortschritt->SetVisible(false);
        break;
    }
}

// ---- protocol ---------------------------------------------------------------------------------------

std::vector<String> TOnlineLogForm::ProtokollZeilen() const {
    // The columns the list shows: status, call, date, band, message.
    std::vector<String> r;
    for (Integer z = 0; z < gridOnlineLog_export->RowCount(); ++z) {
        String s;
        for (Integer c = 0; c < 5; ++c) s += (c ? u";" : u"") + gridOnlineLog_export->Cells(c, z);
        r.push_back(s);
    }
    return r;
}

bool TOnlineLogForm::ZeileFett(Integer arow) const { return arow > 0 && Trim(gridOnlineLog_export->Cells(0, arow)) == u"+"; }

void TOnlineLogForm::ZeichneZelle(Integer acol, Integer arow, const TRect& rect) {
    TCanvas& cv = gridOnlineLog_export->Canvas();
    if (arow == 0) {
        LayoutObjekt().ZeichneStringGridHeader(gridOnlineLog_export, rect, acol, 1.0, false, nullptr, nullptr, true);
        return;
    }
    const bool akt = arow == gridOnlineLog_export->Row();
    if (acol > 0) {
        cv.Font().SetStyle(ZeileFett(arow) ? TFontStyles(fsBold) : TFontStyles());
        LayoutObjekt().ZeichneStringGridRow(gridOnlineLog_export, rect, arow, acol, nullptr, nullptr, akt, false, true);
        return;
    }
    cv.Brush().SetColor(akt ? clHighlight : gridOnlineLog_export->Color());
    cv.FillRect(rect);
    const String t = Trim(gridOnlineLog_export->Cells(0, arow));
    const Integer bild = t == Tr(u"ok") ? 0 : t == Tr(u"Fehler") ? 1 : -1;
    if (bild >= 0 && Ctrl) {
        TBitmap bmp;
        Ctrl->GetBitmap(bild, &bmp);
        if (bmp.Width() > 0) cv.Draw(rect.Left + 5, rect.Top, bmp);
    }
}
