// The work of the bulk change on the found QSOs: one field set on every hit (all rows of the
// scratch table, or the marked rows of a list), the hits deleted from the logbook, and in SWL
// logbooks the "RST sent" entries moved into the second partner's call. Every change goes into the
// logbook QSO and its scratch row; the statistics counters and the online log follow. One
// program-wide object without state; UI thread.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TdbProject;
class TqkBrow;
class TStringList;

// The exchange record of the bulk-change dialog.
struct TLCalleAendernCtrlRec {
    String ewert_s;          // the new value as typed
    char16_t ewert_c = 0;    // not used by the dialog
    bool checkqsl_b = false;       // remove the typed text from the QSL field
    bool checkqslhinzu_b = false;  // only add the typed mark
    bool checkholen_b = false;     // the QSL manager from the call list
    bool checkrst_b = false;       // the report cut to 3 characters
    Integer Feld_i = 0;            // the field's code (0 none)
};

enum enumLCalleAendernFortschritt : Byte { eLCalleAendernFInit, eLCalleAendernFProgress, eLCalleAendernFEnd };
// Progress of a walk (UI thread); setting abbruchangefordert stops it at that report.
using PFortschrittLCalleAendern =
    std::function<void(enumLCalleAendernFortschritt mode, Integer aktuell, Integer gesamt, bool& abbruchangefordert)>;

// The code of the station entry: not a QSO field.
constexpr Integer kLCFeldStation = 1000;

class TLCAlleAendernFkt {
public:
    // Appends the entries of the field menu in their order.
    void GetFeldListe(TStringList& ts) const;
    // The code of an entry text; 0 when it is none.
    Integer GetFeldWert(const String& eintrag) const;
    // The change: brow none walks every row of the scratch table (mode 1); with brow the marked
    // rows of that list, mirrored into the scratch table when LCmarkiert (mode 2). Answers the QSOs
    // changed.
    Integer Aendern(const TLCalleAendernCtrlRec& r, TdbProject* p, TqkBrow* brow, const PFortschrittLCalleAendern& f,
                    bool LCmarkiert, const String& kstring) const;
    // Deletes every hit from the logbook and, once that succeeded, from the scratch table; the
    // logbook record is written once. Answers the QSOs deleted.
    Integer Loeschen(TdbProject* p, const PFortschrittLCalleAendern& f) const;
    // Moves "RST sent" into the second partner's call, in logbook and scratch row.
    Integer SWLVerschieben(TdbProject* p, const PFortschrittLCalleAendern& f) const;
};

TLCAlleAendernFkt& LCAlleAendernFkt();
