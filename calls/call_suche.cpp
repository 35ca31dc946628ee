/*
 * Tests the call table's current record against the search text and turns a match into a
 * semicolon-separated hit line. The first and next record methods move the shared table object,
 * and the test reads whatever record it stands on. Deleting or taking over a hit goes the other
 * way: the call is read back from column 1 of the line and looked up again, so the column order
 * ties these methods together. Both also move the table object.
 */
#include "calls/call_suche.h"

#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "tables/calls/call_table.h"
#include "tables/qso/qso_matcher.h"

#include <vector>

TDatenSucheCallCtrl::TDatenSucheCallCtrl(TComponent* aowner, TdbCall* db) : TDatenSucheCtrl(aowner), dbCall(db) {}

// Without a table object the answer is false, so captions and titles fall back to the background
// variant.
bool TDatenSucheCallCtrl::IstCallListe() const { return dbCall && dbCall->getTyp() == eCallCB; }

void TDatenSucheCallCtrl::InitDatenRec(TDatenSucheRec& r) {
    // The base class fills the record first; the settings below then override its values.
    TDatenSucheCtrl::InitDatenRec(r);
    r.lwo2_visible = r.e1_visible = r.e2_visible = r.e3_visible = false;
    r.lwo_visible = true;
    r.lwo_caption =
        IstCallListe()
            ? Uebersetze(u"Die Suche findet in den Feldern \"Call\", \"Name\", \"QTH\", \"Loc\", \"eMail/www\", \"Mitglied\" , "
                         u"\"CallBem\" und \"Geburtsdatum\" statt.")
            : Uebersetze(u"Die Suche findet in den Feldern \"Name\", \"Loc\", \"ExCall2\", \"ExCall3\", \"eMail/www\", "
                         u"\"Mitglied\" und \"Geburtsdatum\" statt.");
    r.ldxcc_visible = r.sapdxcc_visible = r.cdxcc_visible = r.calledxcc_visible = false;
}

void TDatenSucheCallCtrl::gridkopf(String& sKopf, String& sCaption) {
    const bool cb = IstCallListe();
    sCaption = cb ? Uebersetze(u"Call-Liste") : Uebersetze(u"Suche in Call-Hintergrunddaten");
    // One title per value of the hit line, in its order.
    sKopf = Uebersetze(u"Treffer") + u";" + Uebersetze(u"Call") + u";" + Uebersetze(u"Name") + u";" + Uebersetze(u"Loc") + u";" +
            Uebersetze(u"eMail") + u";" + Uebersetze(u"Mitglied") + u";";
    // Only these two columns differ between the variants, so both have nine titles and the date of
    // birth stays last. A change here needs the same change in TrefferZeile.
    sKopf += cb ? Uebersetze(u"QTH") + u";" + Uebersetze(u"QSLvia") : Uebersetze(u"ExCall2") + u";" + Uebersetze(u"ExCall3");
    sKopf += u";" + Uebersetze(u"Geb.datum");
}

bool TDatenSucheCallCtrl::ErsterDatensatz() { return dbCall && dbCall->Erste(1, eDBLimitAll, String()); }
bool TDatenSucheCallCtrl::NaechsterDatensatz() { return dbCall && dbCall->Naechste(true, true); }

// Needs a table object: dbCall is dereferenced unchecked, and PruefeDatensatz has tested it before
// calling.
String TDatenSucheCallCtrl::TrefferZeile(const String& score, bool mitScore) const {
    TdbCall& c = *dbCall;
    // Column 0 is the score, padded or cut to 7 characters; "100%" with the colon and two spaces
    // fills it exactly. Without a score it stays empty, but its semicolon is still written, so the
    // call remains in column 1.
    String z = mitScore ? Strings().PadCut(score + u":  ", 7, true) : String();
    z += u";" + c.Call() + u";" + c.Name() + u";" + c.Loc() + u";" + c.EMailwww() + u";" + c.Mitglied() + u";";
    if (IstCallListe()) z += c.QTH() + u";" + c.QSLvia() + u";";
    else z += c.ExCall2() + u";" + c.ExCall3() + u";";
    return z + c.GebDatum();
}

void TDatenSucheCallCtrl::PruefeDatensatz(TDatenSucheRec& r) {
    if (!dbCall) return;
    TdbCall& c = *dbCall;
    // Search text and text fields are both raised to upper case, so "hans" finds "Hans".
    const String S = Strings().AnsiUpperCase(r.ename_text);
    const bool cb = IstCallListe();
    auto gross = [](const String& s) { return Strings().AnsiUpperCase(s); };
    // The exact pass in its order; the date of birth as stored.
    std::vector<String> genau;
    if (cb)
        genau = {gross(c.Name()), gross(c.Call()), gross(c.QTH()), gross(c.QSLvia()), gross(c.Loc()),
                 c.GebDatum(),    gross(c.EMailwww()), gross(c.Mitglied()), gross(c.CallBem())};
    else
        genau = {gross(c.Name()), gross(c.Call()), gross(c.ExCall2()), gross(c.ExCall3()), gross(c.Loc()),
                 c.GebDatum(),    gross(c.EMailwww()), gross(c.Mitglied())};
    bool treffer = false;
    for (const String& f : genau)
        if (f.find(S) != String::npos) {
            treffer = true;
            break;
        }
    String score = u"100%";
    // Runs only when no field contained the text, so an exact hit keeps its 100%.
    if (!treffer && r.efuzzy_checked) {
        // The similar pass: Call and Name swap places against the exact pass; the order does not
        // change the best score.
        const ToMatchQSO m;
        // Starts below zero so that a field accepted with 0 percent still counts as a hit. With
        // accepted values of 60 and 85 the line shows 85.
        Integer best = -1;
        for (const String& f : genau) {
            Byte p = 0;
            String t;
            if (m.CallAehnlichkeit(S, f, p, t) && p > best) best = p;
        }
        if (best >= 0) {
            treffer = true;
            score = Strings().Str(best, 3) + u"%";
        }
    }
    if (treffer) AddTreffer(r, TrefferZeile(score, r.efuzzy_checked));
}

void TDatenSucheCallCtrl::LoescheEintrag(TStrings& list, Integer index) {
    if (!dbCall || index < 0 || index >= list.Count()) return;
    // The key comes from the displayed line, not from the table's position, which may have moved
    // on since the hit was listed.
    const String call = Trim(Strings().FindeWertCSV(1, list[index], true));
    if (call.empty()) return;
    // Deletes only after a successful search; otherwise the object could still stand on a
    // different record. The list itself is left unchanged here.
    if (dbCall->FindeCall(call, false)) dbCall->Loesche();
}

void TDatenSucheCallCtrl::UebernehmeTreffer(const String& zeile) {
    if (!dbCall) return;
    const String call = Trim(Strings().FindeWertCSV(1, zeile, true));
    // The result of the search is not reported, so the caller has to look at the table object
    // itself.
    if (!call.empty()) dbCall->FindeCall(call, false);
}
