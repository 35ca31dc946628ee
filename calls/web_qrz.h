// TdbwebQRZcom: the QRZ call-book detail pages. The look-up chain fetches a call's detail page,
// logs in with the user's QRZ account when the page asks for it (the log-in form's cookie goes with
// the following GET), fetches the page again and reads name and address, locator, US state and
// county, QSL route, IOTA, CQ and ITU zone and the station picture from it. The older automatic
// mode downloads the page into a temporary file and parses that. Page text is only parsed, never
// shown or run.
#pragma once

#include "calls/web_base.h"

// Where the pages live (settings; the design's values as defaults): the detail and log-in host,
// the host of the QRZ logbook pages.
extern String WebQRZHost;     // "www.qrz.com"
extern String WebQRZLogHost;  // "logbook.qrz.com"

class TdbwebQRZcom : public TdbWebbase {
public:
    TdbwebQRZcom();

    // The detail page of a call and the log-in page (scheme by https_alle).
    static String DetailAdresse(const String& call);
    static String LoginAdresse();
    // The source tag of a QRZ result: the site's domain in lower case and ":".
    static String Quelle();
    // True when a call-book entry's address names the QRZ site (its domain or configured host).
    static bool IstQRZAdresse(const String& adresse);

    // 0 not found, 1 found, 2 download failed. With `download` the page prefix + call is fetched
    // into a temporary file and parsed, else `text`. Fills LastResult. UI thread or the entry's
    // call-book thread (a client object is used by one thread only).
    Byte ParseQRZCOM(const String& prefix, const String& call, bool download, const String& text);
    // The older automatic mode: only with the setting alteversion (else 0 and no protocol line);
    // the page prefix `pfad` + call, parsed once per call and merged. Threads as ParseQRZCOM.
    Byte callbookautoalt_sucheundParseQRZCOM(const String& pfad, const String& acall, const String& adatum);

    // The capitalisation of the address pieces: lower case, then A to Z at the start and after a
    // blank, a comma or (unless the text ends with "-") a hyphen.
    static String Gross(const String& s);
    // The station picture's file name: the call's A-Z, 0-9, "_" and "-" ("/" becomes "_") and
    // "-q.jpg"; empty when nothing is left.
    static String BildDatei(const String& call);

    // The longest page read (characters) and picture fetched (bytes).
    static constexpr size_t kMaxSeite = size_t(4) << 20;
    static constexpr size_t kMaxBild = size_t(5) << 20;

protected:
    bool AbfrageCall_Anfrage1(String& url, std::unique_ptr<TMultipartFormData>& form, std::unique_ptr<TStringList>& liste,
                              bool& post, bool& weiter, Integer& timeout) override;
    bool AbfrageCall_Anfrage2(String& url, std::unique_ptr<TMultipartFormData>& form, std::unique_ptr<TStringList>& liste,
                              bool& post, bool& weiter, Integer& timeout) override;
    bool AbfrageCall_Anfrage3(String& url, std::unique_ptr<TMultipartFormData>& form, std::unique_ptr<TStringList>& liste,
                              bool& post, bool& weiter, Integer& timeout) override;
    void AbfrageCall_Auswerten() override;

private:
    void LadeBild(const String& adresse, const String& call);
};
