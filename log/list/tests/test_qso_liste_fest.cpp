// The fixed rows of the overview log and the statistics list: every separator stays, the short
// date under the zone and award keys.
#include "test_qso_liste_fixture.h"

#include "platform/gfx/graphics.h"

using namespace listetest;

namespace {

class QSOListeFest : public QSOListeTest {};

TEST_F(QSOListeFest, TheFixedRowKeepsEverySeparatorAndShortensTheDateUnderSomeKeys) {
    Schreibe({{u"DL1AB", u"2026-12-17"}});
    Liste(20);
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.Erste(eKDatum, eDBLimit1, String()));
    RowRec rr{};
    rr.Ref = q.getWorkRefNr();
    struct Fall {
        Integer key;
        const char* datum;
    } const faelle[] = {{1, "17.12.2026"}, {4, "26-12-17"}, {3, "26-12-17"}, {6, "17.12.2026"}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.key);
        brow->SetKeyNr(static_cast<Word>(c.key), false);
        ctrl->DoBrowBuildRowUeblog(rr);
        const std::string zeile = U8(AnsiToString(rr.Row));
        // call, date, time, name, MHz, mode, locator, QSLs, QSLr, special: ten " ;", remarks last
        size_t n = 0;
        for (size_t p = zeile.find(" ;"); p != std::string::npos; p = zeile.find(" ;", p + 2)) ++n;
        EXPECT_EQ(n, 10u) << zeile;
        EXPECT_EQ(zeile.rfind("DL1AB ;", 0), 0u) << zeile;
        EXPECT_NE(zeile.find(std::string(" ;") + c.datum + " ;"), std::string::npos) << zeile;
        EXPECT_NE(zeile.find("SSB ; ;  ;  ; ;"), std::string::npos) << zeile;  // no locator, QSL marks a blank each
    }
    ctrl->DoBrowBuildRowStat(rr);
    EXPECT_NE(U8(AnsiToString(rr.Row)).find("14,2000"), std::string::npos) << U8(AnsiToString(rr.Row));
}

}  // namespace

namespace {

// The card text of the icon layout splits at its brackets; the current card is drawn raised by one
// pixel toward the bottom right and without gradient; an empty text leaves the row background only.
TEST_F(QSOListeFest, TheCardsTextAndTheRaisedCurrentCard) {
    const TDatenQSOBrowPrimCtrl::TKarte k =
        TDatenQSOBrowPrimCtrl::KartenText(u"230[0]  DL1AB[14]  17.12.2026[10]  12:00[5]  14,200[0]  SSB[0]  X[0]  Hans[0] ");
    EXPECT_EQ(U8(k.flagge), "230");
    EXPECT_EQ(U8(Trim(k.call)), "DL1AB");
    EXPECT_EQ(U8(Trim(k.datum)), "17.12.2026");
    EXPECT_EQ(U8(Trim(k.zeit)), "12:00");
    EXPECT_EQ(U8(k.freq), "14,200");
    EXPECT_EQ(U8(Trim(k.mode)), "SSB");
    EXPECT_EQ(U8(Trim(k.qslr)), "X");
    EXPECT_EQ(U8(Trim(k.name)), "Hans");
    EXPECT_FALSE(k.band.empty());
    Liste();
    auto male = [&](TGridDrawState st, const String& text) {
        auto bild = std::make_unique<TBitmap>();
        bild->SetSize(400, 120);
        bild->Canvas().Brush().SetColor(clFuchsia);
        bild->Canvas().FillRect(TRect{0, 0, 400, 120});
        ctrl->ZeichneZuvuzevIconsDBGrid(bild->Canvas(), TRect{0, 0, 400, 114}, text, st, false);
        return bild;
    };
    const String text = u"230[0]  DL1AB[14]  17.12.2026[10]  12:00[5]  14,200[0]  SSB[0]  X[0]  Hans[0] ";
    auto normal = male(0, text), aktuell = male(gdSelected, text), leer = male(0, u"   ");
    // The card's top left corner: its frame starts 2 pixels up and left of the shadow, 1 when raised.
    const Integer W = brow->Wert2ScreenX(261, false, eFontFaktorWidth);
    const Integer links = 200 - W / 2;
    auto rahmen = [](TBitmap& b, Integer x, Integer y) { return ColorToRGB(b.Canvas().Pixels(x, y)); };
    EXPECT_NE(rahmen(*normal, links - 2, 8 - 2), rahmen(*normal, links - 3, 8 - 3));
    EXPECT_EQ(rahmen(*aktuell, links - 1, 8 - 1), rahmen(*normal, links - 2, 8 - 2));
    // Inside: the gradient only on the normal card.
    EXPECT_NE(rahmen(*normal, links + W - 30, 90) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(rahmen(*aktuell, links + W - 30, 90) & 0xFFFFFF, 0xFFFFFFu);
    // An empty text: only the row background.
    EXPECT_EQ(rahmen(*leer, 200, 60), rahmen(*leer, 2, 2));
}

}  // namespace
