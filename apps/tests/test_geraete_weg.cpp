// The GPS receiver and the rotor as a user meets them in the running program: both on serial ports
// mapped to pseudo-terminals with the test's own receiver and controller, switched on from the
// QSO entry's options bar, the own locator taken from the receiver, a direction sent and read
// back, and the communication status window showing both ports.
#include "apps/tests/common/laufendes_programm.h"

#include "devices/link/tests/common/nmea_sender.h"
#include "devices/link/tests/common/rotor_steuerung.h"
#include "entry/panes/komm_status.h"
#include "foundation/dictionary.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class GeraeteWeg : public kvtest::TLaufendesProgramm {
protected:
    kv::test::TPtyGeraet gpsPty, rotorPty;
    TDialogResponder alterResponder_;
    bool responder_ = false;

    void SetUp() override {
        Starte("kv_geraete_weg_", {}, [] {
            ToSetupGeraete& g = *oSetups->getGeraete();
            g.GPS.RS232.Port = 3;
            g.GPS.RS232.Baud = u"4800";
            g.GPS.GPS_Timer = 1;
            g.GPS.GPS_Intervall = 1000;
            g.Rotor.Rotor_Nr = 1;
            g.Rotor.Rotor_Timer = 1;
            g.Rotor.Rotor_Intervall = 1000;
            g.Rotor.EinRotor[1].RS232.Port = 4;
            g.Rotor.EinRotor[1].RS232.Baud = u"9600";
            g.Rotor.EinRotor[1].Typ = u"Yaesu GS232B";
        });
        kv::test::ComAuf(3, gpsPty.Pfad());
        kv::test::ComAuf(4, rotorPty.Pfad());
    }
    void TearDown() override {
        if (responder_) SetDialogResponder(alterResponder_);
        TLaufendesProgramm::TearDown();
    }
    static TMenuItem* Eintrag(TPopupMenu* m, const char* text) {
        for (Integer i = 0; m && i < m->Items().Count(); ++i)
            if (U8(m->Items().Items(i)->Caption()) == U8(Uebersetze(Utf8ToString(text)))) return m->Items().Items(i);
        return nullptr;
    }
};

TEST_F(GeraeteWeg, TheEntrysSwitchesOpenGpsAndRotorTheLocatorArrivesAndTheDirectionIsSentAndRead) {
    kv::test::TNmeaSender empfaenger(gpsPty, kv::test::TNmeaArt::Fix);
    kv::test::TRotorSteuerung steuerung(rotorPty, kv::test::TRotorArt::GS232B);
    TLogEingabeAM& le = OeffneEingabe();

    // GPS: the switch opens the receiver; at the timer's next tick the own locator shows.
    TMenuItem* gpsEin = Eintrag(le.PopupOptionenGPS, "einschalten");
    ASSERT_NE(gpsEin, nullptr);
    gpsEin->Click();
    ASSERT_TRUE(StationsGeraete().GPS()->isOpen()) << "boxes: " << (boxen.empty() ? "" : boxen.back());
    EXPECT_TRUE(le.TimerGPS->Enabled());
    ASSERT_TRUE(PumpeBis([&] { return U8(le.Felder.eEigLoc->Text()) == "JN58SC"; }, 4000));
    TdbProject* p = le.aktdbProjectLE();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getLogVorgabe_().L_.amEigLoc, "JN58SC");

    // Rotor: the switch opens it; a direction typed and sent writes M045 CR, the reply shows.
    TMenuItem* rotorEin = Eintrag(le.PopupOptionenRotor, "einschalten");
    ASSERT_NE(rotorEin, nullptr);
    rotorEin->Click();
    ASSERT_TRUE(StationsGeraete().Rotor()->isOpen()) << "boxes: " << (boxen.empty() ? "" : boxen.back());
    le.eOptionenLeisteRotor->SetText(u"45");
    auto* go = dynamic_cast<TButton*>(le.FindComponent(u"btnOptionenleisteRotorsetzen"));
    ASSERT_NE(go, nullptr);
    go->Click();
    bool m045 = false;
    for (const auto& b : steuerung.Befehle()) m045 = m045 || b.text == "M045\r";
    EXPECT_TRUE(m045);
    auto* akt = dynamic_cast<TLabel*>(le.FindComponent(u"lOptionenLeisteRotor"));
    ASSERT_NE(akt, nullptr);
    ASSERT_TRUE(PumpeBis([&] { return U8(akt->Caption()) == U8(Uebersetze(u"akt.:")) + " 45"; }, 4000))
        << U8(akt->Caption());
    SaveFormScreenshot(haupt, u"geraete_weg_optionenleiste");

    // The communication status window shows both devices and their ports.
    TControlCenterCtrl status;
    status.Init(&le);
    TControlCenterCtrlRec R;
    status.InitDatenRec(R);
    EXPECT_TRUE(R.gps_b);
    EXPECT_TRUE(R.rotor_b);
    EXPECT_TRUE(R.rs232gps_b);
    EXPECT_TRUE(R.rs232rotor_b);
    EXPECT_NE(R.pcom3_s.find('3'), AnsiString::npos) << R.pcom3_s;
    EXPECT_NE(R.pcom4_s.find('4'), AnsiString::npos) << R.pcom4_s;
    bool gezeigt = false;
    alterResponder_ = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind == dkForm && dynamic_cast<Tcontrolcenterform*>(q.Form)) {
            gezeigt = true;
            SaveFormScreenshot(q.Form, u"geraete_weg_kommunikationsstatus");
            a.Result = mrOk;
        } else {
            a.Answered = false;
        }
        return a;
    });
    responder_ = true;
    auto* knopf = dynamic_cast<TButton*>(le.FindComponent(u"btnOptionenleisteStatus"));
    ASSERT_NE(knopf, nullptr);
    knopf->Click();
    EXPECT_TRUE(gezeigt);
}

TEST_F(GeraeteWeg, ARotorThatStopsAnsweringLeavesTheWindowAnswering) {
    kv::test::TRotorSteuerung steuerung(rotorPty, kv::test::TRotorArt::GS232B, kv::test::TRotorVerhalten::Stumm);
    TLogEingabeAM& le = OeffneEingabe();
    // A thread measures how long the UI thread takes to run what it hands over while the rotor's
    // first exchange waits for its reply.
    std::atomic<bool> ende{false};
    std::atomic<long long> groesste{0};
    std::thread ticker([&] {
        while (!ende) {
            const auto t = std::chrono::steady_clock::now();
            RunOnMainThreadAndWait([] { Application->ProcessMessages(); });
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
            if (ms > groesste) groesste = ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    Eintrag(le.PopupOptionenRotor, "einschalten")->Click();
    ende = true;
    Pumpe(5);
    ticker.join();
    EXPECT_FALSE(StationsGeraete().Rotor()->isOpen());
    EXPECT_LT(groesste.load(), 100);
    auto* schalter = dynamic_cast<TControl*>(le.FindComponent(u"btnOptionenleisteRotor_"));
    ASSERT_NE(schalter, nullptr);
    EXPECT_EQ(U8(schalter->Hint()), U8(Uebersetze(u"Rotor deaktiviert. Keine Verbindung.")));
}

}  // namespace
