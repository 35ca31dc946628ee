// The files of an earlier installation, one by one: whether a file is taken over, under which of
// the seven options, into which current folder and under which name, and the folder walk that
// copies them. UI thread.
#include "exchange/import/vorversion.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/calls/call_records.h"
#include "tables/calls/call_table.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"

#include <initializer_list>

namespace {

String Gross(const String& s) { return UpperCase(s); }

// An empty folder stays empty instead of becoming "/", so an unset folder cannot turn into the
// root of the file system further on.
String MitTrenner(const String& s) {
    if (s.empty() || s.back() == u'/') return s;
    return s + u"/";
}

// Two folders are the same when they agree after upper-casing and with a trailing "/" on both, so
// "/Data" equals "/data/". An empty name equals nothing, not even another empty one, so a missing
// folder never triggers the same-folder checks in KopiereOrdner.
bool GleicherOrdner(const String& a, const String& b) {
    return !a.empty() && !b.empty() && Gross(MitTrenner(a)) == Gross(MitTrenner(b));
}

bool Beginnt(const String& s, const String& mit) { return s.size() >= mit.size() && s.compare(0, mit.size(), mit) == 0; }
bool Enthaelt(const String& s, const String& teil) { return s.find(teil) != String::npos; }
// Compares whole strings with case, so the callers pass names that are already upper-cased and the
// lists are written in capitals.
bool EinerVon(const String& s, std::initializer_list<const char16_t*> liste) {
    for (const char16_t* t : liste)
        if (s == t) return true;
    return false;
}

// B: the part of the upper-cased name before its first ".".
String Basis(const String& N) {
    // The cut is at the first dot, so "KVSETUP.OLD.DAT" has the base "KVSETUP" and is judged by
    // the same rules as "KVSETUP.DAT".
    const size_t p = N.find(u'.');
    return p == String::npos ? N : N.substr(0, p);
}
String Endung(const String& N) { return Gross(FileBase().JustExtension(N)); }

bool IstBild(const String& E) { return EinerVon(E, {u"JPG", u"GIF", u"BMP", u"PNG"}); }

// Replaces the first occurrence of von when it stands within the first four characters.
String ErsteZiffer(const String& name, Char von, Char nach) {
    String r = name;
    // Only the first occurrence counts. When it lies at index 4 or later nothing is changed, even
    // if that leaves the digit in the name; this keeps the numbers at the end of a file name out
    // of the exchange.
    const size_t p = r.find(von);
    if (p != String::npos && p < 4) r[p] = nach;
    return r;
}

// The base name of a generation-6 database file, upper-cased ("USERLOGBUCH").
String DBBasis(enumTreiberTabelleGruppe k) {
    // Without the driver list the result is empty, which matches no file that has a base name, so
    // no database is recognised then.
    if (!oSQLiteDriverListe) return String();
    return Basis(Gross(oSQLiteDriverListe->GetDateiName(k)));
}

// The databases of kind 17 that are taken whatever the options say. eTreiberTabDaten is left out
// on purpose of the rule in TabelleUebernommen, which ties it to three options. An entry added
// here also needs a row in the place table of UebernahmeZiel, or the file ends up in Ablage.
constexpr enumTreiberTabelleGruppe kGen6Immer[] = {
    eTreiberTabUserDaten,    eTreiberTabUserCalls,      eTreiberTabUserDatenDX, eTreiberTabUserZuvuzev,
    eTreiberTabUserEinstellungen, eTreiberTabUserDiplom, eTreiberTabUserDiplom2, eTreiberTabUserImport,
    eTreiberTabUserStatistik, eTreiberTabUserStatistik2, eTreiberTabUserContest, eTreiberTabDiplom,
    eTreiberTabContest,      eTreiberTabUpdate,         eTreiberTabUserFotos,   eTreiberTabLabel,
    eTreiberTabUserLabel};

// The folders are read from the settings on each call. A field name without a branch here gives an
// empty string, and the target built from it would be a bare file name without a folder, so a new
// folder needs its own branch.
String Dir(const char16_t* feld) {
    PoSetupDirs d = Setups().getDirs();
    String r;
    const String f = feld;
    if (f == u"DirDaten") r = d->DirDaten;
    else if (f == u"DirEinstellungen") r = d->DirEinstellungen;
    else if (f == u"DirZuvuzev") r = d->DirZuvuzev;
    else if (f == u"DirStatistik") r = d->DirStatistik;
    else if (f == u"DirContest") r = d->DirContest;
    else if (f == u"DirDiplom") r = d->DirDiplom;
    else if (f == u"DirTemp") r = d->DirTemp;
    else if (f == u"DirUpdate") r = d->DirUpdate;
    else if (f == u"DirImport") r = d->DirImport;
    return MitTrenner(r);
}

// The common table of every kind.
bool GemeinsamUebernommen(const TVorversionLauf& l, const String& N, const String& B) {
    // The last step of each kind's rules, reached only when none of the kind's own rules has
    // decided. Fixed names are compared with the base B, numbered families such as "KVLK" and
    // "DXCC" by their beginning in N.
    const TVorversionOptionen& o = l.Optionen;
    if (EinerVon(B, {u"KVQSLM", u"KVQSLO", u"KVPREFEE", u"KVKALENDER"})) return true;
    if (EinerVon(B, {u"KVCNOTE", u"KVLNOTE", u"KVSAT", u"KVFD", u"KVDXCI", u"KVWWVCI"})) return true;
    if (EinerVon(B, {u"KVSETUP", u"KVSETUP2", u"KV6LOGV", u"KV6LC", u"KV6AUSW", u"KVCS"})) return o.Setup;
    if (EinerVon(B, {u"KVL1EE1", u"KVL1EE2", u"KVLABELS", u"KVLABELN"})) return o.Label;
    if (EinerVon(B, {u"KVKK", u"KVKZ", u"KVCCL"}) || Beginnt(N, u"KVLK")) return o.Contest;
    if (Beginnt(N, u"DXCC")) return true;
    return false;
}

// The first matching rule decides. A table whose option is off therefore returns false at once and
// is not offered to the later rules. A kind that none of the three blocks knows takes no table at
// all.
bool TabelleUebernommen(const TVorversionLauf& l, const String& N, const String& B) {
    const TVorversionOptionen& o = l.Optionen;
    if (l.Art == 3 || l.Art == 11) {
        if (Beginnt(N, u"OLB") || Beginnt(N, u"LB99") || Beginnt(N, u"LBKV")) return true;
        if (B == ToDatCall::GetDatName(eCallCBKv2) || B == u"KVPRO") return true;
        if (B == ToDatDOKLDK::GetDatName(eDOKKv2)) return o.DOK;
        if (B == ToDatIOTA::GetDatName(eIOTAKV2)) return o.IOTA;
        if (B == ToDatCall::GetDatName(eCallHGKv2)) return o.Mitglied;
        if (B == u"KVSTATL") return o.Setup;
        if (B == u"KVSTN" || B == u"KVQSLVIA") return true;
        return GemeinsamUebernommen(l, N, B);
    }
    if (l.Art == 4 || l.Art == 5 || l.Art == 13) {
        const Char d = l.Ziffer;
        // The names below are written with the digit 6 and turned into those of the old
        // generation. For kind 4 the digit is '3', so "KV6PRO" is compared as "KV3PRO" and "LB6"
        // as "LB3". "LBKV6" is compared without this step.
        auto V = [d](const String& n) { return DateinameAlsVersion(n, d); };
        if (N.substr(0, 3) == V(u"LB6")) return true;
        if (Beginnt(N, u"LBKV6")) return true;
        if (l.Art == 5 && Beginnt(N, u"KVST")) return true;
        if (B == V(ToDatCall::GetDatName(eCallCB)) || B == V(u"KV6PRO")) return true;
        if (B == V(ToDatDOKLDK::GetDatName(eDOK)) || B == V(ToDatDOKLDK::GetDatName(eLDK))) return o.DOK;
        if (B == V(ToDatIOTA::GetDatName(eIOTAStd))) return o.IOTA;
        if (B == V(ToDatCall::GetDatName(eCallHG))) return o.Mitglied;
        if (B == V(u"KV6STATL")) return o.Setup;
        if (B == V(u"KV6STN")) return true;
        if (EinerVon(B, {u"KVDIPA", u"KVDIPAN", u"KVDIPFEI", u"KVDIPFEN", u"KVDIPREI", u"KVDIPD", u"KVDIPDT"}))
            return true;
        if (B == V(u"KV6QSL")) return true;
        if (EinerVon(B, {u"KVDIPT", u"KVDIPTE", u"KVDIPEIG"})) return true;
        if (IstDiplomDatei(B)) return true;
        return GemeinsamUebernommen(l, N, B);
    }
    if (l.Art == 17) {
        for (enumTreiberTabelleGruppe k : kGen6Immer)
            if (B == DBBasis(k)) return true;
        // This database belongs to three options together: one of them is enough to copy the whole
        // file, and only with all three off is it left behind.
        if (B == DBBasis(eTreiberTabDaten)) return o.DOK || o.IOTA || o.Mitglied;
        return GemeinsamUebernommen(l, N, B);
    }
    return false;
}

}  // namespace

Char VorversionZiffer(Byte art) {
    switch (art) {
    case 4: return u'3';
    case 5: return u'4';
    case 13: return u'5';
    default: return 0;
    }
}

bool IstDiplomDatei(const String& B) {
    // The length test comes first because the indexes up to 7 are read without a further check.
    // Index 6 is not looked at: "D12345XA" and "D12345-A" both pass, while "D1234XXA" fails at
    // index 5. The letters are compared as capitals.
    if (B.size() != 8 || B[0] != u'D') return false;
    for (size_t i = 1; i <= 5; ++i)
        if (B[i] < u'0' || B[i] > u'9') return false;
    return B[7] == u'A' || B[7] == u'B' || B[7] == u'E' || B[7] == u'G' || B[7] == u'V';
}

// A digit of 0, as VorversionZiffer gives for kinds without one, leaves the name as it is.
String DateinameAlsVersion(const String& name, Char d) { return d ? ErsteZiffer(name, u'6', d) : name; }

String DateinameNachVersion5(const String& name) {
    // The exchanges run one after the other on the same name: "KV3PRO" becomes "KV5PRO" in the
    // first and has no "4" for the second. In "LB300040.DAT" the "4" stands at index 6 and stays,
    // giving "LB500040.DAT".
    String r = ErsteZiffer(ErsteZiffer(name, u'3', u'5'), u'4', u'5');
    if (r == u"KORVANE4") r = u"KORVANE5";
    return r;
}

String DateinameNachVersion7(const String& name) {
    String r = ErsteZiffer(ErsteZiffer(ErsteZiffer(name, u'3', u'7'), u'4', u'7'), u'5', u'7');
    // The digit of these names stands at index 7, out of reach of ErsteZiffer, so they are
    // compared whole. With an extension attached they do not match.
    if (r == u"KORVANE4" || r == u"KORVANE5" || r == u"KORVANE6") r = u"KORVANE7";
    return r;
}

String ZuvuzevangabeNachVersion7(const String& text) {
    String r = ErsteZiffer(ErsteZiffer(ErsteZiffer(text, u'3', u'7'), u'4', u'7'), u'5', u'7');
    // The branches exclude each other, so the result of one is not exchanged again by the next.
    if (r == u"KORVANE4") r = u"KORVANE7";
    else if (r == u"KORVANE5" || r == u"KORVANE6") r = u"KORVANE67";
    return r;
}

bool IstUebernahmeDatei(const TVorversionLauf& l, const String& N, Int64 groesse, bool mitZiel, bool ausserhalb) {
    // Empty files are refused before any name rule, so they cannot replace a filled file of the
    // current installation.
    if (groesse <= 0) return false;
    const String B = Basis(N);
    const String E = Endung(N);
    const bool neuere = l.Art == 4 || l.Art == 5 || l.Art == 13 || l.Art == 17;
    if (neuere) {
        if (EinerVon(N, {u"KVCLUSTERMACROS.TXT", u"KVCLUSTERTEXT.TXT", u"KVCLUSTERALARMVIP.TXT",
                         u"VUZIDADUVEDIVEDURADAV.TXT", u"TELNET.CSV", u"REMARKS.TXT"}))
            return true;
        // The text may stand anywhere in the name, not only at its end: "LISTE.TXT.BAK" is taken
        // as well. These files skip the options and the table rules below.
        for (const char16_t* t : {u".EXP", u".LSL", u".LSQ", u".LSD", u".LSE", u".TS3", u".TS", u".TXT", u".RTF", u"KEYER_"})
            if (Enthaelt(N, t)) return true;
    }
    // Has to stand before the table rules: they go by the base name and would otherwise let a
    // "KVQSLM.DAT" of kind 17 through. Files accepted by the name lists above have already left
    // the function.
    if (l.Art == 17 && EinerVon(E, {u"IX", u"DAT", u"DIA"})) return false;
    // A picture needs a target folder, because UebernahmeZiel puts it there under its own name.
    // From outside the old data folder it is taken only with the option Bilder; inside, the option
    // does not matter.
    if (IstBild(E)) return mitZiel && !(ausserhalb && !l.Optionen.Bilder);
    if (EinerVon(E, {u"DB", u"DAT", u"RTF"})) return TabelleUebernommen(l, N, B);
    return false;
}

String UebernahmeZiel(const TVorversionLauf& l, const String& listed, const String& zielOrdner) {
    const String N = Gross(listed);
    const String B = Basis(N);
    const String E = Endung(N);
    // The target starts with the fallback folder and is overwritten by each rule that matches, so
    // the last matching rule wins. The order of the rules below is therefore part of the result.
    String T = l.Ablage + N;
    const String ziel = MitTrenner(zielOrdner);
    // Pictures, and for kind 17 everything but databases, keep their listed spelling and their
    // place in the folder tree. It is only a better default: a name rule further down still moves
    // the file.
    if (!zielOrdner.empty() && (IstBild(E) || (l.Art == 17 && E != u"DB"))) T = ziel + listed;
    auto nach = [&T](const char16_t* feld, const String& name) { T = Dir(feld) + name; };

    if (l.Art == 3 || l.Art == 11) {
        // These tables go into the import folder under their old names, because the take-over of
        // second-generation data looks for them there. Files beginning with "OLB" match no rule
        // and stay in Ablage.
        if (Beginnt(N, u"LB99") || Beginnt(N, u"LBKV") ||
            EinerVon(B, {u"KVPRO", u"KVSTATL", u"KVSTN", u"KVQSLVIA"}) || B == ToDatCall::GetDatName(eCallCBKv2) ||
            B == ToDatDOKLDK::GetDatName(eDOKKv2) || B == ToDatIOTA::GetDatName(eIOTAKV2) ||
            B == ToDatCall::GetDatName(eCallHGKv2))
            nach(u"DirImport", N);
    } else if (l.Art == 4 || l.Art == 5 || l.Art == 13) {
        const Char d = l.Ziffer;
        auto V = [d](const String& n) { return DateinameAlsVersion(n, d); };
        // The name in the current numbering, for the files that are opened under it later. For
        // kind 4, "LB300012.DAT" matches "LB3" and goes to DirZuvuzev as "LB700012.DAT".
        const String N7 = DateinameNachVersion7(N);
        if (N.substr(0, 3) == V(u"LB6")) nach(u"DirZuvuzev", N7);
        if ((l.Art == 5 || l.Art == 13) && Beginnt(N, u"KVST")) nach(u"DirStatistik", N7);
        if (Beginnt(N, u"LBKV6")) nach(u"DirZuvuzev", N7);
        if (B == V(ToDatCall::GetDatName(eCallCB)) || B == V(u"KV6PRO")) nach(u"DirZuvuzev", N7);
        if (B == V(ToDatDOKLDK::GetDatName(eDOK)) || B == V(ToDatDOKLDK::GetDatName(eLDK)) ||
            B == V(ToDatIOTA::GetDatName(eIOTAStd)) || B == V(ToDatCall::GetDatName(eCallHG)))
            nach(u"DirDaten", N7);
        if (B == V(u"KV6STATL")) nach(u"DirStatistik", N7);
        if (B == V(u"KV6STN") || B == V(u"KV6QSL")) nach(u"DirDaten", N7);
        if (EinerVon(B, {u"KVDIPA", u"KVDIPAN", u"KVDIPFEI", u"KVDIPFEN", u"KVDIPREI", u"KVDIPD", u"KVDIPDT"}))
            nach(u"DirDiplom", N);
        if (IstDiplomDatei(B)) nach(u"DirDiplom", l.Art == 4 ? DateinameNachVersion5(N) : N7);
        if (B == u"KVCLUSTERMACROS" || B == u"TELNET") nach(u"DirEinstellungen", N);
        if (B == u"KVCLUSTERTEXT") nach(u"DirTemp", N);
        if (B == u"REMARKS") nach(u"DirDaten", N);
        if ((l.Art == 4 || l.Art == 13) &&
            (Enthaelt(N, u".EXP") || Enthaelt(N, u".LSL") || Enthaelt(N, u".LSQ") || Enthaelt(N, u".LSD") ||
             Enthaelt(N, u".LSE")))
            nach(u"DirEinstellungen", N);
    } else if (l.Art == 17) {
        struct TOrt {
            enumTreiberTabelleGruppe k;
            const char16_t* feld;
        };
        // Covers each database of kGen6Immer and eTreiberTabDaten in addition. A database accepted
        // by TabelleUebernommen but not listed here would be copied to Ablage.
        static constexpr TOrt orte[] = {
            {eTreiberTabUserDaten, u"DirDaten"},         {eTreiberTabUserDatenDX, u"DirDaten"},
            {eTreiberTabUserImport, u"DirDaten"},        {eTreiberTabUserFotos, u"DirDaten"},
            {eTreiberTabLabel, u"DirDaten"},             {eTreiberTabUserLabel, u"DirDaten"},
            {eTreiberTabDaten, u"DirDaten"},             {eTreiberTabUserCalls, u"DirZuvuzev"},
            {eTreiberTabUserZuvuzev, u"DirZuvuzev"},     {eTreiberTabUserEinstellungen, u"DirEinstellungen"},
            {eTreiberTabUserDiplom, u"DirDiplom"},       {eTreiberTabUserDiplom2, u"DirDiplom"},
            {eTreiberTabDiplom, u"DirDiplom"},           {eTreiberTabUserStatistik, u"DirStatistik"},
            {eTreiberTabUserStatistik2, u"DirStatistik"}, {eTreiberTabUserContest, u"DirContest"},
            {eTreiberTabContest, u"DirContest"},         {eTreiberTabUpdate, u"DirUpdate"}};
        // A database file goes under the name the program opens, whatever its case was.
        for (const TOrt& o : orte)
            if (oSQLiteDriverListe && B == DBBasis(o.k) && E == u"DB") nach(o.feld, oSQLiteDriverListe->GetDateiName(o.k));
        if (B == u"KVCLUSTERMACROS" || B == u"TELNET") nach(u"DirEinstellungen", N);
        if (B == u"KVCLUSTERTEXT") nach(u"DirTemp", N);
        if (B == u"REMARKS") nach(u"DirDaten", N);
        if (Enthaelt(N, u".EXP") || Enthaelt(N, u".LSL") || Enthaelt(N, u".LSQ") || Enthaelt(N, u".LSD") ||
            Enthaelt(N, u".LSE"))
            nach(u"DirEinstellungen", N);
    }

    // The common rules run for every kind and come last, so they override whatever the block of
    // the kind has chosen.
    if (EinerVon(B, {u"KVQSLM", u"KVQSLO", u"KVPREFEE", u"KVKALENDER"})) nach(u"DirDaten", N);
    if (B == u"KVCNOTE" || B == u"KVLNOTE") nach(u"DirZuvuzev", N);
    if (EinerVon(B, {u"KVSETUP", u"KVSETUP2", u"KV6LOGV", u"KV6LC", u"KV6AUSW", u"KVCS"})) nach(u"DirEinstellungen", N);
    if (EinerVon(B, {u"KVSAT", u"KVL1EE1", u"KVL1EE2", u"KVLABELS", u"KVLABELN"})) nach(u"DirDaten", N);
    if (EinerVon(B, {u"KVKK", u"KVKZ", u"KVCCL"}) || Beginnt(N, u"KVLK")) nach(u"DirContest", N);
    if (EinerVon(B, {u"KVFD", u"KVDXCI", u"KVWWVCI"})) nach(u"DirDaten", N);
    if (Beginnt(N, u"DXCC")) nach(u"DirStatistik", N);
    return T;
}

void KopiereOrdner(TVorversionLauf& l, const String& quelle, const String& ziel, bool ausserhalb) {
    const String q = MitTrenner(quelle);
    TSearchRec F;
    if (FindFirst(q + u"*.*", faAnyFile, F) == 0) {
        do {
            // In this loop continue jumps to the FindNext in the condition, so each skipped entry
            // still moves the search on.
            if (F.Name == u"." || F.Name == u"..") continue;
            if (F.Attr == faDirectory) {
                // Without a target folder only the files of this one folder are looked at, and the
                // walk does not go deeper.
                if (ziel.empty()) continue;
                const String unter = MitTrenner(ziel) + F.Name;
                // The sub-folder is made before its content is known. It is therefore also created
                // when nothing in it is taken over or when the name rules send all its files
                // elsewhere.
                FileBase().MkDir(unter);
                KopiereOrdner(l, q + F.Name, unter + u"/", ausserhalb);
                continue;
            }
            // A folder with further attributes (hidden, read-only) is neither walked nor copied.
            if ((F.Attr & faDirectory) != 0 || F.Size <= 0) continue;
            const String N = Gross(F.Name);
            if (!IstUebernahmeDatei(l, N, F.Size, !ziel.empty(), ausserhalb)) continue;
            // Files in the folder the process started in are passed over silently, unlike the
            // same-folder case below, which is reported.
            if (GleicherOrdner(q, l.Arbeitsordner)) continue;
            const String T = UebernahmeZiel(l, F.Name, ziel);
            // Only the folders are compared, so a file that would get a new name in its own folder
            // is refused too. The user is told for each file, and the walk goes on.
            if (GleicherOrdner(q, FileBase().ExtractFilePath(T))) {
                Messages().qkHinweis(Uebersetze(u"Import"), Uebersetze(u"Dateivergleich"),
                                     Uebersetze(u"Quell- und Zielordner sind identisch. Die Datei wurde nicht kopiert:") +
                                         u" " + q + N,
                                     false);
                continue;
            }
            // The source under its listed name: on a case-sensitive file system N may not exist.
            if (FileBase().Kopiere(q + F.Name, T, N, l.OnKopieFortschritt)) ++l.Kopiert;
        } while (FindNext(F) == 0);
    }
    FindClose(F);
}
