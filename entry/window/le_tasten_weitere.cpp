// The window keys of the entry beside saving, clearing and Escape: help, the express layout's
// pickers and search, and the Alt keys (frequency field, statistics, end time, satellites, call
// list, external call data, options, last tab). The keyer bar's own keys are not here.
#include "entry/window/le_zusatz_intern.h"
#include "entry/window/logeingabe.h"

#include "core/facade/program_facade.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"

namespace {

void Klicke(TButton* b) {
    if (b) b->Click();
}

}  // namespace

bool TLogEingabeAM::FormKeyDownWeitere(Word& Key, TShiftState Shift) {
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
            if (showCW) return false;
            Klicke(btnLESat);
            return erledigt();
        case VK_F5:
            if (showCW) return false;
            Klicke(btnCallListe);
            return erledigt();
        case VK_F8:
            if (showCW) return false;
            Klicke(btnexterneCallDaten_);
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
