// The import of call, name and locator from the MMMonVHF database file: a dBase table read as
// bytes (1240 header bytes, then records of 759 bytes), opened read-only. Records marked "Z"
// (the user's data) are never changed; what it writes is marked "C". UI thread.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

struct TMMMonErgebnis {
    bool geoeffnet = false;
    Integer gelesen = 0;  // records read, deleted ones included
    Integer neu = 0, geaendert = 0;
};

// Imports the file into the background table and writes one protocol line per record added
// ("N: ") or changed ("G: ") into the protocol file (made anew). `schritt` hears the number of
// records read after each record.
TMMMonErgebnis MMMonVHFEinlesenDatei(const String& pfad, const String& protokoll, const std::function<void(Integer)>& schritt = {});

// The protocol file: "MMMonVHFROT.TXT" in the temporary folder.
String MMMonVHFProtokoll();
