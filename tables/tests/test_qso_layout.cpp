/*
 * Pins down how a project and a kind of table lead to table names, columns, sort keys and row
 * values. A view and the project's program and format give the kind, and the kind then selects the
 * rest; the expected texts are written out, so a changed order or name shows up here. Row values
 * come from records in memory filled through the field access object, without opening a database.
 * The last test covers the step before all this, which brings a project's stored layout into shape
 * and writes it back.
 */
#include "tables/qso/qso_layout.h"

#include "foundation/string_toolkit.h"
#include "tables/qso/qso_feldzugriff.h"
#include "test_qso_projekt.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Reduces a definition such as "CALL:string:KEY" to "CALL". A text without a colon stays whole,
// because substr then gets npos as its length.
std::vector<String> namen(const std::vector<String>& spalten) {
    std::vector<String> r;
    for (const String& s : spalten) r.push_back(s.substr(0, s.find(u':')));
    return r;
}

// Keeps the values addressed by name, those with pos 0; the indexed ones carry a column position
// and are checked by it. Reading a missing name with [] yields an empty string, so a test for
// absence has to use count.
std::map<String, String> nachName(const std::vector<TQSOZellwert>& w) {
    std::map<String, String> m;
    for (const auto& z : w)
        if (z.pos == 0) m[z.name] = z.wert;
    return m;
}

}  // namespace

TEST(QsoLayout, NamesAndKinds) {
    // The number is padded until the name has eight characters: five digits behind QSO, six
    // between the D and the G of a locked list.
    EXPECT_EQ(QSOTabellenName(eQSOLKV3, 12), u"LB600012");
    EXPECT_EQ(QSOTabellenName(eQSOQKV3, 12), u"QSO00012");
    EXPECT_EQ(QSOTabellenName(eQSODipGesperrt, 7), u"D000007G");
    EXPECT_EQ(GetDatName(eQSOQSLviaKv2), u"KVQSLVIA");
    for (enumQSO e : {eQSOLKv3_2, eQSODipVorauswahl, eQSODipGesperrt, eQSOImportA98}) EXPECT_EQ(GetDatName(e), u"");

    TTestProjekt eigen;
    TTestProjekt alt(5, u"KORVANE");
    EXPECT_EQ(getEnumQSO(eigen, eLbLog), eQSOLKV3);
    EXPECT_EQ(getEnumQSO(alt, eLbLog), eQSOLA2000);
    EXPECT_EQ(getEnumQSO(eigen, eLbLabelQSO), eQSOQKV3);
    EXPECT_EQ(getEnumQSO(alt, eLbExpQSO), eQSOQA2000);
    // Not each view follows the project's family: this one gives the newer kind for the old
    // project too, and so does eLbExpQSO2 below.
    EXPECT_EQ(getEnumQSO(alt, eLbFiGesamt), eQSOLKV3);
    EXPECT_EQ(getEnumQSO(eigen, eLbFiBestaetigt), eQSODipBestaetigt);
    EXPECT_EQ(getEnumQSO(eigen, eLbUndo), eQSOLUndo);
    // Every view of the logbook itself reads the logbook table, in either family.
    for (enumLbWas w : {eLbExpLog, eLbLog2, eLbLogLCS, eLbQsoEing, eLbLabelLog}) {
        EXPECT_EQ(getEnumQSO(eigen, w), eQSOLKV3) << int(w);
        EXPECT_EQ(getEnumQSO(alt, w), eQSOLA2000) << int(w);
    }
    EXPECT_EQ(getEnumQSO(alt, eLbExpQSO2), eQSOQKv3_2);
}

TEST(QsoLayout, ColumnsOfANewOwnLogbook) {
    TTestProjekt p;
    const std::vector<String> erwartet = {
        u"CALL", u"QSO_DATE", u"GRIDSQUARE", u"DXCC_PFX", u"DOK", u"IOTA", u"CQZ", u"ITUZ", u"CONT", u"STATE",
        u"CNTY", u"WAE", u"SAT_NAME", u"QSL_VIA", u"Nummer", u"WKD", u"SPECIAL", u"L1", u"L2", u"L3", u"L4", u"L5",
        u"L6", u"LDK", u"KM", u"LogCheck", u"SEL", u"L7", u"L8", u"L9", u"L10", u"DatumESC", u"TIME_ON",
        u"QSL_RCVD", u"NAME", u"FREQ", u"MODE", u"QSL_SENT", u"COMMENT", u"BC", u"MC", u"autore", u"Rec"};
    auto spalten = QSOSpalten(p, eQSOLKV3);
    EXPECT_EQ(namen(spalten), erwartet);
    EXPECT_EQ(spalten.front(), u"CALL:string:KEY");
    EXPECT_EQ(spalten.back(), u"Rec:BLOB:");

    TTestProjekt aw(9, u"KORVANE7", true);
    auto mitAward = namen(QSOSpalten(aw, eQSODipBestaetigt));
    // The award columns are slotted in between SEL and L7, three of them, and not appended. Code
    // that counts columns by position must therefore know the kind; eQSODipAuswahl of the same
    // project goes without them.
    auto sel = std::find(mitAward.begin(), mitAward.end(), u"SEL");
    ASSERT_NE(sel, mitAward.end());
    EXPECT_EQ(*(sel + 1), u"ENDORSED");
    EXPECT_EQ(*(sel + 3), u"NOTCONFIRMED");
    EXPECT_EQ(*(sel + 4), u"L7");
    EXPECT_EQ(namen(QSOSpalten(aw, eQSODipAuswahl)), erwartet);

    TTestProjekt f6(6, u"FREMD");
    auto s6 = namen(QSOSpalten(f6, eQSOLKV3));
    // Fifty generic columns, Fe1 at index 0 to Fe50 at index 49, and two more behind them.
    ASSERT_EQ(s6.size(), 52u);
    EXPECT_EQ(s6[0], u"Fe1");
    EXPECT_EQ(s6[49], u"Fe50");
}

TEST(QsoLayout, SortKeys) {
    TTestProjekt p;
    ToKeys k = QSOSortKeys(p, eQSOLKV3, false);
    // Keys count from 1, so MaxIndex is also the number of the last key.
    ASSERT_EQ(k.MaxIndex, 36);
    EXPECT_EQ(k.get(1).sql, u"autore AUTOKEY");
    EXPECT_FALSE(k.get(1).dup);
    EXPECT_EQ(k.get(2).sql, u"DXCC_PFX,QSL_RCVD,BC,MODE,QSO_DATE");
    EXPECT_EQ(k.get(3).sql, u"DXCC_PFX,QSL_RCVD,MODE,BC,QSO_DATE");
    EXPECT_EQ(k.get(4).sql, u"DOK,QSL_RCVD,BC,MODE,QSO_DATE");
    EXPECT_EQ(k.get(4).len, 15);
    EXPECT_EQ(k.get(5).sql, u"CALL,QSO_DATE,TIME_ON");
    EXPECT_EQ(k.get(5).len, 22);
    EXPECT_EQ(k.get(6).sql, u"QSO_DATE,TIME_ON");
    EXPECT_EQ(k.get(9).sql, u"DOK,QSO_DATE,TIME_ON");
    EXPECT_EQ(k.get(9).len, 16);
    EXPECT_EQ(k.get(36).sql, u"DatumESC,TIME_ON");
    EXPECT_EQ(QSOSortKeys(p, eQSOQKV3, false).get(1).sql, u"autore");

    TTestProjekt aw(9, u"KORVANE7", true);
    ToKeys ka = QSOSortKeys(aw, eQSODipEingereicht, false);
    // 36 keys plus three for the award kind. ENDORSED stands at 32, inside the list, so a key
    // number from one kind must not be used for another.
    EXPECT_EQ(ka.MaxIndex, 39);
    EXPECT_EQ(ka.get(32).sql, u"ENDORSED,autore");
    EXPECT_EQ(ka.get(32).len, 9);
    EXPECT_EQ(QSOSortKeys(aw, eQSODipAuswahl, false).MaxIndex, 36);
    // The project's key numbers name the same keys, with and without the award entries.
    for (bool award : {true, false}) {
        ToKeys kk = QSOSortKeys(aw, award ? eQSODipBestaetigt : eQSODipAuswahl, false);
        EXPECT_EQ(kk.get(static_cast<Byte>(aw.GlobCNr2KeyNr_neu(75, award))).sql, u"L7,QSO_DATE,TIME_ON");
        EXPECT_EQ(kk.get(static_cast<Byte>(aw.GlobCNr2KeyNr_neu(83, award))).sql, u"DatumESC,TIME_ON");
    }
    // Without the award entries this number has no key. The -1 has to be caught before a cast to
    // Byte, which would turn it into 255.
    EXPECT_EQ(aw.GlobCNr2KeyNr_neu(71, false), -1);

    EXPECT_EQ(QSOSortKeys(p, eQSOLDXAW, false).get(2).sql, u"DXCC_PFX,QSLc,BC,MODEc,QSO_DATE");
    EXPECT_EQ(QSOSortKeys(p, eQSOQSLviaKv2, false).get(1).sql, u"qvCall,qvDatum,qvZeit");
    EXPECT_EQ(QSOSortKeys(p, eQSOLA2000, false).MaxIndex, 16);
    TTestProjekt f6(6, u"FREMD");
    ToKeys k6 = QSOSortKeys(f6, eQSOLKV3, false);
    EXPECT_EQ(k6.MaxIndex, 51);
    EXPECT_EQ(k6.get(51).sql, u"Fe50");
}

TEST(QsoLayout, RowValuesOfAQSO) {
    TTestProjekt p;
    TZuvuzevTs rec{};
    TZuvUzevN2000 alt{};
    // Writes into rec itself, so a later LbSet changes what the next QSOZeilenwerte call reads.
    TQSOFeldZugriff f(&p, rec, alt);
    f.LbSet(2, u"DL1ABC");
    f.LbSet(1, u"24.12.2023");
    f.LbSet(28, u"18:05");
    f.LbSet(7, u"B01");
    f.LbSet(20, u"Bonn");
    f.LbSet(18, u"14.200");
    f.LbSet(16, u"CW");
    rec.autore = 41;
    auto w = QSOZeilenwerte(p, eQSOLKV3, &rec);
    auto m = nachName(w);
    // The date and time as one number, taken from 1000000000000: 1000000000000 - 202312241805 =
    // 797687758195. A later QSO gets a smaller value, so an ascending index runs from new to old.
    // The empty record further down subtracts nothing and keeps the full 1000000000000.
    EXPECT_EQ(m[u"DatumESC"], u"797687758195");
    EXPECT_EQ(m[u"TIME_ON"], u"1805");
    EXPECT_EQ(m[u"SEL"], u"Bonn");
    EXPECT_EQ(m[u"WKD"], u"DL1ABC");
    // Set with a point, stored with a comma.
    EXPECT_EQ(m[u"FREQ"], u"14,200");
    EXPECT_EQ(m[u"autore"], u"41");
    EXPECT_EQ(m[u"RecSize"], ::Strings().Str(23 + Integer{rec.LBLaenge}, 0));
    EXPECT_FALSE(m[u"BC"].empty());
    EXPECT_FALSE(m[u"MC"].empty());
    // Indexed columns by position: 2 CALL, 3 QSO_DATE, 6 DOK.
    ASSERT_GE(w.size(), 5u);
    EXPECT_EQ(w[0].pos, 2);
    EXPECT_EQ(w[0].wert, u"DL1ABC");
    // Stored as year, month, day, so that text order is date order. The eQSOLDXAW kind at the end
    // of this test keeps the written form 24.12.2023 instead.
    EXPECT_EQ(w[1].wert, u"20231224");
    EXPECT_EQ(w[4].wert, u"B01");

    p.swl_ = true;
    // For a listener's log the column is left out of the row altogether, not written empty, hence
    // count and not a comparison with an empty text.
    EXPECT_EQ(nachName(QSOZeilenwerte(p, eQSOLKV3, &rec)).count(u"WKD"), 0u);
    TZuvuzevTs leer{};
    EXPECT_EQ(nachName(QSOZeilenwerte(p, eQSOLKV3, &leer))[u"DatumESC"], u"1000000000000");

    TQSLvia q{};
    q.qvCall = "DL1ABC";
    q.qvDatum = 154000;
    auto mq = nachName(QSOZeilenwerte(p, eQSOQSLviaKv2, &q));
    EXPECT_EQ(mq[u"qvCall"], u"DL1ABC");
    EXPECT_EQ(mq[u"qvDatum"], u"154000");

    f.LbSet(12, u"Y");
    auto md = nachName(QSOZeilenwerte(p, eQSOLDXAW, &rec));
    EXPECT_EQ(md[u"QSLc"], u"J");
    EXPECT_EQ(md[u"QSO_DATE"], u"24.12.2023");
}

namespace {
// A project whose logbook layout the opening of a table may change.
class TLayoutProjekt : public TTestProjekt {
public:
    // The format goes to the base class and into ll as well, since LogLayout hands out ll and the
    // two must agree at the start.
    TLayoutProjekt(Byte typ, String programm) : TTestProjekt(typ, std::move(programm)) { ll.DateiTyp = typ; }
    const TLZuvuzev* LogLayout() const override { return &ll; }
    // Counts the stores, which lets the test tell an unchanged layout from one written again with
    // the same content.
    void setLogLayout(const TLZuvuzev& neu) override {
        ll = neu;
        ++gesetzt;
    }
    TLZuvuzev ll{};
    int gesetzt = 0;
};
}  // namespace

TEST(QsoLayout, LayoutNormalisedWhenATableOpens) {
    struct Fall {
        const char* was;
        Byte typ;
        const char16_t* programm;
        enumQSO kind;
        std::int32_t lb, qso;         // before
        Byte typNach;
        std::int32_t lbNach, qsoNach;  // after
    };
    // The kind decides which counter is set: a logbook kind raises LBIndexe to 36, the QSO table
    // sets QSOIndexe and leaves LBIndexe at 3. Format 0 is first turned into 6, and there LBIndexe
    // becomes 50 even when the QSO table is the one opened.
    const Fall faelle[] = {
        {"own logbook, logbook table", 9, u"KORVANE7", eQSOLKV3, 0, 0, 9, 36, 0},
        {"own logbook, QSO table", 9, u"KORVANE7", eQSOQKV3, 3, 500, 9, 3, 36},
        {"own logbook, second access", 9, u"KORVANE7", eQSOLKv3_2, 0, 0, 9, 36, 0},
        {"own logbook, award list", 9, u"KORVANE7", eQSODipGesperrt, 5, 0, 9, 36, 0},
        {"format 0 becomes 6", 0, u"FREMD", eQSOLKV3, 3, 0, 6, 50, 0},
        {"format 0 by the QSO table", 0, u"FREMD", eQSOQKv3_2, 3, 0, 6, 50, 1},
        {"old format stays", 5, u"KORVANE", eQSOLKV3, 0, 0, 5, 1, 0},
        {"second access of a foreign layout", 7, u"FREMD", eQSOLKv3_2, 0, 0, 7, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TLayoutProjekt p(f.typ, f.programm);
        p.ll.LBIndexe = f.lb;
        p.ll.QSOIndexe = f.qso;
        QSOLayoutNormalisieren(p, f.kind);
        EXPECT_EQ(p.ll.DateiTyp, f.typNach);
        EXPECT_EQ(Integer{p.ll.LBIndexe}, f.lbNach);
        EXPECT_EQ(Integer{p.ll.QSOIndexe}, f.qsoNach);
    }

    // A positional layout gets its key list from the sort items: the column definitions up to
    // the first empty one; a key added behind them keeps its place.
    TLayoutProjekt fremd(7, u"FREMD");
    fremd.ll.DBBlock[0].s = "CALL";
    fremd.ll.DBBlock[1].s = "QSO_DATE";
    fremd.ll.DBBlock[2].s = "MODE";
    // Item 4 is empty, so the run of columns ends at 3 and this fifth item does not join by
    // itself. It gets into the logbook list only because key 5 is entered there.
    fremd.ll.DBBlock[4].s = "IOTA";
    fremd.ll._LBSchluessel[0] = 2;
    fremd.ll._LBSchluessel[1] = 5;
    fremd.ll._QSOSchluessel[0] = 3;
    fremd.ll.LBIndexe = 3;
    QSOLayoutNormalisieren(fremd, eQSOLKV3);
    // Columns 1, 2, 3 come first; the old key 2 is among them and not repeated, 5 follows, and 0
    // ends the list. The counter is one more than the entries: four keys give 5, the three of the
    // QSO list give 4.
    EXPECT_EQ(std::vector<int>(fremd.ll._LBSchluessel, fremd.ll._LBSchluessel + 5), (std::vector<int>{1, 2, 3, 5, 0}));
    EXPECT_EQ(Integer{fremd.ll.LBIndexe}, 5);
    EXPECT_EQ(fremd.ll._QSOSchluessel[0], 3);  // the QSO list is the QSO tables' business
    QSOLayoutNormalisieren(fremd, eQSOQKV3);
    EXPECT_EQ(std::vector<int>(fremd.ll._QSOSchluessel, fremd.ll._QSOSchluessel + 4), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(Integer{fremd.ll.QSOIndexe}, 4);
    // A layout already in shape is not stored again.
    const int gesetzt = fremd.gesetzt;
    QSOLayoutNormalisieren(fremd, eQSOLKV3);
    QSOLayoutNormalisieren(fremd, eQSOQKV3);
    EXPECT_EQ(fremd.gesetzt, gesetzt);

    // Logbook program "KORVANE" in a positional format: the four fixed sort items.
    TLayoutProjekt alt(7, u"KORVANE");
    // No column definition is filled here, yet the list is 1 to 4: for this program the items do
    // not depend on DBBlock.
    QSOLayoutNormalisieren(alt, eQSOLKV3);
    EXPECT_EQ(std::vector<int>(alt.ll._LBSchluessel, alt.ll._LBSchluessel + 5), (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(Integer{alt.ll.LBIndexe}, 5);
}
