// The per-QSO step of the import: the target QSO built field by field from the temporary row
// (defaults of the import setting, QSL letters, mode, band, state and county, locator from the
// comment, DOK from the state), the per-call data written into the call-sign tables, and the
// decision to add, overwrite, skip or hand the QSO to the reconciliation. UI thread.
#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "exchange/import/feldnummern.h"
#include "exchange/import/import_fkt.h"
#include "exchange/import/import_qsl_vorschlag.h"
#include "exchange/import/import_zeile.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/calls/call_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_qsl.h"
#include "tables/qso/qso_suchen.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/small/import_settings.h"
#include "ui/menus/tools_fkt.h"
#include "ui/rightpanel/statistik_rolle.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

TImportFkt* oImportFkt = nullptr;
TImportFkt& ImportFkt() { return Gestartet(oImportFkt, "TImportFkt"); }

namespace {

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

// Used for comparisons and for texts going into the record. The shortcut spares the conversion; a
// single character from 0x80 up already sends the whole text to AnsiUpperCase, because such
// letters may have a capital form too.
String Gross(const String& s) {
    // A text of ASCII without small letters is its own upper case.
    if (std::none_of(s.begin(), s.end(), [](Char c) { return c >= 0x80 || (c >= u'a' && c <= u'z'); })) return s;
    return Strings().AnsiUpperCase(s);
}
bool Hat(const String& s, const char16_t* t) { return s.find(t) != String::npos; }
bool Beginnt(const String& s, const char16_t* t) { return s.rfind(t, 0) == 0; }
// The base call, a trailing "/" and digit (a call area) left out.
String BasisCall(const String& call) {
    // "dl1abc/5" is trimmed and upper-cased to "DL1ABC/5" and loses its last two characters;
    // "DL1ABC/P" keeps its ending at this point and goes to CallAusCall whole. Both sides of a
    // comparison must pass through here, or equal stations look different.
    String c = Gross(Trim(call));
    if (c.size() >= 2 && c[c.size() - 2] == u'/' && c.back() >= u'0' && c.back() <= u'9') c.resize(c.size() - 2);
    return Gross(Prefix().CallAusCall(c));
}

// 0 stands for "no letter" in the QSL step and belongs to no set.
bool IstIn(Char c, const char16_t* menge) { return c != 0 && std::u16string_view(menge).find(c) != String::npos; }

// The order of enumFeldNr decides where a default lies: fields before fnCPrefix are indexed
// directly in VTxt, those from fnL7 up to but without fnSubMode are counted from 0 in VTxt2. Other
// fields have no default and give an empty text. A new enum value in between shifts these ranges.
String Vorgabe(const TImporteinstellung& e, enumFeldNr f) {
    const std::string_view v = f < fnCPrefix                    ? e.VTxt[f].view()
                               : f >= fnL7 && f < fnSubMode ? e.VTxt2[f - fnL7].view()
                                                            : std::string_view();
    return v.empty() ? String() : AnsiToString(v);
}

// The letters of the QSL kinds whose name, upper-cased, is one of namen.
void HaengeArtZeichenAn(String& s, std::initializer_list<const char16_t*> namen, bool empfangen) {
    const ToSetupQSL& q = *Setups().getQSL();
    for (std::size_t k = 1; k <= 5; ++k) {
        const String art = Gross(Trim(q.QSLart[k]));
        if (std::none_of(namen.begin(), namen.end(), [&](const char16_t* n) { return art == n; })) continue;
        const Char c = empfangen ? q.QSLbestaetigt[k] : q.QSLgesendet[k];
        // A kind without a letter adds nothing, and a letter already in s is not added twice, so
        // two kinds sharing one letter leave it there once.
        if (c != 0 && s.find(c) == String::npos) s.push_back(c);
    }
}

// Lets BaueQSO decide between the letter of a configured kind and a fixed letter when a QRZ status
// arrives.
bool HatArt(std::initializer_list<const char16_t*> namen) {
    const ToSetupQSL& q = *Setups().getQSL();
    for (std::size_t k = 1; k <= 5; ++k) {
        const String art = Gross(Trim(q.QSLart[k]));
        if (std::any_of(namen.begin(), namen.end(), [&](const char16_t* n) { return art == n; })) return true;
    }
    return false;
}

// The logbook's counters around one change: the passed statistics are the role's.
struct TZaehler {
    TdbProject* logbuch;
    // Comes from eaktualisierenStatistikvoll_b; when it is set, Sub and Add do nothing and the
    // counters are not followed QSO by QSO.
    bool aus;
    void Sub(TdbQSO& q) const {
        if (!aus) Statistik().StatistikSub(logbuch, q);
    }
    void Add(TdbQSO& q) const {
        if (!aus) Statistik().StatistikAdd(logbuch, q);
    }
};

}  // namespace

// ---------------------------------------------------------------- building the record

bool TImportFkt::BaueQSO(TImportQSOLauf& l, String& call, String& datum, String& utc, String& eqslid) {
    using kv::detail::TImportZeile;
    TImportZeile zeile(*l.temp, *l.tempQSO, &l.spalten);
    const TImporteinstellung& e = *l.einstellung;
    const TLogImportCtrlRec& r = *l.rec;
    TdbQSO& z = *l.zielQSO;
    // The list outlives this call, since Ueberschreiben reads it after the decision. Without
    // clearing it, values of the previous row would land in the QSO being overwritten.
    geschrieben_.clear();
    // What the row brings is kept for an overwrite, which only the existing-QSO test leads to.
    const bool merken = r.cTestVorhanden_b && l.zielQSO2 != nullptr;
    // The record is cleared: an empty value onto a field that the cleared record holds empty
    // changes nothing and is not written, and a value is written there without reading the old
    // one first. Fields whose write derives others or normalises a text are always written
    // through LbSet.
    auto leerImGeleerten = [&](Integer nr) {
        // A number outside the cache counts as "not known to be empty", which leads to the
        // ordinary LbSet.
        if (nr <= 0 || nr >= static_cast<Integer>(l.leerNachClear.size())) return false;
        signed char& k = l.leerNachClear[static_cast<size_t>(nr)];
        // 0 is not yet asked, 1 empty and 2 filled after Clear. The answer is kept in l and used
        // again for later rows, so the first question about a field must come before this row
        // writes it; otherwise a row's value would be remembered as the cleared state.
        if (k == 0) k = z.LbGet(nr).empty() ? 1 : 2;
        return k == 1;
    };
    auto leerBleibt = [&](Integer nr) {
        switch (nr) {
            case 1: case 6: case 17: case 18: case 28: case 40: case 41: case 42: case 44: case 49: case 50: case 66:
                return false;
            default: break;
        }
        return leerImGeleerten(nr);
    };
    // The fields this row has written so far, with those their writes fill: only a field not
    // written yet still holds what the cleared record holds.
    std::bitset<256> beschrieben;
    // Marks the field and its dependants even when the value is empty. Writing the county key 50,
    // for example, also marks 9, so a later write to 9 goes through LbSet and does not assume an
    // empty field.
    auto vermerke = [&](Integer nr) {
        auto b = [&](Integer n) {
            if (n > 0 && n < 256) beschrieben.set(static_cast<size_t>(n));
        };
        b(nr);
        switch (nr) {
            case 6: case 42: case 49: b(68); break;
            case 66: b(87); break;
            case 50: b(9); break;
            case 17: b(18); break;
            case 40: b(41); break;
            case 28: case 44: b(28); b(44); break;
            default: break;
        }
    };
    // An empty value onto a field whose write of an empty text only clears it and the fields it
    // fills: nothing to do while the cleared record holds them all empty and this row wrote none.
    auto leerOhneWirkung = [&](Integer nr) {
        // 0 means there is no dependent field; the loop below passes over it.
        Integer felder[2] = {nr, 0};
        switch (nr) {
            case 41: break;
            case 42: felder[1] = 68; break;
            case 66: felder[1] = 87; break;
            default: return false;
        }
        // The test of beschrieben must come first: leerImGeleerten reads the live record and
        // remembers the result, which is right only for a field this row has not touched.
        for (Integer f : felder)
            if (f > 0 && (beschrieben.test(static_cast<size_t>(f)) || !leerImGeleerten(f))) return false;
        return true;
    };
    // Every field value of the row goes through here. An empty value on a field that is still
    // empty costs no write; a value on such a field takes the short way, everything else LbSet.
    // Example: DOK field 7 is set in step 2 and perhaps again in step 10; the second time it is no
    // longer new and is written with LbSet.
    auto setze = [&](Integer nr, const String& v) {
        const bool neu = nr > 0 && nr < 256 && !beschrieben.test(static_cast<size_t>(nr));
        const bool leer = neu && leerBleibt(nr);
        if (v.empty()) {
            const bool nichts = leer || (neu && leerOhneWirkung(nr));
            vermerke(nr);
            if (!nichts) z.LbSet(nr, v);
            return;
        }
        vermerke(nr);
        if (leer)
            z.LbSetAufLeer(nr, v);
        else
            z.LbSet(nr, v);
        // Empty values are left out of the list, which is why an overwrite keeps the stored
        // content of fields the file does not bring.
        if (merken) geschrieben_.emplace_back(nr, v);
    };
    // The row goes before the default of the import setting. Places that must know which of the
    // two supplied the value read zeile.Feld themselves.
    auto wert = [&](enumFeldNr f) {
        String v = zeile.Feld(f);
        return v.empty() ? Vorgabe(e, f) : v;
    };
    const Integer art = e.iFormimportart;

    // 1. the call (the caller's reading of the row, when it has one)
    if (call.empty()) call = wert(fnRufZ);
    // Prefix "EA8", call "DL1ABC" and suffix "P" give "EA8/DL1ABC/P" in field 2, while call stays
    // "DL1ABC". ImportiereQSO searches with the short form and compares base calls from the field.
    String voll = call;
    if (const String p = zeile.Feld(fnCPrefix); !p.empty()) voll = p + u"/" + voll;
    if (const String s = zeile.Feld(fnCSuffix); !s.empty()) voll += u"/" + s;
    setze(2, Gross(voll));

    // 2. the straight fields, steps 3 to 8 in their places
    datum = kv::detail::DatumNormiert(wert(fnDatum));
    setze(1, datum);
    // Kept apart from the default, because step 9 asks whether the row itself brought a locator.
    const String gridRoh = zeile.Feld(fnLocator);
    setze(6, gridRoh.empty() ? Vorgabe(e, fnLocator) : gridRoh);
    setze(7, wert(fnDOK));

    // 3. state and county
    const String stateRoh = zeile.Feld(fnState);
    String state = stateRoh.empty() ? Vorgabe(e, fnState) : stateRoh;
    String county = wert(fnCounty);
    if (const size_t k = county.find(u','); k != String::npos) {
        // "CA,Orange" without a state of its own gives state "CA" and county "Orange". A state in
        // the row wins over the part before the comma; that part is cut off the county either way.
        if (stateRoh.empty()) state = county.substr(0, k);
        county = Trim(county.substr(k + 1));
    }
    setze(8, state);
    if (!county.empty()) {
        // A county the county table lacks is kept as its text.
        if (l.county && l.county->FindeStateCounty(stateRoh, county))
            setze(50, l.county->KZ());
        else
            setze(9, county);
    }

    {
        String iota = zeile.Feld(fnIOTA);
        if (iota.empty()) {
            iota = Vorgabe(e, fnIOTA);
        } else {
            // "eu-005" and "EU 005" both become "EU005". One blank and one hyphen are removed, the
            // first of each; a default is taken as it was entered.
            iota = Gross(iota);
            if (const size_t b = iota.find(u' '); b != String::npos) iota.erase(b, 1);
            if (const size_t m = iota.find(u'-'); m != String::npos) iota.erase(m, 1);
        }
        setze(10, iota);
    }

    // 4. QSL sent and received
    {
        String S = wert(fnQSLs), R = wert(fnQSLr);
        // A text of two or more letters counts as a finished list: it gets no letters added here
        // and is not translated further down. R is treated the same way.
        if (S.size() < 2) {
            if (Gross(zeile.Spalte(u"LOTW_QSL_SE")) == u"Y") HaengeArtZeichenAn(S, {u"LOTW"}, false);
            if (Gross(zeile.Spalte(u"EQSL_QSL_SE")) == u"Y") HaengeArtZeichenAn(S, {u"EQSL"}, false);
        }
        String qrz = zeile.Spalte(u"APP_QRZLOG_STATUS");
        // The second column name is tried only when the first brings nothing.
        if (qrz.empty()) qrz = zeile.Spalte(u"APP_QRZLOG_");
        if (R.size() < 2) {
            if (Gross(zeile.Spalte(u"LOTW_QSL_RC")) == u"Y") HaengeArtZeichenAn(R, {u"LOTW"}, true);
            if (Gross(zeile.Spalte(u"EQSL_QSL_RC")) == u"Y") HaengeArtZeichenAn(R, {u"EQSL"}, true);
            if (Gross(qrz) == u"C") {
                // With a kind of one of these names in the settings its confirmation letter is
                // added, otherwise the plain letter C, unless it is already there.
                if (HatArt({u"QRZ", u"QRZCOM", u"QRZ.COM"}))
                    HaengeArtZeichenAn(R, {u"QRZ", u"QRZCOM", u"QRZ.COM"}, true);
                else if (R.find(u'C') == String::npos)
                    R.push_back(u'C');
            }
        }
        // The single letter to translate; 0 for an empty text as well as for a list of several
        // letters.
        Char s = S.size() < 2 && !S.empty() ? S[0] : 0;
        Char rc = R.size() < 2 && !R.empty() ? R[0] : 0;
        if (l.hamlog) {
            // The else matters: a received E becomes J and must not then be cleared by the rule
            // that drops J.
            if (rc == u'J') rc = 0;
            else if (rc == u'E') rc = u'J';
            if (s == u'A') s = u'S';
        } else if (r.rqslersetzungOhne_b) {
            // taken as they stand
        } else if (r.rQSLErsetzungStandard_b) {
            // The rules run one after the other on the letter as it stands. A sent T becomes Y
            // here and, after all the replacements, the sent letter of the first QSL kind.
            if (IstIn(s, u"TXjtxy")) s = u'Y';
            if (IstIn(s, u"-Ffn")) s = u'N';
            if (IstIn(s, u"+35\u00B9")) s = u'S';
            // The received letter can also settle the sent one, so these two lines must run before
            // rc is changed. Received 5 gives sent S and received Y; received 3 gives sent S and
            // no received letter; received 2 gives sent Y and no received letter.
            if (IstIn(rc, u"+35")) s = u'S';
            if (IstIn(rc, u"24")) s = u'Y';
            if (IstIn(rc, u"+45ERTXjrtxy\u00B9")) rc = u'Y';
            if (rc == u'3') rc = 0;
            if (rc == u'2') rc = 0;
            if (IstIn(rc, u"-Ffn")) rc = u'N';
        } else {
            auto in = [](Char c, const String& liste) { return c != 0 && liste.find(c) != String::npos; };
            // The user's lists are not exclusive: a letter turned into S here is tested again
            // against the J and N lists, so their order affects the result.
            if (in(s, r.eQSLErsetzungSS_s)) s = u'S';
            if (in(s, r.eQSLErsetzungSJ_s)) s = u'J';
            if (in(s, r.eQSLErsetzungSN_s)) s = u'N';
            if (in(rc, r.eQSLErsetzungRJ_s)) rc = u'J';
            if (in(rc, r.eQSLErsetzungRN_s)) rc = u'N';
        }
        const ToSetupQSL& q = *Setups().getQSL();
        if (s == u'Y') s = q.QSLgesendet[1];
        // Must stand before the next line, which replaces Y by the letter of the settings. False
        // means "row not wanted", not an error; the caller notes the reason and the run goes on.
        if (r.cnurQSLr_b && rc != u'Y') return false;
        if (rc == u'Y') rc = q.QSLbestaetigt[1];
        // A list of several letters stays as it was; otherwise the translated letter, or an empty
        // text for 0, takes its place.
        if (S.size() < 2) S = s != 0 ? String(1, s) : String();
        if (R.size() < 2) R = rc != 0 ? String(1, rc) : String();
        setze(13, Gross(S));
        setze(12, Gross(R));
    }

    // 5. mode
    {
        const String sub = zeile.Feld(fnSubMode), modeRoh = zeile.Feld(fnMode);
        const String subG = Gross(sub);
        // The submode is the more exact statement and wins: mode MFSK with submode FT4 gives FT4.
        // SAT, USB and LSB are passed over, so SSB with USB stays SSB.
        String mode = sub.empty() || subG == u"SAT" || subG == u"USB" || subG == u"LSB" ? modeRoh : sub;
        if (Gross(mode) == u"DATA" && sub.empty() && Gross(modeRoh) == u"DATA") {
            const String text1 = Uebersetze(
                u"In der LotW-Importdatei befinden sich QSOs mit dem Mode \"DATA\". In den Importeinstellungen wurde "
                u"nicht angegeben, wie dieser Mode interpretiert werden soll. Diese QSOs wie ein \"FT4\"-QSO "
                u"behandeln?");
            const String text2 = Uebersetze(
                u"In der LotW-Importdatei befinden sich QSOs mit dem Mode \"DATA\". In den Importeinstellungen wurde "
                u"nicht angegeben, wie dieser Mode interpretiert werden soll. Diese QSOs wie ein \"VARA HF\"-QSO "
                u"behandeln?");
            const bool lotw = l.woher == eExternLotw;
            ToSetupWeitere* w = Setups().getWeitere();
            // For each of the two readings 0 is undecided, 1 yes and 2 no. A LotW import takes
            // them from the general settings, any other source from the record of this run.
            const Byte ft4 = lotw ? w->lotwImportDataUmbenennen_FT4 : r.cDataumbenennenFT4_b;
            const Byte vara = lotw ? w->lotwImportDataUmbenennen_Vara : r.cDataumbenennenVara_b;
            if (ft4 == 1) FT4lotwDATA = true;
            if (vara == 1) VaralotwDATA = true;
            // Asked at the first DATA row with both readings undecided. The flag and the answers
            // are members, so later rows follow the same answer without another question.
            if (ft4 == 0 && vara == 0 && !FT4lotwgefragt) {
                FT4lotwgefragt = true;
                if (Messages().qkJaNeinFrage(Uebersetze(u"Import"), Uebersetze(u"Import von FT4-QSOs"), text1, false)) {
                    FT4lotwDATA = true;
                    if (lotw) {
                        w->lotwImportDataUmbenennen_FT4 = 1;
                        w->lotwImportDataUmbenennen_Vara = 2;
                    }
                } else {
                    // For LotW the refusal goes into the settings as 2, so that it no longer
                    // counts as undecided. A yes to the second question then raises the VARA value
                    // to 1.
                    if (lotw) {
                        w->lotwImportDataUmbenennen_FT4 = 2;
                        w->lotwImportDataUmbenennen_Vara = 2;
                    }
                    if (Messages().qkJaNeinFrage(Uebersetze(u"Import"), Uebersetze(u"Import von VARA HF-QSOs"), text2,
                                                 false)) {
                        VaralotwDATA = true;
                        if (lotw) w->lotwImportDataUmbenennen_Vara = 1;
                    }
                }
            }
            // FT4 goes before VARA HF when both are set; with neither, the mode stays DATA.
            if (FT4lotwDATA) mode = u"FT4";
            else if (VaralotwDATA) mode = u"VARA HF";
        }
        if (mode.empty()) mode = Vorgabe(e, fnMode);
        setze(16, mode);
        if (!mode.empty() && oLogeingamFkt) LogeingamFkt().NeuenModeEintragen(mode, false);
    }

    // 6. frequency and band
    {
        const String freq = wert(fnFreq);
        setze(18, freq);
        // The band of the file is used only when the frequency is neither a number nor a frequency
        // name the band table knows. Writing field 17 also fills 18, so an unconditional write
        // would replace the frequency just set.
        if (Strings().Str2Double(freq) == 0 && Baender().FreqName2Freq(freq) == 0) setze(17, wert(fnBand));
        const String freq2 = wert(fnFreq2);
        setze(41, freq2);
        // The same rule for the second frequency, whose band field 40 also fills 41; frequency
        // names are not looked up for it.
        if (Strings().Str2Double(freq2) == 0) setze(40, wert(fnBand2));
    }

    // 7. name and QTH
    {
        const String nameRoh = zeile.Feld(fnName);
        String name = nameRoh.empty() ? Vorgabe(e, fnName) : nameRoh;
        String qth = wert(fnQTH);
        // For this program a name field may hold name and QTH together, and it is split only when
        // the QTH is empty. "Hans,Berlin" and "Hans Berlin" both give name "Hans" and QTH
        // "Berlin"; the comma goes before the blank as separator.
        if (l.temp->ZuvuzevProgramm() == u"SWISSLOG (DOS)" && qth.empty()) {
            auto anBlank = [&](const String& t) {
                const size_t b = t.find(u' ');
                // Without a blank the whole text is taken as the QTH and the name is left empty.
                qth = b == String::npos ? t : t.substr(b + 1);
                name = b == String::npos ? String() : t.substr(0, b);
            };
            if (const size_t k = nameRoh.find(u','); k != String::npos) {
                const String rest = nameRoh.substr(k + 1);
                if (!rest.empty()) {
                    qth = rest;
                    name = nameRoh.substr(0, k);
                } else {
                    anBlank(nameRoh);
                }
            } else if (nameRoh.find(u' ') != String::npos) {
                anBlank(nameRoh);
            }
            if (const size_t k = name.find(u','); k != String::npos) name.erase(k, 1);
        }
        setze(19, name);
        setze(20, qth);
    }

    {
        // ADIF files name the country by its entity number ("DXCC"), the logbook keeps the country's
        // prefix: a number becomes the prefix of that entity, or stays empty when the prefix table
        // does not know it, so that the country is then found from the call.
        String dxcc = Trim(wert(fnDXCC));
        if (!dxcc.empty() && std::all_of(dxcc.begin(), dxcc.end(), [](Char c) { return c >= u'0' && c <= u'9'; })) {
            // More than four digits count as 0, hence as an unknown entity, and are not converted
            // at all.
            const Integer nr = dxcc.size() <= 4 ? StrToIntDef(dxcc, 0) : 0;
            dxcc = nr > 0 && l.prefix && l.prefix->FindeADIF(nr) ? Trim(l.prefix->DXCC()) : String();
        }
        setze(3, dxcc);
    }
    setze(11, wert(fnWAE));
    {
        String itu = wert(fnITU), cq = wert(fnCQ);
        // Zones are stored with two digits: "5" becomes "05".
        if (itu.size() == 1) itu = u"0" + itu;
        if (cq.size() == 1) cq = u"0" + cq;
        setze(21, itu);
        setze(4, cq);
    }
    {
        String cont = zeile.Feld(fnKontinent);
        setze(5, cont.empty() ? Vorgabe(e, fnKontinent) : Gross(cont));
    }
    // per-call data, for steps 11 and 12
    auto kurz = [](String s) { return s.size() > 255 ? s.substr(0, 255) : s; };
    const String excall = kurz(wert(fnExCall)), dig = kurz(wert(fnDIG)), agcw = kurz(wert(fnAGCW)),
                 mf = kurz(wert(fnMF)), callrem = kurz(wert(fnCallRem)), callnotiz = kurz(wert(fnCallNotiz));
    String m[11];
    for (Integer i = 1; i <= 10; ++i) m[i] = kurz(wert(FeldNrM(i)));

    utc = kv::detail::ZeitNormiert(zeile.Zeit());
    // The default also steps in when the row has a time but normalising it leaves nothing. The
    // result goes back to the caller, which searches for an existing QSO with it.
    if (utc.empty()) utc = kv::detail::ZeitNormiert(Vorgabe(e, fnUTC));
    setze(44, utc);
    setze(37, wert(fnUTCEnd));
    const String comment = wert(fnRem);
    setze(29, comment);

    // 8. reports
    {
        const String rsts = wert(fnRSTs), rstr = wert(fnRSTr);
        // For kind 12 with the swap switched on, sent and received change places: a file with sent
        // 599 and received 579 fills field 30 with 579 and 31 with 599.
        const bool tausch = art == 12 && r.ceqslrsttausch_b;
        setze(30, tausch ? rstr : rsts);
        setze(31, tausch ? rsts : rstr);
    }
    // The logbook's defaults as they stand (the record of every QSO reads them, none changes them).
    static const TLogVorgabe keineVorgabe{};
    const TLogVorgabe* lvp = l.ziel->getLogVorgabeP();
    const TLogVorgabe& lv = lvp ? *lvp : keineVorgabe;
    // Three levels: the row, then the import setting, then the logbook's defaults.
    auto mitLog = [&](enumFeldNr f, const String& log) {
        const String v = wert(f);
        return v.empty() ? log : v;
    };
    setze(33, mitLog(fnMyAnt, AnsiToString(lv.amMyAnt_.view())));
    setze(34, mitLog(fnMyTRX, AnsiToString(lv.amMyTRX_.view())));
    setze(32, mitLog(fnMyPWr, AnsiToString(lv.amMyPwr_.view())));
    setze(35, wert(fnSAT));
    setze(45, wert(fnWKD));
    setze(48, wert(fnRSTWKD));
    setze(38, wert(fnSpecial));
    setze(42, mitLog(fnEigLoc, AnsiToString(lv.L_.amEigLoc.view())));
    const String qslvia = kurz(wert(fnQSLvia));
    setze(36, qslvia);
    // The L fields lie in two ranges: L1 to L6 in 60 to 65, L7 to L10 in 75 to 78.
    for (Integer i = 1; i <= 6; ++i) setze(59 + i, wert(FeldNrL(i)));
    for (Integer i = 7; i <= 10; ++i) setze(68 + i, wert(FeldNrL(i)));
    setze(69, wert(fnLDK));
    setze(66, wert(fnLogNotiz));

    // 9. locator from the comment
    if (gridRoh.empty()) {
        // From "Loc: JO62qm" the text after the first colon is tested, without a colon the whole
        // comment. It must have exactly six characters and pass the locator check; it then
        // replaces a default set in step 2.
        const size_t k = comment.find(u':');
        const String loc = k != String::npos ? Trim(comment.substr(k + 1)) : comment;
        if (loc.size() == 6 && Locator().CheckLocPrim(loc)) setze(6, Gross(loc));
    }

    // 10. DOK from the state
    {
        // Read back from the record, because the state may come from the row, the county text or a
        // default. The step needs a state, an empty DOK and a country already in field 3, and
        // leaves countries with states or counties alone.
        const String st = z.LbGet(8);
        const String dxcc = st.empty() || !z.LbGet(7).empty() ? String() : z.LbGet(3);
        if (!dxcc.empty() && !Prefix().HatStateCounty(dxcc)) {
            const String basis = Gross(Prefix().CallAusCall(z.LbGet(2)));
            // DLDOK 1 limits the step to base calls beginning with D or Y, 2 to the countries DL
            // and DLDM; any other value lets it run for every country that got this far.
            bool an = true;
            if (lv.DLDOK == 1) an = Beginnt(basis, u"D") || Beginnt(basis, u"Y");
            else if (lv.DLDOK == 2) an = dxcc == u"DL" || dxcc == u"DLDM";
            if (an) {
                setze(7, st);
                z.LbSet(8, String());
                // The state has moved to the DOK. If it stayed in the list, an overwrite would put
                // it into the state field of the stored QSO as well.
                std::erase_if(geschrieben_, [](const auto& p) { return p.first == 8; });
            }
        }
    }

    // 11. call-book data (the base call is worked out only for a row that brings such data)
    const String werte[] = {Trim(dig), Trim(agcw), Trim(mf), Trim(excall), Trim(callrem), Trim(qslvia)};
    bool alleLeer = std::all_of(std::begin(werte), std::end(werte), [](const String& s) { return s.empty(); });
    for (Integer i = 1; i <= 10; ++i) alleLeer = alleLeer && Trim(m[i]).empty();
    const bool mitNotiz = l.callNotiz && !Trim(callnotiz).empty();
    const String basis = (l.callBuch && !alleLeer) || mitNotiz ? Gross(Prefix().CallAusCall(z.LbGet(2))) : String();
    if (l.callBuch && !basis.empty()) {
        if (!alleLeer) {
            TdbCall& cb = *l.callBuch;
            bool da = cb.FindeCall(basis, false);
            if (!da) {
                cb.Clear();
                cb.SetCall(basis);
                // Searched again after adding, so that the table stands on the new record. If
                // adding or finding fails, the call-book data are left out and the QSO is still
                // built.
                da = cb.Add(eDBAddStd) && cb.FindeCall(basis, false);
            }
            if (da) {
                bool geaendert = false;
                // Empty or unchanged values leave the record as it is, and Change runs only after
                // a real difference. A file without a manager thus does not delete the one in the
                // call book.
                auto neu = [&](const String& v, const String& alt, auto setzer) {
                    if (!v.empty() && v != alt) {
                        setzer(v);
                        geaendert = true;
                    }
                };
                neu(werte[0], cb.DIG(), [&](const String& v) { cb.SetDIG(v); });
                neu(werte[1], cb.AGCW(), [&](const String& v) { cb.SetAGCW(v); });
                neu(werte[2], cb.MF(), [&](const String& v) { cb.SetMF(v); });
                neu(werte[3], cb.ExCall(), [&](const String& v) { cb.SetExCall(v); });
                neu(werte[4], cb.CallBem(), [&](const String& v) { cb.SetCallBem(v); });
                neu(werte[5], cb.QSLvia(), [&](const String& v) { cb.SetQSLvia(v); });
                for (Integer i = 1; i <= 10; ++i)
                    neu(Trim(m[i]), cb.M(i), [&](const String& v) { cb.SetM(i, v); });
                if (geaendert) cb.Change(eDBChangeStd);
            }
        }
    }

    // 12. call note
    if (mitNotiz && !basis.empty()) {
        TdbCall& cn = *l.callNotiz;
        bool da = cn.FindeCall(basis, false);
        if (!da) {
            cn.Clear();
            cn.SetCall(basis);
            da = cn.Add(eDBAddStd) && cn.FindeCall(basis, false);
        }
        if (da) {
            // Unlike the call-book fields, the note is replaced and saved without comparing it
            // with the stored one.
            cn.SetNotiz(Trim(callnotiz));
            cn.Change(eDBChangeStd);
        }
    }

    // Used by ImportAbgleich; for other sources the caller's text stays unchanged.
    if (l.woher == eExternEQSLWeb) eqslid = zeile.Spalte(u"eQSLID");
    return true;
}

// ---------------------------------------------------------------- the step

bool TImportFkt::Ueberschreiben(TImportQSOLauf& l, bool& gespeichert, String& grund) {
    // zielQSO2 must still stand on the QSO found by the search in ImportiereQSO; nothing may move
    // it between the search and this point.
    TdbQSO& alt = *l.zielQSO2;
    const TZaehler zaehler{l.ziel, l.rec->eaktualisierenStatistikvoll_b};
    // The old values must leave the counters before the fields change, as Add later counts the QSO
    // with its new ones.
    zaehler.Sub(alt);
    // The stored QSO takes every field the file (or its default) brings; a field the file
    // leaves empty keeps its stored value.
    for (const auto& [nr, v] : geschrieben_) alt.LbSet(nr, v);
    if (!alt.Change(eDBChangeStd)) {
        speicherFehler_ = true;
        grund = Uebersetze(u"QSO konnte nicht gespeichert werden");
        return false;
    }
    gespeichert = true;
    zaehler.Add(alt);
    return true;
}

bool TImportFkt::Hinzufuegen(TImportQSOLauf& l, bool& gespeichert, Integer& ersteNr, String& grund) {
    TdbQSO& z = *l.zielQSO;
    const TLogImportCtrlRec& r = *l.rec;
    // Marks the record before it is added, so the mark is stored with it.
    if (r.cDatenabgleich_b) z.setAbgleich(u'J');
    const bool autoQSL = Setups().getQSL()->AutoQSLImport != 0 && r.eautoqsl_b;
    // With this reconciliation setting the country is not looked up here, unless the automatic QSL
    // suggestion is on. An empty field 3 is otherwise filled from the call.
    const bool abgleichDXCC = r.cDatenabgleich_b && Setups().getWeitere()->Abgleich.aktal_dxcc && !autoQSL;
    if (!abgleichDXCC && z.LbGet(3).empty() && l.prefix) {
        const String call = z.LbGet(2);
        ToPrefix& po = Prefix();
        Byte suffixMark = 255;
        const String pref = po.PrefAusCallMitSuffix(call, suffixMark);
        if (suffixMark != 0) {
            // Switched off for both searches and put back afterwards, so the user's setting
            // survives the import.
            const bool menue = po.GlobPrefixMenue;
            po.GlobPrefixMenue = false;
            // The search gets the day of the QSO, since the entity a prefix belongs to can change
            // over time.
            const Integer tag = Dates().DateStringToDate(kv::detail::DatumNormiert(z.LbGet(1)), u"yyyy-mm-dd");
            bool mm = false;
            auto finde = [&](const String& c) {
                return l.prefix->FindePrefix(c, tag, nullptr, mm, l.prefixEig, l.prefixSpecial, l.prefixCty, 1) == 0;
            };
            bool ok = finde(pref);
            // First the prefix form worked out from the whole call, then the base call. If both
            // fail, field 3 stays empty and the QSO is added all the same.
            if (!ok) ok = finde(po.CallAusCall(call));
            po.GlobPrefixMenue = menue;
            if (ok) z.LbSet(3, l.prefix->DXCC());
        }
    }
    // The automatic QSL suggestion, the logbook's other QSOs searched through the second table.
    if (r.eautoqsl_b && l.ziel && l.zielQSO2) ImportQSLVorschlag(*l.ziel, z, *l.zielQSO2, r.eautoqslueberschreiben_b);
    // The line is made only where a protocol writes it.
    if (l.protokoll) Prot(u"Import Add Z:" + z.LbGet(2) + u"-" + z.LbGet(1) + u"-" + z.LbGet(28));
    // Notes the base call for the existing-QSO search: a later row of the same station then has
    // the kept QSOs stored before it searches.
    if (l.offeneBasisCalls) l.offeneBasisCalls->insert(BasisCall(z.LbGet(2)));
    if (!z.Add(eDBChangeFastChecked, false)) {
        speicherFehler_ = true;
        grund = Uebersetze(u"QSO konnte nicht gespeichert werden");
        return false;
    }
    gespeichert = true;
    // Set by the first added QSO while it is still 0; later ones leave it alone.
    if (ersteNr == 0) ersteNr = z.getAutore();
    TZaehler{l.ziel, r.eaktualisierenStatistikvoll_b}.Add(z);
    return true;
}

bool TImportFkt::ImportiereQSO(TImportQSOLauf& l, bool& gespeichert, Integer& ersteNr,
                               enumImportQSOAusgang& ausgang, String& grund) {
    // True means the row is dealt with, even if it was skipped, and grund then says why; false
    // stops the walk. speicherFehler_ separates a failed save from a user's cancel, which leaves
    // it false. ausgang stays eIQVermerkt unless a later step reports more.
    gespeichert = false;
    speicherFehler_ = false;
    ausgang = eIQVermerkt;
    grund.clear();
    const TImporteinstellung& e = *l.einstellung;
    const TLogImportCtrlRec& r = *l.rec;
    const Integer art = e.iFormimportart;
    // BaueQSO relies on this cleared buffer: its short way of writing assumes that untouched
    // fields hold what Clear leaves.
    l.zielQSO->Clear();

    if (kv::detail::TImportZeile(*l.temp, *l.tempQSO).Geloescht()) {
        grund = Uebersetze(u"in der Quelldatei gelöscht");
        return true;
    }

    // 2. call rules
    String call;
    {
        String c = kv::detail::TImportZeile(*l.temp, *l.tempQSO, &l.spalten).Feld(fnRufZ);
        if (c.empty()) c = Vorgabe(e, fnRufZ);
        const String g = Gross(c);
        // For kind 12 without SWL import, calls with a hyphen or beginning with DE are left out as
        // well; calls beginning with ERROR are refused for every kind.
        const bool swl = art == 12 && !Setups().getWeitere()->eqslimportSWL &&
                         (Hat(g, u"-") || Beginnt(g, u"DE") || Beginnt(g, u"ERROR"));
        if (swl || Beginnt(g, u"ERROR")) {
            Prot(u"Import Q Pos in " + c);
            grund = Uebersetze(u"Rufzeichen ausgeschlossen (ERROR oder SWL)");
            return true;
        }
        // Handed to BaueQSO, which then does not read the call from the row again.
        call = c;
    }

    // 3. building
    String datum, utc, eqslid;
    if (!BaueQSO(l, call, datum, utc, eqslid)) {
        grund = Uebersetze(u"nur bestätigte QSOs gewünscht");
        return true;
    }
    TdbQSO& z = *l.zielQSO;

    // 4. the logbook record is written once at the end of the run
    const enumDBFlushMode flush = l.ziel->getFlush();
    l.ziel->setFlush(eDBFlushNein);
    // The destructor restores the flush mode on every way out below, early returns included. A new
    // return needs no extra step.
    struct TFlushZurueck {
        TdbProject* p;
        enumDBFlushMode m;
        ~TFlushZurueck() { p->setFlush(m); }
    } zurueck{l.ziel, flush};

    // 5. confirmation imports
    if (art == 12 && l.woher != eExternOnlineLogWeb && l.woher != eExternOnlineLogApi) {
        kv::detail::TImportZeile zeile(*l.temp, *l.tempQSO, &l.spalten);
        String qrz = zeile.Spalte(u"APP_QRZLOG_STATUS");
        if (qrz.empty()) qrz = zeile.Spalte(u"APP_QRZLOG_");
        if (Gross(qrz) == u"N") {
            grund = Uebersetze(u"QRZ-Status N");
            return true;
        }
        if (ImportAbgleich(l, eqslid, grund)) ausgang = eIQAbgeglichen;
        return true;
    }

    // 6. existing-QSO search
    bool vorhanden = false;
    if (r.cTestVorhanden_b && l.zielQSO2) {
        // A QSO of this base call added earlier in the walk and still kept is stored first.
        if (l.offeneBasisCalls && !l.offeneBasisCalls->empty() && l.blockSchreiben &&
            (l.offeneBasisCalls->contains(BasisCall(z.LbGet(2))) || l.offeneBasisCalls->contains(BasisCall(call)))) {
            // A failed block write stops the run, since the search could miss QSOs that were not
            // stored.
            if (!l.blockSchreiben()) {
                grund = Uebersetze(u"nach einem Speicherfehler nicht erreicht");
                return false;
            }
        }
        // Taken from the finished record, so the comparison uses the stored form and not the
        // spelling of the file.
        const String band = z.LbGet(17), mode = z.LbGet(16);
        TdbQSO& s = *l.zielQSO2;
        // The mode is left open at first, so a QSO logged with another mode is found too. If
        // nothing turns up, a call like "DL1ABC/5" is tried once more as "DL1ABC".
        bool gefunden = SearchCallDatumUTCminuteModeBand(s, call, datum, utc, String(), band, eDBLimit1, 5);
        if (!gefunden && call.size() >= 2 && call[call.size() - 2] == u'/' && call.back() >= u'0' &&
            call.back() <= u'9')
            gefunden = SearchCallDatumUTCminuteModeBand(s, call.substr(0, call.size() - 2), datum, utc, String(),
                                                        band, eDBLimit1, 5);
        if (gefunden && s.LbGet(16) != mode) {
            // The second search moves s. When it finds no QSO with the same mode, the key leads
            // back to the first hit, which still counts as existing.
            const String merke = s.getHauptKeyStr();
            gefunden = SearchCallDatumUTCminuteModeBand(s, call, datum, utc, mode, band, eDBLimit1, 5);
            if (!gefunden || s.LbGet(16) != mode) gefunden = s.FindWithHauptKeyStr(merke);
        }
        // The hit counts only with the same band and base call; "DL1ABC" and "DL1ABC/5" are equal
        // here.
        vorhanden = gefunden && s.LbGet(17) == band && BasisCall(s.LbGet(2)) == BasisCall(z.LbGet(2));
    }

    // 7. decision
    if (!vorhanden) {
        if (!Hinzufuegen(l, gespeichert, ersteNr, grund)) return false;
        ausgang = eIQHinzugefuegt;
        return true;
    }
    // The members hold the answers meant for all rows; the local copies decide this row. Once a
    // member is set, the question no longer appears.
    bool skip = alleueberspringen, add = allehinzufuegen, over = alleueberschreiben;
    if (!skip && !add && !over) {
        const String frage = z.LbGet(2) + u"    " + z.LbGet(1) + u"    " + z.LbGet(44);
        const Integer antwort = ToolsFkt().FrageEinfuegen(frage);
        switch (antwort) {
            case 1: over = true; break;
            case 2: alleueberschreiben = true; break;
            case 3: skip = true; break;
            case 4: alleueberspringen = true; break;
            case 5: add = true; break;
            case 6:
                // If the warning is declined, just this QSO is added and the next existing one
                // asks again.
                if (Messages().qkJaNeinFrage(
                        Uebersetze(u"Logimport"), Uebersetze(u"Alle QSOs hinzufügen?"),
                        Uebersetze(u"Wenn das Log bereits QSOs enthält, kann es passieren, dass mehrere oder alle QSOs "
                                   u"doppelt im Log vorhanden sind.") +
                            u"\r\n" + Uebersetze(u"Trotzdem alle hinzufügen?"),
                        false))
                    allehinzufuegen = true;
                else
                    add = true;
                break;
            case 7:
                Prot(u"Import Q 7 " + call);
                grund = Uebersetze(u"Import abgebrochen");
                return false;
            default: break;
        }
        // Brings an answer for all rows, given a moment ago, into the decision for this one.
        skip = skip || alleueberspringen;
        add = add || allehinzufuegen;
        over = over || alleueberschreiben;
    }
    // If several flags are set, skipping goes before adding and adding before overwriting.
    if (skip) {
        grund = Uebersetze(u"QSO existiert bereits, übersprungen");
        return true;
    }
    if (add) {
        if (!Hinzufuegen(l, gespeichert, ersteNr, grund)) return false;
        ausgang = eIQHinzugefuegt;
        return true;
    }
    if (over) {
        if (!Ueberschreiben(l, gespeichert, grund)) return false;
        ausgang = eIQUeberschrieben;
        return true;
    }
    // Reached when the question returned none of the known answers. The QSO is left out and the
    // run goes on.
    grund = Uebersetze(u"QSO existiert bereits, Frage ohne Antwort geschlossen");
    return true;
}
