// The window that shows the map engine's cache loading: six bars, one per cache stream (outline
// and index stream of the physical map, of the country outlines and of the German map), driven by
// the progress callback that TdbPunkte.FillCache is given.
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/places/map_points_table.h"

#include <array>

class TKarteLadeFortschrittForm;

struct TKarteLadeFortschrittCtrlRec {};

class TKarteLadeFortschrittCtrl : public TObject {
public:
    explicit TKarteLadeFortschrittCtrl(TComponent* aowner) : aowner_(aowner) {}
    ~TKarteLadeFortschrittCtrl() override;
    TKarteLadeFortschrittCtrl(const TKarteLadeFortschrittCtrl&) = delete;
    TKarteLadeFortschrittCtrl& operator=(const TKarteLadeFortschrittCtrl&) = delete;

    // Creates the window and shows it without waiting; false when showing it failed.
    bool Execute();
    // The progress callback: forwarded to the window while there is one.
    void OnFortschritt(enumKarteLadeFortschritt mode, Integer was, Int64 anz, Int64 max);
    // The callback as FillCache takes it, bound to this controller.
    PFortschrittKarteLade Fortschritt();

    // Set from Execute until the window is gone (also when its owner freed it).
    TKarteLadeFortschrittForm* Form = nullptr;

private:
    TComponent* aowner_ = nullptr;
};

class TKarteLadeFortschrittForm : public TForm {
public:
    TKarteLadeFortschrittForm(TComponent* aowner, TKarteLadeFortschrittCtrl* ctrl);
    ~TKarteLadeFortschrittForm() override;

    void DatenInForm(const TKarteLadeFortschrittCtrlRec&) {}
    void DatenAusForm(TKarteLadeFortschrittCtrlRec&) {}
    // Init sets the maximum of bar `was`, Progress its position and value text; other states and
    // bar numbers outside 1..6 are ignored.
    void OnFortschritt(enumKarteLadeFortschritt mode, Integer was, Int64 anz, Int64 max);

    TKarteLadeFortschrittCtrl* Ctrl = nullptr;
    std::array<TProgressBar*, 6> progress{};
    std::array<TLabel*, 6> lSpeicher{};
    std::array<TLabel*, 6> lCaption{};
};
