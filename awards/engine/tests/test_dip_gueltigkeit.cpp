// Station validity and its exceptions.
#include "test_dip_fixture.h"

using namespace dipt;

namespace {

using DipGueltigkeit = DipTest;

// The order of the suffixes decides the result: "DL1AB/M/P" comes down to "DL1AB", while
// "DL1AB/P/M" loses just its "/M" and stays "DL1AB/P".
TEST_F(DipGueltigkeit, CallOhneSuffixDropsOnlyTheLastSuffix) {
    for (auto [call, station] : {std::pair{"DL1AB/M/P", "DL1AB"}, {"DL1AB/P/M", "DL1AB/P"}, {"DL1AB", "DL1AB"}})
        EXPECT_EQ(U8(CallOhneSuffix(S16(call))), station) << call;
}

TEST_F(DipGueltigkeit, OncePerStationCountsAPortableCallAsTheStation) {
    Schreibe({{fCall, "DL1AB/P"}}, eDipBestaetigt);
    // Index 1 admits a station once. The stored "DL1AB/P" must block a plain "DL1AB", and the
    // message names the call without its suffix.
    filter->setGueltigkeitindex(1);
    TDipPruefung& pr = Pruefung();
    Neu({{fCall, "DL1AB"}});
    EXPECT_FALSE(PruefeGueltigkeit(pr, *qso));
    EXPECT_EQ(Text(), "          Station liegt bereits 1-mal mit Call=DL1AB vor\n");
    box->Clear();
    Neu({{fCall, "DL2CD"}});
    EXPECT_TRUE(PruefeGueltigkeit(pr, *qso));
}

TEST_F(DipGueltigkeit, OncePerBandAndPerModeGroup) {
    Schreibe({{fCall, "DL1AB"}, {fFreq, "14.200"}, {fMode, "SSB"}}, eDipBestaetigt);
    filter->setGueltigkeitindex(2);
    TDipPruefung& pr = Pruefung();
    Neu({{fCall, "DL1AB"}, {fFreq, "7.050"}});
    EXPECT_TRUE(PruefeGueltigkeit(pr, *qso)) << Text();
    // 14.200 and 14.250 both lie in the 20 m band, so this QSO is refused although its frequency
    // is new.
    Neu({{fCall, "DL1AB"}, {fFreq, "14.250"}});
    EXPECT_FALSE(PruefeGueltigkeit(pr, *qso));
    EXPECT_NE(Text().find("Band=20 m vor"), std::string::npos) << Text();

    // SSB and AM are one mode group, CW is another.
    filter->setGueltigkeitindex(3);
    for (auto [mode, gilt] : {std::pair{"AM", false}, {"CW", true}}) {
        box->Clear();
        Neu({{fCall, "DL1AB"}, {fMode, mode}});
        EXPECT_EQ(PruefeGueltigkeit(pr, *qso), gilt) << mode << "\n" << Text();
    }
}

TEST_F(DipGueltigkeit, MinimumCountsInTheLogAndDistinctBandsInTheLists) {
    Schreibe({{fCall, "DL1AB"}});
    // Index 7 asks for a minimum in the log, here 2. One stored QSO is too few, so the QSO under
    // test does not count towards it.
    filter->setGueltigkeitindex(7);
    filter->setGueltigkeitAnz(2);
    TDipPruefung& pr = Pruefung();
    Neu({{fCall, "DL1AB"}});
    EXPECT_FALSE(PruefeGueltigkeit(pr, *qso));
    EXPECT_NE(Text().find("Station liegt im Log weniger als 2-mal mit Call=DL1AB vor"), std::string::npos) << Text();
    Schreibe({{fCall, "DL1AB"}, {fFreq, "7.050"}});
    Neu({{fCall, "DL1AB"}});
    EXPECT_TRUE(PruefeGueltigkeit(pr, *qso)) << Text();

    // Index 10 limits the bands of a station in the lists. With 20 m and 40 m taken, a third band
    // passes; the QSO on 21.200 makes it three and the station is refused. The bands add up across
    // different lists.
    filter->setGueltigkeitindex(10);
    filter->setGueltigkeitAnz(3);
    Schreibe({{fCall, "DL1AB"}, {fFreq, "14.200"}}, eDipBestaetigt);
    Schreibe({{fCall, "DL1AB"}, {fFreq, "7.050"}}, eDipEingereicht);
    Neu({{fCall, "DL1AB"}, {fFreq, "3.600"}});
    EXPECT_TRUE(PruefeGueltigkeit(pr, *qso)) << Text();
    Schreibe({{fCall, "DL1AB"}, {fFreq, "21.200"}}, eDipAuswahl);
    box->Clear();
    EXPECT_FALSE(PruefeGueltigkeit(pr, *qso));
    EXPECT_NE(Text().find("Station liegt bereits in 3 B"), std::string::npos) << Text();
}

TEST_F(DipGueltigkeit, AnExceptionAllowsItsStationsUpToItsCount) {
    filter->setGueltigkeitindex(1);
    filter->setRBlockGroesse(kBlockGroesse);
    filter->setRB(1, Bedingungen(1, {{9, fCall, "DL"}}));
    // Exception 1 keeps its conditions and its count at index 1 but its switch at index 2, because
    // switch 1 means that there are no exceptions.
    filter->setAusnahmenChecked(2, true);
    filter->setAusnahmenAnz(1, 3);
    TDipPruefung& pr = Pruefung();
    // The n-th QSO of DL1AB: n - 1 already in the lists.
    for (int n = 2; n <= 4; ++n) {
        Schreibe({{fCall, "DL1AB"}}, eDipBestaetigt);
        box->Clear();
        Neu({{fCall, "DL1AB"}});
        // The exception is asked once the validity has refused. For n = 2 and 3 it lets the QSO
        // through; at n = 4 three are stored, its count of 3 is used up and both refuse.
        EXPECT_EQ(PruefeGueltigkeit(pr, *qso) || PruefeAusnahmen(pr, *qso), n < 4) << n << "\n" << Text();
    }
    // A station the exception's list does not take.
    Schreibe({{fCall, "F1ABC"}}, eDipBestaetigt);
    Neu({{fCall, "F1ABC"}});
    EXPECT_FALSE(PruefeAusnahmen(pr, *qso));
    // "es gibt keine Ausnahmen" applies none.
    Liste(eDipBestaetigt).LeereTabelle(false);
    // One stored DL1AB is the state of n = 2, which the exception allowed above, so the refusal
    // below can come from switch 1 alone.
    Schreibe({{fCall, "DL1AB"}}, eDipBestaetigt);
    filter->setAusnahmenChecked(1, true);
    Neu({{fCall, "DL1AB"}});
    EXPECT_FALSE(PruefeAusnahmen(pr, *qso));
}

}  // namespace
