// The entry window's parts: express mode, log pane, cluster pane, rig link, net pane, satellite
// pane, window split, look-up object, statistics pane, layout object and map pane. Each part is one
// interface that carries every operation the window calls on it; the module that owns the part
// fills its one creator in TLETeileHooks, and the window keeps what the creator made in one typed
// member. A part that is not made is absent (the member is empty). Every operation is pure: a part
// names each of its operations, also those that do nothing for it; TLENull… (le_teile_null.h) are
// the parts that do nothing, for windows built without the real part. The window and its parts run
// on the UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "platform/vcl/messages.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "ui/browser/brow_typen.h"
#include "ui/rightpanel/rechts_le_hooks.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TLogEingabeAM;
class TObject;
class TControl;
class TWinControl;
class TPanel;
class TLabel;
class TqkBrow;
class TPopupMenu;

// The parts in the order PreFormDestroy frees them.
enum enumLETeil : Byte {
    eLETeilXPress,
    eLETeilLog,
    eLETeilCluster,
    eLETeilCat,
    eLETeilRunde,
    eLETeilSat,
    eLETeilFAufteilung,
    eLETeilExtern,
    eLETeilStat,
    eLETeilLayout,
    eLETeilKarte,
    eLETeilAnzahl
};

// The list view an entry tab keeps while another tab is shown.
struct TLETabListe {
    bool gesetzt = false;
    String suchtext, lkey, hkey, filter, keystr;
    Integer keynr = 0, ref = 0;
    // The values of the filter's ":name" parameters (name, value).
    std::vector<std::pair<String, String>> filterwerte;
};

// The part of the window (the window frees its parts through it in the order of enumLETeil).
class TLETeil {
public:
    virtual ~TLETeil() = default;
};

// TLEControlXPress: express mode (entry panes).
class TLEXPress : public TLETeil {
public:
    // Whether the window may close (false: an express operation refuses).
    virtual bool CloseFrage() = 0;
    // An express operation runs.
    virtual bool ExpressLaeuft() = 0;
    // Enter in a report field; true when express mode handled it.
    virtual bool XPressEnterInRST(Integer feld) = 0;
    // The export of the express operation: 6 ADIF, 7 Cabrillo, 8 EDI, 9 STF.
    virtual void XPressExport(Byte ziel) = 0;
    // The start of the express operation when the window is built: the contest dialog, the
    // contest's name into `name`; `layout` comes back as the layout in force.
    virtual void StarteXPress(enumLELayoutMode& layout, AnsiString& name) = 0;
    // A fresh QSO's report sent after the defaults: the serial number goes in.
    virtual void LfdNrInRSTs2(String& rsts) = 0;
    // The received report as it goes into the record, and its exchange into the fields.
    virtual void KorrigiereRstr(String& rstr, const String& mode) = 0;
    virtual void SetzeRSTRinEingabefelder() = 0;
    // A QSO was saved (neu: it was added): values kept as defaults, serial numbers counted on.
    virtual void NachSpeichern(bool neu) = 0;
    // A new QSO is prepared.
    virtual void resetenter() = 0;
    // A new contest was started with the window: its field settings are to be shown after the start.
    virtual bool ContestOptionenZeigen() const = 0;
};

// TLEControlLog: the log pane (entry settings), which builds its form into the window's
// `paneluntenlinks` and follows the road of a QSO.
class TLELog : public TLETeil {
public:
    // The part's own close or hide (the window's close).
    virtual void DoFormCloseOderHide() = 0;
    // Before the window frees its tables.
    virtual void PreDestroy() = 0;
    // Draws the pane in its state.
    virtual void AktiviereFenster(bool aktiv, bool selektiert, bool mouseover) = 0;
    virtual void AnpassungNachZoom(bool erzwingen) = 0;
    // Pane animation of a list pane: wires its panels to open on mouse enter and close on leave;
    // opens (enterleave) or closes them, at once with sofort.
    virtual void SetPanelAnimationBrow() = 0;
    virtual void StartPanelAnimationBrow(bool enterleave, bool sofort) = 0;
    // Settings of the right-hand panel reach the part (the flags depend on the part).
    virtual void AktualisiereVonRechts(bool a, bool b) = 0;
    // Builds the pane's list and look (the window's form build).
    virtual void DoOnCreateBrow(bool initialformcreate) = 0;
    // The pane's zoom button (the easy layout hides it); none: the pane has none.
    virtual TControl* GetBtnZoom() = 0;
    // Releases the list's held-back data access; true when it did (and prepared the next QSO).
    virtual bool InitBrowInLocktimer() = 0;
    // Follows the typed call; restarttimer set when the call-change timer is to be restarted.
    virtual void UpdateBrowInCallChange(const String& call, bool& restarttimer) = 0;
    // Runs the pending refresh of the list for the typed call now (its timer stops); nothing when
    // none is pending.
    virtual void TimerUpdateLELogBrowSofort() = 0;
    // Positions the list on a QSO (after a save).
    virtual void Updatebrowser(Integer ref) = 0;
    // The deferred refresh of the list for the typed call stops (a new QSO or a save positions it).
    virtual void Stoppe_TimerUpdateLELogBrow() = 0;
    // The deferred hand-over of a new list row to the map and the quick check stops.
    virtual void StoppeZeilenTimer() = 0;
    // The two steps around preparing the next QSO.
    virtual void UpdateBrowInPreeingabe1(bool waraendern, bool mitupdatealles, bool LogReduziertAnzeigen, Integer& datref,
                                         enumBrowRefMode& refmode, Integer& doresetbrow, bool loeschefilter) = 0;
    virtual void UpdateBrowInPreeingabe2(bool LogReduziertAnzeigen, Integer datref, enumBrowRefMode refmode,
                                         Integer doresetbrow) = 0;
    virtual void setLogWirdReduziertAngezeigt(bool b) = 0;
    // The view of the QSOs of the typed call after the call field was left, and back.
    virtual void EinschraenkungAnsicht(const String& key) = 0;
    virtual void EinschraenkungAnsichtZurueck() = 0;
    // The list view of the tab that is left, and of the tab that is entered.
    virtual void WerteFuerTabSettingsBrow(TLETabListe& t) = 0;
    virtual void InitAusTabSettingsBrow(const TLETabListe& t) = 0;
    // The contest print of the express operation, and the search of the list.
    virtual void Contestdrucken(const String& contestname) = 0;
    // The pane's caption after a new own locator: set to `caption` and shown with the counts.
    virtual void SetzeCaption(const String& caption) = 0;
    // The pane's chat button (the large one; `klein`: the small lamp, when the pane has one).
    virtual TControl* ChatKnopf(bool klein) = 0;
    // The factor of the list's row height to its text height (the quick check's rows follow it).
    virtual double RowheightFaktorBrow() const = 0;
    // The pane's list and its refresh; none before the pane's form is built.
    virtual TqkBrow* GetBrow() const = 0;
    virtual void RefreshBrow() = 0;
    virtual void Suche() = 0;
    // --- entry tabs and the close button
    // The list switches to an entered tab's view; true when it changed its table (the tab has
    // another logbook).
    virtual bool TreiberWechselNachTabChangeBrow(const TLETabListe& t) = 0;
    // The list shows another logbook (a tab switched to it), and renews its entries.
    virtual void LogAendernBrow(TdbProject* logbuch) = 0;
    virtual void UpdateZuvuzevEintraege() = 0;
    // The list remembers its QSOs before the entry leaves the main tab.
    virtual void MerkeQSOsInDB() = 0;
    // Empties the list for a cleared entry: no key range, no marked rows, no typed call shown.
    virtual void ClearBrow() = 0;
    // Switches the list to a view type.
    virtual void ChangebrLayout(enumbrLayoutInhalt e) = 0;
    // The log list takes the focus (mitbrow), or shows the row of its record again.
    virtual void Activate(bool mitbrow, TObject* sender) = 0;
    // Whether the list shows the QSOs of one call; the list of one call's QSOs (empty: all).
    virtual bool InCallAnzeige() const = 0;
    virtual void AnzeigeFuerCall(const String& call) = 0;
    // The count of the typed call's earlier QSOs, shown with the call.
    virtual void AnpassungllogbuchEintraegeBrow(Integer anz, const String& call) = 0;
};

// TLEControlCluster with the cluster engine's lock (entry panes, cluster).
class TLECluster : public TLETeil {
public:
    // The part's own close or hide (the window's close).
    virtual void DoFormCloseOderHide() = 0;
    // Draws the pane in its state.
    virtual void AktiviereFenster(bool aktiv, bool selektiert, bool mouseover) = 0;
    virtual void AnpassungNachZoom(bool erzwingen) = 0;
    // Pane animation of a list pane: wires its panels to open on mouse enter and close on leave;
    // opens (enterleave) or closes them, at once with sofort.
    virtual void SetPanelAnimationBrow() = 0;
    virtual void StartPanelAnimationBrow(bool enterleave, bool sofort) = 0;
    // A device or service state message for the part.
    virtual void Status(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    // Settings of the right-hand panel reach the part (the flags depend on the part).
    virtual void AktualisiereVonRechts(bool a, bool b) = 0;
    // The spot of a line of the small cluster list, or of a line from the companion app; false
    // when the line does not parse.
    virtual bool UebernahmeKleinCluster(const String& zeile, double& mhz, String& call, String& mode) = 0;
    virtual bool TetherUebernahmeCluster(const String& zeile, double& mhz, String& call, String& mode) = 0;
    virtual bool ClusterSperre() = 0;
    virtual void SetClusterSperre(bool v) = 0;
    // The window is shown: the pane takes its members; the alarm window switches to alarm mode.
    virtual void InitMember() = 0;
    virtual void UmschaltungZuTopAlarm() = 0;
    // The entry's start timer: the link starts when its settings say so, and the pane takes the
    // show; after a re-show the pane sets up its list (the window's lock timer).
    virtual void ClusterStartAuto() = 0;
    virtual void InitBeiShow() = 0;
    virtual void InitBrowInClusterInitTimer() = 0;
    // The small cluster window on its panel with its first two lines; another small window
    // replaces it (the link closes unless it runs in the background or the pane shows).
    virtual void ClusterKleinAn(TPanel* panel, TLabel* zeile1, TLabel* zeile2) = 0;
    virtual void KleinFensterAus() = 0;
    // The older cluster setup dialog at a page (the window's cluster setup without right-hand panels).
    virtual void SetupCluster_alt(Integer seite) = 0;
};

// TLEControlCat: rig, GPS, rotor and keyer switches of the entry (radio devices link).
class TLECat : public TLETeil {
public:
    // A device or service state message for the part.
    virtual void Status(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    // Whether the rig link is open; sends frequency (MHz) and mode to the rig.
    virtual bool CatIsOpen() = 0;
    virtual void FreqModeZuCAT(double mhz, const String& mode) = 0;
    // The rig returns to its frequency and mode from before the program's send (a new QSO is
    // prepared); the rig's memory is reset (the form build); the automatic device starts (the
    // window's start timer).
    virtual void CatZurueck() = 0;
    virtual void ResetAltCat() = 0;
    virtual void StartAuto() = 0;
    // Switches CAT, GPS, rotor and keyer off when they are open (the window's close).
    virtual void GeraeteAus() = 0;
    // Closes an open CAT link and keyer with the delay flag, naming the reason.
    virtual void SchliesseCatUndKeyer(const String& grund) = 0;
    // Switches a device on unless it is open already (1 CAT, 2 keyer, 3 rotor, 4 GPS).
    virtual void GeraetEin(Byte geraet) = 0;
    // The device switches of the side panel, each call changes the state (1 CAT, 2 keyer, 3 rotor,
    // 4 GPS).
    virtual void GeraetUmschalten(Byte geraet) = 0;
    virtual void CATAnAus(bool automatisch, bool verzoegerung, bool formende) = 0;
    virtual void CatUmschaltung(Integer trx) = 0;
    virtual void CatTransverterAnAus() = 0;
    virtual void CatEinstellungen() = 0;
    virtual void TransverterAnAus(bool an) = 0;
    virtual void GPSAnAus(bool verzoegerung, bool formende) = 0;
    virtual void GPSEinstellungen() = 0;
    virtual void RotorAnAus(bool verzoegerung, bool formende) = 0;
    virtual void RotorEinstellungen() = 0;
    virtual void RotorSetzen(const AnsiString& richtung) = 0;
    virtual void RotorMinus() = 0;
    virtual void RotorPlus() = 0;
    virtual void RotorStop() = 0;
    virtual void KeyerAnAus() = 0;
    virtual void KeyerEinstellungen() = 0;
    // Pauses (true) or resumes (false) the poll of the rig.
    virtual void CatPause(bool pause) = 0;
    virtual void CATTimer() = 0;
    virtual void GPSTimer() = 0;
    virtual void RotorTimer() = 0;
    virtual void TimerOptionenLeiste() = 0;
    virtual void AnpassungSchalterOptionenleiste(bool lesesetup) = 0;
};

// TLEControlRunde: the net pane (entry settings).
class TLERunde : public TLETeil {
public:
    // The part's own close or hide (the window's close).
    virtual void DoFormCloseOderHide() = 0;
    // The part stores its state (the window's close).
    virtual void SpeichereZustand() = 0;
    // Draws the pane in its state.
    virtual void AktiviereFenster(bool aktiv, bool selektiert, bool mouseover) = 0;
    virtual void AnpassungNachZoom(bool erzwingen) = 0;
    // Pane animation of a list pane: wires its panels to open on mouse enter and close on leave;
    // opens (enterleave) or closes them, at once with sofort.
    virtual void SetPanelAnimationBrow() = 0;
    virtual void StartPanelAnimationBrow(bool enterleave, bool sofort) = 0;
    // A net entry is running.
    virtual bool InRundenEingabe() = 0;
    // After every save: the saved QSO keeps, makes or removes its participant.
    virtual void SpeichereBrow() = 0;
};

// TLEControlSat: the satellite pane (entry panes).
class TLESat : public TLETeil {
public:
    // Before the window frees its tables.
    virtual void PreDestroy() = 0;
    virtual void AnpassungNachZoom(bool erzwingen) = 0;
    // Settings of the right-hand panel reach the part (the flags depend on the part).
    virtual void AktualisiereVonRechts(bool a, bool b) = 0;
    // The entry's start timer has run: the tracking and the pass list's timer start.
    virtual void TimerGrossAn() = 0;
    // The modal satellite map (the entry's satellite button).
    virtual void ZeigeSatGross() = 0;
    // The pane's satellite map is made (the window is shown with the satellite pane in its split).
    virtual void createLESatKarte() = 0;
    // The small satellite view on its card, and its tracking timer on or off.
    virtual void SatKleinAn() = 0;
    virtual void TimerKleinAn() = 0;
    virtual void TimerKleinAus() = 0;
};

// TLEControlFAufteilung: the window split (entry panes): the areas of the fields, the log list and
// the five pane places with their splitters.
class TLEAufteilung : public TLETeil {
public:
    // Rebuilds the split from the logbook's stored settings (erzwingen: all places empty first).
    virtual void FensteraufteilungBeimStart(bool erzwingen) = 0;
    // Opens or closes the separate pane windows by the flags (1 map, 2 cluster, 4 web browser);
    // beistart: the window is being shown.
    virtual void FensteraufteilungExtern(Byte bexternauto, bool beistart) = 0;
    // Whether pane kind f sits in one of the five places.
    virtual bool In_aktiveModule(enumLEFenster f) const = 0;
    // Size changes of the window: right panes on a narrow window, top widths, splitter grips.
    virtual void NachFormResize() = 0;
    // Ctrl+F6: the focus moves from the pane that holds it to the next docked one.
    virtual void FokusWeiter() = 0;
    // The pane at a place of the split and the panel of that place; efNone / none when empty.
    virtual enumLEFenster PaneAn(enumLEFensterPos platz) = 0;
    virtual TWinControl* PlatzPanel(enumLEFensterPos platz) = 0;
    virtual void SetFenster(enumLEFensterPos platz, enumLEFenster f) = 0;
    virtual void SchliesseTeilFenster(enumLEFenster f) = 0;
    // The split dialog (window split button without right-hand panels), and closing every pane.
    virtual void ZeigeFensteraufteilung() = 0;
    virtual void alleZusatzfensterSchliessen() = 0;
    // The start page of the first web pane for a new QSO.
    virtual String WebStartseite() = 0;
    // The three-line menu of pane kind f; none when the split has none.
    virtual TPopupMenu* PopUp3strichMenue(enumLEFenster f) const = 0;
};

// TLEControlExtern: pick lists, pictures, station choice, call-book data, label and chat of the
// entry (entry panes).
class TLEExtern : public TLETeil {
public:
    // The part's own close or hide (the window's close).
    virtual void DoFormCloseOderHide() = 0;
    // External windows of the part go (the window's close).
    virtual void EntferneExterne() = 0;
    // A device or service state message for the part.
    virtual void Status(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    // The pick list of a field (9 QSL managers, 18 DOK, 25 county, 26 state, 27 IOTA, 46 station,
    // 101 LDK).
    virtual void HoleListe(Integer nr) = 0;
    virtual void HoleLDK() = 0;
    virtual void HoleMode(TControl* anker) = 0;
    virtual void HoleBand(TControl* anker) = 0;
    virtual void HoleQSLFoto() = 0;
    virtual void HoleStnPrim(bool optLeiste) = 0;
    virtual void ZeigeExterneCalldaten() = 0;
    virtual void ZeigeControlCenter() = 0;
    virtual void AnpassungSchalterOptionenleiste(bool lesesetup) = 0;
    virtual void TimerOptionenLeiste() = 0;
    // The command of the chat button (the small chat window), and the note of a new message.
    virtual void ChatFenster() = 0;
    virtual void ShowChatNachrichtDa() = 0;
    // The chat started with the window when the settings ask for it (the form build).
    virtual void ChatStartAuto() = 0;
    // The award check's result of the entry's QSO ("Dip.").
    virtual void ZeigeDiplomErgebnis() = 0;
    // The log defaults (a page of the settings, empty: as the panel stands).
    virtual void ZeigeLogVorgabe(const String& seite) = 0;
    // The locator calculator as a window of its own (older layout).
    virtual void ZeigeKalkLoc() = 0;
    // Prints the label of the entry's QSO; 12, 13 or 14 ask the main window to start a label print.
    virtual Integer LELabel(bool vonKomfortsuche) = 0;
    // F4 to F8: the further log data, call data, note, own station and call book, each on the
    // entry's own page, through the tabs layout's menu or in the further-data window.
    virtual void showLogWeitere() = 0;
    virtual void showCalldaten() = 0;
    virtual void showNotiz() = 0;
    virtual void showStation() = 0;
    virtual void showCallbook() = 0;
    // The further-data window on a page (4 to 8); whether it is on screen; a key of the entry for it.
    virtual void ZeigeWeitereDaten(Integer seite) = 0;
    virtual bool FormWeitereDatenSichtbar() = 0;
    virtual void FormWeitereDatenKeydown(Word& key, TShiftState shift) = 0;
    // The call of the call-book search (the call-book page's call field); empty without one.
    virtual String CallbookCall() = 0;
    // The call-book page forgets its last result: text, birthday, longitude, latitude and the
    // search call.
    virtual void LeereCallbookSeite() = 0;
};

// TLEControlStat: the statistics pane (entry panes).
class TLEStat : public TLETeil {
public:
    // The part stores its state (the window's close).
    virtual void SpeichereZustand() = 0;
    // Settings of the right-hand panel reach the part (the flags depend on the part).
    virtual void AktualisiereVonRechts(bool a, bool b) = 0;
    // Renews the pane after a value of the entry changed.
    virtual void AktualisiereStatistik() = 0;
    // Renews the pane through its delay timer (erzwingen: also when nothing changed; neueinlesen:
    // the counts are read anew); the pending renewal stops.
    virtual void UpdateLEStatWinTimer(bool erzwingen, bool neueinlesen) = 0;
    virtual void StoppeUpdateTimer() = 0;
    // The open page of the worked/confirmed panel (empty without one), opening a page by its name,
    // and selecting the panel's active page when the window shows.
    virtual String getactivepagename() = 0;
    virtual void setactivepagename(const String& name) = 0;
    virtual void StatTab2ActivePage() = 0;
    // The pane opens on mouse enter and closes on leave (pane animation).
    virtual void AnimationEnter() = 0;
    virtual void AnimationLeave() = 0;
    // The statistics window of the entry's QSO (the statistics button).
    virtual void ZeigeStatistik() = 0;
};

// TLEControlLayout: where the fields sit (entry layout); the window calls it at its build and on
// every change of its size.
class TLELayout : public TLETeil {
public:
    // Prepares the fields for the logbook and its settings (the window's form build).
    virtual void InitLEFelderLayoutn(bool startpreload, bool NurEingabefelder, bool EingabefelderZuruecksetzen) = 0;
    // Lays the whole entry out again (size changes, settings changes).
    virtual void AnpassungLayout() = 0;
    // The two "A" buttons: true when the layout stepped the entry scale itself; false leaves the
    // step to the window. The font-scale dialog.
    virtual bool btnSchriftgross() = 0;
    virtual bool btnSchriftklein() = 0;
    virtual void btnSchrifteinstellung() = 0;
    virtual enumLEFelderLayout LEFelderLayout() = 0;
    void setOptionenleiste(bool zeigen) { setOptionenleiste(zeigen, true, false); }
    // Shows or hides the options bar, stores the choice and switches the menu captions.
    virtual void setOptionenleiste(bool avisible, bool mitanpassunglayout, bool struktur) = 0;
    // Shows or hides the entry tabs (the bar's tabs button hides them).
    virtual void zeigeReiter(bool avisible, bool beistart) = 0;
    // Shows or hides the chat line below the fields.
    virtual void setChatleiste(bool isvisible, bool struktur) = 0;
    // The field with that number, on the entry or on its further-data pages; none when absent.
    virtual TWinControl* GetEditMitNummerTag(Integer nr) = 0;
    virtual TWinControl* GetEditMitNummerTagBeiWeitere(Integer nr) = 0;
    // The global field number of a field in the tabs layout; -1 when it has none.
    virtual Integer LayoutTabs_IndexVonEdit(TWinControl* feld) = 0;
    // Whether the field sits inside the favourites box of the tabs layout.
    virtual bool LayoutTabs_InFavoriten(TWinControl* feld) = 0;
    virtual void LayoutTabs_Aufbau() = 0;
    // The drag panel of the favourites page that is or holds the control; none elsewhere.
    virtual TPanel* LayoutTabs_GetDragPanel(TControl* c) const = 0;
    // Asks for the partner field, stores the swap in the log defaults and redoes the layout.
    virtual void EinFeldtausch(Integer nr) = 0;
    virtual void SetEditColor(TWinControl* feld) = 0;
    // The look of the small-window buttons after `gedrueckt` was pressed (the window sets their
    // down states).
    virtual void ResetKleineSchalter(TControl* gedrueckt) = 0;
    // The LED kind of a button (189 off, 190 on for the QSL picture button).
    virtual void LEDButton(TControl* btn, Integer art) = 0;
    // The resize handlers of the entry's pages stay idle while set.
    virtual bool Resizesperren() = 0;
    // Whether the first full layout pass was made; the passes are blocked while set.
    virtual bool ErsteAnpassungGemacht() = 0;
    virtual void SetSperreAnpassungLayout(bool sperre) = 0;
    // A field took its tab position from the log defaults: the layout's own passes keep it.
    virtual void BehalteTabPosition(TWinControl* feld, Integer pos) = 0;
};

// TLEControlKarte: the map pane (entry panes).
class TLEKarte : public TLETeil {
public:
    // External windows of the part go (the window's close).
    virtual void EntferneExterne() = 0;
    // Before the window frees its tables.
    virtual void PreDestroy() = 0;
    virtual void AnpassungNachZoom(bool erzwingen) = 0;
    // Settings of the right-hand panel reach the part (the flags depend on the part).
    virtual void AktualisiereVonRechts(bool a, bool b) = 0;
    // Its external window exists.
    virtual bool ExternVorhanden() = 0;
    // The WM_APP+409 answer: 1 when the pane's request was handed to the drawing thread, 0
    // otherwise, -1 without a request of its own; the pane clears its request.
    virtual Integer ThreadHandshake() = 0;
    // The maps show the contact of the QSO being typed (aref 0), of a log row or of a spot.
    virtual void updateLEKarte(bool erzwingen, Integer aref, bool vonCluster) = 0;
    // The window is shown: a docked map pane draws.
    virtual void UpdateKarteOnShow() = 0;
    // The prefix record of the current tab (the country the maps show).
    virtual TPrefix GetPrefix() = 0;
    // The small map on its card; the modal map ("F3").
    virtual void KarteKleinAn() = 0;
    virtual void ZeigeKarteGross() = 0;
    // The DX flag follows the entry's country.
    virtual void EingabeFlagge() = 0;
    // The tick of the window's TimerLocanzeige: the cluster activity map is rebuilt and redrawn.
    virtual void Timerloganzeigetimer(Integer tag) = 0;
};

template <class T>
using TLETeilErsteller = std::function<std::unique_ptr<T>(TLogEingabeAM& w)>;

struct TLETeileHooks {
    // The creators of the window's parts, one per part, called when the window is built (the
    // layout object with the fields, the split after the field handlers, the log pane once the
    // first tab's tables exist, the rest with the side panes). Unset: the part is absent.
    TLETeilErsteller<TLEXPress> ErstelleXPress;            // entry panes
    TLETeilErsteller<TLELog> ErstelleLog;                  // entry settings
    TLETeilErsteller<TLECluster> ErstelleCluster;          // DX cluster windows
    TLETeilErsteller<TLECat> ErstelleCat;                  // entry panes
    TLETeilErsteller<TLERunde> ErstelleRunde;              // entry settings
    TLETeilErsteller<TLESat> ErstelleSat;                  // entry panes
    TLETeilErsteller<TLEAufteilung> ErstelleFAufteilung;   // entry panes
    TLETeilErsteller<TLEExtern> ErstelleExtern;            // entry panes
    TLETeilErsteller<TLEStat> ErstelleStat;                // entry panes
    TLETeilErsteller<TLELayout> ErstelleLayout;            // entry layout
    TLETeilErsteller<TLEKarte> ErstelleKarte;              // entry panes
};
TLETeileHooks& LETeileHooks();
