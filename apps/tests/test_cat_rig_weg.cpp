// The road of one CAT poll as a user meets it in the running program: an ICOM IC-7300 on a
// pseudo-terminal with the test's own rig, switched on with the QSO entry's CAT button, its
// frequency and mode arriving in the entry at the next poll and saved with a QSO, a frequency and
// mode sent from the entry reaching the rig, the communication status window showing the rig, the
// rig falling silent without the window stopping, and the program's end closing the port.
#include "apps/tests/common/laufendes_programm.h"

#include "devices/link/tests/common/pty_rig.h"
#include "entry/panes/komm_status.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
std::string H(std::initializer_list<int> l) {
    std::string s;
    for (int b : l) s += static_cast<char>(b);
    return s;
}

class CatRigWeg : public kvtest::TLaufendesProgramm {
protected:
    kv::test::TPtyRig rig{1, 65, 0x94};
    TDialogResponder alterResponder_;
    bool responder_ = false;

    void SetUp() override {
        Starte("kv_cat_rig_weg_", {}, [] {
            ToSetupGeraeteCAT& c = oSetups->getGeraete()->CAT;
            c.CAT_Nr = 1;
            c.CAT_Timer = 1;
            c.CAT_Intervall = 1000;
            ToSetupGeraeteEinCAT& e = c.EinCAT[1];
            e.Hersteller = 1;
            e.Typ = 65;
            e.Typname = u"IC-7300";
            e.RS232.Port = 4;
            e.RS232.Baud = u"19200";
            e.RS232.CIV = u"94";
        });
        kv::test::ComAuf(5, rig.Pfad());
    }
    void TearDown() override {
        if (responder_) SetDialogResponder(alterResponder_);
        TLaufendesProgramm::TearDown();
    }
};

TEST_F(CatRigWeg, TheEntryFollowsTheRigSavesItsValuesTunesItAndSurvivesItsSilence) {
    TLogEingabeAM& le = OeffneEingabe();
    ICatSS* cat = StationsGeraete().Cat();
    ASSERT_NE(cat, nullptr);

    // The CAT button switches CAT on; the next poll tick puts the rig's values into the entry.
    le.btnCATanClick(le.btncat_);
    Pumpe();
    ASSERT_TRUE(cat->isOpen()) << (boxen.empty() ? "" : boxen.back());
    le.Felder.efreq1->SetText(u"");
    le.Felder.eMode->SetText(u"");
    ASSERT_TRUE(PumpeBis([&] { return U8(le.Felder.eMode->Text()) == "USB"; })) << U8(le.Felder.eMode->Text());
    EXPECT_EQ(U8(le.Felder.efreq1->Text()), U8(Strings().Double2Str(14.074)));
    SaveFormScreenshot(haupt, u"cat_rig_weg_eingabe");

    // F10 saves a QSO that carries them into the logbook file.
    kv::test::TippeText(le.Felder.ecall, u"DL1ABC");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_F10);
    Pumpe();
    const Integer nr = Projecte().getAktProject()->autore();
    const std::string tabelle = "LB6" + std::string(5 - std::to_string(nr).size(), '0') + std::to_string(nr);
    const auto zeilen = Abfrage("SELECT CALL||'|'||FREQ||'|'||MODE FROM " + tabelle);
    ASSERT_EQ(zeilen.size(), 1u) << (boxen.empty() ? "" : boxen.back());
    EXPECT_EQ(zeilen[0].substr(0, 7), "DL1ABC|");
    std::string qrg = zeilen[0].substr(7, zeilen[0].rfind('|') - 7);
    std::replace(qrg.begin(), qrg.end(), ',', '.');
    EXPECT_NEAR(std::stod(qrg), 14.074, 1e-6) << zeilen[0];
    EXPECT_EQ(zeilen[0].substr(zeilen[0].rfind('|')), "|USB");

    // 7.030 MHz CW from the entry reach the rig, and the entry follows the read-back.
    rig.Leeren();
    le.LEControlCat->FreqModeZuCAT(7.030, u"CW");
    rig.WarteAuf(2 * 7 + 11, kWarteGrenzeMs);
    const std::string ic = H({0xFE, 0xFE, 0x94, 0xE0});
    EXPECT_EQ(rig.Empfangen().substr(0, 18), ic + H({6, 3, 0xFD}) + ic + H({5, 0, 0, 3, 7, 0, 0xFD}));
    ASSERT_TRUE(PumpeBis([&] { return U8(le.Felder.eMode->Text()) == "CW"; }));
    EXPECT_EQ(U8(le.Felder.efreq1->Text()), U8(Strings().Double2Str(7.03)));

    // The communication status window shows CAT open with the transceiver's name.
    TControlCenterCtrl status;
    status.Init(&le);
    TControlCenterCtrlRec R;
    status.InitDatenRec(R);
    EXPECT_TRUE(R.cat_b);
    EXPECT_EQ(R.lcatname_s, "IC-7300");
    EXPECT_TRUE(R.rs232cat_b);
    bool gezeigt = false;
    alterResponder_ = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind == dkForm && dynamic_cast<Tcontrolcenterform*>(q.Form)) {
            gezeigt = true;
            SaveFormScreenshot(q.Form, u"cat_rig_weg_kommunikationsstatus");
            a.Result = mrOk;
        } else {
            a.Answered = false;
        }
        return a;
    });
    responder_ = true;
    auto* knopf = dynamic_cast<TButton*>(le.FindComponent(u"btnOptionenleisteStatus"));
    ASSERT_NE(knopf, nullptr);
    knopf->Click();
    EXPECT_TRUE(gezeigt);

    // The rig stops answering: the lamp shows the failure and the window keeps answering. A read
    // waited for on the UI thread would hold it for a whole read timeout of the port (a second at
    // the least) at every poll; the bound is half of that, as a loaded machine's own pauses stay
    // well below it.
    rig.art = kv::test::TRigArt::Stumm;
    auto* lampe = dynamic_cast<TControl*>(le.FindComponent(u"btnOptionenleisteCAT"));
    ASSERT_NE(lampe, nullptr);
    std::atomic<bool> ende{false};
    std::atomic<long long> groesste{0};
    std::thread ticker([&] {
        while (!ende) {
            const auto t = std::chrono::steady_clock::now();
            RunOnMainThreadAndWait([] {});
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
            if (ms > groesste) groesste = ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const bool rot = PumpeBis([&] { return lampe->Tag() == 2; });
    ende = true;
    Pumpe(5);
    ticker.join();
    EXPECT_TRUE(rot);
    EXPECT_LT(groesste.load(), 500);
    EXPECT_TRUE(cat->isOpen()) << "a silent rig leaves CAT switched on";
    SaveFormScreenshot(haupt, u"cat_rig_weg_stumm");

    // Ending the program closes the CAT port: the first "Beenden" takes the entry away, the
    // second ends the program.
    rig.art = kv::test::TRigArt::Normal;
    haupt->MenueBeendenClick(nullptr);
    Pumpe();
    EXPECT_FALSE(KVModulLEFkt().SichtbarAufHaupttab());
    haupt->MenueBeendenClick(nullptr);
    EXPECT_TRUE(haupt->warformdestroy);
    EXPECT_FALSE(cat->isOpen());
}

}  // namespace
