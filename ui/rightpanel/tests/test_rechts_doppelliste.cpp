// The double list on a real window: its row, taking entries over, ordering and deleting them,
// emptying the choice, the category variant, and the scroll timers of the ordered lists.
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/rightpanel/tests/common/rechts_rahmen_fixture.h"
#include "ui/rightpanel/tests/common/rechts_zeilen.h"
#include "ui/rightpanel/zeile_panel.h"

namespace {

using namespace kvtest_rechts;

const String kAlle = u"Log,(1)Call,(2)Datum,(3)Band,(4)Mode,QSL,(5)Status";

class RechtsDoppellisteTest : public RechtsRahmenTest {
protected:
    String gewaehlt;
    String geordnet = u"Call,Name,QTH,Locator,Band,Mode";
    int aenderungen = 0;
    Integer id = 0;
    TElementZeilePanel* zeile = nullptr;
    TListBox* links = nullptr;
    TListBox* rechts = nullptr;
    TButton* ueber = nullptr;
    std::vector<TSpeedButton*> knoepfe;  // up, down, delete

    void Oeffne(const String& zusatz = u"") {
        Fenster();
        f->beschreibung = [this, zusatz](TRechtsCtrlBasis& r) {
            r.AddStdHeader(u"Spalten", u"");
            r.AddLogSpalteneinstellung(zusatz == u"1" ? String(u"Log,Call,Datum,;QSL,Status,;") : kAlle, &gewaehlt,
                                       zusatz == u"1", [this](TObject*) { ++aenderungen; }, TNotifyEvent(),
                                       TNotifyEvent());
            id = r.GetLastID() - 1;
            r.AddStdListboxHochrunter(u"Reihenfolge", &geordnet, TNotifyEvent());
        };
        p->BtnRechtsEinAusClick(nullptr);
        ASSERT_TRUE(Offen());
        TWinControl* box = p->Form_ScrollboxRechtsEinstellungenBox;
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            TComponent* c = box->Components(k);
            if (c->Tag() != id + 1) continue;
            if (auto* z = dynamic_cast<TElementZeilePanel*>(c)) zeile = z;
        }
        ASSERT_NE(zeile, nullptr);
        for (Integer k = 0; k < zeile->ControlCount(); ++k) {
            TControl* c = zeile->Controls(k);
            if (auto* l = dynamic_cast<TListBox*>(c)) (l->OnDragDrop ? rechts : links) = l;
            if (auto* b = dynamic_cast<TButton*>(c)) ueber = b;
            if (auto* kp = dynamic_cast<TPanel*>(c))
                for (Integer j = 0; j < kp->ControlCount(); ++j)
                    if (auto* sb = dynamic_cast<TSpeedButton*>(kp->Controls(j))) knoepfe.push_back(sb);
        }
        ASSERT_NE(rechts, nullptr);
        ASSERT_NE(ueber, nullptr);
        ASSERT_EQ(knoepfe.size(), 3u);
    }
    std::string Rechts() const { return U(rechts->Items().CommaText()); }
};

TEST_F(RechtsDoppellisteTest, TheRowTakesOverOnlyFieldsAndKeepsEachOnce) {
    gewaehlt = u"(2)Datum";
    Oeffne();
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(U(zeile->Hint()), "p30;a40;p30;a30;");
    EXPECT_EQ(p->DoppelListboxRechts, rechts);
    EXPECT_EQ(Rechts(), "(2)Datum");
    EXPECT_EQ(links->Count(), 7);
    // Everything starts disabled, also with entries on the right.
    EXPECT_FALSE(ueber->Enabled());
    for (TSpeedButton* b : knoepfe) EXPECT_FALSE(b->Enabled());
    // With the symbol font the buttons show its arrows and cross, without it pictures.
    const bool mdl2 = ScreenSS().fontexists(u"Segoe MDL2 Assets");
    const char16_t zeichen[] = {0xE010, 0xE011, 0xE10A};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(knoepfe[k]->Caption(), mdl2 ? String(1, zeichen[k]) : String());
    EXPECT_EQ(U(knoepfe[0]->Hint()), "Zeile nach oben verschieben");

    // A heading is not taken over.
    links->SetItemIndex(0);
    p->UebernehmenOnClick(ueber);
    EXPECT_EQ(Rechts(), "(2)Datum");
    EXPECT_EQ(aenderungen, 0);
    // Three presses from "Call": Call is added, Datum (already chosen) only selected, Band added.
    links->SetItemIndex(1);
    p->UebernehmenOnClick(ueber);
    EXPECT_EQ(rechts->ItemIndex(), 1);
    p->UebernehmenOnClick(ueber);
    EXPECT_EQ(rechts->ItemIndex(), 0);
    p->UebernehmenOnClick(ueber);
    EXPECT_EQ(Rechts(), "(2)Datum,(1)Call,(3)Band");
    EXPECT_EQ(aenderungen, 2);
    EXPECT_EQ(links->ItemIndex(), 4);
    // Dropping a left entry onto the right list takes it over the same way.
    links->SetItemIndex(4);
    p->DoppelListeOnDragDrop(rechts, links, 1, 1);
    EXPECT_EQ(Rechts(), "(2)Datum,(1)Call,(3)Band,(4)Mode");
    EXPECT_EQ(aenderungen, 3);
    p->DatenAusForm();
    EXPECT_EQ(U(gewaehlt), "(2)Datum,(1)Call,(3)Band,(4)Mode");
    SetzeZeilenHoehen(*p);
    PumpeLayout();
    SaveFormScreenshot(f.get(), u"rechts_doppelliste");
}

TEST_F(RechtsDoppellisteTest, UpDownAndDeleteStopAtTheEnds) {
    gewaehlt = u"A(1)a,B(2)b,C(3)c";
    Oeffne();
    TSpeedButton *hoch = knoepfe[0], *runter = knoepfe[1], *loeschen = knoepfe[2];
    rechts->SetItemIndex(0);
    p->EintragHochOnClick(hoch);
    EXPECT_EQ(Rechts(), "A(1)a,B(2)b,C(3)c");
    rechts->SetItemIndex(2);
    p->EintragRunterOnClick(runter);
    EXPECT_EQ(Rechts(), "A(1)a,B(2)b,C(3)c");
    EXPECT_EQ(aenderungen, 0);
    p->EintragHochOnClick(hoch);
    EXPECT_EQ(Rechts(), "A(1)a,C(3)c,B(2)b");
    EXPECT_EQ(rechts->ItemIndex(), 1);
    EXPECT_EQ(aenderungen, 1);
    // Deleting the last entry selects the new last one; deleting the first selects none.
    rechts->SetItemIndex(2);
    p->EintragLoeschenOnClick(loeschen);
    EXPECT_EQ(Rechts(), "A(1)a,C(3)c");
    EXPECT_EQ(rechts->ItemIndex(), 1);
    rechts->SetItemIndex(0);
    p->EintragLoeschenOnClick(loeschen);
    EXPECT_EQ(Rechts(), "C(3)c");
    EXPECT_EQ(rechts->ItemIndex(), -1);
    EXPECT_EQ(aenderungen, 3);
    // Dropping inside the right list below its last entry moves the entry to the end.
    gewaehlt = u"A(1)a,B(2)b,C(3)c";
    p->DatenInForm(&gewaehlt);
    rechts->SetItemIndex(0);
    p->DoppelListeOnDragDrop(rechts, rechts, 2, rechts->Height() - 1);
    EXPECT_EQ(Rechts(), "B(2)b,C(3)c,A(1)a");
    EXPECT_EQ(aenderungen, 4);
}

TEST_F(RechtsDoppellisteTest, EmptyingTheChoiceAsksWithNoAsDefaultAndIsReported) {
    gewaehlt = u"(1)Call,(2)Datum";
    Oeffne();
    struct Frage {
        String caption, kopf, text;
        bool vorgabe = true;
    } frage;
    bool ja = false;
    TMessageDialogHooks alt = MessageDialogHooks();
    TMessageDialogHooks h = alt;
    h.JaNeinFrage = [&](const String& c, const String& k, const String& t, bool v, bool) -> Integer {
        frage = {c, k, t, v};
        return ja ? mrYes : mrNo;
    };
    SetMessageDialogHooks(h);
    // The link below the row.
    TLabel* leeren = nullptr;
    TWinControl* box = p->Form_ScrollboxRechtsEinstellungenBox;
    for (Integer k = 0; k < box->ComponentCount(); ++k)
        if (auto* l = dynamic_cast<TLabel*>(box->Components(k)); l && l->Tag() == id + 2) leeren = l;
    ASSERT_NE(leeren, nullptr);
    EXPECT_EQ(U(leeren->Caption()), StringToUtf8(Uebersetze(u"rechte Liste leeren")));
    leeren->Click();
    EXPECT_EQ(U(frage.caption), U(Uebersetze(u"Einstellung")));
    EXPECT_EQ(U(frage.kopf), U(Uebersetze(u"Löschen")));
    EXPECT_EQ(U(frage.text), StringToUtf8(Uebersetze(u"Soll die bisherige Einstellung komplett gelöscht werden?")));
    EXPECT_FALSE(frage.vorgabe);
    EXPECT_EQ(Rechts(), "(1)Call,(2)Datum");
    EXPECT_EQ(aenderungen, 0);
    ja = true;
    leeren->Click();
    SetMessageDialogHooks(alt);
    EXPECT_EQ(rechts->Count(), 0);
    // Reported like a delete, so the side panel stores the emptied choice.
    EXPECT_EQ(aenderungen, 1);
    p->DatenAusForm();
    EXPECT_TRUE(gewaehlt.empty());
}

TEST_F(RechtsDoppellisteTest, TheFocusEnablesTransferAndRowButtons) {
    gewaehlt = u"(1)Call";
    Oeffne();
    links->SetFocus();
    PumpeLayout();
    EXPECT_TRUE(ueber->Enabled());
    // From the list to ">>" and back keeps it enabled; anywhere else disables it.
    ueber->SetFocus();
    PumpeLayout();
    EXPECT_TRUE(ueber->Enabled());
    EXPECT_EQ(p->LastDoppelListboxLinks, links);
    links->SetFocus();
    PumpeLayout();
    EXPECT_TRUE(ueber->Enabled());
    rechts->SetFocus();
    PumpeLayout();
    EXPECT_FALSE(ueber->Enabled());
    for (TSpeedButton* b : knoepfe) EXPECT_TRUE(b->Enabled());
    links->SetFocus();
    PumpeLayout();
    for (TSpeedButton* b : knoepfe) EXPECT_FALSE(b->Enabled());
    // An empty right list leaves them disabled.
    rechts->Items().Clear();
    rechts->SetFocus();
    PumpeLayout();
    for (TSpeedButton* b : knoepfe) EXPECT_FALSE(b->Enabled());
}

TEST_F(RechtsDoppellisteTest, CategoriesFillAtMostTenHiddenPanels) {
    gewaehlt = u"Call";
    Oeffne(u"1");
    TCategoryPanelGroup* g = nullptr;
    for (Integer k = 0; k < zeile->ControlCount(); ++k)
        if (auto* c = dynamic_cast<TCategoryPanelGroup*>(zeile->Controls(k))) g = c;
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->PanelCount(), 10);
    EXPECT_TRUE(g->Panels(0)->Visible());
    EXPECT_EQ(U(g->Panels(0)->Caption()), "Log");
    EXPECT_TRUE(g->Panels(1)->Visible());
    for (Integer k = 2; k < 10; ++k) {
        EXPECT_FALSE(g->Panels(k)->Visible());
        EXPECT_TRUE(g->Panels(k)->Collapsed());
    }
    // Twelve categories: the first ten are shown, the rest is left out without harm.
    String zwoelf;
    for (int k = 1; k <= 12; ++k) zwoelf += u"K" + IntToStr(k) + u",E" + IntToStr(k) + u",;";
    p->arr[id].Caption = zwoelf;
    p->DatenInForm(nullptr);
    EXPECT_TRUE(g->Panels(9)->Visible());
    EXPECT_EQ(U(g->Panels(9)->Caption()), "K10");
    // A category entry (no "(" needed) goes over through the list that had the focus last.
    auto* liste = dynamic_cast<TListBox*>(g->Panels(1)->Surface()->Controls(0));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(U(liste->Items().CommaText()), "E2");
    liste->SetItemIndex(0);
    p->LastDoppelListboxLinks = liste;
    p->UebernehmenOnClick(ueber);
    EXPECT_EQ(Rechts(), "Call,E2");
}

TEST_F(RechtsDoppellisteTest, TheOrderedListMovesByDropAndByItsButtons) {
    Oeffne();
    TListBox* hr = nullptr;
    TWinControl* box = p->Form_ScrollboxRechtsEinstellungenBox;
    for (Integer k = 0; k < box->ComponentCount(); ++k)
        if (auto* l = dynamic_cast<TListBox*>(box->Components(k)); l && l->Tag() == id + 3) hr = l;
    ASSERT_NE(hr, nullptr);
    int gemeldet = 0;
    p->arr[id + 2].OnExit = [&](TObject*) { ++gemeldet; };
    // Dropped below the last entry: to the end.
    hr->SetItemIndex(0);
    hr->OnDragDrop(hr, hr, 2, 10 * hr->ItemHeight());
    EXPECT_EQ(U(hr->Items().CommaText()), "Name,QTH,Locator,Band,Mode,Call");
    // Dropped onto an entry: to its place.
    hr->SetItemIndex(5);
    hr->OnDragDrop(hr, hr, 2, hr->ItemRect(1).Top + 1);
    EXPECT_EQ(U(hr->Items().CommaText()), "Name,Call,QTH,Locator,Band,Mode");
    // Its up and down buttons; a list without OnChange reports through OnExit.
    std::vector<TSpeedButton*> hrKnoepfe;
    auto* zeileHr = dynamic_cast<TWinControl*>(hr->Parent());
    for (Integer k = 0; k < zeileHr->ControlCount(); ++k)
        if (auto* kp = dynamic_cast<TPanel*>(zeileHr->Controls(k)))
            for (Integer j = 0; j < kp->ControlCount(); ++j)
                if (auto* sb = dynamic_cast<TSpeedButton*>(kp->Controls(j))) hrKnoepfe.push_back(sb);
    ASSERT_EQ(hrKnoepfe.size(), 2u);
    hr->SetItemIndex(1);
    hrKnoepfe[0]->Click();
    EXPECT_EQ(U(hr->Items().CommaText()), "Call,Name,QTH,Locator,Band,Mode");
    EXPECT_EQ(hr->ItemIndex(), 0);
    hrKnoepfe[1]->Click();
    hrKnoepfe[1]->Click();
    EXPECT_EQ(U(hr->Items().CommaText()), "Name,QTH,Call,Locator,Band,Mode");
    EXPECT_EQ(gemeldet, 3);
    p->DatenAusForm();
    EXPECT_EQ(U(geordnet), "Name,QTH,Call,Locator,Band,Mode");
}

TEST_F(RechtsDoppellisteTest, ScrollTimersRunNearTheEdgesAndStopAtTheEnd) {
    Oeffne();
    // The ordered "HR" list: near its bottom edge the timer scrolls down until it cannot.
    TListBox* hr = nullptr;
    TWinControl* box = p->Form_ScrollboxRechtsEinstellungenBox;
    for (Integer k = 0; k < box->ComponentCount(); ++k)
        if (auto* l = dynamic_cast<TListBox*>(box->Components(k)); l && l->Tag() == id + 3) hr = l;
    ASSERT_NE(hr, nullptr);
    hr->SetHeight(3 * hr->ItemHeight());
    bool an = false;
    p->HochRunterOnDragOver(hr, hr, 5, hr->Height() / 2, dsDragMove, an);
    EXPECT_TRUE(an);
    ASSERT_NE(p->hochruntertimer, nullptr);
    EXPECT_FALSE(p->hochruntertimer->Enabled());
    EXPECT_EQ(p->hochruntertimer->Interval(), 200u);
    p->HochRunterOnDragOver(hr, hr, 5, hr->Height() - 2, dsDragMove, an);
    EXPECT_TRUE(p->hochruntertimer->Enabled());
    for (int t = 0; t < 20 && p->hochruntertimer->Enabled(); ++t) p->hochruntertimer->Fire();
    EXPECT_FALSE(p->hochruntertimer->Enabled());
    EXPECT_GT(hr->TopIndex(), 0);
    // Up near the top edge, back to the first entry.
    p->HochRunterOnDragOver(hr, hr, 5, 1, dsDragMove, an);
    for (int t = 0; t < 20 && p->hochruntertimer->Enabled(); ++t) p->hochruntertimer->Fire();
    EXPECT_EQ(hr->TopIndex(), 0);
    EXPECT_FALSE(p->hochruntertimer->Enabled());
    // Another list's drag is accepted but starts nothing; the end of a drag stops the timer.
    p->HochRunterOnDragOver(hr, links, 5, 1, dsDragMove, an);
    EXPECT_TRUE(an);
    EXPECT_FALSE(p->hochruntertimer->Enabled());

    // The double list: dragging over the row below the right list scrolls it, a list stops it.
    ASSERT_NE(p->timerDoppelListbox, nullptr);
    EXPECT_EQ(p->timerDoppelListbox->Interval(), 200u);
    TPoint o = zeile->ScreenToClient(rechts->ClientToScreen(TPoint{0, 0}));
    p->DoppelZeileOnDragOver(zeile, links, o.X + 2, o.Y + rechts->Height() + 3, dsDragMove, an);
    EXPECT_FALSE(an);
    EXPECT_TRUE(p->timerDoppelListbox->Enabled());
    EXPECT_EQ(p->timerDoppelListbox->Tag(), 2);
    p->DoppelListeOnDragOver(rechts, links, 1, 1, dsDragMove, an);
    EXPECT_TRUE(an);
    EXPECT_FALSE(p->timerDoppelListbox->Enabled());
    // Beside the right list nothing starts.
    p->DoppelZeileOnDragOver(zeile, links, o.X + rechts->Width() + 5, o.Y - 3, dsDragMove, an);
    EXPECT_FALSE(p->timerDoppelListbox->Enabled());
}

}  // namespace
