// TdbwebOnlineLog, the client of the portal's online log: log-in, sending, changing and deleting
// single QSOs, the ADIF download of the online log and the cloud entries; TOnlineLogFkt, the
// function object of the online-log window (its question and messages around the download, the
// export of a logbook QSO by QSO or as a file). The requests of one client go through one session
// (cookie jar, abort flag): the UI thread uses the client's own, each worker thread one of its
// own, so no two threads share a cookie jar. Answers are size-limited and only stored.
#pragma once

#include "calls/web_base.h"
#include "core/facade/program_facade.h"
#include "tables/projects/extern_senden.h"

#include <atomic>
#include <memory>

class TdbProject;
struct TLEOnlineLogAuto;

// Where the service lives and its anonymous account (settings, empty by default; the anonymous
// password id of 11 digits lies in the Secret Service under kOnlineLogDienst / kOnlineLogAnonymKonto).
extern String OnlineLogBasis;        // empty: the portal address of the settings (DomainHTTPS)
extern String OnlineLogAnonymCall;
extern String OnlineLogAnonymLog;
// The test calls (comma-separated, empty by default) and the endpoint their sends go to.
extern String OnlineLogTestCalls;
extern String OnlineLogTestEndpunkt;
inline constexpr const char16_t* kOnlineLogDienst = u"Korvane";
inline constexpr const char16_t* kOnlineLogAnonymKonto = u"OnlineLog-Anonym";

// One line of requests: its cookie jar, its abort flag (set by any thread; the running transfer
// ends soon), its folder for answer files and whether it keeps the UI's messages flowing while it
// waits (UI thread only). Used by one thread at a time.
struct TOnlineLogSitzung {
    std::shared_ptr<THttpKekse> Kekse = std::make_shared<THttpKekse>();
    std::atomic<bool> abbrechen{false};
    String Ordner;  // the temp folder, with its delimiter
    bool mitNachrichten = false;
};

// What a log-in needs, taken on the UI thread (from an element or the logbook and the settings).
struct TOnlineLogLogin {
    String basis;  // the portal address without its last "/"
    String call, pwid, logname, nbea, letzte;
};

class TdbwebOnlineLog : public TdbWebbase {
public:
    TdbwebOnlineLog();

    // The portal's address without its last "/" (OnlineLogBasis, else DomainHTTPS). UI thread.
    static String Basis();
    // The log-in values of an element (none: of the logbook and the settings), the anonymous
    // account's with `anonym`. UI thread.
    // mitPasswort false leaves the password id empty (the queue reads it at the hand-over).
    static TOnlineLogLogin LoginWerte(TdbProject* logbuch, const TLEOnlineLogAuto* arec, bool anonym,
                                      bool mitPasswort = true);
    // The password id of a log-in whose values were taken without it. UI thread.
    static String LoginPasswort(TdbProject* logbuch, bool anonym);
    // The log-in address; every value percent-encoded.
    static String LoginAdresse(const TOnlineLogLogin& l, const String& vonwo);
    // The address with the value of "pwid" as asterisks (for protocol lines).
    static String OhnePwid(const String& url);

    // Logs in (UI thread: the client's own session; a logbook given becomes the service's). True
    // when the answer's first line holds "---LOK---".
    bool Login(TdbProject* dbProjectFest, const TLEOnlineLogAuto* arec, bool anonym, const String& vonwo);
    // The same on any thread with a session and values taken before.
    // `antwortKam` (may be null): a whole answer arrived, whatever it said.
    static bool LoginMit(TOnlineLogSitzung& s, const TOnlineLogLogin& l, const String& vonwo, bool* antwortKam = nullptr);

    // Adds, changes or deletes one QSO (record text `sqso`); true when the portal answered.
    // `eigenerCall` decides the test endpoint. Any thread with its own session.
    static bool SendeQSOMit(TOnlineLogSitzung& s, const String& basis, const String& eigenerCall, enumExternSenden mode,
                     const String& sqso, bool anonym, bool* antwortKam = nullptr);
    bool SendeQSO(enumExternSenden mode, const String& sqso, bool anonym);  // UI thread
    // Adds one QSO and reads the portal's answer: "ok", "Fehler", "Hinweis" (translated), "???"
    // or empty when the send failed. UI thread.
    String SendeQSO_Info(const String& sqso, String& info);

    // Downloads the online log: 0 failed, 1 done, 2 server error, 3 not an online-log file. UI thread.
    Integer loadadi(TdbProject* dbProjectFest, bool komplett);
    static String AdiDatei(const String& logbuchname);
    // Cloud entries into "CLUSTERCLOUD.TXT" of the session's folder. Any thread with its session.
    static bool GetClusterCloudQSOsMit(TOnlineLogSitzung& s, const String& basis, Integer abfragezeit,
                                const String& letztenummer, String& filename);
    // The address of that query.
    static String CloudAdresse(const String& basis, Integer abfragezeit, const String& letztenummer);

    // The session of the UI thread.
    TOnlineLogSitzung& UISitzung() { return ui_; }

    void ssProt(const String& s, bool erzwingen = false) override;

private:
    static bool Lies(TOnlineLogSitzung& s, const String& url, const String& datei, bool* antwortKam = nullptr);
    TOnlineLogSitzung ui_;
};

// The online-log function object of the window and of the automatic export. UI thread.
enum enumOnlineLogFortschritt {
    eOnlineLogFWebbrowAufruf,
    eOnlineLogFExportStart,
    eOnlineLogFExportDirektStart,
    eOnlineLogFExportDirektProgress1,
    eOnlineLogFExportDirektProgress2,
    eOnlineLogFExportEnde,
    eOnlineLogFExportEnde0,
    eOnlineLogFExportImWebbrow,
    eOnlineLogExportWebStart,
    eOnlineLogExportWebOK,
    eOnlineLogExportWebnok,
    eOnlineLogExportWebAbbruch,
    eOnlineLogExportWebProgress,
};
using PFortschrittOnlineLog =
    std::function<void(enumOnlineLogFortschritt mode, Integer aktuell, Integer gesamt, const String& zusatz, bool& abbruch)>;

class TOnlineLogFkt {
public:
    // Asks whether the whole log is wanted, downloads it and reports; true only for a done
    // download. UI thread.
    bool loadadi_(TdbProject* dbProjectFest, bool& OnlineLogabbruch);
    // Exports a logbook to the online log: QSO by QSO (at most 10) or as the file of the portal's
    // import page, which then opens in the system browser. The number of QSOs exported. UI thread.
    Integer DoExport(TdbProject* dbProjectFest, PFortschrittExport OnExportFortschritt,
                     const PFortschrittOnlineLog& OnFortschritt, bool ExportMitWebbrowser, bool& inExport,
                     bool& Exportabbruchangefordert, bool& OnlineLogabbruch, bool vonwebQSOAustausch,
                     enumExportWas ausLog, bool keinDL);
    // The export file of a logbook ("onlinelog_<name>.csv" in the export folder).
    static String ExportDatei(const String& logbuchname);
    bool inupload = false;
};

extern TOnlineLogFkt* oOnlineLogFkt;
TOnlineLogFkt& OnlineLogFkt();
