// Reading a field of a logbook record by file kind: format masks, placeholders, the own kind's
// tagged items with call data and notes, and one small record of each foreign kind.
#include "tables/columns/field_read.h"
#include "tables/projects/qsl_via.h"

#include "foundation/dates.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "tables/qso/zeilen_maske.h"
#include "tables/ref/band_table.h"
#include "test_columns_text_fixture.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

TEST(FeldMaske, MasksShapeTheValue) {
    struct M {
        const char16_t* maske;
        const char16_t* wert;
        const char16_t* erwartet;
    };
    const M faelle[] = {
        {u"-3", u"ABCDEF", u"CDEF"},       {u"-3-", u"ABCDEF", u"C"},        {u"2-", u"ABCDEF", u"AB"},
        {u"-0", u"ABCDEF", u"AB"},         {u"-9", u"ABC", u""},             {u"-300", u"ABCDEF", u"ABCD"},
        {u"hhmm", u"14:05", u"1405"},      {u"hhmmss", u"14:05:30", u"140530"},
        {u"xx xx xx", u"ABCDEF", u"AB CD EF"}, {u"xx xx xx", u"ABC", u"AB C"},
        {u"", u" ", u" "},                 {u"", u"  AB  ", u"AB"},          {u"abc", u"ABCDEF", u"ABC"},
        {u"999,99", u"3.14159", u"3,14"},  {u"QRBJO31", u"JO41AB", u""},     {u"QRBJO31AB", u"JO41", u""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FormatMaskeAnwenden(f.maske, f.wert), String(f.erwartet)) << StringToUtf8(f.maske);

    EXPECT_EQ(FormatMaskeAnwenden(u"BAND", u"14.025"), Baender().Freq2BandName(14.025, eBandnameMitFrageZeichen));
    EXPECT_FALSE(FormatMaskeAnwenden(u"BAND", u"14.025").empty());
    const String qrb = FormatMaskeAnwenden(u"QRBJO31AB", u"JO41AB");
    ASSERT_EQ(qrb.size(), 5u);
    EXPECT_GT(std::stoi(StringToUtf8(qrb)), 50);
}

TEST_F(FeldTextTest, OwnLogbookItemsCallDataAndNotes) {
    TTestProjekt p;
    const TZuvuzevTs r = Rec9({{2, "DL1ABC/P"}, {19, "Hans"}, {1, "01.02.2021"}});
    EXPECT_EQ(QSOFeldText(&p, nullptr, 19, u"", eLbLog, &r), u"Hans");
    EXPECT_EQ(QSOFeldText(&p, nullptr, 20, u"", eLbLog, &r), u"");   // in the column list, no item
    EXPECT_EQ(QSOFeldText(&p, nullptr, 0, u"", eLbLog, &r), u"");

    // Field 23 is not stored in the QSO: the call data of the base call gives it.
    EXPECT_EQ(QSOFeldText(&p, nullptr, 23, u"", eLbLog, &r), u"");
    LegeCall(u"DL1ABC", u"DL9XYZ", u"1234");
    LegeCall(u"DK0AA", u"DK1AA");
    LegeNotiz(u"DL1ABC", u"immer nett");
    EXPECT_EQ(QSOFeldText(&p, nullptr, 23, u"", eLbLog, &r), u"DL9XYZ");
    EXPECT_EQ(QSOFeldText(&p, nullptr, 24, u"-2", eLbLog, &r), u"234");   // call data passes the mask
    {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        ASSERT_TRUE(c.FindeCall(u"DK0AA", false));
        EXPECT_EQ(QSOFeldText(&p, nullptr, 23, u"", eLbLog, &r, &c), u"DL9XYZ");   // positioned anew
        EXPECT_EQ(c.Call(), u"DL1ABC");
    }
    EXPECT_EQ(QSOFeldText(&p, nullptr, 57, u"", eLbLog, &r), u"immer nett");
    EXPECT_EQ(QSOFeldText(&p, nullptr, 58, u"", eLbLog, &r), u"C");
    const TZuvuzevTs fremd = Rec9({{2, "G4XYZ"}});
    EXPECT_EQ(QSOFeldText(&p, nullptr, 58, u"", eLbLog, &fremd), u"");
    EXPECT_EQ(QSOFeldText(&p, nullptr, 23, u"", eLbLog, &fremd), u"");
}

TEST_F(FeldTextTest, OwnLogbookDatesAndDamagedRecords) {
    TTestProjekt p;
    TZuvuzevTs r = Rec9({{2, "DL1ABC"}, {1, "01.02.2021"}});
    bool istDatum = false;
    Integer tag = 0;
    EXPECT_EQ(QSOFeldText(&p, nullptr, 1, u"", eLbLog, istDatum, tag, &r), u"01.02.2021");
    EXPECT_TRUE(istDatum);
    EXPECT_EQ(tag, Dates().DMYtoDate(1, 2, 2021));
    EXPECT_EQ(QSOFeldText(&p, nullptr, 1, u"yyyymmdd", eLbLog, istDatum, tag, &r), u"20210201");

    // A stored text that is no date is not marked as a date and keeps its text.
    LBFeldSchreiben9(r, 1, "kein Datum");
    tag = 0;
    EXPECT_EQ(QSOFeldText(&p, nullptr, 1, u"", eLbLog, istDatum, tag, &r), u"kein Datum");
    EXPECT_FALSE(istDatum);
    EXPECT_EQ(tag, -1);
    EXPECT_EQ(QSOFeldText(&p, nullptr, 1, u"dd.mm.yyyy", eLbLog, istDatum, tag, &r), u"kein Datum");
    EXPECT_FALSE(istDatum);

    // A zero length byte in the middle ends the walk; LBLaenge 0 reads nothing.
    TZuvuzevTs d = Rec9({{2, "DL1ABC"}, {19, "Hans"}});
    d.LB[8] = 0;
    EXPECT_EQ(QSOFeldText(&p, nullptr, 2, u"", eLbLog, &d), u"DL1ABC");
    EXPECT_EQ(QSOFeldText(&p, nullptr, 19, u"", eLbLog, &d), u"");
    d.LBLaenge = 0;
    EXPECT_EQ(QSOFeldText(&p, nullptr, 2, u"", eLbLog, &d), u"");
    d.LBLaenge = 100000;   // beyond the block: the walk stays inside it
    EXPECT_EQ(QSOFeldText(&p, nullptr, 19, u"", eLbLog, &d), u"");
}

TEST_F(FeldTextTest, Placeholders) {
    TTestProjekt p;
    const TZuvuzevTs r = Rec9({{2, "DL1ABC"}});
    setups.getEigDaten()->Name_ = u"Otto";
    EXPECT_EQ(QSOFeldText(&p, nullptr, 2, u"__QSLManager__", eLbLog, &r), u"");
    EXPECT_EQ(QSOFeldText(&p, nullptr, 2, u"__EigName__", eLbLog, &r), u"Otto");
    // Written in small letters it is no placeholder but a mask (cut to its length).
    EXPECT_EQ(QSOFeldText(&p, nullptr, 2, u"__eign", eLbLog, &r), u"DL1ABC");
    EXPECT_EQ(QSOFeldText(&p, nullptr, 2, u"__ei", eLbLog, &r), u"DL1A");
    // Without prefix data the bureau placeholder finds no bureau.
    EXPECT_EQ(QSOFeldText(&p, nullptr, 2, u"__Bureau__", eLbLog, &r), u"");
}

TEST_F(FeldTextTest, EachForeignKind) {
    struct K {
        Byte typ;
        TZuvuzevTs rec;
        Integer spalte;
        const char16_t* erwartet;
    };
    const K faelle[] = {
        {1, KurzText("DL1ABC  J\x84ger 20210201"), 2, u"Jäger"},
        {1, KurzText("DL1ABC  J\x84ger 20210201"), 3, u"2021-02-01"},
        {2, KurzText("DL1ABC;Hans;Berlin"), 2, u"Hans"},
        {2, KurzText("DL1ABC;Hans;Berlin"), 4, u""},
        {3, KurzText("DL1ABC  Hans  20210201"), 2, u"Hans"},
        {6, Items({"DL1ABC", "Hans", "Berlin"}), 3, u"Berlin"},
        {6, Items({"DL1ABC", "Hans", "Berlin"}), 5, u""},
        {7, Zeile("A;B;"), 2, u"B"},
        {7, Zeile("A;B;"), 3, u""},
        {14, Zeile("DL1ABC;Hans"), 2, u"Hans"},
        {15, Zeile("DL1ABC;Hans"), 1, u"DL1ABC"},
        {16, Zeile("DL1ABC;;Berlin"), 3, u"Berlin"},
        {4, Zeile("DL1ABC;Hans"), 1, u""},   // no such kind
    };
    for (const auto& k : faelle) {
        TFremdProjekt p(k.typ);
        p.spalte(1, "CALL", 8);
        p.spalte(2, "NAME", 6);
        p.spalte(3, "QSO_DATE", 8, k.typ == 1 ? 'D' : 'C');
        bool istDatum = false;
        Integer tag = 0;
        EXPECT_EQ(QSOFeldText(&p, nullptr, k.spalte, u"", eLbLog, istDatum, tag, &k.rec), String(k.erwartet))
            << int(k.typ) << " " << k.spalte;
        EXPECT_EQ(istDatum, k.typ == 1 && k.spalte == 3);
    }
}

TEST_F(FeldTextTest, ForeignDateColumnsAndTheOldRecord) {
    TFremdProjekt p(7);
    p.spalte(1, "QSO_DATE", 8, 'd', "1.2.99");
    p.spalte(2, "TIME_ON", 4, 'T', "0123");
    bool istDatum = false;
    Integer tag = 0;
    TZuvuzevTs r = Zeile("1.2.21;0905");
    EXPECT_EQ(QSOFeldText(&p, nullptr, 1, u"", eLbLog, istDatum, tag, &r), u"2021-02-01");
    EXPECT_TRUE(istDatum);
    EXPECT_EQ(QSOFeldText(&p, nullptr, 2, u"", eLbLog, istDatum, tag, &r), u"09:05");
    EXPECT_FALSE(istDatum);
    r = Zeile("31.13.21;0905");
    EXPECT_EQ(QSOFeldText(&p, nullptr, 1, u"", eLbLog, istDatum, tag, &r), u"31.13.21");
    EXPECT_FALSE(istDatum);

    TTestProjekt alt(5, u"KORVANE");
    TdbQSO q(&alt, eLbLog, eDBFlushNein, eTreiberSQLite);
    TZuvUzevN2000 n{};
    n.amCall = std::string("DL1ABC");
    n.amDatum = Dates().DMYtoDate(3, 4, 1999);
    q.setRec(n);
    EXPECT_EQ(QSOFeldText(&alt, &q, 1, u"", eLbLog), u"DL1ABC");
    EXPECT_EQ(QSOFeldText(&alt, &q, 2, u"", eLbLog, istDatum, tag), u"1999-04-03");
    EXPECT_TRUE(istDatum);
    n.amDatum = 0;
    q.setRec(n);
    QSOFeldText(&alt, &q, 2, u"", eLbLog, istDatum, tag);
    EXPECT_FALSE(istDatum);
    EXPECT_EQ(tag, -1);
    TTestProjekt anderes(5, u"ANDERES");
    TdbQSO q2(&anderes, eLbLog, eDBFlushNein, eTreiberSQLite);
    q2.setRec(n);
    EXPECT_EQ(QSOFeldText(&anderes, &q2, 1, u"", eLbLog), u"");
}

// The columns of one record read through TQSOFremdZeile answer what QSOFeldText answers for each
// column alone, with and without a mask: every kind, date and time columns, a value holding the
// separator, 8-bit characters, a separator above 0x7F, columns past the end of the line and
// outside 1 to 52; a record of another kind reads empty.
TEST_F(FeldTextTest, AForeignRowReadAtOnceAnswersEachColumnAsAReadOfItsOwn) {
    struct K {
        Byte typ;
        TZuvuzevTs rec;
        char trennz = ';';
    };
    const K faelle[] = {
        {1, KurzText("DL1ABC  J\x84ger 20210201 0905")},
        {2, KurzText("DL1ABC;Hans;1.2.21;0905")},
        {3, KurzText("DL1ABC  Hans  20210201")},
        {6, Items({"DL1ABC", "Hans", "1.2.21", "0905"})},
        {7, Zeile("DL1ABC;" + LBWertMaskieren("Ha;ns", ';') + ";31.13.21;0905;")},
        {7, Zeile("")},
        {7, Zeile("DL1\xE4" "BC;M\x9Aller\xA7x;1.2.21;0905")},
        {7, Zeile("DL1ABC\xA7" + LBWertMaskieren("M\xFCl\xA7ler", '\xA7') + "\xA7" "1.2.21\xA7" "0905"), '\xA7'},
        {14, Zeile("  DL1ABC  ;Hans;1.2.21;9")},
        {15, Zeile("DL1ABC;Hans")},
        {16, Zeile("DL1ABC;;1.2.21;0905;x;y;z")},
    };
    for (const auto& k : faelle) {
        TFremdProjekt p(k.typ);
        p.ll.Trennz = k.trennz;
        p.spalte(1, "CALL", 8);
        p.spalte(2, "NAME", 6);
        p.spalte(3, "QSO_DATE", 8, k.typ == 1 || k.typ == 3 ? 'D' : 'd', "1.2.99");
        p.spalte(4, "TIME_ON", 4, 'T', "0123");
        TQSOFremdZeile z;
        ASSERT_TRUE(z.Lade(&p, &k.rec)) << int(k.typ);
        EXPECT_TRUE(z.Geladen(&k.rec));
        for (Integer i = -1; i <= 54; ++i) {
            EXPECT_EQ(z.Text(i), QSOFeldText(&p, nullptr, i, u"", eLbLog, &k.rec)) << int(k.typ) << " " << i;
            for (const char16_t* maske : {u"hh:mm:ss", u"yyyymmdd", u"-2", u"3", u"__QSLManager__"})
                EXPECT_EQ(z.Text(i, maske), QSOFeldText(&p, nullptr, i, maske, eLbLog, &k.rec))
                    << int(k.typ) << " " << i << " " << StringToUtf8(maske);
        }
    }
    for (Byte typ : {Byte{4}, Byte{9}}) {
        TFremdProjekt p(typ);
        p.spalte(1, "CALL", 8);
        const TZuvuzevTs r = Zeile("DL1ABC");
        TQSOFremdZeile z;
        EXPECT_FALSE(z.Lade(&p, &r));
        EXPECT_FALSE(z.Geladen(&r));
        EXPECT_EQ(z.Text(1), u"");
    }
    // The next row in the same buffer: after Vergiss the columns are those of the new line, also
    // a column not read before and one now past the end of the line.
    TFremdProjekt p(7);
    p.spalte(1, "CALL", 8);
    p.spalte(2, "NAME", 6);
    p.spalte(3, "QTH", 6);
    TZuvuzevTs r = Zeile("DL1ABC;Hans;Bonn");
    TQSOFremdZeile z;
    ASSERT_TRUE(z.Lade(&p, &r));
    EXPECT_EQ(z.Text(1), u"DL1ABC");
    EXPECT_EQ(z.Text(3), u"Bonn");
    r = Zeile("OK1XY;Jan");
    z.Vergiss();
    EXPECT_FALSE(z.Geladen(&r));
    ASSERT_TRUE(z.Lade(&p, &r));
    EXPECT_EQ(z.Text(1), u"OK1XY");
    EXPECT_EQ(z.Text(2), u"Jan");
    EXPECT_EQ(z.Text(3), u"");
}

}  // namespace

namespace {

// A logbook whose column list cannot be read.
class TKaputtProjekt : public TTestProjekt {
public:
    const std::vector<TQSOLBFeld>& Feldliste() const override { throw std::runtime_error("Feldliste kaputt"); }
};

TEST_F(FeldTextTest, FailuresAreWrittenToTheProtocol) {
    const String o = ordner;
    SetProtokollHooks({[o] { return o; }, [] { return String(u"korvane"); }});
    ProtokollAktiv = true;
    TKaputtProjekt p;
    const TZuvuzevTs r = Rec9({{2, "DL1ABC"}});
    bool istDatum = true;
    Integer tag = 0;
    EXPECT_EQ(QSOFeldText(&p, nullptr, 2, u"", eLbLog, istDatum, tag, &r), u"");
    EXPECT_FALSE(istDatum);
    ProtokollAktiv = false;
    const std::string pfad = ProtokollDateiPfad();
    SetProtokollHooks({});
    std::ifstream in(pfad, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("exception QSOFeldText Feldliste kaputt"), std::string::npos) << text;
}

}  // namespace

namespace {

TEST_F(FeldTextTest, QslRouteOfAnOldRecord) {
    {
        TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
        db.Clear();
        db.SetCall(u"DL1ABC");
        db.SetQSLvia(u"DL9XYZ");
        ASSERT_TRUE(db.Add(eDBAddStd));
    }
    const Integer tag = Dates().DMYtoDate(1, 2, 2021);
    EXPECT_EQ(QSLviaZuQSO(u"DL1ABC/P", tag, 3600, true), u"DL9XYZ");
    EXPECT_EQ(QSLviaZuQSO(u"DL1ABC", tag, 3600, false), u"");
    EXPECT_EQ(QSLviaZuQSO(u"G4XYZ", tag, 3600, true), u"");
}

}  // namespace
