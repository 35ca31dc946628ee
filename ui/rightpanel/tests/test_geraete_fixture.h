// Shared set-up of the device and look-up side panel tests: a real window whose right-hand panel
// the real module makes, the settings in a temporary settings database (written out and read back
// on demand), device fakes that write down what they were asked, and a test double of the
// settings-dialog controllers that maps their records to the device and external settings.
#pragma once

#include "core/settings/setups.h"
#include "core/store/setup_store.h"
#include "core/store/setup_tabellen.h"
#include "foundation/message_boxes.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/stdctrls.h"
#include "tables/setup/setup_tables.h"
#include "tables/tests/common/tabellen_ordner.h"
#include "ui/layout/tests/common/bildschirmfoto.h"
#include "ui/rightpanel/einstellungen_rechts_rolle.h"
#include "ui/menus/tests/common/geraete_probe.h"
#include "ui/rightpanel/geraete_hooks.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/rechts_modul.h"
#include "ui/rightpanel/rechts_seitenpanel.h"
#include "ui/rightpanel/tests/common/rechts_rahmen_fixture.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvtest_geraete {

using Protokoll = std::vector<std::string>;

// Gives the device panels everything they need around them without hardware: fakes that hold
// little more than an open flag, controllers that copy between panel records and oSetups, and a
// fixture that joins them to a real window. Aendere puts a value into the bound variable and its
// control and lets the panel react; the Speicher methods then carry the record into the settings.
// The rig, keyer, GPS and rotor fakes and the device controller write to one shared log, so its
// order is the order of calls across devices. SetUp installs roles and hooks before a window is
// made, and TearDown destroys the window before removing them.
struct TFakeCat : kv::test::TCatProbe {
    Protokoll& p;
    // Tests set this directly to pretend the rig was already running before the panel opened.
    bool offen = false;
    explicit TFakeCat(Protokoll& prot) : p(prot) {}
    bool isOpen() override { return offen; }
    bool open(String&, std::function<void()>, bool) override {
        // Logs the active slot at the moment of the call, so a caller must have set CAT_Nr
        // beforehand. With CAT_Nr 2 the entry reads "cat open 2".
        p.push_back("cat open " + std::to_string(oSetups->getGeraete()->CAT.CAT_Nr));
        return offen = true;
    }
    void close(bool, const String& woher, bool hauptwin) override {
        p.push_back("cat close " + StringToUtf8(woher) + (hauptwin ? " +" : ""));
        offen = false;
    }
    void GetTRXTypen(TStringList& t, Integer Manu) override {
        // The order counts: IC-7300 comes first and is the type a panel finds at position 0.
        // Manufacturers not named in this method leave the list as it is.
        if (Manu == 1) for (auto* x : {u"IC-7300", u"IC-705", u"IC-9700"}) t.Add(x);
        if (Manu == 2) for (auto* x : {u"TS-590", u"[alle anderen]", u"TS-2000"}) t.Add(x);
        if (Manu == 3) t.Add(u"FT-991");
        if (Manu == 6) t.Add(u"SDR-1000");
    }
    bool GetTRXBaudUndCIV(Integer, TStringList& b, Integer Manu, Integer, const String& name, String& adr,
                          Integer&) override {
        // The same rates for each type; position 0 is 4800.
        for (auto* x : {u"4800", u"9600", u"19200"}) b.Add(x);
        // Only manufacturer 1 has addresses: A4 for IC-705 and 94 for its other types. For the
        // rest adr is emptied, whatever it held before.
        adr = Manu == 1 ? (name == u"IC-705" ? u"A4" : u"94") : u"";
        return true;
    }
    bool sstest() override { return false; }
    void ssProt(const String&) override {}
};

struct TFakeKeyer : kv::test::TKeyerProbe {
    kvtest_geraete::Protokoll& p;
    explicit TFakeKeyer(kvtest_geraete::Protokoll& prot) : p(prot) {}
    bool isOpen() override { return false; }
    bool Sending() override { return false; }
    // Answers the same kind whatever Keyer_Typ holds in the settings.
    enumKeyerTyp eKeyerTyp() override { return eKeyerWinKey; }
    void EingabeTexte(Integer page, bool cq, bool loc, bool dok, enumKeyerTyp, const String& name) override {
        // Turns the flags into words, so page 1 with the three flags set and the name UKW gives
        // "texte 1 cq loc dok UKW".
        p.push_back("texte " + std::to_string(page) + (cq ? " cq" : "") + (loc ? " loc" : "") + (dok ? " dok" : "") +
                    " " + StringToUtf8(name));
    }
};

struct TFakeGPS : kv::test::TGPSProbe {
    Protokoll& p;
    // Can be preset by a test; opening and closing through the controller changes the same flag.
    bool offen = false;
    explicit TFakeGPS(Protokoll& prot) : p(prot) {}
    bool isOpen() override { return offen; }
    bool open(TTimer*, bool) override {
        p.push_back("gps open");
        return offen = true;
    }
    void close(TTimer*, bool) override {
        p.push_back("gps close");
        offen = false;
    }
};

struct TFakeRotor : kv::test::TRotorProbe {
    Protokoll& p;
    bool offen = false;
    explicit TFakeRotor(Protokoll& prot) : p(prot) {}
    bool isOpen() override { return offen; }
    bool open(TTimer*, bool) override {
        // Logs Rotor_Nr as it stands at the call, so the entry tells which rotor was opened.
        p.push_back("rotor open " + std::to_string(oSetups->getGeraete()->Rotor.Rotor_Nr));
        return offen = true;
    }
    void close(TTimer*, bool) override {
        p.push_back("rotor close");
        offen = false;
    }
    void GetProtokolle(TStringList& l) override {
        // Not in alphabetical order, so a sorted list in the panel shows that the panel sorted it.
        for (auto* x : {u"-", u"Yaesu GS232B", u"Hygain DCU-1", u"Hygain DCU-3", u"CBOX 2003"}) l.Add(x);
    }
};

struct TFakeSound : kv::test::TSoundProbe {
    void GetOutDevices(TStringList& ts) override { ts.Add(u"Lautsprecher"); }
};

// The settings-dialog controller as far as the panels use it: records to and from the device
// settings, and the test connections written down.
struct TFakeKVCtrl : IEinstellungenKVCtrl {
    Protokoll& p;
    TFakeCat& cat;
    TFakeGPS& gps;
    TFakeRotor& rotor;
    // The active slot from before a test connection, or -1 while there is none. 0 could not serve
    // as the mark, since it may be a stored number.
    Integer altcatnr = -1;
    TFakeKVCtrl(Protokoll& prot, TFakeCat& c, TFakeGPS& g, TFakeRotor& r) : p(prot), cat(c), gps(g), rotor(r) {}
    // Gives the live settings. ConCat and ConRotor write into them directly, while the Speicher
    // methods work on a copy and hand it over whole.
    ToSetupGeraete& G() { return *oSetups->getGeraete(); }

    static void Lies(const ToSetupGeraeteRS232& s, TEinstellungenKVCtrlRecRS232& r) {
        // An empty stored address leaves the record's value as it was instead of clearing it.
        if (!s.CIV.empty()) r.CIV_s = s.CIV;
        r.Port_i = s.Port;
        // The settings keep the negated flag and the record the plain one; Schreibe turns it round
        // again.
        r.VCC_b = !s.nVCC;
        r.Stop1Bit_b = s.Stop1Bit;
        r.Baud_s = s.Baud;
    }
    static void Schreibe(const TEinstellungenKVCtrlRecRS232& r, ToSetupGeraeteRS232& s) {
        s.CIV = r.CIV_s;
        // The port is narrowed to one byte, so the record must hold 0 to 255.
        s.Port = Byte(r.Port_i);
        s.nVCC = !r.VCC_b;
        s.Stop1Bit = r.Stop1Bit_b;
        s.Baud = r.Baud_s;
    }
    void InitCat(TEinstellungenKVCtrlRecAlleCAT& R) override {
        const ToSetupGeraeteCAT& c = G().CAT;
        // Slot numbers are used as indexes on both sides, so element 0 of rCAT is not touched.
        for (Integer i = 1; i <= 4; ++i) {
            const ToSetupGeraeteEinCAT& e = c.EinCAT[i];
            auto& r = R.rCAT[size_t(i)];
            r.Hersteller_i = e.Hersteller;
            r.TypTemp_i = e.Typ;
            r.Typname_s = e.Typname;
            Lies(e.RS232, r.RS232);
            r.Zuruecksetzen_b = !e.NichtZuruecksetzen;
            r.Modenichtsetzen_b = e.Modenichtsetzen;
            r.modenichtabfragen_b = e.Modenichtabfragen;
        }
        // Intervals below 300 are raised: a stored 0 reaches the panel as 300, and 301 stays as it
        // is.
        R.trackcat_i = std::max<Integer>(c.CAT_Intervall, 300);
        R.rcatintervall_b = c.CAT_Timer;
        R.CATNr_i = c.CAT_Nr;
        // The off state is derived from the number 5; CATNr_i holds the same 5 at that moment.
        R.rcataus_b = c.CAT_Nr == 5;
        R.checkautocat_b = c.CAT_auto;
    }
    void SpeicherCAT(const TEinstellungenKVCtrlRecAlleCAT& R) override {
        // Starts from a copy of all device settings, so the keyer, GPS and rotor parts go back
        // unchanged.
        ToSetupGeraete g = G();
        for (Integer i = 1; i <= 4; ++i) {
            ToSetupGeraeteEinCAT& e = g.CAT.EinCAT[i];
            const auto& r = R.rCAT[size_t(i)];
            // A choice of -1 is stored as 0. Without the lower bound the cast to Byte would turn
            // it into 255.
            e.Hersteller = Byte(std::max<Integer>(r.Hersteller_i, 0));
            e.Typ = Byte(std::max<Integer>(r.TypTemp_i, 0));
            e.Typname = r.Typname_s;
            Schreibe(r.RS232, e.RS232);
            e.NichtZuruecksetzen = !r.Zuruecksetzen_b;
            e.Modenichtsetzen = r.Modenichtsetzen_b;
            e.Modenichtabfragen = r.modenichtabfragen_b;
        }
        // The off flag wins over the number: with rcataus_b set, 5 is stored even if CATNr_i still
        // names a slot.
        g.CAT.CAT_Nr = R.rcataus_b ? 5 : R.CATNr_i;
        g.CAT.CAT_Intervall = Word(R.trackcat_i);
        g.CAT.CAT_Timer = R.rcatintervall_b;
        g.CAT.CAT_auto = R.checkautocat_b;
        oSetups->setGeraete(g);
    }
    bool ConCat(Byte nr, String&) override {
        // Refused before anything is remembered or changed, so there is nothing to undo
        // afterwards.
        if (nr == 0) return false;
        // The old number has to be saved before the new one is set, and the new one set before
        // open logs it. DiscCat must come before the next ConCat, or the tested slot would be
        // remembered as the old number.
        altcatnr = G().CAT.CAT_Nr;
        G().CAT.CAT_Nr = nr;
        p.push_back("concat " + std::to_string(nr));
        String h;
        return cat.open(h, {}, true);
    }
    void DiscCat(bool, TTimer*) override {
        // Can also be called with no test running: it closes a rig that is open, and the active
        // number stays because altcatnr is -1.
        if (cat.offen) cat.close(true, u"disc", false);
        if (altcatnr >= 0) G().CAT.CAT_Nr = Byte(altcatnr);
        altcatnr = -1;
    }
    bool ReadCat(String&, String&, String&, String&, String&) override { return false; }
    void CATWeitere(Integer) override {}
    void AktiviereProtokoll(bool an) override { p.push_back(std::string("protokoll ") + (an ? "an" : "aus")); }
    void InitKeyer(TEinstellungenKVCtrlRecAlleKeyer& R) override {
        const ToSetupGeraeteKeyer& k = G().Keyer;
        R.keyer_typ_i = k.Keyer_Typ;
        R.cbKeyer_Sound_Geraet_s = k.Keyer_Sound_Geraet;
        R.eKeyer_Sound_Volume_i = k.Keyer_Sound_Volume;
        // A speed of 0 counts as not set and is shown as 110. Since SpeicherKeyer writes the whole
        // record, the first save of any keyer setting stores that 110 too.
        R.eKeyer_Winkey_BPMSpeed_i = k.Keyer_WinKey_BPMSpeed ? k.Keyer_WinKey_BPMSpeed : 110;
        R.eKeyer_PTT_BPMSpeed_i = k.Keyer_PTT_BPMSpeed ? k.Keyer_PTT_BPMSpeed : 110;
        R.eKeyer_CAT_BPMSpeed_i = k.Keyer_CAT_BPMSpeed ? k.Keyer_CAT_BPMSpeed : 110;
        R.eKeyer_Sound_BPMSpeed_i = k.Keyer_Sound_BPMSpeed ? k.Keyer_Sound_BPMSpeed : 110;
        Lies(k.Keyer_Winkey_RS232, R.rKeyerWinkey_RS232);
        Lies(k.Keyer_PTT_RS232, R.rKeyerPTT_RS232);
        R.rKeyerCAT.Hersteller_i = k.Keyer_CAT_CAT.Hersteller;
        R.rKeyerCAT.Typname_s = k.Keyer_CAT_CAT.Typname;
        R.keyer_cat_trxnr_i = k.Keyer_CAT_TRXNr;
    }
    void SpeicherKeyer(const TEinstellungenKVCtrlRecAlleKeyer& R, Integer) override {
        ToSetupGeraete g = G();
        ToSetupGeraeteKeyer& k = g.Keyer;
        k.Keyer_Typ = enumKeyerTyp(R.keyer_typ_i);
        k.Keyer_Sound_Geraet = R.cbKeyer_Sound_Geraet_s;
        k.Keyer_Sound_Volume = R.eKeyer_Sound_Volume_i;
        k.Keyer_WinKey_BPMSpeed = R.eKeyer_Winkey_BPMSpeed_i;
        k.Keyer_PTT_BPMSpeed = R.eKeyer_PTT_BPMSpeed_i;
        k.Keyer_CAT_BPMSpeed = R.eKeyer_CAT_BPMSpeed_i;
        k.Keyer_Sound_BPMSpeed = R.eKeyer_Sound_BPMSpeed_i;
        Schreibe(R.rKeyerWinkey_RS232, k.Keyer_Winkey_RS232);
        Schreibe(R.rKeyerPTT_RS232, k.Keyer_PTT_RS232);
        k.Keyer_CAT_CAT.Hersteller = Byte(std::max<Integer>(R.rKeyerCAT.Hersteller_i, 0));
        k.Keyer_CAT_CAT.Typname = R.rKeyerCAT.Typname_s;
        // Holds a slot number, or 0 for a transceiver outside the slots.
        k.Keyer_CAT_TRXNr = Byte(R.keyer_cat_trxnr_i);
        oSetups->setGeraete(g);
    }
    bool ConKeyer(enumKeyerTyp, const AnsiString&) override { return true; }
    void DiscKeyer(bool) override { p.push_back("disckeyer"); }
    void KeyerTexte(enumKeyerTyp) override { p.push_back("keyertexte"); }
    void InitGPS(TEinstellungenKVCtrlRecAlleGPS& R) override {
        const ToSetupGeraeteGPS& g = G().GPS;
        R.RS232.Port_i = g.RS232.Port;
        // Below 1000 the value becomes 10000, not 1000, so an interval that was never set appears
        // as a long one.
        R.trackgps_i = g.GPS_Intervall < 1000 ? 10000 : g.GPS_Intervall;
        // The radio choice is 0 with the timer on and 1 with it off; SpeicherGPS reads it the same
        // way.
        R.radiogps_i = g.GPS_Timer ? 0 : 1;
        R.checkautogps_b = g.GPS_auto;
        R.RS232.VCC_b = !g.RS232.nVCC;
        R.RS232.Stop1Bit_b = g.RS232.Stop1Bit;
        R.RS232.Baud_s = g.RS232.Baud;
    }
    void SpeicherGPS(const TEinstellungenKVCtrlRecAlleGPS& R) override {
        ToSetupGeraete g = G();
        g.GPS.RS232.Port = Byte(R.RS232.Port_i);
        g.GPS.GPS_Intervall = Word(R.trackgps_i);
        g.GPS.GPS_Timer = R.radiogps_i == 0;
        g.GPS.GPS_auto = R.checkautogps_b;
        g.GPS.RS232.nVCC = !R.RS232.VCC_b;
        g.GPS.RS232.Stop1Bit = R.RS232.Stop1Bit_b;
        g.GPS.RS232.Baud = R.RS232.Baud_s;
        oSetups->setGeraete(g);
    }
    bool ConGPS(String&) override {
        // A test connection leaves two entries, "congps" here and "gps open" from the fake, which
        // sets it apart from a plain opening.
        p.push_back("congps");
        return gps.open(nullptr, true);
    }
    void DiscGPS(bool, TTimer*) override {
        // Does nothing on a closed receiver, so repeated calls add no entry. Otherwise it logs the
        // same text as the fake's own close.
        if (!gps.offen) return;
        p.push_back("gps close");
        gps.offen = false;
    }
    bool ReadGPS(String&, String&, String&, String&) override { return false; }
    void InitRotor(TEinstellungenKVCtrlRecAlleRotor& R) override {
        const ToSetupGeraeteRotor& r = G().Rotor;
        R.trackRotor_i = r.Rotor_Intervall < 1000 ? 10000 : r.Rotor_Intervall;
        R.radioRotor_i = r.Rotor_Timer ? 0 : 1;
        R.RotorNr_i = r.Rotor_Nr;
        R.checkautoRotor_b = r.Rotor_auto;
        R.checkClusterRotor_b = r.Rotor_Cluster;
        // Rotors count from 1 to 2 in both the settings and the record.
        for (Integer i = 1; i <= 2; ++i) {
            Lies(r.EinRotor[i].RS232, R.rRotor[size_t(i)].RS232);
            R.rRotor[size_t(i)].Typ_s = r.EinRotor[i].Typ;
        }
    }
    void SpeicherRotor(const TEinstellungenKVCtrlRecAlleRotor& R) override {
        ToSetupGeraete g = G();
        g.Rotor.Rotor_Intervall = Word(R.trackRotor_i);
        g.Rotor.Rotor_Timer = R.radioRotor_i == 0;
        g.Rotor.Rotor_Nr = R.RotorNr_i;
        g.Rotor.Rotor_auto = R.checkautoRotor_b;
        g.Rotor.Rotor_Cluster = R.checkClusterRotor_b;
        for (Integer i = 1; i <= 2; ++i) {
            Schreibe(R.rRotor[size_t(i)].RS232, g.Rotor.EinRotor[i].RS232);
            g.Rotor.EinRotor[i].Typ = R.rRotor[size_t(i)].Typ_s;
        }
        oSetups->setGeraete(g);
    }
    bool ConRotor(Integer Nr, String&) override {
        // Sets the number in the live settings before opening, because the fake logs it. Unlike
        // ConCat it remembers no earlier number, and DiscRotor leaves this one in place.
        G().Rotor.Rotor_Nr = Byte(Nr);
        return rotor.open(nullptr, true);
    }
    void DiscRotor(bool, TTimer*) override {
        if (rotor.offen) rotor.close(nullptr, true);
    }
    void ReadRotor(String&, String&) override {}
    void RotorSendeRichtung(const AnsiString&) override {}
    void StopRotor() override {}
};

// The external look-up controller: records to and from the external settings.
struct TFakeExternCtrl : IEinstellungenExterneDBCtrl {
    void InitDatenRec(TEinstellungenExterneDBCtrlRec& R) override {
        // Starts from a fresh record so that nothing from an earlier filling stays behind.
        R = TEinstellungenExterneDBCtrlRec{};
        const ToSetupExtern& x = *oSetups->getExtern();
        // The record counts its entries from 0 and the settings from 1: record entry 2 is
        // EinCB[3].
        for (Integer i = 0; i < 10; ++i) {
            const ToSetupExternEinCallBook& e = x.Callbook.EinCB[i + 1];
            auto& r = R.EinCallbook[size_t(i)];
            r.eAdresse_s = e.Pfad;
            r.eName_s = e.Name;
            r.cparse_b = e.Parse;
            r.cweb_b = e.Web;
            r.user_s = e.User;
            r.pw_s = e.PW;
            r.scroll_b = e.scroll;
            // The settings hold one number for the whole list, which becomes a flag in each entry
            // here; SpeichereDatenRec turns the flags back into that number.
            r.rf8_b = x.Callbook.CallbookAF8 == i + 1;
        }
        R.cedge_b = x.Web.Edge;
        R.chttps_b = x.Web.https_alle;
        R.cwebasynchron_b = x.Web.asynchron;
        R.ACallbookReihenfolge = x.Callbook.CallbookReihenfolge;
        R.cedge_v = true;
        // Has to come last, because it reads both the entries and the order filled in above.
        InitReihenfolge(R);
    }
    void SpeichereDatenRec(const TEinstellungenExterneDBCtrlRec& R) override {
        ToSetupExtern x = *oSetups->getExtern();
        // Cleared first, so that 0 is stored when no entry has the flag. If several have it, the
        // last one wins.
        x.Callbook.CallbookAF8 = 0;
        for (Integer i = 0; i < 10; ++i) {
            ToSetupExternEinCallBook& e = x.Callbook.EinCB[i + 1];
            const auto& r = R.EinCallbook[size_t(i)];
            e.Pfad = r.eAdresse_s;
            e.Name = r.eName_s;
            e.Parse = r.cparse_b;
            e.Web = r.cweb_b;
            e.User = r.user_s;
            e.PW = r.pw_s;
            e.scroll = r.scroll_b;
            if (r.rf8_b) x.Callbook.CallbookAF8 = Byte(i + 1);
        }
        x.Web.Edge = R.cedge_b;
        x.Callbook.CallbookReihenfolge = R.ACallbookReihenfolge;
        // x began as a copy of the stored settings, so fields not assigned here, such as
        // https_alle and asynchron, keep their values.
        oSetups->setExtern(x);
    }
    // Brings the order into line with the entries in use: a newly usable entry is appended and an
    // unusable one taken out, while the rest keep their places. With "31", entries 1 and 2 usable
    // and 3 not, entry 2 gives "312" and the removal of 3 leaves "12".
    void InitReihenfolge(TEinstellungenExterneDBCtrlRec& R) override {
        String s = R.ACallbookReihenfolge;
        for (Integer i = 0; i < 10; ++i) {
            const auto& e = R.EinCallbook[size_t(i)];
            const String n = IntToStr(i + 1);
            // An entry takes part only if it is to be parsed and has both a name and an address;
            // one used for the web alone does not.
            const bool aktiv = e.cparse_b && !e.eName_s.empty() && !e.eAdresse_s.empty();
            const size_t p = s.find(n);
            if (aktiv && p == String::npos) s += n;
            if (!aktiv && p != String::npos) s.erase(p, 1);
        }
        R.ACallbookReihenfolge = s;
    }
    bool CallbookAuswaehlen(String&) override { return false; }
};

// A window that drives one side panel, as the windows with side panels do.
class TSeitenFenster : public TqkForm {
public:
    using TqkForm::TqkForm;
    // Borrowed, not owned. While it is null the window builds and saves nothing, so a test clears
    // it before destroying a panel in mid-case.
    TControlRechtsCtrlCustom* panel = nullptr;
    void DoFormInitRechtsCtrl() override {
        if (panel) panel->EinstellungenRechts();
    }
    void DoFormSpeichereRechtsCtrl(bool b) override {
        if (panel) panel->SpeichereRechts(b);
    }
};

class GeraeteTest : public LayoutTest {
protected:
    TTabellenOrdner tabellen{"kvrechts_geraete"};
    // Declared before the fakes, which keep a reference to it, so it is destroyed after them.
    Protokoll prot;
    TFakeCat cat{prot};
    TFakeKeyer keyer{prot};
    TFakeGPS gps{prot};
    TFakeRotor rotor{prot};
    TFakeSound sound;
    kv::test::TGeraeteEinsatz geraete;
    // The headings of the yes/no questions in the order they were asked.
    std::vector<String> fragen;
    // Read when a question is asked, so a test can change the answer between two questions.
    bool antwort = true;
    // Takes the place of the password store, so that tests leave no entries behind on the machine.
    std::map<String, String> passwoerter;
    std::unique_ptr<TSeitenFenster> f;
    // Stands in for the settings module: its controllers are the test's.
    struct TEinstellungen final : IEinstellungenRechts {
        GeraeteTest& t;
        explicit TEinstellungen(GeraeteTest& test) : t(test) {}
        std::unique_ptr<IEinstellungenKVCtrl> ErstelleEinstellungenKVCtrl() override {
            // Each call makes a controller with its own altcatnr, but the fakes and the log behind
            // them are shared.
            return std::make_unique<TFakeKVCtrl>(t.prot, t.cat, t.gps, t.rotor);
        }
        std::unique_ptr<IEinstellungenExterneDBCtrl> ErstelleEinstellungenExterneDBCtrl() override {
            return std::make_unique<TFakeExternCtrl>();
        }
    } einstellungen{*this};
    std::unique_ptr<TRolleEinsatz<IEinstellungenRechts>> einstellungenEinsatz;

    void SetUp() override {
        LayoutTest::SetUp();
        Schema(eFarbschemaBuntKV7);
        RechtsModulStart();
        InitDatSetup();
        SetupTabellenDatRegistrieren();
        auto& d = SetupStoreDienste();
        // The comma expression stores the password and then reports success.
        d.PasswortSpeichern = [this](const String& k, const String& s, String*) { return passwoerter[k] = s, true; };
        d.PasswortLesen = [this](const String& k, String& s, String* fehler) {
            // A password that was never stored gives false with an empty error text, so a missing
            // entry can be told from a failed read.
            if (fehler) fehler->clear();
            auto it = passwoerter.find(k);
            if (it == passwoerter.end()) return false;
            s = it->second;
            return true;
        };
        d.PasswortLoeschen = [this](const String& k, String*) { return passwoerter.erase(k), true; };
        // Puts the test's controllers into the role before any window exists; the role stays taken
        // until this object is reset in TearDown.
        einstellungenEinsatz = std::make_unique<TRolleEinsatz<IEinstellungenRechts>>(EinstellungenRechtsRolle(), einstellungen);
        geraete.cat = &cat;
        geraete.keyer = &keyer;
        geraete.gps = &gps;
        geraete.rotor = &rotor;
        geraete.sound = &sound;
        TMessageDialogHooks h;
        h.JaNeinFrage = [this](const String&, const String& ueberschrift, const String&, bool, bool) {
            fragen.push_back(ueberschrift);
            // The usual dialog result values: 6 for yes, 7 for no.
            return antwort ? 6 : 7;
        };
        // Logs the address instead of starting a browser.
        h.Go2Internet = [this](const String& ziel) { prot.push_back("web " + StringToUtf8(ziel)); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The window goes first, while the hooks, the fakes and the settings its side panel may
        // still use are in place.
        f.reset();
        SetMessageDialogHooks({});
        // The hooks lead to members of this fixture, so they must not outlive it.
        GeraeteHooks() = TGeraeteHooks{};
        einstellungenEinsatz.reset();
        SetupTabellenOeffnen() = nullptr;
        DoneDatSetup();
        SetupStoreDiensteZuruecksetzen();
        RechtsModulEnde();
        // The temporary folder is closed only after the settings have been shut down.
        tabellen.Schliesse();
        LayoutTest::TearDown();
    }
    ToSetupGeraete& G() { return *oSetups->getGeraete(); }
    // The shown window with its right-hand panel (made once).
    void Fenster() {
        if (f) return;
        f = std::make_unique<TSeitenFenster>(nullptr);
        f->SetBounds(0, 0, 1000, 800);
        f->Show();
        f->SetRechtsCtrlAktiv();
    }
    // Rarely used settings shown (the panel's expert mode).
    void Experte() {
        // R() reaches through the window, so the window must exist before the next line.
        Fenster();
        R().SetExpertenModusVisible(true);
        oSetups->getWeitere()->Rechts_Expertenmodus = true;
    }
    // The window with the panel open on its description.
    TRechtsCtrlBasis& Oeffne(TControlRechtsCtrlCustom& panel) {
        Fenster();
        // Set before the side panel opens or refreshes, because the window builds its content by
        // asking this pointer.
        f->panel = &panel;
        TRechtsCtrlBasis& r = R();
        if (!r.IsOpen()) {
            r.BtnRechtsEinAusClick(nullptr);
            // Waits until the opening has finished and not merely begun, since beimoeffnen can
            // still be set while IsOpen already answers true.
            kvtest_rechts::WarteBis([&] { return r.IsOpen() && !r.beimoeffnen; });
        } else {
            // With the side panel already open there is no opening to trigger the build, so the
            // refresh does it for the new panel object.
            r.Aktualisieren(false, false, true);
        }
        PumpeLayout();
        return r;
    }
    // Needs a window whose right-hand panel has been made; both the pointer and the cast are
    // followed unchecked.
    TRechtsCtrlBasis& R() { return *dynamic_cast<TRechtsCtrlBasis*>(f->RechtsCtrl()); }
    // The boxes in which controls of an element can lie. One may be null, so the searches test
    // each before using it.
    std::array<TWinControl*, 8> Container() {
        TRechtsCtrlBasis& r = R();
        return {r.Form_PanelRechtsEinstellungenObenInner, r.Form_ScrollboxRechtsEinstellungenBox,
                r.Form_PanelRechtsEinstellungenUntenInner, r.Form_PanelRechtsHilfeObenInner,
                r.Form_PanelRechtsHilfeUntenInner, r.Form_PanelRechtsInfosObenInner,
                r.Form_PanelRechtsInfosUntenInner, r.Form_PanelRechtsSuchergebnisInner};
    }
    // The first control of element id of type T.
    template <class T>
    T* Ctrl(Integer id) {
        // A control carries its element's id plus one as Tag: the controls of element 7 have Tag
        // 8.
        for (TWinControl* box : Container())
            if (box)
                for (Integer k = 0; k < box->ComponentCount(); ++k)
                    if (auto* c = dynamic_cast<T*>(box->Components(k)); c && c->Tag() == id + 1) return c;
        return nullptr;
    }
    // The element bound to v.
    Integer Element(const void* v) const {
        const auto& a = const_cast<GeraeteTest*>(this)->R().arr;
        // Starts at 1, because 0 is the answer for not found. An element can be bound to two
        // variables, and either one finds it.
        for (size_t i = 1; i < a.size(); ++i)
            if (a[i].varpointer == v || a[i].varpointer2 == v) return Integer(i);
        return 0;
    }
    // The control of element id that edits v; none while its group or chapter was not built.
    TControl* Steuerung(Integer id, const void* v) {
        for (TWinControl* box : Container())
            if (box)
                for (Integer k = 0; k < box->ComponentCount(); ++k)
                    if (auto* x = dynamic_cast<TControl*>(box->Components(k));
                        x && x->Tag() == id + 1 && R().GetVarPointer(x) == v)
                        return x;
        return nullptr;
    }
    // Opens the group and the chapter that hold element id, as the user would to reach it.
    void Zeige(Integer id) {
        // Walks backwards from the element to the group around it. An end mark met on the way
        // belongs to a neighbouring group, so tiefe rises and chapters inside are ignored until
        // that group's start is passed. With id 10, an end mark at 8, a chapter at 6 and starts at
        // 4 and 2, the chapter is skipped and the group at 2 is opened.
        auto& a = R().arr;
        Integer tiefe = 0, kapitel = 0;
        for (Integer j = id; j >= 1; --j) {
            const auto art = a[size_t(j)].Feldattribut;
            if (art == eRechtsCtrlEndGruppe) ++tiefe;
            if (art == eRechtsCtrlKapitelBtn && j != id && tiefe == 0 && !kapitel) kapitel = j;
            if (art == eRechtsCtrlGruppe && j != id) {
                if (tiefe == 0) {
                    R().OeffneGruppeManuell(j - 1);
                    break;
                }
                --tiefe;
            }
        }
        PumpeLayout();
        // Done after the group was opened and laid out. The check on "auf" matters because the
        // call switches the state and would close a chapter that is already open.
        if (kapitel && a[size_t(kapitel - 1)].Zusatz != u"auf") R().KapitelEinAus(kapitel);
        PumpeLayout();
    }
    // The user changes the value bound to v: the value goes into the control, the panel reacts.
    template <class V>
    void Aendere(TControlRechtsCtrlCustom& panel, V* v, const V& wert) {
        const Integer id = Element(v);
        // A failed assertion leaves only this function; the calling test goes on with its next
        // line.
        ASSERT_GT(id, 0);
        TControl* c = Steuerung(id, v);
        // Controls are built when their group or chapter opens, so a missing one is looked for
        // again after opening the way to it.
        if (!c) {
            Zeige(id);
            c = Steuerung(id, v);
        }
        ASSERT_NE(c, nullptr);
        *v = wert;
        // The variable already holds the new value here; this brings the control into line before
        // the panel is told which control changed.
        R().UpdateElement(v);
        panel.RechtsAnpassen(c);
    }
    // Writes the settings out and reads them back, as at the next start.
    void Neuladen() {
        SchreibeSetups(false, true);
        // Blank settings replace the ones in memory, so whatever is found after reading can only
        // have come from the database.
        oSetups->setGeraete(ToSetupGeraete{});
        oSetups->setExtern(ToSetupExtern{});
        LeseSetups();
    }
    // Takes the id unchecked, so the element must have been built.
    String Caption(Integer id) { return R().arr[size_t(id)].Caption; }
    // An element that was not built has id 0 and counts as hidden.
    bool Sichtbar(Integer id) { return id > 0 && R().arr[size_t(id)].visible; }
    static std::string U(const String& s) { return StringToUtf8(s); }
};

}  // namespace kvtest_geraete
