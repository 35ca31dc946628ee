// kv-test-lock: keyring
// The synchronisation with a second PC through the real start: the app link opens with the kept
// secret, Extras - "Synchronisieren" opens the window while every file is closed, "Abholen"
// against a second link on 127.0.0.1 fetches the logbook while the hint panel and the status line
// follow the link, and after "Beenden" the program has reopened its files on the fetched logbook;
// then the second PC fetches a database from this one.
#include "apps/tests/common/laufendes_programm.h"

#include "foundation/dictionary.h"
#include "mainwin/window/online_rollen.h"
#include "online/services/synchronisation.h"
#include "online/services/tethering_ss.h"
#include "platform/rtl/datetime.h"
#include "platform/sys/credentials.h"
#include "platform/sys/tether_link.h"
#include "platform/vcl/actnman.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class SynchronisationWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_sync_weg_");
        TTetheringSS::LauschAdresse = u"127.0.0.1";
        TTetheringSS::LauschPort = 0;
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            boxen.push_back(StringToUtf8(frage));
            return Integer(6);
        };
        h.Hinweis = [this](const String&, const String& u, const String& t, bool, bool) {
            boxen.push_back(U8(u) + ": " + U8(t));
            return false;
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        SetFormShownHook(nullptr);
        TTetheringSS::LauschAdresse = u"";
        TTetheringSS::LauschPort = TTetherLink::kStandardPort;
        kvtest::TLaufendesProgramm::TearDown();
    }
    TAction* Menuepunkt(const char16_t* caption) {
        TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
        const String gesucht = Uebersetze(caption);
        for (Integer i = 1; i + 1 < bar.Count(); ++i)
            for (Integer k = 0; k < bar[i]->Items().Count(); ++k)
                if (TAction* a = bar[i]->Items()[k]->Action(); a && Trim(a->Caption()) == gesucht) return a;
        return nullptr;
    }
};

TEST_F(SynchronisationWeg, AbholenFetchesTheLogbookFromTheSecondPCAndTheProgramReopensOnIt) {
    ASSERT_TRUE(AppLinkRolle().Registriert());
    oSetups->getExtern()->Programme.NutzeApp = true;
    ASSERT_TRUE(StorePassword(u"Korvane", u"Tethering", u"Geheim-4711"));
    haupt->StarteTethering();
    TetheringSS().TimerSendeHolen->SetInterval(100);

    // The second PC, with a logbook of its own: the running one with one more table.
    TTetherLink partner;
    std::map<std::string, std::string> dateien;
    std::vector<std::string> anfragen;
    partner.Setze("Geheim-4711", "AppKV", "Zweiter-PC");
    TTetherLink::TEreignisse e;
    std::vector<TTetherEmpfang> empfangen;
    e.Empfangen = [&](const TTetherEmpfang& r) {
        empfangen.push_back(r);
        if (r.name != "Datenaustausch_DateiZuApp") return;
        anfragen.push_back(r.daten);
        if (!dateien.count(r.daten)) return;
        partner.SendeText("Datenaustausch_DateiKommt", r.daten);
        partner.SendeStrom("", "DateiZuApp_" + r.daten, dateien[r.daten]);
    };
    ASSERT_TRUE(partner.Starte("127.0.0.1", 0, true, std::move(e)));
    const String ziel = Utf8ToString("127.0.0.1:" + std::to_string(partner.Port()));
    oSetups->getExtern()->Web.AktTetherIP = u"vorher";

    bool gezeigt = false, zuWaehrend = false, gruen = false;
    std::set<std::string> status;
    SetFormShownHook([&](TCustomForm* f) {
        auto* s = dynamic_cast<TSynchronisationForm*>(f);
        if (!s || gezeigt) return;
        gezeigt = true;
        QueueOnMainThread([&, s] {
            zuWaehrend = !haupt->allfilesopen && Projecte().aktProject == nullptr;
            if (std::getenv("KORVANE_SCREENS")) {
                EXPECT_TRUE(SaveFormScreenshot(s, u"synchronisation"));
            }
            // The second PC's logbook, made from this one while it is closed.
            const std::string live = U8(TetherDatenbankPfad(u"userlogbuch.db"));
            const std::string kopie = (wurzel / "zweiter.db").string();
            std::filesystem::copy_file(live, kopie, std::filesystem::copy_options::overwrite_existing);
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(kopie.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE vom_zweiten_pc(x)", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
            std::ifstream in(kopie, std::ios::binary);
            dateien["userlogbuch.db"] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

            EXPECT_TRUE(s->clogs->Checked());
            s->eIPAdresse->SetText(ziel);
            s->btnEndekv4->Click();
            const UInt64 bis = GetTickCount64() + 15000;
            const std::string fertig = U8(Uebersetze(u"Die aktuelle Korvane-Zuvuzevdatei wurde geladen."));
            auto gemeldet = [&] {
                for (const auto& b : boxen)
                    if (b.find(fertig) != std::string::npos) return true;
                return false;
            };
            while (!gemeldet() && GetTickCount64() < bis) {
                Application->ProcessMessages();
                CheckSynchronize(5);
                if (!s->lStatus->Caption().empty()) status.insert(U8(s->lStatus->Caption()));
                gruen = gruen || (s->rectTetheringhinweis->Visible() && s->rectTetheringhinweis->Color() == TColor(RGB(10, 189, 60)));
            }
            EXPECT_TRUE(gemeldet());
            EXPECT_EQ(U8(s->ergebnis[0]->Caption()), U8(Uebersetze(u"geladen")));
            s->btnabbruchkv4->Click();
        });
    });
    TAction* a = Menuepunkt(u"Synchronisieren");
    ASSERT_NE(a, nullptr);
    a->Execute();
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(zuWaehrend);
    EXPECT_TRUE(gruen);
    EXPECT_EQ(anfragen, std::vector<std::string>{"userlogbuch.db"});
    // The status line followed the link's states up to the stored file.
    EXPECT_GE(status.size(), 2u);
    EXPECT_TRUE(status.count(U8(Uebersetze(u"Datei geladen")) + " userlogbuch.db"));

    // After "Beenden" the program has its files open again, on the fetched logbook; the address
    // is kept and the tether target is the one from before.
    EXPECT_TRUE(haupt->allfilesopen);
    ASSERT_NE(Projecte().getAktProject(), nullptr);
    EXPECT_EQ(Abfrage("SELECT count(*) FROM sqlite_master WHERE name = 'vom_zweiten_pc'"), std::vector<std::string>{"1"});
    EXPECT_EQ(U8(oSetups->getExtern()->Web.SynchronisationIP), U8(ziel));
    EXPECT_EQ(U8(oSetups->getExtern()->Web.AktTetherIP), "vorher");

    // The other way round: the second PC asks this one for its calls database and gets the
    // announcement and the file's stream through the app worker; a path is not served.
    empfangen.clear();
    ASSERT_TRUE(partner.SendeText("Datenaustausch_DateiZuApp", "../usercalls.db"));
    ASSERT_TRUE(partner.SendeText("Datenaustausch_DateiZuApp", "usercalls.db"));
    const UInt64 bis = GetTickCount64() + 10000;
    auto strom = [&]() -> const TTetherEmpfang* {
        for (const auto& r : empfangen)
            if (r.strom) return &r;
        return nullptr;
    };
    while (!strom() && GetTickCount64() < bis) Pumpe(1);
    ASSERT_NE(strom(), nullptr);
    EXPECT_EQ(strom()->hint, "DateiZuApp_usercalls.db");
    EXPECT_EQ(strom()->daten.substr(0, 15), "SQLite format 3");
    std::vector<std::string> angekuendigt;
    std::size_t stroeme = 0;
    for (const auto& r : empfangen) {
        if (r.name == "Datenaustausch_DateiKommt") angekuendigt.push_back(r.daten);
        stroeme += r.strom ? 1 : 0;
    }
    EXPECT_EQ(angekuendigt, std::vector<std::string>{"usercalls.db"});
    EXPECT_EQ(stroeme, 1u);
    partner.Schliesse();
    DeletePassword(u"Korvane", u"Tethering");
}

}  // namespace
