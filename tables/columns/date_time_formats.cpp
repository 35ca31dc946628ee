#include "tables/columns/date_time_formats.h"

#include "foundation/dates.h"

#include <optional>
#include <utility>

namespace {

String Trimmen(const String& s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] <= u' ') ++a;
    while (b > a && s[b - 1] <= u' ') --b;
    return s.substr(a, b - a);
}

// A day number the date routines can write; an unreadable text gives -1.
bool gueltigerTag(Integer tag) { return tag >= 0 && tag <= 876581; }

// Records the date outputs of a read: a day number that is no valid date is marked -1 and does
// not count as a date.
void setzeTag(TDatumZeitLesen& z, Integer tag) {
    z.IstDatum = gueltigerTag(tag);
    z.IstDatumWert = z.IstDatum ? tag : -1;
}

String Teil(const String& s, size_t pos, size_t n) { return pos < s.size() ? s.substr(pos, n) : String(); }

bool Hat(const String& s, char16_t c) { return s.find(c) != String::npos; }

// Blank before 1-based position `vor` when the character at 1-based position `bei` is `c`.
void LeerVor(String& t, size_t vor, size_t bei, char16_t c) {
    if (bei <= t.size() && t[bei - 1] == c) t.insert(vor - 1, 1, u' ');
}

// Reading pattern of a date sample, with the blanks that line the text up with it.
String DatumMuster(const String& sample, String& t) {
    auto ist = [&](std::initializer_list<const char16_t*> l) {
        for (const char16_t* s : l)
            if (sample == s) return true;
        return false;
    };
    if (ist({u"1.2.99", u"1.2.21"}) || ist({u"1/2/99", u"1/2/21"}) || ist({u"1/2/1999", u"1/2/2021"})) {
        const char16_t c = sample[1];
        const size_t min = sample.size() == 8 ? 7 : 5;
        if (t.size() > min) {
            LeerVor(t, 1, 2, c);
            LeerVor(t, 4, 5, c);
        }
        if (c == u'.') return u"dd.mm.yy";
        return sample.size() == 8 ? u"dd/mm/yyyy" : u"d/m/yy";
    }
    if (ist({u"01.02.99", u"01.02.21"})) return u"DD.MM.yy";
    if (ist({u"01.02.19", u"01.02.20"})) return u"DD.MM.yyyy";
    if (ist({u"01/02/99", u"01/02/21"})) return u"DD/MM/yy";
    if (ist({u"01/02/19", u"01/02/20"})) return u"DD/MM/yyyy";
    if (ist({u"99/2/1", u"21/2/1"})) {
        if (t.size() > 5) {
            LeerVor(t, 4, 5, u'/');
            if (t.size() == 7) t.insert(6, 1, u' ');
        }
        return u"yy/mm/dd";
    }
    if (ist({u"1999/2/1", u"2021/2/1"})) {
        if (t.size() > 7) {
            LeerVor(t, 6, 7, u'/');
            if (t.size() == 9) t.insert(8, 1, u' ');
        }
        return u"yyyy/mm/dd";
    }
    if (ist({u"99/02/01", u"21/02/01"})) return u"yy/MM/DD";
    if (ist({u"99-02-01", u"21-02-01"})) return u"yy-MM-DD";
    if (ist({u"1999/02/", u"2021/02/"})) return u"yyyy/MM/DD";
    if (ist({u"1999-02-", u"2021-02-"})) return u"yyyy-MM-DD";
    if (ist({u"010299", u"010221"})) return u"MMDDyy";
    if (ist({u"310199", u"310121"})) return u"DDMMyy";
    if (ist({u"01021999", u"01022021"})) return u"MMDDyyyy";
    if (ist({u"31011999", u"31012021"})) return u"DDMMyyyy";
    if (ist({u"19990201", u"20210201"})) return u"yyyyMMDD";
    if (ist({u"990201"})) return u"yyMMDD";
    return sample;
}

bool Ziffern(const String& s) {
    for (char16_t c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

Integer Zahl(const String& s, size_t pos, size_t n) {
    Integer v = 0;
    for (size_t i = pos; i < pos + n; ++i) v = v * 10 + (s[i] - u'0');
    return v;
}

// "yyyy-mm-dd" of an eight-digit "yyyymmdd" that names a day of the calendar, straight from its
// digits (what writing its day number back gives); empty for any other text.
String TagAusZiffern(const String& roh) {
    if (roh.size() != 8 || !Ziffern(roh)) return String();
    const Integer j = Zahl(roh, 0, 4), m = Zahl(roh, 4, 2), t = Zahl(roh, 6, 2);
    static constexpr Integer tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || t < 1) return String();
    const bool schalt = (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
    if (t > tage[m - 1] + (m == 2 && schalt ? 1 : 0)) return String();
    String r(10, u'-');
    for (size_t i = 0; i < 4; ++i) r[i] = roh[i];
    r[5] = roh[4];
    r[6] = roh[5];
    r[8] = roh[6];
    r[9] = roh[7];
    return r;
}

// The time of the digits "hhmm" or "hhmmss" (as `muster` reads them) in the form "hh:mm" or
// "hh:mm:ss", straight from its digits; empty for any other text, pattern, form or an hour,
// minute or second out of range.
String ZeitAusZiffern(const String& t, const String& muster, const String& form) {
    const bool mitSek = muster == u"hhmmss";
    if (!(mitSek ? t.size() == 6 : muster == u"hhmm" && t.size() == 4) || !Ziffern(t)) return String();
    const bool formSek = form == u"hh:mm:ss";
    if (!formSek && form != u"hh:mm") return String();
    if (Zahl(t, 0, 2) > 23 || Zahl(t, 2, 2) > 59 || (mitSek && Zahl(t, 4, 2) > 59)) return String();
    String r(formSek ? 8 : 5, u':');
    r[0] = t[0];
    r[1] = t[1];
    r[3] = t[2];
    r[4] = t[3];
    if (formSek) {
        r[6] = mitSek ? t[4] : u'0';
        r[7] = mitSek ? t[5] : u'0';
    }
    return r;
}

} // namespace

String DatumZeitNormieren(TDatumZeitLesen& z, const String& roh, const String& maskiert) {
    return DatumZeitNormieren(z, roh, [&maskiert] { return maskiert; });
}

String DatumZeitNormieren(TDatumZeitLesen& z, const String& roh, const std::function<String()>& maskiert) {
    ToDates& d = Dates();
    char16_t typ = 0;
    String sample;
    // The result where no date or time step gives one: the masked text, worked out only then.
    std::optional<String> ergebnis;
    auto sonst = [&]() { return ergebnis ? std::move(*ergebnis) : maskiert(); };
    if (z.DateiTyp == 9) {
        if (z.Feld == 1) {
            setzeTag(z, d.DateStringToDate(Trimmen(roh), u"yyyy-mm-dd"));
            if (!z.FormatString.empty()) {
                typ = u'd';
                sample = u"dd.mm.yyyy";
            }
        } else if (z.Feld == 44) {
            if (z.FormatString.empty()) {
                if (roh.size() == 4 && !Hat(roh, u':')) ergebnis = roh.substr(0, 2) + u":" + roh.substr(2, 2);
            } else {
                typ = u't';
                sample = u"hh:mm:ss";
            }
        }
    } else {
        typ = z.formattyp;
        sample = z.Sample;
    }

    if (typ == u'D') {
        setzeTag(z, -1);
        if (z.anz == 6 || roh.size() == 6 || roh.size() == 8) {
            // A day of the calendar from 1900 on written "yyyymmdd" is counted from its digits.
            String schnell = z.anz != 6 ? TagAusZiffern(roh) : String();
            if (!schnell.empty() && Zahl(roh, 0, 4) >= 1900 && Zahl(roh, 0, 4) <= 4000) {
                setzeTag(z, d.DMYtoDate(Zahl(roh, 6, 2), Zahl(roh, 4, 2), Zahl(roh, 0, 4)));
                if (z.IstDatum)
                    return z.FormatString.empty() ? schnell : d.DateToDateString(z.IstDatumWert, z.FormatString);
            }
            const Integer tag = d.DateStringToDate(roh, z.anz == 6 ? u"YYMMDD" : u"YYYYMMDD");
            setzeTag(z, tag);
            if (z.IstDatum) {
                String schnell = z.anz != 6 && z.FormatString.empty() ? TagAusZiffern(roh) : String();
                ergebnis = !schnell.empty() ? std::move(schnell)
                           : d.DateToDateString(tag, z.FormatString.empty() ? String(u"yyyy-mm-dd") : z.FormatString);
            }
        }
        return sonst();
    }
    if (typ == u'd') {
        String t = Trimmen(roh);
        const String muster = DatumMuster(sample, t);
        if (z.FormatString.empty()) z.FormatString = u"yyyy-mm-dd";
        const Integer tag = d.DateStringToDate(t, muster);
        setzeTag(z, tag);
        return z.IstDatum ? String(d.DateToDateString(tag, z.FormatString)) : sonst();
    }
    if (typ != u'T' && typ != u't') return sonst();
    if (z.FormatString.empty()) z.FormatString = u"hh:mm";

    if (roh.size() == 5 && roh[2] == u':') sample = u"hh:mm";
    if (sample.empty()) return sonst();
    String t = Trimmen(roh);
    if (!Hat(sample, u'h') && !Hat(sample, u'H')) {
        String muster;
        if (sample == u"01:23") muster = u"hh:mm";
        else if (sample == u"1:23") muster = t.size() == 4 ? u"H:mm" : u"HH:mm";
        else if (sample == u"0123") muster = u"hhmm";
        if (!muster.empty()) return d.TimeToTimeString(d.TimeStringToTime(t, muster), z.FormatString);
        const Integer tag = d.DateStringToDate(t, sample);
        setzeTag(z, tag);
        return z.IstDatum ? String(d.DateToDateString(tag, z.FormatString)) : sonst();
    }
    if (Hat(sample, u':') && !Hat(t, u':')) {
        if (t.size() == 3) t = u"0" + t;
        t = Teil(t, 0, 2) + u":" + Teil(t, 2, 2);
    }
    String muster = sample;
    if (t.size() == 4 && sample == u"hhmmss") muster = sample.substr(0, 4);
    else if (t.size() == 5 && sample == u"hh:mm:ss") muster = sample.substr(0, 5);
    else if (t.size() == 6 && sample == u"hhmm") muster = sample + u"ss";
    else if (t.size() == 8 && sample == u"hh:mm") muster = sample + u":ss";
    if (String schnell = ZeitAusZiffern(t, muster, z.FormatString); !schnell.empty()) return schnell;
    return d.TimeToTimeString(d.TimeStringToTime(t, muster), z.FormatString);
}

String DatumZeitFremdformat(char16_t formattyp, int anz, const String& format, const String& text) {
    ToDates& d = Dates();
    // dBase dates are digits only: zero-padded month and day (the capital pattern pads with blanks)
    if (formattyp == u'D')
        return d.DateToDateString(d.DateStringToDate(text, u"yyyy-mm-dd"), anz == 6 ? u"yymmdd" : u"yyyymmdd");
    if (format.empty()) return text;
    if (formattyp == u'T' || formattyp == u't') {
        if (!Hat(format, u'h') && !Hat(format, u'H')) return text;
        return d.TimeToTimeString(d.TimeStringToTime(text, u"hh:mm"), format);
    }
    // Only date columns are rewritten; a text column keeps its text whatever its format text.
    if (formattyp != u'd') return text;
    const Integer tag = d.DateStringToDate(text, u"yyyy-mm-dd");
    return gueltigerTag(tag) ? String(d.DateToDateString(tag, format)) : text;
}
