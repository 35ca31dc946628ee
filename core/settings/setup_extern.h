// Area of external programs, call-book sources, web switches and external logs.
#pragma once

#include "core/settings/setup_common.h"

// Gathers the settings for look-ups, helper programs, web access and external logs in one tree of
// plain records. ToSetupExtern holds the whole tree by value, so copying it copies every call-book
// entry and log entry too, including the passwords kept in memory. The records have no logic of
// their own: the initialisers start flags as false and numbers as 0, and the code that loads or
// edits the settings has to bring in real values and keep them consistent.
struct ToSetupExternEinCallBook {
    String Pfad;
    String Name;
    bool Parse = false;
    bool Web = false;
    String User;
    // Held in memory only; the settings store keeps it in the credential store, never in a record.
    String PW;
    bool scroll = false;
    Integer HeuteWeb = 0;
};

struct ToSetupExternCallBook {
    // Valid indexes are 1 to 10. Index 0 trips the assert of Arr1; in a build without asserts it
    // would reach outside the array, so check a computed index first.
    Arr1<ToSetupExternEinCallBook, 10> EinCB;
    Byte CallbookAF8 = 0;
    String CallbookReihenfolge;
    bool CallBookImmerUeberschreiben = false;
    bool Optimierung = false;
    bool contestwebabfrageLoc = false;
    bool contestwebabfrageName = false;
    bool alteversion = false;
};

struct ToSetupExternWeb {
    String LEFavoriten;
    String LEletzterFavorit;
    bool LEMerkeFavoriten = false;
    Byte LEPositionFavoriten = 0;
    Integer LEPosxyFavoriten = 0;
    bool Edge = false;
    bool https_alle = false;
    // A byte, unlike the bool https_alle above it, so it can carry more values than 0 and 1.
    Byte https_onlinelog = 0;
    bool WebseiteFest = false;
    bool Webabfragen = false;
    bool asynchron = false;
    String SynchronisationIP;
    String AktTetherIP;
};

struct ToSetupExternProgramme {
    String TessaroPfadProg, TessaroPfadDaten;
    String OrbellePfadProg, OrbellePfadDaten;
    String KorvanePfadProg, KorvanePfadDaten;
    bool NutzeTessaro = false;
    bool NutzeOrbelle = false;
    bool NutzeOrbelle3 = false;
    String LotWTQSLPfad;
    bool AppBluetooth = false;
    bool NutzeApp = false;
};

struct ToSetupExternEinExternLog {
    String Pfad;
    String Kuerzel;
    // The trailing underscore is needed because auto is a C++ keyword.
    bool auto_ = false;  // "auto": import automatically
};

struct ToSetupExternalleExternLogs {
    Arr1<ToSetupExternEinExternLog, 6> EinExternLog;
    bool externadifhrdfast = false;
    bool externadifvorgaben = false;
    bool externadifLoc = false;
    bool externadifanzeigen = false;
    bool externadifanzeigenListe = false;
    bool externadifimmer = false;
    bool wsjtxanzeigen = false;
    bool digi2anzeigen = false, digi3anzeigen = false, digi4anzeigen = false, digi5anzeigen = false;
    String wsjtxadresse;
    // Kept as text, so it has to be converted, and a failed conversion handled, before it can
    // serve as a number.
    String wsjtxport;
    bool Contest = false;
    bool KVCallCloudBatch = false;
};

struct ToSetupExtern {
    ToSetupExternCallBook Callbook;
    ToSetupExternWeb Web;
    ToSetupExternProgramme Programme;
    bool NutzeCloudOnlineLog = false;
    // Stored separately from NutzeCloudOnlineLog; setting one leaves the other as it was.
    bool NutzeCloudOnlineLog_alt = false;
    bool NutzeCloudAnonym = false;
    bool Datenschutz_autoexport = false;
    bool StationCallNotOKHinweis = false;
    bool ROzuVaz_Aktiv = false;
    bool ROzuVaz_CatImmer = false;
    bool ROzuVaz_offAnzeigen = false;
    bool ROzuVaz_merken = false;
    bool ROzuVaz_infotext_nurwennonair = false;
    String ROzuVaz_lastmode;
    String ROzuVaz_lastinfotext;
    double ROzuVaz_lastfreq = 0;
    bool Contest_QSODirektSenden = false;
    ToSetupExternalleExternLogs ExterneLogs;
};
using PoSetupExtern = ToSetupExtern*;

// Defaults of call-book entry 3 (a web look-up page) and the product's web addresses;
// settings with these values as defaults.
extern String SetupCallbookWebPfad;   // the call is appended
// Globals of different source files are constructed in no fixed order, so another global must not
// take its starting value from these strings.
extern String SetupCallbookWebName;
extern String SetupDomainHTTP;
extern String SetupDomainHTTPS;
