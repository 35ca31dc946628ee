// What to do with a QSO or item handed to a web QSO-exchange service (the registry, its queues and
// the import hand it on), beside the service enumeration of project_base.h.
#pragma once

#include "platform/rtl/types.h"

enum enumExternSenden : Byte {
    eExternSendenNichts,            // nothing
    eExternSendenAddEingabe,        // added in the QSO entry
    eExternSendenAddImportEinzeln,  // added by an import, one QSO
    eExternSendenAddImportMehrere,  // added by an import of several QSOs
    eExternSendenAddImportOL,       // added from the online log
    eExternSendenChange,            // changed
    eExternSendenDelete,            // deleted
    eExternSendenDeleteOL,          // deleted because the online log no longer has it
    eExternSendenOK,                // handled
    eExternSendenDatei,             // a file
    eExternSendenWeitere,           // other data
};
