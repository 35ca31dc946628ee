/*
 * Evaluates an own statistic list and maintains its definitions. A run first collects the entities
 * of the wanted kind, from the prefix, district, state, county or IOTA tables or from a temporary
 * value set built beforehand out of the log or the locator grid. For each entity it then adds up
 * the counter rows of the statistic table and, if calls or dates are wanted, walks the matching
 * QSOs for the first one per band and mode. The cells become one text line, which goes to the
 * temporary result table if the listing rules accept it. Two counters, qsonaechste and qsocallok,
 * are shared by the walks and reset at the start of a run. Creating, changing and deleting
 * definitions goes through an input dialog or a confirmation question.
 */
#include "statistics/stat_eigen_listen.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_eigen_eingabe.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/statistiken.h"
#include "storage/record_text.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_family.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/locator.h"
#include "ui/menus/fortschritt.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

TStatEigListenFkt* oStatEigListenFkt = nullptr;

TStatEigListenFkt& StatEigListenFkt() { return Gestartet(oStatEigListenFkt, "TStatEigListenFkt"); }

namespace {

using kv::detail::Txt;

// How a kind finds its QSOs: the key field, the width it is compared at (0: the whole value), the
// search key, whether a mismatch goes on with the next QSO, the call-suffix bit that must be set
// (0: none).
struct TArt {
    Integer feld = 0;
    Integer breite = 0;
    enumSchluessel key = eKAll;
    bool weiter = false;
    Byte bit = 0;
};

// Returns false for a kind without an entry and leaves a as it was, so callers must test the
// result before using the fields.
bool ArtVon(enumStatTyp t, TArt& a) {
    switch (t) {
        case stDXCC: a = {3, 6, eKDXCC, false, 0x80}; return true;
        case stDOK: a = {7, 8, eKDOK, false, 0x40}; return true;
        case stCounty: a = {9, 10, eKCounty, false, 0x01}; return true;
        case stState: a = {8, 2, eKState, false, 0x02}; return true;
        case stIOTA: a = {10, 6, eKIOTA, false, 0}; return true;
        case stLoc4: a = {6, 4, eKLoc, false, 0x08}; return true;
        case stCQ: a = {4, 2, eKCQZ, false, 0x20}; return true;
        case stWAE: a = {11, 6, eKWAE, false, 0x04}; return true;
        case stCont: a = {5, 2, eKCont, false, 0x10}; return true;
        // Special and log values are compared whole: values that agree in their first eight
        // characters are different entities.
        case stSpecial: a = {38, 0, eKSpecial, false, 0}; return true;
        case stLDK: a = {69, 6, eKLDK, false, 0}; return true;
        case stITU: a = {21, 2, eKITU, false, 0}; return true;
        default: break;
    }
    // Relies on stLog1 to stLog6 and eKLog1 onwards being consecutive: stLog3 is offset 2 and
    // gives field 62 and key eKLog1 + 2. Inserting an enumerator between them would shift fields
    // and keys.
    if (t >= stLog1 && t <= stLog6) {
        a = {60 + Integer(t - stLog1), 0, enumSchluessel(eKLog1 + (t - stLog1)), true, 0};
        return true;
    }
    // The second block continues at another field base: stLog7 reads field 75 and stLog10 field
    // 78.
    if (t >= stLog7 && t <= stLog10) {
        a = {75 + Integer(t - stLog7), 0, enumSchluessel(eKLog7 + (t - stLog7)), true, 0};
        return true;
    }
    return false;
}

bool IstLogFeld(enumStatTyp t) { return (t >= stLog1 && t <= stLog6) || (t >= stLog7 && t <= stLog10); }

// The value of the kinds that take their entities from the log: the QSO field, 0 for none.
Integer WertFeld(enumStatTyp t, const String& asdxcc) {
    const bool fremd = !asdxcc.empty() && asdxcc != u"DL";
    if (t == stDOK) return fremd ? 7 : 0;
    if (t == stLDK) return fremd ? 69 : 0;
    if (t == stSpecial) return 38;
    TArt a;
    return IstLogFeld(t) && ArtVon(t, a) ? a.feld : 0;
}

// Brings both sides of a comparison to the same form: trimmed, upper case and, for a width above
// 0, padded or cut to it. With width 4 the locator "jo31ab" becomes "JO31", so a six-character
// locator counts for its square.
String Gleichbreit(const String& s, Integer breite) {
    const String t = Strings().AnsiUpperCase(Strings().trim(s));
    return breite > 0 ? Strings().PadCut(t, Byte(breite), true) : t;
}

// An empty text in the definition falls back to the confirmation marks of the QSL settings.
String Marken(const String& statbestaetigtzeichen) {
    return statbestaetigtzeichen.empty() ? Setups().getQSL()->BestaetigtZeichen : statbestaetigtzeichen;
}

// One shared character is enough. Blanks are passed over, so a blank among the marks does not turn
// an empty QSL field into a confirmation; without marks nothing is confirmed.
bool Bestaetigt(const String& qslr, const String& marken) {
    for (Char c : qslr)
        if (c != u' ' && marken.find(c) != String::npos) return true;
    return false;
}

String Zentriert(const String& s, Integer breite) {
    return Txt(Strings().Center(qkstring255(StringToAnsi(s)), Byte(breite)));
}

// The progress window of building the value set.
class TAufbauFenster {
public:
    explicit TAufbauFenster(Integer max) {
        // The window is a convenience, so a failure to open it is logged and w_ emptied; Zeige
        // then does nothing and the building continues.
        try {
            w_ = std::make_unique<TFortschrittWinCtrl>();
            w_->Init(Application, Uebersetze(u"Statistikaufbau"), String(), max, false, false, false);
            w_->Execute();
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TStatEigListenFkt.InitSpecTemp");  // the run goes on without a window
            w_.reset();
        }
    }
    void Zeige(const String& s, Integer pos) {
        // The cancel flag is local and dropped after the call, so the value set is built to its
        // end whatever the window reports.
        bool abbruch = false;
        if (w_) w_->UpdateAnzeige(s, pos, abbruch, 0);
    }

private:
    std::unique_ptr<TFortschrittWinCtrl> w_;
};

// One entity of a list's source.
struct TEintrag {
    // dxcc is filled just for rows of the district table, where InitStatTemp uses it to drop
    // foreign districts; the other sources leave it empty.
    String id, name, dxcc;
    bool del = false;
};

}  // namespace

// ---------------------------------------------------------------- first QSO

void TStatEigListenFkt::LaufeLogEintraege(enumsetStatTyp was, Char mc, Char bc, const String& aktstat,
                                          bool nurBestaetigteQSO, bool nurnichtBestaetigt, const String& asdxcc,
                                          const String& statbestaetigtzeichen, TdbProject* dbProject, TdbQSO* dbQSO,
                                          const std::function<bool(TdbQSO& q, Integer tag)>& treffer) {
    // Walks the QSOs of one entity in key order and hands each accepted one to treffer, which
    // returns true to stop. An SQL filter narrows the rows, and the loop checks them again on
    // normalised values before they count.
    const enumStatTyp typ = Statistiken().GetStatTypFromSet(was);
    TArt art;
    if (!ArtVon(typ, art) || !dbProject || !oMatchQSO) return;
    // 'z' stands for any mode. A missing or blank mode is turned into it, whereas bc is taken as
    // given, so callers must pass 'z' themselves for any band.
    if (mc == Char(0) || mc == u' ') mc = u'z';

    // Used just when the caller lends no cursor. The cache bracket refers to the table and is
    // declared after it, so it is destroyed first; swapping the two would leave it with a dead
    // table.
    std::unique_ptr<TdbQSO> eigen;
    std::unique_ptr<TCacheKlammer> klammer;
    if (!dbQSO) {
        eigen = std::make_unique<TdbQSO>(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        klammer = std::make_unique<TCacheKlammer>(*eigen, false, false);
        dbQSO = eigen.get();
    }

    String countyName, countyState;
    // A county arrives as its code, but the log key holds the county name, so the code is first
    // resolved to name and state.
    if (typ == stCounty) {
        TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
        if (c.FindeCountyKZ(aktstat)) {
            countyName = c.County();
            countyState = c.State();
        }
    }

    const TQSOProjekt* p = &dbProject->QSOSicht();
    auto sql = [&](Integer feld, enumMatchOperator op, const String& wert) {
        return oMatchQSO->ErstelleSQL(feld, op, wert, p, true, eStrNoTest);
    };
    String filter;
    // Joins conditions with AND and skips empty ones, so that no dangling AND gets into the
    // filter.
    auto und = [&filter](const String& c) {
        if (c.empty()) return;
        filter = filter.empty() ? c : filter + u" AND " + c;
    };
    if (bc != u'z') und(sql(15, eMatchGleich, String(1, bc)));
    if (mc != u'z') und(sql(14, eMatchGleich, String(1, mc)));
    const String marken = Marken(statbestaetigtzeichen);
    String liste;
    // The operator gets the marks as a comma list: "LE" becomes "L,E,".
    for (Char c : marken) liste += String(1, c) + u",";
    if (nurBestaetigteQSO) und(sql(12, eMatchEnthaelt, liste));
    if (nurnichtBestaetigt) und(sql(12, eMatchEnthaeltNicht, liste));
    // County names repeat across states, so name and state are required together.
    if (typ == stCounty) {
        und(Strings().strCombine(u"AND", sql(9, eMatchGleich, countyName), sql(8, eMatchGleich, countyState)));
    } else if (typ == stLoc4) {
        und(sql(6, eMatchBeginntMit, aktstat));
    } else {
        und(sql(art.feld, eMatchGleich, aktstat));
    }
    // Districts of DL also turn up under the entity code "DLDM", so both codes are accepted;
    // another country must match exactly.
    if ((typ == stDOK || typ == stLDK) && !asdxcc.empty()) {
        String d = sql(3, eMatchGleich, asdxcc);
        if (asdxcc == u"DL") d = u"(" + d + u" OR " + sql(3, eMatchGleich, u"DLDM") + u")";
        und(d);
    }

    // The target is normalised with the same width as the row values below; different widths would
    // make every comparison fail.
    const String ziel = Gleichbreit(typ == stCounty ? countyName : aktstat, typ == stCounty ? 10 : art.breite);
    for (bool ok = dbQSO->Erste(art.key, eDBLimit1, filter); ok;) {
        // The loop header has no step of its own: each path that continues must call this first,
        // or the same row is tested forever. zaehlen adds to qsonaechste for rows of the right
        // entity that were rejected; accepted rows and rows of another entity are not counted.
        auto naechste = [&](bool zaehlen) {
            if (zaehlen) ++qsonaechste;
            ok = dbQSO->Naechste(true, true);
        };
        const String qmc = dbQSO->LbGet(14), qbc = dbQSO->LbGet(15);
        if ((mc != u'z' && (qmc.empty() || qmc[0] != mc)) || (bc != u'z' && (qbc.empty() || qbc[0] != bc))) {
            naechste(true);
            continue;
        }
        if (typ == stCounty) {
            // The walk follows the county name, so another name ends it. The same name with a
            // different code in field 50 is a county of another state and is passed over.
            if (Gleichbreit(dbQSO->LbGet(9), 10) != ziel) break;
            if (Gleichbreit(dbQSO->LbGet(50), 6) != Gleichbreit(aktstat, 6)) {
                naechste(false);
                continue;
            }
        } else if (Gleichbreit(dbQSO->LbGet(art.feld), art.breite) != ziel) {
            // For most kinds the key keeps equal values together, so the first mismatch is the
            // end. The log kinds set weiter and look on, since a differing row there may be
            // followed by a matching one.
            if (!art.weiter) break;
            naechste(false);
            continue;
        }
        const String datumText = Strings().trim(dbQSO->LbGet(1));
        const Integer tag = datumText.empty() ? 0 : Dates().DateStringToDate(datumText, u"yyyy-mm-dd");
        // A day number below 2 counts as no date, which covers the 0 set for an empty field; such
        // QSOs cannot be a first QSO.
        if (tag < 2) {
            naechste(true);
            continue;
        }
        const bool bestaetigt = Bestaetigt(dbQSO->LbGet(12), marken);
        // Unconfirmed-only drops confirmed rows and takes precedence; otherwise confirmed-only
        // drops the rest. With neither flag set, all pass.
        if ((nurnichtBestaetigt && bestaetigt) || (!nurnichtBestaetigt && nurBestaetigteQSO && !bestaetigt)) {
            naechste(true);
            continue;
        }
        bool zaehlt = true;
        const String dx = Strings().trim(dbQSO->LbGet(3));
        // The call suffix can exclude a QSO from a kind: its flags must contain the bit from
        // ArtVon.
        if (art.bit) zaehlt = (Prefix().GetCallSuffixNoStat(Strings().trim(dbQSO->LbGet(2))) & art.bit) != 0;
        // References beginning with "L" do not count as IOTA. The plain assignment loses nothing,
        // because ArtVon gives this kind no suffix bit.
        if (typ == stIOTA) zaehlt = Strings().trim(dbQSO->LbGet(10)).rfind(u"L", 0) != 0;
        if ((typ == stDOK || typ == stLDK) && !asdxcc.empty())
            zaehlt = zaehlt && (dx == asdxcc || (asdxcc == u"DL" && dx == u"DLDM"));
        if (!zaehlt) {
            naechste(true);
            continue;
        }
        if (treffer(*dbQSO, tag)) break;
        naechste(false);
    }
}

void TStatEigListenFkt::FindeLogEintrag(enumsetStatTyp was, Char mc, Char bc, const String& aktstat,
                                        bool nurBestaetigteQSO, bool nurnichtBestaetigt, Integer& eDatum,
                                        String& eCall, String& eName, String& eQTH, String& efreq, String& emode,
                                        String& eqsls, String& eqslr, const String& asdxcc,
                                        const String& statbestaetigtzeichen, TdbProject* dbProject, TdbQSO* dbQSO) {
    // Takes the first accepted QSO and stops by returning true. If none is found the output
    // arguments keep their old contents, so the caller has to preset them.
    LaufeLogEintraege(was, mc, bc, aktstat, nurBestaetigteQSO, nurnichtBestaetigt, asdxcc, statbestaetigtzeichen,
                      dbProject, dbQSO, [&](TdbQSO& q, Integer tag) {
                          ++qsocallok;
                          eDatum = tag;
                          eCall = q.LbGet(2);
                          eName = q.LbGet(19);
                          eQTH = q.LbGet(20);
                          efreq = q.LbGet(18);
                          emode = q.LbGet(16);
                          eqsls = q.LbGet(13);
                          eqslr = q.LbGet(12);
                          return true;
                      });
}



// ---------------------------------------------------------------- value set

void TStatEigListenFkt::InitSpecTemp(enumsetStatTyp was, const String& asdxcc, TdbProject* dbProject) {
    // Fills the temporary value table that Quelle reads later: either the distinct values of a log
    // field or all locator squares. For the other kinds the table is not touched.
    const enumStatTyp typ = Statistiken().GetStatTypFromSet(was);
    const Integer feld = WertFeld(typ, asdxcc);
    if (feld && dbProject) {
        TdbQSO q(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TdbSpecTemp v(eTreiberSQLite);
        TCacheKlammer k(v, false, false);
        v.LeereTabelle(false);
        TAufbauFenster fenster(q.UsedRecs());
        std::set<String> gesehen;
        Integer n = 0;
        for (bool ok = q.Erste(eKAll, eDBLimitAll, String()); ok; ok = q.Naechste(true, true)) {
            const String w = Strings().trim(q.LbGet(feld));
            // Duplicates are found on the upper-case form while the value is stored as written, so
            // of "Abc" and "ABC" the one read first stays.
            if (!w.empty() && gesehen.insert(Strings().AnsiUpperCase(w)).second) {
                v.Clear();
                v.setWert(w);
                v.Add(eDBAddFast);
            }
            if (++n % 100 == 0) fenster.Zeige(IntToStr(n), n);
        }
        return;
    }
    // Also reached by a log-valued kind without a project; it leaves here with the table
    // unchanged.
    if (typ != stLoc4) return;
    // 32400 is the number of squares from AA00 to RR99: 18 x 18 letter pairs times 10 x 10 digits.
    // It must agree with the loops below for the progress display to fit.
    TAufbauFenster fenster(32400);
    TdbSpecTemp v(eTreiberSQLite);
    TCacheKlammer k(v, false, false);
    v.LeereTabelle(false);
    Integer n = 0;
    String q(4, u' ');
    for (Char a = u'A'; a <= u'R'; ++a)
        for (Char b = u'A'; b <= u'R'; ++b)
            for (Char c = u'0'; c <= u'9'; ++c)
                for (Char d = u'0'; d <= u'9'; ++d) {
                    q = {a, b, c, d};
                    v.Clear();
                    v.setWert(q);
                    v.Add(eDBAddFast);
                    if (++n % 1000 == 0) fenster.Zeige(q, n);
                }
}

// ---------------------------------------------------------------- evaluation

namespace {

// Every entity of the list's source, each once.
std::vector<TEintrag> Quelle(enumStatTyp typ, const String& asdxcc, TdbStatListe& def, TdbProject* dbProject) {
    // The result keeps the order of the source table, which becomes the order of the result lines.
    // A kind that no branch handles gives an empty list.
    std::vector<TEintrag> r;
    std::set<String> gesehen;
    auto neu = [&](const TEintrag& e) {
        if (gesehen.insert(e.id).second) r.push_back(e);
    };
    const bool fremd = !asdxcc.empty() && asdxcc != u"DL";
    if (typ == stDXCC || typ == stWAE || typ == stCQ || typ == stITU || typ == stCont) {
        TdbPrefix p(ePrefix);
        // Per entity: the first row valid today, else the first row (a deleted entity).
        std::map<String, TEintrag> gueltig, erste;
        std::vector<String> reihe;
        for (bool ok = p.Erste(enumPrefixKey::DXCCPrefix); ok; ok = p.Naechste()) {
            String id;
            switch (typ) {
                case stDXCC: id = p.DXCC(); break;
                case stWAE: id = p.WAE(); break;
                case stCQ: id = p.WAZ(); break;
                case stITU: id = p.ITU(); break;
                default: id = p.Continent(); break;
            }
            id = Strings().trim(id);
            if (id.empty()) continue;
            const bool mitName = typ == stDXCC || typ == stWAE;
            TEintrag e{id, mitName ? p.Country() : String(), String(), false};
            if (!erste.count(id)) {
                erste[id] = e;
                reihe.push_back(id);
            }
            // Validity matters for DXCC and WAE alone. Zones and continents take their first row
            // as valid, since an expired prefix row does not end a zone.
            const bool datiert = typ == stDXCC || typ == stWAE;
            if ((!datiert || !p.IstDeleted()) && !gueltig.count(id)) gueltig[id] = e;
        }
        for (const String& id : reihe) {
            auto g = gueltig.find(id);
            if (g != gueltig.end()) {
                neu(g->second);
            } else if (def.auchdeleted()) {
                TEintrag e = erste[id];
                e.del = true;
                neu(e);
            }
        }
        return r;
    }
    if ((typ == stDOK || typ == stLDK) && !fremd) {
        TdbDOKLDK d(typ == stDOK ? eDOK : eLDK, eTreiberSQLite, eDBFlushNein);
        TdbTreiber* t = d.getDB();
        if (!t) return r;
        String bed = u"(Nr<>'')";
        // asdxcc can be just empty or "DL" here. Empty means no restriction, so rows of other
        // countries come along and InitStatTemp sorts out the unworked ones. The parameters must
        // be set before Erste runs the query that names them.
        if (t->SqLiteTreiber && !asdxcc.empty()) {
            bed += u" AND ((DXCC=:kvel_dx) OR (DXCC=:kvel_dm))";
            t->SqLiteTreiber->SetZusatzParameter(u"kvel_dx", TDBValue(asdxcc));
            t->SqLiteTreiber->SetZusatzParameter(u"kvel_dm", TDBValue(String(u"DLDM")));
        }
        for (bool ok = d.Erste(1, eDBLimitAll, bed); ok; ok = d.Naechste(true, true))
            neu({Strings().trim(d.Nr()), d.Name(), Strings().trim(d.DXCC()), false});
        return r;
    }
    if (typ == stState || typ == stCounty) {
        TdbUSStateCounty s(typ == stState ? eUSState : eUSCounty, eTreiberSQLite);
        TdbTreiber* t = s.getDB();
        if (!t) return r;
        String bed;
        // A state in the definition limits the county list to it; without one the counties of all
        // states are read.
        if (typ == stCounty && !def.State().empty() && t->SqLiteTreiber) {
            bed = u"(State=:kvel_st)";
            t->SqLiteTreiber->SetZusatzParameter(u"kvel_st", TDBValue(def.State()));
        }
        for (bool ok = s.Erste(typ == stState ? 1 : 3, eDBLimitAll, bed); ok; ok = s.Naechste(true, true)) {
            // The id must be what LaufeLogEintraege expects: the state abbreviation for a state,
            // but the county code for a county, which it resolves to a name itself.
            if (typ == stState)
                neu({Strings().trim(s.State()), s.Name(), String(), false});
            else
                neu({Strings().trim(s.KZ()), s.County(), String(), false});
        }
        return r;
    }
    if (typ == stIOTA) {
        TdbIOTA i(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        for (bool ok = i.Erste(1, eDBLimitAll, String()); ok; ok = i.Naechste(true, true))
            neu({Strings().trim(i.Nr()), i.Name(), String(), false});
        return r;
    }
    // Reads the set written by InitSpecTemp, which must have run for the same kind and country;
    // otherwise the values of an earlier run would be taken as entities.
    if (typ == stLoc4 || typ == stSpecial || IstLogFeld(typ) || typ == stDOK || typ == stLDK) {
        String eigLoc;
        if (typ == stLoc4 && dbProject) eigLoc = Txt(dbProject->getLogVorgabePL()->amEigLoc).substr(0, 6);
        const double umkreis = def.LocUmkreis();
        TdbSpecTemp v(eTreiberSQLite);
        for (bool ok = v.Erste(1, eDBLimitAll, String()); ok; ok = v.Naechste(true, true)) {
            const String w = v.Wert();
            // A radius of 1 or less means no limit. With a limit, squares farther than umkreis
            // from the own locator are left out, as are those whose distance cannot be worked out.
            if (typ == stLoc4 && umkreis > 1) {
                double entf = 0, beam = 0;
                if (!Locator().LocLoc2Entf(eigLoc, w, u"", entf, beam) || entf > umkreis) continue;
            }
            neu({w, String(), String(), false});
        }
    }
    return r;
}

// The code characters of a list text ";a;e;z;".
String Codes(const String& liste) {
    String r;
    for (Char c : liste)
        if (c != u';') r += c;
    return r;
}

// Whether a line shows nothing (the listing rule of the three list forms).
bool ZeileLeer(const String& zeile, const TdbStatListe& def) {
    TStringList teile;
    std::vector<String> zellen;
    size_t von = 0;
    // The <= lets a text ending in ";" yield a last empty cell. Lines start with ";", so the first
    // cell is empty too; neither counts as content.
    while (von <= zeile.size()) {
        const size_t bis = zeile.find(u';', von);
        zellen.push_back(Strings().trim(zeile.substr(von, bis == String::npos ? String::npos : bis - von)));
        if (bis == String::npos) break;
        von = bis + 1;
    }
    // Confirmed-only: "c" or a longer text such as a call is content, while a lone "w" is not.
    if (def.nurBestaetigteQSO()) {
        for (const String& z : zellen)
            if (z.size() > 1 || z == u"c") return false;
        return true;
    }
    // Unconfirmed-only: a single confirmed cell makes the whole line count as empty, even if other
    // cells show "w".
    if (def.nurNichtBestaetigt()) {
        bool leer = true;
        for (const String& z : zellen) {
            if (z == u"c" || (z.size() > 1 && z.find(u"(c)", 1) != String::npos)) return true;
            if (z == u"w" || z.size() > 1) leer = false;
        }
        return leer;
    }
    // Without restriction a "w", a "c" or a longer text is content. The cells of "; - ; w " are
    // "", "-" and "w", so the line is not empty, whereas "; - ; - " is.
    for (const String& z : zellen)
        if (z.size() > 1 || z == u"w" || z == u"c") return false;
    return true;
}

}  // namespace

void TStatEigListenFkt::InitStatTemp(TdbStatListe& def, enumsetStatTyp was, const String& asdxccIn,
                                     const PFortschrittStatEigListen& OnFortschritt, TdbProject* dbProject,
                                     TStrings* tsergebnis) {
    const enumStatTyp typ = Statistiken().GetStatTypFromSet(was);
    const bool bezirk = typ == stDOK || typ == stLDK;
    // The country has meaning for districts alone; for other kinds it is cleared so that it cannot
    // restrict the search by accident.
    const String asdxcc = bezirk ? asdxccIn : String();
    if (tsergebnis) tsergebnis->Clear();
    qsonaechste = 0;
    qsocallok = 0;
    // The caller's definition is changed here: 20 characters per cell if calls or dates are shown,
    // 5 for a bare mark.
    def.setEintragBreite(def.EintragCall() || def.EintragDatum() ? 20 : 5);
    const Integer breite = def.EintragBreite();
    const String B = def.GetBaenderSortiert();
    const String M = def.GetModiSortiert();
    const String marken = Marken(def.StatBestaetigtZeichen());
    const Char letter = Statistiken().GetStatChar(typ);
    const String kontext = bezirk ? asdxcc : String();

    TdbStatListe zeilen(eStatListeTemp, eTreiberSQLite);
    TCacheKlammer kZeilen(zeilen, false, false);
    bool abbruch = false;
    bool gemeldet = false;
    auto melde = [&](enumStatEigListenFortschritt m, Integer pos, Integer max, const String& s) {
        if (OnFortschritt) OnFortschritt(m, pos, max, s, abbruch);
    };
    // Sends the end message on each way out, including an exception, but just after the start
    // message was sent. Being declared before q and st, it is destroyed after them, so both are
    // closed by then.
    struct TEnde {
        std::function<void()> f;
        ~TEnde() {
            if (f) f();
        }
    } ende{[&] {
        if (gemeldet) melde(eStatEigListenFEnd, 0, 0, String());
    }};
    // Without a project the run ends before the result table is emptied, so the table keeps the
    // lines of the previous run, while tsergebnis is already cleared.
    if (!dbProject) return;

    TdbQSO q(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TCacheKlammer kQ(q, false, false);
    // Must come before Quelle, which reads the value set for locator squares, special and log
    // values.
    InitSpecTemp(was, asdxcc, dbProject);
    TdbStatistik st(eStatistikKV, dbProject, eDBFlushNein, eTreiberSQLite);
    TCacheKlammer kSt(st, false, false);
    zeilen.LeereTabelle(false);
    // The counted names in a set: the radius walk over 32,400 squares asks it once per square.
    std::set<String> gearbeitet;
    {
        const String namen = st.ListeNamenAuf(typ, kontext);
        size_t von = 0;
        while (von < namen.size()) {
            const size_t bis = namen.find(u';', von);
            const String n = namen.substr(von, bis == String::npos ? String::npos : bis - von);
            if (!n.empty()) gearbeitet.insert(n);
            if (bis == String::npos) break;
            von = bis + 1;
        }
    }
    gemeldet = true;
    melde(eStatEigListenFInit, 0, 0, String());

    const std::vector<TEintrag> quelle = Quelle(typ, asdxcc, def, dbProject);
    const Integer max = Integer(quelle.size());
    Integer pos = 0;
    const bool zeigtQSO = def.EintragCall() || def.EintragDatum();
    for (const TEintrag& e : quelle) {
        ++pos;
        melde(eStatEigListenFProgress, pos, max, Uebersetze(u"Prüfe: ") + e.id);
        // Keeps windows responding during a long run. Handlers can therefore run in the middle of
        // the loop, while the tables are open and partly filled.
        if (Application) Application->ProcessMessages();
        // Empty ids and runs of dashes are placeholders of the source tables, not entities.
        if (e.id.empty() || e.id == u"-" || e.id == u"--" || e.id == u"---") continue;
        // Names are matched on their first 15 characters, the same width as in the comparison of
        // counter rows below.
        const bool worked = gearbeitet.count(e.id.substr(0, 15)) > 0;
        // Cheap exit before any table is read: an unworked entity matters just to lists that show
        // empty or not-worked ones.
        if (!worked && !def.AuchLeere() && !def.nurnichtgearbeitet()) continue;
        // Removes foreign districts that nobody worked. Worked ones stay, whatever their country.
        if (!worked && bezirk && (asdxcc.empty() || asdxcc == u"DL") && e.dxcc != u"DL" && e.dxcc != u"DLDM") continue;

        // The entity's counter rows in one walk: worked and confirmed per (band, mode code); the
        // totals row is (z, z), a mode-code row with band "z" is the 8 m band.
        struct TZaehler {
            Integer wkd = 0, conf = 0;
        };
        std::map<std::pair<Char, Char>, TZaehler> reihen;
        if (worked) {
            const String sn = Gleichbreit(e.id, 15);
            for (bool ok = st.SearchName(typ, kontext, e.id, eDBLimitAll, eDBSearchCheckedGleich); ok;
                 ok = st.Naechste(true, true)) {
                // SearchName positions on the first row of the name; the first row with another
                // name or kind ends the walk. Rows of a different country are skipped instead, as
                // more of this name may follow.
                if (Gleichbreit(st.SName(), 15) != sn || st.STyp() != letter) break;
                if (bezirk && !kontext.empty() && Strings().trim(st.DXCC()) != kontext) continue;
                if (st.mcs() != Char(0) && st.mcs() != u'0') continue;  // mode-name rows
                TZaehler& z = reihen[{st.BandCode(), st.ModeCode()}];
                z.wkd += st.worked();
                // Confirmations count just if the row's marks fit those of the definition, so conf
                // may stay 0 although the row has some.
                if (st.IstBestaetigt(marken)) z.conf += st.confirm();
            }
        }

        // The first QSO of every cell in one walk over the entity's QSOs (in date order): by
        // (band, mode), (band, any), (any, mode) and (any, any).
        struct TErstes {
            Integer datum = 0;
            String call;
        };
        std::map<std::pair<Char, Char>, TErstes> erste;
        if (worked && zeigtQSO)
            LaufeLogEintraege(was, u'z', u'z', e.id, def.nurBestaetigteQSO(), def.nurNichtBestaetigt(), kontext,
                              def.StatBestaetigtZeichen(), dbProject, &q, [&](TdbQSO& x, Integer tag) {
                                  const String qb = x.LbGet(15), qm = x.LbGet(14);
                                  const Char b = qb.empty() ? u' ' : qb[0], m = qm.empty() ? u' ' : qm[0];
                                  const String c = x.LbGet(2);
                                  // Char(0) stands for "any" in these keys, the same convention as
                                  // in zelle, unlike the 'z' passed to the walk. Each QSO is
                                  // offered to four cells, and try_emplace keeps the earlier
                                  // entry, so date order makes the first QSO win.
                                  for (const auto k : {std::pair{b, m}, std::pair{b, Char(0)}, std::pair{Char(0), m},
                                                       std::pair{Char(0), Char(0)}})
                                      erste.try_emplace(k, TErstes{tag, c});
                                  return false;
                              });

        // Works out one cell from the two maps; 0 for b or m means any band or any mode.
        auto zelle = [&](Char b, Char m) -> String {
            Integer wkd = 0, conf = 0;
            Integer datum = 0;
            String call;
            if (m == 0 && abbruch) return String();
            for (const auto& [k, z] : reihen) {
                const auto [rb, rm] = k;
                bool passt;
                // The grand total comes from the (z, z) row alone. A band column adds its mode
                // rows, so 3 and 2 QSOs in two modes give 5. Leaving out mode 'z' keeps the total
                // out of the 8 m column, whose band code is also 'z'.
                if (m == 0 && b == 0) passt = rb == u'z' && rm == u'z';
                else if (m == 0) passt = rb == b && rm != u'z';
                else if (b == 0) passt = rm == m;
                else passt = rb == b && rm == m;
                if (!passt) continue;
                wkd += z.wkd;
                conf += z.conf;
            }
            const bool zeigtErstes = zeigtQSO && !(m == 0 && def.alleBaender() && def.nurNichtBestaetigt());
            if (wkd > 0 && zeigtErstes) {
                const auto f = erste.find({b, m});
                if (f != erste.end()) {
                    ++qsocallok;
                    datum = f->second.datum;
                    call = f->second.call;
                }
            }
            // In an unconfirmed-only list a cell with any confirmation is shown like an unworked
            // one.
            if (wkd == 0 || (conf > 0 && def.nurNichtBestaetigt())) return Zentriert(String(1, def.NullChar()), breite);
            if (!(def.nurNichtBestaetigt() && def.alleBaender())) {
                // The date takes eight characters and ": " two, which leaves ten of the 20 for the
                // call. Eight blanks replace a missing date so that the calls stay aligned.
                if (def.EintragDatum())
                    return (call.empty() || datum < 2 ? String(8, u' ') : Dates().DateToDateString(datum, u"yy-mm-dd")) +
                           u": " + call;
                if (def.EintragCall()) return call;
            }
            // In a confirmed-only list a worked but unconfirmed cell is blank instead of "w", and
            // ZeileLeer treats it as no content.
            return Zentriert(conf > 0 ? u"c" : def.nurBestaetigteQSO() ? u" " : u"w", breite);
        };

        String text;
        auto fuege = [&](Char b, Char m) {
            const String z = zelle(b, m);
            if (abbruch && z.empty()) return;
            text += u";" + z;
        };
        // Position alone tells which band and mode a cell belongs to. With bands "ab" and modes
        // "12" this branch writes a1, a2, b1, b2; the last branch writes a1, b1, a2, b2. Whatever
        // reads a line by columns has to follow the same order.
        if (def.bandoben() && !def.alleBaender()) {
            for (Char b : B) {
                if (def.alleModi())
                    fuege(b, 0);
                else
                    for (Char m : M) fuege(b, m);
            }
        } else if (def.alleModi()) {
            if (def.alleBaender())
                fuege(0, 0);
            else
                for (Char b : B) fuege(b, 0);
        } else {
            for (Char m : M) {
                if (def.alleBaender())
                    fuege(0, m);
                else
                    for (Char b : B) fuege(b, m);
            }
        }

        const bool leer = ZeileLeer(text, def);
        bool listen;
        // A not-worked list also takes worked entities whose chosen cells are empty: one worked on
        // band a alone is listed if the columns are b and c. Other lists show a worked entity if
        // it has content or empty lines are wanted.
        if (!worked) {
            listen = def.nurnichtgearbeitet() ? leer : def.nurNichtBestaetigt() ? leer : true;
        } else if (def.nurnichtgearbeitet()) {
            listen = leer;
        } else {
            listen = def.AuchLeere() || !leer;
        }
        if (!listen) continue;
        // In a not-worked list the entity itself is the message, so the cells are dropped; this
        // must follow the ZeileLeer test that needs them.
        if (def.nurnichtgearbeitet()) text.clear();
        zeilen.Clear();
        zeilen.SetStat(e.id);
        zeilen.SetDXCC(asdxcc);
        zeilen.setDel(e.del);
        zeilen.SetZeile(text);
        zeilen.Add(eDBAddFastChecked);
        // text brings its own leading ";", so an empty field stands between the name and the first
        // cell.
        if (tsergebnis) tsergebnis->Add(e.id + u";" + e.name + u";" + text);
    }
}

// ---------------------------------------------------------------- definitions

void TStatEigListenFkt::SetzeVorgaben(TdbStatListe& d, Char listTyp) {
    // Clear comes first because it would wipe the values set below. Width 20 fits the default of
    // call and date, and InitStatTemp sets it anew on each run.
    d.Clear();
    d.setBandoben(true);
    d.setStatname(false);
    d.setEintragCall(true);
    d.setEintragDatum(true);
    d.setWorkedChar(u'W');
    d.setConfirmedChar(u'C');
    d.setNullChar(u'-');
    d.setEintragBreite(20);
    d.setSchriftGrad(u'N');
    d.setGitter(true);
    d.SetListTyp(listTyp);
}

bool TStatEigListenFkt::Neu(TdbStatListe& d, enumsetStatTyp StatWas, const String& asdxcc) {
    const Char letter = Statistiken().GetStatCharSet(StatWas);
    d.Clear();
    // A kind without a type letter cannot be stored; d is already cleared at this point, so its
    // former contents are gone.
    if (letter == Char(0)) return false;
    SetzeVorgaben(d, letter);
    TStatEigListenEingabeCtrl ctrl;
    ctrl.Init(Application, &d, StatWas, asdxcc);
    // Cancelling also returns false, but without a message. The caller sees no difference between
    // cancel and failed storing; the user is told just about the latter.
    if (!ctrl.Execute()) return false;
    if (d.Add(eDBAddStd)) return true;
    Messages().qkFehler(Uebersetze(u"Die Liste konnte nicht gespeichert werden. Gibt es schon eine Liste mit diesem Titel?"));
    return false;
}

bool TStatEigListenFkt::Aendern(TdbStatListe& d, enumsetStatTyp StatWas, const String& asdxcc) {
    TStatEigListenEingabeCtrl ctrl;
    ctrl.Init(Application, &d, StatWas, asdxcc);
    // Works on the record d stands on. After a cancel nothing is written back to the table.
    if (!ctrl.Execute()) return false;
    if (d.Change()) return true;
    Messages().qkFehler(Uebersetze(u"Die Liste konnte nicht gespeichert werden."));
    return false;
}

void TStatEigListenFkt::Loeschen(TdbStatListe& d) {
    const String frage = Uebersetze(u"Liste löschen:") + u" " + d.Name() + u" ?";
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"), frage, true)) return;
    // Kind and name are copied before the search moves d. The record is looked up again after the
    // question, and nothing is deleted if it is no longer found.
    const Char typ = d.ListTyp();
    const String name = d.Name();
    if (d.FindeTypName(typ, name)) d.Loesche();
    // Puts d on the first record whether or not something was deleted, so the earlier position is
    // lost and callers must search again.
    d.Erste(1, eDBLimitAll, String());
}
