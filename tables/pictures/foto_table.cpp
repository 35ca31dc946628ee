/*
 * Opens, closes and looks up the database drivers of the picture tables. Open takes a bit set of
 * kinds and walks them in a fixed order; for each one a table description is combined with keys,
 * columns and two callbacks and handed to initTreiber. The callbacks turn a packed record into key
 * strings and column values. Drivers sit in slots of the global object, except under SQLite, where
 * GetDB hands back the caller's TrLocal. Close calls the correction hook before it lets a main
 * table go, and older SQLite tables are converted right after opening.
 */
#include "tables/pictures/foto_table.h"

#include "core/settings/setups.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "tables/pictures/tables_common.h"
#include "storage/table_family.h"

#include <algorithm>
#include <cstring>

using kv::detail::LiesShortString;

namespace {

TFotoHooks g_hooks;
ToDatFoto gDatFoto;

enum class Familie { Foto, QSL, Gruppe, Flagge };

// What OpenEine needs to know about one kind. groesse is the longest record, head plus full image
// block: 78 + 64000 = 64078 for a photo. sektion counts the same head with a smaller image share:
// 78 + 30000 = 30078.
struct TTabInfo {
    String name, ordner;
    enumTreiberTabelleGruppe art;
    Familie fam;
    Integer groesse, sektion;
    enumDBKonvertTyp konvert;
    bool konvertieren;
    bool atlasTyp;  // registered with the driver type of TestOBTreiber
};

// The length comes from the record itself, so a negative one counts as 0 and one above max as max.
// The result never reaches past the image block.
Integer Begrenzt(Integer laenge, Integer max) { return std::clamp<Integer>(laenge, 0, max); }

String Zahl(Integer i) { return IntToStr(i); }

// Serves one direction, from the record to the columns; with InBuffer set it leaves at once.
// RecSize carries the used length, so 5000 image bytes give 5078. The three callbacks below follow
// the same pattern.
void FotoZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    auto* r = static_cast<const TFotoRec*>(buf);
    F.SetWert(String(u"ADIF"), Zahl(r->ADIF));
    F.SetWert(String(u"Nr"), Zahl(r->Nr));
    F.SetWert(String(u"BildNr"), Zahl(r->BildNr));
    F.SetWert(String(u"RecSize"), Zahl(FotoLaenge(*r)));
}
void QSLZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    auto* r = static_cast<const TQSLFotoRec*>(buf);
    F.SetWert(String(u"ADIF"), Zahl(r->ADIF));
    F.SetWert(String(u"Nr"), Zahl(r->Nr));
    F.SetWert(String(u"QSLNr"), Zahl(r->QSLNr));
    F.SetWert(String(u"Titel"), LiesShortString(r->Titel));
    F.SetWert(String(u"Bemerkung"), LiesShortString(r->Bemerkung));
    F.SetWert(String(u"RecSize"), Zahl(QSLFotoLaenge(*r)));
}
void GruppeZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    auto* r = static_cast<const TQSLGruppeRec*>(buf);
    F.SetWert(String(u"aQSLNr"), Zahl(r->aQSLNr));
    F.SetWert(String(u"Name"), LiesShortString(r->Name));
    F.SetWert(String(u"RecSize"), Zahl(QSLGruppeLaenge(*r)));
}
void FlaggeZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    auto* r = static_cast<const TFlaggeRec*>(buf);
    F.SetWert(String(u"ADIF"), Zahl(r->ADIF));
    F.SetWert(String(u"RecSize"), Zahl(FlaggeLaenge(*r)));
}

// One number as a part of a key. The lengths given to keys.add in OpenEine count five characters
// for such a part: 5 for ADIF alone, 10 for two numbers, 15 for three.
String L(Integer i) { return Strings().int2link(i, true); }
// k is the place of the key among the keys.add calls in OpenEine, counted from 1. The field order
// here has to match the field list there, or key strings and index would disagree. A k other than
// 2 or 3 gives key 1.
String FotoKey(const void* rec, Integer k) {
    auto* r = static_cast<const TFotoRec*>(rec);
    if (k == 2) return L(r->ADIF) + L(r->BildNr) + L(r->Nr);
    if (k == 3) return L(r->BildNr) + L(r->Nr);
    return L(r->ADIF) + L(r->Nr);
}
// Texts are brought to a fixed width so that the number behind them starts at the same place in
// each key: 30 characters of Titel and 5 for Nr make the 35 declared for key 3. Key 5 is the
// remark alone, so pictures with the same remark share its value.
String QSLKey(const void* rec, Integer k) {
    auto* r = static_cast<const TQSLFotoRec*>(rec);
    const auto& s = Strings();
    switch (k) {
        case 2: return L(r->QSLNr) + L(r->Nr);
        case 3: return s.PadCutUpcase(LiesShortString(r->Titel), 30, true) + L(r->Nr);
        case 4: return L(r->ADIF) + L(r->Nr) + L(r->QSLNr);
        case 5: return s.PadCutUpcase(LiesShortString(r->Bemerkung), 20, true);
        default: return L(r->ADIF) + L(r->QSLNr) + L(r->Nr);
    }
}
String GruppeKey(const void* rec, Integer) {
    auto* r = static_cast<const TQSLGruppeRec*>(rec);
    return Strings().PadCut(LiesShortString(r->Name), 30, true) + L(r->aQSLNr);
}
String FlaggeKey(const void* rec, Integer) { return L(static_cast<const TFlaggeRec*>(rec)->ADIF); }

Byte FotosDa(bool atlas) {
    const auto& w = Setups().getLayout()->weitere;
    return atlas ? w.OB7FotosDa : w.KV7FotosDa;
}
String DirTemp() { return EinstellungenDir(u"DirTemp"); }

// The table of a kind; false for kinds without a table of their own.
bool TabInfo(enumFoto e, const String& ordnerVorgabe, TTabInfo& t) {
    // The branches below assign t by position. Inserting or moving a member of TTabInfo shifts the
    // values in all of them, so they have to be changed together.
    const bool atlas = kv::detail::BildNutzeOrbelle();
    const String daten = kv::detail::BildDirDaten();
    const String atlasDaten = kv::detail::BildOrbellePfadDaten();
    const bool ohneW = FotosDa(false) == 2;
    const bool atlasOhneW = FotosDa(true) == 2;
    t = {};
    t.konvert = eTreiberKonvertStd;
    switch (e) {
        // Name and folder depend on atlas, and the "W" on a separate setting for each side. With
        // atlas set and OB7FotosDa at 2 the table is QVB in the atlas folder; with atlas off and
        // KV7FotosDa at 1 it is KVBW in the data folder.
        case eADIFFoto:
            t = {atlas ? String(atlasOhneW ? u"QVB" : u"QVBW") : String(ohneW ? u"KVB" : u"KVBW"), atlas ? atlasDaten : daten,
                 atlas ? eTreiberTabFotosExtern1 : eTreiberTabFotos, Familie::Foto, 64078, 30078, eTreiberKonvertStd, true, true};
            return true;
        case eADIFFotoThumb:
            t = {atlas ? String(atlasOhneW ? u"QVBT" : u"QVBWT") : String(ohneW ? u"KVBT" : u"KVBWT"), atlas ? atlasDaten : daten,
                 atlas ? eTreiberTabUserFotosExtern1 : eTreiberTabUserFotos, Familie::Foto, 64078, 30078, eTreiberKonvertNo, false, true};
            return true;
        // The temporary table stays in DirTemp whatever atlas says, and keeps the caller's driver
        // type because its atlasTyp is false.
        case eADIFFotoTemp:
            t = {ohneW ? u"KVBTemp" : u"KVBWTemp", DirTemp(), eTreiberTabUserTempMem, Familie::Foto, 64078, 30078,
                 eTreiberKonvertNo, true, false};
            return true;
        case eQSLFotoQv:
            t = {u"QVQSL", atlas ? atlasDaten : daten, atlas ? eTreiberTabUserFotosExtern1 : eTreiberTabUserFotos, Familie::QSL,
                 64429, 30429, eTreiberKonvertStd, true, true};
            return true;
        case eQSLFotoQvThumb:
        case eVerzeichnisQSLThumb: {
            // A folder given by the caller wins, then the atlas folder, then DirTemp.
            String o = !ordnerVorgabe.empty() ? ordnerVorgabe : atlas ? atlasDaten : DirTemp();
            // The driver type follows the text of the given folder here, not the atlas flag. The
            // text is upper-cased first, so a folder spelled "Atlas" matches too.
            t = {u"QVQSLT", o, atlas ? eTreiberTabUserFotosExtern1 : eTreiberTabUserFotos, Familie::QSL, 64429, 30429,
                 eTreiberKonvertNo, false, Strings().AnsiUpperCase(ordnerVorgabe).find(u"ATLAS") != String::npos};
            return true;
        }
        case eQSLFotoKv:
            t = {u"KV6QSL", daten, eTreiberTabUserFotos, Familie::QSL, 64429, 30429, eTreiberKonvertStd, true, false};
            return true;
        case eQSLFotoKvThumb:
            t = {u"KV6QSLT", daten, eTreiberTabUserFotos, Familie::QSL, 64429, 30429, eTreiberKonvertNo, false, false};
            return true;
        case eQSLGruppe_dbneu:
        case eQSLGruppedb:
            t = {u"QVQSLG2", atlas ? atlasDaten : daten, atlas ? eTreiberTabUserFotosExtern1 : eTreiberTabUserFotos,
                 Familie::Gruppe, 64057, 30057, eTreiberKonvertStd, false, true};
            return true;
        case eFlagge:
            t = {u"KVF", daten, eTreiberTabFotos, Familie::Flagge, 32024, 2524, eTreiberKonvertStd, false, false};
            return true;
        case eFlaggeklein:
            t = {u"KVFK", daten, eTreiberTabFotos, Familie::Flagge, 32024, 1624, eTreiberKonvertStd, false, false};
            return true;
        default: return false;
    }
}

// Kinds 5 and 13 have no entry; a set with just these bits still opens a table because Normiert
// adds 7 and 4 beforehand. Since Open stops at the first failure, this order also decides which
// tables are open by then.
constexpr enumFoto kOpenOrder[] = {eADIFFoto,       eADIFFotoTemp,   eQSLFotoQv,       eQSLFotoKv,   eADIFFotoThumb,
                                   eQSLFotoQvThumb, eQSLFotoKvThumb, eQSLGruppe_dbneu, eFlaggeklein, eFlagge};
// The same ten kinds as above, but with each thumbnail table directly after its main table. A new
// kind has to go into both lists, or it would be opened and not closed.
constexpr enumFoto kCloseOrder[] = {eADIFFoto,  eADIFFotoThumb,  eADIFFotoTemp,    eQSLFotoQv,   eQSLFotoQvThumb,
                                    eQSLFotoKv, eQSLFotoKvThumb, eQSLGruppe_dbneu, eFlaggeklein, eFlagge};

// Kinds opened as another one: 5 as 7, 13 as 4.
enumsetFoto Normiert(enumsetFoto was) {
    // The old bits stay set and do no harm, as the order lists have no entry for them. Example:
    // bit 5 alone is 32 and becomes 32 + 128 = 160, which opens kind 7 once.
    if (was & FotoSet(eQSLGruppedb)) was |= FotoSet(eQSLGruppe_dbneu);
    if (was & FotoSet(eVerzeichnisQSLThumb)) was |= FotoSet(eQSLFotoQvThumb);
    return was;
}
void Melde(Integer modus, Integer wert, const String& text) {
    if (auto& h = g_hooks.Fortschritt) h(modus, wert, text);
}
}  // namespace

ToDatFoto* oDatFoto = &gDatFoto;

TFotoHooks& FotoHooks() { return g_hooks; }

// 78 is the offset of Bild in the packed record, as are 429, 57 and 24 in the functions below;
// they must move with the record layout. A BildLaenge of -1 gives 78, one of 70000 gives 64078.
Integer FotoLaenge(const TFotoRec& r) { return 78 + Begrenzt(r.BildLaenge, kFotoBildMax); }
Integer QSLFotoLaenge(const TQSLFotoRec& r) { return 429 + Begrenzt(r.BildLaenge, kFotoBildMax); }
Integer QSLGruppeLaenge(const TQSLGruppeRec& r) { return 57 + Begrenzt(r.BildLaenge, kFotoBildMax); }
Integer FlaggeLaenge(const TFlaggeRec& r) { return 24 + Begrenzt(r.BildLaenge, kFlaggeBildMax); }

// Finds the member that holds the driver of a kind; 4 and 13 share one, as do 5 and 7. A kind
// accepted by TabInfo needs a case here, because OpenEine and Close follow the pointer without
// testing it. GetDB does test it and then reports no driver.
TdbTreiber** ToDatFoto::Shared(Integer e) {
    switch (e) {
        case eADIFFoto: return &dbTreiberFotos;
        case eADIFFotoThumb: return &dbTreiberFotosThumb;
        case eADIFFotoTemp: return &dbTreiberFotosTemp;
        case eQSLFotoQv: return &dbTreiberQSLFotos;
        case eQSLFotoQvThumb:
        case eVerzeichnisQSLThumb: return &dbTreiberQSLFotosThumb;
        case eQSLFotoKv: return &dbTreiberQSLFotosKv3;
        case eQSLFotoKvThumb: return &dbTreiberQSLFotoskv3Thumb;
        case eQSLGruppedb:
        case eQSLGruppe_dbneu: return &dbTreiberQSLGruppe_neu;
        case eFlagge: return &dbTreiberFlaggen;
        case eFlaggeklein: return &dbTreiberFlaggenk;
        default: return nullptr;
    }
}

bool ToDatFoto::OpenEine(enumFoto e, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp, const String& ordner) {
    TTabInfo t;
    // A kind without a table is no failure, so Open carries on with the next one.
    if (!TabInfo(e, ordner, t)) return true;
    const enumTreiberTyp typ = t.atlasTyp ? kv::detail::BildTestOBTreiber() : TreiberTyp;
    ToKeys keys;
    std::vector<String> spalten;
    FuncBuildKey key = nullptr;
    FelderZuordnenProc zuordnen = nullptr;
    switch (t.fam) {
        case Familie::Foto:
            keys.add(10, true, u"ADIF,Nr");
            keys.add(15, true, u"ADIF,BildNr,Nr");
            keys.add(10, true, u"BildNr,Nr");
            // KonvertiereFotoTabelle recognises an older table by the missing column "hatThumb",
            // so a change of that name has to be made there as well.
            spalten = {u"ADIF:longint:KEY", u"Nr:longint:KEY",       u"BildNr:longint:KEY",   u"Image:BLOB:", u"Imageda:longint:",
                       u"Thumb:BLOB:",      u"hatImage:longint:KEY", u"hatThumb:longint:KEY", u"Rec:BLOB:"};
            key = &FotoKey;
            zuordnen = &FotoZuordnen;
            break;
        case Familie::QSL:
            keys.add(15, false, u"ADIF,QSLNr,Nr");
            keys.add(10, false, u"QSLNr,Nr");
            keys.add(35, true, u"Titel,Nr");
            keys.add(15, false, u"ADIF,Nr,QSLNr");
            keys.add(20, true, u"Bemerkung");
            spalten = {u"ADIF:longint:KEY",    u"Nr:longint:KEY", u"QSLNr:longint:KEY",    u"Titel:string:KEY",
                       u"Bemerkung:string:KEY", u"Image:BLOB:",   u"Imageda:longint:",     u"Thumb:BLOB:",
                       u"hatImage:longint:KEY", u"hatThumb:longint:KEY", u"Rec:BLOB:"};
            key = &QSLKey;
            zuordnen = &QSLZuordnen;
            break;
        case Familie::Gruppe:
            keys.add(35, true, u"Name,aQSLNr");
            spalten = {u"Name:string:KEY", u"aQSLNr:longint:KEY", u"Image:BLOB:", u"Imageda:longint:", u"Rec:BLOB:"};
            key = &GruppeKey;
            zuordnen = &GruppeZuordnen;
            break;
        case Familie::Flagge:
            keys.add(5, false, u"ADIF");
            spalten = {u"ADIF:longint:KEY", u"Rec:BLOB:"};
            key = &FlaggeKey;
            zuordnen = &FlaggeZuordnen;
            break;
    }
    // Folder and name are joined as they stand, with no separator put between them. The number of
    // keys comes from the list built above, which ties it to the cases the key callback knows.
    const Byte r = initTreiber(typ, *Shared(e), t.groesse, t.sektion, t.name, t.ordner + t.name, keys.MaxIndex, key, true, t.art,
                               t.konvert, spalten, zuordnen, TrLocal, nullptr, &keys, nullptr);
    // 2 is the one result treated as failure; the others count as opened.
    if (r == 2) return false;
    const bool fotoTabelle = e == eADIFFoto;
    // The country photo table is converted just for result 0, the temporary and the QSL tables for
    // each result that gets here. The outcome of the conversion does not change the return value,
    // so the table stays open either way.
    if (t.konvertieren && typ == eTreiberSQLite && (!fotoTabelle || r == 0)) KonvertiereFotoTabelle(TrLocal);
    return true;
}

bool ToDatFoto::Open(enumsetFoto was, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp, const String& ordner) {
    // Keeps the set as the caller gave it, before Normiert adds bits.
    AktInitWas = was;
    was = Normiert(was);
    // After a failure the kinds opened earlier in the loop stay open; nothing is rolled back here.
    for (enumFoto e : kOpenOrder)
        if ((was & FotoSet(e)) && !OpenEine(e, TrLocal, TreiberTyp, ordner)) return false;
    return true;
}

void ToDatFoto::Close(enumsetFoto was, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp) {
    was = Normiert(was);
    for (enumFoto e : kCloseOrder) {
        if (!(was & FotoSet(e))) continue;
        // Has to come before SchliesseTreiber, as the correction works on a table that is still
        // open. Thumbnails, groups, flags and the temporary table get none.
        if (alles && (e == eADIFFoto || e == eQSLFotoQv || e == eQSLFotoKv)) Korrektur(eDBKorrekturClose, FotoSet(e), TreiberTyp, TrLocal);
        const bool ob = e == eADIFFoto || e == eADIFFotoThumb || e == eQSLFotoQv || e == eQSLFotoQvThumb || e == eQSLGruppe_dbneu;
        SchliesseTreiber(ob ? kv::detail::BildTestOBTreiber() : TreiberTyp, *Shared(e), alles, TrLocal);
    }
}

TdbTreiber* ToDatFoto::GetDB(Integer e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal, bool test) {
    // With test set, kinds 1 to 7 and 15 are looked up under the driver type of BildTestOBTreiber
    // instead of the one passed in.
    if (test && ((e >= 1 && e <= 7) || e == 15)) TreiberTyp = kv::detail::BildTestOBTreiber();
    TdbTreiber* t = nullptr;
    // Under SQLite e plays no part: the caller gets its own TrLocal back, null included.
    if (TreiberTyp == eTreiberSQLite)
        t = TrLocal;
    else if (auto** s = Shared(e))
        t = *s;
    // A driver of another type is reported as none, so callers have to be ready for nullptr even
    // while the table is open.
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

// Gives the names used without the atlas; just the KV7FotosDa setting is looked at. Kinds 5 and 13
// get an empty name, since the normalising done in Open and Close does not happen here.
String ToDatFoto::GetDatName(Integer e) const {
    const bool ohneW = FotosDa(false) == 2;
    switch (e) {
        case eADIFFoto: return ohneW ? u"KVB" : u"KVBW";
        case eADIFFotoThumb: return ohneW ? u"KVBT" : u"KVBWT";
        case eADIFFotoTemp: return ohneW ? u"KVBTemp" : u"KVBWTemp";
        case eQSLFotoQv: return u"QVQSL";
        case eQSLFotoQvThumb: return u"QVQSLT";
        case eQSLFotoKv: return u"KV6QSL";
        case eQSLFotoKvThumb: return u"KV6QSLT";
        case eQSLGruppe_dbneu: return u"QVQSLG2";
        case eFlagge: return u"KVF";
        case eFlaggeklein: return u"KVFK";
        default: return {};
    }
}

void ToDatFoto::Korrektur(enumDBKorrektur Code, enumsetFoto was, enumTreiberTyp, TdbTreiber*&) {
    TKorrekturLauf lauf(inKorrektur);
    // The guard object works on inKorrektur, so a correction that gets back here while one is
    // running ends at this line.
    if (!lauf.Aktiv() || kv::detail::BildSchnellschliessen()) return;
    if (Code != eDBKorrekturClose && Code != eDBKorrekturUpdate) return;
    auto& h = g_hooks.FotoKorrektur;
    if (!h) return;
    try {
        // An exception from the hook skips the kinds after it, but is logged and goes no further,
        // so Close can still close its table.
        for (enumFoto e : {eADIFFoto, eQSLFotoQv, eQSLFotoKv})
            if (was & FotoSet(e)) h(e);
    } catch (...) {
        ProtokolliereAusnahme(u"ToDatFoto.Korrektur");
    }
}

bool ToDatFoto::KonvertiereFotoTabelle(TdbTreiber* Tr) {
    TSqLiteDriver* d = Tr ? Tr->SqLiteTreiber : nullptr;
    if (!d || !d->FDConnection) return false;
    TFDConnection& c = *d->FDConnection;
    const String tab = d->TabelleName;
    // Asks SQLite itself for the columns of the table, so the answer reflects the file and not the
    // column list in OpenEine.
    auto hatSpalte = [&](const String& s) {
        return c.ExecSQLScalar(u"SELECT count(*) FROM pragma_table_info('" + tab + u"') WHERE name=:s", {TDBValue(s)}).AsLargeInt() > 0;
    };
    bool ok = true;
    try {
        if (!hatSpalte(u"hatThumb")) {
            // "Thumb" is passed to the two rebuild steps just when the table lacks that column;
            // hatThumb and hatImage are passed in both cases.
            const String ohneThumb = hatSpalte(u"Thumb") ? String() : String(u"Thumb");
            const String text = u"Konvertiere Fototabelle " + tab;
            Melde(0, 3, text);
            // The rebuild and the reset of the marks succeed or fail together.
            c.StartTransaction();
            try {
                Melde(1, 0, u"Sicherung Fototabelle ... kann einige Minuten dauern...");
                // The two steps belong together in this order, and the second runs only if the
                // first succeeds. A false from either leads to the rollback below, like an
                // exception.
                ok = d->LoescheIndexeVonTabelle(u"hatThumb", u"hatImage", ohneThumb);
                if (ok) {
                    Melde(1, 1, u"Konvertierung Fototabelle ... kann einige Minuten dauern...");
                    ok = d->ResetIndexeFuerTabelle(u"hatThumb", u"hatImage", ohneThumb);
                }
                if (ok) {
                    Melde(1, 2, u"Initialisierung Fototabelle ... kann einige Minuten dauern...");
                    c.ExecSQL(u"UPDATE " + tab + u" SET hatImage=0, hatThumb=0");
                }
                if (ok)
                    c.Commit();
                else
                    c.Rollback();
            } catch (...) {
                // Logged before the rollback, because that can throw as well and the first cause
                // would be lost.
                ProtokolliereAusnahme(u"ToDatFoto.KonvertiereFotoTabelle");
                try {
                    c.Rollback();
                } catch (...) {
                    // The failure is written above; the connection drops the transaction anyway.
                }
                ok = false;
            }
            // Reached after a failure too, since the inner catch does not rethrow; the progress
            // display is thus ended in both cases.
            Melde(1, 3, text);
            Melde(2, 3, text);
        }
        // Also runs for tables that already had hatThumb, so missing indexes are added on a later
        // opening. A failed conversion skips it.
        if (ok) {
            for (const String& s : {String(u"hatImage"), String(u"hatThumb")}) {
                // The entry at position 0 is left out of the search, so sortkeys must hold at
                // least one element. The index number is the position less one: with four entries
                // hatImage is appended at position 4 and gets _index3, then hatThumb gets _index4.
                if (std::find(d->sortkeys.begin() + 1, d->sortkeys.end(), s) == d->sortkeys.end()) d->sortkeys.push_back(s);
                const auto n = std::find(d->sortkeys.begin() + 1, d->sortkeys.end(), s) - d->sortkeys.begin() - 1;
                // IF NOT EXISTS goes by the index name, so repeated openings cost little. The
                // number must therefore stay the same for a column from one opening to the next.
                c.ExecSQL(u"CREATE INDEX IF NOT EXISTS " + tab + u"_index" + IntToStr(Integer(n)) + u" ON " + tab + u" (" + s + u")");
            }
        }
    } catch (...) {
        ProtokolliereAusnahme(u"ToDatFoto.KonvertiereFotoTabelle");
        ok = false;
    }
    return ok;
}
