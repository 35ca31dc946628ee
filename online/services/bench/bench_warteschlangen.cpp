// The road of saved QSOs to the services, on the running program's logbook, against an online-log
// portal of the benchmark's own on 127.0.0.1:
// - one saved QSO queued for the online log and eQSL (QSOSenden on the UI thread), goal at most 1 ms;
// - one hand-over of 1,000 queued elements to the worker, goal at most 5 ms;
// - 1,000 queued online-log QSOs sent and acknowledged by the portal, goal at most 10 s;
// - a stop noticed by a running send pass, goal at most 100 ms;
// - the LoTW report check over a report of 50,000 records, goal at most 1 s.
#include "calls/calls_modules.h"
#include "calls/web_lotw.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/services/extern_fkt.h"
#include "online/services/lotw_fkt.h"
#include "online/services/services_modules.h"
#include "online/services/web_qso_austausch.h"
#include "online/web/web_modules.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

using Uhr = std::chrono::steady_clock;

kvtest::HttpServer* g_portal = nullptr;

std::unique_ptr<TdbQSO> QSO(TdbProject* lb, Integer i) {
    auto q = std::make_unique<TdbQSO>(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q->Clear();
    q->LbSet(2, u"F" + IntToStr(i % 10) + u"AA");
    q->LbSet(3, u"F");
    q->LbSet(1, u"2024-01-31");
    q->LbSet(28, u"12:00");
    q->LbSet(16, u"CW");
    q->LbSet(17, u"20m");
    return q;
}

// n online-log elements in the queue, each aimed at the portal.
void Fuelle(Integer n) {
    TdbProject* lb = Projecte().aktProject;
    auto q = QSO(lb, 0);
    TExternFkt& x = ExternFkt();
    x.OnlineLog_warteschlangeauto.clear();
    x.OnlineLog_kopie.clear();
    for (Integer i = 0; i < n; ++i) {
        q->LbSet(2, u"F" + IntToStr(i) + u"AA");
        x.OnlineLog_QSOsenden(lb, *q, eExternSendenAddEingabe);
        x.OnlineLog_warteschlangeauto.back().login.basis = Utf8ToString(g_portal->Basis());
    }
}

// n queued elements handed over for the worker's pass, and the pass's session.
void Uebergib(Integer n, TOnlineLogSitzung& s) {
    Fuelle(n);
    ExternFkt().OnlineLog_LEThreadangefordert = true;
    ExternFkt().OnlineLog_WarteSchlangeAnThread();
    s.Ordner = IncludeTrailingPathDelimiter(Setups().DirTemp());
}

void BM_QSOSenden(benchmark::State& state) {
    TdbProject* lb = Projecte().aktProject;
    const ToSetupExtern alt = *Setups().getExtern();
    // The online log and eQSL both take the logbook's entries.
    Setups().getExtern()->NutzeCloudOnlineLog = true;
    Setups().getExtern()->Datenschutz_autoexport = true;
    lb->setwebdbauto(eExternWebDBOnlineLog, eWebdbAutoEingabe);
    lb->setwebdbauto(eExternWebDBEQSL, eWebdbAutoEingabe);
    auto q = QSO(lb, 1);
    Integer n = 0;
    for (auto _ : state) {
        if (++n % 1000 == 0) {
            ExternFkt().OnlineLog_warteschlangeauto.clear();
            ExternFkt().eQSL_warteschlangeauto.clear();
        }
        const auto a = Uhr::now();
        WebQSOAustauschDBFkt().QSOSenden(lb, *q, eExternSendenAddEingabe);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
    }
    if (ExternFkt().OnlineLog_warteschlangeauto.empty() || ExternFkt().eQSL_warteschlangeauto.empty())
        state.SkipWithError("nothing queued");
    ExternFkt().OnlineLog_warteschlangeauto.clear();
    ExternFkt().eQSL_warteschlangeauto.clear();
    lb->setwebdbauto(eExternWebDBOnlineLog, eWebdbAutoNicht);
    lb->setwebdbauto(eExternWebDBEQSL, eWebdbAutoNicht);
    *Setups().getExtern() = alt;
}

void BM_Uebergabe1000(benchmark::State& state) {
    for (auto _ : state) {
        Fuelle(1000);
        ExternFkt().OnlineLog_LEThreadangefordert = true;
        const auto a = Uhr::now();
        const bool ok = ExternFkt().OnlineLog_WarteSchlangeAnThread();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        if (!ok || ExternFkt().OnlineLog_kopie.size() != 1000) state.SkipWithError("hand-over");
    }
}

void BM_OnlineLog1000(benchmark::State& state) {
    for (auto _ : state) {
        TOnlineLogSitzung s;
        Uebergib(1000, s);
        const std::size_t vorher = g_portal->Anfragen().size();
        const auto a = Uhr::now();
        // The worker's pass runs on a thread of its own, as in the program.
        std::thread t([&] { ExternFkt().OnlineLog_Pass(s, ExternFkt().OnlineLog_kopie, [] { return false; }); });
        t.join();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        std::size_t gesendet = 0;
        const auto anfragen = g_portal->Anfragen();
        for (std::size_t i = vorher; i < anfragen.size(); ++i)
            if (anfragen[i].find("/mylog/addQSO.htm") != std::string::npos) ++gesendet;
        state.counters["gesendet"] = double(gesendet);
        if (gesendet != 1000) state.SkipWithError("not every QSO reached the portal");
    }
}

void BM_StopImLauf(benchmark::State& state) {
    for (auto _ : state) {
        TOnlineLogSitzung s;
        Uebergib(1000, s);
        const std::size_t vorher = g_portal->Anfragen().size();
        std::atomic<bool> stop{false};
        std::thread t([&] { ExternFkt().OnlineLog_Pass(s, ExternFkt().OnlineLog_kopie, [&] { return stop.load(); }); });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto a = Uhr::now();
        stop = true;
        t.join();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        // A pass that had sent everything before the stop measures nothing but the join.
        std::size_t gesendet = 0;
        const auto anfragen = g_portal->Anfragen();
        for (std::size_t i = vorher; i < anfragen.size(); ++i)
            if (anfragen[i].find("/mylog/addQSO.htm") != std::string::npos) ++gesendet;
        state.counters["gesendet"] = double(gesendet);
        if (gesendet == 0 || gesendet >= 1000) state.SkipWithError("the stop did not fall inside the pass");
    }
}

void BM_Checkadi50000(benchmark::State& state) {
    TdbProject* lb = Projecte().aktProject;
    const std::string pfad = StringToUtf8(TdbwebLotW::ReportDatei(lb->Name()));
    {
        std::ofstream f(pfad, std::ios::binary);
        f << "ARRL Logbook of the World Status Report\r\nGenerated at 2024-03-06\r\n"
          << "<APP_LoTW_LASTQSL:19>2024-03-05 10:22:33\r\n<eoh>\r\n";
        for (int i = 0; i < 50000; ++i)
            f << "<CALL:6>F" << (10000 + i) % 100000 << "<BAND:3>20M<MODE:2>CW<QSO_DATE:8>20240131<TIME_ON:6>120000"
              << "<QSL_RCVD:1>Y<QSLRDATE:8>20240301\r\n<eor>\r\n";
    }
    for (auto _ : state) {
        String seit;
        const auto a = Uhr::now();
        const bool ok = LotWFkt().checkadi(lb, seit);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        if (!ok || seit != u"2024-03-04") state.SkipWithError("report check");
    }
    std::filesystem::remove(pfad);
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), OnlineWebModule(), CallsModule(),
                                   OnlineServicesModule()}, "kv_queue_bench_"))
        return 1;
    kvtest::HttpServer portal;
    g_portal = &portal;
    portal.Setze("/mylog/login.htm", {200, "---LOK---\r\n", "", 0});
    portal.Setze("/mylog/addQSO.htm", {200, "gespeichert\r\n", "", 0});
    benchmark::RegisterBenchmark("Dienste_QSOSenden", BM_QSOSenden)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
    benchmark::RegisterBenchmark("Dienste_Uebergabe_1000", BM_Uebergabe1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::RegisterBenchmark("OnlineLog_1000_QSOs", BM_OnlineLog1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("OnlineLog_Stop_im_Lauf", BM_StopImLauf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("LotW_checkadi_50000", BM_Checkadi50000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
