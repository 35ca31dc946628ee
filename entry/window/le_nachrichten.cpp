// The entry window's message vocabulary: the worker-thread handshakes, the device and service
// states it hands to its panes, its own deferred steps, the right-hand panel requests, and the
// minimise and restore handling of WM_SIZE and WM_SYSCOMMAND.
#include "entry/window/logeingabe.h"
#include "entry/window/le_zusatz_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/window_state.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_le.h"

void TLogEingabeAM::BaueNachrichten() {
    SetHelpContext(310120001);
    // WParam carries a key code, handled as if the key had been pressed in the window without
    // Shift, Ctrl or Alt. FormKeyDown gets a local copy, so a change it makes to the key does not
    // reach the message.
    SetMessageHandler(WM_APP + 405, [this](TMessage& m) {
        Word key = static_cast<Word>(m.WParam);
        FormKeyDown(this, key, 0);
    });
    // The leading :: picks the message number; inside the class the plain name means the method of
    // the same name.
    SetMessageHandler(::WMLECallbookThread, [this](TMessage& m) { WMLECallbookThread(m); });
    SetMessageHandler(::WMLEKarteThread, [this](TMessage& m) { WMLEKarteThread(m); });
    SetMessageHandler(::WMLEChatThread, [this](TMessage& m) { WMLEChatThread(m); });
    for (UINT msg : {WM_APP + 416, WM_APP + 472}) SetMessageHandler(msg, [](TMessage& m) { m.Result = 0; });

    // State messages go to the pane that interprets them; dropped before the window is built or
    // without the pane.
    struct Ziel {
        UINT msg;
        enumLETeil teil;
    };
    // GPS, rotor and keyer states go to the CAT pane, web and chat states to the extern pane. A
    // new state message needs only another pair here, as long as its pane is one of the three.
    for (Ziel z : {Ziel{WMClusterStatus, eLETeilCluster}, Ziel{WMCatStatus, eLETeilCat}, Ziel{WMGPSStatus, eLETeilCat},
                   Ziel{WMWebStatus, eLETeilExtern}, Ziel{WMRotorStatus, eLETeilCat}, Ziel{WMKeyerStatus, eLETeilCat},
                   Ziel{WMChatStatus, eLETeilExtern}, Ziel{WMClusterWin, eLETeilCluster}}) {
        SetMessageHandler(z.msg, [this, z](TMessage& m) {
            // The pane is looked up when the message arrives, not when the handler is set, so it
            // may be created after this method has run.
            TLETeil* t = Teil(z.teil);
            if (!forminitok || !t) return;
            const bool cluster = z.msg == WMClusterWin;
            if (cluster) LEZusatzTrace(u"TLogEingabeAM.WMClusterWin in", 1);
            try {
                if (z.teil == eLETeilCluster)
                    LEControlCluster->Status(m.Msg, m.WParam, m.LParam);
                else if (z.teil == eLETeilCat)
                    LEControlCat->Status(m.Msg, m.WParam, m.LParam);
                else
                    LEControlExtern->Status(m.Msg, m.WParam, m.LParam);
            } catch (...) {
                // A pane that fails on a state keeps the window running; the next state comes.
            }
            // Stands behind the catch, so the trace gets its closing entry even when the pane
            // failed.
            if (cluster) LEZusatzTrace(u"TLogEingabeAM.WMClusterWin out", 2);
        });
    }

    SetMessageHandler(WMLEHilfe, [this](TMessage& m) {
        m.Result = 0;
        if (Application) Application->HelpContext(HelpContext());
    });
    SetMessageHandler(WMAppAktiviert, [this](TMessage&) {
        if (!paneluntenalle) return;
        LayoutObjekt().EntfernePAccChars(paneluntenalle);
        LayoutObjekt().EntferneSplitterAnfasser(paneluntenalle);
    });
    SetMessageHandler(WMLERechtsAktualisieren, [this](TMessage&) {
        if (!(oSetups && Setups().KV7Fkt(eKV7FktRechts))) return;
        TRechtsCtrlInterface* r = RechtsCtrl();
        // A closed panel is not refreshed.
        if (!r || !r->IstSichtbar()) return;
        LEZusatzTrace(u"TLogEingabeAM.WMLERechtsAktualisieren in", 1);
        AktualisiereRechts();
        LEZusatzTrace(u"TLogEingabeAM.WMLERechtsAktualisieren out", 2);
    });
    for (UINT msg : {WMReopenRechtsLE, WMReopenRechtsLEGruppe}) {
        SetMessageHandler(msg, [this](TMessage& m) {
            LEZusatzTrace(u"TLogEingabeAM.WMReopenRechts in", 1);
            if (RechtsCtrl()) {
                // Tells the sender that there is a right-hand panel; without one the result stays
                // untouched.
                m.Result = 1;
                const TLERechtsIDRec ids = LEControlRechtsCtrl ? LEControlRechtsCtrl->IDRec : TLERechtsIDRec{};
                // The first message opens a group together with a chapter button; the group
                // message passes the group's id for both.
                if (m.Msg == WMReopenRechtsLE)
                    OeffneRechts(ids.ID_Gruppe_Eingabewerte, ids.ID_KapitelBtn_Vorgabewerte);
                else
                    OeffneRechts(ids.ID_Gruppe_Eingabefelder, ids.ID_Gruppe_Eingabefelder);
            }
            LEZusatzTrace(u"TLogEingabeAM.WMReopenRechts out", 2);
        });
    }

    SetMessageHandler(WM_SIZE, [this](TMessage& m) {
        // With this setting, minimising the entry window minimises the whole program, and the
        // message ends here without the default handling.
        if (oSetups && Setups().getLayout()->LE_hideminimiert && m.WParam == SIZE_MINIMIZED && Application) {
            Application->Minimize();
            return;
        }
        DefaultHandler(m);
    });
    SetMessageHandler(WM_SYSCOMMAND, [this](TMessage& m) {
        // Windows uses the low four bits of the command itself, so they are masked out before
        // comparing: 0xF022 becomes 0xF020, which is SC_MINIMIZE.
        const WPARAM cmd = m.WParam & 0xFFF0;
        // VonForm is hidden and shown along with this window, unless nuroben is set. The setting
        // HauptfensterWegbeiLE only stops it from coming back on restore.
        if (VonForm && !nuroben) {
            if (cmd == SC_MINIMIZE)
                VonForm->Hide();
            else if (cmd == SC_RESTORE && !(oSetups && Setups().getAnimation()->HauptfensterWegbeiLE))
                VonForm->Show();
        }
        // Runs in each case, since the window's own minimise and restore happen in the default
        // handling.
        DefaultHandler(m);
    });
}
