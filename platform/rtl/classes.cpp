/*
 * Implements run-time class names, assignment, string lists and the ownership tree of components.
 * TStrings builds its operations on a few virtual calls such as Get, Insert, Delete and Clear;
 * TStringList overrides them on a vector of text and object pairs and adds sorting, duplicate
 * rules and owned objects. Compound changes run between BeginUpdate and EndUpdate, so listeners
 * hear of them once. Text comes in and goes out as lines, as delimited items or as encoded bytes
 * in a stream or file. A TComponent deletes its children with itself and sends notifications
 * through the tree, so that others can drop their pointers in time.
 */
#include "platform/rtl/classes.h"

#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <atomic>
#include <cxxabi.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <typeinfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------- TObject, TPersistent

String TObject::ClassName() const {
    // typeid follows the dynamic type, so a derived object gives its own name. The demangled
    // buffer comes from malloc and must go back through free; if demangling fails, the raw name is
    // used. Everything up to the last "::" is cut: "ui::TForm" becomes "TForm".
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> dem(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && dem) ? std::string(dem.get()) : std::string(mangled);
    const auto colon = name.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return Utf8ToString(name);
}

// Second half of a double dispatch: a target that does not know the source's type ends up here,
// and the source gets its chance to write itself into the target through AssignTo. The base
// AssignTo throws, so a pair that neither side handles ends in EConvertError.
void TPersistent::Assign(const TPersistent* source) {
    if (source) {
        source->AssignTo(this);
        return;
    }
    throw EConvertError(u"Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* dest) const {
    throw EConvertError(u"Cannot assign a " + ClassName() + u" to a " + (dest ? dest->ClassName() : String(u"nil")));
}

// ---------------------------------------------------------------- TStrings

void TStrings::Error(const String& msg, Integer data) {
    // Each "%d" in msg is replaced by data; messages without one ignore it, so their callers pass
    // 0.
    throw EStringListError(StringReplace(msg, u"%d", IntToStr(data), rfReplaceAll));
}

void TStrings::CheckIndex(Integer index, Integer limit) const {
    if (index < 0 || index >= limit) Error(u"List index out of bounds (%d)", index);
}

// Replaces a line by deleting and inserting it again. The object is fetched first, because Delete
// takes its slot away.
void TStrings::Put(Integer index, const String& s) {
    TObject* obj = GetObject(index);
    BeginUpdate();
    try {
        Delete(index);
        InsertObject(index, s, obj);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// A list without object storage works with these defaults: it reports no object for any line and
// drops whatever it is given.
TObject* TStrings::GetObject(Integer) const { return nullptr; }
void TStrings::PutObject(Integer, TObject*) {}

void TStrings::InsertObject(Integer index, const String& s, TObject* obj) {
    Insert(index, s);
    PutObject(index, obj);
}

void TStrings::Exchange(Integer index1, Integer index2) {
    BeginUpdate();
    try {
        // Both lines and both objects are read before the first write, otherwise the second Put
        // would copy back the text just written.
        const String s1 = Get(index1), s2 = Get(index2);
        TObject* o1 = GetObject(index1);
        TObject* o2 = GetObject(index2);
        Put(index1, s2);
        Put(index2, s1);
        PutObject(index1, o2);
        PutObject(index2, o1);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::Move(Integer curIndex, Integer newIndex) {
    if (curIndex == newIndex) return;
    BeginUpdate();
    try {
        const String s = Get(curIndex);
        TObject* obj = GetObject(curIndex);
        PutObject(curIndex, nullptr);
        Delete(curIndex);
        // newIndex counts in the list without the moved line: Move(0, 2) on a, b, c leaves b, c
        // after the Delete, and inserting at 2 gives b, c, a.
        InsertObject(newIndex, s, obj);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

Integer TStrings::Add(const String& s) {
    const Integer n = Count();
    Insert(n, s);
    return n;
}

Integer TStrings::AddObject(const String& s, TObject* obj) {
    const Integer i = Add(s);
    // Uses the index Add returned rather than the last one, since a descendant may place the line
    // elsewhere.
    PutObject(i, obj);
    return i;
}

Integer TStrings::AddPair(const String& name, const String& value) {
    return Add(name + nameValueSeparator_ + value);
}

void TStrings::AddStrings(const TStrings& strings) {
    // The count is taken once, so a list added to itself ends after its original lines instead of
    // chasing its own growth.
    const Integer n = strings.Count();
    BeginUpdate();
    try {
        for (Integer i = 0; i < n; ++i) AddObject(strings.Get(i), strings.GetObject(i));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::AddStrings(const std::vector<String>& strings) {
    BeginUpdate();
    try {
        for (const String& s : strings) Add(s);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// Default comparison, ignoring case. IndexOf and IndexOfName go through it, so a descendant that
// overrides it changes how both search.
int TStrings::CompareStrings(StringView a, StringView b) const { return AnsiCompareText(a, b); }

Integer TStrings::IndexOf(StringView s) const {
    const Integer n = Count();
    for (Integer i = 0; i < n; ++i)
        if (CompareStrings(Get(i), s) == 0) return i;
    return -1;
}

// Compares pointers, not contents; a null obj finds the first line that has no object.
Integer TStrings::IndexOfObject(const TObject* obj) const {
    const Integer n = Count();
    for (Integer i = 0; i < n; ++i)
        if (GetObject(i) == obj) return i;
    return -1;
}

Integer TStrings::IndexOfName(StringView name) const {
    const Integer n = Count();
    for (Integer i = 0; i < n; ++i) {
        const String s = Get(i);
        // Only the first separator splits a line, so with "=" the line "a=b=c" has the name "a"
        // and the value "b=c". Lines without a separator have no name and are passed over.
        const auto p = s.find(nameValueSeparator_);
        if (p != String::npos && CompareStrings(StringView(s).substr(0, p), name) == 0) return i;
    }
    return -1;
}

String TStrings::Names(Integer index) const {
    const String s = Get(index);
    const auto p = s.find(nameValueSeparator_);
    return p == String::npos ? String() : s.substr(0, p);
}

// A missing name and a name with an empty value both give an empty string; IndexOfName tells them
// apart.
String TStrings::Values(StringView name) const {
    const Integer i = IndexOfName(name);
    return i < 0 ? String() : ValueFromIndex(i);
}

// An empty value removes the line. Otherwise the line is written anew with the name as spelled by
// the caller, even if the stored one differed in case.
void TStrings::SetValue(const String& name, const String& value) {
    Integer i = IndexOfName(name);
    if (!value.empty()) {
        // A missing name is added whole: adding an empty line first would leave it behind when a
        // sorted list refuses the Put.
        if (i < 0) Add(name + nameValueSeparator_ + value);
        else Put(i, name + nameValueSeparator_ + value);
    } else if (i >= 0) {
        Delete(i);
    }
}

String TStrings::ValueFromIndex(Integer index) const {
    if (index < 0) return String();
    const String s = Get(index);
    const auto p = s.find(nameValueSeparator_);
    return p == String::npos ? String() : s.substr(p + 1);
}

void TStrings::SetValueFromIndex(Integer index, const String& value) {
    if (!value.empty()) {
        // A negative index adds a line with an empty name, such as "=value".
        if (index < 0) Add(nameValueSeparator_ + value);
        else Put(index, Names(index) + nameValueSeparator_ + value);
    } else if (index >= 0) {
        Delete(index);
    }
}

// The last line gets its CR LF too, so a, b gives "a\r\nb\r\n". SetText does not turn that final
// break into another line, which makes the two round-trip for lines without breaks of their own.
String TStrings::Text() const {
    String r;
    const Integer n = Count();
    for (Integer i = 0; i < n; ++i) {
        r += Get(i);
        r += u"\r\n";
    }
    return r;
}

// CR LF, a lone CR and a lone LF each end one line: "a\r\n\r\nb" gives "a", "" and "b". The list
// is cleared before text is read, so the view must not point into the list's own lines.
void TStrings::SetText(StringView text) {
    BeginUpdate();
    try {
        Clear();
        size_t i = 0;
        const size_t n = text.size();
        while (i < n) {
            size_t j = i;
            while (j < n && text[j] != u'\r' && text[j] != u'\n') ++j;
            Add(String(text.substr(i, j - i)));
            if (j < n) {
                if (text[j] == u'\r' && j + 1 < n && text[j + 1] == u'\n') ++j;
                ++j;
            }
            i = j;
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

namespace {

// The item needs quotes in delimited text.
bool needsQuotes(StringView s, Char delim, Char quote, bool strict) {
    for (Char c : s) {
        if (c == quote || c == delim) return true;
        // Outside strict mode blanks and control characters separate items when read back, so an
        // item holding one must be quoted. In strict mode they are ordinary text, and besides
        // quote and delimiter only NUL matters.
        if (!strict && c <= u' ') return true;
        if (strict && c == 0) return true;
    }
    return false;
}

// Inner quotes are doubled: with the double quote, a"b becomes "a""b". setDelimitedText folds each
// pair back into one.
String quoted(StringView s, Char quote) {
    String r;
    r.reserve(s.size() + 2);
    r.push_back(quote);
    for (Char c : s) {
        r.push_back(c);
        if (c == quote) r.push_back(quote);
    }
    r.push_back(quote);
    return r;
}

String delimitedText(const TStrings& list, Char delim, Char quote, bool strict) {
    const Integer n = list.Count();
    // A single empty line is written as two quotes, because an empty result already stands for a
    // list without lines.
    if (n == 1 && list.Get(0).empty()) return String{quote, quote};
    String r;
    for (Integer i = 0; i < n; ++i) {
        const String s = list.Get(i);
        if (i > 0) r.push_back(delim);
        if (needsQuotes(s, delim, quote, strict)) r += quoted(s, quote);
        else r += s;
    }
    return r;
}

// Reads one item per round, then the delimiter behind it. With comma and double quote outside
// strict mode, the text a "b,c",d gives a, then b,c, then d: a blank separates items as well as a
// comma does. The list is cleared first, so value must not refer to its own lines.
void setDelimitedText(TStrings& list, StringView value, Char delim, Char quote, bool strict) {
    // The text ends at its first NUL, as the runtime reads it.
    const auto nul = value.find(Char(0));
    if (nul != StringView::npos) value = value.substr(0, nul);
    const size_t n = value.size();
    // Reads past the end as NUL, so looking one character ahead needs no bounds check. No real NUL
    // can be mistaken for the end, as value was cut at the first one.
    auto at = [&](size_t i) -> Char { return i < n ? value[i] : Char(0); };
    auto isBlank = [&](size_t i) { const Char c = at(i); return c >= 1 && c <= u' '; };
    list.BeginUpdate();
    try {
        list.Clear();
        size_t p = 0;
        if (!strict)
            while (isBlank(p)) ++p;
        while (p < n) {
            String s;
            if (at(p) == quote) {
                ++p;
                // Two quotes in a row are one character of the item, a single one closes it. If
                // the closing quote is missing, the item runs to the end of the text.
                while (p < n) {
                    if (value[p] == quote) {
                        if (at(p + 1) == quote) {
                            s.push_back(quote);
                            p += 2;
                            continue;
                        }
                        ++p;
                        break;
                    }
                    s.push_back(value[p++]);
                }
            } else {
                const size_t p1 = p;
                while (p < n && (strict || value[p] > u' ') && value[p] != delim) ++p;
                s.assign(value.substr(p1, p - p1));
            }
            list.Add(s);
            if (!strict)
                while (isBlank(p)) ++p;
            if (p < n && value[p] == delim) {
                // A delimiter as the very last character stands before one more, empty item: "a,"
                // gives "a" and "". The loop would not see it, since p reaches n right after.
                if (p + 1 >= n) list.Add(String());
                do {
                    ++p;
                } while (!strict && isBlank(p));
            }
        }
    } catch (...) {
        list.EndUpdate();
        throw;
    }
    list.EndUpdate();
}

}  // namespace

String TStrings::CommaText() const { return delimitedText(*this, u',', u'"', false); }
void TStrings::SetCommaText(StringView text) { setDelimitedText(*this, text, u',', u'"', false); }
String TStrings::DelimitedText() const { return delimitedText(*this, delimiter_, quoteChar_, strictDelimiter_); }
void TStrings::SetDelimitedText(StringView text) {
    setDelimitedText(*this, text, delimiter_, quoteChar_, strictDelimiter_);
}

std::vector<String> TStrings::ToStringArray() const {
    std::vector<String> r;
    const Integer n = Count();
    r.reserve(static_cast<size_t>(n));
    for (Integer i = 0; i < n; ++i) r.push_back(Get(i));
    return r;
}

void TStrings::LoadFromStream(TStream& stream, TEncoding encoding) {
    const std::string bytes = stream.ReadAll();
    TEncoding enc = encoding;
    const size_t skip = DetectEncodingPreamble(bytes, enc);
    const String text = DecodeText(std::string_view(bytes).substr(skip), enc);
    BeginUpdate();
    try {
        SetText(text);
    } catch (...) {
        EndUpdate();
        throw;
    }
    // Set only once the lines have been taken over, so a failed load keeps the old encoding.
    // Saving without a named encoding uses this value.
    encoding_ = enc;
    EndUpdate();
}

void TStrings::LoadFromFile(const String& fileName, TEncoding encoding) {
    TFileStream fs(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(fs, encoding);
}

void TStrings::SaveToStream(TStream& stream) const { SaveToStream(stream, encoding_); }

namespace {

// The 8-bit bytes of s (as StringToAnsi gives them) at the end of out.
void AnsiAnhaengen(std::string& out, std::u16string_view s) {
    const size_t start = out.size();
    // One byte per UTF-16 unit is the upper bound; the final resize cuts off what surrogate pairs
    // did not use.
    out.resize(start + s.size());
    char* p = out.data() + start;
    size_t k = 0;
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        // Plain ASCII four characters at a time (the usual case of a whole line).
        while (i + 4 <= n) {
            std::uint64_t w;
            // memcpy because the text need not be aligned for a 64-bit read. The mask tests the
            // four units at once and is the same in each, so byte order plays no part: "é" is
            // 0x00E9, and 0x00E9 & 0xFF80 = 0x0080, so that group falls through to the single
            // step.
            std::memcpy(&w, s.data() + i, sizeof w);
            if (w & 0xFF80FF80FF80FF80ull) break;
            for (size_t j = 0; j < 4; ++j) p[k + j] = static_cast<char>(s[i + j]);
            k += 4;
            i += 4;
        }
        // The fast loop may have used up the text, and s[i] would then lie past its end.
        if (i >= n) break;
        const Char c = s[i];
        if (c < 0x80) {
            p[k++] = static_cast<char>(c);
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            p[k++] = '?';  // a surrogate pair gives one "?"
            ++i;
        } else {
            p[k++] = static_cast<char>(CharToAnsiChar(c));
        }
    }
    out.resize(start + k);
}

// Every line of `zeilen` followed by CR LF in the encoding, the preamble first when `bom`, handed
// to `aus` in pieces of about a megabyte: the bytes of Text() encoded whole, without building that
// text or all its bytes first (a line break never splits a character). The 8-bit encodings write
// each character as one byte at most, straight into the piece; a string list's lines are read in
// place.
template <class Aus>
void ZeilenStueckweise(const TStrings& zeilen, TEncoding encoding, bool bom, Aus&& aus) {
    constexpr size_t kStueck = size_t(1) << 20;
    std::string bytes = bom ? EncodingPreamble(encoding) : std::string();
    // The 64 KiB on top leave room for the line that crosses the megabyte mark, so that usual
    // lines cause no reallocation.
    bytes.reserve(kStueck + (size_t(1) << 16));
    auto weiter = [&] {
        // Called after whole lines only, so a piece can exceed a megabyte by one line. Clearing
        // after the hand-over means aus must use the bytes at once.
        if (bytes.size() < kStueck) return;
        aus(bytes);
        bytes.clear();
    };
    const Integer n = zeilen.Count();
    // Indexing a TStringList gives a reference to the stored line, where Get would copy each one.
    const auto* liste = dynamic_cast<const TStringList*>(&zeilen);
    if (encoding == TEncoding::ANSI || encoding == TEncoding::Default) {
        for (Integer i = 0; i < n; ++i) {
            if (liste) AnsiAnhaengen(bytes, (*liste)[i]);
            else AnsiAnhaengen(bytes, zeilen.Get(i));
            bytes += "\r\n";
            weiter();
        }
    } else {
        const std::string zeilenende = EncodeText(u"\r\n", encoding);
        for (Integer i = 0; i < n; ++i) {
            bytes += liste ? EncodeText((*liste)[i], encoding) : EncodeText(zeilen.Get(i), encoding);
            bytes += zeilenende;
            weiter();
        }
    }
    // Hands over the remainder. An empty list with a preamble still writes that preamble; with
    // nothing at all to write, aus is not called.
    if (!bytes.empty()) aus(bytes);
}

void SchreibeZeilen(TStream& stream, const TStrings& zeilen, TEncoding encoding, bool bom) {
    ZeilenStueckweise(zeilen, encoding, bom,
                      [&](const std::string& b) { stream.WriteBuffer(b.data(), static_cast<Int64>(b.size())); });
}

}  // namespace

void TStrings::SaveToStream(TStream& stream, TEncoding encoding) const { SchreibeZeilen(stream, *this, encoding, writeBOM_); }

void TStrings::SaveToFile(const String& fileName) const { SaveToFile(fileName, encoding_); }

void TStrings::SaveToFile(const String& fileName, TEncoding encoding) const {
    // Where the file is written in place, it is written from a stream of the bytes.
    auto inPlace = [&] {
        // All lines are encoded in memory before the target is touched, so an error while encoding
        // leaves the old contents alone.
        TMemoryStream ms;
        SchreibeZeilen(ms, *this, encoding, writeBOM_);
        ms.SaveToFile(fileName);
    };
    // Written beside the file and moved over it, so a failed write leaves the old file whole.
    const std::string target = StringToUtf8(fileName);
    struct stat st {};
    const bool existed = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // rename needs rights on the folder, not on the file, so without this check a write-protected
    // file would be replaced.
    if (existed && ::access(target.c_str(), W_OK) != 0)
        throw EFCreateError(u"Cannot create file \"" + fileName + u"\". " + Utf8ToString(std::strerror(errno)));
    struct stat lst {};
    // stat above followed the link, lstat looks at the link itself. A rename would put a plain
    // file in the link's place.
    if (::lstat(target.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        inPlace();  // keep the link: write through it
        return;
    }
    static std::atomic<unsigned> serial{0};
    // The process id and a counter keep parallel saves apart. The name stays in the target's
    // folder, because rename cannot cross file systems.
    const String tmpName = fileName + u".~" + IntToStr(::getpid()) + u"_" + IntToStr(++serial);
    try {
        TFileStream fs(tmpName, fmCreate);
        SchreibeZeilen(fs, *this, encoding, writeBOM_);
        // Forces the bytes to disk before the rename, so that a crash does not leave the target's
        // name on an incomplete file. The stream is closed at the end of this block, before the
        // file is moved.
        if (::fsync(fs.Handle()) != 0) throw EWriteError(u"Stream write error");
    } catch (const EFCreateError&) {
        ::unlink(StringToUtf8(tmpName).c_str());
        inPlace();  // folder not writable for a new file: write in place
        return;
    } catch (...) {
        ::unlink(StringToUtf8(tmpName).c_str());
        throw;
    }
    const std::string tmp = StringToUtf8(tmpName);
    // The new file was created with default permissions, so the old file's mode bits are put on it
    // before it takes the name.
    if (existed) ::chmod(tmp.c_str(), st.st_mode & 07777);
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int err = errno;
        ::unlink(tmp.c_str());
        throw EFCreateError(u"Cannot create file \"" + fileName + u"\". " + Utf8ToString(std::strerror(err)));
    }
}

void TStrings::BeginUpdate() {
    // The state call comes before the count goes up, so TStringList still sees a count of 0 and
    // can fire OnChanging. If a handler throws, the count is unchanged; callers therefore place
    // BeginUpdate outside their try.
    if (updateCount_ == 0) SetUpdateState(true);
    ++updateCount_;
}

void TStrings::EndUpdate() {
    // A surplus EndUpdate is ignored. The count drops before the state call, so that OnChange
    // fires at 0, and nested pairs stay silent.
    if (updateCount_ <= 0) return;
    --updateCount_;
    if (updateCount_ == 0) SetUpdateState(false);
}

void TStrings::Assign(const TPersistent* source) {
    if (auto* src = dynamic_cast<const TStrings*>(source)) {
        // Clearing the list first would empty the source when a list is assigned to itself.
        if (src == this) return;
        BeginUpdate();
        try {
            Clear();
            AssignSettings(*src);
            AddStrings(*src);
        } catch (...) {
            EndUpdate();
            throw;
        }
        EndUpdate();
        return;
    }
    TPersistent::Assign(source);
}

// Copies how lines are split and joined; encoding and preamble choice remain those of the target.
void TStrings::AssignSettings(const TStrings& src) {
    delimiter_ = src.delimiter_;
    quoteChar_ = src.quoteChar_;
    nameValueSeparator_ = src.nameValueSeparator_;
    strictDelimiter_ = src.strictDelimiter_;
}

// Compares exactly, case included and without CompareStrings, and leaves objects out.
bool TStrings::Equals(const TStrings& other) const {
    const Integer n = Count();
    if (n != other.Count()) return false;
    for (Integer i = 0; i < n; ++i)
        if (Get(i) != other.Get(i)) return false;
    return true;
}

// ---------------------------------------------------------------- TStringList

TStringList::~TStringList() {
    // Handlers go first, so whatever the owned objects' destructors do to the list reaches no
    // listener.
    OnChange = nullptr;
    OnChanging = nullptr;
    if (ownsObjects_)
        for (auto& it : items_) delete it.obj;
}

String TStringList::Get(Integer index) const {
    CheckIndex(index, Count());
    return items_[static_cast<size_t>(index)].s;
}

// Returns the stored line itself, valid only until the list changes; Get returns a copy.
const String& TStringList::operator[](Integer index) const {
    CheckIndex(index, Count());
    return items_[static_cast<size_t>(index)].s;
}

void TStringList::Put(Integer index, const String& s) {
    // New text could break the order that Find relies on. Here and in the other changing methods
    // the checks come before Changing, so a refused call raises no event.
    if (sorted_) Error(u"Operation not allowed on sorted list", 0);
    CheckIndex(index, Count());
    Changing();
    items_[static_cast<size_t>(index)].s = s;
    Changed();
}

TObject* TStringList::GetObject(Integer index) const {
    CheckIndex(index, Count());
    return items_[static_cast<size_t>(index)].obj;
}

void TStringList::PutObject(Integer index, TObject* obj) {
    CheckIndex(index, Count());
    Changing();
    auto& item = items_[static_cast<size_t>(index)];
    // An owning list deletes the object it replaces, except when the same pointer is stored again.
    if (ownsObjects_ && item.obj != obj) delete item.obj;
    item.obj = obj;
    Changed();
}

Integer TStringList::Add(const String& s) { return AddObject(s, nullptr); }

Integer TStringList::AddObject(const String& s, TObject* obj) {
    Integer index = Count();
    // Find also sets index to the insert position when nothing matches. With dupIgnore the
    // existing line's index is returned and obj is not stored, so it remains the caller's; with
    // dupAccept the new line goes in front of its equals.
    if (sorted_ && Find(s, index)) {
        if (duplicates_ == dupIgnore) return index;
        if (duplicates_ == dupError) Error(u"String list does not allow duplicates", 0);
    }
    InsertItem(index, s, obj);
    return index;
}

void TStringList::Insert(Integer index, const String& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(Integer index, const String& s, TObject* obj) {
    if (sorted_) Error(u"Operation not allowed on sorted list", 0);
    if (index < 0 || index > Count()) Error(u"List index out of bounds (%d)", index);
    InsertItem(index, s, obj);
}

// Does no checking: callers pass an index from 0 to Count() and, for a sorted list, the one from
// Find.
void TStringList::InsertItem(Integer index, const String& s, TObject* obj) {
    Changing();
    items_.insert(items_.begin() + index, TStringListItem{s, obj});
    Changed();
}

void TStringList::Delete(Integer index) {
    CheckIndex(index, Count());
    Changing();
    TObject* obj = items_[static_cast<size_t>(index)].obj;
    items_.erase(items_.begin() + index);
    // Deleted after the line is gone, so the object's destructor does not meet a list that still
    // points to it.
    if (ownsObjects_) delete obj;
    Changed();
}

void TStringList::Clear() {
    if (items_.empty()) return;
    Changing();
    std::vector<TStringListItem> old;
    // The lines are swapped out first, so destructors of owned objects see an already empty list.
    // Clearing an empty list raises no event.
    old.swap(items_);
    if (ownsObjects_)
        for (auto& it : old) delete it.obj;
    Changed();
}

void TStringList::Exchange(Integer index1, Integer index2) {
    if (sorted_) Error(u"Operation not allowed on sorted list", 0);
    CheckIndex(index1, Count());
    CheckIndex(index2, Count());
    Changing();
    // Swaps text and object together. The inherited version would go through PutObject, which
    // deletes the replaced object in an owning list.
    std::swap(items_[static_cast<size_t>(index1)], items_[static_cast<size_t>(index2)]);
    Changed();
}

void TStringList::Move(Integer curIndex, Integer newIndex) {
    if (sorted_) Error(u"Operation not allowed on sorted list", 0);
    CheckIndex(curIndex, Count());
    CheckIndex(newIndex, Count());
    if (curIndex == newIndex) return;
    Changing();
    TStringListItem item = std::move(items_[static_cast<size_t>(curIndex)]);
    // Text and object move as one, so an owned object survives. The target index counts after the
    // erase: Count() - 1 puts the line at the end.
    items_.erase(items_.begin() + curIndex);
    items_.insert(items_.begin() + newIndex, std::move(item));
    Changed();
}

Integer TStringList::IndexOf(StringView s) const {
    if (!sorted_) return TStrings::IndexOf(s);
    Integer i;
    return Find(s, i) ? i : -1;
}

// Binary search that needs the lines ordered by CompareStrings. For "d" in a, c, e: "c" is
// smaller, so l = 2; "e" is larger, so h = 1; the result is false with index 2, the place to
// insert. On a hit, dupAccept keeps searching left for the first equal line, while the other modes
// set l = i and stop at once.
bool TStringList::Find(StringView s, Integer& index) const {
    bool found = false;
    Integer l = 0, h = Count() - 1;
    while (l <= h) {
        const Integer i = (l + h) >> 1;
        const int c = CompareStrings(items_[static_cast<size_t>(i)].s, s);
        if (c < 0) {
            l = i + 1;
        } else {
            h = i - 1;
            if (c == 0) {
                found = true;
                if (duplicates_ != dupAccept) l = i;
            }
        }
    }
    index = l;
    return found;
}

// Sorts positions instead of lines: b, c, a gives the order 2, 0, 1. The lines are moved only
// after the last comparison, so a comparison that throws leaves the list unchanged and raises no
// event. Equal lines keep their order.
void TStringList::sortBy(const std::function<bool(size_t, size_t)>& less) {
    if (items_.size() < 2) return;
    std::vector<size_t> order(items_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), less);
    Changing();
    std::vector<TStringListItem> sorted;
    sorted.reserve(items_.size());
    for (size_t i : order) sorted.push_back(std::move(items_[i]));
    items_.swap(sorted);
    Changed();
}

void TStringList::Sort() {
    sortBy([this](size_t a, size_t b) { return CompareStrings(items_[a].s, items_[b].s) < 0; });
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
    if (!compare) return;
    // The comparison sees the list as it was before sorting.
    sortBy([this, &compare](size_t a, size_t b) {
        return compare(this, static_cast<Integer>(a), static_cast<Integer>(b)) < 0;
    });
}

void TStringList::SetSorted(bool v) {
    if (v == sorted_) return;
    // Sorted before the flag is set, so the flag stands only for lines really in order. Duplicates
    // already present stay, whatever duplicates_ says.
    if (v) Sort();
    sorted_ = v;
}

void TStringList::SetCaseSensitive(bool v) {
    if (v == caseSensitive_) return;
    caseSensitive_ = v;
    // Find uses the same comparison, so a sorted list has to be reordered when its meaning
    // changes.
    if (sorted_) Sort();
}

void TStringList::SetCapacity(Integer n) {
    // Only reserves room; a smaller value does not cut lines off.
    if (n > Count()) items_.reserve(static_cast<size_t>(n));
}

int TStringList::CompareStrings(StringView a, StringView b) const {
    return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::Assign(const TPersistent* source) {
    auto* src = dynamic_cast<const TStringList*>(source);
    if (!src || src == this) {
        TStrings::Assign(source);
        return;
    }
    // Take the source's order and flags as they are: re-adding would drop duplicates or re-sort.
    // Objects are shared, never owned twice.
    BeginUpdate();
    Clear();
    AssignSettings(*src);
    duplicates_ = src->duplicates_;
    sorted_ = src->sorted_;
    caseSensitive_ = src->caseSensitive_;
    Changing();
    items_ = src->items_;
    // When both lists own their objects, the pointers stay with the source alone and the copy's
    // lines have none. ownsObjects_ itself is not copied.
    if (ownsObjects_ && src->ownsObjects_)
        for (auto& it : items_) it.obj = nullptr;
    Changed();
    EndUpdate();
}

void TStringList::SetUpdateState(bool updating) {
    if (updating) Changing();
    else Changed();
}

void TStringList::Changing() {
    // Stays silent during an update; SetUpdateState calls it at the outer edges, where the count
    // is 0.
    if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

TStringList::const_iterator TStringList::begin() const { return const_iterator(items_.cbegin()); }
TStringList::const_iterator TStringList::end() const { return const_iterator(items_.cend()); }

// ---------------------------------------------------------------- TComponent

bool IsValidIdent(StringView s) {
    if (s.empty()) return false;
    // Any character from 0x80 up counts as a letter, so "Größe" and "_a1" are valid while "1a" is
    // not.
    auto letter = [](Char c) { return IsAsciiLetter(c) || c == u'_' || c >= 0x80; };
    if (!letter(s[0])) return false;
    for (Char c : s.substr(1))
        if (!letter(c) && !IsDigit(c)) return false;
    return true;
}

TComponent::TComponent(TComponent* owner) {
    // Derived constructors have not run yet, so a virtual call on this object during the insert
    // reaches only the TComponent version.
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    // The order matters: the subtree is marked first, then partners from free notifications are
    // told, then the children are deleted, and last the owner forgets this component and informs
    // its other children.
    Destroying();
    removeFreeNotifications();
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(Integer index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return components_[static_cast<size_t>(index)];
}

Integer TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    const auto& v = owner_->components_;
    const auto it = std::find(v.begin(), v.end(), this);
    return it == v.end() ? -1 : static_cast<Integer>(it - v.begin());
}

// Searches direct children only and ignores case. Unnamed components cannot be found, so several
// may share one owner.
TComponent* TComponent::FindComponent(StringView name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : components_)
        if (SameText(c->name_, name)) return c;
    return nullptr;
}

void TComponent::SetName(const String& name) {
    if (name == name_) return;
    if (!name.empty()) {
        if (!IsValidIdent(name)) throw EComponentError(u"'" + name + u"' is not a valid component name");
        if (owner_) {
            TComponent* other = owner_->FindComponent(name);
            // The match may be the component itself, when only the case of its name changes.
            if (other && other != this) throw EComponentError(u"A component named " + name + u" already exists");
        }
    }
    name_ = name;
}

void TComponent::InsertComponent(TComponent* component) {
    if (!component || component->owner_ == this) return;
    // Checked before leaving the old owner, so a name clash leaves the component where it was.
    if (!component->name_.empty() && FindComponent(component->name_))
        throw EComponentError(u"A component named " + component->name_ + u" already exists");
    if (component->owner_) component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (!component || component->owner_ != this) return;
    // Sent while the component is still in the list, so it receives the notice too, along with its
    // siblings.
    Notification(component, opRemove);
    std::erase(components_, component);
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* c = components_.back();
        components_.pop_back();
        // Taken off the list and cut from its owner before the delete, so the child's destructor
        // does not call RemoveComponent. The list is looked at afresh each round, because a
        // child's destructor may remove others.
        c->owner_ = nullptr;
        delete c;
    }
}

void TComponent::Destroying() {
    // The flag ends repeated calls, so a subtree that is already marked is not walked again.
    if (state_ & csDestroying) return;
    state_ |= csDestroying;
    for (TComponent* c : components_) c->Destroying();
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    // Components with the same owner hear of each other's removal through that owner, so only
    // other pairs are registered. Both sides are entered: the call on component calls back here,
    // finds the entry already made and stops, which is why push_back comes first.
    if (!owner_ || component->owner_ != owner_) {
        if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
            freeNotifies_.push_back(component);
            component->FreeNotification(this);
        }
    }
    state_ |= csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    removeNotification(component);
    component->removeNotification(this);
}

void TComponent::removeNotification(TComponent* component) { std::erase(freeNotifies_, component); }

void TComponent::removeFreeNotifications() {
    while (!freeNotifies_.empty()) {
        TComponent* c = freeNotifies_.back();
        freeNotifies_.pop_back();
        // The partner's entry is removed before it is told, so it keeps no way back to the dying
        // component. The loop tests the list each time, as the partner's handler may change it.
        c->removeNotification(this);
        c->Notification(this, opRemove);
    }
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    // On removal the mutual entries go first, then the notice passes down through the children.
    if (operation == opRemove && component) RemoveFreeNotification(component);
    // The list may shrink while the components handle it.
    for (size_t i = components_.size(); i-- > 0;) {
        // If a handler shrinks the list from five to two while i is 4, the next i of 3 is past the
        // end and is set back to 1. An emptied list ends the loop.
        if (i >= components_.size()) {
            if (components_.empty()) break;
            i = components_.size() - 1;
        }
        components_[i]->Notification(component, operation);
    }
}
