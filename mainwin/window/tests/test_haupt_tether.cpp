// kv-test-lock: keyring
// The app link's start on the running program: only with the app link on, paired with the secret
// from the Secret Service (never the own call), and the secret never in the tethering protocol.
#include "mainwin/window/tests/test_haupt_fixture.h"
#include "mainwin/window/startseite_rolle.h"

#include "mainwin/window/tests/common/online_einsatz.h"

#include "platform/sys/credentials.h"

namespace {

using kv::test::THauptTest;

class HauptTether : public THauptTest {
protected:
    void SetUp() override {
        THauptTest::SetUp();
        call_ = oSetups->GlobCall_;
        app_ = oSetups->getExtern()->Programme.NutzeApp;
        app.Prot = [this](const String& a, const String& b) { prot.push_back(a + u"|" + b); };
        app.Oeffnen = [this](const String& g, const String& gruppe) {
            geoeffnet.push_back(g + u"|" + gruppe);
        };
        String fehler, pw;
        erreichbar = LookupPassword(u"Korvane", u"Tethering", pw, &fehler) || fehler.empty();
        DeletePassword(u"Korvane", u"Tethering");
    }
    void TearDown() override {
        DeletePassword(u"Korvane", u"Tethering");
        oSetups->GlobCall_ = call_;
        oSetups->getExtern()->Programme.NutzeApp = app_;
        THauptTest::TearDown();
    }
    bool ProtNennt(const String& s) const {
        for (const String& z : prot)
            if (z.find(s) != String::npos) return true;
        return false;
    }
    TAppLinkEinsatz app;
    std::vector<String> prot, geoeffnet;
    bool erreichbar = false;

private:
    String call_;
    bool app_ = false;
};

TEST_F(HauptTether, TheLinkStartsOnlyWithTheAppLinkOnAndAKeptSecretNeverTheOwnCall) {
    ASSERT_TRUE(erreichbar) << "the test keyring (scripts/with-keyring.sh) is needed";
    oSetups->GlobCall_ = u" DL1ABC/P ";
    oSetups->getExtern()->Programme.NutzeApp = false;
    haupt->StarteTethering();
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_TRUE(prot.empty());

    // Without a kept secret no link opens: the own call is known to anyone.
    oSetups->getExtern()->Programme.NutzeApp = true;
    haupt->StarteTethering();
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_TRUE(ProtNennt(u"InitTetheringManager,Profile und Open"));
    EXPECT_TRUE(ProtNennt(u"kein Kennwort"));
    EXPECT_FALSE(ProtNennt(u"Tetheringss geöffnet"));

    // A kept secret wins and never reaches the protocol.
    ASSERT_TRUE(StorePassword(u"Korvane", u"Tethering", u"Geheim-4711"));
    prot.clear();
    haupt->StarteTethering();
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], u"Geheim-4711|AppKV");
    EXPECT_TRUE(ProtNennt(u"Tetheringss geöffnet"));
    EXPECT_FALSE(ProtNennt(u"Geheim-4711"));

    // A maintenance call pairs with the call typed into the open trace monitor.
    String feld = u"tethercall";
    struct TMonitor final : TStartseiteNull {
        String& feld;
        explicit TMonitor(String& f) : feld(f) {}
        String SQLMonitorTetherCall() override { return feld; }
    } monitor(feld);
    auto einsatz = std::make_unique<TRolleEinsatz<IStartseite>>(StartseiteRolle(), monitor);
    const String wartung = oSetups->getWeitere()->DatenpflegeCalls;
    haupt->StarteTethering();
    feld = u" DL9XYZ ";
    haupt->StarteTethering();
    oSetups->getWeitere()->DatenpflegeCalls = u"DL2AA, DL1ABC/P";
    haupt->StarteTethering();
    oSetups->getWeitere()->DatenpflegeCalls = wartung;
    einsatz.reset();
    ASSERT_EQ(geoeffnet.size(), 4u);
    EXPECT_EQ(geoeffnet[1], u"Geheim-4711|AppKV");  // untouched field
    EXPECT_EQ(geoeffnet[2], u"Geheim-4711|AppKV");  // not a maintenance call
    EXPECT_EQ(geoeffnet[3], u"DL9XYZ|AppKV");

    // No call and no secret: no link with an empty secret.
    DeletePassword(u"Korvane", u"Tethering");
    oSetups->GlobCall_ = u"  ";
    haupt->StarteTethering();
    EXPECT_EQ(geoeffnet.size(), 4u);
    EXPECT_TRUE(ProtNennt(u"kein Kennwort"));
}

TEST_F(HauptTether, ThePrivacySettingsWithoutTheAppLinkCloseIt) {
    int geschlossen = 0;
    app.Schliessen = [&] { ++geschlossen; };
    oSetups->getExtern()->Programme.NutzeApp = true;
    haupt->menueExtrasDatenschutzClick(nullptr);
    EXPECT_EQ(geschlossen, 0);
    oSetups->getExtern()->Programme.NutzeApp = false;
    haupt->menueExtrasDatenschutzClick(nullptr);
    EXPECT_EQ(geschlossen, 1);
}

}  // namespace
