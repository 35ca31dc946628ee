// What the device and look-up side panels need of higher subsystems: the program's device objects
// (rig control, CW keyer, GPS receiver, rotor, sound output) and the settings-dialog controllers
// through which they read, store, connect and test the device and look-up settings. The device
// subsystem and the settings dialog fill the hooks at start; until then the panels see no open
// device and make no controller (they show nothing of the settings they cannot read).
#pragma once

#include "core/settings/setup_geraete.h"
#include "platform/rtl/classes.h"

#include <array>
#include <functional>
#include <memory>

class TCustomForm;
class TTimer;

// --- the device objects

class ICatSS {
public:
    virtual ~ICatSS() = default;
    virtual bool isOpen() = 0;
    // Opens with the stored device settings (CAT_Nr chooses the slot); btncathint takes a hint.
    virtual bool open_(String& btncathint, bool manuell) = 0;
    // woher names the caller in the protocol; hauptwin also informs the main window.
    virtual void close_(bool Verzoegerung, const String& woher, bool hauptwin) = 0;
    // The type names of manufacturer Manu (1 to 7) in table order.
    virtual void GetTRXTypen(TStringList& tstyp, Integer Manu) = 0;
    // The baud rates of a type (by Typ, or by Typname when Typ is 0); adr the type's CI-V address
    // (manufacturer 1); baudnr the index of slot Nr's stored rate (Nr 5: CAT keying), else the last.
    virtual bool GetTRXBaudUndCIV(Integer Nr, TStringList& tsbaud, Integer Manu, Integer Typ, const String& Typname,
                                  String& adr, Integer& baudnr) = 0;
    // The rig control runs in its test mode.
    virtual bool sstest() = 0;
    virtual void ssProt(const String& s) = 0;
};

class IKeyerSS {
public:
    virtual ~IKeyerSS() = default;
    virtual bool isOpen() = 0;
    virtual bool Sending() = 0;
    // The kind of the keyer object.
    virtual enumKeyerTyp eKeyerTyp() = 0;
    // Closes an open keyer, sets its kind and shows the modal editor of the function-key texts.
    virtual void EingabeTexte(Integer page, bool ShowCQ, bool ShowLoc, bool ShowDOK, enumKeyerTyp keyertyp,
                              const String& SavedateiName) = 0;
};

class IGPSSS {
public:
    virtual ~IGPSSS() = default;
    virtual bool isOpen() = 0;
    // Opens the receiver with the stored GPS settings (no button, no timer).
    virtual bool open(bool manuell) = 0;
    // Closes the receiver's port (after the delayed close with Verzoegerung).
    virtual void close(bool Verzoegerung) = 0;
};

class IRotorSS {
public:
    virtual ~IRotorSS() = default;
    virtual bool isOpen() = 0;
    // Opens the stored rotor number (1 when it is 0).
    virtual bool open(bool manuell) = 0;
    // Returns when the port is closed (after the delayed close).
    virtual void close(bool Verzoegerung) = 0;
    virtual void GetProtokolle(TStringList& l) = 0;
};

class ISoundSS {
public:
    virtual ~ISoundSS() = default;
    virtual void GetOutDevices(TStringList& ts) = 0;
};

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
    bool checkcatstandardtimer_b = false;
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
    // Radio devices: the program's device objects; unset or none: no such device is open.
    std::function<ICatSS*()> CatSS;
    std::function<IKeyerSS*()> KeyerSS;
    std::function<IGPSSS*()> GPSSS;
    std::function<IRotorSS*()> RotorSS;
    std::function<ISoundSS*()> SoundSS;
    // QSO entry: the entry window f shows its XPress layout (TLogeingamFkt.GetaktLbMode); unset: no.
    std::function<bool(TCustomForm* f)> LEXPressLayout;
};
TGeraeteHooks& GeraeteHooks();

namespace kv::detail::rechts {
inline ICatSS* Cat() { return GeraeteHooks().CatSS ? GeraeteHooks().CatSS() : nullptr; }
inline IKeyerSS* Keyer() { return GeraeteHooks().KeyerSS ? GeraeteHooks().KeyerSS() : nullptr; }
inline IGPSSS* GPS() { return GeraeteHooks().GPSSS ? GeraeteHooks().GPSSS() : nullptr; }
inline IRotorSS* Rotor() { return GeraeteHooks().RotorSS ? GeraeteHooks().RotorSS() : nullptr; }
inline ISoundSS* Sound() { return GeraeteHooks().SoundSS ? GeraeteHooks().SoundSS() : nullptr; }
}  // namespace kv::detail::rechts
