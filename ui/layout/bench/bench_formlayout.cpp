// The layout of a plain dialog of about 200 components (caption lines, content panel with rows of
// labels and edits, bottom bar): FormLayout, which ends with FormKv4, at most 20 ms per dialog on
// average, for a bright and a dark generation-7 scheme and for the reference font and a larger
// one (the factor path scales every control). Building and freeing the dialog are not timed.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/styles.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_modul.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/ui_modul.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

template <class T>
T* Neu(TComponent* owner, TWinControl* parent, const String& name = {}) {
    auto* c = new T(owner);
    c->SetParent(parent);
    if (!name.empty()) static_cast<TComponent*>(c)->SetName(name);
    return c;
}

// A dialog as the plain windows are designed: caption lines, a content panel with a subtitle and
// rows of a label and an edit, the bottom bar with its button row (11 components and 2 a row).
std::unique_ptr<TqkForm> Dialog(Integer zeilen) {
    auto f = std::make_unique<TqkForm>(nullptr);
    f->SetCaption(u"Einstellungen");
    f->SetBounds(50, 50, 460, 200 + 28 * zeilen);
    auto* captions = Neu<TPanel>(f.get(), f.get(), u"panelCaptions");
    captions->SetAlign(alTop);
    auto* caption = Neu<TPanel>(f.get(), captions, u"panelCaption");
    caption->SetAlign(alClient);
    auto* caption1 = Neu<TPanel>(f.get(), caption, u"panelCaption1");
    Neu<TLabel>(f.get(), caption1, u"lCaption1")->SetCaption(u"QSO-Vorgaben");
    auto* unten = Neu<TPanel>(f.get(), f.get(), u"panelbuttonsKV4");
    unten->SetAlign(alBottom);
    auto* schalter = Neu<TPanel>(f.get(), unten, u"panelSchalter");
    schalter->SetAlign(alRight);
    Neu<TqkBitBtn>(f.get(), schalter)->SetCaption(u"OK");
    Neu<TqkBitBtn>(f.get(), schalter)->SetCaption(u"Abbrechen");
    auto* inhalt = Neu<TPanel>(f.get(), f.get(), u"panelAllgemein");
    inhalt->SetAlign(alClient);
    auto* untertitel = Neu<TPanel>(f.get(), inhalt, u"panelCaption2");
    untertitel->SetTag(10004);
    Neu<TLabel>(f.get(), untertitel)->SetCaption(u"Rufzeichen und Rapporte");
    for (Integer i = 0; i < zeilen; ++i) {
        auto* l = Neu<TLabel>(f.get(), inhalt);
        l->SetCaption(u"Feld " + IntToStr(i + 1) + u":");
        l->SetBounds(20, 40 + 28 * i, 110, 18);
        auto* e = Neu<TEdit>(f.get(), inhalt);
        e->SetBounds(140, 36 + 28 * i, 260, 24);
        e->SetText(i % 2 ? u"DL1ABC" : u"59");
    }
    return f;
}

struct Programm {
    Programm(enumFarbschema schema, Integer schrift) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        LayoutModulStart();
        ToSetupLayout& l = *oSetups->getLayout();
        l.FarbschemaIntern = schema;
        l.LayoutKv5_intern = 1;
        l.FontSize_ = schrift;
        oLayout->InitThemes(true);
        // One dialog first: font, text-shaping and style caches are filled once in a run.
        std::unique_ptr<TqkForm> f = Dialog(95);
        oLayout->FormLayout(f.get(), true, true);
        f.reset();
        Application->ProcessMessages();
    }
    ~Programm() {
        TStyleManager::SetStyle(u"Windows");
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
    }
};

void FormLayout200(benchmark::State& state) {
    Programm p(enumFarbschema(state.range(0)), Integer(state.range(1)));
    Integer komponenten = 0;
    double summe = 0, langsamste = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TqkForm> f = Dialog(95);
        komponenten = f->ComponentCount();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(oLayout->FormLayout(f.get(), true, true));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        summe += ms;
        langsamste = std::max(langsamste, ms);
        state.PauseTiming();
        f.reset();
        // As the program's message loop would: the events the dialog left are delivered.
        Application->ProcessMessages();
        state.ResumeTiming();
    }
    const double mittel = state.iterations() ? summe / double(state.iterations()) : 0;
    state.counters["komponenten"] = double(komponenten);
    state.counters["mittel_ms"] = mittel;
    state.counters["max_ms"] = langsamste;
    state.counters["ziel_20ms"] = mittel <= 20 ? 1 : 0;  // 1: the goal is met
}

}  // namespace

// Schemes: 3 bright, 5 dark generation 7; font sizes 9 (reference) and 12.
BENCHMARK(FormLayout200)->Args({3, 9})->Args({5, 9})->Args({3, 12})->ArgNames({"schema", "schrift"})->Unit(benchmark::kMillisecond);
