// The record class of the project tables: one row of one project kind (logbook, award
// evaluation, label design, note) held as a current image and a working image of its layout.
// Accessors read and write the working image only; Add and Change store it.
#pragma once

#include "core/facade/controllers.h"
#include "platform/rtl/types.h"
#include "storage/db_base.h"
#include "storage/project/project_records.h"
#include "storage/project/project_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// The web QSO-exchange services, in this order.
enum enumExternWebdb {
    eExternWebDBEQSL,
    eExternWebDBLotW,
    eExternWebDBOnlineLog,
    eExternWebDBClubLog,
    eExternWebDBQRZ,
    eExternWebDBDCL,
    eExternWebDB4,
    eExternWebDB5,
    eExternWebDBBildertausch,
    eExternWebDBNone,
    eExternWebDBPrefixCty,
};

// Automatic upload of a service; stored as its own code (0 to 3).
enum enumWebdbauto { eWebdbAutoNicht, eWebdbAutoEingabeImport, eWebdbAutoEingabe, eWebdbAutoImport };

class TdbProjectBase;

// The panes of the QSO entry window and their stored codes.
enum enumLEFenster : Byte {
    efNone,
    efEingabe,
    efLog,
    efRunde,
    efWeitere,
    efCluster,
    efStat,
    efSat,
    efKarte,
    efQuickCheck,
    efSchnelleingabe,
    efWebBrowserHaupt1,
    efWebBrowserHaupt2,
};
Byte LEFenster2byte(enumLEFenster f);
enumLEFenster Byte2LEFenster(Byte b);

// The column positions shown in a list (52 column-list positions) and their widths.
using TSpaltenIndexe = std::array<Byte, 52>;
using TSpaltenBreiten = std::array<std::int16_t, 52>;

// Services of the project list and of the QSO entry that the record accessors use. Defaults: no
// active logbook, an empty default column list, no built-in columns, no registry values, no
// call signs forcing the narrow entry window.
struct TProjectRecHooks {
    // ToProjecte.getAktProject: the active logbook.
    std::function<TdbProjectBase*()> AktProject;
    // ToProjecte.KV3LBFelder: the default column list, 100 entries.
    std::function<TLBFeld*()> KV3LBFelder;
    // ToProjecte.InitProjectKV3: built-in column `nr` (1 to 56, 0 for all) into `LBFelder`.
    std::function<void(Byte nr, TLBFeld* LBFelder, enumProject eProj)> InitProjectKV3;
    // TLogeingamFkt.LeseSplitterAusRegistry / SpeicherSplitterInRegistry: column `code` of the
    // comma-separated registry value `name`.
    std::function<Word(const String& name, Integer code)> LeseSplitterAusRegistry;
    std::function<void(const String& name, Integer code, Integer wert)> SpeicherSplitterInRegistry;
    // Own call signs that always get the narrow entry window, separated by commas or blanks.
    std::function<String()> LEFensterEngRufzeichen;
};
void SetProjectRecHooks(TProjectRecHooks h);
const TProjectRecHooks& ProjectRecHooks();

class TdbProjectBase : public TdbBase {
public:
    TdbProjectBase(enumProject Typ, Integer Nr, enumTreiberTyp TreiberTyp);
    ~TdbProjectBase() override;
    TdbProjectBase(const TdbProjectBase&) = delete;
    TdbProjectBase& operator=(const TdbProjectBase&) = delete;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    virtual bool Change(enumDBChangeTyp Fast);
    virtual bool Add();
    virtual void Clear();

    enumProject GetTyp() const { return Typ; }
    bool OpenedTable() const { return mitopendb; }

    // Header fields shared by several kinds.
    Integer autore() const;
    String Name() const;
    void setName(const String& s);
    String Bemerkung() const;
    void setBemerkung(const String& s);
    String abweichendesRufzeichen() const;
    void setAbweichendesRufzeichen(const String& s);
    String abweichendeRegnummer() const;
    void setAbweichendeRegnummer(const String& s);
    Integer lfdNummer() const;
    void setlfdNummer(Integer i);
    Integer DSAnzahl() const;
    void setDSAnzahl(Integer i);
    Integer LBlockgroesse() const;
    void setLBlockgroesse(Integer i);
    // Passwords of the first three services and of the signing program live in the credential
    // store; a clear value still found in the record is moved there on first read and the field
    // cleared; services 3 to 7 likewise, their old clear values coming from the folder list. An
    // empty password removes the stored one. Other services: empty, nothing stored.
    String webdbpasswort(enumExternWebdb e);
    bool setwebdbpasswort(enumExternWebdb e, const String& s);
    String lotwtqslpw();
    bool setlotwtqslpw(const String& s);

    // Web QSO-exchange services: record fields of the first three, slots 1 to 5 of the shared
    // arrays for services 3 to 7.
    String webdbcall(enumExternWebdb e) const;
    void setwebdbcall(enumExternWebdb e, const String& s);
    Integer webdbletztdatum(enumExternWebdb e) const;
    void setwebdbletztdatum(enumExternWebdb e, Integer i);
    String webdbexportnicht_(enumExternWebdb e) const;
    void setwebdbexportnicht_(enumExternWebdb e, const String& s);
    char16_t webdbexportsent(enumExternWebdb e) const;
    void setwebdbexportsent(enumExternWebdb e, char16_t c);
    enumWebdbauto webdbauto(enumExternWebdb e) const;
    void setwebdbauto(enumExternWebdb e, enumWebdbauto a);
    bool webdbprogrammende(enumExternWebdb e, Integer wo) const;
    void setwebdbProgrammende(enumExternWebdb e, Integer wo, bool b);
    Byte webdbprogrammendeWann(enumExternWebdb e, Integer wo) const;
    void setwebdbProgrammendeWann(enumExternWebdb e, Integer wo, Integer i);

    // Text of a note: Laenge bytes of the block, one character code 0 to 255 each. A text longer
    // than the block is refused (false, message) and nothing changes; a stored length out of range
    // is a damaged record, reported, and read as no text.
    String SNotiz() const;
    bool setSNotiz(const String& s);

    bool AutoCheck() const { return false; }
    void setAutoCheck(bool) {}

    // ---- column list ----
    // Entry `index` (from 1) for reading; none (null) for a position or kind without entries.
    const TLBFeld* getLBFeldP(Integer index, bool EGB);
    // A copy of it; an empty entry when there is none.
    TLBFeld getLBFeld(Integer index, bool EGB);
    // The whole list of 100 entries; none for kinds without a list.
    const TLBFeld* getLBFelderP(bool EGB);
    // Counts the times the list behind getLBFelderP and getLBFeldP was built anew (for award
    // evaluations that is every call): while it stands, a caller may keep what it worked out of
    // the list. Caller's thread.
    unsigned LBFelderStand() const { return lbFelderStand_; }
    // A copy of it; `aLBFelder` is left as it is when there is none.
    void getLBFelder(TLBFeld (&aLBFelder)[100], bool EGB);
    // The list of the row in the driver's record buffer, gaps 51 to 60 from the default list.
    void PackLBFelder(TLBFeld (&aLBFelder)[100]);
    // Positions 1 to 60 into the working image.
    void setLBFelder(const TLBFeld (&aLBFelder)[100]);
    Integer LBFeldMaxIndex() const;
    Integer LBFeldMinIndex() const;
    // First position whose entry has this column number; -1 when none.
    Integer FindeLBFeldWert(Integer wert, bool EGB);

    // ---- log description ----
    TLZuvuzev* getLLP();
    TLZuvuzev getLL_(const TLZuvuzev& vorgabe = {}) const;
    const TLZuvuzev* llLesen() const;
    void setLL(const TLZuvuzev& LL);
    Integer ZuvuzevAnzahl() const;
    void setZuvuzevAnzahl(Integer i);
    Integer QSOAnzahl() const;
    void setQSOAnzahl(Integer i);
    String ZuvuzevProgramm() const;
    Byte DateiTyp() const;
    String ImportDatei() const;

    // ---- log presets ----
    // For an award evaluation these act on the active logbook.
    TLogVorgabe* getLogVorgabeP();
    TZuvUzevN2000* getLogVorgabePL();
    TLogVorgabe getLogVorgabe_(const TLogVorgabe& vorgabe = {});
    virtual void setLogVorgabe(const TLogVorgabe& LV);
    bool SWLMode();
    TSpaltenIndexe QSOFelderFavoriten(const TSpaltenIndexe& vorgabe = {}) const;
    void setQSOFelderFavoriten(const TSpaltenIndexe& a);
    bool QSOFelderFavoritenTexthint() const;
    void setQSOFelderFavoritenTexthint(bool b);
    String andereLogVorgabe() const;
    void setAndereLogVorgabe(const String& s);

    // The images of each layout; only the pair of the object's own kind is used.
    TRecProject& iRecProject() { return img_->iRecProject; }
    TRecProject& neuRecProject() { return img_->neuRecProject; }
    TAuswertung& iRecAuswertung() { return img_->iRecAuswertung; }
    TAuswertung& neuRecAuswertung() { return img_->neuRecAuswertung; }
    TRecLabel& iRecLabel() { return img_->iRecLabel; }
    TRecLabel& neuRecLabel() { return img_->neuRecLabel; }
    TRecLabelNotiz& iRecNotiz() { return img_->iRecNotiz; }
    TRecLabelNotiz& neuRecNotiz() { return img_->neuRecNotiz; }

    // ---- award evaluation ----
    Integer RefFilterOrig() const;
    void setRefFilterOrig(Integer i);
    Integer RefLBProject() const;
    void setRefLBProject(Integer i);
    char16_t Mark() const;
    void setMark(char16_t c);
    char16_t Kennz() const;
    void setKennz(char16_t c);
    // Also the label design's note.
    Integer RefNotiz() const;
    void setRefNotiz(Integer i);
    char16_t FilterEig() const;
    void setFilterEig(char16_t c);
    // The five QSO lists: column positions, QSO counts, sort keys and column widths. The array
    // getters hand back `vorgabe` for other kinds; a single width setter answers whether the
    // stored value changed.
    TSpaltenIndexe VorauswahlSpaltenIndexe(const TSpaltenIndexe& vorgabe = {}) const;
    void setVorauswahlSpaltenIndexe(const TSpaltenIndexe& a);
    Integer VorauswahlAnzahl() const;
    void setVorauswahlAnzahl(Integer i);
    Byte VorauswahlAktSchluessel() const;
    void setVorauswahlAktSchluessel(Byte b);
    TSpaltenBreiten VorauswahlSpalten_(const TSpaltenBreiten& vorgabe = {}) const;
    void setVorauswahlSpalten(const TSpaltenBreiten& a);
    bool setVorauswahlSpalte_(Integer index, Integer wert);
    TSpaltenIndexe AuswahlSpaltenIndexe(const TSpaltenIndexe& vorgabe = {}) const;
    void setAuswahlSpaltenIndexe(const TSpaltenIndexe& a);
    Integer AuswahlAnzahl() const;
    void setAuswahlAnzahl(Integer i);
    Byte AuswahlAktSchluessel() const;
    void setAuswahlAktSchluessel(Byte b);
    TSpaltenBreiten AuswahlSpalten_(const TSpaltenBreiten& vorgabe = {}) const;
    void setAuswahlSpalten_(const TSpaltenBreiten& a);
    bool setAuswahlSpalte(Integer index, Integer wert);
    TSpaltenIndexe EingereichtSpaltenIndexe(const TSpaltenIndexe& vorgabe = {}) const;
    void setEingereichtSpaltenIndexe(const TSpaltenIndexe& a);
    Integer EingereichtAnzahl() const;
    void setEingereichtAnzahl(Integer i);
    Byte EingereichtAktSchluessel() const;
    void setEingereichtAktSchluessel(Byte b);
    TSpaltenBreiten EingereichtSpalten_(const TSpaltenBreiten& vorgabe = {}) const;
    void setEingereichtSpalten_(const TSpaltenBreiten& a);
    bool setEingereichtSpalte(Integer index, Integer wert);
    TSpaltenIndexe BestaetigtSpaltenIndexe(const TSpaltenIndexe& vorgabe = {}) const;
    void setBestaetigtSpaltenIndexe(const TSpaltenIndexe& a);
    Integer BestaetigtAnzahl() const;
    void setBestaetigtAnzahl(Integer i);
    Byte BestaetigtAktSchluessel() const;
    void setBestaetigtAktSchluessel(Byte b);
    TSpaltenBreiten BestaetigtSpalten_(const TSpaltenBreiten& vorgabe = {}) const;
    void setBestaetigtSpalten_(const TSpaltenBreiten& a);
    bool setBestaetigtSpalte(Integer index, Integer wert);
    TSpaltenIndexe GesperrtSpaltenIndexe(const TSpaltenIndexe& vorgabe = {}) const;
    void setGesperrtSpaltenIndexe(const TSpaltenIndexe& a);
    Integer GesperrtAnzahl() const;
    void setGesperrtAnzahl(Integer i);
    Byte GesperrtAktSchluessel() const;
    void setGesperrtAktSchluessel(Byte b);
    TSpaltenBreiten GesperrtSpalten_(const TSpaltenBreiten& vorgabe = {}) const;
    void setGesperrtSpalten_(const TSpaltenBreiten& a);
    bool setGesperrtSpalte(Integer index, Integer wert);
    bool checkQSOLE_schnell() const;
    void setcheckQSOLE_schnell(bool b);
    bool checkQSOLE_voll() const;
    void setcheckQSOLE_voll(bool b);
    Byte Ergebnis() const;
    void setErgebnis(Byte b);
    String DName() const;
    void setDName(const String& s);
    String DMName() const;
    void setDMName(const String& s);
    String DMStrasse() const;
    void setDMStrasse(const String& s);
    String DMOrt() const;
    void setDMOrt(const String& s);
    bool DLinien() const;
    void setDLinien(bool b);
    bool DSchriftart() const;
    void setDSchriftart(bool b);
    bool DGCR() const;
    void setDGCR(bool b);
    Byte DBereich() const;
    void setDBereich(Byte b);
    Integer DBereichVon() const;
    void setDBereichVon(Integer i);
    Integer DBereichBis() const;
    void setDBereichBis(Integer i);

    // ---- label design header ----
    String Gruppe() const;
    void setGruppe(const String& s);
    String _Etikette() const;
    void set_Etikette(const String& s);
    String _Karte() const;
    void set_Karte(const String& s);
    String EMailBetreff() const;
    void setEMailBetreff(const String& s);
    Byte EMailTyp() const;
    void setEMailTyp(Byte b);
    Byte EMailBildgroesse() const;
    void setEMailBildgroesse(Byte b);
    Byte EMailBildtyp() const;
    void setEMailBildtyp(Byte b);
    Byte EMailBildqualitaet() const;
    void setEMailBildqualitaet(Byte b);
    Byte EMailFeld() const;
    void setEMailFeld(Byte b);
    Byte nEMailSpeichern() const;
    void setnEMailSpeichern(Byte b);
    Byte nEMailAbfrage() const;
    void setnEMailAbfrage(Byte b);
    Byte nEMailDialog() const;
    void setnEMailDialog(Byte b);
    Byte EMailOrdner() const;
    void setEMailOrdner(Byte b);
    Byte EMailTextkopie() const;
    void setEMailTextKopie(Byte b);
    Byte EMailspeichernkeineMail() const;
    void setEMailspeichernkeineMail(Byte b);
    Byte EMailgroesse() const;
    void setEMailGroesse(Byte b);
    Byte ausricht() const;
    void setausricht(Byte b);
    bool BestaetigungJeder() const;
    void setBestaetigungJeder(bool b);
    bool BestaetigungErster() const;
    void setBestaetigungErster(bool b);
    bool druckorient() const;
    void setdruckorient(bool b);
    bool benutzerformat() const;
    void setbenutzerformat(bool b);
    bool nts3kompatibel() const;
    void setnts3kompatibel(bool b);
    bool nichtanzeigen() const;
    void setnichtanzeigen(bool b);
    bool einedruckdatei() const;
    void seteinedruckdatei(bool b);
    // The setters keep the low 16 bits.
    std::int16_t druckqualitaet() const;
    void setdruckqualitaet(Integer i);
    std::int16_t papiergroesse() const;
    void setpapiergroesse(Integer i);
    std::int16_t schacht() const;
    void setschacht(Integer i);
    std::int16_t yresolution() const;
    void setyresolution(Integer i);
    double vhoehe() const;
    void setvhoehe(double d);
    double vbreite() const;
    void setvbreite(double d);
    std::int8_t VersatzH() const;
    void SetVersatzH(std::int8_t i);
    std::int8_t VersatzV() const;
    void SetVersatzV(std::int8_t i);
    // Printer name, up to 29 characters: 15 in the first field, the rest in the second.
    String drucker() const;
    void setdrucker(const String& s);
    // The element block, whole whatever LBlockGroesse says; `b` stays as it is for other kinds.
    void getLBB(TLabelBlock& b) const;
    void setLBB(const TLabelBlock& b);
    // Zeroes the block; LBlockGroesse stays.
    void clearLBB();

    // ---- statistics choices ----
    // Flags of the entry table (stabn: hidden; stab0p6c, _stab1p2c, stab8m: shown; an award
    // evaluation reads the active logbook's), of the cluster table (stabcln: hidden) and of the
    // overview (statalle: shown). 33 cm and 1.25 m read as hidden / not shown while the band table
    // does not carry them.
    bool stab0p6c() const;
    void setStab0p6c(bool b);
    bool _stab1p2c() const;
    void set_stab1p2c(bool b);
    bool stabn3c() const;
    void setStabn3c(bool b);
    bool stabn6c() const;
    void setStabn6c(bool b);
    bool stabn9c() const;
    void setStabn9c(bool b);
    bool stabn13c() const;
    void setStabn13c(bool b);
    bool stabn23c() const;
    void setStabn23c(bool b);
    bool stabn33c() const;
    void setStabn33c(bool b);
    bool stabn70c_() const;
    void setStabn70c_(bool b);
    bool stabn1p25m() const;
    void setStabn1p25m(bool b);
    bool stabn2m() const;
    void setStabn2m(bool b);
    bool stabn4m() const;
    void setStabn4m(bool b);
    bool stabn6m() const;
    void setStabn6m(bool b);
    bool stabn10m() const;
    void setStabn10m(bool b);
    bool stabn12m() const;
    void setStabn12m(bool b);
    bool stabn15m() const;
    void setStabn15m(bool b);
    bool stabn17m() const;
    void setStabn17m(bool b);
    bool stabn20m() const;
    void setStabn20m(bool b);
    bool stabn30m() const;
    void setStabn30m(bool b);
    bool stabn40m() const;
    void setStabn40m(bool b);
    bool stabn60m() const;
    void setStabn60m(bool b);
    bool stabn80m() const;
    void setStabn80m(bool b);
    bool stabn160m() const;
    void setStabn160m(bool b);
    bool stabn630m() const;
    void setStabn630m(bool b);
    bool stabn2189m() const;
    void setStabn2189m(bool b);
    bool stab8m() const;
    void setStab8m(bool b);
    bool stabncw() const;
    void setStabncw(bool b);
    bool stabnssb() const;
    void setStabnssb(bool b);
    bool stabnam() const;
    void setStabnam(bool b);
    bool stabnfm() const;
    void setStabnfm(bool b);
    bool stabnrtty() const;
    void setStabnrtty(bool b);
    bool stabnamtor() const;
    void setStabnamtor(bool b);
    bool stabnpactor() const;
    void setStabnpactor(bool b);
    bool stabnfax() const;
    void setStabnfax(bool b);
    bool stabnatv() const;
    void setStabnatv(bool b);
    bool stabnsstv() const;
    void setStabnsstv(bool b);
    bool stabnsonstige() const;
    void setStabnsonstige(bool b);
    bool stabnpsk() const;
    void setStabnpsk(bool b);
    bool stabnpacket() const;
    void setStabnpacket(bool b);
    bool stabndxcc() const;
    void setStabndxcc(bool b);
    bool stabncall() const;
    void setStabncall(bool b);
    bool stabnwae() const;
    void setStabnwae(bool b);
    bool stabnDOK() const;
    void setStabnDOK(bool b);
    bool stabniota() const;
    void setStabniota(bool b);
    bool stabncq() const;
    void setStabncq(bool b);
    bool stabnstate() const;
    void setStabnstate(bool b);
    bool stabnloc() const;
    void setStabnloc(bool b);
    bool stabnspecial() const;
    void setStabnspecial(bool b);
    bool stabnLDK() const;
    void setStabnLDK(bool b);
    bool stabnITU() const;
    void setStabnITU(bool b);
    bool stabnCounty() const;
    void setStabnCounty(bool b);
    bool stabnLog1() const;
    void setStabnLog1(bool b);
    bool stabnLog2() const;
    void setStabnLog2(bool b);
    bool stabnLog3() const;
    void setStabnLog3(bool b);
    bool stabnLog4() const;
    void setStabnLog4(bool b);
    bool stabnLog5() const;
    void setStabnLog5(bool b);
    bool stabnLog6() const;
    void setStabnLog6(bool b);
    bool stabeinzelmodizeigen() const;
    void setStabeinzelmodizeigen(bool b);
    bool stabcl1p2c() const;
    void setStabcl1p2c(bool b);
    bool stabcln3c() const;
    void setStabcln3c(bool b);
    bool stabcln6c() const;
    void setStabcln6c(bool b);
    bool stabcln9c() const;
    void setStabcln9c(bool b);
    bool stabcln13c() const;
    void setStabcln13c(bool b);
    bool stabcln23c() const;
    void setStabcln23c(bool b);
    bool stabcln33c() const;
    void setStabcln33c(bool b);
    bool stabcln70c_() const;
    void setStabcln70c_(bool b);
    bool stabcln1p25m() const;
    void setStabcln1p25m(bool b);
    bool stabcln2m() const;
    void setStabcln2m(bool b);
    bool stabcln4m() const;
    void setStabcln4m(bool b);
    bool stabcln6m() const;
    void setStabcln6m(bool b);
    bool stabcln10m() const;
    void setStabcln10m(bool b);
    bool stabcln12m() const;
    void setStabcln12m(bool b);
    bool stabcln15m() const;
    void setStabcln15m(bool b);
    bool stabcln17m() const;
    void setStabcln17m(bool b);
    bool stabcln20m() const;
    void setStabcln20m(bool b);
    bool stabcln30m() const;
    void setStabcln30m(bool b);
    bool stabcln40m() const;
    void setStabcln40m(bool b);
    bool stabcln60m() const;
    void setStabcln60m(bool b);
    bool stabcln80m() const;
    void setStabcln80m(bool b);
    bool stabcln160m() const;
    void setStabcln160m(bool b);
    bool stabcln630m() const;
    void setStabcln630m(bool b);
    bool stabcln2189m() const;
    void setStabcln2189m(bool b);
    bool stabcl8m() const;
    void setStabcl8m(bool b);
    bool stabclncw() const;
    void setStabclncw(bool b);
    bool stabclnssb() const;
    void setStabclnssb(bool b);
    bool stabclnam() const;
    void setStabclnam(bool b);
    bool stabclnfm() const;
    void setStabclnfm(bool b);
    bool stabclnrtty() const;
    void setStabclnrtty(bool b);
    bool stabclnamtor() const;
    void setStabclnamtor(bool b);
    bool stabclnpactor() const;
    void setStabclnpactor(bool b);
    bool stabclnfax() const;
    void setStabclnfax(bool b);
    bool stabclnatv() const;
    void setStabclnatv(bool b);
    bool stabclnsstv() const;
    void setStabclnsstv(bool b);
    bool stabclnsonstige() const;
    void setStabclnsonstige(bool b);
    bool stabclnpsk() const;
    void setStabclnpsk(bool b);
    bool stabclnpacket() const;
    void setStabclnpacket(bool b);
    bool stabclndxcc() const;
    void setStabclndxcc(bool b);
    bool stabclncall() const;
    void setStabclncall(bool b);
    bool stabclnwae() const;
    void setStabclnwae(bool b);
    bool stabclnDOK() const;
    void setStabclnDOK(bool b);
    bool stabclniota() const;
    void setStabclniota(bool b);
    bool stabclncq() const;
    void setStabclncq(bool b);
    bool stabclnstate() const;
    void setStabclnstate(bool b);
    bool stabclnloc() const;
    void setStabclnloc(bool b);
    bool statalle0_6c() const;
    void setStatalle0_6c(bool b);
    bool _statalle1_2c() const;
    void set_Statalle1_2c(bool b);
    bool statalle3c() const;
    void setStatalle3c(bool b);
    bool statalle6c() const;
    void setStatalle6c(bool b);
    bool statalle9c() const;
    void setStatalle9c(bool b);
    bool statalle13c() const;
    void setStatalle13c(bool b);
    bool statalle23c() const;
    void setStatalle23c(bool b);
    bool statalle33c() const;
    void setStatalle33c(bool b);
    bool statalle70c_() const;
    void setStatalle70c_(bool b);
    bool statalle1p25m() const;
    void setStatalle1p25m(bool b);
    bool statalle2m() const;
    void setStatalle2m(bool b);
    bool statalle4m() const;
    void setStatalle4m(bool b);
    bool statalle6m() const;
    void setStatalle6m(bool b);
    bool statalle10m() const;
    void setStatalle10m(bool b);
    bool statalle12m() const;
    void setStatalle12m(bool b);
    bool statalle15m() const;
    void setStatalle15m(bool b);
    bool statalle17m() const;
    void setStatalle17m(bool b);
    bool statalle20m() const;
    void setStatalle20m(bool b);
    bool statalle30m() const;
    void setStatalle30m(bool b);
    bool statalle40m() const;
    void setStatalle40m(bool b);
    bool statalle60m() const;
    void setStatalle60m(bool b);
    bool statalle80m() const;
    void setStatalle80m(bool b);
    bool statalle160m() const;
    void setStatalle160m(bool b);
    bool statalle630m() const;
    void setStatalle630m(bool b);
    bool statalle2189m() const;
    void setStatalle2189m(bool b);
    bool statalle8m() const;
    void setStatalle8m(bool b);
    bool statallebaender() const;
    void setStatalleBaender(bool b);
    bool statallecw() const;
    void setStatallecw(bool b);
    bool statallessb() const;
    void setStatallessb(bool b);
    bool statalleam() const;
    void setStatalleam(bool b);
    bool statallefm() const;
    void setStatallefm(bool b);
    bool statallertty() const;
    void setStatallertty(bool b);
    bool statalleamtor() const;
    void setStatalleamtor(bool b);
    bool statallepactor() const;
    void setStatallepactor(bool b);
    bool statallefax() const;
    void setStatallefax(bool b);
    bool statalleatv() const;
    void setStatalleatv(bool b);
    bool statallesstv() const;
    void setStatallesstv(bool b);
    bool statallesonstige() const;
    void setStatallesonstige(bool b);
    bool statallepsk() const;
    void setStatallepsk(bool b);
    bool statallepacket() const;
    void setStatallepacket(bool b);
    bool statallemodi() const;
    void setStatallemodi(bool b);
    bool statalledxcc() const;
    void setStatalledxcc(bool b);
    bool statallewae() const;
    void setStatallewae(bool b);
    bool statalleiota() const;
    void setStatalleiota(bool b);
    bool statallecont() const;
    void setStatallecont(bool b);
    bool statallecq() const;
    void setStatallecq(bool b);
    bool statallestate() const;
    void setStatallestate(bool b);
    bool statalleloc() const;
    void setStatalleloc(bool b);
    bool statallespecial() const;
    void setStatallespecial(bool b);
    bool statalleDOK() const;
    void setStatalleDOK(bool b);
    bool statalleLDK() const;
    void setStatalleLDK(bool b);
    bool statalleITU() const;
    void setStatalleITU(bool b);
    bool statalleCounty() const;
    void setStatalleCounty(bool b);
    bool statalleLog1() const;
    void setStatalleLog1(bool b);
    bool statalleLog2() const;
    void setStatalleLog2(bool b);
    bool statalleLog3() const;
    void setStatalleLog3(bool b);
    bool statalleLog4() const;
    void setStatalleLog4(bool b);
    bool statalleLog5() const;
    void setStatalleLog5(bool b);
    bool statalleLog6() const;
    void setStatalleLog6(bool b);
    bool statalleLog7() const;
    void setStatalleLog7(bool b);
    bool statalleLog8() const;
    void setStatalleLog8(bool b);
    bool statalleLog9() const;
    void setStatalleLog9(bool b);
    bool statalleLog10() const;
    void setStatalleLog10(bool b);
    bool statalleeinzelmodizeigen() const;
    void setStatalleeinzelmodizeigen(bool b);
    // User lists 7 to 10 of the entry table, stored as shown (0 reads as hidden).
    bool stabnLog7() const;
    void setStabnLog7(bool b);
    bool stabnLog8() const;
    void setStabnLog8(bool b);
    bool stabnLog9() const;
    void setStabnLog9(bool b);
    bool stabnLog10() const;
    void setStabnLog10(bool b);
    // Single-mode names 1 to 30 (up to 12 characters); other positions: empty, nothing stored.
    String getStabEinzelModi(Integer index) const;
    void setStabEinzelModi(Integer index, const String& s);
    String getStatalleEinzelModi(Integer index) const;
    void setStatalleEinzelModi(Integer index, const String& s);
    Integer stabposx() const;
    void setStabposx(Integer i);
    Integer stabposy() const;
    void setStabposy(Integer i);
    Integer stab2posx() const;
    void setStab2posx(Integer i);
    Integer stab2posy() const;
    void setStab2posy(Integer i);
    Integer stab3posx() const;
    void setStab3posx(Integer i);
    Integer stab3posy() const;
    void setStab3posy(Integer i);
    Byte stab2page() const;
    void setStab2page(Byte b);
    Byte DXCCSetupBand1() const;
    void setDXCCSetupBand1(Byte b);
    Byte DXCCSetupBand2() const;
    void setDXCCSetupBand2(Byte b);
    Byte DXCCSetupMode() const;
    void setDXCCSetupMode(Byte b);
    Byte DXCCSetupDip1() const;
    void setDXCCSetupDip1(Byte b);
    Byte DXCCSetupDip2() const;
    void setDXCCSetupDip2(Byte b);
    Byte DXCCSetupSonst() const;
    void setDXCCSetupSonst(Byte b);
    Byte DXCCSetupDruck() const;
    void setDXCCSetupDruck(Byte b);
    String DXCCSetupQSLr() const;
    void setDXCCSetupQSLr(const String& s);
    String statversion() const;
    void setStatversion(const String& s);

    // ---- export and online-service settings ----
    // Export settings: the logbook's fields, for an award evaluation its own copy. Flags whose
    // field begins with n are stored inverted (0 for true, 255 for false).
    Byte Exportart() const;
    void setExportart(Byte b);
    String exportdatei() const;
    void setExportdatei(const String& s);
    bool exportqsls_std() const;
    void setExportqsls_std(bool b);
    Integer exportletztvon() const;
    void setExportletztvon(Integer i);
    Integer exportletztbis() const;
    void setExportletztbis(Integer i);
    String exportqslsr() const;
    void setExportqslsr(const String& s);
    String exportqslsszuY() const;
    void setExportqslsszuY(const String& s);
    String exportqslsszuN() const;
    void setExportqslsszuN(const String& s);
    bool exportqslcomment() const;
    void setExportqslcomment(bool b);
    bool exportqslcomment2() const;
    void setExportqslcomment2(bool b);
    bool exportqslcomment3() const;
    void setExportqslcomment3(bool b);
    bool exportqslcomment4() const;
    void setExportqslcomment4(bool b);
    bool exportfskrtty() const;
    void setExportfskrtty(bool b);
    bool exportft4varasubmode() const;
    void setExportft4varasubmode(bool b);
    bool exportendzeit() const;
    void setExportendzeit(bool b);
    bool exportstationcallsign() const;
    void setExportStationcallsign(bool b);
    String exportstationcallsignzusatz() const;
    void setExportStationcallsignZusatz(const String& s);
    Byte exportnach() const;
    void setExportnach(Byte b);
    char16_t _exportqslnicht() const;
    void set_exportqslnicht(char16_t c);
    String sexportqslnicht() const;
    void setSexportqslnicht(const String& s);
    bool bexportqslnicht() const;
    void setBexportqslnicht(bool b);
    char16_t cexportnormalsent() const;
    void setcexportnormalsent(char16_t c);
    // Destination address, up to 60 characters (two fields of 30 in a logbook record).
    String exportnachadresse() const;
    void setExportnachAdresse(const String& s);
    // Per-logbook service settings; eqslordner of an award evaluation is the active logbook's.
    bool eqslnurneu() const;
    void setEqslnurneu(bool b);
    bool eqslhintergrundbilder() const;
    void setEqslhintergrundbilder(bool b);
    bool eqslhintergrundimport() const;
    void setEqslhintergrundimport(bool b);
    bool opfotosnurneu() const;
    void setopfotosnurneu(bool b);
    bool qslfotosnurneu() const;
    void setqslfotosnurneu(bool b);
    bool OnlineLogbearbeiten() const;
    void setOnlineLogbearbeiten(bool b);
    bool OnlineLognichtanzeigen() const;
    void setOnlineLognichtanzeigen(bool b);
    bool OnlineLognurletzte() const;
    void setOnlineLognurletzte(bool b);
    bool lotwwebbrow() const;
    void setlotwwebbrow(bool b);
    String lotwtqsllocation() const;
    void setlotwtqsllocation(const String& s);
    String QSLLabelPapier() const;
    void setQSLLabelPapier(const String& s);
    String QSLLabelEMail() const;
    void setQSLLabelEMail(const String& s);
    bool qsllabeltypEMailPapier() const;
    void setqsllabeltypEMailPapier(bool b);
    bool abgleichnachimport() const;
    void setAbgleichnachimport(bool b);
    Byte Logcheckart() const;
    void setLogcheckart(Byte b);
    bool ExternADIFLogSperren() const;
    void setExternADIFLogSperren(bool b);
    String eqslordner() const;
    void seteqslordner(const String& s);
    // User name of a web service; services 3 to 7 in the folder list ("WebDB1SP" + number).
    String webdbspezial(enumExternWebdb e) const;
    void setwebdbspezial(enumExternWebdb e, const String& s);
    // The date from which QSOs are fetched.
    String webdbqsosince(enumExternWebdb e) const;
    void setwebdbqsosince(enumExternWebdb e, const String& s);
    // Station calls of the external ADIF link: 1 to 3 in the record, 4 to 6 in the folder list;
    // an empty one (and any other number) reads as number 1.
    String ExternADIFStationCall(Integer Nr) const;
    void setExternADIFStationCall(Integer Nr, const String& s);

    // ---- QSO entry window layout ----
    // Per layout mode (0 to 2); another mode reads 0, false or efNone and writes nothing.
    enumLEFenster LEAnzeigeUnten1(enumLELayoutMode lbmode) const;
    void setLEAnzeigeUnten1(enumLEFenster fenster, enumLELayoutMode lbmode);
    enumLEFenster LEAnzeigeUnten2(enumLELayoutMode lbmode) const;
    void setLEAnzeigeUnten2(enumLEFenster fenster, enumLELayoutMode lbmode);
    enumLEFenster LEAnzeigeUnten3(enumLELayoutMode lbmode) const;
    void setLEAnzeigeUnten3(enumLEFenster fenster, enumLELayoutMode lbmode);
    enumLEFenster LEAnzeigerechts1(enumLELayoutMode lbmode) const;
    void setLEAnzeigerechts1(enumLEFenster fenster, enumLELayoutMode lbmode);
    enumLEFenster LEAnzeigerechts2(enumLELayoutMode lbmode) const;
    void setLEAnzeigerechts2(enumLEFenster fenster, enumLELayoutMode lbmode);
    bool splittervh_unten(enumLELayoutMode lbmode) const;
    void setSplittervh_unten(bool b, enumLELayoutMode lbmode);
    bool LEEingabeunten(enumLELayoutMode lbmode) const;
    void setLEEingabeunten(bool b, enumLELayoutMode lbmode);
    Byte externauto(enumLELayoutMode lbmode) const;
    void setexternauto(Byte b, enumLELayoutMode lbmode);
    Byte externclusternichtschliessen(enumLELayoutMode lbmode) const;
    void setexternclusternichtschliessen(Byte b, enumLELayoutMode lbmode);
    // Narrow window, stored inverted; also true when the own call is one of the calls that always
    // get the narrow window, and for other kinds or modes.
    bool LEFenstereng(enumLELayoutMode lbmode) const;
    void setLEFenstereng(bool b, enumLELayoutMode lbmode);
    // Splitter positions of a pane: standard mode in the record (pane codes 1 to 20), the other
    // modes in the registry value of the splitter's name with "p" or "x".
    Word getSplitterrechts1(enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void setsplitterrechts1(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    Word getSplitterrechtsv1(enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void setsplitterrechtsv1(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    Word getSplitterrechts2(enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void setsplitterrechts2(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    Word getSplitterrechtsv2(enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void setsplitterrechtsv2(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    Word getsplitterunten1(enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void setsplitterunten1(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    Word getsplitterunten2(enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void setsplitterunten2(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    Word getsplitterunten3(enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void setsplitterunten3(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    Word getsplitteruntenv1(enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void setsplitteruntenv1(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    Word getsplitteruntenv2(enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void setsplitteruntenv2(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    Word getsplitteruntenv3(enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void setsplitteruntenv3(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    // The splitter between the upper and lower part; 1 to 59 read as 60, above 200 as 200.
    Word getsplitterobenunten_(enumLELayoutMode lbmode) const;
    void setsplitterobenunten_(Integer wert, enumLELayoutMode lbmode);
    enumLELayoutMode aktlbmode() const;
    void setaktlbmode(enumLELayoutMode m);
    Byte LEbtnKlein() const;
    void setLEbtnKlein(Byte b);
    String letzteletempremarks() const;
    void setLetzteletempremarks(const String& s);
    // The setter keeps the low 16 bits.
    std::int16_t LEScaleI() const;
    void setLEScaleI(Integer i);
    // Prefix window position; an award evaluation reads the active logbook's.
    Integer Prefposx() const;
    void setPrefposx(Integer i);
    Integer PrefPosy() const;
    void setPrefPosy(Integer i);
    Integer letop() const;
    void setLETop(Integer i);
    Integer leleft() const;
    void setLELeft(Integer i);
    Integer lewidth() const;
    void setLEWidth(Integer i);
    Integer leletztelfdnr() const;
    void setleLetztelfdnr(Integer i);
    Integer weitDatenleft() const;
    void setWeitDatenleft(Integer i);
    Integer weitDatentop() const;
    void setWeitDatentop(Integer i);
    // LEScaleFelder, LEScaleListe and LEScaleAndere are stored inverted.
    bool splittervh_rechts() const;
    void setSplittervh_rechts(bool b);
    bool LEScaleFelder() const;
    void setLEScaleFelder(bool b);
    bool LEScaleListe() const;
    void setLEScaleListe(bool b);
    bool LEScaleAndere() const;
    void setLEScaleAndere(bool b);
    bool LEScaleSpeichern() const;
    void setLEScaleSpeichern(bool b);

protected:
    // The per-mode field of a layout setting; null for other kinds or modes.
    Byte* ModeFeld(Byte TRecProject::*std, Byte TRecProject::*papier, Byte TRecProject::*xpress, enumLELayoutMode lbmode);
    const Byte* ModeFeld(Byte TRecProject::*std, Byte TRecProject::*papier, Byte TRecProject::*xpress,
                         enumLELayoutMode lbmode) const;
    Word Splitter(size_t off, const char16_t* name, enumLEFenster fenster, enumLELayoutMode lbmode) const;
    void SetSplitter(size_t off, const char16_t* name, enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode);
    // Passwords of services 3 to 7 in the credential store.
    String WebdbSlotPasswort(enumExternWebdb e);
    bool SetzeWebdbSlotPasswort(enumExternWebdb e, const String& s);
    // A statistics flag of the logbook record; `weiter`: an award evaluation reads the active
    // logbook's.
    bool StatFlag(Byte TRecProject::*f, bool weiter) const;
    void SetStatFlag(Byte TRecProject::*f, bool b);
    bool StatFlagInvers(Byte TRecProject::*f) const;
    void SetStatFlagInvers(Byte TRecProject::*f, bool b);
    // The active logbook for the accessors that an award evaluation forwards; null when there is
    // none or it is no logbook.
    TdbProjectBase* AktLogbuch() const;
    // Logbook kinds 0 and 11, or 0, 1 and 11, with their working image; null for other kinds.
    TRecProject* Logbuch(bool mitKv2);
    const TRecProject* Logbuch(bool mitKv2) const;

    bool IstAuswertung() const { return Typ == eProjectAuswertung; }
    bool IstLogbuchSchreibbar() const { return Typ == eProjectProject || Typ == eProjectProjectTemp; }
    bool IstLogbuch() const { return Typ == eProjectProject || Typ == eProjectProjectKv2 || Typ == eProjectProjectTemp; }
    bool IstLabel() const { return Typ >= eProjectLabel && Typ <= eProjectLabelTemp; }
    bool IstNotiz() const { return Typ >= eProjectLabelNotiz && Typ <= eProjectAuswertungNotiz; }
    bool Schreibbar() const { return Typ != eProjectProjectKv2 && Integer(Typ) < kAnzahlProjectArten; }
    // Record size of the kind's layout (0 for no layout) and its working and current image.
    Integer RecGroesse() const;
    void* NeuBild();
    void* IBild();
    // Stored length of the working image as found in `buf`; false for a damaged block length.
    bool GespeicherteLaenge(const void* buf, Integer& laenge) const;

    enumProject Typ;
    bool mitopendb = false;
    // Written only through getLBFelderP and getLBFeldP, which count each new build in
    // lbFelderStand_.
    TLBFeld LBFelderIntern[100]{};
    unsigned lbFelderStand_ = 0;

private:
    String LiesPasswort(enumProjectPasswort p);
    bool SetzePasswort(enumProjectPasswort p, const String& s);

    struct TBilder {
        TRecProject iRecProject, neuRecProject;
        TAuswertung iRecAuswertung, neuRecAuswertung;
        TRecLabel iRecLabel, neuRecLabel;
        TRecLabelNotiz iRecNotiz, neuRecNotiz;
    };
    std::unique_ptr<TBilder> img_;
};
