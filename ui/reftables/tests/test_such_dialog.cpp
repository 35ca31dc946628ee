// The extended search dialog on a list of texts of the test's own: the running count, stopping, the
// hit list without equal lines, the grid heading, the delete button's question and take-over by a
// double click through Execute.
#include "common/reftables_fixture.h"

#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/input_sim.h"
#include "ui/reftables/such_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Drives the search dialog with a data source that holds its texts in a vector, then checks
// labels, grid cells, button states and what the source was asked to do. A search walks the vector
// record by record, and each match goes to the hit list as a line of columns separated by
// semicolons. Deleting and taking over come back to the source, which only notes the lines it
// receives. The source and the dialog point at each other, so a test creates the source first and
// lets it outlive the dialog.
std::string U8(const String& s) { return StringToUtf8(s); }

// A search over a vector of texts: a record is a hit when it holds the term.
class TTextSuche : public TDatenSucheCtrl {
public:
    explicit TTextSuche(std::vector<String> t) : TDatenSucheCtrl(nullptr), texte(std::move(t)) {}
    bool ErsterDatensatz() override {
        // Every search restarts at the first text. With no texts the answer is false, and no
        // record may then be checked.
        pos = 0;
        return !texte.empty();
    }
    // Moves on first and compares afterwards: with four texts the fourth call returns false and
    // leaves pos at 4, where texte[pos] must no longer be read.
    bool NaechsterDatensatz() override { return ++pos < texte.size(); }
    void PruefeDatensatz(TDatenSucheRec& r) override {
        ++geprueft;
        // The comparison minds letter case. The line starts with a semicolon to leave the score
        // column empty, so "DL1AB" is handed over as ";DL1AB;x".
        if (texte[pos].find(r.ename_text) != String::npos) AddTreffer(r, u";" + texte[pos] + u";x");
        // Runs after the hit was added, so the record that triggers the stop still counts. A
        // stoppeBei of 0 never stops; any other value needs dialog to be set.
        if (stoppeBei && geprueft == stoppeBei) dialog->Sucheabbruchangefordert = true;
    }
    void LoescheEintrag(TStrings& l, Integer i) override { geloescht.push_back(U8(l[i])); }
    void InitDatenRec(TDatenSucheRec& r) override {
        // The base fills the record first; the lines after it then replace single fields.
        TDatenSucheCtrl::InitDatenRec(r);
        r.lwo_visible = true;
        r.lwo_caption = u"Es wird im Text gesucht.";
        r.btnLoesch_caption = knopf;
    }
    void UebernehmeTreffer(const String& z) override { genommen = U8(z); }
    void gridkopf(String& k, String& c) override {
        k = kopf;
        c = u"Texte";
    }
    std::vector<String> texte;
    std::size_t pos = 0;
    int geprueft = 0, stoppeBei = 0;
    // Not owned. Zeige sets it, and so does the handler in the Execute test, where the form is not
    // made by Zeige.
    TDatenSucheForm* dialog = nullptr;
    std::vector<std::string> geloescht;
    std::string genommen;
    // Column names separated by semicolons; the first belongs to the score column, which is grid
    // column 0.
    String kopf = u"Treffer;Text;Zusatz";
    String knopf;
};

class SuchDialog : public reftest::RefTest {
protected:
    // The dialog shown without its modal loop, with the term typed.
    std::unique_ptr<TDatenSucheForm> Zeige(TTextSuche& c, const String& term) {
        auto f = std::make_unique<TDatenSucheForm>(nullptr, &c);
        c.dialog = f.get();
        TDatenSucheRec r;
        c.InitDatenRec(r);
        f->DatenInForm(r, true);
        f->Show();
        Application->ProcessMessages();
        // The term goes in last, after the record was loaded and the form shown, so the buttons
        // react to it as they would to typing.
        f->eName->SetText(term);
        return f;
    }
    // The result label after every report of a search over n records with hits at the given
    // positions (1-based).
    static std::vector<std::string> Zaehler(Integer n, std::vector<Integer> treffer) {
        // Hits read "ja" with their number and the others "nein", which does not contain the term
        // "ja". The number keeps the hits distinct.
        std::vector<String> t;
        for (Integer i = 1; i <= n; ++i)
            t.push_back(std::find(treffer.begin(), treffer.end(), i) != treffer.end() ? u"ja" + IntToStr(i) : u"nein");
        TTextSuche c(t);
        TDatenSucheForm f(nullptr, &c);
        std::vector<std::string> labels;
        c.OnFortschritt = [&](enumSucheFortschritt m, Integer a, Integer g, bool& s) {
            f.OnFortschritt(m, a, g, s);
            // The label is read after the dialog has handled the report, and a caption equal to
            // the last one is not stored again. Reports that change nothing therefore leave no
            // trace in the result.
            if (labels.empty() || labels.back() != U8(f.lergebnis->Caption())) labels.push_back(U8(f.lergebnis->Caption()));
        };
        TDatenSucheRec r;
        r.ename_text = u"ja";
        c.DoSuche(r);
        return labels;
    }
};

TEST_F(SuchDialog, TheCountRunsEveryHundredRecordsAndEndsWithTheTotal) {
    const std::string ein = U8(Uebersetze(u"1 Eintrag")), viele = U8(Uebersetze(u"Einträge"));
    EXPECT_EQ(Zaehler(0, {}), (std::vector<std::string>{"0", "0 " + viele}));
    EXPECT_EQ(Zaehler(99, {5}), (std::vector<std::string>{"0", ein}));
    // The hit at 150 is still missing from the report at 100 and present at 200. The total follows
    // as a label of its own, even though the search ends exactly on a full hundred.
    EXPECT_EQ(Zaehler(200, {150}), (std::vector<std::string>{"0", "0 " + viele + "  (100)", ein + " (200)", ein}));
    EXPECT_EQ(Zaehler(300, {10, 250}),
              (std::vector<std::string>{"0", ein + " (100)", ein + " (200)", "2 " + viele + "  (300)", "2 " + viele}));
}

TEST_F(SuchDialog, StartNeedsATermAndEqualLinesShowOnce) {
    TTextSuche c({u"Otto", u"Otto", u"otto", u"Hans"});
    auto f = Zeige(c, u"   ");
    // Three blanks count as no term, so the start button stays disabled.
    EXPECT_FALSE(f->btnstart->Enabled());
    EXPECT_FALSE(f->btnloesch->Enabled());
    f->eName->SetText(u"tto");
    EXPECT_TRUE(f->btnstart->Enabled());
    EXPECT_TRUE(f->btnstart->Default());
    f->btnstartClick();
    // "Otto" twice and "otto" are one line, letter case ignored.
    EXPECT_EQ(f->egrid->RowCount(), 2);
    // Only the length is compared, so it does not matter whether "Otto" or "otto" is the spelling
    // that was kept.
    EXPECT_EQ(U8(f->egrid->Cells(1, 1)).size(), 4u);
    EXPECT_EQ(U8(f->egrid->Cells(0, 1)), "");
    EXPECT_TRUE(f->btnloesch->Enabled());
    EXPECT_TRUE(f->btnneu->Default());
    EXPECT_FALSE(f->btnanhalten->Enabled());
    EXPECT_EQ(U8(f->lCaption1->Caption()), "Texte");
    EXPECT_EQ(U8(f->lwo->Caption()), "Es wird im Text gesucht.");
    EXPECT_TRUE(f->lwo->Visible());
    EXPECT_FALSE(f->cDXCC->Visible());
    reftest::Bild(f.get(), "search_dialog_generic");
    f->btnneuClick();
    // Starting anew clears the hit row and disables deleting and take-over, which both need hits.
    EXPECT_EQ(U8(f->egrid->Cells(1, 1)), "");
    EXPECT_FALSE(f->btnloesch->Enabled());
    EXPECT_FALSE(f->btnokkv4->Enabled());
}

TEST_F(SuchDialog, AStopLeavesTheRecordAtHandAndTheHitsSoFar) {
    std::vector<String> t(500, u"ja");
    TTextSuche c(t);
    // The first three texts must differ, because equal lines would collapse into one row. The term
    // "ja " with its blank is found in these three and not in the plain "ja" of the others.
    c.texte[0] = u"ja 1";
    c.texte[1] = u"ja 2";
    c.texte[2] = u"ja 3";
    c.stoppeBei = 3;
    auto f = Zeige(c, u"ja ");
    f->btnstartClick();
    EXPECT_EQ(c.geprueft, 3);
    // The heading row plus three hits; the third was added before its record asked for the stop.
    EXPECT_EQ(f->egrid->RowCount(), 4);
    // A new start searches the whole table again.
    c.stoppeBei = 0;
    f->btnstartClick();
    // The counter is not reset between searches, so the 3 records of the stopped run are added to
    // the 500 of the full one.
    EXPECT_EQ(c.geprueft, 3 + 500);
}

TEST_F(SuchDialog, TheHeadingGivesTheColumnsUpToTwenty) {
    String lang = u"Treffer";
    // Makes 25 names, "Treffer" and S1 to S24. Twenty columns have the indexes 0 to 19, so S19 is
    // the last one shown.
    for (int i = 1; i < 25; ++i) lang += u";S" + IntToStr(i);
    TTextSuche c({});
    c.kopf = lang;
    auto f = Zeige(c, u"x");
    EXPECT_EQ(f->egrid->ColCount(), 20);
    EXPECT_EQ(U8(f->egrid->Cells(19, 0)), "S19");
    TTextSuche d({});
    d.kopf = u"Treffer;A;B;C;D";
    auto g = Zeige(d, u"x");
    EXPECT_EQ(g->egrid->ColCount(), 5);
}

TEST_F(SuchDialog, DeletingAsksFirstUnlessThePrefixInfoIsShown) {
    std::vector<std::string> fragen;
    bool ja = false;
    TMessageDialogHooks h = MessageDialogHooks();
    // Notes each question and answers 6 for yes or 7 for no. The variable ja is captured by
    // reference, so changing it later changes the next answer.
    h.JaNeinFrage = [&](const String&, const String& kopf, const String& frage, bool, bool) {
        fragen.push_back(U8(kopf + u" | " + frage));
        return ja ? 6 : 7;
    };
    SetMessageDialogHooks(h);
    TTextSuche c({u"DL1AB", u"DL2CD", u"DK3EF"});
    auto f = Zeige(c, u"DL");
    f->btnstartClick();
    f->btnloeschClick();
    // The answer was no, so the source was not asked to delete anything.
    EXPECT_TRUE(c.geloescht.empty());
    ja = true;
    f->btnloeschClick();
    // The lines without the score column, first to last.
    EXPECT_EQ(c.geloescht, (std::vector<std::string>{"DL1AB;x;;", "DL2CD;x;;"}));
    // Two entries with the same text: one for the refused attempt and one for the accepted one.
    EXPECT_EQ(fragen, (std::vector<std::string>(2, U8(Uebersetze(u"Sicherheitsabfrage") + u" | " +
                                                    Uebersetze(u"Gefundene Datensätze aus der Datenbank löschen?")))));
    EXPECT_EQ(U8(f->egrid->Cells(1, 1)), "");
    EXPECT_TRUE(f->panelbuttonskv4->Enabled());

    TTextSuche p({u"DL1AB"});
    // This caption makes the same button skip the question: the entry reaches LoescheEintrag while
    // the list of questions stays at two.
    p.knopf = Uebersetze(u"Prefix-Info anzeigen");
    auto g = Zeige(p, u"DL");
    g->btnstartClick();
    g->btnloeschClick();
    EXPECT_EQ(p.geloescht.size(), 1u);
    EXPECT_EQ(fragen.size(), 2u);
}

TEST_F(SuchDialog, ADoubleClickOnAHitTakesItOver) {
    TTextSuche c({u"DL1AB", u"DL2CD"});
    int gezeigt = 0;
    // The handler is called for each dialog that Execute opens: the first run searches and
    // double-clicks, the second cancels.
    Auf<TDatenSucheForm>([&](TDatenSucheForm* f) {
        ++gezeigt;
        if (gezeigt == 2) {  // the second time: cancelled
            f->SetModalResult(mrCancel);
            return;
        }
        c.dialog = f;
        kv::test::TippeText(f->eName, u"DL2");
        kv::test::KlickeMaus(f->btnstart, 5, 5);
        // Row 0 is the heading, so cell (1, 1) holds the text of the first hit. "DL2" matches just
        // one record, which makes that row DL2CD.
        const TRect z = f->egrid->CellRect(1, 1);
        kv::test::DoppelklickeMaus(f->egrid, z.Left + 3, z.Top + 3);
    });
    EXPECT_TRUE(c.Execute());
    EXPECT_EQ(c.genommen, "DL2CD;x;;");
    // Emptied so that a take-over by the cancelled run would show up in the check below.
    c.genommen.clear();
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(c.genommen, "");
    EXPECT_EQ(gezeigt, 2);
}

}  // namespace
