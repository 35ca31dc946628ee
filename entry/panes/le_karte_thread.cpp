/*
 * Runs a polling loop that fetches a shading job from the entry window, renders it in the
 * background and returns the picture. Execute reads the window handle through Synchronize, sends
 * the request message and calls Arbeit once the job is accepted. The window is looked up again for
 * the hand-back, so one that went away during the drawing is not used.
 */
#include "entry/panes/le_karte_thread.h"

#include "entry/panes/le_karte.h"
#include "entry/panes/le_karten_rolle.h"
#include "entry/window/modul_le.h"
#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/forms.h"
#include "tables/ref/locator.h"

TLEKarteThread* LEKarteThread = nullptr;

namespace {

TLogEingabeAM* KarteFenster() { return oKVModulLEFkt ? oKVModulLEFkt->kvlogeingabeam : nullptr; }

}  // namespace

TLEKarteThread::TLEKarteThread() {
    SetPriority(tpLowest);
    SetFreeOnTerminate(true);
    temp32 = std::make_unique<TBitmap32>();
    tempbitmapA32 = std::make_unique<TBitmap32>();
    // The object frees itself after this, so the global must not keep pointing to it; the
    // comparison leaves another thread's registration alone.
    OnTerminate = [](TObject* t) {
        if (LEKarteThread == t) LEKarteThread = nullptr;
    };
}

TLEKarteThread::~TLEKarteThread() = default;

void TLEKarteThread::Execute() {
    while (!Terminated()) {
        HWND h = 0;
        Synchronize([&] {
            TLogEingabeAM* w = KarteFenster();
            h = w ? w->Handle() : 0;
        });
        // SendMessage blocks until the window has answered, so the job fields are filled before
        // Arbeit reads them.
        if (h != 0 && !Terminated() && SendMessage(h, ::WMLEKarteThread, 0, 0) != 0 && msgthreadstart) {
            msgthreadstart = false;
            Arbeit();
        }
        // Ten naps of 100 ms instead of one long sleep let Terminate take effect within about a
        // tenth of a second.
        for (int i = 0; i < 10 && !Terminated(); ++i) Sleep(100);
    }
}

void TLEKarteThread::Arbeit() {
    try {
        if (tempbitmapA32 && !tempbitmapA32->Empty()) {
            // Starting from a copy leaves the plain base picture when the role draws nothing.
            temp32 = std::make_unique<TBitmap32>(*tempbitmapA32);
            double laenge = 0, breite = 0;
            ToLocator().Loc2Grad(eigloc, laenge, breite);
            LEKarten().ZeichneGraylineAusRec(agcrec, *tempbitmapA32, *temp32, laenge, breite);
        } else {
            temp32.reset();
        }
        Synchronize([this] {
            if (!Terminated() && temp32)
                if (TLEControlKarte* k = LEControlKarte(KarteFenster())) k->ThreadUpdateLE(*temp32, acall, kartennr);
            ++anzthreadabfrage;
        });
    } catch (const std::exception&) {
        // The job ends; the next cycle asks for a new one.
        ProtokolliereAusnahme(u"TLEKarteThread.Execute");
    }
    tbitA.reset();
}

TLEKarteThread& LEKarteThreadStarten() {
    // A thread asked to end keeps the reference until it has ended; the request waits for the next.
    if (!LEKarteThread) {
        auto* t = new TLEKarteThread();
        LEKarteThread = t;
        t->Start();
    }
    return *LEKarteThread;
}

bool LEKarteThreadLaeuft(bool beenden) {
    if (beenden && LEKarteThread && !LEKarteThread->Terminated()) LEKarteThread->Terminate();
    // Still true right after Terminate, since the reference is cleared only in OnTerminate.
    return LEKarteThread != nullptr;
}
