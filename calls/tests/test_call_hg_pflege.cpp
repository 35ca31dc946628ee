// The data maintainers' imports on real files in the running program's data folder (Windows-1252,
// CR LF) into its real background table: the AGCW and DIG member lists with their protocols, the
// call list transfer and the call-book transfer, and that the transfers run only for the
// transfer call signs.
#include "calls/call_hg_fkt.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// Runs the imports unattended on real files. SetUp empties the background table, saves the
// settings and the program's call sign, and installs dialog hooks that answer at once and collect
// their texts in meldungen. A test then seeds records with Lege, writes input with Schreibe, runs
// an import, and checks the table with Wert and the protocols with Lies.
class CallHGPflege : public ::testing::Test {
protected:
    void SetUp() override {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.LeereTabelle(false);
        daten = std::filesystem::path(StringToUtf8(Setups().DirDaten()));
        // A copy by value, because the tests overwrite the shared settings object and TearDown
        // writes this copy back.
        altW = *Setups().getWeitere();
        call = oSetups->GlobCall_;
        alt = MessageDialogHooks();
        TMessageDialogHooks h = alt;
        h.Hinweis = [this](const String&, const String& kopf, const String& text, bool, bool) {
            meldungen.push_back(U8(kopf + u" | " + text));
            return false;
        };
        // 6 and 7 are the dialog results for Yes and No, so a test declines an import by clearing
        // antwortJa.
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            meldungen.push_back(U8(frage));
            return antwortJa ? 6 : 7;
        };
        h.Fehler = [this](const String& text) { meldungen.push_back(U8(text)); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The hooks capture this, so they must be gone before the fixture is destroyed.
        SetMessageDialogHooks(alt);
        *Setups().getWeitere() = altW;
        oSetups->GlobCall_ = call;
        // With an error code, a removal that fails does not throw out of TearDown. The protocols
        // are deleted along with the input, since a later test would otherwise read the previous
        // one's lines.
        std::error_code ec;
        for (const char* n : {"agcw.txt", "digliste.csv", "KV6CBUCH.CSV", "AGCWPROT.TXT", "DIGPROT.TXT", "CBuchPROT.TXT"})
            std::filesystem::remove(daten / n, ec);
        std::filesystem::remove_all(daten / "cb", ec);
    }
    void Schreibe(const std::filesystem::path& p, const std::string& bytes) {
        std::filesystem::create_directories(p.parent_path());
        // Binary mode keeps the bytes as given, so the CR LF and the Windows-1252 text reach the
        // import unchanged.
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f << bytes;
    }
    // A file that does not exist reads as "", the same as an empty one.
    std::string Lies(const char* name) {
        std::ifstream f(daten / name, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The callback fills further fields before the record is added. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    static void Lege(const String& c, const String& kennung, const std::function<void(TdbCall&)>& mehr = {}) {
        TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
        t.Clear();
        t.SetCall(c);
        t.SetKennung(kennung);
        if (mehr) mehr(t);
        ASSERT_TRUE(t.Add(eDBAddStd));
    }
    // Takes a pointer to a getter and returns "value|mark". "|C" is therefore a record whose field
    // is empty, while "-" means the call has no record.
    static std::string Wert(const String& c, String (TdbCallBase::*lies)() const) {
        TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
        if (!t.FindeCall(c, false)) return "-";
        return U8((t.*lies)() + u"|" + t.Kennung());
    }
    std::filesystem::path daten;
    std::vector<std::string> meldungen;
    bool antwortJa = true;
    ToSetupWeitere altW;
    String call;
    TMessageDialogHooks alt;
};

TEST_F(CallHGPflege, AGCWPadsTheNumberAndLeavesTheUsersRecords) {
    Lege(u"DK9ZZ", u"Z", [](TdbCall& t) { t.SetAGCW(u"0001"); });
    Lege(u"DF1XX", u"C", [](TdbCall& t) { t.SetAGCW(u"0044"); });
    // Each line is number;call. 12 is padded to 0012 and the five-digit 12345 stays whole. DK9ZZ
    // is marked Z and keeps 0001 instead of taking 0007, and the lower-case df1xx finds the record
    // DF1XX.
    Schreibe(daten / "agcw.txt", "12;DL1AB\r\n12345;DL2CD\r\n7;DK9ZZ\r\n44;df1xx\r\n");
    // The question is declined first, which must leave both the table and the protocol untouched.
    antwortJa = false;
    DatenCallHGFkt().AGCWEinlesen();
    EXPECT_EQ(Wert(u"DL1AB", &TdbCallBase::AGCW), "-");
    EXPECT_EQ(Lies("AGCWPROT.TXT"), "");
    antwortJa = true;
    DatenCallHGFkt().AGCWEinlesen();
    EXPECT_EQ(Wert(u"DL1AB", &TdbCallBase::AGCW), "0012|C");
    EXPECT_EQ(Wert(u"DL2CD", &TdbCallBase::AGCW), "12345|C");
    EXPECT_EQ(Wert(u"DK9ZZ", &TdbCallBase::AGCW), "0001|Z");
    // N stands before added calls and G before DF1XX, which already existed and is listed although
    // its number stays 0044. The skipped DK9ZZ gets no line.
    EXPECT_EQ(Lies("AGCWPROT.TXT"), "N: DL1AB  0012\r\nN: DL2CD  12345\r\nG: DF1XX  0044\r\n");
    EXPECT_EQ(meldungen.back(), U8(Uebersetze(u"AGCW aus agcw.txt einlesen?")));
}

// Covers a record by its mark and its presence in the list: DL1AB is listed with the same number,
// DL2CD is new, DL3EF (C) and DL4GH (Z) are not listed, and DL5IJ (Z) is listed with another
// number.
TEST_F(CallHGPflege, DIGListUpdatesRemovesAndAdds) {
    Setups().getWeitere()->DIGListeAdresse = u"https://dig.example/liste";
    Lege(u"DL1AB", u"C", [](TdbCall& t) { t.SetDIG(u"1234"); });
    Lege(u"DL3EF", u"C", [](TdbCall& t) { t.SetDIG(u"99"); });
    Lege(u"DL4GH", u"Z", [](TdbCall& t) { t.SetDIG(u"77"); });
    Lege(u"DL5IJ", u"Z", [](TdbCall& t) { t.SetDIG(u"1"); });
    // The number is in the third column and the call in the fourth; quoted and bare values are
    // mixed, and dl1ab must still match DL1AB.
    Schreibe(daten / "digliste.csv",
             "\"Nr\";\"Name\";\"DIG\";\"Call\"\r\n1;\"Otto\";\"1234\";\"dl1ab\"\r\n2;Hans;5678;DL2CD\r\n3;Karl;42;dl5ij\r\n");
    DatenCallHGFkt().DIG_Einlesen();
    EXPECT_NE(meldungen.back().find("https://dig.example/liste"), std::string::npos) << meldungen.back();
    EXPECT_EQ(Wert(u"DL1AB", &TdbCallBase::DIG), "1234|C");
    EXPECT_EQ(Wert(u"DL2CD", &TdbCallBase::DIG), "5678|C");
    // Dropping out of the list empties the number but keeps the record. The Z record DL4GH,
    // equally unlisted, keeps its 77.
    EXPECT_EQ(Wert(u"DL3EF", &TdbCallBase::DIG), "|C");
    EXPECT_EQ(Wert(u"DL4GH", &TdbCallBase::DIG), "77|Z");
    // Being listed overrides the Z mark here: 1 becomes 42 and the mark turns to C.
    EXPECT_EQ(Wert(u"DL5IJ", &TdbCallBase::DIG), "42|C");
    EXPECT_EQ(Wert(u"CALL", &TdbCallBase::DIG), "-");  // the header line is no member
    const std::string prot = Lies("DIGPROT.TXT");
    EXPECT_NE(prot.find("L: DL3EF\r\n"), std::string::npos) << prot;
    EXPECT_NE(prot.find("G: DL5IJ  42\r\n"), std::string::npos) << prot;
    EXPECT_NE(prot.find("N: DL2CD  5678\r\n"), std::string::npos) << prot;
    EXPECT_EQ(prot.find("DL1AB"), std::string::npos) << prot;
    EXPECT_EQ(prot.find("DL4GH"), std::string::npos) << prot;
}

TEST_F(CallHGPflege, CallListTransferOnlyForTransferCallsAndOnlyTheLDKOfUserRecords) {
    oSetups->GlobCall_ = u"DL0PF";
    Setups().getWeitere()->DatenpflegeCalls = u"DL0PF";
    // DatenpflegeCalls alone does not open the transfer, so the first run has to end without a
    // message or a record.
    Setups().getWeitere()->DatenpflegeCallsUebernahme.clear();
    Lege(u"DL3EF", u"Z", [](TdbCall& t) { t.SetName(u"Karl"); });
    Lege(u"DL4GH", u"C", [](TdbCall& t) {
        t.SetName(u"Hans");
        t.SetLoc(u"JO01");
    });
    // The columns are call, locator, DOK, LDK and name. DL2CD carries nothing but its call and
    // must not create a record.
    Schreibe(daten / "KV6CBUCH.CSV", "DL1AB;jo30ab;p01;ko;otto\r\nDL2CD;;;;\r\nDL3EF;;;RP;Fritz\r\nDL4GH;JO40;;;Hans\r\n");
    DatenCallHGFkt().CBuchEinlesen();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Wert(u"DL1AB", &TdbCallBase::Name), "-");
    // Lower case on purpose: the entry has to match the call sign DL0PF regardless of case.
    Setups().getWeitere()->DatenpflegeCallsUebernahme = u"dl0pf";
    DatenCallHGFkt().CBuchEinlesen();
    // A record the transfer adds has an empty mark, hence nothing after the bar.
    EXPECT_EQ(Wert(u"DL1AB", &TdbCallBase::Name), "Otto|");
    EXPECT_EQ(Wert(u"DL1AB", &TdbCallBase::DOK), "P01|");
    EXPECT_EQ(Wert(u"DL2CD", &TdbCallBase::Name), "-");
    // The Z record keeps Karl against the file's Fritz and takes only RP, yet its mark changes to
    // C.
    EXPECT_EQ(Wert(u"DL3EF", &TdbCallBase::Name), "Karl|C");
    EXPECT_EQ(Wert(u"DL3EF", &TdbCallBase::LDK), "RP|C");
    EXPECT_EQ(Wert(u"DL4GH", &TdbCallBase::Loc), "JO40|C");
    EXPECT_EQ(Lies("CBuchPROT.TXT"), "N: DL1AB\r\nG: DL3EF\r\nG: DL4GH\r\n");
    EXPECT_EQ(meldungen.back(), " | " + U8(Uebersetze(u"Übernahme aus Call-Liste beendet")));
}

// Builds one 27-column line from pairs of a column number, counted from 1, and its text; columns
// not named stay empty. {1, "W1AW"} alone gives W1AW, 26 semicolons and CR LF. Numbers must lie
// between 1 and 27, as they index the vector unchecked.
std::string Spalten(std::initializer_list<std::pair<int, std::string>> werte) {
    std::vector<std::string> s(27);
    for (const auto& [n, w] : werte) s[static_cast<std::size_t>(n - 1)] = w;
    std::string z;
    for (std::size_t i = 0; i < s.size(); ++i) z += (i ? ";" : "") + s[i];
    return z + "\r\n";
}

TEST_F(CallHGPflege, CallbookTransferSkipsVIAAndNeverClearsAValue) {
    oSetups->GlobCall_ = u"DL0PF";
    Setups().getWeitere()->DatenpflegeCallsUebernahme = u"DL0PF";
    Setups().getWeitere()->DatenpflegeCallbookOrdner = Utf8ToString((daten / "cb").string());
    // Seeds a mail address the file lacks and a QTH it replaces, so keeping and overwriting are
    // both seen on one record.
    Lege(u"W1AW", u"C", [](TdbCall& t) {
        t.SetEMailwww(u"w1aw@example.org");
        t.SetQTH(u"Alt");
    });
    // The name comes from column 4 for W1AW, cut to HIRAM, and from column 27 for K3YY. The word
    // VIA inside K2XX's column 27 drops that whole line.
    Schreibe(daten / "cb" / "cbcallus.txt", Spalten({{1, "W1AW"}, {4, "HIRAM P MAXIM"}, {6, "NEWINGTON"}, {8, "CT"}, {15, "HARTFORD"}, {16, "-5"}}) +
                                                Spalten({{1, "K2XX"}, {27, "JOHN VIA BOB"}, {6, "TOWN"}}) +
                                                Spalten({{1, "K3YY"}, {27, "MARY"}, {6, "ERIE"}, {26, "m@example.org"}}));
    // Here column 4 holds name and address together, and a leading VIA drops the line as well.
    Schreibe(daten / "cb" / "cbcallint.txt", Spalten({{1, "G3ABC"}, {4, "Peter Smith, 12 High Street, London"}}) +
                                                 Spalten({{1, "G4XYZ"}, {4, "VIA BUREAU G3ABC, Box 1, Leeds"}}));
    DatenCallHGFkt().CallAusCallbook();
    EXPECT_EQ(Wert(u"W1AW", &TdbCallBase::Name), "HIRAM|C");
    EXPECT_EQ(Wert(u"W1AW", &TdbCallBase::QTH), "NEWINGTON|C");
    EXPECT_EQ(Wert(u"W1AW", &TdbCallBase::USCounty), "HARTFORD|C");
    EXPECT_EQ(Wert(u"W1AW", &TdbCallBase::EMailwww), "w1aw@example.org|C");
    EXPECT_EQ(Wert(u"K2XX", &TdbCallBase::Name), "-");
    EXPECT_EQ(Wert(u"K3YY", &TdbCallBase::EMailwww), "m@example.org|");
    EXPECT_NE(Wert(u"G3ABC", &TdbCallBase::Name), "-");
    EXPECT_EQ(Wert(u"G4XYZ", &TdbCallBase::Name), "-");
    EXPECT_EQ(meldungen.back(), U8(Uebersetze(u"Fertig") + u" | " + Uebersetze(u"Fertig")));
    // Without the transfer call signs it returns at once.
    Setups().getWeitere()->DatenpflegeCallsUebernahme.clear();
    // Emptied so that the check below sees only the second run.
    meldungen.clear();
    DatenCallHGFkt().CallAusCallbook();
    EXPECT_TRUE(meldungen.empty());
}

}  // namespace
