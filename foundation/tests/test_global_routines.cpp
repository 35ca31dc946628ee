/*
 * Checks free routines that depend on hooks shared by the whole process: comparing numbers as they
 * are displayed, keeping or clearing the DOK, the program log and the line for the SQL monitor. A
 * test installs lambdas that often refer to its own locals, calls the routine and then removes
 * them, since a lambda left behind would point to variables that are gone. The log tests also
 * change the current directory, where the log is written, and reset the switch so that the marker
 * file is looked for afresh.
 */
#include "foundation/global_routines.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/services.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

TEST(VergleicheZahlen, RoundsToTheMask) {
    struct Fall { double a, b; int d, k; char16_t op; bool erwartet; };
    // With the mask 2,1 the value 14.04 becomes 14,0 and 14.06 becomes 14,1, so they differ
    // although they lie only 0.02 apart. An unknown operator, as in the last row, gives false.
    const Fall faelle[] = {
        {14.07, 14.06, 2, 1, u'=', true},   // both "14,1"
        {14.04, 14.06, 2, 1, u'<', true},
        {14.04, 14.06, 2, 1, u'>', false},
        {14.04, 14.06, 2, 1, u'!', true},
        {-5, 5, 2, 0, u'=', true},           // the zero-fill mask drops the sign
        {1234, 5678, 2, 0, u'=', true},      // both overflow the mask
        {1, 2, 2, 0, u'?', false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(VergleicheZahlen(f.a, f.b, f.d, f.k, f.op), f.erwartet) << f.a << " " << char(f.op) << " " << f.b;
}

TEST(DOKFeldPruefen, FollowsTheLogbookRestriction) {
    // The hook reads this by reference, so the test changes the restriction by assigning to it.
    Byte einschraenkung = 0;
    TGlobalRoutinenHooks h;
    EinstellungenHooks().DOKFeldName = [] { return String(u"DOK"); };
    h.DOKEinschraenkung = [&](TdbProjectBase*) { return einschraenkung; };
    SetGlobalRoutinenHooks(h);
    TReferenzHooks r;
    // Cuts a leading "EA/", so "EA/DL1ABC" becomes "DL1ABC". The length test leaves a bare "EA/"
    // alone instead of returning an empty call.
    r.CallAusCall = [](const String& c) { return c.size() > 3 && c.substr(0, 3) == u"EA/" ? c.substr(3) : c; };
    SetReferenzHooks(r);

    // Restriction 1 is decided by the call sign: DL and Y21 keep the DOK, also behind a prefix,
    // while OE and an empty call clear it.
    einschraenkung = 1;
    EXPECT_EQ(DOKFeldPruefen(u"B01", u"", u"DL1ABC", nullptr), u"B01");
    EXPECT_EQ(DOKFeldPruefen(u"B01", u"", u"EA/DL1ABC", nullptr), u"B01");
    EXPECT_EQ(DOKFeldPruefen(u"B01", u"", u"Y21ABC", nullptr), u"B01");
    EXPECT_EQ(DOKFeldPruefen(u"B01", u"", u"OE1ABC", nullptr), u"");
    EXPECT_EQ(DOKFeldPruefen(u"B01", u"", u"", nullptr), u"");
    // Restriction 2 is decided by the country and not the call: an empty country keeps the DOK
    // even for OE1X, and OE clears it even for DL1X.
    einschraenkung = 2;
    for (const char16_t* land : {u"DL", u"DLDM", u""}) EXPECT_EQ(DOKFeldPruefen(u"B01", land, u"OE1X", nullptr), u"B01");
    EXPECT_EQ(DOKFeldPruefen(u"B01", u"OE", u"DL1X", nullptr), u"");
    // With 0 the DOK stays although country and call would each fail a restriction.
    einschraenkung = 0;
    EXPECT_EQ(DOKFeldPruefen(u"B01", u"OE", u"OE1X", nullptr), u"B01");
    // A district field under another name: the DOK stays.
    EinstellungenHooks().DOKFeldName = [] { return String(u"Distrikt"); };
    // The same country clears the DOK under restriction 2 when the field is named DOK, so it is
    // the field name that makes the difference here.
    einschraenkung = 2;
    EXPECT_EQ(DOKFeldPruefen(u"B01", u"OE", u"OE1X", nullptr), u"B01");
    SetGlobalRoutinenHooks({});
    EinstellungenHooks() = {};
    SetReferenzHooks({});
}

// A missing log reads as an empty string, so the searches for text in it fail as ordinary checks.
std::string Lies(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

TEST(SchreibeProtokoll, TheMarkerOfTheSettingsDialogInTheDataFolderSwitchesTheRunOn) {
    kvtest::TempFolder tmp;
    // The data folder is kept apart from the current directory, to show that the marker is found
    // in the one while the log goes to the other.
    const std::filesystem::path daten = tmp / "daten";
    std::filesystem::create_directories(daten);
    auto alt = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    EinstellungenHooks().getDirs = [&daten] {
        TVerzeichnisDirs d = VerzeichnisDirsVorgabe();
        d.DirDaten = Utf8ToString(daten.string());
        return d;
    };
    // Comes after the hook is set and before the first log call, because that call looks for the
    // marker and settles the switch.
    kv::detail::ResetProtokollSchalter();
    { std::ofstream(daten / "kvprotokoll.dat").close(); }
    SchreibeProtokoll(u"aus dem Datenordner");
    // The marker is used up when it is found, so it switches on one run and not the next.
    EXPECT_FALSE(std::filesystem::exists(daten / "kvprotokoll.dat"));
    EXPECT_NE(Lies(tmp / "kvprotokoll.txt").find("aus dem Datenordner\r\n"), std::string::npos);
    kv::detail::ResetProtokollSchalter();
    std::filesystem::current_path(alt);
    EinstellungenHooks().getDirs = nullptr;
}

TEST(SchreibeProtokoll, MarkerSwitchesTheRunOn) {
    kvtest::TempFolder tmp;
    auto alt = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    // A missing hook stands for the time before the settings are loaded.
    EinstellungenHooks().getDirs = nullptr;
    kv::detail::ResetProtokollSchalter();
    { std::ofstream(tmp / "kvprotokoll.dat") << "x"; }

    SchreibeProtokoll(u"vor den Einstellungen");  // nothing, and the switch stays undecided
    EXPECT_TRUE(std::filesystem::exists(tmp / "kvprotokoll.dat"));
    EinstellungenHooks().getDirs = [] { return VerzeichnisDirsVorgabe(); };  // the settings are there
    SchreibeProtokoll(u"GHPD 1 /x/");
    // The marker is already gone by this call, so the line is written on the strength of the
    // remembered switch.
    SchreibeProtokoll(u"zweite");
    EXPECT_FALSE(std::filesystem::exists(tmp / "kvprotokoll.dat"));
    std::string inhalt = Lies(tmp / "kvprotokoll.txt");
    EXPECT_NE(inhalt.find("GHPD 1 /x/\r\n"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // file begins.
    EXPECT_EQ(inhalt.rfind("Rel. 5.0 ", 0), 0u);
    EXPECT_NE(inhalt.find("zweite\r\n"), std::string::npos);
    // The message from before the settings is dropped and not held back for later.
    EXPECT_EQ(inhalt.find("vor den"), std::string::npos);

    // The next run without the marker writes nothing.
    kv::detail::ResetProtokollSchalter();
    // The old log is removed so that a file found afterwards could only be a new one.
    std::filesystem::remove(tmp / "kvprotokoll.txt");
    SchreibeProtokoll(u"dritte");
    EXPECT_FALSE(std::filesystem::exists(tmp / "kvprotokoll.txt"));
    std::filesystem::current_path(alt);
    EinstellungenHooks().getDirs = nullptr;
}

TEST(SQLMonitorMarke, WritesTheMarkerLine) {
    String zeile;
    // The hook writes to a local string and so must be cleared before the test returns.
    TraceHooks().SQLMonitor = [&](const String& s) { zeile = s; };
    SQLMonitorMarke(u"a", u"b");
    EXPECT_EQ(zeile, u"  -  ***************** a  -  b");
    TraceHooks() = {};
        EinstellungenHooks() = {};
}

}  // namespace
