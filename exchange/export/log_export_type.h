// The vocabulary that the export dialog, the export writer and the format writers share: the kinds
// of export file, their places in the dialog's list and their groups, and the settings of one
// export as the dialog shows them. Types and small pure functions only.
#pragma once

#include "core/facade/controllers.h"
#include "platform/rtl/types.h"
#include "tables/projects/project_base.h"

// The kinds of export file, in their stored order (one byte).
enum enumExportArt : Byte {
    eExportartADIF, eExportartCSV, eExportartTXT, eExportartADIFeQSL, eExportartADIFLotW, eExportartADIFQSLnet,
    eExportartCSVOnlineLog, eExportartCabrillo, eExportartEDI, eExportartSTF, eExportartADIFContest,
    eExportartCSVSota, eExportartCSVSota2, eExportartCSVSota3, eExportartDARCQSL, eExportartADIFClubLog,
    eExportartADIFQRZ, eExportartADIFWebDB3, eExportartADIFWebDB4, eExportartADIFWebDB5,
};
inline constexpr Integer kExportArtAnzahl = 20;

// The dialog's list shows the kinds in an order of its own; the position is what the dialog and the
// stored settings keep. Kinds 17 to 19 are not listed and carry the positions 100 to 102; any other
// position gives eExportartADIF.
Integer ExportArt2ArtIndex(enumExportArt art);
enumExportArt ArtIndex2ExportArt(Integer index);
// The caption of a list position (0 to 16), through the dictionary where it is German; empty for
// the unlisted kinds.
String ExportArtCaption(Integer index);
// The file extension of a kind, with its dot (".adi", ".csv", ".txt", ".cbr", ".edi", ".stf").
String ExportArtEndung(enumExportArt art);

// The groups that decide how a column is formatted.
bool IstADIFArt(enumExportArt art);
// The kinds whose file starts with the full ADIF header (the ADIF kinds without contest ADIF).
bool IstADIFKopfArt(enumExportArt art);
bool IstCSVArt(enumExportArt art);
bool IstSotaArt(enumExportArt art);
// The web QSO-exchange service a kind belongs to; false for kinds of no service.
bool ExportArt2WebDB(enumExportArt art, enumExternWebdb& dienst);

// The settings of one export as the dialog shows and edits them. The controller keeps one per run,
// zeroed before its defaults are applied.
struct TLogExportEingRec {
    bool checkqslsent_visible = false;
    bool cqslsent_visible = false;
    Integer eart_itemindex_ = 0;
    String ExportQSLr_s;
    String ExportQSLszuY_s;
    String ExportQSLszuN_s;
    String ExportQSLszuX1_s;
    String ExportQSLszuX2_s;
    bool checkqslcomment_checked = false;
    bool checkqslcomment2_checked = false;
    bool checkqslcomment3_checked = false;
    bool checkqslcomment4_checked = false;
    bool checkfsk_checked = false;
    bool checkqslsent_checked = false;
    bool btnStartkv4_enabled = false;
    Char cqslsent_text = 0;
    String lletztdatum_s;
    String seqslnicht_s;
    String dvon_s;
    bool lletztdatum_visible = false;
    String dbis_s;
    bool eExportDatei_enabled = false;
    bool btnaendernkv4_visible = false;
    bool eArt_enabled = false;
    bool btnFeldAuswahl_enabled = false;
    bool btnaendernkv4_enabled = false;
    bool btnholenkv4_visible = false;
    bool btnspeichernkv4_visible = false;
    bool lQSLrzuY_visible = false;
    bool lQSLszuY_visible = false;
    bool lQSLszuX_visible = false;
    bool lEinstellungen_visible = false;
    bool eqsls_visible = false;
    bool eqslr_visible = false;
    bool checkqslnicht_checked = false;
    bool checkfsk_visible = false;
    bool dvon_visible = false;
    bool dbis_visible = false;
    String ldatum_s;
    String Exportdatei;
    Integer exportvon = 0;
    Integer exportbis = 0;
    bool checkendzeit_checked = false;
    Byte rexportnach_b = 0;
    String eexportnach_s;
    bool nach_vis = false;
    bool checkoptionenimmer_b = false;
    bool checkendzeit_visible = false;
    bool checkstationcallsign_checked = false;
    bool checkstationcallsign_visible = false;
    String estationcallsignzusatz_s;
    bool checkft4varasubmode_visible = false;
    bool checkft4varasubmode_checked = false;
};
