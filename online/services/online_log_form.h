// The online-log window and its controller. The controller (TOnlineLogCtrl) keeps the account of
// the portal's online log for one logbook (call, password id, log name) and its switches, shows
// the window modally and does the work through the online-log client: the export (QSO by QSO or
// as a file through the portal's import page), the take-over of QSOs entered on the portal, the
// public pages. The window (TOnlineLogForm) collects the settings, starts the jobs, offers
// cancelling and shows progress and the export protocol through the two handlers it installs in
// the controller; its set-up page holds the snippet and the addresses other web pages use.
// Everything here runs on the UI thread.
#pragma once

#include "core/facade/controllers.h"
#include "online/services/dienst_fenster.h"
#include "online/services/online_log.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <functional>
#include <vector>

class TBitmap;
class TdbProject;
class TqkBitBtn;
class TqkMousePanel;
class TOnlineLogForm;

struct TOnlineLogCtrlRec {
    String projektname_s;
    String ecall_s;
    bool eCall_en = false;
    String epasswort_s;
    String enickname_s;
    bool cautomatisch_b = false;
    bool cbearbeiten_b = false;
    bool cnurletzte_b = false;
    bool cnichtanzeigen_b = false;
    bool checkCloudOnlineLog_b = false;
    bool checkCloudAnonym_b = false;
    bool checkROzuVaz_Aktiv_b = false, checkROzuVaz_CatImmer_b = false, checkROzuVaz_offAnzeigen_b = false,
         checkROzuVaz_merken_b = false, checkROzuVaz_infotextonair_b = false;
    Byte chttps_b = 0;
    bool checkexportweb_b = false;
    String checkexportweb_s;
};

class TOnlineLogCtrl {
public:
    TOnlineLogCtrl(TdbProject* logbuch, bool startmitsetup_) : dbProjectFest(logbuch), startmitsetup(startmitsetup_) {}
    ~TOnlineLogCtrl();

    // Shows the window; false only after an exception. Storing is the window's own.
    bool Execute();
    void setdbProjectFest(TdbProject* db) { dbProjectFest = db; }
    TdbProject* getdbProjectFest() const { return dbProjectFest; }
    String GetProjectName() const;

    void InitDatenRec(TOnlineLogCtrlRec& R);
    // Stores the record into the logbook and the settings when it is this logbook's; min 0 is a
    // full save (the switches and the settings too).
    void SpeichereDatenRec(TOnlineLogCtrlRec& R, Byte min);
    void Speichern_(TOnlineLogCtrlRec& R) { SpeichereDatenRec(R, 0); }

    // 1011: the public page of the log in the system browser after a log-in; 9011: the log-in for
    // the upload page the export opened. Always false.
    bool BrowserAufruf(TOnlineLogCtrlRec& R, Integer tag, bool vonwebQSOAustausch);
    Integer DoExport(const TOnlineLogCtrlRec& R);
    Integer DoExportPrim(bool web, bool mitkuerzel);
    void DoImportAbgleich(TOnlineLogCtrlRec& R, bool vonwebQSOAustausch);
    void Neulogin(TOnlineLogCtrlRec& R, bool vonwebQSOAustausch);
    void Webaufruf(const String& s);
    void DruckeExportProtokoll(const std::vector<String>& tse);
    void SaveExportProtokoll(const std::vector<String>& tse);
    void GetBitmap(Integer Index, TBitmap* Image);
    void OnlineLogergebnis();

    void SetAbbruchFlag(Byte wo);
    void ResetAbbruchFlag();
    bool GetExportAbbruchangefordert() const { return ExportAbbruchangefordert; }
    void SetClose(bool& canclose);
    void Close();

    // The addresses of the set-up page: the public page of a call ("https://" + host + "/myLog/"
    // + call), the list of the online logs and the snippet's three lines.
    static String SeitenAdresse(const String& call);
    static String ListenAdresse();
    static std::vector<String> HTMLSchnipsel(const String& call);

    TOnlineLogForm* Form = nullptr;
    TdbProject* dbProjectFest = nullptr;
    bool OnlineLogabbruchExport = false, OnlineLogabbruchImport = false, OnlineLogabbruchWebbrow = false;
    bool InExport = false, inImport = false;
    bool startmitsetup = false;
    PFortschrittOnlineLog OnFortschritt;
    PFortschrittExport OnExportFortschritt;
    bool ExportAbbruchangefordert = false;

private:
    TdbwebOnlineLog* Client();
    void Melde(enumOnlineLogFortschritt m, const String& zusatz);
};

class TOnlineLogForm final : public TqkForm {
public:
    TOnlineLogForm(TComponent* aowner, TOnlineLogCtrl* ctrl, bool startmitsetup);
    ~TOnlineLogForm() override;

    void DatenInForm(const TOnlineLogCtrlRec& R);
    void DatenAusForm(TOnlineLogCtrlRec& R);

    // Handlers (public: the controller and the tests raise them).
    void Fortschritt(enumOnlineLogFortschritt mode, Integer aktuell, Integer gesamt, const String& zusatz, bool& abbruch);
    void ExportFortschritt(enumExportFortschritt art, Integer aktuell, Integer gesamt, const String& zusatz, bool& abbruch);
    void panelMenueAllgemeinClick(TObject* sender);
    void eOnlineLog_passwortChange();
    void btnOnlineLog_exportClick();
    void btnimport2Click();
    void cOnlineLog_automatischClick(bool vonKnopf);
    void cOnlineLog_nurletzteClick();
    void btnabbruchkv4Click();
    void FormResize();
    std::vector<String> ProtokollZeilen() const;
    TPanel* MenueEintrag(Integer tag) const;
    // Whether a protocol row is drawn bold (its status is "+").
    bool ZeileFett(Integer arow) const;

    TOnlineLogCtrl* Ctrl;
    bool nichtspeichern = true;
    bool menuechanged = false;
    bool closed = false;
    String iProjektname;
    bool startmitsetup = false;
    bool inDatenInForm = false;
    std::function<void(TMessage&)> OldWindowProc;
    Integer stdwidth = 0, stdheight = 0;
    bool OnlineLogabbruchangefordert = false;

    TqkMousePanel* panelmenue;
    std::vector<TPanel*> menue;
    TPanel *panelLoginOnlineLog_, *panelbuttons, *panelrechts;
    TEdit *eOnlineLog_call, *eOnlineLog_passwort, *eOnlineLog_nickname;
    TLabel* LabelOnlineLlog_7;
    TPageControl* pagesOnlineLog_;
    TTabSheet *TabSheetOnlineLog_1, *TabSheetOnlineLog_2, *TabSheetOnlineLog_3, *TabSheetOnlineLog_4;
    TCheckBox *checkOnlineLog_exportweb, *cOnlineLog_automatisch;
    TLabel* lOnlineLog_Datenschutz;
    TqkBitBtn *btnOnlineLog_Datenschutz, *btnOnlineLog_export;
    TLabel *eOnlineLog_fortschrittlabel, *lOnlineLog_export;
    TProgressBar* eOnlineLog_fortschritt;
    TStringGrid* gridOnlineLog_export;
    TqkBitBtn *btnsaveexportprotokoll, *btndruckexportprotokoll;
    TqkBitBtn* btnOnlineLog_import;
    TMemo* memoOnlineLog_html;
    TLabel *lOnlineLog_URL, *lOnlineLog_URLBild, *LabelOnlineLog_1;
    TCheckBox *cOnlineLog_bearbeiten, *cOnlineLog_nurletzte, *checkOnlineLog_cloudonlinelog_, *CheckOnlineLog_CloudAnonym;
    TLabel *lOnlineLog_OnlineLoginternet, *lbrowserhinweis;
    TqkBitBtn *btnhilfekv4, *btnabbruchkv4, *btnzurueck;
    // The window's title strip, made by the layout from the caption (none in a look without it).
    TLabel* lTitel = nullptr;

private:
    void BaueSeiten();
    void SetzeKnopfText(const String& s);
    void pagesOnlineLog_Change(TObject* sender);
    void ZeigeBrowserseite(Integer tag);
    void ZeichneZelle(Integer acol, Integer arow, const TRect& rect);
    kv::detail::TNachrichtenTakt protokollTakt_;
};
