// A spot taken over into the entry: the reports follow the mode (the six phone modes, exact), the
// fields get the spot, and the call is post-processed with the entry's own logbook defaults.
#include "test_call_fixture.h"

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

}  // namespace
