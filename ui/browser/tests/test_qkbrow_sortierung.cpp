// The sort orders of a record list: plain and grouped menus, buffered entries and their rule, the
// sort button's caption, selecting and changing an order on a list over a real table.
#include "common/brow_fixture.h"

#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"

#include <cstdlib>

using namespace browtest;

namespace {

// Runs a list's sort orders through menu building, selection and key switching, mostly by
// comparing what the list, its menu and its footer button report afterwards. The tests without a
// table take a bare list and add orders by hand. Most of those with one go through SortListe,
// whose callbacks supply the orders, turn an order into a key and build the header. These
// callbacks write the fixture's two counters and read its range flag, so a test takes a snapshot
// of a counter before the step it measures.
class SortTest : public BrowTest {
protected:
    // The services are global and a test stores a lambda there that refers to its own locals, so
    // they go back to their defaults before the base class takes the list down.
    void TearDown() override {
        QkFormDienste() = TqkFormDienste{};
        BrowTest::TearDown();
    }
    // The menu's items as "caption|tag|disabled|bar break".
    static std::vector<std::string> Menue(TqkBrow* b) {
        std::vector<std::string> r;
        TMenuItem& root = b->SortlistMenu->Items();
        for (Integer i = 0; i < root.Count(); ++i) {
            TMenuItem* m = root.Items(i);
            // The last two parts appear only when they apply: an enabled item with tag 1 reads
            // "Call|1", a disabled heading that opens a column ends in "|0|aus|umbruch".
            r.push_back(StringToUtf8(m->Caption()) + "|" + std::to_string(m->Tag()) + (m->Enabled() ? "" : "|aus") +
                        (m->Break() == mbBarBreak ? "|umbruch" : ""));
        }
        return r;
    }
    // A list over the table with the orders Call, Nr, Name on the keys 1, 2, 3; header calls
    // counted.
    TqkBrow* SortListe(Word key = 1) {
        Tabelle(40);
        TqkBrow* b = Liste();
        // Clears first, because the callback can run again on the same list and would otherwise
        // append the three orders a second time.
        b->OnInitSortList = [b] {
            b->Sortlistitemsclear();
            for (const char16_t* s : {u"Call", u"Nr", u"Name"}) b->SortlistItemsadd(s, u"");
        };
        // Turns a zero-based order into a one-based key, so order 2 gives key 3; a position
        // outside 0 to 2 gives 0. The bounds l and h are written only for order 1 while the range
        // flag is on. They are zero-padded to ten digits so that text order equals number order.
        b->OnSortList2Key = [this, b](Integer i, TKeyStr& l, TKeyStr& h) {
            // While the list only probes for an order it sets this flag, and such calls must not
            // count as real assignments.
            if (!b->SortList2KeyOhneAction) ++zuordnungen;
            if (i == 1 && bereich) {
                l = oStrings->Str2KeyStr(u"0000000100");
                h = oStrings->Str2KeyStr(u"0000000200");
            }
            return i >= 0 && i < 3 ? i + 1 : 0;
        };
        b->OnSetHeaderFooter = [this, b] {
            ++koepfe;
            b->SetHeaderFooter(u"Call        ;Nr      ;Name            ", u"", TCol2key{}, TbrFormat{}, u"Call:Call;Nr:Nr;Name:Name");
        };
        // The callbacks are in place before this call because binding already needs them: it finds
        // the order that belongs to the key.
        EXPECT_TRUE(Init(b, key));
        return b;
    }
    int zuordnungen = 0, koepfe = 0;
    // Read at each callback, so a test can switch the range on after the list is built.
    bool bereich = false;
};

TEST_F(SortTest, PlainMenuStartsNewColumnsAtTheEleventhAndTwentyFirstOrder) {
    TqkBrow* b = Liste();
    for (int i = 1; i <= 25; ++i) b->SortlistItemsadd(u"Ordnung " + IntToStr(i), u"");
    EXPECT_EQ(b->SortListItemsCount(), 25);
    // Without group codes an order is addressed by its zero-based position, so 11 is the twelfth.
    EXPECT_EQ(b->SortListItems(11), u"Ordnung 12");
    b->BaueMenues(false);
    ASSERT_EQ(b->SortlistMenu->Items().Count(), 25);
    EXPECT_TRUE(b->SortlistMenu->OwnerDraw());
    EXPECT_EQ(b->btnFooterSortListNeu->qkMenue(), b->SortlistMenu);
    for (Integer i = 0; i < 25; ++i) {
        TMenuItem* m = b->SortlistMenu->Items().Items(i);
        // Compares both ways: items 10 and 20 must break and the others must not, which gives
        // columns of 10, 10 and 5.
        EXPECT_EQ(m->Break() == mbBarBreak, i == 10 || i == 20) << i;
        EXPECT_TRUE(m->RadioItem());
        EXPECT_TRUE(m->OnDrawItem && m->OnMeasureItem);
    }
    // Renaming by caption and by position keep list and menu in step.
    EXPECT_EQ(b->ChangeSortlistItems(u"Ordnung 3", u"Drei"), 2);
    EXPECT_EQ(b->tsSortList->Strings(2), u"Drei");
    EXPECT_EQ(b->SortlistMenu->Items().Items(2)->Caption(), u"Drei");
    EXPECT_EQ(b->ChangeSortlistItems(u"fehlt", u"nie"), 0);
    b->SetSortlistItems(4, u"Fünf");
    // Only 25 entries exist, so this write has no effect and reading position 40 below gives an
    // empty string.
    b->SetSortlistItems(40, u"außerhalb");
    EXPECT_EQ(b->SortListItems(4), u"Fünf");
    EXPECT_EQ(b->SortlistMenu->Items().Items(4)->Caption(), u"Fünf");
    EXPECT_EQ(b->SortListItems(40), u"");
    b->Sortlistitemsclear();
    EXPECT_EQ(b->SortListItemsCount(), 0);
    EXPECT_EQ(b->SortlistMenu->Items().Count(), 0);
}

// The second argument is a letter and two digits: the letter picks the heading, the digits become
// the item's tag. "B03" thus opens a new heading and gives tag 3. Z has no heading text, and the
// digits of "AXY" are no number, so that item gets tag 0.
TEST_F(SortTest, GroupedOrdersGetHeadingsPerLetter) {
    TqkBrow* b = Liste();
    // Built while still empty, so the orders added below go straight into the menu instead of
    // being buffered with their codes.
    b->BaueMenues(false);
    b->SortlistItemsadd(u"Call", u"A01");
    b->SortlistItemsadd(u"Datum", u"A02");
    b->SortlistItemsadd(u"DOK", u"B03");
    b->SortlistItemsadd(u"Rufname", u"Z05");
    b->SortlistItemsadd(u"Kein Code", u"AXY");
    const std::string haupt = StringToUtf8(Uebersetze(u"Hauptfelder")), zusatz = StringToUtf8(Uebersetze(u"Zusatzfelder"));
    EXPECT_EQ(Menue(b), (std::vector<std::string>{"<h>" + haupt + "|0|aus|umbruch", "Call|1", "Datum|2",
                                                  "<h>" + zusatz + "|0|aus|umbruch", "DOK|3", "<h>|0|aus|umbruch", "Rufname|5",
                                                  "Kein Code|0"}));
    // With the menu the list holds plain captions; the heading after an unknown one is left out.
    EXPECT_EQ(b->tsSortList->Strings(0), u"Call");
    // Grouped orders are looked up by number, not position: 3 finds DOK from "B03", although
    // Rufname stands at position 3.
    EXPECT_EQ(b->SortListItems(3), u"DOK");
    EXPECT_EQ(b->ChangeSortlistItems(u"DOK", u"DOK-Nr"), 3);
    // A grouped order after plain items gets no heading.
    TqkBrow* c = Liste();
    c->BaueMenues(false);
    c->SortlistItemsadd(u"Eins", u"");
    c->SortlistItemsadd(u"Zwei", u"A02");
    EXPECT_EQ(Menue(c), (std::vector<std::string>{"Eins|0", "Zwei|2"}));
    // The list stays grouped after clearing: a plain order's number is its tag, 0.
    c->Sortlistitemsclear();
    c->SortlistItemsadd(u"Drei", u"");
    EXPECT_TRUE(c->SortListIstGruppiert);
    EXPECT_EQ(c->SortListItems(0), u"Drei");
    EXPECT_EQ(Menue(c), (std::vector<std::string>{"Drei|0"}));
}

// Before a menu exists, an entry is stored as its caption followed by the code in parentheses.
// Only the last pair is the code, so "Datum (UTC)(A04)" splits into "Datum (UTC)" and number 4.
TEST_F(SortTest, BufferedEntriesAreTakenApartByTheEntryRule) {
    TqkBrow* b = Liste();
    b->SortlistItemsadd(u"Call", u"A01");
    b->SortlistItemsadd(u"Datum (UTC)", u"A04");
    b->SortlistItemsadd(u"QSL (Karte)", u"C12");
    b->SortlistItemsadd(u"Plain", u"");
    EXPECT_EQ(b->tsSortList->Strings(1), u"Datum (UTC)(A04)");
    struct Fall {
        // The number from the code, not the position: 12 finds the third entry, and 99 matches
        // none and gives an empty caption.
        Integer nr;
        const char16_t* caption;
    } faelle[] = {{1, u"Call"}, {4, u"Datum (UTC)"}, {12, u"QSL (Karte)"}, {99, u""}};
    for (const Fall& f : faelle) EXPECT_EQ(b->SortListItems(f.nr), f.caption) << f.nr;
    // Renaming by number replaces the caption alone; the code stays, so the entry is still found
    // under 12.
    b->SetSortlistItems(12, u"QSL");
    EXPECT_EQ(b->tsSortList->Strings(2), u"QSL(C12)");
    EXPECT_EQ(b->ChangeSortlistItems(u"Datum (UTC)", u"Datum UTC"), 4);
    EXPECT_EQ(b->tsSortList->Strings(1), u"Datum UTC(A04)");
    // Built from the buffer, the menu carries the captions and numbers of the entries.
    b->BaueMenues(false);
    const std::string haupt = StringToUtf8(Uebersetze(u"Hauptfelder")), gegen = StringToUtf8(Uebersetze(u"Gegenstation"));
    EXPECT_EQ(Menue(b), (std::vector<std::string>{"<h>" + haupt + "|0|aus|umbruch", "Call|1", "Datum UTC|4",
                                                  "<h>" + gegen + "|0|aus|umbruch", "QSL|12", "Plain|0"}));
    // The same numbers must find the same orders once the menu has replaced the buffer.
    for (const Fall& f : {Fall{1, u"Call"}, Fall{4, u"Datum UTC"}, Fall{12, u"QSL"}}) EXPECT_EQ(b->SortListItems(f.nr), f.caption);
}

// The button shows a date order with an arrow. Without themes the suffix of the caption is dropped
// in favour of an outlined triangle; with themes the full caption stays, followed by two blanks
// and a filled one. The list's own caption query returns the plain text in both cases.
TEST_F(SortTest, SortButtonCaptionWithDateArrowsAndThemes) {
    const String vor = Uebersetze(u"Sortieren nach:") + u"|", datum = Uebersetze(u"Datum"), esc = Uebersetze(u"Datum Esc");
    struct Fall {
        bool themen;
        String knopf;
    } faelle[] = {
        {false, vor + datum + u" \x25BD"},
        {true, vor + esc + u"  \x25BC"},
    };
    for (const Fall& f : faelle) {
        QkFormDienste().UseThemes = [&] { return f.themen; };
        TqkBrow* b = Liste();
        b->DatumZeichen = true;
        for (const String& s : {String(u"Call"), datum, esc}) b->SortlistItemsadd(s, u"");
        b->BaueMenues(false);
        b->SetSortlistItemIndex(2);
        EXPECT_EQ(b->btnFooterSortListNeu->Caption(), f.knopf) << f.themen;
        EXPECT_TRUE(b->SortlistMenu->Items().Items(2)->Checked());
        EXPECT_EQ(b->GetSortlistItemIndex(), 2);
        EXPECT_EQ(b->getSortListCaption(), Uebersetze(u"Datum Esc"));
        b->SetSortlistItemIndex(1);
        EXPECT_EQ(b->getSortListCaption(), Uebersetze(u"Datum"));
        // The items act as a radio group, so choosing order 1 has to clear the mark on order 2.
        EXPECT_FALSE(b->SortlistMenu->Items().Items(2)->Checked());
    }
}

TEST_F(SortTest, SelectorShowsOnlyWithAChoiceAndFollowsTheCurrentKey) {
    TqkBrow* b = SortListe(3);
    // Key 3 belongs to order 2, since the callback returns position plus one.
    EXPECT_EQ(b->tssortlistindex, 2);  // bound: the order of the key, before any menu
    b->BaueMenues(true);
    EXPECT_EQ(b->GetSortlistItemIndex(), 2);
    EXPECT_EQ(b->btnFooterSortListNeu->Caption(), Uebersetze(u"Sortieren nach:") + u"|Name");
    EXPECT_TRUE(b->GetSortlistVisible());
    EXPECT_TRUE(b->GetSortlistEnabled());
    b->SetSortlistItemIndex(0);
    // Setting index 0 moves only the selection, not the key. With -1 the list takes the order from
    // its current key, still 3, and so returns to 2.
    b->SetSortlistItemIndex(-1);
    EXPECT_EQ(b->tssortlistindex, 2);
    // A single order: selector hidden and disabled, the order selected.
    b->OnInitSortList = [b] {
        b->Sortlistitemsclear();
        b->SortlistItemsadd(u"Call", u"");
    };
    // Runs the replaced callback, which leaves one order; the index falls to 0 although the list
    // was bound with key 3.
    b->InitSortList();
    EXPECT_FALSE(b->GetSortlistVisible());
    EXPECT_FALSE(b->GetSortlistEnabled());
    EXPECT_EQ(b->tssortlistindex, 0);
    EXPECT_EQ(b->btnFooterSortListNeu->Caption(), Uebersetze(u"Sortieren nach:") + u"|Call");
}

TEST_F(SortTest, ChoosingAnOrderSwitchesKeyRebuildsHeaderAndLeavesSearchAndEditor) {
    TqkBrow* b = SortListe();
    b->BaueMenues(true);
    b->eFooterSuchFeld->SetText(u"DL1");
    const int kopf = koepfe;
    bool geaendert = false;
    // Records a change only if it arrives without the suppress flag, so the list must clear the
    // field with that flag set.
    b->eFooterSuchFeld->OnChange = [&](TObject*) { geaendert = !b->Suchfelddontchange; };
    b->SortlistMenu->Items().Items(2)->Click();
    EXPECT_EQ(b->GetCurrentKeyNr(), 3);
    EXPECT_EQ(b->tssortlistindex, 2);
    EXPECT_EQ(b->sortlistitemindexmanuell, 2);
    EXPECT_EQ(koepfe, kopf + 1);
    EXPECT_EQ(b->eFooterSuchFeld->Text(), u"");
    EXPECT_FALSE(geaendert);
    EXPECT_EQ(b->GetDataSet()->FieldByName(u"Name").AsString(), u"Anna");  // the rows in the new order
    // All 40 records are back in view, so the discarded search text no longer narrows the list.
    EXPECT_EQ(b->FilterCount(), 40);
    EXPECT_FALSE(b->BrowWindowLocked);
    // The order already active: no new header.
    b->SortlistMenu->Items().Items(2)->Click();
    EXPECT_EQ(koepfe, kopf + 1);
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(form.get(), u"liste_sortierung"));
}

TEST_F(SortTest, RangeChangeOnTheSameKeyKeepsTheRecordAndProbingDoesNoSideWork) {
    TqkBrow* b = SortListe(2);
    b->BaueMenues(true);
    // The records are numbered in tens, so record 15 carries 150, which lies inside the range used
    // later.
    b->SetAndUpdateBrowser(15, eBrowRefExakt, true, u"");  // number 150
    const Integer ref = b->GetCurrentDatRef();
    ASSERT_EQ(ref, 15);
    const int vorher = zuordnungen, kopf = koepfe;
    // Probing the orders through the key number counts no real call.
    EXPECT_EQ(b->SortOrderVonKey(3, b->SortListItemsCount()), 2);
    EXPECT_EQ(zuordnungen, vorher);
    EXPECT_FALSE(b->SortList2KeyOhneAction);
    // Keys kept: the range of the page engine stays.
    bereich = true;
    // The third argument decides about the keys: false here leaves the bounds alone even though
    // the callback now offers a range.
    b->SortListChangePrim(nullptr, true, false, true, 0);
    EXPECT_EQ(kv::detail::KeyText(b->PBrowser->LowKey_), u"");
    EXPECT_EQ(koepfe, kopf);
    b->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
    // Keys reset: the order's range (numbers 100..200) applies and the list stands on the record
    // it was on, as far as the range holds it.
    b->SortListChangePrim(nullptr, true, true, true, 0);
    EXPECT_EQ(kv::detail::KeyText(b->PBrowser->LowKey_), u"0000000100");
    // The numbers 100, 110 and so on up to 200 make 11 records.
    EXPECT_EQ(b->FilterCount(), 11);
    EXPECT_EQ(b->GetCurrentDatRef(), ref);
    // The order still uses key 2, so a new range alone does not rebuild the header.
    EXPECT_EQ(koepfe, kopf);
}

TEST_F(SortTest, TheSpotTableAppliesItsKeyNineAgain) {
    for (const char16_t* name : {u"KVCI", u"QSOLISTE"}) {
        // The form of the previous pass goes first, so that its list is gone before the table
        // under it is replaced.
        form.reset();
        tabelle = std::make_unique<TQsoTabelle>(ordner->ordner, name);
        tabelle->Fuelle(5);
        TqkBrow* b = Liste();
        int kopf = 0;
        for (const char16_t* s : {u"Zeit", u"Call"}) b->SortlistItemsadd(s, u"");
        b->OnSortList2Key = [](Integer i, TKeyStr&, TKeyStr&) { return i == 0 ? 9 : 1; };
        b->OnSetHeaderFooter = [&] { ++kopf; };
        ASSERT_TRUE(Init(b, 9));
        b->BaueMenues(true);
        // Drops the header calls made while binding and building the menu, so only the click
        // counts.
        kopf = 0;
        b->SortlistMenu->Items().Items(0)->Click();
        // The list already stands on key 9, so the click changes no key. Only KVCI still runs the
        // header callback; the other table treats the order as already active.
        EXPECT_EQ(kopf, String(name) == u"KVCI" ? 1 : 0) << StringToUtf8(name);
        EXPECT_EQ(b->GetCurrentKeyNr(), 9);
    }
}

TEST_F(SortTest, SearchTextBecomesAnUpperCaseKeyOfAtMost200Characters) {
    TqkBrow* b = Liste();
    b->eFooterSuchFeld->SetText(u"dl1abc" + String(300, u'x'));
    const TKeyStr k = b->SuchFeld2KeyStr();
    // The text is 6 + 300 = 306 characters long and is cut to 200.
    EXPECT_EQ(k.laenge, 200);
    EXPECT_EQ(oStrings->KeyStr2Str(k).substr(0, 7), u"DL1ABCX");
    // Once this callback is set it supplies the key, and the text still in the search field is
    // ignored.
    b->OnSuchFeld2KeyStr = [] { return oStrings->Str2KeyStr(u"20240101"); };
    EXPECT_EQ(oStrings->KeyStr2Str(b->SuchFeld2KeyStr()), u"20240101");
}

}  // namespace
