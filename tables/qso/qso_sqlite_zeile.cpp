/*
 * Carries values between a record buffer and the columns of its SQLite row, in both directions.
 * The driver calls QSOFelderZuordnen with its buffer; the table kind and the project come from the
 * context that hangs on the driver as its extra object. After a read, QSOZeileLesen takes just the
 * number, date and call columns back into the record. Before a write, the row is filled by the
 * first of three fillers that accepts the record.
 */
#include "tables/qso/qso_sqlite_zeile.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/qso/qso_layout.h"

#include <typeinfo>

namespace {

// A text that TryStrToInt refuses gives 0, so a column without a number cannot stop the reading of
// a row.
Integer ganzzahl(const String& s) {
    Integer v = 0;
    return TryStrToInt(s, v) ? v : 0;
}

AnsiString call14(const String& s) { return StringToAnsi(s.substr(0, 14)); }

}  // namespace

void QSOZeileLesen(enumQSO was, void* rec, const TSqliteFelder& Felder) {
    if (rec == nullptr) return;
    switch (QSORecArt(was)) {
    case enumQSORecArt::eZuvuzev: {
        // On the logbook tables "autore" is the automatic key, which the driver fills from the
        // row id; where no such column exists the row id itself is the record number.
        static const String kAutore(u"autore");
        // FeldIndexAutoKey counts from 1 while arr counts from 0. The range tests come first
        // because they guard the access to arr and the cast to Byte; the name test makes sure that
        // the key column really is "autore" before it is read by position.
        const Integer k = Felder.FeldIndexAutoKey;
        String a = k >= 1 && k <= 255 && k <= Felder.MaxIndex && Felder.arr[size_t(k - 1)].Name == kAutore ? Felder.getWert(Byte(k))
                                                                                              : Felder.getWert(kAutore);
        if (a.empty()) a = Felder.getWert(String(u"hrowID"));
        static_cast<TZuvuzevTs*>(rec)->autore = ganzzahl(a);
        break;
    }
    case enumQSORecArt::eN2000: {
        auto* r = static_cast<TZuvUzevN2000*>(rec);
        r->amDatum = ganzzahl(Felder.getWert(String(u"amDatum")));
        r->amUTCf = ganzzahl(Felder.getWert(String(u"amUTCf")));
        break;
    }
    case enumQSORecArt::eQSLvia: {
        auto* r = static_cast<TQSLvia*>(rec);
        r->qvDatum = ganzzahl(Felder.getWert(String(u"qvDatum")));
        r->qvZeit = ganzzahl(Felder.getWert(String(u"qvZeit")));
        r->qvCall = call14(Felder.getWert(String(u"qvCall")));
        break;
    }
    case enumQSORecArt::eLogNotiz: {
        auto* r = static_cast<TLogNotiz*>(rec);
        r->lnDate = ganzzahl(Felder.getWert(String(u"lnDate")));
        r->lnTime = ganzzahl(Felder.getWert(String(u"lnTime")));
        r->lnLogB = ganzzahl(Felder.getWert(String(u"lnLogB")));
        r->lnCall = call14(Felder.getWert(String(u"lnCall")));
        break;
    }
    case enumQSORecArt::eKeiner: break;
    }
}

TQSOTabellenKontext* QSOKontext(const TSqLiteDriver& d) {
    // TQSOTabellenKontext is final, so comparing the exact type finds every context object and
    // makes the static_cast valid.
    TObject* o = d.ZusatzObject_;
    return o != nullptr && typeid(*o) == typeid(TQSOTabellenKontext) ? static_cast<TQSOTabellenKontext*>(o) : nullptr;
}

void QSOFelderZuordnen(void*& WorkBuffer, TSqliteFelder& Felder, bool InBuffer, TSqLiteDriver& SQLTreiber) {
    auto* k = QSOKontext(SQLTreiber);
    if (k == nullptr || k->projekt == nullptr || WorkBuffer == nullptr) return;
    if (InBuffer) {
        QSOZeileLesen(k->was, WorkBuffer, Felder);
        return;
    }
    if (QSORecArt(k->was) == enumQSORecArt::eZuvuzev && k->was != eQSOLDXAW && k->was != eQSOLUndo &&
        QSOZeileFuellen9(*k->projekt, k->was, *static_cast<const TZuvuzevTs*>(WorkBuffer), Felder, k->plan))
        return;
    if (QSORecArt(k->was) == enumQSORecArt::eZuvuzev &&
        QSOZeileFuellenSpalten(*k->projekt, k->was, *static_cast<const TZuvuzevTs*>(WorkBuffer), Felder, k->plan))
        return;
    // The general filler, for records that neither filler above accepted. A value with a position
    // goes in by position, and one beyond 255 is left out because SetWert takes a Byte there; a
    // value without a position goes in by column name.
    for (const TQSOZellwert& z : QSOZeilenwerte(*k->projekt, k->was, WorkBuffer)) {
        if (z.pos > 0) {
            if (z.pos <= 255) Felder.SetWert(static_cast<Byte>(z.pos), z.wert);
        } else {
            Felder.SetWert(z.name, z.wert);
        }
    }
}
