/*
 * Tests a registry look-alike whose keys and values live in SQLite files below XDG_CONFIG_HOME,
 * one for the current user and one for the machine root. A TRegistry first opens or creates a key;
 * reads and writes of values then apply to that key, and later relative paths start from it.
 * Failing to open gives false, while writing without a writable key raises ERegistryException. The
 * last tests use forked processes to check that parallel writers lose nothing and that a killed
 * writer leaves a usable store.
 */
#include "platform/sys/registry.h"

#include "common/temp_folder.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Has no leading backslash, so it counts from the open key if there is one. Tests that already
// have a key open put a backslash in front.
const String kKey = u"Software\\Velmora\\Korvane\\7";

class RegistryTest : public ::testing::Test {
protected:
    kvtest::TempFolder tmp;
    // Needs the path of tmp, so the order of these two members matters.
    kvtest::ScopedEnv cfg{"XDG_CONFIG_HOME", tmp.path()};
};

TEST_F(RegistryTest, ValuesRoundTripAcrossHandlesWithCaseBlindNames) {
    {
        // The block ends this handle before the next one reads, so the values must come from the
        // store.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteString(u"Datenverzeichnis", u"/home/dl1abc/Korvane/Dätä/");
        reg.WriteInteger(u"Zahl", -17);
        reg.WriteBool(u"Schalter", true);
        reg.WriteString(u"Leer", u"");
    }
    TRegistry reg(KEY_READ);
    ASSERT_TRUE(reg.OpenKeyReadOnly(u"SOFTWARE\\velmora\\KORVANE\\7"));
    // The path comes back as the caller spelled it, not as it was first created.
    EXPECT_EQ(reg.CurrentPath(), u"SOFTWARE\\velmora\\KORVANE\\7");
    EXPECT_EQ(reg.ReadString(u"DATENVERZEICHNIS"), u"/home/dl1abc/Korvane/Dätä/");
    EXPECT_EQ(reg.ReadInteger(u"zahl"), -17);
    EXPECT_TRUE(reg.ReadBool(u"Schalter"));
    // A missing text also reads as empty, so ValueExists is what tells an empty value from none.
    EXPECT_TRUE(reg.ValueExists(u"Leer"));
    EXPECT_FALSE(reg.ValueExists(u"Fehlt"));
    EXPECT_EQ(reg.ReadString(u"Fehlt"), u"");
    EXPECT_EQ(reg.GetDataType(u"Zahl"), rdInteger);
    EXPECT_EQ(reg.GetDataType(u"Leer"), rdString);
    // Names keep the spelling they were written with and come sorted: "Zahl" was written second
    // and is listed last.
    EXPECT_EQ(reg.GetValueNames(), (std::vector<String>{u"Datenverzeichnis", u"Leer", u"Schalter", u"Zahl"}));
    EXPECT_TRUE(std::filesystem::exists(tmp / "korvane/registry.db"));
}

TEST_F(RegistryTest, TypeMismatchAndMissingIntegerRaise) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteInteger(u"ClusterF", 5);
    reg.WriteString(u"Text", u"5");
    EXPECT_THROW(reg.ReadString(u"ClusterF"), ERegistryException);
    // Nothing is converted: the text "5" is not accepted as a number.
    EXPECT_THROW(reg.ReadInteger(u"Text"), ERegistryException);
    EXPECT_THROW(reg.ReadBool(u"Text"), ERegistryException);
    // Unlike a missing text, a missing number raises, since no return value could mark its
    // absence.
    EXPECT_THROW(reg.ReadInteger(u"Fehlt"), ERegistryException);
    // Overwriting changes the type.
    reg.WriteString(u"ClusterF", u"1;2;3");
    EXPECT_EQ(reg.ReadString(u"ClusterF"), u"1;2;3");
    // No key open: reading text gives empty, writing raises.
    reg.CloseKey();
    EXPECT_EQ(reg.ReadString(u"Text"), u"");
    // The earlier write access went with the key.
    EXPECT_THROW(reg.WriteString(u"Text", u"x"), ERegistryException);
}

TEST_F(RegistryTest, ReadOnlyOpenRefusesWritesAndMissingKeysStayMissing) {
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(kKey, false));
    EXPECT_FALSE(reg.OpenKeyReadOnly(kKey));
    EXPECT_FALSE(reg.KeyExists(kKey));
    // A failed read creates no store file.
    EXPECT_FALSE(std::filesystem::exists(tmp / "korvane/registry.db"));
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteString(u"a", u"1");
    // The backslash makes the path absolute; without it kKey would be looked up below the key
    // already open.
    ASSERT_TRUE(reg.OpenKeyReadOnly(u"\\" + kKey));
    // The rights follow the way the key was opened, not the way the object was built. A refused
    // write raises, a refused delete just returns false.
    EXPECT_THROW(reg.WriteString(u"a", u"2"), ERegistryException);
    EXPECT_FALSE(reg.DeleteValue(u"a"));
    EXPECT_EQ(reg.ReadString(u"a"), u"1");
}

TEST_F(RegistryTest, KeysNestRelativeAndAbsoluteAndDeleteWithTheirSubtree) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(u"Software\\Velmora", true));
    ASSERT_TRUE(reg.OpenKey(u"Korvane\\7", true));  // relative to the open key
    EXPECT_EQ(reg.CurrentPath(), u"Software\\Velmora\\Korvane\\7");
    reg.WriteString(u"Liste1", u"x");
    // Creates the missing level "6" on the way to "Unten".
    ASSERT_TRUE(reg.OpenKey(u"\\Software\\Velmora\\Korvane\\6\\Unten", true));
    reg.WriteString(u"v", u"y");
    ASSERT_TRUE(reg.CreateKey(u"\\Software\\Velmora\\Orbelle"));
    ASSERT_TRUE(reg.CreateKey(u"\\Software\\Velmora1"));  // a sibling that shares the prefix
    EXPECT_FALSE(reg.OpenKey(u"\\Software\\\\Velmora", true));  // empty level

    ASSERT_TRUE(reg.OpenKey(u"\\Software\\Velmora", false));
    // Lists direct children only: neither "7" nor "6" shows up, and "Velmora1" is not mistaken for
    // something below "Velmora".
    EXPECT_EQ(reg.GetKeyNames(), (std::vector<String>{u"Korvane", u"Orbelle"}));
    EXPECT_TRUE(reg.HasSubKeys());
    ASSERT_TRUE(reg.OpenKey(u"\\", false));
    EXPECT_EQ(reg.GetKeyNames(), (std::vector<String>{u"Software"}));

    // With no key open, the relative paths below start at the root.
    reg.CloseKey();
    EXPECT_TRUE(reg.DeleteKey(u"software\\velmora\\korvane"));
    EXPECT_FALSE(reg.KeyExists(u"Software\\Velmora\\Korvane\\7"));
    EXPECT_FALSE(reg.KeyExists(u"Software\\Velmora\\Korvane\\6\\Unten"));
    EXPECT_TRUE(reg.KeyExists(u"Software\\Velmora\\Orbelle"));
    EXPECT_TRUE(reg.KeyExists(u"Software\\Velmora1"));
    // There is nothing left to delete, which is reported as false.
    EXPECT_FALSE(reg.DeleteKey(u"Software\\Velmora\\Korvane"));
    // Values of a deleted key are gone with it.
    ASSERT_TRUE(reg.OpenKey(u"Software\\Velmora\\Korvane\\7", true));
    // The key was created anew just above; an orphaned "Liste1" in the store would reappear here.
    EXPECT_FALSE(reg.ValueExists(u"Liste1"));
    EXPECT_TRUE(reg.DeleteKey(u"\\Software\\Velmora\\Korvane"));
    EXPECT_FALSE(reg.HasCurrentKey());  // the open key went with it
}

TEST_F(RegistryTest, DeleteValueReportsWhetherThereWasOne) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteString(u"Liste5", u"1;2;3;4");
    EXPECT_TRUE(reg.DeleteValue(u"LISTE5"));
    // LISTE5 and Liste5 name the same value, so the second delete finds nothing.
    EXPECT_FALSE(reg.DeleteValue(u"Liste5"));
    EXPECT_FALSE(reg.ValueExists(u"Liste5"));
}

TEST_F(RegistryTest, ThirtyTwoBitViewAndMachinePartAreSeparateStores) {
    {
        // This flag sends paths below Software to Software\Wow6432Node, yet CurrentPath keeps
        // showing the path that was asked for.
        TRegistry reg(KEY_ALL_ACCESS | KEY_WOW64_32KEY);
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        EXPECT_EQ(reg.CurrentPath(), kKey);
        reg.WriteString(u"Datenverzeichnis", u"/alt/");
        // Opened while the writer is still alive, so its write must be visible before the handle
        // ends.
        TRegistry view(KEY_READ | KEY_WOW64_32KEY);
        ASSERT_TRUE(view.OpenKeyReadOnly(kKey));
        EXPECT_EQ(view.ReadString(u"Datenverzeichnis"), u"/alt/");
    }
    TRegistry plain;
    // Without the flag the same path leads to the plain part, where nothing was written.
    EXPECT_FALSE(plain.KeyExists(kKey));
    ASSERT_TRUE(plain.OpenKeyReadOnly(u"Software\\Wow6432Node\\Velmora\\Korvane\\7"));
    EXPECT_EQ(plain.ReadString(u"Datenverzeichnis"), u"/alt/");
    // A key already in the 32-bit view is not redirected twice.
    TRegistry view(KEY_READ | KEY_WOW64_32KEY);
    EXPECT_TRUE(view.KeyExists(u"Software\\Wow6432Node\\Velmora\\Korvane\\7"));

    TRegistry machine;
    // The machine root has its own file, so the key made for the user is unknown there.
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(machine.KeyExists(u"Software\\Wow6432Node\\Velmora\\Korvane\\7"));
    ASSERT_TRUE(machine.OpenKey(kKey, true));
    machine.WriteString(u"Datenverzeichnis", u"/maschine/");
    EXPECT_TRUE(std::filesystem::exists(tmp / "korvane/registry-machine.db"));
    TRegistry user;
    ASSERT_TRUE(user.OpenKey(kKey, true));
    // Neither value shows through: "/maschine/" lies in the other store and "/alt/" under
    // Wow6432Node.
    EXPECT_EQ(user.ReadString(u"Datenverzeichnis"), u"");
    // Roots without a store refuse.
    TRegistry other;
    other.SetRootKey(HKEY_CLASSES_ROOT);
    EXPECT_FALSE(other.OpenKey(u"x", true));
}

TEST_F(RegistryTest, UnusableStoreFolderFailsWithoutRaising) {
    std::ofstream(tmp / "datei") << "x";
    // The configuration path is a regular file, so the store folder cannot be made.
    kvtest::ScopedEnv bad("XDG_CONFIG_HOME", tmp / "datei");
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(kKey, true));
    EXPECT_FALSE(reg.CreateKey(kKey));
    EXPECT_FALSE(reg.KeyExists(kKey));
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(reg.OpenKey(kKey, true));
    // The failed opens stayed quiet; the write raises because no key is open.
    EXPECT_THROW(reg.WriteString(u"a", u"b"), ERegistryException);
}

TEST_F(RegistryTest, DamagedStoreFileIsRefusedAndLeftAsItWas) {
    std::filesystem::create_directories(tmp / "korvane");
    // 4096 bytes without the header of an SQLite file.
    const std::string junk(4096, 'x');
    std::ofstream(tmp / "korvane/registry.db", std::ios::binary) << junk;
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(kKey, true));
    EXPECT_FALSE(reg.OpenKeyReadOnly(kKey));
    std::ifstream in(tmp / "korvane/registry.db", std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compared byte for byte, so the damaged file was neither repaired nor replaced by a fresh
    // store.
    EXPECT_EQ(back, junk);
}

// Two processes writing at once both get all their writes in.
TEST_F(RegistryTest, TwoProcessesWriteAtOnce) {
    // Forks before a store is opened, as an SQLite connection must not be carried into a child
    // process.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    const bool child = pid == 0;
    int failures = 0;
    {
        // Lives in its own block so that the store is closed before the child's _exit, which skips
        // destructors.
        TRegistry reg;
        // Separate subkeys let the names be counted per process, while both still compete for the
        // same file.
        if (!reg.OpenKey(kKey + (child ? u"\\Kind" : u"\\Eltern"), true)) ++failures;
        for (Integer i = 0; i < 300 && failures == 0; ++i) {
            try {
                reg.WriteInteger(u"W" + Utf8ToString(std::to_string(i)), i);
            } catch (const ERegistryException&) {
                ++failures;
            }
        }
    }
    // Test failures noted in the child would not reach the parent, so the exit status carries the
    // result.
    if (child) ::_exit(failures == 0 ? 0 : 1);
    int status = 0;
    // The child must have finished before its values are counted.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(failures, 0);
    TRegistry reg;
    for (const char16_t* sub : {u"\\Kind", u"\\Eltern"}) {
        // The leading backslash matters in the second round, when the first subkey is still open.
        ASSERT_TRUE(reg.OpenKeyReadOnly(u"\\" + kKey + sub));
        EXPECT_EQ(reg.GetValueNames().size(), 300u);
        EXPECT_EQ(reg.ReadInteger(u"W299"), 299);
    }
}

// A writer killed in the middle of a long series of writes leaves a store that opens and holds
// exactly the writes that finished, in order.
TEST_F(RegistryTest, KilledWriterLeavesConsistentStore) {
    // Tells the parent that 300 rounds are through, so the kill cannot come before there is data
    // to check.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(ready[0]);
        TRegistry reg;
        if (!reg.OpenKey(kKey, true)) ::_exit(2);
        // The bound is so high that the kill should land between writes; WIFSIGNALED below
        // confirms that the loop had not finished.
        for (Integer i = 1; i <= 1000000; ++i) {
            // Written before the counter, so a counter of n promises that Wert1 to Wert n are
            // complete. The text follows from the number: for 300, 300 % 26 is 14, which gives 200
            // times "o".
            reg.WriteString(u"Wert" + Utf8ToString(std::to_string(i)), Utf8ToString(std::string(200, char('a' + i % 26))));
            reg.WriteInteger(u"Zaehler", i);
            if (i == 300) {
                char c = 1;
                if (::write(ready[1], &c, 1) != 1) ::_exit(3);
            }
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    // A child that failed early closes the pipe, and the read returns 0 instead of waiting.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::usleep(50000);
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));

    sqlite3* db = nullptr;
    // Looks at the file through SQLite itself, so damage shows up independently of TRegistry.
    ASSERT_EQ(sqlite3_open((tmp / "korvane/registry.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    // The statement has to go first, as sqlite3_close refuses while one is open.
    sqlite3_finalize(st);
    sqlite3_close(db);

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    Integer n = reg.ReadInteger(u"Zaehler");
    // The signal came after counter 300 was written, so a smaller number would mean a lost write.
    ASSERT_GE(n, 300);
    // The counter is itself a value: with n = 300 there are 301 names, or 302 if Wert301 got in
    // before the kill.
    std::vector<String> names = reg.GetValueNames();
    // Wert1..Wert<n> and perhaps Wert<n+1> (written before its counter), nothing else.
    ASSERT_TRUE(names.size() == static_cast<std::size_t>(n) + 1 || names.size() == static_cast<std::size_t>(n) + 2)
        << names.size() << " values for counter " << n;
    for (Integer i = 1; i <= n; ++i) {
        EXPECT_EQ(reg.ReadString(u"Wert" + Utf8ToString(std::to_string(i))),
                  Utf8ToString(std::string(200, char('a' + i % 26))));
    }
    // The store takes writes again after the crash.
    TRegistry w;
    // Opens without creating, so the key must have survived.
    ASSERT_TRUE(w.OpenKey(kKey, false));
    w.WriteInteger(u"Zaehler", 0);
    // The older handle sees the write of the new one, so values are not kept from an earlier read.
    EXPECT_EQ(reg.ReadInteger(u"Zaehler"), 0);
}

}  // namespace
