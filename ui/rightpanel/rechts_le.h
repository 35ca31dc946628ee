// TLogeingamControlRechtsCtrl: the side panel of the QSO entry window. It fills the window's
// right-hand panel with the entry settings of the active logbook (default and kept values, input
// rules, input fields, window look, extra windows) and embeds the side panels of the QSO list, the
// DX alarm, the statistics table, the map, the satellite map and the devices. Every change runs
// RechtsAnpassen, which asks for a save 100 ms after the last change; the save stores the working
// record and lets the entry window renew itself at the collected update level.
#pragma once

#include "ui/rightpanel/le_einstellungen_rec.h"
#include "ui/rightpanel/rechts_le_hooks.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <array>
#include <memory>

class TTimer;
class TPopupMenu;
class TBitmap;
class TdbProject;
class TRechtsCtrlBasis;
struct TLogVorgabe;
template <int N>
struct qkstring;

// The working record every element of the panel is bound to.
struct TLERechtsRec {
    TLEEinstellungenCtrlRec LE;
    TQSOFelderFavoritenAuswahlCtrlRec Fav;
    String eRSTscontest1_s, eRSTscontestlfdnr_s, eRSTscontest3_s, eRSTscontest4_s;
    String varBehalten_s, varOptionenleiste1_s, varOptionenleiste2_s, varAktivieren_s, varweitere_s, varDatum_s,
        varSWL_s, varsonstige_s, varschalter_s;
    String Reihenfolge_s, ReihenfolgeOrig_s;
    String varzusatzfenster_s, varZweitermonitor_s;
    String SchriftEingabefelder, SchriftText, SchriftSchalter, SchriftCallName;
    bool OptionenleisteZeigen_b = false;
    bool EingabebereichColorWeiss_b = false;
    bool eVUTCOffset_b = false;
    bool nLE_EditAbstandGross_b = false;
    bool LE_FontskalSchalter_b = false;
    String tabsfavoritenlinks_s, tabsfavoritenrechts_s;
    bool Fenstereng_b = false;
    bool nebeneinander_b = false, uebereinander_b = false;
    bool eingabeoben_b = false, eingabeunten_b = false;
    bool externauto_b = false;
    bool externclusternichtschliessen_b = false;
    bool externkarte_b = false, externcluster_b = false, externwebbrow_b = false;
    bool AnimFlagge_b = false;
    bool Listesofortaktualisieren_b = false;
    bool Listeleer_b = false;
    bool cmitnull_geaendert = false, cmitnull_b = false;
    Integer GrossKlein_i = 0;
    bool ZusatzFensterU = false, ZusatzFensterO = false;
    std::unique_ptr<TBitmap> BitmapFensteraufteilung, BitmapLELayout, BitmapFarben;
    bool checkoptionenleistesenkrecht_b = false, checkoptionenleistewaagerecht_b = false;
    bool cnullzeit_geaendert = false, cnullzeit_b = false;
    bool AnzNachkomma_geaendert = false;
    String AnzNachkomma_s;
    Integer GrundLayout_i = 0;
    bool LE_FTasten_deaktivieren_b = false, LE_FTasten_Deaktivieren_geaendert = false;
};

// The element IDs a build records (0: the build left the element out).
struct TLERechtsIDRec {
    Integer ID_Checklistbox_Behalten = 0, ID_Checklistbox_Datum = 0, ID_Checklistbox_Aktivieren = 0,
            ID_Checklistbox_Regeln = 0, ID_Checklistbox_Weitere = 0, ID_Checklistbox_Optionenleiste1 = 0,
            ID_Checklistbox_Optionenleiste2 = 0, ID_Checklistbox_SWL = 0, ID_Checklistbox_sonstige = 0,
            ID_Checklistbox_Schalter = 0, ID_Checklistbox_Zusatzfenster = 0, ID_Checklistbox_ZweiterMonitor = 0;
    Integer ID_KapitelBtn_Behalten = 0, ID_KapitelBtn_Aktivieren = 0, ID_KapitelBtn_Aussehen = 0,
            ID_KapitelBtn_Reihenfolge = 0, ID_KapitelBtn_SWL = 0, ID_Label_Optionenleiste = 0,
            ID_KapitelBtn_DatumUhrzeit = 0, ID_KapitelBtn_WeitereFestlegungen = 0, ID_KapitelBtn_Monitore = 0,
            ID_KapitelBtn_Farben = 0;
    Integer ID_Editgrid_Vorgaben = 0, ID_Label_FavBedeutend = 0, ID_Label_FavAnmerkung1 = 0,
            ID_Label_FavAnmerkung2 = 0, ID_Schalter_AutoQSL = 0, ID_KapitelBtn_Vorgabewerte = 0,
            ID_Schalter_FavStandard = 0, ID_Schalter_FavLoeschen = 0;
    Integer ID_Image_Fensteraufteilung = 0, ID_Image_LELayout = 0, ID_Image_Farben = 0,
            ID_Internlink_ZusatzfensterNeuOben = 0, ID_Internlink_ZusatzfensterNeuUnten = 0,
            ID_Absatz_Feldtausch1 = 0, ID_Absatz_Feldtausch2 = 0;
    Integer ID_Gruppe_Eingabefelder = 0, ID_Gruppe_Zusatzfenster = 0, ID_Gruppe_Karte = 0,
            ID_Gruppe_Statistik = 0, ID_Gruppe_ZARador = 0, ID_Gruppe_Listen = 0, ID_Gruppe_SAT = 0,
            ID_Gruppe_Eingabewerte = 0, ID_Gruppe_Weitere = 0, ID_KapitelBtn_Optionenleiste = 0,
            ID_Gruppe_ExterneLogs = 0;
};

// One item of the de-/activate list and of the keep list: its German caption and its flag.
struct TLEListenItem {
    const char16_t* text;
    bool TLEEinstellungenCtrlRec::*wert;
    const bool TLEEinstellungenCtrlRec::*bedingung;  // the item is offered only while it is set; none: always
};

class TLogeingamControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    // init: the panel for Owner (a QSO entry window, or the main window for the search index).
    TLogeingamControlRechtsCtrl(TqkForm* Owner, bool inUnterebene);
    ~TLogeingamControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    // Requests the save; it runs 100 ms after the last request.
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;
    void TimerSpeichereRechtsTimer(TObject* Sender);
    // A pending save runs now, with the values the panel holds (the rebuild reloads them next).
    void SpeichereJetzt();
    bool SpeichernAusstehend() const;

    // --- conversions shared by the build and the reaction
    enumLELayoutMode LayoutModus() const;
    void SetzeAktualisierungsstufe(const void* VarPointer);
    void RSTsTeilen();
    void RSTsZusammensetzen();
    void ListeAusFeldreihenfolge();
    void FeldreihenfolgeAusListe();
    void SchriftenInTexte();
    // "name;size;styles;colour" of a font group, and back into the log defaults and LE.
    static String SchriftText(const String& name, Integer size, TFontStyles style, TColor farbe);

    // --- chapter summaries
    String EingestelltVorgabewerte() const;
    String EingestelltBehalten() const;
    String EingestelltAussehen() const;
    String EingestelltAktivieren() const;
    String EingestelltReihenfolge() const;
    String EingestelltSWL() const;
    String EingestelltDatumUhrzeit() const;
    String EingestelltWeitereFestlegungen() const;
    String EingestelltMonitore() const;

    // --- previews and the window split
    void MaleFensteraufteilung(TObject* Sender);
    void MaleLELayout(TObject* Sender);
    void MaleFarben(TObject* Sender);
    String TextFensteraufteilung() const;
    String TextLELayout() const;
    String TextFarben() const;
    void FensteraufteilungClick(TObject* Sender);
    void FensteraufteilungMenuClick(TObject* Sender);
    void ZusatzfensterNeuObenClick(TObject* Sender);
    void ZusatzfensterNeuUntenClick(TObject* Sender);
    bool ZusatzfensterNeuSichtbar(bool oben) const;

    // --- action links, favourites, device switches and accessors
    void FeldertauschClick(TObject* Sender);
    void SchriftFarbeStandardClick(TObject* Sender);
    void NurRSTDeaktivierenClick(TObject* Sender);
    void FavoritenRechtsUebernehmen();
    void FavoritenLaden();
    void FavoritenStandardClick(TObject* Sender);
    void AutoQSLEinstellenClick(TObject* Sender);
    void ZusatzfelderClick(TObject* Sender);
    void QSLBezeichnungenClick(TObject* Sender);
    void ModiClick(TObject* Sender);
    void LogVorgabeSpeichernClick(TObject* Sender);
    void VorgabewerteOeffnenClick(TObject* Sender);
    void EingabefelderOeffnenClick(TObject* Sender);
    void EingabefelderLinkClick(TObject* Sender) { EingabefelderOeffnenClick(Sender); }
    void CATEinAus(bool b);
    void KeyerEinAus(bool b);
    void RotorEinAus(bool b);
    void GPSEinAus(bool b);
    // Group IDs of the devices panel (0 without it).
    Integer ID_Gruppe_CAT() const;
    Integer ID_Gruppe_Keyer() const;
    Integer ID_Gruppe_Rotor() const;
    Integer ID_Gruppe_GPS() const;
    Integer ID_Gruppe_Web() const;
    Integer ID_Gruppe_ClusterstatTabelle() const;
    Integer ID_Gruppe_Listen() const { return IDRec.ID_Gruppe_Listen; }
    void SetKarte(TObject* Karte);

    // --- state
    TLERechtsRec RechtsRec;
    TLERechtsPanel LogsControlRechtsCtrl, GeraeteControlRechtsCtrl, ClusterControlRechtsCtrl, SATControlRechtsCtrl,
        StatTabelleControlRechtsCtrl, KarteControlRechtsCtrl;
    std::unique_ptr<ILEEinstellungenCtrl> LEEinstellungenCtrl;
    std::unique_ptr<IQSOFelderFavoritenAuswahlCtrl> QSOFelderFavoritenAuswahlCtrl;
    Byte Aktualisierungsstufe = 0;
    String alttabsfavoriten;
    TTimer* TimerSpeichereRechts = nullptr;  // owned by the owner form
    TPopupMenu* popupFensteraufteilung = nullptr;
    bool LEnuroben = false;
    TLERechtsIDRec IDRec;

    // Captions of check-list items, translated once per build; the reaction finds items by them.
    String sc_cmitnull, sc_VQRG1, sc_VMode, sc_VRSTs, sc_VRSTr, sc_VRSTsdigi, sc_VRSTrdigi, sc_VQSLr, sc_VQSLs,
        sc_VSpecial, sc_VRem, sc_VStation, sc_VEigLoc, sc_VEigAnt, sc_VEigTRX, sc_VEigPwr;
    // The keep list from "RST rcvd" to "Datum" (sc_checkrstrbehalten ... sc_checkdatumbehalten).
    std::array<String, 14> sc_behalten;
    // The de-/activate list (sc_checkdatumdeaktivieren ... sc_checkpwrdeaktivieren).
    std::array<String, 29> sc_deaktivieren;
    String sc_eVDatumAuto, sc_eVZeitauto, sc_eVZeitSpeichern, sc_eVZeitCall, sc_eVEndAuto, sc_eVEndEnd;
    String sc_checkenter, sc_checkmodeauto, sc_checkmode59, sc_checkssbautoFT4, sc_checkssbauto, sc_checkabfrageloc,
        sc_checkautoselect, sc_checklocinlog, sc_checklocinlogdl, sc_checkautoqsl, sc_checkplaus, sc_checkauffuellen,
        sc_AnzeigeQSOsMitCallBeiEdit, sc_checkusstate, sc_checksortdxcc, sc_checkfilter, sc_checkqslinfo, sc_checkswl,
        sc_checkswleinfach;
    std::array<String, 12> sc_checklistoptionenleiste;
    String sc_checkoptionenleisteinfobereichunten, sc_checkoptionenleistesenkrecht, sc_checkoptionenleistewaagerecht,
        sc_checkoptionenleistegruen;
    String sc_Fenstereng, sc_Eingabeoben, sc_Eingabeunten;
    std::array<String, 2> sc_uebereinander, sc_nebeneinander;  // 0 lower, 1 upper
    String sc_externcluster, sc_externkarte, sc_externwebbrow, sc_externauto, sc_externclusternichtschliessen;
    String sc_checkbtnausblenden, sc_checkbtneinblenden, sc_checkschalterklein, sc_LE_FontskalSchalter, sc_cNullzeit,
        sc_AnimFlagge;

    // The item tables of the keep and de-/activate lists, in list order.
    static const std::array<TLEListenItem, 14>& BehaltenItems();
    static const std::array<TLEListenItem, 29>& DeaktivierenItems();

protected:
    String KlassenName() const override { return u"TLogeingamControlRechtsCtrl"; }

    static String ModulName(enumLEFenster m);

private:
    struct TLEFontGruppe {
        qkstring<50>* name;
        std::int32_t* size;
        std::int32_t* color;
        Byte* style;
        String* n;
        Integer* g;
        TColor* c;
        TFontStyles* f;
    };
    TLEFontGruppe FontGruppe(TLogVorgabe& lv, int i);
    void SchriftUebernehmen(const String& s);
    void Protokoll(const String& s);
    // Clears TimerSpeichereRechts when the owner form frees the timer first.
    std::unique_ptr<TComponent> timerWaechter_;
    // The entry window behind the owner, none for any other form.
    ILogEingabeRechts* Fenster() const;
    TdbProject* AktProject() const;
    String MinutenCaption() const;
    void FuelleCaptions();
    void LadeRechtsRec();
    void BaueEingabewerte(TRechtsCtrlBasis& r);
    void BaueEingaberegeln(TRechtsCtrlBasis& r);
    void BaueEingabefelder(TRechtsCtrlBasis& r);
    void BaueFensterelemente(TRechtsCtrlBasis& r);
    void BaueZusatzfenster(TRechtsCtrlBasis& r);
    void BaueFuss(TRechtsCtrlBasis& r);
    // The reactions of RechtsAnpassen step 7 and the default-values grid of step 8.
    void Reagiere(TRechtsCtrlBasis& r, void* VarPointer, TObject* Sender);
    void LiesVorgaben(TRechtsCtrlBasis& r);
    void AktualisiereTexte(TRechtsCtrlBasis& r);
    // lesen: read the controls back first (not while the element list is being rebuilt).
    void Speichere(bool flag, bool lesen);
    TNotifyEvent Anpassen();

    bool speichertGerade_ = false;
};
