// TClusterSetupEingForm: the frame of "Setup DX-Alarm". On the left a menu of pages in five
// groups ("allgemein", "Anzeige", "Alarm", "Internetcluster", "TNC"), on the right a page control
// of seventeen tab sheets with hidden tabs (shown in the mode for blind users) and the buttons
// help, OK and Cancel. The general page lives on the frame itself; the sixteen other pages are
// forms of their own (cluster_setup_seite_basis.h), built when first shown or, one per tick of a
// 1 ms timer, after the frame shows. The frame keeps the record as last loaded or collected
// (Rorig); pages built later are filled from it. Everything here runs on the UI thread.
#pragma once

#include "cluster/cluster_setup_dialog.h"
#include "cluster/cluster_setup_seite_basis.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>
#include <vector>

class TqkBitBtn;
class TqkMousePanel;

class TClusterSetupEingForm : public TqkForm {
public:
    // InitDirekt.
    TClusterSetupEingForm(TComponent* AOwner, TClusterSetupEingCtrl* ctrl, Integer tabindex, bool nurThema);
    ~TClusterSetupEingForm() override;

    void InitMitDaten(Integer tabindex, bool nurThema);
    // Full load (nuraktuell false): R becomes Rorig, every built page is refilled, then the active
    // page; current only: the general page and the active page from R.
    void DatenInForm(const TClusterSetupEingCtrlRec& R, bool nuraktuell);
    // R := Rorig, then the general page and every built page (once filled) over it.
    void DatenAusForm(TClusterSetupEingCtrlRec& R);
    // Builds the missing pages (only the active one, or stop after one); true when it stopped after
    // building one.
    bool ErzeugeSeiten(bool nurAktuelle, bool eineSeite);
    void InitSeiten();
    void AnpassungMenueLinks();
    Integer GetLastTabindex() const;
    // The layout put the menu as labels on panelmenue (the generation-5 looks); otherwise the
    // group panels with their entries are the menu.
    bool MenueAlsLabels() const;

    // Handlers (public: the pages and the tests raise them).
    void FormShow();
    void FormKeyDown(Word& Key);
    void pagesChange(TObject* Sender);
    void panelMenueAllgemeinClick(TObject* Sender);
    void btnuebernahmekv3Click();
    void eTNC_2Click();
    void eTelnet1_2Click();
    void eTelnet2_2Click();
    void eTelnet1Click(TObject* Sender);
    void eTelnet2Click(TObject* Sender);
    void cKVClusterCloudClick();
    void btnDatenschutzClick();
    void cwsjtxClick();
    void ZeigeSeite(Integer seite);

    // The page form of a page (none for the general page and pages not built).
    TClusterSetupSeite* Seite(Integer i) const { return seiten[std::size_t(i)].get(); }
    template <class T>
    T* SeiteAls(Integer i) const { return dynamic_cast<T*>(Seite(i)); }
    TClusterSetupEingFormTNC* FormTNC() const { return SeiteAls<TClusterSetupEingFormTNC>(eCSTNC); }
    TClusterSetupEingFormTelnet* FormTelnet() const { return SeiteAls<TClusterSetupEingFormTelnet>(eCSTelnet); }
    TClusterSetupEingFormAlarmBandmode* FormAlarmBandmode() const {
        return SeiteAls<TClusterSetupEingFormAlarmBandmode>(eCSAlarmBandmode);
    }
    TClusterSetupEingFormTelnetadressen* FormTelnetadressen() const {
        return SeiteAls<TClusterSetupEingFormTelnetadressen>(eCSTelnetAdressen);
    }
    // The menu entry of a tag (none for the exclusions and VIP pages).
    TPanel* MenueEintrag(Integer tag) const;

    TClusterSetupEingCtrl* Ctrl;
    Integer tabindex;
    bool nurThema;
    bool menuechanged = false;
    bool inDateninform = false;
    bool dateninit = false;
    TClusterSetupEingCtrlRec Rorig;

    TqkMousePanel* panelmenue;
    // allgemein, Anzeige, Alarm, Internetcluster, TNC.
    std::array<TPanel*, 5> menueGruppen{};
    // Their heading panels (the layout may move them onto the menu beside its labels).
    std::array<TPanel*, 5> menueKoepfe{};
    std::vector<TPanel*> menue;
    TPanel *panelpages, *panelbuttons;
    TPageControl* pages;
    std::array<TTabSheet*, eCSSeitenAnzahl> tabs{};
    std::array<TPanel*, eCSSeitenAnzahl> inhalte{};
    TqkBitBtn *btnhilfekv4, *btnendekv4, *btnabbruchkv4;
    TTimer* TimerPreload;

    // General page.
    TCheckBox *estartauto, *ehintergrund, *eeuropa, *cnurdx, *ezoomoffen, *eTNC_2, *eTelnet1_2, *eTelnet2_2;
    TCheckBox *cKVClusterCloud, *cwsjtx;
    TRadioGroup* rAbsender;
    TLabel *lsetupCloud, *lDatenschutz, *lausschluesse;
    TqkBitBtn* btnDatenschutz;

private:
    void BaueMenue();
    void BaueAllgemein(TPanel* p);
    std::unique_ptr<TClusterSetupSeite> NeueSeite(Integer i);
    std::array<std::unique_ptr<TClusterSetupSeite>, eCSSeitenAnzahl> seiten;
    bool cwsjtxAlt_ = false;
};
