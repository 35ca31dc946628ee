// The entry's rig link: what a CAT poll writes into the entry and when it must not, the automatic
// start with its retry, the lamps of the options bar and the GPS locator. The transceiver and the
// GPS receiver are stand-ins behind the device interfaces (the radio devices are not built).
#include "test_call_fixture.h"

#include "entry/panes/le_control_cat.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "ui/menus/tests/common/geraete_probe.h"

namespace {

std::string U(const String& s) { return StringToUtf8(s); }
// A frequency text without the zeros the field's format appends.
std::string Q(const String& s) {
    // Turns "14,074000" into "14,074" and "3,500" into "3,5". Without a comma the text stays as it
    // is, so the zeros of "100" survive; a whole number such as "7,000" would end as "7,".
    std::string t = U(s);
    if (t.find(',') != std::string::npos)
        while (!t.empty() && t.back() == '0') t.pop_back();
    return t;
}

// A rig without a device: the test sets the public fields to choose its answers, and the counters
// and the list of sent texts show what the entry asked of it.
class FakeRig : public kv::test::TCatProbe {
public:
    bool isOpen() override { return offen; }
    // Failed attempts are counted too. The poll event is kept only when opening succeeds, so
    // ereignis stays empty until a start has worked.
    bool open(String& zustand, std::function<void()> t, bool manuell) override {
        ++oeffnungen;
        letztesManuell = manuell;
        offen = laesstOeffnen;
        zustand = offen ? u"CAT aktiviert" : u"CAT deaktiviert. Keine Verbindung mit TRX.";
        if (offen) ereignis = std::move(t);
        return offen;
    }
    void close(bool, const String&, bool) override { offen = false; }
    void Stop() override { gestoppt = true; }
    // The poll test lets 0 stand for a good query; with 1 or 2 the entry must leave its fields
    // alone.
    Integer Abfrage() override {
        ++abfragen;
        return antwort;
    }
    String strQrgA() override { return qrg; }
    String strMode() override { return mode; }
    bool CheckAutoTrennen() override { return false; }
    void catmerken(double, const String&) override {}
    // std::to_string writes six decimals, so 14.2 with USB is kept as "14.200000 USB".
    void SendeFreqMode(double f, const String& m) override { gesendet.push_back(std::to_string(f) + " " + U(m)); }
    void zurueck() override { ++zurueckgesetzt; }
    void resetaltcat() override {}
    void SetCatPause(bool) override {}
    bool TimernurbeiCall() override { return nurBeiCall; }
    void SetOnTimerExtern(std::function<void()> f) override { ereignis = std::move(f); }
    bool Auto() override { return automatisch; }
    bool ssCatOffsetan() override { return transverter; }
    void SetssCatOffsetan(bool an) override { transverter = an; }
    double sscatoffset() override { return 0; }
    bool ssModenichtabfragen() override { return false; }
    // Only number 1 has a type. The empty name for the others is what hides their entries in the
    // options menu.
    String TrxName(Integer n) override { return n == 1 ? u"IC-7300" : String(); }
    Integer AktTrxNr() override { return 1; }

    bool offen = false, laesstOeffnen = true, gestoppt = false, nurBeiCall = false, automatisch = false;
    bool transverter = false, letztesManuell = false;
    Integer oeffnungen = 0, abfragen = 0, antwort = 0, zurueckgesetzt = 0;
    String qrg = u"14.074", mode = u"USB";
    std::function<void()> ereignis;
    std::vector<std::string> gesendet;
};

// A receiver that is open and answers every query. Only loc can be changed by a test; latitude and
// longitude are fixed and do not follow it.
class FakeGPS : public kv::test::TGPSProbe {
public:
    bool isOpen() override { return true; }
    bool open(TTimer*, bool) override { return true; }
    void close(TTimer*, bool) override {}
    void Stop(TTimer*) override {}
    bool Abfrage() override { return true; }
    String strlatgps() override { return u"5130.00N"; }
    String strlonggps() override { return u"00730.00E"; }
    String getLoc() override { return loc; }
    bool sstest() override { return false; }
    bool TimernurbeiCall() override { return false; }
    bool Auto() override { return false; }
    String loc;
};

class CatTest : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        geraete.cat = &rig;
        geraete.gps = &gps;
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->Show();
        Application->ProcessMessages();
        cat = std::make_unique<TLEControlCat>(w.get());
    }
    void TearDown() override {
        cat.reset();
        w.reset();
        geraete.cat = nullptr;
        geraete.gps = nullptr;
        CallTest::TearDown();
    }
    FakeRig rig;
    FakeGPS gps;
    kv::test::TGeraeteEinsatz geraete;
    std::unique_ptr<TLogEingabeAM> w;
    std::unique_ptr<TLEControlCat> cat;
};

TEST_F(CatTest, APollWritesTheRigsFrequencyAndModeOnlyWhenItMay) {
    // Each row starts from 3,5 and CW, so a value that is still there afterwards was not written
    // by the poll.
    struct Fall {
        const char* name;
        const char16_t *qrg, *mode;
        enumLEmode tab;
        bool nurBeiCall, fokusCall;
        Integer antwort;
        const char *freq, *modeNach;
    } faelle[] = {
        {"plain", u"14.074", u"USB", eLEMneu, false, false, 0, "14,074", "USB"},
        {"mode not reported", u"7.030", u"-?-", eLEMneu, false, false, 0, "7,03", "CW"},
        {"no frequency", u"0.1", u"LSB", eLEMneu, false, false, 0, "3,5", "LSB"},
        {"change mode", u"14.074", u"USB", eLEMaendern, false, false, 0, "3,5", "CW"},
        {"only at the call, elsewhere", u"14.074", u"USB", eLEMneu, true, false, 0, "3,5", "CW"},
        {"only at the call, there", u"14.074", u"USB", eLEMneu, true, true, 0, "14,074", "USB"},
        {"no query made", u"14.074", u"USB", eLEMneu, false, false, 1, "3,5", "CW"},
        {"timeout", u"14.074", u"USB", eLEMneu, false, false, 2, "3,5", "CW"},
    };
    rig.offen = true;
    for (const Fall& f : faelle) {
        // Everything a poll reads or writes is set again for each row, so no result carries over
        // from the row before.
        w->Tab().ewie_ = f.tab;
        w->Felder.efreq1->SetText(u"3,5");
        w->Felder.eMode->SetText(u"CW");
        rig.qrg = f.qrg;
        rig.mode = f.mode;
        rig.nurBeiCall = f.nurBeiCall;
        rig.antwort = f.antwort;
        (f.fokusCall ? static_cast<TWinControl*>(w->Felder.ecall) : w->Felder.ename)->SetFocus();
        // The focus change has to be processed before the poll, since two rows depend on whether
        // the cursor is in the call field; the assertion below stops the test if it did not get
        // there.
        Application->ProcessMessages();
        ASSERT_EQ(w->LEActiveControl() == w->Felder.ecall, f.fokusCall) << f.name;
        cat->CATTimer();
        EXPECT_EQ(Q(w->Felder.efreq1->Text()), f.freq) << f.name;
        EXPECT_EQ(U(w->Felder.eMode->Text()), f.modeNach) << f.name;
        // The flag must be down again after refused polls as well, not only after those that wrote
        // something.
        EXPECT_FALSE(cat->incattimer) << f.name;
    }
    w->Tab().ewie_ = eLEMneu;
}

TEST_F(CatTest, AFailedAutomaticStartIsRetriedEveryMinute) {
    rig.laesstOeffnen = false;
    // The first argument switches on. This is not a start by hand, which the rig sees as manuell
    // being false.
    cat->CATAnAus(true, false, false);
    ASSERT_NE(cat->TimerCatAutoStart, nullptr);
    EXPECT_TRUE(cat->TimerCatAutoStart->Enabled());
    EXPECT_EQ(cat->TimerCatAutoStart->Interval(), 60000u);
    EXPECT_FALSE(rig.letztesManuell);
    EXPECT_EQ(U(cat->CatZustand), "CAT deaktiviert. Keine Verbindung mit TRX.");
    // Fire runs the handler at once, so the test need not wait the minute. The count of two is the
    // first start plus this retry.
    cat->TimerCatAutoStart->Fire();  // still no rig: waits for the next minute
    EXPECT_EQ(rig.oeffnungen, 2);
    EXPECT_TRUE(cat->TimerCatAutoStart->Enabled());
    rig.laesstOeffnen = true;
    // Success is what switches the timer off; the failed attempt above left it running.
    cat->TimerCatAutoStart->Fire();
    EXPECT_TRUE(rig.offen);
    EXPECT_FALSE(cat->TimerCatAutoStart->Enabled());
    // The rig's poll event is the entry's CAT handler.
    ASSERT_TRUE(rig.ereignis);
    rig.qrg = u"21.074";
    w->Felder.ecall->SetFocus();
    cat->CATTimer();
    EXPECT_EQ(Q(w->Felder.efreq1->Text()), "21,074");
    // A switch by hand ends the retry; closing the window only stops the polling.
    cat->CATAnAus(false, false, true);
    // With the last argument set, switching off calls Stop and not close, so the rig is stopped
    // yet still open.
    EXPECT_TRUE(rig.gestoppt);
    EXPECT_TRUE(rig.offen);
    EXPECT_FALSE(cat->TimerCatAutoStart->Enabled());
    // Compared with the count so far, because the poll above has already raised it.
    const Integer vorher = rig.abfragen;
    cat->CATTimer();  // closing: no poll
    EXPECT_EQ(rig.abfragen, vorher);
}

TEST_F(CatTest, ActivityFlashesAndAnErrorStaysRed) {
    rig.offen = true;
    cat->AnpassungSchalterOptionenleiste(true);
    EXPECT_EQ(cat->Lampe(eLampeCAT).Art, bkLeuchtpunktGruen);
    EXPECT_FALSE(w->GetMenuItemOptionenCat(1)->Enabled());  // the active transceiver
    EXPECT_FALSE(w->GetMenuItemOptionenCat(2)->Visible());  // a slot without a type
    // Code 3 is activity: it lights the large lamp and the small bar together, and the next
    // TimerOptionenLeiste takes both back to their resting state.
    cat->Status(WM_APP + 453, 3, 0);
    EXPECT_EQ(cat->Lampe(eLampeCAT).Art, bkLeuchtpunktHellgruen);
    EXPECT_EQ(cat->Lampe(eLampeCatKlein).Art, bkLeuchtstrichGruen);
    cat->TimerOptionenLeiste();
    EXPECT_EQ(cat->Lampe(eLampeCAT).Art, bkLeuchtpunktGruen);
    EXPECT_EQ(cat->Lampe(eLampeCatKlein).Art, bkLeuchtstrichgrau);
    cat->Status(WM_APP + 453, 4, 0);
    // The same call that ended the flash above must leave the error's red alone.
    cat->TimerOptionenLeiste();
    EXPECT_EQ(cat->Lampe(eLampeCAT).Art, bkLeuchtpunktRot);
    EXPECT_EQ(cat->Lampe(eLampeCAT).Tag, 2);
    // The next message number belongs to the GPS and moves its own lamp.
    cat->Status(WM_APP + 454, 2, 0);
    EXPECT_EQ(cat->Lampe(eLampeGPS).Art, bkLeuchtpunktHellgruen);
}

TEST_F(CatTest, ANewGPSLocatorBecomesTheOwnLocator) {
    w->Felder.eEigLoc->SetText(u"JO31AA");
    // Equal to the text in the field, so the poll has nothing to write. Field 42 of the QSO stays
    // empty, because setting the control's text alone does not fill it.
    gps.loc = u"JO31AA";
    cat->GPSTimer();
    EXPECT_EQ(U(w->LEGet(42)), "");  // the same locator changes nothing
    // A different locator has to arrive in three places: the control, field 42 of the QSO and the
    // defaults of the log.
    gps.loc = u"JO40BC";
    cat->GPSTimer();
    EXPECT_EQ(U(w->Felder.eEigLoc->Text()), "JO40BC");
    EXPECT_EQ(U(w->LEGet(42)), "JO40BC");
    EXPECT_EQ(logbuch->neuRecProject().LogVorgabe.L_.amEigLoc.Ansi(), "JO40BC");
    EXPECT_FALSE(cat->ingpstimer);
}

TEST_F(CatTest, AfterASpotQSOIsSavedTheRigIsAskedToReturn) {
    rig.offen = true;
    ASSERT_NE(w->LEControlCat, nullptr);  // the window's own rig link, made by its creator
    // Goes through the window's own link and not through cat, because saving in the window uses
    // that one.
    w->LEControlCat->FreqModeZuCAT(14.2, u"USB");
    ASSERT_EQ(rig.gesendet.size(), 1u);
    // Taken after the spot was sent, so only calls made from here on count. The check asks for
    // more than before and does not fix how often zurueck is called.
    const Integer vorher = rig.zurueckgesetzt;
    w->Felder.ecall->SetText(u"DL7RIG");
    w->TimerSpeichern->SetEnabled(false);
    w->btnSpeichernClick(w->btnSpeichern);
    // Lets messages queued by the save run before the results are read.
    Application->ProcessMessages();
    EXPECT_GT(rig.zurueckgesetzt, vorher);
    EXPECT_TRUE(w->Felder.ecall->Text().empty());  // the next QSO is prepared
}

}  // namespace
