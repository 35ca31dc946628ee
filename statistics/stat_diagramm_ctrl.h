// TStatControlDiagrammCtrl: the chart pane of the statistics window. It keeps one chart record
// per chart number (1 band, 2 mode, 3 time, 4 new over time, 5 cumulative, 6 period), has the
// chart data object evaluate a record, draws it into the chart's picture (classic layout: the
// one picture of the chart tab; new layout: the dashboard panel's picture), follows the progress
// of an evaluation, opens the chart settings and exports or prints the current chart.
// Everything runs on the UI thread.
#pragma once

#include "statistics/stat_diagramm_daten.h"
#include "statistics/stat_diagramm_pane.h"

#include <array>

class TImage;
class TStatistiken;
struct TDiagrammUmgebung;

class TStatControlDiagrammCtrl : public IStatDiagrammPane {
public:
    explicit TStatControlDiagrammCtrl(TStatistiken* owner);
    ~TStatControlDiagrammCtrl() override;

    Byte Diagrammtyp2Nr(enumDiagrammTyp dt) const override;
    enumDiagrammTyp Nr2Diagrammtyp(Byte nr) const override;
    void Auswertung(enumDiagrammTyp dt) override;
    bool GUI_Zeichne(Byte nr, bool mitberechnung, bool leer) override;
    void GUI_Resize(Byte nr, bool leer) override;
    void ZeichneAlleDiagramme() override;
    void DiagrammeReset() override;
    void SetStopZeichnen(bool b) override;
    void Einstellungen(TObject* sender) override;
    void ExportBild() override;
    void Drucke() override;
    void imgmousemove(Byte nr, Integer x, Integer y) override;
    bool InZeichnen() const override { return inzeichnen; }

    void InitWerte_(Byte RNr, const String& statbestaetigtzeichen, TdbProject* dbProjectFest, enumsetStatTyp StatWas,
                    const String& sStatDXCC, bool AuswertungQSOCall, enumDiagrammTyp DiagrammTyp,
                    Integer DatumVonAbweichend, Integer DatumBisAbweichend, const String& ZeitraumAbweichend,
                    const String& auswahlbaender, const String& auswahlmodi, const String& seinzelmodi,
                    bool& neuewerte);
    void GUI_NurZeichne(Byte RNr);
    void VorbereitungDB(Byte RNr);
    // The period unit and dates of the start chart: a year back from the last QSO, within the
    // settings' dates; the unit by the span.
    void StartZeitraum(String& zeitraum, Integer& von, Integer& bis) const;
    static String ZeitraumFuerSpanne(Integer tage);
    // The picture of chart nr (0: the current chart); none when there is none.
    TImage* DiagrammImage(Byte nr) const;
    // Print: the size of a w × h chart on a page of pw × ph inner pixels.
    static void DruckGroesse(double& w, double& h, double pw, double ph);

    std::array<TStatDiagrammRec, 7> R;  // index 1..6
    bool inrDiagrammNeuBand_Click = false;
    bool inzeichnen = false;
    // Records being prepared: never reset or prepared again until their run ends.
    std::array<bool, 7> inVorbereitung{};
    // The text of the stamp's web address (a setting of the export).
    static String WebAdresse();

private:
    void ReInitWerte(Byte RNr, const String& statbestaetigtzeichen, TdbProject* dbProjectFest, enumsetStatTyp StatWas,
                     const String& sStatDXCC, bool AuswertungQSOCall, enumDiagrammTyp DiagrammTyp, Integer DatumVon,
                     Integer DatumBis, const String& Zeitraum, const String& auswahlbaender,
                     const String& auswahlmodi, const String& seinzelmodi, bool& neuewerte);
    bool GetAuswertungQSOCall() const;
    void OnDiagrammFortschritt(Byte was, Integer Pos, const String& s, Integer rnr, bool& abbruch);
    bool Zeichne(Byte RNr, TImage* img, bool leer, double faktor);
    TDiagrammUmgebung Umgebung(TImage* img) const;
    void Indikator(Byte RNr, bool zeigen);
    Byte AktuellesDiagramm(enumDiagrammTyp& typ) const;
    bool ZeitAufUebersicht() const;

    TStatistiken* StatOwner;
};
