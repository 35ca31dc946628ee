// TLogEinlesenFkt: reads one foreign log file (ADIF, dBase, Cabrillo, STF, EDI, data of this
// program) into the import project: the foreign-log definition (file type, columns, the column
// of each QSO field) and the project's line table, one line per record. One object serves one
// run: Init, one Execute, then it is freed. Runs on the UI thread; the user's file is only read.
#pragma once

#include "core/facade/controllers.h"
#include "exchange/import/import_fkt.h"
#include "platform/rtl/types.h"
#include "storage/project/project_records.h"

#include <cstdint>
#include <memory>
#include <vector>

class TFileSS;
class TStringList;
class TdbProject;
class TdbImporteinstellungBase;
struct TImporteinstellung;

#pragma pack(push, 1)
struct DBFHeader {
    std::int32_t dummy;
    std::int32_t Anzahl;
    std::uint16_t Groesse;
    std::uint16_t SatzLaenge;
};
#pragma pack(pop)
static_assert(sizeof(DBFHeader) == 12);

// The source description of a run.
struct TAssiRec_ {
    String ImportDatei;
    String ImpSuchePfad;
    Byte ImpFilterErstellen = 0;  // 0 no such file, 1 recognised by name, 3 exists, not recognised
    String ImportFilterName;
    Byte RecAnzChar[100] = {};
    Byte GetIAnzFeld = 0;
    TStringList* ImportFilterListe = nullptr;
    char ImpSucheDrive = 0;
    bool ImpSucheStop = false;
    bool IstKeinZuvuzev = false;
};

// One entry of the run's list: a record of the file that was not taken (Satz its number in the
// file, from 1), or a field of the file that got no column (Satz 0). Grund is shown to the user.
struct TEinlesenVermerk {
    Integer Satz = 0;
    String Grund;
};

// Finds the import-definition name of a file by its name (ADIF, CABRILLO, STF, EDI, KORVANE3,
// KORVANE7); sets a.ImportFilterName and a.ImpFilterErstellen.
void Erkenne_Zuvuzevdatei(TAssiRec_& a, bool vonMaskedit);

// The names of a foreign log's columns: tidies them, maps known names and sets the column
// numbers; without Ueberschreiben it also adds "DXCC" and "GRIDSQUARE" where room is left.
void Normalisiere_Feldnamen(TLZuvuzev& ll, bool Ueberschreiben);

// Applies the stored import definition of that name to a new definition: its column numbers
// above 0, and the names of its column records to the columns by position.
void Wende_Importdefinition_an(TLZuvuzev& ll, const String& name);

// The bound of one ADIF record without its end mark: a longer one is taken as damaged.
inline constexpr Integer kADIFSatzGrenze = 1 << 20;

class TLogEinlesenFkt {
public:
    TLogEinlesenFkt(bool vonMaskedit, Integer OpenMode, const AnsiString& vorgegebene_Datei, bool importmodul,
                    enumExtern eWoher, TdbImporteinstellungBase* dbImportEinstellung, TdbProject* dbProjectFest,
                    PFortschrittEinlesenLB OnFortschritt, bool hintergrund);
    ~TLogEinlesenFkt();
    TLogEinlesenFkt(const TLogEinlesenFkt&) = delete;
    TLogEinlesenFkt& operator=(const TLogEinlesenFkt&) = delete;

    // True when the source was read into the import project and the project was saved.
    bool Execute();

    // The records not taken and the fields without a column of this run.
    const std::vector<TEinlesenVermerk>& Vermerke() const { return vermerke_; }

    // What the readers and the tests look at.
    const TAssiRec_& Assi() const { return einlAssi; }
    Byte NeuerDateiTyp() const { return neuerDateiTyp; }
    bool UpdateDatei() const { return updateDatei; }

private:
    friend class TLogEinlesenLeser;

    bool Waehle_Quelle();
    Integer Hole_Modus() const;
    bool Waehle_Datei();
    bool Oeffne_Datei();
    void DateiTyp_aus_Programm();
    void Oeffne_Datei_Assistent();
    void Uebernimm_Einstellung(const TImporteinstellung& r);
    bool Oeffne_Datei_DBF();
    bool Oeffne_Datei_Text();
    bool Oeffne_Datei_Update();
    void Schliesse_Datei();
    bool Einlesen_Zuvuzev();
    void Setze_Feldzuordnung();

    bool Einlesen_Zuvuzev_ADIF();
    bool Einlesen_Zuvuzev_DBF();
    bool Einlesen_Zuvuzev_Text();
    bool Einlesen_Zuvuzev_STF(Byte art);
    bool Feldzuordnung();
    void Vermerke(Integer satz, const String& grund);

    TLZuvuzev einlFeldnummern{};
    bool VonMaskedit;
    Integer OpenMode;
    AnsiString vorgegebene_Datei;
    bool importmodul;
    enumExtern eWoher;
    TdbImporteinstellungBase* dbImportEinstellung;
    TdbProject* dbProjectFest;
    std::unique_ptr<TFileSS> ifile;
    std::unique_ptr<TFileSS> itext;
    DBFHeader iDBFHeader{};
    PFortschrittEinlesenLB OnFortschritt;
    Integer ErsteZeile = 1;
    char Textzeichen = 0;
    char Trennz = 0;
    bool TrennzZusammen = false;
    bool KeinZuvuzev = false;
    bool updateDatei = false;
    String alterDateiName;
    String altesLogProgramm;
    Byte alterDateiTyp = 0;
    Byte neuerDateiTyp = 0;
    TAssiRec_ einlAssi;
    TDBBlock einlDBBlock{};
    bool hintergrund;
    std::vector<TEinlesenVermerk> vermerke_;
};
