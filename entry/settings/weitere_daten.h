// The further-data dialog ("weitere Daten") of the QSO entry: the data of the QSO in hand that has
// no place among the entry fields, on five pages (call data, notes, own station, call book, log
// fields). It keeps no data of its own: opening reads every value from the entry window by entry
// field number, every edit goes straight back into the entry field, and "&Abbrechen" or Esc puts
// back what the entry held when the dialog opened. TLEWeitereDatenCtrl is the controller,
// TLEWeitereDatenFormKV7 the form, TLEWeitereDatenCtrlRec the record between them.
#pragma once

#include "entry/panes/weitere_daten_hooks.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

class TLogEingabeAM;
class TdbProject;
class TLEWeitereDatenFormKV7;

// Services of other parts the dialog's buttons use. Each member names the module that fills it; an
// unset member does nothing (a pick answers the empty text).
struct TWeitereDatenHooks {
    // (The picks and the station remark come from the reference data editors:
    // entry/window/le_referenzdaten_rolle.h.)
    // The entry window's buttons the dialog borrows: membership fields, notes and own station data
    // into the call's record, QSO and station entry; the call-list editor; the call-book search, its
    // name and QTH into the QSO; the look-up of the call on the web (entry window).
    std::function<void(TLogEingabeAM* owner)> SaveCalldaten;
    std::function<void(TLogEingabeAM* owner)> SaveNotizen;
    std::function<void(TLogEingabeAM* owner)> SaveEigDaten;
    std::function<void(TLogEingabeAM* owner)> CallListe;
    std::function<void(TLogEingabeAM* owner)> Callbooksuche;
    std::function<void(TLogEingabeAM* owner)> CallbookNameQTH;
    std::function<void(TLogEingabeAM* owner)> ExterneCallDaten;
};
TWeitereDatenHooks& WeitereDatenHooks();
// The borrowed entry buttons of the dialog, carried out on the entry window (module start and end).
void FuelleWeitereDatenKnoepfe();
void LeereWeitereDatenKnoepfe();

// The numbers of the entry fields the dialog shows (captions and visibility apart).
struct TLEWeitereDatenCtrlRec {
    String leLDK_s;
    std::array<String, 10> lM_s, leL_s;
    std::array<bool, 10> lM_v{}, leL_v{};
    bool panellogzusatz_v = false;
    String eCallrem_s, eSAT_s, eLDKName_s;
    // The values by entry field number.
    std::map<Integer, String> Werte;
    String Wert(Integer nr) const {
        auto it = Werte.find(nr);
        return it == Werte.end() ? String() : it->second;
    }
};

class TLEWeitereDatenCtrl : public ILEWeitereDaten {
public:
    // InitDirekt: the form is made by the first Execute.
    TLEWeitereDatenCtrl(TLogEingabeAM* aowner, TdbProject* dbProject, Integer tabFNr);
    ~TLEWeitereDatenCtrl() override;

    void InitMitDaten(Integer seite) override { tabFNr = seite; }
    bool Execute() override;
    bool GetAktiv() const override;
    void FormWeitereDatenKeydown(Word& key, TShiftState shift) override;

    // The record from the entry window.
    TLEWeitereDatenCtrlRec InitDatenRec();
    // Writes the field with this number back into the entry window.
    virtual void SpeichereDatenRec(const TLEWeitereDatenCtrlRec& rec, Integer nr);
    // Puts back every written field whose entry value moved away from `rec` ("&Abbrechen", Esc).
    void StelleZurueck(const TLEWeitereDatenCtrlRec& rec);
    String HoleLDK();
    String HoleIOTA();
    String HoleQSLvia();
    String HoleState();
    String HoleCounty(const String& state);
    void Callbooksuche();
    void CallbookNameQTH();
    // The station remark into the station entry of the tab's station number (entry field 218).
    void SpeicherStation(const String& bem);

    // The numbers the dialog writes back.
    static const std::vector<Integer>& Schreibfelder();

    TLogEingabeAM* aowner;
    TdbProject* dbProject;
    Integer tabFNr;
    std::unique_ptr<TLEWeitereDatenFormKV7> LEWeitereDaten;
};

class TLEWeitereDatenFormKV7 : public TqkForm {
public:
    TLEWeitereDatenFormKV7(TComponent* owner, TLEWeitereDatenCtrl* ctrl, Integer tabfnr);
    ~TLEWeitereDatenFormKV7() override;

    void InitMitDaten(Integer seite) { tabfnr = seite; }
    void DatenInForm(const TLEWeitereDatenCtrlRec& rec);
    // Writes the control of this entry field number back.
    void DatenAusForm(Integer nr);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormShow();
    // Shows the page with this Tag (the menu entries carry the Tags of their pages).
    void ZeigeSeite(Integer tag);
    TTabSheet* Seite(Integer nr) const;
    // The closing button's result: OK keeps the edits, the cancel result puts the entry back.
    void Schliesse(TModalResult r);

    Integer tabfnr = 0;
    bool menuechanged = false;
    TLEWeitereDatenCtrl* Ctrl = nullptr;
    bool aktiv = false;
    // What the entry held when the dialog was last filled.
    TLEWeitereDatenCtrlRec Geoeffnet;

    // --- controls (names of the design)
    TPanel *panelmenue = nullptr, *panelMenueGruppeAllgemein = nullptr;
    TPanel *panelMenueAllgemein = nullptr, *panelMenueNotiz = nullptr, *panelMenueStation = nullptr;
    TPanel *panelMenueCallbook = nullptr, *PanelMenueWeitere = nullptr;
    TLabel *lHinweis = nullptr, *Label4 = nullptr;
    TPanel *panelpages = nullptr, *panelbuttons = nullptr, *panelLogZusatz = nullptr;
    TPageControl* pages = nullptr;
    TTabSheet *tabweitereCall = nullptr, *tabWeitereNotiz = nullptr, *tabweiterestation = nullptr;
    TTabSheet *tabWeitereRAC = nullptr, *TabWeitereLog = nullptr;
    std::array<TEdit*, 10> eM{}, eL{};
    std::array<TLabel*, 10> lM{}, leL{};
    TEdit *eBirth = nullptr, *eExCall2 = nullptr, *eExCall3 = nullptr, *eEMail = nullptr, *eWeitere = nullptr;
    TMemo *memoLogNotiz = nullptr, *memoCallNotiz = nullptr, *eMyStnBem = nullptr, *eCBQTH = nullptr;
    TEdit *eEigLoc = nullptr, *eMyAnt = nullptr, *eMyTRX = nullptr, *eMyPWR = nullptr;
    TLabel* lMyStnBem = nullptr;
    TEdit *eCBCall = nullptr, *eCBCity_ = nullptr, *eCBZIP = nullptr, *eCBState = nullptr, *eCBCountry = nullptr;
    TEdit* eCBCounty = nullptr;
    TLabel *lCBCity = nullptr, *lCBZIP = nullptr, *lCBState = nullptr, *lCBCountry = nullptr, *lCBCounty = nullptr;
    TLabel *eCBBirth = nullptr, *eCBLong = nullptr, *eCBLat = nullptr, *eCBLoc = nullptr;
    TLabel *lCBBirth = nullptr, *lCBLong = nullptr, *lCBLat = nullptr, *lCBLoc = nullptr;
    TLabel* leLDK = nullptr;
    TEdit *eLDK_ = nullptr, *eLDKName = nullptr;
    TEdit *efreq2 = nullptr, *esat = nullptr, *edig2 = nullptr, *eagcw2 = nullptr, *emf2 = nullptr;
    TEdit *eiotanr = nullptr, *eqslvia = nullptr, *especial = nullptr, *estate = nullptr, *ecounty = nullptr;
    TqkBitBtn *btnCallListe = nullptr, *btnSaveCalldaten = nullptr, *btnSaveNotizen = nullptr, *btnSaveEigDaten = nullptr;
    TqkBitBtn *btnCallbooksuche = nullptr, *btnSaveCallbook = nullptr, *btnwebbrowser = nullptr;
    TqkBitBtn *btnHoleLDK = nullptr, *btnHoleIOTA = nullptr, *btnHoleQSLvia = nullptr, *btnHolestate = nullptr;
    TqkBitBtn* btnHoleCounty = nullptr;
    TqkBitBtn *btnhilfekv4 = nullptr, *btnendekv4 = nullptr, *btnabbruchkv4 = nullptr;

private:
    // The edit of each written entry field number.
    std::map<Integer, TControl*> felder_;
    bool fuelle_ = false;
    // Greys the form's buttons around a pick, also when it fails.
    void Pick(const std::function<void()>& f);
};
