// The record classes of the award catalogue: TdbDipDiplomBase keeps the read and the edit copy of
// one TDiplom of its kind (the working catalogue or the imported award database), reads it through
// typed accessors and writes it with Add and Change; TdbDipDiplom adds the two finders. Whoever
// creates a table object frees it; all of it runs on the UI thread.
#pragma once

#include "awards/tables/dip_diplom.h"

class TdbDipDiplomBase : public TdbFamilie<ToDatDipDiplom, oDatDipDiplom> {
public:
    TdbDipDiplomBase(enumDipDiplom Typ, enumTreiberTyp TreiberTyp);

    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    // Writes the edit copy as a new row; the table's new row number goes into the edit copy.
    bool Add(enumDBAddTyp Fast);
    // Writes the edit copy over the row of the read copy's number (found again first); false when
    // that row is gone. Fast has no effect.
    bool Change(enumDBChangeTyp Fast);
    // Empties the driver's record and both copies.
    void Clear();

    enumDipDiplom GetTyp() const { return Typ; }
    TDiplom GetRec() const { return neuRecDiplom; }
    void SetRec(const TDiplom& t) { neuRecDiplom = t; }

    String Name() const;
    String DPrefix() const;
    String DAusgeber() const;
    String DAusschreibung() const;
    String KurzText() const;
    String DipText() const;
    String EigText() const;
    // Cut to 10 characters.
    void setDipText(const String& s);
    void setEigText(const String& s);
    Integer DipNr() const { return neuRecDiplom.DipNr; }
    void setDipNr(Integer i) { neuRecDiplom.DipNr = i; }
    Integer EditDatum() const { return neuRecDiplom.Editdatum; }
    Integer getAutore() const { return neuRecDiplom.autore; }
    Char Eigene() const;
    void setEigene(Char c);
    Char Worked() const;
    void setWorked(Char c);

    enumDipDiplom Typ;
    TDiplom iRecDiplom{}, neuRecDiplom{};
};

class TdbDipDiplom : public TdbDipDiplomBase {
public:
    TdbDipDiplom(enumDipDiplom Typ, enumTreiberTyp TreiberTyp) : TdbDipDiplomBase(Typ, TreiberTyp) {}

    // The row whose autore is i.
    bool FindeNr(Integer i);
    // The first row of award number i (key 5 of the working catalogue, key 2 of the imported one).
    bool FindeDipNr(Integer i);
};
