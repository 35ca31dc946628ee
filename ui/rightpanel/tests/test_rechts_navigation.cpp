// Groups as sub-pages on a real window: opening shows only the group's page with the header,
// back arrow and breadcrumb; the way back; opening by program, by a link and by a row's gear.
#include "platform/vcl/stdctrls.h"
#include "foundation/dictionary.h"
#include "ui/rightpanel/tests/common/rechts_rahmen_fixture.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/qk_virtbutton.h"

namespace {

using namespace kvtest_rechts;

const TNotifyEvent kLeer;

class RechtsNavigationTest : public RechtsRahmenTest {
protected:
    bool b[6] = {};
    String text = u"x";
    Integer gruppe[6] = {};  // group element of level 1 to 5
    Integer doppelt = 0, linkGruppe = 0, zeileMitZahnrad = 0;
    int gefolgt = 0;

    void Oeffne() {
        Fenster(1000, 700);
        f->beschreibung = [this](TRechtsCtrlBasis& r) {
            r.AddStdHeader(u"QSO-Liste", u"Liste");
            r.AddStdEdit(u"Rufzeichen", &text, kLeer, false, false, false, eRechtsCtrlEinstellungenMitte);
            zeileMitZahnrad = r.GetLastID();
            const char16_t* namen[6] = {nullptr, u"Anzeige", u"Farben", u"Zeilen", u"Schrift", u"Größe"};
            for (int e = 1; e <= 5; ++e) {
                r.AddStdGruppe(namen[e], u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
                gruppe[e] = r.GetLastID() + 1;
                r.AddStdSwitch(String(u"Schalter ") + namen[e], &b[e], kLeer, false, false, eRechtsCtrlEinstellungenMitte);
            }
            for (int e = 5; e >= 1; --e) r.AddStdEndGruppe();
            r.AddStdGruppe(u"Farben", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
            doppelt = r.GetLastID() + 1;
            r.AddStdEndGruppe();
            r.AddStdGruppeLink(u"Zur Verknüpfung", u"", false, kLeer);
            linkGruppe = r.GetLastID() + 1;
            r.AddStdSwitch(u"Verknüpft", &b[0], [this](TObject*) { ++gefolgt; }, false, false,
                           eRechtsCtrlEinstellungenMitte);
            r.AddStdEndGruppe();
            r.AddGruppenSchalter(zeileMitZahnrad, gruppe[1] - 1);
        };
        p->BtnRechtsEinAusClick(nullptr);
        ASSERT_TRUE(Offen());
        PumpeLayout();
    }
    TWinControl* Seite(Integer g) {
        TWinControl* box = p->Form_ScrollboxRechtsEinstellungenBox;
        for (Integer k = 0; k < box->ComponentCount(); ++k)
            if (auto* w = dynamic_cast<TPanel*>(box->Components(k)); w && w->Tag() == g + 1) return w;
        return nullptr;
    }
    // The visible group pages of the settings list (element numbers of their groups).
    std::vector<Integer> SichtbareSeiten() {
        std::vector<Integer> v;
        TWinControl* box = p->Form_ScrollboxRechtsEinstellungenBox;
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            auto* w = dynamic_cast<TPanel*>(box->Components(k));
            Integer i = w ? Integer(w->Tag()) - 1 : -1;
            if (i > 0 && i < Integer(p->arr.size()) && p->arr[i].Feldattribut == eRechtsCtrlGruppe && w->Visible())
                v.push_back(i);
        }
        return v;
    }
    std::string Krume() {
        std::string s;
        for (TLabel* l : p->Form_PanelRechtsEinstellungenHeader_LBreadcrumb) s += U(l->Caption());
        return s;
    }
};

TEST_F(RechtsNavigationTest, AGroupOpensAsItsOwnPageWithBreadcrumbAndTheWayBackLeadsUpOneLevel) {
    Oeffne();
    // An unbuilt group three levels deep, opened by its caption: read back, built, opened.
    p->OeffneGruppeManuell(String(u"Zeilen"));
    EXPECT_EQ(p->aktGruppeID, gruppe[3] - 1);
    EXPECT_EQ(SichtbareSeiten(), std::vector<Integer>{gruppe[3]});
    ASSERT_NE(Seite(gruppe[3]), nullptr);
    EXPECT_GT(Seite(gruppe[3])->Height(), 10);
    EXPECT_TRUE(p->Form_PanelRechtsEinstellungenHeader_VirtButton->Visible());
    EXPECT_EQ(U(p->Form_PanelRechtsEinstellungenHeader_L0->Caption()), "Zeilen");
    EXPECT_EQ(U(p->Form_PanelRechtsEinstellungenHeader_L0->Hint()), U(Uebersetze(u"zurück zu")) + " Farben");
    EXPECT_EQ(Krume(), U(Uebersetze(u"Hier bin ich :")) + " Liste | Anzeige | Farben | Zeilen");
    // Enclosing groups are links, the open one is not.
    auto& bc = p->Form_PanelRechtsEinstellungenHeader_LBreadcrumb;
    EXPECT_TRUE(bc[1]->OnClick);
    EXPECT_TRUE(bc[5]->OnClick);
    EXPECT_FALSE(bc[7]->OnClick);
    PumpeLayout();
    SaveFormScreenshot(f.get(), u"rechts_gruppe_drei_ebenen");

    // Back: one level up, the header of that group.
    p->GruppenSchalterZurueckOnClick(nullptr);
    EXPECT_EQ(SichtbareSeiten(), std::vector<Integer>{gruppe[2]});
    EXPECT_EQ(U(p->Form_PanelRechtsEinstellungenHeader_L0->Caption()), "Farben");
    // The breadcrumb's main heading leads to the main page.
    p->BreadcrumbClick(bc[1]);
    EXPECT_TRUE(SichtbareSeiten().empty());
    EXPECT_FALSE(p->Form_PanelRechtsEinstellungenHeader_VirtButton->Visible());
    EXPECT_EQ(U(p->Form_PanelRechtsEinstellungenHeader_L0->Caption()), "QSO-Liste");
    EXPECT_EQ(p->aktGruppeID, 0);
}

TEST_F(RechtsNavigationTest, FiveLevelsDeepTheBreadcrumbShowsTheFourOutermostGroups) {
    Oeffne();
    p->OeffneGruppeManuell(gruppe[5] - 1);
    auto& bc = p->Form_PanelRechtsEinstellungenHeader_LBreadcrumb;
    EXPECT_EQ(U(bc[3]->Caption()), "Anzeige");
    EXPECT_EQ(U(bc[9]->Caption()), "Schrift");
    EXPECT_EQ(bc[9]->Tag(), -(gruppe[4] + 1));
    EXPECT_EQ(Krume().find("Größe"), std::string::npos);
    // The same caption twice: the first group opens.
    p->OeffneGruppeManuell(String(u"Farben"));
    EXPECT_EQ(SichtbareSeiten(), std::vector<Integer>{gruppe[2]});
}

TEST_F(RechtsNavigationTest, ALinkAndARowsGearOpenTheirGroups) {
    Oeffne();
    TWinControl* box = p->Form_ScrollboxRechtsEinstellungenBox;
    TLabel* link = nullptr;
    TqkVirtButton* zahnrad = nullptr;
    for (Integer k = 0; k < box->ComponentCount(); ++k) {
        auto* c = dynamic_cast<TControl*>(box->Components(k));
        if (auto* l = dynamic_cast<TLabel*>(c); l && l->Tag() == linkGruppe) link = l;
        if (auto* z = dynamic_cast<TElementZeilePanel*>(c); z && z->Tag() == zeileMitZahnrad + 1)
            for (Integer j = 0; j < z->ComponentCount(); ++j)
                if (auto* v = dynamic_cast<TqkVirtButton*>(z->Components(j))) zahnrad = v;
    }
    ASSERT_NE(link, nullptr);
    ASSERT_NE(link->OnClick, nullptr);
    link->OnClick(link);
    EXPECT_EQ(SichtbareSeiten(), std::vector<Integer>{linkGruppe});
    EXPECT_EQ(gefolgt, 1);  // the first element of the group follows the opening
    ASSERT_NE(zahnrad, nullptr);
    // A click on the gear's button beside its picture.
    p->VerknuepfungOnClick(zahnrad);
    EXPECT_EQ(SichtbareSeiten(), std::vector<Integer>{gruppe[1]});
}

}  // namespace
