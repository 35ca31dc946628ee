// The text file viewer of the import assistant on a real grid offscreen: the lines it loads, the
// separated display with its lined-up boundaries, and the fixed-width display.
#include "exchange/import/text_viewer.h"
#include "platform/vcl/forms.h"
#include "test_import_fixture.h"

namespace kvimport {
namespace {

class Viewer : public ::testing::Test {
protected:
    Viewer() : form(new TForm(nullptr)), v(new TQkTextFileViewer(form.get())) {
        v->SetParent(form.get());
        v->SetBounds(0, 0, 600, 300);
    }
    String Datei(const std::string& inhalt) {
        const auto p = tmp / ("v" + std::to_string(++n) + ".txt");
        std::ofstream(p, std::ios::binary) << inhalt;
        return Utf8ToString(p);
    }
    std::vector<std::string> Zeilen(Integer k) const {
        std::vector<std::string> r;
        for (Integer i = 0; i < k; ++i) r.push_back(U8(v->Cells(0, i)));
        return r;
    }
    kvtest::TempFolder tmp;
    int n = 0;
    std::unique_ptr<TForm> form;
    TQkTextFileViewer* v;
};

TEST_F(Viewer, SeparatorsOfAllLinesLineUp) {
    struct TFall {
        std::string inhalt;
        Char trennz, textz;
        bool zusammen;
        std::vector<std::string> zeilen;
    };
    const TFall faelle[] = {
        {"a;;;b\ncc;d\n", u';', 0, true, {"a |b", "cc|d"}},
        {"\"a\";\"b\"\n", u';', u'"', false, {"a|b"}},
        {"a;b;c\ndd;e\nohne\n", u';', 0, false, {"a |b|c", "dd|e", "ohne"}},
        {"a|bb|c\naaa|b|c\n", u'|', 0, false, {"a  |bb|c", "aaa|b |c"}},
        {"a\xFF" "bb\xFF" "c\naaa\xFF" "b\n", u'\u00FF', 0, false, {"a  |bb|c", "aaa|b"}},
        {"a b\naa  b\n", u' ', 0, true, {"a |b", "aa|b"}},
        {"\"x;y\";z\nw;v\n", u';', u'"', false, {"x;y|z", "w  |v"}},
        // beyond 52 columns the separators are marked, not lined up
        {std::string(60, ';') + "\n;;\n", u';', 0, false, {std::string(60, '|'), "||"}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        v->qkTrennzMode = 1;
        v->qkTrennz = f.trennz;
        v->qkTextZeichen = f.textz;
        v->qkTrennzZusammen = f.zusammen;
        v->Setfilename(Datei(f.inhalt));
        v->NeuAufbau();
        EXPECT_EQ(Zeilen(static_cast<Integer>(f.zeilen.size()) + 1),
                  [&] {
                      auto z = f.zeilen;
                      z.push_back("");
                      return z;
                  }());
    }
}

TEST_F(Viewer, OnlyTheRowsOfTheGridAreRead) {
    std::string inhalt;
    for (int i = 1; i <= 150; ++i) inhalt += "Zeile" + std::to_string(i) + "\r\n";
    inhalt += std::string(9000, 'x') + "\n";
    const String d = Datei(inhalt);
    v->Setfilename(d);
    EXPECT_EQ(v->RowCount(), 100);
    EXPECT_EQ(U8(v->Cells(0, 0)), "Zeile1");
    EXPECT_EQ(U8(v->Cells(0, 99)), "Zeile100");
    // The same name again, or an empty one, loads nothing.
    v->SetCells(0, 0, u"geändert");
    v->Setfilename(d);
    v->Setfilename(String());
    EXPECT_EQ(U8(v->Cells(0, 0)), "geändert");
    v->SetIsOpen(false);
    EXPECT_EQ(U8(v->Cells(0, 1)), "");
    // An overlong line is shown cut.
    v->Setfilename(Datei(std::string(9000, 'x') + "\nkurz\n"));
    EXPECT_EQ(v->Cells(0, 0).size(), 8000u);
    EXPECT_EQ(U8(v->Cells(0, 1)), "kurz");
    // UTF-8 and 8-bit lines side by side.
    v->Setfilename(Datei("M\xC3\xBCller\nM\xFCller\n"));
    EXPECT_EQ(Zeilen(2), (std::vector<std::string>{"Müller", "Müller"}));
}

TEST_F(Viewer, AFixedWidthBoundaryStandsInFrontOfItsCharacter) {
    v->qkTrennzMode = 2;
    v->qkTrenner[1] = 5;
    v->Setfilename(Datei("DL1ABC CW\nF5XY\n"));
    v->SetColMode();
    EXPECT_EQ(v->ColCount(), 10);
    EXPECT_EQ(U8(v->Cells(4, 0)), "A");
    EXPECT_EQ(U8(v->Cells(5, 0)), "|B");
    EXPECT_EQ(U8(v->Cells(5, 1)), "|");
    EXPECT_EQ(U8(v->Cells(5, 2)), "");  // no line there
    const Integer w = v->ColWidths(1);
    EXPECT_GT(w, 1);
    EXPECT_GT(v->ColWidths(5), w);
    EXPECT_EQ(v->ColWidths(6), w);
    // Overlong lines get columns for their first characters only.
    v->Setfilename(Datei(std::string(8000, 'x') + "\n"));
    v->SetColMode();
    EXPECT_EQ(v->ColCount(), TQkTextFileViewer::kZeichenspaltenMax + 1);
}

}  // namespace
}  // namespace kvimport
