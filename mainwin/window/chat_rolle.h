// The chat (kv_chat) as the main window and the QSO entry reach it: the on-air report, the fetch of
// new messages, the last message and the chat window.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TCustomForm;

class IChat {
public:
    virtual ~IChat() = default;
    // TChatSendenFkt.setOnAir with the visibility; true when it was sent. Chat worker thread (the
    // entry's TLEChatThread).
    virtual bool ChatOnAir(bool sichtbar) = 0;
    // TChatSendenFkt.EmpfangeNachrichten: fetches new messages. One routine with two callers: the
    // chat worker thread of the open entry window, and the main window's chat timer on the UI
    // thread while no entry works on its main tab. The two may overlap; the provider makes the
    // fetch safe for both.
    virtual void ChatEmpfangen() = 0;
    // The chat's last message; empty without one. UI thread (the worker's synchronised step).
    virtual String ChatLetzteNachricht() = 0;
    // TKVModulChatFkt.ZeigeChatModal: shows the chat window modally over the entry window `owner`;
    // true when the chat runs afterwards. UI thread.
    virtual bool ZeigeChatModal(TCustomForm* owner) = 0;
};

// Until the chat is there: nothing sent or fetched, no message, and the chat window says that the
// chat is missing (the chat counts as not started).
class TChatNull : public IChat {
public:
    bool ChatOnAir(bool) override { return false; }
    void ChatEmpfangen() override {}
    String ChatLetzteNachricht() override { return String(); }
    bool ZeigeChatModal(TCustomForm* owner) override;
};

TRolle<IChat>& ChatRolle();
inline IChat& Chat() { return ChatRolle()(); }
