// The window's handlers the entry functions forward to: the CAT button, the cluster setup, the
// call-book page's buttons and the log pane's view type.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_zusatz_fixture.h"

#include "entry/window/le_handler_hooks.h"
#include "entry/window/tests/common/le_callbook_einsatz.h"
#include "ui/rightpanel/tests/common/webbrowser_einsatz.h"
#include "tables/qso/qso_tabelle.h"

#include <stdexcept>

namespace {

// Each call becomes three digits in parameter order, so "110" reads as automatic on, delayed on
// and formende off, and the whole sequence compares as one list.
class THandlerCat : public TLENullCat {
public:
    void CATAnAus(bool automatisch, bool verzoegerung, bool formende) override {
        aufrufe.push_back(std::to_string(automatisch) + std::to_string(verzoegerung) + std::to_string(formende));
    }
    std::vector<std::string> aufrufe;
};

class THandlerLog : public TLENullLog {
public:
    void ChangebrLayout(enumbrLayoutInhalt e) override { ansichten.push_back(Integer(e)); }
    std::vector<Integer> ansichten;
};

// Besides the page it notes which pane the window calls active at the moment the setup runs. It
// refers to the window without owning it and reads it only inside SetupCluster_alt.
class THandlerCluster : public TLENullCluster {
public:
    explicit THandlerCluster(TLogEingabeAM& w) : w_(w) {}
    void SetupCluster_alt(Integer seite) override {
        seiten.push_back(seite);
        waehrend = w_.activatedFenster;
        // The throw comes after the recording, so page and pane are on record for the failing
        // round too.
        if (wirft) throw std::runtime_error("setup failed");
    }
    std::vector<Integer> seiten;
    // Starts at a value other than the expected efNone, so the check cannot pass unless the setup
    // really ran.
    enumLEFenster waehrend = efLog;
    bool wirft = false;

private:
    TLogEingabeAM& w_;
};

class THandlerExtern : public TLENullExtern {
public:
    String CallbookCall() override { return call; }
    String call;
};

// The hooks and the colour scheme are reached through global accessors, so a change made in one
// test would carry over into the next. The fixture keeps copies of both and puts them back.
class LEHandlerTest : public LEZusatzTest {
protected:
    void SetUp() override {
        LEZusatzTest::SetUp();
        hooks_ = LEHandlerHooks();
        schema_ = Setups().getLayout()->FarbschemaIntern;
    }
    // The base teardown runs first, while the test's hooks and scheme are still in force; the
    // saved values return after it.
    void TearDown() override {
        LEZusatzTest::TearDown();
        LEHandlerHooks() = hooks_;
        Setups().getLayout()->FarbschemaIntern = schema_;
    }

private:
    TLEHandlerHooks hooks_;
    enumFarbschema schema_{};
};

TEST_F(LEHandlerTest, TheCatButtonTheLogViewAndTheClusterSetupReachTheirParts) {
    THandlerCat* cat = nullptr;
    THandlerLog* log = nullptr;
    THandlerCluster* cluster = nullptr;
    // The parts have to be registered before Oeffne: the pointers start as null and the assertion
    // right after opening expects them filled.
    SetzeTeil(LETeileHooks().ErstelleCat, cat);
    SetzeTeil(LETeileHooks().ErstelleLog, log);
    SetzeTeil(LETeileHooks().ErstelleCluster, cluster);
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV5;  // no right-hand panels
    Oeffne();
    ASSERT_TRUE(cat && log && cluster);
    ASSERT_TRUE(w->aktiv);

    // Without a sender the switch-on is automatic and delayed; a click toggles; both broadcast.
    w->btnCATanClick(nullptr);
    w->btnCATanClick(w->btncat_);
    Warte(20);
    // The call without a sender gives "110", the one with the button as sender "000".
    EXPECT_EQ(cat->aufrufe, (std::vector<std::string>{"110", "000"}));
    EXPECT_EQ(meldungen, (std::vector<Integer>{2, 2}));

    // The call with false leaves no record in the log part; the one with true arrives, so the list
    // holds a single entry.
    w->ChangebrLayout(false, ebrLayoutLang);
    w->ChangebrLayout(true, ebrLayoutListe1);
    EXPECT_EQ(log->ansichten, std::vector<Integer>{Integer(ebrLayoutListe1)});

    // The older setup dialog at page 0 with the panes deactivated; the cluster pane is active
    // afterwards, also when the dialog failed.
    for (bool wirft : {false, true}) {
        SCOPED_TRACE(wirft);
        // Every round starts from the entry pane. Otherwise efCluster, left active by the first
        // round, would satisfy the check in the second without the handler doing anything.
        w->ActivateFenster(efEingabe, false, false);
        cluster->wirft = wirft;
        // An exception from the setup has to end inside the handler, which still activates the
        // cluster pane afterwards.
        EXPECT_NO_THROW(w->menueclustersetupClick(nullptr));
        EXPECT_EQ(cluster->waehrend, efNone);
        EXPECT_EQ(w->activatedFenster, efCluster);
    }
    EXPECT_EQ(cluster->seiten, (std::vector<Integer>{0, 0}));

    // With right-hand panels the setup is the panel's cluster group, never the older dialog.
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    ASSERT_TRUE(Setups().KV7Fkt(eKV7FktRechts));
    w->menueclustersetupClick(nullptr);
    // The two entries come from the rounds above; this click adds none.
    EXPECT_EQ(cluster->seiten.size(), 2u);
    w.reset();
}

TEST_F(LEHandlerTest, TheCallBookSearchAsksTheServiceForTheSearchFieldsCallAndDropsALateAnswer) {
    std::vector<std::string> abfragen, eintragungen, manuell;
    // Holds the completion of the latest query. The stub stores it instead of calling it, so the
    // test decides when the answer arrives.
    std::function<void()> fertig;
    TLECallbookEinsatz callbook;
    callbook.Abfrage_ = [&](const String& call, const String& datum, std::function<void()> f) {
        abfragen.push_back(StringToUtf8(call) + " " + StringToUtf8(datum));
        fertig = std::move(f);
    };
    LEHandlerHooks().CallbookEintragen = [&](TLogEingabeAM*, const String& call, bool gefunden) {
        eintragungen.push_back(StringToUtf8(call) + (gefunden ? " ja" : " nein"));
    };
    LEHandlerHooks().CallbookSucheManuell = [&](TLogEingabeAM*, const String& call, bool ueberschreiben) {
        manuell.push_back(StringToUtf8(call) + (ueberschreiben ? " ueber" : ""));
    };
    THandlerExtern* x = nullptr;
    SetzeTeil(LETeileHooks().ErstelleExtern, x);
    // A fixed clock makes the date in the recorded queries predictable.
    FesteUhr();
    Oeffne();
    ASSERT_NE(x, nullptr);
    auto& cb = Setups().getExtern()->Callbook;
    cb.alteversion = false;
    // Without a call-book call the call in hand is searched.
    Tippe(w->Felder.ecall, "DL1ABC");
    // Made visible first, so that the check below proves the search hides it.
    w->eemailadresse_->SetVisible(true);
    w->btnCallbooksuche_Click(nullptr);
    EXPECT_FALSE(w->eemailadresse_->Visible());
    // The blanks around the call and the slashed O test two steps: the query goes out trimmed but
    // keeps the slashed O, while the entry made after the answer carries the digit 0 in its place.
    x->call = u"  OE\u00D8XYZ ";
    w->btnCallbooksuche_Click(nullptr);
    EXPECT_EQ(abfragen, (std::vector<std::string>{"DL1ABC 2026-03-14", "OE\u00D8XYZ 2026-03-14"}));
    ASSERT_TRUE(fertig);
    // The second query replaced the first one's completion, so this answers the second and exactly
    // one entry follows.
    fertig();
    EXPECT_EQ(eintragungen, std::vector<std::string>{"OE0XYZ ja"});

    // The old-version call book searches by hand; it overwrites only for a new QSO with the switch.
    cb.alteversion = true;
    for (bool immer : {true, false}) {
        cb.CallBookImmerUeberschreiben = immer;
        w->btnCallbooksuche_Click(nullptr);
    }
    // The call goes to the manual search with its slashed O, and the query count stays at 2
    // because this branch does not ask the service.
    EXPECT_EQ(manuell, (std::vector<std::string>{"OE\u00D8XYZ ueber", "OE\u00D8XYZ"}));
    EXPECT_EQ(abfragen.size(), 2u);

    // An answer after the window went reaches nothing.
    cb.alteversion = false;
    w->btnCallbooksuche_Click(nullptr);
    // The copy keeps the completion callable after the window is destroyed. Calling it then must
    // neither touch the window nor add to the one entry already made.
    auto spaet = fertig;
    w.reset();
    spaet();
    EXPECT_EQ(eintragungen.size(), 1u);
}

TEST_F(LEHandlerTest, NameAndQthOfTheCallBookGoIntoTheQsoAndShow) {
    std::vector<std::string> geschrieben;
    TLECallbookEinsatz callbook;
    // Stands in for the call-book writer: it reads the call from field 2 of the record and fills
    // fields 19 and 20, which the window must then show as name and QTH.
    callbook.SchreibeCB = [&](TdbCall*, TdbQSO& q) {
        geschrieben.push_back(StringToUtf8(q.LbGet(2)));
        q.LbSet(19, u"Hans");
        q.LbSet(20, u"Berlin");
    };
    Oeffne();
    Tippe(w->Felder.ecall, "DL1ABC");
    w->btnSaveCallbookClick(nullptr);
    // The typed call reached the record before the writer ran.
    EXPECT_EQ(geschrieben, std::vector<std::string>{"DL1ABC"});
    EXPECT_EQ(w->Felder.ename->Text(), u"Hans");
    EXPECT_EQ(w->Felder.eqth->Text(), u"Berlin");
}

TEST_F(LEHandlerTest, WebPaneOnesHintShowsUntilItHasABrowserAndItsActivationFocusesTheAddress) {
    // The stub below captures this by reference, so flipping it changes the answer without setting
    // the hook again.
    bool objekt = false;
    std::vector<bool> hinweis;
    int fokus = 0;
    TWebbrowserEinsatz webbrowser;
    webbrowser.ObjektDa = [&](TqkWebbrowSystem*) { return objekt; };
    webbrowser.Hinweis = [&](TqkWebbrowSystem*, bool sichtbar) { hinweis.push_back(sichtbar); };
    webbrowser.Fokus = [&](TqkWebbrowSystem*) { ++fokus; };
    Oeffne();
    ASSERT_NE(w->qkWebbrowHaupt1, nullptr);
    // Drops whatever opening the window reported, so that only the activations below are judged.
    hinweis.clear();
    w->ActivateFenster(efEingabe, false, false);
    ASSERT_FALSE(hinweis.empty());
    EXPECT_TRUE(hinweis.back());
    objekt = true;
    w->ActivateFenster(efEingabe, false, false);
    EXPECT_FALSE(hinweis.back());
    objekt = false;
    // The browser object is gone again, yet the hint stays off: activating pane 1 itself hides it
    // and moves the focus once.
    w->ActivateFenster(efWebBrowserHaupt1, false, false);
    EXPECT_FALSE(hinweis.back());
    EXPECT_EQ(fokus, 1);
    // Hovering over the pane moves no focus.
    w->ActivateFenster(efWebBrowserHaupt1, true, false);
    // Pane 2 must not raise the count either, so it stays at the one real activation of pane 1.
    w->ActivateFenster(efWebBrowserHaupt2, false, false);
    EXPECT_EQ(fokus, 1);
}

}  // namespace
