// The column list of an SQLite table: one entry per stored column with its SQL type, its
// constraint text and its current value (the transfer value between record buffer and row).
#pragma once

#include "platform/rtl/types.h"

#include <string_view>
#include <vector>

struct TSqLiteFeld {
    String Name;
    String Feldtyp;     // SQL type, or "AUTOKEY" for the layout's auto-number field
    String Schluessel;  // constraint written behind the type; "KEY" adds none
    String Wert;
    bool inaktiv = false;
    // The value is not yet taken from the row read last (see TSqliteFelder::Nachlesen); Spalte
    // is its column in the result that row came from.
    bool offen = false;
    Integer Spalte = -1;
};

class TSqliteFelder {
public:
    TSqliteFelder() { arr.reserve(100); }
    // A copy takes the values as they are and no reader of open ones (it has no row behind it).
    TSqliteFelder(const TSqliteFelder& o);
    TSqliteFelder& operator=(const TSqliteFelder& o);

    // Columns read on demand: a row read may leave values open (TSqLiteFeld::offen). The first
    // read of an open value through get, getWert or Vollstaendig calls Nachlesen, which must fill
    // the value (and may fill others) and clear their open marks. Set by the driver that owns
    // the column list; called on the thread that reads the values, which is the driver's thread.
    using PNachlesen = void (*)(void* ctx, TSqliteFelder& felder, Integer pos);
    void SetNachlesen(PNachlesen p, void* ctx) {
        nachlesen_ = p;
        nachlesenCtx_ = ctx;
    }
    Integer Offene() const { return offene_; }
    // Marks the value at pos (from 1) as open, to be taken from column spalte of the current row.
    void SetzeOffen(Integer pos, Integer spalte);
    // The value at pos is known (or set): no longer open.
    void Geschlossen(TSqLiteFeld& f) {
        if (f.offen) {
            f.offen = false;
            --offene_;
        }
    }
    // Fills every open value (before the values are used as a whole, such as for a write).
    void Vollstaendig() const;
    // Drops every open mark; the values stay empty (a new row is about to be read).
    void OffeneVerwerfen();

    void add(const String& Name, const String& FeldTyp, const String& Schluessel);
    // Entry at position index (from 1), or nullptr past the count.
    TSqLiteFeld* get(Byte index);
    const TSqLiteFeld* get(Byte index) const;
    Byte getLen() const { return static_cast<Byte>(MaxIndex & 0xFF); }

    void SetWert(Byte index, const String& Wert);
    // The value at index as the text of a Windows-1252 string.
    void SetWertAnsi(Byte index, std::string_view ansi);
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
    // Counts the changes of the set of columns, their names or types (add, SetTyp, assignment):
    // a plan made from the columns holds while this answers the same.
    Integer Aufbau() const { return aufbau_; }

    std::vector<TSqLiteFeld> arr;
    Integer MaxIndex = 0;
    String sAlleFelder;
    String sAlleParams;
    bool BlobVorhanden = false;
    Integer FeldIndexAutoKey = 0;
    Integer FeldIndexrowID = 0;

private:
    bool Uebersprungen(Integer pos) const;
    // Fills the open value at pos (from 1) if it is open.
    void Hole(Integer pos) const;

    PNachlesen nachlesen_ = nullptr;
    void* nachlesenCtx_ = nullptr;
    Integer offene_ = 0;
    Integer aufbau_ = 0;
};

// SQL type of a column descriptor type ("longint" -> "INTEGER", "string[30]" -> ...).
String SqlTypAusDeskriptor(const String& typ);
