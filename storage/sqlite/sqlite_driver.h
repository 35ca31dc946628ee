// The SQLite table driver: one table of the program in one table of an SQLite database file.
// A row holds "hrowID" (the record reference), the layout's value columns, "RecSize" for records
// of varying length and the record image as BLOB "Rec"; picture tables have "Image" and "Thumb".
//
// Statements run on up to ten query slots. Values always reach SQLite as bound parameters; the
// condition and SQL texts that callers pass (SQLZusatz, LoescheSQL, DoSQL, CreateView, setsql)
// are SQL fragments that must come from the program's own code, never from what a user typed
// or a file held: values for them go through SetZusatzParameter and a ":name" in the fragment.
//
// Paging: a result read with a page limit is continued by key seek (the rows after the last row
// of the page, or before the first, in key order with hrowID breaking ties), so a page costs the
// same at any depth. Grouped results and keys that are not plain column lists page by offset.
#pragma once

#include "platform/db/db_value.h"
#include "platform/rtl/types.h"
#include "storage/sqlite/sqlite_felder.h"

#include <array>
#include <map>
#include <memory>
#include <source_location>
#include <utility>
#include <vector>

class TFDConnection;
class TFDQuery;
class TFDParam;
class TStringList;
class TObject;
class TSqLiteDriver;

// The layout's field mapper: InBuffer false copies the record's key fields into the column
// values (before a write), true copies the column values into the record (after a read).
using FelderZuordnenProc = void (*)(void*& WorkBuffer, TSqliteFelder& Felder, bool InBuffer, TSqLiteDriver& SQLTreiber);

// One term of a parsed key condition.
struct TSqliteWhereTerm {
    String Spalte;
    String Teile;      // value parts consumed so far
    String Op;
    String Verbinder;  // "OR" joins with " OR ", else " AND "
    String Operand;    // quoted literal or ":" + parameter name
    String Wert;       // raw value
    String ParamName;  // parameter the raw value binds to (empty for literals)
};

struct TSqliteWhere {
    Integer aindex = -1;
    String awas;
    bool aMitWhere = false;
    String agg;
    bool aParam = false;
    String aresult;
};

inline constexpr int kAnzahlSlots = 10;

// The row copy's source column for target column t of a copy kind ("QSO", "LOG2DIP",
// "LOG2DIPEBG", "DIP2DIPEBG", "DIPEBG2DIP"): -1 none, -2 the source's hrowID.
Integer CopyQuellPosition(const String& wer, Integer t);

class TSqLiteDriver {
public:
    TSqLiteDriver(Integer SizeRec, TFDConnection* FDConnection, const String& TabelleName, const TSqliteFelder& F,
                  FelderZuordnenProc P, bool varrec, TObject* Zusatzobject);
    virtual ~TSqLiteDriver();
    TSqLiteDriver(const TSqLiteDriver&) = delete;
    TSqLiteDriver& operator=(const TSqLiteDriver&) = delete;

    // --- layout, keys, table
    void InitQuery(Integer Nr);
    void setAktFDQuery(Integer Nr);
    void setAutokey(const String& Name);
    String getAutoKey() const;
    void InitKeys();
    bool KeyIstNr(Byte Keynr) const;
    // Creates the table (with its indexes) unless it was made on this connection and the file's
    // schema has not changed since; true when the table exists afterwards.
    bool InitTable(bool MitIndex);
    // False when an index could not be made (reported).
    bool ErstelleIndexe();
    bool LoescheIndexeVonTabelle(const String& ausser1, const String& ausser2, const String& ausser3);
    bool ResetIndexeFuerTabelle(const String& ausser1, const String& ausser2, const String& ausser3);
    bool CreateView(const String& viewname, const String& Felder, const String& sql);
    void SetView(const String& viewname);
    String GetAlleFelder() { return Felder.AlleFelder(); }
    void FetchBlobs(bool janein);
    void FelderSetInaktiv(const String& aktNamen) { Felder.SetInaktiv(aktNamen); }
    bool FeldVorhanden(TFDQuery* DataSet, const String& s);
    // The table's column names as "SELECT *" gives them, as the file's schema now stands (the
    // statement stays prepared; SQLite prepares it anew after a change of the schema).
    std::vector<String> SpaltenNamen();
    // The report of a database error caught by an operation: one protocol line naming the
    // operation (the caller), then the error shown to the user.
    void ZeigeDBFehler(const String& fehler, std::source_location wo = std::source_location::current());

    // Values for ":name" parameters of caller SQL fragments; kept until cleared.
    void SetZusatzParameter(const String& name, const TDBValue& wert);
    void LoescheZusatzParameter() { zusatzParams_.clear(); }
    // Binds those values to the parameters of the same names in a query of the caller.
    void BindeZusatz(TFDQuery& q);

    // --- key conditions
    String AufbauWhere(Integer index, const String& was, bool MitWhere, const String& gg, bool Param);
    // Range condition; the bounds are bound parameters (":<column>_von", ":<column>_bis") waiting in
    // the active slot's terms (SetzeWhereParameter, or SetzeWhereParameterExtern for an own query).
    String AufbauWhere(Integer index, const String& LowKey, const String& HighKey, bool MitWhere);
    String AufbauOrder(Integer index, const String& gg, bool MitOrderBy, bool OrderIndexed) const;
    String AufbauGroupBy(Integer index) const;
    void SetzeWhereParameter();
    void SetzeWhereParameterExtern(TFDQuery& q);
    String BuildKeyWithNumber(Integer keynr);
    String BuildKeyWithNumberExtern(Integer keynr, TFDQuery* DataSet);

    // --- reading
    void Clear();
    bool Erste(Byte index, bool NurErste, bool MitCacheLimit, const String& SQLZusatz, const String& nurspalten);
    bool Letzte(Byte index, bool nurLetzte, bool MitCacheLimit);
    bool Finde(Byte index, const String& was, bool NurErste, bool alle, const String& SQLZusatz);
    bool Search(Byte index, const String& was, bool NurErste, bool alle, const String& SQLZusatz);
    bool FindeSearch(Byte index, const String& was, bool NurErste, bool alle, const String& gg, const String& SQLZusatz);
    bool SearchKey(Byte index, const String& was, const String& gg);
    bool Naechste(Byte index);
    bool Vorige(Byte index);
    bool NextKey(Byte Keynr, Integer& Ref, String& KS);
    bool PrevKey(Byte Keynr, Integer& Ref, String& KS);
    // Positions on the entry (KS, Ref) in the order of key Keynr (hrowID after the key): NFSD 0 on
    // that entry itself (Ref 0: the first entry with that key), 1 on the first entry at or after
    // it, -1 on the last entry at or before it; Ref and KS receive the entry's row id and key.
    bool FindKeyAndRef(Byte Keynr, Integer& Ref, String& KS, Integer NFSD);
    bool getrecbyrefnr(Integer i);
    bool DoSQL(const String& sqlzusatz);
    bool NaechsteSQL();
    bool DoSQLAlsTabelle(const String& sqlzusatz, TStringList& ts);
    Integer DoExecuteSQL(const String& sqlzusatz);
    Integer zaehle(const String& sqlzusatz, const String& distinct);
    // True when the table holds a row; without counting them.
    bool HatZeilen();
    Integer RecordCount();
    Integer UsedKeys(Byte keynr);
    Integer GetWorkRefNr() const { return aktid[aktFDQuery]; }
    void* getPRec(bool erzwingen);
    // With it, a row read takes only the columns nobody needs to ask for (the automatic key and the
    // image) and leaves the others open in Felder: each is taken from the result the first time it
    // is read, or by its row id once the cursor has moved on. For a reader that takes its values
    // from the image, such as a walk over the QSOs that builds export lines. Driver's thread.
    void SetSpaltenBeiBedarf(bool an) { spaltenBeiBedarf_ = an; }
    bool SpaltenBeiBedarf() const { return spaltenBeiBedarf_; }
    // With it (and columns on demand), a walk that Erste starts without a limit selects only the
    // row id, the record length and the image, forward only: a row of such a result reads its
    // image and leaves every other column open, to be read by its row id when asked for. For a
    // walk over many rows whose reader takes its values from the image (an export). Driver's
    // thread.
    void SetNurBildLesen(bool an) { nurBild_ = an; }
    void LinkTable(TFDQuery* DataSet);
    void UnLinkTable() { FDTableLink = nullptr; }
    void setCacheLimit(Integer Limit, Integer Limitab);

    // --- writing
    virtual bool Add(Integer worklen, bool Fast);
    bool Change(Integer worklen, bool Fast);
    // With it, a standard change of the row the slot's result stands on writes the image and only
    // the columns whose values differ from that row as it was read, by one UPDATE per set of
    // columns prepared once, instead of an edit of the result that reads the row twice more. For a
    // run that finds and changes row after row inside one transaction, such as the QSL-sent marks
    // after an export. A change without such a row goes the usual way. Driver's thread.
    void SetNurGeaenderteSpalten(bool an) { nurGeaenderte_ = an; }
    // With it, inside the write transaction, a fast Add (Fast true) keeps the row's values instead of storing
    // the row (GetWorkRefNr then answers 0): BlockSchreiben stores the kept rows together, in one
    // tight run, so that the library's code and pages stay warm from one row to the next. For a
    // walk that adds row after row and reads none of the table until the rows are stored, such
    // as an import without its duplicate test. Off, each Add stores its row again; rows still
    // kept stay for BlockSchreiben. The end of the transaction stores the kept rows before its
    // commit (a rollback drops them) and ends the mode. Driver's thread.
    void SetBlockweise(bool an) { blockweise_ = an; }
    bool Blockweise() const { return blockweise_; }
    Integer BlockOffen() const;
    // Stores the kept rows in the order they were added; answers how many were stored, their row
    // ids in `ids` (when given). The first row refused ends it: it and the rows behind it are
    // not stored (reported through ZeigeDBFehler). Driver's thread.
    Integer BlockSchreiben(std::vector<Int64>* ids = nullptr);
    bool ChangeSQL(Integer index, const String& where, const String& setsql);
    // The change of a few columns of one row by its id, for a table layer that finds a row by its
    // key, changes a few of its fields and knows which columns follow from them. Neither touches
    // the slots, their results or Felder. Driver's thread.
    // Both run statements of their own, prepared once and kept, on the connection's handle.
    // LiesBild: the record image of row `id` alone (one prepared SELECT of "RecSize" and "Rec")
    // into `ziel` of SizeRec bytes, zero behind the image; false when the row is not there or the
    // read failed (reported). `belegt`: how many bytes of `ziel` may be other than zero before
    // the read (-1: all), so that only those behind the image are cleared; `gelesen` gets the
    // image's length.
    bool LiesBild(Int64 id, void* ziel, Integer belegt = -1, Integer* gelesen = nullptr);
    // SchreibeSpalten: one prepared UPDATE of row `id` that sets the columns (position in Felder
    // from 1, value) and the image `bild` of `laenge` bytes; false when no row changed or the
    // write failed (reported).
    bool SchreibeSpalten(Int64 id, const std::vector<std::pair<Byte, String>>& spalten, const void* bild, Integer laenge);
    bool Loesche(bool naechste, Integer index);
    bool LoescheSQL(const String& where);
    bool Leeretabelle(bool loeschen);
    void finalizePRec();

    // --- write transaction
    void StartCache(bool schluesselsicher, bool alles);
    void StartCachePrim(bool schluesselsicher);
    // Ends the own bracket: commits, or with speichern false rolls back. False when the writes
    // were not kept (a failed commit is undone and reported through ZeigeDBFehler).
    bool EndCache(bool speichern = true);
    bool isCached() const;
    void ResetDatenbank();

    // --- row copy
    bool Copy(TSqLiteDriver& T2, const String& Wer, const String& Zusatz);

    // The query of a slot (nullptr when the slot does not exist), standing on the row the last
    // add put there.
    TFDQuery* Query(Integer Nr) {
        if (Nr < 0 || Nr >= kAnzahlSlots) return nullptr;
        LiesNeueZeile(Nr);
        return FDQuery[Nr].get();
    }

    // The bracket's transaction was rolled back by the caller on the connection: the bracket
    // ends without a commit.
    void CacheVerworfen();
    // GROUP BY for the next Erste (with zusatz as its columns, or the key's columns when empty).
    void SetGroupBy(bool an, const String& zusatz);
    Integer getCacheLimit() const { return cacheLimit; }
    // The next read by reference serves the record from the open result where it can (one shot).
    void SetLocatestattselect(bool an) { Locatestattselect = an; }

    // The record interface with the layout's field mapper and the table classes.
    void* WorkBuffer = nullptr;
    // The work buffer reads zero from this byte on (an image read of an image-only walk, with the
    // row's image in front); SizeRec where a caller may have written anywhere in it.
    Integer BelegtBis() const { return belegt_; }
    Integer SizeRec = 0;
    TSqliteFelder Felder;
    FelderZuordnenProc FelderZuordnen = nullptr;
    bool varrec = false;
    std::vector<String> sortkeys;  // [0] unused; key n at [n]
    // A key column whose texts sort right-aligned to breite characters (TRecKey::rechts): orders,
    // bounds, seeks and its index use the column padded on the left with blanks, so that "7" sorts
    // before "10"; key texts of such a column are given padded. Set before InitTable.
    void SetzeRechtsbuendig(const String& spalte, Byte breite);
    // The term that orders and bounds a key column: "printf('%5s',CD_MF)" for a right-aligned
    // one, else the column itself.
    String SortAusdruck(const String& spalte) const;
    // The columns of key index as sort terms in key order, when all of them sort upwards and are
    // plain columns (else none).
    std::vector<String> SortAusdruecke(Integer index) const;
    TFDConnection* FDConnection = nullptr;
    String TabelleName;
    TObject* ZusatzObject_ = nullptr;
    Integer BlobError = 0;
    Integer AnzGefunden = 0;
    bool keinSQLMonitor = false;
    // Set by the field mapper before a write when the record must not be stored; Add and Change
    // then answer false and write nothing.
    bool SchreibenAbgelehnt = false;
    // Searches sort the QSO date (and the key's last column) downwards: the newest rows first.
    bool SucheAbsteigend() const { return SearchDESC; }
    void SetSucheAbsteigend(bool b) { SearchDESC = b; }

private:
    Int64 SchemaStand();
    std::vector<String> IndexTexte() const;
    // An index of a right-aligned column made by an older layout on the bare column is dropped,
    // so that the index texts make it anew on the padded term.
    void AlteRechtsIndexeWeg();

    std::vector<std::pair<String, Byte>> rechtsbuendig_;
    Byte RechtsBreite(const String& spalte) const;
    // The value side of a comparison with the column's sort term (the operand padded alike).
    String SortWert(const String& spalte, const String& operand) const;
    // A key's comma-separated column list (each maybe with " DESC") with the sort terms in place.
    String MitAusdruecken(const String& key) const;

    // Tests read the state below through this peer (storage/tests/common).
    friend struct TSqLiteDriverEinblick;

    // Query slots, their statements, key conditions and positions.
    std::array<Integer, kAnzahlSlots> aktqref{};
    String aktwhere;
    Integer cacheLimit = 50;
    Integer cacheLimitab = 0;
    std::array<std::vector<TSqliteWhereTerm>, kAnzahlSlots> arrwhere;
    std::array<String, kAnzahlSlots> altsqltext;
    Integer msadd1 = 0, mschange1 = 0, mschange2 = 0, mschange3 = 0, mschange4 = 0, mschange5 = 0;
    std::array<TSqliteWhere, kAnzahlSlots> altwhere;
    Integer iusedrecs_i = -1;
    String iusedrecs_s;
    bool inTransaction = false;
    String paramstr;
    String viewnameaktiv;
    String viewname, ViewFelder, ViewSQL;
    TFDQuery* FDTableLink = nullptr;
    Byte mitprec = 0;
    std::array<Integer, kAnzahlSlots + 1> aktid{};
    std::array<std::unique_ptr<TFDQuery>, kAnzahlSlots> FDQuery;
    Integer aktFDQuery = 0;
    bool istgroupby = false;
    String groupbyZusatz;
    bool WorkBufferGelesen = false;
    bool Locatestattselect = false;
    bool Test = false;
    bool feldanzahleingeschraenkt = false;
    bool SearchDESC = false;

    // Columns on demand: the result and row the open values of Felder belong to.
    bool spaltenBeiBedarf_ = false;
    bool nurBild_ = false;
    // The columns of an image-only walk, and whether q holds such a result.
    String BildSpalten() const;
    bool IstBildErgebnis(TFDQuery& q) const;
    // getPRec of a row of such a result.
    void* LiesBild(TFDQuery& q);
    // The work buffer reads zero from this byte on, as far as the image reads of such a walk
    // know: a row's image clears only what the one before left behind it. Every other road that
    // hands the buffer out (getPRec, a walk's start) may let a caller write anywhere in it, and
    // sets it to SizeRec. The layout's field mapper writes the same fields of every row.
    Integer belegt_ = 0;
    // The columns of Felder an image read fills with the row id (the automatic key, hrowID) and
    // those it leaves open, worked out when such a walk starts.
    std::vector<Integer> bildIdSpalten_, bildOffenSpalten_;
    Integer bildPlanAufbau_ = -1;  // Felder.Aufbau() the plan was made for
    // The first automatic-key column of Felder and its first "hrowID" column (from 1; 0: none),
    // worked out once per Felder.Aufbau(): a write copies the key's value into the row id.
    Integer schreibPlanAufbau_ = -1, schreibAutoKey_ = 0, schreibRowId_ = 0;
    // The record's columns for a write: the mapper sets those it derives from the record image,
    // and the automatic key gives the row id. With offeneLassen the columns not read yet stay
    // open: each is the row's own value unread, which the change of the changed columns passes by.
    void FelderFuerSchreiben(bool offeneLassen);
    void BildPlan();
    // The rows of such a result, counted by its condition when it was opened (-1: none counted;
    // the result's own count).
    std::array<Integer, kAnzahlSlots> bildZahl_ = BildZahlLeer();
    static std::array<Integer, kAnzahlSlots> BildZahlLeer() {
        std::array<Integer, kAnzahlSlots> a{};
        a.fill(-1);
        return a;
    }
    TFDQuery* offenQuery_ = nullptr;
    Int64 offenId_ = -1;
    Integer offenIdSpalte_ = -1;
    std::unique_ptr<TFDQuery> nachleseQuery_;
    static void NachlesenRueckruf(void* ctx, TSqliteFelder& felder, Integer pos);
    void Nachlesen(Integer pos);

    struct SeekSpalte {
        String name;
        bool desc = false;
    };
    struct SlotPaging {
        std::vector<SeekSpalte> ordnung;  // order of the current result; empty: page by offset
        Integer index = 0;
        std::vector<std::pair<String, TDBValue>> bindung;  // condition values of the current result
    };

    TFDQuery& Q() {
        LiesNeueZeile(aktFDQuery);
        return *FDQuery[aktFDQuery];
    }
    // Opens the read of the row that AddImCache left waiting in the slot.
    void LiesNeueZeile(Integer slot);
    void Monitor(const String& op, const String& detail, bool nurwennhintergrund = false) const;
    // Whether a Monitor line goes anywhere (so that its text need not be made otherwise).
    bool MonitorAn() const;
    String Slot() const;
    String KeyText(Integer index) const;
    Integer Spaltenzahl() const;
    bool ErgebnisVollstaendig(TFDQuery& q) const;
    void ZaehlerLeeren() {
        iusedrecs_i = -1;
        iusedrecs_s.clear();
    }
    void AktuelleZeile();
    // A statement whose condition's quoted texts were made parameters, with their values.
    struct TGehobeneWerte {
        String text;
        std::vector<String> werte;
    };
    // gezaehlt: the rows of the result as counted beforehand (-1: the result counts them).
    bool ErsteZeileSchritt(const String& sql, const TGehobeneWerte* gehoben = nullptr, Integer gezaehlt = -1);
    Integer ZaehleBedingung(const String& sql, const TGehobeneWerte* gehoben);
    void Oeffne(const String& sql, bool mitWhere, const TGehobeneWerte* gehoben = nullptr);
    void BindeSeek(TFDQuery& q);
    void MerkeBindung();
    std::vector<SeekSpalte> Ordnung(Integer index, const String& gg) const;
    String OrdnungText(const std::vector<SeekSpalte>& o) const;
    // leitend (when given) receives the leading bound on the first column alone (empty: none).
    String SeekBedingung(const std::vector<SeekSpalte>& o, TFDQuery& q, bool nachher, const String& praefix,
                         String* leitend = nullptr);
    // Whether a row of the table lacks a value in that column.
    bool SpalteHatNull(const String& spalte);
    bool NaechsteSeite(Byte index);
    bool VorigeSeite(Byte index);
    void SchliesseSlots();
    bool Umbau(bool ohneSchluessel, const String& ausser1, const String& ausser2, const String& ausser3);
    Integer BildLaenge(Integer worklen) const;
    bool BindePosition(TFDQuery& q, bool mitBlob, Integer laenge);
    String AnsiBegrenzt(const String& s) const;
    // Another error of an operation: its protocol line, then table name and message shown.
    void FehlerAnders(const Exception& e, std::source_location wo = std::source_location::current()) const;
    // The protocol line of the exception being handled, naming the calling operation and the table.
    void ProtokolliereFehler(std::source_location wo = std::source_location::current()) const;

    static std::vector<SeekSpalte> Umgekehrt(std::vector<SeekSpalte> o);
    String SeitenAbfrage(Byte index, const String& vorAnker, bool mitIndexedBy);
    bool ZeileNachId(TFDQuery& q, const String& id);
    bool AddImCache(TFDQuery& q, Integer laenge, Integer& geaendert);
    void CacheEinfuegenVergessen();

    std::array<SlotPaging, kAnzahlSlots> paging_;
    std::array<String, kAnzahlSlots> pgBedingung_;  // condition of the current result, without WHERE
    String letzteSeite_;
    std::vector<std::pair<String, TDBValue>> zusatzParams_;
    Integer cacheTiefe_ = 0;  // own StartCache levels taken on the connection (0 or 1)

    // The prepared INSERT of adds inside the cache bracket (AddImCache), one per column set.
    struct TCacheEinfuegen {
        String sql;
        std::vector<Integer> felder;  // index into Felder.arr per parameter; -1 the record image
        Integer recSize = -1;         // parameter of "RecSize", -1 none
        Integer rowId = -1;           // parameter of "hrowID", -1 none
    };
    std::unique_ptr<TFDQuery> cacheQuery_;
    // The cache bracket's INSERT text that cacheQuery_ holds (nullptr: none yet), so that a
    // further add of the same plan skips comparing the text, and the read of a new row by its row
    // id as the slots are given it.
    const String* cacheQueryText_ = nullptr;
    String neueZeileText_;
    // How the columns of Felder bind to the parameters of the statement text of query `q`
    // (BindePosition): made once per text and set of columns instead of for every row. The query
    // and its ParamListeStand name the text.
    struct TBindePlan {
        const TFDQuery* q = nullptr;
        Integer stand = -1;       // q's ParamListeStand the parameters were found in
        Integer aufbau = -1;      // Felder.Aufbau() the plan was made for
        Integer autoKeyPos = -1;  // Felder.FeldIndexAutoKey the plan was made for
        // One column with a parameter of its name: its index in Felder.arr, bound as the record
        // image (bild) or as its text.
        struct TSchritt {
            TFDParam* p;
            Integer feld;
            bool bild;
        };
        std::vector<TSchritt> schritte;
        TFDParam* rowId = nullptr;  // ":hrowID"
        bool rowIdSpalte = false;   // Felder has an "hrowID" column besides the auto-number
        Integer autoKey = -1;       // index of the last auto-number column in Felder.arr, -1 none
    };
    TBindePlan bindePlan_;
    // The INSERT text of the fast add, made for the table name and column set it names, and the
    // query (with its ParamListeStand) that was given it last: a further add of the same set on
    // the same slot neither builds nor compares the text.
    struct TAddText {
        Integer aufbau = -1;
        Integer autoKeyPos = -1;
        Integer rowIdPos = -1;
        String tabelle;
        String sql;
        const TFDQuery* q = nullptr;
        Integer stand = -1;
        Integer blockStand = -1;  // the block query's parameter list made from sql; -1: none
    };
    TAddText addText_;
    // The kept rows of the block-wise add, on a query of their own that nothing else uses.
    bool blockweise_ = false;
    std::unique_ptr<TFDQuery> blockQuery_;
    std::unique_ptr<TFDQuery> spaltenQuery_;  // SpaltenNamen
    // The DELETE of one row by its id (Loesche), prepared once: on the slot it would replace the
    // slot's SELECT, and a walk that finds and deletes row after row would prepare both each time.
    std::unique_ptr<TFDQuery> loeschQuery_;
    std::vector<String> cacheSpalten_;  // the table's columns, upper case; empty: not read yet
    std::array<TCacheEinfuegen, 2> cachePlan_;  // [1]: with the auto-number in "hrowID"
    std::array<bool, kAnzahlSlots> neueZeile_{};  // the slot's read of its new row waits
    // SetNurGeaenderteSpalten: the change of the changed columns (ChangeGezielt), with its
    // UPDATE statements by their texts (a few sets of columns per run).
    bool ChangeGezielt(TFDQuery& q, const String& id, Integer laenge, Integer& geaendert);
    bool nurGeaenderte_ = false;
    std::map<String, std::unique_ptr<TFDQuery>> gezielt_;
    // LiesBild and SchreibeSpalten: their statements, prepared once on the connection's handle
    // (sqlite_spalten.cpp).
    struct TSpaltenWege;
    struct TSpaltenWegeEnde {
        void operator()(TSpaltenWege* w) const;
    };
    std::unique_ptr<TSpaltenWege, TSpaltenWegeEnde> spaltenWege_;
    // Those of the connection's present handle (made anew for another one); nullptr when the
    // connection is closed.
    TSpaltenWege* SpaltenWege();
};
