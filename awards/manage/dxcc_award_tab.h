// The DXCC award tab of the statistics window: a sub-form whose panels the window moves onto its
// tab sheet, with the award list, its button bar and, in the new layout, a summary column with
// the summary box and the summary list. The glue object passes every action to the one award
// function object. The window lies above this library and is reached only through its accessors
// (awards/tables/statalle_dienst.h). UI thread.
#pragma once

#include "awards/manage/dxcc_award_fkt.h"
#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <memory>

class TBevel;
class TdbDXCCAward;
class TdbProject;
class TDxccawardBrowCtrl;
class TLabel;
class TPanel;
class TqkBitBtn;
class TqkBrow;
class TqkPaintPanel;
class TqkPanel;
class TqkSplitter;
class TScrollBox;
class TSRGradient;
class TTimer;

class TStatControlDXCCAward {
public:
    TStatControlDXCCAward(TqkForm* StatOwner, TqkBrow* browDXCCAward, TdbProject* dbProject, const String& adxcc,
                          TqkForm* SkalForm);
    ~TStatControlDXCCAward();

    void Aktualisieren();
    void Loeschen();
    void AlleLoeschen();
    void Liste();
    Integer Zusammenfassung(bool mittext);
    void Drucken();
    void setup();
    void Aendern();
    void Reinit();
    void Check();
    void ZFBoxAktualisieren(TPanel* apanel, TLabel* ldummy, String& ueberschrift, Integer ZFArt, Integer MaxWidth);
    void ZFListeAktualisieren(TqkBrow* brow);

    TqkForm* StatOwner = nullptr;
    TqkBrow* browDXCCAward = nullptr;
    bool OhneAktualDXCCAward = false;
    TdbProject* dbProject = nullptr;
    std::unique_ptr<TdbDXCCAward> dbDXCCAward;
    PFortschrittDXCCAward OnFortschritt;
    std::unique_ptr<TDxccawardBrowCtrl> browCtrl;
    bool InDXCCAward = false;
};

class TStatistiken_DXCCAwardForm : public TqkForm {
public:
    // aowner: the statistics window.
    explicit TStatistiken_DXCCAwardForm(TqkForm* aowner);
    ~TStatistiken_DXCCAwardForm() override;

    // Each time the tab is entered: the list renumbered and shown.
    void InitMitDaten();
    // False (and the running update asked to stop) while an update from the log runs.
    bool CheckEnde();
    void DoFormCloseOderHide();
    TqkForm* GetSkalForm() override;
    void AktualisiereListeVonRechts(bool update);
    void AnpassungNachZoom(bool erzwingen) override;

    // The button handlers (also called by the window's right-hand panel).
    void btnAktualisierenKv4DXCCAwardClick();
    void btnZuvuzevAendernKv4DXCCAwardClick();
    void btnCheckDXCCAwardClick();
    void btnLoeschenKv4DXCCAwardClick();
    void btnLoeschenKv4DXCCAwardAlleClick();
    void btnListeKv4DXCCAwardClick();
    void btnBoxKv4DXCCAwardClick();
    void btnDruckKv4DXCCAwardClick();
    void btnSetupKv4DXCCAwardClick();
    void btnendeKv4DXCCAwardClick();
    void btnHilfeKv4DXCCAwardClick();
    void btndruckClick();
    // The layout rules of the summary column.
    void panelDXCCAwardResize();
    void panelDXCCAwardZFBoxResize();
    void panelDXCCAwardZFBoxInnerResize();
    void splitterDXCCAwardBrowMoved();
    void splitterDXCCAwardZFMoved();
    void TimerDXCCAwardZFAktualisierenTimer();
    void DXCCAwardFortschritt(enumDXCCAwardFortschritt mode, const String& DXCC, const String& Melds, bool& abbruchangefordert);
    // True in the new layout (the summary column is there).
    static bool NeuesLayout();

    std::unique_ptr<TStatControlDXCCAward> statcontrolDXCCAward;
    bool DXCCAwardabbruchangefordert = false;
    TqkForm* Statowner = nullptr;

    TqkPaintPanel* pFormStatistik = nullptr;
    TqkPanel* panelAbstandDXCCAward = nullptr;
    TqkPaintPanel *panelDXCCAward = nullptr, *PanelDXCCAwardOben = nullptr, *panelDXCCAwardZF = nullptr,
                  *panelDXCCAwardZFBox = nullptr, *panelDXCCAwardZFListe = nullptr, *panelDXCCAwardBrow = nullptr,
                  *PanelUntenDXCCAward = nullptr, *panelbuttonsKv4DXCCAward = nullptr, *panelbuttonsrechtsKv4 = nullptr,
                  *pDXCCAwardZFListeLegende = nullptr, *panellinksDXCCAward = nullptr, *panelrechtsDXCCAward = nullptr;
    TqkPaintPanel *btnrandlinksDXCCAward = nullptr, *btnrandrechtsDXCCAward = nullptr;
    TSRGradient *gradientobenDXCCAward = nullptr, *gradientuntenDXCCAward = nullptr;
    TBevel *beveluntenDXCCAward = nullptr, *bevelunten2DXCCAward = nullptr;
    TPanel* panelDXCCAwardZFBoxInner = nullptr;
    TScrollBox* scrollboxDXCCAWardZFBox = nullptr;
    TqkSplitter *splitterDXCCAwardZF = nullptr, *splitterDXCCAwardBrow = nullptr;
    TLabel *lDXCCAwardCaption = nullptr, *lDXCCAwardTitel = nullptr, *lDXCCAwardZFBoxInnerdummy = nullptr, *Label17 = nullptr,
           *lDXCCAwardQSOTitel = nullptr, *lAktDXCCAward = nullptr;
    TqkBrow *BrowDXCCAward = nullptr, *BrowDXCCAwardZFListe = nullptr;
    TqkBitBtn *btndruck = nullptr, *btnHilfeKv4DXCCAward = nullptr, *btnAktualisierenKv4DXCCAward = nullptr,
              *btnZuvuzevAendernKv4DXCCAward = nullptr, *btnCheckDXCCAward = nullptr, *btnLoeschenKv4DXCCAward = nullptr,
              *btnLoeschenKv4DXCCAwardAlle = nullptr, *btnListeKv4DXCCAward = nullptr, *btnBoxKv4DXCCAward = nullptr,
              *btnDruckKv4DXCCAward = nullptr, *btnSetupKv4DXCCAward = nullptr, *btnendeKv4DXCCAward = nullptr,
              *btnzeigedxccDXCCAward = nullptr;
    TTimer* TimerDXCCAwardZFAktualisieren = nullptr;

private:
    void ErzeugeStatControl();
    void AnpassungButtonleiste();
    // Runs a button's action between the bar greyed and restored; refused while an update runs.
    void Rahmen(const char16_t* name, const std::function<void()>& tun);
    void StarteZFAktualisieren();
};
