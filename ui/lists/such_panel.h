// TqkSuchPanel: the search box above a record list (or on its own in other windows): a rounded
// entry frame with magnifier, text field, hit count, reset and information buttons and an optional
// "only in the current sort order" check box, a drop-down of suggestions while typing, and a row of
// earlier searches under the frame. The box does not search by itself: it keeps the search text
// in its rule manager and fires DoOnBtnSuche 2000 ms after the last keystroke (100 ms for a box
// without a list), or at once on Enter, a click or a chosen suggestion.
#pragma once

#include "ui/lists/such_regel_manager.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"

#include <array>
#include <memory>

class TLabel;
class TListBox;
class TPopupMenu;
class TShape;
class TSpeedButton;
class TTimer;
class TVirtualImage;
class TqkBitBtn;
class TqkForm;
class TqkSuchPanel;

// What the search box needs of the record list it serves (the list controller hands the list
// over through it).
class IqkSuchListe {
public:
    virtual ~IqkSuchListe() = default;
    // The list itself: its left and width place a shrunken box.
    virtual TWinControl* ListenControl() = 0;
    // The control that shows the rows (it takes the focus after a search started with Enter).
    virtual TWinControl* GetDBControl() = 0;
    // The list has a data set, and it is a plain table (not a query).
    virtual bool HatDataSet() = 0;
    virtual bool DataSetIstTabelle() = 0;
    // The list is maximised.
    virtual bool browmax() = 0;
    // The list's ExternSuchpanel.
    virtual void SetExternSuchpanel(TqkSuchPanel* p) = 0;
};

class TqkSuchPanel : public TqkPaintPanel, public IqkSuchPanelFormteil {
public:
    explicit TqkSuchPanel(TComponent* aowner);
    ~TqkSuchPanel() override;

    void InitSuche(const String& etexthint, TWinControl* hauptpanel, Integer heightprozent, TNotifyEvent DoOnBtnSuche,
                   Integer anzfrueher, Integer browid, const String& infotext, bool MitListe, IqkSuchListe* brow,
                   bool setheight);
    String GetEingabe() const;
    void SetEingabe(const String& s);
    // Runs the search as a click on the search button would.
    void DoSuche();
    // A key pressed elsewhere: first the suggestion list's handling, then the text field's.
    void OnSucheKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // Caption of the check box; empty hides it.
    void SetCheckboxNurCaption_(const String& s);
    bool Checkboxnur_checked() const;
    // Follows the list's maximised state.
    void AnpassungMaxMin();
    // Escape at window level: true when the box used the key.
    bool CloseSuche();
    bool HatFocus() const;
    void VisibleUndFocus(bool v);
    void ResetLetzteSucheSichtbar() { OnSuchpanelResize(this); }
    void setOnEditEnter(TNotifyEvent e) { OnEditEnter = std::move(e); }
    // Records the current text as an earlier search, stores the list and rebuilds links and menu.
    void AktualisiereFrueher();
    // Empties the box and runs the search, so that the list shows all entries again.
    void Reset();
    void setTextHint(const String& s);
    // The count of hits; below 0 clears it.
    void setAnzahl(Integer i);
    void setRahmenfarbe(TColor tc);
    void setLupeFarbe(TColor tc) { LupeFarbe = tc; }
    void HideInfo();
    void InvalidateAll();
    // Moves the magnifier area to the right end of the frame.
    void LupeRechts();
    void Resize() override;
    void ResizeNachDpi() override { Resize(); }

    // --- public parts
    TqkPaintPanel* paneleingabe = nullptr;
    TqkCheckBox* CheckBoxNur = nullptr;
    std::unique_ptr<TqkSuchRegelManager> RegelMgr;
    // When set, typing never starts the search timer.
    bool OhneTimer = false;

    // --- parts a test or a window reads
    TqkEdit* Edit() const { return esuche; }
    TLabel* AnzahlLabel() const { return lsucheAnzahl; }
    TListBox* Vorschlaege() const { return ListBoxSuche; }
    TTimer* SuchTimer() const { return timersuche; }
    TTimer* FrueherTimer() const { return TimerlFrueher; }
    TSpeedButton* ResetButton() const { return btnreset; }
    TSpeedButton* InfoButton() const { return btninfo; }
    TWinControl* InfoFenster() const { return pinfo; }
    TVirtualImage* Lupe() const { return imgsuche; }
    TLabel* FrueherLabel(Integer i) const { return i >= 0 && i < 12 ? lfrueher[static_cast<std::size_t>(i)] : nullptr; }
    TPopupMenu* FrueherMenue() const { return popupfrueher; }
    Integer FrueherAnzahl() const { return anzfrueher; }

private:
    TqkForm* HoleSkalForm() const;
    Integer X(Integer v) const;  // design units to pixels (width factor)
    Integer Y(Integer v) const;  // (height factor)
    Integer Schrift(double f) const;
    bool ParentIstImage32() const;

    void OnSuchpanelResize(TObject* Sender);
    void OnPaneleingabeResize(TObject* Sender);
    void AnpassungAnzahlRand();
    void NormalesAussehen();
    void HervorhebenEin(TObject* Sender);
    void HervorhebenAus(TObject* Sender);
    void SetzeLupenBild();
    void SchriftFarben(TColor hg);

    void OnesucheChange(TObject* Sender);
    void OnesucheEnter(TObject* Sender);
    void OnesucheExit(TObject* Sender);
    void OnesucheKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void OnlistboxsucheClick(TObject* Sender);
    void OnlistboxsucheDblClick(TObject* Sender);
    void OnListboxSucheKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void VorschlaegeZu();
    void OnbtnsucheClick(TObject* Sender);
    void DoOnTimersuche(TObject* Sender);
    void DoOnBtnSuchePrim();
    void OnCheckBoxNurClick(TObject* Sender);
    void OnbtninfoClick(TObject* Sender);

    // Earlier searches.
    void ErstelleFrueher();
    void DoOnTimerlFrueher(TObject* Sender);
    void OnlFrueherClick(TObject* Sender);
    void OnlMehrClick(TObject* Sender);
    void PlatziereFrueher(Integer frameLeft, Integer frameTop, Integer frameWidth, Integer frameHeight);
    bool FrueherSichtbar() const;

    TVirtualImage* imgsuche = nullptr;
    TSpeedButton* btnreset = nullptr;
    TSpeedButton* btninfo = nullptr;
    TLabel* linfoText = nullptr;
    TPanel* pinfo = nullptr;
    TSpeedButton* btninfoschliessen = nullptr;
    TShape* shsuche = nullptr;
    TqkEdit* esuche = nullptr;
    TLabel* lsucheAnzahl = nullptr;
    TqkBitBtn* btnsuche = nullptr;
    TqkPaintPanel* pimgsucheug = nullptr;
    bool sucheoffen = false;
    bool listboxsuche_clickvonmaus = false;
    TListBox* ListBoxSuche = nullptr;
    Integer anzfrueher = 0;
    std::array<TLabel*, 12> lfrueher{};
    TPopupMenu* popupfrueher = nullptr;
    Integer browid = 0;
    Integer heightprozent = 0;
    bool MitListe = false;
    TTimer* timersuche = nullptr;
    IqkSuchListe* Brow = nullptr;
    TLabel* lnur = nullptr;
    TPanel* pnur = nullptr;
    TShape* shnur = nullptr;
    String etexthint;
    TTimer* TimerlFrueher = nullptr;
    bool minimiert = false;
    bool inOnSuchpanelResize = false;
    TNotifyEvent OnEditEnter;
    bool ininitsuche = false;
    TWinControl* hauptpanel = nullptr;
    String infotext;
    TColor LupeFarbe = 0;
    TLabel* lsuchetemp = nullptr;
    TColor spezialrahmenfarbe = 0;
    TNotifyEvent DoOnBtnSuche;
    bool lupeRechts_ = false;
    bool imChange_ = false;  // the text field's own change handling runs
    Integer rahmenHoehe_ = 32;
    Integer rahmenOben_ = 4;
};
