// TTetheringSS, the program's one link to the companion app and to a second PC running the same
// program: connecting to the configured address with automatic retry, the link's status record and
// its one-line user text, the list of file fetches with progress reports to the requesting window,
// and the data-exchange resources (a file the partner asks for, a file it announces, the file's
// stream, the app's logbook and changes). It rides on the own LAN link (platform/sys/tether_link.h):
// only a partner that paired with the pairing secret exchanges anything.
//
// Threads: everything here runs on the UI thread; the link delivers its events there. `Prot` may be
// called from any thread. `Sende` and `SendeStream` are called by the app worker of TExternFkt.
#pragma once

#include "foundation/ssobject.h"
#include "platform/rtl/types.h"
#include "platform/sys/tether_link.h"
#include "platform/vcl/extctrls.h"
#include "storage/sqlite/sqlite_connections.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

enum enumTetherStatusPaired : Byte {
    eTetherStatusPaired_None,
    eTetherStatusPaired_Paired,
    eTetherStatusPaired_DoUnpair,
    eTetherStatusPaired_Unpaired,
    eTetherStatusPaired_Shutdown,
};
enum enumTetherStatusVerbinde : Byte {
    eTetherStatusVerbinde_NichtBeimVerbinden,
    eTetherStatusVerbinde_Autoconnect,
    eTetherStatusVerbinde_AutoconnectMitReset,
    eTetherStatusVerbinde_AutoconnectMitResetIPWechsel,
    eTetherStatusVerbinde_AutoconnectBeendet,
    eTetherStatusVerbinde_Abbruch,
    eTetherStatusVerbinde_ManagerGefunden,
    eTetherStatusVerbinde_ManagerNichtGefunden,
};
enum enumTetherStatusConnectTest : Byte {
    eTetherStatusConnected_KeinTest,
    eTetherStatusConnected_Testok,
    eTetherStatusConnected_Testnichtok,
};
enum enumTetherStatusError : Byte {
    eTetherStatusError_None,
    eTetherStatusError_OnError,
    eTetherStatusError_OnCommError,
    eTetherStatusError_OnAuthError,
    eTetherStatusError_Exception,
};
enum enumTetherFortschritt : Byte {
    eTetherFortschritt_WarteAufVerbindung,
    eTetherFortschritt_Verbunden,
    eTetherFortschritt_Angefordert,
    eTetherFortschritt_StartEmpfang,
    eTetherFortschritt_Empfangen,
    eTetherFortschritt_Gespeichert,
    eTetherFortschritt_SpeicherFehler,
    eTetherFortschritt_ComFehler,
    eTetherFortschritt_LadeFehler,
    eTetherFortschritt_Reset,
    eTetherFortschritt_AbbruchDatenaustausch,
    eTetherFortschritt_Sende,
    eTetherFortschritt_Gesendet,
    eTetherFortschritt_GesendetUndImportiert,
};

struct TTetherStatus {
    enumTetherStatusPaired Paired = eTetherStatusPaired_None;
    enumTetherStatusVerbinde Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    Word Empfang_h = 0, Empfang_m = 0, Empfang_s = 0, Empfang_u = 0;
    enumTetherStatusConnectTest connected = eTetherStatusConnected_KeinTest;
    bool connectchanged = false;
    bool doOnDiscoverProfiles = false, doOnDiscoverManager = false;
    enumTetherStatusError Error = eTetherStatusError_None;
};

// A progress report: the new state, the file's display name and a user text.
using TTetherFortschrittProc = std::function<void(enumTetherFortschritt Status, const String& DateiName, const String& s)>;

struct TTetherDateiHolen {
    String FernDateiName, LokalDateiName;
    TTetherFortschrittProc OnFortschritt;
    enumTetherFortschritt Status = eTetherFortschritt_WarteAufVerbindung;
    String Anzeigename() const { return FernDateiName.empty() ? LokalDateiName : FernDateiName; }
};

// One received resource as the link hands it on: name, hint, the text or the stream's bytes.
struct TTetherRessource {
    String Name, Hint, Wert;
    std::string Daten;
    bool Strom = false;
};

class TTetheringSS : public Tssobject {
public:
    TTetheringSS();
    ~TTetheringSS() override;

    // Where the link accepts partners (the own port; tests take 0 for any free one, on 127.0.0.1).
    static inline String LauschAdresse = u"";
    static inline Word LauschPort = TTetherLink::kStandardPort;

    // Set-up, in this order (the main window's start).
    void InitTetheringManager(const String& passwort);
    void InitTetheringProfile(const String& group);
    void Open();
    // Ends the link (the program's end or the app switched off); Open starts it again.
    void Close();

    bool getOpen() const;
    // Sets the text of the shared resource `kennung` (the partner's mirror receives it); a name that
    // is no shared resource of the profile at this moment is not sent (a protocol line says so).
    // Always true. Called by the app worker and on the UI thread.
    bool Sende(const String& kennung, const String& text);
    // Whether the profile publishes a resource of that name now (the synchronisation's names
    // while it runs). Any thread.
    bool IstGeteilteRessource(const String& kennung) const;
    // Set by the synchronisation window while it runs (UI thread); read by Sende on any thread.
    std::atomic<bool> Synchronisation{false};
    // Sends the file `datei` as a stream described by `kennung`; false when it cannot be read or
    // is not paired.
    bool SendeStream(const String& kennung, const String& datei);
    void LadeDatei(const String& FernDateiName, const String& LokalDateiName, TTetherFortschrittProc OnFortschritt);
    void AbbruchDatenaustausch();
    void resetall(bool auto_);
    void CheckConnection();
    void AutoConnect_();
    String GetStatusHinweis() const;
    void Status_SetLastEmpfang();
    void AktiviereLog() {}
    void Prot(const String& s1, const String& s2);

    // A resource of the data exchange (the main window's handler calls it too); OnReceivedAll
    // marks the partner alive.
    void OnResourceReceived(const TTetherRessource& r);
    void OnReceivedAll(const TTetherRessource& r);
    void OnTetherTimerSendeHolen();

    // The platform's events (raised on the UI thread).
    void OnPaired(const String& partner);
    void OnUnpaired(const String& partner);
    void OnShutdown(const String& partner);
    void OnEndAutoConnect();
    void OnNewManager(const String& partner);
    void OnEndManagersDiscovery(Integer anzahl);
    void OnCommError(const String& text);
    void OnError(const String& text);
    void OnAuthError(const String& partner);

    std::vector<TTetherDateiHolen> arrDateiholen;
    std::unique_ptr<TTimer> TimerSendeHolen, TimerDoAutoconnect, TimerDoResetAll;
    String passwort;
    String ProfilGruppe = u"AppKV";
    String LetzteConnectadresse = u"-";
    TTetherStatus Status;

    // A resource that is none of the data exchange's reaches the owner of the resources (the main
    // window), with its index in the resource list; set by the module's start. UI thread.
    std::function<void(const TTetherRessource& r)> AndereRessource;
    // A file from the app stored in the temporary folder ("applogbuch.adi",
    // "userlogbuchaenderungen.csv"): TExternFkt.Tether_DateiEmpfang. UI thread.
    std::function<void(const String& datei)> DateiEmpfang;
    // Received streams above this size end the link (the other side's largest database file).
    static constexpr std::size_t kHoechstDatei = TTetherLink::kHoechstRahmen;

    TTetherLink& Link() { return link_; }

private:
    bool AdresseGeaendert() const;
    void Melde() const;
    void Reset(bool manuell);
    void OnReceivedDatenaustausch(const TTetherRessource& r);
    void SpeichereAppDatei(const TTetherRessource& r, const String& datei);
    void Berichte(TTetherDateiHolen& e, enumTetherFortschritt st, const String& s);
    TTetherLink link_;
    bool offen_ = false;
};

// The database files a partner may fetch, in the order the synchronisation takes them: logbooks,
// statistics, calls, settings, further data.
const std::vector<enumTreiberTabelleGruppe>& TetherDatenbanken();
// A kind's file name as this run names it (German or English).
String TetherDatenbankName(enumTreiberTabelleGruppe art);
// The local file of a database a partner may fetch, by its bare name (either language); empty for
// every other name (a path, "..", any other file). UI thread (reads the folders of the settings).
String TetherDatenbankPfad(const String& name);

extern TTetheringSS* oTetheringSS;
TTetheringSS& TetheringSS();
