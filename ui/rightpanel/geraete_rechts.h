// The devices side panel: one group each for the transceiver, the CW keyer, the rotor, the GPS
// receiver and the call look-ups, with a status caption and (in the QSO entry) an on/off switch;
// a group holds the elements of the device's own side panel, made on its first build.
#pragma once

#include "ui/rightpanel/rechts_seitenpanel.h"

#include <functional>
#include <memory>

class TCATControlRechtsCtrl;
class TKeyerControlRechtsCtrl;
class TRotorControlRechtsCtrl;
class TGPSControlRechtsCtrl;
class TWebCallControlRechtsCtrl;

using TGeraetEinAusProc = std::function<void(bool b)>;
using TKeyerRechtsAktualisierenproc = std::function<void()>;

struct TGeraeteRechtsRec {
    bool keyer_b = false, rotor_b = false, gps_b = false, CAT_b = false;
};

struct TGeraeteRechtsIDRec {
    Integer ID_Switch_CAT = 0, ID_Gruppe_Web = 0, ID_Gruppe_OnlineLog = 0, ID_Gruppe_CAT = 0, ID_Gruppe_Keyer = 0,
            ID_Gruppe_GPS = 0, ID_Gruppe_Rotor = 0;
};

class TGeraeteControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    TGeraeteControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene, bool acat, bool agps, bool arotor, bool akeyer,
                              bool aweb, bool aMitSwitch, TKeyerRechtsAktualisierenproc akeyeraktualisierenproc = {},
                              TGeraetEinAusProc aCatEinAusProc = {}, TGeraetEinAusProc aKeyerEinAusProc = {},
                              TGeraetEinAusProc aRotorEinAusProc = {}, TGeraetEinAusProc aGPSEinAusProc = {});
    ~TGeraeteControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;
    Integer ID_Gruppe_ROzuVaz() const { return 0; }

    // Back from a group: its caption is made again.
    void CATZurueck(TObject* Sender);
    void KeyerZurueck(TObject* Sender);
    void RotorZurueck(TObject* Sender);
    void GPSZurueck(TObject* Sender);
    void WebZurueck(TObject* Sender);

    // The status captions; with switches they also show or hide the group's switch.
    String GetCATCaption();
    String GetKeyerCaption();
    String GetRotorCaption();
    String GetGPSCaption();
    String GetWebCaption();

    TGeraeteRechtsRec RechtsRec;
    bool cat = false, gps = false, rotor = false, keyer = false, web = false;
    std::unique_ptr<TCATControlRechtsCtrl> catcontrolrechtsctrl;
    std::unique_ptr<TRotorControlRechtsCtrl> rotorcontrolrechtsctrl;
    std::unique_ptr<TGPSControlRechtsCtrl> gpscontrolrechtsctrl;
    std::unique_ptr<TKeyerControlRechtsCtrl> keyercontrolrechtsctrl;
    std::unique_ptr<TWebCallControlRechtsCtrl> WebCallcontrolrechtsctrl;
    TKeyerRechtsAktualisierenproc keyeraktualisierenproc;
    bool MitSwitch = false;
    TGeraetEinAusProc KeyerEinAusProc, RotorEinAusProc, GPSEinAusProc, CatEinAusProc;
    Integer WebQSOAustauschProject = 0;
    TGeraeteRechtsIDRec IDRec;
    String KeyerTexteSaveDateiname;

protected:
    String KlassenName() const override { return u"TGeraeteControlRechtsCtrl"; }

private:
    // Shows or hides a group's switch.
    void Schalter(Integer gruppe, bool* wert, bool zeigen);
};
