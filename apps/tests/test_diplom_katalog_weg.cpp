// The award catalogue through the program's real start and stop: the catalogue is built at its
// first use, an own award changed in it is in "KVDIPEIG.DAT" after the stop, a run that never
// used the catalogue leaves that file alone, and the next run reads the own award back over the
// supplied one of its number.
#include "apps/tests/common/laufendes_programm.h"

#include "awards/manage/dip_katalog_fkt.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/dictionary.h"
#include "platform/vcl/dialogs.h"
#include "storage/record_text.h"
#include "awards/tables/dip_texte_fkt.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/memo_dialog.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/reftables/daten_liste.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

namespace {

class DiplomKatalogWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_dipkatalog_");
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
    std::function<TDialogAnswer(const TDialogRequest&)> antwort;
    TDialogResponder alt_;
    static std::string Datei() {
        std::ifstream f(std::filesystem::path(StringToUtf8(DipEigeneDatei())), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static std::vector<std::string> Katalog() {
        std::vector<std::string> r;
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        for (bool ok = d.Erste(1, eDBLimitAll, {}); ok; ok = d.Naechste(false, true))
            r.push_back(std::to_string(d.DipNr()) + " " + StringToUtf8(d.Name()) + " " + StringToUtf8(d.KurzText()) +
                        (d.Eigene() == u'E' ? " E" : ""));
        return r;
    }
};

TEST_F(DiplomKatalogWeg, OwnAwardsSurviveTheStopAndARunWithoutTheCatalogueKeepsTheFile) {
    std::filesystem::create_directories(std::filesystem::path(StringToUtf8(EinstellungenDir(u"DirDiplom"))));
    {
        TdbDipDiplom g(eDipDiplomBrantek, eTreiberSQLite);
        g.Clear();
        TDiplom r{};
        r.DipNr = 815;
        kv::detail::Setze(r.Name, u"WAE");
        g.SetRec(r);
        ASSERT_TRUE(g.Add(eDBAddStd));
    }
    TDiplom eigen{};
    eigen.DipNr = 10000;
    kv::detail::Setze(eigen.Name, u"Eigenes");
    std::ofstream(std::filesystem::path(StringToUtf8(DipEigeneDatei())), std::ios::binary) << DipEigeneZeile(eigen) << "\r\n";

    // The first use builds the catalogue; a change made in it reaches the file at the stop.
    DipDiplomFkt().Eingelesen();
    EXPECT_EQ(Katalog(), (std::vector<std::string>{"815 WAE ", "10000 Eigenes  E"}));
    {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        ASSERT_TRUE(d.FindeDipNr(815));
        TDiplom r = d.GetRec();
        kv::detail::Setze(r.Kurztext, u"geändert");
        r.Eigene = 'E';
        d.SetRec(r);
        ASSERT_TRUE(d.Change(eDBChangeStd));
    }
    Neustart();
    const std::string nachStopp = Datei();
    EXPECT_NE(nachStopp.find("WAE;"), std::string::npos);
    EXPECT_NE(nachStopp.find(";E;ge\xE4ndert"), std::string::npos) << nachStopp;

    // A run that never builds the catalogue writes nothing at its stop.
    Neustart();
    EXPECT_EQ(Datei(), nachStopp);
    DipDiplomFkt().Eingelesen();
    EXPECT_EQ(Katalog(), (std::vector<std::string>{"815 WAE geändert E", "10000 Eigenes  E"}));
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

TEST_F(DiplomKatalogWeg, ThePickListAnswersTheNumberOfTheAwardTakenOver) {
    DipDiplomFkt().Eingelesen();
    for (const auto& [nr, name] : {std::pair{815, u"WAE"}, std::pair{816, u"WAC"}}) {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        d.Clear();
        TDiplom r{};
        r.DipNr = nr;
        kv::detail::Setze(r.Name, name);
        d.SetRec(r);
        ASSERT_TRUE(d.Add(eDBAddStd));
    }
    String titel;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* f = dynamic_cast<TDatenListeForm*>(r.Form);
        if (!f) return a;
        titel = f->fCaption;
        Pumpe();
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) SaveFormScreenshot(f, u"diplom_katalog_liste");
        f->Brow->SetAndUpdateBrowser(2, eBrowRefExakt, true, u"");
        Pumpe();
        Word enter = VK_RETURN;
        f->FormKeyDown(f, enter, 0);
        a.Result = f->ModalResult();
        return a;
    };
    EXPECT_EQ(DipDiplomFkt().HoleDiplomNr(), 816);
    EXPECT_EQ(titel, Uebersetze(u"Diplom-Ausschreibungen"));
    antwort = nullptr;
    EXPECT_EQ(DipDiplomFkt().HoleDiplomNr(), 0);
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

// The note button of the list: the text is stored at once, the award becomes own and is in the own
// awards file without waiting for the end of the program.
TEST_F(DiplomKatalogWeg, TheListsNoteButtonMakesTheAwardOwnAndWritesTheFile) {
    DipDiplomFkt().Eingelesen();
    {
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        d.Clear();
        TDiplom r{};
        r.DipNr = 815;
        kv::detail::Setze(r.Name, u"WAE");
        d.SetRec(r);
        ASSERT_TRUE(d.Add(eDBAddStd));
    }
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* m = dynamic_cast<TToolsMemoForm*>(r.Form)) {
            m->memo1->Lines().Add(u"meine Notiz");
            m->btnEndekv4->Click();
            a.Result = m->ModalResult();
            return a;
        }
        auto* f = dynamic_cast<TDatenListeForm*>(r.Form);
        if (!f) return a;
        Pumpe();
        DipDiplomFkt().DiplomlistebtnNotizClick(f->ctrl->BrowCtrl.get());
        a.Result = mrCancel;
        return a;
    };
    EXPECT_EQ(DipDiplomFkt().HoleDiplomNr(), 0);
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    ASSERT_TRUE(d.FindeDipNr(815));
    EXPECT_EQ(d.Eigene(), u'E');
    String text;
    EXPECT_EQ(DipTexteFkt().LeseEinenDiplomtext(d.EigText(), text), 1);
    EXPECT_EQ(StringToUtf8(Trim(text)), "meine Notiz");
    EXPECT_EQ(Datei().rfind("WAE;", 0), 0u) << Datei();
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

}  // namespace
