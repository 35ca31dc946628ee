// Shared by the window's menu, pane, options-bar and keyer sources: the objects of the hooks, the
// builders called from the window's build, and small helpers.
#pragma once

#include "entry/window/le_teile.h"
#include "entry/window/le_zusatz_hooks.h"
#include "platform/vcl/menus.h"

class TLogEingabeAM;
struct TLERechtsIDRec;
class TLogeingamControlRechtsCtrl;

// The window's parts (none: absent) and the program's keyer.
TLELayout* LELayout(TLogEingabeAM* w);
TLEExtern* LEExtern(TLogEingabeAM* w);
TLECat* LECat(TLogEingabeAM* w);
TLELog* LELogPane(TLogEingabeAM* w);
TLECluster* LECluster(TLogEingabeAM* w);
IKeyerSS* LEKeyer();
TLogeingamControlRechtsCtrl* LERechts(TLogEingabeAM* w);
// A trace line through the program facade (kind 0 plain, 1 in, 2 out, 11/12 timer).
void LEZusatzTrace(const String& s, Integer einaus = 0);
// A line of the program protocol.
void LEZusatzProt(const String& s);
bool LEFelderLayoutTabs(TLogEingabeAM* w);
// A new owner-drawn item of the window under parent.
TMenuItem* LEMenueEintrag(TLogEingabeAM* w, TMenuItem& parent, const String& caption, TNotifyEvent klick);
// Opens the window's right-hand panel at a group and chapter (none: 0).
void LEOeffneRechts(TLogEingabeAM* w, Integer TLERechtsIDRec::*gruppe, Integer TLERechtsIDRec::*kapitel);
// Opens the window's right-hand panel, then the group the panel names once it is built (the device
// groups get their numbers when the panel builds them). UI thread.
void LEOeffneRechtsGruppe(TLogEingabeAM* w, Integer (TLogeingamControlRechtsCtrl::*gruppe)() const);

void BaueFeldmenue(TLogEingabeAM& w);
void BaueQSLPopups(TLogEingabeAM& w);
void BaueExpressMenue(TLogEingabeAM& w);
void BaueWebpanes(TLogEingabeAM& w);
void BaueSeitenpanes(TLogEingabeAM& w);
void BaueOptionen(TLogEingabeAM& w);
void BaueCWTasten(TLogEingabeAM& w);
void BaueKleineFenster(TLogEingabeAM& w);
// The strip below the fields: middle switch column, small-window buttons, small spot list.
void BaueMitte(TLogEingabeAM& w);
// The band and mode pickers' panels, the call-list button, the "i.O." check box, the country card's handlers.
void BaueAuswahl(TLogEingabeAM& w);
// The "i.O." check box behind the QSL fields, made with the fields so that the layout places it.
void BaueCheckok(TLogEingabeAM& w);
// Without a layout object: the "i.O." box at the end of the row of the received QSL field.
void PlatziereCheckok(TLogEingabeAM& w);
// A borderless panel without caption, owned by the window.
TPanel* LEPanelNeu(TLogEingabeAM& w, TWinControl* parent, const char16_t* name, TAlign align);
