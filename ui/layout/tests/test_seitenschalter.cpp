// The page switcher bar of module windows built from the designed button panels, its height,
// and the caption change of a full-page title.
#include "common/beispiel_dialog.h"
#include "common/bildschirmfoto.h"
#include "common/layout_fixture.h"
#include "foundation/dictionary.h"
#include "platform/vcl/image_controls.h"
#include "ui/widgets/qk_flowpanel.h"
#include "ui/widgets/qk_seitenschalter.h"

#include <vector>

namespace {

class SchalterTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        kv::detail::BuildTextTableFrom({});
        Thema(eFarbschemaBuntKV7);
        f = std::make_unique<TqkForm>(nullptr);
        f->SetName(u"Modul");
        f->SetBounds(0, 0, 900, 400);
        unten = Neu<TPanel>(f.get(), f.get());
        unten->SetAlign(alBottom);
        unten->SetHeight(200);
        alle = Neu<TPanel>(f.get(), unten, u"panelbuttonskv4all");
        alle->SetAlign(alTop);
        alle->SetHeight(100);
    }
    void TearDown() override {
        f.reset();
        kv::detail::BuildTextTableFrom(UebersetzungsPaare);
        LayoutTest::TearDown();
    }
    void Thema(enumFarbschema s) {
        TStyleManager::SetStyle(u"Windows");
        SetKv7ColorMainGewuenscht(false);
        Schema(s);
        E().InitThemes(true);
    }
    TqkBitBtn* Knopf(TWinControl* parent, const String& text, Integer links) {
        auto* b = Neu<TqkBitBtn>(f.get(), parent);
        b->SetCaption(text);
        b->SetBounds(links, 4, 90, 30);
        return b;
    }
    TPanel* Entwurf(std::vector<const char16_t*> texte) {
        auto* p = Neu<TPanel>(f.get(), f.get());
        p->SetBounds(0, 0, 400, 40);
        Integer x = 0;
        for (const char16_t* t : texte) {
            Knopf(p, t, x);
            x += 100;
        }
        return p;
    }
    TqkSeitenschalterPanel* Leiste() {
        for (Integer i = 0; i < alle->ControlCount(); ++i)
            if (auto* s = dynamic_cast<TqkSeitenschalterPanel*>(alle->Controls(i))) return s;
        return nullptr;
    }
    static std::vector<String> Texte(TWinControl* w) {
        std::vector<String> v;
        for (Integer i = 0; i < w->ControlCount(); ++i) v.push_back(w->Controls(i)->Caption());
        return v;
    }
    std::unique_ptr<TqkForm> f;
    TPanel *unten = nullptr, *alle = nullptr;
};

TEST_F(SchalterTest, DesignedPanelsMoveIntoThreeGroupsOnce) {
    EXPECT_EQ(E().GetHeightSeitenschalterKV7(alle), 0) << "no bar yet";
    TPanel* seiten = Entwurf({u"Liste", u"Karte", u"Statistik"});
    TPanel* einer = Entwurf({u"Suche"});
    TqkBitBtn* einzeln = Knopf(f.get(), u"Drucken", 0);
    TPanel* rechts = Entwurf({u"Neu", u"Ändern"});
    E().AnpassunglayoutSeitenschalterKV7(f.get(), alle, nullptr, nullptr, seiten, nullptr, nullptr, einer, nullptr,
                                         nullptr, rechts, einzeln, nullptr, 0, false);
    TqkSeitenschalterPanel* s = Leiste();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->fpuntenlinks, nullptr);
    ASSERT_NE(s->fpuntenrechts, nullptr);
    EXPECT_EQ(s->fpuntenlinks->Tag(), 1);
    EXPECT_EQ(s->fpuntenmitte->Tag(), 2);
    EXPECT_EQ(s->fpuntenrechts->Tag(), 3);
    EXPECT_EQ(s->fpuntenrechts->FlowStyle(), fsRightLeftTopBottom);
    EXPECT_EQ(s->fpuntenlinks->Muster(), ePaintPSeiten);
    // A panel of several buttons is emptied from the right and hidden; one of a single button moves whole.
    EXPECT_EQ(Texte(s->fpuntenlinks), (std::vector<String>{u"Statistik", u"Karte", u"Liste"}));
    EXPECT_FALSE(seiten->Visible());
    EXPECT_EQ(einer->Parent(), s->fpuntenmitte);
    EXPECT_TRUE(einer->Visible());
    // The first button into the right group makes the more button from it.
    ASSERT_NE(s->btnWeitere, nullptr);
    EXPECT_EQ(s->btnWeitere->Parent(), s->fpuntenrechts);
    EXPECT_EQ(s->btnWeitere->Caption(), u"mehr");
    EXPECT_EQ(einzeln->Parent(), s->fpuntenrechts);
    EXPECT_EQ(alle->Align(), alTop);
    EXPECT_TRUE(alle->AutoSize());
    EXPECT_TRUE(unten->AutoSize()) << "a bottom-aligned parent follows";
    EXPECT_GT(E().GetHeightSeitenschalterKV7(alle), 0);
    EXPECT_EQ(E().GetHeightSeitenschalterKV7(alle), s->getAutoheight());

    // A second call for the same container changes nothing.
    TPanel* noch = Entwurf({u"X", u"Y"});
    E().AnpassunglayoutSeitenschalterKV7(f.get(), alle, nullptr, nullptr, noch, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, 0, false);
    EXPECT_TRUE(noch->Visible());
    EXPECT_EQ(noch->ControlCount(), 2);
    Integer leisten = 0;
    for (Integer i = 0; i < alle->ControlCount(); ++i)
        if (dynamic_cast<TqkSeitenschalterPanel*>(alle->Controls(i))) ++leisten;
    EXPECT_EQ(leisten, 1);
    E().UpdateSeitenschalterKV7(alle);
    f->Show();
    Bildschirmfoto(f.get(), "seitenschalter");
}

TEST_F(SchalterTest, NightSchemeGroupsHaveNoPatternAndOlderLayoutsSetTheBevels) {
    Thema(eFarbschemaNachtKV7);
    TPanel* p = Entwurf({u"A"});
    E().AnpassunglayoutSeitenschalterKV7(f.get(), alle, nullptr, nullptr, p, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, 0, false);
    EXPECT_EQ(Leiste()->fpuntenlinks->Muster(), ePaintPNone);

    Schema(eFarbschemaKV2, false);
    TPanel* zweite = Neu<TPanel>(f.get(), f.get());
    auto* oben = Neu<TBevel>(f.get(), f.get());
    auto* unter = Neu<TBevel>(f.get(), f.get());
    E().AnpassunglayoutSeitenschalterKV7(f.get(), zweite, oben, unter, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, 0, false);
    EXPECT_EQ(oben->Align(), alTop);
    EXPECT_EQ(oben->Height(), 2);
    EXPECT_EQ(unter->Height(), 2);
}

TEST_F(SchalterTest, FullPageCaptionChangeSetsPictureAndCentresIt) {
    // Only in the new layout, and only with a label and a picture control.
    TPanel titel(nullptr);
    titel.SetBounds(0, 0, 800, 100);
    auto* l = Neu<TLabel>(nullptr, &titel);
    l->SetCaption(u"alt");
    EXPECT_FALSE(E().paintpanelvollseiteChange(&titel, u"Diplome"));
    EXPECT_EQ(l->Caption(), u"alt");

    auto* v = Neu<TVirtualImage>(nullptr, &titel);
    v->SetBounds(0, 20, 60, 60);
    EXPECT_TRUE(E().paintpanelvollseiteChange(&titel, u"Diplome"));
    EXPECT_EQ(l->Caption(), u"DIPLOME");
    EXPECT_EQ(v->ImageName(), u"Caption\\caption-Diplom");
    EXPECT_EQ(v->Left(), (800 - 60 - l->Width() - 30) / 2);
    EXPECT_EQ(l->Left(), v->Left() + 60 + 30);

    Thema(eFarbschemaBuntKV5);
    EXPECT_FALSE(E().paintpanelvollseiteChange(&titel, u"Satelliten"));
    EXPECT_EQ(l->Caption(), u"DIPLOME");
    delete v;
    delete l;
}

}  // namespace
