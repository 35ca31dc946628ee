// Zoom, DPI and the button bar of the entry: the scale form the entry stands for, the adjustment
// after a zoom or DPI change (only remembered while the window is inactive), and the button bar
// that steps its buttons narrower before it drops the call caption and the less used buttons.
#include "entry/window/logeingabe.h"
#include "entry/window/le_zusatz_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"

#include <algorithm>
#include <vector>

namespace {

constexpr Integer kKnopfAbstand = 4;

}  // namespace

bool TLogEingabeAM::LayoutAnpassen() {
    if (!LEControlLayout) return false;
    LEControlLayout->AnpassungLayout();
    return true;
}

TqkForm* TLogEingabeAM::GetSkalForm() {
    if (auto* f = dynamic_cast<TqkForm*>(Owner())) return f;
    if (paneluntenalle && paneluntenalle->Parent())
        if (auto* f = dynamic_cast<TqkForm*>(paneluntenalle->Parent()->Owner())) return f;
    return this;
}

void TLogEingabeAM::DoFormBeforeMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) {
    LEZusatzTrace(u"TLogEingabeAM.DoFormBeforeMonitorDpiChanged in", 1);
    TqkForm::DoFormBeforeMonitorDpiChanged(Sender, OldDpi, NewDpi);
    LEZusatzTrace(u"TLogEingabeAM.DoFormBeforeMonitorDpiChanged out", 2);
}

void TLogEingabeAM::DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) {
    LEZusatzTrace(u"TLogEingabeAM.DoFormAfterMonitorDpiChanged in", 1);
    TqkForm::DoFormAfterMonitorDpiChanged(Sender, OldDpi, NewDpi);
    AnpassungNachZoom(false);
    LEZusatzTrace(u"TLogEingabeAM.DoFormAfterMonitorDpiChanged out", 2);
}

void TLogEingabeAM::AnpassungNachZoom(bool erzwingen) {
    LEZusatzTrace(u"TLogEingabeAM.AnpassungNachZoom in", 1);
    if (!aktiv && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        LEZusatzTrace(u"TLogEingabeAM.AnpassungNachZoom out", 2);
        return;
    }
    const bool sichtbar = paneluntenalle && paneluntenalle->Visible();
    if (paneluntenalle) paneluntenalle->SetVisible(false);
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    ++ZoomLaeufe;
    if (paneluntenalle) LayoutObjekt().AnpassungFontsizeNachZoom(this, paneluntenalle, nullptr, true);
    if (lCall) lCall->Font().SetSize(RemFontX(2, nullptr));
    LCallKopien();
    if (LEControlLog) LEControlLog->AnpassungNachZoom(false);
    if (LEControlCluster) LEControlCluster->AnpassungNachZoom(false);
    if (LEControlRunde) LEControlRunde->AnpassungNachZoom(false);
    if (LEControlKarte) LEControlKarte->AnpassungNachZoom(erzwingen);
    if (LEControlSat) LEControlSat->AnpassungNachZoom(erzwingen);
    LayoutAnpassen();
    if (leTabsuntergrundoben) leTabsuntergrundoben->SetHeight(Wert2ScreenX(30, eFontFaktorHeight));
    if (leTabs) leTabs->SetTabHeight(Wert2ScreenX(30, eFontFaktorHeight));
    if (panelbuttons) panelbuttons->SetHeight(Wert2ScreenX(40, eFontFaktorHeight));
    ActivateFenster(efEingabe, false, true);
    if (paneluntenalle) paneluntenalle->SetVisible(sichtbar || !paneluntenalle->Parent());
    panelButtonsResize();
    LEZusatzTrace(u"TLogEingabeAM.AnpassungNachZoom out", 2);
}

void TLogEingabeAM::panelButtonsResize() {
    if (closeverlangt || inButtonsResize || !panelbuttons || !panelbuttonskv4links) return;
    LEZusatzTrace(u"TLogEingabeAM.panelButtonsResize in", 1);
    inButtonsResize = true;
    struct TAus {
        bool& b;
        ~TAus() { b = false; }
    } aus{inButtonsResize};
    TdbProject* haupt = dbProjectLEHaupt();
    TLEAufteilung* aufteilung = LEControlFAufteilung.get();
    TLELayout* layout = LEControlLayout.get();
    auto platziert = [aufteilung](enumLEFenster f) { return aufteilung && aufteilung->In_aktiveModule(f); };
    const enumLEFelderLayout fl = layout ? layout->LEFelderLayout() : eLEFelderLayoutMax;
    btnLEStats->SetVisible(!platziert(efStat));
    btnLECallbook->SetVisible(!platziert(efWeitere) && aktlbmode != eLELayoutXPress);
    btnLENotiz->SetVisible(!platziert(efWeitere) && fl != eLEFelderLayoutTabs);
    btnLEHilfe->SetVisible(true);
    const Integer skala = haupt ? haupt->LEScaleI() : 0;
    panelSchriftgroesse->SetVisible((oSetups && Setups().getLayout()->LE_FontskalSchalter) || (skala != 0 && skala != 100));
    const TLogVorgabe lvHaupt = haupt ? haupt->getLogVorgabe_() : TLogVorgabe{};
    if (oSetups && Setups().KV7Fkt(eKV7FktRechts)) {
        TdbProject* akt = aktdbProjectLE();
        const TLogVorgabe lvAkt = akt ? akt->getLogVorgabe_() : TLogVorgabe{};
        btnLogvorgabe->SetVisible(!(lvHaupt.OptionenleisteZeigen != 0 && lvAkt.nOptionenLeistesenkrecht == 0));
    } else {
        btnLogvorgabe->SetVisible(true);
    }
    btnLESat->SetVisible(fl != eLEFelderLayoutEasy);

    const Integer bar = panelbuttons->ClientWidth();
    if (!(WindowState() == wsMinimized && leTabs && leTabs->Width() <= Wert2ScreenX(600, false, eFontFaktorUndef))) {
        const bool klein = lvHaupt.schalterklein != 0;
        // The screen reader's captions name key and action ("F2:|Datum Zeit"); where one line
        // does not fit they break at the "|" into two lines.
        const bool blinde = oSetups && Setups().getLayout()->Blinde;
        auto zweizeilig = [&](bool an) {
            const Char von = an ? u'|' : u'\n', zu = an ? u'\n' : u'|';
            std::vector<TControl*> knoepfe{btnLogvorgabe};
            for (Integer i = 0; i < panelbuttonskv4links->ControlCount(); ++i) knoepfe.push_back(panelbuttonskv4links->Controls(i));
            for (TControl* c : knoepfe)
                if (auto* b = dynamic_cast<TButton*>(c); b && b->Caption().find(von) != String::npos) {
                    String t = b->Caption();
                    std::replace(t.begin(), t.end(), von, zu);
                    b->SetCaption(t);
                }
        };
        // The widest line of a caption.
        auto textbreite = [this](const String& t) {
            Integer breite = 0;
            for (size_t a = 0;;) {
                const size_t e = t.find(u'\n', a);
                breite = std::max(breite, Canvas().TextWidth(t.substr(a, e == String::npos ? String::npos : e - a)));
                if (e == String::npos) return breite;
                a = e + 1;
            }
        };
        // A button that shows a picture beside its caption.
        auto bildknopf = [](TControl* c) -> TqkBitBtn* {
            auto* q = dynamic_cast<TqkBitBtn*>(c);
            return q && ((q->Images() && !q->ImageName().empty()) || !q->ImageNormal().Empty() || !q->Glyph().Empty())
                       ? q
                       : nullptr;
        };
        // One line: the height the buttons were built with (the font-size panel keeps it); two lines
        // take the height of both, within the bar.
        const Integer h1 = panelSchriftgroesse->Height();
        Integer h = h1;
        auto reiheOben = [&] { return std::max<Integer>(0, (panelbuttonskv4links->ClientHeight() - h) / 2); };
        // The buttons with captions in a row at a margin, the save button last; answers the width
        // the bar needs.
        auto reihe = [&](Integer rand, Integer speichern) {
            const Integer oben = reiheOben();
            Integer x = 0;
            for (Integer i = 0; i < panelbuttonskv4links->ControlCount(); ++i) {
                TControl* c = panelbuttonskv4links->Controls(i);
                if (c == btnSpeichern || !c->Visible()) continue;
                if (auto* q = bildknopf(c)) {
                    // Caption and picture side by side.
                    q->resetqktextwidth();
                    q->SetqkautoWidth(Wert2ScreenX(rand, eFontFaktorWidth));
                    c->SetBounds(x, oben, q->Width(), h);
                } else if (auto* b = dynamic_cast<TButton*>(c))
                    c->SetBounds(x, oben, textbreite(b->Caption()) + Wert2ScreenX(rand, eFontFaktorWidth), h);
                else
                    c->SetLeft(x);
                x += c->Width() + kKnopfAbstand;
            }
            Integer sw = Wert2ScreenX(speichern, false, eFontFaktorUndef);
            if (blinde) sw = std::max(sw, textbreite(btnSpeichern->Caption()) + Wert2ScreenX(rand, eFontFaktorWidth));
            else if (auto* q = bildknopf(btnSpeichern)) {
                // Narrowed, it still holds its picture and caption side by side.
                q->resetqktextwidth();
                q->SetqkautoWidth(Wert2ScreenX(rand, eFontFaktorWidth));
                sw = std::max(sw, q->Width());
            }
            btnSpeichern->SetBounds(x, oben, sw, h);
            x += btnSpeichern->Width();
            panelbuttonskv4links->SetWidth(x);
            if (blinde)
                btnLogvorgabe->SetWidth(textbreite(btnLogvorgabe->Caption()) + Wert2ScreenX(16, eFontFaktorWidth));
            else if (auto* q = bildknopf(btnLogvorgabe)) {
                q->resetqktextwidth();
                q->SetqkautoWidth(Wert2ScreenX(12, false, eFontFaktorUndef));
            }
            return x + panelLCall->Width() + (btnLogvorgabe->Visible() ? btnLogvorgabe->Width() : 0);
        };
        auto passend = [&](Integer speichern) {
            ButtonsRand = klein ? 16 : 24;
            Integer noetig = reihe(ButtonsRand, speichern);
            for (Integer rand : {klein ? 12 : 18, klein ? 8 : 12}) {
                if (bar >= noetig) break;
                ButtonsRand = rand;
                noetig = reihe(rand, speichern);
            }
            return noetig;
        };
        if (blinde) zweizeilig(false);
        Integer noetig = passend(92);
        if (blinde && bar < noetig) {
            zweizeilig(true);
            h = std::min(std::max(h1, 2 * Canvas().TextHeight(u"Ag") + Wert2ScreenX(6, eFontFaktorHeight)),
                         panelbuttonskv4links->ClientHeight());
            noetig = passend(92);
        }
        // Still too narrow: the save button shrinks and help and satellite go; the call caption
        // shows only while the bar is wider than the buttons need.
        panelLCall->SetVisible(noetig < bar);
        if (bar < noetig) {
            btnLEHilfe->SetVisible(false);
            btnLESat->SetVisible(false);
            if (h > h1) {
                // Two-line captions come closer to the edges (their lines are short) until the row
                // fits beside the settings button.
                for (Integer rand : {klein ? 12 : 18, klein ? 8 : 12, 8, 6, 4}) {
                    ButtonsRand = rand;
                    if (reihe(rand, 47) - panelLCall->Width() <= bar) break;
                }
            } else {
                reihe(ButtonsRand, 47);
            }
        }
        // The row scrolls where it is wider than the room beside the call caption and the
        // settings button.
        const Integer raum = bar - (panelLCall->Visible() ? panelLCall->Width() : 0) -
                             (btnLogvorgabe->Visible() ? btnLogvorgabe->Width() : 0);
        PageScrollerButtons->SetWidth(std::max<Integer>(0, std::min(panelbuttonskv4links->Width(), raum)));
        if (panelLCall->Visible()) {
            const Integer frei = bar - panelbuttonskv4links->Width() - panelLCall->Width() -
                                 (btnLogvorgabe->Visible() ? btnLogvorgabe->Width() : 0);
            panelLCall->SetBounds(panelbuttonskv4links->Width() + frei / 2,
                                  std::max<Integer>(0, (panelbuttons->ClientHeight() - panelLCall->Height()) / 2),
                                  panelLCall->Width(), panelLCall->Height());
        }
    }
    LEZusatzTrace(u"TLogEingabeAM.panelButtonsResize out", 2);
}
