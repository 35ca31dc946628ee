// Values between the bound variables and hand-built element controls (Tag = ID + 1).
#include "platform/sys/paths.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/grids.h"
#include "ui/rightpanel/tests/common/rechts_fixture.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_panel.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Checks that values travel correctly between bound variables and controls, in both directions.
// Each test registers an element through an AddStd call, builds the matching control by hand under
// the id just given out, then fills it with DatenInForm or UpdateElement and reads it back with
// DatenAusForm. The id ties the two together, so registration has to come before Baue. DatenInForm
// and DatenAusForm walk the registered elements, while UpdateElement picks an element by the
// address of its variable. The empty event stands in wherever an element needs no reaction.
const TNotifyEvent kLeer;

class RechtsWerteTest : public RechtsTest {};

TEST_F(RechtsWerteTest, ThreeStateBoxesAndSelectionBoxes) {
    Byte drei = 0;
    Byte bwahl = 7;
    Integer iwahl = 1;
    p->AddStdCheckbox3(u"drei", &drei, kLeer, false, eRechtsCtrlEinstellungenMitte);
    auto* box = Baue<TqkCheckBox>(p->GetLastID());
    p->AddStdComboauswahl(u"b", u"x,y", nullptr, kLeer, eRechtsCtrlEinstellungenMitte);
    // The element is added without a variable and then rebound to a Byte. Pointer and type are set
    // as a pair, because the type tells the panel how to access the untyped address. arr.back() is
    // the right element only until the next AddStd call.
    p->arr.back().varpointer = &bwahl;
    p->arr.back().vartype = eRechtsCtrlbyte;
    auto* cb = Baue<TComboBox>(p->GetLastID());
    p->AddStdComboauswahl(u"i", u"x,y", &iwahl, kLeer, eRechtsCtrlEinstellungenMitte);
    auto* ci = Baue<TComboBox>(p->GetLastID());

    p->DatenInForm(nullptr);
    EXPECT_EQ(box->State(), cbGrayed);
    EXPECT_EQ(ci->ItemIndex(), 1);
    EXPECT_EQ(ci->Items().Count(), 2);
    drei = 2;
    p->UpdateElement(&drei);
    EXPECT_EQ(box->State(), cbUnchecked);
    box->SetState(cbGrayed);
    // No selection is -1. Stored in the Byte it wraps to 255, while the Integer keeps -1.
    cb->SetItemIndex(-1);
    ci->SetItemIndex(-1);
    p->DatenAusForm();
    // A grayed box reads back as 0, the same value that showed it as grayed when filling.
    EXPECT_EQ(drei, 0);
    EXPECT_EQ(bwahl, 255);
    EXPECT_EQ(iwahl, -1);
    drei = 9;  // no state of its own: the box stays as it is
    p->UpdateElement(&drei);
    EXPECT_EQ(box->State(), cbGrayed);
}

TEST_F(RechtsWerteTest, CheckListWithHiddenItemKeepsItsMark) {
    String wert;
    p->AddStdCheckListBox(u"", &wert, kLeer, 2, eRechtsCtrlEinstellungenMitte);
    Integer id = p->GetLastID();
    p->AddStdCheckListBoxItem(id, u"a", true, true, true);
    p->AddStdCheckListBoxItem(id, u"b", false, true, false);
    p->AddStdCheckListBoxItem(id, u"c", true, true, true);
    auto* l = Baue<TCheckListBox>(id);
    p->DatenInForm(nullptr);
    // "b" is hidden, so the control has fewer rows than the element has items: control row 1 is
    // "c", which is item 2.
    ASSERT_EQ(l->Items().Count(), 2);
    EXPECT_EQ(U(l->Items()[1]), "c");
    EXPECT_TRUE(l->Checked(0) && l->Checked(1));
    l->SetChecked(1, false);
    p->DatenAusForm();
    // Unticking control row 1 clears the third character, not the second. The hidden "b" still has
    // its own place in the value, here the middle "0".
    EXPECT_EQ(U(wert), "100");
    // A value shorter than the list: the items beyond it show unchecked.
    p->arr[id].itemvisible = u"111";
    // One character now stands for three visible items: "a" takes the "1", and nothing is left for
    // "b" and "c".
    wert = u"1";
    p->UpdateElement(&wert);
    ASSERT_EQ(l->Items().Count(), 3);
    EXPECT_TRUE(l->Checked(0));
    EXPECT_FALSE(l->Checked(1) || l->Checked(2));
}

TEST_F(RechtsWerteTest, OrderedCheckListAndCheckRows) {
    String geordnet = u"\"BA(x)\",\"A\"";
    p->AddStdChecklistboxHochrunter(u"Reihe", &geordnet, kLeer);
    auto* ol = Baue<TCheckListBox>(p->GetLastID());
    p->DatenInForm(nullptr);
    ASSERT_EQ(ol->Items().Count(), 2);
    EXPECT_TRUE(ol->Checked(0));
    EXPECT_TRUE(ol->Checked(1));  // "A(x)" occurs inside "BA(x)"
    ol->SetChecked(1, false);
    ol->SetChecked(0, false);
    // Both rows are unticked at this point, so the outcome does not depend on whether Move carries
    // ticks along. Row 0 is "A" after the move, and the value is written in row order with "(x)"
    // behind the ticked entry.
    ol->Items().Move(1, 0);
    ol->SetChecked(0, true);
    p->DatenAusForm();
    EXPECT_EQ(U(geordnet), "\"A(x)\",\"BA\"");

    // A grid of check rows with two columns: the box in column 0, the text in column 1.
    String reihen = u"01";
    p->AddStdCheckListBox(u"\"Eins\",\"Zwei\"", &reihen, kLeer, 1, eRechtsCtrlEinstellungenMitte);
    Integer gid = p->GetLastID();
    // One character per row, as in the value: row 0 is enabled, row 1 is disabled with both its
    // box and its label.
    p->arr[gid].itemenabled = u"10";
    auto* g = Baue<TGridCheckPanel>(gid);
    g->BeginUpdateAll();
    g->AddSpalte(u"a20", form.get());
    g->AddSpalte(u"p100", form.get());
    g->RowCollection().Add();
    TqkCheckBox* kb[2];
    TLabel* lb[2];
    // Box and label are created alternately, so each row gets its box first and its text second.
    for (int r = 0; r < 2; ++r) {
        kb[r] = Baue<TqkCheckBox>(gid, 2, g);
        lb[r] = Baue<TLabel>(gid, 2, g);
    }
    g->EndUpdateAll();
    p->DatenInForm(nullptr);
    EXPECT_FALSE(kb[0]->Checked());
    EXPECT_TRUE(kb[1]->Checked());
    EXPECT_EQ(U(lb[1]->Caption()), "Zwei");
    EXPECT_FALSE(kb[1]->Enabled() || lb[1]->Enabled());
    // Row 1 is disabled but still takes part in the reading, so "01" becomes "11" and not "1" or
    // "10".
    kb[0]->SetChecked(true);
    p->DatenAusForm();
    EXPECT_EQ(U(reihen), "11");
}

TEST_F(RechtsWerteTest, FontFieldEditGridAndTexts) {
    String schrift = u"Arial;10;bi;255";
    p->AddStdSchriftfeld(u"Schrift", &schrift, true, kLeer, eRechtsCtrlEinstellungenMitte);
    auto* sp = Baue<TqkPaintPanel>(p->GetLastID());
    p->DatenInForm(nullptr);
    EXPECT_EQ(U(sp->Font().Name()), "Arial");
    EXPECT_EQ(sp->Font().Style(), TFontStyles(fsBold | fsItalic));
    EXPECT_EQ(sp->Font().Color(), 255);
    p->DatenAusForm();
    // The style letters are rebuilt from the font with italic before bold. "bi" therefore returns
    // as "ib": same style, different text.
    EXPECT_EQ(U(schrift), "Arial;10;ib;255");
    schrift = u"Ein sehr langer Name;0;;";
    p->UpdateElement(&schrift);
    // The caption is cut after ten characters, "Ein sehr l", and the dots are added to that.
    EXPECT_EQ(U(sp->Caption()), "Ein sehr l...");

    // Four rows in two column groups: two rows; a blank value shows "-" and reads back empty.
    p->AddStdEditgrid(kLeer, 6, eRechtsCtrlEinstellungenMitte);
    Integer gid = p->GetLastID();
    // The comparison goes through String because c is a bare pointer; comparing it with a literal
    // directly would compare addresses, not text.
    for (const char16_t* c : {u"A", u"B", u"C", u"D"}) p->AddStdEditgridItem(gid, c, c == String(u"B") ? u"  " : c);
    auto* sg = Baue<TStringGrid>(gid);
    // Six columns make two groups of three, with the name in column 0 or 3 and the value in column
    // 1 or 4. Items run down a group before the next one starts: A and B fill the first, C and D
    // the second.
    sg->SetColCount(6);
    p->DatenInForm(nullptr);
    EXPECT_EQ(sg->RowCount(), 2);
    EXPECT_EQ(U(sg->Cells(0, 0)), "A");
    EXPECT_EQ(U(sg->Cells(3, 0)), "C");
    EXPECT_EQ(U(sg->Cells(1, 1)), "-");
    EXPECT_EQ(U(sg->Cells(4, 1)), "D");
    sg->SetCells(4, 1, u"neu");
    p->DatenAusForm();
    EXPECT_EQ(U(p->arr[gid].varts->at(1)), "");
    // Column group 1, row 1 with two rows per group is item 1 * 2 + 1 = 3, which is "D".
    EXPECT_EQ(U(p->arr[gid].varts->at(3)), "neu");

    // A masked edit hides its text; the text still reads back.
    String pw = u"geheim";
    p->AddStdEdit(u"Passwort", &pw, kLeer, false, false, false, eRechtsCtrlEinstellungenMitte, true);
    auto* ed = Baue<TEdit>(p->GetLastID());
    p->UpdateElement(&pw);
    EXPECT_EQ(U(ed->Text()), "geheim");
    EXPECT_NE(ed->PasswordChar(), 0);
    ed->SetText(u"neu");
    p->DatenAusForm();
    EXPECT_EQ(U(pw), "neu");
}

TEST_F(RechtsWerteTest, ChapterButtonBoxesAndTheQuietFilling) {
    bool eins = true, zwei = false;
    p->AddStdKapitel(u"K", false, eRechtsCtrlCheckbox, u"erster", &eins, u"zweiter", &zwei, kLeer,
                     eRechtsCtrlEinstellungenMitte, true, u"");
    Integer knopf = Integer(p->arr.size()) - 1;
    auto* panel = Baue<TPanel>(knopf);
    auto* b1 = Baue<TqkCheckBox>(knopf, 2, panel);
    // Both boxes are built with identical arguments. The hints repeat the texts given to
    // AddStdKapitel and set the boxes apart.
    b1->SetHint(u"erster");
    auto* b2 = Baue<TqkCheckBox>(knopf, 2, panel);
    b2->SetHint(u"zweiter");
    // The box now disagrees with eins, which is still true. An update of the whole chapter instead
    // of the one variable would tick it again.
    b1->SetChecked(false);
    zwei = true;
    p->UpdateElement(&zwei);
    EXPECT_FALSE(b1->Checked());  // the first box is left alone
    EXPECT_TRUE(b2->Checked());
    EXPECT_EQ(p->GetVarPointer(b2), &zwei);
    EXPECT_EQ(p->GetVarPointer(b1), &eins);

    // A change handler raised by the filling cannot start a second filling.
    bool an = false;
    int innen = 0;
    p->AddStdSwitch(u"S", &an, kLeer, false, true, eRechtsCtrlEinstellungenMitte);
    auto* sw = Baue<TqkToggleSwitch>(p->GetLastID());
    String text = u"vorher";
    p->AddStdEdit(u"E", &text, kLeer, true, false, false, eRechtsCtrlEinstellungenMitte);
    auto* ed = Baue<TEdit>(p->GetLastID());
    // The handler runs in the middle of DatenInForm. Its assignment to text takes effect, but its
    // UpdateElement call returns without filling because a filling is already under way.
    sw->OnClick = [&](TObject*) {
        ++innen;
        text = u"innen";
        p->UpdateElement(&text);
    };
    // The switch was built off, so filling it with true changes its state and raises OnClick. The
    // edit was registered after the switch, so the walk reaches it only once text is already
    // "innen".
    an = true;
    p->DatenInForm(nullptr);
    EXPECT_EQ(innen, 1);
    EXPECT_TRUE(sw->IsOn());
    EXPECT_EQ(U(ed->Text()), "innen");  // the outer walk shows the value, the inner one did nothing
    // The flag has to be down again after the walk, or later updates would be ignored as well.
    EXPECT_FALSE(p->inDateninForm);
    // An address no element is bound to changes nothing.
    String fremd;
    // The edit now differs from its variable, which holds "innen", so a stray refill would be
    // visible.
    ed->SetText(u"bleibt");
    p->UpdateElement(&fremd);
    EXPECT_EQ(U(ed->Text()), "bleibt");
}

TEST_F(RechtsWerteTest, ControlListsAndMemoFiles) {
    String zwei = u"a,b,c,d,e,f,g", sieben = u"a,b,c,d,e,f,g", falsch = u"x";
    p->AddStdControlList(&zwei, 2, kLeer, eRechtsCtrlEinstellungenMitte);
    auto* l2 = Baue<TControlList>(p->GetLastID());
    l2->SetItemHeight(20);
    l2->SetHeight(33);
    p->AddStdControlList(&sieben, 5, kLeer, eRechtsCtrlEinstellungenMitte);
    auto* l5 = Baue<TControlList>(p->GetLastID());
    l5->SetItemHeight(20);
    p->AddStdControlList(&falsch, 11, kLeer, eRechtsCtrlEinstellungenMitte);
    auto* l11 = Baue<TControlList>(p->GetLastID());
    p->DatenInForm(nullptr);
    EXPECT_EQ(l2->ItemCount(), 7);
    EXPECT_EQ(l2->Height(), 33);
    // For list number 5 the filling sets the height itself, to four item heights of 20, although
    // there are seven items. List number 2 keeps the height it was given.
    EXPECT_EQ(l5->Height(), 80);
    EXPECT_EQ(l11->ItemCount(), 0);  // list numbers outside 1 to 10 are skipped

    // A memo with a file: the file is shown, and written back only when the text changed.
    String datei = Utf8ToString(tmp / "notiz.txt");
    {
        // Binary mode keeps the line ends as written, and the inner block closes the file before
        // the memo reads it.
        std::ofstream f(StringToUtf8(datei), std::ios::binary);
        // The literal is split before "e" because a hex escape takes in every hex digit that
        // follows, and "e" is one.
        f << "Gr\xFC\xDF" "e\r\nZeile 2\r\n";  // Windows-1252
    }
    String notiz;
    p->AddStdMemo(&notiz, datei, kLeer, 3, eRechtsCtrlEinstellungenMitte);
    auto* m = Baue<TMemo>(p->GetLastID());
    p->DatenInForm(nullptr);
    EXPECT_EQ(U(notiz), "Grüße\r\nZeile 2\r\n");
    auto zeit = std::filesystem::last_write_time(StringToUtf8(datei));
    std::filesystem::last_write_time(StringToUtf8(datei), zeit - std::chrono::hours(1));
    // The time is read back because the file system may store it more coarsely than it was set.
    zeit = std::filesystem::last_write_time(StringToUtf8(datei));
    p->DatenAusForm();
    EXPECT_EQ(std::filesystem::last_write_time(StringToUtf8(datei)), zeit);
    m->SetText(u"Grüße\r\nЗдравствуйте");
    p->DatenAusForm();
    std::ifstream f(StringToUtf8(datei), std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    // Cyrillic does not fit into Windows-1252, so the file changes to UTF-8 with a byte-order
    // mark. The text set above has no final line break; the written file ends with one.
    EXPECT_EQ(inhalt.str(), "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\n\xD0\x97\xD0\xB4\xD1\x80\xD0\xB0\xD0\xB2\xD1\x81\xD1\x82"
                            "\xD0\xB2\xD1\x83\xD0\xB9\xD1\x82\xD0\xB5\r\n");
}

}  // namespace
