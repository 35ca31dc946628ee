// The call book as the entry, the standard dialogs and the main window reach it through their
// roles: the look-up of a call in the configured order of sources (TWebCallFkt), its last result
// and its writing into the QSO, the synchronous walk of the entry's call-book thread, the browser
// hand-over, the comparison with the call background service and the call-cloud hand-over.
#pragma once

#include "entry/window/le_callbook_rolle.h"
#include "ui/menus/callbook_rolle.h"

class TdbwebRIDovuVI;

// The call background client the module keeps for the entry's check (its module creates and frees
// it). UI thread.
extern TdbwebRIDovuVI* oWebCallHGPruefung;

class TCallsLECallbook final : public TLECallbookNull {
public:
    // Threads as in ILECallbook.
    Byte CallbookImThread(const String& call, bool& aresult, const String& dxcc, const String& datum) override;
    void StopAbfrage() override;
    void CancelAbfrage() override;
    void Abfrage(const String& call, const String& datum, std::function<void()> fertig) override;
    void AbfrageFuerLE(TLogEingabeAM* owner, const String& call, const String& datum) override;
    void CallbookAbfrage(const String& call, const String& datum) override;
    Byte CallbookSuche(const String& call, const String& dxcc, const String& datum, bool manuell, bool mitmeld,
                       bool& gefunden) override;
    std::vector<String> LetztesErgebnis() override;
    String LetztesErgebnisCall() override;
    String HintergrundDienst() override;
    void ClearLastResult() override;
    void SchreibeLetztesErgebnis(bool name, bool qth, bool loc, bool rest, bool mitqth, TdbQSO& qso) override;
    void CallbookSchreibeDaten(TdbCall* callbook, TdbQSO& qso) override;
    void CheckBrowclick(TLEWebBrowRec& rec) override;
    void BrowOnTimer(TLEWebBrowRec& rec) override;
    void EMailInCallCloud(TObject* seite, bool ok, const String& adresse) override;
    // The background data's entry dialog on the record the entry stored just before (found by
    // its call), the entry window as owner. UI thread.
    void CallListeAendern(TLogEingabeAM* owner, TdbCall* hintergrund) override;
    // TdbwebRIDovuVI.HoleDirektAusWebUndPruefe; the date as the entry shows it ("dd.mm.yyyy") or
    // "yyyy-mm-dd". UI thread.
    bool PruefeWebDaten(String& abweichungen, const String& call, const String& loc, const String& name, const String& qth,
                        const String& iota, const String& dok, const String& datum) override;

private:
    bool prueft_ = false;
};

class TCallsCallbook final : public TCallbookNull {
public:
    // Threads as in ICallbook.
    void ErmittleEMailAdresse(const String& call, TWinControl* platz, TEMailAdresseFertig fertig) override;
    void EMailAdresseInCallCloud(const String& call, const String& adresse) override;
    void CallCloudThreadBeenden() override;
    bool CallCloudAnThread() override;
};

// "dd.mm.yyyy" as "yyyy-mm-dd"; any other text unchanged.
String DatumAlsYMD(const String& datum);
