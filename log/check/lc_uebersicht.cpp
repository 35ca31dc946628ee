// The log check's overview page: the four tiles with their pictures and animations, the tile
// layout (one row or 2 × 2), the embedding of the search window, the start-up timers and the keys.
#include "log/check/lc_uebersicht.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "log/check/lc_abfrage.h"
#include "log/check/lc_modul.h"
#include "log/check/lc_rechts.h"
#include "mainwin/window/program_messages.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/imagecollection.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_animation.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_linksmenue.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TLogCheckForm_Uebersicht." + s, einaus);
}

// Rounds to the nearest whole number, halves away from zero, where a plain cast would cut off:
// 1200 / 3.8 = 315.79 becomes 316.
Integer Rund(double d) { return static_cast<Integer>(std::lround(d)); }

// The drawing lock of a panel, released on every way out; none when an outer step holds it.
using TSperre = TFensterSperre;

// The tile pictures: a magnifier over a row of QSO lines, the frames moving the glass along.
std::unique_ptr<TBitmap> KachelBild(TColor farbe, Integer frame, Integer frames) {
    auto b = std::make_unique<TBitmap>(128, 128);
    TCanvas& c = b->Canvas();
    c.Brush().SetColor(clWhite);
    c.FillRect(TRect(0, 0, 128, 128));
    c.Brush().SetColor(TColor(0xDDDDDD));
    // Gives five grey bars, at y = 20, 38, 56, 74 and 92.
    for (Integer y = 20; y < 110; y += 18) c.FillRect(TRect(14, y, 114, y + 8));
    // Spreads the frames over 60 pixels. With 13 frames, frame 1 lies at 20 + 60 / 12 = 25 and
    // frame 12 at 80. A single picture takes the fixed place 40, which also avoids dividing by
    // zero.
    const Integer x = frames > 1 ? 20 + frame * 60 / (frames - 1) : 40;
    c.Pen().SetColor(farbe);
    c.Pen().SetWidth(6);
    // Without the clear brush the circle would be filled and cover the bars under the glass.
    c.Brush().SetStyle(bsClear);
    c.Ellipse(x, 30, x + 44, 74);
    c.MoveTo(x + 38, 68);
    c.LineTo(x + 56, 90);
    return b;
}

}  // namespace

String LCFeldauswahlCaption(bool kombinationen) {
    return Uebersetze(u"Eingabe") + u": " + Uebersetze(kombinationen ? u"Suchkombinationen" : u"Suchfelder");
}

TLogCheckForm_Uebersicht* TLogCheckForm_Uebersicht::initDirekt(TComponent* aowner, bool VonLabel, TdbProject* logbuch) {
    return new TLogCheckForm_Uebersicht(aowner, VonLabel, logbuch);
}

TLogCheckForm_Uebersicht::TLogCheckForm_Uebersicht(TComponent* aowner, bool VonLabel, TdbProject* logbuch)
    : TqkForm(aowner, false), dbProject(logbuch) {
    Spur(u"FormCreate in", 1);
    SetName(u"LogCheckForm_Uebersicht");
    SetCaption(Uebersetze(u"ausgewählte QSOs"));
    SetHelpContext(kLCUebersichtHilfe);
    // Lets the form see a key before the focused control does, which FormKeyDown needs for F1, F10
    // and Esc.
    SetKeyPreview(true);
    SeitenbildArt = eSeitenbildFensterLCAbfrage;
    SetClientSize(1200, 800);
    Font().SetName(u"Arial");
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnShow = [this](TObject*) { FormShow(); };
    // Closing is not refused here; an active page only carries out its close steps first.
    OnCloseQuery = [this](TObject*, bool& darf) {
        darf = true;
        if (aktiv) DoFormCloseOderHide();
    };

    // All visible content hangs on this one panel, because it is the panel, not the form, that is
    // placed in the main window.
    pForm = Neu<TqkPaintPanel>(this, this, u"pForm");
    pForm->SetBevelOuter(bvNone);
    pForm->SetAlign(alClient);
    // A hidden panel also spares work: panelUebersichtResize leaves at once while pForm is
    // invisible.
    if (KV7Fkt(eKV7FktSpeed)) pForm->SetVisible(false);
    pForm->SetColor(Setups().HintergrundColor_gc(true, eFarbschemaNo));
    pFormUebersicht = Neu<TqkPaintPanel>(this, pForm, u"pFormUebersicht");
    pFormUebersicht->SetBevelOuter(bvNone);
    pFormUebersicht->SetAlign(alClient);
    pFormUebersicht->SetMuster(ePaintPSeiten);
    panelLogCheckTitel = Neu<TqkPaintPanel>(this, pFormUebersicht, u"panelLogCheckTitel");
    panelLogCheckTitel->SetBevelOuter(bvNone);
    panelLogCheckTitel->SetAlign(alTop);
    panelLogCheckTitel->SetHeight(33);
    panelLogCheckTitel->SetColor(clNavy);
    lLogCheckTitel = Neu<TLabel>(this, panelLogCheckTitel, u"lLogCheckTitel");
    lLogCheckTitel->SetCaption(Uebersetze(u"LogCheck - Übersicht"));
    lLogCheckTitel->SetBounds(24, 8, 400, 18);
    lLogCheckTitel->Font().SetColor(clYellow);
    lLogCheckTitel->Font().SetStyle({fsBold});
    lLogCheckTitel->Font().SetHeight(-13);
    lLogCheckTitel->SetTransparent(true);
    panelUebersicht = Neu<TqkPaintPanel>(this, pFormUebersicht, u"panelUebersicht");
    panelUebersicht->SetBevelOuter(bvNone);
    panelUebersicht->SetAlign(alClient);
    panelUebersicht->SetMuster(ePaintPSeiten);
    panelUebersicht->OnResize = [this](TObject*) { panelUebersichtResize(); };
    // Puts every tile back to its normal look when the mouse leaves the area. The tiles are built
    // further down, so their pointers are tested.
    panelUebersicht->OnMouseLeave = [this](TObject*) {
        for (TKachel& k : Kacheln)
            if (k.panel) k.panel->ChangeZustand(ePaintBtnNormal, true, false);
    };
    paneluntenAbfrage = Neu<TqkPaintPanel>(this, panelUebersicht, u"paneluntenAbfrage");
    paneluntenAbfrage->SetAlign(alBottom);
    paneluntenAbfrage->SetHeight(35);
    paneluntenAbfrage->SetVisible(false);

    // Both timers start switched off and stop themselves in their handlers, so each start gives
    // one run.
    TimerPreloads = new TTimer(this);
    TimerPreloads->SetEnabled(false);
    TimerPreloads->SetInterval(1);
    TimerPreloads->OnTimer = [this](TObject*) { TimerPreloadsTimer(); };
    TimerOnShow = new TTimer(this);
    TimerOnShow->SetEnabled(false);
    TimerOnShow->SetInterval(500);
    TimerOnShow->OnTimer = [this](TObject*) { TimerOnShowTimer(); };

    // Must exist before the tiles, as BaueKachel puts their pictures into it.
    ImageCollection1 = new TImageCollection(this);
    BaueKachel(kSchnell, u"Schnellsuche", 13, 150, u"SCHNELLSUCHE",
               u"Der schnellste Weg, um gezielt bestimmte QSOs zu finden und einzelne QSOs zu ändern.");
    BaueKachel(kKomfort, u"Komfortsuche", 9, 150, u"KOMFORT-SUCHE",
               u"QSOs nach verschiedenen Sucheinstellungen auflisten und diese gemeinsam ändern, drucken, "
               u"exportieren oder QSL versenden. Batch-Verarbeitung.");
    BaueKachel(kErstQSO, u"ErstQSOsuche", 21, 50, u"ERST-QSOs FINDEN",
               u"Je nach Suchkriterium die zuerst gearbeiteten QSOs auflisten.");
    BaueKachel(kDuplikate, u"Duplikatsuche", 8, 200, u"DUPLIKATE FINDEN",
               u"QSOs finden, die doppelt im Log vorhanden sind und diese gegebenfalls löschen.");

    // Built even without the side panel, because the page-change callback of the search window
    // sets the check marks of these items without a test.
    MenueFeldauswahl = new TPopupMenu(this);
    menueFeldauswahlSuchfelder = new TMenuItem(this);
    menueFeldauswahlSuchfelder->SetCaption(Uebersetze(u"Suchfelder"));
    menueFeldauswahlSuchfelder->OnClick = [this](TObject*) { menueFeldauswahlSuchfelderClick(); };
    MenueFeldauswahl->Items().Add(menueFeldauswahlSuchfelder);
    menueFeldauswahlSuchkombinationen = new TMenuItem(this);
    menueFeldauswahlSuchkombinationen->SetCaption(Uebersetze(u"Suchkombinationen"));
    menueFeldauswahlSuchkombinationen->OnClick = [this](TObject*) { menueFeldauswahlSuchkombinationenClick(); };
    MenueFeldauswahl->Items().Add(menueFeldauswahlSuchkombinationen);

    // Without this switch both the side panel object and the button stay null, so the methods that
    // use them test for that.
    if (KV7Fkt(eKV7FktRechts)) {
        LogCControlRechtsCtrl = std::make_unique<TLogCControlRechtsCtrl>(this);
        btnFeldauswahl = Neu<TqkBitBtn>(this, this, u"btnFeldauswahl");
        btnFeldauswahl->SetqkMenue(MenueFeldauswahl);
        btnFeldauswahl->SetHeight(Wert2ScreenX(40, eFontFaktorHeight));
        btnFeldauswahl->SetCaption(LCFeldauswahlCaption(false));
        Integer b = Wert2ScreenX(220, eFontFaktorWidth);
        // The button takes at most a third of the main window: where 220 scaled units are 220
        // pixels and the window is 600 wide, it gets 200.
        if (TCustomForm* h = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr) b = std::min(b, h->Width() / 3);
        btnFeldauswahl->SetWidth(b);
        btnFeldauswahl->SetVisible(false);
    }
    // The timers, tiles, menu and button exist by now. The quick search below needs them, since it
    // creates the search window, whose callbacks reach into them.
    forminitok = true;
    // Without the overview setting the quick search comes at once and the tiles are never seen.
    if (!Setups().getWeitere()->LC_mitUebersicht) imgschalterSchnellsucheClick();
    AufrufVonLabel = VonLabel;
    Spur(u"FormCreate out", 2);
}

TLogCheckForm_Uebersicht::~TLogCheckForm_Uebersicht() {
    // Does nothing if the page was already closed, as aktiv is false then.
    PreFormDestroy();
    // The search window takes its panel home from this page's panel before the page's controls go.
    delete Form_abfrage;
    Form_abfrage = nullptr;
    // The animations work on the tile images, which belong to the form and go later, so they are
    // ended first.
    for (TKachel& k : Kacheln) k.animation.reset();
    // The content panel comes home from the main window, so that the window's controls go with it.
    if (pForm && pForm->Parent() != this) pForm->SetParent(this);
    LogCControlRechtsCtrl.reset();
}

// nr indexes the colour, name and tile arrays and must lie between 0 and 3. frames counts the
// still picture too: 9 gives "-00_Basis" and the moving pictures "-01" to "-08".
void TLogCheckForm_Uebersicht::BaueKachel(Integer nr, const String& stamm, Integer frames, Integer intervall,
                                          const String& kopf, const String& bem) {
    static const TColor farben[4] = {TColor(0x2E7D32), TColor(0xC06000), TColor(0x1060A0), TColor(0x3030B0)};
    ImageCollection1->Add(stamm + u"-00_Basis", *KachelBild(farben[nr], 0, 1));
    for (Integer i = 1; i < frames; ++i) {
        String n = IntToStr(i);
        // Two digits are the naming pattern of the moving pictures: 7 becomes "07", while 12 stays
        // as it is.
        if (n.size() < 2) n = u"0" + n;
        ImageCollection1->Add(stamm + u"-" + n, *KachelBild(farben[nr], i, frames));
    }
    // These only form component names, chosen by index; they do not tell which search a tile
    // starts.
    static const char16_t* namen[4] = {u"Fotos", u"QSOListen", u"Export", u"Import"};
    TKachel& k = Kacheln[nr];
    k.panel = Neu<TqkPaintBtnPanel>(this, panelUebersicht, u"panelUebersicht" + String(namen[nr]));
    k.panel->SetBtnMuster(ePaintBtnUebersichtGross);
    k.panel->SetBevelOuter(bvNone);
    k.basis = Neu<TVirtualImage>(this, k.panel, u"virtimgbasis" + String(namen[nr]));
    k.basis->SetImageCollection(ImageCollection1);
    k.basis->SetImageName(stamm + u"-00_Basis");
    k.basis->SetProportional(true);
    k.basis->SetCenter(true);
    k.anim = Neu<TVirtualImage>(this, k.panel, u"virtimganim" + String(namen[nr]));
    k.anim->SetImageCollection(ImageCollection1);
    k.anim->SetProportional(true);
    k.anim->SetCenter(true);
    k.kopf = Neu<TqkPaintBtnPanel>(this, k.panel, u"pUeberschrift" + String(namen[nr]));
    k.kopf->SetBtnMuster(ePaintBtnUebersichtUeberschrift);
    k.kopf->SetBevelOuter(bvNone);
    k.ueberschrift = Neu<TLabel>(this, k.kopf, u"lUeberschrift" + String(namen[nr]) + u"1");
    k.ueberschrift->SetCaption(Uebersetze(kopf));
    k.ueberschrift->Font().SetHeight(-19);
    k.ueberschrift->Font().SetStyle({fsBold});
    k.ueberschrift->SetAutoSize(true);
    k.ueberschrift->SetTransparent(true);
    k.bemerkung = Neu<TLabel>(this, k.panel, u"lUebersichtBem" + String(namen[nr]));
    k.bemerkung->SetCaption(Uebersetze(bem));
    k.bemerkung->SetWordWrap(true);
    k.bemerkung->SetTransparent(true);
    k.bemerkung->Font().SetHeight(-12);
    k.bemerkung->Font().SetColor(TColor(5592405));
    k.bemerkung->SetCursor(crHandPoint);
    // nr is captured by value, as the handler runs long after this call. Heading, text, picture
    // and tile share it, so a click on each of them starts the same search.
    const TNotifyEvent klick = [this, nr](TObject*) { Kachel(nr); };
    k.ueberschrift->OnClick = klick;
    k.bemerkung->OnClick = klick;
    k.basis->OnClick = klick;
    k.panel->OnClick = klick;
    // Gets the number of moving pictures, without the still one. Both images have to exist before
    // this line.
    k.animation = std::make_unique<TqkAnimation>(k.basis, k.anim, stamm, frames - 1, intervall, 0, 0);
    // Until the animation first runs, its image shows the last frame.
    k.anim->SetImageName(k.animation->FrameName(frames - 1));
}

void TLogCheckForm_Uebersicht::Kachel(Integer nr) {
    switch (nr) {
    case kSchnell: imgschalterSchnellsucheClick(); break;
    case kKomfort: imgschalterKomfortsucheClick(); break;
    case kErstQSO: imgschalterErstQSOClick(); break;
    // Stands for the duplicate search and would also catch an unknown number.
    default: imgschalterDuplikateClick(); break;
    }
}

// Without a search window the values are just kept; CreateLCForm hands them over when it builds
// one.
void TLogCheckForm_Uebersicht::initMitDaten(bool VonLabel, TdbProject* logbuch) {
    AufrufVonLabel = VonLabel;
    dbProject = logbuch;
    if (Form_abfrage) Form_abfrage->initMitDaten(VonLabel, logbuch);
}

void TLogCheckForm_Uebersicht::SetAktiv(bool a) {
    aktiv = a;
    // Keeps both windows in step. A search window created later copies the flag in CreateLCForm.
    if (Form_abfrage) Form_abfrage->aktiv = a;
}

bool TLogCheckForm_Uebersicht::IstKlassisch() const {
    // Without a search window the classic page counts as chosen, and HideHaupttab stores that for
    // the logbook.
    return !Form_abfrage || Form_abfrage->pcLC->ActivePage() == Form_abfrage->psklassisch;
}

// Visible is the panel's own flag, while Showing also needs its parents to be visible: on a parked
// page the first can be true and the second false.
bool TLogCheckForm_Uebersicht::KachelnGezeigt() const { return pFormUebersicht->Visible() && pFormUebersicht->Showing(); }

// The side panel belongs to the window in which the content lies. This form answers for itself
// only when there is no suitable main window.
TqkForm* TLogCheckForm_Uebersicht::GetSkalForm() {
    if (oProgrammFkt)
        if (auto* f = dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm())) return f;
    return this;
}

// --- the search window ----------------------------------------------------------------------

void TLogCheckForm_Uebersicht::CreateLCForm() {
    // Called by the preload timer and by each tile click; only the first call builds the window.
    // It does not show anything yet.
    if (Form_abfrage) return;
    Form_abfrage = TLogCheckForm_Abfrage::initDirekt(this, AufrufVonLabel, dbProject);
    // The callbacks are set before PostFormCreate, so that events raised during that step already
    // reach the overview.
    Form_abfrage->BeiAbfrage = [this] { ZeigeAbfrage(); };
    Form_abfrage->BeiUebersicht = [this] {
        UmschaltungUebersicht(true);
        if (btnFeldauswahl) btnFeldauswahl->SetVisible(false);
        AktualisiereRechts();
    };
    // frei is true for the search combinations. Caption and check marks follow the page, whether
    // the menu or the search window changed it.
    Form_abfrage->BeiSeitenwechsel = [this](bool frei) {
        if (btnFeldauswahl) btnFeldauswahl->SetCaption(LCFeldauswahlCaption(frei));
        menueFeldauswahlSuchfelder->SetChecked(!frei);
        menueFeldauswahlSuchkombinationen->SetChecked(frei);
    };
    Form_abfrage->PostFormCreate();
    // The search window may be created long after the page became active, so it missed the earlier
    // SetAktiv.
    Form_abfrage->aktiv = aktiv;
    Form_abfrage->AnpassungNachZoom(false);
    pForm->Invalidate();
}

// Moves the search panel out of its own form into this page, once. It is hidden before the move,
// so it does not flash up, and it stays hidden behind the tiles until ZeigeAbfrage swaps the two.
void TLogCheckForm_Uebersicht::LadeLCForm() {
    CreateLCForm();
    if (Form_abfrage->pFormLogcheck->Parent() != pForm) {
        Form_abfrage->pFormLogcheck->SetVisible(false);
        Form_abfrage->pFormLogcheck->SetParent(pForm);
    }
    Form_abfrage->pFormLogcheck->SendToBack();
}

void TLogCheckForm_Uebersicht::ZeigeAbfrage() {
    // The search window can report while its panel still lies in its own form; there is nothing to
    // swap then.
    if (!Form_abfrage || Form_abfrage->pFormLogcheck->Parent() != pForm) return;
    {
        // The swap happens under the drawing lock, and the block releases it before the side panel
        // is brought up to date.
        TSperre sperre(pForm, allwindowlocked, u"TLogCheckForm_Uebersicht.ZeigeAbfrage");
        pFormUebersicht->SetVisible(false);
        Form_abfrage->pFormLogcheck->SetVisible(true);
        Form_abfrage->pFormLogcheck->SetAlign(alClient);
        pForm->Realign();
    }
    Form_abfrage->TimerOnShow->SetEnabled(true);
    AktualisiereRechts();
}

// Loads the panel and picks entry 0 of the search window's left menu; making the panel visible is
// the task of ZeigeAbfrage. The other tiles do the same with entry 1 for the comfort search, 2 for
// the first QSOs and 3 for the duplicates.
void TLogCheckForm_Uebersicht::imgschalterSchnellsucheClick() {
    TSperre sperre(pForm, allwindowlocked, u"TLogCheckForm_Uebersicht.imgschalterSchnellsucheClick");
    LadeLCForm();
    Form_abfrage->LinksMenue->setAktuell_(0);
}

void TLogCheckForm_Uebersicht::imgschalterKomfortsucheClick() {
    TSperre sperre(pForm, allwindowlocked, u"TLogCheckForm_Uebersicht.imgschalterKomfortsucheClick");
    LadeLCForm();
    Form_abfrage->LinksMenue->setAktuell_(1);
}

void TLogCheckForm_Uebersicht::imgschalterErstQSOClick() {
    TSperre sperre(pForm, allwindowlocked, u"TLogCheckForm_Uebersicht.imgschalterErstQSOClick");
    LadeLCForm();
    Form_abfrage->LinksMenue->setAktuell_(2);
}

void TLogCheckForm_Uebersicht::imgschalterDuplikateClick() {
    TSperre sperre(pForm, allwindowlocked, u"TLogCheckForm_Uebersicht.imgschalterDuplikateClick");
    LadeLCForm();
    Form_abfrage->LinksMenue->setAktuell_(3);
    // One pixel more changes the panel's size and so makes its contents arrange themselves again.
    // AnpassungNachZoom uses the same step.
    pForm->SetWidth(pForm->Width() + 1);
}

void TLogCheckForm_Uebersicht::UmschaltungUebersicht(bool an) {
    // With the search panel in place, exactly one of the two views is made visible. The entry -1
    // leaves no search selected in the left menu, so a later tile click is a real change.
    if (Form_abfrage && Form_abfrage->pFormLogcheck->Parent() == pForm) {
        TSperre sperre(pForm, allwindowlocked, u"TLogCheckForm_Uebersicht.UmschaltungUebersicht");
        pFormUebersicht->SetVisible(an);
        Form_abfrage->pFormLogcheck->SetVisible(!an);
        if (an) Form_abfrage->LinksMenue->setAktuell_(-1);
        pForm->Realign();
        // The window may have changed its size while the tiles were hidden.
        if (an) panelUebersichtResize();
        return;
    }
    imgschalterSchnellsucheClick();
}

// --- timers, side panel and keys ----------------------------------------------------------------

void TLogCheckForm_Uebersicht::TimerPreloadsTimer() {
    // Stopped first, so a slow creation cannot be started a second time by the same timer. After
    // this step the first tile click only has to move the panel.
    TimerPreloads->SetEnabled(false);
    Spur(u"LC TimerZuvuzevPreloadsTimer in", 1);
    CreateLCForm();
    Spur(u"LC TimerZuvuzevPreloadsTimer out", 2);
}

void TLogCheckForm_Uebersicht::TimerOnShowTimer() {
    TimerOnShow->SetEnabled(false);
    AktualisiereRechts();
    if (eNebenFkt == eNebenFkt_OeffneRechts) {
        OeffneRechts(sNebenFktParam);
    } else if (eNebenFkt == eNebenFkt_TextParam) {
        // The wanted search arrives as translated text and is compared with the captions
        // NebenFunktionen stored. A text equal to c[3] starts the duplicate search. If the
        // captions are still empty, no text matches and the tiles stay.
        const std::array<String, 5>& c = LCNebenFunktionCaptions();
        if (!sNebenFktParam.empty()) {
            if (sNebenFktParam == c[1]) imgschalterSchnellsucheClick();
            else if (sNebenFktParam == c[2]) imgschalterKomfortsucheClick();
            else if (sNebenFktParam == c[3]) imgschalterDuplikateClick();
            else if (sNebenFktParam == c[4]) imgschalterErstQSOClick();
        }
    }
    // Cleared because the timer is started again later, for example by UebersichtUmschalten, and
    // would otherwise repeat the search.
    eNebenFkt = eNebenFkt_None;
    sNebenFktParam.clear();
}

void TLogCheckForm_Uebersicht::AktualisiereRechts() {
    if (!KV7Fkt(eKV7FktRechts) || !LogCControlRechtsCtrl) return;
    // The field choice is of use only while the search panel is shown here and the duplicate
    // option is off.
    const bool sichtbar = btnFeldauswahl && Form_abfrage && Form_abfrage->pFormLogcheck->Visible() &&
                          Form_abfrage->pFormLogcheck->Parent() == pForm && !Form_abfrage->eduplikate->Checked();
    // Beside the panel's switch only while it can be used (an empty place otherwise).
    LogCControlRechtsCtrl->ShowZusatzRechts(sichtbar ? btnFeldauswahl : nullptr);
    if (TqkForm* s = GetSkalForm()) s->AktualisiereRechtsCtrl();
    LogCControlRechtsCtrl->ZeichneBtnFeldauswahl(btnFeldauswahl);
    // Set last, after the side panel has been rebuilt and the button painted in its normal state.
    if (btnFeldauswahl) btnFeldauswahl->SetVisible(sichtbar);
}

void TLogCheckForm_Uebersicht::DoFormInitRechtsCtrl() {
    if (!KV7Fkt(eKV7FktRechts) || !aktiv || !LogCControlRechtsCtrl) return;
    // The panel must be attached to its window before its controls can be built.
    LogCControlRechtsCtrl->init(GetSkalForm());
    LogCControlRechtsCtrl->EinstellungenRechts();
}

void TLogCheckForm_Uebersicht::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    // Unlike DoFormInitRechtsCtrl this does not ask for aktiv.
    if (!KV7Fkt(eKV7FktRechts) || !LogCControlRechtsCtrl) return;
    LogCControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
}

void TLogCheckForm_Uebersicht::menueFeldauswahlSuchfelderClick() {
    if (!Form_abfrage) return;
    // A page set in code raises no change event, so pcLCChange is called directly. It is also
    // called by the other menu item.
    Form_abfrage->pcLC->SetActivePage(Form_abfrage->psklassisch);
    Form_abfrage->pcLCChange();
}

void TLogCheckForm_Uebersicht::menueFeldauswahlSuchkombinationenClick() {
    if (!Form_abfrage) return;
    Form_abfrage->pcLC->SetActivePage(Form_abfrage->psFrei);
    Form_abfrage->pcLCChange();
    Form_abfrage->TimerpanelLogCheckAbfrageInnenResizeTimer();
}

void TLogCheckForm_Uebersicht::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    // The search window hears the key first while its panel is shown; on the tile page it has
    // no part in F10 and Esc.
    if (Form_abfrage && Form_abfrage->pFormLogcheck->Parent() == pForm && Form_abfrage->pFormLogcheck->Visible())
        Form_abfrage->FormKeyDown(Sender, Key, Shift);
    // A key set to 0 has been used up by the search window, so F1 or Esc must not act a second
    // time.
    if (Key == 0) return;
    if (Key == VK_F1) {
        Key = 0;
        if (!Application->HelpContext(kLCHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
        return;
    }
    if (Key == VK_F10) {
        // The start button lies behind the tiles: nothing to start.
        Key = 0;
        return;
    }
    if (Key != VK_ESCAPE) return;
    // Esc is used up whatever the answer to the question, so it does not reach the focused
    // control.
    Key = 0;
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"LogCheck verlassen?"), true)) return;
    // On the main tab the page is not closed directly: the message is only posted, so this key
    // handler has finished before the main window hides the module. A page in its own window
    // closes itself.
    if (oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(pForm)) oProgrammFkt->HauptwinPostMessage(WMHideall, 0, 0);
    else Close();
}

// Runs when the form itself is shown; on the main tab ZeigeAufHaupttab sets the active state
// instead. An asking form hidden here is shown again by DoFormCloseOderHide.
void TLogCheckForm_Uebersicht::FormShow() {
    UnterdrueckeFlackern(false, false);
    if (VonForm && Setups().getAnimation()->HauptfensterWegbeiLE) VonForm->Hide();
    aktiv = true;
    SetRechtsCtrlAktiv();
    AktualisiereRechts();
}

void TLogCheckForm_Uebersicht::DoFormCloseOderHide() {
    // The search window closes first, while it still counts as active, since SetAktiv clears the
    // flag in both.
    if (Form_abfrage) Form_abfrage->DoFormCloseOderHide();
    SetAktiv(false);
    if (VonForm) VonForm->Show();
}

void TLogCheckForm_Uebersicht::PreFormDestroy() {
    // Makes repeated calls harmless: the module calls this before the delete and the destructor
    // calls it again. After the first close aktiv is false.
    if (!aktiv) return;
    DoFormCloseOderHide();
    if (Form_abfrage) Form_abfrage->PreFormDestroy();
}

// --- zoom and tile layout --------------------------------------------------------------------

void TLogCheckForm_Uebersicht::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    // An inactive page only notes that a zoom is due, unless erzwingen is set. That is why the
    // page has to be active before the module calls this.
    if (!erzwingen && !aktiv) {
        Form_anpassungnachzoomvorgemerkt = true;
        return;
    }
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    {
        TSperre sperre(pForm, allwindowlocked, u"TLogCheckForm_Uebersicht.AnpassungNachZoom");
        if (btnFeldauswahl) {
            Integer b = Wert2ScreenX(220, eFontFaktorWidth);
            if (TCustomForm* h = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr)
                b = std::min(b, h->Width() / 3);
            btnFeldauswahl->SetWidth(b);
            btnFeldauswahl->SetHeight(Wert2ScreenX(40, eFontFaktorHeight));
        }
        // Passes false, so the search window decides for itself whether it adapts now.
        if (Form_abfrage) Form_abfrage->AnpassungNachZoom(false);
    }
    // A visible panel is nudged by a pixel and laid out. A hidden one is shown with keinResize
    // set, so that becoming visible does not start a layout of its own, and is then laid out once.
    if (pForm->Visible()) {
        pForm->SetWidth(pForm->Width() + 1);
        panelUebersichtResize();
    } else {
        keinResize = true;
        pForm->SetVisible(true);
        keinResize = false;
        panelUebersichtResize();
    }
}

void TLogCheckForm_Uebersicht::panelUebersichtResize() {
    if (keinResize) return Spur(u"panelUebersichtResize out (keinresize)", 0);
    if (!pForm->Visible()) return Spur(u"panelUebersichtResize out (unsichtbar)", 0);
    if (!aktiv) return Spur(u"panelUebersichtResize out (nicht aktiv)", 0);
    // Moving the tiles can raise OnResize again in the middle of the layout; the flag ends such a
    // nested call. Ende resets it on every way out, or no later resize would get through.
    if (inpaneluebersichtresize) return Spur(u"panelUebersichtResize out (inpaneluebersichtresize)", 0);
    inpaneluebersichtresize = true;
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{inpaneluebersichtresize};
    TSperre sperre(pForm, allwindowlocked, u"TLogCheckForm_Uebersicht.panelUebersichtResize");
    LayoutKacheln();
    // LayoutKacheln places only the still pictures, so the animations are told after it.
    for (TKachel& k : Kacheln)
        if (k.animation) k.animation->Resize();
}

void TLogCheckForm_Uebersicht::LayoutKacheln() {
    ++Kachellaeufe;
    const Integer W = panelUebersicht->Width(), H = panelUebersicht->Height();
    // A panel without area has nothing to divide. It occurs before the first alignment.
    if (W <= 0 || H <= 0) return;
    // One percent of the width is the gap unit. A width of 1200 gives p = 12 and tw = 316; a
    // height of 700 gives th = 538.
    const Integer p = Rund(W / 100.0);
    const Integer tw = Rund(W / 3.8);
    Integer th = Rund(H / 1.3);
    // A low window keeps 350 pixels of tile height if it has them: for H = 400 the 308 become 350,
    // for H = 300 the tiles fill all 300.
    if (th < 350) th = std::min<Integer>(H, 350);
    auto wx = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorWidth); };
    auto wy = [this](Integer v) { return Wert2ScreenX(v, eFontFaktorHeight); };

    // Fonts of every tile, copied from the first-QSO tile.
    const Integer kopfFont = RemFontX(1.6, nullptr), bemFont = RemFontX(1.0, nullptr);
    // The sizes start from the base values in each pass, so the enlargement further down does not
    // add up from one resize to the next.
    for (TKachel& k : Kacheln) {
        k.ueberschrift->Font().SetSize(kopfFont);
        k.ueberschrift->Font().SetStyle({fsBold});
        k.bemerkung->Font().SetSize(bemFont);
        k.bemerkung->Font().SetName(Font().Name());
    }
    TLabel* messen = Kacheln[kKomfort].ueberschrift;
    // Switching AutoSize off and on makes the label measure itself with the font just set. Its
    // height is then used for all four headings.
    messen->SetAutoSize(false);
    messen->SetAutoSize(true);
    const Integer lh = std::max<Integer>(1, messen->Height()), lw = messen->Width();
    // Compact means that the comfort heading no longer fits into a tall tile. With lw = 200 and no
    // scaling the limit is 210: a width of 760 gives tw = 200 and the 2 × 2 layout.
    Kompakt = tw < wx(10) + lw;

    double kopfBreite = 1.2, kopfHoehe = 1.8;
    Integer randTeiler = 20;
    // The commas join three assignments into one statement, so all of them depend on the
    // condition. Unscaled, tw = 316 is below 320 and already takes these tighter values.
    if (Kompakt || tw < wx(320)) randTeiler = 40, kopfBreite = 1.05, kopfHoehe = 1.2;
    // Wide tiles get larger type in proportion: unscaled, tw = 540 gives f = 1.2 and turns size 20
    // into 24.
    if (!Kompakt && tw > wx(450)) {
        const double f = double(tw) / wx(450);
        for (TKachel& k : Kacheln) {
            k.ueberschrift->Font().SetSize(Rund(kopfFont * f));
            k.bemerkung->Font().SetSize(Rund(bemFont * f));
        }
    }

    TKachel &s = Kacheln[kSchnell], &ko = Kacheln[kKomfort], &e = Kacheln[kErstQSO], &d = Kacheln[kDuplikate];
    // Centres the tiles vertically: (700 - 538) / 2 = 81.
    const Integer top = Rund((H - th) / 2.0);
    if (Kompakt) {
        // For 760 × 500, p is 8, th 385, bw 345 and bh 189. The columns start at 32 and 393 and
        // end at 738, within the width.
        const Integer bw = Rund(W / 2.2), bh = Rund((th - p) / 2.0);
        s.panel->SetBounds(4 * p, top, bw, bh);
        d.panel->SetBounds(4 * p + bw + 2 * p, top, bw, bh);
        e.panel->SetBounds(4 * p, top + bh + p, bw, bh);
        ko.panel->SetBounds(4 * p + bw + 2 * p, top + bh + p, bw, bh);
    } else {
        s.panel->SetBounds(4 * p, top, tw, th);
        ko.panel->SetBounds(4 * p + tw + 2 * p, top, tw, th);
        // For 1200 × 700 the tall tiles start at 48 and 388. The third column starts at 728, is
        // 400 wide and ends at 1128; its two tiles are 263 high and share the height th with a gap
        // of p.
        const Integer el = ko.panel->Left() + tw + 2 * p, ew = Rund(W / 3.0), eh = Rund((th - p) / 2.0);
        e.panel->SetBounds(el, top, ew, eh);
        d.panel->SetBounds(el, top + eh + p, ew, eh);
    }

    // Inner arrangement: half tiles side by side (picture left or right), tall tiles stacked.
    const Integer seite = std::max<Integer>(1, std::min(e.panel->Width() / 2, e.panel->Height()));
    // Each pass sets every position anew, because a tile can change between tall and half when
    // Kompakt changes. The side length of the half tiles' pictures comes from the first-QSO tile,
    // for example min(400 / 2, 263) = 200.
    for (Integer i = 0; i < 4; ++i) {
        TKachel& k = Kacheln[i];
        const Integer kw = k.panel->Width(), kh = k.panel->Height();
        const Integer rand = std::max<Integer>(1, kw / randTeiler);
        const Integer ueW = Rund((rand + k.ueberschrift->Width()) * kopfBreite);
        const Integer ueH = Rund(lh * kopfHoehe);
        const bool halb = Kompakt || i == kErstQSO || i == kDuplikate;
        // In the compact layout both tiles of the left column have the picture on the left and
        // both of the right column on the right, so the pictures stand at the outer edges.
        const bool bildLinks = i == kErstQSO || (Kompakt && i == kSchnell);
        k.ueberschrift->SetLeft(rand);
        // Centres the heading in its strip: with lh = 30 and factor 1.8 the strip is 54 high and
        // the label starts at 54 - 30 - 12 = 12.
        k.ueberschrift->SetTop(std::max<Integer>(0, ueH - lh - Rund(lh * (kopfHoehe - 1) / 2)));
        k.bemerkung->SetAlignment(taLeftJustify);
        if (halb) {
            // The picture's lower edge goes wy(20) beyond that of the tile when seite is used in
            // full: unscaled, 263 - 200 + 20 = 83 is the top and 283 the bottom.
            const Integer bildTop = kh - seite + wy(20);
            const Integer bildLeft = bildLinks ? (i == kErstQSO ? wx(5) : wx(10)) : kw - seite - wx(10);
            k.basis->SetBounds(bildLeft, bildTop, seite, seite);
            // A low first-QSO tile moves its heading up to leave room for the text: with lh = 30
            // from 15 to 8.
            const Integer kopfTop = (i == kErstQSO && kh < wy(250)) ? std::max<Integer>(lh / 10, 8) : lh / 2;
            const Integer kopfLeft = bildLinks ? std::max<Integer>(0, kw - ueW - 3) : 3;
            k.kopf->SetBounds(kopfLeft, kopfTop, std::min(ueW, kw - 6), ueH);
            Integer bl, br;
            if (bildLinks) {
                // The text starts right of both the picture and the heading's inner edge,
                // whichever lies further right.
                bl = std::max(kopfLeft + rand, bildLeft + seite + wx(5));
                br = kw - kw / 20;
            } else {
                bl = rand;
                // The text ends with the heading or just before the picture, whichever comes
                // first.
                br = std::min(bl + ueW - kw / 20, bildLeft - wx(5));
            }
            const Integer bt = kopfTop + ueH + kh / 10;
            // The lower limits keep width and height positive when the tile is too small for its
            // parts.
            k.bemerkung->SetBounds(bl, bt, std::max<Integer>(20, br - bl), std::max<Integer>(10, kh - bt - 5));
        } else {
            // Centres heading plus padding: a tile of 316 with a heading of 200 gives (316 - 220)
            // / 2 = 48, and the strip becomes 220 wide.
            const Integer kopfLeft = std::max<Integer>(0, (kw - k.ueberschrift->Width() - wx(20)) / 2);
            const Integer kopfTop = kh * 2 / 24;
            k.kopf->SetBounds(kopfLeft, kopfTop, std::min(kw - 2 * kopfLeft, std::max(ueW, kw - 2 * kopfLeft)), ueH);
            k.ueberschrift->SetLeft(wx(10));
            // Heading, text and picture are stacked from the top. With kh = 538 and ueH = 36 the
            // text starts at 44 + 36 + 22 = 102 and is 112 high. The picture takes the rest, from
            // 214 down to 10 pixels above the lower edge when unscaled.
            const Integer bt = kopfTop + ueH + kh / 24;
            const Integer bh = std::max<Integer>(lh * 2, kh * 5 / 24);
            k.bemerkung->SetAlignment(taCenter);
            k.bemerkung->SetBounds(wx(10), bt, std::max<Integer>(20, kw - 2 * wx(10)), bh);
            const Integer bildTop = bt + bh;
            k.basis->SetBounds(wx(20), bildTop, std::max<Integer>(1, kw - 2 * wx(20)), std::max<Integer>(1, kh - bildTop - wy(10)));
        }
    }
}
