// The print range of the search result list on a real QSO list over the scratch table: no bounds,
// every row of the table, or only the rows marked in the list.
#include "test_log_check_fixture.h"

#include "foundation/dictionary.h"
#include "log/check/lc_frage_loeschen.h"
#include "log/list/qso_liste.h"
#include "platform/vcl/forms.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/brow_marken.h"
#include "ui/widgets/qk_form.h"

#include <memory>

using namespace lctest;

namespace {

// Walks the rows of a search result list through the range object that decides which of them
// count, once without marks and once with two rows marked. The fixture builds the list from a
// form, a browser, a dataset and a controller, and the range object gets the same browser, logbook
// and dataset as the controller. The QSOs must be written and searched before the list is built,
// because the list shows the hits of that search.
class LCBereichTest : public LogCheckTest {
protected:
    void TearDown() override {
        // The controller holds plain pointers to the browser, the form and the dataset, so it goes
        // first; the dataset reads through the logbook's view and has to go before the base class
        // cleans up.
        ctrl.reset();
        form.reset();
        qso.reset();
        LogCheckTest::TearDown();
    }
    // The result list in copy mode (list 42) on a shown form.
    void Liste() {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"LCErgebnis");
        form->SetBounds(20, 20, 900, 500);
        brow = new TqkBrow(form.get());
        brow->SetName(u"BrowLC");
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        qso = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        ctrl = std::make_unique<TDatenQSOBrowCtrl>(42, brow, false, logbuch, qso.get(), form.get(), eLbQSO);
        TDatenQSOBrowCtrl* c = ctrl.get();
        // The handlers capture the bare controller pointer, so they are valid only while ctrl
        // lives.
        brow->OnBuildRow = [c](RowRec& rr) { c->DoBrowBuildRow(rr); };
        brow->OnSetHeaderFooter = [c] { c->DoBrowSetHeaderFooter(); };
        brow->OnInitSortList = [c] { c->DoBrowInitSortList(); };
        brow->OnSortList2Key = [c](Integer i, TKeyStr& l, TKeyStr& h) { return c->DoBrowSortList2Key(i, l, h); };
        brow->OnSuchFeld2KeyStr = [c] { return c->DoBrowSuchFeld2KeyStr(); };
        brow->OnBrowColWidths = [c](Integer i) { return c->DoBrowColWidths(i, false); };
        String caption, anzahl;
        ctrl->reinit(42, caption, anzahl, eLbQSO, eShowLogCheckKomfortsuche, false, false, logbuch, qso.get(), true, 0,
                     String(), String());
        form->Show();
        kv::test::CheckWarte(50);
    }
    // Collects the record references of a range in walking order; a range whose Erste fails gives
    // an empty vector.
    std::vector<Integer> Gehe(TZDVonBis& vb) {
        std::vector<Integer> refs;
        for (bool weiter = vb.Erste(); weiter;) {
            RowRec rr;
            const Byte c = vb.Check(rr);
            // Code 1 asks again without calling Naechste, so Check must have moved on by itself or
            // this loop would not end.
            if (c == 1) continue;
            if (c == 2 || c == 3) break;
            refs.push_back(rr.Ref);
            weiter = vb.Naechste();
        }
        return refs;
    }

    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbQSO> qso;
    std::unique_ptr<TDatenQSOBrowCtrl> ctrl;
};

TEST_F(LCBereichTest, EveryRowOrTheMarkedRows) {
    Schreibe({{{2, "DL1AA"}}, {{2, "OE1X"}}, {{2, "F5XY"}}, {{2, "JA1ZZ"}}});
    Frei({});
    ASSERT_EQ(Treffer().size(), 4u);
    Liste();
    {
        // The inner scope ends this range object before any row is marked.
        TZDVonBisLC vb(brow, logbuch, qso.get(), u"Zuvuzev-Auswahl");
        EXPECT_TRUE(vb.Initialisiert);
        EXPECT_EQ(U8(vb.DatName), "LogAuswahl");
        EXPECT_EQ(vb.SaveKeyNr, 1);
        EXPECT_EQ(U8(vb.FrageName), U8(Uebersetze(u"Zuvuzev")));
        EXPECT_EQ(vb.VBTyp, eVonBisNone);
        EXPECT_FALSE(vb.VonSprung);
        EXPECT_FALSE(vb.BisAbbruch);
        EXPECT_FALSE(vb.MitSelect);
        EXPECT_EQ(Gehe(vb).size(), 4u);
    }
    // Two rows marked: only they are walked.
    std::vector<Integer> refs;
    // Reads the references in table order, the order in which the marked walk is expected to
    // return them.
    for (bool ok = qso->Erste(eKAll, eDBLimitAll, String()); ok; ok = qso->Naechste(false, true))
        refs.push_back(qso->getWorkRefNr());
    ASSERT_EQ(refs.size(), 4u);
    // Layout and selection mode are set before the marks, and the marks before the second range
    // object, whose MitSelect is read straight after construction.
    brow->brLayout = ebrLayoutKurz;
    brow->internselect = eInternSelectIntern;
    BrowMarken(brow)->markiere_Current(refs[1], 1);
    BrowMarken(brow)->markiere_Current(refs[3], 1);
    TZDVonBisLC vb(brow, logbuch, qso.get(), u"Zuvuzev-Auswahl");
    EXPECT_TRUE(vb.MitSelect);
    // Marking the second and fourth row makes the walk skip one row at the start and one between
    // two hits.
    EXPECT_EQ(Gehe(vb), (std::vector<Integer>{refs[1], refs[3]}));
}

}  // namespace
