// TWebQSOAustauschDBFkt, the registry of the web QSO-exchange services: one client object per
// service, made on its first request and freed at the end; the services' stored numbers and short
// names; and the road of every saved, changed or deleted QSO to the automatic services
// (QSOSenden). Everything here runs on the UI thread.
#pragma once

#include "calls/web_base.h"
#include "tables/projects/extern_senden.h"
#include "tables/projects/project_base.h"

#include <memory>

class TdbProject;
class TdbQSO;
class TqkWebbrow;

// The two spare services: names only, every operation the base's.
class TdbwebDB4 : public TdbWebbase {
public:
    TdbwebDB4();
};
class TdbwebDB5 : public TdbWebbase {
public:
    TdbwebDB5();
};

// The LoTW export of one QSO as the registry starts it (TLotWFkt.ExportEinQSO); set by the LoTW
// part of this library's module. Unset: nothing is exported. UI thread.
using TLotWExportEinQSO = std::function<void(TdbProject* logbuch, TdbQSO& qso)>;

class TWebQSOAustauschDBFkt {
public:
    TWebQSOAustauschDBFkt();
    ~TWebQSOAustauschDBFkt();

    TdbWebbase* GetDB(enumExternWebdb ewebdb);
    String GetKuerzel(enumExternWebdb e);
    String GetName(enumExternWebdb e, Byte kurz);
    String GetLink(enumExternWebdb e);
    static Integer WebDB2Nr(enumExternWebdb e);
    static enumExternWebdb Nr2WebDB(Integer nr);
    static enumExternWebdb Kuerzel2WebDB(const String& akuerzel);

    // Hands one QSO of `dbProjectFest` to the automatic services: the online log (queue), eQSL
    // (queue) and LoTW (export at once, after the save returned). Never raises, never waits for
    // the network.
    void QSOSenden(TdbProject* dbProjectFest, TdbQSO& dbQSO, enumExternSenden mode);

    // A page of `qkbrow` has loaded (`url`): the service whose page state the panel holds takes
    // its next step (eQSL, then LoTW, then the online log, each on the state the one before left);
    // other states, Club Log and DCL among them, are not handed on. `anzeige` is not used. Called
    // from a browser panel's page-completion event, UI thread.
    void WebbrowFkt(TqkWebbrow* qkbrow, const String& url, bool anzeige, TdbProject* dbProjectFest);

    // The DXCC prefix of the own station, for the cloud's test of foreign QSOs ("DL" when the prefix
    // table does not know the own call).
    String EigenerDXCC();

    TLotWExportEinQSO LotWExportEinQSO;

    std::unique_ptr<TdbWebbase> dbwebqrzcom, dbwebeqsl, dbweblotw, dbwebdcl, dbwebclublog, dbwebonlinelog,
        dbwebbildertausch, dbwebdb4, dbwebdb5, dbwebprefixcty;

private:
    String eigenerCall_, eigenerDXCC_;
};

extern TWebQSOAustauschDBFkt* oWebQSOAustauschDBFkt;
TWebQSOAustauschDBFkt& WebQSOAustauschDBFkt();
// The registry's online-log client (made on first use). UI thread.
TdbWebbase* WebQSOAustauschOnlineLog();
