#include "tables/ref/ref_modules.h"

#include "core/settings/setups.h"
#include "core/store/setup_store.h"
#include "foundation/services.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"
#include "tables/ref/protocol_service.h"
#include "tables/ref/ref_settings.h"

namespace {

// Stored mode-group codes (0 CW, 1 phone, 2 digital, 3 other, 4 FM) and the groups of ToModi.
Byte GruppenCode(enumModeGruppe g) {
    switch (g) {
    case eModeGruppeFM: return 4;
    case eModeGruppePhone: return 1;
    case eModeGruppeDigi: return 2;
    case eModeGruppeSonst: return 3;
    default: return 0;
    }
}
enumModeGruppe GruppeVonCode(Byte c) {
    switch (c) {
    case 1: return eModeGruppePhone;
    case 2: return eModeGruppeDigi;
    case 3: return eModeGruppeSonst;
    case 4: return eModeGruppeFM;
    default: return eModeGruppeCW;
    }
}
// The modes 101..106: RTTY, AMTOR, Pactor, FAX, SSTV, ATV.
Char SonderMode(std::size_t i) { return static_cast<Char>(101 + i); }

TSetupModi ModiLesen() {
    const ToModi& m = Modi();
    TSetupModi s;
    for (std::size_t i = 0; i < s.ModiZus.size(); ++i) s.ModiZus[i] = m.GetModiZus(static_cast<Integer>(i));
    for (std::size_t j = 0; j < s.ModiZusTab.size(); ++j) s.ModiZusTab[j] = m.GetModiZusTab(static_cast<Integer>(j));
    for (Integer i = 0; i < m.AnzEinzelModiAlt(); ++i) s.EinzelModiAlt.push_back(m.GetEinzelModiAlt(i));
    s.ModeNamen = {m.getModeRTTY(), m.getModeAMTOR(), m.getModePactor(), m.getModeFAX(), m.getModeSSTV(), m.getModeATV()};
    for (std::size_t i = 0; i < s.ModeGruppen.size(); ++i) s.ModeGruppen[i] = GruppenCode(m.GetModeGruppe(SonderMode(i)));
    return s;
}

void ModiSetzen(const TSetupModi& s) {
    ToModi& m = Modi();
    // Every list comes from the record, also when its first ones are empty: the load puts FT4 and
    // FT8 into the list of the RTTY mode of a fresh record.
    m.ClearModiZus();
    for (std::size_t i = 0; i < s.ModiZus.size(); ++i) m.AddModiZus(s.ModiZus[i], static_cast<Integer>(i));
    if (!s.ModiZusTab[0].empty()) {
        m.ClearModiZusTab();
        for (const String& t : s.ModiZusTab) m.AddModiZusTab(t);
    }
    if (!s.EinzelModiAlt.empty()) {
        m.ClearEinzelModiAlt();
        for (const String& e : s.EinzelModiAlt) m.AddEinzelModiAlt(e);
    }
    const auto& n = s.ModeNamen;
    if (!n[0].empty()) m.setModeRTTY(n[0]);
    if (!n[1].empty()) m.setModeAMTOR(n[1]);
    if (!n[2].empty()) m.setModePactor(n[2]);
    if (!n[3].empty()) m.setModeFAX(n[3]);
    if (!n[4].empty()) m.setModeSSTV(n[4]);
    if (!n[5].empty()) m.setModeATV(n[5]);
    // A code that stands for the mode's present group leaves it alone (groups without a code of
    // their own read as 0).
    for (std::size_t i = 0; i < s.ModeGruppen.size(); ++i)
        if (s.ModeGruppen[i] <= 4 && s.ModeGruppen[i] != GruppenCode(m.GetModeGruppe(SonderMode(i))))
            m.SetModeGruppe(SonderMode(i), GruppeVonCode(s.ModeGruppen[i]));
}

template <class T>
TModul Objekt(const char* name, int rang, T*& o) {
    TModul m;
    m.Name = name;
    m.Rang = rang;
    m.Braucht = {"foundation.woerterbuch"};
    m.Start = [&o] {
        if (!o) o = new T();
    };
    m.Ende = [&o] {
        delete o;
        o = nullptr;
    };
    m.Lebt = [&o] { return o != nullptr; };
    return m;
}

void RefStart() {
    RegistriereRefTabellen();
    TSetupStoreDienste& s = SetupStoreDienste();
    s.ModiLesen = ModiLesen;
    s.ModiSetzen = ModiSetzen;
    s.EigLocSetzen = [](const String& loc) { Locator().SetLaengeBreiteSetup(loc); };
    s.BandgrenzenSetzen = [](Byte iaru) { Baender().SetBandgrenzenIARU(iaru); };
}

void RefEnde() {
    const TSetupStoreDienste vorgabe = SetupStoreStandardDienste();
    TSetupStoreDienste& s = SetupStoreDienste();
    s.ModiLesen = vorgabe.ModiLesen;
    s.ModiSetzen = vorgabe.ModiSetzen;
    s.EigLocSetzen = vorgabe.EigLocSetzen;
    s.BandgrenzenSetzen = vorgabe.BandgrenzenSetzen;
    TReferenzHooks h = ReferenzHooks();
    h.BandStrTest = nullptr;
    h.ModeStrTest = nullptr;
    h.CheckLocPrim = nullptr;
    SetReferenzHooks(std::move(h));
}

}  // namespace

TModulListe TablesRefModule() {
    TModulListe l;
    l.push_back(Objekt("tables.baender", eRangBaender, oBaender));
    l.push_back(Objekt("tables.modi", eRangModi, oModi));
    l.push_back(Objekt("tables.locator", eRangLocator, oLocator));
    l.push_back(Objekt("tables.protokoll", eRangFrei, oProtSS));
    // What the string service and the settings store ask of the three objects.
    TModul ref;
    ref.Name = "tables.ref";
    ref.Braucht = {"tables.baender", "tables.modi", "tables.locator", "core.settings"};
    ref.Start = RefStart;
    ref.Ende = RefEnde;
    l.push_back(std::move(ref));
    return l;
}
