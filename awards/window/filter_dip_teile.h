// What the award window (TFilterDipForm) gives its right-hand panel: which page it shows, the
// export and print of each QSO list of an evaluation, the filter import, the popup menu of the
// award database import and its two panels. The award window implements it beside TqkForm; the
// panel finds it on its owner form. UI thread, as all operations.
#pragma once

#include "platform/rtl/classes.h"

class TPanel;
class TPopupMenu;

// The pages of the award window: six QSO lists of an evaluation and three award lists.
enum enumFilterDipSeite {
    eFilterDipGesamt,
    eFilterDipVorauswahl,
    eFilterDipAuswahl,
    eFilterDipEingereicht,
    eFilterDipBestaetigt,
    eFilterDipGesperrt,
    eFilterDipDiplome,
    eFilterDipFilter,
    eFilterDipAuswertungen
};

class IFilterDipForm {
public:
    virtual ~IFilterDipForm() = default;
    // True while the QSO list pages of an evaluation sit on the window's base panel (isVisibleP).
    virtual bool ZeigtQSOListen() = 0;
    // The page shown: a QSO list page while ZeigtQSOListen, else an award page.
    virtual enumFilterDipSeite AktuelleSeite() = 0;
    // The whole-log list of the evaluation shows its bar layout (ebrLayoutListe1).
    virtual bool GesamtLogInBalken() = 0;

    virtual void btnLogGesamtExportKv3Click(TObject* Sender) = 0;
    virtual void btnLogVorauswahlExportKv3Click(TObject* Sender) = 0;
    virtual void btnLogAuswahlExportKv3Click(TObject* Sender) = 0;
    virtual void btnLogEingereichtExportKv3Click(TObject* Sender) = 0;
    virtual void btnLogBestaetigtExportKv3Click(TObject* Sender) = 0;
    virtual void btnLogGesperrtExportKv3Click(TObject* Sender) = 0;
    virtual void btnLogGesamtDruckKv3Click(TObject* Sender) = 0;
    virtual void btnLogVorauswahlDruckKv3Click(TObject* Sender) = 0;
    virtual void btnLogAuswahlDruckKv3Click(TObject* Sender) = 0;
    virtual void btnLogEingereichtDruckKv3Click(TObject* Sender) = 0;
    virtual void btnLogBestaetigtDruckKv3Click(TObject* Sender) = 0;
    virtual void btnLogGesperrtDruckKv3Click(TObject* Sender) = 0;
    virtual void btnFilterImportKv3Click(TObject* Sender) = 0;

    // "Datenbank aus Internet laden" and "geladene Datenbank in Liste aufnehmen".
    virtual TPopupMenu* PopupDiplomeEinlesen() = 0;
    // The window's main panel (pFormFilter) and its award panel.
    virtual TPanel* pFormFilter() = 0;
    virtual TPanel* DiplomPanel() = 0;
};
