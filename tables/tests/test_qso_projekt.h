// A logbook project for the QSO tests: the field list of a new own logbook (format 9), or an
// old-format logbook (format 5, program "KORVANE").
#pragma once

#include "tables/qso/qso_typen.h"

#include <map>

// Keeps a project entirely in memory: counters and item positions live in maps, and a save is only
// recorded. The data members are public so that a test can prepare the field list or look at what
// was saved.
class TTestProjekt : public TQSOProjekt {
public:
    explicit TTestProjekt(Byte typ = 9, String programm = u"KORVANE7", bool auswertung = false)
        : typ_(typ), programm_(std::move(programm)) {
        struct E {
            Byte nr, key;
            const char16_t* name;
            Byte intern;
        };
        // The order counts, because the constructor replaces entries by position. Number 0 marks
        // an unused place.
        const E std[] = {
            {2, 14, u"Call", 0}, {1, 8, u"Datum", 0}, {44, 0, u"UTC", 0}, {37, 0, u"End", 0}, {16, 0, u"Mode", 0},
            {18, 0, u"Freq1", 0}, {41, 0, u"Freq2", 0}, {6, 6, u"Locator", 0}, {30, 0, u"RSTs", 0},
            {31, 0, u"RSTr", 0}, {19, 0, u"Name", 0}, {20, 0, u"QTH", 0}, {13, 0, u"QSLs", 0}, {12, 0, u"QSLr", 0},
            {3, 6, u"DXCC", 0}, {7, 8, u"DOK", 0}, {10, 6, u"IOTA", 0}, {4, 2, u"WAZ", 0}, {21, 2, u"ITU", 0},
            {5, 2, u"Kontinent", 0}, {8, 2, u"US-State", 0}, {9, 10, u"US-County", 0}, {11, 6, u"WAE", 0},
            {35, 6, u"SAT", 0}, {36, 7, u"QSLvia", 0}, {59, 8, u"Nummer", 0}, {29, 0, u"Remarks", 0},
            {66, 0, u"Lognotiz", 0}, {48, 0, u"RST WKD", 0}, {45, 14, u"WKD", 0}, {42, 0, u"Eig.Loc", 0},
            {32, 0, u"Eig.PWR", 0}, {33, 0, u"Eig.Ant", 0}, {34, 0, u"Eig.TRX", 0}, {38, 6, u"Special", 0},
            {60, 6, u"L 1", 0}, {61, 6, u"L 2", 0}, {62, 6, u"L 3", 0}, {63, 6, u"L 4", 0}, {64, 6, u"L 5", 0},
            {65, 6, u"L 6", 0}, {69, 6, u"LDK", 0}, {68, 6, u"KM", 0}, {46, 6, u"LCZus", 1}, {49, 0, u"LocPref", 1},
            {47, 1, u"Selektiert", 1}, {22, 0, u"FESTDXCC", 1}, {0, 0, u"res", 0}, {0, 0, u"res", 0}, {0, 0, u"res", 0},
            {75, 6, u"L 7", 0}, {76, 6, u"L 8", 0}, {77, 6, u"L 9", 0}, {78, 6, u"L 10", 0}, {83, 8, u"Datum ESC", 0},
            {87, 0, u"res", 1},
        };
        for (const E& e : std) felder_.push_back(TQSOLBFeld{e.nr, e.key, e.name, e.intern});
        // Positions 47 to 49 are the three spare entries after field 22. An entry inserted before
        // them in the list would shift them, and these lines would then overwrite real fields.
        if (auswertung) {
            felder_[47] = {70, 8, u"Eingreicht", 0};
            felder_[48] = {71, 8, u"Bestätigt", 0};
            felder_[49] = {72, 8, u"Gesperrt", 0};
        }
    }
    Integer getAutore() const override { return nr_; }
    // A counter never set reads as 0. The lookup uses find, so reading adds no entry to the map.
    Integer getZaehler(enumQSOZaehler z) const override {
        auto it = zaehler_.find(z);
        return it == zaehler_.end() ? 0 : it->second;
    }
    void setZaehler(enumQSOZaehler z, Integer n) override { zaehler_[z] = n; }
    // As with the counters, an unknown kind gives 0 and leaves the map unchanged.
    Integer getItemindex(enumQSO k) const override {
        auto it = slots_.find(k);
        return it == slots_.end() ? 0 : it->second;
    }
    void setItemindex(enumQSO k, Integer i) override { slots_[k] = i; }
    // Writes nothing and always succeeds. It counts the call, keeps the reason and copies the
    // counters, so a test can tell a counter that was merely set from one that was set before the
    // last save.
    bool Change(enumDBChangeTyp, const String& trace) override {
        ++gespeichert_;
        letzterGrund_ = trace;
        gespeicherteZaehler_ = zaehler_;
        return true;
    }
    Byte DateiTyp() const override { return typ_; }
    String ZuvuzevProgramm() const override { return programm_; }
    bool SWLMode() const override { return swl_; }
    // Returns the list itself, so a change a test makes to felder_ shows at the next read.
    const std::vector<TQSOLBFeld>& Feldliste() const override { return felder_; }
    String DXCCSetupQSLr() const override { return u"JY"; }

    // Adds an entry for a field number (tests of fields outside the standard list).
    void neuesFeld(Byte nr) { felder_.push_back(TQSOLBFeld{nr, 0, u"x", 0}); }
    // Clears the number but keeps the entry, so that the positions of the fields behind it do not
    // move. Each entry with this number is cleared.
    void entferneFeld(Byte nr) {
        for (auto& f : felder_)
            if (f.Wert == nr) f.Wert = 0;
    }

    std::vector<TQSOLBFeld> felder_;
    bool swl_ = false;
    Integer nr_ = 12;
    // The second map holds the counters as they stood at the last Change; it is empty until then.
    std::map<enumQSOZaehler, Integer> zaehler_, gespeicherteZaehler_;
    std::map<enumQSO, Integer> slots_;
    int gespeichert_ = 0;
    String letzterGrund_;

private:
    Byte typ_;
    String programm_;
};
