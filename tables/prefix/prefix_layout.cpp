/*
 * Describes the columns and keys of each prefix table kind and produces the matching column values
 * for a row. PrefixSpaltenDeklaration and PrefixKeys return references to function-local static
 * lists, built once on the first call and not changed afterwards. PrefixSpaltenWerte pairs column
 * names with text, so a renamed column has to be changed in the declaration, in the keys that use
 * it and in the values. The record image itself is not among those values.
 */
#include "tables/prefix/prefix_layout.h"

#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "tables/prefix/prefix_image.h"

namespace {

String Zahl(Integer i) { return Strings().IntToStr(i); }
// A zero character becomes an empty text rather than a text holding a zero character.
String Zeichen(Char c) { return c ? String(1, c) : String(); }
// Uses the same rule as the image writer, so a date column and the date in the record image agree;
// values of 0 or less give an empty text.
String Datum(Integer d) { return d > 0 ? Dates().DateToDateString(d, u"yyyy-mm-dd") : String(); }

}  // namespace

const std::vector<const char16_t*>& PrefixSpaltenDeklaration(int typ) {
    static const std::vector<const char16_t*> prefix = {
        u"Prefix:string:KEY", u"Menue:string:KEY",   u"DXCC:string:KEY",   u"WAZ:string:KEY",
        u"ITU:string:KEY",    u"Continent:string:KEY", u"Country:string:KEY", u"QSLBureau:string:KEY",
        u"WAE:string:KEY",    u"wiePref:string:KEY", u"DXCC2:string:KEY",  u"ADIFNr:smallint:KEY",
        u"autore:longint:KEY", u"sel:ansichar:KEY",  u"u:ansichar:KEY",    u"Rec:BLOB:"};
    // Compared with the list above, zones, continent, country, bureau, WAE and ADIF number have no
    // column here. They can still be read from the record image, but no key can use them.
    static const std::vector<const char16_t*> all = {
        u"Prefix:string:KEY", u"Menue:string:KEY",  u"DXCC:string:KEY", u"wiePref:string:KEY", u"DXCC2:string:KEY",
        u"autore:longint:KEY", u"sel:ansichar:KEY", u"u:ansichar:KEY",  u"Rec:BLOB:"};
    // The prefix is split into Prefix1 and PrefixZus, and there is no sel column: sel reaches the
    // columns only through "u".
    static const std::vector<const char16_t*> eig = {
        u"Menue:string:KEY",   u"DXCC:string:KEY",   u"WAZ:string:KEY",     u"ITU:string:KEY",
        u"Continent:string:KEY", u"Country:string:KEY", u"WAE:string:KEY",   u"wiePref:string:KEY",
        u"DXCC2:string:KEY",   u"ADIFNr:smallint:KEY", u"autore:longint:KEY", u"Prefix1:string:KEY",
        u"PrefixZus:string:KEY", u"u:ansichar:KEY",  u"Loc:string",        u"Rec:BLOB:"};
    // The dates are text columns in year-month-day form, so the key over Prefix, seit and bis
    // sorts them chronologically.
    static const std::vector<const char16_t*> cty = {
        u"Prefix:string:KEY", u"DXCC:string",   u"CQ:string",          u"ITU:string",  u"Continent:string",
        u"Country:string",    u"istPref:string", u"ADIFNr:smallint",   u"autore:longint:KEY", u"Loc:string",
        u"seit:string:KEY",   u"bis:string:KEY", u"Rec:BLOB:"};
    static const std::vector<const char16_t*> pos = {u"autore:longint:KEY", u"Prefix:string:KEY",
                                                     u"Menue:string:KEY", u"ADIF:longint:KEY", u"Rec:BLOB:"};
    static const std::vector<const char16_t*> adif = {u"Nr:longint:KEY", u"Rec:BLOB:"};
    // A static empty list is needed because the function returns a reference, also for a kind it
    // does not know.
    static const std::vector<const char16_t*> keine;
    switch (typ) {
        case ePrefix: return prefix;
        case ePrefixAll: return all;
        case ePrefixEig:
        case ePrefixSpecial: return eig;
        case ePrefixCty: return cty;
        case ePrefixPos: return pos;
        case ePrefixADIFFarbe: return adif;
        default: return keine;
    }
}

// The position in a list is the key number, so entries must not be reordered and a new key shifts
// those after it.
const std::vector<TPrefixKeyDef>& PrefixKeys(int typ) {
    // In the combined keys the length is the sum of the column widths, for example 6 + 6 = 12 for
    // DXCC,Prefix and 30 + 6 = 36 for Country,Prefix.
    static const std::vector<TPrefixKeyDef> prefix = {
        {6, true, u"Prefix"},       {12, true, u"DXCC,Prefix"},      {9, true, u"Prefix,Menue"},
        {8, true, u"WAZ,Prefix"},   {8, true, u"ITU,Prefix"},        {8, true, u"Continent,Prefix"},
        {36, true, u"Country,Prefix"}, {14, true, u"QSLBureau,Prefix"}, {13, true, u"WAE"},
        {7, true, u"u,Prefix"},     {6, true, u"wiePref"},           {6, true, u"DXCC2"},
        {5, true, u"ADIFNr"},       {7, true, u"sel,DXCC"},          {5, true, u"autore AUTOKEY"}};
    static const std::vector<TPrefixKeyDef> all = {{6, true, u"Prefix"},  {12, true, u"DXCC,Prefix"},
                                                   {9, true, u"Prefix,Menue"}, {7, true, u"u,Prefix"},
                                                   {6, true, u"wiePref"}, {6, true, u"DXCC2"},
                                                   {5, true, u"autore AUTOKEY"}};
    static const std::vector<TPrefixKeyDef> eig = {
        {6, true, u"Prefix1"},          {12, true, u"DXCC,Prefix1"},      {9, true, u"Prefix1,Menue"},
        {8, true, u"WAZ,Prefix1"},      {8, true, u"ITU,Prefix1"},        {8, true, u"Continent,Prefix1"},
        {36, true, u"Country,Prefix1"}, {14, true, u"PrefixZus,Prefix1"}, {13, true, u"WAE"},
        {7, true, u"u,Prefix1"},        {6, true, u"wiePref"},            {6, true, u"DXCC2"},
        {14, false, u"Prefix1,PrefixZus"}, {5, true, u"autore AUTOKEY"}};
    // Copies the list above and changes one flag, so any change to eig also applies to spec. It
    // must be declared after eig, as statics are initialised in the order in which control reaches
    // them.
    static const std::vector<TPrefixKeyDef> spec = [] {
        auto k = eig;
        // Index 13 is the fourteenth entry, the autore key, which must be unique for this kind.
        // Inserting a key before it in eig means adjusting this index.
        k[13].Duplikate = false;
        return k;
    }();
    static const std::vector<TPrefixKeyDef> cty = {
        {14, true, u"Prefix"}, {34, true, u"Prefix,seit,bis"}, {5, false, u"autore AUTOKEY"}};
    static const std::vector<TPrefixKeyDef> pos = {
        {5, false, u"autore AUTOKEY"}, {5, true, u"ADIF"}, {8, false, u"Prefix,Menue"}};
    static const std::vector<TPrefixKeyDef> adif = {{5, false, u"Nr"}};
    static const std::vector<TPrefixKeyDef> keine;
    switch (typ) {
        case ePrefix: return prefix;
        case ePrefixAll: return all;
        case ePrefixEig: return eig;
        case ePrefixSpecial: return spec;
        case ePrefixCty: return cty;
        case ePrefixPos: return pos;
        case ePrefixADIFFarbe: return adif;
        default: return keine;
    }
}

// Numbers, characters and dates are passed as text even where the declared column type is
// smallint, longint or ansichar.
std::vector<std::pair<String, String>> PrefixSpaltenWerte(const TPrefix& r, enumPrefix typ) {
    const String u = PrefixUSpalte(r.sel);
    switch (typ) {
        case ePrefix:
            return {{u"Prefix", r.Prefix},       {u"Menue", r.Menue},   {u"DXCC", r.DXCC},
                    {u"WAZ", r.WAZ},             {u"ITU", r.ITU},       {u"Continent", r.Continent},
                    {u"Country", r.Country},     {u"QSLBureau", r.QSLBureau}, {u"WAE", r.WAE},
                    {u"wiePref", r.wiePref},     {u"DXCC2", r.DXCC2},   {u"ADIFNr", Zahl(r.ADIFNr)},
                    {u"autore", Zahl(r.autore)}, {u"sel", Zeichen(r.sel)}, {u"u", u}};
        case ePrefixAll:
            return {{u"Prefix", r.Prefix},   {u"Menue", r.Menue},         {u"DXCC", r.DXCC},
                    {u"wiePref", r.wiePref}, {u"DXCC2", r.DXCC2},         {u"autore", Zahl(r.autore)},
                    {u"sel", Zeichen(r.sel)}, {u"u", u}};
        case ePrefixEig:
        // Prefix1 takes the first six characters and PrefixZus up to eight more, the same split as
        // in the record image: "ABCDEFGH" gives "ABCDEF" and "GH". Up to six characters leave
        // PrefixZus empty.
        case ePrefixSpecial:
            // "u" holds the characters with the codes 0, 1, 2 here; they sort as the digits do.
            return {{u"Menue", r.Menue},       {u"DXCC", r.DXCC},         {u"WAZ", r.WAZ},
                    {u"ITU", r.ITU},           {u"Continent", r.Continent}, {u"Country", r.Country},
                    {u"WAE", r.WAE},           {u"wiePref", r.wiePref},   {u"DXCC2", r.DXCC2},
                    {u"ADIFNr", Zahl(r.ADIFNr)}, {u"autore", Zahl(r.autore)},
                    {u"Prefix1", r.Prefix.substr(0, 6)},
                    {u"PrefixZus", r.Prefix.size() > 6 ? r.Prefix.substr(6, 8) : String()},
                    {u"u", String(1, static_cast<Char>(u[0] - u'0'))}, {u"Loc", r.LOC}};
        case ePrefixCty:
            // Some column names differ from the field names: CQ is filled from WAZ here, and ADIF
            // from ADIFNr in the position table.
            return {{u"Prefix", r.Prefix},     {u"DXCC", r.DXCC},           {u"CQ", r.WAZ},
                    {u"ITU", r.ITU},           {u"Continent", r.Continent}, {u"Country", r.Country},
                    {u"istPref", Zeichen(r.istPref)}, {u"ADIFNr", Zahl(r.ADIFNr)}, {u"autore", Zahl(r.autore)},
                    {u"Loc", r.LOC},           {u"seit", Datum(r.seit)},   {u"bis", Datum(r.bis)}};
        case ePrefixPos:
            return {{u"autore", Zahl(r.autore)}, {u"Prefix", r.Prefix}, {u"Menue", r.Menue}, {u"ADIF", Zahl(r.ADIFNr)}};
        case ePrefixADIFFarbe: return {{u"Nr", Zahl(r.ADIFNr)}};
    }
    // Reached only with a value outside the enumerators handled above.
    return {};
}
