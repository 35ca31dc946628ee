// Settings store: loads the settings areas of ToSetups from the two stored setup records and
// writes them back (read-modify-write on the record images), plus the program-wide values that
// travel with them.
#pragma once

#include "core/settings/setups.h"
#include "core/store/setup_feldtypen.h"

#include <array>
#include <functional>
#include <vector>

// Program-wide values filled by the load and written by the save.
extern Integer GlobUTCDiff;                        // hours between UTC and local time
extern bool GlobUTCAuto;                           // take the UTC offset from the system
extern Integer GlobLocalDiff;                      // local-time offset in hours
extern std::array<Integer, 9> GlobQuickCheckBreiten;  // quick-check grid column widths
extern double GlobZeilenFaktor;                    // line-height factor of lists

// The mode service's part of the settings: extra sub-mode lists, mode tables, single modes, the
// names of the six main digital modes and their mode-group codes.
struct TSetupModi {
    std::array<String, 13> ModiZus;
    std::array<String, 20> ModiZusTab;
    std::vector<String> EinzelModiAlt;
    // RTTY, AMTOR, Pactor, FAX, SSTV, ATV.
    std::array<String, 6> ModeNamen;
    // Stored group codes of the modes 101..106 (0 CW, 1 phone, 2 digital, 3 other, 4 FM).
    std::array<Byte, 6> ModeGruppen{};
};

// Switches of service objects that travel with the settings.
struct TSetupDienstWerte {
    bool CatAutohide = false, CatAuto = false, CatVerzoegert = false;
    Byte CatStandardtimer = 0;
    bool GpsAuto = false, RotorAuto = false, RotorCluster = false;
    Byte FontScaleVonWindows = 0;
};

// Services of other layers, each with a safe default (kept in memory here).
struct TSetupStoreDienste {
    std::function<Integer()> Heute;               // today's day number
    std::function<Integer()> ZeitZoneVersatz;     // minutes to add to local time to get UTC
    std::function<String(const String&)> Uebersetze;
    // Registry values under the product key ("ClusterF", "SynchronisationIP").
    std::function<String(const String& name)> LeseRegistry;
    std::function<void(const String& name, const String& wert)> SchreibeRegistry;
    // Credential store; the signatures of platform/sys/credentials.h.
    std::function<bool(const String& account, const String& secret, String* fehler)> PasswortSpeichern;
    std::function<bool(const String& account, String& secret, String* fehler)> PasswortLesen;
    std::function<bool(const String& account, String* fehler)> PasswortLoeschen;
    // Call-sign suffix slots 1..18 of the prefix service.
    std::function<TCallSuffixRec(Integer slot)> CallSuffixLesen;
    std::function<void(Integer slot, const TCallSuffixRec&)> CallSuffixSetzen;
    // Mode service.
    std::function<TSetupModi()> ModiLesen;
    std::function<void(const TSetupModi&)> ModiSetzen;
    // Folder list entries: the external ADIF logs 1..6 and the pick lists of the L fields 1..10.
    std::function<String(bool listeL, Integer nr)> VerzeichnisLesen;
    std::function<void(bool listeL, Integer nr, const String& wert)> VerzeichnisSchreiben;
    // Statistics period codes.
    std::function<String(Byte code, Byte art)> I2Zeitraum;
    std::function<Byte(const String&)> Zeitraum2I;
    // Service switches (CAT, GPS, rotor, font scaling).
    std::function<TSetupDienstWerte()> DienstWerteLesen;
    std::function<void(const TSetupDienstWerte&)> DienstWerteSetzen;
    // The own locator and the band-plan choice, handed on after a load.
    std::function<void(const String& locator)> EigLocSetzen;
    std::function<void(Byte iaru)> BandgrenzenSetzen;
    // A message to the user (already translated).
    std::function<void(const String&)> Meldung;
};
TSetupStoreDienste& SetupStoreDienste();
// Puts every hook back to its default and empties the in-memory stand-ins (tests).
void SetupStoreDiensteZuruecksetzen();
// The defaults, for a module that hands a member back at its end.
TSetupStoreDienste SetupStoreStandardDienste();

// Service and account names of the call-book passwords in the credential store.
extern const String SetupPasswortDienst;
String SetupPasswortKonto(Integer eintrag);

// Outcome of loading from record images.
struct TSetupLeseErgebnis {
    bool ok = false;
    // An old clear password was moved into the credential store: the caller stores the Zus
    // image handed back (password fields cleared).
    bool zusZurueckschreiben = false;
};

// Loads every stored area of oSetups from the two record images. The Zus image is taken by
// value: the sub-mode rule works on the copy. `zusNeu` receives the image to store back when
// the result asks for it.
TSetupLeseErgebnis LeseSetupsAusRecords(const TSetupKvBild& kv, const TSetupKvZusBild& zus,
                                        TSetupKvZusBild* zusNeu = nullptr);
// Writes the areas of oSetups into the record images (only the mapped fields; every other byte
// keeps its value). False when the copy failed part way (logged); the images then hold the
// fields written before the failure.
bool SchreibeSetupsInRecords(TSetupKvBild& kv, TSetupKvZusBild& zus, bool LayoutBehalten, bool MitFensterfarben);

// 1..127 and 255 as they are, every other value 0.
Byte KorrigiereFeldByte(Byte wert);
