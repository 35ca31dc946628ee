/*
 * Stores the cluster settings as one record image in a database table and keeps the node addresses
 * in it current. The layout object opens the table through a shared driver, and row objects read
 * and write it through two images, the row as read and the working copy. On close, KorrigiereArten
 * makes a row object whose Korrektur loads the first row, replaces old host addresses, writes the
 * row back and then reworks telnet.csv. Two free functions supply the default image and turn an
 * image into the values of the live settings.
 */
#include "cluster/cluster_setup_tabelle.h"

#include "core/settings/setups.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_felder.h"

#include <cstring>

// Null until InitDatClustersetup has run. TdbClustersetupBase names this pointer as a template
// argument, so the row objects reach the layout through it.
ToDatClustersetup* oDatClustersetup = nullptr;

void InitDatClustersetup() { InitDatFamilie(oDatClustersetup); }
void DoneDatClustersetup() { DoneDatFamilie(oDatClustersetup); }

// The old addresses must be lower case, because Korrigiert looks for them in lower-cased text.
// Order counts too, since a later match overrides an earlier one.
const TClusterKnotenKorrektur ClusterFeldKorrekturen[4] = {
    {u"db0sue.de:7300", u"DB0SUE;db0sue.de:8000"},
    {u"db0sue.dyndns.org:8000", u"DB0SUE;db0sue.de:8000"},
    {u"db0sue.ath.cx:8000", u"DB0SUE;db0sue.de:8000"},
    {u"db0sue.de:8000", u"DB0ERF;db0erf.de:41113"},
};
// Takes over the four field pairs by copy, so a change there reaches the lines of telnet.csv as
// well; the field table has to stay defined above this one.
const TClusterKnotenKorrektur ClusterZeilenKorrekturen[5] = {
    ClusterFeldKorrekturen[0],
    ClusterFeldKorrekturen[1],
    ClusterFeldKorrekturen[2],
    {u"dx.da0bcc.dyndns.org:7300", u"DA0BCC;dx.da0bcc.de:7300"},
    ClusterFeldKorrekturen[3],
};
const char16_t* const ClusterStandardKnoten[4] = {
    u"DA0BCC;dx.da0bcc.de:7300",
    u"DB0ERF;db0erf.de:41113",
    u"DK0WCY;dk0wcy.de:7300",
    u"OH2AQ;oh2aq.kolumbus.fi:41112",
};

namespace {

constexpr Byte kAn = 0xFF;

// Reads the switch anew at each call. The layout receives it as a function pointer, and Korrektur
// asks it directly.
bool Schnellschliessen() { return Setups().getWeitere()->Upd.Datenbankenschnellschliessen; }

Integer LiesAutore(const void* rec) { return static_cast<const TClusterSetup*>(rec)->autore; }

// Key 1 is the sole key; other numbers give an empty string. The fixed true is the form
// getHauptKeyStr uses for the Isam driver.
String ClustersetupKey(const void* rec, Integer keynr) {
    return keynr == 1 ? Strings().int2link(LiesAutore(rec), true) : String();
}

// InBuffer sets the direction: true moves the column into the record, false the record into the
// column. A column text that is no number leaves the autore already in the buffer.
void ClustersetupZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto& r = *static_cast<TClusterSetup*>(buf);
    if (InBuffer)
        r.autore = StrToIntDef(F.getWert(String(u"autore")), r.autore);
    else
        F.SetWert(String(u"autore"), IntToStr(r.autore));
}

// The text after the correction by `tabelle`: every pair whose outdated address is in the
// lower-cased text replaces the whole text; the last match wins.
template <std::size_t N>
String Korrigiert(const String& text, const TClusterKnotenKorrektur (&tabelle)[N], std::size_t max) {
    // Matching runs on the original text, so a replacement is not corrected again within the call:
    // "db0sue.de:7300" ends as "DB0SUE;db0sue.de:8000", although that contains the old address of
    // the last field pair. Only a replacement is cut to max; text without a match comes back
    // whole.
    const String klein = Strings().AnsiLowerCase(text);
    String r = text;
    for (const auto& p : tabelle)
        if (klein.find(p.alt) != String::npos) r = String(p.neu).substr(0, max);
    return r;
}

}  // namespace

TClusterSetup ClusterSetupStandard() {
    TClusterSetup r;
    // Fields not set below, such as autore, d4 and the a... flags, rely on this zero fill.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r._Comport = 2;
    // The serial fields hold codes, not plain values: by the header's description 5 is 19200 baud,
    // parity 1 is none and data bits 2 is 8.
    r._baudrate = 5;
    r._Paritaet = 1;
    r._Datenbit = 2;
    r._Stopbit = 1;
    r._Handshake = 1;
    r.dCW = r.dSSB = r.ddigirest = kAn;
    r.dft8ft4 = 1;
    for (Byte* b : {&r.d160, &r._d80, &r.d40, &r.d30, &r.d20, &r.d17, &r.d15, &r.d12, &r.d10, &r.d6, &r.d2, &r.d07,
                    &r.d023, &r.d013, &r.d009, &r.d006, &r.d003, &r.d60})
        *b = kAn;
    r.wiederholung = 15;
    r.zeichnezeit = 15;
    r.loeschenende = 0;
    return r;
}

TClusterSetupWerte ClusterSetupWerteAus(const TClusterSetup& r) {
    TClusterSetupWerte w;
// Copies one field between equal names. A name missing in either struct stops the build, but a
// field left out of this list goes unnoticed and never reaches the settings.
#define KV_W(f) w.f = r.f;
    KV_W(dCW) w.dSSB = r.dSSB; KV_W(ddigirest)
    KV_W(d160) KV_W(_d80) KV_W(d60) KV_W(d40) KV_W(d30) KV_W(d20) KV_W(d17) KV_W(d15) KV_W(d12) KV_W(d10)
    KV_W(d6) KV_W(d4) KV_W(d2) KV_W(d07) KV_W(d023) KV_W(d013) KV_W(d009) KV_W(d006) KV_W(d003)
    KV_W(acw) KV_W(assb) KV_W(adigirest)
    KV_W(a160) KV_W(_a80) KV_W(a60) KV_W(a40) KV_W(a30) KV_W(a20) KV_W(a17) KV_W(a15) KV_W(a12) KV_W(a10)
    KV_W(a6) KV_W(a4) KV_W(a2) KV_W(a07) KV_W(a023) KV_W(a013) KV_W(a009) KV_W(a006) KV_W(a003)
    KV_W(dft8ft4) KV_W(aft8ft4)
    KV_W(stimmer) KV_W(stat_neuesdxccgearbeitet) KV_W(stat_neuesdxccbestaetigt)
    KV_W(stat_nichtbandmodegearbeitet) KV_W(stat_nichtbandmodebestaetigt)
    KV_W(stat_nichtbandgearbeitet) KV_W(stat_nichtbandbestaetigt) KV_W(sdxccaward) KV_W(siota) KV_W(ssuche)
    KV_W(nLEmerken) KV_W(LEKarteaktualisieren) KV_W(extrabreit) KV_W(alarmklingel) KV_W(alarmtalk)
    KV_W(nalarmdxcc) KV_W(alarmannl) KV_W(alarmanna) KV_W(alarmwwv) KV_W(tncmeldungen) KV_W(nNurEuropa)
    KV_W(LEkleinDX) KV_W(LEkleinAlarm) KV_W(LEkleinAlle) KV_W(nAlarmInCW) KV_W(nAlarmContest)
    KV_W(nAlarmUrsache) KV_W(nPaket) KV_W(_hintergrund) KV_W(automatisch) KV_W(zoomoffen)
    KV_W(AnzeigeTNCTelnet) KV_W(nAnzeigeKarte) KV_W(FontFarbe) KV_W(nLinienAlle) KV_W(nLinienMonitor)
    KV_W(NurDX) KV_W(_telnet1) KV_W(_telnet2) KV_W(_TNC) KV_W(nVUZazuv)
    KV_W(_commfast) KV_W(_fXon) KV_W(_fRTS) KV_W(_fDTR) KV_W(_foutdsr)
    KV_W(zeituebernahme) KV_W(bandplan_) KV_W(archiv)
    KV_W(wiederholung) KV_W(zeichnezeit) KV_W(alarmAkustischNur) KV_W(Absenderkm) KV_W(KleinReihenfolge)
    KV_W(_Comport) KV_W(_Stopbit) KV_W(_Datenbit) KV_W(_Paritaet) KV_W(_baudrate) KV_W(_Handshake)
    KV_W(suchezusatz11) KV_W(suchezusatz12) KV_W(suchezusatz21) KV_W(suchezusatz22)
    KV_W(suchezusatz31) KV_W(suchezusatz32) KV_W(suchezusatz41) KV_W(suchezusatz42)
    KV_W(FontMonitorSize) KV_W(FontANNSize) KV_W(FontDXSize) KV_W(FontAlarmSize)
    KV_W(FarbeAlarm) KV_W(FarbeMonitor) KV_W(FarbeSonst) KV_W(FontAlarmColorSonst) KV_W(FontANNColor)
    KV_W(FontNormalColor) KV_W(FontAlarmInAlarmColorSonst) KV_W(FontDXColor) KV_W(FontDXInDXColor)
    KV_W(FontAlarmColorDX) KV_W(FontAlarmColorSuche) KV_W(FontAlarmInAlarmColorDX)
    KV_W(FontAlarmInAlarmColorSuche) KV_W(FarbeUntergrund)
#undef KV_W
    w.FontMonitorName = r.FontMonitorName.Ansi();
    w.FontANNName = r.FontANNName.Ansi();
    w.FontDXName = r.FontDXName.Ansi();
    w.FontAlarmName = r.FontAlarmName.Ansi();
    w.telnet1Host = r.telnet1Host.Ansi();
    w.telnet2Host = r.telnet2Host.Ansi();
    // The target arrays count from 1, the record from 0: Tel1Init[0] goes to w.Tel1Init[1] and
    // Tel1Init[9] to w.Tel1Init[10].
    for (std::size_t i = 1; i <= 10; ++i) {
        w.Tel1Init[i] = r.Tel1Init[i - 1].Ansi();
        w.Tel2Init[i] = r.Tel2Init[i - 1].Ansi();
    }
    for (std::size_t i = 1; i <= 20; ++i) {
        w._suche[i] = r._suche[i - 1].Ansi();
        w._init[i] = r._init[i - 1].Ansi();
        w._deinit[i] = r._deinit[i - 1].Ansi();
        w.sucheoptionen[i] = r.sucheoptionen[i - 1];
    }
    return w;
}

// ---------------------------------------------------------------- ToDatClustersetup

ToDatClustersetup::ToDatClustersetup() : ToDatFamilie({eClustersetup}, &Schnellschliessen) {}

// An unknown kind counts as success, as there is nothing to open. For the known one, only result 2
// of initTreiber is reported as failure.
bool ToDatClustersetup::OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (k != eClustersetup) return true;
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    // A reference to the shared slot, so a driver created here is found again by the next call.
    TdbTreiber*& tr = Geteilt(k);
    if (!tr) tr = new TdbTreiber();
    static const std::vector<String> spalten = {u"autore:longint:KEY", u"Rec:BLOB:"};
    const String name = GetDatName(k);
    const Byte r = initTreiber(TreiberTyp, tr, sizeof(TClusterSetup), sizeof(TClusterSetup), name,
                               EinstellungenDir(u"DirEinstellungen") + name, 1, &ClustersetupKey, false,
                               eTreiberTabUserEinstellungen, eTreiberKonvertStd, spalten, &ClustersetupZuordnen,
                               TreiberLocal, nullptr, &keys, nullptr);
    // Isam is told the byte position of the automatic number: 4, because the packed record starts
    // with the four bytes of dele.
    if (r == 0 && TreiberTyp == eTreiberIsam) SetAutoKeyAt_(tr, 1, offsetof(TClusterSetup, autore), TreiberTyp);
    return r != 2;
}

void ToDatClustersetup::KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) {
    // The mask has one bit per kind; bit 0 belongs to eClustersetup, whose value is 0.
    if (!(was & 1u)) return;
    TdbClustersetup t(eClustersetup, TreiberTyp);
    t.Korrektur();
}

// ---------------------------------------------------------------- TdbClustersetupBase

TdbClustersetupBase::TdbClustersetupBase(enumClustersetup typ, enumTreiberTyp treiberTyp)
    : TdbFamilie(typ, treiberTyp), Typ(typ) {
    // Registers both images with the base; AddBild, ChangeBild and ClearBild are later called
    // without naming a record.
    Bilder(iRecClustersetup, neuRecClustersetup);
}

String TdbClustersetupBase::getHauptKeyStr() {
    // Built from the image as read, so edits to the working copy alone do not alter the key.
    return Strings().int2link(iRecClustersetup.autore, TreiberTyp == eTreiberIsam);
}

// Fills both images, so the autore in r also becomes the key. Start from getRec, as Korrektur
// does, to keep the row's number.
void TdbClustersetupBase::setRec(const TClusterSetup& r) {
    if (Typ == eClustersetup) neuRecClustersetup = iRecClustersetup = r;
}

bool TdbClustersetupBase::Add() {
    if (Typ != eClustersetup || !AddBild(eDBAddStd)) return false;
    // A number of 0 or below leaves autore as it was. Copying the image afterwards makes the key
    // follow the new row.
    if (const Integer nr = getWorkRefNr(); nr > 0) neuRecClustersetup.autore = nr;
    iRecClustersetup = neuRecClustersetup;
    return true;
}

bool TdbClustersetupBase::Change() { return Typ == eClustersetup && getDB() && ChangeBild(eDBChangeStd); }

void TdbClustersetupBase::Clear() { ClearBild(); }

bool TdbClustersetupBase::ErsteZeile() {
    if (Typ == eClustersetup && getDB() && Erste(1, eDBLimit1, {})) return true;
    // Also reached without a database, not just with an empty table; zeroing keeps getRec from
    // handing out an earlier row.
    std::memset(static_cast<void*>(&iRecClustersetup), 0, sizeof iRecClustersetup);
    std::memset(static_cast<void*>(&neuRecClustersetup), 0, sizeof neuRecClustersetup);
    return false;
}

void TdbClustersetup::Korrektur() {
    // An empty table ends the work here too, so telnet.csv is corrected only when a settings row
    // exists.
    if (Schnellschliessen() || Typ != eClustersetup || !ErsteZeile()) return;
    TClusterSetup r = getRec();
    // The limit of 100 matches the qkstring100 field, and the text is converted from ANSI for the
    // comparison and back for storing.
    r.telnet1Host.Assign(StringToAnsi(Korrigiert(AnsiToString(r.telnet1Host.view()), ClusterFeldKorrekturen, 100)));
    r.telnet2Host.Assign(StringToAnsi(Korrigiert(AnsiToString(r.telnet2Host.view()), ClusterFeldKorrekturen, 100)));
    setRec(r);
    Change();

    const String datei = EinstellungenDir(u"DirEinstellungen") + u"telnet.csv";
    // A missing list is not created, not even for the default nodes.
    if (!FileExists(datei)) return;
    try {
        TStringList ts;
        ts.LoadFromFile(datei);
        std::vector<String> zeilen;
        for (Integer i = 0; i < ts.Count(); ++i)
            zeilen.push_back(Korrigiert(ts[i], ClusterZeilenKorrekturen, String::npos));
        for (const char16_t* e : ClusterStandardKnoten) {
            bool da = false;
            // Searches the corrected lines, so a line just turned into "DA0BCC;dx.da0bcc.de:7300"
            // counts as that default. The entry may be part of a longer line, but its case must
            // match.
            for (const String& z : zeilen) da = da || z.find(e) != String::npos;
            if (!da) zeilen.emplace_back(e);
        }
        // Sorted with dupIgnore and no regard to case, so several old lines corrected to the same
        // entry leave one.
        TStringList sortiert(dupIgnore, true, false);
        for (const String& z : zeilen) sortiert.Add(z);
        sortiert.SaveToFile(datei);
    } catch (const Exception&) {
        // The row was handled before the file, so its change is not undone here.
        ProtokolliereAusnahme(u"TdbClustersetup.Korrektur");  // the node list stays as it was
    }
}
