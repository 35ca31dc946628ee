/*
 * Runs two idle-priority background threads for the entry window, one polling the chat, the other
 * looking up calls in the call book. A window method leaves a request in the window's flags; the
 * thread finds the window on the UI thread and sends it a message, and the handler passes the
 * request over and answers 1. The thread then does the slow work itself and returns through
 * Synchronize to touch controls. Each thread has a global pointer that is null while none runs.
 * Stopping asks the threads to end, then serves their Synchronize calls until those pointers are
 * null.
 */
#include "entry/window/le_threads.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "entry/window/le_callbook_rolle.h"
#include "mainwin/window/chat_rolle.h"
#include "entry/window/le_hooks.h"
#include "entry/window/le_zusatz_intern.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "foundation/dates.h"
#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/ref/protocol_service.h"

#include <algorithm>

// Both threads free themselves, and their OnTerminate clears the pointer. Do not delete them or
// keep a second copy of the pointer.
TLEChatThread* LEChatThread = nullptr;
callbookautoalt_TLECallbookThread* LECallbookThread = nullptr;

namespace {

constexpr Int64 kOnAirAbstandMS = 5 * 60 * 1000;

// Pauses ten times 100 ms; leaves at once when the thread is asked to end.
void Pause(const TThread& t) {
    // Waits about one second in all, but notices Terminate within about 100 ms.
    for (int i = 0; i < 10 && !t.Terminated(); ++i) TThread::Sleep(100);
}

// Slashed zeros as plain zeros (web pages, the keyer and call-book comparisons).
String OhneStrichNull(String s) {
    // "DØ1ABC" becomes "D01ABC". Only the capital letter U+00D8 is replaced; a lower-case one
    // stays.
    std::replace(s.begin(), s.end(), u'\u00D8', u'0');
    return s;
}

TLogEingabeAM* ChatFenster() { return oKVModulLEFkt ? oKVModulLEFkt->kvlogeingabeam : nullptr; }
// The small change window while it is the current entry window, else the module's window.
TLogEingabeAM* CallbookFenster() { return LogEingabeAMKlein ? LogEingabeAMKlein : ChatFenster(); }

// Sends the handshake to the window found on the UI thread; false when there is none or it did
// not hand a request over.
bool Handshake(TThread& t, TLogEingabeAM* (*finde)(), UINT msg, const std::function<void(TLogEingabeAM*)>& vorher = {}) {
    // The handle is fetched inside Synchronize because asking a VCL control for it may create the
    // window, which has to happen on the UI thread. vorher runs there too, and only when a window
    // was found.
    HWND h = 0;
    TThread::Synchronize(&t, [&] {
        TLogEingabeAM* w = finde();
        if (w && vorher) vorher(w);
        h = w ? w->Handle() : 0;
    });
    // SendMessage blocks until the handler has finished on the UI thread, so what it stored is
    // complete when this returns. If the window has gone meanwhile, the call yields 0, which
    // counts as no request.
    return h != 0 && !t.Terminated() && SendMessage(h, msg, 0, 0) != 0;
}

// Lowers A to Z only, by adding 32 ('Q' 81 becomes 'q' 113). That is enough for the ASCII
// fragments searched for below.
String Klein(String s) {
    for (auto& c : s)
        if (c >= u'A' && c <= u'Z') c = Char(c + 32);
    return s;
}

}  // namespace

bool IstBehoerdenCallliste(const String& pfad) { return Klein(pfad).find(u"bundesnetzagentur") != String::npos; }
bool IstQRZSeite(const String& pfad) { return Klein(pfad).find(u"qrz.com") != String::npos; }

// ------------------------------------------------------------------------------------------------
// chat

TLEChatThread::TLEChatThread() {
    SetPriority(tpIdle);
    SetFreeOnTerminate(true);
    // The comparison with t keeps an ending thread from clearing the pointer to another one
    // started since.
    OnTerminate = [](TObject* t) {
        if (LEChatThread == t) LEChatThread = nullptr;
    };
}

void TLEChatThread::Execute() {
    while (!Terminated()) {
        bool sichtbar = false, datenOffen = false;
        TDateTime jetzt = 0;
        // Settings and clock are read on the UI thread, with the window.
        const bool arbeit = Handshake(*this, ChatFenster, WMLEChatThread, [&](TLogEingabeAM*) {
            if (oSetups) {
                const ToSetupWeitere& w = *Setups().getWeitere();
                sichtbar = w.chat_zeigenimmer || w.chat_zeigenjetzt;
            }
            jetzt = Dates().Now();
            // Turns false once the program has been asked to close, so Arbeit no longer fetches
            // messages. Without oProgrammFkt it is true.
            datenOffen = !(oProgrammFkt && oProgrammFkt->Closeverlangt());
        });
        // exchange reads and clears the flag in one step, so one handed-over request leads to one
        // poll.
        if (arbeit && msgthreadstart.exchange(false)) {
            try {
                Arbeit(sichtbar, jetzt, datenOffen);
            } catch (...) {
                // A failed poll is dropped; the next cycle polls again.
            }
        }
        Pause(*this);
    }
}

// Runs on the chat thread. Terminated is checked after each chat call, since either may take long
// and the window may be closing by then.
void TLEChatThread::Arbeit(bool sichtbar, TDateTime jetzt, bool datenOffen) {
    IChat& chat = Chat();
    // With lastonair at 12:00, a poll at 12:04 (240000 ms) sends nothing and one at 12:05 (300000
    // ms) does. The absolute value also covers a clock that was set back. The time is stored only
    // on success, so a failed attempt is repeated with the next poll.
    if (lastonair == 0 || std::abs(Dates().DiffTimeMS(jetzt, lastonair)) >= kOnAirAbstandMS) {
        if (chat.ChatOnAir(sichtbar)) lastonair = jetzt;
    }
    if (Terminated()) return;
    if (datenOffen) chat.ChatEmpfangen();
    if (Terminated()) return;
    Synchronize([this] {
        if (Terminated()) return;
        TLogEingabeAM* w = ChatFenster();
        if (!w) return;
        const String neu = Chat().ChatLetzteNachricht();
        // Only a changed text updates the line and plays the sound, so two identical messages in a
        // row are announced once.
        if (neu != LetzteChatNachricht) {
            LetzteChatNachricht = neu;
            if (w->eChatnachricht) w->eChatnachricht->SetText(neu);
            if (w->TimerChat) w->TimerChat->SetInterval(15000);
            const bool aktuell = oSetups && Setups().KV7Fkt(eKV7FktAllg);
            if (aktuell && w->btnChatLoeschen) w->btnChatLoeschen->SetVisible(!neu.empty());
            if (ISoundSS* klang = StationsGeraete().Sound()) {
                if (aktuell)
                    klang->PlayWAV(u"chat.wav");
                else
                    klang->Beep();
            }
        }
        ++anzthreadabfrage;
    });
}

void TLogEingabeAM::TimerChatTimer(TObject*) {
    // A tick that meets one of these conditions is skipped, not postponed; the next chance comes
    // with the next interval.
    if (closeverlangt || !aktiv || IsTopAlarm) return;
    if (IKeyerSS* keyer = LEKeyer(); keyer && keyer->Sending()) return;
    LEChatThreadangefordert = true;
    if (!LEChatThread) {
        LEChatThread = new TLEChatThread();
        LEChatThread->Start();
    }
}

void TLogEingabeAM::WMLEChatThread(TMessage& m) {
    m.Result = 0;
    // Answers 1 only when a request is waiting and the thread exists. The request is cleared in
    // either case, so one that is not taken up here is dropped.
    if (LEChatThreadangefordert && LEChatThread) {
        LEChatThread->msgthreadstart = true;
        m.Result = 1;
    }
    LEChatThreadangefordert = false;
}

// ------------------------------------------------------------------------------------------------
// call book

callbookautoalt_TLECallbookThread::callbookautoalt_TLECallbookThread(enumLbWas was, bool mitbrow, bool mitcb)
    : eLbWas(was), parsebrowaufrufen(mitbrow), cbaufrufen(mitcb) {
    SetPriority(tpIdle);
    SetFreeOnTerminate(true);
    OnTerminate = [](TObject* t) {
        if (LECallbookThread == t) LECallbookThread = nullptr;
    };
}

void callbookautoalt_TLECallbookThread::Execute() {
    while (!Terminated()) {
        if (Handshake(*this, CallbookFenster, WMLECallbookThread) && msgthreadstart.exchange(false)) {
            try {
                Arbeit();
            } catch (...) {
                // A failed look-up is dropped; the next request looks up again.
            }
        }
        Pause(*this);
    }
}

void callbookautoalt_TLECallbookThread::Arbeit() {
    bool hatQSO = false;
    // The window and its record belong to the UI thread, so only the bool leaves this block. The
    // look-up itself then runs outside Synchronize and does not hold up the window.
    Synchronize([&] {
        TLogEingabeAM* w = CallbookFenster();
        hatQSO = w && w->aktdbQSOLEHaupt();
    });
    if (Terminated()) return;
    if (hatQSO)
        threadresult = LECallbook().CallbookImThread(AnsiToString(acall_), aresult, AnsiToString(adxcc), AnsiToString(adatum));
    if (Terminated()) return;
    Synchronize([this] {
        if (!Terminated()) Uebergabe(CallbookFenster());
    });
}

void callbookautoalt_TLECallbookThread::Uebergabe(TLogEingabeAM* w) {
    const TLEZusatzHooks& h = LEZusatzHooks();
    const String call = AnsiToString(acall_);
    // Counts the run in its destructor, so each of the early returns below is counted, as is an
    // exception.
    struct Zaehle {
        std::atomic<Integer>& n;
        ~Zaehle() { ++n; }
    } zaehle{anzthreadabfrage};
    if (!w) return;
    TdbQSO* qso = w->aktdbQSOLEHaupt();
    if (qso && h.ParseBrowserLeeren) h.ParseBrowserLeeren(w);
    // An answer for a call the operator has changed since is stale.
    if (OhneStrichNull(w->Felder.ecall->Text()) != call) return;
    const auto wie = static_cast<enumLEmode>(lbwie.load());
    // Outside eLEMneu the record must carry the same call as well; the entry field alone is not
    // enough when an existing contact is being edited.
    if (wie != eLEMneu && (!qso || OhneStrichNull(qso->LbGet(2)) != call)) return;
    if (cbaufrufen) {
        // Overwriting takes the setting and, besides, either a new entry or a contact from an
        // external source.
        const bool ueberschreiben = oSetups && Setups().getExtern()->Callbook.CallBookImmerUeberschreiben &&
                                    (wie == eLEMneu || QSOvonExterneADIFoderFotobox);
        if (h.CallbookErgebnisInLE) h.CallbookErgebnisInLE(w, call, aresult, ueberschreiben, eLbWas);
        if (!w->changegesperrt && h.QSOinEditorCB) h.QSOinEditorCB(w);
    }
    if (parsebrowaufrufen && call.size() >= 2 && oSetups) {
        const ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
        // A threadresult of 0 lets each entry with Parse set through; a result of 3 lets only
        // entry 3 through.
        auto passt = [&](Integer i) { return cb.EinCB[i].Parse && (threadresult == 0 || threadresult == i); };
        // Covers DA to DD and DF to DR: "DL1ABC" passes, "DE1ABC" and "DU1ABC" do not. The size
        // check above makes call[1] valid.
        const bool deutsch = call[0] == u'D' && ((call[1] >= u'A' && call[1] <= u'D') || (call[1] >= u'F' && call[1] <= u'R'));
        for (Integer i = 1; i <= 10; ++i)
            if (deutsch && IstBehoerdenCallliste(cb.EinCB[i].Pfad) && passt(i) && h.WebCallAbfrage) h.WebCallAbfrage(w, i);
        // Here the hook gets i + 10, so entries 1 to 10 arrive as 11 to 20 and stay distinct from
        // the numbers passed in the loop above.
        if (!w->qrz_isteingeloggt)
            for (Integer i = 1; i <= 10; ++i)
                if (IstQRZSeite(cb.EinCB[i].Pfad) && passt(i) && h.WebCallAbfrage) h.WebCallAbfrage(w, i + 10);
        if (call != w->alt_webbrowser_call) {
            w->alt_webbrowser_call = call;
            if (h.ZeigeNaechsterWebbrowser) h.ZeigeNaechsterWebbrowser(w);
        }
    }
}

void TLogEingabeAM::Callbookautoalt_ThreadStarten(const AnsiString& call, const AnsiString& dxcc,
                                                  const AnsiString& datum, bool MitBrow, enumLEmode ewie) {
    if (aktlbmode == eLELayoutXPress) return;
    // The request is a single slot: a second call before the thread has fetched the first
    // overwrites it, and only the newest call is looked up.
    leCallbookThreadangefordert = true;
    leCallbookThreadangefordertcall_ = call;
    leCallbookThreadangefordertdxcc = dxcc;
    leCallbookThreadangefordertdatum = datum;
    leCallbookThreadangefordertqsovonexterneadifoderFotobox = QSOvonExterneADIF || QSOVonFotoBox;
    ToSetupExternCallBook* cb = oSetups ? &Setups().getExtern()->Callbook : nullptr;
    leCallbookThreadangefordertautocbook = cb && cb->EinCB[1].Parse;
    if (!LECallbookThread && !IsTopAlarm) {
        bool mitcb = false;
        if (cb) {
            // An empty order is set to "1" when the first entry has a path, and is saved. If
            // saving fails, the error is logged and the look-up goes on with the new value.
            if (cb->CallbookReihenfolge.empty() && !cb->EinCB[1].Pfad.empty()) {
                cb->CallbookReihenfolge = u"1";
                try {
                    SchreibeSetups(false, false);
                } catch (const std::exception&) {
                    ProtokolliereAusnahme(u"LE Callbookautoalt_ThreadStarten");
                }
            }
            // Only the last character counts: "213" selects entry 3. Anything but 1 to 9 there
            // leaves mitcb false.
            const String& r = cb->CallbookReihenfolge;
            if (!r.empty() && r.back() >= u'1' && r.back() <= u'9') {
                const ToSetupExternEinCallBook& e = cb->EinCB[std::size_t(r.back() - u'0')];
                mitcb = !e.Pfad.empty() && e.Parse;
            }
        }
        // MitBrow and mitcb are fixed when the thread is created. Later requests reuse the running
        // thread and renew only lbwie, the call and its companion values.
        LECallbookThread = new callbookautoalt_TLECallbookThread(eLbWas, MitBrow, mitcb);
        LECallbookThread->lbwie = ewie;
        LECallbookThread->Start();
    } else if (LECallbookThread) {
        LECallbookThread->lbwie = ewie;
    }
    // Handles waiting messages before returning, so other handlers may run and change the window's
    // state; callers must not rely on values read before this call.
    if (Application) Application->ProcessMessages();
}

void TLogEingabeAM::WMLECallbookThread(TMessage& m) {
    m.Result = 0;
    if (leCallbookThreadangefordert && LECallbookThread) {
        // The flag may be set before the fields because the thread is still blocked in SendMessage
        // and reads neither until this handler returns.
        LECallbookThread->msgthreadstart = true;
        LECallbookThread->acall_ = leCallbookThreadangefordertcall_;
        LECallbookThread->adxcc = leCallbookThreadangefordertdxcc;
        LECallbookThread->adatum = leCallbookThreadangefordertdatum;
        LECallbookThread->QSOvonExterneADIFoderFotobox = leCallbookThreadangefordertqsovonexterneadifoderFotobox;
        m.Result = 1;
    }
    leCallbookThreadangefordert = false;
}

void TLogEingabeAM::WMLEKarteThread(TMessage& m) {
    m.Result = 0;
    const Integer r = LEControlKarte ? LEControlKarte->ThreadHandshake() : -1;
    m.Result = r != 0 ? 1 : 0;
}

// ------------------------------------------------------------------------------------------------
// stop

void TLogEingabeAM::BeendeLEThreads() {
    try {
        // Only asks the threads to end and does not wait; waiting is left to WarteAufLEThreads.
        if (LEChatThread && !LEChatThread->Terminated()) LEChatThread->Terminate();
        if (LECallbookThread && !LECallbookThread->Terminated()) LECallbookThread->Terminate();
        if (oSetups && !Setups().getExtern()->Callbook.alteversion) LECallbook().StopAbfrage();
        if (LEZusatzHooks().KarteThread) LEZusatzHooks().KarteThread(true);
    } catch (const std::exception&) {
        if (oProtSS) oProtSS->ssProt(u"LE exception Formclose threads");
    }
}

bool StoppeLEThreads(Cardinal ms) {
    for (TThread* t : {static_cast<TThread*>(LEChatThread), static_cast<TThread*>(LECallbookThread)})
        if (t && !t->Terminated()) t->Terminate();
    // A look-up that waits for a server's answer would keep the call-book thread for as long as the
    // server is silent: it is stopped, so that the thread sees its end.
    if (LECallbookThread) {
        try {
            LECallbook().StopAbfrage();
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"LE StoppeLEThreads");
        }
    }
    if (LEZusatzHooks().KarteThread) LEZusatzHooks().KarteThread(true);
    // False means that time ran out and a thread is still running, so what it uses must not be
    // freed yet.
    return WarteAufLEThreads(ms);
}

bool WarteAufLEThreads(Cardinal ms) {
    const auto laeuft = [] {
        // KarteThread(false) only asks whether the map thread is running, whereas true, used
        // above, stops it.
        return LEChatThread || LECallbookThread || (LEZusatzHooks().KarteThread && LEZusatzHooks().KarteThread(false));
    };
    const Cardinal start = TThread::GetTickCount();
    while (laeuft()) {
        // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms.
        if (TThread::GetTickCount() - start >= ms) return false;
        try {
            // A thread inside Synchronize waits for the UI thread, and OnTerminate arrives the
            // same way. Merely sleeping here would leave the pointers set until the time was up.
            CheckSynchronize(20);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"LE WarteAufLEThreads");
        }
    }
    return true;
}
