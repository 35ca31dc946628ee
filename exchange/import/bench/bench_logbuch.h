#pragma once
// Logbook helpers shared by the import benchmarks.

#include "platform/rtl/types.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

namespace kv::bench {

// Removes logbook nr with its line table, as the import removes its temporary logbook once the
// lines are taken over.
inline void LoescheLogbuch(Integer nr) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    if (!p.FindeNr(nr)) return;
    {
        TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        t.LeereTabelle(true);
    }
    p.Loesche();
}

}  // namespace kv::bench
