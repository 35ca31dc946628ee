// TStatistiken_MatrixForm: the controls of the two matrix pages of the statistics window, the
// overview ("Matrixübersicht") and the single matrix ("Matrix"). The form itself is never shown:
// the statistics window makes it once, moves its two areas onto its own pages and calls it when a
// page is entered. It owns the matrix controller, shows its progress, and handles the buttons, the
// counting switch, the confirmed-mark field, the refresh timer and resizing. UI thread.
#pragma once

#include "statistics/stat_matrix_fkt.h"
#include "ui/widgets/qk_form.h"

#include <memory>

class TActivityIndicator;
class TBevel;
class TqkBitBtn;
class TCheckBox;
class TLabel;
class TPageControl;
class TProgressBar;
class TqkEdit;
class TqkPanel;
class TqkPaintPanel;
class TScrollBox;
class TSRGradient;
class TStatControlMatrixCtrl;
class TStatistiken;
class TTabSheet;
class TTimer;
class TWinControl;

class TStatistiken_MatrixForm : public TqkForm {
public:
    explicit TStatistiken_MatrixForm(TqkForm* aowner);
    ~TStatistiken_MatrixForm() override;

    // A page was entered: the overview (drawn from the data at hand, then refreshed) or the single
    // matrix (empty until a cell is chosen).
    void InitMitDaten(bool Uebersicht);
    // Before the statistics window closes: a single matrix being drawn stops at its next progress
    // report. Always true.
    bool CheckEnde();
    // Asks for a refresh of the overview; requests within 100 ms draw once.
    void btnStatMatrixKv3Click(TObject* Sender);
    void AnpassungNachZoom(bool erzwingen) override;
    TqkForm* GetSkalForm() override;

    TqkForm* Statowner;
    std::unique_ptr<TStatControlMatrixCtrl> statcontrolMatrix;
    bool keinresize = true;
    bool Matrixabbruchangefordert = false;
    bool ebestaetigtzeichenmatrixgesperrt = true;
    // Overviews drawn (for the refresh's callers and tests).
    Integer AnzahlUebersichten = 0;

    TPageControl* PageControl1 = nullptr;
    TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    TTimer* TimerAktualisierung = nullptr;
    // The overview's area.
    TqkPaintPanel* panelMatrixuebersichtUntergrund = nullptr;
    TqkPanel *panelAbstandMatrixuebersicht = nullptr, *panelMatrixuebersichtOben2 = nullptr, *panelMatrixUebersicht = nullptr;
    TqkPaintPanel* Panel8 = nullptr;
    TSRGradient *GradientobenMatrixUebersicht = nullptr, *GradientUntenMatrixUebersicht = nullptr;
    TLabel* lMatrixUebersichtCaption = nullptr;
    TProgressBar* ProgressMatrixUebersicht = nullptr;
    TqkPaintPanel* panelmatrixuebersichtoben = nullptr;
    TActivityIndicator* ActivityIndicatorUebersicht = nullptr;
    TqkPaintPanel* panelMatrixUebersichtunten = nullptr;
    TBevel *bevelMatrixUebersichtUnten = nullptr, *bevelMatrixUebersichtUnten2 = nullptr;
    TqkPaintPanel *panelbuttonsMatrixuebersicht = nullptr, *btnrandlinksmatrixuebersicht = nullptr,
                  *btnrandrechtsmatrixuebersicht = nullptr, *panelbuttonsmitteMatrix = nullptr,
                  *panelbuttonsmitteMatrix2 = nullptr;
    TqkPanel* Panel9 = nullptr;
    TCheckBox* dokmatrixsdok_ = nullptr;
    TLabel *ldokmatrixsdok = nullptr, *lDiagrammNeuQSLr = nullptr;
    TqkEdit* ebestaetigtzeichenmatrix = nullptr;
    TLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
    TqkBitBtn *btnMatrixHilfe = nullptr, *btnDOKMatrixUebersichtHTMLKv4 = nullptr, *btnDOKMatrixUebersichtEndeKv4 = nullptr;
    // The single matrix's area.
    TqkPaintPanel* panelMatrixUntergrund = nullptr;
    TqkPanel *panelAbstandMatrix = nullptr, *panelMatrixoben = nullptr, *panelDOKMatrixUntergrund = nullptr;
    TqkPaintPanel *panelMatrixoben2 = nullptr, *panelmatrixleft = nullptr, *panelmatrixright = nullptr;
    TSRGradient *GradientobenMatrix = nullptr, *GradientUntenMatrix = nullptr;
    TLabel* lMatrixCaption = nullptr;
    TProgressBar* ProgressMatrixEinzeln = nullptr;
    TqkPanel* paneldokmatrixoben = nullptr;
    TScrollBox* boxDOKMatrix = nullptr;
    TActivityIndicator* ActivityIndicatorEinzeln = nullptr;
    TqkPaintPanel *panelmatrixunten = nullptr, *panelbuttonsmatrix = nullptr, *btnrandlinksMatrix = nullptr,
                  *btnrandrechtsmatrix = nullptr, *panelbuttonsmitteDOKMatrix = nullptr;
    TBevel *bevelMatrixunten = nullptr, *bevelMatrixunten2 = nullptr;
    TqkPanel* Panel10 = nullptr;
    TLabel *Label2 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    TqkBitBtn *btnMatrix2Hilfe = nullptr, *btnDOKMatrixdruckKv4 = nullptr, *btnDOKMatrixHTMLKv4 = nullptr,
            *btnMatrixzurueck = nullptr, *btnDOKMatrixEndeKv4 = nullptr;

    void FortschrittMatrix(enumMatrixFortschritt mode, Integer pos, Integer max, bool& abbruchangefordert);
    void AktualisiereUebersicht();
    void btnDOKMatrixdruckKv4Click(TObject* Sender);
    void btnDOKMatrixUebersichtHTMLKv4Click(TObject* Sender);
    void dokmatrixsdok_Click(TObject* Sender);
    void ebestaetigtzeichenmatrixChange(TObject* Sender);
    void panelMatrixuebersichtUntergrundResize(TObject* Sender);
    // The page switches of the "Matrix" buttons and "&Zurück" (on the statistics window, or on the
    // form's own pages while it stands alone).
    void ZeigeEinzelSeite();
    void ZeigeUebersichtSeite();
    // The statistics window's title follows the caption of its matrix page shown.
    void FensterTitel();

private:
    void Baue();
    void InitMatrix();
    // Both areas laid out like the window's other tabs.
    void initfarbenMatrix();
    // Hands the statistics window's four choices to the controller.
    bool InitWerteVomFenster();
};

// The statistics window's matrix pages: makes the form on the first visit, puts its areas on the
// two pages and enters the page (uebersicht: the overview). Answers the page's caption.
String ZeigeStatistikMatrix(TStatistiken& fenster, bool uebersicht);
// The window is about to close: a running single matrix stops (see CheckEnde). Answers whether
// the matrix lets the window be left (true also while no matrix form was made).
bool StatistikMatrixEnde(TStatistiken& fenster);
