/*
 * Keeps named sets of selection criteria in a SQLite table, one row per name. The shared table
 * layout must exist first: InitDatAuswahlWerte creates it at module start, and OeffneArt sets up
 * its driver with the key on the name and the column list. Each operation then builds its own
 * short-lived record object, looks the row up by name and reads or writes its image, so no row
 * position is carried from one call to the next.
 */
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

bool ToDatAuswahlWerte::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    // A kind other than eAuswahlWerte counts as success without opening anything.
    if (k != eAuswahlWerte) return true;
    ToKeys keys;
    keys.add(20, false, u"Name");
    // A reference to the shared slot, so a driver created here stays there and the next call for
    // this kind finds it instead of making another.
    TdbTreiber*& tr = Geteilt(k);
    if (!tr) tr = new TdbTreiber();
    static const std::vector<String> spalten = {u"Name:string:KEY", u"Rec:BLOB:"};
    const String name = GetDatName(k);
    const Byte r = initTreiber(TreiberTyp, tr, sizeof(TAuswahlWerte), sizeof(TAuswahlWerte), name,
                               EinstellungenDir(u"DirEinstellungen") + name, 1, &TdbAuswahlWerteBase::Schluessel, false,
                               eTreiberTabUserEinstellungen, eTreiberKonvertStd, spalten, &TdbAuswahlWerteBase::Zuordnen,
                               TreiberLocal, nullptr, &keys, nullptr);
    // Flushing is set up only for result 0. Result 2 alone is reported as failure; other values
    // count as opened.
    if (r == 0) InitFlush(tr, true, TreiberTyp);
    return r != 2;
}

TdbAuswahlWerteBase::TdbAuswahlWerteBase(enumAuswahlWerte typ, enumTreiberTyp treiberTyp)
    : TdbNamensWerte(typ, treiberTyp), Typ(typ) {}

TRecAuswahlValues TdbAuswahlWerteBase::getAuswahlValues() const {
    // Zeroed first, so a record of another kind yields defined bytes rather than leftovers.
    TRecAuswahlValues v{};
    if (Typ == eAuswahlWerte) std::memcpy(&v, &neuRecBild.AuswahlValues, sizeof v);
    return v;
}

void TdbAuswahlWerteBase::setAuswahlValues(const TRecAuswahlValues& v) {
    if (Typ == eAuswahlWerte) std::memcpy(&neuRecBild.AuswahlValues, &v, sizeof v);
}

// ------------------------------------------------------------------------------------------------

void TSpeicherQSOOptionenFkt::SpeichereAuswahlwerte(const String& name, const String& bemerkung,
                                                     const TRecAuswahlValues& werte) {
    if (Trim(name).empty()) return;
    TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
    // When the name exists, only remark and criteria are replaced in the row just found, and
    // Change writes it back. Otherwise a new row is added, so saving twice under one name leaves a
    // single set.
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
    // The list was emptied before this, so a table without rows gives an empty list. Erste already
    // stands on the first row, hence the loop that adds a name before it moves on.
    if (!t.Erste(1, eDBLimitAll, String())) return;
    do {
        ts.Add(t.Name());
    } while (t.Naechste(false, true));
}

bool TSpeicherQSOOptionenFkt::GetAuswahlNameBemerkung(const String& name, String& bemerkung) {
    // Cleared before the checks, so a false result comes with an empty remark, whereas
    // LadeAuswahlwerte leaves its output untouched.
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
