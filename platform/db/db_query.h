// A query on a connection: SQL text with :name parameters (always bound, never spliced into the
// text), a result that moves both ways, fields by name and position, editing of single-table
// results, BLOB streams.
//
// Result buffering: with FetchOptions().Mode fmOnDemand (the default) rows are read from SQLite
// as the cursor first reaches them (RecordCount, Last, Locate and every change read the rest);
// with fmAll, Open reads them all. Until the last row is read the statement stays active, and
// SQLite then refuses DROP TABLE and VACUUM on the connection; fmAll, FetchAll or Close end it.
// Each row is kept in a compact form (its NULLs, numbers and texts); a BLOB of more than 256 bytes
// is not kept but read when asked: straight from the statement while the cursor stands on the
// row SQLite delivered last, otherwise by row id from its table. That needs the result to carry
// the row id column of the BLOB's table (an INTEGER PRIMARY KEY such as "hrowID"); a BLOB without
// it (an expression, a table without such column in the result) is kept with the row. A result
// of 500,000 rows of "SELECT *" with 8 KB images and a few key columns thus holds a few dozen
// bytes per row; the cost per row grows with the size of its other columns.
//
// Editing (Append/Insert, Edit, Post, Cancel, Delete) works on results whose columns come from one
// table: Post writes the changed fields with an INSERT or UPDATE (bound values), Delete a DELETE,
// both by row id; the row is read back from the table after Post (so the new row id is there).
// Edit and Delete need the row id column in the result.
//
// Statements: the SELECT or command is prepared once and reused for every Open/ExecSQL until the
// SQL text changes (PrepareCount() counts the preparations).
//
// Rows on demand: with fiBlobs left out of FetchOptions().Items, the result of an SQL text
// "SELECT * FROM ..." on one table with BLOB-typed columns and its row id column (such as "hrowID")
// is keyed: stepping it reads the row ids only, a row's values are read by its row id when a field
// of the row is first asked for (a thousand such rows are kept), and its BLOBs only when they are
// asked for. Walking and counting it (RecordCount, Last, Locate by row id) thus cost a few bytes a
// row, and a list over many rows with large images reads the rows and images it shows and no
// others. The values are those the table holds when the row is read; a row gone meanwhile has
// only its row id. Other texts run as they are.
//
// For data-aware controls (data_source.h) the query also keeps: the events before opening and
// around moves of the cursor, calculated fields filled by OnCalcFields for the rows that are read,
// bookmarks, and the window of rows that its controls show (one window for every control of the
// query, as tall as the tallest). DisableControls stops the notices to the controls, not the
// query's own events.
#pragma once

#include "platform/db/db_connection.h"
#include "platform/db/db_value.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/types.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;
class TFDQuery;
class TDataSource;
class TDataLink;

// The data set of the data-aware classes is the query.
using TDataSet = TFDQuery;
using TFDDataSet = TFDQuery;

// dsCalcFields while OnCalcFields runs.
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };

enum TFDFetchMode { fmOnDemand, fmAll };
// fiBlobs: BLOB values are read with their rows (see above for leaving it out).
enum TFDFetchItem : unsigned { fiBlobs = 1 };
using TFDFetchItems = unsigned;

struct TFDFetchOptions {
    TFDFetchMode Mode = fmOnDemand;
    TFDFetchItems Items = fiBlobs;
};

enum TFieldKind { fkData, fkCalculated };

// What a query tells its data sources (data_source.h).
enum TDataEvent { deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange, deUpdateState };

// A position in a result; empty for none. It names a row by its place in the result, so after
// Refresh it stands for whichever row now has that place.
using TBookmark = std::vector<Byte>;

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;

enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };

// One column of a query's result, giving the value of the current row; or a calculated field,
// whose value OnCalcFields sets for each row.
class TField {
public:
    const String& FieldName() const { return name_; }
    // Position in Fields(): the result's columns first, then the calculated fields.
    Integer Index() const;
    TFieldType DataType() const { return type_; }
    TFieldKind FieldKind() const { return kind_; }
    // Longest text of a calculated field in characters (longer values are cut); 0 for no limit.
    Integer Size() const { return size_; }
    TFDQuery& DataSet() const { return *q_; }

    bool IsNull() const;
    bool IsBlob() const;
    // Size in bytes of the value (BLOB and UTF-8 text); 0 for NULL.
    Int64 BlobSize() const;
    TDBValue Value() const;
    String AsString() const { return Value().AsString(); }
    Integer AsInteger() const { return Value().AsInteger(); }
    Int64 AsLargeInt() const { return Value().AsLargeInt(); }
    double AsFloat() const { return Value().AsFloat(); }
    bool AsBoolean() const { return Value().AsBoolean(); }
    TBytes AsBytes() const;
    // Copies up to count bytes of a BLOB or text from offset into dst; returns the number copied.
    Int64 ReadBytes(Int64 offset, void* dst, Int64 count) const;

    // Setters need the dataset in dsEdit or dsInsert. For INTEGER and REAL columns a text is stored
    // as the number it reads as (empty text as NULL); other texts stay texts.
    void SetValue(const TDBValue& v);
    void SetAsString(const String& v);
    void SetAsInteger(Integer v) { SetValue(TDBValue(v)); }
    void SetAsLargeInt(Int64 v) { SetValue(TDBValue(v)); }
    void SetAsFloat(double v) { SetValue(TDBValue(v)); }
    void SetAsBoolean(bool v) { SetValue(TDBValue(v)); }
    void SetAsBytes(const TBytes& v) { SetValue(TDBValue(v)); }
    void Clear() { SetValue(TDBValue()); }
    // The text a grid shows: "(BLOB)" for a BLOB value (which is not read), else AsString.
    String DisplayText() const;

private:
    friend class TFDQuery;
    TFDQuery* q_ = nullptr;
    Integer index_ = 0;  // result column, or place among the calculated fields
    String name_;
    TFieldType type_ = ftUnknown;
    TFieldKind kind_ = fkData;
    Integer size_ = 0;
};

// A column the SQL text gives, known before the query is opened.
struct TFieldDef {
    String Name;
    TFieldType DataType = ftUnknown;
};

// The column descriptions of a query's SQL text.
class TFieldDefs {
public:
    // Reads them from the statement (preparing it); raises as Prepare does.
    void Update();
    void Clear() { items_.clear(); }
    Integer Count() const { return static_cast<Integer>(items_.size()); }
    const TFieldDef& Items(Integer i) const { return items_.at(static_cast<size_t>(i)); }
    // Index of the definition with the name (without case), -1 when none.
    Integer IndexOf(StringView name) const;

private:
    friend class TFDQuery;
    explicit TFieldDefs(TFDQuery* q) : q_(q) {}
    TFDQuery* q_;
    std::vector<TFieldDef> items_;
};

// One parameter of a query's SQL text. Unassigned parameters bind NULL.
class TFDParam {
public:
    const String& Name() const { return name_; }
    const TDBValue& Value() const { return value_; }
    void SetValue(const TDBValue& v) { value_ = v; }
    bool IsNull() const { return value_.IsNull(); }
    void Clear() { value_ = TDBValue(); }

    String AsString() const { return value_.AsString(); }
    Integer AsInteger() const { return value_.AsInteger(); }
    Int64 AsLargeInt() const { return value_.AsLargeInt(); }
    double AsFloat() const { return value_.AsFloat(); }
    bool AsBoolean() const { return value_.AsBoolean(); }
    TBytes AsBytes() const { return value_.AsBytes(); }
    void SetAsString(const String& v) { value_.SetzeText(v); }
    void SetAsInteger(Integer v) { value_ = TDBValue(v); }
    void SetAsLargeInt(Int64 v) { value_ = TDBValue(v); }
    void SetAsFloat(double v) { value_ = TDBValue(v); }
    void SetAsBoolean(bool v) { value_ = TDBValue(v); }
    // Binds as BLOB.
    void SetAsBytes(const TBytes& v) { value_ = TDBValue(v); }
    void SetAsBlob(const void* data, size_t size) {
        auto p = static_cast<const Byte*>(data);
        value_ = TDBValue(TBytes(p, p + size));
    }

private:
    friend class TFDQuery;
    String name_;
    TDBValue value_;
    std::vector<int> indexes_; // SQLite parameter numbers bound to this parameter
};

// The SQL text of a query, as lines.
class TFDSQLStrings {
public:
    const String& Text() const { return text_; }
    // A different text closes and unprepares the query; the same text changes nothing.
    void SetText(const String& text);
    void Add(const String& line) { SetText(text_.empty() ? line : text_ + u"\n" + line); }
    void Clear() { SetText({}); }

private:
    friend class TFDQuery;
    explicit TFDSQLStrings(TFDQuery* q) : q_(q) {}
    TFDQuery* q_;
    String text_;
};

enum TBlobStreamMode { bmRead, bmWrite, bmReadWrite };

// A stream over a BLOB field. Reading streams read the value of the current row (lazily, in
// pieces). Writing streams need the dataset in dsEdit or dsInsert; the written bytes become the
// field's value when the stream is destroyed (or Flush is called). bmWrite starts empty,
// bmReadWrite with the current value.
class TFDBlobStream : public TStream {
public:
    ~TFDBlobStream() override;

    Int64 Size() override;
    void SetSize(Int64 newSize) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    Int64 Read(void* buffer, Int64 count) override;
    Int64 Write(const void* buffer, Int64 count) override;
    void Flush();

private:
    friend class TFDQuery;
    TFDBlobStream(TField& f, TBlobStreamMode mode);
    TField& field_;
    TBlobStreamMode mode_;
    Int64 pos_ = 0;
    TBytes data_;
    bool dirty_ = false;
};

namespace kv::detail {
struct QueryData;
}

class TFDQuery {
public:
    explicit TFDQuery(TFDConnection* connection = nullptr);
    ~TFDQuery();
    TFDQuery(const TFDQuery&) = delete;
    TFDQuery& operator=(const TFDQuery&) = delete;

    TFDConnection* Connection() const { return conn_; }
    void SetConnection(TFDConnection* c);

    TFDSQLStrings& SQL() { return sql_; }
    const TFDSQLStrings& SQL() const { return sql_; }

    // Prepare raises on a syntax error; Unprepare also closes the query.
    void Prepare();
    void Unprepare();
    bool Prepared() const;
    // Number of times the statement was prepared since the query was created.
    Integer PrepareCount() const { return prepareCount_; }
    // Changes whenever the parameter list is made afresh (a new SQL text): a TFDParam found
    // before stays valid while this answers the same. No two texts of any queries of the process
    // get the same number, so that a query and this number name the text it holds.
    Integer ParamListeStand() const { return paramListeStand_; }

    TFDFetchOptions& FetchOptions() { return fetchOptions_; }

    // Opens the result of the SQL text (a statement that gives rows). Does nothing when active.
    void Open();
    void Open(const String& sql) {
        SQL().SetText(sql);
        Open();
    }
    // Leaves the result (pending changes are cancelled); the statement stays prepared.
    void Close();
    bool Active() const;
    void SetActive(bool on) { on ? Open() : Close(); }
    // Executes the SQL text (every statement of it); RowsAffected() gives the changed rows.
    void ExecSQL();
    Integer ExecSQL(const String& sql) {
        SQL().SetText(sql);
        ExecSQL();
        return RowsAffected();
    }
    Integer RowsAffected() const { return rowsAffected_; }
    // Rows kept for one run of a single statement that gives no rows (an INSERT): StapelVormerken
    // keeps the parameters' values as they stand now (texts as UTF-8) as one more row;
    // StapelAusfuehren binds and steps the kept rows in their order in one tight run, so that the
    // library's code and pages stay warm from one row to the next (a plain insert of parameters
    // into a table that numbers its rows itself and has no trigger takes up to 256 rows with one
    // statement), and answers how many it stored, their row ids in `ids` (when given). The first row refused ends the run: it and
    // the rows behind it are dropped, and the error is raised as ExecSQL raises it, after `ids`
    // got the rows stored before it. A new SQL text drops the kept rows (they belong to the text
    // they were kept for). Thread of the connection.
    void StapelVormerken();
    Integer StapelAusfuehren(std::vector<Int64>* ids = nullptr);
    Integer StapelAnzahl() const { return static_cast<Integer>(stapel_.zeilen.size()); }
    void StapelVerwerfen();

    // Navigation. A change in progress is posted first.
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves by distance rows; returns the rows actually moved.
    Integer MoveBy(Integer distance);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty();
    // Reads every remaining row of the result.
    void FetchAll();
    Integer RecordCount();
    // 1-based number of the current row; 0 when there is none.
    Integer RecNo() const;
    void SetRecNo(Integer n);
    // Finds the first row whose fields (names separated by ";") have the values; moves there and
    // returns true, or keeps the position and returns false.
    bool Locate(const String& keyFields, const std::vector<TDBValue>& keyValues, unsigned options = 0);
    bool Locate(const String& keyField, const TDBValue& keyValue, unsigned options = 0) {
        return Locate(keyField, std::vector<TDBValue>{keyValue}, options);
    }

    // Fields of the open result (none while the query is closed). A field object stays valid until
    // the query is opened again with other columns.
    Integer FieldCount() const {
        return (Active() ? static_cast<Integer>(fields_.size()) : 0) + static_cast<Integer>(calcFields_.size());
    }
    TField& Fields(Integer index);
    TField* FindField(StringView name);
    // Raises EFDException when the result has no such field (names compare without case).
    TField& FieldByName(StringView name);

    // Parameters of the SQL text, in order of first appearance.
    Integer ParamCount() const { return static_cast<Integer>(params_.size()); }
    TFDParam& Params(Integer index);
    TFDParam* FindParam(StringView name);
    TFDParam& ParamByName(StringView name);

    // Editing.
    TDataSetState State() const { return state_; }
    void Append();
    void Insert() { Append(); }
    void Edit();
    void Post();
    void Cancel();
    void Delete();

    std::unique_ptr<TFDBlobStream> CreateBlobStream(TField& field, TBlobStreamMode mode);

    // --- data-aware use

    TDataSetNotifyEvent BeforeOpen;
    // Around every move of the cursor (First, Last, Next, Prior, MoveBy, RecNo, Locate when it
    // finds a row, GotoBookmark, Delete); AfterScroll also after an Open that gave rows.
    TDataSetNotifyEvent BeforeScroll;
    TDataSetNotifyEvent AfterScroll;
    // Sets the calculated fields of the row whose fields it reads; runs the first time a
    // calculated field of a row is read (again after the row left the controls' window, and after
    // Refresh, Resync, Post, Cancel and EnableControls).
    TDataSetNotifyEvent OnCalcFields;
    // With it, a change of a field in dsEdit or dsInsert has the calculated fields computed anew.
    bool AutoCalcFields = true;

    // Calculated fields stay while the query is closed and opened again, until removed. A name
    // used by a result column or another calculated field raises EFDException.
    TField& AddCalcField(const String& name, Integer size = 0);
    void RemoveCalcField(TField& field);
    // Removes every calculated field and the field definitions.
    void ClearFields();
    TFieldDefs& FieldDefs() { return fieldDefs_; }

    // Notices to the data sources stop until as many EnableControls; the last one tells them that
    // everything may have changed. Calls nest.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // The bookmark of the row whose fields are read (the current row outside painting).
    TBookmark GetBookmark() const;
    bool BookmarkValid(const TBookmark& b);
    // -1, 0 or 1 as a lies before, at or after b; an empty bookmark comes before every other.
    Integer CompareBookmarks(const TBookmark& a, const TBookmark& b) const;
    // Makes the bookmarked row current (an empty bookmark does nothing; one beyond the result
    // raises EFDException). centre puts the row in the middle of the controls' window; without
    // it the row takes the window line of the row current before.
    void GotoBookmark(const TBookmark& b, bool centre = true);
    // The bookmarks of the rows from a to b (both included, either order), in the result's order;
    // empty when either is not in the result.
    std::vector<TBookmark> BookmarksBetween(const TBookmark& a, const TBookmark& b);
    // Runs the query again and stays on the same row number (or the last row).
    void Refresh();
    // Has the controls read every shown row again and the calculated fields computed anew.
    void Resync();

private:
    friend class TFDConnection;
    friend class TFDSQLStrings;
    friend class TField;
    friend class TFDBlobStream;

    void SqlChanged();
    void ParseParams();
    void EnsurePrepared();
    void BindParams();
    void ReleaseStatements();
    void ReleaseCurrent();
    void KeepCurrent();
    bool TakeKept();
    void NumberParams();
    void RequireActive() const;
    void CheckBrowse();
    bool FetchRow();
    void ReadColumns();
    void LeseSpaltenBeschreibung(int reprepared);
    void GoTo(Int64 row);

    // Data-aware helpers (db_dataset.cpp).
    friend class TDataSource;
    friend class TDataLink;
    friend class TFieldDefs;
    enum class WindowMove { Scroll, Centre, Keep, Top, Bottom };
    void DataEvent(TDataEvent e, Integer info = 0);
    void StateChanged();
    void AttachSource(TDataSource* s);
    void DetachSource(TDataSource* s);
    void BufferCountChanged();
    void MoveWindow(WindowMove how, Int64 oldActive = -1);
    void Scrolled(WindowMove how, Int64 oldActive);
    void DoBeforeScroll() { if (BeforeScroll) BeforeScroll(this); }
    void DoAfterScroll() { if (AfterScroll) AfterScroll(this); }
    Int64 ViewRow() const;
    Integer WindowRows() const;
    Int64 CalcKey() const;
    void FetchUpTo(Int64 rows);
    bool StepNext();
    bool StepPrior();
    void Execute();
    void ResetSteps();
    void SetViewRow(Int64 row);
    void ForgetCalc(bool all);
    std::vector<TDBValue>& CalcValues(Int64 row);
    TDBValue CalcValue(Integer i);
    void SetCalcValue(Integer i, const TDBValue& v);
    TField* FindCalcField(StringView name) const;
    void FieldChanged(TField& f);
    bool PrepareDeferred();

    TDBValue CellValue(Integer col) const;
    bool CellIsNull(Integer col) const;
    Int64 CellSize(Integer col) const;
    bool CellIsBlob(Integer col) const;
    Int64 ReadCell(Integer col, Int64 offset, void* dst, Int64 count) const;
    Int64 ReadLazy(Int64 row, Integer col, Int64 offset, void* dst, Int64 count) const;
    void SetCell(Integer col, const TDBValue& v);
    void RequireEditable(bool needRowId) const;
    void RefreshRow(Int64 rowid, Int64 row, bool append, const std::vector<int>* nur = nullptr);

    TFDConnection* conn_ = nullptr;
    TFDSQLStrings sql_;
    std::vector<std::unique_ptr<TFDParam>> params_;
    std::vector<std::unique_ptr<TField>> fields_;
    std::unique_ptr<kv::detail::QueryData> d_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string tail_; // further statements of the text (UTF-8), run by ExecSQL
    // The UTF-8 texts of the bound parameters, kept until the next binding so that the library
    // need not copy them.
    std::vector<std::string> gebunden_;
    // The kept rows: their values one after the other (texts and images in `bytes`), the first
    // value of each row in `zeilen`. The buffers keep their size from one run to the next.
    struct TStapelWert {
        int index;    // SQLite parameter number
        int art;      // the index of TDBValue::Data
        size_t von;   // text or image: its place in bytes
        size_t laenge;
        Int64 zahl;
        double real;
    };
    struct TStapel {
        std::string bytes;
        std::vector<TStapelWert> werte;
        std::vector<size_t> zeilen;
        std::string text;  // the one conversion buffer
    } stapel_;
    Integer prepareCount_ = 0;
    Integer paramListeStand_ = 0;
    Integer rowsAffected_ = 0;
    TDataSetState state_ = dsInactive;
    TFDFetchOptions fetchOptions_;

    sqlite3_stmt* fetchStmt_ = nullptr;  // the statement stepped for a result with images on demand
    TFieldDefs fieldDefs_{this};
    std::vector<std::unique_ptr<TField>> calcFields_;
    std::unordered_map<Int64, std::vector<TDBValue>> calc_;  // per row
    Int64 calcRow_ = -1;                                      // row OnCalcFields runs for
    TDataSetState calcSaved_ = dsInactive;
    std::vector<TDataSource*> sources_;
    Integer disableCount_ = 0;
    TDataSetState disableState_ = dsInactive;
    Int64 windowFirst_ = 0;
    Integer windowSize_ = 0;
};
