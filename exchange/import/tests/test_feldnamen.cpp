// The field names of foreign logs: the normaliser and the stored import definitions.
#include "exchange/import/feldnummern.h"
#include "exchange/import/import_definitionen.h"
#include "exchange/import/log_einlesen.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TLZuvuzev Leer() {
    TLZuvuzev ll;
    // All bytes zero means empty column names and field numbers of 0, which the tests read as "no
    // column". The cast to void* keeps compilers from warning about memset on a class type.
    std::memset(static_cast<void*>(&ll), 0, sizeof ll);
    return ll;
}

// The position in the list decides the column: entry 0 becomes column 1, with the Byte as its
// width. The list must not be longer than DBBlock.
TLZuvuzev Mit(const std::vector<std::pair<const char*, Byte>>& spalten) {
    TLZuvuzev ll = Leer();
    for (size_t i = 0; i < spalten.size(); ++i) {
        ll.DBBlock[i].s = std::string_view(spalten[i].first);
        ll.DBBlock[i].anz = spalten[i].second;
    }
    return ll;
}

// Columns count from 1 while DBBlock counts from 0, so c must be at least 1; a field number of 0
// must be ruled out before calling this.
std::string Name(const TLZuvuzev& ll, Integer c) { return std::string(ll.DBBlock[c - 1].s.view()); }

TEST(Feldnamen, KnownNamesGetTheirFieldAndColumnNumber) {
    TLZuvuzev ll = Mit({{"call", 10}, {"DATUM", 8}, {"Datum", 6}, {"QSL-VIA", 10}, {"BEMERKUNG", 30}, {"TIME_ON", 4},
                        {"TIME_OFF", 4}, {" qrg ", 8}});
    Normalisiere_Feldnamen(ll, true);
    EXPECT_EQ(Name(ll, 1), "CALL");
    // The unary plus yields a plain integer value, so a byte-sized field is printed as a number
    // rather than a character when a check fails.
    EXPECT_EQ(+ll.RufZNr, 1);
    EXPECT_EQ(Name(ll, 2), "QSO_DATE");
    EXPECT_EQ(ll.DBBlock[1].formattyp, 'D');
    EXPECT_EQ(std::string(ll.DBBlock[1].Format.view()), "dd.mm.yy");
    EXPECT_EQ(+ll.DatumNr, 2);
    EXPECT_EQ(Name(ll, 3), "Datum");  // width 6: left alone
    EXPECT_EQ(Name(ll, 4), "QSL_VIA");
    EXPECT_EQ(+ll.QSLviaNr, 4);
    EXPECT_EQ(Name(ll, 5), "COMMENT");
    EXPECT_EQ(+ll.RemNr, 0);  // the new name takes effect in the next run
    EXPECT_EQ(+ll.UTCNr, 6);
    EXPECT_EQ(Name(ll, 7), "TIME_OFF");
    EXPECT_EQ(ll.DBBlock[6].formattyp, 't');
    EXPECT_EQ(Name(ll, 8), "FREQ");
    EXPECT_EQ(+ll.FreqNr, 8);
    // Column 5 was renamed from BEMERKUNG to COMMENT by the first run, and only this second run
    // recognises the new name and sets RemNr to 5.
    Normalisiere_Feldnamen(ll, true);
    EXPECT_EQ(+ll.RemNr, 5);

    // Both names stand for the call, but the column already called CALL wins although it comes
    // second, and RUFZEICHEN is not renamed, which would give two CALL columns.
    TLZuvuzev zwei = Mit({{"RUFZEICHEN", 10}, {"CALL", 10}});
    Normalisiere_Feldnamen(zwei, true);
    EXPECT_EQ(Name(zwei, 1), "RUFZEICHEN");
    EXPECT_EQ(+zwei.RufZNr, 2);

    // Without overwriting, a byte field keeps the column's name.
    TLZuvuzev rst = Mit({{"RSTS", 3}});
    Normalisiere_Feldnamen(rst, false);
    EXPECT_EQ(Name(rst, 1), "RSTS");
    EXPECT_EQ(+rst.RSTsNr, 1);
}

TEST(Feldnamen, WithoutOverwritingDxccAndGridsquareAreAddedWhereRoomIsLeft) {
    struct Fall {
        Integer belegt;   // columns 1..belegt in use
        bool letzte;      // descriptor 52 in use as well
        Integer dxcc, grid;
    };
    // With 10 columns used, DXCC takes 11 and GRIDSQUARE 12. With 50 used, DXCC takes 51 and
    // GRIDSQUARE gets nothing, because descriptor 52 is never filled. With 51 used neither fits,
    // and with 52 occupied neither is added, although columns 4 to 51 are free.
    for (const Fall& f : {Fall{10, false, 11, 12}, Fall{50, false, 51, 0}, Fall{51, false, 0, 0}, Fall{3, true, 0, 0}}) {
        TLZuvuzev ll = Leer();
        for (Integer i = 1; i <= f.belegt; ++i) ll.DBBlock[i - 1].s = "X" + std::to_string(i);
        if (f.letzte) ll.DBBlock[51].s = std::string_view("X52");
        Normalisiere_Feldnamen(ll, false);
        EXPECT_EQ(+ll.DXCCNr, f.dxcc) << f.belegt;
        EXPECT_EQ(+ll.LocatorNr, f.grid) << f.belegt;
        if (f.dxcc) EXPECT_EQ(Name(ll, f.dxcc), "DXCC");
        if (f.grid) EXPECT_EQ(Name(ll, f.grid), "GRIDSQUARE");
        EXPECT_TRUE(ll.DBBlock[51].s.empty() == !f.letzte);
    }
}

TEST(Feldnamen, AStoredDefinitionNamesColumnsByPosition) {
    TdbImport haupt(eImport, eTreiberSQLite);
    TdbImport neben(eImportNeben, eTreiberSQLite);
    haupt.Clear();
    haupt.setName(u"ZEITEN");
    // This number is expected to arrive in QSLrNr unchanged, although the log below has only three
    // columns.
    haupt.neuRecImport.QSLrNr = 7;
    ASSERT_TRUE(haupt.Add());
    // The order of adding decides the column: Z_VON names column 1, Z_BIS column 2 and "qrg (mhz)"
    // column 3. Clear empties the record each time, so the reference to the main record is set
    // again for every one.
    for (const char16_t* n : {u"Z_VON", u"Z_BIS", u"qrg (mhz)"}) {
        neben.Clear();
        neben.setRefHaupt(haupt.autore());
        neben.setFeldname(n);
        ASSERT_TRUE(neben.Add());
    }
    TLZuvuzev ll = Mit({{"A", 5}, {"B", 5}, {"C", 8}});
    // This has to come before the normaliser: it replaces A, B and C by the stored names, which
    // the normaliser then turns into TIME_ON, TIME_OFF and FREQ.
    Wende_Importdefinition_an(ll, u"ZEITEN");
    Normalisiere_Feldnamen(ll, true);
    EXPECT_EQ(+ll.UTCNr, 1);
    EXPECT_EQ(Name(ll, 1), "TIME_ON");
    EXPECT_EQ(Name(ll, 2), "TIME_OFF");
    for (Integer c : {1, 2}) {
        EXPECT_EQ(ll.DBBlock[c - 1].formattyp, 't');
        EXPECT_EQ(std::string(ll.DBBlock[c - 1].Format.view()), "hh:mm");
    }
    EXPECT_EQ(Name(ll, 3), "FREQ");
    EXPECT_EQ(+ll.FreqNr, 3);
    EXPECT_EQ(+ll.QSLrNr, 7);
    TLZuvuzev fremd = Mit({{"A", 5}});
    // An unknown definition name leaves the columns as they were.
    Wende_Importdefinition_an(fremd, u"GIBT ES NICHT");
    EXPECT_EQ(Name(fremd, 1), "A");
}

TEST(Feldnamen, ColumnNumbersReachTheirFieldAtItsWidth) {
    TLZuvuzev ll = Leer();
    // 300 does not fit in a byte; stored in one it would read back as 44 (300 - 256), so this
    // catches a setter that narrows the number.
    SetzeFeldNr(ll, fnRufZ, 300);
    SetzeFeldNr(ll, fnSubMode, 52);
    SetzeFeldNr(ll, fnM10, 9);
    EXPECT_EQ(+ll.RufZNr, 300);
    EXPECT_EQ(+ll.SubModeNr, 52);
    EXPECT_EQ(+ll.M10Nr, 9);
    EXPECT_EQ(FeldNr(ll, fnM10), 9);
    EXPECT_EQ(FeldNrL(7), fnL7);
    EXPECT_EQ(FeldNrM(6), fnM6);
}

}  // namespace
