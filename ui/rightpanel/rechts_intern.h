// Small helpers shared by the panel's source files.
#pragma once

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_element.h"

#include <vector>

namespace kv::detail::rechts {

inline enumFarbschema Farbschema() { return LayoutObjekt().Farbschema(); }
inline Byte MinMax() { return oSetups ? oSetups->getWeitere()->Rechts_MinMax : 0; }
inline void Spur(const String& s, Integer art = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, art);
}

// The items of a comma text (quotes and blanks as a string list reads them).
inline std::vector<String> KommaListe(StringView s) {
    TStringList l;
    l.SetCommaText(s);
    return l.ToStringArray();
}

// Rows of an edit grid: its n items fill the column groups top to bottom, the last group may
// stay short.
inline Integer EditgridZeilen(Integer n, Integer gruppen) { return gruppen > 0 ? (n + gruppen - 1) / gruppen : 0; }

inline String OhneFett(String s) {
    for (const char16_t* t : {u"<b>", u"</b>"}) {
        String m = t;
        for (size_t k; (k = s.find(m)) != String::npos;) s.erase(k, m.size());
    }
    return s;
}

}  // namespace kv::detail::rechts

class TGridPanel;
class TControl;

namespace kv::detail::rechts {

// A bound text variable of the three text types, read or written as UTF-16.
bool LiesText(enumRechtsCtrlType t, const void* p, String& v);
bool SchreibeText(enumRechtsCtrlType t, void* p, const String& v);
// The control in a cell of a row panel, or none.
TControl* Zelle(TGridPanel* g, Integer spalte, Integer zeile);
// Writes lines to a file only when they differ from what it holds: Windows-1252, or UTF-8 with
// a byte-order mark when a line needs it; the file is replaced whole. False (and a protocol line)
// on failure.
bool SchreibeTextDatei(const String& name, const TStringList& zeilen, const String& methode);

}  // namespace kv::detail::rechts
