// The entry window's small flag window (the country flag of the QSO's call), the small-window
// buttons, and the own station from the station list.
#include "entry/window/le_anzeige.h"
#include "entry/window/le_referenzdaten_rolle.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/le_anzeige_hooks.h"
#include "entry/window/logeingabe.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "mainwin/window/modul_dispatcher.h"
#include "ui/reftables/flaggen_rolle.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/prefix/prefix_finder.h"

namespace {

// The group of a small-window button made without one.
constexpr Integer kKleineSchalterGruppe = 77;

// The flag number of a call whose country has no flag: the mobile kinds have pictures of their own.
Integer MobilFlagge(const String& call) {
    const String c = UpperCase(call);
    auto hat = [&c](const char16_t* s) { return c.find(s) != String::npos; };
    if (hat(u"/P")) return 10000;
    if (hat(u"/MM")) return 10002;
    if (hat(u"/M")) return 10000;
    if (hat(u"/AM")) return 10001;
    return 0;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// the flag map object

TLEDXFlagge::~TLEDXFlagge() {
    // The control reads the map while it lives; it goes first, unless its parent freed it already.
    delete Flagge();
    flagge_ = nullptr;
}

TFlagge* TLEDXFlagge::Flagge() const {
    // A freed control has left the window's components.
    return flagge_ && w_.FindComponent(u"LEDXFlagge") == flagge_ ? flagge_ : nullptr;
}

TComponent* TLEDXFlagge::GetOwner() const { return &w_; }

void TLEDXFlagge::ErstelleFlagge(TPopupMenu* menue) {
    if (Flagge() || w_.FindComponent(u"pFensterKleinFlagge") != panel_) return;
    flagge_ = new TFlagge(&w_);
    flagge_->SetName(u"LEDXFlagge");
    flagge_->Init(panel_, this, true, true, menue);
}

void TLEDXFlagge::ZeigeADIF(Integer adif) {
    if (!Flagge() || w_.FindComponent(u"pFensterKleinFlagge") != panel_) return;
    flagge_->loadADIF(flagge_->Left(), flagge_->Top(), adif);
    // Centred once its size is known.
    const Integer x = std::max<Integer>(0, (panel_->ClientWidth() - flagge_->Width()) / 2);
    const Integer y = std::max<Integer>(0, (panel_->ClientHeight() - flagge_->Height()) / 2);
    if (x != flagge_->Left() || y != flagge_->Top()) flagge_->loadADIF(x, y, -1);
}

// ------------------------------------------------------------------------------------------------
// building

void TLogEingabeAM::BaueFlaggenfenster() {
    if (!pFensterKleinFlagge) return;
    pFensterKleinFlagge->SetColor(clBtnFace);
    flaggemenue = new TPopupMenu(this);
    flaggemenue->SetName(u"flaggemenue");
    auto* eigenschaften = new TMenuItem(this);
    eigenschaften->SetCaption(Uebersetze(u"Eigenschaften"));
    eigenschaften->OnClick = [this](TObject* s) { fmEigenschaftenClick(s); };
    flaggemenue->Items().Add(eigenschaften);
    LEDXFlagge_ = std::make_unique<TLEDXFlagge>(*this, pFensterKleinFlagge);
}

// ------------------------------------------------------------------------------------------------
// small-window buttons

TSpeedButton* TLogEingabeAM::KleinerSchalter(Byte art) {
    switch (art) {
        case 0: return btnLEFlaggeKlein;
        case 1: return btnLEKarteKlein;
        case 2: return btnLESatKlein;
        case 3: return btnLEClusterklein;
        default: return nullptr;
    }
}

void TLogEingabeAM::DrueckeKleinenSchalter(Byte art) {
    TSpeedButton* gedrueckt = KleinerSchalter(art);
    if (!gedrueckt) return;
    for (Byte i = 0; i < 4; ++i)
        if (TSpeedButton* b = KleinerSchalter(i)) {
            // A button only stays down in a group; the window releases the others itself.
            if (b->GroupIndex() == 0) b->SetGroupIndex(kKleineSchalterGruppe);
            b->SetAllowAllUp(true);
            b->SetDown(b == gedrueckt);
        }
    if (LEControlLayout) LEControlLayout->ResetKleineSchalter(gedrueckt);
}

// ------------------------------------------------------------------------------------------------
// the flag

void TLogEingabeAM::UpdateDXFlagge() {
    if (!aktiv || closeverlangt || !pFensterKleinFlagge || !pFensterKleinFlagge->Visible()) return;
    LEZusatzTrace(u"TLogEingabeAM.UpdateDXFlagge in", 1);
    Integer adif = 0;
    const String dxcc = Trim(LEGet(3));
    if (TdbPrefix* p = dbPrefixTemp(); p && !dxcc.empty() && p->FindeDXCC(dxcc, true) == 0) adif = p->ADIFNr();
    if (!dbDXFlagge) dbDXFlagge = FlaggenBilder().NeueFlaggenBilder();
    if (!dbDXFlagge || !dbDXFlagge->FindeMitADIF(adif)) adif = MobilFlagge(LEGet(2));
    if (LEDXFlagge_ && LEDXFlagge_->Flagge() && LEDXFlagge_->Flagge()->Visible()) {
        LEDXFlagge_->ZeigeADIF(adif);
        DXFlaggeADIF = adif;
    }
    LEZusatzTrace(u"TLogEingabeAM.UpdateDXFlagge out", 2);
}

void TLogEingabeAM::ZeigeDXFlaggeKlein() {
    if (!LEDXFlagge_) return;
    // The country of the map pane's prefix; the flag control is made on first use.
    const Integer adif = LEControlKarte ? LEControlKarte->GetPrefix().ADIFNr : 0;
    LEDXFlagge_->ErstelleFlagge(flaggemenue);
    LEDXFlagge_->ZeigeADIF(adif);
    DXFlaggeADIF = adif;
    if (timerstart->Tag() == 1 && oSetups) LEDXFlagge_->Flagge()->EnableFlaggeTimer(Setups().getAnimation()->AnimFlagge);
}

void TLogEingabeAM::fmEigenschaftenClick(TObject*) {
    if (LEControlKarte) LEControlKarte->EingabeFlagge();
}

// ------------------------------------------------------------------------------------------------
// the own station

void TLogEingabeAM::StationNachQSO() {
    const String nr = Tab().REStns;
    if (nr.empty()) return;
    if (!dbStation) dbStation = LEReferenzdaten().ErstelleStation();
    if (!dbStation || !dbStation->FindeNr(nr)) return;
    LESet(34, dbStation->TRX());
    LESet(33, dbStation->Ant());
    LESet(32, dbStation->Pwr());
    if (TWinControl* bem = FeldZuNummer(201)) bem->SetText(dbStation->Bem());
}

void TLogEingabeAM::StationAusQSO() {
    TLETab& t = Tab();
    t.REStns.clear();
    if (TWinControl* bem = FeldZuNummer(201)) bem->SetText(String());
    const String trx = LEGet(34), ant = LEGet(33), pwr = LEGet(32);
    if (trx.empty() && ant.empty() && pwr.empty()) return;
    if (!dbStation) dbStation = LEReferenzdaten().ErstelleStation();
    if (!dbStation) return;
    auto passt = [&] { return dbStation->TRX() == trx && dbStation->Ant() == ant && dbStation->Pwr() == pwr; };
    // The row the list stands on first, then the list from its start.
    bool gefunden = passt();
    if (!gefunden && dbStation->Erste()) {
        do gefunden = passt();
        while (!gefunden && dbStation->Naechste());
    }
    if (gefunden && !dbStation->Nr().empty()) t.REStns = dbStation->Nr().substr(0, 255);
}

// ------------------------------------------------------------------------------------------------
// start timer steps

void TLogEingabeAM::StartKleineSchalter() {
    if (IsTopAlarm) return;
    TdbProject* p = aktdbProjectLE();
    const Byte klein = p ? p->LEbtnKlein() : 0;
    // Flag, map and satellite only for a window shown again without its full show.
    if (klein > 3 || (klein < 3 && !keinFormshow)) return;
    TSpeedButton* b = KleinerSchalter(klein);
    if (!b) return;
    const Integer tag = timerstart->Tag();
    timerstart->SetTag(1);
    b->Click();
    DrueckeKleinenSchalter(klein);
    timerstart->SetTag(tag);
}

void TLogEingabeAM::VonformAusblenden() {
    if (!TimerVonformVisible) {
        TimerVonformVisible = new TTimer(this);
        TimerVonformVisible->SetEnabled(false);
        TimerVonformVisible->SetInterval(3000);
        TimerVonformVisible->OnTimer = [this](TObject*) {
            LEZusatzTrace(u"TLogEingabeAM.TimerVonformVisibleTimer in", 11);
            TimerVonformVisible->SetEnabled(false);
            if (VonForm && !closeverlangt) VonForm->Hide();
            LEZusatzTrace(u"TLogEingabeAM.TimerVonformVisibleTimer out", 12);
        };
    }
    TimerVonformVisible->SetEnabled(false);
    TimerVonformVisible->SetEnabled(true);
}

void TLogEingabeAM::StartePreloads() {
    if (!TimerPreloads) {
        TimerPreloads = new TTimer(this);
        TimerPreloads->SetEnabled(false);
        TimerPreloads->SetInterval(10);
        TimerPreloads->OnTimer = [this](TObject*) {
            TimerPreloads->SetEnabled(false);
            if (closeverlangt) return;
            LEZusatzTrace(u"TLogEingabeAM.timerPreloadsTimer in", 11);
            try {
                if (oPreloadsFkt && oPreloadsFkt->Vorladen(ePreloadsLE)) TimerPreloads->SetEnabled(true);
            } catch (const std::exception&) {
                // A window that could not be made ahead is made when it is first used.
                ProtokolliereAusnahme(u"LE timerPreloadsTimer");
            }
            LEZusatzTrace(u"TLogEingabeAM.timerPreloadsTimer out", 12);
        };
    }
    TimerPreloads->SetEnabled(true);
}
