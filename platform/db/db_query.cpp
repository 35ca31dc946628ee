#include "platform/db/db_query.h"

#include "platform/db/db_internal.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

using namespace kv::detail;

namespace kv::detail {

// Row encoding: per column a tag byte and its payload.
enum : uint8_t { tNull, tInt, tFloat, tText, tBlob, tLazyBlob };
// BLOBs up to this size are kept with the row; larger ones are read when asked.
constexpr Int64 kInlineBlobMax = 256;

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
    bool fetchedAll = true;
    Int64 stmtRow = -1; // the row the statement stands on, -1 when none
    Int64 cur = -1;
    bool eof = true;
    bool bof = true;
    mutable std::vector<Cell> cells;
    mutable Int64 decoded = -1;
    mutable std::vector<sqlite3_stmt*> blobStmts; // per column: its value by row id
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

    Int64 Count() const { return static_cast<Int64>(store.rows.size()); }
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

const std::vector<Cell>& CurrentCells(QueryData& d) {
    if (d.decoded != d.cur) {
        d.cells.resize(d.cols.size());
        if (d.cur >= 0) {
            const uint8_t* p = d.store.rows[d.cur];
            for (auto& c : d.cells) p = DecodeOne(p, c);
        }
        d.decoded = d.cur;
    }
    return d.cells;
}

} // namespace

// ---- TField ----

bool TField::IsNull() const { return q_->CellIsNull(index_); }

bool TField::IsBlob() const { return q_->CellIsBlob(index_); }

Int64 TField::BlobSize() const { return q_->CellSize(index_); }

TDBValue TField::Value() const { return q_->CellValue(index_); }

TBytes TField::AsBytes() const { return Value().AsBytes(); }

Int64 TField::ReadBytes(Int64 offset, void* dst, Int64 count) const { return q_->ReadCell(index_, offset, dst, count); }

void TField::SetValue(const TDBValue& v) { q_->SetCell(index_, v); }

void TField::SetAsString(const String& v) {
    if (type_ == ftLargeint || type_ == ftFloat) {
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

// ---- TFDQuery ----

TFDQuery::TFDQuery(TFDConnection* connection) : sql_(this), d_(std::make_unique<QueryData>()) {
    SetConnection(connection);
}

TFDQuery::~TFDQuery() {
    ReleaseStatements();
    if (conn_) conn_->Detach(this);
}

void TFDQuery::SetConnection(TFDConnection* c) {
    if (c == conn_) return;
    ReleaseStatements();
    if (conn_) conn_->Detach(this);
    conn_ = c;
    if (conn_) conn_->Attach(this);
}

void TFDQuery::ReleaseStatements() {
    Close();
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    tail_.clear();
}

void TFDQuery::SqlChanged() {
    ReleaseStatements();
    ParseParams();
}

void TFDQuery::ParseParams() {
    std::vector<std::unique_ptr<TFDParam>> old;
    old.swap(params_);
    for (const String& name : ParamNames(sql_.Text())) {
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
    tail_ = OnlyBlanks(std::string_view(p, end - p)) ? std::string() : std::string(p, end);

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
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    // Texts are bound from gebunden_, which no longer moves once reserved, without a copy.
    gebunden_.clear();
    size_t n = 0;
    for (auto& prm : params_) n += prm->indexes_.size();
    gebunden_.reserve(n);
    for (auto& prm : params_)
        for (int i : prm->indexes_) {
            int rc;
            if (const String* t = std::get_if<String>(&prm->value_.Raw())) {
                const std::string& u = gebunden_.emplace_back(StringToUtf8(*t));
                rc = sqlite3_bind_text64(stmt_, i, u.data(), u.size(), SQLITE_STATIC, SQLITE_UTF8);
            } else {
                rc = BindValue(stmt_, i, prm->value_);
            }
            if (rc != SQLITE_OK) RaiseSQLite(conn_->Handle(), rc, StringToUtf8(sql_.Text()));
        }
}

bool TFDQuery::Active() const { return state_ != dsInactive; }

void TFDQuery::RequireActive() const {
    if (state_ == dsInactive) throw EFDException(u"The query is not open");
}

void TFDQuery::Open() {
    if (Active()) return;
    EnsurePrepared();
    if (!tail_.empty()) throw EFDException(u"Only a single statement can be opened");
    if (sqlite3_column_count(stmt_) == 0) throw EFDException(u"The statement returns no result set");
    BindParams();
    auto& d = *d_;
    d.store.Clear();
    d.decoded = -1;
    d.fetchedAll = false;
    d.needColumns = true;
    d.stmtRow = -1;
    d.cur = -1;
    state_ = dsBrowse;
    try {
        FetchRow();
        if (fetchOptions_.Mode == fmAll)
            while (FetchRow()) {
            }
    } catch (...) {
        state_ = dsInactive;
        d.store.Clear();
        sqlite3_reset(stmt_);
        throw;
    }
    d.cur = d.Count() > 0 ? 0 : -1;
    d.bof = true;
    d.eof = d.cur < 0;
}

void TFDQuery::Close() {
    auto& d = *d_;
    if (state_ == dsInactive) return;
    d.editVals.clear();
    d.editSet.clear();
    state_ = dsInactive;
    if (stmt_) sqlite3_reset(stmt_);
    d.FinalizeBlobStmts();
    d.store.Clear();
    d.fetchedAll = true;
    d.stmtRow = -1;
    d.cur = -1;
    d.decoded = -1;
    d.eof = d.bof = true;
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

// Reads the column descriptions of the statement: names, types, origins and the row id columns.
void TFDQuery::ReadColumns() {
    auto& d = *d_;
    if (!d.needColumns) return;
    d.needColumns = false;
    sqlite3* db = conn_->Handle();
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
    // The row id alias (a single INTEGER PRIMARY KEY of a rowid table) of each origin table.
    std::map<std::pair<std::string, std::string>, int> rowidOf;
    for (int i = 0; i < n; ++i) {
        auto key = std::make_pair(cols[i].db, cols[i].table);
        if (cols[i].table.empty() || rowidOf.count(key)) continue;
        std::string alias;
        {
            StmtGuard g;
            if (sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info(?1, ?2)", -1, &g.stmt, nullptr) ==
                SQLITE_OK) {
                sqlite3_bind_text(g.stmt, 1, key.second.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(g.stmt, 2, key.first.c_str(), -1, SQLITE_TRANSIENT);
                int pkCount = 0;
                std::string name, type;
                while (sqlite3_step(g.stmt) == SQLITE_ROW) {
                    if (sqlite3_column_int(g.stmt, 2) > 0) {
                        ++pkCount;
                        auto nm = reinterpret_cast<const char*>(sqlite3_column_text(g.stmt, 0));
                        auto ty = reinterpret_cast<const char*>(sqlite3_column_text(g.stmt, 1));
                        name = nm ? nm : "";
                        type = ty ? ty : "";
                    }
                }
                if (pkCount == 1 && SameAscii(type, "INTEGER")) alias = name;
            }
        }
        if (!alias.empty()) {
            StmtGuard g;
            if (sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_index_list(?1, ?2) WHERE origin = 'pk'", -1, &g.stmt,
                                   nullptr) == SQLITE_OK) {
                sqlite3_bind_text(g.stmt, 1, key.second.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(g.stmt, 2, key.first.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(g.stmt) == SQLITE_ROW) alias.clear(); // WITHOUT ROWID or a DESC key
            } else {
                alias.clear();
            }
        }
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

    bool same = static_cast<int>(fields_.size()) == n;
    for (int i = 0; same && i < n; ++i) same = fields_[i]->name_ == Utf8ToString(d.cols[i].name);
    if (!same) {
        fields_.clear();
        for (int i = 0; i < n; ++i) {
            auto f = std::make_unique<TField>();
            f->q_ = this;
            f->index_ = i;
            f->name_ = Utf8ToString(d.cols[i].name);
            fields_.push_back(std::move(f));
        }
    }
    d.fieldIndex.clear();
    for (int i = 0; i < n; ++i) {
        fields_[i]->type_ = d.cols[i].type;
        d.fieldIndex.emplace(UpperCase(fields_[i]->name_), i); // the first of equal names wins
    }
}

// Steps the statement once; a row is stored at the end of the result.
bool TFDQuery::FetchRow() {
    auto& d = *d_;
    if (d.fetchedAll) return false;
    sqlite3* db = conn_->Handle();
    int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        d.fetchedAll = true;
        d.stmtRow = -1;
        sqlite3_reset(stmt_);
        RaiseSQLite(db, rc, StringToUtf8(sql_.Text()));
    }
    if (d.needColumns) ReadColumns();
    if (rc == SQLITE_DONE) {
        d.fetchedAll = true;
        d.stmtRow = -1;
        sqlite3_reset(stmt_);
        return false;
    }
    int n = static_cast<int>(d.cols.size());
    auto& out = d.scratch;
    out.clear();
    for (int i = 0; i < n; ++i) {
        switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_INTEGER:
            PutValue(out, TDBValue(static_cast<Int64>(sqlite3_column_int64(stmt_, i))));
            break;
        case SQLITE_FLOAT:
            PutValue(out, TDBValue(sqlite3_column_double(stmt_, i)));
            break;
        case SQLITE_TEXT: {
            const void* p = sqlite3_column_text(stmt_, i);
            PutBytes(out, tText, p, static_cast<size_t>(sqlite3_column_bytes(stmt_, i)));
            break;
        }
        case SQLITE_BLOB: {
            Int64 size = sqlite3_column_bytes(stmt_, i);
            int rid = d.cols[i].rowidCol;
            if (size > kInlineBlobMax && rid >= 0 && sqlite3_column_type(stmt_, rid) == SQLITE_INTEGER) {
                out.push_back(tLazyBlob);
                PutU32(out, static_cast<uint32_t>(size));
            } else {
                PutBytes(out, tBlob, sqlite3_column_blob(stmt_, i), static_cast<size_t>(size));
            }
            break;
        }
        default:
            out.push_back(tNull);
        }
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
    d_->decoded = -1;
}

void TFDQuery::CheckBrowse() {
    if (state_ == dsEdit || state_ == dsInsert) Post();
}

void TFDQuery::First() {
    RequireActive();
    CheckBrowse();
    auto& d = *d_;
    if (d.Count() == 0) FetchRow();
    GoTo(d.Count() > 0 ? 0 : -1);
    d.bof = true;
    d.eof = d.cur < 0;
}

void TFDQuery::Last() {
    RequireActive();
    CheckBrowse();
    FetchAll();
    auto& d = *d_;
    GoTo(d.Count() - 1);
    d.eof = true;
    d.bof = d.cur < 0;
}

void TFDQuery::Next() {
    RequireActive();
    CheckBrowse();
    auto& d = *d_;
    if (d.eof) return;
    d.bof = false;
    if (d.cur >= 0 && (d.cur + 1 < d.Count() || FetchRow())) GoTo(d.cur + 1);
    else d.eof = true;
}

void TFDQuery::Prior() {
    RequireActive();
    CheckBrowse();
    auto& d = *d_;
    if (d.bof) return;
    d.eof = false;
    if (d.cur > 0) GoTo(d.cur - 1);
    else d.bof = true;
}

Integer TFDQuery::MoveBy(Integer distance) {
    Integer moved = 0;
    for (; distance > 0 && !Eof(); --distance) {
        Int64 before = d_->cur;
        Next();
        if (d_->cur != before) ++moved;
    }
    for (; distance < 0 && !Bof(); ++distance) {
        Int64 before = d_->cur;
        Prior();
        if (d_->cur != before) --moved;
    }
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
    GoTo(n - 1);
    d.bof = d.eof = false;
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
            all = matches(DecodeCell(d.store.rows[r], col), k, r, col);
        }
        if (all) {
            GoTo(r);
            d.bof = d.eof = false;
            return true;
        }
    }
    return false;
}

TField& TFDQuery::Fields(Integer index) {
    if (!Active() || index < 0 || index >= FieldCount()) throw EFDException(u"Field index " + IntToStr(index) + u" out of range");
    return *fields_[index];
}

TField* TFDQuery::FindField(StringView name) {
    if (!Active()) return nullptr;
    auto it = d_->fieldIndex.find(UpperCase(name));
    return it == d_->fieldIndex.end() ? nullptr : fields_[it->second].get();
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


TDBValue TFDQuery::CellValue(Integer col) const {
    auto& d = *d_;
    if (state_ == dsInsert || (state_ == dsEdit && d.editSet[col])) return d.editSet[col] ? d.editVals[col] : TDBValue();
    if (state_ == dsInactive || d.cur < 0) return {};
    const Cell& c = CurrentCells(d)[col];
    if (c.tag != tLazyBlob) return CellToValue(c);
    TBytes b(c.n);
    Int64 got = ReadCell(col, 0, b.data(), c.n);
    b.resize(static_cast<size_t>(got));
    return TDBValue(std::move(b));
}

bool TFDQuery::CellIsNull(Integer col) const {
    auto& d = *d_;
    if (state_ == dsInsert || (state_ == dsEdit && d.editSet[col])) return !d.editSet[col] || d.editVals[col].IsNull();
    if (state_ == dsInactive || d.cur < 0) return true;
    return CurrentCells(d)[col].tag == tNull;
}

bool TFDQuery::CellIsBlob(Integer col) const {
    auto& d = *d_;
    if (state_ == dsInsert || (state_ == dsEdit && d.editSet[col])) return d.editSet[col] && d.editVals[col].IsBlob();
    if (state_ == dsInactive || d.cur < 0) return false;
    uint8_t tag = CurrentCells(d)[col].tag;
    return tag == tBlob || tag == tLazyBlob;
}

Int64 TFDQuery::CellSize(Integer col) const {
    auto& d = *d_;
    if (state_ == dsInsert || (state_ == dsEdit && d.editSet[col])) {
        if (!d.editSet[col]) return 0;
        const TDBValue& v = d.editVals[col];
        if (v.IsNull()) return 0;
        if (v.IsBlob()) return static_cast<Int64>(std::get<TBytes>(v.Raw()).size());
        return static_cast<Int64>(StringToUtf8(v.AsString()).size());
    }
    if (state_ == dsInactive || d.cur < 0) return 0;
    const Cell& c = CurrentCells(d)[col];
    if (c.tag == tText || c.tag == tBlob || c.tag == tLazyBlob) return c.n;
    if (c.tag == tNull) return 0;
    return static_cast<Int64>(StringToUtf8(CellToValue(c).AsString()).size());
}

Int64 TFDQuery::ReadCell(Integer col, Int64 offset, void* dst, Int64 count) const {
    auto& d = *d_;
    if (offset < 0 || count <= 0) return 0;
    bool fromRow = !(state_ == dsInsert || (state_ == dsEdit && d.editSet[col]));
    if (!fromRow || state_ == dsInactive || d.cur < 0 || CurrentCells(d)[col].tag != tLazyBlob) {
        TBytes b;
        if (fromRow && state_ != dsInactive && d.cur >= 0) {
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
    return ReadLazy(d.cur, col, offset, dst, count);
}

// A BLOB not kept with the row: from the statement while it stands on the row, else by row id.
Int64 TFDQuery::ReadLazy(Int64 row, Integer col, Int64 offset, void* dst, Int64 count) const {
    auto& d = *d_;
    if (row == d.stmtRow && stmt_) {
        auto p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, col));
        Int64 size = sqlite3_column_bytes(stmt_, col);
        if (offset >= size) return 0;
        Int64 n = std::min<Int64>(count, size - offset);
        std::memcpy(dst, p + offset, static_cast<size_t>(n));
        return n;
    }
    const ColumnInfo& ci = d.cols[col];
    const Cell idc = DecodeCell(d.store.rows[row], ci.rowidCol);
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
    d.editReturn = d.cur;
    d.editVals.assign(d.cols.size(), TDBValue());
    d.editSet.assign(d.cols.size(), false);
    state_ = dsInsert;
}

void TFDQuery::Edit() {
    RequireActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    auto& d = *d_;
    if (d.cur < 0) throw EFDException(u"The query has no current row to edit");
    RequireEditable(true);
    FetchAll();
    d.editVals.assign(d.cols.size(), TDBValue());
    d.editSet.assign(d.cols.size(), false);
    state_ = dsEdit;
}

void TFDQuery::Cancel() {
    auto& d = *d_;
    if (state_ == dsInsert) GoTo(d.editReturn);
    if (state_ == dsInsert || state_ == dsEdit) state_ = dsBrowse;
    d.editVals.clear();
    d.editSet.clear();
    d.decoded = -1;
}

void TFDQuery::Post() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    auto& d = *d_;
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
        std::string list;
        for (int i : set) list += (list.empty() ? "" : ",") + QuoteIdent(d.cols[i].origin) + "=?";
        sql = "UPDATE " + table + " SET " + list + " WHERE rowid=?";
    }
    {
        StmtGuard g;
        int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &g.stmt, nullptr);
        if (rc != SQLITE_OK) RaiseSQLite(db, rc, sql);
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
    RefreshRow(rowid, state_ == dsInsert ? -1 : d.cur, state_ == dsInsert);
    state_ = dsBrowse;
    d.editVals.clear();
    d.editSet.clear();
}

// Reads the row with the given row id back from the table into row (or a new row at the end).
void TFDQuery::RefreshRow(Int64 rowid, Int64 row, bool append) {
    auto& d = *d_;
    sqlite3* db = conn_->Handle();
    int n = static_cast<int>(d.cols.size());
    std::vector<int> map(n, -1);
    std::string list;
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (d.cols[i].table == d.editTable && d.cols[i].db == d.editDb) {
            list += (list.empty() ? "" : ",") + QuoteIdent(d.cols[i].origin);
            map[i] = k++;
        }
    StmtGuard g;
    bool found = false;
    if (k > 0) {
        std::string sql = "SELECT " + list + " FROM " + QuoteIdent(d.editDb) + "." + QuoteIdent(d.editTable) +
                          " WHERE rowid=?";
        int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &g.stmt, nullptr);
        if (rc != SQLITE_OK) RaiseSQLite(db, rc, sql);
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
    if (d.cur < 0) throw EFDException(u"The query has no current row to delete");
    RequireEditable(true);
    FetchAll();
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
    Int64 next = std::min<Int64>(d.cur, d.Count() - 1);
    GoTo(next);
    d.eof = d.Count() == 0;
    d.bof = d.Count() == 0;
}

std::unique_ptr<TFDBlobStream> TFDQuery::CreateBlobStream(TField& field, TBlobStreamMode mode) {
    RequireActive();
    if (&field.DataSet() != this) throw EFDException(u"The field belongs to another query");
    if (mode != bmRead && state_ != dsEdit && state_ != dsInsert)
        throw EFDException(u"The query is not in edit or insert mode");
    return std::unique_ptr<TFDBlobStream>(new TFDBlobStream(field, mode));
}
