// The GPS side panel: the receiver's serial port, polling and a test connection.
#pragma once

#include "ui/rightpanel/geraete_hooks.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <memory>

// A forward declaration is enough for the unique_ptr member below, but deleting the timer needs
// the complete type, so the destructor has to be defined where TTimer is fully known.
class TTimer;

struct TGPSRechtsRec {
    TEinstellungenKVCtrlRecAlleGPS alleGPS;
    Integer Baudrate_i = 0;
    Integer TreiberTyp_i = 0;
    Integer Intervall_i = 0;
    bool rGPSintervall_b = false;
    String varrs232_s;
    String GPSText;
    bool Protokoll = false;
};

struct TGPSRechtsIDRec {
    Integer ID_Checklistbox_RS232 = 0, ID_KapitelBtn_GPS = 0, ID_Internlink_Test = 0, ID_Ueberschrift_Test = 0,
            ID_Anmerkung_Test = 0, ID_Schalter_Verbinden = 0, ID_Schalter_Trennen = 0, ID_Label_Testwerte = 0,
            ID_Label_TestLat = 0, ID_Label_TestLong = 0, ID_Label_TestLoc = 0, ID_KapitelBtn_EinstellungenWerte = 0,
            ID_Anmerkung_Protokoll1 = 0, ID_Anmerkung_Protokoll2 = 0;
};

class TGPSControlRechtsCtrl : public TControlRechtsCtrlCustom {
public:
    TGPSControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene);
    ~TGPSControlRechtsCtrl() override;

    void EinstellungenRechts() override;
    void SpeichereRechts(bool onclose_oder_neuaufbau) override;
    void RechtsAnpassen(TObject* Sender) override;

    void TestmodusEin(TObject* Sender);
    void TestVerbinden(TObject* Sender);
    void TestTrennen(TObject* Sender);
    void TimerGPSTimer(TObject* Sender);

    // Static because the keyer panel calls it for its own COM-port lists without having a GPS
    // panel at hand.
    static String GetComportEintraege();
    // The keyer panel fills its combo with this list and later fills it again to turn the chosen
    // index into a rate, so the order must be the same on both calls.
    static void FuelleBaudraten(TStringList& l);
    String GetBaudrateEintraege();
    String GetEinstellungenWerte() const;

    TGPSRechtsRec RechtsRec;
    // Owned by the panel and reached through the interface only, so it is released together with
    // the panel.
    std::unique_ptr<IEinstellungenKVCtrl> EinstellungenKVCtrl;
    bool testmodus = false;
    std::unique_ptr<TTimer> TimerGPS;
    String sc_stopbit, sc_stromversorgung;
    TGPSRechtsIDRec IDRec;
    Integer startgpsnr = 0;

protected:
    String KlassenName() const override { return u"TGPSControlRechtsCtrl"; }
};
