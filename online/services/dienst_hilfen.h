// Small helpers of the service clients: protocol lines from any thread, secure addresses, the
// lines of an answer file, today's date, the test calls.
#pragma once

#include "platform/rtl/types.h"

#include <string>
#include <vector>

namespace kv::detail {

// "WebDB " + s through the web object's protocol; from a worker thread handed to the UI thread.
void DienstProt(const String& s, bool erzwingen = false);
// A trace line (kind 1 in, 2 out); from a worker thread handed to the UI thread.
void DienstSpur(const String& s, Integer art = 0);
// https, or this machine's own loopback address: where passwords and their ids may go.
bool SichereAdresse(const String& url);
// The lines of a file (CR LF or LF), at most `max` bytes read; none when it cannot be read.
std::vector<String> DateiZeilen(const String& pfad, size_t max = size_t(8) << 20);
// Today's date of the system clock, UTC, as "yyyy-mm-dd". Any thread.
String HeuteUTCText();
// Whether `call` is one of the comma-separated `liste` (case ignored, blanks trimmed).
bool InListe(const String& liste, const String& call);
// The size of a file, -1 when it is missing.
long long DateiGroesse(const String& pfad);
// Opens an address in the user's browser the way the message boxes do (TWebSS.Go2Internet through
// its hook). UI thread.
void OeffneAdresse(const String& url);
// Appends lines (CR LF) to a file; false when it cannot be opened.
bool HaengeAn(const String& pfad, const std::vector<String>& zeilen);

}  // namespace kv::detail
