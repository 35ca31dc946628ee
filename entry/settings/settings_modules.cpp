#include "entry/settings/settings_modules.h"

#include "core/settings/setup_services.h"
#include "entry/panes/panes_hooks.h"
#include "entry/settings/band_auswahl.h"
#include "entry/settings/log_vorgaben.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

namespace {

void Start() {
    InitDatLogVorgaben();
    if (!oAuswahlBandFkt) oAuswahlBandFkt = new TAuswahlBandFkt();
    TLogVorgabenHooks& h = LogVorgabenHooks();
    h.Finde = [](const String& name, TLogVorgabe& rec) {
        TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
        if (!t.FindeName(name)) return false;
        rec = t.getRec();
        return true;
    };
    h.Hinzu = [](const String& name, const TLogVorgabe& rec) {
        TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
        t.Clear();
        t.setRec(rec);
        t.setName(name);
        return t.Add();
    };
    h.Aendere = [](const String& name, const TLogVorgabe& rec) {
        TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
        if (!t.FindeName(name)) return false;
        t.setRec(rec);
        t.setName(name);
        return t.Change(true);
    };
    // The settings read the own locator of the paper and express presets.
    SetupHooks().LogVorgabeEigLoc = [](const String& name) {
        TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
        return t.FindeName(name) ? Trim(AnsiToString(t.getRec().L_.amEigLoc.Ansi())) : String();
    };
}

void Ende() {
    LogVorgabenHooks() = TLogVorgabenHooks{};
    SetupHooks().LogVorgabeEigLoc = nullptr;
    delete oAuswahlBandFkt;
    oAuswahlBandFkt = nullptr;
    DoneDatLogVorgaben();
}

}  // namespace

TModulListe EntrySettingsModule() {
    TModul m;
    m.Name = "entry.settings";
    m.Braucht = {"entry.panes", "storage.sqlite", "core.settings", "tables.ref"};
    m.Start = Start;
    m.Ende = Ende;
    m.Lebt = [] { return oAuswahlBandFkt != nullptr || oDatLogVorgaben != nullptr; };
    return {m};
}
