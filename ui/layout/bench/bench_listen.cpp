// Painting figures of lists and menus: a full repaint of a shown string grid of 50 rows × 20
// columns through the engine's cell painters (beside the same grid drawn by its default drawing),
// and a popup menu of 40 items measured and drawn with a dictionary of 20,000 lines.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/menus.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_modul.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/ui_modul.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Umgebung {
    explicit Umgebung(enumFarbschema s) {
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        LayoutModulStart();
        oSetups->getLayout()->FarbschemaIntern = s;
        oSetups->getLayout()->LayoutKv5_intern = 1;
    }
    ~Umgebung() {
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
    }
};

// range(0): 1 the engine's painters with cell buffer and strip cache, 2 without them, 0 the grid's
// own drawing.
void BM_GridRepaint50x20(benchmark::State& state) {
    Umgebung u(eFarbschemaBuntKV7);
    const bool maler = state.range(0) != 0;
    const bool puffer = state.range(0) == 1;
    TqkForm form(nullptr);
    form.SetBounds(0, 0, 1700, 1000);
    auto* g = new TStringGrid(&form);
    g->SetParent(&form);
    g->SetBounds(0, 0, 1680, 980);
    g->SetColCount(20);
    g->SetRowCount(51);
    g->SetDefaultColWidth(80);
    g->SetDefaultRowHeight(18);
    for (Integer c = 0; c < 20; ++c) {
        g->SetCells(c, 0, u"Spalte " + IntToStr(c));
        for (Integer r = 1; r <= 50; ++r) g->SetCells(c, r, c % 3 == 0 ? IntToStr(r * 10 + c) : u"DL" + IntToStr(r) + u"ABC");
    }
    TBitmap fb, vb, kb;
    if (maler) {
        g->SetDefaultDrawing(false);
        g->OnDrawCell = [&](TObject*, Integer c, Integer r, const TRect& rect, TGridDrawState) {
            if (r == 0) oLayout->ZeichneStringGridHeader(g, rect, c, 1.0, false, puffer ? &fb : nullptr, &kb, false);
            else oLayout->ZeichneStringGridRow(g, rect, r, c, puffer ? &fb : nullptr, &vb, r == 5, r == 9, true);
        };
    }
    form.Show();
    Application->ProcessMessages();
    for (auto _ : state) {
        g->Repaint();
        benchmark::ClobberMemory();
    }
    state.SetLabel(!maler ? "default drawing" : puffer ? "engine painters, buffered" : "engine painters");
}
BENCHMARK(BM_GridRepaint50x20)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

// A popup of 40 items (one heading, separators, leading-on items and the date orders) measured and
// drawn item by item, as the menu framework does, with 20,000 dictionary lines loaded.
void BM_Popup40(benchmark::State& state) {
    Umgebung u(eFarbschemaBuntKV7);
    std::vector<std::pair<String, String>> paare;
    for (int i = 0; i < 20000; ++i) paare.emplace_back(u"Text " + IntToStr(i), u"Text en " + IntToStr(i));
    paare.emplace_back(u"Datum", u"Date");
    kv::detail::BuildTextTableFrom(paare);
    TqkForm form(nullptr);
    TPopupMenu menue(&form);
    for (int i = 0; i < 40; ++i) {
        auto* it = new TMenuItem(&form);
        it->SetCaption(i == 0 ? String(u"<h>Sortierung") : i % 10 == 0 ? String(u"-") : i % 7 == 0 ? String(u"Weiter >")
                       : i == 3 ? String(u"Date") : u"Eintrag " + IntToStr(i));
        menue.Items().Add(it);
    }
    TBitmap b(300, 40 * 30);
    for (auto _ : state) {
        Integer y = 0;
        for (int i = 0; i < 40; ++i) {
            TMenuItem* it = menue.Items().Items(i);
            Integer w = 0, h = 0;
            oLayout->GlobPopupMeasureItem(it, b.Canvas(), w, h, &form);
            oLayout->GlobPopupDrawItem(it, b.Canvas(), TRect{0, y, 300, y + h}, i == 5, &form);
            y += h;
        }
        benchmark::DoNotOptimize(b.Canvas().Pixels(1, 1));
    }
    kv::detail::BuildTextTableFrom(UebersetzungsPaare);
}
BENCHMARK(BM_Popup40)->Unit(benchmark::kMillisecond);

}  // namespace
