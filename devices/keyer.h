// TKeyerSS: the one way the program sends CW. It chooses the driver by the keyer type (sound card,
// WinKeyer, serial-line keying, CW over CAT), expands the stored F-key texts with their
// placeholders, queues characters typed while the driver is busy, holds the speed rules and
// pauses the DX cluster and the CAT polling while it sends. Made and freed by the module
// devices.keyer; the windows reach it as IKeyerSS through the station's devices. UI thread only.
#pragma once

#include "foundation/ssobject.h"
#include "ui/menus/geraete_rolle.h"

// The program's CAT link as CW over CAT on transceiver 1 to 4 uses it: opening and closing,
// its poll pause and its CW commands. Every operation: UI thread.
class ICatKeying {
public:
    virtual ~ICatKeying() = default;
    virtual bool isOpen() = 0;
    virtual bool open_(String& zustand, std::function<void()> timer, bool manuell) = 0;
    virtual void close_(const String& woher, bool hauptwin) = 0;
    virtual bool Anhalten() = 0;
    virtual void SetAnhalten(bool an) = 0;
    virtual void SendCW(const AnsiString& s, bool direkt) = 0;
    virtual void SetCWSpeed(Integer bpm) = 0;
    virtual void StopCW() = 0;
    virtual Integer GetCWSpeed() = 0;
    virtual bool BeimSenden() = 0;
};
// Over the rig control's TCatSS; made and freed by the module devices.keyer.
extern ICatKeying* oCatKeying;

// The placeholder expansion of one stored text (upper case), with the switches of the keyer
// settings: T for 0 and N for 9, "/" rules, the first part of the name, "#CQ". Pure.
AnsiString KeyerErsetze(const AnsiString& text, const TLEKeyerZeile& z, const ToSetupGeraeteKeyer& k, const AnsiString& cq);
// The T/N rule: a piece of only blanks, "/" and digits gets T for 0 and N for 9. Pure.
AnsiString KeyerNullNeun(const AnsiString& s);

class TKeyerSS final : public Tssobject, public IKeyerSS {
public:
    TKeyerSS();
    ~TKeyerSS() override;

    // --- IKeyerSS
    bool isOpen() override;
    bool open(Byte schema, std::function<void()> cattimer) override { return OpenArt(eKeyerNone, schema, std::move(cattimer)); }
    bool OpenArt(enumKeyerTyp akeyer, Byte Schema, std::function<void()> cattimer) override;
    void close(bool Verzoegerung) override;
    bool Sending() override;
    enumKeyerTyp eKeyerTyp() override { return eKeyerTyp_; }
    Byte Schema() override { return static_cast<Byte>(schema); }
    AnsiString CQ() override { return cq; }
    void SetCQ(const AnsiString& s) override { cq = s; }
    void SendeKeyerDirekt(const AnsiString& sdirekt) override;
    void SendeZeile(const TLEKeyerZeile& z) override;
    void ChangeSpeedPgUpDown(bool hochrunter) override;
    Integer GetSpeed() override;
    void Stop() override;
    bool StopCW_moeglich() override;
    void EingabeTexte(Integer page, bool ShowCQ, bool ShowLoc, bool ShowDOK, enumKeyerTyp keyertyp,
                      const String& SavedateiName) override;
    void Protokoll(const String& zeile) override { ssProt(zeile); }
    void Sende(const AnsiString& s, bool direkt) override;

    // --- the facade's own
    void SetSpeed(Integer bpm);
    void ChangeSpeedDelta_(Integer delta);
    void ChangeSpeedProzent_(Integer deltaprozent);
    void Dauerstrich(bool anaus);
    bool KannDauerstrich() const { return eKeyerTyp_ == eKeyerPTT; }
    bool BeimSenden();
    void SendenStart();
    // Closes the send bracket and sends what was typed meanwhile; the sound card calls it after
    // its last character.
    void SendenBeendet();
    // The program's end: a keyer still keying is stopped, the carrier dropped, the CAT number
    // given back, the keyer closed; before the settings are written.
    void Beende();
    void ssProt(const String& s, bool erzwingen = false) override;

    Byte alttrx = 0;
    bool fsending = false;
    AnsiString naechste;
    bool catwaroffen = false, altcl = false, altcat = false, altsending = false, altgespeichert = false;
    bool cwdirekt = false;
    Integer schema = 0;
    AnsiString cq;
    bool SendeEigLoc = false, SendeEigDOK = false;

private:
    enumKeyerTyp eKeyerTyp_ = eKeyerNone;
    bool TrxVonCat() const;
    bool catgetauscht_ = false;  // CAT_Nr switched to the keyer's transceiver until close
};

extern TKeyerSS* oKeyerSS;
TKeyerSS& KeyerSS();
