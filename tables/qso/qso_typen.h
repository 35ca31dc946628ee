// Kinds of QSO tables, the purposes by which callers name them, and what the QSO tables need of
// a logbook project (a narrow view that the project layer implements).
#pragma once

#include "platform/rtl/types.h"
#include "storage/project/project_tables.h"
#include "storage/table_types.h"
#include "tables/qso/qso_records.h"

#include <bitset>
#include <cstdint>
#include <vector>

enum enumQSO : Byte {
    eQSOLKV3, eQSOQKV3, eQSOLA2000, eQSOLKv3_2, eQSOLDXAW, eQSOLUndo, eQSOQA2000, eQSOQSLviaKv2,
    eQSOLogNotiz, eQSODipVorauswahl, eQSODipAuswahl, eQSODipEingereicht, eQSODipBestaetigt,
    eQSODipGesperrt, eQSOImportA98, eQSOLB6, eQSOQKv3_2,
};
using enumsetQSO = std::uint32_t;  // bit n = kind n
constexpr enumsetQSO QSOSet(enumQSO e) { return enumsetQSO{1} << e; }

enum enumLbWas : Byte {
    eLbLog, eLbQSO, eLbQSO2, eLbExpLog, eLbExpQSO, eLbExpQSO2, eLbLog2, eLbLogLCS, eLbQsoEing,
    eLbLabelLog, eLbLabelQSO, eLbFiGesamt, eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht,
    eLbFiBestaetigt, eLbFiGesperrt, eLbDXAW, eLbUndo,
};

// The record a table kind holds in its buffers.
enum class enumQSORecArt { eKeiner, eZuvuzev, eN2000, eQSLvia, eLogNotiz };
enumQSORecArt QSORecArt(enumQSO typ);

// The QSO counters of a project record.
enum enumQSOZaehler : Byte {
    eZaehlerKeiner, eZaehlerZuvuzev, eZaehlerQSO, eZaehlerVorauswahl, eZaehlerAuswahl, eZaehlerEingereicht,
    eZaehlerBestaetigt, eZaehlerGesperrt,
};

// One entry of a logbook's field list (the members the QSO tables use).
struct TQSOLBFeld {
    Byte Wert = 0;      // global field number, 0: unused entry
    Byte keylen = 0;    // width of the field's sort key; 0: no key and no key column
    String FeldName;    // display name as stored
    Byte intern = 0;    // 1: maintained by the program
};

// What the QSO tables read of a logbook project. The project layer implements it; the defaults
// give the rules of the program's own logbooks (format 9) and of old-format logbooks (format 5).
class TQSOProjekt {
public:
    virtual ~TQSOProjekt() = default;
    virtual Integer getAutore() const = 0;          // project number
    virtual Byte DateiTyp() const = 0;              // 9 own logbook, 5 old format, else positional
    virtual String ZuvuzevProgramm() const = 0;     // "KORVANE" marks the old format
    virtual bool SWLMode() const { return false; }  // listener log
    // The field list (entries 1 to 100 at indexes 0 to 99; shorter lists end early).
    virtual const std::vector<TQSOLBFeld>& Feldliste() const = 0;
    // The logbook's field list carries global field nr (a QSO stores only such fields).
    virtual bool FeldlisteHat(Integer nr) const;
    // The global field numbers the field list carries (bit nr set), for a reader that asks for
    // many of them at once; the names of the list are not looked at.
    virtual void FeldlisteNummern(std::bitset<256>& nummern) const;
    // Column name of a global field number (GlobCNr2Feldname with the column naming); empty
    // when the field has none.
    virtual String GlobCNr2Feldname(Integer nr) const;
    // Name of an extra call-book field M1..M10 (51-56, 79-82) while it is visible, else empty.
    virtual String ZusatzfeldName(Integer) const { return String(); }
    // Column definitions (52 entries) and separator of a positional logbook layout; none for
    // own logbooks. The defaults read the logbook layout when there is one.
    virtual const DBFeld* DBBlock() const;
    virtual Char Trennz() const;
    // Key counts of the logbook layout for positional formats (LBIndexe, QSOIndexe).
    virtual Integer LBIndexe() const;
    virtual Integer QSOIndexe() const;
    // DXCCSetupQSLr: characters that count as QSL confirmation for the DXCC award.
    virtual String DXCCSetupQSLr() const { return String(); }
    // GlobCNr2KeyNr_neu: key number of a field's sort key (own logbooks: counted from 5 over
    // the field-list entries with a key width); -1 when the field has none; 4 for other formats.
    virtual Integer GlobCNr2KeyNr_neu(Integer nr, bool award) const;

    // Table side (defaults: a project that keeps nothing).
    virtual bool IstTemp() const { return false; }                  // eProjectProjectTemp
    virtual bool IstAuswertung() const { return false; }            // eProjectAuswertung
    virtual bool IstLabel() const { return false; }                 // eProjectLabel
    // The project's kind (TdbProjectBase.GetTyp); the default follows the three tests above.
    virtual enumProject GetTyp() const {
        return IstTemp() ? eProjectProjectTemp : IstAuswertung() ? eProjectAuswertung : IstLabel() ? eProjectLabel : eProjectProject;
    }
    virtual Integer RefLBProject() const { return 0; }              // logbook of an award evaluation
    virtual Integer AktivesProjekt() const { return getAutore(); }  // number of the active logbook
    virtual String ImportDatei() const { return String(); }         // logbook file of an old-format logbook
    virtual String Gruppe() const { return String(); }
    virtual String Name() const { return String(); }
    virtual Integer getZaehler(enumQSOZaehler) const { return 0; }  // QSO counters
    virtual void setZaehler(enumQSOZaehler, Integer) {}
    virtual Integer getItemindex(enumQSO) const { return 0; }       // remembered slot numbers
    virtual void setItemindex(enumQSO, Integer) {}
    // TdbProject.Change: saves the project record; trace is the reason text.
    virtual bool Change(enumDBChangeTyp, const String&) { return true; }
    virtual enumDBFlushMode getFlush() const { return eDBFlushJa; }
    virtual void setFlush(enumDBFlushMode) {}
    // Field index of a global field number (own logbooks: the number; old format: the old
    // record's index; other formats: the column of the logbook layout); 0 when there is none.
    virtual Integer GlobCNr2Feldindex(Integer nr) const;
    // The logbook layout (TdbProjectBase.getLLP): key lists and counts of positional layouts;
    // none for a project without one. setLogLayout stores a changed copy (TdbProjectBase.setLL),
    // written to the project table by the next Change.
    virtual const TLZuvuzev* LogLayout() const { return nullptr; }
    virtual void setLogLayout(const TLZuvuzev&) {}
};

// The old-format field index of a global field number (0: none).
Integer GlobCNr2FeldindexN2000(Integer nr);

// The name of column definition i (1 to 52) of a positional layout as a table column: letters,
// digits and "_" only (any other character becomes "_"), so that no layout text can change the
// SQL the driver builds; empty when the definition has no name or the name is one of the
// table's own columns.
String QSOLayoutSpalte(const TQSOProjekt& projekt, Integer i);
