// Column numbers in foreign logbooks described field by field.
#include "tables/columns/column_foreign.h"

#include "tables/columns/caption_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a description of seven fields for the tests to alter. Fields are numbered from 1 but
// stored from index 0, hence the i - 1. Of the special column numbers only RufZNr is set, so other
// columns have to be found by their names.
std::unique_ptr<TLZuvuzev> Beschreibung(Byte dateiTyp) {
    auto ll = std::make_unique<TLZuvuzev>();
    ll->DateiTyp = dateiTyp;
    auto feld = [&](int i, const char* name, char typ, int anz, const char* format) {
        DBFeld& f = ll->DBBlock[i - 1];
        f.s = name;
        f.formattyp = typ;
        f.anz = static_cast<Byte>(anz);
        f.Format = format;
    };
    feld(1, "CALL", 'C', 14, "");
    feld(2, "DATE", 'D', 8, "");
    feld(3, "TIME", 'T', 4, "");
    feld(4, "own_gridsqu", 'C', 6, "");
    feld(5, "qsl_sent", 'C', 1, "");
    feld(6, "ogridsquare", 'C', 6, "");
    feld(7, "UHR", 't', 5, "");
    ll->RufZNr = 1;
    return ll;
}

TEST(ForeignColumns, FieldIndexByNumberOrName) {
    auto ll = Beschreibung(7);
    EXPECT_EQ(GlobCNr2FeldindexFremd(*ll, 2), 1);
    EXPECT_EQ(GlobCNr2FeldindexFremd(*ll, 13), 5);    // QSLsNr 0: found by name in any case
    EXPECT_EQ(GlobCNr2FeldindexFremd(*ll, 42), 6);    // "OGRIDSQUARE" tried before "OWN_GRIDSQU"
    // Neither a number nor a matching name exists for 12 and 19, and 0 means no field.
    EXPECT_EQ(GlobCNr2FeldindexFremd(*ll, 12), 0);
    EXPECT_EQ(GlobCNr2FeldindexFremd(*ll, 19), 0);
    // A set number wins over the name: field 3 is TIME, yet it is taken instead of qsl_sent.
    ll->QSLsNr = 3;
    EXPECT_EQ(GlobCNr2FeldindexFremd(*ll, 13), 3);
}

TEST(ForeignColumns, CaptionsAndFormats) {
    auto ll = Beschreibung(7);
    EXPECT_EQ(GlobCNr2FeldnameFremd(*ll, 13, 0, true), u"qsl_sent");
    EXPECT_EQ(GlobCNr2FeldnameFremd(*ll, 13, kFnUebersetzen, true), u"Qsl_Sent");
    // Filling pads the name with dots to the field's width: 4 letters and 10 dots make 14.
    EXPECT_EQ(GlobCNr2FeldnameFremd(*ll, 1, kFnAuffuellen, false), u"CALL..........");
    EXPECT_EQ(GlobCNr2FeldnameFremd(*ll, 60, 0, false), u"");
    struct Fall {
        Byte typ;
        int index;
        bool platzhalter;
        const char16_t* format;
    };
    // Dates and times take their format from the file kind, other fields one c per character of
    // their width. Kind 2 treats even the time field as text, giving "cccc" for width 4, and kind
    // 6 has no format. As a placeholder, the time of kind 7 loses its seconds.
    const Fall faelle[] = {
        {7, 2, false, u"yyyy-mm-dd"}, {15, 2, false, u"yyyymmdd"}, {16, 2, false, u"yymmdd"},
        {7, 3, false, u"hh:mm:ss"},   {14, 3, false, u"hhmm"},     {7, 7, false, u"hh:mm"},
        {2, 3, false, u"cccc"},       {7, 1, false, u"cccccccccccccc"},
        {7, 2, true, u"yyyy-mm-dd"},  {7, 3, true, u"hh:mm"},     {6, 2, false, u""},
    };
    for (const auto& f : faelle) {
        ll->DateiTyp = f.typ;
        EXPECT_EQ(ZielFormatFremd(*ll, f.index, f.platzhalter), String(f.format)) << int(f.typ) << " " << f.index;
    }
}

}  // namespace
