// TLogeingamFkt: the program-wide function object of the QSO entry. It works out the values of a
// call sign (GetWertePrim), post-processes a changed call (PostEdit_Call_1), checks the QSO against
// the awards (TestDiplomFilter), reads and writes entry fields by QSO field number, takes values of
// earlier QSOs into the entry (BRecInQSO) and keeps the splitter positions of the paper and express
// layout modes in the registry.
#pragma once

#include "entry/panes/panes_hooks.h"
#include "entry/window/logeingabe.h"

#include <map>
#include <memory>

class TPanel;
class TImage;
class TdbCall;
class TdbPrefix;
class TdbProject;
class TdbQSO;
class TLEEinstellungenFensterCtrl;
class TqkForm;
class TqkPaintPanel;
class TSplitView;
class TStrings;
class TTimer;

// Last look-ups an entry window started (suppress a second one for the same call and date).
struct TLEAbfrageStand {
    String alt_webabfrage_call, alt_webabfrage_datum, alt_webbrowser_call;
    bool DiplomTreffer = false;  // the award marker ("Dip.") is shown
};

class TLogeingamFkt {
public:
    TLogeingamFkt() = default;
    TLogeingamFkt(const TLogeingamFkt&) = delete;
    TLogeingamFkt& operator=(const TLogeingamFkt&) = delete;

    // welche: 0 preparing the fields, 1 call left, 2 IOTA left, 3 DOK/LDK/IOTA left, 4 date changed.
    void GetWertePrim(Byte welche, bool aend, bool caend, bool mitPrefixMeldung, bool cadd, TLogEingabeAM* owner,
                      TdbProject* aktdbProjectLE, TdbQSO* aktdbQSOLEHaupt, TdbCall* aktdbCallCB, TdbCall* aktdbCallHG,
                      TdbCall* aktdbCallNotiz, TdbPrefix* dbPrefixTemp, TdbPrefix* dbPrefixETemp,
                      TdbPrefix* dbPrefixSTemp, TdbPrefix* dbPrefixCtyTemp, bool NeuEingabe, TRERec& RERec,
                      bool WerteinEditor);
    void PostEdit_Call_1(bool& bda, const String& altCall, TdbProject* aktdbProjectLE, TdbQSO* aktdbQSOLEHaupt,
                         TdbCall* aktdbCallCB, TdbCall* aktdbCallHG, TdbCall* aktdbCallNotiz, TdbPrefix* dbPrefixTemp,
                         TdbPrefix* dbPrefixETemp, TdbPrefix* dbPrefixSTemp, TdbPrefix* dbPrefixCtyTemp,
                         bool NeuEingabe, TRERec& RERec, TBRec& BRec, bool vonCallChange, TLogEingabeAM* owner,
                         bool QSOvonExterneADIF, bool QSOvonFotobox, bool OhneWebUndUpdate);
    void TestDiplomFilter(TLogEingabeAM* aowner);
    void BRecInQSO(TBRec BRec, TdbQSO* dbQSO, TdbPrefix* dbPrefixTemp, TLogEingabeAM* leowner);

    // --- call-book results; a result for another call is dropped, the overwrite switches decide
    void Callbookauto_ErgebnisInLEeintragenLE(const String& aktcall, TLogEingabeAM* LE, bool aresult,
                                              bool nameueberschreiben, bool qthueberschreiben, bool locueberschreiben,
                                              bool restueberschreiben);
    void Callbookautoalt_ErgebnisInLEeintragen(const String& aktcall, bool aresult, bool ueberschreiben);
    Byte Callbookautoalt_SucheUndErgebnisInLEeintragen(bool autom, bool manuell, bool ueberschreiben, const String& s,
                                                       bool MitMeld, const String& cbCall, const String& datum,
                                                       TdbQSO* dbQSO);
    // The window call-book results go to: the shared entry window of the entry module, or none.
    static TLogEingabeAM* OffenesLE();

    // --- a spot of the DX cluster window as a new QSO (freq in MHz)
    void UebernahmeAusCluster(TLogEingabeAM* LE, double freq, const String& call, const String& iota,
                              const String& mode);

    // --- the QSL picture of a QSO: datei names the file found; dbho / dbhc: it is in the
    // program's / the QV picture store instead (datei empty)
    bool FindeQSLFoto(const String& scall, const String& sdatum, const String& sutc, const String& smode,
                      const String& sfreq, bool& dbho, bool& dbhc, String& datei, TdbProject* dbprojectFest);

    // The operator photo of the call's station from the picture exchange folder, fitted into
    // bgPanel; false (nothing changed) when there is none.
    bool PositioniereBildertauschOP(const String& opCall, TPanel* opPanel, TPanel* bgPanel, TImage* opImage);

    // --- a mode not in the entry's selection table: offers to add it there or to assign it to a
    // mode group (new-mode dialog); answers the mode the dialog assigned, or empty
    String NeuenModeEintragen(const String& vorgabe, bool LE);

    // --- fields by QSO field number
    String GetText(TLogEingabeAM* LEform, Integer globcindex);
    void SetText(TLogEingabeAM* LEform, Integer globcindex, const String& s, bool postedit);

    // --- questions
    static bool FormIstLE(TObject* form);
    static bool FormIstAktivLE(TObject* form);
    static bool mehrereCQZonen(const String& dxcc);
    static bool mehrereITUZonen(const String& dxcc);

    // --- special log presets of the three layout modes ("<n>--Std", "<n>--Papier", "<n>--Xpress")
    void InitialisiereSpezialLogVorgabenAusProjektVorgabe(TdbProject* dbProject);
    void SpeicherSpezialLogVorgabeInProjektvorgabe(TdbProject* dbProject, enumLELayoutMode lbmode);
    void SaveSpezialLogVorgabe(TdbProject* dbProject, TLogVorgabe aLV);
    static String SpezialLogVorgabeName(TdbProject* dbProject, enumLELayoutMode lbmode);

    // The entry settings of the window's logbook, opened at page `seite`, which comes back as the
    // last page shown; true when they were stored.
    bool ShowLEEinstellungen(TForm* fenster, TdbProject* logbuch, String& seite);
    // Builds the settings controller (the window arrangement controller) ahead of use while none
    // fresh is held; true when one was built.
    bool LadeVorLEEinstellungen();
    bool LadeVorLEEinstellungenFenster();
    // Frees the held settings controller, then the held window arrangement controller.
    void EntfernePreloads();
    // The eQSL picture box, only while the entry module holds its shared window; the controller is
    // made at the first call and kept until BeendeEQSLFotoBox.
    void AufrufEQSLFotoBox();
    void BeendeEQSLFotoBox();
    bool HatEQSLFotoBox() const { return fotoBox_ != nullptr; }
    // Records the layout mode the entry takes when it is built next.
    static void LayoutUmschaltung(enumLELayoutMode lbmode);

    // --- the parts and values of an entry window; none, false or the neutral value for a form
    // that is no entry window
    static TLELog* GetLEControlLog(TObject* LEform);
    static TLEAufteilung* GetLEControlFAufteilung(TObject* LEform);
    static TLECluster* GetLEControlCluster(TObject* LEform);
    static TLEKarte* GetLEControlKarte(TObject* LEform);
    static TLEExtern* GetLEControlExtern(TObject* LEform);
    static TLELayout* GetLEControlLayout(TObject* LEform);
    static TLERunde* GetLEControlRunde(TObject* LEform);
    static TdbQSO* aktdbQSOLEHaupt(TObject* LEform);
    static TdbProject* aktdbProjectLE(TObject* LEform);
    static String LEecalltext(TObject* LEform);
    static enumLELayoutMode GetaktLbMode(TObject* LEform);
    // eLEFelderLayoutMax without a layout object.
    static enumLEFelderLayout GetaktLEFelderLayout(TObject* LEform);
    // The entry mode of the selected tab.
    static enumLEmode aktewie(TObject* LEform);
    static bool LEcloseverlangt(TObject* LEform);
    static bool LEaktiv(TObject* LEform);
    static bool LEforminitok(TObject* LEform);
    static bool LEistopalarm(TObject* LEform);
    static bool LEQSOvonExterneADIF(TObject* LEform);
    static bool LEnuroben(TObject* LEform);
    static enumLEFenster LEactivatedFenster(TObject* LEform);
    static enumShowLogWas LEeShowLogWas(TObject* LEform);
    static Integer LEtimerstarttag(TObject* LEform);
    static void LEsetcloseverlangt(TObject* LEform, bool b);
    static void LEsetaktiv(TObject* LEform, bool b);
    static void btnLEclearclick(TObject* LEform);
    static void LEActiveControl(TObject* LEform, TWinControl* T);
    static void AktualisiereListenVonRechts(TObject* LEform, bool mitspalten, bool mitupdate);
    static void AktualisiereEingabeVonRechts(TObject* LEform, Byte Aktualisierungsstufe);
    // The window's handlers, forwarded unchanged (guarded: nothing for a form that is no entry
    // window): the CAT button without sender, the cluster setup, the call-book page's buttons, the
    // log pane's view type.
    static void LEBtnCatanClick(TObject* LEform);
    static void SetupCluster(TObject* LEform);
    static void btnCallbooksucheClick(TObject* LEform, TObject* sender);
    static void btnSaveCallbook_Click(TObject* LEform, TObject* sender);
    static void ChangebrLayout(TObject* LEform, bool log, enumbrLayoutInhalt e);
    // Panels, timers and controls of an entry window; none for a form that is no entry window.
    static TPanel* Getpaneluntenbuttons(TObject* LEform);
    static TPanel* Getpanelbuttons(TObject* LEform);
    static TPanel* Getpanelunten(TObject* LEform);
    static TPanel* PanelEditor(TObject* LEform);
    static TSplitView* GetSplitviewRechts(TObject* LEform);
    // The cluster pane's supervision timer; none without a cluster pane.
    static TTimer* LETimerClusterUeberwachung(TObject* LEform);
    // The small chat button of the log pane's form; none without the form or the button.
    static TControl* LEbtnZuvuzevChatklein(TObject* LEform);
    static bool LEFormskaliert(TObject* LEform);
    // Watching of external ADIF file nr (1 to 6) is on; false for other numbers.
    static bool LEtimerexternadif(TObject* LEform, Byte nr);
    static void LEInForm(TObject* leowner, TWinControl* p, TWinControl* akt);
    static void LEsetPanelAnimation(TObject* leowner, TWinControl* panel, TPanel* panelmin, TNotifyEvent enterproc,
                                    TNotifyEvent leaveproc);
    static void LEMenuItemOptionenExternADIFClick(TObject* leowner, bool MitReset, Byte Nr);
    // Prepares the entry for a new QSO, then the rig returns to its frequency and mode.
    static void LENeuesQSO(TObject* LEform);
    static void OnOpenClusterZoom(TObject* LEform);
    static void OnCloseClusterZoom(TObject* LEform);
    // The map pane's external map windows; Loesche clears the reference, then frees the window.
    static TCustomForm* KarteOB4Extern(TObject* LEform);
    static TCustomForm* KarteKValtExtern(TObject* LEform);
    static void SetKarteOB4Extern(TObject* LEform, TCustomForm* K);
    static void SetKarteKValtExtern(TObject* LEform, TCustomForm* K);
    static void LoescheKarteOB4Extern(TObject* LEform);
    static void LoescheKarteKValtExtern(TObject* LEform);
    // The satellite pane's choice (gross: the large pane's combo box, else the small one's).
    static void SetSatauswahlliste(TObject* LEform, const TStrings* tssat, bool gross);
    // Selects the settings' current satellite in that combo box (the last of equal items).
    static void SetSatauswahlItem(TObject* LEform, bool gross);
    static void SatMonitor(TObject* LEform);
    static void SatAfterAuswahl(TObject* LEform);

    // --- panes of an entry window
    // 0: no entry window or no split; 1: the DX cluster is a docked pane; 2: it is not.
    static Byte ClusterIstAktiv(TObject* form);
    // The cluster opens as a separate window (bit 2 of the logbook's externauto for the mode).
    static bool LEmitExternCluster(TLogEingabeAM* LEform);
    // The small map is shown in the entry's middle area.
    static bool LEmitkleinerKarte(TLogEingabeAM* LEform);
    // 0/1: the cluster is not docked and the small-cluster button up/down; 2/3: it is docked and
    // the button down/up.
    static Byte LEmitCluster(TLogEingabeAM* LEform);

    // --- splitter positions of the paper and express modes ("KV", generation 7)
    void SpeicherSplitterInRegistry(const String& splitter, Byte fenster, Word w);
    Word LeseSplitterAusRegistry(const String& splitter, Byte fenster);

    // --- pane frames: the title bar of a pane (wann 0 set up, 1 normal, 2 active, 3 hovered or
    // selected) and a whole frame with its lower parts; every panel may be missing
    void DoLayoutPanelOben(TqkForm* leowner, TqkPaintPanel* paneloben, Byte wann, enumLEFenster e);
    void LayoutTeilFenster(TqkForm* leowner, bool aktiv, bool selected, bool mouseover, TPanel* pFenster,
                           TqkPaintPanel* pOben, TqkPaintPanel* pUntenMax, TqkPaintPanel* pUntenMin,
                           TPanel* pUntenTrenner, enumLEFenster e);

    // --- the communication status window of an entry window (modal)
    bool AufrufControlCenter(TLogEingabeAM* owner);

    // --- the window arrangement dialog of an entry window: keeps one controller while preloading
    // is on; true when the user confirmed and the settings were stored
    bool EinstellungFensteraufteilung(TLogEingabeAM* LEForm, TdbProject* dbProject, enumLEFenster r1, enumLEFenster r2,
                                      enumLEFenster u1, enumLEFenster u2, enumLEFenster u3, bool externkarte,
                                      bool externcluster, bool externwebbrow);

    // The look-up state of a window; dropped with Vergiss when the window goes away.
    TLEAbfrageStand& Stand(const TLogEingabeAM* owner) { return stand_[owner]; }
    void Vergiss(const TLogEingabeAM* owner) { stand_.erase(owner); }

private:
    std::map<const TLogEingabeAM*, TLEAbfrageStand> stand_;
    std::shared_ptr<TLEEinstellungenFensterCtrl> fensterCtrl_;
    std::unique_ptr<IEQSLFotoBoxCtrl> fotoBox_;
    // The folder listings of the QSL picture search, kept while a folder is unchanged (qsl_foto.cpp).
    std::shared_ptr<struct TQSLOrdnerListen> qslOrdner_;
};

extern TLogeingamFkt* oLogeingamFkt;
TLogeingamFkt& LogeingamFkt();

// The phone modes of the entry's mode look-up ("SSB", "USB", "LSB", "FM", "AM", "DV"), exact.
bool LESprechfunkMode(const String& mode);
// A report adapted to the mode: "599" becomes "59" for a phone mode, "59" becomes "599" otherwise.
String LERapportFuerMode(const String& rapport, const String& mode);
// Whether a call ends in "/M", "/MM" or "/P": the first occurrence of the suffix is its end.
bool LEMobilCall(const String& call);
// The shown prefix of a plain prefix: first character, then up to the end of the first run of digits.
String LEAnzeigePrefix(const String& prefix);
