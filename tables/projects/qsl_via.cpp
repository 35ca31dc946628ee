/*
 * Looks up the QSL route of a contact in two stages, first in the active logbook's own table by
 * call, date and time, then on request in the call data by base call.
 */
#include "tables/projects/qsl_via.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_finder.h"
#include "tables/ref/protocol_service.h"

#include <exception>

namespace {

String trimS(const String& s) { return Strings().trim(s); }

}  // namespace

String QSLviaZuQSO(const String& call, Integer datum, Integer zeit, bool mitCallDaten) {
    try {
        if (TdbProject* akt = oProjecte != nullptr ? oProjecte->getAktProject() : nullptr) {
            TdbQSO via(&akt->QSOSicht(), eQSOQSLviaKv2, eDBFlushNein, eTreiberSQLite);
            // A hit ends the search even when its route text is empty; the call data are then not
            // asked.
            if (FindeCallDatumUTC(via, call, datum, zeit))
                return trimS(AnsiToString(via.getRecQSLviaKv2().qvQSL_via.view()));
        }
        if (!mitCallDaten) return String();
        const String basis = Strings().AnsiUpperCase(trimS(Prefix().CallAusCall(call)));
        // Without a base call there is nothing to look up.
        if (basis.empty()) return String();
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        return c.FindeCall(basis, true) ? trimS(c.QSLvia()) : String();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"QSLviaZuQSO");
    }
    return String();
}
