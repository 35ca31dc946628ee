/*
 * Classifies the kinds of log export and converts between a kind and its position in the selection
 * list. One table drives both conversions, while captions go by list position and the file ending,
 * the format tests and the web service go by kind. A caller holding a kind therefore converts it
 * with ExportArt2ArtIndex before asking for its caption. Nothing here keeps state.
 */
#include "exchange/export/log_export_type.h"

#include "foundation/dictionary.h"

namespace {

// List position of each kind, in the order of the enumeration.
constexpr Integer kArtIndex[kExportArtAnzahl] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 12, 13, 100, 101, 102};

}  // namespace

// A value outside the table gives position 0 instead of reading past its end.
Integer ExportArt2ArtIndex(enumExportArt art) {
    const auto i = static_cast<Integer>(art);
    return i >= 0 && i < kExportArtAnzahl ? kArtIndex[i] : 0;
}

// Searches the same table backwards: index 14 stops at a = 12, and index 12 at a = 15. Unknown
// positions fall back to plain ADIF.
enumExportArt ArtIndex2ExportArt(Integer index) {
    // A new position outside 0 to 16 and 100 to 102 needs this test widened as well as a table
    // entry, or it comes back as ADIF.
    if ((index < 0 || index > 16) && (index < 100 || index > 102)) return eExportartADIF;
    for (Integer a = 0; a < kExportArtAnzahl; ++a)
        if (kArtIndex[a] == index) return static_cast<enumExportArt>(a);
    return eExportartADIF;
}

String ExportArtCaption(Integer index) {
    switch (index) {
    case 0: return u"ADIF ";
    case 1: return Uebersetze(u"Datensätze durch Semikolon getrennt");
    case 2: return Uebersetze(u"Datensätze mit fester Feldbreite");
    case 3: return u"ADIF eQSL";
    case 4: return u"ADIF LotW";
    case 5: return u"ADIF QSLnet-Onlinelog";
    case 6: return u"CSV Korvane-Onlinelog";
    case 7: return u"Cabrillo (Contest)";
    case 8: return u"EDI (Contest)";
    case 9: return u"STF (Contest)";
    case 10: return u"ADIF (Contest)";
    case 11: return Uebersetze(u"CSV sotadata V1 (alt)");
    case 12: return u"ADIF ClubLog";
    case 13: return u"ADIF QRZ.com";
    case 14: return Uebersetze(u"CSV sotadata V2 (L2-Zusatzfeld = Gipfel)");
    case 15: return Uebersetze(u"CSV sotadata V2 (L2 = Gipfel , L3 = S2S)");
    case 16: return u"DARC-QSL";
    // Positions 100 to 102 end here too, so those kinds have an empty caption.
    default: return String();
    }
}

String ExportArtEndung(enumExportArt art) {
    switch (art) {
    case eExportartCSV:
    case eExportartCSVOnlineLog:
    case eExportartCSVSota:
    case eExportartCSVSota2:
    case eExportartCSVSota3: return u".csv";
    case eExportartTXT: return u".txt";
    case eExportartCabrillo: return u".cbr";
    case eExportartEDI: return u".edi";
    case eExportartSTF: return u".stf";
    // Covers the ADIF kinds and whatever has no case above, so a new kind with another ending
    // needs its own case.
    default: return u".adi";
    }
}

bool IstADIFArt(enumExportArt art) {
    switch (art) {
    case eExportartADIF:
    case eExportartADIFeQSL:
    case eExportartADIFLotW:
    case eExportartADIFQSLnet:
    case eExportartADIFContest:
    case eExportartDARCQSL:
    case eExportartADIFClubLog:
    case eExportartADIFQRZ:
    case eExportartADIFWebDB3:
    case eExportartADIFWebDB4:
    case eExportartADIFWebDB5: return true;
    default: return false;
    }
}

// Contest ADIF passes IstADIFArt but not this test, so the two are not interchangeable.
bool IstADIFKopfArt(enumExportArt art) { return IstADIFArt(art) && art != eExportartADIFContest; }

// Accepts the same five kinds that ExportArtEndung gives ".csv"; keep both in step.
bool IstCSVArt(enumExportArt art) {
    return art == eExportartCSV || art == eExportartCSVOnlineLog || IstSotaArt(art);
}

bool IstSotaArt(enumExportArt art) {
    return art == eExportartCSVSota || art == eExportartCSVSota2 || art == eExportartCSVSota3;
}

// dienst is written only when the result is true; otherwise it keeps the caller's value. Being
// ADIF is not enough: eExportartADIFQSLnet and eExportartDARCQSL give false.
bool ExportArt2WebDB(enumExportArt art, enumExternWebdb& dienst) {
    switch (art) {
    case eExportartADIFeQSL: dienst = eExternWebDBEQSL; return true;
    case eExportartADIFLotW: dienst = eExternWebDBLotW; return true;
    case eExportartCSVOnlineLog: dienst = eExternWebDBOnlineLog; return true;
    case eExportartADIFClubLog: dienst = eExternWebDBClubLog; return true;
    case eExportartADIFQRZ: dienst = eExternWebDBQRZ; return true;
    case eExportartADIFWebDB3: dienst = eExternWebDBDCL; return true;
    case eExportartADIFWebDB4: dienst = eExternWebDB4; return true;
    case eExportartADIFWebDB5: dienst = eExternWebDB5; return true;
    default: return false;
    }
}
