// What the QSO entry window's side panel needs of the higher subsystems: the entry window itself
// (its state, panes and update procedures), the entry-settings and favourites controllers, the
// embedded side panels of the QSO list and the statistics table (the map and the satellite map
// come through their roles, karten_rolle.h and satelliten_rolle.h; the DX-alarm panel and the cluster windows come through the cluster's role, cluster_rolle.h). Each
// subsystem fills its part in its start; until then no form counts as an entry window, no
// controller exists and no embedded group is built.
#pragma once

#include "core/facade/controllers.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "tables/projects/project_base.h"
#include "tables/projects/project.h"
#include "ui/rightpanel/le_einstellungen_rec.h"

#include <functional>
#include <memory>

class TqkForm;
class TdbProject;
class TControlRechtsCtrlCustom;

// Positions of the entry window's split (TLEControlFAufteilung), in the order of the stored settings.
enum enumLEFensterPos : Byte { efrechts1, efunten1, efunten2, efrechts2, efunten3, eflinks };

// The entry window (TLogEingabeAM) as its side panel sees it.
class ILogEingabeRechts {
public:
    virtual ~ILogEingabeRechts() = default;
    virtual bool nuroben() = 0;
    virtual enumShowLogWas eShowLogWas() = 0;
    virtual enumLELayoutMode aktlbmode() = 0;
    virtual TdbProject* aktdbProjectLE() = 0;
    // Renews the window after a save of its side panel at update level 0 to 4.
    virtual void AktualisiereEingabeVonRechts(Byte stufe) = 0;
    virtual void menSchalterausblendenClick() = 0;
    virtual void menSchaltereinblendenClick() = 0;
    // menLayoutumschaltungStdClick / PapierClick / XpressClick.
    virtual void menLayoutumschaltung(enumLELayoutMode m) = 0;
    virtual void btnLEHilfeClick() = 0;
    // The device switches: LEControlCat.CATAnAus(false, false, false) and the menu commands of
    // the keyer, rotor and GPS (each call changes the state).
    virtual void CATAnAus() = 0;
    virtual void KeyerEinAus() = 0;
    virtual void RotorEinAus() = 0;
    virtual void GPSEinAus() = 0;
    // Renews the window's CW keyer after a change in the devices panel.
    virtual void AktualisiereCWKeyer() = 0;

    // --- the split (LEControlFAufteilung; false: the window has none)
    virtual bool HatFAufteilung() = 0;
    virtual enumLEFenster Get_aktiveModule(enumLEFensterPos pos) = 0;
    virtual bool In_aktiveModule(enumLEFenster f) = 0;
    virtual void SetFenster(enumLEFensterPos pos, enumLEFenster f) = 0;
    virtual void SchliesseTeilFenster(enumLEFenster f) = 0;
    // The small panes' buttons (btnLEClusterklein, btnLEKarteKlein, btnLESatKlein) are down.
    virtual bool ClusterKleinDown() = 0;
    virtual bool KarteKleinDown() = 0;
    virtual bool SatKleinDown() = 0;
    // LEControlKarte.ExternVorhanden, qkWebbrowHaupt1.WebbrowExternSichtbar.
    virtual bool KarteExternVorhanden() = 0;
    virtual bool WebbrowExternSichtbar() = 0;

    // --- layout (LEControlLayout, LEControlExtern)
    virtual void setOptionenleiste(bool zeigen) = 0;
    virtual enumLEFelderLayout LEFelderLayout() = 0;
    virtual void ZeigeLogVorgabe(const String& seite) = 0;

    // --- what the previews read: heights of panelObenOuter and paneluntenalle, colours of
    // panelEditor, panelbuttonskv4, panelmittedatendaten, ecall and eDate
    virtual Integer HoeheObenOuter() = 0;
    virtual Integer HoeheUntenAlle() = 0;
    virtual TColor FarbeEditor() = 0;
    virtual TColor FarbeButtons() = 0;
    virtual TColor FarbeMitteDaten() = 0;
    virtual TColor FarbeCall() = 0;
    virtual TColor FarbeDatum() = 0;
};

// TLEEinstellungenCtrl: the entry-settings controller of a logbook.
class ILEEinstellungenCtrl {
public:
    virtual ~ILEEinstellungenCtrl() = default;
    virtual void InitDatenRec(TLEEinstellungenCtrlRec& R, bool schriftwerteausLEHolen, bool farbenausLEholen) = 0;
    virtual void SpeichereDatenRec(TLEEinstellungenCtrlRec& R) = 0;
    virtual void EntferneDatenRec(TLEEinstellungenCtrlRec& R) = 0;
    virtual void GetLEEingabefeldListe(TStringList& liste) = 0;
    virtual bool CheckQRG(double frequenz) = 0;
    virtual void SchriftFarbeStandard() = 0;
    virtual void Feldertausch() = 0;
};

// TQSOFelderFavoritenAuswahlCtrl: the favourite fields of a logbook.
class IQSOFelderFavoritenAuswahlCtrl {
public:
    virtual ~IQSOFelderFavoritenAuswahlCtrl() = default;
    virtual void InitDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R) = 0;
    // Mode 1 stores the chosen fields and the hint flag, mode 6 the standard set.
    virtual void SpeichereDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R, Integer modus) = 0;
    virtual void EntferneDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R) = 0;
};

using TLERechtsPanel = std::unique_ptr<TControlRechtsCtrlCustom>;

struct TLERechtsHooks {
    // QSO entry window: the entry window behind a form; none for any other form (unset: none).
    std::function<ILogEingabeRechts*(TqkForm* f)> LEFenster;
    // QSO entry layout: TLEEinstellungenCtrl.initDirekt for the logbook (unset: no controller).
    std::function<std::unique_ptr<ILEEinstellungenCtrl>(TqkForm* owner, TdbProject* p)> ErstelleEinstellungenCtrl;
    // QSO entry settings: TQSOFelderFavoritenAuswahlCtrl.initDirekt (unset: no controller).
    std::function<std::unique_ptr<IQSOFelderFavoritenAuswahlCtrl>(TdbProject* p, enumShowLogWas was)>
        ErstelleFavoritenCtrl;
    // QSO entry settings: the embedded QSO-list panel (TLogsControlRechtsCtrl, browID 39) and
    // statistics-table panel (TStatTabelleControlRechtsCtrl); unset: the group is left out.
    std::function<TLERechtsPanel(TqkForm* owner, ILogEingabeRechts& fenster, TdbProject* p, enumShowLogWas was)>
        ErstelleLogsPanel;
    std::function<TLERechtsPanel(TqkForm* owner, ILogEingabeRechts& fenster, bool clusterhinweis)>
        ErstelleStatTabellePanel;
    // (The embedded map panel comes from the maps' role, karten_rolle.h.)
};
TLERechtsHooks& LERechtsHooks();
