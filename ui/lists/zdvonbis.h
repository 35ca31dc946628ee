// The walk over the records of a list for its print and exports: in the order of the list's
// current key, optionally from a "from" value on, testing each record against the from/to values
// entered in the dialog and building its row as the list shows it; or over the list's marks
// alone. Each printable list derives its range from TZDVonBisAlle: its constructor decides
// whether the list's current key supports a range and fills the descriptors, and GetS, GetL or
// GetD give the value of the record current in the list's table object.
#pragma once

#include "platform/rtl/types.h"
#include "ui/menus/listen_quelle.h"

#include <memory>

class TqkBrow;
class TdbBase;
class TdbProject;
class TdbQSO;
class TdbSelect;

class TZDVonBisAlle : public TZDVonBis {
public:
    // Keeps the list, the logbook (may be null) and the list's table object (owned by the caller);
    // walks the marks when the list has marks beyond its current row; opens the saved-selection
    // table when it is reachable.
    TZDVonBisAlle(TqkBrow* Liste, TdbProject* dbProject, TdbBase* dbObject, const String& header);
    // Brings the list's screen up to date; frees the QSO and saved-selection tables.
    ~TZDVonBisAlle() override;
    TZDVonBisAlle(const TZDVonBisAlle&) = delete;
    TZDVonBisAlle& operator=(const TZDVonBisAlle&) = delete;

    // The value of the record current in dbObject (its reference passed).
    virtual String GetS(Integer Ref);
    virtual Integer GetL(Integer Ref);
    virtual Integer GetD(Integer Ref);

    bool Erste() override;
    Byte Check(RowRec& RR) override;
    bool Naechste() override;
    // The range verdict (invb: in range) as Check's answer: 0 output, 1 skipped (moved on), 2
    // skipped (no next record), 3 stop. With marks and a saved selection the user is asked once
    // whether only marked records are wanted.
    Byte CheckNaechste(bool invb, bool abbruch, Integer aref);

    TqkBrow* Liste = nullptr;
    // Key prefixes: below LKey out of range (a start key is built behind it), past HKey stop.
    TKeyStr LKey{};
    TKeyStr HKey{};
    // Restricts the first positioning of a QSO walk.
    String sqlzusatz;
    // Descriptors of the subclasses.
    bool keinExport = false;
    bool keinExportADIF = false;
    Byte SaveKeyNr = 0;
    String DatName;

protected:
    TdbBase* dbObject = nullptr;
    Integer GKN = 0;
    TdbProject* dbProject = nullptr;
    std::unique_ptr<TdbQSO> dbQSO;
    std::unique_ptr<TdbSelect> dbSelect;
    bool selectfrage = false;

private:
    // The list as the outputs read it (brow).
    std::unique_ptr<IqkBrowListenausgabe> ausgabe_;
    // The table the walk reads: the QSO table for QSO ranges, else the list's table object.
    TdbBase* Tabelle() const;
    void LadeMarkierten();
};
