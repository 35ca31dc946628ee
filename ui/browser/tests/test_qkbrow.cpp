// The record list control: construction, the choice of display, initialisation, repositioning,
// key ranges, deletion and closing, header and footer texts, grid settings, the DPI change
// through the base form, and a QSO list as the user sees it.
#include "foundation/dictionary.h"
#include "common/brow_fixture.h"

#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/vcl/grids.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <cmath>
#include <cstdlib>

using namespace browtest;

namespace {

// Adds nothing to the shared fixture; deriving it gives these tests a suite name of their own
// while Tabelle, Liste, Init, Pumpe and the recorded questions come from BrowTest.
class QkBrowTest : public BrowTest {};

TEST_F(QkBrowTest, ConstructionBuildsTheHiddenFooterStripInOrder) {
    TqkBrow* b = Liste();
    EXPECT_FALSE(b->PBrowser);
    EXPECT_EQ(b->BrowTreiberTyp, eTreiberSQLite);
    EXPECT_EQ(b->brLayout, ebrLayoutLang);
    EXPECT_EQ(b->Parent(), form.get());
    // The order here is the expected order in the footer panel, compared index by index below. A
    // button added to the strip has to be entered here at its place, and the two counts of 12
    // raised with it.
    const std::vector<TSpeedButton*> strip = {
        b->btnFooterbrowmax,   b->btnFooterbrLayoutListe, b->btnFooterbrLayoutDetails, b->btnFooterbrLayoutKurz,
        b->btnFooterbrLayoutIcons, b->btnFooternachlinks, b->btnFooternachrechts,   b->btnFooterSeiteHoch,
        b->btnFooterSeiteRunter, b->btnFooternachoben,   b->btnFooternachunten,     b->btnFooterbrowweitere};
    auto& stapel = b->pFooterpanelButtons->ControlCollection();
    ASSERT_EQ(stapel.Count(), 12);
    for (Integer i = 0; i < 12; ++i) {
        // Compares pointers, so a button of the same look in the wrong place still fails. The
        // index is printed to show which place is wrong.
        EXPECT_EQ(stapel.Items(i)->Control(), strip[static_cast<size_t>(i)]) << i;
        EXPECT_FALSE(strip[static_cast<size_t>(i)]->Visible()) << i;
        EXPECT_EQ(strip[static_cast<size_t>(i)]->Cursor(), crHandPoint);
    }
    EXPECT_EQ(b->btnFooterSeiteHoch->Hint(), Uebersetze(u"eine Seite hoch"));
    EXPECT_EQ(b->btnFooterbrowmax->GroupIndex(), 1992);
    EXPECT_EQ(b->btnFooterbrowweitere->Caption(), u"\x25BC");
    // The product is cut to a whole number before the 4 is added: a label height of 15 gives 22.5,
    // then 22, then 26. Rounding instead of cutting would be off by one for odd heights.
    EXPECT_EQ(b->footerpanelheight, static_cast<Integer>(1.5 * b->tlfootersortlist_alt->Height()) + 4);
    EXPECT_EQ(b->FooterPanel->Height(), b->footerpanelheight);
    EXPECT_FALSE(b->Closebutton->Visible());
    EXPECT_FALSE(b->Closebutton2->Visible());
    EXPECT_FALSE(b->EditorModusEdit_->Visible());
    EXPECT_EQ(b->VertScrollBar->Max(), 63);
    // The more menu shows the two jumps and the line until a layout item is made visible.
    Integer sichtbar = 0;
    // Visible() counts as 0 or 1, so the sum is the number of visible items: 3 of the 7.
    for (Integer i = 0; i < b->menbrowweitere->Items().Count(); ++i) sichtbar += b->menbrowweitere->Items().Items(i)->Visible();
    EXPECT_EQ(b->menbrowweitere->Items().Count(), 7);
    EXPECT_EQ(sichtbar, 3);
}

// The driver decides first: both layouts tried with eTreiberIsam give the string grid. With
// eTreiberSQLite the layout decides, and of those tried only ebrLayoutLang gives the data grid.
TEST_F(QkBrowTest, DisplayFollowsDriverKindAndLayout) {
    TqkBrow* b = Liste();
    struct Fall {
        enumTreiberTyp t;
        enumbrLayoutInhalt l;
        enumBrowTyp erwartet;
    } faelle[] = {
        {eTreiberIsam, ebrLayoutLang, eBrowTypStringgrid},  {eTreiberIsam, ebrLayoutKurz, eBrowTypStringgrid},
        {eTreiberSQLite, ebrLayoutLang, eBrowTypDBGrid},    {eTreiberSQLite, ebrLayoutKurz, eBrowTypDBliste},
        {eTreiberSQLite, ebrLayoutIcons, eBrowTypDBliste},  {eTreiberSQLite, ebrLayoutListe3, eBrowTypDBliste},
    };
    // Setting the two fields is enough, with no table and no InitBrowser: getBrowTyp works from
    // their present values, so a change of layout shows in the next call.
    for (const Fall& f : faelle) {
        b->BrowTreiberTyp = f.t;
        b->brLayout = f.l;
        EXPECT_EQ(b->getBrowTyp(), f.erwartet) << int(f.t) << " " << int(f.l);
    }
}

TEST_F(QkBrowTest, InitBrowserWithAndWithoutTable) {
    Tabelle(30);
    TqkBrow* b = Liste();
    int init = 0, entf = 0, kopf = 0;
    b->OnInit_brDats = [&] { return ++init, true; };
    b->OnEntf_brDats = [&] { ++entf; };
    // Without a table the call fails, but only after OnInit_brDats has run once. OnEntf_brDats is
    // not called on this way out, inInitBrowser is reset and no page engine is left behind.
    EXPECT_FALSE(b->InitBrowser(3, nullptr, 1, nullptr, false, {}, {}, true, form.get(), true, true, true, false));
    EXPECT_FALSE(b->inInitBrowser);
    EXPECT_FALSE(b->PBrowser);
    EXPECT_EQ(init, 1);
    EXPECT_EQ(entf, 0);

    // Set only after the failed call, so kopf counts the header requests of the successful one
    // alone. The list asks for its texts during InitBrowser, and the handler answers by calling
    // SetHeaderFooter on the same list.
    b->OnSetHeaderFooter = [&] {
        ++kopf;
        TCol2key k{};
        k[0] = 1;
        k[1] = 2;
        b->SetHeaderFooter(u"Call;Nr;Name", u"\xFE", k, TbrFormat{}, u"Call:Call;Nr:Nr;Name:Name");
    };
    // Works for one initialisation only: InitBrowser clears the flag again, which is checked right
    // after the call.
    b->StartOhneAktualisierung = true;
    // Key 2 with the range 100 to 200. The checks below follow these arguments into the page
    // engine: the current key number and the upper key.
    ASSERT_TRUE(b->InitBrowser(3, tabelle.get(), 2, nullptr, false, oStrings->Str2KeyStr(u"100"), oStrings->Str2KeyStr(u"200"), true,
                               form.get(), true, true, true, false));
    EXPECT_FALSE(b->StartOhneAktualisierung);
    EXPECT_FALSE(b->inInitBrowser);
    ASSERT_TRUE(b->PBrowser);
    EXPECT_EQ(b->GetCurrentKeyNr(), 2);
    EXPECT_EQ(b->PBrowser->AllocNrOfDSRows, 250);
    EXPECT_EQ(kv::detail::KeyText(b->PBrowser->HighKey_), u"200");
    EXPECT_EQ(b->getBrowTyp(), eBrowTypDBGrid);
    // Both display controls exist at the same time; the one that getBrowTyp names is shown and the
    // other stays hidden.
    EXPECT_TRUE(b->BrowDBGridCtrl->Grid->Visible());
    EXPECT_FALSE(b->BrowDBListeCtrl->Grid->Visible());
    EXPECT_EQ(kopf, 1);
    EXPECT_EQ(b->lwHeader, u"Call;Nr;Name");
    // The handler passed the single character \xFE as footer, and it comes back as an empty text.
    EXPECT_TRUE(b->GetFooter().empty());
    EXPECT_EQ(b->brCol2Key[1], 2);
    EXPECT_FALSE(b->AnsichtEnabled);
}

// Positioned refreshes of the data grid: first, last, a given record, the current one, and the
// current one when there is none.
TEST_F(QkBrowTest, SetAndUpdateBrowserReferenceModes) {
    // Record i has the number i * 10 and the call DLiABC, so under key 2 the first record is
    // DL1ABC and the last is DL25ABC with key 250.
    Tabelle(25);
    TqkBrow* b = Liste();
    ASSERT_TRUE(Init(b, 2));
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"dl");
    // The search mark is kept in capitals: "dl" was passed in the call above.
    EXPECT_EQ(b->Suchmarkierung, u"DL");
    EXPECT_FALSE(b->BrowWindowLocked);
    EXPECT_EQ(b->FilterCount(), 25);
    ASSERT_TRUE(b->iAktueller());
    EXPECT_EQ(tabelle->AktCall(), u"DL1ABC");
    b->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
    ASSERT_TRUE(b->iAktueller());
    EXPECT_EQ(tabelle->AktCall(), u"DL25ABC");

    TKeyStr k{};
    Integer ref = 0;
    ASSERT_TRUE(b->GetKeyAndRef(k, ref));
    EXPECT_EQ(oStrings->KeyStr2Str(k), u"250");
    // The fixed point for the checks below. They count on references that rise by one per record:
    // ref25 - 10 is record 15 and ref25 - 24 is record 1.
    const Integer ref25 = ref;
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    // Puts the table on the last record while the list stands on the first, so the exact
    // positioning that follows can't succeed merely because the table was already there.
    ASSERT_TRUE(tabelle->FindByRef(ref25));
    b->SetAndUpdateBrowser(ref25 - 10, eBrowRefExakt, true, u"");
    EXPECT_TRUE(b->LastResultLocate());
    EXPECT_EQ(b->GetCurrentDatRef(), ref25 - 10);
    // Reference 0 and exact: on the current record.
    b->SetAndUpdateBrowser(0, eBrowRefExakt, true, u"");
    EXPECT_EQ(b->GetCurrentDatRef(), ref25 - 10);
    EXPECT_TRUE(b->RefreshBrow(false));
    // A negative reference counts as none.
    b->SetAndUpdateBrowser(-5, eBrowRefErste, true, u"");
    EXPECT_EQ(b->GetCurrentDatRef(), ref25 - 24);
    // With data access locked, RefreshBrow still reports success.
    b->Datenzugriff_gesperrt = true;
    EXPECT_TRUE(b->RefreshBrow(true));
}

// A key range from a text reaches the query as bound parameters, quotes included.
TEST_F(QkBrowTest, KeyRangeFromTextIsBound) {
    // Twelve ordinary rows numbered 10 to 120, then two calls starting with O. Only one of these
    // has the quote, so the range has a near neighbour to leave out.
    TQsoTabelle& t = Tabelle(12);
    ASSERT_TRUE(t.Add("O'BRIEN", "20240105", 500, "Sean"));
    ASSERT_TRUE(t.Add("OA4X", "20240106", 510, "Rosa"));
    TqkBrow* b = Liste();
    ASSERT_TRUE(Init(b, 1));
    int sortierungen = 0;
    b->tsSortList->Add(u"Call");
    b->tsSortList->Add(u"Nummer");
    // Maps index 0 to key 1 and index 1 to key 2. The two key parameters are left untouched, so
    // neither sort order brings a range of its own.
    b->OnSortList2Key = [&](Integer i, TKeyStr&, TKeyStr&) {
        ++sortierungen;
        return i + 1;
    };
    // The upper bound is the prefix with \xFF behind it, which takes in the calls that go on after
    // O'B. O'BRIEN lies inside; OA4X already differs at its second character and stays out.
    b->ResetBrow(0, 1, u"O'B", u"O'B\xFF", true, false, eBrowRefErste);
    EXPECT_EQ(b->FilterCount(), 1) << StringToUtf8(b->BrowDBGridCtrl->LetzteAbfrage);
    ASSERT_TRUE(b->iAktueller());
    EXPECT_EQ(t.AktCall(), u"O'BRIEN");
    // The typed text must not occur in the query itself. If it were pasted in, its quote would end
    // the SQL string early.
    EXPECT_EQ(b->BrowDBGridCtrl->LetzteAbfrage.find(u"O'B"), String::npos);
    EXPECT_EQ(b->tssortlistindex, 0);
    // Narrowed by the list's filter and limit as the owner sets them.
    b->SetFDFilter(u"Nr >= 50", false);
    // The filter Nr >= 50 alone would leave ten rows: 50 to 120 are eight, plus 500 and 510. The
    // count of 3 further down therefore shows that the limit is applied as well.
    b->SetFDLimit(3);
    b->ResetBrow(0, 2, u"", u"", true, true, eBrowRefErste);  // the sort order's own (empty) range
    EXPECT_EQ(b->tssortlistindex, 1);
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    EXPECT_EQ(b->FilterCount(), 3);
}

// A key number set with adaptation also selects the sort order that leads to it. Here entry i
// leads to key i + 1, so key 2 selects index 1.
TEST_F(QkBrowTest, KeyNumberAdaptsTheSortOrderOnce) {
    Tabelle(3);
    TqkBrow* b = Liste();
    ASSERT_TRUE(Init(b, 1));
    for (const char16_t* s : {u"Call", u"Nummer"}) b->tsSortList->Add(s);
    b->OnSortList2Key = [](Integer i, TKeyStr&, TKeyStr&) { return i + 1; };
    int nachher = 0;
    // Calls SetKeyNr again from inside its own notification. The nested call must neither move the
    // selection nor notify again, or this would never end; so nachher stays 1, the key becomes 3
    // and the index stays 1.
    b->SetOnUpdateNachSetKeynr([&] {
        ++nachher;
        b->SetKeyNr(3, true);  // nested: only the key number
    });
    b->SetKeyNr(2, true);
    EXPECT_EQ(b->tssortlistindex, 1);
    EXPECT_EQ(b->GetCurrentKeyNr(), 3);
    EXPECT_EQ(nachher, 1);
    b->SetOnUpdateNachSetKeynr(nullptr);
    b->SetKeyNr(3, true);  // no sort order has key 3: the selection stays
    EXPECT_EQ(b->tssortlistindex, 1);
    EXPECT_EQ(b->GetCol2KeyVis(0), -1);
    // Column 0 now carries key 2, and the lookup with 1 finds a match where the empty map gave -1.
    // In ebrLayoutKurz the same map gives -1 again.
    b->brCol2Key[0] = 2;
    EXPECT_EQ(b->GetCol2KeyVis(1), 1);
    b->brLayout = ebrLayoutKurz;
    EXPECT_EQ(b->GetCol2KeyVis(1), -1);
}

TEST_F(QkBrowTest, DeleteAsksWithNoAsDefaultAndStandsOnTheNextRecord) {
    Tabelle(6);
    TqkBrow* b = Liste();
    ASSERT_TRUE(Init(b, 2));
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    // Moves to the second of six records, so that there is a following record to stand on after
    // the deletion.
    b->lwLineDown();
    ASSERT_TRUE(b->iAktueller());
    ASSERT_EQ(tabelle->AktCall(), u"DL2ABC");
    // A plain Delete in the grid asks; the answer no keeps the record.
    form->Show();
    // The form is shown first because a hidden control can't take the focus; Pumpe then lets the
    // pending messages run before the key is sent.
    b->BrowDBGridCtrl->Grid->SetFocus();
    Pumpe();
    antwortJa = false;
    // True means that the key was dealt with, not that something was deleted: the answer is no,
    // and the count below is still 6.
    EXPECT_TRUE(b->iProcessPostCommand(0, VK_DELETE, false));
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].caption, Uebersetze(u"Löschen"));
    EXPECT_EQ(fragen[0].ueberschrift, Uebersetze(u"Sicherheitsabfrage"));
    EXPECT_EQ(fragen[0].frage, Uebersetze(u"Löschen") + u" \"" + Uebersetze(u"Datensatz") + u"\"");
    // The preset answer has to be no, so that confirming by reflex keeps the record.
    EXPECT_FALSE(fragen[0].vorgabe);
    EXPECT_EQ(tabelle->getDB()->trUsedRecs(), 6);

    antwortJa = true;
    b->OnLoesch_Feld = [] { return String(u"QSO"); };
    // The questions are collected over the whole test, so this second one is fragen[1]. Record 2
    // goes, five remain, and the list moves on to DL3ABC by itself.
    b->iLoeschen_Datensatz();
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[1].frage, Uebersetze(u"Löschen") + u" \"QSO\"");
    EXPECT_EQ(tabelle->getDB()->trUsedRecs(), 5);
    ASSERT_TRUE(b->iAktueller());
    EXPECT_EQ(tabelle->AktCall(), u"DL3ABC");

    // With the owner's delete event the list asks nothing and leaves the position alone.
    int geloescht = 0;
    // The handler only counts and reports success; it deletes nothing. An unchanged reference
    // therefore shows that the list has not moved its position.
    b->OnDatensatz_Loeschen = [&] { return ++geloescht, true; };
    const Integer vorher = b->GetCurrentDatRef();
    b->iLoeschen_Datensatz();
    EXPECT_EQ(geloescht, 1);
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_EQ(b->GetCurrentDatRef(), vorher);
    // A refusal here comes before the owner's delete event, so geloescht stays at 1.
    b->OnBefore_Loesch = [] { return false; };
    b->iLoeschen_Datensatz();
    EXPECT_EQ(geloescht, 1);
}

TEST_F(QkBrowTest, ForwardingHooksAndCloseQuestion) {
    TqkBrow* b = Liste();
    // Results with no handlers set: the hooks that could forbid something allow it, while
    // Init_F_Tasten and Such_Eingabe report that nothing was done.
    EXPECT_TRUE(b->Init_brDats());
    EXPECT_FALSE(b->Init_F_Tasten());
    EXPECT_FALSE(b->Such_Eingabe());
    EXPECT_TRUE(b->Before_Loesch());
    EXPECT_EQ(b->Loesch_Feld(), Uebersetze(u"Datensatz"));
    // Blanks and tabs are removed at both ends. The 3 does not shorten the text: all six
    // characters of the call remain.
    EXPECT_EQ(b->brFS(u"  DL1ABC \t", 3), u"DL1ABC");
    int tasten = 0;
    b->OnInit_F_Tasten = [&] { ++tasten; };
    EXPECT_TRUE(b->Init_F_Tasten());
    b->OnProcessPostCommand = [] { return true; };
    // The handler would return true, yet the result is false: without PBrowser its answer does not
    // count.
    EXPECT_FALSE(b->ProcessPostCommand());  // no page engine yet
    EXPECT_FALSE(b->iAktueller());

    bool kann = false;
    // CloseFrage is not set yet, so closing is allowed without a question.
    b->CloseBrow(nullptr, kann);
    EXPECT_TRUE(kann);
    EXPECT_TRUE(fragen.empty());
    b->SetCaption(u"Log");
    b->CloseFrage = true;
    antwortJa = false;
    b->CloseBrow(nullptr, kann);
    EXPECT_FALSE(kann);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].caption, Uebersetze(u"Beenden"));
    EXPECT_EQ(fragen[0].frage, u"Modul \"Log\" beenden");
    // The question comes only once. After the first no, the next attempt is allowed without
    // asking, although antwortJa is still false.
    b->CloseBrow(nullptr, kann);
    EXPECT_TRUE(kann);
    EXPECT_EQ(fragen.size(), 1u);
    TObject* geklickt = nullptr;
    b->OnBrowCloseBtnKlick = [&](TObject* s) { geklickt = s; };
    b->Closebutton2->Click();
    EXPECT_EQ(geklickt, b->Closebutton2);
}

TEST_F(QkBrowTest, HeaderAndFooterTexts) {
    Tabelle(2);
    TqkBrow* b = Liste();
    TCol2key k{};
    b->SetHeaderFooter(u"Nr;Name", u"Fuß", k, {}, u"");
    // Before Init the call leaves the texts untouched, so an owner has to set them once the list
    // is initialised, for instance in OnSetHeaderFooter.
    EXPECT_TRUE(b->lwHeader.empty());  // no engine with a driver yet
    ASSERT_TRUE(Init(b, 1));
    struct Fall {
        enumbrLayoutInhalt l;
        const char16_t *header, *erwartet;
    } faelle[] = {
        {ebrLayoutKurz, u"Nr[8] / Name", u"Nr / Name"},
        {ebrLayoutKurz, u"Nr[8] / Name[20];Call[6]", u"Nr / Name;Call"},
        {ebrLayoutKurz, u"Nr[8] / Name[offen", u"Nr / Name"},
        {ebrLayoutKurz, u"a]b[c]d", u"a]bd"},
        {ebrLayoutLang, u"Nr[8] / Name", u"Nr[8] / Name"},
    };
    // In ebrLayoutKurz each part from "[" to the next "]" is dropped: "Nr[8] / Name[20];Call[6]"
    // becomes "Nr / Name;Call". An unclosed "[" drops the rest of the text, and a "]" with no "["
    // before it stays. ebrLayoutLang keeps the widths.
    for (const Fall& f : faelle) {
        b->brLayout = f.l;
        b->SetHeaderFooter(f.header, u"Fuß", k, {}, u"Nr: Nr");
        EXPECT_EQ(b->lwHeader, f.erwartet) << StringToUtf8(String(f.header));
    }
    EXPECT_EQ(b->GetFooter(), u"Fuß");
    // Blanks are taken out of the field list. Otherwise the second column further down would get a
    // field name with a leading blank instead of "Nr".
    EXPECT_EQ(b->FDFelder, u"Nr:Nr");
    b->brLayout = ebrLayoutLang;
    b->SetHeaderFooter(u"Call;Nr", u"", k, {}, u"Call: Call; Nr: Nr");
    EXPECT_TRUE(b->GetFooter().empty());
    ASSERT_EQ(b->BrowDBGridCtrl->Grid->Columns().Count(), 2);
    EXPECT_EQ(b->BrowDBGridCtrl->Grid->Columns().Items(1)->FieldName(), u"Nr");
    // While this is set, SetHeaderFooter changes nothing, and the header from the call before
    // stays.
    b->sperreheaderfooter = true;
    b->SetHeaderFooter(u"Anders", u"Anders", k, {}, u"");
    EXPECT_EQ(b->lwHeader, u"Call;Nr");
}

TEST_F(QkBrowTest, GridSettings) {
    Tabelle(4);
    TqkBrow* b = Liste();
    ASSERT_TRUE(Init(b, 1));
    b->SetHeaderFooter(u"Call;Nr", u"", {}, {}, u"Call:Call;Nr:Nr");
    EXPECT_EQ(b->GridColCount(), 2);
    EXPECT_EQ(b->GridFixedCols(), 0);
    // The width is written to both grids, whichever is shown, so the string grid needs a column 1
    // too.
    b->BrowStringGridCtrl->Grid->SetColCount(3);
    b->GridSetColwidths(1, 125, false);
    EXPECT_EQ(b->BrowDBGridCtrl->Grid->Columns().Items(1)->Width(), 125);
    EXPECT_EQ(b->BrowStringGridCtrl->Grid->ColWidths(1), 125);
    // Set after the width was stored: asked for plainly it stays 125, and asked for without
    // scaling it is 125 / 1.25 = 100. A column that does not exist gives 0.
    b->FScale_ = 1.25;
    EXPECT_EQ(b->GridColWidths(1, false, false), 125);
    EXPECT_EQ(b->GridColWidths(1, true, false), 100);
    EXPECT_EQ(b->GridColWidths(9, true, false), 0);
    b->GridSetColwidths(9, 50, false);  // beyond the columns: ignored

    // With Blinde set the grid keeps its own drawing: switching it off is ignored and a draw
    // handler is not installed. Once the setting is off again, the same call takes effect.
    oSetups->getLayout()->Blinde = true;
    b->GridSetDefaultdrawing(false);
    EXPECT_TRUE(b->BrowDBGridCtrl->Grid->DefaultDrawing());
    b->GridsetOnDrawColumnCell([](TObject*, const TRect&, Integer, TColumn*, TGridDrawState) {});
    EXPECT_FALSE(b->BrowDBGridCtrl->Grid->OnDrawColumnCell);
    oSetups->getLayout()->Blinde = false;
    b->GridSetDefaultdrawing(false);
    EXPECT_FALSE(b->BrowDBGridCtrl->Grid->DefaultDrawing());

    // A text height of 0 keeps the data grid's stored row height and gives it to the string grid.
    b->BrowDBGridCtrl->Grid->SetDefaultRowheightalt(23);
    b->GridSetDefaultRowHeightalt(0, 1.0);
    EXPECT_EQ(b->BrowStringGridCtrl->Grid->DefaultRowHeight(), 23);
    b->brLayout = ebrLayoutIcons;
    // Zero serves as a mark that shows whether the next call writes the value: in ebrLayoutIcons
    // it stays 0, in ebrLayoutKurz it becomes positive.
    b->BrowDBListeCtrl->DefaultrowheightUnskaliert = 0;
    b->GridSetDefaultRowHeightalt(18, 1.0);
    EXPECT_EQ(b->BrowDBListeCtrl->DefaultrowheightUnskaliert, 0);
    b->brLayout = ebrLayoutKurz;
    b->GridSetDefaultRowHeightalt(18, 1.0);
    EXPECT_GT(b->BrowDBListeCtrl->DefaultrowheightUnskaliert, 0);
    EXPECT_EQ(b->GridColCount(), 2);  // the data grid's count in the data-list display
    b->BrowTreiberTyp = eTreiberIsam;
    b->brLayout = ebrLayoutLang;
    // Fixed columns exist only in the string grid display. The 1 is read back under eTreiberIsam,
    // and after the return to eTreiberSQLite the answer is 0 again.
    b->GridSetFixedCols(1);
    EXPECT_EQ(b->GridFixedCols(), 1);
    b->BrowTreiberTyp = eTreiberSQLite;
    EXPECT_EQ(b->GridFixedCols(), 0);
}

// The base form reaches its lists on a DPI change and they take the grid font anew.
TEST_F(QkBrowTest, DpiChangeOfTheFormReachesTheList) {
    auto& s = kv::detail::WinskalSystem();
    s.PerMonitorAware = [](bool) { return true; };
    s.SystemAware = [](bool) { return false; };
    s.SystemDpi = [] { return 96; };
    s.MonitorDpi = [](TqkForm*) { return 96; };
    // The replaced system calls must be in place before this restart, as the scaling mode is
    // settled from them when the module starts. The check after it stops the test if another mode
    // came out.
    WinskalModulEnde();
    WinskalModulStart();
    ASSERT_EQ(oWinskal->SkalMode, eSkalModeWin10);
    Tabelle(3);
    TqkBrow* b = Liste();
    ASSERT_TRUE(Init(b, 1));
    b->SetHeaderFooter(u"Call;Nr", u"", {}, {}, u"Call:Call;Nr:Nr");
    TqkMouseDBGrid* g = b->BrowDBGridCtrl->Grid;
    g->SetDefaultRowheightalt(3);  // a row height that does not fit the font
    // The two events belong together, before and after the change. Going from 96 to 144 is a
    // factor of 1.5, which would only turn the 3 set above into 4 or 5, far from a height taken
    // from the font.
    form->OnBeforeMonitorDpiChanged(form.get(), 96, 144);
    form->OnAfterMonitorDpiChanged(form.get(), 96, 144);
    // The list took its row height from the grid font again: the height of "X" times the
    // row-spacing factor.
    TStringGrid* sg = b->BrowStringGridCtrl->Grid;
    // The canvas has a font of its own, so it gets the grid's size before measuring; otherwise "X"
    // would be measured in whatever size was used last.
    sg->Canvas().Font().SetSize(sg->Font().Size());
    const Integer x = sg->Canvas().TextHeight(u"X");
    EXPECT_EQ(g->DefaultRowHeight(), static_cast<Integer>(std::lround(x * b->GetRowHeightFaktor())));
}

// A QSO list over a small logbook, looked at as the user sees it.
TEST_F(QkBrowTest, QsoListOverALogbook) {
    Tabelle(40);
    TqkBrow* b = Liste(620, 380);
    // Columns 0 and 2, Call and Nr, are tied to keys 1 and 2. The entries for Datum and Name stay
    // 0, so no key belongs to them.
    b->OnSetHeaderFooter = [b] {
        TCol2key k{};
        k[0] = 1;
        k[2] = 2;
        // Captions padded to the columns' character widths, as the list controllers build them.
        b->SetHeaderFooter(u"Call        ;Datum     ;Nr     ;Name                ", u"", k, {},
                           u"Call:Call;Datum:Datum;Nr:Nr;Name:Name");
    };
    ASSERT_TRUE(Init(b, 1));
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    form->Show();
    Pumpe();
    EXPECT_EQ(b->FilterCount(), 40);
    TqkMouseDBGrid* g = b->BrowDBGridCtrl->Grid;
    EXPECT_TRUE(g->Visible());
    // Lower bounds instead of exact sizes, since the other parts of the 620 by 380 list take some
    // of the room.
    EXPECT_GT(g->Width(), 400);
    EXPECT_GT(g->Height(), 200);
    EXPECT_EQ(g->Columns().Count(), 4);
    // The padding blanks of the header do not reach the column title.
    EXPECT_EQ(g->Columns().Items(0)->Title().Caption, u"Call");
    // The picture is written only if the variable is set and not empty, so an ordinary run leaves
    // no file behind.
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(form.get(), u"qso_liste"));
    form->Hide();
}

}  // namespace
