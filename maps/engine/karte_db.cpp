/*
 * Loads the map data from the database tables into memory and hands it to the drawing code through
 * First/Next readers. Polygons live in pairs of byte streams, an index of fixed 20-byte entries
 * and a data stream of variable-length records, which are kept as cache files between starts;
 * places, lighthouses, CQ and ITU areas and colours go into fixed arrays. InitMapprocessor runs
 * the two loading stages, polygons with colours and then places with areas, together or one at a
 * time. Each reader keeps its cursor in the object, so two walks through the same reader disturb
 * each other, and a First call has to start each walk. Pointers handed out refer to the object's
 * own arrays and end with DeInit.
 */
#include "maps/engine/karte_db.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "storage/table_family.h"
#include "tables/prefix/prefix_finder.h"
#include "ui/reftables/karte_lade_fortschritt.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

TKarteDB* oKarteDB = nullptr;

TKarteDB& KarteDB() { return Gestartet(oKarteDB, "TKarteDB"); }

// Maps a horizontal position of 0..1 to a longitude; the left edge lies at -168.75 degrees, not at
// -180. So 0.5 gives 11.25, while 0.97 gives 180.45 and is wrapped to -179.55. Both ends, 0 and 1,
// yield -168.75.
double skalarx2long(double x) {
    x = std::clamp(x, 0.0, 1.0);
    double l = x * 360.0 - 168.75;
    if (l > 180.0) l -= 360.0;
    return l;
}

// Row 0 is 90 degrees, 0.5 the equator and 1 is -90. Unlike the longitude, the input is not
// clamped, so values outside 0..1 give latitudes beyond the poles.
double skalary2lat(double y) { return 90.0 - 180.0 * y; }

namespace {

// Highest valid tags, inclusive: tags index the arrays directly from 0, so each array needs one
// element more than its number here. The loaders, the Next readers and the setters all rely on the
// same limits.
constexpr Integer kWeltOrte = 20000, kDLOrte = 40000, kLeuchttuerme = 1500;

// Does nothing while the program facade is absent, so loading steps can be traced at any time
// during start and shutdown.
void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Writes the entry and the exit line of a loading step, also when the step raises.
class TSchritt {
public:
    explicit TSchritt(const char16_t* name) : name_(name) { Spur(u"TKarteDB." + name_ + u" in", 1); }
    ~TSchritt() { Spur(u"TKarteDB." + name_ + u" out", 2); }
    // A copy would write a second exit line for the same step.
    TSchritt(const TSchritt&) = delete;
    TSchritt& operator=(const TSchritt&) = delete;

private:
    String name_;
};

std::filesystem::path Pfad(const String& ordner, const char16_t* datei) {
    return std::filesystem::path(StringToUtf8(ordner)) / StringToUtf8(datei);
}

// The size of a point file; 0 for a missing one.
Integer DateiGroesse(const std::filesystem::path& p) {
    // The error_code form keeps a missing or unreadable file from raising; any error counts as
    // size 0.
    std::error_code ec;
    const auto n = std::filesystem::file_size(p, ec);
    if (ec) return 0;
    // Sizes beyond the Integer range are cut to its maximum, because the settings store the size
    // as an Integer.
    return static_cast<Integer>(std::min<std::uintmax_t>(n, std::numeric_limits<Integer>::max()));
}

bool Existiert(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Copies the bytes instead of casting the pointer: records end in a single colour byte, so the
// following ones start at unaligned offsets. The caller has to make sure that sizeof(T) bytes are
// there.
template <class T>
T Lies(const Byte* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// An offset of 0 alone is no end mark, since the first record lies there; the three box values
// must be zero too. minx is not looked at.
bool IstEnde(const Tmemrec& e) { return e.apos == 0 && e.maxx == 0 && e.miny == 0 && e.maxy == 0; }

// Whether an index cache and its data cache fit each other: every entry up to the all-zero end
// points at a whole record. `nOffset` is the offset of the point count in a record (24 in the
// world cache, 20 in the two others).
bool CachePasst(TMemoryStream& daten, TMemoryStream& index, Int64 nOffset) {
    // Entries behind the first end mark are not checked, as the readers stop there as well. An
    // empty index passes.
    const Int64 is = index.Size(), ds = daten.Size();
    if (is % 20 != 0) return false;
    const Byte* ip = index.Memory();
    const Byte* dp = daten.Memory();
    for (Int64 pos = 0; pos + 20 <= is; pos += 20) {
        const auto e = Lies<Tmemrec>(ip + pos);
        if (IstEnde(e)) break;
        if (e.apos < 0 || e.apos + nOffset + 4 > ds) return false;
        const auto n = Lies<std::int32_t>(dp + e.apos + nOffset);
        // A record needs its header, 4 bytes of count, 8 bytes per point and 1 colour byte. With
        // nOffset 24 and n = 3 that is 24 + 4 + 24 + 1 = 53 bytes from apos.
        if (n < 0 || n > kMaxPunkte || e.apos + nOffset + 4 + 8 * Int64(n) + 1 > ds) return false;
    }
    return true;
}

// Replaces the cache file by the stream's bytes: written beside it first, so that a failed write
// never leaves a cut cache under the file's name.
void Speichere(TMemoryStream& s, const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);  // a failure shows in the write below
    // The temporary file lies in the same directory as the target, so the rename stays within one
    // file system.
    const std::filesystem::path neu = p.string() + ".neu";
    s.SaveToFile(Utf8ToString(neu.string()));
    // This form of rename raises on failure and replaces an existing target; InitPunkte catches
    // the error and goes on with the streams in memory.
    std::filesystem::rename(neu, p);
}

// The common end tests of the polygon readers on one index entry; false ends the reader.
bool Plausibel(const Tmemrec& e, bool physis) {
    // The physical map holds scalar coordinates around 0..1, so its limits are tight; the other
    // two caches get very wide ones. A failing entry ends the walk instead of being skipped, since
    // whatever follows it cannot be relied on either.
    if (IstEnde(e) || e.apos < 0) return false;
    if (physis) return !(e.minx < -1 || e.miny < -1 || e.maxx > 2 || e.maxy > 2);
    return !(e.minx < -1000 || e.miny < -1000 || e.maxx > 1e9f || e.maxy > 1e9f);
}

// Overlap test between entry and window: swidth and sheight are the upper window bounds, nwidth
// and nheight the lower ones. The comparisons are strict, so a box that only touches the window
// edge is left out.
bool ImFenster(const Tmemrec& e, float swidth, float sheight, float nwidth, float nheight) {
    return swidth > e.minx && e.maxx > nwidth && sheight > e.miny && e.maxy > nheight;
}
// Both extents must reach the minimum: a long but very thin polygon is dropped like a small one.
bool GrossGenug(const Tmemrec& e, float mAuflx, float mAufly) { return e.maxy - e.miny >= mAufly && e.maxx - e.minx >= mAuflx; }

// Reads the n points and the colour byte of a record at `p` (n at `p`), within `ende`; false on an
// over-long or short record.
bool LiesPolygon(const Byte* p, const Byte* ende, TDLPunktRec& punkt) {
    // All lengths are checked before anything is written to punkt, and the kMaxPunkte limit keeps
    // the copy inside its point array. A record with n = 0 is valid: no points are copied and the
    // colour byte follows the count directly.
    if (ende - p < 4) return false;
    const auto n = Lies<std::int32_t>(p);
    if (n < 0 || n > kMaxPunkte) return false;
    p += 4;
    if (ende - p < 8 * Int64(n) + 1) return false;
    punkt.punkti = n;
    if (n > 0) std::memcpy(punkt.punkted, p, 8 * size_t(n));
    punkt.farbe_tc = p[8 * size_t(n)];
    return true;
}

// The settings area of the map, written back as a copy with one field changed.
void SpeichereGroesse(Integer ToSetupKarten::*feld, Integer groesse) {
    // Works on a copy because setKarten takes the whole area; the other fields pass through
    // unchanged.
    ToSetupKarten k = *Setups().getKarten();
    k.*feld = groesse;
    Setups().setKarten(std::move(k));
}

}  // namespace

TKarteDB::~TKarteDB() { DeInit(); }

// ---------------------------------------------------------------- loading

void TKarteDB::Init(bool vollstaendig) {
    NurUIThread("TKarteDB.Init");
    InitMapprocessor(vollstaendig ? 0 : 1);
}

void TKarteDB::InitRest() {
    NurUIThread("TKarteDB.InitRest");
    // The places array serves as the mark that the second stage has run. It is created before its
    // table is read, so a load that broke off also counts as done until DeInit drops the array.
    if (!p_Ortearray) InitMapprocessor(2);
}

// Errors end here, so InitMapprocessor still goes on to the lighthouses and areas and can report
// the stage as complete even when places are missing.
void TKarteDB::InitMapOrte() {
    try {
        InitMapOrteAni();
    } catch (...) {
        // The places arrays keep what was loaded; the maps show fewer names.
        ProtokolliereAusnahme(u"TKarteDB.InitMapOrte");
    }
}

// Can be called repeatedly. The raw pointers lead into the streams and must be cleared along with
// them; afterwards the readers answer with null or false until the next load.
void TKarteDB::DeInit() {
    vcache1.reset();
    pvcache1 = nullptr;
    vcache2.reset();
    vcache3.reset();
    aMem1.reset();
    PMem1 = nullptr;
    PMem1Pos = nullptr;
    Mem1position = 0;
    aMem2.reset();
    aMem3.reset();
    p_arraycq.reset();
    p_arrayitu.reset();
    p_Ortearray.reset();
    p_OrtearrayDL.reset();
    p_LightHouseArray.reset();
    p_arrAdifFarbe.reset();
    PrefPosArr.clear();
    mem2pos_ = mem3pos_ = minpos_ = 0;
}

// Mode 0 runs both stages, 1 only the polygons and colours, 2 only the places, lighthouses and
// areas.
void TKarteDB::InitMapprocessor(Integer mode) {
    TSchritt schritt(u"InitMapprocessor");
    // Turns the monitor's display off during loading and restores it only if it was on. Locals are
    // destroyed in reverse order, so the display is back before schritt writes its exit line.
    const bool anzeige = oProgrammFkt && oProgrammFkt->SQLMonitorGetSetAnzeige(false);
    struct TAnzeigeZurueck {
        bool an;
        ~TAnzeigeZurueck() {
            if (an && oProgrammFkt) oProgrammFkt->SQLMonitorGetSetAnzeige(true);
        }
    } zurueck{anzeige};
    // Each stage is guarded on its own: a failed one leaves the maps without its data, the other
    // still loads.
    if (mode == 0 || mode == 1) {
        // MapinitPunkte is set as the last step, so an exception in any step before it leaves the
        // flag untouched. The second stage handles MapinitVollstaendig the same way.
        try {
            InitPunkte();
            InitPrefixADIFFarbe();
            TdbPunkte physis(ePunktePhysis, eTreiberSQLite);
            physis.ResetDatenbank();
            MapinitPunkte = true;
        } catch (...) {
            ProtokolliereAusnahme(u"TKarteDB.InitMapprocessor Punkte");
        }
    }
    if (mode == 0 || mode == 2) {
        try {
            InitMapOrte();
            InitLighthouseArray();
            InitPunkteCQ();
            InitPunkteITU();
            TdbOrte dl(eOrteDL, eTreiberSQLite);
            dl.ResetDatenbank();
            MapinitVollstaendig = true;
        } catch (...) {
            ProtokolliereAusnahme(u"TKarteDB.InitMapprocessor Orte");
        }
    }
}

// Works in two passes. The first tries to load each stream pair from its cache files and marks the
// pair valid or not; if all three are valid, no progress window appears. The second builds the
// invalid pairs from their tables, then writes the files and the new size. Pairs are judged
// separately, so one outdated cache does not force the others to be rebuilt.
void TKarteDB::InitPunkte() {
    struct TPaar {
        enumPunkte art;
        const char16_t* punktdatei;
        Integer ToSetupKarten::*feld;
        const char16_t* daten;
        const char16_t* index;
        std::unique_ptr<TMemoryStream>* v;
        std::unique_ptr<TMemoryStream>* a;
        Integer balken;    // the data stream's bar; the index stream's is the next
        Int64 nOffset;     // offset of the point count in a record
        Integer groesse = 0;
        Int64 indexBytes = 0;
        bool gueltig = false;
    };
    // Each pair owns two progress bars, data at balken and index at balken + 1, which makes 1 to 6
    // for the three. World records have a header 4 bytes longer because they also carry the ADIF
    // number, hence 24 instead of 20.
    TPaar paare[3] = {
        {ePunktePhysis, u"kvpp.dat", &ToSetupKarten::qvppgroesse, u"kvtemp1.dat", u"kvtemp2.dat", &vcache1, &aMem1, 1, 20},
        {ePunkte, u"kvp.dat", &ToSetupKarten::qvpgroesse, u"kvtemp3.dat", u"kvtemp4.dat", &vcache2, &aMem2, 3, 24},
        {ePunkteDL, u"kvpd.dat", &ToSetupKarten::qvpdgroesse, u"kvtemp5.dat", u"kvtemp6.dat", &vcache3, &aMem3, 5, 20},
    };
    // A new load drops the physical reader's views and every reader's cursor.
    pvcache1 = nullptr;
    // The streams are replaced below, which would leave these pointers dangling.
    PMem1 = nullptr;
    PMem1Pos = nullptr;
    Mem1position = 0;
    mem2pos_ = mem3pos_ = minpos_ = 0;

    const String daten = EinstellungenDir(u"DirDaten");
    const String temp = EinstellungenDir(u"DirTemp");
    const ToSetupKarten& karten = *Setups().getKarten();
    bool alleGueltig = true;
    for (TPaar& p : paare) {
        *p.v = std::make_unique<TMemoryStream>();
        *p.a = std::make_unique<TMemoryStream>();
        p.groesse = DateiGroesse(Pfad(daten, p.punktdatei));
        // The index holds one entry per record of its table.
        Int64 eintraege = 0;
        {
            TdbPunkte t(p.art, eTreiberSQLite);
            // A negative count is treated as an empty table, so that the index size computed from
            // it cannot become negative.
            eintraege = std::max<Integer>(0, t.ZaehleKeys(1, String(), String()));
        }
        p.indexBytes = 20 * eintraege;
        const auto dv = Pfad(temp, p.daten), da = Pfad(temp, p.index);
        // A point file whose size differs from the one stored at the last build makes the cache
        // outdated, and the cache files are then not even read.
        if (p.groesse == karten.*p.feld && Existiert(dv) && Existiert(da)) {
            try {
                (*p.v)->LoadFromFile(Utf8ToString(dv.string()));
                (*p.a)->LoadFromFile(Utf8ToString(da.string()));
                // A cache cut short, not matching its index, or built from a table with another
                // number of records (the tables live in the data database, beside their point
                // files) is built again.
                p.gueltig = (*p.a)->Size() == p.indexBytes && CachePasst(**p.v, **p.a, p.nOffset);
            } catch (...) {
                // An unreadable cache file is built again below.
                ProtokolliereAusnahme(u"TKarteDB.InitPunkte " + String(p.daten));
            }
        }
        // A load that failed halfway may have left bytes in either stream, so the build starts
        // with fresh ones.
        if (!p.gueltig) {
            *p.v = std::make_unique<TMemoryStream>();
            *p.a = std::make_unique<TMemoryStream>();
            alleGueltig = false;
        }
    }
    if (alleGueltig) return;

    // The progress window shows while the pairs are built; freeing its controller closes it.
    auto fortschritt = std::make_unique<TKarteLadeFortschrittCtrl>(nullptr);
    // The tables are opened in a pass of their own, because the window needs the byte totals of
    // all the bars before the first cache is filled.
    std::vector<std::unique_ptr<TdbPunkte>> tabellen(3);
    std::vector<Int64> bytes(3, 0);
    for (int i = 0; i < 3; ++i) {
        TPaar& p = paare[i];
        if (p.gueltig) continue;
        tabellen[i] = std::make_unique<TdbPunkte>(p.art, eTreiberSQLite);
        // The index is sized to one entry per record; entries left unused stay zero and end the
        // readers.
        (*p.a)->SetSize(p.indexBytes);
        (*p.a)->SetPosition(0);
        bytes[i] = tabellen[i]->getAnzCacheBytes();
    }
    fortschritt->Execute();
    const PFortschrittKarteLade melde = fortschritt->Fortschritt();
    for (int i = 0; i < 3; ++i) {
        const TPaar& p = paare[i];
        // Valid pairs get their bars too, sized from the loaded streams, although nothing is built
        // for them.
        melde(eKarteLadeFInit, p.balken, 0, p.gueltig ? (*p.v)->Size() : bytes[i]);
        melde(eKarteLadeFInit, p.balken + 1, 0, (*p.a)->Size());
    }
    for (int i = 0; i < 3; ++i) {
        TPaar& p = paare[i];
        if (p.gueltig) continue;
        // Stands outside the try block: a failed build leaves InitPunkte and ends the polygon
        // stage, whereas a failed save below is only logged.
        tabellen[i]->FillCache(**p.v, **p.a, p.balken, melde);
        tabellen[i].reset();
        try {
            Speichere(**p.v, Pfad(temp, p.daten));
            Speichere(**p.a, Pfad(temp, p.index));
            // Stored last, as the mark that both files were written; an exception from either file
            // skips it.
            SpeichereGroesse(p.feld, p.groesse);
        } catch (...) {
            // The map draws from the built streams; without the size stored the next start
            // builds the caches again.
            ProtokolliereAusnahme(u"TKarteDB.InitPunkte " + String(p.daten));
        }
    }
}

// Puts each place into the slot given by its tag rather than by its position in the table. Records
// with a tag outside the limits are dropped, a repeated tag overwrites the earlier record, and
// tags that never occur leave value-initialised slots, which the readers deliver as well.
void TKarteDB::InitMapOrteAni() {
    TSchritt schritt(u"InitMapOrteAni");
    p_Ortearray = std::make_unique<TOrtearray>();
    p_OrtearrayDL = std::make_unique<TOrtearrayDL>();
    {
        TdbOrte t(eOrteWelt, eTreiberSQLite);
        TCacheKlammer klammer(t, false, true);
        TOrtRec r;
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(false, true)) {
            t.Rec2OrteRec(r);
            if (r.tag >= 0 && r.tag <= kWeltOrte) (*p_Ortearray)[size_t(r.tag)] = r;
        }
        klammer.Ende(false);  // read only
    }
    // The settings object may not exist yet, or no longer, so the flags are only cleared when it
    // does.
    if (oSetups) {
        oSetups->getExtern()->Programme.NutzeOrbelle = false;
        oSetups->getExtern()->Programme.NutzeOrbelle3 = false;
        oSetups->getKarten()->StartOrtealle = false;
    }
    TdbOrte t(eOrteDL, eTreiberSQLite);
    TCacheKlammer klammer(t, false, true);
    TOrtRec r;
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(false, true)) {
        // Places shown from zoom 32 on carry no label offset.
        if (t.Zoom() == 32 && (t.posoffsetx() != 0 || t.posoffsety() != 0)) {
            t.setPosoffsetx(0);
            t.setPosoffsety(0);
            t.Change();
        }
        // Read after the correction above, so that the array receives the zeroed offsets too.
        t.Rec2OrteRec(r);
        if (r.tag >= 0 && r.tag <= kDLOrte) (*p_OrtearrayDL)[size_t(r.tag)] = r;
    }
    // The world places walk ends with false; here rows may have been changed, so the bracket is
    // closed with true.
    klammer.Ende(true);
}

void TKarteDB::InitLighthouseArray() {
    TSchritt schritt(u"InitLighthouseArray");
    p_LightHouseArray = std::make_unique<TLightHousearray>();
    Integer striche = 0;
    {
        // The block closes this table before the clean-up below opens its own. Records numbered
        // "-" still enter the array in this run if their tag fits.
        TdbOrte t(eLighthouse, eTreiberSQLite);
        TLighthouseRec r;
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(false, true)) {
            if (t.Nummer() == u"-") ++striche;
            t.Rec2LighthouseRec(r);
            if (r.tag >= 0 && r.tag <= kLeuchttuerme) (*p_LightHouseArray)[size_t(r.tag)] = r;
        }
    }
    // Lighthouses numbered "-" are left-overs: each one met is removed from the table, after the
    // walk, so that the walk's cursor is not disturbed.
    if (striche > 0) {
        TdbOrte weg(eLighthouse, eTreiberSQLite);
        // The count limits the loop, so it ends even if a deletion leaves its row in place, and it
        // stops early once no such number is found.
        for (Integer i = 0; i < striche && weg.FindeNr(StringView(u"-")); ++i) weg.Loesche();
    }
}

// Slots follow the table's key order, not a tag: the first row goes to slot 0. Rows beyond the
// array size are ignored, and unused slots stay value-initialised.
void TKarteDB::InitPunkteCQ() {
    TSchritt schritt(u"InitPunkteCQ");
    p_arraycq = std::make_unique<Tarraycq>();
    TdbPunkte t(ePunkteCQ, eTreiberSQLite);
    size_t k = 0;
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok && k < p_arraycq->size(); ok = t.Naechste(false, true), ++k) {
        const TPunkte& q = t.getRec();
        TPunktecq& z = (*p_arraycq)[k];
        // The target may hold fewer points than the source record. The capped n is also the stored
        // count, so users of the array stay within it; the bounding box is taken over uncut.
        const Integer n = std::min<Integer>(PunkteAnzahl(q), Integer(z.arr_TP.size()));
        z.li_AnzPunkte = n;
        std::copy_n(q.arr_TP, n, z.arr_TP.begin());
        z.sg_maxx = q.sg_maxx;
        z.sg_maxy = q.sg_maxy;
        z.sg_minx = q.sg_minx;
        z.sg_miny = q.sg_miny;
    }
}

// Same procedure as InitPunkteCQ, with the capacities of the ITU array.
void TKarteDB::InitPunkteITU() {
    TSchritt schritt(u"InitPunkteITU");
    p_arrayitu = std::make_unique<Tarrayitu>();
    TdbPunkte t(ePunkteITU, eTreiberSQLite);
    size_t k = 0;
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok && k < p_arrayitu->size(); ok = t.Naechste(false, true), ++k) {
        const TPunkte& q = t.getRec();
        TPunkteITU& z = (*p_arrayitu)[k];
        const Integer n = std::min<Integer>(PunkteAnzahl(q), Integer(z.arr_TP.size()));
        z.li_AnzPunkte = n;
        std::copy_n(q.arr_TP, n, z.arr_TP.begin());
        z.sg_maxx = q.sg_maxx;
        z.sg_maxy = q.sg_maxy;
        z.sg_minx = q.sg_minx;
        z.sg_miny = q.sg_miny;
    }
}

// ADIF numbers 1 to 1000 lie at index number - 1; others are skipped, and the last of several
// prefixes with the same number sets the colour. After the walk 206 takes over the colour of 227,
// which must come last or the table's own value for 206 would replace it.
void TKarteDB::InitPrefixADIFFarbe() {
    TSchritt schritt(u"InitPrefixADIFFarbe");
    p_arrAdifFarbe = std::make_unique<TarrAdifFarbe>();
    TdbPrefix p(ePrefixADIFFarbe);
    for (bool ok = p.Erste(enumPrefixKey::ADIFNr); ok; ok = p.Naechste()) {
        const Integer adif = p.ADIFNr();
        if (adif >= 1 && adif <= 1000) (*p_arrAdifFarbe)[size_t(adif - 1)] = p.Farbe();
    }
    (*p_arrAdifFarbe)[206 - 1] = (*p_arrAdifFarbe)[227 - 1];
}

// ---------------------------------------------------------------- array readers

TOrtRec* TKarteDB::OrteFirstRec() {
    // The index names the slot delivered last, so First hands out slot 0 and Next steps forward
    // before reading. The place and lighthouse readers share this scheme.
    OrteIndex = 0;
    return p_Ortearray ? &(*p_Ortearray)[0] : nullptr;
}
TOrtRec* TKarteDB::OrteNextRec() {
    // At the last slot the index no longer moves, so further calls keep returning null. Unfilled
    // slots come out like filled ones; the caller has to tell them apart.
    if (!p_Ortearray || OrteIndex >= kWeltOrte) return nullptr;
    return &(*p_Ortearray)[size_t(++OrteIndex)];
}
TOrtRec* TKarteDB::OrteDLFirstRec() {
    OrteDLIndex = 0;
    return p_OrtearrayDL ? &(*p_OrtearrayDL)[0] : nullptr;
}
TOrtRec* TKarteDB::OrteDLNextRec() {
    if (!p_OrtearrayDL || OrteDLIndex >= kDLOrte) return nullptr;
    return &(*p_OrtearrayDL)[size_t(++OrteDLIndex)];
}
TLighthouseRec* TKarteDB::LightHouseFirstRec() {
    LighthouseIndex = 0;
    return p_LightHouseArray ? &(*p_LightHouseArray)[0] : nullptr;
}
TLighthouseRec* TKarteDB::LightHouseNextRec() {
    if (!p_LightHouseArray || LighthouseIndex >= kLeuchttuerme) return nullptr;
    return &(*p_LightHouseArray)[size_t(++LighthouseIndex)];
}
TPunktecq* TKarteDB::CQFirstRec() {
    // In the CQ and ITU readers the index names the slot to deliver next, the opposite of the
    // place readers: First returns slot 0 and leaves 1 behind.
    CQIndex = 1;
    return p_arraycq ? &(*p_arraycq)[0] : nullptr;
}
TPunktecq* TKarteDB::CQNextRec() {
    if (!p_arraycq || CQIndex >= Integer(p_arraycq->size())) return nullptr;
    return &(*p_arraycq)[size_t(CQIndex++)];
}
TPunkteITU* TKarteDB::ITUFirstRec() {
    ITUIndex = 1;
    return p_arrayitu ? &(*p_arrayitu)[0] : nullptr;
}
TPunkteITU* TKarteDB::ITUNextRec() {
    if (!p_arrayitu || ITUIndex >= Integer(p_arrayitu->size())) return nullptr;
    return &(*p_arrayitu)[size_t(ITUIndex++)];
}

// ---------------------------------------------------------------- polygon readers

bool TKarteDB::WeltPunkteFirstRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, Byte durchgang,
                                  enumKarteZeichneModus zeichenmodus, Byte RectGlobAz, double, TDLPunktRec& punkt) {
    mem2pos_ = 0;
    return WeltNaechste(swidth, sheight, nwidth, nheight, mAuflx, mAufly, durchgang, zeichenmodus, RectGlobAz, punkt);
}
// The window and size limits are not remembered from First; each call filters with its own
// arguments, so a walk has to pass the same values throughout. The unnamed double is unused.
bool TKarteDB::WeltPunkteNextRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, Byte durchgang,
                                 enumKarteZeichneModus zeichenmodus, Byte RectGlobAz, double, TDLPunktRec& punkt) {
    return WeltNaechste(swidth, sheight, nwidth, nheight, mAuflx, mAufly, durchgang, zeichenmodus, RectGlobAz, punkt);
}

// Scans the index from the cursor for the next entry that fits and reads the data stream only for
// that one, so skipped polygons cost no more than their 20 bytes.
bool TKarteDB::WeltNaechste(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, Byte durchgang,
                            enumKarteZeichneModus zeichenmodus, Byte RectGlobAz, TDLPunktRec& punkt) {
    if (!aMem2 || !vcache2) return false;
    const Int64 is = aMem2->Size(), ds = vcache2->Size();
    const Byte* ip = aMem2->Memory();
    const Byte* dp = vcache2->Memory();
    // In this drawing mode, and outside passes 1, 2 and 4, small polygons are delivered too. It
    // only matters in the default case below; case 2 applies the size test regardless.
    const bool ohneGroesse = durchgang != 1 && durchgang != 2 && durchgang != 4 && zeichenmodus == eKarteZeichneModusPhysischAktADIF;
    while (mem2pos_ >= 0 && mem2pos_ + 20 <= is) {
        const auto e = Lies<Tmemrec>(ip + mem2pos_);
        // Moved on before any test, so that continue cannot meet the same entry again.
        mem2pos_ += 20;
        if (!Plausibel(e, false)) break;
        bool passt;
        switch (RectGlobAz) {
            case 1: passt = true; break;
            case 2: passt = GrossGenug(e, mAuflx, mAufly); break;
            default: passt = ImFenster(e, swidth, sheight, nwidth, nheight) && (ohneGroesse || GrossGenug(e, mAuflx, mAufly));
        }
        if (!passt) continue;
        // 28 bytes are the 24-byte header and the point count; LiesPolygon checks the remainder.
        if (e.apos + 28 > ds) break;
        const Byte* r = dp + e.apos;
        punkt._nummer = Lies<std::int32_t>(r);
        punkt.adif = Lies<std::int32_t>(r + 4);
        if (!LiesPolygon(r + 24, dp + ds, punkt)) break;
        // The box comes from the index entry, not from the copy in the record header.
        punkt.minx = e.minx;
        punkt.maxx = e.maxx;
        punkt.miny = e.miny;
        punkt.maxy = e.maxy;
        return true;
    }
    mem2pos_ = is;  // ended: further calls answer false until First
    return false;
}

bool TKarteDB::WeltPhysisPunkteFirstRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly,
                                        Byte RectGlobAz, double d_GlobusXMitte, TDLPunktRec& punkt) {
    Mem1position = 0;
    PMem1 = aMem1 ? aMem1->Memory() : nullptr;
    PMem1Pos = nullptr;
    return PhysisNaechste(swidth, sheight, nwidth, nheight, mAuflx, mAufly, RectGlobAz, d_GlobusXMitte, punkt);
}
bool TKarteDB::WeltPhysisPunkteNextRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly,
                                       Byte RectGlobAz, double d_GlobusXMitte, TDLPunktRec& punkt) {
    return PhysisNaechste(swidth, sheight, nwidth, nheight, mAuflx, mAufly, RectGlobAz, d_GlobusXMitte, punkt);
}

bool TKarteDB::PhysisNaechste(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, Byte RectGlobAz,
                              double d_GlobusXMitte, TDLPunktRec& punkt) {
    // The pointer taken by First must still be the stream's memory. A Next without First after a
    // load finds it null and returns false.
    if (!aMem1 || !vcache1 || !PMem1 || PMem1 != aMem1->Memory()) return false;
    const Int64 is = aMem1->Size(), ds = vcache1->Size();
    const double M = d_GlobusXMitte;
    while (Mem1position >= 0 && Mem1position + 20 <= is) {
        PMem1Pos = reinterpret_cast<const Tmemrec*>(PMem1 + Mem1position);
        const auto e = Lies<Tmemrec>(PMem1 + Mem1position);
        Mem1position += 20;
        if (!Plausibel(e, true)) break;
        bool passt;
        switch (RectGlobAz) {
            case 1: {
                // On the globe half a turn is visible, 0.25 to each side of the centre M. For M =
                // 0.5 a box from 0.3 to 0.4 passes and one from 0.8 to 0.9 does not. Nearer the
                // seam the visible part wraps: with M = 0.1 it begins at 0.85, so 0.9 to 0.95
                // passes through minx > 0.85 while 0.5 to 0.6 fails all three tests.
                if (M >= 0.25 && M <= 0.75)
                    passt = e.minx < M + 0.25 && e.maxx > M - 0.25;
                else if (M < 0.25)
                    passt = e.minx > M + 0.75 || e.maxx < M + 0.25 || e.maxx > M + 0.75;
                else
                    passt = (e.minx > M - 0.25 || e.maxx < M - 0.75 || (M - 0.25 < e.maxx && e.maxx < M + 0.25)) && e.minx >= 0 &&
                            e.maxx <= 1 && e.maxx > e.minx;
                // In this case sheight and nheight are degrees, so the scalar rows are converted
                // first: 0.75 becomes 45. swidth and nwidth play no part here.
                passt = passt && GrossGenug(e, mAuflx, mAufly) && sheight > 180.0 * e.miny - 90 && 180.0 * e.maxy - 90 > nheight;
                break;
            }
            case 2: passt = GrossGenug(e, mAuflx, mAufly); break;
            default: passt = ImFenster(e, swidth, sheight, nwidth, nheight) && GrossGenug(e, mAuflx, mAufly);
        }
        if (!passt) continue;
        // Fetched at the first hit and kept for later calls; InitPunkte and DeInit clear it
        // whenever the stream goes.
        if (!pvcache1) pvcache1 = vcache1->Memory();
        if (e.apos + 24 > ds) break;
        const Byte* r = pvcache1 + e.apos;
        // Only the number is read from the header; punkt.adif keeps whatever the caller had in it.
        punkt._nummer = Lies<std::int32_t>(r);
        if (!LiesPolygon(r + 20, pvcache1 + ds, punkt)) break;
        punkt.minx = e.minx;
        punkt.maxx = e.maxx;
        punkt.miny = e.miny;
        punkt.maxy = e.maxy;
        return true;
    }
    // The cursor is an Integer while stream sizes are 64-bit, hence the cut to the Integer range.
    Mem1position = Integer(std::min<Int64>(is, std::numeric_limits<Integer>::max()));
    return false;
}

bool TKarteDB::DLPunkteFirstRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, TDLPunktRec& punkt) {
    mem3pos_ = 0;
    return DLNaechste(swidth, sheight, nwidth, nheight, mAuflx, mAufly, punkt);
}
bool TKarteDB::DLPunkteNextRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, TDLPunktRec& punkt) {
    return DLNaechste(swidth, sheight, nwidth, nheight, mAuflx, mAufly, punkt);
}

bool TKarteDB::DLNaechste(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, TDLPunktRec& punkt) {
    if (!aMem3 || !vcache3) return false;
    const Int64 is = aMem3->Size(), ds = vcache3->Size();
    const Byte* ip = aMem3->Memory();
    const Byte* dp = vcache3->Memory();
    while (mem3pos_ >= 0 && mem3pos_ + 20 <= is) {
        const auto e = Lies<Tmemrec>(ip + mem3pos_);
        // The cursor already stands behind the entry when it is compared. With 10 entries, is =
        // 200: the fifth leaves it at 100 and may pass, the sixth at 120 ends the walk. An index
        // of five entries or fewer delivers nothing.
        mem3pos_ += 20;
        // The last five entries of the index are never delivered.
        if (mem3pos_ > is - 100 || !Plausibel(e, false)) break;
        if (!ImFenster(e, swidth, sheight, nwidth, nheight) || !GrossGenug(e, mAuflx, mAufly)) continue;
        if (e.apos + 24 > ds) break;
        const Byte* r = dp + e.apos;
        punkt._nummer = Lies<std::int32_t>(r);
        if (!LiesPolygon(r + 20, dp + ds, punkt)) break;
        punkt.minx = e.minx;
        punkt.maxx = e.maxx;
        punkt.miny = e.miny;
        punkt.maxy = e.maxy;
        return true;
    }
    mem3pos_ = is;
    return false;
}

bool TKarteDB::WeltPunkteMinFirstRec(Integer& Nummer, Integer& ADIF, float& minx, float& miny, float& maxx, float& maxy) {
    minpos_ = 0;
    return WeltPunkteMinNextRec(Nummer, ADIF, minx, miny, maxx, maxy);
}

// Walks the world data stream record by record without the index, so no window or size filter
// applies. It has its own cursor and can run alongside the world polygon reader. Because of the
// swaps at the end, callers must not assume that a minimum is below its maximum.
bool TKarteDB::WeltPunkteMinNextRec(Integer& Nummer, Integer& ADIF, float& minx, float& miny, float& maxx, float& maxy) {
    if (!vcache2) return false;
    const Int64 ds = vcache2->Size();
    if (minpos_ < 0 || minpos_ + 28 > ds) return false;
    const Byte* r = vcache2->Memory() + minpos_;
    const auto n = Lies<std::int32_t>(r + 24);
    // The length of this record leads to the next one, so a bad count ends the walk for good.
    if (n < 0 || n > kMaxPunkte || minpos_ + 28 + 8 * Int64(n) + 1 > ds) {
        minpos_ = ds;
        return false;
    }
    Nummer = Lies<std::int32_t>(r);
    ADIF = Lies<std::int32_t>(r + 4);
    minx = Lies<float>(r + 8);
    maxx = Lies<float>(r + 12);
    miny = Lies<float>(r + 16);
    maxy = Lies<float>(r + 20);
    // 29 is the 24-byte header, the 4-byte count and the colour byte; three points make a step of
    // 53 bytes.
    minpos_ += 29 + 8 * Int64(n);
    // Across the seam (or the poles' rows) the box comes out turned round.
    if (minx < 0.1f && maxx > 0.9f) std::swap(minx, maxx);
    // For example, miny 0.02 with maxy 0.95 comes out as miny 0.95 and maxy 0.02.
    if (miny < 0.1f && maxy > 0.9f) std::swap(miny, maxy);
    return true;
}

// ---------------------------------------------------------------- small operations

Integer TKarteDB::GetADIFFarbe(Integer ADIF) const {
    // 0 stands both for a number out of range and for colours not loaded.
    if (!p_arrAdifFarbe || ADIF < 1 || ADIF > 1000) return 0;
    return (*p_arrAdifFarbe)[size_t(ADIF - 1)];
}

// Changes only the array in memory; nothing is written to the table, so the next load brings back
// the stored offsets.
void TKarteDB::OrteSetPosOffset(Integer tag, Integer x, Integer y) {
    if (!p_Ortearray || tag < 0 || tag > kWeltOrte) return;
    (*p_Ortearray)[size_t(tag)].posoffsetx = x;
    (*p_Ortearray)[size_t(tag)].posoffsety = y;
}

void TKarteDB::OrteDLSetPosOffset(Integer tag, Integer x, Integer y) {
    if (!p_OrtearrayDL || tag < 0 || tag > kDLOrte) return;
    (*p_OrtearrayDL)[size_t(tag)].posoffsetx = x;
    (*p_OrtearrayDL)[size_t(tag)].posoffsety = y;
}

void TKarteDB::OrteDLSetZoom(Integer tag, Integer zoom) {
    // The table below is updated even when the array is not loaded or the tag lies outside it.
    if (p_OrtearrayDL && tag >= 0 && tag <= kDLOrte) (*p_OrtearrayDL)[size_t(tag)].zoom = zoom;
    TdbOrte t(eOrteDL2, eTreiberSQLite);
    // The tag is also the record number in the table; an unknown one changes nothing there.
    if (t.FindeNr(tag)) {
        t.setZoom(zoom);
        t.Change();
    }
}
