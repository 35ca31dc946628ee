/*
 * Checks how string values are read from and written to the registry by LeseRegistryString,
 * LeseRegistryStringPrim and SchreibeRegistryString. Values are planted with TRegistry directly
 * and then read through the functions under test, so a fault in reading does not hide behind one
 * in writing. XDG_CONFIG_HOME points at a temporary folder, which keeps the user's own settings
 * out of the results.
 */
#include "foundation/registry_strings.h"
#include "platform/sys/registry.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE leaves only this helper: if the key does not open, the failure is recorded but the
// calling test runs on.
void Schreibe(HKEY root, const String& key, const String& name, const String& wert) {
    TRegistry reg;
    reg.SetRootKey(root);
    ASSERT_TRUE(reg.OpenKey(key, true));
    reg.WriteString(name, wert);
}

class RegistryStrings : public ::testing::Test {
protected:
    kvtest::TempFolder tmp;
    // Must stay below tmp: members are initialised in order of declaration, and cfg takes its path
    // from tmp.
    kvtest::ScopedEnv cfg{"XDG_CONFIG_HOME", tmp.path()};
};

TEST_F(RegistryStrings, GenerationFallBackRootsAndViews) {
    const String k6 = u"Software\\Velmora\\Korvane\\6";
    Schreibe(HKEY_CURRENT_USER, k6, u"Datenverzeichnis", u"/daten6");
    String e;
    // The result tells where the value was: 1 under the generation asked for, 2 under another one,
    // 0 nowhere. Only key 6 exists here, so asking for 7 gives 2.
    EXPECT_EQ(LeseRegistryString(u"KV", u"7", u"Datenverzeichnis", e), 2);
    EXPECT_EQ(e, u"/daten6");
    // The caller writes it under 7; then it is found there.
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"Datenverzeichnis", e, 0));
    e.clear();
    EXPECT_EQ(LeseRegistryString(u"KV", u"7", u"Datenverzeichnis", e), 1);
    EXPECT_EQ(e, u"/daten6");

    // Only in the machine's part, and only in the 32-bit view.
    Schreibe(HKEY_LOCAL_MACHINE, u"Software\\Velmora\\Tessaro\\7", u"Datenverzeichnis", u"/ts");
    Schreibe(HKEY_CURRENT_USER, u"Software\\Wow6432Node\\Velmora\\Orbelle\\7", u"Datenverzeichnis", u"/ob32");
    EXPECT_EQ(LeseRegistryString(u"TS", u"7", u"Datenverzeichnis", e), 1);
    EXPECT_EQ(e, u"/ts");
    EXPECT_EQ(LeseRegistryString(u"OB", u"7", u"Datenverzeichnis", e), 1);
    EXPECT_EQ(e, u"/ob32");
    EXPECT_EQ(LeseRegistryString(u"OB", u"9", u"Fehlt", e), 0);
}

TEST_F(RegistryStrings, EmptyValueCountsAsNotFound) {
    Schreibe(HKEY_CURRENT_USER, u"Software\\X", u"v", u"");
    Schreibe(HKEY_LOCAL_MACHINE, u"Software\\X", u"v", u"maschine");
    String e = u"vorher";
    // An empty text in the user's part does not end the search; it goes on to the machine's part.
    EXPECT_TRUE(LeseRegistryStringPrim(u"Software\\X", u"v", e));
    EXPECT_EQ(e, u"maschine");
    // No key opens at all: the caller's value stays.
    e = u"vorher";
    EXPECT_FALSE(LeseRegistryStringPrim(u"Software\\Nichts", u"v", e));
    EXPECT_EQ(e, u"vorher");
}

TEST_F(RegistryStrings, FullKeyWithoutGeneration) {
    const String k = u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    Schreibe(HKEY_CURRENT_USER, k, u"Personal", u"/home/x/Documents");
    String e;
    EXPECT_EQ(LeseRegistryString(k, u"7", u"Personal", e), 1);
    EXPECT_EQ(e, u"/home/x/Documents");
}

TEST_F(RegistryStrings, WritesTextOrInteger) {
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"t", u"text", 0));
    // A last argument other than 0 is stored as an integer and the text is dropped.
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"i", u"ignoriert", 5));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(u"Software\\Velmora\\Korvane\\7"));
    EXPECT_EQ(reg.ReadString(u"t"), u"text");
    EXPECT_EQ(reg.GetDataType(u"i"), rdInteger);
    EXPECT_EQ(reg.ReadInteger(u"i"), 5);
    // A value that is no text is raised to the caller.
    String e;
    EXPECT_THROW(LeseRegistryString(u"KV", u"7", u"i", e), ERegistryException);
}

TEST(RegistryStringsOhneRechte, WriteFailsWhenNoPartOpens) {
    kvtest::TempFolder tmp;
    std::string datei = tmp / "datei";
    { FILE* f = fopen(datei.c_str(), "w"); fclose(f); }
    // The configuration path is a plain file, so no folder can be created below it.
    kvtest::ScopedEnv cfg{"XDG_CONFIG_HOME", datei};
    EXPECT_FALSE(SchreibeRegistryString(u"KV", u"7", u"x", u"y", 0));
}

}  // namespace
