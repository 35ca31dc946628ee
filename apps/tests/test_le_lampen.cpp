// The entry's lamps in the running program: the device, web and chat state messages light the
// option bar's switches and the log pane's chat button; flashes go back with the lamp timer, an error
// and a new message stay.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "entry/panes/le_control_extern.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/chat_rolle.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/qk_buttons.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stands in for the chat module: its window leaves the chat running.
struct TChatLaeuft final : TChatNull {
    bool ZeigeChatModal(TCustomForm*) override { return true; }
};

class LELampen : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_lampen_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        TdbProject* logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        logbuch->neuRecProject().LogVorgabe.OptionenleisteGruen = 1;
        logbuch->Change(eDBChangeStd, u"test");
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
        Pumpe();
        le = KVModulLEFkt().kvlogeingabeam;
        ASSERT_NE(le, nullptr);
    }
    TqkBitBtn* Knopf(const char16_t* name) { return dynamic_cast<TqkBitBtn*>(le->FindComponent(name)); }
    void Lampentakt() { le->timeroptionenleiste->OnTimer(le->timeroptionenleiste); }

    TLogEingabeAM* le = nullptr;
};

TEST_F(LELampen, DeviceAndWebStatesLightTheOptionBarAndFlashesGoBack) {
    struct Fall {
        UINT msg;
        WPARAM zustand;
        const char16_t* knopf;
        TqkBitBtnKind gleich, nachTakt;
    } const faelle[] = {
        {WM_APP + 453, 3, u"btnOptionenleisteCAT", bkLeuchtpunktHellgruen, bkLeuchtpunktGruen},
        {WM_APP + 453, 4, u"btnOptionenleisteCAT", bkLeuchtpunktRot, bkLeuchtpunktRot},  // a CAT error stays
        {WM_APP + 454, 2, u"btnOptionenleisteGPS", bkLeuchtpunktHellgruen, bkLeuchtpunktGruen},
        {WM_APP + 460, 3, u"btnOptionenleisteRotor_", bkLeuchtpunktHellgruen, bkLeuchtpunktGruen},
        {WM_APP + 469, 2, u"btnOptionenLeisteKeyer", bkLeuchtpunktHellgruen, bkLeuchtpunktGruen},
        {WM_APP + 459, 1, u"btnOptionenleisteWeb", bkLeuchtpunktHellgruen, bkLeuchtpunktGruen},
        {WM_APP + 459, 0, u"btnOptionenleisteWeb", bkLeuchtpunktRot, bkLeuchtpunktRot},  // a web error stays
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.msg - WM_APP) + "/" + std::to_string(f.zustand));
        TqkBitBtn* b = Knopf(f.knopf);
        ASSERT_NE(b, nullptr);
        le->Perform(f.msg, f.zustand, 0);
        EXPECT_EQ(b->qkKindKv5(), f.gleich);
        const bool gruen = f.gleich == bkLeuchtpunktHellgruen;
        EXPECT_EQ(b->qknichtTransparentRahmenColor(), gruen ? TColor(0x00D500) : clBlack);
        if (f.msg == WM_APP + 459 && f.zustand == 1) SaveFormScreenshot(haupt, u"entry_lamps_lit");
        Lampentakt();
        EXPECT_EQ(b->qkKindKv5(), f.nachTakt);
    }
    SaveFormScreenshot(haupt, u"entry_lamps");
}

TEST_F(LELampen, ANewChatMessageStaysOnTheChatButtonUntilTheChatIsReset) {
    auto* log = dynamic_cast<TLEControlLog*>(le->LEControlLog.get());
    ASSERT_NE(log, nullptr);
    auto* chat = dynamic_cast<TqkBitBtn*>(log->GetbtnZuvuzevChat());
    ASSERT_NE(chat, nullptr);
    const TColor gruen = 0x00D500;
    le->Perform(WM_APP + 479, 2, 0);  // error
    EXPECT_EQ(chat->qknichtTransparentRahmenColor(), clRed);
    le->Perform(WM_APP + 479, 3, 0);  // activity, back to "on" with the lamp timer
    EXPECT_EQ(chat->qknichtTransparentRahmenColor(), gruen);
    le->Perform(WM_APP + 479, 4, 0);  // a new message: filled green, blinking
    EXPECT_TRUE(chat->qknichtTransparent());
    EXPECT_EQ(chat->qknichtTransparentColor(), gruen);
    auto* blink = dynamic_cast<TTimer*>(le->FindComponent(u"timerChatBtn"));
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(blink->Enabled());
    SaveFormScreenshot(haupt, u"entry_chat_new_message");
    for (WPARAM z : {0u, 1u, 2u, 3u}) {
        le->Perform(WM_APP + 479, z, 0);
        Lampentakt();
        EXPECT_TRUE(chat->qknichtTransparent()) << z;  // the new message stays
    }
    le->Perform(WM_APP + 479, 99, 0);  // no state: ignored
    EXPECT_TRUE(blink->Enabled());
    // The chat window resets it: the chat runs on, the blink ends.
    {
        TChatLaeuft chat;
        TRolleEinsatz<IChat> einsatz(ChatRolle(), chat);
        le->LEControlExtern->ChatFenster();
    }
    EXPECT_FALSE(chat->qknichtTransparent());
    EXPECT_EQ(chat->qknichtTransparentRahmenColor(), gruen);
    EXPECT_FALSE(blink->Enabled());
    EXPECT_TRUE(le->TimerChat->Enabled());
}

// The small chat lamp of the log pane's compact bar and the new-message label follow the state;
// with the chat line switched on, the chat window and the automatic start show the chat line.
TEST_F(LELampen, TheSmallChatLampTheNewMessageLabelAndTheChatLine) {
    auto* log = dynamic_cast<TLEControlLog*>(le->LEControlLog.get());
    ASSERT_NE(log, nullptr);
    auto* klein = dynamic_cast<TqkBitBtn*>(TLogeingamFkt::LEbtnZuvuzevChatklein(le));
    ASSERT_NE(klein, nullptr);
    EXPECT_FALSE(klein->Visible());
    const struct {
        WPARAM zustand;
        TqkBitBtnKind lampe;
    } faelle[] = {{1, bkLeuchtpunktGruen}, {2, bkLeuchtpunktRot}, {3, bkLeuchtpunktHellgruen}, {4, bkLeuchtpunktGelb}};
    for (const auto& f : faelle) {
        le->Perform(WM_APP + 479, f.zustand, 0);
        EXPECT_EQ(klein->Tag(), Integer(f.zustand));
        EXPECT_TRUE(klein->Visible());
        EXPECT_EQ(klein->qkKindKv5(), f.lampe) << f.zustand;
    }
    ASSERT_NE(le->lNeueNachricht, nullptr);
    EXPECT_EQ(le->pNeueNachricht->Color(), TColor(0x00D500));
    EXPECT_EQ(le->lNeueNachricht->Font().Color(), clWhite);

    Setups().getWeitere()->chat_LEChatZeile = true;
    {
        TChatLaeuft chat;
        TRolleEinsatz<IChat> einsatz(ChatRolle(), chat);
        le->LEControlExtern->ChatFenster();
    }
    EXPECT_EQ(klein->Tag(), 1);
    EXPECT_TRUE(le->pNeueNachricht->ParentColor());
    EXPECT_TRUE(le->lNeueNachricht->ParentFont());
    ASSERT_NE(le->panelChatleisteEditorUnten, nullptr);
    EXPECT_TRUE(le->panelChatleisteEditorUnten->Visible());
    EXPECT_EQ(le->panelChatLeiste->Parent(), le->panelChatleisteEditorUnten);
    EXPECT_TRUE(le->panelChatLeiste->Visible());
    SaveFormScreenshot(haupt, u"entry_chat_line");

    // Hidden again, the automatic start shows it only with the chat's automatic start set.
    le->LEControlLayout->setChatleiste(false, false);
    EXPECT_FALSE(le->panelChatleisteEditorUnten->Visible());
    Setups().getWeitere()->chat_LEChatAuto = false;
    le->LEControlExtern->ChatStartAuto();
    EXPECT_FALSE(le->panelChatleisteEditorUnten->Visible());
    Setups().getWeitere()->chat_LEChatAuto = true;
    le->LEControlExtern->ChatStartAuto();
    EXPECT_TRUE(le->panelChatleisteEditorUnten->Visible());
    EXPECT_TRUE(le->TimerChat->Enabled());
    Setups().getWeitere()->chat_LEChatAuto = false;
    Setups().getWeitere()->chat_LEChatZeile = false;
}

}  // namespace
