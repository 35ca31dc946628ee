#include "online/services/services_modules.h"

#include "cluster/cluster_cloud_rolle.h"
#include "exchange/export/log_export_fkt.h"
#include "foundation/lifetime.h"
#include "mainwin/window/online_rollen.h"
#include "online/services/bildertausch.h"
#include "online/services/bildertausch_form.h"
#include "online/services/eqsl_client.h"
#include "online/services/eqsl_ctrl.h"
#include "online/services/eqsl_ergebnis_rolle.h"
#include "online/services/eqsl_form.h"
#include "online/services/extern_fkt.h"
#include "online/services/lotw_fkt.h"
#include "online/services/lotw_form.h"
#include "online/services/online_log.h"
#include "online/services/tethering_modul.h"
#include "online/services/online_log_form.h"
#include "online/services/web_qso_austausch.h"
#include "tables/projects/project_list.h"
#include "ui/menus/einstellungen_rolle.h"

#include <memory>

namespace {

// The online log, its cloud cluster and the external functions as the main window, the QSO entry
// and their panes reach them. UI thread.
class TOnlineLogDienst final : public IOnlineLog {
public:
    void OnlineLogThreadBeenden() override { ExternFkt().OnlineLog_ThreadBeenden(); }
    void ClusterCloudThreadBeenden() override { ExternFkt().ClusterCloud_ThreadBeenden(); }
    bool OnlineLogAnThread() override { return ExternFkt().OnlineLog_WarteSchlangeAnThread(); }
    bool ClusterCloudAbfrage() override { return ExternFkt().ClusterCloud_WarteSchlangeAnThread(); }
    // The online-log and picture-exchange windows for the active logbook.
    void DoOnlineLog() override {
        TOnlineLogCtrl c(oProjecte ? Projecte().aktProject : nullptr, false);
        c.Execute();
    }
    void DoBildertausch() override {
        TBildertauschCtrl c(oProjecte ? Projecte().aktProject : nullptr);
        c.Execute();
    }
    void EigeneCalldatenSenden() override { ExternFkt().EigeneCalldatenSenden(); }
    bool ClusterCloudOffen() override { return ExternFkt().ClusterCloud_isopen(); }
    bool ClusterCloudFehler() override { return ExternFkt().ClusterCloud_hasError(); }
    // The external look-up dialog is the settings' (their stand-in says when they are missing).
    void EinstellungenExterneDB(Integer zeile) override { Einstellungen().EinstellungenExterneDB(zeile); }
    void InitBtnExterneCallDaten(TPopupMenu* popupcb, TButton* btn) override {
        ExternFkt().InitBtnExterneCallDaten(popupcb, btn);
    }
    void QSOSenden(TdbQSO& qso, enumExternSenden mode) override {
        WebQSOAustauschDBFkt().QSOSenden(oProjecte ? Projecte().aktProject : nullptr, qso, mode);
    }
    void StopAktionen() override { ExternFkt().stopAktionen(); }
};

// The cloud worker as the cluster link's timer reaches it. UI thread.
class TClusterCloudDienst final : public IClusterCloud {
public:
    bool isopen() override { return oExternFkt && ExternFkt().ClusterCloud_Thread != nullptr; }
    void Abfrage() override { ExternFkt().ClusterCloud_Abfrage(); }
};

// The confirmation portals as the main window reaches them: the eQSL worker's hand-over and end,
// the eQSL window (modal, or the background controller's beside the main window), the inbox and the
// rating page, the LoTW window, and the result window of the confirmation imports (the QSL
// library's, whose stand-in says when it is missing). UI thread.
class TQSLPortaleDienst final : public IQSLPortale {
public:
    void EQSLThreadBeenden() override { ExternFkt().eQSL_ThreadBeenden(); }
    bool EQSLAnThread() override { return ExternFkt().eQSL_WarteSchlangeAnThread(); }
    // The inbox beside the QSO list: the background controller's window, docked at the right edge.
    void EQSLInbox(TdbProject* logbuch) override { EQSLCtrlNichtModal().Execute(logbuch, true, false); }
    void ShowEQSLErgebnis(Integer art, TdbProject* logbuch, const AnsiString& name, bool modal) override {
        EQSLErgebnis().Zeige(art, logbuch, name, modal);
    }
    void EQSLFensterWiederZeigen() override {
        if (TEQSLFormBasis* f = EQSLCtrlNichtModal().Form) f->Show();
    }
    void EQSLBewertung() override {
        TEQSLCtrl& c = EQSLCtrlNichtModal();
        TEQSLCtrlRec r;
        c.InitDatenRec(r);
        c.BrowserAufruf(r, 1014, false);
    }
    bool EQSLNichtModalOffen() override { return EQSLCtrlNichtModal().FormIsOpen(); }
    bool EQSLIstSender(TObject* sender) override {
        return sender && EQSLCtrlNichtModal().FormIsOpen() && sender == EQSLCtrlNichtModal().Form;
    }
    void EQSLNichtModalAusfuehren(TdbProject* logbuch) override { EQSLCtrlNichtModal().Execute(logbuch, false, false); }
    void EQSLAusfuehren(TdbProject* logbuch) override {
        TEQSLCtrl c(true);
        c.Execute(logbuch, false, false);
    }
    void LotWAusfuehren(TdbProject* logbuch) override {
        TLotWCtrl c;
        c.Execute(logbuch);
    }
};

std::unique_ptr<TOnlineLogDienst> g_onlineLog;
std::unique_ptr<TQSLPortaleDienst> g_portale;

std::unique_ptr<TClusterCloudDienst> g_cloud;

}  // namespace

TModulListe OnlineServicesModule() {
    TModul m;
    m.Name = "online.services";
    m.Braucht = {"online.web", "calls.web"};
    m.Start = [] {
        NurUIThread("online.services Start");
        oWebQSOAustauschDBFkt = new TWebQSOAustauschDBFkt();
        oExternFkt = new TExternFkt();
        oOnlineLogFkt = new TOnlineLogFkt();
        oLotWFkt = new TLotWFkt();
        oEQSLFkt = new TEQSLFkt();
        oBildertauschFkt = new TBildertauschFkt();
        // The eQSL worker uploads through a client of its own per QSO (its thread).
        ExternFkt().EQSLSendeQSOPrim = [](const String& call, const String& pw, const String& nn, const String& adif,
                                          bool& abgelehnt, String& meldung) {
            return oEQSLFkt && oEQSLFkt->SendeQSOPrim(call, pw, nn, adif, abgelehnt, meldung);
        };
        WebQSOAustauschDBFkt().LotWExportEinQSO = [](TdbProject* logbuch, TdbQSO& qso) {
            if (oLotWFkt) LotWFkt().ExportEinQSO(eExternWebDBLotW, logbuch, eExportWasLog, qso);
        };
        g_onlineLog = std::make_unique<TOnlineLogDienst>();
        g_portale = std::make_unique<TQSLPortaleDienst>();
        g_cloud = std::make_unique<TClusterCloudDienst>();
        // The export run marks the QSOs it wrote and names the services as the services do.
        TLogExportHooks& x = LogExportHooks();
        x.SetzeQSLs = [](TdbProject* logbuch, TdbQSO& q, enumExternWebdb dienst, Char ersetze, Char ersatz) {
            return ExternFkt().SetzeQSLs(logbuch, q, dienst, ersetze, ersatz);
        };
        x.WebDBKuerzel = [](enumExternWebdb dienst) { return WebQSOAustauschDBFkt().GetKuerzel(dienst); };
        LaufenderModulLauf()->Registriere(OnlineLogRolle(), static_cast<IOnlineLog&>(*g_onlineLog));
        LaufenderModulLauf()->Registriere(QSLPortaleRolle(), static_cast<IQSLPortale&>(*g_portale));
        LaufenderModulLauf()->Registriere(ClusterCloudRolle(), static_cast<IClusterCloud&>(*g_cloud));
    };
    m.Ende = [] {
        NurUIThread("online.services Ende");
        // The workers end (cancel, then join) before the roles go back and the objects are freed.
        if (oExternFkt) {
            oExternFkt->stopAktionen();
            oExternFkt->OnlineLog_ThreadBeenden();
            oExternFkt->eQSL_ThreadBeenden();
            oExternFkt->Tether_ThreadBeenden();
            oExternFkt->ClusterCloud_ThreadBeenden();
        }
        // Back to the export's stand-ins: they reach nothing of this module.
        const TLogExportHooks standard = LogExportStandardHooks();
        LogExportHooks().SetzeQSLs = standard.SetzeQSLs;
        LogExportHooks().WebDBKuerzel = standard.WebDBKuerzel;
        LaufenderModulLauf()->Abmelden(ClusterCloudRolle());
        LaufenderModulLauf()->Abmelden(QSLPortaleRolle());
        LaufenderModulLauf()->Abmelden(OnlineLogRolle());
        g_cloud.reset();
        g_portale.reset();
        g_onlineLog.reset();
        EQSLCtrlNichtModalFreigeben();
        delete oBildertauschFkt;
        oBildertauschFkt = nullptr;
        delete oEQSLFkt;
        oEQSLFkt = nullptr;
        delete oLotWFkt;
        oLotWFkt = nullptr;
        delete oOnlineLogFkt;
        oOnlineLogFkt = nullptr;
        delete oExternFkt;
        oExternFkt = nullptr;
        delete oWebQSOAustauschDBFkt;
        oWebQSOAustauschDBFkt = nullptr;
    };
    m.Hooks = [](THookListe& l) { l.Rolle(EQSLErgebnisRolle()); };
    m.Lebt = [] { return oWebQSOAustauschDBFkt != nullptr || oExternFkt != nullptr || oOnlineLogFkt != nullptr || oLotWFkt != nullptr || oEQSLFkt != nullptr || oBildertauschFkt != nullptr; };
    return {std::move(m), TetheringModul()};
}
