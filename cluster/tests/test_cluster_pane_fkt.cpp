// The function object of the entry's cluster pane on a list in a plain test form: the window and
// source switches with the remembered window, the monitor of one source, the statistics notice, and
// the sources that stay open while another pane still shows them.
#include "cluster/cluster_fenster_rollen.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_pane_fkt.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives a cluster pane against a real grid on a shown form and the SQLite spot table, while
// notices and the telnet source are replaced by objects that only record. The fixture writes rows,
// binds a pane to a grid and reads back the texts the grid's data set shows. Settings, spot table
// and dialog hooks belong to the whole process, so they are saved or emptied around each test.
// After a switch of window or source, messages have to be pumped before the grid is read.
std::string U(const String& s) { return StringToUtf8(s); }

// Pumps at least once, even for 0 ms, because the condition is tested after the body. The steady
// clock keeps the wait independent of changes to the system time.
void Warte(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        Application->ProcessMessages();
    } while (std::chrono::steady_clock::now() < ende);
}

// A telnet session as the link drives it: open until closed.
class TSitzung final : public IClusterQuelle {
public:
    // The assignment is also the result, so opening succeeds every time and leaves the flag set
    // for the test to read.
    bool open() override { return offen = true; }
    void close(bool) override { offen = false; }
    void stop() override {}
    bool isopen() override { return offen; }
    bool sende(const AnsiString&) override { return offen; }
    void anhalten(bool) override {}
    Byte commerror() override { return 0; }
    bool offen = false;
};

class TZaehler final : public IClusterStatistikTabelle {
public:
    bool Da() override { return true; }
    // Fills in the country name but reports no entry, so the caller has to go by the return value
    // and not by the name.
    bool SucheDXCC(TdbProject*, const String&, String& sname) override {
        sname = u"JA";
        return false;
    }
    // Only counts; a value above 0 would mean the table was shown despite the missing entry.
    void ZeigeTabelle(TdbProject*, const String&, const String&, Char, Char) override { ++gezeigt; }
    int gezeigt = 0;
};

class ClusterPaneFkt : public ::testing::Test {
protected:
    void SetUp() override {
        Setups().InitCluster(false, false);
        // Copied after InitCluster, so TearDown writes back the state as that call left it.
        altCluster_ = *Setups().getCluster();
        altFenster_ = *Setups().getClusterFenster();
        Setups().getClusterFenster()->SpaltenbreitenAuto = false;
        Setups().getCluster()->Anzeige.LEMerken = false;
        Setups().getCluster()->Sonst.Hintergrund = false;
        // The background flag exists in the settings and again in Clusterss(), so both are
        // cleared.
        Clusterss().Hintergrund = false;
        TdbCluster t(eCluster, eTreiberSQLite);
        t.LeereTabelle(false);
        altBoxen_ = MessageDialogHooks();
        // Starts from the hooks in force and replaces one of them; the others go on working as
        // before.
        TMessageDialogHooks h = altBoxen_;
        // Records the text and answers with the last argument, so no dialog waits for a user. It
        // captures the fixture, which is why the old hooks must be back before the fixture ends.
        h.Hinweis = [this](const String&, const String&, const String& s, bool, bool c) {
            hinweise.push_back(U(s));
            return c;
        };
        SetMessageDialogHooks(h);
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(10, 10, 700, 300);
        // The form is passed as owner and frees the grid, so brow is a plain pointer that must not
        // be deleted or used after form.reset().
        brow = new TqkBrow(form.get());
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        form->Show();
    }
    void TearDown() override {
        // The list goes before the form because it is bound to a grid the form owns. The hooks are
        // put back last, so a notice during closing still lands in hinweise.
        liste.reset();
        form.reset();
        SetMessageDialogHooks(altBoxen_);
        *Setups().getCluster() = altCluster_;
        *Setups().getClusterFenster() = altFenster_;
        TdbCluster t(eCluster, eTreiberSQLite);
        t.LeereTabelle(false);
    }
    // The pane's list bound to the grid as the pane's form binds it.
    std::unique_ptr<TLogeingabe_ClusterFkt> Liste(TqkBrow* b) {
        auto l = std::make_unique<TLogeingabe_ClusterFkt>(nullptr, nullptr);
        // The callbacks keep this raw pointer. Returning the unique_ptr moves only the ownership,
        // not the object, so they stay valid as long as the caller keeps the list.
        TLogeingabe_ClusterFkt* p = l.get();
        b->OnBuildRow = [p](RowRec& rr) { p->BuildRow(rr); };
        b->OnInitSortList = [p] { p->InitSortList(); };
        b->OnSetHeaderFooter = [p] { p->SetHeaderFooter(); };
        b->OnSortList2Key = [p](Integer i, TKeyStr& lo, TKeyStr& hi) { return p->SortList2Key(i, lo, hi); };
        l->initClusterBrowser(b);
        Warte(20);
        return l;
    }
    // Rows differ in text, source and marks but share call and country, so tests tell them apart
    // by text. A mark is u'J' when set and 0 when not.
    Integer Zeile(const String& s, Byte quelle, Char dx = 0, Char alarm = 0) {
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Clear();
        t.SetS(s);
        t.SetDX(dx);
        t.SetAlarm(alarm);
        t.SetDXCall(u"JA1ABC");
        t.SetDXCC(u"JA");
        t.SetCltel(quelle);
        t.SetKanal(u'0');
        // EXPECT, since ASSERT needs a function that returns void.
        EXPECT_TRUE(t.Add());
        return t.getWorkRefNr();
    }
    // Takes each hrowID from the grid's data set and looks the row up in the spot table, so the
    // result has the grid's order and filter. Without an active data set it is empty.
    std::vector<std::string> Zeilen() {
        std::vector<std::string> r;
        TDataSet* ds = brow->GetDataSet();
        if (!ds || !ds->Active()) return r;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            TdbCluster t(eCluster, eTreiberSQLite);
            if (TField* f = ds->FindField(u"hrowID"); f && t.FindeZeile(f->AsInteger())) r.push_back(U(t.getS()));
        }
        return r;
    }
    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TLogeingabe_ClusterFkt> liste;
    std::vector<std::string> hinweise;

private:
    ToSetupCluster altCluster_;
    ToSetupClusterFenster altFenster_;
    TMessageDialogHooks altBoxen_;
};

// One long sequence: each step starts from the window and source the previous one left behind.
TEST_F(ClusterPaneFkt, SourceSwitchesShowTheMonitorOfOneSourceAndKeepOtherWindows) {
    Zeile(u"line of telnet 1", 1);
    Zeile(u"line of telnet 2", 2, u'J', u'J');
    liste = Liste(brow);
    ASSERT_TRUE(liste->HatGridCtrl());
    ASSERT_TRUE(liste->CtrlInitOK);
    EXPECT_EQ(liste->AktFenster(), u'M');
    liste->TimerUpdate();
    EXPECT_EQ(Zeilen().size(), 2u);
    // "Telnet 2" while the monitor is shown: its lines only.
    liste->TelnetAn(2);
    Warte(20);
    EXPECT_EQ(liste->aktgeraet, eDCD_Telnet2);
    // Key 9 is the order expected whenever the monitor is limited to one source.
    EXPECT_EQ(brow->GetCurrentKeyNr(), 9);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"line of telnet 2"});
    // A digital source number beyond 5 keeps the source but still shows the monitor by source.
    liste->Monitor();
    Warte(20);
    liste->ClusterDigiAn(6);
    Warte(20);
    EXPECT_EQ(liste->aktgeraet, eDCD_Telnet2);
    EXPECT_EQ(brow->GetCurrentKeyNr(), 9);
    // While the alarm list is shown only the source changes.
    liste->Alarm();
    Warte(20);
    ASSERT_EQ(liste->AktFenster(), u'A');
    liste->TelnetAn(1);
    Warte(20);
    EXPECT_EQ(liste->aktgeraet, eDCD_Telnet1);
    EXPECT_EQ(liste->AktFenster(), u'A');
    EXPECT_EQ(Setups().getClusterFenster()->ClustertabbeiStart, 2);
    // "TX" and "ANN/WWV" remember their letter, not the start list.
    liste->TX();
    EXPECT_EQ(Setups().getClusterFenster()->ClusterAktiviertesFenster, u'T');
    liste->ANNWWV();
    EXPECT_EQ(Setups().getClusterFenster()->ClusterAktiviertesFenster, u'W');
    EXPECT_EQ(Setups().getClusterFenster()->ClustertabbeiStart, 2);
    liste->DXSpot();
    EXPECT_EQ(Setups().getClusterFenster()->ClustertabbeiStart, 1);
}

TEST_F(ClusterPaneFkt, AStatisticsQuestionWithoutCounterEntryGivesTheNotice) {
    Zeile(u"DX de DL1ABC:  14025.0  JA1ABC  cq", 1, u'J');
    liste = Liste(brow);
    liste->DXSpot();
    liste->TimerUpdate();
    Warte(20);
    // Statistik asks about the current row, so the grid must stand on one first.
    ASSERT_GT(brow->GetCurrentDatRef(), 0);
    // Without the counters: the user is told that they are missing.
    liste->Statistik();
    ASSERT_EQ(hinweise.size(), 1u);
    TZaehler z;
    // Declared after z and therefore destroyed before it, so the role does not outlive the object
    // it points to.
    TRolleEinsatz<IClusterStatistikTabelle> e(ClusterStatistikTabelleRolle(), z);
    liste->Statistik();
    ASSERT_EQ(hinweise.size(), 2u);
    // Compared through Uebersetze, so the check holds in whichever language is active.
    EXPECT_EQ(hinweise[1], U(Uebersetze(u"Kein Statistik-Eintrag zum aktuellen DXCC vorhanden.")));
    EXPECT_EQ(z.gezeigt, 0);
}

TEST_F(ClusterPaneFkt, ClosingOnePaneLeavesTheSourcesAnotherPaneShows) {
    auto* s = new TSitzung;
    // Clusterss() now owns the session and s only watches it. The source that was there before
    // comes back and is kept for the end of the test.
    std::unique_ptr<IClusterQuelle> alt = Clusterss().SetzeQuelle(eDCD_Telnet1, std::unique_ptr<IClusterQuelle>(s));
    liste = Liste(brow);
    TqkBrow* zweite = new TqkBrow(form.get());
    zweite->SetParent(form.get());
    auto andere = Liste(zweite);
    ASSERT_TRUE(Clusterss().open(eDCD_Telnet1));
    ASSERT_TRUE(s->offen);
    andere.reset();
    EXPECT_TRUE(s->offen);
    liste.reset();
    EXPECT_FALSE(s->offen);
    // Reinstalls the former source; the session is released here, so s must not be touched
    // afterwards.
    Clusterss().SetzeQuelle(eDCD_Telnet1, std::move(alt));
}

}  // namespace
