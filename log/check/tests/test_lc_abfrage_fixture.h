// The log search window on a real form offscreen over the test program's logbook: QSOs written
// through the QSO table, the window built as the module builds it, the delete question and the
// notices answered by the test, the web queue and the statistics counters watched.
#pragma once

#include "test_log_check_fixture.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/rollen.h"
#include "log/check/lc_abfrage.h"
#include "log/check/lc_frage_loeschen.h"
#include "log/check/lc_zustand.h"
#include "log/list/qso_liste.h"
#include "mainwin/window/tests/common/online_einsatz.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/brow_marken.h"
#include "ui/browser/brow_anzeige.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"

#include <cstdlib>
#include <memory>

namespace lctest {

// The counters the deletes take QSOs out of.
struct TZaehler final : TStatistikNull {
    void StatistikSub(TdbProject*, TdbQSO& q) override { weg.push_back(U8(Trim(q.LbGet(2)))); }
    // Counted again: the call with the report sent and the field WKD as counted.
    void StatistikAdd(TdbProject*, TdbQSO& q) override {
        dazu.push_back(U8(Trim(q.LbGet(2))) + ":" + U8(Trim(q.LbGet(30))) + ":" + U8(Trim(q.LbGet(45))));
    }
    std::vector<std::string> weg, dazu;
};

class LCFensterTest : public LogCheckTest {
protected:
    void SetUp() override {
        LogCheckTest::SetUp();
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        h.JaNeinFrage = [this](const String&, const String&, const String& f, bool, bool) {
            fragen.push_back(U8(f));
            return ja ? 6 : 7;
        };
        h.Hinweis = [this](const String& c, const String& u, const String& t, bool, bool) {
            hinweise.push_back(U8(c) + "|" + U8(u) + "|" + U8(t));
            return false;
        };
        h.Fehler = [this](const String& t) { fehler.push_back(U8(t)); };
        SetMessageDialogHooks(h);
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (r.Kind != dkForm) return a;
            if (auto* f = dynamic_cast<TLCFrageLoeschenForm*>(r.Form)) {
                vorgabeListe.push_back(f->rListe->Checked());
                listeWaehlbar.push_back(f->rListe->Enabled());
                Bild(f, u"lc_loeschfrage");
                if (antwort == 0) return a;
                (antwort == 1 ? f->rListe : f->rLog)->SetChecked(true);
                a.Result = mrOk;
            }
            return a;
        });
        onlineLog.Senden = [this](TdbQSO& q, Integer art) {
            if (art == eExternSendenDelete) webLoeschen.push_back(U8(Trim(q.LbGet(2))));
        };
        weitere_ = *Setups().getWeitere();
    }
    void TearDown() override {
        w.reset();
        SetDialogResponder(alt_);
        SetMessageDialogHooks(alteHooks_);
        *Setups().getWeitere() = weitere_;
        logbuch->setLogcheckart(0);
        LogCheckTest::TearDown();
    }
    static void Bild(TCustomForm* f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(f, name));
    }
    // The window as the module shows it alone, or embedded with its left menu.
    TLogCheckForm_Abfrage& Fenster(bool eingebettet = false) {
        w.reset(TLogCheckForm_Abfrage::initDirekt(nullptr, false, logbuch));
        w->SetBounds(0, 0, 1300, 860);
        if (eingebettet) w->PostFormCreate();
        w->Show();
        kv::test::CheckWarte(30);
        return *w;
    }
    void Starte() {
        w->btnLogCheckStartKv3Click(w->btnLogCheckStartKv7);
        kv::test::CheckWarte(100);
    }
    // A free row: field by global number, operator code, value; as a pick would write it.
    void FreieZeile(Integer k, Integer feld, Integer op, const String& wert) {
        w->eF[k]->SetTag(Pos(feld));
        w->eF[k]->SetText(Trim(logbuch->GlobCNr2Feldname(feld, false, 1, false, false)));
        w->eO[k]->SetTag(op);
        w->eO[k]->SetText(w->tLCO->Items()[op - 1]);
        w->eLCW[k]->SetText(wert);
    }
    std::string Anzahl() const { return U8(w->lLogcheckEintraege_Wert->Caption()); }
    Integer LogAnzahl() {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return q.getAnzQSO();
    }
    // Positions the result list on the QSO with the call.
    void Waehle(const String& call) {
        ASSERT_NE(w->dbQSOBrow, nullptr);
        TdbQSO tab(&logbuch->QSOSicht(), w->dbQSOBrow->getLbWas(), eDBFlushNein, eTreiberSQLite);
        TdbQSO* t = &tab;
        bool gefunden = false;
        for (bool ok = t->Erste(eKAll, eDBLimitAll, String()); ok; ok = t->Naechste(false, true))
            if (Trim(t->LbGet(2)) == call) {
                gefunden = true;
                break;
            }
        ASSERT_TRUE(gefunden) << U8(call);
        w->BrowZuvuzevLC->SetAndUpdateBrowser(t->getWorkRefNr(), eBrowRefExakt, true, u"");
        kv::test::CheckWarte(20);
        ASSERT_EQ(w->BrowZuvuzevLC->GetCurrentDatRef(), t->getWorkRefNr());
    }
    // Clicks the grid rows (1 = first data row), the first plainly, the others with Ctrl.
    void MarkiereZeilen(std::initializer_list<Integer> zeilen) {
        TqkMouseDBGrid* g = w->BrowZuvuzevLC->BrowDBGridCtrl->Grid;
        ASSERT_NE(g, nullptr);
        bool erste = true;
        for (Integer z : zeilen) {
            const TRect r = g->CellRect(1, z);
            kv::test::KlickeMaus(g, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, mbLeft, erste ? 0 : ssCtrl);
            kv::test::CheckWarte(20);
            erste = false;
        }
    }
    // The calls of the marked rows.
    std::vector<std::string> MarkierteCalls() {
        std::vector<std::string> r;
        TqkBrow* b = w->BrowZuvuzevLC;
        for (bool ok = b->internselect_erste(); ok; ok = b->internselect_naechste())
            if (b->internselect_getDBFeld()) r.push_back(U8(Trim(w->dbQSOBrow->LbGet(2))));
        return Sortiert(r);
    }

    std::unique_ptr<TLogCheckForm_Abfrage> w;
    TOnlineLogEinsatz onlineLog;
    TZaehler zaehler;
    TRolleEinsatz<IStatistik> zaehlerEinsatz{StatistikRolle(), zaehler};
    std::vector<std::string> fragen, hinweise, fehler, webLoeschen;
    std::vector<bool> vorgabeListe, listeWaehlbar;
    bool ja = true;
    Integer antwort = 0;

private:
    TMessageDialogHooks alteHooks_;
    TDialogResponder alt_;
    ToSetupWeitere weitere_;
};

}  // namespace lctest
