// A stand-in for the call book (call-sign databases) that entry tests put in for its role
// (entry/window/le_callbook_rolle.h): each operation runs the test's function when one is set, else
// does nothing and answers nothing found (the online data agree).
#pragma once

#include "entry/window/le_callbook_rolle.h"

#include <functional>
#include <utility>

// A test creates one object, fills the function members it cares about and leaves the others
// empty. The overrides look at their member when they are called, so a function can be set or
// replaced after the object is in place.
class TLECallbookEinsatz final : public ILECallbook {
public:
    // einsatz_ gets the role and this object. It is declared last, so the function members are
    // already built, and empty, when it receives the reference.
    TLECallbookEinsatz() : einsatz_(LECallbookRolle(), *this) {}

    // CallbookImThread runs on the call-book thread: a test's function there must be thread-safe.
    std::function<Byte(const String& call, bool& aresult, const String& dxcc, const String& datum)> ImThread;
    // These three take no arguments and run through Tue; Vergessen is reached by ClearLastResult.
    std::function<void()> Stop, Cancel, Vergessen;
    // The underscore is needed because a data member cannot share its name with the method
    // Abfrage.
    std::function<void(const String& call, const String& datum, std::function<void()> fertig)> Abfrage_;
    std::function<void(TLogEingabeAM* owner, const String& call, const String& datum)> AbfrageLE;
    // Reached by CallbookAbfrage, not by Abfrage, which runs Abfrage_.
    std::function<void(const String& call, const String& datum)> BeimVerlassen;
    std::function<Byte(const String& call, const String& dxcc, const String& datum, bool manuell, bool mitmeld,
                       bool& gefunden)>
        Suche;
    std::function<std::vector<String>()> Ergebnis;
    std::function<String()> ErgebnisCall, Hintergrund;
    std::function<void(bool name, bool qth, bool loc, bool rest, bool mitqth, TdbQSO& qso)> Schreibe;
    std::function<void(TdbCall* callbook, TdbQSO& qso)> SchreibeCB;
    std::function<void(TLEWebBrowRec& rec)> Browclick, Timer;
    std::function<void(TObject* seite, bool ok, const String& adresse)> Cloud;
    std::function<void(TLogEingabeAM* owner, TdbCall* hintergrund)> CallListe;
    std::function<bool(String& abweichungen, const String& call, const String& loc, const String& name,
                       const String& qth, const String& iota, const String& dok, const String& datum)>
        Pruefe;

    Byte CallbookImThread(const String& call, bool& aresult, const String& dxcc, const String& datum) override {
        // With no function set the result is 0 and aresult keeps the value the caller gave it, so
        // the caller must not read it as freshly written.
        return ImThread ? ImThread(call, aresult, dxcc, datum) : 0;
    }
    void StopAbfrage() override { Tue(Stop); }
    void CancelAbfrage() override { Tue(Cancel); }
    void Abfrage(const String& call, const String& datum, std::function<void()> fertig) override {
        // fertig is moved into the test's function, which decides whether and when to run it. With
        // no function set it is dropped without being run, so a test that waits for the completion
        // must set Abfrage_.
        if (Abfrage_) Abfrage_(call, datum, std::move(fertig));
    }
    void AbfrageFuerLE(TLogEingabeAM* owner, const String& call, const String& datum) override {
        if (AbfrageLE) AbfrageLE(owner, call, datum);
    }
    void CallbookAbfrage(const String& call, const String& datum) override {
        if (BeimVerlassen) BeimVerlassen(call, datum);
    }
    Byte CallbookSuche(const String& call, const String& dxcc, const String& datum, bool manuell, bool mitmeld,
                       bool& gefunden) override {
        // As in CallbookImThread, gefunden stays untouched when Suche is empty.
        return Suche ? Suche(call, dxcc, datum, manuell, mitmeld, gefunden) : 0;
    }
    std::vector<String> LetztesErgebnis() override { return Ergebnis ? Ergebnis() : std::vector<String>{}; }
    String LetztesErgebnisCall() override { return ErgebnisCall ? ErgebnisCall() : String(); }
    String HintergrundDienst() override { return Hintergrund ? Hintergrund() : String(); }
    void ClearLastResult() override { Tue(Vergessen); }
    void SchreibeLetztesErgebnis(bool name, bool qth, bool loc, bool rest, bool mitqth, TdbQSO& qso) override {
        if (Schreibe) Schreibe(name, qth, loc, rest, mitqth, qso);
    }
    void CallbookSchreibeDaten(TdbCall* callbook, TdbQSO& qso) override {
        if (SchreibeCB) SchreibeCB(callbook, qso);
    }
    void CheckBrowclick(TLEWebBrowRec& rec) override {
        if (Browclick) Browclick(rec);
    }
    void BrowOnTimer(TLEWebBrowRec& rec) override {
        if (Timer) Timer(rec);
    }
    void EMailInCallCloud(TObject* seite, bool ok, const String& adresse) override {
        if (Cloud) Cloud(seite, ok, adresse);
    }
    void CallListeAendern(TLogEingabeAM* owner, TdbCall* hintergrund) override {
        if (CallListe) CallListe(owner, hintergrund);
    }
    bool PruefeWebDaten(String& abweichungen, const String& call, const String& loc, const String& name,
                        const String& qth, const String& iota, const String& dok, const String& datum) override {
        // The one default that is not empty or zero: without a function the answer is true and
        // abweichungen is not written. The || also keeps an empty function from being called,
        // which would throw std::bad_function_call.
        return !Pruefe || Pruefe(abweichungen, call, loc, name, qth, iota, dok, datum);
    }

private:
    static void Tue(const std::function<void()>& f) {
        if (f) f();
    }
    // Declared last so that it is destroyed first, while the functions above still exist.
    TRolleEinsatz<ILECallbook> einsatz_;
};
