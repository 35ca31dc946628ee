// The clients of Club Log (real-time upload and delete of single QSOs by form posts with the
// user's log-in and the application key) and DCL, and their page steps that lead a browser panel
// through the log-in to the log pages (the log-in forms are filled only by a panel with a page
// engine; the system browser has none, and the steps go on to the pages where the user logs in). The application key (40 hexadecimal characters) lies in the Secret Service under
// kClubLogDienst / kClubLogKeyKonto; hosts, test calls and the test endpoint are settings, empty
// or the service's address by default. UI thread.
#pragma once

#include "calls/web_base.h"
#include "tables/projects/extern_senden.h"

class TqkWebbrow;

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
    // Opens the log-in page in the panel (`qkwebbrow`, a TqkWebbrow) and starts the page steps.
    void AufrufLog(TdbProject* dbProjectFest, TObject* qkwebbrow) override;
    // One page step by the panel's page state; a page without the form moves on.
    void WebBrowFkt(TWebDBBrowRec& t) override;
    Integer ZeitMs = 60000;

private:
    void LoginAusfuellen(TqkWebbrow& b, bool& done);
    void LetzterMonatWaehlen(TqkWebbrow& b);
};

class TdbwebDCL : public TdbWebbase {
public:
    TdbwebDCL();
    // The address of a path on DCL: the scheme of the web settings' https choice and the host.
    static String Adresse(const String& pfad);
    void AufrufLog(TdbProject* dbProjectFest, TObject* qkwebbrow) override;
    void WebBrowFkt(TWebDBBrowRec& t) override;

private:
    void LoginAusfuellen(TqkWebbrow& b, bool& done, bool fuerLog);
};
