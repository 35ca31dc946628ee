/*
 * Counts worked and confirmed DOKs or DXCC/WAE entities from the statistics records and holds the
 * results for whoever draws, exports or queries them. InitWerte stores the choices and drops
 * results that no longer match. After it, EinzelMatrixDB builds the text lines of one band and
 * mode column, and UebersichtDB fills the counters or flags of the whole overview, which DOKAnzahl
 * and DXAnzahl then read. Both report through OnFortschritt, whose handler can stop the loops. The
 * DXCC award adapter at the end borrows the same single object, so its count replaces the choices
 * and flags of the statistics views.
 */
#include "statistics/stat_matrix_fkt.h"

#include "awards/manage/dxcc_award_matrix_rolle.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/modules.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "statistics/db_statistik.h"
#include "statistics/statistiken.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <exception>

// Set by StatMatrixRegistrieren and null again after StatMatrixAbmelden; code that may run outside
// that span has to test it, as the award adapter does.
TStatControlMatrixFkt* oStatControlMatrixFkt = nullptr;

TStatControlMatrixFkt& StatControlMatrixFkt() { return Gestartet(oStatControlMatrixFkt, "TStatControlMatrixFkt"); }

namespace {

// Writes entry and exit marks to the SQL monitor; without the program object the call does
// nothing.
void Spur(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TStatControlMatrixFkt." + s, 0);
}

// One bit per mode group, so that several groups can be joined with "|" as SpalteDX does for FM
// and Phone.
constexpr enumsetModeGruppe Gruppe(enumModeGruppe g) { return enumsetModeGruppe(1u << g); }

// Mode group set and caption part of a tag's mode column (tag mod 6).
struct TSpalte {
    // 0, the empty set, belongs to the Mixed column.
    enumsetModeGruppe gruppen;
    // The bracket stays open here; EinzelMatrixDB adds the band name and the closing "]".
    const char16_t* teil;
};
// The case numbers must match the column numbers in UebersichtDOK, except that Mixed is remainder
// 0 here and column 6 there: tag 12 gives 12 mod 6 = 0.
TSpalte SpalteDOK(Integer rest) {
    switch (rest) {
        case 1: return {Gruppe(eModeGruppeCW), u"-Matrix [CW"};
        case 2: return {Gruppe(eModeGruppeFM), u"-Matrix [FM"};
        case 3: return {Gruppe(eModeGruppePhone), u"-Matrix [Phone"};
        case 4: return {Gruppe(eModeGruppeDigi), u"-Matrix [Digital"};
        // Not produced by the views: the FT8/FT4 column, which the overview counts as well.
        case 5: return {Gruppe(eModeGruppeFT8FT4), u"-Matrix [FT8/FT4"};
        default: return {0, u"-Matrix [Mixed"};
    }
}
// Differs from the DOK columns: FM and Phone share column 2, which moves Digital to 3 and makes
// room for SAT at 4. UebersichtDX uses the same numbering, so a change here has to be made there
// too.
TSpalte SpalteDX(Integer rest) {
    switch (rest) {
        case 1: return {Gruppe(eModeGruppeCW), u"-Matrix [CW"};
        case 2: return {enumsetModeGruppe(Gruppe(eModeGruppeFM) | Gruppe(eModeGruppePhone)), u"-Matrix [Phone"};
        case 3: return {Gruppe(eModeGruppeDigi), u"-Matrix [Digital"};
        case 4: return {Gruppe(eModeGruppeSonst), u"-Matrix [SAT"};
        case 5: return {Gruppe(eModeGruppeFT8FT4), u"-Matrix [FT8/FT4"};
        default: return {0, u"-Matrix [Mixed"};
    }
}

// District d (1..25): "A" to "I", "K" to "Y", "Z"; there is no district J.
Char Distrikt(Integer d) { return d <= 9 ? Char(u'A' + d - 1) : d <= 24 ? Char(u'A' + d) : u'Z'; }

// Pads to the form of a DOK number, 7 to "07", since EinzelDOK looks up names as text.
String ZweiStellen(Integer i) { return i < 10 ? u"0" + IntToStr(i) : IntToStr(i); }

// Letter A-Z other than J followed by two digits.
bool IstRegulaererDOK(const String& n) {
    if (n.size() != 3) return false;
    const Char a = n[0];
    if (a < u'A' || a > u'Z' || a == u'J') return false;
    return n[1] >= u'0' && n[1] <= u'9' && n[2] >= u'0' && n[2] <= u'9';
}

// Band position of a counter record's band code: 1..30, 0 for none (codes beyond "~" lie outside
// the 30 positions of the overview arrays and are never counted).
Integer BandPosition(Char bc) {
    // "a" is 97 and gives 1, "z" gives 26, "~" gives 30; a blank or a digit falls below 1 and
    // becomes 0. Callers must skip 0 before they compute an array index.
    const Integer b = Integer(bc) - 96;
    return b >= 1 && b <= kMatrixBandAlle ? b : 0;
}

String Wort(bool dxcc) { return dxcc ? String(u"DXCC") : String(u"WAE"); }

}  // namespace

TStatControlMatrixFkt::~TStatControlMatrixFkt() { reset(); }

// Frees all three results. Until the next build DOKAnzahl and DXAnzahl answer 0 and DXFlag answers
// false.
void TStatControlMatrixFkt::reset() {
    tsmatrix.reset();
    dokarray.reset();
    dxarray.reset();
}

// Six tags share one band: tags 1 to 6 give "a", 7 to 12 give "b". The tag must be at least 1.
Char TStatControlMatrixFkt::BandCodeVonTag(Integer tag) { return Char(97 + (tag - 1) / 6); }

// Inverse of BandPosition, 3 becoming "c", except for the last position, which stands for all
// bands and has a translated title instead of a band name.
String TStatControlMatrixFkt::BandTitel(Integer bandposition) {
    if (bandposition == kMatrixBandAlle) return Uebersetze(u"alle");
    return Baender().Code2BandName(Char(bandposition + 96), false);
}

// True asks the caller to stop. Without a handler, or with one that leaves the flag alone, the
// work goes on; the start and end messages ignore the answer.
bool TStatControlMatrixFkt::Melde(enumMatrixFortschritt mode, Integer pos, Integer max) {
    bool abbruch = false;
    if (OnFortschritt) OnFortschritt(mode, pos, max, abbruch);
    return abbruch;
}

void TStatControlMatrixFkt::InitWerte(const String& statbestaetigtzeichen_, TdbProject* dbProjectFest_,
                                      enumsetStatTyp StatWas_, const String& sStatDXCC_, bool mitSDOK_oder_Del_,
                                      bool& neuewerte, bool allebaender_) {
    Spur(u"InitWerte in");
    // The empty marks stand for the QSL settings' marks: compared as those, so that a refresh with
    // the same (empty) choice keeps the data.
    String zeichen = statbestaetigtzeichen_;
    if (zeichen.empty()) zeichen = Setups().getQSL()->BestaetigtZeichen;
    // Has to be worked out before the fields below are overwritten. allebaender is not part of the
    // comparison, so changing it alone keeps the results; it takes effect when UebersichtDX next
    // runs.
    neuewerte = zeichen != statbestaetigtzeichen || dbProjectFest_ != dbProjectFest || StatWas_ != StatWas ||
                sStatDXCC_ != sStatDXCC || mitSDOK_oder_Del_ != mitSDOK_oder_Del || ForceReset;
    ForceReset = false;
    if (neuewerte) reset();
    statbestaetigtzeichen = zeichen;
    dbProjectFest = dbProjectFest_;
    StatWas = StatWas_;
    sStatDXCC = sStatDXCC_;
    mitSDOK_oder_Del = mitSDOK_oder_Del_;
    allebaender = allebaender_;
    Spur(u"InitWerte out");
}

void TStatControlMatrixFkt::EinzelMatrixDB(Integer matrixtag_) {
    Spur(u"EinzelMatrixDB in");
    // -1 rebuilds the matrix of the last tag, for instance after the choices have changed.
    if (matrixtag_ == -1) matrixtag_ = matrixtag;
    matrixtag = matrixtag_;
    // A fresh list each time, so without a logbook, or with a tag below 1, the result is an empty
    // list and not the previous matrix.
    tsmatrix = std::make_unique<TStringList>();
    InMatrix = true;
    try {
        if (dbProjectFest && matrixtag >= 1) {
            TdbStatistik st(eStatistikKV, dbProjectFest, eDBFlushNein, eTreiberSQLite);
            // Tag 14 gives (14 - 1) / 6 + 1 = 3, band code "c", and 14 mod 6 = 2, which is FM for
            // DOKs and Phone for DXCC/WAE.
            const Integer bandpos = (matrixtag - 1) / 6 + 1;
            // Band position 30 is every band: the counters' "z"; no record lies beyond it.
            const Char bc = bandpos >= kMatrixBandAlle ? u'z' : BandCodeVonTag(matrixtag);
            const String bandname = bandpos >= kMatrixBandAlle ? BandTitel(kMatrixBandAlle)
                                                                : Baender().Code2BandName(bc, false);
            if (IstDOK()) {
                const TSpalte s = SpalteDOK(matrixtag % 6);
                sCaption = Setups().getWeitere()->DOK + s.teil + u"-" + bandname + u"]";
                EinzelDOK(st, bc, s.gruppen, s.teil);
            } else {
                const TSpalte s = SpalteDX(matrixtag % 6);
                // Gives for example "DXCC-Matrix [CW-" plus the band name and "]"; for band code
                // "l" the band name is left out and the bracket closes at once.
                sCaption = Wort(IstDXCC()) + s.teil + (bc == u'l' ? String(u"]") : u"-" + bandname + u"]");
                EinzelDX(st, bc, s.gruppen, s.teil);
            }
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatControlMatrixFkt.EinzelMatrixDB");
    }
    // Sent after a cancel or a caught exception as well, so a handler can rely on it to finish its
    // display. InMatrix is still true while the handler runs.
    Melde(eMatrixFEnd, 0, 0);
    InMatrix = false;
    Spur(u"EinzelMatrixDB out");
}

// Builds one line per number 01 to 99 with one character per district: "x" confirmed, "o" worked
// only, blank neither. Readers find a DOK by position, so K07 is line index 6, character index 9.
void TStatControlMatrixFkt::EinzelDOK(TdbStatistik& st, Char bc, Byte gruppen, const String&) {
    Melde(eMatrixFInit, 0, 99);
    // Two look-ups in all: the DOKs worked and those confirmed there, then only sorted lists.
    TStringList gearbeitet(dupIgnore, true, true), bestaetigt(dupIgnore, true, true);
    st.GetListeInBandModeGruppe(stDOK, gruppen, bc, statbestaetigtzeichen, false, gearbeitet);
    st.GetListeInBandModeGruppe(stDOK, gruppen, bc, statbestaetigtzeichen, true, bestaetigt);
    Integer pos = 0;
    for (Integer i = 1; i <= 99; ++i) {
        // A cancel keeps the lines built so far, so the list can hold fewer than 99.
        if (Melde(eMatrixFProgress, i, 99)) break;
        String zeile(25, u' ');
        for (Integer j = 1; j <= 25; ++j) {
            // The names in both lists end in ";", so the key needs it too: i = 7 and j = 10 look
            // up "K07;".
            const String dok = String(1, Distrikt(j)) + ZweiStellen(i) + u";";
            if (bestaetigt.Find(dok, pos)) zeile[size_t(j - 1)] = u'x';
            else if (gearbeitet.Find(dok, pos)) zeile[size_t(j - 1)] = u'o';
        }
        tsmatrix->Add(zeile);
    }
}

// Builds one line per entity of the prefix list, in that list's order, as prefix with its deletion
// mark, name and worked/confirmed mark, separated by ";".
void TStatControlMatrixFkt::EinzelDX(TdbStatistik& st, Char bc, Byte gruppen, const String&) {
    const bool dxcc = IstDXCC();
    TStringList prefixe;
    Prefix().getPrefixListe(prefixe, mitSDOK_oder_Del, dxcc, true, true, false);
    Melde(eMatrixFInit, 0, prefixe.Count());
    const enumStatTyp typ = dxcc ? stDXCC : stWAE;
    TStringList gearbeitet(dupIgnore, true, true), bestaetigt(dupIgnore, true, true);
    st.GetListeInBandModeGruppe(typ, gruppen, bc, statbestaetigtzeichen, false, gearbeitet);
    st.GetListeInBandModeGruppe(typ, gruppen, bc, statbestaetigtzeichen, true, bestaetigt);
    Integer pos = 0;
    for (Integer j = 1; j <= prefixe.Count(); ++j) {
        if (Melde(eMatrixFProgress, j, prefixe.Count())) break;
        const String& e = prefixe[j - 1];
        // Splits an entry into key, name and the rest: "K;N;D" becomes key "K", name "N" and del
        // "D", and later the line "KD;N;x" if confirmed. An entry without any ";" is all key, with
        // name and del empty.
        const size_t p1 = e.find(u';');
        const String key = e.substr(0, p1);
        const size_t p2 = p1 == String::npos ? String::npos : e.find(u';', p1 + 1);
        const String name = p1 == String::npos ? String() : e.substr(p1 + 1, p2 == String::npos ? String::npos : p2 - p1 - 1);
        const String del = p2 == String::npos ? String() : e.substr(p2 + 1);
        Char mark = u' ';
        // The confirmed list is asked only for entities found in the worked list, unlike in
        // EinzelDOK, where a confirmed hit alone gives "x". The search uses the bare key, without
        // the deletion mark.
        if (gearbeitet.Find(key + u";", pos)) mark = bestaetigt.Find(key + u";", pos) ? u'x' : u'o';
        tsmatrix->Add(key + del + u";" + name + u";" + String(1, mark));
    }
}

void TStatControlMatrixFkt::UebersichtDB() {
    Spur(u"UebersichtDB in");
    InMatrix = true;
    try {
        if (dbProjectFest) {
            TdbStatistik st(eStatistikKV, dbProjectFest, eDBFlushNein, eTreiberSQLite);
            st.LockDB();
            if (IstDOK()) UebersichtDOK(st);
            else UebersichtDX(st);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatControlMatrixFkt.UebersichtDB");
    }
    // Also sent when no logbook is set, after a cancel and after a caught exception; InMatrix is
    // still true at this point.
    Melde(eMatrixUebersichtFEnd, 0, 0);
    InMatrix = false;
    Spur(u"UebersichtDB out");
}

// Counts in one pass over the DOK records. It relies on the records of one name, mcs value and
// band following each other, because only the current group's "already counted" flags are kept.
void TStatControlMatrixFkt::UebersichtDOK(TdbStatistik& st) {
    sCaption = Setups().getWeitere()->DOK + u"-Matrix";
    Melde(eMatrixUebersichtFInit, 0, 0);
    if (!dokarray) dokarray = std::make_unique<Tdokarray>();
    // Counting only adds, so the array must start from zero on each run.
    dokarray->fill(0);
    Tdokarray& a = *dokarray;
    const Integer max = st.RecordCount();
    const Char kind = StatZeichen(stDOK);
    // First index 0 is confirmed and 1 worked, as in DokIndex; the second is the column 1 to 6,
    // with 0 unused.
    bool gezaehlt[2][7] = {};
    String name;
    Char mcs = 0, band = 0;
    Integer n = 0;
    for (bool ok = st.SearchName2(stDOK, String(), String(), eDBLimitAll, eDBSearchCheckedAlle); ok;
         ok = st.Naechste(true, true)) {
        if (Melde(eMatrixUebersichtFProgress, ++n, max)) break;
        // The search runs on into records of other kinds, so the first foreign one ends the loop.
        if (st.STyp() != kind) break;
        if (!sStatDXCC.empty() && st.DXCC() != sStatDXCC) continue;
        const Char bc = st.BandCode();
        // "z" holds the counters over every band; left in, it would be counted as a band of its
        // own at position 26.
        if (bc == u'z') continue;
        const String sn = st.SName();
        const Char m = st.mcs();
        // Compared before the filters below, so a skipped record also starts a new group.
        if (sn != name || m != mcs || bc != band) {
            for (auto& seite : gezaehlt)
                for (bool& f : seite) f = false;
        }
        name = sn;
        mcs = m;
        band = bc;
        Integer spalte = 0;
        switch (Modi().GetModeGruppe(st.ModeCode())) {
            case eModeGruppeCW: spalte = 1; break;
            case eModeGruppeFM: spalte = 2; break;
            case eModeGruppePhone: spalte = 3; break;
            case eModeGruppeDigi: spalte = 4; break;
            case eModeGruppeFT8FT4: spalte = 5; break;
            default: break;
        }
        const String getrimmt = Trim(sn);
        // Among the band codes named here only "r" would get a valid position, 18, from
        // BandPosition; the others lie below 1.
        if (getrimmt.empty() || m != 0 || spalte == 0 || bc == 0 || bc == u' ' || bc == u'0' || bc == u'r') continue;
        // Without special DOKs only names such as "A01" count; "J01" or a longer name is passed
        // over.
        if (!mitSDOK_oder_Del && !IstRegulaererDOK(getrimmt)) continue;
        const Integer b = BandPosition(bc);
        if (b == 0) continue;
        // Counts a DOK at most once per column and once in Mixed. Worked on one band in CW and FM,
        // it adds 1 to columns 1 and 2 but only 1 to column 6.
        auto zaehle = [&](Integer seite) {
            if (!gezaehlt[seite][spalte]) {
                ++a[size_t(DokIndex(seite, spalte, b))];
                gezaehlt[seite][spalte] = true;
            }
            if (!gezaehlt[seite][6]) {
                ++a[size_t(DokIndex(seite, 6, b))];
                gezaehlt[seite][6] = true;
            }
        };
        if (st.IstBestaetigt(statbestaetigtzeichen)) zaehle(0);
        if (st.worked() > 0) zaehle(1);
    }
}

// Sets flags per entity, band and column instead of counting, so repeated records change nothing
// and an entity worked on several bands is still one in the all-bands row. DXAnzahl turns the
// flags into numbers.
void TStatControlMatrixFkt::UebersichtDX(TdbStatistik& st) {
    const bool dxcc = IstDXCC();
    sCaption = Wort(dxcc) + u"-Matrix";
    Melde(eMatrixUebersichtFInit, 0, 0);
    const enumStatTyp typ = Statistiken().GetStatTypFromSet(StatWas);
    const Char kind = StatZeichen(typ);
    const Integer max = st.RecordCount();
    bool ok = st.SearchName(typ, String(), String(), eDBLimitAll, eDBSearchCheckedAlle);
    TStringList prefixe;
    Prefix().getPrefixListe(prefixe, mitSDOK_oder_Del, dxcc, false, false, false);
    // The entity number in dxarray is the position in this sorted list plus 1. It has a meaning
    // only together with a list made and sorted with the same choices.
    prefixe.Sort();
    if (!dxarray) dxarray = std::make_unique<Tdxarray>();
    dxarray->fill(false);
    Tdxarray& a = *dxarray;
    String name;
    bool hatName = false;
    Integer entitaet = 0;
    Integer n = 0;
    for (; ok && st.STyp() == kind; ok = st.Naechste(true, true)) {
        ++n;
        Char bc = st.BandCode();
        // A blank band code counts as "a", position 1; UebersichtDOK skips such records instead.
        if (bc == u' ') bc = u'a';
        const String sn = st.SName();
        const bool neuerName = !hatName || sn != name;
        // The handler is called only when the name differs from the last accepted one, so a cancel
        // takes effect there and not within an entity's records.
        if (neuerName && Melde(eMatrixUebersichtFProgress, n, max)) break;
        Integer spalte = 0;
        switch (Modi().GetModeGruppe(st.ModeCode())) {
            case eModeGruppeCW: spalte = 1; break;
            case eModeGruppeFM:
            case eModeGruppePhone: spalte = 2; break;
            case eModeGruppeDigi: spalte = 3; break;
            case eModeGruppeSonst: spalte = 4; break;
            case eModeGruppeFT8FT4: spalte = 5; break;
            default: break;
        }
        const Integer b = BandPosition(bc);
        // Leaves name untouched, so the next record of the same entity still counts as new and
        // gets its look-up.
        if (Trim(sn).empty() || st.mcs() != 0 || spalte == 0 || b == 0 || (b >= kMatrixBandAlle && !allebaender)) continue;
        if (neuerName) {
            Integer idx = -1;
            // A name missing from the list is not remembered either, which keeps its later records
            // from being booked on the previous entity.
            if (!Prefix().FindeInPrefixListe(sn, prefixe, mitSDOK_oder_Del, idx)) continue;
            entitaet = idx + 1;
        }
        name = sn;
        hatName = true;
        // Keeps the index inside the array when the prefix list is longer than its entity range.
        if (entitaet > kMatrixEntitaeten) continue;
        // One record sets four flags: its own band and column, the same column over all bands,
        // Mixed on its band, and Mixed over all bands.
        auto setze = [&](Integer seite) {
            a[size_t(DxIndex(entitaet, b, spalte, seite))] = true;
            a[size_t(DxIndex(entitaet, kMatrixBandAlle, spalte, seite))] = true;
            a[size_t(DxIndex(entitaet, b, 6, seite))] = true;
            a[size_t(DxIndex(entitaet, kMatrixBandAlle, 6, seite))] = true;
        };
        try {
            if (st.IstBestaetigt(statbestaetigtzeichen)) setze(0);
            if (st.worked() > 0) setze(1);
        } catch (const std::exception&) {
            // The record stays uncounted; the next one goes on.
            ProtokolliereAusnahme(u"TStatControlMatrixFkt.UebersichtDB");
        }
    }
}

// Reads a stored counter; column 6 is Mixed. A missing array or an index out of range gives 0, so
// it may be called before the first build.
Integer TStatControlMatrixFkt::DOKAnzahl(Integer band, Integer spalte, bool bestaetigt) const {
    if (!dokarray || band < 1 || band > kMatrixBandAlle || spalte < 1 || spalte > 6) return 0;
    return (*dokarray)[size_t(DokIndex(bestaetigt ? 0 : 1, spalte, band))];
}

// Walks through all entity slots on each call, because only flags are stored; a caller that needs
// a number several times does well to keep it.
Integer TStatControlMatrixFkt::DXAnzahl(Integer band, Integer spalte, bool bestaetigt) const {
    if (!dxarray || band < 1 || band > kMatrixBandAlle || spalte < 1 || spalte > 6) return 0;
    Integer n = 0;
    for (Integer e = 1; e <= kMatrixEntitaeten; ++e)
        if ((*dxarray)[size_t(DxIndex(e, band, spalte, bestaetigt ? 0 : 1))]) ++n;
    return n;
}

// ---- the DXCC award summary's view of the matrix

namespace {

class TDXCCAwardMatrix final : public IDXCCAwardMatrix {
public:
    // Runs a DXCC overview without deleted entities on the shared object, so it overwrites the
    // choices and flags of an open statistics view. False means there is no logbook, no data
    // object or no flag array.
    bool ZaehleDXCC(TdbProject* logbuch, const String& qslzeichen) override {
        NurUIThread("IDXCCAwardMatrix.ZaehleDXCC");
        if (!logbuch || !oStatControlMatrixFkt) return false;
        TStatControlMatrixFkt& m = *oStatControlMatrixFkt;
        bool neu = false;
        m.InitWerte(qslzeichen, logbuch, StatSet(stDXCC), String(), false, neu, true);
        // A view's progress handler does not belong to this count.
        PFortschrittMatrix fortschritt = std::move(m.OnFortschritt);
        m.OnFortschritt = nullptr;
        m.UebersichtDB();
        // Reached after a failed count too, since UebersichtDB catches standard exceptions itself.
        m.OnFortschritt = std::move(fortschritt);
        // The next view's InitWerte starts over: its choices were replaced by these.
        m.ForceReset = true;
        return m.dxarray != nullptr;
    }
    // Reads the flags of the last ZaehleDXCC and has to be asked before the next InitWerte, which
    // drops them because of ForceReset. Slot 6 is Mixed and band kMatrixBandAlle all bands.
    bool DXFlag(Integer entity, Integer band, Integer slot, bool bestaetigt) const override {
        if (!oStatControlMatrixFkt || !oStatControlMatrixFkt->dxarray) return false;
        if (entity < 1 || entity > kMatrixEntitaeten || band < 1 || band > kMatrixBandAlle || slot < 1 || slot > 6)
            return false;
        return (*oStatControlMatrixFkt->dxarray)[size_t(DxIndex(entity, band, slot, bestaetigt ? 0 : 1))];
    }
};
std::unique_ptr<TDXCCAwardMatrix> g_award;

}  // namespace

// Creates the data object before the role is registered, so that whoever obtains the role finds it
// ready. Needs a current module run, which is used here without a test.
void StatMatrixRegistrieren() {
    oStatControlMatrixFkt = new TStatControlMatrixFkt();
    g_award = std::make_unique<TDXCCAwardMatrix>();
    LaufenderModulLauf()->Registriere(DXCCAwardMatrixRolle(), static_cast<IDXCCAwardMatrix&>(*g_award));
}

// Goes backwards: first the role is withdrawn, then the adapter behind it is destroyed, and last
// the data object the adapter reads. Without a module run only the two objects are removed.
void StatMatrixAbmelden() {
    if (TModulLauf* l = LaufenderModulLauf()) l->Abmelden(DXCCAwardMatrixRolle());
    g_award.reset();
    delete oStatControlMatrixFkt;
    oStatControlMatrixFkt = nullptr;
}

// True as long as either object exists, so it turns false only when StatMatrixAbmelden has removed
// both.
bool StatMatrixLebt() { return oStatControlMatrixFkt != nullptr || g_award != nullptr; }
