// The beacon controller: makes the beacon window in the layout the settings ask for, shows it
// modally or on the main tab, and turns the tracker's query into the texts the window shows (the
// band and power line, the call heard or the wait), the heard levels of one beacon per band, and
// the level the operator enters for the beacon heard now. UI thread only.
#pragma once

#include "core/facade/main_window.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <memory>

class TBakenFormBasis;
class TqkForm;

struct TBakenCtrlRec {};

// Which window the controller makes: the settings decide, or one layout of the two.
enum enumBakenLayout : Byte { eBakenLayoutNachSetup = 0, eBakenLayoutAlt = 1, eBakenLayoutNeu = 2 };

class TBakenCtrl {
public:
    TBakenCtrl();
    ~TBakenCtrl();
    TBakenCtrl(const TBakenCtrl&) = delete;
    TBakenCtrl& operator=(const TBakenCtrl&) = delete;

    void InitDirekt(bool aMitVorschaltBild) { MitVorschaltBild = aMitVorschaltBild; }
    // Makes the window once: the newer one with the newer window generation, else the older one.
    void InitForm();
    // The window modally; true when it closed with OK.
    bool Execute();
    void Entferne(bool mitspeichern);
    void DoOnShow();
    void DoFormInitRechtsCtrl();
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau);
    void AnpassungNachZoom();
    // Frees the window.
    void FreeForm();

    // One query of the tracker; the results are what the window shows.
    void Abfrage(bool doAbfrage, bool cweiter, bool& hoerbar, String& anzeigeaktuellBandWatt,
                 String& anzeigeaktuellCall, Integer& bandindex);
    // Five lines "<band> MHz: <level>" for the beacon of that call; none for an unknown call.
    void GetBakeWerte(const String& call, TStrings& ts);
    // The level (1 100 W, 2 10 W, 3 1 W, 4 0.1 W) for the beacon heard on the band set now.
    void SetBakenWert(Integer wert);

    TBakenCtrlRec R;
    bool MitVorschaltBild = false;
    Integer setupid = 0;
    TBakenFormBasis* Form = nullptr;
    bool aktiv = false;
    enumNebenFkt eNebenFkt{};
    String sNebenFktParam;
    enumBakenLayout Layout = eBakenLayoutNachSetup;
};
