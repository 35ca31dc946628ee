// The right-hand settings panel as the base form hosts it (TRechtsCtrlBasis of the right-hand panel
// builder implements it).
#pragma once

#include "core/facade/main_window.h"

class TRechtsCtrlInterface : public IRechtsCtrlBasis {
public:
    // Shows the panel's switch button.
    virtual void ShowBtn() = 0;
    virtual void Aktualisieren(bool speichern, bool oeffnen, bool erzwingen) = 0;
    virtual void Schliessen(bool mitspeichern) = 0;
    virtual bool IstSichtbar() = 0;
    // Opens or closes the panel as a click of the user does.
    virtual void ManuellEinAus(bool mitlayout) = 0;
    virtual void OeffneGruppeManuell(Integer Gruppe_ID) = 0;
    virtual void OeffneGruppeManuell(const String& Gruppe_Caption) = 0;
    virtual void KapitelEinAus(Integer KapitelBtn_ID) = 0;
    virtual void AnpassungNachZoom() = 0;
    // The panel's opening switch (Form_PanelRechtsEinAus); none while it has none.
    virtual TControl* Form_PanelRechtsEinAus() { return nullptr; }
};
