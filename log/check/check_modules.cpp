#include "log/check/check_modules.h"

#include "foundation/lifetime.h"
#include "log/check/lc_modul.h"
#include "log/check/lc_werte.h"
#include "log/check/lc_zustand.h"
#include "mainwin/window/modul_dispatcher.h"
#include "log/check/log_check_fkt.h"

namespace {

void Start() {
    NurUIThread("log.check Start");
    oLogCheckFkt = new TLogCheckFkt();
    InitDatLCWerte();
    oLCEinstellungenSpeichernFkt = new TLCEinstellungenSpeichernFkt();
    Suchabbruchangefordert = false;
    oKVModulLCFkt = new TKVModulLCFkt();
    if (oKVModulHauptFkt) KVModulHauptFkt().Registriere(eHauptModul_LC, oKVModulLCFkt);
}

void Ende() {
    NurUIThread("log.check Ende");
    if (oKVModulHauptFkt && oKVModulLCFkt) KVModulHauptFkt().Entferne(eHauptModul_LC, oKVModulLCFkt);
    delete oKVModulLCFkt;
    oKVModulLCFkt = nullptr;
    Suchabbruchangefordert = false;
    delete oLCEinstellungenSpeichernFkt;
    oLCEinstellungenSpeichernFkt = nullptr;
    DoneDatLCWerte();
    delete oLogCheckFkt;
    oLogCheckFkt = nullptr;
}

}  // namespace

TModulListe LogCheckModule() {
    TModul m;
    m.Name = "log.check";
    m.Braucht = {"log.list", "tables.qso", "tables.projects"};
    m.Start = Start;
    m.Ende = Ende;
    m.Lebt = [] { return oLogCheckFkt != nullptr || oKVModulLCFkt != nullptr || oDatLCWerte != nullptr || oLCEinstellungenSpeichernFkt != nullptr; };
    return {std::move(m)};
}
