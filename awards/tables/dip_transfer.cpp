// The filter transfer file (a 12-byte marker, the whole filter record, one whole rule record per
// rule in number order; the value lines in "<name>z"), the copy of a filter's rules to a new own
// filter and the rule deletion of a filter.
#include "awards/tables/dip_filter.h"

#include "awards/tables/dip_regel.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/global_routines.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr char kMarke[] = "MEDALIS01";
constexpr std::size_t kMarkeGroesse = 12;

std::filesystem::path Pfad(const String& s) { return std::filesystem::path(StringToUtf8(s)); }

template <int N>
bool PasstText(const qkstring<N>& q) {
    return q.len <= N;
}

// The lists of a record from outside: the block a whole number of lists within the record, each
// list's number 0 to 20, each operator 0 to 15 and every length byte within its field.
template <class R>
bool ListenPassen(const R& r) {
    if (r.RBlockGroesse < 0 || r.RBlockGroesse > kBlockGroesse || r.RBlockGroesse % kListeGroesse != 0) return false;
    for (Integer i = 0; i < r.RBlockGroesse / kListeGroesse; ++i) {
        const recPHListE& l = r.RB[i];
        if (l.Kennz > kListenMax) return false;
        for (const PHListESatz& p : l.arr)
            if (p.opNr > 15 || !PasstText(p.bedingung) || !PasstText(p.inDatei)) return false;
    }
    return true;
}

}  // namespace

bool FilterSatzPasst(const TFilter& f) {
    return ListenPassen(f) && PasstText(f.Name) && PasstText(f.DName) && PasstText(f.DAusgeber) && PasstText(f.DPrefix) &&
           PasstText(f.Klasse) && PasstText(f.Bemerkung);
}

bool RegelSatzPasst(const TRegel& r) {
    return ListenPassen(r) && PasstText(r.Name) && PasstText(r.CWort) && PasstText(r.CNr) && PasstText(r.CWortTemp);
}

namespace {

bool LiesGanz(std::ifstream& f, void* ziel, std::size_t n) {
    f.read(static_cast<char*>(ziel), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(f.gcount()) == n;
}

// The transfer file opened behind the marker; false when it has none.
bool OeffneMitMarke(const String& Filename, std::ifstream& f) {
    f.open(Pfad(Filename), std::ios::binary);
    if (!f) return false;
    unsigned char m[kMarkeGroesse] = {};
    if (!LiesGanz(f, m, sizeof m)) return false;
    const std::size_t n = std::min<std::size_t>(m[0], kMarkeGroesse - 1);
    return std::string_view(reinterpret_cast<const char*>(m + 1), n) == kMarke;
}

// The whole file checked before anything is written: marker, a whole filter record, every whole
// rule record; a rule cut at the end is no fault (the rules before it are read).
bool TransferDateiPasst(const String& Filename) {
    std::ifstream f;
    if (!OeffneMitMarke(Filename, f)) return false;
    auto filter = std::make_unique<TFilter>();
    if (!LiesGanz(f, filter.get(), sizeof(TFilter)) || !FilterSatzPasst(*filter)) return false;
    auto regel = std::make_unique<TRegel>();
    while (LiesGanz(f, regel.get(), sizeof(TRegel)))
        if (!RegelSatzPasst(*regel)) return false;
    return true;
}

bool IstPflegeRufzeichen() {
    const String eigen = UpperCase(Setups().GetGlobCall(false, false, nullptr));
    if (eigen.empty()) return false;
    const String liste = PflegeRufzeichen();
    std::size_t a = 0;
    while (a <= liste.size()) {
        const std::size_t e = liste.find_first_of(u" ,;\t", a);
        const std::size_t n = (e == String::npos ? liste.size() : e) - a;
        if (n > 0 && UpperCase(liste.substr(a, n)) == eigen) return true;
        if (e == String::npos) break;
        a = e + 1;
    }
    return false;
}

// Sets every copied rule's parent to its new number (0 for a parent not among them).
void SetzeEltern(TdbDipRegel& regeln, const std::vector<Integer>& neu, const std::map<Integer, Integer>& karte) {
    for (Integer nr : neu) {
        if (!regeln.FindeNr(nr)) continue;
        const Integer alt = regeln.RefRegel();
        const auto t = karte.find(alt);
        const Integer eltern = alt == 0 || t == karte.end() ? 0 : t->second;
        if (eltern == alt) continue;
        regeln.setRefRegel(eltern);
        regeln.SpeicherRegel(false, false);
    }
}

}  // namespace

bool KopiereFilterRegeln(Integer quelleNr, Char quelleEig, TStringList& wertzeilen, TdbDipFilter&, TdbDipFilter& ziel) {
    // The source rules are read first: source and target may be the same table.
    std::vector<std::unique_ptr<TRegel>> regeln;
    {
        TdbDipRegel q(quelleEig == u'E' ? eDipRegelEig : eDipRegelKV, eTreiberSQLite);
        for (bool ok = q.SearchFilter(quelleNr, eDBLimitAll, eDBSearchCheckedGleich); ok && q.RefFilter() == quelleNr;
             ok = q.Naechste(false, true)) {
            // The supplied database comes from outside: a rule that does not fit its fields is
            // not copied.
            if (!RegelSatzPasst(q.getRec())) {
                SchreibeProtokoll(u"KopiereFilterRegeln: Regel " + IntToStr(q.getAutore()) + u" passt nicht zu ihren Feldern");
                continue;
            }
            regeln.push_back(std::make_unique<TRegel>(q.getRec()));
        }
    }
    TdbDipRegel z(eDipRegelEig, eTreiberSQLite);
    std::map<Integer, Integer> karte;
    std::vector<Integer> neu;
    for (const auto& r : regeln) {
        z.Clear();
        z.setRec(*r);
        z.setRefFilter(ziel.getAutore());
        if (!z.SpeicherRegel(true, false)) continue;
        karte[r->autore] = z.getAutore();
        neu.push_back(z.getAutore());
    }
    SetzeEltern(z, neu, karte);
    NummeriereWertZeilen(wertzeilen, karte);
    return true;
}

bool TdbDipFilter::Save(const String& Filename) {
    if (!IstFilterArt()) return false;
    std::ofstream f(Pfad(Filename), std::ios::binary | std::ios::trunc);
    if (!f) return false;
    unsigned char marke[kMarkeGroesse] = {};
    marke[0] = static_cast<unsigned char>(sizeof kMarke - 1);
    std::memcpy(marke + 1, kMarke, sizeof kMarke - 1);
    f.write(reinterpret_cast<const char*>(marke), sizeof marke);
    auto kopie = std::make_unique<TFilter>(neuRecFilter);
    kopie->Eig = 'E';
    f.write(reinterpret_cast<const char*>(kopie.get()), sizeof(TFilter));
    const Char eig = Eig();
    const Integer ref = RefOrig();
    {
        TdbDipRegel r(eig == u'E' ? eDipRegelEig : eDipRegelKV, TreiberTyp);
        for (bool ok = r.SearchFilter(ref, eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == ref;
             ok = r.Naechste(false, true))
            f.write(reinterpret_cast<const char*>(&r.getRec()), sizeof(TRegel));
    }
    f.close();
    if (!f) return false;
    TStringList zeilen;
    const String z = Filename + u"z";
    std::error_code ec;
    if (LeseWertZeilen(FilterWertDatei(eig, ref), zeilen) && zeilen.Count() > 0) return SchreibeWertZeilen(z, zeilen);
    // A companion of an earlier file under this name would lend its lines to this filter.
    std::filesystem::remove(Pfad(z), ec);
    return true;
}

bool TdbDipFilter::Load(const String& Filename) {
    if (!IstFilterArt() || !TransferDateiPasst(Filename)) return false;
    std::ifstream f;
    if (!OeffneMitMarke(Filename, f)) return false;
    auto satz = std::make_unique<TFilter>();
    if (!LiesGanz(f, satz.get(), sizeof(TFilter))) return false;

    // Every loaded filter becomes an own filter; a note of the other installation is not ours.
    Clear();
    setRec(*satz);
    setEig(u'E');
    setRefOrig(0);
    setRefNotiz(0);
    if (!IstPflegeRufzeichen()) setName(Name() + u" (Import " + Dates().TodayString(u"yyyy-mm-dd") + u")");
    if (!SpeicherFilter(true, false)) return false;
    {
        TdbDipFilter eigen(eDipFilterEig, TreiberTyp);
        eigen.Clear();
        eigen.CopyFrom(*this);
        if (!eigen.SpeicherFilter(true, false)) {
            Loesche();
            return false;
        }
        setRefOrig(eigen.getAutore());
    }
    SpeicherFilter(false, false);

    TStringList zeilen;
    LeseWertZeilen(Filename + u"z", zeilen);

    TdbDipRegel regeln(eDipRegelEig, TreiberTyp);
    std::map<Integer, Integer> karte;
    std::vector<Integer> neu;
    auto regel = std::make_unique<TRegel>();
    while (LiesGanz(f, regel.get(), sizeof(TRegel))) {
        regeln.Clear();
        regeln.setRec(*regel);
        regeln.setRefFilter(RefOrig());
        if (!regeln.SpeicherRegel(true, false)) continue;
        karte[regel->autore] = regeln.getAutore();
        neu.push_back(regeln.getAutore());
    }
    SetzeEltern(regeln, neu, karte);
    NummeriereWertZeilen(zeilen, karte);
    if (zeilen.Count() > 0) SchreibeWertZeilen(FilterWertDatei(u'E', RefOrig()), zeilen);
    return true;
}
