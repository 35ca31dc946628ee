// The views of a record list and the switch between its layouts on a list over a real table.
#include "common/brow_fixture.h"

#include "foundation/dictionary.h"
#include "platform/vcl/grids.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <cstdlib>

using namespace browtest;

namespace {

// The two counters are fed by callbacks that GebundeneListe hangs on the list, so a test can tell
// a header that was only built anew from a reported layout switch. Those callbacks hold a pointer
// to the fixture.
class AnsichtTest : public BrowTest {
protected:
    void TearDown() override {
        // Tests set Blinde on the layout object behind the global oSetups. Clearing it here also
        // covers a test that stopped at a fatal assertion before its own reset.
        if (oSetups) oSetups->getLayout()->Blinde = false;
        BrowTest::TearDown();
    }
    static std::vector<String> Ansichten(TqkBrow* b) {
        std::vector<String> r;
        for (Integer i = 0; i < b->AnsichtItemsCount(); ++i) r.push_back(b->AnsichtItems(i));
        return r;
    }
    // A list bound to the table, header per order, layout switches counted.
    TqkBrow* GebundeneListe() {
        Tabelle(30);
        TqkBrow* b = Liste();
        b->OnSetHeaderFooter = [this, b] {
            ++koepfe;
            b->SetHeaderFooter(u"Call;Nr;Name", u"", TCol2key{}, TbrFormat{}, u"Call:Call;Nr:Nr;Name:Name");
        };
        b->SetOnChangebrLayout([this](TObject*) { ++wechsel; });
        EXPECT_TRUE(Init(b));
        return b;
    }
    int koepfe = 0, wechsel = 0;
};

// The set carries one bit per layout, so the order in which they are named here has no influence
// on the order of the views.
const enumsetbrLayoutInhalt kDrei = brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons);

TEST_F(AnsichtTest, InitAnsichtDirektOffersTheLayoutsInMenuOrder) {
    const String liste = Uebersetze(u"Liste"), details = Uebersetze(u"Details"), mini = Uebersetze(u"Miniaturansicht");
    // In the first row Details stands second among the three views, hence index 1, and the list
    // already is in that layout, hence no switch. With blinde only Details is offered, although
    // brLayoutSet must still hold the full set that was passed in.
    struct Fall {
        enumsetbrLayoutInhalt set;
        enumbrLayoutInhalt start;
        bool blinde;
        std::vector<String> ansichten;
        Integer index;
        enumbrLayoutInhalt layout;
        int wechsel;
    } faelle[] = {
        {kDrei, ebrLayoutLang, false, {liste, details, mini}, 1, ebrLayoutLang, 0},
        {kDrei, ebrLayoutLang, true, {details}, 0, ebrLayoutLang, 0},
        // No view has the caption of the short list: the layout switches all the same (binding the
        // list anew selects its single view).
        {brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz), ebrLayoutKurz, true, {details}, 0, ebrLayoutKurz, 1},
    };
    for (const Fall& f : faelle) {
        // Zeroed before the list is made, so a switch during the binding would be counted against
        // the case too.
        koepfe = wechsel = 0;
        TqkBrow* b = GebundeneListe();
        oSetups->getLayout()->Blinde = f.blinde;
        // 5 lies beyond each of the expected view lists, so the check below passes only if
        // InitAnsichtDirekt sets the index itself.
        b->tsansichtindex = 5;
        b->InitAnsichtDirekt(f.set, f.start);
        EXPECT_EQ(Ansichten(b), f.ansichten);
        EXPECT_EQ(b->tsansichtindex, f.index);
        EXPECT_EQ(b->brLayout, f.layout);
        EXPECT_EQ(b->brLayoutSet, f.set);
        EXPECT_EQ(wechsel, f.wechsel);
        // Without this reset the next case would build and bind its list with the flag still set;
        // TearDown comes only after the last case.
        oSetups->getLayout()->Blinde = false;
    }
}

TEST_F(AnsichtTest, ViewListAndMenuStayInStep) {
    TqkBrow* b = Liste();
    for (int i = 1; i <= 11; ++i) b->AnsichtItemsadd(u"Ansicht " + IntToStr(i));
    // A caption that is already in the list is not added again, so the count stays at 11.
    b->AnsichtItemsadd(u"Ansicht 3");
    EXPECT_EQ(b->AnsichtItemsCount(), 11);
    b->tsansichtindex = 2;
    b->BaueMenues(false);
    TMenuItem& root = b->AnsichtMenu->Items();
    ASSERT_EQ(root.Count(), 11);
    // Only the eleventh item (index 10) carries the break that opens a new menu column; the first
    // ten stay together.
    for (Integer i = 0; i < 11; ++i) EXPECT_EQ(root.Items(i)->Break() == mbBarBreak, i == 10) << i;
    EXPECT_TRUE(root.Items(2)->Checked());
    EXPECT_EQ(b->GetAnsichtItem(), u"Ansicht 3");
    EXPECT_EQ(b->btnFooterAnsichtNeu->qkMenue(), b->AnsichtMenu);
    EXPECT_TRUE(b->GetAnsichtVisible());
    // Once the menu exists, a new view reaches it directly, without another BaueMenues.
    b->AnsichtItemsadd(u"Ansicht 12");
    EXPECT_EQ(root.Count(), 12);
    b->SetAnsichtItem(u"Ansicht 7");
    EXPECT_EQ(b->tsansichtindex, 6);
    EXPECT_EQ(b->GetAnsichtItem(), u"Ansicht 7");
    b->SetAnsichtItem(u"keine");  // no view: index kept, nothing ticked
    EXPECT_EQ(b->tsansichtindex, 6);
    // The answer does not come from the kept index, since index 6 would give "Ansicht 7".
    EXPECT_EQ(b->GetAnsichtItem(), Uebersetze(u"Details"));
    b->SetAnsichtItems(0, u"Erste");
    EXPECT_EQ(root.Items(0)->Caption(), u"Erste");
    // Lists with the first list layout use the button bar: no view button.
    b->brLayoutSet = brLayoutBit(ebrLayoutListe1);
    // Asking for the button does not override the layout set: it stays hidden.
    b->SetAnsichtVisible(true);
    EXPECT_FALSE(b->GetAnsichtVisible());
    b->Ansichtitemsclear();
    EXPECT_EQ(root.Count(), 0);
    EXPECT_EQ(b->AnsichtItemsCount(), 0);
}

TEST_F(AnsichtTest, SwitchingToAListLayoutAndBackRebindsAndShowsTheRecord) {
    TqkBrow* b = GebundeneListe();
    b->InitAnsichtDirekt(kDrei, ebrLayoutLang);
    b->BaueMenues(false);
    EXPECT_TRUE(b->BrowDBGridCtrl->Grid->Visible());
    // Kept only to compare addresses and never dereferenced, because a switch replaces the object
    // that PBrowser owns.
    TKBrowser* engine = b->PBrowser.get();
    b->SetAndUpdateBrowser(12, eBrowRefExakt, true, u"");
    ASSERT_EQ(b->GetCurrentDatRef(), 12);

    b->AnsichtMenu->Items().Items(0)->Click();  // "Liste", the short list
    EXPECT_EQ(b->brLayout, ebrLayoutKurz);
    EXPECT_EQ(b->getBrowTyp(), eBrowTypDBliste);
    EXPECT_TRUE(b->BrowDBListeCtrl->Grid->Visible());
    EXPECT_FALSE(b->BrowDBGridCtrl->Grid->Visible());
    EXPECT_TRUE(b->menbrLayoutKurz->Checked());
    EXPECT_TRUE(b->AnsichtMenu->Items().Items(0)->Checked());
    EXPECT_NE(b->PBrowser.get(), engine);  // bound again
    EXPECT_FALSE(b->Datenzugriff_gesperrt);
    EXPECT_FALSE(b->BrowWindowLocked);
    EXPECT_EQ(wechsel, 1);

    // The third argument names the record to land on: 20 goes in and GetCurrentDatRef() must give
    // 20 after the rebinding.
    b->ChangebrLayout(ebrLayoutLang, 0, 20, false);
    EXPECT_EQ(b->getBrowTyp(), eBrowTypDBGrid);
    EXPECT_TRUE(b->BrowDBGridCtrl->Grid->Visible());
    EXPECT_FALSE(b->BrowDBListeCtrl->Grid->Visible());
    EXPECT_EQ(b->GetCurrentDatRef(), 20);
    EXPECT_EQ(b->GetAnsichtItem(), Uebersetze(u"Details"));

    // The same layout again: header and footer anew, no rebinding.
    engine = b->PBrowser.get();
    // Earlier steps may have built the header any number of times, so only the difference of one
    // counts.
    const int kopf = koepfe;
    b->ChangebrLayout(ebrLayoutLang, 0, 0, false);
    EXPECT_EQ(koepfe, kopf + 1);
    EXPECT_EQ(b->PBrowser.get(), engine);
    // One from the menu click and two from the direct calls: choosing the current layout again is
    // reported as well.
    EXPECT_EQ(wechsel, 3);
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(form.get(), u"liste_ansicht"));
}

TEST_F(AnsichtTest, ViewsAndLayoutControlsOnlySwitchToKnownLayouts) {
    TqkBrow* b = Liste();
    // The first caption belongs to no layout, the second to the icon layout, so the two items take
    // different paths when clicked.
    b->AnsichtItemsadd(u"Eigene");
    b->AnsichtItemsadd(Uebersetze(u"Miniaturansicht"));
    b->BaueMenues(false);
    b->AnsichtMenu->Items().Items(1)->Click();  // before the list is bound: nothing
    EXPECT_EQ(b->brLayout, ebrLayoutLang);
    EXPECT_FALSE(b->AnsichtMenu->Items().Items(1)->Checked());

    Tabelle(5);
    ASSERT_TRUE(Init(b));
    b->AnsichtMenu->Items().Items(0)->Click();  // a caption of no layout: ticked only
    EXPECT_TRUE(b->AnsichtMenu->Items().Items(0)->Checked());
    EXPECT_EQ(b->brLayout, ebrLayoutLang);
    b->btnFooterbrLayoutIcons->Click();
    EXPECT_EQ(b->brLayout, ebrLayoutIcons);
    EXPECT_TRUE(b->AnsichtMenu->Items().Items(1)->Checked());
    EXPECT_FALSE(b->AnsichtMenu->Items().Items(0)->Checked());
    // The icon layout selects single cells, so whole-row selection has to be off; going back to
    // Details must restore the option.
    EXPECT_EQ(b->BrowStringGridCtrl->Grid->Options() & goRowSelect, 0u);
    b->menbrLayoutDetails->Click();
    EXPECT_EQ(b->brLayout, ebrLayoutLang);
    EXPECT_NE(b->BrowStringGridCtrl->Grid->Options() & goRowSelect, 0u);
}

}  // namespace
