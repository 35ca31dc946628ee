// The window keys of the entry beside saving, clearing and Escape: help, map and log, the express
// layout's pickers and search, and the Alt keys (frequency field, statistics, end time, satellites, call
// list, external call data, options, last tab), the accelerator letters and grips while Alt is
// held, and Escape for another active form and for an open date or time picker. The keyer bar's
// own keys are not here.
#include "entry/window/le_auswahl.h"
#include "entry/window/le_karten_rolle.h"
#include "entry/window/le_zusatz_intern.h"
#include "entry/window/logeingabe.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_datum.h"

namespace {

void Klicke(TButton* b) {
    if (b) b->Click();
}

// The log button, when the window holds one.
TButton* Knopf(TLogEingabeAM& w, const char16_t* name) { return dynamic_cast<TButton*>(w.FindComponent(name)); }

}  // namespace

void TLogEingabeAM::ZeigeAltMarken(Word Key) {
    if (!oSetups || !paneluntenalle || !Setups().getLayout()->Fensteranfasser) return;
    if (!IsTopAlarm) {
        LayoutObjekt().ErstellePAccChars(paneluntenalle);
        LayoutObjekt().ZeigePAccChars(paneluntenalle, true);
        // A letter, or a key of the numeric keypad or F1 to F11, may press an accelerator.
        if ((Key >= 65 && Key <= 90) || (Key >= 97 && Key <= 122)) {
            LayoutObjekt().ZeigePAccChars(paneluntenalle, false);
            LEAccChar = true;
        }
    }
    if (!anfasserda) {
        LayoutObjekt().ZeigeSplitterAnfasser(paneluntenalle);
        anfasserda = true;
    }
}

bool TLogEingabeAM::EscapeVorrang(Word& Key) {
    // Another form of the program than the main window has the focus: the key is its.
    if (Screen && Application) {
        TCustomForm* aktiv_ = Screen->ActiveForm();
        if (aktiv_ && aktiv_ != this && aktiv_ != Application->MainForm()) {
            Key = 0;
            PostMessage(aktiv_->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
            return true;
        }
    }
    bool zu = false;
    for (TEdit* e : {static_cast<TEdit*>(Felder.eDate), static_cast<TEdit*>(Felder.eutcf), static_cast<TEdit*>(Felder.eutct)})
        if (auto* d = dynamic_cast<TqkDatum*>(e); d && d->KalenderOderZeitpickerSichtbar()) {
            d->HideKalenderOderZeitpicker();
            zu = true;
        }
    if (!zu) return false;
    SchliesseOffeneAuswahl();
    Key = 0;
    return true;
}

bool TLogEingabeAM::FormKeyDownWeitere(Word& Key, TShiftState Shift) {
    LEAccChar = false;
    if (LEKartenTasten().KeyDownModal(this, Key, Shift)) {
        Key = 0;
        return true;
    }
    // Function keys switched off: swallowed with or without modifiers.
    if (Key >= VK_F1 && Key <= VK_F12 && oSetups && Setups().getWeitere()->LE_FTasten_Deaktivieren) {
        Key = 0;
        return true;
    }
    if (Shift & ssAlt) ZeigeAltMarken(Key);
    if (Shift == 0 && Key == VK_ESCAPE && EscapeVorrang(Key)) return true;
    TdbProject* p = aktdbProjectLE();
    const TLogVorgabe lv = p ? p->neuRecProject().LogVorgabe : TLogVorgabe{};
    const bool xpress = aktlbmode == eLELayoutXPress;
    const Word taste = Key;
    auto erledigt = [&] {
        Key = 0;
        LEZusatzTrace(u"TLogEingabeAM.FormKeyDown out 0");
        return true;
    };
    if (Shift == 0) {
        if (showCW) return false;  // the keyer bar's keys
        switch (taste) {
            case VK_F1:
                if (Application) Application->HelpContext(HelpContext());
                return erledigt();
            case VK_F2:
                // Only for the fields; no other part of the window holds the focus.
                if (activatedFenster == efEingabe || activatedFenster == efNone) Klicke(btnDatum);
                return erledigt();
            case VK_F3:
                Klicke(btnLEKarte);
                return erledigt();
            case VK_F11:
                Klicke(Knopf(*this, u"btnLog"));
                return erledigt();
            case VK_F7:
                if (!xpress) return false;
                if (LEControlExtern) LEControlExtern->HoleMode(btnContestF7);
                return erledigt();
            case VK_F8:
                if (!xpress) return false;
                if (LEControlExtern) LEControlExtern->HoleBand(btnContestF8);
                return erledigt();
            case VK_F9:
                if (!xpress) return false;
                if (LEControlLog) LEControlLog->Suche();
                return erledigt();
            default: return false;
        }
    }
    if (Shift != ssAlt) return false;
    switch (taste) {
        case u'1':
            if (!lv.Reiter && Felder.efreq1->CanFocus()) Felder.efreq1->SetFocus();
            return erledigt();
        case u'S':
            Klicke(btnLEStats);
            return erledigt();
        case VK_F1:
            if (Application) Application->HelpContext(HelpContext());
            return erledigt();
        case VK_F2:
            if (showCW)
                Klicke(btnDatum);
            else
                SetzeEndzeit();
            return erledigt();
        case VK_F3:
            Klicke(showCW ? btnLEKarte : btnLESat);
            return erledigt();
        // With the keyer bar the function keys are the keyer's: Alt reaches what they do otherwise.
        case VK_F4:
            if (!showCW) return false;
            if (LEControlExtern) LEControlExtern->showLogWeitere();
            return erledigt();
        case VK_F5:
            if (!showCW)
                Klicke(btnCallListe);
            else if (LEControlExtern)
                LEControlExtern->showCalldaten();
            return erledigt();
        case VK_F6:
            if (!showCW) return false;
            if (LEControlExtern) LEControlExtern->showNotiz();
            return erledigt();
        case VK_F7:
            if (!showCW) return false;
            if (LEControlExtern) {
                if (xpress)
                    LEControlExtern->HoleMode(btnContestF7);
                else
                    LEControlExtern->showStation();
            }
            return erledigt();
        case VK_F8:
            if (!showCW || (!xpress && LEControlFAufteilung && LEControlFAufteilung->In_aktiveModule(efWeitere)))
                Klicke(btnexterneCallDaten_);
            else if (LEControlExtern && xpress)
                LEControlExtern->HoleBand(btnContestF8);
            else if (LEControlExtern)
                LEControlExtern->showCallbook();
            return erledigt();
        case VK_F9:
            if (!showCW) return false;
            if (xpress) {
                if (LEControlLog) LEControlLog->Suche();
            } else {
                Klicke(btnLELabel);
            }
            return erledigt();
        case VK_F11:
            if (!showCW) return false;
            Klicke(Knopf(*this, u"btnLog"));
            return erledigt();
        case VK_F12:
            if (showCW) {
                if (nuroben || lv.enterspeichern) return false;
                Klicke(btnLEClear);
            } else {
                Klicke(btnLogvorgabe);
            }
            return erledigt();
        case VK_OEM_PLUS:
            if (!lv.Reiter || TabAnzahl() < 1) return false;
            SetzeTab(TabAnzahl() - 1);
            return erledigt();
        default: return false;
    }
}
