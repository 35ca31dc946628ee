#include "mainwin/window/chat_rolle.h"

#include "foundation/modul_fehlt.h"

bool TChatNull::ZeigeChatModal(TCustomForm*) {
    ZeigeModulFehlt(u"Chat");
    return false;
}

namespace {
TChatNull g_null;
TRolle<IChat> g_rolle("IChat", "kv_chat", g_null);
}  // namespace

TRolle<IChat>& ChatRolle() { return g_rolle; }
