// The chat line of the entry: shown in its holder below the fields or hidden; the layout follows
// when its state changes.
#include "entry/layout/le_control_layout.h"

#include "core/facade/program_facade.h"
#include "entry/window/logeingabe.h"
#include "platform/vcl/stdctrls.h"

// Hides a holder that is on view before anything else and shows it again if asked, so
// `warSichtbar` keeps the state from before the call for the comparison at the end.
void TLEControlLayout::setChatleiste(bool isvisible, bool struktur) {
    if (oProgrammFkt)
        oProgrammFkt->SQLMonitor(u"TLEControlLayout.setChatleiste(" + String(isvisible ? u"ja" : u"nein") + u") in", 1);
    if (LEFelderLayout_ == eLEFelderLayoutTabs) struktur = false;
    TControl* halter = K(u"panelChatleisteEditorUnten");
    TControl* leiste = K(u"panelChatLeiste");
    bool warSichtbar = false;
    if (halter && halter->Visible()) {
        halter->SetVisible(false);
        warSichtbar = true;
        if (!isvisible) LEOwner_->AnpassungPanelMitteSchalter(false, struktur);
    }
    if (isvisible && halter && leiste) {
        leiste->SetParent(dynamic_cast<TWinControl*>(halter));
        leiste->SetAlign(alClient);
        halter->SetAlign(alBottom);
        halter->SetVisible(true);
        leiste->SetVisible(true);
        if (auto* b = dynamic_cast<TButton*>(K(u"btnChat"))) b->Font().SetSize(8);
        LEOwner_->AnpassungPanelMitteSchalter(false, struktur);
    }
    // Showing a line already on view gives true against true, hiding a hidden one false against
    // false; neither runs the costly full pass. Showing a hidden one does, as its holder takes
    // height from the editor's area.
    if (isvisible != warSichtbar) AnpassungLayout();
    ProgrammFkt().SQLMonitor(u"TLEControlLayout.setChatleiste out", 2);
}
