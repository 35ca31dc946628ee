// TdbwebLotW: the report of the QSOs confirmed since a date (ADIF, into the import folder) and the
// list of the service's users (into the temp folder). The log-in name, the password (from the
// credential store) and the station call are the logbook's. The password travels in the report's
// query as the service wants it, only over https (or to this machine's own loopback address), and
// every trace and protocol line writes its value as asterisks.
#pragma once

#include "calls/web_base.h"

// Where the service lives (settings): its base address and the host of the user list.
extern String WebLotWBasis;         // "https://lotw.arrl.org"
extern String WebLotWMitgliedBasis;  // "http://www.hb9bza.net"

class TdbwebLotW : public TdbWebbase {
public:
    TdbwebLotW();

    // Downloads the logbook's report since `lotwqsosince` ("yyyy-mm-dd" or "dd.mm.yyyy"; empty:
    // 2000-01-01) into
    // its file. FertigProc: after a successful synchronous download, at the end of an asynchronous
    // one (also with an error), at once when an asynchronous start fails. After one failed download
    // the object refuses further ones. UI thread.
    bool LadeLotwReport(TdbProject* db, const String& lotwqsosince, bool asynchron, TdbWeb_FertigProc FertigProc);
    // Downloads the user list into "lotwm.txt" in the temp folder. UI thread.
    void GetMemberListe(TdbWeb_FertigProc FertigProc);

    // The report's address for these account values (exposed for its users' traces).
    static String ReportAdresse(const String& login, const String& passwort, const String& stationcall,
                                const String& since);
    // "dd.mm.yyyy" or "yyyy-mm-dd" as "yyyy-mm-dd"; empty: "2000-01-01".
    static String SeitDatum(const String& lotwqsosince);
    // The report file of a logbook: "lotw_" + name ("/", "\", ":" as "_") + ".adi" in the import
    // folder.
    static String ReportDatei(const String& logbuchname);
    // The day one month before (a day above 28 counted on from the 28th), "yyyy-mm-dd".
    static String EinenMonatZurueck(int jahr, int monat, int tag);

    bool loginok = false;
    bool LastResultLogin = false;
    bool LastResultLadeReport = true;
};
