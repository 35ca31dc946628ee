// The start of the entry window: the start timer's steps, the what-is-new window of an empty
// logbook, the lock timer of a re-show, the common refresh, the reduced window's height, the captions of the QSO pages, the field captions' click
// and the options button.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_fixture.h"

#include "core/settings/general_switches.h"
#include "entry/window/tests/common/le_callbook_einsatz.h"
#include "foundation/dictionary.h"
#include "mainwin/window/neuigkeiten.h"
#include "platform/vcl/dialogs.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_le.h"
#include "platform/vcl/comctrls.h"
#include "ui/widgets/qk_webbrowser_extern.h"

namespace {

std::vector<std::string> g_log;

struct TStartCluster : TLENullCluster {
    void ClusterStartAuto() override { g_log.push_back("autostart"); }
    void InitBeiShow() override { g_log.push_back("show"); }
    void InitBrowInClusterInitTimer() override { g_log.push_back("clusterliste"); }
};

// The list setup and the start animation go into the same list as the cluster's calls, which is
// how "logliste" can be required to come before "clusterliste".
struct TStartLog : TLENullLog {
    bool InitBrowInLocktimer() override {
        g_log.push_back("logliste");
        return false;
    }
    // The direction is part of the entry: enter=true logs "auf", enter=false logs "animation". The
    // start test expects only "animation", so a call with the wrong direction fails the
    // comparison.
    void StartPanelAnimationBrow(bool enter, bool) override { g_log.push_back(enter ? "auf" : "animation"); }
};

// A split that holds both web panes (or the ones a test leaves in it).
struct TWebAufteilung : TLENullAufteilung {
    // Both flags are read at each call, so a test can change the split while the window is open.
    // Panes other than the two web panes are reported as not active.
    bool In_aktiveModule(enumLEFenster f) const override {
        return (f == efWebBrowserHaupt1 && erste) || (f == efWebBrowserHaupt2 && zweite);
    }
    String WebStartseite() override { return u"file:///etc/webbrow.htm"; }
    bool erste = true, zweite = true;
};

class LEStartTest : public LogEingabeTest {
protected:
    void SetUp() override {
        LogEingabeTest::SetUp();
        g_log.clear();
        // The web settings belong to the process-wide setup and a test changes WebseiteFest in
        // them, so a copy is kept here and written back in TearDown.
        web_ = Setups().getExtern()->Web;
        SetzeTeil(LETeileHooks().ErstelleCluster, cluster);
        SetzeTeil(LETeileHooks().ErstelleLog, log);
        SetzeTeil(LETeileHooks().ErstelleFAufteilung, aufteilung);
    }
    void TearDown() override {
        Setups().getExtern()->Web = web_;
        LogEingabeTest::TearDown();
    }
    // Builds and shows the window and lets messages run for a moment, but does not fire the start
    // timer. Tests that need a finished start call timerstart->Fire() themselves.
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

// Runs the start three times. The full logbook window gives autostart, animation, show; the quick
// search window gives only show; the reduced window gives animation and show, but no autostart.
TEST_F(LEStartTest, TheStartTimerStartsTheClusterAndHandsTheWebPanesTheirPages) {
    struct Fall {
        enumShowLogWas was;
        bool nuroben;
        std::vector<std::string> log;
    };
    // The panes' start animation runs for a window opened from the logbook.
    for (const Fall& f : {Fall{eShowZuvuzev, false, {"autostart", "animation", "show"}},
                          Fall{eShowLogCheckSchnellsuche, false, {"show"}},
                          Fall{eShowZuvuzev, true, {"animation", "show"}}}) {
        SCOPED_TRACE(std::to_string(f.was) + (f.nuroben ? " reduced" : ""));
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, f.was, eLEMneu, f.nuroben, logbuch, false, false);
        // Both panes are locked by hand before the window is shown, so the Enabled checks further
        // down prove that the start itself released them.
        w->qkWebbrowHaupt1->FreigabeWebbrowser(false);
        w->qkWebbrowHaupt2->FreigabeWebbrowser(false);
        g_log.clear();
        w->Show();
        Warte(50);
        // The first QSO was prepared while the start was pending: its page waits for the timer.
        if (!f.nuroben) EXPECT_EQ(w->startwebseite, u"file:///etc/webbrow.htm");
        // The reduced window started at once; the others wait for the timer.
        if (w->timerstart->Enabled()) {
            // While the timer is pending, whatever Show logged is dropped and only the timer's own
            // steps are compared. For the reduced window this branch is skipped, so its list holds
            // everything since Show.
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

// Each row sets up the split, the separate window and the shown page, prepares a new QSO and then
// looks at one browser. Start page, fixed page and favourite are told apart by the address that
// browser holds afterwards.
TEST_F(LEStartTest, ANewQsoPutsTheStartPageIntoItsWebPaneUnlessThePageIsFixedOrAFavourite) {
    Baue(eShowZuvuzev, false);
    w->timerstart->Fire();
    const String start = u"file:///etc/webbrow.htm", gezeigt = u"https://example.org/", fav = u"https://fav.example/";
    // The favourites menus: the main pane's, and the separate browser window's.
    auto favoriten = [](TComponent* owner, const String& adresse) {
        // Menu and entry are both owned by the given component and are freed with it. The address
        // of a favourite is carried in the entry's hint; the caption is only a label.
        auto* m = new TPopupMenu(owner);
        auto* e = new TMenuItem(owner);
        e->SetCaption(u"Favorit");
        e->SetHint(adresse);
        m->Items().Add(e);
        return m;
    };
    w->popupfavoriten = favoriten(w.get(), fav);
    // Lives on the stack of this test, while webbrowserextern is a global pointer to it that must
    // be cleared before the test ends.
    Twebbrowserextern extern_(nullptr, u"WBE", String());
    extern_.popupfavoriten = favoriten(&extern_, fav);
    enum Ziel { Haupt1, Haupt2, Extern };
    struct Fall {
        const char* name;
        // In order: first pane in the split, second pane in the split, separate window open, page
        // fixed in the settings.
        bool erste, zweite, extern_da, fest;
        String vorher;  // the page the pane shows (for the separate window: the second pane's)
        Ziel ziel;
        String danach;
    };
    // In the row "separate window, a favourite" the favourite is loaded only into the two main
    // panes, while the separate window shows extern.example. That it still keeps its page shows
    // that the page of the main window decides, not its own. In the row "second pane" the separate
    // window is open as well, and the pane is emptied to about:blank.
    const std::vector<Fall> faelle = {
        {"first pane", true, true, false, false, gezeigt, Haupt1, start},
        {"first pane, fixed page", true, true, false, true, gezeigt, Haupt1, gezeigt},
        {"first pane, a favourite", true, true, false, false, fav, Haupt1, fav},
        {"second pane", false, true, true, false, gezeigt, Haupt2, u"about:blank"},
        {"separate window", false, false, true, false, gezeigt, Extern, start},
        {"separate window, a favourite", false, false, true, false, fav, Extern, u"https://extern.example/"},
        {"separate window, fixed page", false, false, true, true, gezeigt, Extern, u"https://extern.example/"},
        {"no web pane at all", false, false, false, false, gezeigt, Haupt1, gezeigt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        aufteilung->erste = f.erste;
        aufteilung->zweite = f.zweite;
        webbrowserextern = f.extern_da ? &extern_ : nullptr;
        Setups().getExtern()->Web.WebseiteFest = f.fest;
        w->qkWebbrowHaupt1->setURL(f.vorher);
        w->qkWebbrowHaupt2->setURL(f.vorher);
        // Set again in each round, otherwise the start page written by an earlier row would still
        // be there and could hide a wrong result.
        extern_.qkWebbrowExtern->setURL(u"https://extern.example/");
        // With the first argument false this prepares a new QSO; split, settings and pages must be
        // in place before, since this call acts on them.
        w->PreEingabe(false, false, false, false, false, true);
        TqkWebbrowSystem* b = f.ziel == Haupt1 ? w->qkWebbrowHaupt1 : f.ziel == Haupt2 ? w->qkWebbrowHaupt2 : extern_.qkWebbrowExtern;
        EXPECT_EQ(b->Adresse(), f.danach);
        // The pages are named, not opened.
        EXPECT_EQ(b->Geoeffnet(), 0);
    }
    // The separate window is destroyed at the end of this test, so the global pointer must not
    // keep its address for later tests.
    webbrowserextern = nullptr;
}

// The first round lets the lock timer do its work, the second has a close requested. The closing
// round comes last because it leaves the lock in place.
TEST_F(LEStartTest, AReShowSetsUpTheListsThroughTheLockTimerUnlessTheWindowCloses) {
    Baue(eShowZuvuzev, false);
    // Finishes the normal start first, so that the entries logged later can only come from the
    // re-show.
    w->timerstart->Fire();
    for (bool schliesst : {false, true}) {
        SCOPED_TRACE(schliesst);
        w->Hide();
        // These two flags put the window by hand into the state in which Show hands the list setup
        // to the lock timer.
        w->keinFormshow = true;
        w->IsFormShowLocked = true;
        w->closeverlangt = schliesst;
        g_log.clear();
        w->Show();
        ASSERT_TRUE(w->locktimer->Enabled());
        w->locktimer->Fire();
        if (schliesst) {
            EXPECT_TRUE(g_log.empty());
            // With a close pending the tick neither sets up the lists nor stops the timer, so the
            // test switches it off itself before it can tick again.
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

TEST_F(LogEingabeTest, TheSecondStartStepShowsTheWhatIsNewWindowOnceForAnEmptyLogbook) {
    TdbProject leer(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    leer.Clear();
    leer.neuRecProject() = logbuch->neuRecProject();
    // The record is copied from the fixture's logbook so that the new project has usable values;
    // autore is reset before Add so that the copied value is not carried over.
    leer.neuRecProject().autore = 0;
    leer.setName(u"Leeres Log");
    ASSERT_TRUE(leer.Add(u"test"));
    // The entry window each what-is-new window was shown for; OK closes it.
    std::vector<TCustomForm*> gezeigt;
    // Answers only the what-is-new window and leaves every other dialog unanswered. It captures
    // gezeigt by reference, so it has to be removed before this test returns.
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        auto* f = q.Kind == dkForm ? dynamic_cast<TUpdateInfoKV7KV6*>(q.Form) : nullptr;
        if (!f) {
            a.Answered = false;
            return a;
        }
        gezeigt.push_back(f->LE);
        SaveFormScreenshot(f, u"entry_whatisnew_at_start");
        a.Button = u"OK";
        return a;
    });
    // Simulates one program start with the given flags and returns how many what-is-new windows
    // appeared. The second start step is called directly instead of waiting for its timer. The
    // previous window is destroyed only after the new one has been constructed.
    auto start2 = [&](Byte kv7kv6, Byte kv7) {
        Setups().getWeitere()->Upd.KV7KV6Info = kv7kv6;
        Setups().getWeitere()->Upd.KV7Info = kv7;
        gezeigt.clear();
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, &leer, false, false);
        w->Show();
        Warte(20);
        w->timerstart2Timer(w->timerstart2);
        return gezeigt.size();
    };
    struct {
        const char* fall;
        Byte kv7kv6, kv7;
    } const nicht[] = {{"shown at an earlier start", 1, 0}, {"its box asked for no more", 0, 1}};
    // Either flag alone is enough to keep the window away: 1/0 and 0/1 both give a count of 0.
    for (const auto& f : nicht) EXPECT_EQ(start2(f.kv7kv6, f.kv7), 0u) << f.fall;
    // Not shown yet: once, modally, for this window; the flag is set, so the next start is quiet.
    ASSERT_EQ(start2(0, 0), 1u);
    EXPECT_EQ(gezeigt[0], w.get());
    EXPECT_EQ(Setups().getWeitere()->Upd.KV7KV6Info, 1);
    EXPECT_EQ(Setups().getWeitere()->Upd.KV7Info, 2);  // OK with the box left empty
    // Repeating the step on the same window must add nothing. gezeigt is cleared only inside
    // start2, so the count stays at 1 if the step keeps quiet.
    w->timerstart2Timer(w->timerstart2);
    EXPECT_EQ(gezeigt.size(), 1u);
    // A logbook with a QSO shows nothing.
    {
        TdbQSO q(&leer.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, u"DL1ABC");
        q.LbSet(1, u"2026-03-14");
        q.LbSet(28, u"12:00");
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    // start2 sets both flags back to 0, so the QSO just added is the only thing left that can
    // suppress the window.
    EXPECT_EQ(start2(0, 0), 0u);
    SetDialogResponder(nullptr);
    // The window works on the local project leer, but w belongs to the fixture and would outlive
    // it, so it is destroyed here first.
    w.reset();
}

TEST_F(LogEingabeTest, TheCommonRefreshAlsoRenewsTheQuickCheck) {
    Oeffne();
    w->timerstart->Fire();
    w->btnSpeichern->SetFocus();
    // A caption the refresh would not write itself, so the check below passes only if the caption
    // was really renewed.
    w->lCaptionQuickcheck_->SetCaption(u"alt");
    w->Updatealles(false);
    EXPECT_EQ(w->lCaptionQuickcheck_->Caption(), Uebersetze(u"QuickCheck"));
}

TEST_F(LogEingabeTest, TheReducedWindowTakesTheHeightOfItsUpperPanel) {
    w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMaendern, true, logbuch, false, false);
    // Added after the constructor and before Show, so the height must be taken when the window is
    // shown. Equal minimum and maximum then keep the user from changing it.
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
        // The page width is the scaled limit plus abstand in pixels. With 500 and -1 the page is
        // one pixel too narrow and shows the shortened "GegenStn"; with 500 and 0 it reaches the
        // limit and shows "Gegenstation".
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
    // An aligned page control would take its width from its parent and override the widths set
    // below.
    w->pagesQSO->SetAlign(alNone);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grenze + f.abstand);
        w->pagesQSO->SetWidth(w->Wert2ScreenX(f.grenze, eFontFaktorWidth) + f.abstand);
        EXPECT_EQ((std::vector<String>{w->tabsQSO[0]->Caption(), w->tabsQSO[2]->Caption(), w->tabsQSO[3]->Caption(),
                                       w->tabsQSO[4]->Caption()}),
                  f.captions);
        // The second page is not part of the shortening: its caption must stay the same at each
        // width.
        EXPECT_EQ(w->tabsQSO[1]->Caption(), qso);
    }
}

struct TPauseCat : TLENullCat {
    std::vector<bool> pausen;
    void CatPause(bool p) override { pausen.push_back(p); }
};

TEST_F(LogEingabeTest, TheBuildResumesTheRigPollAndExplainsTheCheckedMark) {
    TPauseCat* cat = nullptr;
    // Must be set before the window is opened, because the pause calls of interest are made while
    // it is being built.
    SetzeTeil(LETeileHooks().ErstelleCat, cat);
    Oeffne();
    ASSERT_NE(cat, nullptr);
    ASSERT_FALSE(cat->pausen.empty());
    EXPECT_FALSE(cat->pausen.front());
    EXPECT_EQ(w->checkok->Hint(), Uebersetze(u"Überprüfte Angaben zum Call") + u"\n" + Uebersetze(u"(Name, DOK, Loc)") +
                                      u"\n" + Uebersetze(u"beim Speichern für andere KV-User") + u"\n" +
                                      Uebersetze(u"als Online-Update bereitstellen"));
}

// Both rounds open the same stored QSO for change; only the default ohneauffuellen differs, and it
// decides whether the call is looked up.
TEST_F(LogEingabeTest, AQsoOpenedForChangeLooksItsCallUpAndEachPreparationResetsTheMarks) {
    std::vector<std::string> abfragen;
    TLECallbookEinsatz callbook;
    callbook.BeimVerlassen = [&](const String& c, const String&) { abfragen.push_back(StringToUtf8(c)); };
    Oeffne();
    w->timerstart->Fire();
    Tippe(w->Felder.ecall, "DL7CHG");
    F10(w->Felder.ecall);
    for (bool ohneAuffuellen : {false, true}) {
        SCOPED_TRACE(ohneAuffuellen);
        Vorgabe().ohneauffuellen = ohneAuffuellen;
        // Drops the lookups caused by typing and saving the call, or by the round before, so only
        // those of PreEingabe are compared.
        abfragen.clear();
        // Both marks are switched on first, otherwise their being off after PreEingabe would prove
        // nothing.
        w->checkok->SetChecked(true);
        w->lDiplomTest->SetVisible(true);
        // Puts the working QSO on the stored row; PreEingabe with true as its first argument then
        // loads the entry from that row.
        ASSERT_TRUE(w->aktdbQSOLEHaupt()->Search_(eKCall, u"DL7CHG", eDBLimit1, eDBSearchGleich, String()));
        w->PreEingabe(true, false, false, false, false, true);
        EXPECT_EQ(abfragen, ohneAuffuellen ? std::vector<std::string>{} : std::vector<std::string>{"DL7CHG"});
        EXPECT_FALSE(w->checkok->Checked());
        EXPECT_FALSE(w->lDiplomTest->Visible());
        EXPECT_FALSE(w->btncat_->Enabled());  // the rig button serves new QSOs
    }
    w->PreEingabe(false, true, false, false, false, true);
    EXPECT_TRUE(w->btncat_->Enabled());
}

struct TVorgabeExtern : TLENullExtern {
    int gezeigt = 0;
    void ZeigeLogVorgabe(const String&) override { ++gezeigt; }
};

TEST_F(LogEingabeTest, ACaptionClickFocusesItsFieldAndTheOptionsButtonOpensTheSettings) {
    TVorgabeExtern* extern_ = nullptr;
    SetzeTeil(LETeileHooks().ErstelleExtern, extern_);
    Oeffne();
    w->timerstart->Fire();
    auto& f = w->Felder;
    // The casts give the list one common type. Neighbouring entries differ, so each click has to
    // move the focus.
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
        // The second click must restore the state found at the start, whichever it was, so the
        // test does not depend on the panel being open or closed initially.
        w->btnLogvorgabe->Click();
        EXPECT_EQ(r->IstSichtbar(), vorher);
        EXPECT_EQ(extern_->gezeigt, 0);
    } else {
        w->btnLogvorgabe->Click();
        EXPECT_EQ(extern_->gezeigt, 1);
    }
}

}  // namespace
