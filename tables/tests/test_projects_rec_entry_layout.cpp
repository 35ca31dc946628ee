// QSO entry window layout settings of the logbook record.
#include "test_projects_rec_fixture.h"

#include "core/settings/setups.h"

using namespace rectest;

namespace {

using EntryLayoutTest = ProjectRecTest;

// Checks how the entry window layout of a logbook is kept, by writing through the setters, looking
// at the raw bytes of neuRecProject() and reading back through the getters. Pane choices go
// through a code table, and the layout mode picks which field a value lands in. Splitter positions
// of the standard mode live in the record, while those of the other modes go through the fixture's
// hooks into its registry map. The narrow-window answer also depends on the global oSetups and on
// the call list engRufzeichen. Label and evaluation objects show what comes back for kinds without
// these fields.
TEST_F(EntryLayoutTest, PaneCodesBothWays) {
    const struct {
        enumLEFenster f;
        Byte code;
    } faelle[] = {{efNone, 6},     {efEingabe, 0},  {efLog, 1},           {efRunde, 7},         {efWeitere, 8},
                  {efCluster, 3},  {efStat, 2},     {efSat, 5},           {efKarte, 4},         {efQuickCheck, 9},
                  {efSchnelleingabe, 10}, {efWebBrowserHaupt1, 11}, {efWebBrowserHaupt2, 13}};
    for (const auto& f : faelle) {
        EXPECT_EQ(LEFenster2byte(f.f), f.code) << int(f.f);
        // efEingabe is written as 0, but 0 reads back as efNone, because 0 is also what a zeroed
        // record holds. The way back is therefore left out for this one pane.
        if (f.f != efEingabe) {
            EXPECT_EQ(Byte2LEFenster(f.code), f.f) << int(f.code);
        }
    }
    // Codes without a pane fall back to efNone. 12 is a gap between the two browser panes 11 and
    // 13, and 14 is the first code past the table.
    for (Byte b : {0, 12, 14, 255}) EXPECT_EQ(Byte2LEFenster(b), efNone) << int(b);
}

TEST_F(EntryLayoutTest, PanesAndFlagsPerModeAtTheirOffsets) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.setLEAnzeigeUnten2(efCluster, eLELayoutPapier);
    p.setLEAnzeigeUnten1(efWebBrowserHaupt2, eLELayoutStd);
    p.setLEAnzeigerechts2(efKarte, eLELayoutXPress);
    p.setLEEingabeunten(true, eLELayoutXPress);
    p.setexternclusternichtschliessen(7, eLELayoutPapier);
    // Mode 3 has no setter target, so this call must change nothing; the zero bytes checked
    // further down prove it.
    p.setLEAnzeigeUnten3(efLog, enumLELayoutMode(3));
    const Byte* b = Bytes(&p.neuRecProject());
    EXPECT_EQ(b[14271], 3);
    // The record keeps the pane code and not the enum value: efWebBrowserHaupt2 is 13, as in the
    // code table.
    EXPECT_EQ(b[4836], 13);
    EXPECT_EQ(b[14281], 4);
    EXPECT_EQ(b[14287], 1);
    // This setting is a number and not a flag, so 7 has to survive unchanged instead of being
    // reduced to 1.
    EXPECT_EQ(b[14289], 7);
    EXPECT_EQ(p.LEAnzeigeUnten2(eLELayoutPapier), efCluster);
    EXPECT_EQ(p.LEAnzeigeUnten1(eLELayoutStd), efWebBrowserHaupt2);
    EXPECT_EQ(p.LEAnzeigeUnten3(eLELayoutStd), efNone);  // stored 0
    EXPECT_EQ(p.LEAnzeigeUnten3(enumLELayoutMode(3)), efNone);
    EXPECT_TRUE(p.LEEingabeunten(eLELayoutXPress));
    EXPECT_FALSE(p.LEEingabeunten(eLELayoutStd));
    EXPECT_EQ(p.externclusternichtschliessen(eLELayoutPapier), 7);
    // Writes the unassigned code 12 past the setter, as a stored record could contain it; the
    // getter still has to answer efNone.
    p.neuRecProject().LEAnzeigeUnten3Std = 12;
    EXPECT_EQ(p.LEAnzeigeUnten3(eLELayoutStd), efNone);
    // The fields of the fourth mode stay as they are.
    EXPECT_EQ(b[14270], 0);
    EXPECT_EQ(b[14279], 0);

    // The flag is stored inverted: true becomes 0 and false becomes 255. A record that was never
    // set therefore reads as narrow.
    p.setLEFenstereng(true, eLELayoutStd);
    EXPECT_EQ(b[14629], 0);
    p.setLEFenstereng(false, eLELayoutStd);
    EXPECT_EQ(b[14629], 255);
    EXPECT_FALSE(p.LEFenstereng(eLELayoutStd));
    EXPECT_TRUE(p.LEFenstereng(eLELayoutPapier));  // stored 0: narrow
    EXPECT_TRUE(p.LEFenstereng(enumLELayoutMode(5)));
    // An evaluation answers with the same default as an untouched logbook, narrow.
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    EXPECT_TRUE(d.LEFenstereng(eLELayoutStd));
}

TEST_F(EntryLayoutTest, CallsInTheNarrowListForceTheNarrowWindow) {
    ToSetups* vorher = oSetups;
    ToSetups setups;
    // oSetups points at a local object from here on, so it must be put back before the function
    // ends. An ASSERT added in between could return early and leave the global pointing at a
    // destroyed object; EXPECT carries on.
    oSetups = &setups;
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.setAbweichendesRufzeichen(u"DL9XYZ");
    // The record itself says not narrow, so a true answer below can come only from the call list.
    p.setLEFenstereng(false, eLELayoutStd);
    // The list is separated by commas, and the call is found despite its lower case and the blank
    // in front of it.
    engRufzeichen = u"DA0AB, dl9xyz";
    EXPECT_TRUE(p.LEFenstereng(eLELayoutStd));
    // An entry that is just the beginning of the call does not count, so the stored value decides
    // again.
    engRufzeichen = u"DL9XY";
    EXPECT_FALSE(p.LEFenstereng(eLELayoutStd));
    oSetups = vorher;
}

TEST_F(EntryLayoutTest, SplittersInRecordForStandardAndRegistryForTheOtherModes) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.setsplitterunten1(efKarte, 180, eLELayoutPapier);
    // The fixture builds the key from the name, a # and the pane code, and efKarte has code 4. The
    // name ends in p for this mode and in x for eLELayoutXPress.
    EXPECT_EQ(registry[u"su1p#4"], 180);
    EXPECT_EQ(p.getsplitterunten1(efKarte, eLELayoutPapier), 180);
    EXPECT_EQ(p.getsplitterunten1(efKarte, eLELayoutStd), 0);
    // The record was zeroed at the start and must still be, since the other modes write nothing
    // into it. ASSERT stops at the first differing byte instead of reporting thousands.
    for (size_t i = 0; i < sizeof(TRecProject); ++i) ASSERT_EQ(Bytes(&p.neuRecProject())[i], 0) << i;

    p.setsplitterrechts1(efLog, 70000, eLELayoutStd);   // pane code 1: element 1, low 16 bits
    p.setsplitteruntenv3(efWebBrowserHaupt2, 321, eLELayoutStd);  // pane code 13
    p.setsplitterrechtsv2(efKarte, 5, eLELayoutXPress);
    const Byte* b = Bytes(&p.neuRecProject());
    // 70000 - 65536 = 4464, stored low byte first.
    EXPECT_EQ(b[12238] | b[12239] << 8, 4464);
    // Elements are two bytes wide and the first belongs to code 1, so code 13 lies (13 - 1) * 2 =
    // 24 bytes in.
    EXPECT_EQ(b[12797 + 24] | b[12797 + 25] << 8, 321);
    EXPECT_EQ(registry[u"srv2x#4"], 5);
    EXPECT_EQ(p.getSplitterrechts1(efLog, eLELayoutStd), 4464);
    EXPECT_EQ(p.getsplitteruntenv3(efWebBrowserHaupt2, eLELayoutStd), 321);

    // The entry pane has no element in standard mode: nothing in front of the array changes.
    const Byte vorher = b[12237];
    p.setsplitterrechts1(efEingabe, 99, eLELayoutStd);
    EXPECT_EQ(b[12237], vorher);
    // efEingabe has code 0, in front of the first element, so the getter answers 0 without
    // touching the array.
    EXPECT_EQ(p.getSplitterrechts1(efEingabe, eLELayoutStd), 0);

    // 0 means not set and stays 0. Other values are limited to 60 to 200 on reading: 59 gives 60
    // and 250 gives 200.
    const struct {
        Integer gespeichert;
        Word gelesen;
    } grenzen[] = {{0, 0}, {1, 60}, {30, 60}, {59, 60}, {60, 60}, {200, 200}, {250, 200}};
    for (const auto& g : grenzen) {
        p.setsplitterobenunten_(g.gespeichert, eLELayoutStd);
        EXPECT_EQ(p.getsplitterobenunten_(eLELayoutStd), g.gelesen) << g.gespeichert;
    }
    // The setter stored the last value, 250, as it came; the limit is applied in the getter alone.
    EXPECT_EQ(b[14580], 250);
    p.setsplitterobenunten_(150, eLELayoutPapier);
    // This splitter belongs to no pane, so its key carries code 0.
    EXPECT_EQ(registry[u"soup#0"], 150);
    EXPECT_EQ(p.getsplitterobenunten_(eLELayoutPapier), 150);

    TdbProjectBase l(eProjectLabel, 0, eTreiberSQLite);
    l.setsplitterunten2(efLog, 5, eLELayoutPapier);
    // count() looks without inserting; registry[...] would create the very entry that must be
    // absent.
    EXPECT_EQ(registry.count(u"su2p#1"), 0u);
    EXPECT_EQ(l.getsplitterunten2(efLog, eLELayoutStd), 0);
}

TEST_F(EntryLayoutTest, SingleSettings) {
    TdbProjectBase p(eProjectProjectTemp, 0, eTreiberSQLite);
    p.setSplittervh_rechts(true);
    p.setaktlbmode(eLELayoutXPress);
    p.setLEbtnKlein(2);
    p.setLETop(-10);
    p.setLEWidth(1024);
    p.setleLetztelfdnr(77);
    p.setLetzteletempremarks(u"Contest am Wochenende!!");
    p.setWeitDatentop(33);
    p.setPrefposx(400);
    p.setLEScaleFelder(true);
    p.setLEScaleListe(false);
    p.setLEScaleSpeichern(true);
    p.setLEScaleI(-2);
    const Byte* b = Bytes(&p.neuRecProject());
    EXPECT_EQ(b[12837], 1);
    EXPECT_EQ(b[14291], 2);
    EXPECT_EQ(b[4838], 2);
    // The low byte of -10 is 256 - 10 = 246, or 0xF6.
    EXPECT_EQ(b[12471], 0xF6);
    EXPECT_EQ(b[14189] | b[14190] << 8, 1024);
    EXPECT_EQ(b[12482], 77);
    // The field takes 20 characters; the remaining three are cut off.
    EXPECT_EQ(TextBei(b, 14292), "Contest am Wochenend");
    EXPECT_EQ(b[11437], 33);
    EXPECT_EQ(b[3171] | b[3172] << 8, 400);
    // The scale flags for fields and list are stored inverted, true as 0 and false as 255, whereas
    // LEScaleSpeichern two checks below keeps true as 1.
    EXPECT_EQ(b[14387], 0);
    EXPECT_EQ(b[14388], 255);
    EXPECT_EQ(b[14390], 1);
    EXPECT_EQ(b[14391], 0xFE);
    EXPECT_EQ(p.aktlbmode(), eLELayoutXPress);
    EXPECT_TRUE(p.LEScaleFelder());
    EXPECT_FALSE(p.LEScaleListe());
    EXPECT_TRUE(p.LEScaleAndere());  // stored 0
    EXPECT_EQ(p.LEScaleI(), -2);
    EXPECT_EQ(p.leletztelfdnr(), 77);

    // The prefix window position of an evaluation is the active logbook's; its setter does not forward.
    Aktiv().setPrefPosy(250);
    // p is not the active logbook, so nothing set on it above can show up in this evaluation.
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    EXPECT_EQ(d.PrefPosy(), 250);
    d.setPrefPosy(1);
    EXPECT_EQ(Aktiv().PrefPosy(), 250);
    EXPECT_EQ(d.letop(), 0);
}

}  // namespace
