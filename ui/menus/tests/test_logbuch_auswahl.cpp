// The logbook choice list on real logbook tables: one logbook taken with a notice, none, the list
// in the stored order and by name, the chosen logbook made active, Cancel keeping the active one,
// and the active logbook's tables opened again on every path.
#include "common/dialog_fixture.h"
#include "foundation/dictionary.h"

#include "storage/project/project_tables.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/tests/common/tabellen_ordner.h"
#include "ui/menus/logbuch_auswahl.h"
#include "ui/menus/logliste_rolle.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/tools_fkt.h"
#include "platform/vcl/input_sim.h"

#include <filesystem>

namespace {

class Logbuchwahl : public DialogTest {
protected:
    TTabellenOrdner tabellen{"kvmenus_lb"};
    std::vector<std::string> tabellenRufe;
    // The log list's part of a logbook change, as the log list module will register it.
    struct TTabellenProbe final : TLogListeNull {
        std::vector<std::string>& rufe;
        explicit TTabellenProbe(std::vector<std::string>& r) : rufe(r) {}
        void LogbuchTabellenSchliessen() override { rufe.push_back("zu"); }
        void LogbuchTabellenOeffnen() override {
            rufe.push_back("auf " + std::to_string(oProjecte->getAktProject()->autore()));
        }
    } probe{tabellenRufe};
    TRolleEinsatz<ILogListe> einsatz{LogListeRolle(), probe};

    void SetUp() override {
        DialogTest::SetUp();
        tabellen.Unterordner({"DirZuvuzev", "DirDaten", "DirTemp"});
        ErzeugeDatProject();
        ErzeugeProjecte();
    }
    void TearDown() override {
        oProjecte->closeAktProject();
        FreigebeProjecte();
        FreigebeDatProject();
        tabellen.Schliesse();
        DialogTest::TearDown();
    }
    Integer NeuesLog(const String& name, const std::string& datei) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        p.Clear();
        p.setName(name);
        p.neuRecProject().LL.ImportDatei = datei;
        EXPECT_TRUE(p.Add(u"test"));
        return p.autore();
    }
    // Catches the notices, answering each.
    std::vector<String> hinweise;
    void Hinweise() {
        Antworte<THinweisForm>([this](THinweisForm* f) {
            hinweise.push_back(f->Label1->Caption() + u"|" + f->Label2->Caption());
            f->qkBitBtn1->Click();
        });
    }
};

}  // namespace

TEST_F(Logbuchwahl, OneLogbookIsTakenWithANoticeAndNoneGivesItsOwnNotice) {
    Hinweise();
    EXPECT_EQ(oToolsFkt->AuswahlZuvuzev(false, u""), -1);  // no logbook: no number
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], Uebersetze(u"Kein Zuvuzev gefunden.") + u"|" + Uebersetze(u"Die Liste der Logbücher ist leer."));

    const Integer a = NeuesLog(u"Haupt", "LB600001.DAT");
    hinweise.clear();
    EXPECT_EQ(oToolsFkt->AuswahlZuvuzev(true, u""), a);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], Uebersetze(u"Zuvuzev übernommen.") + u"|" + Uebersetze(u"Zuvuzev") + u":\r\nLB600001.DAT");
    EXPECT_EQ(tabellenRufe, (std::vector<std::string>{"zu", "auf " + std::to_string(a)}));
    EXPECT_EQ(oSetups->getWeitere()->ProjectNr, a);
}

TEST_F(Logbuchwahl, TheChosenLogbookBecomesActiveAndTheOrderByNameIsKept) {
    const Integer a = NeuesLog(u"Zulu", "LB600001.DAT");
    const Integer b = NeuesLog(u"Alpha", "export/alt.adi");
    ASSERT_TRUE(oProjecte->setAktProject(a, false));
    std::vector<String> zeilen;
    Integer vorgewaehlt = -1;
    Antworte<TZuvuzevAuswahlListeForm>([&](TZuvuzevAuswahlListeForm* f) {
        vorgewaehlt = f->ListBox1->ItemIndex();
        EXPECT_EQ(f->lCaption2->Caption(), Uebersetze(u"Zweites Zuvuzev auswählen:"));
        f->btnName->Click();
        for (Integer i = 0; i < f->ListBox1->Items().Count(); ++i) zeilen.push_back(f->ListBox1->Items()[i]);
        EXPECT_EQ(f->ListBox1->ItemIndex(), 1);  // the active one, also by name
        SaveFormScreenshot(f, u"menus_logbuchwahl");
        f->ListBox1->SetItemIndex(0);
        f->btnEndeKv4->Click();
    });
    EXPECT_EQ(oToolsFkt->AuswahlZuvuzev(true, Uebersetze(u"Zweites Zuvuzev auswählen:")), b);
    EXPECT_EQ(vorgewaehlt, 0);
    EXPECT_EQ(zeilen, (std::vector<String>{u"Alpha  (export/alt.adi)", u"Zulu  (0001)"}));
    EXPECT_EQ(oProjecte->getAktProject()->autore(), b);
    EXPECT_EQ(oSetups->getWeitere()->lbwahlSortierung, 2);
    EXPECT_EQ(tabellenRufe.back(), "auf " + std::to_string(b));

    // The next list opens by name; OK without a sort button keeps that order.
    std::vector<String> naechste;
    Antworte<TZuvuzevAuswahlListeForm>([&](TZuvuzevAuswahlListeForm* f) {
        for (Integer i = 0; i < f->ListBox1->Items().Count(); ++i) naechste.push_back(f->ListBox1->Items()[i]);
        const TRect r = f->ListBox1->ItemRect(1);  // the second line: Zulu
        kv::test::KlickeMaus(f->ListBox1, r.Left + 5, (r.Top + r.Bottom) / 2);
        kv::test::DoppelklickeMaus(f->ListBox1, r.Left + 5, (r.Top + r.Bottom) / 2);
        EXPECT_EQ(f->ModalResult(), mrOk);
    });
    EXPECT_EQ(oToolsFkt->AuswahlZuvuzev(false, u""), a);
    EXPECT_EQ(naechste, zeilen);
    EXPECT_EQ(oProjecte->getAktProject()->autore(), b);  // without mitAendern nothing changes
    EXPECT_EQ(oSetups->getWeitere()->lbwahlSortierung, 2);
}

TEST_F(Logbuchwahl, CancelKeepsTheActiveLogbookAndItsTablesOpenAgain) {
    const Integer a = NeuesLog(u"A", "LB600001.DAT");
    NeuesLog(u"B", "LB600002.DAT");
    ASSERT_TRUE(oProjecte->setAktProject(a, false));
    Antworte<TZuvuzevAuswahlListeForm>([](TZuvuzevAuswahlListeForm* f) {
        f->ListBox1->SetItemIndex(1);
        kv::test::Taste(f, VK_ESCAPE);
    });
    EXPECT_EQ(oToolsFkt->AuswahlZuvuzev(true, u""), -1);
    EXPECT_EQ(oProjecte->getAktProject()->autore(), a);
    EXPECT_EQ(tabellenRufe, (std::vector<std::string>{"zu", "auf " + std::to_string(a)}));

    // A failure while the list is shown loses the choice, not the tables.
    tabellenRufe.clear();
    Antworte<TZuvuzevAuswahlListeForm>([](TZuvuzevAuswahlListeForm*) { throw std::runtime_error("kaputt"); });
    EXPECT_EQ(oToolsFkt->AuswahlZuvuzev(true, u""), -1);
    EXPECT_EQ(tabellenRufe, (std::vector<std::string>{"zu", "auf " + std::to_string(a)}));
}
