#include "storage/storage_hooks.h"

#include "foundation/folder_list.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"

#include <cstdio>

namespace {
TStorageHooks g_hooks;
}  // namespace

TStorageHooks& StorageHooks() { return g_hooks; }

namespace kv::detail {

bool StorageMonitorAn() { return g_hooks.SQLMonitor && (!g_hooks.SQLMonitorOffen || g_hooks.SQLMonitorOffen()); }

void StorageMonitor(const String& s, int einaus, bool nurwennhintergrund) {
    if (StorageMonitorAn()) g_hooks.SQLMonitor(s, einaus, nurwennhintergrund);
}

namespace {
thread_local int meldungenStill = 0;
}  // namespace

TStorageMeldungenStill::TStorageMeldungenStill() { ++meldungenStill; }
TStorageMeldungenStill::~TStorageMeldungenStill() { --meldungenStill; }

void StorageMeldung(const String& text) {
    if (meldungenStill > 0) {
        SchreibeProtokoll(u"(not shown) " + text);
        return;
    }
    if (oMessages) {
        Messages().qkFehler(text);
        return;
    }
    std::fprintf(stderr, "%s\n", StringToUtf8(text).c_str());
}

void StorageProtokoll(const String& line) { SchreibeProtokoll(line); }

String StorageProgrammOrdner() { return VerzeichnisProgrammOrdner(); }

bool StorageStartfenster(const String& text, Integer pos, Integer max) {
    return g_hooks.Startfenster ? g_hooks.Startfenster(text, pos, max) : false;
}

}  // namespace kv::detail
