// The cluster's small dialogs shown on the offscreen platform and answered with keys and clicks:
// the spot and macro dialogs sending to a node server of the test's own on 127.0.0.1 through the
// program's telnet session, the switches kept for the next spot, the free-line path, the searches
// marking rows of the real spot tables, the simulation parsed into the live table, and the
// free-line history file.
#include "cluster/cluster_dialog_formen.h"
#include "cluster/cluster_dialoge.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

std::string U(const String& s) { return StringToUtf8(s); }

// Checks the condition before the deadline, so a condition already met returns true even with ms =
// 0. Each round runs window messages and then the calls other threads have queued for the main
// thread; a plain sleep would leave both undone. A condition that is never true turns the call
// into a fixed wait that keeps the program running, as Verbinde and Empfangen use it.
bool PumpeBis(const std::function<bool()>& fertig, int ms = 5000) {
    const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
    while (!fertig()) {
        if (GetTickCount64() > bis) return false;
        Application->ProcessMessages();
        CheckSynchronize(5);
    }
    return true;
}

// Writes a picture only when the environment variable KORVANE_SCREENS is set and not empty;
// otherwise the calls in the dialog handlers do nothing.
void Bild(TCustomForm* f, const String& name) {
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) SaveFormScreenshot(f, name);
}

// Leaves the edit the way a user does, so that its completion runs.
void Verlasse(TqkEdit* e, TWinControl* naechstes) {
    // The edit has to hold the focus first: only then does moving it to the next control count as
    // leaving the edit.
    e->SetFocus();
    naechstes->SetFocus();
    Application->ProcessMessages();
}

// Runs each test with Telnet1 as the one open source, pointed at the test's own server, and with
// empty spot tables and no history or macro file. Modal dialogs are answered through a queue: a
// test registers handlers with Auf before it calls the function that opens the dialog, because
// that call returns only after the dialog is closed.
class ClusterDialoge : public ::testing::Test {
protected:
    void SetUp() override {
        Setups().InitCluster(false, false);
        // A copy by value, taken before anything is changed; TearDown writes it back.
        alt_ = *Setups().getCluster();
        ToSetupCluster c = alt_;
        c.Sonst.TNC = c.Sonst.KVClusterCloud = c.Sonst.Hintergrund = false;
        c.Sonst.Telnet1 = 1;
        c.Sonst.Telnet2 = 0;
        c.Anzeige.wiederholung = 0;
        // The entry has the form name;address:port; and takes its port from the running server, so
        // it has to be built anew for each test.
        c.Sonst.Telnet1Host = u"TEST;127.0.0.1:" + IntToStr(server.Port()) + u";";
        for (AnsiString& z : c.Sonst.Tel1Init) z.clear();
        Setups().setCluster(c);
        // Rows and files left by an earlier run would change the results: the searches compare the
        // whole set of marked rows, and the history test compares the whole file.
        LeereSpots();
        DeleteFile(Historie());
        DeleteFile(Macros());
        // The responder holds this fixture's pointer, so it must not outlive the test. The one
        // installed before is kept and put back in TearDown.
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& r) { return Antworte(r); });
    }
    void TearDown() override {
        SetDialogResponder(alterResponder_);
        SetUhrHooks({});
        // The session is closed while the server member still exists, since members are destroyed
        // only after TearDown has returned.
        Clusterss().close(false, false, eDCD_Alle);
        Setups().setCluster(alt_);
        LeereSpots();
        DeleteFile(Historie());
        DeleteFile(Macros());
    }
    static void LeereSpots() {
        for (enumCluster k : {eCluster, eClusterDX, eClusterWWV}) TdbCluster(k, eTreiberSQLite).LeereTabelle(false);
    }
    static String Historie() { return Setups().DirTemp() + u"KVCLUSTERTEXT.TXT"; }
    static String Macros() { return Setups().getDirs()->DirEinstellungen + u"KVCLUSTERMACROS.TXT"; }
    // A missing file and an empty one both give an empty list, so a comparison with expected lines
    // also fails when the file was never written.
    static std::vector<std::string> Zeilen(const String& datei) {
        std::vector<std::string> r;
        if (!FileExists(datei)) return r;
        TStringList l;
        l.LoadFromFile(datei);
        for (Integer i = 0; i < l.Count(); ++i) r.push_back(U(l[i]));
        return r;
    }
    void Verbinde() {
        Clusterss().open(eDCD_Alle);
        ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
        // The pause gives anything sent on connecting time to reach the server, and Leere then
        // drops it. From here on Empfangen returns only what the test itself caused.
        PumpeBis([] { return false; }, 100);
        server.Leere();
    }
    // The node's bytes once they stop growing.
    std::string Empfangen(const std::string& warte) {
        EXPECT_TRUE(server.WarteAuf(warte)) << server.Empfangen();
        // The extra 50 ms let unexpected bytes after the awaited text arrive too, so an exact
        // comparison in the test also catches a line sent twice. The result holds everything since
        // the last Leere, not just the awaited part.
        PumpeBis([] { return false; }, 50);
        return server.Empfangen();
    }
    // Each dialog of class F is handled by the next function queued for it; the form runs on with
    // the modal result the function set (by a click or a key). Other forms are answered with OK.
    template <class F>
    void Auf(std::function<void(F*)> tun) {
        auftraege_.push_back([tun](TCustomForm* f) {
            // A form of another class returns false and leaves the handler in the queue, so it
            // waits for its own dialog.
            auto* g = dynamic_cast<F*>(f);
            if (!g) return false;
            tun(g);
            return true;
        });
    }
    TDialogAnswer Antworte(const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind != dkForm) return a;
        // Every form shown is recorded, whether a handler takes it or not; the macro test relies
        // on this to prove that no dialog appeared.
        gezeigt.push_back(U(r.Form->Caption()));
        // Only the front handler is tried, so handlers must be queued in the order in which their
        // dialogs open. It is removed after it has run, not before.
        if (!auftraege_.empty() && auftraege_.front()(r.Form)) {
            auftraege_.erase(auftraege_.begin());
            // Leaves the outcome to the form: the modal result set by the handler's click or key
            // counts, not a.Result.
            a.Answered = false;
            return a;
        }
        a.Result = mrOk;
        return a;
    }

    kvtest::TcpServer server;
    std::vector<std::string> gezeigt;

private:
    ToSetupCluster alt_;
    TDialogResponder alterResponder_;
    std::vector<std::function<bool(TCustomForm*)>> auftraege_;
};

TEST_F(ClusterDialoge, TheSpotGoesToTheNodeAndItsSwitchesAreTheNextDialogsDefaults) {
    Verbinde();
    {
        // Makes sure the setup table has a row, adding a blank one if it is empty. The block ends
        // the table object's life before the dialog opens.
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        if (!t.ErsteZeile()) {
            t.Clear();
            ASSERT_TRUE(t.Add());
        }
    }
    String freq, call, dxde, utc;
    bool utcAn = false;
    Auf<TClusterSendenForm>([&](TClusterSendenForm* f) {
        freq = f->efreq->Text();
        call = f->eDXCall->Text();
        dxde = f->eDXDE->Text();
        utc = f->eUTCvon->Text();
        utcAn = f->eUTCvon->Enabled();
        EXPECT_TRUE(f->lTextSenden->Visible());
        EXPECT_EQ(f->ActiveControl(), f->efreq);
        // With all three switches off the line consists of frequency, call and remark alone, which
        // allows the exact comparison below.
        f->checktelnetdxsenden->SetChecked(false);
        f->checktelnetutcsenden->SetChecked(false);
        f->checktelnetlocsenden->SetChecked(false);
        f->eAllgemein->SetFocus();
        kv::test::TippeText(f->eAllgemein, u"tnx");
        Bild(f, u"cluster_dialog_spot");
        f->btnSenden->Click();
    });
    const String gesendet = ClusterFkt().DXMeldungAbfragenUndSenden(Application, eDCD_Telnet1, 3, u"14025,0", u"JA1ABC");
    EXPECT_EQ(U(freq), "14025,0");
    EXPECT_EQ(U(call), "JA1ABC");
    EXPECT_EQ(dxde, Trim(Setups().GetGlobCall(false, false, nullptr)));
    // Five characters are a time such as 14:05; the value itself depends on the clock and is not
    // compared.
    EXPECT_EQ(utc.size(), 5u);
    EXPECT_FALSE(utcAn);
    // The field shows the frequency as passed in, 14025,0, but the line sent has a decimal point.
    // The function returns the same text that went out, line end included.
    EXPECT_EQ(Empfangen("tnx\r\n"), "DX 14025.0 JA1ABC tnx\r\n");
    EXPECT_EQ(U(gesendet), "DX 14025.0 JA1ABC tnx\r\n");

    // The switches chosen are kept in "KVCS" and preset the next dialog.
    server.Leere();
    // Only the UTC switch is touched; the other two must still be off from the first dialog, which
    // the third dialog checks.
    Auf<TClusterSendenForm>([](TClusterSendenForm* f) {
        f->checktelnetutcsenden->SetChecked(true);
        f->btnSenden->Click();
    });
    ClusterFkt().DXMeldungAbfragenUndSenden(Application, eDCD_Telnet1, 3, u"7010", u"K1ABC");
    const std::string zweite = Empfangen("Z\r\n");
    // rfind with start position 0 tests for a prefix. The rest of the line holds the time, which
    // changes from run to run, so only its closing Z is awaited.
    EXPECT_EQ(zweite.rfind("DX 7010 K1ABC   ", 0), 0u) << zweite;
    // Each variable starts with the opposite of the expected value, so the checks fail if the
    // handler never runs.
    bool dx = true, utcSchalter = false, loc = true;
    Auf<TClusterSendenForm>([&](TClusterSendenForm* f) {
        dx = f->checktelnetdxsenden->Checked();
        utcSchalter = f->checktelnetutcsenden->Checked();
        loc = f->checktelnetlocsenden->Checked();
        kv::test::DrueckeTaste(f, VK_ESCAPE);
    });
    // A cancelled dialog returns an empty string, whereas a sent spot returns its line.
    EXPECT_EQ(ClusterFkt().DXMeldungAbfragenUndSenden(Application, eDCD_Telnet1, 3, u"7010", u"K1ABC"), u"");
    EXPECT_FALSE(dx);
    EXPECT_TRUE(utcSchalter);
    EXPECT_FALSE(loc);
}

TEST_F(ClusterDialoge, TextSendenClosesTheSpotDialogAndSendsTheFreeLine) {
    Verbinde();
    // Two dialogs follow each other here, so the spot handler is queued before the free-line
    // handler.
    Auf<TClusterSendenForm>([](TClusterSendenForm* f) { f->lTextSenden->Click(); });
    String caption;
    Auf<TClusterZeileEingForm>([&](TClusterZeileEingForm* f) {
        caption = f->Caption();
        f->eZeile->SetText(u"hello all");
        f->btnOK->Click();
    });
    TClusterSendenCtrl c;
    c.Init(Application, eDCD_Telnet1, 3, u"14025", u"JA1ABC", {});
    // Execute reports false although a line goes out: the spot dialog was left without a spot, and
    // the text came from the free-line dialog.
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(caption, Uebersetze(u"Senden Text"));
    EXPECT_EQ(Empfangen("\r\n"), "hello all\r\n");
    EXPECT_EQ(ClusterFkt().alttext, u"hello all");
    EXPECT_EQ(Zeilen(Historie()), std::vector<std::string>{"hello all"});
}

TEST_F(ClusterDialoge, TheMacroDialogListsTheSourcesMacrosAndSendsTheChosenOne) {
    {
        // One macro has no WO line, one names TELNET and one TNC. For Telnet1 the first two are
        // listed and "Funk" is left out. The block closes the stream, so the file is complete
        // before the dialog reads it.
        std::ofstream f(U(Macros()));
        f << "NAME:Zulu\nsh/dx\nNAME:Alpha\nWO: TELNET\nset/name Uwe\nNAME:Funk\nWO: TNC\nESC M N\n";
    }
    Verbinde();
    std::vector<std::string> namen;
    Auf<TClusterMacroForm>([&](TClusterMacroForm* f) {
        for (Integer i = 0; i < f->Liste->Items().Count(); ++i) namen.push_back(U(f->Liste->Items()[i]));
        f->Liste->SetItemIndex(1);  // "Zulu" after sorting
        Bild(f, u"cluster_dialog_macro");
        f->btnSenden->Click();
    });
    EXPECT_TRUE(ClusterFkt().MacroAuswaehlenUndSenden(Application, eDCD_Telnet1));
    EXPECT_EQ(namen, (std::vector<std::string>{"Alpha", "Zulu"}));
    EXPECT_EQ(Empfangen("sh/dx\r\n"), "sh/dx\r\n");

    // Nothing chosen: nothing goes out, but the dialog was confirmed.
    server.Leere();
    Auf<TClusterMacroForm>([](TClusterMacroForm* f) {
        f->Liste->SetItemIndex(-1);
        f->btnSenden->Click();
    });
    EXPECT_TRUE(ClusterFkt().MacroAuswaehlenUndSenden(Application, eDCD_Telnet1));
    PumpeBis([] { return false; }, 200);
    EXPECT_EQ(server.Empfangen(), "");
    // The cloud source gets no dialog.
    gezeigt.clear();
    EXPECT_FALSE(ClusterFkt().MacroAuswaehlenUndSenden(Application, eDCD_ClusterCloud));
    EXPECT_TRUE(gezeigt.empty());
}

TEST_F(ClusterDialoge, TheSpotListSearchCompletesItsTimesAndMarksTheMatchingRows) {
    // Times are seconds since midnight: 22 * 3600 + 600 = 79800 is 22:10, and 21 * 3600 = 75600 is
    // 21:00. With the call "ja" and the range 22:00 to 23:30, JA1AAA matches, JA2BBB is too early
    // and DL1CCC has the wrong call.
    auto zeile = [](const String& call, Integer zeit) {
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Clear();
        t.SetDXCall(call);
        t.SetS(u"DX de K1ABC:     14025.0  " + call + u"  CQ");
        t.SetDX(u'J');
        t.SetZeit(zeit);
        t.SetDatum(Dates().Today());
        t.SetZeit2(zeit);
        ASSERT_TRUE(t.Add());
    };
    const Integer h = 3600;
    zeile(u"JA1AAA", 22 * h + 600);
    zeile(u"JA2BBB", 21 * h);
    zeile(u"DL1CCC", 22 * h + 600);
    String von, bis;
    Auf<TClusterSucheForm>([&](TClusterSucheForm* f) {
        kv::test::TippeText(f->eDXCall, u"ja");
        f->eUTCvon->SetText(u"2200");
        Verlasse(f->eUTCvon, f->eUTCbis);
        f->eUTCbis->SetText(u"930");
        Verlasse(f->eUTCbis, f->eAllgemein);
        // Replaces the completed "930", because the search needs an end after 22:00; the
        // completion of that value is checked in the second dialog.
        f->eUTCbis->SetText(u"23:30");
        von = f->eUTCvon->Text();
        Bild(f, u"cluster_dialog_suche");
        f->btnSuche->Click();
    });
    EXPECT_TRUE(ClusterFkt().SucheSpots(Application, 3));
    EXPECT_EQ(U(von), "22:00");
    std::set<std::string> markiert;
    TdbCluster t(eCluster, eTreiberSQLite);
    // Erste has to succeed before the loop, since the body reads a row before Naechste is first
    // called.
    ASSERT_TRUE(t.Erste(1, eDBLimitAll, {}));
    do
        if (t.Suchergebnis() == u'J') markiert.insert(U(t.DXCall()));
    while (t.Naechste(false, true));
    EXPECT_EQ(markiert, std::set<std::string>{"JA1AAA"});

    // "930" is completed to "09:30"; a cancelled search marks nothing anew.
    Auf<TClusterSucheForm>([&](TClusterSucheForm* f) {
        f->eUTCbis->SetText(u"930");
        Verlasse(f->eUTCbis, f->eAllgemein);
        bis = f->eUTCbis->Text();
        f->btnAbbrechen->Click();
    });
    EXPECT_FALSE(ClusterFkt().SucheSpots(Application, 3));
    EXPECT_EQ(U(bis), "09:30");
}

TEST_F(ClusterDialoge, TheArchiveSearchesTakeTheirFieldsAndTypedQuotesMarkOnlyTheirOwnRows) {
    // Each row tests one condition of the search for VK9' on 14.03.2025. VK9'X fits; VK9XX has the
    // right day but no quote, so it would be marked if the quote were lost; VK9YY is ten days too
    // early. Both date fields hold the same day, so the limits themselves must count as inside the
    // range.
    auto archiv = [](const String& call, const String& decall, Integer datum) {
        TdbCluster t(eClusterDX, eTreiberSQLite);
        t.Clear();
        t.SetDXCall(call);
        t.SetDeCall(decall);
        t.SetDatum(datum);
        t.SetZeit(12 * 3600);
        t.SetS(u"CQ");
        ASSERT_TRUE(t.Add());
    };
    const Integer tag = Dates().DMYtoDate(14, 3, 2025);
    archiv(u"VK9'X", u"DL1ABC", tag);
    archiv(u"VK9XX", u"DL1ABC", tag);
    archiv(u"VK9YY", u"DL1ABC", tag - 10);
    Auf<TClusterSucheDXSpotForm>([](TClusterSucheDXSpotForm* f) {
        f->eDXCall->SetText(u"VK9'");
        f->eDatumVon->SetText(u"14.03.2025");
        f->eDatumBis->SetText(u"14.03.2025");
        Bild(f, u"cluster_dialog_suche_dx");
        f->btnSuche->Click();
    });
    EXPECT_TRUE(ClusterFkt().SucheDXSpots(Application));
    std::set<std::string> markiert;
    TdbCluster t(eClusterDX, eTreiberSQLite);
    ASSERT_TRUE(t.Erste(1, eDBLimitAll, {}));
    do
        if (t.Suchergebnis() == u'J') markiert.insert(U(t.DXCall()));
    while (t.Naechste(false, true));
    EXPECT_EQ(markiert, std::set<std::string>{"VK9'X"});

    String titel;
    Auf<TClusterSucheWWVForm>([&](TClusterSucheWWVForm* f) {
        titel = f->ltitel->Caption();
        Bild(f, u"cluster_dialog_suche_wwv");
        kv::test::DrueckeTaste(f, VK_ESCAPE);
    });
    EXPECT_FALSE(ClusterFkt().SucheWWV(Application));
    EXPECT_EQ(titel, Uebersetze(u"WWV-Archiv"));
}

TEST_F(ClusterDialoge, ASimulatedSpotWithoutCommentIsParsedAsTestFromTheOwnCall) {
    Clusterss().open(eDCD_Digi1);  // the spot tables; every source of the test is closed
    // The own call is not part of the cluster setup that TearDown restores, so the test keeps the
    // old value and sets it back at its end.
    const String altCall = Setups().GlobCall_;
    Setups().GlobCall_ = u"DL1ABC";
    ToSetupCluster c = *Setups().getCluster();
    // Switches on the 20 m band, where 14025 kHz lies, and the modes, so that the result does not
    // depend on the user's own DX selection.
    c.DX.b20 = c.DX.cw = c.DX.ssbphone = c.DX.ft8ft4 = c.DX.digirest = true;
    Setups().setCluster(c);
    String dxde;
    bool dxdeAn = true;
    Auf<TClusterSimulationForm>([&](TClusterSimulationForm* f) {
        dxde = f->eDXDE->Text();
        dxdeAn = f->eDXDE->Enabled();
        f->efreq->SetText(u"14025");
        f->eDXCall->SetText(u"JA1ABC");
        Bild(f, u"cluster_dialog_simulation");
        f->btnSenden->Click();
    });
    // Unlike sending a spot, a successful simulation returns an empty string; its result is the
    // row in the live table.
    EXPECT_EQ(ClusterFkt().DXMeldungAbfragenUndSimulieren(Application), u"");
    const String eigen = Trim(Setups().GetGlobCall(false, false, nullptr));
    EXPECT_EQ(dxde, eigen);
    EXPECT_FALSE(dxdeAn);
    TdbCluster t(eCluster, eTreiberSQLite);
    // If no DX row is found, the message shows the text of the first row in the table, which tells
    // a spot parsed differently from one never stored.
    ASSERT_TRUE(t.SearchDX(u'J', eDBLimit1, {})) << (t.Erste(1, eDBLimitAll, {}) ? U(t.getS()) : "no row");
    EXPECT_EQ(U(t.DXCall()), "JA1ABC");
    const std::string s = U(t.getS());
    EXPECT_NE(s.find("TEST"), std::string::npos) << s;
    // The sender is the own call with _T appended, which sets the simulated row apart from a spot
    // really sent under that call.
    EXPECT_EQ(s.rfind(U(u"DX de " + eigen + u"_T:"), 0), 0u) << s;
    Setups().GlobCall_ = altCall;
}

TEST_F(ClusterDialoge, TheFreeLineHistoryKeepsTwentyNewestFirstAndF12AsksForAMacro) {
    struct TFall {
        const char* name;
        std::vector<String> vorher;
        String zeile;
        std::vector<String> nachher;
    };
    std::vector<String> zwanzig, zwanzigNeu{u"neu"};
    for (int i = 1; i <= 20; ++i) zwanzig.push_back(u"z" + IntToStr(i));
    // The expected list is "neu" followed by z1 to z19: the new line goes on top, z20 drops out
    // and the length stays at twenty.
    zwanzigNeu.insert(zwanzigNeu.end(), zwanzig.begin(), zwanzig.end() - 1);
    const TFall faelle[] = {
        {"empty", {}, u"a", {u"a"}},
        {"third moves up", {u"a", u"b", u"c", u"d"}, u"c", {u"c", u"a", u"b", u"d"}},
        {"new on top", {u"a", u"b"}, u"x", {u"x", u"a", u"b"}},
        {"21st drops the oldest", zwanzig, u"neu", zwanzigNeu},
    };
    for (const TFall& f : faelle) {
        // ClusterZeileHistorie changes the list in place, so each case works on a copy. A line
        // already present is moved to the top and not added again.
        std::vector<String> ts = f.vorher;
        ClusterZeileHistorie(ts, f.zeile);
        EXPECT_EQ(ts, f.nachher) << f.name;
    }

    // Through the dialog: the file is written newest first; F12 leaves file and text alone.
    {
        std::ofstream d(U(Historie()));
        d << "a\nb\nc\n";
    }
    Integer zeilen = 0;
    Auf<TClusterZeileEingForm>([&](TClusterZeileEingForm* f) {
        // The drop-down count equals the three lines in the file, which shows that the history was
        // loaded before the handler ran.
        zeilen = f->eZeile->DropDownCount();
        f->eZeile->SetText(u"c");
        Bild(f, u"cluster_dialog_zeile");
        f->btnOK->Click();
    });
    String text = u"vorher";
    // The return value tells the outcomes apart: 1 means a line was confirmed and written to text,
    // 2 means F12 asked for a macro. With 2 the caller's text stays as it was, even though the
    // field already held "neu".
    EXPECT_EQ(ClusterFkt().ClusterzeileEingabe(u"Senden Text", u"", text), 1);
    EXPECT_EQ(text, u"c");
    EXPECT_EQ(zeilen, 3);
    EXPECT_EQ(Zeilen(Historie()), (std::vector<std::string>{"c", "a", "b"}));

    Auf<TClusterZeileEingForm>([](TClusterZeileEingForm* f) {
        f->eZeile->SetText(u"neu");
        kv::test::DrueckeTaste(f->eZeile, VK_F12);
    });
    text = u"bleibt";
    EXPECT_EQ(ClusterFkt().ClusterzeileEingabe(u"Senden Text", u"", text), 2);
    EXPECT_EQ(text, u"bleibt");
    EXPECT_EQ(Zeilen(Historie()), (std::vector<std::string>{"c", "a", "b"}));
}

}  // namespace
