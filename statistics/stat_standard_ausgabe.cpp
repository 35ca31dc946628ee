// The outputs of the standard list: the from/to range of its print, HTML and list export, and the
// two-file export of its worked and confirmed rows.
#include "statistics/stat_standard.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_value.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "statistics/db_statistik.h"
#include "statistics/statistiken.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"

#include <vector>

namespace kv::detail {

// The walk over the rows the list shows: its key from its low key on, its filter with the bound
// values of its footer search, up to the first row past its high key.
class TStatWalk {
public:
    // Takes a snapshot of the view when the walk is made: the key, both bounds, the filter and its
    // bound values are copied here. The table object is only referenced, so it must outlive the
    // walk.
    TStatWalk(TStatistikBrowCtrl& ctrl, TdbStatistik& t) : t_(t) {
        key_ = ctrl.BereichKey(low_, high_);
        if (ctrl.brow) {
            filter_ = ctrl.brow->GetFDFilter();
            werte_ = ctrl.brow->GetFDFilterWerte();
        }
    }
    // The bound values live on the driver, not in the walk, so they are taken off again here and
    // don't linger for later queries on that driver.
    ~TStatWalk() {
        if (TSqLiteDriver* d = Treiber()) d->LoescheZusatzParameter();
    }
    // Moves both bounds to another kind by replacing their leading kind character. It must run
    // before Erste, which searches with low_. Empty bounds stay empty, as they have no first
    // character to replace.
    void ErstesZeichen(char16_t c) {
        if (!low_.empty()) low_[0] = c;
        if (!high_.empty()) high_[0] = c;
    }
    bool Erste() {
        if (key_ == 0) return false;
        if (TSqLiteDriver* d = Treiber()) {
            // The filter refers to its values by name, so old ones are cleared and the current
            // ones set before the query below runs.
            d->LoescheZusatzParameter();
            for (const auto& [name, wert] : werte_) d->SetZusatzParameter(name, TDBValue(wert));
        }
        // With a low bound the walk starts by a search for it, otherwise at the first row of the
        // key.
        return low_.empty() ? t_.Erste(key_, eDBLimitAll, filter_) : t_.SearchPrim(low_, key_, eDBLimitAll, eDBSearchCheckedAlle, filter_);
    }
    bool Naechste() { return t_.Naechste(true, true); }
    // 0 in range, 1 below it (go on), 3 past it (stop).
    Byte Lage() {
        // Each bound is compared with just as many characters of the row's key as it has itself.
        // With the high bound "DL", a key "DLA" is cut to "DL" and is in range, while "DM" answers
        // 3. An empty bound doesn't limit.
        const String k = t_.getCurrentKeyStr(static_cast<Byte>(key_));
        if (!high_.empty() && k.substr(0, high_.size()) > high_) return 3;
        if (!low_.empty() && k.substr(0, low_.size()) < low_) return 1;
        return 0;
    }
    TSqLiteDriver* Treiber() {
        TdbTreiber* tr = t_.getDB();
        return tr ? tr->SqLiteTreiber : nullptr;
    }
    Word key_ = 0;
    String low_, high_, filter_;
    TqkBrow::TFDFilterWerte werte_;

private:
    TdbStatistik& t_;
};

}  // namespace kv::detail

using kv::detail::TStatWalk;

// =============================================================================================

TZDVonBisStatistik::TZDVonBisStatistik(TStatistikBrowCtrl& ctrl, TdbProject* p, TdbStatistik* o, const String& header,
                                       enumsetStatTyp awas)
    : TZDVonBisAlle(ctrl.brow, p, o, header), was(awas), ctrl_(ctrl) {
    Initialisiert = true;
    DatName = u"STATIST";
    SaveKeyNr = ctrl.brow ? static_cast<Byte>(ctrl.brow->GetCurrentKeyNr()) : 3;
    VonSprung = true;
    BisAbbruch = true;
    VBTyp = eVonBisString;
    Laenge = 15;
    FrageName = Statistiken().GetStatString(was, 0);
    // Under keys other than 3 and 6 a county list asks for the county's code, so the question is
    // worded that way.
    if (SaveKeyNr != 3 && SaveKeyNr != 6 && StatIn(stCounty, was)) FrageName += Uebersetze(u"-Kennzeichen");
    String low, high;
    ctrl.BereichKey(low, high);
    LKey = Strings().Str2KeyStr(low);
    HKey = Strings().Str2KeyStr(high);
}

TZDVonBisStatistik::~TZDVonBisStatistik() = default;

String TZDVonBisStatistik::GetS(Integer) {
    auto* s = dynamic_cast<TdbStatistik*>(dbObject);
    return s ? s->SName() : String();
}

bool TZDVonBisStatistik::Erste() {
    auto* s = dynamic_cast<TdbStatistik*>(dbObject);
    if (!s || !Liste) return false;
    // Marked rows are walked by the base class. Otherwise each start makes a fresh walk, which
    // picks up the list's present key, range and filter.
    if (Liste->internselect_markiert()) return TZDVonBisAlle::Erste();
    walk_ = std::make_unique<TStatWalk>(ctrl_, *s);
    return walk_->Erste();
}

bool TZDVonBisStatistik::Naechste() {
    if (!walk_ || (Liste && Liste->internselect_markiert())) return TZDVonBisAlle::Naechste();
    return walk_->Naechste();
}

Byte TZDVonBisStatistik::Check(RowRec& RR) {
    auto* s = dynamic_cast<TdbStatistik*>(dbObject);
    if (!s) return 3;
    bool invb = true, abbruch = false;
    if (walk_ && !MitSelect) {
        const Byte lage = walk_->Lage();
        if (lage == 3) return 3;
        if (lage == 1) invb = false;
        const String v = Trim(s->SName());
        if (!VStr.empty() && v < Trim(VStr)) invb = false;
        // A name below the lower limit is merely skipped, but one above the upper limit also
        // requests the end of the walk through BisAbbruch.
        if (!BStr.empty() && v > Trim(BStr)) {
            invb = false;
            abbruch = BisAbbruch;
        }
    }
    RR = RowRec{};
    RR.Ref = s->getWorkRefNr();
    ctrl_.DoBrowBuildRow(RR);
    // With the "only confirmed" switches only entries marked confirmed are output.
    auto* st = Setups().getStatistik();
    const enumStatTyp art = Statistiken().GetStatTypFromSet(was);
    const bool nurBest = (art == stDOK && st->nurbestaetigtDOK) || (art == stLDK && st->nurbestaetigtLDK) ||
                         (art == stIOTA && st->nurbestaetigtIOTA);
    // The asterisk is looked for in the finished row text, so DoBrowBuildRow has to run before
    // this test.
    if (invb && nurBest && RR.Row.find('*') == AnsiString::npos) invb = false;
    return CheckNaechste(invb, abbruch, RR.Ref);
}

// =============================================================================================

String StatistikExportName(const String& dateiname, const String& zusatz) {
    const auto trenner = dateiname.find_last_of(u"/\\");
    const auto start = trenner == String::npos ? 0 : trenner + 1;
    const auto punkt = dateiname.rfind(u'.');
    // A dot counts as the start of the extension only after the last path separator. "a.b/liste"
    // becomes "a.b/liste_gearbeitet", and "liste.txt" becomes "liste_gearbeitet.txt".
    if (punkt == String::npos || punkt < start) return dateiname + zusatz;
    return dateiname.substr(0, punkt) + zusatz + dateiname.substr(punkt);
}

String ExportiereStatistikDateien(TStatistikBrowCtrl& ctrl, const String& dateiname, bool kleinstfelder) {
    // The export reads through a table object of its own, so the row loaded in the list's object
    // is not moved.
    TdbStatistik t(eStatistikKV, ctrl.dbProject, eDBFlushNein, eTreiberSQLite);
    const String namen[2] = {StatistikExportName(dateiname, u"_gearbeitet"), StatistikExportName(dateiname, u"_bestaetigt")};
    TFileSS gearbeitet(namen[0], eFileText, true, false, 0);
    if (!gearbeitet.open()) return namen[0];
    // One walk over the rows in the order of the key writes both files; the first file is whole
    // before the second is created, as when each had a walk of its own.
    std::vector<String> bestaetigt;
    {
        TStatWalk walk(ctrl, t);
        if (kleinstfelder) walk.ErstesZeichen(StatZeichen(stLoc6));
        for (bool ok = walk.Erste(); ok; ok = walk.Naechste()) {
            const Byte lage = walk.Lage();
            if (lage == 3) break;
            if (lage != 0) continue;
            const String zeile = Trim(ctrl.DruckZeile(t));
            gearbeitet.SetLn(zeile, 0, false);
            // Confirmed rows are kept in memory until the first file is closed, then written in
            // the same order.
            if (t.confirm() > 0) bestaetigt.push_back(zeile);
        }
    }
    gearbeitet.close(true);
    TFileSS zweite(namen[1], eFileText, true, false, 0);
    // If the second file can't be created, the first one stays behind complete.
    if (!zweite.open()) return namen[1];
    for (const String& z : bestaetigt) zweite.SetLn(z, 0, false);
    zweite.close(true);
    return {};
}
