// Helpers shared by the entry functions: QSO fields by number (empty without a record), the
// typed-by-hand flags of the current tab, protocol and trace lines.
#pragma once

#include "entry/window/logeingabe.h"
#include "tables/prefix/prefix_record.h"

class TdbQSO;

namespace kv::detail {

String LEFeld(TdbQSO* q, Integer n);
void LESetzeFeld(TdbQSO* q, Integer n, const String& s);
bool LEHandName(TLogEingabeAM* o);
bool LEHandQTH(TLogEingabeAM* o);
bool LEHandLoc(TLogEingabeAM* o);
// Field 22 holds the character 1: the DXCC entity was chosen by hand.
bool LEVonHand(TdbQSO* q);
// Clears the country texts of the display record and the fields 3, 4, 21, 5 and 11.
void LELeereLand(TdbQSO* q, TRERec& re);
// A QSO date ("yyyy-mm-dd" or "dd.mm.yyyy"); 0 when it is none.
Integer LEDatum(const String& s);
TPrefixQSO LEPrefixQSO(TdbQSO* q);
void LEProt(const String& s);
void LETrace(const String& s);
String LEGrossKlein(const String& s);
// A borderless, captionless panel of the entry window with that name, parent and alignment.
TPanel* LEPanel(TLogEingabeAM& w, const char16_t* name, TWinControl* parent, TAlign align);

}  // namespace kv::detail
