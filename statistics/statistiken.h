// ToStatistiken: the program-wide statistics object. It names the statistic kinds (one kind out of
// a set, the stored letter of a kind, the display texts in seven forms) and keeps the caches of
// the evaluations between their calls. Everything here runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "tables/small/statistik_typen.h"

#include <memory>

class TStringList;

class ToStatistiken {
public:
    ToStatistiken();
    virtual ~ToStatistiken();
    ToStatistiken(const ToStatistiken&) = delete;
    ToStatistiken& operator=(const ToStatistiken&) = delete;

    // The one kind a set stands for, by a fixed priority; stDXCC when it holds none.
    enumStatTyp GetStatTypFromSet(enumsetStatTyp was) const;
    // The stored letter of a kind; 0 for the modifiers, the overview and stNone.
    char16_t GetStatChar(enumStatTyp was) const;
    // The letter of the kind GetStatTypFromSet picks ("X" for the empty set).
    char16_t GetStatCharSet(enumsetStatTyp was) const { return GetStatChar(GetStatTypFromSet(was)); }
    // The display text of a statistic in form typ 0 to 6 (name, the two captions "current" /
    // "all", inside a phrase, singular, plural); empty for forms from 7 on.
    String GetStatString(enumsetStatTyp was, Byte typ) const;

    // Period names and numbers of the chart settings: 0 "Stunden" … 5 "Jahre"; ZR names 1
    // "Wochentage" instead of "Tage". Unknown numbers give "Jahre", unknown names 5.
    static String i2Zeitraum(Integer i, bool ZR);
    static Integer Zeitraum2i(const String& s);

    // Drops the kept lists of the cumulative evaluations.
    void LoescheKummulativ();

    std::unique_ptr<TStringList> tsaltwert_conf;
    std::unique_ptr<TStringList> tsaltwert_wkd;
    Integer Datumalt_wkd = 0;
    Integer Datumalt_conf = 0;
    std::unique_ptr<TStringList> tsergebnisreportstat;
    enumsetStatTyp altwas = 0;
    String altstatdxcc, altsuchbaender, altsuchmodi, altstatbestaetigtzeichen;
    Integer altprojectnr = 0;
    bool altreporteinzelmodi = false;
    String altseinzelmodi;
    bool altaufkarte = false;
    Integer altDatumvon = 0;
    Integer altDatumbis = 0;
    bool altnurneuechecked = false;
    bool altmitdeleted = false;
    bool altnurbestaetigtIOTADOK = false;
    // Stop request of long list evaluations (the statistics window sets and clears it).
    bool GlobReportStop = false;
    std::unique_ptr<TStringList> tsDatumFeldQSL;
};

extern ToStatistiken* oStatistiken;
// The program-wide object, made by the module statistics.zaehler.
ToStatistiken& Statistiken();
