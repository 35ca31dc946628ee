// The statistics report over the real logbook: totals on real labels, the HTML table written into
// a real file and read back, the print on the PDF printer read back with pdftotext, the map's
// point list, and the colour legend on a real form offscreen.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "foundation/print_service.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/printers.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/statistik_karte.h"
#include "statistics/statistiken.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sttest {
namespace {

using ::testing::ElementsAre;

// The contacts differ in call, entity, date and confirmation while band and mode stay fixed, so
// each new entity adds exactly one to the totals.
TQSO Q(const char* call, const char* dxcc, const char* datum, const char* qslr = "") {
    return {{1, datum}, {2, call}, {3, dxcc}, {5, "EU"}, {16, "SSB"}, {18, "14.200"}, {12, qslr}};
}

// The code is looked up by band name, so the tests do not depend on which letter the band table
// assigns.
String B20() { return String(1, Baender().BandName2Code(u"20m")); }

// Removes blanks only; line breaks stay, so text spread over two lines still does not compare as
// one.
std::string OhneLeer(std::string s) {
    std::erase(s, ' ');
    return s;
}

// Read in binary mode, so the bytes arrive as written, carriage returns included. A file that
// cannot be opened gives an empty string.
std::string LiesDatei(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The map as the report sees it: its point list and the switch for drawing QSOs.
class TKarte : public IStatistikKarte {
public:
    TStringList punkte;
    bool zeichne = false;
    Integer marken = 0;
    TStringList& tsqso() override { return punkte; }
    void setZeichneQSOs(bool v) override { zeichne = v; }
    // Draws nothing. It raises the mark counter and returns the new number through the reference,
    // so successive calls give 1, 2, 3 and so on.
    void SetzeStatistikKarteShape(enumsetStatTyp, const String&, const String&, TPanel*, TImage*, bool, Char, Char,
                                  Integer& letzte, Integer, TdbProject*, TdbPrefix*, TdbUSStateCounty*,
                                  double) override {
        letzte = ++marken;
    }
};

// Runs reports against a real logbook and a hidden set of controls. The report object is shared by
// the whole process and keeps its last result, so it is reset both before and after each test;
// otherwise one test could be answered with the entries of another.
class StatistikBericht : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        // Only the letter L confirms in these tests, which is why the QSOs below carry either L or
        // nothing.
        Setups().getQSL()->BestaetigtZeichen = u"L";
        // The process number in the folder name keeps test programs running at the same time out
        // of each other's files.
        ordner = std::filesystem::temp_directory_path() / ("kv_statbericht_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 200);
        // Panel and labels are created with the form as owner and are freed with it. The raw
        // pointers in the fixture must not be deleted separately.
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(0, 0, 400, 100);
        lw = new TLabel(form.get());
        lw->SetParent(form.get());
        lc = new TLabel(form.get());
        lc->SetParent(form.get());
        form->Show();
        Statistiken().ResetReportStat();
    }
    void TearDown() override {
        Statistiken().ResetReportStat();
        form.reset();
        std::filesystem::remove_all(ordner);
        StatistikTest::TearDown();
    }
    // Stores the QSO in the logbook and then counts it. Both steps are needed, since a report may
    // read either the counters or the QSOs themselves, and the tests expect the same totals from
    // both.
    void Speichere(const TQSO& x) {
        auto q = QSO(x);
        ASSERT_TRUE(q->Add(eDBChangeStd, false)) << x.at(2);
        Add(x);
    }
    // The settings a test may vary, with defaults for a plain count of entities over the totals of
    // bands and modes. A test names just the fields it changes.
    struct TAufruf {
        enumsetStatTyp was = StatSet(stDXCC);
        String baender = u"z", modi = u"z";
        bool druck = false, html = false, karte = false, ausQSOs = false, addiere = false;
        Integer von = 0, bis = 0;
        TFileSS* datei = nullptr;
        IStatistikKarte* map = nullptr;
    };
    // Keeps the long argument list in one place. With neither print nor map requested, the result
    // shows up in the two labels.
    void Bericht(const TAufruf& a) {
        TStatCheckValues14 erw{};
        Statistiken().ReportStat(a.was, String(), lw, lc, a.baender, a.modi, a.druck, a.karte, panel, nullptr, 0,
                                 a.ausQSOs, false, nullptr, erw, a.von, a.bis, false, String(), nullptr, a.html, a.datei,
                                 logbuch, String(), a.addiere, u"Statistik", nullptr, a.map, 1.0, false, false);
    }
    // The HTML lines of one report into a new file, read back.
    std::vector<std::string> Html(TAufruf a) {
        const auto pfad = ordner / "bericht.html";
        std::filesystem::remove(pfad);
        // The earlier file is removed first, so lines of a previous report cannot be mistaken for
        // new ones when a test prints several times.
        TFileSS d(Utf8ToString(pfad.string()), eFileText, true, false, 0);
        EXPECT_TRUE(d.open());
        // HTML output is a form of printing here, so both switches are set. The settings were
        // passed by value, and the caller's copy stays unchanged for the next comparison.
        a.druck = a.html = true;
        a.datei = &d;
        Bericht(a);
        // The file is closed before it is read, so that buffered lines are on disk.
        d.close(true);
        std::vector<std::string> r;
        std::istringstream in(LiesDatei(pfad));
        for (std::string l; std::getline(in, l);) {
            // Drops the carriage return that getline leaves at the end, so expected lines can be
            // written without it.
            if (!l.empty() && l.back() == '\r') l.pop_back();
            r.push_back(AnsiToUtf8(l));
        }
        return r;
    }
    static std::string AnsiToUtf8(const std::string& s) { return U8(AnsiToString(s)); }
    static std::string Zelle(const std::string& t) { return "<td class='inhalt'><p class='inhalt'>" + t + "</p></td>"; }
    // The kept result of an earlier report with these settings: n entries, every third confirmed.
    void Vorrat(Integer n, const TAufruf& a) {
        ToStatistiken& s = Statistiken();
        s.tsergebnisreportstat = std::make_unique<TStringList>();
        // An entry holds name, confirmed mark, band and mode, separated by semicolons. Numbers
        // divisible by three get the mark x: E0 and E3 are confirmed, E1 and E2 are not.
        for (Integer i = 0; i < n; ++i) s.tsergebnisreportstat->Add(u"E" + IntToStr(i) + (i % 3 ? u";;z;z" : u";x;z;z"));
        // These fields record which settings the kept result belongs to. They have to agree with
        // the following call, or the report evaluates the logbook again and the prepared entries
        // are lost.
        s.altwas = a.was;
        s.altstatdxcc.clear();
        s.altsuchbaender = a.baender;
        s.altsuchmodi = a.modi;
        s.altstatbestaetigtzeichen.clear();
        s.altprojectnr = logbuch->autore();
        s.altreporteinzelmodi = false;
        s.altseinzelmodi.clear();
        s.altaufkarte = a.karte;
        s.altDatumvon = a.von;
        s.altDatumbis = a.bis;
        s.altnurneuechecked = s.altmitdeleted = s.altnurbestaetigtIOTADOK = false;
        s.altwkdges = n;
        // The count of confirmed entries is n divided by three, rounded up. For n = 8 these are
        // entries 0, 3 and 6, and (8 + 2) / 3 gives 3.
        s.altconfges = (n + 2) / 3;
    }
    // Builds the expected totals line from the translated labels, so the comparison does not
    // depend on the language in use.
    std::string Summe(Integer w, Integer c) {
        return "<p>" + U8(Uebersetze(u"Gesamt  gearbeitet:")) + std::to_string(w) + "  " + U8(Uebersetze(u"bestätigt:")) +
               std::to_string(c) + "</p>";
    }

    std::filesystem::path ordner;
    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
    TLabel *lw = nullptr, *lc = nullptr;
};

TEST_F(StatistikBericht, CountModeShowsTheTotalsInTheLabels) {
    // An empty logbook must give formatted zeros, not empty labels.
    Bericht({});
    EXPECT_EQ(U8(lw->Caption()), U8(Strings().PunktStr(0, 5, 0)));
    EXPECT_EQ(U8(lc->Caption()), U8(Strings().PunktStr(0, 5, 0)));
    Speichere(Q("DL1AA", "DL", "2020-01-01", "L"));
    Speichere(Q("F1AA", "F", "2020-01-02"));
    Speichere(Q("I1AA", "I", "2020-01-03", "L"));
    Bericht({});
    EXPECT_EQ(U8(lw->Caption()), U8(Strings().PunktStr(3, 5, 0)));
    EXPECT_EQ(U8(lc->Caption()), U8(Strings().PunktStr(2, 5, 0)));
    // Over the QSOs the same totals.
    lw->SetCaption(u"-");
    Bericht({.baender = String(), .modi = String(), .ausQSOs = true});
    EXPECT_EQ(U8(lw->Caption()), U8(Strings().PunktStr(3, 5, 0)));
    EXPECT_EQ(U8(lc->Caption()), U8(Strings().PunktStr(2, 5, 0)));
    // Band by band without bands: nothing counted.
    Bericht({.baender = String(), .addiere = true});
    EXPECT_EQ(U8(lw->Caption()), U8(Strings().PunktStr(0, 5, 0)));
    EXPECT_EQ(U8(lc->Caption()), U8(Strings().PunktStr(0, 5, 0)));
}

TEST_F(StatistikBericht, TheHtmlTableLaysFiveEntriesARowAndMarksConfirmedOnes) {
    const char* land[] = {"DL", "F", "G", "I", "OH", "SM"};
    // Only the second entity, F, gets the confirming letter, so exactly one mark is expected in
    // the table.
    for (int i = 0; i < 6; ++i) Speichere(Q("X1X", land[i], "2020-01-01", i == 1 ? "L" : ""));
    const auto h = Html({});
    const std::string kopf = "<td class='kopf'><p class='kopf'>" + U8(Statistiken().GetStatString(StatSet(stDXCC), 1)) +
                             "</p></td>";
    const std::string leer = "<td class='kopf'><p class='kopf'>&nbsp;</p></td>";
    // Each entry takes two cells, name and mark, so five entries fill ten cells, and the row tags
    // make that twelve lines.
    std::vector<std::string> soll = {"<tr>", kopf, leer, kopf, leer, kopf, leer, kopf, leer, kopf, leer, "</tr>", "<tr>"};
    for (const char* z : {"DL", "&nbsp;", "F", "(c)", "G", "&nbsp;", "I", "&nbsp;", "OH", "&nbsp;"}) soll.push_back(Zelle(z));
    soll.push_back("</tr>");
    soll.push_back("<tr>");
    soll.push_back(Zelle("SM"));
    // The sixth entry opens a second row. Its name takes one cell, and nine blank ones fill the
    // row up to ten.
    for (int i = 0; i < 9; ++i) soll.push_back(Zelle("&nbsp;"));
    soll.push_back("</tr>");
    soll.push_back(Summe(6, 1));
    soll.push_back("<p>c = " + U8(Uebersetze(u"bestätigt (confirmed)")) + "</p>");
    EXPECT_EQ(h, soll);
}

TEST_F(StatistikBericht, AnEntryFromTheUserIsWrittenAsItsText) {
    // Field 60 supplies free text containing markup characters. They must reach the file as
    // entities, or the browser would read them as tags.
    Speichere({{1, "2020-01-01"}, {2, "DL1AA"}, {3, "DL"}, {16, "SSB"}, {18, "14.200"}, {60, "<b>A&B"}});
    const auto h = Html({.was = StatSet(stLog1), .baender = String(), .modi = String(), .ausQSOs = true});
    EXPECT_NE(std::find(h.begin(), h.end(), Zelle("&lt;b&gt;A&amp;B")), h.end());
}

TEST_F(StatistikBericht, ARepeatedReportUsesTheKeptEntriesWithTheirTotals) {
    Speichere(Q("DL1AA", "DL", "2020-01-01", "L"));
    Speichere(Q("F1AA", "F", "2020-01-02"));
    const TAufruf a{.baender = String(), .modi = String(), .ausQSOs = true, .bis = Dates().DateStringToDate(u"2030-01-01", u"yyyy-mm-dd")};
    const auto erst = Html(a);
    // The totals are the second line from the end, because the explanation of the mark c follows
    // them.
    EXPECT_EQ(erst[erst.size() - 2], Summe(2, 1));
    // A new entity is not seen while the settings stay the same, and the totals stay real.
    Speichere(Q("I1AA", "I", "2020-01-03", "L"));
    EXPECT_EQ(Html(a), erst);
    // A count between the prints leaves the kept entries as they are.
    Bericht({.baender = String(), .modi = String(), .ausQSOs = true});
    EXPECT_EQ(U8(lw->Caption()), U8(Strings().PunktStr(3, 5, 0)));
    EXPECT_EQ(Html(a), erst);
    // Another end day evaluates again.
    TAufruf b = a;
    b.bis += 1;
    const auto neu = Html(b);
    EXPECT_EQ(neu[neu.size() - 2], Summe(3, 2));
}

TEST_F(StatistikBericht, ThirtyThousandEntriesAreAllWrittenInRowsOfFive) {
    const TAufruf a{};
    // No QSO is stored in this test, so the entries can come only from the prepared result.
    Vorrat(30000, a);
    const auto h = Html(a);
    // Header row, 6000 rows of 12 lines, the two paragraphs.
    ASSERT_EQ(h.size(), 12u + 6000u * 12u + 2u);
    // 30000 divides evenly by five, so the last row needs no filling. Entry 29999 leaves a
    // remainder of 2 when divided by three, hence its blank mark cell ahead of the closing row tag
    // and the two paragraphs.
    EXPECT_EQ(h[h.size() - 4], Zelle("&nbsp;"));
    EXPECT_EQ(h[h.size() - 5], Zelle("E29999"));
    EXPECT_EQ(h[h.size() - 2], Summe(30000, 10000));
}

TEST_F(StatistikBericht, ThePrintRepeatsItsHeaderOnEveryPageAndEndsWithTheTotals) {
    Printer().EnableRasterPrinter(true);
    const auto l = Printer().Printers();
    const auto it = std::find(l.begin(), l.end(), String(TPrinter::PdfPrinterName()));
    ASSERT_NE(it, l.end());
    // The printer is chosen by its position in the list, so the index is worked out from the
    // iterator found above.
    Printer().SetPrinterIndex(Integer(it - l.begin()));
    Printer().ResetDevMode();
    const auto pdf = ordner / "bericht.pdf";
    Printer().SetPdfFileName(Utf8ToString(pdf.string()));
    PrintSS().resetPageParam(true);
    // One band and one mode are selected instead of the totals, so that the page header has a band
    // name to show, which is checked on every page below.
    const TAufruf a{.baender = B20(), .modi = String(1, Modi().GetModeCode(u"SSB")), .druck = true};
    Vorrat(900, a);
    Bericht(a);
    std::string text;
    // The dash sends the extracted text to standard output. If the tool is missing, its error
    // message is discarded, the text stays empty and the assertion after the loop stops the test.
    if (FILE* f = popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        pclose(f);
    }
    ASSERT_FALSE(text.empty());
    std::vector<std::string> seiten;
    // Splits the text at the form feeds that separate pages. A piece holding nothing but blanks
    // and line breaks is dropped, such as the one after a final form feed: two pages that each end
    // in a form feed give three pieces, of which two are kept.
    for (std::size_t a0 = 0, e; a0 <= text.size(); a0 = e + 1) {
        e = text.find('\f', a0);
        if (e == std::string::npos) e = text.size();
        if (text.find_first_not_of(" \n", a0) < e) seiten.push_back(text.substr(a0, e - a0));
    }
    // With a single page the repeated header would prove nothing, so at least two are required.
    ASSERT_GE(seiten.size(), 2u);
    for (const auto& s : seiten) {
        EXPECT_NE(s.find("Korvane"), std::string::npos);
        EXPECT_NE(s.find("Statistik"), std::string::npos);
        EXPECT_NE(s.find(U8(Uebersetze(u"Auswahloptionen")) + ":"), std::string::npos);
        EXPECT_NE(s.find(U8(Baender().Code2BandName(B20()[0], false))), std::string::npos) << s.substr(0, 400);
    }
    // Entry 0 is confirmed, so the printed mark follows its name. Together with E899 this covers
    // both ends of the list.
    EXPECT_NE(seiten[0].find("E0 (c)"), std::string::npos);
    EXPECT_NE(text.find("E899"), std::string::npos);
    // The layout of the text may widen blanks: compared without them.
    const std::string letzte = OhneLeer(seiten.back());
    // 900 entries with every third confirmed give 300.
    EXPECT_NE(letzte.find(OhneLeer(U8(Uebersetze(u"Gesamt  gearbeitet:")) + "900" + U8(Uebersetze(u"bestätigt:")) + "300")),
              std::string::npos);
    EXPECT_NE(letzte.find(OhneLeer("c = " + U8(Uebersetze(u"bestätigt (confirmed)")))), std::string::npos);
}

TEST_F(StatistikBericht, TheMapOfTheNewLayoutsGetsOnePointPerEntry) {
    // The colour scheme is a shared setting. It is put back right after the report and before the
    // checks, so a failing assertion there cannot leave the new layout switched on for later
    // tests.
    const enumFarbschema alt = Setups().getLayout()->FarbschemaIntern;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaNachtKV7;
    ASSERT_TRUE(Setups().KV7Fkt(eKV7FktNurNeuLayout));
    TKarte karte;
    // An old point that the report must clear away: eight points are expected afterwards, not
    // nine.
    karte.punkte.Add(u"alt");
    const TAufruf a{.was = StatSet(stLoc4), .karte = true, .map = &karte};
    Statistiken().tsergebnisreportstat.reset();
    Vorrat(8, a);
    // Replaces the unconfirmed entry E7 with a confirmed locator, giving a marked entry at a known
    // position.
    Statistiken().tsergebnisreportstat->Put(7, u"JO31;x;z;z");
    // The kept entries count as a result of these settings; the map lists them in order.
    Bericht(a);
    Setups().getLayout()->FarbschemaIntern = alt;
    EXPECT_TRUE(karte.zeichne);
    ASSERT_EQ(karte.punkte.Count(), 8);
    // A point holds its index, the name twice and a J if confirmed. Entry 1 is unconfirmed, so its
    // last part stays empty.
    EXPECT_EQ(U8(karte.punkte[7]), "7;JO31;JO31;J");
    EXPECT_EQ(U8(karte.punkte[1]), "1;E1;E1;");
}

TEST_F(StatistikBericht, TheLegendNamesTheKindsLongAndShort) {
    ToSetupQSL& qsl = *Setups().getQSL();
    qsl.QSLart[2] = u"eQSL-Bestätigung";
    qsl.QSLart[3] = u"LoTW";
    qsl.QSLart[4] = String();
    qsl.QSLart[5] = u"Büro";
    qsl.QSLfarbe_gc[2] = 0x00AA00;
    TForm f(nullptr);
    f.SetBounds(0, 0, 260, 240);
    auto* rahmen = new TPanel(&f);
    rahmen->SetParent(&f);
    rahmen->SetAlign(alClient);
    // The frame starts hidden, so its visibility checked later must come from the legend call.
    rahmen->SetVisible(false);
    std::array<TPanel*, 6> p{};
    std::array<TLabel*, 6> l{};
    for (int i = 0; i < 6; ++i) {
        p[i] = new TPanel(&f);
        p[i]->SetParent(rahmen);
        p[i]->SetBounds(8, 8 + 24 * i, 18, 18);
        l[i] = new TLabel(&f);
        l[i]->SetParent(rahmen);
        l[i]->SetBounds(34, 9 + 24 * i, 200, 18);
    }
    // Passing the frame asks for the long texts, passing null for the short ones. A caption whose
    // colour panel is hidden is marked as such, so one list checks both texts and visibility.
    auto lege = [&](bool lang) {
        Statistiken().InitPanelStatLegende(lang ? rahmen : nullptr, p[0], p[1], p[2], p[3], p[4], p[5], l[0], l[1],
                                           l[2], l[3], l[4], l[5]);
        std::vector<std::string> r;
        for (int i = 0; i < 6; ++i) r.push_back(U8(l[i]->Caption()) + (p[i]->Visible() ? "" : " (hidden)"));
        return r;
    };
    // The first two texts are fixed and translated, the other four come from the setup. The kind
    // with an empty name gets an empty caption, and its colour panel is hidden.
    EXPECT_THAT(lege(true), ElementsAre(U8(Uebersetze(u"gearbeitet")), U8(Uebersetze(u"QSL-Karte")), "eQSL-Bestätigung",
                                        "LoTW", " (hidden)", "Büro"));
    EXPECT_TRUE(rahmen->Visible());
    EXPECT_EQ(p[0]->Color(), Setups().FarbeStatEmpfang_gc);
    EXPECT_EQ(p[2]->Color(), TColor(0x00AA00));
    f.Show();
    SaveFormScreenshot(&f, u"statistik_legende_lang");
    // In the short form a setup name is cut to six characters: eQSL-Bestätigung becomes eQSL-B,
    // while LoTW and Büro already fit.
    EXPECT_THAT(lege(false), ElementsAre(U8(Uebersetze(u"gearb.")), U8(Uebersetze(u"QSL-K.")), "eQSL-B", "LoTW",
                                         " (hidden)", "Büro"));
    SaveFormScreenshot(&f, u"statistik_legende_kurz");
}

}  // namespace
}  // namespace sttest
