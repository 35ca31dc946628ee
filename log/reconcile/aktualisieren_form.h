// TAktualisierenForm: the reconciliation window on the main tab: the QSO fields a reconciliation
// may fill, the start bar with its step text and stop button, the progress line, the statistics
// grid of the rebuild that follows, and the square graphic with its legend. The right-hand panel
// (TAbgleichControlRechtsCtrl) drives the hidden action switches. UI thread.
#pragma once

#include "log/reconcile/abgleich_typen.h"
#include "log/reconcile/defrag_grafik.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>

class TAbgleichControlRechtsCtrl;
class TAktualisierenCtrl;
class TCheckBox;
class TGridPanel;
class TImage;
class TLabel;
class TPanel;
class TProgressBar;
class TqkBitBtn;
class TqkPaintPanel;
class TScrollBox;

// The help topic of the reconciliation window and its panel.
constexpr Integer kAbgleichHilfe = 300050005;

class TAktualisierenForm : public TqkForm {
public:
    TAktualisierenForm(TComponent* aowner, TAktualisierenCtrl* ctrl);
    ~TAktualisierenForm() override;

    void DatenInForm(const TDatenabgleichRec& R);
    void DatenAusForm(TDatenabgleichRec& R);
    void OnFortschritt(enumAbgleichFortschritt mode, Byte durchgang, Integer aktuell, Integer gesamt, bool geaendert,
                       double gefuellt, bool& abbruchangefordert);
    void OnFortschrittInitStatistik(enumDatenListeFormFortschritt mode, Integer aktuell, Integer gesamt,
                                    bool& abbruchangefordert);
    void OnStatistikFortschritt(Integer aktuell, Integer gesamt, Integer DXCCAdd, Integer DOKAdd, Integer WAEAdd,
                                Integer WAZAdd, Integer IOTAADD, Integer WASAdd, Integer CountyAdd, Integer ContAdd,
                                Integer LocAdd);
    void initanzeige(bool start);
    void AktualisiereRechts();
    void resizePanelButtons();
    void FormShow_auf_Haupttab();

    TqkForm* GetSkalForm() override;
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom(bool erzwingen) override;
    using TqkForm::Wert2ScreenX;

    // The start handler of the start and stop buttons and the step text.
    void btnAktualisierenStartKv3Click(TObject* sender);
    void btnAktualisierenEndekv3Click();
    void btnAktualisierenHilfekv3Click();
    void eAktualisierenAbgleichClick();
    void erueckClick();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void panelLegendeResize();
    // The panel's links: the switches set and the start handler run at once.
    void LinkNeuNummerierung();
    void LinkRueckgaengig();
    // A step or a sequence of steps runs (every further start does nothing).
    bool ImLauf() const { return imLauf_; }

    TAktualisierenCtrl* Ctrl = nullptr;
    TDefragGrafik adefraggrafik;
    std::unique_ptr<TAbgleichControlRechtsCtrl> AbgleichControlRechtsCtrl;
    Integer qsoanz = 0;
    bool forminitok = false;

    TqkPaintPanel* pformaktualisieren = nullptr;
    TqkPaintPanel* panelAktualisierenTitel = nullptr;
    TLabel* lAktualisierenTitel = nullptr;
    TqkPaintPanel* panellinkskv7 = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    TqkPaintPanel* PanelEinstellungen = nullptr;
    TLabel* lAktualisierenAbgleich = nullptr;
    TqkPaintPanel* panelSchalterkv7 = nullptr;
    TqkBitBtn* btnAktualisierenStartKv7 = nullptr;
    TqkBitBtn* btnAktualisierenStopkv7 = nullptr;
    TLabel* lSchalterkv7 = nullptr;
    TqkPaintPanel* PanelFortschritt = nullptr;
    TLabel* eFortschrittlabel = nullptr;
    TProgressBar* eFortschritt = nullptr;
    TqkPaintPanel* panelStatTrenner = nullptr;
    TLabel* lStatTrenner = nullptr;
    TqkPaintPanel* panelStat = nullptr;
    TGridPanel* GridPanel1 = nullptr;
    // The nine counts of the grid: DXCC, district, CQ, IOTA, continents, locator, WAE, US states,
    // US counties; and the district's caption in the grid.
    std::array<TLabel*, 9> Zaehler{};
    TLabel* lStatDOK = nullptr;
    TqkPaintPanel* panelrechtskv7 = nullptr;
    TqkPaintPanel* panelanzeige_ = nullptr;
    TScrollBox* ScrollBox2 = nullptr;
    TImage* imganzeige_ = nullptr;
    TPanel* panelMarker = nullptr;
    TqkPaintPanel* panelLegende = nullptr;
    std::array<TPanel*, 4> Legendefarben{};
    std::array<TLabel*, 4> Legendetexte{};
    TqkPaintPanel* panelschalter_ = nullptr;
    TqkBitBtn* btnAktualisierenHilfekv4 = nullptr;
    TqkBitBtn* btnAktualisierenEndekv4 = nullptr;

    TCheckBox *eName = nullptr, *eQTH = nullptr, *eITU = nullptr, *eWAZ = nullptr, *eLocator = nullptr,
              *eDXCC = nullptr, *eDOK = nullptr, *eLDK = nullptr, *eWAE = nullptr, *eQSLvia = nullptr,
              *eEndzeit = nullptr, *eNummerierung = nullptr, *erueck = nullptr;
    TCheckBox *eAktualisierenAbgleich = nullptr, *eAktualisierenStatistik = nullptr, *ePrefixLoc = nullptr,
              *eDXCCAbfrage = nullptr, *eMenue = nullptr, *eLDOK = nullptr, *eLLDK = nullptr;

private:
    TCheckBox* Option(const char16_t* name, const String& caption, Integer links, Integer oben);
    void SetzeCaption(TCheckBox* box, const String& caption);
    void StartleisteZurueck();
    void Pumpe();
    // After a link's step the switches return to the reconciliation.
    void SchalterZurueck();
    bool imLauf_ = false;
};
