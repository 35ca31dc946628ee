#include "entry/window/le_teile_null.h"

// True, unlike the other yes/no answers of this part: false is a refusal, and the window could
// then never be closed.
bool TLENullXPress::CloseFrage() { return true; }
bool TLENullXPress::ExpressLaeuft() { return false; }
// False reports the Enter key as not handled, so the window's own handling of the key applies.
bool TLENullXPress::XPressEnterInRST(Integer) { return false; }
void TLENullXPress::XPressExport(Byte) {}
// Both references stay as passed: the layout the caller put in remains the one in force, and no
// contest name is filled in.
void TLENullXPress::StarteXPress(enumLELayoutMode&, AnsiString&) {}
void TLENullXPress::LfdNrInRSTs2(String&) {}
// The received report goes into the record just as the caller passed it, with no exchange split
// off.
void TLENullXPress::KorrigiereRstr(String&, const String&) {}
void TLENullXPress::SetzeRSTRinEingabefelder() {}
void TLENullXPress::NachSpeichern(bool) {}
void TLENullXPress::resetenter() {}
bool TLENullXPress::ContestOptionenZeigen() const { return false; }
void TLENullLog::DoFormCloseOderHide() {}
void TLENullLog::PreDestroy() {}
void TLENullLog::AktiviereFenster(bool, bool, bool) {}
void TLENullLog::AnpassungNachZoom(bool) {}
void TLENullLog::SetPanelAnimationBrow() {}
void TLENullLog::StartPanelAnimationBrow(bool, bool) {}
void TLENullLog::AktualisiereVonRechts(bool, bool) {}
void TLENullLog::DoOnCreateBrow(bool) {}
// A null pointer is the agreed answer for a pane without a zoom button, so callers must test it
// before use.
TControl* TLENullLog::GetBtnZoom() { return nullptr; }
// True would also claim that the next QSO was prepared here; with false that step stays with the
// caller.
bool TLENullLog::InitBrowInLocktimer() { return false; }
// The timer flag is not cleared here, so the caller has to set it to its own default first.
void TLENullLog::UpdateBrowInCallChange(const String&, bool&) {}
void TLENullLog::TimerUpdateLELogBrowSofort() {}
void TLENullLog::Updatebrowser(Integer) {}
void TLENullLog::Stoppe_TimerUpdateLELogBrow() {}
void TLENullLog::StoppeZeilenTimer() {}
// The record reference, refresh mode and reset flag keep the caller's values; the second step
// takes them and ignores them as well.
void TLENullLog::UpdateBrowInPreeingabe1(bool, bool, bool, Integer&, enumBrowRefMode&, Integer&, bool) {}
void TLENullLog::UpdateBrowInPreeingabe2(bool, Integer, enumBrowRefMode, Integer) {}
void TLENullLog::setLogWirdReduziertAngezeigt(bool) {}
void TLENullLog::EinschraenkungAnsicht(const String&) {}
void TLENullLog::EinschraenkungAnsichtZurueck() {}
// A freshly made TLETabListe keeps gesetzt == false, so the tab is left without a stored list
// view.
void TLENullLog::WerteFuerTabSettingsBrow(TLETabListe&) {}
void TLENullLog::InitAusTabSettingsBrow(const TLETabListe&) {}
void TLENullLog::Contestdrucken(const String&) {}
void TLENullLog::SetzeCaption(const String&) {}
TControl* TLENullLog::ChatKnopf(bool) { return nullptr; }
// The factor has to be neutral, not zero, because row heights are derived from it: a text height
// of 16 gives rows of 16, while 0 would give rows of no height.
double TLENullLog::RowheightFaktorBrow() const { return 1.0; }
TqkBrow* TLENullLog::GetBrow() const { return nullptr; }
void TLENullLog::RefreshBrow() {}
void TLENullLog::Suche() {}
bool TLENullLog::TreiberWechselNachTabChangeBrow(const TLETabListe&) { return false; }
void TLENullLog::LogAendernBrow(TdbProject*) {}
void TLENullLog::UpdateZuvuzevEintraege() {}
void TLENullLog::MerkeQSOsInDB() {}
void TLENullLog::ClearBrow() {}
void TLENullLog::ChangebrLayout(enumbrLayoutInhalt) {}
void TLENullLog::Activate(bool, TObject*) {}
bool TLENullLog::InCallAnzeige() const { return false; }
void TLENullLog::AnzeigeFuerCall(const String&) {}
void TLENullLog::AnpassungllogbuchEintraegeBrow(Integer, const String&) {}
void TLENullCluster::DoFormCloseOderHide() {}
void TLENullCluster::AktiviereFenster(bool, bool, bool) {}
void TLENullCluster::AnpassungNachZoom(bool) {}
void TLENullCluster::SetPanelAnimationBrow() {}
void TLENullCluster::StartPanelAnimationBrow(bool, bool) {}
void TLENullCluster::Status(UINT, WPARAM, LPARAM) {}
void TLENullCluster::AktualisiereVonRechts(bool, bool) {}
// False means that the line did not parse. Frequency, call and mode are not written, so they must
// not be used after this answer.
bool TLENullCluster::UebernahmeKleinCluster(const String&, double&, String&, String&) { return false; }
bool TLENullCluster::TetherUebernahmeCluster(const String&, double&, String&, String&) { return false; }
// Stays false even after SetClusterSperre(true), as the setter stores nothing.
bool TLENullCluster::ClusterSperre() { return false; }
void TLENullCluster::SetClusterSperre(bool) {}
void TLENullCluster::InitMember() {}
void TLENullCluster::UmschaltungZuTopAlarm() {}
void TLENullCluster::ClusterStartAuto() {}
void TLENullCluster::InitBeiShow() {}
void TLENullCluster::InitBrowInClusterInitTimer() {}
void TLENullCluster::ClusterKleinAn(TPanel*, TLabel*, TLabel*) {}
void TLENullCluster::KleinFensterAus() {}
void TLENullCluster::SetupCluster_alt(Integer) {}
void TLENullCat::Status(UINT, WPARAM, LPARAM) {}
// The link counts as closed at all times, also after GeraetEin or CATAnAus, because neither keeps
// a state.
bool TLENullCat::CatIsOpen() { return false; }
void TLENullCat::FreqModeZuCAT(double, const String&) {}
void TLENullCat::CatZurueck() {}
void TLENullCat::ResetAltCat() {}
void TLENullCat::StartAuto() {}
void TLENullCat::GeraeteAus() {}
void TLENullCat::SchliesseCatUndKeyer(const String&) {}
void TLENullCat::GeraetEin(Byte) {}
void TLENullCat::GeraetUmschalten(Byte) {}
void TLENullCat::CATAnAus(bool, bool, bool) {}
void TLENullCat::CatUmschaltung(Integer) {}
void TLENullCat::CatTransverterAnAus() {}
void TLENullCat::CatEinstellungen() {}
void TLENullCat::TransverterAnAus(bool) {}
void TLENullCat::GPSAnAus(bool, bool) {}
void TLENullCat::GPSEinstellungen() {}
void TLENullCat::RotorAnAus(bool, bool) {}
void TLENullCat::RotorEinstellungen() {}
void TLENullCat::RotorSetzen(const AnsiString&) {}
void TLENullCat::RotorMinus() {}
void TLENullCat::RotorPlus() {}
void TLENullCat::RotorStop() {}
void TLENullCat::KeyerAnAus() {}
void TLENullCat::KeyerEinstellungen() {}
void TLENullCat::CatPause(bool) {}
void TLENullCat::CATTimer() {}
void TLENullCat::GPSTimer() {}
void TLENullCat::RotorTimer() {}
void TLENullCat::TimerOptionenLeiste() {}
void TLENullCat::AnpassungSchalterOptionenleiste(bool) {}
void TLENullRunde::DoFormCloseOderHide() {}
void TLENullRunde::SpeichereZustand() {}
void TLENullRunde::AktiviereFenster(bool, bool, bool) {}
void TLENullRunde::AnpassungNachZoom(bool) {}
void TLENullRunde::SetPanelAnimationBrow() {}
void TLENullRunde::StartPanelAnimationBrow(bool, bool) {}
bool TLENullRunde::InRundenEingabe() { return false; }
void TLENullRunde::SpeichereBrow() {}
void TLENullSat::PreDestroy() {}
void TLENullSat::AnpassungNachZoom(bool) {}
void TLENullSat::AktualisiereVonRechts(bool, bool) {}
void TLENullSat::TimerGrossAn() {}
void TLENullSat::ZeigeSatGross() {}
void TLENullSat::createLESatKarte() {}
void TLENullSat::SatKleinAn() {}
void TLENullSat::TimerKleinAn() {}
void TLENullSat::TimerKleinAus() {}
void TLENullAufteilung::FensteraufteilungBeimStart(bool) {}
void TLENullAufteilung::FensteraufteilungExtern(Byte, bool) {}
// Agrees with PaneAn (efNone) and PlatzPanel (null): all places are empty, and SetFenster does not
// change that. Keep the three answers consistent.
bool TLENullAufteilung::In_aktiveModule(enumLEFenster) const { return false; }
void TLENullAufteilung::NachFormResize() {}
void TLENullAufteilung::FokusWeiter() {}
enumLEFenster TLENullAufteilung::PaneAn(enumLEFensterPos) { return efNone; }
TWinControl* TLENullAufteilung::PlatzPanel(enumLEFensterPos) { return nullptr; }
void TLENullAufteilung::SetFenster(enumLEFensterPos, enumLEFenster) {}
void TLENullAufteilung::SchliesseTeilFenster(enumLEFenster) {}
void TLENullAufteilung::ZeigeFensteraufteilung() {}
void TLENullAufteilung::alleZusatzfensterSchliessen() {}
// A real page address instead of an empty text, so that a web pane given this start page shows a
// blank page.
String TLENullAufteilung::WebStartseite() { return u"about:blank"; }
TPopupMenu* TLENullAufteilung::PopUp3strichMenue(enumLEFenster) const { return nullptr; }
void TLENullExtern::DoFormCloseOderHide() {}
void TLENullExtern::EntferneExterne() {}
void TLENullExtern::Status(UINT, WPARAM, LPARAM) {}
void TLENullExtern::HoleListe(Integer) {}
void TLENullExtern::HoleLDK() {}
void TLENullExtern::HoleMode(TControl*) {}
void TLENullExtern::HoleBand(TControl*) {}
void TLENullExtern::HoleQSLFoto() {}
void TLENullExtern::HoleStnPrim(bool) {}
void TLENullExtern::ZeigeExterneCalldaten() {}
void TLENullExtern::ZeigeControlCenter() {}
void TLENullExtern::AnpassungSchalterOptionenleiste(bool) {}
void TLENullExtern::TimerOptionenLeiste() {}
void TLENullExtern::ChatFenster() {}
void TLENullExtern::ShowChatNachrichtDa() {}
void TLENullExtern::ChatStartAuto() {}
void TLENullExtern::ZeigeDiplomErgebnis() {}
void TLENullExtern::ZeigeLogVorgabe(const String&) {}
void TLENullExtern::ZeigeKalkLoc() {}
// 0 lies outside 12, 13 and 14, the results that make the main window start a label print.
Integer TLENullExtern::LELabel(bool) { return 0; }
void TLENullExtern::showLogWeitere() {}
void TLENullExtern::showCalldaten() {}
void TLENullExtern::showNotiz() {}
void TLENullExtern::showStation() {}
void TLENullExtern::showCallbook() {}
void TLENullExtern::ZeigeWeitereDaten(Integer) {}
bool TLENullExtern::FormWeitereDatenSichtbar() { return false; }
// The key is passed by reference and keeps its value; setting it to 0 would swallow it in the VCL.
void TLENullExtern::FormWeitereDatenKeydown(Word&, TShiftState) {}
String TLENullExtern::CallbookCall() { return String(); }
void TLENullExtern::LeereCallbookSeite() {}
void TLENullStat::SpeichereZustand() {}
void TLENullStat::AktualisiereVonRechts(bool, bool) {}
void TLENullStat::AktualisiereStatistik() {}
void TLENullStat::UpdateLEStatWinTimer(bool, bool) {}
void TLENullStat::StoppeUpdateTimer() {}
// Empty stands for "no panel", also after setactivepagename was called with a page name.
String TLENullStat::getactivepagename() { return String(); }
void TLENullStat::setactivepagename(const String&) {}
void TLENullStat::StatTab2ActivePage() {}
void TLENullStat::AnimationEnter() {}
void TLENullStat::AnimationLeave() {}
void TLENullStat::ZeigeStatistik() {}
void TLENullLayout::InitLEFelderLayoutn(bool, bool, bool) {}
void TLENullLayout::AnpassungLayout() {}
// False hands the scale step back to the window; true would leave the button without effect.
bool TLENullLayout::btnSchriftgross() { return false; }
bool TLENullLayout::btnSchriftklein() { return false; }
void TLENullLayout::btnSchrifteinstellung() {}
// The same value whatever InitLEFelderLayoutn was called with, so code that chooses by layout must
// cope with it.
enumLEFelderLayout TLENullLayout::LEFelderLayout() { return eLEFelderLayoutMax; }
// The one-argument form in TLELayout forwards here as (zeigen, true, false), so it has no effect
// either.
void TLENullLayout::setOptionenleiste(bool, bool, bool) {}
void TLENullLayout::zeigeReiter(bool, bool) {}
void TLENullLayout::setChatleiste(bool, bool) {}
TWinControl* TLENullLayout::GetEditMitNummerTag(Integer) { return nullptr; }
TWinControl* TLENullLayout::GetEditMitNummerTagBeiWeitere(Integer) { return nullptr; }
// -1 is the agreed "no number"; 0 could be taken for a field's number.
Integer TLENullLayout::LayoutTabs_IndexVonEdit(TWinControl*) { return -1; }
bool TLENullLayout::LayoutTabs_InFavoriten(TWinControl*) { return false; }
void TLENullLayout::LayoutTabs_Aufbau() {}
TPanel* TLENullLayout::LayoutTabs_GetDragPanel(TControl*) const { return nullptr; }
void TLENullLayout::EinFeldtausch(Integer) {}
void TLENullLayout::SetEditColor(TWinControl*) {}
void TLENullLayout::ResetKleineSchalter(TControl*) {}
void TLENullLayout::LEDButton(TControl*, Integer) {}
bool TLENullLayout::Resizesperren() { return false; }
// True although AnpassungLayout does nothing: no call here could ever turn a false into true, so
// code waiting for the first pass would wait forever.
bool TLENullLayout::ErsteAnpassungGemacht() { return true; }
void TLENullLayout::SetSperreAnpassungLayout(bool) {}
void TLENullLayout::BehalteTabPosition(TWinControl*, Integer) {}
void TLENullKarte::EntferneExterne() {}
void TLENullKarte::PreDestroy() {}
void TLENullKarte::AnpassungNachZoom(bool) {}
void TLENullKarte::AktualisiereVonRechts(bool, bool) {}
bool TLENullKarte::ExternVorhanden() { return false; }
// -1 says that there was no request of its own; 0 would mean a request that was not handed to the
// drawing thread.
Integer TLENullKarte::ThreadHandshake() { return -1; }
void TLENullKarte::updateLEKarte(bool, Integer, bool) {}
void TLENullKarte::UpdateKarteOnShow() {}
// A new value-initialised record on each call, returned by value, with no prefix looked up.
TPrefix TLENullKarte::GetPrefix() { return TPrefix{}; }
void TLENullKarte::KarteKleinAn() {}
void TLENullKarte::ZeigeKarteGross() {}
void TLENullKarte::EingabeFlagge() {}
void TLENullKarte::Timerloganzeigetimer(Integer) {}
