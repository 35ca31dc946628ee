// TUpdateInfoKV7KV6: the what-is-new window. It explains how the lists of this generation differ
// from the previous one and offers beside each explanation a switch that changes that view option
// at once; a switch's caption names what a click does. An open QSO entry window (LE) is refreshed
// after a change; the window works without one too.
#pragma once

#include "ui/widgets/qk_form.h"

class TButton;
class TCheckBox;
class TComboBox;
class TScrollBox;

class TUpdateInfoKV7KV6 : public TqkForm {
public:
    // `update` is not used; `le` may be none.
    TUpdateInfoKV7KV6(TComponent* AOwner, bool update, TCustomForm* le);

    // The captions as the settings stand now.
    void Beschrifte();
    void lansichtqsoClick(TObject* Sender);
    void lansichtclusterClick(TObject* Sender);
    void llupesetupClick(TObject* Sender);
    void lblaetternsetupClick(TObject* Sender);
    void lstatistiksetupClick(TObject* Sender);
    void lschriftschaltersetupClick(TObject* Sender);
    void lspaltensetupClick(TObject* Sender);
    void Label4Click(TObject* Sender);
    void btnOKClick(TObject* Sender);

    TCustomForm* LE = nullptr;
    TLabel* Label1 = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    TLabel* lansichtqso = nullptr;
    TLabel* lansichtcluster = nullptr;
    TLabel* lspaltensetup = nullptr;
    TLabel* llupesetup = nullptr;
    TComboBox* cSortDatumVierteljahr = nullptr;
    TLabel* lblaetternsetup = nullptr;
    TLabel* lstatistiksetup = nullptr;
    TLabel* lschriftschaltersetup = nullptr;
    TCheckBox* checkinfo = nullptr;
    TLabel* Label4 = nullptr;
    TButton* btnOK = nullptr;
};
