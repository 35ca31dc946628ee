// The two setup dialogs of the worked/confirmed panel over a real logbook: the bands and modes they
// list, what OK stores in the logbook record, the mode toggle, Escape in the cluster dialog, and
// the panel's option button around them.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dictionary.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_tabelle.h"
#include "statistics/stat_tabelle_setup.h"
#include "tables/ref/band_table.h"
#include "ui/widgets/qk_buttons.h"

#include <fstream>

namespace sttest {
namespace {

// Fills a QSO by field number. Country and continent are the same each time, so the tests vary
// just call, mode and frequency. Speichere reads key 2 back for its failure text.
TQSO Q(const char* call, const char* mode, const char* freq) {
    return {{2, call}, {3, "DL"}, {5, "EU"}, {16, mode}, {18, freq}};
}

// Copies the captions in list order, so comparing the result checks order and number of entries as
// well as their text.
std::vector<std::string> Eintraege(TCheckListBox& l) {
    std::vector<std::string> r;
    for (Integer i = 0; i < l.Items().Count(); ++i) r.push_back(U8(l.Items()[i]));
    return r;
}

// Keeps the state the dialogs write to from leaking between tests: the logbook record, the
// statistics settings, the colour scheme and the message hooks are copied in SetUp and put back in
// TearDown.
class StatTabelleSetup : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        recAlt = logbuch->neuRecProject();
        statistikAlt = *Setups().getStatistik();
        schemaAlt = Setups().getLayout()->FarbschemaIntern;
        boxenAlt = MessageDialogHooks();
    }
    void TearDown() override {
        // Hooks go first: the tests install lambdas that hold references to their own locals, and
        // those are gone by now, also when an ASSERT ended the test early.
        SetFormShownHook(nullptr);
        SetMessageDialogHooks(boxenAlt);
        Setups().getLayout()->FarbschemaIntern = schemaAlt;
        Setups().setStatistik(statistikAlt);
        logbuch->neuRecProject() = recAlt;
        // The dialogs' OK has written to the table, so resetting the record in memory is not
        // enough; Change writes the old values back as well.
        logbuch->Change(eDBChangeStd, u"test");
        StatistikTest::TearDown();
    }
    void Speichere(const TQSO& x) {
        auto q = QSO(x);
        // ASSERT in a void helper leaves just the helper: on failure Add is skipped, but the
        // calling test runs on.
        ASSERT_TRUE(q->Add(eDBChangeStd, false)) << x.at(2);
        Add(x);
    }
    // The logbook record as stored.
    TRecProject Gespeichert() {
        // A second project object looked up by the same number reads the table, so a dialog that
        // merely set fields in logbuch without saving would be noticed. The look-up uses EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(p.FindeNr(logbuch->autore()));
        return p.neuRecProject();
    }
    TRecProject recAlt;
    ToSetupStatistik statistikAlt;
    enumFarbschema schemaAlt = eFarbschemaNo;
    TMessageDialogHooks boxenAlt;
};

TEST_F(StatTabelleSetup, OKStoresTheTickedBandsAndEveryBandNotWorkedAsLeftOut) {
    Speichere(Q("DL1AA", "CW", "14.025"));
    Speichere(Q("DL2AA", "SSB", "7.080"));
    // These two switches are positive (1 = shown), unlike the stabn fields (0 = shown). They start
    // as true so that the 0 found later can only come from OK.
    logbuch->setStab0p6c(true);
    logbuch->set_stab1p2c(true);
    auto d = std::make_unique<TSetupStatTab_>(nullptr, logbuch);
    EXPECT_EQ(Eintraege(*d->CheckBaender__), (std::vector<std::string>{"20 m", "40 m"}));
    // No tick is touched first: the 0 in stabn20m and stabn40m shows that both listed bands come
    // up ticked in a logbook that shows them.
    d->BitBtn1Click();
    const TRecProject r = Gespeichert();
    EXPECT_EQ(r.stab0p6c, 0);
    EXPECT_EQ(r._stab1p2c, 0);
    EXPECT_EQ(r.stabn20m, 0);
    EXPECT_EQ(r.stabn40m, 0);
    // Bands without a QSO are not in the list and so cannot be ticked; OK marks them as left out
    // instead of keeping their old value.
    for (Byte b : {r.stabn15m, r.stabn2m, r.stabn3c, r.stabn2189m, r.stabn160m}) EXPECT_NE(b, 0);
}

// One dialog goes through three OKs (groups, single modes, groups again), so each stage starts
// from what the one before stored. A fresh dialog then checks how the stored single modes are
// read.
TEST_F(StatTabelleSetup, TheModeListStoresGroupsOrSingleModesAndItsToggleClearsTheTicks) {
    for (auto [m, f] : {std::pair{"CW", "14.025"}, {"SSB", "14.200"}, {"RTTY", "14.080"}, {"FT8", "14.074"}})
        Speichere(Q("DL1AA", m, f));
    auto d = std::make_unique<TSetupStatTab_>(nullptr, logbuch);
    ASSERT_FALSE(d->reporteinzelmodi);
    TCheckListBox& l = *d->CheckModi;
    ASSERT_GE(l.Items().Count(), 3);
    EXPECT_EQ(U8(l.Items()[l.Items().Count() - 1]), U8(Uebersetze(u"alle Modi")));
    // Only "alle Modi": every group listed is shown, the others left out.
    for (Integer i = 0; i < l.Items().Count(); ++i) l.SetChecked(i, i == l.Items().Count() - 1);
    d->BitBtn1Click();
    TRecProject r = Gespeichert();
    EXPECT_EQ(r.stabncw, 0);
    EXPECT_EQ(r.stabnssb, 0);
    EXPECT_EQ(r.stabnrtty, 0);
    // FM and packet have no QSO and are not listed, so "alle Modi" does not cover them.
    EXPECT_NE(r.stabnfm, 0);
    EXPECT_NE(r.stabnpacket, 0);
    EXPECT_EQ(r.stabeinzelmodizeigen, 0);

    // Single modes: the first and third of four ticked go to slots 1 and 3.
    d->leinzelmodiClick();
    ASSERT_TRUE(d->reporteinzelmodi);
    // The toggle refills the same list control, so l stays valid. It now holds one entry for each
    // of the four modes stored above.
    ASSERT_EQ(l.Items().Count(), 4);
    for (Integer i = 0; i < 4; ++i) EXPECT_FALSE(l.Checked(i));
    l.SetChecked(0, true);
    l.SetChecked(2, true);
    const std::string erster = U8(l.Items()[0]), dritter = U8(l.Items()[2]);
    d->BitBtn1Click();
    // The slot is the list index plus one, and gaps are kept: index 0 goes to slot 1, index 2 to
    // slot 3, while slots 2 and 4 are empty.
    EXPECT_EQ(U8(logbuch->getStabEinzelModi(1)), erster);
    EXPECT_EQ(U8(logbuch->getStabEinzelModi(2)), "");
    EXPECT_EQ(U8(logbuch->getStabEinzelModi(3)), dritter);
    EXPECT_EQ(U8(logbuch->getStabEinzelModi(4)), "");
    EXPECT_NE(Gespeichert().stabeinzelmodizeigen, 0);
    // Back to groups: nothing ticked, so everything is stored as left out.
    d->leinzelmodiClick();
    for (Integer i = 0; i < l.Items().Count(); ++i) EXPECT_FALSE(l.Checked(i));
    d->BitBtn1Click();
    r = Gespeichert();
    // Both fields were 0 after the first OK, so a nonzero value shows that the toggle does not
    // bring the earlier group ticks back.
    EXPECT_NE(r.stabncw, 0);
    EXPECT_NE(r.stabnssb, 0);
    // A logbook that shows single modes opens the dialog on them.
    logbuch->setStabeinzelmodizeigen(true);
    for (Integer s = 1; s <= 30; ++s) logbuch->setStabEinzelModi(s, String());
    // The mode stood third in the list but goes into slot 2, so the dialog has to find its entry
    // by name; going by slot would tick the second one.
    logbuch->setStabEinzelModi(2, S16(dritter));
    // The old dialog is destroyed here and l with it, which is why the loop below goes through
    // d->CheckModi.
    d = std::make_unique<TSetupStatTab_>(nullptr, logbuch);
    EXPECT_TRUE(d->reporteinzelmodi);
    for (Integer i = 0; i < d->CheckModi->Items().Count(); ++i)
        EXPECT_EQ(d->CheckModi->Checked(i), U8(d->CheckModi->Items()[i]) == dritter) << i;
}

TEST_F(StatTabelleSetup, TheTabSwitchIsStoredAsItsNegationAndTheFontSwitchAsItIs) {
    // Both values are run because one alone could match a default. With an = true, ReiterImmer
    // becomes false, and the reopened dialog must negate it again to show the tick.
    for (bool an : {true, false}) {
        auto d = std::make_unique<TSetupStatTab_>(nullptr, logbuch);
        d->cbReiter->SetChecked(an);
        d->cbSchrift->SetChecked(an);
        d->BitBtn1Click();
        EXPECT_EQ(Setups().getStatistik()->ReiterImmer, !an);
        EXPECT_EQ(Setups().getStatistik()->StatTabelleSchriftAnpassen, an);
        d = std::make_unique<TSetupStatTab_>(nullptr, logbuch);
        EXPECT_EQ(d->cbReiter->Checked(), an);
    }
}

TEST_F(StatTabelleSetup, EscapeInTheClusterDialogAsksWhetherToSaveWithNoPreset) {
    // Start value for both rounds: 0 in the table. An unticked eWAE is stored as 1, so the field
    // tells whether Escape saved.
    logbuch->setStabclnwae(false);
    logbuch->Change(eDBChangeStd, u"test");
    std::vector<std::string> fragen;
    Integer antwort = 7;
    TMessageDialogHooks h = MessageDialogHooks();
    // antwort is captured by reference, so the loop can change the reply without installing the
    // hook again.
    h.JaNeinFrage = [&](const String& c, const String& u, const String& f, bool vorgabe, bool) {
        fragen.push_back(U8(c) + "|" + U8(u) + "|" + U8(f) + "|" + (vorgabe ? "ja" : "nein"));
        return antwort;
    };
    SetMessageDialogHooks(h);
    // 7 is the No button, 6 is Yes. No has to come first: it expects the 0 from above, which Yes
    // then turns into 1.
    for (Integer a : {7, 6}) {
        antwort = a;
        auto d = std::make_unique<TSetupStatTabCluster_>(nullptr, logbuch);
        d->eWAE->SetChecked(false);
        Word key = VK_ESCAPE;
        d->FormKeyDown(key);
        EXPECT_EQ(d->ModalResult(), a == 6 ? mrOk : mrCancel);
        EXPECT_EQ(Gespeichert().stabclnwae, a == 6 ? 1 : 0) << a;
    }
    ASSERT_EQ(fragen.size(), 2u);
    // The empty part between the bars is the second text, which the dialog leaves blank; "nein" is
    // the preset answer. The size check above shows one question per Escape.
    EXPECT_EQ(fragen[0], U8(Uebersetze(u"Beenden")) + "||" + U8(Uebersetze(u"Statistik-Optionen speichern?")) + "|nein");
}

TEST_F(StatTabelleSetup, TheClusterDialogOffersThirtyThreeCentimetresOnlyInRegionTwo) {
    for (Byte region : {Byte(1), Byte(2)}) {
        // Set before the dialog is built, as the enabled state is read straight after
        // construction.
        Setups().getWeitere()->BandgrenzenIARU = region;
        auto d = std::make_unique<TSetupStatTabCluster_>(nullptr, logbuch);
        for (Char c : {u'x', u'y'}) EXPECT_EQ(d->band[size_t(Baender().BandC2Index(c))]->Enabled(), region == 2) << int(region);
        // Counter-check: this band is enabled in both regions, so the region does not switch off
        // the whole row.
        EXPECT_TRUE(d->band[size_t(Baender().BandC2Index(u'e'))]->Enabled());
        if (region == 2) SaveFormScreenshot(d.get(), u"stat_tabelle_setup_cluster");
    }
    // OK stores 1.2 cm by its positive switch, the rest as left out when unticked; 8 m stays.
    logbuch->setStabcl8m(true);
    auto d = std::make_unique<TSetupStatTabCluster_>(nullptr, logbuch);
    // The two band fields run in opposite senses: a tick on index 1 gives stabcl1p2c = 1, while a
    // missing tick on 160 m gives stabcln160m = 1.
    d->band[1]->SetChecked(true);
    d->band[size_t(Baender().BandC2Index(u'a'))]->SetChecked(false);
    d->mode[0]->SetChecked(false);
    d->BitBtn1Click();
    const TRecProject r = Gespeichert();
    EXPECT_EQ(r.stabcl1p2c, 1);
    EXPECT_EQ(r.stabcln160m, 1);
    EXPECT_EQ(r.stabclncw, 1);
    // Set on the logbook before the dialog opened and not changed by the test since; OK must carry
    // it through.
    EXPECT_EQ(r.stabcl8m, 1);
}

TEST_F(StatTabelleSetup, TheOptionButtonGreysTheStripOpensTheDialogAndCancelStillRecomputesTheTabs) {
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV5;
    Speichere(Q("DL1AA", "CW", "14.025"));
    auto form = std::make_unique<TqkForm>(nullptr);
    form->SetBounds(0, 0, 700, 420);
    auto* t = new TqkStatTabelle(form.get(), form.get());
    form->Show();
    t->Init(stNone, logbuch, eStatTabLE, clWhite, clSilver, false);
    // Precondition: the recompute after the cancel is recognised by this tab disappearing.
    ASSERT_TRUE(t->tabs[7]->TabVisible());  // Locator
    bool grau = false;
    std::string titel;
    // Runs while the dialog is up, which is the one moment the greyed button can be seen. The hook
    // can be called for other forms too, hence the cast, and it has to close the dialog itself.
    SetFormShownHook([&](TCustomForm* f) {
        auto* d = dynamic_cast<TSetupStatTab_*>(f);
        if (!d) return;
        titel = U8(d->Caption());
        grau = t->btnLogListeKv4->qkDeaktiviert();
        EXPECT_TRUE(d->gStatistikart->Enabled());
        SaveFormScreenshot(d, u"stat_tabelle_setup");
        logbuch->setStabnloc(true);  // as if changed elsewhere: the cancel still recomputes the tabs
        d->BitBtn2->Click();
    });
    t->btnStatSetupClick(nullptr);
    EXPECT_EQ(titel, U8(Uebersetze(u"Einstellungen Statistik-Tabelle")));
    EXPECT_TRUE(grau);
    EXPECT_FALSE(t->btnLogListeKv4->qkDeaktiviert());
    // 1 is the OK result, so the panel must have noted something else for the cancel.
    EXPECT_NE(t->letztesDialogErgebnis, 1);
    EXPECT_FALSE(t->tabs[7]->TabVisible());

    // The cluster kind opens the cluster dialog; its cancel changes nothing.
    logbuch->setStabnloc(false);
    t->SeteTyp(eStatTabLECluster);
    logbuch->setStabclnloc(false);
    // SeteTyp and the flag are followed by an explicit recompute, so that the tab is visible for
    // certain before the dialog opens.
    t->setTabVisible();
    ASSERT_TRUE(t->tabs[7]->TabVisible());
    SetFormShownHook([&](TCustomForm* f) {
        auto* d = dynamic_cast<TSetupStatTabCluster_*>(f);
        if (!d) return;
        titel = U8(d->Caption());
        // The same change as in the first half, with the opposite outcome: the tab stays, because
        // a cancel of the cluster dialog does not recompute the tabs.
        logbuch->setStabclnloc(true);
        d->BitBtn2->Click();
    });
    t->btnStatSetupClick(nullptr);
    EXPECT_EQ(titel, U8(Uebersetze(u"Einstellungen Statistik-Tabelle im Cluster-Modul")));
    EXPECT_TRUE(t->tabs[7]->TabVisible());
}

// Both dialogs open the help page of context 300100005 from their help button and from F1 of the
// cluster dialog.
TEST_F(StatTabelleSetup, BothDialogsOpenTheirHelpPage) {
    std::vector<std::string> hinweise;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Hinweis = [&](const String&, const String&, const String& t, bool, bool) {
        hinweise.push_back(U8(t));
        return false;
    };
    SetMessageDialogHooks(h);
    std::vector<std::string> geoeffnet;
    SetHelpOpener([&](const String& url) {
        geoeffnet.push_back(U8(url));
        return true;
    });
    const String altDatei = Application->HelpFile();
    kvtest::TempFolder dir;
    {
        // The inner scope closes the stream, so the map is on disk before a help button looks for
        // it.
        std::ofstream map(dir / "helpmap.txt");
        map << "300100005=stat_tabelle_optionen.html\n";
    }
    // kv.chm itself is not created; the map beside it is enough to find the page.
    Application->SetHelpFile(Utf8ToString(dir / "kv.chm"));
    {
        TSetupStatTab_ d(nullptr, logbuch);
        EXPECT_EQ(d.HelpContext(), 300100005);
        d.BitBtn3->Click();
    }
    {
        TSetupStatTabCluster_ d(nullptr, logbuch);
        EXPECT_EQ(d.HelpContext(), 300100005);
        d.BitBtn3->Click();
        Word key = VK_F1;
        d.FormKeyDown(key);
        // Zero marks the key as handled, so F1 is not processed a second time.
        EXPECT_EQ(key, 0);
    }
    // Put back before the ASSERT, which could otherwise leave the application pointing at the
    // temporary folder.
    Application->SetHelpFile(altDatei);
    SetHelpOpener({});
    // One from the first dialog's button, two from the cluster dialog's button and F1.
    ASSERT_EQ(geoeffnet.size(), 3u);
    for (const std::string& u : geoeffnet) EXPECT_NE(u.find("stat_tabelle_optionen.html"), std::string::npos) << u;
    EXPECT_TRUE(hinweise.empty());
}

}  // namespace
}  // namespace sttest
