// The keyer text editor "CW-Keyer": the three text sets of the F keys (labels, texts, input-window
// and remember flags, the two automatic keys of each set), the active set, the speed and the
// general keyer options, and a continuous carrier for tuning. TCWKeyerEingCtrl loads the values
// into a TCWKeyerEingRec, shows TCWKeyerEingForm modally and saves them on OK. The keyer facade
// opens it. UI thread only.
#pragma once

#include "core/settings/setup_geraete.h"
#include "ui/widgets/qk_form.h"

#include <array>

class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TMemo;
class TPageControl;
class TRadioButton;
class TSpinEdit;
class TTabSheet;
class TqkBitBtn;
class TqkPanel;

// The values the editor carries between the settings and the window. Sets and keys count from 1.
struct TCWKeyerEingRec {
    std::array<std::array<String, 12>, 4> Kuerzel{}, Texte{};
    std::array<std::array<bool, 12>, 4> Frei{}, Merken{};
    bool DauerstrichMoeglich = false;
    bool MonitorSound = false, NullNeun = false, NullNeun2 = false, Betriebszeichen = false;
    bool Antwortauto = false, Endeauto = false;
    Integer BPMSpeed = 0;
    std::array<Integer, 4> AutoATaste{}, AutoETaste{};
    Integer Schema = 0;  // 0 Contest, 1 QSO-Betrieb, 2 DXpedition
    bool SchemaWaehlbar = false;
    String CQText;
    bool EigLoc = false, EigDOK = false;
    bool ShowCQ = false, ShowEigLoc = false, ShowEigDOK = false;
    bool Slash = false, Slash2 = false, SofortSenden = false, StopESC = false, Schnellspeichern = false;
};

// The save name of a caller cut to a plain file name: only what follows the last path separator,
// without the characters a file name cannot hold; "." and ".." give an empty name. Pure.
String KeyerDateiName(const String& savename);
// The per-contest text file of a save name in the settings folder; empty for an empty name.
String KeyerDateiPfad(const String& savename);
// Reads the per-contest file into the Contest set of k (missing lines leave their values);
// false when the file is missing or cannot be read. Writes it from the Contest set of k.
bool LiesKeyerDatei(const String& pfad, ToSetupGeraeteKeyer& k);
bool SchreibeKeyerDatei(const String& pfad, const ToSetupGeraeteKeyer& k);

class TCWKeyerEingCtrl {
public:
    TCWKeyerEingCtrl(TComponent* aowner, Byte page, const String& SavedateiName);
    // True when the operator confirmed with OK and the values were saved.
    bool Execute();
    // Set nr (1 to 3) from the device settings into R.
    void InitTexte(Byte nr, TCWKeyerEingRec& R);
    // The program settings at their keyer device page.
    void setup();
    void Dauerstrich(bool anaus);

    TComponent* aowner;
    Byte page;
    String SavedateiName;
    bool ShowCQ = false, ShowEigLoc = false, ShowEigDOK = false;

private:
    void InitDatenRec(TCWKeyerEingRec& R);
    void SpeichereDatenRec(const TCWKeyerEingRec& R);
};

class TCWKeyerEingForm final : public TqkForm {
public:
    TCWKeyerEingForm(TComponent* aowner, TCWKeyerEingCtrl* ctrl);
    void DatenInForm(const TCWKeyerEingRec& R);
    void DatenAusForm(TCWKeyerEingRec& R);

    void FormKeyDown(Word& Key, TShiftState Shift);
    void cf11Click(Integer satz, Integer taste);
    void cTextschemaClick();
    void cDauerstrichClick();
    void btnResetClick(Byte nr);
    void qkBitBtn1Click();
    void btnhilfekv4Click();

    TCWKeyerEingCtrl* Ctrl;
    TqkPanel *panelCaptions = nullptr, *panelbuttonskv4 = nullptr;
    TLabel *lCaption1 = nullptr, *lCaption2 = nullptr, *lCQ = nullptr;
    TPageControl* pages = nullptr;
    TTabSheet *taballgemein = nullptr, *TabSheet3 = nullptr;
    std::array<TTabSheet*, 4> tabTexte{};  // tabcontest, tabqso, tabdxpedition
    std::array<TRadioButton*, 4> rTextSchema{};
    TSpinEdit* eSpeed = nullptr;
    TEdit* eCQ = nullptr;
    TCheckBox *cEigLoc = nullptr, *cEigDOK = nullptr, *cAntwortAuto = nullptr, *cEndeAuto = nullptr;
    TCheckBox *cNullNeun = nullptr, *cNullNeun2 = nullptr, *cSlash = nullptr, *cslash2 = nullptr;
    TCheckBox *cStopESC = nullptr, *cSchnellspeichern = nullptr, *csofortsenden = nullptr;
    TCheckBox *cBetriebszeichen = nullptr, *cDauerstrich = nullptr, *cSoundkarte = nullptr;
    std::array<std::array<TEdit*, 12>, 4> eK{}, eT{};
    std::array<std::array<TCheckBox*, 12>, 4> cf{}, cm{};
    std::array<TComboBox*, 4> cAutoATaste{}, cAutoETaste{};
    std::array<TqkBitBtn*, 4> btnReset{};
    TMemo* Memo1 = nullptr;
    TqkBitBtn *btnabbruchkv4 = nullptr, *btnEndekv4 = nullptr, *btnhilfekv4 = nullptr, *qkBitBtn1 = nullptr;

private:
    void FormCreate();
    String antwortVorlage_, endeVorlage_;
};

// The help topic of the editor.
inline constexpr Integer kHilfeCWKeyerEingabe = 310110022;
