// The record buffers of a QSO table object: per record kind the loaded image (the row as last
// read or written) and the working record (filled by the caller, written by Add and Change), and
// the moves between them and a driver's record buffer. The table object (TdbQSOBase) holds one.
#pragma once

#include "platform/rtl/types.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_typen.h"

class TQSOPuffer {
public:
    explicit TQSOPuffer(enumQSO typ) : Typ(typ) {}

    enumQSO GetTyp() const { return Typ; }

    // Zeroes both buffers of the kind (eQSOLB6: the QSO buffers; kinds without records: none).
    // `nurListe` (QSO records of format 9, whose field list ends at LBLaenge with zeros behind
    // it): only the bytes the buffers may hold are cleared, not the whole 8 KB.
    void Clear(bool nurListe = false);
    // Copies the working record into a driver buffer of at least RecGroesse() bytes; answers the
    // length to write (23 + LBLaenge for QSO records, 0 for "the whole record"), -1 when the kind
    // has no Add or Change. `zielLeer` (QSO records of format 9 into a buffer that holds zeros):
    // only the image is copied.
    Integer ArbeitsRecNach(void* ziel, bool zielLeer = false) const;
    // After a successful Add: a QSO record takes the new row number; the loaded image follows.
    void NachAdd(Integer neuesAutore, bool nurListe = false);
    // After a successful Change: the loaded image follows (autore untouched). `nurListe` as for
    // Clear: only the bytes the working record may hold are copied (its image and what the last
    // load, clear or copy left), zeros behind them, not the whole 8 KB.
    void NachChange(bool nurListe = false);
    // reload_: the driver's current record into the loaded image and/or the working record.
    // bildLaenge (QSO records only; 0 the whole record): the bytes of `quelle` that count, those
    // behind them are read as zero. For a format-9 image, whose field list ends at LBLaenge and
    // which nobody reads or writes behind it: only the image and what the buffer held behind it
    // are touched, not the whole 8 KB.
    void Lade(const void* quelle, bool updateNeuRec, bool updateIRec, Integer bildLaenge = 0);
    // Bytes of the kind's record (0 when it has none).
    Integer RecGroesse() const;

    Char Abgleich() const;
    void setAbgleich(Char c);
    String getLogNotiz() const;
    Integer getHauptKeyNr() const;
    // Main key text from the loaded image; isam: the fixed-width encodings of the indexed files,
    // sep the separator of the parts ("||" except on the indexed-file driver).
    String getHauptKeyStr(bool isam, const String& sep) const;

    void setRec(const TZuvuzevTs& r) {
        neuRecKv3 = r;
        iRecKv3 = r;
        iBelegt_ = neuBelegt_ = Integer(sizeof(TZuvuzevTs));
    }
    void setRec(const TZuvUzevN2000& r) { neuRecN2000 = r; iRecN2000 = r; }
    void setRec(const TQSLvia& r) { neuRecQSLviaKv2 = r; iRecQSLviaKv2 = r; }
    void setRec(const TLogNotiz& r) { neuRecLognotiz = r; iRecLognotiz = r; }

    const enumQSO Typ;
    // The QSO buffers. The loaded image is written by this class only (a caller may set its
    // header); a writer of the working record's field list keeps the bytes behind LBLaenge zero
    // (LBFeldSchreiben9 does). Both start on a cache line: every row read copies its image into
    // them, and a copy to an odd address runs at a fraction of the speed.
    alignas(64) TZuvuzevTs iRecKv3;
    TZuvUzevN2000 iRecN2000;
    TQSLvia iRecQSLviaKv2;
    TLogNotiz iRecLognotiz;
    alignas(64) TZuvuzevTs neuRecKv3;
    TZuvUzevN2000 neuRecN2000;
    TQSLvia neuRecQSLviaKv2;
    TLogNotiz neuRecLognotiz;

private:
    // The bytes of neuRecKv3 that may be other than zero: what the last load, clear or copy left
    // and the field list written since.
    Integer neuGenutzt() const;
    // Bytes of iRecKv3 / neuRecKv3 from which on the last load, clear or copy left zeros; the
    // working record's field list may have grown since (its LBLaenge tells).
    Integer iBelegt_ = Integer(sizeof(TZuvuzevTs));
    Integer neuBelegt_ = Integer(sizeof(TZuvuzevTs));
};
