// The QSO list's data source: start key and count, the calculated columns with their flag
// numbers, country names, slashed zeros and frequencies, the clean-up into the logbook.
#include "test_qso_liste_fixture.h"

#include "core/settings/setups.h"
#include "platform/db/db_query.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/window_effects.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/lists/qsl_rolle.h"
#include "storage/project/project_records.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace listetest;

namespace {

class QSOListeDaten : public QSOListeTest {
protected:
    // The calculated text of a column for the first QSO of the call.
    std::string Feld(const char16_t* feld, const char16_t* call) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        bool da = q.Erste(eKDatum, eDBLimitAll, String());
        while (da && Trim(q.LbGet(2)) != call) da = q.Naechste(true, true);
        EXPECT_TRUE(da) << U8(call);
        return U8(Trim(ctrl->DoBrowGetCalcField(feld, q, prefix, nullptr)));
    }
    static std::string Zahl(const char* ganz, const char* teil) {
        return std::string(ganz) + U8(String(1, FormatSettings.DecimalSeparator)) + teil;
    }
    TdbPrefix prefix{ePrefix};
};

// The log starts on the date of the oldest QSO first, with the setting DatumESC on the date of
// the newest first, and the stored key does not decide; the count reads with thousands separators.
TEST_F(QSOListeDaten, TheLogStartsOnTheDateKeyAndCountsWithThousandsSeparators) {
    // The count comes from the logbook's QSO counter.
    Schreibe({{u"DL1AB", u"2024-01-01"}});
    const Integer zaehler = logbuch->QSOSicht().getZaehler(eZaehlerZuvuzev);
    logbuch->QSOSicht().setZaehler(eZaehlerZuvuzev, 5678);
    struct Fall {
        bool esc;
        Integer gespeichert;  // LBAktSchluessel
        Integer globcnr;
    } const faelle[] = {{false, 0, 1}, {false, 250, 1}, {false, 2, 1}, {true, 0, 83}, {true, 250, 83}};
    bool& esc = Setups().getWeitere()->DatumESC;
    const bool vorher = esc;
    Liste();
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::to_string(c.gespeichert) + (c.esc ? " DatumESC" : ""));
        esc = c.esc;
        TLZuvuzev ll = logbuch->getLL_();
        ll.LBAktSchluessel = static_cast<Byte>(c.gespeichert);
        logbuch->setLL(ll);
        Neu(41);
        EXPECT_EQ(brow->GetCurrentKeyNr(), Key(c.globcnr));
        EXPECT_EQ(U8(anzahl), "5" + U8(String(1, FormatSettings.ThousandSeparator)) + "678");
    }
    esc = vorher;
    logbuch->QSOSicht().setZaehler(eZaehlerZuvuzev, zaehler);
    EXPECT_EQ(Key(1), 6);
    EXPECT_EQ(Key(83), 36);
}

// Without an entity number the call's suffix gives the flag number, /P before /MM before /M
// before /AM; a known prefix gives its entity number.
TEST_F(QSOListeDaten, TheFlagNumberComesFromThePrefixOrElseFromTheCallsSuffix) {
    Schreibe({{u"DL1AB/P", u"2020-01-01"}, {u"XX9AA/MM", u"2020-01-01"}, {u"XX9AB/M", u"2020-01-01"}, {u"XX9AC/AM", u"2020-01-01"},
              {u"XX9AD", u"2020-01-01"}, {u"DL1XY", u"2020-01-01", u"DL"}, {u"DL2XY/P", u"2020-01-01", u"DL"}});
    Liste();
    struct Fall {
        const char16_t* call;
        const char* nr;
    } const faelle[] = {{u"DL1AB/P", "10000"}, {u"XX9AA/MM", "10002"}, {u"XX9AB/M", "10000"}, {u"XX9AC/AM", "10001"},
                        {u"XX9AD", ""},        {u"DL1XY", "230"},     {u"DL2XY/P", "230"}};
    for (const Fall& c : faelle) EXPECT_EQ(Feld(u"ADIF", c.call), c.nr) << U8(c.call);
}

// The country beside the prefix comes from the prefix table; Svalbard gets its name only while the
// prefix table stands on "JW".
TEST_F(QSOListeDaten, TheCountryColumnNamesTheCountryAndSvalbardOnlyWithThePrefixTableOnIt) {
    Schreibe({{u"JW5X", u"2020-01-01", u"JW"}, {u"DL1XY", u"2020-01-01", u"DL"}, {u"XX9AD", u"2020-01-01"}});
    Liste();
    const std::string jw = Feld(u"DXCC / Land", u"JW5X");
    EXPECT_EQ(jw.rfind("JW", 0), 0u);
    EXPECT_EQ(jw.find("Svalbard / Bear Isl."), std::string::npos) << jw;
    EXPECT_EQ(Feld(u"DXCC / Land", u"DL1XY"), "DL " + U8(Trim(prefix.FindeCountryCache(u"DL"))));
    EXPECT_EQ(Feld(u"DXCC / Land", u"XX9AD"), "");
    ASSERT_EQ(prefix.FindeDXCC(u"JW", false), 0);  // 0: found
    ASSERT_EQ(U8(Trim(prefix.DXCC())), "JW");
    EXPECT_EQ(Feld(u"DXCC / Land", u"JW5X"), "JW Svalbard / Bear Isl.");
}

// With MitNull the call, locator, DOK, LDK and remarks slash their zeros, the number and the
// frequencies do not; a second frequency of 0 is an empty cell, the first always a number.
TEST_F(QSOListeDaten, SlashedZerosAndFrequencyColumns) {
    Schreibe({{u"DL0AB", u"2020-01-01", u"DL", u"0"}, {u"DL0XY", u"2020-01-01", u"DL", u"7.05"}});
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(q.Search_(eKCall, u"DL0AB", eDBLimit1, eDBSearchGleich, String()));
        q.LbSet(6, u"JO30AB");
        q.LbSet(7, u"A01");
        q.LbSet(69, u"F10");
        q.LbSet(29, u"QSO 100");
        q.LbSet(59, u"100");
        q.LbSet(18, u"10.1");
        ASSERT_TRUE(q.Change(eDBChangeStd));
    }
    Liste();
    bool& null = Setups().getWeitere()->MitNull;
    Byte& stellen = Setups().getWeitere()->AnzNachkomma;
    const bool vorher = null;
    const Byte stellenVorher = stellen;
    stellen = 3;
    struct Fall {
        const char16_t* feld;
        const char *ohne, *mit;
    } const faelle[] = {
        {u"Call.", "DL0AB", "DLØAB"}, {u"Locator", "JO30AB", "JO3ØAB"}, {u"Locator.", "JO30AB", "JO3ØAB"},
        {u"DOK.", "A01", "AØ1"},      {u"LDK.", "F10", "F1Ø"},           {u"Remarks", "QSO 100", "QSO 1ØØ"},
        {u"Nr", "100", "100"},        {u"Freq2.", "", ""},
    };
    for (const bool mit : {false, true}) {
        null = mit;
        for (const Fall& c : faelle) EXPECT_EQ(Trim(Utf8ToString(Feld(c.feld, u"DL0AB"))), Utf8ToString(mit ? c.mit : c.ohne)) << U8(c.feld) << mit;
    }
    EXPECT_EQ(Feld(u"Freq1.", u"DL0AB"), Zahl("10", "100"));
    EXPECT_EQ(Feld(u"Freq2.", u"DL0XY"), Zahl("7", "050"));
    null = vorher;
    stellen = stellenVorher;
}

// The data grid shows the calculated columns of the header through fields of its query; the
// first rows carry the calculated call and flag number.
TEST_F(QSOListeDaten, TheDataGridFillsItsCalculatedColumns) {
    Schreibe({{u"DL1AB/P", u"2020-01-01", u"DL"}, {u"XX9AA/MM", u"2021-01-01"}});
    // A logbook whose widths were never stored.
    TLZuvuzev ll = logbuch->getLL_();
    std::memset(ll.LBSpalten_, 0, sizeof ll.LBSpalten_);
    logbuch->setLL(ll);
    Liste();
    TDataSet* ds = brow->GetDataSet();
    ASSERT_TRUE(ds && ds->Active());
    std::vector<std::string> calls;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        TField* f = ds->FindField(u"Call.");
        ASSERT_NE(f, nullptr);
        calls.push_back(U8(Trim(f->AsString())));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"DL1AB/P", "XX9AA/MM"}));
    // Without stored widths each column takes the standard width of its caption: date and call
    // are shown whole.
    TDBGrid* g = brow->DatenGrid();
    ASSERT_NE(g, nullptr);
    ds->First();
    Integer geprueft = 0;
    for (Integer i = 0; i < g->Columns().Count(); ++i) {
        TColumn* c = g->Columns().Items(i);
        TField* f = c->Field();
        if (!f || (c->FieldName() != u"Call." && f->DisplayText().find(u'.') != 2)) continue;
        const String text = f->DisplayText();
        if (text.size() < 7) continue;
        EXPECT_GE(c->Width(), g->Canvas().TextWidth(text) + 4) << U8(c->FieldName()) << " " << U8(text);
        ++geprueft;
    }
    EXPECT_GE(geprueft, 2);
    SaveFormScreenshot(form.get(), u"qso_liste_lang");
}

// A flag picture table that knows the flag of Germany (230) and paints it as a green block.
class TGrueneFlaggen : public IqkFlaggenBilder {
public:
    explicit TGrueneFlaggen(std::vector<std::string>& spur) : spur_(spur) {}
    bool Gross() const override { return false; }
    Integer InImageListeTemp(const String& adif, Integer) override { return adif == u"230" && drin_ ? 0 : -1; }
    Integer ADIF() const override { return 0; }
    bool FindeMitADIF(const String& adif) override { return adif == u"230"; }
    Integer AddImageListTemp(Integer, Integer, bool, double, Integer) override {
        drin_ = true;
        return 0;
    }
    bool ZeichneInCanvas(TCanvas& cv, const TRect& r, bool, bool, Integer, const String& adif, Integer pos) override {
        spur_.push_back(U8(adif));
        if (adif != u"230" || (pos < 0 && !drin_)) return false;
        cv.Brush().SetColor(RGB(0, 160, 0));
        cv.FillRect(TRect{r.Left + 2, r.Top + 2, r.Left + 20, r.Bottom - 2});
        return true;
    }

private:
    bool drin_ = false;
    std::vector<std::string>& spur_;
};

// The flag column of the long layout shows the flag of each row's flag number, never the number
// itself: a country with a flag gets its picture, one without an empty cell.
TEST_F(QSOListeDaten, TheFlagColumnPaintsTheFlagInPlaceOfTheNumber) {
    ASSERT_TRUE(Setups().getAnimation()->Flaggenlist);
    Schreibe({{u"DL1AB", u"2021-01-01", u"DL"}, {u"XX9AA/MM", u"2020-01-01"}});
    std::vector<std::string> spur;
    // Stands in for the picture store, which is not part of the program yet.
    struct TBilder final : TQSLBilderNull {
        std::vector<std::string>& spur;
        explicit TBilder(std::vector<std::string>& s) : spur(s) {}
        std::unique_ptr<IqkFlaggenBilder> NeueFlaggen(bool) override { return std::make_unique<TGrueneFlaggen>(spur); }
    } bilder(spur);
    TRolleEinsatz<IQSLBilder> einsatz(QSLBilderRolle(), bilder);
    Liste();
    TDBGrid* g = brow->DatenGrid();
    ASSERT_NE(g, nullptr);
    g->Invalidate();
    kv::test::ListeWarte(50);
    EXPECT_NE(std::find(spur.begin(), spur.end(), "230"), spur.end());
    EXPECT_NE(std::find(spur.begin(), spur.end(), "10002"), spur.end());
    const Integer ind = (g->Options() & dgIndicator) ? 1 : 0;
    // Green and dark pixels of a row's flag cell.
    auto zelle = [&](Integer zeile) {
        const TRect r = g->CellRect(ind, zeile);
        TBitmap b;
        EXPECT_TRUE(GrabControl(g, r, b, false));
        std::pair<Integer, Integer> n{0, 0};
        for (Integer y = 0; y < b.Height(); ++y)
            for (Integer x = 0; x < b.Width(); ++x) {
                const TColor c = b.Canvas().Pixels(x, y);
                const Integer rot = c & 0xFF, gr = (c >> 8) & 0xFF, bl = (c >> 16) & 0xFF;
                if (gr > 120 && rot < 60 && bl < 60)
                    ++n.first;
                else if (rot + gr + bl < 200)
                    ++n.second;
            }
        return n;
    };
    const auto z1 = zelle(1), z2 = zelle(2);
    // One row carries Germany's flag, the other (10002, no picture) an empty cell; neither shows
    // its number.
    EXPECT_GT(std::max(z1.first, z2.first), 20);
    EXPECT_EQ(std::min(z1.first, z2.first), 0);
    EXPECT_EQ(z1.second, 0);
    EXPECT_EQ(z2.second, 0);
    SaveFormScreenshot(form.get(), u"qso_liste_flaggen");
}

// The clean-up stores the current key into the logbook; it stores widths only when the columns
// were built and the owner asked for them.
TEST_F(QSOListeDaten, TheCleanUpStoresTheKeyAndTheWidthsOnlyWhenAskedFor) {
    Schreibe({{u"DL1AB", u"2020-01-01"}});
    Liste();
    auto breite0 = [&] {
        const TLZuvuzev ll = logbuch->getLL_();
        std::int16_t w = 0;
        std::memcpy(&w, reinterpret_cast<const Byte*>(&ll) + offsetof(TLZuvuzev, LBSpalten_), 2);
        return Integer(w);
    };
    TLZuvuzev ll = logbuch->getLL_();
    ll.LBAktSchluessel = 1;
    std::memset(reinterpret_cast<Byte*>(&ll) + offsetof(TLZuvuzev, LBSpalten_), 0, 2);
    logbuch->setLL(ll);
    ctrl->Aufraeumenohnespalten = true;
    ctrl->DoBrowColWidths(1, false);
    ctrl->Aufraeumen(false);
    EXPECT_EQ(logbuch->getLL_().LBAktSchluessel, brow->GetCurrentKeyNr());
    EXPECT_EQ(breite0(), 0);  // still the standard width, not taken from the grid
    ctrl->Aufraeumenohnespalten = false;
    ctrl->Aufraeumen(false);
    // The first grid column's width for saving goes into the first element (the flag column's).
    ASSERT_TRUE(Setups().getAnimation()->Flaggenlist);
    EXPECT_EQ(breite0(), brow->GridColWidths(brow->GridFixedCols(), true, true));
}

}  // namespace

namespace {

// A list that opens its logbook table itself (the selection's lists) keeps one driver for it over
// any number of reinits and gives it back at the end; the leak check of the sanitizer build sees
// every driver left behind.
TEST_F(QSOListeDaten, AReinitWithItsOwnTableOpenLeavesNoDriverBehind) {
    Schreibe({{u"DL1AB", u"2024-01-02"}, {u"OE3XY", u"2024-01-03"}});
    Liste();
    for (bool mitInit : {true, true, false, true}) {
        ctrl->reinit(41, caption, anzahl, eLbLog, eShowZuvuzev, mitInit, false, logbuch, qso.get(), false, 0, String(),
                     String());
        EXPECT_EQ(U8(anzahl), "2");
    }
    EXPECT_EQ(Calls().size(), 2u);
    ctrl.reset();
    // The table stays usable after the list's end.
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(q.getAnzQSO(), 2);
}

}  // namespace
