// TdbwebRIDovuVI: the call background service of the program's own web service. For one call it
// answers seven text lines (call, locator, name, QTH, IOTA, DOK, date "yyyy-mm-dd"): as the last
// source of a look-up (asynchronous, through the look-up chain) and synchronously to check the
// data of a QSO before the operator confirms them for other users.
#pragma once

#include "calls/web_base.h"

class TdbwebRIDovuVI : public TdbWebbase {
public:
    TdbwebRIDovuVI();

    // Keeps the QSO date ("yyyy-mm-dd" or empty: today) and starts the look-up. UI thread.
    bool AbfrageCall(const String& call, const String& datum, TdbwebCall_AbfrageFertigProc fertig);
    // The service's address for the call: the service base (https), "/mylog/getCallHG.htm?Call=".
    static String Adresse(const String& call);
    // Fills LastResult from an answer. UI thread.
    void Parse(const String& call, const String& sdata);
    // Compares the entered values with the service's data: true when nothing contradicts them,
    // else false with the service's differing values in `falsch`. UI thread (waits for the answer
    // while messages keep flowing).
    bool HoleDirektAusWebUndPruefe(String& falsch, const String& Call, const String& Loc, const String& Name,
                                   const String& QTH, const String& IOTA, const String& DOK, const String& Datum);

protected:
    bool AbfrageCall_Anfrage1(String& url, std::unique_ptr<TMultipartFormData>& form, std::unique_ptr<TStringList>& liste,
                              bool& post, bool& weiter, Integer& timeout) override;
    void AbfrageCall_Auswerten() override;
};
