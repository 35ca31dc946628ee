// CW through CAT commands: the transceiver keys the text itself. The command set of each family
// (KENWOOD and ELECRAFT "KY", POWERSDR "ZZKY", the ORION "*CK"), its text preparation, and
// TKeyerCatSS, the keyer's own send-only CAT link on port entry 7. All operations run on the UI
// thread; their waits keep the messages flowing and have limits.
#pragma once

#include "foundation/ssobject.h"

#include <vector>

class TRS232Object;

// The commands that key `text` (upper case, one piece of plain text) on a transceiver of
// family `hersteller` and type `typ`: text blocks of 24 characters for KENWOOD, ELECRAFT and
// POWERSDR, one command per character for the ORION; none for the other families. Pure.
std::vector<AnsiString> CatCWBloecke(Byte hersteller, Byte typ, const AnsiString& text);
// The speed command for `bpm` letters per minute (held within 20 to 300); empty for families
// without one. Pure.
AnsiString CatCWSpeedBefehl(Byte hersteller, Byte typ, Integer bpm);
// The stop command; empty for families without one. Pure.
AnsiString CatCWStopBefehl(Byte hersteller, Byte typ);

// The CW operations of the program's CAT link (TCatSS, port entry 1), on the link's fields: a
// text that comes while the link is busy is dropped, a speed mark holds from there on, a speed
// set while the port is closed is only stored. UI thread.
struct TCatCWLink {
    TRS232Object& port;
    Byte hersteller, typ;
    bool& bolbeimsenden;
    Integer& BPM;
};
void CatLinkSendCW(const TCatCWLink& l, const AnsiString& s, bool direkt);
void CatLinkSetCWSpeed(const TCatCWLink& l, Integer bpm);
void CatLinkStopCW(const TCatCWLink& l);
// The stored speed, or the keyer's CAT speed while none is stored.
Integer CatLinkGetCWSpeed(const TCatCWLink& l);

class TKeyerCatSS final : public Tssobject {
public:
    // `btncathint` receives the hint text; `manuell`: switched on by hand.
    bool open(String& btncathint, bool manuell);
    void close(bool Verzoegerung);
    bool isOpen();
    Byte hasCommerror();
    bool IniCat_();
    void DeiniCat();
    void SendCW(const AnsiString& s, bool direkt);
    void SetCWSpeed(Integer wert);
    void StopCW();
    Integer GetCWSpeed();
    bool BeimSenden() const { return bolbeimsenden; }
    void ssProt(const String& s, bool erzwingen = false) override;

    bool bolbeimsenden = false;
    Integer bpm = 0;
    Byte bytTrxManufact = 0, bytTrxTyp = 0;
    bool autohide = false, auto_ = false, verzoegert = false;

private:
    TRS232Object& Port();
    void WarteFrei();
    void SendeBlock(const AnsiString& t);
    Integer startBpm_ = 0;
};

extern TKeyerCatSS* oKeyerCatSS;
