/*
 * Repairs a logbook in place and rewrites its QSOs when derived columns look unfilled. Korrektur
 * clears outdated Z6 prefixes through the caller's table object, then compares row counts to
 * decide whether PostNeueFelder must run. That rewrite opens its own table object on the same
 * project. The hooks and the notice flag are shared by the whole program, so hooks must be set
 * before a run that should use them.
 */
#include "tables/qso/qso_korrektur.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_matcher.h"
#include "storage/table_family.h"

#include <algorithm>
#include <exception>

namespace {

TQSOKorrekturDienste& dienste() {
    static TQSOKorrekturDienste d;
    return d;
}

// A set hook decides alone. Without a hook or a settings object the answer is false and the checks
// run.
bool schnellschliessen() {
    const auto& d = dienste();
    if (d.Datenbankenschnellschliessen) return d.Datenbankenschnellschliessen();
    return oSetups != nullptr && oSetups->getWeitere()->Upd.Datenbankenschnellschliessen;
}

String logName(const TdbQSO& t) { return t.getdbProjectFest() ? t.getdbProjectFest()->Name() : String(); }

String nichtLeer(const TdbQSO& t, Integer nr) {
    if (oMatchQSO) return oMatchQSO->ErstelleSQL(nr, eMatchNichtLeer, String(), t.getdbProjectFest(), false, eStrNoTest);
    return ToMatchQSO().ErstelleSQL(nr, eMatchNichtLeer, String(), t.getdbProjectFest(), false, eStrNoTest);
}

void protokoll(const String& s) { kv::detail::StorageProtokoll(s); }

// Z6 QSOs dated before the entity existed lose their DXCC prefix; the DXCC key presents the
// QSOs of one prefix oldest first.
void korrigiereZ6(TdbQSO& t) {
    const Integer stichtag = Dates().DateStringToDate(u"21.01.2018", u"dd.mm.yyyy");
    Integer geaendert = 0;
    // Every pass clears one QSO, so there are never more passes than QSOs; a QSO that is found
    // again (not written, or its prefix not cleared) ends the run.
    const Integer hoechstens = std::max(t.getAnzQSO(), t.Zaehle(String(), u"*"));
    // Each pass searches from the start again: a cleared QSO no longer matches Z6, so the next
    // oldest one comes up.
    while (SearchDXCC(t, u"Z6", eDBLimit1, eDBSearchCheckedGleich, String())) {
        if (t.LbGet(3) != u"Z6") break;
        const Integer d = Dates().DateStringToDate(Strings().trim(t.LbGet(1)), u"yyyy-mm-dd");
        // A QSO of 20.01.2018 is still cleared, one of 21.01.2018 ends the run, because the key
        // order puts only later ones behind it. An unreadable date ends it too, as the same QSO
        // would be found again.
        if (d == BadDate || d >= stichtag) break;
        if (geaendert >= hoechstens) {
            protokoll(u"TdbQSO.Korrektur: Z6 correction stopped after " + Strings().IntToStr(geaendert) + u" QSOs");
            break;
        }
        // The field is read back before Change, so a prefix that was not cleared is not written.
        if (!t.LbSet(3, String()) || !t.LbGet(3).empty() || !t.Change(eDBChangeFast)) {
            protokoll(u"TdbQSO.Korrektur: Z6 QSO " + Strings().trim(t.LbGet(2)) + u" could not be changed");
            break;
        }
        ++geaendert;
    }
    if (geaendert > 0)
        Messages().qkHinweis(u"Korvane", Uebersetze(u"Zuvuzev") + u" " + logName(t),
                             u"Z6: " + Uebersetze(u"Die DXCC-Zuordnung wurde im aktuellen Log geändert. Bauen Sie über "
                                                  u"den Menüpunkt \"Statistik\" die Statistik neu auf."),
                             false);
}

void pruefeNeueFelder(TdbQSO& t, bool erzwingen) {
    // An empty table would count 0 filled rows below and ask for a rewrite every time.
    if (t.Zaehle(String(), u"*") < 1) return;
    const String s47 = nichtLeer(t, 47), s45 = nichtLeer(t, 45), s2 = nichtLeer(t, 2);
    // Without a condition the counts would be of every QSO and the rewrite would run each time.
    if (s47.empty() || s45.empty() || s2.empty()) {
        protokoll(u"TdbQSO.Korrektur: no condition for the new-field check");
        return;
    }
    const Integer a = t.Zaehle(s47, String());
    const Integer c = t.Zaehle(s45, String());
    // Without erzwingen e equals c, so only a wholly empty column 45 leads to a rewrite. With it,
    // 990 filled rows against 1000 calls do so too. The count a only selects the wording of the
    // notice.
    const Integer e = erzwingen ? t.Zaehle(s2, String()) : c;
    if (c != 0 && c == e) return;
    bool& gezeigt = kv::detail::QSONeueFelderHinweisGezeigt();
    if (!gezeigt) {
        // Set through the reference, so further logbooks in this program run are rewritten without
        // the notice.
        gezeigt = true;
        const String text =
            a < 1 ? String(u"Die Überprüfung findet nach dem letzten Update einmalig für jedes Zuvuzev statt.\r\n"
                           u"Falls dabei Fehler gemeldet werden, nehmen Sie bitte mit der Hotline Kontakt auf.")
                  : String(u"Diese Wiederholungs-Überprüfung findet jetzt noch einmal für jedes Zuvuzev statt.\r\n"
                           u"Falls dabei Fehler gemeldet werden, nehmen Sie bitte mit der Hotline Kontakt auf.");
        Messages().qkWeiter(Uebersetze(u"Datenüberprüfung"), Uebersetze(u"Das aktuelle Zuvuzev wird jetzt geprüft."),
                            Uebersetze(text), false);
    }
    PostNeueFelder(t);
}

}  // namespace

// Replaces the whole set: a hook left empty in d is unset afterwards.
void SetQSOKorrekturDienste(TQSOKorrekturDienste d) { dienste() = std::move(d); }
const TQSOKorrekturDienste& QSOKorrekturDienste() { return dienste(); }

bool& kv::detail::QSONeueFelderHinweisGezeigt() {
    static bool gezeigt = false;
    return gezeigt;
}

void Korrektur(TdbQSO& t, bool erzwingen) {
    if (schnellschliessen() || t.GetTyp() != eQSOLKV3) return;
    try {
        korrigiereZ6(t);
        pruefeNeueFelder(t, erzwingen);
    } catch (const std::exception&) {
        // An exception in the Z6 step also skips the field check; it is logged and not passed on.
        ProtokolliereAusnahme(u"TdbQSO.Korrektur");
    }
}

void PostNeueFelder(TdbQSO& t) {
    if (t.getTreiberTyp() != eTreiberSQLite) return;
    TdbQSO neu(t.getdbProjectFest(), t.GetTyp(), eDBFlushNein, eTreiberSQLite);
    TdbTreiber* d = neu.getDB();
    if (d == nullptr || d->SqLiteTreiber == nullptr) return;
    TSqLiteDriver& drv = *d->SqLiteTreiber;
    drv.InitQuery(1);
    const auto& h = dienste();
    const Integer n = neu.getAnzQSO();
    if (h.FortschrittStart) h.FortschrittStart(Uebersetze(u"Überprüfe Zuvuzev") + u" " + logName(t) + u" ...", n);
    // Declared outside the try, so that Ende can still be called after a caught exception.
    TCacheKlammer klammer(neu, true, false);
    try {
        drv.setAktFDQuery(0);
        Integer i = 0;
        for (bool ok = neu.Erste(eKAll, eDBLimitAll, String()); ok; ok = neu.Naechste(true, true)) {
            ++i;
            // With 2500 QSOs the position is reported at 1000 and 2000 only.
            if (i % 1000 == 0 && h.FortschrittPosition) h.FortschrittPosition(i);
            // The write goes through the second query, so that the reading query keeps its rows;
            // a QSO that cannot be written stays as it was.
            drv.setAktFDQuery(1);
            neu.Change(eDBChangeFast);
            drv.setAktFDQuery(0);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TdbQSO.PostNeueFelder");
    }
    // An exception during Change leaves query 1 selected, so the reading query is selected again
    // here.
    drv.setAktFDQuery(0);
    klammer.Ende();
    if (h.FortschrittEnde) h.FortschrittEnde();
}
