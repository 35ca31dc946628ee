// TLotWFkt, the file work of the LoTW service: the check of the downloaded report (which records
// the date the next download starts from), and the export of QSOs with the signing program
// `tqsl` turning the ADIF file into a signed ".tq8" file that goes to the service through its
// upload page or by mail. The signing program runs by an argument vector in its own folder as its
// working folder (the program's stays as it is) and is watched by a timer: the caller never waits
// in a nested message loop, and one run goes at a time. Everything here runs on the UI thread.
#pragma once

#include "core/facade/controllers.h"
#include "platform/rtl/types.h"
#include "platform/sys/shell.h"
#include "tables/projects/project_base.h"

#include <functional>
#include <memory>

class TdbProject;
class TdbQSO;
class TTimer;

// Where the service lives (settings): its web server and the upload mail address; the test calls
// whose signing is a dry run.
extern String LotWWebServer;    // "lotw.arrl.org"
extern String LotWUploadMail;   // empty by default
extern String LotWTestCalls;

enum enumLotWFortschritt {
    eLotWFLoginOK,
    eLotWFLoginFehler,
    eLotWFExportStart,
    eLotWFExportTQ8Start,
    eLotWFExportTQ8KeineEXE,
    eLotWFExportTQ8Fehler,
    eLotWFExportTQ8Ende,
    eLotWFExportTQ8FehlerEnde,
    eLotWFExportEnde,
    eLotWFExportEnde0,
    eLotWFImportStart,
    eLotWFImportEnde,
    eLotWFImportEnde2,
    eLotWFImportAssi,
    eLotWFImportEndeKeineDaten,
    eLotWFImportDatenLaden,
    eLotWFImportDatenLadenOK,
    eLotWFImportDatenLadenNichtOK,
    eLotWFImportDatenLadenAbbruch,
    eLotWExportWebStart,
    eLotWExportWebok,
    eLotWExportWebnok,
    eLotWExportWebAbbruch,
    eLotWExportWebProgress,
};
using PFortschrittLotW = std::function<void(enumLotWFortschritt mode, Integer aktuell, Integer gesamt, bool& abbruch)>;

class TLotWFkt {
public:
    TLotWFkt();
    ~TLotWFkt();

    // Checks the logbook's report file; true when it is a LoTW status report. A valid last-QSL
    // value stores the day before it as the logbook's since-date ("yyyy-mm-dd", also returned).
    bool checkadi(TdbProject* dbProjectFest, String& lotwqsosinceneu);
    // The logbook part and the call part of the file names.
    static String LogbuchTeil(TdbProject* logbuch);
    static String CallTeil(TdbProject* logbuch);
    static String AdiDatei(TdbProject* logbuch);  // the exported file
    static String TQ8Datei(TdbProject* logbuch);
    // Lets the user pick the signing program "tqsl" in the open-file dialog: its folder, or empty
    // when the dialog was cancelled. UI thread.
    static String AuswahlTQSLEXE();

    // Exports, signs and hands over; `fertig` gets the final result once (UI thread, later): the
    // number of exported QSOs, -2 when signing or hand-over failed, 0 when nothing was exported, a
    // negative value of the export writer. The answer now: the number exported (the signing then
    // runs), or the final result when the run ended at once. A run while one waits answers -2.
    Integer DoExportPrim(bool VonWebQSOAustausch, bool still, PFortschrittLotW OnFortschritt,
                         PFortschrittExport OnExportFortschritt, bool& InExport, TdbProject* dbProjectFest,
                         enumExportWas was, TdbQSO* EinQSO, std::function<void(Integer)> fertig);
    // Signs the exported file (the file exists): starts the signer and its watch. False when it
    // could not start (the run ends at once).
    bool wandle_in_tq8_und_upload(TdbProject* dbProjectFest, bool vonwebQSOAustausch, bool still, Integer exportiert);
    // Hands the signed file of the current run over; true on success.
    bool VerschickeTQ8Datei();
    // One QSO without messages (the automatic exchange); runs after the caller returned.
    void ExportEinQSO(enumExternWebdb e, TdbProject* dbProjectFest, enumExportWas was, TdbQSO& EinQSO);

    // The signing program: LotWTQSLPfad + "/tqsl", or "tqsl" from PATH when the folder is empty;
    // empty when there is none.
    static String SignerProgramm();
    // The signer's arguments, each one element.
    static std::vector<String> SignerArgumente(const String& location, const String& adi, const String& fehlerdatei);

    bool laeuft() const { return laeuft_; }

    // The waits (ms): for the signed file to appear, then for it to settle; the watch's tick.
    Integer WarteMs = 180000, NachlaufMs = 20000, TickMs = 500;
    bool inupload = false;

private:
    void Tick();
    void Ende(Integer ergebnis);
    void Melde(enumLotWFortschritt m);

    String tq8datei_;
    bool still_ = false, vonweb_ = false, dryrun_ = false, laeuft_ = false;
    Integer exportiert_ = 0, phase_ = 0;
    long long phaseStart_ = 0;
    TdbProject* logbuch_ = nullptr;
    PFortschrittLotW fortschritt_;
    std::function<void(Integer)> fertig_;
    std::unique_ptr<TTimer> timer_;
    kv::sys::TProzessWache wache_;
};

extern TLotWFkt* oLotWFkt;
TLotWFkt& LotWFkt();
