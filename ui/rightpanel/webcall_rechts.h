// The web and call-book look-up side panel: up to ten look-up sources, their order, the browser
// engine and compatibility switches.
#pragma once

#include "ui/rightpanel/geraete_hooks.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <array>
#include <memory>

// The values behind the page. The controls are bound to the addresses of these members, and
// RechtsAnpassen compares against them, so the record must stay in place while the page exists.
struct TWebCallRechtsRec {
    TEinstellungenExterneDBCtrlRec Rec;
    std::array<String, 10> varsteuerung_s, vareincb_s;
    // For the check lists these strings act as identities and their text is not read here;
    // varreihenfolge_s does carry content, the source names in their order as comma text.
    String varallgemein_s, varprobleme_s, varreihenfolge_s;
};

// Element numbers of the current build. 0 means that the element has not been built. The arrays
// are indexed by slot, 0 to 9.
struct TWebCallRechtsIDRec {
    Integer ID_KapitelBtn_ProblemeWerte = 0, ID_Kapitel_Reihenfolge = 0, ID_Absatz_Reihenfolge = 0,
            ID_KapitelBtn_EinstellungenWerte = 0, ID_Liste_Reihenfolge = 0, ID_Absatz_Weiterer = 0,
            ID_Checklistbox_allgemein = 0;
    std::array<Integer, 10> ID_Checklistbox_eincb{};
    Integer ID_Checklistbox_probleme = 0;
    std::array<Integer, 10> ID_Internlink_Loeschen{}, ID_Checklistbox_Steuerung{}, ID_Kapitel_EinWeb{};
};

class TWebCallControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    TWebCallControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene);
    ~TWebCallControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;

    void AbfrageLoeschen(Integer s);
    void ProgrammOrdnerDurchsuchen(TObject* Sender);
    void WeitereAbfrageEinrichten(TObject* Sender);

    String GetKapitelCaption(Integer s) const;
    String GetEinstellungenWerte() const;
    String GetProblemeWerte() const;
    String GetReihenfolgeWerte();
    // Safe to repeat: a second call with an unchanged record gives the same filtered order.
    void AktualisiereReihenfolge();

    TWebCallRechtsRec RechtsRec;
    std::unique_ptr<IEinstellungenExterneDBCtrl> EinstellungenExterneDBCtrl;
    // Translated item texts, filled by EinstellungenRechts. They also serve as keys, so two items
    // of one check list must not share a text.
    String sc_ueberschreiben, sc_webseitefest, sc_optimierung, sc_https, sc_edge, sc_asynchron, sc_alteversion,
        sc_NameQTHErmitteln, sc_imWebbrowser, sc_AltF8, sc_WerbungWeg;
    TWebCallRechtsIDRec IDRec;

protected:
    String KlassenName() const override { return u"TWebCallControlRechtsCtrl"; }

private:
    static bool IstQRZ(const String& name);
    bool IrgendeinNameLeer() const;
};
