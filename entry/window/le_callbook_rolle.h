// The call book (call-sign databases: TWebCallFkt and the web call-book clients) as the QSO entry,
// its panes and its call-book thread reach it: the look-up of a call in the configured order of
// sources, its last result and the writing of that result into a QSO, the automation of the look-up
// browsers, the call list editor and the comparison with the online call data. Its provider
// registers it at start (foundation/rollen.h); until then nothing is looked up, nothing written, and
// the call list button says that the editor is not part of the program yet.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

#include <functional>
#include <vector>

class TLogEingabeAM;
class TObject;
class TdbCall;
class TdbQSO;
struct TLEWebBrowRec;

class ILECallbook {
public:
    virtual ~ILECallbook() = default;

    // ---- look-ups
    // TWebCallFkt.Callbookautoalt_GetRACoderParseWeb_ImThread: looks the call up (call-book
    // program, national call list and web pages in the order of the settings), fills `aresult` and
    // answers the result code (0 matches every call-book entry). Called on the entry's call-book
    // worker thread; StopAbfrage makes a look-up that waits for an answer return soon.
    virtual Byte CallbookImThread(const String& call, bool& aresult, const String& dxcc, const String& datum) = 0;
    // TWebCallFkt.StopAbfrage: stops a running query, also the one CallbookImThread runs on the
    // call-book thread. UI thread.
    virtual void StopAbfrage() = 0;
    // TWebCallFkt.CancelAbfrage_FertigProc: drops the completion of the running query. UI thread.
    virtual void CancelAbfrage() = 0;
    // TWebCallFkt.Abfrage with eWebCallDBReihenfolge for the call and the date "yyyy-mm-dd";
    // `fertig` runs on the UI thread once the answer is in; the entry's "Call suchen" button. UI
    // thread.
    virtual void Abfrage(const String& call, const String& datum, std::function<void()> fertig) = 0;
    // The same with the entry window's completion routine (WebCallAbfrageFertigProc). UI thread.
    virtual void AbfrageFuerLE(TLogEingabeAM* owner, const String& call, const String& datum) = 0;
    // The look-up of a call at a date, started when the call field is left. UI thread.
    virtual void CallbookAbfrage(const String& call, const String& datum) = 0;
    // TWebCallFkt.Callbookautoalt_parseAlle: looks the call up in the configured sources; the result
    // code, `gefunden` whether the call was found. UI thread.
    virtual Byte CallbookSuche(const String& call, const String& dxcc, const String& datum, bool manuell, bool mitmeld,
                               bool& gefunden) = 0;

    // ---- the last result
    // TWebCallFkt.LastResultAll: the 50 texts of the last result, empty without one; its first
    // element, the call. UI thread.
    virtual std::vector<String> LetztesErgebnis() = 0;
    virtual String LetztesErgebnisCall() = 0;
    // The name of the source TWebCallFkt.dbwebkvcallhg; empty without one. UI thread.
    virtual String HintergrundDienst() = 0;
    // TWebCallFkt.ClearLastResult: forgets the last result, so that a cleared entry shows nothing
    // of it. UI thread.
    virtual void ClearLastResult() = 0;
    // TWebCallFkt.CallbookSchreibeDaten: the last result into the QSO under the overwrite switches
    // (the QTH only with `mitqth`), and the tab's call-book record into its QSO (the entry's
    // "Name/QTH in Log einsetzen" button). UI thread.
    virtual void SchreibeLetztesErgebnis(bool name, bool qth, bool loc, bool rest, bool mitqth, TdbQSO& qso) = 0;
    virtual void CallbookSchreibeDaten(TdbCall* callbook, TdbQSO& qso) = 0;

    // ---- look-up browsers
    // TWebCallFkt.CheckBrowclick: a look-up browser completed its page; BrowOnTimer: the next
    // automation step on the browser's timer. UI thread.
    virtual void CheckBrowclick(TLEWebBrowRec& rec) = 0;
    virtual void BrowOnTimer(TLEWebBrowRec& rec) = 0;
    // TdbwebQRZcom.EMailAdresseInCallCloudSenden with the page object, flag and address. UI thread.
    virtual void EMailInCallCloud(TObject* seite, bool ok, const String& adresse) = 0;

    // ---- call data
    // The editor of the call list for the call-background record, the entry window as owner; the
    // entry's "Call-Liste" button. UI thread.
    virtual void CallListeAendern(TLogEingabeAM* owner, TdbCall* hintergrund) = 0;
    // TdbwebRIDovuVI.HoleDirektAusWebUndPruefe: the online call data compared with the entered
    // values; false with the differing items in `abweichungen`. UI thread.
    virtual bool PruefeWebDaten(String& abweichungen, const String& call, const String& loc, const String& name,
                                const String& qth, const String& iota, const String& dok, const String& datum) = 0;
};

// Until the call book registers: no look-up (result code 0, nothing found, `fertig` never runs), no
// result, nothing written, the online data agree; the entry's buttons "Call suchen", "Name/QTH in
// Log einsetzen" and "Call-Liste" say that their module is missing. A provider that does not yet
// offer every operation derives from it. Threads as in ILECallbook.
class TLECallbookNull : public ILECallbook {
public:
    Byte CallbookImThread(const String&, bool&, const String&, const String&) override;
    void StopAbfrage() override;
    void CancelAbfrage() override;
    void Abfrage(const String&, const String&, std::function<void()>) override;
    void AbfrageFuerLE(TLogEingabeAM*, const String&, const String&) override;
    void CallbookAbfrage(const String&, const String&) override;
    Byte CallbookSuche(const String&, const String&, const String&, bool, bool, bool&) override;
    std::vector<String> LetztesErgebnis() override;
    String LetztesErgebnisCall() override;
    String HintergrundDienst() override;
    void ClearLastResult() override;
    void SchreibeLetztesErgebnis(bool, bool, bool, bool, bool, TdbQSO&) override;
    void CallbookSchreibeDaten(TdbCall*, TdbQSO&) override;
    void CheckBrowclick(TLEWebBrowRec&) override;
    void BrowOnTimer(TLEWebBrowRec&) override;
    void EMailInCallCloud(TObject*, bool, const String&) override;
    void CallListeAendern(TLogEingabeAM*, TdbCall*) override;
    bool PruefeWebDaten(String&, const String&, const String&, const String&, const String&, const String&,
                        const String&, const String&) override;
};

TRolle<ILECallbook>& LECallbookRolle();
ILECallbook& LECallbook();
