// The record class of a table of named settings in the user's settings database (the log search's
// settings, the QSO selection's sets): one row image per name, led by dele, Art, Name (50
// characters) and Bemerkung (200 characters, Windows-1252) and followed by the table's own values,
// keyed by the name, which the indexed file pads with blanks or cuts to 20. The layout object of
// such a table hands Schluessel and Zuordnen to its driver; the table class derived from
// TdbNamensWerte adds the accessors of its own values. UI thread, as every table object.
#pragma once

#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"
#include "storage/table_family.h"

#include <cstring>

template <class Bild, class L, L*& o>
class TdbNamensWerte : public TdbFamilie<L, o> {
public:
    TdbNamensWerte(int art, enumTreiberTyp treiberTyp) : TdbFamilie<L, o>(art, treiberTyp) {
        this->Bilder(iRecBild, neuRecBild);
    }

    // The name; for the indexed file padded with blanks or cut to 20.
    String getHauptKeyStr() override {
        const String n = NameAus(iRecBild);
        return this->TreiberTyp == eTreiberIsam ? NameKey(n) : n;
    }
    Byte getHauptKeyNr() override { return 1; }

    bool Add() { return this->AddBild(eDBAddStd); }
    bool Change() { return this->getDB() && this->ChangeBild(eDBChangeStd); }
    // Empties the driver's record and both images.
    void Clear() {
        if (this->getDB()) this->ClearPrim();
        std::memset(static_cast<void*>(&iRecBild), 0, sizeof(Bild));
        std::memset(static_cast<void*>(&neuRecBild), 0, sizeof(Bild));
    }
    // The row with exactly this name (for the indexed file its 20-character key) into both images.
    bool FindeName(const String& name) {
        if (!this->getDB()) return false;
        return this->FindeSatz(this->TreiberTyp == eTreiberIsam ? NameKey(name) : name, 1, true, eDBLimit1, String());
    }

    String Name() const { return NameAus(neuRecBild); }
    void setName(const String& s) { neuRecBild.Name.Assign(StringToAnsi(s.substr(0, 50))); }
    String Bemerkung() const { return AnsiToString(neuRecBild.Bemerkung.view()); }
    void setBemerkung(const String& s) { neuRecBild.Bemerkung.Assign(StringToAnsi(s.substr(0, 200))); }
    Byte Art() const { return neuRecBild.Art; }
    void setArt(Byte b) { neuRecBild.Art = b; }

    // For the layout object's driver: the key of a row image (key 1, the name) and the columns the
    // SQLite table keeps beside the image.
    static String Schluessel(const void* rec, Integer keynr) {
        return keynr == 1 ? NameKey(NameAus(*static_cast<const Bild*>(rec))) : String();
    }
    static void Zuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
        if (!InBuffer) F.SetWert(String(u"Name"), NameAus(*static_cast<Bild*>(buf)));
    }

protected:
    static String NameAus(const Bild& r) { return AnsiToString(r.Name.view()); }
    static String NameKey(const String& s) { return Strings().PadCut(s, 20, true); }

    Bild iRecBild{}, neuRecBild{};
};
