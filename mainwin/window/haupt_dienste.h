// Services of later parts that the main window's zoom, colour schemes, start page panel, function
// search, hot import, tethering, remote maintenance and backup choice call. Each member names the
// part that fills it; an unset member does nothing (answers false, 0 or an empty text), unless its
// comment names a stand-in.
#pragma once

#include "core/settings/setup_layout.h"
#include "platform/rtl/types.h"

#include <functional>
#include <memory>
#include <vector>

class TCustomForm;
class TqkForm;
class TControlRechtsCtrlCustom;
class TPicture;

// One button of the start page's quick-start bar: its id, its group (1 QSO ... 8 further; 0 or
// below: not offered) and its caption.
struct TSchnellstartKnopf {
    Integer id = 0;
    Integer gruppe = 0;
    String caption;
};

// The list colour and line spacing panel embedded in the start page's panel, and its large line
// spacing switch as the panel holds it now.
struct TListenfarbenTeil {
    std::unique_ptr<TControlRechtsCtrlCustom> panel;
    std::function<bool()> zeilenabstandGross;
};

struct THauptErweiterungHooks {
    // ---- start screen (start screen part)
    // Switches the start screen to scheme `schema` (sub-scheme `sub`); unset: the layout settings
    // take the scheme (FarbschemaIntern, older-layout flag), the settings counter goes up and the
    // preloaded windows go.
    std::function<void(enumFarbschema schema, Integer sub)> ChangeFarbschema;
    // The start screen adapts its font sizes to the zoom.
    std::function<void()> AnpassungFontsize;
    // The main window's position, size and state into the layout settings.
    std::function<void()> SpeicherFensterKoordinaten;
    // Rebuilds the quick-start bar (after its colour changed as well when `farbe`).
    std::function<void(bool farbe)> SchnellstartleisteNeu;
    // The trace monitor window, made once and shown; the text of its tethering-call field
    // ("tethercall" while untouched, empty while the window is closed).
    std::function<void()> ZeigeSQLMonitor;
    std::function<String()> SQLMonitorTetherCall;
    // Draws the substitute menu picture of a module (map, labels, statistics) for text `s` into
    // `bild`; answers its background colour.
    std::function<TColor(TPicture* bild, const String& s)> ErstelleErsatzmenueBild;
    // The quick-start button table (62 entries); unset: none.
    std::function<std::vector<TSchnellstartKnopf>()> Schnellstartknoepfe;

    // ---- QSO entry (QSO entry panes)
    // Saves or discards a QSO being entered before the scheme changes.
    std::function<void()> LECheckSaveQSO;
    // The entry area in sky blue (true) or white; its colour in the active logbook's log defaults.
    std::function<void(bool blau)> LESchalteFarbe;
    std::function<TColor()> LEFarbeEingabebereich;
    // Opens the entry's colour settings.
    std::function<void()> LEOeffneFarbeinstellungen;
    // The entry takes a spot from the app over (frequency, call, mode).
    std::function<void(const String& wert)> LETetherUebernahmeCluster;
    // Refreshes an open entry window: at a level, or its lists (columns, update).
    std::function<void(TCustomForm* le, Integer stufe)> LEAktualisiereVonRechts;
    std::function<void(TCustomForm* le, bool spalten, bool update)> LEAktualisiereListenVonRechts;
    // Switches the entry window's log list to a view type.
    std::function<void(TCustomForm* le, Byte ansicht)> LEChangebrLayout;

    // ---- QSO entry settings: the list colour panel, made for `owner`; `geaendert` runs after each
    // change in it.
    std::function<TListenfarbenTeil(TqkForm* owner, std::function<void()> geaendert)> ListenfarbenPanel;

    // ---- log list (log list part): the column choice of the active logbook's log list.
    std::function<void()> ZeigeAuswahlLogSpalten;

    // ---- import (log import)
    // Imports the first file of the hot-import folder with the named import setting, deletes it.
    std::function<void(const AnsiString& einstellung)> DoHotImport;
    // Imports the file named on the command line into the active logbook.
    std::function<void(const String& datei)> DoIconImport;

    // ---- online services
    // Answers a QR code; stand-in: without the app "np" into "qrcodeergebnis.txt" in the import
    // folder, from the app "QRCodeBack" "np" to TetherSenden.
    std::function<void(const String& text, bool vonApp)> LeseQRCode;
    // App tethering (the tethering manager): sets up the manager with the pairing secret and the
    // app profile with its group, and opens the link; closes manager and profile again.
    std::function<void(const String& geheimnis, const String& gruppe)> TetherOeffnen;
    std::function<void()> TetherSchliessen;
    // Sends a text as a named resource to the app (kind as the online part numbers them).
    std::function<void(const String& resource, const String& text, Integer art)> TetherSenden;
    // The flag "the app asked for the cluster state and it was open".
    std::function<void()> TetherClusterZustandAbgefragt;
    // The tethering protocol, a reception, and the file exchange of a received resource.
    std::function<void(const String& a, const String& b)> TetherProt;
    std::function<void(const String& resource, const String& wert)> TetherOnReceivedAll;
    std::function<void(const String& resource, const String& wert)> TetherOnResourceReceived;
    // The second-PC synchronisation window, run modally.
    std::function<void(TCustomForm* owner)> Synchronisation;
    // The rating page of the eQSL portal in the embedded browser.
    std::function<void()> EQSLBewertung;

    // ---- updates: a search query to the maker's statistics (only while the user allows it).
    std::function<void(Integer browid, const String& suchbegriff, const String& sql)> SendeSuchabfrage;
    // ---- backup: the backup engine (backup, automatic), and the weekday question.
    std::function<void(TCustomForm* owner, bool backup, bool automatisch)> DoBackupRestore;
    std::function<void(bool vonrechts)> Autobackhinweis_Wochentage;
    // ---- downloads (online services): the address into the file; true when it succeeded.
    std::function<bool(const String& adresse, const String& datei)> ReadFile;
};
THauptErweiterungHooks& HauptErweiterungHooks();
