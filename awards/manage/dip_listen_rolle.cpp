/*
 * Keeps the program-wide role objects for the award lists and the filter dialog, each built on a
 * null object declared just before it, so a call works before a real one registers.
 */
#include "awards/manage/dip_listen_rolle.h"

#include "foundation/modul_fehlt.h"

namespace {
TDipListenNull g_listenNull;
TRolle<IDipListen> g_listen("IDipListen", "kv_awards", g_listenNull);
TDipFilterEingabeNull g_eingabeNull;
TRolle<IDipFilterEingabe> g_eingabe("IDipFilterEingabe", "kv_awards", g_eingabeNull);
}  // namespace

TRolle<IDipListen>& DipListenRolle() { return g_listen; }
TRolle<IDipFilterEingabe>& DipFilterEingabeRolle() { return g_eingabe; }

bool TDipFilterEingabeNull::Zeige(TComponent*, Integer, bool, bool, Integer) {
    ZeigeModulFehlt(u"Diplom-Filter bearbeiten");
    return false;
}
