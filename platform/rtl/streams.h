// Byte streams: the abstract stream, memory, file, byte and string streams.
#pragma once

#include "platform/rtl/textconv.h"
#include "platform/rtl/types.h"

#include <vector>

class EStreamError : public Exception {
public:
    using Exception::Exception;
};
class EFileStreamError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
// "Cannot create file "<name>". <reason>"
class EFCreateError : public EFileStreamError {
public:
    using EFileStreamError::EFileStreamError;
};
// "Cannot open file "<name>". <reason>"
class EFOpenError : public EFileStreamError {
public:
    using EFileStreamError::EFileStreamError;
};
// "Stream read error" / "Stream write error"
class EReadError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

enum TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };

using TBytes = std::vector<Byte>;

class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    // Reads up to count bytes and answers how many were read (0 at the end).
    virtual Int64 Read(void* buffer, Int64 count) = 0;
    // Writes up to count bytes and answers how many were written.
    virtual Int64 Write(const void* buffer, Int64 count) = 0;
    // Moves the position and answers the new one.
    virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;

    Int64 Position() { return Seek(0, soCurrent); }
    void SetPosition(Int64 pos) { Seek(pos, soBeginning); }
    virtual Int64 Size();
    virtual void SetSize(Int64 newSize) = 0;

    // Read or write exactly count bytes; raise EReadError / EWriteError otherwise.
    void ReadBuffer(void* buffer, Int64 count);
    void WriteBuffer(const void* buffer, Int64 count);
    // Copies count bytes from source at its position; count 0 copies all of source from its
    // start. Raises EReadError when source ends early. Answers the number of bytes copied.
    Int64 CopyFrom(TStream& source, Int64 count = 0);

    // The bytes from the position to the end.
    std::string ReadAll();
};

class TCustomMemoryStream : public TStream {
public:
    Int64 Read(void* buffer, Int64 count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    Int64 Size() override { return static_cast<Int64>(data_.size()); }

    Byte* Memory() { return data_.data(); }
    const Byte* Memory() const { return data_.data(); }

    void SaveToStream(TStream& stream);
    // Writes the whole content to the file (created or replaced). Raises EFCreateError/EWriteError.
    void SaveToFile(const String& fileName);

protected:
    TBytes data_;
    Int64 pos_ = 0;
};

class TMemoryStream : public TCustomMemoryStream {
public:
    TMemoryStream() = default;
    Int64 Write(const void* buffer, Int64 count) override;
    // A smaller size moves a position past the end to the end; a larger one fills with zeros.
    void SetSize(Int64 newSize) override;
    void Clear();
    void LoadFromStream(TStream& stream);
    // Raises EFOpenError when the file cannot be opened.
    void LoadFromFile(const String& fileName);
};

class TBytesStream : public TMemoryStream {
public:
    TBytesStream() = default;
    explicit TBytesStream(TBytes bytes);
    // The bytes written so far (exactly Size() of them).
    const TBytes& Bytes() const { return data_; }
};

// A memory stream over the bytes of a text in an encoding (Default: Windows-1252).
class TStringStream : public TBytesStream {
public:
    explicit TStringStream(StringView s = {}, TEncoding encoding = TEncoding::Default);
    explicit TStringStream(const std::string& bytes);
    // The whole content decoded.
    String DataString() const;
    void WriteString(StringView s);
    // Reads count bytes (or what is left) and decodes them.
    String ReadString(Int64 count);
    TEncoding Encoding() const { return encoding_; }

private:
    TEncoding encoding_;
};

// Open modes (low bits) and share modes. Share modes are accepted; byte-range locking is the
// business of the file layer.
enum : Word {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmExclusive = 0x0004,  // with fmCreate: fail when the file exists
    fmShareCompat = 0x0000,
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    fmCreate = 0xFF00,  // create or truncate, then read and write
};

class TFileStream : public TStream {
public:
    // Raises EFCreateError (fmCreate) or EFOpenError with the file name and the system's reason.
    TFileStream(const String& fileName, Word mode);
    TFileStream(const String& fileName, Word mode, Cardinal rights);
    ~TFileStream() override;

    Int64 Read(void* buffer, Int64 count) override;
    Int64 Write(const void* buffer, Int64 count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    void SetSize(Int64 newSize) override;

    const String& FileName() const { return fileName_; }
    int Handle() const { return fd_; }

private:
    String fileName_;
    int fd_ = -1;
};
