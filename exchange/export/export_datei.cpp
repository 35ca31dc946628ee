/*
 * Writes an export's lines in the 8-bit code page, either directly to the file or first into
 * memory and from there in one call to the owner-only writer.
 */
#include "exchange/export/export_datei.h"

#include "foundation/private_file.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/streams.h"

#include <string_view>

void SpeichereExportDatei(const TStrings& zeilen, const String& datei, bool nurEigentuemer) {
    if (!nurEigentuemer) {
        zeilen.SaveToFile(datei, TEncoding::ANSI);
        return;
    }
    TBytesStream bytes;
    zeilen.SaveToStream(bytes, TEncoding::ANSI);
    const TBytes& b = bytes.Bytes();
    SchreibeNurFuerEigentuemer(datei, std::string_view(reinterpret_cast<const char*>(b.data()), size_t(bytes.Size())));
}
