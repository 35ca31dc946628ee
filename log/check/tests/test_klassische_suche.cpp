// The classic search and the duplicate search over the real logbook: the condition text of the
// fields, the per-QSO tests, one QSO per call, the result column of the boxes, and which copy of a
// duplicate is listed under the four duplicate options.
#include "test_log_check_fixture.h"

#include "tables/qso/qso_records.h"

using namespace lctest;

namespace {

// The tests start from Leer, set the fields under test, run Klassisch and then read the hits back
// from the scratch table. The search also writes knr and kstring, which stay readable here after
// the call.
class KlassischeSucheTest : public LogCheckTest {
protected:
    // With RZdoppelt at 255 a call worked twice is listed twice. A plain zeroed record would
    // switch on one QSO per call and thin out the hits, as the test that sets it back to 0 shows.
    static TLCListe Leer() {
        TLCListe r{};
        r.RZdoppelt = 255;
        return r;
    }
    // Caption, knr and kstring are seeded with values no test expects back, so a search that fails
    // to write one of them shows up. After a run the returned caption is the bare number of hits,
    // for example "2".
    String Klassisch(const TLCListe& r, bool duplikate = false) {
        String caption = u"unverändert";
        knr = 9;
        kstring = u"vorher";
        LogCheckFkt().sucheklassisch(caption, r, logbuch, duplikate, knr, kstring, {});
        return caption;
    }
    Byte knr = 0;
    String kstring;
};

// A comma separates the elements of a field, and a typed ? becomes the LIKE wildcard _, so
// "dl?aa,OE1X" must give 'DL_AA%' OR 'OE1X%'. For the modes the length of the whole field decides:
// "RTTY," has five characters and is compared with =, "SSB,CW" has six and uses like.
TEST_F(KlassischeSucheTest, ConditionTextOfTheFields) {
    struct Fall {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they work on the
        // record passed in.
        void (*setze)(TLCListe&);
        bool schnell;
        // False where the SQL text does not cover the whole search and a condition is left to the
        // test per QSO.
        bool vollstaendig;
        std::vector<std::string> enthaelt;  // empty: no text
    } faelle[] = {
        {"nothing", [](TLCListe&) {}, false, true, {}},
        {"dates of -1", [](TLCListe& r) { r.VDatum = -1; r.BDatum = -1; }, false, true, {}},
        {"call with ? and a second element", [](TLCListe& r) { r.CALL.Assign("dl?aa,OE1X"); }, false, true,
         {"'DL_AA%'", "'OE1X%'", " OR "}},
        {"wildcards typed are literals", [](TLCListe& r) { r.Name.Assign("a%b_c"); }, false, true, {"'A\\%B\\_C%'"}},
        {"five characters of modes: exact", [](TLCListe& r) { r.Mode1.Assign("RTTY,"); }, false, true, {"= 'RTTY'"}},
        {"six characters of modes: begins with", [](TLCListe& r) { r.Mode1.Assign("SSB,CW"); }, false, true,
         {"like 'SSB%'", "like 'CW%'"}},
        {"modes compared by similarity", [](TLCListe& r) { r.Mode1.Assign("SSB"); r.aehnlich = 255; }, false, false, {}},
        {"frequency in a full run", [](TLCListe& r) { r.VFreq = DoubleToReal48(7.0); }, false, true, {"FREQ", ">="}},
        {"frequency in quick search", [](TLCListe& r) { r.VFreq = DoubleToReal48(7.0); }, true, false, {}},
        {"QSL mark", [](TLCListe& r) { r.QSL_r = 'J'; }, false, true, {"instr(UCASE(QSL_RCVD),'J')>0"}},
        {"blank QSL mark", [](TLCListe& r) { r.QSL_r = ' '; r.qsl_w = ' '; }, false, true, {}},
        {"DIG box is no column", [](TLCListe& r) { r.DIGNr = 1; }, false, false, {}},
        {"DOK box is tested per QSO", [](TLCListe& r) { r.DOKNr = 255; }, false, false, {}},
        {"quotes doubled", [](TLCListe& r) { r.Name.Assign("O'Neil"); }, false, true, {"'O''NEIL%'"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TLCListe r = Leer();
        f.setze(r);
        // Starts as the opposite of the expected value, so the check passes only if the function
        // really sets it.
        bool vollst = !f.vollstaendig;
        const std::string t = U8(LogCheckFkt().GetSQLZusatzKlassisch(logbuch, r, vollst, f.schnell));
        EXPECT_EQ(vollst, f.vollstaendig) << t;
        // An empty list demands an empty text, so a condition left to the test per QSO must not
        // leave a fragment in the SQL.
        if (f.enthaelt.empty()) {
            EXPECT_EQ(t, "");
        }
        // Searching from position 0 backwards can match only at the start, which makes this a
        // "does not begin with" test; an empty text passes as well.
        EXPECT_NE(t.rfind(" AND ", 0), 0u) << t;  // the first joiner is taken off
        for (const std::string& e : f.enthaelt) EXPECT_NE(t.find(e), std::string::npos) << e << " in " << t;
    }
}

// The DOK records differ only in form: "B12" counts as regular, while "b12", "J12" and "B123" are
// special, so the case of the letter matters. The name list "Han," must find Hans and Hanna only;
// if the empty element after the comma counted as a prefix, it would match every name.
TEST_F(KlassischeSucheTest, FieldsFindTheirQSOs) {
    Schreibe({{{2, "DL1AA"}, {19, "Hans"}, {7, "B12"}, {12, "J"}, {18, "14.074"}},
              {{2, "DL2AA"}, {19, "Hanna"}, {7, "J12"}, {18, "7.010"}, {16, "CW"}, {1, "2024-06-01"}},
              {{2, "DL1AB"}, {19, "O'Neil"}, {7, "b12"}, {18, "3.650"}, {16, "LSB"}},
              {{2, "OE1X"}, {7, "B123"}, {18, "21.200"}, {16, "FT8"}},
              {{2, "F/DL1AA"}, {19, "Pierre"}},
              {{2, "DK1ZZ"}, {16, "RTTY"}}});
    Call(u"DL2AA", u"5555");
    struct Fall {
        const char* name;
        void (*setze)(TLCListe&);
        std::vector<std::string> treffer;
    } faelle[] = {
        {"? in the third place", [](TLCListe& r) { r.CALL.Assign("DL?AA"); }, {"DL1AA", "DL2AA", "F/DL1AA"}},
        {"regular DOK only", [](TLCListe& r) { r.DOKNr = 255; }, {"DL1AA"}},
        {"special DOKs", [](TLCListe& r) { r.SDOK = 1; }, {"DL1AB", "DL2AA", "OE1X"}},
        {"lower-case QSL mark", [](TLCListe& r) { r.QSL_r = 'j'; }, {}},
        {"QSL mark", [](TLCListe& r) { r.QSL_r = 'J'; }, {"DL1AA"}},
        {"from 7 MHz without upper limit", [](TLCListe& r) { r.VFreq = DoubleToReal48(7.0); },
         {"DK1ZZ", "DL1AA", "DL2AA", "F/DL1AA", "OE1X"}},
        {"14.074 to 14.074", [](TLCListe& r) { r.VFreq = DoubleToReal48(14.074); r.BFreq = DoubleToReal48(14.074); },
         {"DL1AA"}},
        {"name list ending in a comma", [](TLCListe& r) { r.Name.Assign("Han,"); }, {"DL1AA", "DL2AA"}},
        {"name with a quote", [](TLCListe& r) { r.Name.Assign("o'n"); }, {"DL1AB"}},
        {"mode list", [](TLCListe& r) { r.Mode1.Assign("CW,FT8"); }, {"DL2AA", "OE1X"}},
        {"dates", [](TLCListe& r) { r.VDatum = 0; r.BDatum = -1; r.CALL.Assign("DL2AA"); }, {"DL2AA"}},
        {"band", [](TLCListe& r) { r.Band.Assign("40m"); }, {"DL2AA"}},
        {"suffix", [](TLCListe& r) { r.suffix.Assign("AA"); }, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TLCListe r = Leer();
        f.setze(r);
        const String caption = Klassisch(r);
        // The hits are sorted before the comparison, so the expected lists must be written in
        // sorted order too.
        EXPECT_EQ(Sortiert(Treffer()), f.treffer);
        EXPECT_EQ(U8(caption), std::to_string(f.treffer.size()));
    }
}

TEST_F(KlassischeSucheTest, OneQSOPerCallAndTheResultColumnOfTheBoxes) {
    Schreibe({{{2, "DL1AA"}}, {{2, "DL1AA"}, {1, "2024-07-01"}}, {{2, "F/DL1AA"}}, {{2, "DL2AA"}}, {{2, "OE1X"}}});
    Call(u"DL2AA", u"5555");
    Call(u"OE1X", u"77");
    TLCListe r = Leer();
    // Turns on one QSO per call. Three of the records belong to DL1AA, two under the same call and
    // one as F/DL1AA, and two hits remain.
    r.RZdoppelt = 0;
    r.CALL.Assign("DL1AA");
    EXPECT_EQ(U8(Klassisch(r)), "2");
    // The same call with another country prefix is listed again, the same call is not.
    EXPECT_EQ(Treffer(), (std::vector<std::string>{"DL1AA", "F/DL1AA"}));

    r = Leer();
    // Only calls with a number entered through Call are hits here, so the DL1AA records drop out.
    r.DIGNr = 255;
    EXPECT_EQ(U8(Klassisch(r)), "2");
    // Treffer(true) adds the result column after the "=", which shows that the number was copied
    // into the scratch row.
    EXPECT_EQ(Treffer(true), (std::vector<std::string>{"DL2AA=5555", "OE1X=77"}));
    EXPECT_EQ(knr, 3);
    EXPECT_EQ(U8(kstring), "DIG");
    // With a call sign given the box gives no result column at the end.
    r.CALL.Assign("OE");
    // The count is not needed here. The row still carries its number 77, but knr and kstring must
    // be reset, and the seeds 9 and "vorher" prove that the search did it.
    Klassisch(r);
    EXPECT_EQ(Treffer(true), (std::vector<std::string>{"OE1X=77"}));
    EXPECT_EQ(knr, 0);
    EXPECT_EQ(U8(kstring), "");
}

// Two QSOs that agree in the compared fields form a group, and the poorer copy is listed. With
// equal content the first written goes, so A is listed; once A has the QSL mark J, B is listed
// instead.
TEST_F(KlassischeSucheTest, DuplicatesListTheCopyWithLessInformation) {
    struct Fall {
        const char* name;
        bool utcIgnorieren, bandStattFreq, modeGruppen;
        const char* call;  // the CALL field of the search
        std::vector<TQSO> qsos;  // COMMENT names each QSO
        std::vector<std::string> gelistet;
    } faelle[] = {
        {"only the number differs", false, false, false, "", {{{29, "A"}}, {{29, "B"}}}, {"A"}},
        {"the QSL mark decides over the number", false, false, false, "", {{{29, "A"}, {12, "J"}}, {{29, "B"}}}, {"B"}},
        {"an empty name is listed", false, false, false, "", {{{29, "A"}, {19, "Hans"}}, {{29, "B"}}}, {"B"}},
        {"times differ", false, false, false, "", {{{29, "A"}}, {{29, "B"}, {28, "12:05"}}}, {}},
        {"times ignored", true, false, false, "", {{{29, "A"}}, {{29, "B"}, {28, "12:05"}}}, {"A"}},
        {"frequencies differ", false, false, false, "", {{{29, "A"}}, {{29, "B"}, {18, "14.250"}}}, {}},
        {"band instead of frequency", false, true, false, "", {{{29, "A"}}, {{29, "B"}, {18, "14.250"}}}, {"A"}},
        {"modes differ", false, false, false, "", {{{29, "A"}, {16, "LSB"}}, {{29, "B"}, {16, "USB"}}}, {}},
        {"mode groups", false, false, true, "", {{{29, "A"}, {16, "LSB"}}, {{29, "B"}, {16, "USB"}}}, {"A"}},
        {"the call field restricts",
         false,
         false,
         false,
         "DL",
         {{{29, "A"}}, {{29, "B"}}, {{2, "OE1X"}, {29, "C"}}, {{2, "OE1X"}, {29, "D"}}},
         {"A"}},
        {"no group", false, false, false, "", {{{29, "A"}}, {{2, "OE1X"}, {29, "B"}}}, {}},
        {"two groups",
         false,
         false,
         false,
         "",
         {{{29, "A"}}, {{29, "B"}}, {{2, "OE1X"}, {29, "C"}}, {{2, "OE1X"}, {29, "D"}}},
         {"A", "C"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // QSOs left over from the case before would join the groups of this one.
        Leere();
        std::vector<TQSO> qsos = f.qsos;
        // Fills in the call only where a case gives none, so the OE1X records keep theirs and form
        // a group of their own.
        for (TQSO& q : qsos) q.try_emplace(2, "DL1AA");
        Schreibe(qsos);
        // This is a reference to the shared settings, so values outlast a case. All four options
        // are therefore written every time, including the one that stays false throughout.
        ToSetupWeitere& w = *Setups().getWeitere();
        w.LC_DuplikatUTCIgnorieren = f.utcIgnorieren;
        w.LC_DuplikatBandStattFreq = f.bandStattFreq;
        w.LC_DuplikatModeGruppen = f.modeGruppen;
        w.LC_DuplikatModeIgnorieren = false;
        TLCListe r = Leer();
        r.CALL.Assign(f.call);
        EXPECT_EQ(U8(Klassisch(r, true)), std::to_string(f.gelistet.size()));
        // The copies share one call sign, so only the comment tells which of them was listed.
        EXPECT_EQ(Sortiert(Spalte(u"COMMENT", eLbQSO)), f.gelistet);
    }
}

TEST_F(KlassischeSucheTest, AGroupOfThreeListsEachLosingQSOOnce) {
    Schreibe({{{2, "DL1AA"}, {29, "A"}}, {{2, "DL1AA"}, {29, "B"}}, {{2, "DL1AA"}, {29, "C"}, {19, "Hans"}}});
    TLCListe r = Leer();
    // The count is ignored because both one and two hits are valid here.
    Klassisch(r, true);
    // A loses against B and C whichever of them stands for the group; B may lose against C.
    std::vector<std::string> gelistet = Sortiert(Spalte(u"COMMENT", eLbQSO));
    EXPECT_FALSE(gelistet.empty());
    EXPECT_EQ(gelistet.front(), "A");
    // In a sorted list equal entries stand side by side, so finding no equal neighbours means that
    // no QSO was listed twice. Valid lists are A alone or A and B.
    EXPECT_EQ(std::adjacent_find(gelistet.begin(), gelistet.end()), gelistet.end());
    EXPECT_EQ(std::count(gelistet.begin(), gelistet.end(), "C"), 0);
}

}  // namespace

namespace {

// A listener logbook: field 45 holds the second station of each QSO.
class SWLSucheTest : public KlassischeSucheTest {
protected:
    // The base class must run first, since the logbook is used right after it. The assertion makes
    // sure that the changed field really switches the logbook's listener mode on.
    void SetUp() override {
        KlassischeSucheTest::SetUp();
        swlAlt_ = logbuch->getLogVorgabeP()->swlmode;
        logbuch->getLogVorgabeP()->swlmode = 1;
        ASSERT_TRUE(logbuch->SWLMode());
    }
    // The old mode goes back before the base class takes its fixture down, while the logbook can
    // still be used.
    void TearDown() override {
        logbuch->getLogVorgabeP()->swlmode = swlAlt_;
        KlassischeSucheTest::TearDown();
    }
    // The first station of each hit (the scratch rows' call field).
    std::vector<std::string> Stationen() {
        std::vector<std::string> r;
        TdbQSO s(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        // Erste answers false on an empty table, so a search without hits gives an empty list.
        for (bool ok = s.Erste(eKAll, eDBLimitAll, String()); ok; ok = s.Naechste(false, true))
            r.push_back(U8(Trim(s.LbGet(2))));
        return Sortiert(r);
    }

private:
    // Takes its type from the field itself, so saving and restoring cannot narrow the value.
    decltype(TLogVorgabe::swlmode) swlAlt_{};
};

// The classic "second partner" list compares the second station; a free call row with "/" is no
// SQL condition there (the quick search cannot cover it) and is still tested per QSO.
TEST_F(SWLSucheTest, TheSecondStationIsSearchedAndACallWithSlashIsTestedPerQso) {
    Schreibe({{{2, "DL1AA/P"}, {45, "F5XY"}}, {{2, "DL2BB"}, {45, "G4ABC"}}, {{2, "OE1X"}, {45, "F5XY"}}});
    TLCListe r = Leer();
    // F5XY stands only in field 45 of the first and third record, so two hits prove that the
    // second station was compared and not the call.
    r.WKD.Assign("F5XY");
    EXPECT_EQ(U8(Klassisch(r)), "2");
    EXPECT_EQ(Stationen(), (std::vector<std::string>{"DL1AA/P", "OE1X"}));

    const TRecLogCheckValuesErweitert14 w = Bedingungen({Zeile(2, 1, "DL1AA/P")});
    // Starts as true, so the check for false below shows that the function took the flag back for
    // the call with a slash.
    bool vollst = true;
    LogCheckFkt().GetSQLZusatzFrei(logbuch, nullptr, &w, vollst, true, false);
    EXPECT_FALSE(vollst);
    // The run still finds exactly the one QSO, so the condition missing from the SQL is made up
    // for by the test per QSO.
    EXPECT_EQ(U8(Frei(w)), "1");
    EXPECT_EQ(Stationen(), (std::vector<std::string>{"DL1AA/P"}));
}

}  // namespace
