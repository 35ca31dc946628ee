// The eQSL window: the operator's desk for the eQSL service of one logbook. A menu of pages on the
// left ("Log exportieren", "eQSL-Bilder laden", "eQSL-Bestätigung" and the service's web pages),
// the account fields below it, on the right the pages with their start buttons, step labels,
// export protocol and card-picture slots, at the bottom help and the close/cancel button. The
// controller (TEQSLCtrl) creates, fills and shows it and does all network and database work; the
// window installs its two progress handlers in the controller when a start button is pressed.
// Two twins: TEQSLFormModal (shown modally) and TEQSLFormNichtModal (beside the main window,
// docked at the right screen edge for the InBox view). Everything here runs on the UI thread.
#pragma once

#include "online/services/dienst_fenster.h"
#include "online/services/eqsl_ctrl.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <vector>

class TqkBitBtn;
class TqkDatum;
class TqkMousePanel;

class TEQSLFormBasis : public TqkForm {
public:
    TEQSLFormBasis(TComponent* aowner, TEQSLCtrl* ctrl, bool modal);
    ~TEQSLFormBasis() override;

    bool IstModal() const { return modal_; }
    void DatenInForm(TEQSLCtrlRec& R);
    void DatenAusForm(TEQSLCtrlRec& R);
    // Docks the window at the right edge of its screen (non-modal window, InBox view).
    void AendereGroesse(Integer setupwidth, Integer neuwidth, Integer hwtop, Integer hwheight);

    // Handlers (public: the controller and the tests raise them).
    void Fortschritt(enumEQSLFortschritt mode, Integer aktuell, Integer gesamt, const String& Name, const String& zusatz,
                     Integer serverlast, bool& EQSLabbruch);
    void ExportFortschritt(enumExportFortschritt art, Integer aktuell, Integer gesamt, const String& zusatz,
                           bool& abbruchangefordert);
    void panelMenueAllgemeinClick(TObject* sender);
    void btneqsl_exportClick();
    void btneqsl_import2Click();
    void btneqsl_ImportClick();
    void btneqsl_abbruchkv4Click();
    void eeqsl_passwortChange();
    void checkeqsl_eQSLautoClick();
    void leqsl_menuezeigenClick();
    void FormResize();
    // The protocol rows as handed to the controller's print and save.
    std::vector<String> ProtokollZeilen() const;
    TPanel* MenueEintrag(Integer tag) const;

    TEQSLCtrl* Ctrl;
    String iProjektname;
    bool closed = false;
    bool EQSLabbruchangefordert = false;
    bool menuechanged = false;
    bool inDatenInForm = false;
    Integer stdwidth = 0, stdheight = 0;

    TqkMousePanel* panelmenue;
    std::vector<TPanel*> menue;
    TPanel *panelLogineqsl_, *paneleqsl_buttons, *panelrechts;
    TEdit *eeqsl_call, *eeqsl_passwort, *eeqsl_nickname, *eeqsl_Ordner, *ceqsl_eqslsent;
    TPageControl* pageseqsl_;
    TTabSheet *TabSheeteqsl_1, *TabSheeteqsl_2, *TabSheeteqsl_3, *TabSheeteqsl_4, *Tabeqsl_Exporteinstellung;
    // Export.
    TCheckBox *checkeqsl_exportweb, *checkeqsl_eQSLauto;
    TqkBitBtn *btneqsl_export, *btneqsl_saveexportprotokoll, *btneqsl_druckexportprotokoll, *btneqsl_Datenschutz;
    TLabel *eeqsl_fortschrittlabel, *leqsl_export, *leqsl_eQSLauto, *lDatenschutz;
    TProgressBar* eeqsl_fortschritt;
    TStringGrid* grideqsl_export;
    // Pictures.
    TLabel *leqsl_schritt1, *leqsl_schritt2, *leqsl_schritt3, *leqsl_login, *leqsl_daten, *leqsl_bilder, *leqsl_daten3,
        *leqsl_bilder2, *lDatumHinweise, *lserverlast;
    TProgressBar* progresseqsl_bilder;
    TCheckBox* ceqsl_nurneu;
    TListBox* listboxeqsl_bildercall;
    std::array<TPanel*, 3> bildPanels{};
    std::array<TImage*, 3> eqsl_Images{};
    TqkBitBtn* btneqsl_Import;
    // Import.
    TLabel *leqsl_schritt21, *leqsl_schritt22, *leqsl_login2, *leqsl_daten2, *leqsl_import2, *leqsl_Daten4,
        *leqsl_Datumhinweis2, *leqsl_ergebnis;
    TqkDatum *eeqsl_importvon, *eeqsl_importbis;
    TqkBitBtn* btneqsl_import2;
    // Browser page.
    TLabel *lbrowsertitel, *lbrowserhinweis;
    // Export settings.
    TCheckBox *checkeqsl_qslsent, *checkeqsl_qslcomment, *checkeqsl_qslcomment2, *checkeqsl_qslcomment3, *checkeqsl_fsk,
        *checkeqsl_endzeit, *checkeqsl_import;
    // Buttons.
    TLabel* leqsl_menuezeigen;
    TqkBitBtn *btneqsl_hilfekv4, *btneqsl_abbruchkv4;

private:
    void BaueMenue();
    void BaueLogin();
    void BaueSeiten();
    void SetzeKnopfText(const String& s);
    void Zeige(TControl* c, bool v);
    void pageseqsl_Change(TObject* sender);
    void ZeichneZelle(Integer acol, Integer arow, const TRect& rect);
    void SchliesseFenster();
    void ZeigeBrowserseite();
    bool modal_;
    bool eQSLautoAlt_ = false;
    kv::detail::TNachrichtenTakt protokollTakt_;
};

class TEQSLFormModal final : public TEQSLFormBasis {
public:
    TEQSLFormModal(TComponent* aowner, TEQSLCtrl* ctrl) : TEQSLFormBasis(aowner, ctrl, true) {}
};

class TEQSLFormNichtModal final : public TEQSLFormBasis {
public:
    TEQSLFormNichtModal(TComponent* aowner, TEQSLCtrl* ctrl) : TEQSLFormBasis(aowner, ctrl, false) {}
};
