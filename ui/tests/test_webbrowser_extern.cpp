// The separate browser window: one window reused by its callers, its stored place under its short
// code (falling back to "WBE"), pages handed to the system browser and opened again on F5, and
// typed characters that never reach the window's accelerators.
#include "ui_fixture.h"
#include "ui_oeffner.h"

#include "platform/vcl/control_probe.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_webbrowser_extern.h"

#include <map>

namespace {

class Webbrowser : public UiTest {
protected:
    TOeffnerAufzeichnung oeffner;
    std::map<String, TRect> plaetze;  // stored places by short code
    std::vector<String> gelesen, gespeichert;

    void SetUp() override {
        UiTest::SetUp();
        TqkLayoutDienste& d = QkLayoutDienste();
        d.LeseFensterPosition = [this](TqkForm* f, const String& k) {
            gelesen.push_back(k);
            auto it = plaetze.find(k);
            if (it == plaetze.end()) return false;
            f->SetPosition(poDesigned);
            f->SetBoundsRect(it->second);
            return true;
        };
        d.SpeicherFensterPosition = [this](TqkForm* f, const String& k) {
            gespeichert.push_back(k);
            plaetze[k] = f->BoundsRect();
        };
    }
    void TearDown() override {
        delete webbrowserextern;
        QkLayoutDienste() = TqkLayoutDienste{};
        UiTest::TearDown();
    }
    // What a caller does: create the window once, then navigate and show it.
    Twebbrowserextern* Oeffne(const String& kuerzel, const String& adresse) {
        if (!webbrowserextern) webbrowserextern = new Twebbrowserextern(Application, kuerzel, u"");
        webbrowserextern->qkWebbrowExtern->NavigateTo(adresse);
        webbrowserextern->Show();
        return webbrowserextern;
    }
};

}  // namespace

TEST_F(Webbrowser, TheWindowIsReusedKeepsItsPlaceAndFallsBackToTheGeneralPlace) {
    plaetze[u"WBE"] = Bounds(120, 80, 700, 520);
    Twebbrowserextern* w = Oeffne(u"WBEL", u"https://www.example.org/IndexStatistik.htm?lang=eng");
    EXPECT_EQ(gelesen, (std::vector<String>{u"WBEL", u"WBE"}));
    EXPECT_EQ(w->BoundsRect(), Bounds(120, 80, 700, 520));
    EXPECT_FALSE(w->qkWebbrowExtern->btnExtern()->Visible());
    SaveFormScreenshot(w, u"ui_webbrowser_extern");

    w->SetBounds(200, 150, 640, 480);
    w->Close();
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(gespeichert, (std::vector<String>{u"WBEL"}));
    EXPECT_EQ(Oeffne(u"WBEW", u"https://www.example.org/bewertung.htm"), w);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->BoundsRect(), Bounds(200, 150, 640, 480));
    EXPECT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(oeffner.Aufrufe(2), (std::vector<String>{u"https://www.example.org/IndexStatistik.htm?lang=eng",
                                                        u"https://www.example.org/bewertung.htm"}));

    // A key with its own place uses it; without any the window opens centred at its design size.
    delete webbrowserextern;
    EXPECT_EQ(webbrowserextern, nullptr);
    gelesen.clear();
    plaetze.erase(u"WBE");
    Twebbrowserextern* neu = Oeffne(u"WBEL", u"https://www.example.org/");
    EXPECT_EQ(neu->BoundsRect(), Bounds(200, 150, 640, 480));
    EXPECT_EQ(gelesen, (std::vector<String>{u"WBEL"}));
    delete webbrowserextern;
    plaetze.clear();
    Twebbrowserextern* mitte = Oeffne(u"", u"https://www.example.org/");
    EXPECT_EQ(mitte->ClientWidth(), 686);
    EXPECT_EQ(mitte->ClientHeight(), 498);
    EXPECT_EQ(mitte->Position(), poScreenCenter);
}

TEST_F(Webbrowser, F5OpensThePageAgainAndTypedCharactersSkipTheAccelerators) {
    Twebbrowserextern* w = Oeffne(u"WBE", u"https://www.example.org/");
    kv::test::Taste(w, VK_F5);
    EXPECT_EQ(oeffner.Aufrufe(2), (std::vector<String>{u"https://www.example.org/", u"https://www.example.org/"}));
    EXPECT_EQ(w->qkWebbrowExtern->Geoeffnet(), 2);

    int zeichen = 0, andere = 0;
    w->SetMessageHandler(CM_DIALOGCHAR, [&](TMessage&) { ++zeichen; });
    w->SetMessageHandler(CM_RELEASE + 100, [&](TMessage&) { ++andere; });
    w->Perform(CM_DIALOGCHAR, 'A', 0);
    w->Perform(CM_RELEASE + 100, 0, 0);
    EXPECT_EQ(zeichen, 0);
    EXPECT_EQ(andere, 1);

    // A page that is no web address is shown but not handed on.
    w->qkWebbrowExtern->NavigateTo(u"file:///etc/passwd");
    EXPECT_EQ(w->qkWebbrowExtern->Geoeffnet(), 2);
}
