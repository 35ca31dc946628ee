// Small SQL helpers shared by the statistics' list queries and evaluations over the QSOs: rows
// of a query as texts, the tests of confirmation marks and the QSL kinds that are counted.
// Every value written into a statement text goes through the one quoting routine. UI thread.
#pragma once

#include "platform/rtl/types.h"

#include <array>
#include <vector>

class TSqLiteDriver;
class TStringList;

namespace kv::detail {

// The statement's rows as texts; a database error is shown by the driver and gives no rows.
std::vector<std::vector<String>> StatZeilen(TSqLiteDriver* d, const String& sql);
// "(instr(col,'a')>0 OR …)" for the marks; empty without marks.
String StatMarkenTest(const String& spalte, const String& marken);
// The QSL kinds 1 to 3 of the settings that the marks hold (0: not counted).
std::array<Char, 3> StatQSLArten(bool einzelqslrs, const String& marken);
// The five numbers of a counter form from the first row of a query: worked and confirmed into
// the totals, all five appended to ts as text.
void StatFuenfZahlen(const std::vector<std::vector<String>>& z, Integer& wkdges, Integer& confges, TStringList& ts);
// The condition without a trailing "AND" (a caller's fragment put in front of an empty filter).
String StatOhneEndUnd(const String& f);

}  // namespace kv::detail
