#include "foundation/file_object.h"

#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"

#include <cerrno>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// Valid UTF-8 with at least one byte above 127.
bool IstUtf8MitUmlaut(const std::string& b) {
    bool hoch = false;
    size_t i = 0;
    while (i < b.size()) {
        unsigned char c = static_cast<unsigned char>(b[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        hoch = true;
        int n = 0;
        if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c >= 0xE0 && c <= 0xEF) n = 2;
        else if (c >= 0xF0 && c <= 0xF4) n = 3;
        else return false;
        if (i + static_cast<size_t>(n) >= b.size()) return false;
        for (int k = 1; k <= n; ++k) {
            unsigned char d = static_cast<unsigned char>(b[i + k]);
            if ((d & 0xC0) != 0x80) return false;
        }
        i += static_cast<size_t>(n) + 1;
    }
    return hoch;
}

bool LeseAlles(const String& name, std::string& out) {
    std::FILE* f = std::fopen(U8(name).c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    out.clear();
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Text of bytes with a byte-order mark deciding the encoding, UTF-8 without one.
String DekodiereStrom(const std::string& bytes) {
    TEncoding enc = TEncoding::UTF8;
    size_t bom = DetectEncodingPreamble(bytes, enc);
    return DecodeText(std::string_view(bytes).substr(bom), enc);
}

}  // namespace

namespace kv::detail {

Integer DateTimeToFileDate(TDateTime dt) {
    Word y, m, d, h, mi, s, ms;
    DecodeDate(dt, y, m, d);
    DecodeTime(dt, h, mi, s, ms);
    if (y < 1980 || y > 2107) return 0;
    auto datum = static_cast<std::uint32_t>(((y - 1980) << 9) | (m << 5) | d);
    auto zeit = static_cast<std::uint32_t>((h << 11) | (mi << 5) | (s >> 1));
    return static_cast<Integer>((datum << 16) | zeit);
}

TDateTime FileDateToDateTime(Integer fd) {
    auto u = static_cast<std::uint32_t>(fd);
    Word datum = static_cast<Word>(u >> 16), zeit = static_cast<Word>(u & 0xFFFF);
    TDateTime d = 0, t = 0;
    if (!TryEncodeDate(static_cast<Word>((datum >> 9) + 1980), static_cast<Word>((datum >> 5) & 15),
                       static_cast<Word>(datum & 31), d))
        return 0;
    TryEncodeTime(static_cast<Word>(zeit >> 11), static_cast<Word>((zeit >> 5) & 63),
                  static_cast<Word>((zeit & 31) * 2), 0, t);
    return d + t;
}

}  // namespace kv::detail

TFileSS::TFileSS(const String& fname_, enumFileTyp filetyp_, bool neuerstellen_, bool readonly_,
                 Integer recordsize_)
    : fname(fname_), filetyp(filetyp_), readonly(readonly_), neuerstellen(neuerstellen_),
      recordsize(recordsize_) {}

TFileSS::~TFileSS() { close(false); }

void TFileSS::schliesseDatei() {
    if (tf_) std::fclose(tf_);
    tf_ = nullptr;
    fs_.reset();
}

bool TFileSS::open() {
    if (isopen) return true;
    bool ok = false;
    try {
        switch (filetyp) {
            case eFileText:
                tf_ = std::fopen(U8(fname).c_str(), neuerstellen ? "wb" : "rb");
                ok = tf_ != nullptr;
                break;
            case eFileFile:
                if (readonly) fs_ = std::make_unique<TFileStream>(fname, fmOpenRead | fmShareDenyNone);
                else if (neuerstellen) fs_ = std::make_unique<TFileStream>(fname, fmCreate);
                else fs_ = std::make_unique<TFileStream>(fname, fmOpenReadWrite);
                ok = fs_->Handle() >= 0;
                break;
            case eFileListe: {
                ts_ = std::make_unique<TStringList>();
                ok = true;
                if (FileExists(fname)) {
                    try {
                        ts_->LoadFromFile(fname);
                    } catch (const Exception&) {
                        // Not a text the list reads in its own encoding: the bytes are decoded here.
                        ts_->Clear();
                        std::string bytes;
                        if (!LeseAlles(fname, bytes)) {
                            ok = false;
                            break;
                        }
                        xsize = static_cast<Int64>(bytes.size());
                        String text = DekodiereStrom(bytes);
                        size_t start = 0;
                        while (start < text.size()) {
                            size_t lf = text.find(u'\n', start);
                            if (lf == String::npos) {
                                ts_->Add(text.substr(start));
                                break;
                            }
                            ts_->Add(text.substr(start, lf - start));
                            start = lf + 1;
                        }
                    }
                }
                listeindex = 0;
                break;
            }
            case eFileXText:
                ok = false;
                break;
            case eFileStream:
                if (readonly) fs_ = std::make_unique<TFileStream>(fname, fmOpenRead | fmShareDenyNone);
                else if (neuerstellen) fs_ = std::make_unique<TFileStream>(fname, fmCreate);
                else fs_ = std::make_unique<TFileStream>(fname, fmOpenWrite);
                ok = true;
                break;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TFileSS.open");
        ok = false;
    }
    if (!ok) {
        schliesseDatei();
        ts_.reset();
    }
    isopen = ok;
    return ok;
}

bool TFileSS::open_append() {
    if (isopen) return true;
    if (filetyp != eFileText) return false;
    // "ab" creates a missing file.
    tf_ = std::fopen(U8(fname).c_str(), "ab");
    isopen = tf_ != nullptr;
    return isopen;
}

void TFileSS::close(bool save) {
    if (!isopen) return;
    if (filetyp == eFileListe && ts_) {
        if (save && !fname.empty()) {
            try {
                ts_->SaveToFile(fname);
            } catch (const Exception&) {
                ProtokolliereAusnahme(u"TFileSS.close");
            }
        }
        ts_.reset();
    }
    schliesseDatei();
    isopen = false;
}

bool TFileSS::closeAs(const String& neuname) {
    if (!isopen) return false;
    bool ok = false;
    switch (filetyp) {
        case eFileListe:
            try {
                ts_->SaveToFile(neuname);
                ok = true;
            } catch (const Exception&) {
                ProtokolliereAusnahme(u"TFileSS.closeAs");
                ok = false;
            }
            ts_.reset();
            isopen = false;
            break;
        default:
            close(false);
            // One rename that replaces an existing target: a failure keeps both files as they were.
            ok = neuname == fname || RenameFile(fname, neuname);
            break;
    }
    isopen = false;
    if (ok) fname = neuname;
    return ok && FileExists(neuname);
}

bool TFileSS::reset() {
    if (!isopen) return false;
    switch (filetyp) {
        case eFileText:
            if (tf_) std::fclose(tf_);
            tf_ = std::fopen(U8(fname).c_str(), "rb");
            if (!tf_) isopen = false;
            return tf_ != nullptr;
        case eFileFile:
            if (readonly || !fs_) return false;
            fs_->Seek(0, soBeginning);
            return true;
        case eFileListe:
            listeindex = 0;
            return false;
        case eFileStream:
            if (fs_) fs_->Seek(0, soBeginning);
            return false;
        default:
            return false;
    }
}

bool TFileSS::GetBuf(void* buf, Word count, Int64& nread) {
    nread = 0;
    if (!isopen && !open()) return false;
    try {
        if (filetyp == eFileFile && fs_) {
            if (readonly) {
                nread = fs_->Read(buf, count);
                return nread > 0;
            }
            Int64 rs = recordsize > 0 ? recordsize : 1;
            Int64 n = fs_->Read(buf, count * rs);
            nread = n / rs;
            return nread > 0;
        }
        if (filetyp == eFileStream && fs_) {
            nread = fs_->Read(buf, count);
            return nread > 0;
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TFileSS.GetBuf");
        return false;
    }
    return false;
}

bool TFileSS::GetBuf(void* buf, Word count) {
    Int64 n = 0;
    return GetBuf(buf, count, n);
}

bool TFileSS::SetBuf(const void* buf, Word count) {
    if (readonly) return false;
    if (!isopen && !open()) return false;
    try {
        if (filetyp == eFileFile && fs_) {
            Int64 rs = recordsize > 0 ? recordsize : 1;
            return fs_->Write(buf, count * rs) == count * rs;
        }
        if (filetyp == eFileStream && fs_) return fs_->Write(buf, count) == count;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TFileSS.SetBuf");
        return false;
    }
    return false;
}

bool TFileSS::leseTextZeile(std::string& zeile) {
    zeile.clear();
    int c;
    // One object is read by one thread: the stream is locked once for the whole line.
    flockfile(tf_);
    while ((c = getc_unlocked(tf_)) != EOF) {
        if (c == '\n') break;
        if (c == '\r') {
            int d = getc_unlocked(tf_);
            if (d != '\n' && d != EOF) std::ungetc(d, tf_);
            break;
        }
        zeile.push_back(static_cast<char>(c));
    }
    funlockfile(tf_);
    return !std::ferror(tf_);
}

bool TFileSS::GetLn(String& s, Integer lineindex, bool mitutf8) {
    if (!isopen) return false;
    if (filetyp == eFileText) {
        if (!tf_) return false;
        std::string bytes;
        if (!leseTextZeile(bytes)) return false;
        s = (mitutf8 && IstUtf8MitUmlaut(bytes)) ? Utf8ToString(bytes) : AnsiToString(bytes);
        return true;
    }
    if (filetyp == eFileListe && ts_) {
        Integer i = lineindex == -1 ? listeindex : lineindex;
        if (i >= ts_->Count()) return false;
        s = ts_->Get(i);  // a negative index other than -1 is reported by the list
        listeindex = i + 1;
        return true;
    }
    return false;
}

String TFileSS::GetLn(Integer lineindex, bool mitutf8) {
    String s;
    if (!GetLn(s, lineindex, mitutf8)) return String();
    return s;
}

bool TFileSS::SetLn(const String& s, Integer lineindex, bool nobreak) {
    if (!isopen) return false;
    if (filetyp == eFileText) {
        if (!tf_) return false;
        std::string b = StringToAnsi(s);
        if (!nobreak) b += "\r\n";
        bool ok = std::fwrite(b.data(), 1, b.size(), tf_) == b.size();
        if (nobreak) ok = std::fflush(tf_) == 0 && ok;
        return ok;
    }
    if (filetyp == eFileListe && ts_) {
        if (lineindex == -1) {
            ts_->Add(s);
            return true;
        }
        if (lineindex < ts_->Count()) {
            ts_->Put(lineindex, s);
            return true;
        }
        return false;
    }
    return false;
}

bool TFileSS::LeseUndBearbeiteZeilen(const TFileSSBearbeiteZeile& handler, const String& neuname) {
    if (filetyp != eFileXText) return false;
    std::string bytes;
    if (!LeseAlles(fname, bytes)) return false;
    Int64 quellgroesse = static_cast<Int64>(bytes.size());
    String text = DekodiereStrom(bytes);
    std::FILE* out = std::fopen(U8(neuname).c_str(), "wb");
    if (!out) return false;
    fname = neuname;
    bool ok = true;
    Int64 linenr = 0, filepos = 0;
    size_t start = 0;
    while (start < text.size() && ok) {
        size_t e = text.find_first_of(u"\r\n", start);
        String zeile = text.substr(start, e == String::npos ? String::npos : e - start);
        if (e == String::npos) start = text.size();
        else start = (text[e] == u'\r' && e + 1 < text.size() && text[e + 1] == u'\n') ? e + 2 : e + 1;
        ++linenr;
        filepos += static_cast<Int64>(zeile.size());
        bool speichern = true, abbruch = false;
        if (handler) handler(linenr, filepos, zeile, speichern, abbruch);
        if (abbruch) break;
        if (speichern) {
            std::string b = StringToUtf8(zeile) + "\n";
            ok = std::fwrite(b.data(), 1, b.size(), out) == b.size();
        }
    }
    xsize = quellgroesse;
    ok = std::fclose(out) == 0 && ok;
    return ok;
}

Int64 TFileSS::size() const {
    struct stat st {};
    if (fname.empty() || ::stat(U8(fname).c_str(), &st) != 0) return 0;
    return static_cast<Int64>(st.st_size);
}

bool TFileSS::Delete() {
    if (isopen) {
        ts_.reset();
        schliesseDatei();
        isopen = false;
    }
    if (!FileExists(fname)) return false;
    return DeleteFile(fname);
}

bool TFileSS::renameTo(const String& fname_neu) {
    if (fname_neu == fname) return true;
    if (fname_neu.empty()) return false;
    if (isopen) {
        ts_.reset();
        schliesseDatei();
        isopen = false;
    }
    if (!FileExists(fname)) return false;
    // rename(2) replaces an existing target in one step; when it fails, both files stay.
    if (!RenameFile(fname, fname_neu)) return false;
    fname = fname_neu;
    return true;
}

bool TFileSS::seek(Integer pos) {
    if (!isopen) return false;
    try {
        if (filetyp == eFileFile && fs_) {
            Int64 rs = (readonly || recordsize <= 0) ? 1 : recordsize;
            fs_->Seek(static_cast<Int64>(pos) * rs, soBeginning);
            return true;
        }
        if (filetyp == eFileStream && fs_) {
            fs_->Seek(pos, soBeginning);
            return false;
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TFileSS.seek");
        return false;
    }
    return false;
}

bool TFileSS::Ende() {
    if (!isopen) return true;
    switch (filetyp) {
        case eFileText: {
            if (!tf_) return true;
            int c = std::fgetc(tf_);
            if (c == EOF) return true;
            std::ungetc(c, tf_);
            return false;
        }
        case eFileFile:
            if (readonly || !fs_) return false;
            return fs_->Position() >= fs_->Size();
        case eFileListe:
            return !ts_ || listeindex == ts_->Count();
        case eFileStream:
            return !fs_ || fs_->Position() >= fs_->Size() - 1;
        default:
            return true;
    }
}

bool TFileSS::Exists() const { return !fname.empty() && FileExists(fname); }

Integer TFileSS::getFileDate() {
    close(false);
    int fd = ::open(U8(fname).c_str(), O_RDONLY);
    if (fd < 0) return -1;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!ok) return -1;
    std::tm tm {};
    time_t t = st.st_mtime;
    localtime_r(&t, &tm);
    TDateTime d = 0, z = 0;
    if (!TryEncodeDate(static_cast<Word>(tm.tm_year + 1900), static_cast<Word>(tm.tm_mon + 1),
                       static_cast<Word>(tm.tm_mday), d))
        return -1;
    TryEncodeTime(static_cast<Word>(tm.tm_hour), static_cast<Word>(tm.tm_min),
                  static_cast<Word>(tm.tm_sec > 59 ? 59 : tm.tm_sec), 0, z);
    return kv::detail::DateTimeToFileDate(d + z);
}

void TFileSS::setFileDate(Integer d) { setFileDateDT(kv::detail::FileDateToDateTime(d)); }

TDateTime TFileSS::getFileDateDT() {
    Integer d = getFileDate();
    return d == -1 ? -1 : kv::detail::FileDateToDateTime(d);
}

void TFileSS::setFileDateDT(TDateTime dt) {
    close(false);
    int fd = ::open(U8(fname).c_str(), O_WRONLY);
    if (fd < 0) return;
    Word y, m, d, h, mi, s, ms;
    DecodeDate(dt, y, m, d);
    DecodeTime(dt, h, mi, s, ms);
    std::tm tm {};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    time_t t = std::mktime(&tm);
    struct timespec ts[2];
    ts[0].tv_sec = t;
    ts[0].tv_nsec = 0;
    ts[1] = ts[0];
    ::futimens(fd, ts);
    ::close(fd);
}
