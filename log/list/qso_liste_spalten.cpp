// The QSO list controller: moving columns by drag and drop and saving the list state.
#include "log/list/qso_liste.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/headerctrl.h"
#include "storage/project/project_records.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// Moves the column at position von so that it ends up at position nach, both counted from 1 to 52,
// and stores the new order in the project. It returns false and changes nothing if the list, the
// view or a position does not qualify.
bool TDatenQSOBrowPrimCtrl::VerschiebeSpalte(Integer von, Integer nach) {
    if (!KV7Fkt(eKV7FktAllg) || !dbProjectFest) return false;
    if (ID != 39 && ID != 41 && ID != 42 && ID != 68) return false;
    // All work is done on this local copy. folge points into it, so nothing reaches the project
    // before setLL.
    TLZuvuzev ll = dbProjectFest->getLL_();
    Byte* basis = reinterpret_cast<Byte*>(&ll);
    Byte* folge = nullptr;
    enumLbWas art = eLbLog;
    switch (eShowLogWas) {
    case eShowZuvuzev: folge = basis + offsetof(TLZuvuzev, LBSpaltenIndexe), art = eLbLog; break;
    case eShowEingang: folge = basis + offsetof(TLZuvuzev, QESpaltenIndexe), art = eLbQsoEing; break;
    case eShowLogCheckKomfortsuche: folge = basis + offsetof(TLZuvuzev, QSOLCKSpaltenIndexe), art = eLbQSO; break;
    case eShowLogCheckSchnellsuche: folge = basis + offsetof(TLZuvuzev, LCSSpaltenIndexe), art = eLbLogLCS; break;
    default: return false;  // the award evaluation's lists keep their orders in the evaluation
    }
    if (von < 1 || von > 52 || nach < 1 || nach > 52) return false;
    // A list still on its standard order takes that order as the one to change.
    if (folge[0] == 0)
        for (Integer i = 1; i <= 52; ++i) folge[i - 1] = static_cast<Byte>(std::max<Integer>(0, dbProjectFest->SpaltenNr2GlobCNr(i, art, true)));
    Byte neu[52];
    std::memcpy(neu, folge, 52);
    const Byte eintrag = neu[von - 1];
    // Taking the entry out closes the gap, and the second shift opens a new one. Moving 2 to 4 in
    // 5, 7, 9, 11 gives 5, 9, 11 and then 5, 9, 11, 7. The ranges overlap, hence memmove.
    std::memmove(neu + von - 1, neu + von, static_cast<size_t>(52 - von));
    neu[51] = 0;
    std::memmove(neu + nach, neu + nach - 1, static_cast<size_t>(52 - nach));
    neu[nach - 1] = eintrag;
    std::memcpy(folge, neu, 52);
    dbProjectFest->setLL(ll);
    dbProjectFest->Change(eDBChangeStd, u"TDatenQSOBrowPrimCtrl.VerschiebeSpalte");
    ProgrammFkt().MeldunganAlle(WMLERechtsAktualisieren, 0, 0, String());
    return true;
}

// The refresh runs whether or not the move was accepted, so the list then shows the stored order
// again.
void TDatenQSOBrowPrimCtrl::SpalteVerschoben(Integer von, Integer nach, bool auffrischen) {
    VerschiebeSpalte(von, nach);
    if (!auffrischen || !brow) return;
    brow->Wechsle_Sortierung(true);
    // Remembers the record so that the rebuilt list can return to it.
    const Integer ref = brow->dbFeld ? brow->dbFeld->getWorkRefNr() : brow->GetCurrentDatRef();
    brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
}

// Turns a grid column into a position for VerschiebeSpalte. With an indicator, column 1 gives 1 -
// 1 + 1 = 1; with an extra column in front, column 2 gives 1. That front column itself gives 0,
// which VerschiebeSpalte refuses.
Integer TDatenQSOBrowPrimCtrl::GridSpalteZuPosition(Integer gridspalte) {
    if (!brow) return 0;
    TDBGrid* g = brow->DatenGrid();
    const Integer ind = g && (g->Options() & dgIndicator) ? 1 : 0;
    const bool vorne = (oSetups && Setups().getAnimation()->Flaggenlist && eShowLogWas == eShowZuvuzev) || eShowLogWas == eShowFiGesamt;
    return gridspalte - ind + (vorne ? 0 : 1);
}

void TDatenQSOBrowPrimCtrl::VerbindeSpaltenVerschieben() {
    if (!brow) return;
    if (TDBGrid* g = brow->DatenGrid())
        g->OnColumnMoved = [this](TObject*, Integer von, Integer nach) {
            SpalteVerschoben(GridSpalteZuPosition(von), GridSpalteZuPosition(nach), false);
        };
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get())) {
        // Header sections count from 0 and positions from 1. Either section may be null, and then
        // nothing is moved.
        dl->HeaderDragDrop = [this](TObject*, THeaderSection* von, THeaderSection* nach, bool& erlaubt) {
            erlaubt = true;
            if (von && nach) SpalteVerschoben(von->Index() + 1, nach->Index() + 1, true);
        };
        dl->SpaltenverschiebenErlaubt();
    }
}

// Both handlers capture this, so they must be removed before the controller goes while the browser
// lives on.
void TDatenQSOBrowPrimCtrl::TrenneSpaltenVerschieben() {
    if (!brow) return;
    if (TDBGrid* g = brow->DatenGrid()) g->OnColumnMoved = nullptr;
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get())) dl->HeaderDragDrop = nullptr;
}

void TDatenQSOBrowPrimCtrl::SchreibeSpalten() {
    if (!brow) return;
    // The number is fixed before saving and set afterwards: 68 or 41 in direct mode, otherwise the
    // BrowID the list already had.
    const Integer nr = LCdirektmode ? (KV7Fkt(eKV7FktAllg) ? 68 : 41) : brow->BrowID;
    brow->speicher_in_registry();
    brow->BrowID = nr;
}
