// The CFD file: a fixed-width text of the confirmed DXCC entities on the ten bands from 1.8 to
// 50 MHz, per mode group (M mixed, C CW, F phone, R digital), built from the confirmed QSOs of a
// logbook or from its DXCC award entries. The statistics window shows it in the memo dialog, from
// where the operator saves it as "<call>.CFD". UI thread only.
#pragma once

#include "platform/rtl/types.h"
#include "tables/ref/mode_table.h"

#include <array>
#include <map>
#include <vector>

class TdbProject;
class TComponent;
class TdbPrefix;

// Four mark slots: 0 any mode ("M"), 1 phone, 2 CW, 3 digital; 0 = not set.
struct TCFDGruppe {
    std::array<Char, 4> slot{};
};

class TCFDDatei {
public:
    // Reads the entity names from the program's data folder (names: file path; empty = the
    // program's own "cfd/cfd_namen.csv").
    explicit TCFDDatei(const String& namen = String());

    // The CFD prefix of a logbook DXCC prefix (upper case, a few renamed).
    static String CFDPrefix(const String& prefix);
    // The six characters of a group: "----  " with M, C, F, R in columns 1 to 4.
    static String CFDGruppe(const TCFDGruppe& g);
    // The English entity name of a CFD prefix, empty when the table has none.
    String CFDLandName(const String& cfdPrefix) const;
    // Number of names read.
    size_t AnzahlNamen() const { return namen_.size(); }

    // Counts one entry: prefix, award mode, band code, confirmed (award entries count always).
    // False when it does not count (no prefix, no mode, band outside 1.8 to 50 MHz, unconfirmed).
    bool WerteEintragAus(const String& prefix, enumDXAwMode mode, Char band, bool zaehlt);
    // The text lines of the logbook (ausQSOs: its confirmed QSOs; else its DXCC award entries),
    // with a progress window owned by owner when given. False when the source cannot be read.
    bool Erstelle(TdbProject* logbuch, bool ausQSOs, std::vector<String>& zeilen, TComponent* owner);
    // The entity lines in text order, the entities of the prefix table without an entry included.
    std::vector<String> EntitaetsZeilen() const;
    // The complete text for the own call.
    std::vector<String> Text(const String& eigenesCall) const;

    // The three confirmation marks of the QSL settings (eQSL, LoTW, paper).
    struct TMarken {
        Char eqsl = u'E', lotw = u'L', papier = u'J';
    };
    static TMarken Marken();

private:
    struct TZeile {
        String dxccname;
        TCFDGruppe Mixed;
        std::array<TCFDGruppe, 10> Band;  // "a" to "j"
    };
    static String Zeile(const String& prefix, const String& name, const TZeile* z);
    // Whether the prefix table knows the entity and it is not valid today (deleted or not yet).
    bool Ungueltig(const String& prefix) const;
    bool UngueltigAktuell() const;

    std::map<String, String> namen_;
    // By CFD prefix: every distinct entity keeps its line, however many there are.
    std::map<String, TZeile> zeilen_;
    Integer heute_ = 0;
    // The prefix table while a text is built (entities of unknown validity count).
    TdbPrefix* prefix_ = nullptr;
};

// The own call sign for the logbook: the settings' call (with the country prefix when asked), or
// the logbook's own differing call when it has one.
String EigenesRufzeichen(TdbProject* logbuch, bool mitLandesprefix);

// Builds the CFD text of the logbook and shows it in the memo dialog "CFD-Datei" (saving and
// printing offered). ausQSOs: from the confirmed QSOs, else from the DXCC award entries.
void ErstelleCFDDatei(TdbProject* logbuch, bool ausQSOs, TComponent* owner);
