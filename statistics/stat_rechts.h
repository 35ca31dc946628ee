// TStatControlRechtsCtrl: the right-hand settings panel of the statistics window. Each build
// describes the panel anew for the active tab of the window (EinstellungenRechts): the overview's
// value list, the parts, bands, modes, period and colours of the one-kind, map, list and chart
// tabs, the matrix bands, the DXCC award setup and the settings of the own list shown, then the
// links to further evaluations and the help. A change runs RechtsAnpassen, which keeps dependent
// elements in line and ends in SpeichereRechts: a plain save takes over what shows or hides parts
// of the window and the band and mode choice, a complete save also stores every other value and
// has the window count or draw its tab again. Everything runs on the UI thread.
#pragma once

#include "awards/manage/dxcc_award_setup.h"
#include "platform/gfx/graphics.h"
#include "statistics/stat_diagramm_einstellung.h"
#include "statistics/stat_eigen_eingabe.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <functional>
#include <memory>
#include <vector>

class TCheckListBox;
class TObject;
class TStatistiken;
class TTabSheet;

// The refresh of the window's list after a change of the list look (UI thread).
using TListeRechtsAktualisierenproc = std::function<void()>;

// Every value the panel's elements are bound to.
struct TStatRechtsRec {
    TStatistikEinstellungDiagrammCtrlRec Diagramm;
    TDxccawardSetupRec DXCCAward;
    TStatEigListenEingabeCtrlRec StatListe;
    TColor StatKarteColor_gc = 0;
    TColor StatKarteLocColor_gc = 0;
    TColor StatKarteBestaetigtColor_gc = 0, StatKarteBestaetigtColor_sik = 0;
    TColor StatKarteGearbeitetColor_sik = 0, StatKarteGearbeitetColor_gc = 0;
    bool KarteWelt_b = false, Karte10000_b = false, Karte6000_b = false, Karte3000_b = false, Karte1000_b = false,
         Karte500_b = false;
    bool MitDeleted_b = false;
    bool MitSDOK_b = false;
    String varBaender_s, varModi_s;
    String varUebersicht_s;
    String varSLBaender_s, varSLModichecked_s;
    String varMatrixBaender_s;
    bool DXCCAWardZFListe_b = false;
    Integer DXCCAWard_ZFArt_i = 0;
    bool DiagrammLinien_b = false;
    bool nurbestaetigtIOTA_b = false, nurbestaetigtDOK_b = false, nurbestaetigtLDK_b = false;
    bool StatKreise_b = false;
    Integer StatKreise_i = 0;
    bool Uebersicht_DiagrammCallQSO_b = false;
};

// The IDs of the elements later code finds again; 0: not built on this tab.
struct TStatRechtsIDRec {
    Integer ID_Checklistbox_Baender = 0, ID_Checklistbox_Modi = 0, ID_Internlink_Modegruppen = 0,
            ID_Internlink_Einzelmodi = 0, ID_Checklistbox_Uebersicht = 0, ID_GruppeBtn_Modi = 0,
            ID_GruppeBtn_Baender = 0, ID_GruppeBtn_SLBaender = 0, ID_GruppeBtn_SLModi = 0, ID_Farbfeld_QSL1 = 0,
            ID_Farbfeld_QSL2 = 0, ID_Farbfeld_QSL3 = 0, ID_Farbfeld_QSL4 = 0, ID_Farbfeld_QSL5 = 0,
            ID_Checklistbox_SLBaender = 0, ID_Checklistbox_MatrixBaender = 0, ID_Label_StatListe = 0,
            ID_GruppeBtn_ZeitraumQSL = 0, ID_Checklistbox_SLModi = 0, ID_Gruppe_DXCCAwardBandMode = 0;
};

// A group caption: "<b>" heading "</b>aktuell: " detail (heading and "aktuell" translated).
String StatRechtsCaption(const String& heading, const String& detail);

class TStatControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    // The window makes the panel in its creation while the right-hand panel feature is on.
    explicit TStatControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene = false,
                                    TListeRechtsAktualisierenproc AktualisiereListe = {});
    ~TStatControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;
    // Builds (aufbauen) or refreshes the mode check list of the map, chart and list tabs.
    void ModiAuswahlAufbauen(bool aufbauen);

    // Captions of the groups that show the current choice.
    String InfoZeitraumQSLr() const;
    String InfoBaenderAuswahl() const;
    String InfoModiAuswahl() const;
    String InfoBaender() const;
    String InfoModi() const;

    // Link handlers (the sender is the link clicked).
    void AwardListeAktualisieren(TObject* Sender);
    void ZusammenfassungAktualisieren(TObject* Sender);
    void ZFListeUmschalten(TObject* Sender);
    void ModegruppenAuflisten(TObject* Sender);
    void EinzelmodiAuflisten(TObject* Sender);
    void ProfiAuswahlOeffnen(TObject* Sender);
    void CallSuffixAusschliessen(TObject* Sender);
    void DiagrammFarbenZuruecksetzen(TObject* Sender);
    void KarteFarbenZuruecksetzen(TObject* Sender);
    void DiagrammeZuruecksetzen(TObject* Sender);
    void KarteAktualisieren(TObject* Sender);
    void CFDMenueZeigen(TObject* Sender);
    void UebersichtDrucken(TObject* Sender);
    void UebersichtHTML(TObject* Sender);
    void KarteAlsBildSpeichern(TObject* Sender);
    void KarteDrucken(TObject* Sender);
    void DiagrammAlsBildSpeichern(TObject* Sender);
    void DiagrammDrucken(TObject* Sender);
    void QSLFarbenBearbeiten(TObject* Sender);
    void EigeneListeAktualisieren(TObject* Sender);
    void StrukturZeigen(TObject* Sender);
    // Reads the chart settings into RechtsRec.Diagramm through the chart settings controller.
    void LadeDiagrammRec();

    // The window's band and mode check lists (its checkBaender__ and checkmodi__ by default).
    TCheckListBox* BaenderListe() const;
    TCheckListBox* ModiListe() const;
    // The owner as statistics window, or none.
    TStatistiken* Fenster() const;
    // True when the owner is a statistics window and t is its active page.
    bool Aktiv(TTabSheet* t) const;

    TStatRechtsRec RechtsRec;
    TStatRechtsIDRec IDRec;
    std::unique_ptr<TStatistikEinstellungDiagrammCtrl> StatistikEinstellungDiagrammCtrlRechts;
    std::unique_ptr<TDxccawardSetupCtrl> StatistikEinstellungDXCCAwardCtrlRechts;
    std::unique_ptr<TStatEigListenEingabeCtrl> StatEigListenEingabeCtrlRechts;
    // The list the own-list controller was made for (its name when opened or last stored): a title
    // typed in the panel does not make the list another one.
    String EigListeRechtsName;
    std::unique_ptr<TControlRechtsCtrlCustom> ListenControlRechtsCtrl;
    TListeRechtsAktualisierenproc AktualisiereListe;
    // An option of the own list changed: the list is evaluated again at the next complete save.
    bool EigListeNeuaufbauen = false;
    // The translated band names, renewed at every build.
    String sc_0_6cm, sc_1_2cm, sc_33cm, sc_1_25m, sc_630m, sc_2189m, sc_160m, sc_80m, sc_60m, sc_40m, sc_30m, sc_20m,
        sc_17m, sc_15m, sc_12m, sc_10m, sc_6m, sc_4m, sc_2m, sc_70cm, sc_23cm, sc_13cm, sc_9cm, sc_6cm, sc_3cm;
    // The statistic nouns of the last build (singular, plural).
    String sEinzahl, sMehrzahl;
    // Test and embedding seam for the check lists; unset, the statistics window's.
    std::function<TCheckListBox*()> baenderListe, modiListe;

protected:
    String KlassenName() const override { return u"TStatControlRechtsCtrl"; }

private:
    // The detail cut to 30 characters and "..." when longer.
    static String Kuerze(const String& s);
    String FarbCaption(Integer art) const;
    void UebersetzeBaender();
    void LadeWerte();
    // The sections of the build.
    void BaueUebersicht();
    void BaueTabTeile();
    void BaueBaenderModi();
    void BaueZeitraum();
    void BaueDiagrammFarben();
    void BaueKartenFarben();
    void BaueWeitere();
    void BaueMatrix();
    void BaueDXCCAward();
    void BaueErweitert();
    void BaueEigeneListe();
    void BaueListenGruppe();
    void BaueSchluss();
    // Branches of the reaction.
    void AnpassenUebersicht();
    void AnpassenAlle(void* V, TObject* Sender);
    void AnpassenEigeneListe(void* V);
    void AnpassenDXCCAward(void* V);
    void BaueMatrixBandString();
    // The complete part of a save (step 8), and the panel's own switches copied into the chart record.
    void SpeichereKomplett();
    void UebernimmPanelWerte();
    // What a reaction runs after its save, with the builder unlocked (a link handler's own save).
    std::function<void()> nachReaktion;
    // The own list's band name and list band number pairs, short to long, as shown.
    std::vector<std::pair<const String*, Integer>> ListenBaender(bool nurBekannte) const;
    // The own list's mode captions and list mode numbers (1..13), as shown.
    std::vector<std::pair<String, Integer>> ListenModi() const;

public:
    // The band names and band codes of the matrix band list, in its order.
    std::vector<std::pair<const String*, Char>> MatrixBaender(bool dok) const;

private:
    // The link that counts or draws the tab shown again (none on the first map tab and others).
    void AddAktualisierenLink();
    // Renews an element's caption, also while it has no control (during the build, panel closed).
    void Beschrifte(Integer id, const String& s);
};
