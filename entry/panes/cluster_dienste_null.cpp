#include "entry/panes/cluster_dienste.h"

// The list pointer is dropped, not kept. CtrlInitOK turns true although HatGridCtrl stays false,
// so the one flag does not imply the other here.
void TLEClusterListeNull::initClusterBrowser(TqkBrow*) { CtrlInitOK = true; }
bool TLEClusterListeNull::HatGridCtrl() const { return false; }
void TLEClusterListeNull::InitDaten() {}
void TLEClusterListeNull::BuildRow(RowRec&) {}
void TLEClusterListeNull::InitSortList() {}
void TLEClusterListeNull::SetHeaderFooter() {}
// Both key strings stay as the caller passed them; only the fixed result 1 comes back, whatever
// the entry i.
Integer TLEClusterListeNull::SortList2Key(Integer, TKeyStr&, TKeyStr&) { return 1; }
void TLEClusterListeNull::DoExit() {}
void TLEClusterListeNull::MerkeClusterSpalten() {}
void TLEClusterListeNull::Monitor() {}
void TLEClusterListeNull::TX() {}
void TLEClusterListeNull::DXSpot() {}
void TLEClusterListeNull::Alarm() {}
void TLEClusterListeNull::ANNWWV() {}
void TLEClusterListeNull::TNCAn() {}
void TLEClusterListeNull::TelnetAn(Integer) {}
void TLEClusterListeNull::ClusterCloudAn() {}
void TLEClusterListeNull::Start() {}
void TLEClusterListeNull::Stop() {}
void TLEClusterListeNull::Loeschen() {}
void TLEClusterListeNull::Statistik() {}
void TLEClusterListeNull::Cmd() {}
void TLEClusterListeNull::TimerUpdate() {}
void TLEClusterListeNull::AktiviereFensterBeiStart() {}
// A valid window letter is returned, the Monitor's, and it stays so after TX, Alarm or the other
// window choices.
Char TLEClusterListeNull::AktFenster() { return u'M'; }
void TLEClusterListeNull::ClusterBrowSortClick(Integer) {}
void TLEClusterListeNull::Setup() {}
void TLEClusterListeNull::UmschaltungEinBandPlanSchalter(Integer) {}
void TLEClusterListeNull::SetBrowFilterBandPlan() {}
void TLEClusterListeNull::ResizeUndInitBtnClusterBandplan(TqkPaintPanel*, TqkPaintPanel*, TqkPaintPanel*, TPanel*, bool, Integer, Integer, bool, bool, bool) {}
void TLEClusterListeNull::FarbenBtnClusterBandplan(TqkPaintPanel*, TPanel*, TPanel*) {}

void TLEKarteEngineNull::setkeineInterpolation() {}
void TLEKarteEngineNull::setStopZeichnen(bool) {}
void TLEKarteEngineNull::SetDarstellungsart(Integer) {}
void TLEKarteEngineNull::initZeichnung(bool, bool) {}
void TLEKarteEngineNull::EnableMouseDown(bool) {}
void TLEKarteEngineNull::setNormalZeichenmodus() {}
void TLEKarteEngineNull::setLocZoomOffset(Integer) {}
void TLEKarteEngineNull::resetzoomfaktor() {}
void TLEKarteEngineNull::setLocNeutralKarte(bool) {}
void TLEKarteEngineNull::setAktivitaet(Byte) {}
void TLEKarteEngineNull::SetLandabgrenzung(Integer) {}
void TLEKarteEngineNull::setKeinCheckMessages(bool) {}
// Stays false even after setKeinCheckMessages(true), since the setter stores nothing; code that
// saves and restores the flag gets false back.
bool TLEKarteEngineNull::KeinCheckMessages() const { return false; }
void TLEKarteEngineNull::setFarben(TColor, TColor, TColor, bool, Integer) {}
void TLEKarteEngineNull::EnableTimerResize(bool) {}
void TLEKarteEngineNull::setKarteRect(const TRect&) {}
void TLEKarteEngineNull::LoescheZeigeLocators() {}
void TLEKarteEngineNull::zeichnealle() {}
