// The locator calculator: distance and beam between two locators, the coordinates of a locator and
// the locator of given coordinates, in three notations (degrees, minutes and seconds; degrees and
// decimal minutes; decimal degrees). A modal dialog with everything on one page, and a set of cards
// whose content is lent to a panel of another window.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <memory>

// The conversions: the numbers prepared for the locator arithmetic, the results as magnitudes with
// direction letters (N or S; E, O or W; a blank when there is none).
class TToolKalkLocFkt {
public:
    String GetLocFromGMS(Integer breite_g, Integer breite_m, Integer breite_s, Char breite_richt, Integer laenge_g,
                         Integer laenge_m, Integer laenge_s, Char laenge_richt) const;
    String GetLocFromGM(Integer breite_g, double breite_m, Char breite_richt, Integer laenge_g, double laenge_m,
                        Char laenge_richt) const;
    String GetLocFromG(double breite_g, Char breite_richt, double laenge_g, Char laenge_richt) const;
    bool GetKoordinatenGMS(const String& loc, Integer& breite_g, Integer& breite_m, Integer& breite_s,
                           Integer& laenge_g, Integer& laenge_m, Integer& laenge_s, Char& breite_richt,
                           Char& laenge_richt) const;
    bool GetKoordinatenGM(const String& loc, Integer& breite_g, double& breite_m, Integer& laenge_g, double& laenge_m,
                          Char& breite_richt, Char& laenge_richt) const;
    bool GetKoordinatenG(const String& loc, double& breite_g, double& laenge_g, Char& breite_richt,
                         Char& laenge_richt) const;
};
TToolKalkLocFkt& ToolKalkLocFkt();

struct TToolsKalklocCtrlRec {
    String eLoc1_s, eLoc2_s;
    String lQRB_s, lBeam_s;
    String eKLoc1_s;
    String lKBgrad1_s, lKBmin1_s, lKBsec1_s;
    String lKLgrad1_s, lKLmin1_s, lKLsec1_s;
    String llricht1_s, lbricht1_s;
    String eKLoc2_s;
    String lKBgrad2_s, lKBmin2_s, lKLgrad2_s, lKLmin2_s;
    String llricht2_s, lbricht2_s;
    String eKLoc3_s;
    String lKBgrad3_s, lKLgrad3_s;
    String llricht3_s, lbricht3_s;
    Integer esbgrad1_i = 0, esbmin1_i = 0, esbsec1_i = 0;
    Integer eslgrad1_i = 0, eslmin1_i = 0, eslsec1_i = 0;
    Integer eSBRicht1_i = 0;  // 0 "Nord", 1 "Süd", -1 none
    Integer eSLRicht1_i = 0;  // 0 "West", 1 "Ost", -1 none
    String lsloc1_s;
    Integer esbgrad2_i = 0;
    double esbmin2_d = 0;
    Integer eslgrad2_i = 0;
    double eslmin2_d = 0;
    Integer eSBRicht2_i = 0, eSLRicht2_i = 0;
    String lsloc2_s, lsloc3_s;
    double esbgrad3_d = 0, eslgrad3_d = 0;
    Integer eSBRicht3_i = 0, eSLRicht3_i = 0;
};

class TToolsKalklocCtrl {
public:
    // Aufpanel: the host panel of panel use, or none for the modal dialog.
    explicit TToolsKalklocCtrl(TqkPanel* Aufpanel) : aufpanel(Aufpanel) {}
    ~TToolsKalklocCtrl();
    TToolsKalklocCtrl(const TToolsKalklocCtrl&) = delete;
    TToolsKalklocCtrl& operator=(const TToolsKalklocCtrl&) = delete;

    // Modal use: true when the dialog ended with the take-over button (suebernahme holds it).
    bool Execute();
    void ErstelleForm(TNotifyEvent Fktuebernahme);
    // Gives the host panel the size of the cards' content panel and moves that onto it.
    void showform();
    void DestroyForm();

    void BerechneEntfernung(TToolsKalklocCtrlRec& R);
    void Koordinaten1(TToolsKalklocCtrlRec& R);
    void Koordinaten2(TToolsKalklocCtrlRec& R);
    void Koordinaten3(TToolsKalklocCtrlRec& R);
    void GetLoc1(TToolsKalklocCtrlRec& R);
    void GetLoc2(TToolsKalklocCtrlRec& R);
    void GetLoc3(TToolsKalklocCtrlRec& R);
    // The locator shown by the cards, or empty without them.
    String GetErgebnis() const;

    // The callers' panel protocol: an open host panel closes; otherwise a held controller of
    // older settings is dropped, one is made (with its form on the panel) when none is held, and
    // the panel opens at its minimum size beside the anchor.
    static void PanelUmschalten(std::unique_ptr<TToolsKalklocCtrl>& gehalten, TqkPanel* host, Integer minHoehe,
                                Integer minBreite, TControl* anker, TNotifyEvent uebernahme);

    TqkForm* Form = nullptr;
    String suebernahme;
    Integer setupID = 0;
    TqkPanel* const aufpanel;
};

// The controls both forms share: the distance row, the coordinate results per notation and the
// coordinate inputs per notation.
struct TKalklocFelder {
    TqkEdit* eLoc1 = nullptr;
    TqkEdit* eLoc2 = nullptr;
    TLabel* lQRB = nullptr;
    TLabel* lBeam = nullptr;
    TLabel *lKBGrad1 = nullptr, *lKBMin1 = nullptr, *lKBSec1 = nullptr, *lbricht1 = nullptr;
    TLabel *lKLGrad1 = nullptr, *lKLMin1 = nullptr, *lKLsec1 = nullptr, *llricht1 = nullptr;
    TLabel *lKBGrad2 = nullptr, *lKBmin2 = nullptr, *lbricht2 = nullptr;
    TLabel *lKLGrad2 = nullptr, *lKLmin2 = nullptr, *llricht2 = nullptr;
    TLabel *lKBgrad3 = nullptr, *lbricht3 = nullptr, *lKLGrad3 = nullptr, *llricht3 = nullptr;
    TqkEdit *eSBgrad1 = nullptr, *eSBMin1 = nullptr, *eSBsec1 = nullptr;
    TqkEdit *eSLgrad1 = nullptr, *eSLmin1 = nullptr, *eSLsec1 = nullptr;
    TComboBox *eSBricht1 = nullptr, *eSLRicht1 = nullptr;
    TqkEdit *eSBgrad2 = nullptr, *eSBmin2 = nullptr, *eSLgrad2 = nullptr, *eSLmin2 = nullptr;
    TComboBox *eSBRicht2 = nullptr, *eSLRicht2 = nullptr;
    TqkEdit *eSBgrad3 = nullptr, *eSLgrad3 = nullptr;
    TComboBox *eSBRicht3 = nullptr, *eSLRicht3 = nullptr;
};

// The older form: all three computations on one page, shown modally.
class TToolsKalklocForm : public TqkForm, public TKalklocFelder {
public:
    TToolsKalklocForm(TComponent* aowner, TToolsKalklocCtrl* ctrl);
    void DatenInForm(const TToolsKalklocCtrlRec& R);
    void DatenAusForm(TToolsKalklocCtrlRec& R);
    void eGradauswahlChange();
    // Minutes and seconds lie between 0 and 60; the edit keeps its value and the focus.
    void eSBmin2Exit(TObject* Sender);

    TToolsKalklocCtrl* Ctrl;
    TComboBox* eGradauswahl;
    TqkEdit *eKLoc1, *eKLoc2, *eKLoc3;
    TGroupBox* Koordinaten[3];
    TGroupBox* Suchen[3];
    TLabel* lSLoc[3];
    TButton* btnEntfernung;
    TButton* btnKoordinaten[3];
    TButton* btnSuchen[3];
    TqkBitBtn* btnabbruch;
    TqkBitBtn* btnuebernahme;

private:
    void Rechne(void (TToolsKalklocCtrl::*was)(TToolsKalklocCtrlRec&));
};

// The newer form: cards on the content panel panelAllgemein, lent to a host panel.
class TToolsKalklocFormKV7 : public TqkForm, public TKalklocFelder {
public:
    TToolsKalklocFormKV7(TToolsKalklocCtrl* ctrl, TNotifyEvent callback);
    void DatenInForm(const TToolsKalklocCtrlRec& R);
    void DatenAusForm(TToolsKalklocCtrlRec& R);
    String getResult() const { return lSLoc3->Caption(); }
    void AnpassungNachZoom(bool) override {}
    // The card shown on the content panel.
    void ZeigeKarte(TqkPanel* karte);
    TqkPanel* AktiveKarte() const { return aktiv_; }
    void eGradauswahlChange(TComboBox* geaendert);
    void eSBmin2Exit(TObject* Sender);

    TToolsKalklocCtrl* Ctrl;
    TNotifyEvent FktUebernahme;
    TqkPanel* panelAllgemein;
    TqkPanel* CardPanelAlle;
    TqkPanel *CardWas, *CardLocLoc, *CardLocGrad, *CardGradLoc;
    TLabel *lWahlEntfernung, *lWahlLocGrad, *lWahlGradLoc;
    TLabel *lUeberWas, *lUeberLocLoc, *lUeberLocGrad, *lUeberGradLoc;
    TqkBitBtn *btnschliessen, *btnschliessen1, *btnschliessen2, *btnschliessen3;
    TqkBitBtn *btnzurueck2, *imgzurueck, *btnzurueck3;
    TButton* btnEntfernung;
    TqkEdit* eKLoc3;
    TButton* btnKoordinaten3;
    TqkPanel* CardPanelLocGrad;
    TqkPanel* CardKoordinaten[3];
    TComboBox* eGradauswahl2;
    TComboBox* eGradauswahl1;
    TqkPanel* CardPanelGradLoc;
    TqkPanel* CardSuchen[3];
    TLabel* lSLoc3;
    TButton* btnSuchen3;

private:
    void Schliessen();
    void Rechne(const std::function<void(TToolsKalklocCtrlRec&)>& was);
    TqkPanel* aktiv_ = nullptr;
    TqkPanel* Karte(TqkPanel* stapel);
};
