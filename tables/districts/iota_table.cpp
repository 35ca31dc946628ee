/*
 * Opens the four IOTA tables, gives typed access to their records and applies fixed data
 * corrections. ToDatIOTA picks folder, driver, keys and columns for a kind and passes them to
 * initTreiber, along with callbacks that derive key text and columns from a raw record.
 * TdbIOTABase binds one record pair by Typ; its setters change the neuRec copy, and Add or Change
 * then writes it. TdbIOTA adds upper-cased look-ups, a flush mode for its writes and Korrektur,
 * which KorrigiereArten runs for the bounding boxes and the main list.
 */
#include "tables/districts/iota_table.h"

#include "core/program/program_block.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/districts/districts_setup.h"
#include "storage/record_text.h"

#include <cstring>

ToDatIOTA* oDatIOTA = nullptr;

namespace {

using kv::detail::Setze;
using kv::detail::Txt;

// Fills the two key columns from the raw record. The column list also names a Rec blob, which is
// not set here. With InBuffer set the function leaves F untouched.
void IOTAZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    const auto* r = static_cast<const TIOTA*>(buf);
    F.SetWert(String(u"Nr"), Txt(r->Nr));
    F.SetWert(String(u"Name"), Txt(r->Name));
}
void IOTAKv2Zuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    const auto* r = static_cast<const TIOTAKv2*>(buf);
    F.SetWert(String(u"Nr"), Txt(r->Nr));
    F.SetWert(String(u"Name"), Txt(r->Name));
}
void IOTAOBZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    const auto* r = static_cast<const TIOTAOB*>(buf);
    F.SetWert(String(u"Nr"), Txt(r->Nr));
    F.SetWert(String(u"Name"), Txt(r->Name));
}
void IOTAKoordZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    F.SetWert(String(u"Nr"), Txt(static_cast<const TIOTAKoord*>(buf)->nr));
}

// Key 2 is the name at 15 characters, any other number gives Nr at 6. The widths repeat those
// given to keys.add in OeffneArt, so change both together. "EU005" becomes "EU005 " with one
// blank, and a longer name is cut to its first 15 characters.
template <class R>
String KeyNrName(const void* rec, Integer keynr) {
    const auto* r = static_cast<const R*>(rec);
    return keynr == 2 ? Strings().PadCut(Txt(r->Name), 15, true) : Strings().PadCut(Txt(r->Nr), 6, true);
}
String KeyKoord(const void* rec, Integer) {
    return Strings().PadCut(Txt(static_cast<const TIOTAKoord*>(rec)->nr), 6, true);
}


// Drops the hyphen after a two-letter continent code ("EU-005" -> "EU005").
bool OhneBindestrich(String& s) {
    // The length test comes first, so empty and two-character strings come back unchanged. The
    // result tells Finde_ whether a second try with the original spelling makes sense.
    if (s.size() > 2 && s[2] == u'-') {
        s.erase(2, 1);
        return true;
    }
    return false;
}

// One fixed box, in the argument order of SetzeBox. Neither pair is sorted: AF118 runs from x1
// -2.22 to x2 -6.25, AS200 from 132 to 134.87. Code that uses the values must not take x1 for the
// smaller one.
struct TBox {
    const char16_t* nr;
    double x1, x2, y1, y2;
};
// Written by Korrektur only when the stored OC161 box differs from the values there. A row added
// here therefore does not reach tables whose OC161 box already matches. The OC161 row must repeat
// the numbers used in Korrektur, or each run would find a difference again.
const TBox kBoxen[] = {
    {u"AF118", -2.22, -6.25, 34.98, 35.93},   {u"AF119", 56.13, 56.52, -6.87, -7.3},
    {u"AS200", 132, 134.87, 32.66, 34.58},    {u"AS201", 26.17, 29.52, 40.3, 41.07},
    {u"AS202", 50.68, 50.85, 25.53, 25.78},   {u"AS203", 159.66, 165.08, 59, 62.68},
    {u"EU190", 36.5, 37.17, 80.08, 80.2},     {u"EU191", 29.75, 29.78, 45.15, 45.22},
    {u"NA247", -62.95, -63.17, 18, 18.07},    {u"NA248", -105, -123.5, 74.33, 78.83},
    {u"OC296", 131, 132, 2.66, 3.17},         {u"AN020", 179.99, 179.92, -67.25, -67.67},
    {u"AN016", -180, 180, -63, -90},          {u"OC088", 108.75, 119.33, 7.08, -4.2},
    {u"AS013", 72.5, 74, 7.25, -0.7},         {u"EU093", -1.63, 0.33, 37.38, 38.88},
    {u"SA099", -68.52, -69.25, 11.95, 12.47}, {u"EU192", 24.11, 24.18, 65.68, 65.72},
    {u"OC297", -137.08, -137.18, -23.08, -23.25}, {u"NA249", -65.15, -68, 17.8, 18.67},
    {u"NA250", -137.93, -141, 58.8, 60},      {u"AS205", 168, 174.5, 57.33, 61.81},
    {u"AS204", 151.5, 156.63, 46.67, 51},     {u"OC143", 95.07, 106.07, 5.4, -6},
    {u"OC146", 118.4, 125.18, 2, -6.45},      {u"OC161", 97, 98.55, 1.45, -0.5},
};

}  // namespace

void InitDatIOTA() { InitDatFamilie(oDatIOTA); }
void DoneDatIOTA() { DoneDatFamilie(oDatIOTA); }

// ---------------------------------------------------------------- ToDatIOTA

ToDatIOTA::ToDatIOTA() : ToDatFamilie({eIOTAStd, eIOTAKV2, eIOTAOB, eIOTAKoord}, &kv::detail::DistriktSchnellschliessen) {}

// Serves both as table name and as file name below the folder. An unknown kind gives an empty
// string.
String ToDatIOTA::GetDatName(int was) {
    switch (was) {
        case eIOTAStd: return u"KV6IOTA";
        case eIOTAKV2: return u"KVIOTA";
        case eIOTAOB: return u"QVIOTA";
        case eIOTAKoord: return u"QVIOTAK";
        default: return {};
    }
}

// Returns false when initTreiber answers 2 or when art is none of the four kinds.
bool ToDatIOTA::OeffneArt(int art, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    static const std::vector<String> spalten = {u"Nr:string:KEY", u"Name:string:KEY", u"Rec:BLOB:"};
    static const std::vector<String> spaltenKoord = {u"Nr:string:KEY", u"Rec:BLOB:"};
    const auto k = static_cast<enumIOTA>(art);
    ToKeys keys;
    keys.add(6, false, u"Nr");
    // The bounding boxes have no name field, so they get one key, and initTreiber is told 1
    // instead of 2 below.
    if (k != eIOTAKoord) keys.add(15, true, u"Name");
    // The main list and the boxes lie under DirDaten, the two older lists under DirImport. The
    // driver group follows the same split.
    const bool daten = k == eIOTAStd || k == eIOTAKoord;
    String pfad = kv::detail::DistriktOrdner(daten ? u"DirDaten" : u"DirImport") + GetDatName(k);
    auto gruppe = daten ? eTreiberTabDaten : eTreiberTabUserImport;
    bool pfadLeeren = false;
    if (k == eIOTAKoord && kv::detail::DistriktNutzeOrbelle()) {
        // The bounding boxes shared with the atlas program lie in its data folder. When that
        // folder cannot be found the own copy is used, never a file in the current folder.
        const String prog = kv::detail::DistriktOrbellePfadProg();
        const String atlas = kv::detail::DistriktOrbellePfadDaten(prog);
        if (!atlas.empty()) {
            pfad = IncludeTrailingPathDelimiter(atlas) + GetDatName(k);
            gruppe = eTreiberTabDatenExtern1;
            // True only if the atlas folder was chosen and the program path is not empty. In the
            // other cases the guard object below is built with false.
            pfadLeeren = !prog.empty();
        }
    }
    // Must stay a named local ahead of the switch: it lives until the function returns, so the
    // initTreiber calls run within its scope.
    TPfadProgLeer leer(pfadLeeren);
    // Starts as the failure code, so a kind that matches no case is reported as not opened.
    Byte r = 2;
    switch (k) {
        case eIOTAStd:
            r = initTreiber(TreiberTyp, Geteilt(k), sizeof(TIOTA), sizeof(TIOTA), GetDatName(k), pfad, 2, &KeyNrName<TIOTA>,
                            false, gruppe, eTreiberKonvertStd, spalten, &IOTAZuordnen, TreiberLocal, nullptr, &keys, nullptr);
            break;
        case eIOTAKV2:
            r = initTreiber(TreiberTyp, Geteilt(k), sizeof(TIOTAKv2), sizeof(TIOTAKv2), GetDatName(k), pfad, 2,
                            &KeyNrName<TIOTAKv2>, false, gruppe, eTreiberKonvertStd, spalten, &IOTAKv2Zuordnen, TreiberLocal,
                            nullptr, &keys, nullptr);
            break;
        case eIOTAOB:
            r = initTreiber(TreiberTyp, Geteilt(k), sizeof(TIOTAOB), sizeof(TIOTAOB), GetDatName(k), pfad, 2,
                            &KeyNrName<TIOTAOB>, false, gruppe, eTreiberKonvertStd, spalten, &IOTAOBZuordnen, TreiberLocal,
                            nullptr, &keys, nullptr);
            break;
        case eIOTAKoord:
            // The caller's TreiberTyp is ignored for the boxes. The constructor of TdbIOTABase and
            // TreiberTypArt make the same replacement; all three have to agree, or the table would
            // be opened and looked for under different drivers.
            r = initTreiber(kv::detail::DistriktOBTreiber(), Geteilt(k), sizeof(TIOTAKoord), sizeof(TIOTAKoord),
                            GetDatName(k), pfad, 1, &KeyKoord, false, gruppe, eTreiberKonvertStd, spaltenKoord,
                            &IOTAKoordZuordnen, TreiberLocal, nullptr, &keys, nullptr);
            break;
    }
    return r != 2;
}

enumTreiberTyp ToDatIOTA::TreiberTypArt(int k, enumTreiberTyp TreiberTyp) {
    return k == eIOTAKoord ? kv::detail::DistriktOBTreiber() : TreiberTyp;
}

TdbTreiber* ToDatIOTA::GetDB(int was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal, bool test) {
    // Without test the caller's driver type goes on unchanged, even for the boxes.
    if (test && was == eIOTAKoord) TreiberTyp = kv::detail::DistriktOBTreiber();
    return ToDatFamilie::GetDB(was, TreiberTyp, TreiberLocal);
}

// The parameter is a bit set, not a kind: 9 (1 + 8) covers the main list and the boxes. The bits
// of the two older lists have no effect here. Each block ends the life of its db before the next
// one starts.
void ToDatIOTA::KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) {
    if (was & IOTASet(eIOTAKoord)) {
        TdbIOTA db(eIOTAKoord, kv::detail::DistriktOBTreiber(), eDBFlushNein);
        db.Korrektur();
    }
    if (was & IOTASet(eIOTAStd)) {
        TdbIOTA db(eIOTAStd, TreiberTyp, eDBFlushNein);
        db.Korrektur();
    }
}

// ---------------------------------------------------------------- TdbIOTABase

TdbIOTABase::TdbIOTABase(enumIOTA typ, enumTreiberTyp treiberTyp)
    : TdbFamilie(typ, typ == eIOTAKoord ? kv::detail::DistriktOBTreiber() : treiberTyp), Typ(typ) {
    // Binds the record pair once, at construction. The accessors choose their record by Typ, so
    // changing Typ later would make them work on a pair the base class was not given.
    switch (Typ) {
        case eIOTAStd: Bilder(iRecIOTA, neuRecIOTA); break;
        case eIOTAKV2: Bilder(iRecIOTAKv2, neuRecIOTAKv2); break;
        case eIOTAOB: Bilder(iRecIOTAOB, neuRecIOTAOB); break;
        default: Bilder(iRecIOTAKoord, neuRecIOTAKoord); break;
    }
}

// Built from the iRec copy. The setters write to neuRec, so SetNr alone does not alter this key
// and the row can still be found under its former number.
String TdbIOTABase::getHauptKeyStr() {
    String nr;
    switch (Typ) {
        case eIOTAStd: nr = Txt(iRecIOTA.Nr); break;
        case eIOTAKV2: nr = Txt(iRecIOTAKv2.Nr); break;
        case eIOTAOB: nr = Txt(iRecIOTAOB.Nr); break;
        default: nr = Txt(iRecIOTAKoord.nr); break;
    }
    // An indexed file keys the number padded to 6 characters: re-finding needs the same text.
    return Strings().PadCut(nr, 6, TreiberTyp == eTreiberIsam);
}

bool TdbIOTABase::Change(enumDBChangeTyp Fast) { return ChangeBild(Fast); }
bool TdbIOTABase::Add() { return AddBild(eDBAddStd); }
void TdbIOTABase::Clear() { ClearBild(); }

// For key 1 the number is looked up without its hyphen first: "EU-005" is tried as "EU005". Other
// keys pass s on as it is, without cutting or padding.
bool TdbIOTABase::Finde_(const String& s, Integer key, bool updateNeuRec) {
    const bool isam = TreiberTyp == eTreiberIsam;
    if (key != 1) return FindeSatz(s, key, updateNeuRec, eDBLimit1, {});
    String k = s;
    const bool gekuerzt = OhneBindestrich(k);
    bool r = FindeSatz(Strings().PadCut(k, 6, isam), 1, updateNeuRec, eDBLimit1, {});
    // Second try with the spelling as given, for rows stored with the hyphen. It is skipped if no
    // hyphen was removed, since the same text would be sought again.
    if (!r && gekuerzt) r = FindeSatz(Strings().PadCut(s, 6, isam), 1, updateNeuRec, eDBLimit1, {});
    return r;
}

// Unlike Finde_, there is no second try with the hyphen and no padding to the key width.
bool TdbIOTABase::Search_(const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, Integer key, const String& SQLZusatz) {
    String k = s;
    if (key == 1) OhneBindestrich(k);
    return SearchMitIndex(k, key, dbLimit, gleich, SQLZusatz);
}

bool TdbIOTABase::ErsteNr(enumDBLimitTyp dbLimit) { return Erste(1, dbLimit, {}); }

String TdbIOTABase::Nr() const {
    switch (Typ) {
        case eIOTAStd: return Txt(neuRecIOTA.Nr);
        case eIOTAKV2: return Txt(neuRecIOTAKv2.Nr);
        case eIOTAOB: return Txt(neuRecIOTAOB.Nr);
        default: return Txt(neuRecIOTAKoord.nr);
    }
}
// The lengths repeat the qkstring sizes in the header: 20 in the main list, 6 in the other
// records. Change them together with the fields.
void TdbIOTABase::SetNr(const String& s) {
    switch (Typ) {
        case eIOTAStd: Setze(neuRecIOTA.Nr, 20, s); break;
        case eIOTAKV2: Setze(neuRecIOTAKv2.Nr, 6, s); break;
        case eIOTAOB: Setze(neuRecIOTAOB.Nr, 6, s); break;
        default: Setze(neuRecIOTAKoord.nr, 6, s); break;
    }
}
// Konv2MW runs on reading, while SetName stores its text without a counterpart, so the value read
// back may differ from the stored one. The boxes have no name and give an empty string.
String TdbIOTABase::Name() const {
    switch (Typ) {
        case eIOTAStd: return Strings().Konv2MW(Txt(neuRecIOTA.Name));
        case eIOTAKV2: return Strings().Konv2MW(Txt(neuRecIOTAKv2.Name));
        case eIOTAOB: return Strings().Konv2MW(Txt(neuRecIOTAOB.Name));
        default: return {};
    }
}
void TdbIOTABase::SetName(const String& s) {
    switch (Typ) {
        case eIOTAStd: Setze(neuRecIOTA.Name, 255, s); break;
        case eIOTAKV2: Setze(neuRecIOTAKv2.Name, 30, s); break;
        case eIOTAOB: Setze(neuRecIOTAOB.Name, 30, s); break;
        default: break;
    }
}
String TdbIOTABase::Bemerkung() const { return Typ == eIOTAStd ? Txt(neuRecIOTA.Bemerkung) : String(); }
void TdbIOTABase::SetBemerkung(const String& s) {
    if (Typ == eIOTAStd) Setze(neuRecIOTA.Bemerkung, 255, s);
}
Char TdbIOTABase::Geaendert() const {
    // A zero byte means that no mark is set. It is returned as 0 before the conversion, which
    // would otherwise work on a NUL character.
    if (Typ != eIOTAStd || neuRecIOTA.geaendert == 0) return 0;
    return AnsiToString(std::string_view(&neuRecIOTA.geaendert, 1))[0];
}
void TdbIOTABase::SetGeaendert(Char c) {
    if (Typ != eIOTAStd) return;
    const AnsiString a = c ? StringToAnsi(String(1, c)) : AnsiString(1, '\0');
    // The field holds one ANSI byte, so just the first byte of the converted text is kept. An
    // empty conversion result is stored as zero, the same as no mark.
    neuRecIOTA.geaendert = a.empty() ? '\0' : a[0];
}
bool TdbIOTABase::Bestaetigt_() const { return Typ == eIOTAStd && neuRecIOTA.bestaetigt_ != 0; }
void TdbIOTABase::SetBestaetigt(bool b) {
    // True is stored as 255, but any non-zero byte reads back as true.
    if (Typ == eIOTAStd) neuRecIOTA.bestaetigt_ = b ? 255 : 0;
}
// The other kinds answer 0.0, which is also a possible coordinate; check Typ first where the
// difference matters. The setters below do nothing for those kinds.
double TdbIOTABase::x1() const { return Typ == eIOTAKoord ? neuRecIOTAKoord.x1 : 0.0; }
double TdbIOTABase::x2() const { return Typ == eIOTAKoord ? neuRecIOTAKoord.x2 : 0.0; }
double TdbIOTABase::y1() const { return Typ == eIOTAKoord ? neuRecIOTAKoord.y1 : 0.0; }
double TdbIOTABase::y2() const { return Typ == eIOTAKoord ? neuRecIOTAKoord.y2 : 0.0; }
void TdbIOTABase::setx1(double v) {
    if (Typ == eIOTAKoord) neuRecIOTAKoord.x1 = v;
}
void TdbIOTABase::setx2(double v) {
    if (Typ == eIOTAKoord) neuRecIOTAKoord.x2 = v;
}
void TdbIOTABase::sety1(double v) {
    if (Typ == eIOTAKoord) neuRecIOTAKoord.y1 = v;
}
void TdbIOTABase::sety2(double v) {
    if (Typ == eIOTAKoord) neuRecIOTAKoord.y2 = v;
}

// ---------------------------------------------------------------- TdbIOTA

TdbIOTA::TdbIOTA(enumIOTA typ, enumTreiberTyp treiberTyp, enumDBFlushMode f) : TdbIOTABase(typ, treiberTyp), flush(f) {}

// The third argument asks for neuRec to be updated by a hit. Korrektur and SetzeBox rely on this:
// they find a row, alter single fields and call Change.
bool TdbIOTA::FindeNr(const String& s) { return Finde_(Strings().AnsiUpperCase(s), 1, true); }

bool TdbIOTA::SearchNr(const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    return Search_(Strings().AnsiUpperCase(s), dbLimit, gleich, 1, {});
}

bool TdbIOTA::SearchName(const String& s, const String& SQLZusatz) {
    return Search_(Strings().AnsiUpperCase(s), eDBLimit1, eDBSearchGleich, 2, SQLZusatz);
}

bool TdbIOTA::CopyFrom(TdbIOTA& db2, enumDBcopyWie wie) {
    // Both sides must be the main list, as neuRecIOTA is the one record copied.
    if (Typ != eIOTAStd || db2.Typ != eIOTAStd) return false;
    if (wie == eDBcopyAdd) Clear();
    neuRecIOTA = db2.neuRecIOTA;
    if (wie == eDBcopyAdd) return Add();
    if (wie == eDBcopyChange) return Change(eDBChangeFast);
    // With any other mode the record is copied in memory and nothing is written.
    return true;
}

bool TdbIOTA::Add() {
    if (!getDB()) return false;
    const auto alt = getFlushPrim();
    // The flush mode of this object holds for this one write; the mode found before is put back
    // afterwards. Change below does the same.
    setFlushPrim(flush);
    const bool r = TdbIOTABase::Add();
    setFlushPrim(alt);
    return r;
}

bool TdbIOTA::Change(enumDBChangeTyp Fast) {
    if (!getDB()) return false;
    const auto alt = getFlushPrim();
    setFlushPrim(flush);
    const bool r = TdbIOTABase::Change(Fast);
    setFlushPrim(alt);
    return r;
}

// Returns true only if the row existed with exactly these four values. The row is written in every
// case, and the result of Add or Change is not reported.
bool TdbIOTA::SetzeBox(const String& nr, double a1, double a2, double b1, double b2) {
    if (!FindeNr(nr)) {
        Clear();
        SetNr(nr);
        setx1(a1);
        setx2(a2);
        sety1(b1);
        sety2(b2);
        Add();
        return false;
    }
    // Must be worked out before the setters overwrite the stored values. Exact comparison works
    // because the fields are doubles and the same literals are passed in on each run.
    const bool gleich = x1() == a1 && x2() == a2 && y1() == b1 && y2() == b2;
    setx1(a1);
    setx2(a2);
    sety1(b1);
    sety2(b2);
    Change(eDBChangeFast);
    return gleich;
}

void TdbIOTA::Korrektur() {
    if (kv::detail::DistriktSchnellschliessen()) return;
    if (Typ == eIOTAKoord) {
        // The OC161 box doubles as a marker. If it already holds these values the other box
        // corrections are skipped; if it was missing or different it is written here and the block
        // runs.
        if (!SetzeBox(u"OC161", 97, 98.55, 1.45, -0.5)) {
            // The sign test makes the flip happen once: after y1 has become positive, a further
            // run leaves the row alone. The x1 test below works the same way in the other
            // direction.
            if (FindeNr(u"AF065") && y1() < 0) {
                sety1(-y1());
                sety2(-y2());
                Change(eDBChangeFast);
            }
            for (const char16_t* nr : {u"EU005", u"EU120"}) {
                if (FindeNr(nr) && x1() > 0) {
                    setx1(-x1());
                    Change(eDBChangeFast);
                }
            }
            for (const auto& b : kBoxen) SetzeBox(b.nr, b.x1, b.x2, b.y1, b.y2);
            // ifnull turns NULL into an empty text, so rows with a missing number go as well as
            // those with an empty one.
            LoescheSQL(u"ifnull (Nr,'') = ''");
        }
        return;
    }
    if (Typ != eIOTAStd) return;
    // The corrected name of EU054 is the marker for the main list. If it is already there, or the
    // group does not exist at all, nothing below is done.
    if (!FindeNr(u"EU054") || Name() == u"IF9-AEGADIAN ISLANDS") return;
    // PadCut limits the seven characters to six, so the key sought is "EU189" plus one blank. A
    // hit is stored again without the blank.
    if (Finde_(u"EU189  ", 1, true)) {
        SetNr(u"EU189");
        Change(eDBChangeFast);
    }
    // EU054 has to stay last. Its name is the marker tested above, so a run that breaks off
    // earlier is repeated in full the next time.
    const std::pair<const char16_t*, const char16_t*> namen[] = {{u"OC018", u"T33-BANABA"},
                                                                {u"OC013", u"E51-RAROTONGA"},
                                                                {u"OC014", u"E52-MANIHIKI"},
                                                                {u"EU051", u"IE9-USTICA ISLAND"},
                                                                {u"EU054", u"IF9-AEGADIAN ISLANDS"}};
    for (const auto& [nr, name] : namen) {
        if (FindeNr(nr)) {
            SetName(name);
            Change(eDBChangeFast);
        }
    }
}
