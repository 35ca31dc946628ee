// The cluster setup table "KVCS" of the settings database: one row holding the record image
// TClusterSetup (4874 bytes) of all cluster settings the user edits. ToDatClustersetup is its
// layout (with the node address correction of the complete close), TdbClustersetupBase the row
// object. Everything here runs on the UI thread.
#pragma once

#include "core/settings/setup_cluster.h"
#include "foundation/qkstring.h"
#include "storage/table_family.h"

#include <cstdint>

#pragma pack(push, 1)
struct TClusterSetup {
    std::int32_t dele, autore;
    Byte _Comport, _Stopbit, _Datenbit, _Paritaet, _baudrate, _Handshake;
    Byte dCW, dSSB, ddigirest;
    Byte d160, _d80, d40, d30, d20, d17, d15, d12, d10, d6, d2, d07, d023, d013, d009, d006, d003;
    Byte acw, assb, adigirest;
    Byte a160, _a80, a40, a30, a20, a17, a15, a12, a10, a6, a2, a07, a023, a013, a009, a006, a003;
    qkstring60 _suche[20];
    Byte ssuche, stimmer, stat_neuesdxccgearbeitet, stat_nichtbandmodegearbeitet, stat_nichtbandmodebestaetigt;
    Byte alarmklingel, _dxzeile2, _alarmzeile2, dummy1, sdxccaward, siota, wiederholung, alarmhalt_;
    qkstring60 _init[20];
    qkstring60 _deinit[20];
    Byte treiber, loeschenende, alarmtalk, alarmannl, alarmanna, alarmwwv, tncmeldungen;
    Byte stat_nichtbandgearbeitet, stat_nichtbandbestaetigt, nNurEuropa;
    Byte txtalk, txanna, txannl, txwwv;
    Byte zeichnezeit, extrabreit, ohnebefehle, LEkleinAlle, LEkleinDX, LEkleinAlarm, nAlarmInCW;
    Byte automatisch, _hintergrund, _commfast, _fXon, _fRTS, _fDTR, _foutdsr, _telnet1, _telnet2;
    qkstring100 telnet1Host, telnet2Host;
    Byte _ntnc_alt, _telnet1autocall;
    qkstring20 FontMonitorName, FontANNName, FontDXName, FontAlarmName;
    Byte FontMonitorSize, FontANNSize, FontDXSize, FontAlarmSize;
    std::int32_t FarbeAlarm, FarbeMonitor, FarbeSonst, FontAlarmColorSonst, FontANNColor, FontNormalColor;
    std::int32_t FontAlarmInAlarmColorSonst, FontDXColor, FontDXInDXColor;
    Byte FontFarbe, nLinienMonitor, nLinienAlle, _telnet2autocall, AnzeigeTNCTelnet, Absenderkm;
    qkstring20 Tel1Init[10];
    qkstring20 Tel2Init[10];
    Byte KleinReihenfolge;
    std::int32_t FarbeUntergrund;
    Byte nAnzeigeKarte, d4, a4, nalarmdxcc, zoomoffen, nLEmerken, LEKarteaktualisieren, dxdesenden;
    Byte sucheoptionen[20];
    Byte suchezusatz11, suchezusatz12, suchezusatz21, suchezusatz22, suchezusatz31, suchezusatz32;
    Byte alarmAkustischNur;
    std::int32_t FontAlarmColorDX, FontAlarmColorSuche, FontAlarmInAlarmColorDX, FontAlarmInAlarmColorSuche;
    Byte suchezusatz41, suchezusatz42;
    Byte stat_neuesdxccbestaetigt, zeituebernahme, bandplan_, nVUZazuv, nAlarmContest, NurDX, _TNC;
    Byte d60, a60, archiv, dft8ft4, aft8ft4, AlarmUrsache_alt, nPaket, karteanzeige, karteschriftschwarz;
    Byte Clustercache, utcsenden;
    qkstring10 ClusterSpalten;
    Byte nAlarmUrsache, locsenden;
    Byte dummy[274];
};
#pragma pack(pop)
static_assert(sizeof(TClusterSetup) == 4874);
static_assert(offsetof(TClusterSetup, telnet1Host) == 3757 && offsetof(TClusterSetup, Tel1Init) == 4091 &&
              offsetof(TClusterSetup, dummy) == 4600 && offsetof(TClusterSetup, nNurEuropa) == 3736 &&
              offsetof(TClusterSetup, FarbeUntergrund) == 4512 && offsetof(TClusterSetup, dft8ft4) == 4579);

enum enumClustersetup : Byte { eClustersetup };
using enumsetClustersetup = Byte;

// The row image of a new table: COM 2, 19200 baud, no parity, 8 data bits, one stop bit, no
// handshake, the DX window with every mode and band but 4 m, repetitions and map time 15 minutes.
TClusterSetup ClusterSetupStandard();
// The fields of the image that the settings object builds its cluster area from.
TClusterSetupWerte ClusterSetupWerteAus(const TClusterSetup& r);

class ToDatClustersetup : public ToDatFamilie<1> {
public:
    ToDatClustersetup();
    static String GetDatName(int was) { return was == eClustersetup ? String(u"KVCS") : String(); }

    TdbTreiber*& dbTreiberClustersetup = Geteilt(eClustersetup);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
    // The node address correction of the complete close.
    void KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) override;
};

extern ToDatClustersetup* oDatClustersetup;
void InitDatClustersetup();
void DoneDatClustersetup();

class TdbClustersetupBase : public TdbFamilie<ToDatClustersetup, oDatClustersetup> {
public:
    TdbClustersetupBase(enumClustersetup Typ, enumTreiberTyp TreiberTyp);

    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    TClusterSetup getRec() const { return neuRecClustersetup; }
    void setRec(const TClusterSetup& r);
    // Adds the working image; its autore is then the row's number.
    bool Add();
    bool Change();
    void Clear();
    enumClustersetup GetTyp() const { return Typ; }
    // The first row into both images; false (zero images) when the table is empty.
    bool ErsteZeile();

    enumClustersetup Typ;
    TClusterSetup iRecClustersetup{}, neuRecClustersetup{};
};

class TdbClustersetup : public TdbClustersetupBase {
public:
    using TdbClustersetupBase::TdbClustersetupBase;
    // Replaces outdated node addresses in the row and in "telnet.csv" of the settings folder, adds
    // the default node entries to that file and sorts it; nothing while the databases close fast.
    void Korrektur();
};

// The node entries of the correction (outdated address, replacement entry), the default entries of
// the node list and the one the live settings use without a node.
struct TClusterKnotenKorrektur {
    const char16_t* alt;
    const char16_t* neu;
};
extern const TClusterKnotenKorrektur ClusterFeldKorrekturen[4];
extern const TClusterKnotenKorrektur ClusterZeilenKorrekturen[5];
extern const char16_t* const ClusterStandardKnoten[4];
