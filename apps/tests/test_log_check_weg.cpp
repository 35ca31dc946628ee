// The log check in the running program: its engine searches the active logbook of the program,
// the delete question on a real form over the main window answers the choice clicked, and a search
// setting saved through the save dialog is in the settings database after a restart.
#include "apps/tests/common/laufendes_programm.h"

#include "foundation/dictionary.h"
#include "log/check/lc_frage_loeschen.h"
#include "log/check/lc_werte.h"
#include "log/check/log_check_fkt.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/dialogs.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <cstdlib>
#include <functional>

namespace {

class LogCheckWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_logcheck_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (r.Kind == dkForm && antwort) a = antwort(r);
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        kvtest::TLaufendesProgramm::TearDown();
    }
    static void Bild(TCustomForm* f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            EXPECT_TRUE(SaveFormScreenshot(f, name));
        }
    }
    std::function<TDialogAnswer(const TDialogRequest&)> antwort;

private:
    TDialogResponder alt_;
};

TEST_F(LogCheckWeg, TheEngineSearchesTheActiveLogbook) {
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const char16_t* call : {u"DL1ABC", u"F5XYZ", u"DL9ZZ"}) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, u"2024-05-01");
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"CW");
            q.LbSet(18, u"7,010");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    TLCListe r{};
    r.RZdoppelt = 255;
    r.CALL.Assign("DL");
    r.VFreq = DoubleToReal48(7.0);
    r.BFreq = DoubleToReal48(7.01);
    String caption;
    Byte knr = 0;
    String kstring;
    LogCheckFkt().sucheklassisch(caption, r, logbuch, false, knr, kstring, {});
    EXPECT_EQ(StringToUtf8(caption), "2");
    std::vector<std::string> calls;
    TdbQSO s(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
    for (bool ok = s.Erste(eKAll, eDBLimitAll, String()); ok; ok = s.Naechste(false, true))
        calls.push_back(StringToUtf8(Trim(s.LbGet(2))));
    EXPECT_EQ(calls, (std::vector<std::string>{"DL1ABC", "DL9ZZ"}));
    // The logbook file holds the frequencies with a point.
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    const std::string tabelle = StringToUtf8(q.getDB()->SqLiteTreiber->TabelleName);
    EXPECT_EQ(Abfrage("SELECT DISTINCT FREQ FROM " + tabelle), std::vector<std::string>{"7.010"});
}

TEST_F(LogCheckWeg, DeleteQuestionOnARealForm) {
    antwort = [](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* f = dynamic_cast<TLCFrageLoeschenForm*>(r.Form);
        if (!f) return a.Result = mrCancel, a;
        kv::test::MausKlick(f->rLog, mbLeft, 8, f->rLog->Height() / 2);
        EXPECT_TRUE(f->rLog->Checked());
        Bild(f, u"weg_lc_frage_loeschen");
        a.Button = Uebersetze(u"&OK");
        return a;
    };
    TLCFrageLoeschenCtrl c;
    c.Init(haupt, String(), true, false);
    EXPECT_EQ(c.Execute(), 2);
    // The window's close box answers like "&Abbrechen".
    antwort = [](const TDialogRequest&) {
        TDialogAnswer a;
        a.Result = mrCancel;
        return a;
    };
    EXPECT_EQ(c.Execute(), 0);
}

TEST_F(LogCheckWeg, ASavedSettingIsThereAfterARestart) {
    antwort = [](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* f = dynamic_cast<TSpeicherLadeAusListeTemplateForm*>(r.Form);
        if (!f) return a.Result = mrCancel, a;
        f->eName->SetText(u"Nur DL");
        f->eBem->SetText(u"Europa");
        f->btnSpeichernkv4->Click();
        return a;
    };
    TRecLogCheckValuesErweitert14 w{};
    w[0] = {2, 9, u"DL"};
    TLCListe l{};
    l.CALL.Assign("DL");
    {
        TLCEinstellungenSpeichernCtrl c(haupt, 1, 1, w, l, Projecte().getAktProject());
        ASSERT_TRUE(c.Execute());
    }
    Neustart();
    TRecLogCheckValues14 v{};
    Byte art = 0;
    TLCListe geladen{};
    ASSERT_TRUE(LCEinstellungenSpeichernFkt().LadeLCWerte(u"Nur DL", v, art, geladen));
    EXPECT_EQ(v[0].w.view(), "DL");
    EXPECT_EQ(art, 1);
    EXPECT_EQ(geladen.CALL.view(), "DL");
    String bem;
    EXPECT_TRUE(LCEinstellungenSpeichernFkt().GetAuswahlNameBemerkung(u"Nur DL", bem));
    EXPECT_EQ(StringToUtf8(bem), "Europa");
}

}  // namespace
