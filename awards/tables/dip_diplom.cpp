/*
 * Tells the table family how a TDiplom becomes a database row. When a table is opened, OeffneArt
 * picks by kind the column list, the function that fills the columns and the one that builds the
 * sort keys, and passes all three to initTreiber. The free functions work on the bare record
 * behind a void pointer, so column names, key numbers and key lengths must agree between them and
 * OeffneArt.
 */
#include "awards/tables/dip_diplom.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "storage/record_text.h"
#include "storage/sqlite/sqlite_felder.h"

ToDatDipDiplom* oDatDipDiplom = nullptr;

void InitDatDipDiplom() { InitDatFamilie(oDatDipDiplom); }
void DoneDatDipDiplom() { DoneDatFamilie(oDatDipDiplom); }

namespace {

using kv::detail::Txt;

String Link(Integer a) { return Strings().int2link(a, true); }
String Gross(const String& s, Byte n) { return Strings().PadCutUpcase(s, n, true); }
// A zero byte becomes empty text instead of a string holding a NUL character.
String Zeichen(char c) { return c == 0 ? String() : AnsiToString(std::string_view(&c, 1)); }

// Runs both ways. Into the buffer only autore comes back from the columns, and a value that is no
// number leaves the present one; the other columns are only written.
void DiplomZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TDiplom*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), r->autore);
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"DipNr"), IntToStr(r->DipNr));
    F.SetWert(String(u"EditDatum"), IntToStr(r->Editdatum));
    F.SetWert(String(u"Name"), Txt(r->Name));
    F.SetWert(String(u"DAusschreibung"), Txt(r->DAusschreibung));
    F.SetWert(String(u"DAusgeber"), Txt(r->DAusgeber));
    F.SetWert(String(u"DPrefix"), Txt(r->DPrefix));
    F.SetWert(String(u"Worked"), Zeichen(r->Worked));
}

void DiplomTZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TDiplom*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), r->autore);
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"DipNr"), IntToStr(r->DipNr));
}

// keynr counts the keys in the order OeffneArt adds them: 1 is autore, 2 DAusgeber, up to 7 for
// DPrefix. The cut lengths repeat the sizes given there, such as 20 for DAusschreibung, so a
// change on one side needs the same change on the other.
String DiplomKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TDiplom*>(rec);
    switch (keynr) {
        case 1: return Link(r->autore);
        case 2: return Gross(Txt(r->DAusgeber), 10);
        case 3: return Gross(Txt(r->DAusschreibung), 20);
        case 4: return Dates().DateToSortString(r->Editdatum, true);
        case 5: return Link(r->DipNr);
        case 6: return Gross(Txt(r->Name), 30);
        // The prefix is only padded and cut to 4, without the upper casing the other text keys
        // get.
        case 7: return Strings().PadCut(Txt(r->DPrefix), 4, true);
        default: return {};
    }
}
String DiplomTKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TDiplom*>(rec);
    return keynr == 1 ? Link(r->autore) : keynr == 2 ? Link(r->DipNr) : String();
}

}  // namespace

ToDatDipDiplom::ToDatDipDiplom() : ToDatFamilie({eDipDiplomEig, eDipDiplomBrantek}) {}

String ToDatDipDiplom::GetDatName(int was) {
    switch (was) {
        case eDipDiplomEig: return u"KVDIPD";
        case eDipDiplomBrantek: return u"KVDIPDT";
        default: return {};
    }
}

bool ToDatDipDiplom::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    static const std::vector<String> spalten = {u"autore:longint:KEY",    u"DipNr:longint:KEY",     u"Name:string:KEY",
                                                u"DAusschreibung:string:KEY", u"DAusgeber:string:KEY", u"EditDatum:longint:KEY",
                                                u"DPrefix:string:KEY",    u"Worked:ansichar",       u"Rec:BLOB:"};
    static const std::vector<String> spaltenT = {u"autore:longint:KEY", u"DipNr:longint:KEY", u"Rec:BLOB:"};
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    if (k == eDipDiplomEig) {
        nichtkonvertieren = true;
        keys.add(10, true, u"DAusgeber");
        keys.add(20, true, u"DAusschreibung");
        keys.add(4, true, u"EditDatum");
        keys.add(5, true, u"DipNr");
        keys.add(30, true, u"Name");
        keys.add(4, true, u"DPrefix");
    } else {
        keys.add(5, false, u"DipNr");
    }
    if (k != eDipDiplomEig) kv::detail::LegeDiplomOrdnerAn();
    const String pfad = EinstellungenDir(u"DirDiplom") + GetDatName(k);
    const bool eig = k == eDipDiplomEig;
    const Byte r = initTreiber(TreiberTyp, Geteilt(k), sizeof(TDiplom), sizeof(TDiplom), GetDatName(k), pfad, keys.MaxIndex,
                               eig ? FuncBuildKey(&DiplomKey) : FuncBuildKey(&DiplomTKey), false,
                               eig ? eTreiberTabUserTempMem : eTreiberTabUserDiplom, eTreiberKonvertAutokey,
                               eig ? spalten : spaltenT, eig ? &DiplomZuordnen : &DiplomTZuordnen, TreiberLocal, nullptr,
                               &keys, nullptr);
    // With the ISAM driver, key 1 is also told the byte offset of autore in the record, and only
    // after initTreiber returned 0.
    if (r == 0 && TreiberTyp == eTreiberIsam) SetAutoKeyAt_(Geteilt(k), 1, offsetof(TDiplom, autore), TreiberTyp);
    // Only 2 counts as failure: 0 and 1 both give true.
    return r != 2;
}
