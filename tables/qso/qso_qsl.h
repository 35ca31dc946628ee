// QSL marks of a QSO: field 12 (QSL received) and field 13 (QSL sent) hold one mark character
// per state; the characters and their meaning are settings of the QSL area. Tests and changes
// of the marks, and the sent mark of label printing and e-mail dispatch.
#pragma once

#include "tables/qso/qso_tabelle.h"

#include <array>

// The marks of the QSL settings the tests and changes use (a mark 0 is unset).
struct TQSLZeichen {
    Char B = 0;                // received and confirmed (QSLbestaetigt of kind 1)
    Char V = 0;                // to be sent (QSLversenden of kind 1)
    Char G = 0;                // sent (QSLgesendet of kind 1)
    std::array<Char, 5> Gesendet{};  // the sent marks of all five kinds
    Char A = 0;                // set by the automatic QSL run
    Char VE = 0, GE = 0;       // to be sent and sent of the e-mail kind
    String BestaetigtZeichen;  // characters that count as confirmed in field 12
    Char LastDruck = 0, LastEMail = 0;  // set after printing a label, after sending by e-mail
    String VersendenDruck, VersendenEMail;  // to-be-sent marks removed by printing, by e-mail
};
// The marks of the current settings (ToSetups.getQSL); all unset without settings.
TQSLZeichen QSLZeichenAusSetups();

// With check not 0: check (upper case) when the field holds it, else 0. With check 0: 'J' when
// the field counts as set (12: a confirmed character; 13: a to-be-sent or sent mark), else 0.
Char getQSLRS(TdbQSO& t, Integer Wert, Char check);
// The same on the QSO record pc; 0 when the table object has no project.
Char getQSLRS_Prim(TdbQSO& t, Integer Wert, Char check, const TZuvuzevTs& pc);
// Sets the mark csetzen (or clears the field's state with 0 or a blank) and removes the mark
// cloeschen, in the record buffer; the caller writes the QSO.
void setQSLRS(TdbQSO& t, Integer Wert, Char csetzen, Char cloeschen, bool EMail);
// The sent mark shown on a label; "NOVAL" for a logbook that is neither old-format nor own.
String Label_QSOGet_QSLw(TdbQSO& t);
// Marks the QSO as sent after printing (or e-mail dispatch) and writes it.
bool Label_LBSet_QSLw(TdbQSO& t, bool email);

// The text rules of setQSLRS on the upper-cased field text v (for tests of the rules).
String QSLRSNeu(Integer Wert, String v, Char csetzen, Char cloeschen, bool EMail, const TQSLZeichen& z);
