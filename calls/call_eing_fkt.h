// TDatenCallCBEingFkt: the table work behind the call list entry window: the call note, the
// call-book program's data for the dialog, the last call-book result into the entry or the note,
// the QSOs of a call from all logbooks, and the placing of a QSL picture in its panel. One
// program-wide object, made when this module starts and freed when it ends; no state of its own
// between calls (UI thread only).
#pragma once

#include "platform/rtl/types.h"

class TdbCall;
class TStrings;

// The contents of the call list entry window between its controller and the window.
struct TDatenCallCBEingRec {
    bool NeuAendern = false;
    String eCall_text;  // the call the call-book look-up takes (the entry's call)
    String eCLCall_text, eCLName_text, eCLDOK_text, eCLLoc_text, eCLBirth_text, eCLAGCW_text, eCLDIG_text, eCLMF_text;
    String eCLExcall_text;
    String eCLM_text[11];  // M1 to M10 at 1 to 10
    String eCLEmail_text, eCLWeitere_text, eCLLDK_text, eCLQTH_text, eCLQSLvia_text, eCLCallBem_text;
    String eCLOp_text[11];  // Op1 to Op10 at 1 to 10
    String MemoCallNotiz_Text;
    String eCBQTH_text, eCBCity_text, eCBZIP_text, eCBState_text, eCBCounty__text, eCBCountry_text;
    String eCBLicClass_caption, eCBLicIssue_caption, eCBLicExp_caption, eCBIOTA_text;
    String eCBLong_caption, eCBLat_caption, eCBAreaCode_caption, eCBTimezone_caption, eCBBirth_caption;
    String lcl_mail_caption, lcl_web_caption;
};

// Where a picture stands in its panel: size, position and whether it is stretched.
struct TBildPlatz {
    Integer Width = 0, Height = 0, Top = 0, Left = 0;
    bool Stretch = true;
};
// The place of a picture of bildW × bildH in a panel of panelW × panelH.
TBildPlatz BildImPanel(Integer bildW, Integer bildH, Integer panelW, Integer panelH);

class TDatenCallCBEingFkt {
public:
    String GetCallNotiz(const String& call);
    // Stores the note; an empty note removes the call's note record.
    void SaveCallNotiz(const String& call, const String& notiz);
    // Fills the call-book fields from the call-book program; unchanged when none is set up or it
    // does not know the call.
    void GetCallbookCB(bool MitMeld, TDatenCallCBEingRec& rec);
    // The last call-book result into the entry in db, which is stored.
    void DatenAusCallbook(TdbCall& db);
    // The last call-book result into the call's note (after asking); the entry is stored.
    void CallbookInNotizSpeichern(TdbCall& db);
    // One line per QSO of the call from every logbook, in the order of the logbook list.
    void FuelleLogListe(const String& call, TStrings& liste);
    // One line of the QSO list: date, time, mode, band, QSL sent and received, locator, name (at
    // most 20 characters), QTH and the logbook's name.
    static String LogZeile(const String (&werte)[9], const String& logbuch);
};

TDatenCallCBEingFkt& DatenCallCBEingFkt();
void ErstelleDatenCallCBEingFkt();
void EntferneDatenCallCBEingFkt();
