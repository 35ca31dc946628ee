// The facade's forwarding table and small deciding operations, without and with a main window.
#include "test_facade_fakes.h"

#include "foundation/global_routines.h"

#include <thread>

using FacadeForwarding = FacadeTest;

// MitHauptWin() is not called in this test, so the results come from the facade alone: false,
// null, an empty string, or 0 for a sent message.
TEST_F(FacadeForwarding, WithoutMainWindowEverythingAnswersNone) {
    TProgrammFkt& f = F();
    EXPECT_EQ(f.HauptwinSendMessage(WM_APP + 400, 1, 2), 0);
    EXPECT_FALSE(f.Closeverlangt());
    EXPECT_EQ(f.PCloseverlangt(), nullptr);
    EXPECT_EQ(f.GetHauptSkalForm(), nullptr);
    EXPECT_EQ(f.GetHauptFortschritt(), nullptr);
    EXPECT_EQ(f.GetHauptFortschrittLabel(), nullptr);
    EXPECT_EQ(f.GetTetheringManager(), nullptr);
    EXPECT_EQ(f.Mediaplayer(), nullptr);
    EXPECT_EQ(f.imagelist_20(), nullptr);
    EXPECT_EQ(f.Hauptwin_pUntergrund(), nullptr);
    EXPECT_FALSE(f.Hauptwin_startbildschirmsichtbar());
    EXPECT_FALSE(f.Hauptwin_formskaliert());
    EXPECT_FALSE(f.NeueVersionAngezeigt());
    EXPECT_TRUE(f.HauptwinNebenFunktionen().empty());
    EXPECT_TRUE(f.HauptwinNebenKeywords().empty());
    EXPECT_FALSE(f.SichtbarInHauptwin(nullptr));
    // Foundation's hooks reach the facade and answer none as well.
    EXPECT_EQ(HauptSkalForm(), nullptr);

    // Operations without an answer do nothing and do not fail.
    f.HauptwinPostMessage(WM_APP + 401, 0, 0);
    f.StarteHotImport();
    f.SchliesseRechtsCtrl();
    f.hauptmenuemerge(nullptr, false);
    f.SetBtnWebQSOColor(bkLeuchtpunktHellgruen);
    f.RepaintHauptTitleBarPanel(5);
    f.OeffneRechtsWebCall(true);
    f.CatUmschaltung(1, true);
    f.HauptwinSetVisible();
    f.InitAlleDateien(true, true, true, true);

    // aktiv starts true and hintergrundstop false, so a write to either would show. With a main
    // window the same call turns them to false and true.
    bool aktiv = true;
    f.hintergrundstop = false;
    f.StoppeHintergrundAktivitäten(true, aktiv);
    EXPECT_TRUE(aktiv);
    EXPECT_FALSE(f.hintergrundstop);

    // Starts true for the same reason: with a main window the call sets it to false.
    bool da = true;
    f.EntferneAlleDateien(da, true, true);
    EXPECT_TRUE(da);
    EXPECT_FALSE(f.vonformunsichtbarlassen);

    // tr differs from trhauptmenuebar in each field, so 5 and 8 below can come only from the
    // remembered bounds and not from a tr left as it was.
    TRect tr{1, 2, 3, 4};
    f.trhauptmenuebar = TRect{5, 6, 7, 8};
    f.GetHauptmenueBounds(tr);
    EXPECT_EQ(tr.Left, 5);
    EXPECT_EQ(tr.Bottom, 8);
}

// Each case is compared with the whole protocol w.p, so an additional, missing or reordered call
// into the window fails just as a wrong argument does.
TEST_F(FacadeForwarding, CallsReachTheMainWindowUnchanged) {
    FakeHauptWin& w = MitHauptWin();
    TProgrammFkt& f = F();
    // One facade call and the full list of protocol lines it must leave, in order.
    struct Fall {
        std::function<void()> aufruf;
        std::vector<std::string> erwartet;
    };
    // Most rows are a plain pass-through with one line. Where a row lists several, the facade adds
    // steps of its own: hauptmenuemerge(nullptr, false) also rebuilds the menu and enables the
    // start page, and SchliesseRechtsCtrl empties the hint before it closes the right side. Flags
    // are written as 0 or 1.
    const std::vector<Fall> faelle = {
        {[&] { f.StarteHotImport(); }, {"StarteHotImport"}},
        {[&] { f.ReinitProjectUndQSO(); }, {"ReinitProjectUndQSO"}},
        {[&] { f.UpdateProjectName(); }, {"UpdateProjectName"}},
        {[&] { f.CatUmschaltung(2, true); }, {"CatUmschaltung 2 1"}},
        {[&] { f.Hauptwin_pUntergrundNeuZeichnen(); }, {"pUntergrundResize"}},
        {[&] { f.KontrastUmschaltung(); }, {"Kontrast"}},
        {[&] { f.SendeSuchabfrage(3, u"DL1ABC", u"CALL=?"); }, {"SendeSuchabfrage 3 DL1ABC CALL=?"}},
        {[&] { f.HauptwinFkt(static_cast<enumNebenFkt>(4), u"x"); }, {"HauptwinFkt 4 x"}},
        {[&] { f.CheckAction(u"a", false); }, {"CheckAction a 0"}},
        {[&] { f.ZeigeExternADIFFertig(u"fertig"); }, {"ZeigeExternADIFFertig fertig"}},
        {[&] { f.ZeigeWebQSOFertig(u"s", u"l1", u"l2", u"l3", u"l4"); }, {"ZeigeWebQSOFertig s l1 l4"}},
        {[&] { f.EnableHauptMenuItem(u"Datei", false); }, {"EnableItem Datei 0"}},
        {[&] { f.InitAlleDateien(true, false, true, false); }, {"InitAlleDateien 10100"}},
        {[&] { f.hauptmenuemerge(nullptr, true); }, {"hauptmenuemerge 1"}},
        {[&] { f.hauptmenuemerge(nullptr, false); }, {"hauptmenuemerge 0", "InitHauptMenue", "EnableStartseite 1"}},
        {[&] { f.SchliesseRechtsCtrl(); }, {"ShowHinweis []", "ShowZusatz none", "SchliesseRechtsCtrl"}},
        {[&] { f.RepaintHauptTitleBarPanel(42); }, {"TitleTimer tag=42"}},
        {[&] { f.OeffneRechtsWebCall(true); }, {"OeffneRechtsWeb"}},
        {[&] { f.SetVorschaltbild(u"Titel", {}, {}); }, {"SetVorschaltbild Titel"}},
        {[&] { f.ShowHauptwinToolbar(false, false); }, {"SetHauptLinksVisible 0 1"}},
        {[&] { f.AnpassungNachZoomVorab(); }, {"AnpassungNachZoomVorab"}},
        {[&] { f.SetBtnWebQSOCaption(u"3 neu"); }, {"UpdateStatusZeile"}},
    };
    // The protocol accumulates, so it is emptied before each call. The index is printed because
    // the rows have no name.
    for (size_t i = 0; i < faelle.size(); ++i) {
        w.p.clear();
        faelle[i].aufruf();
        EXPECT_EQ(w.p, faelle[i].erwartet) << "case " << i;
    }
    // The caption was set by the last row of the table, so this check depends on the loop having
    // run.
    EXPECT_EQ(U8(w.web.caption), "3 neu");
    EXPECT_EQ(f.HauptwinNebenFunktionen(), u"Funktionen");
    EXPECT_EQ(f.HauptwinNebenKeywords(), u"Keywords");
    EXPECT_TRUE(f.NeueVersionAngezeigt());
    EXPECT_EQ(f.GetHauptSkalForm(), &w);
    EXPECT_EQ(HauptSkalForm(), &w);
    EXPECT_EQ(HauptFortschritt(), w.fortschritt);
    EXPECT_EQ(f.GetHauptFortschrittLabel(), w.fortschrittLabel);

    // All three start at 0 and are filled by reference, so the values below prove that the
    // window's answer gets back to the caller.
    TColor c = 0;
    Integer top = 0, h = 0;
    f.HauptwinErsatzMenueDaten(u"m", c, top, h, nullptr, 9);
    EXPECT_EQ(c, 0x123456u);
    EXPECT_EQ(top, 7);
    EXPECT_EQ(h, 8);
}

TEST_F(FacadeForwarding, FlagsAndBoundsOfTheMainWindow) {
    FakeHauptWin& w = MitHauptWin();
    TProgrammFkt& f = F();

    // PCloseverlangt() hands out the address of the window's own field, not of a copy: writing
    // false through it must change w.felder.
    w.felder.closeverlangt = true;
    EXPECT_TRUE(f.Closeverlangt());
    *f.PCloseverlangt() = false;
    EXPECT_FALSE(w.felder.closeverlangt);

    Integer l = 0, t = 0, wi = 0, he = 0;
    f.HauptwinBounds(l, t, wi, he);
    EXPECT_EQ((std::vector<Integer>{l, t, wi, he}), (std::vector<Integer>{10, 20, 800, 600}));

    // Menu bar and title bar: left, top, width, height; the menu bar bounds are remembered.
    TRect tr{};
    f.GetHauptmenueBounds(tr);
    EXPECT_EQ((std::vector<Integer>{tr.Left, tr.Top, tr.Right, tr.Bottom}), (std::vector<Integer>{1, 2, 300, 24}));
    // The window stays but loses its menu bar. The pointer has to be set to null after the delete,
    // or the facade would read a destroyed object. The 300 read next then comes from the bounds
    // remembered by the call before.
    delete w.menuebar;
    w.menuebar = nullptr;
    TRect tr2{};
    f.GetHauptmenueBounds(tr2);
    EXPECT_EQ(tr2.Right, 300);
    // tr2.Right still holds 300 from the call before, so the 0 shows that the title bar call
    // overwrites it.
    f.GetHauptTitleBarBounds(tr2);
    EXPECT_EQ(tr2.Right, 0);

    // The layout's switch holds only for the time of the tool-bar call.
    f.ShowHauptwinToolbar(true, true);
    // elementeWaehrendLinks holds what the switch was while the call ran. The layout's own field
    // is read after the call and must be off again.
    EXPECT_TRUE(w.elementeWaehrendLinks);
    EXPECT_FALSE(w.layout.Elementenichtneuzeichnen);

    f.EnableTimerFernwartung();
    EXPECT_TRUE(w.timerFern->Enabled());
    EXPECT_EQ(w.timerFern->Interval(), 10000u);

    // Hidden main window: made visible, the next size reset is blocked, keinformresize is back.
    w.SetVisible(false);
    f.HauptwinSetVisible();
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.layout.sperrenaechstesResetFensterGroesse);
    EXPECT_FALSE(w.felder.keinformresize);
    // The window is visible already, so the check has nothing to do and the protocol stays empty.
    w.p.clear();
    f.CheckSetVisibleHauptwin();
    EXPECT_TRUE(w.p.empty());

    bool aktiv = true;
    // A stop is reported in two places: aktiv becomes false and hintergrundstop true.
    f.StoppeHintergrundAktivitäten(true, aktiv);
    EXPECT_FALSE(aktiv);
    EXPECT_TRUE(f.hintergrundstop);
    // aktiv is false by now and goes in as the first argument too, so this call asks for the stop
    // to be lifted.
    f.StoppeHintergrundAktivitäten(aktiv, aktiv);
    EXPECT_FALSE(f.hintergrundstop);

    bool da = true;
    f.EntferneAlleDateien(da, true, true);
    // vonformunsichtbarlassen is set only while the window removes the files. The fake noted it
    // during the call, and the next line finds it cleared.
    EXPECT_TRUE(w.vonformWaehrendEntferne);
    EXPECT_FALSE(f.vonformunsichtbarlassen);
    EXPECT_FALSE(da);
}

TEST_F(FacadeForwarding, ShortenedEndAndWebButton) {
    FakeHauptWin& w = MitHauptWin();
    TProgrammFkt& f = F();
    // With false the four flags that shorten the end are set, but no close is requested and the
    // databases keep their normal closing. With true both are added.
    f.VerkuerzeProgrammeEnde(false);
    EXPECT_TRUE(w.felder.keineCloseFrage && w.felder.keineMusik && w.felder.keinAutoBackup &&
                w.felder.keinWebExportProgrammende);
    EXPECT_FALSE(w.felder.closeverlangt);
    EXPECT_FALSE(oSetups->getWeitere()->Upd.Datenbankenschnellschliessen);
    f.VerkuerzeProgrammeEnde(true);
    EXPECT_TRUE(w.felder.closeverlangt);
    EXPECT_TRUE(oSetups->getWeitere()->Upd.Datenbankenschnellschliessen);

    // Another kind leaves a hidden button hidden; the light green dot shows it; same kind: no restyle.
    f.SetBtnWebQSOColor(bkLeuchtpunktRot);
    EXPECT_FALSE(w.web.visible);
    // restyles counts over the whole test: red gives 1 although the button stays hidden, light
    // green gives 2, and the repeated light green leaves it at 2.
    EXPECT_EQ(w.web.restyles, 1);
    f.SetBtnWebQSOColor(bkLeuchtpunktHellgruen);
    EXPECT_TRUE(w.web.visible);
    EXPECT_EQ(w.web.restyles, 2);
    f.SetBtnWebQSOColor(bkLeuchtpunktHellgruen);
    EXPECT_EQ(w.web.restyles, 2);
}

TEST_F(FacadeForwarding, MessagesToTheMainWindow) {
    FakeHauptWin& w = MitHauptWin();
    std::vector<std::pair<WPARAM, LPARAM>> erhalten;
    // The handler writes to erhalten by reference and answers 77 through Result, which is what a
    // sender gets back.
    w.SetMessageHandler(WM_APP + 410, [&](TMessage& m) {
        erhalten.emplace_back(m.WParam, m.LParam);
        m.Result = 77;
    });
    // A send runs the handler before it returns, so the answer and the entry in erhalten are both
    // there at once.
    EXPECT_EQ(F().HauptwinSendMessage(WM_APP + 410, 1, -2), 77);
    ASSERT_EQ(erhalten.size(), 1u);
    F().HauptwinPostMessage(WM_APP + 410, 3, 4);
    EXPECT_EQ(erhalten.size(), 1u);  // posted: handled later, in the loop
    PumpeNachrichten();
    ASSERT_EQ(erhalten.size(), 2u);
    EXPECT_EQ(erhalten[1], (std::pair<WPARAM, LPARAM>{3, 4}));

    // From a worker thread the send waits for the UI thread's answer.
    Integer antwort = 0;
    // Atomic because this thread polls it while the worker writes it. antwort needs no such care:
    // it is read only after join().
    std::atomic<bool> fertig{false};
    // Joining at once would deadlock: the worker waits for an answer that only this thread can
    // give. The loop below therefore keeps serving calls until fertig is set.
    std::thread t([&] {
        antwort = F().HauptwinSendMessage(WM_APP + 410, 5, 6);
        fertig = true;
    });
    while (!fertig) CheckSynchronize(10);
    t.join();
    EXPECT_EQ(antwort, 77);
}

TEST_F(FacadeForwarding, PreloadsAndScreenSize) {
    FakeHauptWin& w = MitHauptWin();
    F().StartPreloads();
    EXPECT_TRUE(w.timerPreload->Enabled());

    w.p.clear();
    // Size 0 stores the width of the screen as the window width. The window then takes its new
    // size first and is fitted to the zoom after that, in this order.
    F().AendereBildschirmgroesse(0);
    EXPECT_EQ(oSetups->getLayout()->MaxBildgroesse, 0);
    EXPECT_EQ(oSetups->getLayout()->HauptWinWidth, Screen->Width());
    EXPECT_EQ(w.p, (std::vector<std::string>{"InitFensterGroesse", "AnpassungNachZoom"}));
    F().AendereBildschirmgroesse(3);
    EXPECT_EQ(oSetups->getLayout()->MaxBildgroesse, 3);
    EXPECT_EQ(oSetups->getLayout()->HauptWinState, 0);
}

TEST_F(FacadeForwarding, LogBrowserRefresh) {
    Protokoll p;
    // Captured by reference, so changing it later changes the answer of KVLogeingabeamAktiv
    // without installing the service again.
    bool leAktiv = false;
    auto& d = F().Dienste();
    d.KVLogeingabeamAktiv = [&] { return leAktiv; };
    d.LESetzeBrowAufLetztenDS = [&] { p.push_back("LE letzter"); };
    d.LERefreshBrow = [&] { p.push_back("LE refresh"); };
    d.UpdateHauptlogNachHintergrundImport = [&] { p.push_back("Hauptlog update"); };
    d.HauptLogBrowRefresh = [&] {
        p.push_back("Hauptlog refresh");
        return true;
    };
    d.LEZeigeExterneCalldaten = [&] { p.push_back("LE extern"); };
    // With leAktiv false, RefreshLogBrowser(true) updates the main log only and
    // OeffneRechtsWebCall(false) leaves no line. With leAktiv true, the first refresh gives "LE
    // letzter" and "Hauptlog update", the second "LE refresh" and "Hauptlog refresh", and the last
    // call "LE extern".
    F().RefreshLogBrowser(true);
    F().OeffneRechtsWebCall(false);
    leAktiv = true;
    F().RefreshLogBrowser(true);
    F().RefreshLogBrowser(false);
    F().OeffneRechtsWebCall(false);
    EXPECT_EQ(p, (std::vector<std::string>{"Hauptlog update", "LE letzter", "Hauptlog update", "LE refresh",
                                           "Hauptlog refresh", "LE extern"}));
}

TEST_F(FacadeForwarding, ThemesReinitialisedOnlyRebuildTheMenuWhenTheStyleChanged) {
    F().ReInitThemes(true);  // without a main window: no failure
    FakeHauptWin& w = MitHauptWin();
    String stil = u"Windows10";
    bool themes = true;
    auto& d = F().Dienste();
    d.AktiverStilName = [&] { return stil; };
    // Called for ReInitThemes(false) and ReInitThemes(true) alike, and colorreset must be true
    // both times, so it is not the caller's argument passed on. Changing stil in here is what lets
    // the facade see a different style name afterwards.
    d.InitThemes = [&](bool colorreset) {
        EXPECT_TRUE(colorreset);
        stil = themes ? u"Carbon" : u"Windows";
    };
    d.UseThemes = [&] { return themes; };
    F().ReInitThemes(false);
    // The style goes from Windows10 to Carbon, so the menu is rebuilt before the style names are
    // set. keinformshow is 1 during that last step and must be off again after the call.
    EXPECT_EQ(w.p, (std::vector<std::string>{"InitHauptMenue", "OwnerDraw 0", "StyleNames [Carbon] [Carbon] keinformshow=1"}));
    EXPECT_FALSE(w.felder.keinformshow);

    // Same style again: no menu rebuild; without themes the fixed menu-bar style.
    w.p.clear();
    themes = false;
    stil = u"Windows";
    // The style is Windows before and after, so InitHauptMenue is absent. The argument true adds
    // AllesAktualisieren at the end, which the call with false did not give.
    F().ReInitThemes(true);
    EXPECT_EQ(w.p, (std::vector<std::string>{"StyleNames [KV7 Color Main] [] keinformshow=1", "AllesAktualisieren"}));
}
