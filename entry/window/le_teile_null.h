// The parts that do nothing: every operation of a part, doing nothing or answering false, 0, none
// (a web pane's start page "about:blank", a layout that is the full one). A window built without a
// real part, such as the ones tests build around the part they look at, takes them in its place;
// an override names the operations a stand-in does. UI thread, like the parts.
#pragma once

#include "entry/window/le_teile.h"

// Holds no data of its own, so an answer cannot depend on earlier calls: after StarteXPress,
// ExpressLaeuft still says false. Code under test that needs a running part has to override the
// query as well. The override on each method makes the compiler reject a signature that no longer
// matches TLEXPress, and a new pure virtual there keeps this class from being instantiated until
// it is added here.
class TLENullXPress : public TLEXPress {
public:
    bool CloseFrage() override;
    bool ExpressLaeuft() override;
    bool XPressEnterInRST(Integer feld) override;
    void XPressExport(Byte ziel) override;
    // Both arguments are non-const references. Doing nothing leaves layout and name as the caller
    // passed them, so both must hold usable values before the call.
    void StarteXPress(enumLELayoutMode& layout, AnsiString& name) override;
    void LfdNrInRSTs2(String& rsts) override;
    // The text keeps its content for whatever mode is given: "599" goes in and comes out as "599".
    // LfdNrInRSTs2 leaves its argument alone in the same way.
    void KorrigiereRstr(String& rstr, const String& mode) override;
    void SetzeRSTRinEingabefelder() override;
    void NachSpeichern(bool neu) override;
    void resetenter() override;
    bool ContestOptionenZeigen() const override;
};

// The queries that return a pointer (GetBtnZoom, ChatKnopf, GetBrow) answer null here. Testing
// that the part itself exists is therefore not enough; the pointer it returns needs its own check.
class TLENullLog : public TLELog {
public:
    void DoFormCloseOderHide() override;
    void PreDestroy() override;
    void AktiviereFenster(bool aktiv, bool selektiert, bool mouseover) override;
    void AnpassungNachZoom(bool erzwingen) override;
    void SetPanelAnimationBrow() override;
    void StartPanelAnimationBrow(bool enterleave, bool sofort) override;
    void AktualisiereVonRechts(bool a, bool b) override;
    void DoOnCreateBrow(bool initialformcreate) override;
    TControl* GetBtnZoom() override;
    bool InitBrowInLocktimer() override;
    // restarttimer is left as it came in: a caller that passes true still reads true afterwards.
    // It must be initialised before the call.
    void UpdateBrowInCallChange(const String& call, bool& restarttimer) override;
    void TimerUpdateLELogBrowSofort() override;
    void Updatebrowser(Integer ref) override;
    void Stoppe_TimerUpdateLELogBrow() override;
    void StoppeZeilenTimer() override;
    void UpdateBrowInPreeingabe1(bool waraendern, bool mitupdatealles, bool LogReduziertAnzeigen, Integer& datref, enumBrowRefMode& refmode, Integer& doresetbrow, bool loeschefilter) override;
    void UpdateBrowInPreeingabe2(bool LogReduziertAnzeigen, Integer datref, enumBrowRefMode refmode, Integer doresetbrow) override;
    void setLogWirdReduziertAngezeigt(bool b) override;
    void EinschraenkungAnsicht(const String& key) override;
    void EinschraenkungAnsichtZurueck() override;
    // The list stays as passed, so an empty one remains empty and tab settings gathered this way
    // carry nothing from the log.
    void WerteFuerTabSettingsBrow(TLETabListe& t) override;
    void InitAusTabSettingsBrow(const TLETabListe& t) override;
    void Contestdrucken(const String& contestname) override;
    void SetzeCaption(const String& caption) override;
    TControl* ChatKnopf(bool klein) override;
    double RowheightFaktorBrow() const override;
    TqkBrow* GetBrow() const override;
    void RefreshBrow() override;
    void Suche() override;
    bool TreiberWechselNachTabChangeBrow(const TLETabListe& t) override;
    void LogAendernBrow(TdbProject* logbuch) override;
    void UpdateZuvuzevEintraege() override;
    void MerkeQSOsInDB() override;
    void ClearBrow() override;
    void ChangebrLayout(enumbrLayoutInhalt e) override;
    void Activate(bool mitbrow, TObject* sender) override;
    // Still false right after AnzeigeFuerCall, because that call records nothing here.
    bool InCallAnzeige() const override;
    void AnzeigeFuerCall(const String& call) override;
    void AnpassungllogbuchEintraegeBrow(Integer anz, const String& call) override;
};

class TLENullCluster : public TLECluster {
public:
    void DoFormCloseOderHide() override;
    void AktiviereFenster(bool aktiv, bool selektiert, bool mouseover) override;
    void AnpassungNachZoom(bool erzwingen) override;
    void SetPanelAnimationBrow() override;
    void StartPanelAnimationBrow(bool enterleave, bool sofort) override;
    void Status(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void AktualisiereVonRechts(bool a, bool b) override;
    // Answers false for any zeile and fills neither mhz, call nor mode. The three keep what the
    // caller had in them, so they should be read only after the answer has been checked.
    bool UebernahmeKleinCluster(const String& zeile, double& mhz, String& call, String& mode) override;
    bool TetherUebernahmeCluster(const String& zeile, double& mhz, String& call, String& mode) override;
    bool ClusterSperre() override;
    // Stores nothing: ClusterSperre answers false even straight after SetClusterSperre(true). A
    // test that sets the flag and reads it back has to override both methods together.
    void SetClusterSperre(bool v) override;
    void InitMember() override;
    void UmschaltungZuTopAlarm() override;
    void ClusterStartAuto() override;
    void InitBeiShow() override;
    void InitBrowInClusterInitTimer() override;
    // The panel and both labels remain the caller's business: no pointer is kept, and their
    // captions and visibility do not change.
    void ClusterKleinAn(TPanel* panel, TLabel* zeile1, TLabel* zeile2) override;
    void KleinFensterAus() override;
    void SetupCluster_alt(Integer seite) override;
};

class TLENullCat : public TLECat {
public:
    void Status(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Still false after StartAuto or GeraetEin, because neither opens anything here. A loop that
    // waits for true would not end.
    bool CatIsOpen() override;
    // Frequency and mode are dropped, and with a void return the caller gets no sign that nothing
    // was tuned.
    void FreqModeZuCAT(double mhz, const String& mode) override;
    void CatZurueck() override;
    void ResetAltCat() override;
    void StartAuto() override;
    void GeraeteAus() override;
    void SchliesseCatUndKeyer(const String& grund) override;
    void GeraetEin(Byte geraet) override;
    void GeraetUmschalten(Byte geraet) override;
    // A switch without memory: two calls in a row leave the same state as none, so nothing has to
    // be switched off again when the window closes.
    void CATAnAus(bool automatisch, bool verzoegerung, bool formende) override;
    void CatUmschaltung(Integer trx) override;
    void CatTransverterAnAus() override;
    void CatEinstellungen() override;
    void TransverterAnAus(bool an) override;
    void GPSAnAus(bool verzoegerung, bool formende) override;
    void GPSEinstellungen() override;
    void RotorAnAus(bool verzoegerung, bool formende) override;
    void RotorEinstellungen() override;
    void RotorSetzen(const AnsiString& richtung) override;
    void RotorMinus() override;
    void RotorPlus() override;
    void RotorStop() override;
    void KeyerAnAus() override;
    void KeyerEinstellungen() override;
    void CatPause(bool pause) override;
    void CATTimer() override;
    void GPSTimer() override;
    void RotorTimer() override;
    void TimerOptionenLeiste() override;
    void AnpassungSchalterOptionenleiste(bool lesesetup) override;
};

class TLENullRunde : public TLERunde {
public:
    void DoFormCloseOderHide() override;
    void SpeichereZustand() override;
    void AktiviereFenster(bool aktiv, bool selektiert, bool mouseover) override;
    void AnpassungNachZoom(bool erzwingen) override;
    void SetPanelAnimationBrow() override;
    void StartPanelAnimationBrow(bool enterleave, bool sofort) override;
    bool InRundenEingabe() override;
    void SpeichereBrow() override;
};

class TLENullSat : public TLESat {
public:
    void PreDestroy() override;
    void AnpassungNachZoom(bool erzwingen) override;
    void AktualisiereVonRechts(bool a, bool b) override;
    void TimerGrossAn() override;
    void ZeigeSatGross() override;
    void createLESatKarte() override;
    void SatKleinAn() override;
    // Starts no timer, so TimerKleinAus has nothing to undo and the two need not be paired.
    void TimerKleinAn() override;
    void TimerKleinAus() override;
};

// Keeps no record of which window sits where. What SetFenster is given is forgotten at once, and
// In_aktiveModule answers false even for the window just placed.
class TLENullAufteilung : public TLEAufteilung {
public:
    void FensteraufteilungBeimStart(bool erzwingen) override;
    void FensteraufteilungExtern(Byte bexternauto, bool beistart) override;
    bool In_aktiveModule(enumLEFenster f) const override;
    void NachFormResize() override;
    void FokusWeiter() override;
    enumLEFenster PaneAn(enumLEFensterPos platz) override;
    // Null for any place, so the result cannot serve as a parent without a check.
    TWinControl* PlatzPanel(enumLEFensterPos platz) override;
    void SetFenster(enumLEFensterPos platz, enumLEFenster f) override;
    void SchliesseTeilFenster(enumLEFenster f) override;
    void ZeigeFensteraufteilung() override;
    void alleZusatzfensterSchliessen() override;
    // "about:blank" is an address a browser can load without touching the network, so a web pane
    // started with it gets a valid page where an empty string would give it none.
    String WebStartseite() override;
    TPopupMenu* PopUp3strichMenue(enumLEFenster f) const override;
};

class TLENullExtern : public TLEExtern {
public:
    void DoFormCloseOderHide() override;
    void EntferneExterne() override;
    void Status(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void HoleListe(Integer nr) override;
    void HoleLDK() override;
    void HoleMode(TControl* anker) override;
    void HoleBand(TControl* anker) override;
    void HoleQSLFoto() override;
    void HoleStnPrim(bool optLeiste) override;
    void ZeigeExterneCalldaten() override;
    void ZeigeControlCenter() override;
    void AnpassungSchalterOptionenleiste(bool lesesetup) override;
    void TimerOptionenLeiste() override;
    void ChatFenster() override;
    void ShowChatNachrichtDa() override;
    void ChatStartAuto() override;
    void ZeigeDiplomErgebnis() override;
    void ZeigeLogVorgabe(const String& seite) override;
    void ZeigeKalkLoc() override;
    Integer LELabel(bool vonKomfortsuche) override;
    void showLogWeitere() override;
    void showCalldaten() override;
    void showNotiz() override;
    void showStation() override;
    void showCallbook() override;
    void ZeigeWeitereDaten(Integer seite) override;
    // Stays false after ZeigeWeitereDaten, since no form is opened.
    bool FormWeitereDatenSichtbar() override;
    // Setting key to 0 is the VCL way to swallow a key. Here it keeps its value, so the keystroke
    // is still there for whatever the caller does next.
    void FormWeitereDatenKeydown(Word& key, TShiftState shift) override;
    String CallbookCall() override;
    void LeereCallbookSeite() override;
};

class TLENullStat : public TLEStat {
public:
    void SpeichereZustand() override;
    void AktualisiereVonRechts(bool a, bool b) override;
    void AktualisiereStatistik() override;
    void UpdateLEStatWinTimer(bool erzwingen, bool neueinlesen) override;
    void StoppeUpdateTimer() override;
    String getactivepagename() override;
    void setactivepagename(const String& name) override;
    void StatTab2ActivePage() override;
    void AnimationEnter() override;
    void AnimationLeave() override;
    void ZeigeStatistik() override;
};

class TLENullLayout : public TLELayout {
public:
    using TLELayout::setOptionenleiste;
    void InitLEFelderLayoutn(bool startpreload, bool NurEingabefelder, bool EingabefelderZuruecksetzen) override;
    void AnpassungLayout() override;
    // False sends the click handler of the larger "A" on to SchriftStufe(true). That differs from
    // having no layout object, where the handler returns at once. btnSchriftklein works alike with
    // SchriftStufe(false).
    bool btnSchriftgross() override;
    bool btnSchriftklein() override;
    void btnSchrifteinstellung() override;
    enumLEFelderLayout LEFelderLayout() override;
    // Declaring this override would hide other overloads of the same name in TLELayout from
    // callers that hold this class. The using declaration above brings them back.
    void setOptionenleiste(bool avisible, bool mitanpassunglayout, bool struktur) override;
    void zeigeReiter(bool avisible, bool beistart) override;
    void setChatleiste(bool isvisible, bool struktur) override;
    TWinControl* GetEditMitNummerTag(Integer nr) override;
    TWinControl* GetEditMitNummerTagBeiWeitere(Integer nr) override;
    Integer LayoutTabs_IndexVonEdit(TWinControl* feld) override;
    bool LayoutTabs_InFavoriten(TWinControl* feld) override;
    void LayoutTabs_Aufbau() override;
    TPanel* LayoutTabs_GetDragPanel(TControl* c) const override;
    void EinFeldtausch(Integer nr) override;
    void SetEditColor(TWinControl* feld) override;
    void ResetKleineSchalter(TControl* gedrueckt) override;
    void LEDButton(TControl* btn, Integer art) override;
    bool Resizesperren() override;
    // Still false after AnpassungLayout has been called, as nothing is recorded.
    bool ErsteAnpassungGemacht() override;
    void SetSperreAnpassungLayout(bool sperre) override;
    void BehalteTabPosition(TWinControl* feld, Integer pos) override;
};

class TLENullKarte : public TLEKarte {
public:
    void EntferneExterne() override;
    void PreDestroy() override;
    void AnpassungNachZoom(bool erzwingen) override;
    void AktualisiereVonRechts(bool a, bool b) override;
    bool ExternVorhanden() override;
    Integer ThreadHandshake() override;
    void updateLEKarte(bool erzwingen, Integer aref, bool vonCluster) override;
    void UpdateKarteOnShow() override;
    TPrefix GetPrefix() override;
    void KarteKleinAn() override;
    void ZeigeKarteGross() override;
    void EingabeFlagge() override;
    void Timerloganzeigetimer(Integer tag) override;
};
