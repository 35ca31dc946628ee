// The rule editor "Eingabe Filterregeln" of the running program on real filters and rules: the
// start page and the buttons per page, the date, time, validity and exception sentences with what
// their edits store (unreadable dates and counts above a byte refused), the sentence panel's line
// breaks, the rule tree with new, changed and deleted rules (also beyond a hundred rules), cancel
// putting back the record, the rules and the value file, and the summary's text.
#include "common/fenster_umgebung.h"

#include "awards/manage/dip_filter_optionen.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "awards/manage/filter_editor.h"
#include "awards/tables/dip_katalog.h"
#include "awards/tables/dip_texte_fkt.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "platform/gfx/printers.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/treeview.h"
#include "storage/record_text.h"
#include "tables/columns/caption_text.h"
#include "tables/projects/project.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_checklistbox.h"
#include "ui/widgets/qk_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string U8(const String& s) { return StringToUtf8(s); }
// Expected texts go through the dictionary as the editor's own texts do, so the comparisons do not
// depend on the language set.
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// Gives each test a freshly stored filter with its own number, so rules and value files, which are
// found by that number, do not mix between tests. Messages and questions are collected instead of
// shown.
class FilterEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::detail::LegeDiplomOrdnerAn();
        // The counter is static and survives the fixture object, which is made anew for each test:
        // the first test of a run gets 7101, the next 7102.
        static Integer ref = 7100;
        ref += 1;
        filter = std::make_unique<TdbDipFilter>(eDipFilter, eTreiberSQLite);
        filter->Clear();
        filter->setName(u"Editor");
        filter->setEig(u'E');
        filter->setRefOrig(ref);
        ASSERT_TRUE(filter->SpeicherFilter(true, false));
        hooksAlt_ = MessageDialogHooks();
        // Starting from a copy of the current hooks keeps the ones not replaced here. Questions
        // are answered at once with a fixed value; the deletion tests show that the editor goes
        // ahead on it.
        TMessageDialogHooks h = hooksAlt_;
        h.Fehler = [this](const String& t) { fehler.push_back(U8(t)); };
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            fragen.push_back(U8(frage));
            return Integer(6);
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The editor goes first, since it works on a plain pointer to the filter and its rules.
        // The value file is removed with an error code because most tests never create one.
        editor.reset();
        SetDialogResponder(alt_);
        SetMessageDialogHooks(hooksAlt_);
        std::error_code ec;
        fs::remove(fs::path(StringToUtf8(FilterWertDatei(u'E', filter->RefOrig()))), ec);
    }
    // Opens the editor without a modal loop, so a test can drive its controls directly. The
    // returned reference is valid until editor is reset or replaced. Changes made to the filter
    // beforehand decide on which page it starts.
    TFilterEditor_& Oeffne() {
        editor = std::make_unique<TFilterEditor_>(Application, kv::test::DiplomLogbuch(), filter.get());
        editor->Show();
        kv::test::DiplomWarte(20);
        return *editor;
    }
    void Bild(const char16_t* name) {
        kv::test::DiplomWarte(20);
        SaveFormScreenshot(editor.get(), name);
    }
    // Stores a rule directly in the table, past the editor. A parent of 0 makes it a top rule. The
    // number is known after saving and is returned so that children can be hung under it.
    Integer Regel(Char typ, Integer eltern) {
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        r.Clear();
        r.setRegelTyp(typ);
        r.setRefFilter(filter->RefOrig());
        r.setRefRegel(eltern);
        EXPECT_TRUE(r.SpeicherRegel(true, false));
        return r.getAutore();
    }
    // The filter's rules as "number parent type", by number.
    std::vector<std::string> Regeln() {
        std::vector<std::string> v;
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        // The walk ends at the first record of another filter, not just at the end of the table;
        // without that test the rules of other filters could be listed too.
        for (bool ok = r.SearchFilter(filter->RefOrig(), eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == filter->RefOrig();
             ok = r.Naechste(false, true))
            v.push_back(std::to_string(r.getAutore()) + " " + std::to_string(r.RefRegel()) + " " + U8(String(1, r.RegelTyp())));
        return v;
    }
    // The words of a sentence panel as they stand, in reading order.
    static std::vector<std::string> Woerter(TWinControl* p) {
        // Hidden controls are left out, because the panel keeps labels and edits that belong to
        // other sentences. Edits are returned in angle brackets to tell them from labels.
        std::vector<TControl*> c;
        for (Integer i = 0; i < p->ControlCount(); ++i)
            if (p->Controls(i)->Visible()) c.push_back(p->Controls(i));
        std::sort(c.begin(), c.end(), [](TControl* a, TControl* b) {
            // An edit is counted two pixels lower than its Top, so that it falls into the same
            // line as the labels beside it. Without this it would sort before all words of its
            // line.
            const Integer ya = a->Top() + (dynamic_cast<TqkEdit*>(a) ? 2 : 0), yb = b->Top() + (dynamic_cast<TqkEdit*>(b) ? 2 : 0);
            return ya != yb ? ya < yb : a->Left() < b->Left();
        });
        std::vector<std::string> r;
        for (TControl* x : c) {
            if (auto* l = dynamic_cast<TLabel*>(x)) r.push_back(U8(l->Caption()));
            if (auto* e = dynamic_cast<TqkEdit*>(x)) r.push_back("<" + U8(e->Text()) + ">");
        }
        return r;
    }
    std::vector<std::string> ZF() {
        std::vector<std::string> r;
        for (Integer i = 0; i < editor->memoZF->Lines().Count(); ++i) r.push_back(U8(editor->memoZF->Lines()[i]));
        return r;
    }
    static Integer Tag(Integer d, Integer m, Integer j) { return Dates().DMYtoDate(d, m, j); }

    std::unique_ptr<TdbDipFilter> filter;
    std::unique_ptr<TFilterEditor_> editor;
    std::vector<std::string> fehler, fragen;
    TDialogResponder alt_;
    TMessageDialogHooks hooksAlt_;
};

TEST_F(FilterEditorTest, ANewFilterStartsOnTheDatePageAndAFilterWithALimitOnTheSummary) {
    // The filter from SetUp has a name but no limits, which is why the editor opens on the first
    // page, where there is nothing to go back to.
    TFilterEditor_& e = Oeffne();
    EXPECT_EQ(e.Pages->ActivePage(), e.tabdatum);
    EXPECT_FALSE(e.btnzurueckall->Visible());
    EXPECT_EQ(U8(e.btnweiterall->Caption()), T(u"&Weiter"));
    EXPECT_EQ(e.HilfeKontext(), 700004002);
    Bild(u"filter_editor_datum");
    // Through every page with "Weiter": time, validity, exceptions, rules, summary.
    const std::vector<TTabSheet*> folge = {e.tabzeit, e.tabgueltigkeit, e.tabausnahmen, e.tabregeln, e.tabZF};
    const char16_t* bilder[] = {u"filter_editor_zeit", u"filter_editor_gueltigkeit", u"filter_editor_ausnahmen",
                                u"filter_editor_regeln", u"filter_editor_zusammenfassung"};
    // The index ties each page to its picture, so both lists must stay in the same order. The
    // ASSERT stops at the first wrong page, as every later step would start from the wrong place.
    for (size_t i = 0; i < folge.size(); ++i) {
        e.btnweiterallClick();
        ASSERT_EQ(e.Pages->ActivePage(), folge[i]) << i;
        Bild(bilder[i]);
    }
    EXPECT_EQ(U8(e.btnzurueckall->Caption()), T(u"Ändern"));
    EXPECT_EQ(U8(e.btnweiterall->Caption()), T(u"Fertig"));
    e.btnzurueckallClick();
    EXPECT_EQ(e.Pages->ActivePage(), e.tabdatum);
    editor.reset();

    // The row last chosen for the exceptions is enough to count as a limit, although no exception
    // is marked. The editor then opens on the summary, where the forward button closes it with OK.
    filter->setAusnahmenindex(3);
    TFilterEditor_& f = Oeffne();
    EXPECT_EQ(f.Pages->ActivePage(), f.tabZF);
    EXPECT_EQ(U8(f.btnzurueckall->Caption()), T(u"Ändern"));
    EXPECT_EQ(U8(f.btnweiterall->Caption()), T(u"Fertig"));
    f.btnweiterallClick();
    EXPECT_EQ(f.ModalResult(), mrOk);
}

TEST_F(FilterEditorTest, TheDateEditsStoreByTheirPlaceAndAnUnreadableDateChangesNothing) {
    TFilterEditor_& e = Oeffne();
    const std::string datum = T(u"Datum");
    // Row 5 without dates: two clickable words "Datum".
    e.boxdatum->SetItemIndex(5);
    e.boxdatumClick();
    EXPECT_TRUE(e.adatum1->Visible());
    EXPECT_TRUE(e.adatum2->Visible());
    EXPECT_EQ(U8(e.adatum1->Caption()), datum);
    EXPECT_EQ(U8(e.adatum2->Caption()), datum);

    // "nach dem" 2020-12-31: the day after is stored, the end cleared, the label shows the date typed.
    filter->setDatumBis(Tag(5, 5, 2022));
    e.boxdatum->SetItemIndex(1);
    e.boxdatumClick();
    e.adatum1->Click();
    ASSERT_TRUE(e.aedatum1->Visible());
    e.aedatum1->SetText(u"2020-12-31");
    e.btnweiterallClick();
    // "After 2020-12-31" is kept as a start date that itself counts, hence 2021-01-01. When the
    // page is shown again the day is taken off, so the user sees the date typed.
    EXPECT_EQ(filter->DatumVon(), Tag(1, 1, 2021));
    EXPECT_EQ(filter->DatumBis(), 0);
    EXPECT_EQ(filter->DatumIndex(), 1);
    e.btnzurueckallClick();
    EXPECT_EQ(U8(e.adatum1->Caption()), "2020-12-31");

    // Row 5 with an end date, then row 2: the end date stays.
    e.boxdatum->SetItemIndex(5);
    e.boxdatumClick();
    e.adatum2->Click();
    e.aedatum2->SetText(u"2021-06-30");
    // A click on the empty panel leaves the open edit and stores its text, without changing the
    // page.
    e.paneldatum->OnClick(e.paneldatum);
    EXPECT_EQ(filter->DatumBis(), Tag(30, 6, 2021));
    e.boxdatum->SetItemIndex(2);
    e.boxdatumClick();
    EXPECT_EQ(filter->DatumBis(), Tag(30, 6, 2021));

    // A text that is no date leaves the date as it was (no day 0 or 1).
    e.adatum1->Click();
    // Month 13 cannot be read, so the start date stays at 2021-01-01. Row 2 shows the stored day
    // itself, without the shift by one day that row 1 makes.
    e.aedatum1->SetText(u"2024-13-01");
    e.paneldatum->OnClick(e.paneldatum);
    EXPECT_EQ(filter->DatumVon(), Tag(1, 1, 2021));
    EXPECT_EQ(U8(e.adatum1->Caption()), "2021-01-01");

    // Row 4 shows day and month of the date in the current year.
    e.boxdatum->SetItemIndex(4);
    e.boxdatumClick();
    Integer t = 0, m = 0, j = 0;
    // Only the year is used. The stored date is 2021-01-01, so the label has to show January 1 of
    // the current year.
    Dates().DateToDMY(Dates().Today(), t, m, j);
    EXPECT_EQ(U8(e.adatum1->Caption()), std::to_string(j) + "-01-01");
    // The summary sentence is the template of row 4 with its placeholder replaced by the shown
    // date and one blank appended.
    EXPECT_EQ(U8(e.ZusammenfassungDatum),
              U8(Strings().strErsetze(e.cfi_datum[4], u"[" + Uebersetze(u"Datum") + u"4]", Utf8ToString(std::to_string(j) + "-01-01"))) + " ");
}

TEST_F(FilterEditorTest, TimesCountsAndExceptionsReachTheRecordAsTheirEditsAreLeft) {
    TFilterEditor_& e = Oeffne();
    e.btnweiterallClick();
    e.boxzeit->SetItemIndex(1);
    e.boxzeitClick();
    EXPECT_EQ(U8(e.azeit1->Caption()), T(u"Zeit"));
    e.azeit1->Click();
    e.aezeit1->SetText(u"08:30");
    e.azeit2->Click();  // commits the first edit
    // No such time exists, so the end must stay 0. The first edit was already stored when the
    // second label was clicked.
    e.aezeit2->SetText(u"25:99");
    e.btnweiterallClick();
    // Times are kept as seconds since midnight: 08:30 gives 28800 + 1800 = 30600.
    EXPECT_EQ(filter->ZeitVon(), 8 * 3600 + 30 * 60);
    EXPECT_EQ(filter->ZeitBis(), 0);
    EXPECT_EQ(filter->ZeitIndex(), 1);

    // Validity: "Anzahl" while 0, the edit takes two digits.
    ASSERT_EQ(e.Pages->ActivePage(), e.tabgueltigkeit);
    e.boxgueltigkeit->SetItemIndex(4);
    e.boxgueltigkeitClick();
    EXPECT_EQ(U8(e.agueltigkeit->Caption()), T(u"Anzahl"));
    e.agueltigkeit->Click();
    ASSERT_TRUE(e.aegueltigkeit->Visible());
    EXPECT_EQ(U8(Strings().Str(e.aegueltigkeit->PictureMask())), "##");
    e.aegueltigkeit->SetText(u"12");
    e.btnweiterallClick();
    EXPECT_EQ(filter->GueltigkeitAnz(), 12);
    EXPECT_EQ(filter->Gueltigkeitindex(), 4);

    // Exceptions: rows 0 and 3 marked; a count above a byte is refused.
    ASSERT_EQ(e.Pages->ActivePage(), e.tabausnahmen);
    // List rows count from 0, the marks in the record from 1: row 0 is mark 1 and row 3 is mark 4.
    // The counts, in contrast, are read with the row number itself, as getAusnahmenAnz(3) below
    // shows.
    e.boxAusnahmen->SetChecked(0, true);
    e.boxAusnahmen->SetChecked(3, true);
    e.boxAusnahmen->SetItemIndex(3);
    e.boxausnahmenClick();
    EXPECT_TRUE(filter->getAusnahmenChecked(1));
    EXPECT_FALSE(filter->getAusnahmenChecked(2));
    EXPECT_TRUE(filter->getAusnahmenChecked(4));
    EXPECT_EQ(e.aausnahmen1->Tag(), 3);
    EXPECT_EQ(U8(e.aausnahmen1->Caption()), "[" + T(u"Auswahl") + "]");
    // The values run through one edit in turn: 300 is refused and leaves 0, 255 is the largest
    // accepted, and 7 replaces it. One message at the end shows that 255 passed without complaint.
    for (const auto& [eingabe, erwartet] : {std::pair{u"300", 0}, std::pair{u"255", 255}, std::pair{u"7", 7}}) {
        e.aausnahmen2->Click();
        ASSERT_TRUE(e.aeAusnahmen2->Visible());
        e.aeAusnahmen2->SetText(eingabe);
        e.panelausnahmen->OnClick(e.panelausnahmen);
        EXPECT_EQ(filter->getAusnahmenAnz(3), erwartet) << U8(eingabe);
    }
    EXPECT_EQ(fehler, (std::vector<std::string>{T(u"Die Anzahl darf höchstens 255 sein.")}));
    EXPECT_EQ(U8(e.aausnahmen2->Caption()), "7");
    // The summaries are numbered like the marks, from 1, while the templates and the placeholder
    // use the row number. Row 3 thus fills summary 4 from template 3.
    EXPECT_EQ(U8(e.ZusammenfassungAusnahmen[4]), U8(Strings().strErsetze(e.cfi_ausnahmen[3], u"[" + Uebersetze(u"Ausnahmen") + u"N03]", u"7")) + " ");
    EXPECT_EQ(U8(e.ZusammenfassungAusnahmen[1]), U8(e.cfi_ausnahmen[0]) + " ");
    e.btnweiterallClick();
    EXPECT_EQ(filter->Ausnahmenindex(), 3);
}

TEST_F(FilterEditorTest, TheSentencePanelBreaksLinesBeforeTheEdgeAndKeepsNoOldWord) {
    TFilterEditor_& e = Oeffne();
    // The panel is made this narrow so that the sentence of row 5 needs more than one line.
    e.paneldatum->SetWidth(140);
    e.boxdatum->SetItemIndex(5);
    e.boxdatumClick();
    // The margin and the line height are scaled from 10 and 18 units, as the expected positions
    // must follow the font factors of the window.
    const Integer rand = e.Wert2ScreenX(10, eFontFaktorWidth), zeile = e.Wert2ScreenX(18, eFontFaktorHeight);
    std::vector<TControl*> c;
    for (Integer i = 0; i < e.paneldatum->ControlCount(); ++i)
        if (e.paneldatum->Controls(i)->Visible()) c.push_back(e.paneldatum->Controls(i));
    std::sort(c.begin(), c.end(), [](TControl* a, TControl* b) { return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left(); });
    // Checks that every visible control is a label or an edit; anything else would be missing from
    // Woerter and would disturb the comparison of neighbours below.
    ASSERT_EQ(c.size(), Woerter(e.paneldatum).size());
    Integer zeilen = 1;
    for (size_t i = 1; i < c.size(); ++i) {
        // The controls are sorted by line and then from left to right, so a different Top than the
        // one before means that this word begins a new line.
        if (c[i]->Top() == c[i - 1]->Top()) continue;
        ++zeilen;
        EXPECT_EQ(c[i]->Top(), c[i - 1]->Top() + zeile);
        EXPECT_EQ(c[i]->Left(), rand);
        // It went down because it would have ended closer than 10 units to the edge.
        EXPECT_LT(e.paneldatum->ClientWidth(), c[i - 1]->Left() + c[i - 1]->Width() + e.Wert2ScreenX(5, eFontFaktorWidth) + c[i]->Width() + rand);
    }
    EXPECT_GE(zeilen, 2);
    // Another row: only its words stand on the panel.
    e.boxdatum->SetItemIndex(0);
    e.boxdatumClick();
    std::vector<std::string> w;
    const String t = e.cfi_datum[0];
    size_t a = 0;
    while (a <= t.size()) {
        const size_t b = t.find(u' ', a);
        w.push_back(U8(t.substr(a, b == String::npos ? String::npos : b - a)));
        if (b == String::npos) break;
        a = b + 1;
    }
    EXPECT_EQ(Woerter(e.paneldatum), w);
    EXPECT_EQ(U8(e.ZusammenfassungDatum), U8(t) + " ");
}

TEST_F(FilterEditorTest, NewRulesGoUnderTheSelectedNodeAndDeletingTakesTheWholeSubtree) {
    TFilterEditor_& e = Oeffne();
    e.Pages->SetActivePage(e.tabregeln);
    // Setting the page in code is followed by the handler that prepares it, which fills the tree
    // and sets the buttons.
    e.PagesChange();
    EXPECT_FALSE(e.btnRegelnAendern->Enabled());
    // The root node stands for the filter and carries no rule, so it can take new rules but can be
    // neither changed nor deleted.
    e.TreeRegeln->Select(e.TreeRegeln->Items().GetFirstNode());
    EXPECT_FALSE(e.btnRegelnAendern->Enabled());
    EXPECT_FALSE(e.btnRegelnLoeschen->Enabled());
    e.btnRegelnNeu->Click();
    ASSERT_EQ(e.Pages->ActivePage(), e.tabRegelauswahl);
    EXPECT_FALSE(e.btnweiterall->Visible());
    Bild(u"filter_editor_regeltyp");
    e.btnRegelAuswahlA->Click();
    ASSERT_EQ(e.Pages->ActivePage(), e.tabregela);
    // The choice of the type has already created the rule, so its number exists here. It is noted
    // now because aktdbRegel later stands for another rule.
    const Integer a = e.aktdbRegel->getAutore();
    // Rule A starts without stop.
    EXPECT_FALSE(e.checkRegelAStop->Checked());
    e.lRegelAAnzahl->Click();
    e.aeRegelAAnzahl->SetText(u"20");
    e.eRegelAEinzelAnz[0]->SetText(u"2");
    Bild(u"filter_editor_regel_a");
    e.btnweiterallClick();
    ASSERT_EQ(e.Pages->ActivePage(), e.tabregeln);
    // The root is fetched again after each change to the rules, since the tree is rebuilt and
    // nodes held from before may no longer exist.
    TTreeNode* wurzel = e.TreeRegeln->Items().GetFirstNode();
    ASSERT_EQ(wurzel->Count(), 1);
    // Eight digits and the closing zero. Rule 12, for example, would appear in the node text as
    // R00000012.
    char nr[9];
    std::snprintf(nr, sizeof nr, "%08d", a);
    EXPECT_EQ(U8(wurzel->Item(0)->Text()), T(u"Regel") + "  1 (A)  [R" + nr + "]");
    {
        // A separate record object reads the rule from the table, so the checks concern what was
        // stored and not what the editor still holds in memory.
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        ASSERT_TRUE(r.FindeNr(a));
        EXPECT_EQ(r.RefRegel(), 0);
        EXPECT_EQ(r.AAnzahl(), 20);
        // The edits count from 0, the single counts in the record from 1: edit 0 belongs to count
        // 1. The cleared stop box is stored as 2.
        EXPECT_EQ(r.getAEinzelAnz(1), 2);
        EXPECT_EQ(r.stoperfuellt(), 2);
    }

    // "Neu" on that rule with type C: a child of it, with stop.
    e.TreeRegeln->Select(wurzel->Item(0));
    EXPECT_TRUE(e.btnRegelnAendern->Enabled());
    e.btnRegelnNeu->Click();
    e.btnRegelAuswahlC->Click();
    ASSERT_EQ(e.Pages->ActivePage(), e.tabregelc);
    EXPECT_TRUE(e.checkRegelCStop->Checked());
    const Integer c = e.aktdbRegel->getAutore();
    Bild(u"filter_editor_regel_c");
    e.btnweiterallClick();
    wurzel = e.TreeRegeln->Items().GetFirstNode();
    ASSERT_EQ(wurzel->Item(0)->Count(), 1);
    EXPECT_EQ(TFilterEditor_::RegelNrVon(wurzel->Item(0)->Item(0)), c);
    // A grandchild, then a second top rule.
    const Integer g = Regel(u'B', c);
    const Integer oben = Regel(u'B', 0);
    e.BaueRegelbaum();
    EXPECT_EQ(Regeln(), (std::vector<std::string>{std::to_string(a) + " 0 A", std::to_string(c) + " " + std::to_string(a) + " C",
                                                  std::to_string(g) + " " + std::to_string(c) + " B", std::to_string(oben) + " 0 B"}));

    // Deleting rule A takes all three generations; the other rule is counted anew.
    e.TreeRegeln->Select(e.TreeRegeln->Items().GetFirstNode()->Item(0));
    e.btnRegelnLoeschen->Click();
    // One question covers the whole subtree: rules A, C and the B below them go together, without
    // asking again for each child.
    EXPECT_EQ(fragen, (std::vector<std::string>{T(u"Regel löschen?")}));
    EXPECT_EQ(Regeln(), (std::vector<std::string>{std::to_string(oben) + " 0 B"}));
    wurzel = e.TreeRegeln->Items().GetFirstNode();
    ASSERT_EQ(wurzel->Count(), 1);
    std::snprintf(nr, sizeof nr, "%08d", oben);
    // The visible number is the place in the tree and not the rule's key: the remaining rule moves
    // from 2 to 1, while the number in brackets stays its own.
    EXPECT_EQ(U8(wurzel->Item(0)->Text()), T(u"Regel") + "  1 (B)  [R" + nr + "]");
}

TEST_F(FilterEditorTest, AConditionSetInTheOptionsDialogShowsBoldAndAMissingRuleIsReported) {
    TFilterEditor_& e = Oeffne();
    e.Pages->SetActivePage(e.tabregeln);
    e.PagesChange();
    // "Ändern" and "Löschen" on the root node: no rule there.
    e.TreeRegeln->Select(e.TreeRegeln->Items().GetFirstNode());
    // The buttons are disabled on the root, so the handlers are called directly to show that they
    // check for a missing rule themselves.
    e.btnRegelnAendernClick();
    e.btnRegelnLoeschenClick();
    EXPECT_EQ(fehler, (std::vector<std::string>{T(u"Regel nicht gefunden."), T(u"Regel nicht gefunden.")}));
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(e.Pages->ActivePage(), e.tabregeln);

    e.btnRegelnNeu->Click();
    e.btnRegelAuswahlB->Click();
    ASSERT_EQ(e.Pages->ActivePage(), e.tabregelb);
    // The second condition: a field that must be empty, confirmed with OK; the first one cancelled.
    bool ok = true;
    Integer gezeigt = 0;
    // One responder serves both openings: ok is read at each call and decides whether the dialog
    // is confirmed or cancelled. It refers to local variables, so it is taken out again at the end
    // of the test.
    alt_ = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        auto* f = q.Kind == dkForm ? dynamic_cast<TDiplomFilterOptionenForm*>(q.Form) : nullptr;
        if (!f) {
            a.Result = mrCancel;
            return a;
        }
        ++gezeigt;
        if (ok) {
            // The line of field 2 (the call) in the field list.
            const String cap = kv::test::DiplomLogbuch()->GlobCNr2Feldname(2, false, kFnUebersetzen, false, false);
            Integer zeile = -1;
            for (Integer i = 0; i < f->tLCF->Items().Count(); ++i) {
                const String z = f->tLCF->Items()[i];
                const auto p = z.find(u')');
                // A list entry may carry a prefix ending in a bracket; the part after the first
                // closing bracket is compared, an entry without one as a whole. An entry "2) Name"
                // would thus match the caption "Name".
                if ((p == String::npos ? z : Trim(z.substr(p + 1))) == cap) zeile = i;
            }
            EXPECT_GE(zeile, 0);
            f->eF1Enter(0);
            f->tLCF->SetItemIndex(zeile);
            f->tLCFChange();
            f->eO1Enter(0);
            // The operator list counts from 0 and the operator numbers from 1, hence the
            // subtraction.
            f->tLCO->SetItemIndex(kDipOpLeer - 1);
            f->tLCOChange();
            f->btnEnde->Click();
        } else {
            f->btnabbruch->Click();
        }
        a.Answered = false;
        return a;
    });
    // Condenses the five condition labels into one string, B for bold and a dash for normal, so
    // one comparison also shows that no other label changed.
    auto fett = [&] {
        std::string r;
        for (TLabel* l : e.lRegelBBedingung) r += l->Font().Style() & fsBold ? 'B' : '-';
        return r;
    };
    EXPECT_EQ(fett(), "-----");
    e.lRegelBBedingung[1]->Click();
    EXPECT_EQ(fett(), "-B---");
    // The cancelled dialog must neither store condition 1 nor take the bold type from condition 2.
    ok = false;
    e.lRegelBBedingung[0]->Click();
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(fett(), "-B---");
    recPHListE r{};
    // The label index counts from 0, the condition lists from 1: the label clicked at index 1
    // belongs to list 2.
    EXPECT_TRUE(e.aktdbRegel->GetRegelBedRec(r, 2));
    EXPECT_FALSE(e.aktdbRegel->GetRegelBedRec(r, 1));
    SetDialogResponder(nullptr);
}

TEST_F(FilterEditorTest, BeyondAHundredRulesTheNodeStillDeletesItsOwnSubtree) {
    std::vector<Integer> nr;
    // 120 top rules and one child give 121. The rule at index 109 is used because its place lies
    // well beyond a hundred, so a limit there would hit the wrong rule or none.
    for (int i = 0; i < 120; ++i) nr.push_back(Regel(u'A', 0));
    const Integer kind = Regel(u'B', nr[109]);
    TFilterEditor_& e = Oeffne();
    TTreeNode* wurzel = e.TreeRegeln->Items().GetFirstNode();
    ASSERT_EQ(wurzel->Count(), 120);
    TTreeNode* n = wurzel->Item(109);
    EXPECT_EQ(TFilterEditor_::RegelNrVon(n), nr[109]);
    EXPECT_EQ(n->Count(), 1);
    e.TreeRegeln->Select(n);
    e.btnRegelnLoeschen->Click();
    const std::vector<std::string> rest = Regeln();
    // Of the 121 rules the selected one and its child go. The loop then makes sure that it was
    // these two and not a pair with other numbers.
    EXPECT_EQ(rest.size(), 119u);
    for (const std::string& s : rest) {
        // Tests whether the line starts with that number. The blank after it matters: without it
        // rule 12 would also match a line that begins with 123.
        EXPECT_NE(s.rfind(std::to_string(nr[109]) + " ", 0), 0u);
        EXPECT_NE(s.rfind(std::to_string(kind) + " ", 0), 0u);
    }
}

TEST_F(FilterEditorTest, TheFieldListStoresMinusOneForAnEntryWithoutFieldAndBackOnARulePageDropsANewRule) {
    const Integer vorher = Regel(u'A', 0);
    TFilterEditor_& e = Oeffne();
    e.Pages->SetActivePage(e.tabregeln);
    e.PagesChange();
    e.btnRegelnNeu->Click();
    e.btnRegelAuswahlB->Click();
    ASSERT_EQ(e.Pages->ActivePage(), e.tabregelb);
    EXPECT_TRUE(e.checkRegelBStop->Checked());
    // "Zurück" right after the type choice leaves no rule behind.
    e.btnzurueckallClick();
    EXPECT_EQ(e.Pages->ActivePage(), e.tabregeln);
    EXPECT_EQ(Regeln(), (std::vector<std::string>{std::to_string(vorher) + " 0 A"}));
    EXPECT_EQ(e.TreeRegeln->Items().GetFirstNode()->Count(), 1);

    e.TreeRegeln->Select(e.TreeRegeln->Items().GetFirstNode());
    e.btnRegelnNeu->Click();
    e.btnRegelAuswahlB->Click();
    e.lRegelBFeld->Click();
    ASSERT_TRUE(e.panelRegelBFeld->Visible());
    // An entry without a field number (a heading of the grouped list, or an entry no field names).
    TComboBox* box = e.cRegelBFelder;
    ASSERT_GT(box->Items().Count(), 0);
    // Looks for one entry without a field and one with a field and ends once both are found. The
    // index has to be set for each entry, as the logbook judges the selected entry of the box.
    Integer ohne = -1, mit = -1;
    for (Integer i = 0; i < box->Items().Count() && (ohne < 0 || mit < 0); ++i) {
        box->SetItemIndex(i);
        (kv::test::DiplomLogbuch()->GetGruppenFeldItemIndex(*box) < 0 ? ohne : mit) = i;
    }
    // Whether the list has such an entry depends on the logbook's fields, so this part is skipped
    // if there is none. The empty selection below checks the same result in any case.
    if (ohne >= 0) {
        box->SetItemIndex(ohne);
        e.cRegelBFelderChange();
        EXPECT_EQ(U8(e.lRegelBFeld->Caption()), "[  ]");
        EXPECT_EQ(e.aktdbRegel->BFeldNr(), -1);
    }
    box->SetItemIndex(-1);
    e.cRegelBFelderChange();
    EXPECT_EQ(U8(e.lRegelBFeld->Caption()), "[  ]");
    EXPECT_EQ(e.aktdbRegel->BFeldNr(), -1);
    ASSERT_GE(mit, 0);
    box->SetItemIndex(mit);
    e.cRegelBFelderChange();
    EXPECT_GE(e.aktdbRegel->BFeldNr(), 0);
    Bild(u"filter_editor_regel_b");
    e.btnweiterallClick();
    // This time the page was left with the forward button, so the new rule stays beside the one
    // stored at the start.
    EXPECT_EQ(Regeln().size(), 2u);
}

TEST_F(FilterEditorTest, CancelPutsBackTheRecordTheRulesAndTheValueFile) {
    const Integer bleibt = Regel(u'A', 0);
    const Integer geht = Regel(u'B', 0);
    const Integer kind = Regel(u'C', geht);
    const fs::path datei(StringToUtf8(FilterWertDatei(u'E', filter->RefOrig())));
    // A value line starts with the rule number in 8 places, the list in 3 and the position in 2,
    // followed by the value. Rule number 0 marks the filter's own values, which do not depend on
    // any rule.
    const std::string alt = "       0  1 1alter Wert\r\n" + U8(Strings().Str(kind, 8)) + "  1 1Kindwert\r\n";
    {
        std::ofstream f(datei, std::ios::binary);
        f << alt;
    }
    {
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        ASSERT_TRUE(r.FindeNr(bleibt));
        // The count 5 is stored before the editor opens; it is the old content that must come back
        // after the editor has changed it to 99.
        r.setAAnzahl(5);
        ASSERT_TRUE(r.SpeicherRegel(false, false));
    }
    const std::vector<std::string> vorher = Regeln();
    alt_ = SetDialogResponder([this, geht](const TDialogRequest& q) {
        TDialogAnswer a;
        auto* e = q.Kind == dkForm ? dynamic_cast<TFilterEditor_*>(q.Form) : nullptr;
        if (!e) {
            a.Result = mrCancel;
            return a;
        }
        // Row 2 is taken over into the filter by leaving the page, so the record really differs
        // before Cancel puts it back.
        e->boxdatum->SetItemIndex(2);
        e->btnweiterallClick();
        e->Pages->SetActivePage(e->tabregeln);
        e->PagesChange();
        // Two new rules, one rule changed, one deleted with its child, the value file rewritten.
        for (int i = 0; i < 2; ++i) {
            e->TreeRegeln->Select(e->TreeRegeln->Items().GetFirstNode());
            e->btnRegelnNeu->Click();
            e->btnRegelAuswahlA->Click();
            e->btnweiterallClick();
        }
        TTreeNode* w = e->TreeRegeln->Items().GetFirstNode();
        // The tree is ordered by rule number, so the first node is the rule stored first, bleibt,
        // and not one of the two new ones.
        e->TreeRegeln->Select(w->Item(0));
        e->btnRegelnAendern->Click();
        e->lRegelAAnzahl->Click();
        e->aeRegelAAnzahl->SetText(u"99");
        e->btnweiterallClick();
        w = e->TreeRegeln->Items().GetFirstNode();
        // The node is looked up by its rule number, as its place would depend on the rules added
        // above.
        for (Integer i = 0; i < w->Count(); ++i)
            if (TFilterEditor_::RegelNrVon(w->Item(i)) == geht) e->TreeRegeln->Select(w->Item(i));
        e->btnRegelnLoeschen->Click();
        // Overwrites the whole value file while the editor is open, which also loses the line of
        // the child rule. Cancel can restore both lines only from what was kept when the editor
        // opened.
        std::ofstream(fs::path(StringToUtf8(FilterWertDatei(u'E', filter->RefOrig()))), std::ios::binary) << "neu\r\n";
        e->btnabbruchall->Click();
        a.Answered = false;
        return a;
    });
    // Cancel makes the call return false. After that the record in memory is expected to be back
    // at row 0 of the dates.
    EXPECT_FALSE(ZeigeRegelEditor(*filter, nullptr));
    EXPECT_EQ(filter->DatumIndex(), 0);
    // The rules as they were: the changed one has its old content, the deleted ones are back
    // (under new numbers, the child under its parent and its value line following it).
    const std::vector<std::string> nachher = Regeln();
    ASSERT_EQ(nachher.size(), vorher.size());
    // The first line can be compared whole, because this rule was changed but never deleted and so
    // keeps its number.
    EXPECT_EQ(nachher[0], vorher[0]);
    TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
    ASSERT_TRUE(r.FindeNr(bleibt));
    EXPECT_EQ(r.AAnzahl(), 5);
    // The restored rules are told apart by type, since their old numbers no longer apply. The walk
    // meets the parent B before the child C, as the parent is written back first and has the lower
    // number, so neuGeht is set in time.
    Integer neuGeht = 0, neuKind = 0;
    for (bool ok = r.SearchFilter(filter->RefOrig(), eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == filter->RefOrig();
         ok = r.Naechste(false, true)) {
        if (r.RegelTyp() == u'B') neuGeht = r.getAutore();
        if (r.RegelTyp() == u'C') {
            neuKind = r.getAutore();
            EXPECT_EQ(r.RefRegel(), neuGeht);
        }
    }
    ASSERT_GT(neuKind, 0);
    std::ifstream f(datei, std::ios::binary);
    const std::string jetzt((std::istreambuf_iterator<char>(f)), {});
    // The filter's own line is unchanged, while the child's line must carry the new rule number;
    // with the old one its value would belong to no rule.
    EXPECT_EQ(jetzt, "       0  1 1alter Wert\r\n" + U8(Strings().Str(neuKind, 8)) + "  1 1Kindwert\r\n");
}

TEST_F(FilterEditorTest, TheAnnouncementShowsTheAwardsRulesTextOnlyWhenThereIsOne) {
    {
        // This filter has no award number, so there is nothing an announcement could be shown for
        // and the button stays off.
        TFilterEditor_& e = Oeffne();
        EXPECT_FALSE(e.btnausschreibungall->Enabled());
    }
    editor.reset();
    DipDiplomFkt().diplomeeingelesen = true;
    String nummer;
    ASSERT_TRUE(DipTexteFkt().SpeichereEinenDiplomText(0, u"Die Ausschreibung des Diploms", String(), nummer));
    // Two awards: 4401 without a text and 4402 with the number of the text just stored. The button
    // is on for both, but the panel opens for the second alone.
    for (const auto& [nr, text] : {std::pair{Integer{4401}, String()}, std::pair{Integer{4402}, nummer}}) {
        SCOPED_TRACE(nr);
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        // An award left behind by an earlier run is deleted first, so that adding it below does
        // not meet an existing number.
        if (d.FindeDipNr(nr)) d.Loesche();
        d.Clear();
        TDiplom r{};
        r.DipNr = nr;
        kv::detail::Setze(r.DipText, text);
        d.SetRec(r);
        ASSERT_TRUE(d.Add(eDBAddStd));
        filter->setDipNr(nr);
        TFilterEditor_& e = Oeffne();
        ASSERT_TRUE(e.btnausschreibungall->Enabled());
        e.btnausschreibungall->Click();
        EXPECT_EQ(e.panelausschreibung->Visible(), !text.empty());
        if (!text.empty()) {
            EXPECT_NE(U8(e.MemoAusschreibung->Lines().Text()).find("Die Ausschreibung des Diploms"), std::string::npos);
            Bild(u"filter_editor_ausschreibung");
        }
        // The editor is closed in each round before the filter gets the next award number.
        editor.reset();
    }
    DipTexteFkt().LoescheEinenDiplomtext(nummer);
}

TEST_F(FilterEditorTest, OutsideTheClassicSchemeTheTitleAreaEndsAtTheSubtitleAndTheWindowLosesThatHeight) {
    const std::function<enumFarbschema()> alt = SetupHooks().Farbschema;
    const enumFarbschema altIntern = Setups().getLayout()->FarbschemaIntern;
    Integer klassisch[2] = {0, 0};
    // The classic scheme has to come first, because the heights measured in that round are what
    // the other two are compared with.
    for (enumFarbschema schema : {eFarbschemaKV2, eFarbschemaBuntKV5, eFarbschemaBuntKV7}) {
        SCOPED_TRACE(int(schema));
        SetupHooks().Farbschema = [schema] { return schema; };
        // The hook and the stored layout are set to the same scheme before the editor is created,
        // as its heights are taken right after opening.
        Setups().getLayout()->FarbschemaIntern = schema;
        TFilterEditor_& e = Oeffne();
        if (schema == eFarbschemaKV2) {
            klassisch[0] = e.panelCaptions->Height();
            klassisch[1] = e.ClientHeight();
            EXPECT_GT(klassisch[0], e.lUntertitel->Top() + e.lUntertitel->Height() - 1);
        } else {
            EXPECT_EQ(e.panelCaptions->Height(), e.lUntertitel->Top());
            // The window must lose just as much height as the title area, so the pages below keep
            // their size. If the title area shrinks from 80 to 50, the client height has to shrink
            // by 30 as well.
            EXPECT_EQ(klassisch[1] - e.ClientHeight(), klassisch[0] - e.panelCaptions->Height());
            if (schema == eFarbschemaBuntKV7) Bild(u"filter_editor_titel_neu");
        }
        editor.reset();
    }
    // Both places are global and are put back so that later tests run under the scheme they
    // expect.
    SetupHooks().Farbschema = alt;
    Setups().getLayout()->FarbschemaIntern = altIntern;
}

TEST_F(FilterEditorTest, TheSummaryOfAnEmptyFilterHasItsHeadingsAndTheDefaultSentences) {
    TFilterEditor_& e = Oeffne();
    e.Pages->SetActivePage(e.tabZF);
    e.PagesChange();
    const std::string keine = T(u"es gibt keine Einschränkungen") + " ";
    // Date, time and validity show the default sentence when nothing is limited; exceptions and
    // rules have just their heading. The blanks are separate lines, so their number is part of the
    // check.
    EXPECT_EQ(ZF(), (std::vector<std::string>{" ", T(u"Zusammenfassung Filter") + ": Editor", " ", " ", T(u"Datum"), keine, " ",
                                              T(u"Uhrzeit"), keine, " ", T(u"Gültigkeit der Stationen"), keine, " ",
                                              T(u"Ausnahmen"), " ", T(u"Regeln")}));
}

TEST_F(FilterEditorTest, TheSummaryIsPrintedUnderTheFiltersName) {
    // The result goes to the program's folder for temporary files; an old file is removed first,
    // since it would otherwise pass for the new one.
    const fs::path pdf = fs::path(StringToUtf8(EinstellungenDir(u"DirTemp"))) / "filter_zf.pdf";
    std::error_code ec;
    fs::remove(pdf, ec);
    const auto drucker = Printer().Printers();
    // The PDF printer is found by its name, because its place in the list depends on the printers
    // installed.
    for (size_t i = 0; i < drucker.size(); ++i)
        if (drucker[i] == TPrinter::PdfPrinterName()) Printer().SetPrinterIndex(Integer(i));
    Printer().ResetDevMode();
    Printer().SetPdfFileName(Utf8ToString(pdf.string()));
    TFilterEditor_& e = Oeffne();
    e.Pages->SetActivePage(e.tabZF);
    e.PagesChange();
    e.btnZFDruckenKv3Click();
    // The file name is cleared straight after printing, so a later print does not overwrite this
    // file.
    Printer().SetPdfFileName(String());
    EXPECT_TRUE(fehler.empty());
    // Runs a command and returns what it prints. If it cannot be started the result is empty and
    // the checks below fail. The tools pdftotext and pdfinfo must therefore be installed.
    auto befehl = [](const std::string& cmd) {
        std::string r;
        if (FILE* f = popen(cmd.c_str(), "r")) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.append(buf, n);
            pclose(f);
        }
        return r;
    };
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = befehl("pdftotext '" + pdf.string() + "' - 2>/dev/null");
    EXPECT_NE(text.find(T(u"Zusammenfassung Filter") + ": Editor"), std::string::npos) << text;
    EXPECT_NE(text.find(T(u"Gültigkeit der Stationen")), std::string::npos);
    // Looks for the filter's name in the properties of the document, apart from the printed page
    // text checked above.
    EXPECT_NE(befehl("pdfinfo '" + pdf.string() + "' 2>/dev/null").find("Editor"), std::string::npos);
}

TEST_F(FilterEditorTest, TheSummaryWritesExceptionsRulesAndTheirConditions) {
    // Fills one condition of a list. The position counts from 0. The expected lines below show the
    // operators used here: 1 is "gleich", 9 "beginnt mit" and 13 "beginnt nicht mit".
    auto bedingung = [](recPHListE& l, int pos, Byte op, Byte feld, const String& wert) {
        l.arr[pos].opNr = op;
        l.arr[pos].FeldNr = feld;
        kv::detail::Setze(l.arr[pos].bedingung, wert);
    };
    recPHListE aus{};
    // The list number ties the conditions to exception row 1. The mark for that row is number 2,
    // as marks count from 1, while count and selected row use 1.
    aus.Kennz = 1;
    bedingung(aus, 0, 9, 1, u"DL");
    bedingung(aus, 1, 13, 1, u"DL0");
    filter->SetFilterBedRec(aus);
    filter->setAusnahmenChecked(2, true);
    filter->setAusnahmenAnz(1, 3);
    filter->setAusnahmenindex(1);
    ASSERT_TRUE(filter->SpeicherFilter(false, false));

    // Three rules nested in each other, B over A over C, give the summary two levels of sub-rules
    // to indent.
    const Integer b = Regel(u'B', 0);
    const Integer sub = Regel(u'A', b);
    const Integer subsub = Regel(u'C', sub);
    {
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        ASSERT_TRUE(r.FindeNr(b));
        r.setBAnzahl(40);
        recPHListE l{};
        // Only list 2 is filled and its value left empty, so the text printed for it has to come
        // from the value file.
        l.Kennz = 2;
        bedingung(l, 0, 1, 2, String());
        r.SetRegelBedRec(l);
        ASSERT_TRUE(r.SpeicherRegel(false, false));
        ASSERT_TRUE(r.FindeNr(subsub));
        r.setCNr(u"L");
        r.setCWort(u"ABC");
        r.setstoperfuellt(1);
        ASSERT_TRUE(r.SpeicherRegel(false, false));
    }
    // Two value lines with the key of rule b, list 2, position 1: the later one shows.
    const auto& S = Strings();
    // The key is 8 + 3 + 2 = 13 characters long, with the numbers padded to these widths; any
    // other width would not match the lines the editor looks for.
    const String key = S.Str(b, 8) + S.Str(Integer{2}, 3) + S.Str(Integer{1}, 2);
    std::ofstream(fs::path(StringToUtf8(FilterWertDatei(u'E', filter->RefOrig()))), std::ios::binary)
        << U8(key) << "erster\r\n" << U8(key) << "zweiter\r\n";

    TFilterEditor_& e = Oeffne();
    ASSERT_EQ(e.Pages->ActivePage(), e.tabZF);
    Bild(u"filter_editor_zusammenfassung_regeln");
    // Field numbers count from 1 and this list from 0, so field 1 is the first entry and field 2
    // the second.
    TStringList felder;
    kv::test::DiplomLogbuch()->getMatchItems(felder, false, 1, false, false);
    ASSERT_GE(felder.Count(), 2);
    const std::string f1 = U8(felder[0]), f2 = U8(felder[1]);
    const std::vector<std::string> zf = ZF();
    auto hat = [&zf](const std::string& z) { return std::find(zf.begin(), zf.end(), z) != zf.end(); };
    auto beginnt = [&zf](const std::string& z) {
        return std::any_of(zf.begin(), zf.end(), [&z](const std::string& s) { return s.rfind(z, 0) == 0; });
    };
    // Exception 1 with its two conditions and the count 3.
    const String vorlage = e.cfi_ausnahmen[1];
    // Cuts the template just before the blank in front of its first placeholder, which leaves the
    // wording for the stations without its conditions.
    const std::string stationen = U8(vorlage.substr(0, vorlage.find(u'[') - 1));
    EXPECT_TRUE(hat(" 1  " + stationen + " (" + f1 + " " + T(u"beginnt mit") + " DL)")) << testing::PrintToString(zf);
    // The second condition stands on a line of its own, indented by 22 blanks and joined by "und".
    EXPECT_TRUE(hat(std::string(22, ' ') + T(u"und") + ": (" + f1 + " " + T(u"beginnt nicht mit") + " DL0)"));
    const String satz = S.strErsetze(e.cfi_ausnahmen[1], u"[" + Uebersetze(u"Ausnahmen") + u"N01]", u"3");
    // The count is already filled in, so the first closing bracket left belongs to the placeholder
    // for the conditions. Two characters further, past the bracket and a blank, begins the rest of
    // the sentence.
    EXPECT_TRUE(hat(std::string(5, ' ') + U8(satz.substr(satz.find(u']') + 2)) + " "));
    // Rule B with only list 2; its value from the later value line.
    EXPECT_FALSE(beginnt(T(u"Die QSOs müssen dabei folgende Bedingung erfüllen:")));
    EXPECT_TRUE(hat(T(u"oder Bedingung:") + " " + f2 + " " + T(u"gleich") + " zweiter"));
    // The sub-rule of a sub-rule: 16 blanks, "zusätzlich gilt", the letters of the end.
    EXPECT_TRUE(beginnt(std::string(8, ' ') + T(u"zusätzlich gilt") + " " + T(u"Regel") + " 2 (Typ: A)"));
    EXPECT_TRUE(beginnt(std::string(16, ' ') + T(u"zusätzlich gilt") + " " + T(u"Regel") + " 3 (Typ: C)"));
    // Only the first six letters of the sentence are compared, as they stand before the field
    // placeholder; the word ABC is then searched for anywhere in the same line.
    EXPECT_TRUE(std::any_of(zf.begin(), zf.end(), [&](const std::string& s) {
        return s.rfind(std::string(16, ' ') + U8(Uebersetze(u"Im Feld \"xxxx\" müssen in den QSOs die letzten Buchstaben das Wort \"zzzz\" ergeben.")).substr(0, 6), 0) == 0 &&
               s.find("\"ABC\"") != std::string::npos;
    }));
    // This sentence comes from the stop value 1 stored for the innermost rule, and it is indented
    // like that rule by 16 blanks.
    EXPECT_TRUE(hat(std::string(16, ' ') + T(u"Die automatische Auswahl wird bei Erfüllung der Regel abgebrochen.")));
}

}  // namespace
