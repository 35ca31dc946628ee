// Defaults of a new logbook: the built-in column table, the switches by screen height, the entry
// presets, the field numbers by program generation, and creating a logbook through the
// logbook management.
#include "test_projects_ops_fixture.h"

#include "foundation/dictionary.h"
#include "tables/columns/caption_text.h"

#include <cstring>
#include <fstream>

namespace {

using ProjectDefaultsTest = ProjectOpsTest;

// The parameter is a reference to an array of 100, so sizeof covers the whole array and not a
// pointer. The array is returned as well so that it can be cleared inside the call that fills it.
TLBFeld* Leer(TLBFeld (&l)[100]) {
    std::memset(static_cast<void*>(l), 0, sizeof l);
    return l;
}

TEST_F(ProjectDefaultsTest, BuiltInColumnTableRows) {
    TLBFeld l[100];
    // Row number 0 asks for the whole table, while 1 to 56 fill one row. Row n lands at index n -
    // 1, which is why the check below reads l[f.pos - 1].
    oProjecte->InitProjectKV3(0, Leer(l), eProjectProject);
    const struct {
        int pos;
        const char* name;
        const char* bem;
        Byte wert, keylen, empf, laenge, fest, stat, intern, benutzt;
    } faelle[] = {
        {1, "Call", "Rufzeichen Gegenstation", 2, 14, 14, 14, 1, 0, 0, 1},
        {3, "UTC", "Startzeit des QSO (UTC)", 44, 0, 8, 8, 1, 0, 0, 1},
        {8, "Locator", "Locator der Gegenstation", 6, 6, 6, 6, 1, 1, 0, 1},
        {22, "US-County", "US-County QSO-Partner", 9, 10, 10, 27, 0, 1, 0, 1},
        {44, "LCZus", "Feld wird intern genutzt.", 46, 6, 6, 6, 1, 0, 1, 1},
        {48, "res", "reserviert", 0, 0, 0, 0, 1, 0, 1, 0},
        {50, "res", "reserviert", 0, 0, 0, 0, 1, 0, 1, 0},
        {54, "L 10", "keine Inhaltsvorgabe", 78, 6, 10, 255, 0, 0, 0, 1},
        {56, "res", "Erweiterung Notiz", 87, 0, 0, 0, 1, 0, 1, 1},
    };
    for (const auto& f : faelle) {
        const TLBFeld& e = l[f.pos - 1];
        EXPECT_EQ(e.FeldName, std::string_view(f.name)) << f.pos;
        EXPECT_EQ(e.Bemerkung, std::string_view(f.bem)) << f.pos;
        EXPECT_EQ(e.Wert, f.wert) << f.pos;
        EXPECT_EQ(e.keylen, f.keylen) << f.pos;
        EXPECT_EQ(e.keylenempfohlen, f.empf) << f.pos;
        EXPECT_EQ(e.FeldLaenge, f.laenge) << f.pos;
        EXPECT_EQ(e.Fest, f.fest) << f.pos;
        EXPECT_EQ(e.stat, f.stat) << f.pos;
        EXPECT_EQ(e.intern, f.intern) << f.pos;
        EXPECT_EQ(e.benutzt, f.benutzt) << f.pos;
    }
    for (int i = 56; i < 100; ++i) EXPECT_EQ(l[i].Wert, 0) << i;
}

TEST_F(ProjectDefaultsTest, SingleRowsAndTheAwardVariant) {
    TLBFeld l[100];
    Leer(l);
    l[47].Optionen = 5;  // fields outside the table stay
    oProjecte->InitProjectKV3(48, l, eProjectAuswertung);
    EXPECT_EQ(l[47].FeldName, std::string_view("Eingreicht"));
    EXPECT_EQ(l[47].Wert, 70);
    EXPECT_EQ(l[47].benutzt, 1);
    EXPECT_EQ(Integer(l[47].Optionen), 5);
    EXPECT_EQ(l[46].Wert, 0);  // only the asked row
    oProjecte->InitProjectKV3(49, l, eProjectAuswertung);
    // The umlaut is written as the byte 0xE4 because the record stores Windows-1252. The hex
    // escape ends before the t, which is not a hex digit.
    EXPECT_EQ(l[48].FeldName, std::string_view("Best\xE4tigt"));  // Windows-1252

    // The same row is filled again for a logbook: where an award evaluation has its own column,
    // the logbook gets a reserved entry with number 0 that is not in use.
    oProjecte->InitProjectKV3(48, l, eProjectProject);
    EXPECT_EQ(l[47].FeldName, std::string_view("res"));
    EXPECT_EQ(l[47].benutzt, 0);
    EXPECT_EQ(l[47].intern, 1);

    TLBFeld vorher[100];
    std::memcpy(static_cast<void*>(vorher), l, sizeof l);
    // Numbers above 56 are ignored, both those that would still lie inside the array, 57 and 100,
    // and the largest Byte value 255, which would lie behind its end. The comparison covers the
    // full array.
    for (Byte nr : {Byte(57), Byte(100), Byte(255)}) oProjecte->InitProjectKV3(nr, l, eProjectProject);
    EXPECT_EQ(std::memcmp(vorher, l, sizeof l), 0);
}

TEST_F(ProjectDefaultsTest, NewLogbookSwitchesFollowTheScreenHeight) {
    for (Integer h : {768, 600}) {
        hoehe = h;
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        p.Clear();
        TRecProject& r = p.neuRecProject();
        // Two fields get values that differ from the expected defaults, so the zeros checked below
        // show that InitProjectVonNull really sets them and does not rely on Clear.
        r.stabn20m = 1;
        r.Exportart = 4;
        p.InitProjectVonNull();
        // A height of 600 sets the five fields below to 1, a height of 768 sets them to 0. The
        // limit of 700 is just a value between the two cases, so this test does not pin down where
        // the change happens.
        const Byte klein = h < 700 ? 1 : 0;
        EXPECT_EQ(r.stabnam, klein) << h;
        EXPECT_EQ(r.stabnsstv, klein) << h;
        EXPECT_EQ(r.stabnsonstige, klein) << h;
        EXPECT_EQ(r.stabclnloc, klein) << h;
        EXPECT_EQ(r.stabclnDOK, klein) << h;
        EXPECT_EQ(r.stabn3c, 1);
        EXPECT_EQ(r.stabn630m, 1);
        EXPECT_EQ(r.stabclnrtty, 1);
        EXPECT_EQ(r.stabn20m, 0);
        EXPECT_EQ(r.stabcl8m, 0);
        EXPECT_EQ(r.Exportart, 0);
        EXPECT_EQ(r.abgleichnachimport, 1);
        EXPECT_EQ(r.LogVorgabe.L_.amQSL_w, ' ');
        EXPECT_EQ(r.LogVorgabe.L_.amQSL_r, ' ');
        EXPECT_EQ(r.LogVorgabe.L_.amEigLoc, std::string_view("JO31AB"));
        EXPECT_EQ(r.LBFelder_50[0].FeldName, std::string_view("Call"));
        EXPECT_EQ(r.LBFelder_50[47].Wert, 0);  // a logbook has no award columns
        // The column list is split over two arrays, rows 1 to 50 in LBFelder_50 and the rest in
        // LBFelder_10. Row 56 is therefore index 56 - 50 - 1 = 5.
        EXPECT_EQ(r.LBFelder_10[5].Wert, 87);
    }
}

TEST_F(ProjectDefaultsTest, AwardEvaluationGetsTheAwardColumns) {
    TdbProject d(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    d.Clear();
    d.InitProjectKV3();
    EXPECT_EQ(d.neuRecAuswertung().LBFelder_50[47].FeldName, std::string_view("Eingreicht"));
    EXPECT_EQ(d.neuRecAuswertung().LBFelder_50[49].Wert, 72);
}

TEST_F(ProjectDefaultsTest, FieldNumbersByProgramGeneration) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    const struct {
        const char* prog;
        Integer indexe, utc, rufz, datum;
    } faelle[] = {
        {"KORVANE7", 35, 28, 2, 1}, {"KORVANE4", 35, 28, 2, 1}, {"KORVANE3", 30, 28, 2, 1},
        {"KORVANE", 16, 3, 1, 2},   {"FREMD", 16, 99, 99, 99},
    };
    for (const auto& f : faelle) {
        p.Clear();
        TLZuvuzev& ll = p.neuRecProject().LL;
        ll.Zuvuzevprogramm = f.prog;
        // 99 is a marker that no known program name yields as a real number. An unknown program
        // name leaves the three field numbers alone, so 99 stays, but it still gets 16 indexes.
        ll.UTCNr = ll.RufZNr = ll.DatumNr = 99;
        p.setIndexe_und_Feldnummern();
        EXPECT_EQ(Integer(ll.QSOIndexe), f.indexe) << f.prog;
        EXPECT_EQ(Integer(ll.LBIndexe), f.indexe) << f.prog;
        EXPECT_EQ(Integer(ll.UTCNr), f.utc) << f.prog;
        EXPECT_EQ(Integer(ll.RufZNr), f.rufz) << f.prog;
        EXPECT_EQ(Integer(ll.DatumNr), f.datum) << f.prog;
    }
    p.Clear();
    p.neuRecProject().LL.Zuvuzevprogramm = "KORVANE7";
    p.setIndexe_und_Feldnummern();
    EXPECT_EQ(p.neuRecProject().LL.M10Nr, 82);
    EXPECT_EQ(p.neuRecProject().LL.LogNotizNr, 66);
    p.Clear();
    p.neuRecProject().LL.Zuvuzevprogramm = "KORVANE";
    p.setIndexe_und_Feldnummern();
    EXPECT_EQ(Integer(p.neuRecProject().LL.BandNr), 0);
    EXPECT_EQ(p.neuRecProject().LL.WAENr, 32);
}

TEST_F(ProjectDefaultsTest, LogbookManagementCreatesTheFileNameFromTheNumber) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(p, u"Contest"));
    const Integer a = p.autore();
    // The record number is padded to five digits behind LB6: number 1 gives LB600001.DAT. The
    // number exists once the row has been added, so the name cannot be settled before that.
    EXPECT_EQ(p.ImportDatei(), u"LB6" + String(5 - IntToStr(a).size(), u'0') + IntToStr(a) + u".DAT");
    EXPECT_EQ(p.DateiTyp(), 9);
    EXPECT_EQ(Integer(p.neuRecProject().LL.QSOIndexe), 35);
    TdbProject t(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.FindeNr(a));
    EXPECT_EQ(t.Name(), u"Contest");
    EXPECT_EQ(t.ImportDatei(), p.ImportDatei());
    EXPECT_EQ(t.neuRecProject().LBFelder_50[1].FeldName, std::string_view("Datum"));

    // The usual file name is taken in the logbook folder: the short form.
    const Integer b = a + 1;
    const std::string name = "LB6" + std::string(5 - std::to_string(b).size(), '0') + std::to_string(b) + ".DAT";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // on disk before the logbook is created. The ASSERT on the number below matters, because the
    // prepared name blocks the usual form for number b alone.
    std::ofstream(dir_ / "DirZuvuzev" / name) << "x";
    TdbProject q(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(q, u"Zweit"));
    ASSERT_EQ(q.autore(), b);
    // The short form has three digits behind LBKV6, so number 2 gives LBKV6002.DAT. Both forms
    // have eight characters before the dot.
    EXPECT_EQ(q.ImportDatei(), u"LBKV6" + String(3 - IntToStr(b).size(), u'0') + IntToStr(b) + u".DAT");
}

TEST_F(ProjectDefaultsTest, ColumnModelOfANewLogbook) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(p, u"Modell"));
    for (Byte e : {Byte(0), Byte(1), Byte(2), Byte(8), Byte(128)}) EXPECT_EQ(p.GlobCNr2Feldname(17, false, e, false, false), u"Band");
    EXPECT_EQ(p.GlobCNr2Feldname(28, false, 1, false, false), p.GlobCNr2Feldname(44, false, 1, false, false));
    // Field 46 is the internal column from row 44 and field 70 belongs to award evaluations; in a
    // logbook neither has a name to show.
    EXPECT_EQ(p.GlobCNr2Feldname(46, false, 1, false, false), u"");
    EXPECT_EQ(p.GlobCNr2Feldname(70, false, 1, false, false), u"");
    EXPECT_EQ(p.GlobCNr2Feldrang(46, false), u"");
    EXPECT_EQ(p.getZielFormatString(2, false), String(16, u'c'));
    EXPECT_EQ(p.GlobCNr2Feldindex(19), 19);

    // Keys: Call 5, date 6, locator 7; no key, no sort choice.
    EXPECT_EQ(p.GlobCNr2KeyNr_neu(2, false), 5);
    EXPECT_EQ(p.GlobCNr2KeyNr_neu(1, false), 6);
    EXPECT_EQ(p.GlobCNr2KeyNr_neu(6, false), 7);
    EXPECT_EQ(p.GlobCNr2KeyNr_neu(16, false), -1);
    EXPECT_EQ(p.KeyNr2GlobCNr(6), 1);
    // An unknown key number falls back to field 1, the date, instead of giving -1 as the opposite
    // direction does for a field without a key.
    EXPECT_EQ(p.KeyNr2GlobCNr(200), 1);
    EXPECT_EQ(p.GlobCNr2SortListIndex(16, false, false), -1);
    EXPECT_EQ(p.GlobCNr2SortListIndex(2, false, false), 0);
    EXPECT_EQ(p.getKeyLen(2, false), 14);
    EXPECT_EQ(p.getKeyLen(99, false), 0);
    EXPECT_EQ(p.GlobCNr2Internindex(44), 3);
    bool neu = true;
    EXPECT_EQ(p.SortlistIndex2KeyNr(0, eLbLog, neu, false, false), 5);
    EXPECT_FALSE(neu);
    EXPECT_EQ(p.SortlistIndex2GlobCNr(1, 0, false, false), 1);
    EXPECT_EQ(p.GlobCNr2KeyNr(1, eLbLog, false, false), 6);

    // Default column orders.
    const int log[] = {1, 44, 2, 16, 17, 13, 12, 19, 20, 7, 6, 3, 18, 68};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(p.SpaltenNr2GlobCNr(i + 1, eLbLog, false), log[i]) << i;
    // Column 16 lies behind the 14 default columns. With false the column number itself comes
    // back, with true -1 says that there is no such column.
    EXPECT_EQ(p.SpaltenNr2GlobCNr(16, eLbLog, false), 16);
    EXPECT_EQ(p.SpaltenNr2GlobCNr(16, eLbLog, true), -1);
    EXPECT_EQ(p.SpaltenNr2GlobCNr(1, eLbQSO, false), 46);
    EXPECT_EQ(p.SpaltenNr2GlobCNr(2, eLbQSO, false), 1);
    // A stored export order reaches into its second part.
    p.getLLP()->ExportSpaltenIndexe[0] = 2;
    // Column 60 is read from index 7 of the second part, so that part begins with column 53 and
    // the first part holds 52.
    p.getLLP()->ExportSpaltenIndexe2[7] = 55;
    EXPECT_EQ(p.SpaltenNr2GlobCNr(60, eLbExpLog, false), 55);
    EXPECT_EQ(p.SpaltenNr2GlobCNr(1, eLbExpLog, false), 2);

    TStringList ts;
    p.getMatchItems(ts, false, kFnGruppiert, false, false);
    ASSERT_GT(ts.Count(), 10);
    EXPECT_EQ(ts[0], Uebersetze(u"Hauptfelder"));
    // In the grouped list index 0 is a heading, so the first field stands at index 1.
    EXPECT_EQ(p.Matchliste2GlobCNr(1, false, false), 1);
}

TEST_F(ProjectDefaultsTest, SortChoicesListsAndForeignLogbooks) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(p, u"Sortierung"));
    TStringList ts, tsi;
    p.getSortItems(ts, nullptr, false, 0, false);
    ASSERT_GT(ts.Count(), 3);
    EXPECT_EQ(ts[0], u"Call");
    EXPECT_EQ(ts[1], u"Datum");
    EXPECT_EQ(p.Key2SortlistIndex(6, false, ts, false), 1);
    p.getSortItems(ts, &tsi, false, 0, false);
    ASSERT_EQ(ts.Count(), tsi.Count());
    // Sorted as stored texts (group letter, caption, former place): "Datum ESC" before "Datum".
    for (Integer i = 1; i < ts.Count(); ++i) EXPECT_LE(tsi[i - 1][0], tsi[i][0]);
    EXPECT_LT(ts.IndexOf(u"Datum ESC"), ts.IndexOf(u"Datum"));
    const Integer call = ts.IndexOf(u"Call");
    ASSERT_GE(call, 0);
    // The second list keeps the group letter and the former place of an entry at the same index:
    // A00 is group A, place 0. The place lets a sorted entry be traced back to the unsorted list.
    EXPECT_EQ(tsi[call], u"A00");  // group A, first before sorting
    EXPECT_EQ(p.getSortStringmin(2), u"Call");
    EXPECT_EQ(p.getSortStringmin(17), u"LogCheck");

    // A stored log order, cleared again.
    p.getLLP()->LBSpaltenIndexe[0] = 19;
    EXPECT_EQ(p.SpaltenNr2GlobCNr(1, eLbLog, false), 19);
    p.LoescheSpalten(eLbLog);
    EXPECT_EQ(p.SpaltenNr2GlobCNr(1, eLbLog, false), 1);

    p.getMatchItemsFromIndex(ts, eLbLog, false, 0);
    ASSERT_EQ(ts.Count(), 14);
    EXPECT_EQ(ts[0], u"(01)  Datum");
    EXPECT_EQ(p.GetGruppenFeldCaption(ts, 44), p.GlobCNr2Feldname(44, false, 0, false, true));

    // A foreign logbook names its fields in the field block.
    TdbProject f(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    f.Clear();
    TLZuvuzev& ll = f.neuRecProject().LL;
    ll.DateiTyp = 7;
    ll.DBBlock[0].s = "CALL";
    ll.DBBlock[0].anz = 14;
    ll.DBBlock[1].s = "qsl_sent";
    ll.DBBlock[1].anz = 1;
    // The block entries are counted from 1 here: qsl_sent is DBBlock[1], so field 13 gives index
    // 2.
    EXPECT_EQ(f.GlobCNr2Feldindex(13), 2);  // found by its name in any case
    EXPECT_EQ(f.getSortStringmin(1), u"CALL");
    f.getSortItems(ts, nullptr, false, 0, false);
    EXPECT_EQ(ts.Count(), 2);
    f.getMatchItems(ts, false, kFnGruppiert, false, false);
    EXPECT_LE(ts.Count(), 52);
    EXPECT_EQ(f.getZielFormatString(1, false), String(14, u'c'));
}

}  // namespace
