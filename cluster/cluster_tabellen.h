// The spot tables: "KVCI" (every received and sent line, in memory), the archives "KVDXCI" (DX
// spots) and "KVWWVCI" (announcement, WWV and talk lines) in the DX data database, and their
// scratch copies "KVDXCIT" and "KVWWVCIT". ToDatCluster is their layout, TdbClusterBase the row
// object with its field accessors, TdbCluster adds the finders, the extra search condition and
// the texts of the alarm causes. Everything here runs on the UI thread.
#pragma once

#include "foundation/qkstring.h"
#include "storage/table_family.h"

#include <cstdint>
#include <vector>

#pragma pack(push, 1)
// One line of "KVCI" (171 bytes).
struct TClusterItem {
    std::int32_t dele;
    std::int32_t _zeile;
    char DX;
    qkstring76 s;
    Byte loc[8];  // four UTF-16 code units
    std::int32_t Datum, Zeit, Zeit2;
    char alarm;
    qkstring11 DXCall1;
    char suche;
    double Freq;
    qkstring6 IOTA;
    qkstring6 DXCC;
    Byte alarmwo;
    char suchergebnis;
    char kanal;
    double beam;
    char option;
    char ann;
    char clmodecode;
    char clbandcode;
    char cltel;
    qkstring4 dxcall2;
    Byte deloc[8];  // four UTF-16 code units
};
// One DX spot of "KVDXCI"/"KVDXCIT" (111 bytes).
struct TDXClusterItem {
    std::int32_t dele;
    qkstring30 s;
    std::int32_t Datum, Zeit;
    qkstring14 DXCall;
    double Freq;
    qkstring6 IOTA;
    qkstring6 DXCC;
    qkstring11 DeCall;
    char testalarm;
    char clbandcode;
    char clmodecode;
    qkstring4 DeLoc;
    char suchergebnis;
    char alarm;
    char cltel;
    std::int32_t autore;
    Byte alarmwo;
    Byte dummy[3];
};
// One announcement, WWV or talk line of "KVWWVCI"/"KVWWVCIT" (125 bytes).
struct TWWVClusterItem {
    std::int32_t dele;
    qkstring80 s;
    std::int32_t Datum, Zeit;
    qkstring11 DeCall;
    char testalarm;
    Byte dummy1[7];
    char ann;
    char suchergebnis;
    char alarm;
    char cltel;
    std::int32_t autore;
    Byte alarmwo;
    Byte dummy[3];
};
#pragma pack(pop)
static_assert(sizeof(TClusterItem) == 171 && sizeof(TDXClusterItem) == 111 && sizeof(TWWVClusterItem) == 125);
static_assert(offsetof(TClusterItem, loc) == 86 && offsetof(TClusterItem, deloc) == 163);
static_assert(offsetof(TDXClusterItem, autore) == 103 && offsetof(TWWVClusterItem, autore) == 117);

enum enumCluster : Byte { eCluster, eClusterDX, eClusterWWV, eClusterDXTemp, eClusterWWVTemp };
using enumsetCluster = Byte;
constexpr enumsetCluster ClusterSet(enumCluster k) { return static_cast<enumsetCluster>(1u << k); }

class ToDatCluster : public ToDatFamilie<5> {
public:
    ToDatCluster() : ToDatFamilie({eCluster, eClusterDX, eClusterWWV, eClusterDXTemp, eClusterWWVTemp}) {}
    static String GetDatName(int was);

    TdbTreiber*& dbTreiberClusterItem = Geteilt(eCluster);
    TdbTreiber*& dbTreiberDXClusterItem = Geteilt(eClusterDX);
    TdbTreiber*& dbTreiberWWVClusterItem = Geteilt(eClusterWWV);
    TdbTreiber*& dbTreiberDXClusterItemTemp = Geteilt(eClusterDXTemp);
    TdbTreiber*& dbTreiberWWVClusterItemTemp = Geteilt(eClusterWWVTemp);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatCluster* oDatCluster;
ToDatCluster& DatCluster();
void InitDatCluster();
void DoneDatCluster();

class TdbClusterBase : public TdbFamilie<ToDatCluster, oDatCluster> {
public:
    TdbClusterBase(enumCluster Typ, enumTreiberTyp TreiberTyp);

    // The auto key of the current image: decimal under SQLite, the link form otherwise.
    String getHauptKeyStr() override;
    // 1 for "KVCI", 6 for the DX tables, 3 for the WWV tables.
    Byte getHauptKeyNr() override;

    // Writes the working image as a new row; its auto key is then the row's number.
    bool Add(enumDBAddTyp Fast = eDBAddStd);
    // Writes the working image over the row of the current image's auto key.
    bool Change(enumDBChangeTyp Fast = eDBChangeStd);
    void Clear();
    enumCluster GetTyp() const { return Typ; }

    Integer Datum() const;
    void SetDatum(Integer v);
    Integer Zeit() const;
    void SetZeit(Integer v);
    Integer Zeit2() const;
    void SetZeit2(Integer v);
    Char Suchergebnis() const;
    void SetSuchergebnis(Char c);
    Char ANN() const;
    void SetANN(Char c);
    Char DX() const;
    void SetDX(Char c);
    Char Alarm() const;
    void SetAlarm(Char c);
    Byte AlarmWo() const;
    void SetAlarmWo(Byte b);
    Char Suche() const;
    void SetSuche(Char c);
    // "KVCI" keeps 15 characters (11 + 4), the DX tables 14.
    String DXCall() const;
    void SetDXCall(const String& s);
    String DXCC() const;
    void SetDXCC(const String& s);
    String IOTA() const;
    void SetIOTA(const String& s);
    String getS() const;
    void SetS(const String& s);
    String DeCall() const;
    void SetDeCall(const String& s);
    // On "KVCI" four characters, read back only when the first is "A".."Z".
    String DeLoc() const;
    void SetDeLoc(const String& s);
    String Loc() const;
    void SetLoc(const String& s);
    double Freq() const;
    void SetFreq(double f);
    double Beam() const;
    void SetBeam(double f);
    Char Cltel() const;
    // Under SQLite 1..8 are stored as the digits "1".."8".
    void SetCltel(Byte b);
    Char Kanal() const;
    void SetKanal(Char c);
    Char clBandcode() const;
    void SetclBandcode(Char c);
    Char clModecode() const;
    void SetclModecode(Char c);
    Char Option() const;
    void SetOption(Char c);
    Integer _Zeile() const;
    Integer autore() const;

    TClusterItem GetRecCluster() const { return neuRecCluster; }
    TDXClusterItem GetRecClusterDX() const { return neuRecClusterDX; }
    TWWVClusterItem GetRecClusterWWV() const { return neuRecClusterWWV; }
    // Sets both images when the record is of the object's kind; else nothing.
    void SetRecCluster(const TClusterItem& r);
    void SetRecCluster(const TDXClusterItem& r);
    void SetRecCluster(const TWWVClusterItem& r);

    enumCluster Typ;
    TClusterItem iRecCluster{}, neuRecCluster{};
    TDXClusterItem iRecClusterDX{}, neuRecClusterDX{};
    TWWVClusterItem iRecClusterWWV{}, neuRecClusterWWV{};

protected:
    bool IstCI() const { return Typ == eCluster; }
    bool IstDX() const { return Typ == eClusterDX || Typ == eClusterDXTemp; }
    bool IstWWV() const { return Typ == eClusterWWV || Typ == eClusterWWVTemp; }
};

class TdbCluster : public TdbClusterBase {
public:
    using TdbClusterBase::TdbClusterBase;

    // The row with auto key i of "KVCI"; false on other kinds.
    bool FindeZeile(Integer i);
    bool FindeSuchergebnis(Char c);
    bool SearchSuchergebnis(Char c, enumDBLimitTyp dbLimit);
    // The rows of "KVCI" with that search-term flag (key 6 "Suche,Datum,Zeit2").
    bool SearchSuche(Char c, enumDBLimitTyp dbLimit, const String& sqlzusatz);
    bool SearchAlarm(Char c, enumDBLimitTyp dbLimit, const String& sqlzusatz);
    bool SearchANN(Char c, enumDBLimitTyp dbLimit, const String& sqlzusatz);
    bool SearchDX(Char c, enumDBLimitTyp dbLimit, const String& sqlzusatz);
    bool SearchKanal(Char c, enumDBLimitTyp dbLimit);
    // Key 5 of "KVCI": the call (a bound key value) and the date.
    bool SearchCallDatum(const String& dxcall, Integer datum, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                         const String& sqlzusatz);

    // The rows of "KVCI" of exactly that call (a bound value), in the order of key 5.
    bool ErsteVonCall(const String& call);
    // The rows of "KVCI" of that call (bound) from date `datum` on whose receive time Zeit2 is
    // later than `zeit2`: their count, or the first of them in the order of key 5 (then Naechste).
    Integer ZaehleCallSeit(const String& call, Integer datum, Integer zeit2);
    bool ErsteVonCallSeit(const String& call, Integer datum, Integer zeit2);
    // Deletes the rows of "KVCI" whose receive time Zeit2 lies outside von..bis (bound values).
    bool LoescheZeit2Ausserhalb(Integer von, Integer bis);

    // The extra condition of a spot search, its values bound to the object's driver as ":zs…"
    // parameters. Only columns the table has get a clause: on "KVCI" the DXCC and IOTA wanted
    // are left to the caller's test of each row (ZusatzSearchPasst).
    String getSQLZusatzSearch(const String& dxcall, const String& asdxcc, Integer szeitvon, Integer szeitbis,
                              const String& atext = {}, const String& dxde = {});
    // Whether the current row holds the DXCC and the IOTA of the working image that the
    // condition left out; true where the condition covered them.
    bool ZusatzSearchPasst(const String& asdxcc, const String& aiota) const;

    // Why the current row raised its alarm, e.g. "(KV: WWV) "; empty without alarm.
    String GetAlarmUrsache();
    // The comment of the first entry of allvip (entries ended by " -- ") whose call is in the row's
    // call: " " for an entry without comment, empty when none matches.
    String GetAlarmVIP(const String& allvip) const;
};

// The comment of the first VIP entry (entries ended by " -- ") whose call is in dxcall: " " for an
// entry without comment, empty when none matches.
String ClusterVIPKommentar(const String& allvip, const String& dxcall);
