// The GPS receiver: the position read from a receive buffer, the locator, and the receiver on a
// pseudo-terminal with the test's own NMEA sender.
#include "core/settings/setups.h"
#include "devices/link/gps.h"
#include "devices/link/tests/common/nmea_sender.h"
#include "foundation/dictionary.h"
#include "platform/vcl/extctrls.h"

#include <gtest/gtest.h>

using kv::test::NmeaSatz;
using kv::test::TNmeaArt;
using kv::test::TNmeaSender;
using kv::test::TPtyGeraet;

namespace {

// Each of the three sentences carries its own position, so the result of a case tells which
// sentence it was read from.
const std::string kRMC = NmeaSatz("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
const std::string kGGA = NmeaSatz("GPGGA,123519,5100.000,N,00700.000,E,1,08,0.9,545.4,M,46.9,M,,");
const std::string kGNGGA = NmeaSatz("GNGGA,123519,5200.000,N,01300.000,E,1,08,0.9,545.4,M,46.9,M,,");

// The kind of sentence decides before the talker: a GGA with a fix beats an RMC, and GP beats GN
// among the GGAs even when GN stands first. So kGNGGA + kRMC gives 5200.000N, although the RMC has
// the talker GP. Sentences that cannot be used are passed over, and with none left both texts are
// empty.
TEST(GPSPosition, SentenceGroupsTalkersFixAndChecksumDecideThePosition) {
    struct Fall {
        const char* was;
        std::string puffer;
        const char16_t* lat;
        const char16_t* lon;
    };
    // A checksum that is present must match, while a missing one is accepted. A sentence needs its
    // line end to count. In the cut case the GGA already holds 5100.000N, but the next sentence
    // begins before its line end, so the RMC decides. Of two equal GGAs the later one wins.
    const Fall faelle[] = {
        {"RMC only", kRMC, u"4807.038N", u"01131.000E"},
        {"GGA before RMC", kRMC + kGGA, u"5100.000N", u"00700.000E"},
        {"GP over GN standing first", kGNGGA + kGGA, u"5100.000N", u"00700.000E"},
        {"GN without GP", kGNGGA + kRMC, u"5200.000N", u"01300.000E"},
        {"GGA without fix falls to RMC", NmeaSatz("GPGGA,123519,,,,,0,00,,,M,,M,,") + kRMC, u"4807.038N", u"01131.000E"},
        {"GGA quality 0 with a position", NmeaSatz("GPGGA,123519,5100.000,N,00700.000,E,0,00,,,M,,M,,") + kRMC,
         u"4807.038N", u"01131.000E"},
        {"GLL ending with its letter", "$GPGLL,4807.038,N,01131.000,E\r\n", u"", u""},
        {"GLL with its time", NmeaSatz("GPGLL,4807.038,N,01131.000,E,123519,A"), u"4807.038N", u"01131.000E"},
        {"waypoint only", NmeaSatz("GPBWC,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004,A"), u"", u""},
        {"waypoint beside RMC", NmeaSatz("GPWPL,4917.24,N,12309.57,W,WPT1") + kRMC, u"4807.038N", u"01131.000E"},
        {"RMC void", NmeaSatz("GPRMC,123519,V,4807.038,N,01131.000,E,,,230394,,"), u"", u""},
        {"bad checksum", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*00\r\n", u"", u""},
        {"no checksum", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W\r\n", u"4807.038N",
         u"01131.000E"},
        {"still arriving", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,", u"", u""},
        {"cut by the next sentence", "$GPGGA,123519,5100.000,N,00700.000,E,1,08" + kRMC, u"4807.038N", u"01131.000E"},
        {"newest wins", kGGA + NmeaSatz("GPGGA,123520,5300.000,N,00800.000,E,1,08,0.9,545.4,M,46.9,M,,"),
         u"5300.000N", u"00800.000E"},
        {"garbage", std::string(300, '\xA5') + "$$,,\r\n", u"", u""},
    };
    for (const Fall& f : faelle) {
        const TGPSPosition p = GPSPositionAus(f.puffer);
        EXPECT_EQ(p.lat, f.lat) << f.was;
        EXPECT_EQ(p.lon, f.lon) << f.was;
    }
}

TEST(GPSPosition, TheLocatorOfAPositionAndItsEmptyCases) {
    // Longitude 11°31' plus 180 is 191.517: 9 fields of 20 give J, 5 squares of 2 give 5, and the
    // remaining 1.517 times 12 is 18, an S. Latitude 48.117 plus 90 is 138.117, which gives N, 8
    // and C the same way.
    EXPECT_EQ(GPSLocator(u"4807.038N", u"01131.000E"), u"JN58SC");
    // Zero for both coordinates counts as no position; computed plainly it would give JJ00AA.
    EXPECT_EQ(GPSLocator(u"0000.000N", u"00000.000E"), u"");
    EXPECT_EQ(GPSLocator(u"", u"01131.000E"), u"");
    EXPECT_EQ(GPSLocator(u"48x7.038N", u"01131.000E"), u"");
    // South and west count negative: 90 - 33.867 is 56.133, hence F, 6 and D.
    EXPECT_EQ(GPSLocator(u"3352.000S", u"15112.000E"), u"QF56OD");
}

// The receiver object is global and outlives each test, so its position carries over from one test
// to the next unless a test sets it.
class GPSTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A reference into the live settings: what is set here is what the next open reads, and it
        // undoes the port 0 that one test leaves behind.
        ToSetupGeraeteGPS& g = Setups().getGeraete()->GPS;
        g.RS232.Port = 3;
        g.RS232.Baud = u"4800";
        g.GPS_Intervall = 500;
        g.GPS_Timer = 1;
        kv::test::ComAuf(3, pty.Pfad());
    }
    // No timer is passed, because a timer of the test body is already destroyed when this runs.
    void TearDown() override { GPS().close(nullptr, false); }
    TGPSSS& GPS() { return *oGPSSS; }
    TPtyGeraet pty;
};

TEST_F(GPSTest, AReceiverReportingOnceASecondGivesTheLocatorAfterAPoll) {
    // The sender has to run before the open, which fails when nothing arrives.
    TNmeaSender sender(pty, TNmeaArt::Fix);
    TTimer timer;
    // Switched off first, so that the check after the open proves that the open started it.
    timer.SetEnabled(false);
    ASSERT_TRUE(GPS().open(&timer, true)) << StringToUtf8(GPS().Hinweis);
    EXPECT_TRUE(timer.Enabled());
    // The setting asks for 500, yet the timer is expected at 1000.
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_TRUE(GPS().isOpen());
    EXPECT_EQ(StationsGeraete().Port(2).comport, 3);
    ASSERT_TRUE(GPS().Abfrage());
    // The limit leaves room for more than one of the reports that come once a second.
    ASSERT_TRUE(kv::test::PumpeBis([&] { return !GPS().getLoc().empty(); }, 2500));
    EXPECT_EQ(GPS().getLoc(), u"JN58SC");
    EXPECT_EQ(GPS().strlatgps(), u"4807.038N");
    GPS().close(&timer, false);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(GPS().isOpen());
    EXPECT_EQ(GPS().getLoc(), u"JN58SC") << "the position stays across a close";
}

TEST_F(GPSTest, ASilentReceiverIsSwitchedOffWithItsHint) {
    TTimer timer;
    // No sender runs on the pseudo-terminal, so the open gets no data, gives up and leaves its
    // reason in Hinweis.
    EXPECT_FALSE(GPS().open(&timer, true));
    EXPECT_EQ(GPS().Hinweis, Uebersetze(u"GPS deaktiviert. Keine Verbindung."));
    EXPECT_FALSE(GPS().isOpen());
    EXPECT_FALSE(timer.Enabled());
    Setups().getGeraete()->GPS.RS232.Port = 0;
    EXPECT_FALSE(GPS().open(&timer, true));
}

TEST_F(GPSTest, GarbageAFloodAndASentenceCutOffLeaveThePositionAndABoundedBuffer) {
    // The known position is set directly, so each kind of bad input below has something to spoil.
    GPS().strlatgps_ = u"4807.038N";
    GPS().strlonggps_ = u"01131.000E";
    for (TNmeaArt art : {TNmeaArt::Muell, TNmeaArt::Abbruch, TNmeaArt::FalscheSumme, TNmeaArt::NurBWC,
                         TNmeaArt::OhneFix}) {
        TNmeaSender sender(pty, art, 20);
        // The open succeeds on any of these inputs, since arriving bytes are enough for it;
        // whether they hold a position does not matter here.
        ASSERT_TRUE(GPS().open(nullptr, true)) << int(art);
        kv::test::Pumpe(400);
        EXPECT_LE(RS232Objekte[2]->strRs232Rx.size(), TGPSSS::kMaxPuffer) << int(art);
        EXPECT_EQ(GPS().getLoc(), u"JN58SC") << int(art);
        GPS().close(nullptr, false);
    }
}

}  // namespace
