// TqkPaintBtnPanel: a painted panel that behaves as a button. It holds ordinary child controls,
// follows the mouse through five states (normal, hot, pressed, alternative, disabled) and paints
// itself by one of twenty button patterns; for each pattern and colour scheme it keeps one record
// per state (background pattern, frame, fill, own background colour, font colour). Related panels
// (the tiles of overview pages, the rows of the right-hand panel) carry each other's states along.
// The panel raises no click of its own: its users attach OnClick to it and its children.
#pragma once

#include "ui/widgets/qk_panel.h"

#include <array>

enum enumPaintBtnPanelMuster : Byte {
    ePaintBtnNone,
    ePaintBtnGruenAufSeite,
    ePaintBtnGruenAufHG,
    ePaintBtnHellGruenAufSeite,
    ePaintBtnHellGruenAufHG,
    ePaintBtnUebersichtGross,
    ePaintBtnUebersichtUeberschrift,
    ePaintBtnUebersichtBtns,
    ePaintBtnLabeldruck,
    ePaintBtnListeAufSeite,
    ePaintBtnGruppe0Rechts,
    ePaintBtnGruppeXRechts,
    ePaintBtnKapitelRechtsZu,
    ePaintBtnKapitelRechtsAuf,
    ePaintBtnVirtGruppe0Rechts,
    ePaintBtnVirtGruppeXRechts,
    ePaintBtnVirtKapitelRechtsZu,
    ePaintBtnVirtKapitelRechtsAuf,
    ePaintBtnGruppeText0Rechts,
    ePaintBtnGruppeTextXRechts,
    ePaintBtnVirtZeileRechts,
};

enum enumPaintBtnPanelZustand : Byte {
    ePaintBtnNormal,
    ePaintBtnHot,
    ePaintBtnPressed,
    ePaintBtnAlternativ,
    ePaintBtnDisabled,
};

// The look of one state.
struct TqkBtnZustandRec {
    enumPaintPanelMuster Muster = ePaintPNone;  // background pattern of the painted panel
    Integer Rahmenbreite = 0;                   // frame width in pixels
    TColor RahmenFarbe = 0;
    bool Rahmen = false;                        // a frame is drawn
    bool Fuellung = false;                      // the shape is filled
    bool Style = false;                         // the visual style paints the client area
    TColor FuellFarbe = 0;
    TColor Font = 0;                            // fixed font colour
    TColor SelfFarbe = 0;                       // own background (0 or less: the parent's)
};

class TqkPaintBtnPanel : public TqkPaintPanel {
public:
    explicit TqkPaintBtnPanel(TComponent* AOwner);

    enumPaintBtnPanelMuster BtnMuster() const { return fBtnMuster; }
    void SetBtnMuster(enumPaintBtnPanelMuster Value);
    // Changes the state; nurchange suppresses the propagation to related panels, SperreAutoChange
    // locks out mouse enter and leave until the next accepted change.
    void ChangeZustand(enumPaintBtnPanelZustand e, bool nurchange, bool SperreAutoChange);
    enumPaintBtnPanelZustand GetZustand() const { return fZustand; }
    // Child panels, pictures, labels and static texts get the panel's mouse-down and mouse-up
    // handlers (replacing theirs).
    void SetElementMouseFktGleichMouseFkt();
    // Fills the five state records and the font settings from the pattern and the colour scheme;
    // runs at the start of every paint.
    void InitZustaende();
    void SetNormal(enumPaintPanelMuster m, bool rundung, bool rahmen, bool fuellung, bool style, Integer rahmenbreite,
                   TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe);
    void SetHot(enumPaintPanelMuster m, bool rahmen, bool fuellung, bool style, Integer rahmenbreite,
                TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe);
    void SetPressed(enumPaintPanelMuster m, bool rahmen, bool fuellung, bool style, Integer rahmenbreite,
                    TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe);
    void SetAlternativ(enumPaintPanelMuster m, bool rahmen, bool fuellung, bool style, Integer rahmenbreite,
                       TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe);
    void SetDisabled(enumPaintPanelMuster m, bool rahmen, bool fuellung, bool style, Integer rahmenbreite,
                     TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe);
    void SetFontFarben(bool fontStyle, bool fontAuto, TColor normal, TColor hot, TColor pressed, TColor alternativ,
                       TColor disabled);
    // The font colour of the current state.
    TColor GetFontFarbe();
    // Gives the child labels the font colour.
    virtual void SetLabelFarben();

    const TqkBtnZustandRec& Rec(enumPaintBtnPanelZustand z) const { return rec_[z]; }

    bool Rundung = false;
    bool FontStyle = false;
    bool FontAuto = false;
    bool sperreautochange = false;

    // The mouse handlers the panel installs (children may be given them).
    void BtnMouseEnter(TObject* Sender);
    void BtnMouseLeave(TObject* Sender);
    void BtnMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void BtnMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);

protected:
    void Paint() override;

private:
    void Setze(enumPaintBtnPanelZustand z, enumPaintPanelMuster m, bool rahmen, bool fuellung, bool style,
               Integer rahmenbreite, TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe);
    void OhneUnterstreichung();
    void InitGruen(Byte m);
    void InitUebersicht();
    void InitUeberschrift();
    void InitUebersichtBtns();
    void InitListe();
    void InitRechts(Byte m);

    enumPaintBtnPanelMuster fBtnMuster = ePaintBtnNone;
    enumPaintBtnPanelZustand fZustand = ePaintBtnNormal;
    std::array<TqkBtnZustandRec, 5> rec_{};
};
