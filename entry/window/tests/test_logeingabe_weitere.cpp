// The QSO extra window of the entry: its pages and captions, the page the log defaults open and
// the close keeps, and the page area its window procedure gives the pages.
#include "foundation/dictionary.h"
#include "test_logeingabe_fixture.h"

#include "storage/project/project_records.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

namespace {

// The table drives the test: row i describes page i, so its order is the expected tab order. Each
// page is checked by name, by caption and by one control that must sit directly on it.
TEST_F(LogEingabeTest, TheExtraWindowHoldsTheFivePagesWithTheFurtherFieldsAndTheNotes) {
    Oeffne();
    TPageControl* pc = w->pControlweiterekv4;
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->Parent(), w->pcontrolweitere);
    EXPECT_EQ(w->panelWeitereoben->Parent(), w->pcontrolweitere);
    EXPECT_EQ(w->btnWeitereObenschliessen2_->Parent(), w->panelWeitereoben);
    struct Seite {
        const char16_t* name;
        String caption;
        TControl* inhalt;  // what sits on the page
    };
    const Seite seiten[] = {
        {u"tabWeitereLog", u"...-F4", w->Felder.Seite(eLESeiteLog)},
        {u"tabweitereCall", u"Call-F5", w->Felder.Seite(eLESeiteCallM)},
        {u"tabWeitereNotiz", Uebersetze(u"Notiz") + u"-F6", w->Felder.memoLogNotiz},
        {u"tabweitereStation", u"Stn-F7", w->Felder.Seite(eLESeiteStation)},
        {u"tabWeitereRAC", u"CB-F8", w->eCBQTH},
    };
    // Stops the test here on a wrong count, because the loop asks for pages 0 to 4 by index.
    ASSERT_EQ(pc->PageCount(), 5);
    for (Integer i = 0; i < 5; ++i) {
        SCOPED_TRACE(StringToUtf8(seiten[i].name));
        TTabSheet* t = pc->Pages(i);
        EXPECT_EQ(t->Name(), seiten[i].name);
        EXPECT_EQ(t->Caption(), seiten[i].caption);
        // The window must find the same sheet by its name, which is how the close test below picks
        // its pages.
        EXPECT_EQ(t, dynamic_cast<TTabSheet*>(w->FindComponent(seiten[i].name)));
        ASSERT_NE(seiten[i].inhalt, nullptr);
        EXPECT_EQ(seiten[i].inhalt->Parent(), t);
    }
    // The further fields stand on their pages where the form puts them, the notes off the editor.
    EXPECT_EQ(w->Felder.eL[0]->Parent(), w->Felder.Seite(eLESeiteLog));
    EXPECT_EQ(w->Felder.eM[1]->Parent(), w->Felder.Seite(eLESeiteCallM));
    // The second field of the call page stands to the right of the first on the same line, whereas
    // on the log page the second stands below the first.
    EXPECT_GT(w->Felder.eM[1]->Left(), w->Felder.eM[0]->Left() + w->Felder.eM[0]->Width());
    EXPECT_EQ(w->Felder.eM[1]->Top(), w->Felder.eM[0]->Top());
    EXPECT_GT(w->Felder.eL[1]->Top(), w->Felder.eL[0]->Top());
    EXPECT_EQ(w->Felder.memoCallNotiz->Parent(), w->tabWeitereNotiz);
    EXPECT_NE(w->Felder.memoLogNotiz->Parent(), w->paneleditor);
}

TEST_F(LogEingabeTest, ThePagesTakeTheWholeClientAreaBelowTheTabsOfTheirControl) {
    Oeffne();
    TPageControl* pc = w->pControlweiterekv4;
    pc->SetBounds(0, 0, 300, 240);
    // A plain page control of the same size and tabs for comparison.
    TPageControl plain(nullptr);
    plain.SetParent(w->pcontrolweitere);
    // With equal size and tab height, a difference in the page area comes from the entry control's
    // own handling and not from the tabs.
    plain.SetTabHeight(pc->TabHeight());
    TTabSheet blatt(nullptr);
    blatt.SetPageControl(&plain);
    blatt.SetCaption(u"Call-F5");
    plain.SetBounds(0, 0, 300, 240);
    Warte(10);
    const TRect r = w->tabweitereCall->BoundsRect();
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Right, pc->ClientWidth());
    EXPECT_EQ(r.Bottom, pc->ClientHeight());
    // The entry's page starts six pixels higher than the plain one. The plain page's left edge
    // above 0 shows that an ordinary control keeps a border, which the entry's page, starting at
    // 0, does not have.
    EXPECT_EQ(r.Top, blatt.Top() - 6);
    EXPECT_GT(blatt.Left(), 0);
    EXPECT_GT(r.Top, 0);  // below the tabs still
    // Takes the sheet off the control while both locals still exist; they are destroyed in reverse
    // order, the sheet first.
    blatt.SetPageControl(nullptr);
}

TEST_F(LogEingabeTest, TheLogDefaultLETabPicksTheOpenPageAndTheCloseStoresIt) {
    struct Fall {
        Byte letab;
        const char16_t* seite;
    };
    // Numbers of no page (6 and beyond) leave the first page open.
    for (const Fall& f : {Fall{0, u"tabweitereCall"}, Fall{1, u"tabweitereCall"}, Fall{2, u"tabWeitereNotiz"},
                          Fall{3, u"tabweitereStation"}, Fall{4, u"tabWeitereRAC"}, Fall{5, u"tabWeitereLog"},
                          Fall{6, u"tabWeitereLog"}, Fall{200, u"tabWeitereLog"}}) {
        // The cast makes the trace print a number; a Byte would be printed as a character.
        SCOPED_TRACE(int(f.letab));
        Vorgabe().LETab = f.letab;
        // The changed defaults are stored before the window opens, so each round builds a new
        // window from them.
        logbuch->Change(eDBChangeStd, u"test");
        Oeffne();
        ASSERT_NE(w->pControlweiterekv4->ActivePage(), nullptr);
        EXPECT_EQ(w->pControlweiterekv4->ActivePage()->Name(), f.seite);
        w.reset();
    }
    struct Schluss {
        const char16_t* seite;
        Byte letab;
    };
    // The way back is not a plain mirror: 0 and 1 both open the call page, but the close writes 1
    // for it.
    for (const Schluss& s : {Schluss{u"tabweitereCall", 1}, Schluss{u"tabWeitereNotiz", 2},
                             Schluss{u"tabweitereStation", 3}, Schluss{u"tabWeitereRAC", 4},
                             Schluss{u"tabWeitereLog", 5}}) {
        SCOPED_TRACE(StringToUtf8(s.seite));
        // Starts from values that no case expects afterwards, so a close that stores nothing
        // fails: LETab must leave 0, and letabstat must go from 1 to 0.
        Vorgabe().LETab = 0;
        Vorgabe().letabstat = 1;
        logbuch->Change(eDBChangeStd, u"test");
        Oeffne();
        w->pControlweiterekv4->SetActivePage(dynamic_cast<TTabSheet*>(w->FindComponent(s.seite)));
        w->DoFormCloseOderHide();
        EXPECT_EQ(logbuch->getLogVorgabe_().LETab, s.letab);
        EXPECT_EQ(logbuch->getLogVorgabe_().letabstat, 0);
        w.reset();
    }
}

}  // namespace
