// The column list of an SQLite table: one entry per stored column with its SQL type, its
// constraint text and its current value (the transfer value between record buffer and row).
#pragma once

#include "platform/rtl/types.h"

#include <vector>

struct TSqLiteFeld {
    String Name;
    String Feldtyp;     // SQL type, or "AUTOKEY" for the layout's auto-number field
    String Schluessel;  // constraint written behind the type; "KEY" adds none
    String Wert;
    bool inaktiv = false;
};

class TSqliteFelder {
public:
    TSqliteFelder() { arr.reserve(100); }

    void add(const String& Name, const String& FeldTyp, const String& Schluessel);
    // Entry at position index (from 1), or nullptr past the count.
    TSqLiteFeld* get(Byte index);
    const TSqLiteFeld* get(Byte index) const;
    Byte getLen() const { return static_cast<Byte>(MaxIndex & 0xFF); }

    void SetWert(Byte index, const String& Wert);
    void SetWert(const String& Name, const String& Wert);
    String getWert(const String& Name) const;
    String getWert(Byte index) const;
    void SetTyp(Byte index, const String& Typ);
    // Empty: all active. Otherwise each column whose name does not occur in AktNamen is inactive.
    void SetInaktiv(const String& AktNamen);

    // Column names (and ":"-parameters) of every column but the auto-number column and hrowID;
    // built on first request and then kept.
    const String& AlleFelder();
    const String& AlleParams();
    // The values of the same columns as quoted SQL strings, joined by ",".
    String AlleWerte() const;

    // Position of the first column of that name, 0 when none.
    Integer IndexOf(const String& Name) const;

    std::vector<TSqLiteFeld> arr;
    Integer MaxIndex = 0;
    String sAlleFelder;
    String sAlleParams;
    bool BlobVorhanden = false;
    Integer FeldIndexAutoKey = 0;
    Integer FeldIndexrowID = 0;

private:
    bool Uebersprungen(Integer pos) const;
};

// SQL type of a column descriptor type ("longint" -> "INTEGER", "string[30]" -> ...).
String SqlTypAusDeskriptor(const String& typ);
