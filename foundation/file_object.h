// TFileSS: one file read or written as text lines, binary records, an in-memory list of lines, a
// line-by-line copy through a handler, or a byte stream. Failures answer false, an empty text, 0
// or -1; nothing is raised to the caller.
#pragma once

#include "foundation/ssobject.h"
#include "platform/rtl/types.h"

#include <cstdio>
#include <functional>
#include <memory>

class TStringList;
class TFileStream;

enum enumFileTyp { eFileText, eFileFile, eFileListe, eFileXText, eFileStream };

// Handler of LeseUndBearbeiteZeilen: linenr from 1, filepos = characters of all lines read so far
// (line ends not counted); the handler may change s, clear speichern (drop the line) or set
// abbruch (stop before this line).
using TFileSSBearbeiteZeile =
    std::function<void(Int64 linenr, Int64 filepos, String& s, bool& speichern, bool& abbruch)>;

class TFileSS : public Tssobject {
public:
    TFileSS(const String& fname, enumFileTyp filetyp, bool neuerstellen, bool readonly, Integer recordsize);
    ~TFileSS() override;

    String fname;
    enumFileTyp filetyp;
    bool readonly;
    bool neuerstellen;
    Integer recordsize;
    bool isopen = false;
    Integer listeindex = 0;
    Int64 xsize = 0;

    bool open();
    bool open_append();
    void close(bool save);
    bool closeAs(const String& neuname);
    bool reset();
    bool GetBuf(void* buf, Word count, Int64& nread);
    bool GetBuf(void* buf, Word count);
    bool SetBuf(const void* buf, Word count);
    bool GetLn(String& s, Integer lineindex, bool mitutf8);
    String GetLn(Integer lineindex, bool mitutf8);
    bool SetLn(const String& s, Integer lineindex, bool nobreak);
    bool LeseUndBearbeiteZeilen(const TFileSSBearbeiteZeile& handler, const String& neuname);
    Int64 size() const;
    bool Delete();
    bool renameTo(const String& fname_neu);
    bool seek(Integer pos);
    bool Ende();
    bool Exists() const;
    // Last-write time in the packed date-time form (date in the high word, time in the low word,
    // local time); -1 when the file cannot be opened.
    Integer getFileDate();
    void setFileDate(Integer d);
    TDateTime getFileDateDT();
    void setFileDateDT(TDateTime d);
    String GetFileName() const { return fname; }

    // The line list of eFileListe (nullptr while not open).
    TStringList* ts() const { return ts_.get(); }

private:
    void schliesseDatei();
    bool leseTextZeile(std::string& zeile);

    std::FILE* tf_ = nullptr;                 // eFileText
    std::unique_ptr<TFileStream> fs_;         // eFileFile and eFileStream
    std::unique_ptr<TStringList> ts_;         // eFileListe
};

namespace kv::detail {
// Packed date-time form <-> TDateTime (local time), as the runtime converts them.
Integer DateTimeToFileDate(TDateTime dt);
TDateTime FileDateToDateTime(Integer fd);
}  // namespace kv::detail
