// TExternFkt, the program-wide object of the external functions: the send queues of the online
// log, eQSL and the companion app, each served by a worker thread of its own, the cloud-cluster
// query with its worker, and the marking of QSOs as QSL sent after an export to a service.
//
// Threads: a worker never touches a window, a table or the settings. It asks the main window by a
// synchronous message for work; the main window (UI thread) copies the pending elements into the
// worker's copy and answers 1 (the hand-over). The worker then works on its copy alone. Results go
// back at the next hand-over (mode, fehler, notiert and the tries copied back by element ID) or
// through TThread::Synchronize (the eQSL marking, the cloud lines). Each worker has a session of
// its own (cookie jar, abort flag), so a stop ends a running transfer soon.
#pragma once

#include "online/services/online_log.h"
#include "platform/rtl/threads.h"
#include "platform/rtl/types.h"
#include "tables/projects/extern_senden.h"
#include "tables/projects/project_base.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TdbProject;
class TdbQSO;
class TPopupMenu;
class TButton;

// One QSO for the online log. The texts are single-byte texts of the QSO and its logbook, taken
// on the UI thread when it was queued; `basis`, `eigenerCall` and `bestaetigt` (the QSL setting
// BestaetigtZeichen) likewise, so that the worker reads no settings.
struct TLEOnlineLogAuto {
    Integer ID = 0;
    String wl_call, wl_datum, wl_utc, wl_mode, wl_band, wl_freq, wl_LOC_, wl_DOK, wl_Bemerkung, wl_QSLr_, wl_QSLs,
        wl_RSTs, wl_RSTr, wl_Name, wl_EigLoc, wl_QTH, wl_infotext;
    TOnlineLogLogin login;  // call, password id, log name and the options of the log-in
    bool wl_bearbeiten_ = false, wl_nichtanzeigen = false, wl_nurletzte_ = false;
    enumExternSenden mode = eExternSendenNichts;
    bool anonym = false;
    String eigenerCall, bestaetigt;
    Integer versuche = 0;  // sends without an answer of the portal
    // The logbook the QSO came from; its password id is read at the hand-over (pwidFehlt).
    Integer projektnummer = 0;
    bool pwidFehlt = false;
};
// Sends without an answer after which an element counts as handled (its " SF:" line stands).
inline constexpr Integer kOnlineLogMaxVersuche = 3;

// One QSO for eQSL.
struct TLEeQSLAuto {
    Integer ID = 0;
    String adif;
    enumExternSenden mode = eExternSendenNichts;
    bool fehler = false;   // the upload failed or was refused
    bool notiert = false;  // the QSL-sent marking is done or not wanted
    Integer qsonummer = 0, projektnummer = 0;
    String eq_call, eq_pw, eq_nn;  // eq_pw read at the hand-over (pwFehlt)
    bool pwFehlt = false;
};

// One item for the companion app.
struct TTetherAuto {
    Integer ID = 0;
    String kennung, text;
    enumExternSenden mode = eExternSendenNichts;
};


// A worker: created on the UI thread, started at once, asks the main window with `msg` about once
// a second and runs `arbeit` on its own thread after a hand-over. Ended (Terminate, abort of a
// running transfer, WaitFor) by the UI thread.
class TExternWorker : public TThread {
public:
    TExternWorker(UINT msg, std::function<void(TExternWorker&)> arbeit);
    ~TExternWorker() override;
    // Ends the worker and waits for it, also running the calls it queued. UI thread.
    void Beende();
    // Set by the hand-over (UI thread, while the worker waits in its message), cleared by the worker.
    bool msgthreadstart = false;
    Integer anzthreadabfrage = 0;
    TOnlineLogSitzung sitzung;
    using TThread::Synchronize;

protected:
    void Execute() override;

private:
    UINT msg_;
    std::function<void(TExternWorker&)> arbeit_;
};

class TExternFkt {
public:
    TExternFkt();
    ~TExternFkt();

    // ---- producers (UI thread; queue only, never wait)
    void OnlineLog_QSOsenden(TdbProject* dbProjectFest, TdbQSO& dbQSO, enumExternSenden mode);
    void eQSL_QSOsenden(TdbProject* dbProjectFest, TdbQSO& dbQSO, enumExternSenden mode);
    void Tether_Senden(const String& skennung, const String& stext, enumExternSenden mode);
    // A file the companion app sent, stored in the temporary folder: "applogbuch.adi" is imported
    // into the active logbook, "userlogbuchaenderungen.csv" takes over the app's changes to its
    // QSOs; any other name does nothing. UI thread (the link's receipt).
    void Tether_DateiEmpfang(const String& Dateiname);
    // The QSO entry's look-up button: its menu gets the Alt+F8 source (CallbookAF8, 2 to 10) first,
    // then every further source 2 to 10 with a name and an address, each item's tag its source
    // number; the caption names Alt+F8 and its source; enabled with at least one item. UI thread.
    void InitBtnExterneCallDaten(TPopupMenu* popupcb, TButton* btn);

    // ---- hand-overs: the main window's answers to WM_APP+408, +413, +420 and +466. UI thread.
    bool OnlineLog_WarteSchlangeAnThread();
    bool eQSL_WarteSchlangeAnThread();
    bool Tether_WarteSchlangeAnThread();
    bool ClusterCloud_WarteSchlangeAnThread();

    // ---- stop (UI thread)
    void OnlineLog_ThreadBeenden();
    void eQSL_ThreadBeenden();
    void Tether_ThreadBeenden();
    void ClusterCloud_ThreadBeenden();
    void stopAktionen();
    void OnlineLog_EntferneWarteSchlange();
    void eQSL_EntferneWarteSchlange();
    void Tether_EntferneWarteSchlange();

    // ---- cloud cluster (UI thread)
    void ClusterCloud_Abfrage();
    bool ClusterCloud_isopen() const;
    bool ClusterCloud_hasError() const;

    // ---- the worker steps (the worker's thread)
    // One pass of the online-log worker over its copy: each element sent; one the portal answered
    // (also with a refusal) is handled, one without an answer stays for a later hand-over until
    // its last try. Stops early when `ende` says so. The worker's thread.
    void OnlineLog_Pass(TOnlineLogSitzung& s, std::vector<TLEOnlineLogAuto>& kopie, const std::function<bool()>& ende);
    // True when the portal answered (also with a refusal); false without an answer.
    bool OnlineLog_QSOsendenDirekt(TOnlineLogSitzung& s, TLEOnlineLogAuto& e);
    void eQSL_QSOsendenDirekt(TLEeQSLAuto& e);
    void Tether_sendenDirekt(const TTetherAuto& e);
    String ClusterCloud_EmpfangeQSOs(TOnlineLogSitzung& s, Integer abfragezeit, const String& letzteNummer);

    // ---- the steps on the UI thread after an eQSL pass and a cloud query
    void eQSL_UpdateLE(std::vector<TLEeQSLAuto>& warteschlange);
    void UebergebeCloudZeilen();

    // The online-log record of an element: "call;date;band;mode;utc;" and, for adds and changes,
    // the further fields (";" inside a value as ","). Any thread.
    static String OnlineLogSatz(const TLEOnlineLogAuto& e);
    // The query span of the cloud worker: 15 minutes for the first query and after more than 30
    // minutes, else the whole minutes since the last one (seconds of the day; 0: no query yet).
    static Integer CloudAbfrageZeit(Integer lastClusterCloud, Integer jetzt);
    // Every byte outside the allowed set as a blank. Any thread.
    static String CloudFilter(const String& s);
    // The spot line of one cloud entry, empty for none. UI thread (band table, locator check).
    static String CloudSpotZeile(const String& eintrag);

    // Marks a QSO as QSL sent after an export to `eWohin`; false when nothing was marked. UI thread.
    bool SetzeQSLs(TdbProject* dbProjectFest, TdbQSO& dbQSO, enumExternWebdb eWohin, Char ersetzewas, Char ersetzedurch);
    // Finds the QSO of an ADIF record (one minute off on the same band found too) and marks it.
    bool SetzeQSLsPrim(TdbProject* dbProjectFest, const String& s, enumExternWebdb ewebdb);
    // Answers a QR-code request with "np": to the app, or into "qrcodeergebnis.txt". UI thread.
    void LeseQRCode(const String& smessage, bool app);
    // Lets the user choose the call-book program in the open-file dialog ("CALLBOOK.EXE" or
    // "CALLBK96.EXE", any case); its full path becomes call-book entry 1 and `pfad`. False when
    // cancelled or another file was chosen (then the error box). UI thread.
    bool CallbookAuswaehlen(String& pfad);
    // The check of a chosen file, as above.
    bool CallbookAuswaehlen(const String& gewaehlt, String& pfad);
    // Opens the own call data page of the portal in the user's browser. UI thread.
    void EigeneCalldatenSenden();
    static String CalldatenAdresse(const String& basis, const String& produktid, const String& eigenerCall,
                                   const std::vector<String>& werte);

    std::vector<TLEOnlineLogAuto> OnlineLog_warteschlangeauto;
    std::unique_ptr<TExternWorker> OnlineLog_LEThread;
    std::vector<TLEOnlineLogAuto> OnlineLog_kopie;  // the worker's copy
    bool OnlineLog_LEThreadangefordert = false;
    std::vector<TLEeQSLAuto> eQSL_warteschlangeauto;
    std::unique_ptr<TExternWorker> eQSL_LEThread;
    std::vector<TLEeQSLAuto> eQSL_kopie;
    bool eQSL_LEThreadangefordert = false;
    std::vector<TTetherAuto> Tether_warteschlangeauto;
    std::unique_ptr<TExternWorker> Tether_LEThread;
    std::vector<TTetherAuto> Tether_kopie;
    bool Tether_LEThreadangefordert = false;
    bool ClusterCloud_Threadangefordert = false;
    std::unique_ptr<TExternWorker> ClusterCloud_Thread;
    // The cloud worker's state: written by the worker, read by the UI only in its synchronised step.
    String ClusterCloud_text, letzteNummer;
    Integer lastClusterCloud = 0;
    // Taken at the hand-over for the next query.
    String cloudBasis;
    bool cloudNutzen = false;
    // Set once by stopAktionen (UI thread); read by the workers too.
    std::atomic<bool> anhalten{false};
    bool AbfrageClusterZustand_erfolgt = false;

    // The services of parts that land later, set by their modules before any worker runs and read
    // by the workers:
    // TEQSLFkt.SendeQSOPrim (the eQSL client) uploads one ADIF record; `abgelehnt` the refusal,
    // `meldung` the result text; true when the portal answered. Called on the eQSL worker thread.
    // Unset: the upload counts as failed.
    std::function<bool(const String& call, const String& pw, const String& nn, const String& adif, bool& abgelehnt,
                       String& meldung)>
        EQSLSendeQSOPrim;
    // TTetheringSS.Sende / SendeStream (the tethering link) hand a text or a file as a resource to
    // the app; true when it went out. Called on the app worker thread. Unset: nothing is sent.
    std::function<bool(const String& kennung, const String& text)> TetherSende;
    std::function<bool(const String& kennung, const String& datei)> TetherSendeStream;

private:
    Integer naechsteID_ = 0;
};

extern TExternFkt* oExternFkt;
TExternFkt& ExternFkt();
