#include "platform/db/db_query.h"

#include "platform/db/data_source.h"
#include "platform/db/db_internal.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <map>
#include <unordered_map>

using namespace kv::detail;

namespace kv::detail {

// Row encoding: per column a tag byte and its payload.
// A stub holds only the row id of a row of a keyed result, whose values are read when asked.
enum : uint8_t { tNull, tInt, tFloat, tText, tBlob, tLazyBlob, tStub };
// BLOBs up to this size are kept with the row; larger ones are read when asked.
constexpr Int64 kInlineBlobMax = 256;
// Rows of a keyed result kept after they were read.
constexpr size_t kRowCache = 1024;

struct Cell {
    uint8_t tag = tNull;
    Int64 i = 0;
    double f = 0;
    const uint8_t* p = nullptr;
    uint32_t n = 0;
};

// Rows in chunks that grow from 4 KiB to 1 MiB; a row never moves once stored.
class RowStore {
public:
    const uint8_t* Put(const std::vector<uint8_t>& enc) {
        if (enc.size() > left_) {
            size_t size = std::max(enc.size(), nextChunk_);
            nextChunk_ = std::min<size_t>(nextChunk_ * 2, 1 << 20);
            chunks_.push_back(std::make_unique<uint8_t[]>(size));
            next_ = chunks_.back().get();
            left_ = size;
        }
        uint8_t* at = next_;
        if (!enc.empty()) std::memcpy(at, enc.data(), enc.size());
        next_ += enc.size();
        left_ -= enc.size();
        return at;
    }
    void Clear() {
        rows.clear();
        rows.shrink_to_fit();
        chunks_.clear();
        next_ = nullptr;
        left_ = 0;
        nextChunk_ = 4096;
    }
    std::vector<const uint8_t*> rows;

private:
    std::vector<std::unique_ptr<uint8_t[]>> chunks_;
    uint8_t* next_ = nullptr;
    size_t left_ = 0;
    size_t nextChunk_ = 4096;
};

struct ColumnInfo {
    std::string name;   // result column name (UTF-8)
    std::string db;     // origin schema, table and column; empty when the column is an expression
    std::string table;
    std::string origin;
    TFieldType type = ftUnknown;
    int rowidCol = -1; // result column holding the row id of the origin table
};

struct QueryData {
    std::vector<ColumnInfo> cols;
    std::unordered_map<String, int> fieldIndex; // upper-case name -> column
    RowStore store;
    bool needColumns = false; // the columns are read with the first step of a new result
    // The statement the columns were read for, with the times SQLite prepared it anew by then.
    sqlite3_stmt* colsOf = nullptr;
    int colsReprepared = 0;
    // The statement fields_ and fieldIndex were last made or checked for.
    sqlite3_stmt* fieldsOf = nullptr;
    bool fetchedAll = true;
    Int64 stmtRow = -1; // the row the statement stands on, -1 when none
    Int64 cur = -1;
    Int64 view = -1;    // another row whose fields are read (painting, calculating), -1 when none
    // A keyed result steps the statement of its row ids; a row's values are read by its row id.
    bool deferred = false;
    bool deferTried = false;       // the keyed statements were tried for the current SQL text
    int keyCol = -1;               // result column of the row id
    sqlite3_stmt* rowStmt = nullptr;  // one row by its row id, BLOBs left out (owned)
    std::vector<int> deferExtra;   // per column: the column of rowStmt with its BLOB's size, or -1
    std::string deferSchema;       // the schema of the keyed statements' table
    String preparedText;           // the SQL text stmt_ was prepared from
    Int64 preparedStand = -1;      // the schema version when it was prepared
    // The prepared statements of texts the query had before, so that a query switching between a
    // few texts (a search and its wider second pass) prepares each of them once. An entry is taken
    // back only while the schema version it was kept at stands. Every statement in it is reset.
    struct Vorrat {
        String text;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_stmt* fetch = nullptr;
        sqlite3_stmt* row = nullptr;
        bool deferTried = false;
        int keyCol = -1;
        std::vector<int> deferExtra;
        std::string deferSchema;
        Int64 stand = -1;
        // The column descriptions read for stmt (colsOf null: none read), so that a return to
        // the text reads them no second time.
        std::vector<ColumnInfo> cols;
        sqlite3_stmt* colsOf = nullptr;
        int colsReprepared = 0;
        bool editable = false;
        std::string editDb, editTable;
        int editRowidCol = -1;
    };
    static constexpr size_t kVorratGroesse = 4;
    std::vector<Vorrat> vorrat;
    static void Finalize(Vorrat& v) {
        sqlite3_finalize(v.stmt);
        sqlite3_finalize(v.fetch);
        sqlite3_finalize(v.row);
    }
    void FinalizeVorrat() {
        for (auto& v : vorrat) Finalize(v);
        vorrat.clear();
    }
    std::unordered_map<Int64, std::vector<uint8_t>> rowCache;  // rows read, by place
    std::vector<uint8_t> scratchRow;
    bool eof = true;
    bool bof = true;
    mutable std::vector<Cell> cells;
    mutable Int64 decoded = -1;
    mutable std::vector<sqlite3_stmt*> blobStmts; // per column: its value by row id
    // The statements of editing (the INSERT or UPDATE of Post, the row read back), by their text.
    std::unordered_map<std::string, sqlite3_stmt*> editStmts;
    void FinalizeEditStmts() {
        for (auto& e : editStmts) sqlite3_finalize(e.second);
        editStmts.clear();
    }
    void FinalizeBlobStmts() {
        for (auto*& st : blobStmts) {
            sqlite3_finalize(st);
            st = nullptr;
        }
    }
    std::vector<uint8_t> scratch;
    // Editing of single-table results.
    bool editable = false;
    std::string editDb;
    std::string editTable;
    int editRowidCol = -1;
    std::vector<TDBValue> editVals;
    std::vector<bool> editSet;
    Int64 editReturn = -1;

    // The parameter names of the last texts the query had, so that a query switching between a
    // few texts reads each text's names once.
    static constexpr size_t kNamenGroesse = 4;
    std::vector<std::pair<String, std::vector<String>>> paramNamen;

    // Kept rows stored several at a time (StapelAusfuehren): the insert of `mehrZeilen` rows at
    // once made from the single-row text, with the schema versions of "main" and "temp" it was
    // made at; `mehrGeprueft` once the text was looked at (mehr null then: rows one by one).
    sqlite3_stmt* mehr = nullptr;
    int mehrZeilen = 0;
    int mehrParams = 0;
    bool mehrGeprueft = false;
    Int64 mehrStand = -1, mehrStandTemp = -1;
    void FinalizeMehr() {
        sqlite3_finalize(mehr);
        mehr = nullptr;
        mehrZeilen = mehrParams = 0;
        mehrGeprueft = false;
    }

    Int64 Count() const { return static_cast<Int64>(store.rows.size()); }
    Int64 Row() const { return view >= 0 ? view : cur; }
};

} // namespace kv::detail

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
}

void PutBytes(std::vector<uint8_t>& out, uint8_t tag, const void* p, size_t n) {
    out.push_back(tag);
    PutU32(out, static_cast<uint32_t>(n));
    if (n) out.insert(out.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
}

void PutValue(std::vector<uint8_t>& out, const TDBValue& v) {
    const auto& d = v.Raw();
    switch (d.index()) {
    case 1: {
        out.push_back(tInt);
        Int64 i = std::get<1>(d);
        auto b = reinterpret_cast<const uint8_t*>(&i);
        out.insert(out.end(), b, b + 8);
        break;
    }
    case 2: {
        out.push_back(tFloat);
        double f = std::get<2>(d);
        auto b = reinterpret_cast<const uint8_t*>(&f);
        out.insert(out.end(), b, b + 8);
        break;
    }
    case 3: {
        std::string u = StringToUtf8(std::get<3>(d));
        PutBytes(out, tText, u.data(), u.size());
        break;
    }
    case 4: {
        const TBytes& b = std::get<4>(d);
        PutBytes(out, tBlob, b.data(), b.size());
        break;
    }
    default:
        out.push_back(tNull);
    }
}

const uint8_t* DecodeOne(const uint8_t* p, Cell& c) {
    c = Cell{};
    c.tag = *p++;
    switch (c.tag) {
    case tInt:
        std::memcpy(&c.i, p, 8);
        return p + 8;
    case tFloat:
        std::memcpy(&c.f, p, 8);
        return p + 8;
    case tText:
    case tBlob:
        std::memcpy(&c.n, p, 4);
        c.p = p + 4;
        return p + 4 + c.n;
    case tLazyBlob:
        std::memcpy(&c.n, p, 4);
        return p + 4;
    default:
        return p;
    }
}

Cell DecodeCell(const uint8_t* row, int col) {
    Cell c;
    for (int i = 0; i <= col; ++i) row = DecodeOne(row, c);
    return c;
}

TDBValue CellToValue(const Cell& c) {
    switch (c.tag) {
    case tInt:
        return TDBValue(c.i);
    case tFloat:
        return TDBValue(c.f);
    case tText:
        return TDBValue(Utf8ToString(std::string_view(reinterpret_cast<const char*>(c.p), c.n)));
    case tBlob:
        return TDBValue(TBytes(c.p, c.p + c.n));
    default:
        return TDBValue();
    }
}

// The cells of a row from a statement's current row: per column its value, a BLOB of more than
// kInlineBlobMax bytes only by its size when the row id is in the row; extras (when given) name
// per column a further column that holds the size of a BLOB left out.
void EncodeRow(const QueryData& d, sqlite3_stmt* st, const std::vector<int>* extras, std::vector<uint8_t>& out) {
    int n = static_cast<int>(d.cols.size());
    out.clear();
    for (int i = 0; i < n; ++i) {
        int extra = extras && i < static_cast<int>(extras->size()) ? (*extras)[i] : -1;
        if (extra >= 0 && sqlite3_column_type(st, extra) == SQLITE_INTEGER) {
            out.push_back(tLazyBlob);
            PutU32(out, static_cast<uint32_t>(sqlite3_column_int64(st, extra)));
            continue;
        }
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER:
            PutValue(out, TDBValue(static_cast<Int64>(sqlite3_column_int64(st, i))));
            break;
        case SQLITE_FLOAT:
            PutValue(out, TDBValue(sqlite3_column_double(st, i)));
            break;
        case SQLITE_TEXT: {
            const void* p = sqlite3_column_text(st, i);
            PutBytes(out, tText, p, static_cast<size_t>(sqlite3_column_bytes(st, i)));
            break;
        }
        case SQLITE_BLOB: {
            Int64 size = sqlite3_column_bytes(st, i);
            int rid = d.cols[i].rowidCol;
            if (size > kInlineBlobMax && rid >= 0 && sqlite3_column_type(st, rid) == SQLITE_INTEGER) {
                out.push_back(tLazyBlob);
                PutU32(out, static_cast<uint32_t>(size));
            } else {
                PutBytes(out, tBlob, sqlite3_column_blob(st, i), static_cast<size_t>(size));
            }
            break;
        }
        default:
            out.push_back(tNull);
        }
    }
}

Int64 StubRowid(const uint8_t* stub) {
    Int64 id = 0;
    std::memcpy(&id, stub + 1, sizeof id);
    return id;
}

// The cells of row r; a keyed result's row is read by its row id, and kept when keep is set
// (else it lasts until the next row read so).
const uint8_t* RowBytes(QueryData& d, Int64 r, bool keep) {
    const uint8_t* p = d.store.rows[static_cast<size_t>(r)];
    if (*p != tStub) return p;
    if (auto it = d.rowCache.find(r); it != d.rowCache.end()) return it->second.data();
    Int64 rowid = StubRowid(p);
    std::vector<uint8_t> enc;
    sqlite3_stmt* st = d.rowStmt;
    sqlite3_bind_int64(st, 1, rowid);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        EncodeRow(d, st, &d.deferExtra, enc);
        sqlite3_reset(st);
    } else {
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) RaiseSQLite(sqlite3_db_handle(st), rc, sqlite3_sql(st));
        // Gone from its table since: only the row id is left.
        for (size_t i = 0; i < d.cols.size(); ++i) {
            if (static_cast<int>(i) == d.keyCol) PutValue(enc, TDBValue(rowid));
            else enc.push_back(tNull);
        }
    }
    if (!keep) {
        d.scratchRow = std::move(enc);
        return d.scratchRow.data();
    }
    if (d.rowCache.size() >= kRowCache) {
        for (auto it = d.rowCache.begin(); it != d.rowCache.end();) {
            if (it->first == d.cur || it->first == d.view) ++it;
            else it = d.rowCache.erase(it);
        }
        if (d.decoded != d.cur && d.decoded != d.view) d.decoded = -1;
    }
    auto& v = d.rowCache[r];
    v = std::move(enc);
    return v.data();
}

// One cell of row r; the row id of a keyed result's row needs no reading.
Cell CellOf(QueryData& d, Int64 r, int col, bool keep) {
    const uint8_t* p = d.store.rows[static_cast<size_t>(r)];
    if (*p == tStub && col == d.keyCol) {
        Cell c;
        c.tag = tInt;
        c.i = StubRowid(p);
        return c;
    }
    return DecodeCell(RowBytes(d, r, keep), col);
}

TFieldType TypeOfDecl(const char* decl) {
    if (!decl) return ftUnknown;
    std::string t = decl;
    for (char& ch : t) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    if (t.find("INT") != std::string::npos) return ftLargeint;
    if (t.find("CHAR") != std::string::npos || t.find("CLOB") != std::string::npos ||
        t.find("TEXT") != std::string::npos)
        return ftString;
    if (t.find("BLOB") != std::string::npos || t.empty()) return ftBlob;
    return ftFloat;
}

// A field's name against a column name in UTF-8, without a conversion where both are ASCII.
bool GleicherName(const String& feld, std::string_view spalte) {
    if (feld.size() == spalte.size()) {
        bool ascii = true;
        for (size_t i = 0; ascii && i < spalte.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(spalte[i]);
            ascii = c < 0x80;
            if (ascii && feld[i] != static_cast<Char>(c)) return false;
        }
        if (ascii) return true;
    }
    return feld == Utf8ToString(spalte);
}

bool SameAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// True when the text holds nothing but blanks, semicolons and comments.
bool OnlyBlanks(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';' || c == '\f' || c == '\v') {
            ++i;
        } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            if (e == std::string_view::npos) return true;
            i = e + 2;
        } else {
            return false;
        }
    }
    return true;
}

// The names of the :name parameters of an SQL text, outside quotes and comments, in order of
// first appearance.
std::vector<String> ParamNames(const String& sql) {
    std::vector<String> names;
    size_t i = 0, n = sql.size();
    auto isNameChar = [](Char c) { return c == u'_' || IsDigit(c) || IsAsciiLetter(c) || c > 127; };
    while (i < n) {
        Char c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            Char q = c;
            ++i;
            while (i < n) {
                if (sql[i] == q) {
                    if (i + 1 < n && sql[i + 1] == q) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else if (c == u'[') {
            while (i < n && sql[i] != u']') ++i;
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            size_t e = sql.find(u"*/", i + 2);
            i = e == String::npos ? n : e + 2;
        } else if (c == u':' && i + 1 < n && isNameChar(sql[i + 1])) {
            size_t s = ++i;
            while (i < n && isNameChar(sql[i])) ++i;
            String name = sql.substr(s, i - s);
            if (std::none_of(names.begin(), names.end(), [&](const String& x) { return SameText(x, name); }))
                names.push_back(name);
        } else {
            ++i;
        }
    }
    return names;
}

} // namespace

namespace {

// The cells of the row whose fields are read.
const std::vector<Cell>& CurrentCells(QueryData& d) {
    Int64 row = d.Row();
    if (d.decoded != row) {
        d.cells.resize(d.cols.size());
        if (row >= 0) {
            const uint8_t* p = RowBytes(d, row, true);
            for (auto& c : d.cells) p = DecodeOne(p, c);
        }
        d.decoded = row;
    }
    return d.cells;
}

} // namespace

// ---- TField ----

Integer TField::Index() const {
    if (kind_ == fkData) return index_;
    return (q_->Active() ? static_cast<Integer>(q_->fields_.size()) : 0) + index_;
}

bool TField::IsNull() const {
    return kind_ == fkCalculated ? q_->CalcValue(index_).IsNull() : q_->CellIsNull(index_);
}

bool TField::IsBlob() const { return kind_ == fkData && q_->CellIsBlob(index_); }

Int64 TField::BlobSize() const {
    if (kind_ == fkCalculated) return static_cast<Int64>(StringToUtf8(AsString()).size());
    return q_->CellSize(index_);
}

TDBValue TField::Value() const { return kind_ == fkCalculated ? q_->CalcValue(index_) : q_->CellValue(index_); }

TBytes TField::AsBytes() const { return Value().AsBytes(); }

Int64 TField::ReadBytes(Int64 offset, void* dst, Int64 count) const {
    if (kind_ == fkData) return q_->ReadCell(index_, offset, dst, count);
    TBytes b = AsBytes();
    if (offset < 0 || count <= 0 || offset >= static_cast<Int64>(b.size())) return 0;
    Int64 n = std::min<Int64>(count, static_cast<Int64>(b.size()) - offset);
    std::memcpy(dst, b.data() + offset, static_cast<size_t>(n));
    return n;
}

void TField::SetValue(const TDBValue& v) {
    if (kind_ == fkCalculated) q_->SetCalcValue(index_, v);
    else q_->SetCell(index_, v);
}

String TField::DisplayText() const { return IsBlob() ? String(u"(BLOB)") : AsString(); }

void TField::SetAsString(const String& v) {
    if (kind_ == fkData && (type_ == ftLargeint || type_ == ftFloat)) {
        String t = Trim(v);
        if (t.empty()) {
            SetValue(TDBValue());
            return;
        }
        Int64 i = 0;
        if (type_ == ftLargeint && TryStrToInt64(t, i)) {
            SetValue(TDBValue(i));
            return;
        }
        double f = 0;
        TFormatSettings dot;
        dot.DecimalSeparator = u'.';
        if (TryStrToFloat(t, f) || TryStrToFloat(t, f, dot)) {
            SetValue(TDBValue(f));
            return;
        }
    }
    SetValue(TDBValue(v));
}

// ---- TFDSQLStrings ----

void TFDSQLStrings::SetText(const String& text) {
    if (text == text_) return;
    text_ = text;
    q_->SqlChanged();
}

// ---- TFDBlobStream ----

TFDBlobStream::TFDBlobStream(TField& f, TBlobStreamMode mode) : field_(f), mode_(mode) {
    if (mode == bmReadWrite) data_ = f.AsBytes();
    if (mode == bmWrite) dirty_ = true;
}

TFDBlobStream::~TFDBlobStream() {
    try {
        Flush();
    } catch (...) {
        // A destructor may not raise: Flush only hands the bytes to the field in memory, which
        // fails on memory exhaustion alone; a caller that needs the result calls Flush itself.
    }
}

Int64 TFDBlobStream::Size() { return mode_ == bmRead ? field_.BlobSize() : static_cast<Int64>(data_.size()); }

void TFDBlobStream::SetSize(Int64 newSize) {
    if (mode_ == bmRead) throw EFDException(u"The BLOB stream is read-only");
    data_.resize(static_cast<size_t>(std::max<Int64>(0, newSize)));
    pos_ = std::min(pos_, static_cast<Int64>(data_.size()));
    dirty_ = true;
}

Int64 TFDBlobStream::Seek(Int64 offset, TSeekOrigin origin) {
    Int64 base = origin == soCurrent ? pos_ : origin == soEnd ? Size() : 0;
    pos_ = std::max<Int64>(0, base + offset);
    return pos_;
}

Int64 TFDBlobStream::Read(void* buffer, Int64 count) {
    if (count <= 0) return 0;
    Int64 got = 0;
    if (mode_ == bmRead) {
        got = field_.ReadBytes(pos_, buffer, count);
    } else if (pos_ < static_cast<Int64>(data_.size())) {
        got = std::min<Int64>(count, static_cast<Int64>(data_.size()) - pos_);
        std::memcpy(buffer, data_.data() + pos_, static_cast<size_t>(got));
    }
    pos_ += got;
    return got;
}

Int64 TFDBlobStream::Write(const void* buffer, Int64 count) {
    if (mode_ == bmRead) throw EFDException(u"The BLOB stream is read-only");
    if (count <= 0) return 0;
    if (pos_ + count > static_cast<Int64>(data_.size())) data_.resize(static_cast<size_t>(pos_ + count));
    std::memcpy(data_.data() + pos_, buffer, static_cast<size_t>(count));
    pos_ += count;
    dirty_ = true;
    return count;
}

void TFDBlobStream::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    field_.SetAsBytes(data_);
}

namespace {

// The prepared statement of an editing text, kept with the query (a few texts at most: one per set
// of changed columns); an error raises as the prepare does.
sqlite3_stmt* EditStatement(kv::detail::QueryData& d, sqlite3* db, const std::string& sql) {
    auto it = d.editStmts.find(sql);
    if (it != d.editStmts.end()) return it->second;
    if (d.editStmts.size() >= 8) d.FinalizeEditStmts();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        RaiseSQLite(db, rc, sql);
    }
    d.editStmts.emplace(sql, st);
    return st;
}

// Leaves a kept statement reset and without values, also when its use raised.
struct StmtReset {
    sqlite3_stmt* stmt;
    explicit StmtReset(sqlite3_stmt* s) : stmt(s) {}
    StmtReset(const StmtReset&) = delete;
    StmtReset& operator=(const StmtReset&) = delete;
    ~StmtReset() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Whether column c of stmt's row holds exactly v: the same storage class and the same bytes (so
// writing v again would store what is there).
bool GleichGespeichert(sqlite3_stmt* stmt, int c, const TDBValue& v) {
    const int typ = sqlite3_column_type(stmt, c);
    const auto& d = v.Raw();
    switch (d.index()) {
    case 0: return typ == SQLITE_NULL;
    case 1: return typ == SQLITE_INTEGER && sqlite3_column_int64(stmt, c) == std::get<1>(d);
    case 2: {
        if (typ != SQLITE_FLOAT) return false;
        const double a = sqlite3_column_double(stmt, c), b = std::get<2>(d);
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    case 3: {
        if (typ != SQLITE_TEXT) return false;
        const std::string u = StringToUtf8(std::get<3>(d));
        const auto* p = sqlite3_column_text(stmt, c);
        const size_t n = static_cast<size_t>(sqlite3_column_bytes(stmt, c));
        return n == u.size() && (n == 0 || std::memcmp(p, u.data(), n) == 0);
    }
    case 4: {
        if (typ != SQLITE_BLOB) return false;
        const TBytes& b = std::get<4>(d);
        const size_t n = static_cast<size_t>(sqlite3_column_bytes(stmt, c));
        const void* p = sqlite3_column_blob(stmt, c);
        return n == b.size() && (n == 0 || std::memcmp(p, b.data(), n) == 0);
    }
    default: return false;
    }
}

// Leaves out of set the columns whose stored value the edit does not change, read from the row as
// it stands now (not from the query's copy, which may be older). SQLite re-sorts the index entries
// of every column an UPDATE names, so a record written back whole would touch every index of its
// table. At least one column stays, so the UPDATE still runs: it finds a row that is gone and
// lets the table's rules see the write. A row that cannot be read keeps the whole set.
void OhneUnveraenderte(kv::detail::QueryData& d, sqlite3* db, const std::string& table, Int64 rowid,
                       std::vector<int>& set) {
    if (set.size() < 2) return;
    std::string list;
    for (int i : set) list += (list.empty() ? "" : ",") + QuoteIdent(d.cols[i].origin);
    const std::string sql = "SELECT " + list + " FROM " + table + " WHERE rowid=?";
    StmtReset g{EditStatement(d, db, sql)};
    sqlite3_bind_int64(g.stmt, 1, rowid);
    const int rc = sqlite3_step(g.stmt);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) RaiseSQLite(db, rc, sql);
        return;
    }
    std::vector<int> rest;
    for (size_t c = 0; c < set.size(); ++c)
        if (!GleichGespeichert(g.stmt, static_cast<int>(c), d.editVals[set[c]])) rest.push_back(set[c]);
    if (rest.empty()) rest.push_back(set.back());
    set.swap(rest);
}

} // namespace

// ---- TFDQuery ----

namespace {

// The parts of a plain single-row insert "INSERT INTO t (c1, ...) VALUES (p1, ...)" whose values
// are all parameters (":name", "@name", "$name" or "?NNN"): the table, the columns, the text up
// to and with VALUES and the parameter of each value. False for any other text (a schema-qualified
// table, a conflict clause, a literal or expression among the values, a second row, an anonymous
// "?", an upsert or RETURNING clause).
struct TEinfuegenTeile {
    std::string tabelle;
    std::vector<std::string> spalten;
    std::string kopf;
    std::vector<std::string> params;
};

bool EinfacheEinfuegung(std::string_view s, TEinfuegenTeile& t) {
    enum Art { Ende, Wort, Name, Param, Zeichen, Anderes };
    size_t p = 0;
    auto wortZeichen = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; };
    // The next token: its kind, its text (a quoted name without its quotes) and where it ends.
    auto naechstes = [&](std::string& text) -> Art {
        for (;;) {
            while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
            if (s.compare(p, 2, "--") == 0) {
                const size_t e = s.find('\n', p);
                p = e == std::string_view::npos ? s.size() : e + 1;
            } else if (s.compare(p, 2, "/*") == 0) {
                const size_t e = s.find("*/", p + 2);
                if (e == std::string_view::npos) return Anderes;
                p = e + 2;
            } else {
                break;
            }
        }
        text.clear();
        if (p >= s.size()) return Ende;
        const unsigned char c = static_cast<unsigned char>(s[p]);
        if (c == '"' || c == '`' || c == '[') {
            const char zu = c == '[' ? ']' : static_cast<char>(c);
            for (size_t i = p + 1; i < s.size(); ++i) {
                if (s[i] != zu) {
                    text += s[i];
                } else if (zu != ']' && i + 1 < s.size() && s[i + 1] == zu) {
                    text += zu;
                    ++i;
                } else {
                    p = i + 1;
                    return Name;
                }
            }
            return Anderes;
        }
        if (c == ':' || c == '@' || c == '$' || c == '?') {
            size_t e = p + 1;
            if (c == '?')
                while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) ++e;
            else
                while (e < s.size() && wortZeichen(static_cast<unsigned char>(s[e]))) ++e;
            if (e == p + 1) return Anderes;
            text.assign(s.substr(p, e - p));
            p = e;
            return Param;
        }
        if (std::isalpha(c) || c == '_' || c >= 0x80) {
            size_t e = p + 1;
            while (e < s.size() && wortZeichen(static_cast<unsigned char>(s[e]))) ++e;
            text.assign(s.substr(p, e - p));
            p = e;
            return Wort;
        }
        if (c == '(' || c == ')' || c == ',' || c == ';') {
            text.assign(1, static_cast<char>(c));
            ++p;
            return Zeichen;
        }
        return Anderes;
    };
    auto istWort = [](const std::string& w, const char* k) {
        return w.size() == std::strlen(k) && std::equal(w.begin(), w.end(), k, [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) == b;
               });
    };
    std::string w;
    if (naechstes(w) != Wort || !istWort(w, "INSERT")) return false;
    if (naechstes(w) != Wort || !istWort(w, "INTO")) return false;
    const Art a = naechstes(w);
    if (a != Wort && a != Name) return false;
    t.tabelle = w;
    if (naechstes(w) != Zeichen || w != "(") return false;
    t.spalten.clear();
    for (;;) {
        const Art k = naechstes(w);
        if (k != Wort && k != Name) return false;
        t.spalten.push_back(w);
        if (naechstes(w) != Zeichen) return false;
        if (w == ")") break;
        if (w != ",") return false;
    }
    if (naechstes(w) != Wort || !istWort(w, "VALUES")) return false;
    t.kopf.assign(s.substr(0, p));
    if (naechstes(w) != Zeichen || w != "(") return false;
    t.params.clear();
    for (;;) {
        if (naechstes(w) != Param || w == "?") return false;
        t.params.push_back(w);
        if (naechstes(w) != Zeichen) return false;
        if (w == ")") break;
        if (w != ",") return false;
    }
    Art k = naechstes(w);
    if (k == Zeichen && w == ";") k = naechstes(w);
    return k == Ende && t.params.size() == t.spalten.size();
}

// The first column of the first row of sql with text parameter ?1 = a, as a number; -1 when it
// gives no row or fails.
Int64 ZahlAbfrage(sqlite3* db, const char* sql, const std::string& a) {
    kv::detail::StmtGuard g;
    if (sqlite3_prepare_v2(db, sql, -1, &g.stmt, nullptr) != SQLITE_OK || !g.stmt) return -1;
    sqlite3_bind_text(g.stmt, 1, a.data(), static_cast<int>(a.size()), SQLITE_STATIC);
    return sqlite3_step(g.stmt) == SQLITE_ROW ? sqlite3_column_int64(g.stmt, 0) : -1;
}

} // namespace

TFDQuery::TFDQuery(TFDConnection* connection) : sql_(this), d_(std::make_unique<QueryData>()) {
    SetConnection(connection);
}

TFDQuery::~TFDQuery() {
    ReleaseStatements();
    if (conn_) conn_->Detach(this);
    for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->SetDataSet(nullptr);
}

void TFDQuery::SetConnection(TFDConnection* c) {
    if (c == conn_) return;
    ReleaseStatements();
    if (conn_) conn_->Detach(this);
    conn_ = c;
    if (conn_) conn_->Attach(this);
}

void TFDQuery::ReleaseStatements() {
    ReleaseCurrent();
    d_->FinalizeVorrat();
}

void TFDQuery::ReleaseCurrent() {
    Close();
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    sqlite3_finalize(fetchStmt_);
    fetchStmt_ = nullptr;
    sqlite3_finalize(d_->rowStmt);
    d_->rowStmt = nullptr;
    d_->deferTried = false;
    d_->deferSchema.clear();
    d_->preparedText.clear();
    d_->preparedStand = -1;
    d_->colsOf = nullptr;
    d_->fieldsOf = nullptr;
    d_->FinalizeEditStmts();
    d_->FinalizeMehr();
    tail_.clear();
}

// Keeps the prepared statements of the text the query had (single statements only) for a later
// return to that text.
void TFDQuery::KeepCurrent() {
    auto& d = *d_;
    if (!stmt_ || !tail_.empty() || !conn_ || !conn_->Connected()) return;
    const Int64 stand = d.preparedStand;
    if (stand < 0) return;
    Close();
    sqlite3_reset(stmt_);
    if (fetchStmt_) sqlite3_reset(fetchStmt_);
    if (d.rowStmt) sqlite3_reset(d.rowStmt);
    if (d.vorrat.size() >= QueryData::kVorratGroesse) {
        QueryData::Finalize(d.vorrat.front());
        d.vorrat.erase(d.vorrat.begin());
    }
    QueryData::Vorrat v;
    v.text = d.preparedText;
    v.stmt = stmt_;
    v.fetch = fetchStmt_;
    v.row = d.rowStmt;
    v.deferTried = d.deferTried;
    v.keyCol = d.keyCol;
    v.deferExtra = d.deferExtra;
    v.deferSchema = d.deferSchema;
    v.stand = stand;
    if (d.colsOf == stmt_) {
        v.cols = std::move(d.cols);
        d.cols.clear();
        v.colsOf = stmt_;
        v.colsReprepared = d.colsReprepared;
        v.editable = d.editable;
        v.editDb = d.editDb;
        v.editTable = d.editTable;
        v.editRowidCol = d.editRowidCol;
        d.colsOf = nullptr;
    }
    d.vorrat.push_back(std::move(v));
    stmt_ = nullptr;
    fetchStmt_ = nullptr;
    d.rowStmt = nullptr;
}

// Takes back the kept statements of the current text; false when none are kept or the schema has
// changed since (then they are dropped).
bool TFDQuery::TakeKept() {
    auto& d = *d_;
    const String& text = sql_.Text();
    for (size_t i = 0; i < d.vorrat.size(); ++i) {
        if (d.vorrat[i].text != text) continue;
        QueryData::Vorrat v = std::move(d.vorrat[i]);
        d.vorrat.erase(d.vorrat.begin() + static_cast<std::ptrdiff_t>(i));
        const std::string schema = v.deferSchema.empty() ? std::string("main") : v.deferSchema;
        if (conn_->SchemaStand(schema) != v.stand) {
            QueryData::Finalize(v);
            return false;
        }
        stmt_ = v.stmt;
        fetchStmt_ = v.fetch;
        d.rowStmt = v.row;
        d.deferTried = v.deferTried;
        d.keyCol = v.keyCol;
        d.deferExtra = std::move(v.deferExtra);
        d.deferSchema = std::move(v.deferSchema);
        d.preparedText = text;
        d.preparedStand = v.stand;
        if (v.colsOf == stmt_) {
            // The columns read for the statement come back with it (ReadColumns still checks
            // whether SQLite prepared it anew meanwhile).
            d.cols = std::move(v.cols);
            d.colsOf = v.colsOf;
            d.colsReprepared = v.colsReprepared;
            d.editable = v.editable;
            d.editDb = std::move(v.editDb);
            d.editTable = std::move(v.editTable);
            d.editRowidCol = v.editRowidCol;
        }
        tail_.clear();
        return true;
    }
    return false;
}

// Every statement a result may have stepped back to its start.
void TFDQuery::ResetSteps() {
    if (stmt_) sqlite3_reset(stmt_);
    if (fetchStmt_) sqlite3_reset(fetchStmt_);
}

void TFDQuery::SqlChanged() {
    StapelVerwerfen();
    KeepCurrent();
    ReleaseCurrent();
    ParseParams();
}

void TFDQuery::ParseParams() {
    // Numbered across the process: a query made where an ended one lay never repeats its numbers.
    static std::atomic<Integer> naechsterStand{0};
    paramListeStand_ = ++naechsterStand;
    std::vector<std::unique_ptr<TFDParam>> old;
    old.swap(params_);
    auto& namen = d_->paramNamen;
    auto it = std::find_if(namen.begin(), namen.end(), [&](const auto& e) { return e.first == sql_.Text(); });
    if (it == namen.end()) {
        if (namen.size() >= QueryData::kNamenGroesse) namen.erase(namen.begin());
        namen.emplace_back(sql_.Text(), ParamNames(sql_.Text()));
        it = namen.end() - 1;
    }
    for (const String& name : it->second) {
        auto p = std::make_unique<TFDParam>();
        p->name_ = name;
        for (auto& o : old)
            if (o && SameText(o->name_, name)) p->value_ = o->value_;
        params_.push_back(std::move(p));
    }
}

bool TFDQuery::Prepared() const { return stmt_ != nullptr; }

void TFDQuery::Prepare() { EnsurePrepared(); }

void TFDQuery::Unprepare() { ReleaseStatements(); }

void TFDQuery::EnsurePrepared() {
    if (stmt_) return;
    if (!conn_ || !conn_->Connected()) throw EFDException(u"Connection is not open");
    if (TakeKept()) {
        NumberParams();
        return;
    }
    sqlite3* db = conn_->Handle();
    std::string text = StringToUtf8(sql_.Text());
    const char* p = text.c_str();
    const char* end = p + text.size();
    sqlite3_stmt* stmt = nullptr;
    // Skips leading blanks and comments that form no statement.
    while (p < end) {
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v3(db, p, static_cast<int>(end - p), SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
        if (rc != SQLITE_OK) RaiseSQLite(db, rc, text);
        p = tail;
        if (stmt) break;
    }
    if (!stmt) throw EFDException(u"The SQL text is empty");
    ++prepareCount_;
    stmt_ = stmt;
    d_->preparedText = sql_.Text();
    d_->preparedStand = conn_->SchemaStand("main");
    tail_ = OnlyBlanks(std::string_view(p, end - p)) ? std::string() : std::string(p, end);
    NumberParams();
}

// The statement's parameter numbers for each parameter of the text.
void TFDQuery::NumberParams() {
    for (auto& prm : params_) prm->indexes_.clear();
    int n = sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; i <= n; ++i) {
        const char* nm = sqlite3_bind_parameter_name(stmt_, i);
        String name = nm ? Utf8ToString(nm + 1) : String();
        TFDParam* prm = nm ? FindParam(name) : nullptr;
        if (!prm) {
            params_.push_back(std::make_unique<TFDParam>());
            prm = params_.back().get();
            prm->name_ = name;
        }
        prm->indexes_.push_back(i);
    }
}

void TFDQuery::BindParams() {
    // Texts are bound from gebunden_ without a copy. Its strings keep their buffers from one
    // binding to the next, so that a statement run row by row converts in place and allocates
    // only when a text outgrows the one before it. Nothing steps the statement while they change:
    // the bindings below are renewed before the next step.
    size_t n = 0;
    for (auto& prm : params_)
        if (std::holds_alternative<String>(prm->value_.Raw())) n += prm->indexes_.size();
    if (gebunden_.size() < n) gebunden_.resize(n);
    size_t k = 0;
    for (auto& prm : params_)
        if (const String* t = std::get_if<String>(&prm->value_.Raw()))
            for (size_t j = 0; j < prm->indexes_.size(); ++j) StringToUtf8(*t, gebunden_[k++]);
    for (sqlite3_stmt* st : {stmt_, d_->deferred ? fetchStmt_ : nullptr}) {
        if (!st) continue;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        size_t g = 0;
        for (auto& prm : params_) {
            const bool text = std::holds_alternative<String>(prm->value_.Raw());
            for (int i : prm->indexes_) {
                int rc;
                if (text) {
                    const std::string& u = gebunden_[g++];
                    rc = sqlite3_bind_text64(st, i, u.data(), u.size(), SQLITE_STATIC, SQLITE_UTF8);
                } else {
                    rc = BindValue(st, i, prm->value_);
                }
                if (rc != SQLITE_OK) RaiseSQLite(conn_->Handle(), rc, StringToUtf8(sql_.Text()));
            }
        }
    }
}

bool TFDQuery::Active() const { return state_ != dsInactive; }

void TFDQuery::RequireActive() const {
    if (state_ == dsInactive) throw EFDException(u"The query is not open");
}

void TFDQuery::Open() {
    if (Active()) return;
    if (BeforeOpen) {
        BeforeOpen(this);
        if (Active()) return;
    }
    EnsurePrepared();
    if (!tail_.empty()) throw EFDException(u"Only a single statement can be opened");
    if (sqlite3_column_count(stmt_) == 0) throw EFDException(u"The statement returns no result set");
    auto& d = *d_;
    d.deferred = !(fetchOptions_.Items & fiBlobs) && PrepareDeferred();
    Execute();
    auto& defs = fieldDefs_.items_;
    defs.clear();
    for (auto& f : fields_) defs.push_back({f->name_, f->type_});
    d.cur = d.Count() > 0 ? 0 : -1;
    d.bof = true;
    d.eof = d.cur < 0;
    d.view = -1;
    ForgetCalc(true);
    windowFirst_ = 0;
    MoveWindow(WindowMove::Top);
    StateChanged();
    DataEvent(deDataSetChange);
    if (d.cur >= 0) DoAfterScroll();
}

// Runs the prepared statement afresh: the result so far is dropped and its first row read.
void TFDQuery::Execute() {
    BindParams();
    auto& d = *d_;
    d.store.Clear();
    d.rowCache.clear();
    d.decoded = -1;
    d.fetchedAll = false;
    d.needColumns = true;
    d.stmtRow = -1;
    d.cur = -1;
    d.view = -1;
    state_ = dsBrowse;
    try {
        FetchRow();
        if (fetchOptions_.Mode == fmAll)
            while (FetchRow()) {
            }
    } catch (...) {
        state_ = dsInactive;
        d.store.Clear();
        ResetSteps();
        throw;
    }
}

void TFDQuery::Close() {
    auto& d = *d_;
    if (state_ == dsInactive) return;
    d.editVals.clear();
    d.editSet.clear();
    state_ = dsInactive;
    ResetSteps();
    d.FinalizeBlobStmts();
    d.store.Clear();
    d.rowCache.clear();
    d.fetchedAll = true;
    d.stmtRow = -1;
    d.cur = -1;
    d.view = -1;
    d.decoded = -1;
    d.eof = d.bof = true;
    calc_.clear();
    windowFirst_ = 0;
    StateChanged();
}

void TFDQuery::ExecSQL() {
    Close();
    EnsurePrepared();
    BindParams();
    sqlite3* db = conn_->Handle();
    Int64 changed = 0;
    // The statement text is made only for an error message.
    auto run = [&](sqlite3_stmt* st, const std::string* text) {
        Int64 before = sqlite3_total_changes64(db);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            sqlite3_reset(st);
            RaiseSQLite(db, rc, text ? *text : StringToUtf8(sql_.Text()));
        }
        if (sqlite3_total_changes64(db) != before) changed += sqlite3_changes64(db);
        sqlite3_reset(st);
    };
    rowsAffected_ = 0;
    run(stmt_, nullptr);
    // Further statements of the text are prepared for each run.
    const char* p = tail_.c_str();
    const char* end = p + tail_.size();
    while (p < end) {
        StmtGuard g;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db, p, static_cast<int>(end - p), &g.stmt, &tail);
        if (rc != SQLITE_OK) RaiseSQLite(db, rc, tail_);
        p = tail;
        if (!g.stmt) continue;
        int n = sqlite3_bind_parameter_count(g.stmt);
        for (int i = 1; i <= n; ++i) {
            const char* nm = sqlite3_bind_parameter_name(g.stmt, i);
            if (TFDParam* prm = nm ? FindParam(Utf8ToString(nm + 1)) : nullptr) BindValue(g.stmt, i, prm->value_);
        }
        run(g.stmt, &tail_);
    }
    rowsAffected_ = static_cast<Integer>(changed);
}

void TFDQuery::StapelVormerken() {
    Close();
    EnsurePrepared();
    if (!tail_.empty()) throw EFDException(u"Only a single statement can be kept for a run");
    if (sqlite3_column_count(stmt_) != 0) throw EFDException(u"A statement that gives rows cannot be kept for a run");
    TStapel& s = stapel_;
    s.zeilen.push_back(s.werte.size());
    for (auto& prm : params_) {
        const TDBValue::Data& d = prm->value_.Raw();
        for (int i : prm->indexes_) {
            TStapelWert w{i, static_cast<int>(d.index()), 0, 0, 0, 0};
            switch (d.index()) {
            case 1: w.zahl = std::get<1>(d); break;
            case 2: w.real = std::get<2>(d); break;
            case 3: {
                const String& t = std::get<3>(d);
                w.von = s.bytes.size();
                if (!t.empty()) {
                    StringToUtf8(t, s.text);
                    s.bytes += s.text;
                }
                w.laenge = s.bytes.size() - w.von;
                break;
            }
            case 4: {
                const TBytes& b = std::get<4>(d);
                w.von = s.bytes.size();
                w.laenge = b.size();
                s.bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
                break;
            }
            default: break;
            }
            s.werte.push_back(w);
        }
    }
}

void TFDQuery::StapelVerwerfen() {
    stapel_.bytes.clear();
    stapel_.werte.clear();
    stapel_.zeilen.clear();
}

namespace {

constexpr int kStapelMehrzeilen = 256;

// The statement that stores `mehrZeilen` kept rows at once, made once for the text of `einzeln`
// (and again after a change of the schema): only for a plain insert of parameters into a table of
// the main schema that numbers its rows itself (AUTOINCREMENT, its row id not among the columns)
// and has no trigger, so that the rows of one such statement get consecutive row ids in their
// order, as they get them one by one. Null: the rows go one by one.
// `stand` and `standTemp` are the schema versions of "main" and "temp" as they stand now.
sqlite3_stmt* MehrzeilenStatement(sqlite3* db, Int64 stand, Int64 standTemp, sqlite3_stmt* einzeln, bool mitRest,
                                  kv::detail::QueryData& d) {
    using kv::detail::UCaseUtf8;
    if (d.mehrGeprueft && stand == d.mehrStand && standTemp == d.mehrStandTemp) return d.mehr;
    d.FinalizeMehr();
    d.mehrGeprueft = true;
    d.mehrStand = stand;
    d.mehrStandTemp = standTemp;
    TEinfuegenTeile t;
    const char* text = sqlite3_sql(einzeln);
    if (!text || mitRest || !EinfacheEinfuegung(text, t)) return nullptr;
    const int n = sqlite3_bind_parameter_count(einzeln);
    const int grenze = sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    const int zeilen = n > 0 ? std::min(kStapelMehrzeilen, grenze / n) : 0;
    if (zeilen < 2) return nullptr;
    // The table of the main schema, not hidden by a temporary one, numbering its rows itself.
    kv::detail::StmtGuard g;
    if (sqlite3_prepare_v2(db, "SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                           -1, &g.stmt, nullptr) != SQLITE_OK)
        return nullptr;
    sqlite3_bind_text(g.stmt, 1, t.tabelle.data(), static_cast<int>(t.tabelle.size()), SQLITE_STATIC);
    if (sqlite3_step(g.stmt) != SQLITE_ROW || !sqlite3_column_text(g.stmt, 0)) return nullptr;
    if (UCaseUtf8(reinterpret_cast<const char*>(sqlite3_column_text(g.stmt, 0))).find("AUTOINCREMENT") == std::string::npos)
        return nullptr;
    if (ZahlAbfrage(db, "SELECT count(*) FROM temp.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                    t.tabelle) != 0 ||
        ZahlAbfrage(db,
                    "SELECT (SELECT count(*) FROM main.sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE "
                    "NOCASE) + (SELECT count(*) FROM temp.sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 "
                    "COLLATE NOCASE)",
                    t.tabelle) != 0)
        return nullptr;
    bool ok = true;
    const std::string alias = UCaseUtf8(kv::detail::RowidAlias(db, "main", t.tabelle, &ok));
    if (!ok || alias.empty()) return nullptr;
    for (const std::string& sp : t.spalten) {
        const std::string g2 = UCaseUtf8(sp);
        if (g2 == alias || g2 == "ROWID" || g2 == "OID" || g2 == "_ROWID_") return nullptr;
    }
    std::vector<int> nummern;
    for (const std::string& prm : t.params) {
        const int i = sqlite3_bind_parameter_index(einzeln, prm.c_str());
        if (i <= 0) return nullptr;
        nummern.push_back(i);
    }
    std::string sql = t.kopf;
    for (int z = 0; z < zeilen; ++z) {
        sql += z ? ",(" : " (";
        for (size_t k = 0; k < nummern.size(); ++k) {
            if (k) sql += ',';
            sql += '?';
            sql += std::to_string(z * n + nummern[k]);
        }
        sql += ')';
    }
    sqlite3_stmt* m = nullptr;
    if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &m, nullptr) !=
            SQLITE_OK ||
        !m) {
        sqlite3_finalize(m);
        return nullptr;
    }
    d.mehr = m;
    d.mehrZeilen = zeilen;
    d.mehrParams = n;
    return m;
}

} // namespace

Integer TFDQuery::StapelAusfuehren(std::vector<Int64>* ids) {
    rowsAffected_ = 0;
    if (stapel_.zeilen.empty()) return 0;
    Close();
    EnsurePrepared();
    sqlite3* db = conn_->Handle();
    sqlite3_stmt* st = stmt_;
    const TStapel& s = stapel_;
    Integer fertig = 0;
    // The bytes do not move while the rows are stepped: they are bound without a copy.
    auto binde = [&](sqlite3_stmt* ziel, size_t z, int versatz) {
        int rc = SQLITE_OK;
        const size_t bis = z + 1 < s.zeilen.size() ? s.zeilen[z + 1] : s.werte.size();
        for (size_t k = s.zeilen[z]; k < bis && rc == SQLITE_OK; ++k) {
            const TStapelWert& w = s.werte[k];
            const int i = versatz + w.index;
            switch (w.art) {
            case 1: rc = sqlite3_bind_int64(ziel, i, w.zahl); break;
            case 2: rc = sqlite3_bind_double(ziel, i, w.real); break;
            case 3: rc = sqlite3_bind_text64(ziel, i, s.bytes.data() + w.von, w.laenge, SQLITE_STATIC, SQLITE_UTF8); break;
            case 4:
                // A null pointer would bind NULL; an empty image stays an empty BLOB.
                rc = w.laenge == 0 ? sqlite3_bind_zeroblob(ziel, i, 0)
                                   : sqlite3_bind_blob64(ziel, i, s.bytes.data() + w.von, w.laenge, SQLITE_STATIC);
                break;
            default: rc = sqlite3_bind_null(ziel, i); break;
            }
        }
        return rc;
    };
    size_t z = 0;
    // Whole groups of rows go in with one statement each (the library opens the table and its
    // indexes once a group, not once a row). A group refused is undone by the library as a whole
    // and its rows then go one by one, so that the first row refused ends the run as it does there;
    // an error that ended the transaction ends the run at once.
    sqlite3_stmt* m = nullptr;
    if (s.zeilen.size() >= 2)
        m = MehrzeilenStatement(db, conn_->SchemaStand("main"), conn_->SchemaStand("temp"), stmt_, !tail_.empty(), *d_);
    if (m) {
        const size_t zeilen = static_cast<size_t>(d_->mehrZeilen);
        const int n = d_->mehrParams;
        const int autocommit = sqlite3_get_autocommit(db);
        while (s.zeilen.size() - z >= zeilen) {
            sqlite3_reset(m);
            int rc = SQLITE_OK;
            for (size_t r = 0; r < zeilen && rc == SQLITE_OK; ++r) rc = binde(m, z + r, static_cast<int>(r) * n);
            if (rc == SQLITE_OK) {
                while ((rc = sqlite3_step(m)) == SQLITE_ROW) {
                }
                if (rc == SQLITE_DONE) rc = SQLITE_OK;
            }
            if (rc != SQLITE_OK) {
                sqlite3_reset(m);
                if (sqlite3_get_autocommit(db) != autocommit) {
                    sqlite3_clear_bindings(m);
                    StapelVerwerfen();
                    RaiseSQLite(db, rc, StringToUtf8(sql_.Text()));
                }
                break;
            }
            const Int64 geaendert = sqlite3_changes64(db), letzte = sqlite3_last_insert_rowid(db);
            if (ids)
                for (Int64 k = geaendert - 1; k >= 0; --k) ids->push_back(letzte - k);
            fertig += static_cast<Integer>(geaendert);
            rowsAffected_ += static_cast<Integer>(geaendert);
            z += zeilen;
        }
        sqlite3_reset(m);
        sqlite3_clear_bindings(m);
    }
    int rc = SQLITE_OK;
    for (; z < s.zeilen.size(); ++z) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        rc = binde(st, z, 0);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) break;
        ++fertig;
        rowsAffected_ += static_cast<Integer>(sqlite3_changes64(db));
        if (ids) ids->push_back(sqlite3_last_insert_rowid(db));
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    StapelVerwerfen();
    if (rc != SQLITE_OK) RaiseSQLite(db, rc, StringToUtf8(sql_.Text()));
    return fertig;
}

// Reads the column descriptions of the statement: names, types, origins and the row id columns.
void TFDQuery::ReadColumns() {
    auto& d = *d_;
    if (!d.needColumns) return;
    d.needColumns = false;
    // A statement's columns change only when it is prepared anew (by SQLite itself after a change
    // of the schema, too): a statement run again keeps those read for it.
    int reprepared = sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (d.deferred && fetchStmt_) reprepared += sqlite3_stmt_status(fetchStmt_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (d.colsOf == stmt_ && d.colsReprepared == reprepared && fields_.size() == d.cols.size() &&
        d.fieldsOf == stmt_)
        return;
    if (d.colsOf != stmt_ || d.colsReprepared != reprepared) LeseSpaltenBeschreibung(reprepared);
    // The fields follow the columns: made anew only where the names differ (the name index
    // depends on the names alone), their types taken always.
    const int n = static_cast<int>(d.cols.size());
    bool same = static_cast<int>(fields_.size()) == n;
    for (int i = 0; same && i < n; ++i) same = GleicherName(fields_[i]->name_, d.cols[i].name);
    if (!same) {
        fields_.clear();
        for (int i = 0; i < n; ++i) {
            auto f = std::make_unique<TField>();
            f->q_ = this;
            f->index_ = i;
            f->name_ = Utf8ToString(d.cols[i].name);
            fields_.push_back(std::move(f));
        }
        d.fieldIndex.clear();
        for (int i = 0; i < n; ++i) d.fieldIndex.emplace(UpperCase(fields_[i]->name_), i);  // the first of equal names wins
    }
    for (int i = 0; i < n; ++i) fields_[i]->type_ = d.cols[i].type;
    d.fieldsOf = stmt_;
}

// The column descriptions of the statement as SQLite gives them now.
void TFDQuery::LeseSpaltenBeschreibung(int reprepared) {
    auto& d = *d_;
    d.colsOf = stmt_;
    d.colsReprepared = reprepared;
    int n = sqlite3_column_count(stmt_);
    std::vector<ColumnInfo> cols(n);
    for (int i = 0; i < n; ++i) {
        auto& c = cols[i];
        const char* nm = sqlite3_column_name(stmt_, i);
        c.name = nm ? nm : "";
        c.type = TypeOfDecl(sqlite3_column_decltype(stmt_, i));
        const char* dbn = sqlite3_column_database_name(stmt_, i);
        const char* tbl = sqlite3_column_table_name(stmt_, i);
        const char* org = sqlite3_column_origin_name(stmt_, i);
        if (dbn && tbl && org) {
            c.db = dbn;
            c.table = tbl;
            c.origin = org;
        }
    }
    // The row id alias of each origin table.
    std::map<std::pair<std::string, std::string>, int> rowidOf;
    for (int i = 0; i < n; ++i) {
        auto key = std::make_pair(cols[i].db, cols[i].table);
        if (cols[i].table.empty() || rowidOf.count(key)) continue;
        std::string alias = conn_->RowidAlias(key.first, key.second);
        int col = -1;
        for (int j = 0; j < n && !alias.empty(); ++j)
            if (cols[j].db == key.first && cols[j].table == key.second && SameAscii(cols[j].origin, alias)) {
                col = j;
                break;
            }
        rowidOf[key] = col;
    }
    for (auto& c : cols)
        if (!c.table.empty()) c.rowidCol = rowidOf[{c.db, c.table}];
    d.editable = false;
    d.editRowidCol = -1;
    if (rowidOf.size() == 1) {
        d.editable = true;
        d.editDb = rowidOf.begin()->first.first;
        d.editTable = rowidOf.begin()->first.second;
        d.editRowidCol = rowidOf.begin()->second;
    }
    d.cols = std::move(cols);
}

// Steps the statement once; a row is stored at the end of the result.
bool TFDQuery::FetchRow() {
    auto& d = *d_;
    if (d.fetchedAll) return false;
    sqlite3* db = conn_->Handle();
    sqlite3_stmt* st = d.deferred ? fetchStmt_ : stmt_;
    int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        d.fetchedAll = true;
        d.stmtRow = -1;
        sqlite3_reset(st);
        RaiseSQLite(db, rc, StringToUtf8(sql_.Text()));
    }
    if (d.needColumns) ReadColumns();
    if (rc == SQLITE_DONE) {
        d.fetchedAll = true;
        d.stmtRow = -1;
        sqlite3_reset(st);
        return false;
    }
    auto& out = d.scratch;
    if (d.deferred) {
        out.assign(1 + sizeof(Int64), tStub);
        Int64 id = sqlite3_column_int64(st, 0);
        std::memcpy(out.data() + 1, &id, sizeof id);
    } else {
        EncodeRow(d, st, nullptr, out);
    }
    d.store.rows.push_back(d.store.Put(out));
    d.stmtRow = d.Count() - 1;
    return true;
}

void TFDQuery::FetchAll() {
    RequireActive();
    while (FetchRow()) {
    }
}

void TFDQuery::GoTo(Int64 row) {
    d_->cur = row;
    d_->view = -1;
    d_->decoded = -1;
}

void TFDQuery::CheckBrowse() {
    if (state_ == dsEdit || state_ == dsInsert) Post();
}

void TFDQuery::First() {
    RequireActive();
    CheckBrowse();
    DoBeforeScroll();
    auto& d = *d_;
    if (d.Count() == 0) FetchRow();
    GoTo(d.Count() > 0 ? 0 : -1);
    d.bof = true;
    d.eof = d.cur < 0;
    MoveWindow(WindowMove::Top);
    DataEvent(deDataSetChange);
    DoAfterScroll();
}

void TFDQuery::Last() {
    RequireActive();
    CheckBrowse();
    DoBeforeScroll();
    FetchAll();
    auto& d = *d_;
    GoTo(d.Count() - 1);
    d.eof = true;
    d.bof = d.cur < 0;
    MoveWindow(WindowMove::Bottom);
    DataEvent(deDataSetChange);
    DoAfterScroll();
}

// One row on, without events; false (and Eof) at the end.
bool TFDQuery::StepNext() {
    auto& d = *d_;
    if (d.eof) return false;
    d.bof = false;
    if (d.cur >= 0 && (d.cur + 1 < d.Count() || FetchRow())) {
        GoTo(d.cur + 1);
        return true;
    }
    d.eof = true;
    return false;
}

bool TFDQuery::StepPrior() {
    auto& d = *d_;
    if (d.bof) return false;
    d.eof = false;
    if (d.cur > 0) {
        GoTo(d.cur - 1);
        return true;
    }
    d.bof = true;
    return false;
}

void TFDQuery::Next() { MoveBy(1); }

void TFDQuery::Prior() { MoveBy(-1); }

Integer TFDQuery::MoveBy(Integer distance) {
    RequireActive();
    CheckBrowse();
    if (!((distance > 0 && !Eof()) || (distance < 0 && !Bof()))) return 0;
    Int64 oldActive = d_->cur - windowFirst_;
    DoBeforeScroll();
    Integer moved = 0;
    for (; distance > 0 && StepNext(); --distance) ++moved;
    for (; distance < 0 && StepPrior(); ++distance) --moved;
    Scrolled(WindowMove::Scroll, oldActive);
    DoAfterScroll();
    return moved;
}

bool TFDQuery::Eof() const { return state_ == dsInactive || d_->eof; }
bool TFDQuery::Bof() const { return state_ == dsInactive || d_->bof; }

bool TFDQuery::IsEmpty() {
    if (!Active()) return true;
    if (d_->Count() == 0) FetchRow();
    return d_->Count() == 0 && state_ != dsInsert;
}

Integer TFDQuery::RecordCount() {
    if (!Active()) return 0;
    FetchAll();
    return static_cast<Integer>(d_->Count());
}

Integer TFDQuery::RecNo() const {
    if (!Active() || state_ == dsInsert) return 0;
    return static_cast<Integer>(d_->cur + 1);
}

void TFDQuery::SetRecNo(Integer n) {
    RequireActive();
    CheckBrowse();
    auto& d = *d_;
    while (d.Count() < n && FetchRow()) {
    }
    if (n < 1 || n > d.Count()) return;
    DoBeforeScroll();
    GoTo(n - 1);
    d.bof = d.eof = false;
    MoveWindow(WindowMove::Centre);
    DataEvent(deDataSetChange);
    DoAfterScroll();
}

bool TFDQuery::Locate(const String& keyFields, const std::vector<TDBValue>& keyValues, unsigned options) {
    RequireActive();
    CheckBrowse();
    std::vector<TField*> fs;
    String rest = keyFields;
    while (!rest.empty()) {
        auto sc = rest.find(u';');
        String name = Trim(rest.substr(0, sc));
        rest = sc == String::npos ? String() : rest.substr(sc + 1);
        if (!name.empty()) fs.push_back(&FieldByName(name));
    }
    if (fs.empty() || fs.size() != keyValues.size())
        throw EFDException(u"Locate needs one value for each of the fields \"" + keyFields + u"\"");
    FetchAll();
    auto& d = *d_;
    bool ci = options & loCaseInsensitive;
    bool partial = options & loPartialKey;
    // Text keys that read as numbers, for number cells.
    std::vector<std::pair<bool, double>> keyNum(keyValues.size());
    for (size_t k = 0; k < keyValues.size(); ++k) {
        const TDBValue& key = keyValues[k];
        if (key.IsText() && !partial) {
            try {
                keyNum[k] = {true, key.AsFloat()};
            } catch (const EConvertError&) {
                // The expected outcome for a text that is no number: it is compared as text.
            }
        }
    }
    auto matches = [&](const Cell& c, size_t k, Int64 row, int col) {
        const TDBValue& key = keyValues[k];
        if (key.IsNull() || c.tag == tNull) return key.IsNull() && c.tag == tNull;
        if (c.tag == tInt || c.tag == tFloat) {
            double cv = c.tag == tInt ? static_cast<double>(c.i) : c.f;
            if (key.IsInteger() || key.IsFloat()) {
                if (c.tag == tInt && key.IsInteger()) return c.i == std::get<Int64>(key.Raw());
                return cv == key.AsFloat();
            }
            if (keyNum[k].first) return cv == keyNum[k].second;
        }
        if (c.tag == tLazyBlob || c.tag == tBlob) {
            TBytes kb = key.AsBytes();
            if (kb.size() > c.n || (!partial && kb.size() != c.n)) return false;
            TBytes cb(c.n);
            if (c.tag == tBlob) std::memcpy(cb.data(), c.p, c.n);
            else cb.resize(static_cast<size_t>(ReadLazy(row, col, 0, cb.data(), c.n)));
            return std::equal(kb.begin(), kb.end(), cb.begin(), cb.begin() + std::min(cb.size(), kb.size())) &&
                   (partial || cb.size() == kb.size());
        }
        String cs = CellToValue(c).AsString();
        String ks = key.AsString();
        if (partial) return ci ? StartsText(ks, cs) : StartsStr(ks, cs);
        return ci ? AnsiSameText(cs, ks) : cs == ks;
    };
    for (Int64 r = 0; r < d.Count(); ++r) {
        bool all = true;
        for (size_t k = 0; k < fs.size() && all; ++k) {
            int col = fs[k]->index_;
            all = matches(CellOf(d, r, col, false), k, r, col);
        }
        if (all) {
            DoBeforeScroll();
            GoTo(r);
            d.bof = d.eof = false;
            MoveWindow(WindowMove::Centre);
            DataEvent(deDataSetChange);
            DoAfterScroll();
            return true;
        }
    }
    return false;
}

TField& TFDQuery::Fields(Integer index) {
    if (index < 0 || index >= FieldCount()) throw EFDException(u"Field index " + IntToStr(index) + u" out of range");
    Integer data = Active() ? static_cast<Integer>(fields_.size()) : 0;
    return index < data ? *fields_[index] : *calcFields_[static_cast<size_t>(index - data)];
}

TField* TFDQuery::FindField(StringView name) {
    if (Active()) {
        auto it = d_->fieldIndex.find(UpperCase(name));
        if (it != d_->fieldIndex.end()) return fields_[it->second].get();
    }
    return FindCalcField(name);
}

TField& TFDQuery::FieldByName(StringView name) {
    if (TField* f = FindField(name)) return *f;
    throw EFDException(u"Field \"" + String(name) + u"\" not found");
}

TFDParam& TFDQuery::Params(Integer index) {
    if (index < 0 || index >= ParamCount()) throw EFDException(u"Parameter index " + IntToStr(index) + u" out of range");
    return *params_[index];
}

TFDParam* TFDQuery::FindParam(StringView name) {
    for (auto& p : params_)
        if (SameText(p->name_, name)) return p.get();
    return nullptr;
}

TFDParam& TFDQuery::ParamByName(StringView name) {
    if (TFDParam* p = FindParam(name)) return *p;
    throw EFDException(u"Parameter \"" + String(name) + u"\" not found");
}

// ---- cell access ----


namespace {
// The state of the row being edited, also while OnCalcFields runs.
bool EditOverlay(const QueryData& d, TDataSetState st, TDataSetState calcSaved, Integer col) {
    if (st == dsCalcFields) st = calcSaved;
    return d.view < 0 && (st == dsInsert || (st == dsEdit && d.editSet[col]));
}
} // namespace

TDBValue TFDQuery::CellValue(Integer col) const {
    auto& d = *d_;
    if (EditOverlay(d, state_, calcSaved_, col)) return d.editSet[col] ? d.editVals[col] : TDBValue();
    if (state_ == dsInactive || d.Row() < 0) return {};
    const Cell& c = CurrentCells(d)[col];
    if (c.tag != tLazyBlob) return CellToValue(c);
    TBytes b(c.n);
    Int64 got = ReadCell(col, 0, b.data(), c.n);
    b.resize(static_cast<size_t>(got));
    return TDBValue(std::move(b));
}

bool TFDQuery::CellIsNull(Integer col) const {
    auto& d = *d_;
    if (EditOverlay(d, state_, calcSaved_, col)) return !d.editSet[col] || d.editVals[col].IsNull();
    if (state_ == dsInactive || d.Row() < 0) return true;
    return CurrentCells(d)[col].tag == tNull;
}

bool TFDQuery::CellIsBlob(Integer col) const {
    auto& d = *d_;
    if (EditOverlay(d, state_, calcSaved_, col)) return d.editSet[col] && d.editVals[col].IsBlob();
    if (state_ == dsInactive || d.Row() < 0) return false;
    uint8_t tag = CurrentCells(d)[col].tag;
    return tag == tBlob || tag == tLazyBlob;
}

Int64 TFDQuery::CellSize(Integer col) const {
    auto& d = *d_;
    if (EditOverlay(d, state_, calcSaved_, col)) {
        if (!d.editSet[col]) return 0;
        const TDBValue& v = d.editVals[col];
        if (v.IsNull()) return 0;
        if (v.IsBlob()) return static_cast<Int64>(std::get<TBytes>(v.Raw()).size());
        return static_cast<Int64>(StringToUtf8(v.AsString()).size());
    }
    if (state_ == dsInactive || d.Row() < 0) return 0;
    const Cell& c = CurrentCells(d)[col];
    if (c.tag == tText || c.tag == tBlob || c.tag == tLazyBlob) return c.n;
    if (c.tag == tNull) return 0;
    return static_cast<Int64>(StringToUtf8(CellToValue(c).AsString()).size());
}

Int64 TFDQuery::ReadCell(Integer col, Int64 offset, void* dst, Int64 count) const {
    auto& d = *d_;
    if (offset < 0 || count <= 0) return 0;
    bool fromRow = !EditOverlay(d, state_, calcSaved_, col);
    if (!fromRow || state_ == dsInactive || d.Row() < 0 || CurrentCells(d)[col].tag != tLazyBlob) {
        TBytes b;
        if (fromRow && state_ != dsInactive && d.Row() >= 0) {
            const Cell& c = CurrentCells(d)[col];
            if (c.tag == tText || c.tag == tBlob) {
                if (offset >= c.n) return 0;
                Int64 n = std::min<Int64>(count, c.n - offset);
                std::memcpy(dst, c.p + offset, static_cast<size_t>(n));
                return n;
            }
        }
        b = CellValue(col).AsBytes();
        if (offset >= static_cast<Int64>(b.size())) return 0;
        Int64 n = std::min<Int64>(count, static_cast<Int64>(b.size()) - offset);
        std::memcpy(dst, b.data() + offset, static_cast<size_t>(n));
        return n;
    }
    return ReadLazy(d.Row(), col, offset, dst, count);
}

// A BLOB not kept with the row: from the statement while it stands on the row, else by row id.
Int64 TFDQuery::ReadLazy(Int64 row, Integer col, Int64 offset, void* dst, Int64 count) const {
    auto& d = *d_;
    if (!d.deferred && row == d.stmtRow && stmt_) {
        auto p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, col));
        Int64 size = sqlite3_column_bytes(stmt_, col);
        if (offset >= size) return 0;
        Int64 n = std::min<Int64>(count, size - offset);
        std::memcpy(dst, p + offset, static_cast<size_t>(n));
        return n;
    }
    const ColumnInfo& ci = d.cols[col];
    const Cell idc = CellOf(d, row, ci.rowidCol, true);
    sqlite3* db = conn_->Handle();
    // One statement per column, reset after each read so that it holds no lock.
    if (d.blobStmts.size() < d.cols.size()) d.blobStmts.resize(d.cols.size(), nullptr);
    sqlite3_stmt*& st = d.blobStmts[col];
    std::string sql = "SELECT " + QuoteIdent(ci.origin) + " FROM " + QuoteIdent(ci.db) + "." + QuoteIdent(ci.table) +
                      " WHERE rowid=?";
    if (!st) {
        int rc = sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (rc != SQLITE_OK) RaiseSQLite(db, rc, sql);
    }
    sqlite3_bind_int64(st, 1, idc.i);
    int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(st);
        if (rc == SQLITE_DONE)
            throw EFDDBEngineException(SQLITE_ERROR, u"no such rowid: " + IntToStr(idc.i), Utf8ToString(sql));
        RaiseSQLite(db, rc, sql);
    }
    auto p = static_cast<const uint8_t*>(sqlite3_column_blob(st, 0));
    Int64 size = sqlite3_column_bytes(st, 0);
    Int64 n = offset >= size ? 0 : std::min<Int64>(count, size - offset);
    if (n > 0) std::memcpy(dst, p + offset, static_cast<size_t>(n));
    sqlite3_reset(st);
    return n;
}

void TFDQuery::SetCell(Integer col, const TDBValue& v) {
    if (state_ != dsEdit && state_ != dsInsert) throw EFDException(u"The query is not in edit or insert mode");
    d_->editVals[col] = v;
    d_->editSet[col] = true;
    FieldChanged(*fields_[col]);
}

// ---- editing ----

void TFDQuery::RequireEditable(bool needRowId) const {
    const auto& d = *d_;
    if (!d.editable) throw EFDException(u"The result cannot be changed: its columns do not come from one table");
    if (needRowId && d.editRowidCol < 0)
        throw EFDException(u"The result cannot be changed: it lacks the row id column of its table");
}

void TFDQuery::Append() {
    RequireActive();
    CheckBrowse();
    RequireEditable(false);
    FetchAll();
    auto& d = *d_;
    d.view = -1;
    d.editReturn = d.cur;
    d.editVals.assign(d.cols.size(), TDBValue());
    d.editSet.assign(d.cols.size(), false);
    state_ = dsInsert;
    StateChanged();
}

void TFDQuery::Edit() {
    RequireActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    auto& d = *d_;
    if (d.cur < 0) throw EFDException(u"The query has no current row to edit");
    RequireEditable(true);
    FetchAll();
    d.view = -1;
    d.editVals.assign(d.cols.size(), TDBValue());
    d.editSet.assign(d.cols.size(), false);
    state_ = dsEdit;
    StateChanged();
}

void TFDQuery::Cancel() {
    auto& d = *d_;
    TDataSetState before = state_;
    if (state_ == dsInsert) GoTo(d.editReturn);
    if (state_ == dsInsert || state_ == dsEdit) state_ = dsBrowse;
    d.editVals.clear();
    d.editSet.clear();
    d.decoded = -1;
    if (before == dsInsert || before == dsEdit) {
        ForgetCalc(true);
        StateChanged();
        DataEvent(deDataSetChange);
    }
}

void TFDQuery::Post() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    auto& d = *d_;
    d.view = -1;
    sqlite3* db = conn_->Handle();
    std::string table = QuoteIdent(d.editDb) + "." + QuoteIdent(d.editTable);
    std::vector<int> set;
    for (size_t i = 0; i < d.cols.size(); ++i)
        if (d.editSet[i] && d.cols[i].table == d.editTable && d.cols[i].db == d.editDb) set.push_back(static_cast<int>(i));

    std::string sql;
    Int64 rowid = 0;
    if (state_ == dsInsert) {
        if (set.empty()) {
            sql = "INSERT INTO " + table + " DEFAULT VALUES";
        } else {
            std::string names, marks;
            for (int i : set) {
                names += (names.empty() ? "" : ",") + QuoteIdent(d.cols[i].origin);
                marks += marks.empty() ? "?" : ",?";
            }
            sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
        }
    } else {
        const Cell& idc = CurrentCells(d)[d.editRowidCol];
        if (idc.tag != tInt) throw EFDException(u"The current row has no row id");
        rowid = idc.i;
        if (set.empty()) {
            Cancel();
            return;
        }
        OhneUnveraenderte(d, db, table, rowid, set);
        std::string list;
        for (int i : set) list += (list.empty() ? "" : ",") + QuoteIdent(d.cols[i].origin) + "=?";
        sql = "UPDATE " + table + " SET " + list + " WHERE rowid=?";
    }
    {
        StmtReset g{EditStatement(d, db, sql)};
        int rc = SQLITE_OK;
        int k = 1;
        for (int i : set) {
            rc = BindValue(g.stmt, k++, d.editVals[i]);
            if (rc != SQLITE_OK) RaiseSQLite(db, rc, sql);
        }
        if (state_ == dsEdit) sqlite3_bind_int64(g.stmt, k, rowid);
        rc = sqlite3_step(g.stmt);
        if (rc != SQLITE_DONE) RaiseSQLite(db, rc, sql);
        if (state_ == dsEdit && sqlite3_changes64(db) == 0)
            throw EFDException(u"The row to change is no longer in its table");
    }
    if (state_ == dsInsert) {
        rowid = sqlite3_last_insert_rowid(db);
    } else if (d.editSet[d.editRowidCol]) {
        rowid = d.editVals[d.editRowidCol].AsLargeInt();
    }
    TDataSetState before = state_;
    Int64 oldActive = d.cur - windowFirst_;
    RefreshRow(rowid, state_ == dsInsert ? -1 : d.cur, state_ == dsInsert, state_ == dsEdit ? &set : nullptr);
    state_ = dsBrowse;
    d.editVals.clear();
    d.editSet.clear();
    ForgetCalc(true);
    MoveWindow(before == dsInsert ? WindowMove::Scroll : WindowMove::Keep, oldActive);
    StateChanged();
    DataEvent(deDataSetChange);
}

// Reads the row with the given row id back from the table into row (or a new row at the end).
// With nur (an update of an existing row) only those columns are read again: the others were
// not written and keep the cells the row holds.
void TFDQuery::RefreshRow(Int64 rowid, Int64 row, bool append, const std::vector<int>* nur) {
    auto& d = *d_;
    sqlite3* db = conn_->Handle();
    int n = static_cast<int>(d.cols.size());
    std::vector<int> map(n, -1);
    std::vector<bool> lesen;
    if (nur && !append && row >= 0) {
        const std::vector<Cell>& alt = CurrentCells(d);
        bool ganz = true;
        for (const Cell& c : alt) ganz = ganz && c.tag != tStub;
        if (ganz && static_cast<int>(alt.size()) == n) {
            lesen.assign(n, false);
            for (int i : *nur)
                if (i >= 0 && i < n) lesen[i] = true;
        }
    }
    std::string list;
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (d.cols[i].table == d.editTable && d.cols[i].db == d.editDb && (lesen.empty() || lesen[i])) {
            list += (list.empty() ? "" : ",") + QuoteIdent(d.cols[i].origin);
            map[i] = k++;
        }
    StmtReset g{nullptr};
    bool found = false;
    if (k > 0) {
        std::string sql = "SELECT " + list + " FROM " + QuoteIdent(d.editDb) + "." + QuoteIdent(d.editTable) +
                          " WHERE rowid=?";
        g.stmt = EditStatement(d, db, sql);
        int rc = SQLITE_OK;
        sqlite3_bind_int64(g.stmt, 1, rowid);
        rc = sqlite3_step(g.stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) RaiseSQLite(db, rc, sql);
        found = rc == SQLITE_ROW;
    }
    std::vector<Cell> old;
    if (!append && row >= 0) old = CurrentCells(d);
    auto& out = d.scratch;
    out.clear();
    for (int i = 0; i < n; ++i) {
        if (found && map[i] >= 0) {
            int c = map[i];
            if (sqlite3_column_type(g.stmt, c) == SQLITE_BLOB && sqlite3_column_bytes(g.stmt, c) > kInlineBlobMax &&
                d.cols[i].rowidCol >= 0) {
                out.push_back(tLazyBlob);
                PutU32(out, static_cast<uint32_t>(sqlite3_column_bytes(g.stmt, c)));
            } else {
                PutValue(out, ColumnValue(g.stmt, c));
            }
        } else if (found && !lesen.empty() && !lesen[i]) {
            // Not written by the update: the cell as the row held it.
            if (old[i].tag == tLazyBlob) {
                out.push_back(tLazyBlob);
                PutU32(out, old[i].n);
            } else {
                PutValue(out, CellToValue(old[i]));
            }
        } else if (d.editSet[i]) {
            PutValue(out, d.editVals[i]);
        } else if (!old.empty() && old[i].tag != tLazyBlob) {
            PutValue(out, CellToValue(old[i]));
        } else {
            out.push_back(tNull);
        }
    }
    // The row id column, when the row itself was not found again.
    if (!found && d.editRowidCol >= 0 && !d.editSet[d.editRowidCol]) {
        out.clear();
        for (int i = 0; i < n; ++i) {
            if (i == d.editRowidCol) PutValue(out, TDBValue(rowid));
            else if (d.editSet[i]) PutValue(out, d.editVals[i]);
            else if (!old.empty() && old[i].tag != tLazyBlob) PutValue(out, CellToValue(old[i]));
            else out.push_back(tNull);
        }
    }
    const uint8_t* stored = d.store.Put(out);
    d.rowCache.erase(row);
    if (append) {
        d.store.rows.push_back(stored);
        GoTo(d.Count() - 1);
    } else {
        d.store.rows[row] = stored;
        GoTo(row);
    }
    d.eof = d.bof = false;
}

void TFDQuery::Delete() {
    RequireActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    CheckBrowse();
    auto& d = *d_;
    d.view = -1;
    if (d.cur < 0) throw EFDException(u"The query has no current row to delete");
    RequireEditable(true);
    FetchAll();
    Int64 oldActive = d.cur - windowFirst_;
    DoBeforeScroll();
    const Cell& idc = CurrentCells(d)[d.editRowidCol];
    if (idc.tag != tInt) throw EFDException(u"The current row has no row id");
    sqlite3* db = conn_->Handle();
    std::string sql = "DELETE FROM " + QuoteIdent(d.editDb) + "." + QuoteIdent(d.editTable) + " WHERE rowid=?";
    StmtGuard g;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &g.stmt, nullptr);
    if (rc != SQLITE_OK) RaiseSQLite(db, rc, sql);
    sqlite3_bind_int64(g.stmt, 1, idc.i);
    rc = sqlite3_step(g.stmt);
    if (rc != SQLITE_DONE) RaiseSQLite(db, rc, sql);
    d.store.rows.erase(d.store.rows.begin() + d.cur);
    d.rowCache.clear();
    Int64 next = std::min<Int64>(d.cur, d.Count() - 1);
    GoTo(next);
    d.eof = d.Count() == 0;
    d.bof = d.Count() == 0;
    ForgetCalc(true);
    MoveWindow(WindowMove::Keep, oldActive);
    DataEvent(deDataSetChange);
    DoAfterScroll();
}

std::unique_ptr<TFDBlobStream> TFDQuery::CreateBlobStream(TField& field, TBlobStreamMode mode) {
    RequireActive();
    if (&field.DataSet() != this) throw EFDException(u"The field belongs to another query");
    if (mode != bmRead && state_ != dsEdit && state_ != dsInsert)
        throw EFDException(u"The query is not in edit or insert mode");
    return std::unique_ptr<TFDBlobStream>(new TFDBlobStream(field, mode));
}

// ---- the row id alias ----

std::string kv::detail::RowidAlias(sqlite3* db, const std::string& schema, const std::string& table, bool* ok) {
    std::string alias;
    auto fehlt = [ok] {
        if (ok) *ok = false;
        return std::string();
    };
    {
        StmtGuard g;
        if (sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info(?1, ?2)", -1, &g.stmt, nullptr) !=
            SQLITE_OK)
            return fehlt();
        sqlite3_bind_text(g.stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(g.stmt, 2, schema.c_str(), -1, SQLITE_TRANSIENT);
        int pkCount = 0, rc;
        std::string name, type;
        while ((rc = sqlite3_step(g.stmt)) == SQLITE_ROW) {
            if (sqlite3_column_int(g.stmt, 2) > 0) {
                ++pkCount;
                auto nm = reinterpret_cast<const char*>(sqlite3_column_text(g.stmt, 0));
                auto ty = reinterpret_cast<const char*>(sqlite3_column_text(g.stmt, 1));
                name = nm ? nm : "";
                type = ty ? ty : "";
            }
        }
        if (rc != SQLITE_DONE) return fehlt();
        if (pkCount == 1 && SameAscii(type, "INTEGER")) alias = name;
    }
    if (alias.empty()) return {};
    StmtGuard g;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_index_list(?1, ?2) WHERE origin = 'pk'", -1, &g.stmt, nullptr) !=
        SQLITE_OK)
        return fehlt();
    sqlite3_bind_text(g.stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(g.stmt, 2, schema.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(g.stmt);
    if (rc == SQLITE_ROW) return {}; // WITHOUT ROWID or a DESC key
    return rc == SQLITE_DONE ? alias : fehlt();
}

// ---- images on demand ----

namespace {

// Skips blanks and comments from i.
size_t SkipBlanks(const std::string& s, size_t i) {
    while (i < s.size()) {
        char c = s[i];
        if (isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            i = e == std::string::npos ? s.size() : e + 2;
        } else {
            break;
        }
    }
    return i;
}

// The keyword at i (any case, not followed by a name character).
bool KeywordAt(const std::string& s, size_t i, std::string_view word) {
    if (i + word.size() > s.size() || !SameAscii(std::string_view(s).substr(i, word.size()), word)) return false;
    size_t e = i + word.size();
    return e == s.size() || !(isalnum(static_cast<unsigned char>(s[e])) || s[e] == '_');
}

// Position of the star of a text "SELECT * FROM ...", npos for any other text.
size_t SelectStar(const std::string& s) {
    size_t i = SkipBlanks(s, 0);
    if (!KeywordAt(s, i, "SELECT")) return std::string::npos;
    size_t star = SkipBlanks(s, i + 6);
    if (star == i + 6 || star >= s.size() || s[star] != '*') return std::string::npos;
    size_t from = SkipBlanks(s, star + 1);
    return KeywordAt(s, from, "FROM") ? star : std::string::npos;
}

} // namespace

// Prepares the statements of a keyed result, for an SQL text "SELECT * FROM ..." on one table that
// has BLOB-typed columns and whose row id column the result holds: the text with the row id column
// for the star (stepped for the rows), and the row by its row id with each BLOB-typed column
// replaced by its value when short or not a BLOB, and its size (else NULL) in an extra column at
// the end. SQLite answers typeof() and length() of a stored BLOB without reading it. Answers false
// when the text or its result does not qualify or a statement cannot be built; the SQL text then
// runs as it is.
bool TFDQuery::PrepareDeferred() {
    auto& d = *d_;
    if (fetchStmt_) return true;
    if (d.deferTried) return false;
    d.deferTried = true;
    sqlite3* db = conn_->Handle();
    std::string core = sqlite3_sql(stmt_) ? sqlite3_sql(stmt_) : "";
    size_t star = SelectStar(core);
    if (star == std::string::npos) return false;
    int n = sqlite3_column_count(stmt_);
    std::string schema, table;
    std::vector<std::string> names(n), origins(n);
    for (int i = 0; i < n; ++i) {
        const char* dbn = sqlite3_column_database_name(stmt_, i);
        const char* tbl = sqlite3_column_table_name(stmt_, i);
        const char* org = sqlite3_column_origin_name(stmt_, i);
        const char* nm = sqlite3_column_name(stmt_, i);
        if (!dbn || !tbl || !org || !nm) return false;
        if (i == 0) {
            schema = dbn;
            table = tbl;
        } else if (schema != dbn || table != tbl) {
            return false;
        }
        names[i] = nm;
        origins[i] = org;
        for (int j = 0; j < i; ++j)
            if (SameAscii(names[j], names[i])) return false;
    }
    std::string alias = conn_->RowidAlias(schema, table);
    if (alias.empty()) return false;
    int keyCol = -1;
    for (int i = 0; i < n && keyCol < 0; ++i)
        if (SameAscii(origins[i], alias)) keyCol = i;
    if (keyCol < 0) return false;
    std::vector<int> extra(n, -1);
    std::string list, sizes;
    int next = n;
    for (int i = 0; i < n; ++i) {
        std::string c = QuoteIdent(origins[i]);
        if (i) list += ",";
        if (TypeOfDecl(sqlite3_column_decltype(stmt_, i)) == ftBlob && i != keyCol) {
            std::string big = "typeof(" + c + ")='blob' AND length(" + c + ")>" + std::to_string(kInlineBlobMax);
            list += "CASE WHEN " + big + " THEN NULL ELSE " + c + " END";
            sizes += ",CASE WHEN " + big + " THEN length(" + c + ") END";
            extra[i] = next++;
        } else {
            list += c;
        }
    }
    if (next == n) return false;
    StmtGuard keys, row;
    std::string keyText = core.substr(0, star) + QuoteIdent(names[keyCol]) + core.substr(star + 1);
    std::string rowText = "SELECT " + list + sizes + " FROM " + QuoteIdent(schema) + "." + QuoteIdent(table) +
                          " WHERE " + QuoteIdent(alias) + "=?1";
    if (sqlite3_prepare_v3(db, keyText.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &keys.stmt, nullptr) != SQLITE_OK ||
        !keys.stmt || sqlite3_column_count(keys.stmt) != 1)
        return false;
    if (sqlite3_prepare_v3(db, rowText.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &row.stmt, nullptr) != SQLITE_OK ||
        !row.stmt || sqlite3_column_count(row.stmt) != next)
        return false;
    // The parameters keep their numbers: the star held none.
    bool same = sqlite3_bind_parameter_count(keys.stmt) == sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; same && i <= sqlite3_bind_parameter_count(keys.stmt); ++i) {
        const char* a = sqlite3_bind_parameter_name(keys.stmt, i);
        const char* b = sqlite3_bind_parameter_name(stmt_, i);
        same = (a == nullptr) == (b == nullptr) && (!a || std::strcmp(a, b) == 0);
    }
    if (!same) return false;
    fetchStmt_ = keys.stmt;
    keys.stmt = nullptr;
    d.rowStmt = row.stmt;
    row.stmt = nullptr;
    d.keyCol = keyCol;
    d.deferExtra = std::move(extra);
    d.deferSchema = schema;
    if (schema != "main") d.preparedStand = conn_->SchemaStand(schema);
    return true;
}

// ---- field definitions ----

void TFieldDefs::Update() {
    q_->EnsurePrepared();
    items_.clear();
    sqlite3_stmt* st = q_->stmt_;
    int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        const char* nm = sqlite3_column_name(st, i);
        items_.push_back({nm ? Utf8ToString(nm) : String(), TypeOfDecl(sqlite3_column_decltype(st, i))});
    }
}

Integer TFieldDefs::IndexOf(StringView name) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (SameText(items_[i].Name, name)) return static_cast<Integer>(i);
    return -1;
}

// ---- data sources and notices ----

void TFDQuery::DataEvent(TDataEvent e, Integer info) {
    if (disableCount_ > 0 || sources_.empty()) return;
    for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->DataEvent(e, info);
}

void TFDQuery::StateChanged() { DataEvent(deUpdateState); }

void TFDQuery::AttachSource(TDataSource* s) {
    sources_.push_back(s);
    BufferCountChanged();
}

void TFDQuery::DetachSource(TDataSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
    BufferCountChanged();
}

void TFDQuery::DisableControls() {
    if (disableCount_++ == 0) disableState_ = state_;
}

void TFDQuery::EnableControls() {
    if (disableCount_ == 0 || --disableCount_ > 0) return;
    DataEvent(deUpdateState);
    if (state_ != dsInactive) {
        ForgetCalc(true);
        DataEvent(deDataSetChange);
    }
}

// ---- the window of the controls ----

void TFDQuery::BufferCountChanged() {
    Integer n = 0;
    for (TDataSource* s : sources_) n = std::max(n, s->BufferCount());
    if (n == windowSize_) return;
    windowSize_ = n;
    if (!Active() || state_ == dsCalcFields) return;
    try {
        MoveWindow(WindowMove::Keep, d_->cur - windowFirst_);
    } catch (const Exception&) {
        // A row that cannot be read now is read when the cursor gets there.
    }
}

void TFDQuery::FetchUpTo(Int64 rows) {
    while (d_->Count() < rows && FetchRow()) {
    }
}

// Places the window after a move of the cursor: a scroll moves it as little as keeps the current
// row in it, a jump centres the row, Keep leaves the row on its window line (oldActive); at the
// end of the result the window is filled from below.
void TFDQuery::MoveWindow(WindowMove how, Int64 oldActive) {
    auto& d = *d_;
    Int64 cur = d.cur;
    Int64 size = windowSize_;
    if (cur < 0 || size <= 0) {
        windowFirst_ = std::max<Int64>(0, cur);
        ForgetCalc(false);
        return;
    }
    Int64 first = windowFirst_;
    switch (how) {
    case WindowMove::Scroll:
        if (cur < first) first = cur;
        else if (cur >= first + size) first = cur - size + 1;
        break;
    case WindowMove::Centre: first = cur - (size - 1) / 2; break;
    case WindowMove::Keep: first = cur - std::clamp<Int64>(oldActive, 0, size - 1); break;
    case WindowMove::Top: first = 0; break;
    case WindowMove::Bottom: first = cur - size + 1; break;
    }
    FetchUpTo(std::max<Int64>(first, 0) + size);
    first = std::min(first, d.Count() - size);
    first = std::clamp<Int64>(first, std::max<Int64>(0, cur - size + 1), cur);
    windowFirst_ = first;
    ForgetCalc(false);
}

void TFDQuery::Scrolled(WindowMove how, Int64 oldActive) {
    Int64 before = windowFirst_;
    MoveWindow(how, oldActive);
    DataEvent(deDataSetScroll, static_cast<Integer>(windowFirst_ - before));
}

Int64 TFDQuery::ViewRow() const { return d_->Row(); }

Integer TFDQuery::WindowRows() const {
    if (!Active()) return 0;
    return static_cast<Integer>(std::clamp<Int64>(d_->Count() - windowFirst_, 0, windowSize_));
}

void TFDQuery::SetViewRow(Int64 row) {
    auto& d = *d_;
    if (row < -1 || row >= d.Count()) return;
    d.view = row == d.cur ? -1 : row;
}

// ---- calculated fields ----

TField* TFDQuery::FindCalcField(StringView name) const {
    for (auto& f : calcFields_)
        if (SameText(f->name_, name)) return f.get();
    return nullptr;
}

TField& TFDQuery::AddCalcField(const String& name, Integer size) {
    if (Trim(name).empty()) throw EFDException(u"A calculated field needs a name");
    if (FindField(name) || (Active() && d_->fieldIndex.count(UpperCase(name))))
        throw EFDException(u"Field \"" + name + u"\" exists already");
    auto f = std::make_unique<TField>();
    f->q_ = this;
    f->kind_ = fkCalculated;
    f->type_ = ftString;
    f->size_ = std::max(0, size);
    f->name_ = name;
    f->index_ = static_cast<Integer>(calcFields_.size());
    calcFields_.push_back(std::move(f));
    calc_.clear();
    DataEvent(deLayoutChange);
    return *calcFields_.back();
}

void TFDQuery::RemoveCalcField(TField& field) {
    auto it = std::find_if(calcFields_.begin(), calcFields_.end(), [&](auto& f) { return f.get() == &field; });
    if (it == calcFields_.end()) throw EFDException(u"Field \"" + field.FieldName() + u"\" is no calculated field of the query");
    calcFields_.erase(it);
    for (size_t i = 0; i < calcFields_.size(); ++i) calcFields_[i]->index_ = static_cast<Integer>(i);
    calc_.clear();
    DataEvent(deLayoutChange);
}

void TFDQuery::ClearFields() {
    calcFields_.clear();
    fieldDefs_.Clear();
    calc_.clear();
    DataEvent(deLayoutChange);
}

// The key of the row whose calculated fields are read: its place, or -2 for a row being inserted.
Int64 TFDQuery::CalcKey() const {
    TDataSetState st = state_ == dsCalcFields ? calcSaved_ : state_;
    if (st == dsInsert && d_->view < 0) return -2;
    return d_->Row();
}

void TFDQuery::ForgetCalc(bool all) {
    if (calc_.empty()) return;
    if (all) {
        calc_.clear();
        return;
    }
    Int64 lo = windowFirst_, hi = windowFirst_ + windowSize_, cur = d_->cur;
    for (auto it = calc_.begin(); it != calc_.end();) {
        Int64 k = it->first;
        if (k == -2 || k == cur || k == calcRow_ || (k >= lo && k < hi)) ++it;
        else it = calc_.erase(it);
    }
}

TDBValue TFDQuery::CalcValue(Integer i) {
    if (!Active()) return {};
    Int64 key = CalcKey();
    if (key == -1) return {};
    if (state_ == dsCalcFields) {
        if (key != calcRow_) return {};  // no calculation inside another
        auto it = calc_.find(key);
        return it != calc_.end() && static_cast<size_t>(i) < it->second.size() ? it->second[i] : TDBValue();
    }
    auto it = calc_.find(key);
    if (it == calc_.end() || it->second.size() != calcFields_.size()) {
        calc_[key].assign(calcFields_.size(), TDBValue());
        if (OnCalcFields) {
            calcSaved_ = state_;
            state_ = dsCalcFields;
            calcRow_ = key;
            try {
                OnCalcFields(this);
            } catch (...) {
                state_ = calcSaved_;
                calcRow_ = -1;
                calc_.erase(key);
                throw;
            }
            state_ = calcSaved_;
            calcRow_ = -1;
        }
        it = calc_.find(key);
        if (it == calc_.end()) return {};
    }
    return static_cast<size_t>(i) < it->second.size() ? it->second[i] : TDBValue();
}

void TFDQuery::SetCalcValue(Integer i, const TDBValue& v) {
    if (state_ != dsCalcFields && state_ != dsEdit && state_ != dsInsert)
        throw EFDException(u"The query is not in edit or insert mode");
    Int64 key = state_ == dsCalcFields ? calcRow_ : CalcKey();
    auto& vals = calc_[key];
    if (vals.size() < calcFields_.size()) vals.resize(calcFields_.size());
    TDBValue val = v;
    Integer size = calcFields_[static_cast<size_t>(i)]->size_;
    if (size > 0 && !v.IsNull()) {
        String t = v.AsString();
        if (static_cast<Integer>(t.size()) > size) val = TDBValue(t.substr(0, static_cast<size_t>(size)));
    }
    vals[static_cast<size_t>(i)] = std::move(val);
    if (state_ != dsCalcFields) DataEvent(deFieldChange, calcFields_[static_cast<size_t>(i)]->Index());
}

void TFDQuery::FieldChanged(TField& f) {
    if (AutoCalcFields) calc_.erase(CalcKey());
    DataEvent(deFieldChange, f.Index());
}

// ---- bookmarks ----

namespace {

TBookmark BookmarkOf(Int64 row) {
    TBookmark b(sizeof row);
    std::memcpy(b.data(), &row, sizeof row);
    return b;
}

bool RowOf(const TBookmark& b, Int64& row) {
    if (b.size() != sizeof row) return false;
    std::memcpy(&row, b.data(), sizeof row);
    return row >= 0;
}

} // namespace

TBookmark TFDQuery::GetBookmark() const {
    if (!Active() || CalcKey() < 0) return {};
    return BookmarkOf(d_->Row());
}

bool TFDQuery::BookmarkValid(const TBookmark& b) {
    Int64 row = 0;
    if (!Active() || !RowOf(b, row)) return false;
    FetchUpTo(row + 1);
    return row < d_->Count();
}

Integer TFDQuery::CompareBookmarks(const TBookmark& a, const TBookmark& b) const {
    Int64 ra = -1, rb = -1;
    bool ha = RowOf(a, ra), hb = RowOf(b, rb);
    if (!ha || !hb) return ha == hb ? 0 : (ha ? 1 : -1);
    return ra < rb ? -1 : ra > rb ? 1 : 0;
}

void TFDQuery::GotoBookmark(const TBookmark& b, bool centre) {
    if (b.empty()) return;
    RequireActive();
    CheckBrowse();
    Int64 row = 0;
    if (!BookmarkValid(b) || !RowOf(b, row)) throw EFDException(u"The bookmark is not in the result");
    auto& d = *d_;
    Int64 oldActive = d.cur - windowFirst_;
    DoBeforeScroll();
    GoTo(row);
    d.bof = d.eof = false;
    MoveWindow(centre ? WindowMove::Centre : WindowMove::Keep, oldActive);
    DataEvent(deDataSetChange);
    DoAfterScroll();
}

std::vector<TBookmark> TFDQuery::BookmarksBetween(const TBookmark& a, const TBookmark& b) {
    Int64 ra = 0, rb = 0;
    if (!BookmarkValid(a) || !BookmarkValid(b) || !RowOf(a, ra) || !RowOf(b, rb)) return {};
    if (ra > rb) std::swap(ra, rb);
    std::vector<TBookmark> out;
    out.reserve(static_cast<size_t>(rb - ra + 1));
    for (Int64 r = ra; r <= rb; ++r) out.push_back(BookmarkOf(r));
    return out;
}

// ---- re-reading ----

void TFDQuery::Refresh() {
    RequireActive();
    CheckBrowse();
    auto& d = *d_;
    Int64 old = d.cur;
    Int64 oldActive = old - windowFirst_;
    bool wasBof = d.bof, wasEof = d.eof;
    try {
        Execute();
        FetchUpTo(old + 1);
    } catch (...) {
        calc_.clear();
        StateChanged();
        throw;
    }
    d.cur = d.Count() == 0 ? -1 : std::clamp<Int64>(old, 0, d.Count() - 1);
    d.bof = d.cur < 0 || (wasBof && d.cur == 0);
    d.eof = d.cur < 0 || (wasEof && d.cur == old);
    ForgetCalc(true);
    MoveWindow(WindowMove::Keep, oldActive);
    DataEvent(deDataSetChange);
}

void TFDQuery::Resync() {
    ForgetCalc(true);
    if (Active()) DataEvent(deDataSetChange);
}
