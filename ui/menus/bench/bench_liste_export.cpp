// The CSV, fixed-width text and HTML export of a list of 100,000 rows with 20 columns each, as
// the writers receive them from a list window: at most 5 s and 50 MB. The counter `MB` is the
// growth of the process's peak resident memory during the run.
#include "foundation/folder_list.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/menus/liste_export.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The columns are filled in groups of five kinds, so 20 columns hold each kind four times.
constexpr int kZeilen = 100000, kSpalten = 20;

// Answers the writers' questions about the list with fixed values: 20 columns of width 80, every
// layout allowed, and a layout change that does nothing.
class Liste : public IqkBrowListenausgabe {
public:
    enumbrLayoutInhalt brLayout() const override { return ebrLayoutLang; }
    bool brLayoutErlaubt(enumbrLayoutInhalt) const override { return true; }
    void ChangebrLayout(enumbrLayoutInhalt, bool, Integer, bool) override {}
    Integer getBrowTyp() const override { return 1; }
    Integer GridColCount() const override { return kSpalten; }
    Integer GridColWidths(Integer, bool, bool) const override { return 80; }
    String GridColCaption(Integer i) const override { return u"Spalte " + IntToStr(i + 1); }
    Integer GridFontSize() const override { return 10; }
};

// Rows like those of a logbook list: calls, dates, times, bands, names, a note with a ";".
class Bereich : public TZDVonBis {
public:
    // Puts the walk back to row 0, so one object could be walked again.
    bool Erste() override {
        i_ = 0;
        return true;
    }
    // Answers 0 for every row, so nothing is skipped and the writer handles the full count.
    Byte Check(RowRec& row) override {
        String zeile;
        const String n = IntToStr(i_);
        for (int c = 0; c < kSpalten; ++c) {
            // Row 61 starts with DL61, 2026-05-01, 12:1, Jürgen Müller and 14.074, then the same
            // five repeat.
            switch (c % 5) {
                case 0: zeile += u"DL" + n; break;
                case 1: zeile += u"2026-05-01"; break;
                case 2: zeile += u"12:" + IntToStr(i_ % 60); break;
                case 3: zeile += u"Jürgen Müller"; break;
                default: zeile += u"14.074"; break;
            }
            // Each field ends with the separator, the last one too.
            zeile += u';';
        }
        // The writers get the row as ANSI bytes, so the umlauts of the name go through the
        // conversion.
        row.Row = StringToAnsi(zeile);
        return 0;
    }
    // Counts first and compares then: after row 99999 the counter reaches 100000 and the walk
    // ends, which makes exactly kZeilen rows.
    bool Naechste() override { return ++i_ < kZeilen; }

private:
    int i_ = 0;
};

// Gives the peak resident memory in kB; std::stol skips the blanks after "VmHWM:" and stops before
// the unit. Without that line the answer is 0.
long SpitzeKB() {
    std::ifstream in("/proc/self/status");
    std::string z;
    while (std::getline(in, z))
        if (z.rfind("VmHWM:", 0) == 0) return std::stol(z.substr(6));
    return 0;
}

// On Linux, writing 5 here sets the peak back to the present resident size. Without it the peak of
// an earlier run would hide the growth of the next.
void SpitzeZuruecksetzen() { std::ofstream("/proc/self/clear_refs") << "5"; }

// art chooses the writer: 0 is CSV, 1 fixed-width text, 2 HTML.
void Export(benchmark::State& state, int art) {
    const std::string datei = (std::filesystem::temp_directory_path() / "kv_bench_liste").string();
    Verzeichnisse().DatVerzeichnisse = std::make_unique<TStringList>();
    // The 16 in both entries is the number handed to ErstelleDatei below.
    Verzeichnisse().SchreibePrim(Utf8ToString(datei), u"exportl 16", u"");
    Verzeichnisse().SchreibePrim(Utf8ToString(datei), u"htmldruck 16", u"");
    Liste liste;
    double mb = 0;
    for (auto _ : state) {
        Bereich b;
        b.brow = &liste;
        SpitzeZuruecksetzen();
        const long vorher = SpitzeKB();
        const bool ok = art == 2 ? ToolsListeHTMLFkt().ErstelleDatei(b, nullptr, 16)
                                 : ToolsListeCSVFkt().ErstelleDatei(b, nullptr, art == 0, 16);
        // Keeps the largest growth of all iterations, turned from kB into MB.
        mb = std::max(mb, (SpitzeKB() - vorher) / 1024.0);
        if (!ok) state.SkipWithError("export failed");
    }
    state.counters["MB"] = mb;
    // The size has to be read before the file is removed.
    state.counters["Datei_MB"] = double(std::filesystem::file_size(datei)) / (1024 * 1024);
    std::filesystem::remove(datei);
    Verzeichnisse().DatVerzeichnisse.reset();
}

void BM_CSV(benchmark::State& s) { Export(s, 0); }
void BM_Text(benchmark::State& s) { Export(s, 1); }
void BM_HTML(benchmark::State& s) { Export(s, 2); }
BENCHMARK(BM_CSV)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Text)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HTML)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
