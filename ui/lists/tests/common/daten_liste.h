// A record list in the data-grid display over a QSO-like table in an SQLite file of a temporary
// folder, built after the list module started (so the list gets this library's data grid and
// marks), on a shown form.
#pragma once

#include "ui/browser/tests/common/brow_fixture.h"
#include "ui/lists/brow_datengrid.h"
#include "ui/lists/brow_marken.h"
#include "ui/lists/lists_modules.h"
#include "ui/widgets/qk_mousedbgrid.h"

#include <cstddef>
#include <cstring>

namespace listentest {

class DatenListeTest : public browtest::BrowTest {
protected:
    void SetUp() override {
        BrowTest::SetUp();
        modul_ = UiListsModule();
        for (TModul& m : modul_) m.Start();
    }
    void TearDown() override {
        BrowTest::TearDown();
        for (TModul& m : modul_) m.Ende();
    }
    // n rows, a shown list with columns Call, Nr and Name in the order of key 2 (the number).
    TqkBrow* GridListe(int n, Integer breite = 640, Integer hoehe = 420) {
        Tabelle(n);
        TqkBrow* b = Liste(breite, hoehe);
        b->OnSetHeaderFooter = [b] {
            TCol2key k{};
            k[0] = 1;
            k[1] = 2;
            // Captions padded to the columns' character widths, as the list controllers build them.
            b->SetHeaderFooter(u"Call       ;Nr    ;Name", u"", k, {}, u"Call:Call;Nr:Nr;Name:Name");
        };
        EXPECT_TRUE(Init(b, 2));
        b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        form->Show();
        Pumpe();
        return b;
    }
    TqkBrowDatenGridCtrl& Ctrl(TqkBrow* b) { return *dynamic_cast<TqkBrowDatenGridCtrl*>(b->BrowDBGridCtrl.get()); }
    TqkMouseDBGrid* G(TqkBrow* b) { return b->BrowDBGridCtrl->Grid; }
    // The middle of a data row's cell in column 1 (Call), grid row `zeile` (1 = first data row).
    TPoint Zelle(TqkBrow* b, Integer zeile, Integer spalte = 1) {
        const TRect r = G(b)->CellRect(spalte, zeile);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The Nr of the row the query stands on.
    Integer Nr(TqkBrow* b) { return static_cast<Integer>(b->GetDataSet()->FieldByName(u"Nr").AsLargeInt()); }
    // The Nr of every marked row, in the order of the marks.
    std::vector<Integer> MarkierteNr(TqkBrow* b) {
        std::vector<Integer> v;
        for (bool w = b->internselect_erste(); w; w = b->internselect_naechste())
            if (b->internselect_getDBFeld()) v.push_back(SatzNr());
        return v;
    }

    // The Nr of the table's loaded record.
    Integer SatzNr() {
        Integer nr = 0;
        std::memcpy(&nr, static_cast<char*>(tabelle->getPRec(true)) + offsetof(browtest::TQsoSatz, Nr), sizeof nr);
        return nr;
    }

    TModulListe modul_;
};

}  // namespace listentest
