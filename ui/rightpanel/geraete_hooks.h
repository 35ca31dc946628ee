// What the device and look-up side panels need of higher subsystems: the settings-dialog
// controllers through which they read, store, connect and test the device and look-up settings
// (the device objects themselves are the station's devices, ui/menus/geraete_rolle.h). The
// settings dialog fills the hooks at start; until then the panels make no controller (they show
// nothing of the settings they cannot read).
#pragma once

#include "core/settings/setup_geraete.h"
#include "platform/rtl/classes.h"
#include "ui/menus/geraete_rolle.h"

#include <array>
#include <functional>
#include <memory>

class TCustomForm;
class TTimer;

// --- records of the settings-dialog controllers

struct TEinstellungenKVCtrlRecRS232 {
    String CIV_s;
    Integer Port_i = 0;
    bool VCC_b = false;
    bool Stop1Bit_b = false;
    String Baud_s;
    bool csafemode_b = false;
};

struct TEinstellungenKVCtrlRecCAT {
    TEinstellungenKVCtrlRecRS232 RS232;
    bool aktiv_ = false;
    Integer Hersteller_i = 0;
    Integer TypTemp_i = 0;
    String Typname_s;
    bool Zuruecksetzen_b = false;
    bool Modenichtsetzen_b = false;
    bool modenichtabfragen_b = false;
};

struct TEinstellungenKVCtrlRecAlleCAT {
    std::array<TEinstellungenKVCtrlRecCAT, 5> rCAT{};  // slots 1 to 4
    bool rcataus_b = false;
    Integer trackcat_i = 0;
    bool rcatintervall_b = false;
    bool checkautocat_b = false;
    Byte checkcatstandardtimer_b = 0;  // polling timer variant 0, 1 or 2
    bool checkverzoegertcat_b = false;
    Byte CATNr_i = 0;
};

struct TEinstellungenKVCtrlRecAlleGPS {
    Integer trackgps_i = 0;
    Integer radiogps_i = 0;
    bool checkautogps_b = false;
    TEinstellungenKVCtrlRecRS232 RS232;
};

struct TEinstellungenKVCtrlRecRotor {
    TEinstellungenKVCtrlRecRS232 RS232;
    String Typ_s;  // the protocol name
};

struct TEinstellungenKVCtrlRecAlleRotor {
    std::array<TEinstellungenKVCtrlRecRotor, 3> rRotor{};  // interfaces 1 and 2
    Integer trackRotor_i = 0;
    Integer radioRotor_i = 0;
    bool checkautoRotor_b = false;
    bool checkClusterRotor_b = false;
    Byte RotorNr_i = 0;
};

struct TEinstellungenKVCtrlRecAlleKeyer {
    String cbKeyer_Sound_Geraet_s;
    Integer eKeyer_Sound_Volume_i = 0;  // 0 to 7, shown as "1" to "8"
    Integer eKeyer_Sound_Freq_i = 0;
    Integer eKeyer_Sound_BPMSpeed_i = 0;
    Integer cbKeyer_Sound_Zeichenabstand_i = 0;
    Integer keyer_typ_i = 0;  // enumKeyerTyp
    TEinstellungenKVCtrlRecRS232 rKeyerWinkey_RS232;
    TEinstellungenKVCtrlRecRS232 rKeyerPTT_RS232;
    Integer eKeyer_PTT_BPMSpeed_i = 0;
    Integer cbxComLineKeyerPTT_i = 0;
    TEinstellungenKVCtrlRecCAT rKeyerCAT;
    // The rig-control slot (1 to 4) keyed over CAT, 0: the panel's own CAT keying settings.
    Integer keyer_cat_trxnr_i = 0;
    Integer eKeyer_CAT_BPMSpeed_i = 0;
    Integer eKeyer_Winkey_BPMSpeed_i = 0;
};

struct TEinstellungenExterneDBCtrlRecEinWeb {
    String eName_s;
    String eAdresse_s;
    bool cparse_b = false;
    bool cparsetemp_b = false;
    bool cweb_b = false;
    bool cwebtemp_b = false;
    bool rf8_b = false;
    String lheute_s;
    String user_s;
    // Held in memory only: the settings store keeps it in the credential store.
    String pw_s;
    bool scroll_b = false;
};

struct TEinstellungenExterneDBCtrlRec {
    std::array<TEinstellungenExterneDBCtrlRecEinWeb, 10> EinCallbook{};  // slots 0 to 9
    bool cimmerueberschreiben_b = false;
    bool cwebseitefest_b = false;
    bool coptimierung_b = false;
    bool cedge_b = false;
    bool cedge_v = false;
    bool calteversion_b = false;
    bool cwebasynchron_b = false;
    bool chttps_b = false;
    String ACallbookReihenfolge;
};

// --- the controllers (one per side panel, made without a dialog form)

class IEinstellungenKVCtrl {
public:
    virtual ~IEinstellungenKVCtrl() = default;
    // Rig control.
    virtual void InitCat(TEinstellungenKVCtrlRecAlleCAT& R) = 0;
    virtual void SpeicherCAT(const TEinstellungenKVCtrlRecAlleCAT& R) = 0;
    virtual bool ConCat(Byte catnr, String& strx) = 0;
    // Closes an open rig control and gives the CAT_Nr a test replaced back.
    virtual void DiscCat(bool manuell, TTimer* Timercat) = 0;
    virtual bool ReadCat(String& msg, String& ltime, String& lqrg, String& lmode, String& trxtext) = 0;
    virtual void CATWeitere(Integer catnr) = 0;
    virtual void AktiviereProtokoll(bool an) = 0;
    // CW keyer.
    virtual void InitKeyer(TEinstellungenKVCtrlRecAlleKeyer& R) = 0;
    virtual void SpeicherKeyer(const TEinstellungenKVCtrlRecAlleKeyer& R, Integer BaudCAT1) = 0;
    virtual bool ConKeyer(enumKeyerTyp TestKeyer, const AnsiString& text) = 0;
    virtual void DiscKeyer(bool manuell) = 0;
    virtual void KeyerTexte(enumKeyerTyp keyertyp) = 0;
    // GPS; DiscGPS returns when the port is closed (after the delayed close).
    virtual void InitGPS(TEinstellungenKVCtrlRecAlleGPS& R) = 0;
    virtual void SpeicherGPS(const TEinstellungenKVCtrlRecAlleGPS& R) = 0;
    virtual bool ConGPS(String& text) = 0;
    virtual void DiscGPS(bool manuell, TTimer* TimerGPS) = 0;
    virtual bool ReadGPS(String& lat, String& lon, String& loc, String& GPSText) = 0;
    // Rotor; DiscRotor returns when the port is closed.
    virtual void InitRotor(TEinstellungenKVCtrlRecAlleRotor& R) = 0;
    virtual void SpeicherRotor(const TEinstellungenKVCtrlRecAlleRotor& R) = 0;
    virtual bool ConRotor(Integer Nr, String& srichtung) = 0;
    virtual void DiscRotor(bool manuell, TTimer* TimerRotor) = 0;
    virtual void ReadRotor(String& srichtung, String& RotorText) = 0;
    virtual void RotorSendeRichtung(const AnsiString& s) = 0;
    virtual void StopRotor() = 0;
};

class IEinstellungenExterneDBCtrl {
public:
    virtual ~IEinstellungenExterneDBCtrl() = default;
    virtual void InitDatenRec(TEinstellungenExterneDBCtrlRec& R) = 0;
    virtual void SpeichereDatenRec(const TEinstellungenExterneDBCtrlRec& R) = 0;
    virtual void InitReihenfolge(TEinstellungenExterneDBCtrlRec& R) = 0;
    virtual bool CallbookAuswaehlen(String& pfad) = 0;
};

struct TGeraeteHooks {
    // QSO entry: the entry window f shows its XPress layout (TLogeingamFkt.GetaktLbMode); unset: no.
    std::function<bool(TCustomForm* f)> LEXPressLayout;
};
TGeraeteHooks& GeraeteHooks();

namespace kv::detail::rechts {
// The station's devices (ui/menus/geraete_rolle.h); none: no such device is open.
inline ICatSS* Cat() { return StationsGeraete().Cat(); }
inline IKeyerSS* Keyer() { return StationsGeraete().Keyer(); }
inline IGPSSS* GPS() { return StationsGeraete().GPS(); }
inline IRotorSS* Rotor() { return StationsGeraete().Rotor(); }
inline ISoundSS* Sound() { return StationsGeraete().Sound(); }
}  // namespace kv::detail::rechts
