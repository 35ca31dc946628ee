// The data functions of the award filters (TDipFilterFkt): the filter entry dialog for a new,
// changed or copied filter, the deletion of filters with their rules and value files, the extended
// search, the pick list, the working list rebuilt from the supplied and the own filters, and the
// award's data copied into its filters; the pick list's controller TDipFilterListeCtrl and the
// search's TDatenSucheFilterCtrl. Everything runs on the UI thread.
#pragma once

#include "awards/tables/dip_filter.h"
#include "tables/districts/daten_fkt.h"
#include "ui/reftables/daten_liste.h"
#include "ui/reftables/such_dialog.h"

#include <memory>

class IDipKatalogSatz;

class TDipFilterFkt : public TDatenFkt {
public:
    // A supplied filter opens as a new own copy, an own one for change.
    bool Aendern(Integer aref, TComponent* aowner) override;
    // Asks once (one filter by its name, several together) and deletes; true when one was deleted.
    bool Loeschen(const TStrings& aTS) override;
    bool Open() override { return true; }
    void Close() override {}
    using TDatenFkt::Aendern;
    using TDatenFkt::Loeschen;
    using TDatenFkt::Neu;
    // The list's current filter (when there is one) as the start of a new filter of award dipNr.
    bool Neu(TComponent* aowner, IDatenBrowCtrl* BrowCtrl) override { return Neu(aowner, BrowCtrl, 0); }
    bool Neu(TComponent* aowner, IDatenBrowCtrl* BrowCtrl, Integer dipNr);
    // The list's current filter as a new own copy.
    bool Kopie(TComponent* aowner, IDatenBrowCtrl* BrowCtrl);
    void Suche(IDatenBrowCtrl* BrowCtrl) override;

    // The filter list in pick mode; the autore of the filter picked, 0 for none.
    Integer HoleFilterAutore();
    // Rebuilds the working list from the supplied and the own filters; once per run is enough
    // (filtereingelesen).
    void FilterEinlesen();
    // The award's name, issuer and prefix into the filter, which is written.
    void LeseDiplomInFilterPrim(const IDipKatalogSatz& diplom, TdbDipFilter& filter);
    // The same for every working-list filter of the award.
    void LeseDiplomInFilter(const IDipKatalogSatz& diplom);
    // Deletes one filter completely: value file, source row, its rules, working-list row.
    void LoescheFilter(TdbDipFilter& filter);

    bool filtereingelesen = false;
};

extern TDipFilterFkt* oDipFilterFkt;
TDipFilterFkt& DipFilterFkt();

class TDipFilterListeCtrl : public TDatenListeCtrl {
public:
    TDipFilterListeCtrl(TComponent* AOwner, bool MitUebernahme);
    ~TDipFilterListeCtrl() override;
    void InitBrowCtrl() override;
};

// The search dialog's fields of the award searches (filters and catalogue): data fields, the
// award text and the own note, no DXCC choice. UI thread.
void DiplomSuchfelderSetzen(TDatenSucheRec& r);

class TDatenSucheFilterCtrl : public TDatenSucheCtrl {
public:
    TDatenSucheFilterCtrl(TComponent* aowner, TdbDipFilter* db);

    void PruefeDatensatz(TDatenSucheRec& r) override;
    void LoescheEintrag(TStrings& list, Integer index) override;
    bool ErsterDatensatz() override;
    bool NaechsterDatensatz() override;
    void InitDatenRec(TDatenSucheRec& r) override;
    void UebernehmeTreffer(const String& zeile) override;
    void gridkopf(String& sKopf, String& sCaption) override;

    TdbDipFilter* dbDipFilter;
};
