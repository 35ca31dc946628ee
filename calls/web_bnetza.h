// TdbwebBNetzA: the national call-sign list of the German regulator. A GET delivers its form with
// the hidden state fields, a POST with the call and those fields the result table; the holder's
// entry (name and station location) becomes the look-up result. Also the older automatic mode
// that reads the page the QSO entry saved as "bna.txt".
#pragma once

#include "calls/web_base.h"

// Host of the list (a setting).
extern String WebBNetzAHost;  // "ans.bundesnetzagentur.de"

class TdbwebBNetzA : public TdbWebbase {
public:
    TdbwebBNetzA();

    String Adresse() const;
    // Evaluates the page text, or with `ausDatei` the file "bna.txt" of the temp folder, into
    // LastResult; true when the call's entry was found. UI thread or the entry's call-book thread.
    bool ParseBNetzA(const String& call, bool ausDatei, const String& text);
    // The older automatic mode (only with the setting alteversion): parses "bna.txt" once per call
    // and merges the result. `adatum` is not used.
    bool callbookautoalt_sucheundParseBNetzA(const String& acall, const String& adatum);
    // True when the list is asked for the call: a single character, or "D" with A to D or F to R.
    static bool IstDeutschesRufzeichen(const String& call);

protected:
    bool AbfrageCall_Anfrage1(String& url, std::unique_ptr<TMultipartFormData>& form, std::unique_ptr<TStringList>& liste,
                              bool& post, bool& weiter, Integer& timeout) override;
    bool AbfrageCall_Anfrage2(String& url, std::unique_ptr<TMultipartFormData>& form, std::unique_ptr<TStringList>& liste,
                              bool& post, bool& weiter, Integer& timeout) override;
    void AbfrageCall_Auswerten() override;
};
