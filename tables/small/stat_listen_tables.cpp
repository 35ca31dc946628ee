/*
 * Stores list definitions, result lines and a set of distinct values as fixed-size records: each
 * image travels whole in a "Rec" column, and its key fields are also copied into columns of their
 * own. The layout classes open the drivers in OeffneArt and pass them the key builders and column
 * mappers of the kind. The record classes hold a stored image and an edit image; setters touch the
 * edit image alone, and Add or Change writes it out. Keys that locate an existing row come from
 * the stored image, so a key field can be edited before Change. Indexed files need padded keys of
 * fixed width, while SQLite mostly takes the text as it stands, which is why many methods branch
 * on TreiberTyp.
 */
#include "tables/small/stat_listen_tables.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "storage/record_text.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/sqlite/sqlite_felder.h"

#include <cstring>
#include <vector>

ToDatStatListe* oDatStatListe = nullptr;
ToDatSpecTemp* oDatSpecTemp = nullptr;

namespace {

using kv::detail::Setze;
using kv::detail::Txt;

// A zero byte means "no character" and gives an empty text, not a text that holds character 0.
String Zeichen(char c) { return c ? AnsiToString(std::string(1, c)) : String(); }
// Keeps the first byte of the ANSI form; a character that converts to nothing is stored as 0.
char AusZeichen(Char c) {
    const AnsiString a = StringToAnsi(String(1, c));
    return a.empty() ? '\0' : a[0];
}
Char ZuZeichen(char c) { return c ? AnsiToString(std::string(1, c))[0] : Char(0); }

// Indexed files: the kind letter and the name padded or cut to 20, upper-cased.
String ListeKey(const void* rec, Integer) {
    // Letter 'A' and name "Dxcc" give "A", then "DXCC" padded to 20: 21 characters, the key length
    // that OeffneArt declares.
    const auto* r = static_cast<const TStatListe*>(rec);
    return Zeichen(r->ListTyp) + Strings().PadCutUpcase(Txt(r->Name), 20, true);
}
String TempKey(const void* rec, Integer) {
    // Letter case is kept here, unlike in the other two key builders.
    return Strings().PadCut(Txt(static_cast<const TStatTemp*>(rec)->Stat), 8, true);
}
String SpecKey(const void* rec, Integer) {
    return Strings().PadCutUpcase(Txt(static_cast<const TSpecTemp*>(rec)->Wert), 8, true);
}

// With InBuffer false the record is on its way to the database. The two key fields are then copied
// out of the image, because SQL cannot search inside the BLOB.
void ListeZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;  // the image comes whole from "Rec"
    const auto* r = static_cast<const TStatListe*>(buf);
    F.SetWert(String(u"ListTyp"), Zeichen(r->ListTyp));
    F.SetWert(String(u"Name"), Txt(r->Name));
}
// Stat is the one field SQL has to see; the text parts and the remaining fields stay inside the
// image.
void TempZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    F.SetWert(String(u"Stat"), Txt(static_cast<const TStatTemp*>(buf)->Stat));
}
void SpecZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    F.SetWert(String(u"Wert"), Txt(static_cast<const TSpecTemp*>(buf)->Wert));
}

// True is stored as 0xFF, not as 1. The getters test for nonzero, so they accept either.
Byte Flag(bool b) { return b ? 0xFF : 0x00; }

}  // namespace

void InitDatStatListe() { InitDatFamilie(oDatStatListe); }
void DoneDatStatListe() { DoneDatFamilie(oDatStatListe); }
void InitDatSpecTemp() { InitDatFamilie(oDatSpecTemp); }
void DoneDatSpecTemp() { DoneDatFamilie(oDatSpecTemp); }

// ---------------------------------------------------------------- ToDatStatListe

ToDatStatListe::ToDatStatListe() : ToDatFamilie({eStatListe, eStatListeTemp}, &EinstellungenSchnellschliessen) {}

// An unknown number gives an empty name. eStatListeKv2 has a name here although OeffneArt refuses
// to open that kind.
String ToDatStatListe::GetDatName(int was) {
    switch (was) {
        case eStatListe: return u"KV6STATL";
        case eStatListeKv2: return u"KVSTATL";
        case eStatListeTemp: return u"KVSTATT";
        default: return {};
    }
}

// Opens one of two kinds whose parameters are chosen side by side. Result 2 of initTreiber is the
// one treated as failure; on result 0 the correction is started as well, and only for the
// definitions.
bool ToDatStatListe::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (k != eStatListe && k != eStatListeTemp) return false;
    static const std::vector<String> spaltenListe = {u"Name:string:KEY", u"ListTyp:ansichar:KEY", u"Rec:BLOB:"};
    static const std::vector<String> spaltenTemp = {u"Stat:string:KEY", u"Rec:BLOB:"};
    const bool liste = k == eStatListe;
    ToKeys keys;
    // The lengths must match the key builders: 21 is the kind letter plus the 20 characters from
    // ListeKey, 8 is the width to which TempKey pads or cuts.
    if (liste)
        keys.add(21, false, u"ListTyp,Name");
    else
        keys.add(8, false, u"Stat");
    const String name = GetDatName(k);
    const Integer groesse = liste ? Integer(sizeof(TStatListe)) : Integer(sizeof(TStatTemp));
    const String ordner = EinstellungenDir(liste ? u"DirStatistik" : u"DirTemp");
    // Record size, key builder, columns and mapper must all belong to the same kind: the builders
    // and mappers cast the raw buffer to their record type without checking it.
    const Byte r =
        initTreiber(TreiberTyp, Geteilt(k), groesse, groesse, name, ordner + name, 1, liste ? &ListeKey : &TempKey,
                    false, liste ? eTreiberTabUserStatistik2 : eTreiberTabUserTempMem,
                    liste ? eTreiberKonvertStd : eTreiberKonvertNo, liste ? spaltenListe : spaltenTemp,
                    liste ? &ListeZuordnen : &TempZuordnen, TreiberLocal, nullptr, &keys, nullptr);
    if (r == 0 && liste) Korrektur(eDBKorrekturStartImmer, StatListeSet(eStatListe), TreiberTyp);
    return r != 2;
}

// The stored definitions need no repair: nothing is changed.
void ToDatStatListe::KorrigiereArten(unsigned, enumTreiberTyp) {}

// ---------------------------------------------------------------- TdbStatListeBase

TdbStatListeBase::TdbStatListeBase(enumStatListe typ, enumTreiberTyp treiberTyp)
    : TdbFamilie(typ, treiberTyp), Typ(typ) {
    // Tells the base class which pair of images this object works on. eStatListeKv2 gets the
    // definition pair too, but its accessors answer empty because istListe() and istTemp() are
    // both false.
    if (istTemp())
        Bilder(iRecStatListeTemp, neuRecStatListeTemp);
    else
        Bilder(iRecStatListe, neuRecStatListe);
}

// Built from the stored image, so a name changed with SetName still leads to the row as it was
// read. The form of a definition's key must stay the same as in FindeListe.
String TdbStatListeBase::getHauptKeyStr() {
    const bool isam = TreiberTyp == eTreiberIsam;
    if (istTemp()) return Strings().PadCut(Txt(iRecStatListeTemp.Stat), 8, isam);
    return Zeichen(iRecStatListe.ListTyp) + sqlTrenner() +
           (isam ? Strings().PadCutUpcase(Txt(iRecStatListe.Name), 20, true) : Txt(iRecStatListe.Name));
}

// A definition or line whose key is taken is refused (eDBAddFast: the caller keeps them distinct).
bool TdbStatListeBase::Add(enumDBAddTyp e) {
    if (!getDB()) return false;
    if (e != eDBAddFast) {
        // Both images are copied before the duplicate search and put back after it, whether or not
        // a row was found. Whatever the search loads, AddBild still writes what the caller
        // entered, and a refused caller keeps its input.
        const auto i = iRec();
        const auto n = neuRec();
        std::vector<Byte> altI(i.begin(), i.end()), altN(n.begin(), n.end());
        // The searched key comes from the edit image, because the stored image need not describe
        // the new row.
        const bool da = istTemp() ? FindeSatz(Strings().PadCut(Txt(neuRecStatListeTemp.Stat), 8,
                                                               TreiberTyp == eTreiberIsam),
                                              1, false, eDBLimit1, String())
                                  : FindeListe(ZuZeichen(neuRecStatListe.ListTyp), Txt(neuRecStatListe.Name), false);
        std::memcpy(i.data(), altI.data(), altI.size());
        std::memcpy(n.data(), altN.data(), altN.size());
        if (da) return false;
    }
    return AddBild(e);
}

// The text columns compare without letter case; a definition's name is compared as it stands.
bool TdbStatListeBase::FindeListe(Char typ, const String& name, bool updateNeuRec) {
    if (!istListe()) return false;
    const bool isam = TreiberTyp == eTreiberIsam;
    const String key = String(1, typ) + sqlTrenner() + (isam ? Strings().PadCutUpcase(name, 20, true) : name);
    // Indexed files decide by the upper-cased key of fixed width; the additional binary condition
    // below is for SQLite.
    if (isam) return FindeSatz(key, 1, updateNeuRec, eDBLimit1, String());
    TdbTreiber* t = getDB();
    if (!t || !t->SqLiteTreiber) return false;
    // The key search alone would take "Dx" and "DX" for the same name; the binary comparison
    // leaves just the exact one. Passing the name as a parameter means that quotes in it need no
    // escaping.
    t->SqLiteTreiber->SetZusatzParameter(u"kvstatlname", TDBValue(name));
    return FindeSatz(key, 1, updateNeuRec, eDBLimit1, u"(Name = :kvstatlname COLLATE BINARY)");
}

// Result lines go straight to ChangeBild. A definition is found under its old name and then
// overwritten: with "A" in the stored image and "B" in the edit image, row "A" is located and
// becomes "B". False is returned if the row no longer exists.
bool TdbStatListeBase::Change() {
    if (!getDB()) return false;
    if (istTemp()) return ChangeBild(eDBChangeFast);
    // Re-find the stored row by its exact name, keeping the edit image.
    const auto n = neuRec();
    std::vector<Byte> altN(n.begin(), n.end());
    const bool da = FindeListe(ZuZeichen(iRecStatListe.ListTyp), Txt(iRecStatListe.Name), false);
    // Put back before the result is tested, so the caller's edits survive a failed search too.
    std::memcpy(n.data(), altN.data(), altN.size());
    if (!da) return false;
    void* p = getPRec(true);
    if (!p) return false;
    // The write takes its data from the driver's record buffer, which after the search holds the
    // old row; the edit image has to replace it first.
    std::memcpy(p, n.data(), n.size());
    if (!ChangePrim(eDBChangeStd, 0)) return false;
    // Follows only after a successful write. From then on the stored image must carry the new
    // name, or the next Change would look for the old one.
    std::memcpy(iRec().data(), n.data(), n.size());
    return true;
}
void TdbStatListeBase::Clear() { ClearBild(); }

Char TdbStatListeBase::ListTyp() const { return istListe() ? ZuZeichen(neuRecStatListe.ListTyp) : Char(0); }
void TdbStatListeBase::SetListTyp(Char c) {
    if (istListe()) neuRecStatListe.ListTyp = AusZeichen(c);
}
String TdbStatListeBase::Name() const { return istListe() ? Txt(neuRecStatListe.Name) : String(); }
void TdbStatListeBase::SetName(const String& s) {
    if (istListe()) Setze(neuRecStatListe.Name, s);
}
// Callers count from 1 to 100 and the array from 0, so band 1 is Baender[0]. An index outside the
// range answers false here and is ignored by the setter.
bool TdbStatListeBase::getBaender(Integer i) const { return istListe() && i >= 1 && i <= 100 && neuRecStatListe.Baender[i - 1]; }
void TdbStatListeBase::setBaender(Integer i, bool b) {
    if (istListe() && i >= 1 && i <= 100) neuRecStatListe.Baender[i - 1] = Flag(b);
}
bool TdbStatListeBase::getModi(Integer i) const { return istListe() && i >= 1 && i <= 100 && neuRecStatListe.Modi[i - 1]; }
void TdbStatListeBase::setModi(Integer i, bool b) {
    if (istListe() && i >= 1 && i <= 100) neuRecStatListe.Modi[i - 1] = Flag(b);
}

// Generates the getter and setter of one flag byte. Accessor and field may be named differently,
// as with auchdeleted and the field deleted, so both are given.
#define KV_FLAG(get, set, feld)                                                   \
    bool TdbStatListeBase::get() const { return istListe() && neuRecStatListe.feld; } \
    void TdbStatListeBase::set(bool b) {                                          \
        if (istListe()) neuRecStatListe.feld = Flag(b);                           \
    }
KV_FLAG(bandoben, setBandoben, BandOben)
KV_FLAG(statname, setStatname, StatName)
KV_FLAG(EintragCall, setEintragCall, EintragCall)
KV_FLAG(EintragDatum, setEintragDatum, EintragDatum)
KV_FLAG(nurBestaetigteQSO, setNurBestaetigteQSO, nurBestaetigt)
KV_FLAG(AuchLeere, setAuchLeere, AuchLeere)
KV_FLAG(alleModi, setAlleModi, AlleModi)
KV_FLAG(alleBaender, setAlleBaender, allebaender)
KV_FLAG(Gitter, setGitter, Gitter)
KV_FLAG(auchdeleted, setAuchdeleted, deleted)
KV_FLAG(EntfBeam, setEntfBeam, EntfBeam)
KV_FLAG(nurnichtgearbeitet, setNurnichtgearbeitet, nurnichtgearbeitet)
KV_FLAG(nurNichtBestaetigt, setNurNichtBestaetigt, nurnichtbestaetigt)
KV_FLAG(Template, setTemplate, templ)
#undef KV_FLAG

#define KV_ZEICHEN(get, set, feld)                                                              \
    Char TdbStatListeBase::get() const { return istListe() ? ZuZeichen(neuRecStatListe.feld) : Char(0); } \
    void TdbStatListeBase::set(Char c) {                                                        \
        if (istListe()) neuRecStatListe.feld = AusZeichen(c);                                   \
    }
KV_ZEICHEN(WorkedChar, setWorkedChar, WorkedChar)
KV_ZEICHEN(ConfirmedChar, setConfirmedChar, ConfirmedChar)
KV_ZEICHEN(NullChar, setNullChar, NullChar)
KV_ZEICHEN(SchriftGrad, setSchriftGrad, Schriftgrad)
#undef KV_ZEICHEN

Byte TdbStatListeBase::EintragBreite() const { return istListe() ? neuRecStatListe.EintragBreite : Byte(0); }
void TdbStatListeBase::setEintragBreite(Byte b) {
    if (istListe()) neuRecStatListe.EintragBreite = b;
}
Integer TdbStatListeBase::getSpalten(Integer n) const {
    return istListe() && n >= 1 && n <= 100 ? Integer(neuRecStatListe.spalten[n - 1]) : 0;
}
// The value is kept in 16 bits: w must lie between -32768 and 32767 to be read back unchanged.
void TdbStatListeBase::setSpalten_(Integer n, Integer w) {
    if (istListe() && n >= 1 && n <= 100) neuRecStatListe.spalten[n - 1] = std::int16_t(w);
}
void TdbStatListeBase::ClearSpalten() {
    if (istListe()) std::memset(neuRecStatListe.spalten, 0, sizeof neuRecStatListe.spalten);
}
double TdbStatListeBase::LocUmkreis() const { return istListe() ? double(neuRecStatListe.locumkreis) : 0.0; }
// Stored in single precision, so a value such as 0.1 comes back slightly different and should not
// be compared for equality.
void TdbStatListeBase::setLocUmkreis(double d) {
    if (istListe()) neuRecStatListe.locumkreis = float(d);
}
String TdbStatListeBase::State() const { return istListe() ? Txt(neuRecStatListe.state) : String(); }
void TdbStatListeBase::setState(const String& s) {
    if (istListe()) Setze(neuRecStatListe.state, s);
}
String TdbStatListeBase::StatBestaetigtZeichen() const {
    return istListe() ? Txt(neuRecStatListe.StatBestaetigtZeichen) : String();
}
void TdbStatListeBase::SetStatBestaetigtZeichen(const String& s) {
    if (istListe()) Setze(neuRecStatListe.StatBestaetigtZeichen, s);
}

String TdbStatListeBase::Stat() const { return istTemp() ? Txt(neuRecStatListeTemp.Stat) : String(); }
void TdbStatListeBase::SetStat(const String& s) {
    if (istTemp()) Setze(neuRecStatListeTemp.Stat, s);
}
String TdbStatListeBase::Zeile() const {
    if (!istTemp()) return {};
    const TStatTemp& r = neuRecStatListeTemp;
    return Txt(r.Zeile1) + Txt(r.Zeile2) + Txt(r.Zeile3) + Txt(r.Zeile4);
}
void TdbStatListeBase::SetZeile(const String& s) {
    if (!istTemp()) return;
    TStatTemp& r = neuRecStatListeTemp;
    qkstring255* teile[4] = {&r.Zeile1, &r.Zeile2, &r.Zeile3, &r.Zeile4};
    for (int i = 0; i < 4; ++i) {
        // Part i starts at character i * 255: a text of 300 characters puts 255 into Zeile1 and 45
        // into Zeile2. Parts beyond the end are set to empty, otherwise Zeile() would append
        // remains of a longer earlier text. The test before substr is also needed because substr
        // throws when the start lies past the end.
        const size_t von = size_t(i) * 255;
        Setze(*teile[i], von < s.size() ? s.substr(von, 255) : String());
    }
}
// Sets the first part alone; whatever the other three hold stays, and Zeile() joins it behind the
// new text.
void TdbStatListeBase::SetStatNameS(const String& s) {
    if (istTemp()) Setze(neuRecStatListeTemp.Zeile1, s);
}
String TdbStatListeBase::DXCC() const { return istTemp() ? Txt(neuRecStatListeTemp.DXCC) : String(); }
void TdbStatListeBase::SetDXCC(const String& s) {
    if (istTemp()) Setze(neuRecStatListeTemp.DXCC, s);
}
bool TdbStatListeBase::Del() const { return istTemp() && neuRecStatListeTemp.del; }
void TdbStatListeBase::setDel(bool b) {
    if (istTemp()) neuRecStatListeTemp.del = Flag(b);
}

// ---------------------------------------------------------------- ToDatSpecTemp, TdbSpecTempBase

ToDatSpecTemp::ToDatSpecTemp() : ToDatFamilie({eSpecTemp}, &EinstellungenSchnellschliessen) {}

// The declared key length of 8 must match the width SpecKey produces. As with the lists, result 2
// is the failure; no correction is started for this table.
bool ToDatSpecTemp::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (k != eSpecTemp) return false;
    static const std::vector<String> spalten = {u"Wert:string:KEY", u"Rec:BLOB:"};
    ToKeys keys;
    keys.add(8, false, u"Wert");
    const String name = GetDatName(k);
    const Byte r = initTreiber(TreiberTyp, Geteilt(k), Integer(sizeof(TSpecTemp)), Integer(sizeof(TSpecTemp)), name,
                               EinstellungenDir(u"DirTemp") + name, 1, &SpecKey, false, eTreiberTabUserTempMem,
                               eTreiberKonvertNo, spalten, &SpecZuordnen, TreiberLocal, nullptr, &keys, nullptr);
    return r != 2;
}

TdbSpecTempBase::TdbSpecTempBase(enumTreiberTyp treiberTyp) : TdbFamilie(eSpecTemp, treiberTyp) {
    Bilder(iRecSpecTemp, neuRecSpecTemp);
}

// Taken from the stored image, so setWert does not change the key. Indexed files need the form
// that SpecKey wrote: "abc" becomes "ABC" padded to 8.
String TdbSpecTempBase::getHauptKeyStr() {
    const String w = Txt(iRecSpecTemp.Wert);
    return TreiberTyp == eTreiberIsam ? Strings().PadCutUpcase(w, 8, true) : w;
}
bool TdbSpecTempBase::Change(enumDBChangeTyp Fast) { return getDB() && ChangeBild(Fast); }
// A value already in the set is refused (eDBAddFast: the caller keeps the values distinct).
bool TdbSpecTempBase::Add(enumDBAddTyp Fast) {
    if (!getDB()) return false;
    if (Fast != eDBAddFast) {
        // The value is read and both images are saved before the search, then restored whatever it
        // finds, so AddBild writes the caller's record and not a row the search has loaded.
        const String w = Txt(neuRecSpecTemp.Wert);
        const auto i = iRec();
        const auto n = neuRec();
        std::vector<Byte> altI(i.begin(), i.end()), altN(n.begin(), n.end());
        const bool da = FindeWertPrim(w, false);
        std::memcpy(i.data(), altI.data(), altI.size());
        std::memcpy(n.data(), altN.data(), altN.size());
        if (da) return false;
    }
    return AddBild(Fast);
}
void TdbSpecTempBase::Clear() { ClearBild(); }
String TdbSpecTempBase::Wert() const { return Txt(neuRecSpecTemp.Wert); }
void TdbSpecTempBase::setWert(const String& s) { Setze(neuRecSpecTemp.Wert, s); }

// SQLite gets the plain value as key plus a binary comparison, which keeps "Ab" and "AB" apart.
// Indexed files search by the padded upper-case key alone.
bool TdbSpecTempBase::FindeWertPrim(const String& s, bool updateNeuRec) {
    if (!getDB()) return false;
    if (TreiberTyp == eTreiberIsam) return FindeSatz(Strings().PadCutUpcase(s, 8, true), 1, updateNeuRec, eDBLimit1, String());
    TdbTreiber* t = getDB();
    if (!t->SqLiteTreiber) return false;
    t->SqLiteTreiber->SetZusatzParameter(u"kvspecwert", TDBValue(s));
    return FindeSatz(s, 1, updateNeuRec, eDBLimit1, u"(Wert = :kvspecwert COLLATE BINARY)");
}
