// A QSO list of the test program's logbook on a shown form: the real list control over the real
// SQLite logbook, wired to the controller as the list windows wire it.
#pragma once

#include "common/liste_umgebung.h"

#include "core/settings/setups.h"
#include "log/list/qso_liste.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace listetest {

inline std::string U8(const String& s) { return StringToUtf8(s); }

class QSOListeTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::ListeLogbuch();
        ASSERT_NE(logbuch, nullptr);
        Leere();
    }
    void TearDown() override {
        ctrl.reset();
        form.reset();
        qso.reset();
        Leere();
    }
    void Leere() {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        while (q.Erste(eKDatum, eDBLimit1, String())) ASSERT_TRUE(q.Loesche());
    }
    struct TQ {
        const char16_t* call;
        const char16_t* datum;  // yyyy-mm-dd
        const char16_t* dxcc = u"";
        const char16_t* freq2 = u"";
        const char16_t* qslr = u"";
    };
    void Schreibe(const std::vector<TQ>& qsos) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const TQ& x : qsos) {
            q.Clear();
            q.LbSet(2, x.call);
            q.LbSet(1, x.datum);
            q.LbSet(28, u"12:00");
            q.LbSet(16, u"SSB");
            q.LbSet(18, u"14.200");
            if (*x.dxcc) q.LbSet(3, x.dxcc);
            if (*x.freq2) q.LbSet(41, x.freq2);
            if (*x.qslr) q.LbSet(12, x.qslr);
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    // The list of number id on a shown form, started on the log.
    TDatenQSOBrowCtrl& Liste(Integer id = 41, Integer breite = 900, Integer hoehe = 500) {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"QSOListe");
        form->SetBounds(20, 20, breite, hoehe);
        brow = new TqkBrow(form.get());
        brow->SetName(u"BrowQSO");
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        qso = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ctrl = std::make_unique<TDatenQSOBrowCtrl>(id, brow, false, logbuch, qso.get(), form.get(), eLbLog);
        TDatenQSOBrowCtrl* c = ctrl.get();
        brow->OnBuildRow = [c](RowRec& rr) { c->DoBrowBuildRow(rr); };
        brow->OnSetHeaderFooter = [c] { c->DoBrowSetHeaderFooter(); };
        brow->OnInitSortList = [c] { c->DoBrowInitSortList(); };
        brow->OnSortList2Key = [c](Integer i, TKeyStr& l, TKeyStr& h) { return c->DoBrowSortList2Key(i, l, h); };
        brow->OnSuchFeld2KeyStr = [c] { return c->DoBrowSuchFeld2KeyStr(); };
        brow->OnBrowColWidths = [c](Integer i) { return c->DoBrowColWidths(i, false); };
        Neu(id);
        // A list state stored by an earlier test may name another layout: the tests start long.
        if (brow->brLayout != ebrLayoutLang) brow->ChangebrLayout(ebrLayoutLang, 0, brow->BrowID, false);
        form->Show();
        kv::test::ListeWarte(50);
        return *ctrl;
    }
    void Neu(Integer id, Integer key = 0) {
        ctrl->reinit(id, caption, anzahl, eLbLog, eShowZuvuzev, false, false, logbuch, qso.get(), true, key, String(), String());
    }
    // The calls of the list's rows, as the data set holds them in the list's order.
    std::vector<std::string> Calls() {
        std::vector<std::string> r;
        TDataSet* ds = brow->GetDataSet();
        if (!ds || !ds->Active()) return r;
        for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(U8(Trim(ds->FieldByName(u"WKD").AsString())));
        return r;
    }
    Word Key(Integer globcnr) { return static_cast<Word>(logbuch->GlobCNr2KeyNr_neu(globcnr, false)); }

    TdbProject* logbuch = nullptr;
    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbQSO> qso;
    std::unique_ptr<TDatenQSOBrowCtrl> ctrl;
    String caption, anzahl;
};

}  // namespace listetest
