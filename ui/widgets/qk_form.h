// TqkForm: the base of every window. At creation it sets the window up (title bar, colour-scheme
// style, DPI and resize handlers, translated texts, settings id, flicker suppression); it converts
// design values into this window's pixels and back, re-lays itself out after DPI and zoom changes,
// hosts one right-hand settings panel and shows itself modally over a darkening layer.
#pragma once

#include "core/facade/paint_type.h"
#include "core/facade/program_facade.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/rechts_ctrl.h"

#include <memory>

class TqkPaintPanel;

// Posted by a form to itself to end the flicker suppression.
constexpr UINT WM_KEINFLACKERN = WM_APP + 527;

class TqkForm : public TForm {
public:
    // Runs InitForm at once. A form that builds its design in its own constructor passes
    // mitInitForm false and calls InitForm at the end of that constructor.
    explicit TqkForm(TComponent* AOwner, bool mitInitForm = true);
    ~TqkForm() override;

    // The set-up at creation (runs once).
    void InitForm();

    // --- fields for the layout and scaling code
    TRechtsCtrlInterface* RechtsCtrl_() const { return rechtsCtrl_.get(); }
    bool Form_warscaled = false;
    bool Form_neuscaled = false;
    bool Form_windowlockeddpichange = false;
    bool Form_norescale = false;
    double Form_SkalFaktorFontFont = 1;
    double Form_SkalFaktorFontHeight = 1;
    double Form_SkalFaktorFontWidth = 1;
    Integer Form_SkalFaktorRescale = 0;
    bool Form_origscaled = false;
    bool Form_scale_wie_nosizeable = false;
    bool Form_HatScrollbox = false;
    TObject* Form_scrollboxInhalt = nullptr;
    TObject* Form_scrollboxMenue = nullptr;
    bool Form_dpiwurdegesetzt = false;
    Integer origWidth = 0, origHeight = 0;
    bool PreloadUngueltig = false;
    Integer SetupID = 0;
    bool ForceTaskIcon = false;
    // Which of the painter's special windows this is (set by that window's constructor): the
    // satellite and cluster lists and, in the new layout, the log-check query, the logbook list,
    // the QSO selection, the import result and the data list keep their own page backgrounds; the
    // panels of those and of the QSO entry share their window's.
    enumSeitenbildFenster SeitenbildArt = eSeitenbildFensterNormal;
    TBitmap* tbuntergrundseiten = nullptr;
    TBitmap* tbuntergrundseitenhell = nullptr;
    TBitmap* tbuntergrundseitenhellhell = nullptr;
    TBitmap* tbuntergrundstart = nullptr;
    TBitmap* tbuntergrundstartOrig = nullptr;
    TBitmap* tbuntergrundseitenOrig = nullptr;
    TBitmap* tbuntergrundseitenOrigGrau = nullptr;
    TBitmap* tbuntergrundseitenhellOrig = nullptr;
    enumPaintPanelMuster altHWintbuntergrundseitenMuster = ePaintPNone;
    enumThemaMusterID altHWintbuntergrundseitenMusterID = eThemaMusterIDNone;
    TColor altHWintbuntergrundseitenColor = 0;
    bool altHWintbuntergrundseitenKontrast = false;
    enumPaintPanelMuster altHWintbuntergrundseitenhellMuster = ePaintPNone;
    enumThemaMusterID altHWintbuntergrundseitenhellMusterID = eThemaMusterIDNone;
    TColor altHWintbuntergrundseitenhellColor = 0;
    bool altHWintbuntergrundseitenhellKontrast = false;
    enumPaintPanelMuster altHWintbuntergrundseitenhellhellMuster = ePaintPNone;
    enumThemaMusterID altHWintbuntergrundseitenhellhellMusterID = eThemaMusterIDNone;
    TColor altHWintbuntergrundseitenhellhellColor = 0;
    bool altHWintbuntergrundseitenhellhellKontrast = false;
    bool Form_showausgeloest = false;
    bool Form_anpassungnachzoomvorgemerkt = false;
    bool Form_inAnpassungNachZoomVorab = false;
    TObject* Form_BottomElement = nullptr;
    TObject* Form_ClientElement = nullptr;
    TObject* Form_CaptionElement = nullptr;
    bool Form_Test = false;

    // Frees the plain, light and lightest page backgrounds: the next paint of a patterned panel
    // builds them anew, in the colours then in force (after a switch of the colour scheme, whose
    // pages nested in this window would otherwise keep showing the old ones). UI thread.
    void VerwerfeSeitenbilder();

    // The style the form is painted in ("KV7 Color Main"; empty: the application's).
    const String& StyleName() const { return styleName_; }
    void SetStyleName(const String& s) { styleName_ = s; }
    TTimer* TimerOnShow() const { return timerOnShow_; }
    Integer MonitorNum() const { return monitorNum_; }
    // The form's resolution; ScaleForPPI brings the form and its controls to another one.
    Integer PixelsPerInch() const { return ppi_; }
    void ScaleForPPI(Integer NewPPI);
    // Positions, sizes and fonts times m/d.
    void ChangeScale(Integer m, Integer d);

    // --- virtual operations
    virtual void DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi);
    virtual void DoFormBeforeMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi);
    // A form that overrides it adds `using TqkForm::Wert2ScreenX;` to keep the two-argument front.
    virtual Integer Wert2ScreenX(Integer i, bool schrift, enumFontFaktor eFontFaktor);
    virtual TqkForm* GetSkalForm();
    virtual void DoFormInitRechtsCtrl() {}
    virtual void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) { (void)onclose_oder_neuaufbau; }
    virtual void AnpassungNachZoom(bool erzwingen);

    // --- conversions
    Integer Wert2ScreenX(Integer i, enumFontFaktor eFontFaktor);
    Integer Screen2WertX(Integer i, enumFontFaktor eFontFaktor);
    Integer Screen2WertX(Integer i, bool schrift, enumFontFaktor eFontFaktor);
    Integer RemFontX(double d, TCanvas* t);
    Integer RemFontXReverse(double d, TCanvas* t);
    bool BerechneFontFaktor(bool erzwingen);
    Integer MultFontFaktor(Integer i, enumFontFaktor e);
    Integer DivFontFaktor(Integer i, enumFontFaktor e);
    void ChangeDPI(Integer NewDpi);
    void RescaleZweiterMonitor();
    // The next (or previous) control in the form's tab order after CurControl that can take the
    // focus, optionally with its tab stop set and lying directly on the form; none when there is
    // none.
    TWinControl* FindeNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent);

    // --- event handlers installed by InitForm (public: the class library raises them)
    void FormAfterMonitorDpiChanged(TObject* Sender, Integer OldDPI, Integer NewDPI);
    void FormBeforeMonitorDpiChanged(TObject* Sender, Integer OldDPI, Integer NewDPI);
    void FormCanResize(TObject* Sender, Integer& NewWidth, Integer& NewHeight, bool& Resize);
    std::function<void(TObject*, Integer, Integer)> OnAfterMonitorDpiChanged;
    std::function<void(TObject*, Integer, Integer)> OnBeforeMonitorDpiChanged;
    std::function<void(TObject*, Integer&, Integer&, bool&)> OnCanResize;

    // --- translation of the texts at creation
    static void UebersetzeKomponente(TComponent* c);

    // --- flicker suppression and transparent modal display
    void KeinFlackern(bool FensterZeigen, bool hauptwin);
    void UnterdrueckeFlackern(bool hauptwin, bool mitmessage);
    void OnShowFlackern(TObject* Sender);
    void OnShowRescale(TObject* Sender);
    void TimerOnShowTimer_(TObject* Sender);
    TModalResult ShowTransparentModal(TWinControl* AParent);

    // --- right-hand panel
    TRechtsCtrlInterface* RechtsCtrl();
    void SetRechtsCtrlAktiv();
    void AktualisiereRechtsCtrl();
    void SchliesseRechtsCtrl();
    void OeffneRechts(Integer Gruppe_ID, Integer KapitelBtn_ID);
    void OeffneRechts(const String& Gruppe_Caption);

    // --- side-bar colours of the layout settings
    void SetzeSeitenleistenFarben(TImage* image, TLabel* label, TqkPaintPanel* panel);

    // A new size is first offered to OnCanResize.
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

protected:
    // A size the window system has given the form already (the user dragged its frame) is offered
    // to OnCanResize as well.
    void Resize() override;

private:
    void Trace(const String& methode, Integer einaus);
    bool inSetBounds_ = false;

    TTimer* timerOnShow_ = nullptr;
    Integer monitorNum_ = 0;
    TPanel* titleBarPanel_ = nullptr;
    std::unique_ptr<TRechtsCtrlInterface> rechtsCtrl_;
    String styleName_;
    Integer ppi_ = ScreenPixelsPerInch;
    bool initialisiert_ = false;
};

namespace kv::detail {
// ShowTransparentModal for any form: with the new layout the form is shown modally over a darkening
// layer on AParent (none: the main window), else plainly modally; also plainly where the desktop
// shows no translucency (FensterTransparenzVerfuegbar).
TModalResult ZeigeTransparentModal(TCustomForm& f, TWinControl* AParent);
}  // namespace kv::detail

// The text of the product notice: product name, year and maker.
String ProduktHinweis();
// The maker's name as the product notice shows it.
String ProduktHersteller();
