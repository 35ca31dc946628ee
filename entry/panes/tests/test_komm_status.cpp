// The communication status window: what it reads of the settings and devices, how notifications
// flash its lines until the next refresh, and Esc.
#include "common/panes_umgebung.h"
#include "foundation/dictionary.h"
#include "core/settings/setups.h"
#include "entry/panes/komm_status.h"
#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "ui/menus/tests/common/geraete_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

// Each test may write freely into Setups() and the window's hooks: SetUp copies the device,
// external and cluster settings and the hooks, and TearDown puts them back for the next test.
class KommStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        geraete_ = *Setups().getGeraete();
        extern_ = *Setups().getExtern();
        cluster_ = *Setups().getCluster();
        hooks_ = KommStatusHooks();
    }
    void TearDown() override {
        *Setups().getGeraete() = geraete_;
        *Setups().getExtern() = extern_;
        *Setups().getCluster() = cluster_;
        KommStatusHooks() = hooks_;
    }
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < ende);
    }
    // Fills a record without opening the window. Controller and record are new on each call, so a
    // second call in the same test shows only what settings and ports say at that moment.
    TControlCenterCtrlRec Record() {
        TControlCenterCtrl c;
        TControlCenterCtrlRec r;
        c.InitDatenRec(r);
        return r;
    }

private:
    // Full copies, not pointers, because the tests change the very objects that the getters hand
    // out.
    ToSetupGeraete geraete_;
    ToSetupExtern extern_;
    ToSetupCluster cluster_;
    TKommStatusHooks hooks_;
};

TEST_F(KommStatusTest, PortLabelsComeFromTheOpenedPortElseFromTheSettings) {
    ToSetupGeraete& g = *Setups().getGeraete();
    g.CAT.CAT_Nr = 2;
    g.CAT.EinCAT[2].RS232.Port = 0;  // COM 1, stored minus 1
    g.CAT.EinCAT[2].Typname = u"IC-7300";
    g.GPS.RS232.Port = 0;
    g.Rotor.Rotor_Nr = 0;  // rotor 1
    // Rotor_Nr counts from 0 but EinRotor from 1, so rotor number 0 reads element 1.
    g.Rotor.EinRotor[1].RS232.Port = 4;
    Setups().getCluster()->Sonst.ComPort = 3;
    TControlCenterCtrlRec r = Record();
    // Only the CAT port is stored one too low: its 0 shows as COM 1, while the GPS port's 0 means
    // none, and the 4 and 3 of rotor and cluster show unchanged.
    EXPECT_EQ(r.pcom2_s, "COM 1");
    EXPECT_EQ(r.lcatname_s, "IC-7300");
    EXPECT_EQ(r.pcom3_s, "COM -");
    EXPECT_EQ(r.pcom4_s, "COM 4");
    EXPECT_EQ(r.pcom1_s, "COM 3");
    // A port once opened shows its own number; a closed one with an error reports it.
    kv::test::TGeraeteEinsatz geraete;
    // Slot 1 answers for the CAT and slot 2 for the GPS. Both carry error 5, but only slot 2 is
    // open, so the pair shows that an error counts only on a closed port.
    geraete.port = [](Integer slot) {
        TKommPort p;
        if (slot == 1) p.comport = 7, p.commerror = 5;
        if (slot == 2) p.offen = true, p.comport = 9, p.commerror = 5;
        return p;
    };
    r = Record();
    EXPECT_EQ(r.pcom2_s, "COM 7");
    EXPECT_TRUE(r.rs232caterr_b);
    EXPECT_EQ(r.pcom3_s, "COM 9");
    EXPECT_FALSE(r.rs232gpserr_b);  // only while closed
    // A transceiver number outside 1 to 4.
    g.CAT.CAT_Nr = 7;
    geraete.port = nullptr;
    r = Record();
    EXPECT_EQ(r.lcatname_s, "---");
    EXPECT_EQ(r.pcom2_s, "COM -");
}

TEST_F(KommStatusTest, WebAddressesLoseOnlyAPlainHttpPrefixAndShowTheirState) {
    struct Fall {
        const char16_t* pfad;
        bool parse, web;
        const char* gezeigt;
        Byte zustand;
    };
    // The state is 0 without a path, 1 with a path and at least one of the two flags, 2 with a
    // path and both flags off. The last row has both flags set and still expects 0, so the path
    // counts first.
    const Fall faelle[] = {{u"http://www.qrz.com/db/", false, true, "www.qrz.com/db/", 1},
                           {u"https://www.hamqth.com", true, false, "https://www.hamqth.com", 1},
                           {u"c:\\cd\\ziv", false, false, "c:\\cd\\ziv", 2},
                           {u"", true, true, "", 0}};
    ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
    for (size_t i = 0; i < std::size(faelle); ++i) {
        // Element 1 is the call-book CD, so the services start at 2 in the settings but at 1 in
        // the record: row 0 is written to EinCB[2] and read back from lweb_s[1].
        cb.EinCB[i + 2].Pfad = faelle[i].pfad;  // services 1 to 4
        cb.EinCB[i + 2].Parse = faelle[i].parse;
        cb.EinCB[i + 2].Web = faelle[i].web;
    }
    cb.EinCB[1].Pfad = u"d:\\rac";  // the call-book CD, set up but off
    cb.EinCB[1].Parse = false;
    const TControlCenterCtrlRec r = Record();
    for (size_t i = 0; i < std::size(faelle); ++i) {
        EXPECT_EQ(StringToUtf8(r.lweb_s[i + 1]), faelle[i].gezeigt) << i;
        EXPECT_EQ(r.webanaus_b[i + 1], faelle[i].zustand) << i;
    }
    EXPECT_EQ(r.racanaus_b, 2);
    EXPECT_EQ(r.chatanaus_b, 0);  // no log pane: off
}

TEST_F(KommStatusTest, NotificationsFlashUntilTheNextRefreshAndAFailedOpenStaysRed) {
    struct TCat : kv::test::TCatProbe {
        bool offen = true;
        bool isOpen() override { return offen; }
        String TrxName(Integer nr) override { return nr == 2 ? u"FTDX10" : u""; }
        Integer AktTrxNr() override { return 2; }
    } rig;
    kv::test::TGeraeteEinsatz geraete;
    geraete.cat = &rig;
    bool& catOffen = rig.offen;
    Tssobject sender;
    TControlCenterCtrl c;
    c.Init(nullptr);
    int schritt = 0;
    TTimer t(nullptr);
    t.SetInterval(20);
    Tcontrolcenterform* f = nullptr;
    // Execute blocks in its modal loop, so the checks run inside this timer, one step a tick.
    t.OnTimer = [&](TObject*) {
        // Ticks that come before the window is modal return here without using up a step.
        if (!c.Form || !c.Form->IsModal()) return;
        f = c.Form;
        switch (schritt++) {
        case 0:
            f->Timer1->SetEnabled(false);  // the test drives the refreshes
            EXPECT_EQ(StringToUtf8(f->pcom[1]->Caption()), "COM -");
            EXPECT_EQ(f->_pcatanaus->Caption(), Uebersetze(u"an"));
            EXPECT_EQ(f->_pcatanaus->Color(), clLime);
            EXPECT_EQ(f->rechts2[1]->Color(), clBtnFace);  // never flashed: still "nicht eingestellt"
            // Code 2 carries received text, code 4 reports an error. Both are checked one tick
            // later, after the message loop has run.
            sender.ssMeldunganAlle(WMCatStatus, 2, 0, u"FA00014074000;");
            sender.ssMeldunganAlle(WMCatStatus, 4, 0, String());
            break;
        case 1:
            EXPECT_EQ(StringToUtf8(f->_lcatin->Caption()), "FA00014074000;");
            EXPECT_EQ(f->rechts2[1]->Color(), clLime);
            EXPECT_EQ(f->links1[1]->Color(), clRed);
            EXPECT_EQ(f->links2[1]->Color(), clRed);
            SaveFormScreenshot(f, u"kommunikationsstatus");
            // The refresh replaces the flash with the state of the devices. Rig and port are asked
            // separately, so one line turns green while the other stays red.
            f->Aktualisiere();
            EXPECT_EQ(f->rechts2[1]->Color(), clGreen);  // open: steady green
            EXPECT_EQ(f->links1[1]->Color(), clRed);     // the port is still closed
            // Lights the line once more, so the next step's refresh has to replace a flash, not a
            // steady colour.
            sender.ssMeldunganAlle(WMCatStatus, 2, 0, u"IF;");
            break;
        case 2:
            catOffen = false;
            f->Aktualisiere();
            EXPECT_EQ(f->rechts2[1]->Color(), clRed);
            EXPECT_EQ(f->_pcatanaus->Caption(), Uebersetze(u"aus"));
            EXPECT_EQ(f->_pcatanaus->Color(), clRed);
            kv::test::DrueckeTaste(f->ActiveControl() ? f->ActiveControl() : static_cast<TWinControl*>(f), 27);
            break;
        // Reached only if the window is still modal after Esc. Setting a modal result lets Execute
        // return, so the test fails instead of hanging.
        default:
            ADD_FAILURE() << "Esc did not close the window";
            f->SetModalResult(mrOk);
            t.SetEnabled(false);
            break;
        }
    };
    t.SetEnabled(true);
    EXPECT_FALSE(c.Execute());
    // Three means that steps 0 to 2 all ran and the fallback did not.
    EXPECT_EQ(schritt, 3);
    t.SetEnabled(false);
    EXPECT_EQ(c.Form, nullptr);
}

}  // namespace
