// The serial devices on pseudo-terminals with the test's own receiver and rotor controller:
// - Uebergabe: the last byte written on the pty until the device handler runs on the UI thread
//   (goal 5 ms);
// - ReadGPSAnswer: one call on a full 4 KB receive buffer (goal 1 ms);
// - Ruhe: the process's CPU share while GPS is open at 4800 baud (one report a second) and the
//   rotor is polled every second (goal below 1 %);
// - RotorStumm: the longest wait of a call handed to the UI thread while a direction is sent to a
//   rotor that stopped answering mid-command (goal 50 ms);
// - CatFrequenz: the last pty byte of an ICOM frequency frame until strQrgA holds it (goal 10 ms);
// - CatBurst: a CI-V burst of about 6,000 frames (64 KB) decoded in one call (goal 50 ms);
// - CatKenwood: one KENWOOD poll round trip over the pty beside its fixed 150 ms wait (goal 5 ms);
// - CatStumm: the longest wait of a call handed to the UI thread while the rig stops answering
//   (goal 50 ms);
// - CatRuhe: the process's CPU share while CAT is polled every second (goal below 1 %).
#include "core/settings/setups.h"
#include "devices/link/cat_ss.h"
#include "devices/link/devices_link_modules.h"
#include "devices/link/gps.h"
#include "devices/link/rotor.h"
#include "devices/link/tests/common/nmea_sender.h"
#include "devices/link/tests/common/pty_rig.h"
#include "devices/link/tests/common/rotor_steuerung.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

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
    IPortEmpfaenger* vorher = p.Empfaenger();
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
    p.SetEmpfaenger(vorher);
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

// The rig of the given make on COM port n, stored in CAT slot 1, and CAT opened on it.
bool CatAuf(kv::test::TPtyRig& rig, int n, Byte manu, Byte typ) {
    kv::test::ComAuf(n, rig.Pfad());
    ToSetupGeraeteCAT& c = Setups().getGeraete()->CAT;
    c.CAT_Nr = 1;
    c.EinCAT[1].Hersteller = manu;
    c.EinCAT[1].Typ = typ;
    c.EinCAT[1].RS232.Port = static_cast<Byte>(n - 1);
    c.EinCAT[1].RS232.Baud = u"19200";
    c.EinCAT[1].RS232.CIV = u"94";
    String hint;
    return oCatSS->open_(hint, nullptr, true);
}

void BM_CatFrequenz(benchmark::State& state) {
    kv::test::TPtyRig rig(1, 65);
    if (!CatAuf(rig, 34, 1, 65)) {
        state.SkipWithError("CAT not open");
        return;
    }
    int khz = 14000;
    for (auto _ : state) {
        ++khz;
        // A transceive frame: FE FE 00 94 00, five BCD bytes least significant first, FD.
        const long long hz = khz * 1000LL;
        std::string f("\xFE\xFE\x00\x94\x00", 5);
        long long v = hz;
        for (int i = 0; i < 5; ++i, v /= 100) f += char(((v % 100) / 10) << 4 | (v % 10));
        f += '\xFD';
        const String soll = oCatSS->strQrgA_;
        const auto t0 = Uhr::now();
        rig.Sende(f);
        while (oCatSS->strQrgA_ == soll && Uhr::now() - t0 < std::chrono::seconds(1)) CheckSynchronize(1);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - t0).count());
    }
    oCatSS->close_(false, u"bench", true);
    state.SetLabel("Ziel 10 ms");
}

void BM_CatBurst(benchmark::State& state) {
    TCatSS& c = *oCatSS;
    c.bytTrxManufact_ = 1;
    c.bytTrxTyp_ = 65;
    c.strTag = "94";
    std::string flut;
    for (int i = 0; i < 6000; ++i) flut += i % 2 ? "FEFEE094040001FD" : "FEFEE094030040071400FD";
    TRS232Object& p = *RS232Objekte[1];
    for (auto _ : state) {
        p.strRs232Rx = flut;
        c.ReadTrxAnswer();
    }
    p.strRs232Rx.clear();
    state.SetLabel("Ziel 50 ms");
}

void BM_CatKenwood(benchmark::State& state) {
    kv::test::TPtyRig rig(2, 3);
    if (!CatAuf(rig, 35, 2, 3)) {
        state.SkipWithError("CAT not open");
        return;
    }
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        oCatSS->Abfrage();
        state.SetIterationTime(std::max(0.0, std::chrono::duration<double>(Uhr::now() - t0).count() - 0.150));
    }
    oCatSS->close_(false, u"bench", true);
    state.SetLabel("Ziel 5 ms neben 150 ms Wartezeit");
}

void BM_CatStumm(benchmark::State& state) {
    kv::test::TPtyRig rig(1, 65);
    if (!CatAuf(rig, 36, 1, 65)) {
        state.SkipWithError("CAT not open");
        return;
    }
    rig.art = kv::test::TRigArt::Stumm;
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
        oCatSS->Abfrage();
        ende = true;
        for (int i = 0; i < 5; ++i) CheckSynchronize(20);
        ticker.join();
        groesste = max;
    }
    state.counters["Groesste_Wartezeit_ms"] = double(groesste);
    oCatSS->close_(false, u"bench", true);
    state.SetLabel("Ziel 50 ms");
}

void BM_CatRuhe(benchmark::State& state) {
    kv::test::TPtyRig rig(2, 3);
    if (!CatAuf(rig, 37, 2, 3)) {
        state.SkipWithError("CAT not open");
        return;
    }
    const int sekunden = 10;
    double anteil = 0;
    for (auto _ : state) {
        const double c0 = CpuSekunden();
        const auto t0 = Uhr::now();
        for (int s = 0; s < sekunden; ++s) {
            oCatSS->Abfrage();
            const auto ende = t0 + std::chrono::seconds(s + 1);
            while (Uhr::now() < ende)
                CheckSynchronize(int(std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count()) + 1);
        }
        anteil = (CpuSekunden() - c0) / std::chrono::duration<double>(Uhr::now() - t0).count() * 100.0;
    }
    state.counters["CPU_Prozent"] = anteil;
    oCatSS->close_(false, u"bench", true);
    state.SetLabel("Ziel < 1 %");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {DevicesLinkModule()}, "kv_devices_bench_")) return 1;
    benchmark::RegisterBenchmark("Geraete_Uebergabe", BM_Uebergabe)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Geraete_ReadGPSAnswer", BM_ReadGPSAnswer)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Geraete_Ruhe", BM_Ruhe)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Geraete_RotorStumm", BM_RotorStumm)->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Geraete_CatFrequenz", BM_CatFrequenz)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Geraete_CatBurst", BM_CatBurst)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Geraete_CatKenwood", BM_CatKenwood)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Geraete_CatStumm", BM_CatStumm)->Iterations(2)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Geraete_CatRuhe", BM_CatRuhe)->Iterations(1)->Unit(benchmark::kMillisecond);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
