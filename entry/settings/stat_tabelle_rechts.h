// TStatTabelleControlRechtsCtrl: the side panel of the worked/confirmed table: which modes, bands
// and QSO values the table shows (stored per logbook in the active logbook's record), the colours
// of the confirmation kinds and of worked entries, and the tab and font switches (program-wide).
// Embedded by the entry panel and the contest settings panel.
#pragma once

#include "platform/gfx/graphics.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <functional>
#include <vector>

class TdbProject;

struct TStatTabRechtsRec {
    String varstatmodi_s, varstatbaender_s, varstatarten_s;
    TColor pqslfarbe1_gc = 0, pqslfarbe2_gc = 0, pqslfarbe3_gc = 0, pqslfarbe4_gc = 0, pqslfarbe5_gc = 0;
    TColor StatGearbeitetPanel_gc = 0;
    TColor pqslfarbe1_sik = 0, pqslfarbe2_sik = 0, pqslfarbe3_sik = 0, pqslfarbe4_sik = 0, pqslfarbe5_sik = 0;
    TColor StatGearbeitetPanel_sik = 0;
    bool StatTabelleSchriftAnpassen_sik = false, StatTabelleSchriftAnpassen_b = false;
    bool nReiterImmer_b = false;
};

struct TStatTabRechtsIDRec {
    Integer ID_Farbfeld_QSL1 = 0, ID_Farbfeld_QSL2 = 0, ID_Farbfeld_QSL3 = 0, ID_Farbfeld_QSL4 = 0,
            ID_Farbfeld_QSL5 = 0;
    Integer ID_ChecklistBox_StatModi = 0, ID_ChecklistBox_StatBaender = 0, ID_ChecklistBox_StatArten = 0;
    Integer ID_Schalter_Modegruppen = 0, ID_Schalter_Einzelmodi = 0;
    Integer ID_KapitelBtn_ModiStat = 0, ID_KapitelBtn_BaenderStat = 0, ID_KapitelBtn_WerteStat = 0,
            ID_KapitelBtn_FarbenStat = 0;
};

class TStatTabelleControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    TStatTabelleControlRechtsCtrl(TqkForm* RechtsOwner, bool InUnterEbene, bool voncontest, bool clusterhinweis,
                                  std::function<void()> aktualisieren);

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;

    // The chapter summaries of the active logbook's choice.
    String EingestelltModi() const;
    String EingestelltBaender() const;
    String EingestelltWerte() const;
    // The captions of the value list (six in a contest window, else twelve and the visible log
    // extra fields) and whether each is shown.
    std::vector<std::pair<String, bool>> Werte() const;

    TStatTabRechtsRec RechtsRec;
    std::function<void()> StatTabRechtsAktualisierenproc;
    bool voncontest = false;
    bool clusterhinweis = false;
    TStatTabRechtsIDRec IDRec;

protected:
    String KlassenName() const override { return u"TStatTabelleControlRechtsCtrl"; }

private:
    void FuelleModiListe(bool neu);
    void ModegruppenAuflistenClick(TObject* Sender);
    void EinzelmodiAuflistenClick(TObject* Sender);
    void QSLBezeichnungenAendernClick(TObject* Sender);
    String FarbCaption(Integer art) const;
};
