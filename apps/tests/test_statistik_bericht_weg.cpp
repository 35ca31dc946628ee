// The statistics report through the real program: QSOs saved with F10 in the QSO entry are
// counted by the running counter module; the report shows the DXCC totals on real labels, writes
// them as HTML into a real file and prints them on the PDF printer, both read back.
#include "apps/tests/common/laufendes_programm.h"

#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "foundation/print_service.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/printers.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/statistiken.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <cstdio>
#include <fstream>

namespace {

// Three QSOs are typed into the entry and saved, and the same report call then runs three times:
// for the labels alone, into an open HTML file and onto the PDF printer. The fixture holds the
// typing and the long report call, so the runs differ only in their two switches and the file. The
// printed PDF is turned back into text with the external tool pdftotext, which the test therefore
// needs.
std::string U8(const String& s) { return StringToUtf8(s); }

// Used on both sides of a search, since pdftotext -layout pads with blanks to keep columns. Line
// breaks stay, so a match must still lie on one line.
std::string OhneLeer(std::string s) {
    std::erase(s, ' ');
    return s;
}

class StatistikBerichtWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_statbericht_weg_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
    }
    // The call is entered and left with Tab before mode and frequency are set; each field is
    // emptied first so that text already in it does not mix with the typed text.
    void Neu(TLogEingabeAM& le, const char16_t* call, const char16_t* freq) {
        le.Felder.ecall->SetText(String());
        kv::test::TippeText(le.Felder.ecall, call);
        kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
        Pumpe();
        le.Felder.eMode->SetText(String());
        kv::test::TippeText(le.Felder.eMode, u"CW");
        le.Felder.efreq1->SetText(String());
        kv::test::TippeText(le.Felder.efreq1, freq);
        kv::test::DrueckeTaste(le.Felder.eMode, VK_F10);
        Pumpe();
        // Switched off after each save so that this timer does not fire while the next QSO is
        // typed.
        le.TimerSpeichern->SetEnabled(false);
    }
    // With druck and html both false only the labels are filled; both true writes HTML to datei,
    // and druck alone prints.
    void Bericht(TLabel* a, TLabel* b, bool druck, bool html, TFileSS* datei) {
        TStatCheckValues14 erw{};
        Statistiken().ReportStat(StatSet(stDXCC), String(), a, b, u"z", u"z", druck, false, nullptr, nullptr, 0, false,
                                 false, nullptr, erw, 0, 0, false, String(), nullptr, html, datei,
                                 Projecte().getAktProject(), String(), false, u"DXCC", nullptr, nullptr, 1.0, false,
                                 false);
    }
};

TEST_F(StatistikBerichtWeg, TheReportCountsPrintsAndWritesTheSavedQSOs) {
    TLogEingabeAM& le = OeffneEingabe();
    Neu(le, u"DL1ABC", u"14,025");
    Neu(le, u"F5XYZ", u"7,010");
    Neu(le, u"DL2DEF", u"21,010");
    // The message is evaluated only on failure, so front() is never called on an empty list.
    ASSERT_TRUE(boxen.empty()) << boxen.front();

    TForm f(nullptr);
    auto* a = new TLabel(&f);
    a->SetParent(&f);
    auto* b = new TLabel(&f);
    b->SetParent(&f);
    Bericht(a, b, false, false, nullptr);
    // DL1ABC and DL2DEF are one entity and F5XYZ is the second, hence 2 worked from three QSOs;
    // none was marked confirmed, hence 0.
    EXPECT_EQ(U8(a->Caption()), U8(Strings().PunktStr(2, 5, 0)));
    EXPECT_EQ(U8(b->Caption()), U8(Strings().PunktStr(0, 5, 0)));

    // HTML: the two entities in the first row and the totals.
    const auto html = wurzel / "bericht.html";
    {
        TFileSS d(Utf8ToString(html.string()), eFileText, true, false, 0);
        ASSERT_TRUE(d.open());
        Statistiken().ResetReportStat();
        Bericht(a, b, true, true, &d);
        // Closed before the file is read back, as output still buffered would be missing from the
        // text.
        d.close(true);
    }
    std::ifstream in(html, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("<td class='inhalt'><p class='inhalt'>DL</p></td>"), std::string::npos) << text;
    EXPECT_NE(text.find("<td class='inhalt'><p class='inhalt'>F</p></td>"), std::string::npos);
    EXPECT_NE(text.find(StringToAnsi(Uebersetze(u"Gesamt  gearbeitet:")) + "2  "), std::string::npos);

    // The print on the PDF printer.
    Printer().EnableRasterPrinter(true);
    const auto l = Printer().Printers();
    const auto it = std::find(l.begin(), l.end(), String(TPrinter::PdfPrinterName()));
    ASSERT_NE(it, l.end());
    // The index is the position in the printer list, so a match on the first entry gives 0.
    Printer().SetPrinterIndex(Integer(it - l.begin()));
    Printer().ResetDevMode();
    const auto pdf = wurzel / "bericht.pdf";
    Printer().SetPdfFileName(Utf8ToString(pdf.string()));
    PrintSS().resetPageParam(true);
    Bericht(a, b, true, false, nullptr);
    std::string gedruckt;
    // If the tool cannot run, its error text is dropped and gedruckt stays empty, so the searches
    // below fail.
    if (FILE* p = popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) gedruckt.append(buf, n);
        pclose(p);
    }
    EXPECT_NE(gedruckt.find("Korvane"), std::string::npos) << gedruckt;
    EXPECT_NE(gedruckt.find("DXCC"), std::string::npos);
    // Joining label, 2, label and 0 into one search text ties each number to its own label.
    EXPECT_NE(OhneLeer(gedruckt).find(OhneLeer(U8(Uebersetze(u"Gesamt  gearbeitet:")) + "2" +
                                              U8(Uebersetze(u"bestätigt:")) + "0")),
              std::string::npos)
        << gedruckt;
}

}  // namespace
