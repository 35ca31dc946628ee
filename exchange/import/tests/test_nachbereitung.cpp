// The post-processing of an import on the program's real data folder: the settings and their
// stamp, the award files of generation 2, the logbook names and the reference tables after a
// generation-5 takeover; and the logbook assignment functions.
#include "core/settings/setups.h"
#include "core/store/setup_felder.h"
#include "exchange/import/import_nachbereitung.h"
#include "exchange/import/logbuch_zuordnung.h"
#include "exchange/import/vorversion.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "tables/districts/dok_ldk.h"
#include "tables/calls/call_records.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/setup/setup_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Calls ImportNachbereitung with the import kinds 8, 3 and 13 and checks which files, settings and
// tables each one touches and which it leaves alone. The tests work on shared folders and tables,
// so they remove the files and records they would otherwise leave to the next test. Error boxes
// are diverted into boxen, and a single entry there fails the test in TearDown. Two further tests
// exercise the file name conversion and the assignment functions on their own.
std::string U8(const String& s) { return StringToUtf8(s); }

class Nachbereitung : public ::testing::Test {
protected:
    void SetUp() override {
        vorher = MessageDialogHooks();
        // Starts from a copy of the current hooks, so only the error box is replaced and the
        // others keep working as before.
        TMessageDialogHooks h = vorher;
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        SetMessageDialogHooks(h);
        // The tests append file names to imp and stat directly, so both folder settings have to
        // end with a separator.
        imp = U8(Setups().getDirs()->DirImport);
        stat = U8(Setups().getDirs()->DirStatistik);
        fs::create_directories(imp);
        fs::create_directories(stat);
    }
    void TearDown() override {
        Projecte().setAktProject(1, false);
        // The replaced hook captures this and must be gone before the fixture is.
        SetMessageDialogHooks(vorher);
        // The streamed text is evaluated only on failure, so front() is not reached on an empty
        // list.
        EXPECT_TRUE(boxen.empty()) << boxen.front();
    }
    static std::string ProduktID() {
        TdbSetup kv(eSetupKv, eTreiberSQLite);
        // The placeholder text keeps a missing row distinguishable from a row with an empty ID.
        return kv.ErsteZeile() ? std::string(kv.getRecKV().Lies(FStr{288, 49})) : std::string("(keine Zeile)");
    }
    static void LoescheProduktID() {
        TdbSetup kv(eSetupKv, eTreiberSQLite);
        ASSERT_TRUE(kv.ErsteZeile());
        // Changes one field in a copy of the whole record and writes that back, so the other
        // settings in the row are kept.
        TSetupKvBild b = kv.getRecKV();
        b.Schreibe(FStr{288, 49}, AnsiString());
        kv.setRec(b);
        ASSERT_TRUE(kv.SchreibeErsteZeile());
    }
    // One byte is enough, as the tests check only whether and where the file exists.
    void Datei(const std::string& pfad) { std::ofstream(pfad) << "x"; }

    TMessageDialogHooks vorher;
    std::vector<std::string> boxen;
    std::string imp, stat;
};

TEST_F(Nachbereitung, AFileImportWritesStampsAndRereadsTheSettingsAndDoesNothingElse) {
    // Without this, a stamp left by an earlier run would satisfy the check below even if nothing
    // was written.
    LoescheProduktID();
    // A name that kind 3 would move to the statistics folder as DXCC0001.DAT; kind 8 has to leave
    // it in place.
    Datei(imp + "DXH30001.DAT");
    // Set in memory only. Had the settings been reread before being written, the stored value
    // would replace it.
    Setups().getWeitere()->ImportPfadTemp = u"/gemerkt/";
    std::unique_ptr<TdbProject> lb;
    TLogImportCtrlRec r;
    ImportNachbereitung(lb, r, 8, PFortschrittImport(), PFortschrittStatistikAufbau());
    EXPECT_EQ(ProduktID(), U8(GlobProduktID()));
    // Written before they were read again: the value in memory survived the reread.
    EXPECT_EQ(U8(Setups().getWeitere()->ImportPfadTemp), "/gemerkt/");
    EXPECT_TRUE(fs::exists(imp + "DXH30001.DAT"));
    EXPECT_FALSE(fs::exists(stat + "DXCC0001.DAT"));
    fs::remove(imp + "DXH30001.DAT");
}

TEST_F(Nachbereitung, Generation2MovesTheAwardFiles0000To0100IntoTheStatisticsFolder) {
    // The numbers sit on the edges of the range: 0000 and 0100 are moved, with DXH30100.DAT
    // becoming DXCC0100.DAT, while 0101 stays. The DXCC0005 files already in the import folder are
    // to be deleted, not moved.
    for (const char* n : {"DXH30000.DAT", "DXH30100.DAT", "DXH30101.DAT", "DXCC0005.IX", "DXCC0005.DAT"}) Datei(imp + n);
    std::unique_ptr<TdbProject> lb;
    TLogImportCtrlRec r;
    ImportNachbereitung(lb, r, 3, PFortschrittImport(), PFortschrittStatistikAufbau());
    EXPECT_TRUE(fs::exists(stat + "DXCC0000.DAT"));
    EXPECT_TRUE(fs::exists(stat + "DXCC0100.DAT"));
    EXPECT_FALSE(fs::exists(imp + "DXH30000.DAT"));
    EXPECT_TRUE(fs::exists(imp + "DXH30101.DAT"));
    EXPECT_FALSE(fs::exists(stat + "DXCC0101.DAT"));
    EXPECT_FALSE(fs::exists(imp + "DXCC0005.IX"));
    EXPECT_FALSE(fs::exists(imp + "DXCC0005.DAT"));
    for (const std::string& f : {stat + "DXCC0000.DAT", stat + "DXCC0100.DAT", imp + "DXH30101.DAT"}) fs::remove(f);
}

TEST_F(Nachbereitung, LogbookFileNamesAfterGeneration5) {
    // In lb50007.db the generation digit 5 becomes 6, the number 0007 stays and the name turns to
    // upper case. A generation digit of 4 also becomes 6, and one already at 6 is kept. A name
    // outside this pattern passes through with its case untouched.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"lb50007.db", "LB60007.DB"}, {"Lb40012.dat", "LB60012.DAT"}, {"lb60003.db", "LB60003.DB"},
        {"MeinLog.adi", "MeinLog.adi"}};
    for (const auto& [alt, neu] : faelle) EXPECT_EQ(U8(LogbuchDateiNachVersion6(Utf8ToString(alt))), neu) << alt;
}

// After generation 5 every logbook gets the current program tag and its file name; without the
// membership option the call background stays, with the DOK option the DOK table takes the old
// file over.
TEST_F(Nachbereitung, Generation5RenamesTheLogbookFilesAndReplacesOnlyTheChosenReferenceTables) {
    Integer nr = 0;
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(LogbuchAnlegen(p, u"Generation 5"));
        nr = p.autore();
        TLZuvuzev ll = p.getLL_();
        // Lower case on purpose of the check: the stored name must come back converted, as
        // LB60007.DB.
        ll.ImportDatei = "lb50007.db";
        ll.Zuvuzevprogramm = "KORVANE5";
        p.setLL(ll);
        ASSERT_TRUE(p.Change(eDBChangeStd, u"test"));
    }
    {
        // A marker entry: finding it after the run shows that the call table was not replaced.
        TdbCall hg(eCallHG, eTreiberSQLite, eDBFlushNein);
        hg.Clear();
        hg.SetCall(u"DL1HG");
        ASSERT_TRUE(hg.Add(eDBAddStd));
    }
    // The old DOK table as the takeover left it in the data folder, and a current entry.
    const fs::path daten = U8(Setups().getDirs()->DirDaten);
    {
        // X99 exists only in the current table and B01 only in the old one, so the checks at the
        // end can tell a replacement from a merge.
        TdbDOKLDK jetzt(eDOK, eTreiberSQLite, eDBFlushNein);
        jetzt.Clear();
        jetzt.SetNr(u"X99");
        jetzt.SetDXCC(u"DL");
        ASSERT_TRUE(jetzt.Add(eDBAddStd));
    }
    TdbTreiber* lokal = nullptr;
    // The mask selects the DOK table alone. It is closed under the SQLite driver before the same
    // table kind is opened through the Isam driver.
    oDatDOKLDK->Close(1u << eDOK, true, lokal, eTreiberSQLite);
    {
        TdbDOKLDK alt(eDOK, eTreiberIsam, eDBFlushJa);
        alt.Clear();
        alt.SetNr(u"B01");
        alt.SetDXCC(u"DL");
        ASSERT_TRUE(alt.Add(eDBAddStd));
    }
    // Closed again so that the files are complete and free to be renamed.
    oDatDOKLDK->Close(1u << eDOK, true, lokal, eTreiberIsam);
    // The Isam driver writes under the current name KV6DOK, whereas the post-processing is to find
    // the old table as KV7DOK.
    for (const char* e : {".DAT", ".IX"})
        if (fs::exists(daten / (std::string("KV6DOK") + e))) fs::rename(daten / (std::string("KV6DOK") + e), daten / (std::string("KV7DOK") + e));
    ASSERT_TRUE(fs::exists(daten / "KV7DOK.DAT"));

    std::unique_ptr<TdbProject> lb = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    TLogImportCtrlRec r;
    // The only option set, so of the reference tables just the DOK table may change.
    r.cKV2DOK_b = true;
    ImportNachbereitung(lb, r, 13, PFortschrittImport(), PFortschrittStatistikAufbau());

    // A fresh object, so that the values are read from the database and not from the instance
    // handed to the run.
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    EXPECT_EQ(std::string(p.getLL_().ImportDatei.view()), "LB60007.DB");
    EXPECT_EQ(std::string(p.getLL_().Zuvuzevprogramm.view()), "KORVANE7");
    ASSERT_TRUE(p.FindeNr(1));  // no old logbook table: the logbooks stay
    TdbCall hg(eCallHG, eTreiberSQLite, eDBFlushNein);
    EXPECT_TRUE(hg.FindeCall(u"DL1HG", false));
    TdbDOKLDK dok(eDOK, eTreiberSQLite, eDBFlushNein);
    EXPECT_TRUE(dok.FindeNr(u"B01"));
    EXPECT_FALSE(dok.FindeNr(u"X99"));
    // The call entry and the logbook are deleted again because the tables outlast this test.
    if (hg.FindeCall(u"DL1HG", false)) hg.Loesche();
    {
        TdbProject weg(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (weg.FindeNr(nr)) weg.Loesche();
    }
}

// The assignment functions of the modes the reader does not handle answer false and open no
// window; the named one opens the file dialog and reads the chosen file into the logbook.
TEST_F(Nachbereitung, TheAssignmentFunctionsReadOnlyThroughTheFileDialog) {
    std::vector<TDialogRequest> anfragen;
    // Cancels every dialog and keeps a copy of each request, so the list shows whether a window
    // was asked for.
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& q) {
        anfragen.push_back(q);
        TDialogAnswer a;
        a.Result = mrCancel;
        return a;
    });
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(1));
    EXPECT_FALSE(ZuvuzevZuordnungFkt().ImportLog_VerzBekannt(false, &p, PFortschrittEinlesenLB(), false));
    EXPECT_FALSE(ZuvuzevZuordnungFkt().ImportLog_ProgrammBekannt(false, &p, PFortschrittEinlesenLB(), false));
    EXPECT_TRUE(anfragen.empty());
    // Cancelling makes this one answer false as well; only the recorded request sets it apart from
    // the two calls above.
    EXPECT_FALSE(ZuvuzevZuordnungFkt().ImportLog_NameVerzBekannt(false, &p, PFortschrittEinlesenLB(), false));
    EXPECT_FALSE(anfragen.empty());
    // The responder refers to the local anfragen and must not outlive it.
    SetDialogResponder(alt);
}

}  // namespace
