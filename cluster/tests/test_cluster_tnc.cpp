// The packet-radio TNC as the link's source, against a TNC of the test's own on a pseudo-terminal
// pair: the line settings, the command and control-character forms of a line, the opening with
// its initialisation lines, received lines one per arrival, and the closing lines before the close.
#include "cluster/cluster_link.h"
#include "cluster/cluster_tabellen.h"
#include "cluster/cluster_tnc.h"
#include "core/settings/setups.h"
#include "devices/link/tests/common/pty_geraet.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kv::test::PumpeBis;
using kv::test::TPtyGeraet;

// Opens the cluster table anew on each call, so a caller polling it sees what has really been
// stored and not what the link holds. When the first read finds no row the do loop is skipped and
// the list stays empty.
std::vector<std::string> Zeilen() {
    std::vector<std::string> r;
    TdbCluster t(eCluster, eTreiberSQLite);
    if (t.Erste(1, eDBLimitAll, {})) do
            r.push_back(StringToUtf8(t.getS()));
        while (t.Naechste(false, true));
    return r;
}

TEST(ClusterTNCLeitung, SettingsMapToTheLineAndUnknownValuesToTheDefaults) {
    struct Fall {
        Byte baud, daten, paritaet, handshake, stop, fast;
        Cardinal erwBaud;
        Byte erwDaten;
        char erwParitaet, erwHandshake;
        bool erwEinStop, erwKomponente;
    };
    // The first two rows go below and above the known codes: baud 0 and 9 both end at 19200,
    // handshake 0 and 4 both at 'k'. Data bits are 7 for code 1 alone, one stop bit needs code 1,
    // and commfast 1 turns the comm component off.
    const Fall faelle[] = {
        {0, 0, 0, 0, 0, 0, 19200, 8, 'k', 'k', false, true},
        {9, 2, 4, 4, 2, 1, 19200, 8, 'k', 'k', false, false},
        {1, 1, 2, 2, 1, 0, 1200, 7, 'u', 's', true, true},
        {4, 2, 3, 3, 1, 1, 9600, 8, 'g', 'h', true, false},
        {8, 2, 1, 1, 0, 0, 115200, 8, 'k', 'k', false, true},
    };
    for (const Fall& f : faelle) {
        ToSetupClusterSonst s;
        s.ComPort = 5;
        s.Baudrate = f.baud, s.DatenBit = f.daten, s.Paritaet = f.paritaet, s.Handshake = f.handshake;
        s.StopBit = f.stop, s.commfast = f.fast;
        const TTNCLeitung l = TNCLeitungAus(s);
        // Each row has its own baud code, so this code alone tells which row failed.
        const std::string was = "baud " + std::to_string(f.baud);
        EXPECT_EQ(l.comport, 5) << was;
        EXPECT_EQ(l.baud, f.erwBaud) << was;
        EXPECT_EQ(l.datenbit, f.erwDaten) << was;
        EXPECT_EQ(l.paritaet, f.erwParitaet) << was;
        EXPECT_EQ(l.handshake, f.erwHandshake) << was;
        EXPECT_EQ(l.einStopbit, f.erwEinStop) << was;
        EXPECT_EQ(l.komponente, f.erwKomponente) << was;
    }
}

TEST(ClusterTNCLeitung, CommandPrefixAndCaretsBecomeControlCharacters) {
    // A caret pair becomes the letter's code less 64, so ^C gives 3 and ^@ gives 0; that NUL is
    // why the expected string needs its explicit length of 3. Before a character that forms no
    // control code the caret is dropped, and at the end of the line it stays. In "^^A" the second
    // caret is used up as the partner of the first, so no ^A is formed.
    const std::pair<std::string, std::string> faelle[] = {
        {"ESC M N", std::string("\x1B") + "M N"},
        {"esc  I DL1ABC  ", std::string("\x1B") + "I DL1ABC"},
        {"^C", "\x03"},
        {"^cq", "\x03q"},
        {"a^@b", std::string("a\0b", 3)},
        {"x^5y", "x5y"},
        {"end^", "end^"},
        {"^^A", "^A"},
        {"sh/dx", "sh/dx"},
        {"DESC", "DESC"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(TNCZeile(ein), aus) << ein;
}

class ClusterTNC : public ::testing::Test {
protected:
    void SetUp() override {
        Setups().InitCluster(false, false);
        // Kept as a copy, because TearDown has to put the user's settings back after setCluster
        // has replaced them.
        alt_ = *Setups().getCluster();
        ToSetupCluster c = alt_;
        c.Sonst.TNC = true;
        c.Sonst.Telnet1 = c.Sonst.Telnet2 = 0;
        c.Sonst.KVClusterCloud = c.Sonst.Hintergrund = false;
        c.Anzeige.wiederholung = 0;
        c.Sonst.ComPort = 7;
        c.Sonst.Baudrate = 4;
        c.Sonst.commfast = 1;
        // Clears all slots first so that leftover lines cannot reach the pseudo-terminal; the
        // slots used below count from 1.
        for (AnsiString& z : c.Sonst.Init) z.clear();
        for (AnsiString& z : c.Sonst.DeInit) z.clear();
        c.Sonst.Init[1] = "ESC M N";
        c.Sonst.Init[2] = "^C";
        c.Sonst.DeInit[1] = "ESC Y 0";
        Setups().setCluster(c);
        kv::test::ComAuf(7, pty.Pfad());
        TdbCluster(eCluster, eTreiberSQLite).LeereTabelle(false);
    }
    void TearDown() override {
        // The link closes while the test's settings are still set and the pseudo-terminal still
        // exists, since members are destroyed only after TearDown.
        Clusterss().close(false, false, eDCD_Alle);
        Setups().setCluster(alt_);
        TdbCluster(eCluster, eTreiberSQLite).LeereTabelle(false);
    }
    TPtyGeraet pty;
    ToSetupCluster alt_;
};

TEST_F(ClusterTNC, OpensWithItsLinesTakesOneLinePerArrivalAndClosesWithItsLines) {
    for (Byte fast : {Byte(1), Byte(0)}) {
        SCOPED_TRACE(fast ? "direct" : "comm component");
        ToSetupCluster c = *Setups().getCluster();
        c.Sonst.commfast = fast;
        Setups().setCluster(c);
        // The waits below compare absolute row counts, so the second pass must not find the rows
        // of the first.
        TdbCluster(eCluster, eTreiberSQLite).LeereTabelle(false);
        Tclusterss& l = Clusterss();
        ASSERT_NE(dynamic_cast<TTNCSS*>(&l.Quelle(eDCD_TNC)), nullptr);
        l.open(eDCD_TNC);
        ASSERT_TRUE(l.isopen(eDCD_TNC));
        EXPECT_EQ(l.Quelle(eDCD_TNC).commerror(), 0);
        // Init[1] and Init[2] arrive in slot order, each ended by a CR, and the cleared slots add
        // nothing.
        EXPECT_EQ(pty.Empfange(6), "\x1BM N\r\x03\r");

        // Two lines in one arrival, the second without its CR: the first goes on now, the second
        // with the arrival that ends it.
        pty.Sende("To ALL de DL2XYZ: first\rTo ALL de DL2XYZ: sec");
        ASSERT_TRUE(PumpeBis([] { return Zeilen().size() == 1; }, 3000));
        // Completes the held "sec" to "second"; a link that stored each arrival as a line would
        // leave two fragments here.
        pty.Sende("ond\r");
        ASSERT_TRUE(PumpeBis([] { return Zeilen().size() == 2; }, 3000));
        // The TNC's line end stays with the line; the link's own line end follows it.
        EXPECT_EQ(Zeilen(), (std::vector<std::string>{"To ALL de DL2XYZ: first\r", "To ALL de DL2XYZ: second\r"}));

        EXPECT_TRUE(l.schreibe("sh/dx", false, false, eDCD_TNC));
        EXPECT_EQ(pty.Empfange(6), "sh/dx\r");

        l.close(false, false, eDCD_TNC);
        EXPECT_FALSE(l.isopen(eDCD_TNC));
        // The closing line still reaches the other end, so it must be written before the port is
        // given up.
        EXPECT_EQ(pty.Empfange(6), "\x1BY 0\r");
        EXPECT_FALSE(l.schreibe("sh/dx", false, false, eDCD_TNC)) << "a closed TNC sends nothing";
    }
}

TEST_F(ClusterTNC, WithoutAPortNothingOpensAndNothingIsShown) {
    ToSetupCluster c = *Setups().getCluster();
    c.Sonst.ComPort = 0;
    Setups().setCluster(c);
    // Counted before the open, so a message box that stayed up would show as an extra form.
    const Integer formen = Screen->FormCount();
    Clusterss().open(eDCD_TNC);
    EXPECT_FALSE(Clusterss().isopen(eDCD_TNC));
    EXPECT_EQ(Clusterss().Quelle(eDCD_TNC).commerror(), TTNCSS::kKeinPort);
    EXPECT_EQ(Screen->FormCount(), formen) << "no box";
}

}  // namespace
