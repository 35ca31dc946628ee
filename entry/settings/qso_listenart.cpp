/*
 * Maps a list kind to the table kind that holds its QSOs, with a plain switch that reads no shared
 * state.
 */
#include "entry/settings/qso_listenart.h"

enumLbWas TDatenQSOFkt::GetShowQSOlbwas(enumShowLogWas was) {
    switch (was) {
    case eShowZuvuzev: return eLbLog;
    case eShowEingang: return eLbQsoEing;
    case eShowLogCheckKomfortsuche: return eLbQSO;
    case eShowLogCheckSchnellsuche: return eLbLogLCS;
    case eShowLabelLog: return eLbLabelLog;
    case eShowLabelQSO: return eLbLabelQSO;
    case eShowFiGesamt: return eLbFiGesamt;
    case eShowFiVorauswahl: return eLbFiVorauswahl;
    case eShowFiAuswahl: return eLbFiAuswahl;
    case eShowFiEingereicht: return eLbFiEingereicht;
    case eShowFiBestaetigt: return eLbFiBestaetigt;
    case eShowFiGesperrt: return eLbFiGesperrt;
    // A list kind without a case of its own, such as one added later, reads from the log.
    default: return eLbLog;
    }
}
