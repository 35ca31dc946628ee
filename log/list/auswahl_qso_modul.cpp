/*
 * Ties the saved selection sets, the criteria and the column setup of the QSO selection to the
 * program's start and end. Start creates the table layout before the three objects, and Ende
 * deletes them in exactly the reverse order, setting each pointer to null.
 */
#include "log/list/auswahl_qso_modul.h"

#include "foundation/lifetime.h"
#include "log/list/auswahl_optionen.h"
#include "log/list/auswahl_werte.h"
#include "log/list/label_druck_rolle.h"
#include "log/list/listensetup.h"

namespace {

void Start() {
    NurUIThread("log.list.auswahl Start");
    InitDatAuswahlWerte();
    oSpeicherQSOOptionenFkt = new TSpeicherQSOOptionenFkt();
    oAuswahlQSOOptionenFkt = new TAuswahlQSOOptionenFkt();
    oAuswahlQSOListensetupFkt = new TAuswahlQSOListensetupFkt();
}

void Ende() {
    NurUIThread("log.list.auswahl Ende");
    delete oAuswahlQSOListensetupFkt;
    oAuswahlQSOListensetupFkt = nullptr;
    delete oAuswahlQSOOptionenFkt;
    oAuswahlQSOOptionenFkt = nullptr;
    delete oSpeicherQSOOptionenFkt;
    oSpeicherQSOOptionenFkt = nullptr;
    DoneDatAuswahlWerte();
}

}  // namespace

TModul AuswahlQSOModul() {
    TModul m;
    m.Name = "log.list.auswahl";
    m.Braucht = {"entry.panes", "core.facade"};
    m.Start = Start;
    m.Ende = Ende;
    m.Hooks = [](THookListe& l) { l.Rolle(LabelDruckAuswahlRolle()); };
    // One pointer left over is enough to count as alive, so an incomplete teardown shows as well.
    m.Lebt = [] {
        return oDatAuswahlWerte != nullptr || oSpeicherQSOOptionenFkt != nullptr || oAuswahlQSOOptionenFkt != nullptr ||
               oAuswahlQSOListensetupFkt != nullptr;
    };
    return m;
}
