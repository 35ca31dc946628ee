// TImportFkt, the import engine: the three line parsers of the contest formats (Cabrillo, STF,
// EDI), which turn one text line into the parts of one QSO, and the engine's entries that the
// foreign-log reader calls. All of it runs on the UI thread.
#pragma once

#include "core/facade/controllers.h"
#include "platform/rtl/types.h"

#include <functional>

class TdbProject;
class TdbImporteinstellungBase;
class TLogEinlesenFkt;

enum enumEinlesenLBFortschritt : Byte { eEinlesenLBFStart, eEinlesenLBFProgress, eEinlesenLBFEnd };
// The progress callback of a foreign-log import (called on the UI thread); it may set
// abbruchangefordert.
using PFortschrittEinlesenLB =
    std::function<void(enumEinlesenLBFortschritt mode, Integer aktuell, Integer gesamt, const AnsiString& s,
                       bool& abbruchangefordert)>;

// The parts of one QSO as the line parsers give them back (all upper case).
struct TQSOZeilenTeile {
    String call, datum, utc, band, freq, mode;
    String rsts1, rsts2, rsts3, rsts4;
    String rstr1, rstr2, rstr3, rstr4;
    void Leeren() { *this = TQSOZeilenTeile{}; }
};

class TImportFkt {
public:
    // Cabrillo: true for a line beginning "QSO:" (qsoda says the same). The date comes back as
    // "yyyy-mm-dd", the time as "hh:mm"; a frequency in kHz stays the QSO's frequency in MHz, a band
    // designator gives the band's standard frequency. The worked call is the part that leaves as
    // many parts on the sent side as on the received one (a trailing transmitter number 0 or 1
    // aside).
    static bool ImportQSOCabrillo(const String& zeile, TQSOZeilenTeile& t, bool& qsoda);
    // STF: "QSOLIST" opens the QSO section, "ENDQSOLIST" closes it, a "QSOORDER" line stores the
    // column names in header; a line of the section is a QSO read by the columns of header.
    static bool ImportQSOSTF(const String& zeile, String& header, TQSOZeilenTeile& t, bool& qsoda);
    // EDI: "[QSORECORDS" opens the QSO section and any other line beginning "[" ends it; a line of
    // the section is a QSO of ";"-separated parts. Band and frequency stay empty.
    static bool ImportQSOEdi(const String& zeile, TQSOZeilenTeile& t, bool& qsoda);

    // Runs the foreign-log reader for one file into dbProjectFest (see TLogEinlesenFkt).
    static bool EinlesenZuvuzev(Integer OpenMode, bool vonMaskedit, const String& datei, bool importmodul,
                                enumExtern eWoher, TdbProject* dbProjectFest, TdbImporteinstellungBase* dbImportEinstellung,
                                const PFortschrittEinlesenLB& OnFortschritt, bool hintergrund);

    // The field assignment of a foreign log's columns: true when the assignment found in the
    // definition of dbProjectFest is accepted. Until the mapping dialog is part of the program it
    // accepts the automatic assignment as the dialog's OK does.
    static bool DBFeldZuordnung(Byte importmodul, TdbProject* dbProjectFest, TdbImporteinstellungBase* dbImportEinstellung,
                                enumExtern eWoher);
};
