/*
 * Keeps the statistics counters of each logbook in a table of its own, named after the logbook's
 * number. The layout class assigns logbooks to a fixed set of slots; indexed files share the
 * driver in the slot, while SQLite works through the driver the caller holds in TreiberLocal. A
 * record object looks for an open driver, opens the table if there is none, and closes it again
 * only in that case. Add and Change copy the edit image into the driver's record buffer before
 * writing. After LockDB, which acts on indexed files only, the images are bypassed and fields and
 * navigation work directly on the driver's buffer. The correction run after opening is supplied
 * from outside through SetStatistikHooks.
 */
#include "tables/small/statistics_tables.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"
#include "storage/storage_hooks.h"
#include "tables/projects/project_base.h"
#include "storage/table_family.h"

#include <cstddef>
#include <cstring>
#include <exception>
#include <utility>

ToDatStatistik* oDatStatistik = nullptr;

// A second call keeps the existing object and with it the drivers that are already open.
void ErzeugeDatStatistik() {
    if (!oDatStatistik) oDatStatistik = new ToDatStatistik();
}

void FreigebeDatStatistik() {
    delete oDatStatistik;
    // Cleared because record objects test this pointer: one that is destroyed later then skips its
    // Close.
    oDatStatistik = nullptr;
}

namespace {

// Built at first use, so hooks can be set even while other global objects are still being
// initialised.
TStatistikHooks& Hooks() {
    static TStatistikHooks h;
    return h;
}

// A length-prefixed text of up to n characters in a raw field.
String Text(const Byte* p, int n) {
    // Byte 0 holds the length. A length larger than the field, say 200 in a field of 15, is
    // limited to n so that reading does not run into the next field.
    return AnsiToString(std::string_view(reinterpret_cast<const char*>(p + 1), p[0] > n ? size_t(n) : size_t(p[0])));
}
// Cuts to n bytes: 20 characters put into a field of 15 leave the first 15 and a length of 15.
// Bytes behind the text keep their old content, so readers must go by the length.
void SetText(Byte* p, int n, const String& s) {
    const AnsiString a = StringToAnsi(s);
    const size_t k = a.size() > size_t(n) ? size_t(n) : a.size();
    p[0] = Byte(k);
    if (k) std::memcpy(p + 1, a.data(), k);
}
// A single-byte character as a one-character text, empty for 0.
String Zeichen(char c) { return c ? AnsiToString(std::string(1, c)) : String(); }
char ErstesZeichen(const String& s) {
    const AnsiString a = StringToAnsi(s);
    return a.empty() ? '\0' : a[0];
}

String Pad(const String& s, Byte n) { return Strings().PadCut(s, n, true); }
// The step through Byte keeps codes above 127 positive: a signed char of -28 becomes 228 and not
// 65508. Unlike Zeichen it also returns a character for 0, which keeps the keys at their fixed
// width.
String ZeichenKey(char c) { return String(1, char16_t(Byte(c))); }

// Key texts of the indexed files.
String StatistikKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TStatistik*>(rec);
    const String typ = ZeichenKey(r->STyp);
    const String name = Pad(Text(r->SName, 15), 15);
    const String dxcc = Pad(Text(r->DXCC, 6), 6);
    const String mcsZeichen = r->mcs ? ZeichenKey(r->mcs) : String(u" ");
    // Both forms are 13 characters long: \x01 and 12 of ModeS when mcs is set, otherwise a blank,
    // the mode code and 11 blanks.
    const String modusTeil = r->mcs ? String(1, u'\x01') + Pad(Text(r->ModeS, 12), 12)
                                    : String(u" ") + ZeichenKey(r->ModeCode) + String(11, u' ');
    const String band = ZeichenKey(r->BandCode), mode = ZeichenKey(r->ModeCode);
    // The widths must equal the lengths declared in Open. Key 1 is 1 + 15 + 13 + 1 = 30 and key 2
    // is 1 + 15 + 1 + 1 + 1 = 19; keys 4 to 6 are keys 1 to 3 with the 6 characters of DXCC
    // inserted after the type.
    switch (keynr) {
    case 1: return typ + name + modusTeil + band;
    case 2: return typ + name + mcsZeichen + band + mode;
    case 3: return typ + mode + band + name;
    case 4: return typ + dxcc + name + modusTeil + band;
    case 5: return typ + dxcc + name + mcsZeichen + band + mode;
    case 6: return typ + dxcc + mode + band + name;
    case 7: return Strings().int2link(r->autore, true);
    default: return {};
    }
}

// Works in both directions: with InBuffer false the record is spread over the columns, otherwise
// it is filled from them. A new field has to be added to both halves.
void StatistikZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TStatistik*>(buf);
    if (!InBuffer) {
        F.SetWert(String(u"autore"), IntToStr(r->autore));
        F.SetWert(String(u"STyp"), Zeichen(r->STyp));
        F.SetWert(String(u"SName"), Text(r->SName, 15));
        F.SetWert(String(u"Modecode"), Zeichen(r->ModeCode));
        F.SetWert(String(u"Bandcode"), Zeichen(r->BandCode));
        F.SetWert(String(u"ModeS"), Text(r->ModeS, 12));
        // An unset mcs is written as "0"; the reading half turns that text back into a zero byte.
        F.SetWert(String(u"amcs"), r->mcs ? Zeichen(r->mcs) : String(u"0"));
        F.SetWert(String(u"DXCC"), Text(r->DXCC, 6));
        // A derived column that lets one index cover both kinds of mode: ModeS if mcs is set, the
        // mode code if not. It is not read back, since both sources have columns of their own.
        F.SetWert(String(u"ModecodeModeS"), r->mcs ? Text(r->ModeS, 12) : Zeichen(r->ModeCode));
        F.SetWert(String(u"worked"), IntToStr(r->worked));
        F.SetWert(String(u"confirmed"), IntToStr(r->confirm));
        F.SetWert(String(u"confirms"), Text(r->confirms, 5));
        F.SetWert(String(u"EUWorked"), IntToStr(r->EuWorked));
        F.SetWert(String(u"EUconfirm"), IntToStr(r->EuConfirm));
        return;
    }
    // Text that is no number, including an empty one, is read as 0 here and in the counters below.
    r->autore = StrToIntDef(F.getWert(String(u"autore")), 0);
    r->STyp = ErstesZeichen(F.getWert(String(u"STyp")));
    SetText(r->SName, 15, F.getWert(String(u"SName")));
    r->ModeCode = ErstesZeichen(F.getWert(String(u"Modecode")));
    r->BandCode = ErstesZeichen(F.getWert(String(u"Bandcode")));
    SetText(r->ModeS, 12, F.getWert(String(u"ModeS")));
    const String m = F.getWert(String(u"amcs"));
    r->mcs = m == u"0" ? '\0' : ErstesZeichen(m);
    SetText(r->DXCC, 6, F.getWert(String(u"DXCC")));
    r->worked = StrToIntDef(F.getWert(String(u"worked")), 0);
    r->confirm = StrToIntDef(F.getWert(String(u"confirmed")), 0);
    SetText(r->confirms, 5, F.getWert(String(u"confirms")));
    r->EuWorked = StrToIntDef(F.getWert(String(u"EUWorked")), 0);
    r->EuConfirm = StrToIntDef(F.getWert(String(u"EUconfirm")), 0);
}

// Indexed files: the number of a new row, one above the highest; the record buffer is kept.
Integer NaechsteNummer(TdbTreiber& tr) {
    auto* p = static_cast<TStatistik*>(tr.trGetPRec(false));
    if (!p) return 0;
    TStatistik sicher;
    std::memcpy(&sicher, p, sizeof(TStatistik));
    Integer nr = 1;
    if (tr.trLetzte(7, eDBLimit1)) nr = p->autore + 1;
    std::memcpy(p, &sicher, sizeof(TStatistik));
    return nr;
}

String StatistikOrdner() {
    return EinstellungenDir(u"DirStatistik");
}

// Without a logbook the number is 0, which leads to the table KVST0000.
Integer LogbuchNr(TdbProjectBase* p) { return p ? p->autore() : 0; }

}  // namespace

void SetStatistikHooks(TStatistikHooks h) { Hooks() = std::move(h); }
const TStatistikHooks& StatistikHooks() { return Hooks(); }

// ---- layout ----

ToDatStatistik::~ToDatStatistik() {
    // The slots are closed as indexed files; SQLite drivers belong to the callers. The empty
    // pointer merely fills the reference parameter for a local driver.
    TdbTreiber* keiner = nullptr;
    for (int i = 1; i <= kStatistikSlots; ++i) {
        if (!DatStatistik[i].Treiber) continue;
        SchliesseTreiber(eTreiberIsam, DatStatistik[i].Treiber, true, keiner);
        delete DatStatistik[i].Treiber;
        DatStatistik[i].Treiber = nullptr;
    }
}

String ToDatStatistik::GetDatName(enumStatistik was) { return was == eStatistikKV ? String(u"KVST") : String(); }

// Pads to at least four digits and does not cut longer numbers: 7 gives KVST0007, 12345 gives
// KVST12345.
String ToDatStatistik::TabellenName(Integer ProjectNr) {
    String n = IntToStr(ProjectNr);
    if (n.size() < 4) n.insert(0, 4 - n.size(), u'0');
    return u"KVST" + n;
}

// Slots count from 1, so 0 can mean "not found". Searching for -1 finds a free slot.
int ToDatStatistik::SlotVon(Integer ProjectNr) const {
    for (int i = 1; i <= kStatistikSlots; ++i)
        if (DatStatistik[i].ProjectNr == ProjectNr) return i;
    return 0;
}

bool ToDatStatistik::Open(TdbProjectBase* dbProjectFest, enumsetStatistik was, TdbTreiber*& TreiberLocal,
                          bool /*MitMeldung*/, enumTreiberTyp TreiberTyp) {
    if (!(was & StatistikSet(eStatistikKV))) return true;
    const Integer nr = LogbuchNr(dbProjectFest);
    // The order of these calls fixes the key numbers 1 to 7 used by StatistikKey and by the
    // navigation calls; changing it would pair lengths and columns with the wrong key texts.
    ToKeys keys;
    keys.add(30, true, u"STyp,SName,amcs,ModecodeModeS,Bandcode");
    keys.add(19, true, u"STyp,SName,amcs,Bandcode,ModeCode");
    keys.add(18, true, u"STyp,Modecode,Bandcode,SName");
    keys.add(36, true, u"STyp,DXCC,SName,amcs,ModecodeModeS,Bandcode");
    keys.add(25, true, u"STyp,DXCC,SName,amcs,Bandcode,Modecode");
    keys.add(24, true, u"STyp,DXCC,Modecode,Bandcode,SName");
    keys.add(5, true, u"autore AUTOKEY");
    const String name = TabellenName(nr);

    // The slot that already serves this logbook comes first, so several record objects share one
    // driver; a free slot is taken only if there is none.
    int slot = SlotVon(nr);
    if (!slot) slot = SlotVon(-1);
    if (!slot) {
        // Every slot serves another logbook: the table of this one cannot be kept.
        kv::detail::StorageMeldung(
            Uebersetze(u"Die Statistik dieses Logbuchs kann nicht geöffnet werden: es sind bereits 100 Logbücher mit "
                       u"Statistik geöffnet."));
        return false;
    }
    StatDriverItem& s = DatStatistik[slot];
    s.ProjectNr = nr;
    if (!s.Treiber) s.Treiber = new TdbTreiber();

    static const std::vector<String> spalten = {
        u"autore:longint:KEY", u"STyp:ansichar:KEY",   u"SName:string:KEY", u"Modecode:ansichar:KEY",
        u"Bandcode:ansichar:KEY", u"ModeS:string:KEY", u"amcs:ansichar:KEY", u"DXCC:string:KEY",
        u"ModecodeModeS:string:KEY", u"worked:longint", u"confirmed:longint", u"confirms:string",
        u"EUWorked:longint", u"EUconfirm:longint"};
    const Byte r = initTreiber(TreiberTyp, s.Treiber, sizeof(TStatistik), sizeof(TStatistik), name,
                               StatistikOrdner() + name, 7, &StatistikKey, true, eTreiberTabUserStatistik,
                               eTreiberKonvertNo, spalten, &StatistikZuordnen, TreiberLocal, nullptr, &keys, nullptr);
    // Result 2 is the failure. The preparations below belong to result 0 alone; other results
    // count as open without them.
    if (r == 2) return false;
    if (r == 0) {
        InitFlush(s.Treiber, false, TreiberTyp);
        // The number of a new row is given by Add: the field lies unaligned in the record, so it
        // is not handed to the indexed files as their automatic key.
        if (TreiberTyp == eTreiberIsam) PruefeNummerierung(*s.Treiber);
        // Comes before the correction, so that the hook meets a table to which the column has
        // already been added where that was possible.
        if (TreiberTyp == eTreiberSQLite && TreiberLocal) ZeichenSpalteSichern(*TreiberLocal, dbProjectFest);
        Korrektur(eDBKorrekturStartImmer, StatistikSet(eStatistikKV), dbProjectFest, TreiberTyp, TreiberLocal);
    }
    return true;
}

// Indexed files: the numbers must start at 1 and must not repeat; otherwise all rows are numbered
// again in the order of key 1.
void ToDatStatistik::PruefeNummerierung(TdbTreiber& tr) {
    // rec points into the driver's buffer and shows another row after each move. A table without
    // rows needs no check and ends here.
    auto* rec = static_cast<TStatistik*>(tr.trGetPRec(false));
    if (!rec || !tr.trErste(7, eDBLimitAll, String())) return;
    // Along key 7 equal numbers are neighbours, so comparing with the previous row finds repeats:
    // 1, 2, 2 is rejected, while 1, 2, 5 passes because gaps are allowed. At most 102 further rows
    // are looked at, which limits the cost of opening a large table.
    bool schlecht = rec->autore != 1;
    Integer vorher = rec->autore;
    for (int n = 0; !schlecht && n < 102 && tr.trNaechste(7); ++n) {
        if (rec->autore == vorher) schlecht = true;
        vorher = rec->autore;
    }
    if (!schlecht) return;
    Integer neu = 0;
    // Walks by key 1 because autore is not part of it: rewriting the number does not move the row
    // within the order being walked, as it would along key 7.
    for (bool ok = tr.trErste(1, eDBLimitAll, String()); ok; ok = tr.trNaechste(1)) {
        rec->autore = ++neu;
        tr.trChange(eDBChangeStd, 0);
    }
}

// Adds the column kStatistikZeichenSpalte to a SQLite table that lacks it. The outcome is
// remembered per connection, table and schema version, so later openings cost a single query.
void ToDatStatistik::ZeichenSpalteSichern(TdbTreiber& tr, TdbProjectBase* dbProjectFest) {
    TSqLiteDriver* d = tr.SqLiteTreiber;
    if (!d || !d->FDConnection) return;
    TFDConnection& c = *d->FDConnection;
    const String tab = d->TabelleName;
    const String plan = u"counts per letter " + tab;
    try {
        // Known on this connection while the file's schema is unchanged.
        Int64 stand = c.ExecSQLScalar(u"PRAGMA schema_version").AsLargeInt();
        if (oSQLiteDriverListe && oSQLiteDriverListe->SchemaGemacht(&c, plan, stand)) return;
        // Compared without letter case because SQLite treats column names that way; adding a name
        // that differs only in case would fail.
        const bool da = c.ExecSQLScalar(u"SELECT COUNT(*) FROM pragma_table_info(:t) WHERE name=:n COLLATE NOCASE",
                                        {TDBValue(tab), TDBValue(String(kStatistikZeichenSpalte))})
                            .AsLargeInt() > 0;
        if (!da) {
            // Rows that already exist have no value in the new column, so the logbook's
            // statversion is emptied and saved. An empty table leaves it alone.
            const bool zeilen = c.ExecSQLScalar(u"SELECT EXISTS (SELECT 1 FROM " + tab + u")").AsLargeInt() != 0;
            c.ExecSQL(u"ALTER TABLE " + tab + u" ADD COLUMN " + kStatistikZeichenSpalte + u" VARCHAR");
            if (zeilen && dbProjectFest && !dbProjectFest->statversion().empty()) {
                dbProjectFest->setStatversion(String());
                dbProjectFest->Change(eDBChangeStd);
            }
            // ALTER TABLE has just changed the schema version. Remembering the earlier number
            // would make the next opening repeat the check.
            stand = c.ExecSQLScalar(u"PRAGMA schema_version").AsLargeInt();
        }
        if (oSQLiteDriverListe) oSQLiteDriverListe->MerkeSchema(&c, plan, stand);
    } catch (const std::exception&) {
        // A database that refuses the column (read-only, locked) keeps the table as it is; the
        // counters then report their failure at their first write.
        ProtokolliereAusnahme(u"ToDatStatistik.ZeichenSpalteSichern");
    }
}

void ToDatStatistik::Close(TdbProjectBase* dbProjectFest, enumsetStatistik was, bool closekomplett,
                           TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (!DBIstInitialisiert(TreiberTyp) || !(was & StatistikSet(eStatistikKV))) return;
    const int slot = SlotVon(LogbuchNr(dbProjectFest));
    if (!slot || !DatStatistik[slot].Treiber) return;
    SchliesseTreiber(TreiberTyp, DatStatistik[slot].Treiber, closekomplett, TreiberLocal);
    // The slot becomes free only when SchliesseTreiber has cleared the pointer. While the driver
    // remains, the slot keeps its logbook so that other record objects still find it.
    if (!DatStatistik[slot].Treiber) DatStatistik[slot].ProjectNr = -1;
}

TdbTreiber* ToDatStatistik::getDat(TdbProjectBase* dbProjectFest, bool /*MitMeldung*/) {
    const int slot = SlotVon(LogbuchNr(dbProjectFest));
    return slot ? DatStatistik[slot].Treiber : nullptr;
}

// SQLite uses the caller's own driver, indexed files the shared one in the slot. A driver of
// another type than the requested one is answered as none.
TdbTreiber* ToDatStatistik::GetDB(TdbProjectBase* dbProjectFest, enumStatistik was, enumTreiberTyp TreiberTyp,
                                  TdbTreiber*& TreiberLocal, bool MitMeldung) {
    TdbTreiber* t = nullptr;
    if (TreiberTyp == eTreiberSQLite)
        t = TreiberLocal;
    else if (was == eStatistikKV)
        t = getDat(dbProjectFest, MitMeldung);
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

void ToDatStatistik::Korrektur(enumDBKorrektur eK, enumsetStatistik was, TdbProjectBase* dbProjectFest,
                               enumTreiberTyp TreiberTyp, TdbTreiber*& /*TreiberLocal*/) {
    // Open calls this method, so a hook that opens the table itself would arrive here again;
    // inKorrektur makes such a nested run return at once.
    TKorrekturLauf lauf(inKorrektur);
    if (!lauf.Aktiv()) return;
    if (oSetups && oSetups->getWeitere()->Upd.Datenbankenschnellschliessen) return;
    if (!(was & StatistikSet(eStatistikKV)) || eK == eDBKorrekturStartPrim || !Hooks().Korrektur) return;
    // An exception from the hook is logged and goes no further, so the table still counts as open.
    try {
        Hooks().Korrektur(dbProjectFest, TreiberTyp);
    } catch (...) {
        ProtokolliereAusnahme(u"ToDatStatistik.Korrektur");
    }
}

// ---- record class ----

TdbStatistikBase::TdbStatistikBase(TdbProjectBase* projekt, enumStatistik typ, enumTreiberTyp treiberTyp)
    : TdbBase(treiberTyp), Typ(typ), dbProjectFest(projekt) {
    // A missing driver is normal at this point, so the message is switched off while looking for
    // one. mitopendb records that this object opened the table, and only then does the destructor
    // close it.
    ohnegetDBMeldung = true;
    if (!getDB() && oDatStatistik)
        mitopendb = oDatStatistik->Open(dbProjectFest, StatistikSet(Typ), TreiberLocal, true, TreiberTyp);
    ohnegetDBMeldung = false;
}

TdbStatistikBase::~TdbStatistikBase() {
    if (mitopendb && oDatStatistik) oDatStatistik->Close(dbProjectFest, StatistikSet(Typ), false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbStatistikBase::getDB() {
    if (LockedDrv) return LockedDrv;
    return oDatStatistik ? oDatStatistik->GetDB(dbProjectFest, Typ, TreiberTyp, TreiberLocal, !ohnegetDBMeldung) : nullptr;
}

TStatistik* TdbStatistikBase::GetDBRec(bool erzwingen) {
    if (LockedRec) return LockedRec;
    if (Typ != eStatistikKV) return nullptr;
    return static_cast<TStatistik*>(getPRec(erzwingen));
}

// From here on the object works on the driver's own record: accessors change it in place, and Add,
// Change and the navigation call the driver directly. The images are no longer refreshed. With
// SQLite the call does nothing.
void TdbStatistikBase::LockDB() {
    if (TreiberTyp != eTreiberIsam) return;
    LockedDrv = getDB();
    LockedRec = LockedDrv ? static_cast<TStatistik*>(LockedDrv->trGetPRec(false)) : nullptr;
}

// The stored image is refreshed whenever a record is available, regardless of the second
// parameter; the edit image follows only on request, so pending edits can survive a move.
void TdbStatistikBase::reload_(bool updateNeuRec, bool /*updateIRec*/, bool erzwingen) {
    if (Typ != eStatistikKV) return;
    if (const TStatistik* p = GetDBRec(erzwingen)) {
        std::memcpy(&iRecStatistik, p, sizeof(TStatistik));
        if (updateNeuRec) neuRecStatistik = iRecStatistik;
    }
}

bool TdbStatistikBase::Erste(Integer index, enumDBLimitTyp dbLimit, const String& SQLZusatz) {
    if (index == 0) index = 1;
    if (LockedDrv) return LockedDrv->trErste(Byte(index), dbLimit, SQLZusatz);
    return TdbBase::Erste(index, dbLimit, SQLZusatz);
}

bool TdbStatistikBase::Finde_(const String& s, Integer index, bool updateNeuRec, const String& SQLZusatz) {
    if (LockedDrv) {
        // FindeSatz is skipped on this path, so the key number must be noted here for Naechste to
        // continue along the same key.
        laufindex = index;
        return LockedDrv->trFinde(Byte(index), s, eDBLimit1, SQLZusatz);
    }
    return FindeSatz(s, index, updateNeuRec, eDBLimit1, SQLZusatz);
}

bool TdbStatistikBase::Naechste(bool mitFindeIntern, bool mitFuelleRec) {
    if (LockedDrv) return LockedDrv->trNaechste(Byte(laufindex));
    return TdbBase::Naechste(mitFindeIntern, mitFuelleRec);
}

String TdbStatistikBase::getHauptKeyStr() { return Strings().link2KeyStr(iRecStatistik.autore, TreiberTyp == eTreiberIsam); }

bool TdbStatistikBase::Add(enumDBAddTyp Fast) {
    if (LockedDrv) {
        // The caller has already filled the driver's buffer through the accessors, so just the
        // number is missing.
        if (LockedRec) LockedRec->autore = NaechsteNummer(*LockedDrv);
        return LockedDrv->trAdd(Fast, 0);
    }
    if (getDB()) ClearPrim();
    if (Typ != eStatistikKV || !getDB()) return false;
    void* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &neuRecStatistik, sizeof(TStatistik));
    // SQLite assigns the number itself, indexed files do not. It is set after the copy, which
    // would otherwise overwrite it with the number of the edit image; NaechsteNummer leaves the
    // rest of the buffer as it was.
    if (TreiberTyp == eTreiberIsam) static_cast<TStatistik*>(p)->autore = NaechsteNummer(*getDB());
    const bool ok = AddPrim(Fast, 0);
    if (ok) {
        // Copied byte by byte because the field is unaligned. If the buffer still shows 0 after
        // the write, getWorkRefNr() supplies the number. Both images take it over, so a following
        // Change finds the new row.
        std::int32_t nr = 0;
        std::memcpy(&nr, static_cast<Byte*>(p) + offsetof(TStatistik, autore), 4);
        if (nr == 0) nr = getWorkRefNr();
        neuRecStatistik.autore = nr;
        iRecStatistik = neuRecStatistik;
    }
    return ok;
}

bool TdbStatistikBase::Change(enumDBChangeTyp Fast) {
    if (LockedDrv) return LockedDrv->trChange(Fast, 0);
    // The row is located by the number in the stored image, so an object that has neither loaded
    // nor added a row has nothing to change. The edit image is left alone by the search and then
    // copied over the found record.
    if (Typ != eStatistikKV || !getDB() || !FindeHauptKey(false)) return false;
    void* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, &neuRecStatistik, sizeof(TStatistik));
    const bool ok = ChangePrim(Fast, 0);
    // After a failed write the stored image keeps its old content and still differs from the
    // edits.
    if (ok) iRecStatistik = neuRecStatistik;
    return ok;
}

void TdbStatistikBase::Clear() {
    // In the locked state the driver's record is the working record, so it is cleared and the
    // images stay as they are.
    if (LockedDrv) {
        LockedDrv->trClear();
        return;
    }
    if (getDB()) ClearPrim();
    if (Typ != eStatistikKV) return;
    std::memset(&iRecStatistik, 0, sizeof(TStatistik));
    std::memset(&neuRecStatistik, 0, sizeof(TStatistik));
}

// ---- fields ----

TStatistik* TdbStatistikBase::Rec() {
    if (LockedRec) return LockedRec;
    return Typ == eStatistikKV ? &neuRecStatistik : nullptr;
}
const TStatistik* TdbStatistikBase::Rec() const { return const_cast<TdbStatistikBase*>(this)->Rec(); }

Integer TdbStatistikBase::worked() const { return Rec() ? Rec()->worked : 0; }
void TdbStatistikBase::setWorked(Integer i) {
    if (TStatistik* r = Rec()) r->worked = i;
}
Integer TdbStatistikBase::confirm() const { return Rec() ? Rec()->confirm : 0; }
void TdbStatistikBase::setConfirm(Integer i) {
    if (TStatistik* r = Rec()) r->confirm = i;
}
Integer TdbStatistikBase::EuWorked() const { return Rec() ? Rec()->EuWorked : 0; }
void TdbStatistikBase::setEuWorked(Integer i) {
    if (TStatistik* r = Rec()) r->EuWorked = i;
}
Integer TdbStatistikBase::EuConfirm() const { return Rec() ? Rec()->EuConfirm : 0; }
void TdbStatistikBase::setEuConfirm(Integer i) {
    if (TStatistik* r = Rec()) r->EuConfirm = i;
}
// The lengths 5, 12, 6 and 15 in these text accessors must agree with those in StatistikKey and
// StatistikZuordnen; a larger one would write into the neighbouring field.
String TdbStatistikBase::Confirms() const { return Rec() ? Text(Rec()->confirms, 5) : String(); }
void TdbStatistikBase::setConfirms(const String& s) {
    if (TStatistik* r = Rec()) SetText(r->confirms, 5, s);
}
String TdbStatistikBase::ModeS() const { return Rec() ? Text(Rec()->ModeS, 12) : String(); }
void TdbStatistikBase::setModeS(const String& s) {
    if (TStatistik* r = Rec()) SetText(r->ModeS, 12, s);
}
String TdbStatistikBase::DXCC() const { return Rec() ? Text(Rec()->DXCC, 6) : String(); }
void TdbStatistikBase::setDXCC(const String& s) {
    if (TStatistik* r = Rec()) SetText(r->DXCC, 6, s);
}
String TdbStatistikBase::SName() const { return Rec() ? Text(Rec()->SName, 15) : String(); }
void TdbStatistikBase::setSName(const String& s) {
    if (TStatistik* r = Rec()) SetText(r->SName, 15, s);
}
char16_t TdbStatistikBase::STyp() const { return Rec() ? char16_t(Byte(Rec()->STyp)) : char16_t(0); }
void TdbStatistikBase::setSTyp(char16_t c) {
    // Just the low byte is kept: code 0x141 would be stored as 0x41, the letter A. Callers must
    // pass single-byte characters.
    if (TStatistik* r = Rec()) r->STyp = char(Byte(c & 0xFF));
}
char16_t TdbStatistikBase::BandCode() const { return Rec() ? char16_t(Byte(Rec()->BandCode)) : char16_t(0); }
void TdbStatistikBase::setBandCode(char16_t c) {
    if (TStatistik* r = Rec()) r->BandCode = char(Byte(c & 0xFF));
}
char16_t TdbStatistikBase::ModeCode() const { return Rec() ? char16_t(Byte(Rec()->ModeCode)) : char16_t(0); }
void TdbStatistikBase::setModeCode(char16_t c) {
    if (TStatistik* r = Rec()) r->ModeCode = char(Byte(c & 0xFF));
}
char16_t TdbStatistikBase::mcs() const { return Rec() ? char16_t(Byte(Rec()->mcs)) : char16_t(0); }
void TdbStatistikBase::setMcs(char16_t c) {
    TStatistik* r = Rec();
    if (!r) return;
    // With SQLite the code 1 is stored as the digit '1', because mcs goes into a text column
    // there; mcs() then answers 49, not 1. Indexed files keep the raw byte, and other characters
    // are stored alike in both.
    r->mcs = (c == 1 && TreiberTyp == eTreiberSQLite) ? '1' : char(Byte(c & 0xFF));
}
