/*
 * Tests and changes the one-character QSL marks kept as text in fields 12 and 13. The marks come
 * from the settings into a TQSLZeichen; pruefe tests a field text against them, and QSLRSNeu works
 * out a new text with setzeMarke as its core. The functions on a table object fetch the text with
 * LbGet and put it back with LbSet. A mark of 0 is unset, and the helpers let it match nothing, so
 * missing settings do no harm to a text. Setting a mark changes the record only, while the label
 * function also writes the row.
 */
#include "tables/qso/qso_qsl.h"

#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"

namespace {

// Passes 0 through, so an unset mark stays unset after the conversion.
Char gross(Char c) { return c == 0 ? Char(0) : AnsiUpperCase(String(1, c))[0]; }
String gross(const String& s) { return AnsiUpperCase(s); }

bool hat(const String& v, Char c) { return c != 0 && v.find(c) != String::npos; }
bool istGenau(const String& v, Char c) { return c != 0 && v.size() == 1 && v[0] == c; }
bool leer(Char c) { return c == 0 || c == u' '; }

// Deletes the first occurrence of c.
void loesche(String& v, Char c) {
    if (c == 0) return;
    const size_t p = v.find(c);
    if (p != String::npos) v.erase(p, 1);
}
// Puts c in place of the first occurrence of m; false when v has no m.
bool ersetze(String& v, Char m, Char c) {
    if (m == 0) return false;
    const size_t p = v.find(m);
    if (p == String::npos) return false;
    v[p] = c;
    return true;
}

// The rule shared by the three cases: marks in order of precedence, clearing or setting one.
void setzeMarke(String& v, Char c, std::initializer_list<Char> marken, bool andereAnhaengen) {
    auto genau = [&] {
        for (Char m : marken)
            if (istGenau(v, m)) return true;
        return false;
    };
    bool istMarke = false;
    for (Char m : marken)
        if (m != 0 && c == m) istMarke = true;
    // Clearing takes back one state only. A text that is just a mark becomes empty; otherwise the
    // first mark in list order that occurs is deleted, so with marks S and J the text "XJS"
    // becomes "XJ".
    if (leer(c)) {
        if (genau()) {
            v.clear();
            return;
        }
        for (Char m : marken)
            if (hat(v, m)) {
                loesche(v, m);
                return;
            }
        return;
    }
    // A character outside the list is no state: it is appended for the paper marks and ignored for
    // the e-mail kind.
    if (!istMarke) {
        if (andereAnhaengen) v += c;
        return;
    }
    if (genau()) {
        v = String(1, c);
        return;
    }
    // The new mark takes the place of the old one, so other characters keep their position: with
    // marks S and J, setting J turns "XS" into "XJ". If no mark is found, J goes in front and "X"
    // becomes "JX".
    for (Char m : marken)
        if (ersetze(v, m, c)) return;
    v.insert(v.begin(), c);
}

const TQSOProjekt* projekt(const TdbQSO& t) { return t.getdbProjectFest(); }

enum class Familie { keine, alt, eigen };
Familie familie(const TdbQSO& t) {
    const TQSOProjekt* p = projekt(t);
    if (p == nullptr) return Familie::keine;
    // The whole name has to match. Any other name gives keine, just like a missing project.
    const String prog = p->ZuvuzevProgramm();
    if (prog == u"KORVANE") return Familie::alt;
    for (const char16_t* e : {u"KORVANE3", u"KORVANE4", u"KORVANE5", u"KORVANE6", u"KORVANE7"})
        if (prog == e) return Familie::eigen;
    return Familie::keine;
}

Char pruefe(const String& text, Integer Wert, Char check, const TQSLZeichen& z) {
    const String v = gross(text);
    if (check != 0) {
        const Char c = gross(check);
        return hat(v, c) ? c : Char(0);
    }
    if (Wert == 12) {
        for (Char c : v)
            if (z.BestaetigtZeichen.find(c) != String::npos) return u'J';
        return 0;
    }
    if (Wert == 13) {
        // An unset V can't match, because hat answers false for 0; the same holds for the sent
        // marks in the loop.
        if (hat(v, gross(z.V))) return u'J';
        for (Char g : z.Gesendet)
            if (hat(v, gross(g))) return u'J';
    }
    return 0;
}

// The marks QSLRSNeu looks at (those of the e-mail kind only for it).
void marken(TQSLZeichen& z, bool email) {
    if (oSetups == nullptr) return;
    const ToSetupQSL& q = *oSetups->getQSL();
    z.B = q.QSLbestaetigt[1];
    z.V = q.QSLversenden[1];
    z.G = q.QSLgesendet[1];
    z.A = q.QSLsentAutoQSL;
    if (email) {
        z.VE = oSetups->QSLversendenEMail();
        z.GE = oSetups->QSLgesendetEMail();
    }
}

}  // namespace

TQSLZeichen QSLZeichenAusSetups() {
    TQSLZeichen z;
    if (oSetups == nullptr) return z;
    marken(z, true);
    const ToSetupQSL& q = *oSetups->getQSL();
    // The settings count the kinds from 1 and the array from 0, so kind 1 lands in Gesendet[0].
    for (size_t i = 1; i <= 5; ++i) z.Gesendet[i - 1] = q.QSLgesendet[i];
    z.BestaetigtZeichen = q.BestaetigtZeichen;
    z.LastDruck = q.LastQSLsentDruck_;
    z.LastEMail = q.LastQSLsentEMail_;
    z.VersendenDruck = q.sQSLversendenDruck_;
    z.VersendenEMail = q.sQSLversendenEMail_;
    return z;
}

String QSLRSNeu(Integer Wert, String v, Char csetzen, Char cloeschen, bool EMail, const TQSLZeichen& z) {
    const Char c = gross(csetzen), d = gross(cloeschen);
    const Char B = gross(z.B), V = gross(z.V), G = gross(z.G), A = gross(z.A);
    if (Wert == 12) {
        if (c != u'N' && c != 0 && c == B) loesche(v, u'N');
        setzeMarke(v, c, {B, u'N'}, true);
    } else if (Wert == 13 && EMail) {
        setzeMarke(v, c, {gross(z.VE), gross(z.GE)}, false);
    } else if (Wert == 13) {
        // N contradicts a to-be-sent or sent mark and has to go first, as setzeMarke replaces only
        // one mark. With V as S and G as J, setting J turns "SN" into "J"; without this step it
        // would be "JN".
        if (c != u'N' && c != 0 && (c == V || c == G)) loesche(v, u'N');
        setzeMarke(v, c, {V, G, A, u'N'}, true);
    }
    // Runs on the finished text and removes one occurrence. The e-mail kind skips it.
    if ((Wert == 12 || Wert == 13) && !EMail && d != 0) loesche(v, d);
    return v;
}

Char getQSLRS(TdbQSO& t, Integer Wert, Char check) {
    if (Wert != 12 && Wert != 13 && check == 0) return 0;
    return pruefe(t.LbGet(Wert), Wert, check, QSLZeichenAusSetups());
}

Char getQSLRS_Prim(TdbQSO& t, Integer Wert, Char check, const TZuvuzevTs& pc) {
    const TQSOProjekt* p = projekt(t);
    if (p == nullptr) return 0;
    // The field access gets a copy, so the caller's record stays out of its reach, and an empty
    // second record.
    TZuvuzevTs r = pc;
    TZuvUzevN2000 leer{};
    TQSOFeldZugriff f(p, r, leer);
    return pruefe(f.LbGet(Wert), Wert, check, QSLZeichenAusSetups());
}

void setQSLRS(TdbQSO& t, Integer Wert, Char csetzen, Char cloeschen, bool EMail) {
    const String v = gross(t.LbGet(Wert));
    const Char c = gross(csetzen);
    // For csetzen 0 hat answers false, so a call that clears the state gets past this test.
    if (hat(v, c)) return;  // the field holds the mark already: nothing is stored
    // Only the marks QSLRSNeu looks at: this runs for every QSO of an export with QSL-sent marks.
    TQSLZeichen z;
    marken(z, EMail);
    t.LbSet(Wert, QSLRSNeu(Wert, v, csetzen, cloeschen, EMail, z));
}

String Label_QSOGet_QSLw(TdbQSO& t) {
    switch (familie(t)) {
    case Familie::keine: return u"NOVAL";
    case Familie::alt: {
        // The step through unsigned char keeps bytes above 127 from turning negative and giving a
        // wrong character.
        const char c = t.getRecN2000().amQSL_w;
        return c == 0 ? String() : String(1, static_cast<Char>(static_cast<unsigned char>(c)));
    }
    case Familie::eigen: break;
    }
    const String v = t.LbGet(13);
    if (v.size() <= 1) return v;
    // With several marks the order here decides: "XSN" shows N, because N is tried before S.
    for (Char c : {u'J', u'N', u'S'})
        if (getQSLRS(t, 13, c) == c) return String(1, c);
    return String();
}

bool Label_LBSet_QSLw(TdbQSO& t, bool email) {
    if (projekt(t) == nullptr) return false;
    const Familie f = familie(t);
    // Nothing is marked or written for such a logbook, and that counts as success.
    if (f == Familie::keine) return true;
    if (f == Familie::alt) {
        TZuvUzevN2000 r = t.getRecN2000();
        r.amQSL_w = 'S';
        t.setRec(r);
    } else {
        const TQSLZeichen z = QSLZeichenAusSetups();
        String v = gross(t.LbGet(13));
        const Char m = gross(email ? z.LastEMail : z.LastDruck);
        if (m != 0 && !hat(v, m)) v += m;
        // The setting is a list with commas, which are skipped so that a comma in the field stays.
        // With "S,A" and J as the sent mark, "S" first becomes "SJ" and then "J".
        auto entferne = [&v](const String& marken) {
            for (Char c : gross(marken))
                if (c != u',') loesche(v, c);
        };
        if (!email && !z.VersendenDruck.empty()) {
            entferne(z.VersendenDruck);
        } else if (email && !z.VersendenEMail.empty()) {
            entferne(z.VersendenEMail);
        } else {
            // Without a list of its own the dispatch removes the single to-be-sent mark, for
            // e-mail its own one if set, and the mark of the automatic run.
            loesche(v, gross(email && z.VE != 0 ? z.VE : z.V));
            loesche(v, gross(z.A));
        }
        t.LbSet(13, v);
    }
    return t.Change(eDBChangeStd);
}
