// TStatControlRechtsCtrl: the right-hand panel of the statistics window. Here its captions that
// sum up the chosen period and confirmation mark, the window's bands and modes and the own list's
// bands and modes, and the handlers of its print, picture, colour and refresh links. The panel's
// groups, their storing and its reactions to changes complete the class elsewhere. UI thread.
#pragma once

#include "platform/gfx/graphics.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <functional>

class TCheckListBox;
class TObject;

// The chart settings as the panel edits them: the period, the confirmation marks and the colours.
struct TStatRechtsDiagrammRec {
    String eDiagrammNeuvontext_s, eDiagrammNeubistext_s;
    String statbestaetigtzeichen_s;
    String GlobBestaetigtZeichen_s;
    TColor pqslfarbe1_gc = 0, pqslfarbe2_gc = 0, pqslfarbe3_gc = 0, pqslfarbe4_gc = 0, pqslfarbe5_gc = 0;
    TColor StatGearbeitetPanel_gc = 0;
};

// The own list's band and mode choice as the panel shows it.
struct TStatRechtsListeRec {
    bool eballe_b = false, emalle_b = false;
    bool e0p6c_b = false, e1p2c_b = false, e3c_b = false, e6c_b = false, e9c_b = false, e13c_b = false, e23c_b = false,
         e33c_b = false, e70c_b_ = false, e1p25m_b = false, e2m_b = false, e4m_b = false, e6m_b = false, e10m_b = false,
         e12m_b = false, e15m_b = false, e17m_b = false, e20m_b = false, e30m_b = false, e40m_b = false, e60m_b = false,
         e630m_b = false, e80m_b = false, e160m_b = false, e2189m_b = false;
    bool ecw_b = false, essb_b = false, eam_b = false, efm_b = false, ertty_b = false, eamtor_b = false, epactor_b = false,
         efax_b = false, eatv_b = false, esstv_b = false, esat_b = false, epsk_b = false, epacket_b = false;
    String eRTTYcaption_s, eAmtorcaption_s, ePactorcaption_s, efaxcaption_s, eatvcaption_s, esstvcaption_s;
};

struct TStatRechtsRec {
    TStatRechtsDiagrammRec Diagramm;
    String varBaender_s, varModi_s;
    TStatRechtsListeRec StatListe;
};

struct TStatRechtsIDRec {
    Integer ID_Farbfeld_QSL1 = 0, ID_Farbfeld_QSL2 = 0, ID_Farbfeld_QSL3 = 0, ID_Farbfeld_QSL4 = 0, ID_Farbfeld_QSL5 = 0;
};

// A group caption: "<b>" heading "</b>aktuell: " detail (heading and "aktuell" translated).
String StatRechtsCaption(const String& heading, const String& detail);

class TStatControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    explicit TStatControlRechtsCtrl(TqkForm* RechtsOwner, bool InUnterEbene = false);

    String InfoZeitraumQSLr() const;
    String InfoBaenderAuswahl() const;
    String InfoModiAuswahl() const;
    String InfoBaender() const;
    String InfoModi() const;

    void KarteDruckenClick(TObject* Sender);
    void DiagrammBildClick(TObject* Sender);
    void DiagrammDruckenClick(TObject* Sender);
    void QSLFarbenClick(TObject* Sender);
    void ListeAktualisierenClick(TObject* Sender);
    // Reads the chart settings (period, marks, QSL colours) into RechtsRec.Diagramm.
    void LadeDiagrammRec();

    // The window's band and mode check lists (its checkBaender__ and checkmodi__ by default).
    TCheckListBox* BaenderListe() const;
    TCheckListBox* ModiListe() const;

    TStatRechtsRec RechtsRec;
    TStatRechtsIDRec IDRec;
    bool EigListeNeuaufbauen = false;
    // The translated band labels of the own list's choice.
    String sc_0_6cm, sc_1_2cm, sc_3cm, sc_6cm, sc_9cm, sc_13cm, sc_23cm, sc_33cm, sc_70cm, sc_1_25m, sc_2m, sc_4m, sc_6m,
        sc_10m, sc_12m, sc_15m, sc_17m, sc_20m, sc_30m, sc_40m, sc_60m, sc_80m, sc_160m, sc_630m, sc_2189m;
    // Test and embedding seam for the check lists; unset, the statistics window's.
    std::function<TCheckListBox*()> baenderListe, modiListe;

protected:
    String KlassenName() const override { return u"TStatControlRechtsCtrl"; }

private:
    // The detail cut to 30 characters and "..." when longer.
    static String Kuerze(const String& s);
    String FarbCaption(Integer art) const;
};
