// The dialog "Einstellung Farben": single colours of the program (desktop background, entry
// windows, lists, the two statistics colours). The controller moves them between the settings and
// the record; the right-hand settings panel of the start page uses its record operations alone.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <array>

class TComponent;

struct TEinstellungenFarbenCtrlRec {
    TColor FHGpanel_gc = 0, FSchriftpanel_gc = 0, FUeberpanel_gc = 0, FListenPanel2_gc = 0, FListenPanel1_gc = 0,
           FSListenPanel_gc = 0, FAllHGpanel_gc = 0, FMenuepanel_gc = 0, StatBestaetigtPanel_gc = 0,
           StatGearbeitetPanel_gc = 0, FEingCaption_gc = 0, FEingPanel_gc = 0, FEingSchrift_gc = 0,
           FSchalterPanel_gc = 0;
    bool operator==(const TEinstellungenFarbenCtrlRec&) const = default;
};

class TEinstellungenFarbenCtrl {
public:
    explicit TEinstellungenFarbenCtrl(TComponent* aowner) : aowner(aowner) {}

    void InitDatenRec(TEinstellungenFarbenCtrlRec& R) const;
    // With nurFenster the program-wide list colours stay as they are.
    void SpeichereDatenRec(const TEinstellungenFarbenCtrlRec& R, bool nurFenster) const;
    // Shows the dialog modally and stores on OK. UI thread.
    void Execute();
    // The colour dialog; the colour changes only when the user confirms. UI thread.
    void GetColor(TColor& c) const;
    // The list and window colours back to their defaults, stored at once, and R filled anew.
    void Standardfarben(TEinstellungenFarbenCtrlRec& R) const;
    // The map colours (not part of the program yet: says so). UI thread.
    void Kartefarben() const;

    TComponent* aowner;
};

class TEinstellungenFarbenForm : public TqkForm {
public:
    TEinstellungenFarbenForm(TComponent* AOwner, TEinstellungenFarbenCtrl* ctrl);
    void DatenInForm(const TEinstellungenFarbenCtrlRec& R);
    void DatenAusForm(TEinstellungenFarbenCtrlRec& R) const;
    void FormKeyDown(Word& Key);
    void WaehleFarbe(TPanel* p);

    // The fourteen colour panels in the order of the record, and the label of each.
    enum { kAnzahl = 14 };
    std::array<TPanel*, kAnzahl> panels{};
    std::array<TLabel*, kAnzahl> labels{};
    TPanel* panelbuttonskv4;
    TqkBitBtn *btnStandardFarben, *btnKarteFarbe, *btnEndekv4, *btnabbruchkv4;
    TLabel* lhinweisqslrs;
    TEinstellungenFarbenCtrl* Ctrl;

private:
    void Ordne();
    TPanel* inhalt_ = nullptr;
};
