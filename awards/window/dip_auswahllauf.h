// The selection of the award window's QSO lists: the marking panel with its choices, the
// automatic selection run over one list (all, none, inverted, by the award filter or by the stored
// QSO selection conditions) with its report and log picture, and the result panel that copies the
// run's marks into the preselection or the selection. One object per window, owned by its QSO
// lists. Everything runs on the UI thread; the run lets the message queue run every 100 QSOs, and
// a second click on its start button only asks it to stop.
#pragma once

#include "awards/window/dip_logbild.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <array>
#include <functional>
#include <memory>

class TCheckBox;
class TDipQSOListen;
class TdbQSO;
class TFilterDipForm;
class TImage;
class TLabel;
class TProgressBar;
class TqkBitBtn;
class TqkPaintPanel;
class TRadioButton;
class TRichEdit;

// The mark list of a run: one entry per marked QSO, "CALL;ref" with the station's call in
// capitals without portable suffix, sorted, so that the QSOs of one station stand together.
class TDipMarkenListe {
public:
    TDipMarkenListe();
    static String Eintrag(const String& call, Integer ref);
    // Mode 3 marks, 4 unmarks, 1 toggles the QSO.
    void Setze(const String& call, Integer ref, Integer modus);
    bool Hat(const String& call, Integer ref) const;
    Integer Anzahl() const { return liste_.Count(); }
    // The record number of entry i.
    Integer Ref(Integer i) const;
    // The entries of one station (its call as the entries hold it).
    Integer AnzahlStation(const String& call) const;

private:
    TStringList liste_;
};

class TDipAuswahlLauf {
public:
    TDipAuswahlLauf(TFilterDipForm& f, TDipQSOListen& listen);
    ~TDipAuswahlLauf();
    TDipAuswahlLauf(const TDipAuswahlLauf&) = delete;
    TDipAuswahlLauf& operator=(const TDipAuswahlLauf&) = delete;

    // After an evaluation opened: "Filter einsetzen" follows whether it has a filter.
    void NachOeffnen();
    // The overlay panels over the lists.
    void ZeigeAuswahlPanel(Integer liste);
    void ZeigeErgebnisPanel();
    void ZeigeStartPanel();
    void VerbergeAuswahlPanel();
    void VerbergeErgebnisPanel();
    void VerbergeStartPanel();
    // In the order result panel, start panel, marking panel.
    void VerbergePanels();

    void rAuswahlAuswahlClick();
    // The start panel's "Weiter": the run by the filter over the whole log, or the list chosen.
    void btnStartWeiterClick();
    void btnAuswahlStartClick();
    void btnAuswahlErgebnisWeiterClick();
    void lAnzeigeVerbergenClick();
    // The run over one list (0 whole log ... 5 blocked).
    void FuehreAuswahlDurch(Integer liste);

    // The controls.
    TqkPaintPanel *panelauswahlinner = nullptr, *panelauswahl2 = nullptr, *panelAnzeige = nullptr,
                  *panelAuswahlErgebnisInner = nullptr;
    TRadioButton *rAuswahlalle = nullptr, *rAuswahlalleentfernen = nullptr, *rAuswahlalleumkehren = nullptr,
                 *rAuswahlAuswahl = nullptr, *rAuswahlAuswahl1 = nullptr, *rAuswahlAuswahl2 = nullptr,
                 *rAuswahlAuswahl3 = nullptr;
    TCheckBox *cNutzeFilter = nullptr, *CheckProtokoll = nullptr;
    TqkBitBtn *btnAuswahlStart = nullptr, *btnAuswahlAbbruch = nullptr, *btnAuswahlErgebnisWeiter = nullptr;
    TImage* imganzeige = nullptr;
    TLabel *lAnzeigeVerbergen = nullptr, *lProgress = nullptr, *lAuswahlErgebniskeine = nullptr;
    TProgressBar* progress = nullptr;
    TCheckBox *lauswahlergebnisprotokoll = nullptr, *lauswahlergebnisZF = nullptr;
    TRadioButton *lauswahlergebnismarkieren = nullptr, *lauswahlergebnisvorauswahl = nullptr,
                 *lauswahlergebnisauswahl = nullptr;

    // The start panel: the run by the filter, the whole log, and the five lists.
    TqkPaintPanel* panelstartinner = nullptr;
    TRadioButton *lpanelstartfilter = nullptr, *lpanelstartloggesamt = nullptr;
    std::array<TRadioButton*, 5> lpanelstartliste{};
    TqkBitBtn* btnStartWeiter = nullptr;

    TDipLogBild Bild;
    bool StopFilter = false;
    // The run's report: eight header lines, then the engine's lines.
    std::unique_ptr<TRichEdit> mProtokoll;
    // Called after each walked QSO with its number k (from 1), while the run goes on.
    std::function<void(Integer k)> NachQSO;
    // The list the marking panel was opened over.
    Integer Liste = 0;

private:
    void BaueAuswahlPanel();
    void BaueErgebnisPanel();
    void BaueStartPanel();
    void SchreibeKopf();

    TFilterDipForm& f_;
    TDipQSOListen& l_;
};
