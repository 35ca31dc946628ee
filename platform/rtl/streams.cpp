#include "platform/rtl/streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

String systemReason(int err) { return Utf8ToString(std::strerror(err)); }

String fileError(const char16_t* what, const String& name, int err) {
    return String(what) + u" \"" + name + u"\". " + systemReason(err);
}

}  // namespace

// ---------------------------------------------------------------- TStream

Int64 TStream::Size() {
    const Int64 pos = Seek(0, soCurrent);
    const Int64 size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, Int64 count) {
    if (count <= 0) return;
    auto* p = static_cast<char*>(buffer);
    Int64 done = 0;
    while (done < count) {
        const Int64 n = Read(p + done, count - done);
        if (n <= 0) throw EReadError(u"Stream read error");
        done += n;
    }
}

void TStream::WriteBuffer(const void* buffer, Int64 count) {
    if (count <= 0) return;
    auto* p = static_cast<const char*>(buffer);
    Int64 done = 0;
    while (done < count) {
        const Int64 n = Write(p + done, count - done);
        if (n <= 0) throw EWriteError(u"Stream write error");
        done += n;
    }
}

Int64 TStream::CopyFrom(TStream& source, Int64 count) {
    if (count <= 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    constexpr Int64 kBuf = 64 * 1024;
    std::vector<char> buf(static_cast<size_t>(std::min(count, kBuf)) + 1);
    Int64 left = count;
    while (left > 0) {
        const Int64 n = std::min(left, kBuf);
        source.ReadBuffer(buf.data(), n);
        WriteBuffer(buf.data(), n);
        left -= n;
    }
    return count;
}

std::string TStream::ReadAll() {
    std::string out;
    const Int64 pos = Position();
    const Int64 size = Size();
    if (size > pos) out.reserve(static_cast<size_t>(size - pos));
    char buf[64 * 1024];
    for (;;) {
        const Int64 n = Read(buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

// ---------------------------------------------------------------- memory streams

Int64 TCustomMemoryStream::Read(void* buffer, Int64 count) {
    const Int64 size = Size();
    if (count <= 0 || pos_ < 0 || pos_ >= size) return 0;
    const Int64 n = std::min(count, size - pos_);
    std::memcpy(buffer, data_.data() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return n;
}

Int64 TCustomMemoryStream::Seek(Int64 offset, TSeekOrigin origin) {
    switch (origin) {
    case soBeginning: pos_ = offset; break;
    case soCurrent: pos_ += offset; break;
    case soEnd: pos_ = Size() + offset; break;
    }
    if (pos_ < 0) pos_ = 0;
    return pos_;
}

void TCustomMemoryStream::SaveToStream(TStream& stream) {
    stream.WriteBuffer(data_.data(), static_cast<Int64>(data_.size()));
}

void TCustomMemoryStream::SaveToFile(const String& fileName) {
    TFileStream fs(fileName, fmCreate);
    SaveToStream(fs);
}

Int64 TMemoryStream::Write(const void* buffer, Int64 count) {
    if (count <= 0 || pos_ < 0) return 0;
    const Int64 end = pos_ + count;
    if (end > Size()) data_.resize(static_cast<size_t>(end));
    std::memcpy(data_.data() + pos_, buffer, static_cast<size_t>(count));
    pos_ = end;
    return count;
}

void TMemoryStream::SetSize(Int64 newSize) {
    if (newSize < 0) newSize = 0;
    data_.resize(static_cast<size_t>(newSize));
    if (pos_ > newSize) pos_ = newSize;
}

void TMemoryStream::Clear() {
    TBytes().swap(data_);
    pos_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream) {
    stream.SetPosition(0);
    const Int64 size = stream.Size();
    TBytes bytes(static_cast<size_t>(size));
    stream.ReadBuffer(bytes.data(), size);
    data_.swap(bytes);
    pos_ = 0;
}

void TMemoryStream::LoadFromFile(const String& fileName) {
    TFileStream fs(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(fs);
}

TBytesStream::TBytesStream(TBytes bytes) { data_ = std::move(bytes); }

TStringStream::TStringStream(StringView s, TEncoding encoding) : encoding_(encoding) {
    const std::string b = EncodeText(s, encoding);
    data_.assign(b.begin(), b.end());
}

TStringStream::TStringStream(const std::string& bytes) : encoding_(TEncoding::Default) {
    data_.assign(bytes.begin(), bytes.end());
}

String TStringStream::DataString() const {
    return DecodeText(std::string_view(reinterpret_cast<const char*>(data_.data()), data_.size()), encoding_);
}

void TStringStream::WriteString(StringView s) {
    const std::string b = EncodeText(s, encoding_);
    WriteBuffer(b.data(), static_cast<Int64>(b.size()));
}

String TStringStream::ReadString(Int64 count) {
    const Int64 n = std::max<Int64>(0, std::min(count, Size() - pos_));
    std::string b(static_cast<size_t>(n), '\0');
    if (n > 0) ReadBuffer(b.data(), n);
    return DecodeText(b, encoding_);
}

// ---------------------------------------------------------------- TFileStream

TFileStream::TFileStream(const String& fileName, Word mode) : TFileStream(fileName, mode, 0666) {}

TFileStream::TFileStream(const String& fileName, Word mode, Cardinal rights) : fileName_(fileName) {
    const std::string path = StringToUtf8(fileName);
    const bool create = (mode & fmCreate) == fmCreate;
    if (path.empty() || path.find('\0') != std::string::npos) {
        if (create) throw EFCreateError(fileError(u"Cannot create file", fileName, ENOENT));
        throw EFOpenError(fileError(u"Cannot open file", fileName, ENOENT));
    }
    int flags = O_CLOEXEC;
    if (create) {
        flags |= O_RDWR | O_CREAT | ((mode & fmExclusive) ? O_EXCL : O_TRUNC);
    } else {
        switch (mode & 3) {
        case fmOpenWrite: flags |= O_WRONLY; break;
        case fmOpenReadWrite: flags |= O_RDWR; break;
        default: flags |= O_RDONLY; break;
        }
    }
    int fd = ::open(path.c_str(), flags, static_cast<mode_t>(rights ? rights : 0666));
    int err = errno;
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            fd = -1;
            err = EISDIR;
        }
    }
    if (fd < 0) {
        if (create) throw EFCreateError(fileError(u"Cannot create file", fileName, err));
        throw EFOpenError(fileError(u"Cannot open file", fileName, err));
    }
    fd_ = fd;
}

TFileStream::~TFileStream() {
    if (fd_ >= 0) ::close(fd_);
}

Int64 TFileStream::Read(void* buffer, Int64 count) {
    if (count <= 0) return 0;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, static_cast<size_t>(count));
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? 0 : n;
    }
}

Int64 TFileStream::Write(const void* buffer, Int64 count) {
    if (count <= 0) return 0;
    for (;;) {
        const ssize_t n = ::write(fd_, buffer, static_cast<size_t>(count));
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? 0 : n;
    }
}

Int64 TFileStream::Seek(Int64 offset, TSeekOrigin origin) {
    const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
    const off_t r = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (r < 0) return ::lseek(fd_, 0, SEEK_CUR);
    return r;
}

void TFileStream::SetSize(Int64 newSize) {
    if (newSize < 0 || ::ftruncate(fd_, static_cast<off_t>(newSize)) != 0)
        throw EStreamError(u"Stream size error: " + fileName_ + u". " + systemReason(errno));
    if (Position() > newSize) Seek(0, soEnd);
}
