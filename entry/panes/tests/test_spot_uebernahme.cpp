// A spot taken over into the entry: the reports follow the mode (the six phone modes, exact), the
// fields get the spot, and the call is post-processed with the entry's own logbook defaults.
#include "test_call_fixture.h"

#include "entry/panes/le_control_extern.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"

namespace {

TEST(SpotRapport, ReportsFollowThePhoneModesExactly) {
    struct {
        const char16_t* rapport;
        const char16_t* mode;
        const char* neu;
    } faelle[] = {
        {u"599", u"USB", "59"}, {u"599", u"usb", "599"}, {u"599", u"DV", "59"}, {u"599", u"AM", "59"},
        {u"59", u"FT8", "599"}, {u"-10", u"FT8", "-10"}, {u"59", u"CW", "599"}, {u"59", u"SSB", "59"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(StringToUtf8(LERapportFuerMode(f.rapport, f.mode)), f.neu)
            << StringToUtf8(f.rapport) << " " << StringToUtf8(f.mode);
}

TEST_F(CallTest, ASpotBecomesANewQSOWithItsValues) {
    Vorgabe().mode59 = 1;
    Vorgabe().UTCtOffset = 99;
    Vorgabe().L_.amRSTs = std::string_view("599");
    Vorgabe().L_.amRSTr = std::string_view("599");
    TLogEingabeAM w(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    w.Show();
    Application->ProcessMessages();
    LogeingamFkt().UebernahmeAusCluster(&w, 14.2, u"DL1ABC", u"EU-001", u"USB");
    Application->ProcessMessages();
    EXPECT_EQ(StringToUtf8(w.Felder.ecall->Text()), "DL1ABC");
    EXPECT_EQ(StringToUtf8(w.Felder.eMode->Text()), "USB");
    EXPECT_EQ(StringToUtf8(w.Felder.eIOTANr->Text()).substr(0, 2), "EU");
    EXPECT_EQ(StringToUtf8(w.Felder.efreq1->Text()).substr(0, 4), "14,2");
    EXPECT_EQ(StringToUtf8(w.Felder.ersts->Text()), "59");
    EXPECT_EQ(StringToUtf8(w.Felder.erstr->Text()), "59");
    EXPECT_EQ(StringToUtf8(w.aktdbQSOLEHaupt()->LbGet(3)), "DL");  // the call was post-processed
    const std::string datum = StringToUtf8(w.aktdbQSOLEHaupt()->LbGet(1));
    EXPECT_TRUE(datum == StringToUtf8(Dates().TodayStringUTC(u"yyyy-mm-dd")) ||
                datum == StringToUtf8(Dates().TodayStringUTC(u"dd.mm.yyyy")))
        << datum;
}

}  // namespace

namespace {

TEST_F(CallTest, FieldsByQSONumberReachTheEntrysEdits) {
    TLogEingabeAM w(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    TLogeingamFkt& f = LogeingamFkt();
    f.SetText(&w, 3, u"DL", false);
    EXPECT_EQ(StringToUtf8(w.Felder.eDXCC_wert->Text()), "DL");
    f.SetText(&w, 32, u"100", false);
    EXPECT_EQ(StringToUtf8(w.Felder.eMyPWR->Text()), "100");
    EXPECT_EQ(StringToUtf8(w.Felder.epwr->Text()), "100");
    f.SetText(&w, 20, u"Berlin", false);
    EXPECT_EQ(StringToUtf8(f.GetText(&w, 20)), "Berlin");
    // 3 also sets the caption of the tabs layout's value label.
    ASSERT_NE(w.lDXCC_Wert_tabs, nullptr);
    EXPECT_EQ(StringToUtf8(w.lDXCC_Wert_tabs->Caption()), "DL");
    // Every field and value of the table goes in and comes back out.
    for (Integer nr : {24, 25, 26, 27, 51, 56, 60, 65, 75, 78, 79, 82, 207, 208, 216, 219}) {
        const String wert = u"W" + IntToStr(nr);
        f.SetText(&w, nr, wert, false);
        EXPECT_EQ(StringToUtf8(f.GetText(&w, nr)), StringToUtf8(wert)) << nr;
    }
    EXPECT_EQ(StringToUtf8(w.Felder.eM[0]->Text()), "W51");
    EXPECT_EQ(StringToUtf8(w.Felder.eM[9]->Text()), "W82");
    EXPECT_EQ(StringToUtf8(w.Felder.edig->Text()), "W24");
    // Numbers without a field read empty and are not written.
    f.SetText(&w, 88, u"x", false);
    f.SetText(&w, 4711, u"x", false);
    EXPECT_TRUE(f.GetText(&w, 4711).empty());
}

// Every QSO field number of the table reads and writes its own control, and only that one.
TEST_F(CallTest, EveryFieldNumberReachesItsOwnControl) {
    TLogEingabeAM w(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    TLogeingamFkt& f = LogeingamFkt();
    TLEFelder& e = w.Felder;
    std::vector<std::pair<Integer, TControl*>> faelle = {
        {2, e.ecall},      {6, e.eloc},         {18, e.efreq1},  {20, e.eqth},       {24, e.edig},
        {25, e.eagcw},     {26, e.emf},         {27, e.ecallrem}, {33, e.eMyAnt},    {34, e.eMyTRX},
        {36, e.eqslvia},   {38, e.especial},    {41, e.efreq2},  {42, e.eEigLoc},    {57, e.memoCallNotiz},
        {66, e.memoLogNotiz}, {201, e.eMyStnBem}, {202, e.eBirth_}, {203, e.eExCall2_}, {204, e.eExCall3_},
        {205, e.eEMail_},  {217, e.eWeitere_},
    };
    for (size_t i = 0; i < 10; ++i) {
        faelle.push_back({kLEFelderM[i], e.eM[i]});
        faelle.push_back({kLEFelderL[i], e.eL[i]});
    }
    for (const auto& [nr, c] : faelle) {
        ASSERT_NE(c, nullptr) << nr;
        const String wert = u"W" + IntToStr(nr);
        f.SetText(&w, nr, wert, false);
        EXPECT_EQ(StringToUtf8(c->Text()), StringToUtf8(wert)) << nr;
        EXPECT_EQ(StringToUtf8(f.GetText(&w, nr)), StringToUtf8(wert)) << nr;
    }
    for (const auto& [nr, c] : faelle)  // no write reached another number's control
        EXPECT_EQ(StringToUtf8(c->Text()), "W" + std::to_string(nr)) << nr;

    f.SetText(&w, 3, u"OH", false);
    EXPECT_EQ(StringToUtf8(w.lDXCC_Wert_tabs->Caption()), "OH");
    // The call-book values live in the look-up object; the address text keeps its lines.
    auto* x = dynamic_cast<TLEControlExtern*>(w.LEControlExtern.get());
    ASSERT_NE(x, nullptr);
    f.SetText(&w, 206, u"Hauptstr. 1\r\n12345 Berlin", false);
    EXPECT_EQ(x->eCBQTH, (std::vector<String>{u"Hauptstr. 1", u"12345 Berlin"}));
    EXPECT_EQ(StringToUtf8(f.GetText(&w, 206)), "Hauptstr. 1\r\n12345 Berlin");
    const std::pair<Integer, String TLEControlExtern::*> werte[] = {
        {207, &TLEControlExtern::eCBCall_},  {208, &TLEControlExtern::eCBcity_s},    {209, &TLEControlExtern::eCBzip_s},
        {210, &TLEControlExtern::eCBstate_s}, {211, &TLEControlExtern::eCBcountry_s}, {212, &TLEControlExtern::eCBcounty__s},
        {213, &TLEControlExtern::eCBIOTA_s}, {214, &TLEControlExtern::eCBBirth_s},   {215, &TLEControlExtern::eCBLong_s},
        {216, &TLEControlExtern::eCBLat_s},  {219, &TLEControlExtern::eCBDOK_s}};
    for (const auto& [nr, m] : werte) {
        f.SetText(&w, nr, u"C" + IntToStr(nr), false);
        EXPECT_EQ(StringToUtf8(x->*m), "C" + std::to_string(nr)) << nr;
        EXPECT_EQ(StringToUtf8(f.GetText(&w, nr)), "C" + std::to_string(nr)) << nr;
    }
    // The call note and the call's personal data come from the tab's call tables; the note goes back.
    w.aktdbCallNotiz()->SetNotiz(u"Grüße");  // the record keeps 8-bit text
    w.aktdbCallHG()->SetExCall2(u"DL9OLD");
    w.aktdbCallHG()->SetEMailwww(u"dl1abc@example.org");
    w.QSOinEditor(false);
    EXPECT_EQ(StringToUtf8(f.GetText(&w, 57)), "Grüße");
    EXPECT_EQ(StringToUtf8(f.GetText(&w, 203)), "DL9OLD");
    EXPECT_EQ(StringToUtf8(f.GetText(&w, 205)), "dl1abc@example.org");
    f.SetText(&w, 57, u"neu", false);
    w.EditorInQSO();
    EXPECT_EQ(StringToUtf8(w.aktdbCallNotiz()->Notiz()), "neu");
    // 88 and 218 are read, never written.
    w.Tab().REStns = u"3";
    f.SetText(&w, 218, u"9", false);
    EXPECT_EQ(StringToUtf8(f.GetText(&w, 218)), "3");
}

}  // namespace
