/*
 * Keeps a logbook's DXCC award table in step with its log. The project's settings bytes are first
 * turned into yes/no rules for bands, modes and award categories; those rules then drive both an
 * SQL filter and a second check of each QSO in code. Aktualisieren runs the steps in a fixed
 * order: settings dialog for an empty table, removal of ended entities, adding of entries category
 * by category, renumbering. The steps share the flag Abbruchangefordert, which progress handlers
 * and a stop answer use to end the run early.
 */
#include "awards/manage/dxcc_award_fkt.h"

#include "awards/manage/dxcc_award_setup.h"
#include "awards/tables/dxcc_award_tabelle.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/list/log_modul.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_family.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"

#include <algorithm>
#include <memory>
#include <set>

TDXCCAwardFkt* oDXCCAwardFkt = nullptr;

TDXCCAwardFkt& DXCCAwardFkt() { return Gestartet(oDXCCAwardFkt, "TDXCCAwardFkt"); }

namespace {

// Bit 0 is the lowest: Bit(0x12, 4) shifts to 1 and gives true, Bit(0x12, 0) gives false.
bool Bit(Byte b, int n) { return (b >> n) & 1; }

// QSO fields read by the run.
enum : Integer {
    // These numbers must agree with the log's own field numbering, since they go unchanged to
    // LbGet, ErstelleSQL and GlobCNr2Feldname.
    fDatum = 1, fCall = 2, fDXCC = 3, fQSLr = 12, fMC = 14, fBC = 15, fMode = 16, fBand = 17, fFreq = 18, fRemarks = 29,
    fSat = 35, fSpecial = 38, fZeit = 44,
};

// The letters a to k stand for the eleven bands from 160 m to 2 m, in the order BandOK lists them;
// SQLZusatzBandMode derives the same letters from an index.
bool IstAwardBand(Char c) { return c >= u'a' && c <= u'k'; }

// The characters of `qslr` that occur in `erlaubt`, in their order.
String AkzeptierteZeichen(const String& qslr, const String& erlaubt) {
    String r;
    // Walking `qslr` and not `erlaubt` keeps the order and any repeats of the QSO: "CAB" with "AB"
    // accepted gives "AB", and an empty `erlaubt` gives an empty result.
    for (Char c : qslr)
        if (erlaubt.find(c) != String::npos) r += c;
    return r;
}

}  // namespace

// ---------------------------------------------------------------- one bit of the settings

bool TDXCCAwardFkt::SetupMixedMixed(TdbProject* p) const { return Bit(p->DXCCSetupDip1(), 0); }
// In Dip1 the bits 0 to 4 pick categories that run over all bands, the bits 5 to 7 the single-band
// categories for 160, 80 and 40 m. Dip2 goes on with 10, 6 and 2 m in bits 0 to 2 and the
// five-band categories in bits 4 to 6.
bool TDXCCAwardFkt::SetupPhoneMixed(TdbProject* p) const { return Bit(p->DXCCSetupDip1(), 1); }
bool TDXCCAwardFkt::SetupCWMixed(TdbProject* p) const { return Bit(p->DXCCSetupDip1(), 2); }
bool TDXCCAwardFkt::SetupDigitalMixed(TdbProject* p) const { return Bit(p->DXCCSetupDip1(), 3); }
bool TDXCCAwardFkt::SetupModeSAT(TdbProject* p) const { return Bit(p->DXCCSetupDip1(), 4); }
bool TDXCCAwardFkt::SetupMixed160m(TdbProject* p) const { return Bit(p->DXCCSetupDip1(), 5); }
bool TDXCCAwardFkt::SetupMixed80m(TdbProject* p) const { return Bit(p->DXCCSetupDip1(), 6); }
bool TDXCCAwardFkt::SetupMixed40m(TdbProject* p) const { return Bit(p->DXCCSetupDip1(), 7); }
bool TDXCCAwardFkt::SetupMixed10m(TdbProject* p) const { return Bit(p->DXCCSetupDip2(), 0); }
bool TDXCCAwardFkt::SetupMixed6m(TdbProject* p) const { return Bit(p->DXCCSetupDip2(), 1); }
bool TDXCCAwardFkt::SetupMixed2m(TdbProject* p) const { return Bit(p->DXCCSetupDip2(), 2); }
bool TDXCCAwardFkt::SetupBand5Mixed(TdbProject* p) const { return Bit(p->DXCCSetupDip2(), 4); }
bool TDXCCAwardFkt::SetupBand5CW(TdbProject* p) const { return Bit(p->DXCCSetupDip2(), 5); }
bool TDXCCAwardFkt::SetupBand5Phone(TdbProject* p) const { return Bit(p->DXCCSetupDip2(), 6); }
bool TDXCCAwardFkt::SetupModeAndere(TdbProject* p) const { return Bit(p->DXCCSetupMode(), 4); }
// 30, 17 and 12 m have no category of their own and are not five-band bands, so only their bit in
// the band byte switches them on here.
bool TDXCCAwardFkt::SetupBand30m(TdbProject* p) const { return Bit(p->DXCCSetupBand1(), 3); }
bool TDXCCAwardFkt::SetupBand17m(TdbProject* p) const { return Bit(p->DXCCSetupBand1(), 5); }
bool TDXCCAwardFkt::SetupBand12m(TdbProject* p) const { return Bit(p->DXCCSetupBand1(), 7); }

// ---------------------------------------------------------------- derived rules

namespace {
// True when a category over all bands is chosen: 0x04 (CW) gives true, 0x20 (160 m only) gives
// false.
bool AllBand(Byte dip1) { return (dip1 & 0x1F) != 0; }
bool EinBand(Byte dip1, Byte dip2) { return (dip1 & 0xE0) != 0 || (dip2 & 0x0F) != 0; }
bool FuenfBand(Byte dip2) { return (dip2 & 0x70) != 0; }
}  // namespace

// A single-band category counts contacts in any mode, so choosing one switches phone on as well,
// just as it does CW and digital below.
bool TDXCCAwardFkt::SetupModePhone(TdbProject* p) const {
    return SetupPhoneMixed(p) || EinBand(p->DXCCSetupDip1(), p->DXCCSetupDip2()) || Bit(p->DXCCSetupMode(), 0) ||
           SetupBand5Phone(p) || SetupBand5Mixed(p);
}
bool TDXCCAwardFkt::SetupModeCW(TdbProject* p) const {
    return SetupCWMixed(p) || EinBand(p->DXCCSetupDip1(), p->DXCCSetupDip2()) || Bit(p->DXCCSetupMode(), 1) ||
           SetupBand5CW(p) || SetupBand5Mixed(p);
}
bool TDXCCAwardFkt::SetupModeDigital(TdbProject* p) const {
    return SetupDigitalMixed(p) || EinBand(p->DXCCSetupDip1(), p->DXCCSetupDip2()) || Bit(p->DXCCSetupMode(), 2) ||
           SetupBand5Mixed(p);
}
// Mixed is also the fallback: when no mode is switched on by any rule, as with all settings bytes
// zero, this returns true and ModeOK accepts the four known mode kinds.
bool TDXCCAwardFkt::SetupModeMixed(TdbProject* p) const {
    return SetupMixedMixed(p) || !(SetupModePhone(p) || SetupModeCW(p) || SetupModeDigital(p) || SetupModeAndere(p));
}
// 160 m, like 6 m and 2 m, is not part of the five-band set, so FuenfBand is not asked here; 80,
// 40, 20, 15 and 10 m do ask it.
bool TDXCCAwardFkt::SetupBand160m(TdbProject* p) const {
    return SetupMixed160m(p) || AllBand(p->DXCCSetupDip1()) || Bit(p->DXCCSetupBand1(), 0);
}
bool TDXCCAwardFkt::SetupBand80m(TdbProject* p) const {
    return SetupMixed80m(p) || AllBand(p->DXCCSetupDip1()) || Bit(p->DXCCSetupBand1(), 1) || FuenfBand(p->DXCCSetupDip2());
}
bool TDXCCAwardFkt::SetupBand40m(TdbProject* p) const {
    return SetupMixed40m(p) || AllBand(p->DXCCSetupDip1()) || Bit(p->DXCCSetupBand1(), 2) || FuenfBand(p->DXCCSetupDip2());
}
bool TDXCCAwardFkt::SetupBand20m(TdbProject* p) const {
    return Bit(p->DXCCSetupBand1(), 4) || AllBand(p->DXCCSetupDip1()) || FuenfBand(p->DXCCSetupDip2());
}
bool TDXCCAwardFkt::SetupBand15m(TdbProject* p) const {
    return Bit(p->DXCCSetupBand1(), 6) || AllBand(p->DXCCSetupDip1()) || FuenfBand(p->DXCCSetupDip2());
}
bool TDXCCAwardFkt::SetupBand10m(TdbProject* p) const {
    // The first band byte is full with the eight bands from 160 to 12 m, so 10, 6 and 2 m continue
    // in bits 0 to 2 of the second one.
    return SetupMixed10m(p) || AllBand(p->DXCCSetupDip1()) || Bit(p->DXCCSetupBand2(), 0) || FuenfBand(p->DXCCSetupDip2());
}
bool TDXCCAwardFkt::SetupBand6m(TdbProject* p) const {
    return SetupMixed6m(p) || AllBand(p->DXCCSetupDip1()) || Bit(p->DXCCSetupBand2(), 1);
}
bool TDXCCAwardFkt::SetupBand2m(TdbProject* p) const {
    return SetupMixed2m(p) || AllBand(p->DXCCSetupDip1()) || Bit(p->DXCCSetupBand2(), 2);
}

// With an all-band category the answer is true before the letter is looked at, even for one
// outside a to k. Code that needs a real award band has to test it separately, as Kategorie does
// with IstAwardBand.
bool TDXCCAwardFkt::BandOK(Char c, TdbProject* p) const {
    if (AllBand(p->DXCCSetupDip1())) return true;
    switch (c) {
    case u'a': return SetupBand160m(p);
    case u'b': return SetupBand80m(p);
    case u'c': return SetupBand40m(p);
    case u'd': return SetupBand30m(p);
    case u'e': return SetupBand20m(p);
    case u'f': return SetupBand17m(p);
    case u'g': return SetupBand15m(p);
    case u'h': return SetupBand12m(p);
    case u'i': return SetupBand10m(p);
    case u'j': return SetupBand6m(p);
    case u'k': return SetupBand2m(p);
    default: return false;
    }
}

// A single-band category lets any mode through at once, even an unknown one. Without it an unknown
// mode is refused before the mixed and satellite rules at the end can accept it.
bool TDXCCAwardFkt::ModeOK(enumDXAwMode e, TdbProject* p) const {
    if (SetupMixed160m(p) || SetupMixed80m(p) || SetupMixed40m(p) || SetupMixed10m(p) || SetupMixed6m(p) || SetupMixed2m(p))
        return true;
    bool r = false;
    switch (e) {
    case eDXAWModeCW: r = SetupModeCW(p); break;
    case eDXAWModePhone: r = SetupModePhone(p); break;
    case eDXAWModeAndere: r = SetupModeAndere(p); break;
    case eDXawModeDigital: r = SetupModeDigital(p); break;
    default: return false;
    }
    return r || SetupModeMixed(p) || SetupModeSAT(p);
}

// Builds the band and mode part of the WHERE condition. `was` only decides which of the two parts
// is added; their content comes from the settings. With 160 m as the sole choice, eDXAW160m yields
// one band condition for letter a and no mode part. An empty result means no restriction.
String TDXCCAwardFkt::SQLZusatzBandMode(TdbProject* p, enumDXAwWas was) const {
    const ToMatchQSO m;
    // Leaves out empty conditions and sets OR only between two real ones, so the joined text never
    // begins or ends with an operator.
    auto oder = [](String& teil, const String& bed) {
        if (bed.empty()) return;
        if (!teil.empty()) teil += u" OR ";
        teil += bed;
    };
    String band;
    if (was < eDXAWPhone || was > eDXAWMixed) {
        // The order must stay that of the band letters: index 0 becomes a (160 m), index 10
        // becomes k (2 m).
        const bool regeln[] = {SetupBand160m(p), SetupBand80m(p), SetupBand40m(p), SetupBand30m(p),
                               SetupBand20m(p),  SetupBand17m(p), SetupBand15m(p), SetupBand12m(p),
                               SetupBand10m(p),  SetupBand6m(p),  SetupBand2m(p)};
        for (int i = 0; i < 11; ++i)
            if (regeln[i])
                oder(band, m.ErstelleSQL(fBC, eMatchGleich, String(1, Char(u'a' + i)), &p->QSOSicht(), true, eStrNoTest));
        if (!band.empty()) band = u"(" + band + u")";
    }
    String mode;
    if (was < eDXAW160m || was > eDXAW2m) {
        auto gruppe = [&](enumModeGruppe g) {
            for (Char c = u'a'; c <= Modi().GetMaxModeCode(); ++c)
                if (Modi().GetModeGruppe(c) == g)
                    oder(mode, m.ErstelleSQL(fMC, eMatchGleich, String(1, c), &p->QSOSicht(), true, eStrNoTest));
        };
        if (SetupModePhone(p)) gruppe(eModeGruppePhone);
        if (SetupModeCW(p)) {
            gruppe(eModeGruppeCW);
            gruppe(eModeGruppeFM);
        }
        if (SetupModeDigital(p)) gruppe(eModeGruppeDigi);
        // The brackets are needed because the terms inside are joined with OR, while the whole is
        // later joined with AND, which binds tighter in SQL.
        if (!mode.empty()) mode = u"(" + mode + u")";
    }
    if (!mode.empty() && !band.empty()) return u"(" + mode + u") AND (" + band + u")";
    if (!mode.empty()) return u"(" + mode + u")";
    if (!band.empty()) return u"(" + band + u")";
    return {};
}

// ---------------------------------------------------------------- the update run

String TDXCCAwardFkt::KategorieText(enumDXAwWas was) {
    // Indexed by the value of enumDXAwWas, so the texts must follow the order of that enum; a
    // value beyond the last one falls back to the first text.
    static const char16_t* const texte[] = {
        u"Überprüfe Daten (Aufsplittung)...", u"Überprüfe Daten (160 m DXCC)...", u"Überprüfe Daten (80 m DXCC)...",
        u"Überprüfe Daten (40 m DXCC)...",    u"Überprüfe Daten (10 m DXCC)...",  u"Überprüfe Daten (6 m DXCC)...",
        u"Überprüfe Daten (2 m DXCC)...",     u"Überprüfe Daten (Phone DXCC)...", u"Überprüfe Daten (CW DXCC)...",
        u"Überprüfe Daten (Digital DXCC)...", u"Überprüfe Daten (SAT DXCC)...",   u"Überprüfe Daten (Mixed DXCC)...",
        u"Überprüfe Daten (5BDXCC Phone)...", u"Überprüfe Daten (5BDXCC CW)...",  u"Überprüfe Daten (5BDXCC Mixed)..."};
    return Uebersetze(texte[was <= eDXAW5BMixed ? was : 0]);
}

void TDXCCAwardFkt::Melde(enumDXCCAwardFortschritt m, const String& dxcc, const String& text) {
    if (OnFortschrittDXCCAward) OnFortschrittDXCCAward(m, dxcc, text, Abbruchangefordert);
}

// One accepted mark is enough. With no accepted marks in the settings, or none on the QSO, the
// result is false, so an empty setting lets no QSO into the award.
bool TDXCCAwardFkt::Bestaetigt(const String& qslr, TdbProject* p) const {
    const String erlaubt = p->DXCCSetupQSLr();
    for (Char c : qslr)
        if (erlaubt.find(c) != String::npos) return true;
    return false;
}

// The band is taken from the frequency, not from the QSO's band field.
bool TDXCCAwardFkt::Bandtest(TdbQSO& q, TdbProject* p) const { return BandOK(Baender().FreqS2Code(q.LbGet(fFreq)), p); }

bool TDXCCAwardFkt::Modetest(TdbQSO& q, TdbProject* p) const { return ModeOK(Modi().GetModeCodeAward(q.LbGet(fMode), true), p); }

// Repeats in code what the SQL filter asks, with the same ranges of `was` for band and mode, and
// adds the test by frequency. Once the satellite category is chosen, a QSO without a satellite is
// refused for every category.
bool TDXCCAwardFkt::QSOPasst(TdbQSO& q, TdbProject* p, enumDXAwWas was) const {
    if ((was < eDXAWPhone || was > eDXAWMixed) && !Bandtest(q, p)) return false;
    if ((was < eDXAW160m || was > eDXAW2m) && !Modetest(q, p)) return false;
    if (SetupModeSAT(p) && q.LbGet(fSat).empty()) return false;
    return Bestaetigt(q.LbGet(fQSLr), p);
}

void TDXCCAwardFkt::Aktualisieren(TdbProject* p) {
    NurUIThread("TDXCCAwardFkt.Aktualisieren");
    if (!p) return;
    Abbruchangefordert = false;
    InAktualisieren = true;
    try {
        // The inner block closes this table object before the settings dialog opens and the later
        // steps open the table again.
        bool leer = false;
        {
            TdbDXCCAward t(eDXCCAward, p, eTreiberSQLite);
            leer = t.UsedRecs() == 0;
        }
        if (leer) {
            TDxccawardSetupCtrl setup;
            setup.Init(Application, p);
            // The result of the dialog is not used: the run goes on with whatever settings the
            // project then has.
            setup.Execute();
        }
        LoescheDeleted(p);
        if (!Abbruchangefordert) AutoEintrag(p);
        // The flag has to be tested here, because Neunummerierung clears it on entry and would
        // otherwise run after a cancel.
        if (!Abbruchangefordert) Neunummerierung(p);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDXCCAwardFkt.Aktualisieren");
    }
    InAktualisieren = false;
}

void TDXCCAwardFkt::LoescheDeleted(TdbProject* p) {
    // Bit 1 of this byte means that deleted entities are wanted, so there is nothing to remove.
    if (!p || Bit(p->DXCCSetupSonst(), 1)) return;
    TdbDXCCAward award(eDXCCAward, p, eTreiberSQLite);
    // A second object does the deleting, so that the first keeps its own place in the walk over
    // the table.
    TdbDXCCAward award2(eDXCCAward, p, eTreiberSQLite);
    TdbPrefix prefix(ePrefix);
    TCacheKlammer c1(award, false, false), c2(award2, false, false);
    prefix.InitPrefixCache(true);
    const Integer heute = Dates().Today();
    for (bool ok = award.Erste(1, eDBLimitAll, String()); ok && !Abbruchangefordert; ok = award.Naechste(true, true)) {
        if (prefix.FindeDXCC(award.DXCC(), true) != 0) continue;
        // An end date of 0 means the entity still exists, and one that ends today is kept. An
        // entry with either of its two dates set also stays, although its entity has ended.
        if (prefix.bis() > 0 && prefix.bis() < heute && award.bDatum() < 1 && award.eDatum() < 1)
            if (award2.FindWithHauptKeyStr(award.getHauptKeyStr())) award2.Loesche();
    }
    prefix.InitPrefixCache(false);
}

// Works in two passes: first the entries already there receive QSL marks that have since arrived
// in the log, then each chosen category looks for new entries. The prefix cache is held over both.
void TDXCCAwardFkt::AutoEintrag(TdbProject* p) {
    if (!p) return;
    TdbPrefix prefix(ePrefix);
    prefix.InitPrefixCache(true);
    const String erlaubt = p->DXCCSetupQSLr();
    // The accepted QSL marks of the entries there are.
    {
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TdbDXCCAward award(eDXCCAward, p, eTreiberSQLite);
        TCacheKlammer c(award, false, false);
        for (bool ok = award.Erste(1, eDBLimitAll, String()); ok && !Abbruchangefordert; ok = award.Naechste(true, true)) {
            const String call = award.eQSOCall();
            const String datum = Dates().DateToDateString(award.eQSODatum(), u"yyyy-mm-dd");
            // The search runs by base call, shortened to 14 characters, so other forms of the same
            // call turn up too. The walk ends at the first different base call, and the exact
            // comparison of call, date, mode and band picks the right QSO.
            const String basis = Strings().PadCut(Prefix().CallAusCall(call), 14, true);
            for (bool gef = SearchCallDatum(q, call, datum, eDBLimitAll, eDBSearchCheckedGleich); gef;
                 gef = q.Naechste(false, true)) {
                if (Strings().PadCut(Prefix().CallAusCall(q.LbGet(fCall)), 14, true) != basis) break;
                const String mc = q.LbGet(fMC), bc = q.LbGet(fBC);
                if (q.LbGet(fCall) != call || q.LbGet(fDatum) != datum || mc.empty() || mc[0] != award.eQSOMode() ||
                    bc.empty() || bc[0] != award.eBand())
                    continue;
                // Starts from the marks already stored and appends only accepted ones not yet
                // present. Stored "A" and a QSO with "AB", both accepted, give "AB"; the cut to
                // three characters drops the newest marks first.
                String neu = award.eqslr();
                for (Char ch : q.LbGet(fQSLr))
                    if (erlaubt.find(ch) != String::npos && neu.find(ch) == String::npos) neu += ch;
                neu = neu.substr(0, 3);
                if (neu != award.eqslr()) {
                    award.Seteqslr(neu);
                    award.Change(eDBChangeFast);
                }
            }
        }
    }
    // One run per chosen category, in this order.
    Integer neu = 0;
    {
        TdbDXCCAward award(eDXCCAward, p, eTreiberSQLite);
        TCacheKlammer c(award, false, false);
        const bool fuenf = SetupBand5Mixed(p) || SetupBand5CW(p) || SetupBand5Phone(p);
        const Byte dip1 = p->DXCCSetupDip1(), dip2 = p->DXCCSetupDip2();
        const bool einBand = (dip1 & 0xE0) || (dip2 & 0x07);
        const bool allBandMode = dip1 & 0x1E;
        // Each run looks for existing entries before adding, so what an earlier category added can
        // already satisfy a later one; the order of the calls below therefore matters. After a
        // cancel the remaining runs are skipped.
        auto lauf = [&](bool an, enumDXAwWas was) {
            if (an && !Abbruchangefordert) neu += Kategorie(p, was, prefix, award);
        };
        // The split run needs single bands or modes to be picked, or a single-band category
        // together with phone, CW, digital or satellite. Dip1 0x22 (phone and 160 m) starts it,
        // 0x20 alone does not; a five-band category rules it out.
        lauf(!fuenf && (p->DXCCSetupBand1() || p->DXCCSetupBand2() || p->DXCCSetupMode() || (einBand && allBandMode)),
             eDXAWAufsplittung);
        lauf(SetupMixed160m(p), eDXAW160m);
        lauf(SetupMixed80m(p), eDXAW80m);
        lauf(SetupMixed40m(p), eDXAW40m);
        lauf(SetupMixed10m(p), eDXAW10m);
        lauf(SetupMixed6m(p), eDXAW6m);
        lauf(SetupMixed2m(p), eDXAW2m);
        lauf(SetupBand5Mixed(p), eDXAW5BMixed);
        lauf(SetupBand5CW(p), eDXAW5BCW);
        lauf(SetupBand5Phone(p), eDXAW5BPhone);
        lauf(SetupPhoneMixed(p), eDXAWPhone);
        lauf(SetupCWMixed(p), eDXAWCW);
        lauf(SetupDigitalMixed(p), eDXAWDigi);
        lauf(SetupModeSAT(p), eDXAWSAT_);
        lauf(SetupMixedMixed(p), eDXAWMixed);
    }
    prefix.InitPrefixCache(false);
    // After a cancel no total is shown, but the entries added until then stay in the table.
    if (Abbruchangefordert) return;
    String text;
    if (neu == 0)
        text = Uebersetze(u"Der Liste wurden keine neuen Einträge hinzugefügt.");
    else if (neu == 1)
        text = Uebersetze(u"1 Eintrag wurde der Liste hinzugefügt");
    else
        text = IntToStr(neu) + u" " + Uebersetze(u"Einträge wurden der Liste hinzugefügt");
    Messages().qkHinweis(Uebersetze(u"DXCC-Award"), Uebersetze(u"Aktualisierung"), text, false);
}

// Walks the filtered QSOs entity by entity and adds what the category still lacks, returning the
// number of entries added. `prefix` is left on the entity of the current QSO and later supplies
// its country and end date.
Integer TDXCCAwardFkt::Kategorie(TdbProject* p, enumDXAwWas was, TdbPrefix& prefix, TdbDXCCAward& award) {
    if (Abbruchangefordert) return 0;
    const String ktext = KategorieText(was);
    Melde(eDXCCAwardFInit, String(), ktext);
    const String erlaubt = p->DXCCSetupQSLr();
    const Byte sonst = p->DXCCSetupSonst();
    const bool ohneFrage = Bit(sonst, 2);
    const bool fuenf = SetupBand5Mixed(p) || SetupBand5CW(p) || SetupBand5Phone(p);
    const bool splitModes = SetupModePhone(p) || SetupModeCW(p) || SetupModeDigital(p) || SetupModeAndere(p);
    const ToMatchQSO m;

    // The filter: accepted QSL marks, band and mode of the category, satellite QSOs.
    String qsl;
    if (!erlaubt.empty()) {
        String werte;
        for (Char c : erlaubt) werte += String(1, c) + u",";
        qsl = m.ErstelleSQL(fQSLr, eMatchEnthaelt, werte, &p->QSOSicht(), true, eStrNoTest);
    }
    String filter = Strings().strCombine(u"AND", qsl, SQLZusatzBandMode(p, was));
    if (SetupModeSAT(p))
        filter = Strings().strCombine(u"AND", filter, m.ErstelleSQL(fSat, eMatchNichtLeer, String(), &p->QSOSicht(), true, eStrNoTest));

    std::set<String> baender;
    TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    // A second view of the log, used for counting and for holding the chosen QSO, so that the walk
    // with `q` is not moved.
    TdbQSO q2(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    const String spalteDXCC = p->QSOSicht().GlobCNr2Feldname(fDXCC);
    const String spalteBC = p->QSOSicht().GlobCNr2Feldname(fBC);
    const Integer heute = Dates().Today();
    Integer gezaehlt = 0, neu = 0;
    String letzte, zaehlPref;
    bool erledigt = false;
    Byte zaehlStand = 0;
    // The order by DXCC key is essential: `erledigt`, `zaehlStand` and `baender` describe one
    // entity and are only right while its QSOs follow each other.
    bool ok = q.Erste(eKDXCC, eDBLimitAll, filter);
    const Integer gesamt = ok ? q.RecordCount() : 0;
    for (; ok && !Abbruchangefordert; ok = q.Naechste(false, true)) {
        ++gezaehlt;
        const String pref = Trim(q.LbGet(fDXCC));
        const String call = q.LbGet(fCall);
        if (!Bestaetigt(q.LbGet(fQSLr), p)) continue;
        if (!(Prefix().GetCallSuffixNoStat(call) & 128)) continue;
        const Char band = Baender().FreqS2Code(q.LbGet(fFreq));
        if (pref.empty() || prefix.FindeDXCC(pref, true) != 0) continue;
        // Satellite and mixed entries may come from a band outside the eleven; the other
        // categories need one of the letters a to k.
        if (was != eDXAWSAT_ && was != eDXAWMixed && !IstAwardBand(band)) continue;
        if (!Bit(sonst, 1) && prefix.bis() != 0 && prefix.bis() < heute) continue;
        if (gezaehlt % 20 == 0)
            Melde(eDXCCAwardFProgress, pref,
                  ktext + u":  (" + IntToStr(gezaehlt) + u"/" + IntToStr(gesamt) + u")  " + pref);
        if (Abbruchangefordert) break;
        // Skips the rest of an entity that is settled. The flag is cleared only when the next
        // entity begins.
        if (erledigt && pref == letzte) continue;
        if (pref != letzte) erledigt = false;
        letzte = pref;
        const enumDXAwMode awMode = Modi().GetModeCodeAward(q.LbGet(fMode), true);
        const String bandName = q.LbGet(fBand);
        if (fuenf) {
            if (pref != zaehlPref) {
                zaehlStand = 0;
                baender.clear();
            } else if (zaehlStand == 1)
                continue;
            if (baender.count(bandName)) continue;
            zaehlPref = pref;
            // State 0 means not yet counted, 1 too few bands, 2 enough. The count is made once per
            // entity: a result of 4 sets state 1 and its remaining QSOs are passed over above.
            // Without an SQLite driver the count stays 0, with the same effect.
            if (zaehlStand == 0) {
                zaehlStand = 2;
                Integer n = 0;
                if (TdbTreiber* tr = q2.getDB(); tr && tr->SqLiteTreiber) {
                    // The entity goes in as a named parameter, so its text needs no quoting; it is
                    // removed after the count so that it does not linger for later statements.
                    tr->SqLiteTreiber->SetZusatzParameter(u"dxawpref", TDBValue(pref));
                    String bed = u"(" + spalteDXCC + u"=:dxawpref)";
                    if (!filter.empty()) bed += u" and (" + filter + u")";
                    n = q2.Zaehle(bed, spalteBC);
                    tr->SqLiteTreiber->LoescheZusatzParameter();
                }
                if (n < 5) {
                    zaehlStand = 1;
                    continue;
                }
            }
        }
        if (!QSOPasst(q, p, was)) continue;

        const Char mc = ToModi::DXAwMode2Char(awMode);
        // What counts as already there depends on the category: entity, band and mode for the
        // split with modes and five-band phone or CW, entity and band for single bands and
        // five-band mixed, entity and mode for the mode categories, otherwise the entity alone. A
        // search may stop on a neighbouring record, hence the comparison after it.
        bool schonDa = false;
        switch (was) {
        case eDXAWAufsplittung:
            if (splitModes) {
                schonDa = award.FindeDXCCFreqMode(pref, band, mc);
                break;
            }
            [[fallthrough]];
        case eDXAW160m: case eDXAW80m: case eDXAW40m: case eDXAW10m: case eDXAW6m: case eDXAW2m: case eDXAW5BMixed:
            schonDa = award.SearchDXCCFreq(pref, band, eDBLimit1, eDBSearchCheckedGleich) && award.DXCC() == pref &&
                      award.eBand() == band;
            break;
        case eDXAWPhone: case eDXAWCW: case eDXAWDigi:
            schonDa = award.SearchDXCCMode(pref, mc, eDBLimit1, eDBSearchCheckedGleich) && award.DXCC() == pref &&
                      award.eMode() == awMode;
            break;
        case eDXAWSAT_: schonDa = award.SearchDXCC(pref, eDBLimit1, eDBSearchCheckedGleich, true) && award.DXCC() == pref; break;
        case eDXAWMixed: schonDa = award.SearchDXCC(pref, eDBLimit1, eDBSearchCheckedGleich, false) && award.DXCC() == pref; break;
        case eDXAW5BPhone: case eDXAW5BCW: schonDa = award.FindeDXCCFreqMode(pref, band, mc); break;
        }
        if (schonDa) {
            if (fuenf) baender.insert(bandName);
        } else {
            // 0 take, 1 skip, 2 stop everything.
            Integer antwort = 0;
            // The current QSO is the default choice and is taken as it is when no question is to
            // be asked.
            q2.CopyFrom(&q, eDBcopyPrim, false, String(), false);
            if (!ohneFrage) {
                // Tells the selection dialog what the entry is about: 1 band, 2 mode, 3 both, 0
                // neither. The comparisons with <= rely on the order of enumDXAwWas.
                Byte modus = 0;
                if (was == eDXAWAufsplittung) modus = splitModes ? 3 : 1;
                else if (was <= eDXAW2m) modus = 1;
                else if (was <= eDXAWDigi) modus = 2;
                else if (was == eDXAW5BPhone || was == eDXAW5BCW) modus = 3;
                TdbQSO liste(&p->QSOSicht(), eLbDXAW, eDBFlushNein, eTreiberSQLite);
                // The selection table may still hold the candidates of the previous question, so
                // it is emptied before this entity's QSOs are copied in.
                liste.LeereTabelle(false);
                {
                    TCacheKlammer lc(liste, false, false);
                    TdbQSO such(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                    for (bool g = SearchDXCC(such, pref, eDBLimitAll, eDBSearchCheckedGleich, filter);
                         g && Trim(such.LbGet(fDXCC)) == pref && !Abbruchangefordert; g = such.Naechste(false, true))
                        if (QSOPasst(such, p, was)) liste.CopyFrom(&such, eDBcopyAdd, false, String(), false);
                }
                // Puts the list on the QSO that raised the question before the dialog is shown.
                liste.FindWithHauptKeyStr(q.getHauptKeyStr());
                antwort = KVModulLogFkt().GetQSOausUebLog(modus, eLbDXAW, liste, q2, p);
                // The choice was made in the copied list, so the QSO is looked up again in the log
                // by its primary key; if it cannot be found, the run is stopped as if the user had
                // asked for it.
                if (antwort == 0 && !q2.FindWithHauptKeyStr(liste.getHauptKeyStr())) antwort = 2;
            }
            if (antwort == 0) {
                award.Clear();
                award.SeteMode(Modi().GetModeCodeAward(q2.LbGet(fMode), true));
                award.SetDXCC(Trim(q2.LbGet(fDXCC)));
                award.SeteQSOCall(q2.LbGet(fCall));
                award.SeteQSODatum(Dates().DateStringToDate(q2.LbGet(fDatum), u"yyyy-mm-dd"));
                award.SeteQSOZeit(Dates().TimeStringToTime(q2.LbGet(fZeit), u"hh:mm:ss"));
                // The satellite marker becomes part of the country text, so a satellite entry can
                // be told from an ordinary one of the same entity.
                award.SeteLand_(prefix.Country() + (q2.LbGet(fSat).empty() ? String() : String(u" :SAT:")));
                award.SetBis(prefix.bis());
                award.SeteBand(Baender().FreqS2Code(q2.LbGet(fFreq)));
                award.SeteQSOMode(Modi().GetModeCode(q2.LbGet(fMode)));
                award.SetdxSpecial(q2.LbGet(fSpecial));
                award.SetdxRemarks(q2.LbGet(fRemarks));
                award.Seteqslr(AkzeptierteZeichen(q2.LbGet(fQSLr), erlaubt));
                if (award.Add(eDBAddStd)) ++neu;
            } else if (antwort == 2) {
                // Setting the flag ends more than this loop: the later categories, the total and
                // the renumbering are skipped too.
                Abbruchangefordert = true;
                break;
            }
        }
        // Without questions a band is done as soon as one of its QSOs was handled, and five bands
        // settle the entity. With questions a band is noted only once its entry is found in the
        // table.
        if (ohneFrage && fuenf) {
            baender.insert(bandName);
            if (baender.size() >= 5) erledigt = true;
        }
        // From 160 m to mixed one fitting QSO settles the entity, even when the user skipped it,
        // so the question comes once per entity and run. The split and the five-band categories go
        // on to its further QSOs.
        if (was >= eDXAW160m && was <= eDXAWMixed) erledigt = true;
    }
    // Also reached after a cancel inside the loop, so a handler that was told of the start is told
    // of the end as well.
    Melde(eDXCCAwardFEnd, String(), ktext);
    return neu;
}

void TDXCCAwardFkt::Neunummerierung(TdbProject* p) {
    // Starts with a cleared flag and hands it to the table, so an earlier cancel does not stop a
    // renumbering called on its own.
    Abbruchangefordert = false;
    if (!p) return;
    TdbDXCCAward award(eDXCCAward, p, eTreiberSQLite);
    award.Neunummeriere(Abbruchangefordert);
}
