/*
 * Checks how the one-letter QSL marks in fields 12 and 13 are set, cleared and read. QSLRSNeu
 * works on plain texts with a given set of marks and is tested from a table of cases. The fixture
 * tests go through a stored QSO and the marks in the global settings: getQSLRS and setQSLRS work
 * on the current record, the Label functions apply what printing or e-mailing does to field 13. A
 * last test covers projects of another layout and a missing project.
 */
#include "tables/qso/qso_qsl.h"

#include "core/settings/setups.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "tables/tests/common/frische_setups.h"
#include "test_qso_projekt.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string u8(const String& s) { return StringToUtf8(s); }

// Supplies the marks for QSLRSNeu directly, so that its test does not depend on the settings. The
// zeros in Gesendet are unused places, and M and E are the pair for e-mail.
TQSLZeichen zeichen() {
    TQSLZeichen z;
    z.B = u'B';
    z.V = u'V';
    z.G = u'G';
    z.Gesendet = {u'G', u'E', 0, u'L', 0};
    z.A = u'A';
    z.VE = u'M';
    z.GE = u'E';
    z.BestaetigtZeichen = u"BJY";
    return z;
}

TEST(QsoQSLRegeln, SetAndClearMarks) {
    struct C {
        Integer wert;
        const char16_t* v;
        // c is the mark to set, where 0 or a blank clears instead; d is a mark to remove along
        // with it.
        Char c, d;
        bool email;
        const char16_t* erwartet;
    };
    // Foreign marks such as X survive. In field 12, "XQ" with B to set and Q to remove first loses
    // Q and then gets B in front, giving "BX"; with e-mail Q stays, giving "BXQ". In field 13 a
    // clear takes one mark only: "XAG" becomes "XA".
    const C faelle[] = {
        {12, u"N", u'B', 0, false, u"B"},
        {12, u"", u'B', 0, false, u"B"},
        {12, u"XN", u'B', 0, false, u"BX"},   // "N" deleted, B in front
        {12, u"B", 0, 0, false, u""},
        {12, u"BX", u' ', 0, false, u"X"},
        {12, u"NX", 0, 0, false, u"X"},
        {12, u"B", u'N', 0, false, u"N"},
        {12, u"XB", u'N', 0, false, u"XN"},   // in place of B
        {12, u"X", u'Q', 0, false, u"XQ"},    // another mark is appended
        {12, u"XQ", u'B', u'Q', false, u"BX"},
        {12, u"XQ", u'B', u'Q', true, u"BXQ"},  // cloeschen only without e-mail
        {13, u"G", u'V', u'G', false, u"V"},
        {13, u"A", 0, 0, false, u""},
        {13, u"VX", 0, 0, false, u"X"},
        {13, u"XAG", 0, 0, false, u"XA"},    // G comes before A
        {13, u"NX", u'V', 0, false, u"VX"},  // "N" deleted, V in front
        {13, u"XA", u'G', 0, false, u"XG"},
        {13, u"X", u'N', 0, false, u"NX"},
        {13, u"V", u'Q', u'V', false, u"Q"},
        {13, u"M", u'E', 0, true, u"E"},     // e-mail marks
        {13, u"XM", u'E', 0, true, u"XE"},
        {13, u"X", u'E', 0, true, u"EX"},
        {13, u"XE", 0, 0, true, u"X"},
        {13, u"X", u'Q', 0, true, u"X"},     // no e-mail mark: unchanged
        {13, u"VG", 0, 0, true, u"VG"},
    };
    const TQSLZeichen z = zeichen();
    for (const C& c : faelle)
        EXPECT_EQ(QSLRSNeu(c.wert, c.v, c.c, c.d, c.email, z), String(c.erwartet))
            << c.wert << " '" << u8(c.v) << "' " << char(c.c) << " " << char(c.d) << " " << c.email;
}

class QsoQSLTest : public ::testing::Test {
protected:
    // SetupsModulStart has to come before the first use of oSetups. Index 1 holds the marks for
    // printed cards and index 2 those for e-mail; the tests below rely on V turning into G and M
    // into E.
    void SetUp() override {
        InitDatQSO();
        SetupsModulStart();
        ToSetupQSL& q = *oSetups->getQSL();
        q.QSLart[1] = u"Büro";
        q.QSLart[2] = u"eMail";
        q.QSLbestaetigt[1] = u'B';
        q.QSLversenden[1] = u'V';
        q.QSLgesendet[1] = u'G';
        q.QSLversenden[2] = u'M';
        q.QSLgesendet[2] = u'E';
        q.QSLsentAutoQSL = u'A';
        q.BestaetigtZeichen = u"BJ";
        q.LastQSLsentDruck_ = u'G';
        q.LastQSLsentEMail_ = u'E';
    }
    // The settings are global and a test may alter them, as sQSLversendenDruck_ below, so
    // FrischeSetups runs after each test.
    void TearDown() override {
        FrischeSetups();
        DoneDatQSO();
        tmp_.Schliesse();
    }
    // Reads the QSO again from the table, so the result is what was stored and not what the record
    // held in memory. It takes the first record, which suits a table with one QSO, and leaves t on
    // it.
    String gespeichert(TdbQSO& t) {
        EXPECT_TRUE(t.Erste(eKAll, eDBLimitAll, u""));
        return t.LbGet(13);
    }
    TTabellenOrdner tmp_{"kvqsl"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    TTestProjekt projekt;
};

// The steps build on one another: each starts from the marks the one before left in the same QSO.
TEST_F(QsoQSLTest, MarksOfAStoredQSO) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    t.Clear();
    t.LbSet(2, u"DL1ABC");
    t.LbSet(1, u"24.12.2024");
    t.LbSet(12, u"n");
    t.LbSet(13, u"v");
    ASSERT_TRUE(t.Add(eDBChangeStd, false));

    EXPECT_EQ(getQSLRS(t, 12, 0), Char(0));
    EXPECT_EQ(getQSLRS(t, 13, 0), u'J');  // to be sent
    // Asked for a certain mark, the function answers with that mark in upper case if the field
    // holds it, whatever the case of either, and with 0 if not.
    EXPECT_EQ(getQSLRS(t, 12, u'n'), u'N');
    EXPECT_EQ(getQSLRS(t, 12, u'B'), Char(0));
    // A mark the field holds already stores nothing: the text keeps its case.
    setQSLRS(t, 13, u'V', 0, false);
    EXPECT_EQ(t.LbGet(13), u"v");
    setQSLRS(t, 12, u'b', 0, false);
    EXPECT_EQ(t.LbGet(12), u"B");
    // B is one of the confirming marks "BJ" of the settings, so the field now counts as confirmed;
    // the n before did not.
    EXPECT_EQ(getQSLRS(t, 12, 0), u'J');
    EXPECT_EQ(getQSLRS_Prim(t, 12, 0, t.getRecKv3()), u'J');
    // Stores the marks set so far, as the checks further down read the table.
    ASSERT_TRUE(t.Change(eDBChangeStd));

    // Printing removes the to-be-sent mark and adds the print mark once.
    EXPECT_EQ(Label_QSOGet_QSLw(t), u"v");
    ASSERT_TRUE(Label_LBSet_QSLw(t, false));
    EXPECT_EQ(gespeichert(t), u"G");
    ASSERT_TRUE(Label_LBSet_QSLw(t, false));
    EXPECT_EQ(gespeichert(t), u"G");
    // Sending by e-mail: the e-mail kind's marks.
    t.LbSet(13, u"GM");
    ASSERT_TRUE(Label_LBSet_QSLw(t, true));
    // Only the e-mail mark M gives way to E; the G of an earlier print stays.
    EXPECT_EQ(gespeichert(t), u"GE");
    EXPECT_EQ(Label_QSOGet_QSLw(t), u"");
    t.LbSet(13, u"XS");
    // Of the two marks only S is reported as still to be sent.
    EXPECT_EQ(Label_QSOGet_QSLw(t), u"S");
    // Removal lists of the settings take the place of the to-be-sent marks.
    oSetups->getQSL()->sQSLversendenDruck_ = u"X,Q";
    t.LbSet(13, u"QXV");
    ASSERT_TRUE(Label_LBSet_QSLw(t, false));
    // Q and X are removed because the list names them. V stays, since the list replaces the usual
    // marks and does not add to them, and G is appended.
    EXPECT_EQ(gespeichert(t), u"VG");
}

// Tells two cases apart that both report NOVAL: with a project of another layout the write counts
// as done, without a project it fails.
TEST_F(QsoQSLTest, LogbooksOfOtherLayouts) {
    TTestProjekt fremd(1, u"FREMDLOG");
    TdbQSO f(&fremd, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(Label_QSOGet_QSLw(f), u"NOVAL");
    EXPECT_TRUE(Label_LBSet_QSLw(f, false));  // nothing to write
    TdbQSO ohne(nullptr, eQSOLKV3, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(Label_QSOGet_QSLw(ohne), u"NOVAL");
    EXPECT_FALSE(Label_LBSet_QSLw(ohne, false));
    // Without a project even the read from an empty record gives 0.
    EXPECT_EQ(getQSLRS_Prim(ohne, 12, 0, TZuvuzevTs{}), Char(0));
}

}  // namespace
