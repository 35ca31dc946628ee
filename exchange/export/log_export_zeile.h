// The text of an export file: the header of each export kind and the line of one QSO, built from
// the logbook's 72 export columns (ADIF kinds, CSV and text kinds, Cabrillo, STF and EDI). The
// export writer owns the file and calls these for one run; all on the UI thread.
#pragma once

#include "exchange/export/log_export_type.h"
#include "platform/rtl/types.h"
#include "tables/qso/qso_typen.h"

#include <array>
#include <bitset>
#include <vector>
#include <unordered_map>
#include <memory>

class TStrings;
class TdbProject;
class TdbQSO;
class TdbPrefix;
class TdbCall;

// What the writer passes for each QSO line: the kind, destination and source of the run, the
// export settings that change a line, the running number and the contest exchange choice.
struct TExportZeilenOptionen {
    enumExportArt art = eExportartADIF;
    enumExtern eWohin = eExternNichts;
    enumExportWas was = eExportWasLog;
    enumLbWas lbWas = eLbExpLog;
    bool checkqslcomment_checked = false;
    bool checkqslcomment2_checked = false;
    bool checkqslcomment3_checked = false;
    bool checkqslcomment4_checked = false;
    bool checkendzeit_checked = false;
    bool checkfsk_checked = false;
    bool checkft4varasubmode_checked = false;
    Integer lfdNr = 1;  // 1 for the first exported QSO
    String ExportQSLr_s, ExportQSLszuY_s, ExportQSLszuN_s;
    TdbPrefix* dbPrefix = nullptr;  // for the DXCC entity number; none: no DXCC field
    String RST2, RST3, RST4;        // names of the received exchange values, "---" for none
    bool NurRST = false;
    bool checkstationcallsign_checked = false;
    TdbCall* dbCall = nullptr;       // the call-list record of the QSO's call, for call-data columns
    TdbCall* dbCallNotiz = nullptr;  // the call-note record
};

// The call data the lines of one run read: the call list and the call notes, each opened once for
// the run when the logbook's export columns name one of its fields, and placed on each QSO's call
// before its line is made. UI thread.
class TExportCallDaten {
public:
    explicit TExportCallDaten(TdbProject* logbuch);
    ~TExportCallDaten();
    TExportCallDaten(const TExportCallDaten&) = delete;
    TExportCallDaten& operator=(const TExportCallDaten&) = delete;
    // Places both on the call of q (an empty record when the call has none) and hands them to o.
    void Setze(TdbQSO& q, TExportZeilenOptionen& o);

private:
    std::unique_ptr<TdbCall> call_, notiz_;
};

// The product's texts in the headers.
extern const char16_t* const kExportProgramm;     // "Korvane"
extern const char16_t* const kExportRelease;      // "5.0"
extern const char16_t* const kExportWebseite;     // the product's web page
extern const char16_t* const kExportHerstellerWeb;
extern const char16_t* const kExportSupportMail;

class TLogExportFormate {
public:
    explicit TLogExportFormate(TdbProject* logbuch);
    ~TLogExportFormate();
    TLogExportFormate(const TLogExportFormate&) = delete;
    TLogExportFormate& operator=(const TLogExportFormate&) = delete;

    // The header lines of the kind; n is the number of exchange values (STF).
    void SchreibeKopfADIF(enumExportArt art, enumExtern eWohin, TStrings& zeilen, Integer n);
    void SchreibeKopfADIFContest(TStrings& zeilen);
    void SchreibeKopfCabrillo(TStrings& zeilen);
    void SchreibeKopfSTF(TStrings& zeilen, Integer n);
    // "[REG1TEST;1]" first, the program's own lines under "[Remarks]", and "[QSORecords;0]" last,
    // whose number SetzeEDIAnzahl puts in once the QSO lines are written.
    void SchreibeKopfEDI(TStrings& zeilen, const String& eigLoc);
    static void SetzeEDIAnzahl(TStrings& zeilen, Integer anzahl);

    // The number of exchange values, 0 to 3.
    Integer AnzahlKontrollwerte(const String& RST2, const String& RST3, const String& RST4, bool NurRST);

    // The line of the QSO the table stands on: every character is one of the 8-bit code page (a
    // character it lacks is "?"), so lengths count the bytes of the file. kopfzeile gets the
    // heading line of a CSV or text file with the first QSO, anzeige the exported date. A line of
    // an ADIF kind still lacks "<EOR>", a Cabrillo line "QSO: "; empty when no column gave text.
    // The names and formats of the columns are worked out with the first line and kept while the
    // kind, source and comment switches stay the same, and so are the station call and the
    // logbook's field list: one object serves one run.
    String GetExportZeile(TdbQSO& q, const TExportZeilenOptionen& o, String& kopfzeile, String& anzeige);

    // The tag an ADIF field may carry: blanks, ":", ",", "<", ">", "{" and "}" become "_".
    static String ADIFTag(const String& name);

private:
    struct TSpalte {
        Integer g = 0;      // the field after the layout's own turns (28 to 44)
        Integer gName = 0;  // the field the column shows
        String N, U, F;
        String Nw;          // text kind: the name whose width the value takes
        // What the tag U stands for, found once for the run rather than for every QSO.
        bool istMode = false, istBand = false, hatBand = false, hatFreq = false, istZeit = false;
        bool istDXCC = false, dxccAlsPfx = false, istSatName = false, istDOK = false, istQSLr = false, istQSLs = false;
    };
    struct TPlan {
        bool gueltig = false;
        enumExportArt art = eExportartADIF;
        enumExportWas was = eExportWasLog;
        enumLbWas lbWas = eLbExpLog;
        bool c1 = false, c2 = false, c3 = false, c4 = false;
        std::array<TSpalte, 72> spalten;
        // The columns that give a field, in order (the others are passed over), and all of them.
        std::vector<Byte> belegt, alle;
        TSpalte satSpalte;  // the satellite name put into an empty column (LoTW)
        bool satSpalteDa = false, propModeDa = false, satModeDa = false;
        // Which of the five QSL kinds are LoTW and eQSL (index 1 to 5).
        std::array<bool, 6> lotw{}, eqsl{};
    };
    const TPlan& Plan(const TExportZeilenOptionen& o);
    TSpalte Benenne(Integer g, const TExportZeilenOptionen& o);
    String EigenerCall(bool lang);
    // The ADIF entity number of a DXCC prefix, looked up once per prefix and run: a log holds a
    // few hundred countries over its many QSOs.
    String ADIFNr(TdbPrefix& prefix, const String& dxcc);

    // The frequency text, band name and mode replacement of a stored value, worked out once per
    // distinct value and run: a log repeats its frequencies and modes over many QSOs.
    const String& FreqText(const String& wert, Byte nachkomma);
    const String& BandName(const String& freq);
    const std::pair<String, String>& ModeErsetzt(const String& mode);

    TdbProject* logbuch_;
    TPlan plan_;
    // The numbers of the field list of the logbook layout the lines are read through, worked out
    // with its first line.
    const TQSOProjekt* feldlisteVon_ = nullptr;
    std::bitset<256> feldliste_;
    std::unordered_map<String, String> freqText_, bandName_;
    Byte freqNachkomma_ = 0;
    std::unordered_map<String, std::pair<String, String>> modeErsetzt_;
    const TdbPrefix* adifNrVon_ = nullptr;
    std::unordered_map<String, String> adifNr_;
    // The station call of the lines (own call, and with its addition for ADIF), read once.
    bool stationDa_ = false;
    String stationCall_, stationMitZusatz_;
};

namespace kv::detail {
// The decimal digits of n (with its sign) appended to s, as IntToStr writes them, with no text between.
void HaengeZahlAn(String& s, long long n);
}  // namespace kv::detail
