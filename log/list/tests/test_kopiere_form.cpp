// The copy window as a real window on two real logbooks: the choosers refuse the other list's
// logbook, the geometry goes into the left logbook, and the marks belong to one list at a time.
#include "test_logbuecher_fixture.h"

#include "core/settings/setup_services.h"
#include "entry/settings/logs_rechts.h"
#include "foundation/dictionary.h"
#include "log/list/kopiere_form.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <memory>

namespace logbuchtest {
namespace {

String Zwei(Integer n) { return n < 10 ? u"0" + IntToStr(n) : IntToStr(n); }

class KopiereFormTest : public LogbuchTest {
protected:
    void SetUp() override {
        LogbuchTest::SetUp();
        links = Logbuch(u"Links");
        rechts = Logbuch(u"Rechts");
        DatenProjectFkt().AktivierenRef(links, false);
    }
    void TearDown() override {
        f.reset();
        SetupHooks().Farbschema = schemaAlt;
        KopierAuswahlOptionen() = nullptr;
        LogbuchTest::TearDown();
    }
    void Fuelle(Integer nr, Integer n) {
        for (Integer i = 0; i < n; ++i)
            QSO(nr, u"DL" + IntToStr(1000 + i), u"2024-03-05", Zwei(i / 60 % 24) + u":" + Zwei(i % 60) + u":00");
    }
    void Fenster() {
        f.reset(TKopiereForm::initDirekt(nullptr, rechts));
        f->SetBounds(0, 0, 1000, 600);
        f->Show();
        kv::test::ListeWarte(50);
    }
    Integer links = 0, rechts = 0;
    std::unique_ptr<TKopiereForm> f;
    std::function<enumFarbschema()> schemaAlt = SetupHooks().Farbschema;
};

TEST_F(KopiereFormTest, AChooserRefusesTheOtherListsLogbookAndTheGeometryGoesIntoTheLeftLogbook) {
    Fenster();
    EXPECT_EQ(f->dbProjectLinksEig->autore(), links);
    EXPECT_EQ(f->dbProjectRechtsEig->autore(), rechts);
    const Integer alt = f->cloglinks->ItemIndex();
    f->cloglinks->SetItemIndex(f->clogrechts->ItemIndex());
    f->cloglinksChange();
    EXPECT_EQ(hinweise, std::vector<std::string>{StringToUtf8(Uebersetze(u"Auswahl ungültig")) + "|" + StringToUtf8(Uebersetze(u"Log bereits in der anderen Liste."))});
    EXPECT_EQ(f->cloglinks->ItemIndex(), alt);
    EXPECT_EQ(f->dbProjectLinksEig->autore(), links);
    SaveFormScreenshot(f.get(), u"logbuch_kopieren");
    const Integer breite = f->Width();
    f.reset();
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(links));
    const TLZuvuzev ll = p.getLL_();
    const Integer gespeichert = ll.MWidth_alt, linksBreite = ll.LinksWidth;  // packed fields, read by value
    if (ll.maximized == 0) EXPECT_EQ(gespeichert, breite);
    EXPECT_GT(linksBreite, 0);
}

TEST_F(KopiereFormTest, WithTheNewLayoutTheListsStandSideBySideEvenWhenStacked) {
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    ASSERT_TRUE(KV7Fkt(eKV7FktAllg));
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(links));
        TLZuvuzev ll = p.getLL_();
        ll.waagerecht = 1;
        p.setLL(ll);
        ASSERT_TRUE(p.Change(eDBChangeStd, u"test"));
    }
    Fenster();
    EXPECT_TRUE(f->panelbuttonsmittes->Visible());
    EXPECT_FALSE(f->panelbuttonsmittew->Visible());
    EXPECT_FALSE(f->btnDrehs->Visible());
    EXPECT_LT(f->BrowLinks->Left() + f->BrowLinks->Width(), f->BrowRechts->Left());

    // The right-hand panel's change reads the left logbook again and keeps it active.
    ASSERT_NE(f->KopierenControlRechtsCtrl, nullptr);
    f->AktualisiereVonRechts(false, false);
    EXPECT_EQ(Projecte().GlobAktProject, links);

    // The zoom: only noted while the window is not on the main tab, applied when forced.
    f->aktiv = false;
    f->AnpassungNachZoom(false);
    EXPECT_TRUE(f->Form_anpassungnachzoomvorgemerkt);
    f->AnpassungNachZoom(true);
    EXPECT_FALSE(f->Form_anpassungnachzoomvorgemerkt);
    // The button panel takes the greater height of the two page-switch bars.
    EXPECT_EQ(f->panelbuttonsKv4->Height(), std::max(f->panelseitenlinks->Height(), f->panelseitenrechts->Height()));
    EXPECT_GT(f->panelbuttonsKv4->Height(), 0);
    EXPECT_EQ(f->lmarkiertrechts_2->Left(), f->Wert2ScreenX(128, eFontFaktorWidth));
    EXPECT_EQ(f->lanzahllinks->Left(), f->lanzahllinks_2->Left() + f->lanzahllinks_2->Width() + 5);
    EXPECT_EQ(f->panelbuttonsmittes->Width(), f->Wert2ScreenX(25, eFontFaktorWidth));
    EXPECT_LT(f->BrowLinks->Left() + f->BrowLinks->Width(), f->BrowRechts->Left());
    SaveFormScreenshot(f.get(), u"logbuch_kopieren_zoom");
}

// With the new layout each half of the button panel is a page-switch bar: the help button at the
// left of the left bar, the list's buttons at the right, the important ones always in sight and
// the others either in sight or behind the bar's more button, never cut off by the half's edge.
TEST_F(KopiereFormTest, TheNewLayoutsButtonBarsKeepEveryButtonReachableAtEachWidth) {
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    for (Integer breite : {1400, 800}) {
        SCOPED_TRACE(breite);
        f.reset(TKopiereForm::initDirekt(nullptr, rechts));
        f->SetBounds(0, 0, breite, 600);
        f->Show();
        kv::test::ListeWarte(50);
        ASSERT_NE(f->panelseitenlinks, nullptr);
        EXPECT_FALSE(f->panelbuttonskv4links->Visible());
        EXPECT_FALSE(f->panelbuttonsrechtsKv4->Visible());
        for (TqkBitBtn* b : {f->btnLoeschenkv4links, f->btnLoeschenkv4rechts, f->btnOKkv4})
            EXPECT_EQ(b->Caption().find(u'|'), String::npos) << U8(b->Caption());
        struct TGruppe {
            TqkPanel* haelfte;
            std::vector<TqkBitBtn*> knoepfe;
        };
        const TGruppe gruppen[] = {
            {f->panelgruppelinks,
             {f->btnCheckkv4links, f->btnCheckallekv4links, f->btnCheckaufhebenkv4links, f->btnLoeschenkv4links,
              f->btnSuchekv4links}},
            {f->panelgrupperechts,
             {f->btnCheckkv4rechts, f->btnCheckallekv4rechts, f->btnCheckaufhebenkv4rechts, f->btnLoeschenkv4rechts,
              f->btnSuchekv4rechts, f->btnOKkv4}},
        };
        for (const TGruppe& g : gruppen) {
            const TPoint o = g.haelfte->ClientToScreen(TPoint{0, 0});
            // The captions behind the more button of this half.
            std::vector<String> weitere;
            TqkBitBtn* mehr = nullptr;
            for (Integer i = 0; i < f->ComponentCount(); ++i)
                if (auto* b = dynamic_cast<TqkBitBtn*>(f->Components(i));
                    b && b->Caption() == Uebersetze(u"mehr") && b->Visible()) {
                    for (TWinControl* p = b->Parent(); p; p = p->Parent())
                        if (p == g.haelfte) mehr = b;
                }
            if (mehr) {
                ASSERT_NE(mehr->qkMenue(), nullptr);
                for (Integer i = 0; i < mehr->qkMenue()->Items().Count(); ++i)
                    weitere.push_back(mehr->qkMenue()->Items()[i]->Caption());
            }
            for (TqkBitBtn* b : g.knoepfe) {
                SCOPED_TRACE(U8(b->Caption()));
                // A button the window hides by design (the close button without the start switch)
                // stays hidden; one the bar hides waits behind the more button.
                if (!b->Visible() && !b->unsichtbar) continue;
                if (b->wichtig) EXPECT_TRUE(b->Visible());
                if (!b->Visible()) {
                    String ohne;
                    for (char16_t c : b->Caption())
                        if (c != u'&') ohne += c;
                    EXPECT_NE(std::find(weitere.begin(), weitere.end(), ohne), weitere.end());
                    continue;
                }
                const TPoint p = b->ClientToScreen(TPoint{0, 0});
                EXPECT_GE(p.X, o.X);
                EXPECT_LE(p.X + b->Width(), o.X + g.haelfte->Width());
                EXPECT_GE(p.Y, o.Y);
                EXPECT_LE(p.Y + b->Height(), o.Y + g.haelfte->Height());
            }
        }
        EXPECT_TRUE(f->btnCheckkv4links->wichtig);
        EXPECT_FALSE(f->btnCheckallekv4links->wichtig);
        // The bottom panel holds the status line and the button panel at its full height.
        EXPECT_EQ(f->panelUnten->Height(), f->panelstatus->Height() + f->panelbuttonsKv4->Height());
        EXPECT_GE(f->panelbuttonsKv4->Height(),
                  std::max(f->panelseitenlinks->Height(), f->panelseitenrechts->Height()));
        SaveFormScreenshot(f.get(), breite == 800 ? u"logbuch_kopieren_800" : u"logbuch_kopieren_neu");
    }
}

TEST_F(KopiereFormTest, MarksBelongToOneListAndMarkAllStopsWithinAHundred) {
    Fuelle(links, 250);
    Fuelle(rechts, 3);
    Fenster();
    f->DoAuswahl(f->btnCheckallekv4links);
    EXPECT_EQ(f->AnzahlMarkiert(), 250);
    EXPECT_EQ(U8(f->lmarkiertlinks->Caption()), "250");
    EXPECT_EQ(U8(f->lmarkiertrechts->Caption()), "0");

    // Insert in the right list asks before it takes the left list's marks; No keeps them.
    antworten = {false};
    EXPECT_FALSE(f->MarkierungFuer(false));
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].text, StringToUtf8(Uebersetze(u"Markierung in der anderen Liste entfernen?")));
    EXPECT_EQ(f->AnzahlMarkiert(), 250);

    // "alle auswählen" of the right list takes them without a question.
    f->DoAuswahl(f->btnCheckallekv4rechts);
    EXPECT_EQ(fragen.size(), 1u);
    EXPECT_EQ(f->AnzahlMarkiert(), 3);
    EXPECT_EQ(U8(f->lmarkiertlinks->Caption()), "0");
    EXPECT_EQ(U8(f->lmarkiertrechts->Caption()), "3");
    f->DoAuswahl(f->btnCheckaufhebenkv4rechts);
    EXPECT_EQ(f->AnzahlMarkiert(), 0);
    EXPECT_EQ(U8(f->lmarkiertlinks->Caption()), "0");
    EXPECT_EQ(U8(f->lmarkiertrechts->Caption()), "0");

    // A click on "Stop" while "alle auswählen" runs ends it at the next message handling.
    TTimer stop(nullptr);
    stop.SetInterval(1);
    stop.OnTimer = [&](TObject*) {
        stop.SetEnabled(false);
        EXPECT_EQ(U8(f->btnCheckkv4links->Caption()), "Stop");
        f->StarteAuswahl(f->btnCheckkv4links);
    };
    stop.SetEnabled(true);
    f->DoAuswahl(f->btnCheckallekv4links);
    EXPECT_GE(f->AnzahlMarkiert(), 100);
    EXPECT_LE(f->AnzahlMarkiert(), 200);
    EXPECT_EQ(U8(f->lmarkiertlinks->Caption()), U8(IntToStr(f->AnzahlMarkiert())));
    EXPECT_FALSE(f->InFilter);
}

TEST_F(KopiereFormTest, ConditionsWhoseFirstRowHasNoFieldMarkNothingAndClosingStopsARunFirst) {
    Fuelle(links, 250);
    Fenster();
    KopierAuswahlOptionen() = [](TComponent*, TdbProject*, std::vector<TQSOBedingung>& nur, std::vector<TQSOBedingung>& nicht) {
        nur.assign(4, TQSOBedingung{});
        nicht.assign(4, TQSOBedingung{});
        nur[0].Feld = 255;
        return Integer(1);
    };
    f->DoAuswahl(f->btnCheckkv4links);
    EXPECT_EQ(f->AnzahlMarkiert(), 0);
    EXPECT_EQ(U8(f->lmarkiertlinks->Caption()), "0");
    KopierAuswahlOptionen() = nullptr;

    // The close button during a mark action stops the action and closes after it.
    TTimer schliessen(nullptr);
    schliessen.SetInterval(1);
    schliessen.OnTimer = [&](TObject*) {
        schliessen.SetEnabled(false);
        EXPECT_TRUE(f->Beschaeftigt());
        f->btnOKkv4Click();
        EXPECT_NE(f->ModalResult(), mrOk);  // not while the action runs
    };
    schliessen.SetEnabled(true);
    f->DoAuswahl(f->btnCheckallekv4links);
    EXPECT_FALSE(f->Beschaeftigt());
    EXPECT_LT(f->AnzahlMarkiert(), 250);
    EXPECT_EQ(f->ModalResult(), mrOk);
}

TEST_F(KopiereFormTest, ACopyMovesTheCursorOneRowDownAndAMoveDoesNot) {
    Fuelle(links, 4);
    Fenster();
    f->BrowLinks->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    kv::test::ListeWarte(30);
    const Integer erste = f->BrowLinks->GetCurrentDatRef();
    ASSERT_GT(erste, 0);
    f->Uebertrage(true, false, false);
    kv::test::ListeWarte(30);
    EXPECT_EQ(Anzahl(rechts), 1);
    const Integer zweite = f->BrowLinks->GetCurrentDatRef();
    EXPECT_NE(zweite, erste);
    EXPECT_EQ(U8(f->lanzahlrechts->Caption()), "1");
    f->Uebertrage(true, true, false);
    kv::test::ListeWarte(30);
    EXPECT_EQ(Anzahl(rechts), 2);
    EXPECT_EQ(Anzahl(links), 3);
    EXPECT_EQ(U8(f->lanzahllinks->Caption()), "3");
}

// A row dragged from one list and dropped onto the other copies that list's current QSO; a list
// takes no drop from itself.
TEST_F(KopiereFormTest, DroppingARowOfOneListOnTheOtherCopiesIt) {
    Fuelle(links, 3);
    Fenster();
    f->BrowLinks->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    kv::test::ListeWarte(30);
    TControl* quelle = f->BrowLinks->GetDBControl();
    TControl* ziel = f->BrowRechts->GetDBControl();
    ASSERT_NE(quelle, nullptr);
    ASSERT_NE(ziel, nullptr);
    // The first row of the list dragged from (below the grid's heading row).
    auto zeile = [](TqkBrow* b) {
        if (TDBGrid* g = b->DatenGrid()) {
            const TRect r = g->CellRect(1, 1);
            return TPoint{r.Left + 5, (r.Top + r.Bottom) / 2};
        }
        return TPoint{40, 8};
    };
    auto ziehe = [&](TControl* von, TControl* nach) {
        const TPoint p = zeile(von == quelle ? f->BrowLinks : f->BrowRechts);
        kv::test::DrueckeMaus(von, p.X, p.Y);
        kv::test::ZieheMaus(von, p.X + 20, p.Y + 20);
        kv::test::ZieheMaus(nach, 80, 40);
        kv::test::LasseMausLos(nach, 80, 40);
        kv::test::ListeWarte(30);
    };
    ziehe(quelle, quelle);
    EXPECT_EQ(Anzahl(rechts), 0);
    ziehe(quelle, ziel);
    EXPECT_EQ(Anzahl(rechts), 1);
    EXPECT_EQ(Anzahl(links), 3);
    EXPECT_EQ(U8(f->lanzahlrechts->Caption()), "1");
    // Back from the right list: the copied QSO is the left one's duplicate, and the question asks.
    Integer gefragt = 0;
    modal = [&](TCustomForm* form) {
        if (form->Caption() == u"Einfügen von QSOs") ++gefragt;
        return mrCancel;
    };
    ziehe(ziel, quelle);
    modal = nullptr;
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(Anzahl(links), 3);
}

}  // namespace
}  // namespace logbuchtest
