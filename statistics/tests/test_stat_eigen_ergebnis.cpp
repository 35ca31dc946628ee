// The result list of an own statistic list on a real list control of an offscreen form over the
// line table an evaluation wrote: the text under the list, the table-view rows, the widths, print
// from the painted list, and what closing the list leaves behind.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/forms.h"
#include "statistics/stat_eigen_ergebnis.h"
#include "statistics/stat_eigen_listen.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/statistiken.h"
#include "tables/prefix/prefix_finder.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_form.h"

#include <chrono>


namespace sttest {
namespace {

// Pumps the message loop for at least the given time. The test comes after the first pass, so even
// 0 ms handles the messages that are waiting.
void Warte(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do Application->ProcessMessages();
    while (std::chrono::steady_clock::now() < ende);
}

// Holds a definition (def) and the line table (zeilen), and builds the form, the list and its
// controller on demand. A test fills def, calls Auswerten to write the lines and then Liste to
// show them; a change to the listing rules needs a new Auswerten before the lines follow it.
class StatEigenErgebnis : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        // Liste overwrites the Blinde switch in the shared layout, so the whole record is copied
        // here and put back in TearDown.
        layoutAlt = *Setups().getLayout();
        TMessageDialogHooks h = MessageDialogHooks();
        // Notices are collected as text, and the passed default is returned as the answer. The
        // hook set starts as a copy of the current one, which leaves the other hooks as they were.
        h.Hinweis = [this](const String&, const String& u, const String&, bool, bool c) {
            hinweise.push_back(U8(u));
            return c;
        };
        SetMessageDialogHooks(h);
        // The DL QSO has no QSL mark and the F QSO carries "J", so on 20 m one entity is worked
        // and the other confirmed.
        for (const TQSO& q : {TQSO{{1, "2003-07-21"}, {2, "DL1AA"}, {3, "DL"}, {18, "14.200"}},
                              TQSO{{1, "2003-07-22"}, {2, "F1AA"}, {3, "F"}, {18, "14.200"}, {12, "J"}}}) {
            auto x = QSO(q);
            ASSERT_TRUE(x->Add(eDBChangeStd, false));
            Add(q);
        }
        def = std::make_unique<TdbStatListe>(eStatListe, eTreiberSQLite);
        def->LeereTabelle(false);
        zeilen = std::make_unique<TdbStatListe>(eStatListeTemp, eTreiberSQLite);
    }
    // The controller was given raw pointers to the list, the form and both tables, so it goes
    // first; the form takes the list with it, and the tables follow.
    void TearDown() override {
        ctrl.reset();
        form.reset();
        zeilen.reset();
        // A failed ASSERT in SetUp leaves it before def is created, hence the null test.
        if (def) def->LeereTabelle(false);
        def.reset();
        *Setups().getLayout() = layoutAlt;
        StatistikTest::TearDown();
    }
    // Runs without a progress callback and without a string list; the result is then read from the
    // line table.
    void Auswerten() {
        StatEigListenFkt().InitStatTemp(*def, StatSet(stDXCC), String(), nullptr, logbuch, nullptr);
    }
    // Blinde picks the starting view: true gives the table, false the painted list. A second call
    // replaces the form and destroys the old list with it, so ctrl has to be reset beforehand.
    void Liste(bool blind) {
        Setups().getLayout()->Blinde = blind;
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(10, 10, 900, 500);
        // The form is the owner and frees the list; brow is just a pointer to it and is dangling
        // once the form is gone.
        brow = new TqkBrow(form.get());
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        ctrl = std::make_unique<TStatEigListenErgebnisBrowCtrl>(brow, false, StatSet(stDXCC), String(), def.get(),
                                                                zeilen.get(), form.get());
        ctrl->Reinit(StatSet(stDXCC), String(), def.get());
        form->Show();
        brow->SetAndUpdateBrowser(0, eBrowRefExakt, true, String());
        Warte(100);
    }
    // Members are destroyed in reverse order, so this sequence also lets the controller go before
    // the form, and the form before the tables.
    std::unique_ptr<TdbStatListe> def, zeilen;
    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TStatEigListenErgebnisBrowCtrl> ctrl;
    std::vector<std::string> hinweise;
    static String Txt(const qkstring255& q) { return AnsiToString(q.view()); }
    ToSetupLayout layoutAlt;
};

TEST_F(StatEigenErgebnis, TheTextUnderTheListCountsTheLinesAndNamesItsLegend) {
    TStatEigListenFkt::SetzeVorgaben(*def, u'X');
    def->setBaender(5, true);
    def->setAlleModi(true);
    // With call and date both off, the cells hold the letters w and c that the legend explains.
    def->setEintragCall(false);
    def->setEintragDatum(false);
    Auswerten();
    Liste(true);
    SaveFormScreenshot(form.get(), u"stat_eigen_ergebnis_tabelle");
    const String stat = Statistiken().GetStatString(StatSet(stDXCC), 0);
    EXPECT_EQ(ctrl->GetErgebnisFuss(), u" " + stat + u" " + Uebersetze(u"gearbeitet") + u": 2    (w=worked  c=confirmed)");
    // No new evaluation here: the text reads the flag from the definition at the time of the call,
    // while the count stays 2.
    def->setAuchdeleted(true);
    EXPECT_EQ(ctrl->GetErgebnisFuss(), u" " + stat + u" " + Uebersetze(u"gearbeitet") + u": 2   " +
                                           Uebersetze(u"(incl. deleted)") + u"    (w=worked  c=confirmed)");
    def->setNurnichtgearbeitet(true);
    Auswerten();
    const String f = ctrl->GetErgebnisFuss();
    EXPECT_EQ(f.find(u"(w=worked"), String::npos);
    // rfind with position 0 tests for a beginning. The number after it is left open because it
    // depends on the contents of the prefix table.
    EXPECT_EQ(f.rfind(u" " + stat + u" " + Uebersetze(u"nicht gearbeitet") + u": ", 0), 0u) << U8(f);
    EXPECT_GT(zeilen->UsedRecs(), 300);
    // A list of not-worked entities has no result columns.
    EXPECT_EQ(ctrl->DoBrowColWidths(41), 0);
}

TEST_F(StatEigenErgebnis, TableRowsMarkDeletedEntitiesAndPrintLeavesThePaintedList) {
    TStatEigListenFkt::SetzeVorgaben(*def, u'X');
    def->setBaender(5, true);
    def->setAlleModi(true);
    // Nobody has worked Y2, so it needs both switches: this one for entities without a QSO, the
    // next for deleted ones.
    def->setAuchLeere(true);
    def->setAuchdeleted(true);
    def->setStatname(true);
    def->setEintragCall(false);
    def->setEintragDatum(false);
    // An entity that ended in 1990.
    TdbPrefix alt(ePrefix);
    alt.Clear();
    alt.SetPrefix(u"Y2");
    alt.SetDXCC(u"Y2");
    alt.SetCountry(u"German Democratic Republic");
    alt.SetBis(Dates().DateStringToDate(u"1990-10-02", u"yyyy-mm-dd"));
    ASSERT_TRUE(alt.Add());
    // Removes the added prefix row on every way out, including a failed ASSERT, which returns at
    // once. Declared after alt, it runs while alt still exists.
    struct TWeg {
        TdbPrefix& p;
        ~TWeg() { p.Delete(); }
    } weg{alt};
    Auswerten();
    Liste(false);
    ASSERT_EQ(brow->GetbrLayout(), ebrLayoutListe1);  // the painted list first
    // An entity the prefix table holds only as deleted.
    TdbStatListe t(eStatListeTemp, eTreiberSQLite);
    String geloescht;
    // Stops at the first deleted line. The check that follows expects Y2 there.
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true))
        if (t.Del()) {
            geloescht = t.Stat();
            break;
        }
    ASSERT_EQ(geloescht, u"Y2");
    EXPECT_EQ(ctrl->DoBrowGetCalcField(u"del", t), u" (del.)");
    // The minus before the identifier marks the deleted entity; the DL line below has none.
    EXPECT_EQ(ctrl->ZeilenText(t).substr(0, 7), u" -Y2   ");
    ASSERT_TRUE(t.FindeSatz(Strings().PadCut(u"DL", 8, false), 1, true, eDBLimit1, String()));
    EXPECT_EQ(ctrl->ZeilenText(t), u" DL;" + Strings().PadCut(ctrl->DoBrowGetCalcField(u"Land", t), 25, true) + u";" +
                                       Txt(Strings().Center(qkstring255(std::string_view("w")), 5)));
    // Print from the painted list: the notice, then the table view, nothing printed.
    ctrl->DoDruck();
    // Comparing the whole vector also proves that the notice came exactly once.
    EXPECT_EQ(hinweise, std::vector<std::string>{U8(Uebersetze(u"Druck nur in der Tabellenansicht möglich"))});
    EXPECT_EQ(brow->GetbrLayout(), ebrLayoutLang);
}

TEST_F(StatEigenErgebnis, ClosingKeepsThePrefixRowsAndWritesOnlyStoredDefinitions) {
    // Counts by walking the table with an object of its own, so no other object's position is
    // moved.
    auto zaehle = [] {
        TdbPrefix p(ePrefix);
        Integer n = 0;
        for (bool ok = p.Erste(enumPrefixKey::DXCCPrefix); ok; ok = p.Naechste()) ++n;
        return n;
    };
    const Integer vorher = zaehle();
    // A stored definition gets its column widths back.
    TStatEigListenFkt::SetzeVorgaben(*def, u'X');
    def->SetName(u"Erstes QSO");
    def->setBaender(5, true);
    def->setAlleModi(true);
    ASSERT_TRUE(def->Add(eDBAddStd));
    Auswerten();
    Liste(true);
    ctrl.reset();
    EXPECT_EQ(zaehle(), vorher);
    // Reads through a second object, so the width must have reached the database and not just the
    // image held by def.
    TdbStatListe gelesen(eStatListe, eTreiberSQLite);
    ASSERT_TRUE(gelesen.FindeTypName(u'X', u"Erstes QSO"));
    EXPECT_GT(gelesen.getSpalten(1), 0);
    // A ready-made one of the same name is never written over it.
    TStatEigListenFkt::SetzeVorgaben(*def, u'X');
    def->SetName(u"Erstes QSO");
    def->setTemplate(true);
    // The stored row has "-" here from the defaults, so a "#" read back later would betray an
    // overwrite.
    def->setNullChar(u'#');
    // Copies the edit image to the record image, so both halves of the object hold the ready-made
    // definition.
    def->iRecStatListe = def->neuRecStatListe;
    Liste(true);
    ctrl.reset();
    // Searches again because gelesen still holds the record from before the second closing.
    ASSERT_TRUE(gelesen.FindeTypName(u'X', u"Erstes QSO"));
    EXPECT_EQ(gelesen.NullChar(), u'-');
    EXPECT_FALSE(gelesen.Template());
}

}  // namespace
}  // namespace sttest
