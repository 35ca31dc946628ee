/*
 * Checks storing, looking up and deleting passwords through one of two paths, chosen by the
 * environment. With a private keyring, one test walks two accounts through a full life cycle,
 * where each step builds on the entries left by the one before. Without it, the same test expects
 * every call to fail with a message.
 */
#include "platform/sys/credentials.h"

#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Inside scripts/with-keyring.sh (which exports KV_KEYRING_CMD) a private Secret Service runs;
// everywhere else the bus is pointed at nothing, so the test never touches a real keyring and
// checks the failure path instead.
bool privateKeyring() { return std::getenv("KV_KEYRING_CMD") && std::getenv("DBUS_SESSION_BUS_ADDRESS"); }

// err is emptied between calls so that each must supply its own text; secret starts filled to show
// that a failed lookup leaves it alone.
void expectUnreachable() {
    String err, secret = u"unverändert";
    EXPECT_FALSE(StorePassword(u"Callbook", u"dl1abc", u"geheim", &err));
    EXPECT_NE(err.find(u"nicht erreichbar"), String::npos) << StringToUtf8(err);
    err.clear();
    EXPECT_FALSE(LookupPassword(u"Callbook", u"dl1abc", secret, &err));
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(secret, u"unverändert");
    err.clear();
    EXPECT_FALSE(DeletePassword(u"Callbook", u"dl1abc", &err));
    EXPECT_FALSE(err.empty());
}

TEST(Credentials, StoreLookUpReplaceAndDelete) {
    if (!privateKeyring()) {
        kvtest::ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kv-bus");
        expectUnreachable();
        return;
    }
    const String service = u"Korvane Test Callbook";
    // Umlaut, quotes, backslash, shell syntax and a check mark must come back unchanged, so any
    // escaping or conversion loss shows up.
    const String secret = u"gëheim \"; $(rm -rf /) 'x' \\ ✓";
    String err, got;
    ASSERT_TRUE(StorePassword(service, u"dl1abc", secret, &err)) << StringToUtf8(err);
    // A second account under the same service, read back at the end to prove that replacing and
    // deleting the first did not touch it.
    ASSERT_TRUE(StorePassword(service, u"dl2xyz", u"anderes", &err)) << StringToUtf8(err);
    ASSERT_TRUE(LookupPassword(service, u"dl1abc", got, &err)) << StringToUtf8(err);
    EXPECT_EQ(got, secret);
    EXPECT_TRUE(err.empty());

    ASSERT_TRUE(StorePassword(service, u"dl1abc", u"neu", &err));
    ASSERT_TRUE(LookupPassword(service, u"dl1abc", got, &err));
    EXPECT_EQ(got, u"neu");

    ASSERT_TRUE(DeletePassword(service, u"dl1abc", &err)) << StringToUtf8(err);
    // got still holds "neu" here; a fresh marker makes any write by the failing lookup visible.
    got = u"vorher";
    EXPECT_FALSE(LookupPassword(service, u"dl1abc", got, &err));
    EXPECT_TRUE(err.empty());  // none stored is no failure
    EXPECT_EQ(got, u"vorher");
    EXPECT_TRUE(DeletePassword(service, u"dl1abc", &err));  // nothing left to delete
    ASSERT_TRUE(LookupPassword(service, u"dl2xyz", got, &err));
    EXPECT_EQ(got, u"anderes");
    EXPECT_TRUE(DeletePassword(service, u"dl2xyz", &err));
}

// Needs no keyring check, as refusal is expected in both environments.
TEST(Credentials, EmptyNamesAreRefused) {
    String err, got;
    EXPECT_FALSE(StorePassword(u"", u"dl1abc", u"x", &err));
    EXPECT_FALSE(err.empty());
    err.clear();
    EXPECT_FALSE(LookupPassword(u"Callbook", u"", got, &err));
    EXPECT_FALSE(err.empty());
}

}  // namespace
