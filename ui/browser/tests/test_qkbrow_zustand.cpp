// The stored state of a record list in the registry: the text written from a list over a real
// table, reading it back (widths, layout, the limits), the layout-only functions and the start
// without a stored value.
#include "common/brow_fixture.h"

#include "foundation/registry_strings.h"
#include "ui/widgets/qk_mousedbgrid.h"

using namespace browtest;

namespace {

// Sends the state of a list through the registry and back. Speichere plants a raw value, Gebunden
// binds a list that reads it, and speicher_in_registry or the end of the list writes it again for
// Gelesen to compare. The value starts with key number, layout number and short list width, each
// followed by "-"; then comes one group of column widths per key, closed by ":-". As a dying list
// also writes, tests that go on using a value set BrowID to 0 first.
class ZustandTest : public BrowTest {
protected:
    // The settings outlive a single list, so they are put back before the base class takes its
    // parts down.
    void TearDown() override {
        if (oSetups) {
            oSetups->getLayout()->Blinde = false;
            oSetups->getLayout()->FarbschemaIntern = schema;
        }
        BrowTest::TearDown();
    }
    // Any result other than 1 counts as no value and gives a marker that no stored state can
    // equal.
    static String Gelesen(Integer n) {
        String v;
        return LeseRegistryString(u"KV", u"7", u"Liste" + IntToStr(n), v) == 1 ? v : String(u"(keiner)");
    }
    static void Speichere(Integer n, const String& v) { ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"Liste" + IntToStr(n), v, 0)); }
    // n keys without widths: Leer(2) is ":-:-".
    static String Leer(int n) {
        String s;
        for (int i = 0; i < n; ++i) s += u":-";
        return s;
    }
    // The list bound with key number `key`, three table columns.
    TqkBrow* Gebunden(Word key) {
        // Created once per test, so that several lists can be bound to the same rows.
        if (!tabelle) Tabelle(10);
        TqkBrow* b = Liste();
        b->OnSetHeaderFooter = [b] { b->SetHeaderFooter(u"Call;Nr;Name", u"", TCol2key{}, TbrFormat{}, u"Call:Call;Nr:Nr;Name:Name"); };
        EXPECT_TRUE(Init(b, key));
        return b;
    }
    enumFarbschema schema = oSetups ? oSetups->getLayout()->FarbschemaIntern : eFarbschemaNo;
};

TEST_F(ZustandTest, WidthsOfTheCurrentKeyAreWrittenAndComeBack) {
    TqkBrow* b = Gebunden(3);
    ASSERT_EQ(b->GridColCount(), 3);
    b->GridSetColwidths(0, 90, false);
    b->GridSetColwidths(1, 0, false);
    b->GridSetColwidths(2, 150, false);
    b->speicher_in_registry();
    // Key 3, layout 0, short width 0; two empty groups for keys 1 and 2, the widths of key 3, then
    // 47 empty groups up to key 50. The zero in the middle is written to keep 150 in the third
    // place.
    EXPECT_EQ(Gelesen(7), u"3-0-0-" + Leer(2) + u"90-0-150-:-" + Leer(47));
    // The list goes: its state is written again; a new list reads it and sizes its columns.
    form.reset();
    // Nothing saved explicitly this time; destroying the form with its list did it.
    EXPECT_EQ(Gelesen(7), u"3-0-0-" + Leer(2) + u"90-0-150-:-" + Leer(47));
    TqkBrow* c = Gebunden(3);
    EXPECT_EQ(c->RegArr.aktKey, 3);
    EXPECT_EQ(c->RegArr.Spalten[3][0], 90);
    EXPECT_EQ(c->RegArr.Spalten[3][1], 0);
    EXPECT_EQ(c->RegArr.Spalten[3][2], 150);
    EXPECT_EQ(c->GridColWidths(0, false, false), 90);
    EXPECT_EQ(c->GridColWidths(2, false, false), 150);
    EXPECT_NE(c->GridColWidths(1, false, false), 0);  // no stored width: the header's own
}

TEST_F(ZustandTest, WidthsOfKeyNumbersAbove50AreKept) {
    TRegArr r;
    r.Spalten[2][1] = 40;
    r.Spalten[55][0] = 70;
    r.Spalten[55][2] = 30;
    const String text = kv::detail::ZustandSpaltenText(r);
    // Key 1 is empty, key 2 has its widths, 52 empty groups cover keys 3 to 54, and key 55 ends
    // the text. Zeros after a key's last width are left out.
    EXPECT_EQ(text, u":-0-40-:-" + Leer(52) + u"70-0-30-:-");
    TRegArr z;
    // The three leading numbers are put in front because the reader expects a whole value; 960 is
    // the largest width it accepts.
    kv::detail::LeseZustandText(u"1-0-0-" + text, z, 960);
    EXPECT_EQ(z.Spalten[55], r.Spalten[55]);
    EXPECT_EQ(z.Spalten[2], r.Spalten[2]);
}

TEST_F(ZustandTest, ReadingHonoursTheLimitsOfTheValue) {
    Screen->SetMonitorList({TMonitorInfo{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true}});
    String viele = u"1-0-0-";
    // Group k holds the single width k, so key 60 must read 60 although another group follows.
    for (int k = 1; k <= 61; ++k) viele += IntToStr(k) + u"-:-";
    String breit = u"2-0-0-";
    // 52 widths in one group that is never closed; the value at index 50 is 51, and the key number
    // has to survive.
    for (int j = 0; j < 52; ++j) breit += IntToStr(j + 1) + u"-";
    struct Fall {
        String wert;
        std::function<void(const TRegArr&)> pruefe;
    } faelle[] = {
        {viele, [](const TRegArr& r) { EXPECT_EQ(r.Spalten[60][0], 60); }},
        {breit, [](const TRegArr& r) {
             EXPECT_EQ(r.Spalten[1][50], 51);
             EXPECT_EQ(r.aktKey, 2);
         }},
        {u"1-0-0-5000-x-,5-:-", [](const TRegArr& r) {
             // 5000 is cut to the limit of 960 that goes with the 1920 pixel monitor; "x" and ",5"
             // are no numbers and read as 0.
             EXPECT_EQ(r.Spalten[1][0], 960);
             EXPECT_EQ(r.Spalten[1][1], 0);
             EXPECT_EQ(r.Spalten[1][2], 0);
         }},
        {u"4--12-", [](const TRegArr& r) {
             // The empty second part reads as 0 but keeps its place, so 12 still lands in
             // KurzBreite.
             EXPECT_EQ(r.aktKey, 4);
             EXPECT_EQ(r.aktAnsicht, 0);
             EXPECT_EQ(r.KurzBreite, 12);
         }},
    };
    for (const Fall& f : faelle) {
        Speichere(7, f.wert);
        TqkBrow* b = Gebunden(1);
        f.pruefe(b->RegArr);
        b->BrowID = 0;  // keeps the next value as it is
    }
}

TEST_F(ZustandTest, StoredShortListSwitchesTheListBeforeItsEngineExists) {
    Speichere(7, u"3-1-140-");
    TqkBrow* b = Gebunden(1);
    EXPECT_EQ(b->brLayout, ebrLayoutKurz);
    EXPECT_EQ(b->getBrowTyp(), eBrowTypDBliste);
    // The stored key 3 wins over the key 1 given when binding.
    EXPECT_EQ(b->RegArr.aktKey, 3);
    EXPECT_EQ(b->RegArr.KurzBreite, 140);
    // Bound again (the engine exists): the stored layout no longer switches.
    b->ChangebrLayout(ebrLayoutLang, 0, 0, false);
    Speichere(7, u"3-1-140-");
    b->lese_aus_registry();
    EXPECT_EQ(b->brLayout, ebrLayoutLang);
}

TEST_F(ZustandTest, WithoutColumnsTheStoredWidthsStay) {
    Speichere(7, u"3-0-100-80-120-:-:-");
    TqkBrow* b = Gebunden(2);
    b->freeohnespalten = true;
    b->RegArr.KurzBreite = 140;
    b->GridSetColwidths(0, 55, false);
    b->speicher_in_registry();
    // Only the three leading numbers are new. The groups 80 and 120 are carried over as text, and
    // the 55 set above is not written.
    EXPECT_EQ(Gelesen(7), u"2-0-140-80-120-:-:-");
    b->BrowID = 0;
}

TEST_F(ZustandTest, LayoutOnlyFunctions) {
    Speichere(39, u"2-0-0-:-120-:-");
    SchreibeBrowLayoutInhalt(39, ebrLayoutListe1);
    // Just the layout number changes, from 0 to 3; the widths stay as they were.
    EXPECT_EQ(Gelesen(39), u"2-3-0-:-120-:-");
    EXPECT_EQ(LeseBrowLayoutInhalt(39), ebrLayoutListe1);
    EXPECT_EQ(LeseBrowLayoutInhalt(41), ebrLayoutLang);
    // Without an existing value nothing is created.
    SchreibeBrowLayoutInhalt(41, ebrLayoutListe1);
    EXPECT_EQ(Gelesen(41), u"(keiner)");
    // 9 is no known layout and falls back to the long one.
    Speichere(40, u"2-9-0-");
    EXPECT_EQ(LeseBrowLayoutInhalt(40), ebrLayoutLang);
    // A value of the previous generation only counts as none.
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"6", u"Liste42", u"2-3-0-", 0));
    EXPECT_EQ(LeseBrowLayoutInhalt(42), ebrLayoutLang);
}

TEST_F(ZustandTest, WithoutStoredValueTheNewLookStartsInTheFirstListLayout) {
    struct Fall {
        enumFarbschema schema;
        bool blinde;
        enumbrLayoutInhalt erwartet;
    } faelle[] = {
        {eFarbschemaBuntKV7, false, ebrLayoutListe1},
        {eFarbschemaKV2, false, ebrLayoutLang},
        {eFarbschemaBuntKV7, true, ebrLayoutLang},
    };
    Tabelle(5);
    for (const Fall& f : faelle) {
        oSetups->getLayout()->FarbschemaIntern = f.schema;
        oSetups->getLayout()->Blinde = f.blinde;
        TqkBrow* b = Liste();
        // The list must permit the first list layout, or the start could not choose it.
        b->brLayoutSet = brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1);
        ASSERT_TRUE(b->InitBrowser(8, tabelle.get(), 1, nullptr, false, {}, {}, true, form.get(), true, true, true, true));
        EXPECT_EQ(b->brLayout, f.erwartet) << int(f.schema) << f.blinde;
        // Otherwise this list would store its state under number 8, and the next case would no
        // longer start without a value.
        b->BrowID = 0;
    }
}

}  // namespace
