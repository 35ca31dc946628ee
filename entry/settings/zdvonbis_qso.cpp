/*
 * Prepares a from/to range over a QSO list by turning the list's current sort key into the input
 * length, prompt and value type of the range. Keys other than 5, 6 and 19 leave Initialisiert
 * false.
 */
#include "entry/settings/zdvonbis_qso.h"

#include "foundation/dictionary.h"
#include "ui/browser/qkbrow.h"

TZDVonBisQSO::TZDVonBisQSO(TqkBrow* liste, TdbProject* p, TdbBase* o, const String& header, const String& zusatz)
    : TZDVonBisAlle(liste, p, o, header) {
    DatName = u"Zuvuzev";
    SaveKeyNr = 1;
    VonSprung = true;
    BisAbbruch = true;
    keinExport = true;
    sqlzusatz = zusatz;
    Initialisiert = true;
    // A null list counts as key 0 and so ends in the default branch.
    switch (liste ? liste->GetCurrentKeyNr() : 0) {
    case 5:
        PVBConst = 2;
        Laenge = 6;
        FrageName = Uebersetze(u"Call");
        VBTyp = eVonBisString;
        break;
    case 6:
        PVBConst = 1;
        Laenge = 10;
        FrageName = Uebersetze(u"Datum");
        VBTyp = eVonBisDate;
        break;
    case 19:
        PVBConst = 59;
        Laenge = 6;
        FrageName = Uebersetze(u"Nummer");
        VBTyp = eVonBisLong;
        break;
    default: Initialisiert = false; break;
    }
}
