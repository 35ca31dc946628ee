// The clients of Club Log (real-time upload and delete of single QSOs by form posts with the
// user's log-in and the application key) and DCL (names; its page steps need the embedded
// browser). The application key (40 hexadecimal characters) lies in the Secret Service under
// kClubLogDienst / kClubLogKeyKonto; hosts, test calls and the test endpoint are settings, empty
// or the service's address by default. UI thread.
#pragma once

#include "calls/web_base.h"
#include "tables/projects/extern_senden.h"

extern String ClubLogBasis;  // "https://clublog.org"
extern String DCLBasis;      // "https://dcl.darc.de"
extern String ClubLogTestCalls;
extern String ClubLogTestEndpunkt;
inline constexpr const char16_t* kClubLogDienst = u"Korvane";
inline constexpr const char16_t* kClubLogKeyKonto = u"ClubLog-API";

// The value of an ADIF field of a record (case of the name ignored), empty when it is missing.
String AdifFeld(const String& satz, const String& name);

class TdbwebClubLog : public TdbWebbase {
public:
    TdbwebClubLog();
    // Uploads (adds), deletes, or for a change deletes and then uploads one QSO (ADIF record `s`);
    // `fehler` and `ErgebnisMeldung` tell the outcome of the last post. Always true. UI thread (the
    // window keeps repainting while a post waits, at most 60 s).
    bool SendeQSOPrim(Integer mode, const String& dbProject_call, const String& dbProject_passwort,
                      const String& dbProject_spezial, const String& s, bool& fehler, String& ErgebnisMeldung) override;
    // "yyyy-mm-dd hh:mm:ss" of QSO_DATE "yyyymmdd" and TIME_ON "hhmmss"; the leading digits of a band.
    static String DatumZeit(const String& qsodate, const String& timeon);
    static String BandID(const String& band);
    // The address of a path on the service (a "/" between).
    static String Adresse(const String& pfad);
    Integer ZeitMs = 60000;
};

class TdbwebDCL : public TdbWebbase {
public:
    TdbwebDCL();
    // The address of a path on DCL: the scheme of the web settings' https choice and the host.
    static String Adresse(const String& pfad);
};
