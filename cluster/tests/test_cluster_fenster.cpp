// The DX cluster window on the offscreen platform over the running program's spot tables and the
// program's telnet sessions to node servers of the test's own on 127.0.0.1: the spot ring, the
// hand-over's frequency, the send frequency, the text line's form and history, the lamps and
// source buttons following the link, the refresh in and outside packet mode, the monitor choice,
// the keys, the button row, the worked/confirmed table's data, the right-hand panel as host, and
// the sources left open while another window still shows them.
#include "cluster/cluster_brow.h"
#include "cluster/cluster_dialog_formen.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_rechts.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "devices/link/tests/common/pty_geraet.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/program_messages.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menu_bild.h"
#include "tables/ref/mode_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string U(const String& s) { return StringToUtf8(s); }

bool PumpeBis(const std::function<bool()>& fertig, int ms = 5000) {
    const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
    while (!fertig()) {
        if (GetTickCount64() > bis) return false;
        Application->ProcessMessages();
        CheckSynchronize(5);
    }
    return true;
}
void Warte(int ms) { PumpeBis([] { return false; }, ms); }

// A map message: time of day in hundredths, alarm flag and locator, band, mode, info, row.
String Meldung(Integer hh, Integer mm, const String& loc, Char mode = u'A', const String& info = u"JA1ABC") {
    return IntToStr((hh * 3600 + mm * 60) * 100) + u";N" + loc + u";e;" + String(1, mode) + u";" + info + u";:" +
           IntToStr(hh * 100 + mm);
}

TEST(ClusterRing, SpotsAgeAcrossMidnightAndALocatorIsDrawnOnce) {
    auto ring = std::make_unique<std::array<clRingRec, 301>>();
    auto& r = *ring;
    const auto nimm = [&](const String& m, Integer minuten = 15) { return ClusterRingNimm(r, m, minuten, {}); };
    auto belegt = [&] {
        Integer n = 0;
        for (Integer i = 1; i <= 300; ++i) n += !r[size_t(i)].komplettmeldung.empty();
        return n;
    };
    ASSERT_TRUE(nimm(Meldung(23, 58, u"PM95")));
    // 00:05 is seven minutes later: the 23:58 spot stays.
    ASSERT_TRUE(nimm(Meldung(0, 5, u"JO31")));
    EXPECT_EQ(belegt(), 2);
    EXPECT_EQ(U(r[1].loc), "PM95");
    // 00:14 is sixteen minutes after 23:58: gone, and the rest moves down.
    ASSERT_TRUE(nimm(Meldung(0, 14, u"FN42")));
    EXPECT_EQ(belegt(), 2);
    EXPECT_EQ(U(r[1].loc), "JO31");
    EXPECT_EQ(U(r[2].loc), "FN42");
    EXPECT_EQ(r[2].zeile, 14);
    EXPECT_EQ(U(r[2].info), "JA1ABC");
    EXPECT_EQ(r[2].band_, u'e');
    // The same locator again replaces its entry.
    ASSERT_TRUE(nimm(Meldung(0, 15, u"JO31", u'A', u"DL1XYZ")));
    EXPECT_EQ(belegt(), 2);
    EXPECT_EQ(U(r[1].loc), "FN42");
    EXPECT_EQ(U(r[2].info), "DL1XYZ");
    // A locator that cannot be converted changes nothing.
    const String vorher = r[1].komplettmeldung + r[2].komplettmeldung;
    EXPECT_FALSE(nimm(u"9000000;NXX;e;A;bad;:1"));
    EXPECT_FALSE(nimm(u"9000000;N;e;A;empty;:1"));
    EXPECT_EQ(belegt(), 2);
    EXPECT_EQ(U(r[1].komplettmeldung + r[2].komplettmeldung), U(vorher));
}

TEST(ClusterRing, AFullRingDropsTheOldestAndTheModeFollowsTheModeGroup) {
    auto ring = std::make_unique<std::array<clRingRec, 301>>();
    auto& r = *ring;
    // 300 spots of one minute on distinct locators (AA00..): none ages within the hour.
    const String buchstaben = u"ABCDEFGHIJKLMNOPQR";
    Integer n = 0;
    for (Char a : buchstaben)
        for (Integer z = 0; z < 100 && n < 301; ++z, ++n) {
            const String loc = String(1, a) + String(1, a) + IntToStr(z / 10) + IntToStr(z % 10);
            ASSERT_TRUE(ClusterRingNimm(r, Meldung(10, 0, loc), 60, {}));
        }
    EXPECT_EQ(U(r[1].loc), "AA01");  // "AA00" was entry 1 and is lost
    EXPECT_EQ(U(r[300].loc), "DD00");
    // Mode codes: CW 0, phone 2, the code of FT8 or FT4 4, any other 3.
    struct TFall {
        const char16_t* mode;
        Byte erwartet;
    };
    const Char ft = Modi().GetModeCode(u"FT8");
    for (const TFall& f : {TFall{u"CW", 0}, TFall{u"SSB", 2}, TFall{u"FT8", 4},
                           TFall{u"PKT", Byte(Modi().GetModeCode(u"PKT") == ft ? 4 : 3)}}) {
        const Char code = Modi().GetModeCode(f.mode);
        ASSERT_TRUE(ClusterRingNimm(r, Meldung(10, 1, u"JO62", code), 60, {}));
        Integer i = 300;
        while (i > 1 && U(r[size_t(i)].loc) != "JO62") --i;
        EXPECT_EQ(r[size_t(i)].mode, f.erwartet) << U(f.mode);
    }
}

TEST(ClusterFensterTexte, FrequencyHandOverSendFrequencyTextLineAndHistory) {
    struct TUeber {
        const char16_t* zeile;
        const char* text;
        double mhz;
    };
    for (const TUeber& f : {
             TUeber{u"DX de DL1ABC:     14025.0  JA1ABC  CQ  1530Z", "14025.0", 14.025},
             // Single blanks only: the frequency is the first word.
             TUeber{u"DX de K1AB: 7005.0 JA1ABC cq", "7005.0", 7.005},
             // A thousands separator keeps only digits, points and commas.
             TUeber{u"DX de DL1ABC:     14'025.0  JA1ABC  CQ  1530Z", "14025.0", 14.025},
             TUeber{u"DX de DL1ABC:     50 313,5  JA1ABC  FT8", "50313,5", 50.3135},
             TUeber{u"To ALL de DL1ABC: hello", "", 0},
         }) {
        const TClusterUebergabe u = ClusterZeileUebergabe(f.zeile);
        EXPECT_EQ(U(u.freqtext), f.text) << U(f.zeile);
        EXPECT_NEAR(u.mhz, f.mhz, 1e-9) << U(f.zeile);
    }
    struct TSende {
        const char16_t* mhz;
        const char* khz;
    };
    for (const TSende& f : {TSende{u"14.0255", "14025.5"}, TSende{u"14.025", "14025.0"}, TSende{u"14.02525", "14025.25"},
                            TSende{u"14,025", "14025.0"}, TSende{u"144.3", "144300.0"}})
        EXPECT_EQ(U(ClusterSendeFrequenz(f.mhz)), f.khz) << U(f.mhz);
    EXPECT_EQ(ClusterTextZeile(u"esc x", eDCD_Telnet1), "ESC x\r\n");
    EXPECT_EQ(ClusterTextZeile(u"sh/dx 5,7", eDCD_TNC), "sh/dx 5.7");
    EXPECT_EQ(ClusterTextZeile(u"Esc", eDCD_Telnet2), "ESC\r\n");
    std::vector<String> h;
    for (Integer i = 1; i <= 25; ++i) ClusterTextHistorie(h, u"text " + IntToStr(i));
    ASSERT_EQ(h.size(), 20u);
    EXPECT_EQ(U(h.front()), "text 25");
    ClusterTextHistorie(h, u"text 10");
    ASSERT_EQ(h.size(), 20u);
    EXPECT_EQ(U(h[0]), "text 10");
    EXPECT_EQ(U(h[1]), "text 25");
    EXPECT_EQ(std::count(h.begin(), h.end(), String(u"text 10")), 1);
}

// A free-standing cluster window with telnet 1 and 2 at two node servers.
class ClusterFenster : public ::testing::Test {
protected:
    void SetUp() override {
        Setups().InitCluster(false, false);
        alt_ = *Setups().getCluster();
        altFenster_ = *Setups().getClusterFenster();
        altExtern_ = *Setups().getExtern();
        ToSetupCluster c = alt_;
        c.Sonst.TNC = c.Sonst.KVClusterCloud = c.Sonst.Hintergrund = false;
        c.Sonst.Telnet1 = 1;
        c.Sonst.Telnet2 = 1;
        c.Anzeige.wiederholung = 0;
        c.Anzeige.Paket = false;
        c.Anzeige.Karte = true;
        c.Sonst.Telnet1Host = u"TEST;127.0.0.1:" + IntToStr(server1.Port()) + u";";
        c.Sonst.Telnet2Host = u"ZWEI;127.0.0.1:" + IntToStr(server2.Port()) + u";";
        for (AnsiString& z : c.Sonst.Tel1Init) z.clear();
        for (AnsiString& z : c.Sonst.Tel2Init) z.clear();
        Setups().setCluster(c);
        LeereSpots();
        DeleteFile(Historie());
        TMessageDialogHooks h = MessageDialogHooks();
        altBoxen_ = h;
        h.JaNeinFrage = [this](const String& titel, const String&, const String& frage, bool, bool) {
            fragen.push_back(U(titel) + "|" + U(frage));
            return Integer(antwort ? mrYes : mrNo);
        };
        SetMessageDialogHooks(h);
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            if (r.Kind == dkForm) gezeigt.push_back(U(r.Form->Caption()));
            a.Result = mrCancel;
            return a;
        });
    }
    void TearDown() override {
        fenster.reset();
        zweites.reset();
        SetDialogResponder(alterResponder_);
        SetMessageDialogHooks(altBoxen_);
        Clusterss().close(false, false, eDCD_Alle);
        Setups().setCluster(alt_);
        Setups().setClusterFenster(altFenster_);
        Setups().setExtern(altExtern_);
        LeereSpots();
        DeleteFile(Historie());
    }
    static void LeereSpots() {
        for (enumCluster k : {eCluster, eClusterDX, eClusterWWV}) TdbCluster(k, eTreiberSQLite).LeereTabelle(false);
    }
    static String Historie() { return Setups().DirTemp() + u"KVCLUSTERTEXT.TXT"; }
    std::unique_ptr<TClusterBrow> Oeffne() {
        auto f = std::make_unique<TClusterBrow>(nullptr, nullptr, u"CBEZ", u"_test_0", true);
        f->SetBounds(20, 20, 1200, 700);
        f->SetAktiv(true);
        f->Show();
        Warte(50);
        return f;
    }
    void Verbinde(enumDCD q, kvtest::TcpServer& s) {
        Clusterss().open(q);
        ASSERT_TRUE(PumpeBis([q] { return Clusterss().isopen(q); }));
        Warte(100);
        s.Leere();
    }
    void Tick() { fenster->TimerClusterUeberwachungTimer(); }

    kvtest::TcpServer server1, server2;
    std::unique_ptr<TClusterBrow> fenster, zweites;
    std::vector<std::string> fragen, gezeigt;
    bool antwort = true;

private:
    ToSetupCluster alt_;
    ToSetupClusterFenster altFenster_;
    ToSetupExtern altExtern_;
    TMessageDialogHooks altBoxen_;
    TDialogResponder alterResponder_;
};

TEST_F(ClusterFenster, TheLampAndTheSourceButtonsFollowTheLinkAndALineFlashesThem) {
    fenster = Oeffne();
    Tick();
    EXPECT_EQ(fenster->LampenTag(), 0);
    EXPECT_EQ(U(fenster->btnTrennen->Caption()), U(Uebersetze(u"Verbinden")));
    EXPECT_FALSE(fenster->btnPauseUG->Visible());
    Verbinde(eDCD_Telnet2, server2);
    Tick();
    EXPECT_EQ(fenster->LampenTag(), 2);
    EXPECT_EQ(U(fenster->btnTrennen->Caption()), U(Uebersetze(u"Trennen")));
    EXPECT_EQ(fenster->btnClusterTelnet2->qkKindKv5(), bkLeuchtpunktGruen);
    EXPECT_EQ(fenster->btnClusterTelnet1->qkKindKv5(), bkLeuchtpunktgrau);
    EXPECT_TRUE(fenster->btnStop->Visible());
    EXPECT_FALSE(fenster->btnStart->Visible());
    // A line from Internet 2 flashes its button and the lamp; the next tick makes them green.
    server2.Sende("DX de DL2XYZ:    14025.0  JA1ABC       CQ CQ                          1530Z\r\n");
    ASSERT_TRUE(PumpeBis([&] { return fenster->LampenTag() == 1; }));
    ASSERT_TRUE(PumpeBis([&] { return fenster->btnClusterTelnet2->qkKindKv5() == bkLeuchtpunktHellgruen; }, 1000));
    const UInt64 t0 = GetTickCount64();
    ASSERT_TRUE(PumpeBis([&] { return fenster->LampenTag() == 2 && fenster->btnClusterTelnet2->qkKindKv5() == bkLeuchtpunktGruen; },
                         1000));
    EXPECT_LE(GetTickCount64() - t0, 400u);  // the 200 ms tick, with the machine's load
    // "Int2" disconnects; the lamp goes grey.
    fenster->btnClusterTelnet2->Click();
    ASSERT_FALSE(Clusterss().isopen(eDCD_Telnet2));
    Tick();
    EXPECT_EQ(fenster->LampenTag(), 0);
    EXPECT_EQ(fenster->btnClusterTelnet2->qkKindKv5(), bkLeuchtpunktgrau);
    // Paused, the resume button shows.
    Clusterss().angehalten = true;
    Tick();
    EXPECT_FALSE(fenster->btnStop->Visible());
    EXPECT_TRUE(fenster->btnStart->Visible());
    Clusterss().angehalten = false;
}

TEST_F(ClusterFenster, TheMonitorFollowsTheSourceAndFallsBackWithoutOne) {
    fenster = Oeffne();
    // The ticks are run by the test: a tick with a source open would choose it first.
    fenster->TimerClusterUeberwachung->SetEnabled(false);
    ASSERT_EQ(fenster->AktFenster(), u'M');
    EXPECT_EQ(fenster->Brow->GetCurrentKeyNr(), 1);
    Verbinde(eDCD_Telnet1, server1);
    // The first processed line of a source makes it the monitored one: the per-source monitor.
    ASSERT_EQ(fenster->aktgeraet, eDCD_Alle);
    fenster->WMClusterWin(1, 1);
    EXPECT_EQ(fenster->aktgeraet, eDCD_Telnet1);
    EXPECT_EQ(fenster->Brow->GetCurrentKeyNr(), 9);
    // Internet 1 chosen in the DX view: first the monitor view, then the source's monitor.
    fenster->btnDXSpotClick();
    EXPECT_EQ(fenster->AktFenster(), u'D');
    fenster->menClusterMonitorTelnet1->Click();
    EXPECT_EQ(fenster->AktFenster(), u'M');
    EXPECT_EQ(fenster->Brow->GetCurrentKeyNr(), 9);
    // The text line shows for Internet 1 in the monitor view.
    Tick();
    EXPECT_TRUE(fenster->panelclustertext->Visible());
    EXPECT_EQ(U(fenster->Label1->Caption()), U(Uebersetze(u"Internet 1 - Eingabe Text :")));
    // No source open: the next tick takes the general monitor.
    Clusterss().close(false, false, eDCD_Alle);
    Tick();
    EXPECT_EQ(fenster->Brow->GetCurrentKeyNr(), 1);
    fenster->btnDXSpotClick();
    Tick();
    EXPECT_FALSE(fenster->panelclustertext->Visible());
}

TEST_F(ClusterFenster, TheListRefreshesAtOnceOutsidePacketModeAndOnTheTimerInIt) {
    fenster = Oeffne();
    Verbinde(eDCD_Telnet1, server1);
    fenster->btnMonitorClick();
    auto zeilen = [&] {
        TDataSet* ds = fenster->Brow->GetDataSet();
        Integer n = 0;
        if (ds && ds->Active())
            for (ds->First(); !ds->Eof(); ds->Next()) ++n;
        return n;
    };
    const Integer vorher = zeilen();
    TdbCluster t(eCluster, eTreiberSQLite);
    t.Clear();
    t.SetS(u"To ALL de DL1ABC: hello");
    t.SetCltel(1);
    ASSERT_TRUE(t.Add());
    fenster->WMClusterStatus(5);
    EXPECT_EQ(zeilen(), vorher + 1);
    EXPECT_TRUE(fenster->timerClusterUpdate->Enabled());  // once more after the interval
    ToSetupCluster c = *Setups().getCluster();
    c.Anzeige.Paket = true;
    Setups().setCluster(c);
    fenster->timerClusterUpdate->SetEnabled(false);
    fenster->timerClusterUpdate->SetInterval(200);
    t.Clear();
    t.SetS(u"To ALL de DL1ABC: again");
    t.SetCltel(1);
    ASSERT_TRUE(t.Add());
    fenster->WMClusterStatus(5);
    fenster->WMClusterStatus(5);
    EXPECT_EQ(zeilen(), vorher + 1);
    EXPECT_EQ(fenster->timerClusterUpdate->Interval(), 1500u);
    EXPECT_TRUE(fenster->timerClusterUpdate->Enabled());
    ASSERT_TRUE(PumpeBis([&] { return zeilen() == vorher + 2; }, 3000));
    EXPECT_FALSE(fenster->timerClusterUpdate->Enabled());
    // A tick sooner than 1.5 s after the last reload (a timer may fire a little early) reloads
    // nothing and waits for the rest.
    const Integer n = fenster->listenneuladungen;
    fenster->timerClusterUpdateTimer();
    EXPECT_EQ(fenster->listenneuladungen, n);
    EXPECT_TRUE(fenster->timerClusterUpdate->Enabled());
    EXPECT_LE(fenster->timerClusterUpdate->Interval(), 1500u);
    ASSERT_TRUE(PumpeBis([&] { return fenster->listenneuladungen == n + 1; }, 3000));
}

TEST_F(ClusterFenster, TheTextLineSendsInCapitalsWithPointsAndKeepsItsHistory) {
    fenster = Oeffne();
    Verbinde(eDCD_Telnet1, server1);
    fenster->MonitorQuelle(eDCD_Telnet1);
    fenster->eClusterTextListe->SetText(u"esc sh/dx 5,7");
    fenster->btnClustertextsendenClick();
    ASSERT_TRUE(server1.WarteAuf("\r\n")) << server1.Empfangen();
    EXPECT_EQ(server1.Empfangen(), "ESC sh/dx 5.7\r\n");
    // The line is an own line of the live list.
    TdbCluster t(eCluster, eTreiberSQLite);
    bool eigen = false;
    for (bool w = t.Erste(1, eDBLimitAll, {}); w; w = t.Naechste(false, true))
        eigen |= U(t.getS()).find("ESC sh/dx 5.7") != std::string::npos && t.Option() == u'F';
    EXPECT_TRUE(eigen);
    // Escape in the line: "ESC " with the caret behind the blank.
    Word k = VK_ESCAPE;
    fenster->eClusterTextListeKeyDown(k, 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(U(fenster->eClusterTextListe->Text()), "ESC ");
    EXPECT_EQ(fenster->eClusterTextListe->SelStart(), 4);
    // The history: leaving keeps the text first, once; entering lists it.
    for (const char16_t* s : {u"a", u"b", u"a"}) {
        fenster->eClusterTextListe->SetText(s);
        fenster->eClusterTextListeExit();
    }
    TStringList l;
    l.LoadFromFile(Historie());
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(U(l[0]), "a");
    EXPECT_EQ(U(l[1]), "b");
    fenster->eClusterTextListe->SetText(u"b");
    fenster->eClusterTextListeEnter();
    EXPECT_EQ(fenster->eClusterTextListe->Items().Count(), 2);
    EXPECT_EQ(fenster->eClusterTextListe->ItemIndex(), 1);
    EXPECT_EQ(fenster->eClusterTextListe->DropDownCount(), 2);
}

// The TNC on a pseudo-terminal: "TX" shows only while it is open; the TX view shows the text
// line for TNC commands, whose text goes out with points and without the telnet's CR LF.
TEST_F(ClusterFenster, TheTXViewBelongsToAnOpenTNCWhoseTextGoesOutWithoutCRLF) {
    kv::test::TPtyGeraet pty;
    ToSetupCluster c = *Setups().getCluster();
    c.Sonst.TNC = true;
    c.Sonst.ComPort = 7;
    c.Sonst.Baudrate = 4;
    c.Sonst.commfast = 1;
    for (AnsiString& z : c.Sonst.Init) z.clear();
    for (AnsiString& z : c.Sonst.DeInit) z.clear();
    Setups().setCluster(c);
    kv::test::ComAuf(7, pty.Pfad());
    fenster = Oeffne();
    fenster->TimerClusterUeberwachung->SetEnabled(false);
    Tick();
    EXPECT_FALSE(fenster->btnTX->Visible());
    Clusterss().open(eDCD_TNC);
    ASSERT_TRUE(Clusterss().isopen(eDCD_TNC));
    Tick();
    EXPECT_TRUE(fenster->btnTX->Visible());
    EXPECT_EQ(fenster->aktgeraet, eDCD_TNC);
    fenster->btnTXClick();
    Tick();
    EXPECT_EQ(fenster->AktFenster(), u'T');
    EXPECT_TRUE(fenster->panelclustertext->Visible());
    EXPECT_EQ(U(fenster->Label1->Caption()), U(Uebersetze(u"Eingabe Text oder TNC-Kdo.:")));
    pty.Empfange(0, 200);
    fenster->eClusterTextListe->SetText(u"sh/dx 5,7");
    fenster->btnClustertextsendenClick();
    const std::string an = pty.Empfange(9);
    EXPECT_EQ(an.substr(0, 9), "sh/dx 5.7");
    EXPECT_EQ(an.find('\n'), std::string::npos) << an;
    Clusterss().close(false, false, eDCD_TNC);
    Tick();
    EXPECT_FALSE(fenster->btnTX->Visible());
}

TEST_F(ClusterFenster, EscAsksAndF12OpensTheMacroChoiceFromTheTextLine) {
    fenster = Oeffne();
    antwort = false;
    Word k = VK_ESCAPE;
    fenster->FormKeyDown(k, 0);
    EXPECT_EQ(k, 0);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], U(Uebersetze(u"Beenden")) + "|" + U(Uebersetze(u"Cluster-Modul verlassen?")));
    EXPECT_TRUE(fenster->Visible());
    antwort = true;
    k = VK_ESCAPE;
    fenster->FormKeyDown(k, 0);
    Warte(20);
    EXPECT_FALSE(fenster->Visible());
    EXPECT_FALSE(fenster->aktiv);  // left through the close query
    // F12 in the text line opens the macro dialog.
    fenster->SetAktiv(true);
    fenster->Show();
    Warte(20);
    k = VK_F12;
    fenster->eClusterTextListeKeyDown(k, 0);
    EXPECT_EQ(k, 0);
    k = VK_F12;
    fenster->FormKeyDown(k, 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(std::count(gezeigt.begin(), gezeigt.end(), U(Uebersetze(u"Cluster (Macros)"))), 2)
        << (gezeigt.empty() ? std::string("none") : gezeigt.back());
    // Alt alone shows the grips of both splitters while the setting asks for them; the next key
    // up takes them away; without the setting Alt shows none.
    const ToSetupLayout altLayout = *Setups().getLayout();
    struct TZurueck {
        ToSetupLayout l;
        ~TZurueck() { Setups().setLayout(l); }
    } zurueck{altLayout};
    for (bool an : {true, false}) {
        Setups().getLayout()->Fensteranfasser = an;
        k = VK_MENU;
        fenster->FormKeyDown(k, ssAlt);
        for (TqkSplitter* s : {fenster->splitterobenunten, fenster->Splitter1}) {
            EXPECT_EQ(s->p1 != nullptr, an) << U(s->Name());
            if (s->p1) {
                EXPECT_TRUE(s->p1->Visible()) << U(s->Name());
            }
        }
        k = VK_MENU;
        fenster->FormKeyUp(k, 0);
        for (TqkSplitter* s : {fenster->splitterobenunten, fenster->Splitter1}) {
            EXPECT_EQ(s->p1, nullptr) << U(s->Name());
            EXPECT_EQ(s->p2, nullptr) << U(s->Name());
        }
    }
}

TEST_F(ClusterFenster, TheFunctionButtonsGiveWayToTheirMenuOnANarrowBar) {
    fenster = Oeffne();
    fenster->btnDXSpotClick();
    Tick();
    EXPECT_TRUE(fenster->btnDXkv4->Visible());
    EXPECT_FALSE(fenster->btnFunktionen->Visible());
    EXPECT_FALSE(fenster->btnWWVkv4->Visible());
    fenster->btnANNWWVClick();
    Tick();
    EXPECT_TRUE(fenster->btnWWVkv4->Visible());
    EXPECT_FALSE(fenster->btnDXkv4->Visible());
    fenster->SetBounds(20, 20, 440, 500);
    Warte(30);
    Tick();
    EXPECT_TRUE(fenster->btnFunktionen->Visible());
    EXPECT_FALSE(fenster->btnWWVkv4->Visible());
    EXPECT_FALSE(fenster->btnMonitor->Visible());
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) SaveFormScreenshot(fenster.get(), u"cluster_fenster_schmal");
}

TEST_F(ClusterFenster, WithoutTheMapSettingTheWindowHasNoLowerArea) {
    ToSetupCluster c = *Setups().getCluster();
    c.Anzeige.Karte = false;
    Setups().setCluster(c);
    fenster = Oeffne();
    EXPECT_FALSE(fenster->panelUnten->Visible());
    EXPECT_FALSE(fenster->splitterobenunten->Visible());
    fenster->ZeigeKarteUndStatistik(true);
    EXPECT_TRUE(fenster->panelUnten->Visible());
}

TEST_F(ClusterFenster, TheCloudIsTakenIntoUseOnlyWhenItsSourceOpens) {
    fenster = Oeffne();
    ToSetupExtern e = *Setups().getExtern();
    e.NutzeCloudOnlineLog = false;
    Setups().setExtern(e);
    fenster->btnClusterCloud->Click();
    EXPECT_FALSE(Clusterss().isopen(eDCD_ClusterCloud));
    EXPECT_FALSE(Setups().getExtern()->NutzeCloudOnlineLog);
}

TEST_F(ClusterFenster, ClosingOneWindowLeavesTheSourcesToTheOtherOne) {
    fenster = Oeffne();
    zweites = Oeffne();
    Verbinde(eDCD_Telnet1, server1);
    fenster.reset();
    EXPECT_TRUE(Clusterss().isopen(eDCD_Telnet1));
    zweites.reset();
    EXPECT_FALSE(Clusterss().isopen(eDCD_Telnet1));
}

TEST_F(ClusterFenster, TheTableDataOfASpotComeOnceAndSvalbardHasItsName) {
    fenster = Oeffne();
    TdbCluster t(eCluster, eTreiberSQLite);
    t.Clear();
    t.SetS(u"DX de DL1ABC:     14025.0  JW5X  CQ  1530Z");
    t.SetDX(u'J');
    t.SetDXCall(u"JW5X");
    t.SetDXCC(u"JW");
    t.SetIOTA(u"EU-026");
    ASSERT_TRUE(t.Add());
    const Integer ref = t.getWorkRefNr();
    TaktStatRec r;
    r.dbref_ = ref;
    r.dbRefTyp = eAktStatCluster;
    fenster->qkStatTabelle_GetDaten(stCall, r, false);
    EXPECT_EQ(U(r.lecall), "JW5X");
    EXPECT_EQ(U(r.statname), "JW5X");
    EXPECT_EQ(U(r.caption), "JW5X (Svalboard / Bear Isl.)");
    EXPECT_EQ(U(r.dxcc), "JW");
    // The same spot and category again: the table keeps its data.
    TaktStatRec zweit;
    zweit.dbref_ = ref;
    zweit.dbRefTyp = eAktStatCluster;
    zweit.caption = u"unverändert";
    fenster->qkStatTabelle_GetDaten(stCall, zweit, false);
    EXPECT_EQ(U(zweit.caption), "unverändert");
    fenster->qkStatTabelle_GetDaten(stCall, zweit, true);
    EXPECT_EQ(U(zweit.caption), "JW5X (Svalboard / Bear Isl.)");
    TaktStatRec iota;
    iota.dbref_ = ref;
    iota.dbRefTyp = eAktStatCluster;
    fenster->qkStatTabelle_GetDaten(stIOTA, iota, false);
    EXPECT_EQ(U(iota.statname), "EU-026");
}

TEST_F(ClusterFenster, TheRightHandPanelReachesTheWindowItBelongsTo) {
    const ToSetupLayout altLayout = *Setups().getLayout();
    struct TZurueck {
        ToSetupLayout l;
        ~TZurueck() { Setups().setLayout(l); }
    } zurueck{altLayout};
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    Setups().getLayout()->LayoutKv5_intern = 1;
    ASSERT_TRUE(Setups().KV7Fkt(eKV7FktRechts));
    fenster = Oeffne();
    ASSERT_NE(fenster->ClusterControlRechtsCtrl, nullptr);
    IClusterRechtsFenster* f = fenster->ClusterControlRechtsCtrl->ClusterFenster();
    ASSERT_EQ(f, static_cast<IClusterRechtsFenster*>(fenster.get()));
    // The panel's text editing reloads the text line's list from the history file.
    TStringList l;
    l.Add(u"sh/dx");
    l.Add(u"sh/wwv");
    l.SaveToFile(Historie());
    f->eClusterTextListeEnter();
    EXPECT_EQ(fenster->eClusterTextListe->Items().Count(), 2);
    f->SetzeBrowMax(true);
    EXPECT_TRUE(fenster->Brow->browmax);
    f->ZeigeKarteUndStatistik(false);
    EXPECT_FALSE(fenster->panelUnten->Visible());
    // A change of the statistics values renews the table; of the list, re-sorts the shown view.
    fenster->btnDXSpotClick();
    fenster->ClusterControlRechtsCtrl->ClusterRechtsAktualisierenproc(true, false, false);
    EXPECT_EQ(fenster->AktFenster(), u'D');
}


// The classic layouts: the connection strip (kept in step although hidden) and the monitor radio
// buttons below the view buttons follow the link; a radio button chooses the monitored source,
// and the tick's own settings of the buttons choose nothing.
TEST_F(ClusterFenster, TheClassicStripAndRadioButtonsFollowTheLinkAndChooseTheMonitor) {
    const ToSetupLayout altLayout = *Setups().getLayout();
    struct TZurueck {
        ToSetupLayout l;
        ~TZurueck() { Setups().setLayout(l); }
    } zurueck{altLayout};
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV5;
    Setups().getLayout()->LayoutKv5_intern = 1;
    ASSERT_FALSE(KV7Fkt(eKV7FktNurNeuLayout));
    fenster = Oeffne();
    fenster->TimerClusterUeberwachung->SetEnabled(false);
    TRadioButton* r1 = fenster->rMOnitorTelnet1_alt;
    TRadioButton* r2 = fenster->rMonitorTelnet2_alt;
    Tick();
    for (TControl* c : std::initializer_list<TControl*>{fenster->shapeTrennen_alt, fenster->labeltrennen_alt,
                                                        fenster->btnTrennen_alt})
        EXPECT_FALSE(c->Visible()) << U(c->Name());
    EXPECT_EQ(fenster->shapeTrennen_alt->Brush().Color(), clRed);
    EXPECT_EQ(U(fenster->labeltrennen_alt->Caption()), U(Uebersetze(u"getrennt")));
    EXPECT_EQ(U(fenster->btnTrennen_alt->Caption()), U(Uebersetze(u"Verbinden")));
    EXPECT_FALSE(r1->Enabled());
    EXPECT_FALSE(r2->Enabled());
    // The radio row stands below the view buttons, every button inside the panel.
    TPanel* reihe = fenster->paneltnctelnet_alt;
    EXPECT_TRUE(reihe->Visible());
    EXPECT_GE(reihe->Top(), fenster->btnMonitor->Top() + fenster->btnMonitor->Height());
    for (TRadioButton* r : {fenster->rMonitorTNC_alt, r1, r2})
        EXPECT_LE(r->Left() + r->Width(), reihe->ClientWidth()) << U(r->Name());
    Verbinde(eDCD_Telnet1, server1);
    Verbinde(eDCD_Telnet2, server2);
    Tick();
    EXPECT_EQ(fenster->shapeTrennen_alt->Brush().Color(), clGreen);
    EXPECT_EQ(U(fenster->labeltrennen_alt->Caption()), U(Uebersetze(u"verbunden")));
    EXPECT_EQ(U(fenster->btnTrennen_alt->Caption()), U(Uebersetze(u"Trennen")));
    // The first open source became the monitored one; its radio button shows it.
    EXPECT_EQ(fenster->aktgeraet, eDCD_Telnet1);
    EXPECT_TRUE(r1->Enabled() && r1->Checked());
    EXPECT_TRUE(r2->Enabled());
    EXPECT_FALSE(r2->Checked());
    // A line flashes the strip light green.
    server2.Sende("DX de DL2XYZ:    14025.0  JA1ABC       CQ CQ                          1530Z\r\n");
    ASSERT_TRUE(PumpeBis([&] { return fenster->shapeTrennen_alt->Brush().Color() == clLime; }));
    // Telnet 2 chosen in the DX view: the monitor view of that source.
    fenster->btnDXSpotClick();
    r2->SetChecked(true);
    EXPECT_EQ(fenster->aktgeraet, eDCD_Telnet2);
    EXPECT_EQ(fenster->AktFenster(), u'M');
    EXPECT_EQ(fenster->Brow->GetCurrentKeyNr(), 9);
    // The tick keeps that choice, and its own setting of the buttons does not choose again.
    fenster->btnDXSpotClick();
    Tick();
    EXPECT_EQ(fenster->AktFenster(), u'D');
    EXPECT_TRUE(r2->Checked());
    EXPECT_FALSE(r1->Checked());
    // The classic "Trennen" closes every source, then opens them all again.
    fenster->btnTrennen_alt->Click();
    EXPECT_FALSE(Clusterss().isopen(eDCD_Alle));
    Tick();
    EXPECT_EQ(fenster->shapeTrennen_alt->Brush().Color(), clRed);
    EXPECT_FALSE(r2->Enabled());
    EXPECT_FALSE(r2->Checked());
}

}  // namespace

// Every item of the window's menus paints itself: the monitor choice, the map menu and the
// function menu in the program's popup look, the field choice in the right-hand panel's look; a
// painted item covers its rectangle and shows its caption (its picture changes with the caption).
// In the new layout a right click on the monitor button opens the monitor choice.
TEST_F(ClusterFenster, EveryMenuItemPaintsItselfAndShowsItsCaption) {
    const ToSetupLayout altLayout = *Setups().getLayout();
    struct TZurueck {
        ToSetupLayout l;
        ~TZurueck() { Setups().setLayout(l); }
    } zurueck{altLayout};
    constexpr TColor kGrund = 0x00123456;
    auto bild = [&](TMenuItem* i, Integer w, Integer h) {
        auto b = std::make_unique<TBitmap>(w, h);
        b->Canvas().Brush().SetColor(kGrund);
        b->Canvas().FillRect(TRect{0, 0, w, h});
        i->OnDrawItem(i, &b->Canvas(), TRect{0, 0, w, h}, false);
        return b;
    };
    for (enumFarbschema schema : {eFarbschemaBuntKV5, eFarbschemaBuntKV7, eFarbschemaNachtKV7}) {
        SCOPED_TRACE(int(schema));
        Setups().getLayout()->FarbschemaIntern = schema;
        Setups().getLayout()->LayoutKv5_intern = 1;
        fenster = Oeffne();
        const struct {
            TPopupMenu* menue;
            const char* name;
        } menues[] = {{fenster->PopupClusterMonitor, "monitor"},
                      {fenster->PopupClusterKarte, "karte"},
                      {fenster->PopupMenuFunktionen, "funktionen"},
                      {fenster->MenueFeldauswahl, "feldauswahl"}};
        for (const auto& [m, name] : menues) {
            SCOPED_TRACE(name);
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->OwnerDraw());
            // The field choice takes its drawing with the right-hand panel, which only the new
            // layout has.
            const bool gemalt = m != fenster->MenueFeldauswahl || fenster->ClusterControlRechtsCtrl;
            std::function<void(TMenuItem&)> jeder = [&](TMenuItem& e) {
                for (Integer k = 0; k < e.Count(); ++k) {
                    TMenuItem* i = e.Items(k);
                    EXPECT_EQ(bool(i->OnDrawItem && i->OnMeasureItem), gemalt) << U(i->Caption());
                    jeder(*i);
                }
            };
            jeder(m->Items());
            SaveMenuScreenshot(m, u"cluster_menue_" + Utf8ToString(name) + u"_" + IntToStr(Integer(schema)));
            if (!gemalt) continue;
            TMenuItem* i = m->Items().Items(0);
            TBitmap mess(10, 10);
            Integer w = 0, h = 0;
            i->OnMeasureItem(i, &mess.Canvas(), w, h);
            ASSERT_GT(w, 20);
            ASSERT_GT(h, 5);
            auto mit = bild(i, w, h);
            const String caption = i->Caption();
            i->SetCaption(u" ");
            auto ohne = bild(i, w, h);
            i->SetCaption(caption);
            Integer anders = 0, grund = 0;
            for (Integer y = 0; y < h; ++y)
                for (Integer x = 0; x < w; ++x) {
                    anders += mit->Canvas().Pixels(x, y) != ohne->Canvas().Pixels(x, y);
                    grund += (mit->Canvas().Pixels(x, y) & 0x00FFFFFF) == kGrund;
                }
            EXPECT_EQ(grund, 0) << U(caption);
            EXPECT_GT(anders, 3 * h) << U(caption);
        }
        if (KV7Fkt(eKV7FktNurNeuLayout)) {
            EXPECT_EQ(fenster->btnMonitor->PopupMenu(), fenster->PopupClusterMonitor);
            EXPECT_TRUE(fenster->PopupClusterMonitor->AutoPopup());
        }
        fenster.reset();
    }
}
