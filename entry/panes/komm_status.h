// The communication status window "Kommunikationsstatus": a small wiring diagram of the outside
// links (serial ports with TNC, CAT, GPS and rotor, the telnet and cloud cluster links, the web
// call-book services, the call-book CD and the chat) with lamps and lines coloured by their state.
// It refreshes every 200 ms and flashes a line lime when a device reports traffic.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <functional>

class TLogEingabeAM;

struct TControlCenterCtrlRec {
    bool cat_b = false, caterr_b = false;
    AnsiString lcatname_s;
    bool cluster_b = false, clustererr_b = false;
    bool telnet1_b = false, telnet1err_b = false, telnet2_b = false, telnet2err_b = false;
    bool clustercloud_b = false, clusterclouderr_b = false;
    bool clusterdigi1_b = false, clusterdigi1err_b = false;
    bool tnc_b = false, tncerr_b = false, gps_b = false, gpserr_b = false, rotor_b = false, rotorerr_b = false;
    bool rs232tnc_b = false;
    AnsiString pcom1_s;
    bool rs232tncerr_b = false;
    bool rs232cat_b = false;
    AnsiString pcom2_s;
    bool rs232caterr_b = false;
    bool rs232gps_b = false;
    AnsiString pcom3_s;
    bool rs232gpserr_b = false;
    bool rs232rotor_b = false;
    AnsiString pcom4_s;
    bool rs232rotorerr_b = false;
    std::array<String, 10> lweb_s{};
    std::array<Byte, 10> webanaus_b{};
    Byte racanaus_b = 0;
    Byte chatanaus_b = 0;
};

// The state of a service: open, and its error flag.
struct TKommDienst {
    bool offen = false, fehler = false;
};
// A serial port slot (1 CAT, 2 GPS, 3 TNC, 4 rotor) of the station's devices.
using TKommPort = TGeraetePort;

// The services the window shows and opens. Each member names its module; an unset member: the
// service counts as closed without error, the setup opens nothing. The devices and their ports are
// the station's devices (ui/menus/geraete_rolle.h), the cluster's sources and settings come through
// the cluster's role (le_cluster_rolle.h).
struct TKommStatusHooks {
    // The tag of the log pane's chat button, which carries the chat state (9999: none); false
    // without the log pane's form (entry settings).
    std::function<bool(TLogEingabeAM* owner, Integer& tag)> ChatZustand;
};
TKommStatusHooks& KommStatusHooks();

class Tcontrolcenterform;

class TControlCenterCtrl {
public:
    void Init(TLogEingabeAM* owner) { aowner = owner; }
    // Shows the window modally; true only for modal result 1, which no control sets.
    bool Execute();
    void InitDatenRec(TControlCenterCtrlRec& R);
    void SetupTNC();
    void SetupTelnet();
    void SetupCAT();
    void SetupGPS();
    void SetupRotor();
    void SetupWeb(Integer zeile);
    void SetupRAC();
    void SetupChat();

    TLogEingabeAM* aowner = nullptr;
    Tcontrolcenterform* Form = nullptr;  // while the window is shown
};

class Tcontrolcenterform : public TqkForm {
public:
    Tcontrolcenterform(TComponent* owner, TControlCenterCtrl* ctrl);
    void DatenInForm(const TControlCenterCtrlRec& R);
    void DatenAusForm() {}
    // A fresh record into the window.
    void Aktualisiere();

    TControlCenterCtrl* Ctrl = nullptr;
    TTimer* Timer1 = nullptr;
    TTimer* TimerPreloads = nullptr;
    // Port panels, lines (left and right of each port: upper, lower), lamps and text fields of
    // the four rows TNC, CAT, GPS, rotor (index 0 to 3).
    std::array<TPanel*, 4> pcom{};
    std::array<TPanel*, 4> links1{}, links2{}, rechts1{}, rechts2{};
    TPanel *_pdxclusteranaus = nullptr, *_pcatanaus = nullptr, *_pgpsanaus = nullptr, *_protoranaus = nullptr;
    TLabel *_ldxclusterin = nullptr, *_lcatin = nullptr, *_lgpsin = nullptr, *_lrotorin = nullptr;
    TLabel* _lcatname = nullptr;
    TPanel *stelnet1 = nullptr, *stelnet2 = nullptr, *sClusterCloud = nullptr, *sClusterDigi1 = nullptr;
    std::array<TLabel*, 4> lweb{};
    std::array<TPanel*, 4> pwebanaus{};
    TPanel *pracanaus = nullptr, *srac = nullptr, *pchatanaus = nullptr, *schat = nullptr;
    TMemo* memomeldungen = nullptr;
    std::array<TButton*, 4> btnsetupport{};  // clustercom, cat, gsm, rotor
    TButton *btnsetupclustertelnet = nullptr, *btnsetuprac = nullptr, *btnsetupchat = nullptr;
    std::array<TButton*, 4> btnsetupweb{};

private:
    void Meldung(UINT msg, TMessage& m);
};

// The user's own call gets the message list when it is one of these (a registry value of the
// program, "KommStatusMeldungen", calls separated by commas or blanks; empty by default).
bool KommStatusMitMeldungen(const String& call);
