// The lexicon (kv_lexicon) as the right-hand panel's search reaches it.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class ILexikon {
public:
    virtual ~ILexikon() = default;
    // TLexikonFkt.GetHTML: true when the lexicon wrote "eule.htm" for the search text into the
    // temporary folder. UI thread.
    virtual bool LexikonGetHTML(const String& suchtext) = 0;
};

// Until the lexicon is there: no entry (the info page shows nothing).
class TLexikonNull : public ILexikon {
public:
    bool LexikonGetHTML(const String&) override { return false; }
};

TRolle<ILexikon>& LexikonRolle();
inline ILexikon& Lexikon() { return LexikonRolle()(); }
