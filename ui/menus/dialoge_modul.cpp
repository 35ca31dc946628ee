/*
 * Connects the standard dialogs to the hook tables of the lower layers and disconnects them again.
 * DialogeModulStart and DialogeModulEnde count their calls, so the work happens at the first start
 * and the matching last end. The helpers MeldungenEinsetzen and FortschrittEinsetzen fill or clear
 * their hooks depending on one flag. Progress of the logbook rewrite, the storage engine and the
 * photo tables goes through one shared window held by Laufend(), while the QSL manager import
 * makes a window object of its own.
 */
#include "ui/menus/dialoge_modul.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "storage/storage_hooks.h"
#include "tables/districts/qslm_fkt.h"
#include "tables/pictures/foto_table.h"
#include "tables/qso/qso_korrektur.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/dialoge_dienste.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/tools_fkt.h"

#include <memory>

// The table is built at the first call and lives to the end of the program; callers get a
// reference, so what one of them sets is seen by the others.
TDialogeDienste& DialogeDienste() {
    static TDialogeDienste d;
    return d;
}

namespace {

// Two starts bring this to 2; the first end then only lowers it to 1, and the second reaches 0 and
// takes the hooks out.
Integer g_starts = 0;

// ---- the message boxes of ToMessages

void MeldungenEinsetzen(bool ein) {
    // Changes a copy of the hooks in force and hands it back whole, so that members not named here
    // keep their value.
    TMessageDialogHooks h = MessageDialogHooks();
    if (ein) {
        h.JaNeinFrage = [](const String& caption, const String& ueberschrift, const String& frage, bool vorgabe,
                           bool mitCancel) {
            // The controller lives for this one question; its answer is returned by value.
            TJaNeinFrageWinCtrl ctrl;
            ctrl.InitDirekt(caption, ueberschrift, frage, vorgabe, mitCancel);
            return ctrl.Execute();
        };
        h.Hinweis = [](const String& caption, const String& ueberschrift, const String& hinweis, bool weiter, bool check) {
            THinweisWinCtrl ctrl;
            ctrl.InitDirekt(caption, ueberschrift, hinweis, weiter, check);
            return ctrl.Execute(true, false);
        };
        h.Fehler = [](const String& fehler) {
            TFehlerWinCtrl ctrl;
            ctrl.Init(fehler);
            ctrl.Execute();
        };
    } else {
        h.JaNeinFrage = nullptr;
        h.Hinweis = nullptr;
        h.Fehler = nullptr;
    }
    SetMessageDialogHooks(std::move(h));
}

// ---- progress windows of the lower layers

// The QSL manager import's window: one bar, Cancel, no chart.
class TQSLMFortschritt : public TQSLMFortschrittWin {
public:
    TQSLMFortschritt(TComponent* owner, const String& titel, Integer max) {
        // The text line starts empty and is filled by the first UpdateAnzeige.
        ctrl_.Init(owner, titel, String(), max, true, false, false);
    }
    void Execute() override { ctrl_.Execute(); }
    // The import's fourth argument counts its steps; the window keeps the maximum it was made with.
    void UpdateAnzeige(const String& text, Integer pos, bool& abbruch, Integer) override {
        ctrl_.UpdateAnzeige(text, pos, abbruch, 0);
    }

private:
    TFortschrittWinCtrl ctrl_;
};

// One window at a time for the logbook rewrite and the table engine's conversions.
std::unique_ptr<TFortschrittWinCtrl>& Laufend() {
    static std::unique_ptr<TFortschrittWinCtrl> c;
    return c;
}

void FortschrittZeigen(const String& caption, const String& text, Integer max) {
    auto& c = Laufend();
    // Assigning frees a window left over from an earlier run, so a second start without a close
    // still leaves just one.
    c = std::make_unique<TFortschrittWinCtrl>();
    c->Init(Application, caption, text, max, false, false, false);
    c->Execute();
}

void FortschrittSchritt(const String& text, Integer pos) {
    // UpdateAnzeige needs this variable, but its value goes no further: the step hooks return
    // nothing to their callers.
    bool abbruch = false;
    if (Laufend()) Laufend()->UpdateAnzeige(text, pos, abbruch, 0);
    // Keeps the window painted during long work. Other event handlers may run here too, in the
    // middle of the caller's loop.
    if (Application) Application->ProcessMessages();
}

// Does nothing when no window is open, so it may be called twice.
void FortschrittSchliessen() { Laufend().reset(); }

void FortschrittEinsetzen(bool ein) {
    DatenQSLMCtrlFabrik().FortschrittWin =
        ein ? std::function<std::unique_ptr<TQSLMFortschrittWin>(TComponent*, const String&, Integer)>(
                  [](TComponent* owner, const String& titel, Integer max) -> std::unique_ptr<TQSLMFortschrittWin> {
                      return std::make_unique<TQSLMFortschritt>(owner, titel, max);
                  })
            : nullptr;
    // These services are exchanged as a whole, by copy and set; the storage hooks below are
    // changed in place through a reference.
    TQSOKorrekturDienste k = QSOKorrekturDienste();
    k.FortschrittStart = ein ? [](const String& caption, Integer max) { FortschrittZeigen(caption, String(), max); }
                             : std::function<void(const String&, Integer)>();
    k.FortschrittPosition = ein ? [](Integer pos) { FortschrittSchritt(String(), pos); } : std::function<void(Integer)>();
    k.FortschrittEnde = ein ? FortschrittSchliessen : std::function<void()>();
    SetQSOKorrekturDienste(std::move(k));
    TStorageHooks& s = StorageHooks();
    s.FortschrittZeigen = ein ? FortschrittZeigen : std::function<void(const String&, const String&, Integer)>();
    s.FortschrittSchritt = ein ? FortschrittSchritt : std::function<void(const String&, Integer)>();
    s.FortschrittSchliessen = ein ? FortschrittSchliessen : std::function<void()>();
    // A photo table's conversion: mode 0 opens the window titled with the text over `wert` steps,
    // 1 shows step `wert`, 2 closes it.
    FotoHooks().Fortschritt = ein ? [](Integer modus, Integer wert, const String& text) {
        if (modus == 0) FortschrittZeigen(Uebersetze(text), String(), wert);
        else if (modus == 1) FortschrittSchritt(Uebersetze(text), wert);
        else FortschrittSchliessen();
    } : std::function<void(Integer, Integer, const String&)>();
    // Comes after the hooks are cleared, so none of them can open a new window. Without it an open
    // window would last until the static pointer is destroyed at program exit.
    if (!ein) FortschrittSchliessen();
}

}  // namespace

void DialogeModulStart() {
    if (g_starts++ > 0) return;
    // The older window look of the layout engine, which starts before the dialogs.
    DialogeDienste().FormKv4 = [](TqkForm* f, bool autosize, bool mitscaleall) {
        LayoutObjekt().FormKv4(f, autosize, mitscaleall, nullptr);
    };
    MeldungenEinsetzen(true);
    FortschrittEinsetzen(true);
    oToolsFkt = new TToolsFkt();
}

void DialogeModulEnde() {
    // An end without a start returns before the decrement, so the count cannot turn negative and
    // spoil the next start.
    if (g_starts == 0 || --g_starts > 0) return;
    // Takes down in the reverse order of the start. The pointer is set to null because it would
    // otherwise still name the freed object.
    delete oToolsFkt;
    oToolsFkt = nullptr;
    FortschrittEinsetzen(false);
    MeldungenEinsetzen(false);
    DialogeDienste().FormKv4 = nullptr;
}
