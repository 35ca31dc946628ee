// The award filter tables: the layout object ToDatDipFilter with the working list "KVDIPF" (in
// memory), the supplied filters "KVDIPFKV" ("diplom.db"), the own filters "KVDIPFEI" and the notes
// on supplied and own filters "KVDIPFKN", "KVDIPFEN" ("userdiplom.db"); the record class
// TdbDipFilterBase with its two record copies and accessors, and TdbDipFilter with the finders,
// the saving that compacts the condition lists, the notes, the value file, the deletion of a
// filter's rules and the filter transfer file. Everything runs on the UI thread.
#pragma once

#include "awards/tables/dip_records.h"
#include "storage/project/project_records.h"
#include "storage/table_family.h"

#include <map>

enum enumDipFilter { eDipFilter = 0, eDipFilterKV = 1, eDipFilterEig = 2, eDipFilterNotizKV = 3, eDipFilterNotizEig = 4 };
// A set of enumDipFilter: kind k is bit 1 shl k.
using enumsetDipFilter = unsigned;
constexpr enumsetDipFilter DipFilterSet(enumDipFilter k) { return 1u << k; }

class ToDatDipFilter : public ToDatFamilie<5> {
public:
    ToDatDipFilter();
    static String GetDatName(int was);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatDipFilter* oDatDipFilter;
void InitDatDipFilter();
void DoneDatDipFilter();

class TdbDipFilterBase : public TdbFamilie<ToDatDipFilter, oDatDipFilter> {
public:
    TdbDipFilterBase(enumDipFilter Typ, enumTreiberTyp TreiberTyp);

    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }
    // Also checks the condition-list size of a row read (see ListenImBlock).
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;

    bool Add(enumDBAddTyp Fast);
    bool Change(enumDBChangeTyp Fast);
    void Clear();
    enumDipFilter GetTyp() const { return Typ; }
    // The edit copy of dbQ becomes this object's edit copy.
    void CopyFrom(const TdbDipFilterBase& dbQ);
    void setRec(const TFilter& r) { neuRecFilter = r; }
    const TFilter& getRec() const { return neuRecFilter; }

    Integer getAutore() const;
    void setAutore(Integer i) { neuRecFilter.autore = i; }

    String Name() const;
    String DName() const;
    String DAusgeber() const;
    String DPrefix() const;
    String Klasse() const;
    String Bemerkung() const;
    void setName(const String& s);
    void setDName(const String& s);
    void setDAusgeber(const String& s);
    void setDPrefix(const String& s);
    void setKlasse(const String& s);
    void setBemerkung(const String& s);
    Integer DipNr() const { return neuRecFilter.DipNr; }
    Integer RefOrig() const { return neuRecFilter.RefOrig; }
    Integer RefNotiz() const { return neuRecFilter.RefNotiz; }
    Integer DatumVon() const { return neuRecFilter.DatumVon; }
    Integer DatumBis() const { return neuRecFilter.DatumBis; }
    Integer ZeitVon() const { return neuRecFilter.ZeitVon; }
    Integer ZeitBis() const { return neuRecFilter.ZeitBis; }
    void setDipNr(Integer i) { neuRecFilter.DipNr = i; }
    void setRefOrig(Integer i) { neuRecFilter.RefOrig = i; }
    void setRefNotiz(Integer i) { neuRecFilter.RefNotiz = i; }
    void setDatumVon(Integer i) { neuRecFilter.DatumVon = i; }
    void setDatumBis(Integer i) { neuRecFilter.DatumBis = i; }
    void setZeitVon(Integer i) { neuRecFilter.ZeitVon = i; }
    void setZeitBis(Integer i) { neuRecFilter.ZeitBis = i; }
    Byte DatumIndex() const { return neuRecFilter.DatumIndex; }
    Byte ZeitIndex() const { return neuRecFilter.ZeitIndex; }
    Byte Gueltigkeitindex() const { return neuRecFilter.Gueltigkeitindex; }
    Byte Ausnahmenindex() const { return neuRecFilter.Ausnahmenindex; }
    Byte GueltigkeitAnz() const { return neuRecFilter.GueltigkeitAnz; }
    void setDatumIndex(Byte b) { neuRecFilter.DatumIndex = b; }
    void setZeitIndex(Byte b) { neuRecFilter.ZeitIndex = b; }
    void setGueltigkeitindex(Byte b) { neuRecFilter.Gueltigkeitindex = b; }
    void setAusnahmenindex(Byte b) { neuRecFilter.Ausnahmenindex = b; }
    void setGueltigkeitAnz(Byte b) { neuRecFilter.GueltigkeitAnz = b; }
    Char Eig() const;
    void setEig(Char c);
    Integer RBlockGroesse() const { return neuRecFilter.RBlockGroesse; }
    void setRBlockGroesse(Integer i) { neuRecFilter.RBlockGroesse = i; }

    // Index 1 to 20; outside, get answers 0 or false and set does nothing.
    Byte getAusnahmenAnz(Integer index) const;
    void setAusnahmenAnz(Integer index, Byte b);
    bool getAusnahmenChecked(Integer index) const;
    void setAusnahmenChecked(Integer index, bool b);

    static Integer getLowRB() { return 1; }
    static Integer _getHighRB() { return kListenMax; }
    // Element index (1 to 20; any other index gives element 1).
    recPHListE getRB(Integer index) const;
    void setRB(Integer index, const recPHListE& r);
    void clearRB(Integer index);

    // The note text (note kinds only; the others: empty, nothing stored). A text beyond the note
    // block keeps its first 60000 characters.
    String SNotiz() const;
    void setSNotiz(const String& s);

    enumDipFilter Typ;
    TFilter iRecFilter{}, neuRecFilter{};
    TRecLabelNotiz iRecNotiz{}, neuRecNotiz{};

protected:
    bool IstFilterArt() const { return Typ <= eDipFilterEig; }
    Integer GespeicherteLaenge() const;
};

class TdbDipFilter : public TdbDipFilterBase {
public:
    TdbDipFilter(enumDipFilter Typ, enumTreiberTyp TreiberTyp) : TdbDipFilterBase(Typ, TreiberTyp) {}

    bool FindeNr(Integer i);
    // The first working-list filter of award i.
    bool FindeDipNr(Integer i);
    bool SearchDipNr(Integer i, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    // The working-list row of a source kind and source row number (RefOrig, not an award number).
    bool FindeEigDipNr(Char Eig, Integer RefOrig);
    // Compacts the condition lists (free elements out) and writes the row, new or changed.
    bool SpeicherFilter(bool neu, bool Fast);

    // The list with that Kennz into r (zeroed when there is none).
    bool GetFilterBedRec(recPHListE& r, Byte kennz) const;
    // Stores r under its Kennz: overwrites (an empty list frees the element) or appends a
    // non-empty list while fewer than 20 are stored.
    void SetFilterBedRec(const recPHListE& r);
    // Frees the element with that Kennz; the size stays until the next SpeicherFilter.
    void LoescheFilterBedRec(Byte kennz);

    // The filter's note (kinds 0 to 2): in the supplied notes when `kv`, else in the own ones.
    String getNotiz(bool kv);
    // Writes the note and answers its row number (0 when no row could be added); the caller
    // stores it in RefNotiz and saves the filter.
    Integer setNotiz(bool kv, const String& s);

    // Deletes every rule of this filter (RefFilter = RefOrig) in the own rules for 'E', else in the
    // supplied ones.
    bool LoescheRegeln(Char leig);
    // Writes the filter this object stands on, with its rules and value lines, as a transfer file.
    bool Save(const String& Filename);
    // Reads a transfer file into the tables as a new own filter with own rules; true when it was
    // read in, false (nothing changed) for a file without the marker, one that ends inside the
    // filter record or whose sizes, lists or texts do not fit their fields. This object is a table
    // object on the working list and stands on the new row afterwards.
    bool Load(const String& Filename);
};

// A record from outside (a transfer file, the supplied database) fits its fields: its lists a
// whole number within the record, each list's number 0 to 20, each operator 0 to 15 and every
// text's length byte within its field.
bool FilterSatzPasst(const TFilter& f);
bool RegelSatzPasst(const TRegel& r);

// The value file of a filter: award folder, "fr", Eig, RefOrig in five digits, ".DAT".
String FilterWertDatei(Char Eig, Integer RefOrig);
// The value lines of a file (none when it does not exist) and their writing.
bool LeseWertZeilen(const String& datei, TStringList& zeilen);
bool SchreibeWertZeilen(const String& datei, const TStringList& zeilen);
// Rewrites every line whose rule number (characters 1 to 8) is an old number of the map to its
// new number, in one pass (an old number may be another rule's new one).
void NummeriereWertZeilen(TStringList& zeilen, const std::map<Integer, Integer>& neueNummern);

// Copies the rules of a filter (source row number quelleNr of kind quelleEig) to the new own
// filter `ziel` (already stored), keeps their tree and renumbers the value lines.
bool KopiereFilterRegeln(Integer quelleNr, Char quelleEig, TStringList& wertzeilen, TdbDipFilter& quelle, TdbDipFilter& ziel);

// The setting "PflegeRufzeichen" (a value under the program's registry key): the own call signs
// for which an imported filter keeps its name, blank-, comma- or semicolon-separated; empty by
// default.
String PflegeRufzeichen();
