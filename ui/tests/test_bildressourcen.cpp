// The built-in picture sets: every picture the program asks for by name exists and is drawn, the
// sets are made once, and the right-hand image collection serves the facade's image lists.
#include "ui/tests/bild_namen_erwartet.h"
#include "ui/tests/paint_fixture.h"

#include "platform/rtl/sysutils.h"

namespace {

// "family (a, b)" → familya, familyb; plain names as they are.
std::vector<String> Namen(const String& s) {
    // For example, "bild (1, 2), logo" gives bild1, bild2 and logo: the bracket group is expanded
    // first, then reading goes on behind the comma that follows it.
    std::vector<String> r;
    size_t i = 0;
    while (i < s.size()) {
        size_t komma = s.find(u',', i), klammer = s.find(u'(', i);
        // A bracket belongs to the name at hand only if it comes before the next comma. In "a, b
        // (c)" the comma comes first, so "a" is taken as a plain name.
        if (klammer != String::npos && (komma == String::npos || klammer < komma)) {
            const String basis = Trim(s.substr(i, klammer - i));
            const size_t zu = s.find(u')', klammer);
            const String innen = s.substr(klammer + 1, zu - klammer - 1);
            // The comparison includes the end, so an empty part counts as well: "bild (1,)" gives
            // bild1 and the bare bild.
            for (size_t a = 0; a <= innen.size();) {
                size_t b = innen.find(u',', a);
                if (b == String::npos) b = innen.size();
                r.push_back(basis + Trim(innen.substr(a, b - a)));
                a = b + 1;
            }
            // Commas inside the brackets are already used up, so the search for the next one
            // starts at the closing bracket. Without a further comma the text is finished.
            i = s.find(u',', zu);
            i = i == String::npos ? s.size() : i + 1;
        } else {
            if (komma == String::npos) komma = s.size();
            const String n = Trim(s.substr(i, komma - i));
            if (!n.empty()) r.push_back(n);
            i = komma + 1;
        }
    }
    return r;
}

// "base {a b -}; base" in a folder.
std::vector<String> Sammlung(const String& ordner, const String& s) {
    std::vector<String> r;
    // The names get the folder and a backslash in front, as in "Schalter\\Neu_n" further down; an
    // empty folder adds nothing.
    const String vor = ordner.empty() ? String() : ordner + u"\\";
    for (size_t i = 0; i < s.size();) {
        size_t e = s.find(u';', i);
        if (e == String::npos) e = s.size();
        const String teil = Trim(s.substr(i, e - i));
        // Advanced before the part is looked at, because the continue below skips the rest of the
        // loop.
        i = e + 1;
        const size_t auf = teil.find(u'{');
        if (auf == String::npos) {
            if (!teil.empty()) r.push_back(vor + teil);
            continue;
        }
        const String basis = Trim(teil.substr(0, auf));
        const String innen = teil.substr(auf + 1, teil.find(u'}') - auf - 1);
        for (size_t a = 0; a < innen.size();) {
            size_t b = innen.find(u' ', a);
            if (b == String::npos) b = innen.size();
            const String suffix = innen.substr(a, b - a);
            // A "-" stands for the base name without suffix: "x {a -}" in folder F gives F\xa and
            // F\x. Doubled blanks produce empty suffixes, which are skipped.
            if (!suffix.empty()) r.push_back(vor + basis + (suffix == u"-" ? String() : suffix));
            a = b + 1;
        }
    }
    return r;
}

class BildressourcenTest : public PaintTest {
protected:
    // Calling an accessor may create the set. A name that matches none of the comparisons falls
    // through to XE_TS.
    TBildressourcenForm* Set(StringView klasse) {
        TBildressourcenFkt& f = *oBildressourcenFkt;
        if (klasse == u"TFormBildressourcen") return f.Allg();
        if (klasse == u"TFormBildressourcenKV") return f.KV();
        if (klasse == u"TFormBildressourcenKV5") return f.KV5();
        if (klasse == u"TFormBildressourcenKVMuster") return f.KVMuster();
        if (klasse == u"TFormBildressourcenTS") return f.TS();
        if (klasse == u"TFormBildressourcenOB") return f.OB();
        if (klasse == u"TFormBildressourcenXE") return f.XE();
        return f.XE_TS();
    }
    // Every picture side by side on a grey sheet, for looking at them.
    void Kontaktbogen() {
        TBitmap bogen;
        bogen.SetSize(1600, 2400);
        bogen.Canvas().Brush().SetColor(0xB0B0B0);
        bogen.Canvas().FillRect(Rect(0, 0, 1600, 2400));
        Integer x = 4, y = 4, zeile = 0;
        // Lays the pictures out in rows from left to right. The captured x, y and zeile carry the
        // position from one call to the next.
        auto lege = [&](const TGraphic& g) {
            Integer w = g.Width(), h = g.Height();
            if (w > 160) {
                // The height is scaled before the width is overwritten, since it needs the old
                // width: 320 x 200 becomes 160 x 100.
                h = h * 160 / w;
                w = 160;
            }
            if (x + w > 1596) {
                x = 4;
                // The next row starts 4 pixels below the tallest picture of the row just finished.
                y += zeile + 4;
                zeile = 0;
            }
            bogen.Canvas().StretchDraw(Bounds(x, y, w, h), g);
            x += w + 4;
            zeile = std::max(zeile, h);
        };
        for (const auto& [klasse, liste] : kErwarteteBilder)
            for (const String& n : Namen(liste))
                if (const TGraphic* g = Set(klasse)->Grafik(n)) {
                    // A vector picture is rendered at no more than 160 pixels wide with its
                    // proportions kept, so 640 x 480 becomes 160 x 120. The lower limit of 1
                    // avoids a division by a width of zero.
                    if (auto* svg = dynamic_cast<const TSVGGraphic*>(g)) {
                        if (auto r = svg->Render(std::min<Integer>(svg->DefaultSize().cx, 160), 
                                                 std::min<Integer>(svg->DefaultSize().cx, 160) * svg->DefaultSize().cy / std::max<Integer>(1, svg->DefaultSize().cx)))
                            lege(*r);
                    } else {
                        lege(*g);
                    }
                }
        TImageCollection* rechts = oBildressourcenFkt->KV()->ImageCollectionRechts();
        for (Integer i = 0; i < rechts->Count(); ++i)
            if (auto b = rechts->GetBitmap(i, 32, 32)) lege(*b);
        SpeichereBild(bogen, "bildressourcen");
    }
};

TEST_F(BildressourcenTest, EveryNamedPictureExistsAndIsDrawn) {
    Integer anzahl = 0;
    for (const auto& [klasse, liste] : kErwarteteBilder) {
        TBildressourcenForm* set = Set(klasse);
        ASSERT_NE(set, nullptr);
        for (const String& n : Namen(liste)) {
            // Counted before the tab sheets are skipped, so they are part of the total checked
            // below.
            ++anzahl;
            TComponent* c = set->FindComponent(n);
            ASSERT_NE(c, nullptr) << U8(klasse) << "." << U8(n);
            if (dynamic_cast<TTabSheet*>(c)) continue;
            const TGraphic* g = set->Grafik(n);
            ASSERT_NE(g, nullptr) << U8(n) << " is no picture control";
            EXPECT_FALSE(g->Empty()) << U8(n);
            if (auto* img = set->Bild(n)) {
                // Drawn: some pixel is not transparent.
                TBitmap32 b;
                // The 32-bit copy makes the alpha values readable for any kind of graphic. Both
                // loops stop at the first visible pixel.
                b.Assign(img->Picture().Graphic());
                bool sichtbar = false;
                for (Integer y = 0; y < b.Height() && !sichtbar; ++y)
                    for (Integer x = 0; x < b.Width() && !sichtbar; ++x) sichtbar = AlphaComponent(b.Pixel(x, y)) > 0;
                EXPECT_TRUE(sichtbar) << U8(n) << " draws nothing";
            }
        }
    }
    // The loop alone would also pass with names missing from the lists; the fixed total of 598
    // catches that, as well as a mistake in Namen.
    EXPECT_EQ(anzahl, 449 + 28 + 7 + 27 + 21 + 40 + 21 + 5);
    if (std::getenv("KORVANE_SCREENS")) Kontaktbogen();

    TImageCollection* rechts = oBildressourcenFkt->KV()->ImageCollectionRechts();
    Integer items = 0;
    for (const auto& [ordner, liste] : kErwarteteSammlung)
        for (const String& n : Sammlung(ordner, liste)) {
            ++items;
            const Integer i = rechts->GetIndexByName(LowerCase(n));  // found without regard to case
            // Must be an ASSERT, because the index is used for the picture right after.
            ASSERT_GE(i, 0) << U8(n);
            EXPECT_NE(rechts->GetBitmap(i, 24, 24), nullptr) << U8(n);
        }
    EXPECT_EQ(items, 847);
    // The list was counted above and this counts the collection itself, so a picture added there
    // without an entry in the list is noticed too.
    EXPECT_EQ(rechts->Count(), 847);
    for (Integer k = 1; k <= 10; ++k)
        EXPECT_GE(oBildressourcenFkt->KV()->ImageCollectionKarte()->GetIndexByName(u"karte" + IntToStr(k)), 0);
}

TEST_F(BildressourcenTest, SetsAreMadeOnceAndKV5IsNotMadeByAsking) {
    Spurmonitor spur;
    oProgrammFkt->RegistriereSQLMonitor(&spur);
    // Has to come before the first call of KV5, which makes the set. Asking whether it is loaded
    // must not do so.
    EXPECT_FALSE(oBildressourcenFkt->KV5Geladen());
    TFormBildressourcenKV5* a = oBildressourcenFkt->KV5();
    EXPECT_TRUE(oBildressourcenFkt->KV5Geladen());
    EXPECT_EQ(oBildressourcenFkt->KV5(), a);
    EXPECT_EQ(a->Owner(), Application);
    EXPECT_FALSE(a->Visible());
    // KV5 was called twice, yet the trace shows one pass: the entry is written only when the set
    // is really made.
    EXPECT_EQ(spur.Anzahl(u"TBildressourcenFkt.KV5 in"), 1);
    EXPECT_EQ(spur.Anzahl(u"TBildressourcenFkt.KV5 out"), 1);
    oBildressourcenFkt->XE_TS();
    oBildressourcenFkt->XE_TS();
    EXPECT_EQ(spur.Anzahl(u"TBildressourcenFkt.XE_TS in"), 1);
    // The monitor is a local object registered by address and must be removed before it goes. Only
    // EXPECT checks stand in between, so this line is reached even when one of them fails.
    oProgrammFkt->EntferneSQLMonitor(&spur);
}

// The facade's right-hand image lists come from the KV set's collection, one per size.
TEST_F(BildressourcenTest, FacadeImageListsOfTheRightHandCollection) {
    TqkForm f(nullptr);
    TVirtualImageList* l = oProgrammFkt->GetImageListRechts(&f, 24, eFontFaktorNo);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Height(), 24);
    EXPECT_EQ(l->ImageCollection(), oProgrammFkt->imagecollectionrechts());
    // The same form, size and font factor give the same list object again; the size of 32 below
    // gives another one.
    EXPECT_EQ(oProgrammFkt->GetImageListRechts(&f, 24, eFontFaktorNo), l);
    const Integer i = l->GetIndexByName(u"Schalter\\Neu_n");
    ASSERT_GE(i, 0);
    TBitmap b;
    ASSERT_TRUE(l->GetBitmap(i, b));
    EXPECT_EQ(b.Width(), 24);
    EXPECT_NE(oProgrammFkt->GetImageListRechts(&f, 32, eFontFaktorNo), l);
    TBitmap browser;
    oProgrammFkt->imagelistbrowser_GetBitmap(3, &browser);
    EXPECT_EQ(browser.Width(), 18);
}

}  // namespace
