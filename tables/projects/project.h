// TdbProject: the logic class of the project tables. One object works on one project kind and
// stands on one record: suspicious saves leave a protocol line, writes run in the object's flush
// mode, records are found by number or by group and name, award evaluations and label designs
// keep their note in a note record, whole records are copied, and nine slots tell the QSO table
// layout which QSO tables it has already opened for this project.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "storage/project/project_records.h"
#include "storage/project/project_tables.h"
#include "tables/projects/project_base.h"
#include "tables/qso/qso_typen.h"

#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TComboBox;
class TdbProject;

// The project as the QSO tables see it: the record's field list, counters and file kind, and the
// nine table slots of the object.
class TdbProjectQSOSicht : public TQSOProjekt {
public:
    explicit TdbProjectQSOSicht(TdbProject& p) : p_(p) {}
    Integer getAutore() const override;
    Byte DateiTyp() const override;
    String ZuvuzevProgramm() const override;
    bool SWLMode() const override;
    const std::vector<TQSOLBFeld>& Feldliste() const override;
    // Asked for every field of every row written: answered from a table of the list's numbers,
    // built anew when the list is (award evaluations, whose list is built on every read, look
    // at the list itself).
    bool FeldlisteHat(Integer nr) const override;
    void FeldlisteNummern(std::bitset<256>& nummern) const override;
    const DBFeld* DBBlock() const override;
    Char Trennz() const override;
    Integer LBIndexe() const override;
    String DXCCSetupQSLr() const override;
    bool IstTemp() const override;
    bool IstAuswertung() const override;
    bool IstLabel() const override;
    Integer RefLBProject() const override;
    Integer AktivesProjekt() const override;
    String ImportDatei() const override;
    String Gruppe() const override;
    String Name() const override;
    Integer getZaehler(enumQSOZaehler z) const override;
    void setZaehler(enumQSOZaehler z, Integer n) override;
    Integer getItemindex(enumQSO was) const override;
    void setItemindex(enumQSO was, Integer i) override;
    bool Change(enumDBChangeTyp Fast, const String& vonwo) override;
    enumDBFlushMode getFlush() const override;
    void setFlush(enumDBFlushMode m) override;
    const TLZuvuzev* LogLayout() const override;
    void setLogLayout(const TLZuvuzev& ll) override;
    // The project's own kind (the label sub-kinds included).
    enumProject GetTyp() const override;
    // The Name of M1-M10 (51-56, 79-82) from the extra-field settings while visible.
    String ZusatzfeldName(Integer nr) const override;
    Integer GlobCNr2Feldindex(Integer nr) const override;

private:
    TdbProject& p_;
    mutable std::vector<TQSOLBFeld> felder_;
    mutable std::vector<std::string> namen_;  // the stored names behind felder_, as in the record
    // The numbers of the list of a logbook, with the list and its build they were taken from.
    const std::bitset<256>* Nummern() const;
    mutable std::bitset<256> nummern_;
    mutable const TLBFeld* nummernVon_ = nullptr;
    mutable unsigned nummernStand_ = 0;
};

// The entry-field layout of the QSO entry, stored in the presets' LogEditorLayout_b.
enum enumLEFelderLayout { eLEFelderLayoutMax, eLEFelderLayoutEasy, eLEFelderLayoutKlein, eLEFelderLayoutTabs };

class TdbProject : public TdbProjectBase {
public:
    TdbProject(enumProject Typ, Integer Nr, enumDBFlushMode flush, enumTreiberTyp TreiberTyp);
    ~TdbProject() override = default;

    // Writes in the object's flush mode. A name that is empty or "Leer" (and, for Change, project
    // number 0) leaves a protocol line with the caller text vonwo; the write still happens.
    bool Add() override { return Add(String()); }
    bool Add(const String& vonwo);
    bool Change(enumDBChangeTyp Fast) override { return Change(Fast, String()); }
    bool Change(enumDBChangeTyp Fast, const String& vonwo);
    bool Loesche() override;
    void Clear() override;
    bool Naechste(bool mitFindeIntern, bool mitFuelleRec) override;
    // Passes the entry presets on to the record class unchanged.
    void setLogVorgabe(const TLogVorgabe& LV) override;

    void setFlush(enumDBFlushMode m) { flush = m; }
    enumDBFlushMode getFlush() const { return flush; }

    // The nine table slots of the QSO table layout (0 = none).
    enum enumSlot {
        eSlotLog, eSlotLogVorauswahl, eSlotLogAuswahl, eSlotLogEingereicht, eSlotLogBestaetigt, eSlotLogGesperrt,
        eSlotLog2, eSlotQso, eSlotQso2, eSlotAnzahl
    };
    Integer getSlot(enumSlot s) const { return slots[s]; }
    void setSlot(enumSlot s, Integer i) { slots[s] = i; }
    Integer getLogitemindex() const { return slots[eSlotLog]; }
    void setLogitemindex(Integer i) { slots[eSlotLog] = i; }
    Integer getLogVorauswahlitemindex() const { return slots[eSlotLogVorauswahl]; }
    void setLogVorauswahlitemindex(Integer i) { slots[eSlotLogVorauswahl] = i; }
    Integer getLogAuswahlitemindex() const { return slots[eSlotLogAuswahl]; }
    void setLogAuswahlitemindex(Integer i) { slots[eSlotLogAuswahl] = i; }
    Integer getLogEingereichtitemindex() const { return slots[eSlotLogEingereicht]; }
    void setLogEingereichtitemindex(Integer i) { slots[eSlotLogEingereicht] = i; }
    Integer getLogBestaetigtitemindex() const { return slots[eSlotLogBestaetigt]; }
    void setLogBestaetigtitemindex(Integer i) { slots[eSlotLogBestaetigt] = i; }
    Integer getLogGesperrtitemindex() const { return slots[eSlotLogGesperrt]; }
    void setLogGesperrtitemindex(Integer i) { slots[eSlotLogGesperrt] = i; }
    Integer getLog2itemindex() const { return slots[eSlotLog2]; }
    void setLog2itemindex(Integer i) { slots[eSlotLog2] = i; }
    Integer getQsoitemindex() const { return slots[eSlotQso]; }
    void setQsoitemindex(Integer i) { slots[eSlotQso] = i; }
    Integer getQso2itemindex() const { return slots[eSlotQso2]; }
    void setQso2itemindex(Integer i) { slots[eSlotQso2] = i; }
    void SaveLogIndexe();
    void ResetLogIndexe();

    // Finders. A miss leaves the object on its previous record with its working image.
    bool FindeNr(Integer i);
    bool FindeGruppeName(const String& Gruppe, const String& Name, Integer lfdNummer);

    // Notes of award evaluations and label designs.
    String getNotiz();
    // The note's project number; 0 for kinds without notes and when a new note cannot be stored
    // (the link to an earlier note is then kept and the failure reported).
    Integer setNotiz(const String& s, bool speichern);

    // Whole-record copy from d2: wie 0 adds it as a new record, wie 2 writes it over the current
    // record, any other value only fills the working image. The copy keeps this object's own
    // number, so a copy never takes the number (or the stored passwords) of its source.
    bool copyFrom(TdbProject* d2, Byte wie, const String& vonwo);

    TRecLabel getRecLabel(const TRecLabel& vorgabe);
    void setRecLabel(const TRecLabel& r);

    enumLEFelderLayout GetLEFelderLayout();
    void SetLEFelderLayout(enumLEFelderLayout e);

    // New logbook defaults.
    void InitProjectKV3();
    void InitProjectVonNull();
    void setIndexe_und_Feldnummern();

    // ---- column model: column numbers, captions, orders and sort keys of the logbook ----
    // Current generation (DateiTyp 9), old format (5 with "KORVANE") or a foreign logbook.
    bool IstAktuell();
    bool IstAltformat();
    String GlobCNr2Feldname(Integer GlobCNr, bool logcheck, Byte e, bool egb, bool GlobCUmsetzungBeiADIF);
    String GlobCNr2Feldrang(Integer GlobCNr, bool logcheck);
    Integer GlobCNr2Feldindex(Integer GlobCNr);
    String getZielFormatString(Integer index, bool platzhalter);
    bool IstSQLFeld(Integer index);
    Integer SpaltenNr2GlobCNr(Integer index, enumLbWas was, bool minus1wennleer);
    Integer GlobCNr2Internindex(Integer GlobCNr);
    Integer KeyNr2GlobCNr(Integer key);
    Integer GlobCNr2KeyNr_neu(Integer GlobCNr, bool egb);
    Byte getKeyLen(Integer GlobCNr, bool egb);
    Integer GlobCNr2SortListIndex(Integer GlobCNr, bool LC, bool egb);
    Integer SortlistIndex2GlobCNr(Integer sortlistindex, Byte e, bool LC, bool egb);
    Integer SortlistIndex2KeyNr(Integer sortlistindex, enumLbWas was, bool& neuschluessel, bool LC, bool egb);
    Integer GlobCNr2KeyNr(Integer GlobCNr, enumLbWas was, bool LC, bool);
    // The matchable fields (flag 16 groups them, flag 32 puts the number in front).
    void getMatchItems(TStrings& ts, bool LC, Byte e, bool egb, bool nurSQLFelder);
    Integer Matchliste2GlobCNr(Integer matchfeldnr, bool egb, bool nurSQLFelder);
    void getMatchItemsFromIndex(TStrings& ts, enumLbWas was, bool LC, Byte e);
    // The sort captions; with tsi, sorted, and tsi gets group letter and former place of each.
    void getSortItems(TStrings& ts, TStrings* tsi, bool LC, Byte e, bool egb);
    Integer Key2SortlistIndex(Integer key, bool LC, const TStrings& ts, bool egb);
    String getSortStringmin(Integer index);
    // Clears the stored column order of a list, so that the default applies again. Not saved.
    void LoescheSpalten(enumLbWas was);
    // Picked lines of a grouped list: the number in parentheses of the selected line (current
    // generation) or the line index; selecting by number; the caption of a number.
    Integer GetGruppenFeldItemIndex(TComboBox& F);
    void SetGruppenFeldItemIndex(TComboBox& F, Integer index);
    String GetGruppenFeldCaption(TComboBox& F, Integer index);
    String GetGruppenFeldCaption(const TStrings& F, Integer index);

    // The view of this project that the QSO tables work with; lives as long as the object.
    TQSOProjekt& QSOSicht();

    // Brings label designs, examples and templates of earlier generations up to date.
    void Korrektur(Byte Durchgang);

    // The number of the record's note (award evaluations and label designs), 0 for other kinds.
    Integer NotizRef() const;
    void setNotizRef(Integer i);

private:
    enumProject NotizArt() const;
    bool FlushSchreiben(const std::function<bool()>& schreiben);
    void KorrekturLabelsGeneration();
    void KorrekturLabelsFeldnamen();
    void KorrekturBeispiele();
    void KorrekturVorlagen();
    bool KorrekturSchreiben(const String& wo);

    enumDBFlushMode flush;
    Integer slots[eSlotAnzahl]{};
    std::unique_ptr<TdbProjectQSOSicht> sicht_;
    Integer saveslots[eSlotAnzahl]{};
};

namespace kv::detail {
// "projectadd leer " and the like: one line of the program-wide protocol object.
void ProjectProtokoll(const String& s);
}  // namespace kv::detail
