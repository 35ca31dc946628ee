// TAbgleichControlRechtsCtrl: the reconciliation window's part of the main window's side panel:
// three options of the engine's behaviour, the links to the renumbering, the log check of every
// QSO and the undo, and the help button. The options reach the settings and the window's hidden
// boxes only when the panel is closed or rebuilt. UI thread.
#pragma once

#include "ui/rightpanel/rechts_seitenpanel.h"

class TAktualisierenForm;

struct TAbgleichRechtsRec {
    bool prefixloc_b = false, dxccabfrage_b = false, menue_b = false, ldok_b = false, lldk_b = false;
    String varzusatz_s;
};

struct TAbgleichRechtsIDRec {
    Integer ID_Checklistbox_Zusatz = 0;
};

class TAbgleichControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    explicit TAbgleichControlRechtsCtrl(TAktualisierenForm* owner);
    void init(TqkForm* owner);
    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;
    // "Log-Überprüfung": every QSO of the current logbook stored again behind a progress window.
    static void LogUeberpruefung();

    TAbgleichRechtsRec RechtsRec;
    String sc_prefixloc, sc_abfrage, sc_menue, sc_dokloeschen, sc_ldkloeschen;
    TAbgleichRechtsIDRec IDRec;

protected:
    String KlassenName() const override { return u"TAbgleichControlRechtsCtrl"; }

private:
    TAktualisierenForm* form_;
};
