// TdbStatistik: the statistics counter table of one logbook ("KVST" + the logbook number in the
// statistics database). Adding and removing a QSO raise and lower the counters of every kind the
// QSO takes part in (a total row, a mode-code row and a mode-name row per kind and name); the
// look-ups and lists answer what was worked and confirmed. Everything runs on the UI thread; each
// user makes an object of its own.
//
// One QSO's change of the counters is all or nothing: it runs in a savepoint of its own inside the
// caller's cache bracket; a failure undoes that QSO's rows, is reported once per bracket and
// clears the logbook's statistics version, so that the statistics window offers its rebuild.
#pragma once

#include "platform/db/db_value.h"
#include "tables/ref/mode_table.h"
#include "tables/small/statistics_tables.h"
#include "tables/small/statistik_typen.h"

#include <array>
#include <memory>
#include <vector>

class TdbPrefix;
class TdbQSO;
class TFDParam;
class TFDQuery;
class TStringList;
class TStrings;

class TdbStatistik : public TdbStatistikBase {
public:
    TdbStatistik(enumStatistik aTyp, TdbProjectBase* dbProjectFest, enumDBFlushMode flush, enumTreiberTyp TreiberTyp);
    ~TdbStatistik() override;
    TdbStatistik(const TdbStatistik&) = delete;
    TdbStatistik& operator=(const TdbStatistik&) = delete;

    // Writes with the object's flush mode (indexed files only), the driver's mode put back after.
    bool Change(enumDBChangeTyp Fast) override;
    bool Add(enumDBAddTyp Fast) override;
    void StartCache(bool schluesselsicher, bool alles) override;
    // Deletes the rows emptied in the bracket, then ends it.
    bool EndCache(bool MitSpeichern) override;
    // Empties the table; a cache bracket opened next is a rebuild, whose adds are gathered in
    // memory and written at its end (any other use of the object writes them first).
    void LeereTabelle(bool loeschen) override;

    // Counts one QSO in; the counters rise by one for each new name of their kind.
    void AddStatistik(TdbQSO* dbQSO, Integer& DXCCAdd, Integer& DOKAdd, Integer& IOTAAdd, Integer& LocAdd,
                      Integer& WAEAdd, Integer& WASAdd, Integer& CountyAdd, Integer& ContAdd, Integer& WAZAdd,
                      Integer& LDKAdd, TdbPrefix* dbPrefix = nullptr, TdbBase* dbCounty = nullptr);
    void AddStatistik2(TdbQSO* dbQSO);
    // Takes one QSO as it was stored out of the counters.
    void SubStatistik(TdbQSO* dbQSO);

    // ---- look-ups: true when a row was found; it is then the current record.
    bool FindeModeBandName(enumStatTyp STyp, const String& DXCC, const String& Modecode, const String& BandCode,
                           const String& SName, const String& SQLZusatz = String());
    bool SearchModeBandName(enumStatTyp STyp, const String& DXCC, const String& Modecode, const String& BandCode,
                            const String& SName, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool FindeNameBandMode(enumStatTyp STyp, const String& DXCC, const String& SName, Char mcs, const String& BandCode,
                           const String& Modecode);
    bool FindeNameModeBandCS(enumStatTyp STyp, const String& DXCC, const String& SName, Char mcs,
                             const String& Modecode, const String& Bandcode);
    bool SearchName(enumStatTyp STyp, const String& DXCC, const String& SName, enumDBLimitTyp dbLimit,
                    enumDBSearch gleich, const String& sqlzusatz = String());
    bool SearchName2(enumStatTyp STyp, const String& DXCC, const String& SName, enumDBLimitTyp dbLimit,
                     enumDBSearch gleich);
    bool SearchDXCC(enumStatTyp STyp, const String& DXCC, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchNameBandMode(enumStatTyp STyp, const String& DXCC, const String& SName, Char mcs, const String& BandCode,
                            const String& Modecode, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                            const String& SQLZusatz = String());
    bool SearchNameModeBandCS(enumStatTyp STyp, const String& DXCC, const String& SName, Char mcs,
                              const String& Modecode, const String& Bandcode, enumDBLimitTyp dbLimit,
                              enumDBSearch gleich, const String& SQLZusatz = String());
    // Whether the current row counts as confirmed with these letters (none: confirm > 0).
    bool IstBestaetigt(const String& sBestaetigtzeichen);

    // ---- lists: ";" + entry per entry and a closing ";" (";" alone when there is none).
    String ListeNamenAuf(enumStatTyp STyp, const String& DXCC);
    String ListeBaenderAuf(enumStatTyp STyp, const String& DXCC, const String& AktStat, Char mc);
    String ListeModiAuf(enumStatTyp STyp, const String& DXCC, const String& AktStat, Char bc);
    // 0 not worked, 1 worked, 2 confirmed within the band ("z": all) and the groups.
    Byte FindeInModeGruppe(enumStatTyp c, enumsetModeGruppe mcgruppe, Char bc, const String& SN,
                           const String& statbestaetigtzeichen);
    // Adds "name;" of every entity worked (or confirmed) there to ts.
    void GetListeInBandModeGruppe(enumStatTyp c, enumsetModeGruppe mcgruppe, Char bc,
                                  const String& statbestaetigtzeichen, bool bestaetigt, TStrings& ts);

    // The counter repair of old indexed files; the SQLite tables need none.
    void Korrektur();

    enumDBFlushMode flush;
    // Whether the counters read the same values from both QSOs (or count neither): taking the one
    // out and adding the other would change no row.
    bool GleichGezaehlt(TdbQSO& a, TdbQSO& b);
    // Whether a counter change failed since the bracket began (the error was shown then).
    bool StatistikFehler() const { return fehlerGemeldet_; }

private:
    struct TTeil {
        const char16_t* spalte;
        String wert;
    };
    struct TZeile;
    struct TQSOWerte;
    struct TSammlung;
    struct TAbzug;
    // Searches the rows whose key columns equal the parts (the last one "at or after" it unless
    // exact), in the order of key index; every value is bound.
    bool Suche(Integer index, std::vector<TTeil> teile, enumDBLimitTyp dbLimit, bool genau, const String& zusatz);
    // The values of a QSO that the counters read; false when the QSO is not counted.
    bool LiesQSO(TdbQSO& q, TQSOWerte& w);
    void Zeilen(const TQSOWerte& w, std::vector<TZeile>& z);
    // Statement nr on the own prepared queries (0 insert, 1-4 raise, 5-8 lower, 9 delete the
    // emptied rows, 10-13 lower by several QSOs); raises on a database error.
    Integer Ausfuehren(Integer nr, const std::vector<std::pair<String, TDBValue>>& werte);
    const String& SqlText(Integer nr);
    // Writes what is gathered: the rows of a rebuild, then the gathered removals.
    void SammlungSchreiben();
    void NeuaufbauSchreiben();
    void AbzugSchreiben();
    // Adds a QSO's removal to the gathered ones.
    void Sammle(const TQSOWerte& w);
    void Fehler(const String& wo);
    void LeereZeilenLoeschen();
    bool IstKV() const;

    std::array<std::unique_ptr<TFDQuery>, 14> abfragen_;
    std::array<String, 14> sqlTexte_;
    std::array<std::vector<TFDParam*>, 14> parameter_;
    std::unique_ptr<TSammlung> sammlung_;
    // The removals of this bracket so far; from the one after kEinzelneAbzuege on they are gathered.
    static constexpr Integer kEinzelneAbzuege = 32;
    Integer abzuegeImBracket_ = 0;
    std::unique_ptr<TAbzug> abzug_;
    bool geleert_ = false;
    bool fehlerGemeldet_ = false;
};
