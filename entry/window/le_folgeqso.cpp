// Values carried from a saved QSO into the next one: the other half of a listener pair and the
// running values of a net.
#include "entry/window/logeingabe.h"

#include "core/settings/setups.h"
#include "entry/window/le_hooks.h"
#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_records.h"
#include "tables/ref/mode_table.h"

#include <fstream>

namespace {
// QSO fields of the net values, in the order of RundeRec.
const Integer kRundeFelder[10] = {30, 31, 29, 38, 42, 33, 34, 32, 18, 16};
}  // namespace

bool TLogEingabeAM::InRundenEingabe() {
    return LEControlRunde && LEControlRunde->InRundenEingabe();
}

// Keeps the QSO by role, heard and worked station, rather than by field, so that HoleSWLRec can
// write it back with the roles exchanged.
void TLogEingabeAM::SpeichereSWLRec() {
    TSWLRec& r = Tab().SWLRec;
    r.gehoert = LEGet(2).substr(0, 255);
    r.gearbeitet = LEGet(45).substr(0, 255);
    // The date is tried in year-first form, then in day-first form; if both fail, BadDate stays in
    // the record.
    r.datum = Dates().DateStringToDate(Trim(LEGet(1)), u"yyyy-mm-dd");
    if (r.datum == BadDate) r.datum = Dates().DateStringToDate(Trim(LEGet(1)), u"dd.mm.yyyy");
    r.zeit = Dates().TimeStringToTime(Trim(LEGet(28)), u"hh:mm");
    r.rstGehoert = LEGet(31);
    r.rstGearbeitet = LEGet(48);
    r.freq1 = LEGet(18);
    r.freq2 = LEGet(41);
    r.mode = LEGet(16);
    r.sat = LEGet(35);
    r.remarks = LEGet(29);
    r.special = LEGet(38);
    r.eigLoc = LEGet(42);
    r.eigAnt = LEGet(33);
    r.eigTRX = LEGet(34);
    r.eigPWR = LEGet(32);
}

void TLogEingabeAM::HoleSWLRec() {
    // Works on a copy, so nothing that LESet sets off can change the values halfway through.
    const TSWLRec r = Tab().SWLRec;
    // The two stations swap places: with "A" in field 2 and "B" in field 45, the next QSO starts
    // with "B" in 2 and "A" in 45. The reports in 31 and 48 are crossed in the same way;
    // frequencies, mode and own station data return to the fields they came from.
    LESet(2, r.gearbeitet);
    LESet(45, r.gehoert);
    // An invalid or zero date empties its field, whereas an invalid time leaves field 44 as it is.
    LESet(1, r.datum != BadDate && r.datum > 0 ? Dates().DateToDateString(r.datum, u"yyyy-mm-dd") : String());
    if (r.zeit != BadTime) LESet(44, Dates().TimeToTimeString(r.zeit, u"hh:mm:ss"));
    LESet(31, r.rstGearbeitet);
    LESet(48, r.rstGehoert);
    LESet(18, r.freq1);
    LESet(41, r.freq2);
    LESet(16, r.mode);
    LESet(35, r.sat);
    LESet(29, r.remarks);
    LESet(38, r.special);
    LESet(42, r.eigLoc);
    LESet(33, r.eigAnt);
    LESet(34, r.eigTRX);
    LESet(32, r.eigPWR);
}

// The position in RundeRec follows kRundeFelder, and LogVorgabeAnwenden addresses the entries by
// fixed index (0 sent report, 9 mode), so the order must not change in one place alone.
void TLogEingabeAM::SpeichereRundeRec() {
    TLETab& t = Tab();
    for (int i = 0; i < 10; ++i) t.RundeRec[size_t(i)] = LEGet(kRundeFelder[i]).substr(0, 255);
}

void TLogEingabeAM::HoleRundeRec() {
    const TLETab& t = Tab();
    // Entries that are empty are skipped, so a field keeps its present text when the net has no
    // value for it.
    for (int i = 0; i < 10; ++i)
        if (!t.RundeRec[size_t(i)].empty()) LESet(kRundeFelder[i], t.RundeRec[size_t(i)]);
}

// ------------------------------------------------------------------------------------------------
// log defaults

namespace {
String VorgabeText(const AnsiString& a) { return Trim(AnsiToString(a)); }
}  // namespace

// Applies the log defaults of the project: the v settings lock fields, and values are filled in
// mostly while no call is entered. Where several sources exist, the running net value wins, then
// the value kept from the earlier QSO if its s setting is on, then the fixed default. Without a
// project only the zero display is applied.
void TLogEingabeAM::LogVorgabeAnwenden(bool Struktur) {
    (void)Struktur;
    NullAnzeigeAnwenden();
    TdbProject* p = aktdbProjectLE();
    if (!p) return;
    const TLogVorgabe lv = p->neuRecProject().LogVorgabe;
    TLEFelder& f = Felder;
    TLETab& tab = Tab();
    // Determined once, before anything is written. With a call in field 2 the defaults must not
    // overwrite what belongs to that QSO.
    const bool frisch = Trim(LEGet(2)).empty();
    const bool runde = InRundenEingabe();
    const bool cat = LEControlCat && LEControlCat->CatIsOpen();
    TdbQSO* beh = aktdbQSOLEBehalten();
    // Without a kept QSO this gives an empty text, so callers need no null check of their own.
    auto behalten = [&](Integer nr) { return beh ? Trim(beh->LbGet(nr)) : String(); };
    // A nonzero setting disables the field together with its caption.
    auto sperre = [&](TEdit* e, Byte v) {
        e->SetEnabled(v == 0);
        if (TLabel* l = f.Label(e)) l->SetEnabled(v == 0);
    };
    // Empty outside net entry, so a test for an empty text is enough to fall through to the other
    // sources.
    auto rundeWert = [&](size_t i) { return runde ? tab.RundeRec[i] : String(); };
    sperre(f.eDate, lv.vDatum);
    if (frisch && lv.sDatum) {
        // The kept date may be in either form, but is always shown year first; without a usable
        // date the field is emptied.
        const Integer d = Dates().DateStringToDate(behalten(1), u"yyyy-mm-dd");
        const Integer d2 = d == BadDate ? Dates().DateStringToDate(behalten(1), u"dd.mm.yyyy") : d;
        f.eDate->SetText(d2 != BadDate && d2 > 1 ? Dates().DateToDateString(d2, u"yyyy-mm-dd") : String());
    }
    sperre(f.eutcf, lv.vUTC);
    if (frisch) {
        if (lv.sutc) {
            const Integer t = Dates().TimeStringToTime(behalten(28), u"hh:mm");
            f.eutcf->SetText(t != BadTime && t > 0 ? Dates().TimeToTimeString(t, u"hh:mm") : String());
        } else if (lv.L_.amUTCf > 0) {
            f.eutcf->SetText(Dates().TimeToTimeString(lv.L_.amUTCf, u"hh:mm"));
        }
    }
    sperre(f.eutct, lv.vEnd);
    sperre(f.eMode, lv.vMode);
    // Mode and, further down, the first frequency are left alone while the radio connection is
    // open. The mode must be settled before the reports, because Mode59 reads it from the field.
    if (frisch && Trim(LEGet(16)).empty() && !cat) {
        if (!rundeWert(9).empty())
            f.eMode->SetText(rundeWert(9));
        else if (lv.smode && !behalten(16).empty())
            f.eMode->SetText(behalten(16));
        else
            f.eMode->SetText(VorgabeText(lv.L_.amMode.Ansi()));
    }
    const bool xpress = aktlbmode == eLELayoutXPress;
    sperre(f.ersts, lv.vRSTs);
    if (frisch && Trim(LEGet(30)).empty()) {
        if (!rundeWert(0).empty()) {
            f.ersts->SetText(rundeWert(0));
        } else if (!p->SWLMode()) {
            if (lv.srsts && !behalten(30).empty())
                f.ersts->SetText(behalten(30));
            else if (f.ersts->Text().substr(0, 2) != u"59")
                f.ersts->SetText((VorgabeText(lv.L_.amRSTs.Ansi()) + AnsiToString(lv.amrstszusatz.Ansi())).substr(0, 20));
        }
        // Stands outside the choice above, so a sent report taken from the net is adapted to the
        // mode too. For the received report the same step is skipped when the net supplies the
        // value.
        if (lv.mode59 && oModi) {
            String s = f.ersts->Text();
            Modi().Mode59(s, f.eMode->Text(), xpress, false, VorgabeText(lv.L_.amRSTs.Ansi()));
            f.ersts->SetText(s);
        }
        // The placeholder is set before the express control gets the text, so that one finds it in
        // an otherwise empty report.
        if (lv.mitlfdnr && f.ersts->Text().empty()) f.ersts->SetText(u"___");
        if (LEControlXPress) {
            String s = f.ersts->Text();
            LEControlXPress->LfdNrInRSTs2(s);
            if (s != f.ersts->Text()) f.ersts->SetText(s);
        }
    }
    sperre(f.erstr, lv.vRSTr);
    if (frisch && Trim(LEGet(31)).empty()) {
        if (!rundeWert(1).empty()) {
            f.erstr->SetText(rundeWert(1));
        } else if (!p->SWLMode()) {
            if (lv.srstr && !behalten(31).empty())
                f.erstr->SetText(behalten(31));
            else if (f.erstr->Text().substr(0, 2) != u"59")
                f.erstr->SetText(VorgabeText(lv.L_.amRSTr.Ansi()));
            if (lv.mode59 && oModi) {
                String s = f.erstr->Text();
                Modi().Mode59(s, f.eMode->Text(), xpress, true, VorgabeText(lv.L_.amRSTr.Ansi()));
                f.erstr->SetText(s);
            }
        }
    }
    sperre(f.eqth, lv.vQTH);
    sperre(f.ename, lv.vName);
    sperre(f.eloc, lv.vLoc);
    sperre(f.efreq1, lv.vQRG1);
    // Only a new QSO gets a frequency. The kept one comes first; a default of 0.1 or less counts
    // only if keeping is switched on but gave nothing.
    if (tab.ewie_ == eLEMneu && frisch && Trim(LEGet(18)).empty() && !cat) {
        const double vor = Real48ToDouble(lv.L_.amFreq1_r48);
        String text;
        if (lv.sqrg1 && !behalten(18).empty())
            text = behalten(18);
        else if (vor > 0.1 || (lv.sqrg1 && vor > 0))
            text = Strings().Double2Str(vor);
        for (auto& c : text)
            if (c == u'.') c = u',';
        // The default shows with the decimals of a typed frequency.
        const Byte nachkomma = Setups().getWeitere()->AnzNachkomma;
        const size_t komma = text.find(u',');
        // Surplus decimals are cut, not rounded: "14,07400" with 3 decimals has its comma at 2 and
        // 5 digits behind it, so it is shortened to 6 characters, "14,074". A setting of 0 means
        // no limit. The dot must already have become a comma here.
        if (komma != String::npos && nachkomma != 0 && text.size() - komma - 1 > nachkomma) text.resize(komma + 1 + nachkomma);
        f.efreq1->SetText(text);
    }
    sperre(f.efreq2, lv.vQRG2);
    if (frisch && Trim(LEGet(41)).empty() && lv.sqrg2) f.efreq2->SetText(behalten(41));
    // DOK and LDK follow the district rule of the logbook.
    const String basis = oPrefix ? Trim(Prefix().CallAusCall(LEGet(2))) : Trim(LEGet(2));
    const String dxcc = Trim(LEGet(3));
    auto bezirk = [&](TEdit* e, Byte v, Integer feld) {
        sperre(e, v);
        // A locked field stays locked, and without a call there is nothing to judge, so the state
        // set by sperre remains.
        if (!e->Enabled() || Trim(LEGet(2)).empty()) return;
        // A stored QSO that already has a value keeps its field open even if the rule would close
        // it, so the value can still be edited.
        const bool gespeichert = !Trim(LEGet(feld)).empty() && tab.ewie_ != eLEMneu;
        bool an = e->Enabled();
        // Rule 1 goes by the first letter of the base call, D or Y; rule 2 goes by the DXCC, DL or
        // DLDM. With any other setting the field stays open.
        if (lv.DLDOK == 1) an = (!basis.empty() && (basis[0] == u'D' || basis[0] == u'Y')) || gespeichert;
        if (lv.DLDOK == 2) an = dxcc == u"DL" || dxcc == u"DLDM" || gespeichert;
        e->SetEnabled(an);
        if (TLabel* l = f.Label(e)) l->SetEnabled(an);
    };
    bezirk(f.edok_, lv.vDOK, 7);
    bezirk(f.eLDK_, lv.vLDK, 69);
    // These four arrays run in parallel with eL, and the field numbers have a gap: index 5 is
    // field 65, index 6 is field 75.
    static const Integer lfelder[10] = {60, 61, 62, 63, 64, 65, 75, 76, 77, 78};
    const Byte lsperre[10] = {lv.vL1, lv.vL2, lv.vL3, lv.vL4, lv.vL5, lv.vL6, lv.vL7, lv.vL8, lv.vL9, lv.vL10};
    const Byte lbeh[10] = {lv.sL1, lv.sL2, lv.sL3, lv.sL4, lv.sL5, lv.sL6, lv.sL7, lv.sL8, lv.sL9, lv.sL10};
    const String lvor[10] = {VorgabeText(lv.amL1.Ansi()), VorgabeText(lv.amL2.Ansi()), VorgabeText(lv.amL3.Ansi()), VorgabeText(lv.amL4.Ansi()),
                             VorgabeText(lv.amL5.Ansi()), VorgabeText(lv.amL6.Ansi()), VorgabeText(lv.amL7.Ansi()), VorgabeText(lv.amL8.Ansi()),
                             VorgabeText(lv.amL9.Ansi()), VorgabeText(lv.amL10.Ansi())};
    for (int i = 0; i < 10; ++i) {
        sperre(f.eL[size_t(i)], lsperre[i]);
        // If keeping is on, the kept value is taken even when empty; the fixed default does not
        // step in, unlike with mode and reports.
        if (frisch && Trim(LEGet(lfelder[i])).empty()) f.eL[size_t(i)]->SetText(lbeh[i] ? behalten(lfelder[i]) : lvor[i]);
    }
    sperre(f.eIOTANr, lv.vIOTA);
    sperre(f.especial, lv.vSpecial);
    if (frisch && Trim(LEGet(38)).empty())
        f.especial->SetText(!rundeWert(3).empty() ? rundeWert(3) : lv.sspec ? behalten(38) : VorgabeText(lv.amSpecial_.Ansi()));
    sperre(f.eremarks, lv.vRemarks);
    if (frisch && Trim(LEGet(29)).empty())
        f.eremarks->SetText(!rundeWert(2).empty() ? rundeWert(2) : lv.srem ? behalten(29) : VorgabeText(lv.amRemarks_.Ansi()));
    sperre(f.eQSLw, lv.vQSLs);
    if (frisch) {
        const char w = lv.L_.amQSL_w;
        // Both 0 and a blank stand for no mark. The cast through Byte keeps a character above 127
        // from being widened as a negative number.
        f.eQSLw->SetText(lv.sqsls ? behalten(13) : (w == 0 || w == ' ' ? String() : String(1, Char(Byte(w)))));
    }
    sperre(f.eqslr, lv.vQSLr);
    if (frisch) {
        const char r = lv.L_.amQSL_r;
        f.eqslr->SetText(r == 0 || r == ' ' ? String() : String(1, Char(Byte(r))));
    }
    sperre(f.estn, lv.vStn);
    const bool usa = oPrefix && !dxcc.empty() && Prefix().HatStateCounty(dxcc);
    auto staat = [&](TEdit* e, Byte v, Integer feld) {
        // State and county open if the setting allows them generally, if the DXCC has states and
        // counties, or if a value is already there; the lock setting overrides all three.
        const bool an = v == 0 && (lv.enableusstate || usa || !Trim(LEGet(feld)).empty());
        e->SetEnabled(an);
        if (TLabel* l = f.Label(e)) l->SetEnabled(an);
    };
    staat(f.estate, lv.vState, 8);
    sperre(f.esat_, lv.vSAT);
    if (frisch && Trim(LEGet(35)).empty() && lv.ssat) f.esat_->SetText(behalten(35));
    sperre(f.epwr, lv.vEigPWR);
    auto eigen = [&](TEdit* e, Integer feld, size_t ri, Byte beh_, const String& vor, bool leerErlaubt) {
        // Net values are written even when a call is already entered; the other sources need an
        // empty call and an empty field. The last parameter decides whether an empty result may
        // clear what the field shows.
        if (!rundeWert(ri).empty()) {
            e->SetText(rundeWert(ri));
        } else if (frisch && Trim(LEGet(feld)).empty()) {
            const String w = beh_ ? behalten(feld) : vor;
            if (!w.empty() || leerErlaubt) e->SetText(w);
        }
    };
    eigen(f.epwr, 32, 7, lv.seigpwr, VorgabeText(lv.amMyPwr_.Ansi()), true);
    staat(f.eCounty, lv.vCounty, 9);
    if (!rundeWert(4).empty())
        f.eEigLoc->SetText(rundeWert(4));
    else if (frisch && Trim(LEGet(42)).empty())
        f.eEigLoc->SetText(lv.seigloc && !behalten(42).empty() ? behalten(42) : VorgabeText(lv.L_.amEigLoc.Ansi()));
    eigen(f.eMyAnt, 33, 5, lv.seigant, VorgabeText(lv.amMyAnt_.Ansi()), false);
    eigen(f.eMyTRX, 34, 6, lv.seigtrx, VorgabeText(lv.amMyTRX_.Ansi()), false);
    eigen(f.eMyPWR, 32, 7, lv.seigpwr, VorgabeText(lv.amMyPwr_.Ansi()), false);
    sperre(f.eqslvia, lv.vQSLvia);
    // The tab order follows last, when the fields above have their enabled state.
    TabReihenfolgeAnwenden(lv, Struktur);
}

// ------------------------------------------------------------------------------------------------
// choice lists

namespace {
// Pairs each file with its list, so loading and saving cannot drift apart; a new list needs only
// one more row.
const std::pair<const char16_t*, std::vector<String> TLogEingabeAM::*> kAuswahlDateien[] = {
    {u"remarks.txt", &TLogEingabeAM::AuswahlRemarks},
    {u"callremarks.txt", &TLogEingabeAM::AuswahlCallRem},
    {u"sat.txt", &TLogEingabeAM::AuswahlSat},
};
}  // namespace

void TLogEingabeAM::LadeAuswahllisten() {
    if (!oSetups) return;
    const String ordner = Setups().getDirs()->DirDaten;
    for (const auto& [name, liste] : kAuswahlDateien) {
        (this->*liste).clear();
        // The list is already cleared, so a file that cannot be opened simply leaves it empty.
        std::ifstream in(StringToUtf8(ordner + name));
        for (std::string z; std::getline(in, z);) {
            // Lines are saved with a carriage return, which getline leaves at the end; it would
            // otherwise become part of the entry.
            if (!z.empty() && z.back() == '\r') z.pop_back();
            if (!z.empty()) (this->*liste).push_back(Utf8ToString(z));
        }
    }
}

void TLogEingabeAM::SpeichereAuswahllisten() {
    if (!oSetups) return;
    const String ordner = Setups().getDirs()->DirDaten;
    // With no data folder the bare file names would land in the current directory, so nothing is
    // saved.
    if (ordner.empty()) return;
    for (const auto& [name, liste] : kAuswahlDateien) {
        const std::vector<String>& l = this->*liste;
        const std::string datei = StringToUtf8(ordner + name);
        // Each file is rewritten completely, and an empty list leaves an empty file.
        std::ofstream out(datei, std::ios::trunc);
        for (const String& s : l) out << StringToUtf8(s) << "\r\n";
    }
}
