#include "platform/sys/credentials.h"

#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Without a session bus no password is kept, and nothing lands in a file instead.
TEST(CredentialsUnreachable, EveryCallFailsClearlyAndNothingIsWritten) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kvsec-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kv-bus", 1);
    ::setenv("HOME", tmpl.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (tmpl + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (tmpl + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", tmpl.c_str(), 1);

    String err, secret = u"unverändert";
    EXPECT_FALSE(StorePassword(u"Callbook", u"dl1abc", u"geheim", &err));
    EXPECT_NE(err.find(u"nicht erreichbar"), String::npos) << StringToUtf8(err);
    err.clear();
    EXPECT_FALSE(LookupPassword(u"Callbook", u"dl1abc", secret, &err));
    EXPECT_NE(err.find(u"nicht erreichbar"), String::npos);
    EXPECT_EQ(secret, u"unverändert");
    err.clear();
    EXPECT_FALSE(DeletePassword(u"Callbook", u"dl1abc", &err));
    EXPECT_FALSE(err.empty());

    // No file anywhere below the home and XDG folders holds the secret.
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmpl)) {
        ADD_FAILURE() << "unexpected file " << e.path();
    }
    std::filesystem::remove_all(tmpl);
}

}  // namespace
