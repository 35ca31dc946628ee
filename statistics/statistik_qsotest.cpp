// The test of one QSO against a statistic's settings, for the walks over a logbook's QSOs. It
// reads the QSO table's current record only. UI thread.
#include "statistics/statistiken.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"

namespace {

// The operator of an extended condition in the per-QSO test: 11 is "ähnlich", every code
// without its own meaning equality.
enumMatchOperator QSOOperator(Byte o) {
    switch (o) {
    case 2: return eMatchUngleich;
    case 3: return eMatchKleinerAls;
    case 4: return eMatchGroesserAls;
    case 5: return eMatchLeer;
    case 6: return eMatchNichtLeer;
    case 7: return eMatchEnthaelt;
    case 8: return eMatchEnthaeltNicht;
    case 9: return eMatchBeginntMit;
    case 10: return eMatchEndetMit;
    case 11: return eMatchAehnlich;
    default: return eMatchGleich;
    }
}

// The kinds the call's suffix mask speaks for, in the order they are tested.
constexpr struct {
    enumStatTyp typ;
    // A single bit per kind, so one mask byte answers for all eight: 0x90 has the bits of stDXCC
    // and stCont set and the other six clear.
    Byte maske;
} kSuffixMaske[] = {{stDXCC, 0x80}, {stDOK, 0x40}, {stCQ, 0x20}, {stCont, 0x10},
                    {stLoc4, 0x08}, {stWAE, 0x04}, {stState, 0x02}, {stCounty, 0x01}};

}  // namespace

bool ToStatistiken::TestQSOStatEinstellungen(bool mitTestDatum, const TStatCheckValues14& RecLogCheckValues,
                                             TdbProject* dbProjectFest, TdbQSO* dbQSO, TdbCall* dbCall,
                                             TdbCall* dbCallNotiz, Integer DatumVon, Integer DatumBis,
                                             const String& sstatdxcc, enumsetStatTyp statwas,
                                             const TStringList* tsPrefix_, String& aQSLs,
                                             const String& statbestaetigtzeichen, Integer afeld, String& awert,
                                             TPrefixMerker* merker) const {
    // Without a QSO table the call ends here, with awert and aQSLs left as the caller passed them.
    if (!dbQSO) return false;
    // The checks sit in a lambda so that an early return leaves only the test: aQSLs is still
    // filled below for a rejected QSO. awert is written only once the date, condition and DXCC
    // checks have passed; before that it keeps the caller's old value.
    auto pruefe = [&]() -> bool {
        // A bound of 0 is open and both bounds are inclusive. As soon as one is set, a QSO without
        // a date is rejected.
        if (mitTestDatum && (DatumVon != 0 || DatumBis != 0)) {
            const String d = Strings().trim(dbQSO->LbGet(1));
            if (d.empty()) return false;
            const Integer tag = Dates().DateStringToDate(d, u"yyyy-mm-dd");
            if (DatumVon > 0 && tag < DatumVon) return false;
            if (DatumBis > 0 && tag > DatumBis) return false;
        }
        if (dbProjectFest && oMatchQSO) {
            // The conditions are indexed from 1 and joined by AND. The first entry with field 0
            // ends the list, so entries behind a gap are not looked at.
            for (std::size_t i = 1; i <= RecLogCheckValues.size(); ++i) {
                const TRecLogCheckValue& v = RecLogCheckValues[i];
                if (v.f == 0) break;
                const Integer feld = dbProjectFest->Matchliste2GlobCNr(v.f, false, false);
                // The field value is trimmed and upper-cased, while the comparison value v.w goes
                // in as stored.
                const String wert =
                    Strings().AnsiUpperCase(Strings().trim(dbQSO->LbGet(feld, dbCall ? dbCall : dbCallNotiz)));
                if (!oMatchQSO->ExecuteVergleich(wert, AnsiToString(v.w), feld, QSOOperator(v.o),
                                                 &dbProjectFest->QSOSicht()))
                    return false;
            }
        }
        // sstatdxcc restricts the QSOs only for stDOK and stLDK; other kinds pass here whatever it
        // holds.
        if (!sstatdxcc.empty() && (StatIn(stDOK, statwas) || StatIn(stLDK, statwas)) &&
            Strings().PadCut(dbQSO->LbGet(3), 6, false) != Strings().PadCut(sstatdxcc, 6, false))
            return false;
        awert = dbQSO->LbGet(afeld);
        // Cut before the empty test and the prefix lookup, so both see the shortened value:
        // "JO62QM" counts as "JO62".
        if (StatIn(stLoc4, statwas)) awert = awert.substr(0, 4);
        if (awert.empty()) return false;
        if (StatIn(stDXCC, statwas) && tsPrefix_) {
            auto drin = [&] {
                // The semicolon closes the key so that only a whole first field matches: "DL;"
                // accepts the entry "DL;x" but not "DLA;x". Find only supplies the position; the
                // comparison below decides.
                const String key = awert + u";";
                Integer p = 0;
                tsPrefix_->Find(key, p);
                if (p < 0 || p >= tsPrefix_->Count()) return false;
                const String e = (*tsPrefix_)[p];
                const auto s = e.find(u';');
                return s != String::npos && e.substr(0, s + 1) == key;
            };
            if (!merker) {
                if (!drin()) return false;
            } else {
                // The memo holds one result, valid for the same list pointer and value. A list
                // changed in place under the same pointer is not noticed.
                if (merker->liste != tsPrefix_ || merker->wert != awert) {
                    merker->liste = tsPrefix_;
                    merker->wert = awert;
                    merker->drin = drin();
                }
                if (!merker->drin) return false;
            }
        }
        bool ok = true;
        const Byte maske = Prefix().GetCallSuffixNoStat(dbQSO->LbGet(2));
        // Each kind present in statwas overwrites ok, so with several the last in table order
        // decides; with none of them ok stays true.
        for (const auto& k : kSuffixMaske)
            if (StatIn(k.typ, statwas)) ok = (maske & k.maske) != 0;
        return ok;
    };
    const bool ergebnis = pruefe();

    const String marken = statbestaetigtzeichen.empty() ? Setups().getQSL()->BestaetigtZeichen : statbestaetigtzeichen;
    const String qsl = dbQSO->LbGet(12);
    aQSLs.clear();
    // With no marks from either source the raw field is returned; otherwise one matching character
    // is enough for "J", and none leaves aQSLs empty. With marks "LE", a field "BE" gives "J".
    if (marken.empty()) {
        aQSLs = qsl;
    } else {
        for (Char c : qsl)
            if (marken.find(c) != String::npos) {
                aQSLs = u"J";
                break;
            }
    }
    return ergebnis;
}
