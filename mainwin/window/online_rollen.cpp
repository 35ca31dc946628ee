#include "mainwin/window/online_rollen.h"

#include "core/settings/setups.h"
#include "foundation/modul_fehlt.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"

#include <fstream>

namespace {

// There is no worker here, so the methods that end one return at once and the handshakes hand over
// no request.
class TOnlineLogNull final : public IOnlineLog {
public:
    void OnlineLogThreadBeenden() override {}
    void ClusterCloudThreadBeenden() override {}
    bool OnlineLogAnThread() override { return false; }
    bool ClusterCloudAbfrage() override { return false; }
    void DoOnlineLog() override { ZeigeModulFehlt(u"OnlineLog"); }
    void DoBildertausch() override { ZeigeModulFehlt(u"Bildertausch"); }
    void EigeneCalldatenSenden() override { ZeigeModulFehlt(u"Eigene Call-Daten senden"); }
    bool ClusterCloudOffen() override { return false; }
    bool ClusterCloudFehler() override { return false; }
    void EinstellungenExterneDB(Integer) override { ZeigeModulFehlt(u"Einstellungen der externen Datenbanken"); }
    // The button keeps the caption it was built with and opens the Alt+F8 source.
    void InitBtnExterneCallDaten(TPopupMenu*, TButton*) override {}
    // Stays silent, unlike the commands above: it belongs to saving a QSO, where a message each
    // time would disturb the entry.
    void QSOSenden(TdbQSO&, enumExternSenden) override {}
    void StopAktionen() override {}
};

class TQSLPortaleNull final : public IQSLPortale {
public:
    void EQSLThreadBeenden() override {}
    bool EQSLAnThread() override { return false; }
    void EQSLInbox(TdbProject*) override {}
    void ShowEQSLErgebnis(Integer, TdbProject*, const AnsiString&, bool) override {}
    void EQSLFensterWiederZeigen() override {}
    void EQSLBewertung() override { ZeigeModulFehlt(u"im eQSL-Portal bewerten"); }
    bool EQSLNichtModalOffen() override { return false; }
    bool EQSLIstSender(TObject*) override { return false; }
    void EQSLNichtModalAusfuehren(TdbProject*) override {}
    void EQSLAusfuehren(TdbProject*) override { ZeigeModulFehlt(u"EQSL"); }
    void LotWAusfuehren(TdbProject*) override { ZeigeModulFehlt(u"LotW"); }
};

class TAppLinkNull final : public IAppLink {
public:
    void TetherThreadBeenden() override {}
    bool TetherAnThread() override { return false; }
    // The QR-code answer without the online services: the app gets "QRCodeBack" "np" (through
    // whatever link is registered), otherwise the answer file "qrcodeergebnis.txt" in the import
    // folder holds "np".
    void LeseQRCode(const String&, bool vonApp) override {
        if (vonApp) {
            // Goes through AppLink() instead of calling its own TetherSenden. While this object
            // itself fills the role, the call ends in the empty override below.
            AppLink().TetherSenden(u"QRCodeBack", u"np", eExternSendenWeitere);
            return;
        }
        // The import folder comes from the settings, so without them there is no place for the
        // answer file.
        if (!oSetups) return;
        const String d = IncludeTrailingPathDelimiter(oSetups->getDirs()->DirImport) + u"qrcodeergebnis.txt";
        // Binary mode keeps "\r\n" as written, and trunc replaces an earlier answer. The temporary
        // stream closes the file at the end of the statement.
        std::ofstream(StringToUtf8(d), std::ios::binary | std::ios::trunc) << "np\r\n";
    }
    void TetherOeffnen(const String&, const String&) override {}
    void TetherSchliessen() override {}
    void TetherSenden(const String&, const String&, enumExternSenden) override {}
    void TetherClusterZustandAbgefragt() override {}
    bool AppOffen() override { return false; }
    bool ClusterZustandAbgefragt() override { return false; }
    void TetherProt(const String&, const String&) override {}
    void TetherOnReceivedAll(const String&, const String&) override {}
    void TetherOnResourceReceived(const String&, const String&) override {}
    void Synchronisation(TCustomForm*) override {}  // the menu command says the module is missing
};

TOnlineLogNull g_onlineLogNull;
TRolle<IOnlineLog> g_onlineLog("IOnlineLog", "kv_online_services", g_onlineLogNull);
TQSLPortaleNull g_portaleNull;
TRolle<IQSLPortale> g_portale("IQSLPortale", "kv_online", g_portaleNull);
TAppLinkNull g_appLinkNull;
TRolle<IAppLink> g_appLink("IAppLink", "kv_online", g_appLinkNull);

}  // namespace

// The functions ending in Rolle give the role itself, for registering a provider; the short ones
// ask the role for its object on each call.
TRolle<IOnlineLog>& OnlineLogRolle() { return g_onlineLog; }
IOnlineLog& OnlineLog() { return g_onlineLog(); }
TRolle<IQSLPortale>& QSLPortaleRolle() { return g_portale; }
IQSLPortale& QSLPortale() { return g_portale(); }
TRolle<IAppLink>& AppLinkRolle() { return g_appLink; }
IAppLink& AppLink() { return g_appLink(); }
