/*
 * Turns one field of a log record into text, with a choice of source by the logbook's file kind
 * and a mask that shapes the result. Raw text is fetched first, then passed through the date and
 * time forms or the mask; fields that a kind 9 logbook does not store are looked up in the call
 * list instead. QSOFeldText reads single fields on request, while TQSOFremdZeile takes one foreign
 * record through Lade and then serves many columns from it, keeping the unmasked texts. Both
 * routes catch exceptions, log them and answer with an empty text.
 */
#include "tables/columns/field_read.h"

#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"
#include "tables/columns/date_time_formats.h"
#include "tables/columns/field_text.h"
#include "tables/columns/placeholders.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/qso/qso_feldzugriff.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/qso/zeilen_maske.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"

#include <algorithm>
#include <exception>

namespace {

String trimS(const String& s) { return Strings().trim(s); }

bool nurZiffern(const String& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](Char c) { return c >= u'0' && c <= u'9'; });
}

// A whole number from 1 to 255 written with digits only; 0 otherwise.
Integer schnittZahl(const String& s) {
    if (!nurZiffern(s) || s.size() > 3) return 0;
    Integer n = 0;
    for (Char c : s) n = n * 10 + (c - u'0');
    return n >= 1 && n <= 255 ? n : 0;
}

String form(const String& mask, double v) {
    return AnsiToString(Strings().__Form(qkstring255(StringToAnsi(mask)), v).view());
}

// The extra fields sit in two number ranges: 51 to 56 give M 1 to 6, and 79 to 82 go on with M 7
// to 10 (79 - 72 = 7).
String callDatenText(const TdbCall& c, Integer nr) {
    switch (nr) {
    case 23: return c.ExCall();
    case 24: return c.DIG();
    case 25: return c.AGCW();
    case 26: return c.MF();
    case 27: return c.CallBem();
    default:
        if (nr >= 51 && nr <= 56) return c.M(nr - 50);
        if (nr >= 79 && nr <= 82) return c.M(nr - 72);
        return String();
    }
}

// `basis` has to be trimmed and in capitals already, since only the record's call is converted
// here.
bool stehtAuf(const TdbCall& c, const String& basis) {
    return !basis.empty() && Strings().AnsiUpperCase(trimS(c.Call())) == basis;
}

// Kind 9, a field that the logbook does not store in the QSO: call data or call note of the call.
String CallDatenFeld(const TZuvuzevTs& rec, Integer index, const String& FormatString, TdbQSO* qso,
                     TdbCall* dbCall, TdbCall* dbCallNotiz) {
    const bool notiz = index == 57 || index == 58;
    if (!notiz && !kv::detail::IstCallDatenFeld(index)) return String();
    const String call = AnsiToString(LBFeldLesen9(rec, 2));
    // The lookups go by the base call in capitals, not by the call as logged; without one there is
    // nothing to look for.
    const String basis = Strings().AnsiUpperCase(trimS(Prefix().CallAusCall(call)));
    if (basis.empty()) return String();
    if (notiz) {
        String n;
        if (dbCallNotiz != nullptr) {
            // The caller's note record is read where it stands, so the caller has to place it on
            // the call beforehand.
            n = dbCallNotiz->Notiz();
        } else {
            TdbCall t(eCallCBNotiz, kv::detail::TreiberVon(qso), eDBFlushNein);
            if (t.FindeCall(basis, true)) n = t.Notiz();
        }
        if (index == 57) return n;
        // Field 58 only tells whether there is a note: "C" when the note has more than blanks,
        // else empty.
        return trimS(n).empty() ? String() : String(u"C");
    }
    if (dbCall != nullptr) {
        // The search is skipped when the caller's record already stands on the call, which saves a
        // lookup for repeated fields of one QSO. Otherwise it moves the caller's record.
        if (!stehtAuf(*dbCall, basis) && !dbCall->FindeCall(basis, true)) return String();
        return FormatMaskeAnwenden(FormatString, callDatenText(*dbCall, index));
    }
    TdbCall t(eCallCB, kv::detail::TreiberVon(qso), eDBFlushNein);
    if (!t.FindeCall(basis, true)) return String();
    return FormatMaskeAnwenden(FormatString, callDatenText(t, index));
}

String bureau(const TQSOProjekt* project, TdbQSO* qso, const TZuvuzevTs* record) {
    // These reads go back through QSOFeldText with an empty mask, so the bureau placeholder cannot
    // call itself again.
    const String call = FeldAlsText(project, qso, 2, eLbLog, record);
    String via = FeldAlsText(project, qso, 36, eLbLog, record);
    const String dxcc = FeldAlsText(project, qso, 3, eLbLog, record);
    TdbPrefix p(ePrefix);
    return p.GetQSLBureau(call, via, dxcc, false, nullptr, nullptr);
}

// The raw text of column `index` of a foreign record.
String fremdRoh(const TQSOProjekt& project, const TZuvuzevTs& rec, Byte typ, Integer index) {
    const DBFeld* block = project.DBBlock();
    switch (typ) {
    case 1: return LBFeldLesenFest(rec, block, index, false);
    case 2: return LBFeldLesenGetrennt(rec, project.Trennz(), index, true);
    case 3: return LBFeldLesenFest(rec, block, index, true);
    case 6: return LBFeldLesen6(rec, index);
    case 7: case 14: case 15: case 16: return LBFeldLesenGetrennt(rec, project.Trennz(), index, false);
    default: return String();
    }
}

bool istFremdTyp(Byte typ) { return typ == 1 || typ == 2 || typ == 3 || typ == 6 || typ == 7 || (typ >= 14 && typ <= 16); }
bool istGetrennt(Byte typ) { return typ == 2 || typ == 7 || (typ >= 14 && typ <= 16); }

// The reading state of column `index` (1 to 52) of a foreign record: its column description.
void fremdSpalte(const TQSOProjekt& project, Integer index, TDatumZeitLesen& z) {
    // Columns count from 1, the block from 0. Without a block the type stays 0, and the date and
    // time steps then leave the text to the mask.
    if (const DBFeld* block = project.DBBlock()) {
        const DBFeld& f = block[index - 1];
        z.formattyp = static_cast<char16_t>(static_cast<unsigned char>(f.formattyp));
        z.anz = f.anz;
        z.Sample = AnsiToString(f.Format.view());
    }
}

// The text of a field from its raw text: the mask, the date and time forms, and for dBase
// records the case of the text.
String ausRoh(TDatumZeitLesen& z, const String& roh, const String& FormatString, Byte typ, bool& IstDatum,
              Integer& IstDatumWert) {
    // The mask uses the caller's FormatString and not the one in `z`, because the normalising may
    // write a default date or time form into `z`.
    String s = DatumZeitNormieren(z, roh, [&] { return FormatMaskeAnwenden(FormatString, roh); });
    if (z.IstDatum) {
        IstDatum = true;
        IstDatumWert = z.IstDatumWert;
    } else if (z.IstDatumWert == -1) {
        // -1 is passed on only when a date was tried and failed; for a field with no date step the
        // caller's value stays as it was.
        IstDatumWert = -1;
    }
    if (typ == 1) s = Strings().Konv2MW(s);
    return s;
}

String lesen(const TQSOProjekt* project, TdbQSO* qso, Integer index, const String& FormatString, bool& IstDatum,
             Integer& IstDatumWert, const TZuvuzevTs* record, TdbCall* dbCall, TdbCall* dbCallNotiz) {
    if (project == nullptr) return String();
    if (record == nullptr && qso == nullptr) return String();
    if (!FormatString.empty()) {
        // Placeholders are answered before the column number is checked, so they work with an
        // index of 0 as well.
        if (FormatString == kPlatzhalterQSLManager) return String();
        if (FormatString == kPlatzhalterBureau) return bureau(project, qso, record);
        String ersatz;
        if (EigenerPlatzhalterText(FormatString, ersatz)) return ersatz;
    }
    if (index <= 0) return String();

    const Byte typ = project->DateiTyp();
    if (typ == 5) {
        // Kind 5 has its own record form, taken from the QSO object; a record passed by the caller
        // is not used here.
        if (qso == nullptr || project->ZuvuzevProgramm() != u"KORVANE") return String();
        String s = getQSOA2000(qso->getRecN2000(), index, FormatString, IstDatum, IstDatumWert);
        // No stored date (0) or a day number outside the calendar is no date.
        if (IstDatum && (IstDatumWert < 1 || IstDatumWert > 876581)) {
            IstDatum = false;
            IstDatumWert = -1;
        }
        return s;
    }
    // A record given by the caller goes before the current record of the QSO object.
    const TZuvuzevTs& rec = record != nullptr ? *record : qso->getAktRec();
    TDatumZeitLesen z;
    z.DateiTyp = typ;
    z.Feld = index;
    z.FormatString = FormatString;
    String roh;
    if (typ == 9) {
        // The number is cast to one byte for the read below, so larger ones must be turned away
        // here or they would wrap round to another field.
        if (index > 255 || rec.LBLaenge <= 0) return String();
        if (!project->FeldlisteHat(index))
            return CallDatenFeld(rec, index, FormatString, qso, dbCall, dbCallNotiz);
        roh = AnsiToString(LBFeldLesen9(rec, static_cast<Byte>(index)));
        // Without a mask only the date field and the seconds time have a date or time step.
        if (FormatString.empty() && index != 1 && index != 44) return FormatMaskeAnwenden(FormatString, roh);
    } else {
        if (!istFremdTyp(typ)) return String();
        if (index > 52) return String();
        fremdSpalte(*project, index, z);
        roh = fremdRoh(*project, rec, typ, index);
    }
    return ausRoh(z, roh, FormatString, typ, IstDatum, IstDatumWert);
}

}  // namespace

// Both pointers are kept and not the data behind them, so project and record must stay valid and
// unchanged as long as texts are read. A null project_ marks the line as not loaded, and each read
// then gives an empty text.
bool TQSOFremdZeile::Lade(const TQSOProjekt* project, const TZuvuzevTs* record) {
    project_ = project;
    record_ = record;
    teile_.clear();
    // Clearing the marks is enough to drop the texts of the previous record: werte_ keeps its old
    // strings until a column is read again.
    gelesen_.reset();
    typ_ = project != nullptr && record != nullptr ? project->DateiTyp() : Byte{0};
    if (!istFremdTyp(typ_)) {
        project_ = nullptr;
        return false;
    }
    if (istGetrennt(typ_)) {
        try {
            LBFelderTeileGetrennt(*record, project->Trennz(), typ_ == 2, teile_);
        } catch (...) {
            ProtokolliereAusnahme(u"QSOFeldText");
            project_ = nullptr;
            return false;
        }
    }
    return true;
}

String TQSOFremdZeile::wert(size_t i) const {
    // A record with fewer values than columns gives empty texts for the rest.
    if (i >= teile_.size()) return String();
    const std::string_view t = teile_[i];
    String w(t.size(), u'\0');
    for (size_t k = 0; k < t.size(); ++k) {
        const auto b = static_cast<unsigned char>(t[k]);
        w[k] = b < 0x80 ? static_cast<Char>(b) : AnsiCharToChar(b);
    }
    // Unmasking is needed only where the mask byte occurs, so other values leave early.
    if (t.find(LBMaskeByte) == std::string_view::npos) return w;
    return LBWertDemaskieren(std::move(w), project_->Trennz());
}

// The first read of a column fills its place in werte_, later ones return it. The reference points
// into this object, and its text changes once another record is loaded and the column read again.
const String& TQSOFremdZeile::Text(Integer index) {
    static const String leer;
    if (project_ == nullptr || index <= 0 || index > 52) return leer;
    const size_t i = static_cast<size_t>(index);
    if (gelesen_.test(i)) return werte_[i];
    // Marked before the read, so a column that throws stays empty and is not tried again for this
    // record.
    gelesen_.set(i);
    String& w = werte_[i];
    w.clear();
    try {
        // The cut values stay in place: a read with a mask takes them again.
        String roh = !istGetrennt(typ_) ? fremdRoh(*project_, *record_, typ_, index) : wert(i - 1);
        const DBFeld* block = project_->DBBlock();
        const char f = block != nullptr ? block[index - 1].formattyp : '\0';
        if (f != 'D' && f != 'd' && f != 'T' && f != 't') {
            // No date or time step for this column: the text as the empty mask leaves it.
            if (roh.size() > 1) {
                // Trimmed in place, as trimS trims.
                size_t e = roh.size();
                while (e > 0 && roh[e - 1] <= u' ') --e;
                roh.resize(e);
                size_t a = 0;
                while (a < roh.size() && roh[a] <= u' ') ++a;
                roh.erase(0, a);
            }
            w = std::move(roh);
            if (typ_ == 1) w = Strings().Konv2MW(w);
        } else {
            TDatumZeitLesen z;
            z.DateiTyp = typ_;
            z.Feld = index;
            fremdSpalte(*project_, index, z);
            bool d = false;
            Integer dw = 0;
            w = ausRoh(z, roh, String(), typ_, d, dw);
        }
    } catch (...) {
        ProtokolliereAusnahme(u"QSOFeldText");
        w.clear();
    }
    return w;
}

// Masked texts are worked out anew at each call; only the form without a mask is kept.
String TQSOFremdZeile::Text(Integer index, const String& maske) {
    if (maske.empty()) return Text(index);
    if (project_ == nullptr || index <= 0 || index > 52) return String();
    try {
        // The placeholders as the field reader answers them.
        if (maske == kPlatzhalterQSLManager) return String();
        // The QSO object is null here, so the bureau lookup takes its fields from record_.
        if (maske == kPlatzhalterBureau) return QSOFeldText(project_, nullptr, index, maske, eLbLog, record_);
        String ersatz;
        if (EigenerPlatzhalterText(maske, ersatz)) return ersatz;
        const size_t i = static_cast<size_t>(index);
        const String roh = !istGetrennt(typ_) ? fremdRoh(*project_, *record_, typ_, index) : wert(i - 1);
        TDatumZeitLesen z;
        z.DateiTyp = typ_;
        z.Feld = index;
        z.FormatString = maske;
        fremdSpalte(*project_, index, z);
        bool d = false;
        Integer dw = 0;
        return ausRoh(z, roh, maske, typ_, d, dw);
    } catch (...) {
        ProtokolliereAusnahme(u"QSOFeldText");
    }
    return String();
}

// The same numbers as in callDatenText; a number added to one has to be added to the other.
bool kv::detail::IstCallDatenFeld(Integer nr) {
    return (nr >= 23 && nr <= 27) || (nr >= 51 && nr <= 56) || (nr >= 79 && nr <= 82);
}

enumTreiberTyp kv::detail::TreiberVon(TdbQSO* qso) {
    return qso != nullptr ? qso->getTreiberTyp() : eTreiberSQLite;
}

// Tries the mask forms from the most special to the most general, and a form that does not fit
// falls through to the next. The last two treat the mask as a plain template, so an unknown mask
// still limits the length.
String FormatMaskeAnwenden(const String& FormatString, const String& wert) {
    String r = wert.size() > 1 ? trimS(wert) : wert;
    const String& m = FormatString;
    if (m.empty()) return r;
    // The band lookup gets the untrimmed value.
    if (m == u"BAND") return Baender().Freq2BandName(StringView(wert), eBandnameMitFrageZeichen);
    if (std::all_of(m.begin(), m.end(), [](Char c) { return c == u'9' || c == u',' || c == u'.'; })) {
        String maske = m;
        // Point and comma both become a comma: "99.9" turns into "##,#". The formatted number then
        // runs on to the cut at the mask's length further down.
        for (Char& c : maske) c = c == u'9' ? u'#' : u',';
        r = trimS(form(maske, Strings().Str2Double(wert)));
    }
    const size_t q = m.find(u"QRB");
    if (q != String::npos) {
        // The rest of the mask is the own locator, the value the other one. The distance is given
        // only when both have six characters, otherwise the result is empty.
        const String loc = m.substr(q + 3);
        double entf = 0, beam = 0;
        if (Locator().LocLoc2Entf(loc, r, u"", entf, beam) && trimS(loc).size() == 6 && trimS(r).size() == 6)
            return Strings().Str(entf, 5, 0, u',');
        return String();
    }
    const size_t strich = m.find(u'-');
    if (strich != String::npos) {
        // With the value "ABCDE", "3-" gives the first three characters "ABC", "-3" everything
        // from the third on, "CDE", and "-3-" the third alone, "C". A start behind the end gives
        // an empty text. Where no number from 1 to 255 stands at the dash, as in "yyyy-mm-dd", the
        // mask goes on as a template.
        if (strich == 0) {
            const size_t zweiter = m.find(u'-', 1);
            if (zweiter == String::npos) {
                if (Integer n = schnittZahl(m.substr(1)))
                    return static_cast<size_t>(n) <= r.size() ? r.substr(n - 1) : String();
            } else if (Integer n = schnittZahl(m.substr(1, zweiter - 1))) {
                return static_cast<size_t>(n) <= r.size() ? r.substr(n - 1, 1) : String();
            }
        } else if (Integer n = schnittZahl(m.substr(0, strich))) {
            return r.substr(0, static_cast<size_t>(n));
        }
    }
    if (m.find(u' ') == String::npos) {
        // "hhmm" makes "12:34:56" into "1234:56" by dropping the first colon, and the cut to four
        // characters leaves "1234". "hhmmss" drops two colons and gives "123456".
        const int doppelpunkte = m == u"hhmm" ? 1 : m == u"hhmmss" ? 2 : 0;
        for (int i = 0; i < doppelpunkte; ++i) {
            const size_t p = r.find(u':');
            if (p != String::npos) r.erase(p, 1);
        }
        return r.substr(0, std::min(r.size(), m.size()));
    }
    String aus;
    size_t i = 0;
    // Blanks in the mask are put in, each other mask character takes the next one of the value:
    // "xxx xxx" makes "ABCDEF" into "ABC DEF". The loop ends with the value, so "ABC" gets no
    // blank at its end, and characters beyond the mask are dropped.
    for (Char c : m) {
        if (i >= r.size()) break;
        if (c == u' ') aus.push_back(u' ');
        else aus.push_back(r[i++]);
    }
    return aus;
}

String QSOFeldText(const TQSOProjekt* project, TdbQSO* qso, Integer index, const String& FormatString,
                   enumLbWas eLbWas, bool& IstDatum, Integer& IstDatumWert, const TZuvuzevTs* record,
                   TdbCall* dbCall, TdbCall* dbCallNotiz) {
    (void)eLbWas;
    // Only the flag is reset at the start; IstDatumWert keeps the caller's value unless a date is
    // tried, so it counts only together with the flag.
    IstDatum = false;
    try {
        return lesen(project, qso, index, FormatString, IstDatum, IstDatumWert, record, dbCall, dbCallNotiz);
    } catch (...) {
        ProtokolliereAusnahme(u"QSOFeldText");
    }
    // The read may have set the flag before it threw, and an empty text must not be reported as a
    // date.
    IstDatum = false;
    return String();
}

// For callers that need only the text: the date outputs go into locals and are dropped.
String QSOFeldText(const TQSOProjekt* project, TdbQSO* qso, Integer index, const String& FormatString,
                   enumLbWas eLbWas, const TZuvuzevTs* record, TdbCall* dbCall, TdbCall* dbCallNotiz) {
    bool d = false;
    Integer w = 0;
    return QSOFeldText(project, qso, index, FormatString, eLbWas, d, w, record, dbCall, dbCallNotiz);
}
