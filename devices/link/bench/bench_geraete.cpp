// The serial devices on pseudo-terminals with the test's own receiver and rotor controller:
// - Uebergabe: the last byte written on the pty until the device handler runs on the UI thread
//   (goal 5 ms);
// - ReadGPSAnswer: one call on a full 4 KB receive buffer (goal 1 ms);
// - Ruhe: the process's CPU share while GPS is open at 4800 baud (one report a second) and the
//   rotor is polled every second (goal below 1 %);
// - RotorStumm: the longest wait of a call handed to the UI thread while a direction is sent to a
//   rotor that stopped answering mid-command (goal 50 ms).
#include "core/settings/setups.h"
#include "devices/link/devices_link_modules.h"
#include "devices/link/gps.h"
#include "devices/link/rotor.h"
#include "devices/link/tests/common/nmea_sender.h"
#include "devices/link/tests/common/rotor_steuerung.h"
#include "mainwin/window/tests/common/haupt_programm.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <ctime>

namespace {

using Uhr = std::chrono::steady_clock;

double CpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

class TZeitEmpfaenger final : public IPortEmpfaenger {
public:
    void Empfangen(TRS232Object& p) override {
        wann = Uhr::now();
        ++anzahl;
        p.strRs232Rx.clear();
    }
    Uhr::time_point wann;
    int anzahl = 0;
};

void BM_Uebergabe(benchmark::State& state) {
    kv::test::TPtyGeraet pty;
    kv::test::ComAuf(30, pty.Pfad());
    TZeitEmpfaenger e;
    TRS232Object& p = *RS232Objekte[1];
    p.SetEmpfaenger(&e);
    if (!p.OpenRs232(false, 2, 0, 30, 9600, false, true, 0, 0, 0, 0, 0, 0).empty()) {
        state.SkipWithError("port not open");
        return;
    }
    for (auto _ : state) {
        const int vorher = e.anzahl;
        const auto t0 = Uhr::now();
        pty.Sende("FA00014074000;");
        while (e.anzahl == vorher) CheckSynchronize(50);
        state.SetIterationTime(std::chrono::duration<double>(e.wann - t0).count());
    }
    p.CloseRs232();
    p.SetEmpfaenger(nullptr);
    state.SetLabel("Ziel 5 ms");
}

void BM_ReadGPSAnswer(benchmark::State& state) {
    std::string voll;
    while (voll.size() < TGPSSS::kMaxPuffer - 200)
        voll += kv::test::NmeaSatz("GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00") +
                kv::test::NmeaSatz("GNGLL,4807.038,N,01131.000,E,123519,A");
    voll += kv::test::NmeaSatz("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
    TRS232Object& p = *RS232Objekte[2];
    for (auto _ : state) {
        p.strRs232Rx = voll;
        oGPSSS->ReadGPSAnswer();
    }
    state.SetLabel("Ziel 1 ms");
}

void BM_Ruhe(benchmark::State& state) {
    kv::test::TPtyGeraet gps, rotor;
    kv::test::ComAuf(31, gps.Pfad());
    kv::test::ComAuf(32, rotor.Pfad());
    ToSetupGeraete& g = *Setups().getGeraete();
    g.GPS.RS232.Port = 31;
    g.GPS.RS232.Baud = u"4800";
    g.Rotor.Rotor_Nr = 1;
    g.Rotor.EinRotor[1].RS232.Port = 32;
    g.Rotor.EinRotor[1].Typ = u"Yaesu GS232B";
    kv::test::TNmeaSender sender(gps, kv::test::TNmeaArt::Fix);
    kv::test::TRotorSteuerung steuerung(rotor, kv::test::TRotorArt::GS232B);
    if (!oGPSSS->open(nullptr, true) || !oRotorSS->open(nullptr, true)) {
        state.SkipWithError("devices not open");
        return;
    }
    const int sekunden = 10;
    double anteil = 0;
    for (auto _ : state) {
        // The sender and the controller are the devices: their threads count apart only roughly,
        // so the share is taken over the whole process, devices included.
        const double c0 = CpuSekunden();
        const auto t0 = Uhr::now();
        for (int s = 0; s < sekunden; ++s) {
            oRotorSS->Abfrage();
            const auto ende = t0 + std::chrono::seconds(s + 1);
            while (Uhr::now() < ende)
                CheckSynchronize(int(std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count()) + 1);
        }
        anteil = (CpuSekunden() - c0) / std::chrono::duration<double>(Uhr::now() - t0).count() * 100.0;
    }
    state.counters["CPU_Prozent"] = anteil;
    state.SetLabel("Ziel < 1 %");
    oGPSSS->close(nullptr, false);
    oRotorSS->close(nullptr, false);
}

void BM_RotorStumm(benchmark::State& state) {
    kv::test::TPtyGeraet rotor;
    kv::test::ComAuf(33, rotor.Pfad());
    ToSetupGeraete& g = *Setups().getGeraete();
    g.Rotor.Rotor_Nr = 1;
    g.Rotor.EinRotor[1].RS232.Port = 33;
    g.Rotor.EinRotor[1].Typ = u"Yaesu GS232B";
    kv::test::TRotorSteuerung steuerung(rotor, kv::test::TRotorArt::GS232B, kv::test::TRotorVerhalten::Abbruch);
    if (!oRotorSS->open(nullptr, true)) {
        state.SkipWithError("rotor not open");
        return;
    }
    long long groesste = 0;
    for (auto _ : state) {
        std::atomic<bool> ende{false};
        std::atomic<long long> max{0};
        std::thread ticker([&] {
            while (!ende) {
                const auto t = Uhr::now();
                RunOnMainThreadAndWait([] {});
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now() - t).count();
                if (ms > max) max = ms;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        oRotorSS->SendeRichtung(u"45");
        oRotorSS->Abfrage();
        ende = true;
        for (int i = 0; i < 5; ++i) CheckSynchronize(20);
        ticker.join();
        groesste = max;
    }
    state.counters["Groesste_Wartezeit_ms"] = double(groesste);
    state.SetLabel("Ziel 50 ms");
    oRotorSS->close(nullptr, false);
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::THauptProgramm programm;
    if (!programm.Start(std::filesystem::temp_directory_path(), {DevicesLinkModule()}, "kv_devices_bench_")) return 1;
    benchmark::RegisterBenchmark("Geraete_Uebergabe", BM_Uebergabe)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Geraete_ReadGPSAnswer", BM_ReadGPSAnswer)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Geraete_Ruhe", BM_Ruhe)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Geraete_RotorStumm", BM_RotorStumm)->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    programm.Ende();
    return 0;
}
