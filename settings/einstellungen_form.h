// TEinstellungenKVForm: the modal window "Programm-Einstellungen". On the left a menu of pages in
// four groups, on the right a page control with hidden tabs, one per page, and the button row.
// The general page "Allgemein" lives on the window itself; every other page is a form of its own
// (TEinstellungenKVSeite) whose content panel moves onto its tab when it is made. A page whose
// form is not built shows its title bar over an empty panel and writes nothing.
//
// The window keeps its copy of the record (Rorig): pages made later are filled from it, and a page
// switch stores what the page left shows into it, so typed values travel across pages.
#pragma once

#include "settings/einstellungen_ctrl.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <functional>
#include <memory>

class TEinstellungenKVForm;

// The pages in the order of their tabs.
enum enumEinstellungSeite : Byte {
    eSeiteAllgemein, eSeiteFarben, eSeiteAnimationen, eSeiteWeitere, eSeiteModi, eSeiteZusatzfelder,
    eSeiteCallsuffix, eSeiteQSLrs, eSeiteAutoQSL, eSeiteImportStatCheck, eSeiteEigDaten, eSeiteInternet,
    eSeiteCat, eSeiteGPS, eSeiteRotor, eSeiteKeyer, eSeiteTS, eSeiteOB, eSeitePlus, eSeiteExterneLogs,
    eSeitenAnzahl
};

// The contract of every page form: content on PanelInhalt; DatenInForm fills it between two trace
// lines and sets Dateninit (also when filling fails); DatenAusForm does nothing before that.
class TEinstellungenKVSeite : public TqkForm {
public:
    TEinstellungenKVSeite(TEinstellungenKVForm* AOwner, const String& klasse);
    void DatenInForm(const TEinstellungenKVCtrlRec& R);
    void DatenAusForm(TEinstellungenKVCtrlRec& R);
    TEinstellungenKVCtrlProgramm* Ctrl() const;

    TEinstellungenKVForm* AOwner_;
    TPanel* PanelInhalt = nullptr;
    bool inDateninform = false;
    bool Dateninit = false;

protected:
    virtual void Fuelle(const TEinstellungenKVCtrlRec& R) = 0;
    virtual void Lies(TEinstellungenKVCtrlRec& R) = 0;
    String klasse_;
};

class TEinstellungenKVForm : public TqkForm {
public:
    // InitDirekt.
    TEinstellungenKVForm(TComponent* AOwner, TEinstellungenKVCtrlProgramm* ctrl, enumProgEinstellungStart start);
    ~TEinstellungenKVForm() override;

    void InitMitDaten(enumProgEinstellungStart start) { eProgEinstellungStart = start; }
    // Fills the general page and the page forms: with nurAktuelleSeite off the record becomes
    // Rorig first.
    void DatenInForm(const TEinstellungenKVCtrlRec& R, bool nurAktuelleSeite);
    // Collects the values of every filled page into R.
    void DatenAusForm(TEinstellungenKVCtrlRec& R);
    // The page shown, and the tab of a page.
    enumEinstellungSeite AktiveSeite() const;
    TTabSheet* Tab(enumEinstellungSeite s) const { return tabs[s]; }
    // Whether the page was shown in this run.
    bool Gezeigt(enumEinstellungSeite s) const { return gezeigt_[s]; }
    // The tab a start value opens; eSeitenAnzahl for eProgEinstStartNone.
    static enumEinstellungSeite StartSeite(enumProgEinstellungStart start);
    // Makes the missing page forms (only the active one, or stop after the first); true when it
    // stopped after one.
    bool ErzeugeSeiten(bool nurAktive, bool nachEinerStop);

    // Handlers (public: tests and the class library raise them).
    void FormShow();
    void FormKeyDown(Word& Key);
    void pagesChange(TObject* Sender);
    void panelMenueAllgemeinClick(TObject* Sender);
    void checksommerzeitClick();
    void eautobackupClick();
    void checkunterverzeichnis2Click();
    void btnAutobackupClick();
    // OK: the own call and locator checked first; a refused one keeps the dialog open on the
    // general page with a notice naming the field.
    void btnendekv3Click();

    // --- Device pages (einstellungen_form_geraete.cpp), UI thread.
    // What the pages show now, stored into the device group at once (the record as loaded with
    // every made page laid over it).
    void UebernahmeCAT();
    void UebernahmeGPS();
    void UebernahmeRotor();
    void UebernahmeKeyer();
    // Forwarded to the keyer page while it exists.
    void setKeyerNachCat(Integer nr, bool reset, Integer manu, const String& typ);
    // The type chosen for transceiver nr on the CAT page; false without the page.
    bool GetCatTyp(Integer nr, String& typ);
    // The device page s was made, filled and shown in this run: OK stores its part of the
    // device group. A page never shown leaves its part as stored.
    bool SeiteGefuellt(enumEinstellungSeite s) const;
    // The poll timer of the GPS or rotor page; none without the page.
    TTimer* SeitenTimer(enumEinstellungSeite s) const;

    TEinstellungenKVCtrlProgramm* Ctrl;
    enumProgEinstellungStart eProgEinstellungStart;
    TEinstellungenKVCtrlRec Rorig;
    bool menuechanged = false;
    bool inDateninform = false;
    bool sperrepageschange = false;
    bool dateninit = false;
    bool forminitok = false;

    TPanel *panelmenue, *panelpages, *panelbuttons;
    std::array<TPanel*, 4> menueGruppen{};
    std::vector<TPanel*> menue;  // every entry, in menu order
    TPanel *panelMenueFarbenInKarten, *panelMenueDXCluster;
    TPageControl* pages;
    std::array<TTabSheet*, eSeitenAnzahl> tabs{};
    std::array<TPanel*, eSeitenAnzahl> seitenpanel{};  // the panel under each title bar
    TqkBitBtn *btnhilfekv4, *btnendekv4, *btnabbruchkv4;
    TLabel* lautoqsl = nullptr;  // the AutoQSL tab's header beside its title
    TTimer* TimerPreload;
    // The page forms by page (none for the general page and for pages not built).
    std::array<std::unique_ptr<TEinstellungenKVSeite>, eSeitenAnzahl> seitenformen;

    // General page.
    TEdit *eRufzeichen, *eCallPrefix, *eEigLoc, *eUTCDiff, *eLocalDiff;
    TLabel *lUTCdiff, *lLocalDiff, *Label15, *lautobackup, *lHinweisBackup;
    TCheckBox *checksommerzeit, *eautobackup, *eAutoabfrage, *checkunterverzeichnis2, *Checkaktlog;
    TqkBitBtn* btnAutobackup;

private:
    void BaueAllgemein(TPanel* p);
    void AllgemeinInForm(const TEinstellungenKVCtrlRec& R);
    void AllgemeinAusForm(TEinstellungenKVCtrlRec& R);
    void BackupKnoepfe();
    // The page form of a page; none for the general page and the pages not built yet.
    std::unique_ptr<TEinstellungenKVSeite> NeueSeite(enumEinstellungSeite s);
    // The window's buttons greyed around f (ToLayoutBasis.AusForm / InForm, also on an exception).
    void MitGrauenKnoepfen(const std::function<void()>& f);
    // The pages shown in this run.
    std::array<bool, eSeitenAnzahl> gezeigt_{};
    std::array<TPanel*, eSeitenAnzahl> titel_{};
};
