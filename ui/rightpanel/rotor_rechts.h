// The rotor side panel: two rotor interfaces, the one in use, polling and a test connection.
#pragma once

#include "ui/rightpanel/geraete_hooks.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <array>
#include <memory>
#include <vector>

// Declares the rotor side panel on top of the common right-hand panel base, overriding its hooks
// for building, storing and adjusting. Settings sit in RechtsRec, the numbers of the built
// elements in IDRec. Methods taking a rotor number n share the five-slot arrays of both records
// and testmodus, so n has to stay within 0 to 4. TTimer is only forward-declared here, so the
// constructor and destructor must be defined where its full type is known.
class TTimer;

// Plain values per rotor number, zero, false or empty until filled, except alleRotor, whose
// defaults come from its own type.
struct TRotorRechtsRec {
    TEinstellungenKVCtrlRecAlleRotor alleRotor;
    std::array<Integer, 5> Baudrate_i{};
    std::array<Integer, 5> TreiberTyp_i{};
    Integer Intervall_i = 0;
    bool rRotorintervall_b = false;
    std::array<String, 5> varrs232_s, varsteuerung_s, eNeueRichtung_s, RotorText;
    std::array<bool, 5> Protokoll{};
    std::array<bool, 5> RotorAktiv{};
};

// One element number per control; the arrays are indexed by rotor number, so a control's number
// leads back to its rotor by its position.
struct TRotorRechtsIDRec {
    Integer ID_Absatz_WeitererRotor = 0, ID_Absatz_Auswahl1 = 0, ID_Absatz_Auswahl2 = 0, ID_Radiogroup_Auswahl = 0;
    std::array<Integer, 5> ID_Checklistbox_RS232{}, ID_Checklistbox_Steuerung{}, ID_Kapitel_EinRotor{},
        ID_Internlink_Test{}, ID_Internlink_Loeschen{}, ID_Ueberschrift_Test{}, ID_Anmerkung_Test{},
        ID_Schalter_Verbinden{}, ID_Schalter_Trennen{}, ID_Label_Testwerte{}, ID_Label_TestRichtung{},
        ID_Edit_TestNeueRichtung{}, ID_Schalter_TestNeueRichtungSetzen{}, ID_Schalter_TestNeueRichtungStop{},
        ID_Anmerkung_Protokoll1{}, ID_Anmerkung_Protokoll2{};
    Integer ID_KapitelBtn_EinstellungenWerte = 0;
};

class TRotorControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    TRotorControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene);
    ~TRotorControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;

    void TestmodusEin(Integer n);
    void TestVerbinden(Integer n);
    void TestTrennen(Integer n);
    void TestRichtungSetzen(Integer n);
    void TestRichtungStop(Integer n);
    void EinstellungenLoeschen(Integer n);
    void TimerRotorTimer(TObject* Sender);
    void WeiterenRotorEinrichten(TObject* Sender);

    String GetRotorAuswahlEintraege() const;
    // The protocol names sorted without regard to case.
    std::vector<String> ProtokollListe() const;
    String GetProtokollEintraege(Integer n);
    String GetBaudrateEintraege(Integer n);
    String GetKapitelCaption(Integer n) const;
    String GetEinstellungenWerte() const;
    Integer AnzahlRotoren() const;

    TRotorRechtsRec RechtsRec;
    String sc_cluster;
    std::unique_ptr<IEinstellungenKVCtrl> EinstellungenKVCtrl;
    std::array<bool, 5> testmodus{};
    // Members are destroyed in reverse order, so the timer goes before testmodus,
    // EinstellungenKVCtrl and RechtsRec; keep it declared after them.
    std::unique_ptr<TTimer> TimerRotor;
    Integer TimerRotorTag = 0;
    String sc_stopbit, sc_stromversorgung;
    TRotorRechtsIDRec IDRec;
    Integer Startrotornr = 0;

protected:
    String KlassenName() const override { return u"TRotorControlRechtsCtrl"; }

private:
    // The selection radio group's value: the rotor number in use.
    Integer auswahlNr_ = 0;
    // An empty Typ_s means no rotor is set up under n. The index is not range-checked, and a
    // negative n would turn into a huge one.
    bool HatTyp(Integer n) const { return !RechtsRec.alleRotor.rRotor[size_t(n)].Typ_s.empty(); }
};
