// The data list's headings and header: the definitions of list layout 1 and the short layout,
// the sort arrows, a click that sorts, the column widths from field descriptions and the column
// scrolling with its footer buttons.
#include "test_dbliste_fixture.h"

#include "platform/vcl/buttons.h"
#include "platform/vcl/headerctrl.h"
#include "platform/vcl/window_effects.h"

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace dblistetest;

namespace {

class DBListeKopfTest : public DBListeTest {
protected:
    // Sort orders 0 and 1 are keys 1 and 2.
    void Sortierungen(TqkBrow* b) {
        b->tsSortList->Clear();
        b->tsSortList->Add(u"Nummer");
        b->tsSortList->Add(u"Land");
        b->OnSortList2Key = [](Integer i, TKeyStr&, TKeyStr&) { return i == 0 ? 1 : i == 1 ? 2 : 0; };
    }
    Integer w(Integer n) { return liste->Wert2ScreenX(n, false, eFontFaktorWidth); }
    THeaderSections& Sections() { return D().HeaderControl->Sections(); }
};

TEST_F(DBListeKopfTest, ListLayoutOneDefinitionWidthsArrowsAndLastSection) {
    Fuelle(5);
    TqkBrow* b = Liste(1, 860);
    Sortierungen(b);
    D().Grid->SetPanelWidth(800);
    b->brLayoutListe1Ueberschrift = u" ,4,50;Call,20,150,1;Name,100,1000,2;";
    D().AnpassungUeberschriften();
    const auto& u = D().Ueberschriften;
    const Integer links = b->DBListeHeaderPanel->Left();
    const Integer ueberhang = w(10) / 2 - 1;
    EXPECT_EQ(u[0].width, std::min(32, w(50)) - links);
    EXPECT_EQ(u[1].width, std::min(160, w(150)) - ueberhang);
    EXPECT_EQ(u[2].width, 1000);
    EXPECT_EQ(u[1].caption, u"Call");
    EXPECT_EQ(u[1].pfeilcaption, u"   \x25BC");
    EXPECT_EQ(u[2].pfeilcaption, u"   \x25BD");
    ASSERT_EQ(Sections().Count(), 3);
    EXPECT_EQ(Sections()[1]->Width(), u[1].width);
    EXPECT_EQ(Sections()[2]->Width(), D().HeaderControl->Width());
    // A click on the name column sorts by key 2; its arrow turns solid.
    Sections()[2]->SetAllowClick(true);
    D().HeaderControl->OnSectionClick(D().HeaderControl, Sections()[2]);
    EXPECT_EQ(b->sortlistitemindexmanuell, 1);
    EXPECT_EQ(b->GetCurrentKeyNr(), 2);
    D().AnpassungUeberschriften();
    EXPECT_EQ(u[2].pfeilcaption, u"   \x25BC");
    EXPECT_EQ(u[1].pfeilcaption, u"   \x25BD");
    // An alignment marker sorts by nothing and ignores clicks.
    b->brLayoutListe1Ueberschrift = u" ,4,50;Betrag,20,150,-r;Name,100,1000,2;";
    D().AnpassungUeberschriften();
    EXPECT_EQ(u[1].pfeilcaption, u"");
    EXPECT_EQ(D().SortMenuIndex(1), -2);
    D().HeaderControl->OnSectionClick(D().HeaderControl, Sections()[1]);
    EXPECT_EQ(b->GetCurrentKeyNr(), 2);
    // Without the leading blank there are no headings.
    b->brLayoutListe1Ueberschrift = u",4,50;Call,20,150,1;";
    D().AnpassungUeberschriften();
    for (const auto& h : u) EXPECT_FALSE(h.aktiv);
}

TEST_F(DBListeKopfTest, ShortLayoutDefinition) {
    Fuelle(5);
    TqkBrow* b = Liste(1);
    b->brLayout = ebrLayoutKurz;
    D().Reinit_();
    b->brLayoutUeberschriftKurz = u"Call[14] / Manager";
    D().AnpassungUeberschriften();
    const auto& u = D().Ueberschriften;
    const Integer PW = D().Grid->PanelWidth();
    EXPECT_TRUE(u[0].aktiv);
    EXPECT_EQ(u[0].caption, u"");
    EXPECT_EQ(u[1].caption, u"Call");
    EXPECT_GT(u[1].width, 0);
    EXPECT_LE(u[1].width, static_cast<Integer>(std::nearbyint(14 * 4.0 * PW / 100)));
    EXPECT_EQ(u[2].caption, u" Manager");
    EXPECT_EQ(u[2].width, PW);
    EXPECT_FALSE(u[3].aktiv);
}

// A switch from list layout 1 to a short layout without a definition leaves no headings of the
// bar layout over the tiles; back in list layout 1 its headings come again.
TEST_F(DBListeKopfTest, AShortLayoutWithoutDefinitionKeepsNoHeadingsOfTheBarLayout) {
    Fuelle(5);
    TqkBrow* b = Liste(1, 860);
    b->brLayoutListe1Ueberschrift = u" ,4,50;Call,20,150,1;Name,100,1000,2;";
    b->brLayout = ebrLayoutListe1;
    D().AnpassungUeberschriften();
    ASSERT_EQ(Sections().Count(), 3);
    b->brLayout = ebrLayoutKurz;
    b->brLayoutUeberschriftKurz.clear();
    D().AnpassungUeberschriften();
    EXPECT_EQ(Sections().Count(), 0);
    for (const auto& h : D().Ueberschriften) EXPECT_FALSE(h.aktiv);
    b->brLayout = ebrLayoutListe1;
    D().AnpassungUeberschriften();
    EXPECT_EQ(Sections().Count(), 3);
    EXPECT_EQ(D().Ueberschriften[1].caption, u"Call");
}

TEST_F(DBListeKopfTest, FieldWidthsShareTheRoomAndRewriteTheDefinition) {
    Fuelle(3);
    TqkBrow* b = Liste(1);
    D().Grid->SetPanelWidth(1000);
    auto felder = [&](Integer minZ, Integer optZ) {
        for (Integer i = 1; i <= 5; ++i) {
            TBrowDBListeFelderRec& f = D().DBListeFelder[static_cast<size_t>(i)];
            f = TBrowDBListeFelderRec{};
            f.globcindex = i;
            f.OptAnzeigeName = u"Spalte" + IntToStr(i);
            f.MinAnzeigeName = u"S" + IntToStr(i);
            f.minZeichen = minZ;
            f.optzeichen = optZ;
            f.key = IntToStr(i);
        }
        D().DBListeFelder[6] = TBrowDBListeFelderRec{};
        D().DBListeFelder[2].rechtsbuendig_ = true;
    };
    const Integer z = 8;
    D().DBListeFelderZWidth = z;
    felder(5, 10);
    Integer abstand = 0;
    D().BerechneDBListeFeldBreiten(20, abstand, false);
    EXPECT_EQ(abstand, 10 * z);  // 5 × 80 + 5 × 80 fits into 980
    EXPECT_EQ(b->brLayoutListe1Ueberschrift,
              u" ,100,20;Spalte1,100,160,1;Spalte2,100,160,-r;Spalte3,100,160,3;Spalte4,100,160,4;Spalte5,100,160,5;");
    // Even at their minimum the fields do not fit: the leftover is shared, at least one character.
    felder(30, 40);
    D().BerechneDBListeFeldBreiten(20, abstand, false);
    EXPECT_EQ(abstand, z);
    for (Integer i = 1; i <= 5; ++i) EXPECT_EQ(D().DBListeFelder[static_cast<size_t>(i)].aktwidth, 30 * z + 8) << i;
    // No field at all.
    felder(5, 10);
    D().DBListeFelder[1].globcindex = 0;
    D().BerechneDBListeFeldBreiten(20, abstand, false);
    EXPECT_EQ(b->brLayoutListe1Ueberschrift, u" ,100,20;");
}

TEST_F(DBListeKopfTest, ColumnScrollingStopsAtBothEndsAndTheFooterButtonsFollow) {
    Fuelle(3);
    TqkBrow* b = Liste(1);
    const Integer breite = D().Grid->Width();
    D().Alltextwidth = breite + w(200) + 50;
    D().SetLinksRechtsVisible();
    EXPECT_TRUE(b->btnFooternachrechts->Visible());
    EXPECT_TRUE(b->btnFooternachrechts->Enabled());
    EXPECT_FALSE(b->btnFooternachlinks->Enabled());
    EXPECT_FALSE(D().ListeNachLinks());
    EXPECT_TRUE(D().ListeNachRechts());
    EXPECT_EQ(D().linksstart, -w(200));
    EXPECT_TRUE(D().ListeNachRechts());
    EXPECT_EQ(D().linksstart, breite - D().Alltextwidth);
    EXPECT_FALSE(D().ListeNachRechts());
    EXPECT_FALSE(b->btnFooternachrechts->Enabled());
    EXPECT_TRUE(b->btnFooternachlinks->Enabled());
    EXPECT_EQ(D().DBListeHeaderPanelInner->Left(), D().linksstart);
    EXPECT_TRUE(D().ListeNachLinks());
    EXPECT_TRUE(D().ListeNachLinks());
    EXPECT_EQ(D().linksstart, 0);
    EXPECT_FALSE(D().ListeNachLinks());
    EXPECT_FALSE(b->BrowWindowLocked);
}

TEST_F(DBListeKopfTest, HeaderHeightFollowsTheSmallModeAndTheRowHeight) {
    Fuelle(3);
    TqkBrow* b = Liste(1);
    auto h = [b](Integer n) { return b->Wert2ScreenX(n, false, eFontFaktorHeight); };
    bool resized = false;
    D().DefaultrowheightUnskaliert = 0;  // the list's font gave one at its start
    D().SetDBListeHeaderPanelGroesse(true, resized);
    EXPECT_EQ(b->DBListeHeaderPanel->Height(), h(40));
    D().SetDBListeHeaderPanelGroesse(false, resized);
    EXPECT_TRUE(resized);
    EXPECT_TRUE(D().headpanelklein);
    EXPECT_EQ(b->DBListeHeaderPanel->Height(), h(30));
    D().SetDBListeHeaderPanelGroesse(false, resized);
    EXPECT_FALSE(resized);
    // A row height of its own: one and a half rows, scaled.
    D().SetDefaultRowHeightFaktor(20, 1.0, 1.0);
    EXPECT_EQ(D().RowheightScale, oSetups->GetFontSkalFaktor());
    const Integer px = h(30);
    const Integer erwartet = D().RowheightScale > 0.1 ? static_cast<Integer>(std::nearbyint(px * D().RowheightScale)) : px;
    EXPECT_EQ(b->DBListeHeaderPanel->Height(), erwartet);
}

// A caption with a line break is painted on two lines, one without it on one; both within the
// header.
TEST_F(DBListeKopfTest, ACaptionWithALineBreakIsPaintedOnTwoLines) {
    Fuelle(3);
    TqkBrow* b = Liste(1, 860);
    D().Grid->SetPanelWidth(800);
    b->brLayoutListe1Ueberschrift = u" ,4,50;Call,20,150,1;40m\r\nCW,20,150;Name,50,400;";
    D().AnpassungUeberschriften();
    ASSERT_EQ(Sections().Count(), 4);
    form->Show();
    Pumpe();
    TBitmap bild;
    THeaderControl* hc = D().HeaderControl;
    ASSERT_TRUE(GrabControl(hc, Rect(0, 0, hc->Width(), hc->Height()), bild));
    // The rows of a section that hold text: runs of rows with a pixel far from the background.
    auto laeufe = [&](THeaderSection* sec) {
        const TColor hg = bild.Canvas().Pixels(sec->Left() + 1, 1);
        auto weit = [hg](TColor c) {
            auto k = [](TColor x, int s) { return int((x >> s) & 0xFF); };
            return std::abs(k(c, 0) - k(hg, 0)) + std::abs(k(c, 8) - k(hg, 8)) + std::abs(k(c, 16) - k(hg, 16)) > 200;
        };
        std::vector<std::pair<Integer, Integer>> r;
        bool drin = false;
        for (Integer y = 0; y < bild.Height(); ++y) {
            bool text = false;
            for (Integer x = sec->Left() + 2; x < sec->Right() - 2 && !text; ++x) text = weit(bild.Canvas().Pixels(x, y));
            if (text && !drin) r.push_back({y, y});
            if (text) r.back().second = y;
            drin = text;
        }
        return r;
    };
    const auto eins = laeufe(Sections()[1]), zwei = laeufe(Sections()[2]);
    ASSERT_EQ(eins.size(), 1u) << "Call";
    ASSERT_EQ(zwei.size(), 2u) << "40m / CW";
    EXPECT_GT(zwei[1].first, zwei[0].second + 1);
    EXPECT_GT(zwei[0].first, 0);
    EXPECT_LT(zwei[1].second, bild.Height() - 1);
    // The single line stands in the middle, the two lines around it.
    EXPECT_LT(zwei[0].first, eins[0].first);
    EXPECT_GT(zwei[1].second, eins[0].second);
    SaveFormScreenshot(form.get(), u"dbliste_kopf_zweizeilig");
}

}  // namespace
