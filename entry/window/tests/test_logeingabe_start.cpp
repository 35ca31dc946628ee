// The start of the entry window: the start timer's steps, the lock timer of a re-show, the common
// refresh, the reduced window's height, the captions of the QSO pages, the field captions' click
// and the options button.
#include "test_logeingabe_fixture.h"

#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_le.h"
#include "platform/vcl/comctrls.h"
#include "ui/widgets/qk_webbrowser_extern.h"

namespace {

std::vector<std::string> g_log;

struct TStartCluster : TLECluster {
    void ClusterStartAuto() override { g_log.push_back("autostart"); }
    void InitBeiShow() override { g_log.push_back("show"); }
    void InitBrowInClusterInitTimer() override { g_log.push_back("clusterliste"); }
};

struct TStartLog : TLELog {
    bool InitBrowInLocktimer() override {
        g_log.push_back("logliste");
        return false;
    }
};

// A split that holds both web panes.
struct TWebAufteilung : TLEAufteilung {
    bool In_aktiveModule(enumLEFenster f) const override {
        return f == efWebBrowserHaupt1 || f == efWebBrowserHaupt2;
    }
    String WebStartseite() override { return u"file:///etc/webbrow.htm"; }
};

class LEStartTest : public LogEingabeTest {
protected:
    void SetUp() override {
        LogEingabeTest::SetUp();
        g_log.clear();
        web_ = Setups().getExtern()->Web;
        SetzeTeil(LETeileHooks().ErstelleCluster, cluster);
        SetzeTeil(LETeileHooks().ErstelleLog, log);
        SetzeTeil(LETeileHooks().ErstelleFAufteilung, aufteilung);
    }
    void TearDown() override {
        Setups().getExtern()->Web = web_;
        LogEingabeTest::TearDown();
    }
    void Baue(enumShowLogWas was, bool nuroben) {
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, was, eLEMneu, nuroben, logbuch, false, false);
        w->Show();
        Warte(50);
    }
    TStartCluster* cluster = nullptr;
    TStartLog* log = nullptr;
    TWebAufteilung* aufteilung = nullptr;

private:
    ToSetupExternWeb web_;
};

TEST_F(LEStartTest, TheStartTimerStartsTheClusterAndHandsTheWebPanesTheirPages) {
    struct Fall {
        enumShowLogWas was;
        bool nuroben;
        std::vector<std::string> log;
    };
    for (const Fall& f : {Fall{eShowZuvuzev, false, {"autostart", "show"}},
                          Fall{eShowLogCheckSchnellsuche, false, {"show"}}, Fall{eShowZuvuzev, true, {"show"}}}) {
        SCOPED_TRACE(std::to_string(f.was) + (f.nuroben ? " reduced" : ""));
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, f.was, eLEMneu, f.nuroben, logbuch, false, false);
        w->qkWebbrowHaupt1->FreigabeWebbrowser(false);
        w->qkWebbrowHaupt2->FreigabeWebbrowser(false);
        g_log.clear();
        w->Show();
        Warte(50);
        // The first QSO was prepared while the start was pending: its page waits for the timer.
        if (!f.nuroben) EXPECT_EQ(w->startwebseite, u"file:///etc/webbrow.htm");
        // The reduced window started at once; the others wait for the timer.
        if (w->timerstart->Enabled()) {
            g_log.clear();
            w->timerstart->Fire();
        }
        EXPECT_EQ(g_log, f.log);
        EXPECT_TRUE(w->startweb);
        EXPECT_TRUE(w->qkWebbrowHaupt1->Enabled());
        EXPECT_TRUE(w->qkWebbrowHaupt2->Enabled());
        if (!f.nuroben) EXPECT_EQ(w->qkWebbrowHaupt1->Adresse(), u"file:///etc/webbrow.htm");
        // The pages are named, not opened.
        EXPECT_EQ(w->qkWebbrowHaupt1->Geoeffnet(), 0);
        w.reset();
    }
}

TEST_F(LEStartTest, ANewQsoPutsTheStartPageIntoTheFirstWebPaneUnlessThePageIsFixed) {
    Baue(eShowZuvuzev, false);
    w->timerstart->Fire();
    for (bool fest : {false, true}) {
        SCOPED_TRACE(fest);
        Setups().getExtern()->Web.WebseiteFest = fest;
        w->qkWebbrowHaupt1->setURL(u"https://example.org/");
        w->PreEingabe(false, false, false, false, false, true);
        EXPECT_EQ(w->qkWebbrowHaupt1->Adresse(), fest ? u"https://example.org/" : u"file:///etc/webbrow.htm");
        EXPECT_EQ(w->qkWebbrowHaupt1->Geoeffnet(), 0);
    }
}

TEST_F(LEStartTest, AReShowSetsUpTheListsThroughTheLockTimerUnlessTheWindowCloses) {
    Baue(eShowZuvuzev, false);
    w->timerstart->Fire();
    for (bool schliesst : {false, true}) {
        SCOPED_TRACE(schliesst);
        w->Hide();
        w->keinFormshow = true;
        w->IsFormShowLocked = true;
        w->closeverlangt = schliesst;
        g_log.clear();
        w->Show();
        ASSERT_TRUE(w->locktimer->Enabled());
        w->locktimer->Fire();
        if (schliesst) {
            EXPECT_TRUE(g_log.empty());
            EXPECT_TRUE(w->locktimer->Enabled());
            w->locktimer->SetEnabled(false);
        } else {
            EXPECT_EQ(g_log, (std::vector<std::string>{"logliste", "clusterliste"}));
            EXPECT_FALSE(w->locktimer->Enabled());
            EXPECT_FALSE(w->IsFormShowLocked);
        }
    }
    w->closeverlangt = false;
}

TEST_F(LogEingabeTest, TheCommonRefreshAlsoRenewsTheQuickCheck) {
    Oeffne();
    w->timerstart->Fire();
    w->btnSpeichern->SetFocus();
    w->lCaptionQuickcheck_->SetCaption(u"alt");
    w->Updatealles(false);
    EXPECT_EQ(w->lCaptionQuickcheck_->Caption(), Uebersetze(u"QuickCheck"));
}

TEST_F(LogEingabeTest, TheReducedWindowTakesTheHeightOfItsUpperPanel) {
    w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMaendern, true, logbuch, false, false);
    auto* oben = new TPanel(w.get());
    oben->SetName(u"panelObenOuter");
    oben->SetParent(w->paneluntenalle);
    oben->SetAlign(alTop);
    oben->SetHeight(300);
    w->Show();
    Warte(50);
    const Integer h = 300 + w->Wert2ScreenX(35, eFontFaktorNo);
    EXPECT_EQ(w->Height(), h);
    EXPECT_EQ(w->Constraints().MinHeight, h);
    EXPECT_EQ(w->Constraints().MaxHeight, h);
    EXPECT_EQ(w->BorderIcons(), TBorderIcons(biSystemMenu));
    EXPECT_FALSE(w->btnLEEnde->Visible());
}

TEST_F(LogEingabeTest, TheQsoPagesShortenTheirCaptionsOnANarrowPage) {
    Oeffne();
    const String zwei = u"  ";
    auto u = [](const char16_t* s) { return Uebersetze(s); };
    // The limits scale with the font width: each width stands just below a limit, or on it.
    struct Fall {
        Integer grenze, abstand;
        std::vector<String> captions;  // favourites, other station, own station, notes
    };
    const std::vector<Fall> faelle = {
        {200, -1, {u(u"Fav"), u(u"GStn"), u(u"Eig"), u(u"Bem")}},
        {300, -1, {zwei + u(u"Fav") + zwei, zwei + u(u"GStn") + zwei, zwei + u(u"Eig") + zwei, zwei + u(u"Bem") + zwei}},
        {500, -1,
         {zwei + u(u"Favoriten") + zwei, zwei + u(u"GegenStn") + zwei, zwei + u(u"EigStn") + zwei,
          zwei + u(u"Notizen") + zwei}},
        {500, 0,
         {zwei + u(u"Favoriten") + zwei, zwei + u(u"Gegenstation") + zwei, zwei + u(u"Eigene Station") + zwei,
          zwei + u(u"Notizen") + zwei}},
    };
    const String qso = w->tabsQSO[1]->Caption();
    w->pagesQSO->SetAlign(alNone);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grenze + f.abstand);
        w->pagesQSO->SetWidth(w->Wert2ScreenX(f.grenze, eFontFaktorWidth) + f.abstand);
        EXPECT_EQ((std::vector<String>{w->tabsQSO[0]->Caption(), w->tabsQSO[2]->Caption(), w->tabsQSO[3]->Caption(),
                                       w->tabsQSO[4]->Caption()}),
                  f.captions);
        EXPECT_EQ(w->tabsQSO[1]->Caption(), qso);
    }
}

struct TPauseCat : TLECat {
    std::vector<bool> pausen;
    void CatPause(bool p) override { pausen.push_back(p); }
};

TEST_F(LogEingabeTest, TheBuildResumesTheRigPollAndExplainsTheCheckedMark) {
    TPauseCat* cat = nullptr;
    SetzeTeil(LETeileHooks().ErstelleCat, cat);
    Oeffne();
    ASSERT_NE(cat, nullptr);
    ASSERT_FALSE(cat->pausen.empty());
    EXPECT_FALSE(cat->pausen.front());
    EXPECT_EQ(w->checkok->Hint(), Uebersetze(u"Überprüfte Angaben zum Call") + u"\n" + Uebersetze(u"(Name, DOK, Loc)") +
                                      u"\n" + Uebersetze(u"beim Speichern für andere KV-User") + u"\n" +
                                      Uebersetze(u"als Online-Update bereitstellen"));
}

struct TVorgabeExtern : TLEExtern {
    int gezeigt = 0;
    void ZeigeLogVorgabe(const String&) override { ++gezeigt; }
};

TEST_F(LogEingabeTest, ACaptionClickFocusesItsFieldAndTheOptionsButtonOpensTheSettings) {
    TVorgabeExtern* extern_ = nullptr;
    SetzeTeil(LETeileHooks().ErstelleExtern, extern_);
    Oeffne();
    w->timerstart->Fire();
    auto& f = w->Felder;
    for (TEdit* feld : {static_cast<TEdit*>(f.ename), static_cast<TEdit*>(f.eqth), static_cast<TEdit*>(f.ecall)}) {
        TLabel* l = f.Label(feld);
        ASSERT_NE(l, nullptr);
        l->Click();
        EXPECT_EQ(w->ActiveControl(), feld);
    }
    ASSERT_NE(extern_, nullptr);
    if (KV7Fkt(eKV7FktRechts)) {
        // The right-hand panel opens and closes by hand; the log defaults stay shut.
        TRechtsCtrlBasis* r = w->LEControlRechtsCtrl ? w->LEControlRechtsCtrl->Rechts() : nullptr;
        ASSERT_NE(r, nullptr);
        const bool vorher = r->IstSichtbar();
        w->btnLogvorgabe->Click();
        EXPECT_NE(r->IstSichtbar(), vorher);
        w->btnLogvorgabe->Click();
        EXPECT_EQ(r->IstSichtbar(), vorher);
        EXPECT_EQ(extern_->gezeigt, 0);
    } else {
        w->btnLogvorgabe->Click();
        EXPECT_EQ(extern_->gezeigt, 1);
    }
}

}  // namespace
