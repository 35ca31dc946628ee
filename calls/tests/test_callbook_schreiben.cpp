// A look-up's result into the QSO, the call list and the call's note, on the running program's
// logbook and call tables; the call-cloud hand-over.
#include "calls/call_cloud.h"
#include "foundation/dictionary.h"
#include "calls/web_call_fkt.h"

#include "calls/tests/common/web_test_hilfen.h"
#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/controls.h"
#include "tables/calls/call_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/callbook_rolle.h"
#include "entry/window/le_callbook_rolle.h"
#include "entry/window/le_webdienste_hooks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// Common ground of the look-up tests: a test puts the call into QSO field 2, stores a result with
// Ergebnis as if a look-up had just ended, and lets Schreibe carry it over. The QSO record is
// filled in memory and checked there; no test adds it to the logbook.
class Schreiben : public ::testing::Test {
protected:
    void SetUp() override {
        TdbProject* logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        qso = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        qso->Clear();
    }
    // The setting is shared by the whole program, so a test that switched it on must not leave it
    // on for the next.
    void TearDown() override { Setups().getExtern()->ExterneLogs.externadifLoc = false; }
    // The pairs are element number and text. Elements not named are empty, so each call replaces
    // the whole last result and nothing of an earlier one remains.
    static void Ergebnis(std::initializer_list<std::pair<int, const char16_t*>> werte) {
        TCallDataStrings r{};
        for (const auto& [i, w] : werte) r[size_t(i)] = w;
        WebCallFkt().SetzeLastResultAll(r);
    }
    // The switches name, qth, loc and rest permit overwriting what the QSO already holds. Empty
    // fields are filled without them, which is why many tests pass false.
    void Schreibe(bool name, bool qth, bool loc, bool rest, bool mitqth, TdbCall* cb = nullptr) {
        WebCallFkt().CallbookSchreibeDaten(false, name, qth, loc, rest, mitqth, cb, qso.get());
    }
    // Reads a QSO field by its number. Those used here are 2 call, 6 locator, 8 state, 9 county,
    // 10 IOTA, 16 mode, 19 name and 20 QTH; they differ from the element numbers of a result,
    // where the locator, for example, is 26.
    std::string F(Integer feld) { return U8(qso->LbGet(feld)); }
    // The IOTA reference is stored only for the call list; for the other kinds the argument is
    // ignored.
    static void Lege(enumCall art, const String& call, const String& name, const String& qth, const String& iota) {
        TdbCall c(art, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(call);
        c.SetName(name);
        c.SetQTH(qth);
        if (art == eCallCB) c.SetIOTA(iota);
        ASSERT_TRUE(c.Add(eDBAddStd));
    }
    std::unique_ptr<TdbQSO> qso;
};

// The result belongs to DL1AB, the QSO to DL2XY. Even with all switches on nothing may be written,
// so a late answer cannot fill a QSO whose call has changed meanwhile.
TEST_F(Schreiben, AResultOfAnotherCallChangesNothing) {
    qso->LbSet(2, u"DL2XY");
    Ergebnis({{1, u"DL1AB"}, {2, u"Otto Meier, 53111 Bonn, "}, {9, u"ZIV:"}, {26, u"JO30AA"}, {8, u"EU-001"}});
    Schreibe(true, true, true, true, true);
    EXPECT_EQ(F(19), "");
    EXPECT_EQ(F(20), "");
    EXPECT_EQ(F(6), "");
    EXPECT_EQ(F(10), "");
}

TEST_F(Schreiben, AStateWrittenOutBecomesItsCodeAndAnUnknownOneWritesNeitherStateNorCounty) {
    {
        TdbUSStateCounty st(eUSState, eTreiberSQLite);
        // The state is added only if the table does not have it yet, so the test works on an empty
        // table as well as on a filled one.
        if (!st.FindeState(u"TX")) {
            st.Clear();
            st.SetState(u"TX");
            st.SetName(u"TEXAS");
            ASSERT_TRUE(st.Add(eDBAddFast));
        }
    }
    qso->LbSet(2, u"W5XX");
    // "Texas" is found although the table holds "TEXAS", and the county is written in capitals.
    Ergebnis({{1, u"W5XX"}, {6, u"Texas"}, {13, u"dallas"}});
    Schreibe(false, false, false, false, true);
    EXPECT_EQ(F(8), "TX");
    EXPECT_EQ(F(9), "DALLAS");
    qso->Clear();
    qso->LbSet(2, u"W5XX");
    // This state has no entry in the table, so no code can be found, and the county is left out
    // together with it.
    Ergebnis({{1, u"W5XX"}, {6, u"Atlantis"}, {13, u"dallas"}});
    Schreibe(false, false, false, false, true);
    EXPECT_EQ(F(8), "");
    EXPECT_EQ(F(9), "");
}

TEST_F(Schreiben, TheOverwriteSwitchesDecide) {
    // IOTA: kept without `rest`, emptied with it by a result without one.
    for (bool rest : {false, true}) {
        qso->Clear();
        qso->LbSet(2, u"DL1AB");
        qso->LbSet(10, u"EU-001");
        Ergebnis({{1, u"DL1AB"}, {9, u"ZIV:"}});
        Schreibe(false, false, false, rest, true);
        // The result has no element 8, so with the switch the stored EU-001 is replaced by
        // nothing.
        EXPECT_EQ(F(10), rest ? "" : "EU-001") << rest;
    }
    // The longer locator of an FT8 QSO, unless the external log's locator is to stay.
    struct Fall {
        const char16_t* mode;
        bool extern_;
        // JO62 gives way to the longer JO62QM without the locator switch. The external log's
        // setting prevents that for FT8 only; in SSB the longer locator is written in spite of it.
        const char* loc;
    } faelle[] = {{u"FT8", false, "JO62QM"}, {u"FT8", true, "JO62"}, {u"SSB", true, "JO62QM"}};
    for (const Fall& f : faelle) {
        qso->Clear();
        qso->LbSet(2, u"DL1AB");
        qso->LbSet(16, f.mode);
        qso->LbSet(6, u"JO62");
        Setups().getExtern()->ExterneLogs.externadifLoc = f.extern_;
        Ergebnis({{1, u"DL1AB"}, {26, u"JO62QM"}, {9, u"ZIV:"}});
        Schreibe(false, false, false, false, true);
        EXPECT_EQ(F(6), f.loc) << U8(f.mode) << f.extern_;
    }
    // Coordinates of the reader: east and north positive.
    qso->Clear();
    qso->LbSet(2, u"DL1AB");
    Ergebnis({{1, u"DL1AB"}, {10, u"13.4"}, {11, u"52.5"}, {9, u"ZIV:"}});
    Schreibe(false, false, false, false, true);
    // Element 10 is the longitude, 11 the latitude. 13.4 + 180 = 193.4 gives J (9 fields of 20
    // degrees) and 6 (13.4 / 2); 52.5 + 90 = 142.5 gives O (14 fields of 10) and 2. With the sign
    // of the longitude turned round the first letter would be I.
    EXPECT_EQ(F(6).substr(0, 4), "JO62");
}

TEST_F(Schreiben, NameAndQTHGoIntoTheQSOAndTheCallListRecord) {
    // A QTH that names a QSL route is replaced without the switch.
    qso->LbSet(2, u"DL1AB");
    qso->LbSet(20, u"QSL via DL1ZZ");
    TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
    cb.Clear();
    // An address in one line, separated by commas: the name is the first word of the first part,
    // the QTH is "53111 Bonn" without its postcode, and the street and country are not taken over.
    // Element 31 becomes the date of the call-list record.
    Ergebnis({{1, u"DL1AB"}, {2, u"Otto Meier, Hauptstr. 5, 53111 Bonn, Germany, "}, {9, u"ZIV:"}, {31, u"2024-02-02"}});
    Schreibe(false, false, false, false, true, &cb);
    EXPECT_EQ(F(19), "Otto");
    EXPECT_EQ(F(20), "Bonn");
    EXPECT_EQ(U8(cb.Call()), "DL1AB");
    EXPECT_EQ(U8(cb.Name()), "Otto");
    EXPECT_EQ(U8(cb.QTH()), "Bonn");
    EXPECT_EQ(U8(cb.DatenDatum()), "2024-02-02");
    // The background service's name is taken as it stands.
    qso->Clear();
    qso->LbSet(2, u"DL1AB");
    // With this source in element 9 the name comes from element 3 and keeps both words, and
    // element 2 is the QTH itself, so "Bad Honnef" must not be taken apart like an address.
    Ergebnis({{1, u"DL1AB"}, {2, u"Bad Honnef"}, {3, u"Otto Karl"}, {9, u"DE-Daziz [IV]"}});
    Schreibe(false, false, false, false, true);
    EXPECT_EQ(F(19), "Otto Karl");
    EXPECT_EQ(F(20), "Bad Honnef");
}

// Neither result has an element 2. DL8AB is laid down in the call list and DL8CD only in the
// background data, so each call shows one of the two sources.
TEST_F(Schreiben, AResultWithoutAddressFillsFromTheCallListThenTheBackgroundData) {
    Lege(eCallCB, u"DL8AB", u"Fritz", u"Ulm", u"EU-005");
    Lege(eCallHG, u"DL8CD", u"Gustav", u"Kiel", String());
    qso->LbSet(2, u"DL8AB");
    Ergebnis({{1, u"DL8AB"}, {9, u"ZIV:"}});
    Schreibe(false, false, false, false, true);
    EXPECT_EQ(F(19), "Fritz");
    EXPECT_EQ(F(20), "Ulm");
    EXPECT_EQ(F(10), "EU-005");
    qso->Clear();
    qso->LbSet(2, u"DL8CD");
    Ergebnis({{1, u"DL8CD"}, {9, u"ZIV:"}});
    Schreibe(false, false, false, false, true);
    EXPECT_EQ(F(19), "Gustav");
}

TEST_F(Schreiben, TheNoteGainsOneLinePerElementAfterYes) {
    const TMessageDialogHooks alt = MessageDialogHooks();
    TMessageDialogHooks h = alt;
    std::vector<std::string> fragen;
    // The hook reads this variable by reference, so changing it between the two calls changes the
    // answer without installing a new hook.
    Integer antwort = mrNo;
    h.JaNeinFrage = [&](const String&, const String&, const String& frage, bool, bool) {
        fragen.push_back(U8(frage));
        return antwort;
    };
    SetMessageDialogHooks(h);
    Ergebnis({{1, u"DL9NO"}, {2, u"Otto, Bonn"}, {8, u"EU-001"}, {9, u"ZIV:"}, {30, u"K01"}});
    WebCallFkt().CallbookInNotiz();
    {
        TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
        // After No there must be no note record for the call at all, not even an empty one.
        EXPECT_FALSE(n.FindeCall(u"DL9NO", false));
    }
    antwort = mrYes;
    WebCallFkt().CallbookInNotiz();
    // Restored before the first ASSERT that could leave the test early, because the hook refers to
    // local variables of this function.
    SetMessageDialogHooks(alt);
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0], StringToUtf8(Uebersetze(u"Callbook-Daten im Notizblock des  aktuellen Rufzeichens speichern?")));
    TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(n.FindeCall(u"DL9NO", false));
    // Each filled element brings its own line break in front, so the note begins with one.
    // Elements 9 and 30 have no title and still get a line, starting with the blank and colon;
    // empty elements give none.
    EXPECT_EQ(U8(n.Notiz()), "\r\nCall : DL9NO\r\nQTH : Otto, Bonn\r\nIOTA : EU-001\r\n : ZIV:\r\n : K01");
}

TEST(CallCloud, OnlyQRZAndListOffersWriteTheirTraceAndNothingAfterTheStop) {
    TAllExternFkt a;
    // Whether an offer was accepted is visible only in the trace. A new recorder for each offer
    // keeps the entries of an earlier one from counting.
    auto biete = [&a](const char16_t* vonwo) {
        kvtest::Spuren spuren;
        a.CallCloud_CallSenden(u"DL1AB", u"Otto", u"Bonn", u"JO30", String(), String(), u"Otto, Bonn", String(), vonwo,
                               String(), String(), String(), String(), String());
        return spuren.Hat("TAllExternFkt.CallCloud_CallSenden in") && spuren.Hat("TAllExternFkt.CallCloud_CallSenden out");
    };
    EXPECT_TRUE(biete(u"qrz.com:"));
    EXPECT_TRUE(biete(u"Bundesnetzagentur:"));
    EXPECT_FALSE(biete(u"ZIV:"));
    EXPECT_FALSE(biete(u"DE-Daziz [IV]"));
    EXPECT_FALSE(a.CallCloud_WarteSchlangeAnThread());
    EXPECT_FALSE(Callbook().CallCloudAnThread());  // the main window answers 0
    a.StopAktionen();
    // The same offer was accepted above, so only the stop can be the reason for its refusal.
    EXPECT_FALSE(biete(u"qrz.com:"));
    EXPECT_TRUE(a.CallCloud_warteschlangeauto.empty());
}

}  // namespace

namespace {

// The look-up browsers' hand-over: the account of the last call-book entry that has one, the call
// with "0" for "Ø", and a QRZ page sequence ends at once with its report (the browser engine that
// would run its steps is not part of the program).
TEST(BrowserUebergabe, TheAccountIsFilledAndAQRZSequenceEndsWithItsReport) {
    ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
    // Two entries have an account, 2 and 7, to show that the later one wins.
    cb.EinCB[2].User = u"erster";
    cb.EinCB[2].PW = u"pw2";
    cb.EinCB[7].User = u"letzter";
    cb.EinCB[7].PW = u"pw7";
    enumWebbrowclick zustand = WBC_QRZ_LOGIN2;
    int qrz = 0, liste = 0;
    TLEWebBrowRec t;
    t.webbrowclick = &zustand;
    t.call = u"DL1ØAB";
    t.FertigProcQRZ = [&] { ++qrz; };
    t.FertigProcBNetzA = [&] { ++liste; };
    LECallbook().CheckBrowclick(t);
    EXPECT_EQ(t.qrzcom_user, String(u"letzter"));
    EXPECT_EQ(t.qrzcom_pw, String(u"pw7"));
    EXPECT_EQ(t.call, String(u"DL10AB"));
    // The sequence state is reached through a pointer in the record, so the hand-over resets the
    // caller's own variable.
    EXPECT_EQ(zustand, WBC_NONE);
    EXPECT_EQ(qrz, 1);
    EXPECT_EQ(liste, 0);
    // Nothing runs for a browser without a sequence; a given account stays.
    t.qrzcom_user = u"eigen";
    // The state is WBC_NONE since the first hand-over, so no second report comes. Entry 7 is still
    // filled, yet it does not replace the account already given.
    LECallbook().CheckBrowclick(t);
    EXPECT_EQ(t.qrzcom_user, String(u"eigen"));
    EXPECT_EQ(qrz, 1);
    // The timer step: nothing once the window is closing.
    bool zu = true;
    t.closeverlangt = &zu;
    LECallbook().BrowOnTimer(t);
    EXPECT_EQ(qrz, 1);
    zu = false;
    // Unlike the hand-over, the timer step reports here although the state is WBC_NONE; only the
    // closing flag held it back.
    LECallbook().BrowOnTimer(t);
    EXPECT_EQ(qrz, 2);
    // The settings are shared with the other tests, so both entries go back to their defaults.
    for (size_t i : {2u, 7u}) cb.EinCB[i] = ToSetupExternEinCallBook{};
}

}  // namespace
