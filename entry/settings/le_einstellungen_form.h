// TLEEinstellungenForm: the dialog "Log-Vorgabeoptionen" of the entry settings. A side menu of
// pages, the page area and the button row; the general page is the dialog's own, every other page
// is a form of its own (TLEEinstellungenSeite) whose content panel moves onto its tab sheet. The
// dialog keeps its copy of the settings record (Rorig); pages only copy between that record and
// their controls, and a page never filled leaves the record's fields as they were.
#pragma once

#include "entry/settings/le_einstellungen_ctrl.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_checklistbox.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <vector>

class TLEEinstellungenForm;

// The contract of every page: content on PanelInhalt, DatenInForm sets Dateninit (also when it
// fails) between two trace lines, DatenAusForm does nothing before the first fill.
class TLEEinstellungenSeite : public TqkForm {
public:
    TLEEinstellungenSeite(TLEEinstellungenForm* AOwner, const String& klasse);
    void DatenInForm(const TLEEinstellungenCtrlRec& R);
    void DatenAusForm(TLEEinstellungenCtrlRec& R);

    TLEEinstellungenForm* Dialog() const { return dialog_; }
    TLEEinstellungenCtrl* Ctrl() const;
    enumLELayoutMode aktlbmode() const;
    bool XPress() const { return aktlbmode() == eLELayoutXPress; }

    TPanel* PanelInhalt = nullptr;
    bool inDateninform = false;
    bool Dateninit = false;

protected:
    virtual void Fuelle(const TLEEinstellungenCtrlRec& R) = 0;
    virtual void Lies(TLEEinstellungenCtrlRec& R) = 0;
    // A handler that opens a further dialog: the dialog's buttons greyed around it.
    void MitGrauenKnoepfen(const std::function<void()>& f);
    // Places the shown boxes of raster_ in rows of five from (rasterX_, rasterY_), hidden ones
    // leaving no gap; answers the bottom.
    Integer OrdneRaster();
    std::vector<TCheckBox*> raster_;
    Integer rasterX_ = 16, rasterY_ = 0;

    TLEEinstellungenForm* dialog_;
    String klasse_;
};

class TLEEinstellungenFormVorgaben : public TLEEinstellungenSeite {
public:
    explicit TLEEinstellungenFormVorgaben(TLEEinstellungenForm* AOwner);
    TEdit *eVQRG1, *eVMode, *eVSpecial, *eVQSLs, *eVQSLr, *eVRem, *eVRSTs, *eVRSTr, *eVRSTsdigi, *eVRSTrdigi;
    TEdit *eVStation, *eVEigLoc, *eVEigAnt, *eVEigTRX, *eVEigPwr, *eVM1, *eVM2;
    TLabel *lVRSTs, *lVRSTr, *lVRSTsdigi, *lVRSTrdigi, *lVM1, *lVM2;
    std::array<TEdit*, 10> evl{};
    std::array<TLabel*, 10> lvl{};
    TCheckBox *checkrstsbehalten, *checkrstrbehalten, *checkutcbehalten;
    std::array<TCheckBox*, 12> CheckBox{};  // CheckBox2 ... CheckBox13
    std::array<TCheckBox*, 10> csL{};
    // Contest exchange (XPress).
    TLabel *lrstscontest, *llfdnrcontest, *lwert1, *lwert2, *lstrich1, *lstrich2;
    TEdit *erstscontest1, *erstscontestlfdnr, *erstscontest3, *erstscontest4;
    TCheckBox* clfdnrcontest;
    void eVQRG1Exit();
    void StationChange();
    void EigenChange();
    void clfdnrcontestClick();

protected:
    void Fuelle(const TLEEinstellungenCtrlRec& R) override;
    void Lies(TLEEinstellungenCtrlRec& R) override;
};

class TLEEinstellungenFormDeaktivieren : public TLEEinstellungenSeite {
public:
    explicit TLEEinstellungenFormDeaktivieren(TLEEinstellungenForm* AOwner);
    TPanel *panelDeaktivieren, *panelcontest;
    TCheckBox *checkdatumdeaktivieren, *checkutcdeaktivieren, *checkEnddeaktivieren, *checkrstsdeaktivieren,
        *checkrstrdeaktivieren, *checknamedeaktivieren, *checkqthdeaktivieren, *checklocdeaktivieren,
        *checkfreq1deaktivieren, *checkfreq2deaktivieren, *checkmodedeaktivieren, *checksatdeaktivieren,
        *checkdokdeaktivieren, *checkdigdeaktivieren, *checkagcwdeaktivieren, *checkmfdeaktivieren,
        *checkexcalldeaktivieren, *checkiotadeaktivieren, *checkqslviadeaktivieren, *checkspezialdeaktivieren,
        *checkqslrdeaktivieren, *checkqslsdeaktivieren, *checkremdeaktivieren, *checkcallremdeaktivieren,
        *checkstationdeaktivieren, *checkusstatedeaktivieren, *CheckBox40, *CheckBox41, *CheckBox1;
    std::array<TCheckBox*, 10> cL{};
    std::array<TCheckBox*, 10> cvm{};
    TComboBox *crst2, *crst3, *crst4;
    TCheckBox *cNurRST, *ccontestdeaktivieren;
    void ccontestdeaktivierenClick();
    void crstChange(Integer welcher);

protected:
    void Fuelle(const TLEEinstellungenCtrlRec& R) override;
    void Lies(TLEEinstellungenCtrlRec& R) override;
};

class TLEEinstellungenFormDatum : public TLEEinstellungenSeite {
public:
    explicit TLEEinstellungenFormDatum(TLEEinstellungenForm* AOwner);
    TCheckBox *eVDatumAuto, *eVZeitAuto, *eVZeitSpeichern, *eVZeitCall, *eVEndAuto, *eVEndEnd;
    TEdit* eVUTCOffset;
    TLabel* lVUTCOffset;

protected:
    void Fuelle(const TLEEinstellungenCtrlRec& R) override;
    void Lies(TLEEinstellungenCtrlRec& R) override;
};

class TLEEinstellungenFormFarben : public TLEEinstellungenSeite {
public:
    explicit TLEEinstellungenFormFarben(TLEEinstellungenForm* AOwner);
    TPanel *panelFarbeFenster, *panelFarbeFenster2, *panelFarbeZuvuzev, *panelFarbeZuvuzev2, *panelEingabe;
    TCheckBox* checkGridmuster;
    TLabel *lThemes, *lSchriftText, *lSchriftEingabeFelder, *lSchriftSchalter, *lschriftcallname;
    TqkBitBtn *ZelkBtn1, *btnFarbeZuvuzev, *ZelkBtn3, *ZelkBtn4, *ZelkBtn5, *btnschriftcallname, *ZelkBtn6;
    // The sizes as the record holds them (design units), and the colours as the record holds
    // them (0: none, shown as the standard colour).
    std::array<Integer, 4> groesse{};
    TColor zuvuzev_ = 0, fenster_ = 0;

protected:
    void Fuelle(const TLEEinstellungenCtrlRec& R) override;
    void Lies(TLEEinstellungenCtrlRec& R) override;
    void Waehle(bool (TLEEinstellungenCtrl::*op)(TLEEinstellungenCtrlRec&));
};

class TLEEinstellungenFormSWLSatDok : public TLEEinstellungenSeite {
public:
    explicit TLEEinstellungenFormSWLSatDok(TLEEinstellungenForm* AOwner);
    TCheckBox *checkswl, *checkswleinfach;
    TRadioGroup *radiosat, *edldok;
    TLabel* LabelDOKLDK;
    void checkswlClick();

protected:
    void Fuelle(const TLEEinstellungenCtrlRec& R) override;
    void Lies(TLEEinstellungenCtrlRec& R) override;
};

class TLEEinstellungenFormWeitere : public TLEEinstellungenSeite {
public:
    explicit TLEEinstellungenFormWeitere(TLEEinstellungenForm* AOwner);
    TCheckBox *checklocinlog, *checklocinlogdl, *checkAbfrageLoc, *checkautoselect, *eZusatzfenster, *checkAutoQSL,
        *checkenter, *checkmodeauto, *checkmode59, *checkssbauto, *checkssbautoft4, *checkPlaus, *checkFilter,
        *checkauffuellen, *checkAnzeigeQSOsMitCallBeiEdit, *checkdxcclandname, *checkusstate, *checkdnlog,
        *checksortdxcc, *checkQSLInfo, *cLE_FTasten_deaktivieren;
    TqkBitBtn* btncbeinstellungen;

protected:
    void Fuelle(const TLEEinstellungenCtrlRec& R) override;
    void Lies(TLEEinstellungenCtrlRec& R) override;
};

class TLEEinstellungenFormTabreihenfolge : public TLEEinstellungenSeite {
public:
    explicit TLEEinstellungenFormTabreihenfolge(TLEEinstellungenForm* AOwner);
    TListBox* ListeFeldreihenfolge;
    TqkBitBtn *btnstandardTabreihenfolge, *btnFeldtausch;
    // A drop at the list position (X, Y): the selected entry moves there, below the last to the end.
    void ListeDragDrop(Integer X, Integer Y);
    // The entries renumbered 01, 02, … in their order.
    void Nummeriere();

protected:
    void Fuelle(const TLEEinstellungenCtrlRec& R) override;
    void Lies(TLEEinstellungenCtrlRec& R) override;
};

class TLEEinstellungenFormFensterelemente : public TLEEinstellungenSeite {
public:
    explicit TLEEinstellungenFormFensterelemente(TLEEinstellungenForm* AOwner);
    TqkCheckListBox* checklistOptionenleiste;
    TCheckBox *checknoptionenleistesenkrecht, *checkreiter, *checkbtnausblenden, *checkbtneinblenden,
        *checkbtnanimiert, *checkoptionenleistegruen, *checkschalterklein, *checkFontSkalschalter;
    void checkbtnausblendenClick();

protected:
    void Fuelle(const TLEEinstellungenCtrlRec& R) override;
    void Lies(TLEEinstellungenCtrlRec& R) override;
};

class TLEEinstellungenForm : public TqkForm {
public:
    TLEEinstellungenForm(TComponent* AOwner, TLEEinstellungenCtrl* ctrl, enumLEVorgabeZiel eZiel, const String& tabZiel,
                         enumLELayoutMode aktlbmode);
    ~TLEEinstellungenForm() override;

    void InitMitDaten(enumLEVorgabeZiel eZiel, const String& tabZiel, enumLELayoutMode aktlbmode);
    void DatenInForm(const TLEEinstellungenCtrlRec& R, bool nurAngezeigteSeite);
    void DatenAusForm(TLEEinstellungenCtrlRec& R);
    // The component name of the active tab sheet.
    String AktiveSeite() const;
    // Shows the tab sheet of that name and runs the page change.
    bool ZeigeSeite(const String& name);

    // Creates the missing page forms (see the two flags); true when it stopped after one page.
    bool ErzeugeSeitenformen(bool nurAktiveSeite, bool nurEineSeite);
    void pagesChange(TObject* Sender);
    void MenueClick(TObject* Sender);
    void FormShow();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnESpeichernClick();
    void btnEAuswahlClick();
    void btnELoeschenClick();
    void btnImportXPressClick();
    void btnExportXPressClick();
    void btnweiterekv4Click();
    // Greys the dialog's buttons around f (also when it fails).
    void MitGrauenKnoepfen(const std::function<void()>& f);

    TLEEinstellungenCtrlRec Rorig;
    TLEEinstellungenCtrl* Ctrl;
    enumLEVorgabeZiel eZiel;
    String tabZiel;
    enumLELayoutMode aktlbmode;
    bool inDateninform = false, dateninit = false, menuechanged = false, forminitok = false;

    TLEEinstellungenFormVorgaben* FormVorgaben = nullptr;
    TLEEinstellungenFormDeaktivieren* FormDeaktivieren = nullptr;
    TLEEinstellungenFormDatum* FormDatum = nullptr;
    TLEEinstellungenFormFarben* FormFarben = nullptr;
    TLEEinstellungenFormSWLSatDok* FormSWLSatDok = nullptr;
    TLEEinstellungenFormWeitere* FormWeitere = nullptr;
    TLEEinstellungenFormTabreihenfolge* FormTabreihenfolge = nullptr;
    TLEEinstellungenFormFensterelemente* FormFensterelemente = nullptr;

    TPanel *panelmenue, *panelMenueGruppeAllgemein, *panelXPressImportExport, *panelpages, *panelbuttonskv4;
    // Menu entries by page: index 0 Allgemein … 8 Fensterelemente (Tags 1001 … 1009).
    std::array<TPanel*, 9> menue{};
    std::array<TTabSheet*, 9> tabs{};
    std::array<TPanel*, 9> host{};
    TPageControl* pages;
    TqkBitBtn *btnImportXPress, *btnExportXPress, *btnhilfekv4, *btnweiterekv4, *btnabbruchkv4, *btnendekv4;
    TTimer* TimerPreload;
    // General page.
    TPanel *panelstandardeinstellungen, *panelstandardeinstellungenInfo, *panelEinstellungenverwalten, *Panel8;
    TLabel *laktlbmodeCaption, *laktlbmode, *lmehrInfo, *lAnzeigen, *lAnzeigenText, *lLayoutUeberschrift;
    TEdit* eName;
    TListBox* eListe;
    TqkBitBtn *btnESpeichern, *btnEAuswahl, *btnELoeschen;
    TRadioGroup* rLELayout;

private:
    void Caption_();
    template <class F>
    F* Seite(F*& f, Integer index, bool fuellen);
};
