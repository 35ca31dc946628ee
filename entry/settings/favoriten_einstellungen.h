// The settings of the log pane's additional web browser: the favourite web addresses (kept as one
// comma-separated text), the browser's place beside the log and whether the last favourite called
// is remembered. Program-wide values of the web settings.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <memory>

struct TLEEinstellungenFavoritenCtrlRec {
    AnsiString memofavoriten_s;  // the addresses, separated by commas
    Byte position_b = 0;         // 0 right of the log, 1 below, 2 left, 3 above
    bool letztenmerken_b = false;
};

class TLEEinstellungenFavoritenCtrl;

class TLEEinstellungenFavoritenForm : public TqkForm {
public:
    TLEEinstellungenFavoritenForm(TComponent* owner, TLEEinstellungenFavoritenCtrl* ctrl);
    void DatenInForm(const TLEEinstellungenFavoritenCtrlRec& R);
    void DatenAusForm(TLEEinstellungenFavoritenCtrlRec& R);

    TLabel *lKopf = nullptr, *lFavoriten = nullptr;
    TMemo* memofavoriten = nullptr;
    TRadioGroup* rPosition = nullptr;
    TCheckBox* cMerken = nullptr;
    TMemo* Memo1 = nullptr;
    TqkBitBtn *btnEndekv4 = nullptr, *btnabbruchkv4 = nullptr, *btnhilfekv4 = nullptr;

private:
    TLEEinstellungenFavoritenCtrl* ctrl_;
};

class TLEEinstellungenFavoritenCtrl {
public:
    explicit TLEEinstellungenFavoritenCtrl(TComponent* owner) : aowner(owner) {}
    // Runs the dialog; true when OK was pressed.
    bool Execute();

    void InitDatenRec(TLEEinstellungenFavoritenCtrlRec& R);
    void SpeichereDatenRec(const TLEEinstellungenFavoritenCtrlRec& R);
    void EntferneDatenRec(TLEEinstellungenFavoritenCtrlRec&) {}

    TComponent* aowner = nullptr;
    std::unique_ptr<TLEEinstellungenFavoritenForm> Form;
};
