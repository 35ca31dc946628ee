// TqkSuchRegelManager: turns the free text typed into the search box of a list, in German or
// English, into an SQL condition (the WHERE text), a row limit and a GROUP BY column for the list's
// query. The list controller describes its searchable columns (AddFeld, AddGroupbySuchname), hands
// over the text (SetSuchbegriff) and runs execute or executegroupby.
//
// The run passes through stages, each public so that a caller (or a measurement) can run one:
// text preparation (VorbereitungAuswertung with LoescheSuchwoerter and VereinfacheSuchwoerter),
// limits and grouping (SucheLimit), phrase analysis (AnalysierePhrasen), phrase path and rule set
// (ErstelleSuchPhrasenPfad, Regelsatz, AddRegel) with the condition builders (GetFilter and the
// special filters). Every value reaches the SQL through ToMatchQSO.ErstelleSQL, which writes it as
// a quoted (or escaped) literal; only the program's own fragments are spliced around it.
#pragma once

#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "tables/qso/qso_matcher.h"

#include <functional>
#include <memory>
#include <vector>

class TQSOProjekt;

// The operator word in front of a phrase.
enum enumWortOP : Byte {
    eWortOPNone, eWortGroesserGleich, eWortGroesserAls, eWortKleinerGleich, eWortKleinerAls, eWortUnd, eWortOder,
    eWortKomma,
};

// Place of a phrase in a range introduced by "ZWISCHEN".
enum enumZwischen : Byte { eZwischenNo, eZwischenVon, eZwischenBis, eZwischenUngueltig };

// One searchable field of the list; its index in Felder is the field number of a phrase.
struct TSuchFeld {
    Integer GLOBCNr = 0;         // global field number of a logbook column; 0: given by name
    String Feldname;             // column name when GLOBCNr is 0
    enumMatchOperator e = eMatchGleich;
    bool und_verlangt = false;   // joined with AND to the rules before it in a part-sentence
    enumStrTest test = eStrNoTest;
    String vonbisBuchstabe;      // letter-count range "2-7", "4-", "-3", "4"; empty: any
    bool bevorzugt = false;      // preferred field: grades 1 and 3 become 2 and 4
};

// One word or run of words of the working text assigned to one field.
struct TSuchPhrase {
    enumWortOP op = eWortOPNone;
    Byte ist_nicht = 0;          // 1: "NICHT" before it; 2: inherited from an earlier phrase
    enumZwischen zwischen_folgt = eZwischenNo;
    String origtext;
    String suchwort;             // the normalised value, the phrase, "LEER" or "NLEER"
    String usuchwort;            // suchwort in upper case
    Byte Wertigkeit = 0;         // grade 1 to 4
    Integer iVonWort = 0;        // first word (a confirming prefix word included), from 0
    Integer iBisWort = 0;        // one past the last word
    Integer FeldNr = 0;          // index in Felder
    String VorWortOP;            // the operator word before the phrase, or empty
};

// One condition of a part-sentence.
struct TSuchRegel {
    bool gueltig = false;
    Integer GLOBCNr = 0;
    String Feldname;
    enumMatchOperator e = eMatchGleich;  // eMatchUndef: wertoderregel is ready SQL
    String wertoderregel;
    enumStrTest test = eStrNoTest;
    bool Und_verlangt = false;
};

// The rules built from one group of the phrase path.
struct TSuchTeilsatz {
    std::vector<TSuchRegel> Regeln;
    enumWortOP op = eWortOPNone;
    Byte ist_nicht = 0;
    Integer wGlobcNr = 0;        // -1 when the rules differ
    String wFeldname;            // "mixed" when the rules differ
    String wmixedFeldnamen;
    enumZwischen zwischen_folgt = eZwischenNo;
    String naechstePhrase;       // usuchwort of a later phrase on the same field
};

// The satellites a search word names come from ui/lists/satelliten_suche_rolle.h.

class TqkSuchRegelManager {
public:
    // Init: the logbook whose column names fields given by number use (may be absent, not owned)
    // and whether the list reads a query.
    TqkSuchRegelManager(const TQSOProjekt* dbproject, bool querytable);
    ~TqkSuchRegelManager();
    TqkSuchRegelManager(const TqkSuchRegelManager&) = delete;
    TqkSuchRegelManager& operator=(const TqkSuchRegelManager&) = delete;

    void SetdbProject(const TQSOProjekt* dbproject) { dbprojectfest = dbproject; }
    void SetQueryTable(bool q) { querytable = q; }
    void SetBrowID(Integer id) { browid = id; }
    Integer GetBrowID() const { return browid; }
    void SetSuchbegriff(const String& s);
    // The text as typed; empty: nothing to search.
    String GetSuchbegriff() const { return OrigSuchBegriff; }
    // The typed text without its filler words.
    String GetArbeitsSuchbegriff();

    void ResetFelder() { Felder.clear(); }
    void AddFeld(Integer GlobCNr, const String& Feldname, enumMatchOperator e, enumStrTest test, bool bevorzugt,
                 const String& vonbisBuchstabe, bool undverknuepfung);
    // Nouns (comma list) that ask for grouping by a field.
    void AddGroupbySuchname(Integer GlobCNr, const String& feldname, const String& Suchnamen);

    // Suggestions: the list itself, sorted, case-insensitive, without duplicates.
    TStringList* GetSuchvorschlagListe() { return tsallebegriffe.get(); }
    void ClearSuchvorschlagListe() { tsallebegriffe->Clear(); }
    void AddSuchvorschlag(const String& s) { tsallebegriffe->Add(s); }
    // Adds the suggestions that contain the search text to ts (which the caller empties).
    void SetSuchvorschlagListe(TStrings& ts) const;

    // The run of one search: the WHERE text (empty: no condition), the row limit (0 all, N the
    // first N, -N the last N) and the GROUP BY column. `suchname` are the list's item nouns,
    // `altfilter` the list's current condition, which a text beginning with "DAVON" narrows.
    String executegroupby(const String& suchname, Integer& FDLimit, String& FDGroupBy, const String& altfilter);
    String execute(const String& suchname, Integer& FDLimit, const String& altfilter);

    // --- stages of the run
    void VorbereitungAuswertung(const String& suchname);
    void LoescheSuchwoerter();
    void VereinfacheSuchwoerter();
    void SucheLimit();
    void AnalysierePhrasen();
    void ErstelleSuchPhrasenPfad();
    String Regelsatz();
    void AddRegel(Integer GlobCNr, const String& Feldname, enumMatchOperator e, enumStrTest test, Byte Wertigkeit,
                  bool und_verlangt, const String& wert, enumZwischen zwischen_folgt, enumWortOP op);
    // True when the phrase cannot be a search value for a field of that kind.
    bool KeinWort(const String& phrase, enumStrTest kind, Integer minimum) const;

    // --- condition builders (empty: no condition)
    String GetFilter(Integer GlobCNr, const String& Feldname, enumMatchOperator e, enumStrTest test,
                     const String& wert) const;
    String ErstelleDXCCFilter(bool perNummer, const String& Feldname, Integer minLaenge, const String& suchwort) const;
    String ErstelleDXCCAlleFilter(const String& suchwort) const;
    String ErstelleSatFilter(const String& suchwort) const;
    String ErstelleDOKFilter(bool perNummer, const String& DOKFeld, const String& DXCCFeld,
                             const String& suchwort) const;
    String Datum2Regel(const String& datum, const String& Feldname, enumStrTest test, enumWortOP op,
                       enumZwischen zwischen) const;
    String Bandcodes2Regel(const String& codes, const String& Feldname, enumStrTest test, enumWortOP op) const;
    String Modi2Regel(const String& mode, const String& Feldname) const;

    // --- state of the last run (read by callers and tests)
    std::vector<TSuchFeld> Felder;
    std::vector<TSuchPhrase> Phrasen;
    String SuchPhrasenPfad;
    String Arbeitssuchbegriff;
    String suchname;
    Integer limit = 0;
    bool davon = false;
    Integer groupby_GlobCNr = 0;
    String groupby_Feldname;
    String groupbysuchnamen;

private:
    // Phrase analysis of one candidate (field, first word, word count) and its helpers.
    struct TKandidat;
    void Feldzuordnung(Integer feld, Integer j, Integer n);
    bool LeerPruefung(TKandidat& k, const String& w) const;
    Byte BewertePhrase(TKandidat& k, enumStrTest K, Byte g);
    void ErhoeheBeiVorwort(TKandidat& k, enumStrTest K, const String& w, bool fern, bool nurBuchstaben);
    void NullBeiVorwort(TKandidat& k, const String& w) const;
    void LoescheVorwort(TKandidat& k, Integer p, bool nah, Byte vorher);
    // Text preparation helpers.
    void LoescheWort(const String& wort);
    void LoescheWortVarianten(const String& wort);
    void ErsetzeWort(const String& wort, const String& ersatz, bool auchAmEnde, const String& stop1 = {},
                     const String& stop2 = {});
    void ErsetzePrim(const String& was, const String& durch);
    void ErsetzeTypedText(const String& getippt, const String& ersatz);
    // Text of one part-sentence.
    String TeilsatzText(const TSuchTeilsatz& t) const;
    static bool GleichesFeld(const TSuchTeilsatz& a, const TSuchTeilsatz& b);
    // A condition of ErstelleSQL by global field number (with the logbook) or by column name.
    String SQL(Integer GlobCNr, const String& Feldname, enumMatchOperator e, enumStrTest test,
               const String& wert) const;
    void Trace(const String& s) const;

    const TQSOProjekt* dbprojectfest = nullptr;
    bool querytable = false;
    Integer browid = 0;
    String OrigSuchBegriff;
    std::unique_ptr<TStringList> tsallebegriffe;
    std::vector<TSuchTeilsatz> Teilsaetze;
    ToMatchQSO matcher_;
    // Working state of the text passes and the analysis.
    String U_;                         // upper-case copy of the working text
    std::vector<String> woerter_;      // word list of the analysis ("[-]" marks consumed words)
};

// The report of a finished search with a typed text to the program core (the maker's search
// statistics). Nothing leaves this layer unless the user agreed (`iSucheSenden` of the further
// settings, off on a fresh install); the condition is SQL and is never handed on.
void MeldeSuchabfrage(Integer browid, const String& suchbegriff);

namespace kv::detail {
// True when the condition text stands on its own: its quotes and brackets close, and it holds no
// statement separator or comment outside its literals, so joining it with AND cannot change what
// the rest of the statement means.
bool IstGeschlosseneBedingung(const String& sql);
}  // namespace kv::detail
