// The colours of a spot row: the data list's colour set of a row and the data grid's colours of a
// cell, worked out from the row's format code, its state, the host and the colour scheme. UI thread
// (they read the layout engine's colours).
#pragma once

#include "core/settings/setup_cluster.h"
#include "core/settings/setup_layout.h"
#include "platform/gfx/graphics.h"

class TFDQuery;
using TDataSet = TFDQuery;

// The text colour of a format code 1..9 (the normal colour for any other).
TColor ClusterTextFarbe(Integer code, const ToSetupClusterFarben& f, TColor normal);

struct TClusterZeilenEingabe {
    const ToSetupClusterFarben& farben;
    Integer code = 0;  // format code 1..9, 0 for a blank
    bool aktuell = false;
    Byte welcherbrow = 1;
    enumFarbschema schema = eFarbschemaNo;
    TColor gridFarbe = 0xFFFFFF;
    bool mitGridMuster = false;
    bool themaMuster = false;  // the list has a theme pattern
};
// Background, alternate background, text, line, current row and its text, mouse-over and its text.
struct TClusterZeilenFarben {
    TColor B = 0, B2 = 0, T = 0, L = 0, C = 0, CT = 0, M = 0, MT = 0;
};
TClusterZeilenFarben ClusterZeilenFarbenBerechnen(const TClusterZeilenEingabe& e);

struct TClusterZellEingabe {
    const ToSetupClusterFarben& farben;
    Integer code = 0;
    Byte welcherbrow = 1;
    Word key = 1;
    enumFarbschema schema = eFarbschemaNo;
    TColor gridFarbe = 0xFFFFFF;
    bool selektiert = false;
    bool ungeradeZeile = false;
    bool mitGridMuster = false;
    bool themaMuster = false;
    bool betonung = false;  // the row's remark names a new DXCC under the emphasis rule
};
struct TClusterZellFarben {
    TColor B = 0, T = 0;  // high bytes cleared
    TFontStyles stil = 0;
};
TClusterZellFarben ClusterZellFarbenBerechnen(const TClusterZellEingabe& e);

// Whether a ZA rador's remark is emphasised: the alarm cause is shown, a band or band-and-mode
// rule is on but neither new-DXCC rule, and the remark names a new DXCC.
bool ClusterNeuesDXCCBetonung(const ToSetupClusterAlarm& a, const String& bemerkung);

// The value of a field of the data set's current (painted) row; empty without one.
String LeseFeld(TDataSet* ds, const String& feld);
