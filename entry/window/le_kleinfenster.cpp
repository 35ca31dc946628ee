// The small-window column beside the entry fields: the card panel with the cards of the small map,
// the satellites, the cluster lines, the flag, the country information and the station's picture
// from the picture exchange, the buttons that pick a card, and the map button "F3" of the button
// bar. The cards' content comes from the map, satellite and cluster parts.
#include "entry/window/logeingabe.h"

#include "core/facade/program_facade.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"

#include <algorithm>

namespace {

constexpr Integer kKleinGruppe = 77;  // the group index of the four small-window buttons


// The window owns the button, `parent` only places it. Its edge is 25 scaled by the font's width
// factor. `top` and the height are starting values: outside the Easy layout
// panelmitteKleineFensterResize spreads the four buttons over the column's height.
TSpeedButton* Knopf(TLogEingabeAM& w, TWinControl* parent, const char16_t* name, const char16_t* caption,
                    const char16_t* hint, const char16_t* bild, Integer top) {
    auto* b = new TSpeedButton(&w);
    b->SetName(String(name));
    b->SetParent(parent);
    b->SetHint(Uebersetze(hint));
    b->SetShowHint(true);
    b->SetGroupIndex(kKleinGruppe);
    b->SetAllowAllUp(true);  // the layout releases the others itself
    b->SetFlat(true);
    const Integer g = w.Wert2ScreenX(25, eFontFaktorWidth);
    b->SetBounds(2, top, g, g);
    // A picture button; the letter only where no picture is at hand.
    if (oLayout)
        LayoutObjekt().SetBtnImagesUndName(b, bild, 20, u"", u"", u"", u"", false);
    else
        b->SetCaption(caption);
    return b;
}

TLESat* Sat(TLogEingabeAM& w) { return w.LEControlSat.get(); }

// The country information card: country, population, language, web address, and the partner's
// local time with the button to the country window.
void BaueLandinfoKarte(TLogEingabeAM& w) {
    TPanel* p = w.FensterKleinLandinfo;
    p->SetColor(clBtnFace);
    // With automatic sizing off, a label keeps the width given here however long its text is; the
    // four full-width lines get theirs from the resize handler below.
    auto label = [&](const char16_t* name, Integer links, Integer top, Integer breite) {
        auto* l = new TLabel(&w);
        l->SetName(String(name));
        l->SetParent(p);
        l->SetAutoSize(false);
        l->SetBounds(links, top, breite, 16);
        l->SetCaption(String());
        l->SetShowHint(true);
        return l;
    };
    w.llandinfo1 = label(u"llandinfo1", 4, 2, 218);
    w.llandinfo1->Font().SetStyle(fsBold);
    w.llandinfo6 = label(u"llandinfo6", 4, 20, 218);
    w.llandinfo8 = label(u"llandinfo8", 4, 38, 218);
    w.llandinfo9 = label(u"llandinfo9", 4, 56, 218);
    w.llandinfo10 = label(u"llandinfo10", 4, 78, 120);
    w.llandinfo11 = label(u"llandinfo11", 126, 78, 40);
    w.btnLELandinfo2 = new TButton(&w);
    w.btnLELandinfo2->TComponent::SetName(u"btnLELandinfo2");
    w.btnLELandinfo2->SetParent(p);
    w.btnLELandinfo2->SetCaption(u">>");
    w.btnLELandinfo2->SetBounds(186, 74, 34, 24);
    w.btnLELandinfo2->SetEnabled(false);
    // The lines take the card's width; ">>" keeps to its right edge.
    p->OnResize = [&w, p](TObject*) {
        // A card 226 wide gives lines of 218, which is the width they are built with; a very
        // narrow card still leaves them 40.
        const Integer breite = std::max<Integer>(40, p->ClientWidth() - 8);
        for (TLabel* l : {w.llandinfo1, w.llandinfo6, w.llandinfo8, w.llandinfo9}) l->SetWidth(breite);
        // The button never slides over llandinfo11, which ends at 126 + 40 = 166. A card 226 wide
        // puts it at 226 - 34 - 4 = 188; at 200 the sum would be 162, so 166 holds.
        w.btnLELandinfo2->SetLeft(std::max<Integer>(w.llandinfo11->Left() + w.llandinfo11->Width(),
                                                    p->ClientWidth() - w.btnLELandinfo2->Width() - 4));
    };
}

// The picture-exchange card: the station's picture and the button that closes the card.
void BaueBildertauschKarte(TLogEingabeAM& w) {
    w.pFensterKleinBildertauschOP = LEPanelNeu(w, w.FensterKleinBildertauschOP, u"pFensterKleinBildertauschOP", alClient);
    w.imagemitterechtsBildertauschOP_ = new TImage(&w);
    w.imagemitterechtsBildertauschOP_->SetName(u"imagemitterechtsBildertauschOP_");
    w.imagemitterechtsBildertauschOP_->SetParent(w.pFensterKleinBildertauschOP);
    w.imagemitterechtsBildertauschOP_->SetAlign(alClient);
    w.btnimageBildertauschOPschliessen_ = new TButton(&w);
    w.btnimageBildertauschOPschliessen_->TComponent::SetName(u"btnimageBildertauschOPschliessen_");
    w.btnimageBildertauschOPschliessen_->SetParent(w.FensterKleinBildertauschOP);
    w.btnimageBildertauschOPschliessen_->SetCaption(u"x");
    w.btnimageBildertauschOPschliessen_->SetHint(Uebersetze(u"Bild schließen"));
    w.btnimageBildertauschOPschliessen_->SetShowHint(true);
    // Only a starting place: UpdateBildertauschOP moves the button to the lower right corner
    // whenever it shows a picture.
    w.btnimageBildertauschOPschliessen_->SetBounds(0, 0, 20, 20);
    // The picture's panel fills the same parent, so the button has to lie above it to be seen and
    // clicked.
    w.btnimageBildertauschOPschliessen_->BringToFront();
    w.btnimageBildertauschOPschliessen_->OnClick = [&w](TObject* s) { w.btnimageBildertauschOPschliessenClick(s); };
}

}  // namespace

// The window becomes the owner and so frees the panel; `parent` decides only where it appears.
TPanel* LEPanelNeu(TLogEingabeAM& w, TWinControl* parent, const char16_t* name, TAlign align) {
    auto* p = new TPanel(&w);
    p->SetName(String(name));
    p->SetParent(parent);
    p->SetAlign(align);
    p->SetBevelOuter(bvNone);
    // Cleared after SetName, because in the VCL naming a control can also set its caption, and the
    // panel would then show its own name.
    p->SetCaption(String());
    return p;
}

// Needs btnDatum to exist with its parent, since "F3" is placed beside it. The cards must all be
// made before ZeigeKleineKarte picks one, and the closing resize call needs both the buttons and
// the card panel.
void BaueKleineFenster(TLogEingabeAM& w) {
    // The column may already sit in the middle strip of the layout; else it is the editor's right edge.
    w.panelmitteKleineFenster = dynamic_cast<TPanel*>(w.FindComponent(u"panelmitteKleineFenster"));
    // The new column goes into the first parent found: panelMitteDaten, then panelQSOunten, then
    // paneleditor. Only a column made here gets the width 263; one that was already there keeps
    // its own.
    if (!w.panelmitteKleineFenster) {
        auto* mitte = dynamic_cast<TWinControl*>(w.FindComponent(u"panelMitteDaten"));
        if (!mitte) mitte = dynamic_cast<TWinControl*>(w.FindComponent(u"panelQSOunten"));
        w.panelmitteKleineFenster = LEPanelNeu(w, mitte ? mitte : w.paneleditor, u"panelmitteKleineFenster", alRight);
        w.panelmitteKleineFenster->SetWidth(263);
    }
    w.panelmitteKleineFenster->OnResize = [&w](TObject*) { w.panelmitteKleineFensterResize(); };

    // The buttons stand in a column at the left; the cards fill the rest.
    TPanel* knoepfe = w.panelmitteKleineFenster;
    w.btnLEKarteKlein = Knopf(w, knoepfe, u"btnLEKarteKlein", u"K", u"kleine Karte", u"LE\\LEkleinKarte", 0);
    w.btnLEFlaggeKlein = Knopf(w, knoepfe, u"btnLEFlaggeKlein", u"F", u"Flagge", u"LE\\LEkleinFlagge", 28);
    w.btnLESatKlein = Knopf(w, knoepfe, u"btnLESatKlein", u"S", u"Satelliten", u"LE\\LEkleinSat", 56);
    w.btnLEClusterklein = Knopf(w, knoepfe, u"btnLEClusterklein", u"C", u"Cluster", u"LE\\LEkleinCluster", 84);
    // Marks the starting choice without running the click handler, which is not yet assigned; the
    // matching card is brought up further down by ZeigeKleineKarte.
    w.btnLEFlaggeKlein->SetDown(true);
    w.btnLEKarteKlein->OnClick = [&w](TObject* s) { w.btnLEKarteKleinClick(s); };
    w.btnLEFlaggeKlein->OnClick = [&w](TObject* s) { w.btnLEFlaggeKleinClick(s); };
    w.btnLESatKlein->OnClick = [&w](TObject* s) { w.btnLESatKleinClick(s); };
    w.btnLEClusterklein->OnClick = [&w](TObject* s) { w.btnLEClusterkleinClick(s); };

    w.cardpanelKleineFensterUG = LEPanelNeu(w, w.panelmitteKleineFenster, u"cardpanelKleineFensterUG", alNone);
    // Unaligned on purpose of the resize handler, which sets only this panel's width; left, top
    // and height stay as given here. The cards inside fill it through alClient.
    w.cardpanelKleineFensterUG->SetBounds(34, 2, 226, 108);
    w.cardpanelKleineFenster_ = LEPanelNeu(w, w.cardpanelKleineFensterUG, u"cardpanelKleineFenster_", alClient);
    w.FensterKleinKarte = LEPanelNeu(w, w.cardpanelKleineFenster_, u"FensterKleinKarte", alClient);
    w.FensterKleinSat = LEPanelNeu(w, w.cardpanelKleineFenster_, u"FensterKleinSat", alClient);
    w.pFensterKleinSat = LEPanelNeu(w, w.FensterKleinSat, u"pFensterKleinSat", alClient);
    w.FensterKleinFlagge = LEPanelNeu(w, w.cardpanelKleineFenster_, u"FensterKleinFlagge", alClient);
    w.pFensterKleinFlagge = LEPanelNeu(w, w.FensterKleinFlagge, u"pFensterKleinFlagge", alClient);

    // The cluster card: 15 lines of the small spot list; a double click takes a line's spot over.
    w.FensterKleinCluster = LEPanelNeu(w, w.cardpanelKleineFenster_, u"FensterKleinCluster", alClient);
    w.pFensterKleinCluster = LEPanelNeu(w, w.FensterKleinCluster, u"pFensterKleinCluster", alClient);
    w.pFensterKleinCluster->SetColor(RGB(231, 254, 224));
    w.pFensterKleinCluster->SetParentBackground(false);
    for (size_t i = 0; i < w.lcluster.size(); ++i) {
        auto* l = new TLabel(&w);
        // Names count from 1 while the index counts from 0: i = 3 gives lcluster4_ at top 2 + 3 *
        // 15 = 47. The fixed width of 400 goes beyond the card, so the end of a long line is cut
        // off by the card's edge.
        l->SetName(u"lcluster" + IntToStr(Integer(i) + 1) + u"_");
        l->SetParent(w.pFensterKleinCluster);
        l->SetBounds(2, 2 + Integer(i) * 15, 400, 15);
        l->SetAutoSize(false);
        l->Font().SetName(u"Courier New");
        l->Font().SetSize(8);
        l->SetCaption(i == 0 ? Uebersetze(u" nicht initialisiert...") : String());
        // The label is captured, not its text, so the double click hands over whatever line stands
        // there at that moment.
        l->OnDblClick = [&w, l](TObject*) { w.ClusterUebernahme(l->Caption(), false); };
        w.lcluster[i] = l;
    }
    w.pFensterKleinCluster->OnResize = [&w](TObject* s) { w.pFensterKleinClusterResize(s); };
    w.FensterKleinLandinfo = LEPanelNeu(w, w.cardpanelKleineFenster_, u"FensterKleinLandinfo", alClient);
    BaueLandinfoKarte(w);
    w.FensterKleinBildertauschOP = LEPanelNeu(w, w.cardpanelKleineFenster_, u"FensterKleinBildertauschOP", alClient);
    BaueBildertauschKarte(w);
    // The panels are created visible and all fill the same area; this call leaves just the flag
    // card showing, in step with the button pressed above.
    w.ZeigeKleineKarte(w.FensterKleinFlagge);

    // "F3" in the button bar, after the date button.
    w.btnLEKarte = new TqkBitBtn(&w);
    w.btnLEKarte->TComponent::SetName(u"btnLEKarte");
    w.btnLEKarte->SetParent(w.btnDatum->Parent());
    w.btnLEKarte->SetCaption(u"F3");
    w.btnLEKarte->SetHint(Uebersetze(u"Karte"));
    w.btnLEKarte->SetShowHint(true);
    w.btnLEKarte->SetBounds(w.btnDatum->Left() + w.btnDatum->Width(), w.btnDatum->Top(), w.btnDatum->Width(),
                            w.btnDatum->Height());
    w.btnLEKarte->OnClick = [&w](TObject* s) { w.btnLEKarteClick(s); };
    // The bar lines its buttons up in their order: "F3" right after "F2".
    w.btnLEKarte->SendToBack();
    // Sent back after "F3", so the date button ends up behind it and comes first in the order the
    // bar uses.
    w.btnDatum->SendToBack();
    w.panelButtonsResize();
    w.panelmitteKleineFensterResize();
}

// Keeps the rule that at most one card is visible: the others are hidden before the wanted one is
// shown. It neither presses a button nor starts a card's content; that is left to the click
// handlers. A null card, or a call before the card panel exists, changes nothing.
void TLogEingabeAM::ZeigeKleineKarte(TPanel* karte) {
    if (!karte || !cardpanelKleineFenster_) return;
    for (TPanel* k : KleineKarten())
        if (k && k != karte && k->Visible()) k->SetVisible(false);
    karte->SetVisible(true);
    karte->BringToFront();
}

// Relies on ZeigeKleineKarte leaving at most one card visible. The result is null when no card is.
TPanel* TLogEingabeAM::AktiveKleineKarte() const {
    for (TPanel* k : KleineKarten())
        if (k && k->Visible()) return k;
    return nullptr;
}

// The list ZeigeKleineKarte hides from and AktiveKleineKarte searches. A new card must be added
// here, or it stays visible over or under the others. Entries can be null, so both callers test
// each one.
std::array<TPanel*, 6> TLogEingabeAM::KleineKarten() const {
    return {FensterKleinKarte, FensterKleinSat, FensterKleinCluster, FensterKleinFlagge, FensterKleinLandinfo,
            FensterKleinBildertauschOP};
}

// Shows the station's picture once per change of the call. When there is no call, no hook or no
// picture, the card on view stays as it is.
void TLogEingabeAM::UpdateBildertauschOP() {
    if (!forminitok || !FensterKleinBildertauschOP) return;
    const String call = LEGet(2);
    if (call == alt_updateBildertauschOP_call) return;
    // Remembered before the search, so a call without a picture, or with one that fails to load,
    // is not tried again on each update. An empty call is remembered too: clearing the field and
    // entering the same call again starts a new search.
    alt_updateBildertauschOP_call = call;
    const auto& positioniere = LEZusatzHooks().PositioniereBildertauschOP;
    if (!positioniere || Trim(call).empty()) return;
    try {
        if (!positioniere(call, pFensterKleinBildertauschOP, cardpanelKleineFenster_, imagemitterechtsBildertauschOP_))
            return;
    } catch (const std::exception&) {
        // A picture file that does not load shows no card.
        ProtokolliereAusnahme(u"TLogEingabeAM.UpdateBildertauschOP");
        return;
    }
    ZeigeKleineKarte(FensterKleinBildertauschOP);
    TButton* b = btnimageBildertauschOPschliessen_;
    // Lower right corner of the card area: at 226 by 108 the 20 by 20 button goes to 206, 88. It
    // is worked out on each showing because the area's width follows the column.
    b->SetLeft(cardpanelKleineFenster_->ClientWidth() - b->Width());
    b->SetTop(cardpanelKleineFenster_->ClientHeight() - b->Height());
    b->BringToFront();
}

// Goes back to the card whose button is still down; showing a picture does not touch the buttons.
// Since all of them may be up, the flag card is the answer for every other case. The click
// handlers are bypassed, so the map, satellite and cluster parts are not switched on again.
void TLogEingabeAM::btnimageBildertauschOPschliessenClick(TObject*) {
    if (btnLEKarteKlein && btnLEKarteKlein->Down())
        ZeigeKleineKarte(FensterKleinKarte);
    else if (btnLESatKlein && btnLESatKlein->Down())
        ZeigeKleineKarte(FensterKleinSat);
    else if (btnLEClusterklein && btnLEClusterklein->Down())
        ZeigeKleineKarte(FensterKleinCluster);
    else
        ZeigeKleineKarte(FensterKleinFlagge);
}

// 1 is the map, 2 the satellites, 3 the cluster; 0 stands for the flag and also for no button
// down. The numbers must match those of DrueckeKleinSchalter, so that a stored choice can be
// pressed again.
Byte TLogEingabeAM::KleinSchalter() const {
    Byte nr = 0;
    if (btnLEKarteKlein && btnLEKarteKlein->Down()) nr = 1;
    if (btnLESatKlein && btnLESatKlein->Down()) nr = 2;
    if (btnLEClusterklein && btnLEClusterklein->Down()) nr = 3;
    return nr;
}

// Takes the numbers KleinSchalter gives; 0 and anything above 3 mean the flag. A button that is
// missing or hidden is not pressed, and the card then stays as it is.
void TLogEingabeAM::DrueckeKleinSchalter(Byte nr) {
    TSpeedButton* b = nr == 1 ? btnLEKarteKlein : nr == 2 ? btnLESatKlein : nr == 3 ? btnLEClusterklein : btnLEFlaggeKlein;
    if (!b || !b->Visible()) return;
    // Pressed, not toggled: a button already down stays down.
    b->SetDown(true);
    // Setting a button down does not by itself bring up its card, so the click handler is called
    // here, with the button as its sender.
    if (b->OnClick) b->OnClick(b);
}

void TLogEingabeAM::btnLEKarteKleinClick(TObject*) {
    if (TLEKarte* k = LEControlKarte.get()) k->KarteKleinAn();
    ZeigeKleineKarte(FensterKleinKarte);
}

void TLogEingabeAM::btnLEFlaggeKleinClick(TObject*) {
    LEZusatzTrace(u"TLogEingabeAM.btnLEFlaggeKleinClick in");
    // The flag card needs neither the cluster lines nor the satellite timer, so both are stopped
    // before it is shown. Either part may be absent.
    if (TLECluster* c = LECluster(this)) c->KleinFensterAus();
    if (TLESat* s = Sat(*this)) s->TimerKleinAus();
    ZeigeKleineKarte(FensterKleinFlagge);
    ZeigeDXFlaggeKlein();
    panelmitteKleineFensterResize();
    LEZusatzTrace(u"TLogEingabeAM.btnLEFlaggeKleinClick out");
}

void TLogEingabeAM::btnLESatKleinClick(TObject*) {
    // Without a satellite object the card still appears, just with nothing started for it.
    if (TLESat* s = Sat(*this)) {
        s->SatKleinAn();
        s->TimerKleinAn();
    }
    ZeigeKleineKarte(FensterKleinSat);
}

void TLogEingabeAM::btnLEClusterkleinClick(TObject*) {
    // In the Easy layout the click has no effect at all: the card on view and the satellite timer
    // stay as they are.
    if (LEControlLayout && LEControlLayout->LEFelderLayout() == eLEFelderLayoutEasy) return;
    TLECluster* c = LECluster(this);
    // Unlike the map and satellite cards, this one is not shown when its part is absent.
    if (!c) return;
    if (TLESat* s = Sat(*this)) s->TimerKleinAus();
    ZeigeKleineKarte(FensterKleinCluster);
    c->ClusterKleinAn(pFensterKleinCluster, lcluster[0], lcluster[1]);
}

void TLogEingabeAM::btnLEKarteClick(TObject*) {
    // Ignored until the form is built and while the start timer is still running.
    if (!forminitok || (timerstart && timerstart->Enabled())) return;
    LEZusatzTrace(u"TLogEingabeAM.btnLEKarteClick in");
    // Completes the field being edited before the large map is opened.
    Post_Edit(LEActiveControl());
    LEZusatzTrace(u"TLogEingabeAM.btnLEKarteClick 1");
    if (TLEKarte* k = LEControlKarte.get()) k->ZeigeKarteGross();
    LEZusatzTrace(u"TLogEingabeAM.btnLEKarteClick out");
}

void TLogEingabeAM::panelmitteKleineFensterResize() {
    TPanel* kf = panelmitteKleineFenster;
    TPanel* ug = cardpanelKleineFensterUG;
    // The column's resize handler is assigned before the card panel is made, so a resize during
    // the build can arrive here with ug still null. A window that is closing is left alone too.
    if (closeverlangt || !kf || !ug) return;
    LEZusatzTrace(u"TLogEingabeAM.panelmitteKleineFensterResize in (W/H:" + IntToStr(kf->Width()) + u"/" +
                 IntToStr(kf->Height()) + u")");
    // The Easy layout skips the button block below and starts from the panel's present width.
    Integer breite = ug->Width();
    if (!LEControlLayout || LEControlLayout->LEFelderLayout() != eLEFelderLayoutEasy) {
        const Integer eltern =
            btnLEFlaggeKlein && btnLEFlaggeKlein->Parent() ? btnLEFlaggeKlein->Parent()->Height() : kf->Height();
        // Each button gets the scaled 32 or a quarter of the height, whichever is less, and the
        // stack is centred. Unscaled, a height of 200 gives 32 each from top (200 - 128) / 2 = 36,
        // so 36, 68, 100 and 132; a height of 100 gives 25 each from 0.
        const Integer h = std::min(Wert2ScreenX(32, eFontFaktorHeight), eltern / 4);
        Integer top = (eltern - 4 * h) / 2;
        for (TSpeedButton* b : {btnLEKarteKlein, btnLEFlaggeKlein, btnLESatKlein, btnLEClusterklein}) {
            if (!b) continue;
            b->SetBounds(b->Left(), top, b->Width(), h);
            top += h;
        }
        // What remains to the right of the buttons less a gap of 7: a column of 263 with the
        // button at 2 and 25 wide leaves 229.
        if (btnLEFlaggeKlein) breite = kf->Width() - btnLEFlaggeKlein->Left() - btnLEFlaggeKlein->Width() - 7;
    }
    LEZusatzTrace(u"TLogEingabeAM.panelmitteKleineFensterResize 1");
    if (!(LEControlLayout && LEControlLayout->Resizesperren()) && ug->Left() + ug->Width() > kf->ClientWidth() - 1)
        breite = kf->ClientWidth() - ug->Left() - 1;
    // If the panel reached too far right and resizing is not blocked, breite was replaced by one
    // ending a pixel inside the column: 263 - 34 - 1 = 228. A column narrower than the buttons
    // would give a negative width, which becomes 0.
    ug->SetWidth(std::max<Integer>(0, breite));
    LEZusatzTrace(u"TLogEingabeAM.panelmitteKleineFensterResize out");
}
