// The award check of a QSO being typed, in the running program: the logbook's defaults have the
// check on, an evaluation uses an own filter whose rule B counts new DXCC entities; leaving the
// call field of the real entry window shows "Dip." for a new entity and not for one already
// submitted; a click on "Dip." shows the report in "Protokoll"; after a restart the own filter is
// read again and the mark comes back.
#include "apps/tests/common/laufendes_programm.h"

#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "foundation/dictionary.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/memo_dialog.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class DiplomPruefungWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_dip_pruefung_", [this] {
            fs::create_directories(wurzel / "prog/cty");
            fs::copy_file(fs::path(KV_TEST_SOURCE_DIR) / "data/cty/cty.csv", wurzel / "prog/cty/cty.csv");
        });
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (r.Kind != dkForm) return a;
            if (auto* f = dynamic_cast<TToolsMemoForm*>(r.Form)) {
                protokollCaption = f->Caption();
                protokoll = f->richedit1 && f->richedit1->Visible() ? f->richedit1->Lines().Text() : f->memo1->Lines().Text();
                if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env)
                    EXPECT_TRUE(SaveFormScreenshot(f, u"diplom_pruefung_protokoll"));
            }
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        kvtest::TLaufendesProgramm::TearDown();
    }
    // The own filter with its one rule B on the DXCC field and the evaluation of the active logbook
    // with both checks on; a QSO of entity "F" in its submitted list.
    void RichteEin() {
        TdbProject* lb = Projecte().getAktProject();
        ASSERT_NE(lb, nullptr);
        lb->neuRecProject().LogVorgabe.filterpruefung = 1;
        ASSERT_TRUE(lb->Change(eDBChangeStd));
        TdbDipFilter f(eDipFilterEig, eTreiberSQLite);
        f.Clear();
        f.setName(u"Neue DXCC");
        ASSERT_TRUE(f.SpeicherFilter(true, false));
        const Integer ref = f.getAutore();
        Byte dxcc = 0;
        for (Integer p = 1; p <= 100 && !dxcc; ++p)
            if (lb->Matchliste2GlobCNr(p, false, false) == 3) dxcc = static_cast<Byte>(p);
        ASSERT_GT(dxcc, 0);
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        r.Clear();
        r.setRefFilter(ref);
        r.setRegelTyp(u'B');
        r.setBFeldNr(dxcc - 1);
        r.setBAnzahl(100);
        ASSERT_TRUE(r.SpeicherRegel(true, false));

        TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
        d.setName(u"DXCC-Jagd");
        d.setRefLBProject(lb->autore());
        d.setFilterEig(u'E');
        d.setRefFilterOrig(ref);
        d.setcheckQSOLE_schnell(true);
        d.setcheckQSOLE_voll(true);
        *d.getLLP() = *lb->getLLP();
        TLBFeld felder[100];
        lb->getLBFelder(felder, false);
        d.setLBFelder(felder);
        ASSERT_TRUE(d.Add());
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(a.FindeNr(d.autore()));
        TdbQSO log(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        log.Clear();
        for (auto [nr, text] : {std::pair{1, u"2024-05-01"}, {2, u"F1ABC"}, {3, u"F"}, {16, u"SSB"}, {18, u"14.200"}, {28, u"12:00"}})
            ASSERT_TRUE(log.LbSet(nr, text));
        ASSERT_TRUE(log.Add(eDBChangeStd, true));
        TdbQSO eingereicht(&a.QSOSicht(), eLbFiEingereicht, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(eingereicht.CopyFrom(&log, eDBcopyAdd, false, String(), true));
    }
    bool DipNach(TLogEingabeAM& le, const String& call) {
        le.Felder.ecall->SetText(String());
        kv::test::TippeText(le.Felder.ecall, call);
        kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
        Pumpe();
        return le.lDiplomTest->Visible();
    }

    String protokoll, protokollCaption;

private:
    TDialogResponder alt_;
};

TEST_F(DiplomPruefungWeg, LeavingTheCallShowsDipForANewEntityAndTheReportOnAClick) {
    RichteEin();
    Neustart();
    TLogEingabeAM& le = OeffneEingabe();
    ASSERT_NE(le.lDiplomTest, nullptr);
    EXPECT_TRUE(DipNach(le, u"JA1ABC"));
    SaveFormScreenshot(haupt, u"diplom_pruefung_dip");
    le.lDiplomTest->Click();
    Pumpe();
    EXPECT_EQ(protokollCaption, Uebersetze(u"Protokoll"));
    EXPECT_NE(U8(protokoll).find(U8(Uebersetze(u"Diplomauswertung") + u" DXCC-Jagd")), std::string::npos) << U8(protokoll);
    EXPECT_NE(U8(protokoll).find("Regel B \"JA\" neu"), std::string::npos) << U8(protokoll);

    EXPECT_FALSE(DipNach(le, u"F5XYZ"));

    // The working filter list is built again at the start: the own filter is there once more.
    Neustart();
    TLogEingabeAM& le2 = OeffneEingabe();
    EXPECT_TRUE(DipNach(le2, u"JA1ABC"));
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

}  // namespace
