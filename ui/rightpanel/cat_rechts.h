// The rig-control side panel: up to four transceivers on serial lines, the one in use, polling
// and a test connection per transceiver.
#pragma once

#include "ui/rightpanel/geraete_hooks.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <array>
#include <memory>
#include <vector>

// Enough for the unique_ptr below, because the destructor is defined in the .cpp file, where the
// full type is included.
class TTimer;

// The data behind the controls, which hold pointers to these fields. The record must therefore
// stay at its address while the panel exists. The arrays have five places so that slots 1 to 4 can
// be used as the index directly; place 0 is unused.
struct TCATRechtsRec {
    TEinstellungenKVCtrlRecAlleCAT alleCAT;
    std::array<Integer, 5> TypSort_i{};
    std::array<Integer, 5> Baudrate_i{};
    // Index 0 to 3 into the interval table, not milliseconds.
    Integer Intervall_i = 0;
    std::array<String, 5> varsteuerung_s, varrs232_s, TRXText;
    std::array<bool, 5> Protokoll{};
    std::array<bool, 5> CatAktiv{};
    // Zero-based entry in the rig selection, while CATNr_i in alleCAT counts from 1 and uses 0 for
    // none.
    Integer CatNrTemp_i = 0;
};

// Element IDs from the last build of the panel, needed to change captions and visibility later.
// EinstellungenRechts clears them first, so 0 means that the element was not built.
struct TCATRechtsIDRec {
    Integer ID_Absatz_Auswahl1 = 0, ID_Absatz_Auswahl2 = 0, ID_Absatz_WeitereTRX = 0;
    std::array<Integer, 5> ID_Checklistbox_RS232{}, ID_Checklistbox_Steuerung{}, ID_Kapitel_EinCAT{},
        ID_Internlink_Loeschen{}, ID_Internlink_Test{}, ID_Internlink_Testaus{}, ID_Absatz_Test{},
        ID_Ueberschrift_Test{}, ID_Anmerkung_Test{}, ID_Schalter_Verbinden{}, ID_Schalter_Trennen{},
        ID_Label_Testwerte{}, ID_Label_TestMode{}, ID_Label_TestQRG{}, ID_Label_TestZeit{},
        ID_Anmerkung_Protokoll1{}, ID_Anmerkung_Protokoll2{};
    Integer ID_KapitelBtn_EinstellungenWerte = 0;
};

class TCATControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    TCATControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene);
    ~TCATControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;

    void TestmodusEin(Integer Nr);
    void TestmodusAus(Integer Nr);
    void TestVerbinden(Integer Nr);
    void TestTrennen(Integer Nr);
    void TimercatTimer(TObject* Sender);
    void EinstellungenLoeschen(Integer Nr);
    void ErweiterteEinstellungen(Integer Nr);
    void WeiterenTRXEinrichten(TObject* Sender);

    String GetTRXAuswahlEintraege();
    static String GetHerstellerEintraege();
    String GetTypEintraege(Integer Nr, Integer Hersteller);
    Integer GetTypIndexUnsortiert(Integer sortierterIndex, Integer Hersteller);
    static String GetComportEintraege();
    String GetBaudrateEintraege(Integer Nr, Integer Hersteller, Integer Typ, const String& Typname);
    String GetKapitelCaption(Integer Nr) const;
    String GetEinstellungenWerte() const;
    Integer AnzahlTRX() const;

    TCATRechtsRec RechtsRec;
    String sc_stopbit, sc_stromversorgung, sc_catmodenichtabfragen, sc_ecatzurueck, sc_catmodenichtsetzen;
    std::unique_ptr<IEinstellungenKVCtrl> EinstellungenKVCtrl;
    // Whether the test area of a slot is open. This says nothing about a connection, which
    // testoffen_ tracks.
    std::array<bool, 5> testmodus{};
    std::unique_ptr<TTimer> Timercat;
    // Number of entries in the rig selection including "Kein TRX", so it changes with the rigs set
    // up. It is valid only after GetTRXAuswahlEintraege has run.
    Integer maxtrxnr = 0;
    TCATRechtsIDRec IDRec;
    // Rig that should be running after the panel closes, or 0 for none.
    Integer startcatnr = 0;

protected:
    String KlassenName() const override { return u"TCATControlRechtsCtrl"; }

private:
    bool Eingerichtet(Integer Nr) const;
    // The manufacturer's type names, sorted, "[alle anderen]" last.
    std::vector<String> SortierteTypen(Integer Hersteller, TStringList* unsortiert);
    void AuswahlUebernehmen();
    void TestmodusZeigen(Integer Nr, bool an);
    // A test connection was opened by this panel and not closed yet.
    bool testoffen_ = false;
};
