// Shared set-up of the device settings tests: the settings dialog fixture with the station's
// devices put in as test doubles of the device interfaces (the radio devices are not part of the
// program yet). The doubles write down what they were asked and answer as a small transceiver,
// receiver, rotor and keyer would.
#pragma once

#include "test_einstellungen_fixture.h"

#include "core/settings/setup_geraete.h"
#include "settings/cat_weitere.h"
#include "settings/seite_cat.h"
#include "settings/seite_gps.h"
#include "settings/seite_keyer.h"
#include "settings/seite_rotor.h"
#include "ui/layout/tests/common/bildschirmfoto.h"
#include "ui/menus/tests/common/geraete_probe.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kvtest_einst {

using Protokoll = std::vector<std::string>;

// Holds a reference to the fixture's log, so the entries of all devices stand in one list in the
// order of the calls. The public fields are the test's controls: oeffnet decides whether the next
// open succeeds, while offen is the state that open and close leave behind.
struct TTestCat : kv::test::TCatProbe {
    Protokoll& p;
    bool offen = false, oeffnet = true, laeuft = false;
    Byte manu = 2, typ = 0;
    String qrg, mode = u"-?-", empfang;
    // Empty by default, and then GetCatInfoFromTrx changes nothing. A test can put in a function
    // that sets qrg, mode or empfang, as if an answer had arrived.
    std::function<void()> abfrage;  // what one query does (the transceiver's answer)
    explicit TTestCat(Protokoll& prot) : p(prot) {}
    bool isOpen() override { return offen; }
    bool open(String& zustand, std::function<void()>, bool manuell) override {
        // The number is read from the settings at the moment of the call, so the entry proves
        // which transceiver was active by then. With CAT_Nr 1 and a manual open it reads "cat open
        // 1 m".
        p.push_back("cat open " + std::to_string(Setups().getGeraete()->CAT.CAT_Nr) + (manuell ? " m" : ""));
        // A refused open also clears offen, even if the device was open before.
        offen = oeffnet;
        zustand = offen ? u"CAT aktiviert" : u"CAT deaktiviert. Keine Verbindung mit TRX.";
        return offen;
    }
    void close(bool, const String& woher, bool voll) override {
        p.push_back("cat close " + U(woher) + (voll ? " +" : ""));
        offen = false;
    }
    Byte bytTrxManufact() override { return manu; }
    Byte bytTrxTyp() override { return typ; }
    bool bolCatRun() override { return laeuft; }
    void SetCatRun(bool b) override { laeuft = b; }
    void GetCatInfoFromTrx() override {
        if (abfrage) abfrage();
    }
    String strQrgA() override { return qrg; }
    String strMode() override { return mode; }
    String GetLastEmpfang() override { return empfang; }
    void SetSchalter(bool a, bool v, Byte t) override {
        // The three values are joined without separators and the bools print as 0 or 1: true,
        // false and 2 give "schalter 102".
        p.push_back("schalter " + std::to_string(a) + std::to_string(v) + std::to_string(t));
    }
    // ICOM: three types with their CI-V addresses; KENWOOD: two; YAESU one.
    void GetTRXTypen(TStringList& t, Integer m) override {
        // Types are appended to whatever the list already holds, and a maker outside 1 to 4 adds
        // nothing.
        if (m == 1) for (auto* x : {u"IC-7300", u"IC-705", u"IC-9700"}) t.Add(x);
        if (m == 2) for (auto* x : {u"TS-590", u"TS-2000"}) t.Add(x);
        if (m == 3) t.Add(u"FT-991");
        if (m == 4) t.Add(u"K3");
    }
    bool GetTRXBaudUndCIV(Integer, TStringList& b, Integer m, Integer t, const String&, String& adr,
                          Integer& nr) override {
        for (auto* x : {u"4800", u"9600", u"19200"}) b.Add(x);
        // Only the first type of maker 2 has a fourth rate, so a test can tell whether the rates
        // follow the chosen type.
        if (m == 2 && t == 0) b.Add(u"57600");
        // For other makers adr keeps the value the caller passed in.
        if (m == 1) adr = t == 1 ? u"A4" : u"94";
        // Preselects the last rate. With an empty list on entry that is index 2 ("19200"), or
        // index 3 ("57600") for maker 2 with type 0.
        nr = b.Count() - 1;
        // A negative type, meaning no choice, answers false although the rates were filled in.
        return t >= 0;
    }
    void ssProt(const String& s) override { p.push_back("prot " + U(s)); }
};

struct TTestGPS : kv::test::TGPSProbe {
    Protokoll& p;
    bool offen = false, oeffnet = true, laeuft = false, autoFlag = false;
    explicit TTestGPS(Protokoll& prot) : p(prot) {}
    bool isOpen() override { return offen; }
    bool open(TTimer* t, bool) override {
        // The entry tells whether the caller handed over its timer: "gps open" without one, "gps
        // open timer" with one.
        p.push_back(std::string("gps open") + (t ? " timer" : ""));
        return offen = oeffnet;
    }
    void close(TTimer* t, bool verz) override {
        p.push_back(std::string("gps close") + (t ? " timer" : "") + (verz ? " v" : ""));
        // The double stops the timer it is given, while open leaves a passed timer alone.
        if (t) t->SetEnabled(false);
        offen = false;
    }
    bool bolgpsRun() override { return laeuft; }
    String strlatgps() override { return u"52.5"; }
    String strlonggps() override { return u"13.4"; }
    String getLoc() override { return u"JO62QM"; }
    String GetLastEmpfang() override { return u"$GPGGA"; }
    // Kept in a field only. Unlike the rotor's SetAuto it leaves no entry in the log.
    void SetAuto(bool a) override { autoFlag = a; }
};

struct TTestRotor : kv::test::TRotorProbe {
    Protokoll& p;
    bool offen = false, oeffnet = true, laeuft = false;
    String richtung = u"123";
    explicit TTestRotor(Protokoll& prot) : p(prot) {}
    bool isOpen() override { return offen; }
    bool open(TTimer*, bool) override {
        // Carries the active rotor number from the settings, so a page has to store that number
        // before it opens the device.
        p.push_back("rotor open " + std::to_string(Setups().getGeraete()->Rotor.Rotor_Nr));
        return offen = oeffnet;
    }
    void close(TTimer* t, bool) override {
        p.push_back("rotor close");
        if (t) t->SetEnabled(false);
        offen = false;
    }
    bool bolRotorRun() override { return laeuft; }
    void GetInfoFromRotor() override { p.push_back("rotor frage"); }
    String strRichtungRotor() override { return richtung; }
    void SendeRichtung(const String& r) override { p.push_back("rotor nach " + U(r)); }
    void StopRotor() override { p.push_back("rotor stop"); }
    void GetProtokolle(TStringList& l) override {
        // The rotor page test counts on exactly these five entries and picks some of them by their
        // text, so a change here must be carried over there.
        for (auto* x : {u"-", u"Yaesu GS232B", u"Hygain DCU-1", u"Hygain DCU-3", u"CBOX 2003"}) l.Add(x);
    }
    void SetAuto(bool a) override { p.push_back(std::string("rotor auto ") + (a ? "1" : "0")); }
    void SetCluster(bool c) override { p.push_back(std::string("rotor cluster ") + (c ? "1" : "0")); }
};

struct TTestKeyer : kv::test::TKeyerProbe {
    kvtest_einst::Protokoll& p;
    bool offen = false, oeffnet = true;
    Byte schema = 3;
    explicit TTestKeyer(kvtest_einst::Protokoll& prot) : p(prot) {}
    bool isOpen() override { return offen; }
    Byte Schema() override { return schema; }
    bool OpenArt(enumKeyerTyp art, Byte s, std::function<void()>) override {
        // Type and scheme are written as plain numbers, such as "keyer open 2 0" for the WinKeyer.
        // Reordering enumKeyerTyp would change the expected entries.
        p.push_back("keyer open " + std::to_string(int(art)) + " " + std::to_string(int(s)));
        return offen = oeffnet;
    }
    void close(bool verz) override {
        p.push_back(std::string("keyer close") + (verz ? " v" : ""));
        offen = false;
    }
    void Sende(const AnsiString& s, bool) override { p.push_back("keyer sende " + s); }
    void EingabeTexte(Integer page, bool, bool, bool, enumKeyerTyp art, const String&) override {
        p.push_back("keyer texte " + std::to_string(page) + " " + std::to_string(int(art)));
    }
};

struct TTestSound : kv::test::TSoundProbe {
    void GetOutDevices(TStringList& ts) override {
        // A stored sound device with any name other than these two counts as gone.
        ts.Add(u"Lautsprecher");
        ts.Add(u"USB Audio");
    }
};

class GeraeteTest : public EinstellungenTest {
protected:
    // Must stay above the doubles: members are built in the order of declaration, and each double
    // that logs binds a reference to it.
    Protokoll prot;
    TTestCat cat{prot};
    TTestGPS gps{prot};
    TTestRotor rotor{prot};
    TTestKeyer keyer{prot};
    TTestSound sound;
    // Declared after the doubles whose addresses it takes, so it is destroyed before them.
    kv::test::TGeraeteEinsatz geraete;

    void SetUp() override {
        EinstellungenTest::SetUp();
        geraete.cat = &cat;
        geraete.gps = &gps;
        geraete.rotor = &rotor;
        geraete.keyer = &keyer;
        geraete.sound = &sound;
        // The further CAT options dialog is answered here, every other window by the fixture.
        auto* weiter = new TDialogResponder;
        *weiter = SetDialogResponder([this, weiter](const TDialogRequest& r) {
            // Only a request for this one form type is answered here. The cast gives null for
            // every other form, which then falls through to the previous responder.
            if (r.Kind == dkForm)
                if (auto* f = dynamic_cast<TCatEinstellungenWeitereForm*>(r.Form)) {
                    TDialogAnswer a;
                    // Without a handler set by the test the dialog is cancelled.
                    a.Result = aufWeitere ? aufWeitere(*f) : Integer(mrCancel);
                    return a;
                }
            // The previous responder is known only once SetDialogResponder has returned, after
            // this lambda was built. The lambda therefore captures a pointer to a heap object that
            // the return value fills.
            return (*weiter)(r);
        });
        // Takes over ownership. The object must live as long as the lambda is installed, because
        // the lambda calls through the raw pointer.
        weiterResponder_.reset(weiter);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the lambda uses this fixture and must be out of
        // use before the fixture goes away.
        SetDialogResponder(*weiterResponder_);
        ProtokollAktiv = false;
        EinstellungenTest::TearDown();
    }
    std::function<Integer(TCatEinstellungenWeitereForm&)> aufWeitere;
    std::unique_ptr<TDialogResponder> weiterResponder_;
    static ToSetupGeraete& G() { return *Setups().getGeraete(); }
    // Compares whole entries, so "gps open timer" does not count as "gps open". It says nothing
    // about how often or in which order entries came.
    bool Hat(const std::string& eintrag) const {
        for (const std::string& s : prot)
            if (s == eintrag) return true;
        return false;
    }
    // The dialog on page `start`; f acts on it and answers the modal result.
    template <class S>
    bool AufSeite(enumProgEinstellungStart start, enumEinstellungSeite seite,
                  std::function<Integer(TEinstellungenKVForm&, S&)> f) {
        return Lauf(start, [seite, f](TEinstellungenKVForm& d) {
            // The cast gives null both when the page has not been made and when S is the wrong
            // type for seite.
            auto* s = dynamic_cast<S*>(d.seitenformen[seite].get());
            EXPECT_NE(s, nullptr);
            // A fatal gtest assertion cannot be used in a lambda that returns a value, so the
            // failure is recorded above and the dialog is cancelled here.
            if (!s) return Integer(mrCancel);
            EXPECT_TRUE(s->Dateninit);
            return f(d, *s);
        });
    }
    // Writes the settings out and reads them back, as at the next start.
    static void Neuladen() {
        SchreibeSetups(false, true);
        // Empties the device settings in memory between writing and reading. Otherwise a value
        // that was never written would still be there and the test would pass wrongly.
        Setups().setGeraete(ToSetupGeraete{});
        LeseSetups();
    }
    // The user picks entry i of a list.
    static void Waehle(TComboBox* c, Integer i) {
        // The index is set first and the handler called by hand after it, so the handler already
        // sees the new choice.
        c->SetItemIndex(i);
        if (c->OnChange) c->OnChange(c);
    }
    static void Waehle(TComboBox* c, const String& text) { Waehle(c, c->Items().IndexOf(text)); }
};

}  // namespace kvtest_einst
