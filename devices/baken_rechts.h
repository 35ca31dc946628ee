// The beacon window's right-hand panel: beacon tracking needs no settings of its own, so the panel
// says so and embeds the rig-control (CAT) settings in one group. UI thread only.
#pragma once

#include "ui/rightpanel/rechts_seitenpanel.h"

#include <memory>

class TCATControlRechtsCtrl;

struct TBakenRechtsRec {};
struct TBakenRechtsIDRec {
    Integer ID_Gruppe_CAT = 0;
};

class TBakenControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    explicit TBakenControlRechtsCtrl(TqkForm* Owner);
    ~TBakenControlRechtsCtrl() override;

    void init(TqkForm* Owner);
    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;
    // "<b>TRX (CAT)-Einstellung</b>" and the state of the chosen transceiver.
    static String GetCATCaption();

    TBakenRechtsRec RechtsRec;
    std::unique_ptr<TCATControlRechtsCtrl> catcontrolrechtsctrl;
    TBakenRechtsIDRec IDRec;

protected:
    String KlassenName() const override { return u"TBakenControlRechtsCtrl"; }
};

// The help topic of beacon tracking and its page of the online help.
inline constexpr Integer kHilfeBaken = 701000012;
inline constexpr const char16_t* kHilfeSeiteBaken = u"https://korvane.example/hilfe/baken-verfolgen.htm";
