/*
 * Keeps the link to the partner open, tracks its state and fetches files over it. LadeDatei puts a
 * request into arrDateiholen; once paired, a timer sends the names, the partner's announcement
 * moves a request to eTetherFortschritt_StartEmpfang, and the stream that follows is written to
 * the local path. The link's events change Status and the requests together, and Melde then tells
 * the program. A failed attempt or a changed address leads through Reset and a timer back to
 * AutoConnect_. Password and group must be stored before Open.
 */
#include "online/services/tethering_ss.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/online_rollen.h"
#include "mainwin/window/program_messages.h"
#include "online/services/extern_fkt.h"
#include "online/web/web_ss.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "storage/sqlite/sqlite_connections.h"

#include <fstream>
#include <iterator>

TTetheringSS* oTetheringSS = nullptr;

TTetheringSS& TetheringSS() { return Gestartet(oTetheringSS, "TTetheringSS"); }

namespace {

// The prefix marks a file's stream in its hint; the rest of the hint is the file name.
constexpr const char16_t* kDateiZuApp = u"DateiZuApp_";

String AktTetherIP() { return oSetups ? Setups().getExtern()->Web.AktTetherIP : String(); }

// Says which requests are over and must not be reported as aborted. eTetherFortschritt_Empfangen
// counts although the file is still to be written, so losing the partner during the save does not
// abort it.
bool IstEnde(enumTetherFortschritt s) {
    return s == eTetherFortschritt_Empfangen || s == eTetherFortschritt_Gespeichert || s == eTetherFortschritt_SpeicherFehler ||
           s == eTetherFortschritt_Gesendet || s == eTetherFortschritt_GesendetUndImportiert;
}

// The timer comes back switched off and without an owner; the unique_ptr holds it. It repeats
// while enabled, so a tick that should run once has to switch its timer off.
std::unique_ptr<TTimer> NeuerTimer(Cardinal ms, std::function<void()> tick) {
    auto t = std::make_unique<TTimer>(nullptr);
    t->SetEnabled(false);
    t->SetInterval(ms);
    t->OnTimer = [tick](TObject*) { tick(); };
    return t;
}

// The result is read after close, because buffered data may fail only when it is flushed, for
// example on a full disk. A file that could not be opened also gives false.
bool SchreibeDatei(const String& pfad, const std::string& daten) {
    const std::string p = StringToUtf8(pfad);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(daten.data(), std::streamsize(daten.size()));
    out.close();
    return bool(out);
}

struct TArtName {
    enumTreiberTabelleGruppe art;
    const char16_t *de, *en, *ordner;
};
// The table is indexed with the enumerator itself, so the rows of kinds.inc have to stand in the
// order of enumTreiberTabelleGruppe.
constexpr TArtName kArten[] = {
#define KV_KIND(n, de, en, dir) {eTreiberTab##n, de, en, dir},
#include "storage/sqlite/kinds.inc"
#undef KV_KIND
};

}  // namespace

// This list is also the limit on what a partner may request, as TetherDatenbankPfad searches
// nothing else. A kind added here becomes available to the partner.
const std::vector<enumTreiberTabelleGruppe>& TetherDatenbanken() {
    static const std::vector<enumTreiberTabelleGruppe> arten = {eTreiberTabUserZuvuzev, eTreiberTabUserStatistik,
                                                                eTreiberTabUserCalls, eTreiberTabUserEinstellungen,
                                                                eTreiberTabUserDaten};
    return arten;
}

// The running driver list knows the file name in use; without it the German name of the table
// serves.
String TetherDatenbankName(enumTreiberTabelleGruppe art) {
    if (oSQLiteDriverListe) return oSQLiteDriverListe->GetDateiName(art);
    return kArten[art].de;
}

// The name has to equal the German or English file name of one of the listed kinds as a whole.
// Anything else, an empty name or missing settings give an empty string, which
// OnReceivedDatenaustausch takes as a refusal.
String TetherDatenbankPfad(const String& name) {
    if (name.empty() || !oSetups) return String();
    for (enumTreiberTabelleGruppe art : TetherDatenbanken()) {
        if (name != kArten[art].de && name != kArten[art].en) continue;
        const ToSetupDirs& d = *Setups().getDirs();
        const String o = kArten[art].ordner;
        // The table holds the folder as the name of a settings field, which is turned into its
        // value here. Every other text falls to DirDaten.
        const String ordner = o == u"DirZuvuzev"         ? d.DirZuvuzev
                              : o == u"DirStatistik"     ? d.DirStatistik
                              : o == u"DirEinstellungen" ? d.DirEinstellungen
                                                         : d.DirDaten;
        return IncludeTrailingPathDelimiter(ordner) + name;
    }
    return String();
}

// The two one-second timers run once per start: the tick switches its timer off before the work,
// so a new start made during the work is kept. Together they form the reconnect: the reset tick
// calls Reset, which starts the connect timer, whose tick calls AutoConnect_.
TTetheringSS::TTetheringSS() {
    TimerSendeHolen = NeuerTimer(5000, [this] { OnTetherTimerSendeHolen(); });
    TimerDoAutoconnect = NeuerTimer(1000, [this] {
        TimerDoAutoconnect->SetEnabled(false);
        AutoConnect_();
    });
    TimerDoResetAll = NeuerTimer(1000, [this] {
        TimerDoResetAll->SetEnabled(false);
        Reset(false);
    });
}

// The link's callbacks capture this object, so the link is closed before the members go.
TTetheringSS::~TTetheringSS() { Close(); }

void TTetheringSS::Prot(const String& s1, const String& s2) {
    Tssobject::ssProt(u"Tether " + s1 + u"  -  " + s2);
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"  ---TETHER---  " + s1 + u"  -  " + s2, 0, false, false, false, true);
}

// The message carries no state of its own, so callers set Status first.
void TTetheringSS::Melde() const {
    if (oProgrammFkt) oProgrammFkt->MeldunganAlle(WMTetheringHinweis, 0, 0, String());
}

// Only stores the password, for the next Open that finds the link closed. The log line leaves the
// value out.
void TTetheringSS::InitTetheringManager(const String& pw) {
    passwort = pw;
    Prot(u"InitTetheringManager", String());
}

void TTetheringSS::InitTetheringProfile(const String& group) {
    ProfilGruppe = group;
    Prot(u"InitTetheringProfile", group);
}

void TTetheringSS::Open() {
    if (oSetups && Setups().getExtern()->Programme.AppBluetooth) {
        Prot(u"open", u"Bluetooth (kein Adapter!)");
    } else {
        Prot(u"open", u"Network (1 Adapter)");
    }
    // If one condition fails, Open closes the link, so calling it after a change of settings also
    // serves to switch the link off.
    const bool an = oSetups && Setups().getExtern()->Programme.NutzeApp && !passwort.empty() &&
                    !(Setups().getExtern()->Programme.AppBluetooth);
    if (!an) {
        Close();
        return;
    }
    // A link that is already open keeps its password and group; new values need a Close first.
    if (offen_) return;
    link_.Setze(StringToUtf8(passwort), StringToUtf8(ProfilGruppe), "Korvane");
    TTetherLink::TEreignisse e;
    // OnPaired runs second, so its state is the one that remains.
    e.Gepaart = [this](const std::string& p) {
        OnNewManager(Utf8ToString(p));
        OnPaired(Utf8ToString(p));
    };
    e.Getrennt = [this](const std::string& p) { OnUnpaired(Utf8ToString(p)); };
    e.Beendet = [this](const std::string& p) { OnShutdown(Utf8ToString(p)); };
    e.AuthFehler = [this](const std::string& p) { OnAuthError(Utf8ToString(p)); };
    e.KommFehler = [this](const std::string& t) { OnCommError(Utf8ToString(t)); };
    // Without a partner two steps follow each other: the search first reports that nothing was
    // found, then OnEndAutoConnect replaces that with the ended attempt and plans the next one.
    e.VerbindenEnde = [this] {
        // A paired partner was found; without one the search ends empty-handed.
        if (!link_.Gepaart()) OnEndManagersDiscovery(0);
        OnEndAutoConnect();
    };
    e.Empfangen = [this](const TTetherEmpfang& r) {
        TTetherRessource x;
        x.Name = Utf8ToString(r.name);
        x.Hint = Utf8ToString(r.hint);
        x.Strom = r.strom;
        // A stream keeps its raw bytes; only texts are converted from UTF-8, since a conversion
        // could change a file's content.
        if (r.strom) x.Daten = r.daten;
        else x.Wert = Utf8ToString(r.daten);
        // A handler that is set decides alone what becomes of the resource and has to call
        // OnResourceReceived itself for what belongs to the file exchange.
        if (AndereRessource) AndereRessource(x);
        else OnResourceReceived(x);
    };
    if (!link_.Starte(StringToUtf8(LauschAdresse), LauschPort, true, std::move(e)))
        Prot(u"open", u"Port " + IntToStr(Integer(LauschPort)) + u" belegt");
    offen_ = true;
}

// The timers stop first, so none of them starts a reconnect or a send on the closed link.
void TTetheringSS::Close() {
    if (TimerSendeHolen) TimerSendeHolen->SetEnabled(false);
    if (TimerDoAutoconnect) TimerDoAutoconnect->SetEnabled(false);
    if (TimerDoResetAll) TimerDoResetAll->SetEnabled(false);
    link_.Schliesse();
    offen_ = false;
}

// The value "-" in LetzteConnectadresse switches the comparison off; otherwise a new address in
// the settings counts as changed until AutoConnect_ or Reset takes it over.
bool TTetheringSS::AdresseGeaendert() const { return AktTetherIP() != LetzteConnectadresse && LetzteConnectadresse != u"-"; }

// Tells whether a partner can be used now, which is more than offen_ says: paired, network test
// passed, and the address still the one last connected to.
bool TTetheringSS::getOpen() const {
    return Status.Paired == eTetherStatusPaired_Paired && Status.connected == eTetherStatusConnected_Testok && !AdresseGeaendert();
}

// The name is compared in the form in which it travels. While synchronising, a renamed resource
// carries a "c" in front, so for a resource X only "cX" matches then and plain "X" does not. The
// flag is read once, so the whole search uses one mode.
bool TTetheringSS::IstGeteilteRessource(const String& kennung) const {
    const bool sync = Synchronisation.load();
    for (int i = 0; i < int(std::size(kTetherRessourcen)); ++i) {
        if (!TetherRessourceGeteilt(i, sync)) continue;
        const String name = TetherRessourceUmbenannt(i, sync) ? u"c" + String(kTetherRessourcen[i]) : String(kTetherRessourcen[i]);
        if (name == kennung) return true;
    }
    return false;
}

// True does not mean that the text arrived: a name that is not shared and an exception answer true
// as well. The exception shows in Status.Error.
bool TTetheringSS::Sende(const String& kennung, const String& text) {
    Prot(u"Sende", ProfilGruppe + u"-" + kennung + u"-" + text);
    if (!IstGeteilteRessource(kennung)) {
        Prot(u"Sende verworfen, keine geteilte Ressource", kennung);
        return true;
    }
    try {
        link_.SendeText(StringToUtf8(kennung), StringToUtf8(text));
    } catch (const std::exception&) {
        Status.Error = eTetherStatusError_Exception;
        Melde();
    }
    return true;
}

bool TTetheringSS::SendeStream(const String& kennung, const String& datei) {
    Prot(u"SendStrean", ProfilGruppe + u"-" + kennung);
    if (!link_.Gepaart()) return false;
    // Opening at the end makes tellg return the size. It is checked against the limit before the
    // memory is reserved, as the whole file is read into one string.
    std::ifstream in(StringToUtf8(datei), std::ios::binary | std::ios::ate);
    if (!in) return false;
    const auto groesse = std::size_t(in.tellg());
    if (groesse > kHoechstDatei - 4096) return false;
    std::string daten(groesse, '\0');
    in.seekg(0);
    in.read(daten.data(), std::streamsize(groesse));
    if (!in) return false;
    // The name stays empty and the identifier travels as the hint, which is where the receiving
    // side looks for the file prefix.
    const bool ok = link_.SendeStrom(std::string(), StringToUtf8(kennung), daten);
    if (ok) Prot(u"SendStrean fertig", kennung);
    return ok;
}

// Texts are translated here, except "Reset", which is passed on as it stands. Callers hand in a
// copy of the request, because the callback may start or abort requests and so move or clear
// arrDateiholen.
void TTetheringSS::Berichte(TTetherDateiHolen& e, enumTetherFortschritt st, const String& s) {
    if (e.OnFortschritt) e.OnFortschritt(st, e.Anzeigename(), s == u"Reset" ? s : Uebersetze(s));
}

// A repeated call for the same pair of remote and local name returns without a callback unless the
// earlier request is received or failed with one of the two errors tested here. The same remote
// file under another local name is a request of its own.
void TTetheringSS::LadeDatei(const String& FernDateiName, const String& LokalDateiName, TTetherFortschrittProc OnFortschritt) {
    Prot(u"LadeDatei", FernDateiName + u"->" + LokalDateiName);
    for (const TTetherDateiHolen& e : arrDateiholen)
        if (e.FernDateiName == FernDateiName && e.LokalDateiName == LokalDateiName &&
            e.Status != eTetherFortschritt_Empfangen && e.Status != eTetherFortschritt_ComFehler &&
            e.Status != eTetherFortschritt_LadeFehler) {
            Prot(u"LadeDatei", u"in progress");
            return;
        }
    TTetherDateiHolen e;
    e.FernDateiName = FernDateiName;
    e.LokalDateiName = LokalDateiName;
    e.OnFortschritt = std::move(OnFortschritt);
    arrDateiholen.push_back(std::move(e));
    // The index is kept instead of a reference, since the callbacks below can change the list.
    const std::size_t i = arrDateiholen.size() - 1;
    if (getOpen()) {
        arrDateiholen[i].Status = eTetherFortschritt_Verbunden;
        TTetherDateiHolen kopie = arrDateiholen[i];
        Berichte(kopie, eTetherFortschritt_Verbunden, u"verbunden");
        Prot(u"Timer enabled", String());
        // The timer is started only when idle, so later requests do not put off the sending: two
        // calls at 0 and 3 seconds both go out with the tick at 5 seconds.
        if (!TimerSendeHolen->Enabled()) TimerSendeHolen->SetEnabled(true);
    } else {
        Prot(u"Autoconnect ausgelöst", String());
        AktiviereLog();
        AutoConnect_();
        // The list is checked again after the connection attempt. The waiting state matters,
        // because OnPaired takes up only requests that are in it.
        if (i < arrDateiholen.size()) {
            arrDateiholen[i].Status = eTetherFortschritt_WarteAufVerbindung;
            TTetherDateiHolen kopie = arrDateiholen[i];
            Berichte(kopie, eTetherFortschritt_WarteAufVerbindung, u"warte auf Verbindung...");
        }
    }
}

// Runs once per start and asks for every request in eTetherFortschritt_Verbunden. The new state
// eTetherFortschritt_Angefordert is what lets the partner's announcement match later.
void TTetheringSS::OnTetherTimerSendeHolen() {
    Prot(u"OnTetherTimerSendeHolen", String());
    TimerSendeHolen->SetEnabled(false);
    if (oExternFkt) oExternFkt->AbfrageClusterZustand_erfolgt = false;
    for (std::size_t i = 0; i < arrDateiholen.size(); ++i) {
        TTetherDateiHolen& e = arrDateiholen[i];
        if (e.Status != eTetherFortschritt_Verbunden || e.FernDateiName.empty()) continue;
        Sende(u"Datenaustausch_DateiZuApp", e.FernDateiName);
        e.Status = eTetherFortschritt_Angefordert;
        // The reference e is not used after the callback; the next round indexes the list anew.
        TTetherDateiHolen kopie = e;
        Berichte(kopie, eTetherFortschritt_Angefordert, u"Datei angefordert");
    }
}

void TTetheringSS::AutoConnect_() {
    try {
        Prot(u"AutoConnect", AktTetherIP() + u" Network 1 Adapter");
        // A changed address first needs a reset to drop the old partner. Reset takes over the new
        // address, so the AutoConnect_ that its timer starts passes this test and connects.
        if (AdresseGeaendert()) {
            resetall(true);
            return;
        }
        if (Status.Paired == eTetherStatusPaired_Unpaired || Status.Paired == eTetherStatusPaired_Shutdown)
            Status.Paired = eTetherStatusPaired_None;
        Status.Verbinde = eTetherStatusVerbinde_Autoconnect;
        Status.Error = eTetherStatusError_None;
        Melde();
        LetzteConnectadresse = AktTetherIP();
        if (link_.Gepaart()) {
            // Already paired with the partner at this address: the connect ends at once.
            OnEndAutoConnect();
            return;
        }
        // Only the value handed to the link is trimmed. The stored one stays exactly as in the
        // settings, or AdresseGeaendert would see a difference at once.
        link_.Verbinde(StringToUtf8(Trim(LetzteConnectadresse)), 10000);
    } catch (const std::exception&) {
        Status.Error = eTetherStatusError_Exception;
        Melde();
    }
}

// The automatic way waits for the timer, so handlers of link events do not disconnect the link
// from inside their own call. The manual way resets at once.
void TTetheringSS::resetall(bool auto_) {
    if (auto_) TimerDoResetAll->SetEnabled(true);
    else Reset(true);
}

void TTetheringSS::Reset(bool manuell) {
    Prot(u"ResetAll", manuell ? u"manuell" : u"auto");
    // This state tells OnUnpaired that the separation comes from this side, so it leaves Paired
    // and Verbinde alone.
    Status.Paired = eTetherStatusPaired_DoUnpair;
    // The address has to be compared before LetzteConnectadresse is overwritten two lines below;
    // afterwards a change could no longer be seen.
    Status.Verbinde = AdresseGeaendert() ? eTetherStatusVerbinde_AutoconnectMitResetIPWechsel : eTetherStatusVerbinde_AutoconnectMitReset;
    Status.Error = eTetherStatusError_None;
    LetzteConnectadresse = AktTetherIP();
    // A manual reset gives up the requests and reports each one. An automatic one keeps them, so
    // those still waiting continue after the next pairing.
    if (manuell) {
        std::vector<TTetherDateiHolen> kopie = arrDateiholen;
        for (auto& e : arrDateiholen) e.Status = eTetherFortschritt_Reset;
        for (auto& e : kopie) Berichte(e, eTetherFortschritt_Reset, u"Reset");
    }
    TimerSendeHolen->SetEnabled(false);
    Melde();
    try {
        link_.Trenne();
    } catch (const std::exception&) {
        Status.Error = eTetherStatusError_Exception;
        Melde();
    }
    if (manuell) arrDateiholen.clear();
    // The connect follows a second later, in both kinds of reset.
    TimerDoAutoconnect->SetEnabled(true);
}

// Ends the exchange for good: both reconnect timers are stopped first, and the abort state keeps
// OnEndAutoConnect and OnNewManager from planning a new reset.
void TTetheringSS::AbbruchDatenaustausch() {
    TimerDoAutoconnect->SetEnabled(false);
    TimerDoResetAll->SetEnabled(false);
    Prot(u"AbbruchDatenaustausch", String());
    Status.Verbinde = eTetherStatusVerbinde_Abbruch;
    Status.Paired = eTetherStatusPaired_DoUnpair;
    Melde();
    try {
        link_.Trenne();
    } catch (const std::exception&) {
        Status.Error = eTetherStatusError_Exception;
        Melde();
    }
    TimerSendeHolen->SetEnabled(false);
    std::vector<TTetherDateiHolen> kopie;
    for (auto& e : arrDateiholen)
        if (!IstEnde(e.Status)) {
            e.Status = eTetherFortschritt_Reset;
            kopie.push_back(e);
        }
    // The list is emptied before the callbacks run, so a request started from one of them is not
    // lost.
    arrDateiholen.clear();
    for (auto& e : kopie) Berichte(e, eTetherFortschritt_AbbruchDatenaustausch, u"Abbruch");
}

// Acts on changes only. Calls that find the network present, gone, gone and present again give one
// message for the loss and one for the return, the latter with a reconnect. Bluetooth counts as
// reachable without a test; otherwise a missing oWebSS counts as offline.
void TTetheringSS::CheckConnection() {
    const bool bt = oSetups && Setups().getExtern()->Programme.AppBluetooth;
    const bool erreichbar = bt || (oWebSS && oWebSS->IsOnline());
    if (Status.connected != eTetherStatusConnected_Testnichtok) {
        if (erreichbar) {
            Status.connected = eTetherStatusConnected_Testok;
        } else {
            Status.connected = eTetherStatusConnected_Testnichtok;
            Prot(u"CheckConnection", bt ? u"Verbindung zu Korvane (PC) beendet. [kein Bluetooth]"
                                         : u"Verbindung zu Korvane (PC) beendet. [kein WLAN]");
            Melde();
        }
    } else if (erreichbar) {
        Status.connected = eTetherStatusConnected_Testok;
        Prot(u"CheckConnection", bt ? u"Verbindung zu Korvane (PC)." : u"Verbindung zu Korvane (PC). [WLAN wieder da]");
        Melde();
        AutoConnect_();
    }
}

// The order is the priority: a lost network, then an error, then the connection attempt, then the
// pairing. A paired link with an authentication error therefore shows the error with [Passwort].
// Attempt states without a case, such as a reset after a changed address, fall through to the text
// for Paired.
String TTetheringSS::GetStatusHinweis() const {
    const TTetherStatus& s = Status;
    if (s.Paired == eTetherStatusPaired_Paired && s.connected == eTetherStatusConnected_Testnichtok)
        return Uebersetze(u"Verbindung zu Korvane (PC) beendet. [kein WLAN]");
    if (s.Paired == eTetherStatusPaired_None && s.connected == eTetherStatusConnected_Testnichtok)
        return Uebersetze(u"Keine Verbindung zu Korvane (PC). [kein WLAN]");
    if (s.Error != eTetherStatusError_None) {
        const char16_t* zusatz = s.Error == eTetherStatusError_OnError        ? u" [Err]"
                                 : s.Error == eTetherStatusError_OnCommError  ? u" [Comm]"
                                 : s.Error == eTetherStatusError_OnAuthError  ? u" [Passwort]"
                                                                              : u" [Exception]";
        return Uebersetze(u"Fehler bei Verbindung zu Korvane (PC)") + zusatz;
    }
    switch (s.Verbinde) {
    case eTetherStatusVerbinde_Autoconnect: return Uebersetze(u"Aufbau der Verbindung zu Korvane (PC)");
    case eTetherStatusVerbinde_AutoconnectMitReset: return Uebersetze(u"Neuaufbau der Verbindung zu Korvane (PC)");
    case eTetherStatusVerbinde_AutoconnectBeendet: return Uebersetze(u"Korvane (PC) antwortet nicht");
    case eTetherStatusVerbinde_Abbruch: return Uebersetze(u"Verbindung abgebrochen");
    case eTetherStatusVerbinde_ManagerGefunden: return Uebersetze(u"Verbindungsaufbau (Manager gefunden)");
    case eTetherStatusVerbinde_ManagerNichtGefunden: return Uebersetze(u"Verbindungsaufbau (Manager nicht gefunden)");
    default: break;
    }
    switch (s.Paired) {
    case eTetherStatusPaired_None: return Uebersetze(u"Keine Verbindung zu Korvane (PC)");
    case eTetherStatusPaired_Paired: return Uebersetze(u"Verbindung zu Korvane (PC)");
    case eTetherStatusPaired_DoUnpair: return Uebersetze(u"Verbindung wird beendet.");
    case eTetherStatusPaired_Unpaired: return Uebersetze(u"Verbindung beendet. [UnPair]");
    case eTetherStatusPaired_Shutdown: return Uebersetze(u"Verbindung beendet. [ShutDown]");
    }
    return String();
}

// Keeps only the time of day, split into its parts; the date is dropped.
void TTetheringSS::Status_SetLastEmpfang() {
    Prot(u"Status_SetLastEmpfang", String());
    Word h = 0, m = 0, s = 0, u = 0;
    DecodeTime(Now(), h, m, s, u);
    Status.Empfang_h = h;
    Status.Empfang_m = m;
    Status.Empfang_s = s;
    Status.Empfang_u = u;
}

// ---------------------------------------------------------------------------------------------
// Received resources

void TTetheringSS::OnResourceReceived(const TTetherRessource& r) {
    try {
        OnReceivedAll(r);
    } catch (...) {
    }
    // A separate try, so the file exchange is handled whatever happened to the state update above.
    try {
        OnReceivedDatenaustausch(r);
    } catch (...) {
    }
}

// Whatever arrives proves that the link works, so the whole state is set to connected and an old
// error is cleared. No message is sent for it. For file streams the log shows the hint instead of
// the value.
void TTetheringSS::OnReceivedAll(const TTetherRessource& r) {
    try {
        Prot(u"OnReceivedAll", r.Hint.rfind(kDateiZuApp, 0) == 0 ? r.Name + u"-" + r.Hint : r.Name + u"-" + r.Wert);
        Status_SetLastEmpfang();
        Status.Paired = eTetherStatusPaired_Paired;
        Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
        Status.connected = eTetherStatusConnected_Testok;
        Status.Error = eTetherStatusError_None;
    } catch (...) {
    }
}

// The name is one of two fixed names given by the caller, so the partner does not choose the file.
void TTetheringSS::SpeichereAppDatei(const TTetherRessource& r, const String& name) {
    if (oExternFkt) oExternFkt->AbfrageClusterZustand_erfolgt = false;
    const String pfad = IncludeTrailingPathDelimiter(oSetups ? Setups().getDirs()->DirTemp : String()) + name;
    try {
        // The exception brings a failed write to the same log line as any other error.
        if (!SchreibeDatei(pfad, r.Daten)) throw std::runtime_error("write");
        Prot(u"OnReceivedDatenaustausch", pfad);
    } catch (const std::exception& ex) {
        Prot(u"OnReceivedDatenaustausch Exc ", pfad + u" " + Utf8ToString(ex.what()));
    }
    if (DateiEmpfang) DateiEmpfang(name);
    if (oExternFkt) oExternFkt->Tether_Senden(u"Datenaustausch_DateiAngekommen", name, eExternSendenAddEingabe);
}

void TTetheringSS::OnReceivedDatenaustausch(const TTetherRessource& r) {
    Prot(u"OnReceivedDatenaustausch", r.Hint.rfind(kDateiZuApp, 0) == 0 ? r.Name + u"-" + r.Hint : r.Name + u"-" + r.Wert);
    if (r.Name == u"Datenaustausch_DateiZuApp" && !r.Wert.empty() && !r.Strom) {
        // Only the five database files are served; any other name is not announced either.
        if (TetherDatenbankPfad(r.Wert).empty()) Prot(u"OnReceivedDatenaustausch", u"abgelehnt " + r.Wert);
        else if (oExternFkt) {
            oExternFkt->AbfrageClusterZustand_erfolgt = false;
            // The announcement has to go before the file, because the receiving side accepts a
            // stream only for a request that the announcement has moved on.
            oExternFkt->Tether_Senden(u"Datenaustausch_DateiKommt", r.Wert, eExternSendenAddEingabe);
            oExternFkt->Tether_Senden(kDateiZuApp, r.Wert, eExternSendenDatei);
        }
    }
    if (r.Name == u"Datenaustausch_DateiZuKV_Applogbuch" && r.Strom) SpeichereAppDatei(r, u"applogbuch.adi");
    if (r.Name == u"Datenaustausch_DateiZuKV_Zuvuzev" && r.Strom) SpeichereAppDatei(r, u"userlogbuchaenderungen.csv");
    if (r.Name == u"Datenaustausch_DateiKommt" && !r.Strom) {
        // All requests for this remote file move on, so one that goes to two local paths is served
        // by a single stream. The size is tested in each round, since a callback may shorten the
        // list.
        for (std::size_t i = 0; i < arrDateiholen.size(); ++i) {
            TTetherDateiHolen& e = arrDateiholen[i];
            if (e.Status != eTetherFortschritt_Angefordert || e.FernDateiName != r.Wert) continue;
            e.Status = eTetherFortschritt_StartEmpfang;
            TTetherDateiHolen kopie = e;
            Berichte(kopie, eTetherFortschritt_StartEmpfang, u"empfange Datei...");
        }
    }
    if (r.Strom && r.Hint.rfind(kDateiZuApp, 0) == 0) {
        // A hint "DateiZuApp_" plus "x.db" leaves "x.db", the name under which the file was
        // requested.
        const String name = r.Hint.substr(std::char_traits<char16_t>::length(kDateiZuApp));
        for (std::size_t i = 0; i < arrDateiholen.size(); ++i) {
            // A stream that was not requested and announced finds no entry here and is written
            // nowhere.
            if (arrDateiholen[i].Status != eTetherFortschritt_StartEmpfang || arrDateiholen[i].FernDateiName != name) continue;
            // The state changes before the messages are processed, so the same request is not
            // taken a second time by something that runs meanwhile. From here on only the copy e
            // is used.
            arrDateiholen[i].Status = eTetherFortschritt_Empfangen;
            TTetherDateiHolen e = arrDateiholen[i];
            Berichte(e, eTetherFortschritt_Empfangen, u"Datei wird gespeichert...");
            // Lets the window show the saving text before the write blocks the thread.
            if (Application) Application->ProcessMessages();
            // 0 means saved, 2 a write that reported failure, 3 an exception. The number goes into
            // the text, as in "Datei nicht geladen (2)".
            Integer code = 0;
            try {
                // The file goes under the name the own request list holds, never one from the partner.
                if (!SchreibeDatei(e.LokalDateiName, r.Daten)) {
                    Messages().qkHinweis(Uebersetze(u"Laden fehlgeschlagen"), Uebersetze(u"Laden fehlgeschlagen"),
                                         Uebersetze(u"Beim Speichern der Datei trat ein Fehler auf. Evtl. ist nicht genügend Speicherplatz auf dem Gerät verfügbar.") +
                                             u" (" + e.LokalDateiName + u")",
                                         false);
                    code = 2;
                }
            } catch (...) {
                Messages().qkHinweis(Uebersetze(u"Laden fehlgeschlagen"), Uebersetze(u"Laden fehlgeschlagen"),
                                     Uebersetze(u"Beim Speichern der Datei trat ein Fehler auf. (Nr.3) Evtl. ist nicht genügend Speicherplatz auf dem Gerät verfügbar.") +
                                         u" (" + e.FernDateiName + u")",
                                     false);
                code = 3;
            }
            // The outcome goes only to the callback. The list entry stays at
            // eTetherFortschritt_Empfangen either way, so LadeDatei accepts the same file again
            // after a failed save.
            if (code) Berichte(e, eTetherFortschritt_SpeicherFehler, Uebersetze(u"Datei nicht geladen") + u" (" + IntToStr(code) + u")");
            else Berichte(e, eTetherFortschritt_Gespeichert, u"Datei geladen");
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Events of the link

void TTetheringSS::OnPaired(const String& partner) {
    Prot(u"OnPaired", partner);
    Status.Paired = eTetherStatusPaired_Paired;
    Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    Status.connected = eTetherStatusConnected_Testok;
    Status.Error = eTetherStatusError_None;
    Status_SetLastEmpfang();
    bool einer = false;
    // All states are changed before the first callback, which works on copies, so a callback
    // cannot disturb the loop over the list.
    std::vector<TTetherDateiHolen> kopie;
    for (auto& e : arrDateiholen)
        if (e.Status == eTetherFortschritt_WarteAufVerbindung) {
            e.Status = eTetherFortschritt_Verbunden;
            kopie.push_back(e);
            einer = true;
        }
    for (auto& e : kopie) Berichte(e, eTetherFortschritt_Verbunden, u"verbunden");
    // The names are not sent from here but by the timer's tick, as in LadeDatei.
    if (einer && !TimerSendeHolen->Enabled()) TimerSendeHolen->SetEnabled(true);
    Melde();
}

void TTetheringSS::OnUnpaired(const String& partner) {
    Prot(u"OnUnPaired", partner);
    // The flag separates two cases. A request that was not yet sent goes back to waiting and
    // survives; one already asked for or announced has lost its answer and is reset. Waiting and
    // finished ones stay as they are.
    std::vector<std::pair<TTetherDateiHolen, bool>> kopie;
    for (auto& e : arrDateiholen) {
        if (e.Status == eTetherFortschritt_Verbunden) {
            e.Status = eTetherFortschritt_WarteAufVerbindung;
            kopie.emplace_back(e, true);
        } else if (e.Status != eTetherFortschritt_WarteAufVerbindung && !IstEnde(e.Status)) {
            e.Status = eTetherFortschritt_Reset;
            kopie.emplace_back(e, false);
        }
    }
    for (auto& [e, warte] : kopie)
        if (warte) Berichte(e, eTetherFortschritt_WarteAufVerbindung, u"warte auf Verbindung...");
        else Berichte(e, eTetherFortschritt_AbbruchDatenaustausch, u"Abbruch");
    // A reset or an abort unpairs this side itself and keeps its own state.
    if (Status.Paired != eTetherStatusPaired_DoUnpair) {
        Status.Paired = eTetherStatusPaired_Unpaired;
        Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    }
    Status.Error = eTetherStatusError_None;
    Status.connected = eTetherStatusConnected_Testok;
    Melde();
}

void TTetheringSS::OnShutdown(const String& partner) {
    Prot(u"OnShutDown", partner);
    // The abort comes first because it sets its own state, which the lines below replace with the
    // shutdown. It also stops the reconnect timers, so nothing tries to reach a partner that has
    // left.
    AbbruchDatenaustausch();
    Status.Paired = eTetherStatusPaired_Shutdown;
    Status.Error = eTetherStatusError_None;
    Status.Verbinde = eTetherStatusVerbinde_NichtBeimVerbinden;
    Status.connected = eTetherStatusConnected_Testok;
    Melde();
}

void TTetheringSS::OnEndAutoConnect() {
    Prot(u"OnEndAutoConnect", String());
    // With a partner, OnPaired has already set the state, and a reset would break the link again.
    if (link_.Gepaart()) return;
    std::vector<TTetherDateiHolen> kopie;
    for (auto& e : arrDateiholen)
        if (e.Status == eTetherFortschritt_Verbunden) {
            e.Status = eTetherFortschritt_WarteAufVerbindung;
            kopie.push_back(e);
        }
    for (auto& e : kopie)
        if (e.OnFortschritt) e.OnFortschritt(eTetherFortschritt_WarteAufVerbindung, String(), Uebersetze(u"warte auf Verbindung..."));
    if (Status.Verbinde != eTetherStatusVerbinde_Abbruch) Status.Verbinde = eTetherStatusVerbinde_AutoconnectBeendet;
    Melde();
    // This closes the retry loop: one second to Reset, another to AutoConnect_, and so on until a
    // partner pairs or the exchange is aborted.
    if (Status.Verbinde != eTetherStatusVerbinde_Abbruch) resetall(true);
}

void TTetheringSS::OnNewManager(const String& partner) {
    Prot(u"OnNewManager", partner);
    Status_SetLastEmpfang();
    Melde();
    // A partner that pairs at once needs no reset; one that did not yet pair is reconnected.
    if (Status.Verbinde != eTetherStatusVerbinde_Abbruch && !link_.Gepaart()) resetall(true);
}

void TTetheringSS::OnEndManagersDiscovery(Integer anzahl) {
    Prot(u"OnEndManagersDiscovery", IntToStr(anzahl));
    // A late result of the search must not overwrite the abort state.
    if (Status.Verbinde == eTetherStatusVerbinde_Abbruch) return;
    Status.Verbinde = anzahl > 0 ? eTetherStatusVerbinde_ManagerGefunden : eTetherStatusVerbinde_ManagerNichtGefunden;
    Melde();
}

// Only records the error; a retry is left to the event that ends the attempt.
void TTetheringSS::OnCommError(const String& text) {
    Prot(u"OnCommError", text);
    Status.Error = eTetherStatusError_OnCommError;
    Melde();
}

void TTetheringSS::OnError(const String& text) {
    Prot(u"OnError", text);
    Status.Error = eTetherStatusError_OnError;
    Melde();
}

void TTetheringSS::OnAuthError(const String& partner) {
    Prot(u"OnAuthError", partner);
    Status.Error = eTetherStatusError_OnAuthError;
    Melde();
    Prot(u"Manager neu enabled", String());
    // The planned reset clears Status.Error again, so the password hint stands for about a second
    // before the next attempt, which uses the same password.
    resetall(true);
}
