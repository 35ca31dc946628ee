#include "storage/storage_hooks.h"

#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"

#include <cstdio>

namespace {
TStorageHooks& Hooks() {
    static TStorageHooks h;
    return h;
}
}  // namespace

void SetStorageHooks(TStorageHooks h) { Hooks() = std::move(h); }
const TStorageHooks& StorageHooks() { return Hooks(); }

namespace kv::detail {

void StorageMonitor(const String& s, int einaus, bool nurwennhintergrund) {
    if (Hooks().SQLMonitor) Hooks().SQLMonitor(s, einaus, nurwennhintergrund);
}

void StorageMeldung(const String& text) {
    if (Hooks().Meldung) {
        Hooks().Meldung(text);
        return;
    }
    std::fprintf(stderr, "%s\n", StringToUtf8(text).c_str());
}

void StorageProtokoll(const String& line) {
    if (Hooks().Protokoll) Hooks().Protokoll(line);
}

String StorageProgrammOrdner() {
    if (Hooks().ProgrammOrdner) return Hooks().ProgrammOrdner();
    return IncludeTrailingPathDelimiter(GetCurrentDir());
}

bool StorageStartfenster(const String& text, Integer pos, Integer max) {
    return Hooks().Startfenster ? Hooks().Startfenster(text, pos, max) : false;
}

}  // namespace kv::detail
