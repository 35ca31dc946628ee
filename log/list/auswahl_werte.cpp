#include "log/list/auswahl_werte.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/lifetime.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"

#include <cstring>

ToDatAuswahlWerte* oDatAuswahlWerte = nullptr;
TSpeicherQSOOptionenFkt* oSpeicherQSOOptionenFkt = nullptr;

void InitDatAuswahlWerte() { InitDatFamilie(oDatAuswahlWerte); }
void DoneDatAuswahlWerte() { DoneDatFamilie(oDatAuswahlWerte); }

TSpeicherQSOOptionenFkt& SpeicherQSOOptionenFkt() {
    return Gestartet(oSpeicherQSOOptionenFkt, "TSpeicherQSOOptionenFkt");
}

namespace {

String NameAus(const TAuswahlWerte& r) { return AnsiToString(r.Name.view()); }

// The key of the indexed file: the name padded with blanks or cut to 20.
String NameKey(const String& s) { return Strings().PadCut(s, 20, true); }

String AuswahlWerteKey(const void* rec, Integer keynr) {
    return keynr == 1 ? NameKey(NameAus(*static_cast<const TAuswahlWerte*>(rec))) : String();
}

void AuswahlWerteZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (!InBuffer) F.SetWert(String(u"Name"), NameAus(*static_cast<TAuswahlWerte*>(buf)));
}

}  // namespace

bool ToDatAuswahlWerte::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (k != eAuswahlWerte) return true;
    ToKeys keys;
    keys.add(20, false, u"Name");
    TdbTreiber*& tr = Geteilt(k);
    if (!tr) tr = new TdbTreiber();
    static const std::vector<String> spalten = {u"Name:string:KEY", u"Rec:BLOB:"};
    const String name = GetDatName(k);
    const Byte r = initTreiber(TreiberTyp, tr, sizeof(TAuswahlWerte), sizeof(TAuswahlWerte), name,
                               EinstellungenDir(u"DirEinstellungen") + name, 1, &AuswahlWerteKey, false,
                               eTreiberTabUserEinstellungen, eTreiberKonvertStd, spalten, &AuswahlWerteZuordnen,
                               TreiberLocal, nullptr, &keys, nullptr);
    if (r == 0) InitFlush(tr, true, TreiberTyp);
    return r != 2;
}

TdbAuswahlWerteBase::TdbAuswahlWerteBase(enumAuswahlWerte typ, enumTreiberTyp treiberTyp)
    : TdbFamilie(typ, treiberTyp), Typ(typ) {
    Bilder(iRecAuswahlWerte, neuRecAuswahlWerte);
}

String TdbAuswahlWerteBase::getHauptKeyStr() {
    const String n = NameAus(iRecAuswahlWerte);
    return TreiberTyp == eTreiberIsam ? NameKey(n) : n;
}

bool TdbAuswahlWerteBase::Add() { return Typ == eAuswahlWerte && AddBild(eDBAddStd); }

bool TdbAuswahlWerteBase::Change() { return Typ == eAuswahlWerte && getDB() && ChangeBild(eDBChangeStd); }

void TdbAuswahlWerteBase::Clear() {
    if (getDB()) ClearPrim();
    std::memset(static_cast<void*>(&iRecAuswahlWerte), 0, sizeof(TAuswahlWerte));
    std::memset(static_cast<void*>(&neuRecAuswahlWerte), 0, sizeof(TAuswahlWerte));
}

String TdbAuswahlWerteBase::Name() const { return Typ == eAuswahlWerte ? NameAus(neuRecAuswahlWerte) : String(); }

void TdbAuswahlWerteBase::setName(const String& s) {
    if (Typ == eAuswahlWerte) neuRecAuswahlWerte.Name.Assign(StringToAnsi(s.substr(0, 50)));
}

String TdbAuswahlWerteBase::Bemerkung() const {
    return Typ == eAuswahlWerte ? AnsiToString(neuRecAuswahlWerte.Bemerkung.view()) : String();
}

void TdbAuswahlWerteBase::setBemerkung(const String& s) {
    if (Typ == eAuswahlWerte) neuRecAuswahlWerte.Bemerkung.Assign(StringToAnsi(s.substr(0, 200)));
}

Byte TdbAuswahlWerteBase::Art() const { return Typ == eAuswahlWerte ? neuRecAuswahlWerte.Art : 0; }

void TdbAuswahlWerteBase::setArt(Byte b) {
    if (Typ == eAuswahlWerte) neuRecAuswahlWerte.Art = b;
}

TRecAuswahlValues TdbAuswahlWerteBase::getAuswahlValues() const {
    TRecAuswahlValues v{};
    if (Typ == eAuswahlWerte) std::memcpy(&v, &neuRecAuswahlWerte.AuswahlValues, sizeof v);
    return v;
}

void TdbAuswahlWerteBase::setAuswahlValues(const TRecAuswahlValues& v) {
    if (Typ == eAuswahlWerte) std::memcpy(&neuRecAuswahlWerte.AuswahlValues, &v, sizeof v);
}

bool TdbAuswahlWerte::FindeName(const String& name) {
    if (Typ != eAuswahlWerte || !getDB()) return false;
    return FindeSatz(TreiberTyp == eTreiberIsam ? NameKey(name) : name, 1, true, eDBLimit1, String());
}

// ------------------------------------------------------------------------------------------------

void TSpeicherQSOOptionenFkt::SpeichereAuswahlwerte(const String& name, const String& bemerkung,
                                                     const TRecAuswahlValues& werte) {
    if (Trim(name).empty()) return;
    TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
    if (t.FindeName(name)) {
        t.setBemerkung(bemerkung);
        t.setAuswahlValues(werte);
        t.Change();
        return;
    }
    t.Clear();
    t.setName(name);
    t.setBemerkung(bemerkung);
    t.setAuswahlValues(werte);
    t.Add();
}

bool TSpeicherQSOOptionenFkt::LadeAuswahlwerte(const String& name, TRecAuswahlValues& werte) {
    if (Trim(name).empty()) return false;
    TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
    if (!t.FindeName(name)) return false;
    werte = t.getAuswahlValues();
    return true;
}

void TSpeicherQSOOptionenFkt::GetListeAuswahlwerte(TStrings& ts) {
    ts.Clear();
    TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
    if (!t.Erste(1, eDBLimitAll, String())) return;
    do {
        ts.Add(t.Name());
    } while (t.Naechste(false, true));
}

bool TSpeicherQSOOptionenFkt::GetAuswahlNameBemerkung(const String& name, String& bemerkung) {
    bemerkung.clear();
    if (Trim(name).empty()) return false;
    TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
    if (!t.FindeName(name)) return false;
    bemerkung = t.Bemerkung();
    return true;
}

void TSpeicherQSOOptionenFkt::LoescheAuswahlwerte(const String& name) {
    if (Trim(name).empty()) return;
    TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
    if (t.FindeName(name)) t.Loesche();
}
