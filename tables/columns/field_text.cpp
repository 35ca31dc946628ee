/*
 * Builds the display text of one QSO field from what QSOFeldText reads out of the record.
 * FeldAlsText sets up a TFeldText for a single call; its text() picks the index for the logbook's
 * kind, reads the raw text, asks abgeleitet() for a substitute when that is blank, and then shapes
 * times, dates and codes. Derivations read their source fields raw through lies(), not through
 * text(), so band and frequency, or county name and county key, can stand in for each other
 * without endless recursion. QSLZeichenTest searches the finished display text for marks.
 */
#include "tables/columns/field_text.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "tables/columns/column_foreign.h"
#include "tables/columns/column_numbers.h"
#include "tables/columns/field_read.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_object.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <exception>

namespace {

String trimS(const String& s) { return Strings().trim(s); }

// Blanks and control characters count as empty too, so a field padded with blanks still gets its
// derived value.
bool leer(const String& s) {
    for (Char c : s)
        if (c > u' ') return false;
    return true;
}

bool nullZeit() { return oSetups != nullptr && oSetups->getWeitere()->NullZeit; }

String code(Char c) { return c == 0 || c == u' ' ? String() : String(1, c); }

// Upper case and trimmed, so the names handed to spalteMitName have to be written in upper case to
// match.
String spaltenName(const DBFeld& f) { return Strings().AnsiUpperCase(trimS(AnsiToString(f.s.view()))); }

// The column (1 to 52) of the description whose name is one of `namen`; the last match wins.
Integer spalteMitName(const TQSOProjekt& project, std::initializer_list<const char16_t*> namen) {
    const DBFeld* block = project.DBBlock();
    if (block == nullptr) return 0;
    Integer treffer = 0;
    for (Integer i = 0; i < 52; ++i) {
        const String n = spaltenName(block[i]);
        for (const char16_t* name : namen)
            if (n == name) treffer = i + 1;
    }
    return treffer;
}

String zweistellig(String s) { return s.size() == 1 ? u"0" + s : s; }

class TFeldText {
public:
    TFeldText(const TQSOProjekt& p, TdbQSO* qso, enumLbWas was, const TZuvuzevTs* record, TdbCall* dbCall,
              TdbCall* dbCallNotiz, TdbUSStateCounty* dbCounty)
        : p_(p), qso_(qso), was_(was), rec_(record), call_(dbCall), notiz_(dbCallNotiz), county_(dbCounty),
          typ_(p.DateiTyp()) {}

    String text(Byte Wert);

private:
    String lies(Integer index) { return QSOFeldText(&p_, qso_, index, String(), was_, rec_, call_, notiz_); }
    String liesTrim(Integer index) { return trimS(lies(index)); }
    const TLZuvuzev* ll() const { return p_.LogLayout(); }
    Integer freqNr() const {
        if (typ_ == 9) return 18;
        return ll() != nullptr ? ll()->FreqNr : 0;
    }
    Integer bandNr() const {
        if (ll() != nullptr && ll()->BandNr > 0) return ll()->BandNr;
        return typ_ == 9 ? 17 : 0;
    }
    Integer stateNr() const {
        if (ll() != nullptr && ll()->StateNr > 0) return ll()->StateNr;
        return typ_ == 9 ? 8 : 0;
    }
    Integer countyNr() const {
        if (ll() != nullptr && ll()->CountyNr > 0) return ll()->CountyNr;
        return typ_ == 9 ? 9 : 0;
    }
    String zeitAusSpalten(const char16_t* h, const char16_t* m) {
        const String stunde = zweistellig(liesTrim(spalteMitName(p_, {h})));
        const String minute = zweistellig(liesTrim(spalteMitName(p_, {m})));
        // One part alone is enough: hour 7 and minute 5 give 07:05, while hour 7 without a minute
        // gives 07: with nothing after the colon.
        if (stunde.empty() && minute.empty()) return String();
        return stunde + u":" + minute;
    }
    String countyName(const String& kz);
    String countyKZ(const String& state, const String& county);
    String abgeleitet(Byte Wert, const String& s);

    const TQSOProjekt& p_;
    TdbQSO* qso_;
    enumLbWas was_;
    const TZuvuzevTs* rec_;
    TdbCall* call_;
    TdbCall* notiz_;
    TdbUSStateCounty* county_;
    Byte typ_;
};

String TFeldText::countyName(const String& kz) {
    if (county_ != nullptr) {
        // A county table already standing on kz is used as it is; otherwise the search moves the
        // caller's table. A key that is not found is returned itself, so the field shows the key
        // instead of nothing.
        if (trimS(county_->KZ()) == kz || county_->FindeCountyKZ(kz)) return county_->County();
        return kz;
    }
    TdbUSStateCounty t(eUSCounty, kv::detail::TreiberVon(qso_));
    if (t.getDB() != nullptr && t.FindeCountyKZ(kz)) return t.County();
    return kz;
}

String TFeldText::countyKZ(const String& state, const String& county) {
    // Only the stored side is trimmed, so state and county must come in trimmed, as liesTrim gives
    // them.
    auto gleich = [](const String& a, const String& b) {
        return Strings().AnsiUpperCase(trimS(a)) == Strings().AnsiUpperCase(b);
    };
    if (county_ != nullptr) {
        if (county_->getDB() == nullptr) return String();
        if (gleich(county_->State(), state) && gleich(county_->County(), county)) return county_->KZ();
        return county_->FindeStateCounty(state, county) ? county_->KZ() : String();
    }
    TdbUSStateCounty t(eUSCounty, kv::detail::TreiberVon(qso_));
    if (t.getDB() == nullptr) return String();
    return t.FindeStateCounty(state, county) ? t.KZ() : String();
}

String TFeldText::abgeleitet(Byte Wert, const String& s) {
    switch (Wert) {
    case 9: {
        if (typ_ != 9) return s;
        const String kz = liesTrim(50);
        return kz.empty() ? s : countyName(kz);
    }
    // Both fields get a band name here. For field 15, text() turns that name into its code
    // afterwards, so the derivation has to come before the code step.
    case 15: case 17: {
        const String f = liesTrim(freqNr());
        return f.empty() ? s : Baender().Freq2BandName(StringView(f), eBandnameMitFrageZeichen);
    }
    case 18: {
        const String band = liesTrim(bandNr());
        if (band.empty()) return band;
        return Baender().BandName2FreqS(band, lies(16));
    }
    case 28: case 44:
        if (typ_ == 9) return nullZeit() ? String(Wert == 28 ? u"00:00" : u"00:00:00") : s;
        if (typ_ == 5) return s;
        {
            // Hour and minute columns hold no seconds, so field 44 gets them added: 07:05 becomes
            // 07:05:00.
            String t = zeitAusSpalten(u"TIME_ON_H", u"TIME_ON_M");
            if (!t.empty() && Wert == 44) t += u":00";
            return t;
        }
    case 37: {
        String t = typ_ != 5 && typ_ != 9 ? zeitAusSpalten(u"TIME_OFF_H", u"TIME_OFF_M") : s;
        if (t.empty() && nullZeit()) t = u"00:00";
        return t;
    }
    case 40:
        if (typ_ == 5 || typ_ == 9) {
            const String f = liesTrim(typ_ == 5 ? 12 : 41);
            return f.empty() ? s : Baender().Freq2BandName(StringView(f), eBandnameMitFrageZeichen);
        }
        return s;
    case 50: {
        if (typ_ != 9) return s;
        const String county = liesTrim(countyNr());
        if (county.empty()) return s;
        const String kz = countyKZ(liesTrim(stateNr()), county);
        return kz.empty() ? s : kz;
    }
    default: return s;
    }
}

String TFeldText::text(Byte Wert) {
    Integer index = Wert;
    // Own logbooks are read under the field's own number with two exceptions: 14 is worked out
    // from the text of 16, and 28 is the time of 44 cut short below.
    if (typ_ == 9) {
        if (Wert == 14) index = 16;
        else if (Wert == 28) index = 44;
    } else {
        index = p_.GlobCNr2Feldindex(Wert);
    }
    String s = lies(index);

    // Foreign records may hold an ADIF country number here; one that gives no prefix leaves the
    // text as it was read.
    if (Wert == 3 && typ_ != 5 && typ_ != 9) {
        const String pfx = trimS(Prefix().ADIFNr2DXCC(trimS(s)));
        if (!pfx.empty()) s = pfx;
    }
    if (leer(s)) s = abgeleitet(Wert, s);

    // Foreign logs may keep the parts of a call in separate columns: DL in CALLPREFIX and P in
    // SUFFIX turn Q1ABC into DL/Q1ABC/P.
    if (Wert == 2 && typ_ != 5 && typ_ != 9) {
        const String vor = liesTrim(spalteMitName(p_, {u"CALLPREFIX"}));
        const String nach = liesTrim(spalteMitName(p_, {u"SUFFIX", u"CALLSUFFIX", u"BESONDERES"}));
        if (!vor.empty()) s = vor + u"/" + trimS(s);
        if (!nach.empty()) s = trimS(s) + u"/" + nach;
    }
    // Field 22 keeps its outer blanks. The test for an empty text has to come first, since front()
    // and back() need at least one character.
    if (Wert != 22 && !s.empty() && (s.front() <= u' ' || s.back() <= u' ')) s = trimS(s);
    if (Wert == 44 && typ_ == 5 && qso_ != nullptr)
        s = Dates().TimeToTimeString(qso_->getRecN2000().amUTCf, u"hh:mm:ss");

    if (typ_ == 9) {
        switch (Wert) {
        case 28:
            // An hour of one digit gets its zero before the cut to five characters: 9:05:30
            // becomes 09:05:30 and then 09:05. Cutting first would leave 9:05: behind.
            if (s.size() > 1 && s[1] == u':') s = u"0" + s;
            s = s.substr(0, std::min<size_t>(s.size(), 5));
            // Midnight is taken as a missing time and is shown only with the NullZeit setting.
            if (s == u"00:00") s.clear();
            if (s.empty() && nullZeit()) s = u"00:00";
            break;
        case 44: case 37:
            if (s == u"00:00" || s == u":") s.clear();
            if (s.empty() && nullZeit()) s = u"00:00";
            if (Wert == 37) {
                // 00:00:00 passes the test above and becomes 00:00 only by this cut, so the test
                // for midnight is repeated after it.
                s = s.substr(0, std::min<size_t>(s.size(), 5));
                if (s == u"00:00") s.clear();
                if (s.empty() && nullZeit()) s = u"00:00";
            }
            break;
        case 68:
            if (s == u"0") s.clear();
            s = Strings().LeftPad(s, 6);
            break;
        case 59: {
            // The number comes from the given record first, then from the current one of qso; the
            // text read above is dropped.
            const Integer nr = rec_ != nullptr ? rec_->autore : qso_ != nullptr ? qso_->getAutore() : 0;
            s = Strings().Str(nr, 6);
            break;
        }
        case 14: s = code(Modi().GetModeCode(s)); break;
        case 15: s = code(Baender().BandName2Code(s)); break;
        case 1: s = Dates().DatumConvert(s); break;
        case 66: s += lies(87); break;
        default: break;
        }
    } else if (Wert == 14) {
        s = code(Modi().GetModeCode(s));
    } else if (Wert == 15) {
        s = code(Baender().BandName2Code(s));
    }
    return s;
}

}  // namespace

String FeldAlsText(const TQSOProjekt* project, TdbQSO* qso, Byte Wert, enumLbWas eLbWas, const TZuvuzevTs* record,
                   TdbCall* dbCall, TdbCall* dbCallNotiz, TdbUSStateCounty* dbCounty) {
    if (project == nullptr || (qso == nullptr && record == nullptr)) return String();
    try {
        // The object only borrows the project, the record and the tables, so it must not outlive
        // this expression.
        return TFeldText(*project, qso, eLbWas, record, dbCall, dbCallNotiz, dbCounty).text(Wert);
    } catch (...) {
        ProtokolliereAusnahme(u"FeldAlsText");
    }
    return String();
}

String FeldTextNachGlobCNr(const TQSOProjekt* project, TdbQSO* qso, Integer GlobCNr, enumLbWas eLbWas,
                           const TZuvuzevTs* record) {
    if (project == nullptr) return String();
    return QSOFeldText(project, qso, project->GlobCNr2Feldindex(GlobCNr), String(), eLbWas, record);
}

Char QSLZeichenTest(const TQSOProjekt* project, TdbQSO* qso, Byte Wert, enumLbWas eLbWas, Char zeichen,
                    const TZuvuzevTs* record) {
    const String s = FeldAlsText(project, qso, Wert, eLbWas, record);
    if (zeichen != 0) return s.find(zeichen) != String::npos ? zeichen : Char(0);
    if (oSetups == nullptr) return 0;
    const ToSetupQSL& q = *oSetups->getQSL();
    if (Wert == 12) {
        for (Char c : s)
            if (q.BestaetigtZeichen.find(c) != String::npos) return u'J';
        return 0;
    }
    if (Wert == 13) {
        if (q.QSLversenden[1] != 0 && s.find(q.QSLversenden[1]) != String::npos) return u'J';
        // The slots count from 1, and one holding 0 is skipped, so that 0 is not searched for as a
        // mark.
        for (std::size_t i = 1; i <= 5; ++i)
            if (q.QSLgesendet[i] != 0 && s.find(q.QSLgesendet[i]) != String::npos) return u'J';
    }
    return 0;
}
