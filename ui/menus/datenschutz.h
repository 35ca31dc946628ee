// The privacy window: the privacy statement and the privacy-relevant settings (secured internet
// access, web look-ups of call signs, automatic GPS, the improvement of the search). In consent
// mode the operator must agree to the statement before the program starts; in settings mode the
// settings are shown and changed.
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

// The number of the privacy statement in force; stored in DatenschutzNr once it was accepted.
constexpr Integer kDatenschutzNr = 1805;

struct TDatenschutzCtrlRec {
    bool SSL_vis = false, cSSL_b = false;
    bool startinfo_vis = false, cstartinfo_b = false;
    bool updatebereitinfo_vis = false, cupdatebereitinfo_b = false;
    bool Webabfragen_vis = false, cWebabfragen_b = false;
    bool EQSL_vis = false, cEQSL_b = false;
    bool Cloud_vis = false, cCloud_b = false;
    bool Chat_vis = false, cChat_b = false;
    bool Calldaten_vis = false, CalldatenFrage_vis = false, cCalldatenFrage_b = false;
    bool fleissig_vis = false, cfleissig_b = false;
    bool ISuche_vis = false, cISuche_b = false, cISuche_en = false;
    bool GPS_vis = false, cGPS_b = false;
    bool Orbelle_vis = false, cOrbelle_b = false;
    bool Tessaro_vis = false, cTessaro_b = false;
    bool AppTethering_vis = false, cAppTethering_b = false;
    bool btnbisher_vis = false;
};

class TDatenschutzForm;

class TDatenschutzCtrl {
public:
    explicit TDatenschutzCtrl(bool mitZustimmung_) : mitZustimmung(mitZustimmung_) {}
    // True when the window ended with OK; the choices are then stored with the statement number.
    bool Execute();
    // The settings of the external web call-book databases; then the web look-ups count as on
    // when one of the entries 1 to 9 looks up.
    void EinstellungLEWeb(TDatenschutzCtrlRec& R);
    // The program settings at their GPS page; then the automatic GPS as set there.
    void EinstellungGPS(TDatenschutzCtrlRec& R);

    bool mitZustimmung;
};

class TDatenschutzForm : public TqkForm {
public:
    TDatenschutzForm(TComponent* aowner, TDatenschutzCtrl* ctrl, bool mitZustimmung);
    void InitMitDaten(bool mitZustimmung_) { mitZustimmung = mitZustimmung_; }
    void DatenInForm(const TDatenschutzCtrlRec& R);
    void DatenAusForm(TDatenschutzCtrlRec& R);

    void btnauswahlClick(TObject* Sender);
    void btnalleClick(TObject* Sender);
    void cZustimmungClick(TObject* Sender);
    void lLEWebabfragenSetupClick(TObject* Sender);
    void lGPSSetupClick(TObject* Sender);

    bool mitZustimmung;
    TDatenschutzCtrl* Ctrl;
    TqkPanel* panelCaptions;
    TLabel* lCaption1;
    TqkPanel* panelAllgemein;
    TPageControl* pages;
    TTabSheet* tabEinstellungen;
    TTabSheet* tabMemo;
    TScrollBox* ScrollBox1;
    TqkPanel* panelEinleitung;
    TLabel* Label2;
    TLabel* Label3;
    TqkPanel* panelSSL;
    TqkCheckBox* cSSL;
    TLabel* lSSL;
    TqkPanel* panelLEWebabfragen;
    TqkCheckBox* cLEWebabfragen;
    TLabel* lLEWebabfragen;
    TLabel* lLEWebabfragenSetup;
    TqkPanel* paneliSuche;
    TqkCheckBox* cISuche;
    TLabel* lISuche;
    TqkPanel* panelGPS;
    TqkCheckBox* cGPS;
    TLabel* lGPS;
    TLabel* lGPSSetup;
    TMemo* Memotext;
    TScrollBox* ScrollBoxText;
    TLabel* ltext;
    TqkPanel* PanelZustimmung;
    TqkCheckBox* cZustimmung;
    TShape* Shape1;
    TqkPanel* panelbuttonskv4;
    TqkBitBtn* btnEndekv4;
    TqkPanel* Panel2;
    TButton* btnauswahl;
    TButton* btnalle;

private:
    void FormCreate();
    TqkPanel* Abschnitt(TqkCheckBox*& box, TLabel*& text, const String& titel, const String& erklaerung,
                        TLabel** details);
};
