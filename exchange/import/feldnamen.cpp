// The names of a foreign log's columns: the definition build of a new run with the stored import
// definition of the detected program, and the normaliser that maps known names to the program's
// field names and sets the column numbers.
#include "core/settings/setups.h"
#include "exchange/import/feldnummern.h"
#include "exchange/import/import_definitionen.h"
#include "exchange/import/log_einlesen.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"

#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// Turns the column names of a foreign log into the program's field names and records which column
// feeds which field. Setze_Feldzuordnung starts from a zeroed definition, copies in what was found
// when the file was opened, lays the stored import definition over it, normalises the names and
// only then hands the result to the project. Two name tables take part: StoredName translates the
// labels of a stored definition, TNormaliser the names standing in the columns, including those
// StoredName has just written. Both change DBBlock and the field numbers of the same TLZuvuzev in
// place. Columns are counted from 1, so column c lies in DBBlock[c - 1].
std::string Gross(std::string_view s) { return StringToAnsi(Strings().AnsiUpperCase(AnsiToString(s))); }

// A column name as the normaliser stores it: trimmed of blanks and control characters, blank
// and "-" as "_".
std::string Aufgeraeumt(std::string_view s) {
    // The casts to unsigned char keep bytes above 127, such as umlauts, from counting as negative
    // and being trimmed away. " QSO-DATE " becomes "QSO_DATE"; upper and lower case stay as they
    // are.
    size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    std::string r(s.substr(a, b - a));
    for (char& c : r)
        if (c == ' ' || c == '-') c = '_';
    return r;
}

// Compares exactly, so callers pass the name in upper case, as Gross returns it.
bool Ist(const std::string& n, std::initializer_list<const char*> namen) {
    for (const char* x : namen)
        if (n == x) return true;
    return false;
}

// Works directly on the caller's definition, which must outlive the object. Spalte with one
// argument is the entry for each column; the other methods are its building blocks, apart from
// Anhaengen, which runs after all columns. ueber_ decides whether existing time and date forms,
// and the names of columns handled with byte set, are replaced.
class TNormaliser {
public:
    TNormaliser(TLZuvuzev& ll, bool ueberschreiben) : ll_(ll), ueber_(ueberschreiben) {}

    // Setze_Spalte and Setze_Spalte_Byte.
    void Spalte(Integer c, enumFeldNr f, const char* n, bool byte) {
        // A program name may stand in one column only. If another column already has it, column c
        // keeps its own name and gets no field number: with "MODE" in column 3 and "ART" in column
        // 5, column 5 stays "ART". If column c itself has the name, only the number is set.
        for (Integer i = 1; i <= 52; ++i)
            if (ll_.DBBlock[i - 1].s == std::string_view(n)) {
                if (i == c) SetzeFeldNr(ll_, f, c);
                return;
            }
        // With byte set and no overwriting, the column keeps its foreign name and just the field
        // number is recorded; "RSTR" then stays "RSTR" but still feeds fnRSTr.
        if (!byte || ueber_) ll_.DBBlock[c - 1].s = std::string_view(n);
        SetzeFeldNr(ll_, f, c);
    }
    void Feld(Integer c, enumFeldNr f) { SetzeFeldNr(ll_, f, c); }
    void Name(Integer c, const char* n) { ll_.DBBlock[c - 1].s = std::string_view(n); }
    // Without overwriting, a form the reader gave the column stays.
    void Zeit(Integer c) {
        if (!ueber_ && !ll_.DBBlock[c - 1].Format.empty()) return;
        ll_.DBBlock[c - 1].formattyp = 't';
        ll_.DBBlock[c - 1].Format = std::string_view("hh:mm");
    }

    // Looks for the column among the user's own additional fields, ten of L and then ten of M, so
    // L wins when both have the name. Their names are cleaned and upper-cased like the column's
    // before the comparison, and unnamed fields are skipped. Without loaded settings nothing
    // matches.
    bool Zusatzfeld(Integer c, const std::string& n) {
        if (!oSetups) return false;
        const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
        for (Integer i = 1; i <= 10; ++i) {
            const std::string name = Gross(Aufgeraeumt(StringToAnsi(z.L[i].Name)));
            if (!name.empty() && name == n) return Feld(c, FeldNrL(i)), true;
        }
        for (Integer i = 1; i <= 10; ++i) {
            const std::string name = Gross(Aufgeraeumt(StringToAnsi(z.M[i].Name)));
            if (!name.empty() && name == n) return Feld(c, FeldNrM(i)), true;
        }
        return false;
    }

    // The cleaned name is written back even when no rule matches. The first matching rule ends the
    // chain, so the order of the rules decides. Rules calling Name only rename the column, those
    // calling Feld only set its number, and Spalte with four arguments does both.
    void Spalte(Integer c) {
        DBFeld& d = ll_.DBBlock[c - 1];
        const std::string neu = Aufgeraeumt(d.s.view());
        d.s = neu;
        const std::string n = Gross(neu);
        if (Ist(n, {"CALL", "RUFZEICHEN", "QSL_CALL", "CALLSIGN"})) return Spalte(c, fnRufZ, "CALL", false);
        if (Ist(n, {"DATUM", "QSLDATUM", "DATE", "QSO_DATE", "QSL_DATUM"})) {
            // Only a width of 8 or 10 is accepted as a date, as in "31.12.99" or "31.12.1999". A
            // column of another width is neither renamed nor given a field number.
            if (d.anz == 8 || d.anz == 10) {
                if (ueber_ || d.Format.empty()) {
                    d.formattyp = 'D';
                    d.Format = std::string_view("dd.mm.yy");
                }
                Spalte(c, fnDatum, "QSO_DATE", false);
            }
            return;
        }
        // The time form is set before the name is checked, so a column whose name is already taken
        // elsewhere still receives it.
        if (Ist(n, {"AZEIT", "ZEIT", "GMT", "TIME_ON", "TIME_OFF", "UTC", "UTCA", "Z_VON", "VON"}))
            return Zeit(c), Spalte(c, fnUTC, "TIME_ON", false);
        // Hours and minutes in separate columns are only renamed; neither gets the field number of
        // the time.
        if (n == "H") return Name(c, "TIME_ON_H");
        if (n == "MIN") return Name(c, "TIME_ON_M");
        if (n == "DOK") return Feld(c, fnDOK);
        if (Ist(n, {"QRG2", "FREQ2"})) return Name(c, "FREQ_RX");
        if (Ist(n, {"FREQ", "FREQUENZ", "QRG", "QRG1", "MHZ"})) return Spalte(c, fnFreq, "FREQ", false);
        if (Ist(n, {"QSLAN", "EQSL", "QSLR", "QSL_RCVD", "QSLRCVD", "QR", "RESPONSE", "RESPONS", "REC", "QSL_R"}))
            return Spalte(c, fnQSLr, "QSL_RCVD", false);
        // Sets the same field number as QSL_RCVD but keeps a name of its own, so the two columns
        // do not block each other as duplicates.
        if (n == "QSL_RHO") return Spalte(c, fnQSLr, "QSL_RHO", false);
        if (Ist(n, {"QSLAB", "QSL_W", "QSLW", "GQSL", "QS", "QW", "QSLS", "QSL_SENT", "QSLSENT", "QSL_SEND", "QSLSEND",
                    "SEND", "QSL_S"}))
            return Spalte(c, fnQSLs, "QSL_SENT", true);
        if (n == "QSL_SHO") return Spalte(c, fnQSLs, "QSL_SHO", true);
        if (Ist(n, {"MODE", "ART", "BETR_ART"})) return Spalte(c, fnMode, "MODE", false);
        if (n == "SUBMODE") return Spalte(c, fnSubMode, "SUBMODE", true);
        if (Ist(n, {"LOCATOR", "LOC", "GRIDSQUARE"})) return Spalte(c, fnLocator, "GRIDSQUARE", false);
        if (Ist(n, {"SAT", "SAT_NAME", "SATNAME"})) return Spalte(c, fnSAT, "SAT_NAME", true);
        if (n == "IOTA") return Feld(c, fnIOTA);
        if (Ist(n, {"RSTR", "ERST", "RSTAN", "RPT_AN", "RRX", "ERHALTEN", "ERPT", "RST_RCVD", "RSTRCVD", "RPTE"}))
            return Spalte(c, fnRSTr, "RST_RCVD", true);
        if (Ist(n, {"RSTS", "GRST", "RSTAB", "RPT_AB", "RTX", "GRPT", "GEGEBEN", "RST_SENT", "RSTSENT", "RST_SEND",
                    "RSTSEND", "RPTG"}))
            return Spalte(c, fnRSTs, "RST_SENT", true);
        if (Ist(n, {"VIA", "QSL_VIA", "MANAGER", "QSLMGR", "QSLVIA"})) return Spalte(c, fnQSLvia, "QSL_VIA", true);
        // The new name is not looked up again within this call, so the column leaves without a
        // field number. A column that already arrives as LOGNOTIZ gets fnLogNotiz further down.
        if (n == "NOTIZ") return Name(c, "LOGNOTIZ");
        if (Ist(n, {"SPECIAL", "SPEZIAL", "SPEC", "SPEZ"})) return Name(c, "SPECIAL");
        if (Ist(n, {"REMARKS", "BEM", "ANMERKUNG", "BEMERKUNG"})) return Name(c, "COMMENT");
        if (Ist(n, {"UTCEND", "UTC_END", "UTCE", "END", "EZEIT", "ZENDE", "Z_BIS", "BIS", "ENDZEIT"}))
            return Zeit(c), Spalte(c, fnUTCEnd, "TIME_OFF", true);
        if (n == "EH") return Name(c, "TIME_OFF_H");
        if (n == "EMIN") return Name(c, "TIME_OFF_M");
        if (Ist(n, {"MYLOC", "OGRIDSQUARE", "OWN_GRIDSQU"})) return Spalte(c, fnEigLoc, "OWN_GRIDSQU", true);
        if (Ist(n, {"MYANT", "OWN_ANT", "MY_ANT", "ANT"})) return Spalte(c, fnMyAnt, "MY_ANT", true);
        if (Ist(n, {"MYTRX", "OWN_TRX", "MY_TRX", "TRX"})) return Spalte(c, fnMyTRX, "MY_TRX", true);
        if (Ist(n, {"MYPWR", "PWR", "POW", "POWER", "TX_PWR", "WATT"})) return Spalte(c, fnMyPWr, "TX_PWR", true);
        if (Ist(n, {"CALLREM", "CALLBEM", "CALLREMARKS", "CALLCOMMENT"}))
            return Spalte(c, fnCallRem, "CALLCOMMENT", true);
        if (n == "CALLNOTIZ") return Feld(c, fnCallNotiz);
        if (n == "LOGNOTIZ") return Feld(c, fnLogNotiz);
        if (Ist(n, {"USSTATE", "STATE"})) return Spalte(c, fnState, "STATE", true);
        if (Ist(n, {"USCOUNTY", "CNTY", "COUNTY"})) return Spalte(c, fnCounty, "CNTY", true);
        if (Ist(n, {"WAZ", "CQZ", "CQ"})) return Spalte(c, fnCQ, "CQZ", true);
        if (n == "NAME") return Spalte(c, fnName, "NAME", true);
        if (Ist(n, {"QTH", "ORT"})) return Spalte(c, fnQTH, "QTH", true);
        if (n == "AGCW") return Feld(c, fnAGCW);
        if (Ist(n, {"FREQ_RX", "FREQRX", "FREQ_2"})) return Spalte(c, fnFreq2, "FREQ_RX", true);
        if (Ist(n, {"BAND_RX", "BANDRX", "BAND_2", "BAND2"})) return Spalte(c, fnBand2, "BAND_RX", true);
        if (Ist(n, {"NUMMER", "NUMBER", "NO", "QSO_NR", "QSO_NO", "QSO_NUMMER", "QSO_NUMBER", "QSONUMMER", "QSONUMBER",
                    "NR"}))
            return Spalte(c, fnNr, "NUMBER", true);
        if (n == "COMMENT") return Feld(c, fnRem);
        if (Ist(n, {"RST_WKD", "RSTWKD"})) return Feld(c, fnRSTWKD);
        if (n == "WKD") return Feld(c, fnWKD);
        if (n == "EIGLOC") return Feld(c, fnEigLoc);
        if (n == "OWNTRX") return Feld(c, fnMyTRX);
        if (n == "OWNANT") return Feld(c, fnMyAnt);
        if (Ist(n, {"MY_PWR", "OWN_PWR", "OWNPWR"})) return Feld(c, fnMyPWr);
        // Stands after most built-in names and before the last few: an additional field named
        // "DIG" takes the column from the built-in one, while one named "NAME" is never reached.
        if (Zusatzfeld(c, n)) return;
        if (Ist(n, {"LDK", "AREA"})) return Feld(c, fnLDK);
        if (n == "DIG") return Feld(c, fnDIG);
        if (n == "MF") return Feld(c, fnMF);
        if (n == "EXCALL") return Feld(c, fnExCall);
    }

    // Adds columns for DXCC and the locator behind the last named column if the log has none,
    // giving them their field numbers at once.
    void Anhaengen() {
        bool dxcc = false, grid = false;
        Integer n = 0;
        for (Integer i = 1; i <= 52; ++i) {
            const std::string s = Gross(ll_.DBBlock[i - 1].s.view());
            if (s == "DXCC") dxcc = true;
            if (s == "GRIDSQUARE") grid = true;
            if (s.empty()) {
                // n remembers the first empty column and is dropped again at the next named one,
                // so gaps between named columns are not used. With columns 1 to 12 named, n ends
                // as 13: DXCC goes to 13 and GRIDSQUARE to 14. If column 52 is named, n ends as 0
                // and nothing is added.
                if (n == 0) n = i;
            } else {
                n = 0;
            }
        }
        if (n == 0) return;
        if (!dxcc && n < 52) {
            Name(n, "DXCC");
            SetzeFeldNr(ll_, fnDXCC, n);
            ++n;
        }
        // The limit leaves column 52 unused: with n at 51, DXCC still fits and the locator is left
        // out.
        if (!grid && n < 52) {
            Name(n, "GRIDSQUARE");
            SetzeFeldNr(ll_, fnLocator, n);
        }
    }

private:
    TLZuvuzev& ll_;
    bool ueber_;
};

// The column-name table of a stored definition, for column p.
void StoredName(TLZuvuzev& ll, Integer p, const String& feldname) {
    // Labels compared through exakt must match in upper and lower case, those compared through n
    // need not. A label without a rule leaves the column as the file gave it.
    DBFeld& d = ll.DBBlock[p - 1];
    const std::string exakt = StringToAnsi(feldname);
    const std::string n = Gross(exakt);
    auto setze = [&](enumFeldNr f) { SetzeFeldNr(ll, f, p); };
    auto name = [&](const char* s) { d.s = std::string_view(s); };
    auto drei = [&](const char* s, char typ, const char* fmt) {
        d.s = std::string_view(s);
        d.formattyp = typ;
        d.Format = std::string_view(fmt);
    };
    if (Ist(n, {"CALL", "RUFZEICHEN", "CALLSIGN"})) return setze(fnRufZ);
    if (exakt == "DATE DD.MM.YY") return setze(fnDatum), drei("QSO_DATE", 'D', "dd.mm.yy");
    if (exakt == "DATE MM/DD/YY") return setze(fnDatum), drei("QSO_DATE", 'D', "mm/dd/yy");
    if (exakt == "DATE DD.MM.YYYY") return setze(fnDatum), drei("QSO_DATE", 'D', "ddmmyyyy");
    if (exakt == "DATE MM/DD/YYYY") return setze(fnDatum), drei("QSO_DATE", 'D', "mmddyyyy");
    if (exakt == "UTC HH:MM") return setze(fnUTC), drei("TIME_ON", 't', "hh:mm");
    if (exakt == "UTC HH:MM:SS") return setze(fnUTC), drei("TIME_ON", 'T', "hh:mm:ss");
    if (exakt == "Z_VON" || exakt == "GMT") return setze(fnUTC), drei("TIME_ON", 'T', "hh:mm");
    if (exakt == "Z_BIS") return setze(fnUTC), drei("TIME_OFF", 'T', "hh:mm");
    if (exakt == "DOK") return setze(fnDOK);
    if (Ist(n, {"QRG (MHZ)", "FREQ", "QRG", "MHZ"})) return setze(fnFreq), name("FREQ");
    if (Ist(n, {"QSL READ", "QSLAN", "EQSL", "QSLR", "QSL_R"})) return setze(fnQSLr), name("QSL_RCVD");
    if (n == "QSL_RHO") return setze(fnQSLr), name("QSL_RHO");
    if (Ist(n, {"QSL WRITE", "QSLAB", "GQSL", "QSLS", "QSL_S"})) return setze(fnQSLs), name("QSL_SENT");
    if (n == "QSL_SHO") return setze(fnQSLs), name("QSL_SHO");
    if (n == "MODE") return setze(fnMode);
    if (n == "SUBMODE") return setze(fnSubMode);
    if (Ist(n, {"LOCATOR", "LOC"})) return setze(fnLocator), name("GRIDSQUARE");
    if (exakt == "SAT") return name("SAT_NAME");
    if (exakt == "IOTA") return setze(fnIOTA);
    // Only the name is set here. The normaliser, which runs after the stored definition has been
    // applied, recognises RST_RCVD and adds the field number; the same holds for QSL_VIA, MY_ANT
    // and TX_PWR below.
    if (Ist(n, {"RSTR", "ERST", "RSTAN", "ERPT", "RPTE"})) return name("RST_RCVD");
    if (Ist(n, {"RSTS", "GRST", "RSTAB", "GRPT", "RPTG"})) return name("RST_SENT");
    if (exakt == "QSL via" || n == "QSLMGR") return name("QSL_VIA");
    if (exakt == "Notiz") return name("LOGNOTIZ");
    if (exakt == "SPECIAL") return name("SPECIAL");
    if (exakt == "REMARKS") return name("COMMENT");
    if (exakt == "UTCend") return drei("TIME_OFF", 't', "hh:mm");
    if (exakt == "END HH:MM:SS") return drei("TIME_OFF", 'T', "hh:mm:ss");
    if (exakt == "MyLoc") return name("OGRIDSQUARE");
    if (exakt == "MyAnt") return name("MY_ANT");
    if (exakt == "MyTRX") return name("MY_TRX");
    if (exakt == "MyPWR") return name("TX_PWR");
    if (exakt == "CallRem") return name("CALLCOMMENT");
    if (exakt == "USState") return setze(fnState), name("STATE");
    if (exakt == "USCounty") return setze(fnCounty), name("CNTY");
    if (exakt == "WAZ") return setze(fnCQ), name("CQZ");
    if (n == "NAME") return setze(fnName);
    if (n == "QTH") return setze(fnQTH);
}

}  // namespace

// Goes through the columns from left to right, so of two foreign names for the same field the left
// one gets it. Appending comes last because it must see the final names: a column "LOC" has become
// GRIDSQUARE by then and no second locator is added.
void Normalisiere_Feldnamen(TLZuvuzev& ll, bool Ueberschreiben) {
    TNormaliser n(ll, Ueberschreiben);
    for (Integer c = 1; c <= 52; ++c)
        if (!ll.DBBlock[c - 1].s.empty()) n.Spalte(c);
    if (!Ueberschreiben) n.Anhaengen();
}

// Lays a stored definition over ll. An empty or unknown name leaves ll unchanged.
void Wende_Importdefinition_an(TLZuvuzev& ll, const String& name) {
    if (name.empty()) return;
    TdbImport haupt(eImport, eTreiberSQLite);
    TdbImport neben(eImportNeben, eTreiberSQLite);
    if (!haupt.FindeName(name)) return;
    const TImport r = haupt.GetRecHaupt();
    // Only positive stored numbers replace detected ones: a field found in column 4 stays there if
    // the definition holds 0, and moves to 7 if it holds 7.
    for (Integer f = 0; f < fnAnzahl; ++f)
        if (FeldNr(r, static_cast<enumFeldNr>(f)) > 0)
            SetzeFeldNr(ll, static_cast<enumFeldNr>(f), FeldNr(r, static_cast<enumFeldNr>(f)));
    Integer p = 0;
    // The rows belonging to the definition are read in sequence until one refers to another main
    // record. A row's position is its column number, so a row whose label is unknown still uses up
    // its column. Rows after the 52nd are counted but not applied.
    for (bool ok = neben.SearchHaupt(r.autore, eDBLimitAll, eDBSearchCheckedGleich); ok && neben.RefHaupt() == r.autore;
         ok = neben.Naechste(true, true)) {
        ++p;
        if (p <= 52) StoredName(ll, p, neben.Feldname());
    }
}

void TLogEinlesenFkt::Setze_Feldzuordnung() {
    TLZuvuzev ll;
    // Must come before the first assignment: it makes every value not set below 0 or empty,
    // including names and forms of unused columns.
    std::memset(static_cast<void*>(&ll), 0, sizeof ll);
    ll.DateiTyp = neuerDateiTyp;
    ll.ImportDatei = StringToAnsi(einlAssi.ImportDatei);
    ll.QSOIndexe = 1;
    ll.LBIndexe = 1;
    ll.Trennz = Trennz;
    ll.TrennzZusammen = TrennzZusammen ? 255 : 0;
    ll.ErsteZeile = ErsteZeile;
    ll.TextZeichen = Textzeichen;
    ll.Satzlaenge = iDBFHeader.SatzLaenge;
    // Copies as many bytes as einlDBBlock has, so both arrays must share their element type and
    // DBBlock must not be the smaller one.
    std::memcpy(static_cast<void*>(ll.DBBlock), einlDBBlock, sizeof einlDBBlock);
    ll.Zuvuzevprogramm = StringToAnsi(einlAssi.ImportFilterName);
    ll.IstNichtZuvuzev = einlAssi.IstKeinZuvuzev ? 255 : 0;
    for (Integer f = 0; f < fnAnzahl; ++f)
        SetzeFeldNr(ll, static_cast<enumFeldNr>(f), FeldNr(einlFeldnummern, static_cast<enumFeldNr>(f)));
    // The order matters: the stored definition has to come after the detected numbers to override
    // them, and the normaliser after both to see the names the definition assigned. Until setLL,
    // all of this happens in the local copy.
    Wende_Importdefinition_an(ll, einlAssi.ImportFilterName);
    // With overwriting on, no DXCC or locator columns are appended, so the columns remain those of
    // the file.
    Normalisiere_Feldnamen(ll, true);
    dbProjectFest->setLL(ll);
}
