// QSL pictures, the settings and tab-order dialogs, chat, the call book's hand-over and web panes,
// Services of other modules the entry window's menus, panes, threads and close call: QSL pictures,
// the settings and tab-order dialogs, tethering, chat, the call book and web panes, the map drawing
// thread and further steps of the close (the CW keyer is one of the station's devices,
// ui/menus/geraete_rolle.h). The window's parts are not here but in
// le_teile.h. Each member names the module that fills it; an unset member does nothing (or
// answers false, 0, empty, none).
#pragma once

#include "platform/rtl/types.h"
#include "tables/projects/project.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/rightpanel/rechts_le_hooks.h"

#include <functional>

class TLogEingabeAM;
class TdbProject;
class TObject;
class TControl;
class TWinControl;
class TEdit;
class TLogeingamControlRechtsCtrl;
class TPanel;
class TImage;

struct TLEZusatzHooks {
    // TLogeingamFkt.FindeQSLFoto: whether a QSL picture exists for the QSO (entry panes). Unset: none.
    std::function<bool(const AnsiString& call, const AnsiString& datum, const AnsiString& zeit, const AnsiString& mode,
                       const AnsiString& freq, TdbProject* logbuch)>
        FindeQSLFoto;
    // TLogeingamFkt.ShowLEEinstellungen on a page ("TabDeaktivieren", "TabVorgaben") (entry
    // settings). Unset: no dialog.
    std::function<void(TLogEingabeAM* owner, TdbProject* logbuch, const String& seite)> ShowLEEinstellungen;
    // TTabReihenfolgeCtrl: the tab-order dialog for a logbook (entry layout). Unset: no dialog.
    std::function<void(TLogEingabeAM* owner, TdbProject* logbuch)> TabReihenfolge;
    // The entry window's right-hand panel once it is built (right-hand panel link of the entry).
    // Unset or none: the panel is not opened at a group.
    std::function<TLogeingamControlRechtsCtrl*(TLogEingabeAM* owner)> RechtsPanel;

    // (The chat comes through mainwin/window/chat_rolle.h.)

    // --- call book (the look-up itself: ILECallbook, le_callbook_rolle.h)
    // TLogeingamFkt.Callbookautoalt_ErgebnisInLEeintragen (entry panes). Unset: nothing entered.
    std::function<void(TLogEingabeAM* owner, const String& call, bool aresult, bool ueberschreiben, enumLbWas was)>
        CallbookErgebnisInLE;
    // TLogEingabeAM.QSOinEditorCB: the tab's call-book fields into the editors (entry window).
    std::function<void(TLogEingabeAM* owner)> QSOinEditorCB;
    // The entry's web look-up number `nr` for the current call (web panes). Unset: none opened.
    std::function<void(TLogEingabeAM* owner, Integer nr)> WebCallAbfrage;
    // showNaechsterWebbrowserHaupt(eWebCallDBNone) (web panes). Unset: nothing shown.
    std::function<void(TLogEingabeAM* owner)> ZeigeNaechsterWebbrowser;
    // The parse browser navigates to "about:blank" (web panes). Unset: nothing.
    std::function<void(TLogEingabeAM* owner)> ParseBrowserLeeren;

    // --- map drawing thread (entry panes): asks it to end; answers whether it still runs. Unset:
    // no thread.
    std::function<bool(bool beenden)> KarteThread;

    // --- further steps of the close (entry panes, DX cluster windows)
    // TLogeingamFkt.BeendeEQSLFotoBox.
    std::function<void(TLogEingabeAM* owner)> BeendeEQSLFotoBox;
    // TLogeingamFkt.AufrufEQSLFotoBox: the box of received eQSL pictures, asked for by the window's
    // opener and shown once the start has run (entry panes). Unset: not shown.
    std::function<void(TLogEingabeAM* owner)> AufrufEQSLFotoBox;
    // TLogeingamFkt.SaveSpezialLogVorgabe and SpeicherSpezialLogVorgabeInProjektvorgabe.
    std::function<void(TLogEingabeAM* owner)> SpeichereSpezialLogVorgabe;
    // TLogeingamFkt.InitialisiereSpezialLogVorgabenAusProjektVorgabe: the logbook's missing special
    // presets, made when a window is built for it.
    std::function<void(TdbProject* logbuch)> InitialisiereSpezialLogVorgaben;
    // TLogeingamFkt.LayoutTeilFenster: draws a pane other than log, net and cluster in its state.
    std::function<void(TLogEingabeAM* owner, enumLEFenster f, bool aktiv, bool selektiert, bool mouseover)>
        LayoutTeilFenster;

    // --- middle strip and e-mail look-up
    // --- evaluation of saved call-book pages and the picture exchange (entry panes)
    // TLogeingamFkt.Callbookautoalt_SucheUndErgebnisInLEeintragen for the tab's QSO (automatic,
    // not by hand). Unset: nothing entered.
    std::function<void(TLogEingabeAM* owner, bool ueberschreiben, const String& cbCall, const String& datum)>
        CallbookAuswertung;
    // TLogeingamFkt.PositioniereBildertauschOP: fits the station's picture into the card; false
    // without one. Unset: no picture.
    std::function<bool(const String& call, TPanel* op, TPanel* karte, TImage* bild)> PositioniereBildertauschOP;
};
TLEZusatzHooks& LEZusatzHooks();
