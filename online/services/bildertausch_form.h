// The picture exchange window and its controller: the import of the operator photos and of the
// QSL pictures the portal holds for the own call, with their "only new" switches of the logbook,
// and the portal's upload and info pages (in the system browser). The controller
// (TBildertauschCtrl) runs the list download and the picture run of TBildertauschFkt and reports
// through the window's progress method. Everything here runs on the UI thread.
#pragma once

#include "online/services/bildertausch.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <functional>
#include <vector>

class TdbProject;
class TqkBitBtn;
class TqkMousePanel;
class TBildertauschForm;

struct TBildertauschCtrlRec {
    String projektname_s;
    bool cnurneuop_b = false;
    bool cnurneuqsl_b = false;
};

class TBildertauschCtrl {
public:
    explicit TBildertauschCtrl(TdbProject* logbuch) : dbProjectFest(logbuch) {}
    ~TBildertauschCtrl();

    // Shows the window modally; false when an exception ended it.
    bool Execute();
    void InitDatenRec(TBildertauschCtrlRec& R);
    // The two switches into the logbook when the record is this logbook's.
    void SpeichereSchalter(const TBildertauschCtrlRec& R);
    void LadeBilder(const TBildertauschCtrlRec& R, bool Bildertausch, TdbWeb_FertigProc FertigProc, bool asynchron);
    // 1: the upload page, 1013: the info page (both in the system browser); false for other tags.
    bool BrowserAufruf(const TBildertauschCtrlRec& R, Integer tag, bool vonWebQSOaustausch);
    bool GetAbbruchangefordert() const { return Bildertauschabbruchangefordert; }
    void SetAbbruchFlag(Byte wo);
    void ResetAbbruchFlag();
    void SetClose(bool& canclose);

    TBildertauschForm* Form = nullptr;
    TdbProject* dbProjectFest = nullptr;
    bool BildertauschabbruchFotos = false, BildertauschabbruchWebbrow = false;
    bool InLadeBilder = false;
    bool opfotosnurneu = false, qslfotosnurneu = false;
    bool LadeBilder_Bildertausch = false;
    TdbWeb_FertigProc LadeBilder_fertig;
    bool LadeBilder_asynchron = false;
    PFortschrittBildertausch OnFortschritt;
    bool Bildertauschabbruchangefordert = false;
    Integer ResultLadeBilder = 0;

private:
    void Melde(enumBildertauschFortschritt m, Integer aktuell, Integer gesamt, const String& zusatz, bool& abbruch);
    void LadeBildlisteFertig();
    void parsedatei();
    void ParseDateiFertig();
    void LadeBilderFertig();
};

class TBildertauschForm final : public TqkForm {
public:
    TBildertauschForm(TComponent* aowner, TBildertauschCtrl* ctrl);
    ~TBildertauschForm() override;

    void DatenInForm(const TBildertauschCtrlRec& R);
    void DatenAusForm(TBildertauschCtrlRec& R);

    // Handlers (public: the controller and the tests raise them).
    void Fortschritt(enumBildertauschFortschritt mode, Integer aktuell, Integer gesamt, const String& zusatz,
                     bool& Bildertauschabbruch);
    void panelMenueAllgemeinClick(TObject* sender);
    void btnBildertausch_sendenClick();
    void btnImportClick(bool opfotos);
    void btnabbruchkv4Click();
    void FormResize();
    TPanel* MenueEintrag(Integer tag) const;

    TBildertauschCtrl* Ctrl;
    String iProjektname;
    bool menuechanged = false;
    bool closed = false;
    std::function<void(TMessage&)> OldWindowProc;
    Integer stdwidth = 0, stdheight = 0;

    TqkMousePanel* panelmenue;
    std::vector<TPanel*> menue;
    TPanel *panelbuttons, *panelrechts;
    TPageControl* pagesBildertausch;
    TTabSheet *TabSheetBildertausch_1, *TabSheetBildertausch_2, *TabSheetBildertausch_3, *TabSheetBildertausch_4;
    // One import page per kind: [0] operator photos, [1] QSL pictures.
    struct TSeite {
        TCheckBox* nurneu;
        TqkBitBtn* import;
        TLabel *schrittLogin, *schrittBilder, *login, *bilder, *bilder2;
        TProgressBar* progress;
        std::array<TPanel*, 3> panels{};
        std::array<TImage*, 3> images{};
    };
    std::array<TSeite, 2> seiten{};
    TCheckBox *cBildertausch_nurneuop, *cBildertausch_nurneuqsl;
    TqkBitBtn *btnBildertausch_importopfotos, *btnBildertausch_importqslfotos, *btnBildertausch_senden;
    TLabel *lBildertausch_loginop, *lBildertausch_bilderop, *lBildertausch_bilder2op;
    TLabel *lBildertausch_loginqsl, *lBildertausch_bilderqsl, *lBildertausch_bilder2qsl;
    TProgressBar *ProgressBildertauschOP, *progressBildertausch_qsl;
    TLabel *lBildertausch_titelinternet, *lbrowserhinweis;
    TqkBitBtn *btnhilfekv4, *btnabbruchkv4;

private:
    void BaueSeite(Integer i, TTabSheet* t);
    void SetzeKnopfText(const String& s);
    void pagesBildertauschChange(TObject* sender);
    void ZeigeBrowserseite(Integer tag);
    void NeuesBild(TSeite& s, Integer aktuell, const String& datei);
};
