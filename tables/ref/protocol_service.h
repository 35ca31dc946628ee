// The program-wide protocol object: the service object through which parts of the program that
// are no device or service objects themselves write their protocol lines into
// "rs232Protokoll.TXT" (start and stop steps, "in"/"out" marks, caught exceptions).
#pragma once

#include "foundation/ssobject.h"

class TProtSS : public Tssobject {
public:
    // One protocol line for s when protocol logging is on or erzwingen is set; never reports an
    // error.
    void ProtFile(const String& s, bool erzwingen = false) { ssProt(s, erzwingen); }
};

// The program-wide protocol object.
// Created and freed by the module tables.ref.
TProtSS& ProtSS();
extern TProtSS* oProtSS;
