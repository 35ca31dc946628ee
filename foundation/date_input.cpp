// Date input and period terms of ToDates: completion of typed dates and times, conversions between
// the date forms, the descending date key, search terms and periods.
#include "foundation/dates.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"

namespace {

using SV = std::u16string_view;

// Each entry maps a set of typed words to the one term that strTest hands back as its result.
struct TSynonyme {
    const char16_t* kanon;
    std::initializer_list<const char16_t*> worte;
};

// The words are written in capitals and without blanks because strTest brings the input into that
// form before it compares: "letzte Woche" becomes "LETZTEWOCHE" and then "VORWOCHE".
const TSynonyme kSynonyme[] = {
    {u"VORTAG", {u"YESTERDAY", u"LASTDAY", u"GESTERN"}},
    {u"AKTTAG", {u"TODAY", u"CURRENTDAY", u"HEUTE", u"JETZT"}},
    {u"VORWOCHE", {u"LASTWEEK", u"VORWOCHE", u"VORIGEWOCHE", u"VORIGENWOCHE", u"VERGANGENEWOCHE",
                   u"VERGANGENENWOCHE", u"LETZTEWOCHE", u"LETZTENWOCHE"}},
    {u"AKTWOCHE", {u"THISWEEK", u"CURRENTWEEK", u"DIESEWOCHE", u"DIESERWOCHE", u"AKTUELLEWOCHE",
                   u"AKTUELLERWOCHE", u"AKTUELLENWOCHE"}},
    {u"VORMONAT", {u"LASTMONTH", u"VORMONAT", u"VORIGENMONAT", u"VORIGERMONAT", u"LETZTENMONAT",
                   u"LETZTERMONAT", u"VERGANGENENMONAT"}},
    {u"AKTMONAT", {u"THISMONTH", u"CURRENTMONTH", u"DIESERMONAT", u"DIESEMMONAT", u"DIESENMONAT",
                   u"AKTUELLERMONAT", u"AKTUELLEMMONAT", u"AKTUELLENMONAT", u"AKTMONAT", u"AKT.MONAT"}},
    {u"VORJAHR", {u"LASTYEAR", u"VORJAHR", u"VORIGENJAHR", u"VORIGESJAHR", u"LETZTESJAHR", u"LETZTEMJAHR",
                  u"LETZTENJAHR", u"VERGANGENESJAHR", u"VERGANGENEMJAHR"}},
    {u"AKTJAHR", {u"THISYEAR", u"CURRENTYEAR", u"DIESESJAHR", u"DIESEMJAHR", u"DIESENJAHR", u"AKTUELLESJAHR",
                  u"AKTUELLEMJAHR", u"AKTUELLENJAHR", u"AKTJAHR", u"AKT.JAHR"}},
};

// An empty text gives false, so a missing part never counts as a number.
bool AllDigits(SV s) {
    if (s.empty()) return false;
    for (Char c : s)
        if (!IsDigit(c)) return false;
    return true;
}
// Gives -1 for an empty text, a character that is no digit, or a number that grows too long. Valid
// values are never negative, so range checks on the result reject the failure too.
Integer Num(SV s) {
    Integer v = 0;
    for (Char c : s) {
        if (!IsDigit(c)) return -1;
        // Checked before multiplying: the largest value let through gives 1000000009, which still
        // fits 32 bits.
        if (v > 100000000) return -1;
        v = v * 10 + (c - u'0');
    }
    return s.empty() ? -1 : v;
}
String Two(Integer v) { return Strings().NullStr(v, 2); }
String Four(Integer v) { return Strings().NullStr(v, 4); }

}  // namespace

// Longer spellings must stand before their own beginnings, because strTest takes the first entry
// contained in the text. With "JAN" before "JANUAR", "JANUAR2020" would leave "UAR2020" as the
// year and be refused. March is listed with both forms of the umlaut, so it matches whichever one
// the capitalised text contains.
const std::array<TMonat, 49> MonatsNamen = {{
    {u"JANUARY", 1}, {u"JANUAR", 1}, {u"JAN.", 1}, {u"JAN", 1},
    {u"FEBRUARY", 2}, {u"FEBRUAR", 2}, {u"FEB.", 2}, {u"FEB", 2},
    {u"M\u00E4RZ", 3}, {u"M\u00C4RZ", 3}, {u"MARCH", 3}, {u"MAR.", 3}, {u"MAR", 3},
    {u"APRIL", 4}, {u"APR.", 4}, {u"APR", 4},
    {u"MAI", 5}, {u"MAY", 5},
    {u"JUNI", 6}, {u"JUNE", 6}, {u"JUN.", 6}, {u"JUN", 6},
    {u"JULI", 7}, {u"JULY", 7}, {u"JUL.", 7}, {u"JUL", 7},
    {u"AUGUST", 8}, {u"AUG.", 8}, {u"AUG", 8},
    {u"SEPTEMBER", 9}, {u"SEPT.", 9}, {u"SEPT", 9}, {u"SEP.", 9}, {u"SEP", 9},
    {u"OKTOBER", 10}, {u"OCTOBER", 10}, {u"OKT.", 10}, {u"OCT.", 10}, {u"OKT", 10}, {u"OCT", 10},
    {u"NOVEMBER", 11}, {u"NOV.", 11}, {u"NOV", 11},
    {u"DEZEMBER", 12}, {u"DECEMBER", 12}, {u"DEZ.", 12}, {u"DEC.", 12}, {u"DEZ", 12}, {u"DEC", 12},
}};

String ToDates::VervollstaendigeDatum(SV leer, bool mitFragezeichen) const {
    if (leer.size() > 10) return String(leer);
    String t = Trim(Strings().CharReplace(leer, u',', u'.'));
    Integer d, m, y;
    DateToDMY(TodayUTC(), d, m, y);
    String Y = mitFragezeichen ? String(u"????") : Four(y);
    String M = mitFragezeichen ? String(u"??") : Two(m);
    String D = Two(d);
    // A single "0" stands for today's day, and "00" below does the same with dots as separators.
    if (t == u"0") return Y + u"-" + M + u"-" + D;
    if (t.size() == 1) return Y + u"." + M + u".0" + t;
    if (t.size() == 2) {
        if (t == u"00") return Y + u"." + M + u"." + D;
        if (t[0] == u'0' || t[0] == u'1' || t[0] == u'2' || t[0] == u'3') return Y + u"." + M + u"." + t;
        return Y + u".0" + t.substr(0, 1) + u".0" + t.substr(1, 1);
    }
    return t;
}

// Brings short times to the form hh:mm: "9,30", "930" and "0930" all become "09:30". Texts of
// other shapes are not checked here and come back as they are after trimming.
String ToDates::VervollstaendigeUhrzeit(SV leer) const {
    String t = Trim(leer);
    if (t.size() > 10) return String(leer);
    t = Strings().CharReplace(t, u',', u'.');
    bool sep = t.find(u':') != String::npos || t.find(u'.') != String::npos;
    // Four characters with a separator are read as one hour digit, the separator and two minute
    // digits.
    if (t.size() == 4 && sep) return u"0" + t.substr(0, 1) + u":" + t.substr(2, 2);
    if (t.size() == 4) return t.substr(0, 2) + u":" + t.substr(2, 2);
    if (t.size() == 3 && t.find(u':') == String::npos) return u"0" + t.substr(0, 1) + u":" + t.substr(1, 2);
    return t;
}

// Cuts by position, counted from 1, and does not look at the separators: "15.03.2024" becomes
// "20240315".
String ToDates::DMY2YMD(SV s) const { return Copy(s, 7, 4) + Copy(s, 4, 2) + Copy(s, 1, 2); }
String ToDates::YMD2DMY(SV s) const { return Copy(s, 7, 2) + u"." + Copy(s, 5, 2) + u"." + Copy(s, 1, 4); }
String ToDates::H_M2HM(SV s) const { return Copy(s, 1, 2) + Copy(s, 4, 2); }
// Accepts "yyyy-mm-dd" and also a text already in German form, since DateStringToDate recognises
// both. A text that is no date comes back as blanks with the two dots kept.
String ToDates::DatumDeutsch(SV s) const {
    // The thread's last two answers: the records of one day turn the same texts one after
    // another, often in two forms.
    struct TLetzte {
        String ein, aus;
        Integer epoch = 0;
        bool da = false;
    };
    thread_local TLetzte letzte[2];
    thread_local size_t naechste = 0;
    // Epoch belongs to the key, because moving the century threshold can change the answer for the
    // same text.
    for (const TLetzte& l : letzte)
        if (l.da && l.epoch == Epoch && s == SV(l.ein)) return l.aus;
    String aus = DateToDateString(DateStringToDate(s, u"yyyy-mm-dd"), u"dd.mm.yyyy");
    TLetzte& l = letzte[naechste];
    // The index alternates between 0 and 1, so a new answer replaces the older of the two. Each
    // thread has its own pair, which makes a lock unnecessary.
    naechste = 1 - naechste;
    l.ein.assign(s);
    l.aus = aus;
    l.epoch = Epoch;
    l.da = true;
    return aus;
}
String ToDates::DatumConvert(SV s) const {
    return DateToDateString(DateStringToDate(s, u"dd.mm.yyyy"), u"yyyy-mm-dd");
}

// Builds a number that falls as time advances, so an ascending numeric sort puts the newest record
// first. 15 March 2024, 09:30 gives 1000000000000 - 202403150930 = 797596849070. Without a usable
// date the result is the full 1000000000000, which is larger than any key of a real date.
String ToDates::GetDatumESC(SV datumsIn, SV zeitsIn) const {
    static const String fest = u"1000000000000";
    try {
        if (datumsIn.empty() && zeitsIn.empty()) return fest;
        String datums = DatumDeutsch(datumsIn);
        // The common shapes, "dd.mm.yyyy" with no time or a time "hh?mm...", read digit by digit;
        // every other text takes the road below.
        auto ziffer = [](Char c) { return c >= u'0' && c <= u'9'; };
        auto ziffern = [&](SV t, std::initializer_list<size_t> an) {
            for (size_t i : an)
                if (!ziffer(t[i])) return false;
            return true;
        };
        // DatumDeutsch leaves blanks where it found no date, so such a text fails the digit test
        // and goes to the slower way below.
        if (datums.size() == 10 && datums[2] == u'.' && datums[5] == u'.' &&
            ziffern(datums, {0, 1, 3, 4, 6, 7, 8, 9}) &&
            (zeitsIn.empty() || (zeitsIn.size() >= 5 && ziffern(zeitsIn, {0, 1, 3, 4})))) {
            Int64 k = 0;
            // The positions are visited as year, month, day and then hour and minute, which makes
            // the number grow with time. A missing time counts as 00:00.
            for (size_t i : {6, 7, 8, 9, 3, 4, 0, 1}) k = k * 10 + (datums[i] - u'0');
            for (size_t i : {0, 1, 3, 4}) k = k * 10 + (zeitsIn.empty() ? 0 : zeitsIn[i] - u'0');
            return ::IntToStr(Int64(1000000000000LL) - k);
        }
        String zeits(zeitsIn);
        auto key = [&]() { return Copy(datums, 7, 4) + Copy(datums, 4, 2) + Copy(datums, 1, 2) + Copy(zeits, 1, 2) + Copy(zeits, 4, 2); };
        String K = key();
        if (K.find(u'.') != String::npos || !Strings().IstZahl(K, false)) return fest;
        // The missing time is filled in only after the first test, so the key has to be built a
        // second time.
        if (zeits.empty()) zeits = u"00:00";
        K = Trim(key());
        // Twelve digits at most keep k below 1000000000000 and the difference above zero.
        if (!AllDigits(K) || K.size() > 12) return fest;
        Int64 k = StrToInt64(K);
        return ::IntToStr(Int64(1000000000000LL) - k);
    } catch (...) {
        return fest;  // a date or time text the routines refuse: it sorts as no date
    }
}

bool ToDates::ValidCompleted(const String& c) const {
    Integer d, m, y;
    DateToDMY(TodayUTC(), d, m, y);
    // The four question marks must be replaced first; the pair for the month would otherwise match
    // inside the year.
    String copy = Strings().strErsetze(c, u"????", Four(y));
    copy = Strings().strErsetze(copy, u"??", Two(m));
    return DateStringToDate(copy, u"yyyy-mm-dd") != BadDate;
}

// Recognises what a search text means and returns its kind: 0 not understood, 1 a date from bare
// digits, 2 a date with separators or a month name, 3 a month or year from bare digits, 4 a named
// period or a month. sresult is set only when the kind is not 0, and for periods it holds a term
// that GetZeitraum can resolve in most cases.
Byte ToDates::strTest(SV s, String& sresult) const {
    ToStrings& st = Strings();
    String T;
    for (Char c : s) {
        if (c == u' ') continue;
        // With all separators turned into dots, the number of dots alone tells the shapes below
        // apart.
        T += (c == u'-' || c == u'\\' || c == u'/') ? u'.' : c;
    }
    if (T.empty()) return 0;
    if (!st.IstZahl(T, false)) {
        T = ::AnsiUpperCase(T);
        // Words are replaced wherever they occur, but the loop after this accepts only a text that
        // then equals a term completely.
        for (const auto& syn : kSynonyme)
            for (const char16_t* w : syn.worte) T = st.strErsetze(T, w, syn.kanon);
        for (const auto& syn : kSynonyme) {
            if (T == syn.kanon) {
                sresult = T;
                return 4;
            }
        }
        // The first month name found settles the outcome, as each path after a hit returns.
        // "15März24" is split into day 15, month 03 and rest "24", and gives "15.03.2024" with
        // kind 2.
        for (const TMonat& mn : MonatsNamen) {
            std::size_t p = T.find(mn.s);
            if (p == String::npos) continue;
            String mm = Two(mn.nr);
            if (T == mn.s) {
                sresult = u"VBMONAT" + mm;
                return 4;
            }
            Integer k = static_cast<Integer>(p) + 1;
            Integer A = 0;
            if (k >= 2) {
                String before = T.substr(0, p);
                if (st.IstZahl(before, false)) {
                    String part = before;
                    std::size_t dot = T.find(u'.');
                    if (dot != String::npos) part = T.substr(0, dot);
                    if (AllDigits(part) && part.size() <= 9) {
                        Integer v = Num(part);
                        if (v >= 1 && v <= 31) A = v;
                    }
                }
                // Something stands before the month name but is no day from 1 to 31, so the whole
                // text is refused.
                if (A == 0) return 0;
            }
            String R = T.substr(p + mn.s.size());
            if (R.size() == 4 && AllDigits(R) && Num(R) >= 1950 && Num(R) <= 2049) {
                sresult = A == 0 ? u"VBMONAT" + mm + R : Two(A) + u"." + mm + u"." + R;
                return A == 0 ? 4 : 2;
            }
            if (R.size() == 2 && AllDigits(R)) {
                // The split at 50 matches the range 1950 to 2049 accepted for four digits: "49" is
                // 2049 and "50" is 1950.
                String year = (Num(R) < 50 ? u"20" : u"19") + R;
                sresult = A == 0 ? u"VBMONAT" + mm + year : Two(A) + u"." + mm + u"." + year;
                return A == 0 ? 4 : 2;
            }
            if (R.empty()) {
                if (A == 0) {
                    sresult = u"VBMONAT" + mm;
                    return 4;
                }
                Integer d, m, y;
                DateToDMY(TodayUTC(), d, m, y);
                sresult = Two(A) + u"." + mm + u"." + Four(y);
                return 2;
            }
            return 0;
        }
        return 0;
    }
    Integer P = 0;
    for (Char c : T)
        if (c == u'.') ++P;
    std::size_t dot = T.find(u'.');
    if (P == 2) {
        // Completion leaves a text with two dots as it stands, so it must already be a date of ten
        // characters to pass the test.
        String C = VervollstaendigeDatum(T, true);
        if (ValidCompleted(C)) {
            sresult = C;
            return 2;
        }
        return 0;
    }
    if (P == 1) {
        // At most two characters may stand before the dot, the room of a month: "3.2024" gives
        // "VBMONAT032024".
        if (dot + 1 <= 3) {
            String after = T.substr(dot + 1);
            if (after.size() == 4) {
                Integer month = Num(T.substr(0, dot)), year = Num(after);
                if (year >= 1950 && year <= 2049 && month >= 1 && month <= 12) {
                    sresult = u"VBMONAT" + Two(month) + Four(year);
                    return 4;
                }
                return 0;
            }
            if (after.size() < 4) {
                String C = VervollstaendigeDatum(T, true);
                if (ValidCompleted(C)) {
                    sresult = C;
                    return 2;
                }
            }
        }
        return 0;
    }
    if (P != 0) return 0;
    if (T.size() == 6 || T.size() == 5) {
        // The last four digits are the year and the one or two before them the month, so "32024"
        // and "032024" mean the same.
        std::size_t ml = T.size() - 4;
        Integer month = Num(T.substr(0, ml)), year = Num(T.substr(ml));
        if (year >= 1950 && year <= 2049 && month >= 1 && month <= 12) {
            sresult = u"VBMONAT" + Two(month) + Four(year);
            return 3;
        }
    } else if (T.size() == 4) {
        Integer v = Num(T);
        // A plausible year is tried first: "2012" is the year 2012 and never month 20.
        if (v >= 1950 && v <= 2049) {
            sresult = u"VBJAHR" + T;
            return 3;
        }
        Integer a = Num(T.substr(0, 2)), b = Num(T.substr(2, 2));
        if (a >= 1 && a <= 31 && b >= 1 && b <= 12) {
            String C = VervollstaendigeDatum(T, true);
            if (ValidCompleted(C)) {
                sresult = C;
                return 1;
            }
        }
        if (a >= 1 && a <= 12) {
            // Two digits each for month and year: "0324" gives "VBMONAT032024".
            sresult = u"VBMONAT" + Two(a) + (b < 50 ? u"20" : u"19") + T.substr(2, 2);
            return 3;
        }
    }
    String C = VervollstaendigeDatum(T, true);
    if (ValidCompleted(C)) {
        // The question marks stay in the result, so the caller can see which parts were not typed.
        sresult = C;
        return 1;
    }
    return 0;
}

// Turns a period term into its first and last day, both included, relative to today's UTC date. An
// unknown term leaves dvon and dbis untouched, so the caller should set them beforehand.
void ToDates::GetZeitraum(SV su, Integer& dvon, Integer& dbis) const {
    const Integer heute = TodayUTC();
    Integer d, m, y;
    DateToDMY(heute, d, m, y);
    auto monat = [&](Integer mm, Integer yy) {
        dvon = DMYtoDate(1, mm, yy);
        // The day before the first of the next month is the last day, whatever the length of the
        // month or the leap year.
        dbis = dvon == BadDate ? BadDate : IncDate(dvon, 0, 1, 0) - 1;
    };
    if (su == u"AKTWOCHE" || su == u"VORWOCHE") {
        // DayOfWeek counts Sunday as 0, which becomes 6 here: Sunday closes the week that began on
        // the Monday before.
        Integer offset = (DayOfWeek(heute) + 6) % 7;  // days since Monday
        dvon = heute - offset;
        if (su == u"VORWOCHE") dvon -= 7;
        dbis = dvon + 6;
    } else if (su == u"AKTMONAT") {
        monat(m, y);
    } else if (su == u"VORMONAT") {
        // January has to step back to December of the previous year.
        monat(m == 1 ? 12 : m - 1, m == 1 ? y - 1 : y);
    } else if (su == u"AKTJAHR" || su == u"VORJAHR") {
        Integer yy = su == u"AKTJAHR" ? y : y - 1;
        dvon = DMYtoDate(1, 1, yy);
        dbis = DMYtoDate(31, 12, yy);
    } else if (su.substr(0, std::min<std::size_t>(su.size(), 6)) == u"VBJAHR" && AllDigits(su.substr(std::min<std::size_t>(su.size(), 6)))) {
        SV rest = su.substr(6);
        dvon = DMYtoDate(1, 1, Num(rest.substr(0, 4)));
        // Eight digits name a span of years: "VBJAHR20202022" runs from 1 January 2020 to 31
        // December 2022. With four digits the same year is used for both ends.
        SV bis = rest.size() > 4 ? rest.substr(4, 4) : rest.substr(0, 4);
        dbis = DMYtoDate(31, 12, Num(bis));
    } else if (su.size() >= 9 && su.substr(0, 7) == u"VBMONAT" && AllDigits(su.substr(7, 2))) {
        Integer mm = Num(su.substr(7, 2));
        // A term without a year, such as "VBMONAT03", means the month in the current year.
        Integer yy = (su.size() >= 13 && AllDigits(su.substr(9, 4))) ? Num(su.substr(9, 4)) : y;
        if (mm < 1 || mm > 12) {
            dvon = dbis = BadDate;
            return;
        }
        monat(mm, yy);
    }
}
