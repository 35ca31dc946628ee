// The main menu's commands of its "DX-Alarm" section, as the road tests and benchmarks reach them.
#pragma once

#include "foundation/dictionary.h"
#include "mainwin/window/haupt_fenster.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/actnman.h"

#include <functional>

namespace kvtest {

// The main menu's command with that caption in the "DX-Alarm" section (the items after
// "Top-Alarm"); none when the menu has no such command.
inline TAction* DXAlarmBefehl(TkvHauptWin& haupt, const char16_t* caption) {
    std::function<TAction*(TActionClients&)> suche = [&](TActionClients& items) -> TAction* {
        bool abschnitt = false;
        for (Integer k = 0; k < items.Count(); ++k)
            if (TActionClientItem* it = items[k]; it->Action() && Trim(it->Action()->Caption()) == Uebersetze(u"Top-Alarm"))
                abschnitt = true;
        for (Integer k = 0; k < items.Count(); ++k) {
            TActionClientItem* it = items[k];
            if (abschnitt && it->Action() && Trim(it->Action()->Caption()) == Uebersetze(caption)) return it->Action();
            if (it->Items().Count() > 0)
                if (TAction* a = suche(it->Items())) return a;
        }
        return nullptr;
    };
    return suche(haupt.actionmanager->ActionBars()[0]->Items());
}

}  // namespace kvtest
