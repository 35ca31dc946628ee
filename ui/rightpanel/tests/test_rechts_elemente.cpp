// Element operations on hand-built controls: showing, enabling, the element of a control, the
// recently changed settings, captions, entries and chapters.
#include "foundation/registry_strings.h"
#include "platform/vcl/panels.h"
#include "ui/rightpanel/tests/common/rechts_fixture.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_kleine_controls.h"

namespace {

const TNotifyEvent kLeer;

// Tests here first describe an element with an AddStd call, which fills a record in p->arr, then
// build its control by hand with Baue under the same ID. That shared ID is what lets the panel's
// operations find the control.
class RechtsElementeTest : public RechtsTest {};

TEST_F(RechtsElementeTest, ShowingAndEnablingByVariable) {
    String name;
    p->AddStdEdit(u"Name", &name, kLeer, false, false, false, eRechtsCtrlEinstellungenMitte);
    Integer id = p->GetLastID();
    auto* zeile = Baue<TElementZeilePanel>(-1);  // the row belongs to no element here
    auto* ed = Baue<TEdit>(id, 2, zeile);
    String gross;
    p->AddStdEdit(u"Gross", &gross, kLeer, true, false, false, eRechtsCtrlEinstellungenMitte);
    auto* ed2 = Baue<TEdit>(p->GetLastID());

    // The address of the bound variable is the search key, so &name must be the same object that
    // was passed to AddStdEdit. The operation changes both the control and the flag in the record,
    // and the two are checked separately.
    p->VisibleElement(&name, false);
    EXPECT_FALSE(zeile->Visible());  // a caption-and-edit hides its whole row and lays it out
    EXPECT_TRUE(ed->Visible());
    EXPECT_EQ(p->zeilenLayouts, 1);
    EXPECT_FALSE(p->arr[id].visible);
    p->VisibleElement(&gross, false);
    EXPECT_FALSE(ed2->Visible());
    p->VisibleElement(nullptr, true);  // an empty address changes nothing
    EXPECT_FALSE(ed2->Visible());

    p->EnableElement(&name, false);
    EXPECT_FALSE(ed->Enabled());
    EXPECT_FALSE(p->arr[id].enabled);

    // A plain check box is reached through its grid: box and caption.
    bool b = false;
    p->AddStdCheckbox(u"Box", &b, kLeer, false, eRechtsCtrlEinstellungenMitte, 0);
    Integer bid = p->GetLastID();
    auto* g = Baue<TGridCheckPanel>(bid);
    g->BeginUpdateAll();
    g->AddSpalte(u"a20", form.get());
    g->AddSpalte(u"p100", form.get());
    // Box and label carry the same ID as the grid around them, so one call through &b has to reach
    // both.
    auto* kb = Baue<TqkCheckBox>(bid, 2, g);
    auto* lb = Baue<TLabel>(bid, 2, g);
    g->EndUpdateAll();
    p->EnableElement(&b, false);
    // Fails if either of the two is still enabled, so disabling the box alone would not be enough.
    EXPECT_FALSE(kb->Enabled() || lb->Enabled());
    EXPECT_EQ(p->GetVarPointer(kb), &b);  // a box inside the grid gives the grid's element
}

TEST_F(RechtsElementeTest, ChapterExtraSwitchAndByIdOperations) {
    bool zus = true, zwei = false;
    p->AddStdKapitel(u"Kapitel", true, eRechtsCtrlSwitch, u"Hinweis", &zus, u"zweiter", &zwei, kLeer,
                     eRechtsCtrlEinstellungenMitte, true, u"");
    // AddStdKapitel leaves two neighbouring records, and GetLastID names the chapter. Its button,
    // which holds the extra switch, is the next one, hence kap + 1.
    Integer kap = p->GetLastID();
    Integer knopf = kap + 1;
    auto* kp = Baue<TPanel>(knopf);
    auto* sw = Baue<TqkToggleSwitch>(knopf, 2, kp);
    p->VisibleElement(&zus, false);
    // Through the extra variable only the switch control is hidden. Both flags in the button's
    // record stay true, so the record does not tell that the switch is hidden.
    EXPECT_FALSE(sw->Visible());
    EXPECT_TRUE(p->arr[knopf].nZusVisible);
    EXPECT_TRUE(p->arr[knopf].visible);
    sw->SetEnabled(true);
    p->EnableElement(&zwei, false);  // only the first variable is compared
    EXPECT_TRUE(sw->Enabled());

    auto* kpanel = Baue<TPanel>(kap);
    // The third argument asks for a new layout, which raises the count to 1. The call with ID 0
    // below passes the same argument and must leave the count there.
    p->VisibleElementByID(kap, false, true);
    EXPECT_FALSE(kpanel->Visible());
    EXPECT_EQ(p->layouts, 1);
    EXPECT_EQ(p->letzteGruppe, 0);
    p->VisibleElementByID(0, false, true);  // ID 0 never refills or lays out
    EXPECT_EQ(p->layouts, 1);
    // An element of a group not built yet: only its flag changes.
    p->AddStdLabel(u"später", eRechtsCtrlEinstellungenMitte);
    p->VisibleElementByID(p->GetLastID(), false, false);
    EXPECT_FALSE(p->arr.back().visible);
    p->EnableElementByID(kap, false, false);
    EXPECT_FALSE(kpanel->Enabled());
    p->VisibleElementByIDinArr(kap, false, true);
    EXPECT_FALSE(p->arr[kap].visible);
    EXPECT_FALSE(p->arr[kap].nZusVisible);
    // 999 is far beyond the few records of this test, so the bounds have to be checked before arr
    // is indexed. No assertion follows; returning normally is the result.
    p->VisibleElementByIDinArr(999, true, true);  // outside the list: nothing
}

TEST_F(RechtsElementeTest, CheckListItemsHiddenAndDisabled) {
    String w;
    p->AddStdCheckListBox(u"", &w, kLeer, 2, eRechtsCtrlEinstellungenMitte);
    Integer id = p->GetLastID();
    // The text "a" is entered twice, at positions 0 and 2, to show how operations that search by
    // text treat duplicates.
    for (const char16_t* c : {u"a", u"b", u"a", u"c"}) p->AddStdCheckListBoxItem(id, c, true, true, true);
    auto* l = Baue<TCheckListBox>(id);
    p->DatenInForm(nullptr);
    p->EnableChecklistboxElement(&w, u"a", false);
    // The stored string and the control differ for duplicates: in a,b,a,c both "a" positions
    // become 0, giving 0101, while in the control only entry 0 is disabled.
    EXPECT_EQ(U(p->arr[id].itemenabled), "0101");
    EXPECT_FALSE(l->ItemEnabled(0));
    EXPECT_TRUE(l->ItemEnabled(2));  // only the first shown entry of that text
    p->VisibleChecklistboxElement(&w, u"b", false, true);
    // The string keeps a place for the hidden entry, but the control drops it. From here on the
    // indexes differ: "c" is position 3 in the string and entry 2 in the list.
    EXPECT_EQ(U(p->arr[id].itemvisible), "1011");
    EXPECT_EQ(l->Items().Count(), 3);
    EXPECT_EQ(p->layouts, 1);
    EXPECT_EQ(U(w), "1111");  // the stored marks stay
    // A hidden item gets its stored state; no entry changes.
    p->EnableChecklistboxElement(&w, u"b", false);
    // Position 1 belongs to the hidden "b", so 0101 becomes 0001 although the list has no such
    // entry at the moment.
    EXPECT_EQ(U(p->arr[id].itemenabled), "0001");
}

// GetVarPointer does more than answer: it also records the element as recently changed. The test
// drives the record through these calls alone, so their order is the expected order, reversed.
TEST_F(RechtsElementeTest, RecentSettingsAreRecordedNewestFirst) {
    bool b[7] = {};
    p->AddStdGruppe(u"Fenster", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
    TqkCheckBox* box[7];
    for (int i = 0; i < 7; ++i) {
        p->AddStdCheckbox(u"Schalter " + IntToStr(i), &b[i], kLeer, false, eRechtsCtrlEinstellungenMitte, 0);
        box[i] = Baue<TqkCheckBox>(p->GetLastID());
    }
    p->AddStdListBox(u"", &p->szuletztbesucht, kLeer, 1, eRechtsCtrlEinstellungenMitte);
    auto* liste = Baue<TListBox>(p->GetLastID());
    // Reads the stored value back and splits it as comma text, which also removes the quotes that
    // entries with a blank, such as "Schalter 0", need there.
    auto gespeichert = [] {
        String s;
        LeseRegistryString(u"KV", u"7", u"Rechts10", s);
        TStringList l;
        l.SetCommaText(s);
        return l.ToStringArray();
    };
    EXPECT_EQ(p->GetVarPointer(box[0]), &b[0]);
    p->GetVarPointer(box[1]);
    p->GetVarPointer(box[0]);
    auto l = gespeichert();
    // The calls were box 0, box 1, box 0. The repeated element moves to the front instead of being
    // entered again, which leaves two entries with 0 before 1.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(U(l[0]), "Schalter 0[Fenster/2]");
    EXPECT_EQ(U(l[1]), "Schalter 1[Fenster/2]");
    EXPECT_EQ(U(p->arrZuletztBesucht[0].anzeigecaption1), "Schalter 0");
    EXPECT_EQ(U(p->arrZuletztBesucht[0].anzeigebildname), "Rechts\\Zahnrad_");
    EXPECT_TRUE(p->arrZuletztBesucht[2].anzeigecaption1.empty());
    EXPECT_EQ(U(p->szuletztbesucht),
              "\"Schalter 0;Fenster;Rechts\\Zahnrad_\",\"Schalter 1;Fenster;Rechts\\Zahnrad_\"");
    (void)liste;
    for (int i = 2; i < 7; ++i) p->GetVarPointer(box[i]);
    l = gespeichert();
    // Five new boxes, 2 to 6, follow the two already stored. Only five entries are kept, so 0 and
    // 1 drop out and the list runs from 6 down to 2.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(U(l[0]), "Schalter 6[Fenster/2]");
    EXPECT_EQ(U(l[4]), "Schalter 2[Fenster/2]");

    // The area "Sonst" records nothing but still answers the address.
    NeuesPanel(eHauptModul_Sonst);
    bool x = false;
    p->AddStdGruppe(u"G", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
    p->AddStdCheckbox(u"X", &x, kLeer, false, eRechtsCtrlEinstellungenMitte, 0);
    auto* bx = Baue<TqkCheckBox>(p->GetLastID());
    EXPECT_EQ(p->GetVarPointer(bx), &x);
    String s0;
    EXPECT_EQ(LeseRegistryString(u"KV", u"7", u"Rechts0", s0), 0);

    // The record behind any control of an element, blank for one without.
    TRechtsCtrlRec r = p->GetArrRec(bx);
    EXPECT_EQ(U(r.Caption), "X");
    // Created without an owner because it lives on the stack; an owner would try to free it as
    // well.
    TLabel ohne(nullptr);
    EXPECT_EQ(p->GetArrRec(&ohne).Feldtyp, eRechtsCtrlFeldtypNone);
}

TEST_F(RechtsElementeTest, ChangingCaptionsEntriesAndChapters) {
    p->AddStdInternLink(u"alt", kLeer, u"Punkt", eRechtsCtrlEinstellungenMitte);
    auto* link = Baue<TLabel>(p->GetLastID());
    p->ChangeCaption(p->GetLastID(), u"neu", true);
    // The bullet belongs to the display only: the control shows it before the text, while the
    // record keeps the bare "neu".
    EXPECT_EQ(U(link->Caption()), "◦ neu");
    EXPECT_EQ(U(p->arr.back().Caption), "neu");
    EXPECT_EQ(p->layouts, 1);

    p->AddStdKapitel(u"Log | 3 eingestellt", false, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kLeer,
                     eRechtsCtrlEinstellungenMitte, true, u"");
    Integer knopf = Integer(p->arr.size()) - 1;
    auto* kp = Baue<TPanel>(knopf);
    // Three labels share the button's ID because a caption can have up to three parts: text before
    // the bold part, the bold part, and text after it.
    TVarLabel* v[3];
    for (auto*& l : v) l = Baue<TVarLabel>(knopf, 2, kp);
    p->ChangeCaption(knopf, u"Neu", false);
    // The new text has no "|", so the old caption's tail from "|" on is kept: "Neu" plus "| 3
    // eingestellt". Without a bold part everything goes into the first label and the others are
    // emptied.
    EXPECT_EQ(U(p->arr[knopf].Caption), "Neu| 3 eingestellt");
    EXPECT_EQ(U(v[0]->Caption()), "Neu| 3 eingestellt");
    EXPECT_TRUE(v[1]->Caption().empty());
    // This text brings its own "|", so it replaces the old tail. It is split at the bold tags and
    // the blanks around the parts are trimmed.
    p->ChangeCaption(knopf, u" Anzahl <b>12</b> Einträge |x", false);
    EXPECT_EQ(U(v[0]->Caption()), "Anzahl");
    EXPECT_EQ(U(v[1]->Caption()), "12");
    EXPECT_EQ(U(v[2]->Caption()), "Einträge |x");
    p->ChangeCaption(knopf, u"<b>7</b> Rest", false);
    // With nothing before the bold part the pieces move up one label instead of leaving the first
    // one empty.
    EXPECT_EQ(U(v[0]->Caption()), "7");
    EXPECT_EQ(U(v[1]->Caption()), "Rest|x");  // the old tail stays
    EXPECT_TRUE(v[2]->Caption().empty());
    // Not built: only the caption; ID 0: nothing.
    p->AddStdLabel(u"x", eRechtsCtrlEinstellungenMitte);
    p->ChangeCaption(p->GetLastID(), u"y", false);
    EXPECT_EQ(U(p->arr.back().Caption), "y");
    p->ChangeCaption(0, u"nie", false);
    EXPECT_TRUE(p->arr[0].Caption.empty());

    Integer wahl = 0;
    p->AddStdComboauswahl(u"Wahl", u"a,b", &wahl, kLeer, eRechtsCtrlEinstellungenMitte);
    auto* cb = Baue<TComboBox>(p->GetLastID());
    p->ChangeEintraege(&wahl, u"x,y,z", false);
    // With false the selection ends at 0, the value of wahl. With true below, the -1 set by hand
    // survives the exchange of the entries.
    EXPECT_EQ(cb->ItemIndex(), 0);
    EXPECT_EQ(cb->Items().Count(), 3);
    cb->SetItemIndex(-1);
    p->ChangeEintraege(&wahl, u"p,q", true);
    EXPECT_EQ(cb->ItemIndex(), -1);
    p->ChangeZusatzinArr(p->GetLastID(), u"neu");
    EXPECT_EQ(U(p->arr.back().Zusatz), "neu");

    // Opening a chapter through its button, locking only what it locks itself.
    p->KapitelEinAus(knopf);
    EXPECT_EQ(p->kapitelKlicks, 1);
    EXPECT_FALSE(p->panelrechtslocked);
    p->KapitelEinAus(knopf - 1);  // not a chapter button
    EXPECT_EQ(p->kapitelKlicks, 1);
    // A lock the caller already holds must outlast the call, whereas the first call, made without
    // one, had to end unlocked.
    p->panelrechtslocked = true;
    p->KapitelEinAus(knopf);
    EXPECT_TRUE(p->panelrechtslocked);
    p->KapitelEinAus(0);
    // Still 2, since ID 0 is turned away like the chapter's own ID above.
    EXPECT_EQ(p->kapitelKlicks, 2);
}

}  // namespace
