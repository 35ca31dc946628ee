// The device side panels (rig control, CW keyer, GPS, rotor) and the devices overview on a real
// window over the settings in a temporary settings database: what they show for stored settings,
// that every change is stored at once and survives a write-out and reload, and what they do with
// the devices when a test runs or the panel closes.
#include "foundation/dictionary.h"
#include "platform/vcl/buttons.h"
#include "ui/rightpanel/cat_rechts.h"
#include "ui/rightpanel/geraete_rechts.h"
#include "ui/rightpanel/gps_rechts.h"
#include "ui/rightpanel/keyer_rechts.h"
#include "ui/rightpanel/rotor_rechts.h"
#include "ui/rightpanel/tests/test_geraete_fixture.h"

namespace {

using namespace kvtest_geraete;

// Drives the rig, keyer, GPS and rotor panels and the overview that embeds them, without any
// hardware. A case puts its starting values straight into the settings object, makes the window,
// constructs a panel on it and opens that. It then changes bound values through Aendere and
// compares three places: the panel's record, the settings behind G() and the shared call log prot.
// The window has to exist before a panel, because the panel takes it as owner. Neuladen, where
// used, comes after the last change, so the closing expectations see only what came back from the
// database.
class GeraetePanelTest : public GeraeteTest {
protected:
    // An id of 0 or less stands for an element that was not built; it reads as not enabled instead
    // of indexing arr with it.
    bool Enabled(Integer id) { return id > 0 && R().arr[size_t(id)].enabled; }
    // nZusVisible is a negated flag: the switch counts as shown while it is false. A group without
    // an id has no switch.
    bool SchalterSichtbar(Integer gruppe) { return gruppe > 0 && !R().arr[size_t(gruppe)].nZusVisible; }
    // Writes into the live settings and not into a panel's record, so it has to run before the
    // panel is opened. The controller reads slots 1 to 4.
    void Slot(Integer nr, Byte hersteller, const char16_t* typ) {
        G().CAT.EinCAT[nr].Hersteller = hersteller;
        G().CAT.EinCAT[nr].Typname = typ;
    }
};

// --- GPS

TEST_F(GeraetePanelTest, GpsIntervalsPortCaptionAndStopBitAreStoredAtOnce) {
    // The pairs lie on the edges of the choices: 5000 still belongs to choice 2 and 5001 already
    // to choice 3. The stored 0 reaches the panel as 10000 through InitGPS and so lands on choice
    // 3 as well.
    struct Fall {
        Word gespeichert;
        Integer wahl;
    } faelle[] = {{1000, 0}, {1500, 1}, {5000, 2}, {5001, 3}, {0, 3}};  // below 1000 reads as 10000
    for (const Fall& fall : faelle) {
        G().GPS.GPS_Intervall = fall.gespeichert;
        // Makes the window in the first pass only. From the second pass on the side panel is
        // already open, and Oeffne refreshes it for the new panel object.
        Fenster();
        TGPSControlRechtsCtrl p(f.get(), false);
        Oeffne(p);
        EXPECT_EQ(p.RechtsRec.Intervall_i, fall.wahl) << fall.gespeichert;
        // The panel object ends with this pass while the window lives on, so the window must let
        // go of the pointer first.
        f->panel = nullptr;
    }
    // Starts at 1 so that the 0 expected further down can only come from the change made in the
    // panel.
    G().GPS.RS232.Stop1Bit = 1;
    G().GPS.GPS_Timer = 1;
    Experte();
    TGPSControlRechtsCtrl p(f.get(), false);
    Oeffne(p);
    EXPECT_EQ(U(Caption(p.IDRec.ID_KapitelBtn_GPS)), "einrichten");
    Aendere(p, &p.RechtsRec.Intervall_i, 1);
    // The caption follows the port: with 3 the chapter offers a change, and with 0 it offers the
    // set-up again.
    Aendere(p, &p.RechtsRec.alleGPS.RS232.Port_i, 3);
    EXPECT_EQ(U(Caption(p.IDRec.ID_KapitelBtn_GPS)), "GPS ändern");
    // The value is wrapped in String because Aendere deduces one type from both the pointer and
    // the value; a plain literal would not compile.
    Aendere(p, &p.RechtsRec.varrs232_s, String(u"01"));
    EXPECT_EQ(G().GPS.RS232.Stop1Bit, 0);
    EXPECT_EQ(G().GPS.RS232.Port, 3);
    // Choice 1 stores 2000. That is why 1500, which also shows as choice 1, would not keep its
    // value once the choice is made.
    EXPECT_EQ(G().GPS.GPS_Intervall, 2000);
    Aendere(p, &p.RechtsRec.alleGPS.RS232.Port_i, 0);
    EXPECT_EQ(U(Caption(p.IDRec.ID_KapitelBtn_GPS)), "GPS einrichten");
    Aendere(p, &p.RechtsRec.Baudrate_i, 0);  // the first rate is a rate too
    EXPECT_EQ(U(G().GPS.RS232.Baud), "1200");
    Neuladen();
    EXPECT_EQ(G().GPS.RS232.Stop1Bit, 0);
    EXPECT_EQ(G().GPS.GPS_Intervall, 2000);
    EXPECT_EQ(U(G().GPS.RS232.Baud), "1200");
}

// The receiver counts as running before the panel opens. The first test connection is ended by a
// change, the second is left open, so closing the panel has to end that one and then open the
// receiver again for normal use.
TEST_F(GeraetePanelTest, ClosingTheGpsPanelReopensTheReceiverAfterTheTestClosedIt) {
    G().GPS.RS232.Port = 2;
    gps.offen = true;
    Fenster();
    TGPSControlRechtsCtrl p(f.get(), false);
    Oeffne(p);
    // Port 2 is stored, yet 1 is expected: the field does not hold the port number.
    EXPECT_EQ(p.startgpsnr, 1);
    p.TestmodusEin(nullptr);
    EXPECT_TRUE(Sichtbar(p.IDRec.ID_Schalter_Verbinden));
    // The note names the protocol file as it lies in the temporary folder.
    EXPECT_NE(U(Caption(p.IDRec.ID_Anmerkung_Protokoll2)).find("rs232Protokoll.TXT."), std::string::npos);
    p.TestVerbinden(nullptr);
    EXPECT_FALSE(Enabled(p.IDRec.ID_Schalter_Verbinden));
    Aendere(p, &p.RechtsRec.alleGPS.checkautogps_b, true);  // any change ends the test
    EXPECT_TRUE(Enabled(p.IDRec.ID_Schalter_Verbinden));
    EXPECT_FALSE(Enabled(p.IDRec.ID_Schalter_Trennen));
    p.TestVerbinden(nullptr);
    // Empties the log so that the comparison covers only the calls made by closing, in their exact
    // order.
    prot.clear();
    R().Schliessen(true);
    EXPECT_EQ(prot, (Protokoll{"gps close", "gps open"}));
}

// --- rotor

TEST_F(GeraetePanelTest, RotorProtocolsSortedAndOneRotorInUse) {
    G().Rotor.EinRotor[1].Typ = u"Yaesu GS232B";
    G().Rotor.EinRotor[2].Typ = u"CBOX 2003";
    G().Rotor.Rotor_Nr = 1;
    Fenster();
    TRotorControlRechtsCtrl p(f.get(), false);
    Oeffne(p);
    // The fake lists "-", Yaesu, the two Hygain and CBOX in that order, so the sorting is the
    // panel's work. Names with a space are quoted, and "-" stays in front as entry 0.
    EXPECT_EQ(U(p.GetProtokollEintraege(1)), "-,\"CBOX 2003\",\"Hygain DCU-1\",\"Hygain DCU-3\",\"Yaesu GS232B\"");
    EXPECT_EQ(U(Caption(p.IDRec.ID_Kapitel_EinRotor[2] + 1)), "Rotor Nr.2");
    // Both rotors have a type, so there is no free one to offer.
    EXPECT_FALSE(Sichtbar(p.IDRec.ID_Absatz_WeitererRotor));
    // Only one rotor can be in use: switching on number 2 clears number 1 in the record and stores
    // 2.
    Aendere(p, &p.RechtsRec.RotorAktiv[2], true);
    EXPECT_FALSE(p.RechtsRec.RotorAktiv[1]);
    EXPECT_EQ(G().Rotor.Rotor_Nr, 2);
    Aendere(p, &p.RechtsRec.RotorAktiv[2], false);
    // With the rotor in use switched off, 0 is stored for none; rotor 1 does not step in.
    EXPECT_EQ(G().Rotor.Rotor_Nr, 0);
    // Choosing "-" for rotor 2 leaves one rotor set up: the link to a further one shows.
    Aendere(p, &p.RechtsRec.TreiberTyp_i[2], 0);
    // Entry 0 is stored as its text "-", not as an empty string.
    EXPECT_EQ(U(G().Rotor.EinRotor[2].Typ), "-");
    Neuladen();
    EXPECT_EQ(G().Rotor.Rotor_Nr, 0);
    EXPECT_EQ(U(G().Rotor.EinRotor[1].Typ), "Yaesu GS232B");
}

// --- rig control

TEST_F(GeraetePanelTest, CatIntervalsAndSlotsWithoutAnyTransceiver) {
    struct Fall {
        Word gespeichert;
        Integer wahl;
    } faelle[] = {{300, 0}, {301, 1}, {2000, 2}, {2001, 3}};
    // Makes the window too, so the call to Fenster inside the loop finds it already there.
    Experte();
    for (const Fall& fall : faelle) {
        G().CAT.CAT_Intervall = fall.gespeichert;
        Fenster();
        TCATControlRechtsCtrl p(f.get(), false);
        Oeffne(p);
        EXPECT_EQ(p.RechtsRec.Intervall_i, fall.wahl) << fall.gespeichert;
        // Only the last pair goes on to store something: 2001 shows as choice 3, and choosing 3
        // replaces it with that choice's own value, 2500.
        if (fall.wahl == 3) {
            Aendere(p, &p.RechtsRec.Intervall_i, 3);
            EXPECT_EQ(G().CAT.CAT_Intervall, 2500);
        }
        // No transceiver: only slot 1's group, "neuen TRX einrichten", no link to a further one.
        EXPECT_EQ(U(Caption(p.IDRec.ID_Kapitel_EinCAT[1])), StringToUtf8(Uebersetze(u"neuen TRX einrichten")));
        EXPECT_TRUE(Sichtbar(p.IDRec.ID_Kapitel_EinCAT[1]));
        for (size_t k = 2; k <= 4; ++k) EXPECT_FALSE(Sichtbar(p.IDRec.ID_Kapitel_EinCAT[k]));
        EXPECT_FALSE(Sichtbar(p.IDRec.ID_Absatz_WeitereTRX));
        f->panel = nullptr;
    }
    // The last pass left 2500 in the settings, so that is the value to be read back.
    Neuladen();
    EXPECT_EQ(G().CAT.CAT_Intervall, 2500);
}

// Three of the four slots are filled, which leaves room for the link to a further transceiver.
// Slot 3 holds the catch-all type, so its caption is the manufacturer's name and not the type's.
TEST_F(GeraetePanelTest, CatSlotsActiveTransceiverCaptionsProtocolAndDeletion) {
    Slot(1, 3, u"FT-991");
    Slot(2, 6, u"SDR-1000");
    Slot(3, 2, u"[alle anderen]");
    G().CAT.CAT_Nr = 1;
    Fenster();
    TCATControlRechtsCtrl p(f.get(), false);
    Oeffne(p);
    EXPECT_EQ(U(Caption(p.IDRec.ID_Kapitel_EinCAT[2])), "PowerSDR");
    EXPECT_EQ(U(Caption(p.IDRec.ID_Kapitel_EinCAT[3])), "KENWOOD");
    EXPECT_TRUE(Sichtbar(p.IDRec.ID_Absatz_WeitereTRX));
    EXPECT_TRUE(p.RechtsRec.CatAktiv[1]);
    Aendere(p, &p.RechtsRec.CatAktiv[2], true);
    EXPECT_FALSE(p.RechtsRec.CatAktiv[1]);
    EXPECT_EQ(G().CAT.CAT_Nr, 2);
    Aendere(p, &p.RechtsRec.CatAktiv[2], false);
    // 5 stands for no transceiver chosen, as InitCat and SpeicherCAT treat it; slots run from 1 to
    // 4.
    EXPECT_EQ(G().CAT.CAT_Nr, 5);
    Aendere(p, &p.RechtsRec.Protokoll[3], true);
    // The protocol is one setting for the whole rig control: switching it on at slot 3 switches it
    // on in the record of each slot.
    for (size_t k = 1; k <= 4; ++k) EXPECT_TRUE(p.RechtsRec.Protokoll[k]);
    EXPECT_EQ(prot.back(), "protokoll an");
    // The first baud rate of a type's list is stored when chosen.
    Aendere(p, &p.RechtsRec.Baudrate_i[1], 0);
    EXPECT_EQ(U(G().CAT.EinCAT[1].RS232.Baud), "4800");
    // Manufacturer ICOM: the CI-V edit shows with the first type's address.
    Aendere(p, &p.RechtsRec.alleCAT.rCAT[4].Hersteller_i, 1);
    // The fake answers 94 for an ICOM type other than IC-705, which would give A4. The first type
    // in its list is IC-7300.
    EXPECT_EQ(U(p.RechtsRec.alleCAT.rCAT[4].RS232.CIV_s), "94");
    EXPECT_TRUE(Sichtbar(p.IDRec.ID_Kapitel_EinCAT[4]));
    // The question hook now answers no: the question must be asked, but slot 1 has to keep its
    // type.
    antwort = false;
    p.EinstellungenLoeschen(1);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(U(fragen[0]), U(Uebersetze(u"Einstellung löschen")) + ":FT-991?");
    EXPECT_EQ(U(G().CAT.EinCAT[1].Typname), "FT-991");
    antwort = true;
    p.EinstellungenLoeschen(1);
    EXPECT_FALSE(Sichtbar(p.IDRec.ID_Kapitel_EinCAT[1]));
    EXPECT_TRUE(G().CAT.EinCAT[1].Typname.empty());
    Neuladen();
    EXPECT_EQ(G().CAT.CAT_Nr, 5);
    EXPECT_TRUE(G().CAT.EinCAT[1].Typname.empty());
    // Deleting slot 1 does not move the others up; the type in slot 2 keeps its number.
    EXPECT_EQ(U(G().CAT.EinCAT[2].Typname), "SDR-1000");
}

// The rig runs on slot 1 when the panel opens. ConCat remembers that 1 and lends the active number
// to slot 2, and DiscCat puts the 1 back as soon as a change ends the test.
TEST_F(GeraetePanelTest, CatTestEndsOnAnyChangeAndClosingRestartsTheRig) {
    Slot(1, 3, u"FT-991");
    Slot(2, 3, u"FT-991");
    G().CAT.CAT_Nr = 1;
    cat.offen = true;
    Fenster();
    TCATControlRechtsCtrl p(f.get(), false);
    Oeffne(p);
    EXPECT_EQ(p.startcatnr, 1);
    p.TestmodusEin(2);
    p.TestVerbinden(2);
    EXPECT_EQ(G().CAT.CAT_Nr, 2);  // the tested slot for the time of the test
    EXPECT_FALSE(Enabled(p.IDRec.ID_Schalter_Verbinden[2]));
    EXPECT_TRUE(Enabled(p.IDRec.ID_Schalter_Trennen[2]));
    Aendere(p, &p.RechtsRec.alleCAT.checkautocat_b, true);
    EXPECT_TRUE(Enabled(p.IDRec.ID_Schalter_Verbinden[2]));
    EXPECT_FALSE(Enabled(p.IDRec.ID_Schalter_Trennen[2]));
    EXPECT_EQ(G().CAT.CAT_Nr, 1);  // given back
    EXPECT_FALSE(cat.offen);  // the change closed the running rig
    // Switching the active transceiver to 2: closing starts the rig again with it.
    Aendere(p, &p.RechtsRec.CatAktiv[2], true);
    // The number to start with follows the new active transceiver and no longer the one that ran
    // when the panel opened.
    EXPECT_EQ(p.startcatnr, 2);
    prot.clear();
    R().Schliessen(true);
    // There is no close entry, because the rig was closed when the test ended. The 2 is CAT_Nr at
    // the moment of opening.
    EXPECT_EQ(prot, (Protokoll{"cat open 2"}));
    EXPECT_EQ(G().CAT.CAT_Nr, 2);
}

// Here the panel object itself is destroyed while the window stays open, so ending the test
// connection rests on the panel's destruction and not on Schliessen.
TEST_F(GeraetePanelTest, ACatTestStillOpenIsClosedWithItsPanel) {
    Slot(1, 3, u"FT-991");
    // With none chosen, the test has to lend slot 1 for its time and give back the 5 afterwards.
    G().CAT.CAT_Nr = 5;
    Fenster();
    auto p = std::make_unique<TCATControlRechtsCtrl>(f.get(), false);
    Oeffne(*p);
    p->TestVerbinden(1);
    EXPECT_TRUE(cat.offen);
    // Has to come before the reset, or the window would keep a pointer to a destroyed panel.
    f->panel = nullptr;
    p.reset();
    EXPECT_FALSE(cat.offen);
    EXPECT_EQ(G().CAT.CAT_Nr, 5);
}

// --- CW keyer

TEST_F(GeraetePanelTest, KeyerKindsChaptersTransceiverChoiceAndSpeeds) {
    Slot(1, 3, u"FT-991");
    Slot(3, 2, u"TS-590");  // a gap at slot 2
    Fenster();
    TKeyerControlRechtsCtrl p(f.get(), false);
    p.TexteSaveDateiName = u"UKW";
    Oeffne(p);
    for (Integer id : {p.IDRec.ID_Kapitel_EinrichtenPTT, p.IDRec.ID_Kapitel_EinrichtenCAT,
                       p.IDRec.ID_Kapitel_EinrichtenWinKeyer, p.IDRec.ID_Kapitel_EinrichtenSound,
                       p.IDRec.ID_Absatz_Beschreibung1, p.IDRec.ID_Absatz_Texte1})
        EXPECT_FALSE(Sichtbar(id));
    // Cast to Integer so that the value has the type of the record field, as Aendere requires.
    Aendere(p, &p.RechtsRec.alleKeyer.keyer_typ_i, Integer(eKeyerWinKey));
    EXPECT_TRUE(Sichtbar(p.IDRec.ID_Kapitel_EinrichtenWinKeyer));
    EXPECT_TRUE(Sichtbar(p.IDRec.ID_Absatz_Beschreibung1));
    Aendere(p, &p.RechtsRec.alleKeyer.rKeyerWinkey_RS232.Port_i, 3);
    EXPECT_EQ(U(Caption(p.IDRec.ID_KapitelBtn_EinrichtenWinKeyer)), "Keyer ändern");
    EXPECT_FALSE(Sichtbar(p.IDRec.ID_Absatz_Beschreibung1));
    EXPECT_EQ(G().Keyer.Keyer_Typ, eKeyerWinKey);
    EXPECT_EQ(G().Keyer.Keyer_Winkey_RS232.Port, 3);
    // The transceiver choice names the stored slots; choosing an entry stores its slot.
    EXPECT_EQ(U(p.GetTRXAuswahlEintraege()),
              "\"CAT - TRX1 (FT-991)\",\"CAT - TRX3 (TS-590)\",\"" + U(Uebersetze(u"anderen TRX nutzen")) + "\"");
    // The choice is a position in the list, not a slot number: position 1 is the second filled
    // slot, which is slot 3 because slot 2 is empty.
    Aendere(p, &p.RechtsRec.tempcat_trxnr_i, 1);
    EXPECT_EQ(G().Keyer.Keyer_CAT_TRXNr, 3);
    // Position 2 comes after the two filled slots and means another transceiver; it is stored as
    // 0.
    Aendere(p, &p.RechtsRec.tempcat_trxnr_i, 2);
    EXPECT_EQ(G().Keyer.Keyer_CAT_TRXNr, 0);
    // Speeds: a text that is no number keeps the stored one.
    Aendere(p, &p.RechtsRec.SpeedWinKeyer_s, String(u"12x"));
    // 110 is what InitKeyer puts in for a speed stored as 0, and saving the record writes it back.
    EXPECT_EQ(G().Keyer.Keyer_WinKey_BPMSpeed, 110);
    Aendere(p, &p.RechtsRec.SpeedWinKeyer_s, String(u"120"));
    EXPECT_EQ(G().Keyer.Keyer_WinKey_BPMSpeed, 120);
    p.TexteFestlegen(nullptr);
    EXPECT_EQ(prot.back(), "texte 1 cq loc dok UKW");
    Neuladen();
    EXPECT_EQ(G().Keyer.Keyer_WinKey_BPMSpeed, 120);
    EXPECT_EQ(G().Keyer.Keyer_Typ, eKeyerWinKey);
}

// --- the devices overview

// The start page's side panel: the devices panel inside its group "Geräte && Web".
class TWirtPanel : public TControlRechtsCtrlCustom {
public:
    // The callback writes rotorAn, which is initialised after geraete; a call during construction
    // would be overwritten by that initial false.
    TWirtPanel(TqkForm* owner, bool mitSwitch)
        : TControlRechtsCtrlCustom(owner, eFarbNrAllg, false),
          geraete(owner, true, true, true, true, true, true, mitSwitch, {}, {}, {}, [this](bool b) { rotorAn = b; }) {}
    TGeraeteControlRechtsCtrl geraete;
    bool rotorAn = false;
    Integer gruppe = 0;
    void EinstellungenRechts() override {
        TRechtsCtrlBasis* r = Rechts();
        if (!r) return;
        DatenInitialisiert = true;
        r->AddStdHeader(u"Startseite", u"");
        r->AddStdGruppe(u"Geräte && Web", u"", false, {}, u"", eRechtsCtrlFeldtypNone, nullptr, {});
        // Has to be read right after the group is added: once the inner panel adds its elements,
        // the last id is no longer this group's.
        gruppe = r->GetLastID();
        // Runs between the start and the end of the group, which is what nests the device groups
        // inside it.
        geraete.EinstellungenRechts();
        r->AddStdEndGruppe();
        r->AddStdRest(false);
    }
    // The window knows only this outer panel, so saving has to be handed on to the inner one.
    void SpeichereRechts(bool b) override { geraete.SpeichereRechts(b); }
};

TEST_F(GeraetePanelTest, DevicesOnTheStartPageHaveStatusCaptionsAndNoSwitches) {
    Slot(2, 3, u"FT-991");
    G().CAT.CAT_Nr = 2;
    G().Keyer.Keyer_Typ = eKeyerPTT;
    oSetups->getExtern()->Callbook.EinCB[3] = {u"https://www.qrz.com/db/", u"QRZ.com", false, true};
    Fenster();
    TWirtPanel w(f.get(), false);
    Oeffne(w);
    const TGeraeteRechtsIDRec& id = w.geraete.IDRec;
    struct Fall {
        Integer gruppe;
        std::string caption;
    } faelle[] = {{id.ID_Gruppe_CAT, "<b>TRX (CAT)</b>eingestellt: FT-991"},
                  {id.ID_Gruppe_Keyer, "<b>" + U(Uebersetze(u"CW-Keyer")) + "</b>PTT eingestellt"},
                  {id.ID_Gruppe_Rotor, "<b>Rotor</b>" + U(Uebersetze(u"nicht eingerichtet"))},
                  {id.ID_Gruppe_GPS, "<b>GPS</b>" + U(Uebersetze(u"nicht eingerichtet"))},
                  {id.ID_Gruppe_Web, "<b>Web-Abfragen && Callbook</b>eingestellt: QRZ.com"}};
    for (const Fall& fall : faelle) {
        // Stops the case before Caption and arr are indexed with an id that was never given.
        ASSERT_GT(fall.gruppe, 0);
        EXPECT_EQ(U(Caption(fall.gruppe)), fall.caption);
        EXPECT_EQ(R().arr[size_t(fall.gruppe)].varpointer, nullptr);  // no switch
    }
    // Opened from the outside in: the outer group first, then the CAT group, then the chapter of
    // slot 2.
    R().OeffneGruppeManuell(w.gruppe);
    PumpeLayout();
    Bildschirmfoto(f.get(), "rechts_geraete_startseite");
    R().OeffneGruppeManuell(id.ID_Gruppe_CAT);
    R().OeffneGruppeManuell(w.geraete.catcontrolrechtsctrl->IDRec.ID_Kapitel_EinCAT[2]);
    PumpeLayout();
    Bildschirmfoto(f.get(), "rechts_geraete_cat_slot");
}

// Compares the three states of a device: set up but not chosen, not set up, and set up and chosen.
// The switch depends on being set up, so the rig shows one although CAT_Nr is 5.
TEST_F(GeraetePanelTest, DevicesInTheQsoEntryShowSwitchesOnlyForWhatIsSetUp) {
    Slot(1, 3, u"FT-991");
    G().CAT.CAT_Nr = 5;  // set up, none chosen
    G().Rotor.EinRotor[2].Typ = u"CBOX 2003";
    G().Rotor.Rotor_Nr = 2;
    Fenster();
    TWirtPanel w(f.get(), true);
    Oeffne(w);
    TGeraeteControlRechtsCtrl& g = w.geraete;
    EXPECT_EQ(U(Caption(g.IDRec.ID_Gruppe_CAT)), "<b>TRX (CAT)</b>" + U(Uebersetze(u"nicht ausgewählt")));
    EXPECT_TRUE(SchalterSichtbar(g.IDRec.ID_Gruppe_CAT));
    EXPECT_EQ(U(Caption(g.IDRec.ID_Gruppe_GPS)), "<b>GPS</b>" + U(Uebersetze(u"nicht eingerichtet")));
    EXPECT_FALSE(SchalterSichtbar(g.IDRec.ID_Gruppe_GPS));
    // A port set inside the GPS group: back from it, the caption and the switch follow.
    Aendere(*g.gpscontrolrechtsctrl, &g.gpscontrolrechtsctrl->RechtsRec.alleGPS.RS232.Port_i, 4);
    // Going back is the step that renews the group's caption and switch after a change made inside
    // the inner GPS panel.
    g.GPSZurueck(nullptr);
    EXPECT_EQ(U(Caption(g.IDRec.ID_Gruppe_GPS)), "<b>GPS</b>eingerichtet");
    EXPECT_TRUE(SchalterSichtbar(g.IDRec.ID_Gruppe_GPS));
    // The rotor switch: rotor 2 is opened again when the panel closes.
    Aendere(g, &g.RechtsRec.rotor_b, true);
    EXPECT_TRUE(w.rotorAn);
    EXPECT_EQ(g.rotorcontrolrechtsctrl->Startrotornr, 2);
    prot.clear();
    R().Schliessen(true);
    // Looks only at the last entry, so other calls made by closing do not matter as long as the
    // rotor is opened after them.
    EXPECT_EQ(prot.back(), "rotor open 2");
    Neuladen();
    EXPECT_EQ(G().GPS.RS232.Port, 4);
}

}  // namespace
