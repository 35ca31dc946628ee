// Field access of a QSO by global field number (LbGet, LbSet with their normalisations) and by
// field index (Zuvuzev_GetQSOStr, Zuvuzev_SetQSOStr), on the record buffers of a QSO table object,
// and the text formatter of old-format records (getQSOA2000).
#pragma once

#include "platform/rtl/types.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_typen.h"

#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <string_view>

class TdbCall;

// Services of later layers that the field access uses, filled at start by the modules named
// beside them (listed in tables/qso/qso_modules.cpp). Each has a safe default: no county, no
// call-book entry, two decimal places, zero times shown as empty.
struct TQSOFeldDienste {
    // The US county table: the county name of a code; false when the code is unknown
    // (tables.columns).
    std::function<bool(const String& code, String& name)> CountyName;
    // The US county table: the code of a state's county given by its name; false when the table
    // has none (tables.columns). Called on the thread that reads the QSO.
    std::function<bool(const String& state, const String& county, String& code)> CountyCode;
    // The QSL route of a QSO (call, day number, seconds); empty when none. tables.projects
    // fills it with QSLviaZuQSO and the call-book fall-back.
    std::function<String(const String& call, Integer datum, Integer zeit)> QSLviaZuQSO;
    // The call-book entry of a base call: field 23 to 27, 51 to 56 (M1..M6), 79 to 82; empty
    // when there is none. Used for call-book fields that the field list does not carry
    // (tables.columns, as the two below).
    // `dbCall`, when given, is the caller's call-list record: used as it stands when it is on the
    // call, else positioned on it (cache allowed), instead of a table object of its own.
    std::function<String(const String& call, Integer nr, TdbCall* dbCall)> CallBuchText;
    // Writes a call-book field of the call (for call-book fields outside the field list): into
    // `dbCall` when given (positioned as above; the caller stores it), else straight into the table.
    std::function<bool(const String& call, Integer nr, const String& wert, TdbCall* dbCall)> CallBuchSetzen;
    // The note of the call-note table for a call; empty when none.
    std::function<String(const String& call)> CallNotiz;
    // ToSetupWeitere.AnzNachkomma (decimal places of frequencies, at most 9) and .NullZeit
    // (tables.qso).
    std::function<Byte()> AnzNachkomma;
    std::function<bool()> NullZeit;
};
TQSOFeldDienste& QSOFeldDienste();

class TQSOFeldZugriff {
public:
    // `projekt` may be null (then LbSet answers false and LbGet is empty); the records are the
    // working records of the table object and must outlive this object.
    TQSOFeldZugriff(const TQSOProjekt* projekt, TZuvuzevTs& rec, TZuvUzevN2000& recN2000)
        : projekt_(projekt), rec_(&rec), alt_(&recN2000) {}

    void setProjekt(const TQSOProjekt* p) { projekt_ = p; }
    const TQSOProjekt* Projekt() const { return projekt_; }
    // The call-list record the call-book fields are read from and written to (none: a table of
    // their own per field); set by the caller around one access.
    void setCallDaten(TdbCall* c) const { dbCall_ = c; }
    void setRec(TZuvuzevTs& rec) {
        rec_ = &rec;
        if (fenster_) fenster_->gueltig = false;
    }

    // A read window: while it is open, the caller keeps the record as it is (the table does not
    // move, only LbSet and Zuvuzev_SetQSOStr change it), and the format-9 fields are read from one
    // walk of the field block and one look at the field list instead of one each per field. A
    // write through this access walks the block again on the next read. Windows nest. Caller's
    // thread.
    // `feldliste`, when given, is what FeldlisteNummern answers, worked out by the caller once for
    // many windows (a walk over a logbook whose layout does not change meanwhile); it must outlive
    // the window. An inner window keeps the outer one's.
    void FensterAuf(const std::bitset<256>* feldliste = nullptr) const;
    void FensterZu() const;
    // The field numbers of the logbook's field list (none without a logbook). Caller's thread.
    void FeldlisteNummern(std::bitset<256>& nummern) const;

    String LbGet(Integer Wert) const;
    // LbGet of a field the record stores as it is read (a field of the field list that no rule
    // of LbGet works out), taken from the open read window into `ziel`, whose room is kept; false
    // (ziel untouched) for any other field, without a window or for another format: then the
    // caller reads it through LbGet. Caller's thread.
    bool LbGetGespeichert(Integer Wert, String& ziel) const;
    bool LbSet(Integer Wert, String s);
    // As LbSet for a field the caller knows to hold an empty value (a cleared record it has not
    // written that field of): the old value is not read. A field whose write normalises the text
    // or fills others, a call-book field and a record of another format go through LbSet.
    bool LbSetAufLeer(Integer Wert, const String& s);
    String Zuvuzev_GetQSOStr(Integer index, const String& FormatString, bool& IstDatum,
                             Integer& IstDatumWert) const;
    String Zuvuzev_GetQSOStr(Integer index) const;
    bool Zuvuzev_SetQSOStr(Integer index, const String& qsostr);
    // The field whose layout column is named `wert` (compared without case); empty when none.
    String getADIFPrim(const String& wert) const;

private:
    bool format9() const { return projekt_ != nullptr && projekt_->DateiTyp() == 9; }
    bool altformat() const;
    bool istCallBuchFeld(Integer nr) const;
    void setzeEntfernung(const String& eigLoc, const String& gegLoc);

    // The stored text of format-9 field nr, through the read window when it is open.
    String feld9(Byte nr) const;
    bool feldlisteHat(Integer nr) const;

    struct TFenster {
        Integer offen = 0;
        bool gueltig = false;
        bool format9 = false;  // the logbook's format when the values were read
        std::array<std::string_view, 256> werte;  // empty but for the numbers in `gesetzt`
        std::array<Byte, 256> gesetzt;
        Integer anzahl = 0;
        const std::bitset<256>* listeVon = nullptr;
        std::bitset<256> liste;
    };
    const TFenster* fenster() const;

    const TQSOProjekt* projekt_;
    TZuvuzevTs* rec_;
    TZuvUzevN2000* alt_;
    mutable TdbCall* dbCall_ = nullptr;
    mutable std::unique_ptr<TFenster> fenster_;
};

// Opens the read window of a field access for the lifetime of this object.
class TQSOLeseFenster {
public:
    explicit TQSOLeseFenster(const TQSOFeldZugriff& f, const std::bitset<256>* feldliste = nullptr) : f_(f) {
        f_.FensterAuf(feldliste);
    }
    ~TQSOLeseFenster() { f_.FensterZu(); }
    TQSOLeseFenster(const TQSOLeseFenster&) = delete;
    TQSOLeseFenster& operator=(const TQSOLeseFenster&) = delete;

private:
    const TQSOFeldZugriff& f_;
};

// The one-letter band code of a frequency text (field 15 derived from field 18) and the mode
// code of a mode text (field 14 from field 16); empty for an empty text or no code.
String BandCodeAusFrequenz(const String& freq);
String ModeCodeAusMode(const String& mode);

// One field of an old-format record as text (field index 1 to 53, optional picture or format
// text); istdatum is true only for the date (index 2), with its day number in IstDatumWert.
String getQSOA2000(const TZuvUzevN2000& r, Integer index, const String& FormatString, bool& istdatum,
                   Integer& IstDatumWert);
// Stores a text into a field of an old-format record by field index; false for an index that
// has no stored field.
bool setQSOA2000(TZuvUzevN2000& r, Integer index, const String& wert);
