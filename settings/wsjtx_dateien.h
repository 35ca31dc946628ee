// The worked-calls files of the digital-mode programs: "wsjtx.log" (one comma-separated line per
// QSO) and "wsjtx_log.adi" (one ADIF record per QSO, no header), made from the FT8 and FT4 QSOs
// of the active logbook and written into the folders that the external-log entries name.
//
// Everything runs on the UI thread: the questions are modal boxes, the files are written before
// the operation returns. A file is written to a temporary file beside it and renamed over the old
// one only when it is complete, so a failure leaves the old file as it was.
#pragma once

#include "platform/rtl/types.h"

#include <array>
#include <string>
#include <vector>

class TdbProject;

// The lines of both files, one per QSO, in date order.
struct TWSJTXZeilen {
    std::vector<String> log;   // "wsjtx.log"
    std::vector<String> adif;  // "wsjtx_log.adi"
};

// One QSO as the two files take it: the display texts of the logbook's fields.
struct TWSJTXQSO {
    String datum, call, loc, mode, band, freq, zeit, rstSent, rstRcvd, eigLoc;
};

// The log line and the ADIF record of one QSO; station is STATION_CALLSIGN and OPERATOR.
String WSJTXLogZeile(const TWSJTXQSO& q);
String WSJTXAdifSatz(const TWSJTXQSO& q, const String& station);

// The FT8 and FT4 QSOs of the logbook in date order (the mode exactly "FT8" or "FT4"). UI thread.
TWSJTXZeilen WSJTXZeilenAusLogbuch(TdbProject& logbuch, const String& station);

// The folder an entry names when it is one for the digital-mode programs ("WSJT" anywhere in it,
// letter case ignored); empty otherwise. grund tells why an entry that matches gives no folder.
String WSJTXOrdner(const String& eintrag, String& grund);

// Writes one file: replace mode writes the lines alone; append mode keeps the file's bytes (its
// byte-order mark and encoding) and appends the lines. False with the system's message in fehler;
// the old file is then unchanged.
bool SchreibeWSJTXDatei(const String& pfad, const std::vector<String>& zeilen, bool ersetzen, std::string& fehler);

// The whole run with its questions and notices, for the six entries of the external-logs page.
// UI thread.
void WSJTXCallgearbeitetDateienErstellen(const std::array<String, 6>& eintraege);
