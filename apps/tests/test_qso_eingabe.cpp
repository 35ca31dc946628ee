// The QSO entry in the running program: opened on the main window's tab by the module dispatcher,
// a QSO typed into its fields and saved with F10 goes into the logbook file, and "Schließen" brings
// the start page back.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "core/store/setup_store.h"
#include "core/store/setup_tabellen.h"
#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "foundation/message_boxes.h"
#include "foundation/program_folder.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "platform/rtl/sysutils.h"
#include "foundation/dictionary.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class QSOEingabe : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_haupt_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
    }
};

TEST_F(QSOEingabe, AQsoTypedOnTheMainTabIsSavedWithF10AndSchliessenReturnsToTheStartPage) {
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    TKVModulLEFkt& modul = KVModulLEFkt();
    ASSERT_NE(modul.kvlogeingabeam, nullptr);
    TLogEingabeAM& le = *modul.kvlogeingabeam;
    EXPECT_TRUE(modul.SichtbarAufHaupttab());
    EXPECT_TRUE(oKVModulHauptFkt->ArbeitAufHaupttab(eHauptModul_LE));
    EXPECT_EQ(GetParentForm(le.Felder.ecall), haupt);
    kv::test::TippeText(le.Felder.ecall, u"OH2ABC");
    kv::test::TippeText(le.Felder.eMode, u"CW");
    kv::test::TippeText(le.Felder.ename, u"Pekka");
    SaveFormScreenshot(haupt, u"qso_entry_main_tab");
    kv::test::DrueckeTaste(le.Felder.ename, VK_F10);
    Pumpe();
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    const std::string tabelle = "LB6" + std::string(5 - std::to_string(Projecte().getAktProject()->autore()).size(), '0') +
                                std::to_string(Projecte().getAktProject()->autore());
    EXPECT_EQ(Abfrage("SELECT CALL||'|'||MODE||'|'||NAME FROM " + tabelle), std::vector<std::string>{"OH2ABC|CW|Pekka"});
    EXPECT_TRUE(le.Felder.ecall->Text().empty());
    // "Schließen" inside the main window: back to the start page, the window is not closed.
    le.btnLEEnde->Click();
    Pumpe();
    EXPECT_FALSE(modul.SichtbarAufHaupttab());
    EXPECT_FALSE(oKVModulHauptFkt->ArbeitAufHaupttab(eHauptModul_LE));
    EXPECT_TRUE(haupt->Visible());
}

// The road of one QSO through the real start-up: the typed call gets its prefix, country, zones and
// distance from the entry functions, Enter saves it into the active logbook, and the same call typed
// again shows as worked.
TEST_F(QSOEingabe, ATypedCallGetsItsCountryIsSavedWithEnterAndShowsAsWorkedAfterwards) {
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
    lv.enterspeichern = 1;
    lv.DatumAuto = 1;
    lv.UTCfAuto = 1;
    // The quick check lists only while the window split shows it.
    logbuch->setLEAnzeigerechts1(efQuickCheck, eLELayoutStd);
    logbuch->Change(eDBChangeStd, u"test");
    oSetups->getEigDaten()->EigLoc = u"JO40HC";
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    auto& f = le.Felder;
    kv::test::TippeText(f.ecall, u"EA8ABC");
    kv::test::DrueckeTaste(f.ecall, VK_DOWN);  // moves on past date and time
    Pumpe();
    EXPECT_EQ(f.eDXCC_wert->Text(), u"EA8");
    EXPECT_EQ(f.eKont_Wert->Text(), u"AF");
    EXPECT_EQ(f.eWAZ_Wert->Text(), u"33");
    EXPECT_EQ(f.eITU_Wert->Text(), u"36");
    EXPECT_FALSE(le.lRegion_wert->Caption().empty());
    EXPECT_FALSE(le.lEntf_Wert->Caption().empty());
    EXPECT_EQ(le.Tab().NeuRec.neudxcc, Uebersetze(u"<NEU>"));
    // Typed over what the defaults put in.
    auto tippe = [](TEdit* feld, const String& text) {
        feld->SetText(String());
        kv::test::TippeText(feld, text);
    };
    tippe(f.ename, u"Juan");
    tippe(f.eqth, u"Las Palmas");
    tippe(f.efreq1, u"14,250");
    tippe(f.ersts, u"59");
    tippe(f.erstr, u"57");
    tippe(f.eremarks, u"Strasse");
    tippe(f.eMode, u"SSB");
    const String datum = f.eDate->Text(), zeit = f.eutcf->Text(), entf = le.lEntf_Wert->Caption();
    auto* log = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
    ASSERT_TRUE(log && log->LogForm);
    EXPECT_EQ(U8(log->LogForm->llogbucheintraegepanelButtons_anzahl->Caption()), "0");
    ASSERT_FALSE(datum.empty());
    ASSERT_FALSE(zeit.empty());
    SaveFormScreenshot(haupt, u"qso_entry_road");
    kv::test::DrueckeTaste(f.eMode, VK_RETURN);  // Enter saves
    Pumpe();
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    const std::string tabelle = "LB6" + std::string(5 - std::to_string(logbuch->autore()).size(), '0') +
                                std::to_string(logbuch->autore());
    EXPECT_EQ(Abfrage("SELECT CALL||'|'||DXCC_PFX||'|'||CQZ||'|'||ITUZ||'|'||CONT||'|'||NAME||'|'||MODE FROM " + tabelle),
              std::vector<std::string>{"EA8ABC|EA8|33|36|AF|Juan|SSB"});
    EXPECT_TRUE(f.ecall->Text().empty());
    // The same call again: worked, the quick check lists the stored QSO and the log pane counts it.
    kv::test::TippeText(f.ecall, u"EA8ABC");
    Pumpe();
    EXPECT_EQ(le.lQuickcheckEintraegemax_wert->Caption(), u"  1");
    EXPECT_EQ(le.browgridQuickcheck->Cells(0, 1), u"EA8ABC");
    EXPECT_EQ(le.browgridQuickcheck->Cells(4, 1), u"SSB");
    EXPECT_EQ(le.ZaehleEintraege_FuelleBRec(u"EA8ABC", u"EA8ABC"), 1);
    kv::test::TippeText(f.ename, u"J");
    Pumpe();
    EXPECT_EQ(f.eDXCC_wert->Text(), u"EA8");
    EXPECT_TRUE(le.Tab().NeuRec.neudxcc.empty());
    EXPECT_EQ(le.Tab().BRec.BQTH, u"Las Palmas");
    EXPECT_EQ(U8(log->LogForm->llogbucheintraegepanelButtons_anzahl->Caption()), "1");  // the log pane's count
    SaveFormScreenshot(haupt, u"qso_entry_road_worked");

    // The program ends and starts again: the reopened logbook holds the QSO with every field.
    const Integer nr = logbuch->autore();
    const TMessageDialogHooks boxenHooks = MessageDialogHooks();
    d.FreigebeHauptfenster();
    d.FreigebeHauptfenster = nullptr;
    KorvaneModuleEnde();
    KorvaneModuleStart();
    SetMessageDialogHooks(boxenHooks);
    kvtest::PasswoerterImSpeicher(passwoerter);
    ASSERT_TRUE(KorvaneDatenOeffnen());
    TdbProject* wieder = Projecte().getAktProject();
    ASSERT_NE(wieder, nullptr);
    ASSERT_EQ(wieder->autore(), nr);
    TdbQSO q(&wieder->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.Search_(eKCall, u"EA8ABC", eDBLimit1, eDBSearchGleich, String()));
    const std::vector<std::pair<Integer, String>> felder = {
        {2, u"EA8ABC"}, {3, u"EA8"},  {4, u"33"},         {21, u"36"}, {5, u"AF"},  {19, u"Juan"},
        {20, u"Las Palmas"}, {16, u"SSB"}, {17, u"20 m"}, {30, u"59"}, {31, u"57"}, {29, u"Strasse"},
    };
    for (const auto& [feld, wert] : felder) EXPECT_EQ(U8(Trim(q.LbGet(feld))), U8(wert)) << "field " << feld;
    EXPECT_EQ(U8(q.LbGet(18)).substr(0, 5), "14,25");
    const std::string tag = U8(datum);  // shown as yyyy-mm-dd, stored as dd.mm.yyyy
    EXPECT_EQ(U8(q.LbGet(1)), tag.substr(8, 2) + "." + tag.substr(5, 2) + "." + tag.substr(0, 4));
    EXPECT_EQ(U8(q.LbGet(28)).substr(0, 5), U8(zeit));
    EXPECT_FALSE(entf.empty());
}

// The save takes over the field that has the focus: a call typed and saved at once gets its
// country and zones first, whether F10 moves the focus or the save is pressed from code while the
// call field keeps it (as the express pane's Enter does). A call already processed is left alone,
// so the start time typed afterwards survives the time taken with the call.
TEST_F(QSOEingabe, TheSaveTakesOverTheFocusedCallAndKeepsTheTypedStartTimeOfAProcessedOne) {
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
    lv.DatumAuto = 1;
    lv.UTCfAuto = 1;
    lv.UTCfAutoCall = 1;
    lv.UTCfAutoSpeichern = 0;
    logbuch->Change(eDBChangeStd, u"test");
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    auto& f = le.Felder;
    const std::string tabelle = "LB6" + std::string(5 - std::to_string(logbuch->autore()).size(), '0') +
                                std::to_string(logbuch->autore());
    auto speichere = [&](bool taste) {
        if (taste) {
            kv::test::DrueckeTaste(f.ecall, VK_F10);
        } else {
            ASSERT_EQ(le.LEActiveControl(), f.ecall);
            le.btnSpeichernClick(le.btnSpeichern);
        }
        Pumpe();
        le.TimerSpeichern->SetEnabled(false);  // the next save is no double click
    };
    struct Fall {
        const char16_t* call;
        bool taste;
        const char* zeile;
    } const faelle[] = {
        {u"EA8ABC", true, "EA8ABC|EA8|33|36|AF"},
        {u"JA1XYZ", false, "JA1XYZ|JA|25|45|AS"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.call));
        f.ecall->SetFocus();
        kv::test::TippeText(f.ecall, c.call);
        speichere(c.taste);
        EXPECT_TRUE(boxen.empty()) << boxen.front();
        EXPECT_EQ(Abfrage("SELECT CALL||'|'||DXCC_PFX||'|'||CQZ||'|'||ITUZ||'|'||CONT FROM " + tabelle + " WHERE CALL = '" +
                          U8(c.call) + "'"),
                  std::vector<std::string>{c.zeile});
    }
    for (const Fall& c : {Fall{u"OH2AA", true, "11:11"}, Fall{u"OH2AB", false, "23:58"}}) {
        SCOPED_TRACE(U8(c.call));
        f.ecall->SetFocus();
        kv::test::TippeText(f.ecall, c.call);
        kv::test::DrueckeTaste(f.ecall, VK_DOWN);  // processed when left
        Pumpe();
        ASSERT_EQ(U8(f.eDXCC_wert->Text()), "OH");
        f.eutcf->SetText(Utf8ToString(c.zeile));
        f.ecall->SetFocus();
        Pumpe();
        speichere(c.taste);
        const std::string zeit = std::string(c.zeile).substr(0, 2) + std::string(c.zeile).substr(3, 2);  // stored as hhmm
        EXPECT_EQ(Abfrage("SELECT substr(TIME_ON,1,4) FROM " + tabelle + " WHERE CALL = '" + U8(c.call) + "'"),
                  std::vector<std::string>{zeit});
    }
}

TEST_F(QSOEingabe, TheMainWindowGoesWithTheEntryStillOnItsTab) {
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    ASSERT_TRUE(KVModulLEFkt().SichtbarAufHaupttab());
    // The main window frees the entry it owns; the module forgets it and frees nothing twice.
    d.FreigebeHauptfenster();
    d.FreigebeHauptfenster = nullptr;
    EXPECT_EQ(KVModulLEFkt().kvlogeingabeam, nullptr);
    EXPECT_FALSE(KVModulLEFkt().KVLogeingabeamAktiv());
}

}  // namespace
