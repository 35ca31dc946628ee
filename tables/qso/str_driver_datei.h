// The string-list table driver: a table whose rows are the lines of one text file, kept in a list
// sorted without regard to case. A column of a row is a field of the line read as a list
// separated by ";" (ToStrings.FindeWertCSV). The file is read on first use and written back by
// Speichere (after every change with flushafterwrite, else when the driver is freed).
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "storage/str_driver.h"

#include <array>
#include <functional>
#include <memory>

// Services the driver uses; defaults: the error box of ToMessages, a plain wait.
struct TStrDriverDienste {
    std::function<void(const String& text)> Fehler;   // the error box (ToMessages.qkFehler)
    std::function<void(Integer ms)> Warte;            // Tssobject.waitms
};
void SetStrDriverDienste(TStrDriverDienste d);

class StrDriverDatei : public StrDriver {
public:
    explicit StrDriverDatei(const String& aDateiName);
    ~StrDriverDatei() override;
    StrDriverDatei(const StrDriverDatei&) = delete;
    StrDriverDatei& operator=(const StrDriverDatei&) = delete;

    bool SetIndex(Integer spalte, Integer i);
    bool Erste(Integer index) override { return SetIndex(index, 0); }
    bool Letzte(Integer index) override { return SetIndex(index, -1); }
    bool getrecbyrefnr(Integer Ref) override { return SetIndex(1, Ref); }
    Integer GetWorkRefNr() const { return Index; }
    bool Naechste(Integer spalte) override;
    bool Vorige(Integer spalte) override;
    bool Finde(Integer spalte, const String& was) override;
    bool Search(Integer spalte, const String& was) override;
    Integer UsedRecs() override;
    void Clear() override { DatenS.clear(); }
    const String& GetDatenS() const { return DatenS; }
    void SetDatenS(const String& s) { DatenS = s; }
    // False when a row equal to DatenS apart from case is there already (it becomes current and
    // keeps its text); true when the row was added or was there exactly as given.
    bool Add() override;
    // Replaces the current row by DatenS at its sorted place; false when there is no current row
    // or when DatenS equals another row apart from case (nothing changes then).
    bool Change() override;
    bool Loesche(bool naechster) override;
    bool GetFlushAfterWrite_() const { return flushafterwrite; }
    void SetFlushAfterWrite_(bool b) { flushafterwrite = b; }
    bool LeereTabelle() override;
    // Writes unsaved rows first, then copies the file to Ziel and empties this table.
    bool Verschiebe(const String& Ziel) override;

    bool Lade();
    bool Speichere();
    bool IstGeaendert() const { return ischanged; }

private:
    bool findePrim(Integer spalte, const String& was, bool exakt);
    void setzeAktuell(Integer i);

    String DatenS;
    std::unique_ptr<TStringList> TS;
    Integer Index = 0;
    bool flushafterwrite = false;
    Integer Spalte = 0;
    bool ischanged = false;
};

// The list of shared string-list drivers, looked up by file name before a new one is made.
class ToStrDriverListe {
public:
    static constexpr Integer MaxIndex = 100000;
    ToStrDriverListe() = default;
    ~ToStrDriverListe();
    ToStrDriverListe(const ToStrDriverListe&) = delete;
    ToStrDriverListe& operator=(const ToStrDriverListe&) = delete;

    // The last slot whose driver's file name equals Name exactly; none when there is none.
    StrDriver** IFDGetDriverByName(const String& Name);

    std::array<StrDriver*, MaxIndex + 1> Drivers{};
};

extern ToStrDriverListe* oStrDriverListe;
// Create and free oStrDriverListe (module start and end).
void InitStrDriverListe();
void DoneStrDriverListe();
// Hands the factory and the name lookup to the table engine (SetStrDriverFabrik); program start.
void RegistriereStrDriver();
