// TClusterControlRechtsCtrl: the DX-alarm settings panel of the right-hand panel. It loads a working
// copy of the cluster settings (through the setup dialog's controller, never shown), of the cluster
// window's settings, the QSL and statistics colours and the active logbook's statistics flags,
// describes them to the owner's panel builder as groups, chapters and elements, and saves every
// change at once. Its hosts: the cluster window (IClusterRechtsFenster), the QSO entry's panel and
// the VHF contest panel (both nested) and the main window's settings search. It tells them apart
// only by the owner form and the nesting flag. Everything here runs on the UI thread.
#pragma once

#include "cluster/cluster_setup_dialog.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <array>
#include <functional>
#include <memory>

class TqkForm;

// The cluster window as the panel sees it; the window implements it. UI thread.
class IClusterRechtsFenster {
public:
    virtual ~IClusterRechtsFenster() = default;
    // Redraws after a change of the panel: its spot lists, its map, its statistics table.
    virtual void AktualisiereVonRechts(bool Liste, bool Karte, bool Stat) = 0;
    // Reloads the window's list of ready texts (eClusterTextListeEnter).
    virtual void eClusterTextListeEnter() = 0;
    // Brow.browmax := v, then AnpassungNachZoom(true).
    virtual void SetzeBrowMax(bool v) = 0;
    // Shows or hides the lower area (map and statistics table) and lays the window out again.
    virtual void ZeigeKarteUndStatistik(bool v) = 0;
};

// The host's update callback: lists, map, statistics table.
using TClusterRechtsAktualisierenproc = std::function<void(bool Liste, bool Karte, bool Stat)>;

// The working copy of every bound value.
struct TClusterRechtsRec {
    TClusterSetupEingCtrlRec Setup;
    Integer iclusteradressen1_i = -1, iclusteradressen2_i = -1;
    String ZeichneZeit_s;
    String SchriftMonitor_s, SchriftDX_s, SchriftANN_s, SchriftAlarm_s;
    TColor KarteFestland_gc = 0, KarteWasserFarbe_gc = 0, KarteLocFarbe_gc = 0;
    bool KarteWasserTransparent_b = false, KarteLocFett_b = false;
    String varbaender_s, varmodi_s, varbaenderalarm_s, varmodialarm_s;
    String wiederholung_s;
    bool DBListe_HintLabel_sik = false, DBListe_HintLabel_b = false;
    Integer eDXCCAlarm_i = 0;
    String varalarmwas_s, varstatmodi_s, varstatbaender_s, varstatarten_s;
    std::array<TColor, 5> pqslfarbe_gc{};  // pqslfarbe1_gc .. pqslfarbe5_gc
    TColor StatGearbeitetPanel_sik = 0, StatGearbeitetPanel_gc = 0;
    String spalten_s;
    bool spaltenlinien_b = false, BandplanGross_b = false, BandplanModi_b = false;
    bool StatTabelleSchriftAnpassen_sik = false, StatTabelleSchriftAnpassen_b = false;
    bool KarteShapesgross_b = false, BrowMax_b = false;
    bool AlarmUrsache_b = false;
    bool DXCCName_b = false, DXCCFlagge_b = false;
    String varautostart_s, varanzeigegross_s, varanzeigeklein_s;
    String SpamFilterListe_s, AlarmVIP_s, Macros_s;
    String varprofi_s, varspalten_s;
    bool GridMuster_b = false;
    bool ModiAlarmWieDX_b = false, BaenderAlarmWieDX_b = false;
    bool ModiStatTabelleWieDX_b = false, BaenderStatTabelleWieDX_b = false;
};

// Element ids kept for later changes; 0 when the element was not built.
struct TClusterRechtsIDRec {
    Integer ID_Gruppe_Kanaele = 0, ID_Gruppe_Karte = 0;
    Integer ID_Edit_Sichtbar = 0, ID_Checkbox_Spotsgross = 0, ID_Checkbox_Meldungaktualisieren = 0,
            ID_Farbfeld_Wasser = 0;
    Integer ID_Gruppe_StatTabelle = 0;
    std::array<Integer, 5> ID_Farbfeld_QSL{};  // ID_Farbfeld_QSL1 .. 5
    Integer ID_Checklistbox_Autostart = 0, ID_Checklistbox_AnzeigeGross = 0, ID_Checklistbox_AnzeigeKlein = 0,
            ID_Checklistbox_Modi = 0, ID_Checklistbox_Baender = 0, ID_Checklistbox_ModiAlarm = 0,
            ID_Checklistbox_BaenderAlarm = 0, ID_Checklistbox_Alarmwas = 0, ID_ChecklistBox_StatModi = 0,
            ID_ChecklistBox_StatBaender = 0, ID_ChecklistBox_Profi = 0, ID_ChecklistBox_Spalten = 0;
    Integer ID_GruppeBtn_Allgemein = 0;
    Integer ID_KapitelBtn_Autostart = 0, ID_KapitelBtn_Anzeigegross = 0, ID_KapitelBtn_Modi = 0,
            ID_KapitelBtn_Baender = 0, ID_KapitelBtn_ModiAlarm = 0, ID_KapitelBtn_BaenderAlarm = 0,
            ID_KapitelBtn_ModiStat = 0, ID_KapitelBtn_BaenderStat = 0, ID_KapitelBtn_AlarmBei = 0,
            ID_KapitelBtn_AlarmDXCC = 0, ID_KapitelBtn_AlarmSuche = 0, ID_KapitelBtn_AlarmAnzeige = 0,
            ID_KapitelBtn_WerteStat = 0, ID_KapitelBtn_FarbenStat = 0, ID_KapitelBtn_Weitere = 0,
            ID_KapitelBtn_Spalten = 0, ID_KapitelBtn_Macros = 0, ID_KapitelBtn_Nichtanzeigen = 0,
            ID_KapitelBtn_Spam = 0;
    Integer ID_Switch_Cloud = 0, ID_Switch_WSJTX = 0;
    Integer ID_InternLink_AlarmVIPZeigen = 0, ID_Ueberschrift_AlarmVIP = 0, ID_Anmerkung_AlarmVIP = 0,
            ID_Label_AlarmVIP = 0, ID_InternLink_AlarmVIPWeg = 0;
    Integer ID_ChecklistBox_StatArten = 0;
};

// The bands of the panel's lists, in the order of the statistics list.
enum enumClusterRechtsBand : Integer {
    eCRB2189m, eCRB630m, eCRB160m, eCRB80m, eCRB60m, eCRB40m, eCRB30m, eCRB20m, eCRB17m, eCRB15m, eCRB12m,
    eCRB10m, eCRB6m, eCRB4m, eCRB2m, eCRB1p25m, eCRB70cm, eCRB33cm, eCRB23cm, eCRB13cm, eCRB9cm, eCRB6cm,
    eCRB3cm, eCRB1p2cm, eCRBAnzahl
};

class TClusterControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    TClusterControlRechtsCtrl(TqkForm* RechtsOwner, bool InUnterEbene, TClusterRechtsAktualisierenproc proc);
    ~TClusterControlRechtsCtrl() override;

    // Owner, colour number 6 and the nesting flag; the callback (may be empty). Loads nothing.
    void init(TqkForm* RechtsOwner, bool InUnterEbene, TClusterRechtsAktualisierenproc proc);
    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;

    // --- links and buttons
    void ZeigeClusteradressenSetup(TObject* Sender);
    void ZeigeTelnetInitSetup(TObject* Sender);
    void ZeigeTNCSetup(TObject* Sender);
    void ZeigeSuchbegriffeSetup(TObject* Sender);
    void ZeigeQSLFarben(TObject* Sender);
    void ZeigeSimulation(TObject* Sender);
    void SchalteAlarmVIPSichtbar(TObject* Sender);
    void SetzeListenfarbenZurueck(TObject* Sender);
    void SetzeKartenfarbenZurueck(TObject* Sender);
    void BearbeiteClustertexte(TObject* Sender);
    void ZeigeHilfe(TObject* Sender);

    // --- the summaries of the chapter heads (cluster_rechts_texte.cpp)
    String GruppeTextKanaele() const;
    String KapitelTextAutostart() const;
    String KapitelTextAnzeigegross() const;
    String KapitelTextModi() const;
    String KapitelTextBaender() const;
    String KapitelTextModiAlarm() const;
    String KapitelTextBaenderAlarm() const;
    String KapitelTextModiStat() const;
    String KapitelTextBaenderStat() const;
    String KapitelTextWerteStat() const;
    String KapitelTextAlarmBei() const;
    String KapitelTextAlarmDXCC() const;
    String KapitelTextAlarmSuche() const;
    String KapitelTextAlarmAnzeige() const;
    String KapitelTextSpalten() const;
    String KapitelTextWeitere() const;
    String KapitelTextMacros() const;
    String KapitelTextNichtanzeigen() const;
    String KapitelTextSpam() const;

    // The address choices of the two boxes from Setup.tsTelnet; a stored host missing there is
    // appended.
    void LadeClusteradressen();
    // The map defaults of the colour scheme.
    void SetzeKartenfarbenStandard();

    // The cluster window that owns the panel; none in the other hosts.
    IClusterRechtsFenster* ClusterFenster() const;
    // The cluster kind (0..3) of a QSO entry owner; 0 for other owners.
    Byte LEClusterArt() const;

    TClusterRechtsRec RechtsRec;
    std::unique_ptr<TClusterSetupEingCtrl> ClusterSetupEingCtrl;
    String sClusteradressen;
    String altspalten;
    TClusterRechtsAktualisierenproc ClusterRechtsAktualisierenproc;
    String s_anzeigestartautoklein, s_anzeigehintergrundklein, s_anzeigestartauto, s_anzeigehintergrund,
        s_anzeigebandplangross, s_anzeigebandplanklein, s_anzeigebandplanmodi;
    String sc_BrowMax, sc_eAnzeigeTNCTelnet, sc_eLEMerken, sc_eArchiv, sc_ePaket, sc_eZeituebernahme,
        sc_SpaltenbreitenAuto, sc_Spaltenlinien, sc_Alarmursache, sc_DXCCName, sc_DXCCFlagge;
    String sc_ealarmiota, sc_ealarmsuche, sc_ealarmtalk, sc_ealarmDXCC, sc_ealarmcontest, sc_ealarmlocal,
        sc_ealarmall, sc_ealarmWWV;
    String sc_ecw, sc_essb, sc_eft8ft4, s_anzeigegross, sc_edigirest;
    std::array<String, eCRBAnzahl> sc_band;
    bool AlarmVIPvisible = false;
    TClusterRechtsIDRec IDRec;

protected:
    String KlassenName() const override { return u"TClusterControlRechtsCtrl"; }

private:
    void MeldeListenAenderung();
    void MeldeKartenAenderung();
    void MeldeStatAenderung();
    void LadeQSLFarben();
    void Neuladen();
    void Speichere() { SpeichereRechts(true); }
};

// The column list of the panel from the stored digits "1".."8" and back.
String ClusterSpaltenText(const String& BrowSpalten);
String ClusterBrowSpalten(const String& spalten);
// A number typed into one of the minute edits: 0 for empty, a comma or no whole number; else
// within 0..99.
Byte ClusterMinutenWert(const String& s);
// The entries of a cluster text file of the settings folder: non-empty lines without "#".
std::vector<String> ClusterDateiEintraege(const String& name);
