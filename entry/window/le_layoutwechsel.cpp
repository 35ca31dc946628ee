// Switching the entry's layout (standard, paper, express: the window closes and the main window
// opens a new one in the chosen layout), the colour-scheme choice, the font steps of the two "A"
// buttons and the two switch-bar commands.
#include "entry/window/logeingabe.h"
#include "entry/window/le_zusatz_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/kalkloc.h"
#include "ui/widgets/qk_panel.h"

#include <cfenv>
#include <cmath>

// Runs in a fixed order: the checks that may refuse the change, the offer to save, the closing of
// the CAT and keyer, the choice of the next mode, and at last the closing and the request for a
// new window. The early returns all lie in the first switch, before a mode is stored or the window
// closes.
void TLogEingabeAM::LayoutUmschaltung(enumLayoutBefehl befehl, Integer comboItem) {
    TLEXPress* xpress = LEControlXPress.get();
    const bool expressLaeuft = xpress && xpress->ExpressLaeuft() && aktlbmode == eLELayoutXPress;
    // True means the change may go on; without an express object there is nothing to ask.
    auto frage = [xpress] { return !xpress || xpress->CloseFrage(); };
    switch (befehl) {
    case eLBXPress:
        if (expressLaeuft) return;
        break;
    case eLBCombo:
        if (!forminitok) return;
        // Entry 2 is the express layout, so picking it while express is running changes nothing.
        if (comboItem == 2 && expressLaeuft) return;
        if (!frage()) return;
        break;
    default:
        if (!frage()) return;
        break;
    }
    // A QSO being typed is offered for saving before the window closes.
    TKVModulLEFkt::FrageQSOSpeichern(*this, Uebersetze(u"Layoutwechsel"),
                                     Uebersetze(u"Beim Wechsel des Layouts wird das QSO-Eingabefenster geschlossen und neu "
                                                u"geöffnet. Damit Eingaben nicht verloren gehen, sollte das aktuelle QSO "
                                                u"gespeichert werden."));
    // Indexed by `befehl`, so the texts must stay in the order of enumLayoutBefehl, with one for
    // each command.
    static const char16_t* const kGrund[] = {u"LELayout", u"LELayoutP", u"LELayoutX", u"LELayout", u"LELayoutS", u"LE OL"};
    if (LEControlCat) LEControlCat->SchliesseCatUndKeyer(kGrund[befehl]);
    // Depends on the order of the enum: commands placed after eLBBeenden leave the right side open
    // here.
    if (befehl <= eLBBeenden && oSetups && Setups().KV7Fkt(eKV7FktRechts)) SchliesseRechtsCtrl();
    switch (befehl) {
    case eLBStd:
    case eLBBeenden:
    case eLBZurStandard:
        ProgrammFkt().nextaktlbmode = eLELayoutStd;
        break;
    case eLBPapier:
        ProgrammFkt().nextaktlbmode = eLELayoutPapier;
        break;
    case eLBXPress:
        ProgrammFkt().nextaktlbmode = eLELayoutXPress;
        break;
    case eLBCombo:
        // "weitere" opens the entry settings (look-up object) and keeps the stored layout.
        if (comboItem >= 0 && comboItem <= 2) ProgrammFkt().nextaktlbmode = static_cast<enumLELayoutMode>(comboItem);
        break;
    }
    // The remarks survive only a change to the express layout.
    if (befehl != eLBXPress) _letempremarks.clear();
    // Set before Close, because handlers that still run during the closing, such as
    // panelmitteKleineFensterResize and WebCallAbfrageFertigProcSuche, test closeverlangt and then
    // return at once.
    closeverlangt = true;
    aktiv = false;
    PreloadUngueltig = true;
    Close();
    // Posted rather than called, so the main window opens the new entry after this method has
    // returned. From Close on, no member of this window is used.
    ProgrammFkt().HauptwinPostMessage(WMLENeuOeffnen, 0, 0);
}

void TLogEingabeAM::FarbschemaCombo(const String& schema) {
    if (LEControlCat) LEControlCat->SchliesseCatUndKeyer(u"LE FS");
    FarbschemaUmschalten(schema);
}

void TLogEingabeAM::FarbschemaUmschalten(const String& schema) {
    (void)schema;
    // The entry's own choice changes no setting while the current generation's switch is on (it
    // always is); the program-wide scheme is chosen in the settings.
    if (!forminitok || !oSetups || Setups().KV7Fkt(eKV7FktAllg) || Setups().AktFarbschema() == eFarbschemaKV2) return;
}

// Changes the stored percentage by a factor of 1.1 and lays the entry out again: 100 goes up to
// 110 and then 121, or down to 91 (90.9 rounded). Without a logbook nothing happens.
void TLogEingabeAM::SchriftStufe(bool groesser) {
    TdbProject* p = dbProjectLEHaupt();
    if (!p) return;
    // With none of the three scales switched on, a step would have no visible effect; the field
    // scale is turned on and counting starts from 100.
    if (!p->LEScaleFelder() && !p->LEScaleListe() && !p->LEScaleAndere()) {
        p->setLEScaleI(100);
        p->setLEScaleFelder(true);
    }
    double s = p->LEScaleI();
    // A stored 0 counts as 100, since multiplying or dividing 0 would never leave it.
    if (s == 0) s = 100;
    s = groesser ? s * 1.1 : s / 1.1;
    // To the nearest whole number, an exact half to the even neighbour.
    const int alt = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and put back right after, leaving other calculations unaffected.
    std::fesetround(FE_TONEAREST);
    const Integer neu = static_cast<Integer>(std::nearbyint(s));
    std::fesetround(alt);
    p->setLEScaleI(neu);
    LayoutAnpassen();
    panelButtonsResize();
}

void TLogEingabeAM::btnSchrifteinstellungClick(TObject*) {
    if (!LEControlLayout) return;
    // No pane is active while the font dialog is open; the entry gets the activation back
    // afterwards.
    ActivateFenster(efNone, false, true);
    LEControlLayout->btnSchrifteinstellung();
    ActivateFenster(efEingabe, false, true);
}

void TLogEingabeAM::menSchalterausblendenClick(TObject*) {
    LEZusatzTrace(u"TLogEingabeAM.menSchalterausblendenClick in");
    TdbProject* p = dbProjectLEHaupt();
    if (!p) return;
    TLogVorgabe lv = p->getLogVorgabe_();
    // Works on a copy, so the change takes effect only through setLogVorgabe. Any value other than
    // 0 becomes 0, and 0 becomes 1.
    lv.btnnausblenden = lv.btnnausblenden ? 0 : 1;
    p->setLogVorgabe(lv);
    LEZusatzTrace(String(u"TLogEingabeAM.menSchalterausblendenClick out: aLV.btnnausblenden:") + (lv.btnnausblenden ? u"ja" : u"nein"));
}

void TLogEingabeAM::menSchaltereinblendenClick(TObject*) {
    LEZusatzTrace(u"TLogEingabeAM.menSchaltereinblendenClick in");
    TdbProject* p = dbProjectLEHaupt();
    if (!p) return;
    TLogVorgabe lv = p->getLogVorgabe_();
    // Toggled the same way as btnnausblenden, but as a field of its own: neither command changes
    // the other's value.
    lv.btneinblenden = lv.btneinblenden ? 0 : 1;
    p->setLogVorgabe(lv);
    LEZusatzTrace(String(u"TLogEingabeAM.menSchaltereinblendenClick out: aLV.btneinblenden:") + (lv.btneinblenden ? u"ja" : u"nein"));
}

void TLogEingabeAM::menAnfasserClick(TObject*) {
    if (paneluntenalle) {
        if (anfasserda)
            LayoutObjekt().EntferneSplitterAnfasser(paneluntenalle);
        else
            LayoutObjekt().ZeigeSplitterAnfasser(paneluntenalle);
    }
    anfasserda = !anfasserda;
}

// Without the eKV7FktNurNeuLayout switch the look-up part shows its own calculator. With it, the
// panel is opened or closed here, and KalklocUebernahme is passed along to fetch the result.
void TLogEingabeAM::btnKalklocClick(TObject*) {
    if (!(oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout))) {
        if (LEControlExtern) LEControlExtern->ZeigeKalkLoc();
        return;
    }
    TToolsKalklocCtrl::PanelUmschalten(KalklocCtrl, panelAnimLocBerechnung, 221, 262, Felder.eloc,
                                       [this](TObject*) { KalklocUebernahme(); });
}

void TLogEingabeAM::KalklocUebernahme() {
    if (!KalklocCtrl || !(oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout))) return;
    // Read before the panel is closed. An empty result still closes the panel but leaves the
    // locator field and the focus untouched.
    const String text = KalklocCtrl->GetErgebnis();
    if (panelAnimLocBerechnung && panelAnimLocBerechnung->Visible()) panelAnimLocBerechnung->AnimClose();
    if (text.empty()) return;
    if (Felder.eloc->CanFocus()) Felder.eloc->SetFocus();
    Felder.eloc->SetText(text);
    elocChange(Felder.eloc);
}
