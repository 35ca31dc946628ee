// The keyer's text sets: the default texts of the three sets ("Contest", "QSO-Betrieb",
// "DXpedition") for the keys F1 to F11, reading one key's text from a set's stored line, and the
// test whether a set is empty. TCWKeyerEingFkt is made and freed by the module devices.keyer.
#pragma once

#include "core/settings/setup_geraete.h"
#include "platform/rtl/types.h"

// The stored default line of set 1, 2 or 3; empty for any other number. Pure.
String KeyerStandardZeile(Byte nr);
// The text of key k (1 to 12) of a set's line: field k, split at ";", trimmed, one pair of
// enclosing double quotes removed; inner blanks kept. Any thread.
String KeyerText(const String& zeile, Integer k);
// The line holds no text: with every ";" a blank, it trims to nothing. Pure.
bool KeyerSatzLeer(const String& zeile);

// The fields of one set in the keyer settings: set 1 for 0 and 1, set 2 for 2, set 3 otherwise.
struct TKeyerSatz {
    String* texte;
    Arr1<String, 12>* kuerzel;
    Arr1<bool, 12>* frei;
    Arr1<bool, 12>* merken;
    Arr1<String, 12>* temp;
    Byte* autoA;
    Byte* autoE;
};
TKeyerSatz KeyerSatz(ToSetupGeraeteKeyer& k, Integer schema);

class TCWKeyerEingFkt {
public:
    // Writes the defaults of set Nr (1, 2 or 3) into the device settings at once: line, labels,
    // F11's input and remember flags, the two automatic keys; any other Nr changes nothing.
    // UI thread.
    void ResetTexte(Byte Nr);
};

extern TCWKeyerEingFkt* oCWKeyerEingFkt;
TCWKeyerEingFkt& CWKeyerEingFkt();
