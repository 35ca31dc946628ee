// The program areas of the main window's module switch.
#pragma once

#include "platform/rtl/types.h"

// Each value is written out, so moving a line or adding an area leaves the other numbers
// unchanged. They run from 0 to 19 without a gap, so the next free one is 20.
enum enumHauptModul : Byte {
    eHauptModul_Sonst = 0,
    eHauptModul_Startseite = 1,
    eHauptModul_WebQSOAustausch = 2,
    eHauptModul_Baken = 3,
    eHauptModul_QSLUebersicht = 4,
    eHauptModul_QSLBibliotheken = 5,
    eHauptModul_Chat = 6,
    eHauptModul_Sat = 7,
    eHauptModul_Dateneditoren = 8,
    eHauptModul_Abgleich = 9,
    eHauptModul_Log = 10,
    eHauptModul_LE = 11,
    eHauptModul_LC = 12,
    eHauptModul_Update = 13,
    eHauptModul_Cluster = 14,
    eHauptModul_Diplom = 15,
    eHauptModul_Statistik = 16,
    eHauptModul_Label = 17,
    eHauptModul_Karten = 18,
    eHauptModul_Contest = 19,
};
