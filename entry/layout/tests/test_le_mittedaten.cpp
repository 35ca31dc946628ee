#include "entry/layout/tests/test_layout_fixture.h"
#include "foundation/dictionary.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/winskal.h"

namespace {

class MitteTest : public LayoutTest {
protected:
    // The arrangement of the fields as the build leaves it on the descriptors.
    void Aufbau() {
        Layout().InitLEFelderLayoutn(false, true, false);
    }
    Integer L(const char16_t* n) { return Layout().GetLeft(K(n), true); }
    Integer Wd(const char16_t* n) { return Layout().GetWidth(K(n), true); }
    Integer R(const char16_t* n) { return L(n) + Wd(n); }
    Integer S(Integer n) { return w->Wert2ScreenX(n, eFontFaktorWidth); }
    // The editor at width `p` (the quick check takes 400 pixels of the window).
    void Editorbreite(Integer p) {
        if (!w) Oeffne(p + 400, 700);
        Breite(p + 400);
        ASSERT_EQ(Editor()->Width(), p);
    }
    String Caption(const char16_t* n) { return K(n) ? K(n)->Caption() : String(u"?"); }
    static bool Sichtbar(TControl* c) { return c->Visible() && c->Width() > 0 && c->Height() > 0; }
    // The visible children of `p` do not overlap.
    void NebeneinanderIn(TWinControl* p) {
        for (Integer i = 0; i < p->ControlCount(); ++i)
            for (Integer j = i + 1; j < p->ControlCount(); ++j) {
                TControl *a = p->Controls(i), *b = p->Controls(j);
                if (!Sichtbar(a) || !Sichtbar(b)) continue;
                const bool getrennt = a->Left() + a->Width() <= b->Left() || b->Left() + b->Width() <= a->Left() ||
                                      a->Top() + a->Height() <= b->Top() || b->Top() + b->Height() <= a->Top();
                EXPECT_TRUE(getrennt) << StringToUtf8(a->Name()) << " / " << StringToUtf8(b->Name());
            }
    }
    // The visible children of `p` lie within it.
    void InnerhalbVon(TWinControl* p) {
        for (Integer i = 0; i < p->ControlCount(); ++i) {
            TControl* c = p->Controls(i);
            if (!Sichtbar(c)) continue;
            EXPECT_TRUE(c->Left() >= 0 && c->Left() + c->Width() <= p->Width() && c->Top() >= 0 &&
                        c->Top() + c->Height() <= p->Height())
                << StringToUtf8(c->Name()) << " in " << StringToUtf8(p->Name());
        }
    }
    // A label's caption fits into the label and the label into its parent.
    void TextPasst(const char16_t* n) {
        TControl* c = K(n);
        if (!c || !c->Showing() || c->Caption().empty()) return;
        TBitmap b;
        b.Canvas().Font().Assign(c->Font());
        const Integer text = b.Canvas().TextWidth(c->Caption());
        EXPECT_GE(c->Width(), text) << StringToUtf8(n);
        EXPECT_LE(c->Left() + c->Width(), c->Parent()->Width()) << StringToUtf8(n);
    }
};

}  // namespace

// The window's form holds the strip below the fields with the value controls in their panels, and
// the five pages of the tabbed layout, whatever layout the logbook has.
TEST_F(MitteTest, TheWindowBuildsTheStripAndThePagesOfTheTabbedLayout) {
    Oeffne();
    struct {
        const char16_t *kind, *eltern;
    } faelle[] = {{u"panelmittedatendaten", u"panelMitteDaten"}, {u"panelMitteSchalter", u"panelMitteDaten"},
                  {u"panelmitteKleineFenster", u"panelMitteDaten"}, {u"lRegion_wert", u"pRegion"},
                  {u"lPrefix_Wert", u"pPrefix"},   {u"eDXCC_wert", u"pDXCC"},      {u"lIOTAName_Wert", u"pIOTA"},
                  {u"lDOKName_Wert", u"pDOK"},     {u"eKont_Wert", u"pKont"},      {u"eWAZ_Wert", u"pWAZ"},
                  {u"eITU_Wert", u"pITU"},         {u"lLocal_Wert", u"pLocal"},    {u"lBeam_Wert", u"gridBeam"},
                  {u"lbeamlongpath", u"gridBeam"}, {u"lEntf_Wert", u"GridQRB"},    {u"btncat_", u"panelMitteSchalter"},
                  {u"btnLEKarteKlein", u"panelmitteKleineFenster"}, {u"ScrollBoxQSOFavoriten", u"tabQSOFavoriten"},
                  {u"tabQSONotizen", u"pagesQSO"}};
    for (const auto& f : faelle) {
        ASSERT_NE(K(f.kind), nullptr) << StringToUtf8(f.kind);
        EXPECT_EQ(K(f.kind)->Parent(), K(f.eltern)) << StringToUtf8(f.kind);
    }
    EXPECT_EQ(K(u"panelMitteDaten")->Parent(), Editor());
    EXPECT_NE(K(u"checkok"), nullptr);
    auto* seiten = dynamic_cast<TPageControl*>(K(u"pagesQSO"));
    ASSERT_NE(seiten, nullptr);
    EXPECT_EQ(seiten->PageCount(), 5);
    EXPECT_FALSE(K(u"panelQSO")->Showing());  // waits on its holder outside the tabbed layout
    // Outside the tabbed layout the window's drag handlers accept nothing.
    bool ok = true;
    w->ecallDragOver(K(u"ecall"), K(u"eDate"), 0, 0, dsDragMove, ok);
    EXPECT_FALSE(ok);
}

// The build's right edges: Max ends at the check box and the strip is S(4) narrower, Easy ends at
// the small windows with the strip as wide, Klein puts the data panel S(4) right of the check box.
TEST_F(MitteTest, EachLayoutEndsTheEditorAtItsLastElement) {
    for (enumLEFelderLayout art : {eLEFelderLayoutMax, eLEFelderLayoutEasy, eLEFelderLayoutKlein}) {
        SCOPED_TRACE(static_cast<int>(art));
        logbuch->SetLEFelderLayout(art);
        w.reset();
        Oeffne(1500, 700);
        Aufbau();
        // The locator's "new" mark ends with the locator, in its row.
        EXPECT_EQ(R(u"imglocneu"), R(u"eloc"));
        EXPECT_EQ(Layout().GetTop(K(u"imglocneu"), true), Layout().GetTop(K(u"eloc"), true));
        if (art == eLEFelderLayoutMax) {
            // The county's mark after the county, in the row of the US state.
            EXPECT_EQ(L(u"imgcountyneu"), R(u"eCounty"));
            EXPECT_EQ(Layout().GetTop(K(u"imgcountyneu"), true), Layout().GetTop(K(u"estate"), true));
            EXPECT_EQ(Layout().GetTop(K(u"imgstateneu"), true), Layout().GetTop(K(u"efreq2"), true));
            EXPECT_EQ(Wd(u"panelMitteDaten"), R(u"checkok") - S(4));
            EXPECT_EQ(Wd(u"panelMitteSchalter"), Wd(u"btncat_") + S(6));
            EXPECT_EQ(Wd(u"btncat_"), S(45));
            EXPECT_EQ(Wd(u"lRegion_wert"), Wd(u"pRegion") - S(60));
        } else if (art == eLEFelderLayoutEasy) {
            EXPECT_EQ(Wd(u"panelmittedatendaten"), R(u"checkok"));
            EXPECT_EQ(Wd(u"panelMitteDaten"), Wd(u"panelMitteSchalter") + Wd(u"panelmittedatendaten") + S(6) +
                                                   Wd(u"panelmitteKleineFenster"));
        } else {
            EXPECT_EQ(L(u"panelMitteDaten"), R(u"checkok") + S(4));
            EXPECT_EQ(Wd(u"panelMitteDaten"), S(520));
            EXPECT_EQ(Wd(u"panelmittedatendaten"), L(u"panelMitteSchalter"));
        }
    }
}

// Each layout asks the upper left pane for its least width: 500 design units (small layout 800)
// by its share of the font factor (Max 0.8, Easy 0.7, Klein 0.2).
TEST_F(MitteTest, EachLayoutAsksTheUpperLeftPaneForItsLeastWidth) {
    struct {
        enumLEFelderLayout art;
        Integer eing, basis;
        double faktor;  // F' for a font of `eing` points (F = 2 for 18)
    } faelle[] = {{eLEFelderLayoutMax, 0, 500, 1.0},  {eLEFelderLayoutMax, 18, 500, 1.8},  {eLEFelderLayoutEasy, 18, 500, 1.7},
                  {eLEFelderLayoutKlein, 0, 800, 1.0}, {eLEFelderLayoutKlein, 18, 800, 1.2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.art) << " " << f.eing);
        logbuch->SetLEFelderLayout(f.art);
        Vorgabe().fontEingsize = f.eing;
        w.reset();
        Oeffne(1500, 700);
        // The window's upper left pane, wide enough to take the least width.
        auto* links = K(u"panelobenlinks");
        ASSERT_NE(links, nullptr);
        Aufbau();
        EXPECT_EQ(links->Constraints().MinWidth, RundeGerade(S(f.basis) * f.faktor));
    }
}

// Once set, the least width holds when the window narrows: the upper left pane and the fields
// keep it (and are cut at the window's edge) instead of squeezing below it.
TEST_F(MitteTest, TheFieldsKeepTheLeastWidthWhenTheWindowNarrows) {
    struct {
        enumLEFelderLayout art;
        Integer basis;
    } faelle[] = {{eLEFelderLayoutMax, 500}, {eLEFelderLayoutEasy, 500}, {eLEFelderLayoutKlein, 800}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        logbuch->SetLEFelderLayout(f.art);
        w.reset();
        Oeffne(1600, 700);
        auto* links = K(u"panelobenlinks");
        ASSERT_NE(links, nullptr);
        EXPECT_EQ(links->Constraints().MinWidth, S(f.basis));
        const Integer innen = K(u"panelobeninner")->Width();
        Breite(1600 - innen + S(f.basis) - 150);
        EXPECT_LT(K(u"panelobeninner")->Width(), S(f.basis));
        EXPECT_EQ(links->Width(), S(f.basis));
        EXPECT_GE(Editor()->Width(), S(f.basis) - S(10));
    }
}

// The font factor: larger preset size (9 when both are unset), the logbook's field scale only when
// it is not 100 and scales the fields, 5 % more with high contrast. It moves the width below which
// the captions go into the edits: Round(S(600) × F') with F' = (F − 1) × 0.8 + 1.
TEST_F(MitteTest, TheFontFactorMovesTheCaptionThresholds) {
    struct {
        Integer eing, text, skala;
        bool felder, kontrast;
        Integer p;
        bool drinnen;
    } faelle[] = {
        {0, 0, 0, false, false, 610, false},    // both sizes 0: F = 1.0, 600
        {0, 0, 100, true, false, 610, false},   // 100 % is ignored
        {0, 0, 0, false, true, 610, true},      // contrast: F = 1.05, 624
        {0, 0, 0, false, true, 630, false},
        {0, 0, 110, true, false, 640, true},    // F = 1.1, 648
        {0, 0, 110, false, false, 640, false},  // the scale does not scale the fields
        {10, 0, 0, false, false, 650, true},    // F = 10 / 9, 653
        {0, 10, 0, false, false, 660, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.eing << "/" << f.text << " " << f.skala << (f.felder ? "F" : "") << (f.kontrast ? "K" : "")
                                        << " " << f.p);
        Vorgabe().fontEingsize = f.eing;
        Vorgabe().fonttextsize = f.text;
        logbuch->setLEScaleI(f.skala);
        logbuch->setLEScaleFelder(f.felder);
        Setups().getLayout()->Kontrast = f.kontrast;
        w.reset();
        Editorbreite(f.p);
        auto* datum = dynamic_cast<TqkEdit*>(K(u"eDate"));
        ASSERT_NE(datum, nullptr);
        EXPECT_EQ(datum->labelhintvisible, f.drinnen);
        EXPECT_EQ(w->Felder.Label(datum)->Caption().empty(), f.drinnen);
    }
}

// The value panels of the standard layout: between Round(S(600) × F') and Round(S(650) × F') only
// the beam caption goes; below 600 the region, local time and distance captions too; below 550
// the continent and the long path, and the window leaves the long-path text alone.
TEST_F(MitteTest, ValuePanelsDropTheirCaptionsByWidth) {
    struct {
        Integer p;
        bool beam, region, kont;
    } faelle[] = {{700, false, false, false}, {620, true, false, false}, {580, true, true, false}, {540, true, true, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.p);
        w.reset();
        Editorbreite(f.p);
        EXPECT_EQ(Caption(u"lBeam_Caption").empty(), f.beam);
        EXPECT_EQ(Caption(u"pRegion").empty(), f.region);
        EXPECT_EQ(Caption(u"pLocal").empty(), f.region);
        EXPECT_EQ(Caption(u"lentf_Caption").empty(), f.region);
        EXPECT_FALSE(Caption(u"pPrefix").empty());
        EXPECT_EQ(Caption(u"pKont").empty(), f.kont);
        EXPECT_EQ(Caption(u"lbeamlongpath").empty(), f.kont);
        EXPECT_EQ(Layout().nlbeamlongpathvisible, f.kont);
        if (f.region) {
            EXPECT_EQ(K(u"lRegion_wert")->Left(), 0);
        }
    }
}

// Easy with a large font drops beam and distance captions and hides the local time at any width;
// Klein goes by the font factor only: above 1.6 all captions go, above 1.0 the beam's.
TEST_F(MitteTest, EasyAndKleinDropValueCaptionsByTheFontFactor) {
    struct {
        enumLEFelderLayout art;
        Integer eing;
        bool beam, entf, dxcc, lokal;
    } faelle[] = {{eLEFelderLayoutEasy, 9, false, false, false, true},  {eLEFelderLayoutEasy, 17, true, true, false, false},
                  {eLEFelderLayoutKlein, 9, false, false, false, true}, {eLEFelderLayoutKlein, 10, true, false, false, true},
                  {eLEFelderLayoutKlein, 15, true, true, true, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.art) << " " << f.eing);
        logbuch->SetLEFelderLayout(f.art);
        Vorgabe().fontEingsize = f.eing;
        w.reset();
        Oeffne(1800, 700);
        EXPECT_EQ(Caption(u"lBeam_Caption").empty(), f.beam);
        EXPECT_EQ(Caption(u"lentf_Caption").empty(), f.entf);
        EXPECT_EQ(Caption(u"pDXCC").empty(), f.dxcc);
        TControl* lokal = f.art == eLEFelderLayoutKlein ? K(u"lLocal_Wert") : K(u"pLocal");
        EXPECT_EQ(lokal->Visible(), f.lokal);
        if (f.art == eLEFelderLayoutKlein) EXPECT_EQ(Layout().nlbeamlongpathvisible, f.dxcc);
    }
}

// Pictures of the four layouts with the strip.
TEST_F(MitteTest, PicturesOfTheLayoutsWithTheStrip) {
    struct {
        enumLEFelderLayout art;
        Integer breite;
        const char* name;
    } faelle[] = {{eLEFelderLayoutMax, 1500, "entry_layout_mitte_max"},
                  {eLEFelderLayoutMax, 1000, "entry_layout_mitte_max_schmal"},
                  {eLEFelderLayoutEasy, 1300, "entry_layout_mitte_easy"},
                  {eLEFelderLayoutKlein, 1500, "entry_layout_mitte_klein"},
                  {eLEFelderLayoutTabs, 1400, "entry_layout_mitte_tabs"}};
    for (const auto& f : faelle) {
        logbuch->SetLEFelderLayout(f.art);
        w.reset();
        Oeffne(f.breite, 760);
        // Nothing of the strip reaches past the editor, its parts lie side by side, and what the
        // small-window panel and the beam grid show is not cut.
        SCOPED_TRACE(f.name);
        auto* md = dynamic_cast<TWinControl*>(K(u"panelMitteDaten"));
        EXPECT_LE(md->Left() + md->Width(), md->Parent()->Width());
        NebeneinanderIn(md);
        InnerhalbVon(dynamic_cast<TWinControl*>(K(u"panelmitteKleineFenster")));
        InnerhalbVon(dynamic_cast<TWinControl*>(K(u"panelMitteSchalter")));
        TextPasst(u"lbeamlongpath");
        TextPasst(u"lBeam_Caption");
        Bild(f.name);
    }
}

// From 500 to 1400 pixels of editor the "i.O." box lies inside the editor and clear of the data
// panel and the small windows: Max closes the rows with it, Easy ends them before the small
// windows, Klein puts the data panel right of it.
TEST_F(MitteTest, TheCheckBoxStaysInsideTheEditorAndClearOfTheDataPanel) {
    const struct {
        enumLEFelderLayout art;
        const char* name;
    } arten[] = {{eLEFelderLayoutMax, "max"}, {eLEFelderLayoutEasy, "easy"}, {eLEFelderLayoutKlein, "klein"}};
    for (const auto& a : arten)
        for (Integer p : {500, 600, 800, 1000, 1400}) {
            SCOPED_TRACE(testing::Message() << a.name << " " << p);
            logbuch->SetLEFelderLayout(a.art);
            w.reset();
            Editorbreite(p);
            TControl* ok = K(u"checkok");
            TControl* md = K(u"panelMitteDaten");
            ASSERT_TRUE(ok && md);
            ASSERT_TRUE(ok->Visible());
            const TRect b = ok->BoundsRect();
            EXPECT_LE(b.Right, Editor()->ClientWidth());
            EXPECT_LE(Editor()->Left() + b.Right, Editor()->Parent()->ClientWidth());
            for (TControl* n : {md, K(u"cardpanelKleineFensterUG")})
                if (n && n->Visible() && n->Parent() == ok->Parent()) {
                    const TRect d = n->BoundsRect();
                    EXPECT_FALSE(b.Left < d.Right && d.Left < b.Right && b.Top < d.Bottom && d.Top < b.Bottom)
                        << StringToUtf8(n->Name());
                }
            // Klein: right of the box, or below the fields when the editor has no room beside.
            if (a.art == eLEFelderLayoutKlein) EXPECT_TRUE(md->Left() >= b.Right || md->Top() >= b.Bottom);
            Bild((std::string("entry_layout_") + a.name + "_" + std::to_string(p)).c_str());
        }
}

// From 500 to 1400 pixels of editor no field, caption, note or button of the button bar lies on
// another, no caption is cut and the fields keep clear of the middle strip. The small layout
// keeps its data panel beside the fields while they have their design width and puts it below
// them in a narrower editor; the fields then take the editor's width.
TEST_F(MitteTest, NothingOfTheEditorOrTheButtonBarOverlapsFrom500To1400) {
    const struct {
        enumLEFelderLayout art;
        const char* name;
    } arten[] = {{eLEFelderLayoutMax, "max"}, {eLEFelderLayoutEasy, "easy"}, {eLEFelderLayoutKlein, "klein"}};
    auto ueber = [](const TRect& a, const TRect& b) {
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    };
    for (const auto& a : arten)
        for (Integer p : {500, 600, 800, 1000, 1400}) {
            SCOPED_TRACE(testing::Message() << a.name << " " << p);
            logbuch->SetLEFelderLayout(a.art);
            w.reset();
            Editorbreite(p);
            TWinControl* pe = Editor();
            std::vector<TControl*> felder;
            for (Integer i = 0; i < pe->ControlCount(); ++i) {
                TControl* c = pe->Controls(i);
                if (Sichtbar(c) && (dynamic_cast<TEdit*>(c) || dynamic_cast<TLabel*>(c) || dynamic_cast<TMemo*>(c) ||
                                    dynamic_cast<TCheckBox*>(c)))
                    felder.push_back(c);
            }
            for (const char16_t* n : {u"paneltabweiterestation", u"scrolltabweitereLog", u"paneltabweiterecallM"})
                if (auto* seite = dynamic_cast<TWinControl*>(K(n)); seite && Sichtbar(seite)) {
                    EXPECT_LE(seite->Left() + seite->Width(), pe->ClientWidth()) << StringToUtf8(n);
                    for (Integer i = 0; i < seite->ControlCount(); ++i)
                        if (TControl* c = seite->Controls(i); Sichtbar(c) && dynamic_cast<TLabel*>(c)) TextPasst(c->Name().c_str());
                    NebeneinanderIn(seite);
                }
            // The notes with their captions sit on the extra window's page, not on the editor.
            ASSERT_GE(felder.size(), 16u);
            std::vector<TControl*> strip;
            for (const char16_t* n : {u"panelMitteDaten", u"cardpanelKleineFensterUG"})
                if (TControl* c = K(n); c && Sichtbar(c) && c->Parent() == pe) strip.push_back(c);
            for (size_t i = 0; i < felder.size(); ++i) {
                TControl* c = felder[i];
                EXPECT_LE(c->Left() + c->Width(), pe->ClientWidth()) << StringToUtf8(c->Name());
                if (dynamic_cast<TLabel*>(c)) TextPasst(c->Name().c_str());
                for (size_t j = i + 1; j < felder.size(); ++j)
                    EXPECT_FALSE(ueber(c->BoundsRect(), felder[j]->BoundsRect()))
                        << StringToUtf8(c->Name()) << " / " << StringToUtf8(felder[j]->Name());
                for (TControl* s : strip)
                    EXPECT_FALSE(ueber(c->BoundsRect(), s->BoundsRect())) << StringToUtf8(c->Name()) << " / " << StringToUtf8(s->Name());
            }
            if (a.art == eLEFelderLayoutKlein) {
                TControl* md = K(u"panelMitteDaten");
                if (p <= 800) EXPECT_GT(md->Top(), w->Felder.eqth->Top());
                if (p >= 1400) EXPECT_LT(md->Top(), w->Felder.eqth->Top());
                EXPECT_LE(md->Left() + md->Width(), pe->ClientWidth());
            }
            // The bar's visible buttons side by side inside it.
            auto* leiste = dynamic_cast<TWinControl*>(K(u"panelbuttonskv4links"));
            ASSERT_NE(leiste, nullptr);
            NebeneinanderIn(leiste);
            InnerhalbVon(leiste);
        }
}
