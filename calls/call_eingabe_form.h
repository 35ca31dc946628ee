// The entry window of one call list entry: its stored fields on two pages, the short note and
// the links of its e-mail text, the free call note, the QSOs with the call from all logbooks, the
// call-book program's data, the map and the QSL pictures, each page chosen from a side menu.
// TDatenCallCBEingCtrl fills the window from the tables and writes it back; TDatenCallCBEingForm
// is the window. The table and picture work goes through TDatenCallCBEingFkt. UI thread only.
#pragma once

#include "calls/call_eing_fkt.h"
#include "platform/rtl/types.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>

class TdbCall;
class TdbPrefix;
class TDatenCallCBEingForm;
class TFlagge;
class TFPUrlLabel;
class IFlaggeKarte;

class TDatenCallCBEingCtrl {
public:
    // For one use: the window is made by Execute and freed at its end.
    TDatenCallCBEingCtrl(TComponent* aowner, TdbCall* dbCallCB, bool NeuAendern, Integer lasttab);
    // Preloaded: the window is made at once and kept for later calls (InitMitDaten).
    explicit TDatenCallCBEingCtrl(TComponent* aowner);
    ~TDatenCallCBEingCtrl();
    TDatenCallCBEingCtrl(const TDatenCallCBEingCtrl&) = delete;
    TDatenCallCBEingCtrl& operator=(const TDatenCallCBEingCtrl&) = delete;

    bool InitMitDaten(TdbCall* db, bool neu);
    // The modal window; true when it was left with OK and the entry was written.
    bool Execute();

    void InitDatenRec(TDatenCallCBEingRec& r);
    // Writes the record into the entry and adds or stores it; false (after saying so) when the
    // table refused.
    bool SpeichereDatenRec(TDatenCallCBEingRec& r);

    void DatenAusCallBook(TDatenCallCBEingRec& r);
    void CallbookInNotizSpeichern(TDatenCallCBEingRec& r);
    void GetCallBook(TDatenCallCBEingRec& r);
    void GetCallNotiz(TDatenCallCBEingRec& r);
    void SaveCallNotiz(TDatenCallCBEingRec& r);
    // The picture parts wait for the picture store: each says so.
    void ShowQSL(TDatenCallCBEingRec& r);
    void ShowFotos(TDatenCallCBEingRec& r);
    void QSLEinlesen(TDatenCallCBEingRec& r);
    void QSLloeschen(TDatenCallCBEingRec& r);
    void WerteEMailWebaus(TDatenCallCBEingRec& r);

    // The flag of the call's country; the prefix is resolved here for the map as well.
    void Flagge_Erstelle(TDatenCallCBEingForm* f);
    void Flagge_Update(const String& call);
    void Karte_Update();
    // The window f goes.
    void FensterWeg(const TDatenCallCBEingForm* f) {
        if (fenster_ == f) fenster_ = nullptr;
    }

    TdbCall* dbCallCB = nullptr;
    TComponent* aowner = nullptr;
    bool NeuAendern = false;
    Integer lasttab = 0;
    std::unique_ptr<TdbPrefix> dbPrefix;
    std::unique_ptr<TDatenCallCBEingForm> Form;

private:
    void LoesePrefix(const String& call);
    std::unique_ptr<TdbPrefix> pEig_, pSpec_, pCty_;
    TDatenCallCBEingForm* fenster_ = nullptr;  // the window the flag was made on
    bool preload_ = false;
};

class TDatenCallCBEingForm : public TqkForm {
public:
    TDatenCallCBEingForm(TComponent* aowner, TDatenCallCBEingCtrl* ctrl);
    ~TDatenCallCBEingForm() override;

    void DatenInForm(const TDatenCallCBEingRec& r);
    void DatenAusForm(TDatenCallCBEingRec& r);
    void SetTab(Integer i);
    Integer GetTab() const;

    // --- handlers
    // Before a page change: unsaved note changes are offered for saving.
    void pagesChanging();
    // Shows the page of the side-menu entry (its tag), after pagesChanging.
    void ZeigeSeite(Integer tag);
    void SeiteGezeigt(TTabSheet* t);
    void ZeigeLogListe();
    void ZeigeCallbook();
    void SaveNotizClick();
    void eCLEMailChange();
    // OK: refuses an empty call, else closes with OK.
    void btnendeClick();

    String loglistecall;
    bool loglisteGefuellt = false;
    TDatenCallCBEingCtrl* ctrl = nullptr;
    bool menuechanged = false;
    bool Dateninit = false;

    // --- controls (names of the design)
    TPanel *panelmenue = nullptr, *panelpages = nullptr, *panelbuttons = nullptr, *panelmitterechtsflagge = nullptr;
    TLabel* labelcall = nullptr;
    TPanel *panelMenueGruppeAllgemein = nullptr, *panelMenueGruppeZusatz = nullptr;
    TPanel *panelMenueAllgemein = nullptr, *panelMenueMitgliedschaften = nullptr, *panelMenueZusatz = nullptr;
    TPanel *panelMenueNotiz = nullptr, *panelMenueOpLog = nullptr, *panelMenueCallbook = nullptr, *panelMenueKarte = nullptr;
    TPanel* panelMenueQSL = nullptr;
    TPageControl* pages = nullptr;
    TTabSheet *taballgemein = nullptr, *tabMitgliedschaften = nullptr, *TabZusatz = nullptr, *TabNotiz = nullptr;
    TTabSheet *tabOpLog = nullptr, *TabCallbook = nullptr, *tabKarte = nullptr, *tabqsl = nullptr;
    TEdit *eCLCall = nullptr, *eCLName = nullptr, *eCLQTH = nullptr, *eCLBirth = nullptr, *eCLLoc = nullptr;
    TEdit *eCLDOK = nullptr, *eCLLDK = nullptr, *eCLExCall = nullptr, *eCLQSLvia = nullptr;
    TLabel *lCLDOK = nullptr, *lCLLDK = nullptr;
    TEdit *eCLDIG = nullptr, *eCLAGCW = nullptr, *eCLMF = nullptr;
    std::array<TEdit*, 11> eCLM{};
    std::array<TLabel*, 11> lCLM{};
    TMemo *eCLEMail = nullptr, *eCLWeitere = nullptr, *eCLCallBem = nullptr;
    TFPUrlLabel *lCL_Mail = nullptr, *lCL_Web = nullptr;
    TMemo* MemoCallnotiz = nullptr;
    TqkBitBtn *lSaveNotizkv3 = nullptr, *lSaveNotizkv4 = nullptr;
    std::array<TEdit*, 11> eCLOp{};
    TStringGrid* egrid = nullptr;
    TEdit *eCBCity = nullptr, *eCBZIP = nullptr, *eCBState = nullptr, *eCBCountry = nullptr, *eCBCounty = nullptr;
    TMemo* eCBQTH = nullptr;
    TLabel *eCBLicExp = nullptr, *eCBLicClass = nullptr, *eCBBirth = nullptr, *eCBLicIssue = nullptr, *eCBLong = nullptr;
    TLabel *eCBLat = nullptr, *eCBTimeZone = nullptr, *eCBAreacode = nullptr;
    TLabel *lCBLat = nullptr, *lCBLong = nullptr, *lCBBirth = nullptr;
    TqkBitBtn *btnCallbookLogB = nullptr, *btnCallbookNotiz = nullptr;
    TLabel* lKarteFehlt = nullptr;
    TqkBitBtn *btnZoomminus = nullptr, *btnZoomVoll = nullptr;
    TPanel *panelqsllinks = nullptr, *panelqslrechts = nullptr;
    TImage *imageqsllinks = nullptr, *imageqslrechts = nullptr;
    TqkBitBtn *btnQSLEinlesen = nullptr, *btnQSLAnsicht = nullptr, *btnQSLloeschen = nullptr;
    TImage* imageDXFlaggeA = nullptr;
    TqkBitBtn *btnhilfekv4 = nullptr, *btnendekv4 = nullptr, *btnabbruchkv4 = nullptr;
    TFlagge* Flagge = nullptr;
    std::unique_ptr<IFlaggeKarte> ECFlagge;

private:
    TTabSheet* SeiteMitTag(Integer tag) const;
    bool fuelle_ = false;
};
