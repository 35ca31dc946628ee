// kv-test-lock: keyring
// Web-service and signing-program passwords of a logbook: kept in the credential store, never in
// the record; old clear values move into the store on first read.
#include "tables/projects/project_base.h"

#include "platform/sys/credentials.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace kv::detail {
void UebertrageSlotPasswoerter(Integer alt, Integer neu);
}

namespace {

class ProjectPasswordTest : public TTabellenTest {
protected:
    void SetUp() override {
        tmp_.Unterordner({"DirZuvuzev"});
        ProjectHooks() = {};
        ErzeugeDatProject();
        String fehler, pw;
        erreichbar = LookupPassword(u"Korvane", u"Projekt 0 probe", pw, &fehler) || fehler.empty();
    }
    void TearDown() override {
        FreigebeDatProject();
        TTabellenTest::TearDown();
    }
    bool erreichbar = false;
};

TEST_F(ProjectPasswordTest, SetterStoresInCredentialStoreAndClearsField) {
    if (!erreichbar) {
        // No Secret Service in this session: the setter says so and keeps nothing.
        TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
        EXPECT_FALSE(p.setwebdbpasswort(eExternWebDBEQSL, u"x"));
        EXPECT_TRUE(p.neuRecProject().eqslpasswort_.empty());
        return;
    }
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.neuRecProject().autore = 4711;
    const struct {
        enumExternWebdb e;
        const char16_t* pw;
    } faelle[] = {{eExternWebDBEQSL, u"geheim-eqsl"}, {eExternWebDBLotW, u"geheim-lotw"}, {eExternWebDBOnlineLog, u"geheim-ol"}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(p.setwebdbpasswort(f.e, f.pw)) << f.e;
        EXPECT_EQ(p.webdbpasswort(f.e), f.pw);
    }
    ASSERT_TRUE(p.setlotwtqslpw(u"tqsl-pw"));
    EXPECT_EQ(p.lotwtqslpw(), u"tqsl-pw");
    const TRecProject& r = p.neuRecProject();
    EXPECT_TRUE(r.eqslpasswort_.empty());
    EXPECT_TRUE(r.lotwpasswort_.empty());
    EXPECT_TRUE(r.OnlineLogpasswort_.empty());
    EXPECT_TRUE(r.lotwtqslpw.empty());
    // The picture exchange holds no password.
    EXPECT_FALSE(p.setwebdbpasswort(eExternWebDBBildertausch, u"x"));
    EXPECT_EQ(p.webdbpasswort(eExternWebDBBildertausch), u"");
    // An empty password removes the stored one.
    for (const auto& f : faelle) ASSERT_TRUE(p.setwebdbpasswort(f.e, u""));
    ASSERT_TRUE(p.setlotwtqslpw(u""));
    EXPECT_EQ(p.webdbpasswort(eExternWebDBEQSL), u"");
    EXPECT_EQ(p.lotwtqslpw(), u"");
}

TEST_F(ProjectPasswordTest, OldClearValueMovesToStoreOnFirstRead) {
    if (!erreichbar) {
        // No Secret Service in this session: the setter says so and keeps nothing.
        TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
        EXPECT_FALSE(p.setwebdbpasswort(eExternWebDBEQSL, u"x"));
        EXPECT_TRUE(p.neuRecProject().eqslpasswort_.empty());
        return;
    }
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    TRecProject& r = p.neuRecProject();
    r.autore = 4712;
    r.lotwpasswort_ = "alt-lotw";
    r.lotwtqslpw = "alt-tqsl";
    EXPECT_EQ(p.webdbpasswort(eExternWebDBLotW), u"alt-lotw");
    EXPECT_TRUE(r.lotwpasswort_.empty());
    EXPECT_TRUE(r.lotwtqslpw.empty());  // every old field goes at once
    EXPECT_EQ(p.lotwtqslpw(), u"alt-tqsl");
    // Nothing of them reaches the stored image.
    ASSERT_TRUE(p.Add());
    const auto* bild = reinterpret_cast<const Byte*>(&p.iRecProject());
    EXPECT_EQ(bild[12610], 0);
    EXPECT_EQ(bild[14531], 0);
    p.setwebdbpasswort(eExternWebDBLotW, u"");
    p.setlotwtqslpw(u"");
}

TEST_F(ProjectPasswordTest, OtherKindsHoldNoPassword) {
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    EXPECT_FALSE(d.setwebdbpasswort(eExternWebDBEQSL, u"x"));
    EXPECT_EQ(d.webdbpasswort(eExternWebDBEQSL), u"");
    TdbProjectBase k(eProjectProjectKv2, 0, eTreiberSQLite);
    EXPECT_EQ(k.lotwtqslpw(), u"");
}

TEST_F(ProjectPasswordTest, PasswordSetBeforeTheFirstAddFollowsTheNewNumber) {
    if (!erreichbar) return;  // the unreachable path is checked above
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    // A number of its own, so that test programs sharing the keyring do not meet.
    oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev)->ExecSQLScalar(u"INSERT INTO KV6PRO(hrowID) VALUES(90600)");
    const std::int32_t vorher = p.neuRecProject().autore;  // packed field: copy, no reference
    ASSERT_EQ(vorher, 0);
    ASSERT_TRUE(p.setwebdbpasswort(eExternWebDBEQSL, u"vor-dem-add"));
    ASSERT_TRUE(p.Add());
    const std::int32_t nachher = p.iRecProject().autore;
    ASSERT_EQ(nachher, 90601);
    EXPECT_EQ(p.webdbpasswort(eExternWebDBEQSL), u"vor-dem-add");
    TRecProject null{};
    String pw;
    EXPECT_FALSE(ProjectPasswort(null, ePwEqsl, pw) && !pw.empty());  // nothing left under number 0
    p.setwebdbpasswort(eExternWebDBEQSL, u"");
}

TEST_F(ProjectPasswordTest, FurtherServicePasswordsMoveWithTheNumber) {
    if (!erreichbar) return;
    // Numbers of their own rather than number 0, which every test program adding a logbook shares.
    ASSERT_TRUE(StorePassword(u"Korvane", u"Projekt 90700 WebDB2PW", u"qrz-alt"));
    kv::detail::UebertrageSlotPasswoerter(90700, 90701);
    String pw;
    EXPECT_FALSE(LookupPassword(u"Korvane", u"Projekt 90700 WebDB2PW", pw));
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.neuRecProject().autore = 90701;
    EXPECT_EQ(p.webdbpasswort(eExternWebDBQRZ), u"qrz-alt");
    EXPECT_TRUE(p.setwebdbpasswort(eExternWebDBQRZ, u""));
}

}  // namespace
