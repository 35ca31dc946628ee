/*
 * Maps award filters and their notes between fixed record layouts in memory and table rows, in the
 * SQL tables or the indexed files. A filter row has a fixed part followed by a block of condition
 * lists; only whole lists count, and the stored length follows from the block size. Reads fill the
 * record copies, the accessors change only the edit copy, and Add or Change writes it back. The
 * list helpers at the end are templates, so filters and rules share one way of finding, replacing,
 * freeing and compacting lists. Value lines live outside the tables in one text file per filter.
 */
#include "awards/tables/dip_filter.h"

#include "awards/tables/dip_regel.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/registry_strings.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/record_text.h"
#include "storage/sqlite/sqlite_felder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

ToDatDipFilter* oDatDipFilter = nullptr;

void InitDatDipFilter() { InitDatFamilie(oDatDipFilter); }
void DoneDatDipFilter() { DoneDatFamilie(oDatDipFilter); }

// Answers how many whole lists may be used: the smallest of the size the record names, the size
// really stored and the record's capacity, divided by the size of one list. A negative size counts
// as 0 and a partial list is dropped: if the record names three lists but only two and a half were
// stored, the answer is 2. Loops over RB take their limit from here, so a damaged size cannot lead
// them past the array.
Integer ListenImBlock(std::int32_t RBlockGroesse, Integer gespeichert) {
    const Integer n = std::min<Integer>(std::min<Integer>(RBlockGroesse, kBlockGroesse), std::max<Integer>(gespeichert, 0));
    return n <= 0 ? 0 : n / kListeGroesse;
}

// A condition counts only when both its operator and its field are set. Kennz is not looked at, so
// a list that carries a Kennz but no complete condition is empty too.
bool ListeLeer(const recPHListE& r) {
    for (const PHListESatz& p : r.arr)
        if (p.opNr > 0 && p.FeldNr > 0) return false;
    return true;
}

namespace {

using kv::detail::Setze;
using kv::detail::Txt;

String Ansi(std::string_view s) { return AnsiToString(s); }
// A zero character becomes an empty string, so that no NUL gets into a column or a key.
String Zeichen(char c) { return c == 0 ? String() : Ansi(std::string_view(&c, 1)); }
String Link(Integer a, bool isam) { return Strings().int2link(a, isam); }
String Gross(std::string_view s, Byte n) { return Strings().PadCutUpcase(Ansi(s), n, true); }

// The stored size of a varying record: the fixed part and the whole lists the block names.
Integer BlockLaenge(std::int32_t RBlockGroesse) { return ListenImBlock(RBlockGroesse, kBlockGroesse) * kListeGroesse; }

// After a read: the list size of the image checked against what the row stored.
Integer GelesenesBild(TSqliteFelder& F, Integer fest) {
    // A missing or unreadable RecSize counts as 0, which makes the result negative. Both callers
    // clamp that to nothing: no lists for a filter, length 0 for a note.
    Integer rs = 0;
    if (!TryStrToInt(F.getWert(String(u"RecSize")), rs)) rs = 0;
    return rs - fest;
}

// Runs in both directions. When writing, the searchable fields are copied from the record into
// their own columns. When reading, only the row number and the list size are taken from columns;
// the other fields of the record are left as they are.
void FilterZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TFilter*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), r->autore);
        // The size in the record is checked against the bytes the row had and rounded down to
        // whole lists. A row written with three lists has RecSize = fixed part + three lists, so
        // three come back; a shorter row yields fewer.
        r->RBlockGroesse = ListenImBlock(r->RBlockGroesse, GelesenesBild(F, kFilterFest)) * kListeGroesse;
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"RefOrig"), IntToStr(r->RefOrig));
    F.SetWert(String(u"DipNr"), IntToStr(r->DipNr));
    F.SetWert(String(u"Eig"), Zeichen(r->Eig));
    F.SetWert(String(u"Name"), Txt(r->Name));
    F.SetWert(String(u"DAusgeber"), Txt(r->DAusgeber));
    F.SetWert(String(u"DName"), Txt(r->DName));
    F.SetWert(String(u"DPrefix"), Txt(r->DPrefix));
    F.SetWert(String(u"Klasse"), Txt(r->Klasse));
    F.SetWert(String(u"Bemerkung"), Txt(r->Bemerkung));
    F.SetWert(String(u"RecSize"), IntToStr(kFilterFest + BlockLaenge(r->RBlockGroesse)));
}

void NotizZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TRecLabelNotiz*>(buf);
    if (InBuffer) {
        r->autore = StrToIntDef(F.getWert(String(u"autore")), r->autore);
        // The inner clamp limits the stored size to the note block, the outer one limits the
        // length to what was stored. The length therefore never names more text than the row
        // brought along.
        r->Laenge = std::clamp<Integer>(Integer{r->Laenge}, 0, std::clamp<Integer>(GelesenesBild(F, kNotizFest), 0, kNotizMax));
        return;
    }
    F.SetWert(String(u"autore"), IntToStr(r->autore));
    F.SetWert(String(u"RecSize"), IntToStr(kNotizFest + std::clamp<Integer>(Integer{r->Laenge}, 0, kNotizMax)));
}

// Builds the key of a record for index keynr. Numbers and widths must agree with the keys declared
// in OeffneArt: key 2 is 30 characters of name plus 5 for the row number, which gives the 35
// declared there; key 7 is 1 plus 5, which gives 6. An unknown number gives an empty key.
String FilterKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TFilter*>(rec);
    switch (keynr) {
        case 1: return Link(r->autore, true);
        case 2: return Gross(r->Name.view(), 30) + Link(r->autore, true);
        case 3: return Gross(r->DAusgeber.view(), 10);
        case 4: return Gross(r->DName.view(), 30);
        case 5: return Gross(r->DPrefix.view(), 4);
        case 6: return Link(r->DipNr, true);
        case 7: return Zeichen(r->Eig) + Link(r->RefOrig, true);
        default: return {};
    }
}
String NotizKey(const void* rec, Integer keynr) {
    return keynr == 1 ? Link(static_cast<const TRecLabelNotiz*>(rec)->autore, true) : String();
}

}  // namespace

// ---------------------------------------------------------------- ToDatDipFilter

ToDatDipFilter::ToDatDipFilter()
    : ToDatFamilie({eDipFilter, eDipFilterEig, eDipFilterKV, eDipFilterNotizKV, eDipFilterNotizEig}) {}

String ToDatDipFilter::GetDatName(int was) {
    switch (was) {
        case eDipFilter: return u"KVDIPF";
        case eDipFilterKV: return u"KVDIPFKV";
        case eDipFilterEig: return u"KVDIPFEI";
        case eDipFilterNotizKV: return u"KVDIPFKN";
        case eDipFilterNotizEig: return u"KVDIPFEN";
        default: return {};
    }
}

// Opens one of the five tables. The kind decides folder, table group, record layout and indexes:
// the working list goes to the temporary folder, the others to the award folder.
bool ToDatDipFilter::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    static const std::vector<String> spalten = {u"autore:longint:KEY", u"RefOrig:longint:KEY", u"Name:string:KEY",
                                                u"DAusgeber:string:KEY", u"DName:string:KEY", u"DPrefix:string:KEY",
                                                u"DipNr:longint:KEY", u"Eig:string:KEY", u"Klasse:string",
                                                u"Bemerkung:string", u"Rec:BLOB:"};
    static const std::vector<String> spaltenNotiz = {u"autore:longint:KEY", u"Rec:BLOB:"};
    ToKeys keys;
    // The order of these calls gives the index numbers that FilterKey and the finders use. Only
    // the working list gets indexes 2 to 7; the other kinds can be searched by row number alone.
    keys.add(5, false, u"autore AUTOKEY");
    if (k == eDipFilter) {
        keys.add(35, true, u"Name,autore");
        keys.add(10, true, u"DAusgeber");
        keys.add(30, true, u"DName");
        keys.add(4, true, u"DPrefix");
        keys.add(5, true, u"DipNr");
        keys.add(6, true, u"Eig,RefOrig");
    }
    // The award folder has to exist before a table in it is opened; the working list does not need
    // it.
    if (k != eDipFilter) kv::detail::LegeDiplomOrdnerAn();
    const String pfad = EinstellungenDir(k == eDipFilter ? u"DirTemp" : u"DirDiplom") + GetDatName(k);
    const enumTreiberTabelleGruppe gruppe =
        k == eDipFilter ? eTreiberTabUserTempMem : k == eDipFilterKV ? eTreiberTabDiplom : eTreiberTabUserDiplom;
    // Relies on the order of enumDipFilter, where both note kinds stand behind the filter kinds.
    const bool notiz = k >= eDipFilterNotizKV;
    const Byte r = notiz ? initTreiber(TreiberTyp, Geteilt(k), sizeof(TRecLabelNotiz), kNotizFest, GetDatName(k), pfad, 1,
                                       &NotizKey, false, gruppe, eTreiberKonvertAutokey, spaltenNotiz, &NotizZuordnen,
                                       TreiberLocal, nullptr, &keys, nullptr)
                         : initTreiber(TreiberTyp, Geteilt(k), sizeof(TFilter), kFilterFest, GetDatName(k), pfad,
                                       keys.MaxIndex, &FilterKey, false, gruppe, eTreiberKonvertAutokey, spalten,
                                       &FilterZuordnen, TreiberLocal, nullptr, &keys, nullptr);
    // The indexed files have to be told where in the record the automatic number lies; for the
    // other drivers this step is left out.
    if (r == 0 && TreiberTyp == eTreiberIsam)
        SetAutoKeyAt_(Geteilt(k), 1, notiz ? offsetof(TRecLabelNotiz, autore) : offsetof(TFilter, autore), TreiberTyp);
    // Only result 2 counts as a failure here.
    return r != 2;
}

// ---------------------------------------------------------------- TdbDipFilterBase

TdbDipFilterBase::TdbDipFilterBase(enumDipFilter typ, enumTreiberTyp treiberTyp) : TdbFamilie(typ, treiberTyp), Typ(typ) {
    // Each object holds a filter pair and a note pair of records, but only the pair that fits its
    // kind is handed to the base class. The accessors of the other pair touch memory that no read
    // fills and no write stores.
    if (IstFilterArt())
        Bilder(iRecFilter, neuRecFilter);
    else
        Bilder(iRecNotiz, neuRecNotiz);
}

// Uses the copy of the row as read, not the edit copy, so changing autore in the edit copy does
// not move the key.
String TdbDipFilterBase::getHauptKeyStr() {
    if (Typ > eDipFilterNotizEig) return {};
    return Strings().link2KeyStr(IstFilterArt() ? iRecFilter.autore : iRecNotiz.autore, TreiberTyp == eTreiberIsam);
}

// The base class must read first, since the check works on the record it has just filled. Notes
// need no list check.
void TdbDipFilterBase::reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) {
    TdbFamilie::reload_(updateNeuRec, updateIRec, erzwingen);
    if (!IstFilterArt()) return;
    // The indexed files bring no stored size: the block never reaches past the record.
    iRecFilter.RBlockGroesse = BlockLaenge(iRecFilter.RBlockGroesse);
    // The edit copy takes the checked size only when it was refreshed as well; otherwise it keeps
    // the size of the lists being edited.
    if (updateNeuRec) neuRecFilter.RBlockGroesse = iRecFilter.RBlockGroesse;
}

// The number of bytes to write, taken from the edit copy: the fixed part plus the used part only.
// A note of 12 bytes is stored as kNotizFest + 12.
Integer TdbDipFilterBase::GespeicherteLaenge() const {
    if (IstFilterArt()) return kFilterFest + BlockLaenge(neuRecFilter.RBlockGroesse);
    return kNotizFest + std::clamp<Integer>(Integer{neuRecNotiz.Laenge}, 0, kNotizMax);
}

bool TdbDipFilterBase::Add(enumDBAddTyp Fast) {
    ClearPrim();
    if (!getDB() || Typ > eDipFilterNotizEig) return false;
    if (!AddBild(Fast, GespeicherteLaenge())) return false;
    // The new row number goes into both copies, so the object stands on its new row and a Change
    // can follow at once, as setNotiz does.
    const Integer nr = getWorkRefNr();
    if (IstFilterArt())
        neuRecFilter.autore = iRecFilter.autore = nr;
    else
        neuRecNotiz.autore = iRecNotiz.autore = nr;
    return true;
}

bool TdbDipFilterBase::Change(enumDBChangeTyp Fast) {
    if (Typ > eDipFilterNotizEig) return false;
    return ChangeBild(Fast, GespeicherteLaenge());
}

void TdbDipFilterBase::Clear() { ClearBild(); }

// Takes over the edit copies only. The copies of the row as read and the kind stay, so this object
// remains on its own row.
void TdbDipFilterBase::CopyFrom(const TdbDipFilterBase& dbQ) {
    neuRecFilter = dbQ.neuRecFilter;
    neuRecNotiz = dbQ.neuRecNotiz;
}

Integer TdbDipFilterBase::getAutore() const {
    if (IstFilterArt()) return neuRecFilter.autore;
    if (Typ <= eDipFilterNotizEig) return neuRecNotiz.autore;
    return 0;
}

// The accessors from here on work on the edit copy; nothing reaches the table before Add or
// Change.
String TdbDipFilterBase::Name() const { return Txt(neuRecFilter.Name); }
String TdbDipFilterBase::DName() const { return Txt(neuRecFilter.DName); }
String TdbDipFilterBase::DAusgeber() const { return Txt(neuRecFilter.DAusgeber); }
String TdbDipFilterBase::DPrefix() const { return Txt(neuRecFilter.DPrefix); }
String TdbDipFilterBase::Klasse() const { return Txt(neuRecFilter.Klasse); }
String TdbDipFilterBase::Bemerkung() const { return Txt(neuRecFilter.Bemerkung); }
void TdbDipFilterBase::setName(const String& s) { Setze(neuRecFilter.Name, s); }
void TdbDipFilterBase::setDName(const String& s) { Setze(neuRecFilter.DName, s); }
void TdbDipFilterBase::setDAusgeber(const String& s) { Setze(neuRecFilter.DAusgeber, s); }
void TdbDipFilterBase::setDPrefix(const String& s) { Setze(neuRecFilter.DPrefix, s); }
void TdbDipFilterBase::setKlasse(const String& s) { Setze(neuRecFilter.Klasse, s); }
void TdbDipFilterBase::setBemerkung(const String& s) { Setze(neuRecFilter.Bemerkung, s); }

Char TdbDipFilterBase::Eig() const { return Strings().qkAnsichar2Char(static_cast<qkAnsichar>(neuRecFilter.Eig)); }
void TdbDipFilterBase::setEig(Char c) { neuRecFilter.Eig = static_cast<char>(Strings().Char2qkAnsichar(c)); }

// The index counts from 1, the array from 0.
Byte TdbDipFilterBase::getAusnahmenAnz(Integer index) const {
    return index >= 1 && index <= 20 ? neuRecFilter.AusnahmenAnz[index - 1] : 0;
}
void TdbDipFilterBase::setAusnahmenAnz(Integer index, Byte b) {
    if (index >= 1 && index <= 20) neuRecFilter.AusnahmenAnz[index - 1] = b;
}
bool TdbDipFilterBase::getAusnahmenChecked(Integer index) const {
    return index >= 1 && index <= 20 && neuRecFilter.AusnahmenChecked[index - 1] != 0;
}
void TdbDipFilterBase::setAusnahmenChecked(Integer index, bool b) {
    // True is stored as 255, while reading takes every value other than 0 as true.
    if (index >= 1 && index <= 20) neuRecFilter.AusnahmenChecked[index - 1] = b ? 255 : 0;
}

recPHListE TdbDipFilterBase::getRB(Integer index) const {
    if (index < 1 || index > kListenMax) index = 1;
    return neuRecFilter.RB[index - 1];
}
// Writes the element directly and leaves RBlockGroesse as it is. An element behind the block is
// not saved unless setRBlockGroesse takes it in; SetFilterBedRec extends the block by itself.
void TdbDipFilterBase::setRB(Integer index, const recPHListE& r) {
    if (index >= 1 && index <= kListenMax) neuRecFilter.RB[index - 1] = r;
}
void TdbDipFilterBase::clearRB(Integer index) {
    if (index >= 1 && index <= kListenMax) neuRecFilter.RB[index - 1] = recPHListE{};
}

String TdbDipFilterBase::SNotiz() const {
    if (IstFilterArt() || Typ > eDipFilterNotizEig) return {};
    const auto n = static_cast<std::size_t>(std::clamp<Integer>(Integer{neuRecNotiz.Laenge}, 0, kNotizMax));
    return AnsiToString(std::string_view(reinterpret_cast<const char*>(&neuRecNotiz.LBB), n));
}

void TdbDipFilterBase::setSNotiz(const String& s) {
    if (IstFilterArt() || Typ > eDipFilterNotizEig) return;
    const AnsiString a = StringToAnsi(s.substr(0, static_cast<std::size_t>(kNotizMax)));
    auto* z = reinterpret_cast<char*>(&neuRecNotiz.LBB);
    // Clearing the block first keeps the end of a longer earlier note from staying behind a
    // shorter new one.
    std::memset(z, 0, sizeof neuRecNotiz.LBB);
    std::memcpy(z, a.data(), a.size());
    neuRecNotiz.Laenge = static_cast<std::int32_t>(a.size());
}

// ---------------------------------------------------------------- TdbDipFilter

bool TdbDipFilter::FindeNr(Integer i) {
    return FindeSatz(Strings().link2KeyStr(i, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, {});
}

// Needs the working list, the only kind with index 6.
bool TdbDipFilter::FindeDipNr(Integer i) {
    return FindeSatz(Strings().link2KeyStr(i, TreiberTyp == eTreiberIsam), 6, true, eDBLimit1, {});
}

bool TdbDipFilter::SearchDipNr(Integer i, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    return SearchPrim(Strings().link2KeyStr(i, TreiberTyp == eTreiberIsam), 6, dbLimit, gleich, {});
}

bool TdbDipFilter::FindeEigDipNr(Char Eig, Integer RefOrig) {
    // Index 7 has two columns, Eig and RefOrig; sqlTrenner separates their values in the search
    // key.
    return FindeSatz(String(1, Eig) + sqlTrenner() + Strings().int2link(RefOrig, TreiberTyp == eTreiberIsam), 7, true,
                     eDBLimit1, {});
}

namespace kv::detail {

void LegeDiplomOrdnerAn() {
    const String ordner = EinstellungenDir(u"DirDiplom");
    if (ordner.empty()) return;
    // With an error code the call raises no exception when the folder cannot be made. A folder
    // that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(StringToUtf8(ordner)), ec);
}

// Removes the free elements among the first n lists and answers the number kept.
template <class R>
Integer Verdichte(R& rec) {
    // Elements with Kennz 0 are free. The used ones move forward in their order, the rest is
    // zeroed and the block shrinks: Kennz 3, 0, 5 becomes 3, 5, 0 with z = 2 and a block of two
    // lists.
    const Integer n = ListenImBlock(rec.RBlockGroesse, kBlockGroesse);
    Integer z = 0;
    for (Integer i = 0; i < n; ++i)
        if (rec.RB[i].Kennz != 0) {
            if (z != i) rec.RB[z] = rec.RB[i];
            ++z;
        }
    for (Integer i = z; i < n; ++i) rec.RB[i] = recPHListE{};
    rec.RBlockGroesse = z * kListeGroesse;
    return z;
}

template <class R>
bool HoleListe(const R& rec, recPHListE& r, Byte kennz) {
    // Zeroed first, so the caller gets an empty list and not its old content when nothing is
    // found.
    r = recPHListE{};
    const Integer n = ListenImBlock(rec.RBlockGroesse, kBlockGroesse);
    for (Integer i = 0; i < n; ++i)
        if (rec.RB[i].Kennz == kennz) {
            r = rec.RB[i];
            return true;
        }
    return false;
}

// Replaces the list with the same Kennz or appends a new one. With 3 and 5 stored, setting 7
// writes element 2 and extends the block to three lists; setting 3 without conditions zeroes
// element 0, and the block keeps its size until Verdichte runs.
template <class R>
void SetzeListe(R& rec, const recPHListE& r) {
    recPHListE kopie = r;
    const bool leer = ListeLeer(kopie);
    const Integer n = ListenImBlock(rec.RBlockGroesse, kBlockGroesse);
    for (Integer i = 0; i < n; ++i)
        if (rec.RB[i].Kennz == r.Kennz) {
            if (leer) kopie = recPHListE{};
            rec.RB[i] = kopie;
            return;
        }
    // An empty list that is not stored needs no element. The count n includes elements freed since
    // the last Verdichte.
    if (leer || n >= kListenMax) return;
    rec.RB[n] = kopie;
    rec.RBlockGroesse = (n + 1) * kListeGroesse;
}

template <class R>
void LoescheListe(R& rec, Byte kennz) {
    const Integer n = ListenImBlock(rec.RBlockGroesse, kBlockGroesse);
    for (Integer i = 0; i < n; ++i)
        if (rec.RB[i].Kennz == kennz) {
            // Frees the element in place, so the positions of the other lists do not change.
            rec.RB[i] = recPHListE{};
            return;
        }
}

// The template bodies stand only in this source file, so the versions for TRegel are created here
// for use elsewhere; those for TFilter arise from the calls below.
template Integer Verdichte<TRegel>(TRegel&);
template bool HoleListe<TRegel>(const TRegel&, recPHListE&, Byte);
template void SetzeListe<TRegel>(TRegel&, const recPHListE&);
template void LoescheListe<TRegel>(TRegel&, Byte);

}  // namespace kv::detail

bool TdbDipFilter::SpeicherFilter(bool neu, bool Fast) {
    // Must come before the write, because Add and Change work out the stored length from the block
    // size that is set here. Fast has an effect only on a new row.
    kv::detail::Verdichte(neuRecFilter);
    if (neu) return Add(Fast ? eDBAddFastChecked : eDBAddStd);
    return Change(eDBChangeStd);
}

bool TdbDipFilter::GetFilterBedRec(recPHListE& r, Byte kennz) const { return kv::detail::HoleListe(neuRecFilter, r, kennz); }
void TdbDipFilter::SetFilterBedRec(const recPHListE& r) { kv::detail::SetzeListe(neuRecFilter, r); }
void TdbDipFilter::LoescheFilterBedRec(Byte kennz) { kv::detail::LoescheListe(neuRecFilter, kennz); }

String TdbDipFilter::getNotiz(bool kv) {
    if (!IstFilterArt() || neuRecFilter.RefNotiz <= 0) return {};
    // Notes are in tables of their own, so a second table object on the same driver reads them and
    // this object keeps its row.
    TdbDipFilter n(kv ? eDipFilterNotizKV : eDipFilterNotizEig, TreiberTyp);
    return n.FindeNr(neuRecFilter.RefNotiz) ? n.SNotiz() : String();
}

// An existing note is overwritten in its row and keeps its number. Otherwise an empty row is added
// first to obtain a number, and the text follows with a Change. RefNotiz of this filter is not
// touched.
Integer TdbDipFilter::setNotiz(bool kv, const String& s) {
    if (!IstFilterArt()) return 0;
    TdbDipFilter n(kv ? eDipFilterNotizKV : eDipFilterNotizEig, TreiberTyp);
    if (neuRecFilter.RefNotiz > 0 && n.FindeNr(neuRecFilter.RefNotiz)) {
        n.setSNotiz(s);
        return n.Change(eDBChangeStd) ? n.getAutore() : 0;
    }
    n.Clear();
    if (!n.Add(eDBAddStd)) return 0;
    n.setSNotiz(s);
    n.Change(eDBChangeStd);
    return n.getAutore();
}

bool TdbDipFilter::LoescheRegeln(Char leig) {
    TdbDipRegel r(leig == u'E' ? eDipRegelEig : eDipRegelKV, TreiberTyp);
    // Rules refer to the filter's number in its source table, hence RefOrig and not the row number
    // autore of the working list.
    return r.LoescheVonFilter(neuRecFilter.RefOrig);
}

// ---------------------------------------------------------------- value files

String FilterWertDatei(Char Eig, Integer RefOrig) {
    // A number beyond five digits keeps all its digits: a field of stars would join the files of
    // every such filter.
    const String nr = RefOrig > 99999 ? IntToStr(RefOrig) : Strings().NullStr(RefOrig, 5);
    // For Eig 'E', RefOrig 12345 gives "frE12345.DAT" and 123456 gives "frE123456.DAT".
    return EinstellungenDir(u"DirDiplom") + u"fr" + String(1, Eig) + nr + u".DAT";
}

bool LeseWertZeilen(const String& datei, TStringList& zeilen) {
    zeilen.Clear();
    std::error_code ec;
    // A missing file is an ordinary case: the answer is false with no lines, and nothing is
    // logged.
    if (!std::filesystem::is_regular_file(std::filesystem::path(StringToUtf8(datei)), ec)) return false;
    try {
        zeilen.LoadFromFile(datei, TEncoding::ANSI);
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"LeseWertZeilen");
        // Drops lines that were read before the error, so a failed read never leaves half a file.
        zeilen.Clear();
        return false;
    }
}

bool SchreibeWertZeilen(const String& datei, const TStringList& zeilen) {
    try {
        // The same encoding as in LeseWertZeilen, so that the lines come back unchanged.
        zeilen.SaveToFile(datei, TEncoding::ANSI);
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"SchreibeWertZeilen");
        return false;
    }
}

void NummeriereWertZeilen(TStringList& zeilen, const std::map<Integer, Integer>& neueNummern) {
    std::map<String, String> schluessel;
    // Both numbers are brought to the eight-character form that starts a line, so old and new have
    // equal width and the text behind them keeps its column.
    for (const auto& [alt, neu] : neueNummern) schluessel[Strings().Str(alt, 8)] = Strings().Str(neu, 8);
    for (Integer i = 0; i < zeilen.Count(); ++i) {
        const String z = zeilen[i];
        if (z.size() < 8) continue;
        // Each line is looked up once by its original number. With 12 to 15 and 15 to 20 in the
        // map, a line of rule 12 becomes 15 and is not carried on to 20. Lines with an unknown
        // number, or shorter than eight characters, stay as they are.
        const auto t = schluessel.find(z.substr(0, 8));
        if (t != schluessel.end()) zeilen.Put(i, t->second + z.substr(8));
    }
}

String PflegeRufzeichen() {
    String s;
    try {
        LeseRegistryString(u"KV", u"7", u"PflegeRufzeichen", s);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"PflegeRufzeichen");  // a value that is no text counts as none
        s.clear();
    }
    return s;
}
