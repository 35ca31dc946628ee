// The log check's bulk change as the log list reaches it (provided by kv_log_check): the dialog
// "alle Einträge ändern" over the marked rows of a list, or over every hit of the logbook's scratch
// table when no list is given.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TCustomForm;
class TdbProject;
class TqkBrow;

class ILCalleAendern {
public:
    virtual ~ILCalleAendern() = default;
    // Runs the dialog modally over owner; brow the list whose marked rows are changed (none: the
    // scratch table's hits), kstring the result column of a search (empty for the log list),
    // LCmarkiert: brow is a search's result list. True when the dialog closed with OK. UI thread.
    virtual bool AlleAendern(TCustomForm* owner, TdbProject* logbuch, TqkBrow* brow, const String& kstring,
                             bool LCmarkiert) = 0;
};

// Until the log check is there: says that it is missing; false.
class TLCalleAendernNull final : public ILCalleAendern {
public:
    bool AlleAendern(TCustomForm*, TdbProject*, TqkBrow*, const String&, bool) override;
};

TRolle<ILCalleAendern>& LCalleAendernRolle();
inline ILCalleAendern& LCalleAendernDienst() { return LCalleAendernRolle()(); }
