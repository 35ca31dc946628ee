// The entry's chat state on the log pane's chat buttons, the chat window and the new-message blink.
#include "entry/panes/le_control_extern.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "mainwin/window/chat_rolle.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"

namespace {

constexpr TColor kGruen = 0x00D500;  // red 0, green 213, blue 0

}  // namespace

// Takes a state from 0 to 4 and redraws the buttons from it. The upper limit matters because
// ChatTag later indexes a five-entry lamp table; WPARAM is unsigned, so a negative value also
// arrives as a large one and is dropped. While ChatTag is 4 even 0 and 1 are ignored here;
// ChatStartAuto and ChatFenster leave that state by assigning ChatTag directly.
void TLEControlExtern::ChatStatus(WPARAM z) {
    // A new message stays shown until the chat is reset (0 or 1 by the chat window).
    if (ChatTag == 4 || z > 4) return;
    ChatTag = static_cast<Integer>(z);
    AnpassungBtnZuvuzevChat();
}

void TLEControlExtern::ChatStartAuto() {
    // oSetups is tested before Setups() is called, so without settings nothing starts.
    if (!LEOwner || !oSetups || !Setups().getWeitere()->chat_LEChatAuto) return;
    if (LEOwner->TimerChat) LEOwner->TimerChat->SetEnabled(true);
    ChatTag = 1;
    AnpassungBtnZuvuzevChat();
    if (Setups().getWeitere()->chat_LEChatZeile && LEOwner->LEControlLayout)
        LEOwner->LEControlLayout->setChatleiste(true, false);
}

void TLEControlExtern::ChatFenster() {
    if (!LEOwner) return;
    // The entry is deactivated only while the modal chat runs; the state is worked out after it
    // closes.
    Aktiviere(false);
    const bool laeuft = Chat().ZeigeChatModal(LEOwner);
    Aktiviere(true);
    const bool zeile = oSetups && Setups().getWeitere()->chat_LEChatZeile;
    TLELayout* layout = LEOwner->LEControlLayout.get();
    const bool zeileSichtbar = LEOwner->panelChatleisteEditorUnten && LEOwner->panelChatleisteEditorUnten->Visible();
    // Either condition alone keeps the chat on with state 1; only when both are false do the timer
    // and the chat line go off. Both branches overwrite a waiting 4, so closing the window ends
    // the new-message display.
    if (KV7Fkt(eKV7FktChat) || laeuft) {
        if (LEOwner->TimerChat) LEOwner->TimerChat->SetEnabled(true);
        ChatTag = 1;
        AnpassungBtnZuvuzevChat();
        if (zeile && !zeileSichtbar && layout) layout->setChatleiste(true, false);
    } else {
        if (zeile && zeileSichtbar && layout) layout->setChatleiste(false, false);
        if (LEOwner->TimerChat) LEOwner->TimerChat->SetEnabled(false);
        ChatTag = 0;
        AnpassungBtnZuvuzevChat();
    }
}

void TLEControlExtern::ShowChatNachrichtDa() {
    if (!LEOwner) return;
    TLELog* log = LEOwner->LEControlLog.get();
    // Flips on each call, so at the timer's 1000 ms interval a full red and yellow cycle takes two
    // seconds.
    chatBlinkRot = !chatBlinkRot;
    if (TLELayout* l = LEOwner->LEControlLayout.get())
        if (TControl* k = log ? log->ChatKnopf(true) : nullptr)
            l->LEDButton(k, Integer(chatBlinkRot ? bkLeuchtpunktRot : bkLeuchtpunktGelb));
    if (auto* g = dynamic_cast<TqkBitBtn*>(log ? log->ChatKnopf(false) : nullptr)) {
        g->SetqknichtTransparent(true);
        g->SetqknichtTransparentColor(kGruen);
        g->SetqknichtTransparentRahmenColor(kGruen);
    }
}

void TLEControlExtern::AnpassungBtnZuvuzevChat() {
    if (!LEOwner || !LEOwner->LEControlLayout) return;
    TLELog* log = LEOwner->LEControlLog.get();
    TControl* klein = log ? log->ChatKnopf(true) : nullptr;
    if (!klein) return;
    auto* gross = dynamic_cast<TqkBitBtn*>(log->ChatKnopf(false));
    // Indexed by ChatTag: 0 grey, 1 green, 2 red, 3 light green, 4 yellow. A new state needs an
    // entry here and a higher limit in ChatStatus.
    static constexpr TqkBitBtnKind kLampe[] = {bkLeuchtpunktgrau, bkLeuchtpunktGruen, bkLeuchtpunktRot,
                                               bkLeuchtpunktHellgruen, bkLeuchtpunktGelb};
    klein->SetTag(ChatTag);
    klein->SetVisible(ChatTag != 0);
    LEOwner->LEControlLayout->LEDButton(klein, Integer(kLampe[ChatTag]));
    // The new-message label: white on green while a message waits, the parents' look after 0 or 1.
    TLabel* l = LEOwner->lNeueNachricht;
    TPanel* p = LEOwner->pNeueNachricht;
    if (ChatTag == 4 && l && p) {
        p->SetColor(kGruen);
        l->Font().SetColor(clWhite);
    } else if (ChatTag <= 1 && l && p) {
        // States 2 and 3 reach neither branch and leave the label as it was.
        p->SetParentColor(true);
        l->SetParentFont(true);
        l->SetTag(0);
    }
    if (gross) {
        gross->SetqknichtTransparent(ChatTag == 4);
        if (ChatTag == 4) gross->SetqknichtTransparentColor(kGruen);
        // Black for 0, red for 2, green for 1, 3 and 4.
        gross->SetqknichtTransparentRahmenColor(ChatTag == 0 ? clBlack : ChatTag == 2 ? clRed : kGruen);
        gross->Invalidate();
    }
    // The blink timer belongs to the window and reaches the window's current look-up object.
    TTimer* blink = dynamic_cast<TTimer*>(LEOwner->FindComponent(u"timerChatBtn"));
    if (ChatTag == 4) {
        if (!blink) {
            blink = new TTimer(LEOwner);
            blink->TComponent::SetName(u"timerChatBtn");
            blink->SetInterval(1000);
            // The callback captures the window, which owns the timer, and not this object, so it
            // still works after LEControlExtern is replaced.
            TLogEingabeAM* w = LEOwner;
            blink->OnTimer = [w](TObject*) {
                if (TLEExtern* x = w->LEControlExtern.get()) x->ShowChatNachrichtDa();
            };
        }
        if (!blink->Enabled()) blink->SetEnabled(true);
    } else if (blink && ChatTag <= 2) {
        blink->SetEnabled(false);
    }
}
