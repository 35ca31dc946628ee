#include "ui/lists/such_regel_manager.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/global_routines.h"
#include "tables/qso/qso_typen.h"
#include "ui/lists/such_hilfen.h"

using namespace kv::detail;

TqkSuchRegelManager::TqkSuchRegelManager(const TQSOProjekt* dbproject, bool qt)
    : dbprojectfest(dbproject), querytable(qt), tsallebegriffe(std::make_unique<TStringList>(dupIgnore, true, false)) {}

TqkSuchRegelManager::~TqkSuchRegelManager() {
    Felder.clear();
    Phrasen.clear();
}

void TqkSuchRegelManager::SetSuchbegriff(const String& s) {
    OrigSuchBegriff = s;
    Arbeitssuchbegriff = s;
}

String TqkSuchRegelManager::GetArbeitsSuchbegriff() {
    Arbeitssuchbegriff = OrigSuchBegriff;
    LoescheSuchwoerter();
    return Arbeitssuchbegriff;
}

void TqkSuchRegelManager::AddFeld(Integer GlobCNr, const String& Feldname, enumMatchOperator e, enumStrTest test,
                                  bool bevorzugt, const String& vonbisBuchstabe, bool undverknuepfung) {
    TSuchFeld f;
    f.GLOBCNr = GlobCNr;
    f.Feldname = Feldname;
    f.e = e;
    f.test = test;
    f.bevorzugt = bevorzugt;
    f.vonbisBuchstabe = vonbisBuchstabe;
    f.und_verlangt = undverknuepfung;
    Felder.push_back(std::move(f));
}

void TqkSuchRegelManager::AddGroupbySuchname(Integer GlobCNr, const String& feldname, const String& Suchnamen) {
    groupbysuchnamen += Strings().IntToStr(GlobCNr) + u":" + feldname + u":" + Suchnamen + u";";
}

void TqkSuchRegelManager::SetSuchvorschlagListe(TStrings& ts) const {
    const String such = Gross(OrigSuchBegriff);
    const TStringList& l = *tsallebegriffe;
    Integer p = 0;
    l.Find(OrigSuchBegriff, p);
    // The entries from the sorted place on that contain the text, up to the first that does not.
    for (Integer i = 0; i <= 20 && p + i < l.Count(); ++i) {
        const String& e = l[p + i];
        if (!Enthaelt(Gross(e), such)) break;
        ts.Add(e);
    }
    // Then any other entry that contains it, while the list is short.
    for (Integer i = 0; i < l.Count() && ts.Count() < 20; ++i) {
        const String& e = l[i];
        if (Enthaelt(Gross(e), such) && ts.IndexOf(e) < 0) ts.Add(e);
    }
}

String TqkSuchRegelManager::executegroupby(const String& suchnamen, Integer& FDLimit, String& FDGroupBy,
                                           const String& altfilter) {
    limit = 0;
    VorbereitungAuswertung(suchnamen);
    String result = Regelsatz();
    if (!altfilter.empty() && davon) {
        if (!IstGeschlosseneBedingung(altfilter)) {
            // The previous condition is not a closed expression: it is not joined, so that it
            // cannot change what the new condition means; the list shows the new result alone.
            SchreibeProtokoll(u"TqkSuchRegelManager.executegroupby: vorheriger Filter nicht übernommen");
        } else if (result.empty()) {
            // Nothing more understood: the narrowed list is the previous one.
            result = altfilter;
        } else {
            result = u"(" + altfilter + u") AND (" + result + u")";
        }
    }
    if (groupby_GlobCNr > 0 && dbprojectfest) groupby_Feldname = dbprojectfest->GlobCNr2Feldname(groupby_GlobCNr);
    FDGroupBy = groupby_Feldname;
    if (!OrigSuchBegriff.empty()) MeldeSuchabfrage(browid, OrigSuchBegriff);
    FDLimit = limit;
    groupbysuchnamen.clear();
    return result;
}

String TqkSuchRegelManager::execute(const String& suchnamen, Integer& FDLimit, const String& altfilter) {
    String gruppe;
    return executegroupby(suchnamen, FDLimit, gruppe, altfilter);
}

void TqkSuchRegelManager::Trace(const String& s) const {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}

void MeldeSuchabfrage(Integer browid, const String& suchbegriff) {
    if (!oSetups || !oSetups->getWeitere()->iSucheSenden) return;
    // Only the list and the words typed; the condition is not handed on.
    ProgrammFkt().SendeSuchabfrage(browid, suchbegriff, String());
}

namespace kv::detail {

bool IstGeschlosseneBedingung(const String& sql) {
    Integer tiefe = 0;
    Char quote = 0;
    const std::size_t n = sql.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Char c = sql[i];
        if (quote) {
            if (c == quote) {
                if (i + 1 < n && sql[i + 1] == quote) ++i;  // a doubled quote stays inside
                else quote = 0;
            }
            continue;
        }
        switch (c) {
        case u'\'': case u'"': case u'`': quote = c; break;
        case u'[': quote = u']'; break;
        case u'(': ++tiefe; break;
        case u')':
            if (--tiefe < 0) return false;
            break;
        case u';': return false;
        case u'-':
            if (i + 1 < n && sql[i + 1] == u'-') return false;
            break;
        case u'/':
            if (i + 1 < n && sql[i + 1] == u'*') return false;
            break;
        default: break;
        }
    }
    return quote == 0 && tiefe == 0;
}

}  // namespace kv::detail
