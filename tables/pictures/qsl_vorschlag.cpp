/*
 * Builds the list of further QSOs with a station that still lack a card, and marks the chosen ones
 * as sent. ErstelleSQLBedingung makes the filter that FindeEintraege counts with and ErstelleListe
 * walks with. Each list entry ends with the row's key in brackets; vSetQSLs later takes the key
 * out through KeyAusEintrag to find the row again. The entry format therefore ties writer and
 * reader together.
 */
#include "tables/pictures/qsl_vorschlag.h"

#include "core/settings/setups.h"
#include "foundation/services.h"
#include "platform/rtl/sysutils.h"

namespace {
TLabelQSLVorschlagslisteFkt gVorschlag;

// The marks of the first QSL kind: sent, to be sent, sent through the automatic QSL.
Char Gesendet() { return Setups().getQSL()->QSLgesendet[1]; }
Char Versenden() { return Setups().getQSL()->QSLversenden[1]; }
Char SentAutoQSL() { return Setups().getQSL()->QSLsentAutoQSL; }
// A zero character stands for no mark and matches nothing, so callers may pass qsls as 0.
bool Enthaelt(const String& s, Char c) { return c != Char(0) && s.find(c) != String::npos; }
void Monitor(const String& s) { TraceZeile(s); }
}  // namespace

TLabelQSLVorschlagslisteFkt* oLabelQSLVorschlagslisteFkt = &gVorschlag;

String TLabelQSLVorschlagslisteFkt::ErstelleSQLBedingung(IQSLVorschlagLogbuch& dbProject, const String& call, Integer qsonr,
                                                         Char qsls, bool vormerker_ausschliessen) {
    // Comma-separated marks that a row must not hold: one mark by default, up to four when rows
    // already noted for sending are excluded too.
    String marken(1, Gesendet());
    if (vormerker_ausschliessen) {
        marken += u"," + String(1, Versenden());
        marken += u"," + String(1, SentAutoQSL());
        if (qsls != Char(0)) marken += u"," + String(1, qsls);
    }
    const String a = dbProject.ErstelleSQL(2, eVorschlagMatchGleich, call);
    const String b = dbProject.ErstelleSQL(13, eVorschlagMatchEnthaeltNicht, marken);
    String r = u"(" + a + u" AND " + b + u")";
    // Leaves out the QSO the suggestion starts from; a number of 0 or less adds no such condition.
    if (qsonr > 0) r = u"(" + r + u" AND " + dbProject.ErstelleSQL(59, eVorschlagMatchUngleich, IntToStr(qsonr)) + u")";
    return r;
}

bool TLabelQSLVorschlagslisteFkt::FindeEintraege(const String& call, Integer qsonr, IQSLVorschlagTabelle& dbQSO,
                                                 IQSLVorschlagLogbuch& dbProject, bool vormerker_ausschliessen) {
    if (dbProject.DateiTyp() != 9) return false;
    const bool ja = dbQSO.Zaehle(ErstelleSQLBedingung(dbProject, call, qsonr, Char(0), vormerker_ausschliessen)) > 0;
    Monitor(String(u"TLabelQSLVorschlagslisteFkt.ErstelleListe ") + (ja ? u"ja" : u"nein"));
    return ja;
}

void TLabelQSLVorschlagslisteFkt::ErstelleListe(IQSLVorschlagLogbuch& dbProject, TStrings& ts, const String& call,
                                                Integer qsonr, Char qsls, bool vormerker_ausschliessen) {
    if (dbProject.ImportDatei().empty()) return;
    auto q = dbProject.Tabelle(false);
    if (!q) return;
    const Char gesendet = Gesendet();
    const Char versenden = Versenden();
    const Char auto_ = SentAutoQSL();
    const String sql =
        dbProject.DateiTyp() == 9 ? ErstelleSQLBedingung(dbProject, call, qsonr, qsls, vormerker_ausschliessen) : String();
    Integer nr = 0, fehler = 0;
    for (bool ok = q->Erste(sql); ok; ok = q->Naechste()) {
        const String marken = q->LbGet(13);
        // Tests call, number and marks again on the row itself, because the walk may have run
        // without a condition. A QSO number that cannot be read counts as 0.
        const bool weg = q->LbGet(2) != call || StrToIntDef(q->LbGet(59), 0) == qsonr ||
                         (vormerker_ausschliessen && (Enthaelt(marken, versenden) || Enthaelt(marken, auto_))) ||
                         Enthaelt(marken, gesendet) || (!vormerker_ausschliessen && Enthaelt(marken, qsls));
        if (weg) {
            ++fehler;
            continue;
        }
        // The number rises for kept rows alone, so entries have no gaps: the first is "+1)" with
        // the row text and "[key]".
        ts.Add(u"+" + IntToStr(++nr) + u")" + q->ZeilenText() + u"[" + q->getHauptKeyStr() + u"]");
    }
    Monitor(u"TLabelQSLVorschlagslisteFkt.ErstelleListe " + IntToStr(ts.Count()) + u"/Fehler:" + IntToStr(fehler));
}

String TLabelQSLVorschlagslisteFkt::KeyAusEintrag(const String& zeile) {
    // The row text may hold brackets itself; the key is the last pair.
    const auto r = zeile.rfind(u']');
    // A bracket at position 0 has no room for an opening one before it, and r - 1 would wrap
    // around.
    if (r == String::npos || r == 0) return {};
    const auto l = zeile.rfind(u'[', r - 1);
    if (l == String::npos) return {};
    // For "+1)A[x] B[42]" the last pair is at 9 and 12, so 2 characters from position 10 give
    // "42".
    return zeile.substr(l + 1, r - l - 1);
}

void TLabelQSLVorschlagslisteFkt::vSetQSLs(const TStrings* liste, IQSLVorschlagLogbuch& dbProject, bool vonlogcheck,
                                           Char ZeichenSetzen, bool EMail) {
    if (!liste) return;
    auto q = dbProject.Tabelle(false);
    auto q2 = vonlogcheck ? dbProject.Tabelle(true) : nullptr;
    for (Integer i = 0; i < liste->Count(); ++i) {
        const String key = KeyAusEintrag(liste->Get(i));
        if (key.empty()) continue;
        for (auto* t : {q.get(), q2.get()}) {
            // The same key is tried in both tables; a table that is absent or lacks the row is
            // passed over, and the other is still marked.
            if (!t || !t->FindWithHauptKeyStr(key)) continue;
            t->setQSLRS(13, ZeichenSetzen, EMail);
            t->Change();
        }
    }
}
