/*
 * Stores a text into one field of a QSO. QSOFeldSetzen hands over to setzen(), which works on a
 * copy of the current record, lets the writer for the file kind change that copy, and gives it
 * back with setRec only if the writer succeeded. Kinds 1, 5, 6 and 9 have a writer; other kinds
 * answer false. Call-data fields of kinds 5 and 9 go to the call table instead, found there by the
 * QSO's call.
 */
#include "tables/columns/field_write.h"

#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"
#include "tables/columns/date_time_formats.h"
#include "tables/columns/field_read.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_object.h"
#include "tables/qso/qso_feldzugriff.h"
#include "tables/qso/qso_tabelle.h"

#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

String trimS(const String& s) { return Strings().trim(s); }

bool istDatumZeitSpalte(char t) { return t == 'D' || t == 'd' || t == 'T' || t == 't'; }

// The text in the form of a foreign column: date and time columns only.
String spaltenForm(const TQSOProjekt& p, Integer n, const String& text) {
    const DBFeld* block = p.DBBlock();
    if (block == nullptr || n < 1 || n > 52) return text;
    const DBFeld& f = block[n - 1];
    if (!istDatumZeitSpalte(f.formattyp)) return text;
    return DatumZeitFremdformat(static_cast<char16_t>(static_cast<unsigned char>(f.formattyp)), f.anz,
                                AnsiToString(f.Format.view()), text);
}

String basisCall(const String& call) { return Strings().AnsiUpperCase(trimS(Prefix().CallAusCall(call))); }

// Sets call-data field `nr` (numbering of own logbooks) on a positioned call record.
bool setzeCallDaten(TdbCall& c, Integer nr, const String& text) {
    switch (nr) {
    case 23: c.SetExCall(text); return true;
    case 24: c.SetDIG(text); return true;
    case 25: c.SetAGCW(text); return true;
    case 26: c.SetMF(text); return true;
    case 27: c.SetCallBem(text); return true;
    default:
        // Fields 51 to 56 are the slots 1 to 6, and 79 to 82 carry on with 7 to 10, hence the two
        // offsets: 79 - 72 = 7.
        if (nr >= 51 && nr <= 56) {
            c.SetM(nr - 50, text);
            return true;
        }
        if (nr >= 79 && nr <= 82) {
            c.SetM(nr - 72, text);
            return true;
        }
        return false;
    }
}

// Writes a call-data field of `call`: on dbCall (positioned here, saved by the caller) or on a
// call-data table of its own that is saved and freed.
bool callDatenSchreiben(const String& call, Integer nr, const String& text, TdbCall* dbCall) {
    const String basis = basisCall(call);
    if (basis.empty()) return false;
    if (dbCall != nullptr) {
        // A table already standing on the call is not searched again; otherwise the search moves
        // the caller's table. A call that is not found makes the write fail.
        if (Strings().AnsiUpperCase(trimS(dbCall->Call())) != basis && !dbCall->FindeCall(basis, false)) return false;
        return setzeCallDaten(*dbCall, nr, text);
    }
    TdbCall t(eCallCB, eTreiberSQLite, eDBFlushNein);
    if (!t.FindeCall(basis, false)) return false;
    // Change runs only after the field was set, so a number without a call-data field saves
    // nothing.
    return setzeCallDaten(t, nr, text) && t.Change(eDBChangeStd);
}

bool hatItem9(const TZuvuzevTs& rec, Byte nr) {
    const Integer laenge = std::min<Integer>(rec.LBLaenge, LBGroesse);
    Integer p = 0;
    while (p < laenge) {
        const Integer l = rec.LB[p];
        // The length byte counts itself and the tag, so an item with the value ABC has length 5. A
        // length of 0 would keep the walk on the spot, and one past the end would lead out of the
        // record; both end the search.
        if (l < 2 || p + l > laenge) return false;
        if (rec.LB[p + 1] == nr) return true;
        p += l;
    }
    return false;
}

bool schreibe1(const TQSOProjekt& p, TZuvuzevTs& rec, Integer n, const String& text) {
    const DBFeld* block = p.DBBlock();
    if (block == nullptr || n < 1 || n > 52) return false;
    // Byte 0 is the dBase deletion mark, so the columns start at 1. After columns of width 10 and
    // 8, column 3 starts at 19.
    Integer start = 1;
    for (Integer i = 1; i < n; ++i) start += block[i - 1].anz;
    const Byte anz = block[n - 1].anz;
    if (start + anz > LBGroesse) return false;
    Strings().putdbStr(rec.LB + start, anz, spaltenForm(p, n, text));
    return true;
}

bool schreibe6(const TQSOProjekt& p, TZuvuzevTs& rec, Integer n, const String& text) {
    if (n < 1 || n > 50) return false;
    std::vector<std::string> items(50);
    Integer pos = 0;
    for (auto& it : items) {
        if (pos >= LBGroesse) break;
        // A length that runs over the buffer is cut to what is left; items after that stay empty.
        const Integer l = std::min<Integer>(rec.LB[pos], LBGroesse - pos - 1);
        it.assign(reinterpret_cast<const char*>(rec.LB + pos + 1), static_cast<size_t>(l));
        pos += 1 + l;
    }
    std::string neu = StringToAnsi(spaltenForm(p, n, text));
    if (neu.size() > 255) neu.resize(255);
    items[n - 1] = neu;
    // Every item is written back, so that a write keeps the other fields of the record.
    size_t summe = 0;
    // Empty items count too, with one length byte each: one item of 4 bytes and 49 empty ones need
    // 54 bytes. The total is checked before the buffer is cleared.
    for (const auto& it : items) summe += 1 + it.size();
    if (summe > static_cast<size_t>(LBGroesse)) return false;
    std::memset(rec.LB, 0, sizeof rec.LB);
    pos = 0;
    for (const auto& it : items) {
        rec.LB[pos] = static_cast<Byte>(it.size());
        std::memcpy(rec.LB + pos + 1, it.data(), it.size());
        pos += 1 + static_cast<Integer>(it.size());
    }
    rec.LBLaenge = pos;
    return true;
}

bool schreibe9(const TQSOProjekt& p, TZuvuzevTs& rec, Integer nr, const String& text, TdbCall* dbCall) {
    if (nr < 1 || nr > 255) return false;
    std::string a = StringToAnsi(text);
    if (a.size() > static_cast<size_t>(LBWertMax)) a.resize(LBWertMax);
    const Byte tag = static_cast<Byte>(nr);
    if (p.FeldlisteHat(nr)) {
        // Emptying a field that has no item would change nothing and is reported as not written.
        if (a.empty() && !hatItem9(rec, tag)) return false;
        return LBFeldSchreiben9(rec, tag, a) == enumLBSchreiben::eLBGeschrieben;
    }
    if (!kv::detail::IstCallDatenFeld(nr)) return false;
    return callDatenSchreiben(AnsiToString(LBFeldLesen9(rec, 2)), nr, text, dbCall);
}

// Kind 5: the old fixed record of a logbook of the old program.
bool schreibe5(TdbQSO& qso, Integer nr, const String& text) {
    TZuvUzevN2000 alt = qso.getRecN2000();
    bool ok = false;
    if (nr == 25) {
        TdbUSStateCounty c(eUSCounty, qso.getTreiberTyp());
        // The text is read as a two-character state followed by up to nine characters of county;
        // if that finds nothing, the whole text is tried as a county. Only the key of the county
        // found is stored.
        const String st = trimS(text.substr(0, std::min<size_t>(text.size(), 2)));
        const String ct = text.size() > 2 ? trimS(text.substr(2, 9)) : String();
        if (c.FindeStateCounty(st, ct) || c.FindeCounty(trimS(text))) {
            alt.amCountyKZ = StringToAnsi(trimS(c.KZ()));
            ok = true;
        }
    } else if (nr >= 33 && nr <= 43) {
        // Turns 33 to 43 into the call-data numbers of own logbooks: 33 gives 25, 38 gives 51. The
        // result is returned directly, since the QSO record itself has not changed.
        static const Integer kv9[] = {25, 24, 23, 26, 27, 51, 52, 53, 54, 55, 56};
        return callDatenSchreiben(AnsiToString(alt.amCall.view()), kv9[nr - 33], text, nullptr);
    } else if (nr != 9 && nr <= 53) {
        ok = setQSOA2000(alt, nr, text);
    }
    if (ok) qso.setRec(alt);
    return ok;
}

bool setzen(const TQSOProjekt* project, TdbQSO* qso, Integer nr, String text, TdbCall* dbCall) {
    // Applies to every kind before anything is stored: a;b is kept as a,b.
    for (Char& c : text)
        if (c == u';') c = u',';
    if (project == nullptr || qso == nullptr || nr == 0) return false;
    const Byte typ = project->DateiTyp();
    if (typ == 5) {
        if (project->ZuvuzevProgramm() != u"KORVANE") return false;
        return schreibe5(*qso, nr, text);
    }
    TZuvuzevTs rec = qso->getRecKv3();
    bool ok = false;
    switch (typ) {
    case 1: ok = schreibe1(*project, rec, nr, text); break;
    case 6: ok = schreibe6(*project, rec, nr, text); break;
    case 9: ok = schreibe9(*project, rec, nr, text, dbCall); break;
    default: return false;
    }
    if (ok) qso->setRec(rec);
    return ok;
}

}  // namespace

bool QSOFeldSetzen(const TQSOProjekt* project, TdbQSO* qso, Integer nr, const String& text, TdbCall* dbCall) {
    try {
        return setzen(project, qso, nr, text, dbCall);
    } catch (...) {
        ProtokolliereAusnahme(u"QSOFeldSetzen");
    }
    return false;
}
