// The module dispatcher: what each module receives for a call (map views and cluster pages from
// texts, the contest fallback), the order and refusals of hide-all, key forwarding, failures and
// the preload switch.
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"

#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A module that records what it receives and answers as told.
class Probe : public TKVModulKartenBasis {
public:
    // Copies the name into a string of its own, so the caller may pass the text of a temporary, as
    // SetUp does.
    explicit Probe(std::vector<std::string>* log, const char* name) : log_(log), name_(name) {}
    // Throws before anything is recorded: after a failure, letzter and gezeigt still describe the
    // call before it.
    Integer Zeige(const TKVModulAufruf& a) override {
        if (wirft) throw std::runtime_error("kaputt");
        letzter = a;
        ++gezeigt;
        return antwort;
    }
    // Logs before answering, so a module that refuses appears in the log too, as its last entry
    // when the dispatcher stops there.
    Byte HideHaupttab() override {
        log_->push_back(name_);
        return hide;
    }
    // Every module that is asked leaves its name, whether or not it takes the key. Setting Key to
    // 0 is the sign that it was taken.
    void DoFormKeyDownHaupttab(TObject*, Word& Key, TShiftState) override {
        log_->push_back(name_);
        if (nimmtTaste) Key = 0;
    }
    // Keeps only the last view number; a test that needs to tell a fresh switch from an old one
    // resets ansicht first.
    void HaupttabUmschaltung(Integer n) override { ansicht = n; }

    TKVModulAufruf letzter;
    int gezeigt = 0;
    Integer antwort = 0;
    Byte hide = eModulHideNichts;
    bool wirft = false;
    bool nimmtTaste = false;
    Integer ansicht = 0;

private:
    // Not owned: the fixture's log, shared by its probes so that their order of calls can be read
    // from one list.
    std::vector<std::string>* log_;
    std::string name_;
};

// Registers a probe for each module number in the range with the one global dispatcher. A probe's
// name is "m" and its module number, for example "m16" for the statistics.
class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        for (int m = eHauptModul_Baken; m <= eHauptModul_Contest; ++m) {
            module.push_back(std::make_unique<Probe>(&log, ("m" + std::to_string(m)).c_str()));
            KVModulHauptFkt().Registriere(static_cast<enumHauptModul>(m), module.back().get());
        }
        // The dispatcher outlives the single test, so the module number left by the previous one
        // is replaced.
        KVModulHauptFkt().akthauptmodul = eHauptModul_Sonst;
    }
    // Runs before the fixture's members are destroyed, so the dispatcher gives up its raw pointers
    // while the probes still exist.
    void TearDown() override {
        for (int m = eHauptModul_Baken; m <= eHauptModul_Contest; ++m)
            KVModulHauptFkt().Entferne(static_cast<enumHauptModul>(m), module[m - eHauptModul_Baken].get());
    }
    // Valid only for modules in the registered range; the index counts from eHauptModul_Baken,
    // which has index 0.
    Probe& P(enumHauptModul m) { return *module[m - eHauptModul_Baken]; }
    // Fixes the arguments these tests do not vary and returns the dispatcher's own result.
    Integer Rufe(enumHauptModul m, enumHauptFkt f, enumNebenFkt ff, Integer i, const String& s) {
        return KVModulHauptFkt().HauptFkt(m, f, ff, false, i, s, nullptr, nullptr, 0);
    }

    // Declared before the probes, which point to it, and therefore destroyed after them.
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Probe>> module;
};

TEST_F(Dispatcher, MapTextsAndKeywordsChooseTheMapViewAfterTheMapIsShown) {
    struct Fall {
        enumNebenFkt ff;
        const char16_t* text;
        Integer ansicht;
    };
    // The same text can mean different things by its kind: the radius text gives view 6 as a
    // function text, but 0 as a plain one. An unknown text also ends at 0.
    const Fall faelle[] = {
        {eNebenFkt_None, u"6000", 4},
        {eNebenFkt_None, u"CQLoc", 18},
        {eNebenFkt_None, u"Welt", 1},
        {eNebenFkt_None, u"irgendwas", 0},
        {eNebenFkt_TextParam, u"Weltkarte mit CQ-Zonen anzeigen", 18},
        {eNebenFkt_TextParam, u"#Weltkarte anzeigen", 1},
        {eNebenFkt_TextParam, u"Umkreis 1000km auf Karte anzeigen", 6},
        // A function text counts only as a function text.
        {eNebenFkt_None, u"Umkreis 1000km auf Karte anzeigen", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.text));
        // Cleared for each row, or the view and count of the row before could pass for this one's.
        // An expected 0 therefore also holds when no view was switched at all.
        P(eHauptModul_Karten).ansicht = 0;
        P(eHauptModul_Karten).gezeigt = 0;
        // The texts go through Uebersetze, so they are compared in the language the program runs
        // in. The 0 is the probe's default answer.
        EXPECT_EQ(Rufe(eHauptModul_Karten, eHauptFkt_ShowHaupt, f.ff, 0, Uebersetze(f.text)), 0);
        EXPECT_EQ(P(eHauptModul_Karten).gezeigt, 1);
        EXPECT_EQ(P(eHauptModul_Karten).ansicht, f.ansicht);
        EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Karten);
    }
}

TEST_F(Dispatcher, ClusterTextsGiveThePageAndOtherwiseTheCallersNumberStays) {
    struct Fall {
        enumNebenFkt ff;
        const char16_t* text;
        Integer i;
        Integer seite;
    };
    // The rows with a known text pass 0 and expect another page, so the text decides there. With
    // an empty text the number counts: 0x105 is 261, whose low byte is 5.
    const Fall faelle[] = {
        {eNebenFkt_TextParam, u"WWV-Spots im DX-Alarm-Fenster zeigen", 0, 4},
        {eNebenFkt_TextParam, u"ANN-Spots im DX-Alarm-Fenster zeigen", 0, 4},
        {eNebenFkt_TextParam, u"Großes DX-Alarm-Fenster verkleinert öffnen", 0, 11},
        {eNebenFkt_TextParam, u"alte WWV-Spots im DX-Alarm-Fenster zeigen", 0, 8},
        {eNebenFkt_None, u"Top-Alarm", 0, 6},
        {eNebenFkt_None, u"", 5, 5},
        {eNebenFkt_None, u"", 0x105, 5},  // the module receives the low byte
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.text));
        Rufe(eHauptModul_Cluster, eHauptFkt_ShowHaupt, f.ff, f.i, Uebersetze(f.text));
        EXPECT_EQ(P(eHauptModul_Cluster).letzter.i, f.seite);
    }
}

TEST_F(Dispatcher, ModuleOfTheCallOrNothingAndTheModuleNumberIsKept) {
    // A declined contest start falls back to the start page.
    P(eHauptModul_Contest).antwort = 0;
    Rufe(eHauptModul_Contest, eHauptFkt_ShowHaupt, eNebenFkt_None, 0, u"");
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Startseite);
    // For the contest, the answer decides the module number: 0 led to the start page, 1 keeps the
    // contest. The maps answer 0 in the first test and still become the current module.
    P(eHauptModul_Contest).antwort = 1;
    Rufe(eHauptModul_Contest, eHauptFkt_ShowHaupt, eNebenFkt_None, 0, u"");
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Contest);
    // The web-QSO area has no module, and a modal show only reaches chat, log check and labels.
    Rufe(eHauptModul_WebQSOAustausch, eHauptFkt_ShowHaupt, eNebenFkt_TextParam, 0, u"x");
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_WebQSOAustausch);
    Rufe(eHauptModul_Karten, eHauptFkt_ShowModal, eNebenFkt_None, 0, u"6000");
    // Only the module number changes here; the maps probe is never called, so the text "6000"
    // chooses nothing.
    EXPECT_EQ(P(eHauptModul_Karten).gezeigt, 0);
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Karten);
    P(eHauptModul_Label).antwort = 7;
    // The module's answer comes back unchanged, which a value other than 0 and 1 makes visible.
    EXPECT_EQ(Rufe(eHauptModul_Label, eHauptFkt_ShowModal, eNebenFkt_None, 0, u"nr"), 7);
    EXPECT_EQ(P(eHauptModul_Label).letzter.f, eHauptFkt_ShowModal);
    // The small chat window beside the QSO entry is the entry's.
    Rufe(eHauptModul_Chat, eHauptFkt_ShowHaupt, eNebenFkt_TextParam, 0, KVModulHauptFkt().sChatKleinFunktion);
    EXPECT_EQ(P(eHauptModul_LE).gezeigt, 1);
    EXPECT_EQ(P(eHauptModul_Chat).gezeigt, 0);
}

TEST_F(Dispatcher, AFailingModuleIsLoggedAndLeavesTheModuleNumber) {
    kvtest::TempFolder tmp;
    // A copy of the hooks to put back at the end. The replacement refers to the local folder tmp
    // and must not stay in place after it is gone.
    const TProtokollHooks alt = ProtokollHooks();
    TProtokollHooks h = alt;
    h.TempFolder = [&tmp] { return Utf8ToString(tmp.path()); };
    SetProtokollHooks(h);
    ProtokollAktiv = true;
    // A module other than the one called, so that an unchanged number can be told from a newly set
    // one.
    KVModulHauptFkt().akthauptmodul = eHauptModul_Log;
    P(eHauptModul_Karten).wirft = true;
    EXPECT_EQ(Rufe(eHauptModul_Karten, eHauptFkt_ShowHaupt, eNebenFkt_None, 0, u""), 0);
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Log);
    std::ifstream in(ProtokollDateiPfad());
    const std::string p((std::istreambuf_iterator<char>(in)), {});
    // The entry names the failing module by number: 18 is the maps module, "m18" in the order of
    // hiding.
    EXPECT_NE(p.find("KVHauptFkt exception 18-0"), std::string::npos) << p;
    ProtokollAktiv = false;
    SetProtokollHooks(alt);
}

TEST_F(Dispatcher, HideAllStopsAtTheFirstRefusalAndReportsWhatWasRemoved) {
    ASSERT_TRUE(KV7Fkt(eKV7FktAllg));
    // Starts at a value the dispatcher is not expected to report, so the 1 below must have been
    // written by the call.
    Integer hr = -1;
    bool start = false;
    P(eHauptModul_LE).hide = eModulHideVersteckt;
    EXPECT_TRUE(KVModulHauptFkt().HideModule(hr, start));
    EXPECT_EQ(hr, 1);
    EXPECT_TRUE(start);
    // Hiding goes through the modules by ascending number. The QSO entry's answer that it was
    // hidden does not end the round; only a refusal does.
    const std::vector<std::string> alle = {"m3",  "m4",  "m5",  "m6",  "m7",  "m8",  "m9",  "m10", "m11",
                                           "m12", "m13", "m14", "m15", "m16", "m17", "m18", "m19"};
    EXPECT_EQ(log, alle);

    log.clear();
    // Reset because the first round set it to true. hr still holds 1, so the 0 expected after the
    // refusal shows that it is written then as well.
    start = false;
    P(eHauptModul_LE).hide = eModulHideNichts;
    P(eHauptModul_Statistik).hide = eModulHideVerweigert;
    EXPECT_FALSE(KVModulHauptFkt().HideModule(hr, start));
    EXPECT_EQ(hr, 0);
    EXPECT_FALSE(start);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "m16");  // labels, maps and contest keep their windows

    log.clear();
    // The refusal has to go first: it would end the round at "m16", before the labels are asked.
    P(eHauptModul_Statistik).hide = eModulHideNichts;
    P(eHauptModul_Label).hide = eModulHideLabelStart;
    EXPECT_TRUE(KVModulHauptFkt().HideModule(hr, start));
    EXPECT_EQ(hr, 4);
}

TEST_F(Dispatcher, KeysGoToTheModulesInTheirOrderUntilOneTakesIt) {
    // The key is handed over by reference, so the 0 that the statistics probe writes is seen here.
    Word key = VK_F5;
    P(eHauptModul_Statistik).nimmtTaste = true;
    KVModulHauptFkt().DoformkeydownHaupttab(nullptr, key, 0);
    EXPECT_EQ(key, 0);
    // Keys follow an order of their own, with the contest first, unlike hiding. The list ends with
    // the module that took the key.
    EXPECT_EQ(log, (std::vector<std::string>{"m19", "m10", "m11", "m12", "m16"}));
}

TEST_F(Dispatcher, PreloadsNeedThePreloadSwitchAndTheSearchListsAreBuiltOnce) {
    enumFarbschema schema = eFarbschemaBuntKV5;
    // The hook reads the local variable at each call, so assigning schema further down switches
    // the generation without a new hook.
    SetupHooks().Farbschema = [&schema] { return schema; };
    ASSERT_FALSE(KV7Fkt(eKV7FktPreload));
    // With the switch off, each preload place has to refuse; the number printed on failure tells
    // which one did not.
    for (int wo = ePreloadsHaupt; wo <= ePreloadDateneditoren; ++wo)
        EXPECT_FALSE(PreloadsFkt().Vorladen(static_cast<enumPreloadswo>(wo))) << wo;
    schema = eFarbschemaBuntKV7;
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    EXPECT_FALSE(PreloadsFkt().Vorladen(ePreloadsKarte));
    // Without a main window and its right-hand panel the search lists are not built.
    EXPECT_FALSE(PreloadsFkt().Vorladen(ePreloadsHaupt));
    EXPECT_FALSE(KVModulHauptFkt().LadeVorSuche());
    // The refused build leaves the list pointer null, so nothing half-built is left behind.
    EXPECT_EQ(KVModulHauptFkt().tsSucheAlleEinstellungen, nullptr);
    SetupHooks().Farbschema = nullptr;
}

// Needs no modules, since the greeting depends only on the two-digit hour text. Each change is
// checked from both sides: 08 and 09, then 17 and 18.
TEST(Begruessung, ChangesAtNineAndAtSixInTheEveningUTC) {
    EXPECT_EQ(TkvHauptWin::Begruessung(u"08"), Uebersetze(u"Guten Morgen"));
    EXPECT_EQ(TkvHauptWin::Begruessung(u"09"), Uebersetze(u"Guten Tag"));
    EXPECT_EQ(TkvHauptWin::Begruessung(u"17"), Uebersetze(u"Guten Tag"));
    EXPECT_EQ(TkvHauptWin::Begruessung(u"18"), Uebersetze(u"Guten Abend"));
}

}  // namespace
