// The string driver seam: one text file as a list of comma-separated lines. The QSO table layer
// supplies the implementation and registers its factory and name lookup (SetStrDriverFabrik);
// without it, opening a string-driver table fails (result 2).
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class StrDriver {
public:
    virtual ~StrDriver() = default;
    virtual bool Erste(Integer index) = 0;
    virtual bool Letzte(Integer index) = 0;
    virtual bool Naechste(Integer spalte) = 0;
    virtual bool Vorige(Integer spalte) = 0;
    virtual bool Finde(Integer spalte, const String& was) = 0;
    virtual bool Search(Integer spalte, const String& was) = 0;
    virtual bool Change() = 0;
    virtual bool Add() = 0;
    virtual void Clear() = 0;
    virtual bool Loesche(bool naechster) = 0;
    virtual bool LeereTabelle() = 0;
    virtual Integer UsedRecs() = 0;
    virtual bool getrecbyrefnr(Integer Ref) = 0;
    virtual bool Verschiebe(const String& Ziel) = 0;

    String DateiName;
    Integer IFDAnzahl = 0;  // further opens of the same file by name
};

struct TStrDriverFabrik {
    std::function<StrDriver*(const String& DateiName)> create;            // a new driver, owned by the caller
    std::function<StrDriver*(const String& Name)> IFDGetDriverByName;     // a registered driver or none
};
void SetStrDriverFabrik(TStrDriverFabrik f);
const TStrDriverFabrik& StrDriverFabrik();
