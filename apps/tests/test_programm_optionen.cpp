// The program settings as a user reaches them in the running program: Extras > "Programm-Optionen"
// in both looks, and the road of a new user who sets the own call and locator through the
// question before the QSO entry and then sees distance and beam of a station in the entry.
#include "apps/tests/common/laufendes_programm.h"

#include "core/settings/general_switches.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "settings/einstellungen_form.h"
#include "tables/ref/locator.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/rechts_ctrl.h"
#include "foundation/string_toolkit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class ProgrammOptionen : public kvtest::TLaufendesProgramm {
protected:
    void StarteIn(enumFarbschema schema) {
        Starte(
            "kv_optionen_",
            [this] {
                fs::create_directories(wurzel / "prog/cty");
                fs::copy_file(fs::path(KV_TEST_SOURCE_DIR) / "data/cty/cty.csv", wurzel / "prog/cty/cty.csv");
            },
            [schema] {
                ToSetupLayout l = *oSetups->getLayout();
                l.FarbschemaIntern = schema;
                l.LayoutKv5_intern = schema == eFarbschemaKV2 ? 0 : 1;
                oSetups->setLayout(l);
            });
        Application->OnException = [this](TObject*, const std::exception& e) { fehler.push_back(e.what()); };
        TMessageDialogHooks h = MessageDialogHooks();
        h.Hinweis = [this](const String&, const String& u, const String& s, bool, bool) {
            boxen.push_back(StringToUtf8(u + u"|" + s));
            return false;
        };
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            boxen.push_back(StringToUtf8(frage));
            return Integer(antwortJa ? mrYes : mrNo);
        };
        SetMessageDialogHooks(h);
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            auto* f = dynamic_cast<TEinstellungenKVForm*>(r.Form);
            if (r.Kind != dkForm || !f) {
                a.Answered = false;
                return a;
            }
            ++dialoge;
            a.Result = aufDialog ? aufDialog(*f) : Integer(mrCancel);
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alterResponder_);
        Application->OnException = nullptr;
        TLaufendesProgramm::TearDown();
    }
    // The user types call and locator on the general page and clicks OK.
    static Integer EigeneStation(TEinstellungenKVForm& d, const String& call, const String& loc) {
        EXPECT_EQ(d.AktiveSeite(), eSeiteAllgemein);
        d.eRufzeichen->SetText(String());
        d.eEigLoc->SetText(String());
        kv::test::TippeText(d.eRufzeichen, call);
        kv::test::TippeText(d.eEigLoc, loc);
        SaveFormScreenshot(&d, u"programm_optionen_eigene_station");
        kv::test::KlickeMaus(d.btnendekv4, 10, 10);
        return Integer(mrNone);
    }
    std::vector<std::string> fehler;
    bool antwortJa = true;
    int dialoge = 0;
    std::function<Integer(TEinstellungenKVForm&)> aufDialog;

private:
    TDialogResponder alterResponder_;
};

TEST_F(ProgrammOptionen, TheExtrasCommandInTheNewLookOpensTheRightHandSettingsWhoseButtonsOpenTheDialogOnTheirPage) {
    StarteIn(eFarbschemaBuntKV7);
    ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
    haupt->menueExtrasOptionenClick(nullptr);
    Pumpe(50);
    for (const std::string& b : fehler) ADD_FAILURE() << b;
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    ASSERT_NE(haupt->TqkForm::RechtsCtrl(), nullptr);
    EXPECT_TRUE(haupt->TqkForm::RechtsCtrl()->IstSichtbar());
    SaveFormScreenshot(haupt, u"programm_optionen_rechts");
    // "weitere Daten eintragen" of the own data opens the dialog on the personal data.
    std::string seite;
    aufDialog = [&](TEinstellungenKVForm& d) {
        seite = U8(d.pages->ActivePage()->Name());
        return Integer(mrCancel);
    };
    auto* rechts = dynamic_cast<TRechtsCtrlBasis*>(haupt->TqkForm::RechtsCtrl());
    ASSERT_NE(rechts, nullptr);
    const String knopf = Uebersetze(u"weitere Daten eintragen");
    bool gefunden = false;
    for (const TRechtsCtrlRec& e : rechts->arr)
        if (e.Caption == knopf && e.OnClick) {
            e.OnClick(nullptr);
            gefunden = true;
            break;
        }
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(seite, "tabeigdaten");
}

TEST_F(ProgrammOptionen, ANewUserSetsCallAndLocatorAndTheEntryShowsDistanceAndBeamAlsoAfterARestart) {
    StarteIn(eFarbschemaBuntKV5);
    ASSERT_TRUE(Trim(oSetups->getEigDaten()->EigLoc).empty());
    ASSERT_TRUE(oSetups->GetGlobCall(false, false, nullptr).empty());
    const String frage = Uebersetze(u"In den Programm-Optionen ist kein Locator angegeben. Wollen Sie jetzt diese "
                                    u"Einstellungen ändern?");

    // The question before the entry; "Ja" opens the dialog on the general page.
    aufDialog = [](TEinstellungenKVForm& d) { return EigeneStation(d, u"DL1XYZ", u"JO62QM"); };
    haupt->menueQSOEingabeClick(nullptr);
    Pumpe();
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen.front(), U8(frage));
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(U8(oSetups->GetGlobCall(false, false, nullptr)), "DL1XYZ");
    EXPECT_EQ(U8(oSetups->GetEigLoc(nullptr)), "JO62QM");

    // The entry: distance and beam of JA1ABC at PM95VQ, as the locator object gives them.
    ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    kv::test::TippeText(le.Felder.ecall, u"JA1ABC");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
    Pumpe();
    kv::test::TippeText(le.Felder.eloc, u"PM95VQ");
    kv::test::DrueckeTaste(le.Felder.eloc, VK_TAB);
    Pumpe();
    double entf = 0, beam = 0;
    ASSERT_TRUE(Locator().LocLoc2Entf(u"JO62QM", u"PM95VQ", u"LE", entf, beam));
    EXPECT_NEAR(entf, 8916, 5);
    EXPECT_NEAR(beam, 41.5, 0.5);
    String km = IntToStr(Integer(std::lround(entf)));
    km.insert(km.size() - 3, 1, Strings().TausenderTrenner());
    EXPECT_EQ(U8(le.lEntf_Wert->Caption()), U8(u" " + km));  // the unit is a label of its own
    EXPECT_EQ(U8(le.lBeam_Wert->Caption()), U8(IntToStr(Integer(std::lround(beam)))));
    SaveFormScreenshot(haupt, u"programm_optionen_entfernung");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_ESCAPE);
    Pumpe();

    // Extras > "Programm-Optionen" in the classic look: the dialog on the general page, the
    // locator changed and changed back.
    ASSERT_FALSE(KV7Fkt(eKV7FktRechts));
    for (const char16_t* loc : {u"JN58TD", u"JO62QM"}) {
        aufDialog = [loc](TEinstellungenKVForm& d) { return EigeneStation(d, u"DL1XYZ", loc); };
        haupt->menueExtrasOptionenClick(nullptr);
        Pumpe();
        EXPECT_EQ(U8(oSetups->getEigDaten()->EigLoc), U8(loc));
    }
    EXPECT_EQ(dialoge, 3);
    for (const std::string& b : fehler) ADD_FAILURE() << b;

    // A restart on the same data folder keeps them, and the entry asks no locator question.
    if (d.FreigebeHauptfenster) d.FreigebeHauptfenster();
    KorvaneModuleEnde();
    KorvaneModuleStart();
    kvtest::PasswoerterImSpeicher(passwoerter);
    ASSERT_TRUE(KorvaneDatenOeffnen());
    EXPECT_EQ(U8(oSetups->GetGlobCall(false, false, nullptr)), "DL1XYZ");
    EXPECT_EQ(U8(oSetups->getEigDaten()->EigLoc), "JO62QM");
    d = KorvaneBlockDienste();
    ASSERT_TRUE(d.ErzeugeHauptfenster());
    haupt = KVHauptWin();
    haupt->Show();
    Pumpe();
    boxen.clear();
    haupt->menueQSOEingabeClick(nullptr);
    Pumpe();
    for (const std::string& b : boxen) EXPECT_NE(b, U8(frage));
    EXPECT_EQ(dialoge, 3);
}

}  // namespace
