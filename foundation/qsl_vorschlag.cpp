/*
 * Decides whether a QSO should get an automatic QSL mark and writes it into field 13.
 * SetzeQSLVorschlag checks the switches and marks already present, then stores what
 * ErmittleQSLVorschlag returns. That function tries its rules in turn: first the other QSOs with
 * the same call, then the statistics by category, and a later stage runs only while no mark has
 * been found. Searches and statistics passed in are used as they are; otherwise the logbook opens
 * its own.
 */
#include "foundation/qsl_vorschlag.h"

#include "platform/rtl/sysutils.h"

#include <vector>

namespace {

TQSLEinstellungen QSL() { return EinstellungenQSL(); }

// Without a hook the call counts as its own base call, and the prefix below is empty for each
// call, so the prefix comparison then excludes nothing.
String CallAusCall(const String& call) {
    const auto& r = ReferenzHooks();
    return r.CallAusCall ? r.CallAusCall(call) : call;
}
String PrefAusCall(const String& call) {
    const auto& r = ReferenzHooks();
    return r.PrefAusCall ? r.PrefAusCall(call) : String();
}

// 0 stands for a mark that is not set and never matches.
bool Has(const String& s, Char c) { return c != 0 && s.find(c) != String::npos; }

// A blank means no usable band, and ErmittleQSLVorschlag then suggests nothing.
Char BandOf(const IQSLQso& q) {
    String b = q.LbGet(15);
    Char c = b.empty() ? u' ' : b[0];
    if ((c >= u'a' && c <= u'q') || c == u'u' || c == u'v') return c;
    return u' ';
}
Char ModeOf(const IQSLQso& q) {
    String name = q.LbGet(16);
    // Both names get the code k whatever field 14 holds; other modes use its first character.
    if (name == u"FT4" || name == u"FT8") return u'k';
    String code = q.LbGet(14);
    return code.empty() ? u' ' : code[0];
}

bool BandErlaubt(const TAutoQSLRegel& a, Char b) {
    if (b >= u'a' && b <= u'q') return a.Baender[static_cast<std::size_t>(b - u'a')];
    if (b == u'u') return a.Baender4;
    if (b == u'v') return a.Baender60;
    return false;
}
bool ModeErlaubt(const TAutoQSLRegel& a, Char m) {
    // The seventh switch admits any mode; otherwise the position in codes selects the switch, so k
    // reads Modi[5].
    if (a.Modi[6]) return true;
    static const Char codes[6] = {u'a', u'b', u'd', u'e', u'm', u'k'};
    for (std::size_t i = 0; i < 6; ++i)
        if (codes[i] == m) return a.Modi[i];
    return false;
}

// The index is at once the rule's switch in Felder and the category number passed to the
// statistics, so the order of these field numbers must not change.
constexpr Integer kKategorieFeld[10] = {3, 7, 69, 10, 60, 61, 62, 63, 64, 65};

struct Gezaehlt {
    String status;
    Char band;
    Char mode;
    bool bestaetigt;
};

}  // namespace

// True means that the suggestion was stored, even if it was 0; false means the QSO was left
// untouched.
bool SetzeQSLVorschlag(IQSLLogbuch& logbuch, IQSLQso& qso, bool ausImport, IQSLQsoSuche* dbQSO,
                       IQSLStatistik* statistik, bool ueberschreiben) {
    const TQSLEinstellungen q = QSL();
    const bool an = ausImport ? q.AutoQSLImport : logbuch.AutoQSL();
    if (!an) return false;
    if (!ueberschreiben) {
        String status = qso.LbGet(13);
        if (Has(status, q.QSLversenden[0])) return false;
        if (status.find(u'N') != String::npos) return false;
    }
    // Holds even when overwriting is allowed: a QSO already marked as sent gets no new suggestion.
    if (q.QSLgesendet[0] != 0 && qso.getQSLRS(13, q.QSLgesendet[0]) == q.QSLgesendet[0]) return false;
    qso.setQSLRS(13, ErmittleQSLVorschlag(logbuch, qso, ausImport, dbQSO, statistik), 0, false);
    return true;
}

Char ErmittleQSLVorschlag(IQSLLogbuch& logbuch, const IQSLQso& qso, bool ausImport, IQSLQsoSuche* dbQSO,
                          IQSLStatistik* statistik) {
    const TQSLEinstellungen q = QSL();
    const TAutoQSLRegel& a = q.AutoQSLCheck;
    const Char autoMark = q.QSLsentAutoQSL;
    Char R = 0;
    const String call = Trim(qso.LbGet(2));
    const String B = CallAusCall(call);
    if (B.empty()) return 0;
    const String status = qso.LbGet(13);
    // Only a status of exactly one character is tested; it must be the automatic mark, N or one of
    // the configured marks for the search to go on.
    if (status.size() == 1) {
        Char c = status[0];
        bool mark = c == autoMark || c == u'N';
        for (std::size_t i = 0; i < 5; ++i)
            if ((q.QSLversenden[i] != 0 && c == q.QSLversenden[i]) || (q.QSLgesendet[i] != 0 && c == q.QSLgesendet[i])) mark = true;
        if (!mark) return 0;  // a status set by hand stays
    }
    const Char M = ModeOf(qso);
    const Char Bd = BandOf(qso);
    if (Bd == u' ' || M == u' ') return 0;

    // The other QSOs of the logbook with the same base call and the same prefix.
    std::vector<Gezaehlt> andere;
    {
        // Owns only a search opened here and releases it at the end of the block. If none can be
        // opened, andere stays empty and the QSO is judged as the first with this call.
        std::unique_ptr<IQSLQsoSuche> eigene;
        IQSLQsoSuche* suche = dbQSO;
        if (!suche) {
            eigene = logbuch.OeffneQSOs();
            suche = eigene.get();
        }
        if (suche) {
            const String key = qso.getHauptKeyStr();
            const String prefix = PrefAusCall(call);
            for (bool ok = suche->SearchCall(B, logbuch.ErstelleSQLCall(B)); ok; ok = suche->Naechste()) {
                const IQSLQso& o = suche->Aktuell();
                const String ocall = Trim(o.LbGet(2));
                // The search may deliver other calls as well, so base call, own key and prefix are
                // checked for each hit.
                if (CallAusCall(ocall) != B) continue;
                if (o.getHauptKeyStr() == key) continue;
                if (PrefAusCall(ocall) != prefix) continue;
                andere.push_back({o.LbGet(13), BandOf(o), ModeOf(o), o.getQSLRS(12, 0) == u'J'});
            }
        }
    }

    if (a.neues_Call) {
        bool markiert = false;
        for (const auto& o : andere)
            if (Has(o.status, q.QSLversenden[0]) || Has(o.status, q.QSLgesendet[0]) || Has(o.status, autoMark)) markiert = true;
        if (!markiert) R = autoMark;
    }

    const bool bandSchalter = a.nicht_im_band_gearbeitet || a.nicht_im_band_bestaetigt;
    const bool bandModeSchalter = a.nicht_in_bandmode_gearbeitet || a.nicht_in_bandmode_bestaetigt;
    if (a.Felder[10] && R == 0) {
        // Assumes a mark and lets the other QSOs cancel it. If only nicht_im_band_bestaetigt is
        // set, a confirmed QSO on the same permitted band cancels it, an unconfirmed one does not.
        R = autoMark;
        bool geloescht = false;
        for (const auto& o : andere) {
            if (a.nicht_gearbeitet) geloescht = true;
            else if (o.band == Bd && BandErlaubt(a, Bd)) {
                if (a.nicht_im_band_gearbeitet) geloescht = true;
                if (a.nicht_im_band_bestaetigt && o.bestaetigt) geloescht = true;
                if (o.mode == M && ModeErlaubt(a, M)) {
                    if (a.nicht_in_bandmode_gearbeitet) geloescht = true;
                    if (a.nicht_in_bandmode_bestaetigt && o.bestaetigt) geloescht = true;
                }
            }
            if (geloescht) break;
        }
        if (geloescht) R = 0;
        else if (bandSchalter || bandModeSchalter) {
            if (!BandErlaubt(a, Bd)) R = 0;
            else if (bandModeSchalter && !a.Modi[6] && !ModeErlaubt(a, M)) R = 0;
        }
    }

    if (R == 0) {
        bool irgendeine = false;
        // Looks at the first ten switches only, as Felder[10] was handled above; with none set, no
        // statistics are opened.
        for (std::size_t k = 0; k < 10; ++k) irgendeine = irgendeine || a.Felder[k];
        if (irgendeine) {
            std::unique_ptr<IQSLStatistik> eigene;
            IQSLStatistik* st = statistik;
            if (!st) {
                eigene = logbuch.OeffneStatistik();
                st = eigene.get();
            }
            for (std::size_t k = 0; st && k < 10 && R == 0; ++k) {
                if (!a.Felder[k]) continue;
                const String V = qso.LbGet(kKategorieFeld[k]);
                if (V.empty()) continue;
                const Integer kat = static_cast<Integer>(k);
                if (bandModeSchalter && BandErlaubt(a, Bd) && ModeErlaubt(a, M)) {
                    if (!st->FindeModeBandName(kat, qso.LbGet(14), Bd, V)) R = autoMark;
                    else if (a.nicht_in_bandmode_bestaetigt && !st->confirm()) R = autoMark;
                }
                if (R == 0 && bandSchalter && BandErlaubt(a, Bd)) {
                    R = autoMark;
                    // Relies on entries with the same name standing together, as the walk ends at
                    // the first other name. The mark stays unless an entry on this band cancels
                    // it; for a rule asking for confirmation only, that entry must be confirmed.
                    for (bool ok = st->SearchNameBandMode(kat, V); ok && st->SName() == V; ok = st->Naechste()) {
                        if (st->BandCode() != Bd) continue;
                        if (a.nicht_im_band_gearbeitet || st->confirm()) {
                            R = 0;
                            break;
                        }
                    }
                }
                if (R == 0 && a.nicht_gearbeitet && !st->SearchName(kat, V)) R = autoMark;
            }
        }
    }

    // N is given on import only, after all rules came up empty; the early returns above answer 0
    // without reaching this.
    if (R == 0 && q.AutoQSLNfuerkeine && ausImport) R = u'N';
    return R;
}
