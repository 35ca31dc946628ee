// The LoTW window and its controller. The controller (TLotWCtrl) keeps the LoTW account of one
// logbook in its record, shows the window modally and does the work: the export with signing and
// hand-over (TLotWFkt), the report download (the LoTW client) with its check and the import
// assistant. The window (TLotWForm) collects the settings, starts the jobs, offers cancelling and
// shows their progress through the two handlers it installs in the controller. Everything here
// runs on the UI thread.
#pragma once

#include "calls/web_base.h"
#include "core/facade/controllers.h"
#include "exchange/import/import_fkt.h"
#include "online/services/lotw_fkt.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <functional>
#include <vector>

class TdbProject;
class TdbwebLotW;
class TqkBitBtn;
class TqkDatum;
class TqkMousePanel;
class TLotWForm;

struct TLotWCtrlRec {
    String eUsername_s;
    String ePasswort_s;
    String eLog_s;
    String etqsllocation_s;
    String etqslpw_s;
    bool rLotwemail_b = false;
    String eimportab_s_;
    String lcallbook_s;
    String projektname_s;
};

class TLotWCtrl {
public:
    TLotWCtrl() = default;
    ~TLotWCtrl();

    // Shows the window for the logbook; true when it closed with OK (the record is then stored).
    bool Execute(TdbProject* logbuch);
    void setdbProjectFest(TdbProject* db) { dbProjectFest = db; }
    TdbProject* getdbProjectFest() const { return dbProjectFest; }
    String GetProjectName() const;

    void InitDatenRec(TLotWCtrlRec& R);
    // Stores the account in the logbook when the record is this logbook's; the signer's folder
    // always. A record without the signer's password (the window's) leaves the stored one.
    void SpeichereDatenRec(TLotWCtrlRec& R, bool min);
    void Speichern_(TLotWCtrlRec& R) { SpeichereDatenRec(R, false); }

    Integer DoExport(const TLotWCtrlRec& R);
    Integer DoExportPrim(bool VonWebQSOaustausch, bool still);
    // Report download, check and import assistant. `Fertigproc` ends every run (may be empty).
    void DoImport(TLotWCtrlRec& R, bool vonWebQSOaustausch, TdbWeb_FertigProc Fertigproc);
    void DoImportStill(const String& importvon, const String& importbis, PFortschrittImport OnImportFortschritt,
                       PFortschrittEinlesenLB OnFortschrittEinlesen, bool asynchron, TdbWeb_FertigProc FertigProc);

    void SetAbbruchFlag(Byte wo);
    void ResetAbbruchFlag();
    bool GetExportAbbruchangefordert() const { return ExportAbbruchangefordert; }
    void SetClose(bool& canclose);
    void eqslergebnis();

    TLotWForm* Form = nullptr;
    TdbProject* dbProjectFest = nullptr;
    bool lotwabbruchExport = false, lotwabbruchImport = false, lotwabbruchWebbrow = false;
    bool InExport = false, InImport = false;
    bool ExportAbbruchangefordert = false;
    bool Import_vonwebQSOAustausch = false;
    String importvon_;
    PFortschrittImport Import_OnImportFortschritt;
    PFortschrittEinlesenLB Import_OnFortschrittEinlesen;
    TdbWeb_FertigProc Import_FertigProc;
    bool import_asynchron = false;
    bool LadeReportfehlermeldunggezeigt = false;
    PFortschrittLotW OnFortschritt;
    PFortschrittExport OnExportFortschritt;
    String lotwqsosince_;
    String import_qsosinceneu;
    Integer import_eqslzuordnungsfehler = 0, import_tseqslimportiertneucount = 0;
    bool Import_result = false;
    bool login_import = false;

private:
    void Melde(enumLotWFortschritt m, Integer aktuell = 0, Integer gesamt = 0);
    TdbwebLotW& Client();
    void LoginUndStart(bool mitlogin);
    void LoginEinfachFertig();
    void LoginImportFertig();
    void ReportGeladen();
    void StartImport();
    bool mitlogin_ = false;
};

class TLotWForm final : public TqkForm {
public:
    TLotWForm(TComponent* aowner, TLotWCtrl* ctrl);
    ~TLotWForm() override;

    void DatenInForm(const TLotWCtrlRec& R);
    void DatenAusForm(TLotWCtrlRec& R);

    // Handlers (public: the controller and the tests raise them).
    void Fortschritt(enumLotWFortschritt mode, Integer aktuell, Integer gesamt, bool& lotwabbruch);
    void ExportFortschritt(enumExportFortschritt art, Integer aktuell, Integer gesamt, const String& zusatz, bool& abbruch);
    void panelMenueAllgemeinClick(TObject* sender);
    void elotw_passwortChange();
    void btnlotw_exportClick();
    void btnlotw_import2Click();
    void btnlotw_CallbookClick();
    void btnlotw_abbruchkv4Click();
    void FormResize();
    TPanel* MenueEintrag(Integer tag) const;

    TLotWCtrl* Ctrl;
    String iProjektname;
    bool menuechanged = false;
    bool closed = false;
    std::function<void(TMessage&)> OldWindowProc;
    Integer stdwidth = 0, stdheight = 0;
    bool LotWabbruchangefordert = false;

    TqkMousePanel* panelmenue;
    std::vector<TPanel*> menue;
    TPanel *panelLoginlotw_, *panelbuttons, *panelrechts;
    TEdit *elotw_username_, *elotw_passwort, *elotw_log, *elotw_logtqsl;
    TLabel *lFussnote, *lIEHinweis;
    TPageControl* pageslotw_;
    TTabSheet *TabSheetlotw_1, *TabSheetlotw_3;
    TRadioButton *rlotw_lotwwebbrow, *rlotw_lotwemail;
    TLabel* llotw_Callbook;
    TqkBitBtn *btnlotw_Callbook, *btnlotw_export;
    TLabel* llotw_fortschrittexport;
    TProgressBar* elotw_fortschritt;
    TqkDatum* elotw_importvon;
    TLabel *llotw_schritt1, *llotw_schritt2, *llotw_loginimport, *llotw_datenimport, *llotw_import2, *llotw_Ergebnis;
    TqkBitBtn* btnlotw_import2;
    TqkBitBtn *btnlotw_hilfekv4, *btnlotw_abbruchkv4;

private:
    void BaueSeiten();
    void SetzeKnopfText(const String& s);
    void SetzeLabel(TLabel* l, const String& text);
    void pageslotw_Change(TObject* sender);
};
