// The device operations of the settings controller: the device parts of the record to and from
// the stored device group, the connection tests against the station's devices, and the restore of
// the devices when the dialog closes.
#include "test_einstellungen_geraete_fixture.h"
#include "foundation/dictionary.h"

#include "common/pty_trx.h"
#include "foundation/rollen.h"
#include "ui/rightpanel/einstellungen_rechts_rolle.h"

#include <chrono>

namespace {

using namespace kvtest_einst;

class GeraeteCtrl : public GeraeteTest {};

TEST_F(GeraeteCtrl, LoadRulesAsATableOfCases) {
    struct Fall {
        const char* was;
        std::function<void(ToSetupGeraete&)> gespeichert;
        std::function<void(const TEinstellungenKVCtrlRec&)> pruefe;
    };
    // A row changes the stored group, loads it and checks the record. A new load rule can be
    // covered by adding a row, as long as its change does not depend on another row.
    const Fall faelle[] = {
        {"CAT interval 100 loads as 300", [](ToSetupGeraete& g) { g.CAT.CAT_Intervall = 100; },
         [](const TEinstellungenKVCtrlRec& R) { EXPECT_EQ(R.alleCat.trackcat_i, 300); }},
        {"CAT interval 1500 stays", [](ToSetupGeraete& g) { g.CAT.CAT_Intervall = 1500; },
         [](const TEinstellungenKVCtrlRec& R) { EXPECT_EQ(R.alleCat.trackcat_i, 1500); }},
        {"GPS and rotor interval 0", [](ToSetupGeraete& g) { g.GPS.GPS_Intervall = 0, g.Rotor.Rotor_Intervall = 0; },
         [](const TEinstellungenKVCtrlRec& R) {
             // A value below 1000 is replaced by 10000 and not raised to the limit: 0, 500 and 999
             // give 10000, while 1000 is kept. The CAT interval differs, as 100 there becomes 300.
             EXPECT_EQ(R.alleGPS.trackgps_i, 10000);
             EXPECT_EQ(R.alleRotor.trackRotor_i, 10000);
         }},
        {"GPS and rotor interval 500 and 999",
         [](ToSetupGeraete& g) { g.GPS.GPS_Intervall = 500, g.Rotor.Rotor_Intervall = 999; },
         [](const TEinstellungenKVCtrlRec& R) {
             EXPECT_EQ(R.alleGPS.trackgps_i, 10000);
             EXPECT_EQ(R.alleRotor.trackRotor_i, 10000);
         }},
        {"GPS and rotor interval 1000 stays",
         [](ToSetupGeraete& g) { g.GPS.GPS_Intervall = 1000, g.Rotor.Rotor_Intervall = 1000; },
         [](const TEinstellungenKVCtrlRec& R) {
             EXPECT_EQ(R.alleGPS.trackgps_i, 1000);
             EXPECT_EQ(R.alleRotor.trackRotor_i, 1000);
         }},
        {"CAT_Nr 5 is no transceiver", [](ToSetupGeraete& g) { g.CAT.CAT_Nr = 5; },
         [](const TEinstellungenKVCtrlRec& R) {
             // The number is kept in the record beside the "off" mark, so 5 is not turned into a
             // valid transceiver number.
             EXPECT_TRUE(R.alleCat.rcataus_b);
             EXPECT_EQ(R.alleCat.CATNr_i, 5);
         }},
        {"keyer volume 0 and speeds 0",
         [](ToSetupGeraete& g) {
             g.Keyer.Keyer_Sound_Volume = 0;
             g.Keyer.Keyer_Sound_BPMSpeed = g.Keyer.Keyer_WinKey_BPMSpeed = g.Keyer.Keyer_PTT_BPMSpeed =
                 g.Keyer.Keyer_CAT_BPMSpeed = 0;
         },
         [](const TEinstellungenKVCtrlRec& R) {
             const auto& k = R.alleKeyer;
             // Zero counts as not set: the volume becomes 6 and the four speeds become 110.
             EXPECT_EQ(k.eKeyer_Sound_Volume_i, 6);
             for (Integer v : {k.eKeyer_Sound_BPMSpeed_i, k.eKeyer_Winkey_BPMSpeed_i, k.eKeyer_PTT_BPMSpeed_i,
                               k.eKeyer_CAT_BPMSpeed_i})
                 EXPECT_EQ(v, 110);
         }},
        {"keyer CAT maker ICOM is none", [](ToSetupGeraete& g) { g.Keyer.Keyer_CAT_CAT.Hersteller = 1; },
         [](const TEinstellungenKVCtrlRec& R) { EXPECT_EQ(R.alleKeyer.rKeyerCAT.Hersteller_i, 0); }},
        {"keyer CAT maker YAESU is none", [](ToSetupGeraete& g) { g.Keyer.Keyer_CAT_CAT.Hersteller = 3; },
         [](const TEinstellungenKVCtrlRec& R) { EXPECT_EQ(R.alleKeyer.rKeyerCAT.Hersteller_i, 0); }},
        {"keyer CAT maker KENWOOD stays", [](ToSetupGeraete& g) { g.Keyer.Keyer_CAT_CAT.Hersteller = 2; },
         [](const TEinstellungenKVCtrlRec& R) { EXPECT_EQ(R.alleKeyer.rKeyerCAT.Hersteller_i, 2); }},
        {"any non-zero byte reads as true, nVCC inverted",
         [](ToSetupGeraete& g) {
             g.CAT.CAT_auto = 1;
             g.CAT.EinCAT[2].RS232.nVCC = 7;
             g.CAT.EinCAT[2].RS232.Stop1Bit = 1;
             g.GPS.RS232.nVCC = 0;
             g.GPS.GPS_Timer = 2;
         },
         [](const TEinstellungenKVCtrlRec& R) {
             EXPECT_TRUE(R.alleCat.checkautocat_b);
             // The stored byte means "no VCC", so 7 loads as false and the 0 of the GPS port as
             // true.
             EXPECT_FALSE(R.alleCat.rCAT[2].RS232.VCC_b);
             EXPECT_TRUE(R.alleCat.rCAT[2].RS232.Stop1Bit_b);
             EXPECT_TRUE(R.alleGPS.RS232.VCC_b);
             // A GPS_Timer of 2 is brought back to choice 0.
             EXPECT_EQ(R.alleGPS.radiogps_i, 0);
         }},
    };
    const ToSetupGeraete vorher = G();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Starting from a fresh copy keeps the change of one row out of the next.
        ToSetupGeraete g = vorher;
        f.gespeichert(g);
        Setups().setGeraete(g);
        TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
        TEinstellungenKVCtrlRec R;
        c.InitDatenRec(R);
        f.pruefe(R);
    }
}

TEST_F(GeraeteCtrl, StoreRulesKeepWhatTheRecordDoesNotCarry) {
    ToSetupGeraete g = G();
    // RTS2, DTR2, the offset, autotrennen and CAT_autohide must survive the store unchanged, so
    // they get values that are easy to recognise. A store that built the group anew would lose
    // them.
    g.CAT.EinCAT[1].RS232.RTS2 = 4;
    g.CAT.EinCAT[1].RS232.DTR2 = 3;
    g.CAT.EinCAT[3].offset[2] = 116.0;
    g.CAT.EinCAT[3].autotrennen = true;
    g.CAT.CAT_autohide = 9;
    g.CAT.EinCAT[1].RS232.CIV = u"94";
    g.Keyer.Keyer_CAT_CAT.RS232.Baud = u"4800";
    g.Keyer.Texte1 = u"CQ DE";
    Setups().setGeraete(g);

    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    TEinstellungenKVCtrlRecAlleCAT a;
    // The record is loaded first, so fields not touched below go back as they came.
    c.InitCat(a);
    // The "off" mark wins over the number: with CATNr_i 2 the stored number is still 5.
    a.rcataus_b = true;
    a.CATNr_i = 2;
    // -1 stands for no selection and is stored as 0, for the maker as for the type.
    a.rCAT[1].Hersteller_i = -1;
    a.rCAT[1].TypTemp_i = -1;
    a.rCAT[1].RS232.CIV_s = u"G1";  // no address: the stored one stays
    a.rCAT[2].RS232.CIV_s = u"3a";
    a.rCAT[2].RS232.VCC_b = false;
    // Only the low byte is stored: 258 - 256 = 2.
    a.rCAT[2].RS232.Port_i = 258;
    // The stored interval has 16 bits, so 0x12345 loses its leading 1 and becomes 0x2345.
    a.trackcat_i = 0x12345;
    a.checkautocat_b = true;
    a.checkcatstandardtimer_b = 2;
    c.SpeicherCAT(a);
    const ToSetupGeraeteCAT& s = G().CAT;
    EXPECT_EQ(s.CAT_Nr, 5);
    EXPECT_EQ(s.EinCAT[1].Hersteller, 0);
    EXPECT_EQ(s.EinCAT[1].Typ, 0);
    EXPECT_EQ(U(s.EinCAT[1].RS232.CIV), "94");
    // A valid address is stored in capitals.
    EXPECT_EQ(U(s.EinCAT[2].RS232.CIV), "3A");
    // VCC off is stored as nVCC on, and true is written as 0xFF rather than 1. CAT_auto below
    // follows the same rule.
    EXPECT_EQ(s.EinCAT[2].RS232.nVCC, 0xFF);
    EXPECT_EQ(s.EinCAT[2].RS232.Port, 2);
    EXPECT_EQ(s.CAT_Intervall, 0x2345);
    EXPECT_EQ(s.CAT_auto, 0xFF);
    EXPECT_EQ(s.CAT_standardtimer, 2);
    EXPECT_EQ(s.EinCAT[1].RS232.RTS2, 4);
    EXPECT_EQ(s.EinCAT[1].RS232.DTR2, 3);
    EXPECT_EQ(s.EinCAT[3].offset[2], 116.0);
    EXPECT_TRUE(s.EinCAT[3].autotrennen);
    EXPECT_EQ(s.CAT_autohide, 9);
    EXPECT_TRUE(Hat("schalter 102"));  // the running rig control takes auto, delayed close and timer

    TEinstellungenKVCtrlRecAlleKeyer k;
    c.InitKeyer(k);
    // A negative maker is stored as 0, like the -1 of the rig control.
    k.rKeyerCAT.Hersteller_i = -3;
    c.SpeicherKeyer(k, 115200);
    EXPECT_EQ(U(G().Keyer.Keyer_CAT_CAT.RS232.Baud), "4800");  // the record's, not the caller's
    EXPECT_EQ(G().Keyer.Keyer_CAT_CAT.Hersteller, 0);
    EXPECT_EQ(U(G().Keyer.Texte1), "CQ DE");

    // The rotor store writes both rotors and the active number as the record carries them.
    ToSetupGeraete r = G();
    r.Rotor.EinRotor[2].Typ = u"CBOX 2003";
    r.Rotor.EinRotor[2].RS232.Port = 7;
    r.Rotor.Rotor_Nr = 2;
    Setups().setGeraete(r);
    TEinstellungenKVCtrlRecAlleRotor ro;
    c.InitRotor(ro);
    ro.checkClusterRotor_b = true;
    c.SpeicherRotor(ro);
    EXPECT_EQ(U(G().Rotor.EinRotor[2].Typ), "CBOX 2003");
    EXPECT_EQ(G().Rotor.EinRotor[2].RS232.Port, 7);
    EXPECT_EQ(G().Rotor.Rotor_Nr, 2);
    EXPECT_EQ(G().Rotor.Rotor_Cluster, 0xFF);
    // The cluster choice is also passed on to the running rotor, not just stored.
    EXPECT_TRUE(Hat("rotor cluster 1"));
}

TEST_F(GeraeteCtrl, OKWithNoDevicePageShownLeavesTheDeviceGroupByteEqual) {
    // These are values that loading corrects, for example 100 to 300 for the CAT interval. If OK
    // wrote the loaded record back, the stored bytes would change although the user saw no device
    // page.
    ToSetupGeraete g = G();
    g.CAT.CAT_Intervall = 100;
    g.CAT.CAT_auto = 1;
    g.GPS.GPS_Intervall = 500;
    g.Rotor.Rotor_Intervall = 0;
    g.Keyer.Keyer_Sound_Volume = 0;
    g.Keyer.Keyer_PTT_BPMSpeed = 0;
    g.Keyer.Keyer_CAT_CAT.Hersteller = 3;
    Setups().setGeraete(g);
    // Writing and reading once brings the records into the form the program itself stores, so the
    // comparison sees only what OK changes.
    SchreibeSetups(false, true);
    LeseSetups();
    const auto vorher = Records();
    EXPECT_TRUE(Lauf(eProgEinstStartNone, [](TEinstellungenKVForm& d) {
        // The preload makes and fills the device pages behind the general page.
        for (int i = 0; i < 200 && !(d.seitenformen[eSeiteCat] && d.seitenformen[eSeiteKeyer]); ++i)
            kv::test::WarteEinstellungen(20);
        // The wait above gives up silently after 200 rounds. Without these checks a missing page
        // would let the test pass without having tried anything.
        EXPECT_NE(d.seitenformen[eSeiteCat], nullptr);
        EXPECT_NE(d.seitenformen[eSeiteKeyer], nullptr);
        d.btnendekv4->Click();
        return Integer(mrNone);
    }));
    EXPECT_EQ(Records(), vorher);
    EXPECT_EQ(G().CAT.CAT_Intervall, 100);
    EXPECT_EQ(G().Keyer.Keyer_Sound_Volume, 0);
}

TEST_F(GeraeteCtrl, ConnectionTestsOfTheRigControl) {
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    // A text unlike any result shows whether a failed test wrote to its output argument.
    String text = u"unverändert";
    G().CAT.CAT_Nr = 2;

    // No transceiver: a notice, nothing touched.
    EXPECT_FALSE(c.ConCat(0, text));
    EXPECT_TRUE(MeldungMit(u"Es ist kein TRX eingestellt."));
    EXPECT_EQ(G().CAT.CAT_Nr, 2);
    EXPECT_TRUE(prot.empty());
    EXPECT_EQ(U(text), "unverändert");

    // A transceiver that does not answer: the number in use stays.
    cat.oeffnet = false;
    EXPECT_FALSE(c.ConCat(3, text));
    EXPECT_TRUE(Hat("cat open 3 m"));
    EXPECT_EQ(G().CAT.CAT_Nr, 2);

    // A test that opens: the tested number is stored, the connection text names maker and type.
    cat.oeffnet = true;
    cat.manu = 2, cat.typ = 1;
    // The number changes from 2 to 3 only after the open succeeded; the failed attempt before left
    // it alone.
    EXPECT_TRUE(c.ConCat(3, text));
    EXPECT_EQ(G().CAT.CAT_Nr, 3);
    EXPECT_EQ(U(text), "KENWOOD TS-2000");

    // One read: frequency, mode, time and the received text.
    cat.abfrage = [&] {
        // abfrage runs while ReadCat waits for its answer, which makes it the place to try a
        // second read. The inner call must be refused with its own message and must not disturb
        // the outer one.
        cat.qrg = u"14.074";
        cat.mode = u"USB";
        cat.empfang = u"FA00014074000;";
        // A second poll arriving while the first waits for the answer.
        String msg, t, q, m, e;
        EXPECT_FALSE(c.ReadCat(msg, t, q, m, e));
        EXPECT_EQ(U(msg), StringToUtf8(Uebersetze(u"CAT-Abfrage läuft bereits")));
    };
    String msg = u"alt", zeit, qrg, mode, empfang;
    EXPECT_TRUE(c.ReadCat(msg, zeit, qrg, mode, empfang));
    // On success msg is left as it was; it is only written when the read is refused.
    EXPECT_EQ(U(msg), "alt");
    EXPECT_EQ(U(qrg), "14.074");
    EXPECT_EQ(U(mode), "USB");
    EXPECT_EQ(U(empfang), "FA00014074000;");
    // The duration varies from run to run, so only the unit is checked.
    EXPECT_NE(U(zeit).find(" ms"), std::string::npos);
    // The busy mark must be cleared after the read, otherwise the next poll would be refused as
    // already running.
    EXPECT_FALSE(cat.laeuft);

    // Disconnect: closed and the number chosen before is back.
    c.DiscCat(true, nullptr);
    EXPECT_TRUE(Hat("cat close Einst DiscCat +"));
    // The controller remembers the 2 that was stored before the test put 3 in its place.
    EXPECT_EQ(G().CAT.CAT_Nr, 2);
    EXPECT_FALSE(MeldungMit(u"Die CAT-Verbindung wird jetzt getrennt."));

    // Reading without the link.
    msg = u"alt";
    EXPECT_FALSE(c.ReadCat(msg, zeit, qrg, mode, empfang));
    EXPECT_EQ(U(msg), StringToUtf8(Uebersetze(u"keine Verbindung zu COM-Port")));

    // A disconnect without an open link still gives back the number a test replaced.
    EXPECT_TRUE(c.ConCat(4, text));
    cat.offen = false;  // the transceiver went away
    c.DiscCat(false, nullptr);
    EXPECT_EQ(G().CAT.CAT_Nr, 2);
}

TEST_F(GeraeteCtrl, ADisconnectShowsItsNoticeOnlyForADeviceOpenAtDialogStart) {
    struct Fall {
        const char* was;
        bool offen;
        bool manuell;
        bool notiz;
    };
    // The notice needs both conditions: the device was open at the start and the disconnect is
    // manual.
    for (const Fall f : {Fall{"closed at start, manual", false, true, false}, Fall{"open at start, manual", true, true, true},
                         Fall{"open at start, not manual", true, false, false}}) {
        SCOPED_TRACE(f.was);
        meldungen.clear();
        cat.offen = gps.offen = rotor.offen = keyer.offen = f.offen;
        TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
        TEinstellungenKVCtrlRec R;
        // Loading the record notes which devices are open, so the device states have to be set
        // before it.
        c.InitDatenRec(R);
        c.DiscCat(f.manuell, nullptr);
        c.DiscGPS(f.manuell, nullptr);
        c.DiscRotor(f.manuell, nullptr);
        c.DiscKeyer(f.manuell);
        EXPECT_EQ(MeldungMit(u"Die CAT-Verbindung wird jetzt getrennt."), f.notiz);
        EXPECT_EQ(MeldungMit(u"Die GPS-Verbindung wird jetzt getrennt."), f.notiz);
        EXPECT_EQ(MeldungMit(u"Die Rotor-Verbindung wird jetzt getrennt."), f.notiz);
        EXPECT_EQ(MeldungMit(u"Die CW-Keyer-Verbindung wird jetzt getrennt."), f.notiz);
        // The marks are cleared also by the disconnect that was not manual and showed nothing.
        EXPECT_FALSE(c.catwaraktiviert || c.gpswaraktiviert || c.Rotorwaraktiviert || c.Keyerwaraktiviert);
        // Once per device and dialog.
        meldungen.clear();
        // Opened again and disconnected by hand, the device brings no second notice, because its
        // mark is already used up.
        cat.offen = true;
        c.DiscCat(true, nullptr);
        EXPECT_TRUE(meldungen.empty());
    }
}

TEST_F(GeraeteCtrl, GpsRotorAndKeyerTests) {
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    String text;
    // A running query refuses both the open and the read, before the missing link is looked at.
    gps.laeuft = true;
    EXPECT_FALSE(c.ConGPS(text));
    EXPECT_EQ(U(text), StringToUtf8(Uebersetze(u"GPS-Abfrage läuft bereits")));
    String lat, lon, loc, roh;
    EXPECT_FALSE(c.ReadGPS(lat, lon, loc, roh));
    // ReadGPS has no separate message argument; its refusal text arrives in the latitude field.
    EXPECT_EQ(U(lat), StringToUtf8(Uebersetze(u"GPS-Abfrage läuft bereits")));
    gps.laeuft = false;
    EXPECT_FALSE(c.ReadGPS(lat, lon, loc, roh));
    EXPECT_EQ(U(lat), StringToUtf8(Uebersetze(u"keine Verbindung zu COM-Port")));
    EXPECT_TRUE(c.ConGPS(text));
    EXPECT_TRUE(Hat("gps open"));  // no timer: the page polls with its own
    EXPECT_TRUE(c.ReadGPS(lat, lon, loc, roh));
    EXPECT_EQ(U(lat + u" " + lon + u" " + loc + u" " + roh), "52.5 13.4 JO62QM $GPGGA");

    // Rotor 1 becomes the active rotor even when the open fails.
    G().Rotor.Rotor_Nr = 2;
    rotor.oeffnet = false;
    String richtung = u"alt";
    EXPECT_FALSE(c.ConRotor(1, richtung));
    EXPECT_EQ(G().Rotor.Rotor_Nr, 1);
    EXPECT_EQ(U(richtung), "alt");
    String roht;
    c.ReadRotor(richtung, roht);
    // The message again comes through a value field, here the direction.
    EXPECT_EQ(U(richtung), StringToUtf8(Uebersetze(u"keine Verbindung zu COM-Port")));
    rotor.oeffnet = true;
    EXPECT_TRUE(c.ConRotor(1, richtung));
    c.ReadRotor(richtung, roht);
    EXPECT_TRUE(Hat("rotor frage"));
    EXPECT_EQ(U(richtung), "123");
    c.RotorSendeRichtung("270");
    c.StopRotor();
    EXPECT_TRUE(Hat("rotor nach 270"));
    EXPECT_TRUE(Hat("rotor stop"));

    // The keyer opens the tested kind with scheme 0 and sends the text.
    EXPECT_TRUE(c.ConKeyer(eKeyerWinKey, "TEST"));
    EXPECT_TRUE(Hat("keyer open 2 0"));
    EXPECT_TRUE(Hat("keyer sende TEST"));
    keyer.oeffnet = false;
    // The log is emptied so that entries of the successful keyer test cannot answer for the
    // failing one.
    prot.clear();
    EXPECT_FALSE(c.ConKeyer(eKeyerPTT, "X"));
    // A keyer that did not open must not be sent any text.
    EXPECT_FALSE(Hat("keyer sende X"));
    c.KeyerTexte(eKeyerCat);
    EXPECT_TRUE(Hat("keyer texte 0 4"));
}

TEST_F(GeraeteCtrl, TheDialogsCloseReopensTheDevicesOpenAtItsStartAndClosesTheRest) {
    // Open at start: CAT and keyer; GPS and rotor closed. The dialog closes before the GPS and
    // rotor pages were made (no preload in this run).
    cat.offen = keyer.offen = true;
    // CAT and keyer are already open when the run starts, so closing the dialog has to bring back
    // these two only.
    EXPECT_FALSE(Lauf(eProgEinstStartCAT, [this](TEinstellungenKVForm& d) {
        // With the timer off, the GPS and rotor pages are not made during the run. The clean-up
        // therefore cannot depend on a page doing it.
        d.TimerPreload->SetEnabled(false);
        EXPECT_EQ(d.seitenformen[eSeiteGPS], nullptr);
        gps.offen = rotor.offen = true;  // tests the pages left open
        // Emptied here so that the checks below see only calls made while the dialog closes.
        prot.clear();
        return Integer(mrCancel);
    }));
    // A device that was open is closed first and then opened again, so that it runs with the
    // settings now stored.
    EXPECT_TRUE(Hat("cat close Einst +"));
    EXPECT_TRUE(Hat("cat open " + std::to_string(G().CAT.CAT_Nr) + " m"));
    EXPECT_TRUE(Hat("gps close"));
    // GPS was closed at the start, so it is closed and must stay closed; the rotor is treated the
    // same way.
    EXPECT_FALSE(Hat("gps open"));
    EXPECT_TRUE(Hat("rotor close"));
    EXPECT_TRUE(Hat("keyer close"));
    EXPECT_TRUE(Hat("keyer open 0 3"));  // the kind of the settings with the scheme at start
    EXPECT_FALSE(gps.offen || rotor.offen);
    EXPECT_TRUE(cat.offen && keyer.offen);
}

TEST_F(GeraeteCtrl, WithoutTheDeviceObjectsTheTestsSayThatTheyAreNotPartOfTheProgramYet) {
    geraete.cat = nullptr;
    geraete.gps = nullptr;
    geraete.rotor = nullptr;
    geraete.keyer = nullptr;
    // ConCat(1) below would replace this number if it stored anything before looking for the
    // device. The last check expects 2 again.
    G().CAT.CAT_Nr = 2;
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    String text;
    struct Fall {
        const char* was;
        std::function<void()> ruf;
        const char16_t* funktion;
    };
    const Fall faelle[] = {
        {"CAT", [&] { EXPECT_FALSE(c.ConCat(1, text)); }, u"CAT-Schnittstelle"},
        {"GPS", [&] { EXPECT_FALSE(c.ConGPS(text)); }, u"GPS-Schnittstelle"},
        {"rotor", [&] { EXPECT_FALSE(c.ConRotor(1, text)); }, u"Rotor-Schnittstelle"},
        {"keyer", [&] { EXPECT_FALSE(c.ConKeyer(eKeyerSound, "X")); }, u"CW-Keyer-Schnittstelle"},
        {"keyer texts", [&] { c.KeyerTexte(eKeyerSound); }, u"CW-Keyer-Texte"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Messages of the previous row would otherwise satisfy the search.
        meldungen.clear();
        f.ruf();
        EXPECT_TRUE(MeldungMit(Uebersetze(f.funktion)));
    }
    EXPECT_EQ(G().CAT.CAT_Nr, 2);
}

TEST_F(GeraeteCtrl, TheSidePanelsGetTheRealControllerWithoutADialogRecord) {
    std::unique_ptr<IEinstellungenKVCtrl> c = RechtsEinstellungen().ErstelleEinstellungenKVCtrl();
    ASSERT_NE(c, nullptr);
    // p only looks into the object; c keeps the ownership.
    auto* p = dynamic_cast<TEinstellungenKVCtrlProgramm*>(c.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Form, nullptr);
    // InitCat on its own must apply the lower limit too, since a side panel does not load the
    // whole record.
    G().CAT.CAT_Intervall = 100;
    TEinstellungenKVCtrlRecAlleCAT a;
    c->InitCat(a);
    EXPECT_EQ(a.trackcat_i, 300);
    cat.offen = true;  // open before: the panel's controller never loaded the record
    c->DiscCat(true, nullptr);
    EXPECT_TRUE(meldungen.empty());
}

}  // namespace

namespace {

using namespace kvtest_einst;

// The rig control over a pseudo-terminal with a scripted transceiver on the far end.
class GeraeteCtrlPort : public GeraeteTest {
protected:
    // Members are destroyed in reverse order, so portCat goes before the terminal it was opened
    // on. Swapping the two declarations would turn that round.
    kv::test::TPtyTransceiver trx;
    std::unique_ptr<kv::test::TPtyCat> portCat;
    void SetUp() override {
        // The base comes first, so that its own set-up cannot replace the device pointer set
        // below.
        GeraeteTest::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
        // terminal.
        ASSERT_FALSE(trx.Pfad().empty());
        portCat = std::make_unique<kv::test::TPtyCat>(trx.Pfad());
        // A plain pointer: the object belongs to portCat, which lives as long as the fixture.
        geraete.cat = portCat.get();
    }
};

TEST_F(GeraeteCtrlPort, ReadCatOverThePortAndATransceiverThatStopsAnswering) {
    G().CAT.CAT_Nr = 2;
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    String text;
    ASSERT_TRUE(c.ConCat(1, text));
    EXPECT_EQ(G().CAT.CAT_Nr, 1);
    String msg, zeit, qrg, mode, empfang;
    ASSERT_TRUE(c.ReadCat(msg, zeit, qrg, mode, empfang));
    // The answer carries 00014074000 Hz, which is shown as 14.074 MHz.
    EXPECT_EQ(U(qrg), "14.074");
    EXPECT_EQ(U(mode), "USB");
    EXPECT_EQ(U(empfang), "FA00014074000;MD2;");

    // A transceiver that stops answering: the read ends after its wait and the last values stay.
    trx.antwortet = false;
    // The frequency changes while the transceiver is silent. A read that still got through would
    // show 7 MHz instead of the old value.
    trx.frequenz = "00007074000";
    const auto start = std::chrono::steady_clock::now();
    // Silence is not reported as an error: the read returns true and leaves the previous values in
    // place.
    EXPECT_TRUE(c.ReadCat(msg, zeit, qrg, mode, empfang));
    const auto dauer = std::chrono::steady_clock::now() - start;
    // The upper bound guards against a read that blocks the dialog for as long as the device is
    // silent.
    EXPECT_LT(dauer, std::chrono::seconds(1));
    EXPECT_EQ(U(qrg), "14.074");
    // A busy mark left behind by the unanswered read would make the next one fail.
    EXPECT_FALSE(portCat->bolCatRun());
    // It answers again: the new frequency comes.
    trx.antwortet = true;
    EXPECT_TRUE(c.ReadCat(msg, zeit, qrg, mode, empfang));
    // 00007074000 Hz gives 7.0740, with four decimals where 14.074 had three.
    EXPECT_EQ(U(qrg), "7.0740");
    c.DiscCat(true, nullptr);
    EXPECT_FALSE(portCat->isOpen());
    // The disconnect gives back the 2 that the connection test had replaced with 1.
    EXPECT_EQ(G().CAT.CAT_Nr, 2);
}

}  // namespace
