/*
 * Reads and writes single QSO fields as text for several logbook file types. LbGet and LbSet take
 * global field numbers and handle derived fields such as band, short time, county code and
 * distance; Zuvuzev_GetQSOStr and Zuvuzev_SetQSOStr below them take the index within the file and
 * choose the record layout by type. Type 5 uses the fixed old record, type 9 a field list with
 * call book data as a fallback. A read window can keep a split type 9 record for many reads, and a
 * write here makes it split again. Call book, county and QSL route come through replaceable
 * services.
 */
#include "tables/qso/qso_feldzugriff.h"

#include "foundation/dates.h"
#include "foundation/services.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"

#include <algorithm>
#include <cmath>

TQSOFeldDienste& QSOFeldDienste() {
    // One set shared by all users and built at the first call, so it can be filled regardless of
    // the order of static initialisation. A service may be empty, and the code here tests it
    // before calling.
    static TQSOFeldDienste d;
    return d;
}

namespace {

String trimS(const String& s) { return Strings().trim(s); }

String callBasis(const String& call) {
    const auto& r = ReferenzHooks();
    // Without the reference hook the trimmed call serves as its own base.
    return r.CallAusCall ? r.CallAusCall(call) : trimS(call);
}

Byte anzNachkomma() {
    const auto& d = QSOFeldDienste();
    // Two decimals when no service is set; more than 9 are cut to 9.
    Byte n = d.AnzNachkomma ? d.AnzNachkomma() : Byte(2);
    return std::min<Byte>(n, 9);
}

String alsText(std::string_view a) { return AnsiToString(a); }

template <int N>
String qs(const qkstring<N>& q) {
    return AnsiToString(q.view());
}

// An unset flag holds a zero byte and reads as empty text, not as a text containing that byte.
String zeichen(char c) { return c == 0 ? String() : AnsiToString(std::string_view(&c, 1)); }

String form(const String& mask, double v) {
    return AnsiToString(Strings().__Form(qkstring255(StringToAnsi(mask)), v).view());
}

String longIntForm(const String& mask, Integer v) {
    return AnsiToString(Strings().__LongIntForm(qkstring255(StringToAnsi(mask)), v).view());
}

Integer zahl(const String& s) {
    String t = trimS(s);
    // Four digits at most, so stoi cannot overflow. Anything else gives 0, which the callers
    // reject because they accept 1 to 255.
    if (t.empty() || t.size() > 4 || !std::all_of(t.begin(), t.end(), [](Char c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    return static_cast<Integer>(std::stoi(StringToUtf8(t)));
}

// The text formatter of field values by a format text.
String formatF(const String& s, const String& fmt) {
    // A single character is not trimmed, so a lone blank survives. The tests below run from the
    // special words to the general patterns, and a format text that fits none of the early ones
    // falls through to the later ones.
    String r = s.size() > 1 ? trimS(s) : s;
    if (fmt.empty()) return r;
    if (fmt == u"BAND") return Baender().Freq2BandName(StringView(s), eBandnameMitFrageZeichen);
    // A mask of nines: "999.9" becomes "###,#". The formatted number then runs on through the
    // tests below and is finally cut to the length of the format text, here 5.
    if (std::all_of(fmt.begin(), fmt.end(), [](Char c) { return c == u'9' || c == u',' || c == u'.'; })) {
        String mask = fmt;
        for (Char& c : mask) c = c == u'9' ? u'#' : u',';
        r = trimS(form(mask, Strings().Str2Double(s)));
    }
    size_t q = fmt.find(u"QRB");
    if (q != String::npos) {
        // What follows QRB is the own locator and the field value is the other one. A distance
        // comes back only when both have six characters; otherwise the text is empty.
        String eig = fmt.substr(q + 3);
        double e = 0, b = 0;
        if (Locator().LocLoc2Entf(eig, s, u"", e, b) && trimS(eig).size() == 6 && trimS(s).size() == 6)
            return Strings().Str(e, 5, 0, u',');
        return String();
    }
    // A single leading dash means "from this position on": "-3" turns ABCDE into CDE. A position
    // behind the end gives an empty text.
    if (fmt[0] == u'-' && fmt.find(u'-', 1) == String::npos) {
        Integer n = zahl(fmt.substr(1));
        if (n >= 1 && n <= 255) return n <= static_cast<Integer>(r.size()) ? r.substr(n - 1) : String();
    }
    size_t m = fmt.find(u'-');
    if (m != String::npos) {
        String d = fmt.substr(m + 1);
        size_t m2 = d.find(u'-');
        // A number between two dashes picks one character: "-3-" turns ABCDE into C.
        if (m2 != String::npos) {
            d = d.substr(0, m2);
            Integer n = zahl(d);
            if (n >= 1 && n <= 255) return n <= static_cast<Integer>(r.size()) ? r.substr(n - 1, 1) : String();
        }
        Integer n = zahl(d);
        // A number behind a single inner dash is a length: "1-3" turns ABCDE into ABC.
        if (n >= 1 && n <= 255) return r.substr(0, static_cast<size_t>(n));
    }
    // Without a blank the format text only sets the greatest length. For "hhmm" the colon goes
    // first, so 12:34 becomes 1234 and not 12:3.
    if (fmt.find(u' ') == String::npos) {
        if (fmt == u"hhmm") {
            size_t p = r.find(u':');
            if (p != String::npos) r.erase(p, 1);
        }
        return r.substr(0, fmt.size());
    }
    String out;
    size_t i = 0;
    // A blank in the format text inserts a blank, and another character takes over the next one of
    // the value: "xx xxx" turns ABCDE into AB CDE. The loop stops when the value is used up, so no
    // trailing blanks appear.
    for (Char c : fmt) {
        if (i >= r.size()) break;
        if (c == u' ') out.push_back(u' ');
        else out.push_back(r[i++]);
    }
    return out;
}

// The number formatter of frequencies by a mask and a format text.
String formatN(const String& mask, double v, const String& fmt, bool frequenz1) {
    auto prim = [&](const String& mk) {
        // A mask with a decimal mark formats the value as it is; one without is filled with the
        // rounded whole number.
        if (mk.find_first_of(u",.") != String::npos) return form(mk, v);
        return longIntForm(mk, static_cast<Integer>(std::lround(v)));
    };
    if (fmt.empty()) return prim(mask);
    if (fmt == u"BAND") return Baender().Freq2BandName(v, eBandnameNormal);
    String f = fmt;
    for (Char& c : f)
        if (c == u'9') c = u'#';
    // This one mask follows the decimals setting for the first frequency: with 2 decimals,
    // "9999999.9999" ends up as "#####.##". Other masks are taken literally.
    if (frequenz1 && f == u"#######.####" && anzNachkomma() != 4) f = u"#####." + String(anzNachkomma(), u'#');
    return trimS(prim(f));
}

String frequenz(const TReal48& r, const String& fmt, bool frequenz1) {
    double f = Real48ToDouble(r);
    Byte n = anzNachkomma();
    if (f > 0) return formatN(u"#####," + String(n, u'#'), f, fmt, frequenz1);
    // A missing frequency gives blanks as wide as the default mask, five places, the comma and the
    // decimals, so 8 with 2 decimals. Callers that test for emptiness must trim first.
    return String(6 + n, u' ');
}

String callBuch(const String& call, Integer nr, TdbCall* dbCall = nullptr) {
    const auto& d = QSOFeldDienste();
    return d.CallBuchText ? d.CallBuchText(callBasis(call), nr, dbCall) : String();
}

String callNotiz(const String& call) {
    const auto& d = QSOFeldDienste();
    return d.CallNotiz ? d.CallNotiz(callBasis(call)) : String();
}

}  // namespace

// Old-format records ------------------------------------------------------------------------

String getQSOA2000(const TZuvUzevN2000& r, Integer index, const String& FormatString, bool& istdatum,
                   Integer& IstDatumWert) {
    // The index counts the fields of the old record and is not the global field number;
    // GlobCNr2FeldindexN2000 translates between them. Only index 2 reports a date.
    istdatum = false;
    const String& fmt = FormatString;
    ToDates& dt = Dates();
    const String call = qs(r.amCall);
    // Call book field numbers for the indexes 33 to 43: 33 gives 25, 38 gives 51 and 43 gives 56.
    static const Integer callBuchNr[] = {25, 24, 23, 26, 27, 51, 52, 53, 54, 55, 56};
    switch (index) {
    case 1: return formatF(call, fmt);
    case 2:
        istdatum = true;
        IstDatumWert = r.amDatum;
        return dt.DateToDateString(r.amDatum, fmt.empty() ? String(u"yyyy-mm-dd") : fmt.substr(0, 40));
    case 3: return dt.TimeToTimeString(r.amUTCf, fmt.empty() ? String(u"hh:mm") : fmt);
    case 4: return frequenz(r.amFreq1_r48, fmt, true);
    case 5: return formatF(qs(r.amMode), fmt);
    case 6: return formatF(qs(r.amRSTs), fmt);
    case 7: return formatF(qs(r.amRSTr), fmt);
    case 8: return formatF(qs(r.amName), fmt);
    case 9: {
        // The route is not held in this record but asked for by call, date and start time.
        const auto& d = QSOFeldDienste();
        return formatF(d.QSLviaZuQSO ? d.QSLviaZuQSO(call, r.amDatum, r.amUTCf) : String(), fmt);
    }
    case 10: return formatF(qs(r.amRemarks_alt), fmt);
    case 11: {
        String t = dt.TimeToTimeString(r.amUTCt, fmt.empty() ? String(u"hh:mm") : fmt);
        const auto& d = QSOFeldDienste();
        bool nullZeit = d.NullZeit ? d.NullZeit() : false;
        // An end time of midnight counts as not entered unless the service says it is a real time.
        // The test sees the formatted text, so it applies when that reads exactly 00:00.
        if (t == u"00:00" && !nullZeit) return String();
        return t;
    }
    case 12: return frequenz(r.amFreq2_r48, fmt, false);
    case 13: return formatF(qs(r.amSat), fmt);
    case 14: return formatF(qs(r.amMyPwr_alt), fmt);
    case 15: return formatF(qs(r.amLOC), fmt);
    case 16: return formatF(qs(r.amMyAnt_alt), fmt);
    case 17: return formatF(qs(r.amMyTRX_alt), fmt);
    case 18: return formatF(qs(r.amDOK8), fmt);
    case 19: return formatF(qs(r.amSpecial_alt), fmt);
    case 20: return formatF(qs(r.amEigLoc), fmt);
    case 21: return formatF(qs(r.amQTH), fmt);
    case 22: return zeichen(r.amQSL_r);
    case 23: return zeichen(r.amQSL_w);
    case 24: return qs(r.amDXCC);
    case 25: {
        const auto& d = QSOFeldDienste();
        String name;
        // The name is cleared when the lookup fails, so nothing the service may have left in it is
        // shown.
        if (!d.CountyName || !d.CountyName(qs(r.amCountyKZ), name)) name.clear();
        return formatF(name, fmt);
    }
    case 26: return formatF(qs(r.amState), fmt);
    case 27: return formatF(qs(r.amIOTANr), fmt);
    case 28: return formatF(qs(r._amRSTWKD), fmt);
    case 29: return formatF(qs(r.amWAZ), fmt);
    case 30: return formatF(qs(r.amITU), fmt);
    case 31: return formatF(qs(r.amContinent), fmt);
    case 32: return formatF(qs(r.amWAE), fmt);
    case 45: return callNotiz(call);
    case 46: return formatF(qs(r.lcZus), fmt);
    case 47: return Baender().Freq2BandName(Real48ToDouble(r.amFreq1_r48), eBandnameNormal);
    // A mark for lists: "C" when a note exists for the call.
    case 49: return callNotiz(call).empty() ? String() : String(u"C");
    case 50: return qs(r.amLocPref);
    case 51: return zeichen(static_cast<char>(r.selektiert));
    case 52: return zeichen(r.amFestDXCC);
    case 53: return qs(r.amCountyKZ);
    default:
        if (index >= 33 && index <= 43) return formatF(callBuch(call, callBuchNr[index - 33]), fmt);
        return String();
    }
}

bool setQSOA2000(TZuvUzevN2000& r, Integer index, const String& wert) {
    // The indexes that are looked up or worked out, such as 9, 25, 33 to 43, 45, 47 and 49, have
    // no case below and are refused. Texts are stored in the ANSI code page.
    const AnsiString a = StringToAnsi(wert);
    ToDates& dt = Dates();
    // The time of the text (0 for none, -1 not a time); the record's members are packed, so the
    // caller stores it by value.
    auto zeit = [&]() -> Integer {
        // More than five characters are read with seconds. The callers refuse a negative result
        // before they touch the record, so a bad text leaves the stored time alone.
        const Integer t = dt.TimeStringToTime(wert, wert.size() > 5 ? u"hh:mm:ss" : u"hh:mm");
        return wert.empty() ? 0 : t;
    };
    auto ch = [&](char& c) {
        // Only the first character is kept; an empty text stores the zero byte that zeichen()
        // reads back as empty.
        c = a.empty() ? 0 : a[0];
        return true;
    };
    switch (index) {
    case 1: r.amCall = a; return true;
    case 2: {
        if (wert.empty()) {
            r.amDatum = 0;
            return true;
        }
        Integer d = dt.DateStringToDate(wert, u"yyyy-mm-dd");
        // A refused date leaves the stored one unchanged; an empty text, handled above, clears it.
        if (d < 0 || d > 876581) return false;
        r.amDatum = d;
        return true;
    }
    case 3: {
        const Integer t = zeit();
        if (t < 0) return false;
        r.amUTCf = t;
        return true;
    }
    case 4: r.amFreq1_r48 = DoubleToReal48(Strings().Str2Double(wert)); return true;
    case 5: r.amMode = a; return true;
    case 6: r.amRSTs = a; return true;
    case 7: r.amRSTr = a; return true;
    case 8: r.amName = a; return true;
    case 10: r.amRemarks_alt = a; return true;
    case 11: {
        const Integer t = zeit();
        if (t < 0) return false;
        r.amUTCt = t;
        return true;
    }
    case 12: r.amFreq2_r48 = DoubleToReal48(Strings().Str2Double(wert)); return true;
    case 13: r.amSat = a; return true;
    case 14: r.amMyPwr_alt = a; return true;
    case 15: r.amLOC = a; return true;
    case 16: r.amMyAnt_alt = a; return true;
    case 17: r.amMyTRX_alt = a; return true;
    case 18: r.amDOK8 = a; return true;
    case 19: r.amSpecial_alt = a; return true;
    case 20: r.amEigLoc = a; return true;
    case 21: r.amQTH = a; return true;
    case 22: return ch(r.amQSL_r);
    case 23: return ch(r.amQSL_w);
    case 24: r.amDXCC = a; return true;
    case 26: r.amState = a; return true;
    case 27: r.amIOTANr = a; return true;
    case 28: r._amRSTWKD = a; return true;
    case 29: r.amWAZ = a; return true;
    case 30: r.amITU = a; return true;
    case 31: r.amContinent = a; return true;
    case 32: r.amWAE = a; return true;
    case 46: r.lcZus = a; return true;
    case 50: r.amLocPref = a; return true;
    case 51: r.selektiert = a.empty() ? Byte(0) : static_cast<Byte>(a[0]); return true;
    case 52: return ch(r.amFestDXCC);
    case 53: r.amCountyKZ = a; return true;
    default: return false;
    }
}

// Field access --------------------------------------------------------------------------------

bool TQSOFeldZugriff::altformat() const {
    return projekt_ != nullptr && projekt_->DateiTyp() == 5;
}

bool TQSOFeldZugriff::istCallBuchFeld(Integer nr) const {
    // In a type 9 logbook these fields are read from and written to the call book when the field
    // list lacks them.
    return (nr >= 23 && nr <= 27) || (nr >= 51 && nr <= 56) || (nr >= 79 && nr <= 82);
}

void TQSOFeldZugriff::FensterAuf(const std::bitset<256>* feldliste) const {
    if (!fenster_) fenster_ = std::make_unique<TFenster>();
    // Windows may be nested. Only the outermost one resets the state and sets the field list, so a
    // list passed by an inner call has no effect. The list is not copied here and must stay valid
    // until the window closes, because it is read again after a write.
    if (fenster_->offen++ == 0) {
        fenster_->gueltig = false;
        fenster_->listeVon = feldliste;
    }
}

void TQSOFeldZugriff::FensterZu() const {
    // A close without a matching open is ignored, so the counter cannot fall below zero.
    if (fenster_ && fenster_->offen > 0 && --fenster_->offen == 0) {
        fenster_->gueltig = false;
        fenster_->listeVon = nullptr;
    }
}

void TQSOFeldZugriff::FeldlisteNummern(std::bitset<256>& nummern) const {
    if (projekt_ != nullptr)
        projekt_->FeldlisteNummern(nummern);
    else
        nummern.reset();
}

const TQSOFeldZugriff::TFenster* TQSOFeldZugriff::fenster() const {
    TFenster* f = fenster_.get();
    // Without an open window the readers go to the record directly.
    if (f == nullptr || f->offen == 0 || projekt_ == nullptr) return nullptr;
    // The record is split at the first read rather than on opening, and again after a write has
    // cleared the flag. A record changed in another way while the window is open must clear the
    // flag too, or old values are returned.
    if (!f->gueltig) {
        f->anzahl = LBFelderLesen9(*rec_, f->werte, f->gesetzt, f->anzahl);
        if (f->listeVon != nullptr)
            f->liste = *f->listeVon;
        else
            projekt_->FeldlisteNummern(f->liste);
        f->format9 = format9();
        f->gueltig = true;
    }
    return f;
}

String TQSOFeldZugriff::feld9(Byte nr) const {
    if (const TFenster* f = fenster()) return alsText(f->werte[nr]);
    return alsText(LBFeldLesen9(*rec_, nr));
}

bool TQSOFeldZugriff::feldlisteHat(Integer nr) const {
    // The window's bit set has places for 0 to 255; numbers outside that range go to the project.
    if (nr > 0 && nr < 256)
        if (const TFenster* f = fenster()) return f->liste.test(static_cast<size_t>(nr));
    return projekt_ != nullptr && projekt_->FeldlisteHat(nr);
}

namespace {
// Whether the next field read works out if the text is a date: only a caller that asks wants it.
thread_local bool t_mitDatum = true;
}  // namespace

String TQSOFeldZugriff::Zuvuzev_GetQSOStr(Integer index) const {
    bool d = false;
    Integer w = 0;
    // Tells the next call to skip the date test, whose result would be thrown away here.
    t_mitDatum = false;
    return Zuvuzev_GetQSOStr(index, String(), d, w);
}

String TQSOFeldZugriff::Zuvuzev_GetQSOStr(Integer index, const String& FormatString, bool& IstDatum,
                                          Integer& IstDatumWert) const {
    IstDatum = false;
    // The request is taken and reset before any return, so neither an early exit nor a nested read
    // passes it on to a later call.
    const bool mitDatum = t_mitDatum;
    t_mitDatum = true;
    if (projekt_ == nullptr || index <= 0) return String();
    const Byte typ = projekt_->DateiTyp();
    if (typ == 5) return getQSOA2000(*alt_, index, FormatString, IstDatum, IstDatumWert);
    String s;
    if (typ == 9) {
        if (index > 255) return String();
        if (feldlisteHat(index)) {
            s = feld9(static_cast<Byte>(index));
        } else if (istCallBuchFeld(index)) {
            // The call for the lookup is field 2 of the same record.
            s = callBuch(feld9(2), index, dbCall_);
        }
        // Only field 1 is tested for being a date, and only for callers that use the answer. Text
        // that is no valid date is still returned as text.
        if (index == 1 && !s.empty() && mitDatum) {
            Integer d = Dates().DateStringToDate(s, u"yyyy-mm-dd");
            if (d >= 0 && d <= 876581) {
                IstDatum = true;
                IstDatumWert = d;
            }
        }
    } else if (typ == 6) {
        s = LBFeldLesen6(*rec_, index);
    } else if (typ == 1 || typ == 3) {
        s = LBFeldLesenFest(*rec_, projekt_->DBBlock(), index, typ == 3);
    } else if (typ == 2 || typ == 7 || (typ >= 14 && typ <= 16)) {
        s = LBFeldLesenGetrennt(*rec_, projekt_->Trennz(), index, typ == 2);
    }
    return FormatString.empty() ? s : formatF(s, FormatString);
}

bool TQSOFeldZugriff::Zuvuzev_SetQSOStr(Integer index, const String& qsostr) {
    if (projekt_ == nullptr) return false;
    const Byte typ = projekt_->DateiTyp();
    // There is no place to store anything, so an empty text counts as done and any other as
    // failed.
    if (index <= 0) return qsostr.empty();
    if (typ == 5) return setQSOA2000(*alt_, index, qsostr);
    if (typ == 1) {
        if (projekt_->DBBlock() == nullptr || index > 52) return false;
        LBFeldSchreibenFest(*rec_, projekt_->DBBlock(), index, qsostr);
        return true;
    }
    if (typ != 9 || index > 255) return false;
    // The values held by the window no longer match the record after the write below, so the next
    // read has to split it again.
    if (fenster_) fenster_->gueltig = false;
    // A field missing from the list is passed to the call book if it belongs there. Otherwise only
    // an empty text succeeds, since nothing would be lost.
    if (!projekt_->FeldlisteHat(index)) {
        if (istCallBuchFeld(index)) {
            const auto& d = QSOFeldDienste();
            String call = callBasis(alsText(LBFeldLesen9(*rec_, 2)));
            if (d.CallBuchSetzen) return d.CallBuchSetzen(call, index, qsostr, dbCall_);
        }
        return qsostr.empty();
    }
    return LBFeldSchreiben9(*rec_, static_cast<Byte>(index), StringToAnsi(qsostr)) ==
           enumLBSchreiben::eLBGeschrieben;
}

String TQSOFeldZugriff::getADIFPrim(const String& wert) const {
    if (projekt_ == nullptr) return String();
    const DBFeld* b = projekt_->DBBlock();
    Integer index = 0;
    if (b != nullptr) {
        const String gesucht = Strings().AnsiUpperCase(wert);
        // The first of the 52 field names that matches, ignoring case, wins. The index counts from
        // 1, and a name not found leaves 0, for which the read below returns an empty text.
        for (Integer i = 0; i < 52 && index == 0; ++i)
            if (Strings().AnsiUpperCase(AnsiToString(b[i].s.view())) == gesucht) index = i + 1;
    }
    return Zuvuzev_GetQSOStr(index);
}

String BandCodeAusFrequenz(const String& freq) {
    if (freq.empty()) return String();
    const Char c = Baender().Freq2Code(Strings().Str2Double(freq));
    // The band table answers a blank when it knows no code, which callers get as an empty text.
    return c == u' ' ? String() : String(1, c);
}

String ModeCodeAusMode(const String& mode) {
    if (mode.empty()) return String();
    const Char c = Modi().GetModeCode(mode);
    return c == u' ' ? String() : String(1, c);
}

String TQSOFeldZugriff::LbGet(Integer Wert) const {
    if (projekt_ == nullptr) return String();
    if (format9()) {
        // A band that is not stored follows from its frequency: 17 from field 18 and 40 from field
        // 41.
        if ((Wert == 17 || Wert == 40) && !feldlisteHat(Wert)) {
            String f = Zuvuzev_GetQSOStr(Wert == 17 ? 18 : 41);
            return f.empty() ? String() : Baender().Freq2BandName(StringView(f), eBandnameNormal);
        }
        // The short time is cut from the stored long one: 12:34:56 gives 12:34.
        if (Wert == 28) return Zuvuzev_GetQSOStr(44).substr(0, 5);
        if (Wert == 50) {
            // The county code: the stored one, else the county table's code of the QSO's state and
            // county name (the form stores the name).
            String kz = Zuvuzev_GetQSOStr(50);
            if (!trimS(kz).empty()) return kz;
            const auto& d = QSOFeldDienste();
            String code;
            if (d.CountyCode && d.CountyCode(Zuvuzev_GetQSOStr(8), Zuvuzev_GetQSOStr(9), code)) return code;
            return kz;
        }
        if (Wert == 15 && !feldlisteHat(15)) return BandCodeAusFrequenz(Zuvuzev_GetQSOStr(18));
        if (Wert == 14 && !feldlisteHat(14)) return ModeCodeAusMode(Zuvuzev_GetQSOStr(16));
        return Zuvuzev_GetQSOStr(Wert);
    }
    Integer idx = projekt_->GlobCNr2Feldindex(Wert);
    // The old record has no place for the band; its index 47 works it out from the first
    // frequency.
    if (idx == 0 && Wert == 17 && altformat()) return Zuvuzev_GetQSOStr(47);
    return Zuvuzev_GetQSOStr(idx);
}

bool TQSOFeldZugriff::LbGetGespeichert(Integer Wert, String& ziel) const {
    // The fields LbGet works out rather than reads (see there).
    if (Wert <= 0 || Wert > 255 || Wert == 14 || Wert == 15 || Wert == 17 || Wert == 28 || Wert == 40 || Wert == 50)
        return false;
    // A quick way for many reads that needs an open window on a type 9 logbook. False means the
    // caller should use LbGet instead, and the target text is then unchanged.
    const TFenster* f = fenster();
    if (f == nullptr || !f->format9 || !f->liste.test(static_cast<size_t>(Wert))) return false;
    const std::string_view w = f->werte[static_cast<size_t>(Wert)];
    const auto* b = reinterpret_cast<const unsigned char*>(w.data());
    ziel.resize(w.size());
    Char* z = ziel.data();
    unsigned char hoch = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        z[i] = b[i];
        // Collects the high bits of the text. Plain ASCII is finished after this one pass; only
        // when a byte of 0x80 or more occurred does a second pass convert those bytes from the
        // code page.
        hoch |= b[i];
    }
    if (hoch & 0x80)
        for (size_t i = 0; i < w.size(); ++i)
            if (b[i] >= 0x80) z[i] = AnsiCharToChar(b[i]);
    return true;
}

void TQSOFeldZugriff::setzeEntfernung(const String& eigLoc, const String& gegLoc) {
    double e = 0, b = 0;
    if (!Locator().LocLoc2Entf(trimS(eigLoc), trimS(gegLoc), u"", e, b)) e = 0;
    String rem = Strings().AnsiUpperCase(LbGet(29));
    // The way round the other side of the earth: 1500 becomes 38500. The remark in field 29 is
    // read from the record, so it must be stored before the locators for this to take effect.
    if (rem.find(u"LONGPATH") != String::npos) e = 40000 - e;
    Zuvuzev_SetQSOStr(projekt_->GlobCNr2Feldindex(68), Strings().Str(static_cast<Integer>(std::lround(e)), 6));
}

bool TQSOFeldZugriff::LbSet(Integer Wert, String s) {
    if (projekt_ == nullptr) return false;
    const bool f9 = format9();

    // The length of the text decides between short and long time, whichever number the caller
    // used: 12:34 belongs to field 28 and 12:34:56 to field 44.
    if (Wert == 44 && s.size() == 5) Wert = 28;
    if (Wert == 28 && s.size() == 8) Wert = 44;
    if (f9) {
        if (Wert == 28) {
            // Type 9 stores only the long time, so 12:34 is completed to 12:34:00. LbGet cuts it
            // again for field 28.
            Wert = 44;
            if (s.size() == 5) s += u":00";
        }
        if (Wert == 1) {
            s = trimS(s);
            if (!s.empty()) {
                // A text that is no date is refused; the stored date stays.
                Integer d = Dates().DateStringToDate(s, u"yyyy-mm-dd");
                if (d < 0 || d > 876581) return false;
                s = Dates().DatumDeutsch(s);
            }
        }
    }
    // Looked up after the time fields were swapped. The branches below that redirect the number
    // must look it up again, or the text would land in the wrong field.
    Integer index = projekt_->GlobCNr2Feldindex(Wert);
    // A band of an old-format logbook is stored as its frequency.
    if (index == 0 && (Wert == 17 || Wert == 40) && projekt_->ZuvuzevProgramm() == u"KORVANE") {
        index = projekt_->GlobCNr2Feldindex(Wert == 17 ? 18 : 41);
        // The mode takes part in choosing the frequency within the band, so it should be set
        // before the band.
        s = Baender().BandName2FreqS(s, LbGet(16));
    }
    String notizRest;
    if (f9) {
        if (Wert == 50) {
            const auto& d = QSOFeldDienste();
            String name;
            // A known county code is stored as the county's name in field 9, from which LbGet(50)
            // finds the code again. An unknown code stays with field 50.
            if (d.CountyName && d.CountyName(trimS(s), name)) {
                Wert = 9;
                s = name;
                index = projekt_->GlobCNr2Feldindex(9);
            }
        } else if (Wert == 17) {
            Wert = 18;
            index = projekt_->GlobCNr2Feldindex(18);
            s = Baender().BandName2FreqS(s, LbGet(16));
        } else if (Wert == 18) {
            // The decimal mark is the comma: 14.025 becomes 14,025. A text that is still no number
            // is tried as the name of a frequency and kept as typed if that gives nothing.
            std::replace(s.begin(), s.end(), u'.', u',');
            if (!s.empty() && !Strings().IstZahl(s, false)) {
                double f = Baender().FreqName2Freq(s);
                if (f > 0) s = Strings().FloatToStr(f);
            }
        } else if (Wert == 66) {
            // The field takes 250 characters and the rest goes to field 87: a text of 300 is split
            // into 250 and 50.
            if (s.size() > 250) {
                notizRest = s.substr(250);
                s.resize(250);
            }
        }
    }

    bool ergebnis;
    if (altformat() && Wert == 36) {
        ergebnis = Zuvuzev_SetQSOStr(index, s);
    } else if (f9 && index > 0 && index <= 255 && projekt_->FeldlisteHat(index)) {
        // A field of the list: its stored bytes against the new text's, written only when they
        // differ (the same bytes as the text comparison and write below would leave).
        const std::string neu = StringToAnsi(s);
        // Equal bytes count as success and leave the record and the window untouched.
        if (LBFeldLesen9(*rec_, static_cast<Byte>(index)) == neu) {
            ergebnis = true;
        } else {
            if (fenster_) fenster_->gueltig = false;
            ergebnis = LBFeldSchreiben9(*rec_, static_cast<Byte>(index), neu) == enumLBSchreiben::eLBGeschrieben;
        }
    } else {
        String alt_s = Zuvuzev_GetQSOStr(index);
        // An unchanged text succeeds without a write, even for a field that could not be written.
        ergebnis = alt_s != s ? Zuvuzev_SetQSOStr(index, s) : true;
    }

    if (f9 && Wert == 66 && ergebnis) {
        Integer i87 = projekt_->GlobCNr2Feldindex(87);
        // Compared even when there is no rest, so shortening a long text also clears the remainder
        // stored earlier.
        if (Zuvuzev_GetQSOStr(i87) != notizRest) ergebnis = Zuvuzev_SetQSOStr(i87, notizRest);
    }

    if (f9) {
        // The bare locator JO51 is treated like an empty one and gives no distance.
        auto leer = [](const String& t) { return t.empty() || t == u"JO51"; };
        // Field 68 holds the distance and has to follow when either station's locator changes. The
        // new locator is already stored at this point, and the outcome of the distance write does
        // not change the result of this call.
        const Integer i68 = Wert == 6 || Wert == 49 || Wert == 42 ? projekt_->GlobCNr2Feldindex(68) : 0;
        if (Wert == 6) {
            String t = trimS(s);
            if (leer(t)) Zuvuzev_SetQSOStr(i68, String());
            else if (!LbGet(42).empty()) setzeEntfernung(LbGet(42), t);
        } else if (Wert == 49 && LbGet(6).empty()) {
            String t = trimS(s);
            if (leer(t)) Zuvuzev_SetQSOStr(i68, String());
            else if (LbGet(3) != u"DL" && !LbGet(42).empty()) setzeEntfernung(LbGet(42), t);
        } else if (Wert == 42) {
            String t = trimS(s);
            if (t.empty()) {
                Zuvuzev_SetQSOStr(i68, String());
            } else {
                String geg = LbGet(6);
                if (geg.empty()) geg = LbGet(49);
                if (!geg.empty() && LbGet(3) != u"DL") setzeEntfernung(t, geg);
            }
        }
    }

    if (altformat() && Wert == 44) {
        Integer t = Dates().TimeStringToTime(s, u"hh:mm:ss");
        // The range is one day in seconds, 0 to 24 * 3600 - 1.
        if (t >= 0 && t <= 86399) alt_->amUTCf = t;
    }
    return ergebnis;
}

bool TQSOFeldZugriff::LbSetAufLeer(Integer Wert, const String& s) {
    if (projekt_ == nullptr) return false;
    switch (Wert) {
    // These fields are converted, redirected or split by LbSet, or have the distance recomputed
    // after them, so they cannot take the short way below.
    case 1: case 6: case 17: case 18: case 28: case 40: case 42: case 44: case 49: case 50: case 66:
        return LbSet(Wert, s);
    default: break;
    }
    if (s.empty() || !format9() || istCallBuchFeld(Wert)) return LbSet(Wert, s);
    const Integer index = projekt_->GlobCNr2Feldindex(Wert);
    if (index <= 0) return LbSet(Wert, s);
    // Written without reading the old value first, which pays off when a record is filled for the
    // first time. On a filled record the result is the same, but equal values are written again.
    return Zuvuzev_SetQSOStr(index, s);
}

// Project defaults ----------------------------------------------------------------------------

Integer GlobCNr2FeldindexN2000(Integer nr) {
    // Translates a global field number into the index used by getQSOA2000 and setQSOA2000: the
    // call is 2 globally and 1 there. A result of 0 means the record has no such field; band 17 is
    // one of these, and LbGet works it out.
    switch (nr) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 24;
    case 4: return 29;
    case 5: return 31;
    case 6: return 15;
    case 7: return 18;
    case 8: return 26;
    case 9: return 25;
    case 10: return 27;
    case 11: return 32;
    case 12: return 22;
    case 13: return 23;
    case 16: return 5;
    case 18: return 4;
    case 19: return 8;
    case 20: return 21;
    case 21: return 30;
    case 22: return 52;
    // Both time fields share one stored start time; the length of the text decides whether seconds
    // are read.
    case 28: case 44: return 3;
    case 29: return 10;
    case 30: case 45: return 6;
    case 31: return 7;
    case 32: return 14;
    case 33: return 16;
    case 34: return 17;
    case 35: return 13;
    case 36: return 9;
    case 37: return 11;
    case 38: return 19;
    // The second band and the second frequency lead to the same stored frequency.
    case 40: case 41: return 12;
    case 42: return 20;
    case 46: return 46;
    case 47: return 51;
    case 48: return 28;
    case 49: return 50;
    case 50: return 53;
    default: return 0;
    }
}

enumQSORecArt QSORecArt(enumQSO typ) {
    // Names the record layout that goes with a table type. A new type has to be entered here,
    // otherwise it counts as having no record.
    switch (typ) {
    case eQSOLKV3: case eQSOQKV3: case eQSOLKv3_2: case eQSOLDXAW: case eQSOLUndo:
    case eQSODipVorauswahl: case eQSODipAuswahl: case eQSODipEingereicht: case eQSODipBestaetigt:
    case eQSODipGesperrt: case eQSOQKv3_2:
        return enumQSORecArt::eZuvuzev;
    case eQSOLA2000: case eQSOQA2000: return enumQSORecArt::eN2000;
    case eQSOQSLviaKv2: return enumQSORecArt::eQSLvia;
    case eQSOLogNotiz: return enumQSORecArt::eLogNotiz;
    default: return enumQSORecArt::eKeiner;
    }
}
