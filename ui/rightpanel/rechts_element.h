// The element record of a right-hand panel and its enumerations.
#pragma once

#include "core/facade/haupt_module.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <optional>
#include <vector>

// Area of the panel that holds an element.
enum enumRechtsCtrlWo : Byte {
    eRechtsCtrlEinstellungenOben = 0,
    eRechtsCtrlEinstellungenMitte = 1,
    eRechtsCtrlEinstellungenUnten = 2,
    eRechtsCtrlHilfeOben = 3,
    eRechtsCtrlHilfeUnten = 4,
    eRechtsCtrlInfosOben = 5,
    eRechtsCtrlInfosUnten = 6,
    eRechtsCtrlSuchergebnis = 7,
    eRechtsCtrlTop = 8,
};

// Type of the bound variable.
enum enumRechtsCtrlType : Byte {
    eRechtsCtrlbyte = 0,
    eRechtsCtrlInteger = 1,
    eRechtsCtrlLongint = 2,
    eRechtsCtrlShortString = 3,
    eRechtsCtrlString = 4,
    eRechtsCtrlColor = 5,
    eRechtsCtrlReal = 6,
    eRechtsCtrlSingle = 7,
    eRechtsCtrlDouble = 8,
    eRechtsCtrlChar = 9,
    eRechtsCtrlAnsiChar = 10,
    eRechtsCtrlAnsistring = 11,
    eRechtsCtrlBoolean = 12,
    eRechtsCtrlBitmap = 13,
};

// Kind of control.
enum enumRechtsCtrlFeldTyp : Byte {
    eRechtsCtrlFeldtypNone = 0,
    eRechtsCtrlCheckbox = 1,
    eRechtsCtrlChecklistBox = 2,
    eRechtsCtrlRadiobutton = 3,
    eRechtsCtrlRadiogroup = 4,
    eRechtsCtrlEdit = 5,
    eRechtsCtrlLabelEdit = 6,
    eRechtsCtrlMemo = 7,
    eRechtsCtrlLabel = 8,
    eRechtsCtrlSwitch = 9,
    eRechtsCtrlLabelSwitch = 10,
    eRechtsCtrlComboedit = 11,
    eRechtsCtrlLabelComboedit = 12,
    eRechtsCtrlComboauswahl = 13,
    eRechtsCtrlLabelComboauswahl = 14,
    eRechtsCtrlLabelCheckbox = 15,
    eRechtsCtrlDatum = 16,
    eRechtsCtrlLabelDatum = 17,
    eRechtsCtrlPanel = 18,
    eRechtsCtrlBtn = 19,
    eRechtsCtrlLink = 20,
    eRechtsCtrlFarbfeld = 21,
    eRechtsCtrlSchriftfeld = 22,
    eRechtsCtrlLabelChecklistBox = 23,
    eRechtsCtrlDoppelListBox = 24,
    eRechtsCtrlEditgrid = 25,
    eRechtsCtrlLabelListBox = 26,
    eRechtsCtrlChecklistGrid = 27,
    eRechtsCtrlLabelRadiogroup = 28,
    eRechtsCtrlImage = 29,
    eRechtsCtrlVirtImage = 30,
    eRechtsCtrlQSOFensteraufteilung = 31,
    eRechtsCtrlControlList = 32,
    eRechtsCtrlListBox = 33,
    eRechtsCtrlSucheEdit = 34,
    eRechtsCtrlTabelle = 35,
    eRechtsCtrlShape = 36,
    eRechtsCtrlKarte = 37,
    eRechtsCtrlStattabelle = 38,
    eRechtsCtrlEuleSchalter = 39,
};

// Role of an element in the panel's structure.
enum enumRechtsCtrlFeldAttribut : Byte {
    eRechtsCtrlFeldAttributNone = 0,
    eRechtsCtrlGruppe = 1,
    eRechtsCtrlGruppeBtn = 2,
    eRechtsCtrlEndGruppe = 3,
    eRechtsCtrlKapitel = 4,
    eRechtsCtrlKapitelBtn = 5,
    eRechtsCtrlUeberschrift = 6,
    eRechtsCtrlInternLink = 7,
    eRechtsCtrlAbsatz = 8,
    eRechtsCtrlBedeutend = 9,
    eRechtsCtrlStd = 10,
    eRechtsCtrlAufzaehlungLinks = 11,
    eRechtsCtrlAufzaehlungRechts = 12,
    eRechtsCtrlAnmerkung = 13,
    eRechtsCtrlGruppeLink = 14,
};

enum enumRechtsCtrlLayout : Byte {
    eRechtsCtrlLayoutStd = 0,
    eRechtsCtrlLayout2 = 1,
    eRechtsCtrlLayout3 = 2,
    eRechtsCtrlLayout4 = 3,
};

// One element of a panel description. Copies are deep (texts and the edit-grid values).
struct TRechtsCtrlRec {
    enumRechtsCtrlWo wo = eRechtsCtrlEinstellungenOben;
    void* varpointer = nullptr;
    enumRechtsCtrlType vartype = eRechtsCtrlbyte;
    Integer maxlaenge = 0;
    enumRechtsCtrlFeldTyp Feldtyp = eRechtsCtrlFeldtypNone;
    String Caption;
    String CaptionKurz;
    enumRechtsCtrlLayout Layout = eRechtsCtrlLayoutStd;
    enumRechtsCtrlFeldAttribut Feldattribut = eRechtsCtrlFeldAttributNone;
    bool enabled = false;
    bool visible = false;
    TNotifyEvent OnExit;
    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    String Zusatz;
    String Infotext;
    String Imagename_inaktiv;
    String Imagename_aktiv;
    Integer Ebene = 0;
    bool Erstellt = false;
    Integer MitGruppenschalter_ID = 0;
    // Values of an edit grid, one per row; none until the first row is added.
    std::optional<std::vector<String>> varts;
    String itemenabled;
    String itemvisible;
    Integer NurGruppe_ID = 0;
    Integer lastchecked = 0;
    bool nZusVisible = false;
    String hint2;
    void* varpointer2 = nullptr;
    Integer GruppeNr = 0;
    Integer KapitelNr = 0;
    String GruppeCaption;
    String KapitelCaption;
    // A masked edit (a password): the control hides its text, and the value is never put into
    // the settings index or a trace line.
    bool Maskiert = false;
};

// One entry of the recent-settings list or of a search-result list.
struct TZuletztBesuchtRec {
    String anzeigecaption_alt;
    String anzeigecaption1;
    String anzeigecaption2;
    String anzeigebildname;
    String RegEintrag;
    String grkcaption;
    Integer grknr = 0;
    enumHauptModul modulnr = eHauptModul_Sonst;
    String modulcaption;
    Integer fktnr = 0;
    String fktcaption;
    bool haupt = false;
};
