// TDatenCallHGFkt: the data functions of the call background data (change, new, delete, search)
// for its list controllers, the preloaded entry dialog, the file import with field mapping, the
// MMMonVHF import and the data maintainers' imports of member lists, the call list export and
// the call-book files. One program-wide object, made when this module starts and freed when it
// ends; every operation runs on the UI thread and opens its own table object.
#pragma once

#include "platform/rtl/types.h"
#include "tables/districts/daten_fkt.h"

#include <memory>

class TComponent;
class TdbCall;
class TDatenCallHGEingCtrl;

class TDatenCallHGFkt : public TDatenFkt {
public:
    TDatenCallHGFkt();
    ~TDatenCallHGFkt() override;

    using TDatenFkt::Aendern;
    using TDatenFkt::Loeschen;
    using TDatenFkt::Neu;

    // The entry dialog on the record with that reference; true when it was written.
    bool Aendern(Integer aref, TComponent* aowner) override;
    // The entry dialog on a new record; aref takes the new record's reference.
    bool Neu(Integer& aref, TComponent* aowner) override;
    // Deletes after one question (naming the call of a single record).
    bool Loeschen(const TStrings& aTS) override;
    bool Open() override { return true; }
    void Close() override {}
    void Suche(IDatenBrowCtrl* BrowCtrl) override;

    // Keeps an entry dialog ready while the preload switch is on; EntfernePreloads frees it.
    void StartePreloads(TComponent* aowner);
    void EntfernePreloads();
    bool HatPreload() const { return DatenCallHGEingCtrl != nullptr; }

    // The import of one field from a call file (the field-mapping dialog).
    void EinlesenCallDatei();
    // Names and locators from the MMMonVHF database the user picks (call_mmmon.cpp).
    void MMMonVHF_einlesen();
    // The maintainers' imports (call_hg_pflege.cpp): "agcw.txt" and "digliste.csv" from the data
    // folder after a question, with their protocols there; the call list export "kv6cbuch.csv"
    // and the two call-book export files, these two only for an own call in
    // DatenpflegeCallsUebernahme (else they return at once).
    void AGCWEinlesen();
    void DIG_Einlesen();
    void CBuchEinlesen();
    void CallAusCallbook();
    // Kept for the maintenance menu; they have no task yet and say so.
    void ExportUpdate();
    void _5tx_Einlesen();

private:
    std::unique_ptr<TDatenCallHGEingCtrl> DatenCallHGEingCtrl;
    bool Dialog(TdbCall& db, bool neu, TComponent* aowner);
};

TDatenCallHGFkt& DatenCallHGFkt();
// Made and freed by this module's start and end.
void ErstelleDatenCallHGFkt();
void EntferneDatenCallHGFkt();
