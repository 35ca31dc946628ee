#include "log/check/lc_alle_aendern.h"

#include "core/settings/setups.h"
#include "entry/window/le_anzeige_hooks.h"
#include "entry/window/le_referenzdaten_rolle.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "foundation/string_toolkit.h"
#include "log/check/log_check_fkt.h"
#include "mainwin/window/online_rollen.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_qsl.h"
#include "storage/table_family.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/rightpanel/statistik_rolle.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

// The codes of the additional fields 1 to 20 (1-10 in M, 11-20 in L of the settings).
constexpr Integer kZusatzCode[21] = {0, 51, 52, 53, 54, 55, 56, 79, 80, 81, 82, 60, 61, 62, 63, 64, 65, 75, 76, 77, 78};

const ToSetupZusatzfelderRec& Zusatzfeld(Integer i) {
    ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    return i <= 10 ? z.M[i] : z.L[i - 10];
}

struct TEintrag {
    const char16_t* text;
    Integer code;
};
// The fixed entries before the additional fields, in the menu's order ("" marks the DOK caption).
constexpr TEintrag kVorne[] = {
    {u"Datum", 1}, {u"Call", 2}, {u"Locator", 6}, {u"", 7}, {u"US-Staat", 8}, {u"US-County", 9}, {u"IOTA-Nummer", 10},
    {u"QSL rcvd", 12}, {u"QSL sent", 13}, {u"Mode", 16}, {u"Frequenz", 18}, {u"Name", 19}, {u"QTH", 20},
    {u"CQ-Zone", 4}, {u"ITU-Zone", 21}, {u"Remarks", 29}, {u"RST sent", 30}, {u"RST rcvd", 31}, {u"Eig. PWR", 32},
    {u"Eig. Ant.", 33}, {u"Eig. TRX", 34}, {u"Sat.-Name", 35}, {u"QSO-Zeit", 28}, {u"Endzeit", 37},
    {u"Special", 38}, {u"Freq. 2", 41}, {u"Eig. Locator", 42}, {u"RST WKD (SWL)", 48}, {u"Station", kLCFeldStation},
    {u"Kontinent", 5},
};
// After the additional fields and the LDK caption.
constexpr TEintrag kHinten[] = {{u"AGCW", 25}, {u"DIG", 24}, {u"MF", 26}, {u"QSLvia", 36}, {u"Lognotiz", 66},
                                {u"Call-Bemerkung", 27}};

String Text(const TEintrag& e) {
    return e.text[0] ? Uebersetze(e.text) : Uebersetze(Setups().getWeitere()->DOKLang);
}

void Melde(const PFortschrittLCalleAendern& f, enumLCalleAendernFortschritt m, Integer a, Integer g, bool& abbruch) {
    if (f) f(m, a, g, abbruch);
}

// The statistics counters of the logbook for one walk: opened in cache mode, saved at the end.
class TZaehlerKlammer {
public:
    explicit TZaehlerKlammer(TdbProject* p) : p_(p) { Statistik().StatistikCache(p_, true); }
    ~TZaehlerKlammer() { Statistik().StatistikCache(p_, false); }
    TZaehlerKlammer(const TZaehlerKlammer&) = delete;
    TZaehlerKlammer& operator=(const TZaehlerKlammer&) = delete;

private:
    TdbProject* p_;
};

// The QSO as it was before a step of the walk, for the counters and the online log: one table
// object for the whole walk (opening one per QSO costs more than the change itself), filled anew
// from the logbook's current QSO at every step.
class TAltQSO {
public:
    explicit TAltQSO(TdbProject* p) : qso_(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite) {}
    TdbQSO& Von(TdbQSO& log) {
        qso_.CopyFrom(&log, eDBcopyPrim, false, String(), false);
        return qso_;
    }

private:
    TdbQSO qso_;
};

// The station entry of the typed number, looked up once for the walk (the value is the same for
// every QSO): its transceiver, antenna and power. Not found: the walk sets nothing for it; without
// a station list in the program the user is told that its module is missing.
struct TStationsWerte {
    bool gefunden = false;
    String trx, ant, pwr;
};

TStationsWerte HoleStation(const String& nr) {
    TStationsWerte w;
    if (Trim(nr).empty()) return w;
    std::unique_ptr<ILEStation> st = LEReferenzdaten().ErstelleStation();
    if (!st) {
        ZeigeModulFehlt(u"Dateneditoren");
        return w;
    }
    if (st->FindeNr(Trim(nr))) {
        w.gefunden = true;
        w.trx = st->TRX();
        w.ant = st->Ant();
        w.pwr = st->Pwr();
    }
    return w;
}

// Own transceiver, antenna and power of the station entry; the power only when the entry has one.
void SetzeStation(const TStationsWerte& st, TdbQSO& q) {
    q.LbSet(34, st.trx);
    q.LbSet(33, st.ant);
    if (!Trim(st.pwr).empty()) q.LbSet(32, st.pwr);
}

// The value rule of the chosen field on the logbook QSO.
void Regel(const TLCalleAendernCtrlRec& r, const String& wert, const TStationsWerte& station, TdbQSO& log) {
    const Integer f = r.Feld_i;
    if (f == 12 || f == 13) {
        if (r.checkqsl_b) {
            String s = log.LbGet(f);
            if (!wert.empty())
                for (size_t p = s.find(wert); p != String::npos; p = s.find(wert, p)) s.erase(p, wert.size());
            log.LbSet(f, s);
        } else if (r.checkqslhinzu_b) {
            if (!wert.empty()) setQSLRS(log, f, wert[0], 0, false);
        } else {
            log.LbSet(f, wert);
        }
        return;
    }
    if (f == 36 && r.checkholen_b) {
        TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
        if (cb.getDB() && cb.FindeCall(Prefix().CallAusCall(Trim(log.LbGet(2))), true))
            log.LbSet(36, cb.QSLvia());
        else
            log.LbSet(36, wert);
        return;
    }
    if ((f == 30 || f == 31) && r.checkrst_b) {
        log.LbSet(f, Trim(log.LbGet(f).substr(0, 3)));
        return;
    }
    if (f == kLCFeldStation) {
        if (station.gefunden) SetzeStation(station, log);
        return;
    }
    log.LbSet(f, wert);
}

}  // namespace

void TLCAlleAendernFkt::GetFeldListe(TStringList& ts) const {
    for (const TEintrag& e : kVorne) ts.Add(Text(e));
    for (Integer i = 1; i <= 20; ++i)
        if (Zusatzfeld(i).vis) ts.Add(Zusatzfeld(i).Name);
    ts.Add(Setups().getWeitere()->LDKLang);
    for (const TEintrag& e : kHinten) ts.Add(Uebersetze(e.text));
}

Integer TLCAlleAendernFkt::GetFeldWert(const String& eintrag) const {
    // The fixed entries are tested first (the station before the continent), so an additional
    // field named like one of them is taken as that entry.
    static const std::vector<Integer> reihe = {1, 2, 6, 7, 8, 9, 10, 12, 13, 16, 18, 19, 20, 4, 21, 29, 30, 31, 32, 33,
                                               34, 35, 28, 37, 38, 41, 42, 48, 5, kLCFeldStation};
    for (Integer code : reihe)
        for (const TEintrag& e : kVorne)
            if (e.code == code && Text(e) == eintrag) return code;
    for (Integer i = 1; i <= 20; ++i)
        if (!Zusatzfeld(i).Name.empty() && Zusatzfeld(i).Name == eintrag) return kZusatzCode[i];
    if (!Setups().getWeitere()->LDKLang.empty() && eintrag == Setups().getWeitere()->LDKLang) return 69;
    for (const char16_t* t : {u"QSLvia", u"Lognotiz", u"Call-Bemerkung", u"AGCW", u"DIG", u"MF"})
        if (Uebersetze(t) == eintrag)
            for (const TEintrag& e : kHinten)
                if (String(e.text) == t) return e.code;
    return 0;
}

Integer TLCAlleAendernFkt::Aendern(const TLCalleAendernCtrlRec& r, TdbProject* p, TqkBrow* brow,
                                   const PFortschrittLCalleAendern& f, bool LCmarkiert, const String& kstring) const {
    bool abbruch = false;
    Melde(f, eLCalleAendernFInit, 0, 500, abbruch);
    Integer geaendert = 0;
    if (p && r.Feld_i > 0) {
        const String wert = Strings().EntferneStrichNull(r.ewert_s);
        const bool mitKopien = !brow || LCmarkiert;
        const TStationsWerte station = r.Feld_i == kLCFeldStation ? HoleStation(wert) : TStationsWerte{};
        TZaehlerKlammer zaehler(p);
        TdbQSO log(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TAltQSO vorher(p);
        TCacheKlammer logCache(log, true, true);
        std::unique_ptr<TdbQSO> kopien;
        if (mitKopien) kopien = std::make_unique<TdbQSO>(&p->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        std::optional<TCacheKlammer> kopienCache;
        if (kopien) kopienCache.emplace(*kopien, true, true);
        // Mode 1 takes the scratch rows' keys first: the walk does not read a table it writes.
        std::vector<String> keys;
        if (!brow)
            for (bool ok = kopien->Erste(eKAll, eDBLimitAll, String()); ok; ok = kopien->Naechste(false, true))
                keys.push_back(kopien->getHauptKeyStr());
        Integer n = 0;
        size_t i = 0;
        bool ok = brow ? brow->internselect_erste() : i < keys.size();
        while (ok) {
            String key;
            if (brow) {
                if (brow->internselect_getDBFeld() && brow->dbFeld) key = brow->dbFeld->getHauptKeyStr();
            } else {
                key = keys[i];
            }
            bool imLog = false;
            if (!key.empty() && log.FindWithHauptKeyStr(key)) {
                TdbQSO& alt = vorher.Von(log);
                Regel(r, wert, station, log);
                imLog = log.Change(eDBChangeFast);
                // The QSO leaves the counters as it was and comes back as it is now.
                if (imLog) Statistik().StatistikErsetze(p, alt, log);
                if (imLog) {
                    ++geaendert;
                    OnlineLog().QSOSenden(alt, eExternSendenDelete);
                    OnlineLog().QSOSenden(log, eExternSendenAddEingabe);
                }
            }
            if (mitKopien && !key.empty() && kopien->FindWithHauptKeyStr(key)) {
                if (imLog) {
                    // The station's three values go into the scratch row in both modes, so the
                    // list never shows what the logbook no longer holds.
                    if (r.Feld_i != kLCFeldStation)
                        kopien->LbSet(r.Feld_i, log.LbGet(r.Feld_i));
                    else if (station.gefunden)
                        for (Integer feld : {34, 33, 32}) kopien->LbSet(feld, log.LbGet(feld));
                }
                String spalte, zus;
                LogCheckFkt().GetZus(kstring, *kopien, spalte, zus);
                kopien->LbSet(46, zus);
                kopien->Change(eDBChangeFast);
            }
            ++n;
            Melde(f, eLCalleAendernFProgress, n % 500, 0, abbruch);
            if (abbruch) break;
            ok = brow ? brow->internselect_naechste() : ++i < keys.size();
        }
    }
    Melde(f, eLCalleAendernFEnd, 0, 0, abbruch);
    return geaendert;
}

Integer TLCAlleAendernFkt::Loeschen(TdbProject* p, const PFortschrittLCalleAendern& f) const {
    bool abbruch = false;
    Integer weg = 0;
    if (!p) {
        Melde(f, eLCalleAendernFInit, 0, 0, abbruch);
        Melde(f, eLCalleAendernFEnd, 0, 0, abbruch);
        return 0;
    }
    {
        TdbQSO lauf(&p->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        TdbQSO loesche(&p->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        TdbQSO log(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TAltQSO vorher(p);
        TZaehlerKlammer zaehler(p);
        TCacheKlammer c1(lauf, true, true), c2(loesche, true, true), c3(log, true, true);
        const Integer anzahl = lauf.getAnzQSO();
        Melde(f, eLCalleAendernFInit, anzahl, anzahl, abbruch);
        // The keys first: the walk does not read a table it deletes from.
        std::vector<String> keys;
        for (bool ok = lauf.Erste(eKAll, eDBLimitAll, String()); ok; ok = lauf.Naechste(false, true))
            keys.push_back(lauf.getHauptKeyStr());
        // The scratch rows of the QSOs that left the logbook go after the walk: every index of the
        // scratch table would otherwise be rewritten once per row, which costs as much as the
        // logbook's own delete.
        std::vector<const String*> weiter;
        weiter.reserve(keys.size());
        for (const String& key : keys) {
            if (log.FindWithHauptKeyStr(key)) {
                TdbQSO& alt = vorher.Von(log);
                if (log.LoescheSchnell()) {
                    Statistik().StatistikSub(p, alt);
                    OnlineLog().QSOSenden(alt, eExternSendenDelete);
                    // The counters go into the logbook record once, after the walk.
                    weiter.push_back(&key);
                }
            }
            Melde(f, eLCalleAendernFProgress, anzahl - Integer(weiter.size()), 0, abbruch);
            if (abbruch) break;
        }
        if (!weiter.empty() && weiter.size() == keys.size()) {
            // Every row went: the scratch table is emptied at once, its count with it (written
            // into the logbook record below, with the logbook's).
            c1.Ende();
            c2.Ende();
            loesche.TdbBase::LeereTabelle(false);
            loesche.Clear();
            if (loesche.Zaehle(String(), u"*") == 0) {
                p->QSOSicht().setZaehler(eZaehlerQSO, 0);
                weg = Integer(weiter.size());
            }
        }
        if (weg == 0)
            for (const String* key : weiter)
                if (loesche.FindWithHauptKeyStr(*key) && loesche.LoescheSchnell()) ++weg;
    }
    p->Change(eDBChangeStd, u"TLCAlleAendernFkt.Loeschen");
    Melde(f, eLCalleAendernFEnd, 0, 0, abbruch);
    return weg;
}

Integer TLCAlleAendernFkt::SWLVerschieben(TdbProject* p, const PFortschrittLCalleAendern& f) const {
    bool abbruch = false;
    Integer n = 0, verschoben = 0;
    if (p) {
        TdbQSO kopien(&p->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        TdbQSO log(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TAltQSO vorher(p);
        TZaehlerKlammer zaehler(p);
        Melde(f, eLCalleAendernFInit, 0, 500, abbruch);
        // The keys first: the walk does not read the table it writes.
        std::vector<String> keys;
        for (bool ok = kopien.Erste(eKAll, eDBLimitAll, String()); ok; ok = kopien.Naechste(false, true))
            keys.push_back(kopien.getHauptKeyStr());
        auto verschiebe = [](TdbQSO& q) {
            q.LbSet(45, q.LbGet(30));
            q.LbSet(30, String());
            return q.Change(eDBChangeStd);
        };
        for (const String& key : keys) {
            ++n;
            Melde(f, eLCalleAendernFProgress, n % 500, 0, abbruch);
            if (abbruch) break;
            if (log.FindWithHauptKeyStr(key)) {
                // The QSO leaves the counters as it was and comes back as it is now.
                TdbQSO& alt = vorher.Von(log);
                const bool ok = verschiebe(log);
                if (ok) Statistik().StatistikErsetze(p, alt, log);
                if (ok) ++verschoben;
            }
            if (kopien.FindWithHauptKeyStr(key)) verschiebe(kopien);
        }
    }
    Melde(f, eLCalleAendernFEnd, 0, 0, abbruch);
    return verschoben;
}

TLCAlleAendernFkt& LCAlleAendernFkt() {
    static TLCAlleAendernFkt f;
    return f;
}
