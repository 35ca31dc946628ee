// The font scale dialog of the QSO entry and the contest log windows: which parts the quick "A"
// switches scale, whether the scaling is stored, removing it, and links to the fuller font
// settings. In the entry context the values belong to the logbook, else to the program's layout
// settings.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <functional>
#include <memory>

class TdbProject;
class TCheckBox;
class TLabel;
class TButton;

struct TLEFontscaleCtrlRec {
    bool cFelder_b = false, cListe_b = false, cAndere_b = false, cSpeichern_b = false, LEContest_v = false;
};

// Links of the dialog into later parts; an unset member does nothing.
struct TLEFontscaleHooks {
    // TLEControlExtern.ZeigeLogVorgabe / TLogeingamFkt.ShowLEEinstellungen on "TabFarben" for the
    // window (entry settings).
    std::function<void(TqkForm* fenster, bool LEContest)> LESchrift;
};
TLEFontscaleHooks& LEFontscaleHooks();

// The modal result of "Skalierung entfernen".
constexpr TModalResult kLEFontscaleEntfernen = 6;

class TLEFontscaleForm : public TqkForm {
public:
    explicit TLEFontscaleForm(TComponent* AOwner);
    void DatenInForm(const TLEFontscaleCtrlRec& r);
    void DatenAusForm(TLEFontscaleCtrlRec& r) const;

    TCheckBox *cFelder = nullptr, *cListe = nullptr, *cAndere = nullptr, *cSpeichern = nullptr;
    TLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    TButton *btnEndekv4 = nullptr, *btnabbruchkv4 = nullptr, *Button1 = nullptr;
    std::function<void()> OnLabel3, OnLabel4, OnLabel5;
    Integer SetupID = 0;
};

class TLEFontscaleCtrl {
public:
    TLEFontscaleCtrl(bool LEContest, TdbProject* dbProject, TqkForm* LEContestForm);
    ~TLEFontscaleCtrl();
    void InitMitDaten(bool LEContest, TdbProject* dbProject, TqkForm* LEContestForm);
    // True when closed with OK or "Skalierung entfernen".
    bool Execute();
    void LESchrift();
    void KVEinstellung();
    void Clustersetup();

    bool LEContest = false;
    TdbProject* dbProject = nullptr;
    TqkForm* LEContestForm = nullptr;
    std::unique_ptr<TLEFontscaleForm> Form;

private:
    void InitDatenRec(TLEFontscaleCtrlRec& r) const;
    void SpeichereDatenRec(const TLEFontscaleCtrlRec& r, TModalResult mr);
};
