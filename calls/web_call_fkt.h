// TWebCallFkt: the look-up of one call sign in the sources the user has set up (the call-book
// program, the national call-sign list, the QRZ detail page, the call background service), step by
// step on the UI thread with the call-book program read on a pool thread; the synchronous walk of
// the same order for the entry's call-book thread; the merge of the sources' results; the split of
// an address line into name and QTH; the writing of the result into a QSO, the call list and the
// call's note.
//
// Threads: the step machine, the writing and the browser hand-over run on the UI thread. The
// synchronous walk runs on the entry's call-book thread or the UI thread, one walk at a time, on
// client objects of its own. The results LastResultAll and LastResultRAC are read and written
// under one lock (Kopie... for readers on any thread).
#pragma once

#include "calls/web_base.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class TAufgabenPool;
class TdbCall;
class TdbQSO;
class TdbwebBNetzA;
class TdbwebQRZcom;
class TdbwebRIDovuVI;

using TWebCallAbfrageFertigProc = std::function<void()>;

class TWebCallFkt {
public:
    TWebCallFkt();
    ~TWebCallFkt();
    TWebCallFkt(const TWebCallFkt&) = delete;
    TWebCallFkt& operator=(const TWebCallFkt&) = delete;

    // ---- the step-wise look-up (UI thread)
    // Starts a look-up; FertigProc runs once on the UI thread at its end (not for a stopped
    // look-up, not for a call of fewer than four characters).
    void Abfrage(enumWebCallextern was, const String& call, const String& datum, const String& qsoid,
                 TWebCallAbfrageFertigProc FertigProc);
    void StopAbfrage();
    void ClearLastResult();
    void CancelAbfrage_FertigProc();
    // The report of a source that finished.
    void AbfrageCall_FertigProc(enumWebCallextern ewebcalldb);
    // Merges a source's result into LastResultAll. Any thread (under the lock).
    void UebertrageInLastResultAll(const TCallDataStrings& R);
    // The call-book program: true when it knows the call; LastResultRAC holds its answer. Any thread.
    bool sucheundParseRAC(const String& acall, bool MitMeld);

    // ---- the synchronous walk (the entry's call-book thread or the UI thread)
    Byte Callbookautoalt_GetRACoderParseWeb_ImThread(const String& acall, bool& aresult, const String& adxcc,
                                                     const String& datum);
    Byte Callbookautoalt_parseAlle(const String& call, const String& dxcc, const String& datum, bool manuell,
                                   bool mitmeld, bool& aresult);
    Byte Callbookautoalt_sucheundParseBNetzA(const String& acall, const String& adatum);
    Byte Callbookautoalt_sucheundParseQRZCOM(const String& pfad, const String& acall, const String& adatum);

    // ---- writing the result (UI thread)
    void CallbookSchreibeDaten(bool callbuch, bool nameueberschreiben, bool qthueberschreiben, bool locueberschreiben,
                               bool restueberschreiben, bool mitqth, TdbCall* dbCallCB, TdbQSO* dbQSO);
    void CallBookInCallBuch(TdbCall* dbCallCB, TdbQSO* dbQSO);
    // Asks, then writes LastResultAll as lines into the call's note.
    void CallbookInNotiz();

    // ---- the address line into name and QTH (any thread; no state)
    void QRZAdresseZuNameQTH(const String& adresse, String& resName, String& resQTH, const String& vonwo,
                             const String& scall, const String& sstate) const;

    // ---- results
    TCallDataStrings LastResultAllKopie() const;
    TCallDataStrings LastResultRACKopie() const;
    void SetzeLastResultAll(const TCallDataStrings& r);
    // The clients of the step-wise look-up (created on first need). UI thread.
    TdbwebBNetzA& BNetzA();
    TdbwebQRZcom& QRZ();
    TdbwebRIDovuVI& CallHG();

    // A source's entry address names the national list or the QRZ site (the configured hosts, the
    // design's words as defaults).
    static bool IstBNetzAAdresse(const String& pfad);
    static bool IstQRZAdresse(const String& pfad);

    enumWebCallextern Abfrage_was = eWebCallDBNone;
    Integer Abfrage_index = 0;
    bool Abfrage_stopped = false;
    TWebCallAbfrageFertigProc Abfrage_FertigProc;
    String Abfrage_Call_, Abfrage_QSOid_, Abfrage_Datum_;

private:
    void NaechsteAbfrage();
    void AbfragePrim(enumWebCallextern e);
    void AbfrageFertig();
    void ResetAbfrage();
    void ErzeugeClients();
    bool HatKomplett(const TdbWebbase* c) const;
    bool WebSchritt(const String& pfad, const String& c, const String& dxcc, const String& datum);

    std::unique_ptr<TdbwebBNetzA> dbwebbnetza;
    std::unique_ptr<TdbwebQRZcom> dbwebqrzcom;
    std::unique_ptr<TdbwebRIDovuVI> dbwebkvcallhg;
    // The synchronous walk's own clients.
    std::unique_ptr<TdbwebBNetzA> walkbnetza_;
    std::unique_ptr<TdbwebQRZcom> walkqrz_;
    std::unique_ptr<TAufgabenPool> pool_;

    mutable std::recursive_mutex sperre_;  // LastResultAll, LastResultRAC
    TCallDataStrings LastResultRAC{}, LastResultAll{};
    std::mutex walk_;                      // one synchronous walk at a time
    std::atomic<bool> walkStopp_{false};

    unsigned generation_ = 0;              // of the running look-up; a stale report is dropped
    enumWebCallextern wartetAuf_ = eWebCallDBNone;  // the source whose report the look-up awaits
};

extern TWebCallFkt* oWebCallFkt;
TWebCallFkt& WebCallFkt();
